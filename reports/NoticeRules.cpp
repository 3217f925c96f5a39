/*
 * Turns stored answers, measured values and judgement lines into the class numbers, box names and
 * texts that a result notice prints. The functions keep no state between calls and report what
 * they choose by return value, so the caller marks the boxes. Scores go through the lifetx topic
 * tables, while pressure values are first classed one by one and then joined into one box. Texts
 * that are no number give an empty optional, which a caller must keep apart from class 0.
 */
#include "reports/NoticeRules.h"

#include "reports/Appraisal.h"
#include "screens/results/LifeTransition.h"

namespace notice {

namespace {

// Digit i (1-based) of the answers; -1 when missing or no digit.
int noticeDigit(const QString& s, int i)
{
    // Answers may be shorter than the questionnaire, so a position past the end gives -1 instead
    // of reading outside the text.
    if (i < 1 || i > s.size())
        return -1;
    const QChar c = s.at(i - 1);
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

// Positions count from 1 as in noticeDigit; a short field or a letter other than capital "Y" reads
// as not set.
bool noticeFlag(const QString& s, int pos)
{
    return pos >= 1 && pos <= s.size() && s.at(pos - 1) == u'Y';
}

}  // namespace

int TopicScore(const QString& topic, const QString& q)
{
    // ReadAnswers and Score need the topic's own table, so the lookup comes first and a null
    // result ends in score 0.
    const lifetx::Topic* t = lifetx::TopicOf(topic);
    return t ? lifetx::Score(*t, lifetx::ReadAnswers(*t, q).digits) : 0;
}

QString NutritionAnswerType(const QString& examYear)
{
    // toInt gives 0 for an empty or non-numeric year, so such a year takes the "4" branch.
    return examYear.toInt() <= 2008 ? QStringLiteral("4") : QStringLiteral("9");
}

// Boxes are appended in the order of the tables below, not by answer position. A value that
// matches no table entry adds nothing, and an unknown topic returns empty marks.
TopicMarks LifestyleMarks(const QString& topic, const TopicSheet& s)
{
    TopicMarks m;
    auto box = [&](const char* name) { m.boxes << QLatin1String(name); };
    auto pick = [&](const QString& value, std::initializer_list<std::pair<const char*, const char*>> table) {
        for (const auto& [v, name] : table)
            if (value == QLatin1String(v))
                box(name);
    };
    auto flags = [&](const QString& field, std::initializer_list<std::pair<int, const char*>> table) {
        for (const auto& [pos, name] : table)
            if (noticeFlag(field, pos))
                box(name);
    };
    // The topic's long text has no box of its own in the answers; its mere presence marks the last
    // "ql_ord" box of topics 2 to 5.
    const bool linked = !s.text.isEmpty();
    if (topic == u"1") {
        pick(s.ANS120, {{"1", "ql_jug1311"}, {"2", "ql_jug1312"}, {"3", "ql_jug1313"}});
        flags(s.ANS130, {{1, "ql_ord1311"}, {2, "ql_ord1312"}, {4, "ql_ord1313"}});
    } else if (topic == u"2") {
        pick(s.ANS110, {{"1", "ql_jug1321"}, {"2", "ql_jug1323"}, {"3", "ql_jug1322"}, {"4", "ql_jug1323"}});
        // The whole text is compared, so one "Y" in any of the five places is enough to mark this
        // single box.
        if (s.ANS120 != u"NNNNN")
            box("ql_ord1321");
        if (s.ANS125 != u"NN")
            box("ql_ord1322");
        if (linked)
            box("ql_ord1323");
    } else if (topic == u"3") {
        pick(s.ANS110, {{"1", "ql_jug1331"}, {"2", "ql_jug1332"}, {"3", "ql_jug1333"}});
        flags(s.ANS120, {{1, "ql_ord1331"}, {4, "ql_ord1332"}, {3, "ql_ord1333"}, {7, "ql_ord1334"}, {9, "ql_ord1335"},
                         {10, "ql_ord1336"}});
        // Position 11 carries free text: the box and the text label beside it are set together, so
        // the text appears only with its box.
        if (noticeFlag(s.ANS120, 11)) {
            box("ql_ord1337");
            m.texts.append({QStringLiteral("ql_ord13370"), s.ANS125});
        }
        if (linked)
            box("ql_ord1338");
        pick(s.ANS121, {{"1", "ql_ort1331"}, {"2", "ql_ort1332"}, {"3", "ql_ort1333"}});
        if (s.ANS121 == u"4") {
            box("ql_ort1334");
            m.texts.append({QStringLiteral("ql_ort13340"), s.ANS126});
        }
        pick(s.ANS122, {{"1", "ql_orf1331"}, {"2", "ql_orf1332"}, {"3", "ql_orf1333"}});
    } else if (topic == u"4") {
        pick(s.ANS110, {{"1", "ql_jug1341"}, {"2", "ql_jug1342"}, {"3", "ql_jug1343"}});
        // ANS120 holds three groups: positions 1-4, 5-8 and 9-10. A group's heading box is marked
        // when its part is not all "N", then its detail boxes follow. mid() counts from 0 but
        // noticeFlag from 1: "NNNNNYNNNN" has position 6 set, mid(4, 4) is "NYNN", and the result
        // is ql_ord1342 with ql_ord13421.
        if (s.ANS120.mid(0, 4) != u"NNNN") {
            box("ql_ord1341");
            flags(s.ANS120, {{1, "ql_ord13411"}, {2, "ql_ord13412"}});
            if (noticeFlag(s.ANS120, 3) || noticeFlag(s.ANS120, 4))
                box("ql_ord13413");
        }
        if (s.ANS120.mid(4, 4) != u"NNNN") {
            box("ql_ord1342");
            if (noticeFlag(s.ANS120, 5) || noticeFlag(s.ANS120, 6))
                box("ql_ord13421");
            flags(s.ANS120, {{7, "ql_ord13422"}, {8, "ql_ord13423"}});
        }
        if (s.ANS120.mid(8, 2) != u"NN") {
            box("ql_ord1343");
            flags(s.ANS120, {{9, "ql_ord13431"}, {10, "ql_ord13432"}});
        }
        if (linked)
            box("ql_ord1344");
    } else if (topic == u"5") {
        pick(s.ANS110, {{"1", "ql_jug1351"}, {"2", "ql_jug1352"}, {"3", "ql_jug1353"}, {"4", "ql_jug1354"}});
        if (s.ANS120 == u"1")
            box("ql_jug1355");
        flags(s.ANS150, {{1, "ql_ord1351"}, {2, "ql_ord1352"}, {5, "ql_ord1353"}, {3, "ql_ord1354"}, {6, "ql_ord1355"}});
        if (noticeFlag(s.ANS150, 9)) {
            box("ql_ord1357");
            m.texts.append({QStringLiteral("ql_ord13570"), s.ANS151});
        }
        if (linked)
            box("ql_ord1356");
    }
    return m;
}

std::optional<int> GlucoseClass(const QString& glucose)
{
    const std::optional<double> g = hra::Number(glucose);
    if (!g)
        return std::nullopt;
    // Compared as decimals without gaps: 99.5 is class 1, 125.9 class 2, 126 class 3. Unlike the
    // pressure classes, a "0" is classed here, as 1.
    return *g < 100 ? 1 : *g < 126 ? 2 : 3;
}

namespace {

// Classes "0".."5" by whole-number ranges: below the first bound 0, then each
// inclusive range, then the last bound and above.
std::optional<int> noticeClass(const QString& text, const int (&bounds)[5])
{
    const std::optional<double> v = hra::Number(text);
    if (!v || *v == 0)
        return std::nullopt;
    if (*v < bounds[0])
        return 0;
    // Ranges end one below the next bound, so fractions can fall between them. With systolic
    // bounds 120 and 130, 129 is class 1, 130 is class 2 and 129.5 matches no range and gives
    // nothing.
    for (int i = 0; i < 4; ++i)
        if (*v >= bounds[i] && *v <= bounds[i + 1] - 1)
            return i + 1;
    if (*v >= bounds[4])
        return 5;
    return std::nullopt;
}

}  // namespace

std::optional<int> SystolicClass(const QString& v)
{
    static const int b[5] = {120, 130, 140, 160, 180};
    return noticeClass(v, b);
}

std::optional<int> DiastolicClass(const QString& v)
{
    static const int b[5] = {80, 85, 90, 100, 110};
    return noticeClass(v, b);
}

std::optional<int> PressureBox(const QString& systolic, const QString& diastolic, int hypertensionFrom)
{
    // Must stay ahead of the lambda, which dereferences hra::Number without a check of its own.
    if (!hra::Number(systolic) || !hra::Number(diastolic))
        return std::nullopt;
    // A "0" value is not classed and counts as class 0; a value between two ranges
    // belongs to the range below the next bound, as the judgement screen classes it.
    auto cls = [](const QString& v, const std::optional<int>& c, const int (&b)[5]) {
        if (c)
            return *c;
        const double x = *hra::Number(v);
        if (x == 0)
            return 0;
        // Reached only by a value in a gap between ranges. Starting at 1 is enough because values
        // below b[0] already have class 0: 129.5 is under b[1] = 130 and becomes 1.
        for (int i = 1; i < 5; ++i)
            if (x < b[i])
                return i;
        return 5;
    };
    // These repeat the bounds of SystolicClass and DiastolicClass; a change to one set has to be
    // made in both places, or gap values are classed by other limits.
    static const int sb[5] = {120, 130, 140, 160, 180}, db[5] = {80, 85, 90, 100, 110};
    const int top = std::max(cls(systolic, SystolicClass(systolic), sb), cls(diastolic, DiastolicClass(diastolic), db));
    // 145 over 85 gives classes 3 and 2, so top is 3: box 2 with the default limit 4, box 3 when
    // hypertensionFrom is 3.
    return top == 0 ? 1 : top < hypertensionFrom ? 2 : 3;
}

int Depression20Score(const QString& q) { return TopicScore(QStringLiteral("6"), q); }

int Depression15Score(const QString& q) { return TopicScore(QStringLiteral("7"), q); }

// Zeros, missing positions and non-digits add nothing. "3102" with count 4 gives 2 + 0 + 0 + 1 =
// 3.
int DigitSum(const QString& q, int count)
{
    int s = 0;
    for (int i = 1; i <= count; ++i)
        if (const int d = noticeDigit(q, i); d > 0)
            s += d - 1;
    return s;
}

int Depression20Box(int score)
{
    return score <= 20 ? 1 : score <= 24 ? 2 : 3;
}

int Depression15Box(int score)
{
    return score <= 9 ? 1 : score <= 11 ? 2 : 3;
}

// A "Q" line reads "◈ name" without its grade; another reads "[B] ▷ name". The "▶" part is left
// off when JUGTXT is empty.
QString NoticeLine(const JudgementLine& l)
{
    QString line = l.RSLTYP == u"Q" ? QStringLiteral("◈ ") + l.JUGNME
                                    : u'[' + l.JUGTYP + QStringLiteral("] ▷ ") + l.JUGNME;
    if (!l.JUGTXT.isEmpty())
        line += QStringLiteral("  ▶ ") + l.JUGTXT;
    return line;
}

QStringList GradeBoxes(const QList<JudgementLine>& lines)
{
    if (lines.isEmpty())
        return {QStringLiteral("a")};
    bool a = false, b = false, c = false, r = false, d1 = false, d2 = false, d = false, allQ = true;
    for (const JudgementLine& l : lines) {
        // Stays true only while each line so far is a "Q" line; a judgement made of nothing else
        // marks box "a" even without an "A" grade.
        allQ = allQ && l.RSLTYP == u"Q";
        const QString& t = l.JUGTYP;
        a = a || t == u"A";
        b = b || t == u"B";
        // "D2" marks two boxes, "c" here and "d2" below: lines B and D2 together give b, c, d2.
        c = c || t == u"C" || t == u"D2";
        r = r || t == u"R2";
        d1 = d1 || t == u"D1";
        d2 = d2 || t == u"D2";
        d = d || t == u"D";
    }
    QStringList out;
    // This array fixes the output order, whatever the order of the lines, and names each box once
    // however many lines share a grade.
    const std::pair<bool, const char*> boxes[] = {{a || allQ, "a"}, {b, "b"}, {c, "c"}, {r, "r"},
                                                  {d1, "d1"},       {d2, "d2"}, {d, "d3"}};
    for (const auto& [on, name] : boxes)
        if (on)
            out << QLatin1String(name);
    return out;
}

QStringList OlderGradeBoxes(const QList<JudgementLine>& lines)
{
    if (lines.isEmpty())
        return {QStringLiteral("a")};
    QStringList out;
    auto any = [&](const QStringList& types) {
        for (const JudgementLine& l : lines)
            if (types.contains(l.JUGTYP))
                return true;
        return false;
    };
    // "D2" marks both "r1" and "d2" here, not "c" as in GradeBoxes. There is also no rule for "Q"
    // lines: lines whose grades are in none of these lists give an empty result.
    const QList<QPair<QStringList, QString>> boxes = {
        {{"A"}, "a"}, {{"B"}, "b"}, {{"C"}, "c"}, {{"R1", "D2"}, "r1"}, {{"R2"}, "r2"}, {{"D1"}, "d1"}, {{"D2"}, "d2"}};
    for (const auto& [types, name] : boxes)
        if (any(types))
            out << name;
    return out;
}

QString HistoryFlag(const QString& answer, bool older)
{
    // The older answer has six places and the newer seven, so the texts are not interchangeable:
    // "222222" with older false gives "유". So does an empty answer.
    const bool none = older ? answer == u"222222" : answer == u"2222222" || answer == u"0000000";
    return none ? QStringLiteral("무") : QStringLiteral("유");
}

}  // namespace notice
