#pragma once
// An amount field the clerk types won into.
#include <QString>
#include <optional>

class TNumEdit;

namespace kit {

// Makes `field` take whole won only: an edit of the clerk's that leaves a
// fraction of a won in it ("2500.5", typed or pasted) is taken back and refused
// in words (fmt::NotWholeWonWords of `caption`); "2500." and "2500.0" are whole
// won. Called before the screen connects its own handlers to the field's edits,
// so that they read what the field keeps.
void WholeWonOnly(TNumEdit* field, const QString& caption);

// The whole won the field holds, read by the kit's reader; nothing for a text
// that is no whole won.
std::optional<qint64> TypedWon(const TNumEdit* field);

}  // namespace kit
