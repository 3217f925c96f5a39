#include "screens/results/LabResults.h"

#include "app/common/Utilities.h"
#include "platform/db/Transaction.h"
#include "platform/report/Form.h"
#include "platform/report/RowSource.h"
#include "records/exam/RIMEXAMET.h"
#include "records/exam/RIMEXAMMT.h"

namespace lab {

std::optional<QString> CorrectedResult(const QString& result, const QString& creatinine, const QString& flag)
{
    const QString r = result.trimmed(), c = creatinine.trimmed();
    if (c.isEmpty() || flag != u"Y")
        return r;
    if (r == u"0")
        return QStringLiteral("0");
    if (r.isEmpty() || c == u"0")
        return QString();
    double rv = 0, cv = 0;
    if (!results::ReadNumber(r, &rv) || !results::ReadNumber(c, &cv))
        return std::nullopt;
    if (cv == 0)
        return QString();
    return results::ShortestNumber(RoundHalfUp(3, rv / cv * 100));
}

namespace {

IMEXAMETRow labRow(const Row& r)
{
    const VisitDay& k = r.key;
    return dayKeyed(k, IMEXAMETRow{.EXMCOD = r.EXMCOD,
                                   .RESLT1 = r.result,
                                   .RESLT2 = r.corrected,
                                   .MEDDAT = r.meddat,
                                   .MEDNUM = r.mednum,
                                   .ACPDAT = r.acpdat});
}

int labRead(RIMEXAMET& e, const Row& r)
{
    const VisitDay& k = r.key;
    return e.SelectByItem(k, r.EXMCOD);
}

void labWriteItem(const Row& r, const QString& value, const char* send)
{
    const VisitDay& k = r.key;
    RIMEXAMET().UpdateSendDate(k, r.EXMCOD, QLatin1String(send));
    RIMEXAMMT().UpdateResultByItem(k, r.EXMCOD, value);
}

}  // namespace

void Save(const QList<Row>& rows, const RowProgress& progress)
{
    db::TransactionScope tx;
    for (const Row& r : rows) {
        if (r.key.PATNUM.isEmpty())
            continue;
        RIMEXAMET e;
        if (labRead(e, r) > 0)
            RIMEXAMET().Update(labRow(r));
        else
            RIMEXAMET().Insert(labRow(r));
    }
    tx.commit();
    if (progress)
        for (int i = 0; i < rows.size(); ++i)
            if (!rows[i].key.PATNUM.isEmpty())
                progress(i, rows[i]);
}

QStringList Confirm(const QList<Row>& rows, const RowProgress& progress)
{
    QStringList shown(rows.size());
    QList<int> reported;
    db::TransactionScope tx;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.key.PATNUM.isEmpty())
            continue;
        const QString value = r.corrected.isEmpty() ? r.result : r.corrected;
        if (value.isEmpty())
            continue;
        RIMEXAMET e;
        if (labRead(e, r) > 0) {
            labWriteItem(r, value, "INS");
            shown[i] = value;
        }
        reported << i;
    }
    tx.commit();
    if (progress)
        for (int i : reported)
            progress(i, rows[i]);
    return shown;
}

QList<bool> Cancel(const QList<Row>& rows, const RowProgress& progress)
{
    QList<bool> taken(rows.size(), false);
    db::TransactionScope tx;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.key.PATNUM.isEmpty())
            continue;
        RIMEXAMET e;
        // A waiting row was never applied to the item: its result stays.
        if (labRead(e, r) > 0 && !e.SENDAT.text().trimmed().isEmpty()) {
            labWriteItem(r, {}, "");
            taken[i] = true;
        }
    }
    tx.commit();
    if (progress)
        for (int i = 0; i < rows.size(); ++i)
            if (!rows[i].key.PATNUM.isEmpty())
                progress(i, rows[i]);
    return taken;
}

std::unique_ptr<report::Form> MakeLabList(const QList<QStringList>& rows, const QString& logo)
{
    auto form = std::make_unique<report::Form>("TRLT080F2");
    report::Report& r = form->addReport("QuickRep1", report::PageSetup::a4Landscape().margins(8, 10, 8, 10),
                                        report::Unit::Mm);
    r.font = report::Font::pt("굴림체", 9);
    // Column edges of the strip and the detail box, in millimetres.
    const double edges[] = {0, 12, 34, 56, 76, 96, 132, 152, 172, 196, 216, 236, 256, 281};
    const char* captions[] = {"순번",     "검진일자", "수진번호", "수진자명", "크레아티닌", "물 질 명", "검사결과",
                              "결과보정", "허용기준", "접수일자", "분석일자", "분석번호", "사업장명"};
    report::Band& head = r.addPageHeader("QRBand1", 30);
    auto& image = head.addImage("QRImage1", {0, 0, 40, 12});
    image.setStretch();
    head.addLabel("ql_title", {0, 8, 281, 9}, " 건강검진결과 분석현황 ",
                  report::Font::pt("Arial", 18).setBold().setUnderline())
        .setAlign(report::Align::Center);
    head.addBox("qs_strip", {0, 22, 281, 7}).setFill(QColor(0xE3, 0xE3, 0xE3));
    for (int c = 0; c < 13; ++c) {
        head.addLabel(QStringLiteral("qh_%1").arg(c), {edges[c], 23.5, edges[c + 1] - edges[c], 4},
                      QString::fromUtf8(captions[c]))
            .setAlign(report::Align::Center);
        if (c > 0)
            head.addVLine(QStringLiteral("qv_head%1").arg(c), {edges[c], 22, 0, 7});
    }
    report::Band& row = r.addDetail("QRBand2", 6);
    row.addBox("qs_line", {0, 0, 281, 6});
    for (int c = 0; c < 13; ++c) {
        row.addLabel(QStringLiteral("ql_col%1").arg(c), {edges[c] + 0.5, 1, edges[c + 1] - edges[c] - 1, 4})
            .setAlign(c == 5 || c == 12 ? report::Align::Left : report::Align::Center);
        if (c > 0)
            row.addVLine(QStringLiteral("qv_line%1").arg(c), {edges[c], 0, 0, 6});
    }
    row.onPrint([](report::BandPrint& p) {
        for (int c = 0; c < 12; ++c)
            p.form.setText(QStringLiteral("ql_col%1").arg(c), p.cell(c));
        p.form.setText(QStringLiteral("ql_col12"), p.cell(2).isEmpty() ? QString() : p.cell(13));
    });
    r.addPageFooter("QRBand3", 8).addPageNumber("QRSysData1", {0, 2, 281, 4}, "-   {n}   -")
        .setAlign(report::Align::Center);
    if (!logo.isEmpty())
        form->setPicture("QRImage1", logo);
    r.setRows(report::RowSource::fromRows(rows));
    return form;
}

}  // namespace lab
