/*
 * Decides the pages and amounts of a visit's header, checks and derives the values of the result
 * editor, and writes the results back to the visit. The checks and derivations take item texts by
 * code and touch no database, apart from what the look-up functions passed in may do. The saves
 * share one path: order number and year are proved numeric where they are used, a transaction
 * opens, the insurance fields go first and the page's own rows next. Saves of results then
 * recompute the amounts through the header load, so this must follow the item writes and precede
 * the commit.
 */
#include "screens/claims/TREQ021F1Rules.h"
#include "records/exam/RIMEXAMMT.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/master/RIMOCODMT.h"
#include "app/common/Decimal.h"
#include "app/common/Utilities.h"
#include "screens/results/TRLT011F1Rules.h"
#include <cmath>

namespace req021 {

// The year alone picks the general page, while the oral page also needs oral items; without them
// the early return leaves `None` and an empty caption. For example, 2009 with kind "08" and oral
// items gives the newer general page and the school oral page, but 2008 with the same input gives
// the older pages and the plain caption, because the kind is looked at only after 2008.
Pages PagesFor(int examYear, const QString& exmknd, bool hasOralItems)
{
    Pages p;
    p.newerGeneral = examYear > 2008;
    p.olderGeneral = !p.newerGeneral;
    if (!hasOralItems)
        return p;
    if (examYear <= 2008)
        p.oral = OralPages::Older;
    else
        p.oral = exmknd == QLatin1String("08") ? OralPages::School : OralPages::Adult;
    p.oralCaption = p.oral == OralPages::School ? QStringLiteral("학생구강") : QStringLiteral("구강");
    return p;
}

int ExamYear(const QString& examyy)
{
    // `toInt` accepts only a text that is a number as a whole, so an empty year or one with a
    // trailing unit is refused as well.
    bool ok = false;
    const int year = examyy.trimmed().toInt(&ok);
    if (!ok)
        throw claimamt::AmountError(QStringLiteral("검진년도 '%1'은(는) 숫자가 아닙니다.").arg(examyy.trimmed()));
    return year;
}

Pages LoadPages(const VisitDay& day, const QString& examyy)
{
    // The year is converted first, so a bad year throws before the oral items are queried.
    const int year = ExamYear(examyy);
    const bool oral = RIMEXAMMT().ListResultsOfCallerCodeSet(day, QStringLiteral("TOO")) > 0;
    return PagesFor(year, day.EXMKND, oral);
}

Header LoadHeader(const VisitDay& day, const QString& examyy, const QString& custcd)
{
    Header h;
    h.pages = LoadPages(day, examyy);
    // The discount rate stays 0 when the workplace has no type "1" row or its rate yields no
    // number, so a missing rate does not stop the header from loading.
    double rate = 0;
    RIMCUSTMT workplace;
    if (workplace.SelectByKey(custcd, QStringLiteral("1")) > 0)
        rate = claimamt::Number(workplace.DISRAT).value_or(0);
    RIMEXAMMT sums;
    const int n = sums.SumChargesByPackage(day);
    std::vector<desk::BillingLine> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back({sums.EXMCOD[i].trimmed(), claimamt::WholeAmount(sums.EXMAMT[i]),
                         claimamt::WholeAmount(sums.INSAMT[i])});
    // Only a second round asks for the counted item. The count comes back as text in the EXMCOD
    // field of the query object, and both an empty text and "0" mean that nothing was counted.
    bool counted = false;
    if (day.EXMSEQ == QLatin1String("2")) {
        RIMEXAMMT c;
        c.CountItemsInSet(day);
        const QString k = c.EXMCOD.text().trimmed();
        counted = !k.isEmpty() && k != QLatin1String("0");
    }
    h.amounts = claimamt::HeaderShares(lines, day.EXMSEQ, rate, counted);
    return h;
}

namespace {

QString req021Value(const Items& items, const char* code)
{
    return items.value(QLatin1String(code)).trimmed();
}

// Both bounds are inclusive, and a text that is no number is outside every range. Callers that
// have only a lower limit pass HUGE_VAL as the upper one.
bool req021Within(const QString& value, double low, double high)
{
    const auto v = rlt011::Number(value);
    return v && *v >= low && *v <= high;
}

// A value that is given: its number, or none (and its code noted) when it is none.
// An exact decimal of the typed text, so a derived half rounds up as typed.
std::optional<dec::Exact> req021Given(const Items& items, const char* code, QStringList& notNumbers)
{
    const QString v = req021Value(items, code);
    if (v.isEmpty())
        return std::nullopt;
    const auto n = dec::Exact::parse(v);
    if (!n)
        notNumbers << QLatin1String(code);
    return n;
}

QString req021Round(const dec::Exact& v, int decimals)
{
    return v.text(decimals);
}

}  // namespace

// Blank cells pass their own range check. A pressure of "0" passes too, whereas a waist or sugar
// of "0" fails its lower limit. The height and weight limits do not apply to kind "08".
QString CheckEntry(const Items& items, const QString& exmknd)
{
    const QString height = req021Value(items, "HA001"), weight = req021Value(items, "HA002");
    if (exmknd != u"08" && !height.isEmpty() && !req021Within(height, 100, 200))
        return QStringLiteral("신장 값을 확인하세요. (100이상 200이하)");
    if (exmknd != u"08" && !weight.isEmpty() && !req021Within(weight, 20, 140))
        return QStringLiteral("체중 값을 확인하세요.(20이상 140이하)");
    const QString sys = req021Value(items, "HB001"), dia = req021Value(items, "HB002");
    if (!sys.isEmpty() && sys != u"0" && !req021Within(sys, 100, HUGE_VAL))
        return QStringLiteral("혈압 - 수축기 값을 확인하세요. (100이상)");
    if (!dia.isEmpty() && dia != u"0" && !req021Within(dia, 60, HUGE_VAL))
        return QStringLiteral("혈압 - 이완기 값을 확인하세요. (60이상)");
    const QString waist = req021Value(items, "CIRABD");
    if (!waist.isEmpty() && !req021Within(waist, 58, HUGE_VAL))
        return QStringLiteral("허리둘레 값을 확인하세요. (58cm(23Inch)이상)");
    const QString sugar = req021Value(items, "L0MC3711");
    if (!sugar.isEmpty() && !req021Within(sugar, 60, HUGE_VAL))
        return QStringLiteral("혈당 값을 확인하세요. (60이상)");
    const QString fasting = req021Value(items, "OB002");
    if (!fasting.isEmpty() && fasting != u"0" && fasting != u"2")
        return QStringLiteral("식전유무는 0 또는 2 만 가능합니다.");
    // A missing pressure counts as 0 here, so a diastolic of 80 without a systolic is refused as
    // the larger one. Equal values pass.
    const double s = rlt011::Number(sys.isEmpty() ? QStringLiteral("0") : sys).value_or(0);
    const double d = rlt011::Number(dia.isEmpty() ? QStringLiteral("0") : dia).value_or(0);
    if (d > s)
        return QStringLiteral("최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!");
    return {};
}

// HH004 chooses the branch. From 70 up, HH008 alone grades the result: 72 with 65 gives RES01.
// Below 70, HH008 must be at least 80 and HH005 grades it: 65 with HH008 85 and HH005 55 gives
// OBS02. Below 70 with a lower HH008 there is no verdict, even when all three values are given.
QString EntryLungVerdict(const Items& items)
{
    const auto f = rlt011::Number(req021Value(items, "HH004"));
    const auto e = rlt011::Number(req021Value(items, "HH008"));
    if (!f || !e)
        return {};
    const auto within = [](double v, double low, double high) { return v >= low && v <= high; };
    if (*f >= 70) {
        if (*e >= 80)
            return QStringLiteral("NORM");
        if (within(*e, 60, 79))
            return QStringLiteral("RES01");
        if (within(*e, 51, 59))
            return QStringLiteral("RES02");
        return QStringLiteral("RES03");
    }
    const auto r = rlt011::Number(req021Value(items, "HH005"));
    if (!r || *e < 80)
        return {};
    if (*r >= 80)
        return QStringLiteral("NORM");
    if (within(*r, 60, 79))
        return QStringLiteral("OBS01");
    if (within(*r, 41, 59))
        return QStringLiteral("OBS02");
    return QStringLiteral("OBS03");
}

QString EntryHepatitis(const QString& antigen, const QString& antibody)
{
    if (antigen.trimmed().isEmpty() || antibody.trimmed().isEmpty())
        return {};
    // Only the two words are turned into signs; any other text is kept trimmed, so cells already
    // holding "+" or "-" compare the same way. The last return takes each pair not matched before
    // it, "+" with "+" among them.
    auto sign = [](const QString& t) {
        const QString u = t.trimmed().toUpper();
        return u == u"POS" ? QStringLiteral("+") : u == u"NEG" ? QStringLiteral("-") : t.trimmed();
    };
    const QString ag = sign(antigen), ab = sign(antibody);
    if (ag == u"-" && ab == u"-")
        return QStringLiteral("비면역자");
    if (ag == u"+" && ab == u"-")
        return QStringLiteral("보균자");
    if (ag == u"-" && ab == u"+")
        return QStringLiteral("면역자");
    return QStringLiteral("항체형성이행기");
}

// All inputs are read through the helper that notes unreadable codes, and one bad value blanks
// only the results that depend on it. A derived code is entered in `cells` even when it has no
// result, so its rows receive an empty or default text instead of keeping an earlier one.
EntryDerived DeriveEntry(const Items& items, const QString& sex, const QString& age, const QString& exmknd,
                         const EntryLookups& lookups)
{
    EntryDerived d;
    QStringList& bad = d.notNumbers;
    const auto height = req021Given(items, "HA001", bad);
    const auto weight = req021Given(items, "HA002", bad);
    const auto waist = req021Given(items, "CIRABD", bad);
    const bool student = exmknd == u"08";

    const dec::Exact zero(0);
    // The limits are inclusive: 90 for "M" and 80 for "F". Any other sex text never counts as
    // obese by waist.
    bool obeseByWaist =
        waist && ((sex == u"M" && !(*waist < dec::Exact(90))) || (sex == u"F" && !(*waist < dec::Exact(80))));
    QString bmiText, bmiClass, studentClass;
    std::optional<double> bmi;
    if (height && weight && zero < *height && zero < *weight) {
        const dec::Exact m = *height / 100;
        // The index is rounded to one decimal before it is classed, so the class agrees with the
        // figure shown. With 170 cm and 72.2 kg the exact value is about 24.98; it becomes 25.0
        // and falls in the first obesity class, not the normal one.
        const dec::Exact exact = (*weight / (m * m)).rounded(1);
        bmi = exact.toDouble();
        bmiText = exact.text(1);
        if (!student) {
            bmiClass = *bmi < 18.5 ? QStringLiteral("저체중")
                       : *bmi < 25 ? QStringLiteral("정상체중")
                       : *bmi < 30 ? QStringLiteral("비만1단계")
                       : *bmi < 40 ? QStringLiteral("비만2단계")
                                   : QStringLiteral("비만3단계");
        } else {
            // The look-ups are optional, and calling an empty `std::function` would throw, so each
            // is tested first. Without a class from the height and weight look-up the student
            // counts as normal.
            if (lookups.bmiClassByAge)
                bmiClass = lookups.bmiClassByAge(sex, age, bmiText);
            if (lookups.heightWeightClass)
                studentClass = lookups.heightWeightClass(sex, req021Value(items, "HA001"), req021Value(items, "HA002"));
            if (studentClass.isEmpty())
                studentClass = QStringLiteral("정상");
        }
    }
    d.cells.insert(QStringLiteral("HA003"), bmiText);
    d.cells.insert(QStringLiteral("HA006"), bmiClass);
    d.cells.insert(QStringLiteral("HA007"), studentClass);
    // Either sign is enough: a man with a waist of 92 and an index of 23.0 is marked obese.
    d.cells.insert(QStringLiteral("LT006"),
                   obeseByWaist || (bmi && *bmi >= 25) ? QStringLiteral("비만") : QStringLiteral("정상"));

    auto average = [&](const char* a, const char* b, const char* c) -> QString {
        // All three are read before any is tested, so each unreadable one is reported. The average
        // needs all of them: 120, 121 and 121 give 120.7, while two readings give an empty text.
        const auto x = req021Given(items, a, bad), y = req021Given(items, b, bad), z = req021Given(items, c, bad);
        return x && y && z ? req021Round((*x + *y + *z) / 3, 1) : QString();
    };
    d.cells.insert(QStringLiteral("OHA50"), average("OHA02", "OHA04", "OHA06"));
    d.cells.insert(QStringLiteral("OHA99"), average("OHA52", "OHA54", "OHA56"));

    // The ratio is scaled by 1000, so 1.2 over 80 gives 15.0. A zero on either side leaves the
    // cell empty, which also keeps the division from meeting a zero divisor.
    const auto num = req021Given(items, "L0BC2200A", bad), den = req021Given(items, "C376002", bad);
    d.cells.insert(QStringLiteral("OB004"),
                   num && den && !num->isZero() && !den->isZero() ? req021Round(*num / *den * 1000, 1) : QString());

    QString clearance;
    // This is the Cockcroft-Gault formula. Age 40, 72 kg and a creatinine of 1.0 give 100 * 72 /
    // 72 = 100.0 for "M", and 85.0 for any other sex text. An age that is no number leaves the
    // result empty without being listed among the bad codes.
    const auto creat = req021Given(items, "L0OC3750", bad);
    const auto years = dec::Exact::parse(age);
    if (creat && !creat->isZero() && weight && zero < *weight && years) {
        dec::Exact v = (dec::Exact(140) - *years) * *weight / (*creat * 72);
        if (sex != u"M")
            v = v * dec::Exact(85) / 100;
        clearance = req021Round(v, 1);
    }
    d.cells.insert(QStringLiteral("OY102"), clearance);

    const auto total = req021Given(items, "C376002C", bad);
    static const std::pair<const char*, const char*> kFractions[]{{"C4514591U", "C4514591U1"},
                                                                  {"C4514592U", "C4514592U1"},
                                                                  {"C4514593U", "C4514593U1"},
                                                                  {"C455552U", "C455552U1"},
                                                                  {"C455550U", "C455550U1"}};
    // Each fraction becomes a percentage of the same total with three decimals: 12.5 of 80 gives
    // 15.625. Unlike the other derived cells, a missing, zero or unreadable part or total gives
    // "0" and not an empty text.
    for (const auto& [from, to] : kFractions) {
        const auto f = req021Given(items, from, bad);
        d.cells.insert(QLatin1String(to), f && !f->isZero() && total && !total->isZero()
                                              ? req021Round(*f / *total * 100, 3)
                                              : QStringLiteral("0"));
    }
    // These reads serve only to list unreadable codes, since the verdict function parses the texts
    // itself and reports nothing.
    for (const char* code : {"HH004", "HH005", "HH008"})
        req021Given(items, code, bad);
    d.lungCode = EntryLungVerdict(items);
    d.hepatitis = EntryHepatitis(req021Value(items, "C4802"), req021Value(items, "C4812"));
    bad.removeDuplicates();
    return d;
}

namespace {

// Opens no transaction of its own, so it must run inside the caller's. A visit that is not found
// is passed over silently and the rest of the save continues.
void req021Insurance(const VisitDay& day, const Insurance& insurance)
{
    if (RIMRESVMT().SelectByKey(day.visit()) > 0)
        RIMRESVMT().UpdateInsurance(day.visit(), insurance.INSUNO, insurance.INSTP1);
}

// The amounts of the header stored on the visit, and a first round's company added
// amount (none when the visit carries no contract item of the workplace).
claimamt::Shares req021StoreAmounts(const VisitDay& day, const QString& examyy, const QString& custcd)
{
    // The amounts are computed afresh from the stored items, not taken from the screen. A stored
    // amount that cannot be read throws here, before the caller's commit, so the item writes made
    // earlier in the same transaction are given up too.
    const claimamt::Shares a = LoadHeader(day, examyy, custcd).amounts;
    RIMRESVMT().UpdateAmounts(day.visit(), QString::number(a.total), QString::number(a.workplace),
                              QString::number(a.insurer));
    // Only round "1" writes the company added amount; other rounds leave the stored one alone. It
    // is 0 without a yearly workplace row, and a result of -1 from the contract item query sets it
    // back to 0.
    if (day.EXMSEQ == QLatin1String("1")) {
        qint64 added = 0;
        RIMCUSTAT yearly;
        if (yearly.SelectByKey(examyy, custcd, day.EXMKND) > 0)
            added = claimamt::WholeAmount(yearly.CADAMT);
        if (RIMEXAMMT().ListCompanyContractItems(day) == -1)
            added = 0;
        RIMRESVOT().UpdateCompanyAddedAmount(day.visit(), QString::number(added));
    }
    return a;
}

void req021RequireOrder(const QString& ordnum)
{
    bool ok = false;
    ordnum.trimmed().toLongLong(&ok);
    if (!ok)
        throw claimamt::AmountError(QStringLiteral("순번 '%1'은(는) 숫자가 아닙니다.").arg(ordnum.trimmed()));
}

}  // namespace

Saved SaveResultRows(const VisitDay& day, const QString& examyy, const QString& custcd, const Insurance& insurance,
                     const std::vector<ResultRow>& rows, const Interpretations& extra)
{
    // All order numbers and the year are tested before the transaction opens, so one bad row
    // refuses the whole set. `ExamYear` is called only for its exception.
    for (const ResultRow& r : rows)
        req021RequireOrder(r.ORDNUM);
    ExamYear(examyy);
    Saved saved;
    db::TransactionScope tx;
    req021Insurance(day, insurance);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ResultRow& r = rows[i];
        // A row that no longer exists is skipped, not treated as a failure. If the second of three
        // rows is missing, `rows` becomes 2 and `lastRow` 3, because the latter is a place in the
        // given list and not a count.
        if (RIMEXAMMT().SelectByOrder(day, r.ORDNUM.trimmed()) < 1)
            continue;
        RIMEXAMMT().UpdateResultAndKindType(day, r.ORDNUM.trimmed(), r.result.trimmed(), r.KNDTYP.trimmed());
        ++saved.rows;
        saved.lastRow = int(i) + 1;
        saved.lastName = r.name.trimmed();
    }
    // Without a verdict the stored lung text and finding stay as they are. With one, the old
    // findings of the item are deleted before the insert so that a repeated save does not pile
    // them up; an empty text removes them and adds none.
    if (!extra.lungCode.isEmpty()) {
        const QString item = QStringLiteral("HH006");
        RIMEXAMMT().UpdateTextByItem(day, item, extra.lungText);
        RIMEXRAYT().Delete(day, item, {});
        if (!extra.lungText.isEmpty())
            RIMEXRAYT().Insert(dayKeyed(
                day,
                IMEXRAYTRow{
                    .EXMCOD = item, .JUGCOD = extra.lungCode, .JUGTYP = extra.lungType, .JUGNME = extra.lungText}));
    }
    if (!extra.hepatitis.isEmpty())
        RIMEXAMMT().UpdateTextByItem(day, QStringLiteral("OY104"), extra.hepatitis);
    saved.amounts = req021StoreAmounts(day, examyy, custcd);
    tx.commit();
    return saved;
}

void SaveInsurance(const VisitDay& day, const Insurance& insurance)
{
    db::TransactionScope tx;
    req021Insurance(day, insurance);
    tx.commit();
}

// The code is trimmed before the look-up, and several items may share a group. An unlisted item
// yields the hash's default, an empty string.
QString FindingGroup(const QString& exmcod)
{
    static const QHash<QString, QString> groups{
        {"G2101", "XRA"},   {"N102130", "XRA"}, {"E6541", "EKG"},   {"CY1001SP", "SCY"}, {"PP2001U", "UCY"},
        {"G4501AL", "XRL"}, {"HH006", "PFT"},   {"HE002", "EY1"},   {"HE003", "EY2"},    {"OY103", "CVT"},
        {"L595931", "CYT"}, {"OY0071", "TOO"},  {"OY0072", "TOO"},  {"OHT01", "TPM"},    {"OHT02", "TPM"},
        {"L902760", "NOR"}, {"N106328", "NOR"}, {"G45010B", "NOR"}, {"OTS01", "EAR"},    {"OTS02", "EAR"}};
    return groups.value(exmcod.trimmed());
}

bool SaveJudgementPackage(const VisitDay& day, const Insurance& insurance, const QString& jugcod,
                          const QString& pkgcod, const QString& pkgtyp)
{
    db::TransactionScope tx;
    req021Insurance(day, insurance);
    const bool found = RIMJUDGMT().SelectByKey(day, jugcod.trimmed()) > 0;
    if (found)
        RIMJUDGMT().UpdatePackage(day, jugcod.trimmed(), pkgcod.trimmed(), pkgtyp.trimmed());
    // Committed whether or not the line was found, because the insurance fields are to be kept in
    // both cases.
    tx.commit();
    return found;
}

bool SaveTextResult(const VisitDay& day, const QString& examyy, const QString& custcd, const Insurance& insurance,
                    const QString& ordnum, const QString& text, const QString& kndtyp, Saved* saved,
                    const Finding* finding)
{
    req021RequireOrder(ordnum);
    ExamYear(examyy);
    db::TransactionScope tx;
    req021Insurance(day, insurance);
    // A finding with a blank code is ignored and leaves the stored findings untouched, whereas one
    // with a code but a blank name clears them.
    if (finding && !finding->JUGCOD.trimmed().isEmpty()) {
        const QString item = finding->EXMCOD.trimmed();
        QString type = finding->JUGTYP.trimmed();
        // For these two items the type passed in is only a fallback, used when the code table has
        // no row for the finding's code.
        if (item == u"OHT01" || item == u"OHT02") {
            RIMOCODMT code;
            if (code.SelectByKey(QStringLiteral("TPM"), finding->JUGCOD.trimmed()) > 0)
                type = code.DTLTXT.text().trimmed();
        }
        RIMEXRAYT().Delete(day, item, {});
        if (!finding->JUGNME.trimmed().isEmpty())
            RIMEXRAYT().Insert(dayKeyed(day, IMEXRAYTRow{.EXMCOD = item,
                                                         .JUGCOD = finding->JUGCOD.trimmed(),
                                                         .JUGTYP = type,
                                                         .JUGNME = finding->JUGNME.trimmed()}));
    }
    // Leaving without a commit would lose what was already written, so this path commits before it
    // reports false. The amounts are not recomputed, and `saved` is not touched.
    if (RIMEXAMMT().SelectByOrder(day, ordnum.trimmed()) < 1) {
        tx.commit();
        return false;
    }
    RIMEXAMMT().UpdateTextAndKindType(day, ordnum.trimmed(), text.trimmed(), kndtyp);
    const claimamt::Shares a = req021StoreAmounts(day, examyy, custcd);
    // Only the row count and amounts are filled in; `lastRow` and `lastName` keep what the caller
    // had in them.
    if (saved) {
        saved->rows = 1;
        saved->amounts = a;
    }
    tx.commit();
    return true;
}

}  // namespace req021
