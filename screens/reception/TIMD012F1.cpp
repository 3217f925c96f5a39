/*
 * Lists the visits of a date range, one row per visit, narrowed by code combos, a status radio, a
 * workplace and a package. The first show fills the combos and runs the first query; the select
 * button, F5 and a heading click go through bbt_SelectClick too, which reads the filters from the
 * widgets, including two labels that hold the sort key and direction. Amounts paid come from a
 * second query and are joined to the visits by VisitKey. The Excel export writes the grid as it
 * stands, under a title built from the filter widgets.
 */
#include "screens/reception/TIMD012F1.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD012F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/ReceptionLists.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>

namespace {

const qvs::ScreenRegistrar dailyListRegistration("IMD012F1", [](QWidget* parent) -> QWidget* {
    return new TIMD012F1(parent);
});

// The length of this list is also the number of visible columns: the constructor hides every
// column from index 22 on, so a new heading has to match DayColumn and the cell list in
// bbt_SelectClick. The (0) in the date heading gives way to the row count once a query finds
// something.
const QStringList kDailyListHeader = {"",         "검진일자(0)", "수진번호",  "수진자명",   "상태",     "상하구분",
                                      "검진형태", "검진종류",    "검진차수",  "패키지명",   "수납금액", "미납금액",
                                      "패키지금액", "거래처금액", "공단금액", "개인추가",   "거래처추가", "거래처명",
                                      "공단청구", "거래처청구",  "판정일자",  "마감일자"};
// Indexed by the ids of the status radio buttons, 0 to 3, so the order must follow rg_status_0 to
// rg_status_3.
const QString kDailyListStatus[] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")};

// Centres codes and dates and right-aligns the amounts from DlPaid to DlCadamt; the package and
// workplace names keep the grid's own alignment. A cell without an item is skipped, so this has to
// run after setRow has filled the row.
void dailyListAlign(StringGrid* grid, int col, int row)
{
    Qt::Alignment a;
    if (col <= TIMD012F1::DlSeq || (col >= TIMD012F1::DlUrqdat && col <= TIMD012F1::DlMagdat))
        a = Qt::AlignCenter;
    else if (col >= TIMD012F1::DlPaid && col <= TIMD012F1::DlCadamt)
        a = Qt::AlignRight | Qt::AlignVCenter;
    else
        return;
    if (GridItem* item = grid->item(row, col))
        item->setTextAlignment(a);
}

}  // namespace

TIMD012F1::TIMD012F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD012F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(DayColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    ui->gridHolder->layout()->addWidget(grid_);
    for (int c = kDailyListHeader.size(); c < grid_->colCount(); ++c)
        grid_->setColumnHidden(c, true);
    status_ = new QButtonGroup(this);
    const QRadioButton* radios[] = {ui->rg_status_0, ui->rg_status_1, ui->rg_status_2, ui->rg_status_3};
    for (int i = 0; i < 4; ++i)
        status_->addButton(const_cast<QRadioButton*>(radios[i]), i);
    ui->rg_status_0->setChecked(true);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD012F1::bbt_SelectClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD012F1::bbt_excelClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD012F1::bbt_cstClick);
    connect(ui->bbt_pkg, &QPushButton::clicked, this, &TIMD012F1::bbt_pkgClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD012F1::bbt_cstClick);
    connect(ui->ed_pkg, &QLineEdit::returnPressed, this, &TIMD012F1::bbt_pkgClick);
    // textEdited fires for typing only, not for setText, so a typed code drops the name of the
    // earlier choice, while a code and name set by a search stay together.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_pkg, &QLineEdit::textEdited, ui->pn_pkg, &QLabel::clear);
    connect(grid_, &StringGrid::cellClicked, this, [this](int row, int col) { AdvStringGrid1ClickCell(row, col); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TIMD012F1::~TIMD012F1() = default;

// The combos have to be filled before the first query, because bbt_SelectClick takes its code
// filters from their currentData.
void TIMD012F1::FormShow()
{
    ClearGrid();
    LoadCombos();
    ui->ed_cst->setFocus();
    bbt_SelectClick();
}

void TIMD012F1::LoadCombos()
{
    kit::FillCodeGroupCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq, kit::NoCodes::Empty);
}

void TIMD012F1::ClearGrid()
{
    grid_->resetTo(kDailyListHeader);
}

void TIMD012F1::bbt_SelectClick()
{
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const int statusIndex = status_->checkedId();
    // checkedId is -1 when no button is checked; the range test turns that into an empty status
    // instead of an index outside the array.
    const QString status = statusIndex >= 0 && statusIndex < 4 ? kDailyListStatus[statusIndex] : QString();
    ClearGrid();
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListForBatchReservation(from, to, ui->cbx_sbk->currentData().toString(),
                                            ui->cbx_typ->currentData().toString(),
                                            ui->cbx_knd->currentData().toString(),
                                            ui->cbx_seq->currentData().toString(), status,
                                            ui->ed_cst->text().trimmed(), ui->ed_pkg->text().trimmed(),
                                            ui->pn_sortyp->text(), ui->pn_sortp2->text());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        return;
    }
    const QHash<QString, QString> stu = kit::CodeNames(QStringLiteral("STU")), sbk = kit::CodeNames("SBK"),
                                  typ = kit::CodeNames("TYP"), knd = kit::CodeNames("KND"),
                                  seq = kit::CodeNames("SEQ");
    // The paid sums of every visit of the period, read once for the whole list.
    QHash<VisitKey, std::pair<qint64, qint64>> paidByVisit;
    {
        RIMRECEMT paid;
        const int m = paid.SumPaidReceiptsOfPeriod(from, to);
        for (int k = 0; k < m; ++k)
            paidByVisit.insert(VisitKey::at(paid, k), {fmt::Whole(paid.CASAMT[k]), fmt::Whole(paid.CARAMT[k])});
    }
    grid_->setRowCount(n + 1);
    grid_->setCells(DlOrddat, 0, QStringLiteral("검진일자(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // A visit without a paid sum is not in the hash; value() then returns a pair of zeros, so
        // the visit shows 0 paid.
        const auto [cash, card] = paidByVisit.value(VisitKey::at(r, i));
        // What is still owed: package plus personal additions, less the workplace and 공단 amounts
        // and what was paid. With 100000 + 20000 - 50000 - 30000 - 10000 - 5000 the balance is
        // 25000.
        const qint64 unpaid = fmt::Whole(r.PKGAMT[i]) + fmt::Whole(r.PADAMT[i]) -
                              fmt::Whole(r.CSTAMT[i]) - fmt::Whole(r.INSAMT[i]) - cash - card;
        const QStringList cells = {QString::number(row),
                                   fmt::Dashed(r.ORDDAT[i]),
                                   r.PATNUM[i],
                                   r.PATNME[i],
                                   stu.value(r.STATUS[i]),
                                   sbk.value(r.EXMSBK[i]),
                                   typ.value(r.EXMTYP[i]),
                                   knd.value(r.EXMKND[i]),
                                   seq.value(r.EXMSEQ[i]),
                                   r.PKGNME[i],
                                   QString::number(cash + card),
                                   fmt::Money(qint64(unpaid)),
                                   fmt::Money(r.PKGAMT[i]),
                                   fmt::Money(r.CSTAMT[i]),
                                   fmt::Money(r.INSAMT[i]),
                                   fmt::Money(r.PADAMT[i]),
                                   fmt::Money(r.CADAMT[i]),
                                   r.CUSTNM[i],
                                   fmt::Dashed(r.URQDAT[i].trimmed()),
                                   fmt::Dashed(r.CRQDAT[i].trimmed()),
                                   fmt::Dashed(r.JUGDAT[i].trimmed()),
                                   fmt::Dashed(r.MAGDAT[i].trimmed())};
        grid_->setRow(row, cells);
        for (int c = 0; c < cells.size(); ++c)
            dailyListAlign(grid_, c, row);
        // The raw key values go into the hidden columns from DlPatnumKey on, in enum order; the
        // visible cells hold code names and dashed dates, which are not the values the visit key
        // is made of.
        grid_->setRow(row,
                      {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.EXAMYY[i]},
                      DlPatnumKey);
    }
    busy.release();
}

// A click anywhere on the heading reloads the list, and three of the columns set the sort first.
// They share one direction, which flips on each such click: going from PNO with A to PNM gives D.
// Clicks on data rows do nothing.
void TIMD012F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const QString key = col == DlTyp      ? QStringLiteral("ORD")
                        : col == DlPatnum ? QStringLiteral("PNO")
                        : col == DlPatnme ? QStringLiteral("PNM")
                                          : QString();
    if (!key.isEmpty()) {
        ui->pn_sortyp->setText(key);
        ui->pn_sortp2->setText(ui->pn_sortp2->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    }
    bbt_SelectClick();
}

// The search hands its choice back through the globals G_RetCode and G_RetName. An empty code
// means nothing was chosen, and the code and name already on screen stay.
void TIMD012F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
}

// Works like bbt_cstClick, but the code chosen in cbx_seq goes along as code1 of the search.
void TIMD012F1::bbt_pkgClick()
{
    kit::Search(this, kit::SearchKind::Package,
                {.text = ui->ed_pkg->text().trimmed(), .code1 = ui->cbx_seq->currentData().toString()});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_pkg->setText(G_RetCode);
    ui->pn_pkg->setText(G_RetName);
}

void TIMD012F1::bbt_excelClick()
{
    // currentRow can be -1 or the heading row; both fall back to row 1. The date in that row is
    // empty when the list is empty, which stops the export.
    const int row = std::max(grid_->currentRow(), 1);
    if (grid_->cells(DlOrddat, row).isEmpty())
        return kit::NothingToExport(this);
    QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                    ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ';
    for (const QComboBox* combo : {ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq})
        title += (combo->currentIndex() > 0 ? combo->currentText() : QString()) + u' ';
    title += ui->pn_cst->text() + u' ' + ui->pn_pkg->text() + QStringLiteral(" 일별현황");
    ExportGridToExcel(grid_, title);
}
