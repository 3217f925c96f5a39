#pragma once
// The life-transition assessment topics: their questions with the points of
// each answer item, the score and the category bands shown on the tab and
// stored as the topic's item result, and the body-mass index. Answers are the
// digits of an assessment row's QUEVAL: the position of the chosen item from 1,
// 0 for no answer.
#include <QString>
#include <optional>
#include <vector>

namespace lifetx {

// One question: the points of its items in item order; not scored when asked and
// stored only (its items still bound what a stored digit may be).
struct Question {
    std::vector<int> points;
    bool scored = true;
    int items() const { return int(points.size()); }
};

// A score up to and including `upTo` gets the text; the last band takes the rest.
struct Band {
    int upTo;
    QString text;
};

struct Topic {
    QString code;   // QUETYP of the assessment row
    QString place;  // "TAB01" .. "TAB09"
    QString item;   // EXMCOD whose result carries the category
    QString name;   // the topic's name in notices
    std::vector<Question> questions;
    std::vector<Band> shown;
    std::vector<Band> stored;  // empty: as shown
    // Obesity: no score; the category comes from the body-mass index.
    bool byBodyMass() const { return code == u"5"; }
};

// The nine topics in the order of their tabs: smoking "1", drinking "2",
// exercise "3", nutrition "4" (up to 2008) and "9" (from 2009), obesity "5",
// depression "6" (at 40) and "7" (at 66), cognition "8".
const std::vector<Topic>& Topics();
// The topic of a code; null for any other.
const Topic* TopicOf(const QString& code);
// The nutrition topic of an examination year: "9" from 2009, "4" before; nothing
// for a year that is no whole number.
std::optional<QString> NutritionTopic(const QString& examYear);

// The answers of a stored QUEVAL, one digit per question. A position that is
// missing, no digit, or past its question's items loads as no answer and marks
// the string bad.
struct Answers {
    std::vector<int> digits;
    bool bad = false;
};
Answers ReadAnswers(const Topic& t, const QString& queval);
// The QUEVAL of the answers.
QString AnswerString(const std::vector<int>& digits);

// The sum of the scored questions' points; no answer scores 0.
int Score(const Topic& t, const std::vector<int>& digits);
// The category the tab shows, and the one stored in the item result. Obesity has
// none here (ObesityCategory).
QString ShownCategory(const Topic& t, const std::vector<int>& digits);
QString StoredCategory(const Topic& t, const std::vector<int>& digits);
// The band of a score.
QString BandOf(const std::vector<Band>& bands, int score);

// A typed number; nothing for an empty text. `bad` is set for a text that is no number.
std::optional<double> ReadNumber(const QString& text, bool* bad);
// Weight / (height in metres)^2 rounded half up to one decimal; nothing when a
// value is empty, no number, or the height is not above 0 (then `bad`).
std::optional<double> BodyMassIndex(const QString& heightCm, const QString& weightKg, bool* bad);
// The index as typed into its edit: the shortest decimal text ("22.5", "25").
QString BodyMassText(double index);
// Below 18.5 "저체중", below 25 "정상", below 30 "비만", else "고도비만"; each
// band up to the next bound, so 24.95 is still "정상".
QString ObesityCategory(double index);

}  // namespace lifetx
