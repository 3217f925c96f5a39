// The code and master-table exchange on a pair of databases: which rows each
// group carries, a group undone on a failure, counters that never go back, and
// who may run which direction on which installation.
#include <QRegularExpression>
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"
#include "screens/exchange/CodeExchange.h"
#include "support/DbFixture.h"

using namespace fieldx;

namespace {

const char* const kOwn = "QVSOCSD";     // the in-house installation's own database
const char* const kSecond = "QVSOCSC";  // its second one, the field database

CodeTables everyGroup()
{
    // All groups are named, whatever their defaults. The tests that need fewer build their own
    // CodeTables, where codes is on unless it is switched off.
    return {.codes = true, .packages = true, .workplaces = true, .contracts = true, .examinees = true,
            .items = true, .hospitalItems = true, .memo = true, .users = true};
}

}  // namespace

// Sets up two databases with the same tables and makes the program an in-house installation:
// QVSOCSD is its own side and QVSOCSC the field side. Tests that need another installation change
// the global names themselves.
class CodeExchangeRun : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMOCODMT", "IMOCODET", "IMPAKGMT", "IMPAKGDT", "IMPAKGKT", "IMPAKCMT", "IMPAKCDT", "IMCUSTMT",
                "IMPATBAT", "IMOITEMT", "QVSITEMT", "IMCITEMT", "IMUSERMT", "IMDEPTMT", "IMMEMOMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        G_DbName = "QVSOCS";
        G_DbName2 = "QVSOCSC";
        // The user allowed to write into the in-house database. The other user names in these
        // tests differ from it in more than letter case.
        qvs::Config::setValue("AdministratorId", "CHIEF");
    }
    void TearDown() override
    {
        qvs::Config::setValue("AdministratorId", "");
        DbTest::TearDown();
    }
    // DTLNME is the name of an ordinary code but the current number of a counter, which is why
    // some callers pass digits for it.
    static void code(const char* group, const char* code, const char* name, const QString& database,
                     const char* seq = "1")
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"DTLSEQ", seq}, {"USETYP", "Y"}},
            database);
    }
    // The row is created with its key and then given its text through a bound value.
    static void memo(const QString& database, const char* text)
    {
        put("IMMEMOMT", {{"GRPCOD", "MEM"}}, database);
        exec(database, "UPDATE IMMEMOMT SET REMARK = :R", {{"R", db::Value::fromText(text)}});
    }
    // One source database with rows each group takes and rows none may take.
    static void source(const QString& db)
    {
        code("ACP", "2024", "50", db);
        code("KND", "01", "일반", db, "3");
        // Examinee numbers belong to the database that hands them out; this row must stay behind.
        code("PNO", "2024C", "300", db);
        put("IMOCODET", {{"GRPCOD", "EXM"}, {"DTLCOD", "A"}, {"DTLCD2", "1"}, {"DTLNME", "상세"}, {"USETYP", "Y"}}, db);
        for (const char* year : {"2024", "2023"}) {
            // The package code differs by year, so a package of 2023 in the target would show up
            // as P99.
            const QString pkg = year == QLatin1String("2024") ? "P01" : "P99";
            put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGNME", "기본"},
                             {"PKGAMT", "30000"}, {"INSCOD", "INS"}},
                db);
            put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"EXMCOD", "A001"},
                             {"EXMNME", "혈압"}, {"EXMAMT", "1000"}},
                db);
            put("IMPAKGKT", {{"EXAMYY", year}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}}, db);
            put("IMCITEMT", {{"EXAMYY", year}, {"CUSTCD", "C001"}, {"EXMKND", "01"}, {"EXMCOD", "A001"}}, db);
        }
        // One period has ended and one runs on to 99999999. Contracts are not limited to the
        // chosen year, so both cross.
        for (const auto& [start, end] : {std::pair{"20230101", "20231231"}, std::pair{"20240101", "99999999"}})
            put("IMPAKCMT", {{"CUSTCD", "C001"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P01"},
                             {"STADAT", start}, {"ENDDAT", end}, {"PKGNME", "계약"}, {"PKGAMT", "25000"}},
                db);
        put("IMPAKCDT", {{"CUSTCD", "C001"}, {"GRPCOD", "G1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P01"},
                         {"GRPNME", "사무직"}},
            db);
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "본사"}, {"CADAMT", "1000"},
                         {"DISRAT", "0"}, {"JUGTYP", "Y"}, {"EXMTYP", "YYN"}},
            db);
        // Only P1 may cross: P2 is not in use, and the workplace C999 of P3 has no row in
        // IMCUSTMT. The old workplace name stored with P1 is to be replaced by the one from
        // IMCUSTMT.
        for (const auto& [resno, patnum, use, cust] :
             {std::tuple{"8001011234567", "P1", "Y", "C001"}, std::tuple{"8001011234568", "P2", "N", "C001"},
              std::tuple{"8001011234569", "P3", "Y", "C999"}})
            put("IMPATBAT", {{"RESNO", resno}, {"PATNUM", patnum}, {"PATNME", "김검진"}, {"USETYP", use},
                             {"CUSTCD", cust}, {"CUSTNM", "옛이름"}, {"POCKET", "1"}},
                db);
        // Here the year does not limit the copy: B001 of 2023 crosses too, while Z001 stays behind
        // because it is not in use.
        for (const auto& [year, item, use] : {std::tuple{"2024", "A001", "Y"}, std::tuple{"2023", "B001", "Y"},
                                              std::tuple{"2024", "Z001", "N"}})
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", item}, {"EXMNMK", "검사"}, {"USETYP", use},
                             {"PRNGRP", "01"}, {"PRNSEQ", "1"}, {"MALELB", "10"}, {"EXMAMT", "3000"},
                             {"INSAMT", "2000"}, {"NATAMT", "0"}},
                db);
        // Both have a hospital item, but only A001 is an examination item of 2024, so B001's
        // stays.
        for (const char* item : {"A001", "B001"})
            put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", item}, {"SOUCOD", QStringLiteral("S") + item},
                             {"SOUNME", "원내"}},
                db);
        put("IMDEPTMT", {{"DEPTCD", "D1"}, {"DEPTNM", "간호과"}}, db);
        // U2 names a department that does not exist. The user must be copied all the same and not
        // dropped for want of a match.
        for (const auto& [id, name, dept] : {std::tuple{"U1", "가나", "D1"}, std::tuple{"U2", "다라", "D9"}})
            put("IMUSERMT", {{"USERID", id}, {"USERNM", name}, {"PASSWD", "$argon2id$stand-in"}, {"DEPTCD", dept},
                             {"USETYP", "Y"}, {"MEATYP", "A"}},
                db);
        memo(db, "메모 내용");
    }
    // The target's rows, table by table, as key and value texts.
    static QStringList snapshot(const QString& db)
    {
        // One entry for each query, its rows sorted and joined by commas, so two states can be
        // compared as a whole. A NULL is shown as a hyphen where the query provides for it; joined
        // as it is, it would blank the entire row. The expected list in the test below follows the
        // same order.
        QStringList out;
        for (const char* sql :
             {"SELECT GRPCOD || '/' || DTLCOD || '=' || DTLNME || '#' || COALESCE(DTLSEQ, '-') FROM IMOCODMT ORDER BY 1",
              "SELECT GRPCOD || '/' || DTLCOD || '/' || DTLCD2 || '=' || DTLNME FROM IMOCODET ORDER BY 1",
              "SELECT EXAMYY || '/' || PKGCOD || '=' || PKGNME || '/' || COALESCE(INSCOD, '-') FROM IMPAKGMT ORDER BY 1",
              "SELECT EXAMYY || '/' || PKGCOD || '/' || EXMCOD || '=' || EXMNME FROM IMPAKGDT ORDER BY 1",
              "SELECT EXAMYY || '/' || EXMKND || '/' || PKGCOD FROM IMPAKGKT ORDER BY 1",
              "SELECT STADAT || '-' || ENDDAT || '=' || PKGNME FROM IMPAKCMT ORDER BY 1",
              "SELECT CUSTCD || '/' || GRPCOD || '=' || GRPNME FROM IMPAKCDT ORDER BY 1",
              "SELECT CUSTCD || '/' || CUSTYP || '=' || CUSTNM || '/' || COALESCE(JUGTYP, '-') || '/' || "
              "COALESCE(EXMTYP, '-') FROM IMCUSTMT ORDER BY 1",
              "SELECT PATNUM || '=' || CUSTNM || '/' || USETYP || '/' || COALESCE(POCKET, '-') FROM IMPATBAT ORDER BY 1",
              "SELECT HOSCOD || '/' || EXMCOD || '=' || SOUCOD FROM IMOITEMT ORDER BY 1",
              "SELECT EXAMYY || '/' || EXMCOD || '/' || COALESCE(MALELB, '-') FROM QVSITEMT ORDER BY 1",
              "SELECT EXAMYY || '/' || CUSTCD || '/' || EXMCOD FROM IMCITEMT ORDER BY 1",
              "SELECT USERID || '=' || USERNM || '/' || PASSWD FROM IMUSERMT ORDER BY 1",
              "SELECT GRPCOD || '=' || REMARK FROM IMMEMOMT ORDER BY 1"})
            out << column(db, QString::fromLatin1(sql)).join(u',');
        return out;
    }
    // A target table rebuilt so that a row without `column` is refused.
    void requireColumn(const QString& db, const char* table, const char* column) const
    {
        // Starts from the table's own schema text for this engine, so that the rebuilt table
        // differs in nothing but the one constraint.
        QString ddl = db::Schema::find(QLatin1String(table))->createStatement(engine());
        // Finds the line of the column, two blanks deep, up to a comma or the line's end. The
        // comma is caught apart so that the constraint goes before it. The pattern stops at the
        // first comma, so it suits columns whose type has none.
        const QRegularExpression def(QStringLiteral("(\n  %1 [^,\n]*)(,?)").arg(QLatin1String(column)));
        // If the column is not found, the table is left alone and not rebuilt without the
        // constraint.
        ASSERT_TRUE(ddl.contains(def)) << ddl.toStdString();
        ddl.replace(def, QStringLiteral("\\1 NOT NULL\\2"));
        // Dropping the table takes its rows along, so a test has to put its target rows after this
        // call.
        exec(db, QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
        exec(db, ddl);
    }
};
QVS_BOTH_ENGINES(CodeExchangeRun);

// Compares the whole target after the run, which shows what is updated, what is kept and what is
// replaced. The second run over the same source must then change nothing.
TEST_P(CodeExchangeRun, ARunCopiesExactlyItsSetAndASecondRunGivesTheSameRows)
{
    source(kOwn);
    // The target already holds some rows, a closed contract row among them.
    code("KND", "01", "예전", kSecond, "9");
    // The name is to be overwritten, whereas the amount and the two type fields belong to the
    // target and must survive.
    put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "예전"}, {"CADAMT", "5000"}, {"JUGTYP", "N"},
                     {"EXMTYP", "NNN"}},
        kSecond);
    // Has the key and start date of the source's ended contract. It must be updated in place, or
    // the target would hold the period twice.
    put("IMPAKCMT", {{"CUSTCD", "C001"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P01"}, {"STADAT", "20230101"},
                     {"ENDDAT", "20231231"}, {"PKGNME", "예전"}},
        kSecond);
    put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNUM", "P1"}, {"PATNME", "김검진"}, {"USETYP", "N"},
                     {"POCKET", "2"}},
        kSecond);
    // Unknown to the source. Users are replaced as a set and not merged, so this one has to go.
    put("IMUSERMT", {{"USERID", "OLD1"}, {"USERNM", "예전"}, {"USETYP", "Y"}}, kSecond);

    QStringList shown;
    const CodeOutcome first = ExchangeCodes(CodeRun::Up, everyGroup(), "2024", [&](const QString& t) { shown << t; });
    EXPECT_TRUE(first.failed.isEmpty()) << first.failed.join('\n').toStdString();
    // Codes 2 + 1, packages 3, contracts 2 + 1, workplace 1, examinee 1, items 2, workplace items
    // 1, hospital items 1, users 2, memo 1: 18 in all.
    EXPECT_EQ(first.copied, 18);
    const QStringList once = snapshot(kSecond);
    EXPECT_EQ(once, (QStringList{
                        "ACP/2024=50#1,KND/01=일반#9",  // DTLSEQ kept, "PNO" not copied
                        "EXM/A/1=상세",
                        "2024/P01=기본/-",  // other years' packages stay behind
                        "2024/P01/A001=혈압",
                        "2024/01/P01",
                        "20230101-20231231=계약,20240101-99999999=계약",  // the closed row updated, not doubled
                        "C001/G1=사무직",
                        "C001/1=본사/N/NNN",  // JUGTYP and the uncopied EXMTYP kept
                        "P1=본사/Y/2",        // in use, the workplace's name; POCKET untouched
                        "H01/A001=SA001",     // the year's items only
                        "2023/B001/-,2024/A001/-",
                        "2024/C001/A001",
                        "U1=가나/$argon2id$stand-in,U2=다라/$argon2id$stand-in",  // OLD1 replaced; U2 has no department
                        "MEM=메모 내용",
                    }));
    // Compared as a number, since the engines may write the same amount differently. The source
    // had 1000.
    EXPECT_EQ(select(kSecond, "SELECT CADAMT FROM IMCUSTMT").at(0, 0).toDouble(), 5000);
    // The source has A for both users; the field is not carried over.
    EXPECT_EQ(column(kSecond, "SELECT COALESCE(MEATYP, '-') FROM IMUSERMT"), (QStringList{"-", "-"}));
    // Status texts: the code table before and after each row, the unlabelled groups by count.
    ASSERT_GE(shown.size(), 2);
    // The first two texts belong to the same row, reported when it is read and again when it is
    // written.
    EXPECT_EQ(shown[0], "기초코드자료(IMOCODMT) 3 ==> 1 : 2024 50 자료가 조회되었습니다.");
    EXPECT_EQ(shown[1], "기초코드자료(IMOCODMT) 3 ==> 1 : 2024 50 자료가 처리되었습니다.");
    for (const char* line : {"기초코드자료(IMOCODMT) 3 ==> 2 : 01 일반 자료가 처리되었습니다.",
                             "사업장정보자료 1 ==> 1 : C001 본사 자료가 조회되었습니다.",
                             "묶음명(IMPAKCMT) 2 ==> 2 : P01 계약 자료가 처리되었습니다.",
                             "1 ==> 1 : P1 김검진 자료가 처리되었습니다.", "2 ==> 2 : U2 다라 자료가 처리되었습니다."})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line;
    // A row that is passed over must not appear in the progress texts either.
    EXPECT_FALSE(shown.join('\n').contains("2024C"));

    const CodeOutcome second = ExchangeCodes(CodeRun::Up, everyGroup(), "2024");
    EXPECT_TRUE(second.failed.isEmpty()) << second.failed.join('\n').toStdString();
    EXPECT_EQ(snapshot(kSecond), once);
    // Only the ticked groups run.
    exec(kSecond, "DELETE FROM IMOCODMT");
    // With both tables emptied, a group that ran without being ticked would leave rows behind.
    exec(kSecond, "DELETE FROM IMPATBAT");
    const CodeOutcome examinees =
        ExchangeCodes(CodeRun::Up, CodeTables{.codes = false, .examinees = true}, "2024");
    EXPECT_EQ(examinees.copied, 1);
    EXPECT_EQ(count(kSecond, "IMOCODMT"), 0);
    EXPECT_EQ(count(kSecond, "IMPATBAT"), 1);
}

// Three groups are made to fail, each in its own way, among others that succeed. Each group has
// its own transaction, so a failure takes back that group's earlier steps and nothing of its
// neighbours.
TEST_P(CodeExchangeRun, AFailingGroupIsUndoneWholeAndTheOthersAreCopied)
{
    source(kOwn);
    // Acceptable in the source, but refused by the target once USERNM is required there.
    put("IMUSERMT", {{"USERID", "U3"}, {"DEPTCD", "D1"}, {"USETYP", "Y"}}, kOwn);  // no name
    // The field side refuses: package-to-kind rows (no table), a user without a
    // name, a memo row without text.
    exec(kSecond, "DROP TABLE IMPAKGKT");
    requireColumn(kSecond, "IMUSERMT", "USERNM");
    requireColumn(kSecond, "IMMEMOMT", "REMARK");
    // The old users are put in after the rebuild, which would have removed them.
    put("IMUSERMT", {{"USERID", "OLD1"}, {"USERNM", "하나"}}, kSecond);
    put("IMUSERMT", {{"USERID", "OLD2"}, {"USERNM", "둘"}}, kSecond);

    QStringList shown;
    const CodeOutcome out = ExchangeCodes(CodeRun::Up, everyGroup(), "2024", [&](const QString& t) { shown << t; });
    // Failures are listed in the order the groups run, each beginning with the group's label and
    // table. The fatal check protects the three index accesses.
    ASSERT_EQ(out.failed.size(), 3) << out.failed.join('\n').toStdString();
    EXPECT_TRUE(out.failed[0].startsWith("묶음명(IMPAKGKT): ")) << out.failed[0].toStdString();
    EXPECT_TRUE(out.failed[1].startsWith("사용자정보(IMUSERMT): ")) << out.failed[1].toStdString();
    EXPECT_TRUE(out.failed[2].startsWith("메모장(IMMEMOMT): ")) << out.failed[2].toStdString();
    EXPECT_TRUE(shown.contains("ERROR1 : 자료가 처리되지 않았습니다. - IMUSEROT"));
    EXPECT_TRUE(shown.contains("ERROR1 : 자료가 처리되지 않았습니다. - IMMEMOOT"));
    // The failed groups left nothing behind: packages absent, the old users as they were.
    EXPECT_EQ(count(kSecond, "IMPAKGMT"), 0);
    EXPECT_EQ(count(kSecond, "IMPAKGDT"), 0);
    // Replacing the users starts by removing the old ones, so finding both here proves that the
    // removal was taken back too.
    EXPECT_EQ(column(kSecond, "SELECT USERID FROM IMUSERMT ORDER BY USERID"), (QStringList{"OLD1", "OLD2"}));
    EXPECT_EQ(count(kSecond, "IMMEMOMT"), 0);
    // The groups around them went through.
    EXPECT_EQ(count(kSecond, "IMOCODMT"), 2);
    EXPECT_EQ(count(kSecond, "IMPAKCMT"), 2);
    EXPECT_EQ(count(kSecond, "IMCUSTMT"), 1);
    EXPECT_EQ(count(kSecond, "QVSITEMT"), 2);
    // The 18 of a full run less packages 3, users 2 and memo 1; the nameless third user counts for
    // nothing, as its group failed.
    EXPECT_EQ(out.copied, 12);
}

// A counter set back would hand out numbers a second time. The target therefore ends with the
// higher of the two values, while ordinary codes simply take the source's text.
TEST_P(CodeExchangeRun, CounterRowsKeepTheHigherNumber)
{
    const struct {
        const char *group, *code, *source, *target, *after;  // target/after nullptr: no row
    } cases[] = {
        {"SPN", "B20240105", "40", "10", "40"},  // raised
        {"ACP", "2024", "50", "80", "80"},       // never set back
        {"CPG", "2024", "7", nullptr, "7"},      // a missing counter arrives
        {"IRQ", "1", "5", "5", "5"},
        {"PNO", "2024C", "300", "100", "100"},  // examinee numbers are not copied
        {"PNO", "2024D", "300", nullptr, nullptr},
        {"KND", "01", "일반", "예전", "일반"},  // an ordinary code follows the source
    };
    for (const auto& c : cases) {
        code(c.group, c.code, c.source, kOwn);
        // A null target leaves the row out, for the cases of a counter unknown to the other side.
        if (c.target)
            code(c.group, c.code, c.target, kSecond);
    }
    // Codes run by default; the examinees are switched off, as this test puts no rows for them.
    const CodeOutcome out = ExchangeCodes(CodeRun::Up, CodeTables{.examinees = false}, "2024");
    EXPECT_TRUE(out.failed.isEmpty()) << out.failed.join('\n').toStdString();
    for (const auto& c : cases) {
        const db::ResultSet r = select(kSecond, "SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = :G AND DTLCOD = :C",
                                       {{"G", db::Value::fromText(c.group)}, {"C", db::Value::fromText(c.code)}});
        // A missing row and an expected null both become an empty string, so the case of a row
        // that must not arrive is checked by the same line.
        EXPECT_EQ(r.rows > 0 ? r.at(0, 0) : QString(), c.after ? QString::fromUtf8(c.after) : QString())
            << c.group << '/' << c.code;
    }
}

// Goes through installations, users and directions as a table. It checks the permission and the
// run separately, since a permitted run may still have nowhere to go.
TEST_P(CodeExchangeRun, EachInstallationRunsItsDirectionsAndTheAdministratorAloneWritesInHouse)
{
    // Names without databases of their own, from and to as nullptr, mark a run that must end
    // without copying.
    const struct {
        const char *own, *second, *user;
        CodeRun run;
        bool may;
        const char *from, *to;  // the databases of a run that goes through
    } cases[] = {
        {"QVSOCS", "QVSOCSC", "CLERK", CodeRun::Up, true, kOwn, kSecond},     // in-house to field
        {"QVSOCS", "QVSOCSC", "CLERK", CodeRun::Down, false, nullptr, nullptr},
        {"QVSOCS", "QVSOCSC", "chief", CodeRun::Down, true, kSecond, kOwn},  // into the in-house database
        {"QVSOCSC", "QVSOCSD", "CLERK", CodeRun::Down, true, kOwn, kSecond},  // the in-house server as "DO"
        {"QVSOCSC", "QVSOCSD", "CLERK", CodeRun::Up, false, nullptr, nullptr},
        {"QVSOCSC", "QVSOCSD", "CHIEF", CodeRun::Up, true, kSecond, kOwn},
        {"QVSOCSC", "QVSOCS", "CLERK", CodeRun::Down, true, kOwn, kSecond},  // the in-house database as "DN"
        {"QVSOCSC", "QVSOCSC", "CLERK", CodeRun::Down, true, nullptr, nullptr},  // one database: nothing runs
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.own) + '/' + c.second + '/' + c.user +
                                  (c.run == CodeRun::Up ? " Up" : " Down");
        for (const char* db : {kOwn, kSecond}) {
            // The cases share the two databases, so the rows of the one before are removed first.
            exec(db, "DELETE FROM IMOCODMT");
            exec(db, "DELETE FROM IMMEMOMT");
        }
        // Each side gets a code of its own, so the rows found later show which way the copy went.
        code("KND", "01", "own", kOwn);
        memo(kOwn, "own memo");
        code("KND", "02", "second", kSecond);
        memo(kSecond, "second memo");
        G_DbName = c.own;
        G_DbName2 = c.second;
        // The lower-case chief in one case must be accepted as the configured CHIEF.
        G_UserId = c.user;
        // The last case is permitted and yet does not run: both names lead to the same database.
        EXPECT_EQ(MayExchangeCodes(c.run), c.may) << label;
        const CodeOutcome out = ExchangeCodes(c.run, CodeTables{.examinees = false, .memo = true}, "2024");
        const QStringList own = column(kOwn, "SELECT DTLCOD FROM IMOCODMT ORDER BY 1");
        const QStringList second = column(kSecond, "SELECT DTLCOD FROM IMOCODMT ORDER BY 1");
        if (!c.from) {
            // A run that cannot go ahead reports one failure for the whole and not one for each
            // ticked group, and both sides stay as they were.
            EXPECT_EQ(out.failed.size(), 1) << label;
            EXPECT_EQ(out.copied, 0) << label;
            EXPECT_EQ(own, QStringList{"01"}) << label;
            EXPECT_EQ(second, QStringList{"02"}) << label;
            continue;
        }
        EXPECT_TRUE(out.failed.isEmpty()) << label << ' ' << out.failed.join('\n').toStdString();
        // Comparing the pointers is enough, because the table holds the very constants kOwn and
        // kSecond.
        const bool toSecond = c.to == kSecond;
        // Codes are merged, so the target ends with both. The source side keeps its single row.
        EXPECT_EQ(toSecond ? second : own, (QStringList{"01", "02"})) << label;
        EXPECT_EQ(toSecond ? own : second, QStringList{toSecond ? "01" : "02"}) << label;
        // The memo, in contrast, takes the place of the target's: one row is left, with the
        // source's text.
        EXPECT_EQ(column(c.to, "SELECT REMARK FROM IMMEMOMT"), QStringList{toSecond ? "own memo" : "second memo"})
            << label;
    }
}
