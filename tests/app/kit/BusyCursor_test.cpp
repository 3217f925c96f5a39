/*
 * Watches Qt's application-wide stack of override cursors while kit::BusyCursor objects come and
 * go. The fixture drops busy cursors around each test and installs a message sink, which records
 * every text together with the number of override cursors set at that moment. The tests mix busy
 * cursors with ones set directly through QGuiApplication and count them with
 * kittest::OverrideDepth. They cover nesting, early release, a thrown error, and error boxes shown
 * while cursors are still set.
 */
#include "app/kit/BusyCursor.h"
#include "app/shell/Application.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include "app/kit/CursorDepth.h"
#include <stdexcept>

class KitBusyCursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::DropBusyCursors();
        qvs::setMessageSink([this](qvs::MessageKind, const QString& text) {
            shown << text;
            depthWhenShown << kittest::OverrideDepth();
        });
    }
    void TearDown() override
    {
        // The sink captures this, so it is replaced before the fixture dies; a later message would
        // otherwise write into destroyed members.
        qvs::setMessageSink({});
        kit::DropBusyCursors();
    }
    QStringList shown;
    QList<int> depthWhenShown;
};

TEST_F(KitBusyCursor, ShowsTheWaitCursorWhileItLivesAndNestsOverAnotherOne)
{
    {
        kit::BusyCursor outer;
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            kit::BusyCursor inner;
            EXPECT_EQ(kittest::OverrideDepth(), 2);
        }
        EXPECT_EQ(kittest::OverrideDepth(), 1);
        outer.release();
        EXPECT_EQ(kittest::OverrideDepth(), 0);
        outer.release();  // a second release restores nothing of another's
        // This cursor belongs to someone else. The released outer is destroyed at the closing
        // brace and must not pop it, hence the depth of 1 afterwards.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    }
    EXPECT_EQ(kittest::OverrideDepth(), 1);
    QGuiApplication::restoreOverrideCursor();
}

TEST_F(KitBusyCursor, AThrownErrorLeavesTheNormalCursor)
{
    try {
        kit::BusyCursor busy;
        throw std::runtime_error("database down");
    } catch (const std::exception&) {
        // Unwinding destroys busy before the handler is entered, so the depth is already 0 here.
        EXPECT_EQ(kittest::OverrideDepth(), 0);
    }
    EXPECT_EQ(kittest::OverrideDepth(), 0);
}

TEST_F(KitBusyCursor, TheErrorBoxesDropEveryWaitCursorBeforeTheyShow)
{
    // A hand-made set whose restore a thrown error skipped, and a live busy cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        kit::BusyCursor busy;
        qvs::showError(nullptr, QStringLiteral("목록을 읽지 못했습니다."));
        EXPECT_EQ(kittest::OverrideDepth(), 0);
        // A cursor set after the drop is not the busy cursor's to restore.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    }
    EXPECT_EQ(kittest::OverrideDepth(), 1);
    QGuiApplication::restoreOverrideCursor();

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    qvs::guarded([] {
        kit::BusyCursor busy;
        // Three override cursors are set when the error is thrown. Unwinding busy takes off one;
        // the other two must be gone before the message arrives.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // never restored
        throw std::runtime_error("table missing");
    });
    EXPECT_EQ(kittest::OverrideDepth(), 0);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "목록을 읽지 못했습니다.");
    EXPECT_TRUE(shown[1].endsWith("\n\ntable missing")) << shown[1].toStdString();  // under the Korean lead
    EXPECT_EQ(depthWhenShown, QList<int>({0, 0}));
}
