#pragma once
// The workplace result report screen: the judged visits of a period for one
// workplace or examinee, marked with the mouse and printed as result reports
// (ResultReportPrint); TPRN021F1 is the same screen over the older layout.
#include "platform/report/RowSource.h"
#include "reports/ResultReportRules.h"
#include "reports/ResultListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN020F1;
}
class QButtonGroup;

class TPRN020F1 : public resultreport::ResultListScreen {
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
    void bbt_SelectClick() override;
    void bbt_patClick();
    void bbt_printClick();
    void bbt_excelClick();
    void AdvStringGrid1ClickCell(int row, int col);

private:
    std::unique_ptr<Ui::TPRN020F1> ui;
    resultreport::Layout layout_;
    QButtonGroup* printKind_ = nullptr;
};

class TPRN021F1 : public TPRN020F1 {
    Q_OBJECT
public:
    explicit TPRN021F1(QWidget* parent = nullptr);
};
