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

// What was done stays over the list's count the query writes; with nothing done
// the count stands.
TEST(KitListStatus, TheActionStaysOverTheQueryThatListsAgain)
{
    QStatusBar bar;
    QLabel line;
    const QString count = QStringLiteral("1 건의 자료가 조회되었습니다.");
    const QString applied = QStringLiteral("X1 감마지티피 자료가 적용 되었습니다.");
    kit::TellAfterQuery(&bar, applied, [&] { bar.showMessage(count); });
    kit::TellAfterQuery(&line, applied, [&] { line.setText(count); });
    EXPECT_EQ(bar.currentMessage(), applied);
    EXPECT_EQ(line.text(), applied);
    kit::TellAfterQuery(&bar, {}, [&] { bar.showMessage(count); });
    kit::TellAfterQuery(&line, {}, [&] { line.setText(count); });
    EXPECT_EQ(bar.currentMessage(), count);
    EXPECT_EQ(line.text(), count);
}

}  // namespace
