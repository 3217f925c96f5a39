// The bulk item screen offscreen on a small fixture of both engines: an item
// added to and removed from marked visits, paid visits passed over.
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/TIMD060F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>

namespace {

// A press and release on a row of the grid, through the screen's mouse handlers.
void imd060Click(QWidget* w, const char* grid, StringGrid* g, int row, Qt::MouseButton button)
{
    g->setCurrentCell(row, 1);
    QMetaObject::invokeMethod(w, QByteArray(grid) + "MouseDown", Q_ARG(int, int(button)), Q_ARG(int, 0),
                              Q_ARG(int, row), Q_ARG(int, 1));
    QMetaObject::invokeMethod(w, QByteArray(grid) + "MouseUp", Q_ARG(int, int(button)), Q_ARG(int, 0),
                              Q_ARG(int, row));
}

class TIMD060F1Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMRECEMT", "IMOCODMT", "IMEXAMMT", "IMMAGAMT", "IMCCODMT",
                "QVSITEMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        year = QString::number(QDate::currentDate().year());
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "0"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}, {"USETYP", "Y"}});
        for (const char* code : {"B003017", "L2001"})
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"EXMNME", code},
                             {"SLIPCD", "L20"}, {"ROOMCD", "R2"}, {"EXMAMT", "10000"}, {"INSAMT", "0"},
                             {"USETYP", "Y"}});
        const char* people[][3] = {{"P1", "김일", "8001011234567"}, {"P2", "이이", "8102021234567"},
                                   {"P3", "박수납", "8203031234567"}};
        for (auto& p : people) {
            put("IMPATBAT", {{"PATNUM", p[0]}, {"PATNME", p[1]}, {"RESNO", p[2]}});
            put("IMRESVMT", {{"PATNUM", p[0]}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250415"}, {"STATUS", "B"},
                             {"CUSTCD", "C1"}, {"CUSTYP", "N"}, {"RCPTYP", "N"}, {"PKGCOD", "P01"},
                             {"PKGNME", "일반"}, {"PKGAMT", "10000"}, {"CSTAMT", "10000"}, {"INSAMT", "0"},
                             {"CADAMT", "0"}, {"PADAMT", "0"}, {"IADAMT", "0"}, {"EXAMYY", year}});
            put("IMEXAMMT", {{"PATNUM", p[0]}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250415"}, {"ORDNUM", "1"},
                             {"EXMCOD", "B003017"}, {"KNDTYP", "01"}, {"ADDTYP", "N"}, {"USETYP", "Y"},
                             {"EXAMYY", year}});
        }
        put("IMRECEMT", {{"PATNUM", "P3"}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20250415"}, {"RECNUM", "1"},
                         {"RCPTYP", "Y"}, {"CASAMT", "10000"}});
    }
    void TearDown() override
    {
        screen_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    void open()
    {
        screen_.open(qvs::ScreenRegistry::factory("IMD060F1"), QSize(1004, 600));
        screen_.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 4, 15));
        screen_.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 4, 15));
        screen_.type("ed_code", "L2001");
        screen_.get<QLabel>("pn_code")->setText("간기능");
        screen_.get<QLabel>("pn_rsltyp")->setText("D");
    }
    QStringList listed(StringGrid* g)
    {
        QStringList out;
        for (int r = 1; r < g->rowCount(); ++r)
            out << g->cells(TIMD060F1::VsPatnum, r) + ":" + g->cells(TIMD060F1::VsRemark, r);
        return out;
    }
    QString year;
    drive::Screen<QWidget> screen_;
    QStringList messages_, questions_;
    drive::MessageSink messageSink_{&messages_};
    drive::QuestionSink questionSink_{&questions_};
};

TEST_P(TIMD060F1Screen, AddsAndRemovesTheItemOnMarkedVisits)
{
    open();
    // A typed code that was not picked is refused.
    screen_.type("ed_code", "");
    screen_.type("ed_code", "L2001");
    screen_.click("bbt_Select");
    EXPECT_EQ(messages_, QStringList({"검사항목이 없습니다."}));
    screen_.get<QLabel>("pn_code")->setText("간기능");
    screen_.click("bbt_Select");
    StringGrid* g1 = screen_.get<StringGrid>("AdvStringGrid1");
    ASSERT_EQ(g1->rowCount(), 4);
    EXPECT_EQ(g1->cells(TIMD060F1::VsPkgnme, 0), "묶음명(3)");

    screen_.get<QComboBox>("cbx_knd2")->setCurrentIndex(1);  // the item billed as a general checkup's
    imd060Click(screen_.get(), "AdvStringGrid1", g1, 1, Qt::RightButton);  // every row marked
    screen_.click("bbt_insert");
    // The two unpaid visits got the item and left the list; the paid one says why it stayed.
    EXPECT_EQ(listed(g1), QStringList({"P3:수납내역이 있습니다"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || ':' || CAST(ORDNUM AS INTEGER) || ':' || ROMCOD FROM IMEXAMMT "
                                "WHERE EXMCOD = 'L2001' ORDER BY PATNUM"),
              QStringList({"P1:2:R2", "P2:2:R2"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || ':' || CAST(PKGAMT AS INTEGER) FROM IMMAGAMT ORDER BY PATNUM, ORDNUM"),
              QStringList({"P1:-10000", "P1:20000", "P2:-10000", "P2:20000"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(CSTAMT AS INTEGER) FROM IMRESVMT ORDER BY PATNUM"),
              QStringList({"20000", "20000", "10000"}));

    // The removal tab lists the visits with the item; only the marked one loses it.
    screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    screen_.click("bbt_Select");
    StringGrid* g3 = screen_.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(g3->rowCount(), 3);
    const int p1 = drive::rowWith(g3, TIMD060F1::VsPatnum, "P1");
    imd060Click(screen_.get(), "AdvStringGrid3", g3, p1, Qt::LeftButton);
    screen_.click("bbt_insert");
    EXPECT_EQ(questions_, QStringList({"자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM FROM IMEXAMMT WHERE EXMCOD = 'L2001'"), QStringList({"P2"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(CSTAMT AS INTEGER) FROM IMRESVMT ORDER BY PATNUM"),
              QStringList({"10000", "20000", "10000"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMMAGAMT WHERE PATNUM = 'P1' ORDER BY ORDNUM").value(2),
              "검사항목삭제 - 간기능(L2001)");
    EXPECT_EQ(listed(g3), QStringList({"P2:"}));
}

QVS_BOTH_ENGINES(TIMD060F1Screen);

}  // namespace
