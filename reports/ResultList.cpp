/*
 * Reads a list of visits into a result-report grid. ListIntoGrid resets the grid, runs the
 * screen's `read`, fetches first rounds and code names once for the whole list, and then has the
 * screen's `cells` build every row. ListedCells supplies the shared columns for such a callback.
 */
#include "reports/ResultList.h"

#include "app/common/Utilities.h"
#include "app/kit/ListStatus.h"
#include "app/kit/BusyCursor.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/FirstRounds.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/PrintListScreen.h"
#include "reports/ResultReportPrint.h"

#include <QStatusBar>
#include <tuple>

namespace resultreport {

QStringList ListedCells(const RIMRESVMT& r, int i, const ListedVisit& v, const kit::VisitNames& names, NameColumns at)
{
    // Columns not assigned below stay empty strings.
    QStringList cells(GridColumns);
    cells[ColNumber] = QString::number(v.row);
    cells[ColPatnum] = r.PATNUM[i];
    cells[ColName] = r.PATNME[i];
    std::tie(cells[ColSex], cells[ColAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
    cells[ColPackageName] = r.PKGNME[i];
    cells[ColDepartment] = r.DEPTNM[i];
    cells[ColWorkplace] = r.CUSTNM[i];
    // The names go where the screen lays them out, the codes themselves into fixed columns further
    // down; OpenCorrection reads the kind and round codes from there.
    cells[at.sbk] = names.sbk.value(r.EXMSBK[i]);
    cells[at.typ] = names.typ.value(r.EXMTYP[i]);
    cells[at.knd] = names.knd.value(r.EXMKND[i]);
    cells[at.seq] = names.seq.value(r.EXMSEQ[i]);
    cells[ColExmdat] = r.EXMDAT[i];
    cells[ColExmsbk] = r.EXMSBK[i];
    cells[ColExmtyp] = r.EXMTYP[i];
    cells[ColExmknd] = r.EXMKND[i];
    cells[ColExmseq] = r.EXMSEQ[i];
    cells[ColOrddat] = r.ORDDAT[i];
    cells[ColOrdseq] = r.ORDSEQ[i];
    cells[ColDoctor] = r.JUGDOT[i];
    cells[ColJudgeDate] = r.JUGDAT[i];
    cells[ColFirstRound] = v.firstRound;
    cells[ColExamYear] = r.EXAMYY[i];
    return cells;
}

bool ListIntoGrid(StringGrid* grid, const QStringList& heading, QStatusBar* status, const ListQuery& q,
                  const QString& ownNames, const ListRead& read, const ListCells& cells, int centredTo)
{
    printlist::ResetGrid(grid, heading);
    // This zero count is what stays in the heading when the list turns out empty.
    grid->setCells(ColPackageName, 0, QStringLiteral("묶음명(0)"));
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = read(r);
    // Rows listed drop the text an earlier empty query left.
    if (kit::NoneListed(status, n <= 0)) {
        busy.release();
        return false;
    }
    // Row 0 is the heading, so visit i sits in row i + 1 and three visits need four rows.
    grid->setRowCount(n + 1);
    grid->setCells(ColPackageName, 0, QStringLiteral("묶음명(%1)").arg(n));
    const FirstRounds firstRounds =
        FirstRounds::read(r, n, q.from, q.to, q.EXMSBK, q.EXMTYP, q.EXMKND, q.CUSTCD, q.PATNUM);
    const ListNames names{kit::VisitCodeNames(), kit::CodeNames(ownNames)};
    for (int i = 0; i < n; ++i) {
        ListedVisit v{i + 1, {}, r.PKGCOD[i]};
        // A second round takes its package from the first round. When that is not found the
        // package is emptied, so the visit's own code is not shown in its place.
        if (r.EXMSEQ[i] == u"2") {
            const FirstRound* first = firstRounds.of(r, i);
            v.firstRound = first ? first->date : QString();
            v.package = first ? first->package : QString();
        }
        grid->setRow(v.row, cells(r, i, v, names));
        for (int c = ColNumber; c <= centredTo; ++c)
            if (GridItem* item = grid->item(v.row, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    return true;
}

}  // namespace resultreport
