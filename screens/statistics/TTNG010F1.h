#pragma once
// The workplace checkup status: per workplace its checkups by kind and package,
// the workplaces measured for their work environment with and without their
// checkups, and one workplace's billed special checkups per examinee. Reads only;
// each list exports to a workbook.
#include <QList>
#include <QWidget>
#include <memory>
#include "app/excel/ExcelExport.h"
#include "screens/statistics/TTNG010F1Rules.h"

namespace Ui {
class TTNG010F1;
}
class StringGrid;

class TTNG010F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG010F1(QWidget* parent = nullptr);
    ~TTNG010F1() override;

    // Grid 1: the workplace, then one cell per package from ExFirstPackage.
    enum ExamColumn {
        ExNumber, ExName, ExAddress, ExPhone, ExHead, ExIndustry, ExExaminees, ExMen, ExWomen, ExBusinessNo,
        ExManagementNo, ExCycle, ExOffice, ExContact, ExPeriod, ExFirstPackage, ExamColumns = 30
    };
    // Grids 2 and 3: the measured workplace; grid 3 adds package cells from MeFirstPackage.
    enum MeasuredColumn {
        MeNumber, MeName, MeAddress, MePhone, MeHead, MeIndustry, MePeriod, MeBusinessNo, MeOffice, MeFirstPackage,
        MeasuredColumns = 20
    };
    // Grid 4 (no heading row: the panels above it).
    enum CostColumn {
        CoNumber, CoEmployee, CoName, CoDepartment, CoResidentNo, CoDate, CoKind, CoFirstPackages, CoFirstAmount,
        CoSecondPackages, CoSecondAmount, CoThirdPackages, CoThirdAmount, CoTotal, CostColumns
    };

    tng010::Filters filters() const;
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();

protected:
    void FormShow();

private:
    void LoadFilterCombos();
    void fill(StringGrid* g, const tng010::Rows& rows, int firstRow, int minColumns, int packageFrom);
    StringGrid* activeGrid() const;

    std::unique_ptr<Ui::TTNG010F1> ui;
};
