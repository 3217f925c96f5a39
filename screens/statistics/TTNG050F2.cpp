/*
 * Builds the printed form of the first two lists and fills it with the grids' rows.
 * MakeMonthlyForm lays out both reports and hangs a callback on each detail band; a Fill function
 * then sets the heading texts and hands over the rows, and the callbacks copy a row's cells into
 * the labels when the band is printed. Texts are set through the form by label name, so the names
 * differ between the two reports. The callbacks rely on the column order of the grids.
 */
#include "screens/statistics/TTNG050F2.h"

#include "platform/report/RowSource.h"

namespace tng050 {

using report::Align;
using report::Font;

namespace {

const QColor kShade(0xe0, 0xe0, 0xe0);

// A framed row of cells from the left edge, captions centred.
void tng050Cells(report::Band& band, const QString& prefix, double top, double height, const QList<double>& widths,
                 const QStringList& captions, bool shaded)
{
    // Each box starts where the one before ended, so the widths alone decide the layout.
    double x = 0;
    for (int i = 0; i < widths.size(); ++i) {
        auto& box = band.addBox(prefix + QString::number(i), {x, top, widths[i], height});
        if (shaded)
            box.setFill(kShade);
        // A caption list that is too short or has empty entries is allowed; those cells get a
        // frame without a label. The detail bands pass none at all.
        if (i < captions.size() && !captions[i].isEmpty())
            band.addLabel(prefix + QStringLiteral("t") + QString::number(i), {x, top, widths[i], height}, captions[i])
                .setAlign(Align::Center);
        x += widths[i];
    }
}

}  // namespace

// Returns the form without rows; call the Fill function of the report that is to be printed before
// laying it out.
std::unique_ptr<report::Form> MakeMonthlyForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TTNG050F2"));
    {
        report::Report& r = form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10),
                                            report::Unit::Mm);
        r.font = Font::pt(QStringLiteral("굴림체"), 10);
        // A4 portrait less two margins of 10 mm leaves 190 mm: 63 for the kind and 127 / 4 = 31.75
        // for each of the four figures.
        const double third = 63.0, cell = (190.0 - third) / 4;
        report::Band& head = r.addPageHeader(QStringLiteral("QRBand3"), 32);
        // The month stands between the brackets of the title.
        const Font title = Font::pt(QStringLiteral("굴림체"), 12).setBold();
        // The three title pieces adjoin, 0 to 34, 34 to 66 and 66 to 78 mm, so the month set later
        // fits between the fixed texts.
        head.addLabel(QStringLiteral("ql_title"), {0, 2, 34, 7}, QStringLiteral("Ⅱ. 월간실적 ("), title);
        head.addLabel(QStringLiteral("ql_orddat"), {34, 2, 32, 7}, {}, title).setAlign(Align::Center);
        head.addLabel(QStringLiteral("ql_title2"), {66, 2, 12, 7}, QStringLiteral("분)"), title);
        head.addBox(QStringLiteral("qs_kind"), {0, 12, third, 20}).setFill(kShade);
        head.addLabel(QStringLiteral("ql_kindhd"), {0, 18, third, 7}, QStringLiteral("검  진  종  류"))
            .setAlign(Align::Center);
        head.addBox(QStringLiteral("qs_main"), {third, 12, 190 - third, 10}).setFill(kShade);
        head.addLabel(QStringLiteral("ql_mainhd"), {third, 13.5, 190 - third, 7},
                      QStringLiteral("본                     원"))
            .setAlign(Align::Center);
        double x = third;
        const QStringList captions = {QStringLiteral("월간실적"), QStringLiteral("누    계"), QStringLiteral("( % )")};
        // All four heading boxes are drawn here, but the last gets no caption, since its text
        // contains the comparison year.
        for (int i = 0; i < 4; ++i) {
            head.addBox(QStringLiteral("qs_head%1").arg(i), {x, 22, cell, 10}).setFill(kShade);
            if (i < 3)
                head.addLabel(QStringLiteral("ql_head%1").arg(i), {x, 23.5, cell, 7}, captions[i])
                    .setAlign(Align::Center);
            x += cell;
        }
        // The fourth heading is split in half: the year is right-aligned up to the middle and "년도"
        // follows it, so the two read as one caption.
        head.addLabel(QStringLiteral("ql_orddt2"), {third + 3 * cell, 23.5, cell / 2, 7}).setAlign(Align::Right);
        head.addLabel(QStringLiteral("ql_yearhd"), {third + 3.5 * cell, 23.5, cell / 2, 7}, QStringLiteral("년도"));
        report::Band& row = r.addDetail(QStringLiteral("QRBand1"), 8);
        tng050Cells(row, QStringLiteral("qs_row"), 0, 8, {third, cell, cell, cell, cell}, {}, false);
        row.addLabel(QStringLiteral("ql_exmknd"), {1, 1, third - 2, 6}).setAlign(Align::Center);
        for (int i = 0; i < 4; ++i)
            row.addLabel(QStringLiteral("ql_value%1").arg(i + 1), {third + i * cell + 1, 1, cell - 3, 6})
                .setAlign(Align::Right);
        // Cell 0, the row number, is not printed. Label ql_value1 takes cell 2, ql_value2 cell 4,
        // ql_value3 cell 6 and ql_value4 cell 7, which leaves the amounts out.
        row.onPrint([](report::BandPrint& p) {
            p.form.setText(QStringLiteral("ql_exmknd"), p.cell(1).trimmed());
            for (int i = 0; i < 4; ++i)
                p.form.setText(QStringLiteral("ql_value%1").arg(i + 1), p.cell(kPrintedFigures[i]).trimmed());
        });
        r.addPageFooter(QStringLiteral("QRBand2"), 5);
    }
    {
        // This report is measured in pixels, unlike the first one in millimetres; its numbers
        // cannot be carried over.
        report::Report& r = form->addReport(QStringLiteral("QuickRep2"), report::PageSetup::a4Landscape(10),
                                            report::Unit::Px);
        r.font = Font::pt(QStringLiteral("굴림체"), 9);
        report::Band& head = r.addPageHeader(QStringLiteral("QRBand4"), 90);
        head.addLabel(QStringLiteral("ql_examyy"), {0, 5, 1047, 30}, {},
                      Font::pt(QStringLiteral("굴림체"), 18).setBold().setUnderline())
            .setAlign(Align::Center);
        // 207 for the kind plus 12 × 70 for the months makes 1047, the width of the title label
        // above. The same list frames the heading and the detail rows, which keeps them in line.
        QList<double> widths = {207};
        QStringList captions = {QStringLiteral("검  진  종  류")};
        for (int m = 1; m <= 12; ++m) {
            widths << 70;
            captions << QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0'));
        }
        tng050Cells(head, QStringLiteral("qs_month"), 55, 30, widths, captions, true);
        report::Band& row = r.addDetail(QStringLiteral("QRBand5"), 24);
        tng050Cells(row, QStringLiteral("qs_line"), 0, 24, widths, {}, false);
        row.addLabel(QStringLiteral("ql_exmkn2"), {3, 4, 201, 16}).setAlign(Align::Center);
        // The labels are numbered from 01 with two digits, and the callback below has to build the
        // same names. December, m = 11, starts at 207 + 770 + 2 = 979.
        for (int m = 0; m < 12; ++m)
            row.addLabel(QStringLiteral("ql_valu%1").arg(m + 1, 2, 10, QLatin1Char('0')), {207.0 + m * 70 + 2, 4, 64, 16})
                .setAlign(Align::Right);
        row.onPrint([](report::BandPrint& p) {
            p.form.setText(QStringLiteral("ql_exmkn2"), p.cell(1).trimmed());
            // The months follow the number and the kind, so January is cell 2 and December cell
            // 13.
            for (int m = 0; m < 12; ++m)
                p.form.setText(QStringLiteral("ql_valu%1").arg(m + 1, 2, 10, QLatin1Char('0')), p.cell(m + 2).trimmed());
        });
        r.addPageFooter(QStringLiteral("QRBand8"), 10);
    }
    return form;
}

// `month` goes between the title's brackets and `compareYear` over the fourth figure column.
// QuickRep2 is left without rows.
void FillMonthReport(report::Form& form, const QString& month, const QString& compareYear,
                     const QList<QStringList>& rows)
{
    form.setText(QStringLiteral("ql_orddat"), month);
    form.setText(QStringLiteral("ql_orddt2"), compareYear);
    form.report(QStringLiteral("QuickRep1")).setRows(report::RowSource::fromRows(rows));
}

// The counterpart for QuickRep2; the title is printed exactly as passed, including its spaces.
void FillYearReport(report::Form& form, const QString& title, const QList<QStringList>& rows)
{
    form.setText(QStringLiteral("ql_examyy"), title);
    form.report(QStringLiteral("QuickRep2")).setRows(report::RowSource::fromRows(rows));
}

}  // namespace tng050
