#include "reports/TJUG041F2.h"

#include <QDate>
#include "app/shell/DialogRegistry.h"
#include "reports/LifeSecondNotice.h"

namespace {

const qvs::DialogRegistrar jug041f2Registration("JUG041F2", [](QWidget* parent) -> QDialog* {
    return new TJUG041F2(parent);
});

}  // namespace

TJUG041F2::TJUG041F2(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("생애전환기 결과통보 - JUG041F2"));
}

int TJUG041F2::exec()
{
    auto text = [this](const char* name) { return property(name).toString(); };
    const lifenotice::Request r{
        .day = VisitDay(VisitKey{text("PATNUM"), text("EXMDAT"), text("EXMSBK"), text("EXMTYP"), text("EXMKND"),
                                 text("EXMSEQ")},
                        text("ORDDAT")),
        .name = text("patnme"),
        .sex = text("sextyp"),
        .age = text("agetyp"),
        .examYear = text("examYear"),
        .judgeDate = text("judgeDate"),
        .workplaceName = text("custnm"),
        .workplaceCode = text("custcd"),
        .doctorCode = text("doctor"),
        .noticeDate = property("noticeDate").toDate(),
        .preview = property("preview").toBool()};
    QString error;
    const report::OutputResult out = lifenotice::Print(r, &error);
    setProperty("error", error);
    setProperty("summary", out.summary());
    return out.reachedPrinter() ? Accepted : Rejected;
}
