// Insurance-card numbers: stored on examinee and visit together, looked up at
// the eligibility service (through its fake), the third tab's list and order,
// and the export of the unnumbered visits.
#include "ClaimFixture.h"
#include "records/master/RIMUSERMT.h"
#include "screens/claims/CardNumbers.h"

using namespace insclaim;

// The tests work on two copies of a visit: the rows in visits, loaded once in SetUp, and the
// database rows read back through stored(). storeCardNumber has to keep both in step, so noNumber
// is checked on the row beside the stored text.
class CardNumbersTest : public ClaimScreenData {
protected:
    QStringList tables() const override { return ClaimScreenData::tables() << "IMUSERMT"; }
    void SetUp() override
    {
        ClaimScreenData::SetUp();
        if (!ready())
            return;
        // DTLTYP of H01, RESNO of CLERK and G_EditIp come back in the look-up test as ykiho,
        // operatorJuminNo and clientInfo, so a change here has to be made there too.
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한빛병원"}, {"DTLTYP", "12345678"},
                         {"USETYP", "Y"}});
        put("IMUSERMT", {{"USERID", "CLERK"}, {"USERNM", "사무원"}, {"RESNO", "7001012345678"}});
        G_EditIp = "10.0.0.7";
        fake = elig::FakeEligibility::install();
        Candidates c = loadCandidates(familyOf(Kind::General), period(), doctorRow());
        visits = std::move(c.rows);
    }
    // googletest runs this even when SetUp returned early, so install(nullptr) has to work with no
    // fake in place.
    void TearDown() override
    {
        elig::install(nullptr);
        ClaimScreenData::TearDown();
    }
    static DoctorRow doctorRow()
    {
        DoctorRow d;
        d.instp1 = "1";
        d.instp2 = "1";
        d.jugdot = "D1";
        return d;
    }
    // Gives "examinee|visit" as one text. COALESCE makes null and empty look the same, so "|"
    // means neither side has a number and "|NEW" that the visit alone has one. A patnum that finds
    // no row gives an empty text without the bar.
    QString stored(const QString& patnum)
    {
        return column("QVSOCSD", "SELECT COALESCE(B.INSUNO, '') || '|' || COALESCE(A.INSUNO, '') FROM IMRESVMT A JOIN IMPATBAT B ON B.PATNUM = "
                                 "A.PATNUM WHERE A.PATNUM = '" + patnum + "'")
            .value(0);
    }
    // Returns a reference into visits, so what a test or storeCardNumber changes stays for later
    // checks. Ask again by PATNUM after a sort, since the reference then stands for whichever row
    // moved there. An unknown patnum fails the test and falls back to the first row, which needs
    // visits to be filled.
    CandidateRow& row(const QString& patnum)
    {
        for (CandidateRow& r : visits)
            if (r.key.PATNUM == patnum)
                return r;
        ADD_FAILURE() << patnum.toStdString();
        return visits.front();
    }
    elig::FakeEligibility* fake = nullptr;
    std::vector<CandidateRow> visits;
};

TEST_P(CardNumbersTest, ANumberGoesToExamineeAndVisitAndAnEmptyOneClearsBoth)
{
    ASSERT_EQ(visits.size(), 3u);
    // The blanks around the number are cut before it is stored.
    storeCardNumber(familyOf(Kind::General), row("P3"), " INS-3 ");
    EXPECT_EQ(stored("P3"), "INS-3|INS-3");
    EXPECT_FALSE(row("P3").noNumber);
    storeCardNumber(familyOf(Kind::General), row("P1"), "");
    EXPECT_EQ(stored("P1"), "|");
    EXPECT_TRUE(row("P1").noNumber);
    // Without an examinee row of its resident number only the visit changes.
    row("P2").resno = "9999999999999";
    // P2 still has its examinee row, and stored() joins it by PATNUM. The empty left half
    // therefore shows that the store finds the examinee by resident number and not by patient
    // number.
    storeCardNumber(familyOf(Kind::General), row("P2"), "NEW");
    EXPECT_EQ(stored("P2"), "|NEW");
}

TEST_P(CardNumbersTest, ALookUpSendsSixParametersInOrderAndTakesTheLastRow)
{
    fake->script = [](const elig::FakeEligibility::Call&) { return elig::FakeEligibility::Reply{true, {"A1", "A2", "A3"}}; };
    const elig::Answer a = lookUpCardNumber(row("P3"));
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.number, "A3");
    ASSERT_EQ(fake->calls.size(), 1u);
    QStringList sent;
    for (const auto& p : fake->calls[0].params)
        sent << p.name + "=" + p.value;
    // Name and value are compared as one list, so a renamed, missing or reordered parameter fails
    // as well as a wrong value.
    EXPECT_EQ(sent, QStringList({"sujinjaJuminNo=8001011234563", "sujinjaJuminNm=김P3", "msgType=M1", "ykiho=12345678",
                                 "clientInfo=10.0.0.7", "operatorJuminNo=7001012345678"}));
    EXPECT_TRUE(fake->calls[0].closed);
    EXPECT_EQ(stored("P3"), "|");  // nothing stored by a single look-up

    // A user without a user row sends an empty operator number.
    G_UserId = "NOBODY";
    // The operator number is the sixth and last parameter, hence params.back() of the second call.
    lookUpCardNumber(row("P3"));
    EXPECT_EQ(fake->calls[1].params.back().value, "");
}

TEST_P(CardNumbersTest, AFailedLookUpIsClosedAndNamesNoResidentNumber)
{
    fake->script = [](const elig::FakeEligibility::Call&) { return elig::FakeEligibility::Reply{false, {}}; };
    const elig::Answer a = lookUpCardNumber(row("P3"));
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.message, elig::kSendError);
    // 800101 is the first half of P3's resident number; even this part must stay out of a text
    // shown to the user.
    EXPECT_FALSE(a.message.contains("800101"));
    EXPECT_TRUE(fake->calls[0].closed);
    EXPECT_FALSE(fake->open);
}

// The run stores what it finds, passes over an answer without a number and
// ends at a failure, the rows before it kept.
TEST_P(CardNumbersTest, TheRunOverUnnumberedVisitsStoresFoundNumbersAndStopsAtAFailure)
{
    // P3 has no number from the start. Clearing P1 and P2 as well gives the run three visits to
    // ask for.
    storeCardNumber(familyOf(Kind::General), row("P1"), "");
    storeCardNumber(familyOf(Kind::General), row("P2"), "");
    // The answer is chosen by the second parameter, the examinee's name: P1 gets a number, P2 an
    // empty one, and P3 falls through to the failure.
    fake->script = [](const elig::FakeEligibility::Call& call) {
        const QString name = call.params[1].value;
        if (name == "김P1")
            return elig::FakeEligibility::Reply{true, {"F-1"}};
        if (name == "김P2")
            return elig::FakeEligibility::Reply{true, {""}};
        return elig::FakeEligibility::Reply{false, {}};
    };
    // The order decides the outcome: by ascending patient number the failing P3 comes last, after
    // one number stored and three calls. With P3 first the run would end with nothing stored.
    sortCardList(visits, {"PNO", "A"});
    const LookUpRun run = lookUpMissingCardNumbers(familyOf(Kind::General), visits);
    EXPECT_EQ(run.stored, 1);
    EXPECT_EQ(run.message, elig::kSendError);
    EXPECT_EQ(fake->calls.size(), 3u);
    EXPECT_EQ(stored("P1"), "F-1|F-1");
    EXPECT_FALSE(row("P1").noNumber);
    EXPECT_TRUE(row("P2").noNumber);
    EXPECT_EQ(stored("P3"), "|");
    for (const auto& c : fake->calls)
        EXPECT_TRUE(c.closed);
}

TEST_P(CardNumbersTest, TheThirdTabListsTheChosenVisitsInTheChosenOrder)
{
    // P4, of another class, is listed all the same.
    exec("QVSOCSD", "UPDATE IMRESVMT SET INSTP2 = '2' WHERE PATNUM = 'P4'");
    struct Case {
        CardFilter filter;
        CardOrder order;
        QStringList patnums;
    };
    // loadCardList is given a period but no class or doctor, unlike loadCandidates in SetUp, and
    // so P4 shows up here.
    const std::vector<Case> cases = {
        {CardFilter::Without, {"PNO", "A"}, {"P3"}},
        {CardFilter::With, {"PNO", "D"}, {"P4", "P2", "P1"}},
        {CardFilter::All, {"PNM", "A"}, {"P1", "P2", "P3", "P4"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const CandidateRow& r : loadCardList(period(), c.filter, c.order))
            got << r.key.PATNUM;
        EXPECT_EQ(got, c.patnums) << c.order.key.toStdString() << c.order.direction.toStdString();
    }
}

TEST(CardNumberRules, AHeadingClickChoosesTheKeyAndTurnsTheDirection)
{
    struct Case {
        CardOrder from;
        int column;
        QString key, direction;
    };
    // Columns 1, 2 and 3 stand for ORD, PNO and PNM. The direction turns even when the key
    // changes: from ORD ascending, a click on column 2 gives PNO descending. Column 5 has no key
    // and leaves the order as it was.
    const std::vector<Case> cases = {
        {{"ORD", "D"}, 1, "ORD", "A"}, {{"ORD", "A"}, 2, "PNO", "D"},
        {{"PNO", "D"}, 3, "PNM", "A"}, {{"PNM", "A"}, 5, "PNM", "A"},
    };
    for (const Case& c : cases) {
        const CardOrder next = nextCardOrder(c.from, c.column);
        EXPECT_EQ(next.key + next.direction, c.key + c.direction) << c.column;
    }
}

TEST(CardNumberRules, TheExportLeavesNumberedVisitsBlankSoRowsKeepTheirPlace)
{
    std::vector<CandidateRow> rows(3);
    rows[0].key.PATNUM = "P3";
    rows[0].patnme = "김셋";
    rows[0].resno = "8001011234563";
    rows[0].orddat = "20250305";
    rows[0].custnm = "한빛산업";
    rows[1].key.PATNUM = "P1";
    rows[1].insuno = "INS-1";
    rows[2].key.PATNUM = "P9";
    // Three visits give four sheet rows, the heading first. P1 differs from P9 in having an
    // insuno, which empties its row; P9 still gets serial 3, its place in the list, and not 2.
    const QList<QStringList> sheet = missingNumberSheet(rows);
    ASSERT_EQ(sheet.size(), 4);
    EXPECT_EQ(sheet[0].value(3), "주민등록번호(3)");
    EXPECT_EQ(sheet[1], QStringList({"1", "P3", "김셋", "800101-1234563", "", "2025-03-05", "한빛산업"}));
    EXPECT_TRUE(sheet[2].isEmpty());
    EXPECT_EQ(sheet[3].value(0), "3");
    EXPECT_EQ(missingNumberTitle("건강검진"), "건강검진 보험증번호 누락자현황");
}

QVS_BOTH_ENGINES(CardNumbersTest);
