// The day's statistics sheet: the day's visits per workplace and kind with
// their item counts and totals, and the kind text of a package code.
#include "app/shell/DialogRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/ReceptionLists.h"
#include "screens/reception/TIMD021F1.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>

TEST(DayStatisticsKind, NamesBothKindsOfThePackageCode)
{
    const QHash<QString, QString> kinds = {{"01", "일반검진"}, {"02", "특수검진"}, {"07", "생애전환기검진"}};
    struct Case {
        const char* pkgcod;
        const char* text;
        const char* flag;
    };
    const Case cases[] = {
        {"P0201", "일반+특수", "A"},  // characters 4-5 first, then 2-3
        {"P07", "생애", ""},          // 2-3 alone: the kind of the row counts the items
        {"P  02", "특수", "A"},
        {"P0199", "일반", "A"},       // 4-5 name no kind: its name is empty, the flag stays
        {"P", "", ""},
    };
    for (const Case& c : cases) {
        const desk::DayKindText k = desk::DayStatisticsKind(c.pkgcod, kinds);
        EXPECT_EQ(k.text, QString::fromUtf8(c.text)) << c.pkgcod;
        EXPECT_EQ(k.kindFlag, QString::fromLatin1(c.flag)) << c.pkgcod;
    }
}

class TIMD021F1Sheet : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMCUSTMT", "IMOCODMT", "IMRECEMT", "IMEXAMMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반검진"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "TYP"}, {"DTLCOD", "1"}, {"DTLNME", "내원"}, {"USETYP", "Y"}});
        auto visit = [](const char* patnum, const char* status, const char* paptp2, const char* exmknd = "01",
                        const char* pkgcod = "P01") {
            put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20240304"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", exmknd}, {"EXMSEQ", "1"}, {"ORDDAT", "20240304"}, {"STATUS", status},
                             {"CUSTCD", "C1"}, {"PKGCOD", pkgcod}, {"PAPTP2", paptp2}, {"PKGAMT", "30000"},
                             {"CSTAMT", "10000"}, {"INSAMT", "15000"}, {"PADAMT", "2000"}, {"CADAMT", "1000"}});
        };
        visit("P1", "B", "2");
        visit("P2", "B", "1");
        visit("P3", "A", "1");           // reserved
        visit("P4", "D", "1");           // done and paid
        visit("P5", "B", "1", "02");     // the same package taken for another kind: the same line
        visit("P7", "B", "1", "01", "P0199");  // another package code of the same kind text
        visit("P6", "C", "1");           // cancelled: not on the sheet
        auto paid = [](const char* patnum, const char* cash, const char* card) {
            put("IMRECEMT", {{"PATNUM", patnum}, {"EXMDAT", "20240304"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20240304"}, {"RECNUM", "1"},
                             {"RCPTYP", "Y"}, {"CASAMT", cash}, {"CARAMT", card}});
        };
        paid("P1", "4000", "1000");
        paid("P4", "5000", "3000");
        for (const char* p : {"P1", "P2"})
            put("IMEXAMMT", {{"PATNUM", p}, {"EXMDAT", "20240304"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240304"}, {"ORDNUM", "1"},
                             {"EXMCOD", "G2101"}, {"PKGCOD", "P01"}, {"CUSTCD", "C1"}, {"KNDTYP", "01"},
                             {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
};

// Every visit of the day but the cancelled: reserved, received and done counted
// in one line of the workplace and kind; unpaid is what the examinees owe, the
// workplace's and the insurer's shares left out.
TEST_P(TIMD021F1Sheet, CountsTheDaysVisitsWithItemsAndTotals)
{
    QDialog* d = qvs::DialogRegistry::create("IMD021F1", nullptr);
    ASSERT_NE(d, nullptr);
    d->findChild<QDateEdit*>("dtp_seldat")->setDate(QDate(2024, 3, 4));
    d->show();  // lists the day it was given
    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(TIMD021F1::DsCustnm, 0), "사업장명(1)");
    // Six visits of 30,000 (10,000 the workplace's, 15,000 the insurer's, 2,000
    // added for the examinee), 13,000 paid: 42,000 owed, 29,000 left.
    const QStringList want = {"1", "한국상사", "일반", "6", "1", "4", "0", "0", "0", "2", "1", "1",
                              "13,000", "29,000", "180,000", "60,000", "90,000", "18,000"};
    for (int c = 0; c < want.size(); ++c)
        EXPECT_EQ(g->cells(c, 1), want[c]) << "column " << c;
    const QStringList totals = {"6", "1", "4", "1", "0", "0", "0", "2", "1"};
    for (int k = 0; k < totals.size(); ++k)
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("pn_total%1").arg(k + 1))->text(), totals[k]) << k + 1;

    // Another day: an empty sheet and zero totals.
    d->findChild<QDateEdit*>("dtp_seldat")->setDate(QDate(2024, 3, 5));
    QMetaObject::invokeMethod(d, "bbt_SelectClick");
    EXPECT_EQ(g->cells(TIMD021F1::DsCustnm, 0), "사업장명(0)");
    EXPECT_EQ(d->findChild<QLabel*>("pn_total1")->text(), "0");
    d->close();
}

QVS_BOTH_ENGINES(TIMD021F1Sheet);
