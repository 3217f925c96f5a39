/*
 * Turns the result-entry screen it derives from into the one where a doctor confirms cancer
 * examination judgements or withdraws them, singly or for marked rows. The list grid is also the
 * store: hidden columns hold each visit's key and status, and opening a row copies them into
 * visit_ and STATUS_, which decide what may be edited. Judgements change through the jug050
 * functions. The status and date these return are written back to the grid row first, and then the
 * visit is reopened from that row.
 */
#include "screens/results/TJUG050F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Codes.h"
#include "app/kit/ListGrid.h"
#include "app/kit/OnceEach.h"
#include "app/kit/RowBlocks.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/ListStatus.h"
#include "app/kit/RowMarks.h"
#include "app/kit/ScreenHost.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/results/CancerQuestionnaire.h"
#include "screens/results/CancerTabs.h"
#include "screens/results/TJUG050F1Rules.h"
#include "ui_TJUG050F1.h"
#include "ui_TRLT014F1.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QSignalBlocker>
#include <vector>
#include "app/common/Utilities.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"

namespace {

// Runs during static initialisation. The parent offered to the factory is ignored, so the new
// screen has no Qt parent until its opener gives it one.
const qvs::ScreenRegistrar jug050Registration("JUG050F1", [](QWidget*) -> QWidget* { return new TJUG050F1(nullptr); });

// The ten captions pair by position with the ten widths given in the constructor, so a change to
// one list needs the same change in the other. Columns after these carry data without a caption.
const QStringList& jug050Heading()
{
    static const QStringList h = {"순번", "검진일자(0)", "수진번호", "수진자명", "판정",
                                  "공단", "사업장",      "묶음명",   "사업장명", "판정일자"};
    return h;
}

}  // namespace

TJUG050F1::TJUG050F1(QWidget* parent) : TRLT014F1(parent, true), jui(new Ui::TJUG050F1)
{
    setObjectName(QStringLiteral("TJUG050F1"));
    setWindowTitle(QStringLiteral("암검진 결과판정 - JUG050F1"));
    // The doctor's parts, placed into the entry screen's rows.
    auto* holder = new QWidget(this);
    // The form is built on a throwaway widget. Adding its three panels to the rows below gives
    // them a new parent, so they outlive the holder; a control left outside those panels is
    // deleted with it, and its pointer in jui would then dangle.
    jui->setupUi(holder);
    // One past the anchor's index puts the panel directly behind it. For an anchor that is not in
    // the row, indexOf gives -1 and the panel would land at position 0, the front.
    ui->TRLT014F1_row_3->insertWidget(ui->TRLT014F1_row_3->indexOf(ui->pn_cst) + 1, jui->pn_jugfilters);
    ui->TRLT014F1_row_4->addWidget(jui->pn_jugdate);
    ui->TRLT014F1_row_14->insertWidget(ui->TRLT014F1_row_14->indexOf(ui->bbt_jugalc) + 1, jui->pn_jugbuttons);
    holder->hide();
    holder->deleteLater();

    kit::PrepareListGrid(ui->AdvStringGrid1, jug050Heading(), {34, 80, 58, 60, 34, 34, 46, 200, 150, 70},
                         JudgementColumns);
    ui->rg_status_1->setText(QStringLiteral("확정"));
    ui->lb_county->setText(QStringLiteral("판정확정"));
    ui->lb_countn->setText(QStringLiteral("확정대기"));
    ui->bbt_jugall->setText(QStringLiteral("일괄확정"));
    for (QWidget* w : std::initializer_list<QWidget*>{ui->bbt_jugtpy, ui->bbt_jugtpn, ui->bbt_excel3, ui->bbt_quesav,
                                                      ui->bbt_conver})
        w->hide();
    ui->bbt_jugalc->show();
    // "일괄확정" confirms here; the entry screen's bulk request is not wired.
    disconnect(ui->bbt_jugall, &QPushButton::clicked, this, nullptr);
    // Must come after the disconnect, which drops every clicked connection from this button to
    // this object and would take this one along.
    connect(ui->bbt_jugall, &QPushButton::clicked, this, &TJUG050F1::bbt_jugallClick);
    connect(ui->bbt_jugalc, &QPushButton::clicked, this, &TJUG050F1::bbt_jugalcClick);
    connect(jui->bbt_reslty, &QPushButton::clicked, this, &TJUG050F1::bbt_resltyClick);
    connect(jui->bbt_resltn, &QPushButton::clicked, this, &TJUG050F1::bbt_resltnClick);
    connect(jui->bbt_history, &QPushButton::clicked, this, &TJUG050F1::bbt_historyClick);
    // A push button emits clicked for the left button alone, so the right press that marks all
    // rows has to be caught in eventFilter.
    ui->bbt_jugall->installEventFilter(this);
    // The loop relies on the organ pages standing side by side from PgStomach to PgCervix.
    for (int i = PgStomach; i <= PgCervix; ++i)
        ui->PageControl1->setTabVisible(i, true);
    // The doctor's captions of the liver's pages and the colorectal reference.
    if (auto* liver = ui->TabSheet7->findChild<QTabWidget*>(QStringLiteral("PageControl11"))) {
        liver->setTabText(0, QStringLiteral("간암질환(의료급여수급권자)"));
        liver->setTabText(1, QStringLiteral("혈청알파태아단백/판정권고"));
    }
    for (QLabel* l : ui->TabSheet6->findChildren<QLabel*>())
        if (l->text() == u"ng/ml 이상)]")
            l->setText(QStringLiteral("ng/ml 이하)]"));
    // The questionnaire is answered on its controls only: no quick-entry edits.
    for (QLineEdit* e : questionnaire_->findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("ed_an")))
            e->hide();
    marks_ = new kit::RowMarker(ui->AdvStringGrid1, JlMark, false);
    // The clicked cell's position is dropped; the handler goes by the grid's current row.
    connect(ui->AdvStringGrid3, &StringGrid::cellDoubleClicked, this, [this] { AdvStringGrid3DblClick(); });
}

TJUG050F1::~TJUG050F1() = default;

// Fills the filters and sets the confirmation date to today. The judgement filter is rebuilt only
// when codes are found, so an empty answer leaves the combo as it was.
void TJUG050F1::prepare()
{
    RIMOCODMT jgc;
    const int n = jgc.ListUsed(QStringLiteral("JGC"), {}, QStringLiteral("COD"));
    if (n > 0) {
        jui->cbx_jug->clear();
        // The prompt carries an empty code as its data, so it stays distinct from the real codes
        // added after it.
        jui->cbx_jug->addItem(QStringLiteral("선택하세요!!!"), QString());
        for (int i = 0; i < n; ++i)
            jui->cbx_jug->addItem(jgc.DTLNME[i], jgc.DTLCOD[i]);
        jui->cbx_jug->setCurrentIndex(0);
    }
    kit::FillDoctors(jui->cbx_doctor, 0, QStringLiteral("DOT"));
    jui->dtp_jugdat->setDate(qvs::today());
    // 30 is the folded height; Panel52DblClick compares against the same number to know which way
    // to switch.
    ui->pn_viwtp2->setFixedHeight(30);
    for (int i = PgStomach; i <= PgCervix; ++i)
        ui->PageControl1->setTabVisible(i, true);
}

// Reads the visits for the chosen filters, builds all rows in memory, and then writes them to the
// grid in one go. The highlight and the counts follow once the rows are in place.
void TJUG050F1::bbt_SelectClick()
{
    // Indexed by the checked radio's id. With none checked the id is -1, which max raises to 0,
    // the empty state; 1 gives "OK", 2 gives "ST", and an id past the end gives an empty string as
    // well.
    static const QStringList states = {{}, QStringLiteral("OK"), QStringLiteral("ST")};
    StringGrid* g = ui->AdvStringGrid1;
    // Has to stay a named variable: the signals are blocked until the method returns, early return
    // included, while an unnamed result would unblock them at once.
    const QSignalBlocker quiet = startList(jug050Heading(), JudgementColumns);
    auto filter = kit::StripVisitFilter<jug050::VisitFilter>(ui.get());
    filter.JUGDOT = kit::ComboCode(jui->cbx_doctor);
    filter.JUGCOD = kit::ComboCode(jui->cbx_jug);
    filter.state = states.value(std::max(0, status_->checkedId()));
    kit::BusyCursor busy;
    const jug050::VisitList list = listOrEmpty<jug050::VisitList>([&] { return jug050::ListVisits(filter); });
    busy.release();
    const int n = int(list.rows.size());
    if (!sizeList(n))
        return;
    // Each row whole, its hidden columns with it, made in blocks of rows at once
    // (a date's dashed form worked out once a block) and written in one pass.
    std::vector<QStringList> rows(static_cast<size_t>(n));
    // Each block writes only its own slots of the presized vector and has its own date cache, so
    // blocks share nothing that they change. Keep it that way, and keep widget calls out of here.
    kit::ForRowBlocks(n, [&](int first, int last) {
        kit::OnceEach<QString> dashed([](const QString& t) { return fmt::Dashed(t); });
        for (int i = first; i < last; ++i) {
            const jug050::ListedVisit& v = list.rows[size_t(i)];
            // Sized to all columns so that each index below is valid. A column not assigned here,
            // such as JlMark, is handed on as an empty string.
            QStringList cells(JudgementColumns);
            cells[JlOrddat] = dashed(v.key.ORDDAT);
            cells[JlPatnum] = v.key.PATNUM;
            cells[JlPatnme] = v.PATNME;
            cells[JlJudged] = v.judged;
            cells[JlInsurer] = v.insurer;
            cells[JlWorkplace] = v.workplace;
            cells[JlPkgnme] = v.PKGNME;
            cells[JlCustnm] = v.CUSTNM;
            cells[JlJugdat] = dashed(v.JUGDAT);
            cells[JlSbk] = v.sbkName;
            cells[JlTyp] = v.typName;
            cells[JlKinds] = v.kindNames;
            cells[JlSeq] = v.seqName;
            cells[JlExmdat] = v.key.EXMDAT;
            cells[JlExmsbk] = v.key.EXMSBK;
            cells[JlExmtyp] = v.key.EXMTYP;
            cells[JlExmknd] = v.key.EXMKND;
            cells[JlExmseq] = v.key.EXMSEQ;
            // The date is held twice: dashed in JlOrddat for reading, and unformatted here because
            // visit_ and the bulk keys are rebuilt from the cells. JUGDAT is doubled in the same
            // way.
            cells[JlKeyOrddat] = v.key.ORDDAT;
            cells[JlStatus] = v.STATUS;
            cells[JlResno] = v.RESNO;
            cells[JlJugtyp] = v.JUGTYP;
            cells[JlCustcd] = v.CUSTCD;
            cells[JlContyp] = v.CONTYP;
            cells[JlPkgcod] = v.PKGCOD;
            cells[JlJugcnt] = v.JUGCNT;
            cells[JlExamyy] = v.EXAMYY;
            cells[JlPrndat] = v.PRNDAT;
            cells[JlStoredJugdat] = v.JUGDAT;
            cells[JlJugdot] = v.JUGDOT;
            cells[JlCrqnum] = v.CRQNUM;
            cells[JlUrqnum] = v.URQNUM;
            rows[size_t(i)] = std::move(cells);
        }
    });
    kit::FillListRows(g, rows,
                      kit::ColumnAlignment(
                          {JlNumber, JlOrddat, JlPatnum, JlPatnme, JlJudged, JlInsurer, JlWorkplace, JlJugdat},
                          Qt::AlignCenter));
    // A claimed visit stands out; a row of the last list that stood out is plain again.
    const QAbstractItemModel* m = g->model();
    // Row 0 is the heading, so list entry 0 belongs to grid row 1. Items are touched only where a
    // colour must be set or an old one removed, which spares the other rows.
    for (int i = 0; i < n; ++i) {
        const bool claimed = list.rows[size_t(i)].claimed();
        if (claimed || m->data(m->index(i + 1, JlNumber), Qt::BackgroundRole).isValid())
            if (GridItem* it = g->item(i + 1, JlNumber))
                it->setBackground(claimed ? QBrush(Qt::yellow) : QBrush());
    }
    endList(JlOrddat, n, list.confirmed, list.waiting);
}

// Opens the visit of the current row. Everything of the previous visit is cleared first, so
// leaving early on the heading or a blank row shows no visit and leaves its buttons off. The
// confirm and withdraw handlers also call this to reload a row they have changed.
void TJUG050F1::AdvStringGrid1Click()
{
    for (QPushButton* b : {ui->bbt_jugall, ui->bbt_jugalc, jui->bbt_reslty, jui->bbt_resltn, jui->bbt_history,
                           ui->bbt_update, ui->bbt_delete})
        b->setEnabled(false);
    // The page left, before hiding the organ pages moves the current one.
    int page = ui->PageControl1->currentIndex();
    {
        // Hiding pages can move the current one, and the change signal would then run page
        // handling in the middle of the clearing.
        const QSignalBlocker quiet(ui->PageControl1);
        clearVisit();
    }
    jui->pn_resno->clear();
    jui->pn_custcd->clear();
    visit_ = {};
    STATUS_.clear();
    EXAMYY_.clear();
    if (ui->AdvStringGrid1->currentRow() < 1 || listCell(JlNumber).isEmpty())
        return;
    ui->bbt_jugall->setEnabled(true);
    ui->bbt_jugalc->setEnabled(true);
    jui->bbt_history->setEnabled(true);
    // Filled by position: patient, examination date, EXMSBK, EXMTYP, EXMKND, EXMSEQ, order date.
    // All are strings, so the compiler would accept two swapped ones. The order date must come
    // from JlKeyOrddat, not from the dashed column.
    visit_ = {listCell(JlPatnum), listCell(JlExmdat), listCell(JlExmsbk), listCell(JlExmtyp),
              listCell(JlExmknd), listCell(JlExmseq), listCell(JlKeyOrddat)};
    STATUS_ = listCell(JlStatus);
    EXAMYY_ = listCell(JlExamyy);
    ui->pn_patnum->setText(visit_.PATNUM);
    ui->pn_patnme->setText(listCell(JlPatnme));
    jui->pn_resno->setText(listCell(JlResno));
    // Sex and age are worked out for the visit's order date, not for today; the last argument
    // picks sex (0) or age (1).
    ui->pn_sextyp->setText(SexAgeFromResidentNoAt(listCell(JlResno), listCell(JlOrddat), 0));
    ui->pn_agetyp->setText(SexAgeFromResidentNoAt(listCell(JlResno), listCell(JlOrddat), 1));
    ui->pn_exmtyp->setText(listCell(JlSbk) + u'/' + listCell(JlTyp));
    ui->pn_exmknd->setText(listCell(JlKinds) + u'/' + listCell(JlSeq));
    ui->pn_pkgnme->setText(listCell(JlPkgnme));
    jui->pn_custcd->setText(listCell(JlCustcd));
    ui->pn_custnm->setText(listCell(JlCustnm));
    const QString remark = ReadTextIMRESVMT(visit_, QStringLiteral("TXT1"));
    if (!remark.trimmed().isEmpty()) {
        ui->mm_remrk2->setPlainText(remark);
        ui->mm_remrk2->show();
    }
    // A judged visit is read-only until its confirmation is withdrawn.
    const bool received = STATUS_ == u"B";
    // Status "B" allows confirming and editing, "D" allows withdrawing alone. Any other status can
    // still be confirmed but not edited.
    jui->bbt_reslty->setEnabled(STATUS_ != u"D");
    jui->bbt_resltn->setEnabled(STATUS_ == u"D");
    ui->bbt_update->setEnabled(received);
    ui->bbt_delete->setEnabled(received);
    ui->bbt_insert->setEnabled(received);
    // The visit opens on the page left, an organ page on its first organ.
    const QList<int> organs = rlt014::OrganTabs(visit_);
    // Organ numbers start at 1, so organ 1 is PgStomach itself.
    for (int organ : organs)
        ui->PageControl1->setTabVisible(PgStomach + organ - 1, true);
    // With organs 3 and 5 and an organ page left open, the visit opens on PgStomach + 2. The
    // earlier organ page can't simply be kept, as this visit may not have it. Results and
    // questionnaire pages are kept.
    if (!organs.isEmpty() && page > PgQuestionnaire)
        page = PgStomach + *std::min_element(organs.begin(), organs.end()) - 1;
    {
        // The results are loaded explicitly below. An unblocked signal would load them a second
        // time on a change of page, and would not come at all when the page stays the same.
        const QSignalBlocker quiet(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(page);
    }
    lab_->hide();
    loadResults();
}

// Sets the edit buttons for the page now shown and loads its results. All are switched off first,
// so a button is on only if a condition below grants it.
void TJUG050F1::PageControl1Change()
{
    chooser_->forget();
    const int page = ui->PageControl1->currentIndex();
    for (QPushButton* b : {ui->bbt_jugall, ui->bbt_jugalc, jui->bbt_reslty, jui->bbt_resltn, ui->bbt_insert,
                           ui->bbt_update, ui->bbt_delete})
        b->setEnabled(false);
    ui->bbt_insert->hide();
    ui->bbt_quesav->hide();
    lab_->hide();
    // Same rule as when a row is opened: editing needs an open visit whose status is "B".
    // Inserting also needs the second results page, deleting the questionnaire or a page after it.
    const bool writable = chosen() && STATUS_ == u"B";
    if (page == PgResults2)
        ui->bbt_insert->show();
    ui->bbt_insert->setEnabled(page == PgResults2 && writable);
    ui->bbt_update->setEnabled(writable);
    ui->bbt_delete->setEnabled(writable && page >= PgQuestionnaire);
    loadResults();
}

void TJUG050F1::Panel20Click()
{
    // The header's second row: the doctor and judgement filters, or the examinee search.
    const bool search = !ui->ed_pat->isVisible();
    // Emptied when the search is put away, so that no typed text stays behind in a hidden field.
    if (!search)
        ui->ed_pat->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Panel60, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex,
                                                      ui->pn_age})
        w->setVisible(search);
    jui->pn_jugfilters->setVisible(!search);
    if (search) {
        ui->ed_pat->setFocus();
        ui->ed_pat->selectAll();
    }
}

// A double click on any numbered row hands all rows of the text grid to SaveTexts, not just the
// clicked one. SaveTexts reports which of them it wrote, or that the visit is judged.
void TJUG050F1::AdvStringGrid3DblClick()
{
    StringGrid* g = ui->AdvStringGrid3;
    if (!chosen() || g->currentRow() < 0 || g->cells(TxNumber, g->currentRow()).trimmed().isEmpty())
        return;
    std::vector<jug050::TextRow> rows;
    // Starts at row 0 and skips nothing, so an index in the returned list is also the grid row.
    for (int r = 0; r < g->rowCount(); ++r)
        rows.push_back({.ORDNUM = g->cells(TxOrdnum, r),
                        .EXMCOD = g->cells(TxExmcod, r),
                        .name = g->cells(TxName, r),
                        .text = g->cells(TxText, r)});
    kit::BusyCursor busy;
    const jug050::TextsSaved saved = jug050::SaveTexts(visit_, rows);
    busy.release();
    if (saved.judged) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    // Each message replaces the one before, so the last written row stays on view. Index 0 is
    // shown as 1.
    for (int i : saved.written)
        ui->StatusBar1->showMessage(QString::number(i + 1) + u' ' + rows[size_t(i)].name.trimmed() +
                                    QStringLiteral(" 자료가 저장 되었습니다."));
}

// Returning true consumes the right press, so the button does not see it; all else goes to the
// entry screen's filter.
bool TJUG050F1::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->bbt_jugall && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        bbt_jugallMouseDown();
        return true;
    }
    return TRLT014F1::eventFilter(o, e);
}

// The label holds the switch's state. Any text but "Y", an empty one included, counts as off, so
// the first press marks all rows.
void TJUG050F1::bbt_jugallMouseDown()
{
    QLabel* state = jui->pn_seltyp;
    const bool on = state->text() != u"Y";
    state->setText(on ? QStringLiteral("Y") : QStringLiteral("N"));
    kit::MarkAll(ui->AdvStringGrid1, JlMark, on);
    marks_->repaint();
}

// Brings one grid row in line with a stored judgement. The circle needs both status "D" and a
// date. Call it before AdvStringGrid1Click, which takes STATUS_ from these cells and would
// otherwise set the buttons by the old status.
void TJUG050F1::showJudgement(int row, const QString& STATUS, const QString& JUGDAT)
{
    StringGrid* g = ui->AdvStringGrid1;
    g->setCells(JlJudged, row, STATUS == u"D" && !JUGDAT.isEmpty() ? QStringLiteral("○") : QString());
    g->setCells(JlJugdat, row, fmt::Dashed(JUGDAT));
    g->setCells(JlStatus, row, STATUS);
    g->setCells(JlStoredJugdat, row, JUGDAT);
}

void TJUG050F1::bbt_resltyClick()
{
    if (!chosen() || listCell(JlNumber).isEmpty())
        return;
    const QString name = listCell(JlPatnme);
    if (!qvs::askWarning(this, name + QStringLiteral("님의 판정확정을 하시겠습니까?.")))
        return;
    // Copied because reopening the row empties and refills visit_, while the messages below still
    // need this visit's date.
    const VisitDay v = visit_;
    const int row = ui->AdvStringGrid1->currentRow();
    jug050::Judgement j;
    if (!kit::SaveOrTell(this, name + QStringLiteral("님의 ") + fmt::Dashed(v.ORDDAT) + QStringLiteral(" 판정확정을"), [&] {
            j = jug050::Confirm(v, jui->dtp_jugdat->date().toString(QStringLiteral("yyyyMMdd")));
        }))
        return;
    if (j.result == jug050::Judged::Missing)
        return;
    // Done for an already confirmed visit too, so a confirmation made elsewhere since the list was
    // read appears in the row.
    showJudgement(row, j.STATUS, j.JUGDAT);
    AdvStringGrid1Click();
    if (j.result == jug050::Judged::Done)
        ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + fmt::Dashed(v.ORDDAT) +
                                    QStringLiteral(" 자료가 판정확정 되었습니다."));
    else
        ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + fmt::Dashed(v.ORDDAT) +
                                    QStringLiteral(" 자료는 이미 판정확정 되어 있습니다."));
}

// Counterpart of bbt_resltyClick, with a check for claims before the question is put.
void TJUG050F1::bbt_resltnClick()
{
    if (!chosen() || listCell(JlNumber).isEmpty())
        return;
    const QString name = listCell(JlPatnme);
    // The answer chooses the question and is also passed to Withdraw, which can then tell a claim
    // the user agreed to from one that arrived while the question was open.
    const bool claimed = jug050::Claimed(visit_);
    const QString question =
        claimed
            ? QStringLiteral("이미 청구가 완료된 자료입니다.\r\n\r\n그래도 ") + name +
                  QStringLiteral("님의 판정확정을 취소하시겠습니까?반드시 청구 담당자에게 통보바랍니다.")
            : name + QStringLiteral("님의 판정확정을 취소하시겠습니까?");
    if (!qvs::askWarning(this, question))
        return;
    const VisitDay v = visit_;
    const int row = ui->AdvStringGrid1->currentRow();
    jug050::Judgement j;
    if (!kit::SaveOrTell(this, name + QStringLiteral("님의 ") + fmt::Dashed(v.ORDDAT) + QStringLiteral(" 판정확정취소를"),
                         [&] { j = jug050::Withdraw(v, claimed); }))
        return;
    if (j.result == jug050::Judged::Missing)
        return;
    // The user was not asked about this claim, so the row is not updated as withdrawn. The list is
    // read again instead, to show the claim.
    if (j.result == jug050::Judged::ClaimedSince) {
        qvs::showMessage(this, jug050::ClaimedSinceMessage(name, j.claim));
        bbt_SelectClick();
        return;
    }
    showJudgement(row, j.STATUS, j.JUGDAT);
    AdvStringGrid1Click();
    if (j.result == jug050::Judged::Done)
        ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + fmt::Dashed(v.ORDDAT) +
                                    QStringLiteral(" 자료가 판정확정취소 되었습니다."));
    else
        ui->StatusBar1->showMessage(name + QStringLiteral("님의 ") + fmt::Dashed(v.ORDDAT) +
                                    QStringLiteral(" 자료는 판정확정 되어 있지 않습니다."));
}

// Confirms or withdraws the marked rows and brings the grid up to date with the result.
// askedClaimed matters for withdrawing only: it says that the user accepted that claimed visits
// are included.
void TJUG050F1::bulkPass(bool confirm, bool askedClaimed)
{
    StringGrid* g = ui->AdvStringGrid1;
    std::vector<jug050::BulkRow> rows;
    std::vector<int> gridRows;
    // Blank rows are skipped, so positions in rows and in the grid drift apart: with row 2 blank,
    // grid row 3 is entry 1. gridRows translates back, and each index in the result has to go
    // through it.
    for (int r = 1; r < g->rowCount(); ++r) {
        auto cell = [&](int c) { return g->cells(c, r).trimmed(); };
        if (cell(JlNumber).isEmpty())
            continue;
        rows.push_back({{cell(JlPatnum), cell(JlExmdat), cell(JlExmsbk), cell(JlExmtyp), cell(JlExmknd),
                         cell(JlExmseq), cell(JlKeyOrddat)},
                        !cell(JlMark).isEmpty()});
        gridRows.push_back(r);
    }
    const int current = g->currentRow();
    kit::BusyCursor busy;
    const jug050::BulkPass run = confirm ? jug050::ConfirmMarked(rows, jui->dtp_jugdat->date().toString(
                                                                           QStringLiteral("yyyyMMdd")))
                                         : jug050::WithdrawMarked(rows, askedClaimed);
    busy.release();
    const int total = int(rows.size());
    const QString done = confirm ? QStringLiteral(" 자료가 판정확정 되었습니다.") : QStringLiteral(" 자료가 판정취소 되었습니다.");
    QString last;
    bool currentChanged = false;
    // Each handled row is refreshed, changed or not, but only a visit that was really changed sets
    // the message.
    for (const auto& [i, j] : run.handled) {
        const int r = gridRows[size_t(i)];
        showJudgement(r, j.STATUS, j.JUGDAT);
        currentChanged = currentChanged || r == current;
        // The first number counts all listed visits, not the marked ones; the second is the grid
        // row. With 12 listed and row 5 changed last, the text begins "12 ==> 5 : ".
        if (j.result == jug050::Judged::Done)
            last = QStringLiteral("%1 ==> %2 : ").arg(total).arg(r) + g->cells(JlPatnme, r).trimmed() +
                   QStringLiteral("님의 ") + fmt::Dashed(g->cells(JlKeyOrddat, r).trimmed()) + done;
    }
    // Reopening loads results, so it is done once after the loop, and only if the open visit was
    // among those handled.
    if (currentChanged)
        AdvStringGrid1Click();
    if (!last.isEmpty())
        ui->StatusBar1->showMessage(last);
    marks_->repaint();
    // These visits kept their judgement because a claim turned up after the list was read. They
    // are named with their claim numbers so the user can follow them up.
    if (!run.claimedSince.empty()) {
        QStringList names;
        for (const auto& [i, j] : run.claimedSince)
            names << g->cells(JlPatnme, gridRows[size_t(i)]).trimmed() + QStringLiteral(" (청구번호 ") + j.claim + u')';
        qvs::showMessage(this, QStringLiteral("조회한 뒤에 다른 곳에서 청구된 자료는 판정취소하지 않았습니다:\r\n\r\n") +
                                   names.join(QStringLiteral("\r\n")) +
                                   QStringLiteral("\r\n\r\n나머지 자료는 처리되었습니다. 다시 조회한 뒤 청구 담당자와 "
                                                  "확인하십시오."));
    }
    // A failure stops the pass, and failed is the index of the visit it stopped at; a negative
    // value means there was none. It is reported last, when the rows handled before it are already
    // refreshed.
    if (run.failed >= 0) {
        // The visits before the failing one keep what was done.
        const int r = gridRows[size_t(run.failed)];
        const QString did = confirm ? QStringLiteral("판정확정") : QStringLiteral("판정취소");
        qvs::showError(this,
                       g->cells(JlPatnme, r).trimmed() + QStringLiteral("님의 ") +
                           fmt::Dashed(g->cells(JlKeyOrddat, r).trimmed()) +
                           QStringLiteral(" 자료에서 일괄%1이 중단되었습니다.\r\n\r\n").arg(did) + run.error +
                           QStringLiteral("\r\n\r\n") +
                           kit::StoppedPartWay(run.done(), did, QStringLiteral("처리된 자료는 없습니다.")),
                       run.details);
    }
}

void TJUG050F1::bbt_jugallClick()
{
    if (listCell(JlNumber).isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("판정을 일괄확정 하시겠습니까?.")))
        return;
    bulkPass(true);
}

// Counts claims before asking, over all listed visits whether marked or not, then withdraws the
// marked ones.
void TJUG050F1::bbt_jugalcClick()
{
    if (listCell(JlNumber).isEmpty())
        return;
    StringGrid* g = ui->AdvStringGrid1;
    std::vector<VisitKey> listed;
    for (int r = 1; r < g->rowCount(); ++r) {
        auto cell = [&](int c) { return g->cells(c, r).trimmed(); };
        if (!cell(JlNumber).isEmpty())
            listed.push_back({.PATNUM = cell(JlPatnum),
                              .EXMDAT = cell(JlExmdat),
                              .EXMSBK = cell(JlExmsbk),
                              .EXMTYP = cell(JlExmtyp),
                              .EXMKND = cell(JlExmknd),
                              .EXMSEQ = cell(JlExmseq)});
    }
    kit::BusyCursor busy;
    const int claimed = jug050::ClaimedCount(listed);
    busy.release();
    const QString question =
        claimed > 0 ? QString::number(claimed) + QStringLiteral("건의 청구가 완료된 자료가 있습니다.\r\n\r\n") +
                          QStringLiteral("그래도 판정을 일괄취소 하시겠습니까?반드시 청구 담당자에게 통보바랍니다.")
                    : QStringLiteral("판정을 일괄취소 하시겠습니까?");
    if (!qvs::askWarning(this, question))
        return;
    // With no claims counted the flag is false, so a claim that appears after the question comes
    // back in claimedSince.
    bulkPass(false, claimed > 0);
}

void TJUG050F1::bbt_historyClick()
{
    if (!chosen())
        return;
    // The child gets what the header shows, so the age passed on is the one at the visit's date.
    kit::OpenExamineeChild(this, QStringLiteral("IMD040F1"),
                           {.patnum = ui->pn_patnum->text(), .name = ui->pn_patnme->text(),
                            .resno = jui->pn_resno->text(), .sex = ui->pn_sextyp->text(),
                            .age = ui->pn_agetyp->text(), .custcd = jui->pn_custcd->text(),
                            .custnm = ui->pn_custnm->text()},
                           kit::OpenMode::Refresh);
}

// The row is a layout, which receives no mouse events of its own, so the screen compares the click
// with its rectangle. Clicks that a child widget handles itself do not arrive here.
void TJUG050F1::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (ui->TRLT014F1_row_4->geometry().contains(e->position().toPoint()))
        Panel52DblClick();
    TRLT014F1::mouseDoubleClickEvent(e);
}

// setFixedHeight also sets the maximum height, so that value tells the state at once, even before
// the layout has resized the panel: 30 becomes 55, anything else 30.
void TJUG050F1::Panel52DblClick()
{
    ui->pn_viwtp2->setFixedHeight(ui->pn_viwtp2->maximumHeight() == 30 ? 55 : 30);
}
