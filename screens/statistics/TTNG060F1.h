#pragma once
// The yearly findings: the examinees of a period whose confirmed judgement
// carries findings of a judgement code, with measures, work fitness and
// after-care, printed and exported; and the finding lines one per row.
#include <QList>
#include <QWidget>
#include <memory>
#include "app/excel/ExcelExport.h"
#include "platform/report/Form.h"
#include "screens/statistics/TTNG060F1Rules.h"

namespace Ui {
class TTNG060F1;
}
class StringGrid;

class TTNG060F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG060F1(QWidget* parent = nullptr);
    ~TTNG060F1() override;

    enum ExamineeColumn {
        EeNumber, EeOrddat, EePatnum, EePatnme, EeResno, EeSex, EeAge, EeEmpnum, EeIpsadt, EeDeptnm, EeFindings,
        EeMeasures, EeFitness, EeAftercare, EeCustnm, EeAddress, ExamineeColumns
    };
    enum LineColumn {
        LnNumber, LnOrddat, LnPatnum, LnPatnme, LnResno, LnSex, LnAge, LnEmpnum, LnDeptnm, LnJugnme, LnJugtxt,
        LineColumns
    };

    tng060::Filters filters() const;
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;
    // The printed list filled from the examinee grid and the judgement dates beside it.
    std::unique_ptr<report::Form> PrintForm() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_printClick();
    void bbt_cstClick();
    void AdvStringGrid1ClickCell(int row, int col);

protected:
    void FormShow();

private:
    std::unique_ptr<Ui::TTNG060F1> ui;
    QList<QString> judgementDates_;  // per data row of grid 1
};
