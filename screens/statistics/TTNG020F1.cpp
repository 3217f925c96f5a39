/*
 * Lists examinee counts per examination item for the chosen period and filters. A search reads the
 * filter widgets, has tng020::LoadItemCounts build the rows, and fills the grid and codes_ side by
 * side, so that a later item lookup can turn a code into a grid row. The item button searches
 * again with the picked code, while a right click in the grid only moves the current cell. The
 * export works from what the grid shows, not from a new query.
 */
#include "screens/statistics/TTNG020F1.h"

#include <QDate>
#include <QMouseEvent>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Search.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Today.h"
#include "screens/statistics/StatisticsRules.h"
#include "ui_TTNG020F1.h"

namespace {

// Registers the screen under its name during static initialization; the factory leaves out the
// parent it is offered.
const qvs::ScreenRegistrar tng020Screen("TNG020F1", [](QWidget*) -> QWidget* { return new TTNG020F1(nullptr); });

// The (0) in the item heading is the count that a search renews through setHeadingCount.
const QStringList kTng020Heading = {"순번", "검사항목(0)", "1차인원수", "2차인원수", "3차인원수", "총인원수", "총건수"};
const QList<int> kTng020Widths = {34, 250, 100, 100, 100, 100, 100};

}  // namespace

TTNG020F1::TTNG020F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG020F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    StringGrid* g = ui->AdvStringGrid1;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setColCount(ItemColumns);
    // Reads one width per column, so kTng020Widths must have at least ItemColumns entries.
    for (int c = 0; c < ItemColumns; ++c)
        g->setColumnWidth(c, kTng020Widths[c]);
    ResetGrid();
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TTNG020F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TTNG020F1::bbt_excelClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TTNG020F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TTNG020F1::bbt_cstClick);
    // The name label describes the code beside it, so any change of the code clears it. Code that
    // fills both must therefore set the code first.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_code, &QPushButton::clicked, this, &TTNG020F1::bbt_codeClick);
    connect(ui->ed_code, &QLineEdit::returnPressed, this, &TTNG020F1::bbt_codeClick);
    connect(ui->ed_code, &QLineEdit::textChanged, ui->pn_code, &QLabel::clear);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_code});
    kit::SelectAllOnClick(this, {ui->ed_code});
    // The picked item is only looked up among the listed rows; when it is not listed, the current
    // cell stays where it is.
    kit::WireGridMouse(this, g, {.press = [this](int button, int, int, int) {
                                     if (button != Qt::RightButton)
                                         return;
                                     if (const auto pick = kit::Search(this, kit::SearchKind::Item))
                                         locateItem(pick->code);
                                 }});
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TTNG020F1::~TTNG020F1() = default;

void TTNG020F1::FormShow()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TTNG020F1::ResetGrid()
{
    // Grid and codes_ are emptied together, because entry i of codes_ stands for grid row i + 1.
    ui->AdvStringGrid1->resetTo(kTng020Heading);
    codes_.clear();
}

TongFilter TTNG020F1::filter() const
{
    return {.ORDDAT = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
            .ORDDT2 = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
            .EXMSBK = kit::ComboCode(ui->cbx_sbk),
            .EXMTYP = kit::ComboCode(ui->cbx_typ),
            .EXMKND = kit::ComboCode(ui->cbx_knd),
            .EXMSEQ = kit::ComboCode(ui->cbx_seq),
            .CUSTCD = ui->ed_cst->text().trimmed(),
            .EXAMYY = {}};
}

void TTNG020F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    // Clearing before the read means that a search without results leaves no rows or codes of the
    // previous one.
    ResetGrid();
    kit::BusyCursor busy;
    const QList<tng020::ItemCount> rows = tng020::LoadItemCounts(filter(), ui->ed_code->text().trimmed());
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        return;
    }
    // One row more than the results, for the heading: 3 items need 4 rows and fill rows 1 to 3.
    g->setRowCount(rows.size() + 1);
    g->setHeadingCount(IcName, rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        g->setRow(i + 1, rows[i].cells);
        codes_ << rows[i].code;
    }
    // All columns but the item name are centred. A cell without an item object yields null and is
    // skipped.
    for (int c : {IcNumber, IcRound1, IcRound2, IcRound3, IcExaminees, IcPairs})
        for (int r = 1; r < g->rowCount(); ++r)
            if (GridItem* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
}

bool TTNG020F1::locateItem(const QString& code)
{
    // The codes are compared exactly, so surrounding blanks are cut from the wanted one. Index 0
    // becomes grid row 1, below the heading.
    const int at = codes_.indexOf(code.trimmed());
    if (at < 0)
        return false;
    ui->AdvStringGrid1->setCurrentCell(at + 1, IcName);
    return true;
}

void TTNG020F1::bbt_cstClick()
{
    // The workplace search fills code and name; the list is read by 조회.
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

void TTNG020F1::bbt_codeClick()
{
    // The typed text starts the search; a cancelled search or an empty code leaves the fields and
    // the list as they were.
    const auto pick = kit::Search(this, kit::SearchKind::Item, {.text = ui->ed_code->text().trimmed()});
    if (!pick || pick->code.isEmpty())
        return;
    // Setting a different code fires textChanged, which clears pn_code, so the name has to follow
    // the code.
    ui->ed_code->setText(pick->code);
    ui->pn_code->setText(pick->name);
    bbt_SelectClick();
}

QString TTNG020F1::SheetTitle() const
{
    // Index 0 and the index -1 of an empty combo both count as no choice and give an empty name.
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    return tng020::SheetTitle(ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")),
                              ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")),
                              {name(ui->cbx_sbk), name(ui->cbx_typ), name(ui->cbx_knd), name(ui->cbx_seq)},
                              ui->pn_cst->text());
}

QList<excel::SheetCell> TTNG020F1::SheetCells() const
{
    return tng::GridSheet(SheetTitle(), *ui->AdvStringGrid1, 0, 0, IcPairs, 4, 1);
}

void TTNG020F1::bbt_excelClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    // The current row can be -1 or the heading, so the check starts at row 1. An empty number cell
    // there means that no list is loaded.
    if (g->cells(IcNumber, qMax(1, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    const QList<excel::SheetCell> cells = SheetCells();
    // The lambda borrows cells, so it has to run before this method returns.
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
