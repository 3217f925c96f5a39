/*
 * Builds one print request from the dynamic properties set on the dialog, hands it to
 * lifesheet::Print() within exec(), and gives the outcome back as the dialog result. The caller
 * must set the properties before exec() and can read "summary" only after it.
 */
#include "reports/TJUG041F1.h"

#include "app/shell/DialogRegistry.h"
#include "records/master/RIMUSERMT.h"
#include "reports/LifePrescriptionSheets.h"

namespace {

const qvs::DialogRegistrar jug041f1Registration("JUG041F1", [](QWidget* parent) -> QDialog* {
    return new TJUG041F1(parent);
});

}  // namespace

TJUG041F1::TJUG041F1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("생애전환기 처방 - JUG041F1"));
}

int TJUG041F1::exec()
{
    lifesheet::Request r{.anstyp = property("anstyp").toString(),
                         .blank = property("blank").toBool(),
                         .orddat = property("orddat").toString(),
                         .name = property("patnme").toString(),
                         .sex = property("sextyp").toString(),
                         .doctorCode = property("doctor").toString(),
                         .controls = lifesheet::ControlsOf(property("controls").toMap())};
    RIMUSERMT user;
    // With no doctor code, or a code the user table does not hold, the name stays empty and the
    // sheet is still printed.
    if (!r.doctorCode.isEmpty() && user.SelectByKey(r.doctorCode) > 0)
        r.doctorName = user.USERNM;
    const report::OutputResult out = lifesheet::Print(r, property("preview").toBool());
    setProperty("summary", out.summary());
    return out.reachedPrinter() ? Accepted : Rejected;
}
