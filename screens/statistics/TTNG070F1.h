#pragma once
// The findings by related disease: confirmed first rounds with findings of a
// related disease, the dates of their later rounds, the findings of all rounds
// with measures, fitness and after-care, and one column per item behind those
// findings with the examinee's result. Reads only; exports the list.
#include <QList>
#include <QWidget>
#include <memory>
#include "app/excel/ExcelExport.h"
#include "screens/statistics/TTNG070F1Rules.h"

namespace Ui {
class TTNG070F1;
}
class StringGrid;

class TTNG070F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG070F1(QWidget* parent = nullptr);
    ~TTNG070F1() override;

    // Two heading rows; the items from RlFirstItem (code in row 0, label in row 1).
    enum RelatedColumn {
        RlNumber, RlOrddat, RlOrddt2, RlOrddt3, RlPatnum, RlPatnme, RlResno, RlEmpnum, RlDeptnm, RlFindings,
        RlMeasures, RlFitness, RlAftercare, RlFirstItem, RelatedColumns = 400
    };
    static constexpr int kHeadingRows = 2;

    tng070::Filters filters() const;
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();
    void AdvStringGrid1ClickCell(int row, int col);

protected:
    void FormShow();

private:
    void ResetGrid();
    std::unique_ptr<Ui::TTNG070F1> ui;
};
