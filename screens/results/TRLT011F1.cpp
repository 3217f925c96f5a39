/*
 * Lets the user pick a visit from a list, enter its examination results and pass it on for
 * judgement. A search fills list_, whose hidden columns carry each visit's key and state; choosing
 * a row copies them into visit_, STATUS_ and EXAMYY_, from which the loading, saving and request
 * methods work. A typed result goes from ed_result through commitResult, which checks limits and
 * derives dependent values in the grid, and it reaches the database only with bbt_updateClick. The
 * interpretations kept in extra_ travel with that save. Pages from index 2 on belong to
 * questionnaires_, which is told of the visit before it shows them.
 */
#include "screens/results/TRLT011F1.h"
#include "app/kit/ResultRows.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/ListGrid.h"
#include "app/kit/OnceEach.h"
#include "app/kit/Radios.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TRLT011F1.h"

#include "app/common/Utilities.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/ListStatus.h"
#include "app/kit/ScreenHost.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMOCODST.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultScreenParts.h"
#include "screens/results/TRLT011F1Questionnaires.h"
#include "screens/results/TRLT011F1Rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTime>

using namespace rlt011;

namespace {

const qvs::ScreenRegistrar rlt011Registration("RLT011F1", [](QWidget* parent) -> QWidget* {
    return new TRLT011F1(parent);
});

const QStringList rlt011Header = {"순번",     "검진일자(0)", "수진번호", "수진자명", "의뢰",     "상하구분",
                                  "검진형태", "검진종류",    "검진차수", "묶음명",   "사업장명", "판정일자"};

// The day as eight digits without separators, the form handed to the request and hand-over calls;
// fmt::Dashed makes the form for display.
QString rlt011Today() { return qvs::today().toString(QStringLiteral("yyyyMMdd")); }

// The headings of the shown columns of the two result grids; the item heading carries the count.
const QStringList rlt011ResultHeading = {"순번", "검사항목(0)", "단위", "정상치", "검사결과", "", "타입"};
const QStringList rlt011TextHeading = {"순번", "검사항목(0)", "검사결과"};

// The count goes into a copy, so the shared heading lists keep their own text; with 25 items the
// second label reads 검사항목(25).
void rlt011HeadResults(StringGrid* g, const QStringList& heading, int items)
{
    QStringList labels = heading;
    labels[1] = QStringLiteral("검사항목(%1)").arg(items);
    g->setHorizontalHeaderLabels(labels);
}

// The headings of this grid are ordinary cells of row 0, so they are written again after the
// clearing. The row count passed in includes that row: 2 means the heading and one blank row.
void rlt011ClearList(StringGrid* g, int rows)
{
    ClearGridKeepRowCount(g);
    g->setRowCount(rows);
    for (int c = 0; c < rlt011Header.size(); ++c)
        g->setCells(c, 0, rlt011Header[c]);
}

}  // namespace

TRLT011F1::TRLT011F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT011F1)
{
    ui->setupUi(this);
    results::OpenEntryScreen(this, QStringLiteral("RLT011F1"), ui->ed_result, [this] { bbt_SelectClick(); });
    list_ = new StringGrid(36, 2, ui->listHolder);
    list_->setObjectName(QStringLiteral("AdvStringGrid1"));
    list_->setFixedRows(1);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns 0 to 11 are shown, one for each entry of rlt011Header; 12 to 35 only store values
    // for the handlers. A new shown column therefore has to move this boundary as well as the
    // header list.
    for (int c = 12; c < 36; ++c)
        list_->setColumnHidden(c, true);
    static_cast<QVBoxLayout*>(ui->listHolder->layout())->insertWidget(0, list_);
    // The mark is looked up through the lambda and not kept in the delegate, so code that changes
    // a ListMissing cell only has to repaint the viewport. Row 0 is left out because it holds the
    // headings.
    list_->setItemDelegate(new results::RowMarkDelegate(
        list_, [this](int row) { return row > 0 && !list_->cells(ListMissing, row).isEmpty(); }));

    // Unlike list_, this grid and grid3_ use the real header for their headings, so the items
    // start at row 0 and not at row 1.
    grid2_ = new StringGrid(21, 1, ui->grid2Holder);
    grid2_->setObjectName(QStringLiteral("AdvStringGrid2"));
    grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid2_->horizontalHeader()->show();
    rlt011HeadResults(grid2_, rlt011ResultHeading, 0);
    const int resultWidths[] = {34, 150, 60, 90, 80, 44, 44};
    for (int c = ResNumber; c <= ResType; ++c)
        grid2_->setColumnWidth(c, resultWidths[c]);
    for (int c = 7; c < 21; ++c)
        grid2_->setColumnHidden(c, true);
    ui->grid2Holder->layout()->addWidget(grid2_);
    grid3_ = new StringGrid(17, 1, ui->grid3Holder);
    grid3_->setObjectName(QStringLiteral("AdvStringGrid3"));
    grid3_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid3_->horizontalHeader()->show();
    grid3_->horizontalHeader()->setStretchLastSection(true);  // the text takes the rest of the width
    rlt011HeadResults(grid3_, rlt011TextHeading, 0);
    grid3_->setColumnWidth(TextNumber, 34);
    grid3_->setColumnWidth(TextItem, 150);
    for (int c = 3; c < 17; ++c)
        grid3_->setColumnHidden(c, true);
    ui->grid3Holder->layout()->addWidget(grid3_);

    // The grid's own editing is switched off, and this single line edit serves as the editor of
    // the result column; placeEditor moves it to the current row.
    results::LayOverGrid(ui->ed_result, grid2_, this);

    for (QComboBox* c : {ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq})
        kit::FitChoosePrompt(c);
    status_ = kit::NumberedRadios(ui->rg_status, QStringLiteral("rg_status"), -1, 3);
    slip_ = kit::NumberedRadios(ui->rg_slptyp, QStringLiteral("rg_slptyp"), -1, 3);
    // Hidden controls still take part: bbt_SelectClick reads ed_pat for the number and pn_sortyp
    // and pn_sortp2 for the sort key and direction. The remark box appears when a visit has a
    // remark, and bbt_insert on the second page.
    for (QWidget* w : {static_cast<QWidget*>(ui->Panel48), static_cast<QWidget*>(ui->ed_pat),
                       static_cast<QWidget*>(ui->bbt_pat), static_cast<QWidget*>(ui->pn_pat),
                       static_cast<QWidget*>(ui->pn_sex), static_cast<QWidget*>(ui->pn_age),
                       static_cast<QWidget*>(ui->pn_sortyp), static_cast<QWidget*>(ui->pn_sortp2),
                       static_cast<QWidget*>(ui->mm_remrk2), static_cast<QWidget*>(ui->bbt_insert),
                       static_cast<QWidget*>(ui->bbt_quesav)})
        w->hide();
    questionnaires_ = new rlt011::QuestionnairePages(this, ui.get(), [this] { AdvStringGrid1Click(); });
    for (int i = 2; i < 8; ++i)
        ui->PageControl1->setTabVisible(i, false);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TRLT011F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TRLT011F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TRLT011F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(status_, &QButtonGroup::idClicked, this, &TRLT011F1::bbt_SelectClick);
    // Changing the slip reloads only the results of the visit already chosen. The grid is read
    // from the database again, so values not yet saved give way to the stored ones.
    connect(slip_, &QButtonGroup::idClicked, this, [this] { LoadResultGrid(QStringLiteral("ASG02")); });
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    // A click on the current row loads the visit again (after a page change, for its requests).
    chooser_ = new kit::RowChooser(list_, this, [this] { AdvStringGrid1Click(); });
    connect(list_, &StringGrid::cellDoubleClicked, this, &TRLT011F1::AdvStringGrid1DblClick);
    // Columns 1 to 3 are sortable, and the column number indexes the keys directly, hence the
    // empty first entry. The direction flips at each such click whichever column was sorted
    // before: after "A" on column 1, a click on column 3 sorts by PNM with "D".
    connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        static const QStringList keys = {{}, QStringLiteral("ORD"), QStringLiteral("PNO"), QStringLiteral("PNM")};
        if (col < 1 || col > 3)
            return;
        ui->pn_sortyp->setText(keys[col]);
        ui->pn_sortp2->setText(ui->pn_sortp2->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
        bbt_SelectClick();
    });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TRLT011F1::PageControl1Change);
    connect(grid2_, &StringGrid::currentCellChanged, this, [this] { placeEditor(); });
    // The grid shows each text shortened to one line, so the memos are filled from the hidden
    // columns that keep the whole text and the remark.
    connect(grid3_, &StringGrid::currentCellChanged, this, [this](int row) {
        ui->mm_result->setPlainText(grid3_->cells(TextFull, row));
        ui->mm_remark->setPlainText(grid3_->cells(TextRemark, row));
    });
    connect(ui->bbt_update, &QPushButton::clicked, this, &TRLT011F1::bbt_updateClick);
    connect(ui->bbt_jugtpy, &QPushButton::clicked, this, &TRLT011F1::bbt_jugtpyClick);
    connect(ui->bbt_jugtpn, &QPushButton::clicked, this, &TRLT011F1::bbt_jugtpnClick);
    connect(ui->bbt_jugall, &QPushButton::clicked, this, &TRLT011F1::bbt_jugallClick);
    connect(ui->bbt_rltchk, &QPushButton::clicked, this, &TRLT011F1::bbt_rltchkClick);
    wireBulkActions();
    wireLookups();
    disableActions();
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TRLT011F1::~TRLT011F1() = default;

void TRLT011F1::FormShow()
{
    rlt011ClearList(list_, 2);
    ClearGridAndHeader(grid2_);
    ClearGridAndHeader(grid3_);
    results::FillCodeCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq);
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->PageControl1->setCurrentIndex(0);
    questionnaires_->fillDentists();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    // The search comes last because it reads the combo boxes and dates set above.
    bbt_SelectClick();
}

bool TRLT011F1::eventFilter(QObject* o, QEvent* e)
{
    // Enter and Down store the value and go one row on, Up stores it and goes one row back.
    // Returning true swallows the key, so the line edit does not act on it as well; other keys
    // reach it unchanged.
    if (o == ui->ed_result && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            commitResult(1);
            return true;
        }
        if (key == Qt::Key_Up) {
            commitResult(-1);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Reads whichever row is current at the moment of the call, whereas visit_ keeps the row last
// loaded by AdvStringGrid1Click.
QString TRLT011F1::listCell(int col) const { return list_->cells(col, list_->currentRow()).trimmed(); }

void TRLT011F1::disableActions()
{
    for (QPushButton* b : {ui->bbt_jugall, ui->bbt_jugtpy, ui->bbt_jugtpn, ui->bbt_update, ui->bbt_delete})
        b->setEnabled(false);
}

// Switches all three buttons off first, then opens only what the row's state allows. With status
// "B", a requested visit can only be cancelled, and one not yet requested can be requested only
// while its ListMissing cell is empty; a visit with a mark there gets none of the three. Both
// STATUS_ and the list cells must be up to date before the call.
void TRLT011F1::enableRequests()
{
    for (QPushButton* b : {ui->bbt_jugall, ui->bbt_jugtpy, ui->bbt_jugtpn})
        b->setEnabled(false);
    if (STATUS_ != u"B" || listCell(ListNumber).isEmpty())
        return;
    if (listCell(ListJugtyp) == u"Y") {
        ui->bbt_jugtpn->setEnabled(true);
    } else if (listCell(ListMissing).isEmpty()) {
        ui->bbt_jugtpy->setEnabled(true);
        ui->bbt_jugall->setEnabled(true);
    }
}

// Counts from the grid's cells and not from the database, so it can be called right after a
// request or a cancellation has changed a cell. Whatever is not "Y" counts as waiting.
void TRLT011F1::countRequests()
{
    int requested = 0, waiting = 0;
    for (int row = 1; row < list_->rowCount(); ++row) {
        // The blank row of an empty list has no number and must not count as a waiting visit.
        if (list_->cells(ListNumber, row).trimmed().isEmpty())
            continue;
        ++(list_->cells(ListJugtyp, row).trimmed() == u"Y" ? requested : waiting);
    }
    ui->pn_County->setText(QString::number(requested));
    ui->pn_Countn->setText(QString::number(waiting));
}

void TRLT011F1::bbt_SelectClick()
{
    const QString patnum = ui->ed_pat->text().trimmed();
    const auto [from, to] = kit::VisitListPeriod(ui->dtp_FromDate, ui->dtp_ToDate, patnum);
    // The radio's id is the index: 0 sets no condition, 1 asks for "Y" and 2 for "N". No checked
    // button gives -1, which std::max lifts to 0, and value() returns an empty string for an id
    // past the end.
    static const QStringList requestFilter = {{}, QStringLiteral("Y"), QStringLiteral("N")};
    ui->pn_County->setText(QStringLiteral("0"));
    ui->pn_Countn->setText(QStringLiteral("0"));
    rlt011ClearList(list_, list_->rowCount());
    questionnaires_->ClearQuestionnaire({});
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListForConsultation(
        from, to, patnum,
        ui->cbx_sbk->currentData().toString(), ui->cbx_typ->currentData().toString(),
        ui->cbx_knd->currentData().toString(), ui->cbx_seq->currentData().toString(), {}, ui->ed_cst->text().trimmed(),
        requestFilter.value(std::max(0, status_->checkedId())), {}, {}, {}, ui->pn_sortyp->text(),
        ui->pn_sortp2->text());
    // With nothing found, the list shrinks to its heading and one blank row, and both result grids
    // are emptied so that they do not keep showing the visit chosen before.
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        rlt011ClearList(list_, 2);
        ClearGridAndHeader(grid2_);
        ClearGridAndHeader(grid3_);
        rlt011HeadResults(grid2_, rlt011ResultHeading, 0);
        rlt011HeadResults(grid3_, rlt011TextHeading, 0);
        return;
    }
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    // Built once with the same period and number as the list, then asked row by row below.
    const MissingMarks marks(from, to, patnum);
    // Lasts to the end of the method. Filling the rows and setting the current cell therefore send
    // no signals from list_, and the first visit is loaded once, by the direct call at the end.
    const QSignalBlocker quiet(list_);
    list_->setRowCount(n + 1);
    // Each row whole, its shown and hidden columns, written into the grid in one
    // pass; a date's dashed form and a package's kind names worked out once.
    const QStringList &PATNUM = r.PATNUM.list(), &EXMDAT = r.EXMDAT.list(), &EXMSBK = r.EXMSBK.list(),
                      &EXMTYP = r.EXMTYP.list(), &EXMKND = r.EXMKND.list(), &EXMSEQ = r.EXMSEQ.list(),
                      &ORDDAT = r.ORDDAT.list(), &RSLTYP = r.RSLTYP.list(), &PKGCOD = r.PKGCOD.list(),
                      &PATNME = r.PATNME.list(), &JUGTYP = r.JUGTYP.list(), &PKGNME = r.PKGNME.list(),
                      &CUSTNM = r.CUSTNM.list(), &JUGDAT = r.JUGDAT.list(), &STATUS = r.STATUS.list(),
                      &RESNO = r.RESNO.list(), &CONTYP = r.CONTYP.list(), &EXAMYY = r.EXAMYY.list(),
                      &JUGDOT = r.JUGDOT.list();
    kit::OnceEach<QString> dashed([](const QString& t) { return fmt::Dashed(t); });
    results::KindNamesOnce kindNames(knd);
    const QString requested = QStringLiteral("○");
    std::vector<QStringList> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Cells not assigned below stay empty, and for two of them that has a meaning: an empty
        // ListRequested is a visit without a request, an empty ListMissing one without a mark.
        QStringList cells(ListColumns);
        const QString& pkgcod = PKGCOD[i];
        cells[ListDate] = dashed(ORDDAT[i]);
        cells[ListPatnum] = PATNUM[i];
        cells[ListName] = PATNME[i];
        if (JUGTYP[i] == u"Y")
            cells[ListRequested] = requested;
        cells[ListSbk] = sbk.value(EXMSBK[i]);
        cells[ListTyp] = typ.value(EXMTYP[i]);
        cells[ListKinds] = kindNames(pkgcod);
        cells[ListSeq] = seq.value(EXMSEQ[i]);
        cells[ListPackage] = PKGNME[i];
        cells[ListWorkplace] = CUSTNM[i];
        cells[ListJugdat] = dashed(JUGDAT[i].trimmed());
        // Only a visit whose RSLTYP is "N" is looked up; the others keep an empty mark, which
        // enableRequests reads as nothing missing.
        if (RSLTYP[i] == u"N")
            cells[ListMissing] = marks.of({PATNUM[i], EXMDAT[i], EXMSBK[i], EXMTYP[i], EXMKND[i], EXMSEQ[i], ORDDAT[i]});
        // The hidden columns, ListExmdat .. ListJugdot.
        const QStringList hidden = {EXMDAT[i], EXMSBK[i], EXMTYP[i], EXMKND[i], EXMSEQ[i], ORDDAT[i],
                                    STATUS[i], RESNO[i],  JUGTYP[i], CONTYP[i], RSLTYP[i], pkgcod,
                                    pkgcod.mid(1, 2), pkgcod.mid(3, 2), EXAMYY[i], JUGDOT[i]};
        // The position in the list decides the column, so its order has to match the enum from
        // ListExmdat on. The two mid() calls cut the package code into pairs: "P1234" gives "12"
        // and "34", and a shorter code gives shorter or empty parts.
        for (int c = 0; c < hidden.size(); ++c)
            cells[ListExmdat + c] = hidden[c];
        rows[size_t(i)] = std::move(cells);
    }
    kit::FillListRows(list_, rows);
    list_->setCells(ListDate, 0, QStringLiteral("검진일자(%1)").arg(n));
    busy.release();
    // Has to follow the filling, since it counts the rows in the grid.
    countRequests();
    list_->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

// Makes the current row the chosen visit. Everything that belongs to the previous visit is cleared
// before the test for an empty row, so choosing a blank row leaves the panels empty. After that
// the order matters: the key and status come first, then the labels, then the questionnaires and
// the buttons, and the result grid last.
void TRLT011F1::AdvStringGrid1Click()
{
    disableActions();
    for (QLabel* p : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_exmtyp, ui->pn_exmknd,
                      ui->pn_pkgnme, ui->pn_custnm})
        p->clear();
    ui->ed_result->clear();
    ui->ed_result->hide();
    ui->mm_result->clear();
    ui->mm_remark->clear();
    ClearGridAndHeaderKeepRowCount(grid2_);
    ClearGridAndHeaderKeepRowCount(grid3_);
    rlt011HeadResults(grid2_, rlt011ResultHeading, 0);
    rlt011HeadResults(grid3_, rlt011TextHeading, 0);
    ui->mm_remrk2->clear();
    ui->mm_remrk2->hide();
    extra_ = {};
    questionnaires_->clearVisit();
    questionnaires_->ClearQuestionnaire({});
    if (listCell(ListNumber).isEmpty())
        return;
    // Apart from the number, the key comes from the hidden columns, because the shown ones hold
    // dashed dates and names in place of the raw codes.
    visit_ = {listCell(ListPatnum), listCell(ListExmdat), listCell(ListExmsbk), listCell(ListExmtyp), listCell(ListExmknd), listCell(ListExmseq), listCell(ListOrddat)};
    STATUS_ = listCell(ListStatus);
    EXAMYY_ = listCell(ListExamyy);
    ui->pn_patnum->setText(visit_.PATNUM);
    ui->pn_patnme->setText(listCell(ListName));
    // One function gives the sex with a last argument of 0 and the age with 1, both for the
    // examination day. These labels are also input: LoadResultGrid and commitResult read them
    // back, so they must be set before the grid is loaded.
    ui->pn_sextyp->setText(SexAgeFromResidentNoAt(listCell(ListResno), fmt::Dashed(visit_.ORDDAT), 0));
    ui->pn_agetyp->setText(SexAgeFromResidentNoAt(listCell(ListResno), fmt::Dashed(visit_.ORDDAT), 1));
    ui->pn_exmtyp->setText(listCell(ListSbk) + u'/' + listCell(ListTyp));
    ui->pn_exmknd->setText(listCell(ListKinds) + u'/' + listCell(ListSeq));
    ui->pn_pkgnme->setText(listCell(ListPackage));
    ui->pn_custnm->setText(listCell(ListWorkplace));
    // The questionnaires need the visit before ShowQuestionnairePages is called for it.
    questionnaires_->setVisit(visit_, STATUS_, EXAMYY_, listCell(ListPkgcod));
    questionnaires_->ShowQuestionnairePages();
    const QString remark = ReadTextIMRESVMT(VisitKey::of(visit_), QStringLiteral("TXT1"));
    if (!remark.trimmed().isEmpty()) {
        ui->mm_remrk2->setPlainText(remark);
        ui->mm_remrk2->show();
    }
    enableRequests();
    ui->bbt_update->setEnabled(STATUS_ == u"B");
    // The result grids are loaded only for the page in view; switching to the other page loads
    // that one through PageControl1Change.
    const int page = ui->PageControl1->currentIndex();
    if (page == 0)
        LoadResultGrid(QStringLiteral("ASG02"));
    else if (page == 1)
        LoadResultGrid(QStringLiteral("ASG03"));
}

void TRLT011F1::PageControl1Change()
{
    chooser_->forget();
    // The two buttons for a single request go off with a page change and are not opened again
    // here; clicking the visit once more does that through enableRequests.
    ui->bbt_jugtpy->setEnabled(false);
    ui->bbt_jugtpn->setEnabled(false);
    ui->bbt_insert->hide();
    ui->bbt_insert->setEnabled(false);
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->ed_result->hide();
    questionnaires_->pageChanged(ui->PageControl1->currentIndex());
    // Before a first visit is chosen there is nothing to load, so the buttons stay off.
    if (visit_.PATNUM.isEmpty())
        return;
    const int page = ui->PageControl1->currentIndex();
    if (page == 0) {
        ui->bbt_update->setEnabled(STATUS_ == u"B");
        LoadResultGrid(QStringLiteral("ASG02"));
    } else if (page == 1) {
        ui->bbt_insert->show();
        ui->bbt_insert->setEnabled(STATUS_ == u"B");
        ui->bbt_update->setEnabled(STATUS_ == u"B");
        LoadResultGrid(QStringLiteral("ASG03"));
    }
}

// Fills one of the two result grids for visit_: "ASG02" the entry grid of the first page, "ASG03"
// the long texts of the second. Another selector does nothing, and neither does a call without a
// chosen visit.
void TRLT011F1::LoadResultGrid(const QString& selector)
{
    const VisitDay& v = visit_;
    if (v.PATNUM.isEmpty())
        return;
    const bool male = ui->pn_sextyp->text() == u"M";
    if (selector == u"ASG02") {
        // Indexed by the radio's id: 0, or no button checked, lists without a slip condition, 1
        // takes "LZ" and 2 takes "LN".
        static const QStringList slips = {{}, QStringLiteral("LZ"), QStringLiteral("LN")};
        // Keeps the filling from moving the editor about through currentCellChanged; placeEditor
        // is called directly once the rows are complete.
        const QSignalBlocker quiet(grid2_);
        ClearGridAndHeaderKeepRowCount(grid2_);
        rlt011HeadResults(grid2_, rlt011ResultHeading, 0);
        ui->ed_result->hide();
        kit::BusyCursor busy;
        RIMEXAMMT r;
        const int n = r.ListEntryResultsBySlip(v, {}, slips.value(std::max(0, slip_->checkedId())), {});
        if (n <= 0) {
            ClearGridAndHeader(grid2_);
            busy.release();
            return;
        }
        grid2_->setRowCount(n);
        rlt011HeadResults(grid2_, rlt011ResultHeading, n);
        static const QStringList group = {"HC001", "HC002", "HC003", "HC004"};
        QString fasting;
        int grouped = 0;
        const std::vector<kit::ResultRow> rows = kit::ResultRows(r, n, male);
        for (int i = 0; i < n; ++i) {
            const kit::ResultRow& item = rows[size_t(i)];
            const QString code = item.EXMCOD.trimmed(), type = item.RSLTYP.trimmed();
            QString result = item.RESLT1.trimmed(), name = item.EXMNME;
            // The age comes from the label and not from the stored result. The value of OB002 is
            // remembered for the name of L0MC3711, so OB002 has to come earlier in the rows for
            // its label to reflect it.
            if (code == u"AGE")
                result = ui->pn_agetyp->text();
            else if (code == u"OB002")
                fasting = result;
            else if (code == u"L0MC3711")
                name += FastingLabel(fasting);
            // The flag is judged on the result as read; NormaliseWord then changes only what the
            // cells show for a "W" item.
            const Flag flag = ResultFlag(type, result, item.low.trimmed(), item.high.trimmed());
            const QString shown = type == u"W" && !result.isEmpty() ? NormaliseWord(result) : result;
            const QString typeWord = type == u"D"   ? QStringLiteral("숫자")
                                     : type == u"W" ? QStringLiteral("문자")
                                                    : type;
            grid2_->setRow(i, {QString::number(i + 1), name, item.RSTUNT,
                               kit::RangeText(type, item.low, item.high, kit::RangeStyle::Entered, !result.isEmpty()),
                               shown, flag.word, typeWord});
            // Writes the hidden columns from ResMark on, so the order here has to match the enum.
            // Colouring, saving and deriving read the mark, the order number and the item code
            // back from these cells.
            grid2_->setRow(i, {flag.mark, item.ORDNUM, item.PROTYP, code, item.RSLTYP, shown, item.ADDTYP, item.REQCOD},
                           ResMark);
            if (!result.isEmpty() && group.contains(code))
                ++grouped;
        }
        // Needs a second pass, since a result further down can settle a row above it. If HC002 is
        // filled and HC001, HC003 and HC004 are empty, grouped is 1, all four get "*", and the
        // empty three are not painted yellow.
        for (int i = 0; i < n; ++i) {
            if (grouped > 0 && group.contains(grid2_->cells(ResExmcod, i).trimmed()))
                grid2_->setCells(ResPairAnswered, i, QStringLiteral("*"));
            colourResultRow(i);
        }
        busy.release();
        grid2_->setCurrentCell(0, ResResult);
        placeEditor();
    } else if (selector == u"ASG03") {
        const QSignalBlocker quiet(grid3_);
        ClearGridAndHeaderKeepRowCount(grid3_);
        rlt011HeadResults(grid3_, rlt011TextHeading, 0);
        RIMEXAMMT r;
        const int n = r.ListResultsForEntry(v, QStringLiteral("T"), {});
        if (n <= 0) {
            ClearGridAndHeader(grid3_);
            return;
        }
        grid3_->setRowCount(n);
        rlt011HeadResults(grid3_, rlt011TextHeading, n);
        for (int i = 0; i < n; ++i) {
            // Each text is read by the row's order number: "TXT2" gives the text and "TXT3" the
            // remark.
            auto read = [&](const char* which) {
                return ReadTextIMEXAMMT(v, r.ORDNUM[i], {}, QLatin1String(which));
            };
            // The questionnaire scores are computed anew at every load.
            const QString text = IsScoreItem(r.EXMCOD[i]) ? RefreshScoreText(v, r.EXMCOD[i]) : read("TXT2");
            const QString remark = read("TXT3");
            const QStringList cells = {QString::number(i + 1), r.EXMNME[i], OneLine(text)};
            for (int c = 0; c < cells.size(); ++c)
                grid3_->setCells(c, i, cells[c]);
            // The whole text is kept beside its one-line form, because the memo and the save need
            // its line breaks.
            grid3_->setCells(TextFull, i, text);
            grid3_->setCells(TextRemark, i, remark);
            const QStringList hidden = {r.ORDNUM[i], r.PROTYP[i], r.EXMCOD[i], r.RSLTYP[i]};
            for (int c = 0; c < hidden.size(); ++c)
                grid3_->setCells(TextOrdnum + c, i, hidden[c]);
            grid3_->setCells(TextAddtyp, i, r.ADDTYP[i]);
            grid3_->setCells(TextReqcod, i, r.REQCOD[i]);
        }
        grid3_->setCurrentCell(0, 2);
        // Signals are still blocked, so the memos for the first row are filled by hand.
        ui->mm_result->setPlainText(grid3_->cells(TextFull, 0));
        ui->mm_remark->setPlainText(grid3_->cells(TextRemark, 0));
    }
}

// "◀" rows in blue, "▶" in red; an empty result in yellow unless its pair is answered.
void TRLT011F1::colourResultRow(int row)
{
    const QString mark = grid2_->cells(ResMark, row);
    const QColor text = mark == kLow ? QColor(Qt::blue) : mark == kHigh ? QColor(Qt::red) : QColor(Qt::black);
    // The background is reset along with the text colour; otherwise a cell once painted yellow
    // would stay so after a result is entered.
    for (int c = ResNumber; c <= ResType; ++c)
        if (GridItem* it = grid2_->item(row, c)) {
            it->setForeground(text);
            it->setBackground(QBrush());
        }
    if (grid2_->cells(ResResult, row).trimmed().isEmpty() && grid2_->cells(ResPairAnswered, row).isEmpty())
        if (GridItem* it = grid2_->item(row, ResResult))
            it->setBackground(QColor(Qt::yellow));
}

void TRLT011F1::placeEditor()
{
    const int row = grid2_->currentRow();
    // Without a current row, or on a row without a number, there is no item to edit.
    if (row < 0 || grid2_->cells(ResNumber, row).isEmpty()) {
        ui->ed_result->hide();
        return;
    }
    ui->ed_result->setGeometry(grid2_->visualRect(grid2_->model()->index(row, ResResult)));
    // The editor takes its text from the cell, so commitResult has to write the cell before it
    // moves to another row.
    ui->ed_result->setText(grid2_->cells(ResResult, row).trimmed());
    ui->ed_result->show();
    ui->ed_result->setFocus();
    ui->ed_result->selectAll();
}

// Stores the edited value and brings the rest of the grid into line with it: the waist is
// converted, the limits are checked, dependent results are derived and the rows recoloured. Then
// it moves by step, 1 for the next row and -1 for the previous one. Nothing is written to the
// database here.
void TRLT011F1::commitResult(int step)
{
    const int row = grid2_->currentRow();
    if (row < 0)
        return;
    grid2_->setCells(ResResult, row, ui->ed_result->text().trimmed());
    const int n = grid2_->rowCount();
    Items items;
    // The items are a snapshot of the grid keyed by examination code, so they are read again after
    // the waist is converted; the limits and derived values would otherwise work with the old
    // figure.
    const auto readItems = [&] { items = results::GridItems(grid2_, ResExmcod, ResResult); };
    readItems();
    if (const auto cm = WaistInCentimetres(items.value(QStringLiteral("CIRABD")))) {
        for (int i = 0; i < n; ++i)
            if (grid2_->cells(ResExmcod, i).trimmed() == u"CIRABD")
                grid2_->setCells(ResResult, i, *cm);
        readItems();
    }
    // On a failed limit the value stays in its cell and the editor keeps the focus on it. The text
    // is taken from the cell again because the waist conversion may have changed it. Nothing is
    // derived, and the row does not change.
    const QString failed = CheckLimits(items, visit_.EXMKND);
    if (!failed.isEmpty()) {
        qvs::showMessage(this, failed);
        ui->ed_result->setText(grid2_->cells(ResResult, row).trimmed());
        ui->ed_result->setFocus();
        ui->ed_result->selectAll();
        return;
    }
    // Derive receives the table lookups as functions. They differ when nothing is found: the class
    // by age comes back empty, the class by height and weight as "정상".
    ClassLookups lookups;
    lookups.bmiClassByAge = [](const QString& sex, const QString& age, double bmi) {
        RIMOCODST c;
        return c.LookupBmiClassByAge(QStringLiteral("PER"), sex, age, NumberText(bmi)) > 0 ? c.DTLNME[0] : QString();
    };
    lookups.heightWeightClass = [](const QString& sex, double height, double weight) {
        RIMOCODST c;
        return c.LookupHeightWeightClass(QStringLiteral("BMI"), sex, NumberText(height), NumberText(weight)) > 0
                   ? c.DTLNME[0]
                   : QStringLiteral("정상");
    };
    const Derived d = Derive(items, ui->pn_sextyp->text(), ui->pn_agetyp->text(), visit_.EXMKND, lookups);
    // Results that are not numbers are only reported; the values that could be derived are still
    // written below.
    if (!d.notNumbers.isEmpty())
        ui->StatusBar1->showMessage(QStringLiteral("숫자가 아닌 결과: ") + d.notNumbers.join(QStringLiteral(", ")));
    for (int i = 0; i < n; ++i) {
        // Only items that Derive returned a value for are overwritten; the rest keep what was
        // entered.
        const QString code = grid2_->cells(ResExmcod, i).trimmed();
        if (d.cells.contains(code))
            grid2_->setCells(ResResult, i, d.cells.value(code));
    }
    // The interpretations go to the database with the save, not at each key.
    extra_.lungCode.clear();
    extra_.lungText.clear();
    extra_.lungType.clear();
    // The lung fields were emptied just above, so an interpretation from earlier figures does not
    // survive a change. They are filled together, and only when the code is found under "PFT".
    if (!d.lungCode.isEmpty()) {
        RIMOCODMT c;
        if (c.SelectByKey(QStringLiteral("PFT"), d.lungCode) > 0) {
            extra_.lungCode = d.lungCode;
            extra_.lungText = c.DTLNME.text();
            extra_.lungType = c.DTLTYP.text();
        }
    }
    extra_.hepatitis = d.hepatitis;
    for (int i = 0; i < n; ++i)
        colourResultRow(i);
    const int next = row + step;
    // Past the first or last row the editor is hidden and the current row stays. Otherwise setting
    // the current cell, with 4 as the result column, moves the editor through the
    // currentCellChanged connection.
    if (next >= 0 && next < n && !grid2_->cells(ResNumber, next).isEmpty()) {
        grid2_->setCurrentCell(next, 4);
    } else {
        ui->ed_result->hide();
    }
}

void TRLT011F1::bbt_updateClick()
{
    // Questionnaire pages are passed on before the status test below, which therefore covers only
    // the first two pages.
    if (ui->PageControl1->currentIndex() >= 2) {
        questionnaires_->bbt_updateClick();
        return;
    }
    if (STATUS_ != u"B") {
        // A judged visit is read-only.
        return;
    }
    const int page = ui->PageControl1->currentIndex();
    if (page == 0) {
        if (grid2_->cells(ResItem, std::max(0, grid2_->currentRow())).isEmpty())
            return;
        // Text still in the editor has not reached the grid unless a key committed it, so it is
        // copied before the rows are collected.
        if (ui->ed_result->isVisible() && grid2_->currentRow() >= 0)
            grid2_->setCells(ResResult, grid2_->currentRow(), ui->ed_result->text().trimmed());
        std::vector<ResultRow> rows;
        // Every row is handed over with its order number, changed or not.
        for (int i = 0; i < grid2_->rowCount(); ++i)
            rows.push_back({grid2_->cells(ResOrdnum, i).trimmed(), grid2_->cells(ResResult, i).trimmed()});
        kit::BusyCursor busy;
        const Save s = SaveResults(visit_, rows, extra_);
        busy.release();
        // The status in STATUS_ dates from the last search, so the save can still answer that the
        // visit is judged; the grid is then left as typed.
        if (s == Save::Judged) {
            qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
            return;
        }
        if (s == Save::Done)
            ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %1 자료가 저장 되었습니다.").arg(rows.size()));
        // The mark is worked out again before enableRequests runs, because that method reads it
        // from this cell.
        list_->setCells(ListMissing, list_->currentRow(), MissingMarkOf(visit_));
        list_->viewport()->update();
        // Results now complete open the request at once, not only after 조회.
        enableRequests();
        LoadResultGrid(QStringLiteral("ASG02"));
    } else if (page == 1) {
        const int row = grid3_->currentRow();
        if (row < 0 || grid3_->cells(TextItem, row).isEmpty())
            return;
        const QString name = grid3_->cells(TextItem, row).trimmed();
        // Saves only the current row, and takes the text from the memo, not from the shortened
        // cell. If it does not succeed, the mark stays as it was, but the grid is reloaded either
        // way.
        if (SaveLongResult(visit_, grid3_->cells(TextOrdnum, row).trimmed(), ui->mm_result->toPlainText().trimmed())) {
            ui->StatusBar1->showMessage(name + QStringLiteral(" 자료가 저장 되었습니다. - IMEXAMMT"));
            list_->setCells(ListMissing, list_->currentRow(), MissingMarkOf(visit_));
            list_->viewport()->update();
            enableRequests();
        }
        LoadResultGrid(QStringLiteral("ASG03"));
    }
}

// Requests judgement for the chosen visit after a confirmation. The list row, buttons and counts
// change only once RequestJudgement answers Done; any other answer leaves them as they were.
void TRLT011F1::bbt_jugtpyClick()
{
    if (listCell(ListNumber).isEmpty())
        return;
    const QString name = listCell(ListName), date = fmt::Dashed(visit_.ORDDAT);
    if (!qvs::askWarning(this, name + QStringLiteral("님의 판정의뢰를 하시겠습니까?.")))
        return;
    const QString today = rlt011Today();
    kit::BusyCursor busy;
    const Request r = RequestJudgement(visit_, today, listCell(ListJugdot));
    busy.release();
    if (r == Request::Judged) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 판정의뢰를 할 수 없습니다."));
        return;
    }
    if (r != Request::Done)
        return;
    const int row = list_->currentRow();
    ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + date + QStringLiteral(" 자료가 판정의뢰 되었습니다."));
    list_->setCells(ListRequested, row, QStringLiteral("○"));
    list_->setCells(ListJugtyp, row, QStringLiteral("Y"));
    // For kind "95" the request itself moves the status to "D", and cancelling moves it back to
    // "B". The assignment inside the call keeps STATUS_ equal to the cell.
    if (visit_.EXMKND == u"95")
        list_->setCells(ListStatus, row, STATUS_ = QStringLiteral("D"));
    ui->bbt_jugtpy->setEnabled(false);
    ui->bbt_jugtpn->setEnabled(true);
    countRequests();
    // Runs after the request is recorded and shown. An error here is reported, but the request
    // stands.
    const HandOver h =
        HandOverResults(visit_, today, qvs::now().time().toString(QStringLiteral("HH:mm")), G_UserId);
    if (!h.error.isEmpty())
        qvs::showError(this, h.error);
}

void TRLT011F1::bbt_jugtpnClick()
{
    if (listCell(ListNumber).isEmpty())
        return;
    const QString name = listCell(ListName), date = fmt::Dashed(visit_.ORDDAT);
    const QString refused = QStringLiteral("판정의뢰 취소를 할 수 없습니다.\r\n\r\n이미 판정 완료된 자료입니다.");
    // Status "D" refuses the cancellation before the question is asked. Kind "95" is exempt
    // because bbt_jugtpyClick gives it that status with the request; for it the answer of
    // CancelRequest decides.
    if (listCell(ListStatus) == u"D" && visit_.EXMKND != u"95") {
        qvs::showMessage(this, refused);
        return;
    }
    if (!qvs::askWarning(this, name + QStringLiteral("님의 판정의뢰를 취소하시겠습니까?.")))
        return;
    kit::BusyCursor busy;
    const Request r = CancelRequest(visit_, listCell(ListContyp), listCell(ListJugdot));
    busy.release();
    // The same refusal can come from CancelRequest, when the list did not yet show the visit as
    // judged.
    if (r == Request::Judged) {
        qvs::showMessage(this, refused);
        return;
    }
    if (r != Request::Done)
        return;
    const int row = list_->currentRow();
    ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + date +
                                QStringLiteral(" 자료가 판정의뢰취소 되었습니다."));
    list_->setCells(ListRequested, row, QString());
    list_->setCells(ListJugtyp, row, QStringLiteral("N"));
    if (visit_.EXMKND == u"95")
        list_->setCells(ListStatus, row, STATUS_ = QStringLiteral("B"));
    ui->bbt_jugtpy->setEnabled(true);
    ui->bbt_jugtpn->setEnabled(false);
    countRequests();
}

void TRLT011F1::bbt_jugallClick()
{
    if (listCell(ListNumber).isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("일괄판정의뢰를 하시겠습니까?.")))
        return;
    std::vector<ListedVisit> rows;
    const int n = list_->rowCount();
    // All rows are collected without a filter, with their status and mark, and RequestAll decides
    // which to take. Skipping one here would break the link between an index in rows and its grid
    // row.
    for (int row = 1; row < n; ++row) {
        auto cell = [&](int c) { return list_->cells(c, row).trimmed(); };
        rows.push_back({.key = {cell(ListPatnum), cell(ListExmdat), cell(ListExmsbk), cell(ListExmtyp),
                                cell(ListExmknd), cell(ListExmseq), cell(ListOrddat)},
                        .STATUS = cell(ListStatus),
                        .JUGTYP = cell(ListRequested).isEmpty() ? cell(ListJugtyp) : QStringLiteral("Y"),
                        .mark = cell(ListMissing)});
    }
    // Returns positions in rows, which start at 0, while the visits start at grid row 1: position
    // 4 is grid row 5.
    const std::vector<int> done = RequestAll(rows, rlt011Today());
    for (int i : done) {
        const int row = i + 1;
        list_->setCells(ListRequested, row, QStringLiteral("○"));
        list_->setCells(ListJugtyp, row, QStringLiteral("Y"));
        list_->setCells(ListRsltyp, row, QStringLiteral("Y"));
        // The total leaves out the heading row: with 20 visits n is 21, and the visit in row 5
        // reads "20 ==> 5 : ". Each message replaces the one before, so the last one remains.
        ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %2 : ").arg(n - 1).arg(row) + list_->cells(ListName, row).trimmed() +
                                    QStringLiteral("님의 ") + fmt::Dashed(list_->cells(ListOrddat, row).trimmed()) +
                                    QStringLiteral(" 자료가 판정의뢰 되었습니다."));
    }
    list_->viewport()->update();
    countRequests();
    // The buttons belong to the current row, so they change only if that visit now counts as
    // requested.
    if (listCell(ListJugtyp) == u"Y") {
        ui->bbt_jugtpy->setEnabled(false);
        ui->bbt_jugtpn->setEnabled(true);
    }
}

void TRLT011F1::AdvStringGrid1DblClick()
{
    if (listCell(ListNumber).isEmpty())
        return;
    // A double click switches the confirmation over: "Y" becomes "N", and anything else becomes
    // "Y".
    const bool checked = listCell(ListRsltyp) == u"Y";
    const QString value = checked ? QStringLiteral("N") : QStringLiteral("Y");
    const QString word = checked ? QStringLiteral("결과확인을 취소") : QStringLiteral("결과확인을");
    const QString name = listCell(ListName);
    // A visit with a missing mark gets the warning in place of the usual question, whichever way
    // the value is about to change.
    const QString question =
        listCell(ListMissing).isEmpty() ? name + QStringLiteral("님의 ") + word + QStringLiteral(" 하시겠습니까?.")
                               : QStringLiteral("아직 결과입력이 되지않은 검사가 있습니다.\r\n\r\n계속 진행하시겠습니까?.");
    if (!qvs::askWarning(this, question))
        return;
    RIMRESVMT r;
    // The update runs only if the visit can still be read by its key.
    if (r.SelectByKey(VisitKey::of(visit_)) < 1)
        return;
    r.UpdateResultType(VisitKey::of(visit_), value);
    ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + fmt::Dashed(visit_.ORDDAT) +
                                QStringLiteral(" 결과확인 자료가 처리 되었습니다."));
    list_->setCells(ListRsltyp, list_->currentRow(), value);
    list_->viewport()->update();
}

void TRLT011F1::bbt_rltchkClick()
{
    if (listCell(ListNumber).isEmpty())
        return;
    const QDate from = ui->dtp_FromDate->date(), to = ui->dtp_ToDate->date();
    // Holds copies of the dates, so it does not depend on this method still running. The date
    // boxes and the search are found by name, so renaming them in the other screen would break the
    // hand-over without a compile error.
    auto prepare = [from, to](QWidget* w) {
        if (auto* f = w->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate")))
            f->setDate(from);
        if (auto* t = w->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate")))
            t->setDate(to);
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
    };
    if (kit::ScreenHost* host = kit::HostOf(parentWidget())) {
        host->openPreparedChild(QStringLiteral("RLT012F1"), 5, prepare);
        return;
    }
    // Shown on its own (no main window): one check screen beside this one.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u"RLT012F1" && top->isVisible()) {
            // A check screen already open is only brought forward; it keeps its own dates and is
            // not searched again.
            top->raise();
            top->activateWindow();
            return;
        }
    // If no factory is registered under the name, nothing opens.
    if (const auto factory = qvs::ScreenRegistry::factory(QStringLiteral("RLT012F1"))) {
        QWidget* w = factory(nullptr);
        prepare(w);
        w->show();
    }
}

void TRLT011F1::bbt_cstClick()
{
    // Both the button and Enter in the code box come here; the list is searched again only when
    // the picker reports a choice.
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}
