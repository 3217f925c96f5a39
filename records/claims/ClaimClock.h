#pragma once
// The split date of the receipt lists on the program's day.
#include <QString>

namespace claims {

// The split date of the receipt lists: 1 March of today's year, "YYYY0301".
QString splitDate();

}  // namespace claims
