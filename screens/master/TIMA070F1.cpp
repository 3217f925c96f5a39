/*
 * Keeps a workplace's contract packages, its package groups with their members, and its extra
 * examination items with a yearly amount, one tab for each. A search fills the workplace grid of
 * the open tab, and the click handlers then load what depends on the chosen row, from workplace to
 * kind or group and on to a pair of chosen and choosable lists. The grids are the shared state:
 * columns beyond the captions hold codes, dates and plain amounts, and the writes read their keys
 * back from the current rows. Transfer buttons write through the callbacks set in SetupPairs,
 * while the save button and Enter go through the ima070 functions. A change of handler order can
 * therefore make a write use the key of another row.
 */
#include "screens/master/TIMA070F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/ListGrid.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Search.h"
#include "app/kit/WonEdit.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMA070F1.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKCDT.h"
#include "records/master/RIMPAKCMT.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/PairedGrids.h"
#include "screens/master/TIMA070F1Rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include <cmath>

using mst::PairSide;
namespace {

// A namespace-level object, so the screen is registered under its name when the program starts;
// the function creates a new screen on each call.
const qvs::ScreenRegistrar ima070Registration("IMA070F1",
                                              [](QWidget* parent) -> QWidget* { return new TIMA070F1(parent); });

// These endings start with a blank because a count or a code and name is put in front, as in "12"
// followed by the text.
const QString ima070Found = QStringLiteral(" 건의 자료가 조회되었습니다.");
const QString ima070Added = QStringLiteral(" 자료가 등록되었습니다.");
const QString ima070Changed = QStringLiteral(" 자료가 수정되었습니다.");
const QString ima070Removed = QStringLiteral(" 자료가 삭제되었습니다.");
// Open captions: the code that fills a list appends the count and the closing bracket, so the
// header of three workplaces ends in "(3)".
const QString ima070Workplaces = QStringLiteral("사업장명(");
const QString ima070Kinds = QStringLiteral("검진종류(");

// A stored amount as the plain cells hold it; a text that is no whole won as it is.
QString ima070Plain(const QString& text)
{
    // "12,000" comes back as "12000". The in-place amount edits and the value columns of the lists
    // depend on this form without separators.
    const std::optional<qint64> v = ima070::ParseAmount(text);
    return v ? QString::number(*v) : text.trimmed();
}

// An amount of the chosen packages as the lists show it, with thousands
// separators; a text that is no whole won as it is.
QString ima070Shown(const QString& text)
{
    const std::optional<qint64> v = ima070::ParseAmount(text);
    return v ? fmt::Money(*v) : text.trimmed();
}

// An amount as the lists show it: whole, with thousands separators.
QString ima070Money(const QString& text)
{
    return fmt::Money(fmt::Whole(text));
}

QString ima070Money(qint64 v)
{
    // Goes through the text form, so computed sums and stored amounts are formatted by the same
    // code.
    return ima070Money(QString::number(v));
}

QString ima070NotNumber(const QString& text)
{
    return u'\'' + text.trimmed() + QStringLiteral("'은(는) 숫자가 아닙니다.");
}

void ima070Upper(QLineEdit* e)
{
    // setText does not emit textEdited, so the handler does not call itself. It does move the
    // cursor to the end, so the position is put back: a "b" typed between "A" and "C" gives "ABC"
    // with the cursor still after the "B".
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        }
    });
}

// The first data row from `from` whose column holds the code; -1 for none.
int ima070FindRow(const StringGrid* g, int col, const QString& code, int from)
{
    // The code must come in trimmed, since only the cell is trimmed here. A search from row 0 can
    // also hit the header, which is why callers starting there accept only a result above 0.
    for (int r = from; r < g->rowCount(); ++r)
        if (g->cells(col, r).trimmed() == code)
            return r;
    return -1;
}

}  // namespace

// Builds the widgets, grids and pairs first and connects them afterwards. No records are read
// here; that waits for the first show, which runs FormShow.
TIMA070F1::TIMA070F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA070F1)
{
    ui->setupUi(this);
    for (auto [field, caption] : {std::pair{ui->ne_pkgamt, "묶음금액"}, std::pair{ui->ne_cstamt, "사업장금액"},
                                  std::pair{ui->ne_insamt, "공단금액"}, std::pair{ui->ne_cadamt, "회사부담"}})
        kit::WholeWonOnly(field, QString::fromUtf8(caption));
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMCCODMT, {ui->ed_dtlcod, ui->ed_dtlnme});
    // Closing the screen, by bbt_Exit too, destroys it, so nothing may keep using the pointer
    // after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    exmtyp_ = new QButtonGroup(ui->rg_exmtyp);
    // The button's id is the number after the last underscore of its object name: a name ending in
    // "_2" gives 2, one without a number gives 0. SearchWorkplaces uses the id as its filter, so
    // renaming a button in the form changes what it finds.
    for (QRadioButton* b : ui->rg_exmtyp->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        exmtyp_->addButton(b, b->objectName().section(u'_', -1).toInt());
    SetupGrids();
    SetupPairs();

    // Stays off until a click handler has a package or group row that can be deleted.
    ui->bbt_delete->setEnabled(false);
    mst::BindSearchKey(this, ui->bbt_Select);
    mst::BindEntryOrder({ui->ed_cst});
    mst::BindEntryOrder({ui->ed_pkg});
    mst::BindEntryOrder({ui->ed_exmcod});
    for (QLineEdit* e : {ui->ed_cst, ui->ed_pkg, ui->ed_dtlcod, ui->ed_exmcod})
        ima070Upper(e);

    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMA070F1::PageControl1Change);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA070F1::bbt_SelectClick);
    connect(exmtyp_, &QButtonGroup::idClicked, this, &TIMA070F1::bbt_SelectClick);
    // The name label belongs to the code last looked up, so typing clears it. bbt_cstClick fills
    // the field with setText, which emits no textEdited, and so the name it sets stays. The
    // package and item fields work the same way.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMA070F1::bbt_cstClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMA070F1::bbt_cstClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA070F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA070F1::bbt_deleteClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);

    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA070F1::AdvStringGrid1Click);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TIMA070F1::AdvStringGrid1Click);
    // activated comes from a choice by the user, not from setCurrentIndex, so filling the combo in
    // FormShow loads no packages.
    connect(ui->cbx_grptyp, qOverload<int>(&QComboBox::activated), this, &TIMA070F1::cbx_grptypChange);
    connect(ui->ed_pkg, &QLineEdit::textEdited, ui->pn_pkg, &QLabel::clear);
    connect(ui->ed_pkg, &QLineEdit::returnPressed, this, &TIMA070F1::bbt_pkgClick);
    connect(ui->bbt_pkg, &QPushButton::clicked, this, &TIMA070F1::bbt_pkgClick);
    connect(ui->pair_packages->chosen(), &StringGrid::cellClicked, this, &TIMA070F1::AdvStringGrid3Click);
    connect(ui->ed_pkgamt, &QLineEdit::returnPressed, this, &TIMA070F1::ed_pkgamtEnter);
    connect(ui->ed_insamt, &QLineEdit::returnPressed, this, &TIMA070F1::ed_insamtEnter);

    connect(ui->AdvStringGrid5, &StringGrid::cellClicked, this, &TIMA070F1::AdvStringGrid5Click);
    connect(ui->AdvStringGrid6, &StringGrid::cellClicked, this, &TIMA070F1::AdvStringGrid6Click);
    // The kind list is a filter for the packages a group may still take, so a click on a kind
    // reloads the same lists as a click on a group.
    connect(ui->AdvStringGrid9, &StringGrid::cellClicked, this, &TIMA070F1::AdvStringGrid6Click);
    connect(ui->bbt_newcod, &QPushButton::clicked, this, &TIMA070F1::bbt_newcodClick);
    // Enter walks through the group form from name to package, workplace and corporation amount;
    // the last step saves the group.
    connect(ui->ed_dtlnme, &QLineEdit::returnPressed, this, [this] {
        ui->ne_pkgamt->setFocus();
        ui->ne_pkgamt->selectAll();
    });
    connect(ui->ne_pkgamt, &QLineEdit::returnPressed, this, [this] {
        ui->ne_cstamt->setFocus();
        ui->ne_cstamt->selectAll();
    });
    connect(ui->ne_cstamt, &QLineEdit::returnPressed, this, &TIMA070F1::ne_cstamtEnter);
    connect(ui->ne_insamt, &QLineEdit::returnPressed, this, &TIMA070F1::ne_insamtEnter);

    connect(ui->AdvStringGrid10, &StringGrid::cellClicked, this, &TIMA070F1::AdvStringGrid10Click);
    connect(ui->AdvStringGrid13, &StringGrid::cellClicked, this, &TIMA070F1::AdvStringGrid13Click);
    connect(ui->ne_cadamt, &QLineEdit::returnPressed, this, &TIMA070F1::ne_cadamtEnter);
    connect(ui->ed_exmcod, &QLineEdit::textEdited, ui->pn_exmnme, &QLabel::clear);
    connect(ui->ed_exmcod, &QLineEdit::returnPressed, this, &TIMA070F1::bbt_exmcodClick);
    connect(ui->bbt_exmcod, &QPushButton::clicked, this, &TIMA070F1::bbt_exmcodClick);

    // Mouse presses in a scrolling grid arrive at its viewport, so a filter on the grid itself
    // would miss the right click.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid5})
        g->viewport()->installEventFilter(this);
    // These need the filter for three reasons: leaving an in-place edit commits it, Enter and
    // focus loss in a number edit are checked first, and the label has no double-click signal. The
    // casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(ui->ed_pkgamt), static_cast<QWidget*>(ui->ed_insamt),
                       static_cast<QWidget*>(ui->ne_pkgamt), static_cast<QWidget*>(ui->ne_cstamt),
                       static_cast<QWidget*>(ui->ne_insamt), static_cast<QWidget*>(ui->ne_cadamt),
                       static_cast<QWidget*>(ui->pn_grpviw)})
        w->installEventFilter(this);
}

TIMA070F1::~TIMA070F1()
{
    // Frees just the generated struct; the widgets are children of this one and go with it.
    delete ui;
}

void TIMA070F1::setLookup(Lookup lookup)
{
    // An empty function brings the search dialog back, because lookup() tests for one before it
    // calls it.
    lookup_ = std::move(lookup);
}

void TIMA070F1::SetupGrids()
{
    const QStringList workplace = {"순번", ima070Workplaces + QStringLiteral("0)")};
    kit::PrepareListGrid(ui->AdvStringGrid1, workplace, {34, 190}, 6);
    kit::PrepareListGrid(ui->AdvStringGrid5, workplace, {34, 190}, 6);
    kit::PrepareListGrid(ui->AdvStringGrid10, workplace, {34, 200}, 6);
    kit::PrepareListGrid(ui->AdvStringGrid2, {"순번", ima070Kinds + QStringLiteral("0)")}, {34, 140}, 6);
    // LoadGroups writes nine values to a row: the five under these captions, then the group code
    // and the three amounts without separators.
    kit::PrepareListGrid(ui->AdvStringGrid6, {"순번", "묶음그룹(0)", "묶음금액", "사업장금액", "공단금액"},
                         {34, 150, 58, 70, 58}, 9);
    kit::PrepareListGrid(ui->AdvStringGrid9, {"순번", ima070Kinds + QStringLiteral("0)")}, {34, 277}, 6);
    kit::PrepareListGrid(ui->AdvStringGrid13, {"순번", ima070Kinds + QStringLiteral("0)"), "추가금액"}, {34, 117, 79},
                         7);
}

// Gives the three pairs their columns and the callbacks that move a row across. A guard checks
// that the lists beside the pair have a row, write handles one row and returns its status text,
// empty when nothing was written, and reload reads the lists again.
void TIMA070F1::SetupPairs()
{
    const Qt::Alignment centre = Qt::AlignHCenter, right = Qt::AlignRight;

    // Contract packages of a workplace and kind.
    mst::PairedGrids* packages = ui->pair_packages;
    packages->setup(mst::PairKind::WorkplacePackages);
    const QList<int> packageWidths = {34, 34, 220, 70, 70, 68};
    packages->setColumns(PairSide::Chosen, {"순번", "차수", "선택된 묶음명(0)", "묶음금액", "공단금액", "회사부담"},
                         packageWidths, 17, ConName);
    packages->setColumns(PairSide::Choosable,
                         {"순번", "차수", "선택 가능한 묶음명(0)", "묶음금액", "공단금액", "회사부담"}, packageWidths,
                         17, ConName);
    for (PairSide s : {PairSide::Chosen, PairSide::Choosable}) {
        for (int c : {ConNumber, ConRound})
            packages->setAlignment(s, c, centre);
        for (int c : {ConAmount, ConInsAmount, ConCompanyAmount})
            packages->setAlignment(s, c, right);
    }
    packages->middle()->addWidget(ui->pn_pkgbar);
    for (QLineEdit* e : {ui->ed_pkgamt, ui->ed_insamt}) {
        // visualRect gives positions within the viewport, so the edits must be its children for
        // AdvStringGrid3Click to lay them exactly over the cells.
        e->setParent(packages->chosen()->viewport());
        e->setAlignment(Qt::AlignRight);
        e->hide();
    }

    // Members of a package group.
    mst::PairedGrids* groups = ui->pair_groups;
    groups->setup(mst::PairKind::WorkplaceKindPackages);
    groups->setColumns(PairSide::Chosen, {"순번", "검진종류", "차수", "선택된 묶음명(0)"}, {34, 58, 34, 296}, 15,
                       MemberName);
    groups->setColumns(PairSide::Choosable, {"순번", "검진종류", "차수", "선택 가능한 묶음명(0)"}, {34, 58, 34, 297},
                       13, MemberName);

    // Extra items of a workplace, year and kind.
    mst::PairedGrids* extras = ui->pair_extras;
    extras->setup(mst::PairKind::WorkplaceExtraItems);
    extras->setColumns(PairSide::Chosen, {"순번", "선택된 추가검사항목(0)", "검사금액"}, {34, 302, 70}, 6, ExtraName);
    extras->setColumns(PairSide::Choosable, {"순번", "선택 가능한 추가검사항목(0)", "검사금액"}, {34, 302, 71}, 6,
                       ExtraName);
    extras->middle()->addWidget(ui->pn_exmbar);

    for (mst::PairedGrids* p : {packages, groups, extras}) {
        p->setAlignment(PairSide::Chosen, ConNumber, centre);
        p->setAlignment(PairSide::Choosable, ConNumber, centre);
        p->setYearCombo(ui->cbx_examyy);
        // A pair passes its search kind and the year; the year goes in as the second code, and
        // just the code of the result is handed back.
        p->setSearcher([this](int kind, const QString& y) { return lookup(kind, {}, y, {}).first; });
        connect(p, &mst::PairedGrids::status, this, &TIMA070F1::say);
    }
    for (PairSide s : {PairSide::Chosen, PairSide::Choosable})
        groups->setAlignment(s, MemberRound, centre);
    extras->setAlignment(PairSide::Chosen, ExtraAmount, right);
    extras->setAlignment(PairSide::Choosable, ExtraAmount, right);

    // Column 0 holds the running number of a listed row, and cell() gives an empty text for the
    // header, so this is false for an empty list.
    auto hasRow = [this](const StringGrid* g) { return !cell(g, 0).isEmpty(); };

    // Adding a package takes the year's package-master amounts and today as start date.
    packages
        ->setTransfer(PairSide::Choosable,
                      {.guard = [this, hasRow] { return hasRow(ui->AdvStringGrid1) && hasRow(ui->AdvStringGrid2); },
                       .write =
                           [this](int r) {
                               StringGrid* g = ui->pair_packages->choosable();
                               const QString round = g->cells(OfferRoundKey, r).trimmed();
                               if (round.isEmpty())
                                   return QString();
                               const QString cust = cell(ui->AdvStringGrid1, ListCode),
                                             kind = cell(ui->AdvStringGrid2, ListCode);
                               const QString code = g->cells(OfferCode, r).trimmed(),
                                             name = g->cells(ConName, r).trimmed();
                               const QString today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
                               // The amounts come from the plain value columns, not from the cells
                               // shown, so no thousands separators reach the stored row.
                               const IMPAKCMTRow row{.CUSTCD = cust,
                                                     .EXMKND = kind,
                                                     .EXMSEQ = round,
                                                     .PKGCOD = code,
                                                     .STADAT = today,
                                                     .ENDDAT = QStringLiteral("99999999"),
                                                     .PKGNME = name,
                                                     .PKGAMT = g->cells(OfferAmountValue, r).trimmed(),
                                                     .CSTAMT = g->cells(OfferCompanyValue, r).trimmed(),
                                                     .INSAMT = g->cells(OfferInsValue, r).trimmed(),
                                                     .PKGTYP = g->cells(OfferSexType, r).trimmed(),
                                                     .USETYP = QStringLiteral("Y")};
                               // The start date is part of the key. Adding the package again on
                               // the same day updates that row, while on a later day the look-up
                               // misses and a second row with the new start is inserted.
                               if (RIMPAKCMT().SelectByKey(cust, kind, round, code, today) < 0) {
                                   RIMPAKCMT().Insert(row);
                                   return code + u' ' + name + ima070Added;
                               }
                               RIMPAKCMT().Update(row);
                               return code + u' ' + name + ima070Changed;
                           },
                       .finish = {},
                       .reload = [this] { LoadPackages(false); }});
    // Removing deletes the row outright; group entries naming the package stay.
    packages->setTransfer(PairSide::Chosen,
                          {.guard = [this, hasRow] { return hasRow(ui->AdvStringGrid1) && hasRow(ui->AdvStringGrid2); },
                           .write =
                               [this](int r) {
                                   StringGrid* g = ui->pair_packages->chosen();
                                   const QString round = g->cells(ConRoundKey, r).trimmed();
                                   if (round.isEmpty())
                                       return QString();
                                   const QString code = g->cells(ConCode, r).trimmed();
                                   // The start date kept in ConStart completes the key, so another
                                   // contract row of the same package with a different start
                                   // stays.
                                   RIMPAKCMT().Delete(cell(ui->AdvStringGrid1, ListCode),
                                                      cell(ui->AdvStringGrid2, ListCode), round, code,
                                                      g->cells(ConStart, r).trimmed());
                                   return code + u' ' + g->cells(ConName, r).trimmed() + ima070Removed;
                               },
                           .finish = {},
                           .reload = [this] { LoadPackages(false); }});

    auto hasGroup = [this, hasRow] { return hasRow(ui->AdvStringGrid5) && hasRow(ui->AdvStringGrid6); };
    groups->setTransfer(PairSide::Choosable, {.guard = hasGroup,
                                              .write =
                                                  [this](int r) {
                                                      StringGrid* g = ui->pair_groups->choosable();
                                                      // The two sides have their own key columns:
                                                      // AdvStringGrid6Click fills this one from
                                                      // NonMemberKindKey and the chosen one from
                                                      // MemberKindKey. A change of either must be made in
                                                      // both places.
                                                      const QString kind = g->cells(NonMemberKindKey, r).trimmed();
                                                      if (kind.isEmpty())
                                                          return QString();
                                                      const QString cust = cell(ui->AdvStringGrid5, ListCode),
                                                                    group = cell(ui->AdvStringGrid6, GroupKey);
                                                      const QString round = g->cells(NonMemberRoundKey, r).trimmed(),
                                                                    code = g->cells(NonMemberCode, r).trimmed();
                                                      // A member that is already stored is left as it is,
                                                      // unlike a contract package, which is updated. The
                                                      // empty text reports that nothing was added.
                                                      if (RIMPAKCDT().SelectByKey(cust, group, kind, round, code) >= 0)
                                                          return QString();
                                                      // The group's name is copied into each member row,
                                                      // taken from the group list and not from the name
                                                      // field, which may hold unsaved typing.
                                                      RIMPAKCDT().Insert({.CUSTCD = cust,
                                                                          .GRPCOD = group,
                                                                          .EXMKND = kind,
                                                                          .EXMSEQ = round,
                                                                          .PKGCOD = code,
                                                                          .GRPNME = cell(ui->AdvStringGrid6, GroupName),
                                                                          .USETYP = QStringLiteral("Y")});
                                                      return code + u' ' + g->cells(MemberKind, r).trimmed() +
                                                             ima070Added;
                                                  },
                                              .finish = {},
                                              .reload = [this] { AdvStringGrid6Click(); },
                                              .failed = QStringLiteral("ERROR : 자료가 등록되지 않았습니다.")});
    groups->setTransfer(PairSide::Chosen, {.guard = hasGroup,
                                           .write =
                                               [this](int r) {
                                                   StringGrid* g = ui->pair_groups->chosen();
                                                   const QString kind = g->cells(MemberKindKey, r).trimmed();
                                                   if (kind.isEmpty())
                                                       return QString();
                                                   const QString code = g->cells(MemberCode, r).trimmed();
                                                   // Removes the member row alone; the workplace's
                                                   // contract for the package is in another table and
                                                   // stays.
                                                   RIMPAKCDT().Delete(cell(ui->AdvStringGrid5, ListCode),
                                                                      cell(ui->AdvStringGrid6, GroupKey), kind,
                                                                      g->cells(MemberRoundKey, r).trimmed(), code);
                                                   return code + u' ' + g->cells(MemberKind, r).trimmed() +
                                                          ima070Removed;
                                               },
                                           .finish = {},
                                           .reload = [this] { AdvStringGrid6Click(); },
                                           .failed = QStringLiteral("ERROR : 자료가 삭제되지 않았습니다.")});

    auto hasWorkplace = [this, hasRow] { return hasRow(ui->AdvStringGrid10); };
    extras->setTransfer(PairSide::Choosable,
                        {.guard = hasWorkplace,
                         .write =
                             [this](int r) {
                                 StringGrid* g = ui->pair_extras->choosable();
                                 const QString item = g->cells(ExtraCode, r).trimmed();
                                 const QString cust = cell(ui->AdvStringGrid10, ListCode),
                                               kind = cell(ui->AdvStringGrid13, ListCode);
                                 // The item is keyed by year, workplace, kind and item code, so
                                 // the same item can be chosen again for another year or kind. The
                                 // row written below holds just these four values; the amount
                                 // shown beside the item is not stored with it.
                                 if (RIMCITEMT().SelectByKey(year(), cust, kind, item) >= 0)
                                     return QString();
                                 RIMCITEMT().Insert({.EXAMYY = year(), .CUSTCD = cust, .EXMKND = kind, .EXMCOD = item});
                                 return item + u' ' + g->cells(ExtraName, r).trimmed() + ima070Added;
                             },
                         .finish = {},
                         .reload = [this] { AdvStringGrid10Click(); },
                         .failed = QStringLiteral("ERROR : 자료가 등록되지 않았습니다.")});
    extras->setTransfer(PairSide::Chosen, {.guard = hasWorkplace,
                                           .write =
                                               [this](int r) {
                                                   StringGrid* g = ui->pair_extras->chosen();
                                                   const QString item = g->cells(ExtraCode, r).trimmed();
                                                   if (item.isEmpty())
                                                       return QString();
                                                   RIMCITEMT().Delete(year(), cell(ui->AdvStringGrid10, ListCode),
                                                                      cell(ui->AdvStringGrid13, ListCode), item);
                                                   return item + u' ' + g->cells(ExtraName, r).trimmed() +
                                                          ima070Removed;
                                               },
                                           .finish = {},
                                           .reload = [this] { AdvStringGrid10Click(); },
                                           .failed = QStringLiteral("ERROR : 자료가 삭제되지 않았습니다.")});
}

// Returning true ends the handling of an event here. Committing an in-place edit does not do so:
// its FocusOut still has to reach the line edit, which finishes its own focus handling.
bool TIMA070F1::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == ui->AdvStringGrid1->viewport()) {
            FindWorkplaceRow(ui->AdvStringGrid1);
            return true;
        }
        if (watched == ui->AdvStringGrid5->viewport()) {
            FindWorkplaceRow(ui->AdvStringGrid5);
            return true;
        }
    }
    if (type == QEvent::MouseButtonDblClick && watched == ui->pn_grpviw) {
        pn_grpviwDblClick();
        return true;
    }
    if (type == QEvent::FocusOut) {
        if (watched == ui->ed_pkgamt)
            ed_pkgamtExit();
        else if (watched == ui->ed_insamt)
            ed_insamtExit();
        // An amount edit would read a text that is no number as 0: keep the
        // text, so the save names it instead of storing 0.
        else if (qobject_cast<TNumEdit*>(watched) && !kit::TypedWon(static_cast<TNumEdit*>(watched)))
            return true;
    }
    if (type == QEvent::KeyPress && qobject_cast<TNumEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter on an unreadable amount stops here, before the edit can emit returnPressed, so the
        // Enter handlers do not run with that text in the field that sent it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && AmountRefused(static_cast<TNumEdit*>(watched)))
            return true;
    }
    return QWidget::eventFilter(watched, e);
}

// A test with a side effect: it shows the message itself when the text is no number. Callers join
// several calls with "||", so the first bad field stops the chain and only one message appears.
bool TIMA070F1::AmountRefused(const TNumEdit* edit)
{
    if (kit::TypedWon(edit))
        return false;
    qvs::showMessage(this, ima070NotNumber(edit->text()));
    return true;
}

QPair<QString, QString> TIMA070F1::lookup(int kind, const QString& code1, const QString& code2, const QString& text)
{
    // A look-up set through setLookup replaces the dialog completely. Callers take an empty code
    // as nothing chosen.
    if (lookup_)
        return lookup_(kind, code1, code2, text);
    kit::Search(this, kit::SearchKind(kind), {.text = text, .code1 = code1, .code2 = code2});
    // The dialog hands its result over in globals, so they are read straight after the call,
    // before another search can overwrite them.
    return {G_RetCode.trimmed(), G_RetName};
}

QString TIMA070F1::year() const
{
    // Read from the combo on each call; a new year therefore shows in the lists only with their
    // next load, while a write uses it at once.
    return ui->cbx_examyy->currentText().trimmed();
}

// The way the handlers read a selection. An empty text stands for no listed row, and they test for
// that before they load or write.
QString TIMA070F1::cell(const StringGrid* g, int col) const
{
    // The header row current means no listed row is: its counts are no workplace or kind.
    const int row = g->currentRow();
    return row < 1 ? QString() : g->cells(col, row).trimmed();
}

void TIMA070F1::say(const QString& text)
{
    ui->StatusBar1->setText(text);
}

// Each tab has its own workplace list, so a search has to ask for the one on view; the first tab
// is the default.
StringGrid* TIMA070F1::workplaceGrid() const
{
    switch (ui->PageControl1->currentIndex()) {
        case 1:
            return ui->AdvStringGrid5;
        case 2:
            return ui->AdvStringGrid10;
        default:
            return ui->AdvStringGrid1;
    }
}

// ---- the frame

void TIMA070F1::FormShow()
{
    // Old rows go first, so that nothing chosen earlier can serve as a key while the lists are
    // filled again.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid5, ui->AdvStringGrid6,
                          ui->AdvStringGrid9, ui->AdvStringGrid10, ui->AdvStringGrid13})
        ClearGrid(g);
    for (mst::PairedGrids* p : {ui->pair_packages, ui->pair_groups, ui->pair_extras}) {
        p->reset(PairSide::Chosen);
        p->reset(PairSide::Choosable);
    }
    // If another tab was open, this change emits currentChanged and runs a search through
    // PageControl1Change.
    ui->PageControl1->setCurrentIndex(0);
    LoadKinds();
    // No workplace is chosen yet, so the kinds are listed without amounts.
    LoadExtraKinds(false);
    mst::FillYears(ui->cbx_examyy);
    ui->cbx_grptyp->clearCodes();
    // The entry with the empty code comes first and is selected below; LoadPackages then passes an
    // empty group type on.
    ui->cbx_grptyp->addCode({}, QStringLiteral("선택안함"));
    RIMOCODMT nox;
    const int n = nox.ListUsed(QStringLiteral("NOX"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        ui->cbx_grptyp->addCode(nox.DTLCOD[i], nox.DTLNME[i]);
    ui->cbx_grptyp->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TIMA070F1::PageControl1Change()
{
    ui->bbt_delete->setEnabled(false);
    // The tab's own list may be empty or come from an earlier filter, so it is searched again on
    // each change.
    SearchWorkplaces();
}

void TIMA070F1::bbt_SelectClick()
{
    SearchWorkplaces();
}

// Fills the open tab's workplace list from the typed name or code and the type button, selects the
// first row and starts the chain of loads below it.
void TIMA070F1::SearchWorkplaces()
{
    StringGrid* g = workplaceGrid();
    ClearGrid(g);
    g->setCells(ListName, 0, ima070Workplaces + QStringLiteral("0 건)"));
    // The id is -1 with no button checked and 0 for one without a number; both mean no filter. An
    // id of 2 is passed on as "2".
    const int pos = exmtyp_->checkedId();
    kit::BusyCursor busy;
    RIMCUSTMT r;
    const int n = r.ListByNameOrCode(ui->ed_cst->text().trimmed(), QStringLiteral("1"), {},
                                     pos > 0 ? QString::number(pos) : QString(), {});
    busy.release();
    const int tab = ui->PageControl1->currentIndex();
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        // Without this the packages, groups or items of the workplace shown before would stay
        // beside an empty list.
        ClearTabLists(tab);
        return;
    }
    // Row 0 is the header, so three workplaces need four rows, and record i goes into row i + 1.
    g->setRowCount(n + 1);
    g->setCells(ListName, 0, ima070Workplaces + QString::number(n) + u')');
    for (int i = 0; i < n; ++i) {
        g->setRow(i + 1, {QString::number(i + 1), r.CUSTNM[i]});
        // The code goes into a column without a caption; it is what the load and write methods
        // read as the workplace key.
        g->setCells(ListCode, i + 1, r.CUSTCD[i]);
    }
    if (g == ui->AdvStringGrid10)
        kit::AlignColumns(g, {ListNumber}, Qt::AlignHCenter);
    say(QString::number(n) + ima070Found);
    // The loads are connected to clicks, not to a change of the current cell, so the tab's handler
    // is called by hand below.
    g->setCurrentCell(1, 0);
    if (tab == 1)
        AdvStringGrid5Click();
    else if (tab == 2)
        AdvStringGrid10Click();
    else
        AdvStringGrid1Click();
}

void TIMA070F1::ClearTabLists(int tab)
{
    mst::PairedGrids* pair = tab == 1 ? ui->pair_groups : tab == 2 ? ui->pair_extras : ui->pair_packages;
    // The in-place edits lie over rows that are about to go, so they are hidden before the pair is
    // reset.
    if (tab == 0)
        HideAmountEdits();
    if (tab == 1)
        kit::SizeListGrid(ui->AdvStringGrid6, GroupName, QStringLiteral("묶음그룹("), 0);
    pair->reset(PairSide::Chosen);
    pair->reset(PairSide::Choosable);
}

void TIMA070F1::bbt_cstClick()
{
    const auto [code, name] = lookup(0, QStringLiteral("1"), {}, ui->ed_cst->text().trimmed());
    if (code.isEmpty())
        return;
    // The chosen code replaces the typed text, so the search that follows lists by that code and
    // not by the first letters typed.
    ui->ed_cst->setText(code);
    ui->pn_cst->setText(name);
    SearchWorkplaces();
}

// Reached by a right click in the list: it moves to the chosen workplace without a new search. A
// code that is not listed, or is already current, changes nothing and reloads nothing.
void TIMA070F1::FindWorkplaceRow(StringGrid* grid)
{
    const QString code = lookup(0, QStringLiteral("1"), {}, {}).first;
    if (code.isEmpty())
        return;
    const int row = ima070FindRow(grid, ListCode, code, 1);
    if (row < 0 || row == grid->currentRow())
        return;
    grid->setCurrentCell(row, 0);
    if (grid == ui->AdvStringGrid5)
        AdvStringGrid5Click();
    else
        AdvStringGrid1Click();
}

void TIMA070F1::bbt_insertClick()
{
    switch (ui->PageControl1->currentIndex()) {
        case 0:
            SaveAmounts();
            break;
        case 1:
            SaveGroup();
            break;
        default:
            break;  // amounts are stored by Enter, items by the transfer buttons
    }
}

void TIMA070F1::bbt_deleteClick()
{
    const int tab = ui->PageControl1->currentIndex();
    // The third tab has nothing for this button to delete, so it is tested first and no
    // confirmation is asked there.
    if (tab == 2 || !mst::ConfirmDelete(this))
        return;
    if (tab == 0)
        DeletePackage();
    else
        DeleteGroup();
}

// ---- contract packages

void TIMA070F1::LoadKinds()
{
    StringGrid* g = ui->AdvStringGrid2;
    RIMOCODMT r;
    const int n = r.ListUsed(QStringLiteral("KND"), {}, QStringLiteral("COD"));
    // SizeListGrid sets the caption with the count and returns false for an empty list, in which
    // case there is no row to fill or select.
    if (!kit::SizeListGrid(g, ListName, ima070Kinds, n))
        return;
    for (int i = 0; i < n; ++i) {
        g->setRow(i + 1, {QString::number(i + 1), r.DTLNME[i]});
        g->setCells(ListCode, i + 1, r.DTLCOD[i]);
    }
    // A kind is current from the start, so a click on a workplace can load packages at once.
    g->setCurrentCell(1, 0);
}

void TIMA070F1::AdvStringGrid1Click()
{
    LoadPackages(false);
}

void TIMA070F1::cbx_grptypChange()
{
    // Tested before the call because LoadPackages hides the amount edits and turns the delete
    // button off even when nothing is selected.
    if (!cell(ui->AdvStringGrid1, ListName).isEmpty() && !cell(ui->AdvStringGrid2, ListName).isEmpty())
        LoadPackages(true);
}

// Lists the packages of the current workplace and kind on both sides. With choosableOnly the
// chosen side is left alone, so amounts typed there but not yet saved survive a change of the
// group type.
void TIMA070F1::LoadPackages(bool choosableOnly)
{
    HideAmountEdits();
    ui->bbt_delete->setEnabled(false);
    if (cell(ui->AdvStringGrid1, ListName).isEmpty() || cell(ui->AdvStringGrid2, ListName).isEmpty())
        return;
    const QString cust = cell(ui->AdvStringGrid1, ListCode), kind = cell(ui->AdvStringGrid2, ListCode);
    mst::PairedGrids* pair = ui->pair_packages;
    kit::BusyCursor busy;
    if (!choosableOnly) {
        RIMPAKCMT r;
        const int n = r.ListCurrent(cust, kind, {});
        pair->setRows(PairSide::Chosen, n);
        StringGrid* g = pair->chosen();
        for (int i = 0; i < n; ++i) {
            // Two calls fill one row: the visible cells from ConRound on, then the key from
            // ConRoundKey on. The amounts have no plain copy on this side, so SaveAmounts reads
            // the visible cells.
            g->setRow(i + 1,
                      {r.EXMSEQ[i], r.PKGNME[i], ima070Shown(r.PKGAMT[i]), ima070Shown(r.INSAMT[i]),
                       ima070Shown(r.CSTAMT[i])},
                      ConRound);
            g->setRow(i + 1, {r.EXMSEQ[i], r.PKGCOD[i], r.STADAT[i]}, ConRoundKey);
            g->setCells(ConSexType, i + 1, r.PKGTYP[i]);
        }
    }
    RIMPAKCMT r;
    const int n = r.ListUncontractedPackages(cust, kind, ui->cbx_grptyp->code(), year(), {});
    pair->setRows(PairSide::Choosable, n);
    StringGrid* g = pair->choosable();
    for (int i = 0; i < n; ++i) {
        g->setRow(
            i + 1,
            {r.EXMSEQ[i], r.PKGNME[i], ima070Money(r.PKGAMT[i]), ima070Money(r.INSAMT[i]), ima070Money(r.CSTAMT[i])},
            ConRound);
        // Mind the order: the visible cells above run package, corporation, company, while these
        // value columns run package, company, corporation. Swapping them would store the two
        // shares the wrong way round when a package is added.
        g->setRow(i + 1,
                  {r.EXMSEQ[i], r.PKGCOD[i], ima070Plain(r.PKGAMT[i]), ima070Plain(r.CSTAMT[i]),
                   ima070Plain(r.INSAMT[i]), r.PKGTYP[i]},
                  OfferRoundKey);
    }
    busy.release();
}

void TIMA070F1::bbt_pkgClick()
{
    const auto [code, name] = lookup(10, {}, {}, ui->ed_pkg->text().trimmed());
    if (code.isEmpty())
        return;
    ui->ed_pkg->setText(code);
    ui->pn_pkg->setText(name);
    StringGrid* g = ui->pair_packages->choosable();
    // The package is looked for among the choosable rows only; when it is not there, the field and
    // its name are filled but no row is selected.
    const int row = ima070FindRow(g, OfferCode, code, 0);
    if (row > 0)
        g->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TIMA070F1::HideAmountEdits()
{
    // Must come before the hides. Hiding an edit that has the focus sends it a FocusOut, which
    // calls CommitAmounts; with the row already at -1 that call returns without writing to a cell.
    editRow_ = -1;
    ui->ed_pkgamt->hide();
    ui->ed_insamt->hide();
}

// Opens the two amount edits over the clicked package row and allows its deletion. Clicking an
// empty row just closes them.
void TIMA070F1::AdvStringGrid3Click()
{
    HideAmountEdits();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->pair_packages->chosen();
    const int row = g->currentRow();
    if (row < 1 || g->cells(0, row).trimmed().isEmpty())
        return;
    ui->bbt_delete->setEnabled(true);
    // CommitAmounts writes to this row and not to the current one, because the current row can
    // already have moved on when the edit loses the focus.
    editRow_ = row;
    const QList<std::pair<QLineEdit*, int>> edits = {{ui->ed_pkgamt, ConAmount}, {ui->ed_insamt, ConInsAmount}};
    for (const auto& [edit, col] : edits) {
        // The place is worked out for the row as it is displayed at this moment, so it is set
        // again at each opening.
        edit->setGeometry(g->visualRect(g->model()->index(row, col)));
        edit->setText(ima070Plain(g->cells(col, row)));  // typed over without separators
        edit->show();
    }
    ui->ed_pkgamt->setFocus();
    ui->ed_pkgamt->selectAll();
}

// Takes the typed amounts into the grid row and works out the company's share; nothing is stored
// until SaveAmounts. Both texts must be whole won, whichever edit was left. The result tells the
// Enter handlers whether they may move on.
bool TIMA070F1::CommitAmounts(bool corporation)
{
    StringGrid* g = ui->pair_packages->chosen();
    // The message box below takes the focus from the edit, which would start a second commit and a
    // second message; committing_ stops that. The row test covers edits that are closed and rows
    // that a reload has removed.
    if (committing_ || editRow_ < 1 || editRow_ >= g->rowCount())
        return false;
    const QString pkgText = ui->ed_pkgamt->text().trimmed(), insText = ui->ed_insamt->text().trimmed();
    const std::optional<qint64> pkg = ima070::ParseAmount(pkgText), ins = ima070::ParseAmount(insText);
    if (!pkg || !ins) {
        // The cells keep their values.
        committing_ = true;
        // With both texts wrong the package amount is the one reported, matching the order on
        // screen.
        const QString& refused = pkg ? insText : pkgText;
        // A fraction of a won is a number, but no amount the clerk may type.
        qvs::showMessage(this, fmt::Amount(refused) ? fmt::NotWholeWonWords(pkg ? QStringLiteral("공단금액")
                                                                                : QStringLiteral("묶음금액"))
                                                    : ima070NotNumber(refused));
        committing_ = false;
        return false;
    }
    // Only the edited amount is written back, but the company share is renewed either way: package
    // 50,000 and corporation 30,000 give 20,000.
    if (corporation)
        g->setCells(ConInsAmount, editRow_, fmt::Money(*ins));
    else
        g->setCells(ConAmount, editRow_, fmt::Money(*pkg));
    g->setCells(ConCompanyAmount, editRow_, fmt::Money(*pkg - *ins));
    return true;
}

void TIMA070F1::ed_pkgamtExit()
{
    CommitAmounts(false);
}

void TIMA070F1::ed_insamtExit()
{
    CommitAmounts(true);
}

void TIMA070F1::ed_pkgamtEnter()
{
    if (!CommitAmounts(false))
        return;
    // Moving the focus sends FocusOut to the first edit and commits once more, with the same
    // values. After a refusal this is not reached and the clerk stays in the field.
    ui->ed_insamt->setFocus();
    ui->ed_insamt->selectAll();
}

void TIMA070F1::ed_insamtEnter()
{
    if (!CommitAmounts(true))
        return;
    StringGrid* g = ui->pair_packages->chosen();
    // Taken before the edits move, since AdvStringGrid3Click resets editRow_. With three packages
    // there are four rows: Enter in row 2 opens row 3, Enter in row 3 finds row 4 out of range and
    // closes the edits.
    const int next = editRow_ + 1;
    if (next < g->rowCount() && !g->cells(0, next).trimmed().isEmpty()) {
        g->setCurrentCell(next, 0);
        AdvStringGrid3Click();
    } else {
        HideAmountEdits();
    }
}

// Hands over the chosen rows of the current workplace and kind, changed or not, in one call. A
// package row must be current for the save to start, although it is not limited to that row.
void TIMA070F1::SaveAmounts()
{
    StringGrid* g = ui->pair_packages->chosen();
    if (cell(ui->AdvStringGrid1, ListName).isEmpty() || cell(ui->AdvStringGrid2, ListName).isEmpty() ||
        cell(g, ConName).isEmpty())
        return;
    QList<ima070::ContractAmounts> rows;
    // Rows without a running number are padding of the grid and are left out.
    for (int r = 1; r < g->rowCount(); ++r) {
        if (g->cells(0, r).trimmed().isEmpty())
            continue;
        auto at = [g, r](ContractCol c) { return g->cells(c, r).trimmed(); };
        rows.append({.EXMSEQ = at(ConRoundKey),
                     .PKGCOD = at(ConCode),
                     .PKGNME = at(ConName),
                     .STADAT = at(ConStart),
                     .PKGAMT = at(ConAmount),
                     .INSAMT = at(ConInsAmount),
                     .CSTAMT = at(ConCompanyAmount),
                     .PKGTYP = at(ConSexType)});
    }
    // Declared outside the lambda because the write runs inside WriteOrTell, while its result is
    // needed afterwards.
    ima070::StoredAmounts stored;
    if (!kit::WriteOrTell(this, QStringLiteral("묶음금액을 저장하지 못했습니다. 바뀐 자료는 없습니다."), [&] {
            stored = ima070::StoreContractAmounts(cell(ui->AdvStringGrid1, ListCode), cell(ui->AdvStringGrid2, ListCode),
                                                  rows);
        })) {
        say(QStringLiteral("ERROR : 자료가 수정되지 않았습니다."));
        return;
    }
    // A refusal of the amounts comes back as a text and not as a failure of the write. The lists
    // are not reloaded then, so the typed amounts stay in the cells for correction.
    if (!stored.problem.isEmpty()) {
        qvs::showMessage(this, stored.problem);
        return;
    }
    // Each text replaces the one before, so the status bar ends up showing the last row written.
    for (const QString& text : std::as_const(stored.written))
        say(text);
    LoadPackages(false);
}

void TIMA070F1::DeletePackage()
{
    StringGrid* g = ui->pair_packages->chosen();
    if (cell(ui->AdvStringGrid1, ListName).isEmpty() || cell(ui->AdvStringGrid2, ListName).isEmpty() ||
        cell(g, ConName).isEmpty())
        return;
    // Code and name are read before the write because the message is shown from them afterwards.
    const QString code = cell(g, ConCode), name = cell(g, ConName);
    if (!kit::WriteOrTell(this, QStringLiteral("묶음 자료를 삭제하지 못했습니다."), [&] {
            // Round, code and start date together name one contract row, as in the transfer back
            // to the choosable side.
            RIMPAKCMT().Delete(cell(ui->AdvStringGrid1, ListCode), cell(ui->AdvStringGrid2, ListCode), cell(g, ConRoundKey),
                               code, cell(g, ConStart));
        }))
        return;
    say(code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
    LoadPackages(false);
}

// ---- package groups

void TIMA070F1::AdvStringGrid5Click()
{
    ui->bbt_delete->setEnabled(false);
    if (cell(ui->AdvStringGrid5, ListName).isEmpty())
        return;
    // This label, not the list's current row, is the workplace that bbt_newcodClick and SaveGroup
    // work on.
    ui->pn_custcd->setText(cell(ui->AdvStringGrid5, ListCode));
    ui->pn_newcod->clear();  // a proposal holds for the workplace it was made for
    LoadGroups();
    // Comes before the group click, which reads the current kind to filter the packages that can
    // still be added.
    LoadContractedKinds();
    AdvStringGrid6Click();
}

void TIMA070F1::LoadGroups()
{
    StringGrid* g = ui->AdvStringGrid6;
    RIMCCODMT r;
    const int n = r.List(cell(ui->AdvStringGrid5, ListCode), QStringLiteral("PKG"), {}, {});
    // Without groups there is no group click to refill the members, so both sides are emptied
    // here.
    if (!kit::SizeListGrid(g, GroupName, QStringLiteral("묶음그룹("), n)) {
        ui->pair_groups->reset(PairSide::Chosen);
        ui->pair_groups->reset(PairSide::Choosable);
        return;
    }
    for (int i = 0; i < n; ++i) {
        // Shown and plain amounts run in the same order here: package, workplace, corporation. The
        // plain ones fill the edit fields when the group is clicked.
        g->setRow(i + 1, {QString::number(i + 1), r.DTLNME[i], ima070Money(r.PKGAMT[i]), ima070Money(r.CSTAMT[i]),
                          ima070Money(r.INSAMT[i]), r.DTLCOD[i], ima070Plain(r.PKGAMT[i]), ima070Plain(r.CSTAMT[i]),
                          ima070Plain(r.INSAMT[i])});
    }
    kit::AlignColumns(g, {GroupAmount, GroupCompanyAmount, GroupInsAmount}, Qt::AlignRight);
    g->setCurrentCell(1, 0);
}

void TIMA070F1::LoadContractedKinds()
{
    StringGrid* g = ui->AdvStringGrid9;
    // Remembered before the list is resized, because a click on a group or a kind ends by
    // reloading this very list and would otherwise lose the chosen kind.
    const QString current = cell(g, ListCode);
    RIMPAKCMT r;
    const int n = r.ListContractedKinds(cell(ui->AdvStringGrid5, ListCode), {});
    if (!kit::SizeListGrid(g, ListName, ima070Kinds, n))
        return;
    for (int i = 0; i < n; ++i) {
        g->setRow(i + 1, {QString::number(i + 1), r.KNDNME[i]});
        g->setCells(ListCode, i + 1, r.EXMKND[i]);
    }
    // A kind that is no longer listed gives -1, which max turns into 1, the first row.
    g->setCurrentCell(std::max(1, ima070FindRow(g, ListCode, current, 1)), 0);
}

// Shows the current group: its stored values in the edit fields, the computed amounts in the
// labels and its packages on both sides. Adding and removing members, clicking a kind and saving
// all come back here.
void TIMA070F1::AdvStringGrid6Click()
{
    ui->bbt_delete->setEnabled(false);
    StringGrid* groups = ui->AdvStringGrid6;
    if (cell(ui->AdvStringGrid5, ListName).isEmpty() || cell(groups, GroupName).isEmpty())
        return;
    ui->bbt_delete->setEnabled(true);
    const QString cust = cell(ui->AdvStringGrid5, ListCode), group = cell(groups, GroupKey);
    ui->ed_dtlcod->setText(group);
    ui->ed_dtlnme->setText(cell(groups, GroupName));
    ui->ne_pkgamt->setValue(double(fmt::Whole(cell(groups, GroupAmountValue))));
    ui->ne_cstamt->setValue(double(fmt::Whole(cell(groups, GroupCompanyValue))));
    ui->ne_insamt->setValue(double(fmt::Whole(cell(groups, GroupInsValue))));

    kit::BusyCursor busy;
    // These figures are computed for the chosen year and stand beside the stored ones for
    // comparison; a double click on pn_grpviw carries the total over into the edits.
    const ima070::GroupAmounts computed = ima070::ReadGroupAmounts(cust, group, year());
    ui->pn_cstamt->setText(ima070Money(computed.company));
    ui->pn_insamt->setText(ima070Money(computed.corporation));
    ui->pn_pkgamt->setText(ima070Money(computed.total()));

    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    mst::PairedGrids* pair = ui->pair_groups;
    RIMPAKCDT members;
    const int m = members.ListWithPackageNames(cust, group, {}, year(), {});
    pair->setRows(PairSide::Chosen, m);
    for (int i = 0; i < m; ++i) {
        // The round is shown with a suffix, as in "1차", which is why the bare round is kept apart
        // in the key columns for the delete. A kind code without a name gives an empty cell.
        pair->chosen()->setRow(
            i + 1, {kinds.value(members.EXMKND[i]), members.EXMSEQ[i] + QStringLiteral("차"), members.PKGNME[i]},
            MemberKind);
        pair->chosen()->setRow(i + 1, {members.EXMKND[i], members.EXMSEQ[i], members.PKGCOD[i]}, MemberKindKey);
    }
    RIMPAKCDT free;
    // The current kind narrows the choice; with no contracted kind it is passed as an empty text.
    const int n = free.ListUngroupedPackages(cust, group, cell(ui->AdvStringGrid9, ListCode), {});
    pair->setRows(PairSide::Choosable, n);
    for (int i = 0; i < n; ++i) {
        pair->choosable()->setRow(
            i + 1, {kinds.value(free.EXMKND[i]), free.EXMSEQ[i] + QStringLiteral("차"), free.PKGNME[i]}, MemberKind);
        pair->choosable()->setRow(i + 1, {free.EXMKND[i], free.EXMSEQ[i], free.PKGCOD[i]}, NonMemberKindKey);
    }
    // Placed after the kind has been used above, since this refills the list it was read from.
    LoadContractedKinds();
    busy.release();
}

void TIMA070F1::bbt_newcodClick()
{
    ui->ed_dtlcod->setEnabled(true);
    ui->ed_dtlcod->clear();
    ui->ed_dtlnme->clear();
    ui->bbt_delete->setEnabled(false);
    const QString cust = ui->pn_custcd->text();
    // With no workplace chosen the form is left empty and no number is proposed.
    if (cust.isEmpty())
        return;
    const qint64 number = ima070::ProposedGroupNumber(cust);
    // The bare number is kept in the label as the mark of a proposal. SaveGroup builds the
    // proposed code from it, and a click on a workplace or a finished save clears it.
    ui->pn_newcod->setText(QString::number(number));
    ui->ed_dtlcod->setText(ima070::GroupCode(number));
    ui->ed_dtlnme->setFocus();
    ui->ed_dtlnme->selectAll();
}

void TIMA070F1::ne_cstamtEnter()
{
    // The corporation's share is what the workplace does not pay: package 100,000 less workplace
    // 30,000 gives 70,000. It is an offer the clerk can type over.
    ui->ne_insamt->setValue(
        double(kit::TypedWon(ui->ne_pkgamt).value_or(0) - kit::TypedWon(ui->ne_cstamt).value_or(0)));
    ui->ne_insamt->setFocus();
    ui->ne_insamt->selectAll();
}

void TIMA070F1::ne_insamtEnter()
{
    // Both fields are tested here because the subtraction below takes their values without a
    // fallback.
    if (AmountRefused(ui->ne_pkgamt) || AmountRefused(ui->ne_insamt))
        return;
    // The reverse of ne_cstamtEnter: package 100,000 and corporation 60,000 make the workplace
    // amount 40,000. It must be set before the save, which reads the workplace amount and not the
    // corporation's.
    ui->ne_cstamt->setValue(double(*kit::TypedWon(ui->ne_pkgamt) - *kit::TypedWon(ui->ne_insamt)));
    SaveGroup();
}

void TIMA070F1::pn_grpviwDblClick()
{
    const qint64 total = fmt::Whole(ui->pn_pkgamt->text());
    // The computed total goes into both fields, so the workplace is taken to pay everything; Enter
    // in the workplace field then works out a corporation share of 0.
    ui->ne_pkgamt->setValue(double(total));
    ui->ne_cstamt->setValue(double(total));
}

// Stores the group in the edit fields for the workplace in pn_custcd, then reloads the lists
// around it. The checks run from code to name to amounts, and the first one that fails ends the
// save.
void TIMA070F1::SaveGroup()
{
    const QString cust = ui->pn_custcd->text();
    if (cust.isEmpty())
        return;
    const QString code = ui->ed_dtlcod->text().trimmed(), name = ui->ed_dtlnme->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("묶음그룹 코드가 없습니다."));
        ui->ed_dtlcod->setFocus();
        ui->ed_dtlcod->selectAll();
        return;
    }
    if (name.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("묶음그룹명이 없습니다."));
        ui->ed_dtlnme->setFocus();
        return;
    }
    if (AmountRefused(ui->ne_pkgamt) || AmountRefused(ui->ne_cstamt))
        return;
    // The corporation amount is not passed on; package and workplace amounts are the two that
    // define the group.
    const qint64 pkg = kit::TypedWon(ui->ne_pkgamt).value_or(0), cst = kit::TypedWon(ui->ne_cstamt).value_or(0);
    // Empty when no number was proposed, which is how the save tells a new group from a typed or
    // listed code.
    const QString proposed =
        ui->pn_newcod->text().isEmpty() ? QString() : ima070::GroupCode(ui->pn_newcod->text().toLongLong());
    ima070::SavedGroup saved;
    if (!kit::SaveOrTell(this, QStringLiteral("묶음그룹을"),
                         [&] { saved = ima070::SaveGroup(cust, code, name, pkg, cst, proposed); }))
        return;
    // The proposal is used up; left standing, it would make the next save of this group count as a
    // new one again.
    ui->pn_newcod->clear();
    // The list is reloaded only if it still stands on the saved workplace. The reload makes the
    // first group current, so the saved one has to be found again and clicked to bring its values
    // back.
    if (cell(ui->AdvStringGrid5, ListCode) == cust) {
        AdvStringGrid5Click();
        const int row = ima070FindRow(ui->AdvStringGrid6, GroupKey, saved.code, 1);
        if (row > 0) {
            ui->AdvStringGrid6->setCurrentCell(row, 0);
            AdvStringGrid6Click();
        }
    }
    // The code stored can differ from the one typed when a proposal was taken meanwhile, so the
    // field shows the one really used.
    ui->ed_dtlcod->setText(saved.code);
    say(saved.inserted ? QStringLiteral("자료가 저장 되었습니다.") : QStringLiteral("자료가 수정 되었습니다."));
    if (!proposed.isEmpty())
        mst::TellCodeTaken(this, code, saved.code);
}

void TIMA070F1::DeleteGroup()
{
    StringGrid* groups = ui->AdvStringGrid6;
    if (cell(ui->AdvStringGrid5, ListName).isEmpty() || cell(groups, GroupName).isEmpty())
        return;
    const QString code = cell(groups, GroupKey), name = cell(groups, GroupName);
    if (!kit::WriteOrTell(this, QStringLiteral("묶음그룹을 삭제하지 못했습니다. 바뀐 자료는 없습니다."), [&] {
            ima070::DeleteGroup(cell(ui->AdvStringGrid5, ListCode), code);
        }))
        return;
    // Reloaded before the message, so the status bar keeps the deletion text; code and name were
    // read while the row still existed.
    AdvStringGrid5Click();
    say(code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
}

// ---- extra items and yearly amounts

void TIMA070F1::LoadExtraKinds(bool withAmounts)
{
    StringGrid* g = ui->AdvStringGrid13;
    // The row number is enough to restore the selection, because the list of kinds does not depend
    // on the workplace.
    const int current = g->currentRow();
    RIMOCODMT r;
    const int n = r.ListUsed(QStringLiteral("KND"), {}, QStringLiteral("COD"));
    QHash<QString, QString> amounts;
    if (withAmounts) {
        RIMCUSTAT a;
        // The stored amounts are gathered by kind first, so the loop below needs no query of its
        // own for each kind.
        const int k = a.ListByWorkplace(year(), cell(ui->AdvStringGrid10, ListCode));
        for (int i = 0; i < k; ++i)
            amounts.insert(a.EXMKND[i], a.CADAMT[i]);
    }
    if (!kit::SizeListGrid(g, ListName, ima070Kinds, n))
        return;
    for (int i = 0; i < n; ++i) {
        // A kind without a stored amount counts as "0". Without amounts the visible cell stays
        // blank, but the value column still holds that 0.
        const QString amount = ima070Plain(amounts.value(r.DTLCOD[i], QStringLiteral("0")));
        g->setRow(i + 1, {QString::number(i + 1), r.DTLNME[i], withAmounts ? ima070Money(amount) : QString()});
        g->setRow(i + 1, {r.DTLCOD[i], amount}, ListCode);
    }
    kit::AlignColumns(g, {ListNumber}, Qt::AlignHCenter);
    kit::AlignColumns(g, {ListAmount}, Qt::AlignRight);
    // Row 3 of five kinds stays row 3; a current header row or one beyond the list falls back to
    // row 1.
    g->setCurrentCell(current >= 1 && current <= n ? current : 1, 0);
}

void TIMA070F1::AdvStringGrid10Click()
{
    if (cell(ui->AdvStringGrid10, ListName).isEmpty())
        return;
    // The amounts belong to one workplace and year, so they are read again before the kind's items
    // are shown.
    LoadExtraKinds(true);
    AdvStringGrid13Click();
}

void TIMA070F1::AdvStringGrid13Click()
{
    ui->bbt_delete->setEnabled(false);
    // Cleared before the test, so that an amount of the previous workplace does not remain when
    // there is no row.
    ui->ne_cadamt->setValue(0);
    ui->pn_cadamt->clear();
    if (cell(ui->AdvStringGrid10, ListName).isEmpty())
        return;
    const QString cust = cell(ui->AdvStringGrid10, ListCode), kind = cell(ui->AdvStringGrid13, ListCode);
    // The edit takes the stored yearly amount, while pn_cadamt below shows the sum of the items,
    // so the two can be compared.
    ui->ne_cadamt->setValue(double(fmt::Whole(cell(ui->AdvStringGrid13, ListAmountValue))));
    mst::PairedGrids* pair = ui->pair_extras;
    kit::BusyCursor busy;
    RIMCITEMT items;
    const int m = items.ListItems(year(), cust, kind, {});
    pair->setRows(PairSide::Chosen, m);
    qint64 sum = 0;
    for (int i = 0; i < m; ++i) {
        pair->chosen()->setRow(i + 1, {items.EXMNME[i], ima070Money(items.EXMAMT[i])}, ExtraName);
        pair->chosen()->setCells(ExtraCode, i + 1, items.EXMCOD[i]);
        // Two chosen items of 15,000 and 5,000 show 20,000. The sum is for display; Enter in
        // ne_cadamt stores the typed amount and not this one.
        sum += fmt::Whole(items.EXMAMT[i]);
    }
    ui->pn_cadamt->setText(ima070Money(sum));
    RIMCITEMT free;
    const int n = free.ListSelectableItems(year(), cust, kind, {});
    pair->setRows(PairSide::Choosable, n);
    for (int i = 0; i < n; ++i) {
        pair->choosable()->setRow(i + 1, {free.EXMNME[i], ima070Money(free.EXMAMT[i])}, ExtraName);
        pair->choosable()->setCells(ExtraCode, i + 1, free.EXMCOD[i]);
    }
    busy.release();
}

void TIMA070F1::ne_cadamtEnter()
{
    StringGrid* kinds = ui->AdvStringGrid13;
    const QString kind = cell(kinds, ListCode);
    // The amount is tested last, so no message about it appears when there is no workplace or kind
    // to store it for.
    if (cell(ui->AdvStringGrid10, ListName).isEmpty() || kind.isEmpty() || AmountRefused(ui->ne_cadamt))
        return;
    const qint64 amount = kit::TypedWon(ui->ne_cadamt).value_or(0);
    bool inserted = false;
    if (!kit::WriteOrTell(this, QStringLiteral("추가금액을 저장하지 못했습니다."), [&] {
            // The result says whether the year's row was new, which decides the status text below.
            inserted = ima070::StoreYearlyAmount(year(), cell(ui->AdvStringGrid10, ListCode), kind, amount);
        }))
        return;
    say(inserted ? QStringLiteral("자료가 저장 되었습니다. - IMCUSTAT")
                 : QStringLiteral("자료가 수정 되었습니다. - IMCUSTAT"));
    // The row is corrected in place without a reload. Both columns must change together: the first
    // is what is seen, the second is what AdvStringGrid13Click puts back into the edit.
    kinds->setCells(ListAmount, kinds->currentRow(), ima070Money(amount));
    kinds->setCells(ListAmountValue, kinds->currentRow(), QString::number(amount));
}

void TIMA070F1::bbt_exmcodClick()
{
    const auto [code, name] = lookup(6, {}, {}, ui->ed_exmcod->text().trimmed());
    if (code.isEmpty())
        return;
    ui->ed_exmcod->setText(code);
    ui->pn_exmnme->setText(name);
    StringGrid* g = ui->pair_extras->choosable();
    const int row = ima070FindRow(g, 5, code, 0);
    // Row 0 is the header, so only a listed item is selected; the row becomes current but is not
    // added by this.
    if (row > 0)
        g->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
