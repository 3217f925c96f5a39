#pragma once
// One examinee's visits of a period, as a modal picker: a double click hands
// the chosen visit's key back in G_RetItems 1 to 6 (EXMDAT, EXMSBK, EXMTYP,
// EXMKND, EXMSEQ, EXAMYY) and closes; leaving without a choice leaves them empty.
#include <QDialog>
#include <memory>

namespace Ui {
class TIMD013F1;
}
class StringGrid;

class TIMD013F1 : public QDialog {
    Q_OBJECT
public:
    explicit TIMD013F1(QWidget* parent = nullptr);
    ~TIMD013F1() override;

    // Columns of the visit list; from 20 on hidden: the visit key, then EXAMYY (what a pick returns
    // from EXMDAT on).
    enum VisitColumn {
        VsNumber, VsOrddat, VsStatus, VsSbk, VsTyp, VsKnd, VsSeq, VsPkgnme, VsCustnm, VsPkgamt, VsCstamt, VsInsamt,
        VsPadamt, VsCadamt, ShownColumns, VsPatnum = 20, VsExmdat, VsExmsbk, VsExmtyp, VsExmknd, VsExmseq, VsExamyy,
        VisitColumns
    };

public slots:
    void bbt_SelectClick();
    void bbt_ExitClick();
    void AdvStringGrid1DblClick(int row);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void LoadCombos();
    void ClearGrid();

    std::unique_ptr<Ui::TIMD013F1> ui;
    StringGrid* grid_ = nullptr;
};
