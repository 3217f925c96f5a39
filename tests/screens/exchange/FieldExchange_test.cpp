// The field-database exchange without its window: the two sides of each kind of
// installation, and the delete of exchanged visits on one database of the pair.
#include "platform/core/Settings.h"
#include "screens/exchange/FieldExchange.h"
#include "support/DbFixture.h"

using namespace fieldx;

// Checks how the pair G_DbName and G_DbName2 is worked out into a field side and an in-house side,
// then runs DeleteVisits with those sides against seeded rows. The delete tests fill one or both
// databases by name, set the two globals, call WorkOutSides and count the rows left in each table.
// The order matters, because the sides come from the globals as they stand at the time of the
// call. Every expected count rests on the rows that the fixture's visit function writes.
class FieldExchangeSides : public ::testing::Test {
protected:
    // G_DbName and G_DbName2 are globals that the tests overwrite, so each test begins from reset
    // settings.
    void SetUp() override { resetTestSettings(); }
};

TEST_F(FieldExchangeSides, EachInstallationReachesTheOtherDatabaseAsItsSecond)
{
    // The case is chosen by both names, not by the own one alone. With "QVSOCSC" as own database,
    // the second name "QVSOCSD" gives the in-house side "DO", while "QVSOCS" gives "DN". Equal
    // names count as one database, and so does "QVSOCSD" paired with "QVSOCSC", although those two
    // names differ.
    const struct {
        const char *own, *second, *field, *inHouse;
        bool one;
    } cases[] = {
        {"QVSOCS", "QVSOCSC", "DN", "", false},   // in-house, the field database second
        {"QVSOCSD", "QVSOCSC", "DN", "", true},   // every place of "QVSOCSD" is the in-house session
        {"QVSOCSC", "QVSOCSD", "", "DO", false},  // field, the in-house server second
        {"QVSOCSC", "QVSOCS", "", "DN", false},
        {"QVSOCSC", "QVSOCSC", "", "DN", true},   // a second database that is the own one
    };
    for (const auto& c : cases) {
        G_DbName = c.own;
        G_DbName2 = c.second;
        const Sides s = WorkOutSides();
        EXPECT_EQ(s.field, c.field) << c.own << '/' << c.second;
        EXPECT_EQ(s.inHouse, c.inHouse) << c.own << '/' << c.second;
        EXPECT_EQ(s.oneDatabase, c.one) << c.own << '/' << c.second;
    }
}

// Fixture for DeleteVisits on both engines. Its helpers take the database by name, so a test can
// seed and count either side whatever the globals say.
class FieldDelete : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMMAGAMT", "IMRECEMT", "IMRESVPT", "IMEXAMMT", "IMEXAMAT",
                "IMPOLL1T", "IMPOL02T", "IMPOL04T", "IMPOL07T", "IMPOLTOT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
    }
    static MarkedVisit marked(const char* patnum, int row = 1)
    {
        // The key must match what visit writes, or the delete finds nothing: both dates are
        // 20240105, and the parts between them equal the EXMSBK, EXMTYP, EXMKND and EXMSEQ values
        // there. The row matters only for the progress text.
        return {{patnum, "20240105", "1", "1", "01", "1", "20240105"}, "김검진", row};
    }
    // A visit examined on 2024-01-05 with one row in each of its tables, and rows
    // of another examination date and receipt date that no delete of it may take.
    static void visit(const QString& database, const char* patnum, ColumnValues extra = {})
    {
        // Puts the six shared key columns in front of a table's own columns, so all rows of a
        // visit agree on them.
        auto key = [&](ColumnValues more) {
            QList<std::pair<const char*, QString>> cols = {{"PATNUM", patnum}, {"EXMDAT", "20240105"},
                                                             {"EXMSBK", "1"},      {"EXMTYP", "1"},
                                                             {"EXMKND", "01"},     {"EXMSEQ", "1"}};
            for (const auto& c : more)
                cols.append(c);
            return cols;
        };
        // Only this row receives the extra columns, which is how a test marks a visit as judged,
        // claimed or closed.
        putList("IMRESVMT", key({{"ORDDAT", "20240105"}, {"STATUS", "B"}}), database, extra);
        // Both rows carry the same six key columns and differ only in ORDDAT or RECDAT. A delete
        // that left the date out of its condition would take both, and the count would drop from 2
        // to 0 instead of 1.
        for (const char* date : {"20240105", "20240201"}) {
            putList("IMMAGAMT", key({{"ORDDAT", date}, {"ORDNUM", "1"}}), database);
            putList("IMEXAMMT", key({{"ORDDAT", date}, {"ORDNUM", "1"}, {"EXMCOD", "A001"}}), database);
            putList("IMPOLL1T", key({{"ORDDAT", date}, {"QUECOD", "Q1"}}), database);
            for (const char* t : {"IMPOL02T", "IMPOL04T", "IMPOL07T", "IMPOLTOT"})
                putList(t, key({{"ORDDAT", date}}), database);
            putList("IMRECEMT", key({{"RECDAT", date}, {"RECNUM", "1"}, {"ADDTYP", "N"}}), database);
        }
        // These two tables get no date column here and hold one row, so a delete leaves 0 rather
        // than 1.
        putList("IMRESVPT", key({{"PKGCOD", "P0101"}}), database);
        putList("IMEXAMAT", key({{"EXMCOD", "B001"}}), database);
    }
    static void putList(const char* table, const QList<std::pair<const char*, QString>>& cols, const QString& database,
                        ColumnValues extra = {})
    {
        QStringList names, marks;
        db::Params params;
        // Each column name also becomes its parameter name, as in PATNUM and :PATNUM. The extra
        // columns must therefore not repeat one already in the list, since the INSERT would name
        // it twice.
        auto add = [&](const char* n, const QString& v) {
            names << QLatin1String(n);
            marks << QStringLiteral(":") + QLatin1String(n);
            // These two columns are bound as numbers and all others as text; another column that
            // needs a number has to be added here.
            const bool number = QLatin1String(n) == QLatin1String("ORDNUM") || QLatin1String(n) == QLatin1String("RECNUM");
            params.push_back({QLatin1String(n), number ? db::Value::fromNumber(v.toDouble()) : db::Value::fromText(v)});
        };
        for (const auto& c : cols)
            add(c.first, c.second);
        for (const auto& c : extra)
            add(c.first, c.second);
        exec(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    }
    static int rowsOf(const QString& database, const char* table, const char* patnum)
    {
        // Only the patient number is compared, so rows of both dates are counted.
        return select(database, QStringLiteral("SELECT PATNUM FROM %1 WHERE PATNUM = :P").arg(table), {{"P", db::Value::fromText(QString::fromLatin1(patnum))}})
            .rows;
    }
    static QStringList tablesHolding(const QString& database, const char* patnum)
    {
        // The results are compared as whole lists, so this table order must stay the same as in
        // the expected lists.
        QStringList out;
        for (const char* t : {"IMRESVMT", "IMMAGAMT", "IMRECEMT", "IMRESVPT", "IMEXAMMT", "IMEXAMAT", "IMPOLL1T",
                              "IMPOL02T", "IMPOL04T", "IMPOL07T", "IMPOLTOT"})
            out << QStringLiteral("%1:%2").arg(QLatin1String(t)).arg(rowsOf(database, t, patnum));
        return out;
    }
    // Every table with its rows of both dates.
    const QStringList whole = {"IMRESVMT:1", "IMMAGAMT:2", "IMRECEMT:2", "IMRESVPT:1", "IMEXAMMT:2", "IMEXAMAT:1",
                               "IMPOLL1T:2", "IMPOL02T:2", "IMPOL04T:2", "IMPOL07T:2", "IMPOLTOT:2"};
};
QVS_BOTH_ENGINES(FieldDelete);

TEST_P(FieldDelete, TheUploadedTabTakesTheVisitsRowsOfItsDateOnTheInHouseSideOnly)
{
    // Both installations: the in-house one (second database the field one), and the
    // field one reaching the in-house server as "DO", where the row deletes must not
    // fall back on the own database.
    for (const auto& [own, second] : {std::pair{"QVSOCS", "QVSOCSC"}, std::pair{"QVSOCSC", "QVSOCSD"}}) {
        // The second round seeds the same visit again. Rows left by the first round, such as the
        // untouched field side, would otherwise spoil its counts.
        for (const char* d : {"QVSOCSD", "QVSOCSC"})
            emptyTables({"IMRESVMT", "IMMAGAMT", "IMRECEMT", "IMRESVPT", "IMEXAMMT", "IMEXAMAT", "IMPOLL1T", "IMPOL02T",
                         "IMPOL04T", "IMPOL07T", "IMPOLTOT"},
                        d);
        visit("QVSOCSD", "P1");
        visit("QVSOCSC", "P1");
        G_DbName = own;
        G_DbName2 = second;
        QStringList shown;
        const DeleteOutcome out = DeleteVisits(CheckTab::Uploaded, {marked("P1", 2)}, 3, WorkOutSides(),
                                               [&](int r, const QString& t) { shown << QString::number(r) + t; });
        EXPECT_EQ(out.deleted, 1) << own;
        EXPECT_TRUE(out.kept.isEmpty()) << out.kept.join('\n').toStdString();
        // The callback puts the row in front of the text: row 2 and "3 ==> 2 : P1 ..." join to "23
        // ==> 2 : P1 ...". The 3 is the total passed to DeleteVisits.
        EXPECT_EQ(shown, QStringList{"23 ==> 2 : P1 김검진님의 자료가 삭제되었습니다."});
        // Only the rows of another examination or receipt date stay.
        EXPECT_EQ(tablesHolding("QVSOCSD", "P1"),
                  (QStringList{"IMRESVMT:0", "IMMAGAMT:1", "IMRECEMT:1", "IMRESVPT:0", "IMEXAMMT:1", "IMEXAMAT:0",
                               "IMPOLL1T:1", "IMPOL02T:1", "IMPOL04T:1", "IMPOL07T:1", "IMPOLTOT:1"}))
            << own;
        // The other database holds the same key, so a delete sent to the wrong side would show
        // here.
        EXPECT_EQ(tablesHolding("QVSOCSC", "P1"), whole) << own;
    }
}

TEST_P(FieldDelete, TheDownloadedTabTakesTheReservationRowsOnTheFieldSideOnly)
{
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCSD";
    visit("QVSOCSD", "P1");
    visit("QVSOCSC", "P1");
    // A visit gone from the field side still has its rows there deleted.
    visit("QVSOCSC", "P2");
    // Leaves P2 without its reservation row, so the delete can't depend on finding that row first.
    exec("QVSOCSC", "DELETE FROM IMRESVMT WHERE PATNUM = 'P2'");
    const DeleteOutcome out = DeleteVisits(CheckTab::Downloaded, {marked("P1"), marked("P2", 2)}, 2, WorkOutSides());
    EXPECT_EQ(out.deleted, 2);
    // Unlike the uploaded tab, this one leaves both rows in tables such as IMMAGAMT and IMEXAMMT.
    // Of the dated tables only IMPOLL1T loses its row of 20240105 and goes from 2 to 1.
    for (const char* p : {"P1", "P2"})
        EXPECT_EQ(tablesHolding("QVSOCSC", p),
                  (QStringList{"IMRESVMT:0", "IMMAGAMT:2", "IMRECEMT:2", "IMRESVPT:0", "IMEXAMMT:2", "IMEXAMAT:0",
                               "IMPOLL1T:1", "IMPOL02T:2", "IMPOL04T:2", "IMPOL07T:2", "IMPOLTOT:2"}))
            << p;
    EXPECT_EQ(tablesHolding("QVSOCSD", "P1"), whole);
}

TEST_P(FieldDelete, JudgedClaimedOrClosedInHouseVisitsStayAndAreNamed)
{
    G_DbName = "QVSOCS";
    // Each of the first three visits carries just one mark, so each message can be traced to its
    // own column.
    visit("QVSOCSD", "P1", {{"JUGDAT", "20240110"}});
    visit("QVSOCSD", "P2", {{"CRQNUM", "202401001"}});
    visit("QVSOCSD", "P3", {{"MAGDAT", "20240105"}});
    visit("QVSOCSD", "P4", {{"JUGDAT", " "}});  // a blank date is none
    const DeleteOutcome out =
        DeleteVisits(CheckTab::Uploaded, {marked("P1"), marked("P2", 2), marked("P3", 3), marked("P4", 4)}, 4,
                     WorkOutSides());
    // Of four marked visits three are kept and P4 is deleted; a refusal does not stop the visits
    // after it.
    EXPECT_EQ(out.deleted, 1);
    EXPECT_EQ(out.kept, (QStringList{"P1 김검진: 판정된 자료입니다.", "P2 김검진: 청구된 자료입니다.",
                                     "P3 김검진: 마감된 자료입니다."}));
    for (const char* p : {"P1", "P2", "P3"})
        EXPECT_EQ(tablesHolding("QVSOCSD", p), whole) << p;
    EXPECT_EQ(rowsOf("QVSOCSD", "IMRESVMT", "P4"), 0);
}

TEST_P(FieldDelete, AFailedDeleteUndoesItsVisitAndTheRunGoesOn)
{
    G_DbName = "QVSOCS";
    visit("QVSOCSD", "P1");
    visit("QVSOCSD", "P2");
    // The oral questionnaire comes last: P1's failure there must undo its earlier deletes.
    exec("QVSOCSD", "DROP TABLE IMPOLTOT");
    const DeleteOutcome out = DeleteVisits(CheckTab::Uploaded, {marked("P1")}, 1, WorkOutSides());
    EXPECT_EQ(out.deleted, 0);
    ASSERT_EQ(out.kept.size(), 1);
    // Only the start of the message is compared, so the test does not depend on any text that
    // follows it.
    EXPECT_TRUE(out.kept[0].startsWith("P1 김검진: 자료가 삭제되지 않았습니다.")) << out.kept[0].toStdString();
    // Counts of 1 and 2 are the seeded ones, so the visit's rows are all back in both tables.
    EXPECT_EQ(rowsOf("QVSOCSD", "IMRESVMT", "P1"), 1);
    EXPECT_EQ(rowsOf("QVSOCSD", "IMMAGAMT", "P1"), 2);
    // A visit without its whole key deletes nothing at all.
    MarkedVisit partial = marked("P2");
    // One empty part is enough for the visit to be refused with the message about its key.
    partial.day.EXMSBK.clear();
    const DeleteOutcome none = DeleteVisits(CheckTab::Downloaded, {partial}, 1, WorkOutSides());
    EXPECT_EQ(none.deleted, 0);
    EXPECT_EQ(none.kept, QStringList{"P2 김검진: 검진 자료의 키가 없습니다."});
}
