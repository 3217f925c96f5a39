/*
 * Turns the payment lists into workbook parts, masking the resident columns before anything is
 * written. lastColumn is an index: 7 is passed on as 8.
 */
#include "screens/reception/PaymentExport.h"

#include "app/excel/ListExport.h"
#include "app/kit/FilterStrip.h"
#include "platform/grid/StringGrid.h"

#include <vector>

bool WritePaymentSheets(const QList<PaymentSheet>& sheets, const QString& fileName)
{
    std::vector<ListPart> parts;
    for (const PaymentSheet& s : sheets)
        parts.push_back({WithResidentsMasked(kit::GridExcelList(s.grid, s.lastColumn + 1), s.residentColumns),
                         {.title = s.title, .titleColumn = 4, .textColumns = s.textColumns}});
    return WriteListWorkbook(parts, fileName);
}
