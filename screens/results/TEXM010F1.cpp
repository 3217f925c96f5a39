/*
 * Sets up the filter strip of a screen whose select action is empty, so neither showing it nor F5
 * loads rows. The constructor prepares four empty grids with their headings, and the first show
 * fills the code combos and sets both dates to today.
 */
#include "screens/results/TEXM010F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "platform/core/Today.h"
#include "ui_TEXM010F1.h"

#include <QKeyEvent>
#include "app/shell/ScreenRegistry.h"
#include "screens/results/ResultLists.h"

namespace {
// Constructing this namespace-scope object registers the factory at program start. The factory
// ignores the parent it is given.
const qvs::ScreenRegistrar exm010Screen("EXM010F1", [](QWidget*) -> QWidget* { return new TEXM010F1(nullptr); });
}

TEXM010F1::TEXM010F1(QWidget* parent) : QWidget(parent), ui(new Ui::TEXM010F1)
{
    ui->setupUi(this);
    // Closing the form destroys it, so no pointer to it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    rlists::ResetGrid(ui->AdvStringGrid1, {"순번", "수진번호", "수진자(0)", "종류", "상태"});
    rlists::ResetGrid(ui->AdvStringGrid2, {"순번", "소견명(0)", "패키지명", "적용"});
    rlists::ResetGrid(ui->AdvStringGrid3, {"순번", "패키지명(0)", "검진일자"});
    rlists::ResetGrid(ui->AdvStringGrid4, {"순번", "검사항목(0)"});
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TEXM010F1::bbt_SelectClick);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TEXM010F1::~TEXM010F1() = default;

void TEXM010F1::FormShow()
{
    kit::FillCodes(ui->cbx_sbk, QStringLiteral("SBK"));
    kit::FillCodes(ui->cbx_typ, QStringLiteral("TYP"));
    kit::FillCodes(ui->cbx_knd, QStringLiteral("KND"));
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"));
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

void TEXM010F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5)
        bbt_SelectClick();
    else
        QWidget::keyPressEvent(e);
}
