#pragma once
// The result-notice registers screen: the dispatch register (tab 1) and the
// register of second-examination targets (tab 2) of a workplace or examinee in
// a period, each printed whole on TPRN150F2 or exported to a sheet.
#include "platform/report/RowSource.h"

#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN150F1;
}
class StringGrid;

class TPRN150F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN150F1(QWidget* parent = nullptr);
    ~TPRN150F1() override;

    // The Excel list of the shown register: its visible columns with their heading.
    report::RowSource ExcelList() const;
    QString ExcelTitle() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_printClick();
    void bbt_excelClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGridClickCell(int grid, int row, int col);
    // The examinee search of a right click on grid 1 or 2.
    void AdvStringGridRightClick(int grid);

protected:
    void FirstShown() override;

private:
    void ClearGrid(StringGrid* g);
    StringGrid* shownGrid() const;
    void FillGrid(StringGrid* g, const QList<QStringList>& rows, int countColumn, const QString& caption);

    std::unique_ptr<Ui::TPRN150F1> ui;
    StringGrid* grid1_ = nullptr;
    StringGrid* grid2_ = nullptr;
};
