#pragma once
// The after-care opinion's workbook: the title line and the work grid's rows at
// their cells, every cell text.
#include "app/excel/ExcelExport.h"
#include "reports/OpinionRows.h"

namespace opinion {

// The work grid's heading row: "부서명(" + count + ")" in column 4.
QStringList WorkHeading(int targetCount);

// first + "~" + last + " " + form + " " + kind + " " + workplace + " 사후관리소견서";
// a form or kind not chosen leaves its place empty.
QString SheetTitle(const QString& firstDate, const QString& lastDate, const QString& form, const QString& kind,
                   const QString& workplace);

// The title in row 1, column 4; grid row r (0 the heading) in sheet row r + 4.
// Columns 1-12 are grid columns 0-11, except for one row per line with the
// current layouts (`findingsSplit`): 0-8, then the finding with its abnormal
// items, the after-care measures and the suitability.
QList<excel::SheetCell> SheetCells(const QString& title, const QList<QStringList>& gridRows, bool findingsSplit);

}  // namespace opinion
