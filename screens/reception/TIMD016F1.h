#pragma once
// Added items of a received visit: the selected items above, candidates by
// item group or by target organ below; choosing, removing, applying
// ("검사적용") and taking back ("적용취소"). The opener sets the properties
// PatNum .. ExmSeq, VisitStatus, CustCd, PkgCod, ExamYear and the header panels
// (dtp_seldat, pn_patnum, pn_patnme, pn_resno, pn_sex, pn_age, pn_exmsbk,
// pn_exmtyp, pn_exmknd, pn_exmseq, pn_cadtyp) before showing it, and Seen, the
// visit as it showed it (kit::VisitSeen::toMap). A write refused because the
// visit changed since says what changed and closes the window, so that the
// opener reads the visit again.
#include "screens/reception/AddedItems.h"
#include <QDialog>
#include <memory>
#include <vector>

namespace Ui {
class TIMD016F1;
}
class QButtonGroup;
class StringGrid;

class TIMD016F1 : public QDialog {
    Q_OBJECT
public:
    explicit TIMD016F1(QWidget* parent = nullptr);
    ~TIMD016F1() override;

    // Columns of the chosen items; 10 the mark.
    enum ChosenColumn {
        ChNumber, ChName, ChExmamt, ChInsamt, ChPayer, ChDiscount, ChDcrate, ChOrgan, ChApplied, ChKind, ChMark,
        ChosenColumns
    };
    // Columns of the candidates, by item group and by organ; 14 the mark, 15 .. 17 hidden.
    enum CandidateColumn {
        CandNumber, CandName, CandExmamt, CandInsamt, CandRsltyp, CandUnit, CandMalelp, CandMalehp, CandFelelp,
        CandFelehp, CandMark = 14, CandExmcod, CandPrice, CandInsPrice, CandidateColumns
    };
    // Columns of the target organs; 5 hidden, the tag's code.
    enum TagColumn { TagName, TagCode = 5, TagColumns };

public slots:
    void bbt_SelectClick();
    void bbt_PageupClick();
    void bbt_PagednClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void TreeView1Click();
    void AdvStringGrid4Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    addx::Visit visit() const;
    QList<addx::Chosen> markedChosen(bool appliedToo) const;
    void fillCandidates(StringGrid* g, class RIMEXAMAT* a, class RIMRESVPT* p, int n);
    void LoadItemGroupTree();
    void ResetAmountPanels();
    void status(const QString& t);
    // The select, then what the action did on the status line over the list's count.
    void listAgain(const QString& done);
    // A write's refusal shown; true when it was a stale one and the window closes.
    bool closedOnStale(const addx::Outcome& o);

    std::unique_ptr<Ui::TIMD016F1> ui;
    QButtonGroup* rg_addtyp = nullptr;
    QButtonGroup* rg_cantyp = nullptr;
    QString examYear_;
    kit::VisitSeen seen_;  // the visit as shown, then as this window's last write left it
    std::vector<addx::Chosen> chosen_;  // the chosen grid's rows, row 1 first
};
