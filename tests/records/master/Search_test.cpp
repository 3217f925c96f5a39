// The desk's contains-searches through their trigram and pair indexes return
// exactly the rows, in the order, of the plain LIKE statement.
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMUSERMT.h"
#include "records/master/RIMPATBAT.h"
#include "support/DbFixture.h"
#include "support/RecordingSession.h"
#include "support/Rows.h"

class ContainsSearch : public DbTest {
protected:
    QStringList tables() const override { return {"IMPATBAT", "IMCUSTMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        for (const auto& [code, name] : std::vector<std::pair<QString, QString>>{
                 {"C0001", "한국상사"}, {"C0002", "Korea Trading"}, {"C0003", "KOREA trading"}, {"C0004", "상사\"공업"}})
            RIMCUSTMT().Insert({.CUSTCD = code, .CUSTYP = "1", .CUSTNM = name, .SAUPNO = code + "99", .USETYP = "Y"});
        const struct {
            const char* resno;
            const char* name;
            const char* number;
            const char* workplace;
        } people[] = {
            {"8001011234567", "홍길동", "P00000001", "C0001"}, {"8202022345678", "홍길순", "P00000002", "C0001"},
            {"9003031234567", "김길동", "P00000003", "C0002"}, {"0104043234567", "박철수", "P00000013", "C0002"},
            {"7505051234567", "Hong Gil", "P00000020", "C0003"}, {"7506061234567", "hong gil", "P00000021", "C0003"},
            {"6507071234567", "홍_동", "P00000030", "C0004"},
        };
        for (const auto& p : people)
            RIMPATBAT().Insert(
                {.RESNO = p.resno, .PATNME = p.name, .PATNUM = p.number, .CUSTCD = p.workplace, .USETYP = "Y"});
    }
    // The plain statements of the two searches.
    QStringList plainExaminees(const QString& text)
    {
        return keys(select("QVSOCSD",
                           "SELECT A.PATNUM FROM IMPATBAT A, IMCUSTMT B WHERE (A.RESNO LIKE :P OR A.PATNME LIKE :P "
                           "OR A.PATNUM LIKE :P) AND A.USETYP = 'Y' AND B.CUSTCD = A.CUSTCD ORDER BY A.PATNME, A.PATNUM",
                           {{"P", db::Value::fromText("%" + text + "%")}}));
    }
    QStringList plainWorkplaces(const QString& text)
    {
        return keys(select("QVSOCSD",
                           "SELECT CUSTCD FROM IMCUSTMT WHERE (CUSTCD LIKE :P OR CUSTNM LIKE :P OR SAUPNO LIKE :P) "
                           "AND USETYP = 'Y' ORDER BY CUSTNM, CUSTCD",
                           {{"P", db::Value::fromText("%" + text + "%")}}));
    }
    static QStringList keys(const db::ResultSet& r) { return r.rows > 0 ? r.column(0) : QStringList(); }
    void expectSame(const QString& text)
    {
        RIMPATBAT p;
        p.ListByNameOrNumber(text, {});
        EXPECT_EQ(p.PATNUM.list(), plainExaminees(text)) << text.toStdString();
        RIMCUSTMT w;
        w.ListForSearchDialog(text, "1", "Y");
        EXPECT_EQ(w.CUSTCD.list(), plainWorkplaces(text)) << text.toStdString();
        RIMCUSTMT w2;
        w2.ListByNameOrCode(text, "", "", "", "");
        EXPECT_EQ(w2.CUSTCD.list(), plainWorkplaces(text)) << text.toStdString();
    }
};

TEST_P(ContainsSearch, TrigramSearchesReturnThePlainStatementsRows)
{
    // Texts of three characters and more go through the index; shorter ones, and the
    // runs between wildcards, are still decided by LIKE.
    for (const char* text : {"홍길동", "길동", "홍", "8001", "01-1", "0000000", "P0000001", "Gil", "gil", "ong G",
                             "%", "홍_동", "홍\\_동", "P0000%3", "상사\"공", "\"", "Trading", "trading", "C000", "9999",
                             "없는이름"})
        expectSame(QString::fromUtf8(text));
}

TEST_P(ContainsSearch, TheIndexFollowsInsertsUpdatesAndDeletes)
{
    RIMPATBAT().UpdateWorkplace("8001011234567", "C0002", "Korea Trading");
    RIMPATBAT().Insert({.RESNO = "9901011234567", .PATNME = "이몽룡", .PATNUM = "P00000099", .CUSTCD = "C0001",
                        .USETYP = "Y"});
    RIMPATBAT().Delete("8202022345678");
    exec("QVSOCSD", "UPDATE IMPATBAT SET PATNME = '홍길삼' WHERE RESNO = '9003031234567'");
    for (const char* text : {"홍길동", "홍길순", "홍길삼", "김길동", "이몽룡", "P00000099", "8202022"})
        expectSame(QString::fromUtf8(text));
    RIMPATBAT r;
    EXPECT_EQ(r.ListByNameOrNumber("홍길삼", {}), 1);
    EXPECT_EQ(r.ListByNameOrNumber("홍길순", {}), -1);
    if (engine() == db::Engine::SQLite) {
        // The search table holds what the examinee table holds, and the search uses it.
        EXPECT_EQ(count("QVSOCSD", "IMPATBAT_TRG"), count("QVSOCSD", "IMPATBAT"));
        exec("QVSOCSD", "INSERT INTO IMPATBAT_TRG (IMPATBAT_TRG) VALUES ('delete-all')");
        EXPECT_EQ(RIMPATBAT().ListByNameOrNumber("홍길삼", {}), -1);
        expectSame("홍");  // too short for the index: LIKE alone
    } else if (engine() == db::Engine::PostgreSQL) {
        // Rows reach the trigram indexes as they are written: after an import a search
        // would otherwise read every pending row until a vacuum.
        const db::ResultSet ix = select("QVSOCSD",
                                        "SELECT array_to_string(c.reloptions, ',') FROM pg_class c WHERE c.relname LIKE "
                                        "'impatbat_trg_%' AND c.relnamespace = current_schema()::regnamespace",
                                        {});
        ASSERT_EQ(ix.rows, 3);
        for (const QString& options : ix.column(0))
            EXPECT_EQ(options, "fastupdate=off");
    }
}

// Examinees whose numbers all start with the year, as the counter issues them, and
// names of Hangul, Latin letters and digits.
class PairAndNumberSearch : public ContainsSearch {
protected:
    void SetUp() override
    {
        ContainsSearch::SetUp();
        if (!ready())
            return;
        static const QString family = QStringLiteral("김이박");
        static const QString syllables = QStringLiteral("민수지영서준");
        db::TransactionScope fill;
        for (int i = 0; i < 120; ++i) {
            const QString serial = QString::number(i).rightJustified(6, '0');
            QString name = QString(family.at(i % 3)) + syllables.at((i / 3) % 6) + syllables.at((i / 18) % 6);
            if (i % 10 == 7)
                name = QStringLiteral("Kim 민") + QString::number(i % 4);  // Latin, Hangul and digits
            RIMPATBAT().Insert({.RESNO = resnoOf(i), .PATNME = name,
                                .PATNUM = "2026" + serial, .CUSTCD = i % 2 ? "C0001" : "C0002", .USETYP = "Y"});
        }
        fill.commit();
    }
    static QString resnoOf(int i)
    {
        const QString serial = QString::number(i).rightJustified(6, '0');
        return "9" + serial + "10" + serial.right(4);
    }
    // The pairs the pair index holds for one examinee.
    QStringList pairsOf(const QString& resno)
    {
        const db::ResultSet r = select("QVSOCSD", "SELECT GRAM FROM IMPATBAT_BGM WHERE RESNO = :R ORDER BY GRAM",
                                       {{"R", db::Value::fromText(resno)}});
        return keys(r);
    }
};

TEST_P(PairAndNumberSearch, EverySearchReturnsThePlainStatementsRows)
{
    const struct {
        const char* kind;
        std::vector<const char*> texts;
    } cases[] = {
        {"two characters", {"김민", "민수", "수지", "영서", "Ki", "im", "m ", " 민", "민1", "P0", "-1", "길", "\"", "홍_"}},
        {"two digits (no pair index)", {"20", "00", "12", "7%", "%0"}},
        {"runs of two between wildcards", {"김민%수", "김_수", "민수%영서", "Ki%민1", "김민%", "%민수"}},
        {"three characters", {"김민수", "이서준", "Kim", "m 민", "민3", "홍길동", "없는이"}},
        {"numbers sharing their beginning",
         {"20260", "202600", "2026000077", "2026000119", "000077", "00011", "0001110", "9000077100", "26000", "P0000000"}},
    };
    for (const auto& c : cases)
        for (const char* text : c.texts) {
            SCOPED_TRACE(c.kind);
            expectSame(QString::fromUtf8(text));
        }
}

TEST_P(PairAndNumberSearch, ThePairIndexFollowsEveryChangeOfAnExaminee)
{
    const QString resno = resnoOf(77), moved = resnoOf(500);
    EXPECT_EQ(pairsOf(resno), QStringList({" 민", "Ki", "im", "m ", "민1"}));  // "Kim 민1"; no two digits
    // A change of the name: the old pairs go, the new ones come.
    ASSERT_GE(RIMPATBAT().UpdateDetails(
                  {.RESNO = resno, .PATNME = "최하은", .PATNUM = "2026000077", .CUSTCD = "C0002", .USETYP = "Y"}),
              0);
    EXPECT_EQ(pairsOf(resno), QStringList({"최하", "하은"}));
    // A change of the resident number moves them.
    ASSERT_GE(RIMPATBAT().UpdateResidentNumber(resno, moved), 0);
    EXPECT_TRUE(pairsOf(resno).isEmpty());
    EXPECT_EQ(pairsOf(moved), QStringList({"최하", "하은"}));
    // A write of other columns keeps them.
    ASSERT_GE(RIMPATBAT().UpdatePocket(moved, "1"), 0);
    EXPECT_EQ(pairsOf(moved), QStringList({"최하", "하은"}));
    for (const char* text : {"최하", "하은", "Ki", "민1", "2026000077", "000077"})
        expectSame(QString::fromUtf8(text));
    RIMPATBAT().Delete(moved);
    EXPECT_TRUE(pairsOf(moved).isEmpty());
    for (const char* text : {"최하", "하은", "2026000077"})
        expectSame(QString::fromUtf8(text));
}

TEST_P(PairAndNumberSearch, ADatabaseFromBeforeThePairIndexGetsItFilled)
{
    // As a database made before the index: examinees, no pair table.
    if (engine() == db::Engine::SQLite)
        for (const char* t : {"IMPATBAT_BGM_I", "IMPATBAT_BGM_D", "IMPATBAT_BGM_U"})
            exec("QVSOCSD", QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(t)));
    else
        exec("QVSOCSD", "DROP FUNCTION IMPATBAT_BGM_F() CASCADE");
    exec("QVSOCSD", "DROP TABLE IMPATBAT_BGM");
    RIMPATBAT().Insert({.RESNO = "9100000000001", .PATNME = "남궁민", .PATNUM = "2026900001", .CUSTCD = "C0001",
                        .USETYP = "Y"});
    db::Schema::create(db::Databases::session("QVSOCSD"), {"IMPATBAT"});
    EXPECT_EQ(pairsOf("9100000000001"), QStringList({"궁민", "남궁"}));
    EXPECT_EQ(pairsOf(resnoOf(77)), QStringList({" 민", "Ki", "im", "m ", "민1"}));
    for (const char* text : {"남궁", "궁민", "김민", "민수", "Ki", "m "})
        expectSame(QString::fromUtf8(text));
    // And kept from then on.
    RIMPATBAT().UpdateDetails({.RESNO = "9100000000001", .PATNME = "남궁철", .PATNUM = "2026900001", .CUSTCD = "C0001"});
    EXPECT_EQ(pairsOf("9100000000001"), QStringList({"궁철", "남궁"}));
}

// The three searches of the search windows over texts as long as their widest
// column, one character longer, and a million characters.
class LongSearchText : public DbTest {
protected:
    QStringList tables() const override { return {"IMCUSTMT", "IMOCODMT", "IMUSERMT", "IMDEPTMT"}; }
    // The rows each search finds: workplaces, codes of group "A01", users.
    static std::vector<int> found(const QString& text)
    {
        return {RIMCUSTMT().ListByNameOrCode(text, "", "", "", ""), RIMCUSTMT().ListByNameOrCode("", "", text, "", ""),
                RIMOCODMT().ListUsedByCodeOrName("A01", text, ""), RIMOCODMT().ListUsed("A01", text, ""),
                RIMUSERMT().ListByNameOrId(text, "")};
    }
};

TEST_P(LongSearchText, ATextLongerThanItsColumnsFindsNothingWithoutAskingTheEngine)
{
    // Widths count code page 949 bytes: two a Hangul syllable.
    const QString name = QString(50, QChar(u'가'));  // CUSTNM, 100, is the widest of its three
    const QString ceo = QString(25, QChar(u'나'));
    const QString codeName = QString(100, QChar(u'다'));
    const QString code = QString(15, QChar(u'마'));
    const QString user = QString(25, QChar(u'라'));
    RIMCUSTMT().Insert({.CUSTCD = "C0001", .CUSTYP = "1", .CUSTNM = name, .CEONME = ceo, .USETYP = "Y"});
    put("IMOCODMT", {{"GRPCOD", "A01"}, {"DTLCOD", "X1"}, {"DTLNME", codeName}, {"USETYP", "Y"}});
    put("IMOCODMT", {{"GRPCOD", "A01"}, {"DTLCOD", code}, {"DTLNME", "짧은"}, {"USETYP", "Y"}});
    put("IMDEPTMT", {{"DEPTCD", "D1"}, {"DEPTNM", "간호과"}, {"USETYP", "Y"}});
    put("IMUSERMT", {{"USERID", "U1"}, {"USERNM", user}, {"DEPTCD", "D1"}, {"USETYP", "Y"}});

    // As long as the widest column: found; a '%' of the user's text takes no place.
    EXPECT_EQ(RIMCUSTMT().ListByNameOrCode(name, "", "", "", ""), 1);
    EXPECT_EQ(RIMCUSTMT().ListByNameOrCode("", "", ceo, "", ""), 1);
    EXPECT_EQ(RIMOCODMT().ListUsedByCodeOrName("A01", codeName, ""), 1);
    EXPECT_EQ(RIMOCODMT().ListUsed("A01", code, ""), 1);
    EXPECT_EQ(RIMUSERMT().ListByNameOrId(user, ""), 1);
    EXPECT_EQ(RIMUSERMT().ListByNameOrId(user + "%", ""), 1);

    // Longer: nothing, and no engine refuses the text.
    const std::vector<int> none(5, -1);
    EXPECT_EQ(found(QString(101, QChar(u'x'))), none);
    EXPECT_EQ(found(QString(1000000, QChar(u'다'))), none);
    EXPECT_EQ(found(QString(1000000, QChar(u'x'))), none);
}

TEST(LongSearchTextStatements, NoStatementIsSentForATextLongerThanItsColumns)
{
    for (db::Engine e : {db::Engine::SQLite, db::Engine::PostgreSQL}) {
        const auto log = recordStatements(e);
        resetTestSettings();
        RIMUSERMT().ListByNameOrId(QString(51, QChar(u'x')), "");
        RIMOCODMT().ListUsedByCodeOrName("A01", QString(201, QChar(u'x')), "");
        RIMCUSTMT().ListByNameOrCode(QString(101, QChar(u'x')), "", "", "", "");
        EXPECT_TRUE(log->statements.empty()) << log->statements.front().sql.toStdString();
        RIMUSERMT().ListByNameOrId(QString(50, QChar(u'x')), "");
        EXPECT_EQ(log->statements.size(), 1u);
    }
    db::Databases::clear();
}

QVS_BOTH_ENGINES(ContainsSearch);
QVS_BOTH_ENGINES(LongSearchText);
QVS_BOTH_ENGINES(PairAndNumberSearch);
