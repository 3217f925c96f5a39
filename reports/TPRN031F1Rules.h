#pragma once
// The writes of the judgement-correction dialog, callable without a window: the
// two types of a judgement line, and the moves of harmful-factor and follow-up
// codes between a line's recorded and offered lists, each in one transaction.
#include <QList>
#include <QString>
#include "records/visit/VisitKey.h"

namespace judgementcorrection {

// The judgement line a correction acts on.
struct LineKey {
    VisitKey key;
    QString ORDDAT, JUGCOD, EXAMYY;
};

struct NoxCode {
    QString code, name;
};

struct MoveResult {
    int processed = 0;   // marked codes walked
    int written = 0;     // rows inserted or deleted
    QString lastStatus;  // code + " " + name + " 자료가 등록되었습니다." / "... 삭제되었습니다."
};

// Deletes (remove) or inserts the rows of NOXTYP for the codes, each only when the
// row is there (remove) or not yet there (insert); codes another workstation moved
// meanwhile are passed over. One transaction: a failure leaves every row as it was.
MoveResult MoveNoxCodes(const LineKey& line, const QString& NOXTYP, bool remove, const QList<NoxCode>& codes);

// JUGTYP and PKGTYP of the line; false when the line no longer exists (nothing written).
bool SaveLineTypes(const LineKey& line, const QString& JUGTYP, const QString& PKGTYP);

}  // namespace judgementcorrection
