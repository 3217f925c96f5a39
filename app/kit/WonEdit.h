#pragma once
// The one rule of a field where the clerk types money.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class TNumEdit;

namespace kit {

// The most a money field takes without a bound of its own: fifteen digits, which
// the field shows digit for digit (it keeps fifteen significant digits).
inline constexpr qint64 kMostWon = 999'999'999'999'999;

// A field that takes at most `most()` won (what is owed, which the program puts
// into it), more refused in `words()`. Without `most`: at most kMostWon.
struct WonLimit {
    std::function<qint64()> most;
    std::function<QString()> words;
};

// Makes `field` take whole won from 0 up to its limit only, as the clerk types or
// pastes it:
// - the thousands comma is no refusal ("4,000" typed is 4000), nor "2500." or
//   "2500.0";
// - anything else is refused at once in the words of what was wrong, the field
//   named by `caption`: a minus (fmt::NegativeWonWords), a fraction of a won
//   (fmt::NotWholeWonWords), letters or a card swiped into it
//   (fmt::NotDigitsWords), more than the limit (its words, or
//   fmt::AtMostWonWords of kMostWon);
// - a refused paste, or a typed fraction, is taken back: the field keeps what the
//   clerk had typed before it;
// - a refused key (a minus, a letter, a digit too many) takes back the whole
//   typing, and the keys that follow it at once (the rest of a card swiped) go
//   with it;
// - taken back over what the program wrote, the field shows that again, or, with
//   `limit` (a proposal of what is owed), is left empty.
// So the field never shows a number the clerk did not type, nor more than that.
// A value the screen sets is never refused. Called before the screen connects
// its own handlers to the field's edits, so that they read what the field keeps.
void WholeWonOnly(TNumEdit* field, const QString& caption, const WonLimit& limit = {});

// The whole won the field holds, read by the kit's reader (an empty field is 0);
// nothing for a text that is no whole won. Every read of an amount field, typed
// or filled by the program, goes through it.
std::optional<qint64> TypedWon(const TNumEdit* field);

// A typed amount a save takes: TypedWon, or, for a field holding no whole won,
// the words of the fraction said, the field given the focus, and nothing.
std::optional<qint64> TakeWon(TNumEdit* field, const QString& caption);

}  // namespace kit
