#include "screens/reception/TIMD070F1Rules.h"
#include "app/kit/Codes.h"
#include "app/kit/OnceEach.h"
#include <QHash>
#include <QStringList>
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/PaymentRules.h"

namespace cashier {

DailyLists LoadDailyLists(const QString& from, const QString& to, const QString& CUSTCD, bool ownWorkstation)
{
    DailyLists out;
    const QHash<QString, QString> knd = kit::CodeNames(QStringLiteral("KND")),
                                  seq = kit::CodeNames(QStringLiteral("SEQ"));
    RIMRESVMT u;
    const int n = u.ListWithReceipts(from, to, {}, {}, {}, {}, CUSTCD, QStringLiteral("N"), {});
    for (int i = 0; i < n; ++i) {
        UnpaidRow r{VisitKey::at(u, i), u.PATNME[i], u.RESNO[i],  u.CUSTNM[i], u.PKGNME[i], u.RECDAT[i], u.RECNUM[i],
                    u.RECEID[i],        u.PKGCOD[i], u.PKGAMT[i], u.CSTAMT[i], u.INSAMT[i], u.PADAMT[i], u.CADAMT[i],
                    u.CASAMT[i],        u.CARAMT[i], u.STATUS[i], u.INSUNO[i], u.ADDTYP[i], u.CUSTCD[i], u.RCPTYP[i]};
        r.kindName = knd.value(r.key.EXMKND);
        r.roundName = seq.value(r.key.EXMSEQ);
        r.kindNames = pay::PackageKindNames(r.PKGCOD, knd);
        r.balance = pay::UnpaidBalance(fmt::Whole(r.PKGAMT), fmt::Whole(r.PADAMT), fmt::Whole(r.CSTAMT),
                                       fmt::Whole(r.INSAMT), fmt::Whole(r.CASAMT), fmt::Whole(r.CARAMT));
        out.unpaidTotal += r.balance;
        out.unpaid.push_back(std::move(r));
    }
    RIMRESVMT p;
    const int m = p.ListWithReceipts(from, to, {}, {}, {}, {}, CUSTCD, QStringLiteral("Y"),
                                     ownWorkstation ? QStringLiteral("Y") : QString());
    for (int i = 0; i < m; ++i) {
        PaidRow r{VisitKey::at(p, i), p.PATNME[i], p.RESNO[i],  p.CUSTNM[i], p.PKGNME[i], p.RCPDAT[i], p.RECDAT[i],
                  p.RECNUM[i],        p.RECEID[i], p.PKGCOD[i], p.PKGAMT[i], p.CSTAMT[i], p.INSAMT[i], p.PADAMT[i],
                  p.CADAMT[i],        p.CASAMT[i], p.CARAMT[i], p.CARDCD[i], p.CARDNO[i], p.CARDNM[i], p.CARDYM[i],
                  p.CARDHB[i],        p.CARDAP[i], p.CARDAT[i], p.JNPYNO[i], p.MEIPCD[i], p.MEIPNM[i], p.MEIPNO[i],
                  p.GAMGNO[i],        p.ANSCOD[i], p.ANSMSG[i], p.MAGDAT[i], p.MAGAID[i], p.STATUS[i], p.INSUNO[i],
                  p.ADDTYP[i],        p.CUSTCD[i], p.VANTYP[i], p.VANSEQ[i], p.CARTYP[i]};
        r.kindName = knd.value(r.key.EXMKND);
        r.roundName = seq.value(r.key.EXMSEQ);
        r.kindNames = pay::PackageKindNames(r.PKGCOD, knd);
        r.cash = fmt::Whole(r.CASAMT);
        r.card = fmt::Whole(r.CARAMT);
        r.open = fmt::Whole(r.PKGAMT) + fmt::Whole(r.PADAMT) - fmt::Whole(r.INSAMT) - r.cash - r.card;
        out.cash += r.cash;
        out.card += r.card;
        out.open += r.open;
        out.paid.push_back(std::move(r));
    }
    return out;
}

PeriodList LoadPeriodList(const QString& from, const QString& to, const QString& CUSTCD, const QString& EDITIP,
                          const QString& sortKey, const QString& direction)
{
    PeriodList out;
    const QHash<QString, QString> knd = kit::CodeNames(QStringLiteral("KND"));
    RIMMAGAMT m;
    const int n = m.ListPayments(from, to, {}, {}, {}, {}, CUSTCD, EDITIP, sortKey, direction);
    out.rows.reserve(std::max(n, 0));
    // A year's payments repeat a few packages and amounts: each worked out once.
    kit::OnceEach<QString> kindNames([&knd](const QString& pkgcod) { return pay::PackageKindNames(pkgcod, knd); });
    kit::OnceEach<qint64> won([](const QString& text) { return fmt::Whole(text); });
    const QStringList &RECDAT = m.RECDAT.list(), &ORDDAT = m.ORDDAT.list(), &RESNO = m.RESNO.list(),
                      &PATNME = m.PATNME.list(), &EDITIPS = m.EDITIP.list(), &ORDDT2 = m.ORDDT2.list(),
                      &ORDNUM = m.ORDNUM.list(), &PKGCOD = m.PKGCOD.list(), &CASAMT = m.CASAMT.list(),
                      &CARAMT = m.CARAMT.list();
    QString lastDay;
    for (int i = 0; i < n; ++i) {
        PeriodRow r{VisitKey::at(m, i), RECDAT.value(i),  ORDDAT.value(i), RESNO.value(i),
                    PATNME.value(i),    EDITIPS.value(i), ORDDT2.value(i), ORDNUM.value(i)};
        const QString pkgcod = PKGCOD.value(i);
        r.kindNames = kindNames(pkgcod);
        r.sameDay = r.RECDAT == lastDay;
        lastDay = r.RECDAT;
        const QString cas = CASAMT.value(i), car = CARAMT.value(i);
        r.cash = won(cas);
        r.card = won(car);
        r.cashRow = !cas.isEmpty() && r.cash != 0;
        r.cardRow = !r.cashRow && !car.isEmpty() && r.card != 0;
        out.cash += r.cash;
        out.card += r.card;
        // A row carried over with both amounts shows as two lines, each with its own money.
        const bool both = r.cashRow && !car.isEmpty() && r.card != 0;
        if (both) {
            PeriodRow cardLine = r;
            cardLine.cashRow = false;
            cardLine.cardRow = true;
            cardLine.sameDay = true;
            out.rows.push_back(std::move(r));
            out.rows.push_back(std::move(cardLine));
        } else {
            out.rows.push_back(std::move(r));
        }
    }
    return out;
}

}  // namespace cashier
