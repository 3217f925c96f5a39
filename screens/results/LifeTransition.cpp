#include "screens/results/LifeTransition.h"
#include "app/common/Decimal.h"
#include "app/common/Utilities.h"

#include <climits>
#include <cmath>

namespace lifetx {

namespace {

Question asked(int items) { return {std::vector<int>(size_t(items), 0), false}; }
Question points(std::vector<int> p) { return {std::move(p), true}; }
std::vector<Question> repeat(int n, const Question& q) { return std::vector<Question>(size_t(n), q); }
std::vector<Question> join(std::initializer_list<std::vector<Question>> parts)
{
    std::vector<Question> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Items of the drinking frequency questions; injury questions 9 and 10 score 2 x (d - 1).
const Question kOften = points({0, 2, 4, 1, 3});
const Question kInjury = points({0, 2, 4});
// Days of the exercise questions: "0" .. "6", "7+".
const Question kDays = points({0, 1, 2, 3, 4, 5, 6, 7});
// The nutrition items: habits A and B, the weekly questions (2 x d - 1), food groups.
const Question kHabitA = points({5, 1, 3});
const Question kHabitB = points({1, 5, 3});
const Question kWeekly = points({1, 3, 5});
const Question kFoods = points({5, 3, 1});
const Question kDepression = points({0, 1, 2, 3});
const Question kDepressionReversed = points({3, 2, 1, 0});
const Question kYesPoint = points({1, 0});
const Question kNoPoint = points({0, 1});
const Question kCognition = points({0, 1, 2});

std::vector<Band> bands(std::initializer_list<Band> b)
{
    std::vector<Band> v(b);
    v.back().upTo = INT_MAX;
    return v;
}

const std::vector<Band> kNutritionBands = bands({{25, "나쁨"}, {35, "보통"}, {0, "양호"}});
const std::vector<Band> kDepressionBands40 = bands({{20, "정상"}, {24, "경계상태"}, {0, "우울증의심"}});

std::vector<Question> depression40()
{
    std::vector<Question> q = repeat(20, kDepression);
    for (int reversed : {5, 10, 15})
        q[size_t(reversed - 1)] = kDepressionReversed;
    return q;
}

std::vector<Question> depression66()
{
    std::vector<Question> q = repeat(15, kYesPoint);
    for (int byNo : {1, 5, 7, 11, 13})
        q[size_t(byNo - 1)] = kNoPoint;
    return q;
}

std::vector<Topic> makeTopics()
{
    return {
        {.code = "1",
         .place = "TAB01",
         .item = "LT003",
         .name = "흡연",
         .questions = join({{asked(4), asked(8), points({3, 1, 2, 0}), points({1, 0}), points({1, 0}),
                             points({0, 2, 1, 3}), points({1, 0}), points({1, 0})}}),
         .shown = bands({{3, "낮음"}, {6, "중간"}, {0, "높음"}}),
         .stored = {}},
        {.code = "2",
         .place = "TAB02",
         .item = "LT005",
         .name = "음주",
         .questions = join({{kOften, points({0, 3, 1, 4, 2})}, repeat(6, kOften), {kInjury, kInjury}}),
         .shown = bands({{11, "적정"}, {14, "위험"}, {25, "알코올남용"}, {0, "알코올의존"}}),
         .stored = bands({{7, "적정"}, {14, "위험"}, {25, "알코올남용"}, {0, "알코올의존"}})},
        {.code = "3",
         .place = "TAB03",
         .item = "LT009",
         .name = "운동",
         .questions = join({repeat(3, kDays), repeat(7, asked(2))}),
         .shown = bands({{1, "부족"}, {4, "기본"}, {0, "충분"}}),
         .stored = {}},
        {.code = "4",
         .place = "TAB04",
         .item = "LT021",
         .name = "영양",
         .questions = join({repeat(4, kHabitA), {kWeekly, kWeekly, kHabitB, kHabitA, kWeekly, kHabitB, kFoods}}),
         .shown = kNutritionBands,
         .stored = {}},
        {.code = "9",
         .place = "TAB09",
         .item = "LT021",
         .name = "영양",
         .questions = join({repeat(4, kHabitA), {kWeekly, kWeekly, kHabitB, kHabitB, kHabitA, kFoods, kWeekly}}),
         .shown = kNutritionBands,
         .stored = {}},
        {.code = "5",
         .place = "TAB05",
         .item = "LT007",
         .name = "비만",
         .questions = {asked(2), asked(4), asked(3)},
         .shown = {},
         .stored = {}},
        {.code = "6",
         .place = "TAB06",
         .item = "LT012",
         .name = "우울증(만40세)",
         .questions = depression40(),
         .shown = kDepressionBands40,
         .stored = {}},
        {.code = "7",
         .place = "TAB07",
         .item = "LT013",
         .name = "우울증(만66세)",
         .questions = depression66(),
         .shown = bands({{9, "정상"}, {11, "경계상태"}, {0, "우울증의심"}}),
         .stored = {}},
        {.code = "8",
         .place = "TAB08",
         .item = "LT015",
         .name = "인지기능장애(만66세)",
         .questions = repeat(15, kCognition),
         .shown = bands({{5, "정상"}, {0, "인지기능저하"}}),
         .stored = {}},
    };
}

int digitAt(const std::vector<int>& digits, size_t i) { return i < digits.size() ? digits[i] : 0; }

// The days of an exercise question: its digit less one.
int exerciseDays(const std::vector<int>& digits, size_t i) { return qMax(0, digitAt(digits, i) - 1); }

}  // namespace

const std::vector<Topic>& Topics()
{
    static const std::vector<Topic> all = makeTopics();
    return all;
}

const Topic* TopicOf(const QString& code)
{
    for (const Topic& t : Topics())
        if (t.code == code)
            return &t;
    return nullptr;
}

std::optional<QString> NutritionTopic(const QString& examYear)
{
    bool ok = false;
    const int year = examYear.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return year >= 2009 ? QStringLiteral("9") : QStringLiteral("4");
}

Answers ReadAnswers(const Topic& t, const QString& queval)
{
    Answers a;
    a.digits.assign(t.questions.size(), 0);
    for (size_t i = 0; i < t.questions.size(); ++i) {
        const QChar c = i < size_t(queval.size()) ? queval.at(qsizetype(i)) : QChar();
        const int d = c.isDigit() ? c.digitValue() : -1;
        if (d < 0 || d > t.questions[i].items()) {
            a.bad = true;
            continue;
        }
        a.digits[i] = d;
    }
    return a;
}

QString AnswerString(const std::vector<int>& digits)
{
    QString s;
    for (int d : digits)
        s += QChar(u'0' + qBound(0, d, 9));
    return s;
}

int Score(const Topic& t, const std::vector<int>& digits)
{
    int sum = 0;
    for (size_t i = 0; i < t.questions.size(); ++i) {
        const Question& q = t.questions[i];
        const int d = digitAt(digits, i);
        if (q.scored && d >= 1 && d <= q.items())
            sum += q.points[size_t(d - 1)];
    }
    return sum;
}

QString BandOf(const std::vector<Band>& bands, int score)
{
    for (const Band& b : bands)
        if (score <= b.upTo)
            return b.text;
    return {};
}

QString ShownCategory(const Topic& t, const std::vector<int>& digits) { return BandOf(t.shown, Score(t, digits)); }

QString StoredCategory(const Topic& t, const std::vector<int>& digits)
{
    const int score = Score(t, digits);
    if (t.code == u"3") {
        // Exercise is stored by its kinds of days, not by the shown bands.
        if (score >= 7)
            return QStringLiteral("충분");
        if (exerciseDays(digits, 0) >= 3 || exerciseDays(digits, 1) + exerciseDays(digits, 2) >= 5)
            return QStringLiteral("기본");
        return score <= 3 ? QStringLiteral("부족") : QStringLiteral("기본");
    }
    return BandOf(t.stored.empty() ? t.shown : t.stored, score);
}

std::optional<double> ReadNumber(const QString& text, bool* bad)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        if (bad)
            *bad = true;
        return std::nullopt;
    }
    return v;
}

std::optional<double> BodyMassIndex(const QString& heightCm, const QString& weightKg, bool* bad)
{
    bool wrong = false;
    const std::optional<double> h = ReadNumber(heightCm, &wrong);
    const std::optional<double> w = ReadNumber(weightKg, &wrong);
    if (h && *h <= 0)
        wrong = true;
    if (bad)
        *bad = wrong;
    if (wrong || !h || !w)
        return std::nullopt;
    const auto bmi = dec::BodyMassIndex(heightCm, weightKg);
    if (!bmi)
        return std::nullopt;
    return bmi->rounded(1).toDouble();
}

QString BodyMassText(double index) { return QString::number(index, 'g', 12); }

QString ObesityCategory(double index)
{
    if (index < 18.5)
        return QStringLiteral("저체중");
    if (index < 25)
        return QStringLiteral("정상");
    if (index < 30)
        return QStringLiteral("비만");
    return QStringLiteral("고도비만");
}

}  // namespace lifetx
