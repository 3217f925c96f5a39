/*
 * Runs the money-received screen for billed examinations: seven tabs list invoices, receipts,
 * workplaces, persons and claim units, and the first tab's panel records or cancels a receipt. A
 * query starts at bbt_SelectClick, which fills the grid of the tab in front from the req060
 * loaders and keeps most results in members such as ledger_, receipts_ and invoices_. Grid row n
 * stands for element n - 1 of that member, so grid and member must be refilled together. Saves
 * write first, then query again, and only then report in the status bar. The filling_ flag keeps
 * the fields' change handlers quiet while code fills them.
 */
#include "screens/claims/TREQ060F1.h"
#include "ui_TREQ060F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Institution.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Masks.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Search.h"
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
#include "records/claims/LedgerReceipts.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUET.h"
#include "records/master/RIMMEMOTT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/claims/TREQ060F2.h"
#include "screens/claims/TabMarks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <cmath>

namespace {

// Enters the screen under its name at program start, through the constructor of a static object.
// The factory gives no parent; the widget frees itself on closing, because the constructor sets
// WA_DeleteOnClose.
const qvs::ScreenRegistrar req060Screen("REQ060F1", [](QWidget*) -> QWidget* { return new TREQ060F1(nullptr); });

// Heading texts by column index. The setRow calls give their values in this same order, and the
// width lists in the constructor have one entry per heading, so a column added here has to be
// added in those places and in the column enumeration too. The "(0)" marks the heading that
// carries the row count after a query.
const QStringList req060Ledger = {"순번", "작성일자", "사업장번호", "사업장명(0)", "실시기간", "검진종류",
                                  "미수금액", "입금액", "메모", "사업장소재지", "전화번호", "종목", "대표자",
                                  "영수증번호", "폐업일자", "등록일자", "납부기한", "매출금액", "입금일자",
                                  "감면금액", "환수금액"};
const QStringList req060Desk = {"순번", "수납일자", "수납금액", "미수금액", "수수료", "작성자", "입금형태"};
const QStringList req060Receipts = {"순번", "영수증번호", "입금일자", "사업장번호", "사업장명(0)", "매출금액",
                                    "입금총액", "입금액", "감면금액", "미수금액", "입금형태", "메모",
                                    "사업장소재지", "전화번호", "종목", "대표자", "등록일자", "검진종류",
                                    "실시기간", "납부기한", "작성일자", "폐업일자"};
const QStringList req060Workplaces = {"순번", "영수증번호", "사업장명(0)", "전화번호", "사업자번호", "대표자명",
                                      "사업장주소"};
const QStringList req060Invoices = {"순번", "실시기간(0)", "등록일자", "검진종류", "메모", "미수금액", "입금액",
                                    "수수료", "작성일자"};
const QStringList req060Visits = {"순번", "검진일자", "주민등록번호", "수진자명", "검진종류", "유해인자(0)",
                                  "사업장금액"};
const QStringList req060Persons = {"순번", "입금일자", "수진번호", "수진자명", "주민등록번호", "매출금액", "입금액",
                                   "감면금액", "미수금액", "환수금액", "입금형태", "주소(0)", "전화번호", "검진일자",
                                   "검진종류"};
const QStringList req060WorkplaceReceipts = {"순번", "영수증번호", "입금일자", "검진종류", "작성일자", "사업장번호",
                                             "사업장명(0)", "매출금액", "입금액", "감면금액", "미수금액",
                                             "환수금액", "입금형태"};
const QStringList req060Cancer = {"순번", "청구번호", "청구인원", "청구금액", "입금일자", "수납금액", "파일명(0)",
                                  "비고"};
const QStringList req060Small = {"순번", "청구번호", "청구인원", "청구금액", "입금일자", "수납금액", "사업장명(0)",
                                 "비고"};

// Turns "20240110" into "2024-01-10"; text that is no full date becomes an empty cell, as
// NotYmd::Empty asks.
QString req060Day(const QString& ymd)
{
    return fmt::Dashed(ymd, fmt::NotYmd::Empty);
}

// Cuts a bare ten-digit number 3-2-5: "1234567890" becomes "123-45-67890". The input has to come
// without dashes, and an empty number stays empty instead of showing as "--".
QString req060Saupno(const QString& s)
{
    return s.isEmpty() ? QString() : s.left(3) + "-" + s.mid(3, 2) + "-" + s.mid(5, 5);
}

// The digits of a masked date edit.
QString req060Typed(const QLineEdit* e)
{
    // With nothing typed, a masked field may still hand back its dashes; with those removed and
    // the rest trimmed the result is empty, which is what the callers test for.
    QString t = e->text();
    t.remove(QLatin1Char('-'));
    return t.trimmed();
}

// Gives the typed amount as plain digits without separators, the form the record calls take. A
// field with no usable amount counts as "0".
QString req060Won(const TNumEdit* e)
{
    return QString::number(kit::TypedWon(e).value_or(0));
}

// A count of examinees is no money: the field's number, rounded.
QString req060Count(TNumEdit* e)
{
    return QString::number(fmt::RoundWon(e->Value()));
}

// Reads the number of the chosen button in a radio box. A box without a button group gives 0,
// while a group with nothing chosen gives -1, as QButtonGroup::checkedId does.
int req060Radio(QWidget* box)
{
    const auto* group = box->findChild<QButtonGroup*>();
    return group ? group->checkedId() : 0;
}

// Draws the cells of a row, from column `from` to `to`, in the colour.
void req060Paint(StringGrid* g, int row, int from, int to, const QColor& colour)
{
    // Both ends are included. Cells without an item are passed over, so a row has to be filled
    // before it is painted.
    for (int c = from; c <= to; ++c)
        if (GridItem* item = g->item(row, c))
            item->setForeground(colour);
}

// The eight-digit form, such as "20240110", in which dates go to the filters and records. In this
// form text order is also date order.
QString req060Ymd(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// Lists column numbers with both ends included: (12, 16) gives 12, 13, 14, 15, 16. A start beyond
// the end gives an empty list.
QList<int> req060Span(int from, int to)
{
    QList<int> cols;
    for (int c = from; c <= to; ++c)
        cols << c;
    return cols;
}

// Centred and right-aligned columns of a filled grid; the others stay left.
void req060Align(StringGrid* g, const QList<int>& centred, const QList<int>& right)
{
    kit::AlignColumns(g, centred, Qt::AlignHCenter);
    kit::AlignColumns(g, right, Qt::AlignRight);
}

}  // namespace

// Builds the screen in steps that depend on each other: the widgets first, then the grids and
// radio boxes, then the connections. No query runs here; dates and the code lists wait for the
// first showEvent.
TREQ060F1::TREQ060F1(QWidget* parent) : QWidget(parent), ui(new Ui::TREQ060F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // These four fields take whole won only. The caption goes along as the field's name for the
    // helper's messages.
    for (auto [field, caption] : {std::pair{ui->ne_susamt, "수수료"}, std::pair{ui->ne_redamt, "공단환수"},
                                  std::pair{ui->ne_recam6, "수납금액"}, std::pair{ui->ne_recam7, "수납금액"}})
        kit::WholeWonOnly(field, QString::fromUtf8(caption));
    // 입 금 액 is what is received now, a part of what is outstanding or all of it.
    kit::WholeWonOnly(ui->ne_misamt, QStringLiteral("입금액"),
                      {[this] { return mostNow(); }, [this] { return req060::amountWords(mostNow()); }});
    // The program fills these: what the row holds.
    for (TNumEdit* e : {ui->ne_pkgamt, ui->ne_recamt}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // Explains to the clerk why the field already holds a number: the outstanding amount is put in
    // first, and recomputeAmount replaces it whenever the fee or the recovery changes.
    ui->ne_misamt->setToolTip(
        QStringLiteral("이번에 받은 금액을 입력합니다. 미수금액(매출금액 − 수납금액 − 공단환수 − 수 수 료)이 "
                       "먼저 들어 있고, 수 수 료나 공단환수를 입력하면 다시 계산됩니다."));
    // From here to grid 10, each call passes the headings, one width per heading and the column
    // count. For this grid that is 21 headings and 21 widths.
    kit::PrepareListGrid(ui->AdvStringGrid1, req060Ledger,
                         {36, 80, 90, 160, 170, 80, 80, 80, 140, 200, 90, 70, 70, 70, 80, 80, 80, 80, 80, 70, 70},
                         LedgerColumns);
    kit::PrepareListGrid(ui->AdvStringGrid8, req060Desk, {36, 80, 80, 80, 60, 70, 70}, DeskColumns);
    kit::PrepareListGrid(ui->AdvStringGrid2, req060Receipts,
                         {36, 70, 80, 90, 160, 80, 80, 80, 70, 80, 70, 140, 200, 90, 70, 70, 80, 80, 170, 80, 80,
                          80},
                         ReceiptColumns);
    kit::PrepareListGrid(ui->AdvStringGrid3, req060Workplaces, {36, 70, 160, 90, 90, 70, 200}, WorkplaceColumns);
    kit::PrepareListGrid(ui->AdvStringGrid4, req060Invoices, {36, 170, 80, 90, 140, 80, 80, 70, 80}, InvoiceColumns);
    kit::PrepareListGrid(ui->AdvStringGrid6, req060Visits, {36, 80, 110, 70, 90, 200, 90}, VisitColumns);
    kit::PrepareListGrid(ui->AdvStringGrid5, req060Persons,
                         {36, 80, 80, 70, 110, 80, 80, 70, 80, 70, 60, 200, 90, 80, 90}, PersonColumns);
    kit::PrepareListGrid(ui->AdvStringGrid7, req060WorkplaceReceipts,
                         {36, 70, 80, 80, 80, 90, 160, 80, 80, 70, 80, 70, 70}, WorkplaceReceiptColumns);
    kit::PrepareListGrid(ui->AdvStringGrid9, req060Cancer, {36, 110, 60, 90, 80, 90, 200, 120}, UnitColumns);
    kit::PrepareListGrid(ui->AdvStringGrid10, req060Small, {36, 110, 60, 90, 80, 90, 200, 120}, UnitColumns);
    // Makes column RcMark of the receipt grid markable; bbt_insert2Click later asks kit::IsMarked
    // about the same column to find the rows to change.
    new kit::RowMarker(ui->AdvStringGrid2, RcMark, false);
    kit::NumberedRadios(ui->rg_seltyp, 0);
    kit::NumberedRadios(ui->rg_reqgrp, 1);
    kit::NumberedRadios(ui->rg_rectyp, 0);
    kit::NumberedRadios(ui->rg_usetyp, 1);
    kit::NumberedRadios(ui->rg_cardtp, 1);
    kit::NumberedRadios(ui->rg_usetp2, 1);
    kit::NumberedRadios(ui->rg_prntyp, 2);
    ui->cbx_dtltyp->setChecked(true);
    // Both boxes belong to the receipt tab alone. The tab handler shows and hides them, but it
    // runs only on a change of tab, so the starting state has to be set here.
    ui->rg_usetyp->hide();
    ui->rg_cardtp->hide();
    // These act on a listed row, so they start disabled; AdvStringGrid1Click turns them on once a
    // row is chosen and off again when there is none.
    for (QPushButton* b : {ui->bbt_insert, ui->bbt_delete, ui->bbt_print2})
        b->setEnabled(false);
    // Rewriting and cancelling need a listed unit and wait for a click on grid 9 or 10. The insert
    // buttons of the two tabs stay enabled, since a new entry needs no row.
    ui->bbt_update6->setEnabled(false);
    ui->bbt_delete6->setEnabled(false);
    ui->bbt_update7->setEnabled(false);
    ui->bbt_delete7->setEnabled(false);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_cstcd7});

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TREQ060F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TREQ060F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TREQ060F1::bbt_cstClick);
    // A name belongs to the code it was looked up for. As soon as the code is edited the old name
    // goes, so the two never show different workplaces.
    connect(ui->ed_cst, &QLineEdit::textChanged, this, [this] { ui->pn_cst->clear(); });
    // idClicked comes from a click and not from a choice set by code, so setting these boxes in
    // the program starts no query.
    for (QWidget* box : {ui->rg_rectyp, ui->rg_seltyp, ui->rg_reqgrp, ui->rg_usetyp, ui->rg_cardtp})
        connect(box->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    // Row 0 is the heading: a click there sorts by that column, while a click on a data row fills
    // the receipt panel. Grids 2 and 5 take heading clicks the same way.
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            sortBy(ui->AdvStringGrid1, col);
        else
            AdvStringGrid1Click();
    });
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            sortBy(ui->AdvStringGrid2, col);
        else
            AdvStringGrid2Click();
    });
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, [this] { AdvStringGrid3Click(); });
    connect(ui->AdvStringGrid5, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            sortBy(ui->AdvStringGrid5, col);
    });
    connect(ui->AdvStringGrid4, &StringGrid::cellClicked, this, [this] { AdvStringGrid4Click(); });
    // The check box decides how invoices are detailed, so the chosen workplace's invoices are
    // loaded again. The workplace list itself stays as it is.
    connect(ui->cbx_dtltyp, &QCheckBox::clicked, this, [this] { AdvStringGrid3Click(); });
    connect(ui->bbt_insert3, &QPushButton::clicked, this, &TREQ060F1::bbt_insert3Click);
    connect(ui->bbt_delete3, &QPushButton::clicked, this, &TREQ060F1::bbt_delete3Click);
    connect(ui->AdvStringGrid8, &StringGrid::cellClicked, this, [this] { AdvStringGrid8Click(); });
    connect(ui->AdvStringGrid9, &StringGrid::cellClicked, this, [this] { AdvStringGrid9Click(); });
    connect(ui->AdvStringGrid10, &StringGrid::cellClicked, this, [this] { AdvStringGrid10Click(); });
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TREQ060F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TREQ060F1::bbt_deleteClick);
    connect(ui->bbt_remark, &QPushButton::clicked, this, &TREQ060F1::bbt_remarkClick);
    connect(ui->bbt_insert2, &QPushButton::clicked, this, &TREQ060F1::bbt_insert2Click);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TREQ060F1::bbt_printClick);
    connect(ui->bbt_print2, &QPushButton::clicked, this, &TREQ060F1::bbt_print2Click);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TREQ060F1::bbt_excel2Click);
    connect(ui->bbt_insert6, &QPushButton::clicked, this, &TREQ060F1::bbt_insert6Click);
    connect(ui->ed_filnm6, &QLineEdit::returnPressed, this, &TREQ060F1::bbt_insert6Click);
    connect(ui->bbt_update6, &QPushButton::clicked, this, &TREQ060F1::bbt_update6Click);
    connect(ui->bbt_delete6, &QPushButton::clicked, this, &TREQ060F1::bbt_delete6Click);
    connect(ui->bbt_insert7, &QPushButton::clicked, this, &TREQ060F1::bbt_insert7Click);
    connect(ui->bbt_update7, &QPushButton::clicked, this, &TREQ060F1::bbt_update7Click);
    connect(ui->bbt_delete7, &QPushButton::clicked, this, &TREQ060F1::bbt_delete7Click);
    connect(ui->bbt_cstcd7, &QPushButton::clicked, this, &TREQ060F1::bbt_cstcd7Click);
    connect(ui->ed_cstcd7, &QLineEdit::returnPressed, this, &TREQ060F1::bbt_cstcd7Click);
    // Same rule as for ed_cst, except while code fills the fields: a picked or listed workplace
    // sets code and name together, and the name must survive that.
    connect(ui->ed_cstcd7, &QLineEdit::textChanged, this, [this] {
        if (!filling_)
            ui->pn_cstnm7->clear();
    });
    // A different payment method can carry a different fee. feeOfMethod derives it from the
    // method's code and the basic fee held in ne_susam2, and the amount to receive now follows
    // from it.
    connect(ui->cbx_rcptyp, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_)
            return;
        ui->ne_susamt->setValue(
            double(req060::feeOfMethod(kit::ComboCode(ui->cbx_rcptyp), kit::TypedWon(ui->ne_susam2).value_or(0))));
        // Called outright as well, because setting a fee equal to the old one changes no text and
        // so would not reach the textChanged handler below.
        recomputeAmount();
    });
    // Typing a fee or a recovery works out the amount to receive now afresh and replaces whatever
    // had been typed there. Clerks therefore enter the amount last.
    for (TNumEdit* e : {ui->ne_susamt, ui->ne_redamt})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!filling_)
                recomputeAmount();
        });
    // Ties a calendar to its masked field in one direction: choosing a day writes it into the
    // field, but typing in the field does not move the calendar. The saves read the field.
    const auto pickerInto = [this](QDateEdit* d, QLineEdit* e) {
        connect(d, &QDateEdit::dateChanged, this, [e](const QDate& day) { e->setText(req060Ymd(day)); });
    };
    for (QLineEdit* e : {ui->me_recdat, ui->me_clodat, ui->me_recdt6, ui->me_recdt7})
        kit::SetMask(e, kit::Mask::Date);
    pickerInto(ui->dtp_recdat, ui->me_recdat);
    pickerInto(ui->dtp_clodat, ui->me_clodat);
    pickerInto(ui->dtp_recdt6, ui->me_recdt6);
    pickerInto(ui->dtp_recdt7, ui->me_recdt7);
    billing::MarkActiveTab(ui->PageControl1);
    // Adapts the filter boxes to the new tab without running a query. The received/outstanding
    // choice shows on tabs 0 and 3, the two whose fill methods read rg_rectyp.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        billing::MarkActiveTab(ui->PageControl1);
        ui->pn_ment->hide();
        ui->rg_cardtp->setVisible(tab == 1);
        ui->rg_usetyp->setVisible(tab == 1);
        ui->rg_rectyp->setVisible(tab == 0 || tab == 3);
        ui->rg_seltyp->setVisible(tab == 0 || tab == 1 || tab == 4);
        ui->lb_titlnm->setText(tab == 0 || tab == 2 || tab == 3 ? QStringLiteral("작성") : QStringLiteral("입금"));
    });
    // Mouse presses in a scrolling view arrive at its viewport and not at the grid itself, so the
    // filter has to be installed there. It serves the right-click actions in eventFilter.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid5})
        g->viewport()->installEventFilter(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
}

TREQ060F1::~TREQ060F1() = default;

// Sets the starting values on the first showing only. A show event comes again whenever the window
// is hidden and shown, and without started_ that would wipe the clerk's entries.
void TREQ060F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (started_)
        return;
    started_ = true;
    fillReceiptMethods();
    ui->PageControl1->setCurrentIndex(0);
    // One reading of the day serves all the calendars, so they agree even when the screen opens
    // around midnight. Setting a calendar also writes its masked field through the connections
    // made in the constructor.
    const QDate today = qvs::today();
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_recdat, ui->dtp_clodat, ui->dtp_reqdt6,
                         ui->dtp_recdt6, ui->dtp_recdt7})
        d->setDate(today);
    ui->mm_remark->clear();
    ui->mm_remak2->clear();
    ui->mm_remak4->clear();
    // Written directly too: a calendar that already stood on today reports no change, and the
    // field would otherwise stay empty.
    ui->me_recdat->setText(req060Ymd(today));
    ui->me_recdt6->setText(req060Ymd(today));
    // Has to follow the setDate loop, which may just have put today into this field and into
    // me_recdt7. A closing date left here would be passed to req060::receive as if the clerk had
    // entered it.
    ui->me_clodat->clear();
    ui->me_recdt7->clear();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TREQ060F1::keyPressEvent(QKeyEvent* e)
{
    QWidget::keyPressEvent(e);
}

// Handles right clicks on four grids and swallows the press by returning true. The grid never sees
// it, so its current row does not move: what opens belongs to the row chosen before, not to the
// one under the mouse.
bool TREQ060F1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == ui->AdvStringGrid1->viewport()) {
            ui->pn_memviw->setVisible(!ui->pn_memviw->isVisible());
            return true;
        }
        // Looks up an examinee and jumps to the row with that number. A search without a choice
        // shows the message; an examinee who is not in the list leaves the current row as it is.
        if (watched == ui->AdvStringGrid5->viewport()) {
            const std::optional<kit::Pick> pick = kit::SearchExaminee(QString());
            if (pick && !pick->code.isEmpty()) {
                const int row = ui->AdvStringGrid5->findRow(PsPatnum, pick->code);
                // Above 0 means a data row was found: it leaves out the heading row as well as a
                // negative "not found".
                if (row > 0)
                    ui->AdvStringGrid5->setCurrentCell(row, PsPatnum);
            } else {
                qvs::showMessage(this, req060::kNoPatient);
            }
            return true;
        }
        if (watched == ui->AdvStringGrid3->viewport()) {
            ui->pn_ment->setVisible(!ui->pn_ment->isVisible());
            return true;
        }
        if (watched == ui->AdvStringGrid4->viewport()) {
            if (ui->pn_remviw->isVisible()) {
                ui->pn_remviw->hide();
            } else {
                // The remark is taken from the loaded line, where it keeps its line breaks; the
                // grid cell shows slashes instead. With no line chosen the box opens empty.
                const int row = ui->AdvStringGrid4->currentRow();
                ui->mm_remak3->setPlainText(row >= 1 && row <= int(invoices_.lines.size())
                                                ? invoices_.lines[row - 1].remark
                                                : QString());
                ui->pn_remviw->show();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Loads the basic fee and the payment methods. filling_ is held throughout because filling the
// combo box changes its index, and the handler would then compute a fee from half-loaded values.
void TREQ060F1::fillReceiptMethods()
{
    filling_ = true;
    // The zero stands when the code record is not found, so feeOfMethod still gets a number.
    ui->ne_susam2->setValue(0);
    RIMOCODMT fee;
    if (fee.SelectByKey(QStringLiteral("SSR"), QStringLiteral("S01")) > 0)
        ui->ne_susam2->setValue(double(fmt::Whole(fee.DTLNME.text())));
    kit::FillCodes(ui->cbx_rcptyp, QStringLiteral("RET"), kit::FirstEntry::None);
    if (ui->cbx_rcptyp->count() > 0)
        ui->cbx_rcptyp->setCurrentIndex(0);
    filling_ = false;
}

// Collects the conditions the tabs share, as the screen stands at the moment of the call. Callers
// add what their own list needs, such as the received choice, the use type or the sort order. The
// radio boxes are read whether or not the tab in front shows them.
req060::LedgerFilter TREQ060F1::filter() const
{
    req060::LedgerFilter f;
    f.from = req060Ymd(ui->dtp_FromDate->date());
    f.to = req060Ymd(ui->dtp_ToDate->date());
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.target = req060::targetOf(req060Radio(ui->rg_seltyp));
    f.REQGRP = req060::groupOf(req060Radio(ui->rg_reqgrp));
    f.payment = req060::paymentOf(req060Radio(ui->rg_cardtp));
    return f;
}

void TREQ060F1::status(const QString& text)
{
    ui->StatusBar1->showMessage(text);
}

// The one entry to the queries: the button, F5, the radio boxes, sorting and the saves all come
// through here. It refills the tab in front only; the other tabs keep what they last loaded.
void TREQ060F1::bbt_SelectClick()
{
    // Clears the last message first. That is why the saves set their own message after calling
    // this method: set before, it would be gone.
    status(QString());
    switch (ui->PageControl1->currentIndex()) {
    case 0:
        fillWriteLedger();
        break;
    case 1:
        fillReceiptLedger();
        break;
    case 2:
        fillWorkplaces();
        break;
    case 3:
        fillPersons();
        break;
    case 4:
        fillWorkplaceReceipts();
        break;
    case 5:
        fillUnits(false);
        break;
    case 6:
        fillUnits(true);
        break;
    default:
        break;
    }
}

// Keeps the sort order in small labels, a column code and "A" or "D", which the fill methods read
// back for the query. Each accepted heading click flips the direction, even on another column:
// with "A" standing, a click on the name gives "D", and a click on the date after it gives "A"
// again.
void TREQ060F1::sortBy(StringGrid* grid, int col)
{
    QString code;
    QLabel *codePanel = ui->pn_sortcd, *direction = ui->pn_sortyp;
    if (grid == ui->AdvStringGrid1) {
        code = col == LgTaxdat ? "ORD" : col == LgSaupno ? "SAN" : col == LgName ? "CST" : "";
    } else if (grid == ui->AdvStringGrid5) {
        codePanel = ui->pn_sotcd4;
        direction = ui->pn_sortp4;
        code = col == PsRecdat ? "REC" : col == PsPatnme ? "NME" : col == PsType ? "TYP" : "";
    } else {
        // The receipt grid's order lives in these two labels, and fillWorkplaceReceipts reads the
        // same pair, so sorting the receipt list also sets the order of that tab.
        codePanel = ui->pn_sotcd2;
        direction = ui->pn_sortp2;
        code = col == RcRecdat ? "ORD" : col == RcSaupno ? "SAN" : col == RcName ? "CST" : "";
    }
    // A column without a code cannot be sorted by; direction and list stay as they are.
    if (code.isEmpty())
        return;
    codePanel->setText(code);
    direction->setText(direction->text() == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A"));
    bbt_SelectClick();
}

// Lists the invoices and units of the first tab with a total line under them, then restores the
// chosen row and refills the panel from it.
void TREQ060F1::fillWriteLedger()
{
    kit::BusyCursor busy;
    req060::LedgerFilter f = filter();
    f.received = req060::receivedOf(req060Radio(ui->rg_rectyp));
    f.sort = ui->pn_sortcd->text();
    f.direction = ui->pn_sortyp->text();
    StringGrid* g = ui->AdvStringGrid1;
    // The row chosen stays chosen where it is listed again: a save after the query
    // deposits on the invoice the clerk had in the panel.
    std::optional<req060::LedgerRow> chosen;
    // A copy, not the pointer: ledger_ is replaced by the load below, which would leave the
    // pointer dangling.
    if (const req060::LedgerRow* r = ledgerRow())
        chosen = *r;
    ClearGridKeepRowCount(g);
    g->setCells(LgName, 0, QStringLiteral("사업장명(0)"));
    for (QLabel* p : {ui->pn_misamt, ui->pn_recamt, ui->pn_vatamt, ui->pn_redamt})
        p->setText(QStringLiteral("0"));
    ledger_ = req060::loadWriteLedger(f);
    const int n = int(ledger_.rows.size());
    // With nothing listed, ledger_ is already empty, so the click handler finds no row, clears the
    // panel and disables its buttons. An old row cannot be paid into by mistake.
    if (kit::NoneListed(ui->StatusBar1, n == 0)) {
        ClearGrid(g);
        AdvStringGrid1Click();
        return;
    }
    // One heading, n data rows and one total line: 10 rows found make 12 grid rows, with the total
    // in row 11.
    g->setRowCount(n + 2);
    g->setHeadingCount(LgName, n);
    for (int i = 0; i < n; ++i) {
        const req060::LedgerRow& r = ledger_.rows[i];
        g->setRow(i + 1, {QString::number(i + 1), req060Day(r.TAXDAT.left(8)), req060Saupno(r.SAUPNO), r.name(),
                          r.period, req060::groupLabel(r.TAXTYP), fmt::Money(r.MISAMT), fmt::Money(r.RECAMT),
                          LineBreaksToSlash(r.remark), r.ADDRS1 + " " + r.ADDRS2, r.TELNO1, r.UPJONM, r.CEONME,
                          r.RECNUM, req060Day(r.CLODAT), req060Day(r.PRNDAT), req060Day(r.dueDate),
                          fmt::Money(r.TAXAMT), req060Day(r.RECDAT), fmt::Money(r.VATAMT), fmt::Money(r.REDAMT)});
        req060Paint(g, i + 1, LgMisamt, LgMisamt, Qt::red);
    }
    // The total line leaves the number column empty and lies beyond ledger_.rows, and ledgerRow
    // refuses it on both counts. It can be clicked without becoming a row to act on.
    g->setCells(LgKind, n + 1, QStringLiteral("총액"));
    g->setCells(LgMisamt, n + 1, fmt::Money(ledger_.MISAMT));
    g->setCells(LgRecamt, n + 1, fmt::Money(ledger_.RECAMT));
    req060Align(g, req060Span(LgNumber, LgSaupno) + QList<int>{LgPeriod, LgKind} + req060Span(12, 16),
                QList<int>{LgMisamt, LgRecamt} + req060Span(17, 20));
    ui->pn_misamt->setText(fmt::Money(ledger_.MISAMT));
    ui->pn_recamt->setText(fmt::Money(ledger_.RECAMT));
    ui->pn_vatamt->setText(fmt::Money(ledger_.VATAMT));
    ui->pn_redamt->setText(fmt::Money(ledger_.REDAMT));
    // Here 0 means "not found yet", which is free for that use because data starts at row 1. A row
    // counts as the same only when type, kind, date and number all agree.
    int at = 0;
    for (int i = 0; chosen && i < n && at == 0; ++i) {
        const req060::LedgerRow& r = ledger_.rows[i];
        if (r.TAXTYP == chosen->TAXTYP && r.REQKND == chosen->REQKND && r.TAXDAT == chosen->TAXDAT &&
            r.TAXNUM == chosen->TAXNUM)
            at = i + 1;
    }
    // Order of preference: the row chosen before, then the current position if it is still a data
    // row, then the first row.
    if (at > 0)
        g->setCurrentCell(at, 0);
    else if (g->currentRow() < 1 || g->currentRow() > n)
        g->setCurrentCell(1, 0);
    // Called by hand because moving the current cell from code is no mouse click and raises no
    // cellClicked.
    AdvStringGrid1Click();
}

// Gives the invoice behind the current grid row, or null on the heading, the total line or an
// empty grid. The pointer leads into ledger_ and is good only until the next query.
const req060::LedgerRow* TREQ060F1::ledgerRow() const
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || row > int(ledger_.rows.size()) || ui->AdvStringGrid1->cells(LgNumber, row).isEmpty())
        return nullptr;
    return &ledger_.rows[row - 1];
}

void TREQ060F1::recomputeAmount()
{
    // Without a row in the panel there is nothing outstanding to reckon from, so changes to the
    // fee are ignored.
    if (!deskRow_)
        return;
    ui->ne_misamt->setValue(double(req060::amountNow(deskRow_->MISAMT, kit::TypedWon(ui->ne_susamt).value_or(0),
                                                     kit::TypedWon(ui->ne_redamt).value_or(0))));
}

// The upper limit for the amount received now, from the same reckoning as recomputeAmount. Fee and
// recovery together can exceed what is outstanding; a result of -500 becomes a limit of 0.
qint64 TREQ060F1::mostNow() const
{
    if (!deskRow_)
        return 0;
    return std::max<qint64>(0, req060::amountNow(deskRow_->MISAMT, kit::TypedWon(ui->ne_susamt).value_or(0),
                                                 kit::TypedWon(ui->ne_redamt).value_or(0)));
}

// Refills the receipt panel from the current row: it empties everything, copies the row into
// deskRow_, sets the values and lists the receipts already made. The receipt and cancel buttons
// work from deskRow_ and desk_, so what they save is what the panel shows.
void TREQ060F1::AdvStringGrid1Click()
{
    // Setting fee and recovery would otherwise set off recomputeAmount and overwrite the amount.
    // Each way out of this method has to put the flag back, the early return included.
    filling_ = true;
    ui->me_recdat->clear();
    for (TNumEdit* e : {ui->ne_pkgamt, ui->ne_recamt, ui->ne_misamt, ui->ne_susamt, ui->ne_redamt})
        e->setValue(0);
    ui->mm_remark->clear();
    ui->mm_remak4->clear();
    for (QPushButton* b : {ui->bbt_insert, ui->bbt_delete, ui->bbt_print2})
        b->setEnabled(false);
    ClearGridKeepRowCount(ui->AdvStringGrid8);
    desk_.clear();
    deskRow_.reset();
    const req060::LedgerRow* r = ledgerRow();
    if (!r) {
        filling_ = false;
        return;
    }
    // Copied so that the panel keeps its own row, independent of the grid's current cell and of
    // ledger_.
    deskRow_ = *r;
    const req060::DeskValues v = req060::deskValues(*r, req060Ymd(ui->dtp_recdat->date()));
    // deskValues decides whether the row can still take a receipt. Cancelling and printing are
    // open for whatever row is chosen.
    ui->bbt_insert->setEnabled(v.canReceive);
    ui->bbt_delete->setEnabled(true);
    ui->bbt_print2->setEnabled(true);
    ui->me_recdat->setText(v.RECDAT);
    ui->ne_pkgamt->setValue(double(v.TAXAMT));
    ui->ne_recamt->setValue(double(v.RECAMT));
    ui->ne_susamt->setValue(double(v.fee));
    ui->ne_redamt->setValue(double(v.recovery));
    ui->ne_misamt->setValue(double(v.amount));
    if (!v.remark.isEmpty())
        ui->mm_remark->setPlainText(v.remark);
    ui->me_clodat->setText(v.CLODAT);
    desk_ = req060::loadDeskReceipts(*r);
    StringGrid* g = ui->AdvStringGrid8;
    if (desk_.empty()) {
        ClearGrid(g);
    } else {
        g->setRowCount(int(desk_.size()) + 1);
        for (size_t i = 0; i < desk_.size(); ++i) {
            const req060::DeskReceipt& d = desk_[i];
            g->setRow(int(i) + 1, {QString::number(i + 1), req060Day(d.RECDAT), fmt::Money(d.RECAMT),
                                   fmt::Money(d.MISAMT), fmt::Money(d.VATAMT), d.userName, d.methodName});
            req060Paint(g, int(i) + 1, DkMisamt, DkMisamt, Qt::red);
        }
        req060Align(g, {DkNumber, DkRecdat}, {DkRecamt, DkMisamt, DkVatamt});
    }
    // Only invoices belong to a workplace whose earlier remarks can be gathered by CUSTCD; for
    // units the box stays empty.
    if (r->invoice())
        ui->mm_remak4->setPlainText(req060::remarkHistory(r->CUSTCD, qvs::today()));
    filling_ = false;
}

void TREQ060F1::AdvStringGrid8Click()
{
    const int row = ui->AdvStringGrid8->currentRow();
    if (row < 1 || row > int(desk_.size()))
        return;
    // Shows the method the chosen receipt was paid by. If that changes the combo box, its handler
    // also works out the fee and the amount to receive now again.
    kit::SelectCode(ui->cbx_rcptyp, desk_[row - 1].RECTYP);
}

// Records a receipt, a closing date or both. It reads and checks the fields first, then asks about
// a missing date, then saves, and only after that queries again.
void TREQ060F1::bbt_insertClick()
{
    // The receipt goes on the row the panel shows, as it was listed.
    if (!deskRow_)
        return;
    // A copy, because the query after the save refills the panel and replaces deskRow_, while the
    // closing message still names this row.
    const req060::LedgerRow row = *deskRow_;
    QString recdat = req060Typed(ui->me_recdat);
    const QString clodat = req060Typed(ui->me_clodat);
    // Nothing is written until all three amounts have been read: an amount that TakeWon turns down
    // ends the method here.
    const std::optional<qint64> amount = kit::TakeWon(ui->ne_misamt, QStringLiteral("입금액"));
    if (!amount)
        return;
    const std::optional<qint64> fee = kit::TakeWon(ui->ne_susamt, QStringLiteral("수수료"));
    if (!fee)
        return;
    const std::optional<qint64> recovery = kit::TakeWon(ui->ne_redamt, QStringLiteral("공단환수"));
    if (!recovery)
        return;
    // A receipt takes the amount typed: a field left empty (its typing refused) records none.
    if ((!recdat.isEmpty() || clodat.isEmpty()) && ui->ne_misamt->text().trimmed().isEmpty()) {
        qvs::showMessage(this, req060::kNoAmount);
        ui->ne_misamt->setFocus();
        return;
    }
    // With both dates empty the receipt is dated today once the clerk agrees; declining leaves
    // everything as typed. A closing date alone asks nothing and passes an empty receipt date on.
    if (recdat.isEmpty() && clodat.isEmpty()) {
        if (!qvs::askWarning(this, req060::kNoReceiptDateQuestion))
            return;
        recdat = req060Ymd(qvs::today());
    }
    QString refusal;
    bool changed = false;
    // Two kinds of failure are kept apart. A failed save makes SaveOrTell return false and ends
    // the method; a receipt turned down by the rules comes back as text in refusal, to be shown
    // below.
    if (!kit::SaveOrTell(this, QStringLiteral("입금 자료를"), [&] {
            refusal = req060::receive(row, QString::number(*amount), QString::number(*fee), QString::number(*recovery),
                                      recdat, clodat, kit::ComboCode(ui->cbx_rcptyp),
                                      ui->mm_remark->toPlainText().trimmed(), &changed);
        }))
        return;
    if (!refusal.isEmpty()) {
        // Listed again, the panel shows the row as it now stands.
        if (changed)
            bbt_SelectClick();
        qvs::showMessage(this, refusal);
        return;
    }
    // Query first, message second, since the query clears the status bar.
    bbt_SelectClick();
    status(row.name() + " " + row.TAXDAT + " " + row.TAXNUM + req060::kProcessed);
}

// Cancels the receipt chosen in the small grid under the panel. With none chosen nothing is
// called, done stays false and the clerk is told that nothing was processed.
void TREQ060F1::bbt_deleteClick()
{
    // The receipts listed under the panel are those of the row it shows.
    if (!deskRow_ || !qvs::askWarning(this, req060::kCancelQuestion))
        return;
    const req060::LedgerRow row = *deskRow_;
    const int at = ui->AdvStringGrid8->currentRow();
    bool done = false;
    QString refusal;
    if (at >= 1 && at <= int(desk_.size())) {
        // Taken from desk_ by grid row. The receipt number tells apart several receipts on one
        // invoice, for example two part payments.
        const QString recnum = desk_[at - 1].RECNUM;
        const QString today = req060Ymd(qvs::today());
        if (!kit::DeleteOrTell(this, QStringLiteral("입금 자료를"), [&] {
                // Invoices and units are kept in different records, hence two calls: the invoice
                // one takes the payment method in the combo box, the unit one the recovery typed
                // in the panel.
                done = row.invoice() ? claims::cancelInvoiceReceipt(row.TAXDAT, row.TAXNUM, recnum, today,
                                                                    kit::ComboCode(ui->cbx_rcptyp), &refusal)
                                     : claims::cancelUnitReceipt(row.REQKND, row.TAXDAT, row.TAXNUM, recnum, today,
                                                                 req060Won(ui->ne_redamt), &refusal);
            }))
            return;
    }
    if (!refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        return;
    }
    if (!done) {
        qvs::showMessage(this, req060::kNothingProcessed);
        return;
    }
    bbt_SelectClick();
    status(row.name() + " " + row.TAXDAT + " " + row.TAXNUM + req060::kProcessed);
}

// Saves the remark alone. No query follows, so amounts typed in the panel but not yet saved stay
// as they are.
void TREQ060F1::bbt_remarkClick()
{
    const req060::LedgerRow* r = ledgerRow();
    if (!r)
        return;
    const QString text = ui->mm_remark->toPlainText().trimmed();
    if (!kit::SaveOrTell(this, QStringLiteral("비고를"), [&] {
            if (r->invoice())
                RIMREQTMT().UpdateOutstandingRemark(r->TAXDAT, r->TAXNUM, text);
            else
                RIMREQUET().UpdateOutstandingRemark(r->REQKND, r->TAXDAT, r->TAXNUM, text);
        }))
        return;
    // With no new query, the grid cell and the loaded row are both updated here. The cell gets the
    // one-line form; the row keeps the line breaks for the next time the panel is filled.
    const int row = ui->AdvStringGrid1->currentRow();
    ui->AdvStringGrid1->setCells(LgMemo, row, LineBreaksToSlash(text));
    ledger_.rows[row - 1].remark = text;
}

// Lists the receipts with group headings and sum lines between them. The loader decides the order
// of the lines; this method only lays them out and shows the overall totals above.
void TREQ060F1::fillReceiptLedger()
{
    kit::BusyCursor busy;
    req060::LedgerFilter f = filter();
    f.USETYP = req060::useTypeOf(req060Radio(ui->rg_usetyp));
    f.sort = ui->pn_sotcd2->text();
    f.direction = ui->pn_sortp2->text();
    StringGrid* g = ui->AdvStringGrid2;
    ClearGridKeepRowCount(g);
    g->setCells(RcName, 0, QStringLiteral("사업장명(0)"));
    for (QLabel* p : {ui->pn_misam2, ui->pn_vatam2, ui->pn_redam2, ui->pn_recam2, ui->pn_misto2, ui->pn_recto2,
                      ui->pn_vatto2, ui->pn_redto2, ui->pn_pkgto2, ui->pn_casamt, ui->pn_jiramt})
        p->setText(QStringLiteral("0"));
    receipts_ = req060::loadReceiptLedger(f);
    if (kit::NoneListed(ui->StatusBar1, receipts_.count == 0)) {
        ClearGrid(g);
        return;
    }
    // Counts receipts, not lines: 10 receipts with 2 headings and 2 sums show "(10)" over 14
    // lines.
    g->setHeadingCount(RcName, receipts_.count);
    g->setRowCount(int(receipts_.lines.size()) + 1);
    const QHash<QString, QString> methods = kit::CodeNames(QStringLiteral("RET"));
    for (size_t i = 0; i < receipts_.lines.size(); ++i) {
        const req060::ReceiptLine& line = receipts_.lines[i];
        const int at = int(i) + 1;
        // A heading fills the name column only. Its empty number cell is what keeps the click
        // handler and the use-type button from taking it for a receipt.
        if (line.kind == req060::ReceiptLine::Heading) {
            g->setCells(RcName, at, line.label);
            continue;
        }
        if (line.kind == req060::ReceiptLine::Sum) {
            const req060::ReceiptSums& s = line.sums;
            // Starts at the name column: the label lands there, and the five sums fall under
            // sales, gross, received, reduction and outstanding.
            g->setRow(at, {line.label, fmt::Money(s.TAXAMT), fmt::Money(s.gross), fmt::Money(s.RECAMT),
                           fmt::Money(s.VATAMT), fmt::Money(s.MISAMT)},
                      RcName);
            continue;
        }
        const req060::LedgerRow& r = line.row;
        // The gross column is received plus reduction: 90,000 received with 10,000 reduced shows
        // 100,000.
        g->setRow(at, {QString::number(line.number), r.RECNO2, req060Day(r.RECDAT), req060Saupno(r.SAUPNO),
                       r.name(), fmt::Money(r.TAXAMT), fmt::Money(r.RECAMT + r.VATAMT), fmt::Money(r.RECAMT),
                       fmt::Money(r.VATAMT), fmt::Money(r.MISAMT), r.RECTYP.isEmpty() ? QString() : methods.value(r.RECTYP),
                       LineBreaksToSlash(r.remark), r.ADDRS1 + " " + r.ADDRS2, r.TELNO1, r.UPJONM, r.CEONME,
                       req060Day(r.TAXDAT.left(8)), req060::groupLabel(r.TAXTYP), r.period, req060Day(r.dueDate),
                       req060Day(r.TAXDAT.left(8)), req060Day(r.CLODAT)});
        // A receipt marked "N" is drawn in red across the whole line. bbt_insert2Click sets this
        // mark.
        if (r.USETYP == QLatin1String("N"))
            req060Paint(g, at, RcNumber, RcClodat, Qt::red);
    }
    req060Align(g, req060Span(0, 3) + QList<int>{10, 15, 16} + req060Span(18, 21), req060Span(5, 9));
    const req060::ReceiptSums all = receipts_.all();
    ui->pn_pkgto2->setText(fmt::Money(all.TAXAMT));
    ui->pn_misto2->setText(fmt::Money(all.MISAMT));
    ui->pn_recto2->setText(fmt::Money(all.RECAMT));
    ui->pn_vatto2->setText(fmt::Money(all.VATAMT));
    ui->pn_redto2->setText(fmt::Money(all.earlier));
    ui->pn_casamt->setText(fmt::Money(receipts_.cash));
    ui->pn_jiramt->setText(fmt::Money(receipts_.giro));
}

// Shows the amounts of the chosen receipt and, under its remark, the key of the record. The number
// cell is checked as well as the range, because headings and sums are lines too.
void TREQ060F1::AdvStringGrid2Click()
{
    for (QLabel* p : {ui->pn_misam2, ui->pn_vatam2, ui->pn_redam2, ui->pn_recam2})
        p->setText(QStringLiteral("0"));
    ui->mm_remak2->clear();
    const int row = ui->AdvStringGrid2->currentRow();
    if (row < 1 || row > int(receipts_.lines.size()) || ui->AdvStringGrid2->cells(RcNumber, row).isEmpty())
        return;
    const req060::LedgerRow& r = receipts_.lines[row - 1].row;
    ui->pn_misam2->setText(ui->AdvStringGrid2->cells(RcMisamt, row));
    ui->pn_recam2->setText(ui->AdvStringGrid2->cells(RcRecamt, row));
    ui->pn_vatam2->setText(ui->AdvStringGrid2->cells(RcVatamt, row));
    ui->mm_remak2->setPlainText(QStringList{r.remark, r.REQKND, r.TAXDAT, r.TAXNUM, r.TAXTYP}.join('\n'));
}

// Sets the use flag on all the marked receipts at once. The current cell has to stand on a receipt
// for the button to act, though it is the marks that decide which lines are written.
void TREQ060F1::bbt_insert2Click()
{
    StringGrid* g = ui->AdvStringGrid2;
    const int current = g->currentRow();
    if (current < 1 || g->cells(RcNumber, current).isEmpty())
        return;
    const QString flag = req060Radio(ui->rg_usetp2) == 0 ? QStringLiteral("Y") : QStringLiteral("N");
    kit::SaveOrTell(this, QStringLiteral("사용 구분을"), [&] {
        for (size_t i = 0; i < receipts_.lines.size(); ++i) {
            const int row = int(i) + 1;
            // Headings and sums have no record behind them and are passed over even when marked.
            if (receipts_.lines[i].kind != req060::ReceiptLine::Receipt || !kit::IsMarked(g, RcMark, row))
                continue;
            const req060::LedgerRow& r = receipts_.lines[i].row;
            // The receipt number goes through a number to lose leading zeros and decimals: "0012"
            // and "12.0" both become "12". A unit needs no receipt number; kind, date and number
            // are its key.
            if (r.invoice())
                RIMREQTAT().UpdateUseType(r.TAXDAT, r.TAXNUM, QString::number(r.RECNUM.toDouble(), 'f', 0), flag);
            else
                RIMREQUET().UpdateUseType(r.REQKND, r.TAXDAT, r.TAXNUM, flag);
        }
    });
    // Runs whether or not the save worked, so the grid shows what is really stored and the red
    // lines follow the new flags.
    bbt_SelectClick();
}

// Fills either of the two unit tabs: kind "C" in grid 9, or kind "A" in grid 10 when small is set.
// The same flag picks the grid, the totals and the list, so they cannot get mixed.
void TREQ060F1::fillUnits(bool small)
{
    kit::BusyCursor busy;
    StringGrid* g = small ? ui->AdvStringGrid10 : ui->AdvStringGrid9;
    QLabel* reqto = small ? ui->pn_reqto7 : ui->pn_reqto6;
    QLabel* recto = small ? ui->pn_recto7 : ui->pn_recto6;
    reqto->setText(QStringLiteral("0"));
    recto->setText(QStringLiteral("0"));
    ClearGridKeepRowCount(g);
    g->setCells(UnFilenm, 0, small ? QStringLiteral("사업장명(0)") : QStringLiteral("파일명(0)"));
    const req060::LedgerFilter f = filter();
    // A reference to the member, so the assignment below replaces the list that unitRow reads.
    // Pointers taken from it earlier are no longer valid.
    req060::UnitList& list = small ? small_ : cancer_;
    list = req060::loadUnits(f.from, f.to, f.CUSTCD, small ? QStringLiteral("A") : QStringLiteral("C"));
    const int n = int(list.rows.size());
    if (kit::NoneListed(ui->StatusBar1, n == 0)) {
        ClearGrid(g);
    } else {
        g->setRowCount(n + 1);
        g->setHeadingCount(UnFilenm, n);
        for (int i = 0; i < n; ++i) {
            const req060::UnitRow& u = list.rows[i];
            // The wide seventh column differs by tab: the file name for kind "C", the workplace
            // name for kind "A", whose FILENM text moves to the note column.
            g->setRow(i + 1, {QString::number(i + 1), u.REQNUM, fmt::Money(u.REQCNT), fmt::Money(u.REQAMT),
                              req060Day(u.RECDAT), fmt::Money(u.RECAMT), small ? u.CUSTNM : u.FILENM,
                              small ? u.FILENM : QString()});
        }
        reqto->setText(fmt::Money(list.REQAMT));
        recto->setText(fmt::Money(list.RECAMT));
    }
    // Brings the entry fields in line with the new list. With nothing listed this empties them and
    // disables rewriting and cancelling.
    if (small)
        AdvStringGrid10Click();
    else
        AdvStringGrid9Click();
}

// Gives the unit behind the current row of the chosen grid, or null when no listed unit is
// current. Like ledgerRow, the pointer holds only until the list is loaded again.
const req060::UnitRow* TREQ060F1::unitRow(bool small) const
{
    const StringGrid* g = small ? ui->AdvStringGrid10 : ui->AdvStringGrid9;
    const req060::UnitList& list = small ? small_ : cancer_;
    const int row = g->currentRow();
    if (row < 1 || row > int(list.rows.size()) || g->cells(UnNumber, row).isEmpty())
        return nullptr;
    return &list.rows[row - 1];
}

// Empties the entry fields before looking for a unit, so clicking off the list leaves a blank form
// for a new entry instead of the last unit's values.
void TREQ060F1::AdvStringGrid9Click()
{
    ui->me_recdt6->clear();
    ui->ne_reqcn6->setValue(0);
    ui->ne_recam6->setValue(0);
    ui->ed_filnm6->clear();
    ui->bbt_update6->setEnabled(false);
    ui->bbt_delete6->setEnabled(false);
    const req060::UnitRow* u = unitRow(false);
    if (!u)
        return;
    ui->bbt_update6->setEnabled(true);
    ui->bbt_delete6->setEnabled(true);
    ui->me_recdt6->setText(u->RECDAT);
    ui->ne_reqcn6->setValue(double(u->REQCNT));
    ui->ne_recam6->setValue(double(u->RECAMT));
    ui->ed_filnm6->setText(u->FILENM);
}

void TREQ060F1::AdvStringGrid10Click()
{
    // Keeps the handler of the code field from emptying the workplace name while both are being
    // set.
    filling_ = true;
    ui->ed_cstcd7->clear();
    ui->pn_cstnm7->clear();
    ui->me_recdt7->clear();
    ui->ed_remak7->clear();
    ui->ne_reqcn7->setValue(0);
    ui->ne_recam7->setValue(0);
    ui->bbt_update7->setEnabled(false);
    ui->bbt_delete7->setEnabled(false);
    if (const req060::UnitRow* u = unitRow(true)) {
        ui->bbt_update7->setEnabled(true);
        ui->bbt_delete7->setEnabled(true);
        ui->ed_cstcd7->setText(u->CUSTCD);
        ui->pn_cstnm7->setText(u->CUSTNM);
        ui->me_recdt7->setText(u->RECDAT);
        ui->ne_reqcn7->setValue(double(u->REQCNT));
        ui->ne_recam7->setValue(double(u->RECAMT));
        ui->ed_remak7->setText(u->FILENM);
    }
    filling_ = false;
}

// Reads the entry fields of one tab into a record to be checked and saved; registering and
// rewriting both use it. The two kinds differ in their day: "A" takes today, "C" the date chosen
// in the calendar.
req060::UnitEntry TREQ060F1::unitEntry(bool small) const
{
    req060::UnitEntry e;
    e.REQKND = small ? QStringLiteral("A") : QStringLiteral("C");
    e.day = small ? req060Ymd(qvs::today()) : req060Ymd(ui->dtp_reqdt6->date());
    e.RECDAT = req060Typed(small ? ui->me_recdt7 : ui->me_recdt6);
    e.REQCNT = req060Count(small ? ui->ne_reqcn7 : ui->ne_reqcn6);
    e.RECAMT = req060Won(small ? ui->ne_recam7 : ui->ne_recam6);
    e.FILENM = (small ? ui->ed_remak7 : ui->ed_filnm6)->text().trimmed();
    // Only kind "A" belongs to one workplace; for kind "C" code and name stay empty.
    if (small) {
        e.CUSTCD = ui->ed_cstcd7->text().trimmed();
        e.CUSTNM = ui->pn_cstnm7->text().trimmed();
    }
    return e;
}

namespace {

// Shows the refusal of an entry, with the focus on the workplace code when it is
// about the workplace; true when refused.
bool req060Refused(QWidget* screen, const req060::UnitEntry& e, QLineEdit* code)
{
    const std::optional<qvs::Refused> refusal = req060::unitRefusal(e);
    if (!refusal)
        return false;
    qvs::showMessage(screen, refusal->words);
    // Tabs without a workplace field pass null for code, and the focus then stays where it is.
    if (code && (refusal->words == req060::kNoWorkplaceCode || refusal->words == req060::kNoWorkplaceName)) {
        code->setFocus();
        code->selectAll();
    }
    return true;
}

}  // namespace

// Tells how a unit's save ended. Callers run it after their query, which would otherwise clear the
// status text.
void TREQ060F1::req060Report(bool written, const QString& text)
{
    if (written)
        status(text + req060::kProcessed);
    else
        qvs::showMessage(this, req060::kNothingProcessed);
}

void TREQ060F1::bbt_insert6Click()
{
    const req060::UnitEntry e = unitEntry(false);
    if (req060Refused(this, e, nullptr))
        return;
    bool written = false;
    // registerUnit answers with a text, and an empty one means nothing was written. A failed save
    // never gets that far, because SaveOrTell returns false.
    if (!kit::SaveOrTell(this, e.FILENM + QStringLiteral(" 자료를"),
                         [&] { written = !req060::registerUnit(e).isEmpty(); }))
        return;
    bbt_SelectClick();
    req060Report(written, e.FILENM);
}

void TREQ060F1::bbt_insert7Click()
{
    const req060::UnitEntry e = unitEntry(true);
    if (req060Refused(this, e, ui->ed_cstcd7))
        return;
    bool written = false;
    if (!kit::SaveOrTell(this, e.FILENM + QStringLiteral(" 자료를"),
                         [&] { written = !req060::registerUnit(e).isEmpty(); }))
        return;
    bbt_SelectClick();
    req060Report(written, e.FILENM);
}

// Rewrites the listed unit with the fields' values. The old key comes from the row and the new
// values from the entry, so a changed date still reaches the right record.
void TREQ060F1::bbt_update6Click()
{
    const req060::UnitRow* u = unitRow(false);
    if (!u)
        return;
    const req060::UnitEntry e = unitEntry(false);
    if (req060Refused(this, e, nullptr))
        return;
    bool written = false;
    // u points into cancer_ and is used only up to here; the query below replaces that list. The
    // later message takes its name from e, which is a copy.
    if (!kit::SaveOrTell(this, e.FILENM + QStringLiteral(" 자료를"),
                         [&] { written = req060::rewriteUnit(u->REQKND, u->REQNUM, u->URQNUM, e); }))
        return;
    bbt_SelectClick();
    req060Report(written, e.FILENM);
}

void TREQ060F1::bbt_update7Click()
{
    const req060::UnitRow* u = unitRow(true);
    if (!u)
        return;
    const req060::UnitEntry e = unitEntry(true);
    if (req060Refused(this, e, ui->ed_cstcd7))
        return;
    bool written = false;
    if (!kit::SaveOrTell(this, e.FILENM + QStringLiteral(" 자료를"),
                         [&] { written = req060::rewriteUnit(u->REQKND, u->REQNUM, u->URQNUM, e); }))
        return;
    bbt_SelectClick();
    req060Report(written, e.FILENM);
}

void TREQ060F1::bbt_delete6Click()
{
    cancelListedUnit(false);
}

void TREQ060F1::bbt_delete7Click()
{
    cancelListedUnit(true);
}

// Cancels the chosen unit of either tab after a question.
void TREQ060F1::cancelListedUnit(bool small)
{
    const req060::UnitRow* u = unitRow(small);
    if (!u || !qvs::askWarning(this, req060::kCancelQuestion))
        return;
    // A copy, since the query below replaces the list u points into and the message still needs
    // the file name.
    const req060::UnitRow row = *u;
    req060::UnitCancel c;
    if (!kit::DeleteOrTell(this, row.FILENM + QStringLiteral(" 자료를"), [&] { c = req060::cancelUnit(row); }))
        return;
    bbt_SelectClick();
    // A message from cancelUnit takes precedence; without one the ok flag decides between
    // "processed" and "nothing processed".
    if (!c.message.isEmpty())
        qvs::showMessage(this, c.message);
    else
        req060Report(c.ok, row.FILENM);
}

void TREQ060F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TREQ060F1::bbt_cstcd7Click()
{
    // The picker fills code and name. Without the flag, the change of the code could empty the
    // name that belongs to it.
    filling_ = true;
    const bool picked = kit::PickWorkplace(this, ui->ed_cstcd7, ui->pn_cstnm7);
    filling_ = false;
    if (picked) {
        ui->ne_reqcn7->setFocus();
        ui->ne_reqcn7->selectAll();
    }
}

// Lists the workplaces invoiced in the period, then loads the invoices of the current one through
// AdvStringGrid3Click.
void TREQ060F1::fillWorkplaces()
{
    kit::BusyCursor busy;
    StringGrid* g = ui->AdvStringGrid3;
    ClearGridKeepRowCount(g);
    g->setCells(WpCustnm, 0, QStringLiteral("사업장명(0)"));
    workplaces_ = req060::loadInvoicedWorkplaces(filter());
    const int n = int(workplaces_.size());
    if (kit::NoneListed(ui->StatusBar1, n == 0)) {
        ClearGrid(g);
        // The invoices below hang on a workplace, so with none listed that grid and invoices_ are
        // emptied together; otherwise a click could still open the visits of an old invoice.
        ClearGrid(ui->AdvStringGrid4);
        invoices_ = {};
        return;
    }
    g->setRowCount(n + 1);
    g->setHeadingCount(WpCustnm, n);
    for (int i = 0; i < n; ++i) {
        const req060::InvoicedWorkplace& w = workplaces_[i];
        g->setRow(i + 1, {QString::number(i + 1), w.RECNUM, w.CUSTNM, w.TELNO1, w.SAUPNO, w.CEONME,
                          w.ADDRS1 + " " + w.ADDRS2});
    }
    if (g->currentRow() < 1 || g->currentRow() > n)
        g->setCurrentCell(1, 0);
    AdvStringGrid3Click();
}

const req060::InvoicedWorkplace* TREQ060F1::workplace() const
{
    const int row = ui->AdvStringGrid3->currentRow();
    if (row < 1 || row > int(workplaces_.size()) || ui->AdvStringGrid3->cells(WpNumber, row).isEmpty())
        return nullptr;
    return &workplaces_[row - 1];
}

// Loads the memo and the invoices of the chosen workplace. It runs on a click, after the workplace
// query and when the detail check box changes.
void TREQ060F1::AdvStringGrid3Click()
{
    ui->mm_remak3->clear();
    ui->mm_mentxt->clear();
    const req060::InvoicedWorkplace* w = workplace();
    if (!w)
        return;
    kit::BusyCursor busy;
    invoices_ = req060::loadWorkplaceInvoices(w->CUSTCD, ui->dtp_FromDate->date(), ui->dtp_ToDate->date(),
                                              ui->cbx_dtltyp->isChecked());
    ui->mm_mentxt->setPlainText(invoices_.memo);
    StringGrid* g = ui->AdvStringGrid4;
    ClearGridKeepRowCount(g);
    g->setCells(IvPeriod, 0, QStringLiteral("실시기간(0)"));
    // The visits belong to one invoice of the previous workplace, so they go as well until an
    // invoice is clicked.
    ClearGridKeepRowCount(ui->AdvStringGrid6);
    if (kit::NoneListed(ui->StatusBar1, invoices_.invoices == 0)) {
        ClearGrid(g);
        return;
    }
    g->setRowCount(int(invoices_.lines.size()) + 1);
    // The number of invoices, not of lines: 2 invoices with 3 claim lines and a total make 6 lines
    // under a heading of "(2)".
    g->setHeadingCount(IvPeriod, invoices_.invoices);
    for (size_t i = 0; i < invoices_.lines.size(); ++i) {
        const req060::InvoiceLine& l = invoices_.lines[i];
        const int row = int(i) + 1;
        if (l.kind == req060::InvoiceLine::Invoice)
            g->setRow(row, {QString::number(l.number), req060Day(l.ORDDAT) + " ~ " + req060Day(l.ORDDT2),
                            req060Day(l.PRNDAT), QStringLiteral("건강검진"), LineBreaksToSlash(l.remark),
                            fmt::Money(l.MISAMT), fmt::Money(l.RECAMT), fmt::Money(l.VATAMT), req060Day(l.TAXDAT)});
        else if (l.kind == req060::InvoiceLine::Claim) {
            // A claim line borrows the invoice's columns: the count stands under the registration
            // date and the amount under the memo. Grey sets it off from the invoice it belongs to.
            g->setRow(row, {QString(), QString(), fmt::Money(l.REQCNT), l.kindText, fmt::Money(l.REQAMT)});
            req060Paint(g, row, IvNumber, IvTaxdat, Qt::gray);
        } else
            g->setRow(row, {QString(), QString(), QString(), QStringLiteral("합계"), QString(),
                            fmt::Money(l.MISAMT), fmt::Money(l.RECAMT), fmt::Money(l.VATAMT)});
    }
    req060Align(g, {IvNumber, IvPeriod, IvPrndat, IvTaxdat}, {IvMisamt, IvRecamt, IvVatamt});
}

// Lists the visits billed by the chosen line, with their sum in an extra last row. A line without
// visits leaves the grid blank.
void TREQ060F1::AdvStringGrid4Click()
{
    if (!workplace())
        return;
    StringGrid* g = ui->AdvStringGrid6;
    ClearGridKeepRowCount(g);
    g->setCells(VsFactors, 0, QStringLiteral("유해인자(0)"));
    const int row = ui->AdvStringGrid4->currentRow();
    if (row < 1 || row > int(invoices_.lines.size()))
        return;
    const std::vector<req060::BilledVisit> visits = req060::loadBilledVisits(invoices_.lines[row - 1]);
    if (visits.empty())
        return;
    // Heading, visits and the sum: 5 visits make 7 rows, with the sum in row 6.
    g->setRowCount(int(visits.size()) + 2);
    g->setHeadingCount(VsFactors, int(visits.size()));
    qint64 sum = 0;
    for (size_t i = 0; i < visits.size(); ++i) {
        const req060::BilledVisit& v = visits[i];
        g->setRow(int(i) + 1, {QString::number(i + 1), req060Day(v.ORDDAT), v.RESNO, v.PATNME, v.kindText, v.factors,
                               fmt::Money(v.CRQAMT)});
        sum += v.CRQAMT;
    }
    g->setCells(VsKind, int(visits.size()) + 1, QStringLiteral("합계"));
    g->setCells(VsAmount, int(visits.size()) + 1, fmt::Money(sum));
    req060Align(g, req060Span(VsNumber, VsPatnme), {VsAmount});
}

// Stores the memo under the workplace's code, one text for the whole workplace. A workplace
// without a receipt number takes none.
void TREQ060F1::bbt_insert3Click()
{
    const req060::InvoicedWorkplace* w = workplace();
    if (!w || w->RECNUM.trimmed().isEmpty())
        return;
    kit::SaveOrTell(this, QStringLiteral("메모를"),
                    [&] { RIMMEMOTT().Store(w->CUSTCD, ui->mm_mentxt->toPlainText().trimmed()); });
}

void TREQ060F1::bbt_delete3Click()
{
    const req060::InvoicedWorkplace* w = workplace();
    if (!w || w->RECNUM.trimmed().isEmpty() || !qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    if (!kit::DeleteOrTell(this, QStringLiteral("메모를"), [&] {
            // Deletes only when a memo is stored. If there is none the save still counts as done,
            // and the text box is emptied all the same.
            if (RIMMEMOTT().SelectByKey(w->CUSTCD) > 0)
                RIMMEMOTT().Delete(w->CUSTCD);
        }))
        return;
    ui->mm_mentxt->clear();
}

// Lists what single examinees paid or owe, followed by four total lines. The rows stay in a local
// variable; later steps such as the right-click search work on the grid alone.
void TREQ060F1::fillPersons()
{
    kit::BusyCursor busy;
    req060::LedgerFilter f = filter();
    f.received = req060::receivedOf(req060Radio(ui->rg_rectyp));
    StringGrid* g = ui->AdvStringGrid5;
    ClearGridKeepRowCount(g);
    g->setCells(PsAddress, 0, QStringLiteral("주소(0)"));
    for (QLabel* p : {ui->pn_misto4, ui->pn_recto4, ui->pn_casto4, ui->pn_carto4})
        p->setText(QStringLiteral("0"));
    const req060::PersonLedger l = req060::loadPersonLedger(f, ui->pn_sotcd4->text(), ui->pn_sortp4->text());
    const int n = int(l.rows.size());
    if (kit::NoneListed(ui->StatusBar1, n == 0)) {
        ClearGrid(g);
        return;
    }
    // Heading, n persons and four totals: for 10 persons 15 rows, with the totals in rows 11 to
    // 14.
    g->setRowCount(n + 5);
    g->setHeadingCount(PsAddress, n);
    for (int i = 0; i < n; ++i) {
        const req060::PersonRow& r = l.rows[i];
        g->setRow(i + 1, {QString::number(i + 1), req060Day(r.RECDAT), r.PATNUM, r.PATNME, r.RESNO,
                          fmt::Money(r.amount), fmt::Money(r.paid), QStringLiteral("0"), fmt::Money(r.outstanding),
                          QStringLiteral("0"), r.type, r.address, r.TELNO1, req060Day(r.ORDDAT), r.kindText});
    }
    ui->pn_misto4->setText(fmt::Money(l.outstanding));
    ui->pn_recto4->setText(fmt::Money(l.cash + l.card));
    ui->pn_casto4->setText(fmt::Money(l.cash));
    ui->pn_carto4->setText(fmt::Money(l.card));
    const QStringList labels = {"미수", "현금", "카드", "수납총액"};
    // Must keep the order of the labels above, because the loop pairs them by position. Reading
    // the panels makes the grid's totals agree with those shown on the tab.
    const QList<QLabel*> values = {ui->pn_misto4, ui->pn_casto4, ui->pn_carto4, ui->pn_recto4};
    for (int k = 0; k < 4; ++k) {
        g->setCells(PsResno, n + 1 + k, labels[k]);
        g->setCells(PsAmount, n + 1 + k, values[k]->text());
    }
    req060Align(g, req060Span(0, 4) + QList<int>{10, 12}, req060Span(5, 9));
}

// Lists receipts grouped by workplace. It takes its order from the receipt tab's labels, since its
// own headings do not sort.
void TREQ060F1::fillWorkplaceReceipts()
{
    kit::BusyCursor busy;
    req060::LedgerFilter f = filter();
    f.sort = ui->pn_sotcd2->text();
    f.direction = ui->pn_sortp2->text();
    StringGrid* g = ui->AdvStringGrid7;
    ClearGridKeepRowCount(g);
    g->setCells(WrCustnm, 0, QStringLiteral("사업장명(0)"));
    const req060::WorkplaceReceipts w = req060::loadWorkplaceReceipts(f);
    if (kit::NoneListed(ui->StatusBar1, w.count == 0)) {
        ClearGrid(g);
        return;
    }
    g->setHeadingCount(WrCustnm, w.count);
    g->setRowCount(int(w.lines.size()) + 1);
    const QHash<QString, QString> methods = kit::CodeNames(QStringLiteral("RET"));
    for (size_t i = 0; i < w.lines.size(); ++i) {
        const req060::WorkplaceReceiptLine& l = w.lines[i];
        // A heading line carries only its label, in the kind column; the number column stays
        // empty.
        if (l.heading) {
            g->setCells(WrKind, int(i) + 1, l.label);
            continue;
        }
        g->setRow(int(i) + 1, {QString::number(l.number), l.RECNUM, req060Day(l.RECDAT), QStringLiteral("건강진단"),
                               req060Day(l.PRNDAT), req060Saupno(l.SAUPNO), l.CUSTNM, fmt::Money(l.TAXAMT),
                               fmt::Money(l.RECAMT), fmt::Money(l.VATAMT), fmt::Money(l.MISAMT), fmt::Money(l.REDAMT),
                               l.RECTYP.isEmpty() ? QString() : methods.value(l.RECTYP)});
    }
    req060Align(g, req060Span(0, 5) + QList<int>{12}, req060Span(7, 11));
    ui->pn_pkgto5->setText(fmt::Money(w.TAXAMT));
    ui->pn_recto5->setText(fmt::Money(w.RECAMT));
    ui->pn_disto5->setText(fmt::Money(w.VATAMT));
    ui->pn_misto5->setText(fmt::Money(w.MISAMT));
    ui->pn_redto5->setText(fmt::Money(w.REDAMT));
}

// Gathers the header and totals for the printed ledgers. The totals are copied from the panels, so
// the paper shows the last query's figures; only the span of receipt dates is read afresh.
req060::LedgerReportValues TREQ060F1::reportValues() const
{
    req060::LedgerReportValues v;
    v.institution = kit::InstitutionName();
    const req060::LedgerFilter f = filter();
    RIMREQTMT range;
    // The period is printed only when both ends are known; a range with one end missing leaves the
    // line empty.
    if (range.ReceiptDateRange(f.from, f.to, f.CUSTCD, f.target) > 0 && !range.ORDDAT.text().isEmpty() &&
        !range.ORDDT2.text().isEmpty())
        v.receiptPeriod = req060Day(range.ORDDAT.text()) + QStringLiteral(" ~ ") + req060Day(range.ORDDT2.text());
    v.workstation = G_EditIp;
    v.pkgto2 = ui->pn_pkgto2->text();
    v.recto2 = ui->pn_recto2->text();
    v.vatto2 = ui->pn_vatto2->text();
    v.misto2 = ui->pn_misto2->text();
    v.redto2 = ui->pn_redto2->text();
    v.jiramt = ui->pn_jiramt->text();
    v.casamt = ui->pn_casamt->text();
    v.misamt = ui->pn_misamt->text();
    v.recamt = ui->pn_recamt->text();
    return v;
}

// Builds a new form for each print, with rows from the receipt grid and the first tab's grid as
// they stand. A tab not yet queried has no rows to give.
std::unique_ptr<report::Form> TREQ060F1::ledgerForm() const
{
    auto form = req060::makeLedgerForm();
    req060::fillLedgerForm(*form, reportValues(), report::RowSource::fromGrid(*ui->AdvStringGrid2),
                           report::RowSource::fromGrid(*ui->AdvStringGrid1), G_LogoImage);
    return form;
}

void TREQ060F1::bbt_printClick()
{
    // The list below holds plain pointers into this form, so the form has to outlive the run.
    auto form = ledgerForm();
    const int choice = req060Radio(ui->rg_prntyp);
    QList<report::Report*> reports;
    // Choice 0 prints both reports, 1 only "QuickRep1" and 2 only "QuickRep3". With both, they are
    // laid out together as one print job.
    if (choice == 0 || choice == 1)
        reports << &form->report(QStringLiteral("QuickRep1"));
    if (choice == 0 || choice == 2)
        reports << &form->report(QStringLiteral("QuickRep3"));
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    status(out.run(report::layout(reports)).summary());
}

void TREQ060F1::bbt_print2Click()
{
    auto form = ledgerForm();
    report::Output out;
    out.preview = ui->cbx_prntp2->isChecked();
    out.parent = this;
    status(out.run(report::layout(form->report(QStringLiteral("QuickRep4")))).summary());
}

// Exports the grid of the tab in front. With the check box set the grid goes out as it is under a
// title; otherwise req060::ledgerSheet arranges the cells.
void TREQ060F1::bbt_excel2Click()
{
    // Counted from 1, as the sheet helpers expect; the array below is therefore read at tab - 1.
    // Tab 3 exports the invoice grid, not the workplace list above it.
    const int tab = ui->PageControl1->currentIndex() + 1;
    StringGrid* grids[] = {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid4, ui->AdvStringGrid5,
                           ui->AdvStringGrid7, ui->AdvStringGrid9};
    // The array has six grids for seven tabs. This check has to stand before the array is read,
    // and it leaves the last tab without an export.
    if (tab > 6)
        return;
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (ui->cbx_exctyp->isChecked()) {
        ExportGridToExcel(grids[tab - 1], req060::ledgerSheetTitle(tab, from, to, ui->pn_cst->text()));
        return;
    }
    QString name = ui->pn_cst->text();
    // Tab 3 shows the invoices of one chosen workplace, so the sheet is named after that one and
    // not after the workplace in the filter.
    if (tab == 3) {
        const req060::InvoicedWorkplace* w = workplace();
        name = w ? w->CUSTNM : QString();
    }
    const QList<billing::Cell> cells = req060::ledgerSheet(tab, *grids[tab - 1], from, to, name);
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
