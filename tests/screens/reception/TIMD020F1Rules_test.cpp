// The status lists' rows, the charge comparison and the insurance-number saves:
// the rules as tables of cases, the reads on a small fixture of both engines.
#include "platform/db/Transaction.h"
#include "records/visit/RIMRECEMT.h"
#include "app/common/Utilities.h"
#include "platform/db/Errors.h"
#include "screens/reception/TIMD020F1Rules.h"
#include "support/DbFixture.h"
#include <QMap>

namespace {

// Runs CompareTotals on billing lines of a group code and two amounts, and compares the pair of
// totals it returns. No database is needed.
TEST(StatusComparison, Totals)
{
    struct Case {
        const char* what;
        std::vector<desk::BillingLine> groups;
        const char* round;
        bool workplacePays;
        double rate;
        qint64 CADAMT;
        imd020::ComparisonTotals expected;
    };
    // The group codes decide how lines combine. OY001 with OY211 gives 10,000 - 4,000 = 6,000 in
    // round 1 but 0 in round 2, while OY211 without OY001 keeps its 1,000 in round 2. OY0004
    // counts its 700 when alone and nothing beside OY211. A difference may fall below zero: 3,000
    // - 5,000 = -2,000. The yearly amount is left out when there are no groups, even in round 1.
    const std::vector<Case> cases = {
        {"no groups: both 0, no added amount", {}, "1", false, 0, 500, {0, 0}},
        // 12,345 at 10 %: 11,110.5 rounds to 11,111, then to tens 11,110.
        {"discount then tens", {{"EXMSUM", 12345, 0}}, "2", false, 10, 0, {11110, 0}},
        {"first round adds the yearly amount", {{"EXMSUM", 10000, 5000}}, "1", false, 0, 3000, {13000, 5000}},
        {"second round does not", {{"EXMSUM", 10000, 5000}}, "2", false, 0, 3000, {10000, 5000}},
        {"workplace pays all", {{"EXMSUM", 10000, 5000}}, "2", true, 0, 0, {15000, 0}},
        // One second-round row only: the secondary list price less the primary sum.
        {"primary and secondary, one second-round row", {{"OY001", 0, 4000}, {"OY211", 10000, 0}}, "1", false, 0, 0,
         {6000, 4000}},
        {"primary and secondary in round 2", {{"OY001", 0, 4000}, {"OY211", 10000, 0}}, "2", false, 0, 0, {0, 4000}},
        {"group D alone adds its price", {{"OY0004", 700, 0}}, "2", false, 0, 0, {700, 0}},
        {"group D beside a secondary group does not", {{"OY0004", 700, 0}, {"OY211", 1000, 0}}, "2", false, 0, 0,
         {1000, 0}},
        {"negative workplace total keeps its sign", {{"OY001", 0, 5000}, {"Y1008", 3000, 0}}, "1", false, 0, 0,
         {-2000, 5000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imd020::CompareTotals(c.groups, c.round, c.workplacePays, c.rate, c.CADAMT), c.expected) << c.what;
}

// Service time is counted in full years and full months up to the examination day. A start after
// that day, or a date that can't be read, gives an empty text and no error.
TEST(StatusLists, ServiceYears)
{
    // From 1 March 2015 to 1 April 2025 is 10 years and 1 month; the 14 days beyond that are
    // dropped.
    EXPECT_EQ(imd020::ServiceYears("20150301", "20250415"), "10년 01월");
    EXPECT_EQ(imd020::ServiceYears("20250501", "20250415"), "");
    EXPECT_EQ(imd020::ServiceYears("", "20250415"), "");
    // The edges of the count: a month is added only once its day is reached, so 20 April to 15
    // April of the next year is 11 months. The year part keeps two digits, which turns 125 years
    // into 25. Wrong length, a letter, an impossible day or an empty date give an empty text.
    const struct {
        const char *hired, *examined, *shown;
    } cases[] = {
        {"20250415", "20250415", "00년 00월"},  // the first day
        {"20240420", "20250415", "00년 11월"},  // a day short of a year
        {"20240415", "20250415", "01년 00월"},
        {"20241120", "20250415", "00년 04월"},  // across the year, a day short
        {"19000101", "20250415", "25년 03월"},  // two digits of the years
        {" 20150301 ", "20250415", "10년 01월"},  // blanks around
        {"20250230", "20250415", ""},            // no such day
        {"2025041", "20250415", ""},
        {"2015030A", "20250415", ""},
        {"20150301", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(imd020::ServiceYears(c.hired, c.examined), QString::fromUtf8(c.shown)) << c.hired << " " << c.examined;
}

// Three visits to workplace C1 on which the list tests build. P1 has paid, P2 has paid nothing,
// and P3 comes a day later. Tests that need other visits add them on later dates and narrow the
// filter to those, so these three stay out of their lists.
class StatusListTest : public DbTest {
protected:
    // Names the tables that SetUp and the tests write. QVSITEMT, IMPOLL1T and IMRESVPT are filled
    // by single tests only; a test that writes to a further table needs it added here.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMCUSTAT", "IMRECEMT",
                "IMOCODMT", "IMEXAMMT", "QVSITEMT", "IMPOLL1T", "IMRESVPT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The discount of 10 and the yearly 3,000 in the next row enter the charge comparison of
        // P1's visit, where they turn 12,345 into 14,110.
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "10"}});
        put("IMCUSTAT", {{"EXAMYY", "2025"}, {"CUSTCD", "C1"}, {"EXMKND", "01"}, {"CADAMT", "3000"}});
        // Only status B has a name here. The test that shows status A adds its row itself, and a
        // status without a row shows as an empty cell.
        put("IMOCODMT", {{"GRPCOD", "STU"}, {"DTLCOD", "B"}, {"DTLNME", "접수"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}});
        put("IMOCODMT", {{"GRPCOD", "CLA"}, {"DTLCOD", "3"}, {"DTLNME", "3학년"}, {"DTLTXT", "3학년"}});
        // P1 has neither a hire date nor a school grade, P2 has both, so the two rows show the
        // service years and the class text in their empty and filled forms.
        examinee("P1", "8001011234567", "김수납", "", "");
        examinee("P2", "9002022234567", "이미납", "20150301", "3");
        // P1 and P2 share specimen number S1 on the same day, which is what the second tab has to
        // mark; P3 has a number of its own.
        visit("P1", "20250415", "S1");
        visit("P2", "20250415", "S1");
        visit("P3", "20250416", "S2");
        examinee("P3", "8503031234567", "박검체", "", "");
        // The two receipts that count add up to 10,000 + 5,000 + 2,000 = 17,000. The third is
        // large, so a sum that took it in would be far off.
        receipt("P1", "1", "10000", "5000", "");
        receipt("P1", "2", "2000", "0", "");
        receipt("P1", "3", "99000", "0", "20250415");  // cancelled: not counted
    }
    // Class 2 and number 15 are the same for all examinees made here; with grade 3 they read "3학년
    // 2반 15번". The insurance number starts empty, which the copying test relies on.
    void examinee(const char* patnum, const char* resno, const char* name, const char* hired, const char* grade)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", resno}, {"PATNME", name}, {"IPSADT", hired},
                         {"CLASS1", grade}, {"CLASS2", "2"}, {"CLASS3", "15"}, {"INSUNO", ""}});
    }
    // Writes the visit and one examination item under the same key. The day serves as both
    // examination day and order day. Before any payment 40,000 - 1,000 - 10,000 - 20,000 = 9,000
    // is open; the personal addition is negative on purpose, to test its sign.
    void visit(const char* patnum, const char* orddat, const char* spcno)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", orddat}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"STATUS", "B"}, {"CUSTCD", "C1"}, {"INSTP1", "1"},
                         {"PKGNME", "일반"}, {"PKGAMT", "40000"}, {"CSTAMT", "10000"}, {"INSAMT", "20000"},
                         {"PADAMT", "-1000"}, {"CADAMT", "0"}, {"CUSTYP", "N"}, {"EXAMYY", "2025"}});
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", orddat}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"ORDNUM", "1"}, {"EXMCOD", "B1"}, {"SPCNO1", spcno},
                         {"KNDTYP", "01"}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
    }
    // Belongs to a visit of 15 April 2025, whichever examinee is given. An empty deldat makes a
    // receipt that counts, a date makes a cancelled one.
    void receipt(const char* patnum, const char* recnum, const char* cash, const char* card, const char* deldat)
    {
        put("IMRECEMT", {{"PATNUM", patnum}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20250415"}, {"RECNUM", recnum},
                         {"RCPTYP", "Y"}, {"CASAMT", cash}, {"CARAMT", card}, {"DELDAT", deldat}});
    }
    // Covers the days of the three SetUp visits. The tests address rows by position and take them
    // to come as P1, P2, P3, so a change of the sort order here breaks them.
    imd020::ListFilter filter() const
    {
        imd020::ListFilter f;
        f.from = "20250415";
        f.to = "20250416";
        f.sortKey = "PNO";
        f.sortDirection = "A";
        return f;
    }
};

TEST_P(StatusListTest, FirstTabShowsPaidAndUnpaidSums)
{
    const std::vector<imd020::VisitLine> lines = imd020::LoadStatusList(filter());
    // Must stop the test on a wrong count, since the lines are read by index below.
    ASSERT_EQ(lines.size(), 3u);
    const QStringList& paid = lines[0].cells;
    // Cells 1 to 9 in one comparison. Cell 6, the age, is taken from the row itself and so is not
    // checked here; EachVisitShowsTheAgeOnItsExaminationDay covers it.
    EXPECT_EQ(paid.mid(1, 9), QStringList({"2025-04-15", "P1", "김수납", "800101-1234567", "M", paid[6], "", "직장",
                                           "접수"}));
    EXPECT_EQ(paid[12], "일반");
    // 17,000 of cash and card; 40,000 - 1,000 - 10,000 - 20,000 - 17,000 left.
    EXPECT_EQ(paid[18], "17000");
    // A negative rest means more was paid than was due. Unlike the paid sum in cell 18, this and
    // the following amounts have thousands separators.
    EXPECT_EQ(paid[19], "-8,000");
    EXPECT_EQ(paid[20], "40,000");
    EXPECT_EQ(paid[23], "-1,000");
    EXPECT_EQ(paid[25], "");
    // No hire date, so no service years.
    EXPECT_EQ(paid[29], "");
    const QStringList& unpaid = lines[1].cells;
    EXPECT_EQ(unpaid[16], "한국상사 3학년 2반 15번");
    EXPECT_EQ(unpaid[18], "0");
    // The same amounts as for P1 without any receipt: 40,000 - 1,000 - 10,000 - 20,000.
    EXPECT_EQ(unpaid[19], "9,000");
    EXPECT_EQ(unpaid[29], "10년 01월");
    EXPECT_EQ(lines[2].key, VisitDay("P3", "20250416", "1", "A", "01", "1", "20250416"));
}


// Inside a transaction the paid sums are read on its connection: a receipt it has
// written and not committed yet counts.
TEST_P(StatusListTest, PaidSumsInsideATransactionSeeItsOwnReceipts)
{
    // Nothing in this test commits, so the new receipt can be seen only on the connection of this
    // transaction. A sum read on another connection would still be 17,000.
    db::TransactionScope tx;
    // Adds 3,000 in cash to P1's visit: paid goes from 17,000 to 20,000 and the rest from -8,000
    // to -11,000.
    RIMRECEMT().Insert({.PATNUM = "P1", .EXMDAT = "20250415", .EXMSBK = "1", .EXMTYP = "A", .EXMKND = "01",
                        .EXMSEQ = "1", .RECDAT = "20250415", .RECNUM = "4", .RCPTYP = "Y", .PKGAMT = "0",
                        .CSTAMT = "0", .INSAMT = "0", .CADAMT = "0", .PADAMT = "0", .CASAMT = "3000",
                        .CARAMT = "0"});
    const std::vector<imd020::VisitLine> lines = imd020::LoadStatusList(filter());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].cells[18], "20000");
    EXPECT_EQ(lines[0].cells[19], "-11,000");
}
// P1 and P2 both have S1. Only the later row of the pair is marked, by the flag and by the text in
// cell 9; the first one stays plain.
TEST_P(StatusListTest, SecondTabMarksRepeatedSpecimenNumbers)
{
    const std::vector<imd020::VisitLine> lines = imd020::LoadSpecimenList(filter());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].duplicate);
    EXPECT_TRUE(lines[1].duplicate);
    EXPECT_EQ(lines[1].cells[9], "검체번호중복");
    EXPECT_EQ(lines[0].cells[9], "");
    EXPECT_FALSE(lines[2].duplicate);
    EXPECT_EQ(lines[2].cells[6], "S2");
}

// Values repeat out of turn, resident numbers come in every form, amounts and
// dates are odd: each cell is still its own row's value, formatted.
TEST_P(StatusListTest, CellsFollowEachRowsOwnValues)
{
    // One visit to be stored, with the values whose formatting is in question. Text pointers are
    // used so that a column without a value can be told from an empty one.
    struct Row {
        const char* patnum;
        const char* orddat;
        const char* resno;
        const char* status;
        const char* pkgamt;  // nullptr: no value
        const char* padamt;
        const char* urqdat;
        const char* jugdat;
    };
    // Listed in the order in which the lists return them, since rows, results and expectations are
    // matched by index. Dates cut short, such as 2025050 and 202505, are expected as empty cells,
    // and a hyphen already in the resident number stays: 80010-2234567 becomes 80010--2234567.
    const std::vector<Row> rows = {
        {"Q1", "20250420", "0503034123456", "A", "12.5", nullptr, "20250501", "2025050"},
        {"Q1", "20250421", "0503034123456", "B", "30000", "500", "", "20250502"},
        {"Q2", "20250420", "80010-2234567", "D", nullptr, "-700", "202505", ""},
        {"Q3", "20250420", "8001019234567", "A", "12.5", "0", nullptr, nullptr},
        {"Q4", "20250421", "9912318234567", "B", "30000", "500", "20250501", "20250502"},
    };
    for (const Row& r : rows) {  // an examinee's visits follow each other
        if (&r == &rows.front() || r.patnum != (&r - 1)->patnum)
            put("IMPATBAT", {{"PATNUM", r.patnum}, {"RESNO", r.resno}, {"PATNME", r.patnum}});
        // The four columns that may lack a value are left out here and set one by one below.
        put("IMRESVMT", {{"PATNUM", r.patnum}, {"EXMDAT", r.orddat}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", r.orddat}, {"STATUS", r.status},
                         {"CUSTCD", "C1"}, {"INSTP1", "2"}, {"PKGNME", "일반"}, {"CSTAMT", "1000"}, {"INSAMT", "0"},
                         {"CUSTYP", "N"}, {"EXAMYY", "2025"}});
        // A nullptr skips the update, so the column keeps whatever the insert left there. An empty
        // text is still written.
        for (const auto& [col, value] : {std::pair{"PKGAMT", r.pkgamt}, {"PADAMT", r.padamt},
                                         {"URQDAT", r.urqdat}, {"JUGDAT", r.jugdat}})
            if (value)
                exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = '%2' WHERE PATNUM = '%3' AND EXMDAT = '%4'")
                                    .arg(QLatin1String(col), QLatin1String(value), QLatin1String(r.patnum),
                                         QLatin1String(r.orddat)));
        // The specimen number is the examinee's number, so the specimen list can be checked
        // against patnum.
        put("IMEXAMMT", {{"PATNUM", r.patnum}, {"EXMDAT", r.orddat}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", r.orddat}, {"ORDNUM", "1"}, {"EXMCOD", "B1"},
                         {"SPCNO1", r.patnum}, {"KNDTYP", "01"}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
    }
    // Paid on the second visit of Q1 only.
    put("IMRECEMT", {{"PATNUM", "Q1"}, {"EXMDAT", "20250421"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", "20250421"}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"CASAMT", "4000"},
                     {"CARAMT", "1500"}});
    // Status A gets a name for this test. D stays without one, and the row of Q2 expects an empty
    // status cell.
    put("IMOCODMT", {{"GRPCOD", "STU"}, {"DTLCOD", "A"}, {"DTLNME", "예약"}});
    imd020::ListFilter f = filter();
    // These days lie after the visits from SetUp, so the lists hold the rows of this test alone.
    f.from = "20250420";
    f.to = "20250421";

    // On the visits' examination days of 2025, whatever today is.
    const auto sexAge = [](const char* resno, int kind) { return SexAgeFromResidentNoOn(resno, kind, QDate(2025, 4, 20)); };
    // What the cells should show. Sex and age are not in the table: sexAge works them out from the
    // resident number, with kind 0 for the sex and kind 1 for the age. One day serves for both
    // April dates.
    struct Expected {
        const char* date;
        const char* resno;
        const char* status;
        const char* paid;
        const char* unpaid;
        const char* pkgamt;
        const char* padamt;
        const char* urqdat;
        const char* jugdat;
    };
    // Unpaid: package + personal added - workplace 1,000 - paid; 12.5 counts as 13.
    const std::vector<Expected> expected = {
        {"2025-04-20", "050303-4123456", "예약", "0", "-987", "12.5", "0", "2025-05-01", ""},
        {"2025-04-21", "050303-4123456", "접수", "5500", "24,000", "30,000", "500", "", "2025-05-02"},
        {"2025-04-20", "80010--2234567", "", "0", "-1,700", "0", "-700", "", ""},
        {"2025-04-20", "800101-9234567", "예약", "0", "-987", "12.5", "0", "", ""},
        {"2025-04-21", "991231-8234567", "접수", "0", "29,500", "30,000", "500", "2025-05-01", "2025-05-02"},
    };
    // The three tabs are loaded with the same filter, so one loop can check them side by side.
    const std::vector<imd020::VisitLine> status = imd020::LoadStatusList(f);
    const std::vector<imd020::VisitLine> specimens = imd020::LoadSpecimenList(f);
    const std::vector<imd020::VisitLine> insurance = imd020::LoadInsuranceList(f);
    // The loop below indexes all three lists by the position in rows, so the counts must agree
    // first.
    ASSERT_EQ(status.size(), rows.size());
    ASSERT_EQ(specimens.size(), rows.size());
    ASSERT_EQ(insurance.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const Expected& e = expected[i];
        const QStringList& c = status[i].cells;
        // Adds examinee and day to each failure message, as the checks are the same for every row.
        SCOPED_TRACE(std::string(r.patnum) + " " + r.orddat);
        EXPECT_EQ(status[i].key, VisitDay(r.patnum, r.orddat, "1", "A", "01", "1", r.orddat));
        EXPECT_EQ(c.size(), 30);
        // Q1's second visit is open with 30,000 + 500 - 1,000 - 5,500 = 24,000, while the first
        // shows 0 paid: payments belong to the visit and not to the examinee. With 12.5 taken as
        // 13, the first visit leaves 13 - 1,000 = -987, though the package cell still shows 12.5.
        EXPECT_EQ(QStringList({c[1], c[4], c[5], c[6], c[9], c[18], c[19], c[20], c[23], c[25], c[27]}),
                  QStringList({e.date, e.resno, sexAge(r.resno, 0), sexAge(r.resno, 1), e.status, e.paid, e.unpaid,
                               e.pkgamt, e.padamt, e.urqdat, e.jugdat}));
        // INSTP1 2 reads "의료"; the SetUp visits with 1 read "직장".
        EXPECT_EQ(c[8], "의료");
        EXPECT_EQ(c[12], "일반");
        // The specimen tab has its own cell order: sex and age stand in cells 4 and 5, one place
        // earlier than on the first tab.
        const QStringList& s = specimens[i].cells;
        EXPECT_EQ(specimens[i].key.PATNUM, r.patnum);
        EXPECT_EQ(QStringList({s[1], s[4], s[5], s[6], s[12]}),
                  QStringList({e.date, sexAge(r.resno, 0), sexAge(r.resno, 1), r.patnum, "일반"}));
        // On the insurance tab cell 9 joins the workplace name and the formatted resident number,
        // and the status comes in cell 12.
        const QStringList& n = insurance[i].cells;
        EXPECT_EQ(QStringList({n[1], n[4], n[5], n[9], n[11], n[12]}),
                  QStringList({e.date, sexAge(r.resno, 0), sexAge(r.resno, 1),
                               QStringLiteral("한국상사 ") + e.resno, e.urqdat, e.status}));
    }
}

// A resident number that can't be read must not stop the list. The number is still shown with its
// hyphen, and sex and age are both empty, although the digit for the sex is there.
TEST_P(StatusListTest, AnUnreadableBirthDateLeavesItsRowsSexAndAgeEmpty)
{
    // Month 13: the number cannot give a birth date; the list still comes.
    put("IMPATBAT", {{"PATNUM", "Q9"}, {"RESNO", "8013451234567"}, {"PATNME", "Q9"}});
    // This visit gets no IMEXAMMT row; the status list returns it all the same.
    put("IMRESVMT", {{"PATNUM", "Q9"}, {"EXMDAT", "20250420"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250420"}, {"STATUS", "A"}, {"CUSTCD", "C1"}, {"INSTP1", "2"},
                     {"PKGNME", "일반"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CUSTYP", "N"}, {"EXAMYY", "2025"}});
    imd020::ListFilter f = filter();
    // A range of a single day: both ends are included.
    f.from = f.to = "20250420";
    const std::vector<imd020::VisitLine> status = imd020::LoadStatusList(f);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].cells[4], "801345-1234567");
    EXPECT_EQ(status[0].cells[5], "");
    EXPECT_EQ(status[0].cells[6], "");
}

// One examinee's visits of December and January in one list: every tab shows on each
// row the age of that row's examination day.
TEST_P(StatusListTest, EachVisitShowsTheAgeOnItsExaminationDay)
{
    // Born on 5 May 1980. The age is the difference of the years: 2025 - 1980 = 45 in December and
    // 2026 - 1980 = 46 in January, although the birthday has not come yet by 2 January.
    examinee("P4", "8005051234567", "최연말", "", "");
    // The day is also used as specimen number, so the two visits don't share one.
    for (const char* day : {"20251230", "20260102"})
        visit("P4", day, day);
    imd020::ListFilter f = filter();
    f.from = "20251230";
    f.to = "20260102";
    const std::vector<imd020::VisitLine> status = imd020::LoadStatusList(f), specimens = imd020::LoadSpecimenList(f),
                                         insurance = imd020::LoadInsuranceList(f);
    ASSERT_EQ(status.size(), 2u);
    ASSERT_EQ(specimens.size(), 2u);
    ASSERT_EQ(insurance.size(), 2u);
    const QStringList ages = {"45", "46"};
    for (size_t i = 0; i < 2; ++i) {
        // Sex and age start at cell 5 on the first tab and at cell 4 on the other two.
        EXPECT_EQ(status[i].cells.mid(5, 2), QStringList({"M", ages[int(i)]})) << status[i].key.ORDDAT.toStdString();
        EXPECT_EQ(specimens[i].cells.mid(4, 2), QStringList({"M", ages[int(i)]}));
        EXPECT_EQ(insurance[i].cells.mid(4, 2), QStringList({"M", ages[int(i)]}));
    }
    // Tab 4's examinees of the package on the visits.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'A' WHERE PATNUM = 'P4'");
    // Ties package K1 to each visit through the visit's key columns. The examination year is the
    // first four digits of the day, so the two rows differ in it.
    for (const char* day : {"20251230", "20260102"})
        put("IMRESVPT", {{"PATNUM", "P4"},
                         {"EXMDAT", day},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "A"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", "1"},
                         {"PKGCOD", "K1"},
                         {"EXAMYY", QString(day).left(4)}});
    const std::vector<QStringList> examinees = imd020::LoadPackageExaminees(f, "C1", "K1");
    QStringList shown;
    for (const QStringList& row : examinees)
        shown << row[1] + ' ' + row[4] + ' ' + row[5];
    // Sorted so that the check doesn't depend on the order of the rows; with the date in front in
    // year-month-day form they sort by day.
    shown.sort();
    EXPECT_EQ(shown, QStringList({"2025-12-30 M 45", "2026-01-02 M 46"}));
}

// The number is kept in two tables, and a save must change both or neither. Copying is tested
// afterwards on the number saved here, so the order of the steps matters.
TEST_P(StatusListTest, InsuranceNumberSavesOnExamineeAndVisit)
{
    const VisitKey key{"P2", "20250415", "1", "A", "01", "1"};
    // Besides the number, the last argument replaces the visit's INSTP1, which was 1 and reads 2
    // below.
    EXPECT_TRUE(imd020::SaveInsurance(key, "9002022234567", "NO-77", "2"));
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMPATBAT WHERE PATNUM = 'P2'"), QStringList({"NO-77"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO || '/' || INSTP1 FROM IMRESVMT WHERE PATNUM = 'P2'"),
              QStringList({"NO-77/2"}));
    // A number too wide for the visit leaves the examinee's as it was too.
    EXPECT_THROW(imd020::SaveInsurance(key, "9002022234567", QString(30, QLatin1Char('9')), "1"), db::WidthError);
    // The thirty digits must have left no trace on the examinee, whichever of the two tables is
    // written first.
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMPATBAT WHERE PATNUM = 'P2'"), QStringList({"NO-77"}));

    // "증번호" copies stored numbers only.
    std::vector<imd020::VisitLine> lines = imd020::LoadStatusList(filter());
    std::vector<int> done;
    // Returns how many lines were copied and calls back with the index of each. P1 and P3 have no
    // number, so only index 1, the line of P2, is reported.
    EXPECT_EQ(imd020::CopyInsuranceNumbers(lines, [&](int i) { done.push_back(i); }), 1);
    EXPECT_EQ(done, std::vector<int>({1}));
    EXPECT_EQ(lines[1].INSUNO, "NO-77");
    // COALESCE turns a missing number into an empty text, so visits that never had one compare
    // equal on both engines.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(INSUNO, '') FROM IMRESVMT ORDER BY PATNUM"),
              QStringList({"", "NO-77", ""}));
}

// Loads the comparison for P1's visit, whose single item B1 is priced by the QVSITEMT row of the
// same year.
TEST_P(StatusListTest, ComparisonListsItemsWithTheirPayer)
{
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "B1"}, {"EXMNMK", "혈액"}, {"EXMNME", "혈액"}, {"EXMAMT", "12345"},
                     {"INSAMT", "6000"}, {"USETYP", "Y"}});
    // The discount and the yearly amount are not passed in; they come from the rows that SetUp
    // stored for C1 and 2025.
    const imd020::Comparison c =
        imd020::LoadComparison({"P1", "20250415", "1", "A", "01", "1", "20250415"}, "C1", "N", "2025");
    ASSERT_EQ(c.items.size(), 1u);
    EXPECT_EQ(c.items[0].EXMNME, "혈액");
    EXPECT_EQ(c.items[0].workplaceAmount, "12,345");
    // An item shows its amount under one payer. Here that is the workplace, so this side stays
    // empty although the item has an INSAMT of 6,000.
    EXPECT_EQ(c.items[0].insuranceAmount, "");
    // 12,345 less 10 % to tens, and the yearly 3,000 of a first round.
    EXPECT_EQ(c.totals, (imd020::ComparisonTotals{14110, 0}));
}

// Builds the sheet for the first line of the status list, P1's visit, and looks at single cells by
// row and column.
TEST_P(StatusListTest, QuestionnaireSheetListsTheVisitsAnswers)
{
    put("IMOCODMT", {{"GRPCOD", "ORG"}, {"DTLCOD", "01"}, {"DTLNME", "근골격"}, {"DTLSEQ", "1"}});
    // Q02 is stored before Q01, and so are the answers below. A sheet that kept the order of
    // storing would fail, because Q01 is expected first.
    for (const auto& [code, seq] : std::vector<std::pair<const char*, const char*>>{{"Q02", "2"}, {"Q01", "1"}})
        put("IMOCODMT", {{"GRPCOD", "QUS"}, {"DTLCOD", code}, {"DTLNME", "01"}, {"DTLSEQ", seq}});
    for (const char* code : {"Q02", "Q01"})
        put("IMPOLL1T", {{"PATNUM", "P1"}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250415"}, {"QUECOD", code},
                         {"QUENME", QStringLiteral("문항 ") + code}, {"QUEVAL", "3"}});
    const std::vector<imd020::VisitLine> lines = imd020::LoadStatusList(filter());
    // The sheet comes as a plain list of cells. Keyed by row and column they can be looked up
    // whatever their order in that list.
    QMap<std::pair<int, int>, QString> at;
    for (const excel::SheetCell& c : imd020::QuestionnaireSheet(lines[0]))
        at.insert({c.row, c.col}, c.text);
    // The title is in row 1, the column headings in row 3, and the answers start in row 4.
    EXPECT_EQ(at.value({1, 2}), "P1 김수납 특수문진현황");
    EXPECT_EQ(at.value({3, 1}), "문진코드");
    EXPECT_EQ(at.value({3, 7}), "매우심함(항상)");
    EXPECT_EQ(at.value({4, 1}), "Q01");
    EXPECT_EQ(at.value({5, 2}), "문항 Q02");
    // Uses contains, because value gives an empty text both for an empty cell and for one that
    // isn't there.
    EXPECT_FALSE(at.contains({4, 3}));  // the grades stay empty
}

// Supplies the engines for the TEST_P cases of StatusListTest. The two plain tests at the top run
// once and don't depend on it.
QVS_BOTH_ENGINES(StatusListTest);

}  // namespace
