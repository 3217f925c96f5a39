#pragma once
// Codes numbered from a code-table counter ("QU1"/"1", "PE1"/"1" ...): a letter and
// the number zero-padded to four digits. The new-code buttons only propose one;
// the save draws it in the insert's transaction.
#include "platform/db/Errors.h"

#include <QString>
#include <functional>

namespace ctrcode {

// A counter row whose last number is not a whole number: no code is issued.
class CounterError : public db::Refusal {
public:
    using Refusal::Refusal;
};

// prefix + the number zero-padded to four digits (five and more are not cut).
QString Code(const QString& prefix, qint64 number);

// The number a new-code button shows: the counter's last number plus one, 1
// without a counter row or with an empty one. Writes nothing.
qint64 Proposed(const QString& counter);

// Draws the next number of the counter inside the open transaction (the counter
// row stays locked until it ends) and returns the first code prefix + number that
// `taken` does not report, passing over codes stored ahead of the counter.
QString Draw(const QString& counter, const QString& prefix, const std::function<bool(const QString& code)>& taken);

}  // namespace ctrcode
