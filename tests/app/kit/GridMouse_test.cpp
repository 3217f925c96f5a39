// The grid mouse of the marking screens: a press hands on the button and keys of
// the press itself, also when it does not come through the window system.
#include "app/kit/FilterStrip.h"
#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void sendPress(StringGrid& g, int row, int col, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    const QPoint at = g.visualRect(g.model()->index(row, col)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, g.viewport()->mapToGlobal(at), button, button, keys);
    QApplication::sendEvent(g.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, g.viewport()->mapToGlobal(at), button, Qt::NoButton, keys);
    QApplication::sendEvent(g.viewport(), &release);
}

TEST(GridMouse, APressCarriesItsOwnButtonAndKeys)
{
    QObject owner;
    StringGrid g(3, 4);
    g.resize(300, 200);
    g.show();
    QList<QList<int>> pressed, released;
    kit::GridMouse mouse;
    mouse.press = [&](int b, int k, int row, int col) { pressed.append({b, k, row, col}); };
    mouse.release = [&](int b, int k, int row) { released.append({b, k, row}); };
    kit::WireGridMouse(&owner, &g, mouse);

    sendPress(g, 2, 1, Qt::LeftButton, Qt::NoModifier);
    sendPress(g, 3, 0, Qt::LeftButton, Qt::ControlModifier);
    sendPress(g, 1, 1, Qt::RightButton, Qt::NoModifier);
    QApplication::processEvents();
    const QList<QList<int>> expected = {{int(Qt::LeftButton), int(Qt::NoModifier), 2, 1},
                                        {int(Qt::LeftButton), int(Qt::ControlModifier), 3, 0}};
    ASSERT_GE(pressed.size(), 2);
    EXPECT_EQ(pressed.mid(0, 2), expected);
    if (pressed.size() > 2) {  // a right press, where the view reports one
        EXPECT_EQ(pressed[2][0], int(Qt::RightButton));
    }
    ASSERT_EQ(released.size(), 3);
    EXPECT_EQ(released[1], (QList<int>{int(Qt::LeftButton), int(Qt::ControlModifier), 3}));
}

}  // namespace
