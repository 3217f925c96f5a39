// A tab's caption written on screen: the bar repaints, the page under it does not
// unless the tabs change size.
#include "app/kit/TabCaption.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The paint events a widget gets.
class TabPaints : public QObject {
public:
    explicit TabPaints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Paint;
        return false;
    }
};

void settleTabs()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Every tab lies inside the bar, and the bar inside the widget.
bool tabsFit(const QTabWidget& tabs)
{
    const QTabBar* bar = tabs.tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabRect(i).right() >= bar->width())
            return false;
    return bar->geometry().right() < tabs.width();
}

class KitTabCaption : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabs.addTab(new QWidget, QStringLiteral("접(12)"));
        tabs.addTab(new QWidget, QStringLiteral("예(3)"));
        tabs.resize(600, 200);
    }
    QTabWidget tabs;
};

TEST_F(KitTabCaption, ACaptionOfTheSameSizeRepaintsTheBarAndNotThePage)
{
    tabs.show();
    settleTabs();
    TabPaints page(tabs.widget(0)), bar(tabs.tabBar());
    kit::SetTabCaption(&tabs, 0, QStringLiteral("접(21)"));
    settleTabs();
    EXPECT_EQ(tabs.tabText(0), "접(21)");
    EXPECT_GT(bar.count, 0);
    EXPECT_EQ(page.count, 0);
    EXPECT_TRUE(tabsFit(tabs));

    // QTabWidget's own setter repaints the page for the same change.
    tabs.setTabText(0, QStringLiteral("접(12)"));
    settleTabs();
    EXPECT_GT(page.count, 0);
}

TEST_F(KitTabCaption, TabsOfAnotherSizeAreLaidOutAfresh)
{
    tabs.show();
    settleTabs();
    const int narrow = tabs.tabBar()->width();
    // Dropped first, then a wider caption, then a narrower one again.
    kit::SetTabCaption(&tabs, 1, QStringLiteral("예(4)"));
    settleTabs();
    kit::SetTabCaption(&tabs, 0, QStringLiteral("사업장금액(123456)"));
    settleTabs();
    EXPECT_GT(tabs.tabBar()->width(), narrow);
    EXPECT_TRUE(tabsFit(tabs));
    kit::SetTabCaption(&tabs, 0, QStringLiteral("접(1)"));
    settleTabs();
    EXPECT_LT(tabs.tabBar()->width(), narrow);
    EXPECT_TRUE(tabsFit(tabs));
}

TEST_F(KitTabCaption, ACaptionOutOfViewIsLaidOutWhenTheTabsAreShown)
{
    kit::SetTabCaption(&tabs, 0, QStringLiteral("사업장금액(123456)"));
    EXPECT_EQ(tabs.tabText(0), "사업장금액(123456)");
    tabs.show();
    settleTabs();
    EXPECT_TRUE(tabsFit(tabs));
    EXPECT_EQ(tabs.tabBar()->tabText(0), "사업장금액(123456)");
}

}  // namespace
