// The bulk actions of the result entry screen: the long-text results with their
// default texts and the export of the work list.
#include "screens/results/TRLT011F1.h"
#include "app/kit/BusyCursor.h"
#include "ui_TRLT011F1.h"

#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/ResultBulk.h"
#include "screens/results/ResultScreenParts.h"

#include <QComboBox>
#include <QGuiApplication>

using namespace rlt011;

namespace {

// Rows are taken from row 0 because this grid has no heading row, so index i in the vector is grid
// row i. The save calls report what they wrote as indexes into this vector, and a filter here
// would break that match.
std::vector<TextRow> rlt011bTextRows(const StringGrid* g)
{
    std::vector<TextRow> rows;
    for (int r = 0; r < g->rowCount(); ++r)
        rows.push_back({.ORDNUM = g->cells(TRLT011F1::TextOrdnum, r),
                        .EXMCOD = g->cells(TRLT011F1::TextExmcod, r),
                        .name = g->cells(TRLT011F1::TextItem, r),
                        .text = g->cells(TRLT011F1::TextFull, r)});
    return rows;
}

// The name of the chosen code, empty for the prompt item.
QString rlt011bComboName(const QComboBox* c)
{
    // The prompt item is known by its empty item data, not by its wording, so its text can change
    // freely.
    return c->currentData().toString().isEmpty() ? QString() : c->currentText();
}

}  // namespace

// Needs grid3_ to exist already, since it is a sender here. A second call would connect each
// signal twice and run each slot twice per click.
void TRLT011F1::wireBulkActions()
{
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TRLT011F1::bbt_insertClick);
    connect(grid3_, &StringGrid::cellDoubleClicked, this, &TRLT011F1::AdvStringGrid3DblClick);
    connect(ui->bbt_excel3, &QPushButton::clicked, this, &TRLT011F1::bbt_excel3Click);
}

void TRLT011F1::bbt_insertClick()
{
    if (visit_.PATNUM.isEmpty())
        return;
    const std::vector<TextRow> rows = rlt011bTextRows(grid3_);
    kit::BusyCursor busy;
    const TextSave s = SaveBulkTexts(visit_, rows);
    // Released before the message box, so that the dialog does not open under the wait cursor.
    busy.release();
    if (s.outcome == Save::Judged) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    if (s.outcome != Save::Done)
        return;
    // The status bar names the last row written, counted from 1: index 4 is reported as 5 with the
    // name of rows[4].
    if (!s.written.empty()) {
        const int i = s.written.back();
        ui->StatusBar1->showMessage(QString::number(i + 1) + u' ' + rows[i].name.trimmed() +
                                    QStringLiteral(" 자료가 저장 되었습니다."));
    }
    // The mark follows the items whatever the result-check flag.
    if (list_->currentRow() > 0) {
        // Row 0 of the work list is its heading, hence the test for a row above 0 before the mark
        // is set.
        list_->setCells(ListMissing, list_->currentRow(), MissingMarkOf(visit_));
        list_->viewport()->update();
    }
    // Reached even when no row was written, so the grid shows the stored texts again after a
    // completed save.
    LoadResultGrid(QStringLiteral("ASG03"));
}

void TRLT011F1::AdvStringGrid3DblClick()
{
    const int current = grid3_->currentRow();
    // A row without a number is an empty line of the grid. The click serves as the trigger: the
    // rows of the whole grid are handed over, not the clicked one alone.
    if (visit_.PATNUM.isEmpty() || current < 0 || grid3_->cells(TextNumber, current).trimmed().isEmpty())
        return;
    const std::vector<TextRow> rows = rlt011bTextRows(grid3_);
    kit::BusyCursor busy;
    const TextSave s = SaveDefaultTexts(visit_, rows);
    busy.release();
    if (s.outcome == Save::Judged) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    if (!s.written.empty()) {
        const int i = s.written.back();
        ui->StatusBar1->showMessage(QString::number(i + 1) + u' ' + rows[i].name.trimmed() +
                                    QStringLiteral(" 자료가 저장 되었습니다."));
    }
}

void TRLT011F1::bbt_excel3Click()
{
    // With no current row (-1) or the heading current (0), row 1 is tested instead. A blank date
    // there means an empty list, and nothing is exported.
    if (list_->cells(ListDate, std::max(1, list_->currentRow())).trimmed().isEmpty())
        return;
    const QString title = WorkListTitle(
        ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")),
        ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")),
        {rlt011bComboName(ui->cbx_sbk), rlt011bComboName(ui->cbx_typ), rlt011bComboName(ui->cbx_knd),
         rlt011bComboName(ui->cbx_seq)},
        ui->pn_cst->text());
    results::ExportGridSheet(list_, 11, title);
}
