#pragma once
// The sealed result sheet screen TPRN060F1 and the kept one TPRN080F1: the
// judged visits of a period, marked with the mouse and printed one sheet each
// (SealedSheetPrint); a double click opens the judgement correction.
#include "reports/SealedSheetRules.h"
#include "reports/ResultListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN060F1;
}

class TPRN060F1 : public resultreport::ResultListScreen {
    Q_OBJECT
public:
    // The shown columns of this list beside the shared ones of resultreport::GridColumn.
    enum ListColumn { ColStatus = 6, ColSbkName = 10, ColTypName = 11, ColKndName = 12, ColSeqName = 13 };

    explicit TPRN060F1(QWidget* parent = nullptr, sealedsheet::Copy copy = sealedsheet::Copy::Sealed);
    ~TPRN060F1() override;

public slots:
    void bbt_SelectClick() override;
    void bbt_patClick();
    void bbt_printClick();
    void AdvStringGrid1ClickCell(int row, int col);

private:
    std::unique_ptr<Ui::TPRN060F1> ui;
    sealedsheet::Copy copy_;
};

class TPRN080F1 : public TPRN060F1 {
    Q_OBJECT
public:
    explicit TPRN080F1(QWidget* parent = nullptr);
};
