#include "platform/core/Amount.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Declare.h"
#include "platform/db/Transaction.h"
#include "support/DbFixture.h"

namespace {

#define QVSTESTT_COLUMNS(X) X(KEYCOL, T10) X(TXTCOL, T20) X(AMOUNT, N) X(MEMO, L)
QVS_DECLARE_TABLE(QVSTESTT, QVSTESTT_COLUMNS);
QVS_DEFINE_TABLE(QVSTESTT, QVSTESTT_COLUMNS, db::Stamps::None, "KEYCOL");
// A table keyed by a number.
#define QVSNUMKT_COLUMNS(X) X(SEQNUM, N) X(TXTCOL, T20)
QVS_DECLARE_TABLE(QVSNUMKT, QVSNUMKT_COLUMNS);
QVS_DEFINE_TABLE(QVSNUMKT, QVSNUMKT_COLUMNS, db::Stamps::None, "SEQNUM");

class RTESTT : public QVSTESTTRecord {
public:
    QVS_FIELD(VAL);

    int Insert(const QString& key, const QString& txt, const QString& amount, const QString& memo = {})
    {
        db::Query q(db::Handling::None);
        q.insert(QVSTESTT, db::values(Row{.KEYCOL = key, .TXTCOL = txt, .AMOUNT = amount, .MEMO = memo}),
                 db::Audit::None);
        return write(q);
    }
    int ListOrdered(const char* items)
    {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL, TXTCOL FROM QVSTESTT";
        q.orderBy(items);
        return readList(q);
    }
    int ListWhere(const QString& condition)
    {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL FROM QVSTESTT WHERE " + condition;
        q.orderBy("KEYCOL");
        return readList(q);
    }
    int Value(const QString& expr, const QString& key)
    {
        db::Query q(db::Handling::None);
        q << "SELECT " + expr + " AS VAL FROM QVSTESTT WHERE KEYCOL = :KEYCOL";
        q.bind("KEYCOL", key);
        return readOne(q);
    }
    // The highest TXTCOL of the rows whose KEYCOL begins with the prefix.
    int MaxText(const QString& prefix, db::AggregateForm form)
    {
        db::Query q(db::Handling::None);
        q << "SELECT MAX(TXTCOL) AS VAL FROM QVSTESTT WHERE KEYCOL LIKE :KEYCOL";
        q.bindPrefix("KEYCOL", prefix);
        return readAggregate(q, form);
    }
    // Updates the named columns of the row's key to the row's values.
    int UpdateColumns(const Row& row, std::initializer_list<const char*> columns)
    {
        db::Query q(db::Handling::None);
        q.update(QVSTESTT, db::values(row, columns), db::Audit::None);
        q.where(db::keyOf(QVSTESTT, row));
        return write(q);
    }
    // Every column but the key, the one statement text bound in the given order.
    int UpdateAllBut(const Row& row) { return UpdateColumns(row, db::valuesExcept(row, {"KEYCOL"})); }
    int UpdateColumns(const Row& row, const std::vector<db::Col>& cols)
    {
        db::Query q(db::Handling::None);
        q.update(QVSTESTT, cols, db::Audit::None);
        q.where(db::keyOf(QVSTESTT, row));
        return write(q);
    }
    // The keys of the rows whose KEYCOL is a or whose TXTCOL is b, the two bound in either order.
    int ListKeyOrText(const QString& a, const QString& b, bool textFirst)
    {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL FROM QVSTESTT WHERE KEYCOL = :A OR TXTCOL = :B";
        if (textFirst)
            q.bind("B", b).bind("A", a);
        else
            q.bind("A", a).bind("B", b);
        q.orderBy("KEYCOL");
        return readList(q);
    }
    // Several rows in one statement.
    int InsertRows(const std::vector<Row>& rows)
    {
        std::vector<std::vector<db::Col>> cols;
        for (const Row& r : rows)
            cols.push_back(db::values(r));
        db::Query q(db::Handling::None);
        q.insertRows(QVSTESTT, cols, db::Audit::None);
        return write(q);
    }
    long long Count()
    {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL FROM QVSTESTT";
        return q.open();
    }
};

}  // namespace

class QueryLayer : public DbTest {
protected:
    QStringList tables() const override { return {"QVSTESTT", "QVSNUMKT"}; }
    QString value(const QString& expr, const QString& key = "K1")
    {
        RTESTT r;
        EXPECT_EQ(r.Value(expr, key), 1) << expr.toStdString();
        return r.VAL.text();
    }
};

TEST_P(QueryLayer, EmptyTextIsStoredAsNullAndReadBackEmpty)
{
    RTESTT().Insert("K1", "", "0");
    RTESTT().Insert("K2", "x", "0");
    EXPECT_EQ(select("QVSOCSD", "SELECT KEYCOL FROM QVSTESTT WHERE TXTCOL IS NULL").rows, 1);
    RTESTT r;
    ASSERT_EQ(r.ListWhere(db::Dialect(engine()).isEmpty("TXTCOL")), 1);
    EXPECT_EQ(r.KEYCOL[0], "K1");
    ASSERT_EQ(r.ListWhere("TXTCOL > ' '"), 1);
    EXPECT_EQ(r.KEYCOL[0], "K2");
    ASSERT_EQ(r.ListWhere(db::Dialect(engine()).notEmpty("TXTCOL")), 1);
    RTESTT one;
    ASSERT_EQ(one.Value("TXTCOL", "K1"), 1);
    EXPECT_TRUE(one.VAL.text().isEmpty());
    EXPECT_FALSE(one.VAL.isNull());  // a value was read: the empty text
}

TEST_P(QueryLayer, EveryKindOfValueReadsAsItsText)
{
    RTESTT().Insert("K1", "가나", "12.5");
    const struct {
        const char* expr;
        const char* text;  // nullptr: NULL
    } cases[] = {{"TXTCOL", "가나"}, {"AMOUNT", "12.5"}, {"7", "7"}, {"''", ""}, {"NULL", nullptr}};
    for (const auto& c : cases) {
        const QString v = value(c.expr);
        EXPECT_EQ(v.isNull(), c.text == nullptr) << c.expr;
        EXPECT_EQ(v, QString::fromUtf8(c.text)) << c.expr;
    }
    // An empty BLOB on SQLite: the empty text, not NULL and no error.
    if (engine() == db::Engine::SQLite) {
        const QString blob = value("X''");
        EXPECT_TRUE(blob.isEmpty() && !blob.isNull());
    }
}

TEST_P(QueryLayer, NumericColumnsConvertTheirTextBeforeAnythingRuns)
{
    for (const char* bad : {"", "abc", "12a", " ", "1,000", " 12.5 "})
        EXPECT_THROW(RTESTT().Insert("K1", "t", bad), db::ConversionError) << bad;
    EXPECT_EQ(RTESTT().Count(), 0);
    RTESTT().Insert("K1", "t", "12");
    RTESTT().Insert("K2", "t", "12.5");
    RTESTT().Insert("K3", "t", "-3");
    EXPECT_EQ(value("AMOUNT", "K1"), "12");
    EXPECT_EQ(value("AMOUNT", "K2"), "12.5");
    EXPECT_EQ(value("AMOUNT", "K3"), "-3");
    {
        // A copied row keeps an amount never entered as NULL; a wrong one is still refused.
        const db::EmptyNumbersAsNull copying;
        RTESTT().Insert("K4", "t", "");
        RTESTT().Insert("K5", "t", " ");
        EXPECT_THROW(RTESTT().Insert("K6", "t", "12a"), db::ConversionError);
    }
    EXPECT_EQ(select("QVSOCSD", "SELECT KEYCOL FROM QVSTESTT WHERE AMOUNT IS NULL ORDER BY KEYCOL").rows, 2);
    EXPECT_THROW(RTESTT().Insert("K7", "t", ""), db::ConversionError);
}

TEST_P(QueryLayer, RowsInsertedByOneStatementKeepTheirOwnValuesOrNoneIsWritten)
{
    using Row = RTESTT::Row;
    RTESTT().InsertRows({{.KEYCOL = "K1", .TXTCOL = "가", .AMOUNT = "1"},
                         {.KEYCOL = "K2", .TXTCOL = "", .AMOUNT = "2.5"},
                         {.KEYCOL = "K3", .TXTCOL = "c", .AMOUNT = "-3", .MEMO = "m"}});
    const db::ResultSet r = select("QVSOCSD", "SELECT KEYCOL, TXTCOL, AMOUNT, MEMO FROM QVSTESTT ORDER BY KEYCOL");
    ASSERT_EQ(r.rows, 3);
    EXPECT_EQ(r.cells(), QStringList({"K1", "가", "1", "", "K2", "", "2.5", "", "K3", "c", "-3", "m"}));
    EXPECT_EQ(select("QVSOCSD", "SELECT KEYCOL FROM QVSTESTT WHERE TXTCOL IS NULL").rows, 1);

    // A bad value in any row refuses the whole statement before it runs.
    const std::vector<std::vector<Row>> refused = {
        {{.KEYCOL = "K4", .AMOUNT = "4"}, {.KEYCOL = "K5", .AMOUNT = "x"}},
        {{.KEYCOL = "K4", .AMOUNT = "4"}, {.KEYCOL = "K5", .TXTCOL = QString(21, 'a'), .AMOUNT = "5"}},
        {},
    };
    for (const std::vector<Row>& rows : refused)
        EXPECT_ANY_THROW(RTESTT().InsertRows(rows)) << rows.size();
    EXPECT_EQ(RTESTT().Count(), 3);

    // A statement of the same shape again binds its own values.
    RTESTT().InsertRows({{.KEYCOL = "K4", .TXTCOL = "d", .AMOUNT = "4"}, {.KEYCOL = "K5", .AMOUNT = "5"}});
    RTESTT().InsertRows({{.KEYCOL = "K6", .AMOUNT = "6"}, {.KEYCOL = "K7", .TXTCOL = "g", .AMOUNT = "7"}});
    EXPECT_EQ(select("QVSOCSD", "SELECT KEYCOL, TXTCOL, AMOUNT FROM QVSTESTT WHERE KEYCOL > 'K3' ORDER BY KEYCOL")
                  .cells(),
              QStringList({"K4", "d", "4", "K5", "", "5", "K6", "", "6", "K7", "g", "7"}));
}

TEST_P(QueryLayer, KoreanTextRoundTripsAndSortsByCodePoint)
{
    RTESTT().Insert("K1", "나", "0");
    RTESTT().Insert("K2", "가나다", "0");
    RTESTT().Insert("K3", "Z", "0");
    RTESTT().Insert("K4", "a", "0");
    RTESTT().Insert("K5", "", "0");
    RTESTT r;
    ASSERT_EQ(r.ListOrdered("TXTCOL"), 5);
    EXPECT_EQ(r.TXTCOL.list(), QStringList({"Z", "a", "가나다", "나", ""}));
    ASSERT_EQ(r.ListOrdered("TXTCOL DESC"), 5);
    EXPECT_EQ(r.TXTCOL.list(), QStringList({"", "나", "가나다", "a", "Z"}));
}

TEST_P(QueryLayer, LikeIsCaseSensitive)
{
    RTESTT().Insert("K1", "abc", "0");
    RTESTT().Insert("K2", "ABC", "0");
    RTESTT r;
    ASSERT_EQ(r.ListWhere("TXTCOL LIKE 'a%'"), 1);
    EXPECT_EQ(r.KEYCOL[0], "K1");
}

TEST_P(QueryLayer, DialectHelpersRunOnTheEngine)
{
    RTESTT().Insert("K1", "ABCDEF", "7", "x*y");
    RTESTT().Insert("K2", "", "2");
    const db::Dialect d(engine());
    EXPECT_EQ(value(d.substr("TXTCOL", "2", "3")), "BCD");
    EXPECT_EQ(value(d.nvl("TXTCOL", "'-'"), "K2"), "-");
    EXPECT_EQ(value(d.concat({"TXTCOL", "'/'", "KEYCOL"}), "K2"), "/K2");  // empty part counts as ''
    EXPECT_EQ(value(d.castInteger("'042'")), "42");
    EXPECT_EQ(value(d.castFloat("'2.5'")), "2.5");
    EXPECT_EQ(value(d.safeNumber("'12.5'")), "12.5");
    EXPECT_EQ(value(d.safeNumber("'x1'")), "");
    EXPECT_EQ(value(d.safeNumber("TXTCOL")), "");
    EXPECT_EQ(value(d.decode("KEYCOL", "'K1'", "'ONE'")), "ONE");
    EXPECT_EQ(value(d.decode("KEYCOL", "'K9'", "'ONE'")), "K1");
    EXPECT_EQ(value(d.charIndex("'C'", "TXTCOL")), "3");
    EXPECT_EQ(value(d.mod("AMOUNT", "2")), "1");
    RTESTT r;
    ASSERT_EQ(r.ListWhere(d.notContains("MEMO", "*") + " OR MEMO IS NULL"), 1);
    EXPECT_EQ(r.KEYCOL[0], "K2");
    ASSERT_EQ(r.ListWhere(QStringLiteral("EXISTS (%1 FROM QVSTESTT Z WHERE Z.AMOUNT > 5 %2)")
                              .arg(d.existsSelect(), d.existsLimitLine())),
              2);
    // Tens, halves away from zero, of an amount column's values.
    const std::pair<const char*, const char*> tens[] = {{"41655", "41660"}, {"41654", "41650"}, {"5", "10"},
                                                        {"4", "0"},         {"0", "0"},         {"-5", "-10"},
                                                        {"-14", "-10"},     {"-15", "-20"}};
    for (const auto& [amount, rounded] : tens) {
        RTESTT().Insert(QStringLiteral("R") + amount, "", amount);
        EXPECT_EQ(value(d.roundToTens("AMOUNT"), QStringLiteral("R") + amount), rounded) << amount;
        // The statements' tens are the program's.
        EXPECT_EQ(QString::number(fmt::RoundTens(QString::fromLatin1(amount).toDouble())), rounded) << amount;
    }
}

TEST_P(QueryLayer, SafeNumberReadsWholeNumbersOnlyOfAColumn)
{
    struct Case {
        const char* text;
        const char* hundredfold;  // "" when the text is no number
    };
    const Case cases[] = {{"12.5", "1250"}, {"007", "700"},  {"12.", "1200"}, {".5", "50"},   {" 3 ", "300"},
                          {"-4", "-400"},   {"1e2", "10000"}, {".", ""},      {"1.2.3", ""}, {">5", ""},
                          {"1,000", ""},    {"", ""},         {"5 mg", ""},   {"..5", ""},    {"+3", "300"},
                          {"-.5", "-50"},   {"1E+2", "10000"}, {"e2", ""},     {"1e", ""},    {"-", ""}};
    const db::Dialect d(engine());
    for (size_t i = 0; i < std::size(cases); ++i)
        RTESTT().Insert(QStringLiteral("N%1").arg(i), cases[i].text, "0");
    const QString n = d.safeNumber("TXTCOL");
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(value("CAST(ROUND(" + n + " * 100) AS INTEGER)", QStringLiteral("N%1").arg(i)),
                  cases[i].hundredfold)
            << cases[i].text;
        // Rows judged in the program read their numbers as the statements do.
        double read = 0;
        EXPECT_EQ(db::readNumber(QByteArrayView(cases[i].text), read) ? QString::number(qRound64(read * 100)) : QString(),
                  QLatin1String(cases[i].hundredfold))
            << cases[i].text;
    }
}

TEST_P(QueryLayer, LimitKeepsTheFirstRowsAfterOrdering)
{
    for (const char* k : {"K3", "K1", "K2"})
        RTESTT().Insert(k, "t", "1");
    db::Query q(db::Handling::None);
    q << "SELECT KEYCOL FROM QVSTESTT";
    q.orderBy("KEYCOL DESC").limit(2);
    ASSERT_EQ(q.open(), 2);
    EXPECT_EQ(q.result().column(0), QStringList({"K3", "K2"}));
}

TEST_P(QueryLayer, OneTextRunsWithEachOfItsLimits)
{
    for (const char* k : {"K3", "K1", "K2"})
        RTESTT().Insert(k, "t", "1");
    for (int n : {2, 1, 3, 2}) {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL FROM QVSTESTT";
        q.orderBy("KEYCOL").limit(n);
        EXPECT_EQ(q.open(), n);
    }
}

TEST_P(QueryLayer, ALineWrittenIntoAReusedBufferIsReadAfresh)
{
    RTESTT().Insert("K1", "가나", "1");
    RTESTT().Insert("K2", "다라", "2");
    // Lines given as C strings are remembered by their address: a buffer that holds
    // another line the next time must not bring back the first line's parameter.
    char line[64];
    const auto count = [&line](const char* text, const QString& arg) {
        qstrcpy(line, text);
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL FROM QVSTESTT WHERE KEYCOL > ' '";
        q.opt(arg, line);
        return q.open();
    };
    EXPECT_EQ(count("   AND KEYCOL = :KEYCOL", "K1"), 1);
    EXPECT_EQ(count("   AND TXTCOL = :TXTCOL", "다라"), 1);
    EXPECT_EQ(count("   AND TXTCOL = :TXTCOL", "없음"), 0);
    EXPECT_EQ(count("   AND KEYCOL = :KEYCOL", ""), 2);  // an empty argument leaves the line out
}

TEST_P(QueryLayer, EachStatementRunsTheLinesItWasWrittenInHoweverOthersWereWritten)
{
    // Statements that share their first lines, lines of lasting storage, literals,
    // texts made for one statement and a reused buffer, a key first or after a line,
    // a statement written while another is half written, and a copy of one half
    // written: each gives its own lines joined by line breaks.
    const QString select = QStringLiteral("SELECT KEYCOL, TXTCOL");  // of lasting storage
    QString kept = select;
    kept.detach();
    char buffer[64];
    const auto text = [](db::Query& q) { return q.sql(); };
    for (int round = 0; round < 3; ++round) {
        db::Query a(db::Handling::None);
        a << kept << "  FROM QVSTESTT";
        {
            db::Query nested(db::Handling::None);
            nested << kept << "  FROM QVSTESTT" << QString("WHERE AMOUNT = %1").arg(round);
            EXPECT_EQ(text(nested), "SELECT KEYCOL, TXTCOL\n  FROM QVSTESTT\nWHERE AMOUNT = " + QString::number(round));
        }
        db::Query copy = a;
        a.where({{"KEYCOL", "K1"}});
        copy << QString(" WHERE TXTCOL = :T%1").arg(round);
        copy.bind(QString("T%1").arg(round), "x");
        EXPECT_EQ(text(a), "SELECT KEYCOL, TXTCOL\n  FROM QVSTESTT\n WHERE KEYCOL = :K_KEYCOL");
        EXPECT_EQ(text(copy), "SELECT KEYCOL, TXTCOL\n  FROM QVSTESTT\n WHERE TXTCOL = :T" + QString::number(round));

        db::Query b(db::Handling::None);
        b << select + "" << (round % 2 ? "  FROM QVSTESTT" : "  FROM QVSTESTT T");
        EXPECT_EQ(text(b),
                  round % 2 ? "SELECT KEYCOL, TXTCOL\n  FROM QVSTESTT" : "SELECT KEYCOL, TXTCOL\n  FROM QVSTESTT T");

        qstrcpy(buffer, round % 2 ? "SELECT MEMO" : "SELECT 1, 2");  // of one length
        db::Query c(db::Handling::None);
        c << buffer << QString::fromUtf8("  FROM QVSTESTT -- 가") << "";
        EXPECT_EQ(text(c),
                  QString(round % 2 ? "SELECT MEMO" : "SELECT 1, 2") + QString::fromUtf8("\n  FROM QVSTESTT -- 가"));

        db::Query keyFirst(db::Handling::None);
        keyFirst.where({{"KEYCOL", "K1"}, {"TXTCOL", "x"}});
        keyFirst << "ORDER BY KEYCOL";
        EXPECT_EQ(text(keyFirst), " WHERE KEYCOL = :K_KEYCOL\n   AND TXTCOL = :K_TXTCOL\nORDER BY KEYCOL");
    }
}

TEST_P(QueryLayer, StatementsRunRightAfterThousandsOfOthersEachWrittenOnce)
{
    // Texts that hold their values, under one first line (more than a line is
    // looked for among by order) and as first lines, many more than the thread
    // keeps; one query stays half written over all of them.
    RTESTT().Insert("K1", "가나", "1");
    RTESTT().Insert("K2", "다라", "2");
    db::Query held(db::Handling::None);
    held << "SELECT KEYCOL FROM QVSTESTT";
    for (int i = 0; i < 20000; ++i) {
        db::Query q(db::Handling::None);
        const QString condition = QString("AMOUNT = %1 AND %2 >= 0").arg(i % 3).arg(i);
        if (i % 2)
            q << "SELECT KEYCOL FROM QVSTESTT"
              << "WHERE " + condition;
        else
            q << "SELECT KEYCOL FROM QVSTESTT WHERE " + condition;
        const QString expected = i % 2 ? "SELECT KEYCOL FROM QVSTESTT\nWHERE " + condition
                                       : "SELECT KEYCOL FROM QVSTESTT WHERE " + condition;
        ASSERT_EQ(q.sql(), expected) << i;
        if (i % 997 == 0) {
            ASSERT_EQ(q.open(), i % 3 == 0 ? 0 : 1) << i;
        }
    }
    held << "WHERE KEYCOL = 'K2'";
    EXPECT_EQ(held.sql(), "SELECT KEYCOL FROM QVSTESTT\nWHERE KEYCOL = 'K2'");
    EXPECT_EQ(held.open(), 1);
    // Once none is held, the statements met so far are let go; those written next
    // are met afresh.
    held = db::Query(db::Handling::None);
    for (int round = 0; round < 2; ++round) {
        RTESTT r;
        ASSERT_EQ(r.ListOrdered("KEYCOL"), 2);
        EXPECT_EQ(r.KEYCOL.list(), QStringList({"K1", "K2"}));
        ASSERT_EQ(r.ListWhere("AMOUNT = 2"), 1);
        EXPECT_EQ(r.KEYCOL.list(), QStringList({"K2"}));
    }
}

TEST_P(QueryLayer, LinesGivenAsCStringsRunAsWrittenWhateverTheirLengthAndScript)
{
    RTESTT().Insert("K1", "가나", "1");
    RTESTT().Insert("K2", "다라", "2");
    const auto count = [](std::initializer_list<const char*> lines) {
        db::Query q(db::Handling::None);
        for (const char* l : lines)
            q << l;
        return q.open();
    };
    // Korean past the first eight bytes, in the last bytes, and a line of blanks left out.
    EXPECT_EQ(count({"SELECT KEYCOL FROM QVSTESTT", " WHERE TXTCOL = '가나'"}), 1);
    EXPECT_EQ(count({"SELECT KEYCOL FROM QVSTESTT", " WHERE TXTCOL IN ('다라', '가나')"}), 2);
    EXPECT_EQ(count({"SELECT KEYCOL", " \t \r\n ", "  FROM QVSTESTT", "\t WHERE KEYCOL = 'K2'"}), 1);
    EXPECT_EQ(count({"SELECT KEYCOL FROM QVSTESTT WHERE TXTCOL = '라'"}), 0);
}

TEST_P(QueryLayer, ValuesKeepEveryCharacterWhereverAKoreanOneOrNulStands)
{
    // Every place of texts up to past two runs of four: a Korean character written and
    // read back as it was, a NUL refused with nothing written.
    for (int n = 1; n <= 10; ++n)
        for (int at = 0; at < n; ++at) {
            const QString key = QStringLiteral("K%1_%2").arg(n).arg(at);
            QString text = QString(QLatin1Char('a')).repeated(n);
            text[at] = QChar(u'가');
            RTESTT().Insert(key, text, "1");
            EXPECT_EQ(value("TXTCOL", key), text) << n << " " << at;
            text[at] = QChar(0);
            EXPECT_THROW(RTESTT().Insert(key + QLatin1Char('N'), text, "1"), db::DbError) << n << " " << at;
            EXPECT_THROW(RTESTT().Value("TXTCOL", text), db::DbError) << n << " " << at;
        }
    EXPECT_EQ(RTESTT().Count(), 55);
}

TEST_P(QueryLayer, AKeyOfSeveralColumnsSelectsByEachInAnyOrderAfterAnEarlierKey)
{
    RTESTT().Insert("K1", "one", "1");
    RTESTT().Insert("K2", "two", "2");
    RTESTT().Insert("K3", "one", "3");
    // keys, after an earlier key's condition when `before` names its column.
    const auto count = [](std::initializer_list<db::Col> before, std::initializer_list<db::Col> keys) {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL FROM QVSTESTT";
        if (before.size() > 0)
            q.where(before);
        q.where(keys);
        return q.open();
    };
    for (int round = 0; round < 2; ++round) {  // the second finds the lines kept by the first
        EXPECT_EQ(count({}, {{"KEYCOL", "K1"}, {"TXTCOL", "one"}}), 1);
        EXPECT_EQ(count({}, {{"TXTCOL", "one"}, {"KEYCOL", "K3"}}), 1);
        EXPECT_EQ(count({}, {{"TXTCOL", "two"}, {"KEYCOL", "K1"}}), 0);
        EXPECT_EQ(count({{"AMOUNT", db::Value::fromNumber(3)}}, {{"KEYCOL", "K3"}, {"TXTCOL", "one"}}), 1);
        EXPECT_EQ(count({{"AMOUNT", db::Value::fromNumber(3)}}, {{"KEYCOL", "K1"}, {"TXTCOL", "one"}}), 0);
        EXPECT_EQ(count({{"TXTCOL", "one"}}, {{"AMOUNT", db::Value::fromNumber(1)}, {"KEYCOL", "K1"}}), 1);
    }
}

TEST(StatementTexts, AreTheSameOnlyWhenEveryCharacterIs)
{
    // Every length up to past the in-place compare, a character changed at each place.
    for (int n = 0; n <= 40; ++n) {
        const QString a = QString(QLatin1Char('x')).repeated(n);
        const QString b = QString(a.constData(), a.size());  // the same characters, storage of its own
        EXPECT_TRUE(db::sameText(a, b)) << n;
        EXPECT_FALSE(db::sameText(a, a + QLatin1Char('x'))) << n;
        for (int i = 0; i < n; ++i) {
            QString c = b;
            c[i] = QChar(u'가');
            EXPECT_FALSE(db::sameText(a, c)) << n << " " << i;
            c[i] = QLatin1Char('y');
            EXPECT_FALSE(db::sameText(c, a)) << n << " " << i;
        }
    }
    EXPECT_TRUE(db::sameText(QString(), QStringLiteral("")));
}

TEST_P(QueryLayer, ReadValuesOutliveTheirQueryAndAReadReplacesOnlyItsOwnColumns)
{
    RTESTT().Insert("K1", "가나", "1");
    RTESTT().Insert("K2", "", "2");
    RTESTT().Insert("K3", "가나", "3");
    RTESTT r;
    ASSERT_EQ(r.ListOrdered("KEYCOL"), 3);
    EXPECT_TRUE(r.TXTCOL.isArray());
    EXPECT_EQ(r.TXTCOL.count(), 3);
    EXPECT_EQ(r.TXTCOL[2], "가나");
    EXPECT_EQ(r.TXTCOL.list(), QStringList({"가나", "", "가나"}));
    EXPECT_EQ(r.TXTCOL[5], "");  // outside the array
    // A single-row read of another column leaves the list's fields as they were.
    ASSERT_EQ(r.Value("TXTCOL", "K3"), 1);
    EXPECT_EQ(r.VAL.text(), "가나");
    EXPECT_FALSE(r.VAL.isArray());
    EXPECT_EQ(r.KEYCOL.list(), QStringList({"K1", "K2", "K3"}));
    // The next list read replaces them.
    ASSERT_EQ(r.ListWhere("KEYCOL = 'K2'"), 1);
    EXPECT_EQ(r.KEYCOL.list(), QStringList({"K2"}));
    EXPECT_EQ(r.TXTCOL.list(), QStringList({"가나", "", "가나"}));  // not in that statement: kept
    r.KEYCOL.setText("X");
    EXPECT_EQ(r.KEYCOL.text(), "X");
    EXPECT_FALSE(r.KEYCOL.isArray());
}

TEST_P(QueryLayer, FieldsNotAskedBeforeTheNextReadKeepTheValuesTheyWereRead)
{
    // Nothing is asked of a read's fields before the record reads again, and many
    // reads of other records run between: each field still gives the read that
    // filled it last, whether the next read covered it or not.
    RTESTT().Insert("K1", "가나", "1");
    RTESTT().Insert("K2", "", "2");
    const auto otherReads = [] {
        for (int i = 0; i < 6; ++i) {
            RTESTT other;
            ASSERT_EQ(other.ListOrdered("KEYCOL DESC"), 2);
        }
    };
    RTESTT r;
    ASSERT_EQ(r.ListOrdered("KEYCOL"), 2);
    otherReads();
    ASSERT_EQ(r.Value("AMOUNT", "K2"), 1);
    otherReads();
    ASSERT_EQ(r.ListWhere("KEYCOL = 'K2'"), 1);
    otherReads();
    ASSERT_EQ(r.Value("TXTCOL", "K1"), 1);
    otherReads();
    EXPECT_EQ(r.KEYCOL.list(), QStringList({"K2"}));
    EXPECT_EQ(r.TXTCOL.list(), QStringList({"가나", ""}));
    EXPECT_EQ(r.VAL.text(), "가나");

    // A field set, or cleared, after a read is not the read's any more; the next read
    // that covers it is.
    RTESTT s;
    ASSERT_EQ(s.ListOrdered("KEYCOL"), 2);
    s.KEYCOL.setText("X");
    s.TXTCOL.clear();
    otherReads();
    EXPECT_EQ(s.KEYCOL.text(), "X");
    EXPECT_TRUE(s.TXTCOL.isNull());
    ASSERT_EQ(s.ListOrdered("KEYCOL DESC"), 2);
    EXPECT_EQ(s.KEYCOL.list(), QStringList({"K2", "K1"}));
    EXPECT_EQ(s.TXTCOL.list(), QStringList({"", "가나"}));
    // A read that finds no row leaves every field as it was.
    EXPECT_EQ(s.Value("TXTCOL", "K9"), -1);
    EXPECT_EQ(s.KEYCOL.list(), QStringList({"K2", "K1"}));
}

TEST_P(QueryLayer, AggregateReadsGiveOneElementOrAPlainValue)
{
    RTESTT().Insert("K1", "가", "1");
    RTESTT().Insert("K2", "나", "2");
    struct Case {
        const char* prefix;
        db::AggregateForm form;
        QString value;
    };
    const Case cases[] = {{"K", db::AggregateForm::OneElement, "나"},
                          {"X", db::AggregateForm::OneElement, ""},
                          {"K", db::AggregateForm::Plain, "나"},
                          {"X", db::AggregateForm::Plain, ""}};
    for (const Case& c : cases) {
        const bool one = c.form == db::AggregateForm::OneElement;
        RTESTT r;
        ASSERT_EQ(r.MaxText(c.prefix, c.form), 1) << c.prefix;
        EXPECT_EQ(r.VAL.text(), c.value) << c.prefix;
        EXPECT_EQ(r.VAL.isArray(), one) << c.prefix;
        EXPECT_EQ(r.VAL.count(), one ? 1 : 0) << c.prefix;
        EXPECT_EQ(r.VAL[0], one ? c.value : QString()) << c.prefix;
        EXPECT_EQ(r.VAL.list(), one ? QStringList{c.value} : QStringList()) << c.prefix;
    }
}

TEST_P(QueryLayer, TransactionScopeCommitsOrRollsBack)
{
    {
        db::TransactionScope tx;
        RTESTT().Insert("K1", "t", "1");
        {
            db::TransactionScope inner;  // joins the outer scope
            RTESTT().Insert("K2", "t", "1");
            inner.commit();
        }
    }  // no commit: both undone
    EXPECT_EQ(RTESTT().Count(), 0);
    {
        db::TransactionScope tx;
        RTESTT().Insert("K1", "t", "1");
        tx.commit();
    }
    EXPECT_EQ(RTESTT().Count(), 1);
    // A failure inside the scope leaves nothing of the sequence.
    try {
        db::TransactionScope tx;
        RTESTT().Insert("K2", "t", "1");
        RTESTT().Insert("K1", "t", "1");  // duplicate key
        tx.commit();
    } catch (const db::DbError&) {
    }
    EXPECT_EQ(RTESTT().Count(), 1);
    // Without a scope each statement commits by itself.
    RTESTT().Insert("K3", "t", "1");
    EXPECT_THROW(RTESTT().Insert("K3", "t", "1"), db::DbError);
    EXPECT_EQ(RTESTT().Count(), 2);
}

// An update of many rows finds each row by its key as the update of one row does:
// a numeric key compared without its blanks, a key wider than its column matching
// no row; a written value is still checked.
TEST_P(QueryLayer, AnUpdateOfRowsFindsEachRowByItsKeyAsTheUpdateOfOneRowDoes)
{
    for (const char* n : {"12", "13"}) {
        db::Query q(db::Handling::None);
        q.insert(QVSNUMKT, {{"SEQNUM", n}, {"TXTCOL", "t"}}, db::Audit::None);
        q.exec();
    }
    const auto rows = [](std::vector<std::vector<db::Col>> r) {
        return db::updateRowsInParts(db::Handling::None, {}, QVSNUMKT, 1, r, db::Audit::None);
    };
    EXPECT_EQ(rows({{{"SEQNUM", " 12"}, {"TXTCOL", "a"}}, {{"SEQNUM", "13 "}, {"TXTCOL", "b"}}}), 2);
    RTESTT().Insert("K1", "t", "1");
    EXPECT_EQ(db::updateRowsInParts(db::Handling::None, {}, QVSTESTT, 1,
                                    {{{"KEYCOL", "K1"}, {"TXTCOL", "a"}}, {{"KEYCOL", "K1234567890"}, {"TXTCOL", "b"}}},
                                    db::Audit::None),
              1);
    EXPECT_EQ(select("QVSOCSD", "SELECT TXTCOL FROM QVSNUMKT ORDER BY SEQNUM").column(0), QStringList({"a", "b"}));
    db::Query one(db::Handling::None);
    one.update(QVSNUMKT, {{"TXTCOL", "d"}}, db::Audit::None);
    one.where({{"SEQNUM", " 12"}});
    EXPECT_EQ(one.exec(), 1);
    EXPECT_THROW(rows({{{"SEQNUM", "x"}, {"TXTCOL", "e"}}}), db::ConversionError);
    EXPECT_THROW(rows({{{"SEQNUM", "13"}, {"TXTCOL", QString(21, u'e')}}}), db::WidthError);
    EXPECT_EQ(select("QVSOCSD", "SELECT TXTCOL FROM QVSNUMKT ORDER BY SEQNUM").column(0), QStringList({"d", "b"}));
}

// The values of an IN list are bound each by its own name, in the given order.
TEST_P(QueryLayer, AListOfValuesIsBoundByNameForAnInCondition)
{
    for (const char* k : {"K1", "K2", "K3"})
        RTESTT().Insert(k, "t", "1");
    db::Query q(db::Handling::None);
    const QString marks = q.bindList("KEY", {"K3", "K9", "K1"});
    EXPECT_EQ(marks, ":KEY01, :KEY02, :KEY03");
    q << "SELECT KEYCOL FROM QVSTESTT WHERE KEYCOL IN (" + marks + ") ORDER BY KEYCOL";
    ASSERT_EQ(q.open(), 2);
    EXPECT_EQ(q.result().column(0), QStringList({"K1", "K3"}));
}

// A held read ends with the dialect's hold line, and only inside a transaction:
// outside one it would hold nothing, and it is refused naming its operation.
TEST_P(QueryLayer, AHeldReadIsRefusedOutsideATransaction)
{
    RTESTT().Insert("K1", "t", "1");
    const auto held = [] {
        db::Query q(db::Handling::None);
        q << "SELECT KEYCOL FROM " + q.d().heldTable("QVSTESTT") << " WHERE KEYCOL = 'K1'";
        q << q.holdLine("RTESTT.Hold");
        return q.open();
    };
    try {
        held();
        ADD_FAILURE() << "a hold outside a transaction ran";
    } catch (const db::DbError& e) {
        EXPECT_STREQ(e.what(), "RTESTT.Hold outside a transaction holds nothing");
    }
    db::TransactionScope tx;
    db::Query q(db::Handling::None);
    EXPECT_EQ(q.holdLine("RTESTT.Hold", "A.KEYCOL"), q.d().holdLine("A.KEYCOL"));
    EXPECT_EQ(held(), 1);
}

TEST_P(QueryLayer, UnboundParameterAndMissingFieldAreErrors)
{
    db::Query q(db::Handling::None);
    q << "SELECT KEYCOL FROM QVSTESTT WHERE KEYCOL = :KEYCOL";
    EXPECT_THROW(q.open(), db::DbError);
    RTESTT().Insert("K1", "t", "1");
    RTESTT r;
    EXPECT_THROW(r.Value("KEYCOL AS NOFIELD, KEYCOL", "K1"), db::DbError);
}

TEST_P(QueryLayer, WritersBindEachCallsOwnValuesWhateverTheyMadeBefore)
{
    for (int i = 0; i < 3; ++i)
        RTESTT().Insert(QStringLiteral("K%1").arg(i), QStringLiteral("text %1").arg(i), QString::number(i * 10));
    // Two column lists of one table in turn, then every column but the key.
    for (int round = 0; round < 2; ++round) {
        RTESTT().UpdateColumns({.KEYCOL = "K0", .TXTCOL = QStringLiteral("t%1").arg(round), .AMOUNT = "99"}, {"TXTCOL"});
        RTESTT().UpdateColumns({.KEYCOL = "K1", .TXTCOL = "ignored", .AMOUNT = QString::number(round)}, {"AMOUNT"});
    }
    RTESTT().UpdateAllBut({.KEYCOL = "K2", .TXTCOL = "all", .AMOUNT = "7", .MEMO = "memo"});
    const struct {
        const char* key;
        const char* txt;
        const char* amount;
        const char* memo;
    } expected[] = {{"K0", "t1", "0", ""}, {"K1", "text 1", "1", ""}, {"K2", "all", "7", "memo"}};
    for (const auto& e : expected) {
        EXPECT_EQ(value("TXTCOL", e.key), e.txt) << e.key;
        EXPECT_EQ(value("AMOUNT", e.key), e.amount) << e.key;
        EXPECT_EQ(value("MEMO", e.key), e.memo) << e.key;
    }
    EXPECT_THROW(RTESTT().UpdateColumns({.KEYCOL = "K0"}, {"NOSUCH"}), db::DbError);
    EXPECT_THROW(RTESTT().UpdateColumns({.KEYCOL = "K0"}, {"NOSUCH"}), db::DbError);  // not kept as a list
    EXPECT_THROW(RTESTT().UpdateColumns({.KEYCOL = "K0"}, {{"NOSUCH", "x"}}), db::DbError);
}

TEST_P(QueryLayer, WidthNumberAndNulChecksHoldOnEveryRunOfAWriter)
{
    RTESTT().Insert("K0", "fits", "1");  // the statement is made
    const struct {
        QString txt;
        bool fits;
    } widths[] = {
        {QString(20, u'a'), true},          {QString(21, u'a'), false},
        {QString(10, u'가'), true},         {QString(11, u'가'), false},
        {u'a' + QString(10, u'가'), false}, {QString(9, u'가') + u'a', true},
    };
    int key = 1;
    for (const auto& w : widths) {
        const QString k = QStringLiteral("W%1").arg(key++);
        if (w.fits) {
            EXPECT_NO_THROW(RTESTT().Insert(k, w.txt, "1")) << w.txt.toStdString();
        } else {
            EXPECT_THROW(RTESTT().Insert(k, w.txt, "1"), db::WidthError) << w.txt.toStdString();
            EXPECT_THROW(RTESTT().UpdateColumns({.KEYCOL = "K0", .TXTCOL = w.txt}, {"TXTCOL"}), db::WidthError);
        }
    }
    EXPECT_THROW(RTESTT().Insert("N1", "t", "12a"), db::ConversionError);
    EXPECT_THROW(RTESTT().Insert("N2", QStringLiteral("a") + QChar(0) + "b", "1"), db::DbError);
    EXPECT_EQ(RTESTT().Count(), 1 + 3);
    EXPECT_EQ(value("TXTCOL", "K0"), "fits");
}

TEST_P(QueryLayer, OneStatementBoundInEitherOrderFindsItsValuesByName)
{
    RTESTT().Insert("K1", "one", "0");
    RTESTT().Insert("K2", "two", "0");
    RTESTT().Insert("K3", "three", "0");
    const struct {
        const char* key;
        const char* txt;
        bool textFirst;
        QStringList rows;
    } cases[] = {
        {"K1", "three", false, {"K1", "K3"}},
        {"K2", "one", true, {"K1", "K2"}},
        {"K3", "none", false, {"K3"}},
        {"none", "two", true, {"K2"}},
    };
    for (const auto& c : cases) {
        RTESTT r;
        ASSERT_EQ(r.ListKeyOrText(c.key, c.txt, c.textFirst), c.rows.size()) << c.key;
        EXPECT_EQ(r.KEYCOL.list(), c.rows) << c.key;
    }
}

TEST_P(QueryLayer, NumbersTakeTheirValueWithOrWithoutSignOrLeadingZerosButNoBlanks)
{
    const struct {
        const char* text;
        const char* stored;
    } cases[] = {{"85000", "85000"}, {"-12", "-12"}, {"007", "7"}, {"123456789012345", "123456789012345"},
                 {"+42", "42"},      {"-0", "0"},    {"2.50", "2.5"}};
    int key = 0;
    for (const auto& c : cases) {
        const QString k = QStringLiteral("N%1").arg(key++);
        RTESTT().Insert(k, "t", c.text);
        EXPECT_EQ(value("AMOUNT", k).toDouble(), QString::fromLatin1(c.stored).toDouble()) << c.text;
    }
    for (const char* bad : {"-", "1234567890123456", "12-3", "--1", "+", " 42 ", "42 "})
        EXPECT_THROW(RTESTT().Insert("BAD", "t", bad), db::ConversionError) << bad;
}

TEST_P(QueryLayer, ColumnsAndKeysOfTheCallerStayAsTheyWereAndThoseMadeForTheStatementBindTheSame)
{
    RTESTT().Insert("K1", "one", "1");
    RTESTT().Insert("K2", "two", "2");
    // Lists the caller keeps are run twice, on two keys; their texts must survive each run.
    std::vector<db::Col> cols = db::values(QVSTESTTRow{.TXTCOL = "가나다", .AMOUNT = "5"}, {"TXTCOL", "AMOUNT"});
    for (const char* key : {"K1", "K2"}) {
        std::vector<db::Col> keys{{"KEYCOL", QString::fromLatin1(key)}};
        db::Query q(db::Handling::None);
        q.update(QVSTESTT, cols, db::Audit::None);
        q.where(keys);
        EXPECT_EQ(q.exec(), 1) << key;
        EXPECT_EQ(keys[0].text, key);
    }
    EXPECT_EQ(cols[0].text, "가나다");
    EXPECT_EQ(cols[1].text, "5");
    std::vector<db::Col> row = db::values(QVSTESTTRow{.KEYCOL = "K3", .TXTCOL = "셋", .AMOUNT = "3"});
    for (int i = 0; i < 2; ++i) {
        db::Query q(db::Handling::None);
        q.insert(QVSTESTT, row, db::Audit::None);
        q.exec();
        row[0].text = "K4";
    }
    EXPECT_EQ(row[1].text, "셋");
    // Lists made for one statement alone bind the same values.
    {
        db::Query q(db::Handling::None);
        q.update(QVSTESTT, db::values(QVSTESTTRow{.TXTCOL = "넷", .AMOUNT = "4"}, {"TXTCOL", "AMOUNT"}),
                 db::Audit::None);
        q.where(std::vector<db::Col>{{"KEYCOL", QStringLiteral("K4")}});
        EXPECT_EQ(q.exec(), 1);
    }
    {
        db::Query q(db::Handling::None);
        q.insert(QVSTESTT, db::values(QVSTESTTRow{.KEYCOL = "K5", .TXTCOL = "다섯", .AMOUNT = "-5"}), db::Audit::None);
        q.exec();
    }
    const struct {
        const char* key;
        const char* txt;
        const char* amount;
    } expected[] = {{"K1", "가나다", "5"}, {"K2", "가나다", "5"}, {"K3", "셋", "3"}, {"K4", "넷", "4"}, {"K5", "다섯", "-5"}};
    for (const auto& e : expected) {
        EXPECT_EQ(value("TXTCOL", e.key), e.txt) << e.key;
        EXPECT_EQ(value("AMOUNT", e.key).toDouble(), QString::fromLatin1(e.amount).toDouble()) << e.key;
    }
}

QVS_BOTH_ENGINES(QueryLayer);

TEST_P(QueryLayer, OneStatementServesRowsWhateverFieldsTheyLeaveEmpty)
{
    using Row = RTESTT::Row;
    // The same two-row insert with its empty fields (NULLs) in other places each time:
    // one preparation serves them all, and each row keeps its own values.
    const std::vector<std::vector<Row>> statements = {
        {{.KEYCOL = "K1", .TXTCOL = "", .AMOUNT = "1"}, {.KEYCOL = "K2", .TXTCOL = "b", .AMOUNT = "2", .MEMO = "m"}},
        {{.KEYCOL = "K3", .TXTCOL = "c", .AMOUNT = "3", .MEMO = "n"}, {.KEYCOL = "K4", .TXTCOL = "", .AMOUNT = "4"}},
        {{.KEYCOL = "K5", .AMOUNT = "5"}, {.KEYCOL = "K6", .AMOUNT = "6"}},
        {{.KEYCOL = "K7", .TXTCOL = "g", .AMOUNT = "7", .MEMO = "o"},
         {.KEYCOL = "K8", .TXTCOL = "h", .AMOUNT = "8", .MEMO = "p"}},
    };
    db::Session& s = db::Databases::session("QVSOCSD");
    const long long before = s.prepareCount();
    for (const auto& rows : statements)
        RTESTT().InsertRows(rows);
    EXPECT_LE(s.prepareCount() - before, 1);
    EXPECT_EQ(select("QVSOCSD", "SELECT KEYCOL, TXTCOL, AMOUNT, MEMO FROM QVSTESTT ORDER BY KEYCOL").cells(),
              QStringList({"K1", "", "1", "", "K2", "b", "2", "m", "K3", "c", "3", "n", "K4", "", "4", "",
                           "K5", "", "5", "", "K6", "", "6", "", "K7", "g", "7", "o", "K8", "h", "8", "p"}));
}

TEST_P(QueryLayer, StatementsRunNowStayPreparedHoweverManyRanBefore)
{
    RTESTT().Insert("K1", "one", "1");
    db::Session& s = db::Databases::session("QVSOCSD");
    RTESTT kept;
    ASSERT_EQ(kept.Value("TXTCOL", "K1"), 1);
    // More texts than a connection keeps, each once: the least used make way.
    for (int i = 0; i < 1200; ++i) {
        RTESTT r;
        ASSERT_EQ(r.Value(QStringLiteral("AMOUNT + %1").arg(i), "K1"), 1) << i;
        EXPECT_EQ(r.VAL.text(), QString::number(i + 1)) << i;
    }
    // A statement dropped long ago runs again; a new one is prepared at its first run
    // and kept for the next ones.
    RTESTT again;
    ASSERT_EQ(again.Value("TXTCOL", "K1"), 1);
    EXPECT_EQ(again.VAL.text(), "one");
    const long long before = s.prepareCount();
    for (int i = 0; i < 4; ++i) {
        RTESTT r;
        ASSERT_EQ(r.Value("KEYCOL", "K1"), 1);
        EXPECT_EQ(r.VAL.text(), "K1");
    }
    EXPECT_EQ(s.prepareCount() - before, 1);
}
