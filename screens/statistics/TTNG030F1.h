#pragma once
// The workplace data extract: one wide row per visit of a workplace and period
// with the results of every item of the year and the judgement columns of the
// chosen mode, and three questionnaire tabs with every answer decoded; each tab
// goes to a sheet, the first also to a file of the whole grid.
#include <QList>
#include <QWidget>
#include <memory>
#include "app/excel/ExcelExport.h"
#include "screens/statistics/TTNG030F1Questionnaires.h"
#include "screens/statistics/TTNG030F1Rules.h"

namespace Ui {
class TTNG030F1;
}
class QButtonGroup;
class QLabel;
class StringGrid;

class TTNG030F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG030F1(QWidget* parent = nullptr);
    ~TTNG030F1() override;

    // The first tab: two heading rows, the items from ExFirstItem (code in row 0,
    // name and round in row 1), then the judgement columns (heading in row 1).
    enum ExtractColumn {
        ExNumber, ExOrddat, ExPatnum, ExPatnme, ExResno, ExSex, ExAge, ExKinds, ExPkgnme, ExEmpnum, ExDeptnm,
        ExDoctor, ExOrddt2, ExFirstItem, ExtractColumns = 600
    };
    static constexpr int kHeadingRows = 2;

    tng030::ExtractFilter filter() const;
    // The questionnaire grid of the shown tab, null on the first tab.
    StringGrid* questionnaireGrid() const;
    QList<excel::SheetCell> SheetCells() const;
    QString SheetTitle() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel20Click();
    void QuestionnaireClickCell(StringGrid* grid, int row, int col);

protected:
    void FormShow();

private:
    void ResetExtract();
    void SelectExtract();
    void SelectQuestionnaires(tng030::Sheet sheet, StringGrid* grid, QLabel* sort, QLabel* direction);
    std::unique_ptr<Ui::TTNG030F1> ui;
    QButtonGroup* modes_ = nullptr;
};
