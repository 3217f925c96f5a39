/*
 * Keeps the judgement rules of examination items: the default set on the Rules and TextRules tabs,
 * a workplace's own set on the Workplaces tab. Each listing leads to the next: bbt_SelectClick
 * lists items or workplaces, settles on a current row and runs its click step, which lists the
 * rules, and their click step fills the entry. Writes take their values from entryRule; update and
 * delete first compare it with the selected row through chosenRule, and after a write the rules
 * are listed again. The flag filling_ silences combo and tab signals while the code itself changes
 * them.
 */
#include "screens/master/TIMA110F1.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Today.h"
#include "ui_TIMA110F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMJUDGAT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RQVSITEMT.h"
#include "records/master/SystemCodes.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA110F1Rules.h"

#include <QButtonGroup>
#include <QDate>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

const qvs::ScreenRegistrar ima110Registration("IMA110F1", [](QWidget* parent) -> QWidget* {
    return new TIMA110F1(parent);
});

const QString ima110Changed = QStringLiteral(
    "검진종류, 검진차수, 판정코드나 소견이 선택한 자료와 다릅니다.\r\n\r\n"
    "선택한 자료는 바꾸지 않았습니다. 새 기준은 저장으로 추가하십시오.");
const QString ima110Gone = QStringLiteral("선택한 자료가 없습니다. 다시 조회하십시오.");

// One described column: its header, its width and whether its cells are centred. A width of 0
// hides the column.
struct Ima110Col {
    const char* header;
    int width;
    bool centred;
};

// cols describes the leading columns and count the whole grid: with three entries in cols, columns
// 0 to 2 are shown and those from 3 on are hidden. The hidden ones carry codes and keys that the
// click steps read back from the selected row.
void ima110Setup(StringGrid* g, const QList<Ima110Col>& cols, int count, int rows)
{
    g->setColCount(count);
    g->setRowCount(rows);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < count; ++c) {
        const bool shown = c < cols.size() && cols[c].width > 0;
        g->setColumnHidden(c, !shown);
        if (shown) {
            g->setCells(c, 0, QString::fromUtf8(cols[c].header));
            g->setColumnWidth(c, cols[c].width);
        }
    }
    // The centred column numbers stay with the grid as a property, because cols is gone by the
    // time ima110Put fills the rows.
    g->setProperty("ima110Centred", [&] {
        QList<QVariant> centred;
        for (int c = 0; c < cols.size(); ++c)
            if (cols[c].centred)
                centred << c;
        return centred;
    }());
}

// Alignment belongs to the cell's item, so the item is fetched after setCells and skipped if there
// is none.
void ima110Put(StringGrid* g, int col, int row, const QString& text)
{
    g->setCells(col, row, text);
    if (GridItem* it = g->item(row, col)) {
        const bool centred = g->property("ima110Centred").toList().contains(col);
        it->setTextAlignment(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
}

// True also when no row or only the header row is current, since currentRow is then -1 or 0. The
// click steps test this before they read a row.
bool ima110Blank(const StringGrid* g, int col)
{
    const int row = g->currentRow();
    return row < 1 || g->cells(col, row).trimmed().isEmpty();
}

// After a reload the current row keeps its place, or moves up to the last row.
void ima110KeepRow(StringGrid* g, int n)
{
    // With n = 5 a current row of 8 becomes 5, row 3 stays, and the header or no row becomes 1. n
    // has to be at least 1; the callers return earlier on an empty list. setCurrentCell emits no
    // cellClicked, so the click step has to be run separately.
    const int row = g->currentRow();
    if (row < 1)
        g->setCurrentCell(1, 0);
    else if (row > n)
        g->setCurrentCell(n, 0);
}

// The group's codes in use; with none the combo keeps its items.
void ima110Fill(mst::CodeCombo* c, const QString& group, const char* sort, const QString& firstName = {})
{
    RIMOCODMT r;
    const int n = r.ListUsed(group, {}, QLatin1String(sort));
    if (n <= 0)
        return;
    c->clearCodes();
    // The optional first item has an empty code, so leaving it chosen hands an empty filter to the
    // queries.
    if (!firstName.isEmpty())
        c->addCode({}, firstName);
    for (int i = 0; i < n; ++i)
        c->addCode(r.DTLCOD[i], r.DTLNME[i]);
    c->setCurrentIndex(0);
}

// Chooses the first item of the code; with none the choice stays.
void ima110Choose(mst::CodeCombo* c, const QString& code)
{
    // A rule whose kind, round or class is not in the combo therefore leaves an entry that differs
    // from its row, one more reason why update and delete compare the two.
    const int i = c->indexOfCode(code);
    if (i >= 0)
        c->setCurrentIndex(i);
}

}  // namespace

TIMA110F1::TIMA110F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA110F1)
{
    ui->setupUi(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMJUDGAT, {ui->ed_malelp, ui->ed_malehp, ui->ed_felelp, ui->ed_felehp});
    setAttribute(Qt::WA_DeleteOnClose);
    // Id 0 stands for Y and id 1 for N in USETYP. The choice is hidden, so ruleClick sets it from
    // the row and entryRule hands the same value back.
    usetyp_ = new QButtonGroup(ui->rg_usetyp);
    usetyp_->addButton(ui->rg_usetyp_0, 0);
    usetyp_->addButton(ui->rg_usetyp_1, 1);
    ui->rg_usetyp_0->setChecked(true);
    ui->rg_usetyp->setVisible(false);
    ui->lb_usetyp->setVisible(false);
    // Hidden but in use: its text is the set code that entryRule puts into CUSTCD.
    ui->pn_custcd->setVisible(false);
    ui->cbx_rltcod->setVisible(false);

    const QList<Ima110Col> itemCols = {{"순번", 34, true}, {"검사항목(0)", 200, false}, {"판정", 34, true}};
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid4, ui->AdvStringGrid6})
        ima110Setup(g, itemCols, ItemColumns, 30);
    // The four limits take columns 5 to 8 here; the text grid below shows the result code and its
    // name in columns 5 and 6 instead.
    const QList<Ima110Col> ruleCols = {{"순번", 34, true},     {"검진종류", 80, false}, {"차수", 34, true},
                                       {"판정", 34, true},     {"소견명(0)", 248, false}, {"남하한치", 58, true},
                                       {"남상한치", 58, true}, {"여하한치", 58, true},  {"여상한치", 60, true}};
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid5})
        ima110Setup(g, ruleCols, RuleColumns, 25);
    ima110Setup(ui->AdvStringGrid7,
                {{"순번", 34, true},
                 {"검진종류", 80, false},
                 {"차수", 34, true},
                 {"판정", 34, true},
                 {"소견명(0)", 248, false},
                 {"결과코드", 58, true},
                 {"결과내용", 168, false}},
                RuleColumns, 25);
    ima110Setup(ui->AdvStringGrid3, {{"순번", 34, false}, {"사업장명(0)", 234, false}}, PlaceColumns, 25);

    kit::UpperCaseAsTyped(
        {ui->ed_code, ui->ed_jugcod, ui->ed_cst, ui->ed_malelp, ui->ed_malehp, ui->ed_felelp, ui->ed_felehp});
    mst::HideBehindPanel(ui->Panel2, {ui->bbt_excel3});
    mst::HideBehindPanel(ui->Panel10, {ui->bbt_conver});
    mst::BindSearchKey(this, ui->bbt_Select);
    // Enter in ed_jugcod runs its look-up, so the order ends there rather than going round.
    mst::BindEntryOrder({ui->ed_malelp, ui->ed_malehp, ui->ed_felelp, ui->ed_felehp});
    // Update and delete need a selected rule and are enabled by ruleClick. Kind and round narrow
    // the rules of an item, so they wait until an item is selected.
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->cbx_knd->setEnabled(false);
    ui->cbx_seq->setEnabled(false);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA110F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA110F1::bbt_insertClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TIMA110F1::bbt_updateClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA110F1::bbt_deleteClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_excel3, &QPushButton::clicked, this, &TIMA110F1::bbt_excel3Click);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TIMA110F1::bbt_converClick);
    connect(ui->bbt_code, &QPushButton::clicked, this, &TIMA110F1::bbt_codeClick);
    connect(ui->ed_code, &QLineEdit::returnPressed, this, &TIMA110F1::bbt_codeClick);
    // Any change of a code empties the name beside it, so a name on show belongs to the code as it
    // stands. Code that sets both must set the edit first, or the name is lost again. The same
    // holds for the finding and workplace codes below.
    connect(ui->ed_code, &QLineEdit::textChanged, ui->pn_code, &QLabel::clear);
    connect(ui->bbt_jugcod, &QPushButton::clicked, this, &TIMA110F1::bbt_jugcodClick);
    connect(ui->ed_jugcod, &QLineEdit::returnPressed, this, &TIMA110F1::bbt_jugcodClick);
    connect(ui->ed_jugcod, &QLineEdit::textChanged, ui->pn_jugnme, &QLabel::clear);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMA110F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMA110F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    // Refilling the combo emits this signal too; without the test a reload of the code lists would
    // start searches of its own.
    connect(ui->cbx_grp, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!filling_)
            bbt_SelectClick();
    });
    // Kind and round narrow only the rules, so a change repeats the item's click step and leaves
    // the item list alone.
    for (QComboBox* c : {static_cast<QComboBox*>(ui->cbx_knd), static_cast<QComboBox*>(ui->cbx_seq)})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (!filling_)
                itemClickOfTab();
        });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!filling_)
            PageControl1Change();
    });
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA110F1::AdvStringGrid1Click);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TIMA110F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, &TIMA110F1::AdvStringGrid3Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellDoubleClicked, this, &TIMA110F1::AdvStringGrid3DblClick);
    connect(ui->AdvStringGrid4, &StringGrid::cellClicked, this, &TIMA110F1::AdvStringGrid4Click);
    connect(ui->AdvStringGrid5, &StringGrid::cellClicked, this, &TIMA110F1::AdvStringGrid5Click);
    connect(ui->AdvStringGrid6, &StringGrid::cellClicked, this, &TIMA110F1::AdvStringGrid6Click);
    connect(ui->AdvStringGrid7, &StringGrid::cellClicked, this, &TIMA110F1::AdvStringGrid7Click);
    // Mouse presses on a grid arrive at its viewport and not at the grid itself, so the filter for
    // the right-button search is installed there.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid4, ui->AdvStringGrid6})
        g->viewport()->installEventFilter(this);
    for (QLineEdit* e : {ui->ed_code, ui->ed_jugcod, ui->ed_cst, ui->ed_felehp})
        e->installEventFilter(this);
}

TIMA110F1::~TIMA110F1() = default;

bool TIMA110F1::eventFilter(QObject* watched, QEvent* e)
{
    // Enter in the last limit moves on to the finding code and is swallowed, so the edit does not
    // handle it as well; other keys pass through.
    if (watched == ui->ed_felehp && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui->ed_jugcod->setFocus(Qt::TabFocusReason);
            ui->ed_jugcod->selectAll();
            return true;
        }
        return QWidget::eventFilter(watched, e);
    }
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // A right press opens the item search and ends here, so the grid does not also move its
        // current row to the cell under the pointer.
        for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid4, ui->AdvStringGrid6})
            if (watched == g->viewport() && me->button() == Qt::RightButton) {
                findItem(g);
                return true;
            }
        // Queued because the filter runs before the edit sees the press: a selection made now
        // would be undone when the press places the cursor.
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && edit != ui->ed_felehp)
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, e);
}

int TIMA110F1::tab() const
{
    return ui->PageControl1->currentIndex();
}

QString TIMA110F1::year() const
{
    return ui->cbx_examyy->currentText().trimmed();
}

void TIMA110F1::say(const QString& text)
{
    ui->StatusBar1->showMessage(text);
}

void TIMA110F1::stop(const QString& text)
{
    qvs::showMessage(this, text);
}

// Runs a code search and leaves the result in G_RetCode and G_RetName. The kinds used here are 0
// for workplaces, 6 for examination items and 15 for findings. Both globals are emptied first, so
// a search closed without a choice returns false instead of passing on an earlier code. If search_
// is set it replaces the dialog, and it has to fill the globals itself.
bool TIMA110F1::search(int kind, const QString& text, const QString& code1)
{
    G_RetCode.clear();
    G_RetName.clear();
    if (search_)
        return search_(kind, text, code1) && !G_RetCode.isEmpty();
    kit::Search(this, kit::SearchKind(kind), {.text = text, .code1 = code1});
    return !G_RetCode.isEmpty();
}

StringGrid* TIMA110F1::itemGrid() const
{
    switch (tab()) {
    case Workplaces: return ui->AdvStringGrid4;
    case TextRules: return ui->AdvStringGrid6;
    default: return ui->AdvStringGrid1;
    }
}

// ruleChosen, entryRule and chosenRule all read through this, so a write concerns the rule
// selected on the visible tab.
StringGrid* TIMA110F1::ruleGrid() const
{
    switch (tab()) {
    case Workplaces: return ui->AdvStringGrid5;
    case TextRules: return ui->AdvStringGrid7;
    default: return ui->AdvStringGrid2;
    }
}

void TIMA110F1::FormShow()
{
    // The steps below change combos and the tab, whose signals would start searches halfway
    // through; they are held back so that the single bbt_SelectClick at the end does the listing.
    filling_ = true;
    ui->PageControl1->setTabVisible(3, false);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4,
                          ui->AdvStringGrid5, ui->AdvStringGrid6, ui->AdvStringGrid7})
        ClearGrid(g);
    ClearEdits();
    filling_ = false;
    LoadCodeLists();
    // LoadCodeLists leaves filling_ false, so it is set again before the tab changes.
    filling_ = true;
    ui->PageControl1->setCurrentIndex(Rules);
    filling_ = false;
    bbt_SelectClick();
}

// The kind, round and class combos are not touched, so on an item without rules the entry still
// holds the previous choice of these three.
void TIMA110F1::ClearEdits()
{
    for (QLabel* l : {ui->pn_exmcod, ui->pn_exmnme, ui->pn_jugnme})
        l->clear();
    for (QLineEdit* e : {ui->ed_malelp, ui->ed_malehp, ui->ed_felelp, ui->ed_felehp, ui->ed_jugcod})
        e->clear();
    ui->pn_jugnme->clear();
    ui->rg_usetyp_0->setChecked(true);
}

// The three filters start with an item of empty code. The entry combos have no such item, so a
// real code is chosen there as soon as the group has any in use.
void TIMA110F1::LoadCodeLists()
{
    filling_ = true;
    mst::FillYears(ui->cbx_examyy);
    ima110Fill(ui->cbx_grp, QStringLiteral("EPG"), "", QStringLiteral("선택하세요"));
    ima110Fill(ui->cbx_knd, QStringLiteral("KND"), "COD", QStringLiteral("선택하세요"));
    ima110Fill(ui->cbx_seq, QStringLiteral("SEQ"), "COD", QStringLiteral("선택하세요"));
    ima110Fill(ui->cbx_exmknd, QStringLiteral("KND"), "COD");
    ima110Fill(ui->cbx_exmseq, QStringLiteral("SEQ"), "COD");
    ima110Fill(ui->cbx_jugtyp, QStringLiteral("JGC"), "COD");
    filling_ = false;
}

void TIMA110F1::PageControl1Change()
{
    const int t = tab();
    const bool text = t == TextRules;
    // AdvStringGrid4Click puts a workplace's code into this label. On the other tabs it has to be
    // the default set again, or a new rule would be stored in that workplace's set.
    if (t != Workplaces)
        ui->pn_custcd->setText(ima110::kDefaultSet);
    ui->Panel20->setText(text ? QStringLiteral("결과코드") : QStringLiteral("남 하/상"));
    // A text rule has one result code in place of the four limits, so the limit edits and their
    // labels give way to cbx_rltcod.
    for (QWidget* w : {static_cast<QWidget*>(ui->ed_malelp), static_cast<QWidget*>(ui->ed_malehp),
                       static_cast<QWidget*>(ui->ed_felelp), static_cast<QWidget*>(ui->ed_felehp),
                       static_cast<QWidget*>(ui->lb_slash1), static_cast<QWidget*>(ui->lb_slash2),
                       static_cast<QWidget*>(ui->Panel21)})
        w->setVisible(!text);
    ui->cbx_rltcod->setVisible(text);
    bbt_SelectClick();
}

// The two default-set tabs share listItems and differ in the grid and in the T passed for text
// items; the workplace tab has to list its workplaces first.
void TIMA110F1::bbt_SelectClick()
{
    switch (tab()) {
    case Rules: listItems(ui->AdvStringGrid1, ima110::kDefaultSet, {}); break;
    case TextRules: listItems(ui->AdvStringGrid6, ima110::kDefaultSet, QStringLiteral("T")); break;
    case Workplaces: listWorkplaces(); break;
    default: break;
    }
}

// Lists the items with the number of rules each has in the given set, narrowed by the typed code
// and the group combo. The click step at the end brings the rules and the entry in line with the
// current item.
void TIMA110F1::listItems(StringGrid* g, const QString& set, const QString& textItems)
{
    ClearGridKeepRowCount(g);
    g->setCells(ItemName, 0, QStringLiteral("검사항목(0)"));
    RQVSITEMT r;
    int n = 0;
    {
        // The inner scope restores the cursor before the grid is filled and the next listing sets
        // its own.
        kit::BusyCursor wait;
        n = r.ListWithRuleCount(year(), set, ui->ed_code->text().trimmed(), ui->cbx_grp->code(), textItems);
    }
    // With no items the click step is not reached, so on the workplace tab the rule grid is
    // emptied here as well.
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        ClearGrid(g);
        if (g == ui->AdvStringGrid4)
            ClearGrid(ui->AdvStringGrid5);
        return;
    }
    // Row 0 is the header: 12 items need 13 rows, and item i goes to row i + 1.
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        ima110Put(g, ItemNumber, i + 1, QString::number(i + 1));
        ima110Put(g, ItemName, i + 1, r.EXMNMK[i]);
        ima110Put(g, ItemRuleCount, i + 1, r.JUGCNT[i]);
        ima110Put(g, ItemCode, i + 1, r.EXMCOD[i]);
    }
    g->setCells(ItemName, 0, QStringLiteral("검사항목(%1)").arg(n));
    say(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    ima110KeepRow(g, n);
    itemGridClick(g);
}

// Lists an item's rules in one set, narrowed by the kind and round filters. In the text grid
// MALELP is not a limit but the result code, and its name is looked up in resultGroup_, which must
// already belong to this item. The entry is not touched; the caller runs the rule grid's click
// step afterwards.
void TIMA110F1::listRules(StringGrid* g, const QString& set, const QString& item)
{
    ClearGridKeepRowCount(g);
    g->setCells(RuleFinding, 0, QStringLiteral("소견명(0)"));
    const bool text = g == ui->AdvStringGrid7;
    RIMJUDGAT r;
    int n = 0;
    QHash<QString, QString> resultNames;
    {
        kit::BusyCursor wait;
        n = r.ListRules(year(), set, ui->cbx_knd->code(), ui->cbx_seq->code(), item);
        if (text && n > 0) {
            // Every code of the group once, in use or not, for the names of the result codes.
            resultNames = kit::CodeNames(resultGroup_);
        }
    }
    if (n <= 0) {
        ClearGrid(g);
        return;
    }
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        ima110Put(g, RuleNumber, row, QString::number(row));
        ima110Put(g, RuleKindName, row, r.KNDNME[i]);
        // Shown with a suffix, so EXMSEQ "1" reads "1차"; the bare "1" goes to RuleRoundKey, which
        // is what the combo and the key comparison need.
        ima110Put(g, RuleRound, row, r.EXMSEQ[i] + QStringLiteral("차"));
        ima110Put(g, RuleJudgeType, row, r.JUGTYP[i]);
        ima110Put(g, RuleFinding, row, r.JUGNME[i]);
        if (text) {
            ima110Put(g, RuleResultCode, row, r.MALELP[i]);
            ima110Put(g, RuleResultName, row, resultNames.value(r.MALELP[i]));
        } else {
            ima110Put(g, RuleMaleLow, row, r.MALELP[i]);
            ima110Put(g, RuleMaleHigh, row, r.MALEHP[i]);
            ima110Put(g, RuleFemaleLow, row, r.FELELP[i]);
            ima110Put(g, RuleFemaleHigh, row, r.FELEHP[i]);
        }
        // These values go in as one run from RuleKind on, so their order has to match the order of
        // the columns. ruleClick and chosenRule read them back by column, and a swapped pair would
        // aim an update or delete at a wrong key.
        g->setRow(
            row,
            {r.EXMKND[i], r.EXMSEQ[i], r.EXMCOD[i], r.JUGCOD[i], r.JUGNUM[i], r.USETYP[i], r.EXAMYY[i], r.CUSTCD[i]},
            RuleKind);
    }
    g->setCells(RuleFinding, 0, QStringLiteral("소견명(%1)").arg(n));
    say(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    ima110KeepRow(g, n);
}

// Reads the rules of the current item again, for the two filters and after a write.
void TIMA110F1::itemClickOfTab()
{
    switch (tab()) {
    case Rules: AdvStringGrid1Click(); break;
    case TextRules: AdvStringGrid6Click(); break;
    case Workplaces: AdvStringGrid4Click(); break;
    default: break;
    }
}

// Lists the selected item's rules and then fills the entry from the row that listRules left
// current. With no item selected the filters stay disabled and nothing is listed.
void TIMA110F1::AdvStringGrid1Click()
{
    ui->cbx_knd->setEnabled(false);
    ui->cbx_seq->setEnabled(false);
    StringGrid* items = ui->AdvStringGrid1;
    if (ima110Blank(items, ItemName))
        return;
    ui->cbx_knd->setEnabled(true);
    ui->cbx_seq->setEnabled(true);
    const int row = items->currentRow();
    ui->pn_exmcod->setText(items->cells(ItemCode, row));
    ui->pn_exmnme->setText(items->cells(ItemName, row));
    listRules(ui->AdvStringGrid2, ima110::kDefaultSet, items->cells(ItemCode, row));
    AdvStringGrid2Click();
}

void TIMA110F1::AdvStringGrid6Click()
{
    ui->cbx_knd->setEnabled(false);
    ui->cbx_seq->setEnabled(false);
    StringGrid* items = ui->AdvStringGrid6;
    StringGrid* rules = ui->AdvStringGrid7;
    // Emptied before the tests because two returns come ahead of listRules, for no selected item
    // and for an item without a result group; the previous item's rules would otherwise stay on
    // show.
    ClearGridKeepRowCount(rules);
    rules->setCells(RuleFinding, 0, QStringLiteral("소견명(0)"));
    if (ima110Blank(items, ItemName))
        return;
    ui->cbx_knd->setEnabled(true);
    ui->cbx_seq->setEnabled(true);
    const int row = items->currentRow();
    const QString item = items->cells(ItemCode, row);
    ui->pn_exmcod->setText(item);
    ui->pn_exmnme->setText(items->cells(ItemName, row));
    // The order matters from here: listRules takes the result names from this group, and the combo
    // must hold the group's codes before ruleClick chooses the rule's code in it.
    resultGroup_ = ima110::ResultCodeGroup(item);
    if (resultGroup_.isEmpty())
        return;
    RIMOCODMT codes;
    const int n = codes.ListUsed(resultGroup_, {}, {});
    if (n > 0) {
        ui->cbx_rltcod->clearCodes();
        for (int i = 0; i < n; ++i)
            ui->cbx_rltcod->addCode(codes.DTLCOD[i], codes.DTLNME[i]);
        ui->cbx_rltcod->setCurrentIndex(0);
    }
    listRules(rules, ima110::kDefaultSet, item);
    AdvStringGrid7Click();
}

// Brings the entry in line with the selected rule, for each of the three tabs. Without a rule the
// entry keeps just the item, with update and delete disabled, which is the state for adding an
// item's first rule.
void TIMA110F1::ruleClick(StringGrid* items, StringGrid* rules)
{
    ClearEdits();
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    // ClearEdits has just emptied the item labels, so they are written back from the item grid;
    // bbt_insertClick refuses an entry without an item code.
    const int itemRow = items->currentRow();
    ui->pn_exmcod->setText(items->cells(ItemCode, itemRow));
    ui->pn_exmnme->setText(items->cells(ItemName, itemRow));
    if (ima110Blank(rules, RuleNumber))
        return;
    ui->bbt_update->setEnabled(true);
    ui->bbt_delete->setEnabled(true);
    const int row = rules->currentRow();
    ima110Choose(ui->cbx_exmknd, rules->cells(RuleKind, row));
    ima110Choose(ui->cbx_exmseq, rules->cells(RuleRoundKey, row));
    ima110Choose(ui->cbx_jugtyp, rules->cells(RuleJudgeType, row));
    if (rules == ui->AdvStringGrid7) {
        ima110Choose(ui->cbx_rltcod, rules->cells(RuleResultCode, row));
    } else {
        ui->ed_malelp->setText(rules->cells(RuleMaleLow, row).trimmed());
        ui->ed_malehp->setText(rules->cells(RuleMaleHigh, row).trimmed());
        ui->ed_felelp->setText(rules->cells(RuleFemaleLow, row).trimmed());
        ui->ed_felehp->setText(rules->cells(RuleFemaleHigh, row).trimmed());
    }
    ui->ed_jugcod->setText(rules->cells(RuleJudge, row));  // empties the name: first
    ui->pn_jugnme->setText(rules->cells(RuleFinding, row));
    (rules->cells(RuleUse, row) == u"Y" ? ui->rg_usetyp_0 : ui->rg_usetyp_1)->setChecked(true);
}

void TIMA110F1::AdvStringGrid2Click()
{
    ruleClick(ui->AdvStringGrid1, ui->AdvStringGrid2);
}

void TIMA110F1::AdvStringGrid7Click()
{
    ruleClick(ui->AdvStringGrid6, ui->AdvStringGrid7);
}

void TIMA110F1::AdvStringGrid5Click()
{
    ruleClick(ui->AdvStringGrid4, ui->AdvStringGrid5);
}

// The workplaces' own sets.

void TIMA110F1::listWorkplaces()
{
    // The workplace tab has one step more than the others: the current workplace leads to its
    // items, the item to its rules, and the rule to the entry.
    StringGrid* g = ui->AdvStringGrid3;
    ClearGridKeepRowCount(g);
    g->setCells(PlaceName, 0, QStringLiteral("사업장명(0)"));
    RIMCUSTMT r;
    int n = 0;
    {
        kit::BusyCursor wait;
        n = r.ListByJudgementFlag({}, QStringLiteral("1"), QStringLiteral("Y"));
    }
    // With no workplace none of the later steps runs, so all three grids of the tab are emptied
    // here.
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        for (StringGrid* grid : {ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid5})
            ClearGrid(grid);
        return;
    }
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        ima110Put(g, PlaceNumber, i + 1, QString::number(i + 1));
        ima110Put(g, PlaceName, i + 1, r.CUSTNM[i]);
        g->setCells(PlaceCode, i + 1, r.CUSTCD[i]);
    }
    g->setCells(PlaceName, 0, QStringLiteral("사업장명(%1)").arg(n));
    say(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    ima110KeepRow(g, n);
    AdvStringGrid3Click();
}

void TIMA110F1::AdvStringGrid3Click()
{
    StringGrid* g = ui->AdvStringGrid3;
    if (ima110Blank(g, PlaceName))
        return;
    // The workplace's code is passed as the set, so the counts are those of its own rules and not
    // of the default set.
    listItems(ui->AdvStringGrid4, g->cells(PlaceCode, g->currentRow()), {});
}

void TIMA110F1::AdvStringGrid4Click()
{
    ui->cbx_knd->setEnabled(false);
    ui->cbx_seq->setEnabled(false);
    StringGrid* places = ui->AdvStringGrid3;
    StringGrid* items = ui->AdvStringGrid4;
    if (ima110Blank(places, PlaceName) || ima110Blank(items, ItemName))
        return;
    ui->cbx_knd->setEnabled(true);
    ui->cbx_seq->setEnabled(true);
    const QString custcd = places->cells(PlaceCode, places->currentRow());
    const int row = items->currentRow();
    ui->pn_exmcod->setText(items->cells(ItemCode, row));
    ui->pn_exmnme->setText(items->cells(ItemName, row));
    // From here on new rules go to this workplace's set, as entryRule takes CUSTCD from this
    // label.
    ui->pn_custcd->setText(custcd);
    listRules(ui->AdvStringGrid5, custcd, items->cells(ItemCode, row));
    AdvStringGrid5Click();
}

void TIMA110F1::bbt_cstClick()
{
    if (!search(0, ui->ed_cst->text().trimmed(), QStringLiteral("1")))
        return;
    // Copied out because search empties these shared globals on its next call.
    const QString code = G_RetCode;
    const QString name = G_RetName;
    ui->ed_cst->setText(code);  // empties the name: first
    ui->pn_cst->setText(name);
    // Stays false if AddOwnSet adds nothing, and then the list is refreshed without the saved
    // message. That message has to follow listWorkplaces, which writes its count to the same
    // status bar.
    bool added = false;
    if (!kit::SaveOrTell(this, name + QStringLiteral(" 사업장 판정기준을"),
                         [&] { added = ima110::AddOwnSet(year(), code); }))
        return;
    listWorkplaces();
    if (added)
        say(QStringLiteral("자료가 저장 되었습니다."));
}

// Removes the workplace's own set for the year in the combo. A blank row returns before the
// question is asked, and the list is read again even if nothing was removed.
void TIMA110F1::AdvStringGrid3DblClick()
{
    StringGrid* g = ui->AdvStringGrid3;
    if (ima110Blank(g, PlaceName) || !mst::ConfirmDelete(this))
        return;
    const QString code = g->cells(PlaceCode, g->currentRow());
    bool removed = false;
    if (!kit::DeleteOrTell(this, g->cells(PlaceName, g->currentRow()) + QStringLiteral(" 사업장 판정기준을"),
                           [&] { removed = ima110::RemoveOwnSet(year(), code); }))
        return;
    listWorkplaces();
    if (removed)
        say(QStringLiteral("자료가 삭제 되었습니다."));
}

// Writes of the entry.

bool TIMA110F1::ruleChosen() const
{
    // An emptied grid or the header row has no rule number, and update and delete then do nothing.
    return !ima110Blank(ruleGrid(), RuleNumber);
}

// Collects the rule as it stands in the entry. On the text tab MALELP carries the result code and
// the other three limits stay empty.
IMJUDGATRow TIMA110F1::entryRule() const
{
    IMJUDGATRow r;
    r.EXAMYY = year();
    r.CUSTCD = ui->pn_custcd->text();
    r.EXMKND = ui->cbx_exmknd->code();
    r.EXMSEQ = ui->cbx_exmseq->code();
    r.EXMCOD = ui->pn_exmcod->text();
    r.JUGTYP = ui->cbx_jugtyp->code();
    r.JUGCOD = ui->ed_jugcod->text().trimmed();
    if (tab() == TextRules) {
        r.MALELP = ui->cbx_rltcod->code();
    } else {
        r.MALELP = ui->ed_malelp->text().trimmed();
        r.MALEHP = ui->ed_malehp->text().trimmed();
        r.FELELP = ui->ed_felelp->text().trimmed();
        r.FELEHP = ui->ed_felehp->text().trimmed();
    }
    r.USETYP = usetyp_->checkedId() == 0 ? QStringLiteral("Y") : QStringLiteral("N");
    const StringGrid* g = ruleGrid();
    // The number has no field in the entry, so it comes from the selected row. It tells apart
    // rules that agree in the rest of the key.
    if (g->currentRow() >= 1)
        r.JUGNUM = g->cells(RuleJudgeNumber, g->currentRow());
    return r;
}

// The selected rule's key as it was listed, read from the grid and not from the entry. Limits and
// USETYP are not part of the key and are left out. A rule must be selected; the callers test
// ruleChosen first.
IMJUDGATRow TIMA110F1::chosenRule() const
{
    const StringGrid* g = ruleGrid();
    const int row = g->currentRow();
    IMJUDGATRow r;
    r.EXAMYY = g->cells(RuleYear, row);
    r.CUSTCD = g->cells(RuleSet, row);
    r.EXMKND = g->cells(RuleKind, row);
    r.EXMSEQ = g->cells(RuleRoundKey, row);
    r.EXMCOD = g->cells(RuleItem, row);
    r.JUGTYP = g->cells(RuleJudgeType, row);
    r.JUGCOD = g->cells(RuleJudge, row);
    r.JUGNUM = g->cells(RuleJudgeNumber, row);
    return r;
}

void TIMA110F1::bbt_insertClick()
{
    IMJUDGATRow r = entryRule();
    // The number belongs to the selected row, not to the rule about to be added.
    r.JUGNUM.clear();
    if (r.CUSTCD.isEmpty()) {
        stop(QStringLiteral("사업장 코드가 없습니다."));
        return;
    }
    if (r.EXMCOD.isEmpty()) {
        stop(QStringLiteral("검사항목이 없습니다."));
        return;
    }
    // A rule is kept under its kind, round and class (and a text item's rule under its
    // result code): without one it could not be stored, or never be listed.
    const QByteArray resultGroup = ima110::ResultCodeGroup(r.EXMCOD).toLatin1();
    // The first gap in this order is the one reported. control is an object name, by which
    // findChild below gets the widget that takes the focus.
    MissingCode missing = FirstMissingCode(
        {{.value = r.EXMKND, .message = "검진종류가 없습니다.", .group = "KND", .control = "cbx_exmknd"},
         {.value = r.EXMSEQ, .message = "검진차수가 없습니다.", .group = "SEQ", .control = "cbx_exmseq"},
         {.value = r.JUGTYP, .message = "판정코드가 없습니다.", .group = "JGC", .control = "cbx_jugtyp"}});
    // Tested only when the three codes above are present. group points into the bytes of
    // resultGroup, which is why that is a named local that outlives the call.
    if (!missing && tab() == TextRules)
        missing = FirstMissingCode({{.value = r.MALELP,
                                     .message = "결과코드가 없습니다.",
                                     .group = resultGroup.constData(),
                                     .control = "cbx_rltcod"}});
    if (missing) {
        stop(missing.message);
        if (auto* control = findChild<QWidget*>(missing.control))
            control->setFocus();
        return;
    }
    QString name = ui->pn_jugnme->text();
    // A blank finding code is allowed for a new rule: it is stored as AAA111, and the messages
    // call it 정상.
    if (r.JUGCOD.isEmpty()) {
        r.JUGCOD = QStringLiteral("AAA111");
        name = QStringLiteral("정상");
    }
    RIMJUDGAT same;
    // The number is left out of this query, so any rule with the same remaining key counts as a
    // duplicate. It is not forbidden, only confirmed; without a duplicate the question is not
    // asked.
    if (same.ListRules(r.EXAMYY, r.CUSTCD, r.EXMKND, r.EXMSEQ, r.EXMCOD, r.JUGTYP, r.JUGCOD) > 0 &&
        !qvs::askWarning(this, r.JUGTYP + u' ' + name + QStringLiteral("\r\n\r\n이미 등록된 소견자료가 있습니다.") +
                                   QStringLiteral("\r\n\r\n추가 등록하시겠습니까?")))
        return;
    if (!kit::SaveOrTell(this, r.JUGCOD + u' ' + name + QStringLiteral(" 자료를"), [&] { ima110::SaveRule(r); }))
        return;
    // Listed again first, so that the count does not hide what was written.
    itemClickOfTab();
    say(mst::WrittenText(r.JUGCOD + u' ' + name, true));
}

void TIMA110F1::bbt_updateClick()
{
    if (!ruleChosen())
        return;
    const IMJUDGATRow r = entryRule();
    const QString name = ui->pn_jugnme->text();
    if (r.CUSTCD.isEmpty()) {
        stop(QStringLiteral("사업장 코드가 없습니다."));
        return;
    }
    // An empty name with a code present means the code was typed but not looked up, since each
    // change of ed_jugcod clears the name. Such a code is not written by an update.
    if (r.JUGCOD.isEmpty() || name.isEmpty()) {
        stop(r.JUGCOD.isEmpty() ? QStringLiteral("소견 코드가 없습니다.") : QStringLiteral("소견명이 없습니다."));
        ui->ed_jugcod->setFocus();
        ui->ed_jugcod->selectAll();
        return;
    }
    // The key comes from the entry: a changed part would name another rule or none.
    if (!ima110::SameRule(r, chosenRule())) {
        stop(ima110Changed);
        return;
    }
    // False after a successful call means that no rule was changed; the rules are then read again
    // before the user is told that the selected one is gone.
    bool changed = false;
    if (!kit::SaveOrTell(this, r.JUGCOD + u' ' + name + QStringLiteral(" 자료를"),
                         [&] { changed = ima110::ChangeRule(r); }))
        return;
    itemClickOfTab();
    if (changed)
        say(mst::WrittenText(r.JUGCOD + u' ' + name, false));
    else
        stop(ima110Gone);
}

void TIMA110F1::bbt_deleteClick()
{
    if (!ruleChosen() || !mst::ConfirmDelete(this))
        return;
    const IMJUDGATRow r = entryRule();
    const QString name = ui->pn_jugnme->text();
    if (r.CUSTCD.isEmpty()) {
        stop(QStringLiteral("사업장 코드가 없습니다."));
        return;
    }
    if (r.JUGCOD.isEmpty() || name.isEmpty()) {
        stop(r.JUGCOD.isEmpty() ? QStringLiteral("소견 코드가 없습니다.") : QStringLiteral("소견명이 없습니다."));
        ui->ed_jugcod->setFocus();
        ui->ed_jugcod->selectAll();
        return;
    }
    // The delete uses the entry's key, so a kind or class changed in the combos after the row was
    // clicked would otherwise aim at a different rule.
    if (!ima110::SameRule(r, chosenRule())) {
        stop(ima110Changed);
        return;
    }
    if (!kit::DeleteOrTell(this, r.JUGCOD + u' ' + name + QStringLiteral(" 자료를"), [&] {
            // The number completes the key: of several rules alike in the other seven parts, just
            // the selected one is meant.
            RIMJUDGAT().Delete(r.EXAMYY, r.CUSTCD, r.EXMKND, r.EXMSEQ, r.EXMCOD, r.JUGTYP, r.JUGCOD, r.JUGNUM);
        }))
        return;
    itemClickOfTab();
    say(r.JUGCOD + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
}

// Look-ups.

void TIMA110F1::bbt_codeClick()
{
    if (!search(6, ui->ed_code->text().trimmed(), {}))
        return;
    const QString name = G_RetName;
    // Sets the edit first, as its textChanged empties pn_code. The new code then narrows the item
    // list at once.
    ui->ed_code->setText(G_RetCode);
    ui->pn_code->setText(name);
    bbt_SelectClick();
}

// Fills the entry only; nothing is stored until insert or update. The looked-up name is what lets
// an update or delete accept the code.
void TIMA110F1::bbt_jugcodClick()
{
    if (!search(15, ui->ed_jugcod->text().trimmed(), {}))
        return;
    const QString name = G_RetName;
    ui->ed_jugcod->setText(G_RetCode);
    ui->pn_jugnme->setText(name);
}

// Goes to the found item within the list, where bbt_codeClick narrows the list itself. The click
// step is passed along so that the rules and the entry follow the row.
void TIMA110F1::findItem(StringGrid* g)
{
    if (!search(6, {}, {}))
        return;
    mst::ShowRow(g, {{ItemCode, G_RetCode}}, [this, g] { itemGridClick(g); });
}

// Chooses the click step by grid, for rows that are moved by code and so emit no cellClicked.
void TIMA110F1::itemGridClick(StringGrid* g)
{
    if (g == ui->AdvStringGrid1)
        AdvStringGrid1Click();
    else if (g == ui->AdvStringGrid6)
        AdvStringGrid6Click();
    else
        AdvStringGrid4Click();
}

// Exports.

void TIMA110F1::bbt_excel3Click()
{
    // Read once at the click, so the sheet is built for the year that was on show then.
    const QString y = year();
    ExportWorkbook(this, [&](const QString& fileName) {
        return excel::WriteSheet(fileName, ima110::RuleSheetCells(y));
    });
}

void TIMA110F1::bbt_converClick()
{
    // The calendar year and not the one in the combo, so the rule script does not depend on what
    // is listed.
    const QString current = QString::number(qvs::today().year());
    try {
        // Both tables are built before either is written, so an error while building the second
        // one writes nothing. An error during writing ends the loop, and a script finished before
        // it stays.
        const std::pair<sqlscript::Table, const char*> scripts[] = {{ima110::RuleScript(current), "IMJUDGAT"},
                                                                   {ima110::PatternScript(), "IMJUDGPT"}};
        for (const auto& [table, name] : scripts) {
            kit::BusyCursor wait;
            sqlscript::Write(table, [this, name](int total, int done) {
                say(sqlscript::ProgressText(total, done, QLatin1String(name)));
            });
        }
    } catch (const sqlscript::ScriptError& e) {
        stop(e.text());
    }
}
