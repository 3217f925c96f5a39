/*
 * Checks how a visit's package lines are copied between the in-house database QVSOCSD and the
 * field database QVSOCSC. Lines are listed through RIMRESVPT at one place and written through
 * RIMRESPOT at the other, and the stored rows are then read back by SQL. The place string and the
 * global G_DbName together choose the database, and G_UserId becomes the recorded user, so both
 * globals must be set before the calls that depend on them.
 */
#include "records/visit/RIMRESPOT.h"
#include "PackageLineFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"

namespace {

using PackageOtherRow = IMRESVPTRow;

// The exchange screen's copy of a visit's lines from one place to the other.
void copyLines(const QString& from, const QString& to)
{
    RIMRESVPT source;
    // With nothing to list the count is -1, so the loop runs zero times and the target stays as it
    // was.
    const int n = source.ListForExchange({VISIT}, from);
    for (int i = 0; i < n; ++i) {
        const PackageOtherRow r = source.row(i);
        // Update writes nothing for a line the target lacks, so a negative key read has to lead to
        // Insert. Lines found only at the target are not removed.
        if (RIMRESPOT().SelectByKey({VISIT}, r.PKGCOD, to) < 0)
            RIMRESPOT().Insert(r, to);
        else
            RIMRESPOT().Update(r, to);
    }
}

}  // namespace

class PackageLineExchange : public PackageLineTest {
protected:
    // Every data column of the lines, with the entry and edit users, in code order.
    static QStringList allLines(const QString& database)
    {
        // COALESCE matters here: joining a NULL with || yields NULL, so one line without a date
        // would lose its whole text.
        return column(database,
                      "SELECT PKGCOD || '/' || PKGNME || '/' || PKGTYP || '/' || CAST(PKGAMT AS TEXT) || '/' || "
                      "CAST(CSTAMT AS TEXT) || '/' || CAST(INSAMT AS TEXT) || '/' || COALESCE(ORDDAT, '') || '/' || "
                      "EXAMYY || '/' || ENTEID || '/' || EDITID FROM IMRESVPT ORDER BY PKGCOD");
    }
};

TEST_P(PackageLineExchange, LinesTravelWithTheirYearAndKeepTheTargetsEntry)
{
    G_DbName = "QVSOCS";  // the in-house path is empty, the field path "DN"
    G_UserId = "DESK";
    line("P01", "01", {{"EXAMYY", "2024"}, {"PKGAMT", "30000.5"}});
    line("P02", "02", {{"ORDDAT", ""}});
    line("P03", "01", {{"PATNUM", "P0002"}});  // another visit: not copied
    G_UserId = "FIELD";
    RIMRESVPT().Insert(lineRow("P02", "01", {{"PKGNME", "현장 이름"}, {"EXAMYY", "2023"}}), "DN");

    G_UserId = "EXCHANGER";
    copyLines("", "DN");
    // P01 was inserted and carries EXCHANGER twice. P02 already stood at the target, so its name,
    // type and year 2023 gave way to the source's while FIELD stayed as the entry user.
    EXPECT_EQ(allLines("QVSOCSC"),
              QStringList({"P01/패키지 P01/01/30000.5/20000/10000/20250310/2024/EXCHANGER/EXCHANGER",
                           "P02/패키지 P02/02/30000/20000/10000//2025/FIELD/EXCHANGER"}));

    // Changed in the field, uploaded over the in-house lines.
    exec("QVSOCSC", "UPDATE IMRESVPT SET ORDDAT = '20250311', EXAMYY = '2026' WHERE PKGCOD = 'P02'");
    G_UserId = "UPLOADER";
    copyLines("DN", "");
    // Both copied lines exist in-house, so the upload only updates: DESK stays the entry user, and
    // P02 gains the field's date and year 2026. P03 belongs to another visit and keeps DESK in
    // both user columns.
    EXPECT_EQ(allLines("QVSOCSD").join("\n").toStdString(),
              QStringList({"P01/패키지 P01/01/30000.5/20000/10000/20250310/2024/DESK/UPLOADER",
                           "P02/패키지 P02/02/30000/20000/10000/20250311/2026/DESK/UPLOADER",
                           "P03/패키지 P03/01/30000/20000/10000/20250310/2025/DESK/DESK"})
                  .join("\n")
                  .toStdString());
    EXPECT_TRUE(isStamp(row("QVSOCSD", "IMRESVPT", {"EDTDAT"}, "PKGCOD = 'P02'")[0]));
}

TEST_P(PackageLineExchange, ReadsAndWritesOfTheExchangeCopy)
{
    G_DbName = "QVSOCS";
    RIMRESVPT none;
    none.EXAMYY.setText("kept");
    EXPECT_EQ(none.ListForExchange({VISIT}, ""), -1);
    EXPECT_EQ(none.EXAMYY.text(), "kept");

    line("P01", "01", {{"EXAMYY", "2024"}});
    RIMRESPOT key;
    ASSERT_EQ(key.SelectByKey({VISIT}, "P01", "DO"), 1);  // "DO": the in-house database
    // The key read leaves out the year: 2024 is stored, yet EXAMYY comes back null.
    PackageOtherRow want = lineRow("P01", "01");
    want.EXAMYY = "";
    EXPECT_EQ(key.row(), want);
    EXPECT_TRUE(key.EXAMYY.isNull());
    EXPECT_EQ(key.SelectByKey({VISIT}, "P01", "DN"), -1);

    // An update of a line the target lacks writes nothing; bad amounts write nothing.
    EXPECT_EQ(RIMRESPOT().Update(lineRow("P01", "01"), "DN"), 0);
    EXPECT_EQ(count("QVSOCSC", "IMRESVPT"), 0);
    EXPECT_THROW(RIMRESPOT().Insert(lineRow("P01", "01", {{"CSTAMT", ""}}), "DN"), db::ConversionError);
    EXPECT_THROW(RIMRESPOT().Update(lineRow("P01", "01", {{"INSAMT", "n/a"}}), ""), db::ConversionError);
    EXPECT_EQ(count("QVSOCSC", "IMRESVPT"), 0);
    EXPECT_EQ(row("QVSOCSD", "IMRESVPT", {"INSAMT", "EXAMYY"}, "PKGCOD = 'P01'"), QStringList({"10000", "2024"}));

    // The in-house server answers every place.
    G_DbName = "QVSOCSD";
    RIMRESPOT().Insert(lineRow("P02", "02"), "DN");
    RIMRESVPT both;
    ASSERT_EQ(both.ListForExchange({VISIT}, "DN"), 2);
    EXPECT_EQ(both.EXAMYY.list(), QStringList({"2024", "2025"}));
    EXPECT_EQ(count("QVSOCSC", "IMRESVPT"), 0);
}

TEST_P(PackageLineExchange, OrderTypeListTakesTheMasterOfTheLinesYearAndRound)
{
    line("P01", "04");
    line("P02", "14");
    line("P03", "01");
    line("P04", "01", {{"EXAMYY", "2024"}});
    // A master counts only if it shares the line's package code, year and round. P03 fails on
    // round 2, P04 because its line is of 2024 while the master keeps the default 2025.
    master("P01", {{"ORDTYP", "1"}});
    master("P02", {{"ORDTYP", "2"}});
    master("P03", {{"ORDTYP", "1"}, {"EXMSEQ", "2"}});  // of another round: not listed
    master("P04", {{"ORDTYP", "1"}});                   // of another year: not listed
    RIMRESVPT r;
    // An empty order type lists every type; a given one filters.
    ASSERT_EQ(r.ListByOrderType({VISIT}, "", ""), 2);
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"P01", "P02"}));
    EXPECT_EQ(r.ORDTYP.list(), QStringList({"1", "2"}));
    EXPECT_EQ(r.EXAMYY.list(), QStringList({"2025", "2025"}));
    ASSERT_EQ(r.ListByOrderType({VISIT}, "2", ""), 1);
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"P02"}));
    EXPECT_EQ(RIMRESVPT().ListByOrderType({VISIT}, "3", ""), -1);
    G_DbName = "QVSOCS";
    EXPECT_EQ(RIMRESVPT().ListByOrderType({VISIT}, "", "DN"), -1);
}

QVS_BOTH_ENGINES(PackageLineExchange);
