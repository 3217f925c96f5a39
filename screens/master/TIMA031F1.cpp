/*
 * Runs the checkup package screen: packages with their editor, the items of a package per round,
 * the packages of a checkup kind, and the target organs of hazards with the items of each organ.
 * The search button and the filter boxes serve whichever tab is in front, and bbt_SelectClick
 * picks the query by tab index. Each list keeps the record keys in further columns behind the
 * shown ones, and the detail handlers work from the list's current row, so a list must be filled
 * and a row current before its details can load. SetupPairs gives the paired grids their
 * callbacks: these write single rows, then run the same click handlers again so that the screen
 * shows what the database now holds.
 */
#include "screens/master/TIMA031F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Search.h"
#include "app/kit/WonEdit.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMA031F1.h"

#include "app/common/SqlScript.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGDT.h"
#include "records/master/RIMPAKGKT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMPAKGNT.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/PairedGrids.h"
#include "screens/master/TIMA031F1Rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTreeWidget>

using mst::PairSide;
namespace {

// Constructed during static initialisation; a screen is built only when the lambda is called with
// its parent.
const qvs::ScreenRegistrar ima031Registration("IMA031F1", [](QWidget* parent) -> QWidget* {
    return new TIMA031F1(parent);
});

// These follow directly after a count or a code and name, hence the leading blank: 12 rows give
// "12 건의 자료가 조회되었습니다."
const QString ima031Found = QStringLiteral(" 건의 자료가 조회되었습니다.");
const QString ima031None = QStringLiteral("등록된 자료가 없습니다.");
const QString ima031Added = QStringLiteral(" 자료가 등록되었습니다.");
const QString ima031Removed = QStringLiteral(" 자료가 삭제되었습니다.");

// A code other than A, M or F, an empty one included, gives a blank cell instead of an error.
QString ima031SexName(const QString& t)
{
    if (t == u"A")
        return QStringLiteral("전체");
    if (t == u"M")
        return QStringLiteral("남자");
    if (t == u"F")
        return QStringLiteral("여자");
    return {};
}

// Column 0 holds the running number that the searches write for each record, so a blank there
// means the current row has no record behind it.
bool ima031RowEmpty(const StringGrid* g) { return g->cells(0, g->currentRow()).trimmed().isEmpty(); }

// Gives an empty code when no node is current. The kind tab then does nothing, while the item tabs
// pass the empty print group on to their query.
QString ima031NodeCode(const QTreeWidget* tree)
{
    const QTreeWidgetItem* it = tree->currentItem();
    return it ? it->data(0, Qt::UserRole).toString() : QString();
}

// Each node carries its detail code in UserRole, which ima031NodeCode reads back. The tree owns
// the nodes, and clear() deletes the old ones and so drops the current node. With n zero or
// negative the loop does not run and the tree stays empty.
void ima031FillTree(QTreeWidget* tree, RIMOCODMT& r, int n)
{
    tree->clear();
    for (int i = 0; i < n; ++i) {
        auto* it = new QTreeWidgetItem(tree, {r.DTLNME[i]});
        it->setData(0, Qt::UserRole, r.DTLCOD[i]);
    }
}

}  // namespace

TIMA031F1::TIMA031F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA031F1)
{
    ui->setupUi(this);
    // Loading waits for the first show. By then the constructor has made the radio groups and set
    // up the pairs that FormShow and its searches depend on.
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMPAKGMT, {ui->ed_pkgnme, ui->ed_pkgnm2, ui->ed_exmtrm, ui->ed_exmtm2, ui->ed_inscod,
                                   ui->ed_remark});
    // Closing the screen, also through bbt_exit, destroys it, so a pointer to it must not be used
    // after close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The button ids serve as positions: in typ_ id 0 means no sex filter, in pkgtyp_ ids 0 to 2
    // are A, M and F, and in ordtyp_ the id plus one is the round. Reordering the buttons on the
    // form would change what is queried and stored.
    typ_ = kit::RadioGroup(ui->rg_typ);
    pkgtyp_ = kit::RadioGroup(ui->rg_pkgtyp);
    ordtp1_ = kit::RadioGroup(ui->rg_ordtp1);
    ordtyp_ = kit::RadioGroup(ui->rg_ordtyp);

    // The "(0)" in a title is the place of the row count; the searches hand SizeListGrid the title
    // up to the bracket together with the new count.
    kit::PrepareListGrid(ui->AdvStringGrid1,
                         {"순번", "묶음명(0)", "단축명", "성별", "유해요인", "공단코드", "분류", "특수기간",
                          "배치전기간", "묶음금액", "공단금액", "회사부담"},
                         {34, 200, 120, 34, 150, 58, 120, 64, 70, 64, 64, 64}, 29);
    kit::PrepareListGrid(ui->AdvStringGrid2, {"순번", "묶음명(0)", "항목", "묶음금액", "공단금액", "회사부담"},
                         {34, 200, 34, 58, 58, 58}, 13);
    kit::PrepareListGrid(ui->AdvStringGrid11, {"순번", "유해인자(0)"}, {34, 200}, 9);
    kit::PrepareListGrid(ui->AdvStringGrid5, {"순번", "표적장기(0)"}, {34, 180}, 6);
    SetupPairs();

    // Nothing is selected yet. AdvStringGrid1Click switches the button on once a row with a
    // package is current.
    ui->bbt_delete->setEnabled(false);
    ui->cbx_exmknd->hide();
    ui->ed_pkgcod->setStyleSheet(QStringLiteral("background: lightgray"));
    mst::HideBehindPanel(ui->Panel2, {ui->bbt_conver2});
    mst::BindSearchKey(this, ui->bbt_Select);
    mst::BindEntryOrder({ui->ed_pkgnme, ui->ed_pkgnm2, ui->ed_noxcod});
    mst::BindEntryOrder({ui->ed_exmtrm, ui->ed_exmtm2, ui->ed_inscod, ui->ed_remark});
    mst::BindEntryOrder({ui->ne_pkgamt, ui->ne_insamt, ui->ne_cstamt});
    mst::BindEntryOrder({ui->ed_pkg});  // a click selects its text; Enter runs its look-up
    // Codes are turned to capitals while typing. textEdited comes from the user's edits and not
    // from setText, so the setText below does not call this handler again.
    for (QLineEdit* e : {ui->ed_pkg, ui->ed_pkgcod, ui->ed_noxcod})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                // setText puts the cursor at the end, so its place is kept and restored: an x
                // typed between B and C of "ABC" becomes "ABXC" with the cursor still behind the
                // X.
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });

    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMA031F1::PageControl1Change);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA031F1::bbt_SelectClick);
    // activated fires on a user's choice only. With currentIndexChanged, LoadCodeLists would start
    // searches while it is still filling these boxes.
    connect(ui->cbx_examyy, qOverload<int>(&QComboBox::activated), this, &TIMA031F1::bbt_SelectClick);
    connect(ui->cbx_grp, qOverload<int>(&QComboBox::activated), this, &TIMA031F1::bbt_SelectClick);
    connect(ui->cbx_exmknd, qOverload<int>(&QComboBox::activated), this, &TIMA031F1::bbt_SelectClick);
    connect(ui->bbt_pkg, &QPushButton::clicked, this, &TIMA031F1::bbt_pkgClick);
    connect(ui->ed_pkg, &QLineEdit::returnPressed, this, &TIMA031F1::bbt_pkgClick);
    // The name beside the box belongs to the code looked up earlier, so typing removes it. The
    // look-up sets the code with setText, which does not emit textEdited, and its name therefore
    // stays.
    connect(ui->ed_pkg, &QLineEdit::textEdited, ui->pn_pkg, &QLabel::clear);
    connect(ui->bbt_newcd1, &QPushButton::clicked, this, &TIMA031F1::bbt_newcd1Click);
    connect(ui->bbt_noxcod, &QPushButton::clicked, this, &TIMA031F1::bbt_noxcodClick);
    connect(ui->ed_noxcod, &QLineEdit::returnPressed, this, &TIMA031F1::bbt_noxcodClick);
    connect(ui->ed_noxcod, &QLineEdit::textEdited, ui->pn_noxcod, &QLabel::clear);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA031F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA031F1::bbt_deleteClick);
    connect(ui->bbt_conver2, &QPushButton::clicked, this, &TIMA031F1::bbt_conver2Click);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
    for (QLineEdit* e : {ui->ne_pkgamt, ui->ne_insamt, ui->ne_cstamt})
        connect(e, &QLineEdit::editingFinished, this, &TIMA031F1::ne_pkgamtExit);

    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA031F1::AdvStringGrid1Click);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TIMA031F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid11, &StringGrid::cellClicked, this, &TIMA031F1::AdvStringGrid11Click);
    connect(ui->AdvStringGrid5, &StringGrid::cellClicked, this, &TIMA031F1::AdvStringGrid5Click);
    connect(ui->TreeView1, &QTreeWidget::itemClicked, this, &TIMA031F1::TreeView1Click);
    connect(ui->TreeView2, &QTreeWidget::itemClicked, this, &TIMA031F1::TreeView2Click);
    connect(ui->TreeView3, &QTreeWidget::itemClicked, this, &TIMA031F1::TreeView3Click);
    // A change of round needs both: the items on offer depend on the round, and the totals count
    // one round. The chosen side is not reloaded because it holds the items of all rounds at once.
    connect(ordtyp_, &QButtonGroup::idClicked, this, &TIMA031F1::TreeView2Click);
    connect(ordtyp_, &QButtonGroup::idClicked, this, &TIMA031F1::ShowRoundSums);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TIMA031F1::bbt_updateClick);
    // Mouse presses in a scrolling view arrive at its viewport, not at the grid itself, so the
    // filter has to sit there. AdvStringGrid5 is left out and keeps its ordinary right click.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid11})
        g->viewport()->installEventFilter(this);
}

// ui is a plain pointer owned by this class. The widgets it points to are children of the screen
// and are destroyed afterwards by the QWidget destructor.
TIMA031F1::~TIMA031F1() { delete ui; }

// Once set, the searcher replaces the search dialog in FindPackageRow, and the four pairs are
// given the same one.
void TIMA031F1::setSearcher(const mst::PairedGrids::Searcher& s)
{
    search_ = s;
    for (mst::PairedGrids* p : {ui->pair_items, ui->pair_kinds, ui->pair_organs, ui->pair_organitems})
        p->setSearcher(s);
}

// Called once from the constructor. The lambdas made here outlive the call, so they capture the
// screen and the pairs as pointers and read rows, round and year only when they run.
void TIMA031F1::SetupPairs()
{
    const Qt::Alignment centre = Qt::AlignHCenter, right = Qt::AlignRight;
    mst::PairedGrids* items = ui->pair_items;
    items->setup(mst::PairKind::PackageItems);
    items->setColumns(PairSide::Chosen, {"순번", "차수", "선택된 검사항목(0)", "검사금액", "공단금액"},
                      {34, 34, 308, 60, 58}, 16, ChosenName);
    items->setColumns(PairSide::Choosable, {"순번", "선택 가능한 검사항목(0)", "검사금액", "공단금액"},
                      {34, 168, 60, 59}, 16, ChoosableName);
    for (int c : {ChosenNumber, ChosenRound})
        items->setAlignment(PairSide::Chosen, c, centre);
    for (int c : {ChosenAmount, ChosenInsAmount})
        items->setAlignment(PairSide::Chosen, c, right);
    items->setAlignment(PairSide::Choosable, ChoosableNumber, centre);
    for (int c : {ChoosableAmount, ChoosableInsAmount})
        items->setAlignment(PairSide::Choosable, c, right);
    // Adding the round panel and the print group tree to the pair's layouts takes them from their
    // place on the form and makes them part of the pair.
    items->middle()->addWidget(ui->pn_round);
    items->beside()->addWidget(ui->TreeView2);

    mst::PairedGrids* kinds = ui->pair_kinds;
    kinds->setup(mst::PairKind::PackageKinds);
    // Both sides share one column layout, so the alignment loop below and the filling loop in
    // TreeView1Click can treat them alike.
    const QList<int> kindWidths = {34, 250, 58, 58, 58, 34, 34, 200, 200};
    kinds->setColumns(
        PairSide::Chosen,
        {"순번", "선택된 묶음명(0)", "묶음금액", "공단금액", "회사부담", "성별", "청구", "유해요인", "분류"},
        kindWidths, 19, KindName);
    kinds->setColumns(
        PairSide::Choosable,
        {"순번", "선택 가능한 묶음명(0)", "묶음금액", "공단금액", "회사부담", "성별", "청구", "유해요인", "분류"},
        kindWidths, 19, KindName);
    for (PairSide s : {PairSide::Chosen, PairSide::Choosable}) {
        for (int c : {KindNumber, KindSex, KindClaim})
            kinds->setAlignment(s, c, centre);
        for (int c : {KindAmount, KindInsAmount, KindCompanyAmount})
            kinds->setAlignment(s, c, right);
    }

    mst::PairedGrids* organs = ui->pair_organs;
    organs->setup(mst::PairKind::HazardOrgans);
    // Only the name has a title. The keys that a removal needs are written by LoadOrganPair into
    // the columns from TagGroup on.
    organs->setColumns(PairSide::Chosen, {"선택된 표적장기(0)"}, {165}, 9, TagName);
    organs->setColumns(PairSide::Choosable, {"선택 가능한 표적장기(0)"}, {165}, 6, FreeTagName);

    mst::PairedGrids* organItems = ui->pair_organitems;
    organItems->setup(mst::PairKind::OrganItems);
    organItems->setColumns(PairSide::Chosen, {"선택된 검사항목(0)"}, {185}, 9, TagName);
    organItems->setColumns(PairSide::Choosable, {"선택 가능한 검사항목(0)"}, {185}, 6, FreeTagName);
    organItems->beside()->addWidget(ui->TreeView3);

    for (mst::PairedGrids* p : {items, kinds, organs, organItems}) {
        p->setYearCombo(ui->cbx_examyy);
        connect(p, &mst::PairedGrids::status, this, &TIMA031F1::say);
    }

    // Items of a package: added under the chosen round, the package amounts
    // recomputed in the same transaction.
    auto packageRow = [this] { return ui->AdvStringGrid2->currentRow(); };
    // Reads the list's current row at each call, so all steps of a transfer work on the same
    // package only as long as the current row does not move in between.
    auto packageCell = [this, packageRow](int col) { return ui->AdvStringGrid2->cells(col, packageRow()).trimmed(); };
    // The leading :: selects the free function, which recomputes the stored amounts. Without it
    // the name would find the member of the same name, which merely rereads them into the list
    // row.
    auto recalc = [packageCell] { ::RecalcPackageAmounts(packageCell(SumYear), packageCell(SumCode)); };
    auto hasPackage = [this] { return !ima031RowEmpty(ui->AdvStringGrid2); };
    // The parts of a transfer: guard tells whether there is a target to move to, write handles one
    // grid row and returns the text for the status bar, finish follows the writes, and reload
    // brings the screen up to date. An empty text from write means that nothing was done for that
    // row.
    items->setTransfer(PairSide::Choosable,
                       {.guard = hasPackage,
                        .write =
                            [this, packageCell](int r) {
                                StringGrid* g = ui->pair_items->choosable();
                                const QString year = packageCell(SumYear), code = packageCell(SumCode);
                                // The ids start at 0 and the rounds at 1, so the second button
                                // gives round "2".
                                const QString round = QString::number(ordtyp_->checkedId() + 1);
                                const QString item = g->cells(ChoosableItem, r).trimmed();
                                // Zero or more means the record exists. An item that the package
                                // already has in this round is passed over, with no second insert
                                // and no message; the same item in another round is a different
                                // key and goes in.
                                if (RIMPAKGDT().SelectByKey(year, round, code, item) >= 0)
                                    return QString();
                                // The amounts come from the raw value columns, not from the shown
                                // ones, whose text has gone through fmt::Money.
                                RIMPAKGDT().Insert({.EXAMYY = year,
                                                    .EXMSEQ = round,
                                                    .PKGCOD = code,
                                                    .EXMCOD = item,
                                                    .EXMNME = g->cells(ChoosableName, r).trimmed(),
                                                    .EXMAMT = g->cells(ChoosableAmountValue, r).trimmed(),
                                                    .INSAMT = g->cells(ChoosableInsValue, r).trimmed(),
                                                    .RSLTYP = g->cells(ChoosableResultType, r).trimmed(),
                                                    .REQTYP = g->cells(ChoosableClaimType, r).trimmed(),
                                                    .ORDTYP = QStringLiteral("1"),
                                                    .USETYP = QStringLiteral("Y")});
                                return item + u' ' + g->cells(ChoosableName, r).trimmed() + ima031Added;
                            },
                        .finish = recalc,
                        .reload =
                            [this] {
                                // The list row is refreshed first, then the chosen side with its
                                // totals, then the items on offer. All three read the same current
                                // row, which none of them moves.
                                RecalcPackageAmounts();
                                AdvStringGrid2Click();
                                TreeView2Click();
                            }});
    items->setTransfer(PairSide::Chosen,
                       {.guard = hasPackage,
                        .write =
                            [this, packageCell](int r) {
                                StringGrid* g = ui->pair_items->chosen();
                                // The round is the row's own and not the one on the radio buttons:
                                // the chosen side mixes rounds, so a third-round item can be
                                // removed while round 1 is selected.
                                const QString round = g->cells(ChosenRoundKey, r).trimmed();
                                const QString item = g->cells(ChosenItem, r).trimmed();
                                // A row without its key has no record to delete and is passed over
                                // silently.
                                if (round.isEmpty() || item.isEmpty())
                                    return QString();
                                RIMPAKGDT().Delete(packageCell(SumYear), round, packageCell(SumCode), item);
                                return item + u' ' + g->cells(ChosenRound, r).trimmed() + ima031Removed;
                            },
                        .finish = recalc,
                        .reload =
                            [this] {
                                RecalcPackageAmounts();
                                AdvStringGrid2Click();
                                // The items taken off are offered again.
                                TreeView2Click();
                            }});

    // Packages of a checkup kind.
    kinds->setTransfer(PairSide::Chosen, {.guard = {},
                                          .write =
                                              [this](int r) {
                                                  StringGrid* g = ui->pair_kinds->chosen();
                                                  // Year, kind, round and code are all taken from the
                                                  // row, so the delete hits the record that was
                                                  // listed, even if the tree or the year box has been
                                                  // changed since.
                                                  const QString kind = g->cells(KindKind, r).trimmed();
                                                  const QString code = g->cells(KindCode, r).trimmed();
                                                  if (kind.isEmpty() || code.isEmpty())
                                                      return QString();
                                                  RIMPAKGKT().Delete(g->cells(KindYear, r).trimmed(), kind,
                                                                     g->cells(KindRound, r).trimmed(), code);
                                                  return code + u' ' + g->cells(KindName, r).trimmed() + ima031Removed;
                                              },
                                          .finish = {},
                                          .reload = [this] { TreeView1Click(); }});
    kinds->setTransfer(PairSide::Choosable,
                       {.guard = [this] { return !ima031NodeCode(ui->TreeView1).isEmpty(); },
                        .write =
                            [this](int r) {
                                StringGrid* g = ui->pair_kinds->choosable();
                                // Rows on this side carry neither kind nor year, as TreeView1Click
                                // fills those for the chosen side alone; both are therefore taken
                                // from the tree and the year box.
                                const QString kind = ima031NodeCode(ui->TreeView1);
                                const QString round = g->cells(KindRound, r).trimmed(),
                                              code = g->cells(KindCode, r).trimmed();
                                if (RIMPAKGKT().SelectByKey(year(), kind, round, code) >= 0)
                                    return QString();
                                RIMPAKGKT().Insert({.EXAMYY = year(), .EXMKND = kind, .EXMSEQ = round, .PKGCOD = code});
                                return code + u' ' + g->cells(KindName, r).trimmed() + ima031Added;
                            },
                        .finish = {},
                        .reload = [this] { TreeView1Click(); }});

    // Target organs of a hazard ("NTG") and items of an organ ("TGE").
    auto removeTag = [](mst::PairedGrids* pair) {
        // Returns the write callback for one pair. The pair is captured by value, since the
        // parameter itself is gone when the callback runs.
        return [pair](int r) {
            StringGrid* g = pair->chosen();
            const QString tag = g->cells(TagCode, r).trimmed();
            if (tag.isEmpty())
                return QString();
            // The whole key comes from the row, so one function serves both tag groups: under NTG
            // the parent is a hazard and the tag an organ, under TGE the parent is an organ and
            // the tag an item.
            RIMPAKGNT().Delete(g->cells(TagGroup, r).trimmed(), g->cells(TagYear, r).trimmed(),
                               g->cells(TagParent, r).trimmed(), tag);
            return tag + u' ' + g->cells(TagName, r).trimmed() + ima031Removed;
        };
    };
    // parent is a function and not a code, so each write asks for the hazard or organ that is
    // current at that time. A plain string would freeze the value from when the screen was built.
    auto addTag = [this](mst::PairedGrids* pair, const QString& group, std::function<QString()> parent) {
        return [this, pair, group, parent](int r) {
            StringGrid* g = pair->choosable();
            const QString tag = g->cells(FreeTagCode, r).trimmed(), code = parent();
            // A tag already held under this parent and year is skipped, so a repeated transfer
            // does not insert it twice.
            if (RIMPAKGNT().SelectByKey(group, year(), code, tag) >= 0)
                return QString();
            RIMPAKGNT().Insert({.GRPCOD = group, .EXAMYY = year(), .PKGCOD = code, .TAGCOD = tag});
            return tag + u' ' + g->cells(FreeTagName, r).trimmed() + ima031Added;
        };
    };
    // One call is enough to reload here, because AdvStringGrid11Click fills both sides of the
    // organ pair.
    organs->setTransfer(PairSide::Chosen, {.guard = {}, .write = removeTag(organs), .finish = {}, .reload = [this] {
                                               AdvStringGrid11Click();
                                           }});
    organs->setTransfer(
        PairSide::Choosable,
        {.guard = [this] { return !ima031RowEmpty(ui->AdvStringGrid11); },
         .write = addTag(
             organs, QStringLiteral("NTG"),
             [this] { return ui->AdvStringGrid11->cells(HazCode, ui->AdvStringGrid11->currentRow()).trimmed(); }),
         .finish = {},
         .reload = [this] { AdvStringGrid11Click(); }});
    organItems->setTransfer(PairSide::Chosen,
                            {.guard = {}, .write = removeTag(organItems), .finish = {}, .reload = [this] {
                                 // Two calls are needed: AdvStringGrid5Click loads the items
                                 // already assigned, and TreeView3Click the ones still on offer.
                                 AdvStringGrid5Click();
                                 TreeView3Click();
                             }});
    organItems->setTransfer(
        PairSide::Choosable,
        {.guard = [this] { return !ima031RowEmpty(ui->AdvStringGrid5); },
         .write = addTag(
             organItems, QStringLiteral("TGE"),
             [this] { return ui->AdvStringGrid5->cells(OrganCode, ui->AdvStringGrid5->currentRow()).trimmed(); }),
         .finish = {},
         .reload =
             [this] {
                 AdvStringGrid5Click();
                 TreeView3Click();
             }});
}

// A right press on one of the three lists opens the package search and jumps to the code picked.
// Other events take the ordinary way.
bool TIMA031F1::eventFilter(QObject* watched, QEvent* e)
{
    // The type is tested first because the cast is valid for mouse events only.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == ui->AdvStringGrid1->viewport())
            FindPackageRow(ui->AdvStringGrid1, PkgCode, false);
        else if (watched == ui->AdvStringGrid2->viewport())
            FindPackageRow(ui->AdvStringGrid2, SumCode, true);
        else if (watched == ui->AdvStringGrid11->viewport())
            FindPackageRow(ui->AdvStringGrid11, HazCode, false);
        else
            return QWidget::eventFilter(watched, e);
        // The press is used up here, so the grid does not also handle it as its own.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Finds a code picked in the search among the rows already listed; it does not query the list
// again. keyCol is the column in which that grid keeps the code, and withYear restricts the search
// to the year in the box.
void TIMA031F1::FindPackageRow(StringGrid* grid, int keyCol, bool withYear)
{
    const QString y = withYear ? year() : QString();
    QString code;
    if (search_) {
        code = search_(10, y);
    } else {
        const auto pick = kit::Search(this, kit::SearchKind::Package, {.code2 = y});
        code = pick ? pick->code.trimmed() : QString();
    }
    // Nothing picked: the current row and its details stay as they are.
    if (code.isEmpty())
        return;
    const auto holdsCode = [&](int r) { return grid->cells(keyCol, r).trimmed() == code; };
    // The callback runs the click handler that belongs to the grid, so the details follow the new
    // row. The last branch stands for AdvStringGrid11, the one remaining grid that the event
    // filter passes in.
    mst::ShowRow(grid, holdsCode, [this, grid] {
        if (grid == ui->AdvStringGrid1)
            AdvStringGrid1Click();
        else if (grid == ui->AdvStringGrid2)
            AdvStringGrid2Click();
        else
            AdvStringGrid11Click();
    });
}

QString TIMA031F1::year() const { return ui->cbx_examyy->currentText().trimmed(); }

// Ids 0 to 3 give no filter, A, M and F, so id 2 filters for "M". With no button checked the id is
// -1, and value() answers an out-of-range index with an empty string, which again means no filter.
QString TIMA031F1::sexFilter() const
{
    static const QStringList sexes = {QString(), "A", "M", "F"};
    return sexes.value(typ_->checkedId());
}

// Looks in noxNames_, which SearchPackages and TreeView1Click load before they fill rows. A code
// that is not in it gives an empty text.
QString TIMA031F1::grpName(const QString& code) const { return code.isEmpty() ? QString() : noxNames_.value(code); }

void TIMA031F1::say(const QString& text) { ui->StatusBar1->setText(text); }

void TIMA031F1::FormShow()
{
    ClearGrid(ui->AdvStringGrid1);
    ClearGrid(ui->AdvStringGrid2);
    ClearGrid(ui->AdvStringGrid11);
    ClearGrid(ui->AdvStringGrid5);
    // The first tab must be in front before the next call, since ClearPackageEdits does nothing on
    // the others.
    ui->PageControl1->setCurrentIndex(0);
    ClearPackageEdits();
    LoadCodeLists();
    LoadPrintGroupTree();
    LoadKindTree();
    LoadOrganPrintGroupTree();
    ui->ed_pkg->setFocus();
    ui->ed_pkg->selectAll();
    // Comes last because the search reads the year and hazard class boxes that LoadCodeLists has
    // just filled.
    bbt_SelectClick();
}

void TIMA031F1::LoadCodeLists()
{
    mst::FillYears(ui->cbx_examyy);
    RIMOCODMT nox;
    // Read once for two boxes: the search filter and the editor's own field.
    const int n = nox.ListUsed(QStringLiteral("NOX"), {}, {});
    for (mst::CodeCombo* c : {ui->cbx_grp, ui->cbx_grptyp}) {
        c->clearCodes();
        // The first entry has an empty code, so code() gives an empty text, which as a filter or
        // as a stored value means that no class was chosen.
        c->addCode({}, QStringLiteral("선택안함"));
        for (int i = 0; i < n; ++i)
            c->addCode(nox.DTLCOD[i], nox.DTLNME[i]);
        c->setCurrentIndex(0);
    }
    RIMOCODMT dis;
    const int d = dis.ListUsedByType(QStringLiteral("DIS"), QStringLiteral("01"), QStringLiteral("COD"));
    ui->cbx_inscd2->clearCodes();
    ui->cbx_inscd2->addCode({}, QStringLiteral("선택안함"));
    for (int i = 0; i < d; ++i)
        ui->cbx_inscd2->addCode(dis.DTLCOD[i], dis.DTLNME[i]);
    ui->cbx_inscd2->setCurrentIndex(0);
    ui->cbx_exmknd->fillFromGroup(QStringLiteral("KND"), QStringLiteral("선택하세요!!!"));
}

// Empties the editor before another package is shown or begun. The short name and the two code
// boxes keep their contents; a caller that needs them empty or changed sets them itself.
void TIMA031F1::ClearPackageEdits()
{
    if (ui->PageControl1->currentIndex() != 0)
        return;
    ui->ed_pkgcod->clear();
    // The code is part of the key, so it can be typed only after bbt_newcd1Click has opened the
    // box.
    ui->ed_pkgcod->setEnabled(false);
    for (QLineEdit* e : {ui->ed_pkgnme, ui->ed_noxcod, ui->ed_remark, ui->ed_inscod, ui->ed_exmtrm, ui->ed_exmtm2})
        e->clear();
    ui->pn_noxcod->clear();
    // A package starts in round 1. Showing an existing one replaces this with its stored round,
    // and the save and the delete use whatever is here as part of the key.
    ui->pn_exmseq->setText(QStringLiteral("1"));
    // A proposal left here could make the next save take an existing code for a new one.
    ui->pn_newcd1->clear();
    for (TNumEdit* e : {ui->ne_pkamt2, ui->ne_inamt2, ui->ne_csamt2})
        e->setValue(0);
    pkgtyp_->button(0)->setChecked(true);
    ordtp1_->button(0)->setChecked(true);
}

void TIMA031F1::bbt_SelectClick()
{
    switch (ui->PageControl1->currentIndex()) {
    case 0:
        SearchPackages();
        break;
    case 1:
        SearchPackageItems();
        break;
    case 3:
        SearchHazards();
        break;
    default:
        break;  // the kind tab works from its tree
    }
}

// Loads a tab on first need. Coming back to a tab keeps its rows, even when the filters have been
// changed meanwhile.
void TIMA031F1::PageControl1Change()
{
    const int tab = ui->PageControl1->currentIndex();
    ui->bbt_insert->setEnabled(tab == 0);
    // Off on each change of tab, also on the way back to the packages, until a row there is
    // clicked or a search selects one.
    ui->bbt_delete->setEnabled(false);
    const StringGrid* main = tab == 0 ? ui->AdvStringGrid1 : tab == 1 ? ui->AdvStringGrid2
                                                          : tab == 3 ? ui->AdvStringGrid11
                                                                     : nullptr;
    // Row 1 without a number means the list is empty, so a tab whose search found nothing is
    // searched again on the next visit. The kind tab has no main list and is left to its tree.
    if (main && main->cells(0, 1).trimmed().isEmpty())
        bbt_SelectClick();
}

void TIMA031F1::SearchPackages()
{
    StringGrid* g = ui->AdvStringGrid1;
    // The old rows go before the query runs, so they are not left standing under the new filter.
    kit::SizeListGrid(g, PkgName, QStringLiteral("묶음명("), 0);
    kit::BusyCursor busy;
    RIMPAKGMT r;
    const int n = r.ListCurrent(year(), {}, ui->ed_pkg->text().trimmed(), ui->cbx_grp->code(), sexFilter(),
                                QStringLiteral("NME"));
    busy.release();
    // Returning here leaves the editor as it was, which is why bbt_deleteClick looks at the list
    // row and not at the editor alone.
    if (kit::NoneListed(ui->StatusBar1, !kit::SizeListGrid(g, PkgName, QStringLiteral("묶음명("), n))) {
        return;
    }
    // Reloaded for each search so that grpName knows the current class names; it has to come
    // before the loop that uses them.
    noxNames_ = kit::CodeNames(QStringLiteral("NOX"));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // Shown columns from 0 on, in the order of the titles set in the constructor.
        g->setRow(row,
                  {QString::number(row), r.PKGNME[i], r.PKGNM2[i], ima031SexName(r.PKGTYP[i]), r.NOXNME[i], r.INSCOD[i],
                   grpName(r.GRPTYP[i]), r.EXMTRM[i], r.EXMTM2[i], fmt::Money(fmt::Whole(r.PKGAMT[i])),
                   fmt::Money(fmt::Whole(r.INSAMT[i])), fmt::Money(fmt::Whole(r.CSTAMT[i]))});
        // Raw values from PkgRemark on, for the editor to read back; their order must match
        // PackageCol. CSTAMT comes before INSAMT here, the reverse of the shown columns.
        g->setRow(
            row,
            {r.REMARK[i], r.EXAMYY[i], r.EXMSEQ[i], r.PKGCOD[i], r.PKGAMT[i], r.CSTAMT[i], r.INSAMT[i], r.PKGTYP[i],
             r.REQTYP[i], r.NOXCOD[i], r.STADAT[i], r.ENDDAT[i], r.ORDTYP[i], r.GRPTYP[i], r.INSCD2[i]},
            PkgRemark);
    }
    kit::AlignColumns(g, {PkgNumber, PkgSex, PkgInsCode, PkgSpecialTerm, PkgPlacementTerm}, Qt::AlignHCenter);
    kit::AlignColumns(g, {PkgAmount, PkgInsAmount, PkgCompanyAmount}, Qt::AlignRight);
    say(QString::number(n) + ima031Found);
    g->setCurrentCell(1, 0);
    // The row was made current in code and not by a click, so its handler is run directly to fill
    // the editor.
    AdvStringGrid1Click();
}

// The editor is emptied and the delete button switched off before the row is tested, so a blank
// row or the header leaves no earlier package on show that could still be deleted.
void TIMA031F1::AdvStringGrid1Click()
{
    ClearPackageEdits();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    if (row < 1 || g->cells(PkgNumber, row).trimmed().isEmpty())
        return;
    ui->bbt_delete->setEnabled(true);
    auto cell = [g, row](PackageCol c) { return g->cells(c, row); };
    ui->cbx_grptyp->setCode(cell(PkgGroupType));
    ui->cbx_inscd2->setCode(cell(PkgInsCode2));
    ui->ed_pkgcod->setText(cell(PkgCode));
    ui->ed_pkgnme->setText(cell(PkgName));
    ui->ed_pkgnm2->setText(cell(PkgShortName));
    ui->ed_noxcod->setText(cell(PkgNoxCode));
    ui->pn_noxcod->setText(cell(PkgHazard));
    ui->ed_inscod->setText(cell(PkgInsCode));
    ui->ed_exmtrm->setText(cell(PkgSpecialTerm));
    ui->ed_exmtm2->setText(cell(PkgPlacementTerm));
    ui->pn_exmseq->setText(cell(PkgRound));
    ui->ne_pkgamt->setValue(double(fmt::Whole(cell(PkgAmountValue))));
    ui->ne_cstamt->setValue(double(fmt::Whole(cell(PkgCompanyValue))));
    ui->ne_insamt->setValue(double(fmt::Whole(cell(PkgInsValue))));
    // A, M and F give button 0, 1 or 2. Another value gives -1, and the first button stays checked
    // as ClearPackageEdits left it. bbt_insertClick turns the id back into a letter with the same
    // list, so the two must agree.
    const int sex = QStringList{"A", "M", "F"}.indexOf(cell(PkgSexType));
    if (sex >= 0)
        pkgtyp_->button(sex)->setChecked(true);
    // Text that is not a number counts as 0, and a number without a button gives a null pointer,
    // in which case the default button remains.
    if (QAbstractButton* b = ordtp1_->button(cell(PkgOrderType).toInt()))
        b->setChecked(true);
    ui->ed_remark->setText(cell(PkgRemark));

    // The boxes above show the amounts stored with the package; these show the sums worked out for
    // its year, round and code. bbt_insertClick writes this second set, so saving a shown package
    // stores the sums.
    const PackageAmounts sums = RoundPackageAmounts(cell(PkgYear), cell(PkgRound), cell(PkgCode));
    ui->ne_pkamt2->setValue(double(fmt::Whole(sums.PKGAMT)));
    ui->ne_inamt2->setValue(double(fmt::Whole(sums.INSAMT)));
    ui->ne_csamt2->setValue(double(fmt::Whole(sums.CSTAMT)));
}

// Puts the code and name picked in the search into the filter. They arrive through the globals
// G_RetCode and G_RetName; an empty code means nothing was picked, and the typed text then stays.
// The list itself waits for the search button.
void TIMA031F1::bbt_pkgClick()
{
    kit::Search(this, kit::SearchKind::Package, {.text = ui->ed_pkg->text().trimmed(), .code2 = year()});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_pkg->setText(G_RetCode);
    ui->pn_pkg->setText(G_RetName);
}

void TIMA031F1::bbt_newcd1Click()
{
    ClearPackageEdits();
    // A new package takes no short name from the one shown before: the desk lists
    // packages by it.
    ui->ed_pkgnm2->clear();
    // Has to come after ClearPackageEdits, which closes the box again.
    ui->ed_pkgcod->setEnabled(true);
    ui->bbt_delete->setEnabled(false);
    const QString code = ima031::ProposedPackageCode();
    // Kept beside the editable box so that the save can tell whether the proposal was left as it
    // is or typed over.
    ui->pn_newcd1->setText(code);
    ui->ed_pkgcod->setText(code);
    ui->ed_pkgnme->setFocus();
    ui->ed_pkgnme->selectAll();
}

// The hazard code is looked up with the package search, here without a year. Its name goes into
// pn_noxcod, which the save stores as NOXNME, so code and name have to be set together.
void TIMA031F1::bbt_noxcodClick()
{
    kit::Search(this, kit::SearchKind::Package, {.text = ui->ed_noxcod->text().trimmed()});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_noxcod->setText(G_RetCode);
    ui->pn_noxcod->setText(G_RetName);
    ui->ed_inscod->setFocus();
    ui->ed_inscod->selectAll();
}

// Saves a new package as well as changes to one on show; SavePackage reports through inserted
// which of the two it was. Checks that fail put up a message and leave the editor untouched.
void TIMA031F1::bbt_insertClick()
{
    if (ui->PageControl1->currentIndex() != 0)
        return;
    const QString code = ui->ed_pkgcod->text().trimmed();
    const QString name = ui->ed_pkgnme->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("묶음 코드가 없습니다."));
        ui->ed_pkgcod->setFocus();
        return;
    }
    if (name.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("묶음명이 없습니다."));
        ui->ed_pkgnme->setFocus();
        return;
    }
    const QString shortName = ui->ed_pkgnm2->text().trimmed();
    // Initialisers with field names must follow the order in which IMPAKGMTRow declares its
    // fields. An amount box without a readable number is saved as "0", and without a checked
    // button PKGTYP falls back to "A" and ORDTYP to "0". An empty short name takes the full name,
    // so the package never lacks one.
    IMPAKGMTRow row{.EXAMYY = year(),
                    .EXMSEQ = ui->pn_exmseq->text(),
                    .PKGCOD = code,
                    .PKGNME = name,
                    .PKGNM2 = shortName.isEmpty() ? name : shortName,
                    .PKGAMT = QString::number(kit::TypedWon(ui->ne_pkamt2).value_or(0)),
                    .CSTAMT = QString::number(kit::TypedWon(ui->ne_csamt2).value_or(0)),
                    .INSAMT = QString::number(kit::TypedWon(ui->ne_inamt2).value_or(0)),
                    .PKGTYP = QStringList{"A", "M", "F"}.value(pkgtyp_->checkedId(), QStringLiteral("A")),
                    .REQTYP = QStringLiteral("N"),
                    .ORDTYP = QString::number(std::max(0, ordtp1_->checkedId())),
                    .GRPTYP = ui->cbx_grptyp->code(),
                    .NOXCOD = ui->ed_noxcod->text().trimmed(),
                    .NOXNME = ui->pn_noxcod->text(),
                    .INSCOD = ui->ed_inscod->text().trimmed(),
                    .STADAT = qvs::today().toString(QStringLiteral("yyyyMMdd")),
                    .ENDDAT = QStringLiteral("99999999"),
                    .REMARK = ui->ed_remark->text().trimmed(),
                    .EXMTRM = ui->ed_exmtrm->text().trimmed(),
                    .EXMTM2 = ui->ed_exmtm2->text().trimmed(),
                    .INSCD2 = ui->cbx_inscd2->code()};
    // Gives the first text that cannot be stored, or an empty one when all of them can. Testing
    // before the write lets the message name the text itself.
    const QString unfit = ima031::FirstUnfitText({row.PKGCOD, row.PKGNME, row.PKGNM2, row.NOXCOD, row.NOXNME,
                                                  row.INSCOD, row.REMARK, row.EXMTRM, row.EXMTM2});
    if (!unfit.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("저장할 수 없는 문자가 있습니다: ") + unfit);
        return;
    }
    // A code from the new-code button is only a proposal: the save draws its own.
    const bool newCode = !ui->pn_newcd1->text().isEmpty() && ui->pn_newcd1->text() == code;
    ima031::SavedPackage saved;
    // After a failed save the editor and the proposal are kept, so the user can try again without
    // typing everything anew.
    if (!kit::SaveOrTell(this, QStringLiteral("묶음 자료를"), [&] { saved = ima031::SavePackage(row, newCode); }))
        return;
    ui->pn_newcd1->clear();
    bbt_SelectClick();
    // The search has just made row 1 current, so the saved package is looked up again. The code
    // comes from saved, as it can differ from the one in the editor, and the round completes the
    // key.
    mst::ShowRow(ui->AdvStringGrid1, {{PkgCode, saved.code}, {PkgRound, row.EXMSEQ}},
                 [this] { AdvStringGrid1Click(); });
    // Said after the search, which writes its own row count to the same status bar.
    say(mst::WrittenText(saved.code + u' ' + name, saved.inserted));
    if (newCode)
        mst::TellCodeTaken(this, code, saved.code);
}

void TIMA031F1::bbt_deleteClick()
{
    if (!mst::ConfirmDelete(this))
        return;
    StringGrid* g = ui->AdvStringGrid1;
    // The editor can still show a package after a search that listed nothing, so the list must
    // have a record on the current row, and that row must not be the header.
    if (ima031RowEmpty(g) || g->currentRow() < 1)
        return;
    const QString code = ui->ed_pkgcod->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("패키지코드가 없습니다."));
        ui->ed_pkgcod->setFocus();
        return;
    }
    if (!kit::WriteOrTell(this, QStringLiteral("묶음 자료를 삭제하지 못했습니다. 바뀐 자료는 없습니다."), [&] {
            // The key is put together from the year box and the editor, which AdvStringGrid1Click
            // filled from the current row.
            ima031::DeletePackage(year(), ui->pn_exmseq->text(), code);
        }))
        return;
    // Taken before the search, which refills the editor with the first package listed.
    const QString name = ui->ed_pkgnme->text().trimmed();
    bbt_SelectClick();
    say(code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
}

// Writes the four package tables out as scripts, one after the other, for the current calendar
// year and not for the year in the box. An error ends the loop, so the tables after it are not
// written.
void TIMA031F1::bbt_conver2Click()
{
    const QString y = QString::number(qvs::today().year());
    try {
        for (auto* table : {&ima031::PackageTagScript, &ima031::PackageScript, &ima031::PackageItemScript,
                            &ima031::PackageKindScript}) {
            kit::BusyCursor busy;
            const sqlscript::Table t = table(y);
            sqlscript::Write(t, [this](int total, int done) { say(sqlscript::ProgressText(total, done)); });
            busy.release();
        }
    } catch (const sqlscript::ScriptError& e) {
        qvs::showError(this, e.text(), e.detail());
    } catch (const db::DbError& e) {
        // A read: the package tables written out as script files.
        qvs::showError(this, {}, e);
    }
}

// Company share = package amount less insurer amount: 50000 and 32000 give 18000. An empty box
// counts as 0, and the result is negative when the insurer amount is the larger. It runs on
// leaving any of the three boxes, so a share typed by hand is replaced too.
void TIMA031F1::ne_pkgamtExit()
{
    ui->ne_cstamt->setValue(
        double(kit::TypedWon(ui->ne_pkgamt).value_or(0) - kit::TypedWon(ui->ne_insamt).value_or(0)));
}

// ---- items of a package per round

void TIMA031F1::LoadPrintGroupTree()
{
    // The items on offer were listed for a node of the old tree, so they go together with it.
    ui->pair_items->reset(PairSide::Choosable);
    RIMOCODMT r;
    // The query is run while the arguments are evaluated, that is before the body of
    // ima031FillTree reads the names and codes from r.
    ima031FillTree(ui->TreeView2, r, r.ListUsed(QStringLiteral("EPG"), {}, {}));
}

void TIMA031F1::SearchPackageItems()
{
    StringGrid* g = ui->AdvStringGrid2;
    kit::SizeListGrid(g, SumName, QStringLiteral("묶음명("), 0);
    kit::BusyCursor busy;
    RIMPAKGMT r;
    const int n = r.ListCurrent(year(), {}, ui->ed_pkg->text().trimmed(), ui->cbx_grp->code(), sexFilter(),
                                QStringLiteral("NME"));
    QHash<QString, QString> counts;
    if (n > 0) {
        RIMPAKGDT c;
        // One query counts the items of all packages of the year, matched below by code. A package
        // without an entry shows a blank count.
        const int k = c.CountItemsByPackage(year());
        for (int i = 0; i < k; ++i)
            counts.insert(c.PKGCOD[i], c.ITMCNT[i]);
    }
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, !kit::SizeListGrid(g, SumName, QStringLiteral("묶음명("), n))) {
        // With no package left, the handler still has to run, because it empties the chosen side
        // and sets the totals back to 0.
        AdvStringGrid2Click();
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        g->setRow(row,
                  {QString::number(row), r.PKGNME[i], counts.value(r.PKGCOD[i]), fmt::Money(fmt::Whole(r.PKGAMT[i])),
                   fmt::Money(fmt::Whole(r.INSAMT[i])), fmt::Money(fmt::Whole(r.CSTAMT[i]))});
        // Year and code form the key that the item handlers and both transfers read from the
        // current row.
        g->setCells(SumYear, row, r.EXAMYY[i]);
        g->setCells(SumCode, row, r.PKGCOD[i]);
    }
    kit::AlignColumns(g, {SumNumber}, Qt::AlignHCenter);
    kit::AlignColumns(g, {SumItems, SumAmount, SumInsAmount, SumCompanyAmount}, Qt::AlignRight);
    say(QString::number(n) + ima031Found);
    g->setCurrentCell(1, 0);
    AdvStringGrid2Click();
}

// Shows the items of the current package in all rounds. The old items and totals go first, so a
// blank row ends with an empty side and zeros.
void TIMA031F1::AdvStringGrid2Click()
{
    mst::PairedGrids* pair = ui->pair_items;
    pair->reset(PairSide::Chosen);
    for (QLabel* l : {ui->pn_pkgamt, ui->pn_insamt, ui->pn_cstamt})
        l->setText(QStringLiteral("0"));
    StringGrid* list = ui->AdvStringGrid2;
    const int prow = list->currentRow();
    if (list->cells(SumName, prow).trimmed().isEmpty())
        return;
    const QString y = list->cells(SumYear, prow).trimmed(), code = list->cells(SumCode, prow).trimmed();
    // Rounds 1 and 2, then the third round's items, which the package also holds.
    RIMPAKGDT first, third;
    // Negative results count as no rows, so a failed or empty first query cannot shift the rows of
    // the second: 12 and -1 give 12 rows, not 11.
    const int n1 = std::max(0, first.ListItemsWithGroup(y, {}, code, {}, {}));
    const int n3 = std::max(0, third.ListItemsWithGroup(y, QStringLiteral("3"), code, {}, {}));
    pair->setRows(PairSide::Chosen, n1 + n3);
    StringGrid* g = pair->chosen();
    for (int i = 0; i < n1 + n3; ++i) {
        RIMPAKGDT& r = i < n1 ? first : third;
        // Rows run through both results in turn: with n1 = 12, i = 11 is the last record of first,
        // and i = 12 is record 0 of third in grid row 13.
        const int k = i < n1 ? i : i - n1, row = i + 1;
        g->setRow(row,
                  {r.EXMSEQ[k], r.EXMNME[k], fmt::Money(fmt::Whole(r.EXMAMT[k])), fmt::Money(fmt::Whole(r.INSAMT[k]))},
                  ChosenRound);
        // The keys and raw amounts behind the shown columns. The removal and the change of round
        // take the key from here, and ShowRoundSums the amounts.
        g->setRow(row, {y, r.EXMSEQ[k], r.PKGCOD[k], r.EXMCOD[k], r.EXMAMT[k], r.INSAMT[k]}, ChosenYear);
    }
    ShowRoundSums();
}

// Adds up what the chosen side already holds without a query, so that side must be filled first.
// With round 1 items of 10000 and 5000, insurer parts of 6000 and 5000, and one round 2 item,
// round 1 shows 15000, 11000 and 4000.
void TIMA031F1::ShowRoundSums()
{
    // What the package costs in the round chosen: that round's items alone.
    const QString round = QString::number(ordtyp_->checkedId() + 1);
    const StringGrid* g = ui->pair_items->chosen();
    qint64 exam = 0, ins = 0;
    for (int row = 1; row < g->rowCount(); ++row)
        if (g->cells(ChosenRoundKey, row).trimmed() == round) {
            exam += fmt::Whole(g->cells(ChosenAmountValue, row));
            ins += fmt::Whole(g->cells(ChosenInsValue, row));
        }
    ui->pn_pkgamt->setText(fmt::Money(exam));
    ui->pn_insamt->setText(fmt::Money(ins));
    ui->pn_cstamt->setText(fmt::Money(exam - ins));
}

// Lists the items that can still be added to the current package in the round selected, for the
// print group current in the tree. It runs for a click in the tree, for a change of round and
// after each transfer.
void TIMA031F1::TreeView2Click()
{
    mst::PairedGrids* pair = ui->pair_items;
    pair->reset(PairSide::Choosable);
    StringGrid* list = ui->AdvStringGrid2;
    const int prow = list->currentRow();
    if (ui->TreeView2->topLevelItemCount() == 0 || list->cells(SumName, prow).trimmed().isEmpty())
        return;
    kit::BusyCursor busy;
    RIMPAKGDT r;
    const int n = r.ListSelectableItems(list->cells(SumYear, prow).trimmed(), QString::number(ordtyp_->checkedId() + 1),
                                        list->cells(SumCode, prow).trimmed(), {}, {}, ima031NodeCode(ui->TreeView2));
    pair->setRows(PairSide::Choosable, n);
    StringGrid* g = pair->choosable();
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        g->setRow(row, {r.EXMNME[i], fmt::Money(fmt::Whole(r.EXMAMT[i])), fmt::Money(fmt::Whole(r.INSAMT[i]))},
                  ChoosableName);
        // Result type and claim type are kept here because the transfer copies them into the new
        // package item.
        g->setRow(row, {r.EXMCOD[i], r.EXMAMT[i], r.INSAMT[i], r.RSLTYP[i], r.REQTYP[i], r.USETYP[i]}, ChoosableItem);
    }
    busy.release();
}

// Moves the marked items of the package to the round selected on the radio buttons. Either all of
// them move or none does.
void TIMA031F1::bbt_updateClick()
{
    mst::PairedGrids* pair = ui->pair_items;
    StringGrid* list = ui->AdvStringGrid2;
    if (ima031RowEmpty(list) || pair->isEmpty(PairSide::Chosen))
        return;
    const QString newRound = QString::number(ordtyp_->checkedId() + 1);
    StringGrid* g = pair->chosen();
    QList<ima031::PackageItemKey> keys;
    QList<int> rows;
    for (int r = 1; r < g->rowCount(); ++r)
        if (pair->isMarked(PairSide::Chosen, r)) {
            // keys and rows grow together, so entry i of both belongs to the same item; the loop
            // after the write relies on that.
            keys << ima031::PackageItemKey{g->cells(ChosenRoundKey, r).trimmed(), g->cells(ChosenItem, r).trimmed()};
            rows << r;
        }
    if (keys.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    QString held;
    if (!kit::WriteOrTell(this, QStringLiteral("차수를 바꾸지 못했습니다. 바뀐 자료는 없습니다."), [&] {
            held = ima031::MoveItemsToRound(list->cells(SumYear, list->currentRow()).trimmed(),
                                            list->cells(SumCode, list->currentRow()).trimmed(), keys, newRound);
        }))
        return;
    // A text here names an item that the target round already has. Nothing has been changed in
    // that case, so the grid must not be either.
    if (!held.isEmpty()) {
        qvs::showMessage(this, held + QStringLiteral(" 검사항목은 이미 ") + newRound
                                   + QStringLiteral("차에 있습니다. 차수를 바꾸지 않았습니다."));
        return;
    }
    // The grid is corrected in place and not reloaded, so the rows keep their position. keys still
    // holds the old round, which the status text shows.
    for (int i = 0; i < rows.size(); ++i) {
        say(keys[i].second + u' ' + keys[i].first + QStringLiteral(" 자료가 수정 되었습니다."));
        // The key column follows the row, so a later removal reaches the moved row.
        g->setCells(ChosenRound, rows[i], newRound);
        g->setCells(ChosenRoundKey, rows[i], newRound);
    }
}

// Brings the item count and the amounts of the current list row up to date from the database. It
// calculates nothing itself and therefore has to run after the transfer has recomputed the stored
// amounts.
void TIMA031F1::RecalcPackageAmounts()
{
    StringGrid* list = ui->AdvStringGrid2;
    const int row = list->currentRow();
    const QString y = list->cells(SumYear, row).trimmed(), code = list->cells(SumCode, row).trimmed();
    RIMPAKGMT p;
    // The package amounts are read from the round 1 record; without one the row keeps its old
    // values.
    if (p.SelectByKey(y, QStringLiteral("1"), code) < 0)
        return;
    list->setRow(row,
                 {ima031::ItemCountText(y, code), fmt::Money(fmt::Whole(p.PKGAMT)), fmt::Money(fmt::Whole(p.INSAMT)),
                  fmt::Money(fmt::Whole(p.CSTAMT))},
                 SumItems);
}

// ---- packages per checkup kind

void TIMA031F1::LoadKindTree()
{
    RIMOCODMT r;
    ima031FillTree(ui->TreeView1, r, r.ListUsed(QStringLiteral("KND"), {}, QStringLiteral("COD")));
}

// Lists the packages assigned to the current kind beside those still free, both under the same
// code and sex filters. Both sides are emptied first, so that without a kind nothing stays on
// show.
void TIMA031F1::TreeView1Click()
{
    mst::PairedGrids* pair = ui->pair_kinds;
    pair->reset(PairSide::Chosen);
    pair->reset(PairSide::Choosable);
    const QString kind = ima031NodeCode(ui->TreeView1);
    if (ui->TreeView1->topLevelItemCount() == 0 || kind.isEmpty())
        return;
    kit::BusyCursor busy;
    noxNames_ = kit::CodeNames(QStringLiteral("NOX"));
    const QString code = ui->ed_pkg->text().trimmed();
    // The sides differ in their query only. r is made anew for each, so the second side cannot
    // pick up records of the first.
    for (PairSide side : {PairSide::Chosen, PairSide::Choosable}) {
        RIMPAKGKT r;
        const int n = side == PairSide::Chosen
                          ? r.ListWithPackage(year(), kind, {}, code, {}, sexFilter(), QStringLiteral("NME"))
                          : r.ListUnassignedPackages(year(), kind, {}, code, {}, sexFilter(), QStringLiteral("NME"));
        pair->setRows(side, n);
        StringGrid* g = pair->grid(side);
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            g->setRow(row,
                      {r.PKGNME[i], fmt::Money(fmt::Whole(r.PKGAMT[i])), fmt::Money(fmt::Whole(r.INSAMT[i])),
                       fmt::Money(fmt::Whole(r.CSTAMT[i])), ima031SexName(r.PKGTYP[i]),
                       r.REQTYP[i] == u"Y" ? QStringLiteral("○") : QString(), r.NOXNME[i], grpName(r.GRPTYP[i])},
                      KindName);
            // The free packages are not tied to a kind yet. Round and code, set below for both
            // sides, are what an assignment needs from the row.
            if (side == PairSide::Chosen) {
                g->setCells(KindKind, row, r.EXMKND[i]);
                g->setCells(KindYear, row, r.EXAMYY[i]);
            }
            g->setCells(KindRound, row, r.EXMSEQ[i]);
            g->setCells(KindCode, row, r.PKGCOD[i]);
        }
    }
    busy.release();
}

// ---- target organs of hazards and items of organs

void TIMA031F1::LoadOrganPrintGroupTree()
{
    // The groups are the same as in the item tab's tree, but this tree has its own current node,
    // so the two tabs do not disturb each other.
    ui->pair_organitems->reset(PairSide::Choosable);
    RIMOCODMT r;
    ima031FillTree(ui->TreeView3, r, r.ListUsed(QStringLiteral("EPG"), {}, {}));
}

void TIMA031F1::SearchHazards()
{
    StringGrid* g = ui->AdvStringGrid11;
    kit::SizeListGrid(g, HazName, QStringLiteral("유해인자("), 0);
    kit::BusyCursor busy;
    RIMPAKGKT r;
    // The hazards are the packages listed under kind "01", narrowed by the filters of the search
    // panel.
    const int n = r.ListWithHazard(year(), QStringLiteral("01"), {}, ui->ed_pkg->text().trimmed(),
                                   ui->cbx_grp->code(), sexFilter(), QStringLiteral("NME"));
    busy.release();
    if (kit::SizeListGrid(g, HazName, QStringLiteral("유해인자("), n)) {
        for (int i = 0; i < n; ++i) {
            g->setRow(i + 1, {QString::number(i + 1), r.PKGNME[i]});
            g->setRow(i + 1, {r.EXAMYY[i], r.EXMKND[i], r.EXMSEQ[i], r.PKGCOD[i]}, HazYear);
        }
        kit::AlignColumns(g, {HazNumber}, Qt::AlignHCenter);
        g->setCurrentCell(1, 0);
    }
    say(n > 0 ? QString::number(n) + ima031Found : ima031None);

    StringGrid* o = ui->AdvStringGrid5;
    kit::SizeListGrid(o, OrganName, QStringLiteral("표적장기("), 0);
    RIMOCODMT tags;
    // The organs come from the code group TAG as a whole; year, code and sex filters do not touch
    // them.
    const int t = tags.ListCodes(QStringLiteral("TAG"), {}, {});
    if (kit::SizeListGrid(o, OrganName, QStringLiteral("표적장기("), t)) {
        for (int i = 0; i < t; ++i) {
            o->setRow(i + 1, {QString::number(i + 1), tags.DTLNME[i]});
            o->setCells(OrganCode, i + 1, tags.DTLCOD[i]);
        }
        kit::AlignColumns(o, {OrganNumber}, Qt::AlignHCenter);
        o->setCurrentCell(1, 0);
    }
    say(t > 0 ? QString::number(t) + ima031Found : ima031None);
    // Loads the organs of the first hazard. The items of an organ wait until the user clicks one
    // in AdvStringGrid5.
    AdvStringGrid11Click();
}

void TIMA031F1::AdvStringGrid11Click()
{
    StringGrid* g = ui->AdvStringGrid11;
    if (g->cells(HazName, g->currentRow()).trimmed().isEmpty())
        return;
    LoadOrganPair(QStringLiteral("ASG12"));
    LoadOrganPair(QStringLiteral("ASG13"));
}

// The text names the side to load: "ASG12" is the organs the hazard has, any other value the ones
// still to choose. Year and code come from the hazard row, so they match the listed record.
void TIMA031F1::LoadOrganPair(const QString& grid)
{
    StringGrid* list = ui->AdvStringGrid11;
    const int row = list->currentRow();
    const QString y = list->cells(HazYear, row).trimmed(), code = list->cells(HazCode, row).trimmed();
    mst::PairedGrids* pair = ui->pair_organs;
    RIMPAKGNT r;
    if (grid == u"ASG12") {
        const int n = r.ListTagsWithNames(QStringLiteral("NTG"), y, code, {}, QStringLiteral("NME"));
        pair->setRows(PairSide::Chosen, n);
        for (int i = 0; i < n; ++i) {
            pair->chosen()->setCells(TagName, i + 1, r.TAGNME[i]);
            // The full key in the order of the columns from TagGroup on; removeTag hands it back
            // to Delete piece by piece.
            pair->chosen()->setRow(i + 1, {r.GRPCOD[i], r.EXAMYY[i], r.PKGCOD[i], r.TAGCOD[i]}, TagGroup);
        }
    } else {
        const int n = r.ListSelectableTags(QStringLiteral("NTG"), y, code, QStringLiteral("NME"));
        pair->setRows(PairSide::Choosable, n);
        for (int i = 0; i < n; ++i) {
            pair->choosable()->setCells(FreeTagName, i + 1, r.TAGNME[i]);
            pair->choosable()->setCells(FreeTagCode, i + 1, r.TAGCOD[i]);
        }
    }
}

// Loads only the items the organ already has. The other side also depends on the print group and
// is loaded by TreeView3Click.
void TIMA031F1::AdvStringGrid5Click()
{
    StringGrid* g = ui->AdvStringGrid5;
    if (g->cells(OrganName, g->currentRow()).trimmed().isEmpty())
        return;
    LoadOrganItemPair(QStringLiteral("ASG06"));
}

// Needs both an organ and a filled tree; if either is missing, the grid stays as it is.
void TIMA031F1::TreeView3Click()
{
    StringGrid* g = ui->AdvStringGrid5;
    if (ui->TreeView3->topLevelItemCount() == 0 || g->cells(OrganName, g->currentRow()).trimmed().isEmpty())
        return;
    kit::BusyCursor busy;
    LoadOrganItemPair(QStringLiteral("ASG07"));
    busy.release();
}

// Like LoadOrganPair, one level further down: "ASG06" loads the items assigned to the organ, any
// other value those on offer. The organ rows hold no year, so it comes from the year box.
void TIMA031F1::LoadOrganItemPair(const QString& grid)
{
    StringGrid* organs = ui->AdvStringGrid5;
    const QString organ = organs->cells(OrganCode, organs->currentRow()).trimmed();
    mst::PairedGrids* pair = ui->pair_organitems;
    RIMPAKGNT r;
    if (grid == u"ASG06") {
        // Under TGE the tag is an examination item and not an organ, hence queries other than
        // those in LoadOrganPair; the columns filled are the same, so removeTag and addTag work on
        // both pairs.
        const int n = r.ListItemTags(QStringLiteral("TGE"), year(), organ, {}, QStringLiteral("NME"));
        pair->setRows(PairSide::Chosen, n);
        for (int i = 0; i < n; ++i) {
            pair->chosen()->setCells(TagName, i + 1, r.TAGNME[i]);
            pair->chosen()->setRow(i + 1, {r.GRPCOD[i], r.EXAMYY[i], r.PKGCOD[i], r.TAGCOD[i]}, TagGroup);
        }
    } else {
        const int n = r.ListSelectableItems(QStringLiteral("TGE"), year(), organ, ima031NodeCode(ui->TreeView3),
                                            QStringLiteral("NME"));
        pair->setRows(PairSide::Choosable, n);
        for (int i = 0; i < n; ++i) {
            pair->choosable()->setCells(FreeTagName, i + 1, r.TAGNME[i]);
            pair->choosable()->setCells(FreeTagCode, i + 1, r.TAGCOD[i]);
        }
    }
}
