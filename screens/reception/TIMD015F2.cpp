/*
 * Builds a form with two reports, the two-copy daily receipt and the period list of payments,
 * fills them, and sends a finished document to output. The layout functions create each label
 * under a fixed name, and the fill functions find it again by that name alone, so a renamed label
 * must be renamed in both places. A caller first makes the form, then fills the report it wants;
 * filling can be repeated, because old values are cleared or overwritten. Values arrive as ready
 * text, apart from the resident number, which is masked here, and the institution's name,
 * telephone and logo, which are looked up at fill time. Output goes to the platform's report
 * output unless a replacement sink has been set.
 */
#include "screens/reception/TIMD015F2.h"

#include "app/common/Utilities.h"
#include "app/kit/Institution.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Form.h"

namespace receipt {

using namespace report;

namespace {

const QString kRcpFont = QStringLiteral("굴림체");

// The value labels of the daily receipt, each emptied before a print.
const char* const kRcpCopyLabels[] = {"ql_patnm5", "ql_patnm6", "ql_patno5", "ql_patno6", "ql_orddt5", "ql_orddt6",
                                      "ql_prndt5", "ql_prndt6", "ql_resno5", "ql_resno6", "ql_rectp5", "ql_rectp6",
                                      "ql_pkgam5", "ql_pkgam6", "ql_indam5", "ql_indam6", "ql_recam5", "ql_recam6",
                                      "ql_exmkn5", "ql_exmkn6", "ql_prnip1", "ql_prnip2"};
// The order is a contract: index i here, in kRcpCardRight, in the row positions of rcpDaily and in
// the value array of FillDailyReceipt must mean the same field. Index 2, for example, is
// ql_cardym4, drawn at y 482 and filled from cardym. Adding a field means extending all four and
// the loop bounds of 7.
const char* const kRcpCardLeft[] = {"ql_cardnm4", "ql_cardno4", "ql_cardym4", "ql_gamgno4",
                                    "ql_cardap4", "ql_cardhb4", "ql_ansmsg4"};
const char* const kRcpCardRight[] = {"ql_cardnm", "ql_cardno", "ql_cardym", "ql_gamgno",
                                     "ql_cardap", "ql_cardhb", "ql_ansmsg"};
// The labels of the card-sale block, which exists in the left copy alone. The list serves for
// clearing; the values are set one by one, so its order does not matter.
const char* const kRcpSale[] = {"ql_rectp7", "ql_cardnm7", "ql_patno7", "ql_cardym7",
                                "ql_gamgno7", "ql_cardap7", "ql_cardhb7", "ql_recam7"};

// Detail labels of the period report and the period list's column each shows.
const struct {
    const char* name;
    // Index into the cells of a data row, not the position on paper. Columns 4 and 8 of the row
    // are not printed, and a row needs cells up to index 10.
    int col;
    // Horizontal extent in pixels, matching the column rules in kRcpEdges. The gap from 545 to 615
    // is the fee column, which has no entry here.
    double left, right;
} kRcpDetail[] = {{.name = "ql_seqno2", .col = 0, .left = 0, .right = 40},
                  {.name = "ql_rcedt2", .col = 1, .left = 40, .right = 110},
                  {.name = "ql_kndnm2", .col = 2, .left = 110, .right = 220},
                  {.name = "ql_resno2", .col = 3, .left = 220, .right = 320},
                  {.name = "ql_patnm4", .col = 5, .left = 320, .right = 395},
                  {.name = "ql_orddt2", .col = 6, .left = 395, .right = 465},
                  {.name = "ql_recam4", .col = 7, .left = 465, .right = 545},
                  {.name = "ql_rectp2", .col = 9, .left = 615, .right = 660},
                  {.name = "ql_receip", .col = 10, .left = 660, .right = 718}};
// The nine inner borders of the ten printed columns; the outer ones are 0 and 718. Headings,
// column rules and the left and right values of kRcpDetail must agree with them, so moving a
// border means changing both tables.
const double kRcpEdges[] = {40, 110, 220, 320, 395, 465, 545, 615, 660};

Font rcpPx(double size, bool bold = false)
{
    Font f = Font::px(kRcpFont, size);
    f.bold = bold;
    return f;
}

// The flag decides width as well as alignment: a centred value gets a box 80 wide, another one 120
// wide with the label's default alignment. Changing it therefore also shifts where the text
// appears to sit.
void rcpValue(Band& b, const char* name, double x, double y, bool centred, const Font& f = rcpPx(12))
{
    Label& l = b.addLabel(QString::fromLatin1(name), {x, y, centred ? 80.0 : 120.0, 16}, QString(), f);
    if (centred)
        l.setAlign(Align::Center);
}

void rcpDaily(Form& form)
{
    // Both copies lie side by side on one landscape page. The whole receipt is a single title
    // band, as it prints one set of values and has no detail rows.
    Report& r = form.addReport(QStringLiteral("QuickRep3"), PageSetup::a4Landscape().margins(10, 5, 3, 5), Unit::Px);
    r.font = rcpPx(12);
    Band& b = r.addTitle(QStringLiteral("QRBand3"), 735);
    b.addVLine(QStringLiteral("QRShape1"), {434, 0, 0, 735}).setEnabled(false);
    b.addVLine(QStringLiteral("QRShape2"), {869, 0, 0, 735}).setEnabled(false);
    // Each entry places one value in both copies at the same height. The distance between the
    // copies is not constant, 425 for ql_patnm5 (34 to 459) but 440 for ql_recam5 (314 to 754), so
    // both x positions are listed instead of being calculated.
    const struct {
        const char* left;
        const char* right;
        double x, x2, y;
        bool centred;
        double size;
        bool bold;
    } copies[] = {{.left = "ql_patnm5",
                   .right = "ql_patnm6",
                   .x = 34,
                   .x2 = 459,
                   .y = 95,
                   .centred = true,
                   .size = 12,
                   .bold = false},
                  {.left = "ql_patno5",
                   .right = "ql_patno6",
                   .x = 114,
                   .x2 = 539,
                   .y = 95,
                   .centred = true,
                   .size = 12,
                   .bold = false},
                  {.left = "ql_orddt5",
                   .right = "ql_orddt6",
                   .x = 234,
                   .x2 = 659,
                   .y = 95,
                   .centred = true,
                   .size = 12,
                   .bold = false},
                  {.left = "ql_prndt5",
                   .right = "ql_prndt6",
                   .x = 30,
                   .x2 = 454,
                   .y = 132,
                   .centred = true,
                   .size = 12,
                   .bold = false},
                  {.left = "ql_resno5",
                   .right = "ql_resno6",
                   .x = 117,
                   .x2 = 542,
                   .y = 132,
                   .centred = true,
                   .size = 12,
                   .bold = false},
                  {.left = "ql_rectp5",
                   .right = "ql_rectp6",
                   .x = 396,
                   .x2 = 824,
                   .y = 132,
                   .centred = true,
                   .size = 12,
                   .bold = false},
                  {.left = "ql_pkgam5",
                   .right = "ql_pkgam6",
                   .x = 324,
                   .x2 = 761,
                   .y = 185,
                   .centred = false,
                   .size = 12,
                   .bold = false},
                  {.left = "ql_indam5",
                   .right = "ql_indam6",
                   .x = 324,
                   .x2 = 761,
                   .y = 225,
                   .centred = false,
                   .size = 12,
                   .bold = false},
                  {.left = "ql_recam5",
                   .right = "ql_recam6",
                   .x = 314,
                   .x2 = 754,
                   .y = 300,
                   .centred = false,
                   .size = 16,
                   .bold = true},
                  {.left = "ql_exmkn5",
                   .right = "ql_exmkn6",
                   .x = 319,
                   .x2 = 754,
                   .y = 380,
                   .centred = true,
                   .size = 12,
                   .bold = false}};
    for (const auto& c : copies) {
        rcpValue(b, c.left, c.x, c.y, c.centred, rcpPx(c.size, c.bold));
        rcpValue(b, c.right, c.x2, c.y, c.centred, rcpPx(c.size, c.bold));
    }
    b.addDateTime(QStringLiteral("QRSysData1"), {159, 715, 100, 16}, QStringLiteral("yyyy-MM-dd"))
        .setAlign(Align::Right);
    rcpValue(b, "ql_prnip1", 303, 715, false);
    b.addDateTime(QStringLiteral("QRSysData2"), {595, 715, 100, 16}, QStringLiteral("yyyy-MM-dd"))
        .setAlign(Align::Right);
    rcpValue(b, "ql_prnip2", 739, 715, false);
    // Seven rows 16 apart, equal to the label height, so they touch without overlapping. The last
    // ends at 546 + 16 = 562, above the card-sale block that starts at 600.
    const double cardY[] = {450, 466, 482, 498, 514, 530, 546};
    for (int i = 0; i < 7; ++i) {
        rcpValue(b, kRcpCardLeft[i], 316, cardY[i], false);
        rcpValue(b, kRcpCardRight[i], 740, cardY[i], false);
    }
    rcpValue(b, "ql_rectp7", 332, 600, true);
    rcpValue(b, "ql_cardnm7", 114, 616, false);
    rcpValue(b, "ql_patno7", 114, 632, false);
    rcpValue(b, "ql_cardym7", 114, 648, false);
    rcpValue(b, "ql_gamgno7", 114, 664, false);
    rcpValue(b, "ql_cardap7", 316, 616, false);
    rcpValue(b, "ql_cardhb7", 316, 632, false);
    rcpValue(b, "ql_recam7", 324, 648, false);
    // The text is fixed; FillDailyReceipt switches the label on or off along with the card-sale
    // block.
    b.addLabel(QStringLiteral("ql_signtp"), {325, 669, 80, 20}, QStringLiteral("전자"), rcpPx(16, true))
        .setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_stars1"), {407, 27, 80, 30}, QString(), rcpPx(27, true))
        .setAlign(Align::Center);
    // Centred in the right copy, below its card group: the left copy's card-sale
    // block takes the same rows.
    b.addLabel(QStringLiteral("ql_telnum"), {450, 608, 400, 20}, QString(), rcpPx(16, true)).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_stars2"), {710, 682, 100, 24}, QString(), rcpPx(19, true))
        .setAlign(Align::Center);
    for (const char* off : {"ql_conam5", "ql_exmam5", "ql_conam6", "ql_exmam6", "ql_recnum", "ql_recnum4", "ql_trndat7"})
        b.addLabel(QString::fromLatin1(off), {0, 0, 60, 16}).setEnabled(false);
    b.addMemo(QStringLiteral("QRMemo1"), {879, 475, 200, 60}).setEnabled(false);
}

// Draws the inner column borders from the top of the band and names them by prefix and a number
// from 1, so the prefix "QRShapeD" gives QRShapeD1 at x 40 up to QRShapeD9 at x 660.
void rcpColumns(Band& b, const QString& prefix, double height)
{
    int i = 0;
    for (double x : kRcpEdges)
        b.addVLine(prefix + QString::number(++i), {x, 0, 0, height}).setPen(1);
}

void rcpPeriod(Form& form)
{
    Report& r = form.addReport(QStringLiteral("QuickRep2"), PageSetup::a4Portrait(10), Unit::Px);
    r.font = rcpPx(12);
    Band& head = r.addPageHeader(QStringLiteral("QRBand1"), 95);
    head.addLabel(QStringLiteral("ql_title2"), {0, 10, 718, 30}, QStringLiteral("기간별 입금 조회"), rcpPx(24, true))
        .setAlign(Align::Center)
        .setAutoSize(false);
    head.addImage(QStringLiteral("QRImage1"), {1, 1, 150, 40});
    head.addLabel(QStringLiteral("ql_captrm"), {5, 55, 80, 16}, QStringLiteral("▣ 기    간:"));
    head.addLabel(QStringLiteral("ql_rectrm"), {85, 55, 200, 16});
    head.addLabel(QStringLiteral("ql_capip"), {540, 55, 80, 16}, QStringLiteral("▣ 단 말 기:"));
    head.addLabel(QStringLiteral("ql_prntip"), {620, 55, 98, 16});
    Band& titles = head;
    titles.addBox(QStringLiteral("QRShape10"), {0, 70, 718, 25}).setPen(1);
    const char* const captions[] = {"순번",     "입금일자", "검진종류", "주민등록번호", "수진자명",
                                    "검진일자", "수납금액", "수수료",   "형태",         "단말기"};
    // Each heading starts where the previous one ended: column 0 spans 0 to 40, column 1 spans 40
    // to 110, and column 9 has no inner border to its right, so it runs from 660 to the edge at
    // 718.
    double left = 0;
    for (int c = 0; c < 10; ++c) {
        const double right = c < 9 ? kRcpEdges[c] : 718;
        head.addLabel(QStringLiteral("ql_head%1").arg(c), {left, 74, right - left, 16}, QString::fromUtf8(captions[c]))
            .setAlign(Align::Center)
            .setAutoSize(false);
        left = right;
    }
    // rcpColumns is no help here, since its lines start at the top of the band; these must begin
    // at 70, inside the heading box, and leave the title area free.
    int li = 0;
    for (double x : kRcpEdges)
        head.addVLine(QStringLiteral("QRShapeH%1").arg(++li), {x, 70, 0, 25}).setPen(1);

    Band& detail = r.addDetail(QStringLiteral("QRBand2"), 21);
    // One pixel taller than the band, so the box reaches the top edge of the following row.
    detail.addBox(QStringLiteral("QRShape20"), {0, 0, 718, 22}).setPen(1);
    rcpColumns(detail, QStringLiteral("QRShapeD"), 21);
    // Text is inset by 2 pixels on each side to keep clear of the rules: ql_rcedt2 with borders 40
    // and 110 starts at 42 and is 66 wide. Column 7, the amount, is right-aligned and the others
    // are centred.
    for (const auto& d : kRcpDetail)
        detail.addLabel(QString::fromLatin1(d.name), {d.left + 2, 3, d.right - d.left - 4, 16})
            .setAlign(d.col == 7 ? Align::Right : Align::Center)
            .setAutoSize(false);
    detail.addLabel(QStringLiteral("ql_feeam2"), {547, 3, 66, 16}).setEnabled(false);
    // Copies the current data row into the labels whenever the detail band prints. The lambda
    // outlives this function but captures nothing; kRcpDetail has static storage, so it is still
    // there when the report runs.
    detail.onPrint([](BandPrint& p) {
        p.form.setText(QStringLiteral("ql_feeam2"), QString());
        for (const auto& d : kRcpDetail)
            p.form.setText(QString::fromLatin1(d.name), p.cell(d.col).trimmed());
    });

    Band& sum = r.addSummary(QStringLiteral("QRBand4"), 62);
    sum.addBox(QStringLiteral("QRShape30"), {0, 0, 718, 61}).setPen(1);
    int si = 0;
    // The amount and fee columns of the list continue into the summary, so these three positions
    // repeat borders from kRcpEdges.
    for (double x : {465.0, 545.0, 615.0})
        sum.addVLine(QStringLiteral("QRShapeS%1").arg(++si), {x, 0, 0, 61}).setPen(1);
    sum.addHLine(QStringLiteral("QRShapeS4"), {0, 20, 718, 0}).setPen(1);
    sum.addHLine(QStringLiteral("QRShapeS5"), {0, 40, 718, 0}).setPen(1);
    const char* const rows[] = {"카  드  수  납", "현  금  수  납", "총 수 납 금 액"};
    const char* const totals[] = {"ql_caram2", "ql_casam2", "ql_totam2"};
    // Captions and total labels are paired by index: card, cash, then the grand total. The rows
    // start at 3, 23 and 43, each 3 pixels below the top of its ruled strip.
    for (int i = 0; i < 3; ++i) {
        sum.addLabel(QStringLiteral("ql_sumcap%1").arg(i), {91, 3.0 + 20 * i, 200, 16}, QString::fromUtf8(rows[i]))
            .setAlign(Align::Center);
        sum.addLabel(QString::fromLatin1(totals[i]), {472, 3.0 + 20 * i, 70, 16})
            .setAlign(Align::Right)
            .setAutoSize(false);
        // The fee column always shows this constant; FillPeriodReport writes the three amount
        // labels only.
        sum.addLabel(QStringLiteral("ql_sumfee%1").arg(i), {551, 3.0 + 20 * i, 60, 16}, QStringLiteral("0"))
            .setAlign(Align::Right)
            .setAutoSize(false);
    }

    Band& foot = r.addPageFooter(QStringLiteral("QRBand5"), 40);
    foot.addPageNumber(QStringLiteral("QRSysData3"), {309, 3, 100, 16}, QStringLiteral("-     {n}     -"))
        .setAlign(Align::Center);
    foot.addLabel(QStringLiteral("ql_capprn"), {3, 3, 56, 16}, QStringLiteral("발행일자:"));
    foot.addDateTime(QStringLiteral("QRSysData4"), {59, 3, 160, 16});
}

}  // namespace

// The caller owns the form. Both reports share it, and labels are addressed without naming a
// report, so a label name must be unique across the two.
std::unique_ptr<Form> makeReceiptForm()
{
    auto form = std::make_unique<Form>(QStringLiteral("TIMD015F2"));
    rcpDaily(*form);
    rcpPeriod(*form);
    return form;
}

QString PayFormText(bool cash, bool card, bool cardSlip)
{
    // With both cash and card paid, the slip flag decides: set, the result is the card text,
    // otherwise the cash text. A card payment alone is always card, cash alone is always cash
    // whatever the flag, and with neither the result is empty.
    if (card && (cardSlip || !cash))
        return QStringLiteral("카드");
    return cash ? QStringLiteral("현금") : QString();
}

void FillDailyReceipt(Form& form, const DailyValues& v)
{
    // Clearing comes first because the card parts below are filled conditionally. Without it, a
    // cash receipt filled after a card receipt on the same form would still show the earlier
    // card's details.
    for (const char* n : kRcpCopyLabels)
        form.setText(QString::fromLatin1(n), QString());
    for (int i = 0; i < 7; ++i) {
        form.setText(QString::fromLatin1(kRcpCardLeft[i]), QString());
        form.setText(QString::fromLatin1(kRcpCardRight[i]), QString());
    }
    for (const char* n : kRcpSale)
        form.setText(QString::fromLatin1(n), QString());
    form.setEnabled(QStringLiteral("ql_signtp"), false);
    form.setSubject(v.patnum);
    // Writes one text to its label in each copy, so the two copies cannot differ in these values.
    auto both = [&form](const char* left, const char* right, const QString& text) {
        form.setText(QString::fromLatin1(left), text);
        form.setText(QString::fromLatin1(right), text);
    };
    both("ql_patnm5", "ql_patnm6", v.patnme);
    both("ql_patno5", "ql_patno6", v.patnum);
    both("ql_orddt5", "ql_orddt6", v.payDate);
    both("ql_prndt5", "ql_prndt6", v.printDate);
    // The full resident number is passed in and masked at this point, so callers need not mask it
    // themselves.
    both("ql_resno5", "ql_resno6", ResidentNoMasked(v.resno));
    both("ql_rectp5", "ql_rectp6", v.payForm);
    both("ql_pkgam5", "ql_pkgam6", v.chargeTotal);
    both("ql_indam5", "ql_indam6", v.toCollect);
    both("ql_recam5", "ql_recam6", v.received);
    both("ql_exmkn5", "ql_exmkn6", v.kind);
    both("ql_prnip1", "ql_prnip2", v.editIp);
    // These institution labels are missing from the cleared lists because they are overwritten on
    // each call.
    const QString institution = kit::InstitutionName();
    form.setText(QStringLiteral("ql_stars1"), institution);
    form.setText(QStringLiteral("ql_stars2"), institution);
    form.setText(QStringLiteral("ql_telnum"),
                 QStringLiteral("※ 결과 확인은 7일 후 문의 ( ☎ ") + kit::InstitutionTelephone() + QStringLiteral(" )"));
    if (v.cardGroups) {
        // Must stay in the order of kRcpCardLeft and kRcpCardRight, as the loop pairs values and
        // labels by index.
        const QString card[] = {v.cardnm, v.cardno, v.cardym, v.gamgno, v.cardap, v.cardhb, v.ansmsg};
        for (int i = 0; i < 7; ++i) {
            form.setText(QString::fromLatin1(kRcpCardLeft[i]), card[i]);
            form.setText(QString::fromLatin1(kRcpCardRight[i]), card[i]);
        }
    }
    // Independent of cardGroups: either part can be printed without the other.
    if (v.saleBlock) {
        form.setText(QStringLiteral("ql_rectp7"), v.saleForm.isEmpty() ? v.payForm : v.saleForm);
        form.setText(QStringLiteral("ql_cardnm7"), v.cardnm);
        form.setText(QStringLiteral("ql_patno7"), v.patnum);
        form.setText(QStringLiteral("ql_cardym7"), v.cardym);
        form.setText(QStringLiteral("ql_gamgno7"), v.gamgno);
        form.setText(QStringLiteral("ql_cardap7"), v.cardap);
        form.setText(QStringLiteral("ql_cardhb7"), v.cardhb);
        // A separate sale amount matters when the card covers part of the payment: with received
        // "50,000" and saleAmount "30,000", the copies show 50,000 and this block 30,000. An empty
        // saleAmount falls back to the received amount, just as an empty saleForm falls back to
        // payForm above.
        form.setText(QStringLiteral("ql_recam7"), v.saleAmount.isEmpty() ? v.received : v.saleAmount);
        form.setEnabled(QStringLiteral("ql_signtp"), true);
    }
}

// Sets the heading, the totals and the row source. The totals are taken as given and not added up
// from the rows, so the caller must supply both from the same selection.
void FillPeriodReport(Form& form, const PeriodValues& v, const RowSource& periodRows)
{
    Report& r = form.report(QStringLiteral("QuickRep2"));
    form.setText(QStringLiteral("ql_rectrm"), v.period);
    form.setText(QStringLiteral("ql_prntip"), v.editIp);
    form.setText(QStringLiteral("ql_caram2"), v.cardTotal);
    form.setText(QStringLiteral("ql_casam2"), v.cashTotal);
    form.setText(QStringLiteral("ql_totam2"), v.grandTotal);
    form.setPicture(QStringLiteral("QRImage1"), G_LogoImage.isEmpty() ? QString() : G_LogoImage);
    r.setRows(periodRows);
}

}  // namespace receipt

#include "app/shell/Messages.h"
#include "platform/report/Output.h"

namespace receipt {

namespace {
// Holds the one replacement sink shared by the whole process. As a function-local static it is
// created on first use, so it can be set even during static initialisation elsewhere.
std::function<void(const report::Document&, bool)>& rcpSink()
{
    static std::function<void(const report::Document&, bool)> s;
    return s;
}
}  // namespace

void Output(QWidget* parent, const report::Document& doc, bool preview, const QString& job)
{
    // A set sink takes the document instead of the printer or preview, and parent and job are then
    // ignored.
    if (rcpSink()) {
        rcpSink()(doc, preview);
        return;
    }
    report::Output out;
    out.preview = preview;
    out.printerSetting = QStringLiteral("BasePrinter");
    out.jobName = job;
    out.parent = parent;
    out.run(doc);
}

// Stays in force for later calls of Output until replaced; passing an empty function restores
// normal output, because Output tests the sink before calling it.
void setOutputSink(std::function<void(const report::Document&, bool)> sink) { rcpSink() = std::move(sink); }

}  // namespace receipt
