#include "screens/statistics/TTNG100F1.h"

#include <QDate>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Today.h"
#include "screens/statistics/StatisticsRules.h"
#include "ui_TTNG100F1.h"

namespace {

const qvs::ScreenRegistrar tng100Screen("TNG100F1", [](QWidget*) -> QWidget* { return new TTNG100F1(nullptr); });

const QStringList kTng100Heading = {"순번",     "검진일자",       "수진번호",   "수진자명", "주민번호",
                                    "성별",     "나이",           "사원번호",   "부서명(0)", "근무년수",
                                    "뇌졸중(뇌경색)", "협심증/심근경색", "혈관성치매", "묶음명",   "사업장명"};
const QList<int> kTng100Widths = {34, 70, 60, 70, 80, 34, 34, 60, 120, 58, 94, 100, 70, 200, 148};

}  // namespace

TTNG100F1::TTNG100F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG100F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    StringGrid* g = ui->AdvStringGrid1;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setColCount(HraColumns);
    for (int c = 0; c < HraColumns; ++c)
        g->setColumnWidth(c, kTng100Widths[c]);
    g->resetTo(kTng100Heading);
    tng::FitHeadings(g, 1);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TTNG100F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TTNG100F1::bbt_excelClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TTNG100F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TTNG100F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TTNG100F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TTNG100F1::bbt_patClick);
    kit::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_sex, ui->pn_age});
    kit::UpperCaseAsTyped({ui->ed_cst});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_pat});
    connect(g, &StringGrid::cellClicked, this, &TTNG100F1::AdvStringGrid1ClickCell);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TTNG100F1::~TTNG100F1() = default;

void TTNG100F1::FormShow()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

tng100::Filters TTNG100F1::filters() const
{
    const QString patnum = ui->ed_pat->text().trimmed();
    const QDate from = ui->dtp_FromDate->date();
    return {.from = (patnum.isEmpty() ? from : from.addDays(-365)).toString(QStringLiteral("yyyyMMdd")),
            .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
            .patnum = patnum,
            .sbk = kit::ComboCode(ui->cbx_sbk),
            .typ = kit::ComboCode(ui->cbx_typ),
            .knd = kit::ComboCode(ui->cbx_knd),
            .seq = kit::ComboCode(ui->cbx_seq),
            .cust = ui->ed_cst->text().trimmed(),
            .sort = ui->pn_sortyp->text(),
            .direction = ui->pn_sortp2->text()};
}

void TTNG100F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    g->resetTo(kTng100Heading);
    kit::BusyCursor busy;
    const QList<QStringList> rows = tng100::LoadAppraisals(filters());
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        return;
    }
    g->setRowCount(rows.size() + 1);
    g->setHeadingCount(HcDeptnm, rows.size());
    for (int i = 0; i < rows.size(); ++i)
        g->setRow(i + 1, rows[i]);
}

void TTNG100F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    QString sort = ui->pn_sortyp->text(), direction = ui->pn_sortp2->text();
    const bool again = tng100::SortAfterClick(col, sort, direction);
    ui->pn_sortyp->setText(sort);
    ui->pn_sortp2->setText(direction);
    if (again)
        bbt_SelectClick();
}

void TTNG100F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TTNG100F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat, {.name = ui->pn_pat, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

QString TTNG100F1::SheetTitle() const
{
    return tng100::SheetTitle(ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")),
                              ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")), ui->pn_cst->text());
}

QList<excel::SheetCell> TTNG100F1::SheetCells() const
{
    QList<excel::SheetCell> cells = tng::GridSheet(SheetTitle(), *ui->AdvStringGrid1, 0, 0, HcCustnm, 4, 1);
    excel::MaskResidents(cells, HcResnum + 1, 5);  // the workplace's list
    return cells;
}

void TTNG100F1::bbt_excelClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(HcOrddat, qMax(1, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
