#pragma once
// Rules of the workplace result report that need no window or database: result
// words, reference ranges, the notice date, the next-checkup sentence, the work
// duration, kind tests and the choice and order of the pages of one visit.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace resultreport {

// The two layouts: the current holder and the older one (result table page for
// examination years before 2009, no added-item page).
enum class Layout { Current, Older };

// "NEG"/"-" -> "음성", "POS"/"+" -> "양성", "TRACE"/"+-" -> "약양성"; any other value,
// and every value of item "B20212", as it is.
QString ResultWord(const QString& value, const QString& itemCode);

// A reference range: low "~" high, or the low bound alone without a high bound;
// the men's bounds for sex "M", the women's otherwise.
QString RangeText(const QString& sex, const QString& maleLow, const QString& maleHigh, const QString& femaleLow,
                  const QString& femaleHigh);

// A visit has kind X when characters 2-3 or 4-5 of its package code are X.
bool HasKind(const QString& packageCode, const QString& kind);
bool HasAnyKind(const QString& packageCode, const QStringList& kinds);
bool HasSpecialKind(const QString& packageCode);  // "01", "09", "10", "11"
bool IsSpecialKindCode(const QString& code);

// The notice-day offset typed in the hidden edit: empty (no offset) or a whole
// number of days. `ok` is false for any other text.
struct DayOffset {
    bool ok = true;
    bool given = false;
    int days = 0;
};
DayOffset ParseDayOffset(const QString& text);

// The notice date of a visit, "YYYY-MM-DD": the judgement date ("YYYYMMDD") plus
// the offset when both are there, else the picker's date.
QString NoticeDate(const QString& judgeDate, const DayOffset& offset, const QDate& pickerDate);

// "YYYYMMDD" or "YYYY-MM-DD" as "YYYY-MM-DD"; empty or unreadable gives "".
QString DashedDate(const QString& date);
// "YYYY년 MM월 DD일" of a date in either form; "" for an empty one.
QString LongDate(const QString& date);

// The sentence with the next checkup date, for the special kinds "01", "09",
// "10", "11" only (empty otherwise): ORDDAT plus 30 days per month of the term,
// the term "12" when empty; a term that is no whole number counts as "12".
QString NextCheckupNote(const QString& exmknd, const QString& orddat, const QString& term);

// Years and months from the transfer date (the hire date without one) to the
// examination date, as "YY년 MM월"; empty without dates or when the start lies
// after the examination. Dates "YYYY-MM-DD" or "YYYYMMDD".
QString WorkDuration(const QString& hireDate, const QString& transferDate, const QString& examDate);

// Kind names of the visit's package code P: the kind of characters 4-5, then
// "+" and the kind of characters 2-3, each without "검진" and "전환기".
QString PackageKindNames(const QString& packageCode, const QHash<QString, QString>& kindNames);

// Whether the notice pages apply: EXMKND above 90, or a package kind "02", "03", "06", "07".
bool NoticePagesApply(const QString& exmknd, const QString& packageCode);

// What the page choice reads of a visit.
struct PageChoiceInput {
    Layout layout = Layout::Current;
    QString packageCode;  // VisitPackageCode
    QString exmseq;
    int age = 0;
    int printKind = 0;  // 0 "일반(공단)", 1 "일반(창)", 2 "통보용", 3 "일반(변경)"
    bool personalTable = false;
    bool noticePages = false;
    bool addedItems = false;
    int examYear = 0;  // the older layout's switch at 2009
};

// The band choice of the combined notice page for print kind 1.
struct CombinedBands {
    bool general = false;   // QRStringsBand9
    bool memo = false;      // ql_memt201, ql_memt202
    bool forty = false;     // QRStringsBand10
    bool sixtySix = false;  // QRStringsBand11
};
CombinedBands ChooseCombinedBands(const QString& packageCode, int age);

// The pages of one visit, in output order, by report name ("QuickRep8", ...).
QStringList ChoosePages(const PageChoiceInput& in);

}  // namespace resultreport
