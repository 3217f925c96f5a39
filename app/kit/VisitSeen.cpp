/*
 * Keeps a save from overwriting a visit, or a list of visits, that changed after the screen read
 * it. The screen's reading comes back to StaleVisit, which holds the stored row and lets
 * StaleAsRead compare the two. SaveVisitAsSeen adds the transaction and the messages, while
 * HoldVisitAsSeen throws for callers with a transaction of their own. A batch calls HoldVisits,
 * reads its list again and passes both lists to ListChanged. Hold, comparison and write must share
 * one transaction, or another workstation could change the row between them.
 */
#include "app/kit/VisitSeen.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVMT.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace kit {

// The screen's reading and the fresh row are both built here, so they are trimmed and converted
// alike and spaces around STATUS never count as a change.
VisitSeen VisitSeen::of(const VisitKey& key, const IMRESVMTRow& r)
{
    VisitSeen s;
    s.known = s.exists = true;
    s.key = key;
    s.STATUS = r.STATUS.trimmed();
    s.PKGAMT = fmt::Whole(r.PKGAMT);
    s.CSTAMT = fmt::Whole(r.CSTAMT);
    s.INSAMT = fmt::Whole(r.INSAMT);
    s.CADAMT = fmt::Whole(r.CADAMT);
    s.PADAMT = fmt::Whole(r.PADAMT);
    s.IADAMT = fmt::Whole(r.IADAMT);
    return s;
}

VisitSeen VisitSeen::none(const VisitKey& key)
{
    VisitSeen s;
    s.known = true;
    s.key = key;
    return s;
}

VisitSeen VisitSeen::cancelled(const VisitKey& key)
{
    // `exists` stays false although STATUS is "C": StaleAsRead then treats the visit as absent,
    // and VisitStateName still calls it "취소".
    VisitSeen s = none(key);
    s.STATUS = QStringLiteral("C");
    return s;
}

QVariantMap VisitSeen::toMap() const
{
    // An unknown reading travels as an empty map, which fromMap turns back into an unknown one, so
    // the action then runs without a comparison.
    if (!known)
        return {};
    return {{"exists", exists}, {"PATNUM", key.PATNUM}, {"EXMDAT", key.EXMDAT}, {"EXMSBK", key.EXMSBK},
            {"EXMTYP", key.EXMTYP}, {"EXMKND", key.EXMKND}, {"EXMSEQ", key.EXMSEQ}, {"STATUS", STATUS},
            {"PKGAMT", PKGAMT}, {"CSTAMT", CSTAMT}, {"INSAMT", INSAMT}, {"CADAMT", CADAMT},
            {"PADAMT", PADAMT}, {"IADAMT", IADAMT}};
}

VisitSeen VisitSeen::fromMap(const QVariantMap& m)
{
    VisitSeen s;
    if (m.isEmpty())
        return s;
    s.known = true;
    s.exists = m.value("exists").toBool();
    s.key = {.PATNUM = m.value("PATNUM").toString(),
             .EXMDAT = m.value("EXMDAT").toString(),
             .EXMSBK = m.value("EXMSBK").toString(),
             .EXMTYP = m.value("EXMTYP").toString(),
             .EXMKND = m.value("EXMKND").toString(),
             .EXMSEQ = m.value("EXMSEQ").toString()};
    s.STATUS = m.value("STATUS").toString();
    s.PKGAMT = m.value("PKGAMT").toLongLong();
    s.CSTAMT = m.value("CSTAMT").toLongLong();
    s.INSAMT = m.value("INSAMT").toLongLong();
    s.CADAMT = m.value("CADAMT").toLongLong();
    s.PADAMT = m.value("PADAMT").toLongLong();
    s.IADAMT = m.value("IADAMT").toLongLong();
    return s;
}

VisitSeen ReadVisitSeen(const VisitKey& key)
{
    RIMRESVMT v;
    return v.SelectByKey(key) > 0 ? VisitSeen::of(key, v.row()) : VisitSeen::none(key);
}

QString VisitStateName(bool exists, const QString& STATUS)
{
    if (!exists)
        return STATUS.trimmed() == u"C" ? QStringLiteral("취소") : QStringLiteral("없음");
    const QString s = STATUS.trimmed();
    if (s == u"A")
        return QStringLiteral("예약");
    if (s == u"B")
        return QStringLiteral("접수");
    if (s == u"C")
        return QStringLiteral("취소");
    if (s == u"D")
        return QStringLiteral("완료");
    // An unlisted code is returned as it is. StaleAsRead compares these names, so a change between
    // two unlisted codes is still noticed.
    return s;
}

std::optional<QString> StaleVisit(const VisitKey& key, const VisitSeen& seen, RIMRESVMT* held)
{
    const bool checks = seen.known && seen.key == key;
    // With no reading to compare and no record to fill, nothing is held, so this case needs no
    // transaction.
    if (!checks && !held)
        return std::nullopt;
    // A hold ends with its transaction; without one the row could change right after the
    // comparison.
    if (!db::TransactionScope::active())
        throw db::DbError(QStringLiteral("StaleVisit outside a transaction holds nothing"));
    RIMRESVMT own;
    RIMRESVMT& v = held ? *held : own;
    const bool exists = v.HoldByKey(key) > 0;
    // With `held` given but no usable reading, the row has been held and read by now, and
    // StaleAsRead returns none at its first test.
    return StaleAsRead(key, seen, exists, v.row());
}

std::optional<QString> StaleAsRead(const VisitKey& key, const VisitSeen& seen, bool exists, const IMRESVMTRow& row)
{
    if (!seen.known || !(seen.key == key))
        return std::nullopt;
    const VisitSeen now = exists ? VisitSeen::of(key, row) : VisitSeen::none(key);
    // A visit the screen showed none of may be one cancelled before: a new
    // reservation takes it up again.
    if (!seen.exists && (!exists || now.STATUS == u"C"))
        return std::nullopt;
    QStringList changes;
    // A visit shown as absent and now stored with "B" gives "없음 → 접수"; one shown as cancelled
    // gives "취소 → 접수"; a reserved one that is gone gives "예약 → 없음".
    const QString was = VisitStateName(seen.exists, seen.STATUS), is = VisitStateName(exists, now.STATUS);
    if (was != is)
        changes << QStringLiteral("진행상태: %1 → %2").arg(was, is);
    // Amounts are compared only when both sides have a row; otherwise the zeros of the absent side
    // would be listed as changes.
    if (exists && seen.exists) {
        const std::tuple<const char*, qint64, qint64> amounts[] = {
            {"묶음금액", seen.PKGAMT, now.PKGAMT}, {"사업장금액", seen.CSTAMT, now.CSTAMT},
            {"공단금액", seen.INSAMT, now.INSAMT}, {"사업장추가", seen.CADAMT, now.CADAMT},
            {"개인추가", seen.PADAMT, now.PADAMT}, {"공단추가", seen.IADAMT, now.IADAMT}};
        for (const auto& [caption, before, after] : amounts)
            if (before != after)
                changes << QStringLiteral("%1: %2 → %3")
                               .arg(QString::fromUtf8(caption), fmt::Money(before), fmt::Money(after));
    }
    // Only the state and these amounts decide; a change in another column of the visit does not
    // refuse the action.
    if (changes.isEmpty())
        return std::nullopt;
    return QStringLiteral("조회한 뒤에 다른 곳에서 이 검진 자료가 바뀌었습니다.\r\n\r\n") +
           changes.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오.");
}

void HoldVisitAsSeen(const VisitKey& key, const VisitSeen& seen, RIMRESVMT* held)
{
    if (const std::optional<QString> stale = StaleVisit(key, seen, held))
        throw StaleVisitError(*stale);
}

VisitSave SaveVisitAsSeen(QWidget* screen, const QString& what, const VisitKey& key, const VisitSeen& seen,
                          const std::function<void()>& save, bool removal)
{
    // Kept outside the lambda so that the message is shown after the transaction has ended; a box
    // opened inside it would keep the visit held until the clerk answers.
    std::optional<QString> stale;
    const auto write = [&] {
        db::TransactionScope tx;
        stale = StaleVisit(key, seen);
        // Leaves without a commit and before `save` has run, so nothing is written.
        if (stale)
            return;
        save();
        tx.commit();
    };
    const bool saved = removal ? DeleteOrTell(screen, what, write) : SaveOrTell(screen, what, write);
    // Must be tested before `saved`: a stale visit ends the lambda normally, so the call above
    // returns true for it.
    if (stale) {
        qvs::showMessage(screen, *stale);
        return VisitSave::Stale;
    }
    // A refusal thrown by `save` itself was already shown by WriteOrTell and counts as Failed,
    // like a database error.
    return saved ? VisitSave::Saved : VisitSave::Failed;
}

void HoldVisits(std::vector<VisitKey> keys)
{
    RIMRESVMT().HoldInKeyOrder(std::move(keys));
}

QStringList ListChanges(const std::vector<ListedVisit>& shown, const std::vector<ListedVisit>& now)
{
    // The map points into `now`, which must stay unchanged while the map is in use.
    QHash<VisitKey, const ListedVisit*> nowByKey;
    nowByKey.reserve(qsizetype(now.size()));
    for (const ListedVisit& v : now)
        if (!nowByKey.contains(v.key))  // the first of a key, as a find would take it
            nowByKey.insert(v.key, &v);
    QSet<VisitKey> shownKeys;
    shownKeys.reserve(qsizetype(shown.size()));
    QStringList changes;
    const auto shownText = [](const QString& v) { return v.isEmpty() ? QStringLiteral("없음") : v; };
    for (const ListedVisit& was : shown) {
        shownKeys.insert(was.key);
        const ListedVisit* is = nowByKey.value(was.key);
        if (!is) {
            changes << QStringLiteral("%1: 목록에서 빠짐").arg(was.shownAs);
            continue;
        }
        QStringList changed;
        for (const auto& [caption, before] : was.values) {
            // Stays empty when the new row lacks the caption: an empty old value then counts as
            // unchanged, any other is reported as "→ 없음". Captions found only in the new row are
            // not looked at.
            QString after;
            for (const auto& [c, v] : is->values)
                if (c == caption)
                    after = v;
            if (after != before)
                changed << QStringLiteral("%1 %2 → %3").arg(caption, shownText(before), shownText(after));
        }
        if (!changed.isEmpty())
            changes << QStringLiteral("%1: %2").arg(was.shownAs, changed.join(QStringLiteral(", ")));
    }
    // Newcomers follow the changed and missing rows, in the order of the new list.
    for (const ListedVisit& is : now)
        if (!shownKeys.contains(is.key))
            changes << QStringLiteral("%1: 목록에 새로 들어옴").arg(is.shownAs);
    return changes;
}

QString ListChangedRefusal(const QStringList& changes, const QString& nothingDone)
{
    // `nothingDone` must be a whole sentence, since the text after it starts with a space and a
    // new sentence.
    return QStringLiteral("조회한 뒤에 다른 곳에서 목록의 자료가 바뀌었습니다.\r\n\r\n") +
           changes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n") + nothingDone +
           QStringLiteral(" 바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오.");
}

std::optional<QString> ListChanged(const std::vector<ListedVisit>& shown, const std::vector<ListedVisit>& now,
                                   const QString& nothingDone)
{
    const QStringList changes = ListChanges(shown, now);
    if (changes.isEmpty())
        return std::nullopt;
    return ListChangedRefusal(changes, nothingDone);
}

}  // namespace kit
