// Period dates and first-round examinee counts.
#include "StatsFixture.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/statistics/TIMRESVMT.h"
#include "support/RecordingSession.h"
#include "platform/core/Config.h"
#include <functional>

using statstest::kFrom;
using statstest::kTo;
using statstest::kYear;
using statstest::rowsOf;

namespace {

// Checks the dates of a period and the examinee counts of TIMRESVMT, first by running them on the
// fixture's visits and then by the text of their statements. The run tests are tables of cases: a
// case gives the filters or the call, a fresh record takes the result, and the row count and the
// joined columns are compared. The last test looks at the statements rendered for Oracle and
// Transact-SQL, and there it also covers other counts and the judgement lines. Results show what a
// filter does, while the texts show that values are bound and unused filters are left out.
struct PeriodCase {
    const char* name;
    QString exmsbk, custcd, kind, flag, year;
    QStringList rows;  // EXMKND|EXMSEQ|ORDDAT|ORDDT2
};

}  // namespace

class PeriodQueries : public StatsTest {};

TEST_P(PeriodQueries, KindSeqDatesFoldTypesAndRounds)
{
    // Package type "10" is reported as "01" and round 3 as round 2. The flag "10" therefore adds
    // no row but moves the first day of "01|1" from 20250305 to 20250302, the visit of P08. In the
    // same way "02|2" starts on 20250328, which is P02's third round. Kind "10" alone also comes
    // back as "01", with the days 20250302 to 20250305.
    const PeriodCase cases[] = {
        {"default types", "", "", "", "", kYear,
         {"01|1|20250305|20250314", "01|2|20250320|20250320", "02|1|20250310|20250318", "02|2|20250328|20250329"}},
        {"flag admits 10 under 01", "", "", "", "10", kYear,
         {"01|1|20250302|20250314", "01|2|20250320|20250320", "02|1|20250310|20250318", "02|2|20250328|20250329"}},
        {"kind ignores the flag", "", "", "10", "", kYear, {"01|1|20250302|20250305"}},
        {"workplace", "", "C002", "", "", kYear, {"01|1|20250312|20250312", "02|1|20250312|20250312"}},
        {"half-year", "2", "", "", "", kYear, {}},
        {"empty year matches nothing", "", "", "", "", "", {}},
    };
    for (const PeriodCase& c : cases) {
        TIMRESVMT r;
        // The fourth and sixth arguments and the last stay empty in all cases; the case fields
        // fill the other filters. An empty year is no open filter here: it is compared like any
        // other value and finds nothing.
        const int n = r.SelectExamKindSeqDates(kFrom, kTo, c.exmsbk, "", c.kind, "", c.custcd, c.flag, c.year, "");
        EXPECT_EQ(n, c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(rowsOf(r, {"EXMKND", "EXMSEQ", "ORDDAT", "ORDDT2"}), c.rows) << c.name;
        // The statement returns dates only, so the count column must stay untouched.
        EXPECT_TRUE(r.TOTCNT.isNull()) << c.name;
    }
}

TEST_P(PeriodQueries, ExamDatesAlwaysOneRow)
{
    // The smallest and largest day are taken over all types together. With kind "07" beside the
    // flag "10" the first day 20250302 comes from type "10" and the last, 20250325, from "07";
    // kind "07" alone starts on 20250313.
    const PeriodCase cases[] = {
        {"default types", "", "", "", "", kYear, {"20250305|20250329"}},
        {"flag without kind takes 01, 02, 10", "", "", "", "10", kYear, {"20250302|20250329"}},
        {"kind", "", "", "07", "", kYear, {"20250313|20250325"}},
        {"kind beside 10", "", "", "07", "10", kYear, {"20250302|20250325"}},
        {"nothing qualifies", "", "", "", "", "2023", {"|"}},
        {"empty year", "", "", "", "", "", {"|"}},
    };
    for (const PeriodCase& c : cases) {
        TIMRESVMT r;
        // MIN and MAX without grouping give one row even when no visit qualifies. The result is
        // then 1 with two empty dates, shown as "|", and never -1, so callers have to test the
        // dates and not the row count.
        EXPECT_EQ(r.SelectExamDates(kFrom, kTo, c.exmsbk, "", c.kind, "", c.custcd, c.flag, c.year, ""), 1) << c.name;
        EXPECT_EQ(rowsOf(r, {"ORDDAT", "ORDDT2"}), c.rows) << c.name;
    }
}

QVS_BOTH_ENGINES(PeriodQueries);

namespace {

struct CountCase {
    const char* name;
    // The counts take different argument lists, so the whole call is stored instead of its
    // arguments.
    std::function<int(TIMRESVMT&)> call;
    QStringList rows;
};

// The first three numbers are the examinees due, the last three those already examined, each as
// total, men and women. The total can exceed men plus women: in "02|5|2|2|3|2|1" one of the five
// due is counted under neither sex.
const QStringList kSixCounts = {"EXMKND", "TOTCNT", "MANCNT", "WOMCNT", "TOTCN2", "MANCN2", "WOMCN2"};

}  // namespace

class ExamineeCounts : public StatsTest {};

TEST_P(ExamineeCounts, DueAndExaminedPerRow)
{
    // The flag "10" adds the two examinees of type "10" to the three of "01", but the total
    // becomes 4 and not 5, because P01 belongs to both and patients are counted distinctly. By job
    // type an empty kind means "02": the due totals 2, 2 and 1 add up to the 5 of that kind's row,
    // and the round "3" passed there changes nothing. In the package-code count the kind is a
    // pattern on the package code, so "01" also brings a row of type "02", and its rows come in
    // descending order.
    const CountCase cases[] = {
        {"by kind", [](TIMRESVMT& r) { return r.CountByKindSex(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         {"01|3|3|0|3|3|0", "02|5|2|2|3|2|1"}},
        // P01 holds packages "01" and "10" on one visit: once in row "01".
        {"by kind, flag 10",
         [](TIMRESVMT& r) { return r.CountByKindSex(kFrom, kTo, "", "", "", "", "", "10", kYear, ""); },
         {"01|4|3|1|4|3|1", "02|5|2|2|3|2|1"}},
        {"by kind, kind 10 reported as 01",
         [](TIMRESVMT& r) { return r.CountByKindSex(kFrom, kTo, "", "", "10", "", "", "", kYear, ""); },
         {"01|2|1|1|2|1|1"}},
        {"by kind, workplace",
         [](TIMRESVMT& r) { return r.CountByKindSex(kFrom, kTo, "1", "1", "02", "", "C002", "", kYear, ""); },
         {"02|2|1|0|1|1|0"}},
        {"by kind, empty year",
         [](TIMRESVMT& r) { return r.CountByKindSex(kFrom, kTo, "", "", "", "", "", "", "", ""); }, {}},
        {"by job type",
         [](TIMRESVMT& r) { return r.CountByJobTypeSex(kFrom, kTo, "", "", "", "3", "", kYear, ""); },
         {"1|2|2|0|2|2|0", "2|2|0|2|1|0|1", "3|1|0|0|0|0|0"}},
        {"by job type, kind 01",
         [](TIMRESVMT& r) { return r.CountByJobTypeSex(kFrom, kTo, "", "", "01", "", "", kYear, ""); },
         {"1|3|3|0|3|3|0"}},
        // Every application year: P10's visits of 2024 count too.
        {"package code like, every code",
         [](TIMRESVMT& r) { return r.CountByKindSexLike(kFrom, kTo, "", "", "", "", "", "", ""); },
         {"09|1|0|1|1|0|1", "07|2|1|1|2|1|1", "02|5|1|3|3|1|2", "01|4|3|1|4|3|1"}},
        {"package code like 01",
         [](TIMRESVMT& r) { return r.CountByKindSexLike(kFrom, kTo, "", "", "01", "", "", "", ""); },
         {"02|1|1|0|1|1|0", "01|3|3|0|3|3|0"}},
        {"package code like, flag 10",
         [](TIMRESVMT& r) { return r.CountByKindSexLike(kFrom, kTo, "", "", "07", "", "", "10", ""); },
         {"02|1|1|0|1|1|0", "01|4|3|1|4|3|1"}},
        {"package code like, wildcard text",
         [](TIMRESVMT& r) { return r.CountByKindSexLike(kFrom, kTo, "", "", "x' OR '1'='1", "", "", "", ""); },
         {}},
    };
    for (const CountCase& c : cases) {
        TIMRESVMT r;
        EXPECT_EQ(c.call(r), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        // The count by job type puts the job type into EXMKND, which lets one field list serve all
        // the cases.
        EXPECT_EQ(rowsOf(r, kSixCounts), c.rows) << c.name;
    }
}

TEST_P(ExamineeCounts, SpecialCountsLeaveOutExcludedWorkplaces)
{
    TIMRESVMT r;
    // An empty kind means type "01" here.
    ASSERT_EQ(r.CountByKindSexSpecial(kFrom, kTo, "", "", "", kYear, ""), 1);
    EXPECT_EQ(rowsOf(r, {"EXMKND", "TOTCN2", "MANCN2", "WOMCN2"}), QStringList{"01|2|2|0"});
    // This count fills only the examined half of the columns; the due half stays null.
    EXPECT_TRUE(r.TOTCNT.isNull());

    TIMRESVMT excluded;
    // Asking for X99 by name doesn't bring it back: the exclusion holds beside the workplace
    // filter, so the two together match no visit.
    EXPECT_EQ(excluded.CountByKindSexSpecial(kFrom, kTo, "", "01", "X99", kYear, ""), -1);
    EXPECT_TRUE(excluded.EXMKND.isNull());

    TIMRESVMT ten;
    // Type "10" keeps its own name in this count. CountByKindSex reports the same two examinees,
    // one man and one woman, as "01".
    ASSERT_EQ(ten.CountByKindSexSpecial(kFrom, kTo, "1", "10", "", kYear, ""), 1);
    EXPECT_EQ(rowsOf(ten, {"EXMKND", "TOTCN2", "MANCN2", "WOMCN2"}), QStringList{"10|2|1|1"});
}

QVS_BOTH_ENGINES(ExamineeCounts);

TEST(StatisticsRendering, OracleAndTransactSqlTexts)
{
    // A case names the engine, the call, the pieces its text must contain and the pieces it must
    // not. An optional filter left empty must also lose its bind name, as :EXMSBK does in the
    // first case, while the empty year stays bound there, which is why it matches nothing. Pieces
    // that differ by engine are checked in both forms, such as SUBSTR and ROWNUM for Oracle
    // against SUBSTRING and TOP for Transact-SQL. The latter sorts nulls first, hence the extra
    // CASE that puts empty kinds last.
    const std::vector<RenderedCase> cases = {
        {db::Engine::Oracle, "dates without optional filters",
         [] { TIMRESVMT().SelectExamDates(kFrom, kTo, "", "", "", "", "", "10", "", ""); },
         {"A.EXAMYY   = :EXAMYY", "C.PKGTYP IN ('01', '02', '10')", "MIN(A.ORDDAT) AS ORDDAT"},
         {":EXMSBK", ":EXMTYP", ":CUSTCD", ":EXMKND"}},
        {db::Engine::TSql, "dates of a kind beside 10",
         [] { TIMRESVMT().SelectExamDates(kFrom, kTo, "1", "1", "07", "", "C001", "10", kYear, ""); },
         {"C.PKGTYP IN (:EXMKND, '10')", "A.EXMSBK   = :EXMSBK", "A.CUSTCD   = :CUSTCD"},
         {}},
        {db::Engine::TSql, "per-kind dates ordered with empties last",
         [] { TIMRESVMT().SelectExamKindSeqDates(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         {"CASE WHEN C.PKGTYP = '10' THEN '01' ELSE C.PKGTYP END AS EXMKND",
          "CASE WHEN A.EXMSEQ = '3' THEN '2' ELSE A.EXMSEQ END AS EXMSEQ", "CASE WHEN Z.EXMKND IS NULL THEN 1"},
         {}},
        {db::Engine::Oracle, "counts by kind without resident-number test",
         [] { TIMRESVMT().CountByKindSex(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         {"UNION ALL", "A.STATUS  <> 'C'", "A.STATUS IN ('B', 'D')", "AND C.ORDDAT = A.ORDDAT",
          "COUNT(DISTINCT A.PATNUM)", "ORDER BY Z.EXMKND"},
         {"RESNO"}},
        {db::Engine::TSql, "job types with empty as 2",
         [] { TIMRESVMT().CountByJobTypeSex(kFrom, kTo, "", "", "", "3", "", kYear, ""); },
         {"C.PKGTYP IN ('02')", "THEN '2' ELSE B.JOBTYP END", "A.EXMSEQ   = '1'"},
         {"A.EXMSEQ   = '3'", "RESNO"}},
        {db::Engine::TSql, "package-code pattern",
         [] { TIMRESVMT().CountByKindSexLike(kFrom, kTo, "", "", "01", "", "", "", ""); },
         {"A.PKGCOD LIKE :EXMKND", "B.RESNO    > ' '"},
         {":EXAMYY", "01%"}},
        {db::Engine::Oracle, "special counts",
         [] {
             // The setting must be in place before the call, because the statement takes one bind
             // name per listed workplace: two codes give :XCUS01 and :XCUS02, and the code X99
             // itself must not show up in the text.
             qvs::Config::setValue("ExcludedStatisticsWorkplaces", "X99,X98");
             TIMRESVMT().CountByKindSexSpecial(kFrom, kTo, "", "", "", kYear, "");
             // The setting belongs to the whole process, so it is emptied again; otherwise the
             // later cases and tests would run with X99 and X98 excluded.
             qvs::Config::setValue("ExcludedStatisticsWorkplaces", "");
         },
         {"A.CUSTCD NOT IN (:XCUS01, :XCUS02)", "C.PKGTYP IN ('01')", "SUM(Z.TOTCN2) AS TOTCN2"},
         {"X99", ":EXMSBK"}},
        {db::Engine::Oracle, "life-transition grades",
         [] { TIMRESVMT().CountByJudgementGrade7(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         {"NOT EXISTS (SELECT * FROM IMJUDG7T E", "AND ROWNUM = 1", "SUBSTR(C.JUGTYP, 1, 1) IN ('C', 'D')",
          "CASE WHEN C.JUGTYP = 'D' THEN 'D2' ELSE C.JUGTYP END AS JUGTYP"},
         {}},
        {db::Engine::TSql, "grades per job type",
         [] { TIMRESVMT().CountByJudgementGradeJobType(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"SUBSTRING(C.JUGTYP, 1, 1) IN ('C', 'D')", "SELECT DISTINCT A.PATNUM", "B.RESNO    > ' '"},
         {}},
        {db::Engine::TSql, "finding lines of a round",
         [] { TIMRESVMT().CountFindingsByKindSex(kFrom, kTo, "", "", "", "2", "", kYear, ""); },
         {"A.EXMSEQ   = :EXMSEQ", "D.SELTYP   = 'Y'", "C.PKGTYP IN ('02')"},
         {}},
        {db::Engine::Oracle, "bands from numbers that may be none",
         [] { TIMRESVMT().CountByDiseaseWorkYearsAge(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"TO_NUMBER(SUBSTR(B.RESNO, 1, 2) DEFAULT NULL ON CONVERSION ERROR)", "REPLACE(B.IPSADT, '-', '')",
          "O.DTLTYP   = C.PKGTYP", "B.RESNO    > ' '"},
         {"MONTHS_BETWEEN", "TO_DATE"}},
        {db::Engine::TSql, "disease code of the second judgement code",
         [] { TIMRESVMT().CountByDiseaseWorkYearsAge7(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"TRY_CAST(", "C.DISCD2 AS DISCOD", "AND C.JUGTYP IN ('D2')", "SELECT TOP 1 1 FROM IMJUDG7T E"},
         {}},
        {db::Engine::Oracle, "after-care list without a kind",
         [] { TIMRESVMT().SelectFollowUpExaminees(kFrom, kTo, "", "", "", "", "C001", "", kYear, ""); },
         {"MIN(C.ORDDAT) FROM IMRESVMT C", "C.EXMSEQ = '3'"},
         {":EXMKND", ":PKGTYP", "PKGCOD LIKE"}},
        {db::Engine::TSql, "chest films without a kind",
         [] { TIMRESVMT().CountChestXrayFilms(kFrom, kTo, "", "", "", "1", "", "10", ""); },
         {"A.EXMSEQ   = :EXMSEQ", "B.EXMCOD   = 'G2101'"},
         {":EXMKND", "'10')"}},
        {db::Engine::Oracle, "doctors, labour office bound",
         [] { TIMRESVMT().CountByJudgingDoctor(kFrom, kTo, "", "", kYear, ""); },
         {"B.JBGSCD = :JBGSCD", "COUNT(DISTINCT Z.CUSTCD) AS CUSTCD", "GROUP BY A.JUGDOT, A.CUSTCD, B.JBGSCD"},
         {"3020"}},
        {db::Engine::TSql, "re-examination rule with a remark of blanks",
         [] { TIMJUDGMT().SelectJudgementsOfExaminee("P01", "01", "", kFrom, kTo, "", "R"); },
         {"SUBSTRING(A.JUGTYP, 1, 1) <> 'R' OR A.REMARK > ''", "A.JUGTYP NOT IN ('A', 'B')", "UNION ALL"},
         {":ORDDT3"}},
    };
    // The calls run only in here, one case after the other, so the setting changed by the special
    // counts is set and emptied within its own case.
    expectRendered(cases);
}
