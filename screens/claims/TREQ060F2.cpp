/*
 * Builds the three ledger reports of one form, fills them with totals and grid rows, and lays a
 * ledger tab's grid out as worksheet cells. makeLedgerForm creates bands and labels by name and
 * attaches a print handler to each detail band; fillLedgerForm then sets the title, summary and
 * footer values by those same names and hands each report its row source. While a report prints,
 * its handler copies the current row's grid cells into the detail labels, so names and column
 * constants must agree across the layout, the handlers and the fill. The worksheet part uses no
 * report and works from a small table with one entry per tab.
 */
#include "screens/claims/TREQ060F2.h"
#include "app/kit/Institution.h"
#include "platform/core/Format.h"
#include "platform/report/Form.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Places.h"
#include "screens/claims/TREQ060F1.h"

namespace req060 {

namespace {

using report::Align;
using report::Place;

// Given to the three reports as their base font; the title passes a 16 pt font of its own.
const report::Font req060Body = report::Font::pt("굴림체", 9);

// Title band of a report: logo, title, approval box and the column headings.
void req060Title(report::Report& r, const char* band, const char* title, const QStringList& headings,
                 const QList<double>& lefts)
{
    // The band name is appended to the names made here because the three reports sit in one form
    // and labels and images are looked up by name through the form. fillLedgerForm rebuilds
    // "QRImage_" plus the band name to set the logo, so both places must change together.
    report::Band& t = r.addTitle(QLatin1String(band), 40);
    t.addImage(QStringLiteral("QRImage_") + QLatin1String(band), {0, 0, 40, 10.6}).setStretch();
    t.addLabel(QStringLiteral("ql_title_") + QLatin1String(band), {0, 12, 120, 8}, QString::fromUtf8(title),
               report::Font::pt("굴림체", 16).setBold().setUnderline());
    const QStringList boxes = {"담당", "계장", "실장", "소장"};
    t.addLabel(QStringLiteral("ql_appr_") + QLatin1String(band), {120, 0, 8, 22}, QStringLiteral("결    제"))
        .setWrap();
    // The four boxes stand side by side: the last starts at 128 + 17 * 3 = 179 and ends at 196,
    // the right end of the heading line. A fifth box would run past it.
    for (int k = 0; k < boxes.size(); ++k) {
        t.addBox(QStringLiteral("qs_box%1_").arg(k) + QLatin1String(band), {128.0 + 17 * k, 0, 17, 22});
        t.addLabel(QStringLiteral("ql_box%1_").arg(k) + QLatin1String(band), {128.0 + 17 * k, 1, 17, 4}, boxes[k])
            .setAlign(Align::Center);
    }
    // Each heading takes its left edge from the entry of `lefts` with the same index, so `lefts`
    // needs at least as many entries as `headings`.
    for (int k = 0; k < headings.size(); ++k)
        t.addLabel(QStringLiteral("ql_head%1_").arg(k) + QLatin1String(band), {lefts[k], 34, 20, 4}, headings[k]);
    t.addHLine(QStringLiteral("ql_headline_") + QLatin1String(band), {0, 39, 196, 0});
}

// The label named by `locate` is added without text here; fillLedgerForm puts the institution line
// into it. The name has to differ per report, as the footers share one form.
void req060Footer(report::Report& r, const char* band, const char* locate)
{
    report::Band& f = r.addPageFooter(QLatin1String(band), 8);
    f.addLabel(QStringLiteral("ql_prnlb_") + QLatin1String(band), {0, 2, 18, 4}, QStringLiteral("출력일시:"));
    f.addDateTime(QStringLiteral("qs_prndt_") + QLatin1String(band), {18, 2, 40, 4}, QStringLiteral("yyyy-MM-dd hh:mm"));
    f.addPageNumber(QStringLiteral("qs_page_") + QLatin1String(band), {78, 2, 40, 4}, QStringLiteral("-  {n}  -"))
        .setAlign(Align::Center);
    f.addLabel(QLatin1String(locate), {130, 2, 66, 4}).setAlign(Align::Right);
}

// One detail band is laid out once and printed again for each row, so the places hold positions
// and names while the print handler supplies the texts.
void req060Detail(report::Report& r, const char* band, std::initializer_list<Place> places)
{
    report::Band& d = r.addDetail(QLatin1String(band), 5);
    report::placeAll(d, places);
}

}  // namespace

// Takes amounts as the grid shows them and works on whole numbers: "12,000" and "500" give
// "12,500". If either text is blank the result is blank too, so a line without amounts prints no
// total instead of a zero.
QString addGrouped(const QString& a, const QString& b)
{
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return {};
    return fmt::Money(fmt::Whole(a) + fmt::Whole(b));
}

// The order inside matters: a band or label can be fetched from the form by name only once its
// report has been given it, so alignments and print handlers follow the layout they refer to.
std::unique_ptr<report::Form> makeLedgerForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TREQ060F2"));
    const auto page = report::PageSetup::a4Portrait().margins(7, 10, 7, 10);

    report::Report& r1 = form->addReport(QStringLiteral("QuickRep1"), page, report::Unit::Mm);
    r1.font = req060Body;
    req060Title(r1, "QRBand1", "사업장별 입금 내역 (총괄)",
                {"입금일자", "검진종류", "작성일자", "사업자번호", "사업장명", "총  액", "입금액", "수수료", "입금총액",
                 "형태"},
                {0, 19, 41, 60, 84, 120, 138, 154, 168, 186});
    // Fetches the title band that req060Title has just added, to put the period line and the
    // workstation between the report title at 12 mm and the column headings at 34 mm.
    report::Band& t1 = form->band(QStringLiteral("QRBand1"));
    t1.addLabel(QStringLiteral("ql_trmlb"), {0, 28, 28, 4}, QStringLiteral("▣ 입금기간:"));
    t1.addLabel(QStringLiteral("ql_rectrm"), {28, 28, 60, 4});
    t1.addLabel(QStringLiteral("ql_prntip"), {150, 28, 46, 4}).setAlign(Align::Right);
    req060Detail(r1, "QRBand6",
                 {{.name = "ql_recdat", .x = 0, .y = 0.5, .w = 19, .h = 4},
                  {.name = "ql_exmknd", .x = 19, .y = 0.5, .w = 22, .h = 4},
                  {.name = "ql_prndat", .x = 41, .y = 0.5, .w = 19, .h = 4},
                  {.name = "ql_saupno", .x = 60, .y = 0.5, .w = 24, .h = 4},
                  {.name = "ql_custnm", .x = 84, .y = 0.5, .w = 36, .h = 4},
                  {.name = "ql_pkgamt", .x = 118, .y = 0.5, .w = 18, .h = 4},
                  {.name = "ql_recamt", .x = 136, .y = 0.5, .w = 17, .h = 4},
                  {.name = "ql_susamt", .x = 153, .y = 0.5, .w = 13, .h = 4},
                  {.name = "ql_treamt", .x = 166, .y = 0.5, .w = 18, .h = 4},
                  {.name = "ql_rectyp", .x = 186, .y = 0.5, .w = 10, .h = 4}});
    // The amount labels are right-aligned so that digits line up; their right edges are 136, 153,
    // 166 and 184 mm, for example 118 + 18 = 136 for the first.
    for (const char* n : {"ql_pkgamt", "ql_recamt", "ql_susamt", "ql_treamt"})
        form->label(QLatin1String(n)).setAlign(Align::Right);
    // The four totals end at the same right edges as the detail amounts, for example 114 + 22 =
    // 136, though the first is wider and starts further left. Moving a detail amount column means
    // moving its total here as well.
    report::Band& s1 = r1.addSummary(QStringLiteral("QRBand7"), 36);
    report::placeAll(
        s1, {{.name = "ql_totlb", .x = 84, .y = 2, .w = 30, .h = 4, .kind = Place::Label, .text = "총    계"},
             {.name = "ql_totamt", .x = 114, .y = 2, .w = 22, .h = 4},
             {.name = "ql_totam2", .x = 136, .y = 2, .w = 17, .h = 4},
             {.name = "ql_totam3", .x = 153, .y = 2, .w = 13, .h = 4},
             {.name = "ql_totam4", .x = 166, .y = 2, .w = 18, .h = 4},
             {.name = "ql_kindlb", .x = 0, .y = 10, .w = 40, .h = 4, .kind = Place::Label, .text = "▣ 입금형태별"},
             {.name = "ql_jirlb", .x = 4, .y = 15, .w = 20, .h = 4, .kind = Place::Label, .text = "지    로"},
             {.name = "ql_jiramt", .x = 24, .y = 15, .w = 30, .h = 4},
             {.name = "ql_caslb", .x = 4, .y = 20, .w = 20, .h = 4, .kind = Place::Label, .text = "현    금"},
             {.name = "ql_casamt", .x = 24, .y = 20, .w = 30, .h = 4},
             {.name = "ql_rcelb", .x = 70, .y = 15, .w = 20, .h = 4, .kind = Place::Label, .text = "발생총액"},
             {.name = "ql_rceamt", .x = 90, .y = 15, .w = 30, .h = 4},
             {.name = "ql_mislb", .x = 70, .y = 20, .w = 20, .h = 4, .kind = Place::Label, .text = "미수총액"},
             {.name = "ql_misamt", .x = 90, .y = 20, .w = 30, .h = 4},
             {.name = "ql_confirm",
              .x = 120,
              .y = 28,
              .w = 76,
              .h = 4,
              .kind = Place::Label,
              .text = "수납확인:                    (인)"}});
    for (const char* n : {"ql_totamt", "ql_totam2", "ql_totam3", "ql_totam4", "ql_jiramt", "ql_casamt", "ql_rceamt",
                          "ql_misamt"})
        form->label(QLatin1String(n)).setAlign(Align::Right);
    req060Footer(r1, "QRBand8", "ql_Locatenm");

    // Headings, left edges, label names and widths below are parallel lists of eight entries,
    // matched by index. Each width fills the gap to the next left edge, as in 43 + 37 = 80, and
    // the last column ends at 172 + 24 = 196.
    const QStringList outstandingHeadings = {"작성일자", "사업자번호", "사업장명", "실시기간", "검진종류", "미수액",
                                             "입금액", "비    고"};
    const QList<double> outstandingLefts = {0, 19, 43, 80, 116, 136, 154, 172};
    // Both reports share one layout and differ in band names, title and the suffix on their
    // labels. The suffix keeps the names apart within the form and is what the print handlers and
    // fillLedgerForm use to address one report or the other.
    for (const char* suffix : {"3", "4"}) {
        const bool three = *suffix == '3';
        report::Report& r = form->addReport(three ? QStringLiteral("QuickRep3") : QStringLiteral("QuickRep4"), page,
                                            report::Unit::Mm);
        r.font = req060Body;
        req060Title(r, three ? "QRBand9" : "QRBand13", three ? "사업장별 미수 내역" : "작성일자별 매출대장",
                    outstandingHeadings, outstandingLefts);
        const QString s = QLatin1String(suffix);
        report::Band& d = r.addDetail(three ? QStringLiteral("QRBand11") : QStringLiteral("QRBand15"), 5);
        const QStringList names = {"ql_prndt", "ql_saupn", "ql_cstnm", "ql_orddt", "ql_exmkn", "ql_misam", "ql_recam",
                                   "ql_remak"};
        const QList<double> widths = {19, 24, 37, 36, 20, 18, 18, 24};
        for (int k = 0; k < names.size(); ++k) {
            report::Label& l = d.addLabel(names[k] + s, {outstandingLefts[k], 0.5, widths[k], 4});
            // Indexes 5 and 6 are the two amount columns; the other six hold text and keep the
            // default alignment.
            if (k == 5 || k == 6)
                l.setAlign(Align::Right);
        }
        report::Band& sum = r.addSummary(three ? QStringLiteral("QRBand12") : QStringLiteral("QRBand16"), 8);
        sum.addLabel(QStringLiteral("ql_totlb") + s, {80, 2, 30, 4}, QStringLiteral("총    계"));
        // The total's name is the stem, the report's suffix and a running digit, so report 3 gets
        // "ql_totam31" and "ql_totam32". These are different labels from "ql_totam3" in the
        // summary of QuickRep1. Both totals start at the left edges of the amount columns, 136 and
        // 154.
        sum.addLabel(QStringLiteral("ql_totam") + s + "1", {136, 2, 18, 4}).setAlign(Align::Right);
        sum.addLabel(QStringLiteral("ql_totam") + s + "2", {154, 2, 18, 4}).setAlign(Align::Right);
        req060Footer(r, three ? "QRBand10" : "QRBand14", three ? "ql_Locatenm3" : "ql_Locatenm4");
    }

    // Runs for a row of the receipt ledger's grid and sets the labels before the band prints. Each
    // label is set on each call, blank cells included, so no text stays behind from the row
    // before.
    form->band(QStringLiteral("QRBand6")).onPrint([](report::BandPrint& p) {
        using C = TREQ060F1;
        const auto cell = [&p](int col) { return p.cell(col).trimmed(); };
        p.form.setText(QStringLiteral("ql_recdat"), cell(C::RcRecdat));
        p.form.setText(QStringLiteral("ql_exmknd"), cell(C::RcKind));
        p.form.setText(QStringLiteral("ql_prndat"), cell(C::RcTaxdat));
        p.form.setText(QStringLiteral("ql_saupno"), cell(C::RcSaupno));
        p.form.setText(QStringLiteral("ql_custnm"), cell(C::RcName));
        p.form.setText(QStringLiteral("ql_pkgamt"), cell(C::RcTaxamt));
        p.form.setText(QStringLiteral("ql_recamt"), cell(C::RcRecamt));
        p.form.setText(QStringLiteral("ql_susamt"), cell(C::RcVatamt));
        // The grid is not asked for this figure: it is added from the row's received amount and
        // fee, and stays blank when either cell is blank.
        p.form.setText(QStringLiteral("ql_treamt"), addGrouped(cell(C::RcRecamt), cell(C::RcVatamt)));
        p.form.setText(QStringLiteral("ql_rectyp"), cell(C::RcMethod));
    });
    // The two arrays are matched by position and the loop bound 8 is the length of both, so a new
    // column needs an entry in each and a new bound. The Rc constants belong to the receipt
    // ledger's grid, which fillLedgerForm gives to this report.
    form->band(QStringLiteral("QRBand11")).onPrint([](report::BandPrint& p) {
        using C = TREQ060F1;
        const int cols[] = {C::RcTaxdat, C::RcSaupno, C::RcName, C::RcPeriod, C::RcKind, C::RcMisamt, C::RcRecamt,
                            C::RcMemo};
        const char* names[] = {"ql_prndt3", "ql_saupn3", "ql_cstnm3", "ql_orddt3", "ql_exmkn3", "ql_misam3",
                               "ql_recam3", "ql_remak3"};
        for (int k = 0; k < 8; ++k)
            p.form.setText(QLatin1String(names[k]), p.cell(cols[k]).trimmed());
    });
    // Same pairing as for QRBand11, but with the Lg constants, because QuickRep4 takes its rows
    // from the write-date ledger's grid. An Rc constant here would pick a column by the other
    // grid's numbering.
    form->band(QStringLiteral("QRBand15")).onPrint([](report::BandPrint& p) {
        using C = TREQ060F1;
        const int cols[] = {C::LgTaxdat, C::LgSaupno, C::LgName, C::LgPeriod, C::LgKind, C::LgMisamt, C::LgRecamt,
                            C::LgMemo};
        const char* names[] = {"ql_prndt4", "ql_saupn4", "ql_cstnm4", "ql_orddt4", "ql_exmkn4", "ql_misam4",
                               "ql_recam4", "ql_remak4"};
        for (int k = 0; k < 8; ++k)
            p.form.setText(QLatin1String(names[k]), p.cell(cols[k]).trimmed());
    });
    return form;
}

// Expects a form from makeLedgerForm, since it addresses labels, images and reports by the names
// given there. The totals are texts already formatted by the caller and are printed as they come,
// except the receipt total with fees, which addGrouped works out here.
void fillLedgerForm(report::Form& f, const LedgerReportValues& v, const report::RowSource& receipts,
                    const report::RowSource& ledger, const QString& logoFile)
{
    const QString locate = kit::CentreLine(v.institution);
    for (const char* n : {"ql_Locatenm", "ql_Locatenm3", "ql_Locatenm4"})
        f.setText(QLatin1String(n), locate);
    f.setText(QStringLiteral("ql_rectrm"), v.receiptPeriod);
    f.setText(QStringLiteral("ql_prntip"), v.workstation);
    f.setText(QStringLiteral("ql_totamt"), v.pkgto2);
    f.setText(QStringLiteral("ql_totam2"), v.recto2);
    f.setText(QStringLiteral("ql_totam3"), v.vatto2);
    f.setText(QStringLiteral("ql_totam4"), addGrouped(v.recto2, v.vatto2));
    f.setText(QStringLiteral("ql_jiramt"), v.jiramt);
    f.setText(QStringLiteral("ql_casamt"), v.casamt);
    f.setText(QStringLiteral("ql_rceamt"), v.pkgto2);
    f.setText(QStringLiteral("ql_misamt"), v.redto2);
    // Totals of the two later reports: QuickRep3 takes them from the receipt ledger's panel,
    // QuickRep4 from the write-date ledger's, in line with the rows each one prints.
    f.setText(QStringLiteral("ql_totam31"), v.misto2);
    f.setText(QStringLiteral("ql_totam32"), v.recto2);
    f.setText(QStringLiteral("ql_totam41"), v.misamt);
    f.setText(QStringLiteral("ql_totam42"), v.recamt);
    // These are the three title bands, each with its own logo image. Without a logo file the
    // picture is cleared, which leaves the space empty and the rest of the title in place.
    for (const char* band : {"QRBand1", "QRBand9", "QRBand13"}) {
        const QString image = QStringLiteral("QRImage_") + QLatin1String(band);
        if (logoFile.isEmpty())
            f.image(image).clearPicture();
        else
            f.setPicture(image, logoFile);
    }
    f.report(QStringLiteral("QuickRep1")).setRows(receipts);
    f.report(QStringLiteral("QuickRep3")).setRows(receipts);
    f.report(QStringLiteral("QuickRep4")).setRows(ledger);
}

namespace {

// How one tab goes to a worksheet. `lastCol` is the zero-based index of the last grid column
// written, so 20 means 21 columns; `bare` uses the same zero-based numbering.
struct SheetOfTab {
    int lastCol;
    const char* suffix;
    QList<int> bare;  // amounts written without their thousands separators
};

// Tabs count from 1 and the table from 0, so tab 3 reads tabs[2]. Any number outside 1 to 6 gives
// null, which both callers check before use. The table is static, so the pointer stays valid after
// the return.
const SheetOfTab* req060SheetOf(int tab)
{
    // The position of an entry is its tab number less one; inserting or reordering entries would
    // give tabs each other's columns and titles.
    static const SheetOfTab tabs[] = {
        {20, " 작성일자별 매출대장", {}},
        {21, " 입금일자별 매출대장", {5, 6, 7, 8, 9}},
        {8, " 매출대장", {5, 6, 7}},
        {14, " 수납일자별 개인별 매출대장", {5, 6, 7, 8, 9}},
        {12, " 사업장별 입금내역", {7, 8, 9, 10, 11}},
        {7, " (이전)암검진 공단자료등록", {}},
    };
    return tab >= 1 && tab <= 6 ? &tabs[tab - 1] : nullptr;
}

}  // namespace

// Tab 1 from "2024-01-01" to "2024-01-31" gives "2024-01-01~2024-01-31 ", the workplace, then "
// 작성일자별 매출대장". The suffixes bring their own leading blank, so an empty workplace leaves two blanks
// in a row.
QString ledgerSheetTitle(int tab, const QString& from, const QString& to, const QString& workplace)
{
    const SheetOfTab* s = req060SheetOf(tab);
    return s ? from + QStringLiteral("~") + to + QStringLiteral(" ") + workplace + QString::fromUtf8(s->suffix)
             : QString();
}

// Returns an empty list for a tab without a table entry, not even a title. The columns read are
// set by the table's `lastCol`, not by the grid's width, so the two have to be kept in step when a
// grid gains or loses columns.
QList<billing::Cell> ledgerSheet(int tab, const StringGrid& grid, const QString& from, const QString& to,
                                 const QString& workplace)
{
    QList<billing::Cell> cells;
    const SheetOfTab* s = req060SheetOf(tab);
    if (!s)
        return cells;
    cells.append({1, 4, ledgerSheetTitle(tab, from, to, workplace)});
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c <= s->lastCol; ++c) {
            QString text = grid.cells(c, r);
            // Row 0 holds the headings and keeps its commas; below it, "1,234,000" in a listed
            // column becomes "1234000".
            if (r > 0 && s->bare.contains(c))
                text.remove(QLatin1Char(','));
            // Grid positions count from 0 and sheet positions from 1, with the headings on sheet
            // row 4: grid column 5 of the first data row lands on row 5, column 6. Empty texts
            // produce no cell.
            if (!text.isEmpty())
                cells.append({r + 4, c + 1, text});
        }
    return cells;
}

}  // namespace req060
