/*
 * Checks the tag links that RIMPAKGNT keeps, where a row ties a tag code to a package code within
 * a group code and a year. SetUp prepares the tables, the static helpers write links, packages and
 * visit lines, and the tests then read through RIMPAKGNT. The visit lists join a visit's package
 * lines or judged rows to those links, so packages and links have to be stored before the read.
 * The list calls return the row count, or -1 when nothing matches.
 */
#include "PackageFixture.h"
#include "platform/db/Schema.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMPAKGNT.h"

// The visit's package lines and its harmful-agent rows belong to other record
// classes; where those are not declared here, the test makes the columns it needs.
static const char* kVisitTables[][2] = {
    {"IMRESVPT", "PATNUM TEXT, EXMDAT TEXT, EXMSBK TEXT, EXMTYP TEXT, EXMKND TEXT, EXMSEQ TEXT, ORDDAT TEXT, "
                 "EXAMYY TEXT, PKGCOD TEXT"},
    {"IMJUDGNT", "PATNUM TEXT, EXMDAT TEXT, EXMSBK TEXT, EXMTYP TEXT, EXMKND TEXT, EXMSEQ TEXT, ORDDAT TEXT, "
                 "JUGCOD TEXT, NOXTYP TEXT, EXAMYY TEXT, NOXCOD TEXT, NOXNME TEXT"},
};

class PackageTags : public PackageRecordTest {
protected:
    QStringList tables() const override { return {"IMPAKGNT", "IMPAKGMT", "IMOCODMT", "QVSITEMT"}; }
    void SetUp() override
    {
        PackageRecordTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this check the
        // tables below would still be created for a skipped test.
        if (IsSkipped())
            return;
        for (const auto& [name, columns] : kVisitTables) {
            // A table the schema knows is created from its own definition; the column list in
            // kVisitTables is used only for a name that find does not return.
            if (db::Schema::find(name))
                db::Schema::create(db::Databases::session("QVSOCSD"), {name});
            else
                exec("QVSOCSD", QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns));
        }
    }
    static void tag(const QString& group, const QString& code, const QString& tagcod, const QString& year = "2024")
    {
        RIMPAKGNT().Insert({.GRPCOD = group, .EXAMYY = year, .PKGCOD = code, .TAGCOD = tagcod});
    }
    // Names, amounts and types are fixed filler. The default end 99999999 lies after the visit
    // date 20240301, so a package counts as ended only when a test passes an earlier date.
    static void package(const QString& round, const QString& code, const QString& nox, const QString& noxName,
                        const QString& end = "99999999")
    {
        RIMPAKGMT().Insert({.EXAMYY = "2024",
                            .EXMSEQ = round,
                            .PKGCOD = code,
                            .PKGNME = code,
                            .PKGNM2 = code,
                            .PKGAMT = "0",
                            .CSTAMT = "0",
                            .INSAMT = "0",
                            .PKGTYP = "A",
                            .REQTYP = "N",
                            .ORDTYP = "0",
                            .NOXCOD = nox,
                            .NOXNME = noxName,
                            .STADAT = "20240101",
                            .ENDDAT = end});
    }
    // A package line of the visit 0001 / 20240301 / 1 / A / 01 / 1 / 20240301.
    static void visitLine(const QString& pkg, const QString& round = "1")
    {
        exec("QVSOCSD",
             "INSERT INTO IMRESVPT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, EXAMYY, PKGCOD) "
             "VALUES ('0001', '20240301', '1', 'A', '01', :S, '20240301', '2024', :P)",
             {{"S", t(round)}, {"P", t(pkg)}});
    }
    static int visitNox(RIMPAKGNT& r, const QString& tagcod, bool judged = false)
    {
        return judged ? r.ListJudgedNoxByTag({"0001", "20240301", "1", "A", "01", "1"}, "20240301", tagcod)
                      : r.ListVisitNoxByTag({"0001", "20240301", "1", "A", "01", "1"}, "20240301", tagcod);
    }
};

// Trace for T1: the visit holds PA and PB with N1, PC without a factor and PD with N2. N1 is
// reached twice but listed once and PC adds nothing, so two rows remain. T2 hangs on N3 alone,
// which no visited package carries, so the visit list for it is empty.
TEST_P(PackageTags, VisitFactorsActingOnAnOrganAreListedOnce)
{
    // Factor packages N1 and N2 carry the organ T1; N3 carries T2.
    tag("NTG", "N1", "T1");
    tag("NTG", "N2", "T1");
    tag("NTG", "N3", "T2");
    tag("NTG", "N1", "T1", "2023");
    package("1", "PA", "N1", "Noise");
    package("1", "PB", "N1", "Noise");
    package("1", "PC", "", "");
    package("1", "PD", "N2", "Dust", "20231231");  // ended rows count too
    visitLine("PA");
    visitLine("PB");
    visitLine("PC");
    visitLine("PD");
    RIMPAKGNT r;
    ASSERT_EQ(visitNox(r, "T1"), 2);
    EXPECT_EQ(r.NOXCOD.list(), QStringList({"N2", "N1"}));  // by name: Dust, Noise
    EXPECT_EQ(r.NOXNME.list(), QStringList({"Dust", "Noise"}));
    EXPECT_EQ(RIMPAKGNT().ListVisitNoxByTag({"0001", "20240301", "1", "A", "01", "1"}, "20240301", "T9"), -1);
    RIMPAKGNT none;
    EXPECT_EQ(visitNox(none, "T2"), -1);

    // The judged list starts from this row and not from the package lines: N3 carries T2, which
    // gives one row, while T1 gives -1 although the visited packages PA, PB and PD lead to it.
    exec("QVSOCSD", "INSERT INTO IMJUDGNT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD, NOXTYP, "
                    "EXAMYY, NOXCOD, NOXNME) VALUES ('0001', '20240301', '1', 'A', '01', '1', '20240301', 'J1', '1', "
                    "'2024', 'N3', 'Lead')");
    RIMPAKGNT judged;
    ASSERT_EQ(visitNox(judged, "T2", true), 1);
    EXPECT_EQ(judged.NOXNME[0], "Lead");
    RIMPAKGNT judgedOther;
    EXPECT_EQ(visitNox(judgedOther, "T1", true), -1);
}

TEST_P(PackageTags, OrganListsJoinTheTagCodesOfTheCodeTable)
{
    addCode("TAG", "T1", "Lung");
    addCode("TAG", "T2", "Ear");
    addCode("TAG", "T3", "Skin");
    tag("NTG", "N1", "T1");
    tag("NTG", "N1", "TX");  // no code row: not shown
    tag("NTG", "N2", "T2");
    RIMPAKGNT attached;
    ASSERT_EQ(attached.ListTagsWithNames("NTG", "2024", "N1", "", ""), 1);
    EXPECT_EQ(attached.TAGNME[0], "Lung");
    RIMPAKGNT free;
    ASSERT_EQ(free.ListSelectableTags("NTG", "2024", "N1", ""), 2);  // T2 is attached to N2 only
    EXPECT_EQ(free.TAGNME.list(), QStringList({"Ear", "Skin"}));
    ASSERT_EQ(free.ListSelectableTags("NTG", "2024", "N1", "COD"), 2);
    EXPECT_EQ(free.TAGCOD.list(), QStringList({"T2", "T3"}));
    // No link is stored for 2025, so nothing is taken out and all three code rows remain.
    EXPECT_EQ(RIMPAKGNT().ListSelectableTags("NTG", "2025", "N1", ""), 3);
}

// I1 is attached to T1, so I2 and I3 are free. Narrowing to group G1 leaves I3 alone, since I1
// shares that group but is already attached.
TEST_P(PackageTags, ItemListsShowTheShortNameAttachedAndTheLongNameFree)
{
    addItem({"2024", "I1", "short1", "long1", 0, 0, "G1", "001"});
    addItem({"2024", "I2", "short2", "long2", 0, 0, "G2", "001"});
    addItem({"2024", "I3", "short3", "long3", 0, 0, "G1", "002"});
    tag("TGE", "T1", "I1");
    tag("TGE", "T1", "I9");  // no item row: not shown
    RIMPAKGNT attached;
    ASSERT_EQ(attached.ListItemTags("TGE", "2024", "T1", "", "COD"), 1);
    EXPECT_EQ(attached.TAGNME[0], "short1");
    RIMPAKGNT free;
    ASSERT_EQ(free.ListSelectableItems("TGE", "2024", "T1", "", ""), 2);
    EXPECT_EQ(free.TAGNME.list(), QStringList({"long2", "long3"}));
    ASSERT_EQ(free.ListSelectableItems("TGE", "2024", "T1", "G1", ""), 1);
    EXPECT_EQ(free.TAGCOD[0], "I3");
}

// Five links are stored. The first Delete names T2 and removes one row; the second has an empty
// tag and removes what is left of NTG/2024/N1, here T1. The other code, the other group and the
// other year survive, which makes three.
TEST_P(PackageTags, DeleteWithoutATagTakesTheCodesTagsInItsGroupOnly)
{
    tag("NTG", "N1", "T1");
    tag("NTG", "N1", "T2");
    tag("NTG", "N2", "T1");
    tag("TGE", "N1", "I1");
    tag("NTG", "N1", "T1", "2023");
    RIMPAKGNT().Delete("NTG", "2024", "N1", "T2");
    EXPECT_EQ(RIMPAKGNT().SelectByKey("NTG", "2024", "N1", "T2"), -1);
    RIMPAKGNT().Delete("NTG", "2024", "N1", "");
    RIMPAKGNT left;
    ASSERT_EQ(left.ListByYear(""), 3);
    QStringList keys;
    for (int i = 0; i < 3; ++i)
        keys << left.GRPCOD[i] + left.EXAMYY[i] + left.PKGCOD[i] + left.TAGCOD[i];
    // Sorted here so that the check does not depend on the order in which ListByYear returns rows.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"NTG2023N1T1", "NTG2024N2T1", "TGE2024N1I1"}));
    EXPECT_EQ(RIMPAKGNT().ListByYear("2024"), 2);
    RIMPAKGNT().Delete("NTG", "2024", "", "");  // an empty code matches nothing
    EXPECT_EQ(RIMPAKGNT().ListByYear(""), 3);
}

QVS_BOTH_ENGINES(PackageTags);
