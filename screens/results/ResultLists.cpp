#include "screens/results/ResultLists.h"

#include <QComboBox>
#include "app/common/Utilities.h"
#include "app/kit/Format.h"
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
    return fmt::RowSexAge(residentNo, kind, today);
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
