#include "records/clinical/RIMRHRAMT.h"
#include "AppraisalFixture.h"

namespace {

// A result row of examinee patnum's standard visit examined on orddat, with VALU01.. in order.
IMRHRAMTRow result(const QString& patnum, const QString& orddat, const QString& type, const QStringList& v)
{
    IMRHRAMTRow r{.PATNUM = patnum,
                  .EXMDAT = orddat,
                  .EXMSBK = "1",
                  .EXMTYP = "1",
                  .EXMKND = "01",
                  .EXMSEQ = "1",
                  .ORDDAT = orddat,
                  .HRATYP = type};
    QString* cols[] = {&r.VALU01, &r.VALU02, &r.VALU03, &r.VALU04, &r.VALU05,
                       &r.VALU06, &r.VALU07, &r.VALU08, &r.VALU09, &r.VALU10};
    for (int i = 0; i < v.size() && i < 10; ++i)
        *cols[i] = v[i];
    return r;
}

}  // namespace

class AppraisalResults : public AppraisalTest {
protected:
    QStringList tables() const override { return {"IMRHRAMT", "IMRESVMT", "IMPATBAT", "IMCUSTMT"}; }
    static void store(const IMRHRAMTRow& r, const QString& place = {}) { RIMRHRAMT().Insert(r, place); }

    using List = int (RIMRHRAMT::*)(const VisitDay&, const QString&, const QString&);
    // The rows of a risk list of the standard visit: "label value code".
    static QStringList risks(List list, const QString& orddat, const QString& type, int* n = nullptr)
    {
        RIMRHRAMT r;
        const int rows = (r.*list)({"P1", orddat, "1", "1", "01", "1", orddat}, type, "");
        if (n)
            *n = rows;
        QStringList out;
        for (int i = 0; i < r.HRANME.count(); ++i)
            out << r.HRANME[i] + " " + r.VALU01[i] + " " + r.HRATYP[i];
        return out;
    }
};

TEST_P(AppraisalResults, RiskListsRankTheStoredValues)
{
    store(result("P1", "20250310", "1", {"0.5", "0.3", "0.1", "0", "1.2", "0.4", "0.4", "0.25"}));
    store(result("P1", "20250310", "2", {"0.3", "0", "0.12", "0", "0.5", "0", "0.12", "0.2", "1"}));
    store(result("P1", "20250310", "3", {"", "", "0.2", "0", "0.6", "0.1", "0", "", "", "0.3"}));
    store(result("P1", "20250311", "2", {"0", "0", "", "0", "0", "0", "0", "0.7", "0"}));
    store(result("P1", "20250311", "3", {"", "", "0", "0", "0", "0", "0", "", "", "0"}));
    store(result("P1", "20250312", "1", {"0", "0", "0", "", "", "0.1", "", "", "", ""}));

    // Every cancer that has a value, "0" included; equal values by label code.
    EXPECT_EQ(risks(&RIMRHRAMT::SelectCancerRisks, "20250310", "1"),
              (QStringList{"폐암 1.2 5", "위암 0.4 6", "간암 0.4 7", "대장암 0.25 8", "유방암 0 4"}));
    EXPECT_EQ(risks(&RIMRHRAMT::SelectCancerRisks, "20250312", "1"), QStringList{"위암 0.1 6"});
    // Factors not "0" as numbers; cholesterol the sum of VALU01 and VALU08.
    EXPECT_EQ(risks(&RIMRHRAMT::SelectFactorRisks, "20250310", "2"),
              (QStringList{"신기능 1 9", "콜레스테롤 0.5 1", "흡연 0.5 5", "혈당 0.12 3", "운동부족 0.12 7"}));
    // Cholesterol listed by its second column alone; an empty value is not listed.
    EXPECT_EQ(risks(&RIMRHRAMT::SelectFactorRisks, "20250311", "2"), QStringList{"콜레스테롤 0.7 1"});
    EXPECT_EQ(risks(&RIMRHRAMT::SelectSixFactorRisks, "20250310", "3"),
              (QStringList{"흡연 0.6 5", "B형간염 0.3 10", "혈당 0.2 3", "음주 0.1 6"}));
    int n = 0;
    EXPECT_TRUE(risks(&RIMRHRAMT::SelectSixFactorRisks, "20250311", "3", &n).isEmpty());
    EXPECT_EQ(n, -1);
    EXPECT_TRUE(risks(&RIMRHRAMT::SelectCancerRisks, "20250310", "2", &n).size() == 5);  // the type passed is used
    EXPECT_TRUE(risks(&RIMRHRAMT::SelectFactorRisks, "20250313", "2", &n).isEmpty());
    EXPECT_EQ(n, -1);
}

TEST_P(AppraisalResults, KeyReadInsertAndUpdateOnTheirDatabases)
{
    store(result("P1", "20250310", "1", {"0.5", "0.3"}));
    RIMRHRAMT r;
    ASSERT_EQ(r.SelectByKey({"P1", "20250310", "1", "1", "01", "1", "20250310"}, "1"), 1);
    EXPECT_EQ(r.row(), result("P1", "20250310", "1", {"0.5", "0.3"}));
    EXPECT_EQ(RIMRHRAMT().SelectByKey({"P1", "20250310", "1", "1", "01", "1", "20250310"}, "2"), -1);

    RIMRHRAMT().Update(result("P1", "20250310", "1", {"0.9", "", "0.1"}));
    RIMRHRAMT().Update(result("P1", "20250310", "3", {"7"}));  // no such row: nothing changes
    RIMRHRAMT u;
    u.SelectByKey({"P1", "20250310", "1", "1", "01", "1", "20250310"}, "1");
    EXPECT_EQ(u.row(), result("P1", "20250310", "1", {"0.9", "", "0.1"}));
    EXPECT_EQ(count("QVSOCSD", "IMRHRAMT"), 1);
    const auto stamps = select("QVSOCSD", "SELECT ENTEID, ENTDAT, EDITID, EDITIP FROM IMRHRAMT");
    EXPECT_EQ(stamps.at(0, 0), "TESTER");
    EXPECT_TRUE(isStamp(stamps.at(1, 0)));
    EXPECT_EQ(stamps.at(3, 0), "10.1.2.3");

    // Field copy: "DN" writes the second database; the key read takes "DO" only.
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCS";
    store(result("P2", "20250310", "1", {"0.1"}), "DN");
    EXPECT_EQ(count("QVSOCS", "IMRHRAMT"), 2);
    EXPECT_EQ(count("QVSOCSC", "IMRHRAMT"), 0);
    EXPECT_EQ(RIMRHRAMT().SelectByKey({"P2", "20250310", "1", "1", "01", "1", "20250310"}, "1", "DN"), -1);
    EXPECT_EQ(RIMRHRAMT().SelectByKey({"P2", "20250310", "1", "1", "01", "1", "20250310"}, "1", "DO"), 1);
}

TEST_P(AppraisalResults, StatisticsListTheReceivedVisitsOfThePeriod)
{
    examinee("P1", "8001011000001", "김가", "총무");
    examinee("P2", "8001012000002", "이나", "개발");
    examinee("P5", "8001011000005", "박다", "총무");
    examinee("P6", "8001011000006", "최라", "총무");
    examinee("P7", "8001011000007", "정마", "총무");
    examinee("P3", "8001011000003", "강바", "총무");
    examinee("P4", "8001011000004", "조사", "총무");
    workplace("H0001", "1", "가나상사");
    workplace("H0002", "1", "다라전자");
    workplace("H0003", "2", "그 밖의 형태");
    struct Visit {
        const char *patnum, *orddat, *status, *custcd, *type;
    };
    for (const Visit& v : std::vector<Visit>{{"P1", "20250301", "B", "H0001", "1"},
                                             {"P2", "20250331", "D", "H0002", "1"},
                                             {"P3", "20250320", "A", "H0001", "1"},
                                             {"P4", "20250312", "C", "H0001", "1"},
                                             {"P5", "20250318", "B", "H0003", "1"},  // workplace without type "1"
                                             {"P6", "20250401", "B", "H0001", "1"},  // after the period
                                             {"P7", "20250311", "B", "H0001", "2"}}) {
        visit(v.patnum, v.orddat, v.status, v.custcd);
        store(result(v.patnum, v.orddat, v.type, {"0.5"}));
    }
    struct Case {
        QString patnum, custcd, sort, direction;
        QStringList patients;
    };
    const std::vector<Case> cases = {
        {"", "", "ORD", "A", {"P1", "P2"}}, {"", "", "ORD", "", {"P2", "P1"}},  {"", "", "PNO", "D", {"P2", "P1"}},
        {"", "", "PNM", "A", {"P1", "P2"}}, {"", "", "CST", "D", {"P2", "P1"}}, {"", "", "DPT", "A", {"P2", "P1"}},
        {"", "", "PKG", "A", {"P1", "P2"}}, {"P2", "", "ORD", "A", {"P2"}},     {"", "H0001", "ORD", "A", {"P1"}},
    };
    for (const Case& c : cases) {
        RIMRHRAMT r;
        const int n =
            r.ListForStatistics("20250301", "20250331", c.patnum, "", "", "", "", c.custcd, "1", c.sort, c.direction);
        EXPECT_EQ(n, int(c.patients.size()));
        EXPECT_EQ(r.PATNUM.list(), c.patients) << (c.patnum + c.custcd + c.sort + c.direction).toStdString();
    }
    RIMRHRAMT r;
    ASSERT_EQ(r.ListForStatistics("20250301", "20250331", "", "1", "1", "01", "1", "", "1", "???", ""), 2);
    QStringList unordered = r.PATNUM.list();
    unordered.sort();
    EXPECT_EQ(unordered, (QStringList{"P1", "P2"}));
    const int p1 = int(r.PATNUM.list().indexOf("P1"));
    EXPECT_EQ(r.RESNUM[p1], "8001011000001");
    EXPECT_EQ(r.PATNME[p1], "김가");
    EXPECT_EQ(r.DEPTNM[p1], "총무");
    EXPECT_EQ(r.CUSTNM[p1], "가나상사");
    EXPECT_EQ(r.CUSTCD[p1], "H0001");
    EXPECT_EQ(r.PKGNME[p1], "일반");
    EXPECT_EQ(r.VALU01[p1], "0.5");
    EXPECT_EQ(r.HRATYP[p1], "1");
    EXPECT_EQ(RIMRHRAMT().ListForStatistics("20250301", "20250331", "", "", "", "02", "", "", "1", "ORD", "A"), -1);
    EXPECT_EQ(RIMRHRAMT().ListForStatistics("20250301", "20250331", "", "", "", "", "", "", "3", "ORD", "A"), -1);
}

QVS_BOTH_ENGINES(AppraisalResults);
