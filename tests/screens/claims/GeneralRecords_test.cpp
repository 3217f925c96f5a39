// The general claim records and their value rules, without a database.
#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"
#include "screens/claims/GeneralRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace insclaim;

// One input and its expected text, for the rules that turn a single value into a code. The loops
// stream the input into a failure, so the failing row can be found in its table.
struct TextCase {
    QString in, out;
};

// Bytes pos..pos+width-1 of a record (1-based).
QString bytesOf(const QString& record, int pos, int width)
{
    // Positions count CP949 bytes, not characters. A Hangul syllable takes two bytes, so
    // QString::mid() would be off behind the first Korean text.
    return cp949::midBytes(record, pos, width);
}

// Records compared as text, so that a failure shows them.
#define EXPECT_RECORD(got, want) EXPECT_EQ((got).toStdString(), (want).toStdString())

// Digits beyond the first decimal are cut, not rounded: 9.55 gives 095. A missing decimal counts
// as 0, and a value below ten gets a leading zero. With three digits before the point the decimal
// is lost, as in 100.5 to 100, while 1234 keeps its four digits and empty stays empty.
TEST(GeneralClaimRules, OneDecimalRuleWritesThreeDigits)
{
    const TextCase cases[] = {{"13.52", "135"}, {"9.55", "095"}, {"100.5", "100"}, {"13", "130"}, {"9", "090"},
                              {"9.5", "095"},   {"0.9", "009"},  {"13.", "130"},   {"", ""},      {"1234", "1234"}};
    for (const TextCase& c : cases)
        EXPECT_EQ(oneDecimal(c.in), c.out) << c.in.toStdString();
}

TEST(GeneralClaimRules, CodesOfHearingUrineAndHepatitis)
{
    // Hearing accepts a word or a number; 29 is the first value coded 2. Empty input gives an
    // empty code rather than an error.
    const TextCase hearing[] = {{"정상", "1"}, {"비정상", "2"}, {"28.9", "1"}, {"29", "2"}, {"", ""}};
    for (const TextCase& c : hearing)
        EXPECT_EQ(hearingCode("청력", c.in), c.out) << c.in.toStdString();
    // The sign may stand before or after the digit, and a digit n is coded n + 2, so 2+ gives 4.
    // What is no such mark, even the word 음성, gives N.
    const TextCase urine[] = {{"-", "1"}, {"±", "2"}, {"-+", "2"}, {"+1", "3"}, {"2+", "4"},
                              {"+3", "5"}, {"4+", "6"}, {"음성", "N"}, {"", "N"}};
    for (const TextCase& c : urine)
        EXPECT_EQ(urineCode(c.in), c.out) << c.in.toStdString();
    // Antigen and antibody differ in their limit: antigen turns to 2 at 1.0, antibody at 10.
    const TextCase antigen[] = {{"neg", "1"}, {"음성", "1"}, {"+", "2"}, {"0.99", "1"}, {"1.0", "2"}, {"", ""}};
    for (const TextCase& c : antigen)
        EXPECT_EQ(antigenCode(c.in), c.out) << c.in.toStdString();
    const TextCase antibody[] = {{"POS", "2"}, {"9.9", "1"}, {"10", "2"}, {"", ""}};
    for (const TextCase& c : antibody)
        EXPECT_EQ(antibodyCode(c.in), c.out) << c.in.toStdString();
    struct Pair {
        QString antigen, antibody, cls;
    };
    // The class needs both codes. Two negatives give 3, a positive antibody alone 2, a positive
    // antigen alone 1; both positive, or a missing code, give N.
    const Pair pairs[] = {{"1", "1", "3"}, {"1", "2", "2"}, {"2", "1", "1"}, {"2", "2", "N"}, {"", "1", "N"},
                          {"", "", "N"}};
    for (const Pair& p : pairs)
        EXPECT_EQ(hepatitisClass(p.antigen, p.antibody), p.cls);
    // A zero is raised to 0.1 however it is written, while other values pass unchanged.
    EXPECT_EQ(antibodyValue("0"), "0.1");
    EXPECT_EQ(antibodyValue("0.0"), "0.1");
    EXPECT_EQ(antibodyValue("12.5"), "12.5");
}

TEST(GeneralClaimRules, BoneDrinkingActivityAndAgeAnswers)
{
    // The limits belong to different sides: -1.0 is still class 1, but -2.5 is already class 3.
    const TextCase bone[] = {{"-1.0", "1"}, {"0.5", "1"}, {"-1.8", "2"}, {"-2.5", "3"}, {"-3", "3"}, {"", "N"}};
    for (const TextCase& c : bone)
        EXPECT_EQ(boneClass(c.in), c.out) << c.in.toStdString();
    struct Drink {
        QString sex;
        int age;
        QString days, glasses, code;
    };
    // Days times glasses come to 15, 12 and 16 in the first three rows, coded 2, 1 and 2. At age
    // 66 a man reaches 2 with 8, and a woman of 30 with 9 but not with 6. No days or an empty
    // answer gives 1, whatever the glasses say.
    const Drink drinks[] = {{"M", 50, "3", "5", "2"}, {"M", 50, "3", "4", "1"}, {"M", 50, "4", "4", "2"},
                            {"M", 66, "2", "4", "2"}, {"F", 30, "3", "3", "2"}, {"F", 30, "2", "3", "1"},
                            {"M", 50, "0", "9", "1"}, {"M", 50, "", "9", "1"}};
    for (const Drink& d : drinks)
        EXPECT_EQ(drinkingCode(d.sex, d.age, d.days, d.glasses), d.code)
            << d.sex.toStdString() << d.age << " " << d.days.toStdString() << "x" << d.glasses.toStdString();
    const TextCase activity[] = {{"111", "2"}, {"444", "1"}, {"400", "1"}, {"210", "2"}, {"", "1"}};
    for (const TextCase& c : activity)
        EXPECT_EQ(activityCode(c.in), c.out) << c.in.toStdString();
    // The age selects the answer: 40 uses the second argument, 66 and 70 the third. At 50 neither
    // applies, so the result is N although both are filled.
    EXPECT_EQ(ageAnswer(40, "1230", ""), "2");
    EXPECT_EQ(ageAnswer(40, "1220", ""), "1");
    EXPECT_EQ(ageAnswer(66, "", "221"), "2");
    EXPECT_EQ(ageAnswer(70, "", "222"), "1");
    EXPECT_EQ(ageAnswer(50, "9999", "111"), "N");
    // A single 2 among the five answers makes the result 2, and all ones give 1. Zeros throughout
    // count as unanswered, and at 65 the answers are ignored.
    EXPECT_EQ(ageCount(66, "00000"), "N");
    EXPECT_EQ(ageCount(74, "11211"), "2");
    EXPECT_EQ(ageCount(70, "11111"), "1");
    EXPECT_EQ(ageCount(65, "22222"), "N");
}

TEST(GeneralClaimRules, JudgementTypesAndRelationFlags)
{
    EXPECT_EQ(judgementTypeFlags({}, "1"), "1000000");
    // This set raises flags 1, 3 and 5, and the next one 2, 4, 6 and 7, so together they cover all
    // seven positions without overlap.
    EXPECT_EQ(judgementTypeFlags({"A", "R1", "D3"}, "1"), "1010100");
    EXPECT_EQ(judgementTypeFlags({"B", "R2", "D1", "D2"}, "1"), "0101011");
    // With 2 as the second argument no flag is raised, not even for types that would raise one
    // under 1. With 1, an empty list still raises the first flag.
    EXPECT_EQ(judgementTypeFlags({"D1", "D2", "X"}, "2"), "0000000");
    // BONVR1 is left out on purpose: raising a flag that has no entry yet must add it.
    QHash<QString, QString> flags{{"TBAVR1", "0"}, {"XRAVR1", "1"}, {"ETCVR1", "0"}};
    // An already raised flag changes nothing: no fall-through to ETCVR1.
    raiseRelationFlags(flags, {"REL15", "REL02", " ", "REL32"});
    EXPECT_EQ(flags.value("TBAVR1"), "1");
    EXPECT_EQ(flags.value("XRAVR1"), "1");
    EXPECT_EQ(flags.value("BONVR1"), "1");
    // The blank code in the list is passed over; it does not count as an unknown code, which would
    // raise ETCVR1 as REL99 does next.
    EXPECT_EQ(flags.value("ETCVR1"), "0");
    raiseRelationFlags(flags, {"REL99"});
    EXPECT_EQ(flags.value("ETCVR1"), "1");
}

TEST(GeneralClaimRules, PhonesDatesAndSecondRoundClasses)
{
    // The field has three groups of four. Ten characters are split 3-3-4 and nine 3-3-3, each
    // short group getting a leading zero; eleven get one zero in front and twelve stay. Characters
    // are not checked, so the bracket in (02123 counts as one, and the missing last group becomes
    // 0000.
    const TextCase phones[] = {{"abcdefghij", "0abc0defghij"}, {"abcdefghi", "0abc0def0ghi"},
                               {"01234567890", "001234567890"}, {"012345678901", "012345678901"},
                               {"", "000000000000"}, {"(02123", "0(0201230000"}};
    for (const TextCase& c : phones)
        EXPECT_EQ(phoneField(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(daysAfter("검진일자", "20081226", 7), "20090102");
    // A date of seven digits throws instead of being completed or passed on.
    EXPECT_THROW(daysAfter("검진일자", "2008122", 7), cp949::FieldError);
    // 100 and 126 are the first values of their classes, and 125.9 is not rounded up into the next
    // one.
    const TextCase glucose[] = {{"99", "11"}, {"100", "22"}, {"125.9", "22"}, {"126", "33"}, {"", "NN"}};
    for (const TextCase& c : glucose)
        EXPECT_EQ(glucoseClass(c.in), c.out) << c.in.toStdString();
    struct Pressure {
        QString s, d, cls;
    };
    // The worse of the two values decides: 129.5 over 79 is 22 because of the first, 150 over 112
    // is 33 because of the second. If either is missing the class is NN, but two zeros count as
    // values and give 11.
    const Pressure pressures[] = {{"135", "92", "22"}, {"182", "70", "33"}, {"118", "78", "11"}, {"120", "", "NN"},
                                  {"129.5", "79", "22"}, {"119.9", "79.9", "11"}, {"0", "0", "11"},
                                  {"150", "112", "33"}};
    for (const Pressure& p : pressures)
        EXPECT_EQ(pressureClass(p.s, p.d), p.cls) << p.s.toStdString() << "/" << p.d.toStdString();
}

TEST(GeneralClaimRules, APresentValueThatIsNoNumberNamesItsItem)
{
    // The exception is caught by hand because its label and value are checked too; EXPECT_THROW
    // would only show its type. ADD_FAILURE() covers the case that nothing is thrown.
    try {
        hearingCode("청력(좌)", "약간");
        ADD_FAILURE();
    } catch (const cp949::FieldError& e) {
        EXPECT_EQ(e.label, "청력(좌)");
        EXPECT_EQ(e.value, "약간");
    }
    EXPECT_THROW(boneClass("abc"), cp949::FieldError);
    EXPECT_THROW(drinkingCode("M", 40, "x", "2"), cp949::FieldError);
    // The first value ends in the letter O, not in a zero, so it must be rejected as a whole
    // rather than read as 12.
    EXPECT_THROW(pressureClass("12O", "80"), cp949::FieldError);
}

// ---- whole records ---------------------------------------------------------------

QString zeros(int n)
{
    // The fill characters are ASCII and take one byte each in CP949, so n is the width in
    // characters and in bytes alike.
    return QString(n, u'0');
}
QString blanks(int n)
{
    return QString(n, u' ');
}
QString ns(int n)
{
    return QString(n, u'N');
}

// The expected record is put together field by field, independently of the record code, so that a
// shifted or resized field shows up as a difference.
TEST(GeneralClaimRecords, UnitHeaderBytesByHand)
{
    UnitHeaderInput in;
    in.businessYear = "2025";
    in.institution = "123456";
    in.urqnum = "25033101";
    in.claimDate = "20250331";
    in.closingDate = "20251215";
    in.count = "2";
    in.amount = "35000";
    // Only some sums are given; each place without one must be filled with zeros. CNT103 and
    // AMT103 are given too, yet 9 and 99 appear nowhere in the expected record, so a sum without a
    // place is left out.
    in.sums = {{"CNT101", "2"}, {"AMT101", "35000"}, {"CNT105", "1"}, {"AMT105", "9000"}, {"CNT124", "3"},
               {"AMT124", "1"}, {"CNT201", "1"}, {"AMT201", "4500"}, {"CNT213", "7"}, {"AMT213", "12"},
               {"CNT103", "9"}, {"AMT103", "99"}};
    // Text such as the institution is filled with blanks on the left, numbers with zeros. The sums
    // AMT101 and AMT201 are ten digits wide and the other amounts nine, which is why the zero runs
    // are counted in units of 13.
    QString want = "1" "2025" "  123456" "01" "25033101" "T" "0002" "0000035000" "20250331" "2" + blanks(8) +
                   "20251215" "0002" "0000035000" + zeros(4 + 9 + 4 + 9) + zeros(26) + "0001" "000009000" +
                   zeros(13 * 10) + zeros(13) + zeros(26) + zeros(13) + zeros(13 * 6) + "0003" "000000001" +
                   "0001" "0000004500" + zeros(13 * 11) + "0007" "000000012" + blanks(314) + "E";
    const QString got = unitHeaderRecord(in);
    EXPECT_EQ(cp949::byteLength(got), 900);
    EXPECT_RECORD(got, want);
    // A missing code row: 8 blanks; a count beyond its width stops the record.
    in.institution.clear();
    EXPECT_EQ(bytesOf(unitHeaderRecord(in), 6, 8), blanks(8));
    in.count = "12345";
    EXPECT_THROW(unitHeaderRecord(in), cp949::FieldError);
}

// A male visit aged 45 without results, the common base of the first-round tests. Each test
// changes only what it is about, so an empty field elsewhere stems from here.
FirstRoundInput emptyFirstRound()
{
    FirstRoundInput in;
    in.head = {"2025", "8001011234561", "12-345-678"};
    in.sex = "M";
    in.age = 45;
    in.orddat = "20081226";
    in.exmtyp = "1";
    in.instp1 = "1";
    return in;
}

TEST(GeneralClaimRecords, AFirstRoundVisitWithoutResultsByHand)
{
    // Items without a result become N over their full width, not blanks. The hyphens of 12-345-678
    // are dropped and the number is right-aligned in 11 bytes. With no judgement date given, the
    // record uses 20090102, a week after the visit, and 20090109, another week later.
    const QString want = "2" "2025" "8001011234561" "   12345678" + ns(3 + 3 + 2 + 2 + 1 + 1 + 3 + 3 + 3 + 3 + 1) +
                         ns(3 + 3 + 4 + 4 + 4) + "0000" + ns(3 + 4 + 4 + 3) + "2" "N" "2" "N" + ns(6) + "N" + ns(2) +
                         "22" + ns(2) + "2" "11" "1" + blanks(8) + "1" "N" "2" "2" "2" "1" "1" "1" "1" "1" "N" "N" +
                         "1000000" + zeros(9) + "5" + zeros(8) + zeros(2) + "NNNN" + blanks(3) + blanks(9) + "N" +
                         "정상" + blanks(596) + "20081226" "20090102" "11" "20090109" + blanks(10 + 12 + 13) + "1" +
                         "20081226" + blanks(54) + "E";
    const QString got = firstRoundRecord(emptyFirstRound());
    EXPECT_EQ(cp949::byteLength(got), 900);
    EXPECT_RECORD(got, want);
}

// Fills most inputs at once and checks selected byte ranges, each showing one rule at its place in
// the record.
TEST(GeneralClaimRecords, AFirstRoundVisitWithResultsPutsEachRuleInItsBytes)
{
    FirstRoundInput in = emptyFirstRound();
    // The values are chosen for their edge cases: 81.7 loses its decimal and is written 081, 12345
    // is cut to 1234 in its four digits. HEPVL1 음성 is coded 1; HEPVL2 0 becomes 0000.1, which is
    // also negative, so the hepatitis class behind it is 3.
    in.results = {{"HEIGHT", "172"}, {"WEIGHT", "68"},   {"EYEVL3", "0.5"},  {"EYEVL2", "1.0"}, {"HEAVL1", "28.9"},
                  {"HEAVL2", "29"},  {"WAIVAL", "81.7"}, {"BMIVAL", "18.4"}, {"PULVL1", "120"}, {"PULVL2", "80"},
                  {"URNVL2", "+-"},  {"BOLVL1", "13.52"}, {"BOLVL2", "55"},  {"COLVL1", "95.7"}, {"COLVL2", "1200"},
                  {"COLVL3", "45.2"}, {"COLVL4", "130"}, {"CREVAL", "0.9"},  {"GOTVAL", "12345"}, {"GPTVAL", "23"},
                  {"GTPVAL", "1234"}, {"HEPVL1", "음성"}, {"HEPVL2", "0"},   {"LEGVAL", "5"},   {"BALVAL", "12"},
                  {"XRAVAL", "T"},   {"BONVL1", "-1.8"}, {"MEDVL3", "T"}};
    in.xrayCode = "3";
    in.xrayFinding = true;
    in.xrayFindingText = "02 정상";
    in.oy071Text = "특이소견없음";
    in.questionnaire = true;
    in.answers = {{"QUE011", "0000000"}, {"QUE012", "0012102"}, {"QUE041", "1"}, {"QUE051", "3"}, {"QUE052", "5"},
                  {"QUE061", "444"}};
    in.judgeTypes = {"B", "D2"};
    in.flags = {{"BMIVAL", "1"}, {"ETCVL1", "0"}, {"ETCVL2", "3"}, {"PULVR2", "1"}};
    in.relationCodes = {"REL04"};
    // The D2 code comes ahead of the D1 codes in their shared 12 bytes, giving J45K21E11 and three
    // blanks.
    in.d2Codes = {"J45"};
    in.d1Codes = {"K21", "E11"};
    in.hazardDigit = "7";
    in.judgementNames = {"고 혈압", "생활습관검사필요"};
    // With a judgement date given, the date after it is counted from there: 20090105 leads to
    // 20090112, and the visit date no longer matters.
    in.jugdat = "20090105";
    in.exmtyp = "A";
    in.liceno = "12345";
    in.usernm = "김의사";
    in.doctorResno = "7001011234567";
    const QString r = firstRoundRecord(in);
    // Asserted rather than expected, as the positions below mean nothing in a record of another
    // length.
    ASSERT_EQ(cp949::byteLength(r), 900);
    struct Bytes {
        int pos, width;
        QString want;
    };
    const Bytes cases[] = {{30, 6, "172068"},  {36, 4, "0510"},     {40, 2, "12"},       {42, 3, "081"},
                           {45, 3, "184"},     {54, 1, "2"},        {55, 3, "135"},      {58, 3, "061"},
                           {61, 16, "0101099900450000"},            {77, 3, "009"},      {80, 11, "12340023123"},
                           {92, 1, "1"},       {95, 7, "0000.13"}, {102, 2, "05"},      {106, 2, "12"},
                           {108, 3, "302"},    {121, 1, "2"},       {122, 6, "121211"},  {127, 3, "111"},
                           {132, 7, "0100001"}, {139, 9, "100000000"}, {148, 1, "3"},    {149, 8, "00100000"},
                           {157, 2, "10"},     {159, 4, "1010"},    {163, 12, "J45K21E11   "}, {175, 1, "7"},
                           {792, 2, "22"},     {784, 8, "20090105"}, {794, 8, "20090112"}, {802, 10, "12345     "},
                           {812, 12, "김의사      "}};
    for (const Bytes& b : cases)
        EXPECT_EQ(bytesOf(r, b.pos, b.width), b.want) << "bytes from " << b.pos;
    // Blanks inside a name are removed, 생활습관검사필요 is shortened to 필요, and the names are joined with
    // a slash.
    EXPECT_TRUE(bytesOf(r, 176, 600).startsWith("고혈압/필요 "));
}

// Free text is shortened to its field, whereas a number or code list that does not fit throws.
TEST(GeneralClaimRecords, LongTextsAreCutAndNumbersThatDoNotFitStop)
{
    FirstRoundInput in = emptyFirstRound();
    // 400 syllables are 800 bytes and the field holds 600, so 300 remain. Likewise 12 bytes hold
    // six of the seven syllables of the doctor's name. Both cuts fall between syllables.
    in.judgementNames = {QString(400, u'가')};
    in.usernm = "가나다라마바사";
    const QString r = firstRoundRecord(in);
    EXPECT_EQ(cp949::byteLength(r), 900);
    EXPECT_EQ(bytesOf(r, 176, 600), QString(300, u'가'));
    EXPECT_EQ(bytesOf(r, 812, 12), "가나다라마바");
    in = emptyFirstRound();
    // The height may have no decimal, unlike the waist, whose decimal is simply cut off in the
    // test above.
    in.results = {{"HEIGHT", "170.5"}};
    EXPECT_THROW(firstRoundRecord(in), cp949::FieldError);
    in.results = {{"WAIVAL", "팔십"}};
    EXPECT_THROW(firstRoundRecord(in), cp949::FieldError);
    // The bad result has to be cleared first, or the next throw would come from it and not from
    // the codes.
    in.results.clear();
    // Two D2 codes are refused, while one D2 code together with two D1 codes fits in the test
    // above.
    in.d2Codes = {"J45", "K21"};
    EXPECT_THROW(firstRoundRecord(in), cp949::FieldError);
}

// A second-round visit without any results, the base of the two tests below. Its institution
// number already has the full 11 digits and needs no filling.
SecondRoundInput secondRound()
{
    SecondRoundInput in;
    in.head = {"2025", "8001011234561", "12345678901"};
    in.orddat = "20250305";
    in.exmtyp = "1";
    return in;
}

TEST(GeneralClaimRecords, ASecondRoundVisitByHand)
{
    SecondRoundInput in = secondRound();
    in.bolvl2 = "126";
    in.pulvl1 = "135";
    in.pulvl2 = "92";
    in.judgementNames = {"고혈압", "당뇨"};
    // 126 is the first value of glucose class 33, and 135 over 92 gives pressure class 22. Without
    // other dates the record counts from the visit: 20250305 leads to 20250319 after 14 days and
    // 20250326 after 21.
    const QString want = "3" "2025" "8001011234561" "12345678901" "N" + blanks(38) + "1" "126" "33" "135" "092" "22" +
                         "N" + blanks(302) + "고혈압/당뇨" + blanks(189) + "20250305" "20250319" "2" "1" "20250326" +
                         blanks(35) + blanks(253) + "E";
    const QString got = secondRoundRecord(in);
    EXPECT_EQ(cp949::byteLength(got), 900);
    EXPECT_RECORD(got, want);
}

// The transition fields keep their width whether answered or not: first every one is filled with
// N, then the same byte ranges are read again with all six answer rows present.
TEST(GeneralClaimRecords, ALifeTransitionVisitWithoutItsRowsAndWithThem)
{
    SecondRoundInput in = secondRound();
    in.transition = true;
    QString r = secondRoundRecord(in);
    EXPECT_EQ(bytesOf(r, 30, 39), "NN" "NNN" "NN" "NNN" "NNNN" "NNN" + ns(10) + "NNN" + ns(9));
    EXPECT_EQ(bytesOf(r, 73, 2), "NN");
    EXPECT_EQ(bytesOf(r, 81, 5), "NNNNN");
    EXPECT_EQ(bytesOf(r, 86, 300), blanks(300));
    // Members are named in their declaration order, which designated initializers require. Answers
    // left empty are spelled out, so each row shows the complete set it stands for.
    TransitionAnswer a1{.present = true,
                        .ans110 = "",
                        .ans120 = "3",
                        .ans121 = "",
                        .ans122 = "",
                        .ans125 = "",
                        .ans130 = "NNYNN",
                        .ans150 = ""};
    TransitionAnswer a2{.present = true,
                        .ans110 = "3",
                        .ans120 = "NNNNN",
                        .ans121 = "",
                        .ans122 = "",
                        .ans125 = "NN",
                        .ans130 = "",
                        .ans150 = "",
                        .freeText = ""};
    TransitionAnswer a3{.present = true,
                        .ans110 = "2",
                        .ans120 = "NNNNYNNNNNN",
                        .ans121 = "1",
                        .ans122 = "0",
                        .ans125 = "",
                        .ans130 = "",
                        .ans150 = "",
                        .freeText = "메모"};
    TransitionAnswer a4{.present = true,
                        .ans110 = "1",
                        .ans120 = "YNNYNNYNNY",
                        .ans121 = "",
                        .ans122 = "",
                        .ans125 = "",
                        .ans130 = "",
                        .ans150 = "",
                        .freeText = ""};
    TransitionAnswer a5{.present = true,
                        .ans110 = "2",
                        .ans120 = "1",
                        .ans121 = "",
                        .ans122 = "",
                        .ans125 = "",
                        .ans130 = "",
                        .ans150 = "YNYNNYNNY",
                        .freeText = "x"};
    TransitionAnswer a6{.present = true,
                        .ans110 = "1",
                        .ans120 = "YYN",
                        .ans121 = "2",
                        .ans122 = "NNY",
                        .ans125 = "",
                        .ans130 = "",
                        .ans150 = ""};
    in.ans = {{"1", a1}, {"2", a2}, {"3", a3}, {"4", a4}, {"5", a5}, {"6", a6}};
    // The keys are not in numeric order: 9 stands between 3 and 6. Scores 12, 5 and 7 of the keys
    // 2, 3 and 9 come out as 012, 005 and 007.
    in.scores = {{"1", "0"}, {"2", "12"}, {"3", "5"}, {"9", "7"}, {"6", "21"}, {"7", "12"}, {"8", "5"}};
    in.transitionJudgement = true;
    in.transitionName = "생애전환";
    in.judgementText = "운동하세요";
    in.judgementNames = {"비만"};
    r = secondRoundRecord(in);
    ASSERT_EQ(cp949::byteLength(r), 900);
    EXPECT_EQ(bytesOf(r, 30, 39), "32" "001" "2N" "012" "281N" "005" "1101010010" "007" "211001111");
    EXPECT_EQ(bytesOf(r, 73, 2), "12");
    EXPECT_EQ(bytesOf(r, 81, 5), "23" "231");
    EXPECT_TRUE(bytesOf(r, 86, 300).startsWith("운동하세요 "));
    // The transition name is added behind the judgement names with the same slash, while the
    // judgement text has its own 300 bytes before them.
    EXPECT_TRUE(bytesOf(r, 386, 200).startsWith("비만/생애전환 "));
}

// The age decides which answer groups are written: QUE071 at 66 and 70, QUE081 at 40, and QUE091
// to QUE095 at 66 only. The others become N although their answers are present.
TEST(GeneralClaimRecords, QuestionnaireRecordByHandAndByAge)
{
    QuestionnaireInput in;
    in.head = {"2025", "8001011234561", "1234"};
    in.age = 66;
    in.telno1 = "0212345678";
    in.telno2 = "01012345678";
    in.email = "a@b.kr";
    in.answers = {{"QUE011", "1201"},  {"QUE012", "0000012"}, {"QUE021", "12120"}, {"QUE031", "1"},
                  {"QUE041", "3"},     {"QUE042", "5"},       {"QUE043", "10"},    {"QUE051", "2"},
                  {"QUE052", "3"},     {"QUE061", "123"},     {"QUE071", "10201"}, {"QUE081", "1203"},
                  {"QUE091", "1"},     {"QUE092", "102010"},  {"QUE093", "120"},   {"QUE094", "0"},
                  {"QUE095", "1"}};
    // A zero answer is replaced, but differently by group: 10201 of QUE071 becomes 11211, whereas
    // in QUE092 102010 becomes 122212. The telephone numbers follow phoneField(), so ten digits
    // gain two zeros and eleven gain one.
    const QString want = "4" "2025" "8001011234561" "       1234" "002102345678" "001012345678" "a@b.kr" + blanks(34) +
                         "1" "10010" "0" "0" "00000" "0" "1" "10100" "1" "205010NNNNN" "2" "003" "123" "11211" "NNNN" +
                         "112221212221" + blanks(746) + "E";
    const QString got = questionnaireRecord(in);
    EXPECT_EQ(cp949::byteLength(got), 900);
    EXPECT_RECORD(got, want);
    in.age = 40;
    const QString at40 = questionnaireRecord(in);
    // The 21 bytes from 133 hold QUE071 in five, QUE081 in four and the last group in twelve. At
    // 40 only the middle part is answered, with 1203 written as 1213.
    EXPECT_EQ(bytesOf(at40, 133, 21), "NNNNN" "1213" + ns(12));
    in.age = 70;
    EXPECT_EQ(bytesOf(questionnaireRecord(in), 133, 21), "11211" "NNNN" + ns(12));
    // A stored answer of the wrong width stops the record.
    in.answers["QUE061"] = "12";
    EXPECT_THROW(questionnaireRecord(in), cp949::FieldError);
}

}  // namespace
