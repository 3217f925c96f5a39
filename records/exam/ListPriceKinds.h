#pragma once
// Kind types whose items are charged at the list price; every other kind type,
// an empty one too, at the insurance price. One list for the charge statements
// and for the rules that price a package without them.
#include <QChar>
#include <QLatin1String>
#include <QString>

namespace exam {

inline constexpr const char* kListPriceKinds = "('01', '06', '09', '10', '11', '15', '22', '96', '99')";

// Whether items of `kind` are charged at the list price.
inline bool ListPriced(const QString& kind)
{
    return !kind.isEmpty() && QLatin1String(kListPriceKinds).contains(QLatin1Char('\'') + kind + QLatin1Char('\''));
}

}  // namespace exam
