#pragma once
// The code table's two levels as the base-code screen keeps them: group rows
// under a group kind, codes under their group with a three-digit display order.
// Every write here is one call in one transaction.
#include "app/common/SqlScript.h"
#include "records/master/RIMOCODMT.h"

#include <QList>
#include <QString>

namespace ima010 {

// The group kind of an item of the kind list: "GP1" ... "GP5", "GP9" past them.
QString GroupKind(int item);

// The display order after a group's highest one ("" when it has none): the
// number plus one, at least three digits ("001", "010", "1000").
QString NextSequence(const QString& maximum);
// The display order of the n-th code shown (from 1).
QString SequenceAt(int position);

enum class CodeWrite { Inserted, Updated, Exists, Missing, NoGroup };

// A new code of a group: refused without a group or when the code exists;
// otherwise numbered after the group's last code and inserted. The number is
// drawn under the table's lock, so two workstations do not draw the same one.
// `sequence` receives the number given.
CodeWrite InsertCode(IMOCODMTRow row, QString* sequence = nullptr);
// Name, description, type and use of an existing code; its display order stays.
CodeWrite UpdateCode(const IMOCODMTRow& row);

// A group row of a kind: inserted in use with empty texts, or renamed (its
// description and type emptied).
CodeWrite SaveGroup(const QString& kind, const QString& code, const QString& name);

struct CodeKey {
    QString GRPCOD;
    QString DTLCOD;
};
// Rewrites the display order of the codes to "001", "002", ... in the order
// given, in one transaction: a failure leaves every order as it was.
void RenumberCodes(const QList<CodeKey>& codes);

// The script of the whole code table, every row by group and code: a DELETE
// of its key and an INSERT of its seven columns with the audit places empty.
sqlscript::Table CodeScript();

}  // namespace ima010
