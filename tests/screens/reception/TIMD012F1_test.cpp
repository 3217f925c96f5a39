/*
 * Checks a screen that lists reception visits over a period, using a small set of visits and
 * receipts written to the database before the screen opens. The fixture seeds the rows, opens the
 * screen through its registry and sets the period to January 2024. The tests then call the
 * screen's slots by name and read the outcome from the grid, whose row 0 is the header. Opening
 * leaves January unlisted, so a test has to trigger a listing before it reads any rows.
 */
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/TIMD012F1.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QWidget>

// Two examinees of one workplace share four visits with equal amounts, so the listed rows differ
// only by examinee, day, status and receipts.
class TIMD012F1DailyList : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRECEMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMPATBAT", {{"RESNO", "9001011234567"}, {"PATNME", "홍길동"}, {"PATNUM", "P1"}, {"CUSTCD", "C1"}});
        put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNME", "김철수"}, {"PATNUM", "P2"}, {"CUSTCD", "C1"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // Each visit owes 35000 + 5000 - 10000 - 20000 = 10000 before receipts. The one day fills
        // both EXMDAT and ORDDAT; the grid shows the first as 20240105 and the second as
        // 2024-01-05.
        auto visit = [this](const char* patnum, const char* day, const char* status) {
            put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                             {"EXMSEQ", "1"}, {"ORDDAT", day}, {"STATUS", status}, {"CUSTCD", "C1"},
                             {"EXAMYY", "2024"}, {"PKGNME", "일반"}, {"PKGAMT", "35000"}, {"PADAMT", "5000"},
                             {"CSTAMT", "10000"}, {"INSAMT", "20000"}, {"JUGDAT", "20240112"}});
        };
        visit("P1", "20240105", "B");
        visit("P2", "20240110", "A");
        // The day lies inside January, so only status C can keep this visit off the list.
        visit("P2", "20240111", "C");
        visit("P1", "20240205", "B");  // outside the period
        put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20240105"}, {"RECNUM", "1"},
                         {"RCPTYP", "Y"}, {"CASAMT", "3000"}, {"CARAMT", "1000"}});
        // Receipts that do not count as paid for the January visit: cancelled, not
        // a payment, or of the same examinee's February visit.
        put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20240105"}, {"RECNUM", "2"},
                         {"RCPTYP", "Y"}, {"CASAMT", "9000"}, {"CARAMT", "0"}, {"DELDAT", "20240106"}});
        // The stray receipts carry different amounts, so a wrong paid total tells which one
        // slipped in: 13000 for the cancelled one, 11000 for this one, 12000 for February's.
        put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20240105"}, {"RECNUM", "3"},
                         {"RCPTYP", "N"}, {"CASAMT", "7000"}, {"CARAMT", "0"}});
        put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240205"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20240205"}, {"RECNUM", "1"},
                         {"RCPTYP", "Y"}, {"CASAMT", "8000"}, {"CARAMT", "0"}});
        put("IMOCODMT", {{"GRPCOD", "STU"}, {"DTLCOD", "B"}, {"DTLNME", "접수"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반검진"}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // Deferred deletes wait for an event loop, so the queued ones are carried out here, before
        // the base class tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    QWidget* open()
    {
        QWidget* w = qvs::ScreenRegistry::factory("IMD012F1")(nullptr);
        w->show();  // lists today: nothing in the fixture
        // Setting the dates does not list again: the first test still finds the empty-list message
        // after both are set.
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        return w;
    }
};

TEST_P(TIMD012F1DailyList, ListsThePeriodWithPaidAndUnpaidAmounts)
{
    QWidget* w = open();
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    StringGrid* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 3);  // the cancelled visit and the February one are left out
    EXPECT_EQ(g->cells(TIMD012F1::DlOrddat, 0), "검진일자(2)");
    // The row order is not assumed here. P1 is in row 1 or 2, and 3 - p1 gives the other
    // examinee's row.
    int p1 = g->cells(TIMD012F1::DlPatnum, 1) == "P1" ? 1 : 2;
    EXPECT_EQ(g->cells(TIMD012F1::DlOrddat, p1), "2024-01-05");
    EXPECT_EQ(g->cells(TIMD012F1::DlPatnme, p1), "홍길동");
    EXPECT_EQ(g->cells(TIMD012F1::DlStatus, p1), "접수");
    EXPECT_EQ(g->cells(TIMD012F1::DlKnd, p1), "일반검진");
    EXPECT_EQ(g->cells(TIMD012F1::DlPaid, p1), "4000");
    EXPECT_EQ(g->cells(TIMD012F1::DlUnpaid, p1), "6,000");  // 35000 + 5000 - 10000 - 20000 - 4000
    EXPECT_EQ(g->cells(TIMD012F1::DlPkgamt, p1), "35,000");
    EXPECT_EQ(g->cells(TIMD012F1::DlCustnm, p1), "한국상사");
    // The fixture writes no URQDAT, and a missing date has to show as blank.
    EXPECT_EQ(g->cells(TIMD012F1::DlUrqdat, p1), "");
    EXPECT_EQ(g->cells(TIMD012F1::DlJugdat, p1), "2024-01-12");
    EXPECT_EQ(g->cells(TIMD012F1::DlExmdat, p1), "20240105");
    EXPECT_EQ(g->cells(TIMD012F1::DlExamyy, p1), "2024");
    EXPECT_EQ(g->cells(TIMD012F1::DlPaid, 3 - p1), "0");  // no receipt
    // P2 has no receipt, so the whole 10000 stays owed.
    EXPECT_EQ(g->cells(TIMD012F1::DlUnpaid, 3 - p1), "10,000");

    // The choice is followed by a new listing; within January only P2's visit of the 10th has
    // status A.
    w->findChild<QRadioButton*>("rg_status_1")->setChecked(true);  // reserved only
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(TIMD012F1::DlPatnum, 1), "P2");
    w->close();
}

TEST_P(TIMD012F1DailyList, HeaderClickTogglesTheDateOrder)
{
    QWidget* w = open();
    StringGrid* g = w->findChild<StringGrid*>("AdvStringGrid1");
    // No select call comes first: the header click itself fills the grid. The list starts newest
    // first, so the first click on column 6 turns it to oldest first.
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 6));  // D -> A
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->cells(TIMD012F1::DlOrddat, 1), "2024-01-05");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 1));  // order kept
    EXPECT_EQ(g->cells(TIMD012F1::DlOrddat, 1), "2024-01-05");
    // The click on column 1 in between must not disturb the toggle, so this one returns to newest
    // first.
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 6));  // A -> D
    EXPECT_EQ(g->cells(TIMD012F1::DlOrddat, 1), "2024-01-10");
    w->close();
}

QVS_BOTH_ENGINES(TIMD012F1DailyList);
