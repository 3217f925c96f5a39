#include "screens/statistics/TTNG080F1.h"

#include <QDate>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "screens/statistics/StatisticsRules.h"
#include "screens/statistics/TTNG080F1Rules.h"
#include "ui_TTNG080F1.h"

namespace {

const qvs::ScreenRegistrar tng080Screen("TNG080F1", [](QWidget*) -> QWidget* { return new TTNG080F1(nullptr); });

const QStringList kTng080Heading = {"순번",   "공장명(0)", "공정명",   "단위작업장소", "유해인자",
                                    "인원수", "평가결과",  "검진주기", "사업장명"};
const QList<int> kTng080Widths = {34, 150, 150, 150, 150, 46, 58, 58, 174};

}  // namespace

TTNG080F1::TTNG080F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG080F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    StringGrid* g = ui->AdvStringGrid1;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setColCount(MeasureColumns);
    for (int c = 0; c < MeasureColumns; ++c)
        g->setColumnWidth(c, kTng080Widths[c]);
    g->resetTo(kTng080Heading);
    tng::FitHeadings(g, 1);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TTNG080F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TTNG080F1::bbt_excelClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TTNG080F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TTNG080F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    kit::UpperCaseAsTyped({ui->ed_cst});
    kit::SelectAllOnClick(this, {ui->ed_cst});
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TTNG080F1::~TTNG080F1() = default;

void TTNG080F1::FormShow()
{
    ui->cbx_examyy->clear();
    const int now = qvs::today().year();
    for (int y = now; y >= G_FirstYear && y >= now - 100; --y)
        ui->cbx_examyy->addItem(QString::number(y));
    ui->cbx_examyy->setCurrentIndex(0);
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}}, kit::NoCodes::Keep);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TTNG080F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    g->resetTo(kTng080Heading);
    kit::BusyCursor busy;
    const QList<QStringList> rows =
        tng080::LoadMeasurements(ui->cbx_examyy->currentText().trimmed(), kit::ComboCode(ui->cbx_sbk),
                                 ui->ed_cst->text().trimmed(), ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                 ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")));
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        return;
    }
    g->setRowCount(rows.size() + 1);
    g->setHeadingCount(McFactory, rows.size());
    for (int i = 0; i < rows.size(); ++i)
        g->setRow(i + 1, rows[i]);
    for (int c : {McNumber, McWorkers, McResult, McInterval})
        for (int r = 1; r < g->rowCount(); ++r)
            if (GridItem* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
}

void TTNG080F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

QString TTNG080F1::SheetTitle() const
{
    return tng080::SheetTitle(ui->cbx_examyy->currentText(), ui->pn_cst->text());
}

QList<excel::SheetCell> TTNG080F1::SheetCells() const
{
    return tng::GridSheet(SheetTitle(), *ui->AdvStringGrid1, 0, 0, McWorkplace, 4, 1);
}

void TTNG080F1::bbt_excelClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(McFactory, qMax(1, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
