#pragma once
// Rules shared by the visit, receipt and exchange records: the billed workplace,
// the first-round window and closing states.
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"

// The workplace a visit is billed to (CSTCD2): the state-funded workplace "H2347"
// when NATITP is exactly "Y", else the visit's own workplace.
QString BilledWorkplace(const QString& NATITP, const QString& CUSTCD);

// First day of the window in which a later round looks for its first round:
// 365 days before the examination date ORDDAT ("YYYYMMDD"); the window ends on
// ORDDAT itself. db::ConversionError when ORDDAT is not a date.
QString FirstRoundWindowStart(const QString& ORDDAT);

// The condition a closing writer adds for its ClosingState: "I" the rows not yet
// closed (MAGDAT empty), "D" the closed ones. Any other state is refused with a
// db::DbError naming the operation, before anything runs.
QString ClosingWriteCondition(const db::Dialect& d, const QString& ClosingState, const char* operation,
                              const QString& column = QStringLiteral("MAGDAT"));
// The same for a reader: any other state adds no condition (an empty text).
QString ClosingReadCondition(const db::Dialect& d, const QString& ClosingState,
                             const QString& column = QStringLiteral("MAGDAT"));

// The condition of a closing writer of the visits or receipts (table `owner`):
// the row has a money row (IMMAGAMT, cash or card) of ORDDAT to ORDDT2 that is
// stamped CLOSED, of EXMTYP where it is given, on the same visit and, for each of
// `also`, the same value (e.g. RECNUM of a receipt), and `where` (a condition on
// M and the owner) when given. Binds :ORDDAT, :ORDDT2, :CLOSED and :EXMTYP.
void ClosedMoneyCondition(db::Query& q, const QString& owner, const QStringList& also, const QString& ORDDAT,
                          const QString& ORDDT2, const QString& EXMTYP, const QString& CLOSED,
                          const QString& where = {});
