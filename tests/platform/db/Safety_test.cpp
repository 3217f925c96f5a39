// What the record layer guarantees when several workstations, faults or bad
// input meet it: schema start, lock waits, widths, NUL, LIKE, durability.
#include "platform/core/Settings.h"
#include "platform/db/Declare.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "support/DbFixture.h"
#include "support/TwoWorkstations.h"
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QMutex>
#include <functional>
#include <latch>
#include <thread>
#include <unistd.h>

namespace {

// A code such as T10 sets the type and width: ten bytes of text, where a Hangul syllable counts as
// two, so NAME with T30 holds 15 of them. One list feeds both macros below, which keeps the row's
// fields and the schema in step.
#define QVSSAFET_COLUMNS(X) X(KEYCOL, T10) X(FLAG, T1) X(NAME, T30) X(AMOUNT, N)
QVS_DECLARE_TABLE(QVSSAFET, QVSSAFET_COLUMNS);
// The stamps chosen here go with the db::Audit value of each write: Edit with Audit::Edit in the
// record below, None with Audit::None for QVSSAFWN.
QVS_DEFINE_TABLE(QVSSAFET, QVSSAFET_COLUMNS, db::Stamps::Edit, "KEYCOL");

// An amount beside a whole number (an order number, a count).
#define QVSSAFWN_COLUMNS(X) X(KEYCOL, T10) X(AMOUNT, N) X(SEQNUM, N0)
QVS_DECLARE_TABLE(QVSSAFWN, QVSSAFWN_COLUMNS);
QVS_DEFINE_TABLE(QVSSAFWN, QVSSAFWN_COLUMNS, db::Stamps::None, "KEYCOL");

// A table of a newer version: NOTE and AMOUNT were added after its first release.
#define QVSSAFUP_COLUMNS(X) X(CODE, T4) X(NAME, T20) X(NOTE, L) X(AMOUNT, N)
QVS_DECLARE_TABLE(QVSSAFUP, QVSSAFUP_COLUMNS);
QVS_DEFINE_TABLE(QVSSAFUP, QVSSAFUP_COLUMNS, db::Stamps::Edit, "CODE");

// Gives the tests a record to write and read through, so its checks on width, NUL and number text
// are the ones under test. Failures leave these methods as exceptions, which the tests tell apart
// by type; what a list method reads lands in the record's fields, as in KEYCOL.list().
class RQVSSAFET : public QVSSAFETRecord {
public:
    int Insert(const Row& row)
    {
        db::Query q(db::Handling::None);
        // db::values hands over all four data columns, with a field left unset in the row as empty
        // text.
        q.insert(QVSSAFET, db::values(row), db::Audit::Edit);
        return write(q);
    }
    int UpdateName(const QString& key, const QString& name)
    {
        db::Query q(db::Handling::None);
        q.update(QVSSAFET, {{"NAME", name}}, db::Audit::Edit);
        q.where({{"KEYCOL", key}});
        return write(q);
    }
    // Names containing the text, as the desk's searches bind it.
    int ListByName(const QString& text)
    {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL, NAME FROM QVSSAFET WHERE NAME LIKE :NAME";
        // A % or _ inside the text stays a wildcard: "x_y" finds both x_y and xzy. A backslash
        // stands for itself.
        q.bindContains("NAME", text);
        q.orderBy("KEYCOL");
        return readList(q);
    }
    // Keys starting with the text, as the look-ups bind a typed prefix.
    int ListByKeyPrefix(const QString& prefix)
    {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL FROM QVSSAFET WHERE KEYCOL LIKE :KEYCOL";
        // The prefix may hold wildcards too. With "a_c" only the "a" is a literal start, and the
        // rest must still match, so "abc" is found and "ac" is not.
        q.bindPrefix("KEYCOL", prefix);
        q.orderBy("KEYCOL");
        return readList(q);
    }
    // A pattern on a numeric column: compared in its text form.
    int ListByAmountPattern(const QString& pattern)
    {
        db::Query q(db::Handling::None);
        q << "SELECT A.KEYCOL FROM QVSSAFET A WHERE A.AMOUNT LIKE :AMOUNT";
        // A plain bind adds no % of its own, so the caller writes the whole pattern, such as "1%".
        q.bind("AMOUNT", pattern);
        q.orderBy("A.KEYCOL");
        return readList(q);
    }
};

// Numbers the new schemas within one process. Relaxed order is enough because only the uniqueness
// of the number matters, not its order against other memory.
QAtomicInt freshCounter;

}  // namespace

// Runs the TEST_P cases below on the engines QVS_BOTH_ENGINES names; engine() tells a case which
// one it has where their behaviour differs. Sessions belong to a thread, so a second workstation
// is played by a second thread, and the threads started here close their own sessions before they
// end.
class Safety : public DbTest {
protected:
    // QVSSAFUP is not listed because its test starts from an older form of that table, which it
    // creates by hand.
    QStringList tables() const override { return {"QVSSAFET", "QVSSAFWN"}; }
    // Sorted, so that a test can compare the whole list at once; the order is that of text, in
    // which "10" comes before "2".
    QStringList keys() const { return column("QVSOCSD", "SELECT KEYCOL FROM QVSSAFET ORDER BY KEYCOL"); }
    // The in-house database again, waiting at most `ms` for a lock.
    void lockTimeout(int ms)
    {
        // Starts from the current definition, so that only the wait changes and the engine and
        // place of the database stay. Both names get the same copy, which keeps them from waiting
        // for different times.
        db::ConnectionSpec in = db::Databases::definition("QVSOCSD");
        in.lockTimeoutMs = ms;
        db::Databases::define("QVSOCSD", in);
        db::Databases::define("QVSOCS", in);
    }
};

TEST_P(Safety, WorkstationsStartingTogetherOnANewDatabaseAllStart)
{
    // The copy keeps the engine and the way to reach it; only the file or the schema is replaced,
    // so the workers meet a place without tables.
    db::ConnectionSpec fresh = db::Databases::definition("QVSOCSD");
    if (engine() == db::Engine::SQLite) {
        fresh.file = dir_->filePath("new.sqlite");
    } else {
        // Process 4711 gets t4711_new0 first and t4711_new1 next. The process id keeps runs apart
        // that share one server.
        fresh.schema = QStringLiteral("t%1_new%2").arg(getpid()).arg(freshCounter.fetchAndAddRelaxed(1));
        schemas_ << fresh.schema;
    }
    // Makes a first connection create the declared tables. All eight workers ask for that at about
    // the same time, which is the race under test.
    fresh.createSchema = true;
    db::Databases::define("QVSNEW", fresh);
    // Eight workers run the body once each. The worker's number is the key, so the inserts cannot
    // collide with each other and an error must come from the start or the locking.
    const QStringList errors = inLockstep(8, 1, [](int w, int) {
        db::Session& s = db::Databases::session("QVSNEW");
        s.execute("INSERT INTO QVSSAFET (KEYCOL) VALUES (:K)", {{"K", db::Value::fromText(QString::number(w))}});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    db::ResultSet r;
    db::Databases::session("QVSNEW").query("SELECT COUNT(*) AS N FROM QVSSAFET", {}, r);
    // Counting the rows shows that each insert was kept, which an empty error list alone would not
    // prove.
    EXPECT_EQ(r.at(0, 0), "8");
}

TEST_P(Safety, AWriteThatWaitsTooLongForAnotherWorkstationSaysSoAndWritesNothing)
{
    RQVSSAFET().Insert({.KEYCOL = "HELD", .NAME = "before", .AMOUNT = "0"});
    // Long enough to measure and short enough for a test. The bounds on the measured time follow
    // from it: at least 700 ms shows that the save really waited, and under 10 seconds that this
    // setting was the one in force.
    lockTimeout(800);
    // The latches fix the order: held opens once the other thread has the lock, tried once this
    // thread's save has ended.
    std::latch held(1), tried(1);
    QString error;
    qint64 waited = 0;
    std::thread frozen([&] {
        {
            // A workstation that holds the row in an open transaction and does not go on.
            db::TransactionScope tx;
            RQVSSAFET().UpdateName("HELD", "frozen");
            held.count_down();
            // Keeps the transaction open for the whole attempt. Leaving the scope afterwards
            // without commit() undoes "frozen", which is why the name is still "before" at the
            // end.
            tried.wait();
        }
        // Placed after the inner block, so the transaction has ended before the session it runs on
        // is closed.
        db::Databases::closeThreadSessions();
    });
    // Without this wait the main thread could update HELD before the other one locks it, and no
    // timeout would occur.
    held.wait();
    {
        // Started before the transaction opens, because the place of the wait depends on the
        // engine: SQLite locks the whole file when a write transaction begins, while a server lets
        // the insert of OTHER through and waits at the update of HELD.
        QElapsedTimer t;
        t.start();
        try {
            db::TransactionScope tx;
            RQVSSAFET().Insert({.KEYCOL = "OTHER", .AMOUNT = "0"});
            RQVSSAFET().UpdateName("HELD", "mine");
            tx.commit();
        } catch (const db::LockTimeoutError& e) {
            error = e.message();
        } catch (const db::DbError& e) {
            // Kept as text instead of being passed on: an exception leaving this function would
            // destroy frozen while it is still joinable, and that ends the whole program.
            error = "wrong error: " + e.message();
        }
        waited = t.elapsed();
    }
    // Must come before the join, since the other thread waits for it and would not finish.
    tried.count_down();
    frozen.join();
    EXPECT_TRUE(error.contains("다른 작업장")) << error.toStdString();
    EXPECT_GE(waited, 700);
    EXPECT_LT(waited, 10000);
    EXPECT_EQ(keys(), QStringList({"HELD"}));  // the other row of the failed save is gone too
    EXPECT_EQ(column("QVSOCSD", "SELECT NAME FROM QVSSAFET"), QStringList({"before"}));
}

TEST_P(Safety, TwoWorkstationsWaitingForEachOtherAreToldTheSavesCrossedAndOneSaveStands)
{
    if (engine() == db::Engine::SQLite)
        GTEST_SKIP() << "a write transaction holds the whole file from its start: no two wait for each other";
    RQVSSAFET().Insert({.KEYCOL = "A", .NAME = "a", .AMOUNT = "0"});
    RQVSSAFET().Insert({.KEYCOL = "B", .NAME = "b", .AMOUNT = "0"});
    // Each thread locks its own row and then waits here until the other has done the same. Without
    // the meeting point one save could finish before the other began, and they would not cross.
    std::latch first(2);
    QStringList errors, details;
    // Guards both lists, since either thread may be the one that fails.
    QMutex m;
    // The two threads run this with the rows swapped: one takes A and then wants B, two takes B
    // and then wants A. Neither can go on until the server ends one of the transactions.
    auto work = [&](const char* mine, const char* theirs, const char* name) {
        try {
            db::TransactionScope tx;
            RQVSSAFET().UpdateName(mine, name);
            first.arrive_and_wait();
            RQVSSAFET().UpdateName(theirs, name);
            tx.commit();
        } catch (const db::CrossedSaveError& e) {
            QMutexLocker lock(&m);
            errors << e.message();
            details << e.detail();
        } catch (const db::DbError& e) {
            QMutexLocker lock(&m);
            errors << "wrong error: " + e.message();
        }
        // Reached on success and on failure alike, after the scope inside the try has committed or
        // rolled back.
        db::Databases::closeThreadSessions();
    };
    std::thread one(work, "A", "B", "one"), two(work, "B", "A", "two");
    one.join();
    two.join();
    // Exactly one: with none the saves did not cross, with two neither stood. It is an assertion
    // that stops the test because the checks below read the first entry.
    ASSERT_EQ(errors.size(), 1) << errors.join('|').toStdString();
    // Said as what happened: no wait of the lock time is claimed (the server stops one
    // save after about a second).
    EXPECT_EQ(errors[0], "다른 작업장의 저장과 엇갈려 이 저장을 하지 못했습니다. 저장된 것은 없습니다. 다시 하십시오.");
    EXPECT_TRUE(details[0].contains("deadlock")) << details[0].toStdString();
    // The save that met the other is wholly undone: both rows carry the other's name.
    const QStringList names = column("QVSOCSD", "SELECT NAME FROM QVSSAFET ORDER BY KEYCOL");
    ASSERT_EQ(names.size(), 2);
    // If one is stopped, its change to A is undone and two goes on to write both rows, giving
    // "two" and "two". A save undone only in part would leave two different names.
    EXPECT_EQ(names[0], names[1]);
}

TEST_P(Safety, TextsWiderThanTheirColumnAreRefusedBeforeAnythingRuns)
{
    // The widths are counted in bytes of the column's encoding: 15 syllables make 30 and just fit
    // NAME, and the added "a" makes 31. Counted in characters that text would be 16 and would
    // pass. "YES" is three for a width of one, and the last key is eleven for a width of ten.
    const struct {
        const char* name;
        QVSSAFETRow row;
        bool fits;
    } cases[] = {
        {"flag of three", {.KEYCOL = "K1", .FLAG = "YES"}, false},
        {"a thousand characters", {.KEYCOL = "K2", .NAME = QString(1000, 'x')}, false},
        {"Hangul counts two bytes", {.KEYCOL = "K3", .NAME = QString(15, u'가') + "a"}, false},
        {"exactly the width", {.KEYCOL = "K4", .FLAG = "Y", .NAME = QString(15, u'가'), .AMOUNT = "0"}, true},
        {"key too wide", {.KEYCOL = "K5678901234"}, false},
    };
    for (const auto& c : cases) {
        if (c.fits) {
            EXPECT_NO_THROW(RQVSSAFET().Insert(c.row)) << c.name;
            continue;
        }
        try {
            RQVSSAFET().Insert(c.row);
            ADD_FAILURE() << c.name << ": written";
        } catch (const db::WidthError& e) {
            // The developer reads the column; the clerk is never shown the table.
            EXPECT_TRUE(e.detail().contains("QVSSAFET.")) << e.detail().toStdString();
            EXPECT_FALSE(e.message().contains("QVSSAFET")) << e.message().toStdString();
        }
    }
    // The refused rows left nothing behind, so K4 is the only key and the update below has one row
    // to aim at.
    EXPECT_EQ(keys(), QStringList({"K4"}));
    // Updates are held to the same width, here 31 for 30. The name read back afterwards is still
    // the 15 syllables, not a cut text.
    EXPECT_THROW(RQVSSAFET().UpdateName("K4", QString(31, 'n')), db::WidthError);
    EXPECT_EQ(column("QVSOCSD", "SELECT NAME FROM QVSSAFET"), QStringList({QString(15, u'가')}));
}

TEST_P(Safety, ATextWithNulIsRefusedOnEveryEngine)
{
    const QString withNul = QStringLiteral("AB") + QChar(0) + QStringLiteral("1");
    // Tried while the table is empty: a text cut at the NUL would be stored as "AB" without
    // meeting another key, and the missing exception would show it.
    EXPECT_THROW(RQVSSAFET().Insert({.KEYCOL = withNul}), db::DbError);
    RQVSSAFET().Insert({.KEYCOL = "AB", .AMOUNT = "0"});
    // Two keys that differ after the NUL must not collide or be cut.
    EXPECT_THROW(RQVSSAFET().Insert({.KEYCOL = QStringLiteral("AB") + QChar(0) + QStringLiteral("2")}), db::DbError);
    // Search texts are refused as well as written ones, so a pattern is not silently shortened to
    // what stands before the NUL.
    EXPECT_THROW(RQVSSAFET().ListByName(withNul), db::DbError);
    EXPECT_EQ(keys(), QStringList({"AB"}));
}

TEST_P(Safety, LikeTakesOnlyPercentAndUnderscoreAsWildcards)
{
    // The backslashes are doubled for C++: row 1 holds a\b with one backslash and row 2 holds a\\c
    // with two. That is why a search for two in a row finds only row 2.
    const std::pair<const char*, QString> rows[] = {
        {"1", QStringLiteral("a\\b")}, {"2", QStringLiteral("a\\\\c")}, {"3", QStringLiteral("50%")},
        {"4", QStringLiteral("x_y")},  {"5", QStringLiteral("xzy")},    {"6", QStringLiteral("plain")},
    };
    for (const auto& [k, name] : rows)
        RQVSSAFET().Insert({.KEYCOL = k, .NAME = name, .AMOUNT = "0"});
    const struct {
        QString text;
        QStringList keys;
    } cases[] = {
        {QStringLiteral("\\"), {"1", "2"}},     // a backslash is an ordinary character
        {QStringLiteral("a\\"), {"1", "2"}},    // also at the end of a pattern
        {QStringLiteral("\\\\"), {"2"}},
        {QStringLiteral("x_y"), {"4", "5"}},    // "_" stays the one-character wildcard
        {QStringLiteral("%"), {"1", "2", "3", "4", "5", "6"}},
        {QStringLiteral("a%c"), {"2"}},
    };
    for (const auto& c : cases) {
        // A new record for each pattern, so the keys compared come from this search alone.
        RQVSSAFET r;
        r.ListByName(c.text);
        EXPECT_EQ(r.KEYCOL.list(), c.keys) << c.text.toStdString();
    }
}

TEST_P(Safety, PrefixPatternsFindWhatLikeFindsWithOneStatement)
{
    // The length counts code points, not UTF-16 units: this text is two code points but three
    // units, as the last one needs a surrogate pair.
    const QString top = QString::fromUcs4(U"a\U0010FFFF", 2);
    const QString rows[] = {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("ac"),
                            QStringLiteral("b"), QStringLiteral("가나"), QStringLiteral("가다"), QStringLiteral("각"),
                            QString::fromUcs4(U"a\uFFFF", 2), top, QString::fromUcs4(U"a\U0010FFFFz", 3),
                            QString::fromUcs4(U"b\U00010000", 2)};
    // The amounts run 11, 22, 33 up to 132 in the order of the rows; the numeric pattern at the
    // end depends on them.
    int n = 0;
    for (const QString& k : rows)
        RQVSSAFET().Insert({.KEYCOL = k, .AMOUNT = QString::number(++n * 11)});
    // The rows sit on the borders of a range search. The character after 가 (U+AC00) is 각 (U+AC01),
    // so a range must stop just before it, and an upper end of "a" with U+FFFF would lose the rows
    // with U+10FFFF. The expected order is by code point; by UTF-16 units the surrogate pairs
    // would come before U+FFFF.
    const struct {
        QString prefix;
        QStringList keys;
    } cases[] = {
        {QStringLiteral("a"), {"a", "ab", "abc", "ac", QString::fromUcs4(U"a\uFFFF", 2), top,
                               QString::fromUcs4(U"a\U0010FFFFz", 3)}},
        {QStringLiteral("ab"), {"ab", "abc"}},
        {QStringLiteral("a_c"), {"abc"}},      // the wildcard ends the literal start
        {QStringLiteral("a%c"), {"abc", "ac"}},
        {QStringLiteral("가"), {"가나", "가다"}},  // not "각": another character
        {top, {top, QString::fromUcs4(U"a\U0010FFFFz", 3)}},  // the last code point has no successor
        {QString::fromUcs4(U"b\U00010000", 2), {QString::fromUcs4(U"b\U00010000", 2)}},
        {QStringLiteral("abcd"), {}},
    };
    db::Session& s = db::Databases::session("QVSOCSD");
    RQVSSAFET().ListByKeyPrefix("a");
    // Read after one search, so the statement for an ordinary prefix is already prepared and does
    // not count. The eight patterns that follow may add one more at most.
    const long long prepared = s.prepareCount();
    for (const auto& c : cases) {
        RQVSSAFET r;
        r.ListByKeyPrefix(c.prefix);
        EXPECT_EQ(r.KEYCOL.list(), c.keys) << c.prefix.toStdString();
    }
    // A new pattern is not a new statement; one literal start or none is.
    EXPECT_LE(s.prepareCount() - prepared, 1);
    // An empty prefix has no literal start and must find every row, not none.
    RQVSSAFET all;
    all.ListByKeyPrefix("");
    EXPECT_EQ(all.KEYCOL.count(), int(std::size(rows)));
    // Numbers are matched in their text form: no text range stands for them (the
    // server engine has no LIKE on numbers).
    if (engine() != db::Engine::SQLite)
        return;
    RQVSSAFET amounts;
    // The amounts beginning with 1 are 11, 110, 121 and 132, which belong to rows 1, 10, 11 and
    // 12. The result is ordered by key.
    amounts.ListByAmountPattern("1%");
    EXPECT_EQ(amounts.KEYCOL.list(), (QStringList{"a", top, QString::fromUcs4(U"a\U0010FFFFz", 3),
                                                  QString::fromUcs4(U"b\U00010000", 2)}));
}

TEST_P(Safety, NumbersKeepTheirDigitsOrAreRefused)
{
    // The limit is 15 significant digits: 123456789012345 passes and 1234567890123456, with 16,
    // does not. Leading zeros do not count, so 0.000000000000012 has only two. A double holds 15
    // decimal digits without loss.
    const struct {
        const char* amount;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {"123456789012345", "123456789012345"},
        {"-99999999999.9999", "-99999999999.9999"},
        {"0.000000000000012", "1.2e-14"},
        {"12345678901234567890", nullptr},
        {"1234567890123456", nullptr},
        {"1,000", nullptr},
        {"abc", nullptr},
        // Digits only: no exponent, base, blank or word of the number parsers.
        {"1e308", nullptr},
        {"1.5E3", nullptr},
        {"0x10", nullptr},
        {" 12", nullptr},
        {"12 ", nullptr},
        {"inf", nullptr},
        {"-infinity", nullptr},
        {"nan", nullptr},
        {"١٢", nullptr},  // digits of another script
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString key = QString::number(++n);
        if (!c.stored) {
            EXPECT_THROW(RQVSSAFET().Insert({.KEYCOL = key, .AMOUNT = c.amount}), db::ConversionError) << c.amount;
            continue;
        }
        RQVSSAFET().Insert({.KEYCOL = key, .AMOUNT = c.amount});
        const QString back =
            select("QVSOCSD", "SELECT AMOUNT FROM QVSSAFET WHERE KEYCOL = :K", {{"K", db::Value::fromText(key)}})
                .at(0, 0);
        // A server may give a small fraction back with an exponent.
        EXPECT_EQ(db::numberLocale().toDouble(back), db::numberLocale().toDouble(c.stored))
            << c.amount << " came back as " << back.toStdString();
    }
    // The three accepted amounts stand first in the table, so their keys are 1 to 3; a refused
    // insert uses up a number but leaves no row.
    EXPECT_EQ(keys(), QStringList({"1", "2", "3"}));
}

TEST_P(Safety, AWholeNumberColumnTakesNoPointWhereAnAmountDoes)
{
    // Names the columns itself and lets the error through, so the number check is met without a
    // record in between.
    auto insert = [](const QString& key, const QString& amount, const QString& seqnum) {
        db::Query q(db::Handling::None);
        q.insert(QVSSAFWN, {{"KEYCOL", key}, {"AMOUNT", amount}, {"SEQNUM", seqnum}}, db::Audit::None);
        q.exec();
    };
    // A whole number may have a point when only zeros follow: "3.00" is taken and "1.5" is not.
    // Digits are needed on both sides of it, which refuses "1." and ".5" even as amounts.
    const struct {
        const char* amount;
        const char* seqnum;
        bool stored;
    } cases[] = {
        {"12.5", "15", true}, {"-3", "-2", true}, {"+7", "007", true}, {"1", "1.5", false},
        {"1", "3.00", true},  {"1", "1e2", false}, {"1.", "1", false}, {".5", "1", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString key = QString::number(++n);
        if (c.stored)
            EXPECT_NO_THROW(insert(key, c.amount, c.seqnum)) << c.amount << " " << c.seqnum;
        else
            EXPECT_THROW(insert(key, c.amount, c.seqnum), db::ConversionError) << c.amount << " " << c.seqnum;
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT KEYCOL FROM QVSSAFWN ORDER BY KEYCOL"), QStringList({"1", "2", "3", "5"}));
    // "007" comes back as "7", so the column holds a number and not the text that was typed.
    EXPECT_EQ(column("QVSOCSD", "SELECT SEQNUM FROM QVSSAFWN WHERE KEYCOL = '3'"), QStringList({"7"}));
    // A key compared with a whole-number column is checked as one too.
    db::Query q(db::Handling::None);
    q.update(QVSSAFWN, {{"AMOUNT", "1"}}, db::Audit::None);
    // The exception comes from where() itself, before the query is run.
    EXPECT_THROW(q.where({{"SEQNUM", "1.5"}}), db::ConversionError);
}

TEST(NumberTexts, DigitsASignAndAPointWhereTheColumnHasAScale)
{
    // A position takes digits only and must be above zero: "007" passes, while "0", "+12" and
    // "3.0" are refused although they are whole numbers.
    const struct {
        const char* text;
        bool fraction, whole, position;  // accepted by numeric, whole, position
    } cases[] = {
        {"0", true, true, false},      {"85000", true, true, true},    {"-12", true, true, false},
        {"+12", true, true, false},    {"007", true, true, true},      {"12.5", true, false, false},
        {"-0.25", true, false, false}, {"1.5", true, false, false},    {"1e308", false, false, false},
        {"3.0", true, true, false},    {"3.01", true, false, false},
        {"1E3", false, false, false},  {"0x10", false, false, false},  {" 12", false, false, false},
        {"12 ", false, false, false},  {"inf", false, false, false},   {"nan", false, false, false},
        {"", false, false, false},     {"-", false, false, false},     {".", false, false, false},
        {"1.", false, false, false},   {".5", false, false, false},    {"1.2.3", false, false, false},
        {"--1", false, false, false},  {"1,000", false, false, false}, {"12a", false, false, false},
    };
    // Turns a refusal into false. Other exception types pass through and fail the test, so a
    // different fault is not taken for a refused number.
    auto accepts = [](const std::function<void()>& f) {
        try {
            f();
            return true;
        } catch (const db::ConversionError&) {
            return false;
        }
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(accepts([&] { db::Value::numeric(t, "PKGAMT"); }), c.fraction) << c.text;
        EXPECT_EQ(accepts([&] { db::Value::whole(t, "ORDNUM"); }), c.whole) << c.text;
        EXPECT_EQ(accepts([&] { db::Value::position(t, "P"); }), c.position) << c.text;
    }
    // Exact comparison is possible here because 0.25 has an exact binary form.
    EXPECT_EQ(db::Value::numeric("-0.25").number, -0.25);
    EXPECT_EQ(db::Value::whole("+12").number, 12);
    // A number typed in a field or read back: surrounding blanks do not count, the rest as above.
    EXPECT_EQ(db::toNumber(" 12.5 "), 12.5);
    for (const char* refused : {"1e308", "0x10", "inf", "nan", "", " "})
        EXPECT_FALSE(accepts([&] { db::toNumber(refused); })) << refused;
    // An amount a row holds is read as every amount is: blank 0, a fraction (as an
    // engine may write a sum) rounded to the won; a text that is no amount names its column.
    const std::pair<const char*, qint64> stored[] = {{"", 0}, {" 1500 ", 1500}, {"1500.0", 1500}, {"2500.5", 2501},
                                                    {"-2500.5", -2501}, {"1,500", 1500}, {"1.5e3", 1500}};
    // Halves go away from zero on both sides: 2500.5 gives 2501 and -2500.5 gives -2501. This
    // reader is wider than Value::numeric, which refuses the comma of "1,500" and the exponent of
    // "1.5e3".
    for (const auto& [text, won] : stored)
        EXPECT_EQ(db::storedAmount(text, "RECAMT"), won) << text;
    try {
        // The leading digits must not be read as 12 with the rest dropped.
        db::storedAmount("12원", "RECAMT", "IMREQTAT");
        ADD_FAILURE() << "no amount read";
    } catch (const db::ConversionError& e) {
        EXPECT_TRUE(e.detail().contains("RECAMT")) << e.detail().toStdString();
    }
}

TEST_P(Safety, ADatabaseOfAnEarlierVersionGetsTheColumnsDeclaredSinceAndKeepsItsRows)
{
    // The table as the older version left it: without NOTE, AMOUNT and the audit columns that
    // Stamps::Edit adds.
    exec("QVSOCSD", "CREATE TABLE QVSSAFUP (CODE VARCHAR(4) NOT NULL, NAME VARCHAR(20), PRIMARY KEY (CODE))");
    exec("QVSOCSD", "INSERT INTO QVSSAFUP (CODE, NAME) VALUES ('A1', '홍길동')");
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    db::Schema::create(s, {QStringLiteral("QVSSAFUP")});
    db::Schema::create(s, {QStringLiteral("QVSSAFUP")});  // a second start adds nothing
    // Names the columns added since, so the statement itself fails if one is missing. EDITID shows
    // that the audit columns are added too.
    exec("QVSOCSD", "UPDATE QVSSAFUP SET NOTE = 'x', AMOUNT = 12, EDITID = 'u1' WHERE CODE = 'A1'");
    const db::ResultSet r = select("QVSOCSD", "SELECT CODE, NAME, NOTE, AMOUNT, EDITID FROM QVSSAFUP");
    ASSERT_EQ(r.rows, 1);
    EXPECT_EQ(r.at(1, 0), "홍길동");
    EXPECT_EQ(r.at(2, 0), "x");
    // Compared as a number, since engines may write 12 with or without decimals.
    EXPECT_EQ(r.at(3, 0).toDouble(), 12);
    EXPECT_EQ(r.at(4, 0), "u1");
}

// Gives the TEST_P cases above their engines; without it their bodies would not run.
QVS_BOTH_ENGINES(Safety);

TEST(EmbeddedDatabase, CommitsReachTheDiskBeforeTheyAreReported)
{
    QTemporaryDir dir;
    db::ConnectionSpec connection;
    connection.file = dir.filePath("field.sqlite");
    db::Databases::define("QVSSYNC", connection);
    db::ResultSet r;
    // This setting belongs to a connection and not to the file, so it has to be asked through the
    // session that Databases opened.
    db::Databases::session("QVSSYNC").query("PRAGMA synchronous", {}, r);
    EXPECT_EQ(r.at(0, 0), "2");  // FULL
    db::Databases::session("QVSSYNC").query("PRAGMA journal_mode", {}, r);
    EXPECT_EQ(r.at(0, 0), "wal");
    // Closes the session while the temporary folder still exists; dir is removed when the test
    // returns.
    db::Databases::clear();
}

// A file whose session read an unanalyzed table leaves statistics behind for the
// next session's planner, at its close and after a run that wrote many rows.
TEST(EmbeddedDatabase, TheStatisticsOfAReadTableAreKeptForTheNextSession)
{
    QTemporaryDir dir;
    db::ConnectionSpec connection;
    connection.file = dir.filePath("stats.sqlite");
    // Looks for sqlite_stat1 first, because SQLite creates that table only when it analyzes
    // something and a query on a missing table is an error.
    auto statRows = [&](const char* table) {
        db::ResultSet r;
        db::Databases::session("QVSSTAT").query(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"), {}, r);
        if (r.at(0, 0) == "0")
            return 0;
        db::Databases::session("QVSSTAT").query(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = '%1'").arg(QLatin1String(table)), {}, r);
        return r.at(0, 0).toInt();
    };
    // Writes 2000 rows over 50 keys, K0 to K49, so each key has 2000 / 50 = 40 rows; K7 gets
    // numbers 7, 57 and so on up to 1957. The read by the indexed key is what makes the table one
    // whose statistics are worth keeping.
    auto fillAndRead = [&](const char* table) {
        db::Session& s = db::Databases::session("QVSSTAT");
        s.run(QStringLiteral("CREATE TABLE %1 (K TEXT, V TEXT)").arg(QLatin1String(table)));
        s.run(QStringLiteral("CREATE INDEX %1_K ON %1 (K)").arg(QLatin1String(table)));
        s.run(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000) "
                             "INSERT INTO %1 SELECT 'K' || (I % 50), 'V' || I FROM N")
                  .arg(QLatin1String(table)));
        db::ResultSet r;
        s.query(QStringLiteral("SELECT V FROM %1 WHERE K = :K").arg(QLatin1String(table)), {{"K", db::Value::fromText("K7")}}, r);
        EXPECT_EQ(r.rows, 40);
    };

    db::Databases::define("QVSSTAT", connection);
    fillAndRead("CLOSED");
    // While the session is open nothing has been gathered yet, so the rows found after the close
    // must come from the close.
    EXPECT_EQ(statRows("CLOSED"), 0);
    db::Databases::clear();  // the session closes
    // clear() drops the definitions along with the sessions, so the same file has to be defined
    // again.
    db::Databases::define("QVSSTAT", connection);
    EXPECT_GT(statRows("CLOSED"), 0);

    fillAndRead("IMPORTED");
    // Gathers on the session that stays open, without a close. A second table is used because
    // CLOSED already has its statistics.
    db::Databases::optimizeThreadSessions();
    EXPECT_GT(statRows("IMPORTED"), 0);
    db::Databases::clear();
}
