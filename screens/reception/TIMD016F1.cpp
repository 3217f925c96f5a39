/*
 * Drives a dialog that lists a visit's added exam items and lets the desk add, remove, apply or
 * cancel them. visit() gathers the opener's properties, the header panels and seen_ into one
 * addx::Visit, and the addx functions do the writing inside kit::WriteOrTell. bbt_SelectClick
 * fills the chosen grid and chosen_ together, so grid row r stands for chosen_[r - 1]. After a
 * successful write the select runs again, and seen_ holds the state that the next write is checked
 * against. When the visit turns out stale, the window tells so and closes with reject().
 */
#include "screens/reception/TIMD016F1.h"
#include "app/kit/Radios.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD016F1.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/RowMarks.h"
#include "app/link/HospitalLink.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTreeWidget>
#include <optional>

namespace {

const qvs::DialogRegistrar imd016Reg("IMD016F1", [](QWidget* parent) -> QDialog* { return new TIMD016F1(parent); });

// An unset property reads as an invalid QVariant, whose toString() is empty, so a value the opener
// left out behaves like an empty one.
QString imd016Prop(const QObject* o, const char* name) { return o->property(name).toString(); }


void imd016Heading(StringGrid* g, const QStringList& h) { g->setRow(0, h); }

// The ten texts fill columns ChNumber to ChKind and must keep that enum's order. The "(0)" in the
// second one is replaced by the row count after a listing.
const QStringList imd016ChosenHead{"순번", "선택된 추가 검사항목(0)", "검사금액", "공단금액", "추가구분",
                                   "감액구분", "감액율", "조직검사", "적용여부", "종류"};
const QStringList imd016CandHead{"순번", "선택 가능한 추가 검사항목(0)", "검사금액", "공단금액", "결과타입",
                                 "단위", "남상한치", "남하한치", "여상한치", "여하한치"};


}  // namespace

TIMD016F1::TIMD016F1(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TIMD016F1>())
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Qt deletes the dialog once it is closed, so a pointer kept by the opener must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    rg_addtyp = kit::RadioGroup(ui->rg_addtyp, -1, Qt::FindChildrenRecursively);
    rg_cantyp = kit::RadioGroup(ui->rg_cantyp, -1, Qt::FindChildrenRecursively);
    rg_cantyp->button(0)->setChecked(true);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid3, ui->AdvStringGrid5, ui->AdvStringGrid4}) {
        // The four grids share this loop but not a layout: the column count comes from the enum
        // that belongs to the grid, and cells outside it could not hold the hidden values.
        g->setColCount(g == ui->AdvStringGrid4   ? int(TagColumns)
                       : g == ui->AdvStringGrid1 ? int(ChosenColumns)
                                                 : int(CandidateColumns));
        g->setRowCount(2);
        g->setFixedRows(1);
        // The organ grid hides from column 1 up to its code in column 5. The item grids hide from
        // column 10: the first ten candidate columns are 0 to 9, so ChMark serves as the boundary
        // for them too, and the gap 10 to 13 is hidden along with the mark and the raw values.
        for (int c = g == ui->AdvStringGrid4 ? TagName + 1 : ChMark; c < g->colCount(); ++c)
            g->setColumnHidden(c, true);
    }
    // Widths that keep each heading on one line.
    const QList<int> chosenWidths{40, 220, 80, 80, 70, 80, 60, 70, 70, 80};
    const QList<int> candWidths{40, 200, 70, 70, 60, 50, 60, 60, 60, 60};
    for (int c = 0; c < chosenWidths.size(); ++c)
        ui->AdvStringGrid1->setColumnWidth(c, chosenWidths[c]);
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid5})
        for (int c = 0; c < candWidths.size(); ++c)
            g->setColumnWidth(c, candWidths[c]);
    // Marked rows are drawn apart: the mark column itself is hidden.
    new kit::RowMarker(ui->AdvStringGrid1, -1, false,
                       [g = ui->AdvStringGrid1](int row) { return kit::IsMarked(g, ChMark, row); });
    // The candidate grids keep their mark in CandMark (14), not in ChMark (10), so they need a
    // predicate of their own.
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid5})
        new kit::RowMarker(g, -1, false, [g](int row) { return kit::IsMarked(g, CandMark, row); });
    ui->TreeView1->setHeaderHidden(true);
    imd016Heading(ui->AdvStringGrid1, imd016ChosenHead);
    imd016Heading(ui->AdvStringGrid3, imd016CandHead);
    imd016Heading(ui->AdvStringGrid5, imd016CandHead);
    ui->AdvStringGrid4->setCells(TagName, 0, QStringLiteral("표적장기(0)"));
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD016F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->bbt_Pageup, &QPushButton::clicked, this, &TIMD016F1::bbt_PageupClick);
    connect(ui->bbt_Pagedn, &QPushButton::clicked, this, &TIMD016F1::bbt_PagednClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD016F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMD016F1::bbt_deleteClick);
    connect(ui->TreeView1, &QTreeWidget::itemSelectionChanged, this, &TIMD016F1::TreeView1Click);
    connect(ui->AdvStringGrid4, &StringGrid::cellClicked, this, &TIMD016F1::AdvStringGrid4Click);
    // A double-click on a chosen row removes, after a warning question; on a candidate row it adds
    // at once, with no question.
    connect(ui->AdvStringGrid1, &StringGrid::cellDoubleClicked, this, &TIMD016F1::bbt_PagednClick);
    connect(ui->AdvStringGrid3, &StringGrid::cellDoubleClicked, this, &TIMD016F1::bbt_PageupClick);
    connect(ui->AdvStringGrid5, &StringGrid::cellDoubleClicked, this, &TIMD016F1::bbt_PageupClick);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this](int row) {
        kit::MarkOnClick(ui->AdvStringGrid1, ChMark, row, QApplication::keyboardModifiers());
        if (ui->AdvStringGrid1->cells(ChNumber, row).isEmpty())
            return;
        // Clicks on the heading row or below the last item fall back to an empty Chosen, so
        // chosen_ is not indexed out of range.
        const addx::Chosen c = row >= 1 && row <= int(chosen_.size()) ? chosen_[row - 1] : addx::Chosen{};
        ui->bbt_Pagedn->setEnabled(c.USETYP != QLatin1String("Y"));
        // Button ids are ADDTYP less one: "2" checks button 1. An empty ADDTYP gives id -1, which
        // finds no button and leaves the choice as it was.
        if (QAbstractButton* b = rg_addtyp->button(c.ADDTYP.toInt() - 1))
            b->setChecked(true);
    });
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid5})
        connect(g, &StringGrid::cellClicked, this,
                [g](int row) { kit::MarkOnClick(g, CandMark, row, QApplication::keyboardModifiers()); });
}

// Defined here because the header only forward-declares Ui::TIMD016F1; the unique_ptr needs the
// complete type to delete it.
TIMD016F1::~TIMD016F1() = default;

// Builds a new snapshot at each call, so a write sends the panels, year and seen_ as they are at
// that moment.
addx::Visit TIMD016F1::visit() const
{
    addx::Visit v;
    // Six key parts come from the properties; the seventh, the day, comes from dtp_seldat and is
    // written as yyyyMMdd.
    v.key = {imd016Prop(this, "PatNum"), imd016Prop(this, "ExmDat"), imd016Prop(this, "ExmSbk"),
             imd016Prop(this, "ExmTyp"), imd016Prop(this, "ExmKnd"), imd016Prop(this, "ExmSeq"),
             ui->dtp_seldat->date().toString(QStringLiteral("yyyyMMdd"))};
    v.CUSTCD = imd016Prop(this, "CustCd");
    v.PKGCOD = imd016Prop(this, "PkgCod");
    v.EXAMYY = examYear_;
    v.PATNME = ui->pn_patnme->text();
    v.RESNO = ui->pn_resno->text();
    v.addContract = ui->pn_cadtyp->text() == QLatin1String("Y");
    v.seen = seen_;
    return v;
}

// True means reject() has already run, so the caller must return at once and leave seen_ and the
// grids alone.
bool TIMD016F1::closedOnStale(const addx::Outcome& o)
{
    if (!o.stale)
        return false;
    qvs::showMessage(this, o.message);
    reject();
    return true;
}

void TIMD016F1::status(const QString& t) { ui->StatusBar1->setText(t); }

void TIMD016F1::listAgain(const QString& done)
{
    kit::TellAfterQuery(ui->StatusBar1, done, [this] { bbt_SelectClick(); });
}

void TIMD016F1::ResetAmountPanels()
{
    ui->pn_exmamt->clear();
    ui->pn_insamt->clear();
    // Button 1 stands for ADDTYP "2" by the mapping of the row click, the payer the chosen grid
    // shows as "무료".
    rg_addtyp->button(1)->setChecked(true);
}

// Rebuilds the window's state from the properties on a show event. The order matters: seen_ comes
// first, the current tab is set before the select, and the select settles the exam year that the
// candidate lists use.
void TIMD016F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    seen_ = kit::VisitSeen::fromMap(property("Seen").toMap());
    // Opened without the opener's reading (from the calendar): the visit as stored
    // now is what this window's writes check against.
    if (!seen_.known)
        seen_ = kit::ReadVisitSeen(visit().key);
    his::Connect();
    // Hiding a tab does not renumber the others, so 1 and 2 go on naming the item group and target
    // organ pages.
    ui->PageControl1->setTabVisible(0, false);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid3, ui->AdvStringGrid5, ui->AdvStringGrid4})
        ClearGrid(g);
    chosen_.clear();
    ResetAmountPanels();
    const bool firstRound = imd016Prop(this, "ExmSeq") == QLatin1String("1");
    ui->PageControl1->setTabVisible(2, firstRound);
    // Set before bbt_SelectClick below, which looks at the current tab to decide whether the
    // target organs are read as well.
    ui->PageControl1->setCurrentIndex(firstRound ? 2 : 1);
    // For a kind that is not a cancer kind the group is hidden but keeps its checked button, so
    // adding still has a cancer type to pass.
    ui->rg_cantyp->setVisible(desk::IsCancerKind(imd016Prop(this, "ExmKnd")));
    LoadItemGroupTree();
    bbt_SelectClick();
    // Applying and cancelling need a received visit ("B"); adding and removing are not tied to the
    // status here.
    const bool received = imd016Prop(this, "VisitStatus") == QLatin1String("B");
    ui->bbt_insert->setEnabled(received);
    ui->bbt_delete->setEnabled(received);
}

void TIMD016F1::LoadItemGroupTree()
{
    ui->TreeView1->clear();
    RIMOCODMT c;
    const int n = c.ListUsed(QStringLiteral("EPG"), {}, {});
    for (int i = 0; i < n; ++i) {
        // The tree is the node's parent and deletes it on clear(). The group code travels in
        // Qt::UserRole, where TreeView1Click picks it up.
        auto* node = new QTreeWidgetItem(ui->TreeView1, {c.DTLNME[i]});
        node->setData(0, Qt::UserRole, c.DTLCOD[i]);
    }
}

// Settles the exam year, refreshes the target organs when their tab is in front, then lists the
// chosen items and their sums. It is also the reload that follows a successful write.
void TIMD016F1::bbt_SelectClick()
{
    ui->pn_exmamt->clear();
    ui->pn_insamt->clear();
    // Read from the property afresh, then replaced for a second round by the year of the first
    // round's visit. With ExamYear "2024" and a first round stored under "2023", the candidates
    // are listed for "2023"; with no first round found, "2024" stays.
    examYear_ = imd016Prop(this, "ExamYear");
    if (imd016Prop(this, "ExmSeq") == QLatin1String("2")) {
        RIMRESVMT first;
        if (first.SelectByKey({.PATNUM = imd016Prop(this, "PatNum"),
                               .EXMDAT = imd016Prop(this, "ExmDat"),
                               .EXMSBK = imd016Prop(this, "ExmSbk"),
                               .EXMTYP = imd016Prop(this, "ExmTyp"),
                               .EXMKND = imd016Prop(this, "ExmKnd"),
                               .EXMSEQ = QStringLiteral("1")}) > 0)
            examYear_ = first.EXAMYY;
    }
    if (ui->pn_patnum->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return;
    }
    if (ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        return;
    }
    const addx::Visit v = visit();
    // k refers into v, so v has to live as long as k is used; visit().key could not be bound
    // through a plain reference like this.
    const VisitDay& k = v.key;
    if (ui->PageControl1->currentIndex() == 2) {
        StringGrid* g = ui->AdvStringGrid4;
        ClearGrid(g);
        RIMRESVPT tags;
        const int n = tags.ListTags(k);
        // qMax keeps a negative result of the query out of the heading.
        g->setCells(TagName, 0, QStringLiteral("표적장기(%1)").arg(qMax(n, 0)));
        if (n > 0) {
            g->setRowCount(n + 1);
            for (int i = 0; i < n; ++i) {
                g->setCells(TagName, i + 1, tags.TAGNME[i]);
                g->setCells(TagCode, i + 1, tags.TAGCOD[i]);
            }
            // The first organ becomes current so that the call below lists its items without a
            // click.
            g->setCurrentCell(1, 0);
        }
        AdvStringGrid4Click();
    }
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    // Emptied together with the grid and before the early return, so that no row can be matched to
    // an item of the previous listing.
    chosen_.clear();
    imd016Heading(g, imd016ChosenHead);
    RIMEXAMAT a;
    const int n = a.ListChargedItems(k, {}, {});
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        ClearGrid(g);
        return;
    }
    g->setRowCount(n + 1);
    qint64 exm = 0, ins = 0;
    // Place 0 is blank so that the codes index directly: ADDTYP "3" shows "거래처". Text that is no
    // number converts to 0, and the range check below turns it and larger codes into an empty
    // cell.
    static const QStringList payers{"", "개인", "무료", "거래처"};
    static const QStringList organs{"", "위", "유방", "대장", "간", "자궁"};
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND")),
                                  discounts = kit::CodeNames(QStringLiteral("FMR"));
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        g->setCells(ChNumber, r, QString::number(r));
        g->setCells(ChName, r, a.EXMNME[i]);
        g->setCells(ChExmamt, r, fmt::Money(a.EXMAMT[i]));
        g->setCells(ChInsamt, r, fmt::Money(a.INSAMT[i]));
        const int p = a.ADDTYP[i].toInt();
        g->setCells(ChPayer, r, p >= 1 && p <= 3 ? payers[p] : QString());
        // The rate is tied to a discount type: a stored "10" shows as "10%", and a row without a
        // type shows neither.
        if (!a.DCTYPE[i].isEmpty()) {
            g->setCells(ChDiscount, r, discounts.value(a.DCTYPE[i]));
            g->setCells(ChDcrate, r, a.DCRATE[i] + QLatin1Char('%'));
        }
        const int o = a.CELTYP[i].toInt();
        g->setCells(ChOrgan, r, o >= 1 && o <= 5 ? organs[o] : QString());
        g->setCells(ChApplied, r, a.USETYP[i] == QLatin1String("Y") ? QStringLiteral("○") : QString());
        g->setCells(ChKind, r, kinds.value(a.KNDTYP[i]));
        // Keeps the values as read, while the grid holds formatted money and names. The writes
        // take their items from here, so exactly one entry must be added for each grid row, in row
        // order.
        chosen_.push_back({.EXMCOD = a.EXMCOD[i],
                           .name = a.EXMNME[i],
                           .ADDTYP = a.ADDTYP[i],
                           .CELTYP = a.CELTYP[i],
                           .EXMAMT = a.EXMAMT[i],
                           .INSAMT = a.INSAMT[i],
                           .USETYP = a.USETYP[i],
                           .ROOMCD = a.ROOMCD[i],
                           .SLIPCD = a.SLIPCD[i],
                           .RSLTYP = a.RSLTYP[i],
                           .KNDTYP = a.KNDTYP[i]});
        // Summed from the stored amounts, not from the formatted cells, in 64 bits.
        exm += fmt::Whole(a.EXMAMT[i]);
        ins += fmt::Whole(a.INSAMT[i]);
    }
    g->setCells(ChName, 0, QStringLiteral("선택된 추가 검사항목(%1)").arg(n));
    status(QStringLiteral("%1 건의 자료가 조회되었습니다.").arg(n));
    ui->pn_exmamt->setText(fmt::Money(exm));
    ui->pn_insamt->setText(fmt::Money(ins));
}

// Fills a candidate grid from either record: exactly one of a and p is set, a for item groups and
// p for target organs. Both callers deal with an empty result first, so n is at least 1.
void TIMD016F1::fillCandidates(StringGrid* g, RIMEXAMAT* a, RIMRESVPT* p, int n)
{
    g->setRowCount(n + 1);
    imd016Heading(g, imd016CandHead);
    g->setCells(CandName, 0, QStringLiteral("선택 가능한 추가 검사항목(%1)").arg(n));
    auto v = [a, p](const char* name, int i) {
        db::Field* f = a ? a->field(QLatin1String(name)) : p->field(QLatin1String(name));
        // A record lacking the named field yields an empty text, which lets one set of columns
        // serve both queries.
        return f ? (*f)[i] : QString();
    };
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        g->setCells(CandNumber, r, QString::number(r));
        g->setCells(CandName, r, v("EXMNME", i));
        g->setCells(CandExmamt, r, fmt::Money(v("EXMAMT", i)));
        g->setCells(CandInsamt, r, fmt::Money(v("INSAMT", i)));
        // D, W and T are shown as words; another code is shown as it stands, so a new type stays
        // visible.
        const QString t = v("RSLTYP", i);
        g->setCells(CandRsltyp, r, t == QLatin1String("D")   ? QStringLiteral("숫자")
                          : t == QLatin1String("W") ? QStringLiteral("문자")
                          : t == QLatin1String("T") ? QStringLiteral("텍스트")
                                                    : t);
        g->setCells(CandUnit, r, v("RSTUNT", i));
        g->setCells(CandMalelp, r, v("MALELP", i));
        g->setCells(CandMalehp, r, v("MALEHP", i));
        g->setCells(CandFelelp, r, v("FELELP", i));
        g->setCells(CandFelehp, r, v("FELEHP", i));
        // These hidden columns keep the code and the unformatted prices, which bbt_PageupClick
        // hands to the write in place of the money text.
        g->setCells(CandExmcod, r, v("EXMCOD", i));
        g->setCells(CandPrice, r, v("EXMAMT", i));
        g->setCells(CandInsPrice, r, v("INSAMT", i));
    }
}

void TIMD016F1::TreeView1Click()
{
    StringGrid* g = ui->AdvStringGrid3;
    ClearGrid(g);
    imd016Heading(g, imd016CandHead);
    QTreeWidgetItem* node = ui->TreeView1->currentItem();
    if (!node)
        return;
    // The key is copied, since the Visit returned by visit() is gone at the end of this statement.
    const VisitDay k = visit().key;
    RIMEXAMAT a;
    const int n = a.ListAddableItems(k, k.ORDDAT, node->data(0, Qt::UserRole).toString(), examYear_);
    if (n < 1) {
        status(QStringLiteral("해당 자료가 존재하지 않습니다."));
        return;
    }
    fillCandidates(g, &a, nullptr, n);
}

void TIMD016F1::AdvStringGrid4Click()
{
    StringGrid* tags = ui->AdvStringGrid4;
    // With no current row (-1) or the heading current (0), row 1 is taken; if that is empty there
    // is no organ to list.
    const int row = qMax(tags->currentRow(), 1);
    if (tags->cells(TagName, row).isEmpty())
        return;
    StringGrid* g = ui->AdvStringGrid5;
    ClearGridKeepRowCount(g);
    const VisitDay k = visit().key;
    RIMRESVPT p;
    const int n = p.ListTagItems(k, tags->cells(TagCode, row));
    if (n < 1) {
        ClearGrid(g);
        imd016Heading(g, imd016CandHead);
        return;
    }
    fillCandidates(g, nullptr, &p, n);
}

// Adds the marked candidates of the tab in front. Success is followed by a reload, a stale visit
// by closing the window, and another failure told by WriteOrTell leaves the lists as they are.
void TIMD016F1::bbt_PageupClick()
{
    StringGrid* g = ui->PageControl1->currentIndex() == 2 ? ui->AdvStringGrid5 : ui->AdvStringGrid3;
    if (g->cells(CandNumber, qMax(g->currentRow(), 1)).isEmpty())
        return;
    // With no row marked the selected ones are marked, so a plain selection can be added without
    // marking it first.
    kit::MarkSelectionWhenNone(g, CandMark);
    QList<addx::Candidate> items;
    for (int r = 1; r < g->rowCount(); ++r)
        if (kit::IsMarked(g, CandMark, r))
            items.append({.EXMCOD = g->cells(CandExmcod, r),
                          .name = g->cells(CandName, r),
                          .price = g->cells(CandPrice, r),
                          .insurerPrice = g->cells(CandInsPrice, r)});
    QString told;
    std::optional<QString> stale;
    const bool written =
        kit::WriteOrTell(this, QStringLiteral("추가검사를 등록하지 못했습니다. 바뀐 자료는 없습니다."), [&] {
            try {
                const QStringList done =
                    addx::AddItems(visit(), rg_addtyp->checkedId(), qMax(rg_cantyp->checkedId(), 0), items, &seen_);
                // last() needs a non-empty list; when nothing was done, told stays empty.
                if (!done.isEmpty())
                    told = done.last();
            } catch (const kit::StaleVisitError& e) {
                // Caught here, not by the kit: the window closes on it.
                stale = e.message();
            }
        });
    // Has to come before the test of written: the exception was caught inside the action, so a
    // stale write does not reach WriteOrTell as a failure.
    if (stale) {
        qvs::showMessage(this, *stale);
        reject();
        return;
    }
    if (!written)
        return;
    // The group's candidates are read again after the write. On the organ tab the select run by
    // listAgain does the same.
    if (ui->PageControl1->currentIndex() == 1)
        TreeView1Click();
    if (items.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    listAgain(told);
}

void TIMD016F1::bbt_PagednClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(ChNumber, qMax(g->currentRow(), 1)).isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("추가검사항목 자료가 영구히 삭제됩니다.")))
        return;
    addx::Outcome o;
    // The visit and the marked rows are collected when the action runs. Applied items are passed
    // on too, and RemoveItems answers through the outcome.
    if (!kit::WriteOrTell(this, QStringLiteral("추가검사를 삭제하지 못했습니다. 바뀐 자료는 없습니다."),
                          [&] { o = addx::RemoveItems(visit(), markedChosen(true)); }))
        return;
    // Stale is tested first because it closes the window; a plain refusal leaves it open with
    // seen_ unchanged. Only past both tests is o.seen taken over.
    if (closedOnStale(o))
        return;
    if (!o.ok) {
        qvs::showMessage(this, o.message);
        return;
    }
    seen_ = o.seen;
    if (o.counted == 0) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    listAgain(o.done.isEmpty() ? QString() : o.done.last());
}

// Returns the marked rows as chosen_ entries, in grid order. With rows 1 to 3 marked and row 2
// applied, appliedToo false gives rows 1 and 3, and true gives the three of them. Though const, it
// may set marks in the grid.
QList<addx::Chosen> TIMD016F1::markedChosen(bool appliedToo) const
{
    StringGrid* g = ui->AdvStringGrid1;
    kit::MarkSelectionWhenNone(g, ChMark);
    QList<addx::Chosen> rows;
    // Bounded by both sizes, as a cleared grid still has rows while chosen_ is empty.
    for (int r = 1; r < g->rowCount() && r <= int(chosen_.size()); ++r) {
        const addx::Chosen& c = chosen_[r - 1];
        if (!kit::IsMarked(g, ChMark, r) || c.EXMCOD.isEmpty())
            continue;
        if (!appliedToo && c.USETYP == QLatin1String("Y"))
            continue;
        rows.append(c);
    }
    return rows;
}

void TIMD016F1::bbt_insertClick()
{
    if (ui->AdvStringGrid1->cells(ChNumber, qMax(ui->AdvStringGrid1->currentRow(), 1)).isEmpty())
        return;
    // Taken once, so that date and time belong to the same moment even when midnight passes during
    // the write.
    const QDateTime now = qvs::now();
    addx::Outcome o;
    if (!kit::WriteOrTell(this, QStringLiteral("추가검사를 적용하지 못했습니다. 바뀐 자료는 없습니다."), [&] {
            // Passing false leaves out items whose USETYP is already "Y", so they are not sent to
            // be applied a second time.
            o = addx::Apply(visit(), markedChosen(false), now.toString(QStringLiteral("yyyyMMdd")),
                            now.toString(QStringLiteral("HH:mm")), ui->cbx_sndtyp->isChecked());
        }))
        return;
    if (closedOnStale(o))
        return;
    if (!o.ok) {
        qvs::showMessage(this, o.message);
        return;
    }
    seen_ = o.seen;
    if (!o.message.isEmpty())
        qvs::showMessage(this, o.message);  // the hospital system's error after the commit
    listAgain(o.done.isEmpty() ? QString() : o.done.last());
}

void TIMD016F1::bbt_deleteClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int cur = qMax(g->currentRow(), 1);
    if (g->cells(ChName, cur).isEmpty())
        return;
    if (!qvs::askWarning(this, ui->pn_patnme->text() + QLatin1Char('(') + imd016Prop(this, "PatNum") +
                                   QStringLiteral(")님의 추가검사 자료를 취소하시겠습니까?.")))
        return;
    // Collected before the write and kept, because a refusal points into this list by position.
    const QList<addx::Chosen> rows = markedChosen(true);
    addx::Outcome o;
    if (!kit::WriteOrTell(this, QStringLiteral("추가검사를 취소하지 못했습니다. 바뀐 자료는 없습니다."),
                          [&] { o = addx::Cancel(visit(), rows, qvs::today().toString(QStringLiteral("yyyyMMdd"))); }))
        return;
    if (closedOnStale(o))
        return;
    if (!o.ok) {
        qvs::showMessage(this, o.message);
        // focusRow counts within rows, not within the grid, so the row is found again by its exam
        // code. With grid rows 2 and 5 marked, focusRow 1 means the item of row 5 and the cursor
        // goes there. A negative value names no row.
        if (o.focusRow >= 0)
            for (int r = 1; r < g->rowCount() && r <= int(chosen_.size()); ++r)
                if (chosen_[r - 1].EXMCOD == rows[o.focusRow].EXMCOD)
                    g->setCurrentCell(r, 0);
        return;
    }
    seen_ = o.seen;
    listAgain(o.done.isEmpty() ? QString() : o.done.last());
}
