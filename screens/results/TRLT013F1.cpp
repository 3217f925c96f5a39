/*
 * Lists the visits of a period that RIMRESVMT reports as having abnormal results, and changes
 * nothing in them. The first show sets both dates to today and lists at once; later lists come
 * from the select button, F5 or a picked workplace. Each listing clears the grid, reads the
 * records and writes a row in two parts, shown cells first and then the hidden key cells.
 */
#include "screens/results/TRLT013F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TRLT013F1.h"

#include "app/common/Utilities.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultScreenParts.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

const qvs::ScreenRegistrar targetRegistration("RLT013F1", [](QWidget* parent) -> QWidget* {
    return new TRLT013F1(parent);
});

// One caption per value: the form's eleven captions leave the "○" column without one.
const QStringList targetHeader = {"순번",     "검진일자(0)", "수진번호", "수진자명", "판정의뢰", "상하구분",
                                  "검진형태", "검진종류",    "검진차수", "묶음명",   "사업장명", "판정일자"};

// Writing the heading again after the clearing also puts the count in the date heading back to
// "(0)".
void targetReset(StringGrid* g, int rows)
{
    ClearGridKeepRowCount(g);
    g->setRowCount(rows);
    g->setRow(0, targetHeader);
}

}  // namespace

TRLT013F1::TRLT013F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT013F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(TargetColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns 12 to 27 are hidden: 12 to 19 are an unused gap, 20 to 27 hold the raw values of the
    // visit.
    for (int c = ShownColumns; c < TargetColumns; ++c)
        grid_->setColumnHidden(c, true);
    ui->gridHolder->layout()->addWidget(grid_);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TRLT013F1::bbt_SelectClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TRLT013F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TRLT013F1::bbt_cstClick);
    // textEdited fires for typing but not for setText, so typing a new code drops the old
    // workplace name while a code set by the program leaves it.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TRLT013F1::~TRLT013F1() = default;

void TRLT013F1::FormShow()
{
    targetReset(grid_, 2);
    results::FillCodeCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq);
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->ed_cst->setFocus();
    bbt_SelectClick();
}

void TRLT013F1::bbt_SelectClick()
{
    targetReset(grid_, grid_->rowCount());
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListAbnormalResults(ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                        ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                                        ui->cbx_sbk->currentData().toString(), ui->cbx_typ->currentData().toString(),
                                        ui->cbx_knd->currentData().toString(), ui->cbx_seq->currentData().toString(),
                                        ui->ed_cst->text().trimmed());
    // A count of 0 and a negative one both end here, leaving the heading and one empty row.
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        targetReset(grid_, 2);
        return;
    }
    const QHash<QString, QString> sbk = kit::CodeNames("SBK"), typ = kit::CodeNames("TYP"),
                                  knd = kit::CodeNames("KND"), seq = kit::CodeNames("SEQ");
    grid_->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QStringList cells = {QString::number(row), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                                   r.JUGTYP[i] == QLatin1String("Y") ? QStringLiteral("○") : QString(),
                                   sbk.value(r.EXMSBK[i]), typ.value(r.EXMTYP[i]), knd.value(r.EXMKND[i]),
                                   seq.value(r.EXMSEQ[i]), r.PKGNME[i], r.CUSTNM[i],
                                   fmt::Dashed(r.JUGDAT[i].trimmed())};
        grid_->setRow(row, cells);
        // Written from TgExmdat on, so the order here must follow the enum up to TgResno. ORDDAT
        // appears twice on purpose: dashed in the shown column, as stored in TgKeyOrddat.
        const QStringList hidden = {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                                    r.ORDDAT[i], r.STATUS[i], r.RESNO[i]};
        grid_->setRow(row, hidden, TgExmdat);
    }
    // With 12 visits found the heading reads "검진일자(12)".
    grid_->setCells(TgOrddat, 0, QStringLiteral("검진일자(%1)").arg(n));
    busy.release();
}

void TRLT013F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}
