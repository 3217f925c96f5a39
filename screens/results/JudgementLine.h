#pragma once
// The writes of the judgement-line dialog and of the bulk confirmation as plain
// functions, each in one transaction: a line saved with its automatic agent and
// measure rows and the replaced line removed; agent or measure rows added or
// removed; planned second-round items added or removed; one visit confirmed,
// withdrawn or sent back from judgement.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include "records/visit/VisitKey.h"

namespace jug014 {

struct Line {
    VisitDay key;
    QString EXAMYY;
    QString JUGCOD, JUGNME, JUGTXT, JUGTYP, WOKCOD, DISCOD, RELCOD;
    QString PKGCOD;  // the package field; replaced by "P" + EXMKND without first-round package lines
    QString PKGTYP;  // the kind combo's code
    QString TAGCOD;
};

enum class Saved { Added, Changed };

// Adds the line (with the agents of the visit's packages that carry its target
// organ and the finding's management codes, for an organ and a kind 01/09/10/11)
// or changes it (MANCOD and REMARK emptied); then, when openingCode is given and
// differs, deletes the opening line with all its rows. One transaction.
Saved SaveLine(const Line& line, const QString& openingCode);

// Agent ("1") or measure ("2") rows of a line: those not yet recorded are added
// (added: the codes written); those recorded are removed. One transaction each.
QStringList AddRows(const VisitDay& k, const QString& JUGCOD, const QString& NOXTYP, const QString& EXAMYY,
                    const QList<QPair<QString, QString>>& codesAndNames);
QStringList RemoveRows(const VisitDay& k, const QString& JUGCOD, const QString& NOXTYP, const QStringList& codes);

// The rows of a code that never became a line (the dialog closed unsaved).
void DropUnsavedRows(const VisitDay& k, const QString& JUGCOD);

// Planned items of the second round (visit key with round "2"): the missing ones
// are added with "Y1008" when anything was met; the marked ones removed.
QStringList AddPlannedItems(const VisitDay& k, const QString& EXAMYY, const QString& KNDTYP, const QStringList& codes);
QStringList RemovePlannedItems(const VisitDay& k, const QStringList& codes);

}  // namespace jug014

namespace jug030 {

struct Visit {
    VisitKey key;
    QString ORDDAT;
    QString PKGCOD;
    QString JUGDOT;
    QString CONTYP;
};

enum class Outcome { Done, Missing, AlreadyConfirmed, NotConfirmed, LifeTransitionOpen };

// "D" with the judgement date; passes over a visit already in "D" (its date stays)
// and a life-transition visit with an open life-transition judgement.
Outcome Confirm(const Visit& v, const QString& JUGDAT);
// Back to "B" without a date, only from "D"; the doctor stays.
Outcome Withdraw(const Visit& v);
// The judgement request withdrawn ("N", no request date, CONTYP kept).
Outcome WithdrawRequest(const Visit& v);

bool IsLifeTransition(const QString& PKGCOD);

}  // namespace jug030
