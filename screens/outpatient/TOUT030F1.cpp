/*
 * Lists the workplaces that match a filter, shows the assessed visits of the selected one with
 * their risk results, and exports or prints them. bbt_SelectClick fills the first grid and
 * workplaces_ together, grid row r standing for entry r - 1. A change of row runs
 * AdvStringGrid1Click, which queries the visits into the second grid; export and print take their
 * rows from that grid. The sort key and direction live in the labels pn_sortyp and pn_sortp2,
 * which must be written before the visits are listed.
 */
#include "screens/outpatient/TOUT030F1.h"
#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "screens/outpatient/TQVC080F1Rules.h"
#include "ui_TOUT030F1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The factory ignores the parent it is handed. The screen frees itself on close through
// WA_DeleteOnClose.
const qvs::ScreenRegistrar out030Screen("OUT030F1", [](QWidget*) -> QWidget* { return new TOUT030F1(nullptr); });

const QStringList& out030WorkplaceHeading()
{
    static const QStringList h = {"순번", "사업장명(0)", "인원"};
    return h;
}

// Same order as the cells AdvStringGrid1Click passes to setRow: KOSHA shows RSLT51, Framingham
// RSLT61, ESH-ESC RSLT71 and the last four RSLT81 to RSLT84. Change both together.
const QStringList& out030VisitHeading()
{
    static const QStringList h = {"순번",  "검진일자", "수진번호",   "수진자명", "성별",       "나이",
                                  "부서명(0)", "KOSHA", "Framingham", "ESH-ESC", "뇌혈관질환", "허혈성심장질환",
                                  "혈압성질환", "당뇨병"};
    return h;
}

}  // namespace

TOUT030F1::TOUT030F1(QWidget* parent) : QWidget(parent), ui(new Ui::TOUT030F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The grids are shaped before their signals are connected, so this set-up cannot start a
    // query.
    kit::ResetListGrid(ui->AdvStringGrid1, out030WorkplaceHeading(), WorkplaceColumns, true);
    kit::ResetListGrid(ui->AdvStringGrid2, out030VisitHeading(), VisitColumns, true);
    const int workplaceWidths[WorkplaceColumns] = {32, 150, 40};
    for (int c = 0; c < WorkplaceColumns; ++c)
        ui->AdvStringGrid1->setColumnWidth(c, workplaceWidths[c]);
    // A list shorter than VisitColumns would still compile and leave the remaining columns at
    // width 0, so a new column needs its width here.
    const int visitWidths[VisitColumns] = {32, 76, 60, 60, 32, 32, 84, 80, 72, 100, 68, 100, 68, 52};
    for (int c = 0; c < VisitColumns; ++c)
        ui->AdvStringGrid2->setColumnWidth(c, visitWidths[c]);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TOUT030F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TOUT030F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TOUT030F1::bbt_cstClick);
    // Editing the code drops the name found for the old one. setText fires this signal too, so
    // whatever fills both has to write the code before the name.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    // The inner setText fires textChanged again, but that pass finds the text already in upper
    // case and stops.
    connect(ui->ed_cst, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper())
            ui->ed_cst->setText(t.toUpper());
    });
    kit::SelectAllOnClick(this, {ui->ed_cst});
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Moves within a row and onto the heading row are left out, so they cause no query.
    connect(ui->AdvStringGrid1, &StringGrid::currentCellChanged, this, [this](int row, int, int before, int) {
        if (row != before && row >= 1)
            AdvStringGrid1Click();
    });
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TOUT030F1::AdvStringGrid2ClickCell);
    // A header click reports only a column; it is passed on as row 0, the one row
    // AdvStringGrid2ClickCell acts on.
    connect(ui->AdvStringGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col) { AdvStringGrid2ClickCell(0, col); });
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TOUT030F1::bbt_excelClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TOUT030F1::bbt_printClick);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TOUT030F1::~TOUT030F1() = default;

void TOUT030F1::FormShow()
{
    // The round has no "선택하세요!!!": it always filters.
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}});
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None);
    ui->cbx_doctor->clear();
    ui->cbx_doctor->addItem(QStringLiteral("선택하세요!!!"), QString());
    kit::FillDoctors(ui->cbx_doctor);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

// Reads the controls anew on each call, so its callers get them as they stand at that moment. With
// cbx_cst3 ticked, CUSTCD carries the partner code from pn_cst3 instead of the typed workplace
// code.
out030::Filter TOUT030F1::filter() const
{
    out030::Filter f;
    f.fromDate = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.toDate = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.partner = ui->cbx_cst3->isChecked();
    f.CUSTCD = f.partner ? ui->pn_cst3->text().trimmed() : ui->ed_cst->text().trimmed();
    return f;
}

// Gives null on the heading row, past the list or on a row without a number. The pointer leads
// into workplaces_ and holds only until bbt_SelectClick replaces or clears that list, so do not
// store it.
const out030::Workplace* TOUT030F1::currentWorkplace() const
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || row > workplaces_.size() || ui->AdvStringGrid1->cells(WcNumber, row).trimmed().isEmpty())
        return nullptr;
    return &workplaces_[row - 1];
}

void TOUT030F1::bbt_cstClick()
{
    const std::optional<kit::Pick> pick =
        kit::SearchInto(this, kit::SearchKind::Workplace, ui->ed_cst, ui->pn_cst, {.code1 = QStringLiteral("1")});
    if (!pick)
        return;
    // The partner filter takes the chosen workplace's parent code.
    ui->pn_cst3->setText(vc080::PartnerCodeOf(pick->code));
    // Has to come after pn_cst3 is set, because filter() reads the partner code from there.
    bbt_SelectClick();
}

void TOUT030F1::bbt_SelectClick()
{
    kit::BusyCursor busy;
    const QList<out030::Workplace> found = out030::ListWorkplaces(filter());
    busy.release();
    StringGrid* g = ui->AdvStringGrid1;
    if (kit::NoneListed(ui->StatusBar1, found.isEmpty())) {
        workplaces_.clear();
        kit::SizeListGrid(g, WcName, QStringLiteral("사업장명("), 0);
        return;
    }
    // Stored before the grid changes, since a change of current row runs AdvStringGrid1Click,
    // which looks the row up in this list.
    workplaces_ = found;
    kit::SizeListGrid(g, WcName, QStringLiteral("사업장명("), int(found.size()));
    for (int i = 0; i < found.size(); ++i)
        g->setRow(i + 1, {QString::number(i + 1), found[i].CUSTNM, QString::number(found[i].examinees)});
    kit::AlignColumns(g, {WcNumber, WcCount}, Qt::AlignCenter);
    ui->StatusBar1->clearMessage();
    // Moving to row 1 loads the visits through the row-change signal. If row 1 is already current
    // no such change comes, so the handler is called directly.
    if (g->currentRow() != 1)
        g->setCurrentCell(1, WcName);
    else
        AdvStringGrid1Click();
}

void TOUT030F1::AdvStringGrid1Click()
{
    const out030::Workplace* w = currentWorkplace();
    if (!w)
        return;
    kit::BusyCursor busy;
    const QList<out030::AssessedVisit> visits =
        out030::ListVisits(filter(), w->CUSTCD, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    busy.release();
    StringGrid* g = ui->AdvStringGrid2;
    // Sized before the test for an empty result, so the heading count and the rows follow the new
    // workplace even when it has no visits.
    kit::SizeListGrid(g, VcDeptnm, QStringLiteral("부서명("), int(visits.size()));
    if (kit::NoneListed(ui->StatusBar1, visits.isEmpty())) {
        return;
    }
    for (int i = 0; i < visits.size(); ++i) {
        const out030::AssessedVisit& v = visits[i];
        g->setRow(i + 1, {QString::number(i + 1), fmt::Dashed(v.ORDDAT), v.PATNUM, v.PATNME, v.sex, v.age, v.DEPTNM,
                          v.RSLT51, v.RSLT61, v.RSLT71, v.RSLT81, v.RSLT82, v.RSLT83, v.RSLT84});
    }
    kit::AlignColumns(g, {VcNumber, VcOrddat, VcPatnum, VcPatnme, VcSex, VcAge}, Qt::AlignCenter);
}

void TOUT030F1::AdvStringGrid2ClickCell(int row, int col)
{
    if (row != 0)
        return;
    QString key = ui->pn_sortyp->text(), direction = ui->pn_sortp2->text();
    const bool again = out030::SortByHeading(col, key, direction);
    // The labels are written before the visits are listed again, because AdvStringGrid1Click takes
    // its sort order from them.
    ui->pn_sortyp->setText(key);
    ui->pn_sortp2->setText(direction);
    if (again)
        AdvStringGrid1Click();
}

QString TOUT030F1::SheetTitle() const
{
    const out030::Workplace* w = currentWorkplace();
    const out030::Filter f = filter();
    QString title = f.fromDate + u'~' + f.toDate + u' ';
    for (const QComboBox* c : {ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq})
        title += c->currentText() + u' ';
    return title + (w ? w->CUSTNM : QString()) + QStringLiteral(" 발병위험도현황");
}

// Sheet positions count from 1: the title goes to row 1, column 2, the grid's heading row to row
// 4, and the first visit to row 5.
QList<excel::SheetCell> TOUT030F1::SheetCells() const
{
    QList<excel::SheetCell> cells{{1, 2, SheetTitle()}};
    const StringGrid* g = ui->AdvStringGrid2;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < VisitColumns; ++c)
            cells.append({r + 4, c + 1, g->cells(c, r)});
    return cells;
}

void TOUT030F1::bbt_excelClick()
{
    if (!currentWorkplace())
        return kit::NothingToExport(this);
    // The callback holds the cells by reference, so it must run before this method returns.
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}

QList<QStringList> TOUT030F1::PrintRows() const
{
    QList<QStringList> rows;
    const StringGrid* g = ui->AdvStringGrid2;
    for (int r = 1; r < g->rowCount(); ++r) {
        // A row without a number carries no visit and is not printed.
        if (g->cells(VcNumber, r).trimmed().isEmpty())
            continue;
        QStringList cells;
        for (int c = 0; c < VisitColumns; ++c)
            cells << g->cells(c, r);
        rows << cells;
    }
    return rows;
}

void TOUT030F1::bbt_printClick()
{
    const out030::Workplace* w = currentWorkplace();
    if (!w)
        return;
    const auto [from, to] = out030::PrintPeriod(filter(), w->CUSTCD);
    std::unique_ptr<report::Form> form = out030::MakeRiskList(w->CUSTNM, from, to, PrintRows());
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.jobName = form->name();
    // The message comes back from run() and is shown below, so Output is told to show none itself.
    out.showMessages = false;
    if (const QString m = out.run(report::layout(*form)).message(); !m.isEmpty())
        qvs::showMessage(this, m);
}
