#pragma once
// Re-examination reservation: the first-round visits with re-examination
// findings, the second round's package lines with the item preview and its
// charges, the correction of a finding's package, and the reservation, its
// cancel and the bulk reservation over the marked rows (screens/results/Reexam.h
// holds the writes, each in one transaction).
#include <QWidget>
#include <memory>
#include "screens/results/Reexam.h"

namespace Ui {
class TRLT050F1;
}
class QButtonGroup;
namespace kit {
class RowMarker;
}

class TRLT050F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT050F1(QWidget* parent = nullptr);
    ~TRLT050F1() override;

    // Columns of the visit list; 19 the mark, from 20 on hidden: the visit key and the visit's values.
    enum VisitColumn {
        VsNumber, VsOrddat, VsPatnum, VsPatnme, VsSecond, VsSbk, VsTyp, VsKnd, VsSeq, VsPkgnme, VsCustnm, VisitShown,
        VsMark = 19, VsExmdat = 20, VsExmsbk, VsExmtyp, VsExmknd, VsExmseq, VsKeyOrddat, VsStatus, VsResno,
        VsJugtyp, VsCustcd, VsContyp, VsOrddt2, VsCustyp, VsExamyy, VsStatu2, VisitColumns
    };
    // Columns of the second round's chosen packages; 9 the mark, from 10 on hidden.
    enum LineColumn {
        LnNumber, LnFinding, LnPkgnme, LnApplied, LineShown, LnMark = 9, LnPkgcod = 10, LnPkgtyp, LnPkgamt,
        LnCstamt, LnInsamt, LnOrddat, LnRound, LineColumns
    };
    // Columns of the findings' packages; 9 the mark, from 15 on hidden: the package and finding's codes.
    enum ReexamColumn {
        RxNumber, RxJugnme, RxJugtxt, RxPkgnme, RxFactors, RxWork, RxAftercare, RxDisease, RxRelated, RxMark,
        RxPkgcod = 15, RxPkgtyp, RxJugcod, RxWokcod, RxDiscod = 20, RxRelcod, ReexamColumns
    };
    // Columns of the group and general package offers; 9 the mark, from 10 on hidden.
    enum OfferColumn {
        OfNumber, OfPkgnme, OfPkgamt, OfCstamt, OfInsamt, OfferShown, OfMark = 9, OfExmknd = 10, OfExmseq, OfPkgcod,
        OfPkgWon, OfCstWon, OfInsWon, OfferColumns
    };
    // Columns of a package's items; from 3 on hidden.
    enum ItemColumn { ItNumber, ItExmnme, ItAdded, ItemShown, ItExmcod = 5, ItExmamt, ItInsamt, ItemColumns };

    struct Selected {
        VisitKey key;  // the listed round
        QString ORDDAT, STATUS, CUSTCD, EXAMYY;
        kit::VisitSeen second;  // the second round as read when chosen, while the list shows it reserved
    };
    const Selected& SelectedVisit() const { return selected_; }

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid3Click();
    void TreeView1Click();
    void bbt_PageupClick();
    void bbt_PagednClick();
    void bbt_updateClick();
    void bbt_pgkcd3Click();
    void bbt_cstClick();
    void bbt_rsvsavClick();
    void bbt_cancelClick();
    void bbt_rsvallClick();

protected:
    void FormShow();
    void keyPressEvent(QKeyEvent* e) override;

private:
    void LoadCodeCombos();
    void LoadGroupTree();
    void LoadPackageGrid(const QString& selector);
    void LoadItemGrid();
    void recount();
    // The second round of a visit list row as stored now, after a refusal.
    void rereadSecond(int row);
    QString pageGridSelector() const;

    std::unique_ptr<Ui::TRLT050F1> ui;
    QButtonGroup* status_ = nullptr;
    QButtonGroup* sort_ = nullptr;
    kit::RowMarker* marks_[5] = {};
    Selected selected_;
};
