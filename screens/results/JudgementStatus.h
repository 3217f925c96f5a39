#pragma once
// The judgement status list's rules, callable without a window.
#include <QString>

namespace jug020 {

// The code shown for a finding's judgement type: a type beginning with "Z"
// shows its second character ("A" when it has none), any other type as it is.
QString ShownCode(const QString& JUGTYP);

}  // namespace jug020
