#include "screens/reception/PaymentExport.h"

#include "app/excel/ExcelExport.h"
#include "platform/grid/StringGrid.h"

#include <QFile>
#include <xlsxwriter.h>

namespace {

bool payxWrite(const QList<PaymentSheet>& sheets, const QString& fileName)
{
    lxw_workbook* book = workbook_new(QFile::encodeName(fileName).constData());
    if (!book)
        return false;
    lxw_format* grouped = workbook_add_format(book);
    format_set_num_format(grouped, "#,##0");
    bool ok = true;
    for (const PaymentSheet& s : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
        if (!ws) {
            ok = false;
            break;
        }
        ok = worksheet_write_string(ws, 0, 3, s.title.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
        for (int r = 0; ok && r < s.grid->rowCount(); ++r)
            for (int c = 0; ok && c <= s.lastColumn; ++c) {
                const QString text = s.grid->cells(c, r);
                if (text.isEmpty())
                    continue;
                if (r > 0 && s.amountColumns.contains(c)) {
                    QString plain = text;
                    plain.remove(u',');
                    bool number = false;
                    const double v = plain.toDouble(&number);
                    if (number) {
                        ok = worksheet_write_number(ws, lxw_row_t(3 + r), lxw_col_t(c), v, grouped) == LXW_NO_ERROR;
                        continue;
                    }
                }
                ok = worksheet_write_string(ws, lxw_row_t(3 + r), lxw_col_t(c), text.toUtf8().constData(), nullptr) ==
                     LXW_NO_ERROR;
            }
    }
    const lxw_error closed = workbook_close(book);
    return ok && closed == LXW_NO_ERROR;
}

}  // namespace

bool WritePaymentSheets(const QList<PaymentSheet>& sheets, const QString& fileName)
{
    return SaveWorkbook(fileName, [&](const QString& temp) { return payxWrite(sheets, temp); });
}
