/*
 * Creates and cancels insurer claims, each in one database transaction, and checks whether a claim
 * still matches what a screen showed. createClaim validates the figures in memory, then holds and
 * rereads the listed visits, inserts the claim row, stamps the visits with its number and writes
 * their total back. cancelClaim first goes through StaleClaim, which takes the row holds and hands
 * back the claim head, then clears the stamps, cancels the claim's records and sets its files
 * aside. Both abandon a save by returning an Outcome before commit(). The Family passed in
 * supplies the claim group and the stamp target, so the two always travel together.
 */
#include "screens/claims/ClaimRules.h"

#include "platform/core/Format.h"
#include "platform/core/SafeFile.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/core/Today.h"
#include "records/claims/ClosedUnits.h"
#include "records/claims/RIMREQUDT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/claims/ClaimFiles.h"

#include <QHash>
#include <QRegularExpression>

namespace insclaim {

const Family& familyOf(Kind kind)
{
    // The three entries are function statics: built on first use and alive until the program ends,
    // so callers may keep the returned reference.
    static const Family general{.kind = Kind::General,
                                .group = "1",
                                .target = "INS",
                                .createQuestion = "공단 청구를 진행하시겠습니까?",
                                .cancelQuestion = "공단 청구를 취소하시겠습니까?"};
    static const Family cancer{.kind = Kind::Cancer,
                               .group = "3",
                               .target = "INS",
                               .createQuestion = "암검진 공단 청구를 진행하시겠습니까?",
                               .cancelQuestion = "암검진 공단 청구를 취소하시겠습니까?"};
    static const Family oral{.kind = Kind::Oral,
                             .group = "5",
                             .target = "TOO",
                             .createQuestion = "구강 청구를 진행하시겠습니까?",
                             .cancelQuestion = "구강 청구를 취소하시겠습니까?"};
    return kind == Kind::Cancer ? cancer : kind == Kind::Oral ? oral : general;
}

QString correctionDivision(Kind kind, const QString& INSTP1)
{
    // An INSTP1 of blanks counts as missing here. Any other value goes back exactly as it came,
    // blanks included.
    return kind == Kind::Oral && INSTP1.trimmed().isEmpty() ? QStringLiteral("1") : INSTP1;
}

bool isWholeNumber(const QString& text)
{
    // At least one digit is required, so "", "-", "1,000" and "12.5" all fail, while " -30 "
    // passes because the text is trimmed before matching. Callers that accept a blank amount must
    // test for it themselves.
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    return digits.match(text.trimmed()).hasMatch();
}

namespace {

Outcome refused(const QString& message)
{
    Outcome o;
    o.message = message;
    return o;
}

QString notWhole(const QString& what, const QString& value)
{
    return QStringLiteral("%1(%2)이(가) 정수가 아닙니다. 저장된 자료는 없습니다.").arg(what, value.trimmed());
}

}  // namespace

std::optional<qvs::Refused> SameRoundTwiceRefusal(const std::vector<RoundVisit>& visits, const QString& whatToDo)
{
    // Examinee and round, in the order first listed, with the days of their distinct visits.
    QStringList order;
    // The three hashes share the key `at`, and `order` keeps the sequence of first appearance,
    // because a QHash iterates in no dependable order and the message should follow the list.
    QHash<QString, QStringList> days;
    QHash<QString, QList<VisitKey>> keys;
    QHash<QString, QString> names;
    for (const RoundVisit& v : visits) {
        // The tab keeps number and round apart: without it "1" + "23" and "12" + "3" would form
        // the same key. EXMSEQ is trimmed so that "1 " and "1" are one round; PATNUM is expected
        // to arrive trimmed.
        const QString at = v.key.PATNUM + u'\t' + v.key.EXMSEQ.trimmed();
        // This test must come before the appends below. A visit listed twice would otherwise count
        // as two visits and refuse a valid claim.
        if (keys.value(at).contains(v.key))
            continue;
        if (!keys.contains(at)) {
            order << at;
            names.insert(at, QStringLiteral("수진자 %1 %2 %3차").arg(v.key.PATNUM, v.patnme.trimmed(),
                                                                   v.key.EXMSEQ.trimmed()));
        }
        keys[at] << v.key;
        days[at] << fmt::Dashed(v.key.EXMDAT.trimmed());
    }
    QStringList twice;
    // Two distinct keys under one entry mean two visits in the same round. An examinee with rounds
    // 1 and 2 has two entries of one visit each and passes.
    for (const QString& at : order)
        if (keys.value(at).size() > 1)
            twice << names.value(at) + QStringLiteral(": ") + days.value(at).join(QStringLiteral(", "));
    if (twice.isEmpty())
        return std::nullopt;
    return QStringLiteral("같은 수진자의 같은 차수 검진이 두 번 이상 있어 한 청구로 청구할 수 없습니다.\n\n") +
           twice.join(u'\n') + QStringLiteral("\n\n") + whatToDo;
}

Outcome createClaim(const Family& family, const NewClaim& claim)
{
    // The checks down to the transaction need no database, so a claim they refuse has held no rows
    // and drawn no number.
    if (!isWholeNumber(claim.reqcnt))
        return refused(notWhole(QStringLiteral("검진인원"), claim.reqcnt));
    if (!isWholeNumber(claim.withNumber))
        return refused(notWhole(QStringLiteral("청구인원"), claim.withNumber));
    // A blank insurer amount passes because it is written as "0" further down. The two counts have
    // no such default and must be filled in.
    if (!claim.cstamt.trimmed().isEmpty() && !isWholeNumber(claim.cstamt))
        return refused(notWhole(QStringLiteral("공단금액"), claim.cstamt));
    // The counts are compared as numbers, so "05" and " 5" agree with "5".
    if (claim.reqcnt.trimmed().toLongLong() != claim.withNumber.trimmed().toLongLong())
        return refused(kCountMismatch);
    for (const ClaimVisit& v : claim.visits) {
        // The same three-part condition picks the visits checked here, those tested for a repeated
        // round and those stamped below. Change it in all three places, or a visit could be
        // stamped without having been checked.
        if (v.noNumber || v.key.PATNUM.isEmpty() || v.patnme.trimmed().isEmpty())
            continue;
        if (!isWholeNumber(v.amount))
            return refused(notWhole(QStringLiteral("%1 %2 의 청구금액").arg(v.key.PATNUM, v.patnme.trimmed()),
                                    v.amount));
    }
    {
        std::vector<RoundVisit> rounds;
        for (const ClaimVisit& v : claim.visits)
            if (!v.noNumber && !v.key.PATNUM.isEmpty() && !v.patnme.trimmed().isEmpty())
                rounds.push_back({v.key, v.patnme});
        if (const auto twice = SameRoundTwiceRefusal(
                rounds, QStringLiteral("조회일자를 나누어 검진마다 따로 청구하세요. 청구된 자료는 없습니다.")))
            return refused(twice->words);
    }

    Outcome o;
    db::TransactionScope tx;
    if (claim.listAgain) {
        // All listed visits are held, including those without a card number, since the comparison
        // covers the whole list as shown.
        std::vector<VisitKey> keys;
        for (const kit::ListedVisit& v : claim.listed)
            keys.push_back(v.key);
        // The hold precedes the second reading. In the reverse order another save could alter a
        // visit between the reading and the stamping, and the comparison would miss it.
        kit::HoldVisits(keys);
        if (const auto changed = kit::ListChanged(claim.listed, claim.listAgain(),
                                                  QStringLiteral("청구된 자료는 없습니다."))) {
            o.stale = true;
            o.message = *changed;
            return o;
        }
    }
    IMREQUMTRow row;
    row.REQGRP = family.group;
    row.REQDAT = claim.reqdat;
    row.REQTYP = claim.reqtyp;
    row.CUSTCD = claim.custcd.trimmed();
    row.CSTAMT = claim.cstamt.trimmed().isEmpty() ? QStringLiteral("0") : claim.cstamt.trimmed();
    // The total is unknown until the visits are stamped, so the row starts at "0" and
    // UpdateAmounts fills it in at the end of the same transaction.
    row.REQAMT = QStringLiteral("0");
    row.REQCNT = claim.reqcnt.trimmed();
    row.EXMKND = claim.exmknd;
    row.PKGCOD = claim.pkgcod;
    row.TAXTYP = QStringLiteral("N");
    row.TOOTYP = QStringLiteral("N");
    row.TRQAMT = QStringLiteral("0");
    row.DOCTOR = claim.doctor;
    RIMREQUMT numbered;
    // The row goes in before any visit is touched, because the stamps need the number this insert
    // draws. It is read back from the record's REQNUM.
    numbered.InsertWithNextNumber(row);
    o.reqnum = numbered.REQNUM.text();

    for (const ClaimVisit& v : claim.visits) {
        if (v.noNumber || v.key.PATNUM.isEmpty() || v.patnme.trimmed().isEmpty())
            continue;
        const VisitKey& key = v.key;
        // With the list read again under the hold, a listed visit that had gone
        // refused the claim above: only a caller without a reading looks.
        if (!claim.listAgain && RIMRESVMT().SelectByKey(key) <= 0)
            continue;
        RIMRESVMT().UpdateClaim(key, o.reqnum, claim.reqdat, v.amount.trimmed(), family.target);
        ++o.visits;
    }

    // The total comes from the stamped rows in the database, not from adding up claim.visits, so
    // it reflects what was really written. An empty sum, as when no visit was stamped, becomes
    // "0".
    RIMRESVMT sum;
    sum.SumClaimAmount(claim.orddat, claim.orddt2, family.group, o.reqnum, family.target);
    o.total = sum.REQAMT.text().trimmed().isEmpty() ? QStringLiteral("0") : sum.REQAMT.text().trimmed();
    RIMREQUMT().UpdateAmounts(family.group, o.reqnum, row.CSTAMT, o.total, row.REQCNT);
    tx.commit();
    o.ok = true;
    return o;
}

namespace {

QString shown(const QString& v)
{
    return v.trimmed().isEmpty() ? QStringLiteral("없음") : v.trimmed();
}

// Units are matched by urqnum in two passes: the first reports units that vanished or changed, the
// second those that are new. A unit seen with 10 people and now holding 12 gives one line with
// "청구인원 10 → 12"; several changes to one unit are joined by commas on its line.
QStringList unitChanges(const std::vector<UnitSeen>& was, const std::vector<UnitSeen>& is)
{
    QStringList out;
    // Returns a pointer into the vector it is given, or null when no unit has that number. The
    // pointer holds as long as that vector is left unchanged.
    const auto find = [](const std::vector<UnitSeen>& in, const QString& u) -> const UnitSeen* {
        for (const UnitSeen& x : in)
            if (x.urqnum == u)
                return &x;
        return nullptr;
    };
    for (const UnitSeen& w : was) {
        const UnitSeen* n = find(is, w.urqnum);
        if (!n) {
            out << QStringLiteral("청구단위 %1: 취소됨").arg(w.urqnum);
            continue;
        }
        QStringList c;
        if (n->reqcnt != w.reqcnt)
            c << QStringLiteral("청구인원 %1 → %2").arg(shown(w.reqcnt), shown(n->reqcnt));
        if (n->reqamt != w.reqamt)
            c << QStringLiteral("청구금액 %1 → %2").arg(shown(w.reqamt), shown(n->reqamt));
        if (n->filenm != w.filenm)
            c << QStringLiteral("공단파일 %1 → %2").arg(shown(w.filenm), shown(n->filenm));
        // A closing day that differs and is now empty means the closing was undone; otherwise the
        // unit has been closed, or closed under another day.
        if (n->magdat != w.magdat)
            c << (n->magdat.isEmpty() ? QStringLiteral("마감 취소됨")
                                      : QStringLiteral("%1 일일마감에서 마감됨").arg(claims::closingDay(n->magdat)));
        if (!c.isEmpty())
            out << QStringLiteral("청구단위 %1: %2").arg(w.urqnum, c.join(QStringLiteral(", ")));
    }
    for (const UnitSeen& n : is)
        if (!find(was, n.urqnum))
            out << QStringLiteral("청구단위 %1: 새로 생성됨 (%2명, %3원)").arg(n.urqnum, shown(n.reqcnt), shown(n.reqamt));
    return out;
}

}  // namespace

std::optional<QString> StaleClaim(const Family& family, const QString& reqnum, const ClaimSeen& seen,
                                  const QString& nothingDone, bool holdVisits, RIMREQUMT* held)
{
    // Without a reading a save that changes visits still holds as one with it.
    if (!seen.readAgain && !holdVisits)
        return std::nullopt;
    const QString number = reqnum.trimmed();
    // Visits are held before the head. Keeping that order in every save prevents two of them from
    // each waiting for a row the other holds.
    if (holdVisits)
        RIMRESVMT().HoldClaimVisits(number, family.target);
    RIMREQUMT own;
    // With `held` given, the head is read into the caller's record, which keeps its values after
    // the return; otherwise a local record serves.
    RIMREQUMT& head = held ? *held : own;
    // A claim is current when its row exists and DELDAT is blank. A missing row and a cancelled
    // one are therefore reported alike as cancelled.
    const bool current = head.HoldByKey(family.group, number) > 0 && head.DELDAT.text().trimmed().isEmpty();
    if (!seen.readAgain)
        return std::nullopt;
    QStringList changes;
    if (!current) {
        changes << QStringLiteral("청구 %1: 취소됨").arg(number);
    } else {
        // Read after the holds, so what is compared is the state the save will work on.
        const ClaimSeen now = seen.readAgain();
        if (now.reqamt != seen.reqamt || now.reqcnt != seen.reqcnt)
            changes << QStringLiteral("청구 %1: 청구금액 %2 → %3, 인원 %4 → %5")
                           .arg(number, seen.reqamt, now.reqamt, seen.reqcnt, now.reqcnt);
        changes << unitChanges(seen.units, now.units);
        changes << kit::ListChanges(seen.examinees, now.examinees);
    }
    if (changes.isEmpty())
        return std::nullopt;
    return kit::ListChangedRefusal(changes, nothingDone);
}

Outcome cancelClaim(const Family& family, const QString& reqnum, const ClaimSeen& seen, const ClaimFolders& folders)
{
    const QString number = reqnum.trimmed();
    if (number.isEmpty())
        return refused(QString());
    Outcome o;
    o.reqnum = number;
    db::TransactionScope tx;
    RIMREQUMT head;
    // Passing true holds the visits about to be cleared, and &head receives the claim row, whose
    // null REQNUM later tells that no such row exists.
    if (const auto changed = StaleClaim(family, number, seen, QStringLiteral("취소된 자료는 없습니다."), true, &head)) {
        o.stale = true;
        o.message = *changed;
        return o;
    }
    if (const auto closed = claims::ClosedUnitRefusal(family.group, number, {})) {
        o.message = closed->words;
        return o;
    }
    QStringList files;  // of the units current until now
    if (!head.REQNUM.isNull()) {
        // The file names must be collected before RIMREQUET().Cancel below, as ListUnits no longer
        // gives them once the units are cancelled.
        RIMREQUET units;
        if (units.ListUnits(family.group, number, {}) > 0)
            files = units.FILENM.list();
    }
    o.visits = RIMRESVMT().ClearClaimByNumber(number, family.target);
    if (!head.REQNUM.isNull()) {  // the held head, cancelled or not
        RIMREQUMT().Cancel(family.group, number, qvs::today().toString(QStringLiteral("yyyyMMdd")), G_UserId);
        RIMREQUDT().Delete(family.group, number, {}, {}, {});
        RIMREQUET().Cancel(family.group, number, {});
    }
    // Declared after `tx`, so on an early return it is destroyed first and the files go back
    // before the transaction is dropped.
    qvs::FileSetAside aside;
    if (const WriteResult moved =
            setAsideClaimFiles(folders.submission, folders.backup, files, aside, &o.filesSetAside);
        !moved.ok) {
        // The visits were already cleared in this transaction, which now ends without a commit, so
        // the counts are reset to match the message that nothing was cancelled.
        o.visits = 0;
        o.filesSetAside = 0;
        o.message = moved.message + QStringLiteral("\n\n취소된 자료는 없습니다.");
        o.detail = moved.detail;
        return o;
    }
    // keep() follows the commit: until it is called the moved files can still go back, so a commit
    // that fails does not leave them set aside.
    tx.commit();
    aside.keep();
    o.ok = true;
    return o;
}

}  // namespace insclaim
