/*
 * Opens the judgement correction dialog for the grid's current visit, with the visit's key cells
 * and the strip's period copied into the dialog's own controls before it runs modally.
 */
#include "reports/ReportFilterStrip.h"

#include "app/shell/DialogRegistry.h"
#include "reports/ResultReportPrint.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace filterstrip {

void OpenCorrection(QWidget* parent, const StringGrid* grid, const QDateEdit* from, const QDateEdit* to)
{
    using namespace resultreport;
    const int row = grid->currentRow();
    // Row 0 is the heading, and an empty list still has a blank row below it, so a row without a
    // number holds no visit to correct.
    if (row <= 0 || grid->cells(ColNumber, row).isEmpty())
        return;
    QDialog* dlg = qvs::DialogRegistry::create(QStringLiteral("PRN031F1"), parent);
    if (!dlg)
        return;
    if (auto* e = dlg->findChild<QLineEdit*>(QStringLiteral("ed_pat")))
        e->setText(grid->cells(ColPatnum, row).trimmed());
    if (auto* l = dlg->findChild<QLabel*>(QStringLiteral("pn_exmknd")))
        l->setText(grid->cells(ColExmknd, row).trimmed());
    if (auto* l = dlg->findChild<QLabel*>(QStringLiteral("pn_exmseq")))
        l->setText(grid->cells(ColExmseq, row).trimmed());
    if (auto* d = dlg->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate")))
        d->setDate(from->date());
    if (auto* d = dlg->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate")))
        d->setDate(to->date());
    dlg->exec();
    // exec() returns once the dialog is closed; deleting it here keeps repeated double clicks from
    // piling up dialogs.
    delete dlg;
}

}  // namespace filterstrip
