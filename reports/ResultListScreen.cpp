/*
 * Carries the behaviour the result-report lists share, working on the controls SetUpList stored in
 * c_ and the grid in grid_, so SetUpList must run before any handler here. Handlers that change
 * what is listed end in bbt_SelectClick, which each screen implements.
 */
#include "reports/ResultListScreen.h"

#include "platform/grid/StringGrid.h"
#include "reports/ResultReportPrint.h"

#include <initializer_list>

namespace resultreport {

void ResultListScreen::FirstShown()
{
    ClearGrid();
    filterstrip::FillCodeGroupCombos(c_.sbk, c_.typ, c_.knd, c_.seq);
    filterstrip::FillDoctorCombo(c_.doctor, doctor_);
    printlist::OpenOnToday({c_.from, c_.to, c_.noticeDate}, c_.cst);
}

void ResultListScreen::ClearGrid()
{
    printlist::ResetGrid(grid_, heading_);
}

void ResultListScreen::SortBy(const QString& key)
{
    if (!key.isEmpty())
        c_.sortKey->setText(key);
    // The sort state lives in the two labels and must be updated before the query runs. Any text
    // other than "A" turns into "A".
    c_.sortDirection->setText(c_.sortDirection->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    bbt_SelectClick();
}

QList<QStringList> ResultListScreen::GridRows() const
{
    QList<QStringList> rows;
    // Starts below the heading; a cleared grid still yields its one blank row.
    for (int r = 1; r < grid_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < GridColumns; ++c)
            cells << grid_->cells(c, r);
        rows << cells;
    }
    return rows;
}

void ResultListScreen::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, c_.cst, c_.cstName))
        bbt_SelectClick();
}

void ResultListScreen::bbt_custcdClick()
{
    // No new query here: this is the printed workplace, while the list filters by `cst`.
    filterstrip::PickWorkplace(this, c_.custcd, c_.custnm);
}

void ResultListScreen::AdvStringGrid1Click()
{
    const int row = grid_->currentRow();
    c_.print->setEnabled(row > 0 && !grid_->cells(ColNumber, row).isEmpty());
}

void ResultListScreen::AdvStringGrid1DblClick()
{
    filterstrip::OpenCorrection(this, grid_, c_.from, c_.to);
}

void ResultListScreen::AdvStringGrid1MouseDown(int button, int modifiers, int row, int col)
{
    filterstrip::MarkOnPress(grid_, ColMark, button, modifiers, row, col);
}

void ResultListScreen::AdvStringGrid1MouseUp(int button, int modifiers, int row)
{
    filterstrip::MarkOnRelease(grid_, ColMark, button, modifiers, row);
}

void ResultListScreen::Panel2DblClick()
{
    // isVisibleTo gives the edit's own state even while the screen itself is hidden, where
    // isVisible would be false.
    const bool show = !c_.noticeOffset->isVisibleTo(this);
    c_.noticeOffset->setVisible(show);
    if (overrideShown_)
        for (QWidget* w : std::initializer_list<QWidget*>{c_.custPanel, c_.custcd, c_.custcdPick, c_.custnm})
            w->setVisible(show);
}

}  // namespace resultreport
