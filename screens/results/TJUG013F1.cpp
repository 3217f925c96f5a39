/*
 * Runs a batch judgement over the visits its controls select and reports the outcome.
 * bbt_SelectClick and bbt_converClick take the same path: readFilter collects the controls,
 * confirm may ask, a judge run reports through the callback made by runOptions, and finishRun
 * shows what the run returned. The constructor wires the controls, but the code combos are filled
 * only on the first show. A dialog that is run without being shown does without those lists, so
 * p_knd and p_seq must be set before its run.
 */
#include "screens/results/TJUG013F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Today.h"
#include "screens/results/ResultScreenParts.h"
#include "ui_TJUG013F1.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/kit/ListStatus.h"
#include "app/login/TZORLOGIN.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "records/master/RIMOCODMT.h"

namespace {

// One class serves both registries under the same name. The screen factory ignores the parent it
// is given and builds without one; the dialog factory passes its parent on.
const qvs::ScreenRegistrar jug013Screen("JUG013F1", [](QWidget*) -> QWidget* { return new TJUG013F1(nullptr); });
const qvs::DialogRegistrar jug013Dialog("JUG013F1", [](QWidget* parent) -> QDialog* { return new TJUG013F1(parent); });

// No selection and the blank first item both give an empty string, which readFilter takes as no
// choice.
QString jug013Code(const QComboBox* c)
{
    return c->currentIndex() < 0 ? QString() : c->currentData().toString();
}

// The codes of a group, code as data and name as text; with a blank item first
// when asked. A group without codes leaves the combo empty.
void jug013Fill(QComboBox* c, const char* group, bool blank)
{
    c->clear();
    RIMOCODMT r;
    const int n = r.ListCodes(QLatin1String(group), {}, QStringLiteral("COD"));
    if (n <= 0)
        return;
    if (blank)
        c->addItem(QStringLiteral("선택하세요!!!"), QString());
    for (int i = 0; i < n; ++i)
        c->addItem(r.DTLNME[i], r.DTLCOD[i]);
    c->setCurrentIndex(0);
}

}  // namespace

TJUG013F1::TJUG013F1(QWidget* parent) : QDialog(parent), ui(new Ui::TJUG013F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    rsltyp_ = new QButtonGroup(this);
    // The button ids 0 to 3 follow the object names, and runOptions casts the checked id straight
    // to judge::ResultKinds. Renaming or reordering the radio buttons changes which results a run
    // covers.
    for (int i = 0; i < 4; ++i)
        rsltyp_->addButton(findChild<QRadioButton*>(QStringLiteral("rg_rsltyp_%1").arg(i)), i);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TJUG013F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &TJUG013F1::bbt_ExitClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TJUG013F1::bbt_converClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TJUG013F1::bbt_cstClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TJUG013F1::bbt_patClick);
    // Any change of the code clears the name, also one made by setText, so code that fills both
    // must set the code first.
    connect(ui->ed_cst, &QLineEdit::textChanged, this, [this] { ui->pn_cst->clear(); });
    connect(ui->ed_cst, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            // setText moves the cursor to the end, so its place is put back for typing in the
            // middle. textEdited is not emitted by setText, so this handler does not call itself.
            const int pos = ui->ed_cst->cursorPosition();
            ui->ed_cst->setText(t.toUpper());
            ui->ed_cst->setCursorPosition(pos);
        }
    });
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TJUG013F1::bbt_cstClick);
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.trimmed().isEmpty())
            return;
        ui->pn_pat->clear();
        ui->pn_res->clear();
        ui->pn_sex->clear();
        ui->pn_age->clear();
    });
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TJUG013F1::bbt_patClick);
    for (QObject* o : {static_cast<QObject*>(ui->Panel1), static_cast<QObject*>(ui->Panel3),
                       static_cast<QObject*>(ui->ed_cst), static_cast<QObject*>(ui->ed_pat)})
        o->installEventFilter(this);
}

TJUG013F1::~TJUG013F1() = default;

void TJUG013F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Restoring a minimised window sends a spontaneous show event; reloading then would throw away
    // the choices already made.
    if (e->spontaneous() || loaded_)
        return;
    loaded_ = true;
    LoadCodeCombos();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

// The selection is made on release because the press before it sets the cursor and drops any
// selection. Events are passed on to the base class in every case.
bool TJUG013F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Panel1 && e->type() == QEvent::MouseButtonDblClick)
        Panel1DblClick();
    else if (watched == ui->Panel3 && e->type() == QEvent::MouseButtonPress)
        Panel3Click();
    else if ((watched == ui->ed_cst || watched == ui->ed_pat) && e->type() == QEvent::MouseButtonRelease)
        static_cast<QLineEdit*>(watched)->selectAll();
    return QDialog::eventFilter(watched, e);
}

void TJUG013F1::LoadCodeCombos()
{
    jug013Fill(ui->cbx_sbk, "SBK", true);
    jug013Fill(ui->cbx_typ, "TYP", true);
    jug013Fill(ui->cbx_knd, "KND", true);
    // The round has no blank item, so the first round is preselected once the list is filled.
    jug013Fill(ui->cbx_seq, "SEQ", false);
    jug013Fill(ui->cbx_jug, "JGC", true);
}

void TJUG013F1::bbt_ExitClick() { close(); }

void TJUG013F1::Panel3Click()
{
    ui->pn_progrs->hide();
    ui->ProgressBar1->setValue(0);
}

// Shows or hides the backfill controls for the administrator's id only. With no administrator id
// set, nobody can switch them. The state of bbt_conver decides for all three controls, which keeps
// them in step.
void TJUG013F1::Panel1DblClick()
{
    const QString admin = qvs::administratorId();
    if (admin.isEmpty() || G_UserId.trimmed().toUpper() != admin)
        return;
    const bool show = ui->bbt_conver->isHidden();
    ui->bbt_conver->setVisible(show);
    ui->Panel2->setVisible(show);
    ui->cbx_jug->setVisible(show);
}

void TJUG013F1::bbt_cstClick()
{
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

void TJUG013F1::bbt_patClick()
{
    kit::PickExaminee(this, ui->ed_pat,
                      {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age});
}

judge::Filter TJUG013F1::readFilter(QString* scope) const
{
    judge::Filter f;
    f.fromDate = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.toDate = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMSBK = jug013Code(ui->cbx_sbk);
    f.EXMTYP = jug013Code(ui->cbx_typ);
    f.EXMKND = jug013Code(ui->cbx_knd);
    f.EXMSEQ = jug013Code(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.PATNUM = ui->ed_pat->text().trimmed();
    // The properties step in only where a combo gives nothing. A kind picked in the combo wins
    // over p_knd, and p_seq counts only while the round combo has no selection.
    if (f.EXMKND.isEmpty() && !p_knd.isEmpty())
        f.EXMKND = p_knd;
    if (f.EXMSEQ.isEmpty() && !p_seq.isEmpty())
        f.EXMSEQ = p_seq;
    scope->clear();
    if (!f.EXMKND.isEmpty())
        *scope = ui->cbx_knd->currentText() + u' ';
    if (!f.EXMSEQ.isEmpty())
        *scope = ui->cbx_seq->currentText() + u' ';
    if (!f.CUSTCD.isEmpty())
        *scope = ui->pn_cst->text();
    return f;
}

bool TJUG013F1::confirm(const judge::Filter& f, const QString& scope)
{
    if (p_run != u"1")
        return true;
    // Closing the question with Escape counts as No, so only an explicit Yes starts the run.
    return QMessageBox::warning(this, windowTitle(), judge::ConfirmationText(f.fromDate, f.toDate, scope),
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

judge::Options TJUG013F1::runOptions()
{
    judge::Options o;
    // checkedId is -1 while no button is checked; qMax turns that into kind 0.
    o.kinds = judge::ResultKinds(qMax(0, rsltyp_->checkedId()));
    o.siteCode = G_SiteCode;
    o.progress = [this](const judge::Progress& p) {
        // The maximum goes first because QProgressBar ignores a value outside its range: with an
        // old maximum of 10, index 11 would not show.
        ui->ProgressBar1->setMaximum(p.count);
        ui->ProgressBar1->setValue(p.index);
        ui->StatusBar1->showMessage(judge::ProgressText(p));
    };
    return o;
}

void TJUG013F1::finishRun(const judge::RunResult& r)
{
    ui->pn_progrs->hide();
    // A negative count ends the report here. Otherwise the three parts below are independent, and
    // one run can show an error, the visits not judged and the years without rules one after
    // another.
    if (kit::NoneListed(ui->StatusBar1, r.count < 0)) {
        return;
    }
    if (!r.error.isEmpty()) {
        ui->StatusBar1->showMessage(r.error.section(u'\n', 0, 0));
        qvs::showError(this, r.error, r.errorDetails);
    }
    if (!r.notJudged.isEmpty())
        qvs::showMessage(this, judge::NotJudgedText(r));
    if (!r.yearsWithoutRules.isEmpty())
        qvs::showMessage(this, judge::NoRulesText(r));
}

void TJUG013F1::bbt_SelectClick()
{
    QString scope;
    const judge::Filter f = readFilter(&scope);
    if (!confirm(f, scope))
        return;
    ui->pn_progrs->show();
    ui->ProgressBar1->setValue(0);
    kit::BusyCursor busy;
    const judge::RunResult r = judge::RunAutoJudgement(f, runOptions());
    // Released before finishRun, which can open message boxes that wait for the user.
    busy.release();
    finishRun(r);
}

void TJUG013F1::bbt_converClick()
{
    QString scope;
    const judge::Filter f = readFilter(&scope);
    if (!confirm(f, scope))
        return;
    ui->pn_progrs->show();
    ui->ProgressBar1->setValue(0);
    kit::BusyCursor busy;
    // Differs from bbt_SelectClick only in the judge function and in the extra code from cbx_jug,
    // which is empty while nothing is chosen there.
    const judge::RunResult r = judge::RunManagementBackfill(f, jug013Code(ui->cbx_jug), runOptions());
    busy.release();
    finishRun(r);
}
