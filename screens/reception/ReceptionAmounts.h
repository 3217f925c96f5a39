#pragma once
// The reception's amount rule: package amount P, workplace amount C and insurance
// amount I of a received visit from what was ordered, and the amount due at the
// desk. Plain functions; the reception reads the rows and writes the results.
#include <QString>
#include <vector>

namespace rcpt {

// One charge group of the visit's ordered items: "OY001", "OY211", "OY0004",
// "OY007", "OY0071" or "EXMSUM", with its list-price sum and insurance sum.
struct ChargeGroup {
    QString code;
    qint64 EXMAMT = 0;
    qint64 INSAMT = 0;
};

struct Amounts {
    qint64 P = 0, C = 0, I = 0;
};

struct GeneralAmountInput {
    QString round;                // EXMSEQ
    bool workplacePays = false;   // "사부담"
    bool atDesk = false;          // "수납"
    double discountRate = 0;      // the workplace's DISRAT when it applies, else 0
    bool lifestyleItem = false;   // round "2" with an "LT016".."LT020" item in use
};

// Kinds other than cancer screening ("04", "14") and oral ("08") without a
// workplace package group: the oral items net against each other, the workplace
// may take the insurance share, its discount applies unless paid at the desk,
// I and C are rounded to tens (halves up) and P = C + I; a second-round visit
// with a lifestyle item adds 4,500 to I.
Amounts GeneralAmounts(const std::vector<ChargeGroup>& groups, const GeneralAmountInput& in);

// The steps every general amount rule shares, for the rules that gather their
// groups otherwise (the burden correction of the help menu):
// the dental pair (insurance sum g of "OY007", list sum h of "OY0071") into C and I;
void AddDental(qint64 g, qint64 h, double& c, double& i);
// then the workplace taking I, the discount unless paid at the desk, I and C
// rounded to tens, P = C + I and the second round's 4,500 for a lifestyle item.
Amounts SettleAmounts(double c, double i, const GeneralAmountInput& in);

// The amount taken at the desk: the form's "수납할금액" when paid at the desk
// (the workplace amount then becomes 0) or for cancer screening, else 0.
qint64 AmountDue(Amounts& a, bool atDesk, const QString& EXMKND, qint64 formDue);

}  // namespace rcpt
