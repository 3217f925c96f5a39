// The texts a clerk reads when the record layer refuses a value: the field by its
// caption, Hangul characters instead of bytes, never a table or column name.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <functional>
#include "platform/db/Captions.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Value.h"
#include "support/FullDisk.h"
#include <QTemporaryDir>

namespace {

// Runs f and hands back the message of the DbError it throws, with the detail through the pointer
// if one is given. Other exception types are not caught here and fail the test through GoogleTest.
QString dbMessagesThrown(const std::function<void()>& f, QString* detail = nullptr)
{
    try {
        f();
    } catch (const db::DbError& e) {
        if (detail)
            *detail = e.detail();
        EXPECT_EQ(QString::fromStdString(e.what()), e.message()) << "what() is the text shown";
        return e.message();
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and an empty text returned; the caller's comparison then fails too.
    ADD_FAILURE() << "nothing thrown";
    return {};
}

}  // namespace

// The limit shown is the byte width halved and rounded down: 50 gives 25 characters and 13 gives
// 6, while a width of 1 holds no Hangul and is worded for one letter or digit. The particle after
// the caption follows its last sound, 은 after a consonant and 는 after a vowel, with digits taken
// as they are read: 1은, 2는. A table that is not known still finds the caption by column name.
TEST(DbMessages, RefusalsNameTheFieldInKorean)
{
    const struct {
        const char* name;
        // Some cases throw the error directly, to check its wording; others call the conversion
        // that refuses the value, to check that it raises the error as well.
        std::function<void()> raise;
        QString message;
        QString detail;  // empty: not checked
    } cases[] = {
        {"a name twice too long", [] { throw db::WidthError("IMPATBAT", "PATNME", 50, 206); },
         "수진자명은 한글 25자까지 입력할 수 있습니다.",
         "IMPATBAT.PATNME holds at most 50 bytes; the value given has 206; nothing was written"},
        {"a caption ending in a vowel",
         [] { throw db::WidthError("IMPATBAT", "TELNO4", 20, 21); },
         "회사팩스는 한글 10자까지 입력할 수 있습니다.",
         {}},
        {"an odd width counts whole characters",
         [] { throw db::WidthError("IMPATBAT", "RESNO", 13, 14); },
         "주민번호는 한글 6자까지 입력할 수 있습니다.",
         {}},
        {"a caption ending in a digit read with a consonant",
         [] { throw db::WidthError("IMOHRAMT", "VALUE2", 20, 30); },
         "적용값 1은 한글 10자까지 입력할 수 있습니다.",
         {}},
        {"a caption ending in a digit read with a vowel",
         [] { throw db::WidthError("IMOHRAMT", "VALUE4", 20, 30); },
         "적용값 2는 한글 10자까지 입력할 수 있습니다.",
         {}},
        {"a column of another table with the same name",
         [] { throw db::WidthError("IMNOSUCH", "PATNME", 40, 41); },
         "수진자명은 한글 20자까지 입력할 수 있습니다.",
         {}},
        {"a column without caption",
         [] { throw db::WidthError("IMNOSUCH", "NOSUCH", 30, 31); },
         "입력한 내용은 한글 15자까지 입력할 수 있습니다.",
         {}},
        {"a one-byte flag",
         [] { throw db::WidthError("IMNOSUCH", "NOSUCH", 1, 3); },
         "입력한 내용은 영문이나 숫자 1자만 입력할 수 있습니다.",
         {}},
        {"no number for a numeric column", [] { db::Value::numeric("12a", "PKGAMT"); },
         "묶음금액에는 숫자만 입력할 수 있습니다.", "'12a' is not a valid number for column PKGAMT"},
        {"more digits than kept",
         [] { db::Value::numeric("1234567890123456", "PKGAMT"); },
         "묶음금액에는 숫자 15자리까지 입력할 수 있습니다.",
         {}},
        {"no number for a parameter without caption", [] { db::toNumber("x", {}); }, "숫자만 입력할 수 있습니다.",
         "'x' is not a valid number"},
        {"no position", [] { db::Value::position("0", "ORDNUM"); }, "숫자만 입력할 수 있습니다.", {}},
        {"a lock held elsewhere",
         [] { throw db::LockTimeoutError(5); },
         "다른 작업장에서 이 자료를 사용하고 있어 5초를 기다렸습니다. 저장된 것은 없습니다. 잠시 후 다시 하십시오.",
         {}},
        {"a save crossed by another workstation's",
         [] { throw db::CrossedSaveError("ERROR:  could not serialize access due to concurrent update"); },
         "다른 작업장의 저장과 엇갈려 이 저장을 하지 못했습니다. 저장된 것은 없습니다. 다시 하십시오.",
         "ERROR:  could not serialize access due to concurrent update"},
    };
    // Catches a table or column name, or the refused value itself such as 12a, slipping into the
    // text shown; those belong in the detail.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString detail;
        const QString shown = dbMessagesThrown(c.raise, &detail);
        EXPECT_EQ(shown, c.message);
        EXPECT_FALSE(shown.contains(latin)) << shown.toStdString();
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(detail, c.detail);
        }
    }
}

// Guards against a caption left behind when a column is renamed or dropped from the schema.
TEST(DbMessages, EveryCaptionNamesADeclaredColumn)
{
    const auto captions = db::registeredCaptions();
    EXPECT_FALSE(captions.empty());
    for (const auto& [table, c] : captions) {
        const db::Table* t = db::Schema::find(table);
        // Fatal because the next line dereferences t; the captions after a missing table go
        // unchecked in that run.
        ASSERT_NE(t, nullptr) << table.toStdString();
        EXPECT_NE(t->column(QString::fromLatin1(c.column)), nullptr) << table.toStdString() << "." << c.column;
        EXPECT_FALSE(QString::fromUtf8(c.caption).isEmpty());
    }
}

// An embedded file whose disk fills up: the clerk reads why in Korean, the engine's
// text is under the details, and the row is not there afterwards.
TEST(DbMessages, AFullDiskUnderAnEmbeddedFileIsSaidAndWritesNothing)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.sqlite"));
    // The table is made while there is still room, so the INSERT is the statement that fails. The
    // session is a temporary and ends with this line.
    db::SqliteSession(file).run(QStringLiteral("CREATE TABLE T (A TEXT)"));
    QString detail;
    {
        // Lasts to the closing brace only, so the count below is read after it has ended.
        FullDisk full(dir.path());
        EXPECT_EQ(dbMessagesThrown(
                      [&] { db::SqliteSession(file).run(QStringLiteral("INSERT INTO T (A) VALUES ('x')")); }, &detail),
                  QStringLiteral("데이터베이스를 쓸 디스크에 남은 공간이 없어 저장하지 못했습니다. 저장된 것은 "
                                 "없습니다. 디스크 공간을 확보한 뒤 다시 하십시오."));
    }
    // Only its presence is checked, as the wording is the engine's own.
    EXPECT_FALSE(detail.isEmpty());
    // A new session, so the count comes from the file and not from anything the failed one held.
    db::SqliteSession s(file);
    db::ResultSet rows;
    s.query(QStringLiteral("SELECT COUNT(*) AS N FROM T"), {}, rows);
    EXPECT_EQ(rows.at(0, 0), QStringLiteral("0"));
}
