/*
 * Runs a list screen whose buttons follow the selected row and whose remarks are typed into a
 * separate line edit. Showing the window resets the grid, the total labels and the date; a click
 * on a row then decides which buttons are enabled. Printing joins two sources, the total labels
 * for the summary and the grid for the detail rows, and hands both to the report form of clo010f2.
 * The details dialog is opened modally with this screen's date and checkup type.
 */
#include "screens/exchange/TCLO020F1.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TCLO020F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Institution.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "screens/exchange/TCLO010F2.h"
#include "screens/exchange/TCLO021F1.h"

#include <QKeyEvent>

namespace {

// A static object, so the screen is registered under its key during program start, before any
// lookup by that key.
const qvs::ScreenRegistrar clo020Registration("CLO020F1", [](QWidget* parent) { return new TCLO020F1(parent); });

const QStringList kClo020Header = {"순번",     "사업장명(0)", "검진종류", "인원수",   "묶음금액", "사업장금액", "공단금액",
                                   "사업장추가", "개인추가",   "현금수납", "카드수납", "마감",     "비고"};

}  // namespace

TCLO020F1::TCLO020F1(QWidget* parent) : QWidget(parent), ui(new Ui::TCLO020F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // The screen deletes itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(LstColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    // Hides columns 13 to 21 but keeps them in the grid: the summary page computes its amounts
    // from columns 17, 18, 20 and 21.
    for (int c = LstShown; c < LstColumns; ++c)
        grid_->setColumnHidden(c, true);
    ui->gridHolder->layout()->addWidget(grid_);
    // Qt emits customContextMenuRequested only under this policy.
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, &TCLO020F1::AdvStringGrid1RightClick);
    connect(grid_, &StringGrid::cellClicked, this, &TCLO020F1::AdvStringGrid1Click);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TCLO020F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TCLO020F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TCLO020F1::bbt_deleteClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TCLO020F1::bbt_printClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TCLO020F1::bbt_excelClick);
    connect(ui->bbt_magviw, &QPushButton::clicked, this, &TCLO020F1::bbt_magviwClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    ui->Panel1->installEventFilter(this);
    ui->Panel2->installEventFilter(this);
    ui->ed_remak2->installEventFilter(this);
}

TCLO020F1::~TCLO020F1() = default;

void TCLO020F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; without this test they would wipe the list and reset the date.
    if (e->spontaneous())
        return;
    ClearGrid(grid_);
    grid_->setRow(0, kClo020Header);
    for (QLabel* p : findChildren<QLabel*>())
        if (p->objectName().startsWith(QLatin1String("pn_masum")))
            p->setText(QStringLiteral("0"));
    ui->dtp_magdat->setDate(qvs::today());
    bbt_SelectClick();
}

bool TCLO020F1::eventFilter(QObject* watched, QEvent* e)
{
    // A single press on Panel1 or a double click on Panel2 locks or unlocks the date. Returning
    // true stops the event there.
    if ((watched == ui->Panel1 && e->type() == QEvent::MouseButtonPress) ||
        (watched == ui->Panel2 && e->type() == QEvent::MouseButtonDblClick)) {
        ui->dtp_magdat->setEnabled(!ui->dtp_magdat->isEnabled());
        return true;
    }
    if (watched == ui->ed_remak2 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int row = grid_->currentRow();
        // Enter stores the remark and goes one row down; on the last row it hides the editor
        // instead. With four grid rows, Enter in row 3 ends the entry.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            grid_->setCells(LstRemark, row, ui->ed_remak2->text().trimmed());
            if (row < grid_->rowCount() - 1)
                moveRemark(row + 1);
            else
                ui->ed_remak2->hide();
            return true;
        }
        // Row 0 holds the captions, so Up stops at row 1. At either end the key is not taken here
        // and goes on to the line edit.
        if ((key == Qt::Key_Up && row > 1) || (key == Qt::Key_Down && row < grid_->rowCount() - 1)) {
            grid_->setCells(LstRemark, row, ui->ed_remak2->text().trimmed());
            ui->ed_remak2->clear();
            moveRemark(key == Qt::Key_Up ? row - 1 : row + 1);
            return true;
        }
    }
    // Losing the focus hides the editor without writing to the grid; only Enter, Up and Down store
    // the text.
    if (watched == ui->ed_remak2 && e->type() == QEvent::FocusOut)
        ui->ed_remak2->hide();
    return QWidget::eventFilter(watched, e);
}

// Replaces the editor's text with the remark of the new row, so callers must store the old text
// first.
void TCLO020F1::moveRemark(int row)
{
    grid_->setCurrentCell(row, LstRemark);
    ui->ed_remak2->setText(grid_->cells(LstRemark, row).trimmed());
    ui->ed_remak2->selectAll();
}

// Row 0 is the header and a negative row means no selection. An empty list still has a blank row
// 1, which the number cell tells apart.
bool TCLO020F1::currentRowFilled() const
{
    const int row = grid_->currentRow();
    return row >= 1 && !grid_->cells(LstNumber, row).trimmed().isEmpty();
}

// Everything is switched off first, so a blank row leaves all three buttons disabled. On a filled
// row the closed mark picks one of the pair: marked rows can be cancelled, unmarked ones closed.
void TCLO020F1::AdvStringGrid1Click()
{
    ui->ed_remak2->hide();
    ui->ed_remak2->clear();
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->bbt_magviw->setEnabled(false);
    if (!currentRowFilled())
        return;
    ui->bbt_magviw->setEnabled(true);
    const bool closed = !grid_->cells(LstMark, grid_->currentRow()).trimmed().isEmpty();
    (closed ? ui->bbt_delete : ui->bbt_insert)->setEnabled(true);
}

void TCLO020F1::AdvStringGrid1RightClick()
{
    const int row = grid_->currentRow() >= 1 ? grid_->currentRow() : 1;
    grid_->setCurrentCell(row, LstRemark);
    ui->ed_remak2->setText(grid_->cells(LstRemark, row).trimmed());
    ui->ed_remak2->show();
    ui->ed_remak2->setFocus();
    ui->ed_remak2->selectAll();
}

void TCLO020F1::bbt_printClick()
{
    const QString institution = kit::InstitutionName();
    // Built at the first print and kept for later ones, so every label must be set afresh below.
    if (!report_)
        report_ = clo010f2::MakeForm();
    if (!currentRowFilled())
        return;
    auto sum = [this](QLabel* l) { return fmt::Whole(l->text()); };
    clo010f2::Summary s;
    s.closingDate = ui->dtp_magdat->date().toString(QStringLiteral("yyyy-MM-dd"));
    s.count = ui->pn_masum1->text();
    // Follows the same sums as the detail rows of the page, and must change with them: labels 2, 5
    // and 6 at 100000, 20000 and 5000 give 125000 arising, and label 3 at 60000 gives 80000 for
    // the workplace.
    s.arising = fmt::Money(sum(ui->pn_masum2) + sum(ui->pn_masum5) + sum(ui->pn_masum6));
    s.workplace = fmt::Money(sum(ui->pn_masum3) + sum(ui->pn_masum5));
    s.corporation = ui->pn_masum4->text();
    s.cash = ui->pn_masum7->text();
    s.card = ui->pn_masum8->text();
    s.institution = kit::CentreLine(institution);
    // The page argument is left at its default, Field, which matches the QuickRep3 fetched next.
    clo010f2::FillSummary(*report_, s);
    report::Report& rep = report_->report(QStringLiteral("QuickRep3"));
    rep.setRows(report::RowSource::fromGrid(*grid_));
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.run(report::layout(rep));
}

void TCLO020F1::bbt_excelClick()
{
    if (grid_->cells(LstWorkplace, grid_->currentRow()).trimmed().isEmpty())
        return kit::NothingToExport(this);
    ExportGridToExcel(grid_, ui->dtp_magdat->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 출장마감현황 "));
}

void TCLO020F1::bbt_magviwClick()
{
    if (!currentRowFilled())
        return;
    TCLO021F1 dialog(this);
    // The dialog's constructor asks for deletion on close, but this one lives on the stack, so Qt
    // would delete an object it must not free.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // The inputs must be set before exec, because the dialog runs its query as it is shown.
    // findChild returns null for an unknown name, so these names have to match the dialog's form.
    dialog.findChild<QDateEdit*>(QStringLiteral("dtp_magdat"))->setDate(ui->dtp_magdat->date());
    dialog.findChild<QLabel*>(QStringLiteral("pn_exmtyp"))->setText(ui->pn_exmtyp->text());
    dialog.findChild<QLabel*>(QStringLiteral("pn_custcd"))->setText(QString());
    dialog.exec();
}
