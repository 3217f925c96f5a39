// The notice and appraisal pages of the result report as printed: every fixed text
// of a page is on it, each box has its caption right beside it, and no two texts
// share a place or leave the paper's printable width.
#include "platform/report/Layout.h"
#include "reports/NoticeForms.h"
#include "reports/ResultReportForms.h"

#include <QList>
#include <gtest/gtest.h>

using namespace resultreport;

namespace {

// Ten millimetres at 96 pixels to the inch: 10 * 96 / 25.4 is about 37.8 pixels.
constexpr double kNpMargin = 10 * 96 / 25.4;  // the pages' margins, in pixels

// A page laid out from a fresh form: the report's pages with some bands switched
// off as the print switches them, and the longest texts the print may set.
struct npPages {
    // The helpers below hand out pointers into doc's pages, so an npPages has to stay alive, and
    // its doc unchanged, for as long as a test uses what they found.
    std::unique_ptr<report::Form> form;
    report::Document doc;
};

// Fills the form in three passes before laying it out: the fixed values below, one line for the
// result memos, then the names in filled. A later pass wins, so a name that is in both the fixed
// values and filled prints the text of the second. The bands in off are switched off first; report
// picks the page set of the form to lay out.
npPages npLayout(Layout layout, const QString& report, const QStringList& off = {}, const QStringList& filled = {})
{
    // The document starts empty and is assigned at the end, once the bands and texts are settled.
    npPages p{MakeResultReportForm(layout), {}};
    for (const QString& band : off)
        p.form->setEnabled(band, false);
    // One table serves the pages of all the tests. The texts are long ones for their label, such
    // as a full clinic name or a weight with a waist girth, because npExpectClear can only find a
    // collision that the printed text is long enough to cause.
    const QList<QPair<QString, QString>> values = {
        {"ql_jugb1331", "당뇨병(          )"}, {"ql_jugp1331", "고혈압(          )"}, {"ql_unt1212", "90cm미만)"},
        {"ql_unt1412", "85cm미만)"},          {"ql_patnm121", "남궁민수"},          {"ql_patnm1271", "남궁민수"},
        {"ql_patnm1471", "남궁민수"},         {"ql_patnm122", "남궁민수"},          {"ql_patnm123", "남궁민수"},
        {"ql_patnm1273", "남궁민수"},         {"ql_patnm1473", "남궁민수"},         {"ql_tit1271", "대장암"},
        {"ql_tit1272", "위암"},               {"ql_tit1471", "대장암"},             {"ql_tit1472", "위암"},
        {"ql_rlt1211", "고도비만/복부미만"},   {"ql_rlt1212", "102.5kg/110.5cm"},    {"ql_rlt1411", "고도비만/복부미만"},
        {"ql_rlt1412", "102.5kg/110.5cm"},    {"ql_valu01", "21"},                  {"ql_valu05", "27.5"},
        {"ql_blovl13", "125.9"},              {"ql_pulvl13", "165/105"},            {"ql_blovl10", "125.9"},
        {"ql_pulvl10", "165/105"},            {"ql_patnm102", "남궁민수"},          {"ql_resno10", "800101-1******"},
        {"ql_orddt10", "2024년 01월 20일"},   {"ql_patnm133", "남궁민수"},          {"ql_resno13", "800101-1******"},
        {"ql_orddt13", "2024년 01월 20일"},   {"ql_patno132", "P0000001"},          {"ql_patnm132", "남궁민수"},
        {"ql_resno132", "800101-1******"},    {"ql_orddt132", "20240120"},          {"ql_jugdt10", "2024년 01월 30일"},
        {"ql_prndt10", "2024년 02월 15일"},   {"ql_jugdt132", "2024년 01월 30일"},  {"ql_prndt132", "2024년 02월 15일"},
        {"ql_gfrval", "88.5"},               {"ql_ord13370", "자전거 타기"},        {"ql_ort13340", "1시간"},
        {"ql_ord13570", "체중 기록"},         {"ql_hosnm132", "한국산업보건의학연구원 부속의원"},
        {"ql_hosnm10", "한국산업보건의학연구원 부속의원"}, {"ql_licen132", "제12345호"}, {"ql_docto132", "김의사"}};
    // A name the form does not have is passed over, which lets both layouts share the table. A
    // label missing from a page therefore shows up later, when a test looks for it by name.
    for (const auto& [name, text] : values)
        if (p.form->has(name))
            p.form->setText(name, text);
    // One short line puts text into the result memos, so that they take part in the overlap check
    // instead of being skipped as blank.
    for (const char* memo : {"qm_jugtx13", "qm_jugtx132", "qm_jugtx10"})
        if (p.form->has(QLatin1String(memo)))
            p.form->addLine(QLatin1String(memo), "◈ 정상");
    // The longest texts the appraisal writes into its lists, sentences and advice.
    for (const QString& name : filled) {
        // The order of the prefixes matters. ql_titl733 also begins with ql_tit, so the sentence
        // has to be tried before the short disease name. Among the ql_rlt names those ending in
        // 12, such as ql_rlt1212, take the measured weight and girth, and the rest take the
        // wording. The ql_hra lights are left with the form's own text, and whatever matches no
        // prefix becomes a number.
        if (name.startsWith(u"qm_"))
            p.form->addLine(name, "1. 현재흡연 : 금연을 하면 뇌졸중, 심근경색, 치매, 암의 위험을 줄일 수 있습니다.");
        else if (name.startsWith(u"ql_dantx"))
            p.form->setText(name, "현재흡연, 음주, 신체활동부족, 콜레스테롤, 혈압, 혈당, 체중");
        else if (name.startsWith(u"ql_titl"))
            p.form->setText(name, "남궁민수 님의 건강위험을 높이는 요인 중 중요한 위험요인은 운동부족입니다.");
        else if (name.startsWith(u"ql_tit") || name.startsWith(u"ql_grap"))
            p.form->setText(name, "대장암");
        else if (name.startsWith(u"ql_rlt"))
            p.form->setText(name, name.endsWith(u"12") ? "102.5kg/110.5cm" : "고도비만/복부미만");
        else if (!name.startsWith(u"ql_hra"))
            p.form->setText(name, "123.4");
    }
    // Laid out last, so that the positions the tests measure come from the enabled bands and the
    // final texts.
    p.doc = report::layout(p.form->report(report));
    return p;
}

// Every item of that text, across the report's pages.
QList<const report::Item*> npWithText(const report::Document& d, const QString& text)
{
    QList<const report::Item*> out;
    // The lines of an item are joined with newlines and compared whole. A caption that wraps onto
    // a second line no longer equals its one-line text and counts as missing, so the search also
    // notices a caption whose place has become too narrow.
    for (const report::Page& page : d.pages)
        for (const report::Item& i : page.items)
            if (i.lines.join(u'\n') == text)
                out << &i;
    return out;
}

// Finds the first item of that name in page order, or null when no page has it. on receives the
// page of the hit and is left as it was when nothing is found, which is why callers start it at
// null and test the item before they use the page.
const report::Item* npNamed(const report::Document& d, const QString& name, const report::Page** on = nullptr)
{
    // The search ends at the first page with the name. To learn whether a name is repeated on a
    // later sheet, ask that page itself, as the life transition test does for its second sheet.
    for (const report::Page& page : d.pages)
        if (const report::Item* i = page.first(name)) {
            if (on)
                *on = &page;
            return i;
        }
    return nullptr;
}

// The caption stands right of the box on the same line, a few pixels away.
void npExpectBeside(const report::Document& d, const QString& box, const QString& caption)
{
    // Captions such as 정상 occur several times on a page, so finding the text alone proves nothing.
    // The box is found by its name, and then some item with the caption's text must lie at the
    // right spot next to it, on the same page.
    const report::Page* page = nullptr;
    const report::Item* b = npNamed(d, box, &page);
    // An ASSERT in a helper leaves only the helper. The caller goes on with its next box, so one
    // run reports every missing box of a table.
    ASSERT_NE(b, nullptr) << box.toStdString();
    // value(0) gives an empty string for an item without lines, so an empty box fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(b->lines.value(0), "□") << box.toStdString();
    // With a box whose right edge is at 100, the caption may begin anywhere from 99 to 106, and
    // the two tops must differ by less than one pixel. The pixel to the left allows for rounding;
    // the six to the right keep the caption of a neighbouring box from passing for this one.
    bool found = false;
    for (const report::Item& i : page->items)
        if (i.lines.join(u'\n') == caption && qAbs(i.rect.top() - b->rect.top()) < 1 &&
            i.rect.left() >= b->rect.right() - 1 && i.rect.left() <= b->rect.right() + 6)
            found = true;
    EXPECT_TRUE(found) << box.toStdString() << " " << caption.toStdString();
}

// The caption stands left of the labelled value on the same line.
void npExpectBefore(const report::Document& d, const QString& caption, const QString& label)
{
    // The mirror of npExpectBeside: here the right edge of the caption is measured against the
    // left edge of the label. For a label starting at 200 that edge must lie between 160 and 201.
    // The wider gap of 40 pixels leaves room for captions that end well before their value.
    const report::Page* page = nullptr;
    const report::Item* l = npNamed(d, label, &page);
    ASSERT_NE(l, nullptr) << label.toStdString();
    bool found = false;
    for (const report::Item& i : page->items)
        if (i.lines.join(u'\n') == caption && qAbs(i.rect.top() - l->rect.top()) < 1 && i.rect.right() <= l->rect.left() + 1 &&
            i.rect.right() >= l->rect.left() - 40)
            found = true;
    EXPECT_TRUE(found) << caption.toStdString() << " " << label.toStdString();
}

// Asks only that the whole text stands somewhere in the document. Place and number of copies are
// left to the other helpers.
void npExpectTexts(const report::Document& d, const QStringList& texts)
{
    for (const QString& t : texts)
        EXPECT_FALSE(npWithText(d, t).isEmpty()) << t.toStdString();
}

// No two printed texts overlap, and none runs over the printable width.
void npExpectClear(const report::Document& d, const QString& what)
{
    // The kind word is printed into the blank parentheses of the fixed title.
    static const QList<QPair<QString, QString>> designed = {{"ql_title8", "ql_title8b"}, {"ql_title9", "ql_title9b"}};
    // Texts are compared within their own page, since items on different pages may well have the
    // same coordinates.
    for (const report::Page& page : d.pages) {
        // Blank texts and items of other kinds are left out: an empty label may lie under a
        // printed one, and rules or frames are meant to touch the texts.
        QList<const report::Item*> texts;
        for (const report::Item& i : page.items)
            if (i.kind == report::ItemKind::Text && !i.lines.join(QString()).trimmed().isEmpty())
                texts << &i;
        for (const report::Item* i : texts) {
            // Half a pixel of slack on each edge absorbs the rounding of millimetres to pixels. A
            // text that sticks out further than that has left the area between the margins.
            EXPECT_GE(i->rect.left(), kNpMargin - 0.5) << what.toStdString() << " " << i->name.toStdString();
            EXPECT_LE(i->rect.right(), page.paper.width() - kNpMargin + 0.5)
                << what.toStdString() << " " << i->name.toStdString();
            EXPECT_LE(i->rect.bottom(), page.paper.height() - kNpMargin + 0.5)
                << what.toStdString() << " " << i->name.toStdString();
        }
        // b starts after a, so a pair is looked at once and no text is compared with itself.
        for (int a = 0; a < texts.size(); ++a)
            for (int b = a + 1; b < texts.size(); ++b) {
                // Neighbours may touch. An intersection 80 wide and 0.3 high is still only a
                // shared edge; a collision needs at least half a pixel in both directions.
                const QRectF x = texts[a]->rect.intersected(texts[b]->rect);
                if (x.width() < 0.5 || x.height() < 0.5)
                    continue;
                // Both orders are tried because the order of the items on the page decides which
                // of the two names comes first.
                if (designed.contains({texts[a]->name, texts[b]->name}) ||
                    designed.contains({texts[b]->name, texts[a]->name}))
                    continue;
                // A failure that does not end the function, so that one run lists all colliding
                // pairs of the page.
                ADD_FAILURE() << what.toStdString() << ": " << texts[a]->name.toStdString() << " and "
                              << texts[b]->name.toStdString() << " overlap";
            }
    }
}

// Both members are plain pointers to literals, which keeps the tables below short. The name is
// read as Latin-1 and the Korean caption as UTF-8.
struct npBox {
    const char* box;
    const char* caption;
};

// Takes a braced list written at the call. A std::vector does not convert to it, so the appraisal
// test runs its own loop over npExpectBeside.
void npExpectBoxes(const report::Document& d, std::initializer_list<npBox> boxes)
{
    for (const npBox& b : boxes)
        npExpectBeside(d, QString::fromLatin1(b.box), QString::fromUtf8(b.caption));
}

}  // namespace

// Runs the same expectations over both layouts, so a caption changed in one of them alone fails
// here.
TEST(NoticePages, LifeTransitionSecondRoundShowsEveryBoxWithItsCaption)
{
    for (Layout layout : {Layout::Current, Layout::Older}) {
        // p owns the document that d and the item pointers refer to; it has to remain a named
        // variable for the whole pass.
        const npPages p = npLayout(layout, "QuickRep13");
        const report::Document& d = p.doc;
        // Fatal, because the checks at the end look for the mental health part on sheet 2.
        ASSERT_EQ(d.pageCount(), 2);
        npExpectClear(d, "QuickRep13");
        npExpectTexts(d, {"생애전환기 건강검진 결과통보서(2차 검진)", "귀하", "생활습관평가 결과", "1차 검진 결과 요약",
                          "종합 권고사항", "우울증(만 40세)", "우울증(만 66세)", "인지기능장애", "(만 66세)"});
        // Lifestyle: evaluation and prescription boxes of the five topics.
        npExpectBoxes(d, {{"ql_jug1311", "낮음"}, {"ql_jug1312", "중간 정도"}, {"ql_jug1313", "높음"},
                          {"ql_ord1311", "상담 및 교육"}, {"ql_ord1312", "니코틴 대체 요법(껌, 패치, 사탕 등)"},
                          {"ql_ord1313", "연계(금연 클리닉 또는 금연 콜센터)"},
                          {"ql_jug1321", "적정 음주"}, {"ql_jug1322", "위험 음주"},
                          {"ql_jug1323", "고위험 음주(알코올 남용, 알코올 의존)"}, {"ql_ord1321", "상담 및 교육"},
                          {"ql_ord1322", "약물 치료"}, {"ql_ord1323", "연계(금주 단체, 금주 클리닉)"},
                          {"ql_jug1331", "부족"}, {"ql_jug1332", "기본"}, {"ql_jug1333", "충분"},
                          {"ql_ord1331", "빠르게 걷기"}, {"ql_ord1332", "수영"}, {"ql_ord1333", "등산"},
                          {"ql_ord1334", "에어로빅"}, {"ql_ord1335", "스트레칭"}, {"ql_ord1336", "근력 운동"},
                          {"ql_ord1337", "기타"}, {"ql_ord1338", "연계"}, {"ql_ort1331", "10분"},
                          {"ql_ort1332", "15~30분"}, {"ql_ort1333", "30분 이상"}, {"ql_ort1334", "기타"},
                          {"ql_orf1331", "주 1-2회"}, {"ql_orf1332", "주3-4회"}, {"ql_orf1333", "주5회 이상"},
                          {"ql_jug1341", "나쁨"}, {"ql_jug1342", "보통"}, {"ql_jug1343", "양호"},
                          {"ql_ord1341", "더 드십시오"}, {"ql_ord13411", "유제품"}, {"ql_ord13412", "단백질류"},
                          {"ql_ord13413", "야채와 과일"}, {"ql_ord1342", "줄이십시오"}, {"ql_ord13421", "지방"},
                          {"ql_ord13422", "단순당"}, {"ql_ord13423", "염분(소금)"}, {"ql_ord1343", "올바른 식사습관"},
                          {"ql_ord13431", "아침 식사 거르지 않기"}, {"ql_ord13432", "골고루 먹기"},
                          {"ql_ord1344", "연      계      (영양 교실)"}, {"ql_jug1351", "저체중"},
                          {"ql_jug1352", "정상체중"}, {"ql_jug1353", "비만"}, {"ql_jug1354", "고도비만"},
                          {"ql_jug1355", "복부비만"}, {"ql_ord1351", "식사량을 줄이십시오"},
                          {"ql_ord1352", "간식과 야식을 줄이십시오"}, {"ql_ord1353", "음주양과 횟수를 줄이십시오"},
                          {"ql_ord1354", "외식이나 패스트푸드를 줄이십시오"}, {"ql_ord1355", "운동 처방을 참고하십시오"},
                          {"ql_ord1357", "기타"}, {"ql_ord1356", "연계(비만 클리닉)"}});
        // The free texts follow their "기타" box; each score is followed by its unit.
        for (const auto& [box, text] : {std::pair{"ql_ord1337_cap", "ql_ord13370"}, std::pair{"ql_ort1334_cap", "ql_ort13340"},
                                        std::pair{"ql_ord1357_cap", "ql_ord13570"}}) {
            // Here the caption is looked up by its own name, the box's name with _cap added, since
            // 기타 stands on this page more than once and its text would not tell which one is
            // meant.
            const report::Item* c = npNamed(d, box);
            const report::Item* t = npNamed(d, text);
            // Both pointers are tested before the positions are read; a missing one would
            // otherwise be dereferenced in the next lines.
            ASSERT_TRUE(c && t) << box;
            EXPECT_NEAR(t->rect.top(), c->rect.top(), 1) << text;
            // Only the order from left to right is fixed. The free text may begin at any distance
            // after the caption, but not on top of it.
            EXPECT_GE(t->rect.left(), c->rect.right()) << text;
        }
        // The roles are swapped here: the score set by npLayout is searched as the caption, and
        // the unit printed after it is the named label. "21" must end at most 40 pixels before the
        // unit.
        npExpectBefore(d, "21", "ql_valu01_cap");
        EXPECT_EQ(npNamed(d, "ql_valu01_cap")->lines.value(0), "점");
        npExpectBefore(d, "27.5", "ql_valu05_cap");
        // Diabetes and hypertension: heading, test, plan and judgement rows; the third
        // judgement caption and the history box by the names the print sets.
        npExpectBoxes(d, {{"ql_blot130", "당뇨병"}, {"ql_blot131", "정상"}, {"ql_blot132", "공복혈당장애"},
                          {"ql_blot133", "당뇨병"}, {"ql_bloc131", "다음 건강검진 시 확인"},
                          {"ql_bloc132", "운동과 식이 조절하며 2~3개월 후 재검"}, {"ql_bloc133", "약물 치료 필요"},
                          {"ql_jugb131", "정상"}, {"ql_jugb132", "공복혈당장애"}, {"ql_jugb133", "당뇨병(          )"},
                          {"ql_jugb134", "기왕력자"}, {"ql_pult130", "고혈압"}, {"ql_pult131", "정상"},
                          {"ql_pult132", "고혈압 전단계"}, {"ql_pult133", "고혈압"},
                          {"ql_pulc131", "다음 건강검진 시 확인"}, {"ql_pulc132", "운동과 식이 조절하며 2~3개월 후 재검"},
                          {"ql_pulc133", "약물 치료 필요"}, {"ql_jugp131", "정상"}, {"ql_jugp132", "고혈압 전단계"},
                          {"ql_jugp133", "고혈압(          )"}, {"ql_jugp134", "기왕력자"}});
        // This text comes from npLayout. The brackets with their ten blanks must reach the page
        // unchanged, as the box table above compares the same caption with its blanks.
        EXPECT_EQ(npNamed(d, "ql_jugb1331")->lines.value(0), "당뇨병(          )");
        // npLayout sets no text for this label, so what is read here is the form's own caption.
        EXPECT_EQ(npNamed(d, "ql_jugp1341")->lines.value(0), "기왕력자");
        // The comparison is of whole texts, so 공복혈당 is not satisfied by 공복혈당장애, nor 혈압 in the next
        // line by 고혈압.
        npExpectBefore(d, "공복혈당", "ql_blovl13");
        npExpectBefore(d, "혈압", "ql_pulvl13");
        // Mental health on the second sheet, with the examinee again.
        npExpectBoxes(d, {{"ql_bra1311", "특이소견 없음"}, {"ql_bra1312", "경계상태"},
                          {"ql_bra1313", "우울증 의심(정신과에서 추가적인 진찰과 상담 필요)"},
                          {"ql_bra1321", "특이소견 없음"}, {"ql_bra1322", "경계상태"},
                          {"ql_bra1323", "우울증 의심(정신과에서 추가적인 진찰과 상담 필요)"},
                          {"ql_bra1331", "특이소견 없음"},
                          {"ql_bra1332", "인지기능저하(정신과 또는 신경과에서 추가적인 진찰과 상담 필요)"},
                          {"ql_exmtp31", "내원"}, {"ql_exmtp32", "출장"}});
        // Filled by npNamed with the page on which the first mental health box was found.
        const report::Page* sheet = nullptr;
        ASSERT_NE(npNamed(d, "ql_bra1311", &sheet), nullptr);
        EXPECT_EQ(sheet->number, 2);
        // Asked of the sheet itself and not through npNamed, which would be content with a hit on
        // page 1. The name and the memo must be on the second sheet.
        EXPECT_NE(sheet->first("ql_patnm132"), nullptr);
        EXPECT_NE(sheet->first("qm_jugtx132"), nullptr);
    }
}

// This notice has to fit on one page. It uses its own set of names, for example ql_blotp11 where
// the life transition notice has ql_blot131, so the two tables cannot be shared.
TEST(NoticePages, SecondRoundNoticeShowsEveryBoxWithItsCaption)
{
    const npPages p = npLayout(Layout::Current, "QuickRep10");
    const report::Document& d = p.doc;
    ASSERT_EQ(d.pageCount(), 1);
    npExpectClear(d, "QuickRep10");
    npExpectTexts(d, {"일반건강검진 결과통보서(2차 검진)", "귀하", "인지기능장애", "(만 70세와 74세)"});
    // The three rows of a disease repeat their words: 정상 appears under the test and again under
    // the judgement. Its position beside the named box tells them apart.
    npExpectBoxes(d, {{"ql_blotp10", "당뇨병"}, {"ql_blotp11", "정상"}, {"ql_blotp12", "공복혈당장애"},
                      {"ql_blotp13", "당뇨병"}, {"ql_blotp21", "다음 건강검진 시 확인"},
                      {"ql_blotp22", "운동과 식이 조절하며 2~3개월 후 재검"}, {"ql_blotp23", "약물 치료 필요"},
                      {"ql_jugbl11", "정상"}, {"ql_jugbl12", "공복혈당장애"}, {"ql_jugbl13", "당뇨병"},
                      {"ql_jugbl14", "기왕력자"}, {"ql_pultp10", "고혈압"}, {"ql_pultp11", "정상"},
                      {"ql_pultp12", "고혈압 전단계"}, {"ql_pultp13", "고혈압"},
                      {"ql_pultp21", "다음 건강검진 시 확인"}, {"ql_pultp22", "운동과 식이 조절하며 2~3개월 후 재검"},
                      {"ql_pultp23", "약물 치료 필요"}, {"ql_jugpu11", "정상"}, {"ql_jugpu12", "고혈압 전단계"},
                      {"ql_jugpu13", "고혈압"}, {"ql_jugpu14", "기왕력자"}, {"ql_undtp11", "특이소견 없음"},
                      {"ql_undtp12", "인지기능저하(정신과 또는 신경과에서 추가적인 진찰과 상담 필요)"},
                      {"ql_exmtp11", "내원"}, {"ql_exmtp12", "출장"}});
    // The captions belong to values that npLayout has filled, such as 165/105, so the distance is
    // measured with a realistic value in place.
    npExpectBefore(d, "공복혈당", "ql_blovl10");
    npExpectBefore(d, "혈압", "ql_pulvl10");
    npExpectBefore(d, "주민등록번호", "ql_resno10");
}

// The appraisal page in each arrangement of its bands.
TEST(NoticePages, AppraisalPagesPrintTheirHeadingsTableAndCaptions)
{
    // One way of printing the page: off goes to npLayout, texts and boxes are what must then be
    // found. named serves twice, first as the names npLayout fills with long texts and afterwards
    // as the names that must be on the page.
    struct Arrangement {
        const char* what;
        const char* report;
        QStringList off;
        QStringList texts;
        std::vector<npBox> boxes;
        QStringList named;  // labels that print under these names
    };
    const QString page12 = "12", page14 = "14";
    // Builds the names of the risk table from the page number, the row and the column. For page
    // 12, row 3 gives ql_rlt1231 for the present state and ql_hra1231 to ql_hra1233 for the
    // lights. Seven rows of four names and the extra ql_rlt1212 of the first row make 29.
    auto table = [](const QString& page) {
        QStringList names;
        for (int r = 1; r <= 7; ++r) {
            names << QStringLiteral("ql_rlt%1%2%3").arg(page).arg(r).arg(1);
            for (int c = 1; c <= 3; ++c)
                names << QStringLiteral("ql_hra%1%2%3").arg(page).arg(r).arg(c);
        }
        return names << "ql_rlt" + page + "12";
    };
    // Texts that have to be there in whichever way the bands are switched. The blanks inside the
    // headings are part of the text and are compared too.
    const QStringList common = {"건 강 위 험 평 가  결 과", "질환별 건강 위험도", "건강위험요인 알아보기",
                                "건강위험요인 조절하기", "종합판정 및 권고사항", "건강위험요인", "현재상태", "목    표",
                                "건강신호등", "안    전", "경    계", "위    험", "☞ 상담을 통해", "님의 관련 건강위험요인",
                                "비만도(체중/허리둘레)", "음주", "흡연", "운동(신체활동)", "혈압(mmHg)", "혈당(mg/dL)",
                                "LDL콜레스테롤(mg/dL)"};
    const std::vector<npBox> counsel12 = {{"ql_que1291", "흡연"}, {"ql_que1292", "음주"}, {"ql_que1293", "운동"},
                                          {"ql_que1294", "영양"}, {"ql_que1295", "비만"},
                                          {"ql_que12101", "저체중"}, {"ql_que12102", "비만 또는 복부비만"},
                                          {"ql_que12103", "빈혈"}, {"ql_que12104", "위험음주"},
                                          {"ql_que12105", "흡연"}, {"ql_que12106", "운동부족"},
                                          {"ql_que12107", "고지혈증"}, {"ql_que12108", "고혈압"},
                                          {"ql_que12109", "당뇨병"}};
    // Takes the first list by value, so counsel12 stays as it is and can be extended anew for the
    // next arrangement.
    auto with = [](std::vector<npBox> a, std::initializer_list<npBox> b) {
        a.insert(a.end(), b);
        return a;
    };
    // The bands of QuickRep12 exclude one another. Of bands 21, 22 and 23 one stays on: 23 in the
    // general case, 21 from age 70 and 22 for life transition. Bands 2 and 5 likewise give way to
    // 3 and 6 in the life transition case. Leaving on two that belong to different cases would
    // print both and could push the page past its single sheet. QuickRep14 needs nothing switched
    // off.
    const std::vector<Arrangement> arrangements = {
        {"general", "QuickRep12", {"QRStringsBand3", "QRStringsBand6", "QRStringsBand21", "QRStringsBand22"},
         common + QStringList{"\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 의미합니다.\""},
         counsel12,
         table(page12) + QStringList{"ql_hra1201", "ql_hra1202", "ql_hra1203", "ql_dantx1", "ql_dantx3", "ql_grap11",
                                     "ql_titl31", "qm_remak12"}},
        {"general, 70 and over", "QuickRep12",
         {"QRStringsBand3", "QRStringsBand6", "QRStringsBand22", "QRStringsBand23"}, common,
         with(counsel12, {{"ql_que071", "특이소견 없음"}, {"ql_que072", "2차 건강검진에서 추가적인 설문과 상담 필요"}}),
         table(page12)},
        {"life transition", "QuickRep12",
         {"QRStringsBand2", "QRStringsBand5", "QRStringsBand21", "QRStringsBand23"}, common,
         with(counsel12, {{"ql_que073", "특이소견 없음"}, {"ql_que074", "2차 건강검진에서 추가적인 설문과 상담 필요"}}),
         table(page12) + QStringList{"ql_tit1271", "ql_tit1272", "ql_hra12701", "ql_hra12705", "ql_dantx75",
                                     "ql_grap711", "ql_grap725", "ql_titl733"}},
        {"life transition, 66 and over", "QuickRep14", {}, common,
         {{"ql_que1491", "흡연"},   {"ql_que1495", "비만"},       {"ql_que14101", "저체중"},
          {"ql_que14109", "당뇨병"}, {"ql_que141", "특이소견 없음"},
          {"ql_que142", "2차 건강검진에서 추가적인 설문과 상담 필요"}, {"ql_que143", "특이소견 없음"},
          {"ql_que1411", "예"},     {"ql_que1412", "아니오"},     {"ql_que1442", "아니오"},
          {"ql_que1451", "정상"},   {"ql_que1454", "최중증"},     {"ql_que1462", "시력저하"},
          {"ql_que1472", "청력저하"}, {"ql_que1483", "중증"}},
         table(page14) + QStringList{"ql_tit1471", "ql_tit1472", "ql_hra14701", "ql_hra14705", "ql_dantx85",
                                     "ql_grap811", "ql_grap825", "ql_titl833"}},
    };
    for (const Arrangement& a : arrangements) {
        // a.named is handed over as the texts to fill, so the overlap check below runs with the
        // lists and sentences at their longest.
        const npPages p = npLayout(Layout::Current, QLatin1String(a.report), a.off, a.named);
        const report::Document& d = p.doc;
        SCOPED_TRACE(a.what);
        // Whichever bands are on, the result has to fit on one sheet.
        EXPECT_EQ(d.pageCount(), 1);
        npExpectClear(d, QLatin1String(a.what));
        npExpectTexts(d, a.texts);
        for (const npBox& b : a.boxes)
            npExpectBeside(d, QString::fromLatin1(b.box), QString::fromUtf8(b.caption));
        for (const QString& name : a.named)
            EXPECT_NE(npNamed(d, name), nullptr) << name.toStdString();
        // Each light stands in its column under the column's heading, on its factor's line.
        const QString page = QLatin1String(a.report).mid(8);
        // The headings in the order of the lights' last digit: 1 is the first column, 3 the last.
        // rows follows the table's row numbers in the same way.
        const char* const columns[] = {"안    전", "경    계", "위    험"};
        static const char* const rows[] = {"비만도(체중/허리둘레)", "음주", "흡연", "운동(신체활동)", "혈압(mmHg)",
                                           "혈당(mg/dL)", "LDL콜레스테롤(mg/dL)"};
        for (int c = 0; c < 3; ++c) {
            const QList<const report::Item*> head = npWithText(d, QString::fromUtf8(columns[c]));
            // One match exactly, because head[0] stands for the column below; a second text with
            // the same words would make that choice arbitrary.
            ASSERT_EQ(head.size(), 1) << columns[c];
            for (int r = 1; r <= 7; ++r) {
                // page is the report's name after the eight letters of QuickRep, so "12" or "14".
                // With c counted from 0, row 3 under the second heading is ql_hra1232.
                const report::Item* light = npNamed(d, QStringLiteral("ql_hra%1%2%3").arg(page).arg(r).arg(c + 1));
                ASSERT_NE(light, nullptr);
                // The centre of the light is used, not its edges, so a light wider or narrower
                // than the heading still counts as long as its middle is under it.
                EXPECT_GT(light->rect.center().x(), head[0]->rect.left());
                EXPECT_LT(light->rect.center().x(), head[0]->rect.right());
                EXPECT_GT(light->rect.top(), head[0]->rect.bottom());
                // Words such as 음주 and 흡연 also caption the counselling boxes further down, so
                // there can be several hits. It is enough that one of them is on the light's line,
                // within two pixels.
                const QList<const report::Item*> factor = npWithText(d, QString::fromUtf8(rows[r - 1]));
                bool level = false;
                for (const report::Item* f : factor)
                    level = level || qAbs(f->rect.top() - light->rect.top()) < 2;
                EXPECT_TRUE(level) << rows[r - 1];
            }
        }
    }
}

TEST(NoticePages, FirstRoundNoticesPrintTheirCaptionsAndResultNames)
{
    // s is added to the item names of a column: ql_weight becomes ql_weight21 for "21". grades is
    // the stem of the grade boxes, so ql_jugt21 with "r" gives ql_jugt21r.
    struct Page {
        Layout layout;
        const char* report;
        QStringList off;
        QString s;  // suffix of the column's names
        QString grades;
    };
    // QuickRep2 holds three columns, in bands 9, 10 and 11. Two are switched off each time, which
    // leaves band 9 for suffix 21, band 10 for 22 and band 11 for 23.
    const std::vector<Page> pages = {
        {Layout::Current, "QuickRep1", {}, "", "ql_jugt1"},
        {Layout::Current, "QuickRep3", {}, "3", "ql_jugt3"},
        {Layout::Current, "QuickRep2", {"QRStringsBand10", "QRStringsBand11"}, "21", "ql_jugt21"},
        {Layout::Current, "QuickRep2", {"QRStringsBand9", "QRStringsBand11"}, "22", "ql_jugt22"},
        {Layout::Current, "QuickRep2", {"QRStringsBand9", "QRStringsBand10"}, "23", "ql_jugt23"},
        {Layout::Older, "QuickRep1", {}, "", "ql_jugt1"},
        {Layout::Older, "QuickRep2", {"QRStringsBand10", "QRStringsBand11"}, "21", "ql_jugt21"},
    };
    for (const Page& pg : pages) {
        QStringList items;
        // The labels to fill come from the same column descriptions the program offers, matched by
        // suffix, so the test does not carry a list of its own.
        for (const NoticeColumn& c : NoticeColumns(pg.layout))
            if (c.items == pg.s)
                items = NoticeItemLabels(c, pg.layout);
        // Without a column for the suffix there would be nothing to fill, and the overlap check
        // would pass over an almost empty page.
        ASSERT_FALSE(items.isEmpty());
        const npPages p = npLayout(pg.layout, QLatin1String(pg.report), pg.off, items);
        const report::Document& d = p.doc;
        const std::string what = std::string(pg.report) + " " + pg.s.toStdString() +
                                 (pg.layout == Layout::Older ? " older" : "");
        SCOPED_TRACE(what);
        npExpectClear(d, QString::fromStdString(what));
        npExpectTexts(d, {"과거병력", "외상 및 후유증", "진단여부", "약물치료여부", "생활습관", "일반상태"});
        const bool older = pg.layout == Layout::Older;
        // grades and captions below are parallel lists: entry i of one belongs to entry i of the
        // other, so a change has to be made in both. The layouts differ in their letters as well
        // as in the wording; r2 exists only in the older one and d3 only in the current one.
        const QStringList grades = older ? QStringList{"a", "b", "c", "r1", "r2", "d1", "d2"}
                                         : QStringList{"a", "b", "c", "r", "d1", "d2", "d3"};
        const QStringList captions =
            older ? QStringList{"정상A", "정상B", "건강주의(C)", "일반 질환의심(R1)", "고혈압·당뇨병 질환의심(R2)", "직업병(D1)",
                                "일반질병(D2)"}
                  : QStringList{"정상A", "정상B", "일반질환의심", "고혈압 또는 당뇨병 질환의심(2차검진대상자)", "직업병(D1)",
                                "일반질병(D2)", "유질환자"};
        for (int i = 0; i < grades.size(); ++i)
            npExpectBeside(d, pg.grades + grades[i], captions[i]);
        const bool combined = QLatin1String(pg.report) == u"QuickRep2";
        // The visit box is named in three ways: ql_exmtp211 on the combined page for suffix 21,
        // ql_exmt01 where the suffix is empty, and ql_exmt31 for suffix 3.
        npExpectBeside(d, combined ? "ql_exmtp" + pg.s + "1" : pg.s.isEmpty() ? "ql_exmt01" : "ql_exmt" + pg.s + "1",
                       "내원");
        if (combined)
            npExpectTexts(d, {"업무수행 적합여부"});
        npExpectBefore(d, "체중(kg)", "ql_weight" + pg.s);
        npExpectBefore(d, "공복혈당(mg/dL)", "ql_bloval" + pg.s);
        // The filtration rate belongs to the older layout alone. In the current one the caption
        // must be absent, not merely empty.
        if (older)
            npExpectBefore(d, "신사구체여과율(GFR)", "ql_gfrval" + pg.s);
        else
            EXPECT_TRUE(npWithText(d, "신사구체여과율(GFR)").isEmpty());
    }
    // The table page is checked apart from the loop, since it has neither a suffix nor column
    // labels to fill.
    const npPages table = npLayout(Layout::Current, "QuickRep9");
    npExpectClear(table.doc, "QuickRep9");
    npExpectTexts(table.doc, {"(          ) 건강진단개인표(1차 검진)", "[일반건강진단의 판정구분]"});
    npExpectBeside(table.doc, "ql_exmtp1", "내원");
    npExpectBeside(table.doc, "ql_jugt9r", "고혈압 또는 당뇨병 질환의심(2차검진대상자)");
}
