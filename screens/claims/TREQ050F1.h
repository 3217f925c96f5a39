#pragma once
// Tax invoices of workplace claims: a workplace's claims marked and issued as
// one invoice, its billed amount corrected, the invoice cancelled with a
// reason; issued invoices re-priced by an adjustment invoice (plus or minus)
// and cancelled; the cancelled invoices; the invoice and its examination
// statement printed and exported.
#include "screens/claims/TREQ050F1Rules.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class TREQ050F1;
}
class StringGrid;
class QLabel;

class TREQ050F1 : public QWidget {
    Q_OBJECT
public:
    explicit TREQ050F1(QWidget* parent = nullptr);
    ~TREQ050F1() override;

    // The workplaces of tab 1; 9 the hidden mark of a workplace whose claims are all invoiced.
    enum WorkplaceColumn { WpNumber, WpCustnm, WpSaupno, WpCeonme, WpUptenm, WpUpjonm, WpAddress, WpShown,
                           WpMark = 9, WorkplaceColumns };
    // The waiting and the selected claims; 9 the hidden row mark.
    enum ClaimColumn { ClNumber, ClReqnum, ClReqcnt, ClReqamt, ClCstamt, ClKind, ClShown, ClMark = 9, ClaimColumns };
    // The invoices of a workplace.
    enum InvoiceColumn { IvNumber, IvTaxno, IvReqcnt, IvReqamt, IvTaxamt, IvPrndat, IvPrncnt, IvRecdat,
                         InvoiceColumns };
    // The claims of an invoice.
    enum LinkedColumn { LkNumber, LkReqnum, LkKind, LkReqcnt, LkReqamt, LinkedColumns };
    // The issued invoices.
    enum IssuedColumn { IsNumber, IsCustnm, IsTaxno, IsReqcnt, IsReqamt, IsTaxamt, IsTaxdat, IsPrncnt, IsRecdat,
                        IsSaupno, IsCeonme, IsUptenm, IsUpjonm, IsAddress, IssuedColumns };
    // The cancelled invoices.
    enum CancelledColumn { CnNumber, CnCustnm, CnRemark, CnTaxno, CnReqcnt, CnReqamt, CnTaxamt, CnDeldat, CnDeleid,
                           CnPrndat, CnPrncnt, CnRecdat, CnSaupno, CnCeonme, CnUptenm, CnUpjonm, CnAddress,
                           CancelledColumns };

    // The cells of the export for the active tab and the print choice.
    QList<billing::Cell> exportCells();
    // The print of the selected invoice as it would run: the request read from
    // the controls; none without a selected invoice.
    std::optional<req050::PrintRequest> printRequest();

public slots:
    void bbt_SelectClick();
    void AdvStringGrid5Click();
    void AdvStringGrid3Click();
    void AdvStringGrid6Click();
    void AdvStringGrid8Click();
    void bbt_PagednClick();
    void bbt_PageupClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_taxsavClick();
    void bbt_insert2Click();
    void bbt_delete2Click();
    void bbt_printClick();
    void bbt_excel2Click();
    void bbt_infomaClick();
    void bbt_cstClick();

protected:
    void FormShow();
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString from() const;
    QString to() const;
    QString group() const;
    const req050::InvoiceWorkplace* workplace() const;
    const req050::InvoiceRow* invoiceOfTab() const;
    void moveClaims(bool down);
    void fillClaims(StringGrid* g, const std::vector<req050::InvoiceClaim>& rows, QLabel* count, QLabel* amount);
    void toggleAmountEditor();
    void closeAmountEditor(bool save);
    // Stores the amount of grid 3's invoice row i; the row and its cell take it
    // once it is stored.
    void saveTaxAmount(int i, qint64 amount);
    // The rows of the current tab listed again.
    void relistTab();
    // Shows why a save or print was refused, then relistTab().
    void refuse(const QString& message);

    std::unique_ptr<Ui::TREQ050F1> ui;
    std::vector<req050::InvoiceWorkplace> workplaces_;
    req050::WorkplaceClaims claims_;
    std::vector<req050::InvoiceClaim> invoiceClaims_, issuedClaims_, cancelledClaims_;
    std::vector<req050::InvoiceRow> issued_, cancelled_;
};
