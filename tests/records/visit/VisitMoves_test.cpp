/*
 * Tests moving a visit's rows to another EXMDAT and deleting them, across all tables that hold
 * such rows. Each test fills the tables straight from the schema, calls visitmoves once or more
 * and reads back the EXMDAT values left for the visit. A second round of the same examinee is
 * stored beside it in the move and delete tests and must come through unchanged.
 */
#include "records/visit/VisitMoves.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "support/DbFixture.h"

namespace {

// kFrom and kTo are the EXMDAT before and after a move. kExamDay and kOtherDay are values of
// ORDDAT, which a move does not use as its target.
const QString kFrom = QStringLiteral("20250301");
const QString kTo = QStringLiteral("20250305");
const QString kExamDay = QStringLiteral("20250310");
const QString kOtherDay = QStringLiteral("20250312");

const VisitKey kVisit{"P0001", kFrom, "1", "1", "01", "2"};
// The examinee's first round on the same reservation date: never touched.
const VisitKey kFirstRound{"P0001", kFrom, "1", "1", "01", "1"};

// Serves both as the fixture's table list and as the list checked after a delete. A table added to
// OwnedTables() joins both without a change here; the five named first are covered by the delete
// test only.
QStringList movesTables()
{
    QStringList names{"IMRESVPT", "IMMAGAMT", "IMRECEMT", "IMJUDGMT", "IMEXAMMT"};
    for (const visitmoves::OwnedTable& t : visitmoves::OwnedTables())
        names << QLatin1String(t.name);
    return names;
}

}  // namespace

class VisitMoves : public DbTest {
protected:
    QStringList tables() const override { return movesTables(); }

    // A row of the visit in the table: the key columns beyond the visit's given
    // `part`, so that two rows of one visit differ in their key.
    void putRow(const QString& table, const VisitKey& key, const QString& orddat, const QString& part)
    {
        const db::Table* t = db::Schema::find(table);
        QStringList names, marks;
        db::Params params;
        auto add = [&](const QString& name, const QString& value) {
            names << name;
            marks << ':' + name;
            params.push_back({name, t->isNumeric(name) ? db::Value::numeric(value) : db::Value::fromText(value)});
        };
        // Names and values are matched by position, so both lists must keep the same order.
        const QStringList visitCols{"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ"};
        const QStringList values{key.PATNUM, key.EXMDAT, key.EXMSBK, key.EXMTYP, key.EXMKND, key.EXMSEQ};
        for (int i = 0; i < visitCols.size(); ++i)
            add(visitCols[i], values[i]);
        // Fills just the columns a row needs to be told apart: the remaining key columns get part,
        // and the two date columns get orddat whether or not they belong to the key. Other columns
        // are left out of the INSERT.
        for (const db::ColumnDef& c : t->columns()) {
            if (visitCols.contains(c.name))
                continue;
            if (c.name == "ORDDAT" || c.name == "RECDAT")
                add(c.name, orddat);
            else if (t->key().contains(c.name))
                add(c.name, part);
        }
        exec("QVSOCSD", QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    }

    // A second row of the visit, on another day, where the key can tell it apart.
    void putOtherDay(const QString& table, const VisitKey& key)
    {
        // The visit takes up six key columns. A table with no key column beyond them has room for
        // one row per visit, and a second would break its key.
        if (db::Schema::find(table)->key().size() > 6)
            putRow(table, key, kOtherDay, "2");
    }

    QStringList datesOf(const QString& table, const VisitKey& key)
    {
        // EXMDAT is selected and not filtered on, so rows show up whether they moved or stayed.
        // EXMSEQ keeps the two rounds apart.
        return column("QVSOCSD", QStringLiteral("SELECT EXMDAT FROM %1 WHERE PATNUM = '%2' AND EXMSEQ = '%3'"
                                                " ORDER BY EXMDAT")
                                     .arg(table, key.PATNUM, key.EXMSEQ));
    }
};

TEST_P(VisitMoves, OwnedRowsOfTheExamDateMoveAndOtherVisitsStay)
{
    for (const visitmoves::OwnedTable& t : visitmoves::OwnedTables()) {
        putRow(t.name, kVisit, kExamDay, "1");
        putOtherDay(t.name, kVisit);
        putRow(t.name, kFirstRound, kExamDay, "1");
    }
    // The key passed in already carries the new date; the old one comes as the last argument and
    // tells which rows to move.
    visitmoves::MoveOwnedRows({VisitKey{"P0001", kTo, "1", "1", "01", "2"}, kExamDay}, kFrom);
    for (const visitmoves::OwnedTable& t : visitmoves::OwnedTables()) {
        SCOPED_TRACE(t.name);
        // A table keyed by examination date keeps the row of the other day where it was.
        const bool twoRows = db::Schema::find(t.name)->key().size() > 6;
        // With byExamDate set, only the kExamDay row moves and the kOtherDay row stays, giving
        // 20250301 and 20250305. Otherwise every row of the visit moves, so two rows give 20250305
        // twice and a single row gives it once.
        EXPECT_EQ(datesOf(t.name, kVisit), t.byExamDate ? QStringList({kFrom, kTo})
                                           : twoRows    ? QStringList({kTo, kTo})
                                                        : QStringList({kTo}));
        EXPECT_EQ(datesOf(t.name, kFirstRound), QStringList({kFrom}));
    }
}

TEST_P(VisitMoves, AMoveWithoutEitherDateChangesNothing)
{
    for (const visitmoves::OwnedTable& t : visitmoves::OwnedTables())
        putRow(t.name, kVisit, kExamDay, "1");
    // First the old date is empty, then the new one; either must be refused.
    EXPECT_THROW(visitmoves::MoveOwnedRows({VisitKey{"P0001", kTo, "1", "1", "01", "2"}, kExamDay}, ""), db::DbError);
    EXPECT_THROW(visitmoves::MoveOwnedRows({VisitKey{"P0001", "", "1", "1", "01", "2"}, kExamDay}, kFrom), db::DbError);
    // Every table is looked at, so a move that failed after changing some of them would show.
    for (const visitmoves::OwnedTable& t : visitmoves::OwnedTables())
        EXPECT_EQ(datesOf(t.name, kVisit), QStringList({kFrom})) << t.name;
}

TEST_P(VisitMoves, DeletingAVisitsRowsTakesEveryDateAndLeavesOtherVisits)
{
    for (const QString& table : movesTables()) {
        putRow(table, kVisit, kExamDay, "1");
        putOtherDay(table, kVisit);
        putRow(table, kFirstRound, kExamDay, "1");
    }
    // The call takes a key without ORDDAT, so the rows of kExamDay and kOtherDay both have to go.
    visitmoves::DeleteVisitRows(kVisit);
    for (const QString& table : movesTables()) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_TRUE(datesOf(table, kVisit).isEmpty());
        EXPECT_EQ(datesOf(table, kFirstRound), QStringList({kFrom}));
    }
}

QVS_BOTH_ENGINES(VisitMoves);
