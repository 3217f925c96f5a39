#pragma once
// The workplace result report screen: the judged visits of a period for one
// workplace or examinee, marked with the mouse and printed as result reports
// (ResultReportPrint); TPRN021F1 is the same screen over the older layout.
#include "platform/report/RowSource.h"
#include "reports/ResultReportRules.h"
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN020F1;
}
class QButtonGroup;
class StringGrid;

class TPRN020F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    // The shown columns of this list beside the shared ones of resultreport::GridColumn.
    enum ListColumn {
        ColAgreed = 6, ColDoctorName = 10, ColSbkName = 11, ColTypName = 12, ColKndName = 13, ColSeqName = 14
    };

    explicit TPRN020F1(QWidget* parent = nullptr, resultreport::Layout layout = resultreport::Layout::Current);
    ~TPRN020F1() override;

    // The Excel list: the grid's rows with their heading, the exported columns shown.
    report::RowSource ExcelList() const;
    QString ExcelTitle() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_custcdClick();
    void bbt_printClick();
    void bbt_excelClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1DblClick();
    // Marks by mouse: button and modifiers as Qt's values, the row and column under the mouse.
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);
    void Panel2DblClick();

protected:
    void FirstShown() override;

private:
    void LoadCombos();
    void ClearGrid();

    std::unique_ptr<Ui::TPRN020F1> ui;
    resultreport::Layout layout_;
    StringGrid* grid_ = nullptr;
    QButtonGroup* printKind_ = nullptr;
};

class TPRN021F1 : public TPRN020F1 {
    Q_OBJECT
public:
    explicit TPRN021F1(QWidget* parent = nullptr);
};
