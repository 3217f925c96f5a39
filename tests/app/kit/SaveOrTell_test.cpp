#include "app/kit/SaveOrTell.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/VisitSeen.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/WorkplaceClaims.h"
#include "screens/master/CounterCodes.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstring>
#include <functional>
#include <stdexcept>
#include "app/kit/CursorDepth.h"

class KitSaveOrTell : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::DropBusyCursors();
        qvs::setDetailedMessageSink([this](qvs::MessageKind kind, const QString& text, const QString& details) {
            kinds << kind;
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
    QList<qvs::MessageKind> kinds;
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

// A screen tells a failed save through the kit: every database error still
// caught in a screen or report is a read, a script written from a table or a
// run's result line, and the comment opening its handler says which.
TEST(KitSaveOrTellSources, EveryCatchOfADatabaseErrorInAScreenSaysWhyItIsNotTheKits)
{
    const QRegularExpression caught(QStringLiteral(R"(catch \(const db::DbError&)"));
    QStringList found;
    for (const char* folder : {"screens", "reports"}) {
        QDirIterator it(QStringLiteral(QVS_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
            for (int i = 0; i < lines.size(); ++i)
                if (caught.match(lines[i]).hasMatch() &&
                    !(i + 1 < lines.size() && lines[i + 1].trimmed().startsWith(QLatin1String("//"))))
                    found << path.mid(int(strlen(QVS_SOURCE_DIR)) + 1) + u':' + QString::number(i + 1);
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

namespace {

const QString kRefusalWords = QStringLiteral("조회한 뒤에 다른 곳에서 자료가 바뀌어 저장하지 않았습니다.");

struct SaveOrTellCase {
    const char* name;
    std::function<void()> save;
    qvs::MessageKind kind;
    QString text, details;
};

const QString kFailedSaveLead = QStringLiteral("묶음 자료를 저장하지 못했습니다. 바뀐 자료는 없습니다.");

}  // namespace

// A refusal of any kind is shown in its own words alone, as a message, with
// nothing under the details; a failure under the save's lead, as an error,
// the engine's text under the details.
TEST_F(KitSaveOrTell, ARefusalIsShownInItsOwnWordsAndAFailureAsAFailedSave)
{
    const SaveOrTellCase cases[] = {
        {"a refusal", [] { throw db::Refusal(kRefusalWords); }, qvs::MessageKind::Message, kRefusalWords, {}},
        {"a visit changed since shown",
         [] { throw kit::StaleVisitError(kRefusalWords); },
         qvs::MessageKind::Message,
         kRefusalWords,
         {}},
        {"listed visits claimed meanwhile",
         [] { throw claims::ClaimedMeanwhile(claims::kClaimedMeanwhileMessage); },
         qvs::MessageKind::Message,
         claims::kClaimedMeanwhileMessage,
         {}},
        {"a day's numbers used up",
         [] { throw claims::NumbersExhausted(claims::kUnitsExhausted); },
         qvs::MessageKind::Message,
         claims::kUnitsExhausted,
         {}},
        {"a counter without a number",
         [] { throw ctrcode::CounterError(kRefusalWords); },
         qvs::MessageKind::Message,
         kRefusalWords,
         {}},
        {"an engine's failure", [] { throw db::DbError(QStringLiteral("UNIQUE constraint failed")); },
         qvs::MessageKind::Error, kFailedSaveLead + "\n되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.",
         "UNIQUE constraint failed"},
        {"a failure in the clerk's words",
         [] { throw db::LockTimeoutError(15); },
         qvs::MessageKind::Error,
         kFailedSaveLead + "\n\n" + db::LockTimeoutError(15).message(),
         {}},
        {"a failure whose words are Korean",
         [] { throw db::DbError(kRefusalWords, "detail"); },
         qvs::MessageKind::Error,
         kFailedSaveLead + "\n\n" + kRefusalWords,
         {}},
    };
    for (const SaveOrTellCase& c : cases) {
        SCOPED_TRACE(c.name);
        kinds.clear();
        shown.clear();
        detailsShown.clear();
        depthWhenShown.clear();
        EXPECT_FALSE(kit::SaveOrTell(nullptr, QStringLiteral("묶음 자료를"), c.save));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(kinds[0], c.kind);
        EXPECT_EQ(shown[0], c.text);
        EXPECT_EQ(detailsShown[0], c.details);
        EXPECT_EQ(depthWhenShown, QList<int>({0}));
    }
    // A removal's and a write's own lead do not come before a refusal either.
    shown.clear();
    EXPECT_FALSE(kit::DeleteOrTell(nullptr, QStringLiteral("소견 자료를"), [] { throw db::Refusal(kRefusalWords); }));
    EXPECT_FALSE(kit::WriteOrTell(nullptr, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."),
                                  [] { throw db::Refusal(kRefusalWords); }));
    EXPECT_EQ(shown, QStringList({kRefusalWords, kRefusalWords}));
}

// A refusal is no database error: a catch of failures does not take it for one.
TEST(KitRefusal, IsNoDatabaseError)
{
    bool asFailure = false;
    try {
        try {
            throw claims::NumbersExhausted(claims::kUnitsExhausted);
        } catch (const db::DbError&) {
            asFailure = true;
        }
    } catch (const db::Refusal& e) {
        EXPECT_EQ(e.message(), claims::kUnitsExhausted);
    }
    EXPECT_FALSE(asFailure);
    const qvs::FailureText f = qvs::failureText(db::Refusal(kRefusalWords), QStringLiteral("general"));
    EXPECT_EQ(f.text, kRefusalWords);
    EXPECT_TRUE(f.details.isEmpty());
}
