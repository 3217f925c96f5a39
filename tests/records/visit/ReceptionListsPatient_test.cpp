// An examinee's visits at the desk: the visit to load, the keys and history of a
// period, earlier packages, and the examination history with the outpatient
// reservations of the hospital system.
#include "ReceptionListFixture.h"
#include "records/visit/OutpatientReservations.h"
#include "records/master/RIMCUSTAT.h"
#include "records/visit/RIMRECEMT.h"

namespace {

// Holds the reservations in memory in place of the hospital system. Rows come back in the order
// they were added, repeats included, so folding equal reservations, keeping to the period and
// picking the latest round are left to the list under test.
class FakeOutpatient : public OutpatientReservations {
public:
    std::vector<OutpatientReservation> rows;
    std::vector<OutpatientReservation> ofResident(const QString& jmno) const override
    {
        std::vector<OutpatientReservation> out;
        for (const OutpatientReservation& r : rows)
            if (r.JMNO == jmno)
                out.push_back(r);
        return out;
    }
};

// Installs a source for the scope of a test.
struct InstalledSource {
    explicit InstalledSource(const OutpatientReservations* s) { setOutpatientReservations(s); }
    // Runs on an early return from a failed ASSERT too, so no later test meets a pointer to a
    // local of this one. It sets null rather than the previous source, so overlapping instances
    // would leave none installed once one of them ends.
    ~InstalledSource() { setOutpatientReservations(nullptr); }
};

}  // namespace

// Adds the visits of periodVisits(), which the tests name by single letters. P0001 has A
// (20250310, kind 02), D (20250315, still reserved) and I (the second round of 20250301); P0002
// has B beside a cancelled visit. Changing a fixture visit moves expectations in many tests below.
class ReceptionPatientLists : public ReceptionListTest {
protected:
    void SetUp() override
    {
        ReceptionListTest::SetUp();
        if (!ready())
            return;
        periodVisits();
    }
};

// A blank key part adds no condition. Visits drop out when cancelled, when the examinee has no row
// or no resident number, and when the workplace has no row of its own.
TEST_P(ReceptionPatientLists, PatientVisitsLeaveCancelledOnesOutAndSortByDateOrKind)
{
    struct Case {
        const char* name;
        QString patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, sort;
        QString expected;
    };
    // With KND, D and I (kind 01) precede A (kind 02) and stay newest first between themselves,
    // giving DIA where the date order gives DAI. The lower-case knd and the foreign key ORD both
    // fall back to the date order.
    const std::vector<Case> cases = {
        {"every standing visit, newest first", "P0001", "", "", "", "", "", "", "", "DAI"},
        {"kind first", "P0001", "", "", "", "", "", "", "KND", "DIA"},
        {"the key is compared exactly", "P0001", "", "", "", "", "", "", "knd", "DAI"},
        {"another key is date first", "P0001", "", "", "", "", "", "", "ORD", "DAI"},
        {"reservation date", "P0001", "20250315", "", "", "", "", "", "", "D"},
        {"half-year", "P0001", "", "2", "", "", "", "", "", "A"},
        {"form", "P0001", "", "", "2", "", "", "", "", "D"},
        {"kind", "P0001", "", "", "", "02", "", "", "", "A"},
        {"round", "P0001", "", "", "", "", "2", "", "", "I"},
        {"exam date", "P0001", "", "", "", "", "", "20250310", "", "A"},
        {"no such kind", "P0001", "", "", "", "09", "", "", "", ""},
        {"cancelled visit left out", "P0002", "", "", "", "", "", "", "", "XB"},
        {"workplace without its own row left out", "P0003", "", "", "", "", "", "", "", "C"},
        {"examinee without resident number", "P0004", "", "", "", "", "", "", "", ""},
        {"no examinee row", "P0005", "", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n =
            r.ListPatientVisits({c.patnum, c.exmdat, c.exmsbk, c.exmtyp, c.exmknd, c.exmseq}, c.orddat, c.sort);
        // An empty result is reported as -1, not 0; otherwise the count equals the number of
        // letters.
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
    }

    RIMRESVMT r;
    ASSERT_EQ(r.ListPatientVisits({"P0001", "", "", "", "02", ""}, "", ""), 1);
    // A column the statement does not read stays without an array, so this count catches a column
    // added to or lost from the select list and has to change together with it.
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 62);  // the visit columns with REMARK, the examinee columns and CUSTNM
    EXPECT_EQ(rows(r, {"CUSTYP", "CUSTNM", "RESNO", "DEPTNM", "EXMSBK", "INSTP1"}),
              QStringList{"N/가나상사/8501011234567/총무/2/2"});
    // Visit A does have a reception time, as the half-day filter of the reception list finds it in
    // the morning. Null therefore means that this list does not read the column.
    EXPECT_TRUE(r.ORDTIM.isNull());
    EXPECT_TRUE(r.CLASS1.isNull());
}

// The desk's load in one read gives what the visit list, the paid sums and the
// earlier rounds give read one by one.
TEST_P(ReceptionPatientLists, TheDesksLoadGivesTheVisitItsPaidSumsAndEarlierRounds)
{
    // Receipts of visit A: cash, card, unpaid, cancelled; one of visit D.
    const ColumnTexts a = {{"EXMDAT", "20250310"}, {"EXMSBK", "2"}, {"EXMKND", "02"}, {"RCPTYP", "Y"}};
    auto receipt = [](const QString& recnum, ColumnTexts key, ColumnTexts given) {
        IMRECEMTRow r = receiptRow("P0001", "20250310", recnum, key);
        putRow(setColumns(r, given));
    };
    receipt("1", a, {{"CASAMT", "3000"}, {"CARAMT", "0"}});
    receipt("2", a, {{"CASAMT", "0"}, {"CARAMT", "12000"}});
    // Receipts 3 and 4 would raise the cash sum of 3000 by 500 and 700 if the unpaid type or the
    // deletion date were ignored.
    receipt("3", a, {{"RCPTYP", "N"}, {"CASAMT", "500"}, {"CARAMT", "0"}});
    receipt("4", a, {{"CASAMT", "700"}, {"CARAMT", "0"}, {"DELDAT", "20250311"}});
    receipt("5", {{"EXMDAT", "20250315"}, {"EXMTYP", "2"}, {"RCPTYP", "Y"}}, {{"CASAMT", "900"}, {"CARAMT", "0"}});
    visit("P0001", "20250201", {{"STATUS", "B"}});
    visit("P0001", "20250205", {{"EXMSEQ", "2"}, {"STATUS", "D"}});
    visit("P0001", "20250220", {{"EXMSEQ", "3"}, {"STATUS", "A"}});  // reserved: no earlier round
    exec("QVSOCSD", "UPDATE IMRESVMT SET REMARK = '메모' WHERE PATNUM = 'P0001' AND ORDDAT = '20250310'");
    // The workplace's yearly added amounts: of the visit's kind, and of another.
    exec("QVSOCSD", "UPDATE IMRESVMT SET EXAMYY = '2025' WHERE PATNUM = 'P0001'");
    putRow(IMCUSTATRow{.EXAMYY = "2025", .CUSTCD = "H0001", .EXMKND = "02", .CADAMT = "4000"});
    putRow(IMCUSTATRow{.EXAMYY = "2025", .CUSTCD = "H0001", .EXMKND = "01", .CADAMT = "1000"});

    struct Case {
        const char* name;
        VisitKey key;
        QString before;
    };
    const std::vector<Case> cases = {
        {"visit A", {"P0001", "20250310", "2", "1", "02", "1"}, "20250310"},
        {"visit D", {"P0001", "20250315", "1", "2", "01", "1"}, "20250315"},
        {"a second round", {"P0001", "20250301", "1", "1", "01", "2"}, "20250301"},
        {"every visit of the examinee", {"P0001", "", "", "", "", ""}, "20250320"},
        {"no date: no rounds", {"P0001", "20250310", "2", "1", "02", "1"}, ""},
        {"without receipts", {"P0002", "20250310", "2", "1", "01", "1"}, "20250310"},
        {"no visit", {"P0001", "20250310", "1", "1", "09", "1"}, "20250310"},
    };
    const QStringList fields = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "STATUS",
                                "PKGAMT", "INSTP1", "REMARK", "RESNO",  "DEPTNM", "CUSTNM"};
    for (const Case& c : cases) {
        RIMRESVMT desk, plain, rounds;
        const int n = desk.ListDeskVisits(c.key, c.before);
        ASSERT_EQ(n, plain.ListPatientVisits(c.key, {}, {})) << c.name;
        // The key without a visit gives -1: there is no row to compare, and index 0 below would
        // not exist.
        if (n <= 0)
            continue;
        EXPECT_EQ(rows(desk, fields), rows(plain, fields)) << c.name;
        RIMRECEMT paid;
        ASSERT_EQ(paid.SumPaidReceipts(c.key, {}, {}, {}), 1) << c.name;
        rounds.PreviousThreeRoundDates(c.key.PATNUM, c.before);
        RIMCUSTAT yearly;
        // The kind comes from the requested key and not from the row, and the workplace code is
        // trimmed before the lookup. A lookup that finds nothing stands for an empty amount.
        const QString added = yearly.SelectByKey(desk.EXAMYY[0], QString(desk.CUSTCD[0]).trimmed(), c.key.EXMKND) > 0
                                  ? QString(yearly.CADAMT)
                                  : QString();
        EXPECT_EQ(QString(desk.CUSTAD[0]), added) << c.name;
        // A key with the examinee alone brings back several visits, and all of them must carry the
        // same sums and round dates.
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(QString(desk.CASAMT[i]), QString(paid.CASAMT[0])) << c.name;
            EXPECT_EQ(QString(desk.CARAMT[i]), QString(paid.CARAMT[0])) << c.name;
            // The single read puts the rounds in ORDDAT, ORDDT2 and ORDDT3. The desk list keeps
            // ORDDAT for the visit's own date and uses ORDDT1 for the first round.
            EXPECT_EQ(QStringList({desk.ORDDT1[i], desk.ORDDT2[i], desk.ORDDT3[i]}),
                      QStringList({rounds.ORDDAT[0], rounds.ORDDT2[0], rounds.ORDDT3[0]}))
                << c.name;
        }
    }
    RIMRESVMT a1;
    ASSERT_EQ(a1.ListDeskVisits({"P0001", "20250310", "2", "1", "02", "1"}, "20250310"), 1);
    // Literal values, since the two ways of reading could agree and both be wrong. Cash is 3000 +
    // 0 and card 0 + 12000. Round 3 is blank because the one of 20250220 is merely reserved.
    // Removing .0 evens out amounts that come back with a decimal part.
    EXPECT_EQ(rows(a1, {"REMARK", "CASAMT", "CARAMT", "ORDDT1", "ORDDT2", "ORDDT3", "CUSTAD"}).value(0).remove(".0"),
              "메모/3000/12000/20250201/20250301//4000");
}

// F and G are listed here, while ListPatientVisits returns nothing for P0004 and P0005. The status
// narrows the standing visits instead of replacing that condition, so asking for C finds nothing.
TEST_P(ReceptionPatientLists, VisitKeysOfAPeriodNeedNoExamineeRow)
{
    struct Case {
        const char* name;
        QString patnum, from, to, status;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"the period", "P0001", kFrom, kTo, "", "DAI"},
        {"reservations", "P0001", kFrom, kTo, "A", "D"},
        {"cancelled ones are never listed", "P0002", kFrom, kTo, "C", ""},
        {"both ends included", "P0001", "20250301", "20250310", "", "AI"},
        {"one day", "P0001", "20250310", "20250310", "", "A"},
        {"first date after the last", "P0001", "20250311", "20250310", "", ""},
        {"examinee without resident number", "P0004", kFrom, kTo, "", "F"},
        {"no examinee row", "P0005", kFrom, kTo, "", "G"},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListPatientVisitKeys(c.patnum, c.from, c.to, c.status);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
        EXPECT_TRUE(r.STATUS.isNull()) << c.name;
    }
}

TEST_P(ReceptionPatientLists, HistoryPutsLaterRoundsFirstWithinADateAndKind)
{
    // Same date and kind, different rounds, so the round has to decide their order.
    visit("P0002", "20250325", {{"STATUS", "B"}});
    visit("P0002", "20250325", {{"EXMSEQ", "2"}, {"STATUS", "B"}});
    struct Case {
        const char* name;
        QString patnum, from, to, exmsbk, exmtyp, exmknd, exmseq;
        QStringList expected;  // ORDDAT/EXMKND/EXMSEQ
    };
    const std::vector<Case> cases = {
        {"the period", "P0001", kFrom, kTo, "", "", "", "", {"20250315/01/1", "20250310/02/1", "20250301/01/2"}},
        {"later rounds first",
         "P0002",
         kFrom,
         kTo,
         "",
         "",
         "",
         "",
         {"20250325/01/2", "20250325/01/1", "20250310/01/1"}},
        {"half-year", "P0001", kFrom, kTo, "2", "", "", "", {"20250310/02/1"}},
        {"form", "P0001", kFrom, kTo, "", "2", "", "", {"20250315/01/1"}},
        {"kind", "P0001", kFrom, kTo, "", "", "01", "", {"20250315/01/1", "20250301/01/2"}},
        {"round", "P0001", kFrom, kTo, "", "", "", "2", {"20250301/01/2"}},
        {"inside the period", "P0001", "20250302", "20250314", "", "", "", "", {"20250310/02/1"}},
        {"examinee without resident number", "P0004", kFrom, kTo, "", "", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListPatientHistory(c.patnum, c.from, c.to, c.exmsbk, c.exmtyp, c.exmknd, c.exmseq);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"ORDDAT", "EXMKND", "EXMSEQ"}), c.expected) << c.name;
    }
    RIMRESVMT r;
    ASSERT_EQ(r.ListPatientHistory("P0001", "20250310", "20250310", "", "", "", ""), 1);
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 45);
    EXPECT_TRUE(r.IADAMT.isNull());
    EXPECT_TRUE(r.CUSTYP.isNull());
}

// A blank status means the standing visits. A given one replaces that condition, so C finds the
// cancelled visit of 20250305, which ListPatientVisitKeys does not return for the same status. No
// resident number is needed, but the workplace must have its own row.
TEST_P(ReceptionPatientLists, PackagesUpToADateFoldEqualRowsAndTakeAStatusInsteadOfTheStanding)
{
    // The two visits differ in the exam date alone. They fold into one row because that date is
    // not among the columns read; adding it to the list would split them again.
    visit("P0006", "20250326", {{"ORDDAT", "20250328"}, {"EXMKND", "06"}});
    visit("P0006", "20250327", {{"ORDDAT", "20250328"}, {"EXMKND", "06"}});
    struct Case {
        const char* name;
        QString patnum, exmknd, orddat, status;
        QStringList expected;  // ORDDAT/EXMKND/STATUS/CUSTNM
    };
    const std::vector<Case> cases = {
        {"standing visits",
         "P0001",
         "",
         "",
         "",
         {"20250315/01/A/다라공업", "20250310/02/B/가나상사", "20250301/01/B/가나상사"}},
        {"up to a date, that date included",
         "P0001",
         "",
         "20250310",
         "",
         {"20250310/02/B/가나상사", "20250301/01/B/가나상사"}},
        {"kind", "P0001", "01", "", "", {"20250315/01/A/다라공업", "20250301/01/B/가나상사"}},
        {"reserved only", "P0001", "", "", "A", {"20250315/01/A/다라공업"}},
        {"cancelled only", "P0002", "", "", "C", {"20250305/01/C/가나상사"}},
        {"no resident number needed", "P0004", "", "", "", {"20250310/01/B/가나상사"}},
        {"workplace without its own row left out", "P0003", "", "", "", {"20250312/02/D/다라공업"}},
        {"two equal visits are one row", "P0006", "", "", "", {"20250328/06/A/가나상사"}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListPackagesUpToDate(c.patnum, "", "", c.exmknd, "", c.orddat, c.status);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"ORDDAT", "EXMKND", "STATUS", "CUSTNM"}), c.expected) << c.name;
        EXPECT_TRUE(r.PATNUM.isNull()) << c.name;
    }
}

TEST_P(ReceptionPatientLists, AllVisitsShowTheLatestLaterRoundsAndTheOutpatientReservations)
{
    // Two rows of one name: a join that did not fold them would list the visit at H0003 twice.
    workplace("H0003", "1", "같은이름");
    workplace("H0003", "2", "같은이름");
    const QString resno = "8806061234567";
    // P0006's first rounds: V1 judged with a second round and two third rounds of the
    // year; V2 at a workplace with two rows of one name, its second round only
    // reserved; V5 at a workplace with a branch row only; V7 at a workplace with no
    // row; and visits that are not listed.
    // clang-format off
    visit("P0006", "20250102", {{"STATUS", "D"}, {"CUSTCD", "H0002"}, {"JUGDAT", "20250120"}, {"JUGDOT", "DR9"}});
    visit("P0006", "20250102", {{"EXMSEQ", "2"}, {"ORDDAT", "20250201"}, {"STATUS", "B"}});
    // Third rounds are found by kind and exam year, not by the exam date of the first round. Of
    // 20250301, 20250402, 20250601 and 20250701 the answer is 20250402: the third is just reserved
    // and the last belongs to exam year 2024.
    visit("P0006", "20250301", {{"EXMSEQ", "3"}, {"STATUS", "B"}});
    visit("P0006", "20250401", {{"EXMSEQ", "3"}, {"ORDDAT", "20250402"}, {"STATUS", "D"}});
    visit("P0006", "20250501", {{"EXMSEQ", "3"}, {"ORDDAT", "20250601"}, {"STATUS", "A"}});
    visit("P0006", "20240301", {{"EXMSEQ", "3"}, {"ORDDAT", "20250701"}, {"STATUS", "B"}, {"EXAMYY", "2024"}});
    visit("P0006", "20250110", {{"EXMKND", "02"}, {"STATUS", "B"}, {"CUSTCD", "H0003"}});
    visit("P0006", "20250110", {{"EXMKND", "02"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250120"}, {"STATUS", "A"}});
    visit("P0006", "20250112", {{"EXMKND", "04"}, {"STATUS", "B"}, {"CUSTCD", "H0009"}});
    visit("P0006", "20250113", {{"EXMKND", "05"}, {"STATUS", "B"}, {"CUSTCD", "H0008"}});
    visit("P0006", "20250115", {{"EXMKND", "03"}, {"STATUS", "A"}});
    visit("P0006", "20250116", {{"EXMKND", "03"}, {"STATUS", "C"}});
    visit("P0006", "20241201", {{"STATUS", "B"}});
    // clang-format on
    const QStringList fields = {"ORDTYP", "ORDDAT", "EXMKND", "ORDDT2", "ORDDT3", "STATUS",
                                "PKGCOD", "JUGDAT", "JUGDOT", "EXAMYY", "CUSTNM"};
    const QStringList visitsOnly = {"I/20250112/04///B/PK1///2025/마바물산", "I/20250110/02///B/PK1///2025/같은이름",
                                    "I/20250102/01/20250201/20250402/D/PK1/20250120/DR9/2025/다라공업"};
    {
        RIMRESVMT r;
        ASSERT_EQ(r.ListPatientAllVisits("P0006", resno, "20250101", "20251231"), 3);
        EXPECT_EQ(rows(r, fields), visitsOnly) << "without a link to the hospital system";
        EXPECT_TRUE(r.PATNUM.isNull());
        EXPECT_TRUE(r.EXMSEQ.isNull());
    }

    FakeOutpatient hospital;
    // The exam date stays 20250105 unless given, so the second rounds of kind 11 share the exam
    // date of their first round while ORDDAT differs.
    auto reservation = [&](const QString& jmno, const QString& knd, const QString& seq, const QString& orddat,
                           const QString& exmdat = "20250105") {
        hospital.rows.push_back({.JMNO = jmno,
                                 .EXMDAT = exmdat,
                                 .EXMSBK = "1",
                                 .EXMTYP = "1",
                                 .EXMKND = knd,
                                 .EXMSEQ = seq,
                                 .ORDDAT = orddat});
    };
    reservation(resno, "11", "1", "20250105");
    reservation(resno, "11", "1", "20250105");  // the same reservation twice: one row
    reservation(resno, "11", "2", "20250205");
    reservation(resno, "11", "2", "20250210");  // two second rounds: the latest
    reservation(resno, "12", "1", "20250110", "20250110");
    reservation(resno, "13", "1", "20260101", "20260101");  // after the period
    reservation(resno, " ", "1", "20250111", "20250111");   // no kind
    reservation(resno, "14", "2", "20250112", "20250112");  // a second round alone
    reservation("9002022234567", "15", "1", "20250106");    // another examinee
    // Needs a name, as an unnamed temporary would be destroyed at the end of the statement and
    // clear the source again. Declared after hospital, it is also destroyed before it.
    const InstalledSource installed(&hospital);

    RIMRESVMT r;
    ASSERT_EQ(r.ListPatientAllVisits("P0006", resno, "20250101", "20251231"), 5);
    QStringList expected = visitsOnly;
    // On the shared date 20250110 the visit stands before the reservation. Reservations come with
    // status D, a package code made of P and the kind, and no workplace. The second index already
    // counts the row inserted first.
    expected.insert(2, "O/20250110/12///D/P12///2025/");
    expected.insert(3, "O/20250105/11/20250210//D/P11///2025/");
    EXPECT_EQ(rows(r, fields), expected);
    EXPECT_EQ(rows(r, {"EXMDAT", "EXMSBK", "EXMTYP"}).value(3), "20250105/1/1");

    // Without a resident number no reservation is looked up; a range without visits
    // may still hold reservations.
    RIMRESVMT noNumber;
    EXPECT_EQ(noNumber.ListPatientAllVisits("P0006", "", "20250101", "20251231"), 3);
    RIMRESVMT onlyOutpatient;
    EXPECT_EQ(onlyOutpatient.ListPatientAllVisits("P0006", resno, "20250103", "20250109"), 1);
    EXPECT_EQ(onlyOutpatient.ORDTYP.list(), QStringList{"O"});
    RIMRESVMT nothing;
    EXPECT_EQ(nothing.ListPatientAllVisits("P0006", resno, "20250801", "20251231"), -1);
    EXPECT_TRUE(nothing.ORDTYP.isNull());
}

// Tests written with TEST_P do not run until their suite is instantiated, which is left to this
// macro.
QVS_BOTH_ENGINES(ReceptionPatientLists);
