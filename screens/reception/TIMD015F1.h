#pragma once
// The payment dialog: the receipts of an examinee on one reception date, paid
// in cash, as "이지체크", or by card through the card dialog ("IMD071F1"),
// cancelled, and printed as the daily receipt.
//
// The opener creates it by form name ("IMD015F1") and sets, before exec(), the
// dynamic properties
//   PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ  the visit selected at reception
//   SelDate   the reception date (QDate, or text "YYYYMMDD")
//   PatName, ResNo, Sex, Age, CustName, PkgName, KindName, SeqName  header texts
// "CurPatnum" .. "CurExmseq" are read as PATNUM .. EXMSEQ, "InquiryDate" and
// "dtp_seldat" as SelDate; a header panel the opener filled itself keeps its text
// unless its property is given; a missing name or resident number is read from
// the examinee's row. The opener reloads its own screen after exec(); the
// property "DoneText" then holds the last payment or cancel the dialog took
// ("2027-01-04 자료가 수납 되었습니다."), empty when it took none.
#include "screens/reception/PaymentRules.h"

#include <QDialog>
#include <memory>
#include <vector>

namespace Ui {
class TIMD015F1;
}
class StringGrid;

namespace pay {
class PaymentPanel;
}

class TIMD015F1 : public QDialog {
    Q_OBJECT
public:
    explicit TIMD015F1(QWidget* parent = nullptr);
    ~TIMD015F1() override;

    // Columns of the receipt list.
    enum ReceiptColumn {
        RcNumber, RcRecdat, RcTotal, RcCash, RcCard, RcUnpaid, RcState, RcKind, RcSeq, ReceiptColumns
    };

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void bbt_recsavClick();
    void bbt_recdelClick();
    void bbt_printClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // A listed receipt's values the grid does not show.
    struct ReceiptRow : pay::ReceiptKey {
        QString RCPTYP, STATUS, INSUNO, RECEID,
            PKGCOD, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, CASAMT, CARAMT, ADDTYP, CARDCD, CARDNO, CARDNM, CARDYM,
            CARDHB, CARDAP, CARDAT, JNPYNO, MEIPCD, MEIPNM, MEIPNO, GAMGNO, ANSCOD, ANSMSG, CUSTCD, MAGDAT, MAGAID,
            DELDAT, DELEID;
    };
    // The current row's cell of a shown column, and its receipt (row 1 without a current row; an
    // empty one when the list is empty).
    QString cell(ReceiptColumn col) const;
    const ReceiptRow& receipt() const;
    bool checkExaminee();
    void openCardDialog();
    void applyOpenerProperties();
    static pay::Seen seen(const ReceiptRow& rc);  // the receipt as the list shows it
    // A payment or its cancel on the status line, over the list's count, and in
    // the property "DoneText" for the opener.
    void told(const QString& done);

    std::unique_ptr<Ui::TIMD015F1> ui;
    std::unique_ptr<pay::PaymentPanel> panel_;
    StringGrid* grid_ = nullptr;
    std::vector<ReceiptRow> rows_;  // row 1 first
    pay::ReceiptKey key_;
    // The visit the opener chose: its receipts are listed whatever their day.
    VisitKey visit_;
    bool shown_ = false;
};
