/*
 * Describes the questionnaire tabs as data: sub-pages, question blocks, controls and the stored
 * column that feeds each mapped control. A field's position is 0 when the control takes the whole
 * column and 1 or more when it takes one character of it. ItemIndex, FlagOn, Packed and
 * GradeColumn turn stored text into control states, and Rules with Apply say which controls an
 * answer opens or closes. Controls are tied together only by name, so a name spelled differently
 * in a page, its fields or a rule silently drops the link. The tables are built on first use and
 * then shared unchanged; QuestionGroup is the one widget here.
 */
#include "screens/results/QuestionnaireView.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSet>

namespace qview {

// Both spellings count as set; blank, "0", "N" and a lower-case "y" do not.
bool FlagOn(const QString& value)
{
    return value == u"Y" || value == u"1";
}

// Turns a stored one-based answer into a zero-based item index. No value means the text is blank
// or not a number, while -1 means a number that selects nothing. With count 3, "2" gives 1, "9" is
// held to the last item and gives 2, and "0" gives -1.
std::optional<int> ItemIndex(const QString& value, int count)
{
    if (value.isEmpty())
        return std::nullopt;
    // The conversion below would also accept a sign or surrounding spaces, so "+2" and " 2" are
    // turned away here, before it.
    for (const QChar c : value)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    // With nothing but digits left, the conversion can fail only because the number is too large.
    // It is then treated like any number above count and lands on the last item.
    if (!ok)
        return count > 0 ? std::optional<int>(count - 1) : std::optional<int>(-1);
    if (n <= 0 || count <= 0)
        return -1;
    // The limit is applied in 64 bits before narrowing to int; 5000000000 with count 3 becomes 3
    // and then index 2 instead of wrapping.
    return int(std::min<qlonglong>(n, count)) - 1;
}

// k counts from 1. A column shorter than k yields an empty string, which FlagOn reads as not set
// and ItemIndex as no value, so short columns need no padding.
QString Packed(const QString& column, int k)
{
    return column.mid(k - 1, 1);
}

// Grades "0" to "4" map to columns 2 to 6, so "3" gives 5. The match is on the exact text: "03" or
// a blank gives -1.
int GradeColumn(const QString& QUEVAL)
{
    static const QStringList grades{"0", "1", "2", "3", "4"};
    const int i = int(grades.indexOf(QUEVAL));
    return i < 0 ? -1 : i + 2;
}

// The kind is read from the name's prefix alone, so a new control must follow the naming to be
// handled correctly. Names with no listed prefix, such as eb_qu5611, count as edits.
Kind KindOf(const QString& control)
{
    if (control.startsWith(u"cbx_"))
        return Kind::Check;
    // The five hormone answers rg_qu61011 to rg_qu61015 are single radio buttons, each with its
    // own character in QUE101. The prefix is nine characters long and the size test allows exactly
    // one more. This test must stay ahead of the general rg_ test, which would also match them.
    if (control.startsWith(u"rg_qu6101") && control.size() == 10)
        return Kind::Radio;
    if (control.startsWith(u"rg_"))
        return Kind::Group;
    return Kind::Edit;
}

namespace {

// The number is appended without padding and joins the digits already in the prefix: "cbx_qu301"
// with 4 gives cbx_qu3014, and "cbx_qu603" with 11 gives cbx_qu60311.
QString qviewName(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}
// Pads to three digits, so 0 gives QUE000, 11 gives QUE011 and 241 gives QUE241.
QString qviewCol(int n)
{
    return QStringLiteral("QUE%1").arg(n, 3, 10, QLatin1Char('0'));
}
// Item order is part of the data: an item's position is the index that the rules compare with. The
// lists are filled during this file's static initialisation, so Pages must not be called first
// from a static initialiser in another file, where they could still be empty.
const QStringList kYesNo{"예", "아니오"};
const QStringList kNoneHave{"없음", "있음"};
const QStringList kLikes{"그렇다", "아니다", "보통이다"};
const QStringList kNine{"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};

Control qviewGroup(const QString& name, const QString& caption, const QStringList& items, int cols)
{
    return {.name = name, .caption = caption, .items = items, .cols = cols};
}
// Makes a control without items of its own: a check box, an edit or a single radio button, as
// KindOf tells from the name.
Control qviewCtl(const QString& name, const QString& caption = {})
{
    return {.name = name, .caption = caption, .items = {}, .cols = 1};
}

// The fourteen sections of the special questionnaire: heading, base number b (box
// 4000 + b + k is character k of column QUE<b>), sub-pages, symptom captions.
struct Section {
    QString heading;
    // The numbers base to base + symptom count belong to one section, since base names the packed
    // column and base + k the column of symptom k. Ranges must not overlap: base 10 with 11
    // symptoms reaches 21, below the next base, 30.
    int base;
    // These texts must match the sub-page captions in qviewSpecial exactly, because they are
    // looked up there to find the page.
    QStringList subPages;
    // Order carries meaning: symptom k is character k of the packed column. Inserting one in the
    // middle shifts the meaning of stored answers behind it.
    QStringList symptoms;
};
// One table feeds both qviewSpecial, for controls and fields, and Rules, for the edit each symptom
// box opens, so a symptom added here reaches both.
const std::vector<Section>& qviewSections()
{
    static const std::vector<Section> s = {
        {.heading = "<소음>",
         .base = 0,
         .subPages = {"문진Ⅰ"},
         .symptoms = {"작업중에 가슴이 뛴다.", "피로를 자주 느낀다.", "작업중에 식은땀이 난다.", "머리가 아프다.",
                      "호흡이 빨라진다.", "최근에 작은 소리가 잘 안들린다.", "귀에서 소리가 난다."}},
        {.heading = "<분진>",
         .base = 10,
         .subPages = {"문진Ⅰ"},
         .symptoms = {"평지를 걸을 때 숨이 차다.", "일을 할 때 숨이 차다.", "기침을 많이 한다.", "가래가 많이 나온다.",
                      "가래의 색깔이 붉을 때가 있다.", "가슴이 아프다.", "체중이 줄었다.",
                      "쉬는날 다음 작업장에 나가면 가슴이 답답하다.", "쉬는날 다음 작업장에 나가면 숨이 차다.",
                      "쉬는날 다음 작업장에 나가면 기침을 한다.", "쉬는날 다음 작업장에 나가면 가슴이 아프다."}},
        {.heading = "<진동>",
         .base = 30,
         .subPages = {"문진Ⅰ"},
         .symptoms = {"추우면 손마디의 색깔이 희게 변한다.", "손이 차다.", "손이 저리다.", "손마디가 아프다.",
                      "손에 힘이 없다.", "손의 감각이 둔해졌다.", "손가락이 떨린다."}},
        {.heading = "<유기화합물>",
         .base = 40,
         .subPages = {"문진Ⅱ"},
         .symptoms = {"술 취한 느낌이 든다.",
                      "머리가 아프다.",
                      "어지럽다.",
                      "토할 것 같은 느낌이 든다.",
                      "잠이 잘 안온다.",
                      "불안하고 초조하다.",
                      "건망증이 심하다.",
                      "신경을 몰두하기가 어렵다.",
                      "손이 떨린다.",
                      "가슴이 답답하다.",
                      "식욕이 떨어진다.",
                      "눈이 피로하다.",
                      "귀에서 소리가 난다.",
                      "말을 더듬는다.",
                      "냄새를 잘 못 맡는다.",
                      "관절이 아프다.",
                      "쥐는 힘(악력)이 약해졌다.",
                      "피부가 거칠어졌다.",
                      "기침이 많이 난다.",
                      "코피가 자주 난다.",
                      "피부에 염증이 잘 생긴다."}},
        {.heading = "<연>",
         .base = 70,
         .subPages = {"문진Ⅱ", "문진Ⅲ"},
         .symptoms = {"식욕이 없거나 아랫배가 불쾌하다.", "복부가 찌르듯이 아파서 고생한 적이 있다.",
                      "변비 때문에 고생한 적이 있다.", "손가락, 손, 발 등이 힘이 없다.",
                      "손이나 발이 저리거나 쥐가 잘 난다.", "관절이 아프거나 쑤신다.",
                      "일할 의욕이 없고 집중이 안된다.", "조그만 일에도 민감하고 신경과민이 된다.",
                      "밤에 잠을 잘 못 잔다.", "체중이 줄었다.", "어지러움을 느낀다."}},
        {.heading = "<수은>",
         .base = 90,
         .subPages = {"문진Ⅲ"},
         .symptoms = {"금속을 빨은 것 같은 입맛이 난다.", "잇몸에서 피가 나고 잇몸이 헌다.", "입안에 침이 많이 고인다.",
                      "눈꺼풀이나 손이 떨린다.", "팔과 다리가 떨리거나 힘이 없다.", "밤에 잠을 잘 못 잔다.",
                      "근심 걱정이나 겁이 많아지고 부끄러움을 잘 탄다.", "우울해지고 매사 의욕이 없다.",
                      "기억력이 많이 떨어진다."}},
        {.heading = "<비전리 방사선>",
         .base = 110,
         .subPages = {"문진Ⅲ"},
         .symptoms = {"피부에 붉은 반점이 생겼다.", "피부가 검어졌다.", "피부가 주름살이 많아졌다.", "피부가 갈라졌다.",
                      "피부가 두꺼워졌다.", "시력이 떨어졌다.", "눈에 염증이 생겨 붉어졌다."}},
        {.heading = "<허가대상물질>",
         .base = 120,
         .subPages = {"문진Ⅳ"},
         .symptoms = {"식욕이 없고 체중이 줄었다.", "아랫배에 통증을 느낀다.", "구역질이 많이 난다.",
                      "소변 볼 때 통증을 느낀다.", "소변이 자주 마렵다.", "소변이 붉게 나온 적이 있다.",
                      "피로감을 많이 느낀다.", "눈과 피부가 노랗게 변한 적이 있다.", "손바닥에 땀이 많이 난다.",
                      "손끝이 자주 저린다.", "얼굴 부위에 여드름이 많이 난다.", "피부가 가렵고 염증이 생긴다.",
                      "피부에 검은 반점이 생긴다.", "손톱의 새깔과 모양이 변한다.", "눈이 자주 충혈되고 눈곱이 낀다.",
                      "콧물이 나고 코가 답답하다.", "코피가 자주 난다.", "기침이나 가래가 많다.",
                      "가슴이 답답하고 아프다."}},
        {.heading = "<산 및 알카리·가스상물질류>",
         .base = 150,
         .subPages = {"문진Ⅳ", "문진Ⅴ"},
         .symptoms = {"머리가 아프거나 어지럽다.",
                      "피로가 쉽게 오고 매사가 귀찮다.",
                      "식욕이 없고 체중이 준다.",
                      "소화가 안되고 명치가 아프다.",
                      "구역질이 나고 토한다.",
                      "눈이나 피부가 노랗게 변한다.",
                      "기침이 나고 가래가 끌고 가슴이 아프다.",
                      "숨이 차서 호흡이 곤란하다.",
                      "팔다리에 감각이상이나 경련이 온다.",
                      "걸음 걷기가 힘들다.",
                      "소변이 자주 마렵고 피가 나온다.",
                      "코, 눈, 목이 아프다.",
                      "코나 잇몸에서 피가 난다.",
                      "잠이 안오거나 자주 깬다.",
                      "땀이 많이 난다.",
                      "피부 가렵고 물집이 생긴다.",
                      "기억력이 나빠졌다.",
                      "이가 아프다.",
                      "대변이 흑색이다.",
                      "귀에서 소리가 난다.",
                      "얼굴이 창백하다."}},
        {.heading = "<크롬>",
         .base = 180,
         .subPages = {"문진Ⅴ"},
         .symptoms = {"구역질이나 구토증세가 나타난 적이 있다.", "식욕이 없어지고 체중이 줄었다.",
                      "기침이 나고 숨쉬기가 불편하다.", "가슴에 통증이 있다.", "눈물이 잘 나고 눈에 염증이 생긴다.",
                      "콧물이 나고 코가 답답하다.", "간혹 코피가 난 적 있다.", "피부에 습진 비슷한 염증이 생긴다."}},
        {.heading = "<카드뮴>",
         .base = 190,
         .subPages = {"문진Ⅴ", "문진Ⅵ"},
         .symptoms = {"기침이 나고 가래가 많다.", "눈물이 나고 코에 염증이 생긴 적이 있다.", "냄새를 잘 못 맡는다.",
                      "숨이 차다.(호흡곤란)", "식욕이 없어지고 체중이 줄었다.", "소화가 잘 안되고 설사를 자주한다.",
                      "소변이 잘 안나오거나 몸이 붓는다.", "사지의 뼈가 쑤시거나 관절통이 있다."}},
        {.heading = "<망간>",
         .base = 200,
         .subPages = {"문진Ⅵ"},
         .symptoms = {"신경이 예민하고 잘 흥분한다.", "기억력이 많이 떨어진다.",
                      "나뿐 꿈을 꾸거나 헛것이 보인 적이 있다.", "말을 더듬게 된다.", "손이 떨리고 글씨 쓰기가 힘들다.",
                      "근육에 통증이 있고 굳은 것 같다.", "걷는데 힘이 들고 지장이 있다.",
                      "성생활(부부생활)이 잘 안된다."}},
        {.heading = "<이상기압>",
         .base = 210,
         .subPages = {"문진Ⅵ"},
         .symptoms = {"자주 피로하다.", "심장이 빨리 뛴다.", "호흡이 빨라진다.", "숨이 차다.", "얼굴이 아프다.",
                      "관절이 아프다.", "피부에 붉은 반점이 생겼다.", "머리가 어지럽다.(현기증)", "머리가 아프다.",
                      "구역질이 난다.", "귀에서 소리가 난다.(이명)"}},
        {.heading = "<전리방사선>",
         .base = 230,
         .subPages = {"문진Ⅶ"},
         .symptoms = {"의식이 흐려진 적이 있다.", "머리가 어지럽다.", "마비증세를 일으켰다.", "머리가 빠진다.",
                      "식욕이 떨어진다.", "구역질이 난다.", "변에 피가 섞여 나온다.", "피부에 염증이 생겼다.",
                      "눈이 흐릿하게 보인다.", "빈혈이 있다고 진단을 받았다."}},
    };
    return s;
}

}  // namespace

namespace {

// Question 1 has three controls per disease, numbered alike: box cbx_qu301i, year ed_qu301i and
// treatment group rg_qu301i. The eighth disease, "기타", also gets the free text ed_qu3010.
Page qviewGeneral()
{
    Page p{.code = "TAB03", .caption = "일반", .inner = "PageControl4", .subPages = {}, .fields = {}};
    static const QStringList diseases{"결핵", "간장질환", "고혈압", "심장병", "뇌졸중", "당뇨병", "암", "기타"};
    Block q1{"1. 다음과 같은 질병으로 과거에 앓았거나 현재 진단\n(치료을 받고 있습니까?)", {}};
    for (int i = 1; i <= 8; ++i) {
        q1.controls.push_back(qviewCtl(qviewName("cbx_qu301", i), diseases[i - 1]));
        if (i == 8)
            q1.controls.push_back(qviewCtl("ed_qu3010"));
        q1.controls.push_back(qviewCtl(qviewName("ed_qu301", i), "발 병 년 도"));
        q1.controls.push_back(qviewGroup(qviewName("rg_qu301", i), "현재치료상태", {"①", "②"}, 2));
    }
    static const QStringList family{"간장질환", "고혈압", "뇌졸중", "심장병", "당뇨병", "암"};
    Block q2{"2. 부모, 형제, 자매가 다음 질환으로 앓았거나, 해당질환\n으로 사망한 경우가 있습니까?", {}};
    for (int i = 1; i <= 6; ++i)
        q2.controls.push_back(qviewCtl(qviewName("cbx_qu302", i), family[i - 1]));
    p.subPages.push_back(
        {"문진Ⅰ",
         {q1, q2,
          {"3. 특별히 염려되거나 의심되는 질환이 있습니까?",
           {qviewGroup("rg_qu3031", {}, {"없다", "있다"}, 3), qviewCtl("ed_qu3031", "질환명")}},
          {"4. 평소에 어느 것을 즐겨 드십니까?",
           {qviewGroup("rg_qu3041", {}, {"채식을 주로 먹는다.", "채식, 육식을 골고루 먹는 편이다.", "육식을 주로 먹는다."}, 1)}},
          {"5. 귀하의 음주(술) 습관은 어떠하십니까?",
           {qviewGroup("rg_qu3051", {},
                       {"(거의) 마시지 않는다.", "월 2~3회 마신다.", "일주일에 1~2회 마신다.", "일주일에 3~4회 마신다.",
                        "거의 매일 마신다."},
                       1)}}}});
    // Several lists here are out of ascending order because QuestionGroup fills each column
    // downwards first. The five smoking periods in three columns take two rows: the top row reads
    // under 5, 5 to 9 and 10 to 19 years, the second 20 to 29 and 30 or more. Reordering a list
    // moves the buttons and also changes their indexes.
    p.subPages.push_back(
        {"문진Ⅱ",
         {{"6. 술을 마신다면 1회에 어느정도 하십니까?\n(소주 2홉 1병 기준)",
           {qviewGroup("rg_qu3061", {}, {"소주 반병 이하", "소주 1병 반", "소주 한병", "소주 2병 이상"}, 2)}},
          {"7. 귀하는 담배를 어느 정도 피우십니까?",
           {qviewGroup("rg_qu3071", {}, {"피우지 않는다.", "과거에 피웠으나, 지금은 끊었다.", "현재도 피운다."}, 1),
            qviewCtl("ed_qu3071", "※ 금연 시작년도")}},
          {"8. 담배를 피운다면 하루에 피우는 양은 어느정도 입니까?",
           {qviewGroup("rg_qu3081", {}, {"반갑 미만", "한갑 이상 ~ 두갑 미만", "반갑 이상 ~ 한갑 미만", "두갑 이상"}, 2)}},
          {"9. 담배를 과거에 피웠거나 현재 피우신다면 얼마 동안 ?",
           {qviewGroup("rg_qu3091", {}, {"5년 미만", "20~29년", "5~9년", "30년 이상", "10~19년"}, 3),
            qviewCtl("ed_qu3091", "※시작년도")}},
          {"10. 귀하는 땀이 몸에 배일 정도의 운동을 일주일에 몇 \n회 정도 하고 계십니까?",
           {qviewGroup("rg_qu3101", {}, {"안한다", "5~6회", "1~2회", "거의매일", "3~4회"}, 3)}},
          {"11. 지난 한달 동안 정신적 또는 육체적으로 감당하기\n힘들다고 느낀적이 있습니까?",
           {qviewGroup("rg_qu3111", {}, {"자주있다.", "가끔있다.", "없다.", "모르겠다."}, 4)}}}});
    auto& f = p.fields;
    // The eight boxes share QUE001 and the eight treatment groups share QUE002, one character per
    // disease; the years need whole columns and get QUE011 to QUE018.
    for (int k = 1; k <= 8; ++k)
        f.push_back({"QUE001", k, qviewName("cbx_qu301", k)});
    for (int k = 1; k <= 8; ++k)
        f.push_back({"QUE002", k, qviewName("rg_qu301", k)});
    f.push_back({"QUE010", 0, "ed_qu3010"});
    for (int k = 1; k <= 8; ++k)
        f.push_back({qviewCol(10 + k), 0, qviewName("ed_qu301", k)});
    for (int k = 1; k <= 6; ++k)
        f.push_back({"QUE021", k, qviewName("cbx_qu302", k)});
    // These questions have one control per column, hence position 0. The edits beside a group use
    // the next column, such as QUE032 for the disease name that goes with QUE031.
    for (const auto& [c, ctl] : std::vector<std::pair<const char*, const char*>>{
             {"QUE031", "rg_qu3031"}, {"QUE032", "ed_qu3031"}, {"QUE041", "rg_qu3041"}, {"QUE051", "rg_qu3051"},
             {"QUE061", "rg_qu3061"}, {"QUE071", "rg_qu3071"}, {"QUE072", "ed_qu3071"}, {"QUE081", "rg_qu3081"},
             {"QUE091", "rg_qu3091"}, {"QUE092", "ed_qu3091"}, {"QUE101", "rg_qu3101"}, {"QUE111", "rg_qu3111"}})
        f.push_back({c, 0, ctl});
    return p;
}

// Builds the sub-pages empty first, then hands each section's blocks to them, because one sub-page
// collects blocks from several sections and a section may span two sub-pages.
Page qviewSpecial()
{
    Page p{.code = "TAB04", .caption = "특수", .inner = "PageControl6", .subPages = {}, .fields = {}};
    static const QStringList subs{"문진Ⅰ", "문진Ⅱ", "문진Ⅲ", "문진Ⅳ", "문진Ⅴ", "문진Ⅵ", "문진Ⅶ"};
    for (const QString& s : subs)
        p.subPages.push_back({s, {}});
    for (const Section& s : qviewSections()) {
        // A section listed on two sub-pages continues on the second after its first half.
        const int n = int(s.symptoms.size());
        // The first half takes the odd symptom: 11 symptoms split at 6, giving 1 to 6 and 7 to 11.
        // A section with one sub-page splits at n, so its only part takes the whole list.
        const int split = s.subPages.size() > 1 ? (n + 1) / 2 : n;
        for (int part = 0; part < s.subPages.size(); ++part) {
            // Only the first part carries the heading; the continuation has an empty one, so the
            // section is not announced twice.
            Block b{part == 0 ? s.heading : QString(), {}};
            if (part == 0 && s.base == 120)
                b.controls.push_back(qviewCtl("ed_qu4120", "(물질명:               )"));
            if (part == 0 && s.base == 150)
                b.controls.push_back(qviewCtl("ed_qu4150", "(물질명:        )"));
            for (int k = part == 0 ? 1 : split + 1; k <= (part == 0 ? split : n); ++k) {
                b.controls.push_back(qviewCtl(qviewName("cbx_qu", 4000 + s.base + k), s.symptoms[k - 1]));
                b.controls.push_back(qviewCtl(qviewName("ed_qu", 4000 + s.base + k)));
            }
            // indexOf gives -1 for a caption missing from subs, which would index outside the
            // list. Captions in the section table therefore have to come from subs.
            p.subPages[subs.indexOf(s.subPages[part])].blocks.push_back(b);
        }
        // The two substance names are stored in QUES12 and QUES15, because QUE120 and QUE150
        // already hold the packed symptom boxes of these sections.
        if (s.base == 120)
            p.fields.push_back({"QUES12", 0, "ed_qu4120"});
        if (s.base == 150)
            p.fields.push_back({"QUES15", 0, "ed_qu4150"});
        // Each symptom is mapped twice: its box to one character of the section's packed column,
        // its edit to a column of its own. For base 70 and k 3 these are character 3 of QUE070
        // with cbx_qu4073, and QUE073 with ed_qu4073.
        for (int k = 1; k <= n; ++k)
            p.fields.push_back({qviewCol(s.base), k, qviewName("cbx_qu", 4000 + s.base + k)});
        for (int k = 1; k <= n; ++k)
            p.fields.push_back({qviewCol(s.base + k), 0, qviewName("ed_qu", 4000 + s.base + k)});
    }
    return p;
}

Page qviewSpecialTwo()
{
    // The boxes and scales of the hidden inner pages; the page itself shows a list.
    Page p{.code = "TAB08", .caption = "특수Ⅱ", .inner = "PageControl7", .subPages = {}, .fields = {}};
    static const QStringList subs{"문진Ⅰ", "문진Ⅱ", "문진Ⅲ", "문진Ⅳ", "문진Ⅴ", "문진Ⅵ"};
    for (int s = 0; s < subs.size(); ++s) {
        Block b{"문          항", {}};
        // Eleven items go on each sub-page and the upper limit cuts the last one short: page index
        // 0 holds 8001 to 8011, index 5 holds 8056 to 8061. The same 61 numbers are walked in
        // Rules, so both ranges must change together.
        for (int n = 8001 + 11 * s; n <= std::min(8061, 8011 + 11 * s); ++n) {
            const QString caption = n == 8001   ? QStringLiteral("작업 중에 두통이 생기거나 어지럽다.")
                                    : n == 8061 ? QStringLiteral("피로를 느끼거나 매사가 귀찮다거나 힘이 없다.")
                                                : QString::number(n - 8000);
            b.controls.push_back(qviewCtl(qviewName("cbx_qu", n), caption));
            b.controls.push_back(qviewGroup(qviewName("rg_qu", n), {}, {"①", "②", "③", "④", "⑤"}, 5));
        }
        p.subPages.push_back({subs[s], {b}});
    }
    // The field list stays empty, so no stored column is tied to these controls through the page.
    return p;
}

// Three sub-pages: the questions, the dentist's examination and the overall opinion. The controls
// are laid out first and the columns mapped afterwards, with the same number arithmetic repeated,
// so a renumbering has to be made in both halves.
Page qviewOral()
{
    Page p{.code = "TAB05", .caption = "구강", .inner = "PageControl3", .subPages = {}, .fields = {}};
    Block b1{"1. 지난 1년간 치과병(의)원에 가신 적이 있습니까?", {qviewGroup("rg_qu5011", {}, kYesNo, 2)}};
    std::vector<Block> q{
        b1,
        {"2. 지난 1년간 치석제거(스케일링)을 받아 보신 적이\n있습니까?", {qviewGroup("rg_qu5021", {}, kYesNo, 2)}},
        {"3. 자신의 구강상태에 대하여 어떻게 생각하십니까?",
         {qviewGroup("rg_qu5031", {}, {"건강하다", "충치가 있다고 생각한다", "무언가 이상이 있다", "잇몸병이 있다고 생각한다"}, 2)}},
        {"4. 단음식, 청량음료를 좋아하는 편입니까?", {qviewGroup("rg_qu5041", {}, kLikes, 3)}},
        {"5. 질기고 딱딱한 음식을 좋아하는 편입니까?", {qviewGroup("rg_qu5051", {}, kLikes, 3)}},
        {"6. 간식을 좋아하는 편입니까?", {qviewGroup("rg_qu5061", {}, kLikes, 3)}},
        {"7. 하루중 이를 닦는 때를 모두 표시해 주십시오",
         {qviewCtl("cbx_qu5071", "아침식사전"), qviewCtl("cbx_qu5072", "아침식사후"), qviewCtl("cbx_qu5073", "점심식사후"),
          qviewCtl("cbx_qu5074", "저녁식사후"), qviewCtl("cbx_qu5075", "잠자기직전"), qviewCtl("cbx_qu5076", "간식섭취후")}},
        {"8. 이를 주로 어떻게 닦으십니까?", {qviewGroup("rg_qu5081", {}, {"옆으로", "위아래로"}, 2)}},
        {"9. 찬음식을 먹을 때 이가 시리다.", {qviewGroup("rg_qu5091", {}, kYesNo, 2)}},
        {"10. 잇솔질을 할때 이가 시리다.", {qviewGroup("rg_qu5101", {}, kYesNo, 2)}},
        {"11. 잇몸에서 피가 잘난다.", {qviewGroup("rg_qu5111", {}, kYesNo, 2)}},
        {"12. 턱관절에서 소리가 난다.", {qviewGroup("rg_qu5121", {}, kYesNo, 2)}},
        {"13. 턱관절이 아프거나 입이 잘 안\n벌어진다.", {qviewGroup("rg_qu5131", {}, kYesNo, 2)}},
        {"14. 입에서 냄새가 난다.", {qviewGroup("rg_qu5141", {}, kYesNo, 2)}},
        {"15. 이가 잘 부서지고 얇아진다.", {qviewGroup("rg_qu5151", {}, kYesNo, 2)}},
        {"16. 염려되는 증상(의사에게 하고 싶은 말)", {qviewCtl("ed_qu5161")}}};
    p.subPages.push_back({"문진", q});
    std::vector<Block> exam;
    const std::vector<std::pair<int, QString>> jawRows{
        {551, "우        식        증"}, {552, "우식  발생  위험  치아"}, {553, "결        손        치"}};
    // For row 551 this makes group rg_qu5511, box cbx_qu5511 with scale rg_qu5513, and box
    // cbx_qu5512 with scale rg_qu5514. A box and a group may share a number because the prefix
    // keeps their names apart.
    for (const auto& [r, label] : jawRows)
        exam.push_back({label,
                        {qviewGroup(qviewName("rg_qu", r * 10 + 1), {}, kNoneHave, 2),
                         qviewCtl(qviewName("cbx_qu", r * 10 + 1), "상"),
                         qviewGroup(qviewName("rg_qu", r * 10 + 3), {}, kNine, 9),
                         qviewCtl(qviewName("cbx_qu", r * 10 + 2), "하"),
                         qviewGroup(qviewName("rg_qu", r * 10 + 4), {}, kNine, 9)}});
    exam.push_back({"치    주     질     환",
                    {qviewGroup("rg_qu5541", {}, kNoneHave, 2), qviewCtl("cbx_qu5541", "치은비대"),
                     qviewCtl("cbx_qu5542", "치석"), qviewCtl("cbx_qu5543", "치주 낭"), qviewCtl("cbx_qu5544", "기타"),
                     qviewCtl("ed_qu5541")}});
    exam.push_back({"치   아   마   모   증", {qviewGroup("rg_qu5551", {}, kNoneHave, 2)}});
    exam.push_back({"제 3 대 구 치 (사랑니)", {qviewGroup("rg_qu5561", {}, {"정상", "이상"}, 2)}});
    exam.push_back({"구내염및구강연조직질환", {qviewGroup("rg_qu5571", {}, kNoneHave, 2)}});
    exam.push_back({"약   관   절   이   상", {qviewGroup("rg_qu5581", {}, kNoneHave, 2)}});
    // The first pair of upper and lower boxes belongs to the answer "필요함", the second pair to
    // "있음". The captions repeat, so only the rule for rg_qu5591 tells the pairs apart.
    exam.push_back({"의    치     상     태",
                    {qviewGroup("rg_qu5591", {}, {"불필요", "필요함(상    , 하     )", "있음(상    , 하     )"}, 3),
                     qviewCtl("cbx_qu5591", "상"), qviewCtl("cbx_qu5592", "하"), qviewCtl("cbx_qu5593", "상"),
                     qviewCtl("cbx_qu5594", "하")}});
    exam.push_back({"기                  타",
                    {qviewCtl("cbx_qu5601", "A N U G"), qviewCtl("cbx_qu5602", "지도설"), qviewCtl("cbx_qu5603", "과잉치"),
                     qviewCtl("cbx_qu5604", "유치잔존"), qviewCtl("cbx_qu5605", "선천결손치"),
                     qviewCtl("cbx_qu5606", "부정교합"), qviewCtl("cbx_qu5607", "기타"), qviewCtl("ed_qu5601")}});
    p.subPages.push_back({"구강검사", exam});
    static const QStringList opinions{"정상",
                                      "치아우식증(충치) 치료가 필요합니다.",
                                      "이를 해 넣어야 합니다.",
                                      "치석제거(스케일링)가 필요합니다.",
                                      "잇몸수술이 필요합니다.",
                                      "이를 빼야 합니다. (사랑니, 뿌리만 남은 이, 매우 흔들리는 이)",
                                      "구강연조직 질환을 치료해야 합니다.",
                                      "약관절 이상을 치료해야 합니다.",
                                      "틀니를 해 넣어야 합니다.",
                                      "응급구강진료가 필요합니다.",
                                      "치료했던 치아를 다시 검사 또는 치료받아야 합니다.",
                                      "기타"};
    Block op{{}, {}};
    for (int k = 1; k <= 12; ++k)
        op.controls.push_back(qviewCtl(qviewName("cbx_qu", 5610 + k), opinions[k - 1]));
    op.controls.push_back(qviewCtl("eb_qu5611"));
    p.subPages.push_back({"종합소견", {op}});

    auto& f = p.fields;
    // Question n is stored in column n * 10 + 1 and shown by group 5001 + n * 10, so question 12
    // is QUE121 and rg_qu5121. Question 7 allows several answers and packs its six boxes into
    // QUE071 instead.
    for (int n = 1; n <= 15; ++n) {
        if (n == 7) {
            for (int k = 1; k <= 6; ++k)
                f.push_back({"QUE071", k, qviewName("cbx_qu", 5070 + k)});
            continue;
        }
        f.push_back({qviewCol(n * 10 + 1), 0, qviewName("rg_qu", 5001 + n * 10)});
    }
    f.push_back({"QUE161", 0, "ed_qu5161"});
    // Each jaw finding packs five answers into one column: r = 2 gives QUE221 with rg_qu5521,
    // cbx_qu5521, cbx_qu5522, rg_qu5523 and rg_qu5524. Both boxes come before both scales, unlike
    // the order on screen.
    for (int r = 1; r <= 3; ++r) {
        const QString col = qviewCol(201 + r * 10);
        const int base = 5500 + r * 10;
        f.push_back({col, 1, qviewName("rg_qu", base + 1)});
        f.push_back({col, 2, qviewName("cbx_qu", base + 1)});
        f.push_back({col, 3, qviewName("cbx_qu", base + 2)});
        f.push_back({col, 4, qviewName("rg_qu", base + 3)});
        f.push_back({col, 5, qviewName("rg_qu", base + 4)});
    }
    f.push_back({"QUE241", 1, "rg_qu5541"});
    // k starts at 2 because the group holds character 1; 5539 + k therefore runs from cbx_qu5541
    // to cbx_qu5544. QUE291 below is packed the same way, starting from 5589.
    for (int k = 2; k <= 5; ++k)
        f.push_back({"QUE241", k, qviewName("cbx_qu", 5539 + k)});
    f.push_back({"QUE242", 0, "ed_qu5541"});
    f.push_back({"QUE251", 0, "rg_qu5551"});
    f.push_back({"QUE261", 0, "rg_qu5561"});
    f.push_back({"QUE271", 0, "rg_qu5571"});
    f.push_back({"QUE281", 0, "rg_qu5581"});
    f.push_back({"QUE291", 1, "rg_qu5591"});
    for (int k = 2; k <= 5; ++k)
        f.push_back({"QUE291", k, qviewName("cbx_qu", 5589 + k)});
    for (int k = 1; k <= 7; ++k)
        f.push_back({"QUE301", k, qviewName("cbx_qu", 5600 + k)});
    f.push_back({"QUE302", 0, "ed_qu5601"});
    for (int k = 1; k <= 12; ++k)
        f.push_back({"QUE311", k, qviewName("cbx_qu", 5610 + k)});
    f.push_back({"QUE312", 0, "eb_qu5611"});
    return p;
}

// Mixes index meanings that Rules depends on: in question 1 item 0 is the yes answer, in question
// 2 item 0 is "아니오" and item 1 the weight loss, and in the family table item 2 is "Y".
Page qviewCancer()
{
    Page p{.code = "TAB06", .caption = "암", .inner = "PageControl2", .subPages = {}, .fields = {}};
    static const QStringList relatives{"본  인", "부  모", "형  제", "자  매", "자  녀"};
    static const QStringList cancers{"위암", "유방암", "대장암", "간암", "자궁경부암", "기타 (                    암)"};
    Block q3{"3. 본인, 부모, 형제, 자매, 자녀 중에 현재 암에 걸리신 분이나 과거에 걸리셨던 분이 계십니까?",
             {qviewCtl("ed_qu6036", "기타 (                    암)")}};
    // Row r is a cancer and k a relative, numbered r * 10 + k, so the parents' box for breast
    // cancer is cbx_qu60322.
    for (int r = 1; r <= 6; ++r) {
        q3.controls.push_back(qviewGroup(qviewName("rg_qu603", r), cancers[r - 1], {"N", "?", "Y"}, 3));
        for (int k = 1; k <= 5; ++k)
            q3.controls.push_back(qviewCtl(qviewName("cbx_qu603", r * 10 + k), relatives[k - 1]));
    }
    p.subPages.push_back(
        {"문진Ⅰ",
         {{"1. 현재 신체 어느 부위에든 불편한 증상이 있습니까?",
           {qviewGroup("rg_qu6011", {}, kYesNo, 2), qviewCtl("ed_qu6011")}},
          {"2. 지난 6개월간 특별한 이유 없이 5Kg 이상의 체중감소가 있었습니까?",
           {qviewGroup("rg_qu6021", {}, {"아니오", "체중감소"}, 2), qviewCtl("ed_qu6021", "kg")}},
          q3}});
    static const QStringList when{"10년 이상 또는 한적 없음", "1년 이내", "1~2년 사이", "2~10년 사이"};
    static const QStringList liver{"한적 없음", "6개월 이내", "6개월에서 1년 사이", "1년 보다 오래전에"};
    Block q4{"4. 귀하는 다음의 검사를 받은 적이 있습니까?",
             {qviewGroup("rg_qu60411", "위장조영검사(위장 X선 촬영)", when, 4), qviewGroup("rg_qu60412", "위내시경", when, 4),
              qviewGroup("rg_qu60421", "유방촬영", when, 4), qviewGroup("rg_qu60431", "분변잠혈반응검사(대변검사)", when, 4),
              qviewGroup("rg_qu60432", "대장이중조영검사(대장 X선 촬영)", when, 4),
              qviewGroup("rg_qu60433", "대장내시경", when, 4), qviewGroup("rg_qu60441", "자궁경부세포검사", when, 4),
              qviewGroup("rg_qu60451", "간초음파", liver, 4)}};
    p.subPages.push_back({"문진Ⅱ", {q4}});
    const QStringList yn{"Yes", "No"};
    // Builds one block of five yes/no groups numbered base + 1 to base + 5. The names list must
    // hold at least five entries, since it is indexed without a check.
    auto diseaseRow = [&](const QString& title, int base, const QStringList& names) {
        Block b{title, {}};
        for (int k = 1; k <= 5; ++k)
            b.controls.push_back(qviewGroup(qviewName("rg_qu", base + k), names[k - 1], yn, 2));
        return b;
    };
    p.subPages.push_back(
        {"문진Ⅲ",
         {diseaseRow("5. 현재 또는 과거에 진단받은 위장질환이 있으십니까?", 6050,
                     {"위 궤 양", "위축성위염", "장상피화생", "위 용 종", "기    타"}),
          diseaseRow("6. 현재 또는 과거에 진단받은 대장 항문질환이 있으십니까?", 6060,
                     {"대장용종(폴립)", "궤양성 대장염", "크 론 병", "치질(치핵,치열)", "기    타"}),
          diseaseRow("7. 간(肝) 질환이 있으십니까?", 6070,
                     {"B형간염바이러스 보유자", "만성 B형간염", "만성 C형간염", "간 경 변", "기    타"})}});
    p.subPages.push_back(
        {"문진Ⅳ(여성관련)",
         {{"8. 월경을 언제 시작하셨습니까?",
           {qviewGroup("rg_qu6081", {}, {"만            세", "초경이 없었음"}, 2), qviewCtl("ed_qu6081")}},
          {"9. 현재 월경의 상태는 어떠십니까?",
           {qviewGroup("rg_qu6091", {}, {"아직 월경이 있음", "자궁적출술을 하였음", "폐경되었음(폐경연령: 만     세)"}, 3),
            qviewCtl("ed_qu6091")}},
          {"10. 폐경 후 증상을 완화하기 위해서 호르몬 제제를 복용하고 계시거나 과거에 복용하신 적이 있습니까?",
           {qviewCtl("rg_qu61011", "호르몬 제제를 복용한 적 없음"), qviewCtl("rg_qu61012", "2년 미만 복용"),
            qviewCtl("rg_qu61013", "2년 이상 ~ 5년 미만 복용"), qviewCtl("rg_qu61014", "5년 미만 복용"),
            qviewCtl("rg_qu61015", "모르겠음")}},
          {"11. 자녀를 몇 명 출산하셨습니까?", {qviewGroup("rg_qu6111", {}, {"1명", "2명이상", "출산한 적 없음"}, 3)}},
          {"12. 모유 수유 여부 및 총 수유기간은?",
           {qviewGroup("rg_qu6121", {}, {"6개월 미만", "6개월~1년미만", "1년 이상", "수유한적 없음"}, 4)}},
          {"13. 과거에 유방에 양성 종양으로 진단받은 적이 있습니까? (악성종양인 암이 아닌 기타 물혹, 덩어리 등을 말함)",
           {qviewGroup("rg_qu6131", {}, {"예", "아니오", "모르겠음"}, 3)}},
          {"14. 피임약을 복용하고 계시거나 과거에 복용하신 적이 있습니까?",
           {qviewGroup("rg_qu6141", {}, {"복용한 적 없음", "1년 미만 복용", "1년 이상 복용", "모르겠음"}, 4)}}}});

    auto& f = p.fields;
    for (const auto& [c, ctl] : std::vector<std::pair<const char*, const char*>>{{"QUE011", "rg_qu6011"},
                                                                                  {"QUE012", "ed_qu6011"},
                                                                                  {"QUE021", "rg_qu6021"},
                                                                                  {"QUE022", "ed_qu6021"},
                                                                                  {"QUE030", "ed_qu6036"}})
        f.push_back({c, 0, ctl});
    // Character 1 is the row's group and characters 2 to 6 are the relatives, hence k + 1. The
    // siblings' box k = 3 of row 4 reads character 4 of QUE034.
    for (int r = 1; r <= 6; ++r) {
        f.push_back({qviewCol(30 + r), 1, qviewName("rg_qu603", r)});
        for (int k = 1; k <= 5; ++k)
            f.push_back({qviewCol(30 + r), k + 1, qviewName("cbx_qu603", r * 10 + k)});
    }
    f.push_back({"QUE041", 1, "rg_qu60411"});
    f.push_back({"QUE041", 2, "rg_qu60412"});
    f.push_back({"QUE042", 0, "rg_qu60421"});
    for (int k = 1; k <= 3; ++k)
        f.push_back({"QUE043", k, qviewName("rg_qu6043", k)});
    f.push_back({"QUE044", 0, "rg_qu60441"});
    f.push_back({"QUE045", 0, "rg_qu60451"});
    // Question q maps to column q * 10 + 1 and the names continue "rg_qu60": q = 6 and k = 2 gives
    // character 2 of QUE061 and rg_qu6062, the name that diseaseRow made from base 6060.
    for (int q = 5; q <= 7; ++q)
        for (int k = 1; k <= 5; ++k)
            f.push_back({qviewCol(q * 10 + 1), k, qviewName("rg_qu60", q * 10 + k)});
    f.push_back({"QUE081", 0, "rg_qu6081"});
    f.push_back({"QUE082", 0, "ed_qu6081"});
    f.push_back({"QUE091", 0, "rg_qu6091"});
    f.push_back({"QUE092", 0, "ed_qu6091"});
    for (int k = 1; k <= 5; ++k)
        f.push_back({"QUE101", k, qviewName("rg_qu6101", k)});
    // The group name is cut from the column name: characters 4 and 5 of "QUE121" are "12", which
    // gives rg_qu6121.
    for (const char* c : {"QUE111", "QUE121", "QUE131", "QUE141"})
        f.push_back({c, 0, QStringLiteral("rg_qu6") + QString::fromLatin1(c).mid(3, 2) + "1"});
    return p;
}

// Defines controls but no fields, and its last two sub-pages have no blocks. The medication groups
// are named rg_q7011 plus the row, without the "u" of the other groups, and Rules uses the same
// spelling.
Page qviewLifeTransition()
{
    Page p{.code = "TAB07", .caption = "생애전환기", .inner = "PageControl5", .subPages = {}, .fields = {}};
    static const QStringList diseases{"뇌졸중(중풍)", "심장병", "고혈압", "당뇨병", "고지혈증", "기타(질환명)"};
    Block q1{"1. 기존 질병에 관한 질문입니다. 다음과 같은 질병으로\n진단을 받았거나, 현재 약물치료 중인 경우 해당 칸에\n표시해 주십시오",
             {qviewCtl("ed_qu7010")}};
    for (int r = 1; r <= 6; ++r) {
        q1.controls.push_back(qviewGroup(qviewName("rg_qu701", r), diseases[r - 1], {"①", "②", "③"}, 3));
        q1.controls.push_back(qviewCtl(qviewName("ed_qu701", r), "진단년도"));
        q1.controls.push_back(qviewGroup(qviewName("rg_q7011", r), "투약여부", {"Y", "N"}, 2));
    }
    Block q4{"4-1) 담배를 피우십니까?",
             {qviewGroup("rg_qu7041", {},
                         {"전혀 피운적이 없다.", "이전에 피웠으나 끊었다. (4-2번 문항으로)",
                          "현재도 피우고 있다.     (4-3번 문항으로)"},
                         1)}};
    // The first five edits belong to 4-2, for those who quit, and the last four to 4-3, for
    // current smokers. The rule for rg_qu7041 divides them at the same place.
    for (int k = 1; k <= 9; ++k)
        q4.controls.push_back(qviewCtl(qviewName("ed_qu704", k), k <= 5 ? "4-2)" : "4-3)"));
    p.subPages = {{"문진Ⅰ", {q1}}, {"문진Ⅱ", {q4}}, {"문진Ⅲ", {}}, {"문진Ⅳ", {}}};
    return p;
}

}  // namespace

// Built once on the first call and never changed afterwards, so pointers and references into the
// list stay valid while the program runs.
const std::vector<Page>& Pages()
{
    static const std::vector<Page> pages{qviewGeneral(), qviewSpecial(), qviewSpecialTwo(),
                                         qviewOral(),    qviewCancer(),  qviewLifeTransition()};
    return pages;
}

// Looks a page up by its exact code. The result is null for an unknown code and otherwise points
// into the shared list, so the caller must not delete it.
const Page* PageOf(const QString& code)
{
    for (const Page& p : Pages())
        if (p.code == code)
            return &p;
    return nullptr;
}

// Each rule names a source control, the controls that each of its answers opens, and further
// controls to close when the answer opens nothing. Answers are zero-based item indexes for groups;
// rules of check boxes are keyed on 1. Keep one rule per source, since RuleOf holds a single rule
// for a name.
const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = [] {
        std::vector<Rule> r;
        // Shorthand for a source with just one opening answer; any other answer, including -1 for
        // none chosen, closes the dependents.
        auto one = [&](const QString& src, int on, const QStringList& deps, const QStringList& also = {}) {
            r.push_back({src, {{on, deps}}, also});
        };
        for (int i = 1; i <= 7; ++i)
            one(qviewName("cbx_qu301", i), 1, {qviewName("ed_qu301", i), qviewName("rg_qu301", i)});
        // The eighth disease stands outside the loop because it also opens its free-text name,
        // ed_qu3010.
        one("cbx_qu3018", 1, {"ed_qu3010", "ed_qu3018", "rg_qu3018"});
        one("rg_qu3031", 1, {"ed_qu3031"});
        one("rg_qu3071", 1, {"ed_qu3071"});
        // Every one of the five periods opens the start year, so it closes only while no period is
        // chosen.
        r.push_back({"rg_qu3091", {{0, {"ed_qu3091"}}, {1, {"ed_qu3091"}}, {2, {"ed_qu3091"}}, {3, {"ed_qu3091"}},
                                   {4, {"ed_qu3091"}}}, {}});
        for (int row : {551, 552, 553}) {
            const int b = row * 10;
            // Answer 1, "있음", opens the two jaw boxes but not their scales, which wait for their
            // own box. The scales are listed as extra closes so that going back to "없음" shuts them
            // even if a box is still ticked.
            one(qviewName("rg_qu", b + 1), 1, {qviewName("cbx_qu", b + 1), qviewName("cbx_qu", b + 2)},
                {qviewName("rg_qu", b + 3), qviewName("rg_qu", b + 4)});
            one(qviewName("cbx_qu", b + 1), 1, {qviewName("rg_qu", b + 3)});
            one(qviewName("cbx_qu", b + 2), 1, {qviewName("rg_qu", b + 4)});
        }
        one("rg_qu5541", 1, {"cbx_qu5541", "cbx_qu5542", "cbx_qu5543", "cbx_qu5544"}, {"ed_qu5541"});
        one("cbx_qu5544", 1, {"ed_qu5541"});
        // The two answers open different pairs, so changing from 1 to 2 closes cbx_qu5591 and
        // cbx_qu5592 and opens the other two. Answer 0 closes all four.
        r.push_back({"rg_qu5591", {{1, {"cbx_qu5591", "cbx_qu5592"}}, {2, {"cbx_qu5593", "cbx_qu5594"}}}, {}});
        one("cbx_qu5607", 1, {"ed_qu5601"});
        one("cbx_qu5622", 1, {"eb_qu5611"});
        // The opening index follows the item order of each group: 0 here because "예" comes first,
        // 1 in the next rule because "체중감소" is second.
        one("rg_qu6011", 0, {"ed_qu6011"});
        one("rg_qu6021", 1, {"ed_qu6021"});
        for (int row = 1; row <= 6; ++row) {
            QStringList boxes;
            for (int k = 1; k <= 5; ++k)
                boxes << qviewName("cbx_qu603", row * 10 + k);
            one(qviewName("rg_qu603", row), 2, boxes);
        }
        one("rg_qu6081", 0, {"ed_qu6081"});
        one("rg_qu6091", 2, {"ed_qu6091"});
        for (int i = 1; i <= 6; ++i)
            one(qviewName("rg_qu701", i), 1, {qviewName("ed_qu701", i), qviewName("rg_q7011", i)});
        r.push_back({"rg_qu7041",
                     {{1, {"ed_qu7041", "ed_qu7042", "ed_qu7043", "ed_qu7044", "ed_qu7045"}},
                      {2, {"ed_qu7046", "ed_qu7047", "ed_qu7048", "ed_qu7049"}}},
                     {}});
        for (const Section& s : qviewSections())
            for (int k = 1; k <= s.symptoms.size(); ++k)
                one(qviewName("cbx_qu", 4000 + s.base + k), 1, {qviewName("ed_qu", 4000 + s.base + k)});
        for (int n = 8001; n <= 8061; ++n)
            one(qviewName("cbx_qu", n), 1, {qviewName("rg_qu", n)});
        return r;
    }();
    return rules;
}

// Null means that the control governs nothing. The pointers lead into the vector held by Rules,
// which is complete before the index is built and does not grow later.
const Rule* RuleOf(const QString& source)
{
    static const QHash<QString, const Rule*> bySource = [] {
        QHash<QString, const Rule*> h;
        for (const Rule& r : Rules())
            h.insert(r.source, &r);
        return h;
    }();
    return bySource.value(source);
}

// Gathers every control that some rule can open or close, once each and in order of first
// appearance. A scale such as rg_qu5513 is named both by the extra closes of rg_qu5511 and by the
// rule of cbx_qu5511, and the set keeps it from being listed twice.
const QStringList& Dependents()
{
    static const QStringList all = [] {
        QStringList l;
        QSet<QString> seen;
        for (const Rule& r : Rules()) {
            QStringList deps = r.alsoClose;
            for (const QStringList& d : r.opens)
                deps += d;
            for (const QString& d : deps)
                if (!seen.contains(d)) {
                    seen.insert(d);
                    l << d;
                }
        }
        return l;
    }();
    return all;
}

// No rule names these three edits, so they are absent from Dependents and no answer opens them.
const QStringList& AlwaysClosed()
{
    static const QStringList l{"ed_qu4120", "ed_qu4150", "ed_qu5161"};
    return l;
}

// Works out the effect of one answer without touching any widget. It does not follow on to the
// rules of the controls it opens or closes; those need their own call.
Effect Apply(const Rule& rule, int answer)
{
    Effect e;
    // The union over every answer of the rule, so that controls opened by a previous answer are
    // closed when the new one does not list them.
    QStringList all;
    for (const QStringList& d : rule.opens)
        for (const QString& c : d)
            if (!all.contains(c))
                all << c;
    const auto it = rule.opens.constFind(answer);
    // An answer without an entry closes everything, the extra controls included. When an entry
    // exists, the extra controls appear in neither list and keep their state: rg_qu5511 at 1
    // leaves the scales to the rules of the jaw boxes.
    if (it == rule.opens.constEnd()) {
        e.close = all + rule.alsoClose;
        return e;
    }
    for (const QString& c : all)
        (it->contains(c) ? e.open : e.close) << c;
    return e;
}

QuestionGroup::QuestionGroup(const QString& name, const QString& caption, const QStringList& items, int cols,
                             QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    // Rows per column, rounded up: 5 items in 3 columns give 2 rows, and item 3 lands in row 1,
    // column 1. With cols at 0 or below, the items form a single column.
    const int perColumn = cols > 0 ? (int(items.size()) + cols - 1) / cols : int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(name + "_" + QString::number(i));
        // The button's id is its item index; itemIndex and setItemIndex both rely on that.
        group_->addButton(b, i);
        buttons_ << b;
        // Items run down each column first.
        grid->addWidget(b, perColumn ? i % perColumn : 0, perColumn ? i / perColumn : i);
    }
    // idClicked comes from user clicks and not from setChecked, so setItemIndex has to emit picked
    // itself. A click on the button already chosen emits it again.
    connect(group_, &QButtonGroup::idClicked, this, [this](int) { emit picked(); });
}

// Gives -1 while no button is checked.
int QuestionGroup::itemIndex() const
{
    return group_->checkedId();
}

// Selects an item from code. Setting the current index does nothing and emits nothing; a new valid
// index emits picked like a click; an index out of range clears the choice without a signal.
void QuestionGroup::setItemIndex(int index)
{
    if (index == itemIndex())
        return;
    if (index < 0 || index >= buttons_.size()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // clearing. It must be restored afterwards, or several items could be chosen at once.
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_)
            b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    buttons_[index]->setChecked(true);
    emit picked();
}

}  // namespace qview
