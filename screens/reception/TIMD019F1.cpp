/*
 * Lists the LH items of one visit, records or cancels the collection of their specimens, and
 * prints tube labels and a microbiology sheet. The grid is the working state: listItems fills it,
 * hidden columns included, and collecting, cancelling and label printing read their rows back from
 * it rather than from the database. Data row r of the grid is entry r - 1 of the lists exchanged
 * with the spc functions. The visit comes from the dialog's properties, which must be set before
 * showing because showEvent already queries with them. Printing ends by closing the window.
 */
#include "screens/reception/TIMD019F1.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Today.h"
#include "ui_TIMD019F1.h"

#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Printers.h"
#include "records/exam/RIMEXAMMT.h"
#include "app/kit/RowMarks.h"
#include "screens/reception/SpecimenLabel.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>

namespace {

// Column titles in grid order; listItems replaces the 0 in the second with the number of items
// found.
const QStringList imd019Header{"순번", "검사항목(0)", "검체번호", "검사구분", "검체명", "용기명", "검사실"};

// Constructed at program start, so the dialog can be created by the name IMD019F1, which lacks the
// class's leading T.
const qvs::DialogRegistrar imd019Reg("IMD019F1", [](QWidget* parent) -> QDialog* { return new TIMD019F1(parent); });

// A property that was never set reads as an empty string, not as an error.
QString imd019Prop(const QObject* o, const char* name) { return o->property(name).toString(); }

// A code's name as the list reads it beside the code; nothing for no code.
QString imd019Name(const QString& code, const QString& name) { return code.isEmpty() ? QString() : name; }

}  // namespace

// Widgets exist only after setupUi, so everything that touches ui or grid_ follows it.
TIMD019F1::TIMD019F1(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TIMD019F1>())
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Closing also deletes the dialog, so it must be created with new and not be used by its
    // opener after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = ui->AdvStringGrid1;
    grid_->setColCount(ItemColumns);
    grid_->setRowCount(2);
    grid_->setFixedRows(1);
    // Columns after cRoom hold codes and flags that the handlers need but the user doesn't see.
    for (int c = cRoom + 1; c < ItemColumns; ++c)
        grid_->setColumnHidden(c, true);
    label_ = spc::MakeTubeLabel(2.9, true);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD019F1::bbt_SelectClick);
    connect(ui->bbt_acpsav, &QPushButton::clicked, this, &TIMD019F1::bbt_acpsavClick);
    connect(ui->bbt_cancel, &QPushButton::clicked, this, &TIMD019F1::bbt_cancelClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD019F1::bbt_printClick);
    connect(ui->bbt_print2, &QPushButton::clicked, this, &TIMD019F1::bbt_print2Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::close);
    connect(grid_, &StringGrid::cellClicked, this, [this](int row) { gridClicked(row); });
    // Without this policy Qt doesn't emit customContextMenuRequested. A right click marks or
    // unmarks all rows in turn, with pn_seltp1 remembering "Y" while the last such action marked
    // them.
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &StringGrid::customContextMenuRequested, this, [this] {
        const bool all = ui->pn_seltp1->text() != QLatin1String("Y");
        kit::MarkAll(grid_, cMark, all);
        ui->pn_seltp1->setText(all ? QStringLiteral("Y") : QStringLiteral("N"));
    });
}

TIMD019F1::~TIMD019F1() = default;

// Built from the properties at each call, nothing is cached. The values are positional, so their
// order must follow the members of VisitDay.
VisitDay TIMD019F1::key() const
{
    return {imd019Prop(this, "PatNum"), imd019Prop(this, "ExmDat"), imd019Prop(this, "ExmSbk"),
            imd019Prop(this, "ExmTyp"), imd019Prop(this, "ExmKnd"), imd019Prop(this, "ExmSeq"),
            imd019Prop(this, "OrdDat")};
}

// The patient line for the labels, in the form "name sex age(PATNUM)".
QString TIMD019F1::patientText() const
{
    return ui->pn_patnme->text() + QLatin1Char(' ') + ui->pn_sex->text() + QLatin1Char(' ') + ui->pn_age->text() +
           QLatin1Char('(') + key().PATNUM + QLatin1Char(')');
}

void TIMD019F1::status(const QString& text) { ui->StatusBar1->setText(text); }

void TIMD019F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const VisitDay k = key();
    // Preset only; collecting reads the box as it stands when the button is pressed.
    ui->cbx_spctyp->setChecked(G_DbName == QLatin1String("QVSOCS") && k.EXMSEQ == QLatin1String("2"));
    ClearGrid(grid_);
    ui->dtp_orddat->setDate(qvs::today());
    // The list's rows carry the microbiology flag; an empty list has none to carry it.
    RIMEXAMMT r;
    // r is filled by the listing, so MICTYP[0] may be read only when n is above 0.
    const int n = listItems(r, true);
    const bool mic = n > 0 ? r.MICTYP[0] == QLatin1String("Y") : RIMEXAMMT().ListSpecimenItemsWithTube(k) > 0;
    ui->pn_mictyp->setText(mic ? QStringLiteral("Y") : QStringLiteral("N"));
    ui->bbt_print2->setEnabled(mic);
}

// Lists again without the microbiology flag; pn_mictyp and bbt_print2 stay as showEvent set them.
void TIMD019F1::bbt_SelectClick()
{
    RIMEXAMMT r;
    listItems(r, false);
}

int TIMD019F1::listItems(RIMEXAMMT& r, bool withMicrobiology)
{
    ClearGridKeepRowCount(grid_);
    grid_->setRow(0, imd019Header);
    // Disabled before the query, so that an empty result leaves them off; they come back only once
    // rows are in the grid.
    for (QPushButton* b : {ui->bbt_acpsav, ui->bbt_cancel, ui->bbt_print})
        b->setEnabled(false);
    kit::BusyCursor busy;
    const int n = r.ListItemsBySlipGroupWithCodeNames(key(), QStringLiteral("LH"), withMicrobiology);
    if (n < 1) {
        ClearGrid(grid_);
        busy.release();
        return n;
    }
    // One row more than the items, for the titles: 5 items give 6 rows and the title "검사항목(5)".
    grid_->setRowCount(n + 1);
    grid_->setCells(cName, 0, QStringLiteral("검사항목(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        grid_->setRow(row, {QString::number(row), r.EXMNME[i], r.SPCNO1[i], imd019Name(r.SLPCD3[i], r.SLPNM3[i]),
                            imd019Name(r.SPCOD3[i], r.SPCNM3[i]), imd019Name(r.TUBCD3[i], r.TUBNM3[i]),
                            imd019Name(r.ROMCD3[i], r.ROMNM3[i])});
        // Every item starts marked, so collecting or printing straight away takes the whole list.
        grid_->setCells(cMark, row, GridMark);
        // Fills consecutive columns from cOrdnum on; the order of these values must match the
        // column enum.
        grid_->setRow(row, {r.ORDNUM[i], r.EXMCOD[i], r.PROTYP[i], r.SPCDAT[i], r.ROMCD3[i], r.SLPCD3[i], r.SPCOD3[i],
                            r.TUBCD3[i], r.SPCTYP[i]},
                      cOrdnum);
    }
    for (QPushButton* b : {ui->bbt_acpsav, ui->bbt_cancel, ui->bbt_print})
        b->setEnabled(true);
    busy.release();
    return n;
}

// Unmarked rows are included with marked false, which keeps the index of each entry at its grid
// row less one.
QList<spc::ItemRow> TIMD019F1::itemRows() const
{
    QList<spc::ItemRow> rows;
    for (int r = 1; r < grid_->rowCount(); ++r)
        rows.append({.ORDNUM = grid_->cells(cOrdnum, r),
                     .SPCTYP = grid_->cells(cSpctyp, r),
                     .SPCNO1 = grid_->cells(cSpcno, r),
                     .PROTYP = grid_->cells(cProtyp, r),
                     .marked = kit::IsMarked(grid_, cMark, r)});
    return rows;
}

void TIMD019F1::bbt_acpsavClick()
{
    // With no current row, or the title row current, row 1 is tested; an empty name there means
    // nothing is listed.
    if (grid_->cells(cName, qMax(grid_->currentRow(), 1)).isEmpty())
        return;
    const QString date8 = ui->dtp_orddat->date().toString(QStringLiteral("yyyyMMdd"));
    const QString stamp = qvs::now().toString(QStringLiteral("yyyyMMdd HHmmss"));
    const spc::CollectResult res = spc::Collect(key(), date8, stamp, ui->cbx_spctyp->isChecked(), itemRows());
    if (!res.ok) {
        qvs::showMessage(this, res.message);
        return;
    }
    // An empty number means nothing to show for that row. The status line holds one text, so after
    // several rows the last one remains.
    for (int i = 0; i < res.numbers.size(); ++i) {
        if (res.numbers[i].isEmpty())
            continue;
        const int row = i + 1;
        grid_->setCells(cSpcno, row, res.numbers[i]);
        if (res.stored[i])
            status(QStringLiteral("%1 ==> %2 %3 자료가 채취 되었습니다.")
                       .arg(grid_->rowCount() - 1)
                       .arg(row)
                       .arg(grid_->cells(cName, row)));
    }
    grid_->viewport()->update();
    // Must stay last, since printing labels ends by closing the window.
    if (ui->cbx_prntyp->isChecked())
        bbt_printClick();
}

void TIMD019F1::bbt_cancelClick()
{
    if (grid_->cells(cName, qMax(grid_->currentRow(), 1)).isEmpty())
        return;
    if (!qvs::askWarning(this, ui->pn_patnme->text() + QLatin1Char('(') + key().PATNUM +
                                   QStringLiteral(")님의 검체채취를 취소하시겠습니까?")))
        return;
    // A single row with PROTYP filled blocks the whole cancellation, even when that row isn't
    // marked.
    for (int r = 1; r < grid_->rowCount(); ++r)
        if (!grid_->cells(cProtyp, r).trimmed().isEmpty()) {
            qvs::showMessage(this, QStringLiteral("이미 검사가 진행되었습니다.\n\n검체채취를 취소하 실 수 없습니다."));
            return;
        }
    // Taken before the loop blanks any cell, so the tests below see the numbers as they were when
    // cancelling.
    const QList<spc::ItemRow> rows = itemRows();
    const QList<bool> done = spc::CancelCollection(key(), rows, QString());
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        if (!rows[i].marked || rows[i].SPCNO1.trimmed().isEmpty())
            continue;
        grid_->setCells(cSpcno, row, QString());
        if (done[i])
            status(QStringLiteral("%1 ==> %2 %3 자료가 채취취소 되었습니다.")
                       .arg(grid_->rowCount() - 1)
                       .arg(row)
                       .arg(grid_->cells(cName, row)));
    }
}

// Shows the error of this label only; the caller's loop then goes on to the next one.
void TIMD019F1::PrintLabel(const spc::Label& label)
{
    const QString problem = spc::PrintLabel(*label_, patientText(), label).error;
    if (!problem.isEmpty())
        qvs::showMessage(this, problem);
}

void TIMD019F1::bbt_printClick()
{
    bool marker = false;
    QList<spc::LabelRow> rows;
    for (int r = 1; r < grid_->rowCount(); ++r) {
        const bool marked = kit::IsMarked(grid_, cMark, r);
        // One marked item that has a specimen number and is a marker item is enough for "+D" to be
        // passed for the whole run.
        if (marked && !grid_->cells(cSpcno, r).isEmpty() && spc::IsMarkerItem(grid_->cells(cExmcod, r)))
            marker = true;
        rows.append({.marked = marked,
                     .SPCNO1 = grid_->cells(cSpcno, r),
                     .EXMCOD = grid_->cells(cExmcod, r),
                     .roomName = grid_->cells(cRoom, r),
                     .specimenName = grid_->cells(cSpc, r),
                     .specimenCode = grid_->cells(cSpcCode, r),
                     .tubeName = grid_->cells(cTube, r),
                     .tubeCode = grid_->cells(cTubeCode, r)});
    }
    // Lives until the function returns, so it also spans the microbiology sheet printed from here.
    const report::PrintRun printRun(this);
    for (const spc::Label& l : spc::Labels(rows, marker ? QStringLiteral("+D") : QString()))
        PrintLabel(l);
    // Either branch closes the window, as bbt_print2Click closes it itself.
    if (ui->pn_mictyp->text() == QLatin1String("Y"))
        bbt_print2Click();
    else
        close();
}

void TIMD019F1::bbt_print2Click()
{
    const VisitDay k = key();
    RIMEXAMMT r;
    // Queries afresh instead of using the grid, and closes without printing when there are no such
    // items. The sheet's item, tube and specimen come from the first row alone.
    if (r.ListSpecimenItemsWithTube(k) < 1) {
        close();
        return;
    }
    spc::MicrobiologySheet s;
    s.patnum = k.PATNUM;
    s.patnme = ui->pn_patnme->text();
    s.sexAge = ui->pn_sex->text() + QStringLiteral(" / ") + ui->pn_age->text();
    s.orddat = k.ORDDAT.left(4) + QLatin1Char('-') + k.ORDDAT.mid(4, 2) + QLatin1Char('-') + k.ORDDAT.mid(6, 2);
    s.doctor = qvs::Config::value(QStringLiteral("Reception/RequestingDoctor"));
    const QString d = r.SPCDAT[0];
    // Position 8 is the blank between date and time and is skipped: "20240305 093015" becomes
    // "2024-03-05 09:30".
    s.spcdat = d.mid(0, 4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2) + QLatin1Char(' ') +
               d.mid(9, 2) + QLatin1Char(':') + d.mid(11, 2);
    s.tubnme = r.TUBNME[0];
    // Item B4120A prints this fixed text as the disease; any other item prints its own name.
    s.disease = r.EXMCOD[0] == QLatin1String("B4120A")
                    ? QStringLiteral("Unknown and unspecific causes of morbidity")
                    : r.EXMNME[0];
    s.specimenCode = r.SPCOD1[0];
    s.specimenNumber = r.SPCNO1[0];
    const QString problem = spc::PrintMicrobiologySheet(s);
    if (!problem.isEmpty())
        qvs::showMessage(this, problem);
    close();
}

void TIMD019F1::gridClicked(int row)
{
    // After a single click the marks may be mixed, so the next right click marks all rows again.
    ui->pn_seltp1->setText(QStringLiteral("N"));
    kit::MarkOnClick(grid_, cMark, row, QApplication::keyboardModifiers());
    grid_->viewport()->update();
}
