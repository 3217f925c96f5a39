// Corporation result codes of a visit's item: key read, the item list's order,
// the writers, the delete of one code or of every code of the item, and "DN".
#include "records/claims/IIMEXAMIT.h"
#include "ClaimFixture.h"
#include "platform/core/Settings.h"

using namespace claimtest;

class ItemCodes : public DbTest {
protected:
    QStringList tables() const override { return {"IMEXAMIT"}; }

    // Builds a row that differs from the others in its four arguments alone. JUGNME is made from
    // the code, so a listed name shows which row it came from. Designated initializers must follow
    // the order in which IMEXAMITRow declares its fields.
    static IMEXAMITRow code(const QString& patnum, const QString& exmcod, const QString& jugcod,
                            const QString& jugtyp)
    {
        return {.PATNUM = patnum,
                .ORDDAT = kDay,
                .EXMCOD = exmcod,
                .JUGCOD = jugcod,
                .JUGTYP = jugtyp,
                .JUGNME = "name " + jugcod,
                .EXMDAT = kDay,
                .EXMSBK = "1",
                .EXMTYP = "1",
                .EXMKND = "01",
                .EXMSEQ = "1"};
    }
    // Reads the table by plain SQL, past the class under test, and orders by key so that positions
    // in the list are fixed.
    static QStringList stored(const QString& database = "QVSOCSD")
    {
        return column(database, "SELECT PATNUM || '/' || EXMCOD || '/' || JUGCOD || '/' || JUGTYP || '/' || JUGNME"
                                "  FROM IMEXAMIT ORDER BY PATNUM, EXMCOD, JUGCOD");
    }
};

TEST_P(ItemCodes, StoredListedByTypeAndRemovedPerCodeOrItem)
{
    // Stored out of order on purpose, so that the sorted results below come from the query and not
    // from insertion.
    for (const IMEXAMITRow& r : {code("P01", "A0002", "K1", "1"), code("P01", "A0002", "K2", "2"),
                                 code("P01", "A0001", "K3", "1"), code("P01", "A0001", "K1", "1"),
                                 code("P02", "A0002", "K1", "2")})
        IIMEXAMIT().Insert(r);

    IIMEXAMIT one;
    ASSERT_EQ(one.SelectByKey("P01", kDay, "A0002", "K2"), 1);
    EXPECT_EQ(one.row(), code("P01", "A0002", "K2", "2"));
    // An empty key part and a key without a row both give -1.
    EXPECT_EQ(IIMEXAMIT().SelectByKey("P01", kDay, "A0002", ""), -1);
    EXPECT_EQ(IIMEXAMIT().SelectByKey("P01", "20250311", "A0002", "K2"), -1);

    // Highest type first, then item and code; the item narrows only when given.
    IIMEXAMIT day;
    ASSERT_EQ(day.SelectByItem("P01", kDay, ""), 4);
    EXPECT_EQ(rowsOf(day, {"EXMCOD", "JUGCOD", "JUGTYP"}),
              QStringList({"A0002|K2|2", "A0001|K1|1", "A0001|K3|1", "A0002|K1|1"}));
    IIMEXAMIT item;
    ASSERT_EQ(item.SelectByItem("P01", kDay, "A0002"), 2);
    EXPECT_EQ(rowsOf(item, {"JUGCOD", "JUGNME"}), QStringList({"K2|name K2", "K1|name K1"}));

    IIMEXAMIT().Update("P01", kDay, "A0002", "K1", "3", "changed");
    // Third by key: A0001/K1 and A0001/K3 come before A0002/K1.
    EXPECT_EQ(stored().at(2), "P01/A0002/K1/3/changed");
    EXPECT_ANY_THROW(IIMEXAMIT().Insert(code("P01", "A0002", "K1", "1")));  // one row per item and code

    IIMEXAMIT().Delete("P01", kDay, "A0001", "K3");
    EXPECT_EQ(stored(), QStringList({"P01/A0001/K1/1/name K1", "P01/A0002/K1/3/changed", "P01/A0002/K2/2/name K2",
                                     "P02/A0002/K1/2/name K1"}));
    // An empty code removes all codes of the item, here K1 and K2. P02's row for the same item and
    // day must survive.
    IIMEXAMIT().Delete("P01", kDay, "A0002", "");
    EXPECT_EQ(stored(), QStringList({"P01/A0001/K1/1/name K1", "P02/A0002/K1/2/name K1"}));
    // An empty item code removes nothing rather than the examinee's whole day.
    IIMEXAMIT().Delete("P01", kDay, "", "");
    EXPECT_EQ(stored().size(), 2);

    // P02's row was inserted but not updated, so these stamps come from Insert.
    const db::ResultSet s = select("QVSOCSD", "SELECT ENTDAT, ENTEID, EDITIP FROM IMEXAMIT WHERE PATNUM = 'P02'");
    EXPECT_TRUE(isStamp(s.at(0, 0)));
    EXPECT_EQ(s.at(1, 0), "TESTER");
}

TEST_P(ItemCodes, PlaceDnReachesTheFieldDatabaseOnlyOffTheInHouseSession)
{
    // "DN" with the session the fixture starts in: the row goes to QVSOCSD and nothing reaches
    // QVSOCSC.
    IIMEXAMIT().Insert(code("P01", "A0001", "K1", "1"), "DN");
    EXPECT_EQ(stored().size(), 1);
    EXPECT_TRUE(stored("QVSOCSC").isEmpty());

    // From here on the session name sends "DN" to QVSOCSC. The checks of the first session
    // therefore have to come before this assignment.
    G_DbName = "QVSOCS";
    IIMEXAMIT().Insert(code("P01", "A0001", "K2", "1"), "DN");
    EXPECT_EQ(stored("QVSOCSC"), QStringList({"P01/A0001/K2/1/name K2"}));
    IIMEXAMIT().Delete("P01", kDay, "A0001", "", "DN");
    EXPECT_TRUE(stored("QVSOCSC").isEmpty());
    // The second insert and the delete both left QVSOCSD alone; its one row is still that of the
    // first insert.
    EXPECT_EQ(stored().size(), 1);
}

QVS_BOTH_ENGINES(ItemCodes);
