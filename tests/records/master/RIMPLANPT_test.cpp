/*
 * Exercises the IMPLANPT record class, whose entries are numbered per GRPCOD and ORDDAT. Rows are
 * written through short-lived RIMPLANPT objects, then read back through the record's own fields or
 * by plain SQL, so a writer and a reader cannot agree on the same mistake. The tests cover how the
 * next number is found and issued, which entries the two lists return, and which database a place
 * code leads to. The last line runs the whole set on both engines.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMPLANPT.h"
#include "WorkplaceFixture.h"
#include <QSet>

class Notices : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMPLANPT"}; }
};

// MaxOrderNumber returns 1 even when no entry exists; an empty ORDNUM is what tells that case
// apart. With 1, 2, 5 and 10 stored, a text comparison would give "5", while the expected "10"
// needs a numeric one. The 30 belongs to the next date and must not count.
TEST_P(Notices, HighestNumberIsAnAggregateOfNumbersNotTexts)
{
    RIMPLANPT r;
    EXPECT_EQ(r.MaxOrderNumber("MEM", "20240105"), 1);
    EXPECT_EQ(r.ORDNUM.text(), "");
    for (const char* n : {"1", "2", "5", "10"})
        RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240105", .ORDNUM = n, .ENDDAT = "99999999"});
    RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240106", .ORDNUM = "30", .ENDDAT = "99999999"});
    RIMPLANPT m;
    EXPECT_EQ(m.MaxOrderNumber("MEM", "20240105"), 1);
    EXPECT_EQ(m.ORDNUM.text(), "10");
    // ORDNUM is left out here, and an empty text cannot become a number, so Insert throws instead
    // of storing an entry without one.
    EXPECT_THROW(RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240105", .ENDDAT = "99999999"}),
                 db::ConversionError);
}

TEST_P(Notices, ListsOrderByDateAndNumberAndTheOpenListKeepsOldOpenEntries)
{
    RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240101", .ORDNUM = "2", .ENDDAT = "99999999"});
    RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240101", .ORDNUM = "10", .ENDDAT = "20240103"});
    RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240102", .ORDNUM = "1", .ENDDAT = "99999999"});
    RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20190101", .ORDNUM = "1", .ENDDAT = "99999999"});  // open for years
    RIMPLANPT().Insert(
        {.GRPCOD = "MEM", .ORDDAT = "20231201", .ORDNUM = "1", .ENDDAT = "20231215"});  // closed before the window
    RIMPLANPT().Insert({.GRPCOD = "DOT", .ORDDAT = "20240101", .ORDNUM = "1", .ENDDAT = "99999999"});
    RIMPLANPT r;
    // Dates run downwards, but numbers within a date run upwards and as numbers: 2 comes before
    // 10.
    ASSERT_EQ(r.ListByDateRange("MEM", "20240101", "20240102"), 3);
    EXPECT_EQ(r.ORDDAT.list(), QStringList({"20240102", "20240101", "20240101"}));
    EXPECT_EQ(r.ORDNUM.list(), QStringList({"1", "2", "10"}));

    RIMPLANPT o;
    // An entry qualifies by its end as well as its start: the one from 2019 still runs, while the
    // one that ended on 20231215 is over before the window opens on 20240101. Dates now run
    // upwards, and on 20240101 number 10, ended 20240103, precedes number 2.
    ASSERT_EQ(o.ListOpen("MEM", "20240101", "20240131"), 4);
    EXPECT_EQ(o.ORDDAT.list(), QStringList({"20190101", "20240101", "20240101", "20240102"}));
    EXPECT_EQ(o.ENDDAT.list(), QStringList({"99999999", "20240103", "99999999", "99999999"}));

    RIMPLANPT().UpdateEndDate("MEM", "20231201", "1", "99999999");  // opened again
    EXPECT_EQ(RIMPLANPT().ListOpen("MEM", "20240101", "20240131"), 5);
    EXPECT_EQ(RIMPLANPT().ListOpen("XRA", "20240101", "20240131"), -1);
}

TEST_P(Notices, DeleteRemovesTheOneEntryAndRefusesAnEmptyNumber)
{
    for (const char* n : {"1", "2", "3"})
        RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240105", .ORDNUM = n, .ENDDAT = "99999999"});
    EXPECT_EQ(RIMPLANPT().Delete("MEM", "20240105", "2"), 0);
    EXPECT_THROW(RIMPLANPT().Delete("MEM", "20240105", ""), db::DbError);
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDNUM FROM IMPLANPT ORDER BY ORDNUM"), QStringList({"1", "3"}));
}

TEST_P(Notices, PostingIssuesTheNextNumberOfTheKindAndDate)
{
    // InsertNext leaves the issued number in ORDNUM of the object it was called on, so the test
    // keeps named objects.
    RIMPLANPT a;
    a.InsertNext({.GRPCOD = "MEM", .ORDDAT = "20240105", .ENDDAT = "99999999"});
    EXPECT_EQ(a.ORDNUM.text(), "1");
    RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240105", .ORDNUM = "7", .ENDDAT = "99999999"});
    RIMPLANPT b;
    b.InsertNext({.GRPCOD = "MEM", .ORDDAT = "20240105", .ORDNUM = "7", .ENDDAT = "20240110"});  // ORDNUM ignored
    EXPECT_EQ(b.ORDNUM.text(), "8");
    RIMPLANPT c;
    c.InsertNext({.GRPCOD = "JUG", .ORDDAT = "20240105", .ENDDAT = "99999999"});
    EXPECT_EQ(c.ORDNUM.text(), "1");
    // Number 8 belongs to one row, since the others hold 1, 7 and 1. Result cells are addressed as
    // column, then row.
    const auto rs = select("QVSOCSD", "SELECT ENDDAT, ENTEID, ENTDAT FROM IMPLANPT WHERE ORDNUM = 8");
    EXPECT_EQ(rs.at(0, 0), "20240110");
    EXPECT_EQ(rs.at(1, 0), "TESTER");
    EXPECT_TRUE(isStamp(rs.at(2, 0)));
}

TEST_P(Notices, TwoWorkstationsPostingAtOnceNeverShareANumber)
{
    const int times = 12;
    const QStringList errors = fromTwoWorkstations(
        times, [](int) { RIMPLANPT().InsertNext({.GRPCOD = "MEM", .ORDDAT = "20240105", .ENDDAT = "99999999"}); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList numbers = column("QVSOCSD", "SELECT ORDNUM FROM IMPLANPT ORDER BY ORDNUM");
    EXPECT_EQ(numbers.size(), 2 * times);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 2 * times);
    // With 24 distinct numbers, a highest of 24 also shows that none was skipped.
    EXPECT_EQ(numbers.value(2 * times - 1), QString::number(2 * times));
}

TEST_P(Notices, PlaceDNPostsAndDeletesOnTheFieldDatabase)
{
    G_DbName = "QVSOCS";
    RIMPLANPT r;
    r.InsertNext({.GRPCOD = "MEM", .ORDDAT = "20240105", .ENDDAT = "99999999"}, "DN");
    RIMPLANPT().Insert({.GRPCOD = "MEM", .ORDDAT = "20240105", .ORDNUM = "2", .ENDDAT = "99999999"}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMPLANPT"), 2);
    EXPECT_EQ(count("QVSOCS", "IMPLANPT"), 0);
    RIMPLANPT().Delete("MEM", "20240105", "1", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMPLANPT"), 1);
}

QVS_BOTH_ENGINES(Notices);
