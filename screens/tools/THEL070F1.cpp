#include "screens/tools/THEL070F1.h"

#include "platform/core/Today.h"
#include "ui_THEL070F1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QDate>
#include <QPalette>

namespace {

const qvs::ScreenRegistrar hel070Screen("HEL070F1", [](QWidget*) -> QWidget* { return new THEL070F1(nullptr); });

const QStringList kHel070Heading = {"순번",       "회사명(0)",  "검진기간",   "예약",       "접수",
                                    "완료",       "미의뢰",     "미판정",     "결과통보기간", "재검통보기간",
                                    "보험청구",   "보험미청구", "보험청구기간", "산업청구",   "산업미청구",
                                    "산업청구기간", "사업장청구", "사업장미청구", "사업장청구기간"};
const QList<int> kHel070Widths = {34, 150, 150, 40, 40, 40, 46, 46, 150, 150, 58, 70, 150, 58, 70, 150, 70, 82, 149};
const QList<int> kHel070Centred = {hel::BdNumber, hel::BdPeriod, hel::BdPrinted, hel::BdReexam, hel::BdInsPeriod,
                                   hel::BdNatPeriod, hel::BdCstPeriod};
const QList<int> kHel070Counts = {hel::BdReserved,   hel::BdReceived,  hel::BdConfirmed, hel::BdUnrequested,
                                  hel::BdUnjudged,   hel::BdInsClaimed, hel::BdInsOpen,  hel::BdNatClaimed,
                                  hel::BdNatOpen,    hel::BdCstClaimed, hel::BdCstOpen};
const QList<int> kHel070Shaded = {hel::BdReceived,  hel::BdConfirmed,  hel::BdInsClaimed, hel::BdInsOpen,
                                  hel::BdNatClaimed, hel::BdNatOpen,   hel::BdCstClaimed, hel::BdCstOpen};

}  // namespace

THEL070F1::THEL070F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL070F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    kit::PrepareListGrid(ui->AdvStringGrid1, kHel070Heading, kHel070Widths, hel::BoardColumns);
    kit::WireWorkplaceListStrip(this, ui.get());
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_curryy});
    kit::OnFirstShow(this, [this] { FormShow(); });
}

THEL070F1::~THEL070F1() = default;

void THEL070F1::FormShow()
{
    ClearBoard();
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
    ui->ed_curryy->setText(QString::number(qvs::today().year()));
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void THEL070F1::ClearBoard()
{
    kit::ResetListGrid(ui->AdvStringGrid1, kHel070Heading, hel::BoardColumns);
    for (int c = 0; c < hel::BoardColumns; ++c)
        if (GridItem* h = ui->AdvStringGrid1->item(0, c))
            h->setTextAlignment(Qt::AlignCenter);
}

hel::BoardFilter THEL070F1::filter() const
{
    return {.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
            .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
            .EXMSBK = kit::ComboCode(ui->cbx_sbk),
            .EXMTYP = kit::ComboCode(ui->cbx_typ),
            .EXMKND = kit::ComboCode(ui->cbx_knd),
            .EXMSEQ = kit::ComboCode(ui->cbx_seq),
            .CUSTCD = ui->ed_cst->text().trimmed(),
            .EXAMYY = ui->ed_curryy->text().trimmed()};
}

void THEL070F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    ClearBoard();
    kit::BusyCursor busy;
    const QList<QStringList> lines = hel::StatusBoard(filter());
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, lines.isEmpty())) {
        return;
    }
    ui->StatusBar1->clearMessage();
    g->setRowCount(int(lines.size()) + 1);
    g->setCells(hel::BdCustnm, 0, QStringLiteral("회사명(%1)").arg(lines.size()));
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int i = 0; i < lines.size(); ++i) {
        g->setRow(i + 1, lines[i]);
        for (int c : kHel070Shaded) {
            GridItem* item = g->item(i + 1, c);
            if (!item) {  // an empty count is shaded too
                item = new GridItem;
                g->setItem(i + 1, c, item);
            }
            item->setBackground(face);
        }
    }
    kit::AlignColumns(g, kHel070Centred, Qt::AlignHCenter);
    kit::AlignColumns(g, kHel070Counts, Qt::AlignRight);
}

void THEL070F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

QString THEL070F1::SheetTitle() const
{
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    return ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" ~ ") +
           ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + name(ui->cbx_sbk) + u' ' +
           name(ui->cbx_typ) + u' ' + name(ui->cbx_knd) + u' ' + name(ui->cbx_seq) + u' ' + ui->pn_cst->text() +
           QStringLiteral(" 종합현황판");
}

QList<excel::SheetCell> THEL070F1::SheetCells() const
{
    const StringGrid& g = *ui->AdvStringGrid1;
    return excel::GridSheet(SheetTitle(), g, 0, 0, hel::BoardColumns - 1, 4, 1);
}

void THEL070F1::bbt_excelClick()
{
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
