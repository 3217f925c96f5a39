#pragma once
// The labour office's special-checkup figures: the status of each workplace, the
// summary per industry group with the workplaces behind a group beside it, whose
// marked rows take an industry code; both tabs to a workbook.
#include "screens/claims/REQ100Rules.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TREQ100F1;
}
namespace kit {
class RowMarker;
}
class StringGrid;

class TREQ100F1 : public QWidget {
    Q_OBJECT
public:
    explicit TREQ100F1(QWidget* parent = nullptr);
    ~TREQ100F1() override;

    // The status tab: 20 columns, the name counted.
    enum StatusColumn { StNumber, StName, StatusColumns = 20 };
    // The summary: 15 shown, the group name counted, then the total row.
    enum SummaryColumn { SmName, SmWorkplaces, SummaryColumns = 15 };
    // The workplaces of a group: 9 the mark (hidden).
    enum ListColumn { LsNumber, LsName, LsIndustry, LsIndustryName, LsMark = 9, ListColumns };

    const QList<req100::ListedWorkplace>& listed() const { return listed_; }
    // The current tab's sheet as "엑셀" writes it: the title in row 1, column 2,
    // the grid from row 4 (20 columns, or the summary's 15 with its total row).
    bool writeSheet(const QString& fileName) const;

public slots:
    void bbt_SelectClick();
    void bbt_excel2Click();
    void bbt_cstClick();
    void bbt_jbgscdClick();
    void bbt_upjocdClick();
    void bbt_insertClick();
    void AdvStringGrid2Click();
    void AdvStringGrid2RightPress();
    void AdvStringGrid3Click();

protected:
    void FormShow();

private:
    LabourOfficeFilter filter() const;

    std::unique_ptr<Ui::TREQ100F1> ui;
    kit::RowMarker* marks_ = nullptr;
    QStringList groups_;                     // the group code of each summary row
    QList<req100::ListedWorkplace> listed_;  // the rows of the workplace list
};
