/*
 * Prints the statement of claim files in two steps: loadStatement turns the claim units of a
 * period into ready-made texts and totals, and makeClaimStatement lays those out as an A4
 * landscape form. The layout step reads no claim data itself, so a refused or empty load has to be
 * recognised from the Statement before printing. Within the form, labels are found by name and row
 * values by cell position, so label names, the cell order of the row list and the column table
 * have to change together.
 */
#include "screens/claims/ClaimStatement.h"

#include "app/kit/Codes.h"
#include "app/kit/Institution.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/report/Form.h"
#include "platform/report/Places.h"
#include "platform/report/RowSource.h"
#include "records/claims/RIMREQUMT.h"
#include "records/visit/RIMRESVMT.h"

#include <QDate>
#include <QHash>

namespace insclaim {

using namespace report;

namespace {

// The detail columns: left edge and width in millimetres, and the heading.
struct StatementColumn {
    const char* heading;
    double x, w;
};
// Each left edge is the previous edge plus its width (0 + 12 = 12, 12 + 70 = 82), and the last
// column ends at 265 + 12 = 277, the full statement width. Widening one column means moving those
// after it. The detail and summary bands address columns by index, so the order matters as well.
constexpr StatementColumn kStatementColumns[] = {
    {"순번", 0, 12},       {"사업장명", 12, 70},   {"검진종류", 82, 30}, {"청구일자", 112, 25},
    {"청구인원", 137, 20}, {"청구금액", 157, 30},  {"청구파일명", 187, 45}, {"접수일자", 232, 18},
    {"접수번호", 250, 15}, {"비  고", 265, 12}};
// A4 landscape is 297 mm wide; less the 10 mm page margin on both sides, 277 mm remain.
constexpr double kStatementWidth = 277;

Font statementFont(double pt, bool bold = false)
{
    Font f = Font::pt(QStringLiteral("굴림체"), pt);
    f.bold = bold;
    return f;
}

// General leaves the switch and shares the final return, which also gives the function a result
// for a value outside the enumeration.
QString claimCheckupName(Kind kind)
{
    switch (kind) {
    case Kind::Cancer: return QStringLiteral("암검진");
    case Kind::Oral: return QStringLiteral("구강검진");
    case Kind::General: break;
    }
    return QStringLiteral("일반검진");
}

}  // namespace

Statement loadStatement(const Family& family, const QString& reqnum, const QString& from, const QString& to,
                        const QString& custcd)
{
    Statement s;
    // Set before the query, so a statement without rows still carries the institution's name for
    // the page footer.
    s.institutionLine = kit::CentreLine(kit::InstitutionName());
    RIMREQUMT r;
    const int n = r.ListClaimFiles(family.group, reqnum.trimmed(), from, to, custcd.trimmed(), family.group);
    // No rows is not a refusal: the statement goes back with an empty message and no totals.
    if (n <= 0)
        return s;
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    // Oral claims are stamped under their own target, "TOO", so their visits have to be looked up
    // there; the other two kinds pass an empty selector.
    const QString selector = family.kind == Kind::Oral ? QStringLiteral("TOO") : QString();
    // One claim can have several units and so several rows. Its period is looked up once per claim
    // number and reused for the rest.
    QHash<QString, QString> periods;
    // Parallel lists: index i is the same unit in each of them. value(i) gives an empty text past
    // the end, which the whole-number check then refuses for an amount or a count.
    const QStringList numbers = r.REQNUM.list(), exmknd = r.EXMKND.list(), urqnum = r.URQNUM.list(),
                      reqamt = r.REQAMT.list(), reqcnt = r.REQCNT.list(), filenm = r.FILENM.list();
    qint64 count = 0, amount = 0;
    for (int i = 0; i < n; ++i) {
        const QString amt = reqamt.value(i).trimmed(), cnt = reqcnt.value(i).trimmed();
        if (!isWholeNumber(amt) || !isWholeNumber(cnt)) {
            // Starting afresh drops the rows gathered so far, so a refusal carries its message and
            // nothing that could be printed as a partial statement. A blank count or amount is
            // refused too.
            s = Statement{};
            s.message = QStringLiteral("청구단위 %1의 청구인원(%2) 또는 청구금액(%3)이 정수가 아닙니다. 인쇄하지 않았습니다.")
                            .arg(urqnum.value(i), cnt, amt);
            return s;
        }
        const QString number = numbers.value(i);
        if (!periods.contains(number)) {
            RIMRESVMT v;
            v.ClaimDateRange(number, selector);
            // value(0) yields an empty text when the range query returns no row, so the lookup
            // itself needs no separate check.
            periods.insert(number, fmt::Dashed(v.ORDDAT.list().value(0)) + QStringLiteral(" ~ ") +
                                       fmt::Dashed(v.ORDDT2.list().value(0)));
        }
        StatementRow row;
        row.number = QString::number(i + 1);
        // A claim is stamped with its claim kind ("1", "3", "5"), which no checkup
        // kind code names: the claim's own checkup then names the column.
        row.kindName = kinds.value(exmknd.value(i), claimCheckupName(family.kind));
        // The claim date is taken from the unit number, whose first six characters are read as
        // YYMMDD: "240315..." becomes "20240315" before it is dashed. The fixed "20" places every
        // unit in the years 2000 to 2099.
        row.claimDate = fmt::Dashed(QStringLiteral("20") + urqnum.value(i).left(6));
        row.amount = fmt::Money(fmt::Whole(amt));
        row.count = fmt::Money(fmt::Whole(cnt));
        row.fileName = filenm.value(i);
        row.period = periods.value(number);
        // The totals add the parsed numbers, not the texts in the row, which are already formatted
        // as money.
        count += fmt::Whole(cnt);
        amount += fmt::Whole(amt);
        s.rows.push_back(std::move(row));
    }
    s.totalCount = fmt::Money(count);
    s.totalAmount = fmt::Money(amount);
    return s;
}

std::unique_ptr<Form> makeClaimStatement(const Statement& statement)
{
    auto form = std::make_unique<Form>(QStringLiteral("TREQ020F2"));
    Report& r = form->addReport(QStringLiteral("QuickRep1"), PageSetup::a4Landscape(10), Unit::Mm);
    r.font = statementFont(9);
    r.firstPageHeader = true;
    r.lastPageFooter = true;

    Band& head = r.addPageHeader(QStringLiteral("QRBand1"), 42);
    // The placements below store the addresses of these two fonts, so both must be named variables
    // that outlive the placeAll call.
    const Font title = statementFont(20, true).setUnderline();
    const Font boxes = statementFont(9);
    placeAll(head, {
        {.name = "QRImage1", .x = 0, .y = 0, .w = 40, .h = 11, .kind = Place::Image},
        {.name = "ql_title", .x = 70, .y = 8, .w = 137, .h = 10, .text = " 공 단 청 구 내 역 서 ", .font = &title,
         .align = Align::Center, .flags = Place::Fixed},
        {.name = "QRShape1", .x = 197, .y = 0, .w = 80, .h = 24, .kind = Place::Box, .pen = 0.2},
        {.name = "ql_approval", .x = 198, .y = 2, .w = 6, .h = 20, .text = "결      제", .font = &boxes,
         .flags = Place::Wrap},
        {.name = "ql_box1", .x = 205, .y = 1, .w = 18, .h = 4, .text = "계", .font = &boxes, .align = Align::Center,
         .flags = Place::Fixed},
        {.name = "ql_box2", .x = 223, .y = 1, .w = 18, .h = 4, .text = "계   장", .font = &boxes,
         .align = Align::Center, .flags = Place::Fixed},
        {.name = "ql_box3", .x = 241, .y = 1, .w = 18, .h = 4, .text = "과(실)장", .font = &boxes,
         .align = Align::Center, .flags = Place::Fixed},
        {.name = "ql_box4", .x = 259, .y = 1, .w = 18, .h = 4, .text = "소   장", .font = &boxes,
         .align = Align::Center, .flags = Place::Fixed},
        {.name = "QRShape3", .x = 205, .y = 6, .w = 72, .h = 0, .kind = Place::HLine, .pen = 0.2},
        {.name = "ql_capdat", .x = 0, .y = 27, .w = 20, .h = 4, .text = "발행일자:"},
        {.name = "ql_prndat", .x = 20, .y = 27, .w = 30, .h = 4},
        {.name = "QRShape4", .x = 0, .y = 34, .w = kStatementWidth, .h = 7, .kind = Place::Box, .pen = 0.2,
         .fill = qRgb(0xE0, 0xE0, 0xE0)},
    });
    // The approval box's inner rules.
    head.addVLine(QStringLiteral("QRShape2"), {205, 0, 0, 24}).setPen(0.2);
    // The rules fall at 205 + 18 = 223, 241 and 259 mm, the left edges of the second to fourth
    // approval captions above. Moving the box means moving both.
    for (int i = 1; i <= 3; ++i)
        head.addVLine(QStringLiteral("QRShape1%1").arg(i), {205.0 + 18 * i, 0, 0, 24}).setPen(0.2);
    int h = 0;
    for (const StatementColumn& c : kStatementColumns)
        head.addLabel(QStringLiteral("ql_head%1").arg(++h), {c.x, 35.5, c.w, 4}, QString::fromUtf8(c.heading))
            .setAlign(Align::Center)
            .setAutoSize(false);

    Band& row = r.addDetail(QStringLiteral("QRBand3"), 7);
    // c[0] to c[6] follow the order of kStatementColumns, which keeps the values under their
    // headings. Left-aligned texts start 1 mm inside the column and right-aligned ones end 1 mm
    // before its edge, so an amount ending at 186 stays clear of a file name starting at 188.
    const StatementColumn* c = kStatementColumns;
    row.addLabel(QStringLiteral("ql_seqnum"), {c[0].x, 1.5, c[0].w, 4}).setAlign(Align::Center).setAutoSize(false);
    row.addLabel(QStringLiteral("ql_custnm"), {c[1].x + 1, 1.5, c[1].w - 1, 4}).setAutoSize(false);
    row.addLabel(QStringLiteral("ql_exmknd"), {c[2].x, 1.5, c[2].w, 4}).setAlign(Align::Center).setAutoSize(false);
    row.addLabel(QStringLiteral("ql_reqdat"), {c[3].x, 1.5, c[3].w, 4}).setAlign(Align::Center).setAutoSize(false);
    row.addLabel(QStringLiteral("ql_reqcnt"), {c[4].x, 1.5, c[4].w - 1, 4}).setAlign(Align::Right).setAutoSize(false);
    row.addLabel(QStringLiteral("ql_reqamt"), {c[5].x, 1.5, c[5].w - 1, 4}).setAlign(Align::Right).setAutoSize(false);
    row.addLabel(QStringLiteral("ql_filenm"), {c[6].x + 1, 1.5, c[6].w - 1, 4}).setAutoSize(false);
    row.addHLine(QStringLiteral("ql_rowlin"), {0, 7, kStatementWidth, 0}).setPen(0.1, true);
    // Cell numbers follow the row list built at the end of this function: number, kind, workplace,
    // claim date, amount, count, file name, period. The count is cell 5 and the amount cell 4,
    // although the count is printed first.
    row.onPrint([](BandPrint& p) {
        Form& f = p.form;
        f.setText(QStringLiteral("ql_seqnum"), p.cell(0));
        // The period has no column of its own, so it is printed in front of the workplace in the
        // second column.
        f.setText(QStringLiteral("ql_custnm"), p.cell(7) + u' ' + p.cell(2));
        f.setText(QStringLiteral("ql_exmknd"), p.cell(1));
        f.setText(QStringLiteral("ql_reqdat"), p.cell(3));
        f.setText(QStringLiteral("ql_reqcnt"), p.cell(5));
        f.setText(QStringLiteral("ql_reqamt"), p.cell(4));
        f.setText(QStringLiteral("ql_filenm"), p.cell(6));
        // The last row gets no dotted rule, because the summary band draws its own solid line just
        // below it.
        f.setEnabled(QStringLiteral("ql_rowlin"), !p.isLastRow());
    });

    Band& sum = r.addSummary(QStringLiteral("QRBand4"), 9);
    sum.addHLine(QStringLiteral("QRShape5"), {0, 0.5, kStatementWidth, 0}).setPen(0.2);
    // The caption spans the second to fourth columns: 70 + 30 + 25 = 125 mm from 12, ending at 137
    // where the count column begins. The totals reuse the edges of the count and amount columns,
    // so they line up with the figures above.
    sum.addLabel(QStringLiteral("ql_totcap"), {c[1].x, 3, c[1].w + c[2].w + c[3].w, 4}, QStringLiteral("합        계"))
        .setAlign(Align::Center)
        .setAutoSize(false);
    sum.addLabel(QStringLiteral("ql_totcnt"), {c[4].x, 3, c[4].w - 1, 4}).setAlign(Align::Right).setAutoSize(false);
    sum.addLabel(QStringLiteral("ql_totamt"), {c[5].x, 3, c[5].w - 1, 4}).setAlign(Align::Right).setAutoSize(false);

    Band& foot = r.addPageFooter(QStringLiteral("QRBand5"), 10);
    foot.addPageNumber(QStringLiteral("QRSysData1"), {0, 3, kStatementWidth, 4}, QStringLiteral("-  {n}  -"))
        .setAlign(Align::Center);
    foot.addLabel(QStringLiteral("ql_hosnme"), {137, 3, 140, 4}, QString(), statementFont(9, true))
        .setAlign(Align::Right)
        .setAutoSize(false);

    // The logo is taken from G_LogoImage when printing starts, not when the form is built, so an
    // image loaded in between is still used.
    r.onBeforePrint([](Report& rep) { rep.form().setPicture(QStringLiteral("QRImage1"), G_LogoImage); });

    // These texts do not vary by row, so they are set once here. setText finds a label by its
    // name, so the bands above must already have been added.
    form->setText(QStringLiteral("ql_prndat"), qvs::today().toString(QStringLiteral("yyyy-MM-dd")));
    form->setText(QStringLiteral("ql_totcnt"), statement.totalCount);
    form->setText(QStringLiteral("ql_totamt"), statement.totalAmount);
    form->setText(QStringLiteral("ql_hosnme"), statement.institutionLine);
    QList<QStringList> rows;
    // This order defines the cell numbers used in onPrint. Inserting a value anywhere but at the
    // end shifts the cells after it.
    for (const StatementRow& s : statement.rows)
        rows << QStringList{s.number, s.kindName, s.workplace, s.claimDate, s.amount, s.count, s.fileName, s.period};
    if (rows.isEmpty())
        rows << QStringList();  // printed with one empty row
    r.setRows(RowSource::fromRows(rows));
    return form;
}

}  // namespace insclaim
