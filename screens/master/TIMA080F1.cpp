/*
 * Maintains finding patterns on tabs: the patterns themselves, the examination items of one
 * pattern, its follow-up codes, and the bulk apply of one pattern's items to several others. The
 * select, insert and delete buttons are shared, and their slots branch on the current tab. A
 * search fills a list, makes row 1 current and has the list's click slot run, which loads whatever
 * depends on that row. Codes and raw flags sit in grid columns behind the shown ones, and later
 * loads and writes take their keys from there. Single items and follow-up codes are moved by the
 * transfers that SetupPairs hands to the paired grids.
 */
#include "screens/master/TIMA080F1.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Today.h"
#include "ui_TIMA080F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMJUDGQT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPITEMT.h"
#include "screens/master/FindingPatterns.h"
#include "screens/master/MasterWidgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

using mst::PairSide;
namespace {

// A namespace-scope object, so the factory is registered during static initialisation and the
// screen can be opened by its name.
const qvs::ScreenRegistrar ima080Registration("IMA080F1", [](QWidget* parent) -> QWidget* {
    return new TIMA080F1(parent);
});

const QString ima080Found = QStringLiteral(" 건의 자료가 조회되었습니다.");
// The group key this screen passes in each of its RIMPITEMT calls; reads and writes must use the
// same one to meet the same rows.
const QString ima080Exm = QStringLiteral("EXM");

// Compared with PageControl1's current index, so the order here must follow the order of the tabs
// in the form. Bulk apply is 2 and the follow-up codes are 3.
enum Ima080Tab { ima080Patterns, ima080Items, ima080Bulk, ima080FollowUps, ima080Conversion };

// Row 0 holds the titles, so data starts at 1, and a row with a blank number column counts as no
// row. A list therefore needs its numbers filled before its click slot will do anything; the fills
// of the pairs start at the name column and leave the number to setRows.
bool ima080RowEmpty(const StringGrid* g)
{
    return g->currentRow() < 1 || g->cells(0, g->currentRow()).trimmed().isEmpty();
}

QString ima080Cell(const StringGrid* g, int col) { return g->cells(col, g->currentRow()).trimmed(); }

// Any type other than D and W, an empty one included, is shown as text.
QString ima080TypeText(const QString& t)
{
    if (t == u"D")
        return QStringLiteral("숫자");
    if (t == u"W")
        return QStringLiteral("문자");
    return QStringLiteral("텍스트");
}

QString ima080Flag(const QString& f) { return f == u"Y" ? QStringLiteral("○") : QString(); }

// textEdited is emitted for typing only, so the setText inside does not start the handler again.
// setText puts the cursor at the end, hence the saved position: typing "b" in front of "AC" gives
// "BAC" with the cursor still behind the B.
void ima080Upper(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        }
    });
}

// Refills a combo with one code group, led by an entry with an empty code that stands for no
// choice. When the query brings no rows the combo keeps what it had. Only the WOK group shows the
// longer text behind the name, and only where there is one. A refill sets the choice back to the
// first entry.
void ima080Fill(mst::CodeCombo* c, const QString& group, bool used, const QString& sort, const QString& first)
{
    RIMOCODMT r;
    const int n = used ? r.ListUsed(group, {}, sort) : r.ListCodes(group, {}, sort);
    if (n < 1)
        return;
    c->clearCodes();
    c->addCode({}, first);
    for (int i = 0; i < n; ++i)
        c->addCode(r.DTLCOD[i], r.DTLTXT[i].isEmpty() || group != u"WOK" ? r.DTLNME[i]
                                                                         : r.DTLNME[i] + u' ' + r.DTLTXT[i]);
    c->setCurrentIndex(0);
}

// A save and a delete need the pattern's code and name: the first one missing is
// told and its edit given the focus.
bool ima080Typed(QWidget* screen, QLineEdit* code, QLineEdit* name)
{
    QLineEdit* missing = code->text().trimmed().isEmpty() ? code : name->text().trimmed().isEmpty() ? name : nullptr;
    if (!missing)
        return true;
    qvs::showMessage(screen,
                     missing == code ? QStringLiteral("소견 코드가 없습니다.") : QStringLiteral("소견명이 없습니다."));
    missing->setFocus();
    missing->selectAll();
    return false;
}

}  // namespace

TIMA080F1::TIMA080F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA080F1)
{
    ui->setupUi(this);
    // The lists are cleared and the combos filled when the screen is first shown, not while it is
    // being built.
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMJUDGPT, {ui->ed_jugnme, ui->ed_jugtxt, ui->ed_inscd1, ui->ed_inscd2, ui->ed_jugcd2});
    // Closing the screen also destroys it, so a pointer to it must not be used after bbt_exit or
    // any other close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The ids are used as positions. In the four entry groups 0 is the first choice, saved as "R"
    // for rsltyp_ and "Y" for the others; use_ has three positions, resolved in SearchPatterns.
    use_ = kit::RadioGroup(ui->rg_use);
    rsltyp_ = kit::RadioGroup(ui->rg_rsltyp);
    seltyp_ = kit::RadioGroup(ui->rg_seltyp);
    prntyp_ = kit::RadioGroup(ui->rg_prntyp);
    usetyp_ = kit::RadioGroup(ui->rg_usetyp);

    // The sixteen titles and widths belong to the shown columns. PatColumns also counts the
    // columns behind them, which SearchPatterns fills with raw codes from PatCode on.
    kit::PrepareListGrid(ui->AdvStringGrid1,
                         {"순번", "소견명(0)", "조치명", "구분", "판정", "묶음명", "공단소견", "공단조치", "업무적합성",
                          "사후관리", "질병소견", "관련질환", "유해인자", "표적장기", "통계", "출력"},
                         {34, 200, 300, 34, 34, 150, 100, 100, 100, 100, 100, 100, 150, 98, 34, 34}, PatColumns);
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid9})
        kit::PrepareListGrid(g, {"순번", "소견명(0)", "조치명", "판정", "묶음명"}, {34, 200, 250, 34, 150}, 11);
    kit::PrepareListGrid(ui->AdvStringGrid7, {"순번", "검사항목(0)", "타입"}, {34, 384, 42}, 7);
    SetupPairs();

    // Off until a click slot finds a filled row to delete.
    ui->bbt_delete->setEnabled(false);
    ui->PageControl1->setTabVisible(ima080Conversion, false);
    mst::HideBehindPanel(ui->Panel2, {ui->bbt_excel});
    mst::BindSearchKey(this, ui->bbt_Select);
    for (QLineEdit* e : {ui->ed_jug, ui->ed_jugcod, ui->ed_pkgcod, ui->ed_jugcd2, ui->ed_inscd1, ui->ed_inscd2,
                         ui->ed_noxcod})
        ima080Upper(e);
    // A click selects the text; Enter runs the look-up of the edit.
    for (QLineEdit* e : {ui->ed_jug, ui->ed_pkg, ui->ed_pkgcod, ui->ed_jugcd2, ui->ed_inscd1, ui->ed_inscd2,
                         ui->ed_noxcod, ui->ed_jugnme, ui->ed_jugtxt})
        mst::BindEntryOrder({e});
    // Enter walks the entry fields: name, action text, package code. From there the look-up slots
    // carry the focus on to ed_jugcd2, ed_inscd1, ed_inscd2 and ed_noxcod, each step only after a
    // code was chosen.
    connect(ui->ed_jugnme, &QLineEdit::returnPressed, this, [this] {
        ui->ed_jugtxt->setFocus();
        ui->ed_jugtxt->selectAll();
    });
    connect(ui->ed_jugtxt, &QLineEdit::returnPressed, this, [this] {
        ui->ed_pkgcod->setFocus();
        ui->ed_pkgcod->selectAll();
    });

    // Each row ties a code edit to the label with its name, its button and its look-up slot, so
    // the button and Enter in the edit do the same.
    const struct {
        QLineEdit* edit;
        QLabel* name;
        QPushButton* button;
        void (TIMA080F1::*lookup)();
    } lookups[] = {
        {.edit = ui->ed_jug, .name = ui->pn_jug, .button = ui->bbt_jug, .lookup = &TIMA080F1::bbt_jugClick},
        {.edit = ui->ed_pkg, .name = ui->pn_pkg, .button = ui->bbt_pkg, .lookup = &TIMA080F1::bbt_pkgClick},
        {.edit = ui->ed_pkgcod, .name = ui->pn_pkgnme, .button = ui->bbt_pkgcod, .lookup = &TIMA080F1::bbt_pkgcodClick},
        {.edit = ui->ed_jugcd2, .name = ui->pn_jugnm2, .button = ui->bbt_jugcd2, .lookup = &TIMA080F1::bbt_jugcd2Click},
        {.edit = ui->ed_inscd1, .name = ui->pn_insnm1, .button = ui->bbt_inscd1, .lookup = &TIMA080F1::bbt_inscd1Click},
        {.edit = ui->ed_inscd2, .name = ui->pn_insnm2, .button = ui->bbt_inscd2, .lookup = &TIMA080F1::bbt_inscd2Click},
        {.edit = ui->ed_noxcod, .name = ui->pn_noxnme, .button = ui->bbt_noxcod, .lookup = &TIMA080F1::bbt_noxcodClick},
    };
    for (const auto& l : lookups) {
        // A changed code clears its name at once, so a label cannot keep the name of a former
        // code. The price is an order to keep: whoever sets both must set the edit first and the
        // label second, or the name just written is wiped.
        connect(l.edit, &QLineEdit::textChanged, l.name, &QLabel::clear);
        connect(l.button, &QPushButton::clicked, this, l.lookup);
        connect(l.edit, &QLineEdit::returnPressed, this, l.lookup);
    }

    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMA080F1::PageControl1Change);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA080F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA080F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA080F1::bbt_deleteClick);
    connect(ui->bbt_newcd1, &QPushButton::clicked, this, &TIMA080F1::bbt_newcd1Click);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMA080F1::bbt_excelClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
    // activated comes only from a choice made by the user, so filling the combos in LoadCodeCombos
    // does not start a search.
    connect(ui->cbx_rel, qOverload<int>(&QComboBox::activated), this, &TIMA080F1::bbt_SelectClick);
    connect(ui->cbx_tag, qOverload<int>(&QComboBox::activated), this, &TIMA080F1::bbt_SelectClick);
    connect(ui->cbx_grp, qOverload<int>(&QComboBox::activated), this, &TIMA080F1::cbx_grpChange);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA080F1::AdvStringGrid1Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, &TIMA080F1::AdvStringGrid3Click);
    connect(ui->AdvStringGrid9, &StringGrid::cellClicked, this, &TIMA080F1::AdvStringGrid9Click);
    // Mouse presses on a scroll area's contents arrive at its viewport, so the filter goes there
    // and not on the grid itself. The bulk pair's chosen grid is the only pair grid watched here.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid3, ui->AdvStringGrid9, ui->pair_bulk->chosen()})
        g->viewport()->installEventFilter(this);
}

TIMA080F1::~TIMA080F1() { delete ui; }

// Replaces the search behind the right presses, in FindPatternRow and in two of the pairs. The
// pairs' second argument is dropped, since a Searcher takes only the kind. The look-up buttons go
// through Lookup and still open kit::Search.
void TIMA080F1::setSearcher(const Searcher& s)
{
    search_ = s;
    for (mst::PairedGrids* p : {ui->pair_items, ui->pair_bulk})
        p->setSearcher([s](int kind, const QString&) { return s(kind); });
}

// Gives the three pairs their columns and connects them. The items and follow-up pairs also get
// transfers that write one row at a time, while the bulk pair writes through the shared insert and
// delete slots.
void TIMA080F1::SetupPairs()
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    mst::PairedGrids* items = ui->pair_items;
    items->setup(mst::PairKind::PatternItems);
    // The two sides keep the item code in different columns: the chosen side stores pattern and
    // item code from ItemPattern on, the choosable side only the item code in FreeItemCode.
    // Reading one side with the other's constant gives the wrong cell.
    items->setColumns(PairSide::Chosen, {"순번", "선택된 검사항목(0)", "타입"}, {34, 200, 42}, 7, ItemName);
    items->setColumns(PairSide::Choosable, {"순번", "선택 가능한 검사항목(0)", "타입"}, {34, 200, 42}, 6, ItemName);
    for (PairSide s : {PairSide::Chosen, PairSide::Choosable})
        for (int c : {ItemNumber, ItemType})
            items->setAlignment(s, c, centre);
    // Adding the combo to the pair's layout moves it between the two grids; it filters the
    // choosable side.
    items->middle()->addWidget(ui->cbx_grp);

    mst::PairedGrids* follow = ui->pair_follow;
    follow->setup(mst::PairKind::PatternFollowUps);
    follow->setColumns(PairSide::Chosen, {"순번", "선택된 사후관리(0)"}, {34, 242}, 7, FollowName);
    follow->setColumns(PairSide::Choosable, {"순번", "선택 가능한 사후관리(0)"}, {34, 242}, 6, FollowName);
    for (PairSide s : {PairSide::Chosen, PairSide::Choosable})
        follow->setAlignment(s, FollowNumber, centre);

    mst::PairedGrids* bulk = ui->pair_bulk;
    bulk->setup(mst::PairKind::PatternBulk);
    bulk->setColumns(PairSide::Chosen, {"순번", "소견명(0)", "조치명"}, {34, 200, 299}, 11, BulkName);
    bulk->setColumns(PairSide::Choosable, {"순번", "선택가능한 소견명(0)", "조치명"}, {34, 200, 299}, 11, BulkName);
    for (PairSide s : {PairSide::Chosen, PairSide::Choosable})
        bulk->setAlignment(s, BulkNumber, centre);
    // The item list of the chosen pattern is moved beside the pair, as it is the source of the
    // bulk apply.
    bulk->beside()->addWidget(ui->AdvStringGrid7);
    connect(bulk->chosen(), &StringGrid::cellClicked, this, &TIMA080F1::AdvStringGrid6Click);
    connect(bulk->choosable(), &StringGrid::cellClicked, this, &TIMA080F1::AdvStringGrid8Click);
    // The slots are called directly, so a disabled button does not hold a double click back; the
    // row checks inside the slots do. Both slots branch on the current tab, which is the bulk tab
    // whenever this pair can be clicked.
    connect(bulk, &mst::PairedGrids::doubleClicked, this, [this](PairSide side) {
        if (side == PairSide::Chosen)
            bbt_deleteClick();
        else
            bbt_insertClick();
    });
    // A row reached by the pair's own search must load the same dependent data and set the same
    // buttons as a clicked one.
    connect(bulk, &mst::PairedGrids::rowFound, this, [this](PairSide side) {
        if (side == PairSide::Chosen)
            AdvStringGrid6Click();
        else
            AdvStringGrid8Click();
    });

    for (mst::PairedGrids* p : {items, follow, bulk})
        connect(p, &mst::PairedGrids::status, this, &TIMA080F1::say);

    // Items of the grid-3 pattern.
    auto itemPattern = [this] { return ima080Cell(ui->AdvStringGrid3, PlCode); };
    auto hasItemPattern = [this] { return !ima080RowEmpty(ui->AdvStringGrid3); };
    // Moving a row out of the chosen side deletes its link to the pattern. The write handles one
    // row and returns its status text, or an empty text when nothing was done. The reload runs the
    // pattern's click slot, which fills both sides again so that the item appears on the other
    // one.
    items->setTransfer(PairSide::Chosen, {.guard = hasItemPattern,
                                          .write =
                                              [this, itemPattern](int r) {
                                                  StringGrid* g = ui->pair_items->chosen();
                                                  const QString item = g->cells(ItemCode, r).trimmed();
                                                  if (item.isEmpty())
                                                      return QString();
                                                  RIMPITEMT().Delete(ima080Exm, itemPattern(), item);
                                                  return item + u' ' + g->cells(ItemName, r).trimmed() +
                                                         QStringLiteral(" 자료가 삭제되었습니다.");
                                              },
                                          .finish = {},
                                          .reload = [this] { AdvStringGrid3Click(); }});
    items->setTransfer(PairSide::Choosable,
                       {.guard = hasItemPattern,
                        .write =
                            [this, itemPattern](int r) {
                                StringGrid* g = ui->pair_items->choosable();
                                const QString item = g->cells(FreeItemCode, r).trimmed();
                                const QString code = itemPattern();
                                // An item already linked, for instance from another workstation
                                // since the list was loaded, is passed over instead of being
                                // inserted twice.
                                if (item.isEmpty() || RIMPITEMT().SelectByKey(ima080Exm, code, item) >= 0)
                                    return QString();
                                RIMPITEMT().Insert({.GRPCOD = ima080Exm, .JUGCOD = code, .EXMCOD = item});
                                return item + u' ' + g->cells(ItemName, r).trimmed() +
                                       QStringLiteral(" 자료가 등록되었습니다.");
                            },
                        .finish = {},
                        .reload = [this] { AdvStringGrid3Click(); }});

    // Follow-up codes of the grid-9 pattern.
    auto followPattern = [this] { return ima080Cell(ui->AdvStringGrid9, PlCode); };
    auto hasFollowPattern = [this] { return !ima080RowEmpty(ui->AdvStringGrid9); };
    // Works like the item transfers, with the pattern taken from AdvStringGrid9 and rows keyed by
    // pattern and follow-up code, without a group key.
    follow->setTransfer(PairSide::Chosen, {.guard = hasFollowPattern,
                                           .write =
                                               [this, followPattern](int r) {
                                                   StringGrid* g = ui->pair_follow->chosen();
                                                   const QString code = g->cells(FollowCode, r).trimmed();
                                                   if (code.isEmpty())
                                                       return QString();
                                                   RIMJUDGQT().Delete(followPattern(), code);
                                                   return code + u' ' + g->cells(FollowName, r).trimmed() +
                                                          QStringLiteral(" 자료가 삭제되었습니다.");
                                               },
                                           .finish = {},
                                           .reload = [this] { AdvStringGrid9Click(); }});
    follow->setTransfer(PairSide::Choosable, {.guard = hasFollowPattern,
                                              .write =
                                                  [this, followPattern](int r) {
                                                      StringGrid* g = ui->pair_follow->choosable();
                                                      const QString code = g->cells(FreeFollowCode, r).trimmed();
                                                      const QString pattern = followPattern();
                                                      // As with the items, a link that is already stored
                                                      // is skipped, not inserted again.
                                                      if (code.isEmpty() || RIMJUDGQT().SelectByKey(pattern, code) >= 0)
                                                          return QString();
                                                      RIMJUDGQT().Insert({.JUGCOD = pattern, .MANCOD = code});
                                                      return code + u' ' + g->cells(FollowName, r).trimmed() +
                                                             QStringLiteral(" 자료가 등록되었습니다.");
                                                  },
                                              .finish = {},
                                              .reload = [this] { AdvStringGrid9Click(); }});
}

bool TIMA080F1::eventFilter(QObject* watched, QEvent* e)
{
    // The type is tested before the cast, as the filter sees other kinds of events too and only a
    // mouse press may be read as QMouseEvent.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == ui->AdvStringGrid1->viewport())
            FindPatternRow(ui->AdvStringGrid1, PatCode);
        else if (watched == ui->AdvStringGrid3->viewport())
            FindPatternRow(ui->AdvStringGrid3, PlCode);
        else if (watched == ui->AdvStringGrid9->viewport())
            FindPatternRow(ui->AdvStringGrid9, PlCode);
        else if (watched == ui->pair_bulk->chosen()->viewport())
            FindPatternRow(ui->pair_bulk->chosen(), BulkCode);
        else
            return QWidget::eventFilter(watched, e);
        // A right press on one of these grids is used up by the search and does not reach the
        // grid.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Asks for a finding code and goes to the row that holds it. The key column is passed in because
// each kind of list keeps its code in a different place.
void TIMA080F1::FindPatternRow(StringGrid* grid, int keyCol)
{
    QString code;
    if (search_) {
        code = search_(15);
    } else {
        const auto pick = kit::Search(this, kit::SearchKind::Finding);
        code = pick ? pick->code.trimmed() : QString();
    }
    // Nothing chosen leaves the current row and everything loaded for it as they are.
    if (code.isEmpty())
        return;
    const auto holdsCode = [&](int r) { return grid->cells(keyCol, r).trimmed() == code; };
    // The callback runs the click slot of the grid concerned, so the fields or dependent lists
    // follow the row found. The last branch stands for the bulk pair's chosen grid, the only other
    // one that eventFilter passes in.
    mst::ShowRow(grid, holdsCode, [this, grid] {
        if (grid == ui->AdvStringGrid1)
            AdvStringGrid1Click();
        else if (grid == ui->AdvStringGrid3)
            AdvStringGrid3Click();
        else if (grid == ui->AdvStringGrid9)
            AdvStringGrid9Click();
        else
            AdvStringGrid6Click();
    });
}

// Taken from today's date at each call. It selects the year for the names in the lists and for the
// item queries.
QString TIMA080F1::year() const { return QString::number(qvs::today().year()); }

void TIMA080F1::say(const QString& text) { ui->StatusBar1->setText(text); }

void TIMA080F1::FormShow()
{
    // Lists and pairs are emptied before the first tab is selected, so no tab shows rows until a
    // search is run. LoadCodeCombos also returns the combos to their first entry, which
    // ClearEditFields does not do.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid3, ui->AdvStringGrid7, ui->AdvStringGrid9})
        ClearGrid(g);
    for (mst::PairedGrids* p : {ui->pair_items, ui->pair_follow, ui->pair_bulk})
        for (PairSide s : {PairSide::Chosen, PairSide::Choosable})
            p->reset(s);
    ClearEditFields();
    LoadCodeCombos();
    ui->PageControl1->setCurrentIndex(ima080Patterns);
}

// Clears the edits and their names and returns the result type to its first choice. The code
// combos, the other radio groups and the issued number in pn_newcd1 keep their values.
void TIMA080F1::ClearEditFields()
{
    for (QLineEdit* e : {ui->ed_jugcod, ui->ed_jugnme, ui->ed_jugtxt, ui->ed_pkgcod, ui->ed_inscd1, ui->ed_inscd2,
                         ui->ed_noxcod, ui->ed_jugcd2})
        e->clear();
    // Needed besides the cleared edits: an edit that was already empty emits no textChanged and
    // would leave its label standing.
    for (QLabel* l : {ui->pn_pkgnme, ui->pn_insnm1, ui->pn_insnm2, ui->pn_noxnme, ui->pn_jugnm2})
        l->clear();
    rsltyp_->button(0)->setChecked(true);
}

void TIMA080F1::LoadCodeCombos()
{
    // REL and TAG are each loaded twice, once for the search strip and once for the entry form.
    // TAG alone goes through ListCodes; the other groups go through ListUsed.
    const QString none = QStringLiteral("선택안함"), choose = QStringLiteral("선택하세요");
    const QString byCode = QStringLiteral("COD");
    ima080Fill(ui->cbx_wokcod, QStringLiteral("WOK"), true, byCode, none);
    ima080Fill(ui->cbx_mancod, QStringLiteral("MAN"), true, byCode, none);
    ima080Fill(ui->cbx_discod, QStringLiteral("DIS"), true, byCode, none);
    ima080Fill(ui->cbx_rel, QStringLiteral("REL"), true, byCode, none);
    ima080Fill(ui->cbx_relcod, QStringLiteral("REL"), true, byCode, none);
    ima080Fill(ui->cbx_grp, QStringLiteral("EPG"), true, {}, choose);
    ima080Fill(ui->cbx_tag, QStringLiteral("TAG"), false, {}, choose);
    ima080Fill(ui->cbx_tagcod, QStringLiteral("TAG"), false, {}, choose);
    ima080Fill(ui->cbx_jugtyp, QStringLiteral("JGC"), true, byCode, choose);
}

void TIMA080F1::PageControl1Change()
{
    // Saving is open at once on the pattern tab only. On the bulk tab the click slots switch the
    // button on when a target row is current, and delete waits for a filled row on every tab.
    ui->bbt_insert->setEnabled(ui->PageControl1->currentIndex() == ima080Patterns);
    ui->bbt_delete->setEnabled(false);
}

// SearchPatternGrid only fills the pattern list, so its click slot is called here to load the
// pair; it returns at once when the list stayed empty. SearchPatterns and SearchBulk call their
// own slots.
void TIMA080F1::bbt_SelectClick()
{
    switch (ui->PageControl1->currentIndex()) {
    case ima080Patterns:
        SearchPatterns();
        break;
    case ima080Items:
        SearchPatternGrid(ui->AdvStringGrid3, ui->pair_items);
        AdvStringGrid3Click();
        break;
    case ima080FollowUps:
        SearchPatternGrid(ui->AdvStringGrid9, ui->pair_follow);
        AdvStringGrid9Click();
        break;
    case ima080Bulk:
        SearchBulk();
        break;
    default:
        break;
    }
}

void TIMA080F1::SearchPatterns()
{
    StringGrid* g = ui->AdvStringGrid1;
    // Emptied before the query so that no rows of the former search remain. The second sizing
    // below sets the real count, and its result tells whether there is anything to show.
    kit::SizeListGrid(g, PatName, QStringLiteral("소견명("), 0);
    // Id 0 gives an empty text for no filter, 1 gives "Y" and 2 gives "N". An id outside the list,
    // such as -1 when no button is checked, also gives the empty text.
    const QString use = QStringList{QString(), "Y", "N"}.value(use_->checkedId());
    kit::BusyCursor busy;
    RIMJUDGPT r;
    const int n = r.List(ui->ed_jug->text().trimmed(), ui->ed_pkg->text().trimmed(), ui->cbx_rel->code(),
                         ui->cbx_tag->code(), use);
    if (kit::NoneListed(ui->StatusBar1, !kit::SizeListGrid(g, PatName, QStringLiteral("소견명("), n))) {
        busy.release();
        // With no rows the click slot clears the entry form and switches delete off, so the
        // pattern of the former search cannot stay there.
        AdvStringGrid1Click();
        return;
    }
    // Built once before the loop and used for all rows, to turn their codes into names.
    const fpat::PatternNames names(year());
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        g->setRow(row,
                  {QString::number(row), r.JUGNME[i], r.JUGTXT[i], ima080Flag(r.USETYP[i]), r.JUGTYP[i],
                   names.package(r.PKGCOD[i]), names.code(QStringLiteral("INJ"), r.INSCD1[i]),
                   names.code(QStringLiteral("INK"), r.INSCD2[i]), names.code(QStringLiteral("WOK"), r.WOKCOD[i]),
                   names.code(QStringLiteral("MAN"), r.MANCOD[i]), names.code(QStringLiteral("DIS"), r.DISCOD[i]),
                   names.code(QStringLiteral("REL"), r.RELCOD[i]), names.hazard(r.NOXCOD[i]),
                   names.code(QStringLiteral("TAG"), r.TAGCOD[i]), ima080Flag(r.SELTYP[i]), ima080Flag(r.PRNTYP[i])});
        // The second call writes the raw codes behind the names. AdvStringGrid1Click fills the
        // form from them without reading the pattern again, so the order here must match
        // PatternCol from PatCode on: a new field needs its place in both.
        g->setRow(
            row,
            {r.JUGCOD[i], r.PKGCOD[i], r.WOKCOD[i], r.MANCOD[i], r.DISCOD[i], r.RELCOD[i], r.INSCD1[i], r.INSCD2[i],
             r.NOXCOD[i], r.RSLTYP[i], r.TAGCOD[i], r.USETYP[i], r.JUGTYP[i], r.SELTYP[i], r.PRNTYP[i], r.JUGCD2[i]},
            PatCode);
    }
    kit::AlignColumns(g, {PatNumber, PatUse, PatJudge, PatStatistics, PatPrint}, Qt::AlignHCenter);
    busy.release();
    say(QString::number(n) + ima080Found);
    // The first row is made current and its click slot called by hand, so that the form shows it
    // without a click.
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TIMA080F1::AdvStringGrid1Click()
{
    // Cleared before the row is checked, so a blank row leaves an empty form with delete off.
    ClearEditFields();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid1;
    if (ima080RowEmpty(g))
        return;
    ui->bbt_delete->setEnabled(true);
    auto cell = [g](PatternCol c) { return ima080Cell(g, c); };
    ui->ed_jugcod->setText(cell(PatCode));
    ui->ed_jugnme->setText(cell(PatName));
    ui->ed_jugtxt->setText(cell(PatAction));
    ui->ed_pkgcod->setText(cell(PatPkgcod));
    ui->pn_pkgnme->setText(cell(PatPackage));
    ui->cbx_wokcod->setCode(cell(PatWokcod));
    ui->cbx_mancod->setCode(cell(PatMancod));
    ui->cbx_discod->setCode(cell(PatDiscod));
    ui->cbx_relcod->setCode(cell(PatRelcod));
    ui->cbx_tagcod->setCode(cell(PatTagcod));
    ui->cbx_jugtyp->setCode(cell(PatJugtyp));
    ui->ed_noxcod->setText(cell(PatNoxcod));
    ui->pn_noxnme->setText(cell(PatHazard));
    ui->ed_inscd1->setText(cell(PatInscd1));
    ui->pn_insnm1->setText(cell(PatInsFinding));
    ui->ed_inscd2->setText(cell(PatInscd2));
    ui->pn_insnm2->setText(cell(PatInsAction));
    // Only an exact "R" or "Y" selects the first button; anything else, a blank flag included,
    // selects the second. Saving such a pattern then writes "Q" or "N" in place of the blank.
    rsltyp_->button(cell(PatRsltyp) == u"R" ? 0 : 1)->setChecked(true);
    usetyp_->button(cell(PatUsetyp) == u"Y" ? 0 : 1)->setChecked(true);
    seltyp_->button(cell(PatSeltyp) == u"Y" ? 0 : 1)->setChecked(true);
    prntyp_->button(cell(PatPrntyp) == u"Y" ? 0 : 1)->setChecked(true);
    ui->ed_jugcd2->setText(cell(PatJugcd2));
    // The list holds only the code of this second pattern, so its name takes one more read. A code
    // that is not stored leaves the label empty.
    RIMJUDGPT group;
    if (!cell(PatJugcd2).isEmpty() && group.SelectByKey(cell(PatJugcd2)) >= 0)
        ui->pn_jugnm2->setText(group.JUGNME.text());
}

void TIMA080F1::bbt_newcd1Click()
{
    ui->ed_jugcod->clear();
    ClearEditFields();
    ui->bbt_delete->setEnabled(false);
    // The number shown in pn_newcd1 is what SavePattern later compares with the code in the form,
    // to tell a proposed code from a typed one.
    const fpat::Proposal p = fpat::ProposePatternCode();
    mst::ShowNewCode(this, p.fault, p.number, p.code, ui->pn_newcd1, ui->ed_jugcod, ui->ed_jugnme);
}

// The item and follow-up tabs write through their pairs, so on those tabs this only repeats the
// search.
void TIMA080F1::bbt_insertClick()
{
    switch (ui->PageControl1->currentIndex()) {
    case ima080Patterns:
        SavePattern();
        break;
    case ima080Bulk:
        ApplyBulk();
        break;
    default:
        bbt_SelectClick();
        break;
    }
}

void TIMA080F1::SavePattern()
{
    const QString code = ui->ed_jugcod->text().trimmed();
    const QString name = ui->ed_jugnme->text().trimmed();
    if (!ima080Typed(this, ui->ed_jugcod, ui->ed_jugnme))
        return;
    // The first button gives "Y"; the second gives "N", as would a group with nothing checked.
    const auto flag = [](QButtonGroup* g) { return g->checkedId() == 0 ? QStringLiteral("Y") : QStringLiteral("N"); };
    // The whole row is built from the form, so a field left blank is passed on as blank and not
    // filled from the stored pattern.
    const IMJUDGPTRow row{.JUGCOD = code,
                          .JUGNME = name,
                          .JUGTXT = ui->ed_jugtxt->text().trimmed(),
                          .PKGCOD = ui->ed_pkgcod->text().trimmed(),
                          .WOKCOD = ui->cbx_wokcod->code(),
                          .MANCOD = ui->cbx_mancod->code(),
                          .DISCOD = ui->cbx_discod->code(),
                          .RELCOD = ui->cbx_relcod->code(),
                          .NOXCOD = ui->ed_noxcod->text().trimmed(),
                          .INSCD1 = ui->ed_inscd1->text().trimmed(),
                          .INSCD2 = ui->ed_inscd2->text().trimmed(),
                          .TAGCOD = ui->cbx_tagcod->code(),
                          .RSLTYP = rsltyp_->checkedId() == 0 ? QStringLiteral("R") : QStringLiteral("Q"),
                          .JUGTYP = ui->cbx_jugtyp->code(),
                          .SELTYP = flag(seltyp_),
                          .USETYP = flag(usetyp_),
                          .PRNTYP = flag(prntyp_),
                          .JUGCD2 = ui->ed_jugcd2->text().trimmed()};
    // A code from the new-code button is only a proposal: the save draws its own.
    const QString issued = ui->pn_newcd1->text();
    // With 17 issued, the save counts as new only while the code field still equals
    // PatternCode(17); a code typed over it is saved under that code. The empty check comes first
    // because an empty text converts to 0 and would be compared as a number.
    const bool newCode = !issued.isEmpty() && code == fpat::PatternCode(issued.toLongLong());
    fpat::Saved saved;
    // saved is filled inside the callback and holds a result only when SaveOrTell reports success.
    // On failure the form and the issued number stay, so the save can be repeated.
    if (!kit::SaveOrTell(this, QStringLiteral("소견 자료를"), [&] { saved = fpat::SavePattern(row, newCode); }))
        return;
    // The number is spent: saving the same code again updates the stored pattern.
    ui->pn_newcd1->clear();
    // The search rebuilds the list and goes to row 1, so the move to the saved pattern has to
    // follow it. The row is looked for by saved.code, which may differ from the code in the form.
    bbt_SelectClick();
    mst::ShowRow(ui->AdvStringGrid1, {{PatCode, saved.code}}, [this] { AdvStringGrid1Click(); });
    // Told after the search, which writes its row count to the same status line.
    say(mst::WrittenText(saved.code + u' ' + name, saved.inserted));
    // If the save drew another number than the one proposed, the user has to learn the code really
    // stored.
    if (newCode)
        mst::TellCodeTaken(this, code, saved.code);
}

void TIMA080F1::bbt_deleteClick()
{
    // The question comes before the branch on the tab, so a double click on the bulk list is asked
    // too.
    if (!mst::ConfirmDelete(this))
        return;
    const int tab = ui->PageControl1->currentIndex();
    if (tab == ima080Bulk) {
        DeleteBulk();
        return;
    }
    if (tab != ima080Patterns) {
        bbt_SelectClick();
        return;
    }
    if (ima080RowEmpty(ui->AdvStringGrid1))
        return;
    const QString code = ui->ed_jugcod->text().trimmed();
    const QString name = ui->ed_jugnme->text().trimmed();
    if (!ima080Typed(this, ui->ed_jugcod, ui->ed_jugnme))
        return;
    if (!kit::WriteOrTell(this, QStringLiteral("소견 자료를 삭제하지 못했습니다."), [&] { RIMJUDGPT().Delete(code); }))
        return;
    // The search also refreshes the form and the delete button through the click slot. The message
    // follows it for the same reason as after a save.
    bbt_SelectClick();
    say(code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
}

void TIMA080F1::bbt_excelClick()
{
    if (ui->PageControl1->currentIndex() != ima080Patterns)
        return;
    // The current row stands for the whole list: after a search with results row 1 is current, so
    // an empty name there means nothing was loaded.
    if (ima080Cell(ui->AdvStringGrid1, PatName).isEmpty())
        return kit::NothingToExport(this);
    // The sheet is made from the grid, so it holds the patterns of the last search and not a fresh
    // read.
    const QList<fpat::SheetCell> cells = fpat::PatternSheet(*ui->AdvStringGrid1);
    ExportWorkbook(this, [&cells](const QString& file) { return excel::WriteSheet(file, cells); });
}

// ---- look-ups

bool TIMA080F1::Lookup(int kind, const QString& code1, QLineEdit* edit, QLabel* name)
{
    // The choice is taken from the globals G_RetCode and G_RetName, not from the return value, so
    // they must be read before another search runs. An empty code means nothing was chosen, and
    // both fields stay as they are.
    kit::Search(this, kit::SearchKind(kind), {.text = edit->text().trimmed(), .code1 = code1});
    if (G_RetCode.isEmpty())
        return false;
    // Edit before label: the changed text clears the label, and only then is the name written.
    edit->setText(G_RetCode);
    name->setText(G_RetName);
    return true;
}

// The two look-ups of the search strip run the search as soon as a code is chosen; those of the
// entry form move the focus to the next field instead.
void TIMA080F1::bbt_jugClick()
{
    if (Lookup(15, {}, ui->ed_jug, ui->pn_jug))
        bbt_SelectClick();
}

void TIMA080F1::bbt_pkgClick()
{
    if (Lookup(10, {}, ui->ed_pkg, ui->pn_pkg))
        bbt_SelectClick();
}

void TIMA080F1::bbt_pkgcodClick()
{
    if (Lookup(10, {}, ui->ed_pkgcod, ui->pn_pkgnme)) {
        ui->ed_jugcd2->setFocus();
        ui->ed_jugcd2->selectAll();
    }
}

void TIMA080F1::bbt_jugcd2Click()
{
    if (Lookup(15, {}, ui->ed_jugcd2, ui->pn_jugnm2)) {
        ui->ed_inscd1->setFocus();
        ui->ed_inscd1->selectAll();
    }
}

// INJ is the group SearchPatterns uses to name INSCD1, and INK the one for INSCD2, so what can be
// picked here matches what the list can name.
void TIMA080F1::bbt_inscd1Click()
{
    if (Lookup(13, QStringLiteral("INJ"), ui->ed_inscd1, ui->pn_insnm1)) {
        ui->ed_inscd2->setFocus();
        ui->ed_inscd2->selectAll();
    }
}

void TIMA080F1::bbt_inscd2Click()
{
    if (Lookup(14, QStringLiteral("INK"), ui->ed_inscd2, ui->pn_insnm2)) {
        ui->ed_noxcod->setFocus();
        ui->ed_noxcod->selectAll();
    }
}

// The last field of the entry chain, so the result is not used and the focus stays.
void TIMA080F1::bbt_noxcodClick() { Lookup(10, QStringLiteral("1"), ui->ed_noxcod, ui->pn_noxnme); }

// ---- items and follow-up codes of a pattern

void TIMA080F1::SearchPatternGrid(StringGrid* g, mst::PairedGrids* pair)
{
    // Shared by the item and follow-up tabs. It takes the same filters as SearchPatterns but
    // passes a fixed "Y" for the use flag, whatever rg_use shows.
    kit::SizeListGrid(g, PlName, QStringLiteral("소견명("), 0);
    kit::BusyCursor busy;
    RIMJUDGPT r;
    const int n = r.List(ui->ed_jug->text().trimmed(), ui->ed_pkg->text().trimmed(), ui->cbx_rel->code(),
                         ui->cbx_tag->code(), QStringLiteral("Y"));
    if (kit::NoneListed(ui->StatusBar1, !kit::SizeListGrid(g, PlName, QStringLiteral("소견명("), n))) {
        busy.release();
        // Both sides must be emptied here, because the click slot returns at once on an empty list
        // and would leave the rows of the former pattern.
        pair->reset(PairSide::Chosen);
        pair->reset(PairSide::Choosable);
        return;
    }
    const fpat::PatternNames names(year());
    for (int i = 0; i < n; ++i) {
        g->setRow(i + 1, {QString::number(i + 1), r.JUGNME[i], r.JUGTXT[i], r.JUGTYP[i], names.package(r.PKGCOD[i])});
        g->setCells(PlCode, i + 1, r.JUGCOD[i]);
    }
    kit::AlignColumns(g, {PlNumber, PlJudge}, Qt::AlignHCenter);
    busy.release();
    say(QString::number(n) + ima080Found);
    g->setCurrentCell(1, 0);
}

void TIMA080F1::AdvStringGrid3Click()
{
    if (ima080RowEmpty(ui->AdvStringGrid3))
        return;
    // The keys name the list to load: ASG04 is the chosen side, ASG05 the choosable one. Both are
    // read again after each transfer, since a moved item leaves one side and enters the other.
    LoadPatternItems(QStringLiteral("ASG04"));
    LoadPatternItems(QStringLiteral("ASG05"));
}

void TIMA080F1::cbx_grpChange()
{
    // The group narrows only what can be chosen, so the items the pattern already has are not read
    // again.
    if (!ima080RowEmpty(ui->AdvStringGrid3))
        LoadPatternItems(QStringLiteral("ASG05"));
}

void TIMA080F1::AdvStringGrid9Click()
{
    if (ima080RowEmpty(ui->AdvStringGrid9))
        return;
    // ASG10 is the chosen side and ASG11 the choosable one.
    LoadFollowUpCodes(QStringLiteral("ASG10"));
    LoadFollowUpCodes(QStringLiteral("ASG11"));
}

void TIMA080F1::LoadPatternItems(const QString& grid)
{
    kit::BusyCursor busy;
    RIMPITEMT r;
    mst::PairedGrids* pair = ui->pair_items;
    // Three lists share this method. The first two depend on the pattern in AdvStringGrid3; any
    // other key fills AdvStringGrid7 from the pattern chosen on the bulk tab.
    if (grid == u"ASG04") {
        const int n = r.ListWithItemNames(ima080Exm, ima080Cell(ui->AdvStringGrid3, PlCode), {}, year());
        pair->setRows(PairSide::Chosen, n);
        for (int i = 0; i < n; ++i) {
            pair->chosen()->setRow(i + 1, {r.EXMNME[i], ima080TypeText(r.RSLTYP[i])}, ItemName);
            pair->chosen()->setRow(i + 1, {r.JUGCOD[i], r.EXMCOD[i]}, ItemPattern);
        }
    } else if (grid == u"ASG05") {
        // The first entry of cbx_grp has an empty code, so without a choice the query gets an
        // empty group.
        const int n =
            r.ListSelectableItems(ima080Exm, ima080Cell(ui->AdvStringGrid3, PlCode), ui->cbx_grp->code(), year());
        pair->setRows(PairSide::Choosable, n);
        for (int i = 0; i < n; ++i) {
            pair->choosable()->setRow(i + 1, {r.EXMNME[i], ima080TypeText(r.RSLTYP[i])}, ItemName);
            pair->choosable()->setCells(FreeItemCode, i + 1, r.EXMCOD[i]);
        }
    } else {
        StringGrid* g = ui->AdvStringGrid7;
        const int n = r.ListWithItemNames(ima080Exm, ima080Cell(ui->pair_bulk->chosen(), BulkCode), {}, year());
        // A pattern without items leaves this list empty, and ApplyBulk then stops before writing.
        if (kit::SizeListGrid(g, ItemName, QStringLiteral("검사항목("), n)) {
            for (int i = 0; i < n; ++i) {
                g->setRow(i + 1, {QString::number(i + 1), r.EXMNME[i], ima080TypeText(r.RSLTYP[i])});
                g->setRow(i + 1, {r.JUGCOD[i], r.EXMCOD[i]}, ItemPattern);
            }
            kit::AlignColumns(g, {ItemNumber, ItemType}, Qt::AlignHCenter);
            g->setCurrentCell(1, 0);
        }
    }
    busy.release();
}

void TIMA080F1::LoadFollowUpCodes(const QString& grid)
{
    kit::BusyCursor busy;
    RIMJUDGQT r;
    mst::PairedGrids* pair = ui->pair_follow;
    const QString code = ima080Cell(ui->AdvStringGrid9, PlCode);
    // Any key other than ASG10 loads the choosable side, whose rows carry only the follow-up code
    // and no pattern.
    if (grid == u"ASG10") {
        const int n = r.ListWithNames(code, {});
        pair->setRows(PairSide::Chosen, n);
        for (int i = 0; i < n; ++i) {
            pair->chosen()->setCells(FollowName, i + 1, r.MANNME[i]);
            pair->chosen()->setRow(i + 1, {r.JUGCOD[i], r.MANCOD[i]}, FollowPattern);
        }
    } else {
        const int n = r.ListSelectableCodes(code);
        pair->setRows(PairSide::Choosable, n);
        for (int i = 0; i < n; ++i) {
            pair->choosable()->setCells(FollowName, i + 1, r.MANNME[i]);
            pair->choosable()->setCells(FreeFollowCode, i + 1, r.MANCOD[i]);
        }
    }
    busy.release();
}

// ---- bulk apply

void TIMA080F1::SearchBulk()
{
    mst::PairedGrids* pair = ui->pair_bulk;
    // Both sides are emptied first, which matters when the first query finds nothing: the second
    // one is then not run and the choosable side stays empty.
    pair->reset(PairSide::Chosen);
    pair->reset(PairSide::Choosable);
    const QString jug = ui->ed_jug->text().trimmed(), pkg = ui->ed_pkg->text().trimmed();
    const QString rel = ui->cbx_rel->code();
    kit::BusyCursor busy;
    RIMJUDGPT with;
    // The two sides come from the same query and filters, with "Y" for the chosen and "N" for the
    // choosable side. The cbx_tag filter has no part in it.
    const int n = with.ListUsed(jug, pkg, rel, QStringLiteral("Y"));
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        busy.release();
        // The item list is emptied here because the click slot below stops at the blank row and
        // would leave the old items in place.
        kit::SizeListGrid(ui->AdvStringGrid7, ItemName, QStringLiteral("검사항목("), 0);
        AdvStringGrid6Click();
        return;
    }
    pair->setRows(PairSide::Chosen, n);
    for (int i = 0; i < n; ++i) {
        pair->chosen()->setRow(i + 1, {with.JUGNME[i], with.JUGTXT[i]}, BulkName);
        pair->chosen()->setCells(BulkCode, i + 1, with.JUGCOD[i]);
    }
    say(QString::number(n) + ima080Found);
    RIMJUDGPT without;
    const int m = without.ListUsed(jug, pkg, rel, QStringLiteral("N"));
    pair->setRows(PairSide::Choosable, m);
    for (int i = 0; i < m; ++i) {
        pair->choosable()->setRow(i + 1, {without.JUGNME[i], without.JUGTXT[i]}, BulkName);
        pair->choosable()->setCells(BulkCode, i + 1, without.JUGCOD[i]);
    }
    busy.release();
    pair->chosen()->setCurrentCell(1, 0);
    AdvStringGrid6Click();
}

void TIMA080F1::AdvStringGrid6Click()
{
    // Both buttons go off first and at most one comes back: a chosen row allows delete, a
    // choosable row allows insert.
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    if (ima080RowEmpty(ui->pair_bulk->chosen()))
        return;
    ui->bbt_delete->setEnabled(true);
    // The items loaded here are both the display and the source that ApplyBulk hands on.
    LoadPatternItems(QStringLiteral("ASG07"));
}

void TIMA080F1::AdvStringGrid8Click()
{
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    // AdvStringGrid7 is left alone, so it still shows the items of the chosen pattern while
    // targets are picked.
    if (!ima080RowEmpty(ui->pair_bulk->choosable()))
        ui->bbt_insert->setEnabled(true);
}

void TIMA080F1::ApplyBulk()
{
    StringGrid* items = ui->AdvStringGrid7;
    mst::PairedGrids* pair = ui->pair_bulk;
    StringGrid* targets = pair->choosable();
    // Needs at least one source item and a filled target row; otherwise nothing is written and
    // nothing is told.
    if (ima080RowEmpty(items) || ima080RowEmpty(targets))
        return;
    // Only marked rows are targets. The current row does not count by itself, so without a mark
    // the method ends here.
    QList<fpat::BulkTarget> marked;
    for (int r = 1; r < targets->rowCount(); ++r)
        if (pair->isMarked(PairSide::Choosable, r))
            marked << fpat::BulkTarget{targets->cells(BulkCode, r).trimmed(), targets->cells(BulkName, r).trimmed()};
    if (marked.isEmpty())
        return;
    // Rows without an item code are left out of the list that is applied to each target.
    QList<fpat::BulkItem> list;
    for (int r = 1; r < items->rowCount(); ++r)
        if (!items->cells(ItemCode, r).trimmed().isEmpty())
            list << fpat::BulkItem{items->cells(ItemCode, r).trimmed(), items->cells(ItemName, r).trimmed()};
    QStringList texts;
    // All targets go into one call, and the text told on failure says that nothing was changed.
    // texts is filled only when the call succeeds.
    if (!kit::WriteOrTell(this, QStringLiteral("검사항목을 적용하지 못했습니다. 바뀐 자료는 없습니다."), [&] {
            texts = fpat::ApplyItems(marked, list);
        }))
        return;
    // Reloading replaces the rows of both sides, which is why targets and items were copied out
    // beforehand. The status line has room for one text, so the last one is shown, after the
    // search has written its count.
    SearchBulk();
    if (!texts.isEmpty())
        say(texts.last());
}

void TIMA080F1::DeleteBulk()
{
    StringGrid* g = ui->pair_bulk->chosen();
    if (ima080RowEmpty(g))
        return;
    // Code and name are copied now because SearchBulk rebuilds the grid before the message is
    // made.
    const QString code = ima080Cell(g, BulkCode), name = ima080Cell(g, BulkName);
    // No item key is given, so the delete is bound by group and pattern and takes all items of the
    // pattern. The pattern's own row in RIMJUDGPT is not touched.
    if (!kit::WriteOrTell(this, QStringLiteral("검사항목을 삭제하지 못했습니다."), [&] { RIMPITEMT().Delete(ima080Exm, code, {}); }))
        return;
    SearchBulk();
    say(code + u' ' + name + QStringLiteral(" 자료가 삭제되었습니다."));
}
