// The first tab's lists on both engines: the doctor sums of the unclaimed visits,
// the visits behind a row with the unnumbered first, and a claim made from them.
#include "ClaimFixture.h"

using namespace insclaim;

class ClaimListsTest : public ClaimScreenData {};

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
    EXPECT_EQ(list.rows[0].key.PATNUM, "P3");
    EXPECT_TRUE(list.rows[0].noNumber);
    EXPECT_FALSE(list.rows[1].noNumber);
    EXPECT_EQ(list.rows[0].patnme, "김P3");
    EXPECT_EQ(list.rows[0].resno, "8001011234563");
    EXPECT_EQ(list.withNumber, 2);
    EXPECT_EQ(list.without, 1);
    EXPECT_EQ(list.sumWith, 35000);
    EXPECT_EQ(list.sumWithout, 9000);

    const NewClaim claim = doctorRowClaim(general, f, "20250331", d, list);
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

// A number of blanks counts as none: such a visit is listed first and marked.
TEST_P(ClaimListsTest, ABlankInsuranceNumberIsListedFirst)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET INSUNO = ' ' WHERE PATNUM = 'P3'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET INSUNO = '' WHERE PATNUM = 'P2'");
    Filters f = period();
    f.doctor = "D1";
    const std::vector<DoctorRow> doctors = loadDoctorSums(familyOf(Kind::General), f);
    ASSERT_EQ(doctors.size(), 1u);
    const Candidates list = loadCandidates(familyOf(Kind::General), f, doctors[0]);
    QStringList order;
    for (const CandidateRow& c : list.rows)
        order << c.key.PATNUM + (c.noNumber ? "*" : "");
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order.last(), "P1");
    EXPECT_TRUE(order[0].endsWith('*') && order[1].endsWith('*')) << order.join(' ').toStdString();
    EXPECT_EQ(list.withNumber, 1);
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
