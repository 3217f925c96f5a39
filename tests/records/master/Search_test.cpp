// The desk's contains-searches through their trigram indexes return exactly the
// rows, in the order, of the plain LIKE statement.
#include "platform/core/Settings.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPATBAT.h"
#include "support/DbFixture.h"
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

QVS_BOTH_ENGINES(ContainsSearch);
