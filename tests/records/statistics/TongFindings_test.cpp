// Findings of confirmed visits for the yearly and related-disease lists.
#include "TongFixture.h"
#include "records/statistics/RIMTONGMT.h"

using tongtest::tongRows;

// Adds nothing to TongTest; the empty subclass gives these tests a suite name of their own, which
// TEST_P and the last line of the file refer to. The data comes from the inherited SetUp, which
// runs before each test.
class TongFindings : public TongTest {};

// The list folds the rounds of a visit into one row: EXMSEQ is the last round matched, ORDDAT the
// first round's date, ORDDT2 the second's. P1 has findings in both rounds, so an empty type gives
// round 2 with both dates, while "D1", found in round 1 alone, gives round 1 and leaves ORDDT2
// blank although the 0320 round exists.
TEST_P(TongFindings, ExamineesWithFindingsOfAType)
{
    // In the filter ORDDT2 is the end of the period; in the expected rows the same name holds the
    // second round's date.
    const TongFilter march{.ORDDAT = "20250301", .ORDDT2 = "20250331"};
    struct Case {
        const char* name;
        TongFilter filter;
        // Empty asks for no particular type. "A" picks confirmed rounds that have no finding line,
        // such as P2's 0215 visit.
        const char* jugtyp;
        const char* sort;
        const char* direction;
        QStringList rows;  // PATNUM|EXMSEQ|ORDDAT|ORDDT2|CUSTNM
    };
    // P4 has no resident number, C003 is no workplace of type "1"; P1's later
    // rounds of status "B" are no confirmed rounds.
    const Case cases[] = {
        {"every confirmed visit", march, "", "ORD", "A",
         {"P1|2|20250305|20250320|가나상사", "P3|1|20250312||다라공업"}},
        {"descending", march, "", "ORD", "D", {"P3|1|20250312||다라공업", "P1|2|20250305|20250320|가나상사"}},
        {"by name descending", march, "", "PNM", "D",
         {"P3|1|20250312||다라공업", "P1|2|20250305|20250320|가나상사"}},
        {"type of the first round", march, "D1", "ORD", "A", {"P1|1|20250305||가나상사", "P3|1|20250312||다라공업"}},
        // Found by its second round: the first round's date stays in ORDDAT.
        {"type of the second round", march, "C1", "ORD", "A", {"P1|2|20250305|20250320|가나상사"}},
        {"kind in package and line", {.ORDDAT = "20250301", .ORDDT2 = "20250331", .EXMKND = "01"}, "D1", "PNO", "D",
         {"P3|1|20250312||다라공업", "P1|1|20250305||가나상사"}},
        {"kind of no line", {.ORDDAT = "20250301", .ORDDT2 = "20250331", .EXMKND = "02"}, "D1", "ORD", "A", {}},
        {"rounds without findings", {.ORDDAT = "20250201", .ORDDT2 = "20250331"}, "A", "ORD", "A",
         {"P2|1|20250215||가나상사"}},
    };
    for (const Case& c : cases) {
        RIMTONGMT r;
        // A select that finds nothing returns -1, not 0, so an empty expectation is turned into
        // -1.
        EXPECT_EQ(r.SelectExamineesWithFindings(c.filter, c.jugtyp, c.sort, c.direction),
                  c.rows.isEmpty() ? -1 : c.rows.size())
            << c.name;
        EXPECT_EQ(tongRows(r, {"PATNUM", "EXMSEQ", "ORDDAT", "ORDDT2", "CUSTNM"}), c.rows) << c.name;
    }
}

// One row per finding line, not per visit: P1 appears twice, each time with the date of that
// round. P4 is listed here despite the blank resident number, which must come back as " ". The
// order is not by date, as P4's 0311 line follows P1's 0320 line.
TEST_P(TongFindings, OneRowPerFindingLine)
{
    struct Case {
        const char* jugtyp;
        QStringList rows;  // PATNUM|EXMSEQ|ORDDAT|JUGCOD|JUGNME|JUGTXT|RESNO
    };
    // Type "A" gives no rows here, since a round without findings has no line to show.
    for (const Case& c : {Case{"",
                               {"P1|1|20250305|J1|소견J1|조치J1|8001011000001", "P3|1|20250312|J1|소견J1|조치J1|8503031000003",
                                "P1|2|20250320|J2|소견J2|조치J2|8001011000001", "P4|1|20250311|J3|소견J3|조치J3| "}},
                          Case{"C2", {"P4|1|20250311|J3|소견J3|조치J3| "}}, Case{"A", {}}}) {
        RIMTONGMT r;
        EXPECT_EQ(r.SelectFindingsOfExaminees({.ORDDAT = "20250301", .ORDDT2 = "20250331"}, c.jugtyp),
                  c.rows.isEmpty() ? -1 : c.rows.size())
            << c.jugtyp;
        EXPECT_EQ(tongRows(r, {"PATNUM", "EXMSEQ", "ORDDAT", "JUGCOD", "JUGNME", "JUGTXT", "RESNO"}), c.rows)
            << c.jugtyp;
    }
}

// The disease code stands on P1's first-round line only, yet the row carries the dates of rounds 2
// and 3 as well. The third, 20250325, has status "B", so a later round need not be confirmed to
// give its date. P3 has a finding without a disease code and is therefore missing even from "any
// disease".
TEST_P(TongFindings, FirstRoundsOfARelatedDiseaseWithLaterRoundDates)
{
    struct Case {
        const char* name;
        TongFilter filter;
        const char* relcod;
        const char* sort;
        const char* direction;
        QStringList rows;  // PATNUM|ORDDAT|ORDDT2|ORDDT3|DEPTNM
    };
    const TongFilter march{.ORDDAT = "20250301", .ORDDT2 = "20250331"};
    // P1's third round of another reservation is not this visit's.
    const Case cases[] = {
        {"one disease", march, "R1", "ORD", "A", {"P1|20250305|20250320|20250325|생산"}},
        {"any disease", march, "", "ORD", "A", {"P1|20250305|20250320|20250325|생산", "P4|20250311|||품질"}},
        {"by department descending", march, "", "DPT", "D", {"P4|20250311|||품질", "P1|20250305|20250320|20250325|생산"}},
        {"kind exact", {.ORDDAT = "20250301", .ORDDT2 = "20250331", .EXMKND = "02"}, "", "ORD", "A",
         {"P4|20250311|||품질"}},
        {"no such disease", march, "R9", "ORD", "A", {}},
    };
    for (const Case& c : cases) {
        RIMTONGMT r;
        EXPECT_EQ(r.SelectExamineesByRelatedDisease(c.filter, c.relcod, c.sort, c.direction),
                  c.rows.isEmpty() ? -1 : c.rows.size())
            << c.name;
        EXPECT_EQ(tongRows(r, {"PATNUM", "ORDDAT", "ORDDT2", "ORDDT3", "DEPTNM"}), c.rows) << c.name;
    }
}

// R1 stands on P1's 0305 line, but the L0002 result comes from the 0320 round: the related
// examinee's later rounds are searched too. RSLTYP is no column of the result rows the fixture
// writes; it comes from the item's row in QVSITEMT.
TEST_P(TongFindings, ItemResultsOfTheRelatedExaminees)
{
    struct Case {
        const char* name;
        const char* relcod;
        // An empty list asks for no items and gives no rows, unlike an empty relcod, which takes
        // any disease.
        QStringList exmcods;
        QStringList rows;  // PATNUM|EXMKND|EXMSEQ|ORDDAT|EXMCOD|RESLT1|RSLTYP
    };
    // P1's 2024 visit lies before the listed first round, P4's 0316 visit is not
    // judged, its L0002 not in use; L0009 is not asked for.
    const Case cases[] = {
        {"one disease", "R1", {"L0001", "L0002"},
         {"P1|01|1|20250305|L0001|120|N", "P1|01|2|20250320|L0002|150|T"}},
        {"any disease", "", {"L0001", "L0002"},
         {"P1|01|1|20250305|L0001|120|N", "P1|01|2|20250320|L0002|150|T", "P4|02|1|20250311|L0001|70|N"}},
        {"one item", "", {"L0002"}, {"P1|01|2|20250320|L0002|150|T"}},
        {"no items", "", {}, {}},
        {"no such disease", "R9", {"L0001"}, {}},
    };
    for (const Case& c : cases) {
        RIMTONGMT r;
        EXPECT_EQ(r.SelectItemResultsOfRelated({.ORDDAT = "20250301", .ORDDT2 = "20250331"}, c.relcod, c.exmcods),
                  c.rows.isEmpty() ? -1 : c.rows.size())
            << c.name;
        EXPECT_EQ(tongRows(r, {"PATNUM", "EXMKND", "EXMSEQ", "ORDDAT", "EXMCOD", "RESLT1", "RSLTYP"}), c.rows)
            << c.name;
    }
}

QVS_BOTH_ENGINES(TongFindings);
