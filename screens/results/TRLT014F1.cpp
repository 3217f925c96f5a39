/*
 * Runs the cancer screening result screen: it lists visits, lets one be chosen, and shows and
 * stores that visit's results, questionnaire and organ findings page by page. Choosing a row
 * copies its key and status from the grid's hidden columns into visit_ and STATUS_, and loading
 * and saving work from those. A page change sets the buttons and loads the page, for which
 * chosen() must hold. Saves go through the rlt011 and rlt014 rules, which can still refuse a visit
 * judged meanwhile. The judging flag turns off the hospital link, the result check and the import.
 */
#include "screens/results/TRLT014F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/OnceEach.h"
#include "app/kit/Radios.h"
#include "app/kit/RowBlocks.h"
#include "app/kit/Search.h"
#include "app/link/HospitalLink.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/results/CancerImport.h"
#include "screens/results/CancerQuestionnaire.h"
#include "screens/results/CancerTabs.h"
#include "screens/results/ResultScreenParts.h"
#include "ui_TRLT014F1.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSignalBlocker>
#include <vector>
#include "app/common/Utilities.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RIMRESVMT.h"

namespace {

// The parent offered by the registry is not used: the screen is made without one and frees itself
// on closing through WA_DeleteOnClose.
const qvs::ScreenRegistrar rlt014Registration("RLT014F1", [](QWidget*) -> QWidget* { return new TRLT014F1(nullptr); });

// The "(0)" in the date heading is a working part: sizeList cuts the text after its last "(" to
// get the stem that the row count is joined to.
const QStringList& rlt014Heading()
{
    static const QStringList h = {"순번",     "검진일자(0)", "수진번호", "수진자명", "의뢰",     "상하구분",
                                  "검진형태", "검진종류",    "검진차수", "묶음명",   "사업장명", "판정일자"};
    return h;
}

}  // namespace

TRLT014F1::TRLT014F1(QWidget* parent) : TRLT014F1(parent, false) {}

// judging is fixed for the life of the screen. It is handed to the organ tabs here and later
// decides whether the hospital link is opened, whether a double click on a visit sets the result
// check, whether the import can be reached and what a click on the laboratory title does.
TRLT014F1::TRLT014F1(QWidget* parent, bool judging) : QWidget(parent), ui(new Ui::TRLT014F1), judging_(judging)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    status_ = kit::NumberedRadios(ui->rg_status, 0);
    kit::PrepareListGrid(ui->AdvStringGrid1, rlt014Heading(), {36, 80, 70, 70, 36, 60, 60, 70, 60, 100, 100, 80},
                         VisitColumns);
    // Neither grid has a heading row, so their data starts at row 0, unlike the visit list and the
    // pick lists, where row 0 is the heading. Loops and row checks below differ for that reason.
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid3}) {
        g->setColCount(g == ui->AdvStringGrid2 ? int(ResultColumns) : int(TextColumns));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        ClearGridAndHeader(g);
    }
    // The hidden columns carry the order number, codes and types of each row. Saving and the pick
    // lists read them back from the grid, so they must be filled together with the shown ones.
    for (int c = RsType + 1; c < ResultColumns; ++c)
        ui->AdvStringGrid2->setColumnHidden(c, true);
    for (int c = TxOneLine + 1; c < TextColumns; ++c)
        ui->AdvStringGrid3->setColumnHidden(c, true);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireJudgementListStrip(this, ui.get());
    connect(status_, &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    connect(ui->bbt_excel3, &QPushButton::clicked, this, &TRLT014F1::bbt_excel3Click);
    // A click on the row already chosen chooses it again (after a tab change, for its buttons).
    chooser_ = new kit::RowChooser(ui->AdvStringGrid1, this, [this] { AdvStringGrid1Click(); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TRLT014F1::PageControl1Change);
    // Moving sideways within a row is ignored. Reacting to it would fill the memos again from the
    // grid and lose text typed but not saved.
    connect(ui->AdvStringGrid3, &StringGrid::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous)
            AdvStringGrid3Click();
    });
    // Here too only a change of row counts; otherwise a move to another column of the same row
    // would set the editor back to the stored cell text.
    connect(ui->AdvStringGrid2, &StringGrid::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous)
            AdvStringGrid2Click();
    });
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TRLT014F1::AdvStringGrid1ClickCell);
    connect(ui->AdvStringGrid1, &StringGrid::cellDoubleClicked, this, [this] { AdvStringGrid1DblClick(); });
    connect(ui->AdvStringGrid5, &StringGrid::cellDoubleClicked, this, &TRLT014F1::AdvStringGrid5DblClick);
    connect(ui->AdvStringGrid6, &StringGrid::cellDoubleClicked, this, &TRLT014F1::AdvStringGrid6DblClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TRLT014F1::bbt_updateClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TRLT014F1::bbt_deleteClick);
    connect(ui->bbt_quesav, &QPushButton::clicked, this, &TRLT014F1::bbt_quesavClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TRLT014F1::bbt_insertClick);
    connect(ui->bbt_jugall, &QPushButton::clicked, this, &TRLT014F1::bbt_jugallClick);
    connect(ui->bbt_jugtpy, &QPushButton::clicked, this, &TRLT014F1::bbt_jugtpyClick);
    connect(ui->bbt_jugtpn, &QPushButton::clicked, this, &TRLT014F1::bbt_jugtpnClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TRLT014F1::bbt_converClick);
    // Both pick lists share one layout: column 0 the type, 1 the name, 4 the mark of the present
    // pick, 5 the detail code. Columns from 2 on are hidden, so the mark is kept as data and is
    // not seen.
    for (StringGrid* g : {ui->AdvStringGrid5, ui->AdvStringGrid6}) {
        g->setColCount(7);
        g->setFixedRows(1);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->resetTo({QStringLiteral("소견"), QStringLiteral("소견명")});
        for (int c = 2; c < 7; ++c)
            g->setColumnHidden(c, true);
        g->setColumnWidth(1, 260);
    }
    // The editor lies over the result cell of the current row.
    ui->ed_result->setParent(ui->AdvStringGrid2->viewport());
    ui->ed_result->hide();
    // These widgets have no slot of their own for the keys and mouse buttons wanted here;
    // eventFilter tells them apart by the object.
    for (QObject* o : std::initializer_list<QObject*>{ui->ed_result, ui->Panel19, ui->pn_siztyp,
                                                      ui->AdvStringGrid2->viewport(), ui->AdvStringGrid1->viewport()})
        o->installEventFilter(this);
    // The current row of the lists shows in money green.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid5, ui->AdvStringGrid6}) {
        QPalette p = g->palette();
        p.setColor(QPalette::Highlight, QColor(0xC0, 0xDC, 0xC0));
        p.setColor(QPalette::HighlightedText, Qt::black);
        g->setPalette(p);
    }

    questionnaire_ = new canq::CancerQuestionnaire(ui->TabSheet3);
    ui->TabSheet3->layout()->addWidget(questionnaire_);
    connect(questionnaire_, &canq::CancerQuestionnaire::status, ui->StatusBar1,
            [this](const QString& t) { ui->StatusBar1->showMessage(t); });
    // The questionnaire's own save request takes the same path as the "수정" button, so the checks
    // for a chosen and unjudged visit apply to both.
    connect(questionnaire_, &canq::CancerQuestionnaire::saveRequested, this, &TRLT014F1::bbt_updateClick);
    auto* stomach = new cantab::StomachTab(ui->TabSheet4);
    ui->TabSheet4->layout()->addWidget(stomach);
    auto* breast = new cantab::BreastTab(ui->TabSheet5);
    ui->TabSheet5->layout()->addWidget(breast);
    auto* colorectal = new cantab::ColorectalTab(ui->TabSheet6);
    ui->TabSheet6->layout()->addWidget(colorectal);
    auto* liver = new cantab::LiverTab(ui->TabSheet7);
    ui->TabSheet7->layout()->addWidget(liver);
    auto* cervix = new cantab::CervixTab(ui->TabSheet8);
    ui->TabSheet8->layout()->addWidget(cervix);
    // The order in this list does not matter for finding a tab: organTab compares each tab's
    // organ() with the page.
    organs_ = {stomach, breast, colorectal, liver, cervix};
    for (cantab::OrganTab* t : organs_)
        t->setJudging(judging);
    for (cantab::OrganTab* t : organs_)
        connect(t, &cantab::OrganTab::status, ui->StatusBar1, [this](const QString& m) { ui->StatusBar1->showMessage(m); });

    // The laboratory panel of the organ tabs, under the visit list: the list stays
    // in sight and can be clicked while the panel shows.
    lab_ = new QFrame(this);
    lab_->setObjectName(QStringLiteral("pn_rltviw"));
    lab_->setFrameShape(QFrame::Panel);
    lab_->setAutoFillBackground(true);
    auto* labLayout = new QVBoxLayout(lab_);
    labLayout->setContentsMargins(1, 1, 1, 1);
    auto* titleRow = new QHBoxLayout;
    labTitle_ = new QLabel(QStringLiteral("위암"), lab_);
    labTitle_->setObjectName(QStringLiteral("pn_titnme"));
    labTitle_->setStyleSheet(QStringLiteral("background: yellow"));
    labTitle_->setAlignment(Qt::AlignCenter);
    labTitle_->installEventFilter(this);
    labFold_ = new QLabel(QStringLiteral("▶"), lab_);
    labFold_->setObjectName(QStringLiteral("pn_cantyp"));
    labFold_->setFrameShape(QFrame::Panel);
    labFold_->installEventFilter(this);
    titleRow->addWidget(labFold_);
    titleRow->addWidget(labTitle_, 1);
    labLayout->addLayout(titleRow);
    labGrid_ = new StringGrid(LabColumns + 1, 2, lab_);
    labGrid_->setObjectName(QStringLiteral("AdvStringGrid18"));
    labGrid_->setFixedRows(1);
    labGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    labGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    labGrid_->horizontalHeader()->hide();
    labGrid_->verticalHeader()->hide();
    labGrid_->resetTo({QStringLiteral("순번"), QStringLiteral("검사항목(0)"), QStringLiteral("검사결과"),
                       QStringLiteral("참고치"), QStringLiteral("단위"), QStringLiteral("구분")});
    labGrid_->setColCount(LabColumns + 1);
    for (int c = LbWord + 1; c <= LabColumns; ++c)
        labGrid_->setColumnHidden(c, true);
    labLayout->addWidget(labGrid_, 1);
    labMemo_ = new QPlainTextEdit(lab_);
    labMemo_->setObjectName(QStringLiteral("mm_reslt2"));
    labMemo_->setReadOnly(true);
    labMemo_->setFixedHeight(120);
    labLayout->addWidget(labMemo_);
    ui->TRLT014F1_col_5->insertWidget(1, lab_);
    lab_->setFixedHeight(labHeight_);
    lab_->hide();
    // Row 0 is the heading and an emptied grid has no number in its row; in both cases the memo
    // just stays empty. The memo is there to show a long result in full.
    connect(labGrid_, &StringGrid::currentCellChanged, this, [this](int row) {
        labMemo_->clear();
        if (row > 0 && !labGrid_->cells(LbNumber, row).trimmed().isEmpty())
            labMemo_->setPlainText(labGrid_->cells(LbResult, row).trimmed());
    });
    // Organ pages stay hidden until a chosen visit names its organs; AdvStringGrid1Click shows
    // them and clearVisit hides them again.
    for (int i = PgStomach; i <= PgCervix; ++i)
        ui->PageControl1->setTabVisible(i, false);

    // The import's progress, over the screen while it runs.
    progress_ = new QFrame(this);
    // The frame belongs to no layout, so it keeps the place that bbt_converClick gives it and lies
    // over the other widgets.
    progress_->setObjectName(QStringLiteral("pn_progrs"));
    progress_->setFrameShape(QFrame::Panel);
    progress_->setAutoFillBackground(true);
    auto* progressLayout = new QHBoxLayout(progress_);
    progressBar_ = new QProgressBar(progress_);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressLayout->addWidget(progressBar_);
    progress_->hide();
}

TRLT014F1::~TRLT014F1() = default;

// A widget gets a show event each time it is shown again, so loaded_ lets the setup run once. The
// code boxes are filled before "04" is selected in one of them, and the first list comes last
// because it reads those filters.
void TRLT014F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (loaded_)
        return;
    loaded_ = true;
    if (!judging_)
        his::Connect();
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}});
    kit::SelectCode(ui->cbx_knd, QStringLiteral("04"));
    for (cantab::OrganTab* t : organs_)
        t->fillCodeLists();
    {
        // Without the blocker the change of page would run PageControl1Change before any list or
        // visit is there.
        const QSignalBlocker quiet(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(PgResults1);
    }
    prepare();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

// The answer follows the current row, which need not be the visit held in visit_. Code that mixes
// the two checks chosen() first.
QString TRLT014F1::listCell(int col) const
{
    return ui->AdvStringGrid1->cells(col, ui->AdvStringGrid1->currentRow()).trimmed();
}

// Switches between searching by examinee and the status radios, which are never shown together.
// The visibility of ed_pat is the state. On the way back the field is cleared, so no number stays
// behind in a field nobody can see.
void TRLT014F1::Panel20Click()
{
    if (ui->ed_pat->isVisible()) {
        ui->ed_pat->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{ui->Panel60, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex,
                                                          ui->pn_age})
            w->hide();
        ui->rg_status->show();
        return;
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->Panel60, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age})
        w->show();
    ui->rg_status->hide();
    ui->ed_pat->setFocus();
    ui->ed_pat->selectAll();
}

void TRLT014F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TRLT014F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat, {.name = ui->pn_pat, .residentNo = ui->pn_sex, .sex = ui->pn_age}))
        bbt_SelectClick();
}

void TRLT014F1::bbt_SelectClick()
{
    // Indexed by the id of the checked radio: 0 gives no restriction, 1 "Y", 2 "N". With none
    // checked checkedId() is -1, which std::max turns into 0.
    static const QStringList requestFilter = {{}, QStringLiteral("Y"), QStringLiteral("N")};
    StringGrid* g = ui->AdvStringGrid1;
    // The blocker lives to the end of this method, so clearing, filling and selecting in the visit
    // grid send no signals. endList therefore runs the row's click itself.
    const QSignalBlocker quiet = startList(rlt014Heading(), VisitColumns);
    auto filter = kit::StripVisitFilter<rlt014::VisitFilter>(ui.get());
    filter.JUGTYP = requestFilter.value(std::max(0, status_->checkedId()));
    kit::BusyCursor busy;
    const rlt014::VisitList list = listOrEmpty<rlt014::VisitList>([&] { return rlt014::ListVisits(filter); });
    busy.release();
    const int n = int(list.rows.size());
    // With nothing listed sizeList has already emptied the grid and the chosen visit, so there is
    // nothing left to finish.
    if (!sizeList(n))
        return;
    // Each row whole, its hidden columns with it, made in blocks of rows at once
    // (a date's dashed form worked out once a block) and written in one pass.
    std::vector<QStringList> rows(static_cast<size_t>(n));
    // The vector has its full size beforehand and a block writes only the elements from first up
    // to, but not including, last. Blocks therefore share nothing that changes, and the memory of
    // dashed dates is made anew inside each one.
    kit::ForRowBlocks(n, [&](int first, int last) {
        kit::OnceEach<QString> dashed([](const QString& t) { return fmt::Dashed(t); });
        for (int i = first; i < last; ++i) {
            const rlt014::ListedVisit& v = list.rows[size_t(i)];
            QStringList cells(VisitColumns);
            cells[VlOrddat] = dashed(v.key.ORDDAT);
            cells[VlPatnum] = v.key.PATNUM;
            cells[VlPatnme] = v.PATNME;
            cells[VlRequested] = v.requested;
            cells[VlSbk] = v.sbkName;
            cells[VlTyp] = v.typName;
            cells[VlKinds] = v.kindNames;
            cells[VlSeq] = v.seqName;
            cells[VlPkgnme] = v.PKGNME;
            cells[VlCustnm] = v.CUSTNM;
            cells[VlJugdat] = dashed(v.JUGDAT.trimmed());
            cells[VlMissing] = v.missingMark;
            cells[VlOpen] = v.openMark;
            cells[VlExmdat] = v.key.EXMDAT;
            cells[VlExmsbk] = v.key.EXMSBK;
            cells[VlExmtyp] = v.key.EXMTYP;
            cells[VlExmknd] = v.key.EXMKND;
            cells[VlExmseq] = v.key.EXMSEQ;
            cells[VlKeyOrddat] = v.key.ORDDAT;
            cells[VlStatus] = v.STATUS;
            cells[VlResno] = v.RESNO;
            cells[VlJugtyp] = v.JUGTYP;
            cells[VlContyp] = v.CONTYP;
            cells[VlRsltyp] = v.RSLTYP;
            cells[VlPkgcod] = v.PKGCOD;
            // Two characters from position 1 and two from position 3, counted from 0: a code
            // "ABCDE" gives "BC" and "DE". For a shorter code mid() returns what is there, or
            // nothing.
            cells[VlPkgKind2] = v.PKGCOD.mid(1, 2);
            cells[VlPkgKind1] = v.PKGCOD.mid(3, 2);
            cells[VlExamyy] = v.EXAMYY;
            cells[VlPrndat] = v.PRNDAT;
            // Kept as stored, beside the dashed form in VlJugdat, because the organ tabs are
            // loaded with this value.
            cells[VlStoredJugdat] = v.JUGDAT;
            cells[VlJugdot] = v.JUGDOT;
            rows[size_t(i)] = std::move(cells);
        }
    });
    kit::FillListRows(g, n, [&rows](int i) -> const QStringList& { return rows[size_t(i)]; });
    colourList();
    endList(VlOrddat, n, list.requested, list.waiting);
}

// Prepares the grid for a new list and hands its signal blocker to the caller. The caller has to
// keep the returned object in a variable: dropping it would let the grid's signals through again
// while the rows are being written.
QSignalBlocker TRLT014F1::startList(const QStringList& heading, int cols)
{
    ui->pn_County->setText(QStringLiteral("0"));
    ui->pn_Countn->setText(QStringLiteral("0"));
    StringGrid* g = ui->AdvStringGrid1;
    QSignalBlocker quiet(g);
    // The grid is shaped once; a list again writes over the last list's rows (sizeList).
    if (g->columnCount() != cols || g->rowCount() < 2) {
        kit::ResetListGrid(g, heading, cols);
    } else {
        // Writing the headings again turns a count left by the last list, such as "(25)", back
        // into "(0)".
        for (int c = 0; c < heading.size(); ++c)
            g->setCells(c, 0, heading[c]);
    }
    return quiet;
}

void TRLT014F1::emptyList()
{
    ClearGrid(ui->AdvStringGrid1);
}

// Returns false when there are no rows to fill, and the caller must then stop. On an empty list
// the click is run on the emptied grid, so the visit shown before is cleared and its buttons are
// switched off.
bool TRLT014F1::sizeList(int n)
{
    StringGrid* g = ui->AdvStringGrid1;
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        emptyList();
        AdvStringGrid1Click();
        return false;
    }
    ui->StatusBar1->clearMessage();
    // From "검진일자(0)" this keeps "검진일자(", the part up to and including the last bracket, to which
    // the new count can be added.
    const QString dateHeading = g->cells(VlOrddat, 0);
    return kit::RelistGrid(g, VlOrddat, dateHeading.left(dateHeading.lastIndexOf(u'(') + 1), n);
}

// Finishes a list after its rows are written: the counts go into the heading and the two panels,
// then the first visit is chosen.
void TRLT014F1::endList(int dateCol, int n, int first, int second)
{
    ui->AdvStringGrid1->setHeadingCount(dateCol, n);
    ui->pn_County->setText(QString::number(first));
    ui->pn_Countn->setText(QString::number(second));
    ui->AdvStringGrid1->setCurrentCell(1, 0);
    // Called by hand because the caller still blocks the grid's signals, so setCurrentCell reports
    // nothing.
    AdvStringGrid1Click();
}

// True while the current row is still the visit last loaded into visit_. Patient number and order
// date are compared, the date in its stored form since visit_ holds that one. It is false when no
// visit is chosen, so one call guards against both an empty and a stale choice.
bool TRLT014F1::chosen() const
{
    return !visit_.PATNUM.isEmpty() && listCell(VlPatnum) == visit_.PATNUM && listCell(VlKeyOrddat) == visit_.ORDDAT;
}

// organ() counts from 0 here, while the organ numbers used by OrganTabs and loadLab count from 1.
// Returns null for a page that belongs to no organ tab, such as the result pages.
cantab::OrganTab* TRLT014F1::organTab(int page) const
{
    for (cantab::OrganTab* t : organs_)
        if (int(t->organ()) + PgStomach == page)
            return t;
    return nullptr;
}

// Takes everything of the last visit off the screen, but leaves visit_ and STATUS_ to the caller.
void TRLT014F1::clearVisit()
{
    for (QLabel* p : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_exmtyp, ui->pn_exmknd,
                      ui->pn_pkgnme, ui->pn_custnm})
        p->clear();
    ui->mm_result->clear();
    ui->mm_remark->clear();
    questionnaire_->clear();
    for (cantab::OrganTab* t : organs_) {
        t->clear();
        // Closed to entry until loadResults has loaded the tab and seen status "B".
        t->setWritable(false);
    }
    ClearGridAndHeader(ui->AdvStringGrid2);
    ClearGridAndHeader(ui->AdvStringGrid3);
    ui->Panel16->setText(QStringLiteral("검사항목(0)"));
    ui->Panel27->setText(QStringLiteral("검사항목(0)"));
    ui->ed_result->hide();
    ui->mm_remrk2->clear();
    ui->mm_remrk2->hide();
    labMemo_->clear();
    ui->pn_viwtyp->hide();
    ui->pn_viwtp2->hide();
    for (int i = PgStomach; i <= PgCervix; ++i)
        ui->PageControl1->setTabVisible(i, false);
    // Interpretations worked out for one visit must not be saved with the next one.
    extra_ = {};
}

// Chooses the visit of the current row. The order counts: buttons off and old contents away first,
// then visit_ and the status emptied, and only then the check for an empty row, so that leaving
// early cannot keep the last visit open to writing.
void TRLT014F1::AdvStringGrid1Click()
{
    for (QPushButton* b : {ui->bbt_jugall, ui->bbt_jugtpy, ui->bbt_jugtpn, ui->bbt_update, ui->bbt_delete})
        b->setEnabled(false);
    clearVisit();
    // An empty row leaves no visit chosen: nothing can be written until one is.
    visit_ = {};
    STATUS_.clear();
    EXAMYY_.clear();
    if (ui->AdvStringGrid1->currentRow() < 1 || listCell(VlNumber).isEmpty())
        return;
    // The fields are given by position, so they must stay in the order of the key's members. The
    // order date comes from VlKeyOrddat because the shown one has dashes.
    visit_ = {listCell(VlPatnum), listCell(VlExmdat), listCell(VlExmsbk), listCell(VlExmtyp),
              listCell(VlExmknd), listCell(VlExmseq), listCell(VlKeyOrddat)};
    STATUS_ = listCell(VlStatus);
    EXAMYY_ = listCell(VlExamyy);
    ui->pn_patnum->setText(visit_.PATNUM);
    ui->pn_patnme->setText(listCell(VlPatnme));
    // Both calls take the resident number and the visit's own date rather than today's; the last
    // argument picks the sex with 0 and the age with 1.
    ui->pn_sextyp->setText(SexAgeFromResidentNoAt(listCell(VlResno), fmt::Dashed(visit_.ORDDAT), 0));
    ui->pn_agetyp->setText(SexAgeFromResidentNoAt(listCell(VlResno), fmt::Dashed(visit_.ORDDAT), 1));
    ui->pn_exmtyp->setText(listCell(VlSbk) + u'/' + listCell(VlTyp));
    ui->pn_exmknd->setText(listCell(VlKinds) + u'/' + listCell(VlSeq));
    ui->pn_pkgnme->setText(listCell(VlPkgnme));
    ui->pn_custnm->setText(listCell(VlCustnm));
    // clearVisit has emptied and hidden the remark box, so it needs showing only when there is
    // something other than blanks.
    const QString remark = ReadTextIMRESVMT(visit_, QStringLiteral("TXT1"));
    if (!remark.trimmed().isEmpty()) {
        ui->mm_remrk2->setPlainText(remark);
        ui->mm_remrk2->show();
    }
    // These buttons depend on the visit alone. A change of page sets several of them again by its
    // own rules.
    const rlt014::Chosen c = rlt014::ChosenButtons(STATUS_, listCell(VlJugtyp), listCell(VlMissing));
    ui->bbt_jugall->setEnabled(c.all);
    ui->bbt_jugtpy->setEnabled(c.request);
    ui->bbt_jugtpn->setEnabled(c.cancel);
    ui->bbt_update->setEnabled(c.update);
    // Organ numbers count from 1: organ 3 opens page PgStomach + 2.
    for (int organ : rlt014::OrganTabs(visit_))
        ui->PageControl1->setTabVisible(PgStomach + organ - 1, true);
    {
        // The questionnaire comes first; the tab change itself does not run.
        const QSignalBlocker quiet(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(PgQuestionnaire);
    }
    lab_->hide();
    kit::BusyCursor busy;
    // Loaded directly, since the page change above is silent, and would be anyway if the
    // questionnaire was already in front.
    questionnaire_->load(visit_, ui->pn_sextyp->text(), ui->pn_agetyp->text());
}

// A click on one of three headings sorts the list by it. The column and direction are kept as text
// in two labels, and the list is read again rather than the rows being moved.
void TRLT014F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;  // a visit row is the chooser's
    static const QHash<int, QString> keys = {{VlOrddat, "ORD"}, {VlPatnum, "PNO"}, {VlPatnme, "PNM"}};
    if (!keys.contains(col))
        return;
    ui->pn_sortyp->setText(keys.value(col));
    // Each click flips the direction, even when another column is clicked. After "A" comes "D",
    // and any other text becomes "A".
    ui->pn_sortp2->setText(ui->pn_sortp2->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    bbt_SelectClick();
}

// Sets or withdraws the result check of the chosen visit, whichever the hidden VlRsltyp cell calls
// for: "Y" there means withdraw. If results are still missing, the question warns of that instead
// of naming the action. The list is not read again; the two cells that depend on the check are
// changed in place after the rule reports success.
void TRLT014F1::AdvStringGrid1DblClick()
{
    if (judging_ || listCell(VlNumber).isEmpty() || !chosen())
        return;
    const QString name = listCell(VlPatnme);
    const bool withdraw = listCell(VlRsltyp) == u"Y";
    const QString action = withdraw ? QStringLiteral("결과확인을 취소") : QStringLiteral("결과확인을");
    const QString question = listCell(VlMissing).isEmpty()
                                 ? name + QStringLiteral("님의 ") + action + QStringLiteral(" 하시겠습니까?.")
                                 : QStringLiteral("아직 결과입력이 되지않은 검사가 있습니다.\r\n\r\n계속 진행하시겠습니까?.");
    if (!qvs::askWarning(this, question))
        return;
    kit::BusyCursor busy;
    if (!rlt014::SetResultCheck(visit_, withdraw ? QStringLiteral("N") : QStringLiteral("Y")))
        return;
    busy.release();
    ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + fmt::Dashed(visit_.ORDDAT) +
                                QStringLiteral(" 결과확인 자료가 처리 되었습니다."));
    const int row = ui->AdvStringGrid1->currentRow();
    // The mark and the hidden flag change together. With the flag left as it was, the next double
    // click would ask for the same action again.
    ui->AdvStringGrid1->setCells(VlOpen, row, withdraw ? QStringLiteral("◀") : QString());
    ui->AdvStringGrid1->setCells(VlRsltyp, row, withdraw ? QStringLiteral("N") : QStringLiteral("Y"));
}

// Sets the buttons for the new page and then loads it. The chooser forgets its row so that a click
// on the same visit counts as a new choice, which is how the request buttons switched off here
// come back.
void TRLT014F1::PageControl1Change()
{
    chooser_->forget();
    const int page = ui->PageControl1->currentIndex();
    ui->bbt_jugtpy->setEnabled(false);
    ui->bbt_jugtpn->setEnabled(false);
    ui->bbt_insert->hide();
    lab_->hide();
    ui->bbt_quesav->hide();
    // Whatever is none of the first three pages counts as an organ page.
    const rlt014::Tab tab = page == PgResults1         ? rlt014::Tab::ResultsOne
                            : page == PgResults2       ? rlt014::Tab::ResultsTwo
                            : page == PgQuestionnaire  ? rlt014::Tab::Questionnaire
                                                       : rlt014::Tab::Organ;
    // With no visit chosen the rules still get the page, so the buttons end up in a defined state
    // before loadResults returns without loading.
    const rlt014::Buttons b = rlt014::TabButtons(tab, STATUS_, chosen());
    ui->bbt_update->setEnabled(b.update);
    ui->bbt_delete->setEnabled(b.remove);
    ui->bbt_insert->setVisible(b.insertShown);
    ui->bbt_insert->setEnabled(b.insert);
    ui->bbt_quesav->setVisible(tab == rlt014::Tab::Questionnaire);
    ui->bbt_quesav->setEnabled(b.quesav);
    loadResults();
}

// Loads the page in front for the chosen visit, and is called again after a save so that the
// screen shows what was stored. Only that page is read; the others are loaded when they are
// opened.
void TRLT014F1::loadResults()
{
    if (!chosen())
        return;
    kit::BusyCursor busy;
    const int page = ui->PageControl1->currentIndex();
    if (page == PgResults1) {
        StringGrid* g = ui->AdvStringGrid2;
        // Clearing and refilling would otherwise report row changes and open the editor on a
        // half-filled grid.
        const QSignalBlocker quiet(g);
        ui->ed_result->hide();
        ui->pn_viwtp2->hide();
        const auto lines = rlt014::ResultLines(visit_, ui->pn_sextyp->text(), ui->pn_agetyp->text());
        ClearGridAndHeader(g);
        ui->Panel16->setText(QStringLiteral("검사항목(0)"));
        if (lines.empty())
            return;
        g->setRowCount(int(lines.size()));
        ui->Panel16->setText(QStringLiteral("검사항목(%1)").arg(lines.size()));
        for (int i = 0; i < int(lines.size()); ++i) {
            const rlt014::ResultLine& l = lines[size_t(i)];
            g->setRow(i, {QString::number(i + 1), l.name, l.unit, l.range, l.shown, l.word, l.typeWord});
            // The hidden cells start at RsMark. The shown result goes in a second time: the
            // visible cell changes with typing, while this copy keeps the value as loaded.
            g->setRow(i, {l.mark, l.ORDNUM, l.PROTYP, l.EXMCOD, l.RSLTYP, l.shown, l.ADDTYP, l.REQCOD}, RsMark);
        }
        colourResults();
    } else if (page == PgResults2) {
        StringGrid* g = ui->AdvStringGrid3;
        // The same guard as for the first page; the first row is therefore opened by an explicit
        // call below.
        const QSignalBlocker quiet(g);
        const auto lines = rlt014::TextLines(visit_);
        ClearGridAndHeader(g);
        ui->Panel27->setText(QStringLiteral("검사항목(0)"));
        if (lines.empty())
            return;
        g->setRowCount(int(lines.size()));
        ui->Panel27->setText(QStringLiteral("검사항목(%1)").arg(lines.size()));
        for (int i = 0; i < int(lines.size()); ++i) {
            const rlt014::TextLine& l = lines[size_t(i)];
            // The shown cell has the text on one line with its breaks turned into slashes. The
            // full text goes into the hidden TxText, from which the memo and the saving of all
            // texts read it.
            g->setRow(i, {QString::number(i + 1), l.name, LineBreaksToSlash(l.text)});
            g->setRow(i, {l.text, l.remark, l.ORDNUM, l.PROTYP, l.EXMCOD, l.RSLTYP}, TxText);
            g->setRow(i, {l.ADDTYP, l.REQCOD}, TxAddtyp);
        }
        g->setCurrentCell(0, TxOneLine);
        AdvStringGrid3Click();
    } else if (page == PgQuestionnaire) {
        questionnaire_->load(visit_, ui->pn_sextyp->text(), ui->pn_agetyp->text());
    } else if (cantab::OrganTab* t = organTab(page)) {
        t->load(visit_, {.PRNDAT = listCell(VlPrndat),
                         .JUGDAT = listCell(VlStoredJugdat),
                         .JUGDOT = listCell(VlJugdot),
                         .EXAMYY = EXAMYY_,
                         .sex = ui->pn_sextyp->text()});
        // Only a visit with status "B" may be changed; with another status the tab just shows its
        // data.
        t->setWritable(STATUS_ == u"B");
        loadLab(page - PgStomach + 1);
    } else {
        loadLab(page - PgStomach + 1);
    }
}

// Fills and shows the laboratory panel for an organ counted from 1, so 1 is the title "위암" and 5
// is "자궁경부암". An organ outside that range would give an empty title, as value() returns nothing
// for a missing index.
void TRLT014F1::loadLab(int organ)
{
    static const QStringList names = {QStringLiteral("위암"), QStringLiteral("유방암"), QStringLiteral("대장암"),
                                      QStringLiteral("간암"), QStringLiteral("자궁경부암")};
    labTitle_->setText(names.value(organ - 1));
    ClearGridKeepRowCount(labGrid_);
    labGrid_->setCells(LbName, 0, QStringLiteral("검사항목(0)"));
    const auto lines = rlt014::LabLines(visit_, QString::number(organ), ui->pn_sextyp->text());
    if (lines.empty()) {
        ClearGrid(labGrid_);
    } else {
        labGrid_->setRowCount(int(lines.size()) + 1);
        labGrid_->setHeadingCount(LbName, int(lines.size()));
        for (int i = 0; i < int(lines.size()); ++i) {
            const rlt014::LabLine& l = lines[size_t(i)];
            labGrid_->setRow(i + 1, {QString::number(i + 1), l.name, l.result, l.range, l.unit, l.word});
            labGrid_->setCells(LbMark, i + 1, l.mark);
            // No mark is black, "◀" blue and any other mark red, the same rule as in
            // colourResults.
            const QColor text = l.mark.isEmpty() ? QColor(Qt::black) : l.mark == u"◀" ? QColor(Qt::blue) : QColor(Qt::red);
            for (int c = 0; c <= LbWord; ++c)
                if (GridItem* it = labGrid_->item(i + 1, c))
                    it->setForeground(text);
        }
    }
    lab_->show();
    // Raised as well as shown, so that the panel is not covered by a neighbouring widget.
    lab_->raise();
}

// Gives the rows of number and word results their colours from the hidden mark. Colours are set
// for unmarked rows too, because cells may still carry those of an earlier visit.
void TRLT014F1::colourResults()
{
    StringGrid* g = ui->AdvStringGrid2;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QString mark = g->cells(RsMark, r);
        const QColor text = mark.isEmpty() ? QColor(Qt::black) : mark == u"◀" ? QColor(Qt::blue) : QColor(Qt::red);
        for (int c = RsNumber; c <= RsType; ++c)
            if (GridItem* it = g->item(r, c)) {
                it->setForeground(text);
                // A marked row stands out on a light grey ground.
                it->setBackground(mark.isEmpty() ? QBrush() : QBrush(QColor(0xE3, 0xE3, 0xE3)));
                // The name is the one shown column that is not centred.
                if (c == RsNumber || (c >= RsUnit && c <= RsType))
                    it->setTextAlignment(Qt::AlignCenter);
            }
    }
}

void TRLT014F1::colourList()
{
    // Rows with missing results in blue; a row that has none any more goes back to
    // black where it was coloured (its number cell tells: a row is coloured whole).
    // Other rows keep plain cells.
    StringGrid* g = ui->AdvStringGrid1;
    // The colour is asked of the model, which answers for a cell without an item as well. An
    // invalid answer means the cell was never coloured.
    const QAbstractItemModel* m = g->model();
    for (int r = 1; r < g->rowCount(); ++r) {
        const bool missing = !g->cells(VlMissing, r).isEmpty();
        if (!missing && !m->data(m->index(r, VlNumber), Qt::ForegroundRole).isValid())
            continue;
        for (int c = 0; c < ShownColumns; ++c)
            if (missing || m->data(m->index(r, c), Qt::ForegroundRole).isValid())
                if (GridItem* it = g->item(r, c))
                    it->setForeground(missing ? QColor(Qt::blue) : QColor(Qt::black));
    }
}

// Opens the editor on the current row. It is hidden first, so an empty row leaves none open, and
// the value list of the last row is closed.
void TRLT014F1::AdvStringGrid2Click()
{
    ui->ed_result->hide();
    ui->pn_viwtp2->hide();
    StringGrid* g = ui->AdvStringGrid2;
    const int row = g->currentRow();
    if (row < 0 || g->cells(RsNumber, row).isEmpty())
        return;
    // visualRect is given in viewport coordinates, which fits because the editor is a child of the
    // viewport.
    ui->ed_result->setGeometry(g->visualRect(g->model()->index(row, RsResult)));
    ui->ed_result->setText(g->cells(RsResult, row).trimmed());
    // For a visit in another state the editor appears but takes no typing.
    ui->ed_result->setEnabled(STATUS_ == u"B");
    ui->ed_result->show();
    ui->ed_result->setFocus();
    ui->ed_result->selectAll();
}

// Up and Down keep the typed text in its cell and move on without the checks and derivations of
// Enter. At the first or last row nothing happens and the text stays in the editor. Nothing is
// stored until "수정".
void TRLT014F1::moveResult(int step)
{
    StringGrid* g = ui->AdvStringGrid2;
    const int row = g->currentRow(), next = row + step;
    if (row < 0 || next < 0 || next >= g->rowCount() || g->cells(RsNumber, next).isEmpty())
        return;
    g->setCells(RsResult, row, ui->ed_result->text().trimmed());
    ui->ed_result->clear();
    // The change of row runs AdvStringGrid2Click, which fills the editor from the new row; the
    // typed text had to be in its cell before that.
    g->setCurrentCell(next, RsResult);
}

// Handles Enter in the editor: the text goes into its cell, all rows are gathered by item code,
// the rules check and derive, and the results go back into the grid. A refused entry keeps the
// cursor where it is; otherwise the next row is opened.
void TRLT014F1::enterResult()
{
    StringGrid* g = ui->AdvStringGrid2;
    const int row = g->currentRow();
    if (row < 0)
        return;
    g->setCells(RsResult, row, ui->ed_result->text().trimmed());
    rlt011::Items items;
    for (int i = 0; i < g->rowCount(); ++i) {
        const QString code = g->cells(RsExmcod, i).trimmed(), value = g->cells(RsResult, i).trimmed();
        if (code.isEmpty())
            continue;
        // Where a code occurs in several rows the last one decides: "120" followed by an empty row
        // leaves the code out altogether, so the rules see it as missing.
        if (value.isEmpty())
            items.remove(code);
        else
            items.insert(code, value);
    }
    const rlt014::Entered e = rlt014::Enter(items, ui->pn_sextyp->text(), ui->pn_agetyp->text(), visit_.EXMKND);
    // Done before the message check, so a corrected waist value stays in the grid even when the
    // entry is refused.
    if (e.waist)
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->cells(RsExmcod, i).trimmed() == u"CIRABD")
                g->setCells(RsResult, i, *e.waist);
    if (!e.message.isEmpty()) {
        qvs::showMessage(this, e.message);
        // The cell is read again because the waist step may just have changed this very row.
        ui->ed_result->setText(g->cells(RsResult, row).trimmed());
        ui->ed_result->setFocus();
        ui->ed_result->selectAll();
        return;
    }
    // Only a notice: codes that are no number do not hold up the entry.
    if (!e.notNumbers.isEmpty())
        ui->StatusBar1->showMessage(QStringLiteral("숫자가 아닌 결과가 있습니다: ") + e.notNumbers.join(QStringLiteral(", ")));
    // The interpretations are written by "수정" with the results.
    extra_ = rlt014::InterpretationsOf(e);
    // A derived item replaces what the grid showed, with an empty text as well if the rules give
    // one. Rows whose code the rules did not return keep their value.
    for (int i = 0; i < g->rowCount(); ++i) {
        const QString code = g->cells(RsExmcod, i).trimmed();
        if (e.cells.contains(code))
            g->setCells(RsResult, i, e.cells.value(code));
    }
    const int next = row + 1;
    if (next < g->rowCount() && !g->cells(RsNumber, next).isEmpty())
        g->setCurrentCell(next, RsResult);
    else
        ui->ed_result->hide();
}

// Shows or hides the list of values for the current item; an item without a value group has none
// and nothing happens. The list is read anew at each showing, since it depends on the item and the
// visit.
void TRLT014F1::showValuePicks()
{
    StringGrid* g = ui->AdvStringGrid2;
    const QString group = rlt014::ValueGroupOf(g->cells(RsExmcod, g->currentRow()));
    if (group.isEmpty())
        return;
    if (ui->pn_viwtp2->isVisible()) {
        ui->pn_viwtp2->hide();
        return;
    }
    // The value list is filled when shown.
    StringGrid* picks = ui->AdvStringGrid6;
    ClearGridKeepRowCount(picks);
    const auto lines = rlt014::PickLines(group, g->cells(RsExmcod, g->currentRow()), visit_);
    picks->setRowCount(int(lines.size()) + 1);
    // Row 0 is the heading, so line i goes to row i + 1. The blanks keep the code in column 5,
    // where both pick lists have it.
    for (int i = 0; i < int(lines.size()); ++i)
        picks->setRow(i + 1, {lines[size_t(i)].DTLTYP, lines[size_t(i)].DTLNME, {}, {}, {}, lines[size_t(i)].DTLCOD});
    ui->pn_viwtp2->show();
}

// Puts the picked type into the result cell of the current item. Unlike a finding, the value is
// only entered in the grid and needs "수정" to be stored.
void TRLT014F1::AdvStringGrid6DblClick(int row)
{
    StringGrid* picks = ui->AdvStringGrid6;
    StringGrid* g = ui->AdvStringGrid2;
    if (row < 1 || picks->cells(0, row).isEmpty() || STATUS_ != u"B")
        return;
    const int current = g->currentRow();
    if (!rlt014::ValueGroupOf(g->cells(RsExmcod, current)).isEmpty())
        for (int r = 1; r < picks->rowCount(); ++r)
            picks->setCells(4, r, {});
    picks->setCells(4, row, QStringLiteral("◀"));
    g->setCells(RsResult, current, picks->cells(0, row));
    const int next = current + 1;
    if (next < g->rowCount() && !g->cells(RsNumber, next).isEmpty()) {
        ui->ed_result->setText(g->cells(RsResult, next));
        // This runs AdvStringGrid2Click, which closes the value list and places the editor on the
        // next row.
        g->setCurrentCell(next, RsResult);
    }
}

void TRLT014F1::Panel19Click()
{
    const auto pick = kit::Search(this, kit::SearchKind::Item);
    if (!pick)
        return;
    // The search starts at row 0 because this grid has no heading, and row 0 is a valid find.
    const int r = ui->AdvStringGrid2->findRow(RsExmcod, pick->code.trimmed(), 0);
    if (r >= 0)
        ui->AdvStringGrid2->setCurrentCell(r, RsResult);
}

// Shows the long text and remark of the current row and, for an item with a finding group, the
// findings to choose from. The memos and the list are put away first, so a row without a group
// leaves no findings of another item on the screen.
void TRLT014F1::AdvStringGrid3Click()
{
    ui->mm_result->clear();
    ui->mm_remark->clear();
    ui->pn_viwtyp->hide();
    StringGrid* g = ui->AdvStringGrid3;
    const int row = g->currentRow();
    if (row < 0 || g->cells(TxName, row).isEmpty())
        return;
    ui->mm_result->setPlainText(g->cells(TxText, row));
    ui->mm_remark->setPlainText(g->cells(TxRemark, row));
    const QString code = g->cells(TxExmcod, row).trimmed();
    const QString group = rlt014::FindingGroupOf(code, visit_.EXMKND);
    if (group.isEmpty())
        return;
    StringGrid* picks = ui->AdvStringGrid5;
    ClearGridKeepRowCount(picks);
    const auto lines = rlt014::PickLines(group, code, visit_);
    if (lines.empty()) {
        ClearGrid(picks);
    } else {
        picks->setRowCount(int(lines.size()) + 1);
        for (int i = 0; i < int(lines.size()); ++i) {
            const rlt014::PickLine& l = lines[size_t(i)];
            const QString mark = l.stored ? QStringLiteral("◀") : QString();
            // The mark is written twice: column 4 follows later picks, column 6 keeps what was
            // stored when the list was read.
            picks->setRow(i + 1, {l.DTLTYP, l.DTLNME, {}, {}, mark, l.DTLCOD, mark});
        }
    }
    // A judged visit shows its findings but takes no pick.
    picks->setEnabled(STATUS_ == u"B");
    ui->pn_viwtyp->show();
}

// Stores a picked finding at once, with no further button. The status is checked twice: STATUS_
// from the list saves a useless write, and the answer of PickFinding covers a visit judged since
// then.
void TRLT014F1::AdvStringGrid5DblClick(int row)
{
    StringGrid* picks = ui->AdvStringGrid5;
    StringGrid* g = ui->AdvStringGrid3;
    if (row < 1 || picks->cells(0, row).isEmpty() || !chosen())
        return;
    if (STATUS_ != u"B") {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    for (int r = 1; r < picks->rowCount(); ++r)
        picks->setCells(4, r, {});
    picks->setCells(4, row, QStringLiteral("◀"));
    // The finding's name replaces the whole text in the memo, and that is what is passed on as the
    // result text.
    ui->mm_result->setPlainText(picks->cells(1, row));
    // Remembered here because loadResults puts the cursor back on the first row; it is set again
    // at the end.
    const int current = g->currentRow();
    const QString name = g->cells(TxName, current).trimmed();
    const rlt014::PickLine finding{
        .DTLTYP = picks->cells(0, row), .DTLNME = picks->cells(1, row), .DTLCOD = picks->cells(5, row), .DTLTXT = {}};
    kit::BusyCursor busy;
    const rlt014::Picked p = rlt014::PickFinding(visit_, g->cells(TxOrdnum, current).trimmed(),
                                                 g->cells(TxExmcod, current), finding,
                                                 ui->mm_result->toPlainText().trimmed());
    busy.release();
    if (p == rlt014::Picked::Judged) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    if (p == rlt014::Picked::Done)
        ui->StatusBar1->showMessage(name + QStringLiteral(" 자료가 저장 되었습니다. - IMEXAMMT"));
    loadResults();
    g->setCurrentCell(current, TxOneLine);
}

// Saves the page in front; each kind of page has its own way of storing. The check of STATUS_
// comes before all of them, and the rules behind them report a refusal of their own, which is
// shown as a message box, while success goes to the status bar.
void TRLT014F1::bbt_updateClick()
{
    if (visit_.PATNUM.isEmpty() || !chosen())
        return;
    if (STATUS_ != u"B") {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    const int page = ui->PageControl1->currentIndex();
    if (page == PgResults1) {
        StringGrid* g = ui->AdvStringGrid2;
        if (g->cells(RsName, std::max(0, g->currentRow())).isEmpty())
            return;
        // Text still in the editor has not reached its cell if neither Enter nor an arrow key was
        // pressed, and the rows below are read from the cells.
        if (ui->ed_result->isVisible() && g->currentRow() >= 0)
            g->setCells(RsResult, g->currentRow(), ui->ed_result->text().trimmed());
        // All filled rows are sent, not only the changed ones, each as an order number with its
        // result.
        std::vector<rlt011::ResultRow> rows;
        for (int i = 0; i < g->rowCount(); ++i)
            if (!g->cells(RsNumber, i).isEmpty())
                rows.push_back({g->cells(RsOrdnum, i).trimmed(), g->cells(RsResult, i).trimmed()});
        kit::BusyCursor busy;
        const rlt011::Save saved = rlt011::SaveResults(visit_, rows, extra_);
        busy.release();
        // The visit was judged after the list was read. The grid keeps the typed values, as
        // nothing is loaded again.
        if (saved == rlt011::Save::Judged) {
            qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
            return;
        }
        if (saved == rlt011::Save::Done)
            ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %1 자료가 저장 되었습니다.").arg(rows.size()));
        // The interpretations belong to the entry just saved; a later save without a new Enter
        // must not write them again.
        extra_ = {};
        if (!judging_) {
            // The save may have filled the last gap, so the mark is worked out again for this
            // visit and the row coloured to match, without reading the list again.
            ui->AdvStringGrid1->setCells(VlMissing, ui->AdvStringGrid1->currentRow(), rlt011::MissingMarkOf(visit_));
            colourList();
        }
        loadResults();
    } else if (page == PgResults2) {
        StringGrid* g = ui->AdvStringGrid3;
        const int row = g->currentRow();
        if (row < 0 || g->cells(TxName, row).isEmpty())
            return;
        const QString name = g->cells(TxName, row).trimmed();
        // Saves the current text only; bbt_insertClick is the way to write all of them.
        if (rlt011::SaveLongResult(visit_, g->cells(TxOrdnum, row).trimmed(), ui->mm_result->toPlainText().trimmed()))
            ui->StatusBar1->showMessage(name + QStringLiteral(" 자료가 저장 되었습니다. - IMEXAMMT"));
        loadResults();
        // loadResults has gone back to the first row, so the row just saved is chosen again.
        g->setCurrentCell(row, TxOneLine);
    } else if (page == PgQuestionnaire) {
        const canq::CancerQuestionnaire::Outcome o = questionnaire_->save();
        if (o.refused)
            qvs::showMessage(this, o.message);
        else if (!o.message.isEmpty())
            ui->StatusBar1->showMessage(o.message);
    } else if (cantab::OrganTab* t = organTab(page)) {
        const cantab::OrganTab::Outcome o = t->save(qvs::today().toString(QStringLiteral("yyyyMMdd")));
        if (o.refused)
            qvs::showMessage(this, o.message);
        else
            ui->StatusBar1->showMessage(o.message);
        // The tab may have written examination items too, and the laboratory panel lists such
        // items, so it is read again.
        if (o.itemsWritten)
            loadLab(page - PgStomach + 1);
    }
}

// Writes the texts of all rows in one go. They are taken from the hidden full text, not from the
// shown cell, whose line breaks have become slashes.
void TRLT014F1::bbt_insertClick()
{
    if (!chosen())
        return;
    StringGrid* g = ui->AdvStringGrid3;
    std::vector<rlt014::TextLine> lines;
    for (int r = 0; r < g->rowCount(); ++r)
        if (!g->cells(TxName, r).isEmpty())
            lines.push_back({.name = g->cells(TxName, r),
                             .text = g->cells(TxText, r),
                             .remark = g->cells(TxRemark, r),
                             .ORDNUM = g->cells(TxOrdnum, r),
                             .PROTYP = g->cells(TxProtyp, r),
                             .EXMCOD = g->cells(TxExmcod, r),
                             .RSLTYP = g->cells(TxRsltyp, r),
                             .ADDTYP = g->cells(TxAddtyp, r),
                             .REQCOD = g->cells(TxReqcod, r)});
    kit::BusyCursor busy;
    const int written = rlt014::SaveAllTexts(visit_, lines);
    busy.release();
    // A negative count is the refusal of a judged visit; 0 is an ordinary answer and goes on.
    if (written < 0) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    if (!lines.empty())
        ui->StatusBar1->showMessage(QStringLiteral("%1 %2 자료가 저장 되었습니다.").arg(lines.size()).arg(lines.back().name.trimmed()));
    if (!judging_) {
        ui->AdvStringGrid1->setCells(VlMissing, ui->AdvStringGrid1->currentRow(), rlt011::MissingMarkOf(visit_));
        colourList();
    }
    loadResults();
}

// Removes the stored data of the page in front after a warning. Only the questionnaire and the
// organ tabs have a removal; the two result pages pass through without a change.
void TRLT014F1::bbt_deleteClick()
{
    if (visit_.PATNUM.isEmpty() || !chosen())
        return;
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    const int page = ui->PageControl1->currentIndex();
    if (page == PgQuestionnaire) {
        const canq::CancerQuestionnaire::Outcome o = questionnaire_->remove();
        if (o.refused)
            qvs::showMessage(this, o.message);
        else if (!o.message.isEmpty())
            ui->StatusBar1->showMessage(o.message);
    } else if (cantab::OrganTab* t = organTab(page)) {
        const cantab::OrganTab::Outcome o = t->remove();
        if (o.refused)
            qvs::showMessage(this, o.message);
        else if (!o.message.isEmpty())
            ui->StatusBar1->showMessage(o.message);
    }
}

// Replaces the visit's questionnaire by an earlier one, which is why it asks first. Only a
// completed copy reaches the message and the loading below; each other outcome leaves the
// questionnaire on the screen as it is.
void TRLT014F1::bbt_quesavClick()
{
    if (!chosen())
        return;
    if (!qvs::askWarning(this, QStringLiteral("이전 문진자료로 대체 하시겠습니까?\r\n\r\n현재 문진자료는 삭제됩니다.")))
        return;
    kit::BusyCursor busy;
    const rlt014::Copy c = rlt014::CopyEarlierQuestionnaire(visit_);
    busy.release();
    switch (c.result) {
    case rlt014::Copied::NoEarlier:
        qvs::showMessage(this, QStringLiteral("이전 문진 정보가 없습니다.\r\n\r\n다시 확인하세요"));
        return;
    case rlt014::Copied::Judged:
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    case rlt014::Copied::Unreadable:
        return;
    case rlt014::Copied::Done:
        break;
    }
    ui->StatusBar1->showMessage(fmt::Dashed(c.earlier) + QStringLiteral("  문진 자료가 ") + fmt::Dashed(visit_.ORDDAT) +
                                QStringLiteral(" 자료로 처리 되었습니다."));
    questionnaire_->load(visit_, ui->pn_sextyp->text(), ui->pn_agetyp->text());
}

// Requests the judgement of the chosen visit. On success the shown circle and the hidden "Y" are
// set together and the two request buttons change places, so the row and the buttons agree without
// a new list.
void TRLT014F1::bbt_jugtpyClick()
{
    if (listCell(VlNumber).isEmpty() || !chosen())
        return;
    const QString name = listCell(VlPatnme);
    if (!qvs::askWarning(this, name + QStringLiteral("님의 판정의뢰를 하시겠습니까?.")))
        return;
    kit::BusyCursor busy;
    const rlt011::Request r =
        rlt011::RequestJudgement(visit_, qvs::today().toString(QStringLiteral("yyyyMMdd")), listCell(VlJugdot));
    busy.release();
    if (r == rlt011::Request::Judged) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 판정의뢰를 할 수 없습니다."));
        return;
    }
    if (r != rlt011::Request::Done)
        return;
    const int row = ui->AdvStringGrid1->currentRow();
    ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + fmt::Dashed(visit_.ORDDAT) +
                                QStringLiteral(" 자료가 판정의뢰 되었습니다."));
    ui->AdvStringGrid1->setCells(VlRequested, row, QStringLiteral("○"));
    ui->AdvStringGrid1->setCells(VlJugtyp, row, QStringLiteral("Y"));
    ui->bbt_jugtpy->setEnabled(false);
    ui->bbt_jugtpn->setEnabled(true);
}

// The counterpart of bbt_jugtpyClick. The status in the list is looked at before asking, so the
// question is not put for a visit already known to be judged.
void TRLT014F1::bbt_jugtpnClick()
{
    if (listCell(VlNumber).isEmpty() || !chosen())
        return;
    const QString name = listCell(VlPatnme);
    const QString refused = QStringLiteral("판정의뢰 취소를 할 수 없습니다.\r\n\r\n이미 판정 완료된 자료입니다.");
    if (listCell(VlStatus) == u"D") {
        qvs::showMessage(this, refused);
        return;
    }
    if (!qvs::askWarning(this, name + QStringLiteral("님의 판정의뢰를 취소하시겠습니까?.")))
        return;
    kit::BusyCursor busy;
    // The stored status decides: a visit judged since the list was read is refused too.
    const rlt011::Request r = rlt011::CancelRequest(visit_, listCell(VlContyp), listCell(VlJugdot));
    busy.release();
    if (r == rlt011::Request::Judged) {
        qvs::showMessage(this, refused);
        return;
    }
    if (r != rlt011::Request::Done)
        return;
    const int row = ui->AdvStringGrid1->currentRow();
    ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + fmt::Dashed(visit_.ORDDAT) +
                                QStringLiteral(" 자료가 판정의뢰취소 되었습니다."));
    ui->AdvStringGrid1->setCells(VlRequested, row, QString());
    ui->AdvStringGrid1->setCells(VlJugtyp, row, QStringLiteral("N"));
    ui->bbt_jugtpy->setEnabled(true);
    ui->bbt_jugtpn->setEnabled(false);
}

// Requests the judgement for the listed visits in one call. Which of them qualify is decided by
// RequestAll; it returns the positions it has done, and only those rows are changed here.
void TRLT014F1::bbt_jugallClick()
{
    if (listCell(VlNumber).isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("일괄판정의뢰를 하시겠습니까?.")))
        return;
    StringGrid* g = ui->AdvStringGrid1;
    std::vector<rlt011::ListedVisit> rows;
    const int n = g->rowCount();
    for (int row = 1; row < n; ++row) {
        auto cell = [&](int c) { return g->cells(c, row).trimmed(); };
        // Each grid row is added, blank ones too, because the returned positions are turned back
        // into rows by adding 1: position 0 is row 1. Leaving rows out would mark the wrong
        // visits.
        rows.push_back({.key = {cell(VlPatnum), cell(VlExmdat), cell(VlExmsbk), cell(VlExmtyp), cell(VlExmknd),
                                cell(VlExmseq), cell(VlKeyOrddat)},
                        .STATUS = cell(VlStatus),
                        .JUGTYP = cell(VlRequested).isEmpty() ? cell(VlJugtyp) : QStringLiteral("Y"),
                        .mark = cell(VlMissing)});
    }
    kit::BusyCursor busy;
    const std::vector<int> done =
        rlt011::RequestAll(rows, qvs::today().toString(QStringLiteral("yyyyMMdd")));
    busy.release();
    for (int i : done) {
        const int row = i + 1;
        g->setCells(VlRequested, row, QStringLiteral("○"));
        g->setCells(VlJugtyp, row, QStringLiteral("Y"));
        g->setCells(VlOpen, row, QString());
        g->setCells(VlRsltyp, row, QStringLiteral("Y"));
        ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %2 : ").arg(n - 1).arg(row) + g->cells(VlPatnme, row).trimmed() +
                                    QStringLiteral("님의 ") + fmt::Dashed(g->cells(VlKeyOrddat, row).trimmed()) +
                                    QStringLiteral(" 자료가 판정의뢰 되었습니다."));
    }
    g->viewport()->update();
    // The chosen visit may be among those just requested, so its buttons are set to match;
    // cancelling is offered only while its status is "B".
    if (chosen() && listCell(VlJugtyp) == u"Y") {
        ui->bbt_jugtpy->setEnabled(false);
        ui->bbt_jugtpn->setEnabled(STATUS_ == u"B");
    }
}

void TRLT014F1::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The bottom strip of buttons.
    if (ui->TRLT014F1_row_14->geometry().contains(e->position().toPoint()))
        Panel6DblClick();
    QWidget::mouseDoubleClickEvent(e);
}

// Shows or hides the import button, which the doctor's variant leaves alone. isHidden() asks for
// the button's own setting, whereas isVisible() would also depend on its parents.
void TRLT014F1::Panel6DblClick()
{
    if (!judging_)
        ui->bbt_conver->setVisible(ui->bbt_conver->isHidden());
}

// Imports results for the visits in the list through the hospital link, and does nothing without
// an active one. Two callbacks serve the import: one asks whether to skip a visit that cannot be
// handled, the other moves the progress bar.
void TRLT014F1::bbt_converClick()
{
    if (judging_ || !his::Active())
        return;
    StringGrid* g = ui->AdvStringGrid1;
    std::vector<canimp::ListedVisit> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        auto cell = [&](int c) { return g->cells(c, r).trimmed(); };
        rows.push_back({{cell(VlPatnum), cell(VlExmdat), cell(VlExmsbk), cell(VlExmtyp), cell(VlExmknd), cell(VlExmseq),
                         cell(VlKeyOrddat)},
                        cell(VlOrddat),
                        cell(VlPatnme)});
    }
    progress_->setGeometry(100, 250, 800, 40);
    // At least 1, because a progress bar whose minimum and maximum are both 0 shows an endless
    // busy state.
    progressBar_->setMaximum(std::max(1, int(rows.size())));
    progressBar_->setValue(0);
    progress_->show();
    progress_->raise();
    canimp::Outcome out;
    {
        kit::BusyCursor busy;
        out = canimp::ImportResults(
            rows,
            [this](const QString& m) {
                // The question needs a normal pointer and a free screen, so the busy cursor and
                // the progress frame go away while it is open.
                kit::DropBusyCursors();
                progress_->hide();
                const bool skip = qvs::askOkCancel(this, m);
                progress_->show();
                return skip;
            },
            [this](int row, const QString& text) {
                progressBar_->setValue(row);
                ui->StatusBar1->showMessage(text);
                // Lets the bar and the status text be painted during the import. Clicks and keys
                // are held back, since one of them could start another list or save in the middle
                // of it.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
    }
    progress_->hide();
    if (!out.skipped.isEmpty())
        qvs::showInformation(this, QStringLiteral("처리되지 않은 자료 %1건:\r\n").arg(out.skipped.size()) +
                                       out.skipped.join(QStringLiteral("\r\n")));
    // The chosen visit shows what was stored.
    AdvStringGrid1Click();
}

// The arrow in labFold_ is itself the state: "▶" means open and "◀" folded, and other methods read
// it too.
void TRLT014F1::pn_cantypClick()
{
    // Folded, only the toggle shows at the right edge.
    const bool fold = labFold_->text() != u"◀";
    labFold_->setText(fold ? QStringLiteral("◀") : QStringLiteral("▶"));
    for (QWidget* w : std::initializer_list<QWidget*>{labTitle_, labGrid_, labMemo_})
        w->setVisible(!fold);
    // Folded, only the toggle's row stays under the list.
    lab_->setFixedHeight(fold ? labFold_->sizeHint().height() + 4 : labHeight_);
}

// Switches the panel between 300 and 400 high, and its memo between 80 and 200. The height is kept
// in labHeight_ so that folding and opening again returns to the same size.
void TRLT014F1::pn_titnmeDblClick()
{
    const bool large = labHeight_ != 400;
    labHeight_ = large ? 400 : 300;
    labMemo_->setFixedHeight(large ? 200 : 80);
    if (labFold_->text() != u"◀")
        lab_->setFixedHeight(labHeight_);
}

// Gathers the keys and clicks of widgets that have no signal for them. Returning true ends the
// event here; what is not handled goes on to the widget as usual.
bool TRLT014F1::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->ed_result && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterResult();
            return true;
        }
        // Taken from the line edit, where these keys have no use, to move between the rows of the
        // grid.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            moveResult(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // The press does not reach the grid, so the current row stays: the values offered belong
        // to the item being edited, not to the one under the mouse.
        if (o == ui->AdvStringGrid2->viewport() && m->button() == Qt::RightButton) {
            showValuePicks();
            return true;
        }
        if (o == ui->AdvStringGrid1->viewport() && m->button() == Qt::RightButton) {
            const auto pick = kit::SearchExaminee({});
            if (!pick) {
                qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
                return true;
            }
            // This list has a heading in row 0, so only a row above 0 is a find. Choosing the cell
            // then loads the visit through the grid's row chooser.
            const int r = ui->AdvStringGrid1->findRow(VlPatnum, pick->code.trimmed());
            if (r > 0)
                ui->AdvStringGrid1->setCurrentCell(r, VlPatnme);
            return true;
        }
    }
    // The release is used as the click, because labels and panels have no clicked signal.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == ui->Panel19) {
            Panel19Click();
            return true;
        }
        if (o == labFold_) {
            pn_cantypClick();
            return true;
        }
        if (o == ui->pn_siztyp) {
            const bool open = ui->pn_siztyp->text() != u"▲";
            ui->pn_siztyp->setText(open ? QStringLiteral("▲") : QStringLiteral("▼"));
            // The findings box is limited to 195 when open and to 28 when closed, which leaves
            // little more than its title line.
            ui->pn_viwtyp->setMaximumHeight(open ? 195 : 28);
            return true;
        }
    }
    // On this screen a double click on the title changes the panel's size; on the doctor's screen
    // the title serves the date below.
    if (o == labTitle_ && e->type() == QEvent::MouseButtonDblClick && !judging_) {
        pn_titnmeDblClick();
        return true;
    }
    // The doctor's screen: a click on the panel's title dates the hepatitis tests
    // with the examination date.
    if (o == labTitle_ && e->type() == QEvent::MouseButtonRelease && judging_ && chosen()) {
        if (cantab::OrganTab* liver = organTab(PgLiver))
            if (auto* date = liver->findChild<QLineEdit*>(QStringLiteral("ed_hcdat1")))
                date->setText(visit_.ORDDAT);
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Exports the visit list to a sheet. An empty date in the current row means there is no visit to
// export.
void TRLT014F1::bbt_excel3Click()
{
    if (listCell(VlOrddat).isEmpty())
        return;
    // The first entry of a filter box stands for no restriction, so it adds nothing to the title;
    // neither does a box without a choice, whose index is -1.
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    const QString title = rlt014::SheetTitle(ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                             ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                                             name(ui->cbx_sbk), name(ui->cbx_typ), name(ui->cbx_knd),
                                             name(ui->cbx_seq), ui->pn_cst->text());
    // ShownColumns - 1 is the last column to go out, which keeps the hidden key columns off the
    // sheet.
    results::ExportGridSheet(ui->AdvStringGrid1, ShownColumns - 1, title);
}
