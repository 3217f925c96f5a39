#pragma once
// The work-environment measurement status: the factors of the measurement
// reports of a year and period per factory, process, unit place and factor,
// with workers, result and the checkup interval that follows; and the sheet.
#include <QList>
#include <QWidget>
#include <memory>
#include "app/excel/ExcelExport.h"

namespace Ui {
class TTNG080F1;
}

class TTNG080F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG080F1(QWidget* parent = nullptr);
    ~TTNG080F1() override;

    enum MeasureColumn {
        McNumber, McFactory, McProcess, McUnit, McFactor, McWorkers, McResult, McInterval, McWorkplace, MeasureColumns
    };

    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();

protected:
    void FormShow();

private:
    std::unique_ptr<Ui::TTNG080F1> ui;
};
