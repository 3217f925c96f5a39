/*
 * Runs the screen that lists visits with abnormal results and lets their results be corrected and
 * saved. A search fills the list; its current row sets visit_ and STATUS_, which decide what the
 * result grid loads and whether saving is allowed. Editing goes through one line edit placed over
 * the current result cell: Enter writes it to the grid, applies the entry rules and moves down a
 * row, and bbt_updateClick stores the grid. Hidden columns carry raw codes that later steps read
 * back, so filling and reading must agree on their order.
 */
#include "screens/results/TRLT012F1.h"
#include "app/kit/ResultRows.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Radios.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TRLT012F1.h"

#include "app/common/ConversionError.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultEntry.h"
#include "screens/results/ResultScreenParts.h"
#include "screens/results/TRLT012F1Rules.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const qvs::ScreenRegistrar rlt012Registration("RLT012F1", [](QWidget* parent) -> QWidget* {
    return new TRLT012F1(parent);
});

// Follows the order of the visible list columns; bbt_SelectClick builds its cells in the same
// order.
const QStringList rlt012Header = {"순번",     "검진일자(0)", "수진번호", "수진자명", "의뢰",     "상하구분",
                                  "검진형태", "검진종류",    "검진차수", "묶음명",   "사업장명", "판정일자"};

// The date heading carries the number of visits, so it is written after the plain headings, and
// the call is repeated whenever the list is cleared or filled.
void rlt012Heading(StringGrid* g, int count)
{
    for (int c = 0; c < rlt012Header.size(); ++c)
        g->setCells(c, 0, rlt012Header[c]);
    g->setCells(TRLT012F1::ListDate, 0, QStringLiteral("검진일자(%1)").arg(count));
}

}  // namespace

TRLT012F1::TRLT012F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT012F1)
{
    ui->setupUi(this);
    results::OpenEntryScreen(this, QStringLiteral("RLT012F1"), ui->ed_result, [this] { bbt_SelectClick(); });

    StringGrid* list = ui->AdvStringGrid1;
    list->setColCount(ListColumns);
    list->setRowCount(2);
    list->setFixedRows(1);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = ListJugdat + 1; c < ListColumns; ++c)
        list->setColumnHidden(c, true);
    // Item views receive mouse presses on their viewport, so the right-click search needs the
    // filter there and not on the grid itself.
    list->viewport()->installEventFilter(this);

    StringGrid* grid = ui->AdvStringGrid2;
    grid->setColCount(ResReqcod + 1);
    grid->setRowCount(1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = ResType + 1; c <= ResReqcod; ++c)
        grid->setColumnHidden(c, true);
    grid->setItemDelegate(new results::RowMarkDelegate(
        grid, [grid](int row) { return grid->cells(ResDoubt, row) == rlt012::kDoubt; }, {}, true));

    results::LayOverGrid(ui->ed_result, grid, this);

    rsltyp_ = kit::NumberedRadios(ui->rg_rsltyp, QStringLiteral("rg_rsltyp"), -1, 3);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TRLT012F1::bbt_SelectClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TRLT012F1::bbt_updateClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TRLT012F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TRLT012F1::bbt_cstClick);
    // The name shown belongs to the code that was looked up, so editing the code drops it.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(rsltyp_, &QButtonGroup::idClicked, this, [this] {
        if (!ui->AdvStringGrid2->cells(ResNumber, 0).isEmpty())
            LoadResultGrid(QStringLiteral("ASG02"));
    });
    // Moving between columns of one row must not reload the visit, which would discard typed
    // results not yet saved.
    connect(list, &StringGrid::currentCellChanged, this, [this](int row, int, int prev) {
        if (row != prev)
            AdvStringGrid1Click();
    });
    // A click on the cell that is already current fires no currentCellChanged, so cellClicked is
    // needed to bring the editor back.
    connect(grid, &StringGrid::cellClicked, this, &TRLT012F1::AdvStringGrid2Click);
    connect(grid, &StringGrid::currentCellChanged, this, [this](int row, int, int prev) {
        if (row != prev)
            AdvStringGrid2Click();
    });

    // Start: the caller may set the dates and list before the screen is shown.
    ClearGrid(list);
    rlt012Heading(list, 0);
    ClearGridAndHeader(grid);
    results::FillCodeCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq);
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->bbt_update->setEnabled(false);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TRLT012F1::~TRLT012F1() = default;

void TRLT012F1::FormShow()
{
    ui->ed_cst->setFocus();
}

// Returning true ends the event here. A press in the editor selects all its text; passed on, it
// would place the caret and drop that selection. A right press on the list is kept from moving the
// current row before the search.
bool TRLT012F1::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ed_result && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ed_resultEnter();
            return true;
        }
    }
    if (o == ui->ed_result && e->type() == QEvent::MouseButtonPress) {
        ui->ed_result->selectAll();
        return true;
    }
    if (o == ui->AdvStringGrid1->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        findExaminee();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

QString TRLT012F1::listCell(int col) const
{
    return ui->AdvStringGrid1->cells(col, ui->AdvStringGrid1->currentRow()).trimmed();
}

void TRLT012F1::bbt_SelectClick()
{
    StringGrid* list = ui->AdvStringGrid1;
    // Blocks currentCellChanged until this method returns, setCurrentCell included, so filling
    // does not load visits along the way. The chosen row is therefore shown by the direct call at
    // the end.
    const QSignalBlocker quiet(list);
    ClearGridKeepRowCount(list);
    rlt012Heading(list, 0);
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListAbnormalResults(ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                        ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                                        ui->cbx_sbk->currentData().toString(), ui->cbx_typ->currentData().toString(),
                                        ui->cbx_knd->currentData().toString(), ui->cbx_seq->currentData().toString(),
                                        ui->ed_cst->text().trimmed());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        ClearGrid(list);
        rlt012Heading(list, 0);
        ClearGridAndHeader(ui->AdvStringGrid2);
        // Finds an empty number cell and only clears the visit details, so nothing of the previous
        // search can still be edited or saved.
        AdvStringGrid1Click();
        // The list holds abnormal results only: an empty one says so, not that nothing was examined.
        ui->StatusBar1->showMessage(QStringLiteral(
            "이상 결과가 있는 자료가 없습니다. 검사결과확인은 이상으로 표시된 결과가 있는 수진자만 보여 줍니다."));
        return;
    }
    const QHash<QString, QString> sbk = kit::CodeNames("SBK"), typ = kit::CodeNames("TYP"),
                                  knd = kit::CodeNames("KND"), seq = kit::CodeNames("SEQ");
    list->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QStringList cells = {QString::number(row),
                                   fmt::Dashed(r.ORDDAT[i]),
                                   r.PATNUM[i],
                                   r.PATNME[i],
                                   r.JUGTYP[i] == u"Y" ? QStringLiteral("○") : QString(),
                                   sbk.value(r.EXMSBK[i]),
                                   typ.value(r.EXMTYP[i]),
                                   knd.value(r.EXMKND[i]),
                                   seq.value(r.EXMSEQ[i]),
                                   r.PKGNME[i],
                                   r.CUSTNM[i],
                                   fmt::Dashed(r.JUGDAT[i].trimmed())};
        for (int c = 0; c < cells.size(); ++c)
            list->setCells(c, row, cells[c]);
        // Written from ListExmdat on, so this order must match the column constants that
        // AdvStringGrid1Click reads.
        const QStringList hidden = {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i],
                                    r.EXMSEQ[i], r.ORDDAT[i], r.STATUS[i], r.RESNO[i]};
        for (int c = 0; c < hidden.size(); ++c)
            list->setCells(ListExmdat + c, row, hidden[c]);
    }
    rlt012Heading(list, n);
    busy.release();
    list->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

// The previous visit is cleared first, so the early return for a row without a number leaves
// visit_ empty, which LoadResultGrid and bbt_updateClick take as no visit.
void TRLT012F1::AdvStringGrid1Click()
{
    ui->bbt_update->setEnabled(false);
    for (QLabel* p : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_exmtyp, ui->pn_exmknd,
                      ui->pn_pkgnme, ui->pn_custnm})
        p->clear();
    ClearGridAndHeaderKeepRowCount(ui->AdvStringGrid2);
    ui->Panel12->setText(QStringLiteral("검사항목(0)"));
    ui->ed_result->hide();
    visit_ = {};
    STATUS_.clear();
    if (listCell(ListNumber).isEmpty())
        return;
    // The members are filled by position, so the order has to follow VisitDay.
    visit_ = {listCell(ListPatnum), listCell(ListExmdat), listCell(ListExmsbk), listCell(ListExmtyp), listCell(ListExmknd), listCell(ListExmseq), listCell(ListOrddat)};
    STATUS_ = listCell(ListStatus);
    const QString resno = ReplaceChar(listCell(ListResno), QStringLiteral("-"), QString());
    ui->pn_patnum->setText(visit_.PATNUM);
    ui->pn_patnme->setText(listCell(ListName));
    // The two labels also serve as data: loading and entry read sex and age back from them, so
    // they must be set before LoadResultGrid runs.
    const auto [sex, age] = SexAgeOnVisitDay(resno, visit_.ORDDAT);
    ui->pn_sextyp->setText(sex);
    ui->pn_agetyp->setText(age);
    ui->pn_exmtyp->setText(listCell(ListSbk) + u'/' + listCell(ListTyp));
    ui->pn_exmknd->setText(listCell(ListKind) + u'/' + listCell(ListSeq));
    ui->pn_pkgnme->setText(listCell(ListPackage));
    ui->pn_custnm->setText(listCell(ListWorkplace));
    ui->bbt_update->setEnabled(STATUS_ == u"B");
    LoadResultGrid(QStringLiteral("ASG02"));
}

// Rebuilds the grid from stored results, so entries not yet saved are lost. Another selector or an
// unset visit leaves the grid as it was.
void TRLT012F1::LoadResultGrid(const QString& selector)
{
    if (selector != u"ASG02" || visit_.PATNUM.isEmpty())
        return;
    StringGrid* g = ui->AdvStringGrid2;
    static const QStringList types = {{}, QStringLiteral("D"), QStringLiteral("W")};
    const QSignalBlocker quiet(g);
    ClearGridAndHeaderKeepRowCount(g);
    ui->Panel12->setText(QStringLiteral("검사항목(0)"));
    ui->ed_result->hide();
    kit::BusyCursor busy;
    const VisitDay& v = visit_;
    RIMEXAMMT r;
    // Radio 0 passes an empty type, 1 passes "D" and 2 passes "W". With none checked checkedId is
    // -1, which max turns into 0.
    const int n = r.ListResultsBySlip(v, types.value(std::max(0, rsltyp_->checkedId())), {});
    if (n <= 0) {
        ClearGridAndHeader(g);
        busy.release();
        return;
    }
    g->setRowCount(n);
    ui->Panel12->setText(QStringLiteral("검사항목(%1)").arg(n));
    // Rows are walked in list order, so the sugar's name gets its fasting label only when OB002
    // came before it. With OB002 at "2" the name ends in "(식후2시간)".
    QString fasting;
    bool fastingGiven = false;
    const std::vector<kit::ResultRow> rows = kit::ResultRows(r, n, ui->pn_sextyp->text() == u"M");
    for (int i = 0; i < n; ++i) {
        const kit::ResultRow& item = rows[size_t(i)];
        const QString code = item.EXMCOD.trimmed(), type = item.RSLTYP.trimmed();
        QString result = item.RESLT1.trimmed(), name = item.EXMNME;
        // This row shows the age worked out for the visit in place of its stored result.
        if (code == u"AGE") {
            result = ui->pn_agetyp->text();
        } else if (code == u"OB002") {
            fasting = result;
            fastingGiven = true;
        } else if (code == u"L0MC3711" && fastingGiven) {
            name += rlt011::FastingLabel(fasting);
        }
        g->setRow(i, {QString::number(i + 1), name, item.RSTUNT, kit::RangeText(item, kit::RangeStyle::Checked),
                      result, rlt012::DoubtMark(type, result), rlt012::TypeWord(item.RSLTYP)});
        // Fills the hidden columns from ResOrdnum on. The result is held twice: edits change the
        // ResResult cell, while this copy keeps the value as loaded.
        g->setRow(i, {item.ORDNUM, item.PROTYP, code, item.RSLTYP, result, item.ADDTYP, item.REQCOD}, ResOrdnum);
    }
    busy.release();
}

// Hides first, so a row without a number leaves no editor behind. What is typed reaches the grid
// only on Enter.
void TRLT012F1::AdvStringGrid2Click()
{
    StringGrid* g = ui->AdvStringGrid2;
    ui->ed_result->hide();
    const int row = g->currentRow();
    if (row < 0 || g->cells(ResNumber, row).trimmed().isEmpty())
        return;
    ui->ed_result->setGeometry(g->visualRect(g->model()->index(row, ResResult)));
    ui->ed_result->setText(g->cells(ResResult, row).trimmed());
    ui->ed_result->show();
    ui->ed_result->setFocus();
    ui->ed_result->selectAll();
}

void TRLT012F1::ed_resultEnter()
{
    StringGrid* g = ui->AdvStringGrid2;
    const int row = g->currentRow();
    if (row < 0)
        return;
    // The typed value goes into the grid first because GridItems collects the items from there;
    // the rules would otherwise see the old one.
    g->setCells(ResResult, row, ui->ed_result->text().trimmed());
    const int n = g->rowCount();
    if (row + 1 >= n || g->cells(ResNumber, row + 1).trimmed().isEmpty()) {
        ui->ed_result->hide();
        return;
    }
    const rlt011::Items items = results::GridItems(g, ResExmcod, ResResult);
    const rlt012::Entry e = rlt012::EnterResult(items, ui->pn_sextyp->text(), ui->pn_agetyp->text());
    // Unreadable texts are only reported. A refusal ends the step, with the editor on the same row
    // and no derived cell written.
    if (!e.notNumbers.isEmpty())
        ui->StatusBar1->showMessage(QStringLiteral("숫자가 아닌 결과: ") + e.notNumbers.join(QStringLiteral(", ")));
    if (!e.refused.isEmpty()) {
        qvs::showMessage(this, e.refused);
        ui->ed_result->setFocus();
        ui->ed_result->selectAll();
        return;
    }
    // Presence in e.cells decides, not the text, so an empty derived value clears its cell. If a
    // code occurs in several rows, each gets the value.
    for (int i = 0; i < n; ++i) {
        const QString code = g->cells(ResExmcod, i).trimmed();
        if (e.cells.contains(code))
            g->setCells(ResResult, i, e.cells.value(code));
    }
    // Changing the row fires currentCellChanged, which opens the editor on the next result through
    // AdvStringGrid2Click.
    g->setCurrentCell(row + 1, ResResult);
}

void TRLT012F1::bbt_updateClick()
{
    StringGrid* g = ui->AdvStringGrid2;
    const int current = std::max(0, g->currentRow());
    if (visit_.PATNUM.isEmpty() || g->cells(ResItem, current).trimmed().isEmpty())
        return;
    if (STATUS_ != u"B") {
        // A judged visit is read-only.
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    const int n = g->rowCount();
    std::vector<rlt011::ResultRow> rows;
    // Rows are sent whether changed or not, but results the type filter keeps out of the grid are
    // not part of the save.
    for (int i = 0; i < n; ++i)
        if (!g->cells(ResOrdnum, i).trimmed().isEmpty())
            rows.push_back({g->cells(ResOrdnum, i).trimmed(), g->cells(ResResult, i).trimmed()});
    kit::BusyCursor busy;
    // Judged can come back although STATUS_ is "B", since STATUS_ dates from the last search.
    const rlt011::Save s = rlt011::SaveResults(visit_, rows, {});
    busy.release();
    if (s == rlt011::Save::Judged) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    if (s == rlt011::Save::Done && n > 0)
        ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %2 ").arg(n).arg(n) + g->cells(ResItem, n - 1).trimmed() +
                                    QStringLiteral(" 자료가 저장 되었습니다."));
    // Reached for each outcome but Judged, so the grid again shows what is stored.
    LoadResultGrid(QStringLiteral("ASG02"));
}

void TRLT012F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TRLT012F1::findExaminee()
{
    StringGrid* list = ui->AdvStringGrid1;
    // G_RetCode carries the dialog's choice; emptied first, it cannot pass on an earlier one.
    G_RetCode.clear();
    TQVPATSF1::Lookup({});
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    // The first matching row wins when an examinee has several visits, and setCurrentCell then
    // loads it through currentCellChanged. Without a match the selection stays where it was.
    for (int r = 1; r < list->rowCount(); ++r)
        if (list->cells(ListPatnum, r).trimmed() == G_RetCode) {
            list->setCurrentCell(r, 0);
            return;
        }
}
