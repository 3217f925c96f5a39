/*
 * Builds the two-part fee sheet as a report form and fills it with one print's values.
 * makeFeeSheet lays out a cover report and a table report and attaches their print handlers;
 * FillFeeSheet then sets the texts by item name and hands the table its rows. The two are tied
 * together by the item names and by the order of the six cells in a row, which the detail handler
 * reads back by index. How tall a group's block gets is settled only while it prints, from its
 * number of item lines.
 */
#include "screens/reception/TIMD100F2.h"

#include "platform/core/Settings.h"
#include "platform/report/Form.h"
#include "platform/report/RowSource.h"

#include <memory>

namespace fee {

using namespace report;

namespace {

Font feeFont(double pt, bool bold = false)
{
    Font f = Font::pt(QStringLiteral("굴림체"), pt);
    f.bold = bold;
    return f;
}

const QColor kFeeGrey(0xD3, 0xD3, 0xD3);


}  // namespace

std::unique_ptr<Form> makeFeeSheet()
{
    auto form = std::make_unique<Form>(QStringLiteral("TIMD100F2"));

    Report& cover = form->addReport(QStringLiteral("QuickRep1"), PageSetup::a4Portrait(10).withFrame(3), Unit::Px);
    cover.font = feeFont(10);
    Band& t = cover.addTitle(QStringLiteral("QRBand1"), 1040);
    t.addImage(QStringLiteral("QRImage1"), {0, 6, 140, 140}).setStretch();
    t.addBox(QStringLiteral("QRShape1"), {59, 200, 600, 80}).setPen(2).setFill(kFeeGrey);
    // The title label has the same left edge and width as the grey box behind it (59 and 600), so
    // centring the text in the label also centres it in the box. Move or widen the two together.
    t.addLabel(QStringLiteral("ql_title"), {59, 222, 600, 40}, QStringLiteral("건강진단 예상 수수료 견적서"),
               feeFont(28, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    t.addBox(QStringLiteral("QRShape2"), {59, 410, 600, 80}).setPen(2).setFill(kFeeGrey);
    // Halves the 80 high box that starts at 410: the workplace name stands above 450, the address
    // below it.
    t.addHLine(QStringLiteral("QRShape3"), {59, 450, 600, 0}).setPen(2);
    t.addLabel(QStringLiteral("ql_capcst"), {80, 418, 100, 24}, QStringLiteral("사업장명:"), feeFont(14, true));
    // Labels made with an empty text are blanks that FillFeeSheet fills by this name; a renamed
    // label has to be renamed there too.
    t.addLabel(QStringLiteral("ql_custnm"), {190, 418, 460, 24}, QString(), feeFont(14, true));
    t.addLabel(QStringLiteral("ql_addres"), {59, 462, 600, 20}, QString(), feeFont(10, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    // Lines centred on the page start at 0 and are 718 wide. Auto-size is off so that the label
    // keeps this width and the centring has room to work in.
    t.addLabel(QStringLiteral("ql_prndat"), {0, 625, 718, 30}, QString(), feeFont(18, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    t.addImage(QStringLiteral("QRImage2"), {0, 789, 150, 150}).setStretch();
    t.addLabel(QStringLiteral("ql_motto"), {0, 820, 718, 24}, QString(), feeFont(14)).setAlign(Align::Center).setAutoSize(false);
    t.addLabel(QStringLiteral("ql_hosnm1"), {0, 855, 718, 36}, QString(), feeFont(24, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    t.addLabel(QStringLiteral("ql_center1"), {0, 895, 718, 30}, QStringLiteral("산업보건센터"), feeFont(20, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    t.addImage(QStringLiteral("QRImage3"), {576, 899, 142, 142}).setStretch();
    // The logo setting is read when the report is about to print, not when the form is made.
    cover.onBeforePrint([](Report& r) {
        r.form().setPicture(QStringLiteral("QRImage2"), G_LogoImage.isEmpty() ? QString() : G_LogoImageO);
    });

    Report& table = form->addReport(QStringLiteral("QuickRep2"), PageSetup::a4Portrait(10).withFrame(3), Unit::Px);
    table.font = feeFont(9);
    Band& head = table.addPageHeader(QStringLiteral("QRBand2"), 105);
    head.addLabel(QStringLiteral("ql_caphos"), {35, 20, 110, 22}, QStringLiteral("◈ 검진기관:"), feeFont(14, true));
    head.addLabel(QStringLiteral("ql_hosnme"), {150, 20, 400, 22}, QString(), feeFont(14, true));
    head.addLabel(QStringLiteral("ql_capest"), {35, 50, 300, 22}, QStringLiteral("◈ 예상 수수료 견적"), feeFont(14, true));
    head.addImage(QStringLiteral("QRImage4"), {535, 20, 150, 40}).setStretch();
    head.addBox(QStringLiteral("QRShape4"), {35, 75, 650, 30}).setPen(2).setFill(kFeeGrey);
    // Left and right edge of each heading; the width is worked out from them, as 430 - 200 = 230
    // for ql_head2. The inner edges 200, 430, 520 and 590 are also the positions of the vertical
    // lines in the detail band, so a column is moved in both places.
    const struct {
        const char* name;
        const char* text;
        double l, r;
    } cols[] = {{.name = "ql_head1", .text = "유해인자", .l = 35, .r = 200},
                {.name = "ql_head2", .text = "검사항목", .l = 200, .r = 430},
                {.name = "ql_head3", .text = "검사수가", .l = 430, .r = 520},
                {.name = "ql_head4", .text = "대상인원", .l = 520, .r = 590},
                {.name = "ql_head5", .text = "합    계", .l = 590, .r = 685}};
    for (const auto& c : cols)
        head.addLabel(QString::fromLatin1(c.name), {c.l, 82, c.r - c.l, 16}, QString::fromUtf8(c.text), feeFont(9))
            .setAlign(Align::Center)
            .setAutoSize(false);
    table.onBeforePrint([](Report& r) {
        r.form().setPicture(QStringLiteral("QRImage4"), G_LogoImage.isEmpty() ? QString() : G_LogoImage);
    });

    // One block per group. The rule at 45 runs from 35 to 520 only, which leaves the head count
    // and the total undivided, and the line at 200 ends on it. The heights here are starting
    // values; the print handler sets them again for every group.
    Band& d = table.addDetail(QStringLiteral("QRBand6"), 70);
    d.addBox(QStringLiteral("QRShape6"), {35, 0, 650, 70}).setPen(2);
    d.addVLine(QStringLiteral("QRShape7"), {430, 0, 0, 70}).setPen(1);
    d.addVLine(QStringLiteral("QRShape8"), {520, 0, 0, 70}).setPen(1);
    d.addVLine(QStringLiteral("QRShape9"), {590, 0, 0, 70}).setPen(1);
    d.addVLine(QStringLiteral("QRShape10"), {200, 0, 0, 45}).setPen(1);
    d.addHLine(QStringLiteral("QRShape11"), {35, 45, 485, 0}).setPen(1);
    d.addMemo(QStringLiteral("qm_pkgnme"), {38, 5, 160, 36}, feeFont(9));
    // Names and prices are two separate memos that must stay level line by line. Without wrapping,
    // a long name cannot take a second line and push the names below it away from their prices.
    d.addMemo(QStringLiteral("qm_exmnme"), {203, 5, 225, 36}, feeFont(9)).setWrap(false);
    d.addMemo(QStringLiteral("qm_exmamt"), {433, 5, 85, 36}, feeFont(9)).setWrap(false).setAlign(Align::Right);
    d.addLabel(QStringLiteral("ql_gyecap"), {203, 51, 225, 16}, QStringLiteral("계"), feeFont(9, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    d.addLabel(QStringLiteral("ql_cstamt"), {433, 51, 85, 16}, QString(), feeFont(9, true))
        .setAlign(Align::Right)
        .setAutoSize(false);
    d.addLabel(QStringLiteral("ql_patcnt"), {523, 5, 65, 16}).setAlign(Align::Right).setAutoSize(false);
    d.addLabel(QStringLiteral("ql_totamt"), {593, 5, 90, 16}, QString(), feeFont(9, true))
        .setAlign(Align::Right)
        .setAutoSize(false);
    // A row per group: packages, item names and prices (one a line), amount, head count, total.
    d.onPrint([](BandPrint& p) {
        Form& f = p.form;
        // Splitting an empty text gives a list with one empty entry, not an empty list. A group
        // with neither names nor prices therefore gets its empty list here, so that it counts as 0
        // lines and not as 1.
        const QStringList names = p.cell(1).isEmpty() && p.cell(2).isEmpty() ? QStringList() : p.cell(1).split(u'\n');
        f.memo(QStringLiteral("qm_pkgnme")).setLines({p.cell(0)});
        f.memo(QStringLiteral("qm_exmnme")).setLines(names);
        f.memo(QStringLiteral("qm_exmamt")).setLines(names.isEmpty() ? QStringList() : p.cell(2).split(u'\n'));
        f.setText(QStringLiteral("ql_cstamt"), p.cell(3));
        f.setText(QStringLiteral("ql_patcnt"), p.cell(4));
        f.setText(QStringLiteral("ql_totamt"), p.cell(5));
        // The same band and items serve all groups, so each height and position that depends on
        // the line count is set on every pass; one left out would keep the size of the group
        // printed before.
        const BlockHeights h = HeightsFor(int(names.size()));
        p.band.height = h.band;
        f.setHeight(QStringLiteral("QRShape6"), h.band);
        for (const char* line : {"QRShape7", "QRShape8", "QRShape9"})
            f.setHeight(QString::fromLatin1(line), h.band);
        for (const char* cell : {"qm_pkgnme", "qm_exmnme", "qm_exmamt"})
            f.setHeight(QString::fromLatin1(cell), h.cells);
        f.setHeight(QStringLiteral("QRShape10"), h.line200);
        // The rule, the caption and the amount of the block's total row move down together below
        // the item lines.
        f.setTop(QStringLiteral("QRShape11"), h.hlineTop);
        f.setTop(QStringLiteral("ql_gyecap"), h.totalTop);
        f.setTop(QStringLiteral("ql_cstamt"), h.totalTop);
    });

    Band& sum = table.addSummary(QStringLiteral("QRBand7"), 30);
    sum.addBox(QStringLiteral("QRShape12"), {35, 0, 650, 30}).setPen(2).setFill(kFeeGrey);
    // The caption spans 35 to 590, the first four columns, which puts the grand total under the
    // column of the group totals.
    sum.addLabel(QStringLiteral("ql_capsum"), {35, 7, 555, 16}, QStringLiteral("총  합  계"), feeFont(9, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    sum.addLabel(QStringLiteral("ql_grandt"), {593, 7, 90, 16}, QString(), feeFont(9, true))
        .setAlign(Align::Right)
        .setAutoSize(false);
    Band& foot = table.addPageFooter(QStringLiteral("QRBand8"), 80);
    foot.addLabel(QStringLiteral("ql_center2"), {0, 25, 718, 30}, QStringLiteral("산 업 보 건 센 터"), feeFont(20, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    return form;
}

// Expects a form from makeFeeSheet. All amounts arrive as finished text and nothing is added up
// here, so the caller answers for the grand total matching the groups.
void FillFeeSheet(Form& form, const SheetValues& v, std::vector<SheetGroup> groups)
{
    form.setText(QStringLiteral("ql_custnm"), v.workplace);
    form.setText(QStringLiteral("ql_addres"), v.address);
    form.setText(QStringLiteral("ql_prndat"), v.date);
    form.setText(QStringLiteral("ql_motto"), v.motto);
    form.setText(QStringLiteral("ql_hosnm1"), v.institution);
    form.setText(QStringLiteral("ql_hosnme"), v.institution);
    form.setText(QStringLiteral("ql_grandt"), v.grandTotal);
    QList<QStringList> rows;
    // The cell order is what the detail handler relies on: 0 packages, 1 names, 2 prices, 3
    // amount, 4 head count, 5 total. Names and prices travel as one cell each, a line per item:
    // "A" and "B" become "A\nB" and are split again on printing. A line break inside a name would
    // count as a further item.
    for (const SheetGroup& g : groups)
        rows << QStringList{g.packages, g.lines.names.join(u'\n'), g.lines.prices.join(u'\n'), g.amount, g.headCount, g.total};
    form.report(QStringLiteral("QuickRep2")).setRows(report::RowSource::fromRows(rows));
}

}  // namespace fee
