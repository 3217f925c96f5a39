#pragma once
// The workbooks of the billing and tax-invoice screens: cells placed by row and
// column, written by the sheet rules of app/excel (excel::WriteSheet).
#include "app/excel/ExcelExport.h"

namespace billing {

using Cell = excel::SheetCell;

}  // namespace billing
