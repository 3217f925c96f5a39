#include "app/kit/SaveOrTell.h"
#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include "app/kit/CursorDepth.h"
#include <algorithm>
#include <cstring>
#include <stdexcept>

class KitSaveOrTell : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::DropBusyCursors();
        qvs::setDetailedMessageSink([this](qvs::MessageKind, const QString& text, const QString& details) {
            shown << text;
            detailsShown << details;
            depthWhenShown << kittest::OverrideDepth();
        });
    }
    void TearDown() override
    {
        qvs::setDetailedMessageSink({});
        kit::DropBusyCursors();
    }
    QStringList shown, detailsShown;
    QList<int> depthWhenShown;
};

TEST_F(KitSaveOrTell, ASaveThatFailsInTheDatabaseSaysSoWithoutTheWaitCursorAndOtherErrorsPassOn)
{
    bool ran = false;
    EXPECT_TRUE(kit::SaveOrTell(nullptr, QStringLiteral("묶음 자료를"), [&] {
        ran = true;
        EXPECT_EQ(kittest::OverrideDepth(), 1);
    }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shown.isEmpty());

    EXPECT_FALSE(kit::SaveOrTell(nullptr, QStringLiteral("묶음 자료를"),
                                 [] { throw db::DbError(QStringLiteral("disk full")); }));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "묶음 자료를 저장하지 못했습니다. 바뀐 자료는 없습니다.\n"
                        "되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.");
    EXPECT_EQ(detailsShown[0], "disk full");
    EXPECT_EQ(depthWhenShown, QList<int>({0}));
    EXPECT_EQ(kittest::OverrideDepth(), 0);

    EXPECT_THROW(kit::SaveOrTell(nullptr, QStringLiteral("묶음 자료를"), [] { throw std::runtime_error("bug"); }),
                 std::runtime_error);
    EXPECT_EQ(kittest::OverrideDepth(), 0);
}

// The screen's own words for a failed write, as its form gives them: the Korean
// is shown, the engine's text is under the details; a Korean refusal of the
// database (a lock waited out) stands under the lead. A removal is worded as one.
TEST_F(KitSaveOrTell, AWriteTellsItsFailureInTheScreensWordsAndADeleteAsARemoval)
{
    EXPECT_FALSE(kit::WriteOrTell(nullptr, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."),
                                  [] { throw db::DbError(QStringLiteral("UNIQUE constraint failed")); }));
    EXPECT_FALSE(kit::WriteOrTell(nullptr, QStringLiteral("ERROR : 자료가 수정되지 않았습니다."),
                                  [] { throw db::LockTimeoutError(15); }));
    EXPECT_FALSE(kit::DeleteOrTell(nullptr, QStringLiteral("소견 자료를"),
                                   [] { throw db::DbError(QStringLiteral("disk full")); }));
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], "자료가 등록되지 않았습니다.\n되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.");
    EXPECT_EQ(detailsShown[0], "UNIQUE constraint failed");
    EXPECT_EQ(shown[1], "자료가 수정되지 않았습니다.\n\n" + db::LockTimeoutError(15).message());
    EXPECT_EQ(shown[2], "소견 자료를 삭제하지 못했습니다. 바뀐 자료는 없습니다.\n"
                        "되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.");
    EXPECT_EQ(depthWhenShown, QList<int>({0, 0, 0}));
}

// A screen tells a failed save through the kit: a database error caught in a
// screen or report and shown in a box under a lead of its own says why it is
// not the kit's (a comment opening the handler: a refusal caught beside the
// save). A read shows the general words (no lead) and a run's result line
// shows no box.
TEST(KitSaveOrTellSources, NoScreenWordsAFailedSaveOutsideTheKit)
{
    const QRegularExpression caught(QStringLiteral(R"(catch \(const db::DbError& (\w+)\))"));
    QStringList found;
    for (const char* folder : {"screens", "reports"}) {
        QDirIterator it(QStringLiteral(QVS_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
            for (int i = 0; i < lines.size(); ++i) {
                if (!caught.match(lines[i]).hasMatch())
                    continue;
                if (i + 1 < lines.size() && lines[i + 1].trimmed().startsWith(QLatin1String("//")))
                    continue;
                for (int j = i + 1; j < std::min<int>(i + 6, lines.size()); ++j) {
                    if (lines[j].contains(QLatin1String("catch (")) || lines[j].trimmed() == u"}")
                        break;
                    const QString l = lines[j];
                    const bool box = l.contains(QLatin1String("qvs::showError(")) ||
                                     l.contains(QLatin1String("qvs::showMessage("));
                    if (box && !l.contains(QLatin1String("(this, {}, ")) && !l.contains(QLatin1String("(this, QString(), ")))
                        found << path.mid(int(strlen(QVS_SOURCE_DIR)) + 1) + u':' + QString::number(j + 1);
                }
            }
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}
