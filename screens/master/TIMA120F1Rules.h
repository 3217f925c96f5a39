#pragma once
// Writes of the special-questionnaire screen and the rows of its link script.
#include "app/common/SqlScript.h"
#include "records/master/RIMOCODMT.h"

#include <QString>

namespace ima120 {

// A kind of code the screen issues: questions "QUS" from "QU1", organs "ORG" from "OR1".
struct CodeKind {
    QString group;
    QString counter;
    QString prefix;
};
const CodeKind& QuestionCodes();
const CodeKind& OrganCodes();

struct SavedCode {
    QString code;
    bool inserted = false;
};

// Saves a question or organ row in one transaction. With `newCode` the code is
// drawn from the kind's counter in the insert's transaction, so a row another
// workstation stored meanwhile under the proposed code is never changed; the
// code inserted is returned. Without it the row is inserted when its key is
// missing, else updated, and the counter is left alone. USETYP is always "Y".
SavedCode SaveCode(const CodeKind& kind, IMOCODMTRow row, bool newCode);

// Every question link ("ORG" and "NXP") by name, then code, as "IMOCODET.SQL" writes them.
sqlscript::Table LinkScript();

}  // namespace ima120
