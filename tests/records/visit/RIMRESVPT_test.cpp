/*
 * Checks reads and writes of package lines, the IMRESVPT rows filed under a visit's key and a
 * package code. Lines are put in, a method is called, and the table is read back as text, in
 * several tests with the edit columns set to a known old value beforehand so that a new stamp is
 * easy to see. The later tests move lines together with the visit and its receipts in one
 * transaction, and follow the place argument to the database it selects together with G_DbName.
 */
#include "PackageLineFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVOT.h"

namespace {

using PackageRow = IMRESVPTRow;

// The insert test picks these out by position, so the order is fixed: 0 and 2 are the date stamps,
// 1 is the entry user, and 3 onward are EDITID and EDITIP.
const QStringList kAudit = {"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"};

// Leaves out EXMSEQ and other key parts, so it names one line only while the patient has a single
// visit under that date.
QString lineOf(const QString& pkg, const QString& exmdat = kDay)
{
    return QStringLiteral("PATNUM = 'P0001' AND EXMDAT = '%1' AND PKGCOD = '%2'").arg(exmdat, pkg);
}

}  // namespace

class PackageLine : public PackageLineTest {};

TEST_P(PackageLine, KeyReadGivesTheLineAndAMissKeepsTheFields)
{
    line("P01", "01", {{"PKGAMT", "30000.5"}, {"ORDDAT", ""}});
    line("P02", "02");
    RIMRESVPT r;
    ASSERT_EQ(r.SelectByKey({VISIT}, "P01"), 1);
    PackageRow want = lineRow("P01", "01", {{"PKGAMT", "30000.5"}, {"ORDDAT", ""}});
    want.EXAMYY = "";  // not read by the key read
    EXPECT_EQ(r.row(), want);
    EXPECT_TRUE(r.EXAMYY.isNull());
    // An empty package code is looked up like any other and misses; unlike in UpdateOrderDate and
    // Delete, it does not stand for the whole visit.
    for (const QString& other : QStringList{"P03", ""})
        EXPECT_EQ(r.SelectByKey({VISIT}, other), -1) << other.toStdString();
    EXPECT_EQ(r.SelectByKey({"P0001", kDay, "1", "1", "01", "2"}, "P02"), -1);
    EXPECT_EQ(r.PKGCOD.text(), "P01");
    RIMRESVPT fresh;
    EXPECT_EQ(fresh.SelectByKey({"P0009", kDay, "1", "1", "01", "1"}, "P01"), -1);
    for (const db::Field* f : fresh.fields())
        EXPECT_TRUE(f->isNull()) << std::string(f->name().data());
}

TEST_P(PackageLine, UpdateRewritesTheLineButKeepsItsYearAndEntry)
{
    G_UserId = "RESERVER";
    line("P01", "01");
    // Marks the audit columns with recognisable texts, so that what the update keeps and what it
    // stamps can be told apart: ENTDAT must stay 'entered' and EDTDAT must turn into a real stamp.
    exec("QVSOCSD", "UPDATE IMRESVPT SET ENTDAT = 'entered', EDTDAT = 'old', EDITID = 'OLD', EDITIP = 'old'");
    G_UserId = "DESK";
    G_EditIp = "10.9.9.9";
    // The row asks for EXAMYY 2024, but the update does not write that column, so the stored 2025
    // remains.
    RIMRESVPT().Update(lineRow("P01", "09",
                               {{"PKGNME", "특수 검진"},
                                {"PKGAMT", "41000"},
                                {"CSTAMT", "0"},
                                {"INSAMT", "41000"},
                                {"ORDDAT", ""},
                                {"EXAMYY", "2024"}}));
    const QStringList cols = {"PKGNME", "PKGTYP", "PKGAMT", "CSTAMT", "INSAMT", "ORDDAT",
                              "EXAMYY", "ENTDAT", "ENTEID", "EDITID", "EDITIP"};
    EXPECT_EQ(
        row("QVSOCSD", "IMRESVPT", cols, lineOf("P01")),
        QStringList({"특수 검진", "09", "41000", "0", "41000", "", "2025", "entered", "RESERVER", "DESK", "10.9.9.9"}));
    EXPECT_TRUE(isStamp(row("QVSOCSD", "IMRESVPT", {"EDTDAT"}, lineOf("P01"))[0]));
    // A line that is not there: nothing written, still 0.
    EXPECT_EQ(RIMRESVPT().Update(lineRow("P09", "01")), 0);
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1);
}

TEST_P(PackageLine, InsertStoresEveryColumnWithTheEntryStamps)
{
    G_UserId = "DESK";
    line("P01", "01", {{"ORDDAT", ""}});
    const PackageRow r = lineRow("P01", "01", {{"ORDDAT", ""}});
    EXPECT_EQ(row("QVSOCSD", "IMRESVPT", dataColumns("IMRESVPT"), lineOf("P01")), texts(r));
    const QStringList audit = row("QVSOCSD", "IMRESVPT", kAudit, lineOf("P01"));
    EXPECT_TRUE(isStamp(audit[0]) && isStamp(audit[2]));
    EXPECT_EQ(audit.mid(3), QStringList({"DESK", "10.1.2.3"}));
    EXPECT_EQ(audit[1], "DESK");
}

TEST_P(PackageLine, BadAmountsAndMissingKeysAreRefusedBeforeAnythingIsWritten)
{
    line("P01", "01");
    const QStringList before = row("QVSOCSD", "IMRESVPT", dataColumns("IMRESVPT"), lineOf("P01"));
    struct Case {
        const char* column;
        QString value;
    };
    // An empty amount, digits followed by a letter, a thousands comma and a leading letter are
    // each refused. Insert aims at the absent P02 and Update at the stored P01, so a write that
    // slipped through would show in the count or in the compared row.
    const std::vector<Case> amounts = {{"PKGAMT", ""}, {"PKGAMT", "3만"}, {"CSTAMT", "1,000"}, {"INSAMT", "x1"}};
    for (const Case& c : amounts) {
        EXPECT_THROW(RIMRESVPT().Insert(lineRow("P02", "01", {{c.column, c.value}})), db::ConversionError)
            << c.column << " " << c.value.toStdString();
        EXPECT_THROW(RIMRESVPT().Update(lineRow("P01", "02", {{c.column, c.value}})), db::ConversionError)
            << c.column << " " << c.value.toStdString();
    }
    for (const char* key : {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "PKGCOD"})
        EXPECT_THROW(RIMRESVPT().Insert(lineRow("P03", "01", {{key, ""}})), db::DbError) << key;
    // Three characters are too wide for PKGTYP; the insert is refused, not stored cut short.
    EXPECT_THROW(RIMRESVPT().Insert(lineRow("P04", "01", {{"PKGTYP", "011"}})), db::WidthError);
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1);
    EXPECT_EQ(row("QVSOCSD", "IMRESVPT", dataColumns("IMRESVPT"), lineOf("P01")), before);
}

TEST_P(PackageLine, NarrowWritersReachTheirLinesOnly)
{
    for (const QString& pkg : QStringList{"P01", "P0055", "P0056"})
        line(pkg, "01");
    line("P01", "01", {{"EXMSEQ", "2"}});  // another visit of the examinee
    exec("QVSOCSD", "UPDATE IMRESVPT SET EDITID = 'OLD'");
    // COALESCE is needed because joining a null ORDDAT would make the whole text null.
    auto state = [] {
        return column("QVSOCSD",
                      "SELECT PKGCOD || '/' || EXMSEQ || '/' || PKGTYP || '/' || COALESCE(ORDDAT, '') || '/' || EDITID "
                      "FROM IMRESVPT ORDER BY EXMSEQ, PKGCOD");
    };

    RIMRESVPT().UpdateOrderDate({VISIT}, "P0055", "20250311");
    EXPECT_EQ(state(), QStringList({"P0055/1/01/20250311/TESTER", "P0056/1/01/20250310/OLD", "P01/1/01/20250310/OLD",
                                    "P01/2/01/20250310/OLD"}));
    // An empty package code takes every line of the visit; the line under EXMSEQ 2 keeps its date
    // and OLD.
    RIMRESVPT().UpdateOrderDate({VISIT}, "", "20250312");
    EXPECT_EQ(state(), QStringList({"P0055/1/01/20250312/TESTER", "P0056/1/01/20250312/TESTER",
                                    "P01/1/01/20250312/TESTER", "P01/2/01/20250310/OLD"}));

    exec("QVSOCSD", "UPDATE IMRESVPT SET EDITID = 'OLD'");
    // Changes PKGTYP from 01 to 99 on P0055 and P0056 only and leaves EDITID at OLD, so this
    // writer does not stamp the edit. The result is 0 whether or not the visit has such lines.
    EXPECT_EQ(RIMRESVPT().UpdateCompanionType({VISIT}, "99"), 0);
    EXPECT_EQ(RIMRESVPT().UpdateCompanionType({"P0001", kDay, "1", "1", "01", "2"}, "99"), 0);  // has none
    EXPECT_EQ(state(), QStringList({"P0055/1/99/20250312/OLD", "P0056/1/99/20250312/OLD", "P01/1/01/20250312/OLD",
                                    "P01/2/01/20250310/OLD"}));

    RIMRESVPT().Delete({VISIT}, "P0055");
    EXPECT_EQ(lines(), QStringList({"P0056/20250310/20250312", "P01/20250310/20250312", "P01/20250310/20250310"}));
    RIMRESVPT().Delete({VISIT}, "");
    EXPECT_EQ(lines(), QStringList({"P01/20250310/20250310"}));
    RIMRESVPT().Delete({"P0001", kDay, "1", "1", "01", ""}, "");  // an empty key part matches nothing
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1);
}

// The claim conversion moves the lines of one examination date to the first round's
// reservation date: only the visit asked for, and only its lines of that date.
TEST_P(PackageLine, KeyDateMoveTakesOnlyTheLinesOfTheVisitAsked)
{
    line("P01", "01", {{"EXMSEQ", "2"}});
    line("P02", "02", {{"EXMSEQ", "2"}});
    line("P01", "01", {{"EXMSEQ", "2"}, {"EXMDAT", "20250305"}});  // another visit examined the same day
    line("P03", "01", {{"EXMSEQ", "2"}, {"ORDDAT", "20250311"}});  // the visit's line of another date
    exec("QVSOCSD", "UPDATE IMRESVPT SET EDTDAT = 'old', EDITID = 'OLD'");
    const QStringList before = lines();

    // As with visits, the key carries the destination date and the last argument the current one;
    // an empty date on either side is refused before a line moves.
    EXPECT_THROW(RIMRESVPT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, ""), db::DbError);
    EXPECT_THROW(RIMRESVPT().UpdateKeyDate({"P0001", "", "1", "1", "01", "2"}, kDay, kDay), db::DbError);
    EXPECT_EQ(lines(), before);

    EXPECT_EQ(RIMRESVPT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay), 0);
    EXPECT_EQ(lines(), QStringList({"P01/20240305/20250310", "P02/20240305/20250310", "P01/20250305/20250310",
                                    "P03/20250310/20250311"}));
    // A single distinct value shows that the moved lines keep their edit stamps too: this move
    // does not count as an edit.
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT EDTDAT || EDITID FROM IMRESVPT"), QStringList({"oldOLD"}));
}

// The steps of the claim conversion's move run in one transaction: when one fails,
// the visit, its lines and its receipts stay where they were.
TEST_P(PackageLine, ClaimConversionMoveLeavesEveryTableAsItWasWhenAStepFails)
{
    reserve("P0001", {{"EXMSEQ", "2"}, {"STATUS", "B"}});
    line("P01", "01", {{"EXMSEQ", "2"}});
    RIMRECEMT().Insert(receiptRow("P0001", kDay, "1", {{"EXMSEQ", "2"}}));
    // A reservation left under the first round's date, with a line of the same package.
    const QString first = "20240305";
    reserve("P0001", {{"EXMSEQ", "2"}, {"EXMDAT", first}, {"STATUS", "A"}, {"ORDDAT", kDay}});
    line("P01", "01", {{"EXMSEQ", "2"}, {"EXMDAT", first}, {"ORDDAT", kDay}});
    auto state = [] {
        return column("QVSOCSD",
                      "SELECT 'V' || EXMDAT || STATUS FROM IMRESVMT UNION ALL "
                      "SELECT 'L' || EXMDAT || PKGCOD FROM IMRESVPT UNION ALL "
                      "SELECT 'R' || EXMDAT FROM IMRECEMT ORDER BY 1");
    };
    // The order matters: the unreceived reservation has to leave the destination key before the
    // received visit can take it. The commit comes last, so an exception from a step leaves the
    // scope uncommitted and undoes the steps before it, the deletion included.
    auto move = [&] {
        db::TransactionScope tx;
        RIMRESVOT().DeleteUnreceived({"P0001", first, "1", "1", "01", "2"});
        RIMRESVOT().UpdateKeyDate({"P0001", first, "1", "1", "01", "2"}, kDay, kDay);
        RIMRESVPT().UpdateKeyDate({"P0001", first, "1", "1", "01", "2"}, kDay, kDay);
        RIMRECEMT().UpdateKeyDate({"P0001", first, "1", "1", "01", "2"}, kDay, kDay);
        tx.commit();
    };
    const QStringList before = state();
    // The reserved visit's line is still filed under the destination key.
    EXPECT_THROW(move(), db::DbError);
    EXPECT_EQ(state(), before);

    // DeleteUnreceived removes the reserved visit but not its lines, so its P01 line blocked the
    // move of the other P01 line. Once it is gone the same steps run through, and the visit left
    // under 20240305 is the one with status B.
    RIMRESVPT().Delete({"P0001", first, "1", "1", "01", "2"}, "");
    move();
    EXPECT_EQ(state(), QStringList({"L20240305P01", "R20240305", "V20240305B"}));
}

TEST_P(PackageLine, PlacesChooseTheDatabaseAsTheDataPathRuleSays)
{
    G_DbName = "QVSOCS";
    line("P01", "01");
    RIMRESVPT().Insert(lineRow("P02", "01"), "DN");
    RIMRESVPT().Insert(lineRow("P03", "01"), "DO");  // "DO" is not honoured: the database name
    EXPECT_EQ(lines("QVSOCSD"), QStringList({"P01/20250310/20250310", "P03/20250310/20250310"}));
    EXPECT_EQ(lines("QVSOCSC"), QStringList({"P02/20250310/20250310"}));

    RIMRESVPT().Update(lineRow("P02", "01", {{"ORDDAT", "20250401"}}), "DN");
    EXPECT_EQ(lines("QVSOCSC"), QStringList({"P02/20250310/20250401"}));
    // With "DO" treated like an empty place, this clears P01 and P03 from QVSOCSD and leaves P02
    // in QVSOCSC.
    RIMRESVPT().Delete({VISIT}, "", "DO");
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0);
    EXPECT_EQ(count("QVSOCSC", "IMRESVPT"), 1);
    RIMRESVPT().Delete({VISIT}, "P02", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMRESVPT"), 0);

    // The in-house server answers every place.
    G_DbName = "QVSOCSD";
    RIMRESVPT().Insert(lineRow("P04", "01"), "DN");
    EXPECT_EQ(lines("QVSOCSD"), QStringList({"P04/20250310/20250310"}));
    EXPECT_EQ(count("QVSOCSC", "IMRESVPT"), 0);
}

QVS_BOTH_ENGINES(PackageLine);
