#include "screens/results/TJUG030F1.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/RowMarks.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ScreenHost.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/results/ResultScreenParts.h"
#include "ui_TJUG030F1.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/JudgementLine.h"
#include "screens/results/ResultLists.h"

namespace {

const qvs::ScreenRegistrar jug030Screen("JUG030F1", [](QWidget*) -> QWidget* { return new TJUG030F1(nullptr); });


const QStringList& jug030Heading()
{
    static const QStringList h = {"순번", "검진일자(0)", "수진번호", "수진자명", "성별", "연령", "판정", "상태",
                                  "묶음명(0)", "사업장명", "판정일자", "판정의사", "상하구분", "검진형태", "검진종류",
                                  "검진차수"};
    return h;
}

}  // namespace

TJUG030F1::TJUG030F1(QWidget* parent) : QWidget(parent), ui(new Ui::TJUG030F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->AdvStringGrid1->setColCount(VisitColumns);
    for (int c = ShownColumns; c < VisitColumns; ++c)
        ui->AdvStringGrid1->setColumnHidden(c, true);
    rlists::ResetGrid(ui->AdvStringGrid1, jug030Heading());
    marks_ = new kit::RowMarker(ui->AdvStringGrid1, VsMark, true);
    exmtyp_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
        exmtyp_->addButton(findChild<QRadioButton*>(QStringLiteral("rg_exmtyp_%1").arg(i)), i);
    const QDate today = qvs::today();
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_jugdat})
        d->setDate(today);
    kit::WireJudgementListStrip(this, ui.get());
    connect(exmtyp_, &QButtonGroup::idClicked, this, &TJUG030F1::bbt_SelectClick);
    connect(ui->bbt_reslty, &QPushButton::clicked, this, &TJUG030F1::bbt_resltyClick);
    connect(ui->bbt_resltn, &QPushButton::clicked, this, &TJUG030F1::bbt_resltnClick);
    connect(ui->bbt_jugtpn, &QPushButton::clicked, this, &TJUG030F1::bbt_jugtpnClick);
    connect(ui->bbt_history, &QPushButton::clicked, this, &TJUG030F1::bbt_historyClick);
    connect(ui->bbt_answer, &QPushButton::clicked, this, &TJUG030F1::bbt_answerClick);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            headerClick(col);
        else
            AdvStringGrid1Click();
    });
    // A double click does nothing: the list holds only visits sent for judgement.
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TJUG030F1::~TJUG030F1() = default;

void TJUG030F1::FormShow()
{
    kit::FillVisitFilters(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq, ui->cbx_doctor);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

void TJUG030F1::Panel20Click()
{
    kit::SwapExamineeRow(ui->ed_pat, {ui->Panel21, ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age}, {ui->lb_doctor, ui->cbx_doctor});
}

void TJUG030F1::bbt_cstClick()
{
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

void TJUG030F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = nullptr, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

void TJUG030F1::headerClick(int col)
{
    const char* key = col == 1 ? "ORD" : col == 2 ? "PNO" : col == 3 ? "PNM" : nullptr;
    if (!key)
        return;
    ui->pn_sortyp->setText(QLatin1String(key));
    ui->pn_sortp2->setText(ui->pn_sortp2->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    bbt_SelectClick();
}

void TJUG030F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    rlists::ResetGrid(g, jug030Heading());
    kit::BusyCursor busy;
    const QString patnum = ui->ed_pat->text().trimmed();
    const kit::ListPeriod period = kit::VisitListPeriod(ui->dtp_FromDate, ui->dtp_ToDate, patnum);
    static const char* statuses[] = {"", "B", "D"};
    RIMRESVMT r;
    const int n = r.ListForConsultation(
        period.from, period.to, patnum, kit::ComboCode(ui->cbx_sbk), kit::ComboCode(ui->cbx_typ), kit::ComboCode(ui->cbx_knd),
        kit::ComboCode(ui->cbx_seq), QLatin1String(statuses[qMax(0, exmtyp_->checkedId())]),
        ui->ed_cst->text().trimmed(), QStringLiteral("Y"), {}, kit::ComboCode(ui->cbx_doctor), {},
        ui->pn_sortyp->text(), ui->pn_sortp2->text());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        AdvStringGrid1Click();
        return;
    }
    const auto stu = kit::CodeNames(QStringLiteral("STU"));
    const auto dot = kit::CodeNames(QStringLiteral("DOT"));
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QString resno = r.RESNO[i];
        const auto [sex, age] = SexAgeOnVisitDay(resno, r.ORDDAT[i]);
        g->setRow(row,
                  {QString::number(row), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i], sex, age,
                   QString(r.JUGDAT[i]).trimmed().isEmpty() ? QString() : QStringLiteral("○"), stu.value(r.STATUS[i]),
                   r.PKGNME[i], r.CUSTNM[i], fmt::Dashed(r.JUGDAT[i]), dot.value(r.JUGDOT[i]), sbk.value(r.EXMSBK[i]),
                   typ.value(r.EXMTYP[i]), knd.value(r.EXMKND[i]), seq.value(r.EXMSEQ[i])});
        g->setRow(row, {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i], r.STATUS[i],
                        resno, r.JUGTYP[i], r.CONTYP[i], r.JUGDOT[i], r.PKGCOD[i]},
                  VsExmdat);
    }
    g->setCells(VsOrddat, 0, rlists::CountHeading(jug030Heading()[VsOrddat], n));
    g->setCells(VsPkgnme, 0, rlists::CountHeading(jug030Heading()[VsPkgnme], n));
    busy.release();
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TJUG030F1::AdvStringGrid1Click()
{
    for (QPushButton* b : {ui->bbt_reslty, ui->bbt_resltn, ui->bbt_jugtpn, ui->bbt_history, ui->bbt_answer})
        b->setEnabled(false);
    const StringGrid* g = ui->AdvStringGrid1;
    if (!rlists::HasData(g))
        return;
    const int row = qMax(1, g->currentRow());
    ui->bbt_history->setEnabled(true);
    ui->bbt_answer->setEnabled(true);
    current_ = {g->cells(VsPatnum, row)};
    for (int c = VsExmdat; c <= VsKeyOrddat; ++c)
        current_ << g->cells(c, row);
    const bool confirmed = g->cells(VsStatusCode, row) == u"D";
    ui->bbt_resltn->setEnabled(confirmed);
    ui->bbt_reslty->setEnabled(!confirmed);
    ui->bbt_jugtpn->setEnabled(!confirmed);
}

namespace {

// After an action over the marked rows: one visit as its own line, several by
// their count, and the marked ones left as they were by theirs.
QString jug030Summary(const QString& verb, const QString& lastLine, int done, int marked)
{
    QString text = done == 1 ? lastLine
                   : done > 1 ? QStringLiteral("%1 건의 자료가 %2 되었습니다.").arg(done).arg(verb)
                              : QStringLiteral("%1 된 자료가 없습니다.").arg(verb);
    if (marked > done)
        text += QStringLiteral(" (선택한 %1 건 중 %2 건은 이미 처리되었거나 처리할 수 없는 자료입니다.)")
                    .arg(marked)
                    .arg(marked - done);
    return text;
}

}  // namespace

void TJUG030F1::act(Action a)
{
    StringGrid* g = ui->AdvStringGrid1;
    if (!rlists::HasData(g))
        return;
    const QList<int> rows = rlists::MarkedRows(g, VsMark);
    if (rows.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    kit::BusyCursor busy;
    const int total = g->rowCount() - 1;
    const QString jugdat = ui->dtp_jugdat->date().toString(QStringLiteral("yyyyMMdd"));
    const char* verb = a == Action::Confirm ? "판정확정" : a == Action::Withdraw ? "판정확정취소" : "판정의뢰취소";
    QString last;
    int done = 0;
    for (int row : rows) {
        const jug030::Visit v{.key = {.PATNUM = g->cells(VsPatnum, row),
                                      .EXMDAT = g->cells(VsExmdat, row),
                                      .EXMSBK = g->cells(VsExmsbk, row),
                                      .EXMTYP = g->cells(VsExmtyp, row),
                                      .EXMKND = g->cells(VsExmknd, row),
                                      .EXMSEQ = g->cells(VsExmseq, row)},
                              .ORDDAT = g->cells(VsKeyOrddat, row),
                              .PKGCOD = g->cells(VsPkgcod, row),
                              .JUGDOT = g->cells(VsJugdot, row),
                              .CONTYP = g->cells(VsContyp, row)};
        jug030::Outcome o = jug030::Outcome::Missing;
        switch (a) {
        case Action::Confirm: o = jug030::Confirm(v, jugdat); break;
        case Action::Withdraw: o = jug030::Withdraw(v); break;
        case Action::Request: o = jug030::WithdrawRequest(v); break;
        }
        if (o != jug030::Outcome::Done)
            continue;
        ++done;
        last = QString::number(total) + QStringLiteral(" ==> ") + QString::number(row) + QStringLiteral(" : ") +
               g->cells(VsPatnme, row) + QStringLiteral("님의 ") + fmt::Dashed(v.ORDDAT) + QStringLiteral(" 자료가 ") +
               QString::fromUtf8(verb) + QStringLiteral(" 되었습니다.");
        ui->StatusBar1->showMessage(last);
    }
    busy.release();
    bbt_SelectClick();
    // The list read again says nothing of what was done (it may be empty now): the
    // status line says it.
    ui->StatusBar1->showMessage(jug030Summary(QString::fromUtf8(verb), last, done, int(rows.size())));
}

void TJUG030F1::bbt_resltyClick() { act(Action::Confirm); }
void TJUG030F1::bbt_resltnClick() { act(Action::Withdraw); }
void TJUG030F1::bbt_jugtpnClick() { act(Action::Request); }

kit::ChildExaminee TJUG030F1::examinee() const
{
    const StringGrid* g = ui->AdvStringGrid1;
    const int row = qMax(1, g->currentRow());
    return {.patnum = current_.value(0), .name = g->cells(VsPatnme, row), .resno = g->cells(VsResno, row),
            .sex = g->cells(VsSex, row), .age = g->cells(VsAge, row)};
}

void TJUG030F1::bbt_historyClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    if (!rlists::HasData(g))
        return;
    kit::OpenExamineeChild(this, QStringLiteral("IMD040F1"), examinee());
}

void TJUG030F1::bbt_answerClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    if (!rlists::HasData(g))
        return;
    kit::ChildExaminee e = examinee();
    e.visitKey = current_;
    kit::OpenExamineeChild(this, QStringLiteral("RLT040F1"), e);
}
