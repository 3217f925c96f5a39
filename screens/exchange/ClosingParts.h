#pragma once
// What the closing's files share and no screen calls: the outbox's writers and
// the labels of a run's rows.
#include "screens/exchange/ClosingRules.h"

namespace closing {

// Records a row's posting in the outbox (QVSPOSTQ), in the row's transaction.
void closingEnqueue(const char* kind, bool close, const QString& date, const QString& label, const QStringList& values);
// A payment line's values of its posting; signed: the line's own amount with its
// sign (a refund line is posted reversed).
QStringList closingPaymentValues(const PaymentRow& r, bool signedAmount = false);
// Sends what is unsent once a row's transaction is committed; a posting the link
// refuses (RunResult::unsent) stops the run.
bool closingFlush(RunResult& result);

// A run's row as the status line and its messages name it.
QString closingPaymentLabel(const PaymentRow& r, const QString& date);
QString closingClaimLabel(const QString& date, const QString& taxdat, const QString& taxnum);

}  // namespace closing
