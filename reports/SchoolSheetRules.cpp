/*
 * Turns raw examination results, judgement lines and questionnaire answers into the Korean words
 * and label texts of the school sheets. The functions keep nothing between calls apart from
 * constant tables, some built on first use, so a result depends on the arguments alone. For the
 * two student pages the result is a map from label name to text: start values go in first, then
 * items or answers overwrite them, and that order has to stay. Small word rules such as TermText
 * and HearingText do the translation for single values, and StudentHealthLabels chooses among them
 * by item code.
 */
#include "reports/SchoolSheetRules.h"

#include "app/common/Utilities.h"

#include <QHash>

namespace schoolsheet {

namespace {

// Only the characters 0 to 9 pass, so a sign, a blank or a digit of another script fails the text.
// Empty text is refused too, which sends an empty antibody in HepatitisStatus to the word rule
// instead of the number rule.
bool schoolAllDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// 'N' stands for an unreadable text. No pair tested in HepatitisStatus contains it, so one
// unreadable side is enough to reach the last answer there.
char schoolClassLetter(HepClass c)
{
    switch (c) {
    case HepClass::Negative:
        return '-';
    case HepClass::Positive:
        return '+';
    default:
        return 'N';
    }
}

}  // namespace

HepClass ClassOfHepatitisText(const QString& value)
{
    // Upper-casing affects the Latin words alone: " neg " becomes "NEG", while the signs and the
    // Korean words pass unchanged.
    const QString v = value.trimmed().toUpper();
    if (v == u"NEG" || v == u"-" || v == u"음성")
        return HepClass::Negative;
    if (v == u"POS" || v == u"+" || v == u"양성")
        return HepClass::Positive;
    return HepClass::Unreadable;
}

// Both texts go through the word rule only, so a titre such as "12.5" is unreadable here and gives
// an empty code, unlike in HepatitisStatus. Two positives give an empty code as well.
QString VaccinationCode(const QString& antigen, const QString& antibody)
{
    const HepClass a = ClassOfHepatitisText(antigen), b = ClassOfHepatitisText(antibody);
    if (a == HepClass::Negative && b == HepClass::Negative)
        return QStringLiteral("3");
    if (a == HepClass::Negative && b == HepClass::Positive)
        return QStringLiteral("2");
    if (a == HepClass::Positive && b == HepClass::Negative)
        return QStringLiteral("1");
    return {};
}

QString HepatitisCheckText(const QString& code)
{
    if (code.isEmpty())
        return {};
    return code == u"1" ? QStringLiteral("비정상") : QStringLiteral("정상");
}

// Builds a two-character pair, antigen first, and looks it up. With antigen "-", an antibody of
// "9.9" counts as negative and gives "--", while "10" counts as positive and gives "-+".
QString HepatitisStatus(const QString& antigen, const QString& antibody)
{
    const HepClass a = ClassOfHepatitisText(antigen);
    HepClass b = HepClass::Unreadable;
    // The dots are dropped for the digit test only; the number itself is read from the untouched
    // text. A lone "." leaves nothing behind and goes to the word rule.
    const QString titre = QString(antibody.trimmed()).remove(u'.');
    if (schoolAllDigits(titre)) {
        bool ok = false;
        const double n = antibody.trimmed().toDouble(&ok);
        if (ok)
            b = n < 10 ? HepClass::Negative : HepClass::Positive;
    } else {
        b = ClassOfHepatitisText(antibody);
    }
    const QString pair = QString(QChar(schoolClassLetter(a))) + QChar(schoolClassLetter(b));
    if (pair == u"--")
        return QStringLiteral("비면역자");
    if (pair == u"+-")
        return QStringLiteral("보균자");
    if (pair == u"-+")
        return QStringLiteral("면역자");
    return QStringLiteral("항체형성이행기");
}

// Compares the whole text without trimming, and knows fewer forms than TermText: "+-" or "NEG"
// comes back unchanged.
QString SheetWord(const QString& value)
{
    if (value == u"-")
        return QStringLiteral("음성");
    if (value == u"+")
        return QStringLiteral("양성");
    if (value == u"±")
        return QStringLiteral("약양성");
    return value;
}

// The caller has to trim first, since " -" matches nothing. The upper-cased copy serves the
// comparison alone, so a text without a match is returned in its own letter case.
QString TermText(const QString& value)
{
    const QString up = value.toUpper();
    if (up == u"NEG" || value == u"-")
        return QStringLiteral("음성(-)");
    if (up == u"TRACE" || value == u"±" || value == u"+-" || value == u"+/-")
        return QStringLiteral("약양성(±)");
    if (up == u"POS" || value == u"+")
        return QStringLiteral("양성(+)");
    // Either order of digit and sign gives the same words: "2+" and "+2" both become "양성(+2)". The
    // loop ends at 4, so "5+" is returned as it is.
    for (int n = 1; n <= 4; ++n) {
        const QString d = QString::number(n);
        if (value == d + u'+' || value == u'+' + d)
            return QStringLiteral("양성(+%1)").arg(n);
    }
    return value;
}

// Each limit belongs to the class above it: 18.5 is "정상체중", 25 is "비만1단계", 30 is "비만2단계" and 40 is
// "비만3단계". The tests rely on their ascending order, as each checks an upper limit only.
QString ObesityClass(const QString& bmi)
{
    bool ok = false;
    const double x = bmi.trimmed().toDouble(&ok);
    if (!ok)
        return {};
    if (x < 18.5)
        return QStringLiteral("저체중");
    if (x < 25)
        return QStringLiteral("정상체중");
    if (x < 30)
        return QStringLiteral("비만1단계");
    if (x < 40)
        return QStringLiteral("비만2단계");
    return QStringLiteral("비만3단계");
}

QString RelativeWeightText(const QString& result)
{
    if (result.isEmpty() || result == u"정상")
        return result;
    return result + QStringLiteral("비만");
}

QString HearingText(const QString& result)
{
    const QString r = result.trimmed();
    if (r.isEmpty())
        return QStringLiteral("정상");
    bool ok = false;
    const double n = r.toDouble(&ok);
    // The text is handed back with its outer blanks, not as the trimmed copy.
    if (!ok)
        return result;
    return n > 25 ? QStringLiteral("이상") : QStringLiteral("정상");
}

// Gives the same line whichever item comes first: "A" and then "-" lead to "A형" and "A형/Rh(-)",
// the other way round to "Rh(-)" and "A형/Rh(-)". Each call adds a part without looking for one
// already there, so an item should be passed once per line.
QString JoinBloodType(const QString& shown, const QString& exmcod, const QString& result)
{
    const QString r = result.trimmed();
    if (r.isEmpty())
        return shown;
    if (exmcod == kAboItem) {
        const QString abo = r + QStringLiteral("형");
        return shown.isEmpty() ? abo : abo + u'/' + shown;
    }
    if (exmcod == kRhItem) {
        const QString rh = (r == u"음성" || r == u"-") ? QStringLiteral("Rh(-)") : QStringLiteral("Rh(+)");
        return shown.isEmpty() ? rh : shown + u'/' + rh;
    }
    return shown;
}

StudentMemos StudentJudgementMemos(const QList<JudgementLine>& lines)
{
    StudentMemos m;
    for (const JudgementLine& l : lines) {
        // Lines of packages starting with "OY5" stay out of the opinion but still reach the
        // measures at home. A visit with such lines alone therefore prints the sentence for no
        // findings beside a filled home memo.
        if (!l.pkgcod.startsWith(QStringLiteral("OY5")))
            m.opinion << QStringLiteral("◈ ") + l.jugnme;
        m.home << QStringLiteral("◈ ") + l.jugtxt;
    }
    if (m.opinion.isEmpty())
        m.opinion << QStringLiteral("건강건진결과 특이소견은 없습니다.");
    return m;
}

// Each judgement takes three memo lines: the heading with its type in brackets, the indented text,
// and a blank line as separator, which also follows the last one.
QStringList DormitoryFindings(const QList<JudgementLine>& lines)
{
    if (lines.isEmpty())
        return {QStringLiteral("◈ 건강건진결과 특이소견은 없습니다.")};
    QStringList out;
    for (const JudgementLine& l : lines) {
        out << QStringLiteral("◈ [") + l.jugtyp + QStringLiteral("] ") + l.jugnme;
        out << QStringLiteral("    ") + l.jugtxt;
        out << QString();
    }
    return out;
}

// Level "1" fills neither block and "3" fills both; every other text, empty included, fills the
// middle block alone.
OralBlocks OralBlocksOf(const QString& schoolLevel)
{
    return {schoolLevel != u"1", schoolLevel == u"3"};
}

QString BirthDate(const QString& bitdat, const QString& residentNo)
{
    if (!bitdat.trimmed().isEmpty())
        return bitdat.trimmed();
    const QString r = QString(residentNo).remove(u'-');
    if (r.size() < 6)
        return {};
    // Six characters are enough for a date but have no seventh to read, so a null character stands
    // in and the century falls to "19". With "050312-3" the seventh character is "3" and the
    // result is "20050312".
    const QChar g = r.size() > 6 ? r.at(6) : QChar();
    return (g == u'3' || g == u'4' ? QStringLiteral("20") : QStringLiteral("19")) + r.left(6);
}

QList<int> PagesOfChoice(int choice)
{
    // Choice 1 has no case of its own; it shares the default with any unexpected number.
    switch (choice) {
    case 0:
        return {1, 2, 3};
    case 2:
        return {3};
    default:
        return {1, 2};
    }
}

namespace {

// Pairs an item code with the label it fills. Several codes may name one label, as "B003018" and
// "L01003005" do, and then the later item in the visit's list wins; the two blood-type codes are
// joined instead.
struct StudentEntry {
    const char* code;
    const char* label;
};

// Items read as values (any type but "T") and as texts, each with its page-1 label.
const StudentEntry kStudentValues[] = {
    {"HA001", "ql_height"},    {"HA002", "ql_weight"},    {"HA003", "ql_bmival"},    {"HA007", "ql_bmivl2"},
    {"HC001", "ql_eyevl1"},    {"HC002", "ql_eyevr1"},    {"HC003", "ql_eyevl2"},    {"HC004", "ql_eyevr2"},
    {"OHA04", "ql_earval"},    {"OHA54", "ql_earvar"},    {"HB001", "ql_pulvh1"},    {"HB002", "ql_pulvl1"},
    {"L0FB2570", "ql_gotval"}, {"L0GB2580", "ql_gptval"}, {"B003018", "ql_insvl2"},  {"L01003005", "ql_insvl2"},
    {"B003016", "ql_insvl3"},  {"L01003010", "ql_insvl3"}, {"B20101", "ql_bolval"},  {"B20212", "ql_bolval"},
    {"L13B1010", "ql_blovl2"}, {"L0MC3711", "ql_blovl3"}, {"L0KC2411", "ql_blovl4"}, {"C4802", "ql_hepval"},
};
// "OY104" writes to ql_hepval, which "C4802" of the value table fills too, so the order of the
// items decides between them. A new label here also needs a row in StudentHealthTwins to get its
// start value and its twin.
const StudentEntry kStudentTexts[] = {
    {"ON002", "ql_musval"}, {"OY103", "ql_coltyp"}, {"OY502", "ql_eyeval"}, {"OY503", "ql_earva2"},
    {"OY504", "ql_nosval"}, {"OY513", "ql_necval"}, {"OY505", "ql_sknval"}, {"OY507", "ql_orgvl1"},
    {"OY508", "ql_orgvl2"}, {"OY509", "ql_orgvl3"}, {"OY510", "ql_orgvl4"}, {"OY511", "ql_orgvl5"},
    {"OY512", "ql_orgvl6"}, {"G2101", "ql_cheval"}, {"OY104", "ql_hepval"}, {"OY051", "ql_qustx1"},
    {"OY061", "ql_qustx2"}, {"OY071", "ql_qustx3"}, {"OY081", "ql_qustx4"},
};

// Returns the first exact match, or null for a code the form has no place for; both callers skip
// such an item.
const char* studentLabelOf(const StudentEntry* begin, const StudentEntry* end, const QString& code)
{
    for (const StudentEntry* e = begin; e != end; ++e)
        if (code == QLatin1String(e->code))
            return e->label;
    return nullptr;
}

// A choice label: its circled digit, or "●" when chosen.
void oralChoices(QHash<QString, QString>& labels, std::initializer_list<const char*> names, const QString& chosen)
{
    // Stored answers count from 1, positions from 0, so "2" marks the second name. The names
    // therefore stand in the order of the stored answers. An empty or unlisted answer marks
    // nothing and leaves the circled digits.
    int i = 0;
    for (const char* name : names) {
        if (chosen == QString::number(i + 1))
            labels[QLatin1String(name)] = QStringLiteral("●");
        ++i;
    }
}

// A count of teeth: printed unless "0".
QString oralCount(const QString& value, int at)
{
    // Reading past the end of a short answer gives an empty text, so missing counts print as
    // blanks.
    const QString c = value.mid(at, 1);
    return c == u"0" ? QString() : c;
}

}  // namespace

const QList<QPair<QString, QString>>& StudentHealthTwins()
{
    // Built once, on the first call, and then shared by reference. The twin names are written out
    // because they follow no single pattern: ql_height pairs with ql_height3, but ql_bmivl2 with
    // ql_bmival4.
    static const QList<QPair<QString, QString>> twins = [] {
        const char* pairs[][2] = {
            {"ql_height", "ql_height3"}, {"ql_weight", "ql_weight3"}, {"ql_bmival", "ql_bmival3"},
            {"ql_bmivl2", "ql_bmival4"}, {"ql_musval", "ql_musval3"}, {"ql_eyevr1", "ql_eyevr31"},
            {"ql_eyevl1", "ql_eyevl31"}, {"ql_eyevr2", "ql_eyevr32"}, {"ql_eyevl2", "ql_eyevl32"},
            {"ql_coltyp", "ql_coltyp3"}, {"ql_eyeval", "ql_eyeval3"}, {"ql_earvar", "ql_earvar3"},
            {"ql_earval", "ql_earval3"}, {"ql_earva2", "ql_earva32"}, {"ql_nosval", "ql_nosval3"},
            {"ql_necval", "ql_necval3"}, {"ql_sknval", "ql_sknval3"}, {"ql_orgvl1", "ql_orgvl31"},
            {"ql_orgvl2", "ql_orgvl32"}, {"ql_orgvl3", "ql_orgvl33"}, {"ql_orgvl4", "ql_orgvl34"},
            {"ql_orgvl5", "ql_orgvl35"}, {"ql_orgvl6", "ql_orgvl36"}, {"ql_insvl2", "ql_insvl32"},
            {"ql_insvl3", "ql_insvl33"}, {"ql_blovl3", "ql_blovl33"}, {"ql_blovl4", "ql_blovl34"},
            {"ql_gotval", "ql_gotval3"}, {"ql_gptval", "ql_gptval3"}, {"ql_blovl2", "ql_blovl32"},
            {"ql_bolval", "ql_bolval3"}, {"ql_cheval", "ql_cheval3"}, {"ql_hepval", "ql_hepval3"},
            {"ql_pulvh1", "ql_pulvh31"}, {"ql_pulvl1", "ql_pulvl31"}, {"ql_qustx1", "ql_qustx31"},
            {"ql_qustx2", "ql_qustx32"}, {"ql_qustx3", "ql_qustx33"}, {"ql_qustx4", "ql_qustx34"},
        };
        QList<QPair<QString, QString>> out;
        for (const auto& p : pairs)
            out.append({QLatin1String(p[0]), QLatin1String(p[1])});
        return out;
    }();
    return twins;
}

QHash<QString, QString> StudentHealthLabels(const QList<StudentItem>& items, const QString& exmknd,
                                            const std::function<QString(const QString&)>& studentBmiClass)
{
    QHash<QString, QString> labels;
    // Every label gets an entry, so fields without an item print blank. The words below must come
    // after this loop, which would otherwise wipe them.
    for (const auto& [page1, page3] : StudentHealthTwins())
        labels.insert(page1, QString());
    for (const char* l : {"ql_musval", "ql_earva2"})
        labels[QLatin1String(l)] = QStringLiteral("없음");
    for (const char* l : {"ql_earvar", "ql_earval"})
        labels[QLatin1String(l)] = QStringLiteral("정상");
    for (const char* l : {"ql_qustx2", "ql_qustx4"})
        labels[QLatin1String(l)] = QStringLiteral("양호");
    for (const StudentItem& it : items) {
        // Texts are looked up in their own table and stored untrimmed and untranslated. A code of
        // the value table that arrives with type "T" is ignored.
        if (it.rsltyp == u"T") {
            if (const char* label = studentLabelOf(std::begin(kStudentTexts), std::end(kStudentTexts), it.exmcod))
                labels[QLatin1String(label)] = it.result;
            continue;
        }
        const char* label = studentLabelOf(std::begin(kStudentValues), std::end(kStudentValues), it.exmcod);
        if (!label)
            continue;
        const QString raw = it.result.trimmed();
        const QString name = QLatin1String(label);
        if (it.exmcod == u"HA003") {
            // Calling an empty std::function would throw, so kind "08" without a classifier gets a
            // blank field.
            labels[name] = exmknd == u"08" ? (studentBmiClass ? studentBmiClass(raw) : QString()) : ObesityClass(raw);
        } else if (it.exmcod == u"HA007") {
            labels[name] = RelativeWeightText(TermText(raw));
        } else if (it.exmcod == u"OHA04" || it.exmcod == u"OHA54") {
            labels[name] = HearingText(raw);
        } else if (it.exmcod == kAboItem) {
            labels[name] = JoinBloodType(labels[name], it.exmcod, TermText(raw));
        } else if (it.exmcod == kRhItem) {
            // The Rh result goes in untranslated because JoinBloodType looks for a bare "-" or
            // "음성"; TermText would turn these into "음성(-)", which matches neither.
            labels[name] = JoinBloodType(labels[name], it.exmcod, raw);
        } else {
            labels[name] = TermText(raw);
        }
    }
    return labels;
}

const QStringList& OralPageLabelNames()
{
    static const QStringList names = [] {
        QStringList n;
        // Gives 211 to 214, 221 to 224 and 231 to 234. The teeth step of OralPageLabels relies on
        // this layout: offsets 0 and 1 are the choices, 2 and 3 the counts.
        for (const int base : {211, 221, 231})
            for (int i = 0; i < 4; ++i)
                n << QStringLiteral("ql_val%1").arg(base + i);
        n << QStringLiteral("ql_val241") << QStringLiteral("ql_val242") << QStringLiteral("ql_val243");
        for (const int base : {251, 261, 271})
            for (int i = 0; i < 3; ++i)
                n << QStringLiteral("ql_val%1").arg(base + i);
        for (int i = 281; i <= 287; ++i)
            n << QStringLiteral("ql_val%1").arg(i);
        for (const int i : {291, 292, 301, 302, 311, 312, 313})
            n << QStringLiteral("ql_val%1").arg(i);
        return n;
    }();
    return names;
}

OralPage OralPageLabels(const QHash<QString, QString>& answers, const QString& schoolLevel)
{
    OralPage p;
    for (const QString& n : OralPageLabelNames())
        p.labels.insert(n, QString());
    // Has to run before any answer is applied, because "●" replaces the digit written here. There
    // are three digits, so a list may hold at most three names.
    const auto circled = [&p](std::initializer_list<const char*> names) {
        static const QString digits[] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③")};
        int i = 0;
        for (const char* name : names)
            p.labels[QLatin1String(name)] = digits[i++];
    };
    circled({"ql_val211", "ql_val212"});
    circled({"ql_val221", "ql_val222"});
    circled({"ql_val231", "ql_val232"});
    circled({"ql_val241", "ql_val242"});
    circled({"ql_val251", "ql_val252", "ql_val253"});
    circled({"ql_val261", "ql_val262", "ql_val263"});
    circled({"ql_val271", "ql_val272", "ql_val273"});
    circled({"ql_val281", "ql_val282"});
    circled({"ql_val291", "ql_val292"});
    circled({"ql_val301", "ql_val302"});
    circled({"ql_val311", "ql_val312"});
    if (answers.isEmpty())
        return p;
    const auto answer = [&answers](const char* column) { return answers.value(QLatin1String(column)).trimmed(); };
    // One answer packs a choice and two counts into three characters. "120" in QUE211 puts "●" in
    // ql_val211 and "2" in ql_val213, and leaves ql_val214 blank for the zero.
    const auto teeth = [&](const char* column, int base) {
        const QString v = answer(column);
        const QString first = v.left(1);
        if (first == u"1" || first == u"2")
            p.labels[QStringLiteral("ql_val%1").arg(base + (first == u"1" ? 0 : 1))] = QStringLiteral("●");
        p.labels[QStringLiteral("ql_val%1").arg(base + 2)] = oralCount(v, 1);
        p.labels[QStringLiteral("ql_val%1").arg(base + 3)] = oralCount(v, 2);
    };
    teeth("QUE211", 211);
    teeth("QUE221", 221);
    teeth("QUE231", 231);
    oralChoices(p.labels, {"ql_val241", "ql_val242"}, answer("QUE241"));
    p.labels[QStringLiteral("ql_val243")] = answer("QUE242");
    oralChoices(p.labels, {"ql_val251", "ql_val252", "ql_val253"}, answer("QUE251"));
    oralChoices(p.labels, {"ql_val261", "ql_val262", "ql_val263"}, answer("QUE261"));
    // Stored 1 supernumerary, 2 described, 3 retained primary; printed 1, 3, 2.
    oralChoices(p.labels, {"ql_val271", "ql_val273", "ql_val272"}, answer("QUE271"));
    if (const QString other = answer("QUE272"); !other.isEmpty())
        p.otherTeeth << other;
    const OralBlocks blocks = OralBlocksOf(schoolLevel);
    if (blocks.middleAndHigh) {
        // The first character is the choice, the next four are flags for ql_val283 to ql_val286.
        // "2YNNY" marks ql_val282, ql_val283 and ql_val286.
        const QString v = answer("QUE281");
        oralChoices(p.labels, {"ql_val281", "ql_val282"}, v.left(1));
        for (int i = 0; i < 4; ++i)
            if (v.mid(1 + i, 1) == u"Y")
                p.labels[QStringLiteral("ql_val%1").arg(283 + i)] = QStringLiteral("●");
        p.labels[QStringLiteral("ql_val287")] = answer("QUE282");
        oralChoices(p.labels, {"ql_val291", "ql_val292"}, answer("QUE291"));
    }
    if (blocks.high) {
        oralChoices(p.labels, {"ql_val301", "ql_val302"}, answer("QUE301"));
        // The column numbers do not run parallel to the labels here: QUE303 feeds the choice
        // ql_val311 and ql_val312, QUE302 the text ql_val313.
        oralChoices(p.labels, {"ql_val311", "ql_val312"}, answer("QUE303"));
        p.labels[QStringLiteral("ql_val313")] = answer("QUE302");
    }
    return p;
}

QString ClassText(bool hasRow, const QString& claText, const QString& class2, const QString& class3)
{
    if (!hasRow)
        return {};
    return claText + u' ' + class2 + QStringLiteral("반 ") + class3 + QStringLiteral("번");
}

int DecisionIndex(const QString& rsltyp)
{
    if (rsltyp == u"Y")
        return 0;
    if (rsltyp == u"N")
        return 1;
    return 2;
}

// Reverses DecisionIndex for "Y" and "N". Any other index, such as -1, is mapped to 2 before the
// lookup, so the array is not read outside its bounds.
QString DecisionCode(int index)
{
    static const QString codes[] = {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("D")};
    return codes[index == 0 || index == 1 ? index : 2];
}

QString DecisionText(const QString& rsltyp)
{
    static const QString texts[] = {QStringLiteral("합격"), QStringLiteral("불합격"), QStringLiteral("판정보류")};
    return texts[DecisionIndex(rsltyp)];
}

QString VaccinationText(const QString& heptyp)
{
    return heptyp == u"Y" ? QStringLiteral("필요") : QStringLiteral("불필요");
}

// Takes "20240305" and "2024-03-05" alike. Only the length is tested here, not whether the day
// exists in the calendar; any other length gives an empty text.
QString CertificateDate(const QString& ymd)
{
    const QString t = QString(ymd.trimmed()).remove(u'-');
    if (t.size() != 8)
        return {};
    return t.left(4) + QStringLiteral(" 년  ") + t.mid(4, 2) + QStringLiteral(" 월  ") + t.mid(6, 2) +
           QStringLiteral(" 일");
}

// Stored hyphens are removed first, so the form with and without one print alike. Characters after
// the thirteenth are dropped.
QString ResidentNoFull(const QString& residentNo)
{
    const QString r = QString(residentNo).remove(u'-');
    if (r.isEmpty())
        return {};
    return r.left(6) + u'-' + r.mid(6, 7);
}

QString DormitoryResidentNo(const QString& residentNo, const QString& sex, const QString& age)
{
    return ResidentNoMasked(residentNo) + QStringLiteral(" (") + sex + u'/' + age + u')';
}

// The calendar is checked as well as the length: "20230229" is refused because 2023 has no 29
// February.
bool JudgeDateReadable(const QString& jugdat)
{
    const QString t = jugdat.trimmed();
    return t.isEmpty() || (t.size() == 8 && QDate::fromString(t, QStringLiteral("yyyyMMdd")).isValid());
}

}  // namespace schoolsheet
