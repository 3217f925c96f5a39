/*
 * Lists workplaces by name or code and lets the user read and save one free-text note for the
 * current one. A query refills the grid with its signals blocked and then calls
 * AdvStringGrid1Click itself to read the note of the first row; later selection changes reach the
 * same handler through the grid's signal. Reading and saving both take the key from the hidden
 * code column, so the grid is the only link between list and note. The search dialog returns its
 * pick in the globals G_RetCode and G_RetName, which are read straight after it succeeds.
 */
#include "screens/tools/THEL040F1.h"
#include "app/kit/ListGrid.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/FilterStrip.h"
#include "ui_THEL040F1.h"

#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMMEMOCT.h"
#include "screens/tools/HelpRules.h"
#include "screens/tools/HelpScreens.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const qvs::ScreenRegistrar hel040Registration("HEL040F1", [](QWidget* parent) -> QWidget* {
    return new THEL040F1(parent);
});

const QStringList hel040Header = {"", "사업장명(0)"};  // then CUSTCD, CUSTYP

}  // namespace

THEL040F1::THEL040F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL040F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    kit::ResetListGrid(ui->AdvStringGrid1, hel040Header, PlaceColumns);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &THEL040F1::bbt_insertClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &THEL040F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &THEL040F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->AdvStringGrid1, &StringGrid::itemSelectionChanged, this, &THEL040F1::AdvStringGrid1Click);
    // Mouse presses arrive at the viewport and not at the grid widget, so the filter has to sit
    // there.
    ui->AdvStringGrid1->viewport()->installEventFilter(this);
}

THEL040F1::~THEL040F1() = default;

bool THEL040F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->AdvStringGrid1->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        AdvStringGrid1MouseDown();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void THEL040F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

void THEL040F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    {
        // With signals on, the selection change would read a note while the rows are being
        // replaced.
        const QSignalBlocker quiet(g);
        hel::EmptyRows(g);
    }
    g->setCells(PlaceName, 0, QStringLiteral("사업장명(0)"));
    kit::BusyCursor busy;
    RIMCUSTMT r;
    const int n = r.ListByNameOrCode(ui->ed_cst->text().trimmed(), QStringLiteral("1"), QString(), QString(), QString());
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        // The note of the workplace listed before must not stay in the memo when nothing is
        // listed.
        ui->mm_remark->clear();
        return;
    }
    {
        const QSignalBlocker quiet(g);
        // One row more for the heading: 3 workplaces make 4 rows, and record i goes to row i + 1.
        g->setRowCount(n + 1);
        g->setCells(PlaceName, 0, QStringLiteral("사업장명(%1)").arg(n));
        for (int i = 0; i < n; ++i)
            g->setRow(i + 1, {QString::number(i + 1), r.CUSTNM[i], r.CUSTCD[i], r.CUSTYP[i]});
        g->setCurrentCell(1, 0);
    }
    ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    // The current cell was set with signals blocked, so the note has to be read here.
    AdvStringGrid1Click();
}

void THEL040F1::AdvStringGrid1Click()
{
    StringGrid* g = ui->AdvStringGrid1;
    ui->mm_remark->clear();
    // Without a current cell currentRow() is -1 and on the heading it is 0; both fall back to row
    // 1.
    const int row = std::max(g->currentRow(), 1);
    if (g->cells(PlaceName, row).isEmpty())
        return;
    RIMMEMOCT note;
    if (note.SelectByKey(g->cells(PlaceCode, row)) > 0)
        ui->mm_remark->setPlainText(note.REMARK.text());
}

bool THEL040F1::FindWorkplace(const QString& custcd)
{
    StringGrid* g = ui->AdvStringGrid1;
    for (int row = 1; row < g->rowCount(); ++row)
        if (!g->cells(PlaceName, row).isEmpty() && g->cells(PlaceCode, row) == custcd) {
            // If the row is already selected no signal comes, hence the direct call after it.
            g->setCurrentCell(row, 0);
            AdvStringGrid1Click();
            return true;
        }
    return false;
}

void THEL040F1::AdvStringGrid1MouseDown()
{
    // A pick that is not in the present list leaves the current row as it was.
    if (hel::SearchWorkplace(this, QString()))
        FindWorkplace(G_RetCode);
}

void THEL040F1::bbt_insertClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = std::max(g->currentRow(), 1);
    if (g->cells(PlaceName, row).isEmpty())
        return;
    bool saved = false;
    if (!kit::SaveOrTell(this, QStringLiteral("사업장 메모를"), [&] {
            saved = hel::SaveWorkplaceNote(g->cells(PlaceCode, row), ui->mm_remark->toPlainText().trimmed());
        }))
        return;
    // Shown only if SaveOrTell went through and SaveWorkplaceNote itself returned true.
    if (saved)
        ui->StatusBar1->showMessage(QStringLiteral("자료가 저장 되었습니다."));
}

void THEL040F1::bbt_cstClick()
{
    if (!hel::SearchWorkplace(this, ui->ed_cst->text().trimmed()))
        return;
    // setText does not raise textEdited, so the name set next is not cleared again.
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    bbt_SelectClick();
}
