// The result lists' row rules: bounds by sex, reference ranges in each list's
// style, marks against the bounds and the classes, and the normal result.
#include "app/kit/ResultRows.h"
#include "records/exam/RIMEXAMMT.h"

#include <gtest/gtest.h>

using kit::RangeStyle;
using kit::ResultRow;

// Each field of the record is a column held as a list, and entry i of every list belongs to row i.
TEST(KitResultRows, EachRowTakesTheBoundsOfTheExamineesSex)
{
    RIMEXAMMT r;
    r.EXMCOD.setList({"L1", "L2"});
    r.RSLTYP.setList({"D", "W"});
    r.RESLT1.setList({"13.5", "양성"});
    r.MALELP.setList({"13", "-"});
    r.MALEHP.setList({"17", ""});
    r.FELELP.setList({"12", "+"});
    r.FELEHP.setList({"16", ""});
    r.RSTUNT.setList({"g/dL"});  // a shorter column reads empty beyond its end
    // The flag picks the pair of bounds: true reads MALELP and MALEHP, false reads FELELP and
    // FELEHP. The other fields are the same for both.
    const std::vector<ResultRow> men = kit::ResultRows(r, 2, true), women = kit::ResultRows(r, 2, false);
    ASSERT_EQ(men.size(), 2u);
    ASSERT_EQ(women.size(), 2u);
    EXPECT_EQ(men[0].low + "~" + men[0].high, "13~17");
    EXPECT_EQ(women[0].low + "~" + women[0].high, "12~16");
    EXPECT_EQ(men[1].low, "-");
    EXPECT_EQ(women[1].low, "+");
    EXPECT_EQ(men[0].RSTUNT, "g/dL");
    EXPECT_EQ(men[1].RSTUNT, "");
    EXPECT_EQ(men[1].RESLT1, "양성");
    // The word result against each sex's normal word.
    EXPECT_EQ(kit::BoundMark(men[1]), kit::kLowMark);
    EXPECT_EQ(kit::BoundMark(women[1]), "");
    // A negative row count yields an empty list.
    EXPECT_TRUE(kit::ResultRows(r, -1, true).empty());
}

// The same bounds are written in four ways, and the columns of the table hold the expected text
// for each style.
TEST(KitResultRows, ReferenceRangeInEachListsStyle)
{
    struct Case {
        const char *type, *low, *high;
        bool hasResult;
        const char *judged, *entered, *checked, *listed;
    };
    // With only a low bound of "10", Judged and Listed keep the tilde while Entered and Checked
    // drop it. With only a high bound, Judged and Listed show nothing. Entered and Checked also
    // trim the bounds.
    const Case cases[] = {
        {"D", "10", "20", true, "10~20", "10~20", "10~20", "10~20"},
        {"D", "10", "", true, "10~", "10", "10", "10~"},
        {"D", "", "20", true, "", "~20", "~20", ""},
        {"D", " 10 ", " 20 ", true, " 10 ~ 20 ", "10~20", "10~20", " 10 ~ 20 "},
        {"W", "NEG", "", true, "-", "-", "NEG", "NEG"},
        {"W", "음성", "", false, "-", "음성", "음성", "음성"},
        {"T", "양성", "x", true, "+", "양성", "양성", "양성"},
        {" D", "1", "2", true, "1", "1", "1~2", "1"},  // only the checked list trims the type
    };
    for (const Case& c : cases) {
        const QString what = QStringLiteral("%1 [%2] [%3]").arg(c.type, c.low, c.high);
        EXPECT_EQ(kit::RangeText(c.type, c.low, c.high, RangeStyle::Judged, c.hasResult), c.judged) << what.toStdString();
        // Entered depends on hasResult: for type "W" the normal word "NEG" becomes "-" once there
        // is a result, while "음성" without one is shown as it stands. Judged gives the sign in both
        // cases.
        EXPECT_EQ(kit::RangeText(c.type, c.low, c.high, RangeStyle::Entered, c.hasResult), c.entered) << what.toStdString();
        EXPECT_EQ(kit::RangeText(c.type, c.low, c.high, RangeStyle::Checked, c.hasResult), c.checked) << what.toStdString();
        EXPECT_EQ(kit::RangeText(c.type, c.low, c.high, RangeStyle::Listed, c.hasResult), c.listed) << what.toStdString();
    }
}

TEST(KitResultRows, MarksAgainstTheBoundsAndTheClasses)
{
    // bound is the mark from the limits alone; classed is the mark after the two classes have had
    // their say.
    struct Case {
        const char *type, *result, *low, *high, *JUGTYP, *JUGTP2;
        const char *bound, *classed;
    };
    const Case cases[] = {
        {"D", "9", "10", "20", "", "", "◀", "◀"},
        {"D", "21", "10", "20", "", "", "▶", "▶"},
        {"D", "<21", "10", "20", "", "", "▶", "▶"},  // signs are no part of the number
        {"D", "15", "10", "20", "", "", "", ""},
        {"D", "20", "10", "20", "", "", "", ""},    // a bound itself is inside
        {"D", "12*", "10", "20", "", "", "", ""},   // no number
        {"D", "15", "10", "", "", "", "", ""},      // a bound missing
        {"D", "-", "10", "20", "", "", "", ""},
        {"W", "POS", "음성", "", "", "", "◀", "◀"},
        {"W", "neg", "-", "", "", "", "", ""},
        {"W", "흐림", "맑음", "", "", "", "", ""},   // a normal word other than "-"/"+"
        {"T", "9", "10", "20", "", "", "", ""},
        {"D", "15", "10", "20", "B", "", "", "◀"},
        {"D", "15", "10", "20", "A", "C", "", "▶"},
        {"D", "9", "10", "20", "A", "A", "◀", "◀"},
        {"D", "21", "10", "20", "", "B", "▶", "◀"},
    };
    for (const Case& c : cases) {
        // Fields not named here stay empty, which is enough since BoundMark is tested on type,
        // result and bounds.
        const ResultRow row{.RSLTYP = c.type, .RESLT1 = c.result, .low = c.low, .high = c.high};
        const QString bound = kit::BoundMark(row);
        // For type "D" the result must be a number and both bounds present: "<21" is read as 21,
        // above 20, and gets ▶, while "12*" gets nothing. For type "W" a result on the other side
        // of the normal word gets ◀, whichever sign is normal.
        EXPECT_EQ(bound, QString::fromUtf8(c.bound)) << c.type << " " << c.result << " " << c.low;
        // The classes are laid over the bound's mark. In these cases a "B" in either one gives ◀,
        // even over a ▶ from the bound, a "C" in JUGTP2 gives ▶, and "A" or empty leaves the mark
        // as it was.
        EXPECT_EQ(kit::ClassMark(bound, c.JUGTYP, c.JUGTP2), QString::fromUtf8(c.classed))
            << c.result << " " << c.JUGTYP << c.JUGTP2;
    }
}

TEST(KitResultRows, NormalResult)
{
    // Type "D" loses its signs, so "<0.5+" becomes "0.5" and a lone "-" becomes empty. Type "W"
    // turns a known word into "-" or "+" but keeps a graded "1+". Type "T" is returned unchanged,
    // angle brackets included.
    const std::pair<ResultRow, const char*> cases[] = {
        {{.RSLTYP = "D", .RESLT1 = "<0.5+"}, "0.5"},
        {{.RSLTYP = "D", .RESLT1 = "-"}, ""},
        {{.RSLTYP = "W", .RESLT1 = "Negative"}, "-"},
        {{.RSLTYP = "W", .RESLT1 = "양성"}, "+"},
        {{.RSLTYP = "W", .RESLT1 = "1+"}, "1+"},
        {{.RSLTYP = "T", .RESLT1 = "<text>"}, "<text>"},
    };
    for (const auto& [row, normal] : cases)
        EXPECT_EQ(kit::NormalResult(row), QString::fromUtf8(normal)) << row.RESLT1.toStdString();
}
