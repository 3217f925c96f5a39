#pragma once
// What the closing's files share and no screen calls: the outbox's writers and
// the labels of a run's rows.
#include "screens/exchange/ClosingRules.h"

#include <concepts>
#include <type_traits>

namespace closing {

// Records a row's posting in the outbox (QVSPOSTQ), in the row's transaction.
void closingEnqueue(const char* kind, bool close, const QString& date, const QString& label, const QStringList& values);

// The fields of a row its posting carries, in the order the outbox keeps them:
// the one list both the packing and the unpacking read, named whatever the order
// of the row's own fields.
template <class Row, class F>
requires std::same_as<std::remove_const_t<Row>, PaymentRow>
void closingFields(Row& r, F&& f)
{
    f(r.rcpdat), f(r.key.PATNUM), f(r.patnme), f(r.custnm), f(r.amount), f(r.saupno), f(r.key.EXMDAT);
    f(r.key.EXMSBK), f(r.key.EXMTYP), f(r.key.EXMKND), f(r.key.EXMSEQ), f(r.orddat), f(r.recdat), f(r.recnum);
    f(r.resno);
}
template <class Row, class F>
requires std::same_as<std::remove_const_t<Row>, ClaimRow>
void closingFields(Row& r, F&& f)
{
    f(r.saupno), f(r.amount), f(r.group);
}
template <class Row, class F>
requires std::same_as<std::remove_const_t<Row>, DepositRow>
void closingFields(Row& r, F&& f)
{
    f(r.saupno), f(r.group), f(r.recnum), f(r.amount), f(r.recdat);
}
// A row's values of its posting.
template <class Row>
QStringList closingValues(const Row& r)
{
    QStringList out;
    closingFields(r, [&](const QString& v) { out << v; });
    return out;
}
// The row a posting's values name (the fields it carries; the others empty).
template <class Row>
Row closingRowOf(const QStringList& values)
{
    Row r;
    int i = 0;
    closingFields(r, [&](QString& v) { v = values.value(i++); });
    return r;
}
// A payment line's values of its posting; signed: the line's own amount with its
// sign (a refund line is posted reversed).
QStringList closingPaymentValues(const PaymentRow& r, bool signedAmount = false);
// Sends what is unsent once a row's transaction is committed; a posting the link
// refuses (RunResult::unsent) stops the run.
bool closingFlush(RunResult& result);

// The deposits' rule of one row, asked by its writer inside the row's transaction:
// a deposit whose invoice or unit is not closed now is refused (ClaimReopened when
// the list showed its claim closed, else ClaimNotClosed), named with its claim.
std::optional<RuleRefused> claimNotClosed(const DepositRow& r, const QString& date);

// A run's row as the status line and its messages name it.
QString closingPaymentLabel(const PaymentRow& r, const QString& date);
QString closingClaimLabel(const QString& date, const QString& taxdat, const QString& taxnum);

}  // namespace closing
