#pragma once
// Cancer-screening judgement: the doctor's build of the cancer-screening entry
// screen. Its work list holds the requested kind "04" visits with their
// judgement and claim marks, confirmed and waiting counts and row marks; a visit
// opens on the page it was left on; the tabs save as on the entry screen, with
// no preset answers and the tests' answers kept whatever their dates. A judged
// visit is read-only.
#include "screens/results/TRLT014F1.h"

namespace Ui {
class TJUG050F1;
}
namespace kit {
class RowMarker;
}

class TJUG050F1 : public TRLT014F1 {
    Q_OBJECT
public:
    explicit TJUG050F1(QWidget* parent = nullptr);
    ~TJUG050F1() override;

    // Columns of the work list; 0-9 shown, from 15 on carried unseen.
    enum JudgementColumn {
        JlNumber, JlOrddat, JlPatnum, JlPatnme, JlJudged, JlInsurer, JlWorkplace, JlPkgnme, JlCustnm, JlJugdat,
        JlShown, JlSbk = 15, JlTyp, JlKinds, JlSeq, JlMark, JlExmdat, JlExmsbk, JlExmtyp, JlExmknd, JlExmseq,
        JlKeyOrddat, JlStatus, JlResno, JlJugtyp, JlCustcd, JlContyp, JlPkgcod, JlJugcnt, JlExamyy, JlPrndat = 35,
        JlStoredJugdat, JlJugdot, JlCrqnum, JlUrqnum, JudgementColumns
    };

public slots:
    void bbt_SelectClick() override;
    void AdvStringGrid1Click() override;
    void PageControl1Change() override;
    void AdvStringGrid3DblClick();
    void Panel20Click() override;
    // Confirmation of the current visit and of the marked ones, and their withdrawal.
    void bbt_resltyClick();
    void bbt_resltnClick();
    void bbt_jugallClick();
    void bbt_jugalcClick();
    // A right click on "일괄확정" marks every row, the next one clears them.
    void bbt_jugallMouseDown();
    void bbt_historyClick();
    // A double click under the list: the value-pick panel of "검사결과Ⅰ" 30 or 55 high.
    void Panel52DblClick();

protected:
    void prepare() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // The list row as the visit is stored after a confirmation or withdrawal.
    void showJudgement(int row, const QString& STATUS, const QString& JUGDAT);
    // Runs a bulk pass over the marked rows and shows it on the list.
    // askedClaimed: the clerk was asked as of claimed visits (a withdrawal).
    void bulkPass(bool confirm, bool askedClaimed = true);

    std::unique_ptr<Ui::TJUG050F1> jui;
    kit::RowMarker* marks_ = nullptr;
};
