#include "reports/SchoolSheetRules.h"

#include <gtest/gtest.h>

namespace ss = schoolsheet;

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
        EXPECT_EQ(ss::HepatitisCheckText(code), QString::fromUtf8(c.text)) << c.antigen << " / " << c.antibody;
    }
}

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

TEST(SchoolSheetRules, ObesityRelativeWeightAndHearing)
{
    const struct {
        const char *bmi, *cls;
    } bmis[] = {{"18.49", "저체중"}, {"18.5", "정상체중"}, {"24.9", "정상체중"}, {"25", "비만1단계"},
                {"30", "비만2단계"}, {"39.9", "비만2단계"}, {"40", "비만3단계"}, {"", ""},
                {"비만", ""}};
    for (const auto& c : bmis)
        EXPECT_EQ(ss::ObesityClass(QString::fromUtf8(c.bmi)), QString::fromUtf8(c.cls)) << c.bmi;

    EXPECT_EQ(ss::RelativeWeightText("경도"), "경도비만");
    EXPECT_EQ(ss::RelativeWeightText("정상"), "정상");
    EXPECT_EQ(ss::RelativeWeightText(""), "");

    const struct {
        const char *result, *shown;
    } hearing[] = {{"25", "정상"}, {"26", "이상"}, {"25.5", "이상"}, {"", "정상"}, {"불가", "불가"}};
    for (const auto& c : hearing)
        EXPECT_EQ(ss::HearingText(QString::fromUtf8(c.result)), QString::fromUtf8(c.shown)) << c.result;
}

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
    const QList<ss::JudgementLine> lines = {
        {"OY101", "B", "고지혈증", "식이 조절"},
        {"OY501", "C", "충치", "치과 진료"},
    };
    const ss::StudentMemos m = ss::StudentJudgementMemos(lines);
    EXPECT_EQ(m.opinion, QStringList{"◈ 고지혈증"});
    EXPECT_EQ(m.home, (QStringList{"◈ 식이 조절", "◈ 치과 진료"}));

    const ss::StudentMemos oral = ss::StudentJudgementMemos({{"OY502", "C", "치석", ""}});
    EXPECT_EQ(oral.opinion, QStringList{"건강건진결과 특이소견은 없습니다."});
    EXPECT_EQ(oral.home, QStringList{"◈ "});
    EXPECT_EQ(ss::StudentJudgementMemos({}).opinion, QStringList{"건강건진결과 특이소견은 없습니다."});

    EXPECT_EQ(ss::DormitoryFindings(lines),
              (QStringList{"◈ [B] 고지혈증", "    식이 조절", "", "◈ [C] 충치", "    치과 진료", ""}));
    EXPECT_EQ(ss::DormitoryFindings({}), QStringList{"◈ 건강건진결과 특이소견은 없습니다."});
}

TEST(SchoolSheetRules, OralBlocksPagesAndBirthDate)
{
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

    EXPECT_EQ(ss::BirthDate("", "0503154123456"), "20050315");
    EXPECT_EQ(ss::BirthDate("", "050315-2123456"), "19050315");
    EXPECT_EQ(ss::BirthDate("20010315", "0503154123456"), "20010315");
    EXPECT_EQ(ss::BirthDate("", ""), "");
}

TEST(SchoolSheetRules, DecisionTextsAndCertificateForms)
{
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
    EXPECT_TRUE(ss::JudgeDateReadable(""));
    EXPECT_TRUE(ss::JudgeDateReadable("20100305"));
    EXPECT_FALSE(ss::JudgeDateReadable("20100230"));
    EXPECT_FALSE(ss::JudgeDateReadable("2010-03"));
}
