/*
 * Tests the value types that identify a visit and the SQL join conditions built from them.
 * VisitKey holds six columns and VisitDay adds ORDDAT; both can be read from a row, listed as
 * columns and written back into a row. Column order counts throughout, because the tests compare
 * whole lists and whole strings.
 */
#include "records/visit/VisitKey.h"
#include <gtest/gtest.h>
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"

namespace {

using Pairs = std::vector<std::pair<QString, QString>>;

// Turns the columns into plain name and text pairs, which compare with == and keep their order, so
// a swapped or missing column fails the test.
Pairs pairsOf(const std::vector<db::Col>& cols)
{
    Pairs out;
    for (const db::Col& c : cols)
        out.emplace_back(c.name, c.text);
    return out;
}

// Every part distinct, so a swapped column shows.
const VisitKey kKey{"P0001", "20240301", "SB", "TY", "01", "2"};

}  // namespace

TEST(VisitKeyColumns, NameEachPartInKeyOrder)
{
    EXPECT_EQ(pairsOf(kKey.cols()), (Pairs{{"PATNUM", "P0001"},
                                           {"EXMDAT", "20240301"},
                                           {"EXMSBK", "SB"},
                                           {"EXMTYP", "TY"},
                                           {"EXMKND", "01"},
                                           {"EXMSEQ", "2"}}));
    // A day is built from a key and a date, and its columns are the six of the key followed by
    // ORDDAT.
    const VisitDay day{kKey, "20240305"};
    Pairs withDate = pairsOf(kKey.cols());
    withDate.emplace_back("ORDDAT", "20240305");
    EXPECT_EQ(pairsOf(day.cols()), withDate);
    // A day passed as its visit gives the six columns only.
    EXPECT_EQ(pairsOf(day.visit().cols()), pairsOf(kKey.cols()));
}

TEST(VisitKeyColumns, KeyOfARowTakesItsSixColumnsAndDayAddsTheDate)
{
    IMRESVMTRow visit;
    visit.PATNUM = "P0001";
    visit.EXMDAT = "20240301";
    visit.EXMSBK = "SB";
    visit.EXMTYP = "TY";
    visit.EXMKND = "01";
    visit.EXMSEQ = "2";
    visit.ORDDAT = "20240305";
    visit.CUSTCD = "H0001";
    // ORDDAT and CUSTCD are filled in the row as well but have no part in the key.
    EXPECT_EQ(VisitKey::of(visit), kKey);

    IMEXAMMTRow item;
    item.PATNUM = visit.PATNUM;
    item.EXMDAT = visit.EXMDAT;
    item.EXMSBK = visit.EXMSBK;
    item.EXMTYP = visit.EXMTYP;
    item.EXMKND = visit.EXMKND;
    item.EXMSEQ = visit.EXMSEQ;
    // This date differs from the 20240305 of the visit row, so the day must have taken it from the
    // item itself.
    item.ORDDAT = "20240306";
    const VisitDay day = VisitDay::of(item);
    EXPECT_EQ(day.visit(), kKey);
    EXPECT_EQ(day.ORDDAT, "20240306");
    EXPECT_EQ(day, (VisitDay{"P0001", "20240301", "SB", "TY", "01", "2", "20240306"}));
    // Same visit, other date: days are equal only when the date agrees too.
    EXPECT_NE(day, (VisitDay{kKey, "20240305"}));
}

TEST(VisitJoin, ComparesTheSixKeyColumnsInKeyOrderAndTheDateForADay)
{
    const QString six =
        "B.PATNUM = A.PATNUM AND B.EXMDAT = A.EXMDAT AND B.EXMSBK = A.EXMSBK"
        " AND B.EXMTYP = A.EXMTYP AND B.EXMKND = A.EXMKND AND B.EXMSEQ = A.EXMSEQ";
    const struct {
        QString b, a;
        VisitJoin on;
        QString join;
    } cases[] = {
        {"B", "A", VisitJoin::Key, six},
        {"B", "A", VisitJoin::Day, six + " AND B.ORDDAT = A.ORDDAT"},
        // The aliases as given, on either side: a table's own name, a row source's.
        {"IMMAGAMT", "V", VisitJoin::Key,
         "IMMAGAMT.PATNUM = V.PATNUM AND IMMAGAMT.EXMDAT = V.EXMDAT AND IMMAGAMT.EXMSBK = V.EXMSBK"
         " AND IMMAGAMT.EXMTYP = V.EXMTYP AND IMMAGAMT.EXMKND = V.EXMKND AND IMMAGAMT.EXMSEQ = V.EXMSEQ"},
    };
    // The andVisitJoin form is the same condition behind "   AND ", ready to follow an earlier
    // condition in a WHERE clause.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.join.toStdString());
        EXPECT_EQ(visitJoin(c.b, c.a, c.on), c.join);
        EXPECT_EQ(andVisitJoin(c.b, c.a, c.on), "   AND " + c.join);
    }
    // Without a third argument the join compares the six key columns and leaves the date out.
    EXPECT_EQ(visitJoin("B", "A"), six);

    // The days' table K of withVisitDays joins on the seven, or on the columns named.
    EXPECT_EQ(sameDayAsK("A"), visitJoin("A", "K", VisitJoin::Day));
    // Named columns replace the seven and appear in the order given, here ORDDAT before EXMSEQ.
    EXPECT_EQ(sameDayAsK("A", {"PATNUM", "ORDDAT", "EXMSEQ"}),
              "A.PATNUM = K.PATNUM AND A.ORDDAT = K.ORDDAT AND A.EXMSEQ = K.EXMSEQ");
}

TEST(VisitKeyColumns, KeyedRowTakesTheKeyWholeAndKeepsItsOtherColumns)
{
    const VisitDay day{kKey, "20240305"};
    // A day passed to keyed() sets the six columns only: the row keeps its own date.
    const IMRESVMTRow visit = keyed(day, IMRESVMTRow{.ORDDAT = "20240310", .CUSTCD = "H0001"});
    EXPECT_EQ(VisitKey::of(visit), kKey);
    EXPECT_EQ(visit.ORDDAT, "20240310");
    EXPECT_EQ(visit.CUSTCD, "H0001");

    // Unlike keyed(), dayKeyed() writes the date as well: the 20240310 given in the row is
    // replaced by 20240305 from the day, and EXMCOD is kept.
    const IMEXAMMTRow item = dayKeyed(day, IMEXAMMTRow{.ORDDAT = "20240310", .EXMCOD = "A001"});
    EXPECT_EQ(VisitDay::of(item), day);
    EXPECT_EQ(item.EXMCOD, "A001");
}
