#pragma once
// The steps the payments' events (PaymentRules.cpp) and the card terminal's
// requests (CardRequests.cpp) share; included by those two files only.
#include "records/visit/RIMRECEMT.h"
#include "screens/reception/PaymentRules.h"

#include <QString>
#include <optional>

namespace pay {

// The receipt's key into a row of the receipts or of the card requests.
template <class Row>
void payKeyInto(Row& r, const ReceiptKey& k)
{
    k.into(r);
    r.RECDAT = k.RECDAT;
    r.RECNUM = k.RECNUM;
}

// The receipt of the key, held until the transaction ends; false when it has none.
bool payReadReceipt(const ReceiptKey& k, IMRECEMTRow& row);
// An event a rule refused, in its words; `stale`, the receipt or its visit
// changed since the screen read them.
EventResult payRefused(const qvs::Refused& why, bool stale = false);
// A refusal in the words given.
EventResult payRefusal(const char* text);
// The payments' turn on the charge rows, an event's first statement.
void payTakeTurn();
// Why a change of the visit's receipts (`ofReceipt`: of that receipt) is refused
// while a card request on them is open; none when none is.
std::optional<qvs::Refused> payOpenCardWords(const ReceiptKey& k, bool ofReceipt);

}  // namespace pay
