#pragma once
// The sealed result sheet screen TPRN060F1 and the kept one TPRN080F1: the
// judged visits of a period, marked with the mouse and printed one sheet each
// (SealedSheetPrint); a double click opens the judgement correction.
#include "reports/SealedSheetRules.h"
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN060F1;
}
class StringGrid;

class TPRN060F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    // The shown columns of this list beside the shared ones of resultreport::GridColumn.
    enum ListColumn { ColStatus = 6, ColSbkName = 10, ColTypName = 11, ColKndName = 12, ColSeqName = 13 };

    explicit TPRN060F1(QWidget* parent = nullptr, sealedsheet::Copy copy = sealedsheet::Copy::Sealed);
    ~TPRN060F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_custcdClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1DblClick();
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);
    void Panel2DblClick();

protected:
    void FirstShown() override;

private:
    void FillCodeCombos();
    void ClearGrid();

    std::unique_ptr<Ui::TPRN060F1> ui;
    sealedsheet::Copy copy_;
    StringGrid* grid_ = nullptr;
};

class TPRN080F1 : public TPRN060F1 {
    Q_OBJECT
public:
    explicit TPRN080F1(QWidget* parent = nullptr);
};
