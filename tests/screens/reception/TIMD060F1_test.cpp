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
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// A press and release on a row of the grid, through the screen's mouse handlers.
void imd060Click(QWidget* w, const char* grid, StringGrid* g, int row, Qt::MouseButton button)
{
    // The row is made current before the handlers run, so the grid's own current row agrees with
    // the row passed to them.
    g->setCurrentCell(row, 1);
    // The handler is found by name and argument types: "AdvStringGrid1" becomes
    // AdvStringGrid1MouseDown with four ints, and MouseUp takes three. A handler whose signature
    // changes has to be changed here too, because invokeMethod finds only an exact match.
    QMetaObject::invokeMethod(w, QByteArray(grid) + "MouseDown", Q_ARG(int, int(button)), Q_ARG(int, 0),
                              Q_ARG(int, row), Q_ARG(int, 1));
    QMetaObject::invokeMethod(w, QByteArray(grid) + "MouseUp", Q_ARG(int, int(button)), Q_ARG(int, 0),
                              Q_ARG(int, row));
}

// Three visits on the same day with the same key apart from the examinee. P1 and P2 are unpaid and
// P3 is paid, so every bulk change can be checked both where it is made and where it is refused.
class TIMD060F1Screen : public DbTest {
protected:
    // IMMAGAMT, IMPOLTOT, IMEXRAYT and IMRESVPT get no rows from the fixture or the tests; they
    // are read back for what the screen wrote, so a count or a list there is the screen's work
    // alone.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMRECEMT", "IMOCODMT", "IMEXAMMT", "IMMAGAMT", "IMCCODMT",
                "QVSITEMT", "IMPOLTOT", "IMEXRAYT", "IMRESVPT", "IMPAKGMT", "IMPAKGKT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The visits' date is fixed but EXAMYY is the year of the run. Items, visits, exam lines
        // and packages all take it from here, so they agree with each other in whatever year the
        // tests run.
        year = QString::number(QDate::currentDate().year());
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "0"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}, {"USETYP", "Y"}});
        // B003017 is on every visit from the start and L2001 on none, so one serves for results
        // and the other for adding. The name equals the code, which is why a remark later reads
        // "B003017(B003017)".
        for (const char* code : {"B003017", "L2001"})
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"EXMNME", code},
                             {"SLIPCD", "L20"}, {"ROOMCD", "R2"}, {"EXMAMT", "10000"}, {"INSAMT", "0"},
                             {"USETYP", "Y"}});
        const char* people[][3] = {{"P1", "김일", "8001011234567"}, {"P2", "이이", "8102021234567"},
                                   {"P3", "박수납", "8203031234567"}};
        for (auto& p : people) {
            put("IMPATBAT", {{"PATNUM", p[0]}, {"PATNME", p[1]}, {"RESNO", p[2]}});
            // Each visit starts at 10,000, the price of one item; adding a second item of 10,000
            // is expected to bring it to 20,000.
            put("IMRESVMT", {{"PATNUM", p[0]}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250415"}, {"STATUS", "B"},
                             {"CUSTCD", "C1"}, {"CUSTYP", "N"}, {"RCPTYP", "N"}, {"PKGCOD", "P01"},
                             {"PKGNME", "일반"}, {"PKGAMT", "10000"}, {"CSTAMT", "10000"}, {"INSAMT", "0"},
                             {"CADAMT", "0"}, {"PADAMT", "0"}, {"IADAMT", "0"}, {"EXAMYY", year}});
            // The visit's one exam line has ORDNUM 1, so a line added by the screen is expected to
            // be number 2.
            put("IMEXAMMT", {{"PATNUM", p[0]}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250415"}, {"ORDNUM", "1"},
                             {"EXMCOD", "B003017"}, {"KNDTYP", "01"}, {"ADDTYP", "N"}, {"USETYP", "Y"},
                             {"EXAMYY", year}});
        }
        // Only P3 gets a receipt row, with RCPTYP "Y"; this alone makes its visit the paid one.
        put("IMRECEMT", {{"PATNUM", "P3"}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20250415"}, {"RECNUM", "1"},
                         {"RCPTYP", "Y"}, {"CASAMT", "10000"}});
    }
    void TearDown() override
    {
        // The screen goes before the base class tears down. Widgets left to deleteLater need the
        // explicit DeferredDelete pass, since no event loop runs here to delete them.
        screen_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    void open()
    {
        screen_.open(qvs::ScreenRegistry::factory("IMD060F1"), QSize(1004, 600));
        screen_.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 4, 15));
        screen_.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 4, 15));
        // The code is typed before the labels are set, because typing drops the picked name. In
        // the other order the query would be refused as having no item.
        screen_.type("ed_code", "L2001");
        screen_.get<QLabel>("pn_code")->setText("간기능");
        screen_.get<QLabel>("pn_rsltyp")->setText("D");
    }
    // One "PATNUM:REMARK" text for each row below the heading; a row without a remark gives "P2:",
    // with nothing after the colon.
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
    // The sinks hold pointers to the lists above, so the lists are declared first and outlive
    // them. Nothing clears the lists during a test: an expectation on a whole list also says that
    // nothing else was shown or asked before.
    drive::MessageSink messageSink_{&messages_};
    drive::QuestionSink questionSink_{&questions_};
};

// Adds L2001 on the first tab, then takes it off one visit on the second. The second half needs
// the rows the first half wrote.
TEST_P(TIMD060F1Screen, AddsAndRemovesTheItemOnMarkedVisits)
{
    open();
    // A typed code that was not picked is refused.
    screen_.type("ed_code", "");
    // open() left the name filled; emptying and retyping the same code loses it, and only setting
    // the label again lets the query through.
    screen_.type("ed_code", "L2001");
    screen_.click("bbt_Select");
    EXPECT_EQ(messages_, QStringList({"검사항목이 없습니다."}));
    screen_.get<QLabel>("pn_code")->setText("간기능");
    screen_.click("bbt_Select");
    StringGrid* g1 = screen_.get<StringGrid>("AdvStringGrid1");
    // The heading and three visits. The paid visit is listed like the others; it is held back only
    // when the item is saved.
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
    // A changed visit gets two charge rows, the old amount taken back and the new one entered:
    // -10,000 and 20,000, a net 10,000 for the item. P3 gets none.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || ':' || CAST(PKGAMT AS INTEGER) FROM IMMAGAMT ORDER BY PATNUM, ORDNUM"),
              QStringList({"P1:-10000", "P1:20000", "P2:-10000", "P2:20000"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(CSTAMT AS INTEGER) FROM IMRESVMT ORDER BY PATNUM"),
              QStringList({"20000", "20000", "10000"}));

    // The removal tab lists the visits with the item; only the marked one loses it.
    screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    screen_.click("bbt_Select");
    StringGrid* g3 = screen_.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(g3->rowCount(), 3);
    // The row is looked up by examinee, so the test does not depend on the order of the list.
    const int p1 = drive::rowWith(g3, TIMD060F1::VsPatnum, "P1");
    imd060Click(screen_.get(), "AdvStringGrid3", g3, p1, Qt::LeftButton);
    screen_.click("bbt_insert");
    EXPECT_EQ(questions_, QStringList({"자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM FROM IMEXAMMT WHERE EXMCOD = 'L2001'"), QStringList({"P2"}));
    // P1 goes from 20,000 back to 10,000, P2 keeps the added item's amount and P3 was never
    // changed.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(CSTAMT AS INTEGER) FROM IMRESVMT ORDER BY PATNUM"),
              QStringList({"10000", "20000", "10000"}));
    // Adding wrote P1's charge rows 0 and 1, so index 2 is the first one written by the removal.
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMMAGAMT WHERE PATNUM = 'P1' ORDER BY ORDNUM").value(2),
              "검사항목삭제 - 간기능(L2001)");
    EXPECT_EQ(listed(g3), QStringList({"P2:"}));
}

// The item code, name and result type as a pick leaves them.
void imd060Item(drive::Screen<QWidget>& s, const char* code, const char* name, const char* type)
{
    s.type("ed_code", code);
    s.get<QLabel>("pn_code")->setText(name);
    s.get<QLabel>("pn_rsltyp")->setText(type);
}

// For handlers without arguments. The widget lives in the calling thread, so the handler has
// finished when this returns and its effects can be checked at once.
void imd060Call(QWidget* w, const char* slot) { QMetaObject::invokeMethod(w, slot); }

// One tab takes three kinds of result, chosen by the item: a short text, a sentence built from
// boxes, and a finding from a list. Each is saved to the marked visits.
TEST_P(TIMD060F1Screen, BulkResultsWithTheOralSentenceAndXrayFindings)
{
    put("IMOCODMT", {{"GRPCOD", "TOJ"}, {"DTLCOD", "T02"}, {"DTLNME", "충치치료"}, {"USETYP", "Y"}});
    put("IMOCODMT", {{"GRPCOD", "XRA"}, {"DTLCOD", "X01"}, {"DTLTYP", "A"}, {"DTLNME", "정상"}, {"DTLSEQ", "1"},
                     {"USETYP", "Y"}});
    put("IMOCODMT", {{"GRPCOD", "XRA"}, {"DTLCOD", "X02"}, {"DTLTYP", "B"}, {"DTLNME", "결핵의심"},
                     {"DTLSEQ", "2"}, {"USETYP", "Y"}});
    // Only P1 and P2 get the oral and X-ray items, so those lists have two visits where the
    // B003017 list has three.
    for (const char* p : {"P1", "P2"})
        for (auto [ordnum, code] : {std::pair{"2", "OY007"}, std::pair{"3", "G2101"}})
            put("IMEXAMMT", {{"PATNUM", p}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250415"}, {"ORDNUM", ordnum},
                             {"EXMCOD", code}, {"RSLTYP", "T"}, {"KNDTYP", "01"}, {"ADDTYP", "N"},
                             {"USETYP", "Y"}, {"EXAMYY", year}});
    open();
    auto* tabs = screen_.get<QTabWidget>("PageControl1");
    tabs->setCurrentIndex(TIMD060F1::ResultTab);
    EXPECT_TRUE(screen_.get<QWidget>("rg_rsltyp")->isVisibleTo(screen_.get()));
    EXPECT_EQ(screen_.get<QPushButton>("bbt_insert")->text(), "저장");

    // A short result on every marked visit; then only "포함" lists them again.
    imd060Item(screen_, "B003017", "혈색소", "D");
    screen_.click("bbt_Select");
    StringGrid* g2 = screen_.get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(g2->rowCount(), 4);
    imd060Click(screen_.get(), "AdvStringGrid2", g2, 1, Qt::RightButton);
    screen_.type("ed_result", "13.5");
    screen_.click("bbt_insert");
    // P3 gets its result as well: a payment holds back changes of items, not results.
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'B003017'"),
              QStringList({"13.5", "13.5", "13.5"}));
    // The list is read again after saving, and the default choice leaves out visits that already
    // have a result, so none is left.
    EXPECT_EQ(screen_.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    screen_.get<QRadioButton>("rg_rsltyp_1")->setChecked(true);
    screen_.click("bbt_Select");
    EXPECT_EQ(g2->cells(TIMD060F1::RsResult, 1), "13.5");

    // The oral item: the clicked visit's boxes are the template of the sentence.
    imd060Item(screen_, "OY007", "구강검사", "T");
    screen_.click("bbt_Select");
    ASSERT_EQ(g2->rowCount(), 3);
    EXPECT_TRUE(screen_.get<QWidget>("pn_viwtp2")->isVisibleTo(screen_.get()));
    screen_.get<QCheckBox>("cbx_qu5612")->setChecked(true);
    screen_.get<QCheckBox>("cbx_qu5622")->setChecked(true);
    screen_.type("eb_qu5611", "턱관절");
    imd060Click(screen_.get(), "AdvStringGrid2", g2, 1, Qt::RightButton);
    screen_.click("bbt_insert");
    // The ticked boxes' names are joined by ", " and the typed text stands in brackets after 기타.
    // Both visits get the same sentence although the boxes were filled once.
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'OY007' ORDER BY PATNUM"),
              QStringList({"충치치료, 기타(턱관절)", "충치치료, 기타(턱관절)"}));
    // The boxes' flags and the typed text are stored on their own too, beside the finished
    // sentence.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE311 || QUE312 FROM IMPOLTOT ORDER BY PATNUM"),
              QStringList({"NYNNNNNNNNNY턱관절", "NYNNNNNNNNNY턱관절"}));

    // The X-ray item: a finding picked goes into the memo and onto the marked visit.
    imd060Item(screen_, "G2101", "흉부방사선", "T");
    screen_.click("bbt_Select");
    StringGrid* g5 = screen_.get<StringGrid>("AdvStringGrid5");
    ASSERT_EQ(g5->rowCount(), 3);
    // Row 2 is X02, the finding with DTLSEQ 2.
    g5->setCurrentCell(2, 1);
    imd060Call(screen_.get(), "AdvStringGrid5DblClick");
    EXPECT_EQ(screen_.get<QPlainTextEdit>("mm_result")->toPlainText(), "결핵의심(B)");
    const int p2 = drive::rowWith(g2, TIMD060F1::RsPatnum, "P2");
    imd060Click(screen_.get(), "AdvStringGrid2", g2, p2, Qt::LeftButton);  // only P2 marked
    screen_.click("bbt_insert");
    // The finding's row keeps the code and the bare name, while RESLT2 takes the memo's text with
    // the type added: "결핵의심" against "결핵의심(B)".
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || ':' || JUGCOD || ':' || JUGNME FROM IMEXRAYT"),
              QStringList({"P2:X02:결핵의심"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || ':' || RESLT2 FROM IMEXAMMT WHERE RESLT2 = '결핵의심(B)'"),
              QStringList({"P2:결핵의심(B)"}));
}

TEST_P(TIMD060F1Screen, ItemsOfOneVisitRetaggedAndDeleted)
{
    put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "01"}, {"DTLNME", "혈액"}, {"USETYP", "Y"}});
    exec("QVSOCSD", "UPDATE QVSITEMT SET PRNGRP = '01', RSLTYP = 'D'");
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RSLTYP = 'D'");
    // A second line of the same item on P1, differing in ORDNUM only, shows whether a change goes
    // by item code or by line.
    put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250415"}, {"ORDNUM", "2"}, {"EXMCOD", "B003017"},
                     {"RSLTYP", "D"}, {"KNDTYP", "01"}, {"ADDTYP", "N"}, {"USETYP", "Y"}, {"EXAMYY", year}});
    open();
    screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(TIMD060F1::ItemTab);
    EXPECT_FALSE(screen_.get<QWidget>("ed_code")->isVisibleTo(screen_.get()));
    EXPECT_EQ(screen_.get<QLabel>("Panel99")->text(), "수진자명");
    EXPECT_FALSE(screen_.get<QWidget>("bbt_excel")->isVisibleTo(screen_.get()));
    screen_.type("ed_pat", "P1");
    screen_.click("bbt_Select");
    StringGrid* g4 = screen_.get<StringGrid>("AdvStringGrid4");
    ASSERT_EQ(g4->rowCount(), 2);
    StringGrid* g6 = screen_.get<StringGrid>("AdvStringGrid6");
    ASSERT_EQ(g6->rowCount(), 3);  // the item ordered twice
    EXPECT_EQ(g6->cells(TIMD060F1::ItName, 0), "검사항목(2)");

    // Re-tagged with the chosen kind; the amounts rewritten with both charge rows.
    screen_.get<QComboBox>("cbx_knd2")->setCurrentIndex(0);
    g6->setCurrentCell(1, 1);
    imd060Call(screen_.get(), "AdvStringGrid6DblClick");
    EXPECT_EQ(g6->cells(TIMD060F1::ItKind, 1), "");
    // Only row 1 was double-clicked, yet both lines lose their kind: re-tagging goes by the item
    // code within the visit. COALESCE makes a NULL kind read as empty.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(KNDTYP, '') FROM IMEXAMMT WHERE PATNUM = 'P1'"),
              QStringList({"", ""}));
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMMAGAMT WHERE PATNUM = 'P1' ORDER BY ORDNUM"),
              QStringList({"검사항목제외 - B003017(B003017)", "검사항목추가 - B003017(B003017)"}));

    // The marked second row deleted; the amounts stay.
    const QString amounts = column("QVSOCSD", "SELECT CAST(PKGAMT AS INTEGER) FROM IMRESVMT WHERE PATNUM = 'P1'")[0];
    imd060Click(screen_.get(), "AdvStringGrid6", g6, 2, Qt::LeftButton);
    screen_.click("bbt_insert");
    EXPECT_EQ(questions_, QStringList({"자료가 영구히 삭제됩니다."}));
    // Deleting, unlike re-tagging, goes by line: number 2 is gone and number 1 with the same code
    // stays.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(ORDNUM AS INTEGER) FROM IMEXAMMT WHERE PATNUM = 'P1'"),
              QStringList({"1"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PKGAMT AS INTEGER) FROM IMRESVMT WHERE PATNUM = 'P1'")[0], amounts);
    EXPECT_EQ(g6->rowCount(), 2);

    // A paid visit is refused.
    screen_.type("ed_pat", "P3");
    screen_.click("bbt_Select");
    g6->setCurrentCell(1, 1);
    imd060Call(screen_.get(), "AdvStringGrid6DblClick");
    EXPECT_EQ(messages_.value(0), "수납내역이 있습니다.\n\n수납 취소를 하신 후 변경하실 수 있습니다.");
}

TEST_P(TIMD060F1Screen, PackageLinesAddedAndRemoved)
{
    put("IMPAKGKT", {{"EXAMYY", year}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "K01"}});
    // The period from 20250101 to 99999999 covers the visit's day, so the package can be offered.
    put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "K01"}, {"PKGNME", "일반 검진"},
                     {"PKGNM2", "일반 검진"}, {"PKGAMT", "30000"}, {"CSTAMT", "30000"}, {"INSAMT", "0"},
                     {"PKGTYP", "01"}, {"ORDTYP", "1"}, {"STADAT", "20250101"}, {"ENDDAT", "99999999"}});
    open();
    auto* tabs = screen_.get<QTabWidget>("PageControl1");
    // The examinee's edit belongs to the item tab, so it is filled there first; the package tab
    // then works with the value it keeps.
    tabs->setCurrentIndex(TIMD060F1::ItemTab);
    screen_.type("ed_pat", "P2");
    tabs->setCurrentIndex(TIMD060F1::PackageTab);
    EXPECT_FALSE(screen_.get<QWidget>("bbt_insert")->isVisibleTo(screen_.get()));
    screen_.click("bbt_Select");
    StringGrid* g7 = screen_.get<StringGrid>("AdvStringGrid7");
    ASSERT_EQ(g7->rowCount(), 2);  // the examinee of the hidden edit
    StringGrid* g8 = screen_.get<StringGrid>("AdvStringGrid8");
    StringGrid* g9 = screen_.get<StringGrid>("AdvStringGrid9");
    EXPECT_EQ(g8->cells(TIMD060F1::PgName, 0), "선택된 묶음명(0)");
    ASSERT_EQ(g9->cells(TIMD060F1::PgName, 0), "선택 가능한 묶음명(1)");

    g9->setCurrentCell(1, 1);
    imd060Call(screen_.get(), "AdvStringGrid9DblClick");
    // Picking a package rewrites the visit's name without its space, "일반 검진" to "일반검진", and leaves
    // its own PKGCOD P01 alone.
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD || ':' || PKGNME FROM IMRESVMT WHERE PATNUM = 'P2'"),
              QStringList({"P01:일반검진"}));
    EXPECT_EQ(g8->cells(TIMD060F1::PgName, 1), "일반 검진");
    EXPECT_EQ(g9->cells(TIMD060F1::PgName, 0), "선택 가능한 묶음명(0)");

    g8->setCurrentCell(1, 1);
    imd060Call(screen_.get(), "AdvStringGrid8DblClick");
    // Removing the last package empties the visit's name; the code P01 still stays.
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD || ':' || COALESCE(PKGNME, '') FROM IMRESVMT WHERE PATNUM = 'P2'"),
              QStringList({"P01:"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVPT"), QStringList({"0"}));
    EXPECT_EQ(screen_.get<QStatusBar>("StatusBar1")->currentMessage(), "K01 일반 검진 자료가 삭제되었습니다.");
}

// Gives the TEST_P cases above their engines; without an instantiation they would have no
// parameter to run with.
QVS_BOTH_ENGINES(TIMD060F1Screen);

}  // namespace
