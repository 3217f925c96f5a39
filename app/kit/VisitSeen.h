#pragma once
// A visit as a screen showed it when the clerk chose an action on it. Every
// action that writes the visit, its items or its charge rows holds the visit
// from its first statement to its commit and compares it with this reading; a
// visit received, cancelled or charged anew since (from another workstation or
// another window) is refused with what changed, and nothing is written.
#include "platform/db/Errors.h"
#include "records/visit/VisitKey.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct IMRESVMTRow;
class RIMRESVMT;
class QWidget;

namespace kit {

struct VisitSeen {
    bool known = false;   // false: the action takes the visit as it is stored
    bool exists = false;  // the screen showed the visit (false: it showed none of this key)
    VisitKey key;
    QString STATUS;
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, PADAMT = 0, IADAMT = 0;

    // The stored row the screen shows.
    static VisitSeen of(const VisitKey& key, const IMRESVMTRow& row);
    // The screen shows no visit of the key (a new reservation).
    static VisitSeen none(const VisitKey& key);
    // The screen shows the visit of the key cancelled: a reservation takes it up
    // again as one of none, and one made elsewhere since is named from "취소".
    static VisitSeen cancelled(const VisitKey& key);
    // Handed to a dialog as one property.
    QVariantMap toMap() const;
    static VisitSeen fromMap(const QVariantMap& m);
};

// The stored visit as a screen shows it now (none of the key when it has none):
// after a window's own write, its reading for the next action.
VisitSeen ReadVisitSeen(const VisitKey& key);

// The state of a visit in the clerk's words: "예약", "접수", "완료", "취소", or "없음"
// ("취소" for none shown as cancelled).
QString VisitStateName(bool exists, const QString& STATUS);

// Inside the open transaction: holds the visit of `key` until the transaction
// ends and compares it with `seen`. The refusal to show the clerk when it is
// no longer as seen; none when it is, when the screen gave no reading, or when
// the reading is of another visit. A visit shown as absent may stand cancelled.
// The hold is the read (RIMRESVMT::HoldByKey, one statement); with `held` given
// the visit is held and read into it whatever the reading (a fresh record's
// fields stay empty when there is no visit), so that the action decides on it
// without reading it again.
std::optional<QString> StaleVisit(const VisitKey& key, const VisitSeen& seen, RIMRESVMT* held = nullptr);

// StaleVisit's comparison for an action whose own read of the visit held it
// (`exists`: the read found it, as `row`).
std::optional<QString> StaleAsRead(const VisitKey& key, const VisitSeen& seen, bool exists, const IMRESVMTRow& row);

// Thrown by an action refused by StaleVisit, so that its transaction writes
// nothing; the screen shows message() and reads the visit again. A kit save
// (SaveOrTell.h) shows it as the refusal it is.
class StaleVisitError : public db::Refusal {
public:
    using db::Refusal::Refusal;
};
// StaleVisit, thrown.
void HoldVisitAsSeen(const VisitKey& key, const VisitSeen& seen, RIMRESVMT* held = nullptr);

// A screen's save of a visit: `save` runs in one transaction that first holds
// the visit as seen. A visit changed since is told to the clerk and nothing is
// written (Stale: the screen reads it again); a database error is told as
// SaveOrTell (DeleteOrTell for a removal) tells it (Failed).
enum class VisitSave { Saved, Stale, Failed };
VisitSave SaveVisitAsSeen(QWidget* screen, const QString& what, const VisitKey& key, const VisitSeen& seen,
                          const std::function<void()>& save, bool removal = false);

// ---- Lists of visits: the saves of a batch (a claim of a list's visits) ----

// A visit as a list showed it: the row as the list names it, and the values the
// save decides on, each under its caption, as the list showed them (its state,
// its claim stamp, the amount it is claimed with).
struct ListedVisit {
    VisitKey key;
    QString shownAs;  // "00000012 김의사"
    std::vector<std::pair<QString, QString>> values;
};

// Inside the open transaction: holds the visits of `keys` until it ends, in key
// order (VisitKey's `<`, the one order of every save that holds several visits:
// RIMRESVMT::HoldInKeyOrder, one statement a part of kKeyRowsPerStatement keys; a
// key given twice once). Visits
// that do not exist are passed over. The save then reads its list again: what it
// reads of the held visits stays as it is until the commit.
void HoldVisits(std::vector<VisitKey> keys);

// The list as the screen showed it against the same list read again under the
// hold: each row gone from the list, come into it, or changed (caption: before →
// after), named as the list names it. The refusal says so, then `nothingDone`
// (what the save did not do) and what to do; none when every row is as listed.
std::optional<QString> ListChanged(const std::vector<ListedVisit>& shown, const std::vector<ListedVisit>& now,
                                   const QString& nothingDone);
// ListChanged's lines, for a save that names other changes beside them.
QStringList ListChanges(const std::vector<ListedVisit>& shown, const std::vector<ListedVisit>& now);
// The refusal of a save whose list changed: the lines, what it did not do, what to do.
QString ListChangedRefusal(const QStringList& changes, const QString& nothingDone);

}  // namespace kit
