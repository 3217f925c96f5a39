// The first tab's lists on both engines: the doctor sums of the unclaimed visits,
// the visits behind a row with the unnumbered first, and a claim made from them.
#include "platform/core/Settings.h"
#include "records/claims/ClaimClock.h"
#include "screens/claims/ClaimLists.h"
#include "support/DbFixture.h"

using namespace insclaim;

namespace {

const QString kListDay = "20250305";

}  // namespace

class ClaimListsTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT",
                "IMREQUMT", "IMREQUET", "IMREQUDT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        claims::setToday(QDate(2025, 3, 10));
        G_UserId = "CLERK";
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D2"}, {"DTLNME", "이의사"}, {"USETYP", "Y"}});
        // P1 and P2 numbered, P3 without an insurance-card number; P4 another doctor's.
        visit("P1", "INS-1", "D1", "20000");
        visit("P2", "INS-2", "D1", "15000");
        visit("P3", "", "D1", "9000");
        visit("P4", "INS-4", "D2", "7000");
    }
    void TearDown() override
    {
        claims::setToday({});
        DbTest::TearDown();
    }
    static void visit(const QString& patnum, const QString& insuno, const QString& doctor, const QString& insamt)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", "김" + patnum}, {"RESNO", "800101123456" + patnum.right(1)}});
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", kListDay}, {"EXMSBK", "1"},    {"EXMTYP", "1"},
                         {"EXMKND", "01"},   {"EXMSEQ", "1"},      {"ORDDAT", kListDay}, {"STATUS", "D"},
                         {"INSUNO", insuno}, {"PKGCOD", "0201"},   {"PKGNME", "일반검진"}, {"INSAMT", insamt},
                         {"INSTP1", "1"},    {"INSTP2", "1"},      {"URQAMT", "0"},    {"TRQAMT", "0"},
                         {"CUSTCD", "C001"}, {"CUSTYP", "N"},      {"JUGDAT", kListDay}, {"JUGDOT", doctor},
                         {"EXAMYY", "2025"}, {"AGRTYP", "Y"}});
    }
    static Filters period()
    {
        Filters f;
        f.orddat = "20250301";
        f.orddt2 = "20250331";
        f.exmseq = "1";
        f.examyy = "2025";
        return f;
    }
};

TEST_P(ClaimListsTest, ADoctorsVisitsListTheUnnumberedFirstAndAClaimTakesTheNumberedOnes)
{
    const Family& general = familyOf(Kind::General);
    Filters f = period();
    f.doctor = "D1";
    std::vector<DoctorRow> doctors = loadDoctorSums(general, f);
    ASSERT_EQ(doctors.size(), 1u);
    const DoctorRow d = doctors[0];
    EXPECT_EQ(d.jugdot, "D1");
    EXPECT_EQ(d.kindText, "건강검진");
    EXPECT_EQ(d.doctorName, "김의사");
    EXPECT_EQ(d.visits, 2);  // the sums count numbered visits only
    EXPECT_EQ(d.insamt, 35000);
    EXPECT_TRUE(d.reqnum.isEmpty());

    const Candidates list = loadCandidates(general, f, d);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].patnum, "P3");
    EXPECT_TRUE(list.rows[0].noNumber);
    EXPECT_FALSE(list.rows[1].noNumber);
    EXPECT_EQ(list.rows[0].patnme, "김P3");
    EXPECT_EQ(list.rows[0].resno, "8001011234563");
    EXPECT_EQ(list.withNumber, 2);
    EXPECT_EQ(list.without, 1);
    EXPECT_EQ(list.sumWith, 35000);
    EXPECT_EQ(list.sumWithout, 9000);

    NewClaim claim;
    claim.orddat = f.orddat;
    claim.orddt2 = f.orddt2;
    claim.reqdat = "20250331";
    claim.reqtyp = d.instp1;
    claim.cstamt = QString::number(d.insamt);
    claim.reqcnt = QString::number(d.visits);
    claim.withNumber = QString::number(list.withNumber);
    claim.doctor = d.jugdot;
    claim.visits = claimVisits(list);
    const Outcome o = createClaim(general, claim);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(o.total, "35000");
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM FROM IMRESVMT WHERE URQNUM > ' ' ORDER BY PATNUM"),
              QStringList({"P1", "P2"}));
    // The doctor's numbered visits are claimed now: the row leaves the sums.
    EXPECT_TRUE(loadDoctorSums(general, f).empty());
    f.doctor.clear();
    doctors = loadDoctorSums(general, f);
    ASSERT_EQ(doctors.size(), 1u);
    EXPECT_EQ(doctors[0].jugdot, "D2");
}

TEST_P(ClaimListsTest, StatusAndHealthCentreTexts)
{
    EXPECT_EQ(statusText("B"), "접수");
    EXPECT_EQ(statusText("D"), "완료");
    EXPECT_EQ(statusText("A"), "A");
    struct Case {
        QString healtp, healcd, name, want;
    };
    for (const Case& c : {Case{"Y", "31", "중구보건소", "[의료급여]중구보건소"}, Case{"N", "31", "중구보건소", "중구보건소"},
                          Case{"Y", "", "중구보건소", ""}, Case{"Y", "31", "", ""}})
        EXPECT_EQ(healthCentreText(c.healtp, c.healcd, c.name), c.want) << c.want.toStdString();
}

QVS_BOTH_ENGINES(ClaimListsTest);
