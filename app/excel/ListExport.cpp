#include "app/excel/ListExport.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"

#include <xlsxwriter.h>
#include <QFile>

namespace {

// One sheet of the book; false when a cell could not be written.
bool writeSheet(lxw_workbook* book, lxw_format* grouped, const report::RowSource& rows, const ListSheet& sheet)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
    bool ok = ws != nullptr;
    if (ok && !sheet.title.isEmpty())
        ok = worksheet_write_string(ws, 0, lxw_col_t(qMax(sheet.titleColumn, 1) - 1), sheet.title.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
    const QList<int>& cols = rows.shownColumns();
    std::vector<int> widths(size_t(cols.size()), 0);
    auto put = [&](lxw_row_t r, const QStringList& cells, bool heading) {
        for (int i = 0; ok && i < cols.size(); ++i) {
            const QString text = cells.value(cols[i]);
            if (text.isEmpty())
                continue;
            widths[size_t(i)] = qMax(widths[size_t(i)], SheetDisplayWidth(text));
            if (!heading && sheet.numberColumns.contains(cols[i])) {
                QString plain = text;
                plain.remove(u',');
                bool number = false;
                const double v = plain.toDouble(&number);
                if (number) {
                    ok = worksheet_write_number(ws, r, lxw_col_t(i), v, text.contains(u',') ? grouped : nullptr) ==
                         LXW_NO_ERROR;
                    continue;
                }
            }
            ok = worksheet_write_string(ws, r, lxw_col_t(i), text.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
        }
    };
    lxw_row_t row = 3;
    if (rows.hasHeading())
        put(row++, rows.heading(), true);
    for (int r = 0; ok && r < rows.count(); ++r)
        put(row++, rows.row(r), false);
    for (int i = 0; ok && i < cols.size(); ++i)
        if (widths[size_t(i)] > 0)
            worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), qMin(255, widths[size_t(i)] + 1), nullptr);
    return ok;
}

bool writeList(const std::vector<ListPart>& parts, const QString& fileName)
{
    lxw_workbook* book = workbook_new(QFile::encodeName(fileName).constData());
    if (!book)
        return false;
    lxw_format* grouped = workbook_add_format(book);
    format_set_num_format(grouped, "#,##0");
    bool ok = true;
    for (const ListPart& p : parts)
        ok = ok && writeSheet(book, grouped, p.rows, p.sheet);
    const lxw_error closed = workbook_close(book);
    return ok && closed == LXW_NO_ERROR;
}

}  // namespace

bool WriteListWorkbook(const std::vector<ListPart>& parts, const QString& fileName)
{
    return SaveWorkbook(fileName, [&](const QString& temp) { return writeList(parts, temp); });
}

bool WriteListWorkbook(const report::RowSource& rows, const ListSheet& sheet, const QString& fileName)
{
    return WriteListWorkbook(std::vector<ListPart>{{rows, sheet}}, fileName);
}

void ExportListToExcel(QWidget* parent, const std::vector<ListPart>& parts)
{
    ExportWorkbook(parent, [&](const QString& fileName) { return WriteListWorkbook(parts, fileName); });
}

void ExportListToExcel(QWidget* parent, const report::RowSource& rows, const ListSheet& sheet)
{
    ExportListToExcel(parent, std::vector<ListPart>{{rows, sheet}});
}

report::RowSource WithResidentsMasked(const report::RowSource& rows, const QList<int>& columns)
{
    QList<QStringList> masked;
    masked.reserve(rows.count());
    for (int r = 0; r < rows.count(); ++r) {
        QStringList row = rows.row(r);
        for (int c : columns)
            if (c >= 0 && c < row.size())
                row[c] = ResidentNoMasked(row[c]);
        masked << row;
    }
    report::RowSource out = report::RowSource::fromRows(std::move(masked), rows.heading());
    out.setShownColumns(rows.shownColumns());
    return out;
}
