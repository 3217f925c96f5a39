/*
 * Shapes the work grid into worksheet cells and builds the heading and title texts; the functions
 * only return values, and the heading and cell positions both follow the Column enum.
 */
#include "reports/OpinionSheet.h"

namespace opinion {

QStringList WorkHeading(int targetCount)
{
    QStringList h = {"수진번호", "수진자명", "성별", "나이", "부서명", "근무년수", "유해인자", "생물학적 노출지표",
                     "건강구분", "소견명", "조치명", "업무적합"};
    h[ColDepartment] = QStringLiteral("부서명(%1)").arg(targetCount);
    // Blank names pad the 12 headings to 21, the width of a work-grid row.
    while (h.size() < ColumnCount)
        h << QString();
    return h;
}

QString SheetTitle(const QString& firstDate, const QString& lastDate, const QString& form, const QString& kind,
                   const QString& workplace)
{
    return firstDate + u'~' + lastDate + u' ' + form + u' ' + kind + u' ' + workplace + QStringLiteral(" 사후관리소견서");
}

QList<excel::SheetCell> SheetCells(const QString& title, const QList<QStringList>& gridRows, bool findingsSplit)
{
    QList<excel::SheetCell> cells{{1, 4, title}};
    for (int r = 0; r < gridRows.size(); ++r) {
        const QStringList& g = gridRows[r];
        // Grid row 0 lands on sheet row 4, so rows 2 and 3 get no cells.
        const int row = r + 4;
        if (!findingsSplit) {
            // Sheet columns count from 1: ColSuitability (11) goes to column 12. value() gives an
            // empty text where a row is short.
            for (int c = 0; c <= ColSuitability; ++c)
                cells.append({row, c + 1, g.value(c)});
            continue;
        }
        for (int c = 0; c <= ColClass; ++c)
            cells.append({row, c + 1, g.value(c)});
        QString finding = g.value(ColFinding);
        if (!g.value(ColAbnormalItems).isEmpty())
            finding += QStringLiteral("\r\n") + g.value(ColAbnormalItems);
        cells.append({row, 10, finding});
        // After-care names take column 11, which holds ColMeasures when findings are not split.
        cells.append({row, 11, g.value(ColAfterCare)});
        cells.append({row, 12, g.value(ColSuitability)});
    }
    return cells;
}

}  // namespace opinion
