#pragma once
// Cancer-screening result entry: the received and judged visits of a period
// (kind "04" at start) with their marks and counts, a visit's number-and-word and
// text results, and the list as a workbook.
#include <QWidget>
#include <memory>
#include "screens/results/TRLT014F1Rules.h"

namespace Ui {
class TRLT014F1;
}
class QButtonGroup;
class StringGrid;

class TRLT014F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT014F1(QWidget* parent = nullptr);
    ~TRLT014F1() override;

    // Columns of the visit list; 0-11 shown, from 18 on carried unseen.
    enum VisitColumn {
        VlNumber, VlOrddat, VlPatnum, VlPatnme, VlRequested, VlSbk, VlTyp, VlKinds, VlSeq, VlPkgnme, VlCustnm,
        VlJugdat, ShownColumns, VlMissing = 18, VlOpen, VlExmdat, VlExmsbk, VlExmtyp, VlExmknd, VlExmseq,
        VlKeyOrddat, VlStatus, VlResno, VlJugtyp, VlContyp, VlRsltyp, VlPkgcod, VlPkgKind2, VlPkgKind1, VlExamyy,
        VlPrndat, VlStoredJugdat, VlJugdot, VisitColumns
    };
    // Columns of the number-and-word grid.
    enum ResultColumn {
        RsNumber, RsName, RsUnit, RsRange, RsResult, RsWord, RsType, RsMark = 9, RsOrdnum, RsProtyp, RsExmcod,
        RsRsltyp, RsShown, RsAddtyp, RsReqcod, ResultColumns
    };
    // Columns of the text grid.
    enum TextColumn {
        TxNumber, TxName, TxOneLine, TxText = 8, TxRemark, TxOrdnum, TxProtyp, TxExmcod, TxRsltyp, TxAddtyp = 15,
        TxReqcod, TextColumns
    };

    const VisitDay& visit() const { return visit_; }

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel20Click();
    void AdvStringGrid1Click();
    void PageControl1Change();
    void bbt_excel3Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void loadResults();
    QString listCell(int col) const;

    std::unique_ptr<Ui::TRLT014F1> ui;
    QButtonGroup* status_ = nullptr;
    VisitDay visit_;
    QString STATUS_, EXAMYY_;
    bool loaded_ = false;
};
