/*
 * Checks that a visit can have the notice, has ResultReportPrint fill the pages, then lays out
 * QuickRep13 for the caller's sender or the output device. Fill stops at the first failed check
 * with its message and no form, and Print takes the missing form as its sign to stop. The visit is
 * handed over as a grid row built here, so the column constants decide where each value goes.
 */
#include "reports/LifeSecondNotice.h"

#include <QFileInfo>
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/ResultReportPrint.h"
#include "reports/ResultReportRules.h"
#include "reports/StampPicture.h"

namespace lifenotice {

using namespace resultreport;

Filled Fill(const Request& r)
{
    Filled out;
    RIMRESVMT visit;
    if (visit.SelectByKey(r.day) <= 0) {
        out.error = QStringLiteral("수검자의 검진 자료가 없습니다.");
        return out;
    }
    bool yearOk = false;
    const int year = r.examYear.trimmed().toInt(&yearOk);
    if (!yearOk) {
        out.error = QStringLiteral("검진년도가 올바르지 않아 결과통보서를 인쇄할 수 없습니다.");
        return out;
    }
    if (year < 2009) {
        out.error = QStringLiteral("2009년 이전 검진의 결과통보서 양식은 아직 준비되지 않았습니다.");
        return out;
    }
    // Read after SelectByKey has loaded the record, since the package code comes from the stored
    // visit and not from the request.
    const QString package = visit.PKGCOD.text().trimmed();
    if (!HasKind(package, QStringLiteral("07"))) {
        out.error = QStringLiteral("생애전환기 검진이 아닙니다.");
        return out;
    }
    PrintOptions o;
    o.noticeDate = r.noticeDate;
    o.noticeDayOffset = QString();
    o.preview = r.preview;
    // The judgement's notice marks hypertension from systolic 140 or diastolic 90.
    o.hypertensionFrom = 3;
    ResultReportPrint print(o);
    print.begin();
    // Columns that are not set below stay empty strings.
    QStringList cells(GridColumns);
    cells[ColPatnum] = r.day.PATNUM;
    cells[ColName] = r.name;
    cells[ColSex] = r.sex;
    cells[ColAge] = r.age;
    cells[ColExamDate] = DashedDate(r.day.ORDDAT);
    cells[ColWorkplace] = r.workplaceName;
    cells[ColExmdat] = r.day.EXMDAT;
    cells[ColExmsbk] = r.day.EXMSBK;
    cells[ColExmtyp] = r.day.EXMTYP;
    cells[ColExmknd] = r.day.EXMKND;
    cells[ColExmseq] = r.day.EXMSEQ;
    cells[ColOrddat] = r.day.ORDDAT;
    cells[ColDoctor] = r.doctorCode;
    // A date such as 2010-03-05 goes in as 20100305; one already without dashes stays as it is.
    cells[ColJudgeDate] = QString(r.judgeDate).remove(u'-');
    cells[ColCustcd] = r.workplaceCode;
    cells[ColVisitPackage] = package;
    cells[ColExamYear] = r.examYear;
    const VisitValues v = print.readVisit(cells, 1);
    out.form = print.lifeSecondRound(v);
    report::Form& f = *out.form;
    f.setSubject(r.day.PATNUM);
    // A logo or stamp whose picture is not there leaves its place empty, unremarked.
    f.report(QStringLiteral("QuickRep13")).onBeforePrint([](report::Report& rep) {
        for (const char* logo : {"QRImage10", "QRImage20"}) {
            // Cleared first, so a logo path that is empty or names no file leaves the place blank
            // and not with an earlier picture.
            rep.form().image(QLatin1String(logo)).clearPicture();
            if (!G_LogoImage.isEmpty() && QFileInfo(G_LogoImage).isFile())
                rep.form().setPicture(QLatin1String(logo), G_LogoImage);
        }
    });
    if (!QFileInfo(stamppicture::PathOf(r.doctorCode)).isFile())
        f.image(QStringLiteral("QRImage21")).clearPicture();
    // The notice date is the picker's; the examination date of page 2 is dashed.
    f.setText(QStringLiteral("ql_prndt132"), LongDate(r.noticeDate.toString(QStringLiteral("yyyyMMdd"))));
    f.setText(QStringLiteral("ql_orddt132"), DashedDate(r.day.ORDDAT));
    return out;
}

report::OutputResult Print(const Request& r, QString* error, const Sender& send)
{
    Filled filled = Fill(r);
    // Written on success too, when it is empty, so a message from an earlier call does not linger.
    if (error)
        *error = filled.error;
    // A refused visit gives a default result, and the sender is not called.
    if (!filled.form)
        return {};
    const report::Document doc = report::layout(filled.form->report(QStringLiteral("QuickRep13")));
    if (send)
        return send(doc);
    report::Output out;
    out.preview = r.preview;
    out.jobName = r.day.PATNUM + u' ' + r.name;
    out.paper = QStringLiteral("결과통보서");
    return out.run(doc);
}

}  // namespace lifenotice
