/*
 * Maintains examination items by year on four tabs: the items, their order within a print group,
 * their mappings to hospital codes, and their assignment to rooms. On the item and mapping tabs a
 * listing fills both the grid and a parallel vector, a click copies the vector's row into the
 * editor, and saving gathers the editor into a row for the itm functions and lists again. The
 * group and room tabs are driven by their trees instead. The year combo serves the tabs in common,
 * and item searches return their choice in G_RetCode and G_RetName. The combos must be loaded
 * before anything is listed.
 */
#include "screens/master/TIMA020F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/kit/WonEdit.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMA020F1.h"

#include "app/common/SqlScript.h"
#include "app/common/Utilities.h"
#include "app/excel/ListExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/RowSource.h"
#include "records/master/RIMHCODMT.h"
#include "records/master/RIMOCODET.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/SystemCodes.h"
#include "screens/master/ItemMaster.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/PairedGrids.h"

#include <QButtonGroup>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Runs during static initialisation and ties the screen name to its factory. The constructor sets
// WA_DeleteOnClose, so a screen made here is deleted when it is closed.
const qvs::ScreenRegistrar ima020Registration("IMA020F1", [](QWidget* parent) -> QWidget* {
    return new TIMA020F1(parent);
});

// These are page indexes of PageControl1. bbt_SelectClick, PageControl1Change and the write
// handlers compare currentIndex() with them, so moving a page in the form means changing the
// values here. FormShow hides pages from index 4 on.
enum Ima020Tab { ima020Items = 0, ima020Groups = 1, ima020Mappings = 2, ima020Rooms = 3 };

// Part of the key of a mapping: the listing, the name lookup, the writes and the delete on the
// mapping tab use this same value, so they have to change together.
const QString ima020Hospital = QStringLiteral("H01");

// The titles stand in the order of the cells array in listItems; a column added here needs its
// cell, its alignment letter and its ItemColumns position there. The "(0)" in the name title is a
// count that the listing rewrites, for instance to "(25)" for 25 items.
const QStringList ima020ItemHeader = {"순번",     "검사묶음", "검사코드", "검사항목(0)", "관리",     "검사금액", "공단금액",
                                      "국고금액", "남하한치", "남상한치", "여하한치",    "여상한치", "결과타입", "검사단위",
                                      "공단코드", "추가",     "청구",     "입력",        "인쇄",     "자동"};
const QStringList ima020GroupHeader = {"순번",     "검사코드", "검사항목(0)", "검사금액", "공단금액", "남하한치",
                                       "남상한치", "여하한치", "여상한치",    "결과타입", "검사단위", "공단코드",
                                       "추가",     "청구",     "검사",        "사용"};
const QStringList ima020MapHeader = {"순번",     "검사항목(0)", "병원검사코드", "병원검사항목", "슬립코드",
                                     "검사실코드", "검체코드",    "용기코드",     "검체구분"};
const QStringList ima020RoomHeader = {"순번",     "검사코드", "", "검사금액", "공단금액", "남하한치",
                                      "남상한치", "여하한치", "여상한치", "결과타입", "검사단위"};

// The cell with its alignment: 'c' centred, 'r' right, anything else left.
void ima020Put(StringGrid* grid, int col, int row, const QString& text, const char* aligns)
{
    // The text is set before the item is asked for, and a null item only costs the alignment.
    grid->setCells(col, row, text);
    if (GridItem* it = grid->item(row, col)) {
        // The length check keeps the index inside the string: with 20 letters, column 20 would
        // read the terminator, so it is taken as 'l' instead.
        const char a = col < int(qstrlen(aligns)) ? aligns[col] : 'l';
        it->setTextAlignment(Qt::AlignVCenter | (a == 'c' ? Qt::AlignHCenter : a == 'r' ? Qt::AlignRight : Qt::AlignLeft));
    }
}

// Turns the stored letters that editedItem writes into display names. Another value, or an empty
// one, gives an empty cell.
QString ima020ResultName(const QString& t)
{
    if (t == u"D")
        return QStringLiteral("숫자");
    if (t == u"W")
        return QStringLiteral("문자");
    if (t == u"T")
        return QStringLiteral("텍스트");
    return {};
}

QString ima020Circle(const QString& flag)
{
    return flag == u"Y" ? QStringLiteral("○") : QString();
}

// Counterpart of ima020Yes: id 0 stands for "Y" and id 1 for "N". A flag other than "Y", an empty
// one included, checks button 1. The group must hold both ids, since button() returns null for an
// unknown id and the result is used unchecked.
void ima020SetYes(QButtonGroup* g, const QString& flag)
{
    g->button(flag == u"Y" ? 0 : 1)->setChecked(true);
}

// With no button checked checkedId() is -1, which counts as "N".
QString ima020Yes(const QButtonGroup* g)
{
    return g->checkedId() == 0 ? QStringLiteral("Y") : QStringLiteral("N");
}

// An entry that yields no amount is stored as "0", so the amount columns never receive an empty
// string from this screen.
QString ima020Amount(const TNumEdit* e)
{
    return QString::number(kit::TypedWon(e).value_or(0));
}

// Column 0 holds the running number that a listing writes from 1 up, so a blank there means the
// current row carries no record. The title row has text in that column and does not count as
// empty, which is why the click handlers test for row < 1 as well.
bool ima020Empty(const StringGrid* grid)
{
    return grid->cells(0, grid->currentRow()).trimmed().isEmpty();
}

// Starts at 1 to pass over the title row and returns the first match, or -1. Only the cell is
// trimmed, so the caller has to pass a code without surrounding blanks.
int ima020FindRow(StringGrid* grid, int col, const QString& code)
{
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(col, r).trimmed() == code)
            return r;
    return -1;
}

// The code-table group's codes in use, by display sequence; false with none
// (the combo then keeps its items).
bool ima020FillCombo(mst::CodeCombo* c, const RIMOCODMT& r, int n, const QString& firstName)
{
    if (n <= 0)
        return false;
    c->clearCodes();
    // The prompt entry carries an empty code. Without a firstName the first real code becomes the
    // current one.
    if (!firstName.isEmpty())
        c->addCode({}, firstName);
    for (int i = 0; i < n; ++i)
        c->addCode(r.DTLCOD[i], r.DTLNME[i]);
    // Changing the index can emit currentIndexChanged, which lists again for some combos;
    // LoadComboBoxes holds filling_ true around these calls for that reason.
    c->setCurrentIndex(0);
    return true;
}

// The node shows the name and keeps the code in its UserRole data, which ima020Node reads back.
// Nodes are created with the tree as parent, so the tree owns them and clear() deletes the
// previous ones.
void ima020FillTree(QTreeWidget* tree, const QString& group)
{
    tree->clear();
    RIMOCODMT r;
    const int n = r.ListUsed(group, {}, {});
    for (int i = 0; i < n; ++i) {
        auto* node = new QTreeWidgetItem(tree, QStringList{r.DTLNME[i]});
        node->setData(0, Qt::UserRole, r.DTLCOD[i]);
    }
}

// Gives an empty string when no node is current; the callers take that as no group or room chosen
// and stop.
QString ima020Node(const QTreeWidget* tree)
{
    const QTreeWidgetItem* node = tree->currentItem();
    return node ? node->data(0, Qt::UserRole).toString() : QString();
}

}  // namespace

TIMA020F1::TIMA020F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA020F1)
{
    ui->setupUi(this);
    // Loading waits for the first show, so constructing the screen wires the controls but lists
    // nothing yet.
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(QVSITEMT,
                        {ui->ed_exmcod, ui->ed_rstunt, ui->ed_malelp, ui->ed_malehp, ui->ed_felelp, ui->ed_felehp,
                         ui->ed_malelb, ui->ed_malehb, ui->ed_felelb, ui->ed_felehb, ui->ed_inscod});
    qvs::LimitToColumn(QVSITEMT, "EXMNMK", ui->ed_exmnme);
    qvs::LimitToColumns(IMOITEMT, {{"SOUCOD", ui->ed_soucod},
                                   {"SOUNME", ui->ed_sounme},
                                   {"SLIPCD", ui->ed_slpcd3},
                                   {"ROOMCD", ui->ed_romcd3},
                                   {"SPCCOD", ui->ed_spccd3},
                                   {"TUBCOD", ui->ed_tubcd3},
                                   {"SPCTYP", ui->ed_spctyp}});
    qvs::LimitToColumns(
        IMHCODMT,
        {{"DTLNME", ui->ed_slpnm3}, {"DTLNME", ui->ed_romnm3}, {"DTLNME", ui->ed_spcnm3}, {"DTLNME", ui->ed_tubnm3}});
    setAttribute(Qt::WA_DeleteOnClose);
    // The ids given here carry meaning. For the yes/no groups 0 is "Y" and 1 is "N"; rsltyp_,
    // sortyp_, seltyp_ and usetp2_ use them as indexes into the tables in editedItem, listItems
    // and listMappings. Reordering the radio buttons would change what is stored or listed.
    addtyp_ = kit::NumberedRadios(ui->rg_addtyp, 0);
    reqtyp_ = kit::NumberedRadios(ui->rg_reqtyp, 0);
    emgtyp_ = kit::NumberedRadios(ui->rg_emgtyp, 1);
    rsltyp_ = kit::NumberedRadios(ui->rg_rsltyp, 0);
    chatyp_ = kit::NumberedRadios(ui->rg_chatyp, 0);
    exmtyp_ = kit::NumberedRadios(ui->rg_exmtyp, 0);
    flmtyp_ = kit::NumberedRadios(ui->rg_flmtyp, 0);
    usetyp_ = kit::NumberedRadios(ui->rg_usetyp, 0);
    sortyp_ = kit::NumberedRadios(ui->rg_sortyp, 2);
    seltyp_ = kit::NumberedRadios(ui->rg_seltyp, 0);
    usetp2_ = kit::NumberedRadios(ui->rg_usetp2, 0);
    // These groups are hidden but still in use: listItems reads the checked ids of all three for
    // its order and filters, and listMappings reads the sort order.
    ui->rg_sortyp->setVisible(false);
    ui->rg_seltyp->setVisible(false);
    ui->rg_usetp2->setVisible(false);
    ui->pn_prngrp->setVisible(false);
    for (auto [e, caption] : {std::pair{ui->ne_natamt, "국고금액"}, std::pair{ui->ne_exmamt, "검사금액"},
                              std::pair{ui->ne_insamt, "공단금액"}}) {
        e->setDisplayFormat(QStringLiteral("###,##0"));
        e->setValue(0);
        kit::WholeWonOnly(e, QString::fromUtf8(caption));
    }
    kit::ResetListGrid(ui->AdvStringGrid1, ima020ItemHeader, int(ima020ItemHeader.size()), true);
    // The column count is GrpColumns, not the number of titles, because the grid also holds
    // GrpYear, which TreeView1Click writes apart from the titled cells and SavePrintOrder reads
    // back.
    kit::ResetListGrid(ui->AdvStringGrid2, ima020GroupHeader, GrpColumns, true);
    kit::ResetListGrid(ui->AdvStringGrid5, ima020MapHeader, int(ima020MapHeader.size()), true);
    SetupRoomPair();
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->bbt_Pageup->setEnabled(false);
    ui->bbt_Pagedn->setEnabled(false);
    // The item code is the key of the record being edited. It stays locked except after
    // bbt_newcd1Click, so the code of a listed item can't be typed over and then saved under
    // another key.
    ui->ed_exmcod->setEnabled(false);
    ui->ed_spctyp->setMaxLength(1);
    kit::UpperCaseAsTyped({ui->ed_code, ui->ed_exmcod, ui->ed_inscod, ui->ed_exmcd3, ui->ed_malelp, ui->ed_malehp,
                           ui->ed_felelp, ui->ed_felehp, ui->ed_malelb, ui->ed_malehb, ui->ed_felelb, ui->ed_felehb});

    mst::HideBehindPanel(ui->Panel1, {ui->bbt_excel3});
    mst::HideBehindPanel(ui->pn_usetyp, {ui->FlatButton1});
    mst::BindSearchKey(this, ui->bbt_Select);
    mst::BindEntryOrder({ui->ed_exmnme, ui->ed_rstunt, ui->ed_malelp, ui->ed_malehp, ui->ed_felelp, ui->ed_felehp,
                         ui->ed_malelb, ui->ed_malehb, ui->ed_felelb, ui->ed_felehb, ui->ne_exmamt, ui->ne_insamt});
    // A second, short chain beginning at ne_natamt, the field that bbt_inscodClick focuses. It
    // ends in ne_insamt, as the first chain does.
    mst::BindEntryOrder({ui->ne_natamt, ui->ne_insamt});
    mst::BindEntryOrder({ui->ed_soucod, ui->ed_sounme, ui->ed_slpcd3, ui->ed_slpnm3, ui->ed_romcd3, ui->ed_romnm3,
                         ui->ed_spccd3, ui->ed_spcnm3, ui->ed_spctyp, ui->ed_tubcd3, ui->ed_tubnm3});

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA020F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA020F1::bbt_insertClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TIMA020F1::bbt_updateClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA020F1::bbt_deleteClick);
    connect(ui->bbt_excel3, &QPushButton::clicked, this, &TIMA020F1::bbt_excel3Click);
    connect(ui->FlatButton1, &QPushButton::clicked, this, &TIMA020F1::FlatButton1Click);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_newcd1, &QPushButton::clicked, this, &TIMA020F1::bbt_newcd1Click);
    connect(ui->bbt_code, &QPushButton::clicked, this, &TIMA020F1::bbt_codeClick);
    connect(ui->ed_code, &QLineEdit::returnPressed, this, &TIMA020F1::bbt_codeClick);
    // A name shown beside a code must not outlive an edit of that code, so a change of the text
    // clears the label. Code that fills both therefore has to set the edit first and the label
    // second; the other way round the name would be wiped at once. The same holds for ed_inscod
    // and ed_exmcd3 below.
    connect(ui->ed_code, &QLineEdit::textChanged, ui->pn_code, &QLabel::clear);
    connect(ui->bbt_inscod, &QPushButton::clicked, this, &TIMA020F1::bbt_inscodClick);
    connect(ui->ed_inscod, &QLineEdit::returnPressed, this, &TIMA020F1::bbt_inscodClick);
    connect(ui->ed_inscod, &QLineEdit::textChanged, ui->pn_inscod, &QLabel::clear);
    connect(ui->bbt_exmcd3, &QPushButton::clicked, this, &TIMA020F1::bbt_exmcd3Click);
    connect(ui->ed_exmcd3, &QLineEdit::returnPressed, this, &TIMA020F1::bbt_exmcd3Click);
    connect(ui->ed_exmcd3, &QLineEdit::textChanged, ui->pn_exmnm3, &QLabel::clear);
    // activated comes from the user's choice and not from setCurrentIndex, so filling the year
    // combo triggers no listing. The two combos below use currentIndexChanged, which code triggers
    // too, and need the filling_ check.
    connect(ui->cbx_examyy, qOverload<int>(&QComboBox::activated), this, &TIMA020F1::bbt_SelectClick);
    connect(ui->cbx_grp, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!filling_)
            bbt_SelectClick();
    });
    connect(ui->cbx_epgtyp, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!filling_)
            TreeView2Click();
    });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMA020F1::PageControl1Change);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA020F1::AdvStringGrid1Click);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TIMA020F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid5, &StringGrid::cellClicked, this, &TIMA020F1::AdvStringGrid5Click);
    connect(ui->TreeView1, &QTreeWidget::itemClicked, this, &TIMA020F1::TreeView1Click);
    connect(ui->TreeView2, &QTreeWidget::itemClicked, this, &TIMA020F1::TreeView2Click);
    connect(ui->bbt_Pageup, &QPushButton::clicked, this, &TIMA020F1::bbt_PageupClick);
    connect(ui->bbt_Pagedn, &QPushButton::clicked, this, &TIMA020F1::bbt_PagednClick);
    // Mouse events of an item view arrive at its viewport, so the filter is installed there and
    // not on the grid itself.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid5})
        g->viewport()->installEventFilter(this);
}

TIMA020F1::~TIMA020F1() = default;

// The order matters: the combos come first because the listings read the year and the group from
// them, and the item tab is made current before bbt_SelectClick, which lists whatever tab is
// showing. The vectors are emptied together with their grids so that no grid row points at an old
// record.
void TIMA020F1::FormShow()
{
    for (int i = 4; i < ui->PageControl1->count(); ++i)
        ui->PageControl1->setTabVisible(i, false);
    ClearGrid(ui->AdvStringGrid1);
    ClearGrid(ui->AdvStringGrid2);
    ClearGrid(ui->AdvStringGrid5);
    items_.clear();
    mappings_.clear();
    LoadComboBoxes();
    ui->PageControl1->setCurrentIndex(ima020Items);
    LoadPrintGroupTree();
    LoadRoomTree();
    bbt_SelectClick();
}

QString TIMA020F1::year() const
{
    return ui->cbx_examyy->currentText().trimmed();
}

void TIMA020F1::status(const QString& text)
{
    ui->StatusBar1->showMessage(text);
}

// Reports a failed check and returns false in every case, so a check can end with "return
// stop(...)". The focus target may be null or disabled, as ed_exmcod is for a listed item; then
// only the message appears.
bool TIMA020F1::stop(QWidget* focus, const QString& text)
{
    qvs::showMessage(this, text);
    if (focus && focus->isEnabled()) {
        focus->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(focus))
            e->selectAll();
    }
    return false;
}

// The choice arrives in the globals G_RetCode and G_RetName, and an empty code counts as nothing
// chosen. Callers copy both values straight away, since another search uses the same globals.
bool TIMA020F1::searchItem(const QString& searchYear, const QString& text)
{
    kit::Search(this, kit::SearchKind::Item, {.text = text, .code2 = searchYear});
    return !G_RetCode.isEmpty();
}

void TIMA020F1::LoadComboBoxes()
{
    // While this is set, the handlers of cbx_grp and cbx_epgtyp do nothing. Otherwise filling them
    // would start listings while the remaining combos are still incomplete.
    filling_ = true;
    mst::FillYears(ui->cbx_examyy);
    RIMOCODMT epg;
    const int n = epg.ListUsed(QStringLiteral("EPG"), {}, {});
    ima020FillCombo(ui->cbx_grp, epg, n, QStringLiteral("선택하세요"));
    // One query of the "EPG" codes serves three combos. This one gets no prompt entry: it is the
    // print group that is stored with an item, and itemComplete insists on one.
    ima020FillCombo(ui->cbx_prngrp, epg, n, {});
    ima020FillCombo(ui->cbx_epgtyp, epg, n, QStringLiteral("선택안함"));
    const std::pair<const char*, mst::CodeCombo*> groups[] = {
        {"SLP", ui->cbx_slipcd}, {"ROM", ui->cbx_roomcd}, {"SPC", ui->cbx_spccod}, {"TUB", ui->cbx_tubcod}};
    for (const auto& [group, combo] : groups) {
        RIMOCODMT r;
        // r is passed by reference, so ima020FillCombo sees the rows that ListUsed loads while the
        // arguments are being evaluated. A fresh record object is used for each group.
        ima020FillCombo(combo, r, r.ListUsed(QLatin1String(group), {}, {}), QStringLiteral("선택하세요"));
    }
    filling_ = false;
}

void TIMA020F1::ClearEditor()
{
    // The tab that is showing decides which editor is cleared, so the grid click handlers depend
    // on being called while their own tab is current. The mapping editor starts with a specimen
    // type of "1" instead of an empty one.
    if (ui->PageControl1->currentIndex() == ima020Mappings) {
        for (QLineEdit* e : {ui->ed_exmcd3, ui->ed_soucod, ui->ed_sounme, ui->ed_slpcd3, ui->ed_slpnm3, ui->ed_romcd3,
                             ui->ed_romnm3, ui->ed_spccd3, ui->ed_spcnm3, ui->ed_tubcd3, ui->ed_tubnm3})
            e->clear();
        ui->pn_exmnm3->clear();
        ui->ed_spctyp->setText(QStringLiteral("1"));
        return;
    }
    ui->pn_prngrp->clear();
    ui->ed_exmcod->clear();
    // Locks the key field again; bbt_newcd1Click has to unlock it after calling this method.
    ui->ed_exmcod->setEnabled(false);
    for (QLineEdit* e : {ui->ed_exmnme, ui->ed_rstunt, ui->ed_malelp, ui->ed_malehp, ui->ed_felelp, ui->ed_felehp,
                         ui->ed_malelb, ui->ed_malehb, ui->ed_felelb, ui->ed_felehb, ui->ed_inscod})
        e->clear();
    ui->pn_inscod->clear();
    ui->ne_exmamt->setValue(0);
    ui->ne_insamt->setValue(0);
    ui->cbx_slipcd->setCurrentIndex(-1);
    ui->cbx_roomcd->setCurrentIndex(-1);
    rsltyp_->button(0)->setChecked(true);
    for (QButtonGroup* g : {addtyp_, reqtyp_, usetyp_, exmtyp_})
        g->button(0)->setChecked(true);
}

// Sets the write buttons for the tab and lists only if its grid holds no record yet, so coming
// back to a filled tab keeps the list. Update and delete then stay off until a row is clicked.
// When a listing does run and finds rows, it ends in the grid's click handler, which sets the
// buttons again, so they must be set before it and not after.
void TIMA020F1::PageControl1Change()
{
    ui->bbt_excel3->setVisible(false);
    switch (ui->PageControl1->currentIndex()) {
    case ima020Items:
        ui->bbt_insert->setEnabled(true);
        ui->bbt_update->setEnabled(false);
        ui->bbt_delete->setEnabled(false);
        ui->bbt_excel3->setVisible(true);
        if (ima020Empty(ui->AdvStringGrid1))
            bbt_SelectClick();
        break;
    case ima020Mappings:
        ui->bbt_insert->setEnabled(false);
        ui->bbt_update->setEnabled(false);
        ui->bbt_delete->setEnabled(false);
        if (ima020Empty(ui->AdvStringGrid5))
            bbt_SelectClick();
        break;
    default:
        ui->bbt_insert->setEnabled(false);
        ui->bbt_update->setEnabled(false);
        ui->bbt_delete->setEnabled(false);
    }
}

void TIMA020F1::bbt_SelectClick()
{
    // The group tab lists through its tree handler. The room tab is left out: its grids are filled
    // by TreeView2Click, from the tree and from cbx_epgtyp.
    switch (ui->PageControl1->currentIndex()) {
    case ima020Items: listItems(); break;
    case ima020Groups: TreeView1Click(); break;
    case ima020Mappings: listMappings(); break;
    default: break;
    }
}

void TIMA020F1::listItems()
{
    // The three tables are indexed by radio id, and an empty string passes no filter. qMax turns
    // the -1 of a group with nothing checked into 0: a sort id of 2 gives "PRN", while -1 gives
    // "COD".
    static const char* const orders[] = {"COD", "NME", "PRN", "EMG"};
    static const char* const flags[] = {"", "ADD", "REQ"};
    static const char* const uses[] = {"", "Y", "N"};
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    g->setCells(ItemName, 0, QStringLiteral("검사항목(0)"));
    kit::BusyCursor busy;
    RQVSITEMT r;
    const int n = r.ListWithPrintGroup(year(), ui->ed_code->text().trimmed(), ui->cbx_grp->code(),
                                       QLatin1String(flags[qMax(0, seltyp_->checkedId())]),
                                       QLatin1String(uses[qMax(0, usetp2_->checkedId())]),
                                       QLatin1String(orders[qMax(0, sortyp_->checkedId())]));
    busy.release();
    // Emptied before the result is examined, so that after an empty listing no click can reach a
    // record of the previous one.
    items_.clear();
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        ClearGrid(g);
        return;
    }
    static const char aligns[] = "clcclrrrcccccccccccc";
    g->setRowCount(n + 1);
    items_.reserve(size_t(n));
    // Record i goes to items_[i] and to grid row i + 1, below the titles, and AdvStringGrid1Click
    // relies on that offset: row 3 is items_[2]. Rows must not be moved in this grid without
    // moving the vector's entries too.
    for (int i = 0; i < n; ++i) {
        const QVSITEMTRow it = r.row(i);
        items_.push_back(it);
        const QString cells[] = {QString::number(i + 1),
                                 r.PRNNME[i],
                                 it.EXMCOD,
                                 it.EXMNMK,
                                 ima020Circle(it.EMGTYP),
                                 fmt::Money(it.EXMAMT),
                                 fmt::Money(it.INSAMT),
                                 fmt::Money(it.NATAMT),
                                 it.MALELP,
                                 it.MALEHP,
                                 it.FELELP,
                                 it.FELEHP,
                                 ima020ResultName(it.RSLTYP),
                                 it.RSTUNT,
                                 it.INSCOD,
                                 ima020Circle(it.ADDTYP),
                                 ima020Circle(it.REQTYP),
                                 ima020Circle(it.CHATYP),
                                 ima020Circle(it.EXMTYP),
                                 ima020Circle(it.FLMTYP)};
        // The loop runs over the column enum, so the cells above must be in enum order and number
        // exactly ItemColumns; one cell fewer would make this read past the array.
        for (int c = ItemNumber; c < ItemColumns; ++c)
            ima020Put(g, c, i + 1, cells[c], aligns);
    }
    g->setCells(ItemName, 0, QStringLiteral("검사항목(%1)").arg(n));
    status(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    // The row position survives a new listing as long as it still exists, which keeps the user's
    // place after a save. With the cursor on row 12 and only 10 rows listed, it goes back to row
    // 1.
    if (g->currentRow() < 1 || g->currentRow() > n)
        g->setCurrentCell(1, 0);
    // Called directly because cellClicked comes from the mouse only; neither a kept row nor
    // setCurrentCell emits it.
    AdvStringGrid1Click();
}

void TIMA020F1::AdvStringGrid1Click()
{
    // Begins from the empty editor with insert allowed, and a row without a record ends in that
    // state. Only a row that has an entry in items_ turns the buttons round, below.
    ClearEditor();
    ui->bbt_insert->setEnabled(true);
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    if (ima020Empty(g) || row < 1 || row > int(items_.size()))
        return;
    // A listed item can be changed or deleted but not inserted again; bbt_newcd1Click switches
    // back to inserting.
    ui->bbt_insert->setEnabled(false);
    ui->bbt_update->setEnabled(true);
    ui->bbt_delete->setEnabled(true);
    const QVSITEMTRow& it = items_[size_t(row - 1)];
    ui->pn_prngrp->setText(it.PRNGRP);
    ui->ed_exmcod->setText(it.EXMCOD);
    ui->ed_exmnme->setText(it.EXMNMK);
    ui->ne_exmamt->setValue(double(fmt::Whole(it.EXMAMT)));
    ui->ne_insamt->setValue(double(fmt::Whole(it.INSAMT)));
    ui->ne_natamt->setValue(double(fmt::Whole(it.NATAMT)));
    ui->ed_malelp->setText(it.MALELP);
    ui->ed_malehp->setText(it.MALEHP);
    ui->ed_felelp->setText(it.FELELP);
    ui->ed_felehp->setText(it.FELEHP);
    ui->ed_malelb->setText(it.MALELB);
    ui->ed_malehb->setText(it.MALEHB);
    ui->ed_felelb->setText(it.FELELB);
    ui->ed_felehb->setText(it.FELEHB);
    ui->ed_rstunt->setText(it.RSTUNT);
    // Changing this text also clears pn_inscod through its textChanged connection, so no label of
    // the previous item remains.
    ui->ed_inscod->setText(it.INSCOD);
    // The ids match the results table in editedItem: "D" is 0, "W" is 1, and the third button
    // takes the rest.
    rsltyp_->button(it.RSLTYP == u"D" ? 0 : it.RSLTYP == u"W" ? 1 : 2)->setChecked(true);
    // A stored code the list lacks is shown and written back as it is.
    ui->cbx_prngrp->setCode(it.PRNGRP);
    ui->cbx_slipcd->setCode(it.SLIPCD);
    ui->cbx_roomcd->setCode(it.ROOMCD);
    ui->cbx_spccod->setCode(it.SPCCOD);
    ui->cbx_tubcod->setCode(it.TUBCOD);
    ima020SetYes(addtyp_, it.ADDTYP);
    ima020SetYes(reqtyp_, it.REQTYP);
    ima020SetYes(emgtyp_, it.EMGTYP);
    ima020SetYes(chatyp_, it.CHATYP);
    ima020SetYes(exmtyp_, it.EXMTYP);
    ima020SetYes(flmtyp_, it.FLMTYP);
    ima020SetYes(usetyp_, it.USETYP);
}

void TIMA020F1::bbt_newcd1Click()
{
    // Has to come first: ClearEditor locks ed_exmcod, and a disabled field can't take the focus
    // given to it below.
    ClearEditor();
    ui->bbt_insert->setEnabled(true);
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->ed_exmcod->setEnabled(true);
    ui->ed_exmcod->setFocus();
    ui->ed_exmcod->selectAll();
}

// Builds the complete row from the editor, with text trimmed, for inserting and updating alike.
// The year comes from the combo, so the item is written to the year on display. Nothing is checked
// here; callers pass the result to itemComplete before writing.
QVSITEMTRow TIMA020F1::editedItem() const
{
    static const char* const results[] = {"D", "W", "T"};
    QVSITEMTRow r;
    r.EXAMYY = year();
    r.EXMCOD = ui->ed_exmcod->text().trimmed();
    r.EXMNMK = ui->ed_exmnme->text().trimmed();
    // One edit field supplies both name columns.
    r.EXMNME = r.EXMNMK;
    r.SLIPCD = ui->cbx_slipcd->code();
    r.ROOMCD = ui->cbx_roomcd->code();
    r.SPCCOD = ui->cbx_spccod->code();
    r.TUBCOD = ui->cbx_tubcod->code();
    r.PRNGRP = ui->cbx_prngrp->code();
    r.EXMAMT = ima020Amount(ui->ne_exmamt);
    r.INSAMT = ima020Amount(ui->ne_insamt);
    r.NATAMT = ima020Amount(ui->ne_natamt);
    r.MALELP = ui->ed_malelp->text().trimmed();
    r.MALEHP = ui->ed_malehp->text().trimmed();
    r.FELELP = ui->ed_felelp->text().trimmed();
    r.FELEHP = ui->ed_felehp->text().trimmed();
    r.MALELB = ui->ed_malelb->text().trimmed();
    r.MALEHB = ui->ed_malehb->text().trimmed();
    r.FELELB = ui->ed_felelb->text().trimmed();
    r.FELEHB = ui->ed_felehb->text().trimmed();
    r.RSTUNT = ui->ed_rstunt->text().trimmed();
    r.INSCOD = ui->ed_inscod->text().trimmed();
    // qBound keeps the index within the table: with nothing checked the id is -1, which becomes 0
    // and so "D".
    r.RSLTYP = QLatin1String(results[qBound(0, rsltyp_->checkedId(), 2)]);
    r.ADDTYP = ima020Yes(addtyp_);
    r.REQTYP = ima020Yes(reqtyp_);
    r.EMGTYP = ima020Yes(emgtyp_);
    r.CHATYP = ima020Yes(chatyp_);
    r.EXMTYP = ima020Yes(exmtyp_);
    r.FLMTYP = ima020Yes(flmtyp_);
    r.USETYP = ima020Yes(usetyp_);
    return r;
}

// Stops at the first missing value, in the order code, name, print group, and reports that one
// alone.
bool TIMA020F1::itemComplete(const QVSITEMTRow& r)
{
    if (r.EXMCOD.isEmpty())
        return stop(ui->ed_exmcod, QStringLiteral("검사코드가 없습니다."));
    if (r.EXMNMK.isEmpty())
        return stop(ui->ed_exmnme, QStringLiteral("검사항목이 없습니다."));
    // The list shows an item under its print group: one without it would never be listed.
    if (const MissingCode m = FirstMissingCode(
            {{.value = r.PRNGRP, .message = "검사묶음이 없습니다.", .group = "EPG", .control = "cbx_prngrp"}}))
        return stop(findChild<QWidget*>(m.control), m.message);
    return true;
}

void TIMA020F1::bbt_insertClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab == ima020Mappings) {
        insertMapping(true);
        return;
    }
    // The group and room tabs have no record to insert, so the call just lists again.
    if (tab != ima020Items) {
        bbt_SelectClick();
        return;
    }
    QVSITEMTRow r = editedItem();
    if (!itemComplete(r))
        return;
    kit::BusyCursor busy;
    // A non-empty text is the reason InsertItem declined the item. The editor then keeps its
    // contents, since the new listing below is skipped.
    QString refused;
    try {
        refused = itm::InsertItem(r);
    } catch (...) {
        // The wait cursor is taken off before the exception leaves, so whoever reports it does so
        // with the normal cursor. The other write handlers follow the same pattern.
        busy.release();
        throw;
    }
    busy.release();
    if (!refused.isEmpty()) {
        qvs::showMessage(this, refused);
        return;
    }
    status(mst::WrittenText(r.EXMCOD + u' ' + r.EXMNMK, true));
    bbt_SelectClick();
}

void TIMA020F1::bbt_updateClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab == ima020Mappings) {
        insertMapping(false);
        return;
    }
    // The empty check looks at the grid's current row and not at the editor: without a listed
    // record there is nothing to update.
    if (tab != ima020Items || ima020Empty(ui->AdvStringGrid1))
        return;
    QVSITEMTRow r = editedItem();
    if (!itemComplete(r))
        return;
    kit::BusyCursor busy;
    try {
        itm::UpdateItem(r);
    } catch (...) {
        busy.release();
        throw;
    }
    busy.release();
    status(mst::WrittenText(r.EXMCOD + u' ' + r.EXMNMK, false));
    bbt_SelectClick();
}

void TIMA020F1::bbt_deleteClick()
{
    // The question comes before the checks, so a missing code is reported only after the user has
    // agreed to delete.
    if (!mst::ConfirmDelete(this))
        return;
    const int tab = ui->PageControl1->currentIndex();
    if (tab == ima020Items) {
        if (ima020Empty(ui->AdvStringGrid1))
            return;
        // The key is taken from the editor, which the last click filled from the selected row, and
        // not from the grid. Together with the year it identifies the item to remove.
        const QString code = ui->ed_exmcod->text().trimmed();
        const QString name = ui->ed_exmnme->text().trimmed();
        if (code.isEmpty()) {
            stop(ui->ed_exmcod, QStringLiteral("검사코드가 없습니다."));
            return;
        }
        RQVSITEMT().Delete(year(), code);
        status(code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
    } else if (tab == ima020Mappings) {
        const QString code = ui->ed_exmcd3->text().trimmed();
        const QString name = ui->pn_exmnm3->text().trimmed();
        if (code.isEmpty()) {
            stop(ui->ed_exmcd3, QStringLiteral("검사코드가 없습니다."));
            return;
        }
        // pn_exmnm3 is cleared whenever the code text changes, so a name here shows that the code
        // came from a listed row or a search. A code merely typed in is turned away.
        if (name.isEmpty()) {
            stop(ui->ed_exmcd3, QStringLiteral("검사항목이 없습니다."));
            return;
        }
        RIMOITEMT().Delete(ima020Hospital, code);
        status(code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
    }
    bbt_SelectClick();
}

void TIMA020F1::bbt_codeClick()
{
    if (!searchItem(year(), ui->ed_code->text()))
        return;
    // The code goes in first, because changing it clears pn_code.
    ui->ed_code->setText(G_RetCode);
    ui->pn_code->setText(G_RetName);
    bbt_SelectClick();
}

// Performs no lookup; the button, or Enter in the code field, moves straight on to the amount.
void TIMA020F1::bbt_inscodClick()
{
    ui->ne_natamt->setFocus();
    ui->ne_natamt->selectAll();
}

void TIMA020F1::bbt_excel3Click()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (ima020Empty(g))
        return;
    // The rows are taken from the grid, so the sheet carries what the list shows, filters and
    // formatting included.
    ExportListToExcel(this, report::RowSource::fromGrid(*g),
                      ListSheet{.title = year() + QStringLiteral("년 검사항목현황")});
}

void TIMA020F1::FlatButton1Click()
{
    kit::BusyCursor busy;
    try {
        // The script is made for the current calendar year, whatever year the combo shows. A
        // ScriptError is reported here with its detail, with the wait cursor off first; other
        // exceptions are passed on.
        sqlscript::Write(itm::ItemScript(QString::number(qvs::today().year())));
    } catch (const sqlscript::ScriptError& e) {
        busy.release();
        qvs::showMessage(this, e.text(), e.detail());
        return;
    } catch (...) {
        busy.release();
        throw;
    }
    busy.release();
}

// Print groups and their order.

void TIMA020F1::LoadPrintGroupTree()
{
    // Refilling the tree drops its current node, so the listed items would no longer belong to a
    // chosen group.
    ClearGrid(ui->AdvStringGrid2);
    kit::BusyCursor busy;
    ima020FillTree(ui->TreeView1, QStringLiteral("EPG"));
    busy.release();
}

void TIMA020F1::TreeView1Click()
{
    StringGrid* g = ui->AdvStringGrid2;
    ClearGrid(g);
    g->setCells(GrpName, 0, QStringLiteral("검사항목(0)"));
    // The move buttons stay off until a row is clicked, since the grid has just been emptied.
    ui->bbt_Pageup->setEnabled(false);
    ui->bbt_Pagedn->setEnabled(false);
    const QString group = ima020Node(ui->TreeView1);
    if (ui->TreeView1->topLevelItemCount() == 0 || group.isEmpty())
        return;
    kit::BusyCursor busy;
    RQVSITEMT r;
    // Only the year and the group narrow this list; the code field and the group combo of the item
    // tab are left out on purpose of the order: SavePrintOrder passes on exactly the rows in this
    // grid, so a filtered list would renumber just a part of the group.
    const int n = r.ListWithPrintGroup(year(), {}, group, {}, {}, {});
    busy.release();
    if (n <= 0) {
        status(QStringLiteral("해당 자료가 존재하지 않습니다."));
        return;
    }
    static const char aligns[] = "ccllrrcccccccccc";
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const QString cells[] = {QString::number(i + 1),
                                 r.EXMCOD[i],
                                 r.EXMNMK[i],
                                 fmt::Money(r.EXMAMT[i]),
                                 fmt::Money(r.INSAMT[i]),
                                 r.MALELP[i],
                                 r.MALEHP[i],
                                 r.FELELP[i],
                                 r.FELEHP[i],
                                 ima020ResultName(r.RSLTYP[i]),
                                 r.RSTUNT[i],
                                 r.INSCOD[i],
                                 ima020Circle(r.ADDTYP[i]),
                                 ima020Circle(r.REQTYP[i]),
                                 ima020Circle(r.EXMTYP[i]),
                                 ima020Circle(r.USETYP[i])};
        for (int c = GrpNumber; c < GrpShown; ++c)
            ima020Put(g, c, i + 1, cells[c], aligns);
        // The year travels with the row. SavePrintOrder uses it and not the combo, so the order is
        // saved for the year these rows were read from.
        g->setCells(GrpYear, i + 1, r.EXAMYY[i]);
    }
    g->setCells(GrpName, 0, QStringLiteral("검사항목(%1)").arg(n));
}

void TIMA020F1::AdvStringGrid2Click()
{
    StringGrid* g = ui->AdvStringGrid2;
    // The title row and rows without a code can't be moved.
    const bool item = g->currentRow() >= 1 && !g->cells(GrpCode, g->currentRow()).trimmed().isEmpty();
    ui->bbt_Pageup->setEnabled(item);
    ui->bbt_Pagedn->setEnabled(item);
}

void TIMA020F1::bbt_PageupClick()
{
    StringGrid* g = ui->AdvStringGrid2;
    const int row = g->currentRow();
    // Row 0 holds the titles and row 1 is already at the top, so neither has a row to change
    // places with.
    if (row <= 1)
        return;
    // Moving up is the same swap seen from the row above: for row 5, rows 4 and 5 change places,
    // and the cursor then goes to row 4 to stay on the moved item. Repeated clicks so carry one
    // item further up.
    SwapGridRowWithNext(g, row - 1);
    // currentColumn() is -1 when no cell is current, hence the lower bound of 0.
    g->setCurrentCell(row - 1, qMax(0, g->currentColumn()));
    AdvStringGrid2Click();
    g->setStyleSheet(QStringLiteral("StringGrid { selection-background-color: rgb(192, 220, 192); }"));
    // The order is stored after each move; there is no separate save step.
    SavePrintOrder();
}

void TIMA020F1::bbt_PagednClick()
{
    StringGrid* g = ui->AdvStringGrid2;
    const int row = g->currentRow();
    // A false result from the swap leaves the cursor where it is. The order is written below in
    // either case.
    if (row >= 1 && SwapGridRowWithNext(g, row)) {
        g->setCurrentCell(row + 1, qMax(0, g->currentColumn()));
        AdvStringGrid2Click();
    }
    g->setStyleSheet(QStringLiteral("StringGrid { selection-background-color: rgb(192, 220, 192); }"));
    SavePrintOrder();
}

// Passes the item codes from top to bottom as the new order of the group: if B has been moved
// above A, the list sent is B, A, C. It depends on TreeView1Click having listed the whole group.
void TIMA020F1::SavePrintOrder()
{
    StringGrid* g = ui->AdvStringGrid2;
    QStringList codes;
    for (int r = 1; r < g->rowCount(); ++r)
        codes << g->cells(GrpCode, r).trimmed();
    // After ClearGrid the grid may still have a blank row, so an empty first code is treated like
    // no rows at all and nothing is written.
    if (codes.isEmpty() || codes.first().isEmpty())
        return;
    // Every row keeps its running number: the group is renumbered as shown.
    itm::RenumberPrintGroup(g->cells(GrpYear, 1).trimmed(), codes);
}

// Hospital mappings.

void TIMA020F1::listMappings()
{
    // Indexed by the sort radio, as in listItems. The search code and print group fields are the
    // same ones the item tab uses, so a filter set there applies here as well.
    static const char* const orders[] = {"COD", "NME", "PRN", "EMG"};
    StringGrid* g = ui->AdvStringGrid5;
    ClearGridKeepRowCount(g);
    g->setCells(MapName, 0, QStringLiteral("검사항목(0)"));
    kit::BusyCursor busy;
    RIMOITEMT r;
    const int n = r.ListByHospital(ima020Hospital, ui->ed_code->text().trimmed(), year(), ui->cbx_grp->code(),
                                   QLatin1String(orders[qMax(0, sortyp_->checkedId())]));
    // The names of the slip, room, specimen and tube codes are fetched once for the hospital and
    // then looked up per row. With no mappings the fetch is skipped.
    const itm::CodeNames names = n > 0 ? itm::HospitalCodeNames(ima020Hospital) : itm::CodeNames();
    busy.release();
    mappings_.clear();
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        ClearGrid(g);
        return;
    }
    static const char aligns[] = "clclccccc";
    // The order is fixed by three places: this table, the codes array in the loop, and names[0] to
    // names[3] in AdvStringGrid5Click. Index 0 is the slip, 1 the room, 2 the specimen and 3 the
    // tube.
    static const char* const groups[] = {"SLP", "ROM", "SPC", "TUB"};
    g->setRowCount(n + 1);
    mappings_.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        MappingRow m{r.row(i), {}};
        const QString codes[] = {m.row.SLIPCD, m.row.ROOMCD, m.row.SPCCOD, m.row.TUBCOD};
        for (int k = 0; k < 4; ++k)
            m.names[k] = names.value(itm::CodeKey(QLatin1String(groups[k]), codes[k]));
        const QString cells[] = {QString::number(i + 1), r.EXMNME[i], m.row.SOUCOD, m.row.SOUNME, m.row.SLIPCD,
                                 m.row.ROOMCD, m.row.SPCCOD, m.row.TUBCOD, m.row.SPCTYP};
        for (int c = MapNumber; c < MapColumns; ++c)
            ima020Put(g, c, i + 1, cells[c], aligns);
        // Moving m empties it, so this stays last in the loop, after the cells have been taken
        // from m.row. Grid row i + 1 belongs to mappings_[i], as with items_.
        mappings_.push_back(std::move(m));
    }
    g->setCells(MapName, 0, QStringLiteral("검사항목(%1)").arg(n));
    status(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    if (g->currentRow() < 1 || g->currentRow() > n)
        g->setCurrentCell(1, 0);
    AdvStringGrid5Click();
}

void TIMA020F1::AdvStringGrid5Click()
{
    ClearEditor();
    ui->bbt_insert->setEnabled(true);
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid5;
    const int row = g->currentRow();
    if (ima020Empty(g) || row < 1 || row > int(mappings_.size()))
        return;
    ui->bbt_update->setEnabled(true);
    ui->bbt_delete->setEnabled(true);
    const MappingRow& m = mappings_[size_t(row - 1)];
    ui->ed_exmcd3->setText(m.row.EXMCOD);
    // Read from the grid cell, and set after the code, because changing ed_exmcd3 clears this
    // label.
    ui->pn_exmnm3->setText(g->cells(MapName, row));
    ui->ed_soucod->setText(m.row.SOUCOD);
    ui->ed_sounme->setText(m.row.SOUNME);
    ui->ed_spctyp->setText(m.row.SPCTYP);
    ui->ed_slpcd3->setText(m.row.SLIPCD);
    ui->ed_slpnm3->setText(m.names[0]);
    ui->ed_romcd3->setText(m.row.ROOMCD);
    ui->ed_romnm3->setText(m.names[1]);
    ui->ed_spccd3->setText(m.row.SPCCOD);
    ui->ed_spcnm3->setText(m.names[2]);
    ui->ed_tubcd3->setText(m.row.TUBCOD);
    ui->ed_tubnm3->setText(m.names[3]);
}

void TIMA020F1::bbt_exmcd3Click()
{
    // Searches without a year, since a mapping's key is the hospital and the item code.
    if (!searchItem({}, ui->ed_exmcd3->text()))
        return;
    ui->ed_exmcd3->setText(G_RetCode);
    ui->pn_exmnm3->setText(G_RetName);
    // The hospital's code and name start out equal to the item's own, and the code is selected so
    // that typing replaces it when the hospital uses a different one.
    ui->ed_soucod->setText(G_RetCode);
    ui->ed_sounme->setText(G_RetName);
    ui->ed_soucod->setFocus();
    ui->ed_soucod->selectAll();
}

// Serves both buttons: inserted selects between InsertMapping and UpdateMapping, and the wording
// of the status text. The checks run in order and end at the first missing value, with the focus
// on the field concerned. The slip, room, specimen and tube fields may be empty.
void TIMA020F1::insertMapping(bool inserted)
{
    const QString code = ui->ed_exmcd3->text().trimmed();
    const QString name = ui->pn_exmnm3->text().trimmed();
    const QString source = ui->ed_soucod->text().trimmed();
    const QString sourceName = ui->ed_sounme->text().trimmed();
    if (code.isEmpty()) {
        stop(ui->ed_exmcd3, QStringLiteral("검사코드가 없습니다."));
        return;
    }
    // The name is a label filled by a row click or a search and cleared by editing the code, so
    // this check rejects a typed code that was not looked up.
    if (name.isEmpty()) {
        stop(ui->ed_exmcd3, QStringLiteral("검사항목이 없습니다."));
        return;
    }
    if (source.isEmpty()) {
        stop(ui->ed_soucod, QStringLiteral("병원검사코드가 없습니다."));
        return;
    }
    if (sourceName.isEmpty()) {
        stop(ui->ed_sounme, QStringLiteral("병원검사항목이 없습니다."));
        return;
    }
    itm::Mapping m;
    m.row = {.HOSCOD = ima020Hospital,
             .EXMCOD = code,
             .SOUCOD = source,
             .SOUNME = sourceName,
             .SLIPCD = ui->ed_slpcd3->text().trimmed(),
             .ROOMCD = ui->ed_romcd3->text().trimmed(),
             .SPCCOD = ui->ed_spccd3->text().trimmed(),
             .TUBCOD = ui->ed_tubcd3->text().trimmed(),
             .SPCTYP = ui->ed_spctyp->text().trimmed()};
    // The four names are not part of the mapping row; they are handed over beside it.
    m.slipName = ui->ed_slpnm3->text().trimmed();
    m.roomName = ui->ed_romnm3->text().trimmed();
    m.specimenName = ui->ed_spcnm3->text().trimmed();
    m.tubeName = ui->ed_tubnm3->text().trimmed();
    kit::BusyCursor busy;
    // Only the insert can fill this. An update leaves it empty and goes on to the new listing.
    QString refused;
    try {
        if (inserted)
            refused = itm::InsertMapping(m);
        else
            itm::UpdateMapping(m);
    } catch (...) {
        busy.release();
        throw;
    }
    busy.release();
    if (!refused.isEmpty()) {
        qvs::showMessage(this, refused);
        return;
    }
    status(mst::WrittenText(code + u' ' + name, inserted));
    bbt_SelectClick();
}

// Items of the examination rooms.

void TIMA020F1::SetupRoomPair()
{
    using mst::PairSide;
    // Both sides get the same columns, so fillRoomGrid can fill either one with the same cells.
    mst::PairedGrids* pair = ui->pair_rooms;
    pair->setup(mst::PairKind::RoomItems);
    for (PairSide side : {PairSide::Chosen, PairSide::Choosable}) {
        pair->setColumns(side, ima020RoomHeader, {}, RoomColumns, RoomName);
        for (int c :
             {RoomNumber, RoomCode, RoomMaleLow, RoomMaleHigh, RoomFemaleLow, RoomFemaleHigh, RoomResultType, RoomUnit})
            pair->setAlignment(side, c, Qt::AlignHCenter);
        for (int c : {RoomAmount, RoomInsAmount})
            pair->setAlignment(side, c, Qt::AlignRight);
    }
    // Adding the panel to this layout takes it out of its place in the form and puts it between
    // the two grids.
    pair->middle()->addWidget(ui->pn_epgtyp);
    pair->setYearCombo(ui->cbx_examyy);
    connect(pair, &mst::PairedGrids::status, this, &TIMA020F1::status);

    // The room is looked up when a transfer runs, not when it is set up, so the lambdas follow the
    // node that is current at that moment. The guard stops a transfer when there is none.
    auto room = [this] { return ima020Node(ui->TreeView2); };
    auto hasRoom = [room] { return !room().isEmpty(); };
    auto reload = [this] { TreeView2Click(); };
    // A transfer from the chosen side takes items out of the room. The write receives a grid row,
    // removes that one item and returns the text to report; the reload then refills both sides.
    pair->setTransfer(PairSide::Chosen, {.guard = hasRoom,
                                         .write =
                                             [this, room](int r) {
                                                 StringGrid* g = ui->pair_rooms->chosen();
                                                 const QString code = g->cells(RoomCode, r).trimmed();
                                                 itm::RemoveRoomItems(room(), {code});
                                                 return code + u' ' + g->cells(RoomName, r).trimmed() +
                                                        QStringLiteral(" 자료가 삭제되었습니다.");
                                             },
                                         .finish = {},
                                         .reload = reload});
    // An item another workstation assigned meanwhile is counted without a write.
    pair->setTransfer(PairSide::Choosable, {.guard = hasRoom,
                                            .write =
                                                [this, room](int r) {
                                                    StringGrid* g = ui->pair_rooms->choosable();
                                                    const QString code = g->cells(RoomCode, r).trimmed();
                                                    const QString name = g->cells(RoomName, r).trimmed();
                                                    if (itm::AddRoomItems(room(), {{code, name}}) == 0)
                                                        return QString();
                                                    return code + u' ' + name +
                                                           QStringLiteral(" 자료가 등록되었습니다.");
                                                },
                                            .finish = {},
                                            .reload = reload});
}

void TIMA020F1::LoadRoomTree()
{
    // No room is current in a refilled tree, so neither side may keep rows of the previous one.
    ui->pair_rooms->reset(mst::PairSide::Chosen);
    ui->pair_rooms->reset(mst::PairSide::Choosable);
    kit::BusyCursor busy;
    ima020FillTree(ui->TreeView2, QStringLiteral("MNT"));
    busy.release();
}

// Writes the first n records of r to one side; n must not exceed what r holds. Passing 0 with an
// empty record clears the side, as TreeView2Click does.
void TIMA020F1::fillRoomGrid(bool chosen, int n, const RIMOCODET& r)
{
    const mst::PairSide side = chosen ? mst::PairSide::Chosen : mst::PairSide::Choosable;
    mst::PairedGrids* pair = ui->pair_rooms;
    pair->setRows(side, n);
    StringGrid* g = pair->grid(side);
    for (int i = 0; i < n; ++i) {
        const QStringList cells = {r.EXMCOD[i],
                                   r.EXMNME[i],
                                   fmt::Money(r.EXMAMT[i]),
                                   fmt::Money(r.INSAMT[i]),
                                   r.MALELP[i],
                                   r.MALEHP[i],
                                   r.FELELP[i],
                                   r.FELEHP[i],
                                   ima020ResultName(r.RSLTYP[i]),
                                   r.RSTUNT[i]};
        // The cells start at column RoomCode, so the running number is not written here, and their
        // order must follow the room columns from there on.
        g->setRow(i + 1, cells, RoomCode);
    }
}

void TIMA020F1::TreeView2Click()
{
    // Both sides are emptied before the room is checked, so with no room chosen nothing from the
    // last one stays visible.
    fillRoomGrid(true, 0, RIMOCODET());
    fillRoomGrid(false, 0, RIMOCODET());
    const QString room = ima020Node(ui->TreeView2);
    if (ui->TreeView2->topLevelItemCount() == 0 || room.isEmpty())
        return;
    kit::BusyCursor busy;
    RIMOCODET chosen;
    // The record is bound by reference and loaded while the arguments are evaluated, so
    // fillRoomGrid sees the rows that the returned count refers to.
    fillRoomGrid(true, chosen.ListItemsOfCode(QStringLiteral("MNT"), room, year(), {}), chosen);
    RIMOCODET choosable;
    // The choosable side is further narrowed by the print group in cbx_epgtyp; its first entry
    // carries an empty code.
    fillRoomGrid(false, choosable.ListSelectableItems(QStringLiteral("MNT"), room, ui->cbx_epgtyp->code(), year(), {}),
                 choosable);
    busy.release();
}

// Takes items out of the room: the chosen side is the source.
void TIMA020F1::bbt_Pagdn2Click() { ui->pair_rooms->runTransfer(mst::PairSide::Chosen); }

// Puts items into the room from the choosable side.
void TIMA020F1::bbt_Pagup2Click() { ui->pair_rooms->runTransfer(mst::PairSide::Choosable); }

// A right button press on one of the three grids opens the item search and moves to the item
// picked. That press is consumed even if the search is given up or the item isn't listed, so the
// grid never acts on it; other events pass through.
bool TIMA020F1::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, e);
    auto* m = static_cast<QMouseEvent*>(e);
    if (t != QEvent::MouseButtonPress || m->button() != Qt::RightButton)
        return QWidget::eventFilter(watched, e);
    StringGrid* g = nullptr;
    int col = 0;
    if (watched == ui->AdvStringGrid1->viewport()) {
        g = ui->AdvStringGrid1;
        col = ItemCode;
    } else if (watched == ui->AdvStringGrid2->viewport()) {
        g = ui->AdvStringGrid2;
        col = GrpCode;
    } else if (watched == ui->AdvStringGrid5->viewport()) {
        // No column is set, because the mapping grid shows the hospital's code but not the item
        // code; the search below goes through mappings_ instead.
        g = ui->AdvStringGrid5;
    }
    if (!g)
        return QWidget::eventFilter(watched, e);
    if (searchItem(year(), {})) {
        int row = -1;
        if (g == ui->AdvStringGrid5) {
            // Stops at the first match, and index i becomes grid row i + 1: an item found at index
            // 4 is on row 5.
            for (size_t i = 0; i < mappings_.size() && row < 0; ++i)
                if (mappings_[i].row.EXMCOD == G_RetCode)
                    row = int(i) + 1;
        } else {
            // ima020FindRow compares with the code exactly as given, so it is trimmed here.
            row = ima020FindRow(g, col, G_RetCode.trimmed());
        }
        if (row > 0) {
            // Setting the cell emits no cellClicked, so the matching click handler is called to
            // fill the editor or set the buttons for the new row.
            g->setCurrentCell(row, 0);
            if (g == ui->AdvStringGrid1)
                AdvStringGrid1Click();
            else if (g == ui->AdvStringGrid2)
                AdvStringGrid2Click();
            else
                AdvStringGrid5Click();
        }
    }
    return true;
}
