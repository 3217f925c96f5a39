/*
 * Turns the rows of a report source into sheets of positioned cells and passes them to the
 * workbook writer. Each export goes through the WriteListWorkbook that takes a vector of parts; a
 * single list is wrapped as a vector of one. The dialog forms hand that function to ExportWorkbook
 * as its write step. WithResidentsMasked stands apart: it builds a masked copy of a source and
 * leaves the source itself alone.
 */
#include "app/excel/ListExport.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"

namespace {

// The title, then the heading and the rows from row 4, the shown columns from column 1.
excel::Sheet listSheet(const report::RowSource& rows, const ListSheet& sheet)
{
    excel::Sheet s{.name = {},
                   .cells = {{1, sheet.titleColumn > 0 ? sheet.titleColumn : 4, sheet.title}},
                   .fitFromRow = 4,
                   .textColumns = {},
                   .recipient = sheet.recipient};
    const QList<int>& cols = rows.shownColumns();
    // Text columns are named by source column, the sheet counts its own from 1: with shown columns
    // {2, 0, 5}, source column 5 becomes sheet column 3. A text column that is not shown drops
    // out.
    for (int i = 0; i < cols.size(); ++i)
        if (sheet.textColumns.contains(cols[i]))
            s.textColumns.insert(i + 1);
    int row = 4;
    auto put = [&](const QStringList& cells) {
        // value() gives an empty text where a row is shorter than the column asked for, so ragged
        // rows still fill each shown column.
        for (int i = 0; i < cols.size(); ++i)
            s.cells.append({row, i + 1, cells.value(cols[i])});
        ++row;
    };
    if (rows.hasHeading())
        put(rows.heading());
    for (int r = 0; r < rows.count(); ++r)
        put(rows.row(r));
    return s;
}

}  // namespace

bool WriteListWorkbook(const std::vector<ListPart>& parts, const QString& fileName)
{
    QList<excel::Sheet> sheets;
    for (const ListPart& p : parts)
        sheets.append(listSheet(p.rows, p.sheet));
    return excel::WriteSheets(fileName, sheets);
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
        // These are positions in the source row, not in the shown order; one outside the row is
        // skipped.
        for (int c : columns)
            if (c >= 0 && c < row.size())
                row[c] = excel::MaskedResidentCell(row[c]);
        masked << row;
    }
    report::RowSource out = report::RowSource::fromRows(std::move(masked), rows.heading());
    out.setShownColumns(rows.shownColumns());
    return out;
}
