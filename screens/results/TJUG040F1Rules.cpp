/*
 * Loads, proposes, converts and stores the life-transition judgement and its five lifestyle
 * prescriptions, without touching a widget. For a lifestyle tab, LoadAdvice returns the saved row
 * with its summary, or else a proposal scored from the assessment answers; AppendSummary joins the
 * summary parts, and LoadOverall takes the joined text for the judgement tab. PrescriptionFields
 * is the shared table between stored columns and named controls: PrescriptionRow writes by it and
 * StateOf reads by it, so both directions change together. Unreadable stored values set a `bad`
 * flag instead of stopping the load. The save and delete functions each run in one transaction and
 * report through Outcome.
 */
#include "screens/results/TJUG040F1Rules.h"

#include <array>
#include "platform/db/Transaction.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/ROCSCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/results/LifeTransition.h"

namespace jug040 {

namespace {

// Keeps the digits and drops the `bad` mark of ReadAnswers. That is why LoadAdvice reads the same
// answers once more for that mark before it builds a proposal.
std::vector<int> jug040Digits(const lifetx::Topic& t, const QString& queval)
{
    return lifetx::ReadAnswers(t, queval).digits;
}

// k counts from 1, as the questions do. A position outside the list gives 0, so the proposals need
// no length check of their own.
int jug040Digit(const std::vector<int>& d, int k) { return k >= 1 && k <= int(d.size()) ? d[size_t(k - 1)] : 0; }

// The lookup result is dereferenced unchecked, so the code must be one that TopicOf knows.
const lifetx::Topic& jug040Topic(const char* code) { return *lifetx::TopicOf(QLatin1String(code)); }

// Twelve significant digits hide the rounding noise of summed doubles, and the 'g' format drops
// trailing zeros: 1.2000000000000002 prints as 1.2 and 2.0 as 2.
QString jug040Number(double v) { return QString::number(v, 'g', 12); }

// The class of a reading against the lower bounds of classes 1 to 5.
std::optional<int> jug040Class(const QString& reading, std::initializer_list<double> bounds, bool* bad)
{
    const QString s = reading.trimmed();
    // No reading is not an error: the class is absent and `bad` stays as it was.
    if (s.isEmpty())
        return std::nullopt;
    bool wrong = false;
    const std::optional<double> v = lifetx::ReadNumber(s, &wrong);
    // Sets the flag but never clears it, so a caller can pass one flag through several readings
    // and keep an earlier failure.
    if (wrong) {
        if (bad)
            *bad = true;
        return std::nullopt;
    }
    // The class is the number of lower bounds reached. With 120, 130, 140, 160 and 180, a reading
    // of 135 reaches two and gives class 2, 120 itself already gives 1, and anything below 120
    // gives 0.
    int c = 0;
    for (double b : bounds)
        if (*v >= b)
            ++c;
    return c;
}

// A stored radio position as its item index; none for "0" or empty, and for a
// text that is no whole number (then `bad`).
std::optional<int> jug040Item(const QString& stored, bool& bad)
{
    const QString s = stored.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Stored positions count from 1 and item indexes from 0, so "3" becomes item 2.
    // PrescriptionRow and JudgementRow add the 1 back when they store.
    const int n = s.toInt(&ok);
    if (!ok) {
        bad = true;
        return std::nullopt;
    }
    return n >= 1 ? std::optional<int>(n - 1) : std::nullopt;
}

// QStringList::value gives an empty string for an index past the end, so a stored position larger
// than the list yields no text instead of an out-of-range access.
QString jug040ItemText(const QStringList& items, std::optional<int> item)
{
    return item ? items.value(*item) : QString();
}

// Accepts both 'Y' and '1' as ticked. A flag string shorter than expected counts as unticked from
// its end on, so an empty column means no ticks.
bool jug040Flag(const QString& flags, int i) { return i < flags.size() && (flags[i] == u'Y' || flags[i] == u'1'); }

// The names of the ticked flags, in order; an empty name leaves its flag out.
QStringList jug040Ticked(const QString& flags, const QStringList& names)
{
    QStringList out;
    for (int i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty() && jug040Flag(flags, i))
            out << names[i];
    return out;
}

}  // namespace

rlt060::VisitList LoadVisitList(const rlt060::ListFilter& f)
{
    return rlt060::LoadVisitList(f, rlt060::ListDates::OfLifeJudgement);
}

// Turns a saved prescription into display lines and into parts for the joined summary. The flag
// indexes used here are positions in the control lists of PrescriptionFields; reordering a list
// there changes what these indexes mean. An unknown kind gives an empty result.
SavedAdvice SummariseSaved(const IMPOLO7TRow& r)
{
    SavedAdvice a;
    const QString sep = QStringLiteral("// ");
    // One list feeds both outputs: a line of its own for the tab and a bracketed part under its
    // heading for the summary. An empty list adds neither, so no empty brackets appear.
    auto prescribe = [&a, &sep](const QStringList& list, const QString& part) {
        if (list.isEmpty())
            return;
        const QString joined = list.join(QStringLiteral(", "));
        a.lines << QStringLiteral("처방: ") + joined;
        a.parts.append({sep, part + u'(' + joined + u')'});
    };
    const QString kind = r.ANSTYP.trimmed();
    if (kind == u"1") {
        if (const std::optional<int> dep = jug040Item(r.ANS120, a.bad))
            a.lines << QStringLiteral("니코틴의존도: ") + jug040ItemText({"낮음", "중간 정도", "높은 정도"}, dep);
        prescribe(jug040Ticked(r.ANS130, {"상담 및 교육", "니코틴 대체요법(껌, 패치, 사탕 등)", "부프로피온",
                                          "연계(금연 클리닉 또는 금연 콜센터)"}),
                  QStringLiteral("흡연처방"));
    } else if (kind == u"2") {
        // The item order does not follow severity: 0 is moderate, 2 is risky, and 1 and 3 both
        // read as high-risk drinking. AlcoholProposal assigns its items by the same scheme.
        if (const std::optional<int> s = jug040Item(r.ANS110, a.bad))
            a.lines << (*s == 0   ? QStringLiteral("음주상태: 적정음주")
                        : *s == 2 ? QStringLiteral("음주상태: 위험음주")
                                  : QStringLiteral("음주상태: 고위험음주(알코올 남용, 알코올 의존)"));
        QStringList list;
        // Five places match the five boxes that PrescriptionFields stores in this column, and the
        // two places of the next test match its two boxes. One tick is enough to name the whole
        // group.
        if (r.ANS120 != u"NNNNN")
            list << QStringLiteral("상담 및 교육");
        if (r.ANS125 != u"NN")
            list << QStringLiteral("약물치료");
        // A referral has no flag of its own here; a remark that is not blank stands for it. The
        // nutrition and obesity branches do the same, so the remark text must be loaded before
        // this function runs.
        if (!r.REMARK.trimmed().isEmpty())
            list << QStringLiteral("연계(금주 단체, 금주 클리닉)");
        prescribe(list, QStringLiteral("음주처방"));
    } else if (kind == u"3") {
        if (const std::optional<int> g = jug040Item(r.ANS110, a.bad))
            a.lines << QStringLiteral("운동평가: ") + jug040ItemText({"부족", "기본", "충분"}, g);
        QStringList kinds = jug040Ticked(r.ANS120, {"빠르게 걷기", "걷기", "등산", "수영", "수중운동", "자전거타기",
                                                    "에어로빅", "댄스", "요가", "근력운동"});
        // The eleventh flag is the free-text kind, so its name comes from ANS125 and not from the
        // fixed list of ten. A tick without text adds nothing.
        if (jug040Flag(r.ANS120, 10) && !r.ANS125.trimmed().isEmpty())
            kinds << r.ANS125.trimmed();
        if (!kinds.isEmpty()) {
            a.lines << QStringLiteral("처방종류: ") + kinds.join(QStringLiteral(", "));
            a.parts.append({sep, QStringLiteral("운동처방(") + kinds.join(QStringLiteral(", ")) + u')'});
        }
        // Items 0 to 2 have fixed texts, while item 3 takes the typed time from ANS126. A stored
        // "2" is item 1 and reads "15~30분"; a stored "4" is item 3 and reads whatever was typed.
        const std::optional<int> t = jug040Item(r.ANS121, a.bad);
        const QString time = t && *t <= 2 ? jug040ItemText({"10분", "15~30분", "30분 이상"}, t)
                             : t && *t == 3 ? r.ANS126.trimmed()
                                            : QString();
        if (!time.isEmpty()) {
            a.lines << QStringLiteral("처방시간: ") + time;
            // Time and frequency use a dash as separator instead of the slashes, so in the joined
            // summary they continue the exercise entry before them rather than start a new one.
            a.parts.append({QStringLiteral(" - "), QStringLiteral("운동시간(") + time + u')'});
        }
        const QString often =
            jug040ItemText({"1주일에 1~2회", "1주일에 3~4회", "1주일에 5회 이상"}, jug040Item(r.ANS122, a.bad));
        if (!often.isEmpty()) {
            a.lines << QStringLiteral("처방빈도: ") + often;
            a.parts.append({QStringLiteral(" - "), QStringLiteral("운동빈도(") + often + u')'});
        }
    } else if (kind == u"4") {
        if (const std::optional<int> g = jug040Item(r.ANS110, a.bad))
            a.lines << QStringLiteral("영양평가: ") + jug040ItemText({"나쁨", "보통", "양호"}, g);
        const QString& f = r.ANS120;
        QStringList more = jug040Ticked(f, {"유제품", "단백질류"});
        // Two flags share one phrase here, and again for fat below. Testing them together keeps
        // the phrase from appearing twice when both are ticked.
        if (jug040Flag(f, 2) || jug040Flag(f, 3))
            more << QStringLiteral("야채와 과일");
        QStringList less;
        if (jug040Flag(f, 4) || jug040Flag(f, 5))
            less << QStringLiteral("지방");
        if (jug040Flag(f, 6))
            less << QStringLiteral("단순당");
        if (jug040Flag(f, 7))
            less << QStringLiteral("염분(소금)");
        QStringList habits;
        if (jug040Flag(f, 8))
            habits << QStringLiteral("아침식사 거르지않기");
        if (jug040Flag(f, 9))
            habits << QStringLiteral("골고루 먹기");
        QString pieces;
        // Each group gets its own display line, but the summary collects the groups in `pieces`,
        // so that the whole nutrition advice becomes a single part with one pair of brackets.
        auto piece = [&](const QStringList& list, const QString& line, const QString& head) {
            if (list.isEmpty())
                return;
            const QString joined = list.join(QStringLiteral(", "));
            a.lines << QStringLiteral("처방: ") + line + QStringLiteral("( ") + joined + QStringLiteral(" )");
            pieces += head + joined + QStringLiteral(", ");
        };
        piece(more, QStringLiteral("더 드십시오"), QStringLiteral("더 드십시오 : "));
        piece(less, QStringLiteral("줄이십시오"), QStringLiteral("줄이십시오 : "));
        piece(habits, QStringLiteral("올바른 식사습관"), QStringLiteral("올바른 식사습관: "));
        if (!r.REMARK.trimmed().isEmpty()) {
            a.lines << QStringLiteral("처방: 연계(영양교실)");
            pieces += QStringLiteral("연계(영양교실)");
        }
        if (!pieces.isEmpty())
            a.parts.append({sep, QStringLiteral("영양처방(") + pieces + u')'});
    } else if (kind == u"5") {
        static const QStringList grade = {"저체중", "정상체중", "비만", "고도비만"};
        // The bound check protects the direct index into `grade`, which unlike value() has no
        // fallback for a stored position above 4.
        if (const std::optional<int> i = jug040Item(r.ANS110, a.bad); i && *i < 4)
            a.lines << QStringLiteral("비만평가(체질량지수): ") + grade[*i];
        // An absent item compares unequal to 0, so an empty or unreadable column adds no line; a
        // bad text still sets `bad` through the call.
        if (jug040Item(r.ANS120, a.bad) == 0)
            a.lines << QStringLiteral("비만평가(허리둘레): 복부비만");
        if (!r.ANS141.trimmed().isEmpty())
            a.lines << QStringLiteral("1차적으로 ") + r.ANS141 + QStringLiteral(" % 까지 낮추는 것을 목표로 합니다.");
        if (!r.ANS142.trimmed().isEmpty())
            a.lines << QStringLiteral("1차체중 목표는 ") + r.ANS142 + QStringLiteral(" kg입니다.");
        if (!r.ANS143.trimmed().isEmpty())
            a.lines << QStringLiteral("1차 목표 체중 달성 기간은 ") + r.ANS143 + QStringLiteral(" 개월입니다.");
        if (!r.ANS144.trimmed().isEmpty())
            a.lines << QStringLiteral("매달 감량해야 할 체중은 ") + r.ANS144 + QStringLiteral(" kg 입니다");
        const QString& f = r.ANS150;
        QStringList list;
        // The tests run in the order in which the advice is to be read, not in flag order: flag 4
        // comes before flag 2.
        if (jug040Flag(f, 0))
            list << QStringLiteral("식사량을 줄이십시오.");
        if (jug040Flag(f, 1))
            list << QStringLiteral("간식과 야식을 줄이십시오.");
        if (jug040Flag(f, 4))
            list << QStringLiteral("음주양과 횟수를 줄리십시오");
        if (jug040Flag(f, 2))
            list << QStringLiteral("외식과 패스트푸드를 줄이십시오.");
        if (jug040Flag(f, 5))
            list << QStringLiteral("운동처방을 참고하십시오");
        if (!r.REMARK.trimmed().isEmpty())
            list << QStringLiteral("연계(비만 클리닉)");
        // The ninth flag is the free-text entry of this list and counts only together with its
        // text in ANS151.
        if (jug040Flag(f, 8) && !r.ANS151.trimmed().isEmpty())
            list << r.ANS151.trimmed();
        prescribe(list, QStringLiteral("비만처방"));
    }
    return a;
}

// A part's separator is dropped while the summary is still empty. Parts "A" with "// " and "B"
// with " - " give "A - B" from an empty start, and "X// A - B" after "X". Tabs therefore have to
// be appended in display order.
void AppendSummary(QString& summary, const QList<SummaryPart>& parts)
{
    for (const SummaryPart& p : parts)
        summary += (summary.isEmpty() ? QString() : p.separator) + p.text;
}

// Pre-fills the smoking tab from the total score and the sixth answer. Radio values are item
// indexes, and a radio or box left out of the proposal has no proposed value.
Proposal SmokingProposal(const QString& queval)
{
    const lifetx::Topic& t = jug040Topic("1");
    const std::vector<int> d = jug040Digits(t, queval);
    const int score = lifetx::Score(t, d);
    Proposal p;
    // An answer of 0, which also stands for a missing one, leaves this radio unset; 1 selects item
    // 1 and anything higher item 2.
    const int perDay = jug040Digit(d, 6);
    if (perDay == 1)
        p.radios["rg_ans111"] = 1;
    else if (perDay >= 2)
        p.radios["rg_ans111"] = 2;
    static const QString patch = QStringLiteral("니코틴패취등의 보조요법이 금연에 도움이 됩니다(최소4주이상)");
    static const QStringList level = {"낮음", "중간 정도", "높은 정도"};
    int dependence = 0;
    // Scores up to 3 give low dependence, 4 to 6 medium and 7 or more high. A score of 5 ticks
    // boxes 132 and 134 and adds the patch text; a score of 8 adds box 133 with the medication
    // text.
    if (score <= 3) {
        p.boxes["cbx_ans131"] = true;
    } else if (score <= 6) {
        dependence = 1;
        p.boxes["cbx_ans132"] = p.boxes["cbx_ans134"] = true;
        p.memos["mm_ans132"] << patch;
    } else {
        dependence = 2;
        p.boxes["cbx_ans132"] = p.boxes["cbx_ans133"] = p.boxes["cbx_ans134"] = true;
        p.memos["mm_ans132"] << patch;
        p.memos["mm_ans133"] << QStringLiteral("약물처방은 의사처방이 필요하며 지시대로 복용하세요");
    }
    p.radios["rg_ans121"] = dependence;
    p.memos["mm_rema61"] << QStringLiteral("니코틴의존도: ") + level[dependence];
    return p;
}

Proposal AlcoholProposal(const QString& queval)
{
    const lifetx::Topic& t = jug040Topic("2");
    const int score = lifetx::Score(t, jug040Digits(t, queval));
    // Bands are 0 to 11, 12 to 14, 15 to 25 and above. The odd-looking sequence 0, 2, 1, 3 follows
    // the item order of the radio group: a score of 13 must select item 2 for risky drinking,
    // while 20 selects item 1.
    const int item = score <= 11 ? 0 : score <= 14 ? 2 : score <= 25 ? 1 : 3;
    Proposal p;
    p.radios["rg_ans211"] = item;
    p.memos["mm_rema62"] = {QStringLiteral("하루에 3잔 이상 드시지 마시고 일주일에 총 5잔이상 드시지 마세요"),
                            QStringLiteral("일주일에 총 5일은 휴간일로 지키십시오"), QStringLiteral("금주책자를 숙독하십시오"),
                            item == 0   ? QStringLiteral("음주상태: 적정음주")
                            : item == 2 ? QStringLiteral("음주상태: 위험음주")
                                        : QStringLiteral("음주상태: 고위험음주(알코올 남용, 알코올 의존)")};
    return p;
}

Proposal ExerciseProposal(const QString& queval)
{
    const lifetx::Topic& t = jug040Topic("3");
    const int days = lifetx::Score(t, jug040Digits(t, queval));
    // The score is read as days: 0 or 1 is insufficient, 2 to 4 basic and 5 or more sufficient.
    const int item = days <= 1 ? 0 : days <= 4 ? 1 : 2;
    static const QStringList grade = {"부족", "기본", "충분"};
    Proposal p;
    p.radios["rg_ans311"] = item;
    // Time and frequency do not depend on the answers. Item 2 is 30 minutes or more and item 1 is
    // three to four times a week, which the memo lines below repeat in words; change both
    // together.
    p.radios["rg_ans322"] = 2;
    p.radios["rg_ans323"] = 1;
    p.memos["mm_rema63"] = {QStringLiteral("운동종류 : 빠르게 걷기, 등상, 수영"), QStringLiteral("운동시간 : 30분 이상"),
                            QStringLiteral("운동횟수 : 1주일에 3~4회"), QStringLiteral("운동평가: ") + grade[item]};
    return p;
}

// Handles two questionnaire forms that feed the same ten boxes. LoadAdvice chooses the form by
// exam year; `from2009` selects both the scoring topic and the mapping from question to box.
Proposal NutritionProposal(const QString& queval, bool from2009)
{
    const lifetx::Topic& t = jug040Topic(from2009 ? "9" : "4");
    std::vector<int> d = jug040Digits(t, queval);
    // Has to happen before Score, so that this answer does not count towards the total either.
    if (from2009)
        d[10] = 0;  // the eleventh answer of this form is not read
    const int score = lifetx::Score(t, d);
    Proposal p;
    // Pads the number to two digits to reach the control names: 7 gives cbx_an4207 and 10 gives
    // cbx_an4210. Unticked boxes are entered too, with the value false.
    auto box = [&p](int n, bool on) { p.boxes[QStringLiteral("cbx_an42%1").arg(n, 2, 10, QLatin1Char('0'))] = on; };
    auto digit = [&d](int k) { return jug040Digit(d, k); };
    for (int k = 1; k <= 4; ++k)
        box(k, digit(k) > 1);
    // The direction of the test turns here: questions 1 to 4 tick on a high answer, 5 and 6 on a
    // low one. A missing answer reads as 0 and therefore leaves the first four unticked but ticks
    // these two.
    box(5, digit(5) < 3);
    box(6, digit(6) < 3);
    if (from2009) {
        box(7, digit(7) != 2);
        box(8, digit(8) != 2);
        box(9, digit(9) > 1);
        box(10, digit(10) > 1);
    } else {
        // The other form asks in a different order: question 7 feeds box 8, question 8 box 9,
        // question 10 box 7 and question 11 box 10. Question 9 feeds no box and counts only
        // through the score.
        box(8, digit(7) != 2);
        box(9, digit(8) > 1);
        box(7, digit(10) != 2);
        box(10, digit(11) > 1);
    }
    // Up to 26 is poor, 27 to 35 fair and 36 or more good.
    const int item = score <= 26 ? 0 : score <= 35 ? 1 : 2;
    static const QStringList grade = {"나쁨", "보통", "양호"};
    p.radios["rg_ans411"] = item;
    p.memos["mm_rema64"] << QStringLiteral("영양평가: ") + grade[item];
    return p;
}

// Body mass index and waist are judged independently, so one missing value still leaves the
// proposal for the other. The combined risk needs both.
Proposal ObesityProposal(const QString& bmival, const QString& waist, const QString& sex, bool* bad)
{
    Proposal p;
    bool wrong = false;
    static const QStringList grade = {"저체중", "정상체중", "비만", "고도비만"};
    std::optional<int> index, belly;
    if (const std::optional<double> bmi = lifetx::ReadNumber(bmival, &wrong)) {
        // Lower bounds belong to the higher grade: 18.5 is normal, 25 is already obese and 30
        // severely obese.
        index = *bmi < 18.5 ? 0 : *bmi < 25 ? 1 : *bmi < 30 ? 2 : 3;
        p.radios["rg_ans511"] = *index;
        p.memos["mm_rema65"] << QStringLiteral("비만평가(체질량지수): ") + grade[*index];
    }
    if (const std::optional<double> w = lifetx::ReadNumber(waist, &wrong)) {
        // The limits are exclusive: a man with exactly 90 is not abdominal, with 90.5 he is. A sex
        // other than "M" or "F" gives item 1, not abdominal.
        const bool abdominal = (sex == u"M" && *w > 90) || (sex == u"F" && *w > 80);
        belly = abdominal ? 0 : 1;
        p.radios["rg_ans521"] = *belly;
        if (abdominal)
            p.memos["mm_rema65"] << QStringLiteral("비만평가(허리둘레): 복부비만");
    }
    if (index && belly) {
        // Rows are the weight grade, columns the waist item, with column 0 for abdominal obesity.
        // An index of 27 and a male waist of 95 give row 2, column 0 and so item 3; with a waist
        // of 85 it is item 1.
        static const int risk[4][2] = {{2, 0}, {1, 4}, {3, 1}, {5, 3}};
        p.radios["rg_ans531"] = risk[*index][*belly];
    }
    // Overwrites the caller's flag, even with false, unlike the pressure functions, which only
    // ever raise it. Do not pass a flag that already holds an earlier result.
    if (bad)
        *bad = wrong;
    return p;
}

// Chooses diagnosis, tick box and sentence from the fasting glucose. Without a reading there is no
// plan, and the caller leaves its fields alone.
std::optional<Plan> GlucosePlan(const QString& glucose, bool treated, bool* bad)
{
    bool wrong = false;
    const std::optional<double> g = lifetx::ReadNumber(glucose, &wrong);
    // Assigns the flag instead of adding to it. LoadOverall therefore calls this before
    // PressureClass, whose failures would otherwise be wiped out.
    if (bad)
        *bad = wrong;
    if (!g)
        return std::nullopt;
    // Below 100 is band 0, 100 up to but not including 126 is band 1, and 126 or more is band 2.
    // The band indexes both sentence tables.
    const int band = *g < 100 ? 0 : *g < 126 ? 1 : 2;
    if (!treated) {
        static const char* const sentences[] = {
            "공복시 혈당 2차 검사결과 정상입니다. 다음 검진시 확인 요합니다.",
            "공복시 혈당 2차 검사결과 공복혈당장애입니다. 운동과 식이 조절하며 2~3개월 후에 재검하십시오.",
            "공복시 혈당 2차 검사결과 당뇨병입니다. 약물치료가 필요한 수치이니 필요한 수치이니 산업의학과나 내과 상담하세요."};
        return Plan{band, band, QString::fromUtf8(sentences[band])};
    }
    static const char* const treatedSentences[] = {
        "공복시 혈당 2차 검사결과 정상입니다. 비교적 혈당 조절이 잘 되는 것으로 보이며, 다음 검진시 확인하십시오.",
        "공복시 혈당 2차 검사결과 혈당 조절이 조금 미흡합니다.",
        "공복시 혈당 2차 검사결과 당뇨병 치료가 미흡합니다. 산업의학과나 내과 상담하세요."};
    // A treated examinee has no middle position: 110 gives band 1 and its own milder sentence, but
    // position 2 for diagnosis and box. Untreated, the same 110 gives position 1 for both.
    return Plan{band == 0 ? 0 : 2, band == 0 ? 0 : 2, QString::fromUtf8(treatedSentences[band])};
}

std::optional<int> SystolicClass(const QString& reading, bool* bad)
{
    return jug040Class(reading, {120, 130, 140, 160, 180}, bad);
}

std::optional<int> DiastolicClass(const QString& reading, bool* bad)
{
    return jug040Class(reading, {80, 85, 90, 100, 110}, bad);
}

// Takes the worse of the two classes: 135 over 95 is systolic class 2 and diastolic class 3, so
// the result is 3.
std::optional<int> PressureClass(const QString& systolic, const QString& diastolic, bool* bad)
{
    const std::optional<int> s = SystolicClass(systolic, bad);
    const std::optional<int> d = DiastolicClass(diastolic, bad);
    // Both readings are classified before this test, so a malformed diastolic value is flagged
    // even when the systolic one is missing. One reading alone gives no class.
    if (!s || !d)
        return std::nullopt;
    return qMax(*s, *d);
}

// Expects a class from 0 to 5 as PressureClass returns it. Classes 1 and 2 share a plan, 3 has its
// own, and 4 and 5 fall through to the last return. The numbers stay within 0 to 2, because
// LoadOverall uses one of them to index three tick boxes.
Plan PressurePlan(int c, bool treated)
{
    if (!treated) {
        if (c == 0)
            return {0, 0, QStringLiteral("혈압 2차 검사결과 정상입니다. 다음 검진시 확인 요합니다.")};
        if (c <= 2)
            return {1, 1, QStringLiteral("혈압 2차 검사결과 고혈압 전단계입니다. 운동과 식이 조절하며 2~3개월 후에 재검하십시오.")};
        // The one case where the two numbers differ: the reading counts as hypertension, but the
        // sentence still advises exercise, diet and a repeat test rather than medication.
        if (c == 3)
            return {2, 1, QStringLiteral("혈압 2차 검사결과 고혈압입니다. 운동과 식이 조절하며 2~3개월 후에 재검하십시오.")};
        return {2, 2, QStringLiteral("혈압 2차 검사결과 고혈압입니다. 약물치료가 필요한 수치이니 산업의학과나 내과 상담하세요.")};
    }
    if (c == 0)
        return {0, 0, QStringLiteral("혈압 2차 검사결과 정상입니다. 고혈압이 잘 조절되고 있으니, 다음 검진시 확인 요합니다.")};
    // A treated examinee in classes 1 and 2 gets positions but no sentence; AdviceText skips the
    // empty text, so no stray comma results.
    if (c <= 2)
        return {2, 2, {}};
    if (c == 3)
        return {2, 2, QStringLiteral("혈압 2차 검사결과 고혈압 치료가 조금 미흡한 것으로 생각됩니다.")};
    return {2, 2, QStringLiteral("혈압 2차 검사결과 고혈압 치료가 미흡합니다. 산업의학과나 내과 상담하세요.")};
}

// Glucose comes first, then pressure. With neither, the result is an empty string.
QString AdviceText(const std::optional<Plan>& glucose, const std::optional<Plan>& pressure)
{
    QStringList parts;
    for (const std::optional<Plan>& p : {glucose, pressure})
        if (p && !p->sentence.isEmpty())
            parts << p->sentence;
    return parts.join(QStringLiteral(", "));
}

// Builds the joined names, the advice passed in, and one marked line for each finding. Without
// findings the three texts say normal and the advice is not used.
FindingTexts ComposeFindings(const QList<Finding>& findings, const QString& advice)
{
    if (findings.isEmpty())
        return {QStringLiteral("정상"), QStringLiteral("◈ 정상"), QStringLiteral("◈ 정상")};
    QStringList names, lines;
    for (const Finding& f : findings) {
        names << f.JUGNME;
        lines << QStringLiteral("◈ ") + f.JUGNME + u'-' + f.JUGTXT;
    }
    return {names.join(QStringLiteral(", ")), advice, lines.join(u'\n')};
}

// The arguments follow the order of `names`, which is also the group order of jug040RiskTimes; a
// swap in one place would attach a figure to the wrong disease.
QString RiskSentence(double stroke, double infarction, double hypertension, double diabetes)
{
    static const char* const names[] = {"뇌졸중이 ", "심근경색이 ", "고혈압이 ", "당뇨병이 "};
    const double times[] = {stroke, infarction, hypertension, diabetes};
    QString list;
    for (int i = 0; i < 4; ++i) {
        // Only a raised risk is named. With 1.5, 1, 2 and 0.8 the list holds stroke at 1.5 and
        // hypertension at 2; if nothing exceeds 1, the sentence is dropped altogether.
        if (times[i] <= 1)
            continue;
        if (!list.isEmpty())
            list += QStringLiteral(", ");
        list += QString::fromUtf8(names[i]) + jug040Number(times[i]) + QStringLiteral("배");
    }
    if (list.isEmpty())
        return {};
    return QStringLiteral("※ 건강위험이 전혀 없는 사람에 비해 ") + list + QStringLiteral(" 더 생길 수 있습니다.");
}

// Fills one lifestyle tab. A saved prescription wins and ends the function, so `proposal` stays at
// its default then; otherwise the assessment is turned into a proposal, and without an assessment
// the tab stays empty.
AdviceTab LoadAdvice(const VisitDay& day, const QString& kind, const QString& examYear, const QString& sex)
{
    AdviceTab t;
    RIMPOLL7T assessment;
    // Measurements are read before the saved row is looked for, so the obesity tab has height,
    // weight, waist and index whether it is saved or not. Other kinds skip the query through the
    // short circuit.
    const bool measured = kind == u"5" && assessment.SelectByKey(day, kind) > 0;
    if (measured) {
        t.HEIGHT = assessment.HEIGHT;
        t.WEIGHT = assessment.WEIGHT;
        t.WAISTV = assessment.WAISTV;
        t.BMIVAL = assessment.BMIVAL;
    }
    RIMPOLO7T answers;
    if (answers.SelectByKey(day, kind) > 0) {
        t.saved = true;
        t.row = answers.row();
        // The two long texts are fetched separately and placed in the row here. This must precede
        // SummariseSaved, which reads REMARK to decide on the referral entries.
        t.row.QUETXT = ReadTextIMPOLO7T(day, kind, QStringLiteral("TXT1"));
        t.row.REMARK = ReadTextIMPOLO7T(day, kind, QStringLiteral("TXT2"));
        t.summary = SummariseSaved(t.row);
        t.bad = t.summary.bad;
        return t;
    }
    QString topic = kind;
    if (kind == u"4") {
        const std::optional<QString> form = lifetx::NutritionTopic(examYear);
        // The nutrition questionnaire is stored under a topic that depends on the exam year. If no
        // form can be determined, the tab is marked bad and gets no proposal, rather than being
        // scored by the wrong form.
        if (!form) {
            t.bad = true;
            return t;
        }
        topic = *form;
    }
    // Obesity is proposed from measurements, not from scored answers, so it leaves before the
    // questionnaire lookup.
    if (kind == u"5") {
        if (measured)
            t.proposal = ObesityProposal(t.BMIVAL, t.WAISTV, sex, &t.bad);
        return t;
    }
    // Uses `topic`, not `kind`: for nutrition the two can differ, "9" against "4".
    if (assessment.SelectByKey(day, topic) <= 0)
        return t;
    const QString queval = assessment.QUEVAL;
    // The proposal functions do not report unreadable answers, so the check is made here. The
    // proposal is still built from the digits that were obtained.
    if (lifetx::ReadAnswers(*lifetx::TopicOf(topic), queval).bad)
        t.bad = true;
    if (kind == u"1")
        t.proposal = SmokingProposal(queval);
    else if (kind == u"2")
        t.proposal = AlcoholProposal(queval);
    else if (kind == u"3")
        t.proposal = ExerciseProposal(queval);
    else if (kind == u"4")
        t.proposal = NutritionProposal(queval, topic == u"9");
    return t;
}

namespace {

QString jug040Line(const QString& memo, const QString& line) { return memo.isEmpty() ? line : memo + u'\n' + line; }

// Reads the visit's judgement lines of result type "R" as name and text pairs, in the order the
// query returns them.
QList<Finding> jug040Findings(const VisitDay& firstRound)
{
    RIMJUDGMT lines;
    QList<Finding> out;
    const int n = lines.ListByResultType(firstRound, {}, QStringLiteral("R"));
    for (int i = 0; i < n; ++i)
        out.append({lines.JUGNME[i], lines.JUGTXT[i]});
    return out;
}

// The times-risk of the four groups from the first round's questionnaire and
// results and the current glucose; all 1 without the questionnaire.
std::array<double, 4> jug040RiskTimes(const VisitDay& firstRound, bool older, const QString& glucose, bool& bad)
{
    // Collects the excess over a risk of 1 for each group; the 1 is added once in the return. Two
    // factors of 2.5 and 1.5 with a base value of 1 add 1.5 and 0.5, giving 3 times and not 4.
    std::array<double, 4> acc = {{0, 0, 0, 0}};
    RIMPOL07T q;
    // Without a first-round date or questionnaire the figures are exactly 1, which RiskSentence
    // turns into no sentence.
    if (firstRound.ORDDAT.isEmpty() || q.SelectByKey(firstRound) <= 0)
        return {{1, 1, 1, 1}};
    static const QString groups[4] = {"HRA", "HRB", "HRC", "HRD"};
    // `types` holds one table type for each group, in the order of `groups`; an empty string means
    // that this factor does not affect the group. `bound` selects which of the two queries finds
    // the row.
    auto look = [&](const QString& value, bool bound, std::initializer_list<const char*> types) {
        int g = 0;
        for (const char* type : types) {
            if (*type) {
                ROCSCODMT r;
                const int n = bound ? r.ListByBoundValue(groups[g], QLatin1String(type), value, QStringLiteral("CD2"))
                                    : r.ListByValueRange(groups[g], QLatin1String(type), value, {});
                if (n > 0) {
                    bool wrong = false;
                    const double v1 = lifetx::ReadNumber(r.VALUE1[0], &wrong).value_or(0);
                    const double v2 = lifetx::ReadNumber(r.VALUE2[0], &wrong).value_or(0);
                    const double v3 = lifetx::ReadNumber(r.VALUE3[0], &wrong).value_or(0);
                    bad = bad || wrong;
                    // Just the first row found counts. The age group picks VALUE1 or VALUE2, and
                    // VALUE3 is taken off so that only the excess is added.
                    acc[size_t(g)] += (older ? v1 : v2) - v3;
                }
            }
            // Advances for empty types as well; otherwise the later types would be looked up under
            // the wrong group.
            ++g;
        }
    };
    // Both blank and "0" count as not answered.
    auto given = [](const QString& v) { return !v.trimmed().isEmpty() && v.trimmed() != u"0"; };
    auto firstResult = [&firstRound](const char* code, bool* exists = nullptr) {
        RIMEXAMMT e;
        const int n = e.ListVisitRows(firstRound, QLatin1String(code), {});
        if (exists)
            *exists = n > 0;
        return n > 0 ? QString(e.RESLT1[0]).trimmed() : QString();
    };
    const QString que001 = q.QUE001, que040 = q.QUE040, que051 = q.QUE051, que052 = q.QUE052, que061 = q.QUE061;
    if (que001.mid(3, 1) == u"2")
        look(QStringLiteral("2"), true, {"6", "6", "", "4"});
    if (given(que040))
        look(que040.trimmed(), true, {"4", "1", "", "2"});
    // The factor is the product of both answers, so one missing answer skips it. If either number
    // is unreadable, `bad` is set and the lookup is left out instead of running with 0.
    if (given(que051) && given(que052)) {
        bool wrong = false;
        const double a = lifetx::ReadNumber(que051, &wrong).value_or(0), b = lifetx::ReadNumber(que052, &wrong).value_or(0);
        if (wrong)
            bad = true;
        else
            look(QString::number(a * b, 'g', 12), false, {"", "", "2", ""});
    }
    int walk = 0;
    // Reads up to three digits and counts each as its value less 1, because 1 is the lowest
    // answer. "342" gives 2 + 3 + 1 = 6, and "111" gives 0 and no lookup. Characters that are not
    // digits are passed over.
    for (int i = 0; i < 3 && i < que061.size(); ++i)
        if (que061[i].isDigit() && que061[i].digitValue() > 0)
            walk += que061[i].digitValue() - 1;
    if (walk > 0)
        look(QString::number(walk), false, {"", "5", "4", "5"});
    if (const QString ha = firstResult("HA003"); !ha.isEmpty())
        look(ha, false, {"2", "", "1", "1"});
    const QString hb1 = firstResult("HB001"), hb2 = firstResult("HB002");
    // Pressure enters as its class, not as a reading: 135 over 95 is looked up as "3". It goes
    // through the same PressureClass as the judgement tab, so a changed bound there changes the
    // risk figures too.
    if (!hb1.isEmpty() && !hb2.isEmpty())
        if (const std::optional<int> c = PressureClass(hb1, hb2, &bad))
            look(QString::number(*c), true, {"3", "2", "", ""});
    if (given(glucose))
        look(glucose.trimmed(), false, {"5", "4", "", "3"});
    bool lipid = false;
    const QString ldl = firstResult("L0KC2411", &lipid);
    if (lipid)
        look(ldl, false, {"1", "3", "3", ""});
    return {{acc[0] + 1, acc[1] + 1, acc[2] + 1, acc[3] + 1}};
}

}  // namespace

// Fills the judgement tab in layers: results and proposed positions first, then the saved
// judgement over them, and last the texts that are still empty. `summary` is the joined text of
// the lifestyle tabs, so those have to be summarised beforehand.
OverallTab LoadOverall(const VisitDay& day, const QString& age, const QString& summary)
{
    OverallTab t;
    RIMEXAMMT results;
    const int n = results.ListResultsOfFixedCodes(day);
    for (int i = 0; i < n; ++i) {
        const QString code = results.EXMCOD[i], value = results.RESLT1[i];
        if (code == u"LT012" || code == u"LT013")
            t.depression << value;
        else if (code == u"LT015")
            t.cognition << value;
        else if (code == u"L0MC3711")
            t.glucose = value;
        else if (code == u"HB001" || code == u"HB004")
            t.systolic = value;
        else if (code == u"HB002" || code == u"HB005")
            t.diastolic = value;
    }
    QString advice;
    if (n > 0) {
        RIMPOL00T health;
        const QString flags = health.SelectByKey(day) > 0 ? QString(health.QUE011) : QString();
        // The third character of the flags marks pressure treatment, the fourth diabetes
        // treatment. Without a questionnaire `flags` is empty, mid() gives an empty string, and
        // both count as untreated.
        const bool pressureTreated = flags.mid(2, 1) == u"1", diabetesTreated = flags.mid(3, 1) == u"1";
        const std::optional<Plan> g = GlucosePlan(t.glucose, diabetesTreated, &t.bad);
        if (g) {
            t.bolv21 = g->diagnosis;
            t.bolv3[g->box] = true;
        }
        std::optional<Plan> p;
        if (const std::optional<int> c = PressureClass(t.systolic, t.diastolic, &t.bad)) {
            p = PressurePlan(*c, pressureTreated);
            t.pulv21 = p->diagnosis;
            t.pulv3[p->box] = true;
        }
        // The advice is composed from the current results even when a judgement is saved, since it
        // may still be needed below to fill empty texts.
        advice = AdviceText(g, p);
    }
    RIMJUDG7T saved;
    // The same examination with sequence "1" and an empty order date. It serves to find the first
    // round, whose date is not known yet at this point.
    const VisitDay firstAnyDate(VisitKey{.PATNUM = day.PATNUM,
                                         .EXMDAT = day.EXMDAT,
                                         .EXMSBK = day.EXMSBK,
                                         .EXMTYP = day.EXMTYP,
                                         .EXMKND = day.EXMKND,
                                         .EXMSEQ = "1"},
                                {});
    if (saved.SelectByKey(day) > 0) {
        t.saved = true;
        auto position = [&t](const QString& stored) {
            std::optional<int> item;
            bool ok = false;
            const int v = stored.trimmed().toInt(&ok);
            if (!stored.trimmed().isEmpty() && !ok)
                t.bad = true;
            if (ok && v >= 1)
                item = v - 1;
            return item;
        };
        // The saved values replace the proposed ones completely: a stored "0" clears a proposed
        // position, and the loop below sets the three boxes of both rows, ticked or not. Proposed
        // and saved ticks therefore never mix.
        t.bolv21 = position(saved.JUDG01);
        t.pulv21 = position(saved.JUDG11);
        const QString j2 = saved.JUDG02, j12 = saved.JUDG12;
        for (int i = 0; i < 3; ++i) {
            t.bolv3[i] = jug040Flag(j2, i);
            t.pulv3[i] = jug040Flag(j12, i);
        }
        t.JUGTYP = saved.JUGTYP;
        t.MANCOD = saved.MANCOD;
        RIMOCODMT man;
        // The name is looked up from the code on load; an unknown code keeps its code and shows no
        // name.
        if (!t.MANCOD.isEmpty() && man.SelectByKey(QStringLiteral("MAN"), t.MANCOD) > 0)
            t.mannme = man.DTLNME;
        const QString dis[3] = {saved.DISCOD, saved.DISCD2, saved.DISCD3};
        // Codes are stored with a three-letter prefix and shown without it: "DIS012" appears as
        // "012". JudgementRow puts the prefix back.
        for (int i = 0; i < 3; ++i)
            t.discd[i] = dis[i].mid(3, 3).trimmed();
        t.JUGNME = saved.JUGNME;
        t.jugtxt = ReadTextIMJUDG7T(day, QStringLiteral("TXT1"));
        t.jugtx2 = ReadTextIMJUDG7T(day, QStringLiteral("TXT2"));
        t.jugtx3 = ReadTextIMJUDG7T(day, QStringLiteral("TXT3"));
        t.jugtx4 = ReadTextIMJUDG7T(day, QStringLiteral("TXT4"));
        t.jugtx5 = ReadTextIMJUDG7T(day, QStringLiteral("TXT5"));
        const QList<Finding> any = jug040Findings(firstAnyDate);
        // The sixth text is not among the five stored ones, so it is rebuilt from the findings
        // each time. The advice argument is empty because only the finding lines are used.
        t.jugtx6 = ComposeFindings(any, {}).jugtx6;
    }
    RIMRESVMT first;
    // If the first round was not received, the date stays empty. jug040RiskTimes then returns its
    // neutral figures.
    const QString round1 = first.SelectReceivedByKey(firstAnyDate.visit(), {}) > 0 ? QString(first.ORDDAT) : QString();
    const VisitDay firstRound(firstAnyDate.visit(), round1);
    // One blank text of the two is enough to compose both again, together with the finding lines,
    // so that the three agree with each other.
    if (t.jugtxt.trimmed().isEmpty() || t.jugtx2.trimmed().isEmpty()) {
        const FindingTexts f = ComposeFindings(jug040Findings(firstRound), advice);
        t.jugtxt = f.jugtxt;
        t.jugtx2 = f.jugtx2;
        t.jugtx6 = f.jugtx6;
    }
    // The lifestyle summary is a default for an empty text; a saved text is not extended or
    // replaced.
    if (t.jugtx4.trimmed().isEmpty() && !summary.isEmpty())
        t.jugtx4 = jug040Line(t.jugtx4.trimmed(), summary);
    if (t.jugtx3.trimmed().isEmpty()) {
        bool ok = false;
        // The age decides which risk column applies, from 66 on the older one. An age that is no
        // whole number marks the tab bad and leaves the risk sentence empty rather than assume an
        // age group.
        const int years = age.trimmed().toInt(&ok);
        if (!ok) {
            t.bad = true;
        } else {
            const std::array<double, 4> times = jug040RiskTimes(firstRound, years >= 66, t.glucose, t.bad);
            t.jugtx3 = RiskSentence(times[0], times[1], times[2], times[3]);
        }
    }
    return t;
}

namespace {

// Both ends are included: ("cbx_ans", 131, 135) gives the five names cbx_ans131 to cbx_ans135, in
// ascending order.
QStringList jug040Run(const char* prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QLatin1String(prefix) + QString::number(i);
    return out;
}

// Finds a column by its name among the row's members. The pointer refers into the row passed in
// and is valid only as long as that row lives.
QString* jug040Column(IMPOLO7TRow& row, const QString& column)
{
    for (const db::RowMember<IMPOLO7TRow>& m : IMPOLO7TRow::members())
        if (column == QLatin1String(m.name))
            return &(row.*m.member);
    return nullptr;
}

}  // namespace

// Maps each stored column to its controls and its coding. For Flags, the order of the controls is
// the order of the characters in the column, so inserting or moving one reinterprets rows already
// stored. For the conditional texts, the first control is the text and the second the box or radio
// it depends on. SummariseSaved reads the same positions without this table and must be kept in
// step.
const QList<AnswerField>& PrescriptionFields(const QString& anstyp)
{
    using F = AnswerField;
    static const QHash<QString, QList<AnswerField>> fields = {
        {"1",
         {{.column = "ANS110", .coding = F::Position, .controls = {"rg_ans111"}},
          {.column = "ANS120", .coding = F::Position, .controls = {"rg_ans121"}},
          {.column = "ANS130", .coding = F::Flags, .controls = jug040Run("cbx_ans", 131, 135)},
          {.column = "ANS131", .coding = F::TextIfBox, .controls = {"ed_ans135", "cbx_ans135"}},
          {.column = "ANS140", .coding = F::Flags, .controls = jug040Run("cbx_ans", 141, 159)},
          {.column = "ANS145", .coding = F::TextIfBox, .controls = {"ed_ans159", "cbx_ans159"}},
          {.column = "QUETXT", .coding = F::TextIfBox, .controls = {"mm_ans132", "cbx_ans132"}},
          {.column = "REMARK", .coding = F::TextIfBox, .controls = {"mm_ans133", "cbx_ans133"}}}},
        {"2",
         {{.column = "ANS110", .coding = F::Position, .controls = {"rg_ans211"}},
          {.column = "ANS120", .coding = F::Flags, .controls = jug040Run("cbx_an", 2201, 2205)},
          {.column = "ANS121", .coding = F::TextIfBox, .controls = {"ed_an2211", "cbx_an2201"}},
          {.column = "ANS122", .coding = F::TextIfBox, .controls = {"ed_an2212", "cbx_an2202"}},
          {.column = "ANS123", .coding = F::TextIfBox, .controls = {"ed_an2213", "cbx_an2202"}},
          {.column = "ANS124", .coding = F::TextIfBox, .controls = {"ed_an2214", "cbx_an2203"}},
          {.column = "ANS125", .coding = F::Flags, .controls = {"cbx_ans222", "cbx_ans223"}},
          {.column = "ANS126", .coding = F::TextIfBox, .controls = {"ed_ans223", "cbx_ans223"}},
          {.column = "ANS130", .coding = F::Flags, .controls = jug040Run("cbx_ans", 231, 243)},
          {.column = "ANS131", .coding = F::TextIfBox, .controls = {"ed_ans243", "cbx_ans243"}},
          {.column = "QUETXT", .coding = F::TextIfBox, .controls = {"mm_ans222", "cbx_ans222"}},
          {.column = "REMARK", .coding = F::Text, .controls = {"mm_remak2"}}}},
        {"3",
         {{.column = "ANS110", .coding = F::Position, .controls = {"rg_ans311"}},
          {.column = "ANS120", .coding = F::Flags, .controls = jug040Run("cbx_ans", 311, 321)},
          {.column = "ANS121", .coding = F::Position, .controls = {"rg_ans322"}},
          {.column = "ANS122", .coding = F::Position, .controls = {"rg_ans323"}},
          {.column = "ANS125", .coding = F::TextIfBox, .controls = {"ed_ans321", "cbx_ans321"}},
          {.column = "ANS126", .coding = F::TextIfItem, .controls = {"ed_ans322", "rg_ans322"}, .item = 3},
          {.column = "ANS130", .coding = F::Flags, .controls = jug040Run("cbx_ans", 331, 342)},
          {.column = "ANS131", .coding = F::TextIfBox, .controls = {"ed_ans342", "cbx_ans342"}},
          {.column = "REMARK", .coding = F::Text, .controls = {"mm_remak3"}}}},
        {"4",
         {{.column = "ANS110", .coding = F::Position, .controls = {"rg_ans411"}},
          {.column = "ANS120", .coding = F::Flags, .controls = jug040Run("cbx_an", 4201, 4212)},
          {.column = "ANS130", .coding = F::Flags, .controls = jug040Run("cbx_ans", 431, 440)},
          {.column = "ANS131", .coding = F::TextIfBox, .controls = {"ed_ans440", "cbx_ans440"}},
          {.column = "REMARK", .coding = F::Text, .controls = {"mm_remak4"}}}},
        {"5",
         {{.column = "ANS110", .coding = F::Position, .controls = {"rg_ans511"}},
          {.column = "ANS120", .coding = F::Position, .controls = {"rg_ans521"}},
          {.column = "ANS130", .coding = F::Position, .controls = {"rg_ans531"}},
          {.column = "ANS141", .coding = F::Text, .controls = {"ed_ans541"}},
          {.column = "ANS142", .coding = F::Text, .controls = {"ed_ans542"}},
          {.column = "ANS143", .coding = F::Text, .controls = {"ed_ans543"}},
          {.column = "ANS144", .coding = F::Text, .controls = {"ed_ans544"}},
          {.column = "ANS150", .coding = F::Flags, .controls = jug040Run("cbx_ans", 551, 559)},
          {.column = "ANS151", .coding = F::TextIfBox, .controls = {"ed_ans559", "cbx_ans559"}},
          {.column = "ANS160", .coding = F::Flags, .controls = jug040Run("cbx_ans", 571, 581)},
          {.column = "ANS161", .coding = F::TextIfBox, .controls = {"ed_ans581", "cbx_ans581"}},
          {.column = "REMARK", .coding = F::Text, .controls = {"mm_remak5"}}}},
    };
    // Static, so that the reference returned for an unknown kind stays valid after the call.
    static const QList<AnswerField> none;
    const auto it = fields.constFind(anstyp);
    return it == fields.constEnd() ? none : it.value();
}

QStringList PrescriptionControls(const QString& anstyp)
{
    QStringList out;
    for (const AnswerField& f : PrescriptionFields(anstyp))
        for (const QString& c : f.controls)
            if (!out.contains(c))
                out << c;
    return out;
}

// Stores a tab's state by the field table; StateOf is the reverse. Conditional texts whose box or
// item is not chosen are stored empty, so leftover typing behind an unticked box does not reach
// the database.
IMPOLO7TRow PrescriptionRow(const VisitDay& day, const QString& anstyp, const TabState& s)
{
    IMPOLO7TRow row = dayKeyed(day, IMPOLO7TRow{.ANSTYP = anstyp});
    for (const AnswerField& f : PrescriptionFields(anstyp)) {
        QString v;
        switch (f.coding) {
        case AnswerField::Position:
            // No selection is stored as "0" and item 0 as "1", which keeps the first item distinct
            // from none.
            v = QString::number(s.radios.contains(f.controls[0]) ? s.radios[f.controls[0]] + 1 : 0);
            break;
        case AnswerField::Flags:
            // Writes one character for each control, ticked or not, so the length is fixed and
            // positions stay aligned: boxes 222 off and 223 on give "NY". A box missing from the
            // state counts as unticked.
            for (const QString& b : f.controls)
                v += s.boxes.value(b) ? u'Y' : u'N';
            break;
        case AnswerField::Text:
            v = s.texts.value(f.controls[0]).trimmed();
            break;
        case AnswerField::TextIfBox:
            if (s.boxes.value(f.controls[1]))
                v = s.texts.value(f.controls[0]).trimmed();
            break;
        case AnswerField::TextIfItem:
            // contains() comes first so that a radio without a selection is not mistaken for item
            // 0.
            if (s.radios.contains(f.controls[1]) && s.radios[f.controls[1]] == f.item)
                v = s.texts.value(f.controls[0]).trimmed();
            break;
        }
        if (QString* column = jug040Column(row, f.column))
            *column = v;
    }
    return row;
}

TabState StateOf(const IMPOLO7TRow& stored, bool* bad)
{
    TabState s;
    // A working copy, because jug040Column hands out a writable pointer and the caller's row is
    // const.
    IMPOLO7TRow row = stored;
    bool wrong = false;
    // The column for each field is dereferenced unchecked below, so every column name in the table
    // must exist as a member of the row.
    const QList<AnswerField>& fields = PrescriptionFields(row.ANSTYP.trimmed());
    // Radios and boxes first: the texts follow what they hold.
    for (const AnswerField& f : fields) {
        const QString v = *jug040Column(row, f.column);
        if (f.coding == AnswerField::Position) {
            if (const std::optional<int> item = jug040Item(v, wrong))
                s.radios.insert(f.controls[0], *item);
        } else if (f.coding == AnswerField::Flags) {
            for (int i = 0; i < f.controls.size(); ++i)
                s.boxes.insert(f.controls[i], jug040Flag(v, i));
        }
    }
    for (const AnswerField& f : fields) {
        const QString v = *jug040Column(row, f.column);
        // A stored text is shown only if its box or item is on. For exercise, ANS121 of "4"
        // selects item 3 and lets the text of ANS126 through; with "2" that text is left out of
        // the state.
        if (f.coding == AnswerField::Text ||
            (f.coding == AnswerField::TextIfBox && s.boxes.value(f.controls[1])) ||
            (f.coding == AnswerField::TextIfItem && s.radios.contains(f.controls[1]) && s.radios[f.controls[1]] == f.item))
            s.texts.insert(f.controls[0], v);
    }
    // Raises the flag but does not reset it, so the caller's earlier result survives.
    if (bad && wrong)
        *bad = true;
    return s;
}

// Converts the entries of the judgement tab to the stored form that LoadOverall reads: positions
// counted from 1 with 0 for none, ticks as three letters, disease codes with their prefix. The
// second and third boxes ticked give "NYY".
IMJUDG7TRow JudgementRow(const VisitDay& day, const JudgementEntry& e)
{
    auto position = [](std::optional<int> item) { return QString::number(item ? *item + 1 : 0); };
    auto flags = [](const bool (&b)[3]) {
        QString f;
        for (bool on : b)
            f += on ? u'Y' : u'N';
        return f;
    };
    // An empty entry stays empty instead of becoming a bare prefix, which would look like a stored
    // code.
    auto disease = [](const QString& shown) { return shown.isEmpty() ? QString() : QStringLiteral("DIS") + shown; };
    return dayKeyed(day, IMJUDG7TRow{.DOCTOR = e.doctor,
                                     .JUGDAT = e.jugdat,
                                     .JUDG01 = position(e.bolv21),
                                     .JUDG02 = flags(e.bolv3),
                                     .JUDG11 = position(e.pulv21),
                                     .JUDG12 = flags(e.pulv3),
                                     .JUGTYP = e.JUGTYP,
                                     .MANCOD = e.MANCOD,
                                     .DISCOD = disease(e.discd[0]),
                                     .DISCD2 = disease(e.discd[1]),
                                     .DISCD3 = disease(e.discd[2]),
                                     .JUGNME = e.JUGNME.trimmed(),
                                     .JUGTXT = e.jugtxt.trimmed(),
                                     .JUGTX2 = e.jugtx2.trimmed(),
                                     .JUGTX3 = e.jugtx3.trimmed(),
                                     .JUGTX4 = e.jugtx4.trimmed(),
                                     .JUGTX5 = e.jugtx5.trimmed()});
}

// Takes characters four to six, the part after the prefix. The result is the form JudgementRow
// expects when it adds the prefix again.
QString DiseasePanelText(const QString& code) { return code.mid(3, 3).trimmed(); }

// An unknown kind gives an empty name, which SavePrescription uses as its test for a valid kind.
QString PrescriptionName(const QString& anstyp)
{
    static const QHash<QString, QString> names = {{"1", "금연"}, {"2", "금주/절주"}, {"3", "운동"}, {"4", "영양"}, {"5", "비만"}};
    return names.value(anstyp);
}

// Takes the row by value because the doctor may be filled in here before it is written.
Outcome SaveJudgement(IMJUDG7TRow row, const QString& loginUser)
{
    Outcome out;
    if (row.DOCTOR.trimmed().isEmpty()) {
        RIMOCODMT doctor;
        // Without a chosen doctor the logged-in user stands in, provided the code list has the
        // user under "DOT" with use mark "Y". Otherwise nothing is written, and the message asks
        // for a doctor; this happens before a transaction is opened.
        if (loginUser.isEmpty() || doctor.SelectByKey(QStringLiteral("DOT"), loginUser) <= 0 ||
            doctor.USETYP.text() != u"Y") {
            out.message = QStringLiteral("판정의사를 선택하십시오.");
            return out;
        }
        row.DOCTOR = loginUser;
    }
    const VisitDay day = VisitDay::of(row);
    db::TransactionScope tx;
    RIMJUDG7T r;
    // Looked up inside the transaction; the answer decides between update and insert and also the
    // wording of the message.
    const bool exists = r.SelectByKey(day) > 0;
    if (exists)
        r.Update(row);
    else
        r.Insert(row);
    // The long texts are written in a separate step, after the row they belong to exists, and
    // before the commit so that row and texts are stored together.
    r.UpdateTexts(row);
    tx.commit();
    out.written = true;
    out.message = exists ? QStringLiteral("생애전환기 판정 자료가 수정 되었습니다.")
                         : QStringLiteral("생애전환기 판정 자료가 저장 되었습니다.");
    return out;
}

Outcome SavePrescription(const IMPOLO7TRow& row)
{
    Outcome out;
    const QString name = PrescriptionName(row.ANSTYP);
    // An unknown kind returns with `written` false and no message, before the database is touched.
    if (name.isEmpty())
        return out;
    db::TransactionScope tx;
    RIMPOLO7T r;
    const bool exists = r.SelectByKey(VisitDay::of(row), row.ANSTYP) > 0;
    if (exists)
        r.Update(row);
    else
        r.Insert(row);
    r.UpdateTexts(row);
    tx.commit();
    out.written = true;
    out.message = QStringLiteral("생애전환기 ") + name +
                  (exists ? QStringLiteral(" 처방 자료가 수정 되었습니다.") : QStringLiteral(" 처방 자료가 저장 되었습니다."));
    return out;
}

Outcome DeleteJudgement(const VisitDay& day)
{
    Outcome out;
    db::TransactionScope tx;
    RIMJUDG7T r;
    // Success is reported only if there was a row; otherwise the outcome stays unwritten and
    // without a message. The lifestyle prescriptions are not affected.
    if (r.SelectByKey(day) > 0) {
        r.Delete(day);
        out.written = true;
        out.message = QStringLiteral("생애전환기 처방 자료가 삭제 되었습니다.");
    }
    tx.commit();
    return out;
}

Outcome DeletePrescription(const VisitDay& day, const QString& anstyp)
{
    Outcome out;
    // The guard matters because DeleteEverything passes an empty kind to the same Delete to remove
    // the prescriptions as a whole; an empty kind must not get that far from here.
    if (anstyp.isEmpty())
        return out;
    db::TransactionScope tx;
    RIMPOLO7T r;
    if (r.SelectByKey(day, anstyp) > 0) {
        r.Delete(day, anstyp);
        out.written = true;
        out.message = QStringLiteral("생애전환기 ") + PrescriptionName(anstyp) + QStringLiteral(" 처방 자료가 삭제 되었습니다.");
    }
    tx.commit();
    return out;
}

// Removes the judgement and the prescriptions of the day in one transaction. Unlike the single
// deletes it does not look for rows first, so it reports success even if there was nothing to
// delete.
Outcome DeleteEverything(const VisitDay& day)
{
    db::TransactionScope tx;
    RIMJUDG7T().Delete(day);
    RIMPOLO7T().Delete(day, {});
    tx.commit();
    return {true, QStringLiteral("생애전환기 처방 자료가 삭제 되었습니다.")};
}

}  // namespace jug040
