/*
 * Turns the columns of two record queries into plain rows with numbers and names worked out, so a
 * window needs only to show them. The daily lists come from two runs of the visit query, one for
 * receipts that still owe and one for paid ones; the period list comes from one run of the payment
 * query. Amounts stay as text in the daily rows, and their parsed values feed the balances and
 * totals. Both loaders build their result from scratch on every call and share no state.
 */
#include "screens/reception/TIMD070F1Rules.h"
#include "app/kit/Codes.h"
#include "app/kit/OnceEach.h"
#include <QHash>
#include <QStringList>
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/PaymentRules.h"

namespace cashier {

// Reads the unpaid and the paid list one after the other, each through a record of its own. A
// query that returns no rows leaves its list empty and its totals at 0.
DailyLists LoadDailyLists(const QString& from, const QString& to, const QString& CUSTCD, bool ownWorkstation)
{
    DailyLists out;
    const QHash<QString, QString> knd = kit::CodeNames(QStringLiteral("KND")),
                                  seq = kit::CodeNames(QStringLiteral("SEQ"));
    RIMRESVMT u;
    const int n = u.ListWithReceipts(from, to, {}, {}, {}, {}, CUSTCD, QStringLiteral("N"), {});
    for (int i = 0; i < n; ++i) {
        // Designated initializers must follow the order in which the struct declares its fields.
        // The names and the balance are not set here and are filled in below.
        UnpaidRow r{.key = VisitKey::at(u, i),
                    .PATNME = u.PATNME[i],
                    .RESNO = u.RESNO[i],
                    .CUSTNM = u.CUSTNM[i],
                    .PKGNME = u.PKGNME[i],
                    .RECDAT = u.RECDAT[i],
                    .RECNUM = u.RECNUM[i],
                    .RECEID = u.RECEID[i],
                    .PKGCOD = u.PKGCOD[i],
                    .PKGAMT = u.PKGAMT[i],
                    .CSTAMT = u.CSTAMT[i],
                    .INSAMT = u.INSAMT[i],
                    .PADAMT = u.PADAMT[i],
                    .CADAMT = u.CADAMT[i],
                    .CASAMT = u.CASAMT[i],
                    .CARAMT = u.CARAMT[i],
                    .STATUS = u.STATUS[i],
                    .INSUNO = u.INSUNO[i],
                    .ADDTYP = u.ADDTYP[i],
                    .CUSTCD = u.CUSTCD[i],
                    .RCPTYP = u.RCPTYP[i]};
        // A code without an entry gives an empty name; the row is still listed.
        r.kindName = knd.value(r.key.EXMKND);
        r.roundName = seq.value(r.key.EXMSEQ);
        r.kindNames = pay::PackageKindNames(r.PKGCOD, knd);
        r.balance = pay::UnpaidBalance(fmt::Whole(r.PKGAMT), fmt::Whole(r.PADAMT), fmt::Whole(r.CSTAMT),
                                       fmt::Whole(r.INSAMT), fmt::Whole(r.CASAMT), fmt::Whole(r.CARAMT));
        out.unpaidTotal += r.balance;
        out.unpaid.push_back(std::move(r));
    }
    RIMRESVMT p;
    // Only this query is given the workstation choice, so ownWorkstation narrows the paid rows and
    // their totals and leaves the unpaid list as it is.
    const int m = p.ListWithReceipts(from, to, {}, {}, {}, {}, CUSTCD, QStringLiteral("Y"),
                                     ownWorkstation ? QStringLiteral("Y") : QString());
    for (int i = 0; i < m; ++i) {
        PaidRow r{.key = VisitKey::at(p, i),
                  .PATNME = p.PATNME[i],
                  .RESNO = p.RESNO[i],
                  .CUSTNM = p.CUSTNM[i],
                  .PKGNME = p.PKGNME[i],
                  .RCPDAT = p.RCPDAT[i],
                  .RECDAT = p.RECDAT[i],
                  .RECNUM = p.RECNUM[i],
                  .RECEID = p.RECEID[i],
                  .PKGCOD = p.PKGCOD[i],
                  .PKGAMT = p.PKGAMT[i],
                  .CSTAMT = p.CSTAMT[i],
                  .INSAMT = p.INSAMT[i],
                  .PADAMT = p.PADAMT[i],
                  .CADAMT = p.CADAMT[i],
                  .CASAMT = p.CASAMT[i],
                  .CARAMT = p.CARAMT[i],
                  .CARDCD = p.CARDCD[i],
                  .CARDNO = p.CARDNO[i],
                  .CARDNM = p.CARDNM[i],
                  .CARDYM = p.CARDYM[i],
                  .CARDHB = p.CARDHB[i],
                  .CARDAP = p.CARDAP[i],
                  .CARDAT = p.CARDAT[i],
                  .JNPYNO = p.JNPYNO[i],
                  .MEIPCD = p.MEIPCD[i],
                  .MEIPNM = p.MEIPNM[i],
                  .MEIPNO = p.MEIPNO[i],
                  .GAMGNO = p.GAMGNO[i],
                  .ANSCOD = p.ANSCOD[i],
                  .ANSMSG = p.ANSMSG[i],
                  .MAGDAT = p.MAGDAT[i],
                  .MAGAID = p.MAGAID[i],
                  .STATUS = p.STATUS[i],
                  .INSUNO = p.INSUNO[i],
                  .ADDTYP = p.ADDTYP[i],
                  .CUSTCD = p.CUSTCD[i],
                  .VANTYP = p.VANTYP[i],
                  .VANSEQ = p.VANSEQ[i],
                  .CARTYP = p.CARTYP[i]};
        r.kindName = knd.value(r.key.EXMKND);
        r.roundName = seq.value(r.key.EXMSEQ);
        r.kindNames = pay::PackageKindNames(r.PKGCOD, knd);
        r.cash = fmt::Whole(r.CASAMT);
        r.card = fmt::Whole(r.CARAMT);
        // Package 100,000 plus added 20,000, less insurance 30,000, cash 50,000 and card 10,000,
        // leaves 30,000 open. Nothing holds the result at 0: a receipt paid beyond its amounts
        // gives a negative figure, which also lowers the total.
        r.open = fmt::Whole(r.PKGAMT) + fmt::Whole(r.PADAMT) - fmt::Whole(r.INSAMT) - r.cash - r.card;
        out.cash += r.cash;
        out.card += r.card;
        out.open += r.open;
        out.paid.push_back(std::move(r));
    }
    return out;
}

// Keeps the order the query returns, since the same-day marks depend on which rows are neighbours.
PeriodList LoadPeriodList(const QString& from, const QString& to, const QString& CUSTCD, const QString& EDITIP,
                          const QString& sortKey, const QString& direction)
{
    PeriodList out;
    const QHash<QString, QString> knd = kit::CodeNames(QStringLiteral("KND"));
    RIMMAGAMT m;
    const int n = m.ListPayments(from, to, {}, {}, {}, {}, CUSTCD, EDITIP, sortKey, direction);
    // A negative count would turn into a huge unsigned size, hence the floor of 0. Split rows can
    // take the list past n; the vector then grows by itself.
    out.rows.reserve(std::max(n, 0));
    // A year's payments repeat a few packages and amounts: each worked out once.
    kit::OnceEach<QString> kindNames([&knd](const QString& pkgcod) { return pay::PackageKindNames(pkgcod, knd); });
    kit::OnceEach<qint64> won([](const QString& text) { return fmt::Whole(text); });
    // The columns are fetched once, before the loop, and m must outlive their use. value(i) gives
    // an empty string where a column is shorter than i.
    const QStringList &RECDAT = m.RECDAT.list(), &ORDDAT = m.ORDDAT.list(), &RESNO = m.RESNO.list(),
                      &PATNME = m.PATNME.list(), &EDITIPS = m.EDITIP.list(), &ORDDT2 = m.ORDDT2.list(),
                      &ORDNUM = m.ORDNUM.list(), &PKGCOD = m.PKGCOD.list(), &CASAMT = m.CASAMT.list(),
                      &CARAMT = m.CARAMT.list();
    QString lastDay;
    for (int i = 0; i < n; ++i) {
        PeriodRow r{.key = VisitKey::at(m, i),
                    .RECDAT = RECDAT.value(i),
                    .ORDDAT = ORDDAT.value(i),
                    .RESNO = RESNO.value(i),
                    .PATNME = PATNME.value(i),
                    .EDITIP = EDITIPS.value(i),
                    .ORDDT2 = ORDDT2.value(i),
                    .ORDNUM = ORDNUM.value(i)};
        const QString pkgcod = PKGCOD.value(i);
        r.kindNames = kindNames(pkgcod);
        // Compared before lastDay moves on. Rows of days A, A, B, A give false, true, false,
        // false: only the row directly above counts.
        r.sameDay = r.RECDAT == lastDay;
        lastDay = r.RECDAT;
        const QString cas = CASAMT.value(i), car = CARAMT.value(i);
        r.cash = won(cas);
        r.card = won(car);
        // The test is for not 0 rather than above 0, so a negative amount counts as cash too.
        r.cashRow = !cas.isEmpty() && r.cash != 0;
        r.cardRow = !r.cashRow && !car.isEmpty() && r.card != 0;
        // Added before the row is split, so an event with both amounts enters the totals once.
        out.cash += r.cash;
        out.card += r.card;
        // A row carried over with both amounts shows as two lines, each with its own money.
        const bool both = r.cashRow && !car.isEmpty() && r.card != 0;
        // With cash 30,000 and card 20,000 both lines keep both amounts, and the flags tell which
        // one a line stands for. Summing cash and card over the rows would therefore count such an
        // event twice.
        if (both) {
            // The copy has to be taken before r is moved into the list, which may leave its
            // strings empty.
            PeriodRow cardLine = r;
            cardLine.cashRow = false;
            cardLine.cardRow = true;
            cardLine.sameDay = true;
            out.rows.push_back(std::move(r));
            out.rows.push_back(std::move(cardLine));
        } else {
            // A row with neither amount lands here as well and is listed with both flags false.
            out.rows.push_back(std::move(r));
        }
    }
    return out;
}

}  // namespace cashier
