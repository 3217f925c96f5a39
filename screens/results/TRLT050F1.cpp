/*
 * Lists visits due for re-examination and manages their second round: its packages are added or
 * removed, and it is reserved or cancelled, for one visit or for the marked rows.
 * AdvStringGrid1Click copies the chosen row into selected_, reloads the detail grids and sets the
 * buttons. After a reservation or a cancel, the new state is written into the row, the counters
 * are recounted and the details reloaded, so that they agree. The state a row shows is passed
 * along with each reservation, which can then be turned down as out of date.
 */
#include "screens/results/TRLT050F1.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/results/ResultScreenParts.h"
#include "ui_TRLT050F1.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include "app/common/Utilities.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/results/ResultLists.h"

namespace {

// Created without a parent, the screen is a window of its own, and WA_DeleteOnClose frees it on
// closing.
const qvs::ScreenRegistrar rlt050Screen("RLT050F1", [](QWidget*) -> QWidget* { return new TRLT050F1(nullptr); });


// These lists give the heading row to ResetGrid, and the entry with (0) is the text CountHeading
// puts the number into. That entry has to stay at the index of its column constant, as in
// kRlt050Visits[VsOrddat].
const QStringList kRlt050Visits = {"순번", "검진일자(0)", "수진번호", "수진자명", "예약", "상하구분",
                                   "검진형태", "검진종류", "검진차수", "묶음명", "사업장명"};
const QStringList kRlt050Lines = {"순번", "소견명", "선택된 묶음명(0)", "적용"};
const QStringList kRlt050Reexam = {"순번", "소견명", "조치명", "선택 가능한 묶음명(0)", "유해인자",
                                   "업무적합성", "사후관리", "질병소견", "관련질환"};
const QStringList kRlt050General = {"순번", "선택 가능한 패키지명(0)", "묶음금액", "사업장금액", "공단금액"};
const QStringList kRlt050Group = {"순번", "선택 가능한 묶음명(0)", "묶음금액", "사업장금액", "공단금액"};
const QStringList kRlt050Items = {"순번", "검사항목(0)", "추가"};

QString rlt050NameWithKey(const QString& name, const QString& patnum)
{
    return name + u'(' + patnum + QStringLiteral(")님의 ");
}

// The list's word for a visit's second round: none, "예약" or "접수".
QString rlt050SecondLabel(const QString& ORDDT2, const QString& STATU2)
{
    // Without a date there is no word, whatever the status says. With the date 20240311, status A
    // gives 예약 and another status gives 접수.
    return ORDDT2.isEmpty() ? QString() : STATU2 == u"A" ? QStringLiteral("예약") : QStringLiteral("접수");
}

// A row's second round as shown: its word, date and status.
void rlt050ShowSecond(StringGrid* g, int row, const QString& ORDDT2, const QString& STATU2)
{
    // The three cells belong together: recount and the buttons go by word and status,
    // rlt050ShownSecond by the status, bbt_cancelClick by the date. Changing one alone would make
    // them contradict each other.
    g->setCells(TRLT050F1::VsSecond, row, rlt050SecondLabel(ORDDT2, STATU2));
    g->setCells(TRLT050F1::VsOrddt2, row, ORDDT2);
    g->setCells(TRLT050F1::VsStatu2, row, STATU2);
}

// A row that shows no second round, as a reservation holds it: one this screen
// cancelled or read cancelled (hidden status "C") as cancelled, else as none.
kit::VisitSeen rlt050ShownSecond(const StringGrid* g, int row, const VisitKey& second)
{
    return g->cells(TRLT050F1::VsStatu2, row) == u"C" ? kit::VisitSeen::cancelled(second)
                                                       : kit::VisitSeen::none(second);
}

// The first round of a row's visit.
VisitKey rlt050FirstOf(const StringGrid* g, int row)
{
    // The round is fixed at "1" and not taken from the row's VsExmseq. Callers use the key as it
    // is or move it to round 2 with InRound.
    return {.PATNUM = g->cells(TRLT050F1::VsPatnum, row),
            .EXMDAT = g->cells(TRLT050F1::VsExmdat, row),
            .EXMSBK = g->cells(TRLT050F1::VsExmsbk, row),
            .EXMTYP = g->cells(TRLT050F1::VsExmtyp, row),
            .EXMKND = g->cells(TRLT050F1::VsExmknd, row),
            .EXMSEQ = QStringLiteral("1")};
}

bool rlt050Ask(QWidget* parent, const QString& text)
{
    return QMessageBox::warning(parent, parent->windowTitle(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace

// Prepares the grids before the signals are connected: column counts and hidden columns, then
// headings, then row markers. The first query is left to FormShow, which runs when the window is
// first shown.
TRLT050F1::TRLT050F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT050F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    struct G {
        StringGrid* g;
        int cols;
        int firstHidden;
    };
    // Each entry gives a grid's column count and its first hidden column. From there to the end
    // the cells carry marks, keys, codes and unformatted amounts, which the handlers read back.
    for (auto [g, cols, hidden] :
         {G{ui->AdvStringGrid1, VisitColumns, VisitShown}, G{ui->AdvStringGrid2, LineColumns, LineShown},
          G{ui->AdvStringGrid3, ReexamColumns, RxMark}, G{ui->AdvStringGrid4, OfferColumns, OfferShown},
          G{ui->AdvStringGrid5, OfferColumns, OfferShown}, G{ui->AdvStringGrid6, ItemColumns, ItemShown}}) {
        g->setColCount(cols);
        for (int c = hidden; c < cols; ++c)
            g->setColumnHidden(c, true);
    }
    rlists::ResetGrid(ui->AdvStringGrid1, kRlt050Visits);
    rlists::ResetGrid(ui->AdvStringGrid2, kRlt050Lines);
    rlists::ResetGrid(ui->AdvStringGrid3, kRlt050Reexam);
    rlists::ResetGrid(ui->AdvStringGrid4, kRlt050Group);
    rlists::ResetGrid(ui->AdvStringGrid5, kRlt050General);
    rlists::ResetGrid(ui->AdvStringGrid6, kRlt050Items);
    marks_[0] = new kit::RowMarker(ui->AdvStringGrid1, VsMark, true);
    marks_[1] = new kit::RowMarker(ui->AdvStringGrid2, LnMark, false);
    marks_[2] = new kit::RowMarker(ui->AdvStringGrid3, RxMark, false);
    marks_[3] = new kit::RowMarker(ui->AdvStringGrid4, OfMark, false);
    marks_[4] = new kit::RowMarker(ui->AdvStringGrid5, OfMark, false);
    // The button ids carry meaning: bbt_SelectClick uses 0 to 2 as an index into its states table,
    // and sort id 1 passes "ENM" to the query.
    status_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
        status_->addButton(findChild<QRadioButton*>(QStringLiteral("rg_status_%1").arg(i)), i);
    sort_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i)
        sort_->addButton(findChild<QRadioButton*>(QStringLiteral("rg_sortyp_%1").arg(i)), i);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TRLT050F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_Pageup, &QPushButton::clicked, this, &TRLT050F1::bbt_PageupClick);
    connect(ui->bbt_Pagedn, &QPushButton::clicked, this, &TRLT050F1::bbt_PagednClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TRLT050F1::bbt_updateClick);
    connect(ui->bbt_pgkcd3, &QPushButton::clicked, this, &TRLT050F1::bbt_pgkcd3Click);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TRLT050F1::bbt_cstClick);
    connect(ui->bbt_rsvsav, &QPushButton::clicked, this, &TRLT050F1::bbt_rsvsavClick);
    connect(ui->bbt_cancel, &QPushButton::clicked, this, &TRLT050F1::bbt_cancelClick);
    connect(ui->bbt_rsvall, &QPushButton::clicked, this, &TRLT050F1::bbt_rsvallClick);
    connect(ui->ed_cst, &QLineEdit::textChanged, this, [this] { ui->pn_cst->clear(); });
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TRLT050F1::bbt_cstClick);
    // Typing over a code removes the name that belonged to it, and bbt_updateClick then refuses
    // until the code has been looked up again.
    connect(ui->ed_pkgcd3, &QLineEdit::textChanged, this, [this] { ui->pn_pkgnm3->clear(); });
    connect(ui->ed_pkgcd3, &QLineEdit::returnPressed, this, &TRLT050F1::bbt_pgkcd3Click);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this](int row) {
        if (row > 0)
            AdvStringGrid1Click();
    });
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TRLT050F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, &TRLT050F1::AdvStringGrid3Click);
    connect(ui->AdvStringGrid2, &StringGrid::cellDoubleClicked, this, [this] {
        if (ui->bbt_Pagedn->isEnabled())
            bbt_PagednClick();
    });
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid5})
        connect(g, &StringGrid::cellDoubleClicked, this, &TRLT050F1::bbt_PageupClick);
    connect(ui->TreeView1, &QTreeWidget::itemClicked, this, &TRLT050F1::TreeView1Click);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TRLT050F1::~TRLT050F1() = default;

// The code lists and dates have to be in place before the closing bbt_SelectClick, which takes its
// conditions from them. The hidden tab keeps index 1, so the page after it is still index 2 for
// pageGridSelector.
void TRLT050F1::FormShow()
{
    ui->PageControl1->setTabVisible(1, false);
    ui->PageControl1->setCurrentIndex(0);
    LoadCodeCombos();
    const QDate today = qvs::today();
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_orddat})
        d->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

void TRLT050F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5)
        bbt_SelectClick();
    else
        QWidget::keyPressEvent(e);
}

void TRLT050F1::LoadCodeCombos()
{
    kit::FillCodes(ui->cbx_sbk, QStringLiteral("SBK"));
    kit::FillCodes(ui->cbx_typ, QStringLiteral("TYP"));
    kit::FillCodes(ui->cbx_knd, QStringLiteral("KND"));
    // This list gets no extra first entry, so it offers SEQ codes alone.
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None);
}

void TRLT050F1::bbt_cstClick()
{
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

// Reads the visits that match the filters and chooses the first one. Counters and list are emptied
// before the query, so they are already right when nothing is found. In that case
// AdvStringGrid1Click meets a blank row, drops selected_ and turns off the two reservation
// buttons.
void TRLT050F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    ui->pn_County->setText(QStringLiteral("0"));
    ui->pn_Countn->setText(QStringLiteral("0"));
    ui->pn_Countb->setText(QStringLiteral("0"));
    rlists::ResetGrid(g, kRlt050Visits);
    kit::BusyCursor busy;
    // Indexed by the status button: 0 passes an empty text, 1 "Y" and 2 "N". checkedId() is -1
    // when no button is on, and qMax turns that into 0.
    static const char* states[] = {"", "Y", "N"};
    RIMRESVMT r;
    const int n = r.ListForReexamination(
        ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
        ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")), kit::ComboCode(ui->cbx_sbk),
        kit::ComboCode(ui->cbx_typ), kit::ComboCode(ui->cbx_knd), kit::ComboCode(ui->cbx_seq), {},
        ui->ed_cst->text().trimmed(), {}, QStringLiteral("Y"), QLatin1String(states[qMax(0, status_->checkedId())]),
        sort_->checkedId() == 1 ? QStringLiteral("ENM") : QString());
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        for (StringGrid* x : {ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid5,
                              ui->AdvStringGrid6})
            ClearGrid(x);
        AdvStringGrid1Click();
        return;
    }
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QString orddt2 = r.ORDDT2[i];
        const QString statu2 = r.STATU2[i];
        g->setRow(row, {QString::number(row), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                        rlt050SecondLabel(orddt2, statu2),
                        sbk.value(r.EXMSBK[i]), typ.value(r.EXMTYP[i]), knd.value(r.EXMKND[i]), seq.value(r.EXMSEQ[i]),
                        r.PKGNME[i], r.CUSTNM[i]});
        const QStringList hidden = {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i],
                                    r.STATUS[i], r.RESNO[i],  r.JUGTYP[i], r.CUSTCD[i], r.CONTYP[i], orddt2,
                                    r.CUSTYP[i], r.EXAMYY[i], statu2};
        // The hidden values are written in one run, so their order must match the column constants
        // from VsExmdat on. The status of the second round is kept as its code because later
        // comparisons are made with "A" and "C", not with the words.
        g->setRow(row, hidden, VsExmdat);
    }
    g->setCells(VsOrddat, 0, rlists::CountHeading(kRlt050Visits[VsOrddat], n));
    recount();
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
    // AdvStringGrid1Click has just written its message about the chosen examinee. It is fetched
    // and put behind the count, since another showMessage would replace it.
    const QString chosen = ui->StatusBar1->currentMessage();
    ui->StatusBar1->showMessage(QStringLiteral("%1 건의 자료가 조회되었습니다.").arg(n) +
                                (chosen.isEmpty() ? QString() : u' ' + chosen));
}

// Counts from the grid and not from the database, so it has to run after the second-round cells
// change. A row without a date is a blank one and is skipped. A cancelled round has no word and
// counts as waiting. Three rows with no word, with 예약 and with 접수 give 1 in each counter.
void TRLT050F1::recount()
{
    const StringGrid* g = ui->AdvStringGrid1;
    int waiting = 0, reserved = 0, received = 0;
    for (int r = 1; r < g->rowCount(); ++r) {
        if (g->cells(VsOrddat, r).isEmpty())
            continue;
        if (g->cells(VsSecond, r).isEmpty())
            ++waiting;
        else if (g->cells(VsStatu2, r) == u"A")
            ++reserved;
        else
            ++received;
    }
    ui->pn_Countn->setText(QString::number(waiting));
    ui->pn_County->setText(QString::number(reserved));
    ui->pn_Countb->setText(QString::number(received));
}

// The central refresh for the chosen visit: it sets selected_, fills the labels, reloads the
// detail grids and sets the buttons. Handlers call it again after they change data. It writes to
// the status bar, so a caller with a message of its own has to show it afterwards.
void TRLT050F1::AdvStringGrid1Click()
{
    ui->mm_diagt1->clear();
    ui->mm_diagt2->clear();
    for (StringGrid* x : {ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid5})
        ClearGridKeepRowCount(x);
    rlists::ResetGrid(ui->AdvStringGrid6, kRlt050Items);
    ui->pn_rsvcnt->setText(QStringLiteral("0"));
    const StringGrid* g = ui->AdvStringGrid1;
    // A current row of 0 (the heading) or -1 (none) is taken as row 1, which is blank when the
    // list is empty.
    const int row = qMax(1, g->currentRow());
    if (g->cells(VsNumber, row).isEmpty()) {
        // The old key must not remain here: the reserve and cancel handlers test selected_ for a
        // PATNUM and a CUSTCD before they store anything.
        selected_ = {};
        for (QPushButton* b : {ui->bbt_rsvsav, ui->bbt_cancel})
            b->setEnabled(false);
        return;
    }
    selected_.key = {.PATNUM = g->cells(VsPatnum, row),
                     .EXMDAT = g->cells(VsExmdat, row),
                     .EXMSBK = g->cells(VsExmsbk, row),
                     .EXMTYP = g->cells(VsExmtyp, row),
                     .EXMKND = g->cells(VsExmknd, row),
                     .EXMSEQ = g->cells(VsExmseq, row)};
    selected_.ORDDAT = g->cells(VsKeyOrddat, row);
    selected_.STATUS = g->cells(VsStatus, row);
    selected_.CUSTCD = g->cells(VsCustcd, row);
    selected_.EXAMYY = g->cells(VsExamyy, row);
    // The reservation as chosen, which its cancel holds and compares.
    selected_.second = g->cells(VsStatu2, row) == u"A"
                           ? kit::ReadVisitSeen(reexam::InRound(selected_.key, QStringLiteral("2")))
                           : kit::VisitSeen{};
    const QString resno = g->cells(VsResno, row);
    ui->pn_patnum->setText(g->cells(VsPatnum, row));
    ui->pn_patnme->setText(g->cells(VsPatnme, row));
    ui->pn_resno->setText(resno);
    // The age is worked out for the day of the visit, not for today, so an old visit shows the age
    // the examinee had then.
    const auto [sex, age] = SexAgeOnVisitDay(resno, selected_.ORDDAT);
    ui->pn_sextyp->setText(sex);
    ui->pn_agetyp->setText(age);
    ui->pn_exmtyp->setText(g->cells(VsSbk, row) + u'/' + g->cells(VsTyp, row));
    ui->pn_exmknd->setText(g->cells(VsKnd, row) + u'/' + g->cells(VsSeq, row));
    ui->pn_pkgnme->setText(g->cells(VsPkgnme, row));
    ui->pn_custnm->setText(g->cells(VsCustnm, row));
    // Has to be set before LoadItemGrid runs below, because the split of the charges reads this
    // box.
    ui->cbx_custyp->setChecked(IsYes(g->cells(VsCustyp, row)));

    // s addresses round 2 of the visit, while selected_.key keeps the round of the row. Packages
    // are read with s, findings with selected_.key and its ORDDAT.
    const VisitKey s = reexam::InRound(selected_.key, QStringLiteral("2"));
    StringGrid* lines = ui->AdvStringGrid2;
    rlists::ResetGrid(lines, kRlt050Lines);
    RIMRESVPT p;
    // A negative count is treated like no packages: the heading shows 0 and bbt_rsvsav stays off.
    const int n = qMax(0, p.ListPackagesWithReservedDate(s, {}));
    if (n > 0)
        lines->setRowCount(n + 1);
    const VisitKey& k = selected_.key;
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        // The finding shown is the first judgement of the visit that carries this package code. A
        // package without such a judgement gets a blank name.
        RIMJUDGMT f;
        const QString name = f.ListByPackage({k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, selected_.ORDDAT}, p.PKGCOD[i]) > 0
                                 ? QString(f.JUGNME[0])
                                 : QString();
        lines->setRow(r, {QString::number(r), name, p.PKGNME[i],
                          QString(p.ORDDT2[i]).isEmpty() ? QString() : QStringLiteral("○")});
        // The round travels with the line: LoadItemGrid and bbt_PagednClick take it from there
        // through LnRound.
        const QStringList hidden = {p.PKGCOD[i], p.PKGTYP[i], p.PKGAMT[i], p.CSTAMT[i], p.INSAMT[i], p.ORDDAT[i],
                                    s.EXMSEQ};
        lines->setRow(r, hidden, LnPkgcod);
    }
    lines->setCells(LnPkgnme, 0, rlists::CountHeading(kRlt050Lines[LnPkgnme], n));
    if (n > 0)
        lines->setCurrentCell(1, 0);
    ui->pn_rsvcnt->setText(QString::number(n));
    const bool noSecond = g->cells(VsSecond, row).isEmpty();
    // Said of the chosen examinee, not of the list: what the second round holds,
    // or why 재검예약 is off.
    ui->StatusBar1->showMessage(
        n > 0 ? rlt050NameWithKey(g->cells(VsPatnme, row), g->cells(VsPatnum, row)) +
                    QStringLiteral("재검 묶음 %1 건이 조회되었습니다.").arg(n)
        : noSecond ? rlt050NameWithKey(g->cells(VsPatnme, row), g->cells(VsPatnum, row)) +
                         QStringLiteral("재검 묶음이 없습니다. 재검 묶음명에서 묶음을 골라 ▲로 옮기면 재검예약 할 수 있습니다.")
                   : QString());
    // The buttons follow the second round. With none shown and 2 packages listed, reserving and
    // both page buttons are on and cancelling is off; without packages, reserving is off too. A
    // row with 예약 allows the cancel alone. A row with 접수 turns all four off, since its status is
    // not A.
    ui->bbt_rsvsav->setEnabled(noSecond && n >= 1);
    ui->bbt_cancel->setEnabled(!noSecond && g->cells(VsStatu2, row) == u"A");
    ui->bbt_Pagedn->setEnabled(noSecond);
    ui->bbt_Pageup->setEnabled(noSecond);
    // LoadItemGrid reads the current package line, so it has to follow the filling of
    // AdvStringGrid2. ASG04 is not loaded here because it needs a tree node, which TreeView1Click
    // supplies.
    LoadItemGrid();
    LoadGroupTree();
    LoadPackageGrid(QStringLiteral("ASG03"));
    LoadPackageGrid(QStringLiteral("ASG05"));
}

// Fills one of three grids for the chosen visit: ASG03 lists judgements, ASG05 the general
// packages, and another selector the packages of the current tree node. The grid is reset before
// its query, so an early return leaves no rows of an earlier visit.
void TRLT050F1::LoadPackageGrid(const QString& selector)
{
    const VisitKey& k = selected_.key;
    if (selector == u"ASG03") {
        StringGrid* g = ui->AdvStringGrid3;
        rlists::ResetGrid(g, kRlt050Reexam);
        RIMRESVPT f;
        const int n = f.ListReexamJudgementsWithoutPackage(k, selected_.ORDDAT, QStringLiteral("Y"));
        if (n <= 0)
            return;
        const auto wok = kit::CodeNames(QStringLiteral("WOK"));
        const auto dis = kit::CodeNames(QStringLiteral("DIS"));
        const auto rel = kit::CodeNames(QStringLiteral("REL"));
        g->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            const int r = i + 1;
            RIMPAKGMT pk;
            const QString pkgnm2 = pk.SelectByKey(selected_.EXAMYY, {}, f.PKGCOD[i]) > 0 ? QString(pk.PKGNM2) : QString();
            // Joins the NOXNME values of one type for this judgement with a plus sign. The names
            // "A B" and "C" become A B+C for type 1, which keeps blanks, and AB+C for type 2,
            // which drops them. A count of 0 or less gives an empty text.
            auto names = [&](const char* type, bool noBlanks) {
                RIMJUDGNT nx;
                QStringList out;
                for (int j = 0, m = nx.ListNoxCodes(
                                    {k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, selected_.ORDDAT},
                                    f.JUGCOD[i], QLatin1String(type), {});
                     j < m; ++j)
                    out << (noBlanks ? QString(nx.NOXNME[j]).remove(u' ') : QString(nx.NOXNME[j]));
                return out.join(u'+');
            };
            g->setRow(r, {QString::number(r), f.JUGNME[i], f.JUGTXT[i], pkgnm2, names("1", false),
                          wok.value(f.WOKCOD[i]), names("2", true), dis.value(f.DISCOD[i]), rel.value(f.RELCOD[i])});
            g->setRow(r, {f.PKGCOD[i], f.PKGTYP[i], f.JUGCOD[i], f.WOKCOD[i]}, RxPkgcod);
            g->setCells(RxDiscod, r, f.DISCOD[i]);
            g->setCells(RxRelcod, r, f.RELCOD[i]);
        }
        g->setCells(RxPkgnme, 0, rlists::CountHeading(kRlt050Reexam[RxPkgnme], n));
        g->setCurrentCell(1, 0);
        return;
    }
    const bool general = selector == u"ASG05";
    StringGrid* g = general ? ui->AdvStringGrid5 : ui->AdvStringGrid4;
    rlists::ResetGrid(g, general ? kRlt050General : kRlt050Group);
    if (k.PATNUM.isEmpty())
        return;
    RIMRESVPT p;
    // Stays -1 when no tree node is current, and the method then ends as it does for an empty
    // result.
    int n = -1;
    if (general) {
        // The year chooses the query: "2009" or later goes to ListAddableRoundPackages, "2008" to
        // ListAddableKindPackages. An empty or non-numeric EXAMYY becomes 0 and takes the second
        // way. Both are asked for round 2 of the visit, whatever round the row itself has.
        n = selected_.EXAMYY.toInt() >= 2009 ? p.ListAddableRoundPackages({.PATNUM = k.PATNUM,
                                                                           .EXMDAT = k.EXMDAT,
                                                                           .EXMSBK = k.EXMSBK,
                                                                           .EXMTYP = k.EXMTYP,
                                                                           .EXMKND = k.EXMKND,
                                                                           .EXMSEQ = QStringLiteral("2")},
                                                                          selected_.EXAMYY)
                                             : p.ListAddableKindPackages({.PATNUM = k.PATNUM,
                                                                          .EXMDAT = k.EXMDAT,
                                                                          .EXMSBK = k.EXMSBK,
                                                                          .EXMTYP = k.EXMTYP,
                                                                          .EXMKND = k.EXMKND,
                                                                          .EXMSEQ = QStringLiteral("2")},
                                                                         selected_.EXAMYY);
    } else if (QTreeWidgetItem* node = ui->TreeView1->currentItem()) {
        n = p.ListAddableGroupPackages({.PATNUM = k.PATNUM,
                                        .EXMDAT = k.EXMDAT,
                                        .EXMSBK = k.EXMSBK,
                                        .EXMTYP = k.EXMTYP,
                                        .EXMKND = k.EXMKND,
                                        .EXMSEQ = QStringLiteral("2")},
                                       selected_.CUSTCD, node->data(0, Qt::UserRole).toString(), selected_.EXAMYY);
    }
    if (n <= 0)
        return;
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        g->setRow(r, {QString::number(r), p.PKGNME[i], fmt::Money(fmt::Whole(p.PKGAMT[i])),
                      fmt::Money(fmt::Whole(p.CSTAMT[i])), fmt::Money(fmt::Whole(p.INSAMT[i]))});
        // The visible amounts are formatted text. These hidden cells keep them as read, and
        // bbt_PageupClick passes them on when the package is added.
        g->setRow(r,
                  {p.EXMKND[i], general ? QString() : QString(p.EXMSEQ[i]), p.PKGCOD[i], p.PKGAMT[i], p.CSTAMT[i],
                   p.INSAMT[i]},
                  OfExmknd);
    }
    g->setCells(OfPkgnme, 0, rlists::CountHeading((general ? kRlt050General : kRlt050Group)[OfPkgnme], n));
    g->setCurrentCell(1, 0);
}

// Builds the tree from the PKG codes of the visit's CUSTCD. A node keeps its DTLCOD under
// UserRole, where LoadPackageGrid picks it up for the query. The package grid is reset together
// with the tree, because its rows belonged to a node that is now gone.
void TRLT050F1::LoadGroupTree()
{
    rlists::ResetGrid(ui->AdvStringGrid4, kRlt050Group);
    ui->TreeView1->clear();
    if (selected_.CUSTCD.isEmpty())
        return;
    RIMCCODMT c;
    for (int i = 0, n = c.ListUsed(selected_.CUSTCD, QStringLiteral("PKG"), {}, QStringLiteral("COD")); i < n; ++i) {
        auto* node = new QTreeWidgetItem(ui->TreeView1, QStringList{c.DTLNME[i]});
        node->setData(0, Qt::UserRole, QString(c.DTLCOD[i]));
    }
}

void TRLT050F1::TreeView1Click()
{
    if (ui->TreeView1->topLevelItemCount() > 0)
        LoadPackageGrid(QStringLiteral("ASG04"));
}

// Lists the items for the current package line and previews the charges. The amounts go to 0
// first, so neither an early return nor an empty result leaves the figures of another line. The
// query takes the round and the ORDDAT from the line.
void TRLT050F1::LoadItemGrid()
{
    StringGrid* g = ui->AdvStringGrid6;
    rlists::ResetGrid(g, kRlt050Items);
    ui->pn_pkgamt->setText(QStringLiteral("0"));
    ui->pn_cstamt->setText(QStringLiteral("0"));
    ui->pn_insamt->setText(QStringLiteral("0"));
    const StringGrid* lines = ui->AdvStringGrid2;
    const int cur = qMax(1, lines->currentRow());
    if (lines->cells(LnNumber, cur).isEmpty())
        return;
    const VisitKey s = reexam::InRound(selected_.key, lines->cells(LnRound, cur));
    RIMRESVPT p;
    const int n =
        p.ListPackageItems(s, lines->cells(LnOrddat, cur), {});
    QList<reexam::ChargeLine> priced;
    if (n > 0)
        g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        g->setRow(r, {QString::number(r), p.EXMNME[i], QString(p.ADDTYP[i]) == u"Y" ? QStringLiteral("○") : QString()});
        g->setRow(r, {p.EXMCOD[i], p.EXMAMT[i], p.INSAMT[i]}, ItExmcod);
        priced.append({.EXMCOD = p.EXMCOD[i],
                       .PKGTYP = p.PKGTYP[i],
                       .EXMAMT = double(fmt::Whole(p.EXMAMT[i])),
                       .INSAMT = double(fmt::Whole(p.INSAMT[i]))});
    }
    g->setCells(ItExmnme, 0, rlists::CountHeading(kRlt050Items[ItExmnme], qMax(0, n)));
    if (n <= 0)
        return;
    // These amounts are for display and are not stored. The split depends on the cbx_custyp box
    // and on the discount rate for the CUSTCD, so both have to belong to the chosen visit. The
    // casts below cut off fractions: 12345.7 becomes 12345.
    const reexam::Charges c = reexam::SplitCharges(reexam::ChargeRule::Preview, priced, ui->cbx_custyp->isChecked(),
                                                   reexam::DiscountRate(selected_.CUSTCD));
    ui->pn_pkgamt->setText(fmt::Money(qint64(c.total())));
    ui->pn_cstamt->setText(fmt::Money(qint64(c.workplace)));
    ui->pn_insamt->setText(fmt::Money(qint64(c.insurer)));
}

void TRLT050F1::AdvStringGrid2Click()
{
    const StringGrid* g = ui->AdvStringGrid2;
    if (!g->cells(LnNumber, qMax(1, g->currentRow())).isEmpty()) {
        // On a filled line the items and amounts change, while the buttons keep the state that the
        // visit gave them.
        LoadItemGrid();
        return;
    }
    ui->bbt_rsvsav->setEnabled(false);
    ui->bbt_cancel->setEnabled(false);
    ui->bbt_cancel->setText(QStringLiteral("예약취소"));
    ui->bbt_Pagedn->setEnabled(true);
    ui->bbt_Pageup->setEnabled(true);
}

// Shows the chosen finding so that its package can be replaced. The entry fields are cleared
// first, so a code looked up for one finding cannot be stored on another. bbt_update comes on when
// the finding already has a package code.
void TRLT050F1::AdvStringGrid3Click()
{
    ui->mm_diagt1->clear();
    ui->mm_diagt2->clear();
    for (QLabel* l : {ui->pn_pkgcd2, ui->pn_pkgnm2, ui->pn_pkgnm3, ui->pn_pkgtp3})
        l->clear();
    ui->ed_pkgcd3->clear();
    ui->bbt_update->setEnabled(false);
    const StringGrid* g = ui->AdvStringGrid3;
    const int row = qMax(1, g->currentRow());
    if (g->cells(RxNumber, row).isEmpty())
        return;
    ui->mm_diagt1->setPlainText(g->cells(RxJugnme, row));
    ui->mm_diagt2->setPlainText(g->cells(RxJugtxt, row));
    ui->pn_pkgcd2->setText(g->cells(RxPkgcod, row));
    ui->pn_pkgnm2->setText(g->cells(RxPkgnme, row));
    ui->bbt_update->setEnabled(!ui->pn_pkgcd2->text().isEmpty());
}

// Turns the open page into a selector that LoadPackageGrid also understands, so the two must use
// the same words. Index 1 is the tab that FormShow hides.
QString TRLT050F1::pageGridSelector() const
{
    switch (ui->PageControl1->currentIndex()) {
    case 0:
        return QStringLiteral("ASG03");
    case 1:
        return QStringLiteral("ASG04");
    default:
        return QStringLiteral("ASG05");
    }
}

void TRLT050F1::bbt_PageupClick()
{
    const StringGrid* list = ui->AdvStringGrid1;
    if (list->cells(VsNumber, qMax(1, list->currentRow())).isEmpty())
        return;
    const QString sel = pageGridSelector();
    StringGrid* g = sel == u"ASG03" ? ui->AdvStringGrid3 : sel == u"ASG04" ? ui->AdvStringGrid4 : ui->AdvStringGrid5;
    if (g->cells(OfNumber, qMax(1, g->currentRow())).isEmpty())
        return;
    QList<reexam::PackageLine> lines;
    for (int r : rlists::MarkedRows(g, OfMark)) {
        if (sel == u"ASG03") {
            // A finding row holds no amounts, so they are looked up by year, round 2 and package
            // code. The other two grids carry them in hidden cells.
            const PackageAmounts a = RoundPackageAmounts(selected_.EXAMYY, QStringLiteral("2"), g->cells(RxPkgcod, r));
            lines.append({.PKGCOD = g->cells(RxPkgcod, r),
                          .PKGNME = g->cells(RxPkgnme, r),
                          .PKGTYP = g->cells(RxPkgtyp, r),
                          .PKGAMT = a.PKGAMT,
                          .CSTAMT = a.CSTAMT,
                          .INSAMT = a.INSAMT});
        } else {
            lines.append({.PKGCOD = g->cells(OfPkgcod, r),
                          .PKGNME = g->cells(OfPkgnme, r),
                          .PKGTYP = g->cells(OfExmknd, r),
                          .PKGAMT = g->cells(OfPkgWon, r),
                          .CSTAMT = g->cells(OfCstWon, r),
                          .INSAMT = g->cells(OfInsWon, r)});
        }
    }
    if (lines.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    kit::BusyCursor busy;
    reexam::AddPackageLines(reexam::InRound(selected_.key, QStringLiteral("2")), selected_.EXAMYY, lines,
                            [this](const reexam::PackageLine& l) {
                                ui->StatusBar1->showMessage(l.PKGCOD + u' ' + l.PKGNME +
                                                            QStringLiteral(" 자료가 등록되었습니다."));
                            });
    busy.release();
    // The refresh writes its own status text, so the message from adding the packages is saved and
    // shown again after it.
    const QString msg = ui->StatusBar1->currentMessage();
    AdvStringGrid1Click();
    ui->StatusBar1->showMessage(msg);
}

// Removes the marked packages from the second round. The current line supplies the round and the
// ORDDAT, while the marks decide what goes, so the current line itself stays if it is not marked.
// A refusal is tested before the user is asked. Without marks the method ends after the question
// and deletes nothing.
void TRLT050F1::bbt_PagednClick()
{
    const StringGrid* g = ui->AdvStringGrid2;
    const int cur = qMax(1, g->currentRow());
    if (g->cells(LnNumber, cur).isEmpty())
        return;
    const VisitKey s = reexam::InRound(selected_.key, g->cells(LnRound, cur));
    if (const std::optional<qvs::Refused> refused = reexam::PackageRemovalRefusal(s, g->cells(LnOrddat, cur))) {
        qvs::showMessage(this, refused->words);
        return;
    }
    if (!rlt050Ask(this, QStringLiteral("묶음명 자료가 영구히 삭제됩니다.")))
        return;
    QStringList codes;
    // The callback receives the code alone, so the names are kept here by code for its message.
    QHash<QString, QString> names;
    for (int r : rlists::MarkedRows(g, LnMark)) {
        codes << g->cells(LnPkgcod, r);
        names.insert(g->cells(LnPkgcod, r), g->cells(LnPkgnme, r));
    }
    if (codes.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    kit::BusyCursor busy;
    reexam::RemovePackageLines(s, codes, [&](const QString& code) {
        ui->StatusBar1->showMessage(code + u' ' + names.value(code) + QStringLiteral(" 자료가 삭제되었습니다."));
    });
    busy.release();
    const QString msg = ui->StatusBar1->currentMessage();
    AdvStringGrid1Click();
    ui->StatusBar1->showMessage(msg);
}

// Replaces the package of the current finding with the one looked up through ed_pkgcd3. The check
// on the name demands that lookup, since typing a code clears it. The type in pn_pkgtp3 comes from
// the same lookup and is stored with the code.
void TRLT050F1::bbt_updateClick()
{
    const StringGrid* g = ui->AdvStringGrid3;
    const int row = qMax(1, g->currentRow());
    if (g->cells(RxNumber, row).isEmpty())
        return;
    if (ui->ed_pkgcd3->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("묶음 코드가 없습니다."));
        ui->ed_pkgcd3->setFocus();
        return;
    }
    if (ui->pn_pkgnm3->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("묶음명이 없습니다."));
        ui->ed_pkgcd3->setFocus();
        return;
    }
    const VisitKey& k = selected_.key;
    const QString jugcod = g->cells(RxJugcod, row);
    // If the judgement is no longer found, nothing is updated and no message appears, but the grid
    // is reloaded all the same.
    if (RIMJUDGMT().SelectByKey({k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, selected_.ORDDAT}, jugcod) > 0) {
        RIMJUDGMT().UpdatePackage({k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, selected_.ORDDAT}, jugcod,
                                  ui->ed_pkgcd3->text().trimmed(), ui->pn_pkgtp3->text());
        ui->StatusBar1->showMessage(ui->ed_pkgcd3->text().trimmed() + u' ' + ui->pn_pkgnm3->text() +
                                    QStringLiteral(" 자료가 수정 되었습니다."));
    }
    // The reload goes back to the first row, so the finding shown next need not be the one just
    // changed. If no row is left, AdvStringGrid3Click clears the fields.
    LoadPackageGrid(QStringLiteral("ASG03"));
    AdvStringGrid3Click();
}

void TRLT050F1::bbt_pgkcd3Click()
{
    kit::Search(this, kit::SearchKind::Package,
                {.text = ui->ed_pkgcd3->text().trimmed(), .code1 = QStringLiteral("2")});
    // The search answers through the G_Ret globals. An empty code means no choice, and the fields
    // keep their content.
    if (G_RetCode.isEmpty())
        return;
    // The code has to be set before the name: a changed ed_pkgcd3 fires textChanged, which clears
    // pn_pkgnm3. In the opposite order the name would be lost and bbt_updateClick would refuse the
    // choice.
    ui->ed_pkgcd3->setText(G_RetCode);
    ui->pn_pkgnm3->setText(G_RetName);
    ui->pn_pkgtp3->setText(G_RetItems[6]);
}

// Reserves round 2 of the chosen visit for the day in dtp_orddat. What the row shows goes along as
// the state seen. If Reserve answers with a text, the row is not marked as reserved; the text is
// shown and the row is read again.
void TRLT050F1::bbt_rsvsavClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = qMax(1, g->currentRow());
    if (g->cells(VsNumber, row).isEmpty())
        return;
    if (selected_.key.PATNUM.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return;
    }
    if (ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        return;
    }
    if (selected_.CUSTCD.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장 정보가 없습니다."));
        return;
    }
    const QString date = ui->dtp_orddat->date().toString(QStringLiteral("yyyyMMdd"));
    const VisitKey second = reexam::InRound(selected_.key, QStringLiteral("2"));
    // 재검예약 is on only for a row that shows no second round.
    const kit::VisitSeen listed = rlt050ShownSecond(g, row, second);
    kit::BusyCursor busy;
    std::optional<QString> stale;
    // The busy cursor is released before the exception travels on, so it is gone by the time the
    // error is handled.
    try {
        stale = reexam::Reserve({.first = selected_.key,
                                 .firstORDDAT = selected_.ORDDAT,
                                 .ORDDAT = date,
                                 .CUSTCD = selected_.CUSTCD,
                                 .EXAMYY = selected_.EXAMYY,
                                 .seen = listed});
    } catch (...) {
        busy.release();
        throw;
    }
    busy.release();
    if (stale) {
        qvs::showMessage(this, *stale);
        rereadSecond(row);
        return;
    }
    const QString msg = rlt050NameWithKey(ui->pn_patnme->text(), selected_.key.PATNUM) + fmt::Dashed(date) +
                        QStringLiteral(" 자료가 예약 되었습니다.");
    // The row must carry status A before AdvStringGrid1Click runs, because for that status it
    // reads the new reservation into selected_.second. A cancel right after reserving depends on
    // it.
    rlt050ShowSecond(g, row, date, QStringLiteral("A"));
    recount();
    AdvStringGrid1Click();
    ui->StatusBar1->showMessage(msg);
}

// Cancels the reservation of the chosen row. It hands over selected_.second, the reservation as
// read when the row was chosen, for comparison. A refusal is shown as text, and one marked stale
// also has the row read again.
void TRLT050F1::bbt_cancelClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = qMax(1, g->currentRow());
    if (g->cells(VsNumber, row).isEmpty())
        return;
    const QString date = g->cells(VsOrddt2, row);
    if (date.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("재검 예약 자료가 없습니다."));
        return;
    }
    const QString who = rlt050NameWithKey(g->cells(VsPatnme, row), g->cells(VsPatnum, row));
    if (!rlt050Ask(this, who + QStringLiteral("예약 자료를 취소하시겠습니까?")))
        return;
    if (selected_.key.PATNUM.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return;
    }
    if (ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        return;
    }
    if (selected_.CUSTCD.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장 정보가 없습니다."));
        return;
    }
    const reexam::CancelResult r = reexam::Cancel(reexam::InRound(selected_.key, QStringLiteral("2")), date, selected_.CUSTCD,
                                                  g->cells(VsExamyy, row), selected_.second);
    if (!r.refusal.isEmpty()) {
        qvs::showMessage(this, r.refusal);
        if (r.stale)
            rereadSecond(row);
        return;
    }
    QString msg;
    if (r.found)
        msg = who + fmt::Dashed(date) + QStringLiteral(" 예약 자료가 취소 되었습니다.");
    // The date and the word go blank, but the status becomes C, so a later reservation passes the
    // round as cancelled and not as absent. With no word in the row, reserving is possible again
    // as long as packages are listed.
    rlt050ShowSecond(g, row, {}, QStringLiteral("C"));
    recount();
    AdvStringGrid1Click();
    if (!msg.isEmpty())
        ui->StatusBar1->showMessage(msg);
}

// Reserves the marked rows that show no second round, all for the day in dtp_orddat. It works from
// the cells of each row and not from selected_, which describes the current row alone. A marked
// row that already shows a second round is passed over without a message.
void TRLT050F1::bbt_rsvallClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(VsNumber, qMax(1, g->currentRow())).isEmpty())
        return;
    const QString date = ui->dtp_orddat->date().toString(QStringLiteral("yyyyMMdd"));
    ui->pn_progrs->show();
    ui->ProgressBar1->setMaximum(g->rowCount() - 1);
    kit::BusyCursor busy;
    QStringList elsewhere;  // reserved or received elsewhere since the list was read
    for (int row = 1; row < g->rowCount(); ++row) {
        ui->ProgressBar1->setValue(row);
        if (g->cells(VsMark, row) != GridMark || !g->cells(VsSecond, row).isEmpty())
            continue;
        const VisitKey first = rlt050FirstOf(g, row);
        const reexam::BulkRow done = reexam::ReserveFromFindings(
            {.first = first,
             .firstORDDAT = g->cells(VsKeyOrddat, row),
             .ORDDAT = date,
             .CUSTCD = g->cells(VsCustcd, row),
             .EXAMYY = g->cells(VsExamyy, row),
             .seen = rlt050ShownSecond(g, row, reexam::InRound(first, QStringLiteral("2")))});
        // A stale row is noted by name and read again at once, and the run goes on. The names are
        // reported together after the loop, so no message box stops the run halfway.
        if (done.outcome == reexam::BulkRow::Stale) {
            elsewhere << g->cells(VsPatnme, row) + u'(' + g->cells(VsPatnum, row) + u')';
            rereadSecond(row);
            continue;
        }
        // Any outcome other than these two leaves the row as it was, without a message.
        if (done.outcome != reexam::BulkRow::Reserved)
            continue;
        ui->StatusBar1->showMessage(rlt050NameWithKey(g->cells(VsPatnme, row), g->cells(VsPatnum, row)) +
                                    fmt::Dashed(date) + QStringLiteral(" 자료가 예약 되었습니다."));
        rlt050ShowSecond(g, row, date, QStringLiteral("A"));
    }
    busy.release();
    ui->pn_progrs->hide();
    recount();
    if (!elsewhere.isEmpty())
        qvs::showMessage(this, QStringLiteral("조회한 뒤에 다른 곳에서 재검이 예약(접수)된 %1명은 예약하지 않았습니다.\r\n\r\n")
                                   .arg(elsewhere.size()) +
                                   elsewhere.join(QStringLiteral("\r\n")) +
                                   QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인하십시오."));
}

// Brings the second-round cells of one row up to date from the database. A stored round with
// status A and ORDDAT 20240311 shows as 예약 with that date. Status C blanks the word and the date
// but is kept as the status, and a missing record blanks all three cells.
void TRLT050F1::rereadSecond(int row)
{
    StringGrid* g = ui->AdvStringGrid1;
    RIMRESVMT v;
    const bool found = v.SelectByKey(reexam::InRound(rlt050FirstOf(g, row), QStringLiteral("2"))) > 0;
    const bool shown = found && v.STATUS.text() != u"C";
    rlt050ShowSecond(g, row, shown ? v.ORDDAT.text() : QString(), found ? v.STATUS.text() : QString());
    recount();
    // For the current row the details, the buttons and selected_.second depend on these cells and
    // have to be reloaded. Another row, as met in the run over the marked rows, needs its cells
    // alone.
    if (row == qMax(1, g->currentRow()))
        AdvStringGrid1Click();
}
