#pragma once
// What a rule answers when it refuses an action: the whole of what the clerk is
// told and, when one entry is at fault, the control that takes the cursor. A rule
// returns std::optional<qvs::Refused>, none when the action may go on; a save that
// meets one inside its transaction throws db::Refusal with its words.
#include <QString>
#include <utility>

namespace qvs {

struct Refused {
    Refused(QString words, QString focus = {}) : words(std::move(words)), focus(std::move(focus)) {}
    QString words;
    QString focus;  // the control's object name; empty when the refusal is of no one entry
    friend bool operator==(const Refused&, const Refused&) = default;
    // Told as a text, a refusal is its words.
    friend bool operator==(const Refused& r, const QString& words) { return r.words == words; }
};

}  // namespace qvs
