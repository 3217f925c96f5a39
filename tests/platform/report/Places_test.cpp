// The places builder: each kind of row becomes the element it declares, with
// the variant, suffix and offset of the call.
#include "platform/report/Places.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// The rows below hold this font by address, so it has to stand before the table and live as long
// as it does.
const Font kPlacesSmall = Font::pt(QStringLiteral("굴림체"), 8);

// Designated initializers must follow the field order of Place, and a field left out takes the
// struct's own default. The rows ql_text, ql_light name no kind and are still looked up as labels
// below.
const Place kPlacesRows[] = {
    {.name = "ql_cap",
     .x = 1,
     .y = 2,
     .w = 30,
     .h = 5,
     .kind = Place::Label,
     .only = 0,
     .text = "수진번호",
     .font = &kPlacesSmall,
     .align = Align::Right},
    {.name = "ql_text", .x = 1, .y = 8, .w = 100, .h = 5, .flags = Place::Wrap | Place::Stretch},
    {.name = "ql_light", .x = 40, .y = 2, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_only", .x = 1, .y = 20, .w = 30, .h = 5, .kind = Place::Label, .only = 'B'},
    {.name = "ql_rule", .x = 0, .y = 30, .w = 190, .h = 0, .kind = Place::HLine, .pen = 0.1, .flags = Place::Dotted},
    {.name = "ql_frame", .x = 0, .y = 40, .w = 60, .h = 7, .kind = Place::Box, .pen = 0.2},
    {.name = "ql_date",
     .x = 20,
     .y = 50,
     .w = 50,
     .h = 5,
     .kind = Place::DateTime,
     .only = 0,
     .text = "yyyy-MM-dd",
     .font = &kPlacesSmall},
    {.name = "qm_memo", .x = 0, .y = 60, .w = 100, .h = 10, .kind = Place::Memo},
};

}  // namespace

TEST(Places, EveryKindOfRowBecomesItsElement)
{
    Form form(QStringLiteral("F"));
    Report& r = form.addReport(QStringLiteral("R"), PageSetup::a4Portrait(), Unit::Mm);
    Band& band = r.addTitle(QStringLiteral("B"), 100);
    // The suffix is added to the names looked up below and the offset to the positions: ql_cap at
    // (1, 2) lands at (3, 5), its 30 by 5 size unchanged.
    placeAll(band, std::begin(kPlacesRows), std::end(kPlacesRows),
             {.variant = 'A', .suffix = QStringLiteral("1"), .offset = {2, 3}});

    const Label& cap = form.label(QStringLiteral("ql_cap1"));
    EXPECT_EQ(cap.geometry(), QRectF(3, 5, 30, 5));
    EXPECT_EQ(cap.text, QStringLiteral("수진번호"));
    EXPECT_EQ(cap.font, kPlacesSmall);
    EXPECT_EQ(cap.align, Align::Right);
    // A plain label keeps autoSize; ql_text with Wrap and Stretch, and ql_light with Fixed, lose
    // it.
    EXPECT_TRUE(cap.autoSize);
    EXPECT_FALSE(cap.fill.isValid());

    const Label& text = form.label(QStringLiteral("ql_text1"));
    EXPECT_TRUE(text.wrap && text.stretch);
    EXPECT_FALSE(text.autoSize);
    // The row gives no font, so the label has the report's.
    EXPECT_EQ(text.font, r.font);

    const Label& light = form.label(QStringLiteral("ql_light1"));
    EXPECT_FALSE(light.autoSize);
    EXPECT_FALSE(light.wrap);
    // The fill is read as alpha, red, green, blue: 0xff00ff00 is opaque green. A row without one
    // leaves an invalid colour, as ql_cap shows.
    EXPECT_EQ(light.fill, QColor(Qt::green));

    EXPECT_FALSE(form.has(QStringLiteral("ql_only1")));  // another variant's row

    const Shape& rule = form.shape(QStringLiteral("ql_rule1"));
    EXPECT_EQ(rule.shape, ShapeKind::HLine);
    EXPECT_DOUBLE_EQ(rule.penWidth, 0.1);
    EXPECT_TRUE(rule.dotted);
    const Shape& frame = form.shape(QStringLiteral("ql_frame1"));
    EXPECT_EQ(frame.shape, ShapeKind::Box);
    EXPECT_EQ(frame.geometry(), QRectF(2, 43, 60, 7));
    EXPECT_DOUBLE_EQ(frame.penWidth, 0.2);
    EXPECT_FALSE(frame.dotted);

    // The cast is unchecked: it holds only because the row's DateTime kind makes a SysData. The
    // row's text becomes its format, not a caption.
    const auto& date = static_cast<const SysData&>(form.element(QStringLiteral("ql_date1")));
    EXPECT_EQ(date.sys, SysKind::DateTime);
    EXPECT_EQ(date.format, QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(date.font, kPlacesSmall);

    EXPECT_EQ(form.memo(QStringLiteral("qm_memo1")).geometry(), QRectF(2, 63, 100, 10));
    // In the table's order.
    ASSERT_EQ(band.elements().size(), 7u);
    // Eight rows less ql_only make seven elements, so ql_frame moves from index 5 in the table to
    // index 4 in the band.
    EXPECT_EQ(band.elements()[4]->name(), QStringLiteral("ql_frame1"));
}
