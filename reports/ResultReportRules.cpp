/*
 * Turns raw visit values into the words, dates and sentences of the result report and decides
 * which pages a visit gets. The functions are pure: they share the constant kSpecialKinds and
 * touch no other common state, so they can be called in any order. Date texts, apart from those in
 * LongDate, are parsed by prnDate, and kind tests on a package code end in HasKind. ChoosePages
 * combines these kind tests with flags that its input already carries, such as noticePages.
 */
#include "reports/ResultReportRules.h"

#include "app/common/Utilities.h"

namespace resultreport {

namespace {

// Shared by the package test, the single-code test and NextCheckupNote, so a change here alters
// the page choice and the checkup sentence together.
const QStringList kSpecialKinds = {QStringLiteral("01"), QStringLiteral("09"), QStringLiteral("10"),
                                   QStringLiteral("11")};

// The trimmed length selects the format. Any other length, or a text of the right length that is
// no calendar day such as "20240230", gives an invalid QDate, which callers test with isValid.
QDate prnDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 8)
        return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (t.size() == 10)
        return QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return {};
}

QString prnStripKindWords(const QString& name)
{
    return ReplaceAll(ReplaceAll(name, QStringLiteral("검진"), QString()), QStringLiteral("전환기"), QString());
}

}  // namespace

QString ResultWord(const QString& value, const QString& itemCode)
{
    // This exception must come first, or a "NEG" of this item would be translated. The comparisons
    // below are exact, so "neg" or " NEG" passes through unchanged.
    if (itemCode == u"B20212")
        return value;
    if (value == u"NEG" || value == u"-")
        return QStringLiteral("음성");
    if (value == u"POS" || value == u"+")
        return QStringLiteral("양성");
    if (value == u"TRACE" || value == u"+-")
        return QStringLiteral("약양성");
    return value;
}

QString RangeText(const QString& sex, const QString& maleLow, const QString& maleHigh, const QString& femaleLow,
                  const QString& femaleHigh)
{
    const bool man = sex == u"M";
    const QString& low = man ? maleLow : femaleLow;
    const QString& high = man ? maleHigh : femaleHigh;
    return high.isEmpty() ? low : low + u'~' + high;
}

bool HasKind(const QString& packageCode, const QString& kind)
{
    // Positions count from zero: "X0207" has the kinds "02" and "07". A code too short for a
    // position yields a shorter or empty piece, which cannot equal a two-character kind.
    return packageCode.mid(1, 2) == kind || packageCode.mid(3, 2) == kind;
}

bool HasAnyKind(const QString& packageCode, const QStringList& kinds)
{
    for (const QString& k : kinds)
        if (HasKind(packageCode, k))
            return true;
    return false;
}

bool HasSpecialKind(const QString& packageCode) { return HasAnyKind(packageCode, kSpecialKinds); }

bool IsSpecialKindCode(const QString& code) { return kSpecialKinds.contains(code); }

DayOffset ParseDayOffset(const QString& text)
{
    DayOffset d;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return d;
    bool number = false;
    const int days = t.toInt(&number);
    // A text that is no number, or one too large for int, clears both flags and leaves days at 0.
    // Negative numbers are accepted.
    d.ok = number;
    d.given = number;
    d.days = number ? days : 0;
    return d;
}

QString NoticeDate(const QString& judgeDate, const DayOffset& offset, const QDate& pickerDate)
{
    const QDate judged = prnDate(judgeDate);
    // An offset of 0 still counts as given and prints the judgement date itself, which is why the
    // flag is tested and not days. "20240228" with offset 2 gives "2024-03-01".
    if (offset.given && judged.isValid())
        return judged.addDays(offset.days).toString(QStringLiteral("yyyy-MM-dd"));
    return pickerDate.toString(QStringLiteral("yyyy-MM-dd"));
}

QString DashedDate(const QString& date)
{
    const QDate d = prnDate(date);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString LongDate(const QString& date)
{
    QString t = date.trimmed();
    // Both forms are reduced to eight characters and cut by position, without a calendar check.
    t.remove(u'-');
    if (t.size() != 8)
        return {};
    return t.left(4) + QStringLiteral("년 ") + t.mid(4, 2) + QStringLiteral("월 ") + t.mid(6, 2) + QStringLiteral("일");
}

QString NextCheckupNote(const QString& exmknd, const QString& orddat, const QString& term)
{
    if (!kSpecialKinds.contains(exmknd))
        return {};
    const QDate exam = prnDate(orddat);
    if (!exam.isValid())
        return {};
    bool number = false;
    int months = DefaultIfEmpty(term.trimmed(), QStringLiteral("12")).toInt(&number);
    if (!number)
        months = 12;
    // Months are counted as 30 days, not calendar months: term 6 from 2024-01-01 adds 180 days and
    // gives 2024-06-29. The LL suffix keeps the product in 64 bits.
    const QDate next = exam.addDays(30LL * months);
    return QStringLiteral("※ 귀하의 차기 건강진단 예정일자는 ") + QString::number(next.year()) + QStringLiteral("년 ") +
           QString::number(next.month()).rightJustified(2, u'0') + QStringLiteral("월 ") +
           QString::number(next.day()).rightJustified(2, u'0') +
           QStringLiteral("일이며, 일자는 귀하가 근무하는 작업공정에서의 작업환경측정결과 및 건강진단결과에 따라 "
                          "변경될 수 있습니다.");
}

QString WorkDuration(const QString& hireDate, const QString& transferDate, const QString& examDate)
{
    const QString start = transferDate.trimmed().isEmpty() ? hireDate : transferDate;
    const QDate from = prnDate(start), to = prnDate(examDate);
    if (!from.isValid() || !to.isValid())
        return {};
    const QString ym = ElapsedYearsMonths(from, to);
    // The cut below needs exactly two characters of years and two of months: "0307" becomes "03년
    // 07월".
    if (ym.size() != 4)
        return {};
    return ym.left(2) + QStringLiteral("년 ") + ym.mid(2, 2) + QStringLiteral("월");
}

QString PackageKindNames(const QString& packageCode, const QHash<QString, QString>& kindNames)
{
    QString text;
    const QString later = packageCode.mid(3, 2), first = packageCode.mid(1, 2);
    if (!later.isEmpty() && kindNames.contains(later))
        text = prnStripKindWords(kindNames.value(later));
    if (!first.isEmpty() && kindNames.contains(first)) {
        const QString name = prnStripKindWords(kindNames.value(first));
        // The separator is added only when the later kind left some text, so a missing or fully
        // stripped name leaves no leading "+".
        text = text.isEmpty() ? name : text + u'+' + name;
    }
    return text;
}

bool NoticePagesApply(const QString& exmknd, const QString& packageCode)
{
    return exmknd.trimmed().toInt() > 90 ||
           HasAnyKind(packageCode, {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("06"),
                                    QStringLiteral("07")});
}

CombinedBands ChooseCombinedBands(const QString& packageCode, int age)
{
    CombinedBands b;
    // The order decides for packages with two kinds: "02" with "06" also gets the memo. Age
    // matters only without "02", "03" and "06", where 65 selects forty and 66 sixtySix.
    if (HasAnyKind(packageCode, {QStringLiteral("02"), QStringLiteral("03")})) {
        b.general = true;
        b.memo = true;
    } else if (HasKind(packageCode, QStringLiteral("06"))) {
        b.general = true;
    } else if (age < 66) {
        b.forty = true;
    } else {
        b.sixtySix = true;
    }
    return b;
}

QStringList ChoosePages(const PageChoiceInput& in)
{
    QStringList pages;
    const QString& p = in.packageCode;
    const bool older = in.layout == Layout::Older;
    // Called last on both paths, so QuickRep4 ends the list whenever it applies.
    const auto listRule = [&] {
        if (HasSpecialKind(p) || in.printKind == 3 || (in.printKind == 2 && !HasKind(p, QStringLiteral("07"))))
            pages << QStringLiteral("QuickRep4");
    };
    // Returns before the other rules, so personalTable, noticePages and exmseq have no effect on
    // these visits.
    if (older && in.examYear < 2009) {
        pages << QStringLiteral("QuickRep3");
        listRule();
        return pages;
    }
    if (in.personalTable)
        pages << QStringLiteral("QuickRep8");
    if (in.exmseq != u"2" && in.noticePages) {
        switch (in.printKind) {
            case 0:
                pages << (!older && HasKind(p, QStringLiteral("07")) ? QStringLiteral("QuickRep3")
                                                                     : QStringLiteral("QuickRep1"));
                break;
            case 1:
                pages << QStringLiteral("QuickRep2");
                if (!older && in.addedItems)
                    pages << QStringLiteral("QuickRep5");
                break;
            case 2:
            case 3:
                pages << QStringLiteral("QuickRep9");
                break;
            default:
                break;
        }
        // Added after the print kind's own page. In the current layout "X0207", exmseq "1", age
        // 70, print kind 1 with noticePages and addedItems gives QuickRep2, QuickRep5, QuickRep14.
        if (HasAnyKind(p, {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("07")}))
            pages << (HasKind(p, QStringLiteral("07")) && in.age >= 66 ? QStringLiteral("QuickRep14")
                                                                       : QStringLiteral("QuickRep12"));
    }
    if (in.exmseq == u"2" && in.noticePages)
        pages << (HasKind(p, QStringLiteral("07")) ? QStringLiteral("QuickRep13") : QStringLiteral("QuickRep10"));
    listRule();
    return pages;
}

}  // namespace resultreport
