/*
 * Checks how RIMEXAMMT reads, numbers, inserts, changes and deletes the ordered items of a visit
 * in IMEXAMMT. The tests store rows, call one method and then read the table by SQL of their own,
 * so that a fault in the class cannot hide itself. Rows are addressed by a visit with its order
 * date, narrowed by order number or item code; order numbers run per examinee and date, across
 * visits. Many checks are about what must stay untouched: other dates, other rounds, other columns
 * and the edit stamps. Calls that lack a needed key or number have to throw and leave the rows as
 * they were.
 */
#include <QSet>
#include <functional>
#include <map>
#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "support/TwoWorkstations.h"

namespace {

using ExamRow = IMEXAMMTRow;

// Kept apart from the data columns because their values come from the session and the clock, so
// they cannot be compared with the row that was passed in.
const QStringList kAudit = {"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"};

// Takes the names from the table definition, so a column added there is covered by the whole-row
// comparisons without a change here.
QStringList dataColumns()
{
    QStringList out;
    for (const db::ColumnDef& c : IMEXAMMT.columns())
        if (!kAudit.contains(c.name))
            out << c.name;
    return out;
}

}  // namespace

class ExamRows : public ExamTest {
protected:
    // Every column of the one row that `where` selects, audit columns last.
    static QStringList stored(const QString& where, const QString& database = "QVSOCSD")
    {
        // Callers build the same list to find a column by its position, so the order here and
        // theirs must stay alike.
        const QStringList cols = dataColumns() + kAudit;
        const db::ResultSet r =
            select(database, QStringLiteral("SELECT %1 FROM IMEXAMMT WHERE %2").arg(cols.join(", "), where));
        // Unless exactly one row matches, each place holds a text such as "<0 rows>". The
        // comparison in the test then fails and shows the count, instead of reading past the
        // result.
        QStringList out;
        for (int c = 0; c < r.columns(); ++c)
            out << (r.rows == 1 ? r.at(c, 0) : QStringLiteral("<%1 rows>").arg(r.rows));
        return out;
    }
    // A row whose every column holds its own value within its width.
    ExamRow filledRow(ColumnTexts given = {})
    {
        // The key columns, the order number and the use flag get real values, since the reads
        // select by them. The remaining columns are filled by sampleRow, so a value that lands in
        // the wrong column is noticed.
        ExamRow r = sampleRow<ExamRow>("a", {{"PATNUM", kPat},
                                     {"EXMDAT", kDay},
                                     {"EXMSBK", "1"},
                                     {"EXMTYP", "1"},
                                     {"EXMKND", "01"},
                                     {"EXMSEQ", "1"},
                                     {"ORDDAT", kDay},
                                     {"ORDNUM", "7"},
                                     {"USETYP", "Y"}});
        return setColumns(r, given);
    }
    // Gives a short picture of the table as examinee/round/date/number, for example
    // P0001/1/20250310/2. The cast makes the number a plain integer text, and the fixed order lets
    // tests compare whole lists.
    static QStringList numbers()
    {
        return col(
            "SELECT PATNUM || '/' || EXMSEQ || '/' || ORDDAT || '/' || CAST(ORDNUM AS BIGINT) FROM IMEXAMMT "
            "ORDER BY PATNUM, ORDDAT, ORDNUM");
    }
};

TEST_P(ExamRows, KeyReadsGiveTheRowColumnsOfTheRowInUse)
{
    const ExamRow r = filledRow();
    RIMEXAMMT().Insert(r);
    RIMEXAMMT k;
    ASSERT_EQ(k.SelectByOrder({VISIT}, "7"), 1);
    const QStringList rowCols = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "ORDNUM",
                                 "PROTYP", "PKGCOD", "EXMCOD", "ROMCOD", "SLIPCD", "RSLTYP", "RESLT1", "ADDTYP",
                                 "REQCOD", "SPCNO1", "SPCOD1", "TUBCD1", "SPCNO2", "SPCOD2", "TUBCD2", "SPCDAT",
                                 "ACPNUM", "ACPDAT", "ACPDOT", "EXEDAT", "EXEDOT", "READAT", "READOT", "RLTDAT",
                                 "RLTDOT", "CHADAT", "CHADOT", "CUSTCD", "DELDAT", "DELEID", "KNDTYP"};
    // Guards the list above against a name lost in editing, which would otherwise just make the
    // loop check less.
    ASSERT_EQ(rowCols.size(), 39);
    for (const QString& c : rowCols)
        EXPECT_EQ(k.field(c)->text(), columnOf(r, c.toLatin1().constData())) << c.toStdString();
    // The other columns and the audit columns are not read into the object.
    for (const QString& c :
         QStringList{"RESLT2", "RESLT3", "READTP", "JUGTYP", "JUGTP2", "USETYP", "MESSAG", "EXAMYY", "REMARK"} + kAudit)
        EXPECT_TRUE(k.field(c)->isNull()) << c.toStdString();
    // The order number is compared as a number and not as text, so "7.0" and "007" find the row
    // stored with 7.
    for (const QString& same : QStringList{"7", "7.0", "007"})
        EXPECT_EQ(RIMEXAMMT().SelectByOrder({VISIT}, same), 1) << same.toStdString();
    // The same number in round 2 finds nothing, because the read uses the whole visit key,
    // although numbers are shared by all visits of the date.
    EXPECT_EQ(RIMEXAMMT().SelectByOrder({kPat, kDay, "1", "1", "01", "2", kDay}, "7"), -1);

    RIMEXAMMT i;
    EXPECT_EQ(i.SelectByItem({VISIT}, r.EXMCOD, "Y"), 1);
    EXPECT_EQ(i.row().EXMCOD, r.EXMCOD);

    // Cancelled as a single item: the read by order no longer finds it, the read by
    // item only without a use flag.
    RIMEXAMMT().UpdateUseFlag({VISIT}, "7", "", "N");
    EXPECT_EQ(k.SelectByOrder({VISIT}, "7"), -1);
    // A read that finds nothing answers -1 and leaves the fields of the earlier read in place.
    // Callers must look at the result and not at the fields.
    EXPECT_EQ(k.EXMCOD.text(), r.EXMCOD);
    EXPECT_EQ(RIMEXAMMT().SelectByItem({VISIT}, r.EXMCOD, "Y"), -1);
    EXPECT_EQ(RIMEXAMMT().SelectByItem({VISIT}, r.EXMCOD, ""), 1);
    RIMEXAMMT().Insert(filledRow({{"ORDNUM", "8"}}));
    // Without a use flag the item read counts both the cancelled row 7 and the new row 8, so a
    // result above 1 is possible.
    EXPECT_EQ(RIMEXAMMT().SelectByItem({VISIT}, r.EXMCOD, ""), 2);

    // An order number that is no number reads nothing and says so.
    for (const QString& bad : QStringList{"", "7a", "one"})
        EXPECT_THROW(RIMEXAMMT().SelectByOrder({VISIT}, bad), db::ConversionError) << bad.toStdString();
}

TEST_P(ExamRows, InsertWritesTheOrderColumnsAndTheStamps)
{
    // JUGTYP gets a value that JUGTP2 does not share, so that the check below can see the one
    // being copied into the other.
    ExamRow r = filledRow({{"ORDNUM", "3"}, {"JUGTYP", "A"}});
    RIMEXAMMT().Insert(r);
    const QStringList got = stored("ORDNUM = 3");
    const QStringList cols = dataColumns() + kAudit;
    for (int i = 0; i < cols.size(); ++i) {
        const QString& c = cols[i];
        // The expectation starts from the row passed in, and the branches below replace it where
        // Insert stores something else: empty texts, the copied flag and the session's user and
        // address.
        QString want = kAudit.contains(c) ? QString() : columnOf(r, c.toLatin1().constData());
        if (QStringList{"RESLT2", "RESLT3", "READTP", "MESSAG", "REMARK"}.contains(c))
            want = "";  // written by the screens' own statements
        if (c == "JUGTP2")
            want = "A";  // starts as the first judgement flag
        if (c == "ENTEID" || c == "EDITID")
            want = "TESTER";
        if (c == "EDITIP")
            want = "10.1.2.3";
        // The time of writing cannot be known beforehand, so these two columns are checked for
        // their form and not for a value.
        if (c == "ENTDAT" || c == "EDTDAT")
            EXPECT_TRUE(isStamp(got[i])) << got[i].toStdString();
        else
            EXPECT_EQ(got[i], want) << c.toStdString();
    }

    // Nothing is stored without its order number or a key part.
    for (const QString& bad : QStringList{"", "x1", "1,5"})
        EXPECT_THROW(RIMEXAMMT().Insert(filledRow({{"ORDNUM", bad}})), db::DbError) << bad.toStdString();
    // Both ways of inserting must refuse an empty key part. The second draws its number itself, so
    // it gets no order number here.
    for (const char* part : {"PATNUM", "EXMSBK", "EXMSEQ", "ORDDAT"}) {
        EXPECT_THROW(RIMEXAMMT().Insert(filledRow({{"ORDNUM", "4"}, {part, ""}})), db::DbError) << part;
        EXPECT_THROW(RIMEXAMMT().InsertWithNextOrderNumber(filledRow({{part, ""}})), db::DbError) << part;
    }
    // Still the single row from the start of the test, which shows that none of the refused
    // inserts left anything behind.
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 1);
    // One character too many in RESLT1 is refused as a width error; the text is not cut to fit.
    EXPECT_THROW(RIMEXAMMT().Insert(filledRow({{"ORDNUM", "5"}, {"RESLT1", QString(101, 'x')}})), db::WidthError);
}

TEST_P(ExamRows, PlaceDnReachesTheFieldDatabaseOnlyOffTheInHouseSession)
{
    // On the session the fixture starts with, "DN" changes nothing: the insert and the delete both
    // work on QVSOCSD.
    RIMEXAMMT().Insert(itemRow("A1"), "DN");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 1);
    RIMEXAMMT().Delete({VISIT}, "", "", "", "DN");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 0);

    // From here the session is another one, and "DN" leads to QVSOCSC, while calls without it
    // still go to QVSOCSD.
    G_DbName = "QVSOCS";
    RIMEXAMMT().Insert(itemRow("A1"), "DN");
    RIMEXAMMT n;
    n.InsertWithNextOrderNumber(itemRow("A2"), "DN");
    // QVSOCSD is empty at this point, so a number drawn there would have been 1. Getting 3 shows
    // that the highest number is read in the database the row goes to.
    EXPECT_EQ(n.ORDNUM.text(), "3");
    RIMEXAMMT().Insert(itemRow("A3"));
    EXPECT_EQ(count("QVSOCSC", "IMEXAMMT"), 2);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 1);
    // The same item name is deleted in QVSOCSC alone; the row stored without "DN" stays where it
    // is.
    RIMEXAMMT().Delete({VISIT}, "", "A1", "", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMEXAMMT"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 1);
}

TEST_P(ExamRows, OrderNumbersRunPerExamineeAndDateAcrossVisits)
{
    RIMEXAMMT m;
    // With no rows at all the call still answers 1, as one row comes back whose number is empty.
    // An empty ORDNUM, not the result, tells that no number exists yet.
    EXPECT_EQ(m.MaxOrderNumber({VISIT}), 1);
    EXPECT_EQ(m.ORDNUM.text(), "");

    // Inserts a row with a drawn number and returns the number, which the method leaves in the
    // object's ORDNUM.
    auto next = [this](ColumnTexts given) {
        RIMEXAMMT r;
        r.InsertWithNextOrderNumber(itemRow("A1", given));
        return r.ORDNUM.text();
    };
    // The 99 given by the caller is ignored: the table is empty, so the first number is 1.
    EXPECT_EQ(next({{"ORDNUM", "99"}}), "1");
    EXPECT_EQ(next({{"EXMCOD", "A2"}}), "2");
    // A second visit of the examinee on the same date goes on with the numbers.
    EXPECT_EQ(next({{"EXMSEQ", "2"}}), "3");
    EXPECT_EQ(next({{"ORDDAT", "20250311"}}), "1");
    EXPECT_EQ(next({{"PATNUM", "P0002"}}), "1");
    // Only the examinee and the date take part in the highest number.
    EXPECT_EQ(m.MaxOrderNumber({kPat, "20240101", "9", "9", "99", "9", kDay}), 1);
    EXPECT_EQ(m.ORDNUM.text(), "3");
    EXPECT_EQ(numbers(), QStringList({"P0001/1/20250310/1", "P0001/1/20250310/2", "P0001/2/20250310/3",
                                      "P0001/1/20250311/1", "P0002/1/20250310/1"}));

    // The caller's own step of Max + 1 stays possible.
    RIMEXAMMT().Insert(itemRow("A5", {{"ORDNUM", QString::number(m.ORDNUM.text().toInt() + 1)}}));
    EXPECT_EQ(next({{"EXMCOD", "A6"}}), "5");

    // The highest number a column keeps is still drawn; past it nothing is written.
    RIMEXAMMT().Insert(itemRow("A7", {{"ORDNUM", QString::number(db::kMostWholeNumber - 1)}, {"ORDDAT", "20250312"}}));
    EXPECT_EQ(next({{"EXMCOD", "A8"}, {"ORDDAT", "20250312"}}), QString::number(db::kMostWholeNumber));
    const QStringList before = numbers();
    EXPECT_THROW(next({{"EXMCOD", "A9"}, {"ORDDAT", "20250312"}}), db::ConversionError);
    // The failed draw must leave no row, so the picture of the table is the same before and after.
    EXPECT_EQ(numbers(), before);
}

TEST_P(ExamRows, TheVisitsRowsWithTheHighestNumberAreTheRowsAndTheNumberReadApart)
{
    // Rows of the visit in use and not, of another visit of the date, of another date.
    putRow(itemRow("A1", {{"ORDNUM", "4"}}));
    putRow(itemRow("A2", {{"ORDNUM", "2"}, {"SLIPCD", "L10"}}));
    putRow(itemRow("A3", {{"ORDNUM", "9"}, {"USETYP", "N"}}));
    putRow(itemRow("B1", {{"ORDNUM", "12"}, {"EXMSEQ", "2"}}));
    putRow(itemRow("C1", {{"ORDNUM", "30"}, {"ORDDAT", "20250311"}}));
    // The cases cover a visit with several rows, one with a single row, one without rows on a date
    // that has numbers, and a date without any. The number belongs to the date, so the first case
    // expects the 12 of the other visit.
    const std::vector<std::pair<const char*, VisitDay>> cases = {
        {"rows in use and a higher number of another visit", {VISIT}},
        {"the other visit's row alone", {kPat, kDay, "1", "1", "01", "2", kDay}},
        {"no row of the visit, a number of the date", {kPat, kDay, "1", "1", "02", "1", kDay}},
        {"no row of the date", {kPat, kDay, "1", "1", "01", "1", "20250312"}},
    };
    for (const auto& [name, day] : cases) {
        RIMEXAMMT apart, highest, both;
        const int n = apart.ListVisitRows(day, {}, {});
        highest.MaxOrderNumber(day);
        const int m = both.ListVisitRowsWithHighestNumber(day);
        // A visit without rows still gives one row, which exists just to carry the highest number.
        // That is why the expected count is at least 1, while n may be -1.
        ASSERT_EQ(m, std::max(n, 1)) << name;
        QStringList rowsApart, rowsBoth;
        for (int i = 0; i < n; ++i)
            rowsApart << apart.ORDNUM[i] + "/" + apart.EXMCOD[i] + "/" + apart.SLIPCD[i];
        for (int i = 0; i < m; ++i) {
            EXPECT_EQ(both.MAXNUM[i].toInt(), highest.ORDNUM.text().toInt()) << name;
            // toInt() turns an empty text into 0, so emptiness is compared separately; otherwise
            // "no number" and 0 would look the same.
            EXPECT_EQ(both.MAXNUM[i].isEmpty(), highest.ORDNUM.text().isEmpty()) << name;
            // An empty ORDNUM marks the row that carries the highest number alone. It is no item
            // of the visit and is left out, as users of this list have to do too.
            if (!both.ORDNUM[i].isEmpty())
                rowsBoth << both.ORDNUM[i] + "/" + both.EXMCOD[i] + "/" + both.SLIPCD[i];
        }
        // The two reads are compared as sets of rows; their order is not part of what this test
        // asks for.
        rowsApart.sort();
        rowsBoth.sort();
        EXPECT_EQ(rowsBoth, rowsApart) << name;
    }
}

TEST_P(ExamRows, TwoWorkstationsOrderingForOneExamineeAndDateGetDistinctNumbers)
{
    item("A0", {{"ORDNUM", "1"}});
    const ExamRow base = itemRow("W");
    // The numbers are shared by examinee and date, so the two workstations compete although they
    // write to different visits. Their rows differ by code and round, which leaves the order
    // number as the thing they can collide on.
    const QStringList errors = fromTwoWorkstations(8, [&base](int w) {
        // Each workstation orders for its own visit of the examinee on the date.
        ExamRow r = base;
        r.EXMCOD = QStringLiteral("W%1").arg(w);
        r.EXMSEQ = QString::number(w + 1);
        RIMEXAMMT().InsertWithNextOrderNumber(r);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList issued = col("SELECT CAST(ORDNUM AS INTEGER) FROM IMEXAMMT ORDER BY ORDNUM");
    // The stored A0 plus 8 orders from each of two workstations make 1 + 2 × 8 = 17 rows.
    ASSERT_EQ(issued.size(), 17);
    EXPECT_EQ(issued.first(), "1");
    EXPECT_EQ(issued.last(), "17");
    // Seventeen distinct numbers from 1 to 17 leave neither a double nor a gap.
    EXPECT_EQ(QSet<QString>(issued.begin(), issued.end()).size(), 17);
}

TEST_P(ExamRows, DeletesTakeTheVisitsRowsOfTheDateNarrowedByWhatIsGiven)
{
    struct Case {
        const char* name;
        QString ordnum, exmcod, addtyp;
        QStringList left;
    };
    // The narrowing values are joined by "and". In the last case number 3 belongs to B1, so
    // together with A1 it matches no row and nothing goes. Cancelled rows are deleted like the
    // others: "A1" takes both number 1 and number 2.
    const std::vector<Case> cases = {
        {"the date", "", "", "", {"P0001/2/20250310/4", "P0001/1/20250311/1"}},
        {"one item", "", "A1", "", {"P0001/1/20250310/3", "P0001/2/20250310/4", "P0001/1/20250311/1"}},
        {"one row",
         "2",
         "",
         "",
         {"P0001/1/20250310/1", "P0001/1/20250310/3", "P0001/2/20250310/4", "P0001/1/20250311/1"}},
        {"added items",
         "",
         "",
         "Y",
         {"P0001/1/20250310/1", "P0001/1/20250310/2", "P0001/2/20250310/4", "P0001/1/20250311/1"}},
        {"number and item apart",
         "3",
         "A1",
         "",
         {"P0001/1/20250310/1", "P0001/1/20250310/2", "P0001/1/20250310/3", "P0001/2/20250310/4",
          "P0001/1/20250311/1"}},
    };
    for (const Case& c : cases) {
        // Every case starts from the same five rows, so the result does not depend on the order of
        // the cases.
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        item("A1", {{"ORDNUM", "1"}});
        item("A1", {{"ORDNUM", "2"}, {"USETYP", "N"}});
        item("B1", {{"ORDNUM", "3"}, {"ADDTYP", "Y"}});
        item("A1", {{"ORDNUM", "1"}, {"ORDDAT", "20250311"}});
        item("A1", {{"ORDNUM", "4"}, {"EXMSEQ", "2"}});
        RIMEXAMMT().Delete({VISIT}, c.ordnum, c.exmcod, c.addtyp);
        EXPECT_EQ(numbers(), c.left) << c.name;
    }

    // Without its date a delete would take every date of the visit: refused.
    EXPECT_THROW(RIMEXAMMT().Delete({kPat, kDay, "1", "1", "01", "1", ""}, "", "", ""), db::DbError);
    // A number that cannot be read is an error and is not treated as "not given", which would
    // widen the delete to the whole date.
    EXPECT_THROW(RIMEXAMMT().Delete({VISIT}, "2x", "", ""), db::ConversionError);
    // The last case deleted nothing, so its five rows must still be there after the two refused
    // calls.
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 5);
}

TEST_P(ExamRows, FixedHepatitisItemsGoByTheirKind)
{
    const QStringList all = {"C4801", "C4802", "C4811", "C4812", "OY104", "L0001"};
    // The lists name what stays. With "07" the codes C4802 and C4812 go, with "09" C4801 and
    // C4811, and OY104 goes with both. L0001 is not among the fixed items and is never touched.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"07", {"C4801", "C4811", "L0001"}},
        {"09", {"C4802", "C4812", "L0001"}},
    };
    for (const auto& [selector, left] : cases) {
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        for (const QString& c : all)
            item(c);
        // The same code on the next day checks that the delete keeps to the date it was given.
        item("OY104", {{"ORDDAT", "20250311"}});
        RIMEXAMMT().DeleteFixedItemsOfKind({VISIT}, selector);
        EXPECT_EQ(col("SELECT EXMCOD FROM IMEXAMMT WHERE ORDDAT = '20250310' ORDER BY EXMCOD"), left)
            << selector.toStdString();
        EXPECT_EQ(col("SELECT EXMCOD FROM IMEXAMMT WHERE ORDDAT = '20250311'"), QStringList{"OY104"});
    }
    // The selector must be one of the two known texts. Even "7" is refused and not read as "07".
    for (const QString& other : QStringList{"", "08", "7"})
        EXPECT_THROW(RIMEXAMMT().DeleteFixedItemsOfKind({VISIT}, other), db::DbError) << other.toStdString();
    // Three rows left by the "09" case plus OY104 of the other date make four, so the refused
    // selectors removed nothing.
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 4);
}

// Each writer changes its columns on the rows it addresses and nothing else; the
// stamping ones also write the edit stamps of those rows.
TEST_P(ExamRows, EachWriterChangesItsColumnsOnItsRowsOnly)
{
    // The rows, named by their REQCOD: the target row, a cancelled row of the same
    // item, another item, the item on another date, in another round, and in a visit
    // that differs only by its reservation date.
    const auto rows = [this] {
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        item("A1", {{"ORDNUM", "1"}, {"REQCOD", "target"}, {"PROTYP", "P"}});
        item("A1", {{"ORDNUM", "2"}, {"REQCOD", "cancel"}, {"PROTYP", "P"}, {"USETYP", "N"}});
        item("B1", {{"ORDNUM", "3"}, {"REQCOD", "other"}, {"PROTYP", "P"}});
        item("A1", {{"ORDNUM", "1"}, {"REQCOD", "date"}, {"PROTYP", "P"}, {"ORDDAT", "20250311"}});
        item("A1", {{"ORDNUM", "4"}, {"REQCOD", "round"}, {"PROTYP", "P"}, {"EXMSEQ", "2"}});
        item("A1", {{"ORDNUM", "5"}, {"REQCOD", "resv"}, {"PROTYP", "P"}, {"EXMDAT", "20250301"}});
        // Plants known old values. The edit stamps can then be seen to change or stay, and a
        // writer that wrongly clears READAT or fills SPCOD1 is caught, since neither starts out
        // empty.
        exec("QVSOCSD",
             "UPDATE IMEXAMMT SET EDTDAT = 'old', EDITID = 'OLD', EDITIP = 'old', SPCOD1 = 'S1', "
             "READAT = '20250101'");
    };
    struct Case {
        const char* name;
        std::function<void()> call;
        // An empty list means the call must hit no row at all, as when a number and an item code
        // belong to different rows.
        QStringList changed;  // REQCOD of the rows changed
        std::vector<std::pair<QString, QString>> values;
        bool stamps;
    };
    // Writers that go by item also change the cancelled row, as they do not look at the use flag.
    const QStringList sameItem = {"target", "cancel"};
    // Empty values are mostly written and clear the column, as with PROTYP and the specimen
    // columns. The reading date is an exception: when it is empty, READAT is not among the changed
    // columns and keeps its planted value.
    const std::vector<Case> cases = {
        {"UpdateResultByOrder",
         [] { RIMEXAMMT().UpdateResultByOrder({VISIT}, "1", "5.5"); },
         {"target"},
         {{"RESLT1", "5.5"}},
         true},
        {"UpdateResultByItem",
         [] { RIMEXAMMT().UpdateResultByItem({VISIT}, "A1", "6.0"); },
         sameItem,
         {{"RESLT1", "6.0"}},
         true},
        {"UpdateTextResultByItem",
         [] { RIMEXAMMT().UpdateTextResultByItem({VISIT}, "A1", "폐결핵 의심"); },
         sameItem,
         {{"RESLT2", "폐결핵 의심"}},
         true},
        {"UpdateResultsByItem, progress",
         [] {
             // PROTYP and RLTDAT are written because the entry is marked with progress; the "F"
             // and the date are passed once for all entries of the call.
             RIMEXAMMT().UpdateResultsByItem({{.day = {VISIT}, .EXMCOD = "A1", .value = "7", .progress = true}}, "F",
                                             "20250312");
         },
         sameItem,
         {{"PROTYP", "F"}, {"RESLT1", "7"}, {"RLTDAT", "20250312"}},
         true},
        {"UpdateSpecimenByOrder",
         [] { RIMEXAMMT().UpdateSpecimenByOrder({VISIT}, "1", "", "S0001", "20250310 101010"); },
         {"target"},
         {{"PROTYP", ""}, {"SPCNO1", "S0001"}, {"SPCDAT", "20250310 101010"}},
         true},
        {"UpdateSpecimenByItem",
         [] { RIMEXAMMT().UpdateSpecimenByItem({VISIT}, "A1", "", "", ""); },
         sameItem,
         {{"PROTYP", ""}, {"SPCNO1", ""}, {"SPCDAT", ""}},
         false},
        {"UpdateInsuranceCode",
         [] { RIMEXAMMT().UpdateInsuranceCode({VISIT}, "A1", "INS9", "anything"); },
         sameItem,
         {{"SPCOD2", "INS9"}},
         false},
        {"UpdateAddAndKindType",
         [] { RIMEXAMMT().UpdateAddAndKindType({VISIT}, "A1", "Y", "97"); },
         sameItem,
         {{"ADDTYP", "Y"}, {"KNDTYP", "97"}},
         false},
        {"UpdateReading without a date",
         [] { RIMEXAMMT().UpdateReading({VISIT}, "A1", "", "D01", "치과의사"); },
         sameItem,
         {{"READOT", "D01"}, {"REMARK", "치과의사"}},
         false},
        {"UpdateReading",
         [] { RIMEXAMMT().UpdateReading({VISIT}, "A1", "20250312", "", ""); },
         sameItem,
         {{"READOT", ""}, {"READAT", "20250312"}, {"REMARK", ""}},
         false},
        {"UpdatePackageCode",
         [] { RIMEXAMMT().UpdatePackageCode({VISIT}, "P9"); },
         {"target", "cancel", "other"},
         {{"PKGCOD", "P9"}},
         false},
        {"UpdateReadType",
         [] { RIMEXAMMT().UpdateReadType({VISIT}, "A1", "R", "COD"); },
         sameItem,
         {{"READTP", "R"}},
         false},
        {"UpdatePackageAndKindType",
         [] { RIMEXAMMT().UpdatePackageAndKindType({VISIT}, "A1", "P8", "02"); },
         sameItem,
         {{"PKGCOD", "P8"}, {"KNDTYP", "02"}},
         false},
        {"UpdateUseFlag by number",
         [] { RIMEXAMMT().UpdateUseFlag({VISIT}, "1", "", "N"); },
         {"target"},
         {{"USETYP", "N"}},
         false},
        {"UpdateUseFlag by item",
         [] { RIMEXAMMT().UpdateUseFlag({VISIT}, "", "A1", "X"); },
         sameItem,
         {{"USETYP", "X"}},
         false},
        {"UpdateUseFlag, number of another item",
         [] { RIMEXAMMT().UpdateUseFlag({VISIT}, "3", "A1", "N"); },
         {},
         {},
         false},
        {"UpdateCompany",
         [] {
             // The key is given without an order date, so the row of 20250311 changes too. The
             // round and the reservation date still separate the visits.
             RIMEXAMMT().UpdateCompany({kPat, kDay, "1", "1", "01", "1"}, "H0002");
         },
         {"target", "cancel", "other", "date"},
         {{"CUSTCD", "H0002"}},
         false},
        {"UpdateExamDate",
         [] {
             // The visit passed in already holds the new date, and the second argument names the
             // current one by which the rows are found. Swapping them would look for rows dated
             // 20250401 and find none.
             RIMEXAMMT().UpdateExamDate({kPat, "20250401", "1", "1", "01", "1", kDay}, kDay);
         },
         {"target", "cancel", "other"},
         {{"EXMDAT", "20250401"}},
         false},
        {"UpdateResultAndKindType",
         [] { RIMEXAMMT().UpdateResultAndKindType({VISIT}, "1", "9", "02"); },
         {"target"},
         {{"RESLT1", "9"}, {"KNDTYP", "02"}},
         true},
        {"UpdateTextAndKindType",
         [] { RIMEXAMMT().UpdateTextAndKindType({VISIT}, "1", "소견 없음", "02"); },
         {"target"},
         {{"RESLT2", "소견 없음"}, {"KNDTYP", "02"}},
         false},
        {"UpdateUseFlagAndMessage",
         [] { RIMEXAMMT().UpdateUseFlagAndMessage({VISIT}, "A1", "N", "검사 안 함"); },
         sameItem,
         {{"USETYP", "N"}, {"MESSAG", "검사 안 함"}},
         false},
    };
    const QStringList cols = dataColumns() + kAudit;
    const QStringList edit = {"EDTDAT", "EDITID", "EDITIP"};
    for (const Case& c : cases) {
        // Builds the rows anew for each writer, so the changes of one case do not reach the next.
        rows();
        std::map<QString, QStringList> before;
        for (const QString& tag : col("SELECT REQCOD FROM IMEXAMMT"))
            before[tag] = stored("REQCOD = '" + tag + "'");
        // The map is keyed by REQCOD, so two rows with the same tag would become one. Six entries
        // show that each row has a tag of its own.
        ASSERT_EQ(before.size(), 6u);
        c.call();
        for (const auto& [tag, was] : before) {
            const QStringList now = stored("REQCOD = '" + tag + "'");
            const bool hit = c.changed.contains(tag);
            for (int i = 0; i < cols.size(); ++i) {
                // By default a column is expected unchanged. A new value is expected just for a
                // listed column of a row the writer should hit. Qt treats a null and an empty
                // QString as equal, so an expected "" holds for either.
                QString want = was[i];
                for (const auto& [name, value] : c.values)
                    if (hit && name == cols[i])
                        want = value;
                // The new stamps are not known beforehand, so the check is whether they differ
                // from the planted ones. All three must change together on the rows hit by a
                // stamping writer, and stay elsewhere.
                if (edit.contains(cols[i]))
                    EXPECT_EQ(now[i] != was[i], hit && c.stamps)
                        << c.name << " " << tag.toStdString() << " " << cols[i].toStdString();
                else
                    EXPECT_EQ(now[i], want) << c.name << " " << tag.toStdString() << " " << cols[i].toStdString();
            }
        }
    }
}

// Items written together end as written one after the other: an item given twice
// keeps the later value and is done if either write marks it, whichever came first.
TEST_P(ExamRows, ResultsWrittenTogetherEndAsWrittenInTurn)
{
    for (const char* code : {"A1", "B1", "C1", "D1"})
        item(code, {{"PROTYP", "P"}});
    // The same item on another date checks that a mark or value for one day does not spread to the
    // other.
    item("A1", {{"PROTYP", "P"}, {"ORDDAT", "20250311"}});
    const VisitDay day{VISIT}, other{kPat, kDay, "1", "1", "01", "1", "20250311"};
    // A1 is marked first and then given "8" without a mark; B1 comes the other way round. Both
    // must end with the later value and as done. C1 is given twice with no mark, so it takes "2"
    // and stays in progress "P" without a result date.
    RIMEXAMMT().UpdateResultsByItem({{.day = day, .EXMCOD = "A1", .value = "7", .progress = true},
                                     {.day = day, .EXMCOD = "A1", .value = "8"},
                                     {.day = day, .EXMCOD = "B1", .value = "3"},
                                     {.day = day, .EXMCOD = "B1", .value = "4", .progress = true},
                                     {.day = day, .EXMCOD = "C1", .value = "1"},
                                     {.day = day, .EXMCOD = "C1", .value = "2"},
                                     {.day = day, .EXMCOD = "D1", .value = "5", .progress = true},
                                     {.day = other, .EXMCOD = "A1", .value = "9"}},
                                    "F", "20250312");
    // COALESCE shows a missing date as "-". Without it a NULL would make the whole joined text
    // NULL in standard SQL.
    EXPECT_EQ(col("SELECT EXMCOD || '/' || ORDDAT || '/' || RESLT1 || '/' || PROTYP || '/' || COALESCE(RLTDAT, '-') "
                  "FROM IMEXAMMT ORDER BY ORDDAT, EXMCOD"),
              QStringList({"A1/20250310/8/F/20250312", "B1/20250310/4/F/20250312", "C1/20250310/2/P/-",
                           "D1/20250310/5/F/20250312", "A1/20250311/9/P/-"}));
}

// The collection of several tubes: each row its own number in one write, the rows
// of another date, round or item untouched, a row gone missing from the answer.
TEST_P(ExamRows, SpecimensOfSeveralRowsTakeEachTheirOwnNumber)
{
    item("A1", {{"ORDNUM", "1"}, {"PROTYP", "P"}});
    item("B1", {{"ORDNUM", "2"}, {"PROTYP", "P"}});
    item("C1", {{"ORDNUM", "3"}, {"PROTYP", "P"}});
    item("A1", {{"ORDNUM", "1"}, {"PROTYP", "P"}, {"ORDDAT", "20250311"}});
    item("B1", {{"ORDNUM", "2"}, {"PROTYP", "P"}, {"EXMSEQ", "2"}});
    // Number " 2" with a leading blank is read as 2 and reported as "2". Number 9 has no row, so
    // it is missing from the answer and raises no error. Callers must compare the answer with what
    // they sent.
    QStringList changed = RIMEXAMMT().UpdateSpecimensByOrder(
        {VISIT}, {{"1", "S0001"}, {" 2", "S0002"}, {"9", "S0009"}}, "", "20250310 101010");
    // The order of the returned numbers is not relied on, so they are sorted before the
    // comparison.
    changed.sort();
    EXPECT_EQ(changed, QStringList({"1", "2"}));
    // The empty progress value reads back as NULL, shown as "-", on the two rows written, while
    // the untouched rows keep "P".
    EXPECT_EQ(col("SELECT EXMCOD || '/' || EXMSEQ || '/' || ORDDAT || '/' || COALESCE(SPCNO1, '-') || '/' || "
                  "COALESCE(PROTYP, '-') || '/' || COALESCE(SPCDAT, '-') FROM IMEXAMMT ORDER BY ORDDAT, EXMSEQ, EXMCOD"),
              QStringList({"A1/1/20250310/S0001/-/20250310 101010", "B1/1/20250310/S0002/-/20250310 101010",
                           "C1/1/20250310/-/P/-", "B1/2/20250310/-/P/-", "A1/1/20250311/-/P/-"}));
    EXPECT_EQ(RIMEXAMMT().UpdateSpecimensByOrder({VISIT}, {{"3", "S0003"}}, "", "T"), QStringList({"3"}));
    // An empty list is allowed and gives an empty answer.
    EXPECT_TRUE(RIMEXAMMT().UpdateSpecimensByOrder({VISIT}, {}, "", "T").isEmpty());
    // One unreadable number makes the call throw, even though the pair before it is good.
    EXPECT_THROW(RIMEXAMMT().UpdateSpecimensByOrder({VISIT}, {{"1", "S1"}, {"a", "S2"}}, "", "T"), db::DbError);
}

TEST_P(ExamRows, WritersThatWouldWidenOrCannotConvertChangeNothing)
{
    item("A1", {{"ORDNUM", "1"}, {"RESLT1", "1"}});
    item("B1", {{"ORDNUM", "2"}, {"RESLT1", "1"}});
    // Each call lacks something that would keep it to its rows, or has a number that cannot be
    // read. A flag change with neither number nor item would reach every row of the date, so it
    // must be refused.
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"use flag of every row", [] { RIMEXAMMT().UpdateUseFlag({VISIT}, "", "", "N"); }},
        {"use flag, bad number", [] { RIMEXAMMT().UpdateUseFlag({VISIT}, "1x", "", "N"); }},
        {"exam date without the current one",
         [] {
             // Without the current date the rows to move cannot be told from those of other
             // reservations of the visit.
             RIMEXAMMT().UpdateExamDate({kPat, "20250401", "1", "1", "01", "1", kDay}, "");
         }},
        {"exam date without the new one",
         [] {
             // Without the new date the rows would be left with an empty part in their key.
             RIMEXAMMT().UpdateExamDate({kPat, "", "1", "1", "01", "1", kDay}, kDay);
         }},
        {"result by order, bad number", [] { RIMEXAMMT().UpdateResultByOrder({VISIT}, "", "9"); }},
        {"specimen by order, bad number", [] { RIMEXAMMT().UpdateSpecimenByOrder({VISIT}, "a", "", "S", "T"); }},
        {"result and kind, bad number", [] { RIMEXAMMT().UpdateResultAndKindType({VISIT}, "-", "9", "02"); }},
        {"text and kind, bad number", [] { RIMEXAMMT().UpdateTextAndKindType({VISIT}, "x", "9", "02"); }},
    };
    for (const auto& [name, call] : refused)
        EXPECT_THROW(call(), db::DbError) << name;
    // Both rows are read after all the refused calls together, so a single write that got through
    // would show up in the date, the flag or the result.
    EXPECT_EQ(col("SELECT EXMDAT || USETYP || RESLT1 FROM IMEXAMMT ORDER BY ORDNUM"),
              QStringList({"20250310Y1", "20250310Y1"}));
}

// Instantiates the tests of ExamRows; the LabResults line does not cover them, as GoogleTest does
// this per suite.
QVS_BOTH_ENGINES(ExamRows);
