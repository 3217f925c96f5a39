#pragma once
// Korean particles that follow a word, chosen by the sound the word ends with.
#include <QString>

namespace korean {

// The word followed by the subject particle its last sound takes: "이" after a
// final consonant ("고딕이"), "가" after a vowel ("굴림체가"); a digit as it is
// read ("3이", "2가"); "이(가)" after anything else (a Latin name, a sign).
QString WithSubject(const QString& word);

}  // namespace korean
