/*
 * Builds, fills and outputs a two-page A4 health notice. Print makes a fresh form with MakeNotice,
 * passes it to Fill with the request, lays it out, then hands the document to the caller's sender
 * or to the normal output. The page builders and Fill share no objects for the labels, only their
 * names: a box drawn under a name on a page is reset through lonBoxes and marked in Fill under the
 * same name. A renamed or added box therefore has to change in all three places. ResidentText and
 * NoticeDate are separate text helpers; Fill prints the request's fields as it receives them.
 */
#include "reports/LifeOlderNotice.h"

#include <QFileInfo>
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "reports/NoticeRules.h"
#include "reports/StampPicture.h"

namespace lifeoldnotice {

namespace {

// Body font of both pages, built on first use and handed out by reference afterwards. The widths
// in lonWidth are tuned to a size, so a change here calls for a look at those too.
const report::Font& lonFont()
{
    static const report::Font f = report::Font::pt(QStringLiteral("굴림체"), 8);
    return f;
}

const report::Font& lonBold()
{
    static const report::Font f = report::Font::pt(QStringLiteral("굴림체"), 9).setBold();
    return f;
}

// The width a text takes in the notice's font, roughly: Hangul and symbols
// wider than Latin letters and digits.
double lonWidth(const QString& t)
{
    // The sum is in millimetres, the unit of the pages. The split at U+1100 puts Hangul and signs
    // such as the box character on the wide side. "낮음(0~3점)" has three wide and five narrow
    // characters: 3 * 2.9 + 5 * 1.5 = 16.2.
    double w = 0;
    for (const QChar c : t)
        w += c.unicode() >= 0x1100 ? 2.9 : 1.5;
    return w;
}

// One tick box: the label name under which Fill finds it, and the UTF-8 caption printed to its
// right. Both are plain pointers, here to string literals, so nothing is owned.
struct LonBox {
    const char* name;
    const char* caption;
};

// Lays a page out line by line; boxes flow along a line after its caption.
class LonWriter {
public:
    LonWriter(report::Band& band, const QString& prefix) : band_(band), prefix_(prefix) {}
    // Top of the next free line, in millimetres from the top of the band. The page builders set it
    // to 16 to clear the title and logo, and read it back where they place labels by hand.
    double y = 0;

    // Writes one fixed label and moves down by h. With h = 0 the position stays, so that what
    // follows lands on the same line.
    void text(const QString& t, double x, const report::Font& font = lonFont(), double h = 5)
    {
        // The estimate gets 2 mm of slack and a floor of 4 mm, so an empty text still yields a
        // label with a width.
        band_.addLabel(fixedName(), {x, y, std::max(4.0, lonWidth(t) + 2), 4.2}, t, font);
        y += h;
    }
    // A rule across the page with the bold text below it; the whole takes 1 + 1 + 5.4 = 7.4 mm. An
    // empty text leaves just the rule and the gap.
    void heading(const QString& t)
    {
        y += 1;
        band_.addHLine(fixedName(), {0, y, 190, 0});
        y += 1;
        text(t, 2, lonBold(), 5.4);
    }
    // A caption at 8, the boxes after it from 34, wrapping at the page's edge.
    void boxes(const QString& caption, std::initializer_list<LonBox> list, double from = 34)
    {
        // The caption starts at 8 and ends 1 mm before the first box: 25 mm wide for the default
        // 34, 31 mm for 40.
        if (!caption.isEmpty())
            band_.addLabel(fixedName(), {8, y, from - 9, 4.2}, caption, lonFont());
        double x = from;
        for (const LonBox& b : list) {
            const QString c = QString::fromUtf8(b.caption);
            // Space for the square, the caption and a gap before the next box.
            const double w = 4 + lonWidth(c) + 3;
            // The nicotine prescription line shows the wrap: its boxes start at 34, 58.5, 116.7
            // and 138.2, and the fourth needs 56.6, which would end at 194.8, so it moves to a new
            // row at 34. The test x > from keeps a box too wide for a whole row where it is,
            // instead of leaving an empty row above it.
            if (x + w > 188 && x > from) {
                x = from;
                y += 4.6;
            }
            // The square carries the given name because Fill swaps its character; the caption
            // beside it gets a running name, as nothing addresses it later.
            band_.addLabel(QLatin1String(b.name), {x, y, 3.6, 4.2}, QStringLiteral("□"), lonFont());
            band_.addLabel(fixedName(), {x + 3.8, y, lonWidth(c) + 1, 4.2}, c, lonFont());
            x += w;
        }
        // Applied once after the last row, also when the list wrapped. value() goes back by this
        // same amount, so the two numbers must stay equal.
        y += 4.8;
    }
    // A value label at x on the line just written.
    void value(const char* name, double x, double w)
    {
        // Steps back over the advance made by boxes(), which means the last row of a wrapped list.
        // After text(), which moves 5 by default, the label sits 0.2 mm below its caption. The
        // vertical position is not changed, so this must directly follow the line it belongs to.
        band_.addLabel(QLatin1String(name), {x, y - 4.8, w, 4.2}, {}, lonFont());
    }
    void memo(const char* name, double h, double x = 30)
    {
        // The right edge stays at 188 whatever x is, the same limit at which boxes wrap.
        report::Memo& m = band_.addMemo(QLatin1String(name), {x, y, 188 - x, h}, lonFont());
        m.setWrap(true);
        y += h + 1;
    }
    void captionedMemo(const QString& caption, const char* name, double h)
    {
        // The caption does not move y, so the memo starts level with it; it ends at 35 and the
        // memo begins at 36.
        band_.addLabel(fixedName(), {8, y, 27, 4.2}, caption, lonFont());
        memo(name, h, 36);
    }

private:
    // Running names such as lon1_1, lon1_2. The prefix differs between the pages, which keeps the
    // names apart within the one form.
    QString fixedName() { return prefix_ + QString::number(++n_); }
    report::Band& band_;
    QString prefix_;
    int n_ = 0;
};

// Draws the three header lines, 5 mm apart, at the writer's position and moves it 15 mm on. The
// four names belong to the value labels that Fill writes; captions get the same name with a
// suffix, so passing different names for each page keeps the captions distinct as well.
void lonHeader(LonWriter& w, report::Band& b, const char* name, const char* resno, const char* dept, const char* cust)
{
    const double y = w.y;
    b.addLabel(QLatin1String(name) + QStringLiteral("_c"), {4, y, 16, 4.2}, QStringLiteral("성    명"), lonFont());
    b.addLabel(QLatin1String(name), {22, y, 40, 4.2}, {}, lonFont());
    b.addLabel(QLatin1String(resno) + QStringLiteral("_c"), {70, y, 22, 4.2}, QStringLiteral("주민등록번호"), lonFont());
    b.addLabel(QLatin1String(resno), {94, y, 44, 4.2}, {}, lonFont());
    b.addLabel(QLatin1String(dept) + QStringLiteral("_c"), {4, y + 5, 16, 4.2}, QStringLiteral("부 서 명"), lonFont());
    b.addLabel(QLatin1String(dept), {22, y + 5, 44, 4.2}, {}, lonFont());
    b.addLabel(QLatin1String(cust) + QStringLiteral("_c"), {70, y + 5, 22, 4.2}, QStringLiteral("사업장명"), lonFont());
    b.addLabel(QLatin1String(cust), {94, y + 5, 60, 4.2}, {}, lonFont());
    b.addLabel(QLatin1String(name) + QStringLiteral("_b"), {4, y + 10, 16, 4.2}, QStringLiteral("지 점 명"), lonFont());
    b.addLabel(QLatin1String(name) + QStringLiteral("_d"), {70, y + 10, 60, 4.2}, QStringLiteral("(보장기관기호)"),
               lonFont());
    b.addLabel(QLatin1String(name) + QStringLiteral("_e"), {130, y + 10, 40, 4.2}, QStringLiteral("(보장기관명)"), lonFont());
    w.y = y + 15;
}

// Lays out page one from top to bottom. Most positions follow from the writer, so inserting a line
// pushes down all that comes after it, including the foot, which is placed relative to the final
// y.
void lonPage1(report::Band& b)
{
    LonWriter w(b, QStringLiteral("lon1_"));
    b.addImage(QStringLiteral("QRImage1"), {2, 0, 28.8, 13.2}).setStretch();
    b.addLabel(QStringLiteral("ql_title"), {0, 4, 190, 8}, QStringLiteral("생애전환기 2차 건강진단 결과 통보서(만40세)"),
               report::Font::pt(QStringLiteral("굴림체"), 15).setBold())
        .setAlign(report::Align::Center);
    w.y = 16;
    lonHeader(w, b, "ql_patnme", "ql_resno", "ql_deptnm", "ql_custnm");
    w.heading(QStringLiteral("생활습관검사(평가 및 처방)결과"));
    w.text(QStringLiteral("흡    연"), 2, lonBold());
    w.boxes(QStringLiteral("니코틴의존도"), {{"ql_val111", "낮음(0~3점)"}, {"ql_val112", "중간 정도(4~6점)"}, {"ql_val113", "높음(7~10점)"}});
    w.boxes(QStringLiteral("처    방"), {{"ql_val121", "상담 및 교육"}, {"ql_val122", "니코틴 대체 요법(껌, 패치, 사탕 등)"},
                                     {"ql_val123", "부프로피온"}, {"ql_val124", "연계(금연 클리닉 또는 금연 콜센터)"}});
    w.text(QStringLiteral("음 주"), 2, lonBold());
    w.boxes(QStringLiteral("평    가"), {{"ql_val211", "적정 음주"}, {"ql_val212", "위험 음주"},
                                     {"ql_val213", "고위험 음주(알코올 남용, 알코올 의존)"}});
    w.boxes(QStringLiteral("처    방"), {{"ql_val221", "상담 및 교육"}, {"ql_val222", "약물 치료"}, {"ql_val223", "연계(금주 단체, 금주 클리닉)"}});
    w.text(QStringLiteral("운    동"), 2, lonBold());
    w.boxes(QStringLiteral("평    가"), {{"ql_val311", "부족"}, {"ql_val312", "기본"}, {"ql_val313", "충분"}});
    w.boxes(QStringLiteral("종  류 :"), {{"ql_val321", "빠르게 걷기"}, {"ql_val322", "수영"}, {"ql_val323", "등산"},
                                      {"ql_val324", "에어로빅"}, {"ql_val325", "스트레칭"}, {"ql_val326", "근력 운동"},
                                      {"ql_val327", "기타(                    )"}, {"ql_val328", "연계"}});
    w.value("ql_val320", 34 + 7 * 0 + 130, 24);
    w.boxes(QStringLiteral("시  간 :"), {{"ql_val331", "10분"}, {"ql_val332", "15~30분"}, {"ql_val333", "30분 이상"},
                                      {"ql_val334", "기타(                    )"}});
    // The x is a fixed number meant for the brackets of the fourth box. That box starts at 34 +
    // 12.9 + 17.4 + 20.2 = 84.5, its caption at 88.3. A longer caption in front of it would shift
    // the brackets but not this label.
    w.value("ql_val330", 93, 24);
    w.boxes(QStringLiteral("빈  도 :"), {{"ql_val341", "주 1~2회"}, {"ql_val342", "주 3~4회"}, {"ql_val343", "주 5회 이상"}});
    w.text(QStringLiteral("영    양"), 2, lonBold());
    w.boxes(QStringLiteral("평    가"), {{"ql_val411", "나쁨"}, {"ql_val412", "보통"}, {"ql_val413", "양호"}});
    w.boxes({}, {{"ql_val420", "더 드십시오 :"}, {"ql_val421", "유제품"}, {"ql_val422", "단백질류"}, {"ql_val423", "야채와 과일"}});
    w.boxes({}, {{"ql_val430", "줄이십시오 :"}, {"ql_val431", "지방"}, {"ql_val432", "단순당"}, {"ql_val433", "염분(소금)"}});
    w.boxes({}, {{"ql_val440", "올바른 식사습관 :"}, {"ql_val441", "아침 식사 거르지 않기"}, {"ql_val442", "골고루 먹기"}});
    w.boxes({}, {{"ql_val450", "연계 (영양 교실)"}});
    w.text(QStringLiteral("비    만"), 2, lonBold());
    w.boxes(QStringLiteral("체질량 지수"), {{"ql_val511", "저체중"}, {"ql_val512", "정상 체중"}, {"ql_val513", "비만"}, {"ql_val514", "고도비만"}});
    w.boxes(QStringLiteral("허리둘레"), {{"ql_val521", "복부비만"}});
    w.boxes(QStringLiteral("처    방"), {{"ql_val531", "식사량을 줄이십시오"}, {"ql_val532", "간식과 야식을 줄이십시오"},
                                     {"ql_val533", "음주양과 횟수를 줄이십시오"}, {"ql_val534", "외식이나 패스트푸드를 줄이십시오"},
                                     {"ql_val535", "운동 처방을 참고하십시오"}, {"ql_val536", "연계(비만 클리닉)"},
                                     {"ql_val537", "기타(                    )"}});
    w.value("ql_val530", 150, 30);
    w.heading(QStringLiteral("당뇨병, 고혈압 검사 결과"));
    w.text(QStringLiteral("공복혈당 :            mg/dl"), 8);
    w.value("ql_bolval", 24, 14);
    w.text(QStringLiteral("측정혈압 :                  mmHg"), 8);
    w.value("ql_pulval", 24, 24);
    w.boxes(QStringLiteral("진단결과"), {{"ql_bol111", "정상"}, {"ql_bol112", "공복혈당장애"}, {"ql_bol113", "당뇨병"}});
    w.boxes({}, {{"ql_pul111", "정상"}, {"ql_pul112", "고혈압 전단계"}, {"ql_pul113", "고혈압"}});
    w.boxes(QStringLiteral("치료계획"), {{"ql_bol211", "다음 건강검진시 확인"}, {"ql_bol212", "운동과 식이 조절하며 2-3개월 후 재검"},
                                     {"ql_bol213", "약물 치료 필요"}});
    w.boxes({}, {{"ql_pul211", "다음 건강검진시 확인"}, {"ql_pul212", "운동과 식이 조절하며 2-3개월 후 재검"},
                 {"ql_pul213", "약물 치료 필요"}});
    w.heading(QStringLiteral("판    정"));
    w.captionedMemo(QStringLiteral("질환별 판정"), "qm_jugtyp", 12);
    w.text(QStringLiteral("종합판정"), 8);
    w.value("ql_jugnme", 30, 150);
    w.captionedMemo(QStringLiteral("소견 및 조치사항"), "qm_jugtxt", 16);
    // No text: only the rule that separates the foot from the judgement.
    w.heading({});
    const double y = w.y;
    // The foot has two to three columns side by side, which the line-by-line writer cannot place,
    // so its labels are set by hand. Their names carry an f after the prefix and cannot meet the
    // writer's running numbers.
    auto fixed = [&b](const char* name, const QRectF& r, const QString& t) { b.addLabel(QLatin1String(name), r, t, lonFont()); };
    fixed("lon1_f1", {4, y, 24, 4.2}, QStringLiteral("요양기관기호"));
    fixed("lon1_f2", {4, y + 5, 24, 4.2}, QStringLiteral("건강진단기관명"));
    fixed("lon1_f3", {4, y + 10, 24, 4.2}, QStringLiteral("건강진단장소"));
    fixed("lon1_f4", {30, y + 10, 20, 4.2}, QStringLiteral("내원"));
    fixed("lon1_f5", {70, y, 24, 4.2}, QStringLiteral("건강진단일자"));
    fixed("lon1_f6", {70, y + 5, 24, 4.2}, QStringLiteral("종합판정일자"));
    fixed("lon1_f7", {70, y + 10, 24, 4.2}, QStringLiteral("통 보 일 자"));
    b.addLabel(QStringLiteral("ql_orddat"), {96, y, 24, 4.2}, {}, lonFont());
    b.addLabel(QStringLiteral("ql_jugdat"), {96, y + 5, 24, 4.2}, {}, lonFont());
    b.addLabel(QStringLiteral("ql_prndat"), {96, y + 10, 24, 4.2}, {}, lonFont());
    fixed("lon1_f8", {126, y, 10, 4.2}, QStringLiteral("판정"));
    fixed("lon1_f9", {126, y + 5, 10, 4.2}, QStringLiteral("의사"));
    fixed("lon1_f10", {138, y, 16, 4.2}, QStringLiteral("면허번호"));
    fixed("lon1_f11", {138, y + 5, 16, 4.2}, QStringLiteral("의 사 명"));
    b.addLabel(QStringLiteral("ql_liceno"), {155, y, 24, 4.2}, {}, lonFont());
    b.addLabel(QStringLiteral("ql_doctor"), {155, y + 5, 22, 4.2}, {}, lonFont());
    fixed("lon1_f12", {178, y + 5, 8, 4.2}, QStringLiteral("(인)"));
    // Starts above the line and overlaps the seal mark drawn just before it, as a stamp does on
    // paper.
    b.addImage(QStringLiteral("QRImage3"), {176, y - 1, 8.7, 8.7}).setStretch();
}

void lonPage2(report::Band& b)
{
    LonWriter w(b, QStringLiteral("lon2_"));
    b.addImage(QStringLiteral("QRImage2"), {2, 0, 28.8, 13.2}).setStretch();
    b.addLabel(QStringLiteral("ql_title2"), {0, 4, 190, 8}, QStringLiteral("생애전환기 2차 건강진단 결과 통보서(만40세)"),
               report::Font::pt(QStringLiteral("굴림체"), 15).setBold())
        .setAlign(report::Align::Center);
    w.y = 16;
    lonHeader(w, b, "ql_patnm2", "ql_resno2", "ql_dptnm2", "ql_cstnm2");
    w.heading(QStringLiteral("◈ 1차 건강진단 결과 요약 (질환별 검사 항목 양성 소견 중심으로 기재)"));
    w.memo("qm_jugtx1", 40, 6);
    w.heading(QStringLiteral("◈ 뇌·심혈관계질환(뇌졸중, 심근경색, 고혈압, 당뇨병) 위험도 평가 및 상담"));
    w.memo("qm_jugtx2", 30, 6);
    w.heading(QStringLiteral("◈ 기타 권고 사항"));
    w.memo("qm_jugtx3", 30, 6);
    w.heading(QStringLiteral("◈ 정신건강검사 결과"));
    w.boxes(QStringLiteral("우울증(만 40세)"),
            {{"ql_rslt11", "특이소견 없음(0-20점)"}, {"ql_rslt12", "경계상태(21-24점)"},
             {"ql_rslt13", "우울증 의심(25-60점, 정신과에서 추가적인 진찰과 상담 필요)"}},
            40);
    w.boxes(QStringLiteral("우울증(만 66세)"),
            {{"ql_rslt21", "특이소견 없음(0-9점)"}, {"ql_rslt22", "경계상태(10-11점)"},
             {"ql_rslt23", "우울증 의심(12-15점, 정신과에서 추가적인 진찰과 상담 필요)"}},
            40);
    // Height 0 keeps the position, so the boxes that follow without a caption stand on the same
    // line as this text, from 40 onwards.
    w.text(QStringLiteral("인지기능장애(치매)"), 8, lonFont(), 0);
    w.boxes({}, {{"ql_rslt31", "특이소견 없음(0-5점)"}, {"ql_rslt32", "인지기능저하(6-30점, 정신과 또는 신경과에서 추가적인 진찰과 상담 필요)"}},
            40);
    w.text(QStringLiteral("(만 66세)"), 8);
    w.heading(QStringLiteral("◈ 정신건강검사 권고"));
    w.memo("qm_jugtx4", 30, 6);
}

// Names of the tick boxes of both pages, built once. Fill empties exactly these before marking; a
// box left out of the list would keep its mark when a form is filled a second time.
const QStringList& lonBoxes()
{
    static const QStringList names = [] {
        QStringList n;
        for (const char* b :
             {"111", "112", "113", "121", "122", "123", "124", "211", "212", "213", "221", "222", "223", "311", "312",
              "313", "321", "322", "323", "324", "325", "326", "327", "328", "331", "332", "333", "334", "341", "342",
              "343", "411", "412", "413", "420", "421", "422", "423", "430", "431", "432", "433", "440", "441", "442",
              "450", "511", "512", "513", "514", "521", "531", "532", "533", "534", "535", "536", "537"})
            n << QStringLiteral("ql_val") + QLatin1String(b);
        for (const char* b : {"bol111", "bol112", "bol113", "pul111", "pul112", "pul113", "bol211", "bol212", "bol213",
                              "pul211", "pul212", "pul213", "rslt11", "rslt12", "rslt13", "rslt21", "rslt22", "rslt23",
                              "rslt31", "rslt32"})
            n << QStringLiteral("ql_") + QLatin1String(b);
        return n;
    }();
    return names;
}

// Clears first, so an empty path or a missing file leaves the image blank rather than showing the
// picture of an earlier fill.
void lonPicture(report::Form& f, const QString& image, const QString& file)
{
    f.image(image).clearPicture();
    if (!file.isEmpty() && QFileInfo(file).isFile())
        f.setPicture(image, file);
}

}  // namespace

// Shows six digits, a hyphen and the seventh, then sex and age; the remaining digits are dropped.
// "1234567890123" with "M" and "40" gives "123456-7(M/40)". A number under seven characters is
// printed as it is. The input is expected without a hyphen.
QString ResidentText(const QString& resno, const QString& sex, const QString& age)
{
    const QString r = resno.trimmed();
    const QString number = r.size() >= 7 ? r.left(6) + u'-' + r.mid(6, 1) : r;
    return number + u'(' + sex + u'/' + age + u')';
}

// Two days after the judgement date, which may come with or without hyphens: "20240228" gives
// "2024-03-01", 2024 being a leap year. Empty or unreadable input gives an empty text.
QString NoticeDate(const QString& judgeDate)
{
    // remove() changes the string in place, hence the copy of the const argument.
    const QString d = QString(judgeDate).remove(u'-').trimmed();
    const QDate date = QDate::fromString(d, QStringLiteral("yyyyMMdd"));
    return date.isValid() ? date.addDays(2).toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

std::unique_ptr<report::Form> MakeNotice()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TJUG041F2"));
    const char* pages[] = {"QuickRep1", "QuickRep2"};
    for (int i = 0; i < 2; ++i) {
        report::Report& r = form->addReport(QLatin1String(pages[i]), report::PageSetup::a4Portrait().margins(10, 10, 10, 10),
                                            report::Unit::Mm);
        r.font = lonFont();
        // One band holds the whole page: A4 is 297 mm high, less two margins of 10 leaves 277, and
        // 275 fits in it.
        report::Band& b = r.addTitle(QStringLiteral("QRBand%1").arg(i + 1), 275);
        if (i == 0)
            lonPage1(b);
        else
            lonPage2(b);
        const QString logo = i == 0 ? QStringLiteral("QRImage1") : QStringLiteral("QRImage2");
        // The logo path is looked up when the handler runs, not when the form is built. The image
        // name is captured by value because the local variable is gone by then.
        r.onBeforePrint([logo](report::Report& rep) { lonPicture(rep.form(), logo, G_LogoImage); });
    }
    return form;
}

// Resets the form, then writes the request into it. Marks are only ever added after the reset, so
// the order of the two parts matters.
void Fill(report::Form& f, const Request& r)
{
    const lifesheet::Controls& c = r.controls;
    auto mark = [&f](const char* name, bool on = true) {
        if (on)
            f.setText(QLatin1String(name), QStringLiteral("■"));
    };
    // Chosen index of a radio group, or -1 when the controls have no entry for it.
    auto item = [&c](const char* group) {
        const auto it = c.radios.constFind(QLatin1String(group));
        return it == c.radios.constEnd() ? -1 : *it;
    };
    auto box = [&c](const char* name) { return c.boxes.value(QLatin1String(name)); };
    auto text = [&c](const char* name) { return c.texts.value(QLatin1String(name)).trimmed(); };
    // Marks the box at the position of the chosen item. With -1 or an index past the list nothing
    // is marked, so the order of the names must follow the order of the radio items.
    auto marks = [&](const char* group, std::initializer_list<const char*> names) {
        const int i = item(group);
        if (i >= 0 && i < int(names.size()))
            mark(names.begin()[i]);
    };

    // Reset.
    for (const QString& b : lonBoxes())
        f.setText(b, QStringLiteral("□"));
    // The three value labels are written further down only under a condition, so they need
    // emptying here.
    for (const char* l : {"ql_val320", "ql_val330", "ql_val530", "ql_jugnme"})
        f.setText(QLatin1String(l), {});
    for (const char* m : {"qm_jugtyp", "qm_jugtxt", "qm_jugtx1", "qm_jugtx2", "qm_jugtx3", "qm_jugtx4"})
        f.memo(QLatin1String(m)).clear();

    // The header appears on both pages under different names; each value is written to its pair of
    // labels.
    for (const auto& [page1, page2, value] :
         {std::tuple<const char*, const char*, QString>{"ql_patnme", "ql_patnm2", r.name},
          {"ql_resno", "ql_resno2", r.resident},
          {"ql_deptnm", "ql_dptnm2", r.department},
          {"ql_custnm", "ql_cstnm2", r.workplaceName}}) {
        f.setText(QLatin1String(page1), value);
        f.setText(QLatin1String(page2), value);
    }
    f.setText(QStringLiteral("ql_orddat"), r.orddat);
    f.setText(QStringLiteral("ql_jugdat"), r.jugdat);
    f.setText(QStringLiteral("ql_prndat"), r.prndat);
    f.setText(QStringLiteral("ql_liceno"), r.licence);
    f.setText(QStringLiteral("ql_doctor"), r.doctorName);
    lonPicture(f, QStringLiteral("QRImage3"), stamppicture::PathOf(r.doctorCode));

    // A section is filled only when its tab is among the shown ones; otherwise its boxes stay
    // empty even if the controls still hold answers.
    if (r.shownTabs.contains(QStringLiteral("1"))) {
        marks("rg_ans121", {"ql_val111", "ql_val112", "ql_val113"});
        mark("ql_val121", box("cbx_ans131"));
        mark("ql_val122", box("cbx_ans132"));
        mark("ql_val123", box("cbx_ans133"));
        mark("ql_val124", box("cbx_ans134"));
    }
    if (r.shownTabs.contains(QStringLiteral("2"))) {
        // Four items fall on three boxes, and not in printed order: items 1 and 3 both mark
        // ql_val213, while item 2 marks ql_val212.
        marks("rg_ans211", {"ql_val211", "ql_val213", "ql_val212", "ql_val213"});
        // Five separate answers share one printed box; a single one is enough to mark it.
        mark("ql_val221", box("cbx_an2201") || box("cbx_an2202") || box("cbx_an2203") || box("cbx_an2204") ||
                              box("cbx_an2205"));
        mark("ql_val222", box("cbx_ans222") || box("cbx_ans223"));
        // The referral box has no control of its own: it is marked when the section's remark holds
        // more than blanks. Sections 3, 4 and 5 work the same way.
        mark("ql_val223", !text("mm_remak2").isEmpty());
    }
    if (r.shownTabs.contains(QStringLiteral("3"))) {
        marks("rg_ans311", {"ql_val311", "ql_val312", "ql_val313"});
        // The numbers of controls and boxes do not run in parallel here: 314 goes to ql_val322 and
        // 313 to ql_val323. Follow the pairs, not the sequence.
        mark("ql_val321", box("cbx_ans311") || box("cbx_ans312"));
        mark("ql_val322", box("cbx_ans314"));
        mark("ql_val323", box("cbx_ans313"));
        mark("ql_val324", box("cbx_ans317") || box("cbx_ans318"));
        mark("ql_val325", box("cbx_ans319"));
        mark("ql_val326", box("cbx_ans320"));
        // The free text is printed only with its box ticked, so text left in the field of an
        // unticked box does not reach the notice.
        if (box("cbx_ans321")) {
            mark("ql_val327");
            f.setText(QStringLiteral("ql_val320"), text("ed_ans321"));
        }
        mark("ql_val328", !text("mm_remak3").isEmpty());
        marks("rg_ans322", {"ql_val331", "ql_val332", "ql_val333", "ql_val334"});
        // Index 3 is the fourth choice, the one with brackets for a text of its own.
        if (item("rg_ans322") == 3)
            f.setText(QStringLiteral("ql_val330"), text("ed_ans322"));
        marks("rg_ans323", {"ql_val341", "ql_val342", "ql_val343"});
    }
    if (r.shownTabs.contains(QStringLiteral("4"))) {
        marks("rg_ans411", {"ql_val411", "ql_val412", "ql_val413"});
        mark("ql_val421", box("cbx_an4201"));
        mark("ql_val422", box("cbx_an4202"));
        mark("ql_val423", box("cbx_an4203") || box("cbx_an4204"));
        // The group's leading box is derived: it is marked as soon as one of the boxes under it
        // is. The same holds for ql_val430 and ql_val440, whose conditions must list the same
        // controls as their members.
        mark("ql_val420", box("cbx_an4201") || box("cbx_an4202") || box("cbx_an4203") || box("cbx_an4204"));
        mark("ql_val431", box("cbx_an4205") || box("cbx_an4206"));
        mark("ql_val432", box("cbx_an4207"));
        mark("ql_val433", box("cbx_an4208"));
        mark("ql_val430", box("cbx_an4205") || box("cbx_an4206") || box("cbx_an4207") || box("cbx_an4208"));
        mark("ql_val441", box("cbx_an4209"));
        mark("ql_val442", box("cbx_an4210"));
        mark("ql_val440", box("cbx_an4209") || box("cbx_an4210"));
        mark("ql_val450", !text("mm_remak4").isEmpty());
    }
    if (r.shownTabs.contains(QStringLiteral("5"))) {
        marks("rg_ans511", {"ql_val511", "ql_val512", "ql_val513", "ql_val514"});
        // Only the first item marks the box; a different item or no choice leaves it empty.
        mark("ql_val521", item("rg_ans521") == 0);
        mark("ql_val531", box("cbx_ans551"));
        mark("ql_val532", box("cbx_ans552"));
        mark("ql_val533", box("cbx_ans555"));
        // Crossed with the line before: control 555 belongs to ql_val533 and 553 to ql_val534.
        mark("ql_val534", box("cbx_ans553"));
        mark("ql_val535", box("cbx_ans556"));
        if (box("cbx_ans559")) {
            mark("ql_val537");
            f.setText(QStringLiteral("ql_val530"), text("ed_ans559"));
        }
        mark("ql_val536", !text("mm_remak5").isEmpty());
    }

    // From here on the values do not depend on the shown tabs.
    f.setText(QStringLiteral("ql_bolval"), text("ed_bolval"));
    const QString s = text("ed_pulvl1"), d = text("ed_pulvl2");
    // Printed only as a pair: "120" and "80" give "120 / 80", while a single reading leaves the
    // field empty.
    f.setText(QStringLiteral("ql_pulval"), !s.isEmpty() && !d.isEmpty() ? s + QStringLiteral(" / ") + d : QString());
    marks("rg_bolv21", {"ql_bol111", "ql_bol112", "ql_bol113"});
    marks("rg_pulv21", {"ql_pul111", "ql_pul112", "ql_pul113"});
    mark("ql_bol211", box("cbx_bolv31"));
    mark("ql_bol212", box("cbx_bolv32"));
    mark("ql_bol213", box("cbx_bolv33"));
    mark("ql_pul211", box("cbx_pulv31"));
    mark("ql_pul212", box("cbx_pulv32"));
    mark("ql_pul213", box("cbx_pulv33"));

    // Sources and targets are numbered differently: mm_jugtxt fills qm_jugtyp, mm_jugtx2 fills
    // qm_jugtxt, and mm_jugtx6 fills the first memo of page two.
    f.setText(QStringLiteral("qm_jugtyp"), text("mm_jugtxt"));
    f.setText(QStringLiteral("ql_jugnme"), text("ed_jugnme"));
    f.setText(QStringLiteral("qm_jugtxt"), text("mm_jugtx2"));
    f.setText(QStringLiteral("qm_jugtx1"), text("mm_jugtx6"));
    f.setText(QStringLiteral("qm_jugtx2"), text("mm_jugtx3"));
    f.setText(QStringLiteral("qm_jugtx3"), text("mm_jugtx4"));
    f.setText(QStringLiteral("qm_jugtx4"), text("mm_jugtx5"));

    // Without answers the three boxes stay empty. Otherwise the box number completes the name, so
    // 2 marks ql_rslt12. The temporary Latin-1 bytes live until the end of the statement, long
    // enough for mark(), which does not keep the pointer.
    if (r.depression20)
        mark(QStringLiteral("ql_rslt1%1").arg(notice::Depression20Box(notice::Depression20Score(*r.depression20)))
                 .toLatin1()
                 .constData());
    if (r.depression15)
        mark(QStringLiteral("ql_rslt2%1").arg(notice::Depression15Box(notice::Depression15Score(*r.depression15)))
                 .toLatin1()
                 .constData());
    if (r.cognition)
        mark(notice::DigitSum(*r.cognition, 15) <= 5 ? "ql_rslt31" : "ql_rslt32");
}

// Runs the whole path for one request with a form of its own, so nothing carries over between
// notices. Filling must come before the layout, which takes the form's content into the document.
report::OutputResult Print(const Request& r, bool preview, const Sender& send)
{
    std::unique_ptr<report::Form> form = MakeNotice();
    Fill(*form, r);
    const report::Document doc = report::layout(*form);
    // A given sender replaces the normal output entirely; the preview flag and the job name then
    // have no effect.
    if (send)
        return send(doc);
    report::Output out;
    out.preview = preview;
    out.jobName = r.name;
    return out.run(doc);
}

}  // namespace lifeoldnotice
