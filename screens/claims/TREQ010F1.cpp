/*
 * Runs the workplace billing screen: a query lists workplaces, the current one lists its
 * examinees, and their claimed amounts can be edited, stored, claimed, cancelled, printed or
 * exported. The vectors workplaces_, listed_ and examinees_ stand behind the grids, entry i for
 * grid row i + 1, since row 0 is the heading. bbt_SelectClick refills the workplaces and ends in
 * AdvStringGrid1Click, which refills the examinees and enables the buttons. One floating field
 * edits the amounts, and hideEditor brings its text into examinees_ before they are used. After a
 * save, claim or cancel one workplace row is rewritten and its examinees are read again.
 */
#include "screens/claims/TREQ010F1.h"
#include "ui_TREQ010F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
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
#include "records/claims/WorkplaceClaims.h"
#include "screens/claims/BillingSheets.h"
#include "screens/claims/TREQ050F2.h"
#include "screens/claims/TabMarks.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <optional>

using namespace req010;

namespace {

// The given parent is ignored: the screen is created without one and deletes itself on closing
// through WA_DeleteOnClose.
const qvs::ScreenRegistrar req010Screen("REQ010F1", [](QWidget*) -> QWidget* { return new TREQ010F1(nullptr); });

// The widths in the constructor and the cells in writeWorkplace follow this order. The "(0)" is a
// row count, which SizeListGrid renews from the stem "사업장명(".
const QStringList req010WorkplaceHeading = {"순번", "검진종류", "사업장명(0)", "인원수", "사업장금액",
                                            "청구금액", "수첩", "청구번호", "사업자번호"};
const QStringList req010ExamineeHeading = {"순번", "검진일(0)", "수진번호", "수진자명", "성별", "연령",
                                           "사부", "사업장금액", "청구금액", "묶음명", "보험증번호"};
// 청구금액 and 청구일자 occur twice: first for the claim to the workplace (claimedAmount, CRQDAT), then
// for the claim to the insurer (insurerClaimed, URQDAT).
const QStringList req010StatusHeading = {"순번", "검진종류", "사업장명(0)", "사업자번호", "검진인원",
                                         "사업장금액", "청구금액", "청구일자", "공단금액", "청구금액",
                                         "청구일자", "검진실시기간"};
const QStringList req010ItemHeading = {"순번", "검사항목(0)", "사업장금액", "공단금액"};

QString req010Ymd(const QDateEdit* d)
{
    return d->date().toString(QStringLiteral("yyyyMMdd"));
}

// Sex or age of a visit's examinee on its examination day; empty for a number
// that gives neither.
QString req010SexAge(const ExamineeRow& e, int kind)
{
    const auto [sex, age] = SexAgeOnVisitDay(e.RESNO, e.ORDDAT);
    return kind == 0 ? sex : age;
}

// The id of the chosen option, or 0 when the box has no button group. Qt gives -1 when nothing is
// checked; callers compare with 1 or 2 only, so 0 and -1 both end in their default case.
int req010Radio(QWidget* box)
{
    const auto* group = box->findChild<QButtonGroup*>();
    return group ? group->checkedId() : 0;
}

}  // namespace

TREQ010F1::TREQ010F1(QWidget* parent) : QWidget(parent), ui(new Ui::TREQ010F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    kit::PrepareListGrid(ui->AdvStringGrid1, req010WorkplaceHeading, {40, 80, 160, 50, 90, 90, 36, 100, 90},
                         WorkplaceColumns);
    kit::PrepareListGrid(ui->AdvStringGrid2, req010ExamineeHeading, {40, 84, 70, 70, 36, 36, 36, 80, 80, 120, 90},
                         ExamineeColumns);
    kit::PrepareListGrid(ui->AdvStringGrid5, req010StatusHeading,
                         {40, 80, 160, 90, 60, 90, 90, 84, 90, 90, 84, 170}, StatusColumns);
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid4})
        kit::PrepareListGrid(g, req010ItemHeading, {40, 150, 80, 80}, ItemColumns);
    auto* marks = new kit::RowMarker(ui->AdvStringGrid2, EcMark, false);
    Q_UNUSED(marks);
    // The predicate reads the IcMark cell, the same one that the double-click below toggles and
    // bbt_savrtyClick collects.
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid4})
        new kit::RowMarker(g, -1, false, [g](int row) { return !g->cells(IcMark, row).isEmpty(); });

    kit::NumberedRadios(ui->rg_natitp, 0);
    kit::NumberedRadios(ui->rg_reqtyp, 0);
    kit::NumberedRadios(ui->rg_prntyp, 0);
    kit::NumberedRadios(ui->rg_exltyp, 0);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst});
    const QDate today = qvs::today();
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_reqdat})
        d->setDate(today);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TREQ010F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TREQ010F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TREQ010F1::bbt_deleteClick);
    connect(ui->bbt_jugall, &QPushButton::clicked, this, &TREQ010F1::bbt_jugallClick);
    connect(ui->bbt_insert2, &QPushButton::clicked, this, &TREQ010F1::bbt_insert2Click);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TREQ010F1::bbt_printClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TREQ010F1::bbt_excelClick);
    connect(ui->bbt_compar, &QPushButton::clicked, this, &TREQ010F1::bbt_comparClick);
    // Both buttons share one handler; the number is the side of the comparison and the index into
    // compared_.
    connect(ui->bbt_savrty, &QPushButton::clicked, this, [this] { bbt_savrtyClick(0); });
    connect(ui->bbt_savrty2, &QPushButton::clicked, this, [this] { bbt_savrtyClick(1); });
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TREQ010F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TREQ010F1::bbt_cstClick);
    // Text typed by hand no longer belongs to the workplace shown in pn_cst. textEdited fires for
    // the user's typing only, so a code set by the program does not clear it.
    connect(ui->ed_cst, &QLineEdit::textEdited, this, [this] { ui->pn_cst->clear(); });
    for (QWidget* box : {ui->rg_natitp, ui->rg_reqtyp, ui->rg_prntyp})
        connect(box->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, [this] { AdvStringGrid2Click(); });
    connect(ui->AdvStringGrid5, &StringGrid::cellClicked, this, [this] { ui->pn_viwtyp->hide(); });
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid4})
        connect(g, &StringGrid::cellDoubleClicked, this, [g](int row) {
            // The heading and blank rows cannot be marked. Note the argument order: cells and
            // setCells take the column first, item and setCurrentCell the row.
            if (row < 1 || g->cells(IcNumber, row).isEmpty())
                return;
            g->setCells(IcMark, row, g->cells(IcMark, row).isEmpty() ? QStringLiteral("◀") : QString());
            g->viewport()->update();
        });
    billing::MarkActiveTab(ui->PageControl1);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        billing::MarkActiveTab(ui->PageControl1);
        // Hiding does not reset the choice: filters() reads it on both tabs.
        ui->rg_reqtyp->setVisible(tab == 0);
    });
    kit::WholeWonOnly(ui->ne_reqamt, QStringLiteral("청구금액"));
    kit::WholeWonOnly(ui->ne_perval, QStringLiteral("할인금액"));
    // Sends the field's keys and focus changes through eventFilter, which moves between rows and
    // keeps or drops the typed amount.
    ui->ne_reqamt->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(ui->ne_reqamt), static_cast<QWidget*>(ui->pn_viwtyp)})
        w->hide();
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TREQ010F1::~TREQ010F1() = default;

void TREQ010F1::FormShow()
{
    kit::FillCodeFilters({{ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}});
    ui->PageControl1->setCurrentIndex(0);
    clearExaminees();
    // No workplace is loaded yet, so this only disables the buttons and sets the totals to 0.
    AdvStringGrid1Click();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TREQ010F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        bbt_SelectClick();
        return;
    }
    if (e->key() == Qt::Key_F2) {
        bbt_comparClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The widgets are read anew at each call and nothing is kept from the last query:
// AdvStringGrid1Click, bbt_insertClick and bbt_printClick work with the filters as they stand at
// that moment.
BillingFilters TREQ010F1::filters() const
{
    BillingFilters f;
    f.ORDDAT = req010Ymd(ui->dtp_FromDate);
    f.ORDDT2 = req010Ymd(ui->dtp_ToDate);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    const int claimed = req010Radio(ui->rg_reqtyp);
    // Option 1 asks for claimed rows, 2 for unclaimed ones, and any other value leaves the filter
    // empty.
    f.claimed = claimed == 1 ? QStringLiteral("Y") : claimed == 2 ? QStringLiteral("N") : QString();
    f.stateFunded = req010Radio(ui->rg_natitp) == 1;
    return f;
}

void TREQ010F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TREQ010F1::bbt_SelectClick()
{
    // Must come first: it writes the typed amount into examinees_ by row number, and the query
    // below replaces those rows.
    hideEditor();
    if (ui->PageControl1->currentIndex() == 1) {
        StringGrid* g = ui->AdvStringGrid5;
        {
            // The inner block ends the wait cursor before the grid is filled or a message is
            // shown.
            kit::BusyCursor busy;
            status_ = loadExamStatus(filters());
        }
        if (kit::NoneListed(ui->StatusBar1,
                            !kit::SizeListGrid(g, ScCustnm, QStringLiteral("사업장명("), int(status_.size())))) {
            return;
        }
        for (size_t i = 0; i < status_.size(); ++i) {
            const StatusRow& s = status_[i];
            const auto day = [](const QString& ymd) { return fmt::Dashed(ymd, fmt::NotYmd::Empty); };
            g->setRow(int(i) + 1, {QString::number(i + 1), s.kindText, s.CUSTNM, businessNumberText(s.SAUPNO),
                                   fmt::Money(s.visits), fmt::Money(s.workplaceAmount), fmt::Money(s.claimedAmount),
                                   day(s.CRQDAT), fmt::Money(s.insurerAmount), fmt::Money(s.insurerClaimed),
                                   day(s.URQDAT), day(s.ORDDAT) + QStringLiteral(" ~ ") + day(s.ORDDT2)});
        }
        kit::AlignColumns(g, {ScNumber, ScSaupno, ScCrqdat, ScUrqdat, ScPeriod}, Qt::AlignCenter);
        kit::AlignColumns(g, {ScVisits, ScAmount, ScClaimed, ScInsamt, ScUrqamt}, Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    StringGrid* g = ui->AdvStringGrid1;
    {
        kit::BusyCursor busy;
        workplaces_ = loadWorkplaces(filters());
    }
    // Must have the size of workplaces_ before AdvStringGrid1Click writes to it. Zero stands for a
    // workplace whose examinees have not been listed, or that has none.
    listed_.assign(workplaces_.size(), 0);
    if (kit::NoneListed(ui->StatusBar1,
                        !kit::SizeListGrid(g, WcCustnm, QStringLiteral("사업장명("), int(workplaces_.size())))) {
        // AdvStringGrid1Click returns early when there is no workplace and leaves examinees_
        // alone, so the old list is emptied here.
        clearExaminees();
        AdvStringGrid1Click();
        return;
    }
    for (size_t i = 0; i < workplaces_.size(); ++i)
        writeWorkplace(int(i));
    kit::AlignColumns(g, {WcNumber, WcKind, WcPocket}, Qt::AlignCenter);
    kit::AlignColumns(g, {WcVisits, WcAmount, WcClaimed}, Qt::AlignRight | Qt::AlignVCenter);
    // Keeps the current row when it still exists; with the cursor on row 9 and 5 workplaces found,
    // it goes to row 1. The row is kept by position, so it may now hold another workplace.
    if (g->currentRow() < 1 || g->currentRow() > int(workplaces_.size()))
        g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

// Rewrites one grid row from workplaces_ without a query; index 2 is grid row 3. The save, claim
// and cancel call it after changing their entry.
void TREQ010F1::writeWorkplace(int i)
{
    const WorkplaceRow& w = workplaces_[size_t(i)];
    ui->AdvStringGrid1->setRow(i + 1, {QString::number(i + 1), w.kindText, w.CUSTNM, fmt::Money(w.visits),
                                       fmt::Money(w.workplaceAmount), fmt::Money(w.claimedAmount),
                                       w.POCKET == QLatin1String("1") ? QStringLiteral("○") : QString(), w.REQNUM,
                                       w.SAUPNO});
}

// The index into workplaces_ of the grid's current row, so row 3 gives 2. The heading, a row past
// the list and a blank row give -1, which callers must test before indexing.
int TREQ010F1::currentWorkplace() const
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || row > int(workplaces_.size()) || ui->AdvStringGrid1->cells(WcNumber, row).isEmpty())
        return -1;
    return row - 1;
}

// Empties the vector together with the grid, so that no row stays on screen without its entry
// behind it.
void TREQ010F1::clearExaminees()
{
    examinees_.clear();
    kit::SizeListGrid(ui->AdvStringGrid2, EcOrddat, QStringLiteral("검진일("), 0);
}

void TREQ010F1::AdvStringGrid1Click()
{
    hideEditor();
    // All five start disabled, so that the early return below leaves no action open when there is
    // no workplace.
    for (QWidget* b : {ui->bbt_insert, ui->bbt_delete, ui->bbt_jugall, ui->bbt_insert2, ui->bbt_print})
        b->setEnabled(false);
    for (QLabel* p : {ui->pn_County, ui->pn_totam1, ui->pn_Countn, ui->pn_totam2})
        p->setText(QStringLiteral("0"));
    const int i = currentWorkplace();
    if (i < 0)
        return;
    const WorkplaceRow& w = workplaces_[size_t(i)];
    // REQNUM decides what is possible. With a number the claim can be printed or cancelled;
    // without one, amounts can be applied and stored, and the claim also needs a claimed amount
    // other than 0. The handlers that set or clear REQNUM therefore run this method again.
    if (!w.REQNUM.isEmpty()) {
        ui->bbt_print->setEnabled(true);
        ui->bbt_delete->setEnabled(true);
    } else {
        ui->bbt_insert->setEnabled(w.claimedAmount != 0);
        ui->bbt_insert->setToolTip(w.claimedAmount != 0 ? QString() : kClaimNeedsAmountsHint);
        ui->bbt_jugall->setEnabled(true);
        ui->bbt_insert2->setEnabled(true);
    }
    clearExaminees();
    {
        kit::BusyCursor busy;
        examinees_ = loadExaminees(filters(), w);
    }
    StringGrid* g = ui->AdvStringGrid2;
    if (!kit::SizeListGrid(g, EcOrddat, QStringLiteral("검진일("), int(examinees_.size()))) {
        listed_[size_t(i)] = 0;
        return;
    }
    qint64 total = 0;
    for (size_t r = 0; r < examinees_.size(); ++r) {
        const ExamineeRow& e = examinees_[r];
        g->setRow(int(r) + 1,
                  {QString::number(r + 1), fmt::Dashed(e.ORDDAT), e.key.PATNUM, e.PATNME,
                   req010SexAge(e, 0), req010SexAge(e, 1),
                   e.CUSTYP == QLatin1String("Y") ? QStringLiteral("○") : QString(), fmt::Money(e.workplaceAmount),
                   fmt::Money(e.claimedAmount), e.PKGNME, e.INSUNO});
        total += e.workplaceAmount;
    }
    kit::AlignColumns(g, {EcNumber, EcOrddat, EcPatnum, EcPatnme, EcSex, EcAge, EcCustyp, EcInsuno}, Qt::AlignCenter);
    kit::AlignColumns(g, {EcAmount, EcClaimed}, Qt::AlignRight | Qt::AlignVCenter);
    const int n = int(examinees_.size());
    ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral("건의 자료가 조회 되었습니다."));
    ui->pn_County->setText(fmt::Money(n));
    ui->pn_totam1->setText(fmt::Money(total));
    // Remembers how many examinees were really listed; bbt_insertClick refuses the claim when this
    // differs from the workplace's visits.
    listed_[size_t(i)] = n;
}

void TREQ010F1::AdvStringGrid2Click()
{
    hideEditor();
    ui->pn_viwtyp->hide();
    const int i = currentWorkplace();
    const int row = ui->AdvStringGrid2->currentRow();
    if (i < 0 || row < 1 || row > int(examinees_.size()))
        return;
    // Amounts can be edited only while the workplace has no claim number and its POCKET is not
    // "1".
    if (workplaces_[size_t(i)].POCKET == QLatin1String("1") || !workplaces_[size_t(i)].REQNUM.isEmpty())
        return;
    showEditor(row);
}

// Lays the single editing field over the claimed-amount cell of a row. The cell's position is
// relative to the grid's viewport and is mapped to this widget before the field is placed. Loading
// the new amount overwrites the field, so the text of an earlier row must have been written back
// by then.
void TREQ010F1::showEditor(int row)
{
    StringGrid* g = ui->AdvStringGrid2;
    const QRect cell = g->visualItemRect(g->item(row, EcClaimed));
    const QPoint at = g->viewport()->mapTo(this, cell.topLeft());
    ui->ne_reqamt->setGeometry(at.x() - 5, at.y(), g->columnWidth(EcClaimed) + 5, cell.height());
    ui->ne_reqamt->setValue(double(examinees_[size_t(row - 1)].claimedAmount));
    editorRow_ = row;
    ui->ne_reqamt->show();
    ui->ne_reqamt->raise();
    ui->ne_reqamt->setFocus();
    ui->ne_reqamt->selectAll();
}

// Puts the typed amount into examinees_ and the grid, not into the database; bbt_insert2Click
// stores it. Row 5 changes entry 4. With editorRow_ at -1 nothing is written.
void TREQ010F1::writeBackEditor()
{
    if (editorRow_ < 1 || editorRow_ > int(examinees_.size()))
        return;
    // The field keeps whole won only; a text that is none leaves the row's amount.
    const std::optional<qint64> v = kit::TypedWon(ui->ne_reqamt);
    if (!v)
        return;
    examinees_[size_t(editorRow_ - 1)].claimedAmount = *v;
    ui->AdvStringGrid2->setCells(EcClaimed, editorRow_, fmt::Money(*v));
}

void TREQ010F1::hideEditor()
{
    if (ui->ne_reqamt->isVisible())
        writeBackEditor();
    // Cleared before hide(): if hiding takes the focus away, the focus-out branch of eventFilter
    // finds no row and writes nothing a second time.
    editorRow_ = -1;
    ui->ne_reqamt->hide();
}

bool TREQ010F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->ne_reqamt && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        StringGrid* g = ui->AdvStringGrid2;
        const int last = int(examinees_.size());
        // These keys keep the amount before they move. On row 1, Up yields row 1 again, and on the
        // last row, Down leads past the list; in both cases the field stays where it is. Returning
        // true keeps the field from acting on the key itself.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down) {
            writeBackEditor();
            int next = editorRow_;
            if (key == Qt::Key_Up)
                next = qMax(1, editorRow_ - 1);
            else
                next = editorRow_ + 1;
            if (next >= 1 && next <= last && next != editorRow_) {
                g->setCurrentCell(next, EcClaimed);
                showEditor(next);
            } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ui->ne_reqamt->setValue(0);
                ui->ne_reqamt->selectAll();
            }
            return true;
        }
        // Drops the typed text. The row is forgotten first, so neither the 0 put into the field
        // nor a focus-out caused by hiding it can reach examinees_.
        if (key == Qt::Key_Escape) {
            editorRow_ = -1;
            ui->ne_reqamt->setValue(0);
            ui->ne_reqamt->hide();
            g->setFocus();
            return true;
        }
    }
    // Leaving the field by mouse or Tab keeps the amount too. The event is not consumed, so the
    // field still handles the loss of focus itself.
    if (watched == ui->ne_reqamt && e->type() == QEvent::FocusOut && ui->ne_reqamt->isVisible()) {
        writeBackEditor();
        editorRow_ = -1;
        ui->ne_reqamt->hide();
    }
    return QWidget::eventFilter(watched, e);
}

// Fills the claimed amount of the marked rows on screen; nothing is stored until bbt_insert2Click.
// With the box ticked each marked row gets the typed amount, otherwise its own workplace amount:
// 30,000 with 5,000 typed becomes 5,000 when ticked and stays 30,000 when not.
void TREQ010F1::bbt_jugallClick()
{
    hideEditor();
    if (currentWorkplace() < 0 || examinees_.empty())
        return;
    const int n = int(examinees_.size());
    bool anyMarked = false;
    for (int r = 1; r <= n && !anyMarked; ++r)
        anyMarked = kit::IsMarked(ui->AdvStringGrid2, EcMark, r);
    if (!anyMarked) {
        qvs::showMessage(this, kApplyNoneMarkedMessage);
        return;
    }
    const bool fixed = ui->cbx_acptyp->isChecked();
    // Read whether the box is ticked or not, so a text that is no amount stops both ways. A typed
    // 0 is refused only when it would be used.
    const std::optional<qint64> typed = kit::TakeWon(ui->ne_perval, QStringLiteral("할인금액"));
    if (!typed)
        return;
    const qint64 discount = *typed;
    if (fixed && discount <= 0) {
        qvs::showMessage(this, kApplyNoAmountMessage);
        ui->ne_perval->setFocus();
        ui->ne_perval->selectAll();
        return;
    }
    const int row = ui->AdvStringGrid2->currentRow();
    if (row < 1 || ui->AdvStringGrid2->cells(EcOrddat, row).isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("사업장금액을 청구금액으로 일괄적용 하시겠습니까?.")))
        return;
    for (int r = 1; r <= n; ++r) {
        if (!kit::IsMarked(ui->AdvStringGrid2, EcMark, r))
            continue;
        ExamineeRow& e = examinees_[size_t(r - 1)];
        e.claimedAmount = fixed ? discount : e.workplaceAmount;
        ui->AdvStringGrid2->setCells(EcClaimed, r, fmt::Money(e.claimedAmount));
        ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral(" ==> ") + QString::number(r) +
                                    QStringLiteral(" : ") + e.PATNME + QStringLiteral("님의 ") +
                                    fmt::Dashed(e.ORDDAT) + QStringLiteral(" 자료가 처리 되었습니다."));
    }
}

void TREQ010F1::bbt_insert2Click()
{
    hideEditor();
    const int i = currentWorkplace();
    if (i < 0 || !qvs::askWarning(this, QStringLiteral("사업장 청구금액을 저장 하시겠습니까?")))
        return;
    // Built from the whole examinee list, not just from marked or edited rows.
    const std::vector<claims::BilledVisit> visits = billedAsListed(examinees_);
    QString sum;
    try {
        kit::BusyCursor busy;
        sum = claims::storeClaimedAmounts(visits);
    } catch (const claims::ClaimedMeanwhile& e) {
        qvs::showMessage(this, e.message());
        // The visits were claimed after they had been listed, so both lists are read again and not
        // patched.
        bbt_SelectClick();
        return;
    }
    const int n = int(examinees_.size());
    // Each message replaces the one before it. The last examinee's remains, and reselectTelling
    // carries it over the new query.
    for (int r = 1; r <= n; ++r) {
        const ExamineeRow& e = examinees_[size_t(r - 1)];
        ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral(" ==> ") + QString::number(r) + u' ' +
                                    e.key.PATNUM + u' ' + e.PATNME + QStringLiteral(" 자료가 처리 되었습니다."));
    }
    // The sum returned by the store has to be in the entry before reselectTelling, because
    // AdvStringGrid1Click enables the claim button from it. The index stays valid afterwards,
    // since only the examinees are read again. A sum of 0 leaves the claim disabled, and the user
    // is told so.
    workplaces_[size_t(i)].claimedAmount = fmt::Whole(sum);
    writeWorkplace(i);
    reselectTelling();
    if (workplaces_[size_t(i)].claimedAmount == 0)
        qvs::showMessage(this, kStoredNothingMessage);
}

void TREQ010F1::reselectTelling()
{
    // Over the examinee list's count: the save, claim or cancel is what the clerk did.
    kit::TellAfterQuery(ui->StatusBar1, ui->StatusBar1->currentMessage(), [this] { AdvStringGrid1Click(); });
}

void TREQ010F1::bbt_insertClick()
{
    hideEditor();
    const int i = currentWorkplace();
    if (i < 0 || !qvs::askWarning(this, QStringLiteral("사업장 청구를 진행하시겠습니까?")))
        return;
    WorkplaceRow& w = workplaces_[size_t(i)];
    // The claim carries the workplace's visit count but is made from the listed examinees, so the
    // two must agree: 12 visits with 11 listed are refused before anything is written.
    if (w.visits != listed_[size_t(i)]) {
        qvs::showMessage(this, QStringLiteral("검진인원과 청구인원이 맞지 않습니다.\n\n자료를 확인하여 주세요!!!"));
        return;
    }
    claims::WorkplaceClaimDraft draft;
    draft.REQDAT = req010Ymd(ui->dtp_reqdat);
    draft.CUSTCD = w.CUSTCD;
    // Both amounts are those of the workplace row. An amount typed in the examinee list gets into
    // REQAMT only after bbt_insert2Click has stored it and renewed the row.
    draft.CSTAMT = QString::number(w.workplaceAmount);
    draft.REQAMT = QString::number(w.claimedAmount);
    draft.REQCNT = QString::number(w.visits);
    // Taken from the last listed examinee. The workplace's own kind serves an empty list, which
    // passes the check above only with 0 visits.
    draft.EXMKND = examinees_.empty() ? w.EXMKND : examinees_.back().key.EXMKND;
    draft.PKGCOD = w.PKGCOD;
    // A state-funded claim is made out to the code of statePayerWorkplaceCode, any other to the
    // workplace itself; CUSTCD names the workplace in both cases.
    draft.SAUPNO = filters().stateFunded ? statePayerWorkplaceCode() : w.CUSTCD;
    const std::vector<claims::BilledVisit> visits = billedAsListed(examinees_);
    QString number;
    try {
        kit::BusyCursor busy;
        number = claims::createWorkplaceClaim(draft, visits);
    } catch (const claims::ClaimedMeanwhile& e) {
        qvs::showMessage(this, e.message());
        bbt_SelectClick();
        return;
    }
    ui->StatusBar1->showMessage(w.CUSTNM + u' ' + w.kindText + u' ' + QString::number(w.visits) +
                                QStringLiteral("명 자료가 청구 되었습니다."));
    // Set only after the claim has succeeded, so a failure leaves the row unclaimed. With the
    // number in place, reselectTelling enables printing and cancelling.
    w.REQNUM = number;
    writeWorkplace(i);
    reselectTelling();
}

void TREQ010F1::bbt_deleteClick()
{
    hideEditor();
    const int i = currentWorkplace();
    if (i < 0 || workplaces_[size_t(i)].REQNUM.isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("사업장 청구를 취소하시겠습니까?")))
        return;
    WorkplaceRow& w = workplaces_[size_t(i)];
    claims::CancelResult result;
    {
        kit::BusyCursor busy;
        result = claims::cancelWorkplaceClaim(w.REQNUM, qvs::today().toString(QStringLiteral("yyyyMMdd")),
                                              G_UserId);
    }
    // A claim already received or invoiced is not cancelled; the row keeps its number and its
    // buttons.
    if (result == claims::CancelResult::Received) {
        qvs::showMessage(this, claims::kClaimReceivedMessage);
        return;
    }
    if (result == claims::CancelResult::Invoiced) {
        qvs::showMessage(this, claims::kClaimInvoicedMessage);
        return;
    }
    // The number was cancelled elsewhere, so the lists are out of date. The message has to read w
    // before bbt_SelectClick, which replaces workplaces_ and leaves the reference invalid.
    if (result == claims::CancelResult::Missing) {
        qvs::showMessage(this, QStringLiteral("조회한 뒤에 다른 곳에서 이 사업장 청구(청구번호 %1)가 취소되었습니다. 이 "
                                              "취소로 바뀐 자료는 없습니다.\r\n\r\n다시 조회하여 확인하십시오.")
                                   .arg(w.REQNUM));
        bbt_SelectClick();
        return;
    }
    const int n = int(examinees_.size());
    if (n > 0) {
        const ExamineeRow& e = examinees_.back();
        ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral(" ==> ") + QString::number(n) + u' ' +
                                    e.key.PATNUM + u' ' + e.PATNME + QStringLiteral(" 자료가 처리 되었습니다."));
    }
    // Without a number the workplace counts as unclaimed again, and reselectTelling enables
    // storing and claiming in place of cancelling.
    w.REQNUM.clear();
    writeWorkplace(i);
    reselectTelling();
}

void TREQ010F1::bbt_printClick()
{
    hideEditor();
    const int i = currentWorkplace();
    if (i < 0 || workplaces_[size_t(i)].REQNUM.isEmpty())
        return;
    {
        kit::BusyCursor busy;
        // The statement is loaded for the claim itself and takes nothing from examinees_.
        statement_ = loadStatement(workplaces_[size_t(i)], req010Radio(ui->rg_prntyp) == 1, filters().stateFunded);
    }
    auto form = req050::makeTaxInvoiceForm();
    req050::fillStatement(*form, statement_.header, statement_.rows, G_LogoImage);
    report::Document doc = report::layout(form->report(QStringLiteral("QuickRep2")));
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.jobName = QStringLiteral("검진내역서");
    const report::OutputResult r = out.run(doc);
    if (!r.message().isEmpty())
        qvs::showMessage(this, r.message());
}

// Chooses between three sheets: the status grid on the second tab; on the first, the statement
// rows of all claimed workplaces in the list or, failing those, the examinees of the current
// workplace. An empty result tells bbt_excelClick that there is nothing to export.
QList<excel::SheetCell> TREQ010F1::exportCells()
{
    QList<excel::SheetCell> cells;
    // Sheet rows and columns count from 1. Grid row 0, the heading, lands on sheet row 4 below the
    // title in row 1, and the first data row on sheet row 5.
    const auto grid = [&cells](const StringGrid* g, int columns) {
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < columns; ++c)
                cells.append({r + 4, c + 1, g->cells(c, r)});
    };
    if (ui->PageControl1->currentIndex() == 1) {
        cells.append({1, 2, QStringLiteral("사업장별 검진실시현황")});
        grid(ui->AdvStringGrid5, StatusColumns);
        return cells;
    }
    const int i = currentWorkplace();
    if (i < 0)
        return cells;
    std::vector<StatementRow> rows;
    const KindNames kinds = kit::CodeNames(QStringLiteral("KND"));
    qint64 total = 0;
    int lastCount = 0;
    {
        kit::BusyCursor busy;
        for (const WorkplaceRow& w : workplaces_) {
            if (w.REQNUM.isEmpty())
                continue;
            const std::vector<StatementRow> part = statementRows(w.REQNUM, true, w.CUSTCD, kinds);
            if (!part.empty())
                lastCount = int(part.size());
            for (const StatementRow& r : part) {
                total += r.amountValue;
                rows.push_back(r);
            }
        }
    }
    // A total of 0 stands for no claimed workplace as well as for claims without amounts; both
    // fall through to the examinee grid.
    if (total != 0) {
        cells.append({1, 2, QStringLiteral("사업장별 청구자료현황")});
        const QStringList heading = {"검진일자", "주민등록번호", "수진자명", "검진종류",
                                     QStringLiteral("유해인자(%1)").arg(lastCount), "사업장금액"};
        for (int c = 0; c < heading.size(); ++c)
            cells.append({4, c + 1, heading[c]});
        // Entry 0 goes to sheet row 5, under the heading in row 4, which matches the layout of the
        // grid exports.
        for (size_t r = 0; r < rows.size(); ++r) {
            const StatementRow& s = rows[r];
            const QStringList texts = {s.examDate, s.residentNumber, s.name, s.kindText, s.factors, s.amount};
            for (int c = 0; c < texts.size(); ++c)
                cells.append({int(r) + 5, c + 1, texts[c]});
        }
        return cells;
    }
    const WorkplaceRow& w = workplaces_[size_t(i)];
    cells.append({1, 2, QStringLiteral("사업장별 청구자료현황 - ") + w.kindText + u' ' + w.CUSTNM});
    grid(ui->AdvStringGrid2, EcShown);
    return cells;
}

void TREQ010F1::bbt_excelClick()
{
    hideEditor();
    const QList<excel::SheetCell> cells = exportCells();
    if (cells.isEmpty())
        return kit::NothingToExport(this);
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}

void TREQ010F1::bbt_comparClick()
{
    // Both sides are blanked first, so that with a single visit compared the other side does not
    // keep an examinee from the last comparison.
    for (QLabel* p : {ui->pn_patno1, ui->pn_patnm1, ui->pn_sextp1, ui->pn_agetp1, ui->pn_custp1, ui->pn_patno2,
                      ui->pn_patnm2, ui->pn_sextp2, ui->pn_agetp2, ui->pn_custp2})
        p->clear();
    for (QLabel* p : {ui->pn_exmam1, ui->pn_insam1, ui->pn_exmam2, ui->pn_insam2})
        p->setText(QStringLiteral("0"));
    const int i = currentWorkplace();
    if (i < 0 || examinees_.empty())
        return;
    // The button and F2 work as a switch: with the panel open they close it and load nothing.
    if (ui->pn_viwtyp->isVisible()) {
        ui->pn_viwtyp->hide();
        return;
    }
    ui->pn_viwtyp->setGeometry(1, 60, 703, 487);
    ui->pn_viwtyp->show();
    ui->pn_viwtyp->raise();
    const QString rate = discountRate(workplaces_[size_t(i)].CUSTCD);
    std::vector<ExamineeRow> marked;
    for (int r = 1; r <= int(examinees_.size()); ++r)
        if (kit::IsMarked(ui->AdvStringGrid2, EcMark, r))
            marked.push_back(examinees_[size_t(r - 1)]);
    StringGrid* grids[2] = {ui->AdvStringGrid3, ui->AdvStringGrid4};
    for (StringGrid* g : grids)
        kit::SizeListGrid(g, IcName, QStringLiteral("검사항목("), 0);
    compared_ = loadComparison(marked, rate);
    QLabel* heads[2][5] = {{ui->pn_patno1, ui->pn_patnm1, ui->pn_sextp1, ui->pn_agetp1, ui->pn_custp1},
                           {ui->pn_patno2, ui->pn_patnm2, ui->pn_sextp2, ui->pn_agetp2, ui->pn_custp2}};
    QLabel* sums[2][2] = {{ui->pn_exmam1, ui->pn_insam1}, {ui->pn_exmam2, ui->pn_insam2}};
    // Entry s of compared_ belongs to grids[s], heads[s] and sums[s], and bbt_savrtyClick finds
    // the visit again by the same index. The tables must keep the same order of sides.
    for (size_t s = 0; s < compared_.size(); ++s) {
        const ComparedVisit& v = compared_[s];
        StringGrid* g = grids[s];
        kit::SizeListGrid(g, IcName, QStringLiteral("검사항목("), int(v.items.size()));
        for (size_t r = 0; r < v.items.size(); ++r)
            g->setRow(int(r) + 1, {QString::number(r + 1), v.items[r].EXMNME, v.items[r].workplaceAmount,
                                   v.items[r].corporationAmount});
        kit::AlignColumns(g, {IcNumber}, Qt::AlignCenter);
        kit::AlignColumns(g, {IcWorkplace, IcCorporation}, Qt::AlignRight | Qt::AlignVCenter);
        heads[s][0]->setText(v.examinee.key.PATNUM);
        heads[s][1]->setText(v.examinee.PATNME);
        heads[s][2]->setText(req010SexAge(v.examinee, 0));
        heads[s][3]->setText(req010SexAge(v.examinee, 1));
        heads[s][4]->setText(v.examinee.CUSTYP);
        sums[s][0]->setText(fmt::Money(v.shownWorkplace));
        sums[s][1]->setText(fmt::Money(v.split.corporation));
    }
}

void TREQ010F1::bbt_savrtyClick(int side)
{
    StringGrid* g = side == 0 ? ui->AdvStringGrid3 : ui->AdvStringGrid4;
    const int i = currentWorkplace();
    if (i < 0 || size_t(side) >= compared_.size() || g->currentRow() < 1)
        return;
    const ComparedVisit& v = compared_[size_t(side)];
    // Holds copies, because the items in compared_ are changed at the end and their earlier USETYP
    // is still needed there.
    std::vector<ComparedItem> chosen;
    std::optional<ChargeSplit> stored;
    for (int r = 1; r <= int(v.items.size()); ++r)
        if (!g->cells(IcMark, r).isEmpty())
            chosen.push_back(v.items[size_t(r - 1)]);
    if (!chosen.empty()) {
        try {
            kit::BusyCursor busy;
            stored = recalculate(v, chosen, v.examinee.CUSTYP == QLatin1String("Y"),
                                 discountRate(workplaces_[size_t(i)].CUSTCD));
        } catch (const claims::ClaimedMeanwhile& e) {
            qvs::showMessage(this, e.message());
            ui->pn_viwtyp->hide();
            bbt_SelectClick();
            return;
        }
    }
    const bool shown = ui->pn_viwtyp->isVisible();
    // Reads the lists again but leaves compared_ as it is, so side still names the same visit
    // afterwards.
    bbt_SelectClick();
    ui->pn_viwtyp->setVisible(shown);
    // The comparison now shows what this screen stored, so that a second 재계산
    // from it is checked against that.
    if (!stored)
        return;
    req010::ComparedVisit& c = compared_[size_t(side)];
    // A stored workplace share of 40,000 and a CADAMT of 5,000 give 45,000.
    c.examinee.workplaceAmount = stored->workplace + c.examinee.CADAMT;
    // Items are matched by ORDNUM. The new USETYP is the opposite of the one in the copy that was
    // sent: "Y" becomes "N", and anything else, blank included, becomes "Y".
    for (ComparedItem& it : c.items)
        for (const ComparedItem& t : chosen)
            if (it.ORDNUM == t.ORDNUM)
                it.USETYP = t.USETYP == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y");
}
