// The code-table rows a database starts with: written once, with the tables, on
// both engines; a later start leaves the table as the users keep it. The hint that
// names a code group to fill.
#include "platform/db/Schema.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/SystemCodes.h"
#include "support/DbFixture.h"

namespace {

// Every row of the code table, "GRPCOD|DTLCOD|DTLNME|DTLSEQ|USETYP", sorted.
QStringList sysCodesAll()
{
    RIMOCODMT r;
    QStringList out;
    const int n = r.ListCodes({}, {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        out << QStringList{r.GRPCOD[i], r.DTLCOD[i], r.DTLNME[i], r.DTLSEQ[i], r.USETYP[i]}.join(u'|');
    out.sort();
    return out;
}

}  // namespace

class SystemCodesTest : public DbTest {
protected:
    QStringList tables() const override { return {}; }  // the start creates them
    void TearDown() override
    {
        db::Databases::setFirstFill({});
        DbTest::TearDown();
    }
    // A start of the program on the in-house database: its tables are created when missing.
    static void start()
    {
        db::Databases::closeThreadSessions();
        db::ConnectionSpec s = db::Databases::definition("QVSOCSD");
        s.createSchema = true;
        db::Databases::define("QVSOCSD", s);
        db::Databases::define("QVSOCS", s);
        db::Databases::setFirstFill(FillSystemCodes);
        db::Databases::session("QVSOCSD");
    }
};

TEST_P(SystemCodesTest, ANewDatabaseGetsTheProgramsCodesOnceAndALaterStartChangesNothing)
{
    start();
    QStringList expected;
    for (const SystemCode& c : SystemCodes())
        expected << QStringList{c.GRPCOD, c.DTLCOD, QString::fromUtf8(c.DTLNME), c.DTLSEQ, "Y"}.join(u'|');
    expected.sort();
    QStringList seeded = sysCodesAll();
    EXPECT_EQ(seeded, expected);
    // The groups of the workplace, item and rule screens are listed on the base-code screen under "예약코드".
    for (const char* group : {"IND", "UPJ", "JBG", "JDO", "SIZ", "KND", "TYP", "SEQ", "SBK", "EPG", "JGC", "CDT", "GC1",
                              "GCJ", "DET", "STU"})
        EXPECT_TRUE(seeded.contains(QString("GP1|%1|%2||Y").arg(group, CodeGroupName(group)))) << group;
    // The visit states the program sets have their names, for the lists' 상태 column.
    for (const char* state : {"STU|A|예약|001|Y", "STU|B|접수|002|Y", "STU|C|취소|003|Y", "STU|D|판정완료|004|Y"})
        EXPECT_TRUE(seeded.contains(QString::fromUtf8(state))) << state;
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMOCODMT WHERE EDTDAT IS NULL OR EDTDAT = ''"),
              QStringList{"0"});

    // The users rename a group, take a kind out and add a code; the next starts keep that.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '산업분류' WHERE GRPCOD = 'GP1' AND DTLCOD = 'IND'");
    exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'KND' AND DTLCOD = '10'");
    put("IMOCODMT", {{"GRPCOD", "IND"}, {"DTLCOD", "C10"}, {"DTLNME", "제조업"}, {"USETYP", "Y"}});
    const QStringList kept = sysCodesAll();
    start();
    start();
    EXPECT_EQ(sysCodesAll(), kept);
    EXPECT_EQ(CodeGroupName("IND"), "산업분류");
}

TEST_P(SystemCodesTest, TheHintNamesAnEmptyGroupAndStaysOutOnceItHasACodeInUse)
{
    start();
    EXPECT_EQ(FillCodeGroupHint("JBG"), "코드 메뉴의 기초코드에서 지방관서(JBG) 코드를 등록하세요.");
    EXPECT_EQ(WithCodeGroupHint("지방관서 코드가 없습니다.", "JBG"),
              "지방관서 코드가 없습니다.\n코드 메뉴의 기초코드에서 지방관서(JBG) 코드를 등록하세요.");
    // A group without a group row is named by its code.
    EXPECT_EQ(FillCodeGroupHint("XYZ"), "코드 메뉴의 기초코드에서 XYZ 코드를 등록하세요.");
    // A code out of use cannot be picked: the group still counts as empty.
    put("IMOCODMT", {{"GRPCOD", "JBG"}, {"DTLCOD", "B01"}, {"DTLNME", "서울청"}, {"USETYP", "N"}});
    EXPECT_FALSE(CodeGroupHasCodes("JBG"));
    exec("QVSOCSD", "UPDATE IMOCODMT SET USETYP = 'Y' WHERE GRPCOD = 'JBG'");
    EXPECT_TRUE(CodeGroupHasCodes("JBG"));
    EXPECT_EQ(WithCodeGroupHint("지방관서 코드가 없습니다.", "JBG"), "지방관서 코드가 없습니다.");
}

QVS_BOTH_ENGINES(SystemCodesTest);
