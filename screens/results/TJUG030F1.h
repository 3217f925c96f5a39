#pragma once
// Bulk judgement confirmation: the visits sent for judgement in a period, and for
// the marked ones the confirmation ("D" with the judgement date), its withdrawal
// and the withdrawal of the request. Confirmation passes over visits already
// confirmed and life-transition visits with an open life-transition judgement;
// withdrawal acts only on confirmed visits.
#include "app/kit/ScreenHost.h"
#include <QWidget>
#include <memory>

namespace Ui {
class TJUG030F1;
}
class QButtonGroup;
namespace kit {
class RowMarker;
}

class TJUG030F1 : public QWidget {
    Q_OBJECT
public:
    explicit TJUG030F1(QWidget* parent = nullptr);
    ~TJUG030F1() override;

    // Columns of the visit list; 19 the mark, from 20 on hidden: the visit key and ORDDAT, then the
    // visit's own values.
    enum VisitColumn {
        VsNumber, VsOrddat, VsPatnum, VsPatnme, VsSex, VsAge, VsJudged, VsStatus, VsPkgnme, VsCustnm, VsJugdat,
        VsDoctor, VsSbk, VsTyp, VsKnd, VsSeq, ShownColumns, VsMark = 19, VsExmdat = 20, VsExmsbk, VsExmtyp,
        VsExmknd, VsExmseq, VsKeyOrddat, VsStatusCode, VsResno, VsJugtyp, VsContyp, VsJugdot, VsPkgcod, VisitColumns
    };

public slots:
    void bbt_SelectClick();
    void bbt_resltyClick();
    void bbt_resltnClick();
    void bbt_jugtpnClick();
    void bbt_historyClick();
    void bbt_answerClick();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel20Click();
    void AdvStringGrid1Click();

protected:
    void FormShow();

private:
    kit::ChildExaminee examinee() const;  // the current row's, for the screens it opens
    enum class Action { Confirm, Withdraw, Request };
    void act(Action a);
    void headerClick(int col);

    std::unique_ptr<Ui::TJUG030F1> ui;
    QButtonGroup* exmtyp_ = nullptr;
    kit::RowMarker* marks_ = nullptr;
    QStringList current_;  // visit key and ORDDAT of the clicked row
};
