/*
 * Checks the IMCJUGPT record class by writing rows through RIMCJUGPT and RIMOCODMT and reading
 * them back, both through the class and through plain SQL. The read tests start from one shared
 * catalogue whose rows make joins, filters and sort orders visible in the list of codes. The
 * writer tests set the globals G_UserId, G_EditIp and G_DbName first, because the stamps and the
 * target database of the following calls depend on them.
 */
#include "platform/core/Settings.h"
#include "records/exam/RIMCJUGPT.h"
#include "records/master/RIMOCODMT.h"
#include "support/DbFixture.h"
#include <QRegularExpression>

class CancerPatterns : public DbTest {
protected:
    QStringList tables() const override { return {"IMCJUGPT", "IMOCODMT"}; }
    // A result other than 0 is reported here, but the test runs on, since EXPECT does not abort.
    static void add(const QString& grp, const QString& cod, const QString& nme, const QString& typ,
                    const QString& use = "Y", const QString& place = {})
    {
        EXPECT_EQ(
            RIMCJUGPT().Insert({.GRPCOD = grp, .JUGCOD = cod, .JUGNME = nme, .JUGTYP = typ, .USETYP = use}, place), 0);
    }
    static void code(const QString& grp, const QString& cod, const QString& nme)
    {
        RIMOCODMT().Insert({.GRPCOD = grp, .DTLCOD = cod, .DTLNME = nme, .USETYP = "Y"});
    }
    // Two organs with their judgement classes; the breast class "9" has no code row.
    static void catalogue()
    {
        // The code table is used on two levels: under "CAN" the detail code is an organ, and that
        // organ code is the group of its classes. G02 with type "2" so takes its organ name from
        // CAN/GCJ and its class name from GCJ/2.
        code("CAN", "GCJ", "위암");
        code("CAN", "MAJ", "유방암");
        code("GCJ", "1", "이상소견없음");
        code("GCJ", "2", "양성질환");
        code("MAJ", "1", "이상소견없음");
        // G02 goes in before G01, so a list in insertion order would fail the comparisons.
        add("GCJ", "G02", "위염 추적검사", "2");
        add("GCJ", "G01", "정상", "1");
        add("GCJ", "G03", "만성 위염", "2", "N");
        add("MAJ", "M01", "정상 유방", "1");
        add("MAJ", "M09", "미분류 위염", "9");
    }
};

TEST_P(CancerPatterns, SelectByKeyReadsThePatternAndAMissKeepsTheFields)
{
    catalogue();
    RIMCJUGPT r;
    ASSERT_EQ(r.SelectByKey("GCJ", "G02"), 1);
    EXPECT_EQ(r.JUGNME.text(), "위염 추적검사");
    EXPECT_EQ(r.JUGTYP.text(), "2");
    EXPECT_EQ(r.USETYP.text(), "Y");
    EXPECT_EQ(r.SelectByKey("MAJ", "G02"), -1);
    EXPECT_EQ(r.JUGCOD.text(), "G02");
    // Found although its class has no code row.
    EXPECT_EQ(r.SelectByKey("MAJ", "M09"), 1);
}

TEST_P(CancerPatterns, SelectListJoinsNamesAndDropsPatternsWithoutClassRow)
{
    catalogue();
    RIMCJUGPT r;
    ASSERT_EQ(r.SelectList("", "", "", ""), 4);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"G01", "G02", "G03", "M01"}));
    EXPECT_EQ(r.GRPNME.list(), QStringList({"위암", "위암", "위암", "유방암"}));
    EXPECT_EQ(r.TYPNME.list(), QStringList({"이상소견없음", "양성질환", "양성질환", "이상소견없음"}));
    EXPECT_EQ(r.USETYP[2], "N");  // unused patterns are listed

    // Organ GCJ and type "2" leave G02 and G03; "NME" puts G03 first because 만성 위염 sorts before 위염
    // 추적검사.
    ASSERT_EQ(r.SelectList("GCJ", "", "2", "NME"), 2);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"G03", "G02"}));  // by name within the class
    ASSERT_EQ(r.SelectList("", "M01", "", ""), 1);
    EXPECT_EQ(r.GRPCOD[0], "MAJ");
    EXPECT_EQ(r.SelectList("MAJ", "", "9", ""), -1);
}

TEST_P(CancerPatterns, SearchMatchesCodeOrNameAnywhere)
{
    catalogue();
    // Rows come by organ before name: by name alone 미분류 위염 (M09) would fall between G03 and G02,
    // yet it is last in the second case. M09 also shows that the search, unlike SelectList, needs
    // no class row.
    struct Case {
        const char *grp, *text, *typ;
        QStringList codes;
    } cases[] = {
        {"GCJ", "", "", {"G03", "G02", "G01"}},  // "%%": the whole organ, by name
        {"", "위염", "", {"G03", "G02", "M09"}},  // inside the name, every organ
        {"GCJ", "위염", "2", {"G03", "G02"}},
        {"", "M0", "", {"M09", "M01"}},  // the code
        {"", "없는말", "", {}},
    };
    for (const Case& c : cases) {
        RIMCJUGPT r;
        const int n = r.Search(c.grp, c.text, c.typ);
        // An empty list stands for a search that finds nothing, which returns -1 and not 0.
        if (c.codes.isEmpty()) {
            EXPECT_EQ(n, -1) << c.text;
            continue;
        }
        ASSERT_EQ(n, c.codes.size()) << c.text;
        EXPECT_EQ(r.JUGCOD.list(), c.codes) << c.text;
    }
}

TEST_P(CancerPatterns, WritersStampOnlyTheEditColumnsAndLeaveTheLongText)
{
    G_UserId = "DOC1";
    G_EditIp = "192.0.2.9";
    add("GCJ", "G01", "정상", "1");
    auto rs = select("QVSOCSD", "SELECT EDTDAT, EDITID, EDITIP, JUGTXT FROM IMCJUGPT");
    // The column comes first in at(): (1, 0) is EDITID of the single row.
    ASSERT_EQ(rs.rows, 1);
    EXPECT_TRUE(QRegularExpression("^\\d{8} \\d{6}$").match(rs.at(0, 0)).hasMatch());
    EXPECT_EQ(rs.at(1, 0), "DOC1");
    EXPECT_EQ(rs.at(2, 0), "192.0.2.9");
    EXPECT_EQ(ReadTextIMCJUGPT("GCJ", "G01"), "");

    // Update has no argument for this text, so the read after it shows whether the column was left
    // alone.
    exec("QVSOCSD", "UPDATE IMCJUGPT SET JUGTXT = :T", {{"T", db::Value::fromText("6개월 후 재검")}});
    G_UserId = "DOC2";
    EXPECT_EQ(RIMCJUGPT().Update("GCJ", "G01", "정상 소견", "2", "N"), 0);
    // A key that does not exist also gives 0, so the result does not tell whether a row changed;
    // the count below shows that none was added.
    EXPECT_EQ(RIMCJUGPT().Update("GCJ", "NONE", "x", "1", "Y"), 0);
    RIMCJUGPT r;
    ASSERT_EQ(r.SelectByKey("GCJ", "G01"), 1);
    EXPECT_EQ(r.JUGNME.text(), "정상 소견");
    EXPECT_EQ(r.JUGTYP.text(), "2");
    EXPECT_EQ(r.USETYP.text(), "N");
    EXPECT_EQ(select("QVSOCSD", "SELECT EDITID FROM IMCJUGPT").at(0, 0), "DOC2");
    EXPECT_EQ(select("QVSOCSD", "SELECT COUNT(*) FROM IMCJUGPT").at(0, 0), "1");
    EXPECT_EQ(ReadTextIMCJUGPT("GCJ", "G01"), "6개월 후 재검");
    EXPECT_EQ(ReadTextIMCJUGPT("GCJ", "NONE"), "");

    EXPECT_EQ(RIMCJUGPT().Delete("GCJ", "G01"), 0);
    EXPECT_EQ(RIMCJUGPT().SelectByKey("GCJ", "G01"), -1);
}

TEST_P(CancerPatterns, PlaceRoutingOfReadsAndWriters)
{
    // On the in-house server "DN" changes nothing.
    add("GCJ", "IN", "in", "1", "Y", "DN");
    EXPECT_EQ(select("QVSOCSC", "SELECT JUGCOD FROM IMCJUGPT").rows, 0);

    // From here "DN" sends a writer to QVSOCSC, while the other places stay on QVSOCSD: FD lands
    // in the first, IN and LOC in the second.
    G_DbName = "QVSOCS";
    add("GCJ", "FD", "field", "1", "Y", "DN");
    add("GCJ", "LOC", "local", "1", "Y", "DO");  // "DO" does not reroute a writer
    EXPECT_EQ(select("QVSOCSC", "SELECT JUGCOD FROM IMCJUGPT").rows, 1);
    EXPECT_EQ(select("QVSOCSD", "SELECT JUGCOD FROM IMCJUGPT").rows, 2);  // QVSOCS is the in-house file

    RIMCJUGPT r;
    EXPECT_EQ(r.SelectByKey("GCJ", "FD", "DN"), -1);  // the single read ignores "DN"
    EXPECT_EQ(r.SelectByKey("GCJ", "IN", "DO"), 1);
    exec("QVSOCSC", "UPDATE IMCJUGPT SET JUGTXT = 'field text'");
    EXPECT_EQ(ReadTextIMCJUGPT("GCJ", "FD", "DN"), "field text");
    EXPECT_EQ(ReadTextIMCJUGPT("GCJ", "FD"), "");
    EXPECT_EQ(RIMCJUGPT().Delete("GCJ", "FD", "DN"), 0);
    EXPECT_EQ(select("QVSOCSC", "SELECT JUGCOD FROM IMCJUGPT").rows, 0);
}

QVS_BOTH_ENGINES(CancerPatterns);
