#pragma once
// Added items of a received visit: the selected items above, candidates by
// item group or by target organ below; choosing, removing, applying
// ("검사적용") and taking back ("적용취소"). The opener sets the properties
// PatNum .. ExmSeq, VisitStatus, CustCd, PkgCod, ExamYear and the header panels
// (dtp_seldat, pn_patnum, pn_patnme, pn_resno, pn_sex, pn_age, pn_exmsbk,
// pn_exmtyp, pn_exmknd, pn_exmseq, pn_cadtyp) before showing it.
#include "screens/reception/AddedItems.h"
#include <QDialog>
#include <memory>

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
    void keyPressEvent(QKeyEvent* e) override;

private:
    addx::Visit visit() const;
    QList<addx::Chosen> markedChosen(bool appliedToo) const;
    void fillCandidates(StringGrid* g, class RIMEXAMAT* a, class RIMRESVPT* p, int n);
    void LoadItemGroupTree();
    void ResetAmountPanels();
    void status(const QString& t);

    std::unique_ptr<Ui::TIMD016F1> ui;
    QButtonGroup* rg_addtyp = nullptr;
    QButtonGroup* rg_cantyp = nullptr;
    QString examYear_;
};
