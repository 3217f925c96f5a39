/*
 * Runs a screen of three tabs for questions, organs and harmful factors; the last two tabs each
 * have a pair of grids, one for linked and one for still linkable questions. A search fills the
 * current tab's list, selects row 1 and calls that list's click handler, which fills the entry
 * fields, reloads the pair, or both. Grid columns past the headed ones carry the codes that later
 * steps read back. Saving goes through ima120::SaveCode, while link changes and code deletes call
 * the record classes directly. No list is read until showEvent has set shown_ and called FormShow.
 */
#include "screens/master/TIMA120F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "ui_TIMA120F1.h"

#include "app/common/SqlScript.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODET.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGMT.h"
#include "screens/master/CounterCodes.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA120F1Rules.h"

#include <QApplication>
#include <QHash>
#include <algorithm>
#include <numeric>

using mst::PairSide;

namespace {

// Nothing refers to this object: its constructor registers the screen during static
// initialisation, under the class name without its leading T.
const qvs::ScreenRegistrar ima120Registration("IMA120F1",
                                              [](QWidget* parent) -> QWidget* { return new TIMA120F1(parent); });

// Starts with a space because the row count is put directly in front of it.
const QString ima120Found = QStringLiteral(" 건의 자료가 조회되었습니다.");
const QString ima120NoQuestionCode = QStringLiteral("설문내용 코드가 없습니다.");
const QString ima120NoOrganCode = QStringLiteral("장기 코드가 없습니다.");

// cols may exceed the number of headers: the surplus columns at the end have no heading and hold
// the codes of the row. The question list has 4 headers and 7 columns, so 5 and 6 are free for
// QueCode and QueOrganCode.
void ima120Prepare(StringGrid* g, const QStringList& headers, const QList<int>& widths, int cols)
{
    kit::PrepareListGrid(g, headers, widths, cols);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
}

// A list grid sized by kit::SizeListGrid with its rows numbered in column 0.
bool ima120Rows(StringGrid* g, const QString& prefix, int n)
{
    // False means there is no row to number; the callers take it as an empty result and go on to
    // clear the dependent fields.
    if (!kit::SizeListGrid(g, TIMA120F1::ParentName, prefix, n))
        return false;
    for (int r = 1; r <= n; ++r)
        g->setCells(TIMA120F1::ParentNumber, r, QString::number(r));
    return true;
}

// Tells whether the current row is a listed record. Row 0 is the heading and an empty grid has no
// number in column 0, so both give false. The row test comes first, so cells() is not asked for a
// negative row.
bool ima120DataRow(const StringGrid* g)
{
    return g->currentRow() > 0 && !g->cells(0, g->currentRow()).trimmed().isEmpty();
}

// Reads the current row without checking it: call ima120DataRow first, as the click handlers and
// the transfer guards do. Note that cells() takes the column before the row.
QString ima120Cell(const StringGrid* g, int col)
{
    return g->cells(col, g->currentRow()).trimmed();
}

}  // namespace

TIMA120F1::TIMA120F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA120F1)
{
    ui->setupUi(this);
    // Each field is tied to the column that bbt_insertClick stores it in: a question's text goes
    // to DTLTXT, an organ's name to DTLNME. Keep the two places in step.
    qvs::LimitToColumns(IMOCODMT, {{"DTLCOD", ui->ed_quecod},
                                   {"DTLTXT", ui->ed_quetxt},
                                   {"DTLTYP", ui->ed_inscod},
                                   {"DTLCOD", ui->ed_dtlcd2},
                                   {"DTLNME", ui->ed_dtlnm2}});
    // Closing the screen destroys it, so bbt_Exit needs no more than close(), and each opening
    // starts with a new object.
    setAttribute(Qt::WA_DeleteOnClose);

    ima120Prepare(ui->AdvStringGrid1, {"순번", "그룹명", "설문내용(0)", "공단코드"}, {34, 120, 751, 58}, 7);
    ima120Prepare(ui->AdvStringGrid2, {"순번", "장기명(0)"}, {34, 244}, 6);
    ima120Prepare(ui->AdvStringGrid5, {"순번", "유해인자(0)"}, {34, 244}, 7);
    SetupPairs();

    ui->ed_quecod->setStyleSheet(QStringLiteral("background: lightgray"));
    ui->ed_dtlcd2->setStyleSheet(QStringLiteral("background: lightgray"));
    kit::UpperCaseAsTyped({ui->ed_cod});
    mst::HideBehindPanel(ui->Panel1, {ui->bbt_conver2});
    mst::BindSearchKey(this, ui->bbt_Select);
    for (QLineEdit* e : {ui->ed_cod, ui->ed_inscod, ui->ed_quetxt, ui->ed_dtlnm2})
        mst::BindEntryOrder({e});  // a click selects the whole text

    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMA120F1::PageControl1Change);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA120F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA120F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA120F1::bbt_deleteClick);
    connect(ui->bbt_newcd1, &QPushButton::clicked, this, &TIMA120F1::bbt_newcd1Click);
    connect(ui->bbt_newcd2, &QPushButton::clicked, this, &TIMA120F1::bbt_newcd2Click);
    connect(ui->bbt_cod, &QPushButton::clicked, this, &TIMA120F1::bbt_codClick);
    connect(ui->ed_cod, &QLineEdit::returnPressed, this, &TIMA120F1::bbt_codClick);
    // textEdited is sent for typing but not for setText, so a typed change drops the name of the
    // code found before, while bbt_codClick can set code and name together.
    connect(ui->ed_cod, &QLineEdit::textEdited, ui->pn_cod, &QLabel::clear);
    connect(ui->ed_quetxt, &QLineEdit::returnPressed, this, &TIMA120F1::bbt_insertClick);
    connect(ui->ed_dtlnm2, &QLineEdit::returnPressed, this, &TIMA120F1::bbt_insertClick);
    connect(ui->bbt_conver2, &QPushButton::clicked, this, &TIMA120F1::bbt_conver2Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA120F1::AdvStringGrid1Click);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TIMA120F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid5, &StringGrid::cellClicked, this, &TIMA120F1::AdvStringGrid5Click);
    // The tab signal has not fired yet, so the title and buttons are set by hand. shown_ is still
    // false, which keeps this call from searching.
    PageControl1Change();
}

TIMA120F1::~TIMA120F1()
{
    delete ui;
}

// Sets up both pairs from one table, so organs and factors differ just in their parent list, link
// group and reload method. The link group, "ORG" or "NXP", must equal the one the parent's click
// handler gives to LoadQuestionPair; otherwise links would be written under one group and read
// under another.
void TIMA120F1::SetupPairs()
{
    struct Ima120Pair {
        mst::PairedGrids* pair;
        mst::PairKind kind;
        StringGrid* parent;
        QString group;
        int parentCol;
        void (TIMA120F1::*reload)();
    };
    const Ima120Pair pairs[] = {
        {.pair = ui->pair_organ,
         .kind = mst::PairKind::QuestionsPerOrgan,
         .parent = ui->AdvStringGrid2,
         .group = QStringLiteral("ORG"),
         .parentCol = ParentCode,
         .reload = &TIMA120F1::AdvStringGrid2Click},
        {.pair = ui->pair_hazard,
         .kind = mst::PairKind::QuestionsPerHazard,
         .parent = ui->AdvStringGrid5,
         .group = QStringLiteral("NXP"),
         .parentCol = ParentCode,
         .reload = &TIMA120F1::AdvStringGrid5Click},
    };
    for (const Ima120Pair& p : pairs) {
        mst::PairedGrids* pair = p.pair;
        pair->setup(p.kind);
        pair->setColumns(PairSide::Chosen, {"순번", "선택된 설문(0)"}, {34, 595}, 9, LinkText);
        pair->setColumns(PairSide::Choosable, {"순번", "선택 가능한 설문(0)"}, {34, 595}, 7, LinkText);
        pair->setAlignment(PairSide::Chosen, LinkNumber, Qt::AlignHCenter);
        pair->setAlignment(PairSide::Choosable, LinkNumber, Qt::AlignHCenter);
        connect(pair, &mst::PairedGrids::status, this, &TIMA120F1::say);
        // The lambdas below run long after this function has returned, so they capture copies of
        // these values and not the local table entry p.
        StringGrid* parent = p.parent;
        const QString group = p.group;
        const int col = p.parentCol;
        // Reloading is the parent list's own click handler, so both sides are read again after a
        // transfer and a moved question leaves one grid and appears in the other.
        auto reload = [this, r = p.reload] { (this->*r)(); };
        auto hasParent = [parent] { return ima120DataRow(parent); };
        // Choosable to chosen: inserts one link for row r. The parent code is read from the list
        // when the row is written, so it is the parent selected at that moment; the guard has made
        // sure there is one.
        pair->setTransfer(PairSide::Choosable, {.guard = hasParent,
                                                .write =
                                                    [pair, parent, group, col](int r) {
                                                        StringGrid* g = pair->choosable();
                                                        const QString code = ima120Cell(parent, col);
                                                        const QString question = g->cells(OpenQuestion, r).trimmed();
                                                        const QString text = g->cells(LinkText, r);
                                                        // A key found (0 or more) means the link exists
                                                        // already, and a second insert would repeat the key.
                                                        if (RIMOCODET().SelectByKey(group, code, question) >= 0)
                                                            return QString();  // linked meanwhile: counted, not written
                                                        // The link row gets its own copy of the question
                                                        // text, and that copy is what the chosen side lists.
                                                        RIMOCODET().Insert({.GRPCOD = group,
                                                                            .DTLCOD = code,
                                                                            .DTLCD2 = question,
                                                                            .DTLTXT = text,
                                                                            .USETYP = QStringLiteral("Y")});
                                                        return question + u' ' + text +
                                                               QStringLiteral(" 자료가 등록되었습니다.");
                                                    },
                                                .finish = {},
                                                .reload = reload});
        // Chosen to choosable: deletes the link by its full key of group, parent code and question
        // code. The question itself stays in IMOCODMT.
        pair->setTransfer(PairSide::Chosen, {.guard = hasParent,
                                             .write =
                                                 [pair, parent, group, col](int r) {
                                                     StringGrid* g = pair->chosen();
                                                     const QString question = g->cells(LinkQuestion, r).trimmed();
                                                     RIMOCODET().Delete(group, ima120Cell(parent, col), question);
                                                     return question + u' ' + g->cells(LinkText, r) +
                                                            QStringLiteral(" 자료가 삭제되었습니다.");
                                                 },
                                             .finish = {},
                                             .reload = reload});
    }
}

void TIMA120F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A show event can come more than once in a widget's life; the flag limits FormShow to the
    // first. It is set before the call because PageControl1Change lists nothing while it is false.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TIMA120F1::say(const QString& text)
{
    ui->StatusBar1->setText(text);
}

void TIMA120F1::FormShow()
{
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid5})
        ClearGrid(g);
    for (mst::PairedGrids* p : {ui->pair_organ, ui->pair_hazard})
        for (PairSide s : {PairSide::Chosen, PairSide::Choosable})
            p->reset(s);
    // Must come before the first listing: AdvStringGrid1Click looks up the question's organ in
    // this combo box, and SearchFactors reads the year.
    LoadYearsAndGroups();
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cod->setFocus();
    // Called directly because setCurrentIndex sends no signal when tab 0 is current already. If
    // the signal did fire and filled the list, the check for an empty row stops a second search.
    PageControl1Change();  // lists the first tab, whose grid is empty now
}

void TIMA120F1::LoadYearsAndGroups()
{
    mst::FillYears(ui->cbx_examyy);
    ui->cbx_dtlnme->fillFromGroup(QStringLiteral("ORG"));  // organs not in use too
}

void TIMA120F1::bbt_SelectClick()
{
    switch (ui->PageControl1->currentIndex()) {
        case 0:
            SearchQuestions();
            break;
        case 1:
            SearchOrgans();
            break;
        default:
            SearchFactors();
            break;
    }
}

// Lists the questions that match the search field and shows their number in the heading, for
// example "설문내용(12)" for 12 rows. The first row is then selected and loaded into the entry fields.
void TIMA120F1::SearchQuestions()
{
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    g->setCells(QueText, 0, QStringLiteral("설문내용(0)"));
    int n = 0;
    RIMOCODMT r;
    QHash<QString, QString> organs;
    {
        // The inner block ends the busy cursor as soon as the reads are done, before the grid is
        // filled.
        kit::BusyCursor busy;
        n = r.ListCodes(QStringLiteral("QUS"), ui->ed_cod->text().trimmed(), {});
        if (n > 0) {
            // The organ names once per list, not per question.
            organs = kit::CodeNames(QStringLiteral("ORG"));
        }
    }
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        ClearGrid(g);
        g->setCells(QueText, 0, QStringLiteral("설문내용(0)"));
        // With no data row the click handler just empties the entry fields and disables delete, so
        // nothing of the previous selection can be saved or deleted.
        AdvStringGrid1Click();
        return;
    }
    g->setRowCount(n + 1);
    g->setCells(QueText, 0, QStringLiteral("설문내용(") + QString::number(n) + u')');
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // An organ code without a name in the hash gives an empty group cell; the code itself is
        // still kept in QueOrganCode.
        g->setRow(row, {QString::number(row), organs.value(r.DTLNME[i]), r.DTLTXT[i], r.DTLTYP[i]});
        // The third argument is the first column to fill: the question code goes to column 5 and
        // the organ code to column 6. Their order must follow QuestionCol.
        g->setRow(row, {r.DTLCOD[i], r.DTLNME[i]}, QueCode);
    }
    say(QString::number(n) + ima120Found);
    g->setCurrentCell(1, 0);
    // Selecting a cell from code is not a click, so the handler is called to load the row.
    AdvStringGrid1Click();
}

void TIMA120F1::SearchOrgans()
{
    StringGrid* g = ui->AdvStringGrid2;
    RIMOCODMT r;
    int n = 0;
    {
        kit::BusyCursor busy;
        n = r.ListCodes(QStringLiteral("ORG"), ui->ed_cod->text().trimmed(), {});
    }
    // The call inside the condition also sizes and numbers the grid, so past this point the rows
    // exist and need only names and codes.
    if (kit::NoneListed(ui->StatusBar1, !ima120Rows(g, QStringLiteral("장기명("), n))) {
        AdvStringGrid2Click();
        return;
    }
    for (int i = 0; i < n; ++i) {
        g->setCells(ParentName, i + 1, r.DTLNME[i]);
        g->setCells(ParentCode, i + 1, r.DTLCOD[i]);
    }
    say(QString::number(n) + ima120Found);
    g->setCurrentCell(1, 0);
    AdvStringGrid2Click();
}

void TIMA120F1::SearchFactors()
{
    StringGrid* g = ui->AdvStringGrid5;
    RIMPAKGMT r;
    int n = 0;
    {
        kit::BusyCursor busy;
        // This list alone depends on the year combo box, which PageControl1Change shows for this
        // tab only.
        n = r.SelectCurrentWithYear(ui->cbx_examyy->currentText().trimmed(), {}, ui->ed_cod->text().trimmed());
    }
    if (kit::NoneListed(ui->StatusBar1, !ima120Rows(g, QStringLiteral("유해인자("), n))) {
        AdvStringGrid5Click();
        return;
    }
    // The read has no order of its own: by name, then code.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Sorts row indexes and leaves the record's parallel columns untouched. Names B, A, A with
    // codes 2, 9, 3 give the order 2, 1, 0: A/3, A/9, B/2.
    std::stable_sort(order.begin(), order.end(), [&r](int a, int b) {
        return std::pair(r.PKGNME[a], r.PKGCOD[a]) < std::pair(r.PKGNME[b], r.PKGCOD[b]);
    });
    for (int i = 0; i < n; ++i) {
        const int k = order[i];
        g->setCells(ParentName, i + 1, r.PKGNME[k]);
        g->setRow(i + 1, {r.PKGCOD[k], r.EXAMYY[k]}, ParentCode);
    }
    say(QString::number(n) + ima120Found);
    g->setCurrentCell(1, 0);
    AdvStringGrid5Click();
}

// Adapts the title, buttons and year field to the tab, and searches if the tab's list is still
// empty. A filled list is kept when the user comes back to it.
void TIMA120F1::PageControl1Change()
{
    static const QString titles[] = {QStringLiteral("설문항목"), QStringLiteral("장 기 명"),
                                     QStringLiteral("유해인자")};
    // The index is -1 when there is no current tab; the clamp keeps it inside titles.
    const int tab = std::clamp(ui->PageControl1->currentIndex(), 0, 2);
    ui->pn_tit->setText(titles[tab]);
    // Factors cannot be saved here. bbt_insertClick tests this state as well, since Enter in a
    // text field reaches it without the button.
    ui->bbt_insert->setEnabled(tab < 2);
    ui->bbt_delete->setEnabled(false);
    ui->Panel30->setVisible(tab == 2);
    ui->cbx_examyy->setVisible(tab == 2);
    if (!shown_)
        return;
    const StringGrid* list = tab == 0 ? ui->AdvStringGrid1 : tab == 1 ? ui->AdvStringGrid2 : ui->AdvStringGrid5;
    // The current row may be -1 or 0 in a list nobody has used, so the first data row is tested
    // then.
    if (list->cells(0, std::max(1, list->currentRow())).trimmed().isEmpty())
        bbt_SelectClick();
}

// Loads the selected question into the entry fields. Everything is cleared first, so a click
// without a data row leaves empty fields and a disabled delete button.
void TIMA120F1::AdvStringGrid1Click()
{
    ui->ed_quecod->clear();
    ui->ed_quetxt->clear();
    ui->ed_inscod->clear();
    ui->pn_newcd1->clear();  // a listed row is changed, never taken for the proposal
    ui->bbt_delete->setEnabled(false);
    const StringGrid* g = ui->AdvStringGrid1;
    if (!ima120DataRow(g))
        return;
    ui->bbt_delete->setEnabled(true);
    ui->ed_quecod->setText(ima120Cell(g, QueCode));
    ui->ed_quetxt->setText(ima120Cell(g, QueText));
    ui->ed_inscod->setText(ima120Cell(g, QueInsCode));
    const int i = ui->cbx_dtlnme->indexOfCode(ima120Cell(g, QueOrganCode));
    if (i >= 0)
        ui->cbx_dtlnme->setCurrentIndex(i);
}

// Loads the selected organ into the entry fields and its questions into the pair. Without a data
// row both sides of the pair are emptied, so no links of an earlier organ stay on view.
void TIMA120F1::AdvStringGrid2Click()
{
    ui->ed_dtlcd2->clear();
    ui->ed_dtlnm2->clear();
    ui->pn_newcd2->clear();
    ui->bbt_delete->setEnabled(false);
    const StringGrid* g = ui->AdvStringGrid2;
    if (!ima120DataRow(g)) {
        ui->pair_organ->reset(PairSide::Chosen);
        ui->pair_organ->reset(PairSide::Choosable);
        return;
    }
    ui->bbt_delete->setEnabled(true);
    ui->ed_dtlcd2->setText(ima120Cell(g, ParentCode));
    ui->ed_dtlnm2->setText(ima120Cell(g, ParentName));
    LoadQuestionPair(ui->pair_organ, QStringLiteral("ORG"), ima120Cell(g, ParentCode));
}

void TIMA120F1::AdvStringGrid5Click()
{
    // A factor is a package of another screen: this tab deletes nothing.
    ui->bbt_delete->setEnabled(false);
    const StringGrid* g = ui->AdvStringGrid5;
    if (!ima120DataRow(g)) {
        ui->pair_hazard->reset(PairSide::Chosen);
        ui->pair_hazard->reset(PairSide::Choosable);
        return;
    }
    LoadQuestionPair(ui->pair_hazard, QStringLiteral("NXP"), ima120Cell(g, ParentCode));
}

// Fills both sides for one parent: the links stored under group and code, then the "QUS" questions
// that ListSelectableCodes returns for it. The column order of each setRow call must follow
// LinkCol and OpenCol, because the transfers read the question code from there.
void TIMA120F1::LoadQuestionPair(mst::PairedGrids* pair, const QString& group, const QString& code)
{
    kit::BusyCursor busy;
    RIMOCODET linked;
    const int n = linked.ListDetails(group, code, {}, QStringLiteral("COD"));
    pair->setRows(PairSide::Chosen, n);
    // Links of one parent share their sort keys: by question code.
    std::vector<int> order(std::max(n, 0));
    // The vector's size is held at 0 or more, since a negative count would turn into a huge size.
    // Unlike the searches, this method has no early return for an empty result.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&linked](int a, int b) { return linked.DTLCD2[a] < linked.DTLCD2[b]; });
    for (int i = 0; i < n; ++i) {
        const int k = order[i];
        StringGrid* g = pair->chosen();
        g->setCells(LinkText, i + 1, linked.DTLTXT[k]);
        g->setRow(i + 1, {linked.GRPCOD[k], linked.DTLCOD[k], linked.DTLCD2[k], linked.DTLNME[k]}, LinkGroup);
    }
    RIMOCODET open;
    const int m = open.ListSelectableCodes(group, code, QStringLiteral("QUS"), QStringLiteral("COD"));
    pair->setRows(PairSide::Choosable, m);
    for (int i = 0; i < m; ++i) {
        StringGrid* g = pair->choosable();
        g->setCells(LinkText, i + 1, open.DTLTXT[i]);
        g->setRow(i + 1, {open.DTLCOD[i], open.DTLNME[i]}, OpenQuestion);
    }
}

// Proposes a number for a new question. It is kept in pn_newcd1, where bbt_insertClick compares it
// with the code field. If no number comes back, code and proposal both stay empty and a save stops
// at the missing code.
void TIMA120F1::bbt_newcd1Click()
{
    ui->ed_quecod->setEnabled(true);
    ui->ed_quecod->clear();
    ui->ed_quetxt->clear();
    ui->pn_newcd1->clear();
    ui->bbt_delete->setEnabled(false);
    const std::optional<qint64> n = mst::ProposeOrTell(this, ima120::QuestionCodes().counter);
    if (!n)
        return;
    ui->pn_newcd1->setText(QString::number(*n));
    ui->ed_quecod->setText(ctrcode::Code(ima120::QuestionCodes().prefix, *n));
    ui->ed_quetxt->setFocus();
}

void TIMA120F1::bbt_newcd2Click()
{
    ui->ed_dtlcd2->setEnabled(true);
    ui->ed_dtlcd2->clear();
    ui->ed_dtlnm2->clear();
    ui->pn_newcd2->clear();
    // The code shown from here on is not stored yet, so there is nothing to delete.
    ui->bbt_delete->setEnabled(false);
    const std::optional<qint64> n = mst::ProposeOrTell(this, ima120::OrganCodes().counter);
    if (!n)
        return;
    ui->pn_newcd2->setText(QString::number(*n));
    ui->ed_dtlcd2->setText(ctrcode::Code(ima120::OrganCodes().prefix, *n));
    ui->ed_dtlnm2->setFocus();
}

// Saves the question or organ in the entry fields, as a new record or as a change. After the write
// the list is read again and the saved row is looked up by the code SaveCode returned, which may
// differ from the one typed or proposed.
void TIMA120F1::bbt_insertClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab > 1 || !ui->bbt_insert->isEnabled())
        return;
    const ima120::CodeKind& kind = tab == 0 ? ima120::QuestionCodes() : ima120::OrganCodes();
    QLineEdit* codeEdit = tab == 0 ? ui->ed_quecod : ui->ed_dtlcd2;
    QLineEdit* textEdit = tab == 0 ? ui->ed_quetxt : ui->ed_dtlnm2;
    QLabel* proposal = tab == 0 ? ui->pn_newcd1 : ui->pn_newcd2;
    const QString code = codeEdit->text().trimmed();
    const QString text = textEdit->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, tab == 0 ? ima120NoQuestionCode : ima120NoOrganCode);
        codeEdit->setFocus();
        return;
    }
    if (text.isEmpty()) {
        qvs::showMessage(this,
                         tab == 0 ? QStringLiteral("설문내용이 없습니다.") : QStringLiteral("장기명이 없습니다."));
        textEdit->setFocus();
        return;
    }
    IMOCODMTRow row{.DTLCOD = code};
    if (tab == 0) {
        row.DTLNME = ui->cbx_dtlnme->code();
        if (row.DTLNME.isEmpty()) {
            qvs::showMessage(this, QStringLiteral("설문그룹이 없습니다."));
            ui->cbx_dtlnme->setFocus();
            return;
        }
        row.DTLTXT = text;
        row.DTLTYP = ui->ed_inscod->text().trimmed();
    } else {
        row.DTLNME = text;
    }
    // True only while the code field still holds the proposed code. With proposal 12 and the field
    // equal to Code(prefix, 12), SaveCode draws the code itself; with another code typed in, or no
    // proposal, it looks that code up and inserts or updates.
    const bool newCode =
        !proposal->text().isEmpty() && code == ctrcode::Code(kind.prefix, proposal->text().toLongLong());
    ima120::SavedCode saved;
    if (!kit::SaveOrTell(this, QStringLiteral("자료를"), [&] { saved = ima120::SaveCode(kind, row, newCode); }))
        return;
    bbt_SelectClick();
    StringGrid* list = tab == 0 ? ui->AdvStringGrid1 : ui->AdvStringGrid2;
    // The casts give both branches one type, as the columns come from two different enums.
    mst::ShowRow(list, {{tab == 0 ? int(QueCode) : int(ParentCode), saved.code}}, [this, tab] {
        if (tab == 0)
            AdvStringGrid1Click();
        else
            AdvStringGrid2Click();
    });
    // Must follow bbt_SelectClick, which writes its row count to the same status bar.
    say(saved.inserted ? QStringLiteral("자료가 저장 되었습니다.") : QStringLiteral("자료가 수정 되었습니다."));
    if (newCode)
        mst::TellCodeTaken(this, code, saved.code);
}

// Deletes the code in the entry field of tab 0 or 1, after confirmation and only with a data row
// selected.
void TIMA120F1::bbt_deleteClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab > 1 || !mst::ConfirmDelete(this))
        return;
    const StringGrid* list = tab == 0 ? ui->AdvStringGrid1 : ui->AdvStringGrid2;
    if (!ima120DataRow(list))
        return;
    const QString group = tab == 0 ? ima120::QuestionCodes().group : ima120::OrganCodes().group;
    const QString code = (tab == 0 ? ui->ed_quecod : ui->ed_dtlcd2)->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, tab == 0 ? ima120NoQuestionCode : ima120NoOrganCode);
        return;
    }
    bool deleted = false;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), [&] {
            // The row may have gone since it was listed. Then nothing is deleted, the list is
            // still read again, and the message below is left out.
            if (RIMOCODMT().SelectByKey(group, code) >= 0) {
                RIMOCODMT().Delete(group, code);
                deleted = true;
            }
        }))
        return;
    bbt_SelectClick();
    if (deleted)
        say(QStringLiteral("자료가 삭제 되었습니다."));
}

// Picks a search code for the current tab. It only fills the field and the name beside it; the
// list changes when bbt_SelectClick runs.
void TIMA120F1::bbt_codClick()
{
    const int tab = ui->PageControl1->currentIndex();
    const kit::SearchKind kind = tab == 0   ? kit::SearchKind::Question
                                 : tab == 1 ? kit::SearchKind::Organ
                                            : kit::SearchKind::Package;
    const QString group = tab == 0 ? QStringLiteral("QUS") : tab == 1 ? QStringLiteral("ORG") : QString();
    kit::Search(this, kind, {.text = ui->ed_cod->text().trimmed(), .code1 = group});
    // No code returned: the typed text and the name stay as they were.
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cod->setText(G_RetCode);
    ui->pn_cod->setText(G_RetName);
}

void TIMA120F1::bbt_conver2Click()
{
    try {
        // Lives inside the try block, so it is destroyed before a handler opens its message.
        // LinkScript is read inside the block too, which brings its database errors to the second
        // handler.
        kit::BusyCursor busy;
        sqlscript::Write(ima120::LinkScript(),
                         [this](int total, int done) { say(sqlscript::ProgressText(total, done)); });
    } catch (const sqlscript::ScriptError& e) {
        qvs::showError(this, e.text(), e.detail());
    } catch (const db::DbError& e) {
        // A read: the table written out as a script file.
        qvs::showError(this, {}, e);
    }
}
