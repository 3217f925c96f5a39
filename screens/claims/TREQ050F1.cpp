/*
 * Runs a three-tab tax invoice screen: claims waiting to be invoiced per workplace, issued
 * invoices, and cancelled invoices. bbt_SelectClick loads the list of the open tab and then calls
 * that list's click handler, which loads the detail rows, totals and button states. Grid rows are
 * views of the member vectors: grid row n shows element n - 1, so a vector and its grid must be
 * refilled together. Writes pass along the values the row showed, and a refused write lists the
 * data again. Printing and the statement export share printRequest.
 */
#include "screens/claims/TREQ050F1.h"
#include "ui_TREQ050F1.h"

#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Masks.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/ScreenHost.h"
#include "app/kit/WonEdit.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "records/claims/RIMREQTDT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/WorkplaceClaims.h"
#include "screens/claims/TabMarks.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPlainTextEdit>

using namespace req050;

namespace {

// Constructed at program start, this makes the screen available under its key. The factory ignores
// the parent it is given and builds the screen without one.
const qvs::ScreenRegistrar req050Screen("REQ050F1", [](QWidget*) -> QWidget* { return new TREQ050F1(nullptr); });

// The headings must match the column enums, the width lists in the constructor and the order of
// the setRow calls, since cells are filled by position. The number in parentheses in the second
// heading is the row count, and SizeListGrid receives the text before it.
const QStringList req050Workplaces = {"순번", "사업장명(0)", "사업자번호", "대표자명", "업태", "종목", "사업장주소"};
const QStringList req050Claims = {"순번", "청구번호(0)", "청구인원", "청구금액", "사업장금액", "검진종류"};
const QStringList req050Invoices = {"순번", "전표번호(0)", "청구인원", "청구금액", "실청구금액", "발행일자",
                                    "발행횟수", "회입일자"};
const QStringList req050Linked = {"순번", "청구번호(0)", "검진종류", "청구인원", "청구금액"};
const QStringList req050Issued = {"순번", "사업장명(0)", "전표번호", "청구인원", "청구금액", "실청구금액", "작성일자",
                                  "발행횟수", "수납일자", "사업자번호", "대표자명", "업태", "종목", "사업장주소"};
const QStringList req050Cancelled = {"순번", "사업장명(0)", "취소사유", "전표번호", "청구인원", "청구금액",
                                     "실청구금액", "취소일자", "취소ID", "발행일자", "발행횟수", "회입일자",
                                     "사업자번호", "대표자명", "업태", "종목", "사업장주소"};

// Asks for an empty text when the value is not a yyyymmdd date, so an unset date leaves its cell
// blank.
QString req050Day(const QString& ymd)
{
    return fmt::Dashed(ymd, fmt::NotYmd::Empty);
}

// Gives the id that kit::NumberedRadios assigned to the checked button. It gives 0 when the box
// has no button group, but -1 from Qt when a group exists with nothing checked, so callers must
// not treat 0 as the sole "none" value.
int req050Radio(QWidget* box)
{
    const auto* group = box->findChild<QButtonGroup*>();
    return group ? group->checkedId() : 0;
}

// The current data row of a grid over a typed list, -1 without one.
template <class T>
int req050Current(const StringGrid* g, const std::vector<T>& rows)
{
    // Row 0 is the heading, so with three rows, grid row 3 gives index 2 and grid row 4 gives -1.
    // A row with an empty number cell also counts as no row, which covers the blank line of an
    // empty grid.
    const int row = g->currentRow();
    return row >= 1 && row <= int(rows.size()) && !g->cells(0, row).isEmpty() ? row - 1 : -1;
}

// A print count is shown only next to a print date; without the date the cell stays blank,
// whatever the count holds.
QString req050Count(const QString& prnDate, const QString& count)
{
    return prnDate.trimmed().isEmpty() ? QString() : count;
}

// The invoice as its row shows it, for a save's or print's check.
claims::InvoiceSeen seenOf(const InvoiceRow& v)
{
    // These values let the claims functions compare the stored invoice with what the user was
    // looking at. They come from the row in memory, so that row has to be kept current after a
    // successful change, as saveTaxAmount does.
    return {.known = true, .TAXAMT = v.TAXAMT, .RECDAT = v.RECDAT, .reissues = v.reissues};
}

}  // namespace

TREQ050F1::TREQ050F1(QWidget* parent) : QWidget(parent), ui(new Ui::TREQ050F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // The screen deletes itself when closed, so nothing may keep using a pointer to it after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    kit::PrepareListGrid(ui->AdvStringGrid5, req050Workplaces, {36, 150, 90, 70, 70, 70, 200}, WorkplaceColumns);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2})
        kit::PrepareListGrid(g, req050Claims, {36, 110, 60, 90, 90, 80}, ClaimColumns);
    kit::PrepareListGrid(ui->AdvStringGrid3, req050Invoices, {36, 110, 60, 90, 90, 84, 60, 84}, InvoiceColumns);
    for (StringGrid* g : {ui->AdvStringGrid4, ui->AdvStringGrid7, ui->AdvStringGrid9})
        kit::PrepareListGrid(g, req050Linked, {36, 110, 90, 60, 90}, LinkedColumns);
    kit::PrepareListGrid(ui->AdvStringGrid6, req050Issued,
                         {36, 150, 110, 60, 90, 90, 84, 60, 84, 90, 70, 70, 70, 200}, IssuedColumns);
    kit::PrepareListGrid(ui->AdvStringGrid8, req050Cancelled,
                         {36, 150, 120, 110, 60, 90, 90, 84, 70, 84, 60, 84, 90, 70, 70, 70, 200}, CancelledColumns);
    // The claim grids carry their mark in the ClMark column, which moveClaims reads back through
    // kit::IsMarked.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2})
        new kit::RowMarker(g, ClMark, false);
    // The workplace grid has no mark column for the user to set. The callback decides from the
    // WpMark cell, which bbt_SelectClick fills for workplaces whose claims are all invoiced.
    new kit::RowMarker(ui->AdvStringGrid5, -1, false,
                       [this](int row) { return !ui->AdvStringGrid5->cells(WpMark, row).isEmpty(); });
    // The start number matters: group() hands ids counted from 1 to selectedGroup, while the print
    // kind and the sign choice count from 0 and are compared with those numbers in printRequest
    // and bbt_insert2Click.
    kit::NumberedRadios(ui->rg_seltyp, 1);
    kit::NumberedRadios(ui->rg_prntyp, 0);
    kit::NumberedRadios(ui->rg_taxtp2, 0);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst});
    const QDate today = qvs::today();
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_taxdat})
        d->setDate(today);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TREQ050F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TREQ050F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TREQ050F1::bbt_cstClick);
    // The name shown belongs to the code that was picked, so it is cleared as soon as the user
    // edits the code. textEdited does not fire for setText, so a code filled in by the program
    // leaves the name alone.
    connect(ui->ed_cst, &QLineEdit::textEdited, this, [this] { ui->pn_cst->clear(); });
    // idClicked fires for a user's click and not when a button is checked by code, so setting the
    // radios up does not start a search.
    connect(ui->rg_seltyp->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this,
            [this] { bbt_SelectClick(); });
    connect(ui->AdvStringGrid5, &StringGrid::cellClicked, this, [this] { AdvStringGrid5Click(); });
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, [this] { AdvStringGrid3Click(); });
    connect(ui->AdvStringGrid6, &StringGrid::cellClicked, this, [this] { AdvStringGrid6Click(); });
    connect(ui->AdvStringGrid8, &StringGrid::cellClicked, this, [this] { AdvStringGrid8Click(); });
    connect(ui->AdvStringGrid1, &StringGrid::cellDoubleClicked, this, [this] { bbt_PagednClick(); });
    connect(ui->AdvStringGrid2, &StringGrid::cellDoubleClicked, this, [this] { bbt_PageupClick(); });
    connect(ui->bbt_Pagedn, &QPushButton::clicked, this, &TREQ050F1::bbt_PagednClick);
    connect(ui->bbt_Pageup, &QPushButton::clicked, this, &TREQ050F1::bbt_PageupClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TREQ050F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TREQ050F1::bbt_deleteClick);
    connect(ui->bbt_taxsav, &QPushButton::clicked, this, &TREQ050F1::bbt_taxsavClick);
    connect(ui->bbt_insert2, &QPushButton::clicked, this, &TREQ050F1::bbt_insert2Click);
    connect(ui->bbt_delete2, &QPushButton::clicked, this, &TREQ050F1::bbt_delete2Click);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TREQ050F1::bbt_printClick);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TREQ050F1::bbt_excel2Click);
    connect(ui->bbt_infoma, &QPushButton::clicked, this, &TREQ050F1::bbt_infomaClick);
    billing::MarkActiveTab(ui->PageControl1);
    // Changing tabs searches only when the new tab's main grid has no current data row. A tab that
    // is already listed keeps its rows, even if the dates or the workplace code were changed
    // meanwhile; the search button or F5 refreshes them.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        billing::MarkActiveTab(ui->PageControl1);
        ui->lb_titlnm->setText(tab == 0 ? QStringLiteral("청구") : QStringLiteral("발행"));
        if (tab == 2)
            ui->bbt_print->setEnabled(false);
        const StringGrid* main = tab == 0 ? ui->AdvStringGrid5 : tab == 1 ? ui->AdvStringGrid6 : ui->AdvStringGrid8;
        if (main->currentRow() < 1 || main->cells(0, main->currentRow()).isEmpty())
            bbt_SelectClick();
    });
    // A scroll area receives mouse presses on its viewport, so a filter on the grid itself would
    // not see the right click that opens the amount editor.
    ui->AdvStringGrid3->viewport()->installEventFilter(this);
    kit::WholeWonOnly(ui->ne_reqamt, QStringLiteral("청구금액"));
    kit::WholeWonOnly(ui->ne_taxam2, QStringLiteral("실청구금액"));
    // The filter catches Enter, Escape and the loss of focus, which together decide whether a
    // typed amount is saved. The editor stays hidden until toggleAmountEditor lays it over a cell.
    ui->ne_reqamt->installEventFilter(this);
    ui->ne_reqamt->hide();
    kit::SetMask(ui->me_sendat, kit::Mask::Date);
    // These start disabled because nothing is selected yet; the click handlers enable them once a
    // suitable row is current.
    for (QWidget* b : {ui->bbt_print, ui->bbt_insert, ui->bbt_delete, ui->bbt_insert2, ui->bbt_delete2})
        b->setEnabled(false);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TREQ050F1::~TREQ050F1() = default;

void TREQ050F1::FormShow()
{
    ui->mm_remark->clear();
    // If another tab was current, this emits currentChanged and so goes through the same search
    // test as a user's tab change.
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

// Both ends of the range are passed to the loaders as yyyyMMdd text, the form in which invoice
// dates are also parsed in AdvStringGrid6Click.
QString TREQ050F1::from() const
{
    return ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
}

QString TREQ050F1::to() const
{
    return ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
}

QString TREQ050F1::group() const
{
    return selectedGroup(req050Radio(ui->rg_seltyp));
}

// The search runs only after a workplace was picked, so a cancelled pick leaves the lists as they
// are.
void TREQ050F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

// The pointer refers to an element of workplaces_ and becomes invalid when a search on the first
// tab replaces that vector. Fetch it again after a search, and test for null when no workplace row
// is current.
const InvoiceWorkplace* TREQ050F1::workplace() const
{
    const int i = req050Current(ui->AdvStringGrid5, workplaces_);
    return i < 0 ? nullptr : &workplaces_[size_t(i)];
}

// Replaces the vector behind the open tab's main grid, refills the grid and finishes in the
// matching click handler. The handler must also run for an empty result, because it is what clears
// old detail rows, totals and buttons.
void TREQ050F1::bbt_SelectClick()
{
    const QString custcd = ui->ed_cst->text().trimmed();
    const int tab = ui->PageControl1->currentIndex();
    if (tab == 0) {
        {
            // The inner block ends the busy cursor as soon as the load is done, before the grid is
            // filled.
            kit::BusyCursor busy;
            workplaces_ = loadInvoiceWorkplaces(group(), from(), to(), custcd);
        }
        StringGrid* g = ui->AdvStringGrid5;
        // SizeListGrid's result is negated, so this branch is the one taken for an empty list.
        if (kit::NoneListed(ui->StatusBar1,
                            !kit::SizeListGrid(g, WpCustnm, QStringLiteral("사업장명("), int(workplaces_.size())))) {
            // The claims belong to a workplace that is no longer listed. They are dropped before
            // the click handler runs, so no detail grid is matched against old rows.
            claims_ = {};
            for (StringGrid* c : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4})
                kit::SizeListGrid(c, 1, c->cells(1, 0).section(u'(', 0, 0), 0);
            AdvStringGrid5Click();
            return;
        }
        for (size_t i = 0; i < workplaces_.size(); ++i) {
            const InvoiceWorkplace& w = workplaces_[i];
            // 업태 is the workplace's UPTE code, 종목 its UPJO code, as the workplace screen names them.
            g->setRow(int(i) + 1, {QString::number(i + 1), w.CUSTNM, fmt::BusinessNumber(w.SAUPNO), w.CEONME, w.UPTENM, w.UPJONM,
                                   w.address});
            g->setCells(WpMark, int(i) + 1, w.allInvoiced ? QStringLiteral("◀") : QString());
        }
        kit::AlignColumns(g, {WpNumber}, Qt::AlignCenter);
        // A current row that still fits the new list is kept, so searching again stays on the same
        // row number, though not necessarily on the same workplace. With row 8 current and five
        // rows found, row 1 is chosen.
        if (g->currentRow() < 1 || g->currentRow() > int(workplaces_.size()))
            g->setCurrentCell(1, 0);
        g->viewport()->update();
        // Moving the current cell by code does not count as a click, so the detail has to be
        // loaded by an explicit call.
        AdvStringGrid5Click();
        return;
    }
    const bool cancelled = tab == 2;
    // A reference, so that the assignment below replaces issued_ or cancelled_ itself. The click
    // handlers and save methods read those members, not a local copy.
    std::vector<InvoiceRow>& rows = cancelled ? cancelled_ : issued_;
    {
        kit::BusyCursor busy;
        rows = loadInvoices(group(), from(), to(), custcd, cancelled);
    }
    StringGrid* g = cancelled ? ui->AdvStringGrid8 : ui->AdvStringGrid6;
    if (kit::NoneListed(ui->StatusBar1, !kit::SizeListGrid(g, 1, QStringLiteral("사업장명("), int(rows.size())))) {
        if (cancelled)
            AdvStringGrid8Click();
        else
            AdvStringGrid6Click();
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const InvoiceRow& v = rows[i];
        const QString n = QString::number(i + 1);
        // The two grids have different column orders, so the value lists must follow their own
        // headings. On the cancelled tab the id of the canceller is shown only when there is a
        // cancellation date.
        if (cancelled)
            g->setRow(int(i) + 1, {n, v.CUSTNM, v.REMARK, v.number(), fmt::Money(v.REQCNT), fmt::Money(v.REQAMT),
                                   fmt::Money(v.TAXAMT), req050Day(v.DELDAT),
                                   v.DELDAT.isEmpty() ? QString() : v.DELEID, req050Day(v.PRNDAT),
                                   req050Count(v.PRNDAT, v.PRNCNT), req050Day(v.RECDAT), fmt::BusinessNumber(v.SAUPNO), v.CEONME,
                                   v.UPTENM, v.UPJONM, v.address});
        else
            g->setRow(int(i) + 1, {n, v.CUSTNM, v.number(), fmt::Money(v.REQCNT), fmt::Money(v.REQAMT),
                                   fmt::Money(v.TAXAMT), req050Day(v.TAXDAT), req050Count(v.PRNDAT, v.PRNCNT),
                                   req050Day(v.RECDAT), fmt::BusinessNumber(v.SAUPNO), v.CEONME, v.UPTENM, v.UPJONM,
                                   v.address});
    }
    if (cancelled) {
        kit::AlignColumns(g, {CnNumber, CnTaxno, CnDeldat, CnDeleid, CnPrndat, CnPrncnt, CnRecdat}, Qt::AlignCenter);
        kit::AlignColumns(g, {CnReqcnt, CnReqamt, CnTaxamt}, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        kit::AlignColumns(g, {IsNumber, IsTaxno, IsTaxdat, IsPrncnt, IsRecdat, IsSaupno}, Qt::AlignCenter);
        kit::AlignColumns(g, {IsReqcnt, IsReqamt, IsTaxamt}, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (g->currentRow() < 1 || g->currentRow() > int(rows.size()))
        g->setCurrentCell(1, 0);
    if (cancelled)
        AdvStringGrid8Click();
    else
        AdvStringGrid6Click();
}

// On the first tab this reloads the claims and invoices of the current workplace and leaves the
// workplace list alone. On the other tabs the whole search runs again, since the invoices are the
// main list there.
void TREQ050F1::relistTab()
{
    if (ui->PageControl1->currentIndex() == 0)
        AdvStringGrid5Click();
    else
        bbt_SelectClick();
}

// The message comes first, while the rows it speaks of are still on screen; the list is refreshed
// once it has been closed.
void TREQ050F1::refuse(const QString& message)
{
    qvs::showMessage(this, message);
    relistTab();
}

// Serves two layouts and tells them apart by the grid's column count, so LinkedColumns and
// ClaimColumns must stay different. Either label may be null when no total is wanted. Claims of 3
// people for 30000 and 2 people for 20000 give totals of 5 and 50000. An empty list gives zero
// totals and an empty grid.
void TREQ050F1::fillClaims(StringGrid* g, const std::vector<InvoiceClaim>& rows, QLabel* count, QLabel* amount)
{
    const bool linked = g->colCount() == LinkedColumns;
    kit::SizeListGrid(g, 1, QStringLiteral("청구번호("), int(rows.size()));
    qint64 cnt = 0, amt = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const InvoiceClaim& c = rows[i];
        const QString n = QString::number(i + 1);
        if (linked)
            g->setRow(int(i) + 1, {n, c.REQNUM, c.kindText, fmt::Money(c.REQCNT), fmt::Money(c.REQAMT)});
        else
            g->setRow(int(i) + 1, {n, c.REQNUM, fmt::Money(c.REQCNT), fmt::Money(c.REQAMT), fmt::Money(c.CSTAMT),
                                   c.kindText});
        cnt += c.REQCNT;
        amt += c.REQAMT;
    }
    kit::AlignColumns(g, {0, 1}, Qt::AlignCenter);
    kit::AlignColumns(g, linked ? QList<int>{LkReqcnt, LkReqamt} : QList<int>{ClReqcnt, ClReqamt, ClCstamt},
                      Qt::AlignRight | Qt::AlignVCenter);
    if (count)
        count->setText(fmt::Money(cnt));
    if (amount)
        amount->setText(fmt::Money(amt));
}

// Resets totals, buttons and the amount editor before looking for a workplace, so the early return
// leaves nothing from the previous one. It then reloads claims_ and passes on to
// AdvStringGrid3Click for the invoice detail. Many actions end here to refresh the first tab.
void TREQ050F1::AdvStringGrid5Click()
{
    for (QLabel* p : {ui->pn_reqcnt, ui->pn_reqamt, ui->pn_reqcn2, ui->pn_reqam2})
        p->setText(QStringLiteral("0"));
    // The editor finds its invoice through the current row of claims_.invoices, so it must be
    // closed without saving before that list is replaced.
    closeAmountEditor(false);
    ui->mm_remark->clear();
    ui->bbt_insert->setEnabled(false);
    const InvoiceWorkplace* w = workplace();
    // Without a workplace the three upper detail grids are emptied here, and AdvStringGrid3Click
    // then empties the grid of linked claims because no invoice remains.
    if (!w) {
        claims_ = {};
        for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2})
            fillClaims(g, {}, nullptr, nullptr);
        kit::SizeListGrid(ui->AdvStringGrid3, IvTaxno, QStringLiteral("전표번호("), 0);
        AdvStringGrid3Click();
        return;
    }
    ui->mm_remark->setPlainText(w->address);
    {
        kit::BusyCursor busy;
        claims_ = loadWorkplaceClaims(from(), to(), w->CUSTCD);
    }
    fillClaims(ui->AdvStringGrid1, claims_.waiting, nullptr, nullptr);
    fillClaims(ui->AdvStringGrid2, claims_.selected, ui->pn_reqcnt, ui->pn_reqamt);
    // An invoice is issued from the selected claims, not the waiting ones, so the button needs at
    // least one of those.
    ui->bbt_insert->setEnabled(!claims_.selected.empty());
    StringGrid* g = ui->AdvStringGrid3;
    kit::SizeListGrid(g, IvTaxno, QStringLiteral("전표번호("), int(claims_.invoices.size()));
    for (size_t i = 0; i < claims_.invoices.size(); ++i) {
        const InvoiceRow& v = claims_.invoices[i];
        g->setRow(int(i) + 1, {QString::number(i + 1), v.number(), fmt::Money(v.REQCNT), fmt::Money(v.REQAMT),
                               fmt::Money(v.TAXAMT), req050Day(v.PRNDAT), req050Count(v.PRNDAT, v.PRNCNT),
                               req050Day(v.RECDAT)});
    }
    kit::AlignColumns(g, {IvNumber, IvTaxno}, Qt::AlignCenter);
    kit::AlignColumns(g, {IvReqcnt, IvReqamt, IvTaxamt}, Qt::AlignRight | Qt::AlignVCenter);
    if (!claims_.invoices.empty() && (g->currentRow() < 1 || g->currentRow() > int(claims_.invoices.size())))
        g->setCurrentCell(1, 0);
    AdvStringGrid3Click();
}

// Cancelling and printing are enabled only with a current invoice. The reason field is cleared
// too, so a reason typed for one invoice is not carried over to the next.
void TREQ050F1::AdvStringGrid3Click()
{
    ui->pn_reqcn2->setText(QStringLiteral("0"));
    ui->pn_reqam2->setText(QStringLiteral("0"));
    ui->bbt_delete->setEnabled(false);
    ui->bbt_print->setEnabled(false);
    ui->ed_remark->clear();
    closeAmountEditor(false);
    const int i = req050Current(ui->AdvStringGrid3, claims_.invoices);
    if (i < 0) {
        invoiceClaims_.clear();
        fillClaims(ui->AdvStringGrid4, {}, nullptr, nullptr);
        return;
    }
    ui->bbt_delete->setEnabled(true);
    ui->bbt_print->setEnabled(true);
    invoiceClaims_ = loadInvoiceClaims(claims_.invoices[size_t(i)].number());
    fillClaims(ui->AdvStringGrid4, invoiceClaims_, ui->pn_reqcn2, ui->pn_reqam2);
}

void TREQ050F1::AdvStringGrid6Click()
{
    ui->pn_reqcn3->setText(QStringLiteral("0"));
    ui->pn_reqam3->setText(QStringLiteral("0"));
    ui->ne_taxam2->setValue(0);
    for (QWidget* b : {ui->bbt_insert2, ui->bbt_delete2, ui->bbt_print})
        b->setEnabled(false);
    const int i = req050Current(ui->AdvStringGrid6, issued_);
    if (i < 0) {
        issuedClaims_.clear();
        fillClaims(ui->AdvStringGrid7, {}, nullptr, nullptr);
        return;
    }
    // Not a const copy: the reissue count found below is stored in issued_, from where seenOf
    // takes it when the invoice is later reissued, cancelled or printed.
    InvoiceRow& v = issued_[size_t(i)];
    ui->bbt_delete2->setEnabled(true);
    ui->bbt_print->setEnabled(true);
    // An empty or malformed date gives an invalid QDate, in which case today is offered instead.
    const QDate written = QDate::fromString(v.TAXDAT, QStringLiteral("yyyyMMdd"));
    ui->dtp_taxdat->setDate(written.isValid() ? written : qvs::today());
    ui->ne_taxam2->setValue(double(v.TAXAMT));
    // Reissuing is offered only for invoices made from claims, the same condition bbt_insert2Click
    // tests again before it acts.
    ui->bbt_insert2->setEnabled(v.fromClaims());
    if (v.fromClaims())
        v.reissues = countReissues(v.number());
    // The claims are looked up by TAXNO2 here, while the reissue count above and the first tab's
    // claim lookup use number().
    issuedClaims_ = loadInvoiceClaims(v.TAXNO2);
    fillClaims(ui->AdvStringGrid7, issuedClaims_, ui->pn_reqcn3, ui->pn_reqam3);
}

void TREQ050F1::AdvStringGrid8Click()
{
    ui->pn_reqcn4->setText(QStringLiteral("0"));
    ui->pn_reqam4->setText(QStringLiteral("0"));
    const int i = req050Current(ui->AdvStringGrid8, cancelled_);
    // A cancelled invoice's claims are found through the row's REQNUM with the REQ lookup, not
    // through the invoice number. Without a current row the list is emptied, which also sets the
    // totals to zero.
    cancelledClaims_ = i < 0 ? std::vector<InvoiceClaim>{}
                             : loadInvoiceClaims(cancelled_[size_t(i)].REQNUM, QStringLiteral("REQ"));
    fillClaims(ui->AdvStringGrid9, cancelledClaims_, ui->pn_reqcn4, ui->pn_reqam4);
}

// Moves marked claims between the waiting grid (down) and the selected grid (up). A current row is
// required before anything happens, but the marks decide what is moved, so the current row itself
// moves only if it is marked.
void TREQ050F1::moveClaims(bool down)
{
    StringGrid* g = down ? ui->AdvStringGrid1 : ui->AdvStringGrid2;
    const std::vector<InvoiceClaim>& rows = down ? claims_.waiting : claims_.selected;
    if (!workplace() || req050Current(g, rows) < 0)
        return;
    // Only moving claims back up asks for confirmation.
    if (!down && !qvs::askWarning(this, QStringLiteral("세금계산서 발행 자료가 삭제됩니다.")))
        return;
    // Copies are taken because the refresh at the end replaces claims_, the vector that rows
    // refers to.
    std::vector<InvoiceClaim> marked;
    for (int r = 1; r <= int(rows.size()); ++r)
        if (kit::IsMarked(g, ClMark, r))
            marked.push_back(rows[size_t(r - 1)]);
    if (marked.empty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    // Only the "changed since listed" exception is turned into a message and a refresh; other
    // exceptions pass on to the caller. The busy cursor is inside the try block, so it is gone
    // before the message appears.
    try {
        kit::BusyCursor busy;
        markClaims(marked, down);
    } catch (const ClaimsChangedSinceListed& e) {
        refuse(e.message());
        return;
    }
    // Several claims may have been moved, but the status line names just the last marked one.
    const InvoiceClaim& last = marked.back();
    ui->StatusBar1->showMessage(last.REQNUM + u' ' + last.kindText + QStringLiteral(" 자료가 등록되었습니다."));
    AdvStringGrid5Click();
}

void TREQ050F1::bbt_PagednClick()
{
    moveClaims(true);
}

void TREQ050F1::bbt_PageupClick()
{
    moveClaims(false);
}

// Issues one invoice from the selected claims of the current workplace. The claims are passed as
// they were listed, so a change made elsewhere can be detected when writing.
void TREQ050F1::bbt_insertClick()
{
    const InvoiceWorkplace* w = workplace();
    if (!w || claims_.selected.empty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("전표생성을 진행하시겠습니까?")))
        return;
    const QString custnm = w->CUSTNM;
    const QString taxdat = ui->dtp_taxdat->date().toString(QStringLiteral("yyyyMMdd"));
    // Declared outside the lambda because the status message reads the date and number from it
    // after the write.
    RIMREQTMT invoice;
    const auto issue = [&] {
        invoice.IssueFromClaims(taxdat, QStringLiteral("2"), from(), to(), w->CUSTCD, w->SAUPNO,
                                listedClaims(claims_.selected));
    };
    // A refusal (the claims changed since listed) and a failure both list the tab again.
    if (!kit::WriteOrTell(
            this, QStringLiteral("전표를 생성하지 못했습니다. 바뀐 자료는 없습니다. 다시 조회한 뒤 다시 하십시오."),
            issue)) {
        relistTab();
        return;
    }
    ui->StatusBar1->showMessage(custnm + u' ' + invoice.TAXDAT.text() + u' ' + invoice.TAXNUM.text() +
                                QStringLiteral(" 자료가 전표생성 되었습니다."));
    AdvStringGrid5Click();
}

// Cancels the current invoice of the first tab. It needs linked claims, a reason, no receipt date
// and the user's consent, tested in that order, so the question is not asked for an invoice that
// would be turned down here.
void TREQ050F1::bbt_deleteClick()
{
    const int i = req050Current(ui->AdvStringGrid3, claims_.invoices);
    if (i < 0 || invoiceClaims_.empty())
        return;
    if (ui->ed_remark->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("취소사유가 없습니다."));
        ui->ed_remark->setFocus();
        ui->ed_remark->selectAll();
        return;
    }
    // A copy, so the values passed on and shown in the status line do not depend on claims_, which
    // the refresh replaces.
    const InvoiceRow v = claims_.invoices[size_t(i)];
    if (!v.RECDAT.trimmed().isEmpty()) {
        qvs::showMessage(this, claims::kInvoiceReceivedMessage);
        return;
    }
    if (!qvs::askWarning(this, QStringLiteral("전표자료를 취소하시겠습니까?")))
        return;
    claims::InvoiceCancel result;
    {
        kit::BusyCursor busy;
        result = claims::cancelTaxInvoice(v.TAXDAT, v.TAXNUM, ui->ed_remark->text().trimmed(),
                                          qvs::today().toString(QStringLiteral("yyyyMMdd")), G_UserId,
                                          seenOf(v));
    }
    // Every outcome other than Cancelled is treated as a refusal: its message is shown and the tab
    // is listed again.
    if (result.result != claims::InvoiceCancelResult::Cancelled) {
        refuse(result.message);
        return;
    }
    const InvoiceWorkplace* w = workplace();
    ui->StatusBar1->showMessage((w ? w->CUSTNM : QString()) + u' ' + v.TAXDAT + u' ' + v.TAXNUM +
                                QStringLiteral(" 자료가 전표취소 되었습니다."));
    AdvStringGrid5Click();
}

bool TREQ050F1::eventFilter(QObject* watched, QEvent* e)
{
    // The press is swallowed, so a right click does not change the current row. The editor
    // therefore opens on the row that was already current, not necessarily on the one under the
    // mouse.
    if (watched == ui->AdvStringGrid3->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        toggleAmountEditor();
        return true;
    }
    // Enter saves and Escape discards. Both keys stop here so they do not also act on the screen,
    // and Escape returns the focus to the grid.
    if (watched == ui->ne_reqamt && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            closeAmountEditor(true);
            return true;
        }
        if (key == Qt::Key_Escape) {
            closeAmountEditor(false);
            ui->AdvStringGrid3->setFocus();
            return true;
        }
    }
    // Leaving the editor saves the amount. Hiding it also takes its focus away, and the visibility
    // test keeps that from starting a second save.
    if (watched == ui->ne_reqamt && e->type() == QEvent::FocusOut && ui->ne_reqamt->isVisible())
        closeAmountEditor(true);
    return QWidget::eventFilter(watched, e);
}

void TREQ050F1::toggleAmountEditor()
{
    StringGrid* g = ui->AdvStringGrid3;
    const int i = req050Current(g, claims_.invoices);
    // An invoice with a receipt date cannot have its amount edited; the same goes when no invoice
    // row is current.
    if (i < 0 || !claims_.invoices[size_t(i)].RECDAT.trimmed().isEmpty()) {
        closeAmountEditor(false);
        return;
    }
    if (ui->ne_reqamt->isVisible()) {
        closeAmountEditor(false);
        return;
    }
    const int row = i + 1;
    // The cell's rectangle is in viewport coordinates while the editor is placed in the screen's,
    // hence the mapping. The editor starts 3 pixels further left and is 3 wider, so the right
    // edges meet: a cell at 200 with width 90 gives an editor from 197 to 290.
    const QRect cell = g->visualItemRect(g->item(row, IvTaxamt));
    const QPoint at = g->viewport()->mapTo(this, cell.topLeft());
    ui->ne_reqamt->setGeometry(at.x() - 3, at.y(), g->columnWidth(IvTaxamt) + 3, cell.height());
    ui->ne_reqamt->setValue(double(claims_.invoices[size_t(i)].TAXAMT));
    ui->ne_reqamt->show();
    ui->ne_reqamt->raise();
    ui->ne_reqamt->setFocus();
    ui->ne_reqamt->selectAll();
}

// Does nothing when the editor is hidden, so callers may call it freely. The amount goes to the
// row that is current at this moment, so close the editor before changing the list.
void TREQ050F1::closeAmountEditor(bool save)
{
    if (!ui->ne_reqamt->isVisible())
        return;
    // Read before the field is reset to 0 below, or the typed amount would be lost. An empty
    // result means there is no usable amount, and nothing is saved.
    const std::optional<qint64> amount = kit::TypedWon(ui->ne_reqamt);
    ui->ne_reqamt->hide();
    ui->ne_reqamt->setValue(0);
    const int i = req050Current(ui->AdvStringGrid3, claims_.invoices);
    if (save && i >= 0 && amount)
        saveTaxAmount(i, *amount);
}

// Writes the amount the row already holds. An amount typed into the cell editor goes through
// closeAmountEditor instead.
void TREQ050F1::bbt_taxsavClick()
{
    if (const int i = req050Current(ui->AdvStringGrid3, claims_.invoices); i >= 0)
        saveTaxAmount(i, claims_.invoices[size_t(i)].TAXAMT);
}

// Writes the amount and, on success, updates the vector and the one cell without reloading. Both
// failure paths relist, which replaces claims_ and leaves v dangling, so they must return straight
// away.
void TREQ050F1::saveTaxAmount(int i, qint64 amount)
{
    InvoiceRow& v = claims_.invoices[size_t(i)];
    claims::InvoiceWrite result;
    if (!kit::WriteOrTell(this, QStringLiteral("전표를 수정하지 못했습니다. 바뀐 자료는 없습니다. 다시 조회한 뒤 다시 하십시오."),
                          [&] { result = claims::amendTaxAmount(v.TAXDAT, v.TAXNUM, amount, seenOf(v)); })) {
        // The editor can outlive its tab: the first tab's rows are listed again.
        AdvStringGrid5Click();
        return;
    }
    if (!result.written) {
        qvs::showMessage(this, result.message);
        AdvStringGrid5Click();
        return;
    }
    // The row in memory has to follow the stored amount; otherwise the next seenOf would report
    // the old one and the next change would no longer match.
    v.TAXAMT = amount;
    ui->AdvStringGrid3->setCells(IvTaxamt, i + 1, fmt::Money(amount));
    ui->StatusBar1->showMessage(v.TAXDAT + u' ' + v.TAXNUM + QStringLiteral(" 자료가 전표수정 되었습니다."));
}

// Makes a further invoice from an issued one, with the amount and sign chosen on the second tab. A
// write error, a refusal and a success are handled separately, and each of them lists the tab
// again.
void TREQ050F1::bbt_insert2Click()
{
    const int i = req050Current(ui->AdvStringGrid6, issued_);
    if (i < 0 || !issued_[size_t(i)].fromClaims())
        return;
    if (!qvs::askWarning(this, QStringLiteral("전표생성을 진행하시겠습니까?")))
        return;
    // A copy, because both the refusal path and the final search replace issued_.
    const InvoiceRow v = issued_[size_t(i)];
    const std::optional<qint64> typed = kit::TakeWon(ui->ne_taxam2, QStringLiteral("실청구금액"));
    if (!typed)
        return;
    // With the first sign choice the amount is made negative whatever was typed: 50000 and -50000
    // both become -50000. With another choice it is used as typed.
    qint64 amount = *typed;
    if (req050Radio(ui->rg_taxtp2) == 0)
        amount = -qAbs(amount);
    claims::InvoiceWrite made;
    if (!kit::WriteOrTell(this, QStringLiteral("전표를 생성하지 못했습니다. 바뀐 자료는 없습니다. 다시 조회한 뒤 다시 하십시오."),
                          [&] { made = claims::reissueTaxInvoice(v.TAXDAT, v.TAXNUM, amount, seenOf(v)); })) {
        relistTab();
        return;
    }
    if (!made.written) {
        refuse(made.message);
        return;
    }
    ui->StatusBar1->showMessage(v.CUSTNM + u' ' + made.TAXDAT + u' ' + made.TAXNUM +
                                QStringLiteral(" 자료가 전표생성 되었습니다."));
    bbt_SelectClick();
}

// Cancels the current invoice of the issued tab, using that tab's own reason field. It ends with a
// full search rather than a detail refresh, because the invoice is a row of the main list.
void TREQ050F1::bbt_delete2Click()
{
    const int i = req050Current(ui->AdvStringGrid6, issued_);
    if (i < 0)
        return;
    if (ui->ed_remak2->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("취소사유가 없습니다."));
        ui->ed_remak2->setFocus();
        ui->ed_remak2->selectAll();
        return;
    }
    if (!qvs::askWarning(this, QStringLiteral("전표자료를 취소하시겠습니까?")))
        return;
    const InvoiceRow v = issued_[size_t(i)];
    claims::InvoiceCancel result;
    {
        kit::BusyCursor busy;
        result = claims::cancelTaxInvoice(v.TAXDAT, v.TAXNUM, ui->ed_remak2->text().trimmed(),
                                          qvs::today().toString(QStringLiteral("yyyyMMdd")), G_UserId,
                                          seenOf(v));
    }
    if (result.result != claims::InvoiceCancelResult::Cancelled) {
        refuse(result.message);
        return;
    }
    ui->StatusBar1->showMessage(v.CUSTNM + u' ' + v.TAXDAT + u' ' + v.TAXNUM +
                                QStringLiteral(" 자료가 전표취소 되었습니다."));
    bbt_SelectClick();
}

// Collects what the current row needs for printing, and is also used for the statement export. The
// result is empty on the cancelled tab or when no invoice is current.
std::optional<PrintRequest> TREQ050F1::printRequest()
{
    PrintRequest q;
    const int tab = ui->PageControl1->currentIndex();
    if (tab == 0) {
        const int i = req050Current(ui->AdvStringGrid3, claims_.invoices);
        const InvoiceWorkplace* w = workplace();
        if (i < 0 || !w)
            return std::nullopt;
        q.invoice = claims_.invoices[size_t(i)];
        // On the first tab the workplace details are taken from the workplace row, since that is
        // the list the invoice was opened from.
        q.invoice.CUSTNM = w->CUSTNM;
        q.invoice.CUSTCD = w->CUSTCD;
        q.invoice.CSTCD2 = w->CSTCD2;
        q.claims = invoiceClaims_;
        q.printDate = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    } else if (tab == 1) {
        const int i = req050Current(ui->AdvStringGrid6, issued_);
        if (i < 0)
            return std::nullopt;
        q.invoice = issued_[size_t(i)];
        q.claims = issuedClaims_;
        // The issued tab prints with the invoice's own date and falls back to today when it is
        // empty; the first tab uses today.
        q.printDate = q.invoice.TAXDAT.isEmpty() ? qvs::today().toString(QStringLiteral("yyyyMMdd"))
                                                 : q.invoice.TAXDAT;
    } else {
        return std::nullopt;
    }
    q.typedDeadline = ui->me_sendat->text();
    // Kind 0 prints both papers, 1 the invoice alone and 2 the statement alone.
    const int kind = req050Radio(ui->rg_prntyp);
    q.invoicePage = kind != 2;
    q.statement = kind != 1;
    return q;
}

// Checks that the stored invoice still matches the row, prepares the data, prints the chosen
// papers and logs the result. The check comes before the preparation, so nothing is prepared for
// an invoice that has changed.
void TREQ050F1::bbt_printClick()
{
    const std::optional<PrintRequest> q = printRequest();
    if (!q)
        return;
    PrintJob job;
    QString changed;
    {
        kit::BusyCursor busy;
        changed = claims::invoiceNotAsSeen(q->invoice.TAXDAT, q->invoice.TAXNUM, seenOf(q->invoice),
                                           QStringLiteral("인쇄로"), QStringLiteral("인쇄하지"));
        if (changed.isEmpty())
            job = preparePrint(*q);
    }
    // Messages wait until the block above has ended, so they do not appear under a busy cursor.
    if (!changed.isEmpty()) {
        refuse(changed);
        return;
    }
    if (!job.error.isEmpty()) {
        qvs::showMessage(this, job.error);
        return;
    }
    auto form = makeTaxInvoiceForm();
    const report::PrintRun printRun(this);
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    bool printed = false;
    QStringList problems;
    // The preview's title, the printer's job and the PDF the preview offers are named after the paper.
    const auto run = [&](const QString& name) {
        out.jobName = out.paper = name == u"QuickRep1" ? QStringLiteral("세금계산서") : QStringLiteral("검진내역서");
        const report::OutputResult r = out.run(report::layout(form->report(name)));
        printed = printed || r.reachedPrinter();
        if (!r.message().isEmpty())
            problems << r.message();
    };
    // The form must be filled before run, because run lays out the report from the form's current
    // contents.
    if (q->invoicePage) {
        fillInvoice(*form, job.page);
        run(QStringLiteral("QuickRep1"));
    }
    if (q->statement) {
        fillStatement(*form, job.header, job.rows, G_LogoImage);
        run(QStringLiteral("QuickRep2"));
    }
    // Only a print that reached a printer counts: it is logged and stamps the invoice.
    if (printed) {
        // Logged once per print action, even when both papers were printed. The refresh then reads
        // the invoice again, so the row matches what is stored now.
        RIMREQTDT().LogPrint(q->invoice.TAXDAT, q->invoice.TAXNUM, q->printDate, job.LSTDAT);
        relistTab();
    }
    if (!problems.isEmpty())
        qvs::showMessage(this, problems.join(u'\n'));
}

// Builds the sheet without writing it. Print kind 2 gives the statement of the current invoice;
// other kinds give the list of the issued or cancelled tab. The first tab has no list export, so
// it returns no cells, which the caller reports as nothing to export.
QList<billing::Cell> TREQ050F1::exportCells()
{
    const int tab = ui->PageControl1->currentIndex();
    if (req050Radio(ui->rg_prntyp) == 2) {
        std::optional<PrintRequest> q = printRequest();
        if (!q)
            return tab == 2 ? statementSheet({}, {}, {}, {}, {}, 0) : QList<billing::Cell>{};
        q->invoicePage = false;
        q->statement = true;
        PrintJob job;
        {
            kit::BusyCursor busy;
            job = preparePrint(*q);
        }
        return statementSheet(job.customerName, job.customerNumber, job.firstDate, job.lastDate, job.rows,
                              job.lastClaimCount);
    }
    if (tab == 0)
        return {};
    const bool cancelled = tab == 2;
    const StringGrid* g = cancelled ? ui->AdvStringGrid8 : ui->AdvStringGrid6;
    const int columns = cancelled ? int(CancelledColumns) : int(IssuedColumns);
    QList<QStringList> rows;
    // Starts at row 0, so the headings are exported along with the data, and the cells are taken
    // as displayed rather than from the vectors.
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << g->cells(c, r);
        rows << row;
    }
    // The title takes dates and workplace name from the search fields as they are now, not as they
    // were when the list was loaded.
    const QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                          ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ui->pn_cst->text() +
                          (cancelled ? QStringLiteral(" 세금계산서취소내역") : QStringLiteral(" 세금계산서발행내역"));
    return listSheet(title, rows);
}

// The cells are built before the export helper is called, so an empty result ends with a message
// and no file is involved.
void TREQ050F1::bbt_excel2Click()
{
    const QList<billing::Cell> cells = exportCells();
    if (cells.isEmpty())
        return kit::NothingToExport(this);
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}

void TREQ050F1::bbt_infomaClick()
{
    // Works only inside a screen host; without one the button does nothing.
    if (kit::ScreenHost* host = kit::HostOf(this))
        host->openChild(QStringLiteral("HEL021F1"), 50);
}
