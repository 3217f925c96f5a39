// The money of many visits: closing lists and sums, payments of a period and the
// personal sales ledger.
#include "ChargeFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"

namespace {

// Row i of the named fields of a list read, joined by "/".
QStringList rowsOf(const db::Record& r, const QStringList& fields)
{
    QStringList out;
    const int n = r.field(fields.first())->count();
    for (int i = 0; i < n; ++i) {
        QStringList v;
        for (const QString& f : fields)
            v << r.field(f)->at(i);
        out << v.join("/");
    }
    return out;
}

}  // namespace

class ChargeLists : public ChargeTest {
protected:
    void SetUp() override
    {
        ChargeTest::SetUp();
        if (!ready())
            return;
        examinee("P0001", "김철수");
        examinee("P0002", "이영희");
        examinee("P0003", "박민수");
        // The workplace "H0001" has a partner row besides its own: it must not double the lists.
        workplace("H0001", "1", "한국상사");
        workplace("H0001", "2", "한국상사협력");
        workplace("H0002", "1", "대한공업");
    }
    // A payment row of a visit: cash and card as given, receipt RECDAT/RECNUM.
    static void payment(ColumnTexts given, ColumnTexts stamps = {})
    {
        IMMAGAMTRow r = charge({{"REMARK", "현금수납자료"}, {"RCPTYP", "Y"}, {"RECDAT", kChargeDay}, {"RECNUM", "1"}});
        putWithStamps(setColumns(r, given), stamps);
    }
};

TEST_P(ChargeLists, ClosingListHoldsTheDaysUnpaidReceiptsThenItsPayments)
{
    visit();  // P0001 at H0001
    receipt({{"PKGAMT", "10000"}, {"PADAMT", "2000"}});
    receipt({{"RECNUM", "2"}, {"RECDAT", "20250311"}});  // raised on another day
    receipt({{"RECNUM", "3"}, {"RCPTYP", "Y"}, {"CASAMT", "11996"}});  // paid: 4 won is nothing once rounded
    // Paid in part: what it still owes is an unpaid line.
    visit({{"EXMKND", "02"}});
    receipt({{"EXMKND", "02"}, {"RCPTYP", "Y"}, {"RCPDAT", kChargeDay}, {"CASAMT", "5000"}, {"CARAMT", "3000"}});
    payment({{"ORDNUM", "2"}, {"CASAMT", "5000"}});
    putCharge({{"ORDNUM", "1"}, {"PKGAMT", "50000"}});                      // reception row: no money paid
    payment({{"ORDNUM", "1"}, {"ORDDAT", "20250312"}, {"CARAMT", "700"}});  // outside the period
    // A visit without a workplace and one whose workplace is unknown still count.
    visit({{"PATNUM", "P0002"}, {"CUSTCD", ""}});
    receipt({{"PATNUM", "P0002"}, {"CUSTCD", ""}, {"PKGAMT", "3000"}, {"PADAMT", "0"}});
    payment({{"PATNUM", "P0002"}, {"ORDNUM", "1"}, {"CASAMT", "3000"}, {"CUSTCD", ""}});
    visit({{"PATNUM", "P0003"}, {"CUSTCD", "H0009"}, {"STATUS", "D"}, {"MAGDAT", "20250310"}});
    receipt({{"PATNUM", "P0003"}, {"CUSTCD", "H0009"}, {"PKGAMT", "4000"}, {"PADAMT", "0"}});
    payment({{"PATNUM", "P0003"}, {"ORDNUM", "1"}, {"CARAMT", "4000"}, {"CUSTCD", "H0009"}, {"MAGDAT", "20250310"}});
    // A reserved visit (its reception cancelled after its money) lists no receipt,
    // but its money is the day's as long as it is not closed.
    visit({{"EXMSEQ", "2"}, {"STATUS", "A"}});
    receipt({{"EXMSEQ", "2"}});
    payment({{"EXMSEQ", "2"}, {"CASAMT", "100"}});

    // A receipt's line carries its amounts and what it took so far (PKGAMT, PADAMT,
    // CSTAMT, INSAMT, PAIDAMT), from which the payment rules tell what it owes.
    const QStringList fields = {"PATNUM", "RCPTYP", "ORDNUM", "RECNUM", "RCPDAT", "PKGAMT", "PADAMT",
                                "CSTAMT", "INSAMT", "PAIDAMT", "CASAMT", "CARAMT", "MAGDAT", "RESNUM",
                                "PATNME", "CUSTNM", "SAUPNO"};
    const QString r1 = "P0001/N/0/1//10000/2000/0/0/0/0/0//8001011000001/김철수/한국상사/SH00011";
    const QString r1part = "P0001/N/0/1//10000/2000/0/0/8000/0/0//8001011000001/김철수/한국상사/SH00011";
    const QString r2 = "P0002/N/0/1//3000/0/0/0/0/0/0//8001011000002/이영희//";
    // Owed on a visit whose money was closed: still open, with no closing date.
    const QString r3 = "P0003/N/0/1//4000/0/0/0/0/0/0//8001011000003/박민수//";
    const QString p1 = "P0001/Y/2/1/20250310/5000/0/0/0/0/5000/0//8001011000001/김철수/한국상사/SH00011";
    const QString p2 = "P0002/Y/1/1/20250310/3000/0/0/0/0/3000/0//8001011000002/이영희//";
    const QString p3 = "P0003/Y/1/1/20250310/4000/0/0/0/0/0/4000/20250310/8001011000003/박민수//";
    const QString p4 = "P0001/Y/1/1/20250310/100/0/0/0/0/100/0//8001011000001/김철수/한국상사/SH00011";
    struct Case {
        QString exmtyp, closed;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"", "", {r1, r1part, r3, r2, p1, p4, p3, p2}},
        {"1", "", {r1, r1part, r3, r2, p1, p4, p3, p2}},
        {"2", "", {}},
        {"", "Y", {p3}},
        {"", "N", {r1, r1part, r3, r2, p1, p4, p2}},
        {"", "other", {r1, r1part, r3, r2, p1, p4, p3, p2}},
    };
    for (const Case& c : cases) {
        RIMMAGAMT m;
        const int n = m.ListReceiptsForClosing(kChargeDay, kChargeDay, c.exmtyp, c.closed);
        EXPECT_EQ(n, c.rows.isEmpty() ? -1 : int(c.rows.size())) << c.exmtyp.toStdString() << c.closed.toStdString();
        EXPECT_EQ(rowsOf(m, fields).join(" | ").toStdString(), c.rows.join(" | ").toStdString())
            << c.exmtyp.toStdString() << "/" << c.closed.toStdString();
    }
    // The visit key and the package come along.
    RIMMAGAMT m;
    m.ListReceiptsForClosing(kChargeDay, "20250312", "", "N");
    EXPECT_EQ(
        rowsOf(m, {"EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "CUSTCD", "PKGCOD", "PKGNME", "RECDAT"})
            .value(0),
        "20250310/1/1/01/1/20250310/H0001/P0101/일반검진/20250310");
    EXPECT_EQ(m.PATNUM.count(), 8);  // the payment of 20250312 joins the period

    // Off the in-house session "DN" reads the second database (the in-house file
    // here); "DO" is no place of this list.
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCS";
    for (const auto& [place, rows] : {std::pair<QString, int>{"", -1}, {"DO", -1}, {"DN", 8}})
        EXPECT_EQ(RIMMAGAMT().ListReceiptsForClosing(kChargeDay, kChargeDay, "", "", place), rows)
            << place.toStdString();
}

TEST_P(ChargeLists, ClosingSumsCountEachVisitOncePerWorkplaceDay)
{
    visit();
    visit({{"PATNUM", "P0002"}, {"PADAMT", "1000"}});
    // The examinee's second visit of the day adds amounts, not an examinee.
    visit({{"EXMSEQ", "2"}, {"PKGAMT", "10000"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CADAMT", "500"}});
    // Nothing for the workplace or the corporation: left out.
    visit({{"PATNUM", "P0003"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"PADAMT", "9000"}});
    visit({{"PATNUM", "P0003"}, {"EXMSEQ", "2"}, {"CUSTCD", "H0002"}, {"ORDDAT", "20250311"}});
    visit({{"PATNUM", "P0003"}, {"EXMSEQ", "3"}, {"CUSTCD", "H0002"}, {"MAGDAT", "20250310"}});
    visit({{"PATNUM", "P0002"}, {"EXMSEQ", "2"}, {"STATUS", "C"}});
    visit({{"PATNUM", "P0002"}, {"EXMSEQ", "3"}, {"EXMTYP", "2"}});

    const QStringList fields = {"CUSTCD", "CUSTNM", "SAUPNO", "ORDDAT", "EXMTYP", "EXMKND", "MAGDAT",
                                "PATNUM", "PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT"};
    const QString h1 = "H0001/한국상사/SH00011/20250310/1/01//2/110000/60000/40000/500/1000";
    const QString h1b = "H0001/한국상사/SH00011/20250310/2/01//1/50000/30000/20000/0/0";
    const QString h2 = "H0002/대한공업/SH00021/20250310/1/01/20250310/1/50000/30000/20000/0/0";
    const QString h2n = "H0002/대한공업/SH00021/20250311/1/01//1/50000/30000/20000/0/0";
    struct Case {
        QString exmtyp, closed, sort;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"", "", "", {h2, h2n, h1, h1b}}, {"", "", "ORD", {h2, h1, h1b, h2n}},
        {"1", "", "", {h2, h2n, h1}},     {"", "Y", "", {h2}},
        {"", "N", "ORD", {h1, h1b, h2n}},
    };
    for (const Case& c : cases) {
        RIMMAGAMT m;
        m.SumVisitsByCompany(kChargeDay, "20250311", c.exmtyp, c.closed, c.sort);
        EXPECT_EQ(rowsOf(m, fields), c.rows)
            << c.exmtyp.toStdString() << "/" << c.closed.toStdString() << "/" << c.sort.toStdString();
    }
    RIMMAGAMT none;
    EXPECT_EQ(none.SumVisitsByCompany("20250312", "20250320", "", "", ""), -1);
    EXPECT_TRUE(none.PATNUM.isNull());
}

TEST_P(ChargeLists, PaymentsOfAPeriodBySortAndFilter)
{
    examinee("P0004", "무번호", {{"RESNO", " "}});
    visit();
    visit({{"PATNUM", "P0002"}, {"CUSTCD", "H0002"}, {"STATUS", "A"}});
    visit({{"PATNUM", "P0004"}});
    // P0001: a cash payment on 20250311 and its cancel, a card payment on 20250312.
    const ColumnTexts ws1 = {{"EDITIP", "ws1"}, {"ENTEID", "DESK1"}};
    const ColumnTexts ws2 = {{"EDITIP", "ws2"}, {"ENTEID", "DESK2"}};
    payment({{"ORDNUM", "1"}, {"ORDDAT", "20250311"}, {"RECDAT", "20250311"}, {"CASAMT", "5000"}}, ws1);
    payment({{"ORDNUM", "2"}, {"ORDDAT", "20250311"}, {"RECDAT", "20250311"}, {"CASAMT", "-5000"}}, ws2);
    payment({{"ORDNUM", "1"}, {"ORDDAT", "20250312"}, {"RECDAT", "20250312"}, {"CARAMT", "8000"}}, ws1);
    // P0002 at "H0002", its own row still reserved: listed all the same.
    payment({{"PATNUM", "P0002"},
             {"ORDNUM", "1"},
             {"ORDDAT", "20250311"},
             {"RECDAT", "20250310"},
             {"CARAMT", "3000"},
             {"CUSTCD", "H0002"},
             {"STATUS", "A"}},
            ws2);
    putCharge({{"ORDNUM", "3"}, {"ORDDAT", "20250311"}, {"PKGAMT", "50000"}});                   // no money
    payment({{"PATNUM", "P0004"}, {"ORDNUM", "1"}, {"ORDDAT", "20250311"}, {"CASAMT", "100"}});  // no resident number
    payment({{"PATNUM", "P0003"}, {"ORDNUM", "1"}, {"ORDDAT", "20250311"}, {"CASAMT", "100"}});  // no visit
    payment({{"ORDNUM", "1"}, {"ORDDAT", "20250313"}, {"CASAMT", "100"}});                       // after the period

    const QString c1 = "P0001/1/20250311/5000/0";
    const QString c2 = "P0001/2/20250311/-5000/0";
    const QString k1 = "P0001/1/20250312/0/8000";
    const QString k2 = "P0002/1/20250311/0/3000";
    struct Case {
        const char* name;
        QString sort, direction, exmknd, custcd, editip;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        // A visit's events in the order they happened: the payment, then its cancel.
        {"receipt date, oldest first", "REC", "A", "", "", "", {k2, c1, c2, k1}},
        {"receipt date, newest first", "REC", "D", "", "", "", {k1, c1, c2, k2}},
        {"cash first", "TYP", "D", "", "", "", {c1, c2, k1, k2}},
        {"card first", "TYP", "A", "", "", "", {k1, k2, c1, c2}},
        {"workstation, card first", "RIP", "A", "", "", "", {k1, c1, k2, c2}},
        {"workstation, last first", "RIP", "D", "", "", "", {k2, c2, k1, c1}},
        {"one workstation", "REC", "A", "", "", "ws1", {c1, k1}},
        {"one workplace", "REC", "A", "", "H0002", "", {k2}},
        {"another kind", "REC", "A", "02", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMMAGAMT m;
        m.ListPayments("20250310", "20250312", "", "", c.exmknd, "", c.custcd, c.editip, c.sort, c.direction);
        EXPECT_EQ(rowsOf(m, {"PATNUM", "ORDNUM", "ORDDT2", "CASAMT", "CARAMT"}), c.rows) << c.name;
    }
    // Without a known sort key the rows come in no particular order.
    RIMMAGAMT any;
    EXPECT_EQ(any.ListPayments("20250310", "20250312", "", "", "", "", "", "", "", "A"), 4);
    RIMMAGAMT m;
    m.ListPayments("20250312", "20250312", "1", "1", "01", "1", "H0001", "ws1", "REC", "A");
    EXPECT_EQ(rowsOf(m, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDT2", "ORDDAT", "PKGCOD",
                         "RESNO", "PATNME", "RECDAT", "RECNUM", "RECEID", "EDITIP"}),
              QStringList{"P0001/20250310/1/1/01/1/20250312/20250310/P0101/8001011000001/김철수/20250312/1/DESK1/ws1"});
}

TEST_P(ChargeLists, SalesLedgerListsOpenReceiptsAndPaymentsOfTheReceiptDates)
{
    visit();
    visit({{"PATNUM", "P0002"}, {"CUSTCD", "H0002"}});
    visit({{"PATNUM", "P0003"}, {"STATUS", "C"}});
    receipt({{"PKGAMT", "10000"},
             {"CSTAMT", "1"},
             {"INSAMT", "2"},
             {"CADAMT", "3"},
             {"PADAMT", "4"},
             {"ENTDAT", "20250310 090000"}});
    receipt({{"RECNUM", "2"}, {"DELDAT", "20250310"}});  // cancelled
    receipt({{"RECNUM", "3"}, {"RCPTYP", "Y"}});         // paid
    receipt({{"PATNUM", "P0003"}, {"RECNUM", "4"}});     // its visit cancelled
    receipt(
        {{"PATNUM", "P0002"}, {"RECNUM", "5"}, {"CUSTCD", "H0002"}, {"PKGAMT", "7000"}, {"ENTDAT", "20250310 100000"}});
    payment({{"ORDNUM", "2"}, {"CASAMT", "6000"}, {"CARAMT", "1000"}}, {{"ENTDAT", "20250310 110000"}});
    payment({{"ORDNUM", "3"}, {"CASAMT", "-6000"}, {"CARAMT", "-1000"}}, {{"ENTDAT", "20250310 120000"}});
    payment({{"ORDNUM", "4"}, {"CASAMT", "1"}, {"RECDAT", "20250312"}});  // another receipt date

    const QStringList fields = {"PATNUM", "RCPTYP", "RECNUM", "PKGAMT", "CSTAMT",
                                "INSAMT", "CADAMT", "PADAMT", "CASAMT", "CARAMT"};
    const QString o1 = "P0001/N/1/10000/1/2/3/4/0/0";
    const QString o2 = "P0002/N/5/7000/0/0/0/2000/0/0";
    const QString y1 = "P0001/Y/1/7000/0/0/0/0/6000/1000";
    const QString y2 = "P0001/Y/1/-7000/0/0/0/0/-6000/-1000";
    struct Case {
        const char* name;
        QString filter, custcd, sort, direction;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        // A receipt's payment date (its RECDAT here) is empty until it is paid: it sorts last.
        {"both, by name", "", "", "NME", "A", {y1, y2, o1, o2}},
        {"both, by name turned round", "", "", "NME", "D", {o2, y1, y2, o1}},
        {"open receipts", "N", "", "NME", "A", {o1, o2}},
        {"payments", "Y", "", "NME", "A", {y1, y2}},
        {"cash first", "", "", "TYP", "D", {y1, y2, o1, o2}},
        {"one workplace", "", "H0002", "NME", "A", {o2}},
    };
    for (const Case& c : cases) {
        RIMMAGAMT m;
        m.ListReceiptsAndPayments(kChargeDay, "20250311", c.custcd, c.filter, c.sort, c.direction);
        EXPECT_EQ(rowsOf(m, fields), c.rows) << c.name;
    }
    // A receipt's date is its receipt date and RECDAT its payment date; a payment's
    // ORDDAT the visit's examination date and RECDAT its receipt date.
    exec("QVSOCSD", "UPDATE IMRECEMT SET RCPDAT = '20250315' WHERE RECNUM = 1");
    RIMMAGAMT m;
    m.ListReceiptsAndPayments(kChargeDay, kChargeDay, "H0001", "", "REC", "A");
    EXPECT_EQ(rowsOf(m, {"RCPTYP", "ORDDAT", "RECDAT", "ENTDAT", "PKGCOD", "RESNO", "PATNME"}),
              QStringList({"Y/20250310/20250310/20250310 110000/P0101/8001011000001/김철수",
                           "Y/20250310/20250310/20250310 120000/P0101/8001011000001/김철수",
                           "N/20250310/20250315/20250310 090000/P0101/8001011000001/김철수"}));
    EXPECT_THROW(RIMMAGAMT().ListReceiptsAndPayments(kChargeDay, kChargeDay, "", "X", "REC", "A"), db::DbError);
}

TEST_P(ChargeLists, ClosingDetailStubReadsNothing)
{
    RIMMAGAMT m;
    m.PATNUM.setText("kept");
    EXPECT_EQ(m.EmptyStub(kChargeDay, "A", "H0001", ""), -1);
    EXPECT_EQ(m.PATNUM.text(), "kept");
}

QVS_BOTH_ENGINES(ChargeLists);
