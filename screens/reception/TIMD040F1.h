#pragma once
// One examinee's checkup history: the received and judged first-round checkups
// of a date window with the outpatient reservations; for the chosen one its
// results of rounds 1 to 3, the hearing chart, the findings and the remark. It
// stores the calculated LDL value of a checkup that lacks one. Other screens
// set ed_patnum first, then the panels, and call bbt_SelectClick.
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD040F1;
}

class TIMD040F1 : public QWidget {
    Q_OBJECT
public:
    // The round results (AdvStringGrid2) and round texts (AdvStringGrid3): the item
    // with its three rounds, then hidden values; the bounds only with the results.
    // The examinee's visits (AdvStringGrid1): shown columns, then each visit's hidden values.
    enum ListColumn {
        ListNumber = 0, ListFirst, ListSecond, ListThird, ListKind, ListStatus, ListWorkplace, ListShown,
        ListOrdtyp = 9, ListExmknd, ListOrddat, ListOrddt2, ListOrddt3, ListPkgcod, ListJugdat, ListJugdot,
        ListKindNames, ListExamyy, ListPackages, ListExmdat, ListExmsbk, ListExmtyp, ListVisitStatus, ListColumns
    };
    // The rounds' judgements (AdvStringGrid4): shown columns, then each judgement's codes.
    enum JudgeColumn {
        JudgeNumber = 0, JudgeRound, JudgeType, JudgeName, JudgeText, JudgeHazards, JudgeFitness, JudgeAftercare,
        JudgeDisease, JudgeRelated, JudgeTarget, JudgeShown, JudgeJugcod = 15, JudgeWokcod, JudgeDiscod = 18,
        JudgeRelcod, JudgeTagcod, JudgeColumns
    };
    enum RoundColumn {
        RoundNumber = 0, RoundItem, RoundFirst, RoundSecond, RoundThird, RoundRange, RoundExmcod = 10, RoundRsltyp,
        RoundLow, RoundHigh, RoundColumns, RoundTextColumns = RoundLow
    };

    explicit TIMD040F1(QWidget* parent = nullptr);
    ~TIMD040F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_patnoClick();
    void AdvStringGrid1Click();

protected:

private:
    void LoadRoundResults(const QString& selector);
    void LoadRoundJudgements();
    void status(const QString& t);

    std::unique_ptr<Ui::TIMD040F1> ui;
    QString PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, ORDDAT, ORDDT2, ORDDT3, ORDTYP;
};
