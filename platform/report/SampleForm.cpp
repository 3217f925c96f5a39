/*
 * Builds the form of a result list and fills it, two steps joined only by the names of the report
 * and its items. makeResultList() lays out the bands and gives the detail band a print handler;
 * fillResultList() later sets the header and footer texts and hands over the rows. The handler
 * puts a row's cells into the band's items and reshapes the band for a text or a plain result. An
 * item renamed in the layout must be renamed in the handler and the filling too.
 */
#include "platform/report/SampleForm.h"

namespace report::samples {

namespace {

const Font kText = Font::pt(QStringLiteral("굴림체"), 9);
// Kept in the order of the row columns First to RangeB, because the print handler reads column
// First + c for label c.
const char* const kResultLabels[] = {"ql_rslt41", "ql_rslt42", "ql_oldr41", "ql_rstunt", "ql_refere", "ql_referb"};
// Column edges of the list, in millimetres from the band's left.
const double kEdges[] = {0, 70, 95, 120, 140, 155, 172.5, 190};

constexpr double kRow = 7;
constexpr double kTextRow = 12;

}  // namespace

std::unique_ptr<Form> makeResultList()
{
    auto form = std::make_unique<Form>(QStringLiteral("TRESLIST"));
    Report& r = form->addReport(QStringLiteral("QuickRep4"), PageSetup::a4Portrait(10), Unit::Mm);
    r.font = kText;

    Band& head = r.addPageHeader(QStringLiteral("QRBand4"), 37);
    head.addImage(QStringLiteral("QRImage1"), {0, 0, 40, 12}).setStretch();
    head.addLabel(QStringLiteral("ql_title4"), {0, 2, 190, 8}, QStringLiteral(" 검 사 결 과 표 "),
                  Font::pt(QStringLiteral("굴림체"), 16).setBold().setUnderline())
        .setAlign(Align::Center);
    const struct {
        const char* caption;
        const char* value;
        double x, y;
    } block[] = {{.caption = "수진번호", .value = "ql_patno4", .x = 0, .y = 15},
                 {.caption = "수진자명", .value = "ql_patnm4", .x = 0, .y = 20},
                 {.caption = "주민등록번호", .value = "ql_resno4", .x = 60, .y = 15},
                 {.caption = "검진일자", .value = "ql_orddt4", .x = 60, .y = 20}};
    int n = 0;
    for (const auto& b : block) {
        head.addLabel(QStringLiteral("ql_cap4%1").arg(++n), {b.x, b.y, 20, 5}, QString::fromUtf8(b.caption));
        head.addLabel(QString::fromLatin1(b.value), {b.x + 25, b.y, 30, 5});
    }
    head.addBarcode(QStringLiteral("ql_barcod"), {130, 14, 60, 8}, 20).setAlign(Align::Right);
    head.addHLine(QStringLiteral("ql_headtop"), {0, 27, 190, 0}).setPen(0.3);
    const char* const heads[] = {"검   사   항   목", "1차 결과", "2차 결과", "이전결과", "단  위", "정상 A", "정상 B"};
    // Seven heads need eight edges: head c runs from edge c to edge c + 1, so head 1 lies between
    // 70 and 95 mm.
    for (int c = 0; c < 7; ++c)
        head.addLabel(QStringLiteral("ql_head4%1").arg(c), {kEdges[c], 29.5, kEdges[c + 1] - kEdges[c], 5},
                      QString::fromUtf8(heads[c]))
            .setAlign(Align::Center);
    head.addHLine(QStringLiteral("ql_headbot"), {0, 36.5, 190, 0}).setPen(0.3);

    Band& detail = r.addDetail(QStringLiteral("QRBand6"), kRow);
    detail.addLabel(QStringLiteral("ql_grpnm4"), {1, 1.5, 28, 5});
    detail.addLabel(QStringLiteral("ql_exmnm4"), {30, 1.5, 40, 5});
    // Label c stands in list column c + 1, since the first column holds the group and item names.
    for (int c = 0; c < 6; ++c)
        detail.addLabel(QString::fromLatin1(kResultLabels[c]), {kEdges[c + 1], 1.5, kEdges[c + 2] - kEdges[c + 1], 5})
            .setAlign(Align::Center);
    // Lies over the six result labels (71 to 189 mm), so it starts disabled and the handler
    // enables either the memo or the labels.
    detail.addMemo(QStringLiteral("qm_rsltx4"), {71, 1, 118, 10}).setEnabled(false);
    for (int c = 0; c < 8; ++c)
        detail.addVLine(QStringLiteral("ql_vertl%1").arg(c), {kEdges[c] - 0.5, 0, 1, kRow}).setPen(0.2);
    detail.addHLine(QStringLiteral("ql_hortop"), {0, 0, 190, 0}).setPen(0.2);
    detail.addHLine(QStringLiteral("ql_dotlin"), {30, 0, 160, 0}).setPen(0.2, true);
    detail.addHLine(QStringLiteral("ql_horbot"), {0, kRow, 190, 0}).setPen(0.3);

    // The same items serve one row after another, so the handler sets each property for both kinds
    // of row; one set for text results alone would carry over to the next row.
    detail.onPrint([](BandPrint& p) {
        Form& f = p.form;
        const bool textResult = p.cell(Type) == u"T"_qs;
        for (int c = 0; c < 6; ++c) {
            Label& l = f.label(QString::fromLatin1(kResultLabels[c]));
            l.text = textResult ? QString() : p.cell(First + c);
            l.setEnabled(!textResult);
        }
        // The inner rules at 95 to 172.5 mm would run through the memo; those at 0, 70 and 190 mm
        // stay as its frame.
        for (int c = 2; c <= 6; ++c)
            f.setEnabled(QStringLiteral("ql_vertl%1").arg(c), !textResult);
        Memo& memo = f.memo(QStringLiteral("qm_rsltx4"));
        memo.clear();
        memo.setEnabled(textResult);
        // A text from the second round takes precedence over the first round's.
        if (textResult)
            memo.addLine(p.cell(Second).isEmpty() ? p.cell(First) : p.cell(Second));
        // The taller row has room for the memo, which ends at 11 mm. The vertical rules and the
        // bottom rule are moved to the same height below, or they would end at the old one.
        p.band.height = textResult ? kTextRow : kRow;
        for (int c = 0; c < 8; ++c)
            f.setHeight(QStringLiteral("ql_vertl%1").arg(c), p.band.height);
        f.setTop(QStringLiteral("ql_horbot"), p.band.height);
        f.setText(QStringLiteral("ql_grpnm4"), p.cell(Group));
        f.setText(QStringLiteral("ql_exmnm4"), p.cell(Item));
        // One of the two top rules is enabled, never both: solid across the list where a group
        // name stands, otherwise dotted from 30 mm, leaving the group column open.
        const bool groupStarts = !p.cell(Group).isEmpty();
        f.setEnabled(QStringLiteral("ql_hortop"), groupStarts);
        f.setEnabled(QStringLiteral("ql_dotlin"), !groupStarts);
        f.setEnabled(QStringLiteral("ql_horbot"), p.isLastRow());
    });

    Band& foot = r.addPageFooter(QStringLiteral("QRBand5"), 8);
    foot.addDateTime(QStringLiteral("ql_prndat4"), {0, 2, 60, 5}, QStringLiteral("yyyy-MM-dd hh:mm"));
    foot.addPageNumber(QStringLiteral("ql_pageno4"), {0, 2, 190, 5}, QStringLiteral("{n} / {m}"))
        .setAlign(Align::Center);
    foot.addLabel(QStringLiteral("ql_Locatenm4"), {130, 2, 60, 5}, QString(), Font(kText).setBold())
        .setAlign(Align::Right);
    return form;
}

void fillResultList(Form& form, const ResultListHeader& header, RowSource rows)
{
    form.setText(QStringLiteral("ql_patno4"), header.patnum);
    form.setText(QStringLiteral("ql_patnm4"), header.name);
    form.setText(QStringLiteral("ql_resno4"), header.residentNo);
    form.setText(QStringLiteral("ql_orddt4"), header.examDate);
    // Code 39 starts and stops with an asterisk, so the number 12345 is set as *12345*.
    form.setText(QStringLiteral("ql_barcod"), QStringLiteral("*") + header.patnum + QStringLiteral("*"));
    form.setText(QStringLiteral("ql_Locatenm4"), header.institution);
    // Clearing matters when a form is filled again: the logo set before would otherwise stay.
    if (header.logo.isEmpty())
        form.image(QStringLiteral("QRImage1")).clearPicture();
    else
        form.setPicture(QStringLiteral("QRImage1"), header.logo);
    form.report(QStringLiteral("QuickRep4")).setRows(std::move(rows));
}

}  // namespace report::samples
