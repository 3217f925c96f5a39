/*
 * Lists one examinee's visits between two dates and returns the one double-clicked. The number and
 * name have to be in the form before it is shown, since showing it clears the shared search
 * results, fills the combos and runs the query at once. Each row carries the visit's raw key in
 * hidden columns, and a double click copies it into the global G_RetItems and accepts the dialog.
 * The exit button clears the results again and rejects.
 */
#include "screens/reception/TIMD013F1.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD013F1.h"

#include "app/common/Utilities.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "screens/reception/ReceptionLists.h"
#include "records/visit/RIMRESVMT.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>

namespace {

const qvs::DialogRegistrar visitPickerRegistration("IMD013F1", [](QWidget* parent) -> QDialog* {
    return new TIMD013F1(parent);
});

// ShownColumns must equal the length of this list, 14: the columns from there on are hidden, and
// the key is kept among them.
const QStringList kVisitPickerHeader = {"",         "검진일자",   "상태",     "상하구분", "검진형태",
                                        "검진종류", "검진차수",   "묶음명(0)", "사업장명", "묶음금액",
                                        "사업장금액", "공단금액", "개인추가", "사업장추가"};

}  // namespace

TIMD013F1::TIMD013F1(QWidget* parent) : QDialog(parent), ui(new Ui::TIMD013F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // The dialog deletes itself once it is closed, so a choice cannot be read from its members
    // afterwards; it travels in G_RetItems.
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(VisitColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    ui->gridHolder->layout()->addWidget(grid_);
    for (int c = ShownColumns; c < grid_->colCount(); ++c)
        grid_->setColumnHidden(c, true);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD013F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &TIMD013F1::bbt_ExitClick);
    connect(grid_, &StringGrid::cellDoubleClicked, this, [this](int row, int) { AdvStringGrid1DblClick(row); });
    // Name, resident number, sex and age belong to the number they were loaded for, so typing
    // another number drops them. bbt_SelectClick then refuses to list until a name is present
    // again.
    connect(ui->ed_patnum, &QLineEdit::textEdited, this, [this] {
        ui->pn_patnme->clear();
        ui->pn_resno->clear();
        ui->pn_sex->clear();
        ui->pn_age->clear();
    });
}

TIMD013F1::~TIMD013F1() = default;

void TIMD013F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not clear the results or repeat the query.
    if (e->spontaneous())
        return;
    // Done before anything can be picked, so a choice left by an earlier search is not taken for
    // one made here.
    ClearSearchResults();
    ClearGrid();
    LoadCombos();
    ui->ed_patnum->setFocus();
    bbt_SelectClick();
}

void TIMD013F1::LoadCombos()
{
    kit::FillCodeGroupCombos(ui->cbx_exmsbk, ui->cbx_exmtyp, ui->cbx_exmknd, ui->cbx_exmseq, kit::NoCodes::Empty);
}

void TIMD013F1::ClearGrid()
{
    grid_->resetTo(kVisitPickerHeader);
}

void TIMD013F1::bbt_SelectClick()
{
    const QString patnum = ui->ed_patnum->text().trimmed();
    // Both a number and a name are needed; the message tells which is missing, and the focus
    // returns to the number. The list already shown stays as it is.
    if (patnum.isEmpty() || ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, patnum.isEmpty() ? QStringLiteral("수진자 정보가 없습니다.")
                                                : QStringLiteral("수진자명이 없습니다."));
        ui->ed_patnum->setFocus();
        ui->ed_patnum->selectAll();
        return;
    }
    ClearGrid();
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListPatientHistory(patnum, ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                       ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                                       ui->cbx_exmsbk->currentData().toString(),
                                       ui->cbx_exmtyp->currentData().toString(),
                                       ui->cbx_exmknd->currentData().toString(),
                                       ui->cbx_exmseq->currentData().toString());
    if (n <= 0) {
        busy.release();
        ui->StatusBar1->showMessage(ui->pn_patnme->text() + QStringLiteral("님의 자료가 없습니다."));
        return;
    }
    const QHash<QString, QString> stu = kit::CodeNames(QStringLiteral("STU")), sbk = kit::CodeNames("SBK"),
                                  typ = kit::CodeNames("TYP"), knd = kit::CodeNames("KND"),
                                  seq = kit::CodeNames("SEQ");
    grid_->setRowCount(n + 1);
    grid_->setCells(VsPkgnme, 0, QStringLiteral("묶음명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QStringList cells = {QString::number(row),
                                   fmt::Dashed(r.ORDDAT[i]),
                                   stu.value(r.STATUS[i]),
                                   sbk.value(r.EXMSBK[i]),
                                   typ.value(r.EXMTYP[i]),
                                   knd.value(r.EXMKND[i]),
                                   seq.value(r.EXMSEQ[i]),
                                   r.PKGNME[i],
                                   r.CUSTNM[i],
                                   fmt::Money(r.PKGAMT[i]),
                                   fmt::Money(r.CSTAMT[i]),
                                   fmt::Money(r.INSAMT[i]),
                                   fmt::Money(r.PADAMT[i]),
                                   fmt::Money(r.CADAMT[i])};
        grid_->setRow(row, cells);
        // This second setRow starts at column VsPatnum, 20, and writes seven key values in enum
        // order up to VsExamyy, 26; AdvStringGrid1DblClick relies on that order.
        grid_->setRow(row, {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.EXAMYY[i]},
                      VsPatnum);
    }
    busy.release();
}

void TIMD013F1::AdvStringGrid1DblClick(int row)
{
    // Row 0 is the heading, and an emptied grid can still have a blank row; neither is a visit.
    if (row < 1 || grid_->cells(VsNumber, row).isEmpty())
        return;
    // Item 1 comes from column 21, VsExmdat, and item 6 from column 26, VsExamyy. The number in
    // column 20 is not returned.
    for (int item = 1; item <= 6; ++item)
        G_RetItems[size_t(item)] = grid_->cells(VsPatnum + item, row);
    accept();
}

void TIMD013F1::bbt_ExitClick()
{
    ClearSearchResults();
    reject();
}
