/*
 * Judges a list of outpatient visits in bulk and stores an onset-risk row for each one that can be
 * judged. JudgeVisits takes the list in blocks: it reads the questionnaires, sets aside visits
 * whose sex, age or answers can't be read, reads the results of the rest and writes the block. For
 * one visit, JudgeAnswersOf and JudgeResultsOf fill a JudgeInput, JudgeCounts derives the
 * counters, and ClassifyJudgement needs those counters to choose the classes. Judge runs the last
 * two in that order and adds the ten-year risk and the appraisal totals. Faults travel as short
 * texts, and those found before the results are read keep the visit from being judged.
 */
#include "screens/outpatient/CareJudgement.h"
#include "app/common/Decimal.h"
#include "app/common/Utilities.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMOBBQMT.h"
#include "records/clinical/RIMORESLT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/ROCSCODMT.h"
#include "screens/results/TRLT011F1Rules.h"
#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace vc080 {

namespace {

// A value for a threshold: none when empty, "0" or no number.
std::optional<double> vc080judgeValue(const QString& text)
{
    const auto n = rlt011::Number(text.trimmed());
    // A stored zero counts as not measured; otherwise it would pass each "below" test, such as the
    // one for a filtration rate under 60.
    if (!n || *n == 0)
        return std::nullopt;
    return n;
}
// In these three tests a missing value gives false, so an unmeasured item never adds to a count.
bool vc080judgeAtLeast(const std::optional<double>& v, double bound) { return v && *v >= bound; }
bool vc080judgeAbove(const std::optional<double>& v, double bound) { return v && *v > bound; }
bool vc080judgeBelow(const std::optional<double>& v, double bound) { return v && *v < bound; }

// Positions count from 1: in "0010", position 3 is set. An answer shorter than the position gives
// false.
bool vc080judgeAt(const QString& answer, int position) { return answer.mid(position - 1, 1) == u"1"; }

// A digit answer as a number; none when it is no whole number.
std::optional<int> vc080judgeWhole(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Empty hours are neither fasting nor fed, so tests that depend on the meal state don't apply to
// them.
bool vc080judgeFasting(const JudgeInput& in) { return in.results.hoursAfterMeal.trimmed() == u"0"; }
bool vc080judgeFed(const JudgeInput& in)
{
    const QString h = in.results.hoursAfterMeal.trimmed();
    return !h.isEmpty() && h != u"0";
}

}  // namespace

// Copies the questionnaire answers and names each one that can't be read in faults. JudgeVisits
// judges a visit only when that list stays empty, so fields left unset here don't reach Judge
// through it.
void JudgeAnswersOf(const IMPOL00TRow* row, JudgeInput& in, QStringList& faults)
{
    in.hasQuestionnaire = row != nullptr;
    if (!row) {
        faults << QStringLiteral("건강설문 없음");
        return;
    }
    in.QUE011 = row->QUE011;
    in.QUE012 = row->QUE012;
    in.QUE021 = row->QUE021;
    in.QUE081 = row->QUE081;
    in.glasses = row->QUE052.trimmed();
    if (const auto smoking = vc080judgeWhole(row->QUE041))
        in.smoking = *smoking;
    else
        faults << QStringLiteral("QUE041");
    // The stored choice starts at 1, so choice 1 becomes 0 drinking days and choice 4 becomes 3.
    if (const auto days = vc080judgeWhole(row->QUE051))
        in.drinkingDays = *days - 1;
    else
        faults << QStringLiteral("QUE051");
    // Three one-digit choices, each starting at 1, are summed: "234" adds 1 + 2 + 3 = 6. The first
    // unreadable or absent digit ends the loop, so the fault is listed once.
    const QString activity = row->QUE061.trimmed();
    for (int i = 0; i < 3; ++i) {
        const auto d = vc080judgeWhole(activity.mid(i, 1));
        if (!d) {
            faults << QStringLiteral("QUE061");
            break;
        }
        in.activityScore += *d - 1;
    }
    // The glasses matter only to someone who drinks on at least one day; empty and "0" are
    // accepted, other text that isn't a number is a fault.
    if (in.drinkingDays >= 1 && !in.glasses.isEmpty() && in.glasses != u"0" && !rlt011::Number(in.glasses))
        faults << QStringLiteral("QUE052");
}

// Sorts the result rows into named fields through a table of pointers into v. Codes outside the
// table are ignored, and when a field is met more than once the last row decides. Two codes lead
// to ldl, so they too overwrite each other.
ResultValues JudgeResultsOf(const QList<JudgeResult>& rows)
{
    ResultValues v;
    const QHash<QString, QString*> byCode{
        {"HA001", &v.height},        {"HA002", &v.weight},       {"HA003", &v.storedBmi},
        {"OB002", &v.hoursAfterMeal}, {"L0MC3711", &v.glucose},   {"L0KC2411", &v.totalCholesterol},
        {"L0VC2420", &v.hdl},        {"L0LC2443", &v.triglyceride}, {"LOUC2430C", &v.ldl},
        {"L0UC2430", &v.ldl},        {"HB001", &v.systolic},     {"HB002", &v.diastolic},
        {"CIRABD", &v.waist},        {"L0OC3750", &v.creatinine}, {"C376002", &v.urineAlbumin},
        {"L0BC2200A", &v.urineProtein}, {"OY102", &v.filtrationRate}, {"L0CC2210", &v.albuminCreatinine},
        {"L010041", &v.urineCast}};
    for (const JudgeResult& r : rows) {
        QString* target = byCode.value(r.EXMCOD.trimmed());
        if (!target)
            continue;
        // A result whose slip code starts with L is used only with PROTYP "F". Any other state
        // empties the field, even if an earlier row had filled it.
        const bool laboratory = r.SLIPCD.trimmed().startsWith(u'L');
        *target = laboratory && r.PROTYP.trimmed() != u"F" ? QString() : r.RESLT1.trimmed();
    }
    // A dash for the hours becomes "0", which vc080judgeFasting reads as fasting.
    v.hoursAfterMeal.replace(u'-', u'0');
    // Rounding comes before the body-mass calculation in Judge, which therefore works on the
    // rounded figures. Text that isn't a number is left as it stands.
    for (QString* measure : {&v.height, &v.weight})
        if (const auto n = rlt011::Number(*measure))
            *measure = rlt011::NumberText(RoundHalfUp(1, *n));
    return v;
}

// Each test inside a count stands alone, so one value can add more than once: a glucose of 150
// after a meal adds two to EshRiskFactorCount, one for reaching 100 and one for lying from 140 to
// below 200. The same measure also has different bounds in different counts, so changing one bound
// doesn't carry over to the others.
RiskCounts JudgeCounts(const JudgeInput& in)
{
    RiskCounts c;
    const ResultValues& r = in.results;
    const bool male = in.sex == u"M", female = in.sex == u"F";
    // Each measure is parsed once here; the tests below rely on empty, zero and unreadable values
    // being none.
    const auto sbp = vc080judgeValue(r.systolic), dbp = vc080judgeValue(r.diastolic),
               glucose = vc080judgeValue(r.glucose), tc = vc080judgeValue(r.totalCholesterol),
               tg = vc080judgeValue(r.triglyceride), ldl = vc080judgeValue(r.ldl), hdl = vc080judgeValue(r.hdl),
               waist = vc080judgeValue(r.waist), creatinine = vc080judgeValue(r.creatinine),
               albumin = vc080judgeValue(r.urineAlbumin), protein = vc080judgeValue(r.urineProtein),
               gfr = vc080judgeValue(r.filtrationRate), acr = vc080judgeValue(r.albuminCreatinine),
               bmi = vc080judgeValue(r.storedBmi), cast = vc080judgeValue(r.urineCast);
    const bool pressureDx = vc080judgeAt(in.QUE011, 3), diabetesDx = vc080judgeAt(in.QUE011, 4),
               lipidDx = vc080judgeAt(in.QUE011, 5);
    const bool fasting = vc080judgeFasting(in), fed = vc080judgeFed(in);
    // The limits that depend on sex need exactly "M" or "F"; with any other value neither side
    // holds.
    const bool lowHdl = (male && vc080judgeBelow(hdl, 40)) || (female && vc080judgeBelow(hdl, 50));
    const bool obese = (male && vc080judgeAbove(waist, 90)) || (female && vc080judgeAbove(waist, 80));
    const bool pressureRaised = vc080judgeAtLeast(sbp, 130) || vc080judgeAtLeast(dbp, 85) || pressureDx;
    // A man counts from 56 and a woman from 66, or at any age when position 3 of QUE081 is set.
    const bool ageFactor = (male && in.age > 55) || (female && (in.age > 65 || vc080judgeAt(in.QUE081, 3)));
    // Family history counts only below 55 for men and 65 for women. Dropping every '2' lets a
    // leading '1' show that the first answer other than '2' is a '1': "2212" leaves "1" and
    // counts, while "2202" leaves "0" and doesn't.
    const bool family = ((male && in.age < 55) || (female && in.age < 65)) &&
                        QString(in.QUE021).remove(u'2').trimmed().startsWith(u'1');

    // The metabolic components.
    c.MetabolicOtherCount = int(pressureRaised) + int(vc080judgeAtLeast(glucose, 100) || diabetesDx) +
                            int(vc080judgeAtLeast(tc, 200) || vc080judgeAtLeast(tg, 150) ||
                                vc080judgeAtLeast(ldl, 130) || lipidDx) +
                            int(lowHdl);
    // Unlike MetabolicOtherCount, this one includes the waist and leaves out total cholesterol and
    // LDL. A lipid diagnosis counts only if HDL was measured.
    c.MetabolicComponentCount = int(pressureRaised) + int(vc080judgeAtLeast(glucose, 100)) + int(obese) +
                                int(vc080judgeAtLeast(tg, 150)) + int(hdl && (lowHdl || lipidDx));
    // Without a waist the component count is given up as a whole, whatever the other components
    // say.
    if (!waist)
        c.MetabolicComponentCount = 0;

    // The ESH risk factors and the findings of diabetes, organ damage and kidney disease.
    c.EshRiskFactorCount = int(vc080judgeAtLeast(glucose, 100)) + int(obese) + int(ageFactor) + int(family) +
                           int(fed && vc080judgeAtLeast(glucose, 140) && vc080judgeBelow(glucose, 200)) +
                           int(vc080judgeAbove(tc, 190) || vc080judgeAbove(tg, 150) ||
                               (male && vc080judgeBelow(hdl, 40)) || (female && vc080judgeBelow(hdl, 46)) ||
                               vc080judgeAbove(ldl, 115)) +
                           int(in.smoking == 2);
    // The two tests overlap: 210 after a meal gives 2, 130 when fasting gives 1.
    c.DiabetesByGlucose = int(vc080judgeAtLeast(glucose, 126)) + int(fed && vc080judgeAtLeast(glucose, 198));
    c.OrganDamageCount = int(vc080judgeBelow(gfr, 60)) +
                         int((male && vc080judgeAtLeast(acr, 22)) || (female && vc080judgeAtLeast(acr, 31)));
    // These creatinine bounds are higher than those of the risk factor further down: a man's 1.3
    // counts there but not here.
    c.CardioRenalCount = int(vc080judgeAbove(protein, 300)) +
                         int((male && vc080judgeAbove(creatinine, 1.5)) || (female && vc080judgeAbove(creatinine, 1.4)));

    // The risk factors, the compelling indications among them.
    const auto factor = [&c](bool holds, bool compelling = false) {
        // A compelling finding raises both counters, so CompellingIndicationCount is a subset of
        // the findings added to RiskFactorCount.
        if (!holds)
            return;
        ++c.RiskFactorCount;
        if (compelling)
            ++c.CompellingIndicationCount;
    };
    factor(pressureDx || vc080judgeAtLeast(sbp, 140) || vc080judgeAtLeast(dbp, 90));
    // A high HDL takes one factor away. With no other factor the count becomes -1, so code using
    // it can't assume it starts at zero.
    if (vc080judgeAtLeast(hdl, 60))
        --c.RiskFactorCount;
    factor(in.smoking == 2);
    factor(vc080judgeAtLeast(bmi, 30));
    // Scores from 0 to 4 count as too little activity; a negative score adds nothing.
    factor(in.activityScore >= 0 && in.activityScore <= 4);
    // All lipid findings share one factor, so high total cholesterol together with low HDL still
    // adds 1.
    factor(vc080judgeAtLeast(tc, 240) || vc080judgeAtLeast(ldl, 160) || lipidDx || lowHdl);
    // The glucose bound follows the meal state: 130 counts when fasting but not after a meal. With
    // empty hours only the diagnosis can make this factor hold.
    factor(diabetesDx || (fasting && vc080judgeAtLeast(glucose, 126)) || (fed && vc080judgeAtLeast(glucose, 200)),
           true);
    // The lower protein range is a plain factor and the upper one below is compelling: with no
    // urine protein value, an albumin of 100 adds one plain factor and 400 one compelling factor.
    factor((albumin && *albumin >= 30 && *albumin <= 300) || (protein && *protein <= 2000));
    factor(vc080judgeAbove(albumin, 300) || vc080judgeAbove(protein, 2000), true);
    factor(ageFactor);
    factor(family);
    factor((male && vc080judgeAbove(creatinine, 1.2)) || (female && vc080judgeAbove(creatinine, 1.0)), true);
    factor(vc080judgeBelow(gfr, 60), true);
    factor(vc080judgeAbove(cast, 2), true);  // the cast count as a number
    return c;
}

// Needs the counts of the same input, since the pressure class depends on the compelling
// indications and both risk codes on the counters.
JudgeClasses ClassifyJudgement(const JudgeInput& in, const RiskCounts& c)
{
    JudgeClasses j;
    const ResultValues& r = in.results;
    j.systolicClass = SystolicClass(r.systolic);
    j.diastolicClass = DiastolicClass(r.diastolic);
    // Digits 3 and 4 of QUE012 belong to the diagnoses at positions 3 and 4 of QUE011, pressure
    // and diabetes.
    const QString medication = in.QUE012.mid(2, 1), diabetesMedication = in.QUE012.mid(3, 1);
    // Turns the stored digit into an item index from 0: "1" gives 0, "2" gives 1, and an empty or
    // other digit gives kNone.
    const auto item = [](const QString& digit) {
        return digit == u"1" ? 0 : digit == u"2" ? 1 : kNone;
    };
    const PressureClass p = ClassifyPressure(r.systolic, r.diastolic, vc080judgeAt(in.QUE011, 3), item(medication),
                                             c.CompellingIndicationCount);
    GlucoseClass g;
    // Without both the hours and a usable glucose, g keeps its default state. Any hours other than
    // "0" are passed on as "1", so only fasting or not fasting reaches the classification.
    if (!r.hoursAfterMeal.trimmed().isEmpty() && vc080judgeValue(r.glucose))
        g = ClassifyGlucose(r.glucose, vc080judgeFasting(in) ? QStringLiteral("0") : QStringLiteral("1"),
                            vc080judgeAt(in.QUE011, 4), item(diabetesMedication));
    const QString ldl = LdlClass(r.ldl);
    j.stored = StoreClasses(MetabolicVerdict(r.waist, in.sex, c.MetabolicOtherCount), p, g,
                            CholesterolClass(r.totalCholesterol), TriglycerideClass(r.triglyceride),
                            HdlClass(r.hdl, in.sex), ldl);
    // The batch keeps "거의 정상" as a class of its own.
    if (ldl == u"거의 정상")
        j.stored.RSLT44 = QStringLiteral("거의정상");

    RiskInput flags;
    flags.sex = in.sex;
    flags.diabetesDiagnosed = vc080judgeAt(in.QUE011, 4);
    flags.results = r;
    j.koshaCode = KoshaCode(j.systolicClass, j.diastolicClass, c.RiskFactorCount, ProteinuriaFlag(r),
                            DiabetesOrKidneyFlag(flags));
    j.eshCode = EshCode(j.systolicClass, j.diastolicClass, c);
    return j;
}

// Forms the row's judgement columns only. The caller must fill in the visit key and ORDDAT before
// the row is stored.
IMORESLTRow Judge(OCSCODMTChart& chart, const JudgeInput& in, QStringList& faults)
{
    const RiskCounts c = JudgeCounts(in);
    const JudgeClasses j = ClassifyJudgement(in, c);
    IMORESLTRow row;
    row.RSLT11 = j.stored.RSLT11;
    row.RSLT21 = j.stored.RSLT21;
    row.RSLT31 = j.stored.RSLT31;
    row.RSLT41 = j.stored.RSLT41;
    row.RSLT42 = j.stored.RSLT42;
    row.RSLT43 = j.stored.RSLT43;
    row.RSLT44 = j.stored.RSLT44;
    const RiskClassNames names = ReadRiskClassNames(chart, j.koshaCode, j.eshCode);
    row.RSLT51 = QString(names.kosha).remove(u' ');
    row.RSLT71 = QString(names.esh).remove(u' ');

    const ResultValues& r = in.results;
    // Here a missing value becomes 0, because the risk calculation takes plain numbers.
    const auto number = [](const QString& t) { return vc080judgeValue(t).value_or(0); };
    row.RSLT61 = CalcTenYearRisk(chart, in.sex, in.age, number(r.totalCholesterol), number(r.hdl), number(r.systolic),
                                 vc080judgeAt(in.QUE011, 3), in.smoking == 2)
                     .value;

    AppraisalInput a;
    a.age = in.age;
    a.cholesterol = r.totalCholesterol;
    const auto height = vc080judgeValue(r.height), weight = vc080judgeValue(r.weight);
    // The index is weight over height in metres squared, in exact decimals: 160 and 64 give 64 /
    // 2.56 = 25.0. The check on both values also rules out dividing by a zero height; if either is
    // missing, a.bmi stays unset.
    if (height && weight) {
        const auto h = dec::Exact::parse(r.height), w = dec::Exact::parse(r.weight);
        if (h && w)
            a.bmi = (*w / ((*h / 100) * (*h / 100))).text(1);
    }
    a.systolicClass = j.systolicClass;
    a.diastolicClass = j.diastolicClass;
    // Recodes the stored choice for the appraisal: 2 becomes 1, 3 becomes 2, any other positive
    // choice 0, and the rest kNone.
    a.smoking = in.smoking == 2 ? 1 : in.smoking == 3 ? 2 : in.smoking > 0 ? 0 : kNone;
    // The appraisal gets a glucose only if it was taken fasting; otherwise the field is empty.
    a.fastingGlucose = vc080judgeFasting(in) ? r.glucose : QString();
    a.diabetesDiagnosed = vc080judgeAt(in.QUE011, 4);
    a.hasGeneral = in.hasQuestionnaire;
    a.activityScore = in.activityScore;
    a.drinkingDays = in.drinkingDays;
    a.glasses = in.glasses;
    const Appraisal appraisal = Appraise(chart, a);
    faults << appraisal.faults;
    row.RSLT81 = appraisal.totals[0];
    row.RSLT82 = appraisal.totals[1];
    row.RSLT83 = appraisal.totals[2];
    row.RSLT84 = appraisal.totals[3];
    return row;
}

// Builds the row a visit receives if it has no outpatient row yet. Apart from the key, the date
// and the activity score, its columns are fixed defaults, with one character for each answer in
// the longer strings.
IMOBBQMTRow DefaultOutpatientRow(const CareVisit& v, int activityScore)
{
    IMOBBQMTRow row;
    v.key.into(row);
    row.ORDDAT = v.ORDDAT;
    row.QUE071 = QStringLiteral("2");
    row.QUE072 = QString(14, u'N');
    row.QUE081 = QStringLiteral("0000");
    row.QUE091 = QString(11, u'0');
    row.QUE101 = QString(9, u'N');
    row.RSLT01 = QStringLiteral("0");
    row.RSLT02 = QString::number(activityScore);
    row.RSLT03 = QString(7, u'N');
    row.RSLT04 = QString(3, u'N');
    return row;
}

QString JudgeProgress(int total, int number, const QString& name, const QString& PATNUM, const QString& ORDDAT)
{
    return QString::number(total) + QStringLiteral(" ==> ") + QString::number(number) + u' ' + name + u'(' +
           PATNUM + QStringLiteral(") 님의") + YmdToDashed(ORDDAT) + QStringLiteral(" 자료가 자동판정 되었습니다.");
}

namespace {

// The sex and completed years at the examination date; false when the resident number gives none.
bool vc080judgeSexAge(const CareVisit& v, JudgeInput& in)
{
    // Age is taken on the visit's date, not today's, so judging an old visit again later gives the
    // same age.
    const QDate on = QDate::fromString(v.ORDDAT, QStringLiteral("yyyyMMdd"));
    if (!on.isValid())
        return false;
    // A resident number that makes the conversion throw only sets this visit aside; the rest of
    // the list goes on.
    try {
        const QString no = QString(v.RESNO).remove(u'-').trimmed();
        // The second argument picks the answer: 0 for the sex, 1 for the age as text.
        in.sex = SexFullAgeFromResidentNoOn(no, 0, on);
        bool ok = false;
        in.age = SexFullAgeFromResidentNoOn(no, 1, on).toInt(&ok);
        return ok && in.age >= 0 && !in.sex.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

namespace {

// A judged visit waiting for its block's writes.
struct vc080judgeWrite {
    // Counts from the start of the whole list, not of the block, because the progress text is
    // built from it.
    int index;  // in the list
    VisitDay day;
    IMOBBQMTRow outpatient;  // written where the visit has none
    IMORESLTRow row;
};

// The writes of some judged visits in one transaction: the outpatient rows the
// visits lack, then their onset-risk rows; a visit day listed twice keeps what its
// last judgement wrote, as when each is written in turn.
void vc080judgeWriteBlock(const std::vector<vc080judgeWrite>& writes)
{
    // The later insert wins, so this maps each day to the index of its last judgement.
    QHash<VisitDay, size_t> last;
    for (size_t k = 0; k < writes.size(); ++k)
        last.insert(writes[k].day, k);
    std::vector<IMOBBQMTRow> outpatient;
    std::vector<IMORESLTRow> rows;
    QSet<VisitDay> first;
    for (size_t k = 0; k < writes.size(); ++k) {
        // The outpatient row comes from the first listing, since a second insert in turn would
        // find the row present. For days A, B, A the outpatient rows come from entries 0 and 1 and
        // the risk rows from entries 1 and 2.
        if (!first.contains(writes[k].day)) {
            first.insert(writes[k].day);
            outpatient.push_back(writes[k].outpatient);
        }
        if (last.value(writes[k].day) == k)
            rows.push_back(writes[k].row);
    }
    db::TransactionScope tx;
    RIMOBBQMT().InsertMissing(outpatient);
    RIMORESLT().InsertOrUpdate(rows);
    // Reached only when both calls above succeeded; a throw in either leaves without this commit.
    tx.commit();
}

}  // namespace

// Judges the list and returns the number written and the visits skipped with their reasons. The
// progress callback may be empty. Exceptions from the reads, or from a write repeated for a single
// visit, leave the function, and then no JudgeRun is returned.
JudgeRun JudgeVisits(const QList<ListRow>& rows, const std::function<void(const QString&)>& progress)
{
    JudgeRun run;
    const int total = int(rows.size());
    OCSCODMTChart chart(CareChartGroups());
    // Called only after a visit's writes were committed, so the count and the progress messages
    // never run ahead of what is stored.
    const auto written = [&](const vc080judgeWrite& w) {
        ++run.judged;
        if (progress)
            progress(JudgeProgress(total, w.index + 1, rows[w.index].PATNME.trimmed(), rows[w.index].key.PATNUM,
                                   rows[w.index].ORDDAT.trimmed()));
    };
    // The listed visits in blocks, each block's rows read in a few statements and
    // its writes in one transaction.
    for (int from = 0; from < total; from += kKeyRowsPerStatement) {
        const int to = std::min(total, from + kKeyRowsPerStatement);
        struct Listed {
            CareVisit v;
            VisitDay day;  // empty for a row without an examinee
            QString who;
            JudgeInput in;
            QStringList faults;
        };
        std::vector<Listed> block;
        std::vector<VisitDay> days;
        QSet<VisitDay> seen;
        for (int i = from; i < to; ++i) {
            const ListRow& l = rows[i];
            Listed b;
            if (!l.key.PATNUM.isEmpty()) {
                b.v = CareVisit{l.key, l.ORDDAT.trimmed(), l.RESNO.trimmed()};
                b.day = VisitDay(b.v.key, b.v.ORDDAT);
                b.who = l.PATNME.trimmed() + u'(' + b.v.key.PATNUM + QStringLiteral(") ") + YmdToDashed(b.v.ORDDAT);
                // A day listed twice is queried once, yet both list entries stay in the block and
                // are judged and reported separately.
                if (!seen.contains(b.day)) {
                    seen.insert(b.day);
                    days.push_back(b.day);
                }
            }
            // Rows without an examinee are added too, with an empty day, so that block[i - from]
            // still matches rows[i] in the writing pass.
            block.push_back(std::move(b));
        }
        if (days.empty())
            continue;
        // The health questionnaires decide which visits can be judged.
        QHash<VisitDay, IMPOL00TRow> answers;
        {
            RIMPOL00T questionnaires;
            const int n = questionnaires.ListOfVisits(days);
            for (int k = 0; k < n; ++k) {
                const IMPOL00TRow row = questionnaires.row(k);
                answers.insert(VisitDay::of(row), row);
            }
        }
        std::vector<VisitDay> judged;
        QSet<VisitDay> judgedSeen;
        for (Listed& b : block) {
            if (b.day.PATNUM.isEmpty())
                continue;
            // Sex and age are checked even if the questionnaire is absent, so a skipped visit
            // shows all its reasons together.
            if (!vc080judgeSexAge(b.v, b.in))
                b.faults << QStringLiteral("주민등록번호");
            const auto a = answers.constFind(b.day);
            JudgeAnswersOf(a == answers.constEnd() ? nullptr : &*a, b.in, b.faults);
            // Only visits free of faults go into the results query; duplicates are left out here
            // as well.
            if (b.faults.isEmpty() && !judgedSeen.contains(b.day)) {
                judgedSeen.insert(b.day);
                judged.push_back(b.day);
            }
        }
        // The results of the visits to judge.
        QHash<VisitDay, QList<JudgeResult>> results;
        if (!judged.empty()) {
            RIMEXAMMT items;
            const int n = items.ListEntryResultsOfVisits(judged);
            for (int k = 0; k < n; ++k)
                results[VisitDay(items.PATNUM.at(k), items.EXMDAT.at(k), items.EXMSBK.at(k), items.EXMTYP.at(k),
                                 items.EXMKND.at(k), items.EXMSEQ.at(k), items.ORDDAT.at(k))]
                    << JudgeResult{.EXMCOD = items.EXMCOD.at(k),
                                   .SLIPCD = items.SLIPCD.at(k),
                                   .PROTYP = items.PROTYP.at(k),
                                   .RESLT1 = items.RESLT1.at(k)};
        }
        std::vector<vc080judgeWrite> writes;
        for (int i = from; i < to; ++i) {
            Listed& b = block[size_t(i - from)];
            if (b.day.PATNUM.isEmpty())
                continue;
            if (!b.faults.isEmpty()) {
                run.skipped << b.who + QStringLiteral(": ") + b.faults.join(QStringLiteral(", "));
                continue;
            }
            // A visit without result rows gets an empty list, hence empty measurements, and is
            // still judged on its answers.
            b.in.results = JudgeResultsOf(results.value(b.day));
            // Kept apart from b.faults: what the appraisal reports here doesn't hold the row back.
            QStringList tableFaults;
            IMORESLTRow row = Judge(chart, b.in, tableFaults);
            b.v.key.into(row);
            row.ORDDAT = b.v.ORDDAT;
            writes.push_back({.index = i,
                              .day = b.day,
                              .outpatient = DefaultOutpatientRow(b.v, b.in.activityScore),
                              .row = std::move(row)});
        }
        if (writes.empty())
            continue;
        // A block that fails as a whole isn't reported as an error yet. It is tried again visit by
        // visit, so one bad row doesn't cost the others before it their writes.
        bool together = true;
        try {
            vc080judgeWriteBlock(writes);
        } catch (const std::exception&) {
            together = false;
        }
        // Else each visit in its own transaction, up to one that fails, whose error
        // ends the run: the visits before it are written.
        for (const vc080judgeWrite& w : writes) {
            // Outside the try block on purpose of the control flow: a failure here must reach the
            // caller and not be swallowed.
            if (!together)
                vc080judgeWriteBlock({w});
            written(w);
        }
    }
    return run;
}

// The second sentence, with the number of skipped visits and each one's reasons, appears only if
// there were any.
QString JudgeSummary(const JudgeRun& run)
{
    QString text = QString::number(run.judged) + QStringLiteral(" 건의 자료가 자동판정 되었습니다.");
    if (!run.skipped.isEmpty())
        text += u' ' + QString::number(run.skipped.size()) + QStringLiteral(" 건은 판정하지 못했습니다: ") +
                run.skipped.join(QStringLiteral(", "));
    return text;
}

}  // namespace vc080
