/*
 * Reads the stored onset-risk assessments for a period and builds the printed list from them.
 * ListWorkplaces gives the workplaces that match a filter, ListVisits the assessed visits of one
 * of them in the order that SortByHeading keeps as a key and a direction. PrintPeriod finds the
 * dates for the printed head, and MakeRiskList lays out the form from ready-made text rows, so the
 * printed cells are the caller's and are not read again. No state is kept between calls: the
 * filter, sort key and direction belong to the caller.
 */
#include "screens/outpatient/TOUT030F1Rules.h"
#include "app/common/Utilities.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/report/RowSource.h"
#include "records/clinical/RIMORESLT.h"
#include "records/master/RIMOCODMT.h"
#include <QDate>

namespace out030 {

// The statement returns its examinee count in the PATNUM column, so here that column is a number
// and not an examinee's number. Text that does not read as a number counts as 0. A count of zero
// or less leaves the list empty.
QList<Workplace> ListWorkplaces(const Filter& f)
{
    QList<Workplace> out;
    RIMORESLT r;
    const int n = r.CountByWorkplace(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD,
                                     f.partner ? QStringLiteral("Y") : QString());
    for (int i = 0; i < n; ++i)
        out << Workplace{r.CUSTCD.at(i), r.CUSTNM.at(i), r.PATNUM.at(i).trimmed().toInt()};
    return out;
}

// The workplace comes from the CUSTCD argument. The filter's own CUSTCD and its partner flag play
// no part here, as they only narrow the list of workplaces.
QList<AssessedVisit> ListVisits(const Filter& f, const QString& CUSTCD, const QString& sortKey,
                                const QString& direction)
{
    QList<AssessedVisit> out;
    RIMORESLT r;
    const int n = r.ListByWorkplace(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, CUSTCD, sortKey,
                                    direction);
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        // A number without a birth date shows neither, and the list goes on.
        const auto [sex, age] = SexAgeOnVisitDay(QString(r.RESNUM.at(i)).remove(u'-').trimmed(), r.ORDDAT.at(i));
        // The fields are named in the order the struct declares them, which designated
        // initialisers require. RSLT61 is trimmed before the test, so a value of blanks also
        // becomes "<1", while "12" stays "12".
        out << AssessedVisit{.ORDDAT = r.ORDDAT.at(i),
                             .PATNUM = r.PATNUM.at(i),
                             .PATNME = r.PATNME.at(i),
                             .sex = sex,
                             .age = age,
                             .DEPTNM = r.DEPTNM.at(i),
                             .RSLT51 = r.RSLT51.at(i),
                             .RSLT61 = DefaultIfEmpty(r.RSLT61.at(i).trimmed(), QStringLiteral("<1")),
                             .RSLT71 = r.RSLT71.at(i),
                             .RSLT81 = r.RSLT81.at(i),
                             .RSLT82 = r.RSLT82.at(i),
                             .RSLT83 = r.RSLT83.at(i),
                             .RSLT84 = r.RSLT84.at(i)};
    }
    return out;
}

// The direction flips before the column is looked at, so a heading without a key still changes it.
// From "A", a click on column 4 gives "D" and returns false; a following click on column 1 gives
// "ORD" with "A". The numbers are the visit list's own column positions, so moving a column there
// means changing them here.
bool SortByHeading(int column, QString& sortKey, QString& direction)
{
    direction = direction == u"A" ? QStringLiteral("D") : QStringLiteral("A");
    switch (column) {
        case 1: sortKey = QStringLiteral("ORD"); return true;
        case 2: sortKey = QStringLiteral("PNO"); return true;
        case 3: sortKey = QStringLiteral("PNM"); return true;
        case 6: sortKey = QStringLiteral("DPT"); return true;
        default: return false;
    }
}

std::pair<QString, QString> PrintPeriod(const Filter& f, const QString& CUSTCD)
{
    RIMORESLT r;
    // The row count is tested first because at(0) needs a row. A row with a blank first date is
    // treated like no row, and both dates then come from the filter.
    if (r.SelectDateRange(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, CUSTCD) > 0 &&
        !r.ORDDAT.at(0).trimmed().isEmpty())
        return {r.ORDDAT.at(0).trimmed(), r.ORDDT2.at(0).trimmed()};
    return {f.fromDate, f.toDate};
}

namespace {

// One printed column: its heading, the detail label's name, the index of the cell it takes from a
// row, and its left edge and width in pixels. The edges adjoin, for example 40 + 80 = 120, so a
// changed width moves the columns after it. Cell 2, the examinee number, has no printed column.
struct Out030Column {
    const char* heading;
    const char* label;
    int cell;
    double x, w;
};
// The detail row's labels with the visit list's cells they take.
const Out030Column kOut030Columns[] = {
    {.heading = "순번", .label = "ql_seqnum", .cell = 0, .x = 0, .w = 40},
    {.heading = "검진일자", .label = "ql_orddat", .cell = 1, .x = 40, .w = 80},
    {.heading = "수진자명", .label = "ql_patnme", .cell = 3, .x = 120, .w = 80},
    {.heading = "성별", .label = "ql_sextyp", .cell = 4, .x = 200, .w = 36},
    {.heading = "나이", .label = "ql_agetyp", .cell = 5, .x = 236, .w = 36},
    {.heading = "부 서 명", .label = "ql_deptnm", .cell = 6, .x = 272, .w = 140},
    {.heading = "KOSHA", .label = "ql_rslt51", .cell = 7, .x = 412, .w = 110},
    {.heading = "Framingham", .label = "ql_rslt61", .cell = 8, .x = 522, .w = 80},
    {.heading = "ESH-ESC", .label = "ql_rslt71", .cell = 9, .x = 602, .w = 130},
    {.heading = "뇌혈관 질환", .label = "ql_rslt81", .cell = 10, .x = 732, .w = 80},
    {.heading = "허혈성 심장질환", .label = "ql_rslt82", .cell = 11, .x = 812, .w = 90},
    {.heading = "혈압성 질환", .label = "ql_rslt83", .cell = 12, .x = 902, .w = 70},
    {.heading = "당뇨병", .label = "ql_rslt84", .cell = 13, .x = 972, .w = 70}};

}  // namespace

std::unique_ptr<report::Form> MakeRiskList(const QString& CUSTNM, const QString& fromDate, const QString& toDate,
                                           const QList<QStringList>& rows)
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TOUT030F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Landscape(10), report::Unit::Px);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 8);
    const double w = r.bandWidth();
    report::Band& head = r.addPageHeader(QStringLiteral("QRBand1"), 118);
    head.addImage(QStringLiteral("QRImage1"), {0, 0, 150, 45}).setStretch();
    head.addLabel(QStringLiteral("ql_title"), {160, 4, w - 320, 30}, QStringLiteral("뇌·심혈관계질환 발병위험도 평가"),
                  report::Font::pt(QStringLiteral("굴림체"), 16).setBold())
        .setAlign(report::Align::Center);
    head.addLabel(QStringLiteral("lb_custnm"), {0, 52, 100, 16}, QStringLiteral("▣ 사업장명 :"));
    head.addLabel(QStringLiteral("ql_custnm"), {100, 52, 400, 16}, CUSTNM);
    head.addLabel(QStringLiteral("lb_ordtrm"), {0, 70, 100, 16}, QStringLiteral("▣ 평가기간 :"));
    head.addLabel(QStringLiteral("ql_ordtrm"), {100, 70, 400, 16},
                  YmdToDashed(fromDate) + QStringLiteral(" ~ ") + YmdToDashed(toDate));
    head.addBox(QStringLiteral("QRShape1"), {0, 88, w, 30});
    // This caption spans the four columns of cells 10 to 13: it starts at 732 and is 310 wide,
    // which ends at 1042, the right edge of the last column (972 + 70).
    head.addLabel(QStringLiteral("lb_hra"), {732, 89, 310, 13}, QStringLiteral("H R A")).setAlign(report::Align::Center);
    int n = 0;
    for (const Out030Column& c : kOut030Columns) {
        // Headings under the group caption sit lower, at 103, to leave room for the caption at 89
        // to 102. The others stand at 96, midway in the box that runs from 88 to 118.
        const bool hra = c.cell >= 10;
        head.addLabel(QStringLiteral("lb_col%1").arg(n++), {c.x, hra ? 103.0 : 96.0, c.w, 13}, QString::fromUtf8(c.heading))
            .setAlign(report::Align::Center);
    }
    report::Band& row = r.addDetail(QStringLiteral("QRBand2"), 20);
    for (const Out030Column& c : kOut030Columns)
        row.addLabel(QLatin1String(c.label), {c.x, 3, c.w, 14}).setAlign(report::Align::Center);
    row.addHLine(QStringLiteral("QRShape2"), {0, 19, w, 0});
    // The handler fills the labels by name from the row being printed. It captures nothing, so it
    // can outlive this function; the names must match those given to the labels above.
    row.onPrint([](report::BandPrint& p) {
        for (const Out030Column& c : kOut030Columns)
            p.form.setText(QLatin1String(c.label), p.cell(c.cell).trimmed());
    });
    r.setRows(report::RowSource::fromRows(rows));
    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand3"), 24);
    RIMOCODMT hospital;
    const QString institution = hospital.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0
                                    ? hospital.DTLNME.text().trimmed()
                                    : QString();
    foot.addLabel(QStringLiteral("ql_Locatenm"), {0, 4, 400, 16}, institution);
    foot.addPageNumber(QStringLiteral("QRSysData1"), {w / 2 - 60, 4, 120, 16}, QStringLiteral("-  {n}  -"))
        .setAlign(report::Align::Center);
    // The logo is set when printing starts and the picture is cleared first, so without a logo the
    // place stays blank.
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

}  // namespace out030
