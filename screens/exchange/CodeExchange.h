#pragma once
// The code and master-table exchange without a window: the ticked code groups
// copied between the own database and the second one, row by row, a missing row
// inserted and a present one updated. Each group is one transaction on the
// target: a failure undoes that group only and the run goes on.
#include <QString>
#include <QStringList>
#include <functional>

namespace fieldx {

// The code groups of the screen's nine code check boxes.
struct CodeTables {
    bool codes = true, packages = false, workplaces = false, contracts = false, examinees = true, items = false,
         hospitalItems = false, memo = false, users = false;
};

enum class CodeRun { Up, Down };  // "코드 Up" (own -> second database), "코드 Down" (second -> own)

struct CodeOutcome {
    int copied = 0;      // rows written by the groups that went through
    QStringList failed;  // "그룹(표): why" per group undone, or why nothing ran
};

// Copies the ticked groups; `year` "YYYY" selects the yearly tables. `shown(text)`
// gets the status text of each row and the error texts of a failed insert. Counter
// rows of the code table never go back on the target; examinee-number counters
// ("PNO") are not copied. The target's users are replaced all or none, users
// without a department row included.
CodeOutcome ExchangeCodes(CodeRun run, const CodeTables& tables, const QString& year,
                          const std::function<void(const QString&)>& shown = {});

// Whether the signed-in user may run `run` on this installation: the runs into
// the in-house database ("코드 Up" on the field installation, "코드 Down" on an
// in-house one) are the administrator's only.
bool MayExchangeCodes(CodeRun run);

}  // namespace fieldx
