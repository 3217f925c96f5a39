#pragma once
// The insurance-card numbers of the claim screens' visits without a window:
// storing one, looking them up at the eligibility service, the list of the
// third tab and the sheets of the unnumbered visits.
#include "app/link/Eligibility.h"
#include "screens/claims/ClaimLists.h"

#include <QList>
#include <QStringList>

namespace insclaim {

// What a card-number save found: the row as listed against the visit held, one
// line each (kit::ListChanges); empty when the number was stored.
struct CardSave {
    QStringList changes;
    bool stored() const { return changes.isEmpty(); }
};
// Stores the number (trimmed, empty clears it) on the examinee of the visit's
// resident number, when there is one, and on the visit with its insurance class,
// in one transaction that first holds the visit and compares it with the row as
// listed (state, the family's claim number, insurance class and number): a visit
// claimed, withdrawn, gone or renumbered since writes nothing and is named.
// The row takes the number and its mark.
CardSave storeCardNumber(const Family& family, CandidateRow& visit, const QString& number);

// One look-up for the visit; nothing is stored.
elig::Answer lookUpCardNumber(const CandidateRow& visit);

struct LookUpRun {
    int stored = 0;
    QString message;      // the failed look-up's message; the run ended there
    QStringList changes;  // the rows changed since the list, passed over (storeCardNumber)
};
// A look-up for every visit without a number, from the top: a number found is
// stored (storeCardNumber); an answer without one leaves the row as it is, as
// does a row changed since the list (named in `changes`, the run goes on); a
// failed look-up ends the run, the rows before it keeping what was stored.
LookUpRun lookUpMissingCardNumbers(const Family& family, std::vector<CandidateRow>& rows);

// Which visits the third tab lists ("전체", "Yes", "No").
enum class CardFilter { All, With, Without };
// Its order: "ORD" examination date, "PNO" examinee number, "PNM" name; "A" ascending.
struct CardOrder {
    QString key = QStringLiteral("ORD");
    QString direction = QStringLiteral("D");
};
// The next order after a click on heading cell `column` (1, 2 or 3); the same order otherwise.
CardOrder nextCardOrder(const CardOrder& order, int column);
// The unclaimed general visits of the filters, chosen by the filter and sorted.
std::vector<CandidateRow> loadCardList(const Filters& filters, CardFilter filter, const CardOrder& order);
void sortCardList(std::vector<CandidateRow>& rows, const CardOrder& order);

// The export under the visit list: the heading and one row per visit, each of
// the running number, examinee number, name, resident number shown with "-",
// insurance number, examination date and workplace; a numbered visit's row
// left blank, so that sheet row i is list row i.
QList<QStringList> missingNumberSheet(const std::vector<CandidateRow>& rows);
QString missingNumberTitle(const QString& kindText);

// "800101-1234567" for a 13-digit number, any other as stored.
QString shownResidentNumber(const QString& resno);

}  // namespace insclaim
