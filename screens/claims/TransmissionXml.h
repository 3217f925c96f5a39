#pragma once
// The special-checkup transmission file without a window: elements written from
// tables of (name, source, width in code page 949 bytes, padding), escaped after
// padding; the workplace section; the file name; the day's file number drawn
// atomically; the file written whole under a temporary name, then renamed.
#include "platform/core/SafeFile.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace trx {

enum class Pad {
    None,       // as is
    Right,      // blanks appended up to the width
    LeftZero,   // "0" put in front up to the width
    LeftBlank,  // blanks put in front up to the width
};

// One element of a section: `source` is the index of its value.
struct XmlElement {
    const char* name;
    int source;
    int width;
    Pad pad;
    bool withoutHyphen = false;
};

// "&" as "&amp;" and "<" as "&lt;", in one pass.
QString XmlEscaped(const QString& text);
// <name>text</name> of the trimmed value padded as the element says (a longer
// text stays whole), escaped.
QString XmlText(const XmlElement& element, const QString& value);
// The elements of a table over the values, in order.
QString XmlSection(const std::vector<XmlElement>& table, const QStringList& values);

// The workplace section from the cells of a workplace-tab row (columns 1 to 24).
const std::vector<XmlElement>& WorkplaceElements();
QString WorkplaceSection(const QStringList& rowCells);

// ---- Examinee sections of one visit ----

// Elements 1 to 6 of every examinee section: the visit's examination date, the
// care code, the workplace's management and opening numbers and serial (written
// as in the workplace section) and the resident number.
struct SectionHead {
    QString ORDDAT, careCode, MANANO, OPENNO, CUSTNO, RESNUM;
};

// A finding row with its looked-up values: the NOXCOD of its after-care rows (the
// first three count) and the organ code (DTLTYP of "TAG"/TAGCOD, empty without).
struct FindingRow {
    QString KNDTYP, EXMTRM, EXMSEQ, INSCOD, NOXGRP, INSCD1, JUGTYP, INSCD2, WOKCOD, DISCOD;
    QStringList afterCare;
    QString organ;
};
QString FindingSection(const SectionHead& head, const FindingRow& row);
void FindingSection(QString& out, const SectionHead& head, const FindingRow& row);  // appended to out

struct ExamineeRow {
    QString ORDDAT, PKGCOD, PATNME, JOBTYP, DEPTNM, IPSADT, JNIPDT, EMPNUM, TELNO1, JIKJCD, PROGCD, EXAMYY, POCKET,
        ORDDT2, JUGDOT, JUGDAT, JUGDO2, JUGDT2, NATITP;
};
// The head's date is the examinee row's ORDDAT.
QString ExamineeSection(const SectionHead& head, const ExamineeRow& row);
void ExamineeSection(QString& out, const SectionHead& head, const ExamineeRow& row);  // appended to out

// A result row with its shown text and flag (the chosen code's name and grade,
// or as the rules of the results tab give them) and, for a subsidised run, its
// amount and kind; both empty otherwise.
struct ResultRow {
    QString EXMSEQ, INSCOD, RSLTYP, result, RLTCOD, flag, amount, kind;
};
QString ResultSection(const SectionHead& head, const ResultRow& row);
void ResultSection(QString& out, const SectionHead& head, const ResultRow& row);  // appended to out

struct ClaimRow {
    QString KNDTYP, KNDNME, EXMAMT, PKGAMT, ORDDT2, secondDate, EXMAM2, PKGAM2, EXAMYY;
};
// BadValue naming `rowName` when an amount is no whole number.
QString ClaimSection(const SectionHead& head, const ClaimRow& row, const QString& rowName);
void ClaimSection(QString& out, const SectionHead& head, const ClaimRow& row, const QString& rowName);  // appended to out

struct AnswerRow {
    QString INSCOD, QUEVAL;
};
QString AnswerSection(const SectionHead& head, const AnswerRow& row);
void AnswerSection(QString& out, const SectionHead& head, const AnswerRow& row);  // appended to out

// care code + "_" + last digit of the year + "H" + "1" (subsidised) or "2" + "_" +
// YYMMDD + "_" + the number left-padded with "0" to two + ".txt".
QString XmlFileName(const QString& careCode, const QString& year, bool subsidised, const QString& today,
                    qint64 number);
// The next file number of the day (counter "IRQ", key the day "YYYYMMDD"), taken
// before the file is written; a failed run leaves it taken.
qint64 DrawFileNumber(const QString& today);

// The file's lines: the declaration, the opening line, one line per workplace
// and the closing line.
QStringList XmlFileLines(const QStringList& workplaceLines);
// Writes the lines in code page 949, each ended by CR LF, to a temporary file
// beside `path` and renames it to `path` when whole (replacing an older file).
// False, with the file not there, when it cannot be written.
bool WriteXmlFile(const QString& path, const QStringList& lines);
// The lines written whole and synced into `f`, not yet in place (put there by
// the caller once its stamps are in); the failure when they could not be.
qvs::FileWriteFailure WriteXmlFile(qvs::SafeFile& f, const QStringList& lines);

}  // namespace trx
