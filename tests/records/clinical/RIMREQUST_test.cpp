#include "records/clinical/RIMREQUST.h"
#include "AppraisalFixture.h"

namespace {

IMREQUSTRow request(const QString& patnum, const QString& orddat, const QString& custcd, ColumnTexts given = {})
{
    IMREQUSTRow r{.PATNUM = patnum,
                  .ORDDAT = orddat,
                  .ORDTIM = "0930",
                  .EXMDAT = orddat,
                  .EXMDOT = "",
                  .CUSTCD = custcd,
                  .DEPTNM = "내과",
                  .CALNME = "홍간호사"};
    return setColumns(r, given);
}

}  // namespace

class Requests : public AppraisalTest {
protected:
    QStringList tables() const override { return {"IMREQUST", "IMPATBAT", "IMCUSTMT", "IMUSERMT"}; }
};

TEST_P(Requests, ListShowsEachRequestOfThePeriodOnce)
{
    examinee("P1", "8001011000001", "김가");
    examinee("P2", "8001011000002", "이나");
    examinee("P3", "8001011000003", "박다");
    examinee("P4", "8001011000004", "가라");
    workplace("H0001", "1", "가나상사");
    workplace("H0001", "2", "가나상사 측정");  // a second type of the same code
    workplace("H0009", "2", "측정만");
    RIMREQUST().Insert(request("P1", "20250301", "H0001"));
    RIMREQUST().Insert(request("P2", "20250331", ""));       // no workplace
    RIMREQUST().Insert(request("P3", "20250315", "H0009"));  // no workplace of type "1"
    RIMREQUST().Insert(request("P4", "20250315", "H7777"));  // no workplace row at all
    RIMREQUST().Insert(request("P5", "20250316", "H0001"));  // no examinee row
    RIMREQUST().Insert(request("P1", "20250401", "H0001"));
    G_UserId = "OTHER";
    RIMREQUST().Insert(request("P1", "20250302", "H0001"));
    struct Case {
        QString patnum, custcd, userid, unused;
        QStringList requests;  // "PATNUM ORDDAT"
    };
    const std::vector<Case> cases = {
        {"", "", "", "", {"P2 20250331", "P4 20250315", "P3 20250315", "P1 20250302", "P1 20250301"}},
        {"", "", "", "아무거나", {"P2 20250331", "P4 20250315", "P3 20250315", "P1 20250302", "P1 20250301"}},
        {"P1", "", "", "", {"P1 20250302", "P1 20250301"}},
        {"", "H0001", "", "", {"P1 20250302", "P1 20250301"}},
        {"", "", "TESTER", "", {"P2 20250331", "P4 20250315", "P3 20250315", "P1 20250301"}},
        {"", "", "OTHER", "", {"P1 20250302"}},
        {"P9", "", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMREQUST r;
        const int n = r.ListRequests("20250301", "20250331", c.patnum, c.custcd, c.userid, c.unused);
        QStringList listed;
        for (int i = 0; i < r.PATNUM.count(); ++i)
            listed << r.PATNUM[i] + " " + r.ORDDAT[i];
        EXPECT_EQ(n, c.requests.isEmpty() ? -1 : int(c.requests.size()));
        EXPECT_EQ(listed, c.requests) << (c.patnum + c.custcd + c.userid).toStdString();
    }
    // The text and the entering user's name come with the list; a user without a
    // row leaves the name empty.
    put("IMUSERMT", {{"USERID", "TESTER"}, {"USERNM", "김접수"}});
    exec("QVSOCSD", "UPDATE IMREQUST SET REMARK = :T WHERE PATNUM = 'P1' AND ORDDAT = '20250301'",
         {{"T", db::Value::fromText("혈압 재측정\n오후")}});
    RIMREQUST r;
    ASSERT_EQ(r.ListRequests("20250301", "20250301", "", "", "", ""), 1);
    EXPECT_EQ((QStringList{r.RESNUM[0], r.PATNME[0], r.CUSTNM[0], r.ENTEID[0], r.DEPTNM[0], r.CALNME[0],
                           r.USERNM[0], r.REMARK[0]}),
              (QStringList{"8001011000001", "김가", "가나상사", "TESTER", "내과", "홍간호사", "김접수",
                           "혈압 재측정\n오후"}));
    ASSERT_EQ(r.ListRequests("20250302", "20250302", "", "", "", ""), 1);
    EXPECT_EQ(r.ENTEID[0], "OTHER");
    EXPECT_EQ(r.USERNM[0], "");
    ASSERT_EQ(r.ListRequests("20250315", "20250331", "", "", "", ""), 3);
    EXPECT_EQ(r.CUSTNM.list(), (QStringList{"", "", ""}));  // without a workplace of type "1"
}

TEST_P(Requests, UpdateKeepsTheTextAndTheEnteringUser)
{
    RIMREQUST().Insert(request("P1", "20250301", "H0001"));
    exec("QVSOCSD", "UPDATE IMREQUST SET REMARK = :T WHERE PATNUM = 'P1'",
         {{"T", db::Value::fromText("혈압 재측정 바랍니다.\n오후 방문")}});
    const auto entered = select("QVSOCSD", "SELECT ENTDAT FROM IMREQUST").at(0, 0);
    G_UserId = "LATER";
    RIMREQUST().Update(request("P1", "20250301", "H0002", {{"ORDTIM", "1400"}, {"CALNME", ""}}));
    RIMREQUST().Update(request("P1", "20250302", "H0003"));  // no such request
    RIMREQUST r;
    ASSERT_EQ(r.SelectByKey("P1", "20250301"), 1);
    EXPECT_EQ(r.row(), request("P1", "20250301", "H0002", {{"ORDTIM", "1400"}, {"CALNME", ""}}));
    EXPECT_TRUE(r.ENTEID.isNull());
    const auto kept = select("QVSOCSD", "SELECT ENTEID, ENTDAT, EDITID FROM IMREQUST");
    EXPECT_EQ((QStringList{kept.at(0, 0), kept.at(1, 0), kept.at(2, 0)}), (QStringList{"TESTER", entered, "LATER"}));
    EXPECT_EQ(ReadTextIMREQUST("P1", "20250301"), "혈압 재측정 바랍니다.\n오후 방문");
    EXPECT_EQ(ReadTextIMREQUST("P1", "20250302"), "");

    RIMREQUST().Delete("P1", "20250302");
    EXPECT_EQ(count("QVSOCSD", "IMREQUST"), 1);
    RIMREQUST().Delete("P1", "20250301");
    EXPECT_EQ(RIMREQUST().SelectByKey("P1", "20250301"), -1);
    EXPECT_EQ(count("QVSOCSD", "IMREQUST"), 0);
}

TEST_P(Requests, DataPaths)
{
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCS";
    RIMREQUST().Insert(request("P1", "20250301", ""), "DN");
    RIMREQUST().Insert(request("P2", "20250301", ""), "DO");  // not honoured by the writers
    EXPECT_EQ(count("QVSOCS", "IMREQUST"), 1);
    EXPECT_EQ(count("QVSOCSC", "IMREQUST"), 1);
    EXPECT_EQ(RIMREQUST().SelectByKey("P1", "20250301", "DO"), 1);  // the in-house server
    EXPECT_EQ(RIMREQUST().SelectByKey("P1", "20250301", "DN"), -1);
    EXPECT_EQ(RIMREQUST().SelectByKey("P2", "20250301"), 1);
    exec("QVSOCS", "UPDATE IMREQUST SET REMARK = 'x'");
    EXPECT_EQ(ReadTextIMREQUST("P1", "20250301", "DN"), "x");
    EXPECT_EQ(ReadTextIMREQUST("P1", "20250301"), "");
    RIMREQUST().Delete("P1", "20250301", "DN");
    EXPECT_EQ(count("QVSOCS", "IMREQUST"), 0);
}

QVS_BOTH_ENGINES(Requests);
