// The questionnaire sheets of the workplace extract.
#include "screens/statistics/TTNG030F1Questionnaires.h"
#include "platform/core/Format.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL07T.h"
#include "screens/statistics/StatisticsRules.h"
#include <optional>

namespace tng030 {
namespace {

using C = Coding;

// Consecutive columns from `col`, one per header, over the characters 1.. of one
// answer, all coded alike.
void q030Packed(std::vector<Decode>& out, int col, const QStringList& headers, const QString& column, Coding coding,
                const QStringList& texts = {}, const QString& when = {}, const QString& age = {},
                const QString& other = {})
{
    // Column and character advance together, so col 8 with six headers over QUE011 reads character
    // 1 into column 8 and character 6 into column 13. The order of the headers is therefore the
    // order of the characters in the stored answer; inserting one in the middle shifts both for
    // those after it.
    for (int k = 0; k < headers.size(); ++k)
        out.push_back({.col = col + k, .header = headers[k], .column = column, .pos = k + 1, .coding = coding,
                       .texts = texts, .other = other, .when = when, .age = age});
}

// Position is meaning here: code "1" gives the first text and "2" the second. Two of the sheets
// share the list, so a change shows in both.
const QStringList kInsured{QStringLiteral("건강보험가입자"), QStringLiteral("의료급여수급권자")};
const QString kUnknown = QStringLiteral("모름");

// Columns 0 to 6 are left to the identity cells; the answers fill 7 to 56 without a gap. Moving
// one block means renumbering those after it and the column count.
SheetLayout q030Health()
{
    // The count must stay above the highest col used below, here 56. SheetHeaders writes its
    // headings by col without a range check.
    SheetLayout s{.table = QStringLiteral("IMPOL00T"), .columns = 57, .answers = {}};
    auto& a = s.answers;
    // With `other` set, an unanswered question also reads as 모름; the Codes entries without it
    // leave the cell empty for a blank or unlisted code.
    a.push_back({.col = 7, .header = "보험구분", .column = "QUE001", .coding = C::Codes, .texts = kInsured,
                 .other = kUnknown});
    // The empty braces stand for `texts`, so that "1" lands in `when`. An answer of "010000" puts
    // the circle only in column 9, its second character.
    q030Packed(a, 8,
               {"1-1-1. 뇌졸중진단여부", "1-1-2. 심장병진단여부", "1-1-3. 고혈압진단여부", "1-1-4. 당뇨병진단여부",
                "1-1-5. 고지혈증진단여부", "1-1-6. 기타진단여부"},
               "QUE011", C::Mark, {}, "1");
    // Same six diseases in the same order as the block before, so treatment sits six columns to
    // the right of its diagnosis.
    q030Packed(a, 14,
               {"1-2-1. 뇌졸중약물치료여부", "1-2-2. 심장병약물치료여부", "1-2-3. 고혈압약물치료여부",
                "1-2-4. 당뇨병약물치료여부", "1-2-5. 고지혈증약물치료여부", "1-2-6. 기타약물치료여부"},
               "QUE012", C::Mark, {}, "1");
    q030Packed(a, 20,
               {"2-1. 뇌졸중가족력여부", "2-2. 심장병가족력여부", "2-3. 고혈압가족력여부", "2-4. 당뇨병가족력여부",
                "2-5. 기타가족력여부"},
               "QUE021", C::Mark, {}, "1");
    a.push_back({.col = 25, .header = "3. B형간염 항원보유여부", .column = "QUE031", .coding = C::Codes,
                 .texts = {"예", "아니오", "모름"}});
    a.push_back({.col = 26, .header = "4. 흡연여부", .column = "QUE041", .coding = C::Codes,
                 .texts = {"비흡연", "현재흡연", "과거흡연"}});
    const char* smoking[] = {"4-2-1. 과거흡연-흡연기간", "4-2-2. 과거흡연-하루흡연량", "4-3-1. 현재흡연-흡연기간",
                             "4-3-2. 현재흡연-하루흡연량"};
    // Four separate answer columns, not one packed: k = 0..3 gives QUE042 to QUE045 in columns 27
    // to 30, shown as stored.
    for (int k = 0; k < 4; ++k)
        a.push_back({.col = 27 + k, .header = smoking[k], .column = QStringLiteral("QUE04%1").arg(k + 2)});
    // The stored number is one above the count shown: "1" shows 0 and "4" shows 3, while "0" or a
    // blank leaves the cell empty.
    a.push_back({.col = 31, .header = "5-1. 1주 음주 횟수", .column = "QUE051", .coding = C::LessOne});
    // Depends on the raw QUE051, not on the reduced number in column 31. With QUE051 "1" that
    // column shows 0 and this one stays empty; from "2" on the amount appears.
    a.push_back({.col = 32, .header = "5-2. 1일 음주량(잔)", .column = "QUE052", .coding = C::StoredIfAboveOne,
                 .with = "QUE051"});
    // Each answer is a single character here, so the largest number that can be shown is 8, from
    // "9".
    q030Packed(a, 33, {"6-1. 격렬한 운동", "6-2. 중간정도 운동", "6-3. 가벼운 운동"}, "QUE061", C::LessOne);
    q030Packed(a, 36,
               {"7-1. 자신의 기억력이 친구나 동료들에 못 하다고 생각하십니까?",
                "7-2. 자신의 기억력이 1년 전에 비해 더 나빠졌다고 생각하십니까?",
                "7-3. 중요한 일을 하는데 있어서도 기억력이 문제가 되는 경우가 있습니까?",
                "7-4. 자신의 기억력이 떨어진 것을 남들도 알고 있습니까?",
                "7-5. 잘해오던 일상적인 일을 하는데 예전보다 서툴러졌다고 생각하십니까?"},
               "QUE071", C::Codes, {"아니다", "가끔(조금) 그렇다", "자주(많이) 그렇다"});
    q030Packed(a, 41,
               {"8-1. 평소에는 아무렇지도 않던 일들이 괴롭고 귀찮게 느껴졌다.", "8-2. 먹고 싶지 않고, 식욕이 없었다.",
                "8-3. 어느 누가 도와준다 하더라도, 나의 울적한 기분을 떨쳐 버릴 수 없을 것 같았다.",
                "8-4. 상당히 우울했다."},
               "QUE081", C::Codes,
               {"극히드물었다(일주일간1일미만)", "가끔있었다(일주일간2~3일)", "종종있었다(일주일간3~4일)",
                "대부분그랬다(일주일간5일 이상)"});
    a.push_back({.col = 45, .header = "9. 인플루엔자(독감) 예방접종을 매년 하십니까?", .column = "QUE091",
                 .coding = C::Codes, .texts = {"예", "아니오"}});
    q030Packed(a, 46,
               {"10-1. 음식을 차려주면 남의 도움 없이 혼자서 식사하십니까?",
                "10-2. 옷을 챙겨 입을 때 남의 도움 없이 혼자서 하십니까?",
                "10-3. 대소변을 보기위해 화장실 출입할 때 남의 도움 없이 혼자서 하십니까?",
                "10-4. 목욕하실 때 남의 도움 없이 혼자서 하십니까?",
                "10-5. 식사 준비를 다른 사람의 도움 없이 혼자서 하십니까?",
                "10-6. 상점, 이웃, 병원, 관공서 등 걸어서 갔다 올 수 있는 곳의 외출을 다른사람의 도움 없이 혼자서 "
                "하십니까?"},
               "QUE092", C::Mark, {}, "1");
    q030Packed(a, 52,
               {"11-1. 요즈음 들어 활동량이나 의욕이 많이 떨어지셨습니까?",
                "11-2. 지금의 내 자신이 아무 쓸모없는 사람이라고 느끼십니까?",
                "11-3. 지금 자신의 처지가 아무런 희망도 없다고 느끼십니까?"},
               "QUE093", C::Mark, {}, "1");
    a.push_back({.col = 55, .header = "12. 낙상에 관한 질문입니다. 지난 6개월 간 넘어진 적이 있습니까?",
                 .column = "QUE094", .coding = C::Mark, .when = "1"});
    a.push_back({.col = 56, .header = "13. 배뇨장애 질문. 소변을 보는데 장애가 있거나 소변을 지릴 경우가 있습니까?",
                 .column = "QUE095", .coding = C::Mark, .when = "1"});
    return s;
}

// Answers fill columns 7 to 46: eight diseases of three columns each up to 30, then the family
// history and the single questions. The marks of the packed answers use "Y" here, where the other
// two sheets use "1".
SheetLayout q030General()
{
    SheetLayout s{.table = QStringLiteral("IMPOL02T"), .columns = 47, .answers = {}};
    auto& a = s.answers;
    const QStringList diseases{"결핵", "간장질환", "고혈압", "심장병", "뇌졸중", "당뇨병", "암", "기타"};
    for (int n = 1; n <= 8; ++n) {
        // Three columns per disease: n = 1 takes 7 to 9 and n = 8 takes 28 to 30, which is why the
        // family history starts at 31.
        const int col = 7 + 3 * (n - 1);
        const QString d = diseases[n - 1];
        const QString head = QStringLiteral("1-%1-").arg(n);
        // The first seven diseases get a circle. The eighth, 기타, shows the written text of QUE010
        // instead when its character is "Y", so a "Y" without a text leaves the cell empty.
        if (n < 8)
            a.push_back({.col = col, .header = head + "1. " + d, .column = "QUE001", .pos = n, .coding = C::Mark,
                         .when = "Y"});
        else
            a.push_back({.col = col, .header = head + "1. " + d, .column = "QUE001", .pos = n,
                         .coding = C::WithWhen, .with = "QUE010", .when = "Y"});
        // The year has a column of its own per disease, QUE011 to QUE018, whereas the disease and
        // its treatment state are the nth characters of QUE001 and QUE002.
        a.push_back({.col = col + 1, .header = head + "2. " + d + "발병년도",
                     .column = QStringLiteral("QUE01%1").arg(n)});
        a.push_back({.col = col + 2, .header = head + "3. " + d + "치료상태", .column = "QUE002", .pos = n,
                     .coding = C::Codes, .texts = {"완치", "치료중"}});
    }
    q030Packed(a, 31,
               {"2-1. 가족력-간장질환", "2-2. 가족력-고혈압", "2-3. 가족력-뇌졸중", "2-4. 가족력-심장병",
                "2-5. 가족력-당뇨병", "2-6. 가족력-암"},
               "QUE021", C::Mark, {}, "Y");
    // Shows the text of QUE032 only for the code "2"; any other code leaves the cell empty even if
    // a text is stored.
    a.push_back({.col = 37, .header = "3. 특별히 염려되거나 의심되는 질환이 있습니까?", .column = "QUE031",
                 .coding = C::WithWhen, .with = "QUE032", .when = "2"});
    a.push_back({.col = 38, .header = "4. 평소에 어느 것을 즐겨 드십니까?", .column = "QUE041", .coding = C::Codes,
                 .texts = {"채식을 주로 먹는다.", "채식, 육식을 골고루 먹는 편이다.", "육식을 주로 먹는다."}});
    a.push_back({.col = 39, .header = "5. 귀하의 음주(술) 습관은 어떠하십니까?", .column = "QUE051",
                 .coding = C::Codes,
                 .texts = {"(거의) 마시지 않는다.", "월 2~3회 마신다.", "일주일에 1~2회 마신다.",
                           "일주일에 3~4회 마신다.", "거의 매일 마신다."}});
    // The codes of 40, 42, 43 and 45 do not follow the amounts: as the form lays them out.
    a.push_back({.col = 40, .header = "6. 술을 마신다면 1회에 어느정도 하십니까?", .column = "QUE061",
                 .coding = C::Codes, .texts = {"소주 반병 이하", "소주 1병 반", "소주 한병", "소주 2병 이상"}});
    // Only the second text has a place for QUE072: codes "2" and "2005" give 과거흡연(금연년도: 2005).
    // Without a stored year the brackets remain with nothing after the colon.
    a.push_back({.col = 41, .header = "7. 귀하는 담배를 어느 정도 피우십니까?", .column = "QUE071",
                 .coding = C::Codes, .texts = {"비흡연", "과거흡연(금연년도: %1)", "현재흡연"}, .with = "QUE072"});
    a.push_back({.col = 42, .header = "8. 담배를 피운다면 하루에 피우는 양은 어느정도 입니까?", .column = "QUE081",
                 .coding = C::Codes, .texts = {"반갑 미만", "한갑 이상~두갑 미만", "반갑 이상~한갑 미만", "두갑 이상"}});
    a.push_back({.col = 43, .header = "9-1. 담배를 과거에 피웠거나 현재 피우신다면 얼마 동안 피우셨습니까?",
                 .column = "QUE091", .coding = C::Codes,
                 .texts = {"5년 미만", "20~29년", "5~9년", "30년이상", "10~19년"}});
    a.push_back({.col = 44, .header = "9-2. 흡연시작년도", .column = "QUE092"});
    a.push_back({.col = 45, .header = "10. 귀하는 땀이 몸에 배일 정도의 운동을 일주일에 몇 회 정도 하고 계십니까?",
                 .column = "QUE101", .coding = C::Codes, .texts = {"안한다", "5~6회", "1~2회", "거의매일", "3~4회"}});
    a.push_back({.col = 46, .header = "11. 지난 한달 동안 정신적 또는 육체적으로 감당하기 힘들다고 느낀적이 있습니까?",
                 .column = "QUE111", .coding = C::Codes, .texts = {"자주있다", "가끔있다", "없다", "모르겠다"}});
    return s;
}

// Answers fill columns 7 to 65. This is the only layout with entries bound to an age, so decoding
// it needs the age from LifeTransitionAge; with an empty age those columns stay blank.
SheetLayout q030LifeTransition()
{
    SheetLayout s{.table = QStringLiteral("IMPOL07T"), .columns = 66, .answers = {}};
    auto& a = s.answers;
    // Code "1" is 없음 and "2" is 있음, so the order must not be turned round.
    const QStringList yesNo{"없음", "있음"};
    a.push_back({.col = 7, .header = "보험구분", .column = "QUE000", .coding = C::Codes, .texts = kInsured,
                 .other = kUnknown});
    const QStringList diseases{"뇌졸중(중풍)", "심장병", "고혈압", "당뇨병", "고지혈증", "기타"};
    for (int n = 1; n <= 6; ++n) {
        const int col = 8 + 3 * (n - 1);
        const QString d = diseases[n - 1];
        const QString head = QStringLiteral("1-%1-").arg(n);
        // The sixth disease puts the name from QUE010 before its text: code "2" with the name "X"
        // gives "X:있음". Without a name it reads like the other five, and a blank code reads 모름 in
        // all six.
        a.push_back({.col = col, .header = head + "1. " + d, .column = "QUE001", .pos = n,
                     .coding = n < 6 ? C::Codes : C::CodesNamed, .texts = yesNo, .other = kUnknown,
                     .with = n < 6 ? QString() : QStringLiteral("QUE010")});
        a.push_back({.col = col + 1, .header = head + "2. " + d + "진단년도",
                     .column = QStringLiteral("QUE01%1").arg(n)});
        a.push_back({.col = col + 2, .header = head + "3. " + d + "투약여부", .column = "QUE002", .pos = n,
                     .coding = C::Mark, .when = "1"});
    }
    // `other` is the last parameter of q030Packed, hence the two empty arguments for `when` and
    // `age` before it.
    q030Packed(a, 26, {"2-1. 뇌졸중(중풍)", "2-2. 심장병(심근경색/협심증)", "2-3. 고혈압", "2-4. 당뇨병"}, "QUE021",
               C::Codes, yesNo, {}, {}, kUnknown);
    // Fifth character of the same QUE021 that the four columns before it read; kept apart because
    // its coding also needs the name in QUE020.
    a.push_back({.col = 30, .header = "2-5. 기타", .column = "QUE021", .pos = 5, .coding = C::CodesNamed,
                 .texts = yesNo, .other = kUnknown, .with = "QUE020"});
    a.push_back({.col = 31, .header = "3. B형간염 예방 접종(40세) 또는 독감예방접종(66세)을 받은 적이 있습니까?",
                 .column = "QUE031", .coding = C::Mark, .when = "1"});
    a.push_back({.col = 32, .header = "4-1. 담배를 피우십니까?", .column = "QUE040", .coding = C::Codes,
                 .texts = {"비흡연", "현재흡연", "과거흡연"}});
    a.push_back({.col = 33, .header = "4-2-1. 과거흡연-처음 담배를 피우기 시작한 연령은 몇세입니까?", .column = "QUE041"});
    a.push_back({.col = 34, .header = "4-2-2. 과거흡연-금연 전가지 담배를 몇 년이나 피우셨습니까?", .column = "QUE042"});
    // The count of QUE043 wins over the packs of QUE044: "10" shows 10개비 whatever the packs are,
    // and a blank count with packs "1" shows 1갑.
    a.push_back({.col = 35, .header = "4-2-3. 과거흡연-금연하시기 전 평균 하루 흡연량은 몇 개비 였습니까?",
                 .column = "QUE043", .coding = C::CountOrPacks, .with = "QUE044"});
    a.push_back({.col = 36, .header = "4-2-4. 과거흡연-금연 하신지는 몇 년 되셨습니까? ", .column = "QUE045"});
    a.push_back({.col = 37, .header = "4-3-1. 현재흡연-처음 담배를 피우기 시작한 연령은 몇 세 입니까?",
                 .column = "QUE046"});
    a.push_back({.col = 38, .header = "4-3-2. 현재흡연-몇 년째 담배를 피우시고 계십니까?", .column = "QUE047"});
    a.push_back({.col = 39, .header = "4-3-3. 현재흡연-평균 하루 흡연량은 몇 개비입니까?", .column = "QUE048",
                 .coding = C::CountOrPacks, .with = "QUE049"});
    const char* drinking[] = {"5-1. 1주에 평균 며칠이나 술을 마십니까?", "5-2. 술을 드실 때 보통 하루에 얼마나 마십니까?",
                              "5-3. 지난 한달 동안에 술을 가장 많이 마셨을 때는 얼마나 드셨습니까?"};
    // Shown as stored, without the reduction by one that the health sheet applies to its own
    // QUE051.
    for (int k = 0; k < 3; ++k)
        a.push_back({.col = 40 + k, .header = drinking[k], .column = QStringLiteral("QUE05%1").arg(k + 1)});
    q030Packed(a, 43, {"6-1. 가벼운 운동 일주일에 몇 번?", "6-2. 증등도 운동 일주일에 몇 번?", "6-3. 고강도 운동 일주일에 몇 번?"},
               "QUE061", C::LessOne);
    // Columns 46 to 49 and 50 to 52 read the same characters of QUE071 under different codings.
    // Only the age tells them apart: for "1200" an examinee of 40 gets the first two texts in 46
    // and 47, one of 66 a circle in column 50. For any other age all seven cells stay empty.
    q030Packed(a, 46,
               {"(40세)7-1. 지난 일주일간 나는 평소에는 아무렇지도 않던 일들이 괴롭고 귀찮게 느껴졌다.",
                "(40세)7-2. 지난 일주일간 나는 먹고 싶지 않고, 식욕이 없었다.",
                "(40세)7-3. 지난 일주일간 나는 어느 누가 도와준다 하더라도, 나의 울적한 기분을 떨처 버릴 수 없을 것 "
                "같았다.",
                "(40세)7-4. 지난 일주일간 나는 상당히 우울했다."},
               "QUE071", C::Codes,
               {"극히 드물었다. (일주일 동안 1일 미만)", "가끔 있었다. (일주일 동안 1~2일간)",
                "종종 있었다. (일주일 동안 3~4일간)", "대부분 그랬다. (일주일 동안 5일 이상)"},
               {}, "40");
    q030Packed(a, 50,
               {"(66세)7-1. 요즘 들어 활동량이나 의욕이 많이 떨어지셨습니까?",
                "(66세)7-2. 내 자신이 아무 쓸모없는 사람이라고 느끼십니까?",
                "(66세)7-3. 자신의 처지가 아무런 희망도 없다고 느끼십니까?"},
               "QUE071", C::Mark, {}, "1", "66");
    q030Packed(a, 53,
               {"8-1. 자신의 기억력이 친구나 동료들에 비해 못하다고 생각하십니까?",
                "8-2. 자신의 기억력이 1년 전에 비해 더 나빠졌다고 생각하십니까?",
                "8-3. 중요한 일을 하는데 있어서도 기억력이 문제가 되는 경우가 있습니까?",
                "8-4. 자신의 기억력이 떨어진 것을 남들도 알고 있습니까?",
                "8-5. 잘해오던 일상적인 일을 하는데 예전보다 서툴러졌다고 생각하십니까?"},
               "QUE081", C::Codes, {"아니다", "가끔그렇다", "자주그렇다"});
    q030Packed(a, 58,
               {"9-1. 음식을 차려주면 남의 도움 없이 혼자서 식사하십니까?",
                "9-2. 옷을 입을때 남의 도움 없이 혼자서 하십니까?",
                "9-3. 대소변을 보기위해 화장실 출입할 때 남의 도움 없이 혼자서 하십니까?",
                "9-4. 목욕하실 때 남의 도움 없이 혼자서 하십니까?",
                "9-5. 식사 준비를 다른 사람의 도움 없이 혼자서 하십니까?",
                "9-6. 상점, 이웃, 병원, 관공서 등 걸어서 갔다 올 수 있는 곳의 외출을 다른 사람의 도움 없이 혼자서 "
                "하십니까"},
               "QUE091", C::Mark, {}, "1");
    a.push_back({.col = 64, .header = "10. [낙상] 지난 6개월 간 넘어진 적이 있습니까?", .column = "QUE101",
                 .coding = C::Mark, .when = "1"});
    a.push_back({.col = 65, .header = "11. 소변을 보는데 장애가 있거나 소변을 지릴 경우가 있습니까?",
                 .column = "QUE111", .coding = C::Mark, .when = "1"});
    return s;
}

QString q030Coded(const Decode& d, const QString& v, const Answers& row)
{
    bool ok = false;
    const int code = v.toInt(&ok);
    // The range test comes before texts is indexed. Comparing with the number written back accepts
    // only the plain form, so "01" parses as 1 but still gives `other`, as do a blank, "0" and a
    // code beyond the last text.
    if (!ok || code < 1 || code > d.texts.size() || v != QString::number(code))
        return d.other;
    // A copy, so the replacement below does not alter the layout, which is shared by all rows.
    QString t = d.texts[code - 1];
    if (!d.with.isEmpty() && t.contains(QLatin1String("%1")))
        t.replace(QLatin1String("%1"), row.value(d.with));
    return t;
}

// A whole number, or nothing for a text that is none.
std::optional<int> q030Number(const QString& v)
{
    // Nothing is kept distinct from 0, so callers must test for a value before they compare it.
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

// The layouts are built once, on the first call, and live until the program ends, so callers may
// keep the reference. They use the text constants above, so the first call must come after this
// file's globals are constructed.
const SheetLayout& LayoutOf(Sheet sheet)
{
    static const SheetLayout health = q030Health(), general = q030General(), life = q030LifeTransition();
    switch (sheet) {
    case Sheet::Health: return health;
    case Sheet::General: return general;
    case Sheet::LifeTransition: break;
    }
    return life;
}

// Works through the layout, not the row: each entry picks its answer, cuts out its character and
// fills one cell. It touches no database and does no lookup of the age, which the caller passes
// in.
QStringList DecodeAnswers(const SheetLayout& layout, const Answers& row, const QString& age)
{
    QStringList cells;
    // All cells exist before decoding, so entries can be written in any order and a skipped one
    // stays empty.
    for (int i = 0; i < layout.columns; ++i)
        cells << QString();
    for (const Decode& d : layout.answers) {
        // Compared as text, so the age must come in the plain form that LifeTransitionAge returns,
        // such as "40".
        if (!d.age.isEmpty() && d.age != age)
            continue;
        // A column absent from the row gives an empty string and is decoded like an unanswered
        // question. The same holds for a character past the end: position 5 of "123" is empty.
        const QString whole = row.value(d.column);
        const QString v = d.pos > 0 ? whole.mid(d.pos - 1, 1) : whole;
        QString cell;
        switch (d.coding) {
        case C::Codes: cell = q030Coded(d, v, row); break;
        // An empty answer equals an empty `when`, so without the second test an entry with no
        // `when` would put a circle on every unanswered row.
        case C::Mark: cell = v == d.when && !v.isEmpty() ? QStringLiteral("○") : QString(); break;
        case C::Stored: cell = v; break;
        case C::LessOne: {
            const auto n = q030Number(v);
            cell = n && *n > 0 ? QString::number(*n - 1) : QString();
            break;
        }
        // The number tested is that of `with`; the value itself is copied as written and need not
        // be a number.
        case C::StoredIfAboveOne: {
            const auto n = q030Number(row.value(d.with));
            cell = n && *n > 1 ? v : QString();
            break;
        }
        case C::WithWhen: cell = v == d.when && !v.isEmpty() ? row.value(d.with) : QString(); break;
        case C::CodesNamed: {
            // The name is put before whatever the code gives, `other` included, so a name beside
            // an unknown code still appears.
            const QString t = q030Coded(d, v, row);
            const QString name = row.value(d.with);
            cell = name.isEmpty() ? t : name + QLatin1Char(':') + t;
            break;
        }
        case C::CountOrPacks: {
            // Neither answered: nothing, not a bare unit.
            const QString packs = row.value(d.with);
            cell = !v.isEmpty() ? v + QStringLiteral("개비") : packs.isEmpty() ? QString() : packs + QStringLiteral("갑");
            break;
        }
        }
        if (d.col >= 0 && d.col < cells.size())
            cells[d.col] = cell;
    }
    return cells;
}

// Takes the resident number without a dash, as the seventh character must be the century digit.
// Only years count: "800101" followed by "1" gives 40 for any date in 2020, before or after the
// birthday.
QString LifeTransitionAge(const QString& resnum, const QString& orddat)
{
    const QString r = resnum.trimmed();
    // Ensures that the seventh character and a four-digit year can be read; a shorter text gives
    // no age, and the age-bound columns then stay empty.
    if (r.size() < 7 || orddat.size() < 4)
        return {};
    bool okYear = false, okBirth = false;
    const int year = orddat.left(4).toInt(&okYear);
    const QChar c7 = r.at(6);
    const int birth = (QStringLiteral("34").contains(c7) ? QStringLiteral("20") : QStringLiteral("19"))
                          .append(r.left(2))
                          .toInt(&okBirth);
    if (!okYear || !okBirth || !r.at(0).isDigit() || !r.at(1).isDigit())
        return {};
    return QString::number(year - birth);
}

QStringList SheetHeaders(Sheet sheet, int rows)
{
    const SheetLayout& l = LayoutOf(sheet);
    QStringList h{QStringLiteral("순번"), QStringLiteral("설문일자"), QStringLiteral("수진번호"),
                  QStringLiteral("수진자명"), QStringLiteral("주민번호"), QStringLiteral("사원번호"),
                  QStringLiteral("부서명(%1)").arg(rows)};
    // The list must reach its full length before the loop below, which assigns by index and cannot
    // extend it.
    while (h.size() < l.columns)
        h << QString();
    for (const Decode& d : l.answers)
        h[d.col] = d.header;
    return h;
}

namespace {

// A template because the three record classes are separate types; it needs only field() and the
// named identity columns. n must be the count the list call returned, since each index below it is
// read.
template <class R>
std::vector<QuestionnaireRow> q030Rows(R& r, int n, Sheet sheet)
{
    const SheetLayout& layout = LayoutOf(sheet);
    // Collects the `with` columns too, since decoding looks them up in the same row. A packed
    // column occurs once per character, so duplicates are removed to read each field once per row.
    QStringList columns;
    for (const Decode& d : layout.answers) {
        columns << d.column;
        if (!d.with.isEmpty())
            columns << d.with;
    }
    columns.removeDuplicates();
    std::vector<QuestionnaireRow> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        // A column that the record does not have is left out here and later decoded as unanswered,
        // so a wrong column name in a layout shows as empty cells or `other`, not as an error.
        Answers a;
        for (const QString& c : columns)
            if (const db::Field* f = r.field(c))
                a.insert(c, f->at(i));
        const QString orddat = r.ORDDAT[i], resnum = r.RESNUM[i];
        // The other two layouts have no age-bound entries, so an empty age skips nothing there.
        const QString age = sheet == Sheet::LifeTransition ? LifeTransitionAge(resnum, orddat) : QString();
        QStringList cells = DecodeAnswers(layout, a, age);
        // Overwrites the seven cells that decoding left empty; this must follow DecodeAnswers,
        // which returns a new list.
        cells[0] = QString::number(i + 1);
        cells[1] = fmt::Dashed(orddat);
        cells[2] = r.PATNUM[i];
        cells[3] = r.PATNME[i];
        cells[4] = tng::ResidentNumber(resnum);
        cells[5] = r.EMPNUM[i];
        cells[6] = r.DEPTNM[i];
        // The date is kept here as stored, while the cell holds the dashed form meant for display.
        out.push_back({.PATNUM = r.PATNUM[i], .PATNME = r.PATNME[i], .ORDDAT = orddat, .cells = cells});
    }
    return out;
}

}  // namespace

std::vector<QuestionnaireRow> LoadQuestionnaires(Sheet sheet, const QuestionnaireFilter& f, const QString& sort,
                                                 const QString& direction)
{
    // A generic lambda, compiled once for each record class, so the filter and sort are passed in
    // one place for the three sheets. The rows are built while the record still exists.
    auto list = [&](auto& r) {
        const int n = r.ListByCompany(f.ORDDAT, f.ORDDT2, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, {}, sort,
                                      direction);
        // Stops a negative count from reaching reserve(), where it would turn into a huge unsigned
        // size.
        return n > 0 ? q030Rows(r, n, sheet) : std::vector<QuestionnaireRow>{};
    };
    switch (sheet) {
    case Sheet::Health: {
        RIMPOL00T r;
        return list(r);
    }
    case Sheet::General: {
        RIMPOL02T r;
        return list(r);
    }
    case Sheet::LifeTransition: break;
    }
    RIMPOL07T r;
    return list(r);
}

// On false both strings are left as they were, so the caller can ignore the click without
// restoring anything.
bool QuestionnaireSortAfterClick(int col, QString& sort, QString& direction)
{
    static const QHash<int, QString> keys{{1, QStringLiteral("ORD")}, {2, QStringLiteral("PNO")},
                                          {3, QStringLiteral("PNM")}, {6, QStringLiteral("DPT")}};
    if (!keys.contains(col))
        return false;
    sort = keys.value(col);
    // The direction turns on each accepted click, even when the column changes: after "A" on the
    // date, a click on the name sorts by name with "D". An empty direction becomes "A".
    direction = direction == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A");
    return true;
}

}  // namespace tng030
