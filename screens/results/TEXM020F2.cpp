/*
 * Builds the register in two stages: first the fixed layout of page header, detail band and page
 * footer on a grid 718 pixels wide, then the values. Heading values are written once, after the
 * labels exist, because they are addressed by control name. Examinee values are written by a print
 * callback that looks up its row when the band is printed. The names given when controls are added
 * therefore have to match the names used when they are filled.
 */
#include "screens/results/TEXM020F2.h"

#include "app/common/Utilities.h"

#include <QFileInfo>
#include "platform/report/RowSource.h"

namespace exm020 {

namespace {

// Left edges of the register's columns and its right edge: the ten rules.
constexpr double kExm020Rules[10] = {0, 40, 150, 230, 330, 400, 560, 650, 680, 718};
// Equal to the last entry of kExm020Rules. The two change together, or the horizontal lines and
// the outer box no longer meet the right-hand rule.
constexpr double kExm020Width = 718;

}  // namespace

// Five lines need 60 pixels and still get the minimum of 70; six lines need 72 and get 72, so a
// band starts to grow at the sixth line.
double RegisterBandHeight(int lineCount) { return qMax(70.0, 12.0 * lineCount); }

// The caller owns the returned form. `h` is read during this call alone, while the rows are copied
// into the print callback, so neither argument has to outlive the call.
std::unique_ptr<report::Form> MakeRegister(const RegisterHeading& h, const QList<RegisterRow>& rows)
{
    using report::Align;
    using report::Font;
    auto form = std::make_unique<report::Form>(QStringLiteral("TEXM020F2"));
    report::Report& r = form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait().margins(10, 10, 10, 10),
                                        report::Unit::Px);
    r.font = Font::pt(QStringLiteral("굴림체"), 9);

    report::Band& head = r.addPageHeader(QStringLiteral("QRBand3"), 262);
    report::Image& logo = head.addImage(QStringLiteral("QRImage1"), {0, 0, 150, 40});
    logo.setStretch();
    // An empty path or a file that does not exist leaves the logo frame without a picture, and the
    // register is still built.
    if (!h.logo.isEmpty() && QFileInfo::exists(h.logo))
        logo.setPicture(h.logo);
    head.addLabel(QStringLiteral("ql_title"), {0, 10, kExm020Width, 24}, QStringLiteral(" 2차 검진 대상자 관리대장 "),
                  Font::pt(QStringLiteral("굴림체"), 16).setBold().setUnderline())
        .setAlign(Align::Center);
    head.addBox(QStringLiteral("qs_box"), {0, 48, kExm020Width, 120});
    head.addVLine(QStringLiteral("qs_boxmid"), {359, 48, 0, 120});
    head.addLabel(QStringLiteral("ql_cstblk"), {4, 52, 350, 14}, QStringLiteral("사업장 또는 기관"));
    head.addLabel(QStringLiteral("ql_hosblk"), {363, 52, 350, 14}, QStringLiteral("검     진     기     관"));
    // One entry per line of the two-sided heading box. The telephone line has no left value label,
    // because its left side is split into the separate Tel and Fax labels added below at the same
    // top of 120.
    const struct {
        const char* caption;
        double top;
        const char* left;
        const char* right;
        const char* rightCaption;
    } lines[] = {
        {.caption = "명    칭", .top = 72, .left = "ql_custnm", .right = "ql_hosnme", .rightCaption = "명    칭"},
        {.caption = "사업자번호", .top = 96, .left = "ql_saupno", .right = "ql_hosnum", .rightCaption = "요양기관기호"},
        {.caption = "전화번호", .top = 120, .left = nullptr, .right = "ql_hostel", .rightCaption = "전화번호"},
        {.caption = "소 재 지", .top = 144, .left = "ql_addrs1", .right = "ql_addrs2", .rightCaption = "소 재 지"}};
    int n = 0;
    for (const auto& l : lines) {
        // Counts from 1 to give the caption labels unique names, ql_capl1 to ql_capl4 on the left
        // and ql_capr1 to ql_capr4 on the right.
        ++n;
        head.addLabel(QStringLiteral("ql_capl%1").arg(n), {4, l.top, 70, 14}, QString::fromUtf8(l.caption));
        head.addLabel(QStringLiteral("ql_capr%1").arg(n), {363, l.top, 80, 14}, QString::fromUtf8(l.rightCaption));
        if (l.left)
            head.addLabel(QLatin1String(l.left), {78, l.top, 278, 14});
        head.addLabel(QLatin1String(l.right), {447, l.top, 268, 14});
    }
    head.addLabel(QStringLiteral("ql_tel"), {78, 120, 24, 14}, QStringLiteral("Tel)"));
    head.addLabel(QStringLiteral("ql_telno1"), {102, 120, 110, 14});
    head.addLabel(QStringLiteral("ql_fax"), {214, 120, 26, 14}, QStringLiteral("Fax)"));
    head.addLabel(QStringLiteral("ql_telno2"), {240, 120, 116, 14});
    head.addLabel(QStringLiteral("ql_listtl"), {0, 176, kExm020Width, 18}, QStringLiteral(" 2 차 검 진 대 상 자  명 단 "),
                  Font::pt(QStringLiteral("굴림체"), 12).setBold())
        .setAlign(Align::Center);
    head.addLabel(QStringLiteral("ql_ordcap"), {0, 200, 80, 14}, QStringLiteral("1차 검진기간:"));
    head.addLabel(QStringLiteral("ql_orddat"), {82, 200, 300, 14});
    // The column heading row.
    head.addHLine(QStringLiteral("qs_headtop"), {0, 218, kExm020Width, 0});
    head.addHLine(QStringLiteral("qs_headbot"), {0, 262, kExm020Width, 0});
    // These lines run from 218 down 44 pixels to 262, the bottom of the page header, where the
    // detail band's own vertical lines take over at the same x positions.
    for (int i = 0; i < 10; ++i)
        head.addVLine(QStringLiteral("qs_headv%1").arg(i + 1), {kExm020Rules[i], 218, 0, 44});
    const struct {
        const char* name;
        int col;
        double top;
        const char* text;
    } heads[] = {{.name = "ql_h01", .col = 0, .top = 222, .text = "일련  번호"},
                 {.name = "ql_h02", .col = 1, .top = 220, .text = "2차 수검대상자"},
                 {.name = "ql_h03", .col = 1, .top = 242, .text = "성  명"},
                 {.name = "ql_h04", .col = 2, .top = 242, .text = "검진일자"},
                 {.name = "ql_h05", .col = 3, .top = 224, .text = "주민등록"},
                 {.name = "ql_h06", .col = 3, .top = 242, .text = "번호"},
                 {.name = "ql_h07", .col = 4, .top = 224, .text = "1차"},
                 {.name = "ql_h08", .col = 4, .top = 242, .text = "검진일자"},
                 {.name = "ql_h09", .col = 5, .top = 224, .text = "2차검진"},
                 {.name = "ql_h10", .col = 5, .top = 242, .text = "대상질환"},
                 {.name = "ql_h11", .col = 6, .top = 224, .text = "연 락 처"},
                 {.name = "ql_h12", .col = 6, .top = 242, .text = "(전화번호)"},
                 {.name = "ql_h13", .col = 8, .top = 224, .text = "가입자"},
                 {.name = "ql_h14", .col = 8, .top = 242, .text = "구  분"}};
    for (const auto& t : heads) {
        // The top value tells the two captions of column 1 apart: ql_h02 at 220 runs from rule 1
        // to rule 3, 40 to 230, and is 190 wide, while ql_h03 at 242 ends at rule 2 and is 110
        // wide.
        const int to = t.col == 1 && t.top < 230 ? 3 : t.col + 1;  // the examinee heading spans two columns
        head.addLabel(QLatin1String(t.name),
                      {kExm020Rules[t.col], t.top, kExm020Rules[to] - kExm020Rules[t.col], 14}, QString::fromUtf8(t.text))
            .setAlign(Align::Center);
    }

    // The height of 70 is a starting value; the print callback sets the height again for the row
    // being printed. The positions of the memos below are written out and do not follow
    // kExm020Rules, so moving a rule means moving them too.
    report::Band& row = r.addDetail(QStringLiteral("QRBand1"), 70);
    row.addLabel(QStringLiteral("ql_seqnum"), {0, 4, 40, 14}).setAlign(Align::Center);
    row.addMemo(QStringLiteral("qm_patnme"), {42, 4, 106, 28});
    row.addMemo(QStringLiteral("qm_exmknd"), {42, 36, 106, 28});
    row.addMemo(QStringLiteral("qm_orddt2"), {152, 4, 76, 14});
    row.addMemo(QStringLiteral("qm_resno"), {232, 4, 96, 14});
    row.addMemo(QStringLiteral("qm_orddat"), {332, 4, 66, 14});
    row.addLabel(QStringLiteral("ql_custyp"), {332, 22, 66, 14}, QStringLiteral("사부담")).setAlign(Align::Center);
    // 12 pixels a line, as the band's height counts them.
    row.addMemo(QStringLiteral("qm_jugnme"), {402, 3, 156, 64}, Font::px(QStringLiteral("굴림체"), 9));
    row.addMemo(QStringLiteral("qm_telno1"), {562, 4, 86, 28});
    row.addLabel(QStringLiteral("ql_instp1"), {682, 4, 36, 14}).setAlign(Align::Center);
    // The number is padded to two digits, giving ql_vlin01 to ql_vlin10. The print callback builds
    // the same names to stretch the lines, so the format must stay the same in both places.
    for (int i = 0; i < 10; ++i)
        row.addVLine(QStringLiteral("ql_vlin%1").arg(i + 1, 2, 10, QChar(u'0')), {kExm020Rules[i], 0, 0, 70});
    row.addHLine(QStringLiteral("ql_botlin"), {0, 69, kExm020Width, 0}).setPen(1);

    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand4"), 30);
    foot.addLabel(QStringLiteral("ql_prncap"), {0, 8, 60, 14}, QStringLiteral("발행일자:"));
    foot.addDateTime(QStringLiteral("QRSysData1"), {62, 8, 120, 14}, QStringLiteral("yyyy-MM-dd"));
    foot.addPageNumber(QStringLiteral("QRSysData2"), {300, 8, 118, 14}, QStringLiteral("-  {n}  -"))
        .setAlign(Align::Center);
    foot.addLabel(QStringLiteral("ql_Locatenm"), {420, 8, 298, 14}, QString(), Font::pt(QStringLiteral("굴림체"), 9).setBold())
        .setAlign(Align::Right);

    const report::Form& f = *form;
    f.setText(QStringLiteral("ql_Locatenm"), h.Locatenm);
    f.setText(QStringLiteral("ql_custnm"), h.custnm);
    f.setText(QStringLiteral("ql_saupno"), h.saupno);
    f.setText(QStringLiteral("ql_telno1"), h.telno1);
    f.setText(QStringLiteral("ql_telno2"), h.telno2);
    f.setText(QStringLiteral("ql_addrs1"), h.addrs1);
    f.setText(QStringLiteral("ql_hosnme"), h.hosnme);
    f.setText(QStringLiteral("ql_hosnum"), h.hosnum);
    f.setText(QStringLiteral("ql_hostel"), h.hostel);
    f.setText(QStringLiteral("ql_addrs2"), h.addrs2);
    f.setText(QStringLiteral("ql_orddat"), h.orddat);

    // The report rows carry nothing but an index. They tell the engine how many bands to print,
    // and the callback fetches the real values from `rows` by p.row.
    QList<QStringList> cells;
    for (int i = 0; i < rows.size(); ++i)
        cells.append({QString::number(i)});
    r.setRows(report::RowSource::fromRows(cells));
    // The rows are captured by value because printing happens after this function has returned.
    // p.row counts from 0, hence the + 1 for the printed sequence number.
    row.onPrint([rows](report::BandPrint& p) {
        const RegisterRow& d = rows.at(p.row);
        const report::Form& f = p.form;
        // One set of controls serves all rows, so the memos are emptied first and no text of the
        // previous examinee can stay behind.
        for (const char* m : {"qm_patnme", "qm_exmknd", "qm_orddt2", "qm_resno", "qm_orddat", "qm_jugnme", "qm_telno1"})
            f.setLines(QLatin1String(m), {});
        f.setEnabled(QStringLiteral("ql_custyp"), d.workplacePays);
        f.setText(QStringLiteral("ql_seqnum"), QString::number(p.row + 1));
        f.setLines(QStringLiteral("qm_patnme"), {d.PATNME, d.PATNUM});
        f.setLines(QStringLiteral("qm_exmknd"), {d.kindText});
        f.setLines(QStringLiteral("qm_resno"), {ResidentNoMasked(d.resno)});  // the workplace's copy
        f.setLines(QStringLiteral("qm_orddat"), {d.orddat});
        f.setLines(QStringLiteral("qm_jugnme"), d.findingLines);
        f.setLines(QStringLiteral("qm_telno1"), {d.TELNO1, d.TELNO2});
        f.setText(QStringLiteral("ql_instp1"), d.instp1);
        // The height comes from lineCount and not from the size of findingLines, so whoever fills
        // the row must keep the two in step. A count of 8 gives a band of 96 and a finding memo of
        // 90.
        const double height = RegisterBandHeight(d.lineCount);
        p.band.height = height;
        // The 6 pixels are the memo's top offset of 3 and the same margin below it.
        f.setHeight(QStringLiteral("qm_jugnme"), height - 6);
        for (int i = 1; i <= 10; ++i)
            f.setHeight(QStringLiteral("ql_vlin%1").arg(i, 2, 10, QChar(u'0')), height);
        // The last row closes the table with a line of width 2 at the band's lower edge; other
        // rows get width 1, one pixel higher. Pen and position are set on each call because the
        // shape is reused.
        report::Shape& bottom = f.shape(QStringLiteral("ql_botlin"));
        const bool last = p.isLastRow();
        bottom.setPen(last ? 2 : 1);
        f.setTop(QStringLiteral("ql_botlin"), last ? height : height - 1);
    });
    return form;
}

}  // namespace exm020
