// The screens that carry a layout only, reached through their menu items (the
// field closing's detail through its opener's button).
#include "app/shell/Messages.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "support/DbFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

// Opens screens by triggering their menu actions in a real main window and finds each resulting
// sub-window by the object name of the widget inside it. The fixture supplies a signed-on user
// through global variables and silences messages, and teardown clears both again. Triggering an
// action a second time must leave one sub-window for that form. The last part fills a grid row by
// hand and reads the title of the modal dialog opened from it.
class LayoutScreens : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT", "IMMAGAMT", "IMCUSTMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        qvs::setMessageSink([](qvs::MessageKind, const QString&) {});
        G_UserId = "U1";
        G_UserLevel = "1";
    }
    void TearDown() override
    {
        G_UserId.clear();
        G_UserLevel.clear();
        qvs::setMessageSink({});
        // No event loop runs between tests, so deletions posted with deleteLater are carried out
        // here, before the base fixture tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
};

TEST_P(LayoutScreens, HiddenItemsOpenTheirScreensOnceWithTheirCaptions)
{
    struct Item {
        const char* menu;  // the hidden menu that holds the item, if any
        const char* item;
        const char* caption;
        const char* form;
        const char* title;
    };
    const Item items[] = {
        {"qv_CER", "qv_CER010F1", "업무적합성 평가서", "CER010F1", "업무적합성 평가서 - CER010F1"},
        {nullptr, "qv_EXM010F1", "재검 예약/접수", "EXM010F1", "재검현황관리 - EXM010F1"},
        {nullptr, "qv_CLO020F1", "일일마감(출장)", "CLO020F1", "일일마감(출장) - CLO020F1"},
    };
    TQVSIEXMF w;
    QMdiArea* area = w.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    for (const Item& i : items) {
        QAction* a = w.menuItem(i.item);
        ASSERT_NE(a, nullptr) << i.item;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption)) << i.item;
        // Hidden from every user: shown here to reach the item.
        if (i.menu) {
            EXPECT_FALSE(w.menuItem(i.menu)->isVisible());
            w.menuItem(i.menu)->setVisible(true);
        } else {
            EXPECT_FALSE(a->isVisible()) << i.item;
        }
        // Qt reports an invisible action as disabled, so the enabled check below tells something
        // only after this line.
        a->setVisible(true);
        EXPECT_TRUE(a->isEnabled()) << i.item << " has no registered screen";
        a->trigger();
        QMdiSubWindow* sub = nullptr;
        int frames = 0;
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->widget() && s->widget()->objectName() == QLatin1String(i.form)) {
                sub = s;
                ++frames;
            }
        ASSERT_NE(sub, nullptr) << i.item;
        EXPECT_EQ(sub->widget()->windowTitle(), QString::fromUtf8(i.title));
        EXPECT_EQ(sub->y(), 5) << i.item;
        a->trigger();
        int again = 0;
        for (QMdiSubWindow* s : area->subWindowList())
            again += s->widget() && s->widget()->objectName() == QLatin1String(i.form);
        // Compared after the second trigger: frames was counted after the first and again after
        // the second, so a screen opened twice would give 1 and 2.
        EXPECT_EQ(frames, 1) << i.item;
        EXPECT_EQ(again, 1) << i.item;
    }

    // The closing detail opens modally from a row of the field closing.
    QWidget* closing = w.openMenuItem("qv_CLO020F1");
    ASSERT_NE(closing, nullptr);
    StringGrid* grid = closing->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_NE(grid, nullptr);
    // Row 0 is the heading, so two rows leave one for data. setCells takes the column first,
    // setCurrentCell the row first.
    grid->setRowCount(2);
    grid->setCells(0, 1, "1");
    grid->setCells(1, 1, "한국상사");
    grid->setCurrentCell(1, 1);
    QString shown;
    // Queued before the click, because click() does not return while the modal dialog is open; the
    // timer fires inside the dialog's own loop. Without a dialog, shown stays empty and the last
    // comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = d->windowTitle();
            d->reject();
        }
    });
    // Enabled by hand, since click() does nothing on a disabled button.
    closing->findChild<QPushButton*>("bbt_magviw")->setEnabled(true);
    closing->findChild<QPushButton*>("bbt_magviw")->click();
    EXPECT_EQ(shown, "마감상세내역 - CLO021F1");
}

QVS_BOTH_ENGINES(LayoutScreens);
