#pragma once
// The monthly performance: per package the month beside the year to date and
// the same month a year earlier, the months of the year per kind and package,
// and per workplace the special-agent packages of the month and of the year.
// Reads only; prints the first two lists and exports each.
#include <QList>
#include <QWidget>
#include <memory>
#include "app/excel/ExcelExport.h"
#include "platform/report/Form.h"
#include "screens/statistics/TTNG050F1Rules.h"

namespace Ui {
class TTNG050F1;
}
class StringGrid;

class TTNG050F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG050F1(QWidget* parent = nullptr);
    ~TTNG050F1() override;

    // Grid 1 (two heading rows).
    enum PerformanceColumn {
        PfNumber, PfKind, PfVisits, PfAmount, PfCumulative, PfCumulativeAmount, PfRatio, PfCompare, PfCompareAmount,
        PerformanceColumns
    };
    // Grid 2: number, kind, then the months in columns 2 to 13.
    enum MonthColumn { MoNumber, MoKind, MoJanuary, MonthColumns = MoJanuary + 12 };
    // Grids 3 and 4: the workplace, then one column per package from WpFirstPackage.
    enum WorkplaceColumn {
        WpNumber, WpCode, WpName, WpAddress, WpPhone, WpExaminees, WpLines, WpFirstPackage, WorkplaceColumns = 30
    };
    static constexpr int kHeadingRows = 2;

    tng050::Filters filters() const;
    // The export of the active tab: title and cells.
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;
    // The report of the active tab (1 or 2) filled from its grid; null on the others.
    std::unique_ptr<report::Form> PrintForm() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_printClick();
    void bbt_cstClick();
    void PageControl1Change();
    void BuildMonthHeaders();

protected:
    void FormShow();

private:
    void LoadFilterCombos();
    void ResetWorkplaceGrid(StringGrid* g);
    void SelectPerformance();
    void SelectMonths();
    void SelectWorkplaces(int tab);
    StringGrid* activeGrid() const;

    std::unique_ptr<Ui::TTNG050F1> ui;
};
