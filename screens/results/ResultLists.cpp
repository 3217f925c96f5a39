#include "screens/results/ResultLists.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include "app/common/Utilities.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"

namespace rlists {

QString RowSexAge(const QString& residentNo, int kind)
{
    try {
        return SexAgeFromResidentNo(residentNo, kind);
    } catch (const ConversionError&) {
        return {};
    }
}

QString RowSexAge(const QString& residentNo, int kind, const QDate& today)
{
    try {
        return SexAgeFromResidentNoOn(residentNo, kind, today);
    } catch (const ConversionError&) {
        return {};
    }
}

RowMarks::RowMarks(StringGrid* grid, int markColumn, bool rightMarksAll)
    : QObject(grid), grid_(grid), col_(markColumn), rightAll_(rightMarksAll)
{
    grid->viewport()->installEventFilter(this);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

int RowMarks::markedCount() const { return MarkedRows(grid_, col_).size(); }

void RowMarks::repaint()
{
    static const QColor light(254, 244, 226);
    for (int r = 1; r < grid_->rowCount(); ++r) {
        const bool marked = grid_->cells(col_, r) == GridMark;
        for (int c = 0; c < grid_->colCount(); ++c) {
            QTableWidgetItem* it = grid_->item(r, c);
            if (!it) {
                if (!marked)
                    continue;
                grid_->setCells(c, r, grid_->cells(c, r));
                it = grid_->item(r, c);
                if (!it)
                    continue;
            }
            it->setForeground(marked ? QBrush(Qt::blue) : QBrush());
            it->setBackground(marked ? QBrush(light) : QBrush());
        }
    }
}

bool RowMarks::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != grid_->viewport() || !HasData(grid_))
        return QObject::eventFilter(watched, e);
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const int row = grid_->rowAt(m->position().toPoint().y());
    const bool press = e->type() == QEvent::MouseButtonPress;
    if (m->button() == Qt::RightButton) {
        if (press && rightAll_) {
            for (int r = 1; r < grid_->rowCount(); ++r)
                SetGridMark(grid_, col_, r, true);
            repaint();
        }
        return QObject::eventFilter(watched, e);
    }
    if (m->button() != Qt::LeftButton || row < 1)
        return QObject::eventFilter(watched, e);
    const bool ctrl = m->modifiers() & Qt::ControlModifier;
    const bool shift = m->modifiers() & Qt::ShiftModifier;
    if (press && ctrl) {
        const bool marked = grid_->cells(col_, row) == GridMark;
        if (!marked)
            SetGridMark(grid_, col_, row, true);
        else if (markedCount() > 1)
            SetGridMark(grid_, col_, row, false);
        repaint();
        return true;  // the mark decides, not the selection
    }
    if (!press && ctrl) {
        const QList<int> marked = MarkedRows(grid_, col_);
        if (marked.size() == 1 && marked.first() != row)
            grid_->setCurrentCell(marked.first(), grid_->currentColumn() < 0 ? 0 : grid_->currentColumn());
        return QObject::eventFilter(watched, e);
    }
    if (!press) {
        // After Qt has moved the selection: a plain click marks just that row.
        const GridRect sel = grid_->selectionRect();
        if (!shift || sel.bottom > sel.top) {
            MarkSelectedGridRows(grid_, col_);
            SetGridMark(grid_, col_, 0, false);
            repaint();
        }
    }
    return QObject::eventFilter(watched, e);
}

QList<int> MarkedRows(const StringGrid* grid, int markColumn)
{
    QList<int> rows;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(markColumn, r) == GridMark)
            rows << r;
    return rows;
}

bool HasData(const StringGrid* grid) { return grid->rowCount() > 1 && !grid->cells(0, 1).isEmpty(); }

void ResetGrid(StringGrid* grid, const QStringList& heading)
{
    grid->clearContents();
    grid->resetTo(heading);
    grid->setFixedRows(1);
}

QString CountHeading(const QString& heading, int count)
{
    QString h = heading;
    return h.replace(QStringLiteral("(0)"), u'(' + QString::number(count) + u')');
}

}  // namespace rlists

#include <QFile>
#include <xlsxwriter.h>
#include "app/excel/ExcelExport.h"

namespace rlists {

bool WriteSheet(const QString& fileName, const QList<SheetCell>& cells)
{
    return SaveWorkbook(fileName, [&](const QString& temp) {
        lxw_workbook* book = workbook_new(QFile::encodeName(temp).constData());
        if (!book)
            return false;
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* wrap = workbook_add_format(book);
        format_set_text_wrap(wrap);
        bool ok = sheet != nullptr;
        for (const SheetCell& c : cells) {
            if (!ok)
                break;
            if (c.text.isEmpty() || c.row < 1 || c.col < 1)
                continue;
            ok = worksheet_write_string(sheet, lxw_row_t(c.row - 1), lxw_col_t(c.col - 1), c.text.toUtf8().constData(),
                                        c.text.contains(u'\n') ? wrap : nullptr) == LXW_NO_ERROR;
        }
        const lxw_error closed = workbook_close(book);
        return ok && closed == LXW_NO_ERROR;
    });
}

}  // namespace rlists
