// The main result rows of the five cancer screenings: saved, read back, updated,
// stamped with their dates, deleted, refused when too wide or twice; the long-text
// readers; the data path of reads and writers.
#include "CancerFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"

namespace {
const QString kOldStamp = QStringLiteral("20240101 090000");
}  // namespace

class CancerMainRows : public CancerTest {
protected:
    // The whole life of one organ's main row, run for every organ.
    template <class R>
    static void life(const QString& table)
    {
        SCOPED_TRACE(table.toStdString());
        const auto first = filledRow<R>(1);
        G_UserId = "ENTRY";
        EXPECT_EQ(R().Insert(first), 0);

        R r;
        ASSERT_EQ(r.SelectByKey({CANCER_VISIT}), 1);
        EXPECT_EQ(r.row(), first);
        // Not flagged for the claim: the claim read misses and keeps the fields.
        EXPECT_EQ(r.SelectClaimedByKey({CANCER_VISIT}), -1);
        EXPECT_EQ(r.row(), first);
        EXPECT_EQ(R().SelectByKey({"C0001", kCancerDay, "1", "1", "41", "1", kCancerLater}), -1);

        // The screens write the long text themselves; the record's writers leave it.
        exec("QVSOCSD", QStringLiteral("UPDATE %1 SET JUGTXT = '추적 검사 요망'").arg(table));
        G_UserId = "EDITOR";
        const auto second = filledRow<R>(2, "Y");
        EXPECT_EQ(R().Update(second), 0);
        R u;
        ASSERT_EQ(u.SelectByKey({CANCER_VISIT}), 1);
        EXPECT_EQ(u.row(), second);
        R claimed;
        EXPECT_EQ(claimed.SelectClaimedByKey({CANCER_VISIT}), 1);
        EXPECT_EQ(claimed.row(), second);
        const db::ResultSet audit =
            select("QVSOCSD", QStringLiteral("SELECT ENTEID, EDITID, EDITIP, JUGTXT FROM %1").arg(table));
        ASSERT_EQ(audit.rows, 1);
        EXPECT_EQ(audit.at(0, 0), "ENTRY");
        EXPECT_EQ(audit.at(1, 0), "EDITOR");
        EXPECT_EQ(audit.at(2, 0), "10.1.2.3");
        EXPECT_EQ(audit.at(3, 0), "추적 검사 요망");

        // An update of a row that is not there changes nothing.
        auto elsewhere = second;
        elsewhere.ORDDAT = kCancerLater;
        EXPECT_EQ(R().Update(elsewhere), 0);
        EXPECT_EQ(count("QVSOCSD", table), 1);

        // A second insert of the key fails and leaves the one row.
        EXPECT_THROW(R().Insert(first), db::DbError);
        // A value wider than its column is refused by name, nothing written.
        auto wide = first;
        wide.ORDDAT = kCancerLater;
        wide.JUGETC = QString(101, QChar(u'가'));
        try {
            R().Insert(wide);
            ADD_FAILURE() << "a text wider than JUGETC was written";
        } catch (const db::WidthError& e) {
            EXPECT_EQ(e.table(), table);
            EXPECT_EQ(e.column(), "JUGETC");
        }
        EXPECT_EQ(count("QVSOCSD", table), 1);

        EXPECT_EQ(R().Delete({"C0001", kCancerDay, "1", "1", "41", "2", kCancerDay}), 0);  // another round
        EXPECT_EQ(R().SelectByKey({CANCER_VISIT}), 1);
        EXPECT_EQ(R().Delete({CANCER_VISIT}), 0);
        EXPECT_EQ(R().SelectByKey({CANCER_VISIT}), -1);
    }

    // One date per call: the notice date before the judgement date; audit columns stay.
    template <class R>
    static void dates(const QString& table)
    {
        SCOPED_TRACE(table.toStdString());
        ASSERT_EQ(R().Insert(filledRow<R>(1)), 0);
        const struct {
            const char* name;
            QString rltdat, jugdat;
            QString after;  // RLTDAT|JUGDAT|EDTDAT|EDITID
        } cases[] = {
            {"notice date", "20250401", "", "20250401|OLDJUG|" + kOldStamp + "|OLD"},
            {"judgement date", "", "20250402", "OLDRLT|20250402|" + kOldStamp + "|OLD"},
            {"both: the notice date only", "20250403", "20250404", "20250403|OLDJUG|" + kOldStamp + "|OLD"},
            {"neither: nothing", "", "", "OLDRLT|OLDJUG|" + kOldStamp + "|OLD"},
        };
        for (const auto& c : cases) {
            exec("QVSOCSD",
                 QStringLiteral("UPDATE %1 SET RLTDAT = 'OLDRLT', JUGDAT = 'OLDJUG', EDTDAT = '%2', EDITID = 'OLD'")
                     .arg(table, kOldStamp));
            EXPECT_EQ(R().UpdateDates({CANCER_VISIT}, c.rltdat, c.jugdat), 0) << c.name;
            const db::ResultSet r =
                select("QVSOCSD", QStringLiteral("SELECT RLTDAT, JUGDAT, EDTDAT, EDITID FROM %1").arg(table));
            ASSERT_EQ(r.rows, 1);
            EXPECT_EQ(QStringList({r.at(0, 0), r.at(1, 0), r.at(2, 0), r.at(3, 0)}).join("|"), c.after) << c.name;
        }
    }
};

TEST_P(CancerMainRows, EveryOrgansMainRowIsSavedReadUpdatedAndDeletedWithEveryColumn)
{
    life<RIMCANGMT>("IMCANGMT");
    life<RIMCANMAT>("IMCANMAT");
    life<RIMCANCCT>("IMCANCCT");
    life<RIMCANHMT>("IMCANHMT");
    life<RIMCANUMT>("IMCANUMT");
}

TEST_P(CancerMainRows, UpdateDatesSetsOneDateAndLeavesTheAuditColumns)
{
    dates<RIMCANGMT>("IMCANGMT");
    dates<RIMCANMAT>("IMCANMAT");
    dates<RIMCANCCT>("IMCANCCT");
    dates<RIMCANHMT>("IMCANHMT");
    dates<RIMCANUMT>("IMCANUMT");
}

TEST_P(CancerMainRows, TheLongTextReadersReturnTheTextOfTheRowKey)
{
    RIMCANGMT().Insert(filledRow<RIMCANGMT>(1));
    RIMCANMAT().Insert(filledRow<RIMCANMAT>(1));
    RIMCANCCT().Insert(filledRow<RIMCANCCT>(1));
    RIMCANHMT().Insert(filledRow<RIMCANHMT>(1));
    RIMCANUMT().Insert(filledRow<RIMCANUMT>(1));
    using Reader = QString (*)(const VisitDay&, const QString&);
    const struct {
        const char* table;
        Reader read;
    } readers[] = {
        {"IMCANGMT", ReadTextIMCANGMT}, {"IMCANMAT", ReadTextIMCANMAT}, {"IMCANCCT", ReadTextIMCANCCT},
        {"IMCANHMT", ReadTextIMCANHMT}, {"IMCANUMT", ReadTextIMCANUMT},
    };
    for (const auto& r : readers) {
        EXPECT_EQ(r.read({CANCER_VISIT}, ""), "") << r.table;  // a row without text
        exec("QVSOCSD", QStringLiteral("UPDATE %1 SET JUGTXT = :T").arg(r.table),
             {{"T", db::Value::fromText(QStringLiteral("%1 권고\n6개월 후").arg(r.table))}});
        EXPECT_EQ(r.read({CANCER_VISIT}, ""), QStringLiteral("%1 권고\n6개월 후").arg(r.table)) << r.table;
        EXPECT_EQ(r.read({"C0001", kCancerDay, "1", "1", "41", "1", kCancerLater}, ""), "") << r.table;
        EXPECT_EQ(r.read({"C0001", kCancerDay, "1", "2", "41", "1", kCancerDay}, ""), "") << r.table;
        // "DN" reads the field database, but not from the in-house server.
        EXPECT_EQ(r.read({CANCER_VISIT}, "DN"), QStringLiteral("%1 권고\n6개월 후").arg(r.table)) << r.table;
        G_DbName = "QVSOCS";
        EXPECT_EQ(r.read({CANCER_VISIT}, "DN"), "") << r.table;
        EXPECT_EQ(r.read({CANCER_VISIT}, "DO"), QStringLiteral("%1 권고\n6개월 후").arg(r.table)) << r.table;
        G_DbName = "QVSOCSD";
    }
}

// Single-row reads honour "DO", writers "DN", lists and lesion queries neither.
TEST_P(CancerMainRows, PlacesRouteReadsWritersAndListsAsTheirKindSays)
{
    const auto fieldRow = filledRow<RIMCANMAT>(1);
    const auto houseRow = filledRow<RIMCANMAT>(2);
    // On the in-house server every place leads to it.
    EXPECT_EQ(RIMCANMAT().Insert(houseRow, "DN"), 0);
    EXPECT_EQ(count("QVSOCSC", "IMCANMAT"), 0);
    EXPECT_EQ(RIMCANMNT().Insert({CANCER_VISIT}, "1", "C02", "C01", kCancerDay, "양성 종괴", "①상외측", "DN"), 0);

    G_DbName = "QVSOCS";  // the in-house database reached by name: places are looked at
    EXPECT_EQ(RIMCANMAT().Insert(fieldRow, "DN"), 0);
    EXPECT_EQ(RIMCANMNT().Insert({CANCER_VISIT}, "2", "C03", "C05", kCancerDay, "석회화", "⑤유두하부", "DN"), 0);
    EXPECT_EQ(count("QVSOCSC", "IMCANMAT"), 1);
    EXPECT_EQ(count("QVSOCSC", "IMCANMNT"), 1);
    EXPECT_EQ(RIMCANMAT().UpdateDates({CANCER_VISIT}, "20250401", "", "DO"), 0);  // "DO" is no writer's place
    EXPECT_EQ(column("QVSOCSD", "SELECT RLTDAT FROM IMCANMAT"), QStringList{"20250401"});
    EXPECT_EQ(RIMCANMAT().UpdateDates({CANCER_VISIT}, "20250402", "", "DN"), 0);
    EXPECT_EQ(column("QVSOCSC", "SELECT RLTDAT FROM IMCANMAT"), QStringList{"20250402"});

    RIMCANMAT r;
    ASSERT_EQ(r.SelectByKey({CANCER_VISIT}, "DN"), 1);  // a single read does not go to the field
    EXPECT_EQ(r.row().MAMDAT, houseRow.MAMDAT);
    RIMCANMNT f;
    EXPECT_EQ(f.SelectByKey({CANCER_VISIT}, "2", "C03", "C05", "DN"), -1);
    EXPECT_EQ(f.ListFindings({CANCER_VISIT}, "", "DN"), 1);
    EXPECT_EQ(f.JUGCOD.list(), QStringList{"C02"});

    G_DbName = "QVSOCSC";  // working on the field database: "DO" reaches the in-house one
    RIMCANMAT d;
    ASSERT_EQ(d.SelectByKey({CANCER_VISIT}, "DO"), 1);
    EXPECT_EQ(d.row().MAMDAT, houseRow.MAMDAT);
    ASSERT_EQ(d.SelectClaimedByKey({CANCER_VISIT}), -1);
    ASSERT_EQ(d.SelectByKey({CANCER_VISIT}), 1);
    EXPECT_EQ(d.row().MAMDAT, fieldRow.MAMDAT);
    RIMCANMNT g;
    ASSERT_EQ(g.SelectByKey({CANCER_VISIT}, "1", "C02", "C01", "DO"), 1);
    EXPECT_EQ(g.ListLesions({CANCER_VISIT}, "", "DO"), 1);  // lists stay on the field database
    EXPECT_EQ(g.LESCOD.list(), QStringList{"C05"});
    RIMCANMOT o;
    ASSERT_EQ(o.SelectLesionFlags({CANCER_VISIT}, "2", "C03", "DO"), 1);
    EXPECT_EQ(o.LESCOD[0], "0000100");
    EXPECT_EQ(o.ListLesionsOfFinding({CANCER_VISIT}, "1", "", "DO"), -1);
}

QVS_BOTH_ENGINES(CancerMainRows);
