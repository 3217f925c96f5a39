// The closing's rows: the working days, the row writers of the closing, its
// cancel and the conversion, the receipts tab's lines and the open card requests.
#include "platform/core/Format.h"
#include "screens/exchange/ClosingParts.h"

#include "app/link/HospitalLink.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClosedUnits.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUFT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/exam/RIMMAGAOT.h"
#include "records/exam/RIMMASUMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RQVSCARDQ.h"
#include "screens/reception/PaymentRules.h"

#include <QSet>

namespace closing {

// Stands outside the unnamed namespace because the header declares it extern: other files can then
// look for this same text in a request's name and tell one on its way from one that can be settled
// now.
const QString kCardWaiting = QStringLiteral("다른 곳에서 카드 단말기의 응답을 기다리는 중");

namespace {

// An open card request as the clerk finds it in the window of the open requests;
// one on its way with until when its desk waits for the terminal's answer.
QString closingCardName(const RQVSCARDQ& q, int i)
{
    // Only type "22" is worded as a card cancel; any other value, a blank one included, reads as
    // an approval.
    const QString kind =
        q.CARTYP[i].trimmed() == QLatin1String("22") ? QStringLiteral("카드취소") : QStringLiteral("카드승인");
    const QString name = q.PATNME[i].trimmed() + u'(' + q.PATNUM[i].trimmed() + QStringLiteral(") ") + kind + u' ' +
                         fmt::Money(fmt::Whole(q.AMOUNT[i])) + QStringLiteral(" (요청번호 ") + q.REQNUM[i].trimmed() +
                         u')';
    if (!pay::CardRequestOnItsWay(q.STATE[i], q.WAITTO[i]))
        return name;
    return name + QStringLiteral(": ") + kCardWaiting + QStringLiteral("(%1까지)").arg(pay::WaitClock(q.WAITTO[i]));
}

// A claim's visits by the number they carry: "U" the insurer's, "C" the workplace's.
QString closingClaimKey(const QString& group, const QString& reqnum)
{
    // The prefix keeps an insurer's and a workplace's claim with the same number apart: number 15
    // gives "U15" for group "1" and "C15" for group "2". A blank number or another group gives an
    // empty key, which callers must keep out of their sets.
    if (reqnum.trimmed().isEmpty())
        return {};
    if (group == QLatin1String("1"))
        return QStringLiteral("U") + reqnum.trimmed();
    if (group == QLatin1String("2"))
        return QStringLiteral("C") + reqnum.trimmed();
    return {};
}

// The open requests on the visits of the claims (closingClaimKey).
QStringList closingOpenCardsOfClaims(const QSet<QString>& claims)
{
    // An empty key must not be in claims: a visit without a claim number also yields an empty key,
    // so each open request on such a visit would match.
    if (claims.isEmpty())
        return {};
    RQVSCARDQ q;
    const int n = q.ListOpenWithClaims();
    QStringList out;
    // A visit can carry both numbers, so either one matches, but the request is named once.
    for (int i = 0; i < n; ++i)
        if (claims.contains(closingClaimKey(QStringLiteral("1"), q.URQNUM[i])) ||
            claims.contains(closingClaimKey(QStringLiteral("2"), q.CRQNUM[i])))
            out << closingCardName(q, i);
    return out;
}

}  // namespace

// The label is stored with the posting and comes back as SendResult::refusedLabel, so it has to
// tell the clerk which row the link refused. closingEnqueue cuts it to 100 characters.
QString closingPaymentLabel(const PaymentRow& r, const QString& date)
{
    return fmt::Dashed(date) + u' ' + r.key.PATNUM + u' ' + r.patnme;
}

QString closingClaimLabel(const QString& date, const QString& taxdat, const QString& taxnum)
{
    return fmt::Dashed(date) + u' ' + taxdat + u'-' + taxnum;
}

// ---- Working days ----

QDate NextWorkingDay(const QDate& day) { return day.addDays(day.dayOfWeek() == Qt::Friday ? 3 : 1); }

// Only Monday is special here: a Sunday gives the Saturday before it, and public holidays are not
// considered.
QDate PreviousWorkingDay(const QDate& day) { return day.addDays(day.dayOfWeek() == Qt::Monday ? -3 : -1); }

// Decides which records a claims or deposits row lives in: RIMREQTMT and RIMREQTAT for an invoice,
// keyed without reqknd, or RIMREQUET and RIMREQUFT for a unit, keyed with it.
bool IsInvoiceGroup(const QString& g)
{
    return g == QLatin1String("2") || g == QLatin1String("7") || g == QLatin1String("8");
}

// ---- Row writers ----

RowWrite WritePayment(const PaymentRow& r, bool close, const QString& date, const QString& user, QSet<VisitDay>& days,
                      bool checkCards)
{
    // "I" goes with a date and user to stamp, "D" with both empty to clear. The same state goes to
    // the lists and the updates, so rows already in the wanted condition count as no change.
    const QString state = close ? QStringLiteral("I") : QStringLiteral("D");
    const QString magdat = close ? date : QString(), magaid = close ? user : QString();
    const VisitDay day(r.key, r.orddat);
    db::TransactionScope tx;
    if (close && checkCards) {
        // In turn with the card events, which find the receipt closed once this commits.
        RIMMAGAMT::TakeTurn();
        // A list of this one row, from and to on its own day, lets the rule for the whole tab
        // decide for a single line. The refusal returns before any stamp is written or posting
        // recorded.
        if (std::optional<RuleRefused> open =
                RefuseOpenCards(OpenCardRequests({.from = r.orddat, .to = r.orddat, .form = QString(), .filter = QString(), .rows = {r}})))
            return RowWrite{.refused = std::move(open)};
    }
    // Adds up the visit, receipt and charge rows; a change in any of them makes the row ours.
    int changed = 0;
    if (RIMRESVMT().ListForClosing(r.key, r.orddat, state) > 0)
        changed += RIMRESVMT().UpdateClosing(r.key, r.orddat, magdat, magaid, state);
    // A line without a receipt date or number has no receipt to stamp; its visit and charge rows
    // are still handled.
    if (!r.recdat.isEmpty() && !r.recnum.isEmpty() && RIMRECEMT().ListForClosing(r.key, r.recdat, r.recnum, state) > 0)
        changed += RIMRECEMT().UpdateClosing(r.key, r.recdat, r.recnum, magdat, magaid, state);
    // Takes the charge rows of the whole visit day at once, not just this line's, so a later line
    // of the same day finds nothing left to change.
    if (RIMMAGAMT().ListVisitRowsByClosing(VisitDay(r.key, r.orddat), state) > 0)
        changed += RIMMAGAMT().UpdateClosing(VisitDay(r.key, r.orddat), magdat, magaid, state);
    // Example: a visit day has a cash line and a card line. The cash line stamps the day's rows;
    // the card line then changes 0 rows but finds the day in days, so it is posted too. A day
    // closed at another workstation changes 0 rows and is not in days, so nothing is posted for
    // it.
    const bool ours = changed > 0 || days.contains(day);
    // Recorded before the commit so that stamps and posting stand or fall together.
    if (ours && his::Active())
        closingEnqueue("P", close, date, closingPaymentLabel(r, date), closingPaymentValues(r));
    tx.commit();
    // Remembered only after the commit: if that throws, the day must not pass as stamped by this
    // run.
    if (changed > 0)
        days.insert(day);
    return RowWrite{.ours = ours};
}

RowWrite WriteClaim(const ClaimRow& r, bool close, const QString& date, const QString& user, bool checkCards)
{
    const QString state = close ? QStringLiteral("I") : QStringLiteral("D");
    const QString magdat = close ? date : QString(), magaid = close ? user : QString();
    db::TransactionScope tx;
    const QString claim = closingClaimKey(r.group, r.reqnum);
    // An empty key means the row has no claim visits to check, as with groups "7" and "8", so the
    // turn with the card events is not taken either.
    if (close && checkCards && !claim.isEmpty()) {
        // In turn with the card events, which find the visit closed once this commits.
        RIMMAGAMT::TakeTurn();
        if (std::optional<RuleRefused> open = RefuseOpenCards(closingOpenCardsOfClaims({claim})))
            return RowWrite{.refused = std::move(open)};
    }
    if (close) {
        // The invoice or unit as listed: its posting carries the listed amount.
        QString change;
        // Both amounts are compared as whole numbers, so a difference in how the text is written
        // is not taken for a new price.
        const qint64 listed = fmt::Whole(r.amount);
        if (IsInvoiceGroup(r.group)) {
            RIMREQTMT held;
            // A row that is gone and a row with a deletion date are told to the clerk in the same
            // words.
            if (held.HoldByKey(r.taxdat, r.taxnum) <= 0 || !held.DELDAT.text().trimmed().isEmpty())
                change = QStringLiteral("전표가 취소되었습니다.");
            else if (const qint64 now = fmt::Whole(held.TAXAMT.text()); now != listed)
                change = QStringLiteral("매출금액 %1 → %2").arg(fmt::Money(listed), fmt::Money(now));
        } else {
            // The claim's visits first, which this row stamps: the order of the
            // claim screens' saves, which hold them before the claim and its units.
            if (r.group == QLatin1String("1"))
                RIMRESVMT().HoldClaimVisits(r.reqnum, QStringLiteral("INS"));
            RIMREQUET held;
            if (held.HoldByKey(r.reqknd, r.taxdat, r.taxnum) <= 0 || !held.DELDAT.text().trimmed().isEmpty())
                change = QStringLiteral("청구단위가 취소되었습니다.");
            else if (const qint64 now = fmt::Whole(held.REQAMT.text()); now != listed)
                change = QStringLiteral("청구금액 %1 → %2").arg(fmt::Money(listed), fmt::Money(now));
        }
        // Returns ahead of every update, so a changed row is neither stamped nor posted.
        if (!change.isEmpty())
            return RowWrite{.changedSince = change};
    } else if (const QStringList closed =
                   claims::HoldClosedDeposits(IsInvoiceGroup(r.group), r.reqknd, r.taxdat, r.taxnum);
               !closed.isEmpty()) {
        // A deposit closed on it since the run's check: the deposits tab lists only
        // the deposits of closed claims.
        return RowWrite{.changedSince = closed.join(QStringLiteral(", "))};
    }
    // The number of visits changed is not counted: whether the row is ours rests on the invoice or
    // unit alone.
    if (r.group == QLatin1String("1") || r.group == QLatin1String("2"))
        RIMRESVMT().UpdateClosingByClaim(r.reqnum, r.group, magdat, magaid, state);
    const int changed = IsInvoiceGroup(r.group)
                            ? RIMREQTMT().UpdateClosing(r.taxdat, r.taxnum, magdat, magaid, state)
                            : RIMREQUET().UpdateClosing(r.reqknd, r.taxdat, r.taxnum, magdat, magaid, state);
    // Without a business number there is no key to post under, so no posting is recorded, though
    // the row still counts as ours.
    if (changed > 0 && his::Active() && !r.saupno.isEmpty())
        closingEnqueue("C", close, date, closingClaimLabel(date, r.taxdat, r.taxnum), closingValues(r));
    tx.commit();
    return RowWrite{.ours = changed > 0};
}

RowWrite WriteDeposit(const DepositRow& r, bool close, const QString& date, const QString& user)
{
    const QString state = close ? QStringLiteral("I") : QStringLiteral("D");
    const QString magdat = close ? date : QString(), magaid = close ? user : QString();
    db::TransactionScope tx;
    if (close) {
        // The receipt as listed: its posting carries the listed amount. The ledger's
        // cancel of a receipt holds it too, and refuses it once closed.
        const bool invoice = IsInvoiceGroup(r.group);
        // Only the one matching the group is read; each later choice between the two must test
        // invoice in the same way.
        RIMREQTAT ofInvoice;
        RIMREQUFT ofUnit;
        const bool exists = invoice ? ofInvoice.HoldByKey(r.taxdat, r.taxnum, r.recnum) > 0
                                    : ofUnit.HoldByKey(r.reqknd, r.taxdat, r.taxnum, r.recnum) > 0;
        const QString deldat = (invoice ? ofInvoice.DELDAT : ofUnit.DELDAT).text().trimmed();
        const qint64 listed = fmt::Whole(r.amount),
                     now = fmt::Whole((invoice ? ofInvoice.RECAMT : ofUnit.RECAMT).text());
        QString change;
        // Existence is tested first, because deldat and now mean nothing when no receipt was
        // found.
        if (!exists || !deldat.isEmpty())
            change = QStringLiteral("입금이 취소되었습니다.");
        else if (now != listed)
            change = QStringLiteral("입금액 %1 → %2").arg(fmt::Money(listed), fmt::Money(now));
        if (!change.isEmpty())
            return RowWrite{.changedSince = change};
        // A deposit is closed only while its invoice or unit is (held after the
        // receipt, the order of the claims tab's cancel, which refuses a claim
        // with a closed deposit).
        if (std::optional<RuleRefused> open = claimNotClosed(r, date))
            return RowWrite{.refused = std::move(open)};
    }
    const int changed =
        IsInvoiceGroup(r.group)
            ? RIMREQTAT().UpdateClosing(r.taxdat, r.taxnum, r.recnum, magdat, magaid, state)
            : RIMREQUFT().UpdateClosing(r.reqknd, r.taxdat, r.taxnum, r.recnum, magdat, magaid, state);
    // The receipt number at the end keeps several receipts against one invoice or unit apart in
    // the outbox.
    if (changed > 0 && his::Active() && !r.saupno.isEmpty())
        closingEnqueue("D", close, date, closingClaimLabel(date, r.taxdat, r.taxnum) + u'-' + r.recnum,
                       closingValues(r));
    tx.commit();
    return RowWrite{.ours = changed > 0};
}

RowWrite ConvertGroup(const CompanyGroup& g, const QString& user)
{
    const QString I = QStringLiteral("I");
    db::TransactionScope tx;
    // The visit date is passed twice: once to find the group's visits and once as the closing date
    // they are stamped with.
    const int changed = RIMRESVMT().UpdateClosingByCompany(g.exmtyp, g.exmknd, g.orddat, g.custcd, g.orddat, user, I);
    if (changed <= 0)
        return {};  // closed meanwhile: nothing of this group is ours
    if (RIMMAGAOT().ListDayRowsByClosing(g.exmtyp, g.exmknd, g.orddat, g.custcd, I) > 0)
        RIMMAGAOT().UpdateClosingByCompany(g.exmtyp, g.exmknd, g.orddat, g.custcd, g.orddat, user, I);
    IMMASUMTRow row;
    row.MAGDAT = g.orddat;
    row.EXMTYP = g.exmtyp;
    row.CUSTCD = g.custcd;
    row.PKGCOD = g.exmknd;
    row.MAGCNT = g.patcnt;
    // The listed sums may be blank; they are stored as "0" instead.
    auto num = [](const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("0") : s.trimmed(); };
    row.PKGAMT = num(g.pkgamt);
    row.CSTAMT = num(g.cstamt);
    row.INSAMT = num(g.insamt);
    row.CADAMT = num(g.cadamt);
    row.PADAMT = num(g.padamt);
    row.CASAMT = QStringLiteral("0");
    row.CARAMT = QStringLiteral("0");
    row.MAGAID = user;
    RIMMASUMT sums;
    // The sums are kept once per date, form, workplace and kind: a group converted again after its
    // closing was cancelled replaces its row instead of adding a second.
    if (sums.SelectByKey(g.orddat, g.exmtyp, g.custcd, g.exmknd) > 0)
        sums.Update(row);
    else
        sums.Insert(row);
    if (his::Active() && !g.saupno.trimmed().isEmpty()) {
        // Package and CADAMT sums are posted as one item: 300000 and 50000 give "350000".
        const QString amount = QString::number(fmt::Whole(row.PKGAMT) + fmt::Whole(row.CADAMT));
        // closingSendOne reads these values by position (business number, name, kind, amount), and
        // postings still unsent hold them in this order, so the two places must change together.
        closingEnqueue("G", true, g.orddat, fmt::Dashed(g.orddat) + u' ' + g.custcd + u' ' + g.custnm,
                       {g.saupno, g.custnm, g.exmknd, amount});
    }
    tx.commit();
    return RowWrite{.ours = true};
}

// ---- The receipts tab's lines ----

std::vector<PaymentRow> PaymentLines(const RIMMAGAMT& r, int n)
{
    std::vector<PaymentRow> out;
    for (int i = 0; i < n; ++i) {
        const qint64 cas = fmt::Whole(r.CASAMT[i]), car = fmt::Whole(r.CARAMT[i]);
        PaymentRow p;
        p.rcpdat = r.RCPDAT[i].trimmed();
        p.key.PATNUM = r.PATNUM[i].trimmed();
        p.patnme = r.PATNME[i].trimmed();
        p.custnm = r.CUSTNM[i].trimmed();
        p.saupno = r.SAUPNO[i].trimmed();
        p.key.EXMDAT = r.EXMDAT[i].trimmed();
        p.key.EXMSBK = r.EXMSBK[i].trimmed();
        p.key.EXMTYP = r.EXMTYP[i].trimmed();
        p.key.EXMKND = r.EXMKND[i].trimmed();
        p.key.EXMSEQ = r.EXMSEQ[i].trimmed();
        p.orddat = r.ORDDAT[i].trimmed();
        p.visdat = r.VISDAT[i].trimmed();
        p.recdat = r.RECDAT[i].trimmed();
        p.recnum = r.RECNUM[i].trimmed();
        p.resno = r.RESNUM[i].trimmed();
        p.ordnum = r.ORDNUM[i].trimmed();
        p.custcd = r.CUSTCD[i].trimmed();
        p.pkgcod = r.PKGCOD[i].trimmed();
        p.pkgnme = r.PKGNME[i].trimmed();
        p.magdat = r.MAGDAT[i].trimmed();
        p.closed = !p.magdat.isEmpty();
        // Tested on each amount, not on their sum: cash 10000 with card -10000 is two payment
        // lines, not an unpaid one.
        if (cas == 0 && car == 0) {
            // What the desk and 수납관리 ask for the receipt.
            p.kind = QStringLiteral("미납");
            p.owed = pay::UnpaidBalance(fmt::Whole(r.PKGAMT[i]), fmt::Whole(r.PADAMT[i]), fmt::Whole(r.CSTAMT[i]),
                                        fmt::Whole(r.INSAMT[i]), fmt::Whole(r.PAIDAMT[i]), 0);
            out.push_back(p);
            continue;
        }
        // Example: cash 30000 and card -5000 give a line with money 30000 and amount "30000", then
        // one with money -5000 and amount "5000". Both come from the same p, so kind, money and
        // amount must all be set on each pass.
        for (const auto& [money, kind] : {std::pair{cas, "현금"}, std::pair{car, "카드"}}) {
            if (money == 0)
                continue;
            p.kind = QString::fromUtf8(kind);
            p.money = money;
            p.amount = QString::number(money < 0 ? -money : money);
            out.push_back(p);
        }
    }
    return out;
}

PaymentList ListPayments(const QString& from, const QString& to, const QString& form, const QString& filter)
{
    RIMMAGAMT r;
    const int n = r.ListReceiptsForClosing(from, to, form, filter);
    // The choices travel with the lines so that a run can read the same list again and compare.
    return {.from = from, .to = to, .form = form, .filter = filter, .rows = PaymentLines(r, n)};
}

// ---- Open card requests ----

QStringList OpenCardRequests(const PaymentList& listed)
{
    // The receipts the closing stamps: those of its lines, by the visit and the
    // number their charge rows carry (a line's RECDAT is the day of its payment).
    using Receipt = std::pair<VisitKey, QString>;
    // Lines without a receipt number are left out; they can still be caught by their day.
    QSet<Receipt> receipts;
    for (const PaymentRow& r : listed.rows)
        if (!r.recnum.isEmpty())
            receipts.insert({r.key, r.recnum});
    RQVSCARDQ q;
    const int n = q.ListOpen();
    QStringList out;
    for (int i = 0; i < n; ++i) {
        // A request without an ORDDAT is placed on its payment day.
        const QString day = q.ORDDAT[i].trimmed().isEmpty() ? q.PAYDAT[i].trimmed() : q.ORDDAT[i].trimmed();
        // Trimmed as PaymentLines trims the listed rows; otherwise padding would keep equal
        // receipts from matching.
        const Receipt receipt{{.PATNUM = q.PATNUM[i].trimmed(),
                               .EXMDAT = q.EXMDAT[i].trimmed(),
                               .EXMSBK = q.EXMSBK[i].trimmed(),
                               .EXMTYP = q.EXMTYP[i].trimmed(),
                               .EXMKND = q.EXMKND[i].trimmed(),
                               .EXMSEQ = q.EXMSEQ[i].trimmed()},
                              q.RECNUM[i].trimmed()};
        // A request with no day at all holds up every closing. The days are compared as text,
        // which needs year-first dates of equal length.
        const bool onListedDay = day.isEmpty() || (day >= listed.from && day <= listed.to);
        if (onListedDay || (!q.RECNUM[i].trimmed().isEmpty() && receipts.contains(receipt)))
            out << closingCardName(q, i);
    }
    return out;
}

QStringList OpenCardRequestsOfClaims(const std::vector<ClaimRow>& rows)
{
    QSet<QString> claims;
    // Rows already closed are skipped, as a closing stamps nothing on them. Rows sharing a claim
    // number give one key.
    for (const ClaimRow& r : rows)
        if (!r.closed && !r.taxdat.isEmpty())
            if (const QString k = closingClaimKey(r.group, r.reqnum); !k.isEmpty())
                claims.insert(k);
    return closingOpenCardsOfClaims(claims);
}

QStringList ClosedOn(const PaymentList& listed)
{
    QStringList days;
    // Unpaid lines are passed over even if they carry a stamp, and a day shared by several lines
    // is listed once.
    for (const PaymentRow& r : listed.rows)
        if (r.payment() && r.closed && !days.contains(r.magdat))
            days << r.magdat;
    days.sort();
    return days;
}

}  // namespace closing
