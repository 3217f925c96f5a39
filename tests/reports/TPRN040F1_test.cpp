// The after-care opinion screen on the statistics fixture's workplace C001 in March 2025.
#include "platform/core/Settings.h"
#include "support/ScreenDriver.h"
#include "reports/TPRN040F1.h"

#include "app/shell/TQVSIEXMF.h"
#include "platform/grid/StringGrid.h"
#include "records/statistics/StatsFixture.h"
#include "screens/results/ResultScreenKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Item views receive mouse events on their viewport, so the press goes there and not to the grid
// itself. No release is sent.
void prn040RightPress(QWidget* viewport)
{
    const QPointF p(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, p, viewport->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
}

// Delivered straight to the widget, so it needs neither the focus nor an active window.
void prn040Key(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

}  // namespace

class Prn040Screen : public StatsTest {
protected:
    // Adds the tables this screen needs on top of those of the base fixture; the check keeps a
    // name from being listed twice if the base already has it.
    QStringList tables() const override
    {
        QStringList t = StatsTest::tables();
        for (const QString& more : QStringList{"IMPAKGDT", "IMPITEMT", "IMUSERMT"})
            if (!t.contains(more))
                t << more;
        return t;
    }
    void SetUp() override
    {
        StatsTest::SetUp();
        if (!ready())
            return;
        const char* kinds[][2] = {{"01", "특수검진"}, {"02", "일반검진"}, {"07", "생애전환검진"}, {"09", "배치전검진"}};
        for (auto& k : kinds)
            put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", k[0]}, {"DTLNME", k[1]}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}, {"DTLSEQ", "1"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"USETYP", "Y"}});
    }
    // The screen goes first, and deletions still waiting are carried out by hand because no event
    // loop is running. Only then does the base clean up, so no widget outlives the fixture it
    // reads from.
    void TearDown() override
    {
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StatsTest::TearDown();
    }

    QWidget* openOnC001(const QString& kind)
    {
        QWidget* w = screen.open(qvs::ScreenRegistry::factory("PRN040F1"));
        prepare(w, kind);
        return w;
    }
    // Static and given a plain widget, so it also serves a screen that was opened through the main
    // window's menu and not through the driver.
    static void prepare(QWidget* w, const QString& kind)
    {
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QLineEdit*>("ed_curryy")->setText("2025");
        w->findChild<QLineEdit*>("ed_cst")->setText("C001");
        w->findChild<QLineEdit*>("ed_cstm")->setText("한국상사");
        QComboBox* knd = w->findChild<QComboBox*>("cbx_knd");
        // A kind missing from the list gives index -1, which leaves the box without a choice.
        knd->setCurrentIndex(knd->findData(kind));
    }
    StringGrid* grid(const char* name) const { return screen->findChild<StringGrid*>(name); }
    // Starts at row 1 to skip the heading. An empty list still has one blank row, so the result is
    // then {""} and not an empty list.
    QStringList column(const char* name, int col) const
    {
        QStringList out;
        const StringGrid* g = grid(name);
        for (int r = 1; r < g->rowCount(); ++r)
            out << g->cells(col, r);
        return out;
    }
    static QString userFile(const QTemporaryDir& dir) { return dir.filePath("prn040.xlsx"); }

    drive::Screen<TPRN040F1> screen;
};

TEST_P(Prn040Screen, ListsTheTargetsOfTheKindAndTheLinesOfTheFirst)
{
    struct Case {
        QString kind;
        bool afterPlacement;
        QString workplace;
        QStringList targets;
        QString heading;
        QStringList firstLines;  // class of each line of the first target
    };
    // The heading carries the number of examinees, and it says 0 although the grid keeps one blank
    // row. The last case shows that "after placement" overrides the chosen kind: 02 is set, but
    // P04 and P08 of the other kinds appear.
    const Case cases[] = {
        // The first round's re-examination line shows as "U".
        {"02", false, "C001", {"P02", "P05", "P07"}, "수진자명(3)", {"D2", "D2", "D2", "CX", "D", "U"}},
        {"07", false, "C001", {"P05", "P09"}, "수진자명(2)", {"D2"}},
        {"09", false, "C001", {""}, "수진자명(0)", {""}},
        // "배치후": kinds 01 and 10 whatever kind is chosen, each read with its own kind.
        {"02", true, "C002", {"P04", "P08"}, "수진자명(2)", {"D1", "C1"}},
    };
    QStringList messages;
    drive::MessageSink sink(&messages);
    for (const Case& k : cases) {
        SCOPED_TRACE((k.kind + (k.afterPlacement ? " after placement" : "")).toStdString());
        QWidget* w = openOnC001(k.kind);
        w->findChild<QLineEdit*>("ed_cst")->setText(k.workplace);
        w->findChild<QCheckBox*>("cbx_kndtyp")->setChecked(k.afterPlacement);
        drive::click(w, "bbt_Select");
        EXPECT_EQ(column("AdvStringGrid1", TPRN040F1::TgPatnum), k.targets);
        EXPECT_EQ(grid("AdvStringGrid1")->cells(TPRN040F1::TgPatnme, 0), k.heading);
        EXPECT_EQ(column("AdvStringGrid2", TPRN040F1::FnType), k.firstLines);
        // Only the empty case, kind 09, must show the status line text.
        if (k.targets.value(0).isEmpty()) {
            EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_P(Prn040Screen, TargetRowShowsTheExamineeAndTheKindsOfItsPackage)
{
    QWidget* w = openOnC001("01");
    drive::click(w, "bbt_Select");
    const StringGrid* g = grid("AdvStringGrid1");
    // Two rows are the heading and one examinee.
    ASSERT_EQ(g->rowCount(), 2);
    QStringList row;
    for (int c = 0; c <= TPRN040F1::TgKinds; ++c)
        row << g->cells(c, 1);
    // Package "01PK": characters 4-5 name no kind, characters 2-3 "1P" neither.
    EXPECT_EQ(row.mid(0, 3), (QStringList{"1", "P01", "name-P01"}));
    EXPECT_EQ(row[TPRN040F1::TgResno].size(), 8);
    EXPECT_EQ(row[TPRN040F1::TgEmpnum], "EP01");
    // Characters 4-5 are looked up first and characters 2-3 second. For "P0201" that is 01, then
    // 02, and each name loses its ending before they are joined with "+".
    EXPECT_EQ(opinion::PackageKinds("P0201", [](const QString& c) -> std::optional<QString> {
                  if (c == "01")
                      return QString("특수검진");
                  if (c == "02")
                      return QString("일반검진");
                  return std::nullopt;
              }),
              "특수+일반");
}

TEST_P(Prn040Screen, EnterStoresTheRemarkOnItsLineAndMovesOn)
{
    QStringList messages;
    drive::MessageSink sink(&messages);
    QWidget* w = openOnC001("01");
    drive::click(w, "bbt_Select");
    StringGrid* g = grid("AdvStringGrid2");
    // The rest of the test relies on this line being first, so it stops here if the fixture
    // differs.
    ASSERT_EQ(column("AdvStringGrid2", TPRN040F1::FnName1).value(0), "finding J6");
    // The right button shows the editor; a click puts it on the line's remark.
    prn040RightPress(g->viewport());
    QLineEdit* editor = w->findChild<QLineEdit*>("ed_result");
    ASSERT_FALSE(editor->isHidden());
    // setCurrentCell takes the row first, while cells() takes the column first. Moving the current
    // cell does not move the editor, so the click slot is called by name to do what a mouse click
    // would.
    g->setCurrentCell(1, TPRN040F1::FnRemark);
    QMetaObject::invokeMethod(w, "AdvStringGrid2Click");
    editor->setText("퇴사");
    prn040Key(editor, Qt::Key_Return);
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(g->cells(TPRN040F1::FnRemark, 1), "퇴사");
    // The second round's JR keeps its own remark; the first round's JR is another line.
    g->setCurrentCell(5, TPRN040F1::FnRemark);
    QMetaObject::invokeMethod(w, "AdvStringGrid2Click");
    EXPECT_EQ(editor->text(), "reason");
    editor->setText("출장");
    // Down writes the text into the grid and moves to row 6, but does not store it. Return is what
    // stores.
    prn040Key(editor, Qt::Key_Down);  // kept in the grid only
    EXPECT_EQ(g->currentRow(), 6);
    editor->setText("전출");
    prn040Key(editor, Qt::Key_Return);  // the last line: stored, editor hidden
    EXPECT_TRUE(editor->isHidden());

    // A new query shows what was really stored: row 5 is back to "reason" because its text was
    // left with Down, while rows 1 and 6 keep the texts confirmed with Return.
    drive::click(w, "bbt_Select");
    EXPECT_EQ(column("AdvStringGrid2", TPRN040F1::FnRemark),
              (QStringList{"퇴사", "", "", "", "reason", "전출"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_P(Prn040Screen, RemarkOfALineWithoutStoredFindingIsRefused)
{
    QStringList messages;
    drive::MessageSink sink(&messages);
    QWidget* w = openOnC001("07");
    drive::click(w, "bbt_Select");
    // P05's second examination lines are kept apart: no finding line to hold a remark.
    StringGrid* g = grid("AdvStringGrid2");
    ASSERT_EQ(column("AdvStringGrid2", TPRN040F1::FnName2).value(0), "life D2");
    prn040RightPress(g->viewport());
    QLineEdit* editor = w->findChild<QLineEdit*>("ed_result");
    editor->setText("퇴사");
    prn040Key(editor, Qt::Key_Return);
    // One message, the cell still empty and the row unchanged: a refused remark must neither stay
    // in the grid as if it were stored nor move the editor on.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(g->cells(TPRN040F1::FnRemark, 1), "");
    EXPECT_EQ(g->currentRow(), 1);
}

TEST_P(Prn040Screen, WorkplaceAndYearAreCheckedBeforeAnyQuery)
{
    struct Case {
        const char* code;
        const char* name;
        const char* year;
        const char* message;
    };
    // A name of blanks counts as missing. For the two-digit year only the number of messages is
    // checked, hence the null text.
    const Case cases[] = {
        {"", "한국상사", "2025", "사업장 정보가 없습니다."},
        {"C001", " ", "2025", "사업장명이 없습니다."},
        {"C001", "한국상사", "25", nullptr},
    };
    for (const Case& k : cases) {
        QStringList messages;
        drive::MessageSink sink(&messages);
        QWidget* w = openOnC001("02");
        w->findChild<QLineEdit*>("ed_cst")->setText(k.code);
        w->findChild<QLineEdit*>("ed_cstm")->setText(k.name);
        w->findChild<QLineEdit*>("ed_curryy")->setText(k.year);
        // Both buttons must make the same checks, so each case gives two messages, one per click.
        for (const char* button : {"bbt_Select", "bbt_print"})
            drive::click(w, button);
        ASSERT_EQ(messages.size(), 2) << k.year;
        if (k.message) {
            EXPECT_EQ(messages[0], k.message);
        }
        // Two rows are the heading and the blank row of an unfilled grid, so neither the list nor
        // the work grid was loaded.
        EXPECT_EQ(grid("AdvStringGrid1")->rowCount(), 2);
        EXPECT_EQ(grid("AdvStringGrid3")->rowCount(), 2);
    }
}

TEST_P(Prn040Screen, PrintPicksTheLayoutOfPeriodAndKind)
{
    drive::FakePrinters printers;
    QStringList messages;
    drive::MessageSink sink(&messages);
    struct Case {
        QString kind;
        bool before2010;
        QString report;
        QString firstFinding;
    };
    // The kind decides between QuickRep4 for 02 and QuickRep3 for 01 and 09. The box for the older
    // period turns 02 to QuickRep2.
    const Case cases[] = {
        {"02", false, "QuickRep4", "finding J1"},
        {"02", true, "QuickRep2", "finding J1"},
        {"01", false, "QuickRep3", "finding J6"},
        {"09", false, "QuickRep3", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.report.toStdString());
        QWidget* w = openOnC001(k.kind);
        w->findChild<QCheckBox*>("cbx_prntp2")->setChecked(k.before2010);
        // Without the seal no picture can be missing, so the message list has to stay empty to the
        // end.
        w->findChild<QCheckBox*>("cbx_signtp")->setChecked(false);
        const size_t before = printers.jobs.size();
        // Print is clicked without a query before it, so it has to load its rows itself.
        drive::click(w, "bbt_print");
        ASSERT_EQ(printers.jobs.size(), before + 1);
        const report::Document& doc = printers.jobs.back().doc;
        EXPECT_EQ(doc.pages[0].report, k.report);
        const auto findings = doc.pages[0].find("qm_finding");
        // With nothing to report the page still prints, with a sentence in place of the findings,
        // and the work grid holds "N" where an examinee number would stand.
        if (k.firstFinding.isEmpty()) {
            EXPECT_EQ(doc.pages[0].first("ql_message")->lines.join(""), "검진 실시자 0명 전원 정상입니다.");
        } else {
            ASSERT_FALSE(findings.isEmpty());
            EXPECT_EQ(findings[0]->lines.value(0), k.firstFinding);
        }
        // The workplace name has a different item name in each of the three layouts.
        EXPECT_EQ(doc.pages[0].first(k.before2010 ? "ql_custnm" : (k.kind == "02" ? "ql_cstnm4" : "ql_cstnm3"))->lines.join(""),
                  "한국상사");
        // The work grid holds the printed rows.
        EXPECT_EQ(grid("AdvStringGrid3")->cells(opinion::ColPatNum, 1), k.firstFinding.isEmpty() ? "N" : (k.kind == "01" ? "P01" : "P02"));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_P(Prn040Screen, MissingSealPrintsThePageAndSaysSo)
{
    drive::FakePrinters printers;
    QStringList messages;
    drive::MessageSink sink(&messages);
    QTemporaryDir logos;  // the logo there, the doctor's seal not
    const QString savedLogos = G_LogoDir;
    G_LogoDir = logos.path() + u'/';
    ASSERT_TRUE(drive::putPicture(logos.filePath("virizavu.jpg")));
    QWidget* w = openOnC001("02");
    drive::click(w, "bbt_print");
    // The global folder is put back before the results are checked, so a failed assertion below
    // cannot leave it changed for later tests.
    G_LogoDir = savedLogos;
    ASSERT_EQ(printers.jobs.size(), 1u);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("D1.jpg")) << messages[0].toStdString();
}

TEST_P(Prn040Screen, WorkbookOfBothModes)
{
    QStringList messages;
    drive::MessageSink sink(&messages);
    QTemporaryDir dir;
    QWidget* w = openOnC001("02");
    // "일괄": one row per examinee of the kind, normal ones too; a re-examination
    // line without a remark is left out.
    bool written = false;
    // The method is called by name and its result arrives in written, which starts as false so
    // that a call that fails is noticed. No query is clicked first, so the workbook loads its own
    // rows.
    QMetaObject::invokeMethod(w, "WriteWorkbook", Q_RETURN_ARG(bool, written), Q_ARG(QString, userFile(dir)));
    ASSERT_TRUE(written);
    QMap<QString, QString> cells = rkit::sheetCells(userFile(dir));
    EXPECT_EQ(cells.value("D1"), "2025-03-01~2025-03-31  일반검진 한국상사 사후관리소견서");
    EXPECT_EQ(cells.value("E4"), "부서명(3)");
    // A cell that is absent reads as an empty text, so the last value shows that no fourth
    // examinee follows.
    EXPECT_EQ((QStringList{cells.value("A5"), cells.value("A6"), cells.value("A7"), cells.value("A8")}),
              (QStringList{"P02", "P05", "P07", ""}));
    // P02 has six lines on the screen, the last of them "U". That one has no remark and is
    // dropped, which leaves five classes in one cell.
    EXPECT_EQ(cells.value("I5"), "D2, D2, D2, CX, D");
    EXPECT_EQ(cells.value("I6"), "A");
    EXPECT_EQ(cells.value("J6"), "정상");
    EXPECT_EQ(cells.value("K6"), "필요없음");

    // "개별": one row per line, as printed, the finding with its items in column 10.
    w->findChild<QRadioButton*>("rg_exltyp_1")->setChecked(true);
    QMetaObject::invokeMethod(w, "WriteWorkbook", Q_RETURN_ARG(bool, written), Q_ARG(QString, userFile(dir)));
    ASSERT_TRUE(written);
    cells = rkit::sheetCells(userFile(dir));
    // The five lines of P02 now take rows 5 to 9, so I9 is its last class and P05 starts in row
    // 10. The same file name is used again, so these cells replace those of the first mode.
    EXPECT_EQ(cells.value("A5"), "P02");
    EXPECT_EQ(cells.value("J5"), "finding J1");
    EXPECT_EQ(cells.value("I9"), "D");
    EXPECT_EQ(cells.value("A10"), "P05");
    EXPECT_EQ(cells.value("M5"), "");
    // Holds if M4 is absent or has exactly this heading; any other text fails.
    EXPECT_FALSE(cells.contains("M4") && cells.value("M4") != "업무적합");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_P(Prn040Screen, MenuOpensTheScreenOnceAndTheNotExaminedListOnce)
{
    TQVSIEXMF main;
    main.show();
    auto* area = main.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // Finds the open windows by the object name of the widget inside each frame, so a screen that
    // was opened twice would be listed twice.
    const auto framesOf = [&](const QString& form) {
        QList<QWidget*> out;
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == form)
                out << sub->widget();
        return out;
    };
    QAction* item = main.menuItem("qv_PRN040F1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "사후관리 소견서");
    item->trigger();
    // The second trigger must bring no further window.
    item->trigger();
    const QList<QWidget*> screens = framesOf("PRN040F1");
    ASSERT_EQ(screens.size(), 1);
    ASSERT_NE(dynamic_cast<TPRN040F1*>(screens[0]), nullptr);
    prepare(screens[0], "02");
    // Three clicks must leave one list window, which takes over the workplace and the start date
    // from this screen.
    for (int i = 0; i < 3; ++i)
        drive::click(screens[0], "bbt_rexmvw");
    const QList<QWidget*> lists = framesOf("IMD030F1");
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0]->findChild<QLineEdit*>("ed_cst")->text(), "C001");
    EXPECT_EQ(lists[0]->findChild<QDateEdit*>("dtp_FromDate")->date(), QDate(2025, 3, 1));
    // subWindowList() returns a copy, so closing windows inside the loop does not disturb it.
    for (QMdiSubWindow* sub : area->subWindowList())
        sub->close();
}

QVS_BOTH_ENGINES(Prn040Screen);
