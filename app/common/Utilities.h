#pragma once
// Free routines shared by the screens. Texts count bytes in code page 949
// (a Hangul syllable is two bytes); positions are 1-based.
#include "app/common/ConversionError.h"

#include <QDate>
#include <QString>
#include <utility>

class QDateEdit;
class StringGrid;

// Grid clearing: empties the cell texts of the rows from the first given to
// the last and of the columns from the first given up to the bound (or the
// grid's last column), then sets the row count where named. A grid without
// rows is left alone. Cell formatting stays.
void ClearGrid(StringGrid* grid);                           // rows 1.., cols 0..200, 2 rows
void ClearGridKeepRowCount(StringGrid* grid);               // rows 1.., cols 0..200
void ClearGridAndHeader(StringGrid* grid);                  // rows 0.., cols 0..200, 1 row
void ClearGridAndHeaderKeepRowCount(StringGrid* grid);      // rows 0.., cols 0..200
void ClearGridKeepFirstColumn(StringGrid* grid);            // rows 1.., cols 1..200
void ClearGridKeepTwoHeaderRows(StringGrid* grid);          // rows 2.., cols 0..600, 3 rows
void ClearGridKeepTwoHeaderRowsThreeCols(StringGrid* grid); // rows 2.., cols 3..200

// Mode 0 moves the to-picker up to the from-picker, mode 1 the from-picker
// down to the to-picker, when they are out of order; other modes do nothing.
void SyncDateRange(QDateEdit* from, QDateEdit* to, int mode);

// Padding and tests.
QString ZeroPad3(const QString& text);
QString ZeroPad4(const QString& text);
QString ZeroPad5(const QString& text);
QString ZeroPad6(const QString& text);
QString ZeroPad7(const QString& text);
QString PadLeft(const QString& text, int length, QChar pad);
QString PadRight(const QString& text, int length, QChar pad);
bool IsAllDigits(const QString& text);  // true for the empty text
bool IsYes(const QString& text);        // "Y" or "1"
QString DefaultIfEmpty(const QString& text, const QString& defaultText);
bool IsValidResidentNo(const QString& text);
// The resident number as printed on what leaves the clinic (the result sheets,
// receipts, the workplace's statements and lists): characters 1-6, "-",
// character 7 and "******" ("800101-1******"); a number with or without its
// "-" gives the same; empty without a number.
QString ResidentNoMasked(const QString& residentNo);

// Sex and age from a resident registration number. kind 0: "M", "F" or "";
// kind 1: the age; kind 2: sex "/" age. The age is -1 for a birth date after
// the reference date. A birth date that is not a date raises ConversionError.
QString SexAgeFromResidentNo(const QString& residentNo, int kind);      // calendar years to today
QString SexFullAgeFromResidentNo(const QString& residentNo, int kind);  // completed years to today
// Completed years at `on` (an examination date): one age for every rule of a visit.
QString SexFullAgeFromResidentNoOn(const QString& residentNo, int kind, const QDate& on);
// Calendar years to `today` as the caller read it once (a list of many rows).
QString SexAgeFromResidentNoOn(const QString& residentNo, int kind, const QDate& today);
// Sex and age as SexAgeFromResidentNoOn gives them, both empty for a number whose
// birth date is no date: one stored number never stops a list.
std::pair<QString, QString> SexAgeOnOrNone(const QString& residentNo, const QDate& today);
// `date` is "YYYY-MM-DD"; an unreadable date raises ConversionError.
QString SexAgeFromResidentNoAt(const QString& residentNo, const QString& date, int kind);
// Sex and age of a visit's examinee on its examination day (ORDDAT, "YYYYMMDD" or
// "YYYY-MM-DD"), as SexAgeOnOrNone gives them: a visit reads the same age whenever it
// is shown or printed. A visit without a readable day (one being booked) takes today.
std::pair<QString, QString> SexAgeOnVisitDay(const QString& residentNo, const QString& examDate);
// The examination day of SexAgeOnVisitDay.
QDate ExaminationDay(const QString& examDate);

// Dates.
int FullYearsBetween(const QDate& start, const QDate& end);  // -1 when start > end
int YearsBetween(const QDate& start, const QDate& end);      // -1 when start > end
QString ElapsedYearsMonths(const QDate& start, const QDate& end);  // "YYMM"; "" when start > end
// The whole years and months of ElapsedYearsMonths between two valid dates written
// as numbers YYYYMMDD, start not after end.
std::pair<int, int> YearsMonthsBetween(int startYmd, int endYmd);
QString YmdToDashed(const QString& text);
bool IsLeapYear(int year);
int DaysInMonth(int month, int year);  // 0 for a month outside 1 to 12

// Texts. A "character" argument is a one-byte text; anything else matches nothing.
QString ReplaceChar(const QString& text, const QString& ch, const QString& replacement);
QString ReplaceAll(const QString& text, const QString& searched, const QString& replacement);
bool HasChar(const QString& text, const QString& ch);
QString TextBefore(const QString& text, const QString& separator);
QString TextAfter(const QString& text, const QString& separator);
QString TextBeforeChar(const QString& text, const QString& ch);  // whole text when ch is absent
QString LineBreaksToSlash(const QString& text);
QString JoinLines(const QString& text);
// A comma every three digits of a count; amounts are written by fmt::Money.
QString AddThousandsCommas(const QString& digits);
// Shortest general form of the number; "" for zero; blank texts unchanged.
// A text that is no number raises ConversionError.
QString FloatTextBlankZero(const QString& text);

// Rounding; halves go away from zero.
double RoundHalfUp(int decimals, double value);
double TruncDecimals(int decimals, double value);
int RoundToPowerOf10(int power, double value);  // 0 for a negative power

// Row marks ("◀") and rows.
extern const QString GridMark;
void SetGridMark(StringGrid* grid, int col, int row, bool flag);
void MarkSelectedGridRows(StringGrid* grid, int col);
int CountGridColumnY(StringGrid* grid, int col);
bool SwapGridRowWithNext(StringGrid* grid, int row);
