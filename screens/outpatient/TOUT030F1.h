#pragma once
// The onset-risk assessments of a period: the workplaces with assessed examinees
// and, for the chosen one, every assessed visit with its stored classes, sorted
// by a heading click, exported to a workbook and printed. Reads only.
#include "app/excel/ExcelExport.h"
#include "screens/outpatient/TOUT030F1Rules.h"
#include <QList>
#include <QWidget>
#include <memory>

namespace Ui {
class TOUT030F1;
}

class TOUT030F1 : public QWidget {
    Q_OBJECT
public:
    explicit TOUT030F1(QWidget* parent = nullptr);
    ~TOUT030F1() override;

    enum WorkplaceColumn { WcNumber, WcName, WcCount, WorkplaceColumns };
    enum VisitColumn {
        VcNumber, VcOrddat, VcPatnum, VcPatnme, VcSex, VcAge, VcDeptnm, VcKosha, VcFramingham, VcEsh,
        VcCerebro, VcHeart, VcPressure, VcDiabetes, VisitColumns
    };

    // The workplaces listed, row r of the left list being workplaces()[r - 1].
    const QList<out030::Workplace>& workplaces() const { return workplaces_; }
    // The sheet's title from the controls and the current workplace.
    QString SheetTitle() const;
    // The exported sheet: the title in row 1, the visit list from row 4.
    QList<excel::SheetCell> SheetCells() const;
    // The visit list's filled rows, heading excluded, as the printed list takes them.
    QList<QStringList> PrintRows() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2ClickCell(int row, int col);
    void bbt_excelClick();
    void bbt_printClick();

protected:
    void FormShow();

private:
    out030::Filter filter() const;
    const out030::Workplace* currentWorkplace() const;

    std::unique_ptr<Ui::TOUT030F1> ui;
    QList<out030::Workplace> workplaces_;
};
