/*
 * Lays out the tax invoice and the examination statement as two reports of one form, then fills
 * them with values. makeTaxInvoiceForm creates the items under fixed names, and fillInvoice and
 * fillStatement find them again by those names, so a renamed item has to change on both sides. The
 * statement's rows travel as lists of twelve text cells, which the detail band's print handler
 * reads back by index. That handler also sets the height of each row, using tallStatementRow.
 */
#include "screens/claims/TREQ050F2.h"

#include "platform/core/Format.h"
#include "platform/report/Form.h"
#include "platform/report/Places.h"

using report::Align;
using report::Font;
using report::Place;

namespace req050 {

namespace {

// The places hold pointers to these fonts, so the fonts have to outlive the layout calls; at file
// scope they do.
const Font kText = Font::pt(QStringLiteral("굴림체"), 8);
const Font kBold10 = Font::pt(QStringLiteral("굴림체"), 10).setBold();
const Font kBold11 = Font::pt(QStringLiteral("굴림체"), 11).setBold();
const Font kStub = Font::pt(QStringLiteral("굴림체"), 9);
const Font kFactors = Font::pt(QStringLiteral("굴림체"), 7);
const Font kTitle = Font::pt(QStringLiteral("굴림체"), 18).setBold().setUnderline();

constexpr double kLine = 3.5;  // the height of one line of 8 points, and a little
constexpr double kWide = 60;   // the width a right-aligned or centred label is designed with

// A label whose right edge is x.
constexpr Place right(const char* name, double x, double y, const Font* font = nullptr)
{
    // x is the right edge, so the box starts kWide further left: 98.7 gives a box from 38.7 to
    // 98.7. The box may reach over its neighbours on the left, as the text sits at its right end.
    return {.name = name,
            .x = x - kWide,
            .y = y,
            .w = kWide,
            .h = kLine,
            .kind = Place::Label,
            .font = font,
            .align = Align::Right};
}
// A label centred on x.
constexpr Place centred(const char* name, double x, double y, const Font* font = nullptr)
{
    // Half the width lies on either side of x: a centre of 111.8 gives a box from 81.8 to 141.8.
    return {.name = name,
            .x = x - kWide / 2,
            .y = y,
            .w = kWide,
            .h = kLine,
            .kind = Place::Label,
            .font = font,
            .align = Align::Center};
}
// The default width suits a label with free space to its right. Labels that share a line with a
// second column pass a smaller one: 21.2 plus 55 ends at 76.2, before the column at 79.4.
constexpr Place left(const char* name, double x, double y, const Font* font = nullptr, double w = 90)
{
    return {.name = name, .x = x, .y = y, .w = w, .h = kLine, .kind = Place::Label, .font = font, .align = Align::Left};
}

// The values of one copy of the invoice; the second copy's names and tops differ.
void placeCopies(report::Band& band)
{
    // clang-format off
    placeAll(band, {
        left("ql_addrs2", 21.2, 38.9),  left("ql_addrs3", 21.2, 127.8),
        left("ql_cstnm2", 21.2, 42.1),  left("ql_cstnm3", 21.2, 131.0),
        left("ql_ceonme", 21.2, 45.2, nullptr, 55),  left("ql_ceonm3", 21.2, 134.1, nullptr, 55),
        left("ql_uptenm", 21.2, 48.4, nullptr, 55),  left("ql_upten3", 21.2, 137.3, nullptr, 55),
        {.name = "ql_upjonm", .x = 79.4, .y = 48.4, .w = 39.7, .h = kLine, .kind = Place::Label, .font = nullptr, .align = Align::Left, .flags = Place::Fixed},
        {.name = "ql_upjon3", .x = 79.4, .y = 137.3, .w = 39.7, .h = kLine, .kind = Place::Label, .font = nullptr, .align = Align::Left, .flags = Place::Fixed},
        left("ql_taxdat", 21.2, 51.6, nullptr, 55),  left("ql_taxdt3", 21.2, 140.5, nullptr, 55),
        left("ql_exmknd", 79.4, 45.2, nullptr, 40),  left("ql_exmkn3", 79.4, 134.1, nullptr, 40),
        left("ql_remark", 79.4, 51.6, nullptr, 40),  left("ql_remak3", 79.4, 140.5, nullptr, 40),
        left("ql_hosnum", 79.4, 57.9, nullptr, 40),  left("ql_hosno3", 79.4, 146.3, nullptr, 40),
        left("ql_saupno", 79.4, 61.1, nullptr, 40),  left("ql_saupn3", 79.4, 149.5, nullptr, 40),
        right("ql_taxam1", 98.7, 64.3),  right("ql_taxam3", 98.7, 152.7),
        right("QRLabel3", 98.7, 67.5),   right("QRLabel4", 98.7, 155.8),
        left("ql_prndat", 79.4, 70.6, nullptr, 40),  left("ql_prndt3", 79.4, 159.3, nullptr, 40),
        {.name = "qm_exmknd", .x = 1.1, .y = 59.8, .w = 22.5, .h = 43.7, .kind = Place::Memo},
        {.name = "qm_exmkn2", .x = 1.1, .y = 148.2, .w = 22.5, .h = 43.7, .kind = Place::Memo},
        {.name = "qm_exmcnt", .x = 23.6, .y = 59.8, .w = 9.5, .h = 43.7, .kind = Place::Memo, .font = nullptr, .align = Align::Right},
        {.name = "qm_exmcn2", .x = 23.8, .y = 148.2, .w = 9.5, .h = 43.7, .kind = Place::Memo, .font = nullptr, .align = Align::Right},
        {.name = "qm_exmamt", .x = 33.3, .y = 59.8, .w = 20.4, .h = 43.7, .kind = Place::Memo, .font = nullptr, .align = Align::Right},
        {.name = "qm_exmam2", .x = 33.3, .y = 148.2, .w = 20.4, .h = 43.7, .kind = Place::Memo, .font = nullptr, .align = Align::Right},
        {.name = "QRLabel1", .x = 1.1, .y = 104.5, .w = 12, .h = kLine, .kind = Place::Label, .text = "합계:"},
        {.name = "QRLabel2", .x = 1.1, .y = 193.1, .w = 12, .h = kLine, .kind = Place::Label, .text = "합계:"},
        right("ql_taxam2", 53.7, 104.5),  right("ql_taxam4", 53.7, 192.6),
        centred("ql_hosceo", 111.8, 100.3),  centred("ql_hosce2", 111.8, 188.6),
        {.name = "qm_remark", .x = 123.0, .y = 41.3, .w = 75.4, .h = 64.8, .kind = Place::Memo},
        {.name = "qm_remak2", .x = 123.0, .y = 121.7, .w = 75.4, .h = 67.5, .kind = Place::Memo},
        left("ql_taxamt", 79.4, 120.9, &kBold10, 40),
    }, {.labelFont = &kText, .memoFont = &kText});
    // clang-format on
}

// The mailing block above the first copy and the payment stub under the second.
void placeMailingAndStub(report::Band& band)
{
    // clang-format off
    placeAll(band, {
        left("ql_recnum", 1.3, 1.3, &kBold10, 60),
        right("ql_addres", 197.9, 1.3, &kBold10),
        right("ql_custnm", 197.9, 5.8, &kBold10),
        right("ql_contnm", 197.9, 10.3, &kBold10),
        right("ql_zipcod", 187.3, 18.5, &kBold10),
        {.name = "qm_cstnm4", .x = 13.8, .y = 234.2, .w = 35.7, .h = 4.5, .kind = Place::Memo, .font = &kStub},
        left("ql_cstnm5", 88.6, 228.6, &kStub, 60),
        left("ql_exmnme", 13.8, 241.6, &kStub, 40),
        centred("ql_exmnm2", 102.3, 241.3, &kStub),
        left("ql_saupn4", 13.8, 247.9, &kStub, 40),
        centred("ql_saupn5", 70.8, 241.3, &kStub),
        left("ql_taxdt4", 13.8, 254.3, &kStub, 40),
        centred("ql_taxdt5", 135.6, 241.3, &kStub),
    });
    // clang-format on
    static const double upper[9] = {150.0, 155.0, 160.1, 165.1, 170.4, 175.4, 180.4, 185.5, 190.8};
    static const double lower[9] = {9.5, 14.0, 18.5, 23.0, 27.8, 32.3, 36.8, 41.3, 46.0};
    // Nine boxes on each of the two rows, to match the nine entries of digitBoxes. The names run
    // from ql_taxa01 to ql_taxa09 and from ql_taxa11 to ql_taxa19, and fillInvoice builds them
    // with the same k + 1.
    for (int k = 0; k < 9; ++k) {
        band.addLabel(QStringLiteral("ql_taxa0%1").arg(k + 1), {upper[k], 213.0, 4.5, 4.5}, {}, kBold11);
        band.addLabel(QStringLiteral("ql_taxa1%1").arg(k + 1), {lower[k], 225.4, 4.5, 4.5}, {}, kBold10);
    }
}

// The statement's columns: left and right edge, title, label of the row.
struct StatementColumn {
    // Millimetres from the left edge of the band. The heading, its vertical lines and the row's
    // items are all derived from these two.
    double from, to;
    const char* title;
    const char* label;
    Align align;
};
// Each column begins where the one before it ends. The edges array in makeStatement and the
// summary's line at 173.3 repeat these numbers, and the print handler repeats the labels, so a
// moved or renamed column must be changed there as well.
const StatementColumn kColumns[] = {
    {.from = 0, .to = 9.3, .title = "순번", .label = "ql_seqnum", .align = Align::Center},
    {.from = 9.3, .to = 27.8, .title = "검진일자", .label = "ql_orddat", .align = Align::Center},
    {.from = 27.8, .to = 52.9, .title = "주민등록번호", .label = "ql_resno", .align = Align::Center},
    {.from = 52.9, .to = 70.1, .title = "수진자명", .label = "ql_patnme", .align = Align::Center},
    {.from = 70.1, .to = 90.0, .title = "검진종류", .label = "ql_kndnme", .align = Align::Left},
    {.from = 90.0, .to = 173.3, .title = "유  해  인  자", .label = "qm_pkgnme", .align = Align::Left},
    {.from = 173.3, .to = 193.9, .title = "비보험금액", .label = "ql_cstamt", .align = Align::Right},
};

// Builds the header, the detail row, the summary and the page footer of the statement. Just fixed
// texts are set here; fillStatement supplies the header values, the total and the rows.
void makeStatement(report::Form& form)
{
    report::Report& r = form.addReport(QStringLiteral("QuickRep2"),
                                       report::PageSetup::a4Portrait().margins(8, 10, 8, 10), report::Unit::Mm);
    r.font = Font::pt(QStringLiteral("굴림체"), 9);
    const double width = 194.2;
    report::Band& head = r.addPageHeader(QStringLiteral("QRBand2"), 30.4);
    head.addImage(QStringLiteral("QRImage2"), {0, 0, 39.7, 10.6}).setStretch();
    head.addLabel(QStringLiteral("ql_title"), {0, 5.3, width, 8}, QStringLiteral(" 검 진 내 역 서 "), kTitle)
        .setAlign(Align::Center);
    // The box runs from 14.6 to 30.4, the full height of the band. QRShape2 splits it at 22.5: the
    // workplace and period stand above, the column titles below.
    head.addBox(QStringLiteral("QRShape1"), {0, 14.6, width, 15.8});
    head.addHLine(QStringLiteral("QRShape2"), {0, 22.5, width, 0});
    head.addLabel(QStringLiteral("QRLabel5"), {0, 16.5, 18.8, 4}, QStringLiteral("사업장명")).setAlign(Align::Center);
    const std::pair<const char*, double> rules[] = {{"QRShape3", 18.5}, {"QRShape4", 129.6}, {"QRShape5", 148.2}};
    for (const auto& [name, x] : rules)
        head.addVLine(QLatin1String(name), {x, 14.6, 0, 7.9});
    // The fixed size keeps a long billed party inside its cell. It wraps within 7.4 mm of height
    // and ends at 128.3, short of the vertical line at 129.6.
    head.addLabel(QStringLiteral("ql_cstnme"), {19.8, 14.9, 108.5, 7.4}).setWrap().setAutoSize(false);
    head.addLabel(QStringLiteral("QRLabel6"), {129.6, 16.5, 18.8, 4}, QStringLiteral("실시기간")).setAlign(Align::Center);
    head.addLabel(QStringLiteral("ql_orddt2"), {152.1, 16.5, 42, 4});
    int n = 0;
    for (const StatementColumn& c : kColumns) {
        // n is raised here and used again for the line below, so ql_head2 and ql_headline2 belong
        // to the same column. The first column gets no line because the box already draws the left
        // edge.
        head.addLabel(QStringLiteral("ql_head%1").arg(++n), {c.from, 24.5, c.to - c.from, 4}, QString::fromUtf8(c.title))
            .setAlign(Align::Center)
            .setAutoSize(false);
        if (c.from > 0)
            head.addVLine(QStringLiteral("ql_headline%1").arg(n), {c.from, 22.5, 0, 7.9});
    }

    // kShortRow is the height the band starts with; the print handler below sets the height again
    // for each row.
    report::Band& row = r.addDetail(QStringLiteral("QRBand3"), kShortRow);
    for (const StatementColumn& c : kColumns) {
        const QString name = QLatin1String(c.label);
        // The factors can take several lines, so this column is a memo in a smaller font while the
        // others are single labels. 6 * 25.4 / 96 is 6/96 of an inch in millimetres, about 1.59,
        // and leaves a small gap above and below the text.
        if (name == QLatin1String("qm_pkgnme"))
            row.addMemo(name, {c.from + 0.8, 0.8, c.to - c.from - 1.6, kShortRow - 6 * 25.4 / 96}, kFactors);
        else
            row.addLabel(name, {c.from + 0.8, 1.5, c.to - c.from - 1.6, 4}).setAlign(c.align).setAutoSize(false);
    }
    // Seven columns need eight lines, the last one closing the right side. They are numbered from
    // 1, and the print handler stretches them under the same names.
    const double edges[8] = {0, 9.3, 27.8, 52.9, 70.1, 90.0, 173.3, 193.9};
    for (int k = 0; k < 8; ++k)
        row.addVLine(QStringLiteral("ql_hline%1").arg(k + 1), {edges[k], 0, 0, kShortRow});
    // In spite of its name the line lies at the bottom of the row, about 0.53 mm above the band's
    // lower edge, and separates the row from the next.
    row.addHLine(QStringLiteral("ql_toplin"), {0, kShortRow - 2 * 25.4 / 96, 193.9, 0});
    // The same items serve every row, so the handler sets each text and each height anew. Setting
    // heights just for tall rows would leave the short rows after them tall.
    row.onPrint([](report::BandPrint& p) {
        // The position in this array is the cell index, so its order must follow cells 0 to 3 as
        // fillStatement writes them.
        static const char* const cells[] = {"ql_orddat", "ql_resno", "ql_patnme", "ql_kndnme"};
        p.form.setText(QStringLiteral("ql_seqnum"), QString::number(p.row + 1));
        for (int c = 0; c < 4; ++c)
            p.form.setText(QLatin1String(cells[c]), p.cell(c).trimmed());
        p.form.setText(QStringLiteral("ql_cstamt"), p.cell(5).trimmed());
        p.form.setLines(QStringLiteral("qm_pkgnme"), {p.cell(4).trimmed()});
        // Carries just the two fields that tallStatementRow reads. An empty line count converts to
        // 0, which doesn't make a row tall.
        req010::StatementRow probe;
        probe.PKGCOD = p.cell(10);
        probe.packageLines = p.cell(11).toInt();
        const double h = tallStatementRow(probe) ? kTallRow : kShortRow;
        // The band's height alone isn't enough: the vertical lines, the memo and the bottom line
        // must follow it, or a tall row would show lines that stop halfway and a factors text cut
        // to the short height.
        p.band.height = h;
        for (int k = 1; k <= 8; ++k)
            p.form.setHeight(QStringLiteral("ql_hline%1").arg(k), h);
        p.form.setHeight(QStringLiteral("qm_pkgnme"), h - 6 * 25.4 / 96);
        p.form.setTop(QStringLiteral("ql_toplin"), h - 2 * 25.4 / 96);
        // The last row goes without its line, since the summary's box QRShape6 has its own top
        // edge. Enabling is set for each row, so the line comes back when rows are printed again.
        p.form.setEnabled(QStringLiteral("ql_toplin"), !p.isLastRow());
    });

    report::Band& sum = r.addSummary(QStringLiteral("QRBand1"), 7.9);
    sum.addBox(QStringLiteral("QRShape6"), {0, 0, 193.9, 7.9});
    sum.addLabel(QStringLiteral("QRLabel7"), {54.5, 2, 60, 4}, QStringLiteral("합        계")).setAlign(Align::Center);
    // Carries the left edge of the amount column down into the total row.
    sum.addVLine(QStringLiteral("QRShape7"), {173.3, 0, 0, 7.9});
    // The label starts left of that line, but its text is right-aligned and ends at 192.9, close
    // to the right end of the amounts above at 193.1.
    sum.addLabel(QStringLiteral("ql_totamt"), {132.9, 2, 60, 4}).setAlign(Align::Right);

    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand8"), 10.6);
    foot.addPageNumber(QStringLiteral("QRSysData2"), {67, 3, 60, 4}, QStringLiteral("-     {n}     -"))
        .setAlign(Align::Center);
    foot.addLabel(QStringLiteral("ql_Locatenm2"), {88.9, 3, 100, 4}, {}, kBold10).setAlign(Align::Right);
}

}  // namespace

bool tallStatementRow(const req010::StatementRow& row)
{
    static const QStringList tall = {"01", "09", "10"};
    // Looks at characters 1-2 and 3-4 of the code, counted from 0: "A0110" matches at both places.
    // A code too short for a place gives a shorter text there and doesn't match. Otherwise the
    // line count decides: 6 lines make a tall row, 5 don't.
    return tall.contains(row.PKGCOD.mid(1, 2)) || tall.contains(row.PKGCOD.mid(3, 2)) || row.packageLines > 5;
}

std::unique_ptr<report::Form> makeTaxInvoiceForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TREQ050F2"));
    report::Report& r = form->addReport(QStringLiteral("QuickRep1"),
                                        report::PageSetup::a4Portrait().margins(5, 10, 5, 10), report::Unit::Mm);
    r.font = kText;
    // The mailing block, both copies and the stub share this one band, so all their y values count
    // from the same top.
    report::Band& band = r.addTitle(QStringLiteral("QRBand7"), 276.5);
    placeMailingAndStub(band);
    placeCopies(band);
    // These two labels get their text here and nowhere in fillInvoice, so they keep "0원" for every
    // invoice. The texts are set after the layout because setText needs the names to exist.
    form->setText(QStringLiteral("QRLabel3"), QStringLiteral("0원"));
    form->setText(QStringLiteral("QRLabel4"), QStringLiteral("0원"));
    // The contact person is set but not printed.
    form->setEnabled(QStringLiteral("ql_contnm"), false);
    makeStatement(*form);
    return form;
}

void fillInvoice(report::Form& f, const InvoicePage& p)
{
    // One test governs all four mailing labels, so a missing address also hides the name and
    // postal code. Empty texts are written rather than skipped, so a form that is filled again
    // keeps nothing of the previous invoice.
    const bool mailing = !p.mailAddress.trimmed().isEmpty();
    f.setText(QStringLiteral("ql_addres"), mailing ? p.mailAddress : QString());
    f.setText(QStringLiteral("ql_custnm"), mailing ? p.CUSTNM : QString());
    f.setText(QStringLiteral("ql_contnm"), mailing ? p.CONTA1 : QString());
    f.setText(QStringLiteral("ql_zipcod"), mailing ? p.mailZip : QString());
    f.setText(QStringLiteral("ql_recnum"), p.RECNUM);
    f.setText(QStringLiteral("ql_hosceo"), p.hosCeo);
    f.setText(QStringLiteral("ql_hosce2"), p.hosCeo);
    const QString won = p.amount + QStringLiteral("원");
    const QString item = QStringLiteral("건강검진");
    // Each entry names the two places that show one value, mostly the same field on the first and
    // the second copy; the last three entries serve the payment stub. Keeping the pairs together
    // stops the copies from drifting apart.
    const std::pair<const char*, QString> both[][2] = {
        {{"ql_addrs2", p.address}, {"ql_addrs3", p.address}},
        {{"ql_cstnm2", p.CUSTNM}, {"ql_cstnm3", p.CUSTNM}},
        {{"ql_ceonme", p.CEONME}, {"ql_ceonm3", p.CEONME}},
        {{"ql_uptenm", p.UPTENM}, {"ql_upten3", p.UPTENM}},
        {{"ql_upjonm", p.UPJONM}, {"ql_upjon3", p.UPJONM}},
        {{"ql_taxdat", p.period}, {"ql_taxdt3", p.period}},
        {{"ql_exmknd", item}, {"ql_exmkn3", item}},
        {{"ql_remark", QString()}, {"ql_remak3", QString()}},
        {{"ql_hosnum", p.hosNumber}, {"ql_hosno3", p.hosNumber}},
        {{"ql_saupno", p.SAUPNO}, {"ql_saupn3", p.SAUPNO}},
        {{"ql_taxam1", won}, {"ql_taxam3", won}},
        {{"ql_prndat", p.writeDate}, {"ql_prndt3", p.writeDate}},
        {{"ql_taxam2", won}, {"ql_taxam4", won}},
        {{"ql_exmnme", item}, {"ql_exmnm2", item}},
        {{"ql_saupn4", p.SAUPNO}, {"ql_saupn5", p.SAUPNO}},
        {{"ql_taxdt4", p.writeDate}, {"ql_taxdt5", p.writeDate}},
    };
    for (const auto& pair : both)
        for (const auto& [name, text] : pair)
            f.setText(QLatin1String(name), text);
    f.setText(QStringLiteral("ql_taxamt"), won);
    f.setLines(QStringLiteral("qm_cstnm4"), {p.CUSTNM});
    f.setText(QStringLiteral("ql_cstnm5"), p.CUSTNM);
    // boxes may hold fewer than nine entries, and is empty when the amount didn't fit; the missing
    // ones are cleared. Both rows of boxes show the same digits.
    for (int k = 0; k < 9; ++k) {
        const QString digit = k < p.boxes.size() ? p.boxes[k] : QString();
        f.setText(QStringLiteral("ql_taxa0%1").arg(k + 1), digit);
        f.setText(QStringLiteral("ql_taxa1%1").arg(k + 1), digit);
    }
    // The first copy's memo opens with the issue date, the second's with the deadline followed by
    // the guidance text. Both get the factors at the end when there are any.
    QStringList remark = {QStringLiteral("◈ 발행일자: ") + p.printDate};
    QStringList remark2 = {QStringLiteral("◈ 납부기한: ") + p.deadline, QString(), QString()};
    // split keeps empty parts, so blank lines in the guidance survive and an empty guidance adds
    // one blank line.
    remark2.append(p.guidance.split(QLatin1Char('\n')));
    if (!p.factors.isEmpty()) {
        for (QStringList* memo : {&remark, &remark2})
            *memo << QString() << QString() << QStringLiteral("◈ 유해인자") << p.factors;
    }
    f.setLines(QStringLiteral("qm_remark"), remark);
    f.setLines(QStringLiteral("qm_remak2"), remark2);
    QStringList kinds, counts, amounts;
    for (const InvoiceClaimLine& c : p.claims) {
        // The three lists are printed side by side, so a claim must add a line to each of them or
        // to none. A claim skipped here still counts in the billed amount, which comes from
        // p.amount and not from these lines.
        if (c.kindText.isEmpty())
            continue;
        kinds << c.kindText;
        counts << c.count + QStringLiteral("명");
        amounts << c.amount + QStringLiteral("원");
    }
    // Goes to the kinds list alone and after the last claim, so it can't shift the counts and
    // amounts against their kinds. Zero and negative reductions print nothing.
    if (p.reduction > 0)
        kinds << QString() << QString()
              << QStringLiteral("감면액 : ") + fmt::Money(p.reduction) + QStringLiteral("원");
    for (const char* name : {"qm_exmknd", "qm_exmkn2"})
        f.setLines(QLatin1String(name), kinds);
    for (const char* name : {"qm_exmcnt", "qm_exmcn2"})
        f.setLines(QLatin1String(name), counts);
    for (const char* name : {"qm_exmamt", "qm_exmam2"})
        f.setLines(QLatin1String(name), amounts);
}

void fillStatement(report::Form& f, const req010::StatementHeader& header,
                   const std::vector<req010::StatementRow>& rows, const QString& logoFile)
{
    f.setText(QStringLiteral("ql_Locatenm2"), header.institution);
    f.setText(QStringLiteral("ql_orddt2"), header.period);
    f.setText(QStringLiteral("ql_cstnme"), header.billedParty);
    f.setText(QStringLiteral("ql_totamt"), header.total);
    // Clearing matters when the form is filled again: without it the picture of an earlier fill
    // would stay.
    if (logoFile.isEmpty())
        f.image(QStringLiteral("QRImage2")).clearPicture();
    else
        f.setPicture(QStringLiteral("QRImage2"), logoFile);
    QList<QStringList> cells;
    for (const req010::StatementRow& r : rows) {
        // Cells 0 to 5 are the printed columns and 6 to 9 stay empty. Cells 10 and 11 aren't
        // printed; the print handler reads them to choose the row height, so their positions must
        // match p.cell(10) and p.cell(11).
        QStringList c(12);
        c[0] = r.examDate;
        c[1] = r.residentNumber;
        c[2] = r.name;
        c[3] = r.kindText;
        c[4] = r.factors;
        c[5] = r.amount;
        c[10] = r.PKGCOD;
        c[11] = r.packageLines > 0 ? QString::number(r.packageLines) : QString();
        cells << c;
    }
    f.report(QStringLiteral("QuickRep2")).setRows(report::RowSource::fromRows(cells));
}

}  // namespace req050
