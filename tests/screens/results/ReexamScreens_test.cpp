// The judgement-line dialog and the re-examination screens offscreen, on both
// engines: controls by object name, the database read back after each action.
#include "JudgementFixture.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "screens/results/TEXM020F1.h"
#include "screens/results/TEXM020F2.h"
#include "screens/results/TJUG014F1.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// Answers every question box with Yes and keeps its text; picks the first row
// of a code search dialog.
class ModalDriver {
public:
    ModalDriver()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                asked << box->text();
                box->button(QMessageBox::Yes)->click();
            } else if (auto* search = qobject_cast<TQVSCOMF1*>(w); search && search->isVisible()) {
                searched << QString::number(search->SearchKind) + ':' + search->SearchText;
                search->AdvStringGrid1->setCurrentCell(1, 0);
                search->bbt_choiceClick();
            }
        });
        timer_.start(5);
    }
    QStringList asked, searched;

private:
    QTimer timer_;
};

QStringList reexamCol(const StringGrid* g, int col)
{
    QStringList out;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(col, r).isEmpty())
            out << g->cells(col, r);
    return out;
}

void reexamMark(StringGrid* g, const QString& code)
{
    for (int r = 1; r < g->rowCount(); ++r)
        SetGridMark(g, 4, r, g->cells(5, r) == code);
}

}  // namespace

// ---- The judgement-line dialog ----

class LineDialog : public JudgementTest {
protected:
    QStringList tables() const override { return JudgementTest::tables() + QStringList{"IMPAKGKT"}; }
    void SetUp() override
    {
        JudgementTest::SetUp();
        if (!ready())
            return;
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        G_UserLevel = "1";
        visit(v_);
        // A package of the visit naming the hazard NX1, which carries the organ T01.
        package(v_, "PK1", "01", {}, "NX1");
        hazardTag("NX1", "T01");
        hazardTag("PK1", "T01");  // the package itself carries the organ too
        // The organ's second-round items offered through the hazard's package.
        for (const char* item : {"X1", "X2"}) {
            put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "2"}, {"PKGCOD", "NX1"}, {"EXMCOD", item}, {"ORDTYP", "1"}});
            put("IMPAKGNT", {{"GRPCOD", "TGE"}, {"EXAMYY", "2025"}, {"PKGCOD", "T01"}, {"TAGCOD", item}});
        }
        for (auto [c, n, s] : {std::tuple{"X1", "간기능", "1"}, {"X2", "초음파", "2"}, {"Y1008", "재검진찰", "9"}})
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", c}, {"EXMNMK", n}, {"PRNGRP", "01"}, {"PRNSEQ", s}});
        for (auto [g, c, n] : {std::tuple{"JGC", "A", "정상"}, {"JGC", "R", "재검"}, {"WOK", "W1", "가능"},
                               {"DIS", "D1", "질병"}, {"REL", "R1", "관련"}, {"TAG", "T01", "간장"},
                               {"KND", "01", "일반검진"}, {"MAN", "M02", "금주"}})
            code(g, c, n);
        pattern("R0001", "R", "T01");
        management("R0001", "M01");
        pattern("R0002", "R");
        pattern("R0003", "R");
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        delete dlg.data();
        JudgementTest::TearDown();
    }
    void open(const QString& mode, const QString& code = {})
    {
        dlg = new TJUG014F1;
        dlg->VisitKey = {"P1", v_.EXMDAT(), "1", "1", "01", "1", v_.ORDDAT};
        dlg->EXAMYY = "2025";
        dlg->Mode = mode;
        child<QLabel>("pn_age")->setText("45");
        child<QLabel>("pn_jugcod")->setText(code);
        child<QLineEdit>("ed_jugcod")->setText(code);
        dlg->show();
    }
    template <typename T>
    T* child(const char* name) const
    {
        T* c = dlg->template findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    StringGrid* grid(const char* name) const { return child<StringGrid>(name); }
    void click(const char* name) { child<QPushButton>(name)->click(); }
    QStringList planned() const
    {
        return column("QVSOCSD", "SELECT EXMCOD || '/' || COALESCE(KNDTYP, '') FROM IMEXAMDT WHERE EXMSEQ = '2' "
                                 "ORDER BY EXMCOD");
    }

    JudgedVisit v_{"P1"};
    QPointer<TJUG014F1> dlg;
    QStringList messages;
};

TEST_P(LineDialog, OpeningToAddAndClosingAtOnceWritesNothing)
{
    open("I");
    EXPECT_EQ(child<QPushButton>("bbt_insert")->text(), "저장");
    for (const char* b : {"bbt_savedn", "bbt_saveup", "bbt_rsvsav", "bbt_cancel"})
        EXPECT_FALSE(child<QPushButton>(b)->isEnabled()) << b;
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList({"소견 코드가 없습니다."}));
    click("bbt_Exit");
    EXPECT_TRUE(lines(v_).isEmpty());
    EXPECT_TRUE(agents(v_).isEmpty());
}

TEST_P(LineDialog, AddsALineFromAPatternWithItsAgentsAndMeasuresThenReplacesItOnEachCodeChange)
{
    ModalDriver driver;
    open("I");
    child<QLineEdit>("ed_jugcod")->setText("R0001");
    click("bbt_jug");
    EXPECT_EQ(driver.searched, QStringList({"15:R0001"}));
    EXPECT_EQ(child<QLineEdit>("ed_jugnme")->text(), "소견R0001");
    EXPECT_EQ(child<QLineEdit>("ed_jugtxt")->text(), "내용R0001");
    EXPECT_EQ(child<QComboBox>("cbx_tagcod")->currentText(), "간장");
    EXPECT_EQ(child<QComboBox>("cbx_wokcod")->currentText(), "가능");
    EXPECT_EQ(child<QComboBox>("cbx_exmknd")->currentText(), "일반검진");
    // Before the save the hazard of the organ is offered, the measure M01 and M02 too.
    EXPECT_EQ(reexamCol(grid("AdvStringGrid4"), 5), QStringList({"NX1"}));
    child<QComboBox>("cbx_jugtyp")->setCurrentIndex(1);  // "R"
    click("bbt_insert");
    EXPECT_EQ(child<QPushButton>("bbt_insert")->text(), "저장");  // the caption stays
    EXPECT_EQ(dlg->Mode, "U");
    EXPECT_EQ(lines(v_), QStringList({"R0001 R 01 1"}));
    EXPECT_EQ(agents(v_), QStringList({"R0001/1/NX1/유해NX1", "R0001/2/M01/관리M01"}));
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->currentMessage(), "R0001 소견R0001 자료가 등록되었습니다.");
    EXPECT_EQ(reexamCol(grid("AdvStringGrid3"), 5), QStringList({"NX1"}));
    EXPECT_EQ(grid("AdvStringGrid3")->cells(0, 0), "선택된 유해인자(1)");
    EXPECT_EQ(reexamCol(grid("AdvStringGrid6"), 5), QStringList({"M02"}));
    EXPECT_TRUE(child<QPushButton>("bbt_savedn")->isEnabled());
    EXPECT_EQ(reexamCol(grid("AdvStringGrid8"), 5), QStringList({"X1", "X2"}));

    // Another code: the new line replaces the opening one with all its rows...
    child<QLineEdit>("ed_jugcod")->setText("R0002");
    EXPECT_TRUE(grid("AdvStringGrid3")->cells(0, 1).isEmpty());  // a typed change clears the lists
    child<QLineEdit>("ed_jugnme")->setText("소견R0002");
    click("bbt_insert");
    EXPECT_EQ(lines(v_), QStringList({"R0002 A 01 1"}));
    EXPECT_EQ(agents(v_), QStringList({"R0002/1/NX1/유해NX1"}));  // the organ stays chosen
    // ...and so does a second change while the dialog stays open.
    child<QLineEdit>("ed_jugcod")->setText("R0003");
    child<QLineEdit>("ed_jugnme")->setText("소견R0003");
    click("bbt_insert");
    EXPECT_EQ(lines(v_), QStringList({"R0003 A 01 1"}));
}

TEST_P(LineDialog, MovesMarkedAgentsAndMeasuresOnly)
{
    ModalDriver driver;
    open("I");
    child<QLineEdit>("ed_jugcod")->setText("R0001");
    click("bbt_jug");
    click("bbt_insert");
    ASSERT_EQ(agents(v_).size(), 2);

    reexamMark(grid("AdvStringGrid6"), "none");
    click("bbt_Pagup3");
    EXPECT_EQ(messages, QStringList({"선택된 자료가 없습니다."}));
    reexamMark(grid("AdvStringGrid6"), "M02");
    click("bbt_Pagup3");
    EXPECT_EQ(agents(v_), QStringList({"R0001/1/NX1/유해NX1", "R0001/2/M01/관리M01", "R0001/2/M02/금주"}));
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->currentMessage(), "M02 금주 자료가 등록되었습니다.");
    EXPECT_EQ(grid("AdvStringGrid5")->cells(0, 0), "선택된 사후관리(2)");

    reexamMark(grid("AdvStringGrid5"), "M01");
    click("bbt_Pagdn3");
    reexamMark(grid("AdvStringGrid3"), "NX1");
    click("bbt_Pagdn2");
    EXPECT_EQ(driver.asked, QStringList({"사후관리 자료가 영구히 삭제됩니다.", "유해인자 자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(agents(v_), QStringList({"R0001/2/M02/금주"}));
    EXPECT_EQ(reexamCol(grid("AdvStringGrid4"), 5), QStringList({"NX1"}));
    reexamMark(grid("AdvStringGrid4"), "NX1");
    click("bbt_Pagup2");
    EXPECT_EQ(agents(v_), QStringList({"R0001/1/NX1/유해NX1", "R0001/2/M02/금주"}));
}

TEST_P(LineDialog, PlansAndRemovesSecondRoundItemsAsTheSecondRoundAllows)
{
    ModalDriver driver;
    open("I");
    child<QLineEdit>("ed_jugcod")->setText("R0001");
    click("bbt_jug");
    click("bbt_insert");

    reexamMark(grid("AdvStringGrid8"), "X1");
    click("bbt_savedn");
    EXPECT_EQ(planned(), QStringList({"X1/01", "Y1008/01"}));
    EXPECT_EQ(reexamCol(grid("AdvStringGrid8"), 5), QStringList({"X2"}));  // a planned item is not offered again
    EXPECT_EQ(reexamCol(grid("AdvStringGrid9"), 5), QStringList({"X1"}));
    EXPECT_EQ(grid("AdvStringGrid9")->cells(0, 0), "선택된 검사항목(1)");

    // The whole-visit tab lists the organs and every planned item.
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_EQ(reexamCol(grid("AdvStringGrid1"), 5), QStringList({"T01"}));
    EXPECT_EQ(reexamCol(grid("AdvStringGrid7"), 5).size(), 2);
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);

    // Removing never takes Y1008 unless it is marked.
    reexamMark(grid("AdvStringGrid9"), "X1");
    click("bbt_saveup");
    EXPECT_EQ(driver.asked, QStringList({"검진항목 자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(planned(), QStringList({"Y1008/01"}));

    // A reserved second round closes the plan; a cancelled one opens it again.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", v_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", "20250420"}, {"STATUS", "A"}});
    click("bbt_select");
    EXPECT_FALSE(child<QPushButton>("bbt_savedn")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bbt_saveup")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bbt_cancel")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bbt_rsvsav")->isEnabled());
    EXPECT_EQ(child<QDateEdit>("dtp_orddat")->date(), QDate(2025, 4, 20));
    for (const char* status : {"B", "D"}) {
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET STATUS = '%1' WHERE EXMSEQ = '2'").arg(status));
        click("bbt_select");
        EXPECT_FALSE(child<QPushButton>("bbt_savedn")->isEnabled()) << status;
        EXPECT_FALSE(child<QPushButton>("bbt_cancel")->isEnabled()) << status;
    }
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C' WHERE EXMSEQ = '2'");
    click("bbt_select");
    EXPECT_TRUE(child<QPushButton>("bbt_savedn")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bbt_saveup")->isEnabled());
}

TEST_P(LineDialog, ChangingALineClearsItsRemarkAndUnsavedRowsGoOnClose)
{
    put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", v_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", v_.ORDDAT}, {"JUGCOD", "R0002"}, {"JUGNME", "저장된"},
                     {"JUGTYP", "R"}, {"TAGCOD", "T01"}, {"REMARK", "메모"}, {"MANCOD", "M9"}, {"EXAMYY", "2024"},
                     {"JUGCNT", "3"}, {"PKGTYP", "01"}});
    open("U", "R0002");
    EXPECT_EQ(child<QPushButton>("bbt_insert")->text(), "수정");
    EXPECT_EQ(child<QLineEdit>("ed_jugnme")->text(), "저장된");
    EXPECT_EQ(child<QComboBox>("cbx_jugtyp")->currentText(), "재검");
    child<QComboBox>("cbx_tagcod")->setCurrentIndex(0);
    click("bbt_insert");
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(REMARK, '') || '/' || COALESCE(MANCOD, '') || '/' || TAGCOD || '/' "
                                "|| EXAMYY || '/' || JUGCNT FROM IMJUDGMT"),
              QStringList({"//T01/2024/3"}));
    EXPECT_EQ(child<QComboBox>("cbx_tagcod")->currentText(), "간장");  // the stored organ shows again

    // A code typed but never saved: its rows go when the dialog closes.
    child<QLineEdit>("ed_jugcod")->setText("R0003");
    child<QLineEdit>("ed_jugnme")->setText("새것");
    reexamMark(grid("AdvStringGrid6"), "M02");
    click("bbt_select");
    reexamMark(grid("AdvStringGrid6"), "M02");
    click("bbt_Pagup3");
    EXPECT_EQ(agents(v_), QStringList({"R0003/2/M02/금주"}));
    dlg->close();
    EXPECT_TRUE(agents(v_).isEmpty());
    EXPECT_EQ(lines(v_), QStringList({"R0002 R 01 3"}));
}

QVS_BOTH_ENGINES(LineDialog);
