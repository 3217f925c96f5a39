#pragma once
// The visit lists of the result-report screens (TPRN020F1, TPRN060F1 and their
// older and kept forms): a query from the strip into the grid, and the cells a
// listed visit has in the shared columns (resultreport::GridColumn).
#include "app/kit/Codes.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>

class QStatusBar;
class RIMRESVMT;
class StringGrid;

namespace resultreport {

// The filter a list was read with: the period read ("YYYYMMDD", an examinee's
// from a year earlier), the key parts, the workplace and the examinee.
struct ListQuery {
    QString from, to, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, PATNUM;
};
// The query of the screen's strip, read from `from`.
template <class Form>
ListQuery QueryOf(const Form* ui, const QDate& from)
{
    return {.from = from.toString(QStringLiteral("yyyyMMdd")),
            .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
            .EXMSBK = ui->cbx_sbk->currentData().toString(),
            .EXMTYP = ui->cbx_typ->currentData().toString(),
            .EXMKND = ui->cbx_knd->currentData().toString(),
            .EXMSEQ = ui->cbx_seq->currentData().toString(),
            .CUSTCD = ui->ed_cst->text().trimmed(),
            .PATNUM = ui->ed_pat->text().trimmed()};
}

// One listed visit: its grid row, the first round of a second round and the
// package its kinds come from (the first round's for a second round, empty
// when that is not found).
struct ListedVisit {
    int row = 0;
    QString firstRound, package;
};

// The code names a list shows, read once a query: the visit's four groups and
// one group of the screen's own.
struct ListNames {
    kit::VisitNames visit;
    QHash<QString, QString> own;
};

// The grid columns of the four code names, as the screen lays them out.
struct NameColumns {
    int sbk, typ, knd, seq;
};

// GridColumns cells of visit `i`: the number, the person, the package,
// department and workplace, the code names at `at`, the visit's key, doctor,
// judgement date, year and first round. The exam date, the kinds and the
// package codes are the screen's.
QStringList ListedCells(const RIMRESVMT& r, int i, const ListedVisit& v, const kit::VisitNames& names, NameColumns at);

// The query into the grid: emptied to `heading`, `read` (the list's count) and
// the first rounds under the busy cursor, "등록된 자료가 없습니다." on `status`
// for none; else the grid sized, "묶음명(n)" in the heading, and each visit's
// `cells` written with columns 0 to `centredTo` centred. True with visits.
using ListRead = std::function<int(RIMRESVMT& r)>;
using ListCells = std::function<QStringList(const RIMRESVMT& r, int i, const ListedVisit& v, const ListNames& names)>;
bool ListIntoGrid(StringGrid* grid, const QStringList& heading, QStatusBar* status, const ListQuery& q,
                  const QString& ownNames, const ListRead& read, const ListCells& cells, int centredTo);

}  // namespace resultreport
