#pragma once
// The day's statistics sheet: the day's visits (the cancelled left out) per
// workplace and kind with their counts by status, item counts (heavy metals,
// organic solvents, oral, X-ray), pregnancy marks and amounts, totals below,
// Excel on request. Modal; the opener sets `dtp_seldat` before showing it.
#include <QDialog>
#include <memory>

namespace Ui {
class TIMD021F1;
}
class StringGrid;

class TIMD021F1 : public QDialog {
    Q_OBJECT
public:
    explicit TIMD021F1(QWidget* parent = nullptr);
    ~TIMD021F1() override;

    // Columns of the day's statistics; 6 .. 9 the counted items.
    enum DayColumn {
        DsNumber, DsCustnm, DsKind, DsTotal, DsReserved, DsReceived, DsFirstItem, DsLastItem = 9, DsPregnant,
        DsDone, DsPaid, DsUnpaid, DsPkgamt, DsCstamt, DsInsamt, DsAdded, DayColumns
    };

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void LoadFormCombo();
    void ClearGrid();

    std::unique_ptr<Ui::TIMD021F1> ui;
    StringGrid* grid_ = nullptr;
};
