// The payment screens' event runner: what the clerk sees for a recorded, a
// refused and a failed money event, and that no busy cursor is left.
#include "app/shell/Messages.h"
#include "screens/reception/PaymentPanel.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

// Puts the event runner through three outcomes in turn, with a replaced message sink noting each
// text, whether it was an error and whether a busy cursor was up at that moment. The sink captures
// the test object, so teardown must remove it before the object goes.
class PaymentEventRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        qvs::setMessageSink([this](qvs::MessageKind kind, const QString& text) {
            shown << text;
            errors << (kind == qvs::MessageKind::Error);
            cursorWhenShown << (QGuiApplication::overrideCursor() != nullptr);
        });
    }
    void TearDown() override { qvs::setMessageSink({}); }
    QWidget parent;
    QStringList shown;
    QList<bool> errors, cursorWhenShown;
};

TEST_F(PaymentEventRun, RecordedRefusedAndFailedEvents)
{
    EXPECT_EQ(
        pay::RunEvent(&parent, [] { return pay::EventResult{.ok = true, .said = QStringLiteral("수납 되었습니다.")}; }),
        std::optional<QString>(QStringLiteral("수납 되었습니다.")));
    // A recorded event shows nothing itself; its text is handed back to the caller.
    EXPECT_TRUE(shown.isEmpty());

    EXPECT_EQ(pay::RunEvent(&parent,
                            [] {
                                return pay::EventResult{
                                    .ok = false, .refused = qvs::Refused(QStringLiteral("수납 자료가 없습니다."))};
                            }),
              std::nullopt);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "수납 자료가 없습니다.");

    EXPECT_EQ(pay::RunEvent(&parent, []() -> pay::EventResult { throw std::runtime_error("disk full"); }),
              std::nullopt);
    // The list still holds the refusal, so the failure is entry 1.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith("자료가 등록되지 않았습니다.\n되풀이되면")) << shown[1].toStdString();
    EXPECT_TRUE(errors[1]);
    // Checked as each message appeared: the cursor must be gone before the text shows, not merely
    // on return.
    EXPECT_EQ(cursorWhenShown, (QList<bool>{false, false}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
