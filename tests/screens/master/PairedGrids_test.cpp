// The paired grids: marks follow plain, Ctrl, Shift and dragged presses, right
// presses search or mark all, header counts follow the rows, and a transfer
// walks the marked rows only, asks before removing and says when none is marked.
#include "app/shell/Messages.h"
#include "support/ScreenDriver.h"
#include "platform/grid/StringGrid.h"
#include "screens/master/PairedGrids.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

using mst::PairSide;

namespace {

// Sends one mouse event to the centre of a cell. It goes to the viewport because that is where a
// Qt item view receives its mouse input. The cell must be laid out and within the visible area, or
// the point misses the row.
void pairMouse(StringGrid* g, QEvent::Type type, int row, Qt::MouseButton button,
               Qt::KeyboardModifiers keys = Qt::NoModifier, int col = 1)
{
    const QPointF at = g->visualRect(g->model()->index(row, col)).center();
    // Follows Qt's own convention: a release has no button held any more, while a move names no
    // button as its cause but still reports the held one. Code that recognises a drag depends on
    // that difference.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, g->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  keys);
    QApplication::sendEvent(g->viewport(), &e);
}

// A press and its release on the same row. Both are needed, since part of the marking, such as
// moving the current row to a remaining mark, happens on the release.
void pairClick(StringGrid* g, int row, Qt::KeyboardModifiers keys = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
{
    pairMouse(g, QEvent::MouseButtonPress, row, button, keys);
    pairMouse(g, QEvent::MouseButtonRelease, row, button, keys);
}

// Gives each test a shown pair with ten chosen and three choosable rows, none of them marked.
// Messages and questions are collected in lists, and the answer to a question can be switched
// during a test.
class PairedGridsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pair.setup(mst::PairKind::PackageItems);
        // The last argument is the column whose heading carries the count: 2 here, and 1 for the
        // choosable grid, which has no round column.
        pair.setColumns(PairSide::Chosen, {"순번", "차수", "선택된 검사항목(0)"}, {34, 34, 200}, 16, 2);
        pair.setColumns(PairSide::Choosable, {"순번", "선택 가능한 검사항목(0)"}, {34, 200}, 16, 1);
        for (PairSide s : {PairSide::Chosen, PairSide::Choosable})
            pair.grid(s)->verticalHeader()->setDefaultSectionSize(18);
        // The heading and ten rows of 18 pixels need about 200 pixels, so the window is tall
        // enough for each row to be hit without scrolling.
        pair.resize(500, 900);
        pair.show();
        fill(PairSide::Chosen, 10);
        fill(PairSide::Choosable, 3);
    }
    void TearDown() override
    {
    }
    // Data rows count from 1 because row 0 is the heading. Column 10 lies beyond the titled
    // columns and holds the code that the search and the transfers read, "I3" for row 3.
    void fill(PairSide side, int n)
    {
        pair.setRows(side, n);
        for (int r = 1; r <= n; ++r) {
            pair.grid(side)->setCells(side == PairSide::Chosen ? 2 : 1, r, QString("item %1").arg(r));
            pair.grid(side)->setCells(10, r, QString("I%1").arg(r));
        }
    }
    // Lists the marked rows in ascending order, so the tests can compare against a plain list
    // whatever order the rows were pressed in.
    QList<int> marked(PairSide side = PairSide::Chosen) const
    {
        QList<int> rows;
        for (int r = 1; r < pair.grid(side)->rowCount(); ++r)
            if (pair.isMarked(side, r))
                rows << r;
        return rows;
    }

    mst::PairedGrids pair;
    // The lists stand before the sinks that take their addresses. Members are destroyed in reverse
    // order, so the lists outlive the sinks.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions, &answer};
    bool answer = true;
};

TEST_F(PairedGridsTest, HeaderCountsFollowTheRowsRead)
{
    EXPECT_EQ(pair.chosen()->cells(2, 0), "선택된 검사항목(10)");
    // setRows numbers the rows itself; fill writes only the name and the code.
    EXPECT_EQ(pair.chosen()->cells(0, 10), "10");
    EXPECT_EQ(pair.choosable()->cells(1, 0), "선택 가능한 검사항목(3)");
    EXPECT_EQ(pair.chosen()->currentRow(), 1);

    pair.setRows(PairSide::Choosable, 0);
    EXPECT_EQ(pair.choosable()->cells(1, 0), "선택 가능한 검사항목(0)");
    // A grid without data keeps its heading and one blank row, so rowCount() is 2 for none as well
    // as for one. Ask isEmpty() instead. A negative count is treated like zero.
    EXPECT_EQ(pair.choosable()->rowCount(), 2);
    EXPECT_TRUE(pair.isEmpty(PairSide::Choosable));
    pair.setRows(PairSide::Choosable, -1);
    EXPECT_TRUE(pair.isEmpty(PairSide::Choosable));
}

TEST_F(PairedGridsTest, PlainAndCtrlPressesSetTheMarks)
{
    StringGrid* g = pair.chosen();
    pairClick(g, 4);
    EXPECT_EQ(marked(), QList<int>({4}));

    pairClick(g, 6, Qt::ControlModifier);
    pairClick(g, 8, Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<int>({4, 6, 8}));

    // Ctrl on a marked row unmarks it while others stay marked.
    pairClick(g, 6, Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<int>({4, 8}));
    // Row 8 was pressed last and is unmarked here, so the current row must not stay on it.
    pairClick(g, 8, Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<int>({4}));
    // The release moved the current row to the remaining mark.
    EXPECT_EQ(g->currentRow(), 4);
    // The last mark is kept.
    pairClick(g, 4, Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<int>({4}));

    // A plain press replaces every mark by the pressed row.
    pairClick(g, 6, Qt::ControlModifier);
    pairClick(g, 2);
    EXPECT_EQ(marked(), QList<int>({2}));
    // Marks of one grid leave the other alone.
    EXPECT_TRUE(marked(PairSide::Choosable).isEmpty());
}

// The moves touch only rows 5 and 7, yet 4 and 6 are marked too: the whole range from the pressed
// row to the pointer is filled, so a fast drag leaves no gaps. The Shift press on 9 then extends
// the marks through 8 and 9 and keeps 3 to 7.
TEST_F(PairedGridsTest, DragAndShiftMarkTheRange)
{
    StringGrid* g = pair.chosen();
    pairMouse(g, QEvent::MouseButtonPress, 3, Qt::LeftButton);
    pairMouse(g, QEvent::MouseMove, 5, Qt::LeftButton);
    pairMouse(g, QEvent::MouseMove, 7, Qt::LeftButton);
    pairMouse(g, QEvent::MouseButtonRelease, 7, Qt::LeftButton);
    EXPECT_EQ(marked(), QList<int>({3, 4, 5, 6, 7}));

    pairClick(g, 9, Qt::ShiftModifier);
    EXPECT_EQ(marked(), QList<int>({3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(PairedGridsTest, EmptyGridsIgnorePresses)
{
    pair.setRows(PairSide::Chosen, 0);
    // Row 1 exists as the blank row, so the press does land on a cell, but there is no data to
    // mark.
    pairClick(pair.chosen(), 1);
    pairClick(pair.chosen(), 1, Qt::ControlModifier);
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PairedGridsTest, RightPressSearchMovesToTheRowHoldingTheCode)
{
    QComboBox year;
    // The spaces are deliberate: the searcher must receive "2026", not the padded text of the
    // combo.
    year.addItem(" 2026 ");
    pair.setYearCombo(&year);
    QList<std::pair<int, QString>> asked;
    QString answerCode = "I3";
    // The searcher stands in for the search window. It records what it was asked and returns the
    // code the user would have picked; answerCode is captured by reference so later presses can
    // return something else.
    pair.setSearcher([&](int kind, const QString& y) {
        asked << std::pair{kind, y};
        return answerCode;
    });
    int found = -1;
    QObject::connect(&pair, &mst::PairedGrids::rowFound, [&](PairSide, int row) { found = row; });
    StringGrid* g = pair.choosable();
    // Puts a mark and the current row on row 1 first, so the checks below can tell the two apart.
    pairClick(g, 1);

    // The pressed row does not decide the result: the press is on row 2, the answer "I3" is looked
    // up in the code column, and the current row ends on 3.
    pairClick(g, 2, Qt::NoModifier, Qt::RightButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], (std::pair<int, QString>{6, "2026"}));
    EXPECT_EQ(g->currentRow(), 3);
    EXPECT_EQ(found, 3);
    EXPECT_EQ(marked(PairSide::Choosable), QList<int>({1}));  // marks stay

    // A code no row holds, or no choice, changes nothing.
    for (const QString& code : {QString("I9"), QString()}) {
        answerCode = code;
        pairClick(g, 2, Qt::NoModifier, Qt::RightButton);
        EXPECT_EQ(g->currentRow(), 3);
        EXPECT_EQ(marked(PairSide::Choosable), QList<int>({1}));
    }
    // This pair's chosen grid has no right-button use.
    pairClick(pair.chosen(), 2, Qt::NoModifier, Qt::RightButton);
    // One search that found its row and two in the loop make 3; the press on the chosen grid asked
    // nothing.
    EXPECT_EQ(asked.size(), 3);
}

TEST(PairedGridsMarkAll, RightPressMarksEveryRow)
{
    mst::PairedGrids pair;
    pair.setup(mst::PairKind::WorkplacePackages);
    pair.setColumns(PairSide::Chosen, {"순번", "선택된 묶음명(0)"}, {34, 200}, 8, 1);
    pair.resize(400, 400);
    pair.show();
    pair.setRows(PairSide::Chosen, 3);
    EXPECT_EQ(pair.chosen()->cells(1, 0), "선택된 묶음명(3)");
    // No row was marked before, and the press is on one row only, yet all three end up marked.
    // This kind of pair uses the right button for marking, where the package items pair searches.
    pairClick(pair.chosen(), 2, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(pair.markedCount(PairSide::Chosen), 3);
    // The test sets no object names itself; they come from the kind and side given to the pair.
    EXPECT_EQ(pair.chosen()->objectName(), "AdvStringGrid3");
    EXPECT_EQ(pair.removeButton()->objectName(), "bbt_Pagedn");
}

TEST_F(PairedGridsTest, TransferWalksTheMarkedRowsOnly)
{
    QStringList written, statuses;
    int reloads = 0, finishes = 0;
    QObject::connect(&pair, &mst::PairedGrids::status, [&](const QString& t) { statuses << t; });
    auto transfer = [&](PairSide side) {
        // side is captured by value because the parameter is gone by the time write runs; the
        // lists and counters live in the test and are captured by reference. An empty guard lets
        // the transfer through.
        return mst::PairedGrids::Transfer{.guard = {},
                                          .write =
                                              [&, side](int r) {
                                                  const QString code = pair.grid(side)->cells(10, r);
                                                  if (code == "I2")
                                                      return QString();  // already attached: skipped, still counted
                                                  written << code;
                                                  return code + " 자료가 등록되었습니다.";
                                              },
                                          .finish = [&] { ++finishes; },
                                          .reload = [&] { ++reloads; }};
    };
    pair.setTransfer(PairSide::Chosen, transfer(PairSide::Chosen));
    pair.setTransfer(PairSide::Choosable, transfer(PairSide::Choosable));

    // Nothing marked: the message, nothing written, no reload.
    EXPECT_EQ(pair.runTransfer(PairSide::Choosable), 0);
    EXPECT_EQ(messages, QStringList({"선택된 자료가 없습니다."}));
    EXPECT_EQ(reloads, 0);

    StringGrid* g = pair.choosable();
    pairClick(g, 1);
    pairClick(g, 2, Qt::ControlModifier);
    pairClick(pair.chosen(), 5);  // marks of the other grid take no part
    pair.addButton()->click();
    // Rows 1 and 2 are both walked, but write returns an empty text for I2, so only I1 is written
    // and reported. Finish and reload run once for the whole transfer, not once per row.
    EXPECT_EQ(written, QStringList({"I1"}));
    EXPECT_EQ(statuses, QStringList({"I1 자료가 등록되었습니다."}));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(questions.isEmpty());  // adding asks nothing

    // A remove answered No writes nothing.
    written.clear();
    answer = false;
    // Row 5 of the chosen grid is still marked from above, so there is something to remove and the
    // question is really asked.
    pair.removeButton()->click();
    EXPECT_EQ(questions, QStringList({"검사항목 자료가 영구히 삭제됩니다."}));
    EXPECT_TRUE(written.isEmpty());
    // The question sink holds the address of answer, so this changes the reply to the next
    // question; a leftover No would stop the double click below.
    answer = true;
    // A double click marks the pressed row alone and moves it.
    pairMouse(pair.chosen(), QEvent::MouseButtonPress, 7, Qt::LeftButton);
    pairMouse(pair.chosen(), QEvent::MouseButtonRelease, 7, Qt::LeftButton);
    pairMouse(pair.chosen(), QEvent::MouseButtonDblClick, 7, Qt::LeftButton);
    // The plain press on 7 has replaced the mark on row 5, so I5 is not moved along with it.
    EXPECT_EQ(written, QStringList({"I7"}));
}

// Row 1 is marked first, so it is the guard that stops the first run and not a missing mark. For
// the second run the guard agrees, but the source has no rows. Both return -1 without a message
// and without calling write.
TEST_F(PairedGridsTest, GuardsStopATransfer)
{
    bool parentChosen = false;
    int writes = 0;
    pair.setTransfer(PairSide::Choosable, {.guard = [&] { return parentChosen; },
                                           .write =
                                               [&](int) {
                                                   ++writes;
                                                   return QString();
                                               }});
    pairClick(pair.choosable(), 1);
    EXPECT_EQ(pair.runTransfer(PairSide::Choosable), -1);
    parentChosen = true;
    pair.setRows(PairSide::Choosable, 0);
    EXPECT_EQ(pair.runTransfer(PairSide::Choosable), -1);  // an empty source grid
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
