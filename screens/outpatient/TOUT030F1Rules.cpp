#include "screens/outpatient/TOUT030F1Rules.h"
#include "app/common/Utilities.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/report/RowSource.h"
#include "records/clinical/RIMORESLT.h"
#include "records/master/RIMOCODMT.h"
#include <QDate>

namespace out030 {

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
        out << AssessedVisit{r.ORDDAT.at(i),  r.PATNUM.at(i), r.PATNME.at(i), sex, age, r.DEPTNM.at(i), r.RSLT51.at(i),
                             DefaultIfEmpty(r.RSLT61.at(i).trimmed(), QStringLiteral("<1")), r.RSLT71.at(i),
                             r.RSLT81.at(i), r.RSLT82.at(i), r.RSLT83.at(i), r.RSLT84.at(i)};
    }
    return out;
}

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
    if (r.SelectDateRange(f.fromDate, f.toDate, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, CUSTCD) > 0 &&
        !r.ORDDAT.at(0).trimmed().isEmpty())
        return {r.ORDDAT.at(0).trimmed(), r.ORDDT2.at(0).trimmed()};
    return {f.fromDate, f.toDate};
}

namespace {

struct Out030Column {
    const char* heading;
    const char* label;
    int cell;
    double x, w;
};
// The detail row's labels with the visit list's cells they take.
const Out030Column kOut030Columns[] = {
    {"순번", "ql_seqnum", 0, 0, 40},           {"검진일자", "ql_orddat", 1, 40, 80},
    {"수진자명", "ql_patnme", 3, 120, 80},      {"성별", "ql_sextyp", 4, 200, 36},
    {"나이", "ql_agetyp", 5, 236, 36},          {"부 서 명", "ql_deptnm", 6, 272, 140},
    {"KOSHA", "ql_rslt51", 7, 412, 110},        {"Framingham", "ql_rslt61", 8, 522, 80},
    {"ESH-ESC", "ql_rslt71", 9, 602, 130},      {"뇌혈관 질환", "ql_rslt81", 10, 732, 80},
    {"허혈성 심장질환", "ql_rslt82", 11, 812, 90}, {"혈압성 질환", "ql_rslt83", 12, 902, 70},
    {"당뇨병", "ql_rslt84", 13, 972, 70}};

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
    head.addLabel(QStringLiteral("lb_hra"), {732, 89, 310, 13}, QStringLiteral("H R A")).setAlign(report::Align::Center);
    int n = 0;
    for (const Out030Column& c : kOut030Columns) {
        const bool hra = c.cell >= 10;
        head.addLabel(QStringLiteral("lb_col%1").arg(n++), {c.x, hra ? 103.0 : 96.0, c.w, 13}, QString::fromUtf8(c.heading))
            .setAlign(report::Align::Center);
    }
    report::Band& row = r.addDetail(QStringLiteral("QRBand2"), 20);
    for (const Out030Column& c : kOut030Columns)
        row.addLabel(QLatin1String(c.label), {c.x, 3, c.w, 14}).setAlign(report::Align::Center);
    row.addHLine(QStringLiteral("QRShape2"), {0, 19, w, 0});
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
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

}  // namespace out030
