#pragma once
// The health-risk-appraisal status: the stored appraisal values of type "1" of
// the received or confirmed visits of a period, with the length of service;
// sorted by a header click, exported to a sheet.
#include <QList>
#include <QWidget>
#include <memory>
#include "app/excel/ExcelExport.h"
#include "screens/statistics/TTNG100F1Rules.h"

namespace Ui {
class TTNG100F1;
}

class TTNG100F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG100F1(QWidget* parent = nullptr);
    ~TTNG100F1() override;

    enum HraColumn {
        HcNumber, HcOrddat, HcPatnum, HcPatnme, HcResnum, HcSex, HcAge, HcEmpnum, HcDeptnm, HcService, HcStroke,
        HcAngina, HcDementia, HcPkgnme, HcCustnm, HraColumns
    };

    tng100::Filters filters() const;
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();
    void bbt_patClick();
    void AdvStringGrid1ClickCell(int row, int col);

protected:
    void FormShow();

private:
    std::unique_ptr<Ui::TTNG100F1> ui;
};
