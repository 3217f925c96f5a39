/*
 * Builds the landscape opinion report, with one drawing routine serving four layouts. The layout
 * number selects a table of column edges and a table of element names, and both steer the page
 * header, detail band and summary. The detail band is drawn once as a template; its print handler
 * then refills, resizes and switches its elements for each row. That handler outlives the building
 * call, so it works on copies and finds the elements again by name. Element names and cell order
 * must therefore agree between the building part and the handler.
 */
#include "reports/OpinionForms.h"

#include "platform/report/RowSource.h"

#include <array>

namespace opinion {

using report::Align;
using report::Band;
using report::Font;

namespace {

constexpr double kOpinionWidth = 1047;
// Left edge of the last column, the same in all four layouts; the column takes the remaining 32
// units up to the full width.
constexpr double kOpinionWorkLeft = 1015;

// The left edges of a layout's columns; -1 where the layout has no such column.
struct OpinionColumns {
    // Except for -1, the edges rise from left to right, and a column's width is the distance to
    // the next one present. Moving an edge therefore resizes the neighbour on its left as well.
    double dept, name, sex, age, years, factors, exposure, cls, finding, opinion;
};

OpinionColumns opinionColumnsOf(int layout)
{
    // Layouts 1 and 3 have factor and exposure columns; 2 and 4 hold -1 for both. This has to
    // match `special` in MakeOpinionForm, which decides whether those cells are added to the
    // detail band.
    switch (layout) {
        case 1:
            return {.dept = 0,
                    .name = 125,
                    .sex = 175,
                    .age = 195,
                    .years = 215,
                    .factors = 245,
                    .exposure = 380,
                    .cls = 490,
                    .finding = 520,
                    .opinion = 715};
        case 2:
            return {.dept = 0,
                    .name = 125,
                    .sex = 175,
                    .age = 195,
                    .years = 215,
                    .factors = -1,
                    .exposure = -1,
                    .cls = 245,
                    .finding = 275,
                    .opinion = 480};
        case 3:
            return {.dept = 0,
                    .name = 107,
                    .sex = 157,
                    .age = 177,
                    .years = 197,
                    .factors = 245,
                    .exposure = 350,
                    .cls = 460,
                    .finding = 490,
                    .opinion = 685};
        default:
            return {.dept = 0,
                    .name = 107,
                    .sex = 157,
                    .age = 177,
                    .years = 197,
                    .factors = -1,
                    .exposure = -1,
                    .cls = 245,
                    .finding = 275,
                    .opinion = 480};
    }
}

struct OpinionNames {
    // The logo and seal names are used twice, when the images are added and again when their
    // pictures are set, so both uses take them from here.
    const char *logo, *detail, *cstnm, *orddt, *prndt, *hosnm, *docto, *seal;
};

OpinionNames opinionNamesOf(int layout)
{
    switch (layout) {
        case 1:
            return {.logo = "QRImage2",
                    .detail = "QRBand7",
                    .cstnm = "ql_cstnm1",
                    .orddt = "ql_orddt1",
                    .prndt = "ql_prndt1",
                    .hosnm = "ql_hosnm1",
                    .docto = "ql_docto1",
                    .seal = "QRImage4"};
        case 2:
            return {.logo = "QRImage1",
                    .detail = "QRBand3",
                    .cstnm = "ql_custnm",
                    .orddt = "ql_orddat",
                    .prndt = "ql_prndat",
                    .hosnm = "ql_hosnme",
                    .docto = "ql_doctor",
                    .seal = "QRImage3"};
        case 3:
            return {.logo = "QRImage5",
                    .detail = "QRBand10",
                    .cstnm = "ql_cstnm3",
                    .orddt = "ql_orddt3",
                    .prndt = "ql_prndt3",
                    .hosnm = "ql_hosnm3",
                    .docto = "ql_docto3",
                    .seal = "QRImage6"};
        default:
            return {.logo = "QRImage7",
                    .detail = "QRBand15",
                    .cstnm = "ql_cstnm4",
                    .orddt = "ql_orddt4",
                    .prndt = "ql_prndt4",
                    .hosnm = "ql_hosnm4",
                    .docto = "ql_docto4",
                    .seal = "QRImage8"};
    }
}

QStringList opinionLines(const QString& text)
{
    // Splitting an empty text would give a list with one empty line; returning early gives no
    // lines at all.
    if (text.isEmpty())
        return {};
    QString t = text;
    // Line ends are unified first, otherwise a carriage return would stay at the end of each split
    // line. "a\r\nb" becomes "a" and "b"; blank lines between are kept.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(u'\n');
}

// A cell's column in the detail band: its memo and its rule on the left.
struct OpinionCell {
    const char* memo;
    double left;
};

}  // namespace

QString IssueDateText(const QDate& d)
{
    // Month and day keep two digits and the text ends in a space: 5 March 2024 gives "2024년 03월
    // 05일 ". An invalid date leaves just the three Korean unit words, since QDate then formats to
    // empty text.
    return d.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + d.toString(QStringLiteral("MM"))
        + QStringLiteral("월 ") + d.toString(QStringLiteral("dd")) + QStringLiteral("일 ");
}

std::unique_ptr<report::Form> MakeOpinionForm(const OpinionPrint& print, const OpinionDocument& doc)
{
    // A number outside 1 to 4 becomes layout 4, the same one the default branches of both tables
    // serve, so the report name, columns and element names stay in step.
    const int layout = print.layout < 1 || print.layout > 4 ? 4 : print.layout;
    // Two independent traits drive the differences: `early` (1 and 2) sets a page margin and takes
    // part in the template height, `special` (1 and 3) adds the factor and exposure columns.
    const bool early = layout <= 2;
    const bool special = layout == 1 || layout == 3;
    const OpinionColumns col = opinionColumnsOf(layout);
    const OpinionNames names = opinionNamesOf(layout);

    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN040F2"));
    // The report belongs to the form, and r is a reference into it, used until the form is
    // returned.
    report::Report& r = form->addReport(QStringLiteral("QuickRep%1").arg(layout),
                                        report::PageSetup::a4Landscape().margins(10, 10, early ? 5 : 10, 10),
                                        report::Unit::Px);
    r.font = Font::pt(QStringLiteral("굴림체"), 8);
    const Font bold = Font::pt(QStringLiteral("굴림체"), 9).setBold();

    // The page header: logo, title, workplace and period, the column headings.
    Band& head = r.addPageHeader(QStringLiteral("QRBand1"), 140);
    head.addImage(names.logo, {0, 0, 150, 40}).setStretch();
    head.addLabel(QStringLiteral("ql_title"), {0, 20, kOpinionWidth, 30}, QStringLiteral("근로자 건강진단 사후관리 소견서"),
                  Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(Align::Center);
    head.addLabel(QStringLiteral("ql_cstcap"), {0, 70, 70, 16}, QStringLiteral("사업장명 :"), bold);
    head.addLabel(names.cstnm, {72, 70, 450, 16}, print.workplace, bold);
    head.addLabel(QStringLiteral("ql_ordcap"), {680, 70, 70, 16}, QStringLiteral("실시기간 :"), bold);
    head.addLabel(names.orddt, {752, 70, 295, 16}, print.firstDate + QStringLiteral(" ~ ") + print.lastDate, bold);
    // Top 95 plus height 45 ends at 140, the height of the header band, so the frame meets the
    // first detail row.
    head.addBox(QStringLiteral("qs_headbox"), {0, 95, kOpinionWidth, 45});
    struct Heading {
        const char* name;
        double left;
        const char* text;
    };
    // Kept in left-to-right order, because the search for a heading's right edge looks only at
    // later entries.
    const std::array<Heading, 11> headings = {{{"ql_hdept", col.dept, "공정(부서)"},
                                               {"ql_hname", col.name, "성명"},
                                               {"ql_hsex", col.sex, "성별"},
                                               {"ql_hage", col.age, "연령"},
                                               {"ql_hyears", col.years, "근속년수"},
                                               {"ql_hfactor", col.factors, "유해인자"},
                                               {"ql_hexpose", col.exposure, "생물학적 노출지표 (참고치)"},
                                               {"ql_hclass", col.cls, "건강구분"},
                                               {"ql_hfinding", col.finding, "검진소견"},
                                               {"ql_hopinion", col.opinion, "사후관리소견"},
                                               {"ql_hwork", kOpinionWorkLeft, "업무적합"}}};
    for (size_t i = 0; i < headings.size(); ++i) {
        const Heading& h = headings[i];
        if (h.left < 0)
            continue;
        double right = kOpinionWidth;
        // Absent columns are passed over to find the real neighbour. In layout 2 the years heading
        // starts at 215, the next two are -1, and the class column at 245 ends it: width 245 - 215
        // - 2 = 28.
        for (size_t j = i + 1; j < headings.size(); ++j)
            if (headings[j].left >= 0) {
                right = headings[j].left;
                break;
            }
        report::Label& l = head.addLabel(QString::fromLatin1(h.name), {h.left + 1, 97, right - h.left - 2, 41},
                                         QString::fromUtf8(h.text));
        l.setAlign(Align::Center).setAutoSize(false);
        l.setWrap(true);
        // The first column starts at 0, where the frame already draws the line.
        if (h.left > 0)
            head.addVLine(QStringLiteral("qs_hrule%1").arg(i), {h.left, 95, 0, 45});
    }

    // The detail: one band per row.
    const QList<OpinionCell> cells = [&] {
        QList<OpinionCell> c = {{"qm_dept", col.dept}, {"qm_name", col.name}, {"qm_sex", col.sex},
                                {"qm_age", col.age},   {"qm_years", col.years}};
        if (special)
            c += {{"qm_factor", col.factors}, {"qm_expose", col.exposure}};
        c += {{"qm_class", col.cls}, {"qm_finding", col.finding}, {"qm_opinion", col.opinion},
              {"qm_work", kOpinionWorkLeft}};
        return c;
    }();
    // Only the starting height, 35 for layout 2 and 55 for the others; the print handler sets the
    // height again for each row.
    Band& detail = r.addDetail(QString::fromLatin1(names.detail), early && !special ? 35 : 55);
    for (int i = 0; i < cells.size(); ++i) {
        const double right = i + 1 < cells.size() ? cells[i + 1].left : kOpinionWidth;
        // The memo stays 2 units clear of the rule on either side, hence the 4 taken from the
        // width.
        report::Memo& m = detail.addMemo(QString::fromLatin1(cells[i].memo), {cells[i].left + 2, 2, right - cells[i].left - 4, 28});
        if (i < 5 || i == cells.size() - 1)
            m.setAlign(Align::Center);
        // Rules are numbered from 1, as cell 0 has its line in qs_left. The loops in the print
        // handler start at 1 for the same reason.
        if (i > 0)
            detail.addVLine(QStringLiteral("qs_rule%1").arg(i), {cells[i].left, 0, 0, 35});
    }
    detail.addVLine(QStringLiteral("qs_left"), {0, 0, 0, 35});
    detail.addVLine(QStringLiteral("qs_right"), {kOpinionWidth, 0, 0, 35});
    detail.addHLine(QStringLiteral("qs_bottom"), {0, 33, kOpinionWidth, 0});
    // The alternative to qs_bottom: it runs from the class column to the work column and leaves
    // the columns outside that span open. The handler enables one of the two for each row.
    detail.addHLine(QStringLiteral("qs_short"), {col.cls, 33, kOpinionWorkLeft - col.cls, 0});
    detail.addLabel(QStringLiteral("ql_message"), {10, 18, kOpinionWidth - 20, 18}, {}, bold).setAutoSize(false);

    // Taken out as a plain bool so that the handler copies just this value; naming doc inside a
    // [=] lambda would copy the entire document with its rows.
    const bool findings = doc.findings;
    // Captured by value because the handler runs after this function has returned, when its locals
    // are gone.
    detail.onPrint([=](report::BandPrint& p) {
        report::Form& f = p.form;
        // The same elements serve all rows, so the texts of the row before are cleared first; the
        // branch without findings does not fill the memos and would otherwise show old ones.
        for (const OpinionCell& c : cells)
            f.setLines(QString::fromLatin1(c.memo), {});
        f.setText(QStringLiteral("ql_message"), {});
        const bool lastRow = p.isLastRow();
        if (!findings) {
            // Without findings the row is a single message, carried in the patient name cell. The
            // column rules are hidden so that it can run across the full width.
            f.setText(QStringLiteral("ql_message"), p.cell(ColPatName));
            f.setEnabled(QStringLiteral("ql_message"), true);
            for (int i = 1; i < cells.size(); ++i)
                f.setEnabled(QStringLiteral("qs_rule%1").arg(i), false);
            p.band.height = 55;
            // The fourth character tells the sides apart, "l" in "qs_left" and "r" in "qs_right".
            // Both lines are stretched to the fixed band height of 55.
            for (const char* side : {"qs_left", "qs_right"})
                f.setGeometry(QString::fromLatin1(side), {side[3] == 'l' ? 0 : kOpinionWidth, 0, 0, 55});
            f.setGeometry(QStringLiteral("qs_bottom"), {0, 53, kOpinionWidth, 0});
            f.setEnabled(QStringLiteral("qs_bottom"), true);
            f.setEnabled(QStringLiteral("qs_short"), false);
            return;
        }
        // Undoes what the message branch may have switched on; the rules and bottom lines are
        // likewise set again below, so no row depends on the state left by another.
        f.setEnabled(QStringLiteral("ql_message"), false);
        // Band and memo heights both come from the row's line count and the layout, and are
        // applied together so that the texts and the lines around them grow alike.
        const BandHeights h = BandHeightsFor(layout, p.cell(ColLineCount));
        p.band.height = h.band;
        const bool current = layout >= 3;
        // Layouts 3 and 4 differ in content too: abnormal items are added under the finding, the
        // work years get a label, and the opinion comes from the after-care cell instead of the
        // measures.
        QString finding = p.cell(ColFinding);
        if (current && !p.cell(ColAbnormalItems).isEmpty())
            finding += QStringLiteral("\r\n") + p.cell(ColAbnormalItems);
        // Holds texts for all eleven columns; the loop below goes by cells, so the factor and
        // exposure texts are simply not used in layouts 2 and 4.
        const QHash<QString, QString> texts = {
            {"qm_dept", p.cell(ColDepartment)},
            {"qm_name", p.cell(ColPatName)},
            {"qm_sex", p.cell(ColSex)},
            {"qm_age", p.cell(ColAge)},
            {"qm_years", current ? WorkYearsLabel(p.cell(ColWorkYears)) : p.cell(ColWorkYears)},
            {"qm_factor", p.cell(ColFactors)},
            {"qm_expose", p.cell(ColExposure)},
            {"qm_class", p.cell(ColClass)},
            {"qm_finding", finding},
            {"qm_opinion", current ? p.cell(ColAfterCare) : p.cell(ColMeasures)},
            {"qm_work", p.cell(ColSuitability)}};
        for (const OpinionCell& c : cells) {
            const QString name = QString::fromLatin1(c.memo);
            // The joined finding still contains "\r\n" here, and opinionLines turns it into
            // separate memo lines.
            f.setLines(name, opinionLines(texts.value(name)));
            f.element(name).setHeight(h.memo);
        }
        for (int i = 1; i < cells.size(); ++i) {
            const QString rule = QStringLiteral("qs_rule%1").arg(i);
            f.setEnabled(rule, true);
            f.setGeometry(rule, {cells[i].left, 0, 0, double(h.band)});
        }
        f.setGeometry(QStringLiteral("qs_left"), {0, 0, 0, double(h.band)});
        f.setGeometry(QStringLiteral("qs_right"), {kOpinionWidth, 0, 0, double(h.band)});
        // Two units above the band's lower edge, which keeps the line inside the band: a height of
        // 55 puts it at 53.
        const double bottom = h.band - 2;
        // Layouts 1 and 2 close each row with a full line. In 3 and 4 a full line needs the "*"
        // mark or the last row, so the rows before a marked one read as one block; in layout 3
        // their short line runs from 460 to 1015. The last-row test closes the table even without
        // a mark.
        const bool full = !current || lastRow || p.cell(ColLastMark) == QLatin1String("*");
        f.setEnabled(QStringLiteral("qs_bottom"), full);
        f.setEnabled(QStringLiteral("qs_short"), !full);
        f.setGeometry(QStringLiteral("qs_bottom"), {0, bottom, kOpinionWidth, 0});
        f.setGeometry(QStringLiteral("qs_short"), {col.cls, bottom, kOpinionWorkLeft - col.cls, 0});
    });
    QList<QStringList> rows;
    // The handler reads these cells by the Col... indexes, so the order that cells() produces has
    // to match them.
    for (const OpinionRow& row : doc.rows)
        rows << row.cells();
    r.setRows(report::RowSource::fromRows(rows));

    // The summary: the suitability legend and the signature block, framed.
    Band& sum = r.addSummary(QStringLiteral("QRBand2"), 150);
    sum.addBox(QStringLiteral("qs_sumbox"), {0, 0, kOpinionWidth, 150});
    const char* const legend[] = {
        "가: 건강관리상 현재의 조건하에서 작업이 가능한 경우",
        "나: 일정한 조건(환경개선, 개인보호구착용, 건강진단의 주기를 앞당기는 경우 등)하에서 현재의 작업이 가능한 경우",
        "다: 건강장해가 우려되어 한시적으로 현재의 작업을 할 수 없는 경우",
        "(건강 상 또는 근로조건 상의 문제를 해결한 후 작업복귀 가능)",
        "라: 건강장해의 악화 혹은 영구적인 장해의 발생이 우려되어 현재의 작업을 해서는 안되는 경우"};
    // Lines are 18 apart, at tops 10, 28, 46, 64 and 82. The fourth is the bracketed continuation
    // of the third, not a grade of its own.
    for (int i = 0; i < 5; ++i)
        sum.addLabel(QStringLiteral("ql_legend%1").arg(i + 1), {10, 10.0 + 18 * i, 640, 16}, QString::fromUtf8(legend[i]));
    sum.addLabel(names.prndt, {700, 10, 300, 16}, IssueDateText(print.issueDate), bold);
    sum.addLabel(QStringLiteral("ql_hoscap"), {700, 50, 110, 16}, QStringLiteral("건강진단 기관명 :"), bold);
    sum.addLabel(names.hosnm, {812, 50, 225, 16}, print.institution, bold);
    sum.addLabel(QStringLiteral("ql_doccap"), {700, 80, 110, 16}, QStringLiteral("건강진단 의사명 :"), bold);
    sum.addLabel(names.docto, {812, 80, 110, 16}, print.doctor, bold);
    sum.addLabel(QStringLiteral("ql_signcap"), {925, 80, 90, 16}, QStringLiteral("(서명 또는 인)"), bold);
    // Lies on purpose-built overlap with the signature caption: the seal spans 940 to 990 across
    // and 62 to 112 down, the caption 925 to 1015 and 80 to 96.
    sum.addImage(names.seal, {940, 62, 50, 50}).setStretch();
    r.addPageFooter(QStringLiteral("QRBand4"), 30)
        .addPageNumber(QStringLiteral("QRSysData1"), {0, 8, kOpinionWidth, 16}, QStringLiteral("-   {n}   -"))
        .setAlign(Align::Center);

    // An empty file name leaves the image element in place without setting a picture, for the logo
    // and the seal independently.
    if (!print.logoFile.isEmpty())
        form->setPicture(QString::fromLatin1(names.logo), print.logoFile);
    if (!print.sealFile.isEmpty())
        form->setPicture(QString::fromLatin1(names.seal), print.sealFile);
    return form;
}

}  // namespace opinion
