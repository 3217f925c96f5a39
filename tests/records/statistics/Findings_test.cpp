// Disease-finding counts and judgement-grade matrices.
#include "StatsFixture.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using statstest::kFrom;
using statstest::kTo;
using statstest::kYear;
using statstest::rowsOf;

namespace {

struct FindingCase {
    const char* name;
    std::function<int(TIMRESVMT&)> call;
    QStringList rows;
};

const QStringList kFindingFields = {"EXMKND", "TOTCNT", "MANCNT", "WOMCNT"};
const QStringList kGradeFields = {"EXMKND", "CNTTC0", "CNTMC0", "CNTWC0", "CNTTC1", "CNTMC1", "CNTWC1",
                                  "CNTTC2", "CNTMC2", "CNTWC2", "CNTTD1", "CNTMD1", "CNTWD1",
                                  "CNTTD2", "CNTMD2", "CNTWD2"};
const QStringList kPatientFields = {"EXMKND", "CNTTC1", "CNTMC1", "CNTWC1", "CNTTC2", "CNTMC2", "CNTWC2",
                                    "CNTTD1", "CNTMD1", "CNTWD1", "CNTTD2", "CNTMD2", "CNTWD2"};

void runCases(const FindingCase* begin, const FindingCase* end, const QStringList& fields)
{
    for (const FindingCase* c = begin; c != end; ++c) {
        TIMRESVMT r;
        EXPECT_EQ(c->call(r), c->rows.isEmpty() ? -1 : c->rows.size()) << c->name;
        EXPECT_EQ(rowsOf(r, fields), c->rows) << c->name;
    }
}

}  // namespace

class FindingCounts : public StatsTest {};

TEST_P(FindingCounts, MarkedDiseaseLinesAndLifeTransitionExaminees)
{
    const FindingCase cases[] = {
        // Three marked D2 lines of P02 count three times, with the third round's "D".
        {"lines of 02, every round",
         [](TIMRESVMT& r) { return r.CountFindingsByKindSex(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"02|5|1|4"}},
        {"lines of the first round",
         [](TIMRESVMT& r) { return r.CountFindingsByKindSex(kFrom, kTo, "1", "1", "", "1", "", kYear, ""); },
         {"02|4|1|3"}},
        {"lines of 01",
         [](TIMRESVMT& r) { return r.CountFindingsByKindSex(kFrom, kTo, "", "", "01", "", "", kYear, ""); },
         {"01|1|1|0"}},
        {"lines, another workplace",
         [](TIMRESVMT& r) { return r.CountFindingsByKindSex(kFrom, kTo, "", "", "", "", "X99", kYear, ""); }, {}},
        {"lines, empty year",
         [](TIMRESVMT& r) { return r.CountFindingsByKindSex(kFrom, kTo, "", "", "", "", "", "", ""); }, {}},
        {"lines per job type",
         [](TIMRESVMT& r) { return r.CountFindingsByJobTypeSex(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"1|1|1|0", "2|4|0|4"}},
        // P05: first-round "D" and second-round judgement "D2": once.
        {"life-transition examinees",
         [](TIMRESVMT& r) { return r.CountFindingsByKindSex7(kFrom, kTo, "", "", "02", "3", "", kYear, ""); },
         {"07|2|1|1"}},
        {"life-transition examinees per job type",
         [](TIMRESVMT& r) { return r.CountFindingsByJobTypeSex7(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"2|2|1|1"}},
        {"life-transition, second round outside the period",
         [](TIMRESVMT& r) { return r.CountFindingsByKindSex7(kFrom, "20250320", "", "", "", "", "", kYear, ""); },
         {"07|2|1|1"}},
        {"life-transition, second rounds only",
         [](TIMRESVMT& r) { return r.CountFindingsByKindSex7("20250320", kTo, "", "", "", "", "", kYear, ""); },
         {"07|2|1|1"}},
    };
    runCases(std::begin(cases), std::end(cases), kFindingFields);
}

TEST_P(FindingCounts, GradeMatricesCountExamineesOncePerClass)
{
    const FindingCase cases[] = {
        {"by kind",
         [](TIMRESVMT& r) { return r.CountByJudgementGrade(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         {"01|0|0|0|2|2|0|0|0|0|2|2|0|1|1|0", "02|0|0|0|0|0|0|0|0|0|0|0|0|3|2|1"}},
        // P01's C1 of type "10" joins his C1 of "01"; P08's C2 of "10" lands in "01".
        {"by kind, flag 10",
         [](TIMRESVMT& r) { return r.CountByJudgementGrade(kFrom, kTo, "", "", "", "", "", "10", kYear, ""); },
         {"01|0|0|0|2|2|0|1|0|1|2|2|0|1|1|0", "02|0|0|0|0|0|0|0|0|0|0|0|0|3|2|1"}},
        {"by kind, kind 07 counts C0",
         [](TIMRESVMT& r) { return r.CountByJudgementGrade(kFrom, kTo, "", "", "07", "", "", "", kYear, ""); },
         {"07|1|1|0|1|0|1|0|0|0|0|0|0|2|1|1"}},
        {"by job type, resident number required",
         [](TIMRESVMT& r) { return r.CountByJudgementGradeJobType(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"1|0|0|0|0|0|0|0|0|0|0|0|0|1|1|0", "2|0|0|0|0|0|0|0|0|0|0|0|0|1|0|1"}},
        // P09's "D" and "D2" count once in D2; P05 counts by his second-round judgement.
        {"life-transition",
         [](TIMRESVMT& r) { return r.CountByJudgementGrade7(kFrom, kTo, "", "", "", "", "", "", kYear, ""); },
         {"07|1|1|0|0|0|0|0|0|0|0|0|0|2|1|1"}},
        {"life-transition, second round outside the period",
         [](TIMRESVMT& r) { return r.CountByJudgementGrade7(kFrom, "20250320", "", "", "", "", "", "", kYear, ""); },
         {"07|1|1|0|0|0|0|0|0|0|0|0|0|1|1|0"}},
        {"life-transition per job type",
         [](TIMRESVMT& r) { return r.CountByJudgementGradeJobType7(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"2|1|1|0|0|0|0|0|0|0|0|0|0|2|1|1"}},
    };
    runCases(std::begin(cases), std::end(cases), kGradeFields);
}

TEST_P(FindingCounts, PatientGradesLeaveOutExcludedWorkplacesAndPlainD)
{
    const FindingCase cases[] = {
        {"type 01", [](TIMRESVMT& r) { return r.CountByJudgementGradePatient(kFrom, kTo, "", "", "", kYear, ""); },
         {"01|2|2|0|0|0|0|1|1|0|0|0|0"}},
        {"type 02, D counts nowhere",
         [](TIMRESVMT& r) { return r.CountByJudgementGradePatient(kFrom, kTo, "1", "02", "", kYear, ""); },
         {"02|0|0|0|0|0|0|0|0|0|3|2|1"}},
        {"excluded workplace",
         [](TIMRESVMT& r) { return r.CountByJudgementGradePatient(kFrom, kTo, "", "01", "X99", kYear, ""); }, {}},
    };
    runCases(std::begin(cases), std::end(cases), kPatientFields);
    TIMRESVMT r;
    r.CountByJudgementGradePatient(kFrom, kTo, "", "", "", kYear, "");
    EXPECT_TRUE(r.CNTTC0.isNull());
}

TEST_P(FindingCounts, RechecksNotDone)
{
    const FindingCase cases[] = {
        // P05 took his second round; P04 did too but gave a reason (blanks count).
        {"type 02",
         [](TIMRESVMT& r) { return r.CountRecheckNotDoneByKindSex(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"02|3|2|1"}},
        {"type 02 per job type",
         [](TIMRESVMT& r) { return r.CountRecheckNotDoneByJobTypeSex(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         {"1|2|2|0", "2|1|0|1"}},
        // P01's second round is received: only its own finding with a remark counts.
        {"type 01",
         [](TIMRESVMT& r) { return r.CountRecheckNotDoneByKindSex(kFrom, kTo, "", "", "01", "", "", kYear, ""); },
         {"01|1|1|0"}},
        {"type 01, first round",
         [](TIMRESVMT& r) { return r.CountRecheckNotDoneByKindSex(kFrom, kTo, "1", "1", "01", "1", "", kYear, ""); },
         {}},
        {"second round only reserved",
         [](TIMRESVMT& r) { return r.CountRecheckNotDoneByKindSex(kFrom, kTo, "", "", "10", "", "", kYear, ""); },
         {"10|1|0|1"}},
    };
    runCases(std::begin(cases), std::end(cases), kFindingFields);
}

QVS_BOTH_ENGINES(FindingCounts);
