#include "app/kit/ListStatus.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

namespace {

const QString kNone = QStringLiteral("등록된 자료가 없습니다.");

// An empty query says so; the next query that lists rows takes the word away,
// and leaves a message of something else (a save told before the list) alone.
TEST(KitListStatus, NoneIsToldAndDroppedByTheNextListWithRows)
{
    QStatusBar bar;
    QLabel line;
    const auto shown = [&] { return std::pair(bar.currentMessage(), line.text()); };

    EXPECT_TRUE(kit::NoneListed(&bar, true));
    EXPECT_TRUE(kit::NoneListed(&line, true));
    EXPECT_EQ(shown(), std::pair(kNone, kNone));

    EXPECT_FALSE(kit::NoneListed(&bar, false));
    EXPECT_FALSE(kit::NoneListed(&line, false));
    EXPECT_EQ(shown(), std::pair(QString(), QString()));

    const QString saved = QStringLiteral("저장되었습니다.");
    bar.showMessage(saved);
    line.setText(saved);
    kit::NoneListed(&bar, false);
    kit::NoneListed(&line, false);
    EXPECT_EQ(shown(), std::pair(saved, saved));
}

}  // namespace
