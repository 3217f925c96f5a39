// The workplace billing lists: billed against unbilled visits, ordinary against
// state-funded ones, the booklet split, and the overall status per workplace.
#include "ClaimFixture.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPATBAT.h"

using namespace claimtest;

// One set of eleven visits serves all the tests, each visit made to fall on one side of a rule. A
// change to a visit shifts the expected rows of several tests at once, so the sums there must be
// worked out again.
class WorkplaceBillingLists : public ClaimTest {
protected:
    // Workplaces "C001" (with a second row of another type) and "C002"; visits of
    // March 2025 with their workplace amounts, claim stamps and booklet flags.
    void SetUp() override
    {
        ClaimTest::SetUp();
        if (!ready())
            return;
        // C001 is stored twice, with type 1 and type 2. The lists must show the name and SAUPNO of
        // the first, and a join that took both rows would count its visits double.
        store(rowOf<IMCUSTMTRow>(
            {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "가회사"}, {"SAUPNO", "111"}, {"TELNO1", "02-1"}}));
        store(rowOf<IMCUSTMTRow>({{"CUSTCD", "C001"}, {"CUSTYP", "2"}, {"CUSTNM", "가회사 지점"}, {"SAUPNO", "112"}}));
        store(rowOf<IMCUSTMTRow>(
            {{"CUSTCD", "C002"}, {"CUSTYP", "1"}, {"CUSTNM", "나회사"}, {"SAUPNO", "222"}, {"TELNO1", "02-2"}}));
        struct V {
            const char* patnum;
            const char* pocket;
            std::vector<std::pair<const char*, QString>> given;  // columns changed after the sample visit
        };
        const std::vector<V> visits = {
            {"P01", "1", {{"CSTAMT", "30000"}, {"CRQNUM", "202503200001"}, {"CRQDAT", "20250320"}, {"CRQAMT", "30000"}}},
            {"P02", "1", {{"CSTAMT", "20000"}, {"CADAMT", "5000"}, {"STATUS", "B"}}},
            {"P03", "", {{"CSTAMT", "10000"}}},
            {"P04", "1", {{"ORDDAT", "20250305"}}},  // nothing for the workplace to pay
            {"P05", "1", {{"CSTAMT", "10000"}, {"STATUS", "A"}}},
            {"P06", "1", {{"CSTAMT", "10000"}, {"STATUS", "C"}}},
            {"P07", "1", {{"CSTAMT", "8000"}, {"NATITP", "Y"}, {"CSTCD2", "C002"}}},
            {"P08", "", {{"CSTAMT", "7000"}, {"CADAMT", ""}, {"CUSTCD", "C002"}}},
            {"P09", "1", {{"CSTAMT", "1000"}, {"PKGCOD", "0301"}}},
            {"P10", "2", {{"CSTAMT", "2000"}}},
            {"P11", "1", {{"CSTAMT", "9000"}, {"ORDDAT", "20250401"}}},  // after the period
        };
        for (const V& v : visits) {
            // The resident number ends in the two digits of the patient number: P07 gets
            // 8001011000007, thirteen digits.
            examinee(v.patnum, QStringLiteral("80010110000") + QString(v.patnum).right(2), QStringLiteral("이") + v.patnum);
            exec("QVSOCSD", "UPDATE IMPATBAT SET POCKET = :P WHERE PATNUM = :N",
                 {{"P", db::Value::fromText(v.pocket)}, {"N", db::Value::fromText(v.patnum)}});
            // The visit is first stored with NATITP "N" and then changed column by column, so P07
            // can turn itself into a state-funded one.
            visit(v.patnum, {{"NATITP", "N"}});
            // A column name cannot be bound as a parameter, so it is put into the statement text
            // while the value is bound. Names ending in AMT are bound as numbers, except when the
            // value is empty.
            for (const auto& [name, value] : v.given)
                exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = :V WHERE PATNUM = :N").arg(name),
                     {{"V", QString(name).endsWith("AMT") && !value.isEmpty() ? db::Value::numeric(value)
                                                                              : db::Value::fromText(value)},
                      {"N", db::Value::fromText(v.patnum)}});
        }
    }
};

namespace {

const QStringList kBillingFields = {"EXMKND", "PKGCOD", "CUSTCD", "REQNUM", "EXAMYY", "POCKET", "CUSTNM",
                                    "SAUPNO", "TELNO1", "CSTAMT", "CRQAMT", "PATNUM"};
// The visit of P01, the only one with a claim number. The last field is PATNUM, which in these
// grouped lists holds the number of visits.
const QString kBilled = "01|0201|C001|202503200001|2025|1|가회사|111|02-1|30000|30000|1";
// From top to bottom P03, P02, P10, P08 and P09. P02 shows 25000 because the added 5000 is counted
// with its 20000. Left out are P04 without an amount, P05 and P06 by status, P07 as state-funded
// and P11 after the period.
const QStringList kUnbilled = {
    "01|0201|C001||2025||가회사|111|02-1|10000|0|1",
    "01|0201|C001||2025|1|가회사|111|02-1|25000|0|1",
    "01|0201|C001||2025|2|가회사|111|02-1|2000|0|1",
    "01|0201|C002||2025||나회사|222|02-2|7000|0|1",  // an empty added amount counts 0
    "01|0301|C001||2025|1|가회사|111|02-1|1000|0|1",
};

}  // namespace

TEST_P(WorkplaceBillingLists, BillingListSplitsBilledFromUnbilledVisitsPerWorkplaceGroup)
{
    struct Case {
        const char* name;
        QString claimed, exmknd, custcd;
        QStringList rows;
    };
    // The case for one workplace picks its row by position, so kUnbilled[3] must remain the C002
    // row.
    const std::vector<Case> cases = {
        {"both states", "", "", "", kUnbilled + QStringList{kBilled}},
        {"billed only", "Y", "", "", {kBilled}},
        {"unbilled only", "N", "", "", kUnbilled},
        {"another state value: both", "X", "", "", kUnbilled + QStringList{kBilled}},
        {"one workplace", "", "", "C002", {kUnbilled[3]}},
        {"one kind", "", "02", "", {}},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        const int n = r.ListWorkplaceBilling(kFrom, kTo, c.exmknd, "1", c.custcd, c.claimed, "");
        // Both sides are sorted before comparing, so these cases say nothing about the order of
        // the list; that is checked separately after the loop.
        QStringList expected = c.rows;
        expected.sort();
        // An empty list is reported as -1, not 0.
        EXPECT_EQ(n, c.rows.isEmpty() ? -1 : int(c.rows.size())) << c.name;
        EXPECT_EQ(sortedRowsOf(r, kBillingFields), expected) << c.name;
    }
    // By workplace name first.
    RIMREQUMT r;
    r.ListWorkplaceBilling(kFrom, kTo, "", "", "", "", "");
    // Four unbilled groups and the billed one belong to C001, which makes five rows before the
    // single one of C002.
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"가회사", "가회사", "가회사", "가회사", "가회사", "나회사"}));
}

TEST_P(WorkplaceBillingLists, StateFundedBillingFindsVisitsByTheWorkplaceTheyAreBilledTo)
{
    RIMREQUMT r;
    // P07 was examined under C001 but has C002 in CSTCD2. The search goes by the latter, while the
    // row found still shows C001.
    ASSERT_EQ(r.ListWorkplaceBillingStateFunded(kFrom, kTo, "", "", "C002", "", ""), 1);
    EXPECT_EQ(rowsOf(r, kBillingFields), QStringList({"01|0201|C001||2025|1|가회사|111|02-1|8000|0|1"}));
    EXPECT_EQ(RIMREQUMT().ListWorkplaceBillingStateFunded(kFrom, kTo, "", "", "C001", "", ""), -1);
    EXPECT_EQ(RIMREQUMT().ListWorkplaceBillingStateFunded(kFrom, kTo, "", "", "", "Y", ""), -1);

    // The examinees of the row: by the visit's own workplace, whatever the booklet flag.
    RIMREQUMT e;
    // The workplace here is the one shown in the billing row, C001, and P07 is found with no flag
    // given although its own flag is "1".
    ASSERT_EQ(e.ListWorkplaceBillingExamineesStateFunded(kFrom, kTo, "", "1", "0201", "C001", "2025", "", "", ""), 1);
    EXPECT_EQ(rowsOf(e, {"PATNUM", "CSTAMT", "RESNO", "PATNME"}), QStringList({"P07|8000|8001011000007|이P07"}));
    EXPECT_EQ(RIMREQUMT().ListWorkplaceBillingExamineesStateFunded(kFrom, kTo, "", "", "0201", "C002", "", "", "1", ""),
              -1);
}

TEST_P(WorkplaceBillingLists, ExamineeListsTheVisitsBehindOneBillingRow)
{
    struct Case {
        const char* name;
        QString pkgcod, examyy, reqnum, pocket;
        QStringList patients;
    };
    // With no claim number given, the billed P01 stays out of the list. P03 has no flag and P10
    // has "2", and the two are listed together for either value.
    const std::vector<Case> cases = {
        {"unbilled booklet holders", "0201", "", "", "1", {"P02"}},
        {"of the claim", "0201", "2025", "202503200001", "1", {"P01"}},
        // Examinees without a flag form a billing row of their own; any flag but "1"
        // lists them with the others.
        {"no flag", "0201", "", "", "", {"P03", "P10"}},
        {"another flag", "0201", "", "", "2", {"P03", "P10"}},
        {"another package", "0301", "", "", "1", {"P09"}},
        {"another year", "0201", "2024", "", "1", {}},
        {"a claim of other holders", "0201", "", "202503200001", "", {}},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        const int n = r.ListWorkplaceBillingExaminees(kFrom, kTo, "01", "1", c.pkgcod, "C001", c.examyy, c.reqnum,
                                                      c.pocket, "");
        EXPECT_EQ(n, c.patients.isEmpty() ? -1 : int(c.patients.size())) << c.name;
        EXPECT_EQ(r.PATNUM.list(), c.patients) << c.name;
    }
    RIMREQUMT r;
    ASSERT_EQ(r.ListWorkplaceBillingExaminees(kFrom, kTo, "", "", "0201", "C001", "", "", "1", ""), 1);
    // CSTAMT already includes the added amount, 20000 and 5000, and CADAMT repeats the 5000 on its
    // own.
    EXPECT_EQ(rowsOf(r, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "PKGCOD", "PKGNME",
                         "INSUNO", "REQNUM", "CSTAMT", "CRQAMT", "CADAMT", "CUSTYP", "RESNO", "PATNME"}),
              QStringList({"P02|20250310|1|1|01|1|20250310|0201|일반검진|INS-P02||25000|0|5000|N|8001011000002|이P02"}));
}

TEST_P(WorkplaceBillingLists, StatusListCountsEveryVisitOnceWhateverItsAmountsAndFunding)
{
    const QStringList fields = {"CUSTCD", "PKGCOD", "PATNUM", "CSTAMT", "CRQDAT", "CRQAMT", "INSAMT",
                                "URQDAT", "URQAMT", "ORDDAT", "ORDDT2", "CUSTNM", "SAUPNO"};
    // The row of five is P02, P03, P04, P07 and P10: 25000 + 10000 + 0 + 8000 + 2000 = 45000, with
    // INSAMT at 20000 each. P05 and P06 are still left out by status, and P04 supplies the
    // earliest date, 20250305.
    const QStringList all = {
        "C001|0201|1|30000|20250320|30000|20000||0|20250310|20250310|가회사|111",
        // With a visit without an amount and a state-funded one; the workplace's row
        // of another type counts nothing twice.
        "C001|0201|5|45000||0|100000||0|20250305|20250310|가회사|111",
        "C001|0301|1|1000||0|20000||0|20250310|20250310|가회사|111",
        "C002|0201|1|7000||0|20000||0|20250310|20250310|나회사|222",
    };
    // The billed state does not narrow this list: all three values must return the same four rows.
    for (const QString& claimed : {QString(), QStringLiteral("Y"), QStringLiteral("N")}) {
        RIMREQUMT r;
        EXPECT_EQ(r.ListWorkplaceExamStatus(kFrom, kTo, "", "", "", claimed, ""), 4) << claimed.toStdString();
        EXPECT_EQ(sortedRowsOf(r, fields), all) << claimed.toStdString();
    }
    RIMREQUMT r;
    EXPECT_EQ(r.ListWorkplaceExamStatus(kFrom, kTo, "01", "1", "C002", "", ""), 1);
    EXPECT_EQ(RIMREQUMT().ListWorkplaceExamStatus(kFrom, kTo, "", "2", "", "", ""), -1);
}

// Runs the parameterised tests of this suite, which would otherwise have no instances.
QVS_BOTH_ENGINES(WorkplaceBillingLists);
