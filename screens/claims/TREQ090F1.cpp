/*
 * Turns the screen's fields into one req090::Filter, has a listing call find the matching visits,
 * and converts them one after another in req090Run. Both convert buttons share req090FilterOf and
 * req090Run; they differ in the listing they ask for and the call made per visit. Only the first
 * button checks its input with CheckRun and uses the kind chosen by radio button. The run blocks
 * the window's thread, so its progress text is painted by hand, and refused visits are gathered
 * and reported together at the end.
 */
#include "screens/claims/TREQ090F1.h"
#include "platform/core/Today.h"
#include "ui_TREQ090F1.h"

#include <QButtonGroup>
#include <QDate>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Radios.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/db/Databases.h"
#include "screens/claims/DataConversion.h"

namespace {

const qvs::ScreenRegistrar req090Registration("REQ090F1",
                                              [](QWidget* parent) -> QWidget* { return new TREQ090F1(parent); });

// The lines of the visits a run refused, shown once it has ended.
QString req090Refusals(const QStringList& lines)
{
    return QStringLiteral("다음 자료는 처리하지 못했습니다.\n\n") + lines.join(QLatin1Char('\n'));
}

}  // namespace

TREQ090F1::TREQ090F1(QWidget* parent) : QWidget(parent), ui(new Ui::TREQ090F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The checked id is later cast straight to req090::Kind, so the numbers given to these buttons
    // have to agree with the values of that enum.
    kinds_ = kit::NumberedRadios(ui->rg_seltyp, int(req090::Kind::Costs));
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::OnDoubleClick(this, ui->Panel1, [this] { Panel1DblClick(); });
    kit::OnDoubleClick(this, ui->Panel3, [this] { Panel3DblClick(); });
    kit::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age});
    // textEdited fires when the user types but not on setText, so typing a new code drops the old
    // name, while a code set by the program leaves the name standing.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TREQ090F1::bbt_cstClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TREQ090F1::bbt_patClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TREQ090F1::bbt_cstClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TREQ090F1::bbt_patClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TREQ090F1::bbt_converClick);
    connect(ui->bbt_conver2, &QPushButton::clicked, this, &TREQ090F1::bbt_conver2Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TREQ090F1::~TREQ090F1() = default;

void TREQ090F1::FormShow()
{
    kit::FillCodeGroupCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TREQ090F1::Panel1DblClick()
{
    // The radio group's state decides for both widgets, so one double click brings them to the
    // same state. Hiding them changes neither choice: the checked kind and the check box still
    // count in a run.
    const bool show = !ui->rg_seltyp->isVisible();
    ui->rg_seltyp->setVisible(show);
    ui->cbx_custyp->setVisible(show);
}

void TREQ090F1::Panel3DblClick()
{
    ui->bbt_conver2->setVisible(!ui->bbt_conver2->isVisible());
}

void TREQ090F1::bbt_cstClick()
{
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

void TREQ090F1::bbt_patClick()
{
    kit::PickExaminee(this, ui->ed_pat,
                      {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age});
}

namespace {

req090::Filter req090FilterOf(const Ui::TREQ090F1& ui)
{
    req090::Filter f;
    f.from = ui.dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.to = ui.dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMSBK = kit::ComboCode(ui.cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui.cbx_typ);
    f.EXMKND = kit::ComboCode(ui.cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui.cbx_seq);
    f.CUSTCD = ui.ed_cst->text().trimmed();
    f.PATNUM = ui.ed_pat->text().trimmed();
    f.REQNUM = ui.ed_reqnum->text().trimmed();
    f.CUSTYP = ui.cbx_custyp->isChecked() ? QStringLiteral("Y") : QString();
    return f;
}

// The run over the listed visits: the bar, one status line per converted visit,
// and the refused ones reported at the end.
template <class Convert>
void req090Run(QWidget* screen, Ui::TREQ090F1& ui, const std::vector<req090::ListedVisit>& visits,
               Convert convert)
{
    ui.pn_progrs->show();
    // A range of 0 to 0 would turn the bar into a moving busy indicator, so it starts at 0 to 1
    // until the count is known to be above zero.
    ui.ProgressBar1->setRange(0, 1);
    ui.ProgressBar1->setValue(0);
    kit::BusyCursor busy;
    if (kit::NoneListed(ui.StatusBar1, visits.empty())) {
        ui.pn_progrs->hide();
        return;
    }
    const int count = int(visits.size());
    ui.ProgressBar1->setRange(0, count);
    QStringList refused;
    for (int i = 0; i < count; ++i) {
        const req090::ListedVisit& v = visits[size_t(i)];
        ui.ProgressBar1->setValue(i + 1);
        // An outcome that is neither Refused nor Converted moves the bar but writes no status line
        // and is not reported at the end.
        const req090::Outcome out = convert(v);
        if (out.result == req090::Outcome::Refused) {
            // The refusal keeps the progress text up to " 자료가" and appends the reason. If that
            // word does not occur, section() returns the whole text.
            const QString line = req090::ProgressText(count, i + 1, v).section(QStringLiteral(" 자료가"), 0, 0) +
                                 QStringLiteral(" : ") + out.message;
            ui.StatusBar1->showMessage(line);
            refused << line;
        } else if (out.result == req090::Outcome::Converted) {
            for (const QString& item : out.items)
                ui.StatusBar1->showMessage(req090::ProgressText(count, i + 1, v, item));
            ui.StatusBar1->showMessage(req090::ProgressText(count, i + 1, v));
        }
        // The loop does not return to the event loop between visits, so the new text is painted
        // here at once.
        ui.StatusBar1->repaint();
    }
    db::Databases::optimizeThreadSessions();
    // The cursor is given back and the bar hidden before the message box, which waits for the
    // user.
    busy.release();
    ui.pn_progrs->hide();
    if (!refused.isEmpty())
        qvs::showMessage(screen, req090Refusals(refused));
}

}  // namespace

void TREQ090F1::bbt_converClick()
{
    const auto kind = req090::Kind(kinds_->checkedId());
    req090::Filter f = req090FilterOf(*ui);
    if (const auto refusal = req090::CheckRun(kind, f, ui->pn_cst->text())) {
        qvs::showMessage(this, refusal->words);
        // Two targets are known here: ed_cst, or for whatever other name the refusal carries, the
        // kind list.
        if (refusal->focus == QLatin1String("ed_cst")) {
            ui->ed_cst->setFocus();
            ui->ed_cst->selectAll();
        } else {
            ui->cbx_knd->setFocus();
        }
        return;
    }
    if (!qvs::askWarning(this, req090::RunQuestion(f.from, f.to, ui->cbx_knd->currentText(),
                                                   ui->cbx_seq->currentText(), ui->pn_cst->text())))
        return;
    kit::BusyCursor reading;
    const std::vector<req090::ListedVisit> visits = req090::ListVisits(kind, f);
    // Read once for the whole run and shared by each visit. The lambda below holds kind and codes
    // by reference, which is sound because req090Run finishes before they go out of scope.
    const req090::RunCodes codes = req090::ReadRunCodes(kind);
    reading.release();
    req090Run(this, *ui, visits, [&](const req090::ListedVisit& v) { return req090::ConvertVisit(kind, v, codes); });
}

void TREQ090F1::bbt_conver2Click()
{
    // No CheckRun and no kind on this path: the filter goes to the question and the listing as the
    // fields stand.
    const req090::Filter f = req090FilterOf(*ui);
    if (!qvs::askWarning(this, req090::RunQuestion(f.from, f.to, ui->cbx_knd->currentText(),
                                                   ui->cbx_seq->currentText(), ui->pn_cst->text())))
        return;
    kit::BusyCursor reading;
    const std::vector<req090::ListedVisit> visits = req090::ListSecondConversion(f);
    reading.release();
    req090Run(this, *ui, visits, [](const req090::ListedVisit& v) { return req090::SecondConvertVisit(v); });
}
