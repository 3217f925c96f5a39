/*
 * Lists examinees with five amounts each and their sums, for a date, a checkup type and a
 * workplace code held in the dialog's own widgets. The opener fills those widgets before showing
 * the dialog, since the show event resets the grid and runs the query at once. The query can be
 * repeated by button or F5, and each run starts from zeroed totals.
 */
#include "screens/exchange/TCLO021F1.h"
#include "platform/core/Format.h"
#include "ui_TCLO021F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMOCODMT.h"

#include <QKeyEvent>

namespace {

// Sixteen captions in the order in which bbt_SelectClick builds a row: ten descriptive cells, five
// amounts, then the closing date.
const QStringList kClo021Header = {"순번",     "사업장명(0)", "검진일자", "수진번호", "수진자명",   "성별",
                                   "연령",     "검진종류",    "검진차수", "묶음명",   "묶음금액",   "사업장금액",
                                   "공단금액", "사업장추가",  "개인추가", "마감일자"};

void clo021Zero(Ui::TCLO021F1& ui)
{
    for (QLabel* p : {ui.pn_masum1, ui.pn_masum2, ui.pn_masum3, ui.pn_masum4, ui.pn_masum5, ui.pn_masum6})
        p->setText(QStringLiteral("0"));
}

}  // namespace

TCLO021F1::TCLO021F1(QWidget* parent) : QDialog(parent), ui(new Ui::TCLO021F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Suits a dialog created with new; a caller that keeps it on the stack must clear this
    // attribute before closing.
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(LstColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    ui->gridHolder->layout()->addWidget(grid_);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TCLO021F1::bbt_SelectClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TCLO021F1::bbt_excelClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::reject);
    ui->Panel1->installEventFilter(this);
}

TCLO021F1::~TCLO021F1() = default;

void TCLO021F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restoring a minimised window also sends a show event, which must not clear the list.
    if (e->spontaneous())
        return;
    ClearGrid(grid_);
    grid_->setRow(0, kClo021Header);
    clo021Zero(*ui);
    bbt_SelectClick();
}

// A double click on Panel1 locks or unlocks the date field.
bool TCLO021F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Panel1 && e->type() == QEvent::MouseButtonDblClick) {
        ui->dtp_magdat->setEnabled(!ui->dtp_magdat->isEnabled());
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TCLO021F1::bbt_SelectClick()
{
    // Totals are cleared before the query, so the early return for no rows leaves zeros rather
    // than the sums of the previous run.
    clo021Zero(*ui);
    const QString date = ui->dtp_magdat->date().toString(QStringLiteral("yyyyMMdd"));
    ClearGridKeepRowCount(grid_);
    grid_->setCells(LstWorkplace, 0, QStringLiteral("사업장명(0)"));
    RIMMAGAMT r;
    const int n = r.EmptyStub(date, ui->pn_exmtyp->text(), ui->pn_custcd->text());
    // Zero and negative results both count as nothing listed.
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        ClearGrid(grid_);
        return;
    }
    // The list the stub would give: one row per examinee with the five amounts.
    RIMOCODMT kinds;
    qint64 sums[5] = {0, 0, 0, 0, 0};
    // One row more than the records for the captions: with n = 3 the grid has 4 rows, and record 0
    // goes to row 1.
    grid_->setRowCount(n + 1);
    grid_->setCells(LstWorkplace, 0, QStringLiteral("사업장명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // DTLNME is read only after a successful lookup; an unknown kind code leaves the cell
        // blank.
        const QString kind = kinds.SelectByKey(QStringLiteral("KND"), r.EXMKND[i]) > 0 ? kinds.DTLNME.text() : QString();
        // This order serves three places, the captions, the row cells and the total panels, and
        // must change in all of them together.
        const QString amounts[5] = {r.PKGAMT[i], r.CSTAMT[i], r.INSAMT[i], r.CADAMT[i], r.PADAMT[i]};
        // Sex and age are derived from RESNO and the visit date, so the age is that on the visit
        // day, not today's.
        const auto sexAge = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        QStringList cells = {QString::number(row), r.CUSTNM[i], YmdToDashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                             sexAge.first, sexAge.second, kind,
                             r.EXMSEQ[i], r.PKGNME[i]};
        for (int k = 0; k < 5; ++k) {
            // Cell and sum go through the same conversion, so each total agrees with the amounts
            // shown above it.
            cells << fmt::Money(fmt::Whole(amounts[k]));
            sums[k] += fmt::Whole(amounts[k]);
        }
        cells << (r.MAGDAT[i].trimmed().isEmpty() ? QString() : YmdToDashed(r.MAGDAT[i]));
        grid_->setRow(row, cells);
    }
    ui->pn_masum1->setText(fmt::Money(n));
    // Panel 1 holds the row count, so sum k goes to panel k + 2.
    QLabel* panels[5] = {ui->pn_masum2, ui->pn_masum3, ui->pn_masum4, ui->pn_masum5, ui->pn_masum6};
    for (int k = 0; k < 5; ++k)
        panels[k]->setText(fmt::Money(sums[k]));
}

void TCLO021F1::bbt_excelClick()
{
    if (grid_->cells(LstWorkplace, grid_->currentRow()).trimmed().isEmpty())
        return kit::NothingToExport(this);
    ExportGridToExcel(grid_, ui->dtp_magdat->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 출장마감상세내역"));
}
