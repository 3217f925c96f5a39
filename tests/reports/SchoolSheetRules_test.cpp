/*
 * Compares text rules for student health sheets with literal expected strings, without a database
 * or a form. Most tests walk a local table of inputs and results and stream the input into the
 * failure message, so a broken row can be told from its neighbours. Table texts are char pointers,
 * and those holding Korean go through QString::fromUtf8 before the rule sees them. Simple rules
 * come first; the last two tests feed whole item lists or rows to the functions that fill a page's
 * labels.
 */
#include "reports/SchoolSheetRules.h"

#include <gtest/gtest.h>

namespace ss = schoolsheet;

// The code needs two readable signs: both negative give "3", negative antigen with positive
// antibody "2", positive antigen with negative antibody "1". Blanks and letter case do not matter,
// as " pos " with "NEG" shows. Two positives, a weak positive or a number such as "12.5" give an
// empty code, and then an empty check text.
TEST(SchoolSheetRules, VaccinationCodeAndCheckTextOfTheCertificate)
{
    const struct {
        const char *antigen, *antibody, *code, *text;
    } cases[] = {
        {"NEG", "neg", "3", "정상"},  {"양성", "-", "1", "비정상"}, {"-", "+", "2", "정상"},
        {"음성", "양성", "2", "정상"}, {" pos ", "NEG", "1", "비정상"}, {"", "", "", ""},
        {"+", "+", "", ""},           {"12.5", "-", "", ""},          {"-", "약양성", "", ""},
    };
    for (const auto& c : cases) {
        const QString code = ss::VaccinationCode(QString::fromUtf8(c.antigen), QString::fromUtf8(c.antibody));
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.antigen << " / " << c.antibody;
        // The check text is taken from the computed code, so it tests the chain a sheet goes
        // through; a wrong code can fail both expectations.
        EXPECT_EQ(ss::HepatitisCheckText(code), QString::fromUtf8(c.text)) << c.antigen << " / " << c.antibody;
    }
}

// Unlike the vaccination code, this rule reads numbers in the antibody: 10 is the first immune
// value, so "10" is immune and "9.99" is not. Pairs that fit no clear case, among them two
// positives, an empty antigen, a weak positive and the unreadable "1.2.3", fall into the
// transitional class instead of an empty text.
TEST(SchoolSheetRules, HepatitisStatusOfTheDormitorySheet)
{
    const struct {
        const char *antigen, *antibody, *status;
    } cases[] = {
        {"neg", "12.5", "면역자"},  {"NEG", "3", "비면역자"},       {"POS", "NEG", "보균자"},
        {"음성", "음성", "비면역자"}, {"음성", "양성", "면역자"},      {"양성", "-", "보균자"},
        {"-", "10", "면역자"},      {"-", "9.99", "비면역자"},       {"+", "+", "항체형성이행기"},
        {"", "-", "항체형성이행기"}, {"약양성", "-", "항체형성이행기"}, {"-", "1.2.3", "항체형성이행기"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ss::HepatitisStatus(QString::fromUtf8(c.antigen), QString::fromUtf8(c.antibody)),
                  QString::fromUtf8(c.status))
            << c.antigen << " / " << c.antibody;
}

// SheetWord translates just the bare signs here and passes words through, so "neg" stays "neg".
// TermText also knows the words, "+-" and "+/-", and turns a grade on either side of the plus into
// one form: "2+" becomes "양성(+2)" and "+4" becomes "양성(+4)". "5+", "++" and plain numbers come
// back unchanged.
TEST(SchoolSheetRules, WordsOfTheSheetAndTermsOfTheStudentPage)
{
    const struct {
        const char *value, *sheet, *term;
    } cases[] = {
        {"-", "음성", "음성(-)"},        {"+", "양성", "양성(+)"},          {"±", "약양성", "약양성(±)"},
        {"neg", "neg", "음성(-)"},       {"trace", "trace", "약양성(±)"},  {"+/-", "+/-", "약양성(±)"},
        {"+-", "+-", "약양성(±)"},       {"Pos", "Pos", "양성(+)"},          {"2+", "2+", "양성(+2)"},
        {"+4", "+4", "양성(+4)"},        {"++", "++", "++"},                 {"5+", "5+", "5+"},
        {"12.5", "12.5", "12.5"},        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ss::SheetWord(QString::fromUtf8(c.value)), QString::fromUtf8(c.sheet)) << c.value;
        EXPECT_EQ(ss::TermText(QString::fromUtf8(c.value)), QString::fromUtf8(c.term)) << c.value;
    }
}

// Each class includes its lower bound: 18.5 is already normal, 25 opens the first obesity class,
// 30 the second and 40 the third. A value that is empty or no number gives no class.
TEST(SchoolSheetRules, ObesityRelativeWeightAndHearing)
{
    const struct {
        const char *bmi, *cls;
    } bmis[] = {{"18.49", "저체중"}, {"18.5", "정상체중"}, {"24.9", "정상체중"}, {"25", "비만1단계"},
                {"30", "비만2단계"}, {"39.9", "비만2단계"}, {"40", "비만3단계"}, {"", ""},
                {"비만", ""}};
    for (const auto& c : bmis)
        EXPECT_EQ(ss::ObesityClass(QString::fromUtf8(c.bmi)), QString::fromUtf8(c.cls)) << c.bmi;

    // The suffix is added to a degree such as "경도"; the normal word and an empty value stay as
    // they are.
    EXPECT_EQ(ss::RelativeWeightText("경도"), "경도비만");
    EXPECT_EQ(ss::RelativeWeightText("정상"), "정상");
    EXPECT_EQ(ss::RelativeWeightText(""), "");

    // 25 is the last normal value, and "25.5" proves that the comparison does not cut decimals. An
    // empty result counts as normal, while a word that is no number is printed as stored.
    const struct {
        const char *result, *shown;
    } hearing[] = {{"25", "정상"}, {"26", "이상"}, {"25.5", "이상"}, {"", "정상"}, {"불가", "불가"}};
    for (const auto& c : hearing)
        EXPECT_EQ(ss::HearingText(QString::fromUtf8(c.result)), QString::fromUtf8(c.shown)) << c.result;
}

// Each call adds one item to the text built so far, so the inner call stands for the item read
// first. The ABO part must end up in front even when the Rh result arrives before it.
TEST(SchoolSheetRules, BloodTypeTheSameInEitherOrder)
{
    using ss::kAboItem, ss::kRhItem;
    EXPECT_EQ(ss::JoinBloodType(ss::JoinBloodType("", kAboItem, "B"), kRhItem, "-"), "B형/Rh(-)");
    EXPECT_EQ(ss::JoinBloodType(ss::JoinBloodType("", kRhItem, "-"), kAboItem, "B"), "B형/Rh(-)");
    EXPECT_EQ(ss::JoinBloodType(ss::JoinBloodType("", kAboItem, "A"), kRhItem, "음성"), "A형/Rh(-)");
    EXPECT_EQ(ss::JoinBloodType(ss::JoinBloodType("", kAboItem, "A"), kRhItem, "+"), "A형/Rh(+)");
    EXPECT_EQ(ss::JoinBloodType("", kAboItem, "O"), "O형");
    // An empty Rh result adds no Rh part.
    EXPECT_EQ(ss::JoinBloodType(ss::JoinBloodType("", kAboItem, "AB"), kRhItem, " "), "AB형");
    EXPECT_EQ(ss::JoinBloodType("", kRhItem, ""), "");
}

TEST(SchoolSheetRules, JudgementMemosOfTheStudentPageAndTheDormitorySheet)
{
    // The two lines differ in how their package code is treated: the name under "OY101" goes to
    // the opinion, the name under "OY501" does not, yet the advice of both goes to the home memo.
    const QList<ss::JudgementLine> lines = {
        {.pkgcod = "OY101", .jugtyp = "B", .jugnme = "고지혈증", .jugtxt = "식이 조절"},
        {.pkgcod = "OY501", .jugtyp = "C", .jugnme = "충치", .jugtxt = "치과 진료"},
    };
    const ss::StudentMemos m = ss::StudentJudgementMemos(lines);
    EXPECT_EQ(m.opinion, QStringList{"◈ 고지혈증"});
    EXPECT_EQ(m.home, (QStringList{"◈ 식이 조절", "◈ 치과 진료"}));

    // The one line here is of a package kept out of the opinion, so the opinion falls back to the
    // sentence for no findings. Its empty advice still leaves a bare "◈ " in the home memo.
    const ss::StudentMemos oral =
        ss::StudentJudgementMemos({{.pkgcod = "OY502", .jugtyp = "C", .jugnme = "치석", .jugtxt = ""}});
    EXPECT_EQ(oral.opinion, QStringList{"건강건진결과 특이소견은 없습니다."});
    EXPECT_EQ(oral.home, QStringList{"◈ "});
    EXPECT_EQ(ss::StudentJudgementMemos({}).opinion, QStringList{"건강건진결과 특이소견은 없습니다."});

    // Each judgement takes three entries: class and name, the advice indented by four blanks, and
    // an empty line as separator.
    EXPECT_EQ(ss::DormitoryFindings(lines),
              (QStringList{"◈ [B] 고지혈증", "    식이 조절", "", "◈ [C] 충치", "    치과 진료", ""}));
    EXPECT_EQ(ss::DormitoryFindings({}), QStringList{"◈ 건강건진결과 특이소견은 없습니다."});
}

TEST(SchoolSheetRules, OralBlocksPagesAndBirthDate)
{
    // An empty school level is treated like "2": the middle and high block is filled, the high
    // block is not.
    const struct {
        const char* level;
        bool middleAndHigh, high;
    } levels[] = {{"1", false, false}, {"2", true, false}, {"3", true, true}, {"", true, false}};
    for (const auto& c : levels) {
        const ss::OralBlocks b = ss::OralBlocksOf(c.level);
        EXPECT_EQ(b.middleAndHigh, c.middleAndHigh) << c.level;
        EXPECT_EQ(b.high, c.high) << c.level;
    }
    EXPECT_EQ(ss::PagesOfChoice(0), (QList<int>{1, 2, 3}));
    EXPECT_EQ(ss::PagesOfChoice(1), (QList<int>{1, 2}));
    EXPECT_EQ(ss::PagesOfChoice(2), (QList<int>{3}));

    // The seventh digit of the resident number selects the century: 4 makes 050315 a date of 2005,
    // 2 makes it 1905. A hyphen does not shift that digit, and a stored birth date wins over the
    // number.
    EXPECT_EQ(ss::BirthDate("", "0503154123456"), "20050315");
    EXPECT_EQ(ss::BirthDate("", "050315-2123456"), "19050315");
    EXPECT_EQ(ss::BirthDate("20010315", "0503154123456"), "20010315");
    EXPECT_EQ(ss::BirthDate("", ""), "");
}

TEST(SchoolSheetRules, DecisionTextsAndCertificateForms)
{
    // Unknown and empty types share index 2 with "D". Going back through DecisionCode therefore
    // turns "X" into "D"; the index does not keep the original letter.
    const struct {
        const char *rsltyp, *text;
        int index;
    } decisions[] = {{"Y", "합격", 0}, {"N", "불합격", 1}, {"D", "판정보류", 2}, {"X", "판정보류", 2}, {"", "판정보류", 2}};
    for (const auto& c : decisions) {
        EXPECT_EQ(ss::DecisionText(c.rsltyp), QString::fromUtf8(c.text)) << c.rsltyp;
        EXPECT_EQ(ss::DecisionIndex(c.rsltyp), c.index) << c.rsltyp;
    }
    EXPECT_EQ(ss::DecisionCode(0), "Y");
    EXPECT_EQ(ss::DecisionCode(1), "N");
    EXPECT_EQ(ss::DecisionCode(2), "D");
    EXPECT_EQ(ss::VaccinationText("Y"), "필요");
    EXPECT_EQ(ss::VaccinationText("N"), "불필요");

    EXPECT_EQ(ss::CertificateDate("20240305"), "2024 년  03 월  05 일");
    EXPECT_EQ(ss::CertificateDate(""), "");
    EXPECT_EQ(ss::ResidentNoFull("9001011234567"), "900101-1234567");
    EXPECT_EQ(ss::DormitoryResidentNo("0203154123456", "F", "22"), "020315-4****** (F/22)");
    // An empty date is accepted as not entered. "20100230" has the right shape but names no day of
    // the calendar, so a length check alone would not do.
    EXPECT_TRUE(ss::JudgeDateReadable(""));
    EXPECT_TRUE(ss::JudgeDateReadable("20100305"));
    EXPECT_FALSE(ss::JudgeDateReadable("20100230"));
    EXPECT_FALSE(ss::JudgeDateReadable("2010-03"));
}

TEST(SchoolSheetRules, StudentHealthLabelsByTheTableOfTheResultType)
{
    // The class function handed in is a stub that puts "PER " before the value, so a printed label
    // shows whether the student's own classification or the general one was used.
    const auto labels = [](const QList<ss::StudentItem>& items, const char* kind = "08") {
        return ss::StudentHealthLabels(items, QString::fromUtf8(kind),
                                       [](const QString& bmi) { return "PER " + bmi; });
    };
    // Start values without any item.
    const auto start = labels({});
    EXPECT_EQ(start.value("ql_musval"), "없음");
    EXPECT_EQ(start.value("ql_earval"), "정상");
    EXPECT_EQ(start.value("ql_qustx4"), "양호");
    EXPECT_EQ(start.value("ql_height"), "");
    // Each label exists from the start, even when blank, so the map has as many entries as the
    // twins list.
    EXPECT_EQ(start.size(), ss::StudentHealthTwins().size());

    const struct {
        const char *code, *type, *result, *label, *printed, *kind;
    } cases[] = {
        {"HA003", "W", "24.9", "ql_bmival", "PER 24.9", "08"},   // the student's class
        {"HA003", "W", "24.9", "ql_bmival", "정상체중", "01"},
        {"HA003", "W", "큼", "ql_bmival", "", "01"},             // no number: no class
        {"OHA54", "W", "25", "ql_earvar", "정상", "08"},
        {"OHA54", "W", "26", "ql_earvar", "이상", "08"},
        {"OHA54", "W", "측정불가", "ql_earvar", "측정불가", "08"},  // printed as stored
        {"L01003010", "W", "2+", "ql_insvl3", "양성(+2)", "08"},
        {"L01003010", "W", "++", "ql_insvl3", "++", "08"},
        {"HA007", "W", "정상", "ql_bmivl2", "정상", "08"},
        {"OY104", "T", "B형간염 항체 있음", "ql_hepval", "B형간염 항체 있음", "08"},
        {"OY104", "W", "양성", "ql_hepval", "", "08"},            // a text item without type "T"
        {"HA001", "T", "170", "ql_height", "", "08"},             // a value item of type "T"
        {"OY0003", "T", "두통", "ql_musval", "없음", "08"},        // not printed
    };
    // One item per call keeps the rows independent: a label that prints its start value, like "없음"
    // for "OY0003", shows that the item was ignored.
    for (const auto& c : cases) {
        const auto l = labels({{c.code, c.type, QString::fromUtf8(c.result)}}, c.kind);
        EXPECT_EQ(l.value(c.label), QString::fromUtf8(c.printed)) << c.code << " " << c.result << " " << c.kind;
    }
    // Items sharing a label: the later one wins; the blood type joins in either order.
    const auto shared = labels({{"C4802", "W", "-"}, {"OY104", "T", "면역"}, {"B20212", "W", "-"}, {"B20101", "W", "B"}});
    // "C4802" writes this label first and "OY104" replaces it, so the order of the items decides.
    EXPECT_EQ(shared.value("ql_hepval"), "면역");
    EXPECT_EQ(shared.value("ql_bolval"), "B형/Rh(-)");
}

TEST(SchoolSheetRules, OralPageBySchoolLevel)
{
    // The first digit of a stored value picks the box and the rest may carry a count: "203" marks
    // ql_val222 and prints "3" in ql_val224. In "1NYNN" the digit marks ql_val281 and the second
    // flag, Y, marks ql_val284.
    const QHash<QString, QString> row = {{"QUE211", "100"}, {"QUE221", "203"}, {"QUE241", "2"},
                                         {"QUE242", "궤양"}, {"QUE251", "3"}, {"QUE271", "2"},
                                         {"QUE272", "왜소치"}, {"QUE281", "1NYNN"}, {"QUE282", "착색"},
                                         {"QUE291", "2"}, {"QUE301", "2"}, {"QUE303", "1"},
                                         {"QUE302", "매복"}};
    // Blocks closed to a level keep their circled digits and empty texts although the row holds
    // answers for them; level "1" leaves ql_val292 at "②", level "3" fills it and the last block
    // too.
    const struct {
        const char* level;
        const char *val282, *val284, *val287, *val292, *val302, *val311, *val313;
    } cases[] = {
        {"1", "②", "", "", "②", "②", "①", ""},
        {"2", "②", "●", "착색", "●", "②", "①", ""},
        {"", "②", "●", "착색", "●", "②", "①", ""},
        {"3", "②", "●", "착색", "●", "●", "●", "매복"},
    };
    for (const auto& c : cases) {
        const ss::OralPage p = ss::OralPageLabels(row, QString::fromUtf8(c.level));
        const auto at = [&p](const char* n) { return p.labels.value(QLatin1String(n)); };
        // The common block, whatever the level.
        EXPECT_EQ(at("ql_val211"), "●") << c.level;
        EXPECT_EQ(at("ql_val213"), "");
        EXPECT_EQ(at("ql_val222"), "●");
        EXPECT_EQ(at("ql_val224"), "3");
        EXPECT_EQ(at("ql_val242"), "●");
        EXPECT_EQ(at("ql_val243"), "궤양");
        EXPECT_EQ(at("ql_val253"), "●");
        EXPECT_EQ(at("ql_val273"), "●");  // stored "2": the described condition, printed third
        EXPECT_EQ(at("ql_val272"), "②");
        EXPECT_EQ(p.otherTeeth, QStringList{"왜소치"});
        // Wrapping the literal in a QString compares the characters; two char pointers would
        // compare addresses.
        EXPECT_EQ(at("ql_val281"), c.level == QString("1") ? "①" : "●") << c.level;
        EXPECT_EQ(at("ql_val282"), QString::fromUtf8(c.val282)) << c.level;
        EXPECT_EQ(at("ql_val284"), QString::fromUtf8(c.val284)) << c.level;
        EXPECT_EQ(at("ql_val287"), QString::fromUtf8(c.val287)) << c.level;
        EXPECT_EQ(at("ql_val292"), QString::fromUtf8(c.val292)) << c.level;
        EXPECT_EQ(at("ql_val302"), QString::fromUtf8(c.val302)) << c.level;
        EXPECT_EQ(at("ql_val311"), QString::fromUtf8(c.val311)) << c.level;
        EXPECT_EQ(at("ql_val313"), QString::fromUtf8(c.val313)) << c.level;
    }
    // Without a row only the circled digits.
    const ss::OralPage none = ss::OralPageLabels({}, QStringLiteral("3"));
    EXPECT_EQ(none.labels.value("ql_val263"), "③");
    EXPECT_EQ(none.labels.value("ql_val213"), "");
    EXPECT_TRUE(none.otherTeeth.isEmpty());
}
