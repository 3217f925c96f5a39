/*
 * Helpers for result screens: yes/no prompts, row colouring, code combos, sheet export, and
 * reading visits and items out of a grid. Grid access goes by column numbers the caller passes in,
 * so a caller's column layout must match what each helper expects. Combos are filled from the code
 * table through one shared routine, and both export paths end in the same masked workbook write.
 * Apart from the row delegate, nothing here keeps state between calls.
 */
#include "screens/results/ResultScreenParts.h"

#include "app/excel/ExcelExport.h"
#include "app/kit/FilterStrip.h"
#include "app/widgets/ColumnWidth.h"
#include "records/exam/RIMEXAMMT.h"
#include "app/excel/ListExport.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"

#include <QLabel>
#include <QLineEdit>

#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QPainter>

namespace results {

// Any outcome but No counts as yes. Escape and the window's close button return No, because Qt
// takes the sole button with the No role as the escape button.
bool AskYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("확인"), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ResultsQuestion"));
    return box.exec() != QMessageBox::No;
}

RowMarkDelegate::RowMarkDelegate(QObject* parent, RowTest marked, RowTest red, bool currentGreen)
    : QStyledItemDelegate(parent), marked_(std::move(marked)), red_(std::move(red)), currentGreen_(currentGreen)
{
}

void RowMarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base call fills the option from the model first; run later, it could overwrite the
    // colours and font set below.
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.row();
    const bool marked = marked_ && marked_(row);
    // A marked row is never red, and either test may be an empty function, which matches no row.
    const bool red = !marked && red_ && red_(row);
    if (!marked && !red)
        return;
    QColor back(254, 244, 226);
    if (red)
        back = Qt::red;
    else if (currentGreen_) {
        // Without a widget in the option there is no current row to compare, so the row keeps the
        // cream colour.
        const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
        if (view && view->currentIndex().row() == row)
            back = QColor(0xC0, 0xDC, 0xC0);  // money green
    }
    option->backgroundBrush = back;
    option->palette.setColor(QPalette::Text, Qt::blue);
    option->font = QFont(QStringLiteral("굴림체"), 9);
}

void FillCodeCombo(QComboBox* combo, const QString& group, const QString& order)
{
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, order);
    // With no codes, or a negative count, the combo keeps the entries it had.
    if (n <= 0)
        return;
    combo->clear();
    // The prompt carries empty data, so an empty current data means that no code is chosen.
    combo->addItem(QStringLiteral("선택하세요!!!"), QString());
    for (int i = 0; i < n; ++i)
        combo->addItem(r.DTLNME[i], r.DTLCOD[i]);
    combo->setCurrentIndex(0);
}

bool WriteGridSheet(const StringGrid& grid, int lastColumn, const QString& title, const QString& fileName,
                    const QList<int>& residentColumns)
{
    // The list takes a column count while lastColumn is an index from 0, hence the added one.
    // Masking comes before the write, so the masked numbers are what reach the file.
    return WriteListWorkbook(WithResidentsMasked(kit::GridExcelList(&grid, lastColumn + 1), residentColumns),
                             {.title = title}, fileName);
}

void ExportGridSheet(StringGrid* grid, int lastColumn, const QString& title, const QList<int>& residentColumns)
{
    ExportWorkbook(grid->window(), [&](const QString& fileName) {
        return WriteGridSheet(*grid, lastColumn, title, fileName, residentColumns);
    });
}

QString KindNames(const QString& PKGCOD, const QHash<QString, QString>& kindNames)
{
    auto name = [&](const QString& k) -> QString {
        if (k.trimmed().isEmpty() || !kindNames.contains(k))
            return {};
        // This is a copy, so cutting the words leaves the caller's table intact. A name made up
        // only of those words turns empty and counts as missing.
        QString n = kindNames.value(k);
        return n.replace(QStringLiteral("검진"), QString()).replace(QStringLiteral("전환기"), QString());
    };
    // The last pair leads: for "A1203", "03" named "암검진" and "12" named "일반검진" give "암+일반". If one
    // is missing, the other stands alone without the plus.
    const QString n1 = name(PKGCOD.mid(3, 2)), n2 = name(PKGCOD.mid(1, 2));
    if (!n1.isEmpty() && !n2.isEmpty())
        return n1 + u'+' + n2;
    return n1.isEmpty() ? n2 : n1;
}

int CurrentDataRow(const StringGrid* g)
{
    const int row = g->currentRow();
    // Row 0 and the -1 of no current row both become 1, even when the grid has no such row, so
    // callers may still read blank cells.
    return row < 1 ? 1 : row;
}

VisitDay RowVisit(const StringGrid* g, int row, int patnum, int key, int orddat)
{
    // The five columns from key on must be adjacent and in this order, since the values fill
    // VisitDay by position.
    return {g->cells(patnum, row),  g->cells(key, row),     g->cells(key + 1, row), g->cells(key + 2, row),
            g->cells(key + 3, row), g->cells(key + 4, row), g->cells(orddat, row)};
}

void OpenEntryScreen(QWidget* screen, const QString& name, QLineEdit* result, std::function<void()> search)
{
    kit::OnF5(screen, std::move(search));
    qvs::LimitToColumn(IMEXAMMT, "RESLT1", result);
    screen->setObjectName(name);
    // The screen deletes itself once its close is accepted, so a pointer kept past that dangles.
    screen->setAttribute(Qt::WA_DeleteOnClose);
}

void LayOverGrid(QLineEdit* edit, StringGrid* grid, QObject* filter)
{
    // As a child of the viewport the edit shares the coordinates of the cell rectangles, and is
    // destroyed with the grid.
    edit->setParent(grid->viewport());
    edit->hide();
    edit->installEventFilter(filter);
}

void FillCodeCombos(QComboBox* sbk, QComboBox* typ, QComboBox* knd, QComboBox* seq)
{
    FillCodeCombo(sbk, QStringLiteral("SBK"));
    FillCodeCombo(typ, QStringLiteral("TYP"));
    FillCodeCombo(knd, QStringLiteral("KND"));
    FillCodeCombo(seq, QStringLiteral("SEQ"));
}

QHash<QString, QString> GridItems(const StringGrid* g, int codeCol, int valueCol)
{
    QHash<QString, QString> items;
    for (int i = 0; i < g->rowCount(); ++i) {
        const QString code = g->cells(codeCol, i).trimmed(), value = g->cells(valueCol, i).trimmed();
        if (code.isEmpty())
            continue;
        // The last row of a code decides: "A" with 5 and then "A" blank leaves no entry for "A".
        // The scan begins at row 0.
        if (value.isEmpty())
            items.remove(code);
        else
            items.insert(code, value);
    }
    return items;
}

}  // namespace results
