/*
 * Builds a three-page report form in code and fills its fixed labels. MakeForm lays the pages out
 * once: two landscape summaries drawn by one routine from tables of label names, and a portrait
 * slip between them. The Fill functions set the date, total and institution labels, while the
 * detail rows are written later by the onPrint hooks, from the row source the caller attaches to a
 * report. Labels are addressed by name across the whole form, so the names differ from page to
 * page and must stay distinct.
 */
#include "screens/exchange/TCLO010F2.h"
#include "platform/core/Format.h"

#include "app/common/Utilities.h"
#include "platform/core/Settings.h"

namespace clo010f2 {

namespace {

using report::Align;
using report::Font;

// The names of one daily income summary's labels; the fixed texts of a page are
// named by the page's suffix.
struct SummaryNames {
    const char* report;
    const char* suffix;
    // The one member that holds Korean text: it is converted with fromUtf8, while the names go
    // through QLatin1String and so must stay within Latin-1.
    const char* title;
    const char* closingDate;
    const char* cells[10];  // the detail labels, fed from the source columns in order
    const char* rule;
    const char* totals[6];  // count, arising, workplace, corporation, cash, card
    const char* institution;
};

// The layout, the print hook and FillSummary all read the label names from this table, so a label
// renamed here stays in step everywhere in this unit.
const SummaryNames kInHouse = {.report = "QuickRep1",
                               .suffix = "1",
                               .title = " 내원수입금 일일 집계표 ",
                               .closingDate = "ql_magdt1",
                               .cells = {"ql_seqnum", "ql_custnm", "ql_kndnme", "ql_patcnt", "ql_pkgamt", "ql_cstamt",
                                         "ql_insamt", "ql_casamt", "ql_cadamt", "ql_remark"},
                               .rule = "ql_toplin",
                               .totals = {"ql_totcnt", "ql_totpkg", "ql_totcst", "ql_totins", "ql_totcas", "ql_totcad"},
                               .institution = "ql_Locatenm"};
// Entries of cells and totals are used by index, so position i must mean the same amount here as
// in kInHouse.
const SummaryNames kField = {.report = "QuickRep3",
                             .suffix = "3",
                             .title = " 출장수입금 일일 집계표 ",
                             .closingDate = "ql_magdt3",
                             .cells = {"ql_seqno3", "ql_cstnm3", "ql_kndnm3", "ql_patcn3", "ql_pkgam3", "ql_cstam3",
                                       "ql_insam3", "ql_casam3", "ql_cadam3", "ql_remak3"},
                             .rule = "ql_topli3",
                             .totals = {"ql_totcn3", "ql_totpk3", "ql_totcs3", "ql_totin3", "ql_totca3", "ql_totcd3"},
                             .institution = "ql_Locatenm3"};

// Any value other than InHouse gets the field page's names.
const SummaryNames& namesOf(SummaryPage page) { return page == SummaryPage::InHouse ? kInHouse : kField; }

// Joins a common prefix and the page's suffix: "QRHeader" and "3" give "QRHeader3".
QString named(const char* prefix, const char* suffix) { return QLatin1String(prefix) + QLatin1String(suffix); }

// The logo at the top left of a page, emptied and loaded afresh at each start.
void addLogo(report::Form& form, report::Report& r, report::Band& head, const QString& image)
{
    head.addImage(image, {0, 0, 40, 11}).setStretch();
    // The hook runs long after this function has returned, so it holds the image name by value. It
    // holds the form by reference, which stays valid because MakeForm puts the form on the heap
    // and hands over only the pointer. The logo setting is read at each start, so a changed logo
    // shows without rebuilding the form, and a blank setting leaves the picture empty.
    r.onBeforePrint([&form, image](report::Report&) {
        form.image(image).clearPicture();
        const QString logo = G_LogoImage.trimmed();
        if (!logo.isEmpty())
            form.setPicture(image, logo);
    });
}

// The page number between "-     -" and the institution at the right; the issue
// date laid out but disabled.
void addFooter(report::Form& form, report::Report& r, const char* suffix, const QString& institution, double width)
{
    // The width is the printable width of the page, 277 mm for landscape A4 and 190 mm for
    // portrait with 10 mm margins. The page number is centred over all of it, and the institution
    // takes the last 100 mm, so from 177 to 277 on a landscape page.
    report::Band& foot = r.addPageFooter(named("QRFooter", suffix), 10);
    foot.addPageNumber(named("QRSysData", suffix), {0, 3, width, 4}, QStringLiteral("-     {n}     -"))
        .setAlign(Align::Center);
    foot.addLabel(institution, {width - 100, 3, 100, 4}, QString(), Font::pt(QStringLiteral("굴림체"), 9).setBold())
        .setAlign(Align::Right);
    foot.addLabel(named("ql_issue", suffix), {0, 3, 60, 4}, QStringLiteral("발행일자:"));
    form.setEnabled(named("ql_issue", suffix), false);
}

// Draws one summary page: header with logo, title, approval boxes and column heads, a detail band
// with its print hook, a totals band and the footer. Both summaries pass through here, so a change
// of layout or of the column arithmetic reaches both.
void addSummaryPage(report::Form& form, const SummaryNames& n)
{
    report::Report& r =
        form.addReport(QLatin1String(n.report), report::PageSetup::a4Landscape(10), report::Unit::Mm);
    r.font = Font::pt(QStringLiteral("굴림체"), 9);

    report::Band& head = r.addPageHeader(named("QRHeader", n.suffix), 36);
    addLogo(form, r, head, named("QRImage", n.suffix));
    head.addLabel(named("ql_title", n.suffix), {60, 4, 157, 9}, QString::fromUtf8(n.title),
                  Font::pt(QStringLiteral("굴림체"), 18).setBold().setUnderline())
        .setAlign(Align::Center);
    head.addLabel(named("ql_magtx", n.suffix), {0, 16, 20, 4}, QStringLiteral("마감일자:"));
    head.addLabel(QLatin1String(n.closingDate), {20, 16, 30, 4});
    // The three approval boxes are 20 mm wide and start at 217, 237 and 257, so the last one ends
    // at the right margin, 277.
    const char* boxes[] = {"담   당", "팀   장", "실   장"};
    for (int i = 0; i < 3; ++i)
        head.addLabel(QStringLiteral("ql_appr%1_%2").arg(QLatin1String(n.suffix)).arg(i), {217.0 + i * 20, 2, 20, 4},
                      QString::fromUtf8(boxes[i]))
            .setAlign(Align::Center);
    struct Head { const char* text; double left, top, width; };
    // Heads at top 22 span the pair of heads below them at top 28: the one from 145 to 201 covers
    // the two 28 mm columns at 145 and 173. Single heads stand between the two levels, at 26. The
    // lefts and widths repeat those of the detail cells below and have to be changed together with
    // them.
    const Head heads[] = {{.text = "순번", .left = 0, .top = 26, .width = 12},
                          {.text = "사업장명", .left = 12, .top = 26, .width = 60},
                          {.text = "검진종류", .left = 72, .top = 26, .width = 30},
                          {.text = "인원수", .left = 102, .top = 26, .width = 15},
                          {.text = "총발생금액", .left = 117, .top = 26, .width = 28},
                          {.text = "미납금액", .left = 145, .top = 22, .width = 56},
                          {.text = "사업장금액", .left = 145, .top = 28, .width = 28},
                          {.text = "공단금액", .left = 173, .top = 28, .width = 28},
                          {.text = "수납금액", .left = 201, .top = 22, .width = 50},
                          {.text = "현금수납", .left = 201, .top = 28, .width = 25},
                          {.text = "카드수납", .left = 226, .top = 28, .width = 25},
                          {.text = "비        고", .left = 251, .top = 26, .width = 26}};
    for (int i = 0; i < int(std::size(heads)); ++i)
        head.addLabel(QStringLiteral("ql_h%1_%2").arg(QLatin1String(n.suffix)).arg(i),
                      {heads[i].left, heads[i].top, heads[i].width, 4}, QString::fromUtf8(heads[i].text))
            .setAlign(Align::Center);

    report::Band& row = r.addDetail(named("QRDetail", n.suffix), 6);
    const QString rule = QLatin1String(n.rule);
    row.addHLine(rule, {0, 0, 277, 0});
    struct Cell { double left, width; Align align; };
    // Each cell starts where the one before it ends, from 0 to 277. The totals band takes its
    // positions from this table too.
    const Cell cells[] = {{0, 12, Align::Center},   {12, 60, Align::Left},   {72, 30, Align::Center},
                          {102, 15, Align::Right},  {117, 28, Align::Right}, {145, 28, Align::Right},
                          {173, 28, Align::Right},  {201, 25, Align::Right}, {226, 25, Align::Right},
                          {251, 26, Align::Left}};
    QStringList labels;
    for (int i = 0; i < 10; ++i) {
        labels << QLatin1String(n.cells[i]);
        row.addLabel(labels.last(), {cells[i].left, 1, cells[i].width, 4}).setAlign(cells[i].align);
    }
    // Labels and rule are captured by value because the hook runs for each detail row when the
    // page is laid out, after these locals are gone.
    row.onPrint([labels, rule](report::BandPrint& p) {
        auto cell = [&](int col) { return p.cell(col).trimmed(); };
        // Texts stand in the order of the label names, not of the source columns: the last three
        // come from columns 9, 10 and 12. Two amounts are computed. With 50000 in column 17, 30000
        // in 18, 10000 in 20 and 5000 in 21, the arising amount is 65000 and the workplace amount
        // 40000. The row source therefore has to reach column 21.
        const QString texts[] = {cell(0),
                                 cell(1),
                                 cell(2),
                                 cell(3),
                                 fmt::Money(fmt::Whole(cell(17)) + fmt::Whole(cell(20)) + fmt::Whole(cell(21))),
                                 fmt::Money(fmt::Whole(cell(18)) + fmt::Whole(cell(20))),
                                 cell(6),
                                 cell(9),
                                 cell(10),
                                 cell(12)};
        for (int i = 0; i < 10; ++i)
            p.form.setText(labels[i], texts[i]);
        // The rule along the top from the second row of each run on.
        p.form.setEnabled(rule, p.row > 0);
    });

    report::Band& sum = r.addSummary(named("QRSummary", n.suffix), 8);
    sum.addLabel(named("ql_sumtx", n.suffix), {12, 2, 60, 4}, QStringLiteral("합        계")).setAlign(Align::Center);
    // The totals stand under the count to the card column.
    for (int i = 0; i < 6; ++i)
        sum.addLabel(QLatin1String(n.totals[i]), {cells[i + 3].left, 2, cells[i + 3].width, 4})
            .setAlign(Align::Right);

    addFooter(form, r, n.suffix, QLatin1String(n.institution), 277);
}

// Draws the portrait deposit slip. One column table drives the heads, the detail labels and the
// positions of the totals, so they cannot drift apart.
void addDepositPage(report::Form& form)
{
    report::Report& r = form.addReport(QStringLiteral("QuickRep2"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = Font::pt(QStringLiteral("굴림체"), 9);

    report::Band& head = r.addPageHeader(QStringLiteral("QRHeader2"), 36);
    addLogo(form, r, head, QStringLiteral("QRImage2"));
    head.addLabel(QStringLiteral("ql_title2"), {40, 4, 110, 9}, QStringLiteral(" 수입금 입금표 "),
                  Font::pt(QStringLiteral("굴림체"), 18).setBold().setUnderline())
        .setAlign(Align::Center);
    head.addLabel(QStringLiteral("ql_magtx2"), {0, 16, 20, 4}, QStringLiteral("마감일자:"));
    head.addLabel(QStringLiteral("ql_magdt2"), {20, 16, 30, 4});
    struct Col { const char* head; const char* label; double left, width; Align align; };
    // The detail's second column is a fixed text; the others come from source columns 0 to 5.
    const Col cols[] = {{.head = "마감일자", .label = "ql_magdat", .left = 0, .width = 24, .align = Align::Center},
                        {.head = "구    분", .label = nullptr, .left = 24, .width = 34, .align = Align::Center},
                        {.head = "이월금액", .label = "ql_caramt", .left = 58, .width = 26, .align = Align::Right},
                        {.head = "수입총액", .label = "ql_cahamt", .left = 84, .width = 26, .align = Align::Right},
                        {.head = "입금총액", .label = "ql_recamt", .left = 110, .width = 26, .align = Align::Right},
                        {.head = "잔    액", .label = "ql_balamt", .left = 136, .width = 26, .align = Align::Right},
                        {.head = "비    고", .label = "ql_remak2", .left = 162, .width = 28, .align = Align::Left}};
    for (int i = 0; i < int(std::size(cols)); ++i)
        head.addLabel(QStringLiteral("ql_h2_%1").arg(i), {cols[i].left, 26, cols[i].width, 4},
                      QString::fromUtf8(cols[i].head))
            .setAlign(Align::Center);

    report::Band& row = r.addDetail(QStringLiteral("QRDetail2"), 6);
    row.addHLine(QStringLiteral("ql_topli2"), {0, 0, 190, 0});
    QStringList labels;
    // Only columns with a label name enter the list, so it has six entries for seven columns, and
    // its index is the source column: ql_caramt is the third column on paper but entry 1, fed from
    // source column 1.
    for (const Col& c : cols) {
        if (c.label) {
            labels << QLatin1String(c.label);
            row.addLabel(labels.last(), {c.left, 1, c.width, 4}).setAlign(c.align);
        } else {
            row.addLabel(QStringLiteral("ql_kind2"), {c.left, 1, c.width, 4}, QStringLiteral("건강검진 수입금"))
                .setAlign(c.align);
        }
    }
    row.onPrint([labels](report::BandPrint& p) {
        for (int i = 0; i < labels.size(); ++i)
            p.form.setText(labels[i], p.cell(i).trimmed());
        p.form.setEnabled(QStringLiteral("ql_topli2"), p.row > 0);
    });

    report::Band& sum = r.addSummary(QStringLiteral("QRSummary2"), 8);
    sum.addLabel(QStringLiteral("ql_sumtx2"), {0, 2, 58, 4}, QStringLiteral("합        계")).setAlign(Align::Center);
    const char* totals[] = {"ql_totcar", "ql_totcah", "ql_totrec", "ql_totbal"};
    // The offset of 2 skips the date and the fixed text, so the four totals stand under the
    // carried, income, deposited and balance columns.
    for (int i = 0; i < 4; ++i)
        sum.addLabel(QLatin1String(totals[i]), {cols[i + 2].left, 2, cols[i + 2].width, 4}).setAlign(Align::Right);

    addFooter(form, r, "2", QStringLiteral("ql_Locatenm2"), 190);
}

}  // namespace

// The reports keep hooks that refer to this form, so the caller must keep the returned object
// alive for as long as it lays out or prints any of them.
std::unique_ptr<report::Form> MakeForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TCLO010F2"));
    addSummaryPage(*form, kInHouse);
    addDepositPage(*form);
    addSummaryPage(*form, kField);
    return form;
}

void FillSummary(report::Form& form, const Summary& s, SummaryPage page)
{
    const SummaryNames& n = namesOf(page);
    form.setText(QLatin1String(n.closingDate), s.closingDate);
    // The order must match the totals names in SummaryNames, since values and labels are paired by
    // index alone. The pointers refer to the caller's Summary and are used only within this call.
    const QString* totals[] = {&s.count, &s.arising, &s.workplace, &s.corporation, &s.cash, &s.card};
    for (int i = 0; i < 6; ++i)
        form.setText(QLatin1String(n.totals[i]), *totals[i]);
    form.setText(QLatin1String(n.institution), s.institution);
}

// Sets only the header, sum and footer labels. The sums are taken as given and not checked against
// the detail rows.
void FillDeposit(report::Form& form, const Deposit& d)
{
    form.setText(QStringLiteral("ql_magdt2"), d.closingDate);
    form.setText(QStringLiteral("ql_totcar"), d.carried);
    form.setText(QStringLiteral("ql_totcah"), d.income);
    form.setText(QStringLiteral("ql_totrec"), d.deposited);
    form.setText(QStringLiteral("ql_totbal"), d.balance);
    form.setText(QStringLiteral("ql_Locatenm2"), d.institution);
}

}  // namespace clo010f2
