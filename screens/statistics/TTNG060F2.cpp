/*
 * Builds the landscape A4 list from a page header, a detail band and a page footer, and fills a
 * finished form with title, logo and rows. The two steps meet through element names:
 * MakeFindingsForm creates the elements, while FillFindingsForm and the print callback address
 * them by the same names, so a rename has to be made on both sides. One list of column edges
 * places captions, rules and cells, which keeps them aligned.
 */
#include "screens/statistics/TTNG060F2.h"

#include "platform/report/RowSource.h"

namespace tng060 {

using report::Align;
using report::Font;

namespace {

// The column rules of the band, 1047 wide.
const QList<double> kTng060Rules = {0, 35, 105, 165, 225, 325, 395, 505, 690, 850, 1047};

}  // namespace

std::unique_ptr<report::Form> MakeFindingsForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TTNG060F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Landscape(10), report::Unit::Px);
    r.font = Font::pt(QStringLiteral("굴림체"), 9);
    report::Band& head = r.addPageHeader(QStringLiteral("QRBand1"), 80);
    head.addLabel(QStringLiteral("ql_title"), {0, 5, 1047, 32}, {}, Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(Align::Center);
    head.addImage(QStringLiteral("QRImage1"), {0, 0, 150, 40});
    head.addBox(QStringLiteral("qs_bar"), {0, 50, 1047, 28}).setFill(QColor(0xd3, 0xd3, 0xd3));
    const QStringList captions = {"순번", "검진일자", "수진번호", "수진자명", "주민등록번호",
                                  "판정일자", "부 서 명", "소 견 명", "사 업 장", "소 재 지"};
    // Column i lies between edges i and i + 1, so ten captions need eleven edges; caption 1 gets x
    // = 35 and width 105 - 35 = 70.
    for (int i = 0; i < captions.size(); ++i) {
        const double x = kTng060Rules[i], w = kTng060Rules[i + 1] - x;
        head.addLabel(QStringLiteral("ql_head%1").arg(i), {x, 56, w, 18}, captions[i]).setAlign(Align::Center);
        if (i > 0)
            head.addVLine(QStringLiteral("qs_headrule%1").arg(i), {x, 50, 0, 28});
    }
    report::Band& row = r.addDetail(QStringLiteral("QRBand3"), 24);
    row.addBox(QStringLiteral("qs_frame"), {0, 0, 1047, 24});
    // The first and last edges are left out because the frame box already draws them.
    for (int i = 1; i + 1 < kTng060Rules.size(); ++i)
        row.addVLine(QStringLiteral("qs_rule%1").arg(i), {kTng060Rules[i], 0, 0, 24});
    const QStringList labels = {"ql_seqnum", "ql_orddat", "ql_patnum", "ql_patnme", "ql_resno", "ql_jugdat"};
    for (int i = 0; i < labels.size(); ++i)
        row.addLabel(labels[i], {kTng060Rules[i] + 2, 4, kTng060Rules[i + 1] - kTng060Rules[i] - 4, 16})
            .setAlign(Align::Center);
    const QStringList memos = {"qm_deptnm", "qm_jugnme", "qm_custnm", "qm_addres"};
    for (int i = 0; i < memos.size(); ++i) {
        // The memos follow the six labels, hence the offset of 6: memo 0 starts at 395 + 2 and is
        // 505 - 395 - 4 = 106 wide.
        const double x = kTng060Rules[6 + i];
        row.addMemo(memos[i], {x + 2, 3, kTng060Rules[7 + i] - x - 4, 18}, Font::pt(QStringLiteral("굴림체"), 8))
            .setWrap(true)
            .setStretch();
    }
    // The name lists are captured by value because the callback outlives this function's locals.
    // Their order is the cell order: cells 0 to 5 go to the labels, 6 to 9 to the memos.
    row.onPrint([labels, memos](report::BandPrint& p) {
        for (int i = 0; i < labels.size(); ++i)
            p.form.setText(labels[i], p.cell(i).trimmed());
        for (int i = 0; i < memos.size(); ++i)
            p.form.setLines(memos[i], {p.cell(labels.size() + i).trimmed()});
    });
    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand2"), 24);
    foot.addLabel(QStringLiteral("ql_issued"), {0, 4, 70, 16}, QStringLiteral("발행일자:"));
    foot.addDateTime(QStringLiteral("QRSysData1"), {70, 4, 200, 16});
    foot.addPageNumber(QStringLiteral("QRSysData2"), {0, 4, 1047, 16}, QStringLiteral("-     {n}     -"))
        .setAlign(Align::Center);
    return form;
}

void FillFindingsForm(report::Form& form, const QString& title, const QString& logo, const QList<QStringList>& lines)
{
    form.setText(QStringLiteral("ql_title"), title);
    if (!logo.isEmpty())
        form.setPicture(QStringLiteral("QRImage1"), logo);
    // Each line must hold its ten cells in the order in which the print callback reads them by
    // index.
    form.report(QStringLiteral("QuickRep1")).setRows(report::RowSource::fromRows(lines));
}

}  // namespace tng060
