/*
 * Writes a list of placed cells into one worksheet through libxlsxwriter, inside the callback that
 * SaveWorkbook hands a temporary file name; CellNumber decides which cells go out as numbers and
 * which stay text.
 */
#include "screens/claims/BillingSheets.h"

#include "app/excel/ExcelExport.h"

#include <QFile>
#include <xlsxwriter.h>

namespace billing {

// Commas are dropped before parsing, so " 1,234 " gives 1234. On failure value is left untouched,
// and it may be null.
bool CellNumber(const QString& text, double* value)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && value)
        *value = v;
    return ok && !t.isEmpty();
}

bool WriteCells(const QString& fileName, const QList<Cell>& cells)
{
    return SaveWorkbook(fileName, [&](const QString& temp) {
        lxw_workbook* book = workbook_new(QFile::encodeName(temp).constData());
        if (!book)
            return false;
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* grouped = workbook_add_format(book);
        format_set_num_format(grouped, "#,##0");
        bool ok = sheet != nullptr;
        for (const Cell& c : cells) {
            if (!ok)
                break;
            if (c.text.isEmpty() || c.row < 1 || c.col < 1)
                continue;
            double v = 0;
            const auto row = lxw_row_t(c.row - 1);
            const auto col = lxw_col_t(c.col - 1);
            if (c.number && CellNumber(c.text, &v))
                ok = worksheet_write_number(sheet, row, col, v, grouped) == LXW_NO_ERROR;
            else
                ok = worksheet_write_string(sheet, row, col, c.text.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
        }
        // Closing writes the file and frees the book, so it runs even after a cell has failed.
        const lxw_error closed = workbook_close(book);
        return ok && closed == LXW_NO_ERROR;
    });
}

}  // namespace billing
