// What every questionnaire table shares: its answers come back exactly as written,
// its writers stamp the audit columns and leave the long texts alone, its delete
// without a date takes every date of the visit, and its exchange copy moves a row
// whole between the in-house and the field database.
#include <functional>
#include "QuestionnaireFixture.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL01T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/clinical/RIMPOLO7T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/clinical/RIMPOLXRT.h"

namespace {

using ExtraKey = std::vector<std::pair<const char*, QString>>;

// The operations of one table, by its row: a key read, and the writers it has.
template <class Rec>
struct TableOps {
    using Row = typename Rec::Row;
    ExtraKey extraKey;                          // key columns after ORDDAT, with their sample value
    std::function<int(Rec&, const Row&)> read;  // the key read of the row's key
    std::function<void(const Row&)> insert;     // none: rows are written with plain SQL
    std::function<void(const Row&)> update;     // none: the table has no full update
    // Deletes the visit's rows of ORDDAT and the further key part; none: no delete.
    std::function<void(const Row& visit, const QString& orddat, const QString& extra)> remove;
};

// The key texts go in while answerRow builds the row, the further key parts afterwards. Variants 0
// and 1 must share their key and differ in their answers, since roundTrip updates the row of one
// with the other.
template <class Row>
Row keyed(int variant, const ExtraKey& extra, ColumnTexts key = {})
{
    Row r = answerRow<Row>(variant, key);
    for (const auto& [name, value] : extra)
        setColumns(r, {{name, value}});
    return r;
}

// Lies far enough back that a stamp written during the test cannot equal it.
const char* const kOld = "20000101 000000";

}  // namespace

class QuestionnaireTables : public QuestionnaireTest {
protected:
    // The steps build on one another: write variant 0, read it back, miss on a foreign key, update
    // to variant 1, update a key without a row. The table must be empty at the start, because the
    // audit columns are read without a key and the final count expects exactly one row.
    template <class Rec>
    void roundTrip(const TableOps<Rec>& ops)
    {
        using Row = typename Rec::Row;
        // One test body covers all the tables, so the trace is what tells which one failed.
        const QString table = QLatin1String(Row::tableName);
        SCOPED_TRACE(table.toStdString());
        const Row a = keyed<Row>(0, ops.extraKey);
        const Row b = keyed<Row>(1, ops.extraKey);
        // With equal answers the read after the update would pass even if the update had written
        // nothing.
        ASSERT_NE(texts(a), texts(b));
        // The user is global and still "EDITOR" from the previous table's update, so it is set
        // again before each insert.
        G_UserId = "TESTER";
        if (ops.insert)
            ops.insert(a);
        else
            putRow(a);
        // The same object serves every read below; the failed read can only be shown to keep the
        // fields if an earlier one has filled them.
        Rec r;
        ASSERT_EQ(ops.read(r, a), 1);
        EXPECT_EQ(texts(r.row()), texts(a));
        const QStringList audit = {"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"};
        if (ops.insert) {
            // The order follows the audit list: 0 ENTDAT, 1 ENTEID, 2 EDTDAT, 3 EDITID, 4 EDITIP.
            // A row written by putRow has passed through no writer, so its stamps are not looked
            // at.
            const QStringList stamps = row("QVSOCSD", table, audit);
            EXPECT_TRUE(isStamp(stamps[0]) && isStamp(stamps[2])) << stamps.join("|").toStdString();
            EXPECT_EQ(stamps.mid(3), QStringList({"TESTER", "10.1.2.3"}));
            EXPECT_EQ(stamps[1], "TESTER");
        }
        // The long texts belong to the screens' own statements.
        for (const QString& c : longTexts(table))
            exec("QVSOCSD", QStringLiteral("UPDATE %1 SET %2 = 'kept'").arg(table, c));

        // A read that finds nothing leaves the fields of the earlier read.
        Row missing = a;
        // Only the examinee differs, so a read that left PATNUM out of its condition would still
        // find the row and fail here.
        missing.PATNUM = "P9999";
        EXPECT_EQ(ops.read(r, missing), -1);
        EXPECT_EQ(texts(r.row()), texts(a));

        if (ops.update) {
            // Both stamps are set back so that the update shows its effect even within the same
            // second: ENTDAT has to stay old and EDTDAT has to move.
            exec("QVSOCSD", QStringLiteral("UPDATE %1 SET ENTDAT = '%2', EDTDAT = '%2'").arg(table, kOld));
            G_UserId = "EDITOR";
            ops.update(b);
            ASSERT_EQ(ops.read(r, b), 1);
            EXPECT_EQ(texts(r.row()), texts(b));
            const QStringList stamps = row("QVSOCSD", table, audit);
            // The first two columns belong to the insert: the old date and "TESTER" must survive
            // an update made by "EDITOR".
            EXPECT_EQ(stamps.mid(0, 2), QStringList({kOld, "TESTER"}));
            EXPECT_TRUE(isStamp(stamps[2]) && stamps[2] != kOld) << stamps[2].toStdString();
            EXPECT_EQ(stamps[3], "EDITOR");
            // A key without a row: nothing changes.
            Row other = keyed<Row>(0, ops.extraKey, {{"EXMSEQ", "2"}});
            // This row carries variant 0 under visit number 2. An update that ignored EXMSEQ would
            // turn the stored answers back to variant 0, and one that inserted would raise the
            // count to 2.
            ops.update(other);
            EXPECT_EQ(count("QVSOCSD", table), 1);
            ASSERT_EQ(ops.read(r, b), 1);
            EXPECT_EQ(texts(r.row()), texts(b));
        }
        // The marker was written after the insert, so a value other than "kept" means that the
        // update touched a long text.
        for (const QString& c : longTexts(table))
            EXPECT_EQ(row("QVSOCSD", table, {c}), QStringList({"kept"})) << c.toStdString();
    }

    // Starts from an empty table and narrows it step by step. With a further key part the counts
    // run 4, 3, 2, 1; without one they run 3, 2, 1. The row left over is the one with EXMSEQ 2.
    template <class Rec>
    void deleteByVisit(const TableOps<Rec>& ops)
    {
        using Row = typename Rec::Row;
        const QString table = QLatin1String(Row::tableName);
        SCOPED_TRACE(table.toStdString());
        const bool extra = !ops.extraKey.empty();
        // The second row differs in the further key part alone, so "Z9" must not be the sample
        // value of any table.
        const ExtraKey second = extra ? ExtraKey{{ops.extraKey[0].first, "Z9"}} : ExtraKey{};
        putRow(keyed<Row>(0, ops.extraKey));
        if (extra)
            putRow(keyed<Row>(0, second));
        putRow(keyed<Row>(0, ops.extraKey, {{"ORDDAT", kDay2}}));
        putRow(keyed<Row>(0, ops.extraKey, {{"EXMSEQ", "2"}}));  // another visit of the examinee
        // The further key part is not set here, because remove takes it and the date as separate
        // arguments and reads only the six visit columns from the row.
        const Row visit = keyed<Row>(0, {});
        const int all = count("QVSOCSD", table);
        if (extra) {
            ops.remove(visit, kDay, "Z9");  // the one row of that date and further key
            EXPECT_EQ(count("QVSOCSD", table), all - 1);
            ops.remove(visit, kDay, "");  // every row of the date
            EXPECT_EQ(count("QVSOCSD", table), all - 2);
        } else {
            // The second date goes first, so the row of kDay is still there for the delete without
            // a date.
            ops.remove(visit, kDay2, "");
            EXPECT_EQ(count("QVSOCSD", table), all - 1);
        }
        // One row of the visit is left at this point, on kDay2 with a further key part and on kDay
        // without one. Its date is not passed, so only the widening of the empty date can remove
        // it.
        ops.remove(visit, "", "");  // every date of the visit
        EXPECT_EQ(column("QVSOCSD", "SELECT EXMSEQ FROM " + table), QStringList({"2"}));
    }
};

#define KEY7(r) QVS_KEY_OF(r)

namespace {

// The members are given by position: further key, read, insert, update, remove. Each writer call
// works on a fresh object, so nothing carries over from the object that reads.
const TableOps<RIMPOL00T> kPol00 = {
    {},
    [](RIMPOL00T& x, const IMPOL00TRow& r) { return x.SelectByKey({KEY7(r)}); },
    [](const IMPOL00TRow& r) { RIMPOL00T().Insert(r); },
    [](const IMPOL00TRow& r) { RIMPOL00T().Update(r); },
    [](const IMPOL00TRow& v, const QString& d, const QString&) {
        // The key is spelled out instead of using KEY7 because the date comes from the argument,
        // which may be empty, and not from the row.
        RIMPOL00T().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d});
    }};

// Both writers are empty functions, which test as false. roundTrip therefore stores the row with
// putRow and skips the stamp and update checks.
const TableOps<RIMPOL01T> kPol01 = {
    {{"ORDTYP", "1"}},
    [](RIMPOL01T& x, const IMPOL01TRow& r) { return x.SelectByKey({KEY7(r)}, r.ORDTYP); },
    {},
    {},
    [](const IMPOL01TRow& v, const QString& d, const QString& t) {
        // An empty t reaches the delete as it is and stands for every ORDTYP of the date.
        RIMPOL01T().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d}, t);
    }};

const TableOps<RIMPOL02T> kPol02 = {
    {},
    [](RIMPOL02T& x, const IMPOL02TRow& r) { return x.SelectByKey({KEY7(r)}); },
    [](const IMPOL02TRow& r) { RIMPOL02T().Insert(r); },
    [](const IMPOL02TRow& r) { RIMPOL02T().Update(r); },
    [](const IMPOL02TRow& v, const QString& d, const QString&) {
        RIMPOL02T().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d});
    }};

const TableOps<RIMPOL04T> kPol04 = {
    {},
    [](RIMPOL04T& x, const IMPOL04TRow& r) { return x.SelectByKey({KEY7(r)}); },
    [](const IMPOL04TRow& r) { RIMPOL04T().Insert(r); },
    [](const IMPOL04TRow& r) { RIMPOL04T().Update(r); },
    [](const IMPOL04TRow& v, const QString& d, const QString&) {
        RIMPOL04T().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d});
    }};

// The further key part is an argument of its own, next to the seven common ones, in both the read
// and the delete.
const TableOps<RIMPOLL1T> kPolL1 = {
    {{"QUECOD", "Q01"}},
    [](RIMPOLL1T& x, const IMPOLL1TRow& r) { return x.SelectByKey({KEY7(r)}, r.QUECOD); },
    [](const IMPOLL1TRow& r) { RIMPOLL1T().Insert(r); },
    [](const IMPOLL1TRow& r) { RIMPOLL1T().Update(r); },
    [](const IMPOLL1TRow& v, const QString& d, const QString& c) {
        RIMPOLL1T().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d}, c);
    }};

const TableOps<RIMPOL07T> kPol07 = {
    {},
    [](RIMPOL07T& x, const IMPOL07TRow& r) { return x.SelectByKey({KEY7(r)}); },
    [](const IMPOL07TRow& r) { RIMPOL07T().Insert(r); },
    [](const IMPOL07TRow& r) { RIMPOL07T().Update(r); },
    [](const IMPOL07TRow& v, const QString& d, const QString&) {
        RIMPOL07T().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d});
    }};

const TableOps<RIMPOLL7T> kPolL7 = {
    {{"QUETYP", "5"}},
    [](RIMPOLL7T& x, const IMPOLL7TRow& r) { return x.SelectByKey({KEY7(r)}, r.QUETYP); },
    [](const IMPOLL7TRow& r) { RIMPOLL7T().Insert(r); },
    [](const IMPOLL7TRow& r) { RIMPOLL7T().Update(r); },
    [](const IMPOLL7TRow& v, const QString& d, const QString& t) {
        RIMPOLL7T().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d}, t);
    }};

const TableOps<RIMPOLO7T> kPolO7 = {
    {{"ANSTYP", "1"}},
    [](RIMPOLO7T& x, const IMPOLO7TRow& r) { return x.SelectByKey({KEY7(r)}, r.ANSTYP); },
    [](const IMPOLO7TRow& r) { RIMPOLO7T().Insert(r); },
    [](const IMPOLO7TRow& r) { RIMPOLO7T().Update(r); },
    [](const IMPOLO7TRow& v, const QString& d, const QString& t) {
        RIMPOLO7T().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d}, t);
    }};

const TableOps<RIMPOLTOT> kPolTO = {
    {},
    [](RIMPOLTOT& x, const IMPOLTOTRow& r) { return x.SelectByKey({KEY7(r)}); },
    [](const IMPOLTOTRow& r) { RIMPOLTOT().Insert(r); },
    [](const IMPOLTOTRow& r) { RIMPOLTOT().Update(r); },
    [](const IMPOLTOTRow& v, const QString& d, const QString&) {
        RIMPOLTOT().Delete({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, d});
    }};

// Without a remove this table must stay out of deleteByVisit, which calls it unchecked; calling an
// empty std::function throws.
const TableOps<RIMPOLXRT> kPolXR = {{},
                                    [](RIMPOLXRT& x, const IMPOLXRTRow& r) { return x.SelectByKey({KEY7(r)}); },
                                    [](const IMPOLXRTRow& r) { RIMPOLXRT().Insert(r); },
                                    [](const IMPOLXRTRow& r) { RIMPOLXRT().Update(r); },
                                    {}};

}  // namespace

// A failed ASSERT inside roundTrip leaves only that call, so the remaining tables are still run.
TEST_P(QuestionnaireTables, AnswersComeBackExactlyAndWritersStampTheAuditColumns)
{
    roundTrip(kPol00);
    roundTrip(kPol01);
    roundTrip(kPol02);
    roundTrip(kPol04);
    roundTrip(kPolL1);
    roundTrip(kPol07);
    roundTrip(kPolL7);
    roundTrip(kPolO7);
    roundTrip(kPolTO);
    roundTrip(kPolXR);
}

TEST_P(QuestionnaireTables, DeleteWithoutDateTakesEveryDateOfTheVisitAndNoOtherVisit)
{
    deleteByVisit(kPol00);
    deleteByVisit(kPol01);
    deleteByVisit(kPol02);
    deleteByVisit(kPol04);
    deleteByVisit(kPolL1);
    deleteByVisit(kPol07);
    deleteByVisit(kPolL7);
    deleteByVisit(kPolO7);
    deleteByVisit(kPolTO);
}

TEST_P(QuestionnaireTables, AnEmptyKeyPartMatchesNoRow)
{
    putRow(answerRow<IMPOL00TRow>(0));
    RIMPOL00T r;
    // Only EXMSBK is empty; the other parts match the stored row, so a read that skipped empty
    // parts would find it.
    EXPECT_EQ(r.SelectByKey({"P0001", kDay, "", "1", "01", "1", kDay}), -1);
    // The empty date widens the delete to all dates, but the empty EXMTYP must not widen it as
    // well, or the row would be lost.
    RIMPOL00T().Delete({"P0001", kDay, "1", "", "01", "1", ""});
    EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 1);
    putRow(answerRow<IMPOLXRTRow>(0));
    RIMPOLXRT x;
    // In a key read the date gets no special meaning: left empty it matches nothing, unlike in
    // Delete.
    EXPECT_EQ(x.SelectByKey({"P0001", kDay, "1", "1", "01", "1", ""}), -1);
}

QVS_BOTH_ENGINES(QuestionnaireTables);
