/*
 * Maintains the examinee master: a workplace or a looked-up person fills the list, a chosen row
 * fills the edits, and a save or delete goes through the ima050 functions and then lists again. A
 * second grid takes lines from a CSV file, matches them to stored examinees by resident number and
 * stores the employee and insurance numbers of the matched lines. The list keeps unformatted
 * values in hidden columns, so the edits load from the grid without another query. Look-ups hand
 * back their result in G_RetCode, G_RetName and G_RetItems. Filling an edit also fires its change
 * handler, so the order of filling matters.
 */
#include "screens/master/TIMA050F1.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMA050F1.h"

#include "app/common/SqlScript.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Config.h"
#include "platform/core/FileRead.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMPATBAT.h"
#include "screens/master/ExamineeMaster.h"
#include "screens/master/MasterWidgets.h"

#include <QButtonGroup>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>

namespace {

// Constructing this constant during static initialization registers the factory under the screen's
// id. Nothing else refers to it.
const qvs::ScreenRegistrar ima050Registration("IMA050F1", [](QWidget* parent) -> QWidget* {
    return new TIMA050F1(parent);
});

// The function-local static is built on first use, so a chooser can be installed before a screen
// exists. One chooser serves every instance of the screen, and an empty one means the file dialog.
TIMA050F1::FileChooser& ima050Chooser()
{
    static TIMA050F1::FileChooser chooser;
    return chooser;
}

// Headings, widths and the shown array of bbt_SelectClick run in parallel, 22 entries each. A
// column added to one has to be added to the others at the same place.
const QStringList ima050ListHeader = {"순번",     "수진번호", "수진자명(0)", "주민번호", "성별",     "연령",
                                      "보험증번호", "전화번호", "휴대전화",    "사업장명", "생년월일", "사원번호",
                                      "부서명",   "회사전화", "회사팩스",    "입사일자", "전입일자", "이메일",
                                      "우편번호", "주소",     "동이하",      "작업공정"};
const int ima050ListWidths[] = {34, 58, 85, 95, 34, 34, 70, 90, 90, 199, 70, 58, 150, 90, 90, 70, 70, 150, 58, 200, 250, 120};
const QStringList ima050ImportHeader = {"주민번호(0)", "사원번호", "수진자명", "수진번호", "보험증번호"};
const int ima050ImportWidths[] = {100, 58, 60, 58, 80};

// Columns past the last heading are hidden but still hold data, which the screen reads back later.
// The widths array carries no length of its own, so it is read only as far as there are headings.
// One heading row and one blank row are the smallest grid.
void ima050Setup(StringGrid* grid, const QStringList& headers, const int* widths, int cols)
{
    grid->setColCount(cols);
    grid->setRowCount(2);
    grid->setFixedRows(1);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < cols; ++c) {
        grid->setCells(c, 0, headers.value(c));
        grid->setColumnHidden(c, c >= headers.size());
        if (c < headers.size())
            grid->setColumnWidth(c, widths[c]);
    }
}

void ima050Put(StringGrid* grid, int col, int row, const QString& text, bool centred)
{
    grid->setCells(col, row, text);
    // The text goes in first, since the alignment is set on the cell's item. Note the argument
    // order: item takes the row first, setCells the column.
    if (GridItem* it = grid->item(row, col))
        it->setTextAlignment(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
}

// A stored digit minus one chooses the item; anything else leaves the choice.
void ima050Choose(QButtonGroup* g, const QString& stored)
{
    // A stored "2" checks button 1. A stored "0" gives -1, which no button carries, so nothing
    // changes, and the same holds for empty text, where the conversion fails.
    bool ok = false;
    const int i = stored.trimmed().toInt(&ok) - 1;
    if (ok && g->button(i))
        g->button(i)->setChecked(true);
}

// Rows the check found are painted by the screen: money green when current,
// else cream; blue 굴림체 9, the text 3 pixels in from the top-left corner.
class Ima050MarkDelegate : public QStyledItemDelegate {
public:
    // The grid becomes the delegate's parent because setItemDelegate takes no ownership. The
    // delegate thus goes with the grid and grid_ stays valid.
    explicit Ima050MarkDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The heading row and unmarked rows keep the standard painting. The mark sits in a column
        // without a heading, so it shows only through this colouring.
        if (index.row() < 1 || grid_->cells(TIMA050F1::ImpMark, index.row()).isEmpty()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The painter is shared by the cells painted after this one; without save and restore the
        // font and pen would carry over to them.
        p->save();
        const bool current = index.row() == grid_->currentRow();
        p->fillRect(option.rect, current ? QColor(192, 220, 192) : QColor(254, 244, 226));
        QFont f(QStringLiteral("굴림체"));
        f.setPointSize(9);
        p->setFont(f);
        p->setPen(Qt::blue);
        p->drawText(option.rect.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        p->restore();
    }

private:
    StringGrid* grid_;
};

}  // namespace

void TIMA050F1::setFileChooser(FileChooser chooser)
{
    // Replaces the chooser for all instances of the screen; passing an empty one brings the file
    // dialog back.
    ima050Chooser() = std::move(chooser);
}

TIMA050F1::TIMA050F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA050F1)
{
    ui->setupUi(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMPATBAT, {ui->ed_patnme, ui->ed_patnum, ui->ed_insuno, ui->ed_telno1, ui->ed_telno2,
                                   ui->ed_telno3, ui->ed_telno4, ui->ed_addrs2, ui->ed_email, ui->ed_empnum,
                                   ui->ed_deptnm, ui->ed_prognm, ui->ed_class2, ui->ed_class3});
    // The edits in the list above are named ed_ plus their column. This one is not, so its column
    // is given by name.
    qvs::LimitToColumn(IMPATBAT, "ADDRS1", ui->pn_addrs1);
    // Closing the screen also deletes it, so a pointer to it must not be used after bbt_Exit.
    setAttribute(Qt::WA_DeleteOnClose);
    // Button ids start at 0 while the stored digits start at 1: ima050Choose subtracts one and
    // bbt_insertClick adds it back.
    jobtyp_ = kit::NumberedRadios(ui->rg_jobtyp, 0);
    pocket_ = kit::NumberedRadios(ui->rg_pocket, 1);
    mst::SetMask(ui->me_resno, mst::Mask::Resident);
    mst::SetMask(ui->me_resno2, mst::Mask::Resident);
    for (QLineEdit* e : {ui->me_bitdat, ui->me_ipsadt, ui->me_jnipdt})
        mst::SetMask(e, mst::Mask::Date);
    mst::SetMask(ui->me_zipcod, mst::Mask::Postal);
    ui->ed_insuno->setMaxLength(11);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_custcd});
    ima050Setup(ui->AdvStringGrid1, ima050ListHeader, ima050ListWidths, LstColumns);
    ima050Setup(ui->AdvStringGrid2, ima050ImportHeader, ima050ImportWidths, ImpColumns);
    ui->AdvStringGrid2->setItemDelegate(new Ima050MarkDelegate(ui->AdvStringGrid2));
    // Delete opens only once AdvStringGrid1Click has loaded a listed examinee.
    ui->bbt_delete->setEnabled(false);

    mst::HideBehindPanel(ui->Panel1, {ui->bbt_conver2});
    mst::BindSearchKey(this, ui->bbt_Select);
    // A click selects an edit's text; Enter is the screen's own (eventFilter).
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        mst::BindEntryOrder({e});
        // Qt asks the filter installed last first, so this screen sees Enter before any filter
        // that BindEntryOrder puts on the edit.
        e->installEventFilter(this);
    }
    // Mouse events of a table arrive at its viewport, not at the table itself, so the right press
    // has to be caught there.
    ui->AdvStringGrid1->viewport()->installEventFilter(this);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA050F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA050F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA050F1::bbt_deleteClick);
    connect(ui->bbt_conver2, &QPushButton::clicked, this, &TIMA050F1::bbt_conver2Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMA050F1::bbt_cstClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TIMA050F1::bbt_patClick);
    connect(ui->bbt_zipcod, &QPushButton::clicked, this, &TIMA050F1::bbt_zipcodClick);
    connect(ui->bbt_custcd, &QPushButton::clicked, this, &TIMA050F1::bbt_custcdClick);
    connect(ui->bbt_jikjcd, &QPushButton::clicked, this, &TIMA050F1::bbt_jikjcdClick);
    connect(ui->bbt_prognm, &QPushButton::clicked, this, &TIMA050F1::bbt_prognmClick);
    connect(ui->bbt_filopn, &QPushButton::clicked, this, &TIMA050F1::bbt_filopnClick);
    connect(ui->bbt_search, &QPushButton::clicked, this, &TIMA050F1::bbt_searchClick);
    connect(ui->FlatButton1, &QPushButton::clicked, this, &TIMA050F1::FlatButton1Click);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA050F1::AdvStringGrid1Click);
    // The delegate colours the current row differently across all its cells, so a change of row
    // repaints the whole viewport to bring both the old and the new row up to date.
    connect(ui->AdvStringGrid2, &StringGrid::currentCellChanged, ui->AdvStringGrid2->viewport(),
            qOverload<>(&QWidget::update));
    // textChanged also fires when the program sets the text, so loading a row from the list runs
    // these derivations too.
    connect(ui->me_resno, &QLineEdit::textChanged, this, &TIMA050F1::me_resnoChange);
    connect(ui->me_resno2, &QLineEdit::textChanged, this, &TIMA050F1::me_resno2Change);
    // A name describes only the code it was looked up for, so each edit of the code drops it. Code
    // that fills both must set the code first.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_custcd, &QLineEdit::textChanged, ui->pn_custnm, &QLabel::clear);
    connect(ui->ed_jikjcd, &QLineEdit::textChanged, ui->pn_jikjnm, &QLabel::clear);
    connect(ui->ed_progcd, &QLineEdit::textChanged, ui->ed_prognm, &QLineEdit::clear);
    // pn_res is the person filter of bbt_SelectClick. Emptying it here keeps a changed name from
    // listing the person looked up before.
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this] {
        for (QLabel* l : {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age})
            l->clear();
    });
}

TIMA050F1::~TIMA050F1() = default;

bool TIMA050F1::eventFilter(QObject* watched, QEvent* e)
{
    // The press is swallowed, so a right press opens the search without selecting the row under
    // the pointer.
    if (watched == ui->AdvStringGrid1->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        findInList();
        return true;
    }
    if (e->type() == QEvent::FocusOut) {
        // Leaving the edit, not the window or into a menu.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
            return false;
        if (watched == ui->me_resno)
            me_resnoExit();
        else if (watched == ui->me_resno2)
            me_resno2Exit();
        // The edit still has to process its own loss of focus, so the event is passed on. The
        // result of the exit check is not used here.
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Enter runs the edit's look-up, saves from the last edit, or moves on.
    const std::pair<QObject*, void (TIMA050F1::*)()> actions[] = {
        {ui->ed_cst, &TIMA050F1::bbt_cstClick},         {ui->ed_pat, &TIMA050F1::bbt_patClick},
        {ui->me_zipcod, &TIMA050F1::bbt_zipcodClick},   {ui->ed_custcd, &TIMA050F1::bbt_custcdClick},
        {ui->ed_jikjcd, &TIMA050F1::bbt_jikjcdClick},   {ui->ed_progcd, &TIMA050F1::bbt_prognmClick},
        {ui->ed_class3, &TIMA050F1::bbt_insertClick},
    };
    // The look-up edits are absent from the moves table below because a successful look-up sets
    // the focus itself: the workplace search, for instance, goes on to ed_empnum, where the chain
    // of moves resumes. When nothing is chosen, the focus is not moved from here.
    for (const auto& [edit, action] : actions)
        if (watched == edit) {
            (this->*action)();
            return true;
        }
    const std::pair<QObject*, QLineEdit*> moves[] = {
        {ui->ed_patnme, ui->me_resno},  {ui->me_resno, ui->me_bitdat},  {ui->me_resno2, ui->me_bitdat},
        {ui->ed_patnum, ui->me_bitdat}, {ui->me_bitdat, ui->ed_insuno}, {ui->ed_insuno, ui->ed_telno1},
        {ui->ed_telno1, ui->ed_telno2}, {ui->ed_telno2, ui->me_zipcod}, {ui->pn_addrs1, ui->ed_addrs2},
        {ui->ed_addrs2, ui->ed_email},
        {ui->ed_email, ui->ed_custcd},  {ui->ed_empnum, ui->ed_deptnm}, {ui->ed_deptnm, ui->ed_jikjcd},
        {ui->ed_prognm, ui->me_ipsadt}, {ui->me_ipsadt, ui->me_jnipdt}, {ui->me_jnipdt, ui->ed_telno3},
        {ui->ed_telno3, ui->ed_telno4}, {ui->ed_telno4, ui->ed_class2}, {ui->ed_class2, ui->ed_class3},
    };
    for (const auto& [edit, next] : moves)
        if (watched == edit) {
            // Leaving me_resno or me_resno2 this way sends a FocusOut through this same filter, so
            // the resident number is checked before selectAll runs.
            next->setFocus();
            next->selectAll();
            return true;
        }
    return false;
}

void TIMA050F1::status(const QString& text)
{
    ui->StatusBar1->showMessage(text);
}

void TIMA050F1::refuse(const QString& text, QWidget* focus)
{
    // The message comes first and the focus is set once it is closed. Selecting the text lets the
    // next keystroke replace the refused entry. A null focus shows the message alone.
    qvs::showMessage(this, text);
    if (focus) {
        focus->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(focus))
            e->selectAll();
    }
}

void TIMA050F1::FormShow()
{
    // Hiding the tab is not the only guard: bbt_conver2Click and FlatButton1Click test for an
    // administrator again.
    ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet3), ima050::IsAdministrator());
    kit::TypeAddressWhileNoPostalCodes({ui->pn_addrs1});
    ClearGrid(ui->AdvStringGrid1);
    ClearGrid(ui->AdvStringGrid2);
    ClearEdits();
    LoadCodeLists();
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    ui->ed_cst->setFocus();
}

// Clearing a filled resident number fires its change handler, which sets pn_reschk to N, so the
// next number entered derives a birth date again.
void TIMA050F1::ClearEdits()
{
    for (QLineEdit* e : {ui->me_resno, ui->me_resno2, ui->ed_patnme, ui->ed_patnum, ui->me_bitdat, ui->ed_telno1,
                         ui->ed_telno2, ui->ed_telno3, ui->ed_telno4, ui->me_zipcod, ui->pn_addrs1, ui->ed_addrs2,
                         ui->ed_email, ui->ed_custcd, ui->ed_empnum, ui->ed_deptnm, ui->ed_jikjcd, ui->ed_progcd,
                         ui->ed_prognm, ui->me_ipsadt, ui->me_jnipdt})
        e->clear();
    // Clearing an edit that is already empty emits no signal, so the labels tied to the codes are
    // emptied here as well.
    for (QLabel* l : {ui->pn_custnm, ui->pn_jikjnm})
        l->clear();
}

void TIMA050F1::LoadCodeLists()
{
    ui->cbx_exmtyp->fillFromGroup(QStringLiteral("TYP"));
    ui->cbx_class1->fillFromGroup(QStringLiteral("CLA"), QStringLiteral("선택하세요!!!"));
}

// The text of the code edit starts the search; a null edit starts it empty. The fill step runs at
// once, while the result globals still hold this search's answer, and is skipped when no code
// comes back, so the fields then keep their content.
void TIMA050F1::codeSearch(int kind, const QString& code1, QLineEdit* code, const std::function<void()>& fill)
{
    kit::Search(this, kit::SearchKind(kind), {.text = code ? code->text().trimmed() : QString(), .code1 = code1});
    if (!G_RetCode.isEmpty())
        fill();
}

void TIMA050F1::bbt_cstClick()
{
    codeSearch(0, QStringLiteral("1"), ui->ed_cst, [this] {
        ui->ed_cst->setText(G_RetCode);
        ui->pn_cst->setText(G_RetName);
        // The list is queried at once with the chosen code, which therefore has to be in ed_cst by
        // now.
        bbt_SelectClick();
    });
}

void TIMA050F1::bbt_zipcodClick()
{
    // An address edit that accepts typing means the address is entered by hand: the user is told
    // so and put there, and no search opens.
    if (!ui->pn_addrs1->isReadOnly()) {
        status(kit::TypeAddressText());
        ui->pn_addrs1->setFocus();
        ui->pn_addrs1->selectAll();
        return;
    }
    codeSearch(3, {}, nullptr, [this] {
        // The search result is set through the mask helper, and saving reads the digits back with
        // mst::Digits, so the mask's separators do not reach the stored value.
        mst::SetDigits(ui->me_zipcod, G_RetCode);
        ui->pn_addrs1->setText(G_RetName);
        ui->ed_addrs2->setFocus();
    });
}

void TIMA050F1::bbt_custcdClick()
{
    codeSearch(0, QStringLiteral("1"), ui->ed_custcd, [this] {
        ui->ed_custcd->setText(G_RetCode);
        ui->pn_custnm->setText(G_RetName);
        ui->ed_empnum->setFocus();
    });
}

void TIMA050F1::bbt_jikjcdClick()
{
    codeSearch(19, QStringLiteral("JKJ"), ui->ed_jikjcd, [this] {
        ui->ed_jikjcd->setText(G_RetCode);
        ui->pn_jikjnm->setText(G_RetName);
        ui->ed_progcd->setFocus();
    });
}

void TIMA050F1::bbt_prognmClick()
{
    codeSearch(20, QStringLiteral("PRO"), ui->ed_progcd, [this] {
        ui->ed_progcd->setText(G_RetCode);
        ui->ed_prognm->setText(G_RetName);
        ui->ed_prognm->setFocus();
    });
}

void TIMA050F1::bbt_patClick()
{
    const QString text = ui->ed_pat->text().trimmed();
    if (text.isEmpty()) {
        refuse(QStringLiteral("수진자명이 없습니다."), ui->ed_pat);
        return;
    }
    // The result globals outlive a look-up. Without this a code from an earlier search would pass
    // for the answer when this one brings none.
    G_RetCode.clear();
    TQVPATSF1::Lookup(text);
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    // The dashes go because pn_res is handed to the query as it stands, and the other resident
    // numbers here are compared as bare digits.
    const QString resno = ReplaceChar(G_RetItems[1], QStringLiteral("-"), {});
    const QString name = G_RetName;
    ui->ed_pat->setText(G_RetCode);  // empties the panels
    ui->pn_pat->setText(name);
    ui->pn_res->setText(resno);
    const auto [sex, age] = SexAgeOnOrNone(resno, qvs::today());
    ui->pn_sex->setText(sex);
    ui->pn_age->setText(age);
    // Must come last: the query reads pn_res, which setting ed_pat has just emptied and which is
    // filled again only after that.
    bbt_SelectClick();
}

// Lists by workplace, by person or by both; at least one is needed. The person counts only through
// pn_res, so a name typed into ed_pat but not looked up does not narrow the list.
void TIMA050F1::bbt_SelectClick()
{
    const QString custcd = ui->ed_cst->text().trimmed();
    const QString text = ui->pn_res->text();
    if (custcd.isEmpty() && text.isEmpty()) {
        refuse(QStringLiteral("사업장 정보가 없습니다."), ui->ed_cst);
        return;
    }
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    g->setCells(LstName, 0, QStringLiteral("수진자명(0)"));
    RIMPATBAT r;
    int n = 0;
    {
        // The block ends the busy cursor as soon as the query is back, before messages or the
        // filling of the grid.
        kit::BusyCursor wait;
        n = r.ListByNameOrNumber(text, custcd);
    }
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        ClearGrid(g);
        ui->bbt_delete->setEnabled(false);  // no listed examinee is loaded now
        return;
    }
    // Row 0 is the heading, so n examinees take rows 1 to n.
    g->setRowCount(n + 1);
    g->setCells(LstName, 0, QStringLiteral("수진자명(%1)").arg(n));
    const QDate today = qvs::today();
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QString resno = r.RESNO[i];
        const auto [sex, age] = SexAgeOnOrNone(resno, today);
        // The position in this array is the column number, in the order of ima050ListHeader.
        const QString shown[] = {QString::number(row),
                                 r.PATNUM[i],
                                 r.PATNME[i],
                                 resno.left(6) + u'-' + resno.mid(6),
                                 sex,
                                 age,
                                 r.INSUNO[i],
                                 r.TELNO1[i],
                                 r.TELNO2[i],
                                 r.CUSTNM[i],
                                 fmt::Dashed(r.BITDAT[i]),
                                 r.EMPNUM[i],
                                 r.DEPTNM[i],
                                 r.TELNO3[i],
                                 r.TELNO4[i],
                                 fmt::Dashed(r.IPSADT[i]),
                                 fmt::Dashed(r.JNIPDT[i]),
                                 r.EMAIL[i],
                                 fmt::PostalCode(r.ZIPCOD[i]),
                                 r.ADDRS1[i],
                                 r.ADDRS2[i],
                                 r.PROGNM[i]};
        // Columns 0 to 7, up to the first telephone number, are centred; from the mobile number on
        // the text is left-aligned.
        for (int c = 0; c < int(std::size(shown)); ++c)
            ima050Put(g, c, row, shown[c], c <= 7);
        // These land in consecutive hidden columns from LstResno, the third value for example in
        // LstResno + 2. The order must match the column constants, since AdvStringGrid1Click reads
        // the cells back by name.
        const QString hidden[] = {resno,         r.BITDAT[i], r.CUSTCD[i], r.IPSADT[i], r.JNIPDT[i],
                                  r.ZIPCOD[i],   r.JOBTYP[i], r.CLASS1[i], r.CLASS2[i], r.CLASS3[i],
                                  r.POCKET[i],   r.JIKJCD[i], r.JIKJNM[i], r.PROGCD[i]};
        for (int c = 0; c < int(std::size(hidden)); ++c)
            g->setCells(LstResno + c, row, hidden[c]);
    }
    status(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    g->setCurrentCell(1, 0);
    // Setting the current cell from code emits no cellClicked, so the first examinee is loaded by
    // calling the handler directly.
    AdvStringGrid1Click();
}

void TIMA050F1::AdvStringGrid1Click()
{
    ClearEdits();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    // An empty list still has one blank row. It has no running number, so a click on it leaves the
    // edits empty and delete disabled.
    if (row < 1 || g->cells(LstNumber, row).trimmed().isEmpty())
        return;
    ui->bbt_delete->setEnabled(true);
    const auto cell = [g, row](int col) { return g->cells(col, row).trimmed(); };
    // The resident number first: its birth date derivation is then replaced by the stored one.
    ui->me_resno->setText(cell(LstResno));
    const auto [sex, age] = SexAgeOnOrNone(cell(LstResno), qvs::today());
    ui->pn_sextyp->setText(sex);
    ui->pn_agetyp->setText(age);
    // Worked from top to bottom, so the order counts: ed_progcd has to stand before ed_prognm,
    // which is an edit of this table and not one of the labels set after the loop.
    const std::pair<QLineEdit*, int> edits[] = {
        {ui->ed_patnme, LstName},      {ui->ed_patnum, LstPatnum},  {ui->me_bitdat, LstBitdat},
        {ui->ed_insuno, LstInsuno},    {ui->ed_telno1, LstPhone},   {ui->ed_telno2, LstMobile},
        {ui->ed_telno3, LstWorkPhone}, {ui->ed_telno4, LstWorkFax}, {ui->me_zipcod, LstZipcod},
        {ui->ed_addrs2, LstAddress2},  {ui->ed_email, LstEmail},    {ui->ed_custcd, LstCustcd},
        {ui->ed_empnum, LstEmpnum},    {ui->ed_deptnm, LstDept},    {ui->ed_jikjcd, LstJikjcd},
        {ui->ed_progcd, LstProgcd},    {ui->ed_prognm, LstProcess}, {ui->me_ipsadt, LstIpsadt},
        {ui->me_jnipdt, LstJnipdt},    {ui->ed_class2, LstClass2},  {ui->ed_class3, LstClass3},
    };
    // Codes before their names: a code's change empties its name.
    for (const auto& [edit, col] : edits)
        edit->setText(cell(col));
    ui->pn_addrs1->setText(cell(LstAddress));
    ui->pn_custnm->setText(cell(LstWorkplace));
    ui->pn_jikjnm->setText(cell(LstJikjnm));
    ima050Choose(jobtyp_, cell(LstJobtyp));
    ima050Choose(pocket_, cell(LstPocket));
    const int cls = ui->cbx_class1->indexOfCode(cell(LstClass1));
    if (cls >= 0)
        ui->cbx_class1->setCurrentIndex(cls);
}

// Looks up an examinee and shows the list row with the same examinee number, loading it as a click
// would. It searches the rows already listed and runs no new list query.
void TIMA050F1::findInList()
{
    G_RetCode.clear();
    TQVPATSF1::Lookup({});
    // Stopping on an empty code also matters for the search below, where it would equal the blank
    // number cell of an empty row.
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    StringGrid* g = ui->AdvStringGrid1;
    mst::ShowRow(
        g, [&](int r) { return g->cells(LstPatnum, r).trimmed() == G_RetCode; }, [this] { AdvStringGrid1Click(); });
}

// Seven digits are needed because the first six give year, month and day and the seventh tells the
// century. pn_reschk works as a latch shared by both resident number edits: the seventh digit
// derives the date and sets Y, so digits 8 to 13 leave a date corrected by hand alone. Going back
// below seven digits sets N and arms it again.
void TIMA050F1::deriveBirthDate(const QLineEdit* edit)
{
    const QString d = mst::Digits(edit);
    if (d.size() < 7) {
        ui->pn_reschk->setText(QStringLiteral("N"));
        return;
    }
    if (ui->pn_reschk->text() == QLatin1String("N")) {
        ui->pn_reschk->setText(QStringLiteral("Y"));
        ui->me_bitdat->setText(ima050::BirthDateFromResidentNo(d));
    }
}

void TIMA050F1::me_resnoChange()
{
    deriveBirthDate(ui->me_resno);
}

void TIMA050F1::me_resno2Change()
{
    deriveBirthDate(ui->me_resno2);
}

// An empty number passes, since the field may be left blank on the way through. A number of
// another length than 13 is refused outright, while one that only fails IsValidResidentNo can be
// kept if the user confirms.
bool TIMA050F1::checkResidentNumber(QLineEdit* edit)
{
    const QString d = mst::Digits(edit);
    if (d.isEmpty())
        return true;
    if (d.size() != 13) {
        qvs::showMessage(this, QStringLiteral("주민등록번호를 잘못 입력하셨습니다"));
        return false;
    }
    if (!IsValidResidentNo(d) &&
        !qvs::askWarning(this, QStringLiteral("주민등록번호를 잘못 입력하셨습니다. \r\n\r\n계속 진행하시겠습니까?"))) {
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    // Reached for valid and for confirmed numbers alike. Unlike deriveBirthDate this ignores the
    // latch, so the date from the full number replaces whatever stood in the edit.
    ui->me_bitdat->setText(ima050::BirthDateFromResidentNo(d));
    ui->me_bitdat->setFocus();
    return true;
}

bool TIMA050F1::me_resnoExit()
{
    return checkResidentNumber(ui->me_resno);
}

bool TIMA050F1::me_resno2Exit()
{
    return checkResidentNumber(ui->me_resno2);
}

// Collects the whole row from the screen, has it checked, and then lets SaveExaminee decide
// between insert and update. Masked fields go through mst::Digits, so the row holds bare digits.
void TIMA050F1::bbt_insertClick()
{
    IMPATBATRow row;
    row.PATNME = ui->ed_patnme->text().trimmed();
    row.RESNO = mst::Digits(ui->me_resno);
    row.PATNUM = ui->ed_patnum->text().trimmed();
    // Button 0 is stored as "1". With no button checked the id is -1 and "0" is stored, which
    // ima050Choose passes over when the row is loaded again.
    row.JOBTYP = QString::number(jobtyp_->checkedId() + 1);
    row.BITDAT = mst::Digits(ui->me_bitdat);
    row.INSUNO = ui->ed_insuno->text().trimmed();
    row.POCKET = QString::number(pocket_->checkedId() + 1);
    row.TELNO1 = ui->ed_telno1->text().trimmed();
    row.TELNO2 = ui->ed_telno2->text().trimmed();
    row.ZIPCOD = mst::Digits(ui->me_zipcod);
    row.ADDRS1 = ui->pn_addrs1->text();
    row.ADDRS2 = ui->ed_addrs2->text().trimmed();
    row.EMAIL = ui->ed_email->text().trimmed();
    row.CUSTCD = ui->ed_custcd->text().trimmed();
    row.CUSTNM = ui->pn_custnm->text();
    row.EMPNUM = ui->ed_empnum->text().trimmed();
    row.DEPTNM = ui->ed_deptnm->text().trimmed();
    row.JIKJCD = ui->ed_jikjcd->text().trimmed();
    row.JIKJNM = ui->pn_jikjnm->text();
    row.PROGCD = ui->ed_progcd->text().trimmed();
    row.PROGNM = ui->ed_prognm->text().trimmed();
    row.IPSADT = mst::Digits(ui->me_ipsadt);
    row.JNIPDT = mst::Digits(ui->me_jnipdt);
    row.TELNO3 = ui->ed_telno3->text().trimmed();
    row.TELNO4 = ui->ed_telno4->text().trimmed();
    row.CLASS1 = ui->cbx_class1->code();
    row.CLASS2 = ui->ed_class2->text().trimmed();
    row.CLASS3 = ui->ed_class3->text().trimmed();
    // Takes the number from me_resno even when me_resno2 holds a new one. The new number travels
    // separately as newResno, so the save receives both.
    row.PRESNO = row.RESNO;
    const QString newResno = mst::Digits(ui->me_resno2);

    // Nothing has been written at this point. The refusal names the widget at fault by its object
    // name; if no child has that name, findChild gives null and only the message appears.
    if (const auto refusal = ima050::CheckEntries(row, newResno)) {
        refuse(refusal->words, findChild<QWidget*>(refusal->focus));
        return;
    }
    // Worked out after the entry check because it is read from the resident number; the age of the
    // pair is not kept.
    row.SEXTYP = SexAgeOnOrNone(row.RESNO, qvs::today()).first;

    const ima050::Numbering numbering{.formCode = ui->cbx_exmtyp->code(),
                                      .year = qvs::today().toString(QStringLiteral("yyyy")),
                                      .mobileTeam = G_MobileTeam,
                                      .siteCode = G_SiteCode};
    ima050::SaveOutcome out;
    // The lambda fills the outcome, so it may be read only when the call reports success.
    if (!kit::SaveOrTell(this, row.PATNME + QStringLiteral(" 자료를"),
                         [&] { out = ima050::SaveExaminee(row, newResno, numbering); }))
        return;
    // The three refusals return without listing again, so the entries stay on the screen and can
    // be corrected. Only a written row goes on to the message and the new list.
    switch (out.kind) {
    case ima050::Saved::NoNumber:
        refuse(QStringLiteral("수진번호가 없습니다."), ui->ed_patnum);
        return;
    case ima050::Saved::DuplicateNumber:
        qvs::showMessage(this, ima050::DuplicateNumberText(out.PATNUM));
        return;
    case ima050::Saved::ResidentNumberTaken:
        refuse(ima050::ResidentNumberTakenText(newResno), ui->me_resno2);
        return;
    case ima050::Saved::Inserted:
    case ima050::Saved::Updated:
        break;
    }
    // The number is taken from the outcome and not from the row, as the save may have issued it.
    // listAgain is passed along because the query writes its own text to the same status bar.
    kit::TellAfterQuery(ui->StatusBar1,
                        mst::WrittenText(out.PATNUM + u' ' + row.PATNME, out.kind == ima050::Saved::Inserted),
                        [this] { listAgain(); });
}

// Tests the same two filters as bbt_SelectClick, which would otherwise answer a successful save
// with a refusal message.
void TIMA050F1::listAgain()
{
    // Without a workplace or an examinee to list by there is no list to show again.
    if (!ui->ed_cst->text().trimmed().isEmpty() || !ui->pn_res->text().isEmpty())
        bbt_SelectClick();
}

// Deletes by the resident number now in the edit, not by the selected row. The confirmation comes
// before the checks for a missing name or number.
void TIMA050F1::bbt_deleteClick()
{
    if (!mst::ConfirmDelete(this))
        return;
    const QString name = ui->ed_patnme->text().trimmed();
    const QString resno = mst::Digits(ui->me_resno);
    if (name.isEmpty()) {
        refuse(QStringLiteral("수진자명이 없습니다."), ui->ed_patnme);
        return;
    }
    if (resno.isEmpty()) {
        refuse(QStringLiteral("주민등록번호가 없습니다."), ui->me_resno);
        return;
    }
    ima050::Deleted result{};
    if (!kit::DeleteOrTell(this, name + QStringLiteral(" 자료를"), [&] { result = ima050::DeleteExaminee(resno); }))
        return;
    // An examinee with visits is kept: the user gets the reason, and the list and edits stay as
    // they are.
    if (result == ima050::Deleted::HasVisits) {
        qvs::showMessage(this, ima050::DeleteRefusalText());
        return;
    }
    // The remaining outcome wrote no deletion, so no success is announced; the list is only read
    // again to show the current state.
    if (result == ima050::Deleted::Deleted)
        kit::TellAfterQuery(ui->StatusBar1, name + QStringLiteral(" 자료가 삭제 되었습니다."), [this] { listAgain(); });
    else
        listAgain();
}

void TIMA050F1::bbt_conver2Click()
{
    // Every resident number goes into this file.
    if (!ima050::IsAdministrator()) {
        qvs::showMessage(this, QStringLiteral("관리자만 작업할 수 있습니다."));
        return;
    }
    kit::BusyCursor wait;
    // The whole table is read into memory before the first row is written; the progress shown in
    // the status bar covers the writing alone.
    const sqlscript::Table t = ima050::ExamineeScript();
    sqlscript::Write(t, [this](int total, int done) { status(sqlscript::ProgressText(total, done)); });
}

// Counts grid rows below the heading, not file lines: an empty file still leaves one blank row and
// gives 1. Callers therefore skip rows without a resident number.
int TIMA050F1::importLines() const
{
    return ui->AdvStringGrid2->rowCount() - 1;
}

void TIMA050F1::bbt_filopnClick()
{
    // An installed chooser replaces the dialog. Both answer with an empty path when no file is
    // chosen.
    const QString path = ima050Chooser()
                             ? ima050Chooser()(this)
                             : QFileDialog::getOpenFileName(this, {}, qvs::dataFolder(),
                                                            QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // A file not read whole, or refused, takes no line; the grid keeps the file before.
    QFile f(path);
    QByteArray bytes;
    QString message;
    if (!qvs::readImportFile(f, &bytes, &message)) {
        qvs::showMessage(this, message);
        return;
    }
    ima050::NumberFile file;
    // Parsing fills a separate structure, and the grid is cleared only after it succeeds.
    if (const auto error = ima050::ReadNumberFile(bytes, file)) {
        qvs::showMessage(this, error->message);
        return;
    }
    StringGrid* g = ui->AdvStringGrid2;
    ClearGrid(g);
    g->setCells(ImpResno, 0, QStringLiteral("주민번호(0)"));
    // Takes the captions from the file's own heading row. The first column is left out because its
    // caption carries the line count, and a short heading row ends the loop early.
    for (int c = ImpEmpnum; c <= ImpInsuno && c < file.heading.size(); ++c)
        g->setCells(c, 0, file.heading[c]);
    const int n = int(file.lines.size());
    // Keeps the blank row under the heading when the file has no lines.
    g->setRowCount(std::max(2, n + 1));
    for (int i = 0; i < n; ++i) {
        const ima050::NumberLine& l = file.lines[i];
        const QString fields[] = {l.resno, l.empnum, l.patnme, l.patnum, l.insuno};
        // The column number is also the index into fields, so the two orders have to agree.
        for (int c = ImpResno; c <= ImpInsuno; ++c)
            ima050Put(g, c, i + 1, fields[c], true);
    }
    g->setCells(ImpResno, 0, QStringLiteral("주민번호(%1)").arg(n));
    g->setCurrentCell(1, 0);
    status(QString::number(n) + QStringLiteral("건의 자료가 조회되었습니다."));
}

// Compares the file's lines with the stored examinees in one look-up for all of them. A match
// takes over the stored name and examinee number and gets the mark that FlatButton1Click later
// goes by; a line without a match keeps what the file gave.
void TIMA050F1::bbt_searchClick()
{
    StringGrid* g = ui->AdvStringGrid2;
    if (g->cells(ImpResno, g->currentRow()).trimmed().isEmpty())
        return;
    const int n = importLines();
    QStringList resnos;
    // Blank rows are added too, so that row r stays at index r - 1: row 3 is read back as
    // resnos[2].
    for (int r = 1; r <= n; ++r)
        resnos << ReplaceChar(g->cells(ImpResno, r).trimmed(), QStringLiteral("-"), {});
    QHash<QString, ima050::StoredExaminee> found;
    {
        kit::BusyCursor wait;
        found = ima050::FindExaminees(resnos);
    }
    for (int r = 1; r <= n; ++r) {
        if (g->cells(ImpResno, r).trimmed().isEmpty())
            continue;
        const auto it = found.constFind(resnos[r - 1]);
        if (it != found.constEnd()) {
            ima050Put(g, ImpName, r, it->PATNME, true);
            ima050Put(g, ImpPatnum, r, it->PATNUM, true);
            // The mark does two things: the delegate paints the row in its colours, and the row
            // becomes eligible for storing.
            g->setCells(ImpMark, r, GridMark);
        }
        status(QString::number(n) + QStringLiteral(" ==> ") + QString::number(r) + u' ' + g->cells(ImpName, r) + u'(' +
               g->cells(ImpPatnum, r) + QStringLiteral(") 님의 자료가 검사 되었습니다."));
    }
    // The mark changes a hidden cell, while the colours it governs are in the visible ones, so the
    // view is repainted as a whole.
    g->viewport()->update();
}

// Stores the employee and insurance numbers of the marked lines, so bbt_searchClick has to run
// first; without marks there is nothing to store and the method ends quietly.
void TIMA050F1::FlatButton1Click()
{
    if (!ima050::IsAdministrator()) {
        qvs::showMessage(this, QStringLiteral("관리자만 작업할 수 있습니다."));
        return;
    }
    StringGrid* g = ui->AdvStringGrid2;
    const int n = importLines();
    QList<ima050::NumberLine> lines;
    QList<int> rows;
    for (int r = 1; r <= n; ++r) {
        if (g->cells(ImpMark, r).isEmpty() || g->cells(ImpResno, r).trimmed().isEmpty())
            continue;
        // Name and examinee number stay empty because the grid may show the stored values there;
        // only the two numbers named in the message are meant for writing.
        lines.append({.resno = g->cells(ImpResno, r).trimmed(),
                      .empnum = g->cells(ImpEmpnum, r).trimmed(),
                      .patnme = {},
                      .patnum = {},
                      .insuno = g->cells(ImpInsuno, r).trimmed()});
        // Remembers the grid row of each line handed over, since skipped rows make the two counts
        // differ.
        rows << r;
    }
    if (lines.isEmpty())
        return;
    if (!kit::SaveOrTell(this, QStringLiteral("사원번호와 보험증번호를"), [&] { ima050::StoreNumbers(lines); }))
        return;
    // Runs only after the one store call for all lines has succeeded, so no line is reported as
    // processed before that.
    for (const int r : rows)
        status(QString::number(n) + QStringLiteral(" ==> ") + QString::number(r) + u' ' + g->cells(ImpName, r) + u'(' +
               g->cells(ImpPatnum, r) + QStringLiteral(") 님의 자료가 처리 되었습니다."));
}
