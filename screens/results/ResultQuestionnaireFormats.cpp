// The stored formats of the result entry questionnaires: one table per format,
// one line per character of a column, in load order (a deciding answer before the
// answers it opens).
#include "screens/results/ResultQuestionnaires.h"

namespace rlt011 {

namespace {

// The place in a list is what gets stored: Pack writes the item index plus one, so "예" is "1" and
// "아니오" is "2". Reordering a list changes the meaning of rows already stored.
const QStringList rlt011qYesNo{"예", "아니오"};
// "있음" is the second item, stored as "2" and seen by the rules as index 1.
const QStringList rlt011qNoneHave{"없음", "있음"};
const QStringList rlt011qLikes{"그렇다", "아니다", "보통이다"};
const QStringList rlt011qNine{"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};
// Stored one higher than the label reads: "0" days is "1" and "7+" is "8".
const QStringList rlt011qDays{"0", "1", "2", "3", "4", "5", "6", "7+"};

// Pads to three digits, so 1 gives QUE001 and 211 gives QUE211.
QString rlt011qCol(int n) { return QStringLiteral("QUE%1").arg(n, 3, 10, QLatin1Char('0')); }
// Appends the number without padding: "rg_qu59" with 10 gives rg_qu5910.
QString rlt011qName(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// Appends the lines of one format, each on the inner page last named.
class rlt011qTable {
public:
    // Holds a reference, so the Format must outlive the table object; the builders below keep both
    // as locals of one function.
    explicit rlt011qTable(Format& f) : f_(f) {}
    // Sets the page for the lines that follow. A page with a caption is also listed in the
    // format's inner pages; without one, as for the pn_ panels, just the name changes. The age set
    // by forAge stays in force.
    rlt011qTable& on(const QString& inner, const QString& caption = {})
    {
        inner_ = inner;
        if (!caption.isEmpty())
            f_.inner.emplace_back(inner, caption);
        return *this;
    }
    // A `pos` of 0 means the answer fills the whole column; from 1 up it is the character the
    // answer takes in a column shared with others. A packed group can have at most nine items,
    // since a tenth would be written as two characters and shift those behind it.
    rlt011qTable& group(const QString& col, int pos, const QString& ctl, const QStringList& items,
                        const QString& caption = {}, int cols = 1)
    {
        return add({.column = col,
                    .pos = pos,
                    .control = ctl,
                    .coding = Coding::Group,
                    .items = items,
                    .caption = caption,
                    .inner = inner_,
                    .whileEnabled = false,
                    .age = age_,
                    .cols = cols});
    }
    // A check box is stored as one "Y" or "N" at `pos`.
    rlt011qTable& check(const QString& col, int pos, const QString& ctl, const QString& caption)
    {
        return add({.column = col,
                    .pos = pos,
                    .control = ctl,
                    .coding = Coding::Check,
                    .items = {},
                    .caption = caption,
                    .inner = inner_,
                    .whileEnabled = false,
                    .age = age_});
    }
    // Text takes a whole column, hence position 0. A `maxLength` of 0 sets no limit on the
    // control.
    rlt011qTable& edit(const QString& col, const QString& ctl, const QString& caption = {}, int maxLength = 0)
    {
        return add({.column = col,
                    .pos = 0,
                    .control = ctl,
                    .coding = Coding::Edit,
                    .items = {},
                    .caption = caption,
                    .inner = inner_,
                    .whileEnabled = false,
                    .age = age_,
                    .cols = 1,
                    .maxLength = maxLength});
    }
    // A typed digit inside a packed column. The length limit of 1 keeps it to one character, so
    // the positions after it stay where they are; Pack writes "0" for a blank.
    rlt011qTable& count(const QString& col, int pos, const QString& ctl, const QString& caption = {})
    {
        return add({.column = col,
                    .pos = pos,
                    .control = ctl,
                    .coding = Coding::Count,
                    .items = {},
                    .caption = caption,
                    .inner = inner_,
                    .whileEnabled = false,
                    .age = age_,
                    .cols = 1,
                    .maxLength = 1});
    }
    // The last line is stored only while its control is enabled.
    rlt011qTable& whileEnabled()
    {
        // Changes the answer appended last, so it has to follow group, check, edit or count
        // directly and cannot start a chain.
        f_.answers.back().whileEnabled = true;
        return *this;
    }
    // Stays in force for every later line until it is called again. Unpack and Pack compare it as
    // text with the trimmed age, so "66" covers that one age and not those above it.
    rlt011qTable& forAge(const QString& age)
    {
        age_ = age;
        return *this;
    }

private:
    rlt011qTable& add(Answer a)
    {
        f_.answers.push_back(std::move(a));
        return *this;
    }
    Format& f_;
    // Page and age copied into each new line; an empty age means the line applies at any age.
    QString inner_, age_;
};

// Builds TAB03 on IMPOL02T. The same eight diseases run through QUE001 (ticked or not), QUE002
// (under treatment) and the year columns QUE011 to QUE018, so number k means the same disease in
// all three.
Format rlt011qGeneralOld()
{
    Format f{
        .code = "TAB03", .layout = {}, .table = "IMPOL02T", .pageControl = "PageControl4", .inner = {}, .answers = {}};
    rlt011qTable t(f);
    t.on("TabSheet41", "문진Ⅰ");
    static const QStringList diseases{"결핵", "간장질환", "고혈압", "심장병", "뇌졸중", "당뇨병", "암", "기타"};
    for (int k = 1; k <= 8; ++k)
        t.check("QUE001", k, rlt011qName("cbx_qu301", k), diseases[k - 1]);
    // While its control is closed, a disease stores "0" here, which keeps the eight characters in
    // step with QUE001.
    for (int k = 1; k <= 8; ++k)
        t.group("QUE002", k, rlt011qName("rg_qu301", k), {"①", "②"}, diseases[k - 1] + " 현재치료상태", 2)
            .whileEnabled();
    t.edit("QUE010", "ed_qu3010", "기타 질환명").whileEnabled();
    // One column per disease, not a packed one, because a year needs four characters: k = 3 gives
    // QUE013 and ed_qu3013.
    for (int k = 1; k <= 8; ++k)
        t.edit(rlt011qCol(10 + k), rlt011qName("ed_qu301", k), diseases[k - 1] + " 발 병 년 도", 4).whileEnabled();
    static const QStringList family{"①간장질환", "②고혈압", "③뇌졸중", "④심장병", "⑤당뇨병", "⑥암"};
    for (int k = 1; k <= 6; ++k)
        t.check("QUE021", k, rlt011qName("cbx_qu302", k), family[k - 1]);
    // The second item opens the matter named in QUE032, which is stored empty while its edit is
    // closed.
    t.group("QUE031", 0, "rg_qu3031", {"①없다", "②있다"}, "3. 특별히 염려되거나 의심되는 질환이 있습니까?", 2);
    t.edit("QUE032", "ed_qu3031", "질환명").whileEnabled();
    t.group("QUE041", 0, "rg_qu3041",
            {"①채식을 주로 먹는다.", "②채식, 육식을 골고루 먹는 편이다.", "③육식을 주로 먹는다."},
            "4. 평소에 어느 것을 즐겨 드십니까?");
    t.group("QUE051", 0, "rg_qu3051",
            {"①(거의) 마시지 않는다.", "②월 2~3회 마신다.", "③일주일에 1~2회 마신다.", "④일주일에 3~4회 마신다.",
             "⑤거의 매일 마신다."},
            "5. 귀하의 음주(술) 습관은 어떠하십니까?");
    t.on("TabSheet42", "문진Ⅱ");
    // The items stand in the order they are laid out, not in the order of their circled numbers.
    // The stored digit follows the place in this list: "③소주 1병 반" is second and is stored as "2".
    // Sorting the list by its numerals would change the meaning of stored rows.
    t.group("QUE061", 0, "rg_qu3061", {"①소주 반병 이하", "③소주 1병 반", "②소주 한병", "④소주 2병 이상"},
            "6. 술을 마신다면 1회에 어느정도 하십니까?", 2);
    t.group("QUE071", 0, "rg_qu3071",
            {"①피우지 않는다.", "②과거에 피웠으나, 지금은 끊었다.", "③현재도 피운다."},
            "7. 귀하는 담배를 어느 정도 피우십니까?");
    t.edit("QUE072", "ed_qu3071", "※ 금연 시작년도", 4).whileEnabled();
    t.group("QUE081", 0, "rg_qu3081", {"①반갑 미만", "③한갑 이상~두갑 미만", "②반갑 이상~한갑 미만", "④두갑 이상"},
            "8. 담배를 피운다면 하루에 피우는 양은 어느정도 입니까?", 2);
    // Laid out in three columns with the numerals out of sequence, so here too the list place
    // counts: "②5~9년" is third and is stored as "3".
    t.group("QUE091", 0, "rg_qu3091", {"①5년 미만", "④20~29년", "②5~9년", "⑤30년이상", "③10~19년"},
            "9. 담배를 과거에 피웠거나 현재 피우신다면 얼마 동안 ?", 3);
    t.edit("QUE092", "ed_qu3091", "※시작년도", 4);
    t.group("QUE101", 0, "rg_qu3101", {"①안한다", "④5~6회", "②1~2회", "⑤거의매일", "③3~4회"},
            "10. 땀이 몸에 배일 정도의 운동을 일주일에 몇 회 정도 하고 계십니까?", 3);
    t.group("QUE111", 0, "rg_qu3111", {"①자주있다.", "②가끔있다.", "③없다.", "④모르겠다."},
            "11. 지난 한달 동안 정신적 또는 육체적으로 감당하기 힘들다고 느낀적이 있습니까?", 4);
    return f;
}

// Builds TAB04 on IMPOL00T. Pack and Unpack carry special cases for this format: QUE011 and QUE012
// are padded to seven characters on reading, QUE052 depends on QUE051, and QUE091 to QUE095 are
// zeroed outside certain ages. A change to the lengths here has to be made there as well.
Format rlt011qCheckup()
{
    Format f{
        .code = "TAB04", .layout = {}, .table = "IMPOL00T", .pageControl = "PageControl6", .inner = {}, .answers = {}};
    rlt011qTable t(f);
    t.on("TabSheet61", "문진Ⅰ");
    t.group("QUE001", 0, "rg_qu4001", {"건강보험가입자", "의료급여수급권자", "모름"}, "건강보험 가입여부", 3);
    static const QStringList diseases{"뇌졸중(중풍)", "심장병(심근경색)", "고혈압", "당뇨병", "고지혈증", "기타(암포함)", "폐결핵"};
    // Character k of QUE011 and of QUE012 is the same disease, so "2212222" in QUE011 means that
    // the third, high blood pressure, was diagnosed.
    for (int k = 1; k <= 7; ++k)
        t.group("QUE011", k, rlt011qName("rg_qu411", k), {"Ye", "No"}, diseases[k - 1] + " 진단", 2);
    for (int k = 1; k <= 7; ++k)
        t.group("QUE012", k, rlt011qName("rg_qu412", k), {"Ye", "No"}, diseases[k - 1] + " 약물치료", 2);
    static const QStringList family{"뇌졸중", "심장병", "고혈압", "당뇨병", "기타(암포함)"};
    for (int k = 1; k <= 5; ++k)
        t.group("QUE021", k, rlt011qName("rg_qu421", k), {"Yes", "No"}, "가족력: " + family[k - 1], 2);
    t.group("QUE031", 0, "rg_qu4301", {"예", "아니오", "모름"}, "B형간염 보유자", 3);
    t.on("TabSheet62", "문진Ⅱ");
    t.group("QUE041", 0, "rg_qu4411",
            {"아니오 (☞ 5번문항으로)", "예, 현재도 흡연 중 (☞ 4-3번 문항으로)", "예, 지금은 끊었음(☞ 4-2번 문항으로)"},
            "4-1. 담배를 피우십니까?");
    // QUE042 and QUE043 belong to those who have stopped smoking, QUE044 and QUE045 to those who
    // still smoke. NextEdit leads from the end of either pair to ed_qu4512.
    t.edit("QUE042", "ed_qu4421", "4-2. 흡연기간(년)");
    t.edit("QUE043", "ed_qu4422", "4-2. 하루 흡연량(개비)");
    t.edit("QUE044", "ed_qu4431", "4-3. 흡연기간(년)");
    t.edit("QUE045", "ed_qu4432", "4-3. 하루 흡연량(개비)");
    // The label is one less than the stored digit: "0" days is the first item and is stored as
    // "1". That is the value Pack tests before it sets QUE052 to "0".
    t.group("QUE051", 0, "rg_qu4511", {"0", "1", "2", "3", "4", "5", "6", "7"}, "5-1. 일주일 음주일수", 8);
    t.edit("QUE052", "ed_qu4512", "5-2. 1회 음주량(잔)");
    t.on("TabSheet63", "문진Ⅲ");
    // Three day counts share QUE061, vigorous activity first and walking last. "118" means none,
    // none, and walking on seven days or more.
    t.group("QUE061", 1, "rg_qu4611", rlt011qDays, "6-1. 격렬한 신체활동 일수", 8);
    t.group("QUE061", 2, "rg_qu4612", rlt011qDays, "6-2. 중간정도 신체활동 일수", 8);
    t.group("QUE061", 3, "rg_qu4613", rlt011qDays, "6-3. 걷기 일수", 8);
    t.on("TabSheet64", "문진Ⅳ");
    // k is both the character in QUE071 and the end of the control name: k = 2 is rg_qu4712.
    for (int k = 1; k <= 5; ++k)
        t.group("QUE071", k, rlt011qName("rg_qu471", k), {"아니다", "가끔(조금) 그렇다", "자주(많이) 그렇다"},
                QStringLiteral("7-%1").arg(k), 3);
    for (int k = 1; k <= 4; ++k)
        t.group("QUE081", k, rlt011qName("rg_qu481", k), {"극히 드물었다", "가끔 있었다", "종종 있었다", "대부분 그랬다"},
                QStringLiteral("8-%1").arg(k), 4);
    t.on("TabSheet65", "생애전환기 추가문진Ⅴ");
    // The answers of this page are kept for ages 66, 70 and 74; for other ages Pack overwrites
    // QUE091 to QUE095 with zeros.
    t.group("QUE091", 0, "rg_qu4911", rlt011qYesNo, "1. 인플루엔자 예방접종", 2);
    for (int k = 1; k <= 6; ++k)
        t.group("QUE092", k, rlt011qName("rg_qu492", k), rlt011qYesNo, QStringLiteral("2-%1").arg(k), 2);
    for (int k = 1; k <= 3; ++k)
        t.group("QUE093", k, rlt011qName("rg_qu493", k), rlt011qYesNo, QStringLiteral("3-%1").arg(k), 2);
    t.group("QUE094", 0, "rg_qu4941", rlt011qYesNo, "4. 최근 6개월 낙상", 2);
    t.group("QUE095", 0, "rg_qu4951", rlt011qYesNo, "5. 배뇨장애", 2);
    return f;
}

// Builds the adult layout of TAB05. The three oral layouts share the table IMPOLTOT and the page
// control, but the same column can hold different things: QUE211 has eleven characters here, three
// in the student layout and five in the old one. A row must therefore be read with the layout it
// was written with.
Format rlt011qOralAdult()
{
    Format f{.code = "TAB05",
             .layout = "adult",
             .table = "IMPOLTOT",
             .pageControl = "PageControl3",
             .inner = {},
             .answers = {}};
    rlt011qTable t(f);
    const QStringList yesNoDunno{"예", "아니오", "모르겠다"};
    const QStringList done{"항상 했다", "대부분 했다", "가끔했다", "전혀 하지 않았다"};
    const QStringList bother{"매우 불편하다", "불편하다", "그저 그렇다", "별로 불편하지 않다", "전혀 불편하지 않다"};
    // Questions 8 to 13, 15 and 17 to 19 are named by what they ask about.
    t.on("TabSheet34", "문진Ⅰ");
    t.group("QUE011", 0, "rg_qu5901", yesNoDunno, "1. 지난 1년간 치과병(의)원에 가신 적이 있습니까?", 3);
    t.group("QUE021", 0, "rg_qu5902", yesNoDunno, "2. 지난 1년간 치석제거(스케일링)을 받아 보신 적이 있습니까?", 3);
    t.group("QUE031", 0, "rg_qu5903", {"매우 좋음", "좋음", "보통", "나쁨", "매우 나쁨"},
            "3. 스스로 생각하실 때에 치아와 잇몸 등 귀하의 구강건강이 어떤 편이라고 생각하십니까?", 5);
    t.group("QUE041", 0, "rg_qu5904", {"전혀 피운 적이 없다", "현재 피우고 있다", "이전에 피웠으나 끊었다"},
            "4. 담배를 피우십니까?");
    t.edit("QUE051", "ed_qu5905", "5. 어제 하루 동안 치아를 닦은 횟수는?", 1);
    t.group("QUE061", 0, "rg_qu5906", done, "6. 지난 일주일 동안 잠자기 직전에 칫솔질을 얼마나 자주 하였습니까?", 4);
    // Adds a fifth choice, stored as "5", to the four used by the question before; the first four
    // digits keep their meaning.
    t.group("QUE071", 0, "rg_qu5907", done + QStringList{"무엇인지 모른다"},
            "7. 지난 일주일 동안 치아를 닦을 때 치실 혹은 치간솔을 얼마나 자주 이용하였습니까?", 5);
    t.group("QUE081", 0, "rg_qu5908", rlt011qYesNo, "8. 치아 통증", 2);
    t.group("QUE091", 0, "rg_qu5909", rlt011qYesNo, "9. 잇몸 출혈", 2);
    t.on("TabSheet35", "문진Ⅱ");
    static const QStringList symptoms{"10. 혀 통증", "11. 입 냄새", "12. 시린 이", "13. 턱관절"};
    // Question n goes to column n * 10 + 1: 10 gives QUE101 and rg_qu5910, 13 gives QUE131 and
    // rg_qu5913. The caption index starts from 0 at question 10.
    for (int n = 10; n <= 13; ++n)
        t.group(rlt011qCol(n * 10 + 1), 0, rlt011qName("rg_qu59", n), rlt011qYesNo, symptoms[n - 10], 2);
    t.group("QUE141", 0, "rg_qu5914", bother,
            "14. 현재 치아나 틀니, 잇몸 등 입안의 문제로 음식을 씹는 데에 불편감을 느끼십니까?", 5);
    t.group("QUE151", 0, "rg_qu5915", bother, "15. 말하기 불편", 5);
    // Goes to QUE162, not QUE161; the old layout keeps a free text in QUE161.
    t.group("QUE162", 0, "rg_qu5916", yesNoDunno, "16. 현재 당뇨병을 앓고 계십니까?", 3);
    // Captions count the denture questions from 1, so question 17 reads "17. 틀니 (1)" and is stored
    // in QUE171.
    for (int n = 17; n <= 19; ++n)
        t.group(rlt011qCol(n * 10 + 1), 0, rlt011qName("rg_qu59", n), rlt011qYesNo,
                QStringLiteral("%1. 틀니 (%2)").arg(n).arg(n - 16), 2);
    t.on("TabSheet36", "구강검사");
    // Row order here is the character order in QUE211; the control names do not show it.
    // rg_qu596071 stands last and is character 11, although its name resembles rg_qu59607 at
    // character 7. New findings belong at the end, or stored rows would be read one place off.
    const std::vector<std::pair<const char*, QStringList>> exam{
        {"rg_qu59601", rlt011qNoneHave},
        {"rg_qu59602", rlt011qNoneHave},
        {"rg_qu59603", rlt011qNoneHave},
        {"rg_qu59604", rlt011qNoneHave},
        {"rg_qu59605", {"정상", "이상"}},
        {"rg_qu59606", {"없음", "중증", "경증"}},
        {"rg_qu59607", rlt011qNoneHave},
        {"rg_qu59608", {"양호", "수리/재제작요", "보철물 없음"}},
        {"rg_qu59609", {"양호", "수리/재제작요", "틀니 없음"}},
        {"rg_qu59610", rlt011qNoneHave},
        {"rg_qu596071", rlt011qNoneHave}};
    // Must stay in step with `exam`, since both are read with the same index.
    static const QStringList examCaptions{"우식치아", "우식발생위험치아", "수복치아", "상실치아", "교합", "치주질환",
                                          "치은연상 치석", "보철물", "틀니", "구강위생", "치은연하 치석"};
    // The item count also serves as the column count, which puts all choices of a finding on one
    // line. Unpack fills a shorter QUE211 with "1" up to eleven characters, so a ten-character row
    // reads "없음" for the last finding.
    for (int k = 1; k <= 11; ++k)
        t.group("QUE211", k, exam[k - 1].first, exam[k - 1].second, examCaptions[k - 1], int(exam[k - 1].second.size()));
    // Seven single-character columns ten apart: k = 1 is QUE221 and k = 7 is QUE281. Enter walks
    // through them in this order, by NextEdit.
    for (int k = 1; k <= 7; ++k)
        t.edit(rlt011qCol(211 + k * 10), rlt011qName("ed_qu5961", k), QStringLiteral("치면세균막 %1").arg(k), 1);
    t.on("TabSheet37", "종합소견");
    static const QStringList opinions{"정상",
                                      "바르게 이 닦는 방법을 교육받아야 합니다.",
                                      "치아우식증(충치) 치료가 필요합니다.",
                                      "치석제거(스케일링)를 받아야 합니다.",
                                      "치주질환(잇몸병) 치료가 필요합니다.",
                                      "이를 빼야 합니다.",
                                      "이를 해 넣어야(의치보철이 필요) 합니다.",
                                      "의치보철물을 수리하거나 다시 제작하여야 합니다.",
                                      "구강 연조직에 대한 정밀한 추가 검사가 필요합니다.",
                                      "기타 :"};
    // The number is padded to two digits, giving cbx_qu59701 to cbx_qu59710. AdultOralOpinion
    // reads the same positions with its own list of captions, so the two lists have to change
    // together.
    for (int k = 1; k <= 10; ++k)
        t.check("QUE311", k, QStringLiteral("cbx_qu597%1").arg(k, 2, 10, QLatin1Char('0')), opinions[k - 1]);
    // The wording that goes with character 10 of QUE311; stored empty while its edit is closed.
    t.edit("QUE312", "ed_qu59710", "기타").whileEnabled();
    return f;
}

// Builds the student layout of TAB05, used for visits of kind "08" from 2009 on. Its overall
// opinion is not among the answers: SaveQuestionnaire writes those texts to the same row in a
// separate update.
Format rlt011qOralStudent()
{
    Format f{.code = "TAB05",
             .layout = "student",
             .table = "IMPOLTOT",
             .pageControl = "PageControl3",
             .inner = {},
             .answers = {}};
    rlt011qTable t(f);
    t.on("TabSheet38", "구강검사");
    static const QStringList caries{"치아우식증", "초기우식증", "처치치아"};
    // Each row packs three characters: whether it is present, the count above and the count below.
    // For r = 1 these are rg_qu36611, ed_qu36612 and ed_qu36613 in QUE211. "223" means present,
    // two above and three below, and "203" has the upper count left blank.
    for (int r = 1; r <= 3; ++r) {
        const QString col = rlt011qCol(201 + r * 10);
        t.group(col, 1, rlt011qName("rg_qu366", r * 10 + 1), rlt011qNoneHave, caries[r - 1], 2);
        t.count(col, 2, rlt011qName("ed_qu366", r * 10 + 2), "상");
        t.count(col, 3, rlt011qName("ed_qu366", r * 10 + 3), "하");
    }
    t.group("QUE241", 0, "rg_qu36641", rlt011qNoneHave, "결손치아", 2);
    // Stored as typed even when the control is disabled, because the line is not marked
    // whileEnabled.
    t.edit("QUE242", "ed_qu36642");
    t.group("QUE251", 0, "rg_qu36651", {"없음", "요교정", "교정중"}, "부정교합", 3);
    t.group("QUE261", 0, "rg_qu36661", {"우수", "보통", "개선요망"}, "구강위생상태", 3);
    // The third item, "유치잔존", has index 2, the value BuildStudentOralOpinion tests as toothState.
    t.group("QUE271", 0, "rg_qu36671", {"과잉치", "그 밖의 치아상태", "유치잔존"}, "그 밖의 치아상태", 3);
    t.edit("QUE272", "ed_qu36672");
    // Mixes two codings in one column: a digit for the group, then four flags. "2NYNN" means
    // disease present with calculus ticked.
    t.group("QUE281", 1, "rg_qu36681", rlt011qNoneHave, "치주질환", 2);
    t.check("QUE281", 2, "cbx_qu36682", "치은출혈/비대");
    t.check("QUE281", 3, "cbx_qu36683", "치석형성");
    t.check("QUE281", 4, "cbx_qu36684", "치주낭형성");
    t.check("QUE281", 5, "cbx_qu36685", "그 밖의 증상");
    t.edit("QUE282", "ed_qu36685");
    t.group("QUE291", 0, "rg_qu36691", rlt011qNoneHave, "악관절 이상", 2);
    t.group("QUE301", 0, "rg_qu36701", rlt011qNoneHave, "구내염 및 연조직 질환", 2);
    t.group("QUE303", 0, "rg_qu36711", {"정상", "이상"}, "그 밖의 검사", 2);
    t.edit("QUE302", "ed_qu36712");
    // Registers the page although no answer line follows, so that it has its entry and caption
    // among the inner pages.
    t.on("TabSheet39", "종합소견");
    return f;
}

// Builds the layout of TAB05 for visits before 2009. It ticks many findings where the later
// layouts pick or type them, so its packed columns mix digits and flags.
Format rlt011qOralOld()
{
    Format f{.code = "TAB05",
             .layout = "old",
             .table = "IMPOLTOT",
             .pageControl = "PageControl3",
             .inner = {},
             .answers = {}};
    rlt011qTable t(f);
    t.on("TabSheet31", "문진");
    // Questions 1 to 6 with their choices. They differ in the number of choices, so the loop below
    // takes the column count from the list.
    const std::vector<std::pair<QStringList, QString>> q{
        {rlt011qYesNo, "1. 지난 1년간 치과병(의)원에 가신 적이 있습니까?"},
        {rlt011qYesNo, "2. 지난 1년간 치석제거(스케일링)을 받아 보신 적이 있습니까?"},
        {{"건강하다", "충치가 있다고 생각한다", "무언가 이상이 있다", "잇몸병이 있다고 생각한다"},
         "3. 자신의 구강상태에 대하여 어떻게 생각하십니까?"},
        {rlt011qLikes, "4. 단음식, 청량음료를 좋아하는 편입니까?"},
        {rlt011qLikes, "5. 질기고 딱딱한 음식을 좋아하는 편입니까?"},
        {rlt011qLikes, "6. 간식을 좋아하는 편입니까?"}};
    // Question n goes to column n * 10 + 1 with the same number in the control name: n = 3 gives
    // QUE031 and rg_qu5031.
    for (int n = 1; n <= 6; ++n)
        t.group(rlt011qCol(n * 10 + 1), 0, rlt011qName("rg_qu50", n * 10 + 1), q[n - 1].first, q[n - 1].second,
                int(q[n - 1].first.size()));
    static const QStringList brushing{"아침식사전", "아침식사후", "점심식사후", "저녁식사후", "잠자기직전", "간식섭취후"};
    for (int k = 1; k <= 6; ++k)
        t.check("QUE071", k, rlt011qName("cbx_qu507", k), brushing[k - 1]);
    t.group("QUE081", 0, "rg_qu5081", {"옆으로", "위아래로"}, "8. 이를 주로 어떻게 닦으십니까?", 2);
    static const QStringList rest{"9. 찬음식을 먹을 때 이가 시리다.", "10. 잇솔질을 할때 이가 시리다.",
                                  "11. 잇몸에서 피가 잘난다.", "12. 턱관절에서 소리가 난다.",
                                  "13. 턱관절이 아프거나 입이 잘 안 벌어진다.", "14. 입에서 냄새가 난다.",
                                  "15. 이가 잘 부서지고 얇아진다."};
    // The number is not padded in the control name, so its length changes: question 9 is rg_qu591
    // and question 10 is rg_qu5101, while the columns are QUE091 and QUE101.
    for (int n = 9; n <= 15; ++n)
        t.group(rlt011qCol(n * 10 + 1), 0, rlt011qName("rg_qu5", n * 10 + 1), rlt011qYesNo, rest[n - 9], 2);
    t.edit("QUE161", "ed_qu5161", "16. 염려되는 증상(의사에게 하고 싶은 말)");
    t.on("TabSheet32", "구강검사");
    static const QStringList rows{"우        식        증", "우식  발생  위험  치아", "결        손        치"};
    // Five characters per row: present or not, ticks for above and below, then the two amounts.
    // For r = 1, b is 5510 and the controls are rg_qu5511, cbx_qu5511, cbx_qu5512, rg_qu5513 and
    // rg_qu5514. "2YN30" means present, above ticked and third item, nothing picked below.
    for (int r = 1; r <= 3; ++r) {
        const QString col = rlt011qCol(201 + r * 10);
        const int b = 5500 + r * 10;
        t.group(col, 1, rlt011qName("rg_qu", b + 1), rlt011qNoneHave, rows[r - 1], 2);
        t.check(col, 2, rlt011qName("cbx_qu", b + 1), "상");
        t.check(col, 3, rlt011qName("cbx_qu", b + 2), "하");
        // Nine items are the most that fit in one stored character.
        t.group(col, 4, rlt011qName("rg_qu", b + 3), rlt011qNine, "상", 9);
        t.group(col, 5, rlt011qName("rg_qu", b + 4), rlt011qNine, "하", 9);
    }
    // The tick numbers lag the positions by one, since the group takes character 1: cbx_qu5541 is
    // character 2 and cbx_qu5544 is character 5.
    t.group("QUE241", 1, "rg_qu5541", rlt011qNoneHave, "치    주     질     환", 2);
    t.check("QUE241", 2, "cbx_qu5541", "치은비대");
    t.check("QUE241", 3, "cbx_qu5542", "치석");
    t.check("QUE241", 4, "cbx_qu5543", "치주 낭");
    t.check("QUE241", 5, "cbx_qu5544", "기타");
    t.edit("QUE242", "ed_qu5541").whileEnabled();
    t.group("QUE251", 0, "rg_qu5551", rlt011qNoneHave, "치   아   마   모   증", 2);
    t.group("QUE261", 0, "rg_qu5561", {"정상", "이상"}, "제 3 대 구 치 (사랑니)", 2);
    t.group("QUE271", 0, "rg_qu5571", rlt011qNoneHave, "구내염및구강연조직질환", 2);
    t.group("QUE281", 1, "rg_qu5581", rlt011qNoneHave, "약   관   절   이   상", 2);
    // Both pairs of ticks carry the same captions. Their positions tell them apart: characters 2
    // and 3 are the first pair, 4 and 5 the second.
    t.group("QUE291", 1, "rg_qu5591", {"불필요", "필요함(상    , 하     )", "있음(상    , 하     )"},
            "의    치     상     태", 3);
    t.check("QUE291", 2, "cbx_qu5591", "상");
    t.check("QUE291", 3, "cbx_qu5592", "하");
    t.check("QUE291", 4, "cbx_qu5593", "상");
    t.check("QUE291", 5, "cbx_qu5594", "하");
    static const QStringList other{"A N U G", "지도설", "과잉치", "유치잔존", "선천결손치", "부정교합", "기타"};
    for (int k = 1; k <= 7; ++k)
        t.check("QUE301", k, rlt011qName("cbx_qu560", k), other[k - 1]);
    t.edit("QUE302", "ed_qu5601").whileEnabled();
    t.on("TabSheet33", "종합소견");
    static const QStringList opinions{"정상",
                                      "치아우식증(충치) 치료가 필요합니다.",
                                      "이를 해 넣어야 합니다.",
                                      "치석제거(스케일링)가 필요합니다.",
                                      "잇몸수술이 필요합니다.",
                                      "이를 빼야 합니다. (사랑니, 뿌리만 남은 이, 흔들리는 이)",
                                      "구강연조직 질환을 치료해야 합니다.",
                                      "약관절 이상을 치료해야 합니다.",
                                      "틀니를 해 넣어야 합니다.",
                                      "응급구강진료가 필요합니다.",
                                      "치료했던 치아를 다시 검사 또는 치료받아야 합니다.",
                                      "기타"};
    // Controls cbx_qu5611 to cbx_qu5622 fill twelve characters. OldOralOpinion takes the first as
    // normal, looks up 2 to 11 by code and pairs the twelfth with the text in QUE312.
    for (int k = 1; k <= 12; ++k)
        t.check("QUE311", k, rlt011qName("cbx_qu56", 10 + k), opinions[k - 1]);
    t.edit("QUE312", "eb_qu5611").whileEnabled();
    return f;
}

// Builds TAB06 on IMPOL04T, the cancer questionnaire. Tests and diseases are grouped by organ, so
// a column holds as many characters as the organ has questions.
Format rlt011qCancer()
{
    Format f{
        .code = "TAB06", .layout = {}, .table = "IMPOL04T", .pageControl = "PageControl2", .inner = {}, .answers = {}};
    rlt011qTable t(f);
    t.on("TabSheet21", "문진Ⅰ");
    t.group("QUE011", 0, "rg_qu6011", rlt011qYesNo, "1. 현재 신체 어느 부위에든 불편한 증상이 있습니까?", 2);
    t.edit("QUE012", "ed_qu6011", "증상").whileEnabled();
    // The second item is the one that reports a loss; the kilograms in QUE022 are stored while
    // their edit is enabled.
    t.group("QUE021", 0, "rg_qu6021", {"아니오", "체중감소"},
            "2. 지난 6개월간 특별한 이유 없이 5Kg 이상의 체중감소가 있었습니까?", 2);
    t.edit("QUE022", "ed_qu6021", "kg").whileEnabled();
    // Names the cancer meant by the sixth row of the loop below.
    t.edit("QUE030", "ed_qu6036", "기타 암명");
    static const QStringList cancers{"위암", "유방암", "대장암", "간암", "자궁경부암", "기타 암"};
    static const QStringList relatives{"본인", "부모", "형제", "자매", "자녀"};
    // One column per cancer, QUE031 to QUE036: character 1 is the N, ?, Y group and characters 2
    // to 6 are the relatives. "3NYNNN" in QUE031 means stomach cancer, in a parent. For r = 1 and
    // k = 2 the tick is cbx_qu60312.
    for (int r = 1; r <= 6; ++r) {
        const QString col = rlt011qCol(30 + r);
        t.group(col, 1, rlt011qName("rg_qu603", r), {"N", "?", "Y"}, cancers[r - 1], 3);
        for (int k = 1; k <= 5; ++k)
            t.check(col, k + 1, rlt011qName("cbx_qu603", r * 10 + k), relatives[k - 1]);
    }
    t.on("TabSheet22", "문진Ⅱ");
    // The first item joins "ten years or more" and "not done", so a stored "1" cannot tell the two
    // apart.
    static const QStringList when{"10년 이상 또는 한적 없음", "1년 이내", "1~2년 사이", "2~10년 사이"};
    t.group("QUE041", 1, "rg_qu60411", when, "위장조영검사", 4);
    t.group("QUE041", 2, "rg_qu60412", when, "위내시경", 4);
    t.group("QUE042", 0, "rg_qu60421", when, "유방촬영", 4);
    t.group("QUE043", 1, "rg_qu60431", when, "분변잠혈반응검사", 4);
    t.group("QUE043", 2, "rg_qu60432", when, "대장이중조영검사", 4);
    t.group("QUE043", 3, "rg_qu60433", when, "대장내시경", 4);
    t.group("QUE044", 0, "rg_qu60441", when, "자궁경부세포검사", 4);
    t.group("QUE045", 0, "rg_qu60451", when, "간초음파", 4);
    t.on("TabSheet23", "문진Ⅲ");
    const QStringList yn{"Yes", "No"};
    const std::vector<QStringList> diseases{
        {"위 궤 양", "위축성위염", "장상피화생", "위 용 종", "기타"},
        {"대장용종(폴립)", "궤양성 대장염", "크론병", "치질(치핵,치열)", "기타"},
        {"B형간염바이러스 보유자", "만성 B형간염", "만성 C형간염", "간경변", "기타"}};
    // The first disease list belongs to question 5, hence q - 5. q = 6 and k = 2 give character 2
    // of QUE061, the control rg_qu6062 and ulcerative colitis.
    for (int q = 5; q <= 7; ++q)
        for (int k = 1; k <= 5; ++k)
            t.group(rlt011qCol(q * 10 + 1), k, rlt011qName("rg_qu60", q * 10 + k), yn, diseases[q - 5][k - 1], 2);
    t.on("TabSheet24", "문진Ⅳ(여성관련)");
    t.group("QUE081", 0, "rg_qu6081", {"만            세", "초경이 없었음"}, "8. 월경을 언제 시작하셨습니까?", 2);
    t.edit("QUE082", "ed_qu6081", "초경 나이").whileEnabled();
    t.group("QUE091", 0, "rg_qu6091", {"아직 월경이 있음", "자궁적출술을 하였음", "폐경되었음(폐경연령: 만     세)"},
            "9. 현재 월경의 상태는 어떠십니까?");
    t.edit("QUE092", "ed_qu6091", "폐경 나이").whileEnabled();
    static const QStringList hormone{"호르몬 제제를 복용한 적 없음", "2년 미만 복용", "2년 이상 ~ 5년 미만 복용",
                                     "5년 미만 복용", "모르겠음"};
    // These are check boxes although their names begin with rg_. They are stored as five flags in
    // QUE101, so several can be ticked at once.
    for (int k = 1; k <= 5; ++k)
        t.check("QUE101", k, rlt011qName("rg_qu6101", k), hormone[k - 1]);
    t.group("QUE111", 0, "rg_qu6111", {"1명", "2명이상", "출산한 적 없음"}, "11. 자녀를 몇 명 출산하셨습니까?", 3);
    t.group("QUE121", 0, "rg_qu6121", {"6개월 미만", "6개월~1년미만", "1년 이상", "수유한적 없음"},
            "12. 모유 수유 여부 및 총 수유기간은?", 4);
    t.group("QUE131", 0, "rg_qu6131", {"예", "아니오", "모르겠음"}, "13. 유방 양성 종양 진단", 3);
    t.group("QUE141", 0, "rg_qu6141", {"복용한 적 없음", "1년 미만 복용", "1년 이상 복용", "모르겠음"},
            "14. 피임약 복용", 4);
    return f;
}

// Builds TAB07 on IMPOL07T. Its later pages depend on the age: the lines under forAge("66") and
// forAge("40") both use QUE071, with different questions and lengths. Unpack and Pack skip the
// lines of the other age, so one row holds one of the two meanings, and reading it takes the same
// age as writing it did.
Format rlt011qLifeTransition()
{
    Format f{
        .code = "TAB07", .layout = {}, .table = "IMPOL07T", .pageControl = "PageControl5", .inner = {}, .answers = {}};
    rlt011qTable t(f);
    t.on("TabSheet51", "문진Ⅰ");
    t.group("QUE000", 0, "rg_qu7001", {"건강보험가입자", "의료급여수급권자", "모름"}, "건강보험 가입여부", 3);
    static const QStringList diseases{"뇌졸중(중풍)", "심장병", "고혈압", "당뇨병", "고지혈증", "기타(질환명)"};
    for (int k = 1; k <= 6; ++k)
        t.group("QUE001", k, rlt011qName("rg_qu701", k), {"①", "②", "③"}, diseases[k - 1] + " (없음, 있음, 모름)", 3);
    // Three choices say whether the disease is present and two whether medicine is taken, at the
    // same character k. These controls are named rg_q70111 to rg_q70116, without the "u" of the
    // others.
    for (int k = 1; k <= 6; ++k)
        t.group("QUE002", k, rlt011qName("rg_q7011", k), {"Y", "N"}, diseases[k - 1] + " 투약여부", 2);
    t.edit("QUE010", "ed_qu7010", "기타 질환명");
    for (int k = 1; k <= 6; ++k)
        t.edit(rlt011qCol(10 + k), rlt011qName("ed_qu701", k), diseases[k - 1] + " 진단년도", 4);
    t.edit("QUE020", "ed_qu7020", "가족력 기타 질환명");
    static const QStringList family{"뇌졸중(중풍)", "심장병(심근경색/협심증)", "고혈압", "당뇨병", "기타(질환명)"};
    // A family member's disease has an "unknown" choice here, so the digits run to 3, unlike
    // QUE021 of TAB04.
    for (int k = 1; k <= 5; ++k)
        t.group("QUE021", k, rlt011qName("rg_qu702", k), {"①", "②", "③"}, "가족력: " + family[k - 1], 3);
    t.group("QUE031", 0, "rg_qu7031", rlt011qYesNo, "3. 예방접종", 2);
    t.on("TabSheet52", "문진Ⅱ");
    t.group("QUE040", 0, "rg_qu7041",
            {"전혀 피운적이 없다.", "이전에 피웠으나 끊었다. (4-2번 문항으로)", "현재도 피우고 있다.     (4-3번 문항으로)"},
            "4-1) 담배를 피우십니까?");
    static const QStringList smoking{"4-2) 흡연 시작 나이", "4-2) 흡연 기간(년)", "4-2) 하루 흡연량(개비)",
                                     "4-2) 하루 흡연량(갑)", "4-2) 금연 기간(년)", "4-3) 흡연 시작 나이",
                                     "4-3) 흡연 기간(년)", "4-3) 하루 흡연량(개비)", "4-3) 하루 흡연량(갑)"};
    // Numbers 1 to 5 are for those who stopped and 6 to 9 for those who still smoke. k = 6 gives
    // QUE046 and ed_qu7046, where the second branch begins.
    for (int k = 1; k <= 9; ++k)
        t.edit(rlt011qCol(40 + k), rlt011qName("ed_qu704", k), smoking[k - 1]);
    // Typed, not picked as in TAB04, so "0" stands for no days and is not shifted by one.
    t.edit("QUE051", "ed_qu7051", "5-1) 일주일 음주일수", 1);
    t.edit("QUE052", "ed_qu7052", "5-2) 1회 음주량(잔)");
    t.edit("QUE053", "ed_qu7053", "5-3) 최근 한달 최대 음주량(잔)");
    t.on("TabSheet53", "문진Ⅲ");
    // The order is the reverse of QUE061 in TAB04: walking is character 1 here and character 3
    // there. The two columns cannot be copied into each other as they are.
    t.group("QUE061", 1, "rg_qu7061", rlt011qDays, "6-1) 걷기 일수", 8);
    t.group("QUE061", 2, "rg_qu7062", rlt011qDays, "6-2) 중간정도 신체활동 일수", 8);
    t.group("QUE061", 3, "rg_qu7063", rlt011qDays, "6-3) 격렬한 신체활동 일수", 8);
    // The panel gets no entry among the inner pages because no caption is given. Age 66 holds from
    // here through the lines of TabSheet54, up to the next forAge.
    t.on("pn_agrtp6").forAge("66");
    for (int k = 1; k <= 3; ++k)
        t.group("QUE071", k, rlt011qName("rg_q7071", k), rlt011qYesNo, QStringLiteral("7-%1").arg(k), 2);
    const QStringList memory{"아니다", "가끔그렇다", "자주그렇다"};
    for (int k = 1; k <= 2; ++k)
        t.group("QUE081", k, rlt011qName("rg_qu708", k), memory, QStringLiteral("8-%1").arg(k), 3);
    t.on("TabSheet54", "문진Ⅳ");
    // Carries on the QUE081 column begun on the panel: characters 1 and 2 are there, 3 to 5 here.
    // Pack joins them by position, whatever page they stand on.
    for (int k = 3; k <= 5; ++k)
        t.group("QUE081", k, rlt011qName("rg_qu708", k), memory, QStringLiteral("8-%1").arg(k), 3);
    for (int k = 1; k <= 6; ++k)
        t.group("QUE091", k, rlt011qName("rg_qu709", k), rlt011qYesNo, QStringLiteral("9-%1").arg(k), 2);
    t.group("QUE101", 0, "rg_qu7101", rlt011qYesNo, "10. 최근 6개월 낙상", 2);
    t.group("QUE111", 0, "rg_qu7111", rlt011qYesNo, "11. 배뇨장애", 2);
    // Ends the age 66 section. What follows is the QUE071 of forty-year-olds, four characters long
    // instead of three.
    t.on("pn_agrtp4").forAge("40");
    const QStringList mood{"① 극히 드물었다. (일주일 동안 1일 미만)", "② 가끔 있었다. (일주일 동안 1~2일간)",
                           "③ 종종 있었다. (일주일 동안 3~4일간)", "④ 대부분 그랬다. (일주일 동안 5일 이상)"};
    for (int k = 1; k <= 4; ++k)
        t.group("QUE071", k, rlt011qName("rg_qu707", k), mood, QStringLiteral("7-%1").arg(k), 4);
    return f;
}

}  // namespace

// Built once, on the first call, and not changed afterwards, so pointers to a format or to one of
// its answers stay valid while the program runs.
const std::vector<Format>& Formats()
{
    static const std::vector<Format> formats{rlt011qGeneralOld(), rlt011qCheckup(),  rlt011qOralOld(),
                                             rlt011qOralAdult(),  rlt011qOralStudent(), rlt011qCancer(),
                                             rlt011qLifeTransition()};
    return formats;
}

// The layout counts for TAB05 alone; for other codes it is ignored. Gives null for a code without
// a format, such as TAB08, and for TAB05 with an unknown layout.
const Format* FormatOf(const QString& code, const QString& layout)
{
    for (const Format& f : Formats())
        if (f.code == code && (f.code != u"TAB05" || f.layout == layout))
            return &f;
    return nullptr;
}

}  // namespace rlt011
