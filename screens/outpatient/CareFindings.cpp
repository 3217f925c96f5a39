/*
 * Turns a loaded visit and its evaluation into the texts that named memos and panels show, without
 * touching a window. The visit is evaluated first; FindingInputOf, AppraisalInputOf and
 * AdviceInputOf then narrow the load and that evaluation to what one calculation needs.
 * FindRiskFactors takes the first of these inputs, looks the risk factors up one after another and
 * gathers their count, memo lines and step panels in one result. ClassPanels and HistoryLists fill
 * further panels directly from the results, classes and history boxes. ReportCopies comes last,
 * since it mirrors memo texts already shown into the report's own memos. Memo lines accumulate in
 * call order, while a panel keeps the last text set.
 */
#include "screens/outpatient/CareFindings.h"
#include "app/common/Utilities.h"
#include "screens/results/TRLT011F1Rules.h"
#include <optional>

namespace vc080 {

// Appends to what a memo already holds and creates the entry on first use. The order of the calls
// is therefore the order of the lines on screen, and calling twice with the same lines shows them
// twice.
void ControlTexts::add(std::initializer_list<const char*> memoNames, const QStringList& lines)
{
    for (const char* m : memoNames)
        memos[QLatin1String(m)] << lines;
}

void ControlTexts::mark(std::initializer_list<const char*> memoNames, const QString& text)
{
    add(memoNames, {QStringLiteral("◈ ") + text});
}

// Replaces a panel's earlier text. An empty text is stored as an entry too, which differs from a
// name that was never set: `panels` then holds the name with nothing to show.
void ControlTexts::set(std::initializer_list<const char*> panelNames, const QString& text)
{
    for (const char* p : panelNames)
        panels.insert(QLatin1String(p), text);
}

// The position is the key: entry i names history box i, and HistoryLists cuts the list by fixed
// index ranges. Inserting or moving a caption would rename stored answers and shift the groups.
const std::array<QString, 14>& HistoryCaptions()
{
    static const std::array<QString, 14> captions = {
        {QStringLiteral("협심증"), QStringLiteral("심근경색증"), QStringLiteral("관상동맥 재건술 "),
         QStringLiteral("(울혈성)심부전"), QStringLiteral("확장성 심근병증"), QStringLiteral("일과성 뇌허혈발작"),
         QStringLiteral("뇌중풍(뇌출혈, 뇌경색)"), QStringLiteral("말초동맥질환"), QStringLiteral("복부대동맥류"),
         QStringLiteral("(증상이 있는)경동맥 질환"), QStringLiteral("만성 신장질환"), QStringLiteral("망막병증"),
         QStringLiteral("간장질환"), QStringLiteral("기타(               )")}};
    return captions;
}

// Sorts the checked boxes into heart (0-4), brain (5-6) and other diseases (7-13) and writes each
// group as one comma-separated list.
ControlTexts HistoryLists(const std::array<bool, 14>& history)
{
    ControlTexts x;
    const auto checked = [&](int from, int to) {
        QStringList names;
        for (int i = from; i <= to; ++i)
            if (history[size_t(i)])
                names << HistoryCaptions()[size_t(i)];
        return names;
    };
    const QStringList heart = checked(0, 4), brain = checked(5, 6), other = checked(7, 13);
    const QString comma = QStringLiteral(", ");
    // Heart and brain are written as a pair as soon as either has a checked box. With only box 5
    // checked, the brain line names 일과성 뇌허혈발작 and the heart line is written with empty brackets.
    if (!heart.isEmpty() || !brain.isEmpty()) {
        x.set({"pn_r10502", "pn_rlt917"}, heart.join(comma));
        x.add({"mm_rest10"}, {QStringLiteral("◈ 심장질환(") + heart.join(comma) + u')'});
        x.set({"pn_r10501", "pn_rlt916"}, brain.join(comma));
        x.add({"mm_rest10"}, {QStringLiteral("◈ 뇌혈관질환(") + brain.join(comma) + u')'});
    }
    // Box 10, chronic kidney disease, has panels of its own and is still part of the joined list,
    // so it appears in both places.
    if (!other.isEmpty()) {
        if (history[10])
            x.set({"pn_r10503", "pn_rlt918"}, HistoryCaptions()[10]);
        x.set({"pn_r10504", "pn_rlt919"}, other.join(comma));
        x.add({"mm_rest10"}, {QStringLiteral("◈ 기타질환(") + other.join(comma) + u')'});
    }
    return x;
}

// Names run from "pn_jviw01" to "pn_jviw17", padded to two digits. The names FindRiskFactors puts
// into `shown` come from this range, so the two can be compared directly.
QStringList StepPanels()
{
    QStringList out;
    for (int i = 1; i <= 17; ++i)
        out << QStringLiteral("pn_jviw%1").arg(i, 2, 10, QChar(u'0'));
    return out;
}

namespace {

// A result as a number above 0; none when empty, "0", negative or no number.
std::optional<double> vc080findPositive(const QString& text)
{
    // Zero is refused along with negatives because the results use "0" for no value. Callers can
    // therefore test the returned optional alone, without checking for an empty text first.
    const auto n = rlt011::Number(text.trimmed());
    if (!n || *n <= 0)
        return std::nullopt;
    return n;
}

// Each call asks for the text anew; nothing is kept between calls. Callers take an empty answer as
// a code without a text and leave its lines out.
QString vc080findAdvice(const QString& code)
{
    return ReadTextOCSCODMT(QStringLiteral("DGR"), code, QStringLiteral("TXT1"));
}

// The text with its first two "()" holding the values; one missing is left out.
QString vc080findFillTwo(const QString& text, const QString& first, const QString& second)
{
    // The first fill closes the first "()", so the next "()" found is the second slot. "A () B ()"
    // with "165/100" and "X" becomes "A (165/100) B (X)". The first value must not be empty, or
    // its slot would still read "()" and take the second value; the caller's pressure contains at
    // least the "/".
    const QString once = FillAdvice(text, first);
    const int at = once.indexOf(QStringLiteral("()"));
    if (at < 0)
        return once;
    return once.left(at) + u'(' + second + u')' + once.mid(at + 2);
}

// "[" label " : " name "]" and the text; a full block ends with an empty line.
QStringList vc080findBlock(const QString& label, const QString& name, const QString& text, bool shortBlock = false)
{
    // The heading is element 0 and the text element 1. The empty third line separates blocks that
    // follow each other in one memo, and a short block goes without it.
    QStringList lines{u'[' + label + QStringLiteral(" : ") + name + u']', text};
    if (!shortBlock)
        lines << QString();
    return lines;
}

}  // namespace

// Works through the numbered factors in a fixed order, which is also the order of the lines in
// memos that several factors share. `found` rises when a look-up has a row, or without one for
// diagnosed hypertension and for glucose judged by diagnosis or complication. A missing advice
// text never lowers it.
RiskFindings FindRiskFactors(const FindingInput& in)
{
    RiskFindings f;
    ControlTexts& x = f.texts;
    const ResultValues& r = in.results;
    const QString& sex = in.sex;
    const auto show = [&](const char* panel) { f.shown.insert(QLatin1String(panel)); };
    // Binds the examinee's sex to the look-up. An empty value matches any row, which suits yes/no
    // factors such as smoking; measured values have to be checked for presence before they get
    // here.
    const auto look = [&](const char* code, const QString& value, const QString& kind = QStringLiteral("1"),
                          const QString& sub = {}) {
        return LookUpFinding(QLatin1String(code), sex, value, kind, sub);
    };

    // The metabolic syndrome's judgement.
    if (in.metabolic == u"유소견자") {
        // The heading line is written even when R0010 has no text. This judgement does not add to
        // `found`.
        x.add({"mm_judg02"}, {QStringLiteral("[대사증후군 : 유소견자]")});
        if (const QString text = vc080findAdvice(QStringLiteral("R0010")); !text.isEmpty())
            x.add({"mm_judg02"}, {text});
    }
    // 1. Age.
    if (look("AGE", QString::number(in.age))) {
        // The count follows the look-up row, while the line has its own strict bounds: a man of 55
        // gets no line, one of 56 does. Count and line can therefore differ.
        ++f.found;
        QString text;
        if (sex == u"M" && in.age > 55)
            text = QStringLiteral("연령(남 55세 초과)");
        else if (sex == u"F" && in.age > 65)
            text = QStringLiteral("연령(여 65세 초과)");
        if (!text.isEmpty())
            x.mark({"mm_rest01", "mm_rest08", "mm_rest10", "mm_jug401", "mm_rest05"}, text);
    }
    // 2. Family history.
    if (QString(in.familyAnswer).remove(u'2').trimmed().startsWith(u'1')) {
        // Reached when the stored answer begins with "1" after its "2" characters are taken out:
        // "221" passes, "222" does not. The factor counts by the look-up alone; the disease list
        // below is built even without a row.
        if (look("FHX01", {}))
            ++f.found;
        // The order matches the items of `family`, where 0 marks a disease as present. The
        // literals are UTF-8 bytes, so they need fromUtf8; a Latin-1 conversion would garble the
        // Korean.
        static const char* const diseases[5] = {"뇌졸중(중풍)", "심장병(심근경색/협심증)", "고혈압", "당뇨병", "기타(암포함)"};
        QStringList answered;
        for (int i = 0; i < 5; ++i)
            if (in.family[size_t(i)] == 0)
                answered << QString::fromUtf8(diseases[i]);
        if (!answered.isEmpty()) {
            const QString list = answered.join(QStringLiteral(", "));
            x.mark({"mm_rest01", "mm_rest05", "mm_rest08", "mm_rest10", "mm_jug401"},
                   QStringLiteral("조기 심혈관계질환의 가족력 : ") + list);
            x.add({"mm_rslt81", "mm_r10101"}, {list});
        }
    }
    // 3. Waist.
    if (vc080findPositive(r.waist)) {
        if (const auto found = look("CIRABD", r.waist.trimmed())) {
            ++f.found;
            if (const QString text = vc080findAdvice(found->code); !text.isEmpty())
                x.add({"mm_jug411"}, {QStringLiteral("[복부비만]"), FillAdvice(text, r.waist.trimmed()), QString()});
            // The waist finding is itself one component, so two others complete the syndrome. A
            // count of 1 picks R0009, 2 or more picks R0010.
            const QString metabolic = vc080findAdvice(in.metabolicOtherCount < 2 ? QStringLiteral("R0009")
                                                                                  : QStringLiteral("R0010"));
            if (!metabolic.isEmpty())
                x.add({"mm_view14"}, {metabolic});
            // The step panel is shown for the finding itself, whether or not the texts above
            // existed.
            show("pn_jviw14");
        }
    }
    // 4. Stored BMI.
    if (vc080findPositive(r.storedBmi)) {
        if (const auto found = look("HA003", r.storedBmi.trimmed())) {
            ++f.found;
            // Only the KOSHA and ESH memos get the value in brackets after the name; the other two
            // show the name alone.
            const QString t = QStringLiteral("비만도 : ") + found->name;
            x.mark({"mm_rest06"}, t);
            x.mark({"mm_rest08", "mm_rest10"}, t + u'(' + r.storedBmi.trimmed() + u')');
            x.mark({"mm_jug402"}, t);
        }
    }
    // 5. Diet.
    if (in.hasNutrition && in.nutritionScore > 0 && in.nutritionScore <= 35) {
        // Only scores from 1 to 35 get here. A score of 0 counts as not answered, and 36 or more
        // is not looked up.
        if (const auto found = look("OY114", QString::number(in.nutritionScore))) {
            ++f.found;
            x.mark({"mm_rest06", "mm_jug402"}, found->name);
        }
    }
    // 6. Smoking.
    if (in.currentSmoker && look("OY025", {}))
        ++f.found;
    // 7. Activity.
    QString activity;
    // Unanswered items count -1 each, so three blanks give -3 and go to the last branch, which
    // writes the low-activity line without counting a factor. A partly answered set can still
    // pass: -1 + 2 + 1 = 2.
    if (in.hasActivity && in.activityScore >= 0) {
        const auto found = look("OY027", QString::number(in.activityScore));
        if (found)
            ++f.found;
        // With a finding, 2 to 4 reads 기본 and 0 or 1 reads 부족; without one the caption stays
        // empty. From 5 on it reads 충분 whatever the look-up found, though a row there still
        // counts.
        if (in.activityScore <= 4) {
            if (found) {
                activity = in.activityScore >= 2 ? QStringLiteral("신체활동량(기본)") : QStringLiteral("신체활동량(부족)");
                x.mark({"mm_rest01", "mm_jug402", "mm_rest08"}, activity);
            }
        } else {
            activity = QStringLiteral("신체활동량(충분)");
        }
    } else {
        activity = QStringLiteral("신체활동량(부족)");
        x.mark({"mm_jug402"}, activity);
    }
    x.set({"pn_rst832", "pn_rlt914"}, activity);
    // 8. Drinking.
    if (in.excessiveDrinking && look("OY029", {}))
        ++f.found;
    // 9. Blood pressure.
    const PressureClass& p = in.pressure;
    // `measure` is empty for class "0" and when no class was formed, so such pressures produce no
    // finding, not even for a diagnosed patient.
    if (!p.measure.isEmpty() && vc080findPositive(p.value)) {
        const QString label = QStringLiteral("혈압");
        const QString pressure = r.systolic.trimmed() + u'/' + r.diastolic.trimmed();
        // The class used here is the systolic one, even when the diastolic pressure set the
        // overall class and is the value looked up. It decides the sub-code and the branch.
        const QString sc = SystolicClass(r.systolic);
        const bool raised = sc == u"1" || sc == u"2" || sc == u"3" || sc == u"4";
        // Feeds the judgement memo, the step's own memo and its panel together. Branches without a
        // text call `show` alone, so the panel still appears.
        const auto view = [&](const QString& name, const QString& text) {
            x.add({"mm_judg03"}, vc080findBlock(label, name, text, true));
            x.add({"mm_view05"}, {text});
            show("pn_jviw05");
        };
        // A diagnosis replaces the look-up: it counts at once and takes the fixed text R0048,
        // which is used unfilled.
        if (in.hypertensionDiagnosed) {
            ++f.found;
            const QString name = QStringLiteral("치료중인 고혈압");
            if (const QString text = vc080findAdvice(QStringLiteral("R0048")); !text.isEmpty()) {
                x.add({"mm_jug411", "mm_jug421"}, vc080findBlock(label, name, text));
                view(name, text);
            } else {
                show("pn_jviw05");
            }
            x.set({"gb_view05"}, QStringLiteral("◈ ") + name + QStringLiteral(" ◈"));
        } else if (!raised || in.compellingIndicationCount == 0) {
            // Reached without compelling indications, or with a systolic class outside "1" to "4".
            // Classes "1" and "2" share R0037, "3" takes R0039 and "4" R0040; any other class
            // searches without a sub-code.
            const QString sub = sc == u"1" || sc == u"2" ? QStringLiteral("R0037")
                                : sc == u"3"             ? QStringLiteral("R0039")
                                : sc == u"4"             ? QStringLiteral("R0040")
                                                         : QString();
            if (const auto found = look(p.measure.toLatin1().constData(), p.value, QStringLiteral("1"), sub))
                if (const QString text = vc080findAdvice(found->code); !text.isEmpty())
                    x.add({"mm_jug411", "mm_jug421"}, vc080findBlock(label, found->name, FillAdvice(text, pressure)));
            // Two kinds are looked up for one pressure: kind "1" feeds the advice memos, kind "2"
            // the judgement and step view. Only kind "2" raises the count, so the pressure counts
            // once.
            if (const auto found = look(p.measure.toLatin1().constData(), p.value, QStringLiteral("2"))) {
                ++f.found;
                if (const QString text = vc080findAdvice(found->code); !text.isEmpty())
                    view(found->name, FillAdvice(text, pressure));
                else
                    show("pn_jviw05");
            }
        } else {
            // With compelling indications the systolic class chooses the advice code, and the kind
            // "2" row supplies only the name. Class "4", for example, takes R0107, and classes "1"
            // and "2" take R0038.
            const QString code = sc == u"3" ? QStringLiteral("R0106") : sc == u"4" ? QStringLiteral("R0107")
                                                                                  : QStringLiteral("R0038");
            if (const auto found = look(p.measure.toLatin1().constData(), p.value, QStringLiteral("2"))) {
                ++f.found;
                const QString name = found->name + QStringLiteral(" + 강제적응");
                // The text has two slots, the pressure first and the list of indications second;
                // swapping the arguments would swap them on screen.
                if (const QString text = vc080findAdvice(code); !text.isEmpty())
                    view(name, vc080findFillTwo(text, pressure, in.compellingList));
                else
                    show("pn_jviw05");
            }
            // The advice memos get the kind "1" text filled with the indications instead of the
            // pressure, searched without a sub-code.
            if (const auto found = look(p.measure.toLatin1().constData(), p.value, QStringLiteral("1")))
                if (const QString text = vc080findAdvice(found->code); !text.isEmpty())
                    x.add({"mm_jug411", "mm_jug421"},
                          vc080findBlock(label, found->name, FillAdvice(text, in.compellingList)));
        }
    }
    // 10-11. Glucose, fasting or two hours after a meal.
    const auto glucose = vc080findPositive(r.glucose);
    const QString hours = r.hoursAfterMeal.trimmed();
    // One raised value is enough, and the bounds are strict: creatinine 1.4 does not count, 1.5
    // does, for both sexes. Missing or zero results count as not raised.
    const auto complication = [&]() {
        const auto above = [](const QString& v, double bound) {
            const auto n = vc080findPositive(v);
            return n && *n > bound;
        };
        return above(r.creatinine, 1.4) || above(r.marker2570, 60) || above(r.marker2580, 60) || above(r.marker2710, 60);
    };
    // Stays empty when the medication answer is neither 0 nor 1.
    const QString diagnosedName = in.diabetesMedication == 0   ? QStringLiteral("치료중인 당뇨병")
                                  : in.diabetesMedication == 1 ? QStringLiteral("진단된 당뇨병")
                                                               : QString();
    // Without an hours value there is no glucose finding, whereas ClassPanels takes an empty one
    // as fasting. "0" is fasting; any other text is handled as after a meal.
    if (glucose && !hours.isEmpty()) {
        const bool fasting = hours == u"0";
        const QString label = fasting ? QStringLiteral("공복혈당") : QStringLiteral("식사 후 2시간 혈당");
        // The range includes its lower bound and excludes the upper one, and it matters only
        // together with a complication. A fasting 200 with creatinine 1.6 becomes 당뇨병 with R0085;
        // at 250, or without the complication, the ordinary look-up decides.
        const double low = fasting ? 180 : 250, high = fasting ? 250 : 350;
        std::optional<Finding> finding;
        bool byLookUp = false;
        if (in.diabetesDiagnosed)
            finding = Finding{fasting ? QStringLiteral("R0086") : QStringLiteral("R0091"), diagnosedName};
        else if (*glucose >= low && *glucose < high && complication())
            finding = Finding{fasting ? QStringLiteral("R0085") : QStringLiteral("R0090"), QStringLiteral("당뇨병")};
        else {
            finding = look(fasting ? "HC007" : "HC008", r.glucose.trimmed());
            byLookUp = true;
        }
        if (finding) {
            ++f.found;
            const QString text = vc080findAdvice(finding->code);
            const QString filled = FillAdvice(text, r.glucose.trimmed());
            // A missing text drops the memo lines only; the factor has been counted and the panel
            // is shown below. After a meal, a diagnosed patient's block goes to mm_jug411 and an
            // undiagnosed one's to mm_jug441, while a fasting block goes to both.
            if (!text.isEmpty()) {
                const QStringList block = vc080findBlock(label, finding->name, filled);
                if (fasting)
                    x.add({"mm_jug411", "mm_jug441", "mm_judg05"}, block);
                else if (in.diabetesDiagnosed)
                    x.add({"mm_jug411", "mm_judg05"}, block);
                else
                    x.add({"mm_jug441", "mm_judg05"}, block);
                x.add({fasting ? "mm_view06" : "mm_view07"}, {filled});
            }
            show(fasting ? "pn_jviw06" : "pn_jviw07");
            if (in.diabetesDiagnosed && !byLookUp)
                x.set({fasting ? "gb_view06" : "gb_view07"}, QStringLiteral("◈ ") + finding->name + QStringLiteral(" ◈"));
        }
    }
    // 12-15. Lipids.
    const auto lipid = [&](const char* code, const QString& value, const QString& sub = {}) {
        // The check must come before the look-up, where an empty value matches any row: a lipid
        // that was not measured would otherwise yield a finding.
        return vc080findPositive(value) ? look(code, value.trimmed(), QStringLiteral("1"), sub) : std::nullopt;
    };
    const auto blocks = [&](std::initializer_list<const char*> memos, const char* label, const Finding& found,
                            const QString& value) {
        const QStringList b = FindingBlock(QString::fromUtf8(label), found, value.trimmed());
        x.add(memos, b);
        return b;
    };
    if (const auto found = lipid("L0KC2411", r.totalCholesterol)) {
        ++f.found;
        blocks({"mm_jug431", "mm_judg04"}, "총콜레스테롤", *found, r.totalCholesterol);
    }
    if (const auto found = lipid("L0LC2443", r.triglyceride)) {
        ++f.found;
        // The block is empty when the code has no text, so the check protects `b[1]`, the filled
        // advice text after the heading. The step memo gets that text without heading or blank
        // line.
        if (const QStringList b = blocks({"mm_jug411", "mm_jug431", "mm_judg04"}, "중성지방", *found, r.triglyceride);
            !b.isEmpty())
            x.add({"mm_view09"}, {b[1]});
        show("pn_jviw09");
    }
    if (const auto found = lipid("L0UC2430", r.ldl)) {
        ++f.found;
        blocks({"mm_jug431"}, "저밀도지단백", *found, r.ldl);
    }
    // HDL is looked up under two sub-codes that feed different memos. Only this first one counts,
    // so a low HDL adds at most one factor.
    if (const auto found = lipid("L0VC2420", r.hdl, QStringLiteral("L0VC242001"))) {
        ++f.found;
        if (const QStringList b = blocks({"mm_jug411"}, "고밀도지단백", *found, r.hdl); !b.isEmpty())
            x.add({"mm_view12"}, {b[1]});
        show("pn_jviw12");
    }
    if (const auto found = lipid("L0VC2420", r.hdl, QStringLiteral("L0VC242002")))
        blocks({"mm_jug431", "mm_judg04"}, "고밀도지단백", *found, r.hdl);
    // 16. Filtration rate.
    if (vc080findPositive(r.filtrationRate) && look("OY102", r.filtrationRate.trimmed()))
        ++f.found;
    // `found` may be higher than the number of factors with a text: smoking, drinking and the
    // filtration rate add to it here without writing a line.
    return f;
}

// Panels set without a condition receive an empty text when there is nothing to show; those set
// inside a condition get no entry at all then. A caller has to treat a missing name and an empty
// text as two cases.
ControlTexts ClassPanels(const CareLoad& l, const Evaluation& e, const QString& sex)
{
    ControlTexts x;
    const ResultValues& r = l.results.values;
    // Takes its argument by value, so the blanks are removed from a copy and the evaluation's own
    // wording keeps them.
    const auto squeezed = [](QString s) { return s.remove(u' '); };
    // A value shown when it is not empty and not "0".
    const auto value = [](const QString& s) {
        const QString t = s.trimmed();
        return t.isEmpty() || t == u"0" ? QString() : t;
    };
    x.set({"pn_rslt18"}, sex == u"M" ? QStringLiteral("남자") : QStringLiteral("여자"));
    x.set({"pn_rst206", "pn_rst303", "pn_tab415"}, e.hypertensionHistory);
    x.set({"pn_rst207", "pn_tab419", "pn_rslt02"}, e.dyslipidaemiaHistory);
    x.set({"pn_rst208", "pn_tab420"}, e.diabetesHistory);
    // Item 0 of the diagnosis answer means yes, and index 3 is diabetes (2 is hypertension).
    // `hasGeneral` is tested first, so the answers are not read without a questionnaire row.
    const bool diabetic = l.hasGeneral && l.general.diagnosed[3] == 0;
    x.set({"pn_rst505"}, diabetic ? QStringLiteral("당뇨병 치료중") : QStringLiteral("없음"));

    // The bounds are strict: 90 for a man or 80 for a woman writes nothing, 90.5 or 80.5 does.
    if (const auto w = rlt011::Number(r.waist.trimmed()); w && *w != 0 && ((sex == u"M" && *w > 90) || (sex == u"F" && *w > 80)))
        x.set({"pn_taj411"}, QStringLiteral("복부비만"));
    x.set({"pn_jugnme", "pn_jug411", "pn_jug303", "pn_r10401"}, e.metabolic);
    if (!value(r.waist).isEmpty())
        x.set({"pn_jugnm3"}, e.metabolic);

    const PressureClass& p = e.pressure;
    x.set({"pn_rslt01"}, p.jnc);
    x.set({"pn_rslt24", "pn_jug304", "pn_taj412", "pn_rlt922"}, p.esh);
    x.set({"pn_jugnm4"}, squeezed(p.esh));
    if (l.hasGeneral && l.general.diagnosed[2] == 0) {
        if (l.general.medication[2] == 0)
            x.set({"pn_rslt25"}, QStringLiteral("혈압약 복용함"));
        else if (l.general.medication[2] == 1)
            x.set({"pn_rslt25"}, QStringLiteral("혈압약 복용안함"));
    }

    // Glucose: an empty hours value counts as "0"; more than "0" in text order is after a meal.
    const QString hours = r.hoursAfterMeal.trimmed().isEmpty() ? QStringLiteral("0") : r.hoursAfterMeal.trimmed();
    // The value goes to one set of panels or the other, never both. The comparison is by text, so
    // "2" and "10" are both after a meal, while "-1" sorts before "0" and fills neither.
    if (const QString g = value(r.glucose); !g.isEmpty()) {
        if (hours == u"0")
            x.set({"pn_rst205", "pn_rst501", "pn_tab418", "pn_r10105", "pn_rlt923"}, g);
        else if (hours > u"0")
            x.set({"pn_rst502", "pn_r10106"}, g);
    }
    const GlucoseClass& g = e.glucose;
    if (!g.fed.isEmpty())
        x.set({"pn_r10118"}, g.fed);
    if (!g.fasting.isEmpty())
        x.set({"pn_r10117", "pn_rlt924"}, g.fasting);
    x.set({"pn_rslt31", "pn_jug305", "pn_r10201"}, g.combined);
    x.set({"pn_taj416"}, g.sheet);
    x.set({"pn_jugnm5"}, squeezed(g.combined));

    // A lipid's class is shown only together with its value, so a class never stands beside an
    // empty result. The three lipids below follow the same rule.
    if (const QString v = value(r.totalCholesterol); !v.isEmpty()) {
        x.set({"pn_rst401", "pn_rslt12", "pn_rst801", "pn_r10109", "pn_rlt925"}, v);
        x.set({"pn_rslt41", "pn_rslt22", "pn_rst811", "pn_r10110", "pn_jug306", "pn_rlt926"}, e.cholesterol);
    }
    if (const QString v = value(r.triglyceride); !v.isEmpty()) {
        x.set({"pn_rst203", "pn_tab416", "pn_rst402", "pn_r10115"}, v);
        x.set({"pn_rslt42", "pn_jug309", "pn_taj414", "pn_r10116"}, e.triglyceride);
    }
    if (const QString v = value(r.hdl); !v.isEmpty()) {
        x.set({"pn_rst204", "pn_rst403", "pn_rslt13", "pn_rst803", "pn_r10113", "pn_tab417"}, v);
        x.set({"pn_rslt43", "pn_rslt23", "pn_rst813", "pn_jug308", "pn_r10114", "pn_taj415"}, e.hdl);
    }
    if (QString v = value(r.ldl); !v.isEmpty()) {
        // A negative LDL is displayed as "1"; -12, for example, shows as "1". The class next to it
        // still comes from the evaluation and not from this replacement.
        if (const auto n = rlt011::Number(v); n && *n < 0)
            v = QStringLiteral("1");
        x.set({"pn_rst404", "pn_rst802", "pn_r10111"}, v);
        x.set({"pn_rslt44", "pn_rst812", "pn_r10112", "pn_jug307"}, e.ldl);
    }
    x.set({"pn_rst504"}, value(r.glycatedHaemoglobin));
    x.set({"pn_r10306"}, value(r.creatinine));
    x.set({"pn_r10307"}, value(r.filtrationRate));
    x.set({"pn_r10309"}, value(r.albuminCreatinine));
    x.set({"pn_rst833", "pn_rlt911"}, l.measures.bmi);
    x.set({"pn_rslt16", "pn_rst831", "pn_r10104", "pn_rlt913"}, e.smokingText);
    if (l.hasGeneral && DrinkingOf(l.general.drinkingDays, l.general.glasses, sex).excessive)
        x.set({"pn_rlt912"}, QStringLiteral("음주과다"));
    return x;
}

// Call it with the evaluation of the same visit: answers and results come from the load, but
// pressure class, counts and indications from `e`. Without a questionnaire or outpatient row the
// related fields keep their defaults, so those steps find no diagnosis, smoking or diet.
FindingInput FindingInputOf(const CareLoad& l, const Evaluation& e, const QString& sex, int age)
{
    FindingInput in;
    in.sex = sex;
    in.age = age;
    in.results = l.results.values;
    if (l.hasGeneral) {
        const GeneralAnswers& g = l.general;
        in.familyAnswer = g.familyText;
        in.family = g.family;
        in.currentSmoker = g.smoking == 1;
        // Says only that a questionnaire row exists. Blank activity items still show up as a
        // negative score, which FindRiskFactors handles separately.
        in.hasActivity = true;
        in.activityScore = ActivityScore(g, true);
        in.excessiveDrinking = DrinkingOf(g.drinkingDays, g.glasses, sex).excessive;
        in.hypertensionDiagnosed = g.diagnosed[2] == 0;
        in.diabetesDiagnosed = g.diagnosed[3] == 0;
        in.diabetesMedication = g.medication[3];
    }
    if (l.hasOutpatient) {
        in.hasNutrition = true;
        in.nutritionScore = NutritionScore(l.outpatient.nutrition);
    }
    in.pressure = e.pressure;
    in.compellingIndicationCount = e.counts.CompellingIndicationCount;
    // Joined here because the blood-pressure advice puts the whole list into a single "()" slot.
    in.compellingList = e.compelling.join(QStringLiteral(", "));
    in.metabolicOtherCount = e.counts.MetabolicOtherCount;
    in.metabolic = e.metabolic;
    return in;
}

AppraisalInput AppraisalInputOf(const CareLoad& l, const Evaluation& e, int age)
{
    AppraisalInput hra;
    const ResultValues& v = l.results.values;
    hra.age = age;
    hra.cholesterol = v.totalCholesterol;
    hra.bmi = l.measures.bmi;
    hra.systolicClass = SystolicClass(v.systolic);
    hra.diastolicClass = DiastolicClass(v.diastolic);
    hra.smoking = l.hasGeneral ? l.general.smoking : kNone;
    // The glucose is handed on only if the evaluation formed a fasting class. A value taken after
    // a meal stays empty here and is not judged as a fasting one.
    hra.fastingGlucose = e.glucose.fasting.isEmpty() ? QString() : v.glucose;
    hra.diabetesDiagnosed = l.hasGeneral && l.general.diagnosed[3] == 0;
    hra.hasGeneral = l.hasGeneral;
    hra.activityScore = ActivityScore(l.general, l.hasGeneral);
    hra.drinkingDays = l.hasGeneral ? l.general.drinkingDays : kNone;
    hra.glasses = l.general.glasses;
    return hra;
}

AdviceInput AdviceInputOf(const CareLoad& l, const QString& sex)
{
    AdviceInput advice;
    advice.currentSmoker = l.hasGeneral && l.general.smoking == 1;
    // Item 7 of the nutrition answers is the salted-food question; without an outpatient row it
    // stays unanswered instead of reading as item 0.
    advice.saltyFood = l.hasOutpatient ? l.outpatient.nutrition[7] : kNone;
    advice.bmi = l.measures.bmi;
    advice.activityScore = ActivityScore(l.general, l.hasGeneral);
    advice.hasNutrition = l.hasOutpatient;
    // Computed even without an outpatient row, so the score means something only together with
    // `hasNutrition`.
    advice.nutritionScore = NutritionScore(l.outpatient.nutrition);
    advice.drinking = DrinkingOf(l.hasGeneral ? l.general.drinkingDays : kNone, l.general.glasses, sex);
    advice.storedFlags = l.outpatient.storedAdvice;
    return advice;
}

namespace {

// Copy source and target, in the order of the load.
const char* const kVc080CopyPairs[][2] = {
    {"mm_judg02", "mm_view41"}, {"mm_judg03", "mm_view42"}, {"mm_judg04", "mm_view43"}, {"mm_judg05", "mm_view44"},
    {"mm_jug411", "mm_viw411"}, {"mm_jug421", "mm_viw421"}, {"mm_jug431", "mm_viw431"}, {"mm_jug441", "mm_viw441"},
    {"mm_rest01", "mm_rlt422"}, {"mm_rest02", "mm_rlt423"}, {"mm_rest03", "mm_rlt424"}, {"mm_rest04", "mm_rlt432"},
    {"mm_rest05", "mm_rlt433"}, {"mm_rest06", "mm_rlt434"}, {"mm_rest07", "mm_rlt435"}};

}  // namespace

// Names the memos whose shown text ReportCopies expects, in table order. A caller collects these
// texts under the same names and passes them on as `shown`.
QStringList ReportCopySources()
{
    QStringList out;
    for (const auto& pair : kVc080CopyPairs)
        out << QLatin1String(pair[0]);
    return out;
}

// Reads what the memos show now, so they have to be filled before this is called. Each target in
// the table gets an entry, and a source missing from `shown` gives an empty one, which lets the
// caller clear an old copy.
ControlTexts ReportCopies(const QHash<QString, QString>& shown, const QString& ecgText)
{
    ControlTexts x;
    for (int i = 0; i < int(std::size(kVc080CopyPairs)); ++i) {
        QString text = shown.value(QLatin1String(kVc080CopyPairs[i][0]));
        // Has to come before the split at "\n", or each line of a Windows-style text would keep a
        // trailing "\r".
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Relies on the four judgement memos standing first in the table. Their outer blanks and
        // line ends go; in the others a final line end stays, so "a\n" gives the two lines "a" and
        // "".
        if (i < 4)  // the judgement texts trimmed, as one line each
            text = text.trimmed();
        // A memo's lines as it shows them; an empty memo has none.
        x.memos.insert(QLatin1String(kVc080CopyPairs[i][1]), text.isEmpty() ? QStringList{} : text.split(u'\n'));
    }
    x.set({"pn_ekgtx2"}, ecgText);
    return x;
}

}  // namespace vc080
