/*
 * Checks a dialog that lists one examinee's visits and hands the chosen one back through the
 * global G_RetItems. The fixture seeds three visits, fills in the period, number and name, and
 * only then shows the dialog, because showing it runs the listing. The tests read the grid, status
 * bar, dialog result and collected messages.
 */
#include "app/shell/DialogRegistry.h"
#include "support/ScreenDriver.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/TIMD013F1.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

class TIMD013F1Picker : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMPATBAT", {{"RESNO", "9001011234567"}, {"PATNME", "홍길동"}, {"PATNUM", "P1"}, {"CUSTCD", "C1"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // All three days fall in the period, so status C alone excludes the third visit.
        for (auto [d, st] : {std::pair{"20240105", "B"}, {"20240110", "A"}, {"20240111", "C"}})
            put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", d}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                             {"EXMSEQ", "1"}, {"ORDDAT", d}, {"STATUS", st}, {"CUSTCD", "C1"}, {"EXAMYY", "2024"},
                             {"PKGNME", "일반"}, {"PKGAMT", "35000"}});
        put("IMOCODMT", {{"GRPCOD", "STU"}, {"DTLCOD", "B"}, {"DTLNME", "접수"}, {"USETYP", "Y"}});
        // A leftover value from an earlier choice, so that the tests can tell an emptied slot from
        // one never filled.
        G_RetItems[1] = "OLD";
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    QDialog* open(const QString& patnum, const QString& name)
    {
        QDialog* d = qvs::DialogRegistry::create("IMD013F1", nullptr);
        d->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        d->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        d->findChild<QLineEdit*>("ed_patnum")->setText(patnum);
        d->findChild<QLabel*>("pn_patnme")->setText(name);
        d->show();
        return d;
    }
    // Declared before the sink that holds its address, so it is built first and destroyed last.
    QStringList messages_;
    drive::MessageSink messageSink_{&messages_};
};

TEST_P(TIMD013F1Picker, ListsTheVisitsNewestFirstAndHandsTheChoiceBack)
{
    QDialog* d = open("P1", "홍길동");
    EXPECT_TRUE(G_RetItems[1].isEmpty());  // emptied on show
    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 3);  // the cancelled visit is left out
    EXPECT_EQ(g->cells(TIMD013F1::VsPkgnme, 0), "묶음명(2)");
    EXPECT_EQ(g->cells(TIMD013F1::VsOrddat, 1), "2024-01-10");
    EXPECT_EQ(g->cells(TIMD013F1::VsOrddat, 2), "2024-01-05");
    EXPECT_EQ(g->cells(TIMD013F1::VsStatus, 2), "접수");
    EXPECT_EQ(g->cells(TIMD013F1::VsPkgamt, 2), "35,000");
    // Row 2 is the older visit, so 20240105 coming back proves that the clicked row was taken and
    // not the first. The dialog has to outlive its closing, as its result is read next.
    QMetaObject::invokeMethod(d, "AdvStringGrid1DblClick", Q_ARG(int, 2));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(G_RetItems[1], "20240105");
    EXPECT_EQ(G_RetItems[4], "01");
    EXPECT_EQ(G_RetItems[6], "2024");
}

TEST_P(TIMD013F1Picker, NoVisitsAndMissingExamineeAreSaid)
{
    QDialog* d = open("P9", "김철수");
    // P9 has no visits, and the name in the message comes from the label, since no seeded examinee
    // bears it.
    EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "김철수님의 자료가 없습니다.");
    d->findChild<QPushButton*>("bbt_Exit")->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(G_RetItems[1].isEmpty());

    QDialog* e = open("", "");
    // Comparing the whole list also shows that the first dialog, with no visits, raised no message
    // of its own.
    EXPECT_EQ(messages_, QStringList{"수진자 정보가 없습니다."});
    e->close();
}

QVS_BOTH_ENGINES(TIMD013F1Picker);
