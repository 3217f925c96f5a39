/*
 * Checks the postal code look-up by the beginning of the neighbourhood name, and the row count.
 * Rows are put straight into QVSZIPMT and read back through RQVSZIPMT.
 */
#include "MasterTableFixture.h"
#include "records/master/RQVSZIPMT.h"

class PostalCode : public MasterTableTest {
protected:
    QStringList tables() const override { return {"QVSZIPMT"}; }
    static void add(const QString& zip, const QString& sido, const QString& gugun, const QString& dong,
                    const QString& bunji)
    {
        put("QVSZIPMT", {{"ZIPCOD", zip},
                         {"SIDO", sido},
                         {"GUGUN", gugun},
                         {"DONG", dong},
                         {"BUNJI", bunji},
                         {"TELCOD", "02"},
                         {"AREACLAS", "A"},
                         {"AREACD", "11"}});
    }
};

TEST_P(PostalCode, ListByDongMatchesTheBeginningOfTheName)
{
    EXPECT_EQ(RQVSZIPMT().CountRows(), 0);  // a new database: the codes were never loaded
    add("135080", "서울", "강남구", "역삼1동", "1-100");
    add("135081", "서울", "강남구", "역삼2동", "");
    add("612020", "부산", "해운대구", "역삼동", "5");
    // Holds the searched text, but not at its start, so it must not be found.
    add("100010", "서울", "중구", "신역삼동", "7");
    // Without a DONG the row counts in CountRows but is missing from the list for an empty text: 5
    // against 4.
    add("999999", "", "", "", "");

    RQVSZIPMT r;
    ASSERT_EQ(r.ListByDong("역삼"), 3);
    QStringList found = r.ZIPCOD.list();
    // Sorted, and the row is then located by its code, so the checks do not depend on the order of
    // the matches.
    found.sort();
    EXPECT_EQ(found, QStringList({"135080", "135081", "612020"}));
    const int i = r.ZIPCOD.list().indexOf("135080");
    EXPECT_EQ(QStringList({r.SIDO[i], r.GUGUN[i], r.DONG[i], r.BUNJI[i], r.TELCOD[i], r.AREACLAS[i], r.AREACD[i]}),
              QStringList({"서울", "강남구", "역삼1동", "1-100", "02", "A", "11"}));

    RQVSZIPMT none;
    // This text stands inside 역삼1동 but begins no name.
    EXPECT_EQ(none.ListByDong("삼1"), -1);
    EXPECT_TRUE(none.ZIPCOD.isNull());
    EXPECT_EQ(RQVSZIPMT().ListByDong(""), 4);  // every row that has a neighbourhood name
    EXPECT_EQ(RQVSZIPMT().CountRows(), 5);
}

QVS_BOTH_ENGINES(PostalCode);
