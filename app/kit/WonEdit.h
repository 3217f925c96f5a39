#pragma once
// The one rule of a field where the clerk types money.
#include <QString>
#include <functional>
#include <optional>

class TNumEdit;

namespace kit {

// What a money field takes beyond whole won: at most `most()` won, refused in
// `words()` (without `most`: no upper bound and no minus refused).
struct WonLimit {
    std::function<qint64()> most;
    std::function<QString()> words;
};

// Makes `field` take whole won only, as the clerk types or pastes it:
// - the thousands comma is no refusal ("4,000" typed is 4000), nor "2500." or
//   "2500.0";
// - an edit that leaves a fraction of a won ("100.5") is taken back at once and
//   refused in words (fmt::NotWholeWonWords of `caption`): the field keeps what
//   the clerk had typed before it, or is left empty where the program wrote the
//   text, so it never holds more than the clerk typed;
// - a character that is no part of an amount (letters, a card swiped into the
//   field) and, with `limit`, a minus or a digit that makes more than most() are
//   dropped; once the typing ends the field is left empty and the clerk told in
//   `limit`'s words (else those of the fraction).
// A value the screen sets is never refused. Called before the screen connects
// its own handlers to the field's edits, so that they read what the field keeps.
void WholeWonOnly(TNumEdit* field, const QString& caption, const WonLimit& limit = {});

// The whole won the field holds, read by the kit's reader (an empty field is 0);
// nothing for a text that is no whole won. Every read of a typed amount goes
// through it.
std::optional<qint64> TypedWon(const TNumEdit* field);

// A typed amount a save takes: TypedWon, or, for a field holding no whole won,
// the words of the fraction said, the field given the focus, and nothing.
std::optional<qint64> TakeWon(TNumEdit* field, const QString& caption);

}  // namespace kit
