// The desk's actions on the loaded visit: reservation, reception, cancel and the
// hand-off to payment. Each reads the form, asks its questions, and leaves the
// writes to one routine of Reception.h.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QTime>
#include <optional>
#include <tuple>
#include "app/kit/BusyCursor.h"
#include "app/kit/ListStatus.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/WonEdit.h"
#include "app/link/HospitalLink.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/SystemCodes.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/TIMD010F1.h"
#include "screens/reception/VisitPackages.h"
#include "ui_TIMD010F1.h"

// Takes a visit from reservation through reception to cancellation and passes payments to a
// separate dialog. The save and cancel handlers build an input from the form, copy its key into
// Cur, and go through checks and questions that can end the action before one routine writes. The
// input also carries the visit as last read, so that one changed elsewhere comes back as a stale
// outcome, and staleVisit then reloads the form and lists. LoadVisit, the list refreshes and the
// payment dialog go by Cur, so it has to hold the right key before they run.
static const QString actBreak = QStringLiteral("\r\n\r\n");

// 5 March 2024 gives "20240305"; an invalid date gives an empty string.
static QString actDate(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// A null control and a field from which TypedWon gets no amount both count as 0, so the callers
// cannot tell such a field from a typed 0.
static qint64 actAmount(TNumEdit* e)
{
    return e ? kit::TypedWon(e).value_or(0) : 0;
}

void TIMD010F1::connectActions()
{
    connect(ui->bbt_rsvsav, &QPushButton::clicked, this, &TIMD010F1::bbt_rsvsavClick);
    connect(ui->bbt_acpsav, &QPushButton::clicked, this, &TIMD010F1::bbt_acpsavClick);
    connect(ui->bbt_cancel, &QPushButton::clicked, this, &TIMD010F1::bbt_cancelClick);
    connect(ui->bbt_recsav, &QPushButton::clicked, this, &TIMD010F1::bbt_recsavClick);
}

// Qt sends this event on each showing of the widget, so Connect is called again when the desk is
// hidden and shown later.
void TIMD010F1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    his::Connect();
}

// The message comes before the reload, so the clerk learns the reason before the values on the
// form are replaced.
void TIMD010F1::staleVisit(const QString& message)
{
    qvs::showMessage(this, message);
    visitChanged();
}

// LoadVisit renews seen_, and seen_.known then tells whether the visit still exists. Cur keeps the
// examinee's number even when it does not, so the lists can still be refreshed for that examinee.
void TIMD010F1::visitChanged()
{
    LoadVisit();
    if (!seen_.known)
        showNoVisit();  // cancelled elsewhere: nothing of it stays on the form
    SavedVisitRefresh(Cur.PATNUM);
}

// Cur is not cleared here, since LoadHistories still needs its PATNUM and ORDDAT. applyKindRule
// follows the reset so that it works on the values the reset leaves, and the custyp group is
// enabled again for the next reservation.
void TIMD010F1::showNoVisit()
{
    setButtons(desk::ButtonsFor(false, {}));
    ResetVisitForm(QStringLiteral("INI"));
    rg_custyp->button(0)->parentWidget()->setEnabled(true);
    applyKindRule();
    LoadHistories(Cur.PATNUM, Cur.ORDDAT, HistoryFrom);
}

// Empties Cur as well as the form, so a caller that needs the examinee's number afterwards must
// hold its own copy, as bbt_cancelClick does in its input key.
void TIMD010F1::showNoExaminee()
{
    setButtons(desk::ButtonsFor(false, {}));
    ResetVisitForm(QString());
    rg_custyp->button(0)->parentWidget()->setEnabled(true);
    applyKindRule();
    ui->ed_patnum->clear();
    for (QLabel* l : {ui->pn_patnme, ui->pn_sex, ui->pn_age, ui->pn_res, ui->pn_resno})
        l->clear();
    // InquiryDate and HistoryFrom belong to the desk rather than to the examinee and are left
    // alone; the day's lists still depend on them.
    for (QString* k : {&Cur.PATNUM, &Cur.EXMDAT, &Cur.EXMSBK, &Cur.EXMTYP, &Cur.EXMKND, &Cur.EXMSEQ, &Cur.ORDDAT})
        k->clear();
    clearHistories();
}

// The name comes from the form and the number from the argument, so the text is right only while
// the form still shows that examinee. Build it before showNoExaminee empties the name.
QString TIMD010F1::whose(const QString& PATNUM) const
{
    return ui->pn_patnme->text() + QStringLiteral("(") + PATNUM + QStringLiteral(")님의 ");
}

// Returns nothing, so a handler can write "return refuse(...)" to tell the clerk and end the
// action in one step. A line edit also gets its text selected, so that typing replaces it; a null
// focus leaves the focus where it is.
void TIMD010F1::refuse(const QString& text, QWidget* focus)
{
    qvs::showMessage(this, text);
    if (auto* e = qobject_cast<QLineEdit*>(focus)) {
        e->setFocus();
        e->selectAll();
    } else if (focus) {
        focus->setFocus();
    }
}

// Reservations use this day too, because reservationValues takes its key from receptionValues; a
// cancel does not.
QDate TIMD010F1::receptionDay() const
{
    return ui->cbx_today->isChecked() ? qvs::today() : ui->dtp_orddat->date();
}

rcpt::ReceptionInput TIMD010F1::receptionValues() const
{
    rcpt::ReceptionInput in;
    // The braces fill the key by position, with ORDDAT last. EXMSBK and EXMTYP come from Cur, not
    // from their combos, so changing a combo does not make the key point at another visit; the
    // combos' choices travel separately in EXMSB2 and EXMTY2.
    in.key = {ui->ed_patnum->text().trimmed(),
              actDate(ui->dtp_exmdat->date()),
              Cur.EXMSBK,
              Cur.EXMTYP,
              ui->cbx_exmknd->currentData().toString(),
              ui->cbx_exmseq->currentData().toString(),
              actDate(receptionDay())};
    in.EXMSB2 = ui->cbx_exmsbk->currentData().toString();
    in.EXMTY2 = ui->cbx_exmtyp->currentData().toString();
    in.EXAMYY = ui->cbx_examyy->currentText().trimmed();
    in.ORDTIM = qvs::now().time().toString(QStringLiteral("HHmm"));
    in.year4 = QString::number(qvs::today().year());
    in.today = TodayText;
    in.INSUNO = ui->ed_insuno->text().trimmed();
    // Button indexes start at 0 and the codes at 1: the first button gives "1", the third "3". The
    // other groups and the five cancer classes below follow the same rule.
    in.HEPTYP = QString::number(item(rg_heptyp) + 1);
    in.EKGTYP = QString::number(item(rg_ekgtyp) + 1);
    in.PAPTYP = QString::number(item(rg_paptyp) + 1);
    in.PAPTP2 = QString::number(item(rg_paptp2) + 1);
    in.INSTP1 = QString::number(item(rg_instp1) + 1);
    in.INSTP2 = QString::number(item(rg_instp2) + 1);
    in.CUSTCD = ui->ed_custcd->text().trimmed();
    in.INSCOD = ui->ed_inscod->text().trimmed();
    in.REMARK = ui->mm_remark->toPlainText().trimmed();
    in.HEALCD = ui->ed_healcd->text().trimmed();
    in.HEALTP = ui->cbx_healtp->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    for (int n = 0; n < 5; ++n)
        in.CANTP[n] = QString::number(item(rg_cantp[n]) + 1);
    in.JUGDOT = ui->cbx_doctor->currentData().toString();
    in.AGRTYP = ui->cbx_agrtyp->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    in.NATITP = item(rg_natitp) == 0 ? QStringLiteral("Y") : QStringLiteral("N");
    // CUSTYP and RCPTYP come from one button group: index 1 gives Y and N, index 2 gives N and Y,
    // any other index N and N. They are therefore never both Y.
    in.CUSTYP = item(rg_custyp) == 1 ? QStringLiteral("Y") : QStringLiteral("N");
    in.RCPTYP = item(rg_custyp) == 2 ? QStringLiteral("Y") : QStringLiteral("N");
    in.CADAMT = actAmount(ui->ned_cadamt);
    in.PADAMT = actAmount(ui->ned_padamt);
    in.formDue = actAmount(ui->ned_rptamt);
    in.PKAGRP = ui->pn_pkagrp->text().trimmed();
    in.addContractItems = ui->cbx_cadtyp->isChecked();
    in.sleepEndoscopy = ui->cbx_slptyp->isChecked();
    return in;
}

// Builds on receptionValues so that both actions read the shared fields in the same way. Fields
// are copied one by one: one added to ReceptionInput reaches a reservation only when it is copied
// here as well.
rcpt::ReservationInput TIMD010F1::reservationValues() const
{
    const rcpt::ReceptionInput r = receptionValues();
    rcpt::ReservationInput in;
    in.key = r.key;
    in.EXMSB2 = r.EXMSB2;
    in.EXMTY2 = r.EXMTY2;
    in.EXAMYY = r.EXAMYY;
    in.INSUNO = r.INSUNO;
    in.PKGCOD = ui->ed_pkgcod->text().trimmed();
    in.PKGNME = ui->pn_pkgnme->text();
    in.PKGAMT = actAmount(ui->ned_pkgamt);
    in.CSTAMT = actAmount(ui->ned_cstamt);
    in.INSAMT = actAmount(ui->ned_insamt);
    in.CADAMT = r.CADAMT;
    in.PADAMT = r.PADAMT;
    in.IADAMT = actAmount(ui->ned_iadamt);
    in.HEPTYP = r.HEPTYP;
    in.EKGTYP = r.EKGTYP;
    in.PAPTYP = r.PAPTYP;
    in.PAPTP2 = r.PAPTP2;
    in.INSTP1 = r.INSTP1;
    in.INSTP2 = r.INSTP2;
    in.CUSTCD = r.CUSTCD;
    in.INSCOD = r.INSCOD;
    in.HEALCD = r.HEALCD;
    in.HEALTP = r.HEALTP;
    in.AGRTYP = r.AGRTYP;
    in.NATITP = r.NATITP;
    in.JUGDOT = r.JUGDOT;
    in.CUSTYP = r.CUSTYP;
    in.RCPTYP = r.RCPTYP;
    in.REMARK = r.REMARK;
    in.CANTP = r.CANTP;
    in.addContractAmount = r.addContractItems;
    in.sleepEndoscopy = r.sleepEndoscopy;
    return in;
}

// Works out the key first, then checks the required fields, then asks the questions, and calls
// Reserve last. Each return before that call leaves the stored data untouched.
void TIMD010F1::bbt_rsvsavClick()
{
    rcpt::ReservationInput in = reservationValues();
    ::VisitDay& k = in.key;
    Cur = k;
    if (RIMPATBAT().SelectByKey(k.PATNUM, {}) <= 0) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다.") + actBreak + QStringLiteral("다시 확인하세요"));
        return;
    }
    // A new reservation has no stored visit to match, so the combos' choices become part of the
    // key, unlike in a reception, which keeps the parts held in Cur.
    k.EXMSBK = in.EXMSB2;
    k.EXMTYP = in.EXMTY2;
    // The comparison is between strings: "2" and "3" count as later rounds, "1" and an empty value
    // do not. A later round takes its examination date, EXMSBK and EXMTYP from the first round,
    // which keeps the rounds under matching keys; ticking cbx_hostyp skips the lookup and keeps
    // the form's values.
    if (k.EXMSEQ > QLatin1String("1") && !ui->cbx_hostyp->isChecked()) {
        const rcpt::FirstRoundKey f = rcpt::FindFirstRound(
            k.PATNUM, k.EXMKND, actDate(ui->dtp_orddat->date().addDays(-365)), k.ORDDAT);
        if (!f.found) {
            qvs::showMessage(this, QStringLiteral("검진종류를 확인하세요!!!") + actBreak +
                                       QStringLiteral("반드시 1차에 실시한 검진과 일치하여야 합니다."));
            return;
        }
        k.EXMDAT = f.EXMDAT;
        k.EXMSBK = f.EXMSBK;
        k.EXMTYP = f.EXMTYP;
    }
    if (k.PATNUM.isEmpty())
        return refuse(QStringLiteral("수진자 정보가 없습니다."), ui->ed_patnum);
    if (ui->pn_patnme->text().isEmpty())
        return refuse(QStringLiteral("수진자명이 없습니다."), ui->ed_patnum);
    if (in.CUSTCD.isEmpty())
        return refuse(QStringLiteral("사업장 정보가 없습니다."), ui->ed_custcd);
    if (ui->pn_custnm->text().isEmpty())
        return refuse(QStringLiteral("사업장명이 없습니다."), ui->ed_custcd);
    // The visit's key parts the reservation is written under: refused before anything is written.
    const std::tuple<QString, QComboBox*, const char*, const char*> keyParts[] = {
        {k.EXMSBK, ui->cbx_exmsbk, "상하구분", "SBK"},
        {k.EXMTYP, ui->cbx_exmtyp, "검진형태", "TYP"},
        {k.EXMKND, ui->cbx_exmknd, "검진종류", "KND"},
        {k.EXMSEQ, ui->cbx_exmseq, "검진차수", "SEQ"}};
    // Stops at the first blank part and puts the focus on its combo. For a later round EXMSBK and
    // EXMTYP were taken from the first round, so the loop tests those stored values and not what
    // the combos show.
    for (const auto& [value, combo, name, group] : keyParts)
        if (value.trimmed().isEmpty())
            return refuse(WithCodeGroupHint(QString::fromUtf8(name) + QStringLiteral(" 정보가 없습니다."),
                                            QLatin1String(group)),
                          combo);
    // An empty text means there is nothing to ask. A refusal leads back to the health centre code
    // with nothing written.
    if (const QString healthCentre = desk::HealthCentreQuestion(k.EXMKND, cancerClasses(), in.HEALCD,
                                                                QStringLiteral("예약"));
        !healthCentre.isEmpty() && !qvs::askWarning(this, healthCentre)) {
        ui->ed_healcd->setFocus();
        ui->ed_healcd->selectAll();
        return;
    }
    if (in.INSUNO.isEmpty() && !qvs::askWarning(this, QStringLiteral("보험증번호가 없습니다...예약 하시겠습니까?"))) {
        ui->ed_insuno->setFocus();
        ui->ed_insuno->selectAll();
        return;
    }
    // Cur takes the final key only after all questions are answered, and before Reserve, because
    // both the reload after a success and the one in staleVisit go by it.
    Cur = k;
    // The desk reserves only with no visit loaded: against what it last read of
    // the key (a visit it showed before 초기화), else against none, so that one
    // reserved or received elsewhere since stays as it is and is named as changed.
    in.seen = lastRead_.known && lastRead_.key == k ? lastRead_ : kit::VisitSeen::none(k);
    rcpt::ReservationOutcome reserved;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), [&] { reserved = rcpt::Reserve(in); }))
        return;
    if (!reserved.stale.isEmpty())
        return staleVisit(reserved.stale);
    ui->StatusBar1->setText(whose(k.PATNUM) + fmt::Dashed(k.ORDDAT) + QStringLiteral(" 자료가 예약 되었습니다."));
    LoadVisit();
    // Emits the package grid's own signal as if the clerk had double-clicked its first cell, so
    // whatever is connected to it runs straight after the reservation. It has to follow LoadVisit,
    // which puts the new visit on the form.
    emit ui->AdvStringGrid8->cellDoubleClicked(0, 0);
}

// Receives a visit that is already stored with a package, so year and package code come from the
// stored visit. Receive does the main write; the hand-over of orders, the new display and the
// printing follow only when it succeeds.
void TIMD010F1::bbt_acpsavClick()
{
    rcpt::ReceptionInput in = receptionValues();
    ::VisitDay& k = in.key;
    Cur = k;
    // The checks before the reception writes are read with the examinee's, unless
    // the key's parts come from its first round below.
    const bool fromFirstRound = k.EXMSEQ > QLatin1String("1") && !ui->cbx_hostyp->isChecked();
    std::optional<rcpt::SaveChecks> read;
    if (!fromFirstRound)
        read = rcpt::ReadSaveChecks(k, InquiryDate, in.JUGDOT, in.addContractItems, item(rg_custyp), in.CUSTCD, true);
    // When the checks were read above, patientFound answers without a second query. Otherwise only
    // the examinee is looked up here, as the remaining checks need the first round's key.
    if (read ? !read->patientFound : RIMPATBAT().SelectByKey(k.PATNUM, {}) <= 0) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다.") + actBreak + QStringLiteral("다시 확인하세요"));
        return;
    }
    if (fromFirstRound) {
        // The search starts 365 days before the reception day: for 20240305 the lower date is
        // 20230306, because 29 February 2024 lies between.
        const rcpt::FirstRoundKey f = rcpt::FindFirstRound(
            k.PATNUM, k.EXMKND, actDate(receptionDay().addDays(-365)), k.ORDDAT);
        if (!f.found) {
            qvs::showMessage(this, QStringLiteral("검진종류를 확인하세요!!!") + actBreak +
                                       QStringLiteral("반드시 1차에 실시한 검진과 일치하여야 합니다."));
            return;
        }
        k.EXMDAT = f.EXMDAT;
        k.EXMSBK = f.EXMSBK;
        k.EXMTYP = f.EXMTYP;
        // Cur must follow the replaced key parts, or a later reload would look for the visit under
        // the old ones.
        Cur = k;
    }
    if (k.PATNUM.isEmpty())
        return refuse(QStringLiteral("수진자 정보가 없습니다."), ui->ed_patnum);
    if (ui->pn_patnme->text().isEmpty())
        return refuse(QStringLiteral("수진자명이 없습니다."), ui->ed_patnum);
    if (in.CUSTCD.isEmpty())
        return refuse(QStringLiteral("사업장 정보가 없습니다."), ui->ed_custcd);
    if (ui->pn_custnm->text().isEmpty())
        return refuse(QStringLiteral("사업장명이 없습니다."), ui->ed_custcd);
    if (in.INSUNO.isEmpty() &&
        !qvs::askWarning(this, QStringLiteral("보험증번호가 없습니다") + actBreak + QStringLiteral("접수 하시겠습니까?"))) {
        ui->ed_insuno->setFocus();
        ui->ed_insuno->selectAll();
        return;
    }
    if (const QString healthCentre = desk::HealthCentreQuestion(k.EXMKND, cancerClasses(), in.HEALCD,
                                                                QStringLiteral("접수"));
        !healthCentre.isEmpty() && !qvs::askWarning(this, healthCentre)) {
        ui->ed_healcd->setFocus();
        ui->ed_healcd->selectAll();
        return;
    }
    const rcpt::SaveChecks checks =
        read ? *read : rcpt::ReadSaveChecks(k, InquiryDate, in.JUGDOT, in.addContractItems, item(rg_custyp), in.CUSTCD);
    // A count of 100 raises no question and 101 does. Despite the wording of the message this is
    // no hard limit: the clerk can confirm and go on.
    if (checks.doctorCount > 100 &&
        !qvs::askWarning(this, QStringLiteral("당일 접수인원이 100 명을 초과 할 수 없습니다.") + actBreak +
                                   QStringLiteral("접수 하시겠습니까?")))
        return;
    in.discountRate = checks.discountRate;
    const rcpt::VisitYearAndTypes& visit = checks.visit;
    if (!visit.found) {
        qvs::showMessage(this, QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    if (const std::optional<qvs::Refused> none = vpkg::NoPackageRefusal(visit.hasPackage)) {
        // A visit cancelled elsewhere has lost its packages too: that is what the clerk is told.
        std::optional<QString> stale;
        {
            // The inner block ends the transaction before a message opens, so none stays open
            // while the clerk reads it.
            db::TransactionScope readOnly;
            stale = kit::StaleVisit(k, seen_);
        }
        if (stale)
            return staleVisit(*stale);
        qvs::showMessage(this, none->words);
        return;
    }
    // The stored year replaces the one read from the form. PKGCOD is not filled by
    // receptionValues, so it has to be set here before the life-transition question, which depends
    // on it.
    in.EXAMYY = visit.EXAMYY;
    in.PKGCOD = visit.PKGCOD;
    if (rcpt::AsksLifeTransition(ui->pn_age->text(), in.PKGCOD) &&
        !qvs::askWarning(this, QStringLiteral("생애전환기 대상자입니다.") + QStringLiteral("\r\n") +
                                   QStringLiteral("현재 ") + fmt::WithRo(ui->cbx_exmknd->currentText().section(QLatin1Char(' '), 1)) +
                                   QStringLiteral(" 되어있습니다.") + actBreak +
                                   QStringLiteral("접수를 진행 하시겠습니까?"))) {
        ui->cbx_exmknd->setFocus();
        return;
    }
    rcpt::ReceptionOutcome received;
    // Passes on the visit as the desk last read it, against which Receive detects a change made
    // elsewhere.
    in.seen = seen_;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), [&] { received = rcpt::Receive(in); }))
        return;
    if (!received.stale.isEmpty())
        return staleVisit(received.stale);
    if (!received.found) {
        qvs::showMessage(this, QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    ui->StatusBar1->setText(whose(k.PATNUM) + fmt::Dashed(k.ORDDAT) + QStringLiteral(" 자료가 접수 되었습니다."));
    // The reception is already stored here, so the hand-over has its own WriteOrTell: a failure is
    // told, but the reception stands and the display and printing still follow.
    if (ui->cbx_sndtyp->isChecked() && his::Active()) {
        kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다. - OSBQUE01"), [&] {
            const rcpt::HandOverOutcome h =
                rcpt::HandOverOrders({.key = k,
                                      .PATNME = ui->pn_patnme->text(),
                                      .RESNO = ui->pn_resno->text(),
                                      .skipBloodType = ui->cbx_blotyp->isChecked(),
                                      .today = actDate(qvs::today()),
                                      .now = qvs::now().time().toString(QStringLiteral("HH:mm"))});
            if (!h.error.isEmpty())
                qvs::showMessage(this, h.error);
        });
    }
    // The form shows the visit as the reception left it, without reading it back;
    // the examinee's history comes with the day's visits of the examinee that
    // the lists take in again.
    std::shared_ptr<RIMRESVMT> examineeDay;
    if (received.shown) {
        desk::LoadedVisit shown = desk::ShowVisit(*received.shown, key(), true);
        const QDate day = QDate::fromString(k.ORDDAT, QStringLiteral("yyyyMMdd"));
        // One read can serve both the history and the day's lists only when the visit falls on the
        // day the lists show. Otherwise examineeDay stays null and the refresh below has no rows
        // handed to it. historyOf is filled before the read because the query takes it as an
        // argument.
        if (day.isValid() && k.ORDDAT == InquiryDate) {
            examineeDay = std::make_shared<RIMRESVMT>();
            shown.historyOf = {k.PATNUM, k.ORDDAT, desk::HistoryFrom(day)};
            examineeDay->ListDayVisitsOfExaminee(InquiryDate, ui->cbx_exmtp2->currentData().toString(),
                                                 ui->ed_cst->text().trimmed(), k.PATNUM, shown.historyOf);
            shown.history = examineeDay;
        }
        showVisit(shown);
        seen_ = received.seen;  // as stored at the commit, whatever the form was built from
    } else {
        LoadVisit();
    }
    SavedVisitRefresh(k.PATNUM, examineeDay);
    // Printing gathers its data from the loaded visit, so it comes after the form and seen_ have
    // been brought up to date.
    PrintVisit();
}

// Cancels either a reception or a reservation, as the loaded status tells. The question and the
// checks come first, then CancelVisit decides; its result selects the message, and only Cancelled
// reaches the display code at the end.
void TIMD010F1::bbt_cancelClick()
{
    rcpt::CancelInput in;
    // The day is taken from dtp_orddat itself and not from receptionDay, which would give today
    // while "금일" is ticked and so could miss a visit stored under another day.
    in.key = {ui->ed_patnum->text().trimmed(),
              actDate(ui->dtp_exmdat->date()),
              Cur.EXMSBK,
              Cur.EXMTYP,
              ui->cbx_exmknd->currentData().toString(),
              ui->cbx_exmseq->currentData().toString(),
              actDate(ui->dtp_orddat->date())};
    const ::VisitDay& k = in.key;
    Cur = k;
    in.loadedStatus = ui->pn_status->text();
    // Status "B" is treated as a reception and any other text as a reservation. This sets the word
    // used in the messages and also what the form shows after the cancel.
    const bool received = in.loadedStatus == QLatin1String("B");
    const QString word = received ? QStringLiteral("접수") : QStringLiteral("예약");
    if (!qvs::askWarning(this, whose(k.PATNUM) + word + QStringLiteral(" 자료를 취소하시겠습니까?")))
        return;
    const QString closed = QStringLiteral("이미 일일마감이 완료 되었습니다.") + actBreak +
                           QStringLiteral("마감을 취소를 하신 후 접수취소를 하실 수 있습니다.");
    // An early answer before the other checks. CancelVisit can still report Closed, and the same
    // text is used for both.
    if (rcpt::IsClosed(k)) {
        qvs::showMessage(this, closed);
        return;
    }
    in.INSUNO = ui->ed_insuno->text().trimmed();
    in.PKGCOD = ui->ed_pkgcod->text().trimmed();
    in.CUSTCD = ui->ed_custcd->text().trimmed();
    in.RCPTYP = item(rg_custyp) == 2 ? QStringLiteral("Y") : QStringLiteral("N");
    in.PKGAMT = actAmount(ui->ned_pkgamt);
    in.CSTAMT = actAmount(ui->ned_cstamt);
    in.INSAMT = actAmount(ui->ned_insamt);
    in.CADAMT = actAmount(ui->ned_cadamt);
    in.PADAMT = actAmount(ui->ned_padamt);
    in.IADAMT = actAmount(ui->ned_iadamt);
    in.today = TodayText;
    in.seen = seen_;
    if (k.PATNUM.isEmpty())
        return refuse(QStringLiteral("수진자 정보가 없습니다."), ui->ed_patnum);
    if (ui->pn_patnme->text().isEmpty())
        return refuse(QStringLiteral("수진자명이 없습니다."), ui->ed_patnum);
    if (in.CUSTCD.isEmpty())
        return refuse(QStringLiteral("사업장 정보가 없습니다."), ui->ed_custcd);
    if (ui->pn_custnm->text().isEmpty())
        return refuse(QStringLiteral("사업장명이 없습니다."), ui->ed_custcd);
    if (in.PKGCOD.isEmpty())
        return refuse(QStringLiteral("패키지 정보가 없습니다."), nullptr);
    rcpt::CancelOutcome out;
    // Runs at most twice. If the first call reports a transmission file, the clerk is asked; a yes
    // sets inFileAccepted and calls again, and any result of that second call ends the loop. A no
    // leaves the visit as it is.
    for (;;) {
        if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), [&] { out = rcpt::CancelVisit(in); }))
            return;
        if (out.result != rcpt::CancelResult::InTransmissionFile || in.inFileAccepted)
            break;
        if (!qvs::askWarning(this, QStringLiteral("공단전송파일(") + out.holder + QStringLiteral(")에 담긴 자료입니다.") +
                                       actBreak + word +
                                       QStringLiteral(" 취소 후 공단전송자료생성에서 그 사업장의 파일을 다시 "
                                                      "만드셔야 합니다.") +
                                       actBreak + QStringLiteral("취소하시겠습니까?")))
            return;
        in.inFileAccepted = true;
    }
    // What out.holder contains depends on the result: for the claims it is set in brackets within
    // a sentence, while for Stale and OpenCardRequest it is the whole message.
    switch (out.result) {
    case rcpt::CancelResult::Closed:
        qvs::showMessage(this, closed);
        return;
    case rcpt::CancelResult::WorkplaceClaim:
        qvs::showMessage(this, QStringLiteral("사업장청구(") + out.holder + QStringLiteral(")된 자료입니다.") + actBreak +
                                   QStringLiteral("사업장청구를 취소하신 후 ") + word +
                                   QStringLiteral(" 취소를 하실 수 있습니다."));
        return;
    case rcpt::CancelResult::InsurerClaim:
        qvs::showMessage(this, QStringLiteral("공단청구(") + out.holder + QStringLiteral(")된 자료입니다.") + actBreak +
                                   QStringLiteral("공단청구를 취소하신 후 ") + word +
                                   QStringLiteral(" 취소를 하실 수 있습니다."));
        return;
    case rcpt::CancelResult::InTransmissionFile:
        return;
    case rcpt::CancelResult::Paid:
        qvs::showMessage(this, QStringLiteral("수납내역이 있습니다.") + actBreak + QStringLiteral("수납 취소를 하신 후 ") +
                                   word + QStringLiteral(" 취소를 하실 수 있습니다."));
        // Opens the payment dialog at once so that the payment can be dealt with there. The cancel
        // is not resumed afterwards; the clerk has to start it again.
        bbt_recsavClick();
        return;
    case rcpt::CancelResult::NotFound:
        qvs::showMessage(this, QStringLiteral("등록된 자료가 없습니다."));
        return;
    case rcpt::CancelResult::Stale:
        return staleVisit(out.holder);
    case rcpt::CancelResult::OpenCardRequest:
        qvs::showMessage(this, out.holder);
        return;
    case rcpt::CancelResult::Cancelled:
        break;
    }
    // Has to come before showNoExaminee below, which empties the name that whose reads.
    ui->StatusBar1->setText(whose(k.PATNUM) + fmt::Dashed(out.ORDDAT) + QLatin1Char(' ') + word +
                            QStringLiteral(" 자료가 취소 되었습니다."));
    if (received) {
        // After a cancelled reception the visit is loaded again, under the day CancelVisit
        // returned, which need not be the day on the form.
        Cur.ORDDAT = out.ORDDAT;
        LoadVisit();
    } else {
        // The cancelled reservation is no visit the desk shows, and with 수진자명
        // emptied the desk holds no examinee either: nothing of either stays.
        showNoExaminee();
    }
    // Uses the number in the input key, since showNoExaminee has emptied Cur.PATNUM by now.
    SavedVisitRefresh(k.PATNUM);
}

// Hands the visit over as named properties and label texts, runs the dialog modally, and reads
// back only DoneText. The key goes without ORDDAT. Any change to a property name has to be made in
// the dialog too.
void TIMD010F1::bbt_recsavClick()
{
    QDialog* d = qvs::DialogRegistry::create(QStringLiteral("IMD015F1"), this);
    if (!d)
        return;  // the payment dialog is not built yet
    d->setProperty("dtp_seldat", ui->dtp_seldat->date());
    const std::pair<const char*, QString> key[] = {{"CurPatnum", Cur.PATNUM}, {"CurExmdat", Cur.EXMDAT},
                                                   {"CurExmsbk", Cur.EXMSBK}, {"CurExmtyp", Cur.EXMTYP},
                                                   {"CurExmknd", Cur.EXMKND}, {"CurExmseq", Cur.EXMSEQ}};
    for (const auto& [name, value] : key)
        d->setProperty(name, value);
    // A label the dialog does not have is passed over silently.
    auto panel = [d](const char* name, const QString& text) {
        if (auto* l = d->findChild<QLabel*>(QLatin1String(name)))
            l->setText(text);
    };
    panel("pn_patnum", Cur.PATNUM);
    // Each label is copied to the dialog's label of the same object name, so renaming one on
    // either side stops its text from arriving.
    for (QLabel* own : {ui->pn_patnme, ui->pn_resno, ui->pn_sex, ui->pn_age, ui->pn_custnm, ui->pn_pkgnme})
        panel(own->objectName().toLatin1().constData(), own->text());
    // section drops everything up to the first space and keeps the rest: "01 A B" becomes "A B".
    panel("pn_exmknd", ui->cbx_exmknd->currentText().section(QLatin1Char(' '), 1));
    panel("pn_exmseq", ui->cbx_exmseq->currentText().section(QLatin1Char(' '), 1));
    d->exec();
    // The property has to be read before the dialog is deleted.
    const QString done = d->property("DoneText").toString();
    delete d;
    // What the dialog paid or cancelled shows at once: the visit's paid amounts and
    // receipts, and the examinee's rows in the day's lists with the day's totals.
    if (Cur.PATNUM.isEmpty()) {
        // With no examinee held there are no receipts or list rows to renew, so only the day's
        // totals are read again.
        LoadDaySummary(InquiryDate);
        return;
    }
    // The status line says what was done last, not the reception before it.
    kit::TellAfterQuery(ui->StatusBar1, done.isEmpty() ? QString() : whose(Cur.PATNUM) + done, [&] {
        showPaidAmounts();
        LoadHistory(Cur.PATNUM, Cur.ORDDAT, HistoryFrom, QStringLiteral("ASG02"));
        SavedVisitRefresh(Cur.PATNUM);
    });
}
