#include "screens/exchange/TCLO010F2.h"

#include "app/common/Utilities.h"
#include "platform/core/Settings.h"

#include <QFileInfo>

namespace clo010f2 {

qint64 WholeNumber(const QString& cell)
{
    bool ok = false;
    const double v = ReplaceChar(cell.trimmed(), QStringLiteral(","), QString()).toDouble(&ok);
    return ok ? qint64(v) : 0;
}

namespace {
QString closingCommas(qint64 v)
{
    const QString digits = AddThousandsCommas(QString::number(v < 0 ? -v : v));
    return v < 0 ? QStringLiteral("-") + digits : digits;
}
}  // namespace

std::unique_ptr<report::Form> MakeForm()
{
    using report::Align;
    using report::Font;
    auto form = std::make_unique<report::Form>(QStringLiteral("TCLO010F2"));
    report::Report& r = form->addReport(QStringLiteral("QuickRep3"), report::PageSetup::a4Landscape(10), report::Unit::Mm);
    r.font = Font::pt(QStringLiteral("굴림체"), 9);
    const Font bold = Font::pt(QStringLiteral("굴림체"), 9).setBold();

    report::Band& head = r.addPageHeader(QStringLiteral("QRBand9"), 36);
    head.addImage(QStringLiteral("QRImage3"), {0, 0, 40, 11}).setStretch();
    head.addLabel(QStringLiteral("ql_title3"), {60, 4, 157, 9}, QStringLiteral(" 출장수입금 일일 집계표 "),
                  Font::pt(QStringLiteral("굴림체"), 18).setBold().setUnderline())
        .setAlign(Align::Center);
    head.addLabel(QStringLiteral("ql_magtx3"), {0, 16, 20, 4}, QStringLiteral("마감일자:"));
    head.addLabel(QStringLiteral("ql_magdt3"), {20, 16, 30, 4});
    const char* boxes[] = {"담   당", "팀   장", "실   장"};
    for (int i = 0; i < 3; ++i)
        head.addLabel(QStringLiteral("ql_appr3_%1").arg(i), {217.0 + i * 20, 2, 20, 4}, QString::fromUtf8(boxes[i]))
            .setAlign(Align::Center);
    struct Head { const char* name; const char* text; double left, top, width; };
    const Head heads[] = {{"ql_h3_0", "순번", 0, 26, 12},           {"ql_h3_1", "사업장명", 12, 26, 60},
                          {"ql_h3_2", "검진종류", 72, 26, 30},       {"ql_h3_3", "인원수", 102, 26, 15},
                          {"ql_h3_4", "총발생금액", 117, 26, 28},    {"ql_h3_5", "미납금액", 145, 22, 56},
                          {"ql_h3_6", "사업장금액", 145, 28, 28},    {"ql_h3_7", "공단금액", 173, 28, 28},
                          {"ql_h3_8", "수납금액", 201, 22, 50},      {"ql_h3_9", "현금수납", 201, 28, 25},
                          {"ql_h3_10", "카드수납", 226, 28, 25},     {"ql_h3_11", "비        고", 251, 26, 26}};
    for (const Head& h : heads)
        head.addLabel(QLatin1String(h.name), {h.left, h.top, h.width, 4}, QString::fromUtf8(h.text)).setAlign(Align::Center);

    report::Band& row = r.addDetail(QStringLiteral("QRBand10"), 6);
    row.addHLine(QStringLiteral("ql_topli3"), {0, 0, 277, 0});
    struct Cell { const char* name; double left, width; Align align; };
    const Cell cells[] = {{"ql_seqno3", 0, 12, Align::Center},    {"ql_cstnm3", 12, 60, Align::Left},
                          {"ql_kndnm3", 72, 30, Align::Center},   {"ql_patcn3", 102, 15, Align::Right},
                          {"ql_pkgam3", 117, 28, Align::Right},   {"ql_cstam3", 145, 28, Align::Right},
                          {"ql_insam3", 173, 28, Align::Right},   {"ql_casam3", 201, 25, Align::Right},
                          {"ql_cadam3", 226, 25, Align::Right},   {"ql_remak3", 251, 26, Align::Left}};
    for (const Cell& c : cells)
        row.addLabel(QLatin1String(c.name), {c.left, 1, c.width, 4}).setAlign(c.align);
    row.onPrint([](report::BandPrint& p) {
        auto cell = [&](int col) { return p.cell(col).trimmed(); };
        p.form.setText(QStringLiteral("ql_seqno3"), cell(0));
        p.form.setText(QStringLiteral("ql_cstnm3"), cell(1));
        p.form.setText(QStringLiteral("ql_kndnm3"), cell(2));
        p.form.setText(QStringLiteral("ql_patcn3"), cell(3));
        p.form.setText(QStringLiteral("ql_pkgam3"),
                       closingCommas(WholeNumber(cell(17)) + WholeNumber(cell(20)) + WholeNumber(cell(21))));
        p.form.setText(QStringLiteral("ql_cstam3"), closingCommas(WholeNumber(cell(18)) + WholeNumber(cell(20))));
        p.form.setText(QStringLiteral("ql_insam3"), cell(6));
        p.form.setText(QStringLiteral("ql_casam3"), cell(9));
        p.form.setText(QStringLiteral("ql_cadam3"), cell(10));
        p.form.setText(QStringLiteral("ql_remak3"), cell(12));
        // The rule along the top from the second row of each run on.
        p.form.setEnabled(QStringLiteral("ql_topli3"), p.row > 0);
    });

    report::Band& sum = r.addSummary(QStringLiteral("QRBand11"), 8);
    sum.addLabel(QStringLiteral("ql_sumtx3"), {12, 2, 60, 4}, QStringLiteral("합        계")).setAlign(Align::Center);
    const Cell totals[] = {{"ql_totcn3", 102, 15, Align::Right}, {"ql_totpk3", 117, 28, Align::Right},
                           {"ql_totcs3", 145, 28, Align::Right}, {"ql_totin3", 173, 28, Align::Right},
                           {"ql_totca3", 201, 25, Align::Right}, {"ql_totcd3", 226, 25, Align::Right}};
    for (const Cell& c : totals)
        sum.addLabel(QLatin1String(c.name), {c.left, 2, c.width, 4}).setAlign(c.align);

    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand12"), 10);
    foot.addPageNumber(QStringLiteral("QRSysData3"), {0, 3, 277, 4}, QStringLiteral("-     {n}     -")).setAlign(Align::Center);
    foot.addLabel(QStringLiteral("ql_Locatenm3"), {177, 3, 100, 4}, QString(), bold).setAlign(Align::Right);
    foot.addLabel(QStringLiteral("ql_issue3"), {0, 3, 60, 4}, QStringLiteral("발행일자:"));
    form->setEnabled(QStringLiteral("ql_issue3"), false);

    r.onBeforePrint([form = form.get()](report::Report&) {
        form->image(QStringLiteral("QRImage3")).clearPicture();
        const QString logo = G_LogoImage.trimmed();
        if (!logo.isEmpty())
            form->setPicture(QStringLiteral("QRImage3"), logo);
    });
    return form;
}

void FillSummary(report::Form& form, const Summary& s)
{
    form.setText(QStringLiteral("ql_magdt3"), s.closingDate);
    form.setText(QStringLiteral("ql_totcn3"), s.count);
    form.setText(QStringLiteral("ql_totpk3"), s.arising);
    form.setText(QStringLiteral("ql_totcs3"), s.workplace);
    form.setText(QStringLiteral("ql_totin3"), s.corporation);
    form.setText(QStringLiteral("ql_totca3"), s.cash);
    form.setText(QStringLiteral("ql_totcd3"), s.card);
    form.setText(QStringLiteral("ql_Locatenm3"), s.institution);
}

}  // namespace clo010f2
