#pragma once
// The cancer result entry for claims without a window: the visit's header with
// its classes, amounts and organ tabs, the claim amounts that the cancer classes
// make of the visit's packages and added items, and the questionnaire's save with
// those amounts in one transaction.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>
#include "records/visit/VisitKey.h"
#include "screens/results/ResultQuestionnaires.h"

namespace req131 {

// ---- The visit header ----

struct Header {
    bool found = false;
    QString HEALCD, healthName;  // the health centre and its name ("HLC")
    bool HEALTP = false;
    // CANTP1..CANTP5 as item indices; -1 (no item) for a blank or no digit.
    std::array<int, 5> classes{{-1, -1, -1, -1, -1}};
    // The six panels: package total (PKGAMT + PADAMT + CADAMT + IADAMT), CSTAMT,
    // CADAMT, INSAMT, IADAMT, PADAMT; an amount that is no number counts 0.
    qint64 package = 0, workplace = 0, workplaceAdded = 0, insurer = 0, insurerAdded = 0, personalAdded = 0;
    QList<int> organs;  // order types 1..5 of the visit's packages on ORDDAT
};
Header LoadHeader(const VisitDay& v);

// A stored class as the item index it selects (-1 for none or no digit).
int ClassItem(const QString& stored);

// The health centre of the visit written as typed (HEALTP "Y"/"N").
bool SaveHealthCentre(const VisitKey& key, const QString& HEALCD, bool HEALTP);

// ---- The claim amounts ----

// One row of the visit's package sums: "Y1012" or "EXMSUM" per order type.
struct PackageSum {
    QString EXMCOD, ORDTYP, INSAMT;
};
// One used added item with its master prices.
struct AddedItem {
    QString EXMCOD, ADDTYP, CELTYP, price, insurancePrice;
};
// What an added item is written with.
struct AddedAmount {
    QString EXMCOD, ADDTYP;
    qint64 patient = 0, insurer = 0;
};
struct Amounts {
    bool packaged = false;  // package rows found: total and insurer computed
    qint64 total = 0, insurer = 0;
    std::vector<AddedAmount> added;  // the items whose amounts change
    bool anyAdded = false;           // IADAMT written
    qint64 insurerAdded = 0;
};
// The amounts of the classes ("1" 없음, "2" 100%, "3" 10%, "0" none) by the
// examination date's rules: before 20100809 each cancer's consultation with its
// screening, from then on one consultation per visit; a 10% class pays 90%; the
// workplace "H2309" pays the whole total and no patient part; added items priced
// as fixed before 20100701.
Amounts ComputeAmounts(const QString& ORDDAT, const std::array<QString, 5>& classes,
                       const std::vector<PackageSum>& sums, const std::vector<AddedItem>& added,
                       const QString& EXMKND, const QString& CUSTCD);

enum class Saved { Inserted, Updated, Missing };
// The questionnaire row (inserted or updated), the visit's classes and amounts
// (without package rows the stored PKGAMT, CSTAMT and INSAMT are kept), the added
// items and IADAMT, in one transaction; nothing when the visit is gone.
Saved SaveQuestionnaire(const VisitDay& v, const rlt011::Columns& answers, const std::array<QString, 5>& classes,
                        const QString& CUSTCD);
QString SavedMessage(Saved s);

}  // namespace req131
