#include "screens/results/JudgementLine.h"

#include "platform/db/Transaction.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/exam/RIMEXAMDT.h"
#include "records/master/RIMJUDGQT.h"
#include "records/master/RIMPAKGNT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

namespace jug014 {

namespace {

bool jug014HasRow(const VisitDay& k, const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD)
{
    return RIMJUDGNT().SelectByKey(k, JUGCOD, NOXTYP, NOXCOD) > 0;
}

void jug014Insert(const VisitDay& k, const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD,
                  const QString& NOXNME, const QString& EXAMYY)
{
    RIMJUDGNT().Insert(dayKeyed(
        k, IMJUDGNTRow{.JUGCOD = JUGCOD, .NOXTYP = NOXTYP, .NOXCOD = NOXCOD, .NOXNME = NOXNME, .EXAMYY = EXAMYY}));
}

}  // namespace

Saved SaveLine(const Line& l, const QString& openingCode)
{
    const VisitDay& k = l.key;
    db::TransactionScope tx;
    const bool firstRoundPackages = RIMRESVPT().ListPackageTypes({.PATNUM = k.PATNUM,
                                                                  .EXMDAT = k.EXMDAT,
                                                                  .EXMSBK = k.EXMSBK,
                                                                  .EXMTYP = k.EXMTYP,
                                                                  .EXMKND = k.EXMKND,
                                                                  .EXMSEQ = QStringLiteral("1")}) > 0;
    const QString PKGCOD = firstRoundPackages ? l.PKGCOD.trimmed() : u'P' + k.EXMKND;
    // The line's columns as an update writes them; a new line also takes its year, tag and count.
    const IMJUDGMTRow line = dayKeyed(k, IMJUDGMTRow{.JUGCOD = l.JUGCOD,
                                                     .JUGNME = l.JUGNME,
                                                     .JUGTXT = l.JUGTXT,
                                                     .JUGTYP = l.JUGTYP,
                                                     .WOKCOD = l.WOKCOD,
                                                     .DISCOD = l.DISCOD,
                                                     .RELCOD = l.RELCOD,
                                                     .PKGCOD = PKGCOD,
                                                     .PKGTYP = l.PKGTYP});
    Saved saved;
    if (RIMJUDGMT().SelectByKey(k, l.JUGCOD) <= 0) {
        IMJUDGMTRow added = line;
        added.EXAMYY = l.EXAMYY;
        added.TAGCOD = l.TAGCOD;
        added.JUGCNT = QStringLiteral("1");
        RIMJUDGMT().Insert(added);
        static const QStringList kinds = {"01", "09", "10", "11"};
        if (!l.TAGCOD.isEmpty() && kinds.contains(l.PKGTYP)) {
            RIMPAKGNT nox;
            for (int i = 0, n = nox.ListVisitNoxByTag(k, k.ORDDAT, l.TAGCOD); i < n; ++i)
                if (!jug014HasRow(k, l.JUGCOD, QStringLiteral("1"), nox.NOXCOD[i]))
                    jug014Insert(k, l.JUGCOD, QStringLiteral("1"), nox.NOXCOD[i], nox.NOXNME[i], l.EXAMYY);
            RIMJUDGQT man;
            for (int i = 0, n = man.ListWithNames(l.JUGCOD); i < n; ++i)
                if (!jug014HasRow(k, l.JUGCOD, QStringLiteral("2"), man.MANCOD[i]))
                    jug014Insert(k, l.JUGCOD, QStringLiteral("2"), man.MANCOD[i], man.MANNME[i], l.EXAMYY);
        }
        saved = Saved::Added;
    } else {
        RIMJUDGMT().Update(line);
        // The update keeps a remark it is not given; a change clears it.
        RIMJUDGMT().UpdateRemark(k, l.JUGCOD, {}, QStringLiteral("RM1"));
        saved = Saved::Changed;
    }
    if (!openingCode.isEmpty() && openingCode != l.JUGCOD) {
        RIMJUDGMT().Delete(k, openingCode);
        RIMJUDGNT().Delete(k, openingCode, {}, {});
    }
    tx.commit();
    return saved;
}

QStringList AddRows(const VisitDay& k, const QString& JUGCOD, const QString& NOXTYP, const QString& EXAMYY,
                    const QList<QPair<QString, QString>>& codesAndNames)
{
    QStringList added;
    db::TransactionScope tx;
    for (const auto& [code, name] : codesAndNames)
        if (!jug014HasRow(k, JUGCOD, NOXTYP, code)) {
            jug014Insert(k, JUGCOD, NOXTYP, code, name, EXAMYY);
            added << code;
        }
    tx.commit();
    return added;
}

QStringList RemoveRows(const VisitDay& k, const QString& JUGCOD, const QString& NOXTYP, const QStringList& codes)
{
    QStringList removed;
    db::TransactionScope tx;
    for (const QString& code : codes)
        if (jug014HasRow(k, JUGCOD, NOXTYP, code)) {
            RIMJUDGNT().Delete(k, JUGCOD, NOXTYP, code);
            removed << code;
        }
    tx.commit();
    return removed;
}

void DropUnsavedRows(const VisitDay& k, const QString& JUGCOD)
{
    if (JUGCOD.isEmpty())
        return;
    db::TransactionScope tx;
    if (RIMJUDGMT().SelectByKey(k, JUGCOD) <= 0)
        RIMJUDGNT().Delete(k, JUGCOD, {}, {});
    tx.commit();
}

QStringList AddPlannedItems(const VisitDay& k, const QString& EXAMYY, const QString& KNDTYP, const QStringList& codes)
{
    QStringList added;
    if (codes.isEmpty())
        return added;
    const VisitKey second = k.withRound(QStringLiteral("2"));
    db::TransactionScope tx;
    QStringList all = codes;
    if (!all.contains(QStringLiteral("Y1008")))
        all << QStringLiteral("Y1008");
    for (const QString& code : all)
        if (RIMEXAMDT().SelectByKey(second, code) <= 0) {
            RIMEXAMDT().Insert(keyed(
                second,
                IMEXAMDTRow{
                    .EXMCOD = code, .ORDDAT = {}, .EXAMYY = EXAMYY, .KNDTYP = KNDTYP, .USETYP = QStringLiteral("Y")}));
            added << code;
        }
    tx.commit();
    return added;
}

QStringList RemovePlannedItems(const VisitDay& k, const QStringList& codes)
{
    QStringList removed;
    const VisitKey second = k.withRound(QStringLiteral("2"));
    db::TransactionScope tx;
    for (const QString& code : codes)
        if (RIMEXAMDT().SelectByKey(second, code) > 0) {
            RIMEXAMDT().Delete(second, code);
            removed << code;
        }
    tx.commit();
    return removed;
}

}  // namespace jug014

namespace jug030 {

bool IsLifeTransition(const QString& PKGCOD) { return PKGCOD.mid(1, 2) == u"07" || PKGCOD.mid(3, 2) == u"07"; }

namespace {

bool jug030Read(const Visit& v, RIMRESVMT& r)
{
    return r.SelectByKey(v.key) > 0;
}

}  // namespace

Outcome Confirm(const Visit& v, const QString& JUGDAT)
{
    db::TransactionScope tx;
    RIMRESVMT r;
    if (!jug030Read(v, r))
        return Outcome::Missing;
    if (QString(r.STATUS) == u"D")
        return Outcome::AlreadyConfirmed;
    if (IsLifeTransition(QString(r.PKGCOD)) &&
        RIMJUDG7T().ListOpen(VisitDay(v.key, v.ORDDAT), QStringLiteral("Y"), QStringLiteral("JUG")) > 0)
        return Outcome::LifeTransitionOpen;
    RIMRESVMT().UpdateJudgement(v.key, QStringLiteral("D"), JUGDAT, v.JUGDOT);
    tx.commit();
    return Outcome::Done;
}

Outcome Withdraw(const Visit& v)
{
    db::TransactionScope tx;
    RIMRESVMT r;
    if (!jug030Read(v, r))
        return Outcome::Missing;
    if (QString(r.STATUS) != u"D")
        return Outcome::NotConfirmed;
    RIMRESVMT().UpdateJudgement(v.key, QStringLiteral("B"), {}, v.JUGDOT);
    tx.commit();
    return Outcome::Done;
}

Outcome WithdrawRequest(const Visit& v)
{
    RIMRESVMT r;
    if (!jug030Read(v, r))
        return Outcome::Missing;
    RIMRESVMT().UpdateConsultation(v.key, QStringLiteral("N"), {}, v.CONTYP);
    return Outcome::Done;
}

}  // namespace jug030
