// One examination day at the desk and on the calendar: the day's visits by status
// class, per workplace and package, per doctor, and the day's amounts.
#include "ReceptionListFixture.h"
#include <QMap>

class ReceptionDayLists : public ReceptionListTest {
protected:
    // On kDay besides the period visits A, B, F and G:
    //   K P0003 kind 03, form 2, judged and consulted, H0002, PK2, doctor DR2
    //   L P0006 kind 01, reserved, consulted
    //   M P0007 kind 04, cancelled, doctor DR2
    //   N P0003 kind 05, received, at H0009 (no workplace row of type "1"), doctor DR2
    // with workplace amounts 1000 (A), 2000 (B), 4000 (F), 8000 (G), 16000 (K) and
    // 32000 (N), RCPTYP "Y" for B and K and neither "Y" nor "N" for F, every visit
    // adding 10 for the workplace and 1 for the examinee.
    void SetUp() override
    {
        ReceptionListTest::SetUp();
        if (!ready())
            return;
        periodVisits();
        // clang-format off
        visit("P0003", kDay, {{"EXMKND", "03"}, {"EXMTYP", "2"}, {"STATUS", "D"}, {"CONTYP", "Y"},
                              {"CUSTCD", "H0002"}, {"PKGCOD", "PK2"}, {"JUGDOT", "DR2"}});
        visit("P0006", kDay, {{"STATUS", "A"}, {"CONTYP", "Y"}});
        visit("P0007", kDay, {{"EXMKND", "04"}, {"STATUS", "C"}, {"JUGDOT", "DR2"}});
        visit("P0003", kDay, {{"EXMKND", "05"}, {"STATUS", "B"}, {"CUSTCD", "H0009"}, {"JUGDOT", "DR2"}});
        // clang-format on
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGDOT = 'DR1' WHERE PATNUM IN ('P0004', 'P0005')");
        exec("QVSOCSD", "UPDATE IMRESVMT SET CADAMT = 10, PADAMT = 1 WHERE ORDDAT = '20250310'");
        for (const auto& [where, cstamt, rcptyp] :
             std::vector<std::tuple<const char*, int, const char*>>{{"PATNUM = 'P0001'", 1000, "N"},
                                                                    {"PATNUM = 'P0002'", 2000, "Y"},
                                                                    {"PATNUM = 'P0004'", 4000, "X"},
                                                                    {"PATNUM = 'P0005'", 8000, "N"},
                                                                    {"PATNUM = 'P0003' AND EXMKND = '03'", 16000, "Y"},
                                                                    {"PATNUM = 'P0003' AND EXMKND = '05'", 32000, "N"}})
            exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET CSTAMT = %1, RCPTYP = '%2' WHERE ORDDAT = '20250310' "
                                           "AND %3")
                                .arg(cstamt)
                                .arg(QLatin1String(rcptyp), QLatin1String(where)));
    }
};

TEST_P(ReceptionDayLists, DayVisitsOfAStatusClassByName)
{
    struct Case {
        const char* name;
        QString exmtyp, statusClass, custcd;
        QStringList expected;  // PATNUM/EXMKND
    };
    const std::vector<Case> cases = {
        {"reserved, consulted or not", "", "A", "", {"P0006/01"}},
        {"received, not consulted", "", "B", "", {"P0001/02"}},
        {"received and consulted, never judged", "", "D", "", {"P0002/01"}},
        {"all but cancelled", "", "", "", {"P0006/01", "P0001/02", "P0003/03", "P0002/01"}},
        {"another status", "", "C", "", {"P0007/04"}},
        {"no visit of that status", "", "X", "", {}},
        {"form", "2", "", "", {"P0003/03"}},
        {"workplace", "", "", "H0002", {"P0003/03"}},
        {"workplace and class", "", "B", "H0001", {"P0001/02"}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListDayVisits(kDay, c.exmtyp, c.statusClass, c.custcd);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"PATNUM", "EXMKND"}), c.expected) << c.name;
    }
    RIMRESVMT r;
    ASSERT_EQ(r.ListDayVisits(kDay, "", "D", ""), 1);
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 44);
    EXPECT_EQ(rows(r, {"CUSTNM", "JUGDOT", "CONTYP", "RESNO"}), QStringList{"가나상사/DR1/Y/9002022234567"});
    EXPECT_EQ(RIMRESVMT().ListDayVisits("", "", "", ""), -1);
}

// The counts the desk shows on the tabs of lists it has not filled: each the
// number of rows the list of that class would have.
TEST_P(ReceptionDayLists, DayVisitClassCountsMatchTheirLists)
{
    const std::vector<std::pair<QString, QString>> filters = {
        {"", ""}, {"1", ""}, {"2", ""}, {"", "H0001"}, {"", "H0002"}, {"1", "H0001"}, {"", "H9999"}};
    for (const auto& [exmtyp, custcd] : filters) {
        SCOPED_TRACE((exmtyp + "/" + custcd).toStdString());
        RIMRESVMT counts;
        ASSERT_EQ(counts.CountDayVisitClasses(kDay, exmtyp, custcd), 1);
        for (const auto& [statusClass, field] :
             std::vector<std::pair<QString, QString>>{{"A", "COUNT1"}, {"B", "COUNT2"}, {"D", "COUNT4"}}) {
            const int listed = RIMRESVMT().ListDayVisits(kDay, exmtyp, statusClass, custcd);
            EXPECT_EQ(counts.field(field)->text().toInt(), std::max(listed, 0)) << statusClass.toStdString();
        }
    }
    RIMRESVMT none;
    ASSERT_EQ(none.CountDayVisitClasses("19000101", "", ""), 1);
    EXPECT_EQ(none.COUNT1.text(), "0");
}

TEST_P(ReceptionDayLists, CalendarListsTakeCancelledVisitsUnlessAStatusIsGiven)
{
    struct Case {
        const char* name;
        QString status;
        QStringList expected;
    };
    for (const Case& c : std::vector<Case>{
             {"every status", "", {"P0006/01", "P0001/02", "P0003/03", "P0002/01", "P0007/04"}},
             {"cancelled", "C", {"P0007/04"}},
             {"received", "B", {"P0001/02", "P0002/01"}},
         }) {
        RIMRESVMT r;
        EXPECT_EQ(r.ListDayByStatus(kDay, c.status), int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"PATNUM", "EXMKND"}), c.expected) << c.name;
    }

    struct Filter {
        const char* name;
        QString exmsbk, exmtyp, exmknd, exmseq, status, custcd, pkgcod;
        QStringList expected;
    };
    const std::vector<Filter> filters = {
        {"none", "", "", "", "", "", "", "", {"P0006/01", "P0001/02", "P0003/03", "P0002/01", "P0007/04"}},
        {"half-year", "2", "", "", "", "", "", "", {"P0001/02", "P0002/01"}},
        {"form", "", "2", "", "", "", "", "", {"P0003/03"}},
        {"kind", "", "", "03", "", "", "", "", {"P0003/03"}},
        {"round", "", "", "", "2", "", "", "", {}},
        {"status", "", "", "", "", "A", "", "", {"P0006/01"}},
        {"workplace", "", "", "", "", "", "H0002", "", {"P0003/03"}},
        {"package", "", "", "", "", "", "", "PK2", {"P0003/03"}},
    };
    for (const Filter& c : filters) {
        RIMRESVMT r;
        const int n =
            r.ListDayByCompanyPackage(kDay, c.exmsbk, c.exmtyp, c.exmknd, c.exmseq, c.status, c.custcd, c.pkgcod);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"PATNUM", "EXMKND"}), c.expected) << c.name;
        if (n > 0) {
            int filled = 0;
            for (const db::Field* f : r.fields())
                filled += f->isArray();
            EXPECT_EQ(filled, 37) << c.name;
            EXPECT_TRUE(r.JUGDOT.isNull()) << c.name;
        }
    }
}

TEST_P(ReceptionDayLists, MonthCountsAgreeWithEachDaysList)
{
    // One statement for the month gives, per day and status, what the day list holds.
    RIMRESVMT month;
    const int n = month.CountDaysByStatus(kFrom, kTo);
    ASSERT_GT(n, 0);
    QMap<QString, int> counted;
    for (int i = 0; i < n; ++i)
        counted[month.ORDDAT[i] + "/" + month.STATUS[i]] = month.COUNT1[i].toInt();
    QMap<QString, int> listed;
    for (int d = 1; d <= 31; ++d) {
        const QString day = QStringLiteral("202503%1").arg(d, 2, 10, QLatin1Char('0'));
        RIMRESVMT r;
        const int m = r.ListDayByStatus(day, "");
        for (int i = 0; i < m; ++i)
            ++listed[day + "/" + r.STATUS[i]];
    }
    EXPECT_EQ(counted, listed);
    EXPECT_EQ(counted.value(QString(kDay) + "/B"), 2);  // A and B; F and G lack an examinee, N a workplace
    EXPECT_EQ(counted.value(QString(kDay) + "/C"), 1);
    EXPECT_FALSE(counted.contains("20250401/B"));  // X lies after the period
    EXPECT_EQ(RIMRESVMT().CountDaysByStatus("20250401", "20250430"), 1);
    EXPECT_EQ(RIMRESVMT().CountDaysByStatus("20250501", "20250531"), -1);
}

TEST_P(ReceptionDayLists, DoctorCountsCountVisitRowsAndDifferentWorkplaces)
{
    struct Case {
        const char* name;
        QString orddat, status, custcd, jugdot;
        QStringList expected;  // JUGDOT/visits/workplaces, by doctor, the visits without one last
    };
    const std::vector<Case> cases = {
        {"every status, any examinee and workplace", kDay, "", "", "", {"DR1/4/1", "DR2/3/3", "/1/1"}},
        {"received", kDay, "B", "", "", {"DR1/4/1", "DR2/1/1"}},
        {"received at a workplace", kDay, "B", "H0001", "", {"DR1/4/1"}},
        {"one doctor", kDay, "", "", "DR2", {"DR2/3/3"}},
        {"a day without visits", "20250311", "", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.CountByDoctor(c.orddat, c.status, c.custcd, c.jugdot);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"JUGDOT", "PATNUM", "CUSTCD"}), c.expected) << c.name;
    }
}

TEST_P(ReceptionDayLists, DayAmountsSplitTheWorkplaceAmountByTheReceiptFlag)
{
    const QStringList fields = {"PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT", "INDAMT"};
    struct Case {
        const char* name;
        QString orddat, exmtyp;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        // Received and judged visits only; F's flag adds it to neither workplace sum.
        {"the day", kDay, "", {"300000/41000/120000/60/6/18000"}},
        {"one form", kDay, "2", {"50000/0/20000/10/1/16000"}},
        {"a day without received visits", "20250311", "", {"/////"}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        EXPECT_EQ(r.SumDayAmounts(c.orddat, c.exmtyp), 1) << c.name;
        EXPECT_EQ(rows(r, fields), c.expected) << c.name;
    }
}

TEST_P(ReceptionDayLists, DaySumsPerWorkplaceCountExamineesByStatusAndTakeOnlyStandingPaidReceipts)
{
    // Visit A: a paid receipt, a paid one that was cancelled, an open one; B: a paid
    // receipt of another day; the cancelled visit M and the visit N at a workplace
    // without its own row: paid receipts that the sums never see.
    auto receipt = [](const QString& patnum, const QString& recnum, ColumnTexts given) {
        IMRECEMTRow r = receiptRow(patnum, kDay, recnum, {{"RCPTYP", "Y"}, {"CASAMT", "0"}, {"CARAMT", "0"}});
        RIMRECEMT().Insert(setColumns(r, given));
    };
    receipt("P0001", "1", {{"EXMSBK", "2"}, {"EXMKND", "02"}, {"CASAMT", "1000"}, {"CARAMT", "500"}});
    receipt("P0001", "2", {{"EXMSBK", "2"}, {"EXMKND", "02"}, {"CASAMT", "9000"}, {"DELDAT", "20250311"}});
    receipt("P0001", "3", {{"EXMSBK", "2"}, {"EXMKND", "02"}, {"CASAMT", "7000"}, {"RCPTYP", "N"}});
    receipt("P0002", "4", {{"EXMSBK", "2"}, {"RECDAT", "20250311"}, {"CASAMT", "200"}});
    receipt("P0007", "5", {{"EXMKND", "04"}, {"CASAMT", "3000"}});
    receipt("P0003", "6", {{"EXMKND", "05"}, {"CASAMT", "5000"}});

    const QStringList fields = {"CUSTNM", "CUSTCD", "EXMKND", "PKGCOD", "COUNT1", "COUNT2",
                                "COUNT3", "COUNT4", "COUNT5", "PKGAMT", "CASAMT", "CARAMT"};
    struct Case {
        const char* name;
        QString orddat, exmtyp, status, custcd;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"the day",
         kDay,
         "",
         "",
         "",
         {"가나상사/H0001/01/PK1/1/3/0/0/1/200000/200/0", "가나상사/H0001/02/PK1/0/1/0/0/0/50000/1000/500",
          "다라공업/H0002/03/PK2/0/0/0/1/0/50000/0/0"}},
        {"received",
         kDay,
         "",
         "B",
         "",
         {"가나상사/H0001/01/PK1/0/3/0/0/1/150000/200/0", "가나상사/H0001/02/PK1/0/1/0/0/0/50000/1000/500"}},
        {"form", kDay, "2", "", "", {"다라공업/H0002/03/PK2/0/0/0/1/0/50000/0/0"}},
        {"workplace", kDay, "", "", "H0002", {"다라공업/H0002/03/PK2/0/0/0/1/0/50000/0/0"}},
        {"cancelled visits are never counted", kDay, "", "C", "", {}},
        {"a day without visits", "20250311", "", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.SumDayByCompany(c.orddat, c.exmtyp, c.status, c.custcd);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, fields), c.expected) << c.name;
        // The count the desk shows for the list out of view.
        RIMRESVMT count;
        ASSERT_EQ(count.CountDayByCompany(c.orddat, c.exmtyp, c.status, c.custcd), 1) << c.name;
        EXPECT_EQ(count.COUNT1.text().toInt(), int(c.expected.size())) << c.name;
    }
}

TEST_P(ReceptionDayLists, DayFiguresAreTheDayAmountsPaymentsAndSumCountsInOneRead)
{
    // A receipt paid 3,000 cash on kDay and 2,000 more the next day (the receipt
    // carries the last payment's day and the whole 5,000); a card payment of kDay
    // cancelled the next day (the receipt deleted, the cancel a row of its own).
    IMRECEMTRow r = receiptRow("P0001", kDay, "1", {{"RCPTYP", "Y"}, {"RCPDAT", "20250311"}, {"CASAMT", "5000"},
                                                    {"CARAMT", "0"}, {"EXMKND", "02"}});
    RIMRECEMT().Insert(r);
    RIMRECEMT().Insert(receiptRow("P0002", kDay, "2", {{"RCPTYP", "Y"}, {"RCPDAT", kDay}, {"CASAMT", "0"},
                                                       {"CARAMT", "9000"}, {"DELDAT", "20250311"}}));
    int ordnum = 0;
    auto money = [&](const QString& patnum, const QString& day, const char* cash, const char* card) {
        put("IMMAGAMT", {{"PATNUM", patnum}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"ORDNUM", QString::number(++ordnum)}, {"CASAMT", cash},
                         {"CARAMT", card}, {"RECDAT", kDay}, {"RECNUM", "1"}});
    };
    money("P0001", kDay, "0", "0");  // the reception's row
    money("P0001", kDay, "3000", "0");
    money("P0002", kDay, "0", "9000");
    money("P0001", "20250311", "2000", "0");
    money("P0002", "20250311", "0", "-9000");
    const QMap<QString, std::pair<double, double>> paidOn = {
        {kDay, {3000, 9000}}, {"20250311", {2000, -9000}}, {"20250312", {0, 0}}};

    const QStringList amounts = {"PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT", "INDAMT"};
    for (const QString& day : {kDay, QStringLiteral("20250311"), QStringLiteral("20250312")})
        for (const QString& form : {QString(), QStringLiteral("2")}) {
            const std::string name = (day + u'/' + form).toStdString();
            RIMRESVMT separate;
            separate.SumDayAmounts(day, {});
            RIMRESVMT every, received;
            every.CountDayByCompany(day, form, {}, {});
            received.CountDayByCompany(day, form, QStringLiteral("B"), {});

            RIMRESVMT one;
            ASSERT_EQ(one.SumDayFigures(day, form, true, true), 1) << name;
            EXPECT_EQ(rows(one, amounts), rows(separate, amounts)) << name;
            EXPECT_EQ(one.CASAMT.text().toDouble(), paidOn.value(day).first) << name;
            EXPECT_EQ(one.CARAMT.text().toDouble(), paidOn.value(day).second) << name;
            EXPECT_EQ(one.COUNT1.text().toInt(), every.COUNT1.text().toInt()) << name;
            EXPECT_EQ(one.COUNT2.text().toInt(), received.COUNT1.text().toInt()) << name;
            // Without the counts the same amounts.
            RIMRESVMT plain;
            ASSERT_EQ(plain.SumDayFigures(day, form, false, false), 1) << name;
            EXPECT_EQ(rows(plain, amounts), rows(separate, amounts)) << name;
            // With the doctors' counts: CountByDoctor's rows in its order, the figures on each.
            for (const QString& status : {QStringLiteral("B"), QStringLiteral("A")}) {
                RIMRESVMT doctors;
                const int d = doctors.CountByDoctor(day, status, {}, {});
                RIMRESVMT beside;
                const int n = beside.SumDayFigures(day, form, true, true, status);
                ASSERT_EQ(n, std::max(d, 1)) << name;
                const QStringList counts = {"JUGDOT", "PATNUM", "CUSTCD"};
                EXPECT_EQ(rows(beside, counts), d > 0 ? rows(doctors, counts) : QStringList({"//"})) << name;
                for (int i = 0; i < n; ++i) {
                    EXPECT_EQ(beside.PKGAMT[i], one.PKGAMT.text()) << name;
                    EXPECT_EQ(beside.CARAMT[i], one.CARAMT.text()) << name;
                    EXPECT_EQ(beside.COUNT2[i], one.COUNT2.text()) << name;
                }
            }
        }
}

QVS_BOTH_ENGINES(ReceptionDayLists);
