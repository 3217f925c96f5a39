// The order hand-over of a judgement request at the linked site.
#include "ResultScreenKit.h"

#include "app/link/FakeHospitalLink.h"
#include "platform/core/Settings.h"
#include "screens/results/ResultEntry.h"

#include <gtest/gtest.h>

using namespace rkit;

namespace {

class ResultHandOver : public ScreenTest {
protected:
    QStringList tables() const override { return ScreenTest::tables() << "QVSITEMT" << "IMOITEMT"; }
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (!ready())
            return;
        site_ = G_SiteCode;
        // The hand-over does its work only under this site code, so it must be set before any test
        // body runs.
        G_SiteCode = "vemar";
        examinee("P1", "홍길동");
        visit("P1");
        linked("HX1", "H1", "D", "12");
        linked("HX2", "H1", "T", {}, "긴 결과");
        // The third order entered. The first test lets the link report it as queued already.
        linked("HX3", "H1", "D", "7");
        linked("LX1", "L1", "D", "3");  // not a function test
    }
    void TearDown() override
    {
        his::InstallBackend(nullptr);
        G_SiteCode = site_;
        ScreenTest::TearDown();
    }
    // An order can be handed over only with all three rows: the item with its slip, the link's own
    // code for it, here S before the item code, and the order with its result. A long result goes
    // in RESLT2.
    void linked(const QString& code, const QString& slip, const QString& type, const QString& r1,
                const QString& r2 = {})
    {
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", code}, {"RSLTYP", type}, {"SLIPCD", slip}});
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", code}, {"SOUCOD", "S" + code}, {"SPCTYP", ""}});
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", today()}, {"ORDNUM", QString::number(order_++)},
                         {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", r1}, {"RESLT2", r2}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}});
    }
    static VisitDay key() { return {"P1", today(), "1", "B", "01", "1", today()}; }
    // Tests for both null and the empty string, so an order counts as stamped only when a date is
    // really there.
    static QStringList stamped()
    {
        return column("QVSOCSD", "SELECT EXMCOD || '/' || ACPDAT || '/' || ACPDOT FROM IMEXAMMT "
                                 "WHERE ACPDAT IS NOT NULL AND ACPDAT <> '' ORDER BY EXMCOD");
    }
    QString site_;
};

TEST_P(ResultHandOver, PostsUnqueuedOrdersWithTheirResultsAndStampsWhatTheQueueHolds)
{
    if (!ready())
        GTEST_SKIP();
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install([](const QString& code, const QStringList& p) {
        his::Backend::Reply r;
        // Only the order with number 3, which is HX3, gets a record back. The others get an empty
        // reply, which means they are not queued yet.
        if (code == QLatin1String(his::kOrderRecord) && p.value(4) == "3")
            r.value = "1|2|3|4|5|6|7|8|Q|";  // already queued
        return r;
    });
    const rlt011::HandOver out = rlt011::HandOverResults(key(), "20250311", "09:30", "NURSE");
    EXPECT_TRUE(out.error.isEmpty());
    EXPECT_EQ(out.posted, 2);
    // One more than was posted, because HX3 is stamped for being in the queue already. LX1 is on
    // another slip and is neither posted nor stamped.
    EXPECT_EQ(out.stamped, 3);
    const auto posts = fake->callsOf(QLatin1String(his::kPostRecord));
    ASSERT_EQ(posts.size(), 2u);
    const QStringList first = posts[0].params.value(0).split(u'|'), second = posts[1].params.value(0).split(u'|');
    ASSERT_EQ(first.size(), 23);  // 22 fields, each closed by "|"
    // Joins the patient P1, a 1, the link code SHX1 and the result 12 into one text.
    EXPECT_EQ(first[0] + first[7] + first[8] + first[20], "P11SHX112");
    EXPECT_EQ(second[20], QStringLiteral("긴 결과"));  // a long-text item sends its long result
    EXPECT_EQ(stamped(), QStringList({"HX1/20250311/NURSE", "HX2/20250311/NURSE", "HX3/20250311/NURSE"}));
}

TEST_P(ResultHandOver, LinkErrorStopsBeforeTheItemItFailedOn)
{
    if (!ready())
        GTEST_SKIP();
    his::FakeHospitalLink::install([](const QString& code, const QStringList& p) {
        his::Backend::Reply r;
        // Only the posting of HX2 fails, and the queries before it are answered normally.
        if (code == QLatin1String(his::kPostRecord) && p.value(0).contains("SHX2")) {
            r.error = 1;
            r.errorName = "<UNDEFINED>";
        }
        return r;
    });
    const rlt011::HandOver out = rlt011::HandOverResults(key(), "20250311", "09:30", "NURSE");
    EXPECT_FALSE(out.error.isEmpty());
    EXPECT_EQ(out.posted, 1);
    // What was done before the error is kept: HX1 stays stamped. HX3 comes after the failing item
    // and is not reached, so a later run still has both to hand over.
    EXPECT_EQ(stamped(), QStringList({"HX1/20250311/NURSE"}));
}

TEST_P(ResultHandOver, OtherSitesSendNothing)
{
    if (!ready())
        GTEST_SKIP();
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install();
    G_SiteCode = "other";
    const rlt011::HandOver out = rlt011::HandOverResults(key(), "20250311", "09:30", "NURSE");
    EXPECT_EQ(out.posted + out.stamped, 0);
    // Not even the query for queued orders may go out, so the site is checked before the link is
    // used.
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(stamped().isEmpty());
}

QVS_BOTH_ENGINES(ResultHandOver);

}  // namespace
