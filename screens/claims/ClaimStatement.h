#pragma once
// The claim statement "공 단 청 구 내 역 서" of the claim screens: the written
// claim files of a claim with their examinees and amounts, and the form
// TREQ020F2 they print on.
#include "screens/claims/ClaimRules.h"

#include <QString>
#include <memory>
#include <vector>

namespace report {
class Form;
}

namespace insclaim {

// One written claim file.
struct StatementRow {
    QString number;     // 1, 2, ...
    QString kindName;   // the "KND" name of the claim's kind, else the claim's checkup (일반검진, 암검진, 구강검진)
    QString workplace;  // left empty
    QString claimDate;  // "20" + the unit date, "YYYY-MM-DD"
    QString amount, count;  // with thousands commas
    QString fileName;
    QString period;  // first ~ last examination date of the claim's visits
};

struct Statement {
    std::vector<StatementRow> rows;
    QString totalCount = QStringLiteral("0"), totalAmount = QStringLiteral("0");
    QString institutionLine;  // the institution's name + " 산업보건센터"
    QString message;          // why nothing is printed
};

// The units with a file of the family's current claims of claim dates from
// `from` to `to` ("YYYYMMDD"), of the claim number when given, of the workplace
// when given; the period read once per claim number. A count or amount that is
// no whole number refuses the statement with its message.
Statement loadStatement(const Family& family, const QString& reqnum, const QString& from, const QString& to,
                        const QString& custcd);

// The form, its rows and totals filled.
std::unique_ptr<report::Form> makeClaimStatement(const Statement& statement);

}  // namespace insclaim
