// The desk's print of the reception forms: the visit's data gathered from the
// desk and the database, handed to the print holder.
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "screens/reception/ReceptionPrint.h"
#include "screens/reception/TIMD010F1.h"
#include "ui_TIMD010F1.h"

#include <QButtonGroup>
#include <QDialog>
#include <QPointer>

void TIMD010F1::PrintVisit()
{
    if (Cur.PATNUM.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return;
    }
    rprint::PrintData d;
    Cur.into(d);
    d.ORDDAT = Cur.ORDDAT;
    d.PATNME = ui->pn_patnme->text();
    d.SEX = ui->pn_sex->text();
    d.AGE = ui->pn_age->text();
    d.CUSTCD = ui->ed_custcd->text().trimmed();
    d.CUSTNM = ui->pn_custnm->text();
    d.INSUNO = ui->ed_insuno->text().trimmed();
    // The doctor's name column: the combo shows the code, a blank and the name.
    const QString code = ui->cbx_doctor->currentData().toString();
    const QString shown = ui->cbx_doctor->currentText();
    d.DOCTOR = !code.isEmpty() && shown.startsWith(code + QLatin1Char(' ')) ? shown.mid(code.size() + 1) : shown;
    d.PKGCOD = ui->ed_pkgcod->text().trimmed();
    d.payAtDesk = item(rg_custyp) == 2 || amount("ned_misamt") > 0;
    d.paid = amount("ned_rcpamt") > 0;
    // The print data is read for a print holder only.
    QPointer<QDialog> holder = qvs::DialogRegistry::create(QStringLiteral("IMD010F2"), this);
    if (!holder)
        return;
    rprint::GatherVisitData(d);
    holder->setProperty("printData", QVariant::fromValue(d));
    holder->exec();
    delete holder;
}
