/*
 * Checks that a layout writes named values into a record of fixed byte positions, or refuses them.
 * Values that cannot take their field raise a FieldError with the field's label, while a faulty
 * table or a value not supplied raises a std::logic_error. Widths are counted in code page bytes,
 * so a Hangul syllable takes two.
 */
#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"

#include <gtest/gtest.h>

namespace {

using cp949::Field;
using cp949::Layout;
using cp949::Missing;
using cp949::Pad;

// type, a 3-byte number, a 4-byte name, a 2-byte code on the left, blanks, "E".
Layout sampleLayout()
{
    // Positions count from 1, and each field starts where the one before it ends: 1, 2-4, 5-8,
    // 9-10, 11-13, 14.
    return Layout({Field::fixed(1, "9"), Field::number(2, 3, "num", "신장"), Field::text(5, 4, "name", "성명"),
                   Field::code(9, 2, "code", "코드", Pad::BlankLeft), Field::blanks(11, 3), Field::fixed(14, "E")},
                  14);
}

struct RecordCase {
    QString num, name, code;
    QString expected;
};

TEST(FixedRecord, EveryFieldTakesItsWidthWithItsPaddingAndMissingFill)
{
    const RecordCase cases[] = {
        {"7", "AB", "X", "9007AB   X   E"},
        {"", "", "", "9NNN    NN   E"},       // numbers and codes "N", a text blanks
        {"123", "가나다", "XY", "9123가나XY   E"},  // a text cut at a whole character
        {"12", "a가나", "1", "9012a가  1   E"},    // a cut character leaves a padded byte
    };
    const Layout layout = sampleLayout();
    for (const RecordCase& c : cases) {
        const QString r = layout.write({{"num", c.num}, {"name", c.name}, {"code", c.code}});
        EXPECT_EQ(r, c.expected) << c.name.toStdString();
        // Checked in bytes, since "9123가나XY   E" has only 12 characters.
        EXPECT_EQ(cp949::byteLength(r), 14);
    }
}

struct RefusalCase {
    QString num, name, code;
    QString label;
};

TEST(FixedRecord, AValueThatCannotTakeItsFieldIsRefusedNamingTheField)
{
    const RefusalCase cases[] = {
        {"1234", "A", "X", "신장"},           // a number never cut
        {"1", "A", "XYZ", "코드"},            // nor a code
        {"1", QString::fromUtf8("é"), "X", "성명"},  // a character the code page lacks
    };
    const Layout layout = sampleLayout();
    for (const RefusalCase& c : cases) {
        try {
            layout.write({{"num", c.num}, {"name", c.name}, {"code", c.code}});
            ADD_FAILURE() << "accepted " << c.label.toStdString();
        } catch (const cp949::FieldError& e) {
            // The label is the Korean one shown to users, not the key the value was passed under.
            EXPECT_EQ(e.label, c.label);
            EXPECT_TRUE(e.message().startsWith(c.label)) << e.message().toStdString();
        }
    }
}

TEST(FixedRecord, AnExactFieldTakesOnlyItsWidthAndZeroRightPadsOnTheRight)
{
    Field exact = Field::code(2, 3, "a", "응답", Pad::Exact);
    Field right = Field::code(5, 3, "b", "체질량", Pad::ZeroRight);
    const Layout layout({Field::fixed(1, "4"), exact, right}, 7);
    // "22" becomes "220": the zero goes after the digits.
    EXPECT_EQ(layout.write({{"a", "123"}, {"b", "22"}}), "4123220");
    EXPECT_EQ(layout.write({{"a", ""}, {"b", ""}}), "4NNNNNN");
    // "12" is one byte short of the exact field; "1" alone would fit the other.
    EXPECT_THROW(layout.write({{"a", "12"}, {"b", "1"}}), cp949::FieldError);
}

TEST(FixedRecord, ATableWithAGapOrTheWrongLengthIsAFault)
{
    // Byte 2 belongs to no field, although the last field does end at 4.
    EXPECT_THROW(Layout({Field::fixed(1, "1"), Field::blanks(3, 2)}, 4), std::logic_error);
    // The fields meet but end at byte 3, one short of the stated length.
    EXPECT_THROW(Layout({Field::fixed(1, "1"), Field::blanks(2, 2)}, 4), std::logic_error);
    // A name left out is a fault of the caller, unlike an empty value, which gets its missing
    // fill.
    EXPECT_THROW(sampleLayout().write({{"num", "1"}}), std::logic_error);
}

}  // namespace
