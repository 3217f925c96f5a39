/*
 * Draws five A4 prescription sheets on one form, fills the one that matches the visit's type and
 * sends it to a caller's sender or the output. The table in lpsSheets ties the label names on each
 * sheet to the input controls that feed them, and the lps builder functions draw labels under
 * those same names, so a name changed in one place must change in the other. Print runs
 * MakeSheets, then Fill, then the layout, in that order. Fill resets the whole form before it
 * writes, so a form can be filled again without carrying over marks from the previous request.
 */
#include "reports/LifePrescriptionSheets.h"

#include <QFileInfo>
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "reports/StampPicture.h"

namespace lifesheet {

namespace {

// One tick box to draw: the label name under which Fill finds the box again, and the UTF-8 caption
// printed beside it.
struct LpsBox {
    const char* name;
    const char* caption;  // "\n" parts print on lines of their own
};

// What marks the sheets: a radio group's items in order of the group, or a box.
struct LpsRadio {
    // Looked up in Controls::radios. A group absent from there marks no box.
    const char* group;
    // The position in this list is the radio item, which need not follow the numbers in the names
    // or the print order.
    QStringList boxes;
};
// Holds QString rather than const char* because lpsRun composes the names at run time, and a raw
// pointer would have no lasting owner.
struct LpsTick {
    QString box, label;
};
// A value label: the control's text, trimmed, while its condition holds
// (`box` ticked, or the radio group on `item`; neither: always).
struct LpsValue {
    const char* label;
    const char* control;
    // Tested before `group`: when both are set, only the box decides.
    const char* box = nullptr;
    const char* group = nullptr;
    // Compared only when `group` is set, so the default -1 has no effect on unconditional values
    // or those tied to a box.
    int item = -1;
};

// One row of the table: the report, the names of its fixed labels and pictures, and the
// control-to-label links. Names share one form and are looked up without the report, which is why
// each sheet has its own, such as ql_orddat and ql_orddt2.
struct LpsSheet {
    const char* report;
    const char* title;
    const char* titleLabel;
    const char *logo, *stamp, *doctor;
    const char *orddat, *patnme, *sextyp;
    QList<LpsRadio> radios;
    QList<LpsTick> ticks;
    QList<LpsValue> values;   // number and free-text labels
    QList<LpsValue> memos;    // memos, enabled when filled
};

// Pairs consecutively numbered boxes with consecutively numbered labels; the two series may start
// at different numbers. For example, ("cbx_ans", 571, "ql_qu", 5601, 11) gives cbx_ans571 with
// ql_qu5601 up to cbx_ans581 with ql_qu5611.
QList<LpsTick> lpsRun(const char* box, int from, const char* label, int labelFrom, int count)
{
    QList<LpsTick> out;
    for (int i = 0; i < count; ++i)
        out.append({QLatin1String(box) + QString::number(from + i), QLatin1String(label) + QString::number(labelFrom + i)});
    return out;
}

// Concatenates tick lists in argument order. A braced list cannot be deduced as a template
// argument, so a caller has to spell out QList<LpsTick> for one, as the second sheet does.
template <class... Lists>
QList<LpsTick> lpsJoin(const Lists&... lists)
{
    QList<LpsTick> out;
    (out.append(lists), ...);
    return out;
}

// The order is fixed: sheet type n is entry n - 1 here, and MakeSheets pairs entry i with builder
// i. Inserting or moving an entry changes which sheet a type prints.
const QList<LpsSheet>& lpsSheets()
{
    // Built once on first use. The const char* members point to string literals, so they stay
    // valid for the whole run. Designated initializers must follow the order in which the members
    // are declared.
    static const QList<LpsSheet> sheets = {
        {.report = "QuickRep1",
         .title = " ( 금 연 )  처  방  전 ",
         .titleLabel = "ql_title",
         .logo = "QRImage1",
         .stamp = "QRImage6",
         .doctor = "ql_doctor1",
         .orddat = "ql_orddat",
         .patnme = "ql_patnme",
         .sextyp = "ql_sextyp",
         .radios = {{"rg_ans111", {"ql_que111", "ql_que112", "ql_que113"}},
                    {"rg_ans121", {"ql_que121", "ql_que122", "ql_que123"}}},
         .ticks = lpsJoin(lpsRun("cbx_ans", 131, "ql_que", 131, 5), lpsRun("cbx_ans", 141, "ql_que", 141, 19)),
         .values = {{.label = "ql_que1351", .control = "ed_ans135", .box = "cbx_ans135"},
                    {.label = "ql_que1591", .control = "ed_ans159", .box = "cbx_ans159"}},
         .memos = {{.label = "qm_que132", .control = "mm_ans132", .box = "cbx_ans132"},
                   {.label = "qm_que133", .control = "mm_ans133", .box = "cbx_ans133"}}},
        {.report = "QuickRep2",
         .title = " (금주/절주)  처  방  전 ",
         .titleLabel = "ql_title2",
         .logo = "QRImage2",
         .stamp = "QRImage7",
         .doctor = "ql_doctor2",
         .orddat = "ql_orddt2",
         .patnme = "ql_patnm2",
         .sextyp = "ql_sextp2",
         .radios = {{"rg_ans211", {"ql_que211", "ql_que213", "ql_que212", "ql_que214"}}},
         .ticks = lpsJoin(lpsRun("cbx_an", 2201, "ql_que", 221, 5),
                          QList<LpsTick>{{"cbx_ans222", "ql_que226"}, {"cbx_ans223", "ql_que227"}},
                          lpsRun("cbx_ans", 231, "ql_que", 231, 13)),
         .values = {{.label = "ql_que2211", .control = "ed_an2211", .box = "cbx_an2201"},
                    {.label = "ql_que2221", .control = "ed_an2212", .box = "cbx_an2202"},
                    {.label = "ql_que2222", .control = "ed_an2213", .box = "cbx_an2202"},
                    {.label = "ql_que2231", .control = "ed_an2214", .box = "cbx_an2203"},
                    {.label = "ql_que2271", .control = "ed_ans223", .box = "cbx_ans223"},
                    {.label = "ql_que2431", .control = "ed_ans243", .box = "cbx_ans243"}},
         .memos = {{.label = "qm_que226", .control = "mm_ans222", .box = "cbx_ans222"},
                   {.label = "qm_remak2", .control = "mm_remak2"}}},
        {.report = "QuickRep3",
         .title = " ( 운 동 )  처  방  전 ",
         .titleLabel = "ql_title3",
         .logo = "QRImage3",
         .stamp = "QRImage8",
         .doctor = "ql_doctor3",
         .orddat = "ql_orddt3",
         .patnme = "ql_patnm3",
         .sextyp = "ql_sextp3",
         .radios = {{"rg_ans311", {"ql_que311", "ql_que312", "ql_que313"}},
                    {"rg_ans322", {"ql_qu3231", "ql_qu3232", "ql_qu3233", "ql_qu3234"}},
                    {"rg_ans323", {"ql_qu3241", "ql_qu3242", "ql_qu3243"}}},
         .ticks = lpsJoin(lpsRun("cbx_ans", 311, "ql_qu", 3211, 11), lpsRun("cbx_ans", 331, "ql_que", 331, 12)),
         .values = {{.label = "ql_qu32211", .control = "ed_ans321", .box = "cbx_ans321"},
                    {.label = "ql_qu32341", .control = "ed_ans322", .box = nullptr, .group = "rg_ans322", .item = 3},
                    {.label = "ql_que3421", .control = "ed_ans342", .box = "cbx_ans342"}},
         .memos = {{.label = "qm_remak3", .control = "mm_remak3"}}},
        {.report = "QuickRep4",
         .title = " ( 영 양 )  처  방  전 ",
         .titleLabel = "ql_title4",
         .logo = "QRImage4",
         .stamp = "QRImage9",
         .doctor = "ql_doctor4",
         .orddat = "ql_orddt4",
         .patnme = "ql_patnm4",
         .sextyp = "ql_sextp4",
         .radios = {{"rg_ans411", {"ql_que411", "ql_que412", "ql_que413"}}},
         .ticks = lpsJoin(lpsRun("cbx_an", 4201, "ql_qu", 4211, 12), lpsRun("cbx_ans", 431, "ql_que", 431, 10)),
         .values = {{.label = "ql_que4401", .control = "ed_ans440", .box = "cbx_ans440"}},
         .memos = {{.label = "qm_remak4", .control = "mm_remak4"}}},
        {.report = "QuickRep5",
         .title = " ( 비 만 )  처  방  전 ",
         .titleLabel = "ql_title5",
         .logo = "QRImage5",
         .stamp = "QRImage10",
         .doctor = "ql_doctor5",
         .orddat = "ql_orddt5",
         .patnme = "ql_patnm5",
         .sextyp = "ql_sextp5",
         .radios = {{"rg_ans511", {"ql_que511", "ql_que512", "ql_que513", "ql_que514"}},
                    {"rg_ans521", {"ql_que521", "ql_que522"}},
                    {"rg_ans531", {"ql_que531", "ql_que534", "ql_que532", "ql_que535", "ql_que533", "ql_que536"}}},
         .ticks = lpsJoin(lpsRun("cbx_ans", 551, "ql_que", 551, 9), lpsRun("cbx_ans", 571, "ql_qu", 5601, 11)),
         .values = {{.label = "ql_height", .control = "ed_height"},
                    {.label = "ql_weight", .control = "ed_weight"},
                    {.label = "ql_waistv", .control = "ed_waistv"},
                    {.label = "ql_bmival", .control = "ed_bmival"},
                    {.label = "ql_que541", .control = "ed_ans541"},
                    {.label = "ql_que542", .control = "ed_ans542"},
                    {.label = "ql_que543", .control = "ed_ans543"},
                    {.label = "ql_que544", .control = "ed_ans544"},
                    {.label = "ql_que5591", .control = "ed_ans559", .box = "cbx_ans559"},
                    {.label = "ql_qu56111", .control = "ed_ans581", .box = "cbx_ans581"}},
         .memos = {{.label = "qm_remak5", .control = "mm_remak5"}}},
    };
    return sheets;
}

// Shared by the sheets' ordinary text; built on first call and returned by reference, so the
// pointer that LpsWriter::text takes can refer to it for the whole run.
const report::Font& lpsFont()
{
    static const report::Font f = report::Font::pt(QStringLiteral("굴림체"), 9);
    return f;
}

const report::Font& lpsBold()
{
    static const report::Font f = report::Font::pt(QStringLiteral("굴림체"), 9).setBold();
    return f;
}

// Lays one sheet's texts out from the top of its band, line by line.
class LpsWriter {
public:
    // Keeps a reference to the band, so the writer must not outlive it. The sheet number goes into
    // the generated label names.
    LpsWriter(report::Band& band, int sheet) : band_(band), sheet_(sheet) {}
    // Top of the next line, in the report's millimetres. Public because MakeSheets and some
    // builders move it to skip space.
    double y = 0;

    // Writes one line and moves y down by h. The label is 4.5 high and the default step 5.2, which
    // leaves 0.7 between lines; the width ends at 180 whatever x is.
    void text(const QString& t, double x = 6, const report::Font* font = nullptr, double h = 5.2)
    {
        band_.addLabel(fixedName(), {x, y, 180 - x, 4.5}, t, font ? *font : lpsFont());
        y += h;
    }
    void section(const QString& t)
    {
        // A heading uses 1.5 + 5.6 = 7.1 in all, so it stands slightly apart from the lines around
        // it.
        y += 1.5;
        text(t, 6, &lpsBold(), 5.6);
    }
    // Boxes with their captions, `perRow` to a line; a caption with "\n" takes two lines.
    void boxes(std::initializer_list<LpsBox> list, int perRow = 1, double x0 = 10)
    {
        // With the default x0 of 10, three to a line gives columns 56.67 wide and four gives 42.5.
        // The free-text positions in the builders are computed from these widths, so changing x0
        // or perRow there means recomputing them.
        const double width = (180 - x0) / perRow;
        int col = 0;
        double extra = 0;
        for (const LpsBox& b : list) {
            const double x = x0 + col * width;
            // The name belongs to the square alone, so Fill can swap □ for ■ without touching the
            // caption, which gets a generated name.
            band_.addLabel(QLatin1String(b.name), {x, y, 4, 4.5}, QStringLiteral("□"), lpsFont());
            // Captions contain Korean text and need UTF-8 decoding, while the label names are
            // plain ASCII and can go through QLatin1String.
            const QStringList lines = QString::fromUtf8(b.caption).split(u'\n');
            for (int i = 0; i < lines.size(); ++i)
                band_.addLabel(fixedName(), {x + 4.5, y + i * 4.8, width - 5, 4.5}, lines[i], lpsFont());
            // The tallest caption sets the height of its row: a two-line caption adds 4.8, making
            // that row 10.0 instead of 5.2.
            extra = std::max(extra, (lines.size() - 1) * 4.8);
            if (++col == perRow) {
                col = 0;
                y += 5.2 + extra;
                extra = 0;
            }
        }
        // Closes a row that was not filled, such as the last one of 13 boxes at three to a line.
        // Without this step the next text would print over it; after a full row col is 0 and y has
        // already moved.
        if (col)
            y += 5.2 + extra;
    }
    // A value label on the last line written, at x.
    void value(const char* name, double x, double w, double up = 5.2)
    {
        // Steps back from y by one line, so the call must directly follow the line it belongs to:
        // text written at 40 leaves y at 45.2, and the value lands at 40 again. It is centred over
        // the gap left in that text.
        band_.addLabel(QLatin1String(name), {x, y - up, w, 4.5}, {}, lpsFont()).setAlign(report::Align::Center);
    }
    void freeText(const char* name, double x, double up = 5.2)
    {
        // Starts disabled, as the box or radio item it depends on is not yet known; Fill enables
        // it when that condition holds.
        band_.addLabel(QLatin1String(name), {x, y - up, 60, 4.5}, {}, lpsFont()).setEnabled(false);
    }
    void memo(const char* name, double h, double x = 14)
    {
        // The right edge stays at 176 for whatever x is given, and y moves past the memo plus a
        // gap of 1.
        report::Memo& m = band_.addMemo(QLatin1String(name), {x, y, 176 - x, h}, lpsFont());
        m.setWrap(true);
        m.setEnabled(false);
        y += h + 1;
    }
    void referral(const char* name)
    {
        y += 1;
        text(QStringLiteral("☞ 보다 전문적인 도움을 드리기 위해서 귀하를 이곳으로 의뢰합니다."), 6, &lpsBold());
        // The memo takes the place under the sentence for the referral text; it is drawn at x 10
        // instead of the default 14, since no tick box stands above it.
        memo(name, 16, 10);
    }

private:
    // Gives texts that are not looked up later a name of their own, such as lps2_7. The sheet
    // number keeps the names of the five writers apart, as each counts from 1.
    QString fixedName() { return QStringLiteral("lps%1_%2").arg(sheet_).arg(++n_); }
    report::Band& band_;
    int sheet_;
    int n_ = 0;
};

void lpsSmoking(LpsWriter& w)
{
    w.section(QStringLiteral("1. 귀하의 흡연 상태"));
    w.boxes({{"ql_que111", "과거 흡연자"}, {"ql_que112", "가벼운 흡연자"}, {"ql_que113", "심각한 흡연자"}}, 3);
    w.section(QStringLiteral("2. 니코틴 의존도"));
    w.boxes({{"ql_que121", "낮음"}, {"ql_que122", "중간 정도"}, {"ql_que123", "높은 정도"}}, 3);
    w.text(QStringLiteral("금연을 통하여 귀하의 건강과 삶의 질을 한층 높일 수 있습니다."), 10);
    w.section(QStringLiteral("3. 금연 처방"));
    // The prescription boxes are split over several calls so that each memo can be placed directly
    // beneath the box that enables it.
    w.boxes({{"ql_que131", "지속적인 금연 상담 및 교육이 필요합니다. 금연책자를 숙독하십시오."},
             {"ql_que132", "니코틴 대체요법이 필요합니다."}});
    w.memo("qm_que132", 10);
    w.boxes({{"ql_que133", "금연 약물(부프로피온 등) 복용이 필요합니다."}});
    w.memo("qm_que133", 10);
    w.boxes({{"ql_que134", "금연지원 서비스(금연 클리닉 또는 금연 콜센터)에 의뢰합니다."}, {"ql_que135", "기타:"}});
    w.freeText("ql_que1351", 26);
    w.section(QStringLiteral("4. 금연을 통해 호전을 기대할 수 있는 귀하의 질병 상태"));
    w.boxes({{"ql_que141", "고혈압"},           {"ql_que142", "당뇨병"},        {"ql_que143", "심장질환"},
             {"ql_que144", "이상지질혈증(고지혈증)"}, {"ql_que145", "뇌졸중"},    {"ql_que146", "말초혈관질환"},
             {"ql_que147", "만성기관지염"},     {"ql_que148", "천식"},          {"ql_que149", "부비동염"},
             {"ql_que150", "위/십이지장 궤양"}, {"ql_que151", "수술합병증"},    {"ql_que152", "가족들의 건강"},
             {"ql_que153", "구취"},             {"ql_que154", "면역기능 저하"}, {"ql_que155", "상처치유 지연"},
             {"ql_que156", "성기능 저하"},      {"ql_que157", "요통/추간판 탈출증"}, {"ql_que158", "골다공증"},
             {"ql_que159", "기타:"}},
            3);
    w.freeText("ql_que1591", 10 + 2 * 56.67 + 16);
    w.y += 2;
    w.text(QStringLiteral("성공적인 금연을 위해서는 주기적인 관리가 필요합니다."), 10);
}

void lpsDrinking(LpsWriter& w)
{
    w.section(QStringLiteral("1. 귀하의 음주 상태"));
    // Printed two to a line, while rg_ans211 runs down the columns: items 0 to 3 are ql_que211,
    // ql_que213, ql_que212 and ql_que214. Item 1 therefore marks the box below the first, not the
    // one beside it.
    w.boxes({{"ql_que211", "적정 음주 수준입니다."}, {"ql_que212", "위험 음주 수준입니다."},
             {"ql_que213", "알코올 남용 수준입니다."}, {"ql_que214", "알코올 의존 수준입니다."}},
            2);
    w.section(QStringLiteral("2. 금주/절주 처방"));
    w.text(QStringLiteral("1) 상담 및 교육이 필요합니다."), 8);
    w.boxes({{"ql_que221", "(      )일 동안 반드시 금주가 필요합니다."}});
    w.value("ql_que2211", 14.5, 9);
    w.boxes({{"ql_que222", "하루에 (      )잔 이상 드시지 마시고 일주일에 총 (      )잔 이상 드시지 마십시오."}});
    // Both amounts lie on the same caption line and depend on the same box, cbx_an2202, so they
    // appear or stay hidden together.
    w.value("ql_que2221", 26, 9);
    w.value("ql_que2222", 93, 9);
    w.boxes({{"ql_que223", "일주일에 총 (      )일은 휴간일로 지키십시오."}});
    w.value("ql_que2231", 36, 9);
    w.boxes({{"ql_que224", "2주간 음주일기를 작성하셔서 다음 방문일에 가지고 오십시오."},
             {"ql_que225", "금주 책자를 숙독하십시오."}});
    w.text(QStringLiteral("2) 약물 치료가 필요합니다."), 8);
    w.boxes({{"ql_que226", "음주에 대한 갈망을 감소시키기 위하여 약물을 처방합니다."}});
    w.memo("qm_que226", 10);
    w.boxes({{"ql_que227", "기타:"}});
    w.freeText("ql_que2271", 26);
    w.section(QStringLiteral("3. 금주/절주을 통해 호전을 기대할 수 있는 귀하의 질병 상태"));
    w.boxes({{"ql_que231", "우울증/불안증"}, {"ql_que232", "위장관 질환"}, {"ql_que233", "고혈압"},
             {"ql_que234", "심장 질환"},     {"ql_que235", "당뇨병"},      {"ql_que236", "뇌졸중(중풍)"},
             {"ql_que237", "이상지질혈증(고지혈증)"}, {"ql_que238", "골다공증"}, {"ql_que239", "과체중/비만"},
             {"ql_que240", "업무와 관련된 문제"}, {"ql_que241", "대인관계"}, {"ql_que242", "사고"},
             {"ql_que243", "기타:"}},
            3);
    w.freeText("ql_que2431", 30);
    w.referral("qm_remak2");
}

void lpsExercise(LpsWriter& w)
{
    w.section(QStringLiteral("1. 귀하의 운동 수준은"));
    w.boxes({{"ql_que311", "건강을 유지하기에도 부족한 수준입니다."},
             {"ql_que312", "건강을 유지할 수는 있지만 건강을 증진시키기에는 충분하지 않는 수준입니다."},
             {"ql_que313", "건강을 증진시키기에 충분한 수준입니다."}});
    w.section(QStringLiteral("2. 귀하의 건강과 삶의 질을 증진시키기 위해 다음과 같은 운동을 권장합니다."));
    w.text(QStringLiteral("1) 운동 종류"), 8);
    w.boxes({{"ql_qu3211", "빠르게 걷기"}, {"ql_qu3212", "걷기"},     {"ql_qu3213", "등산"},
             {"ql_qu3214", "수영"},        {"ql_qu3215", "수중운동"}, {"ql_qu3216", "자전거타기"},
             {"ql_qu3217", "에어로빅"},    {"ql_qu3218", "댄스"},     {"ql_qu3219", "요가"},
             {"ql_qu3220", "근력운동"},    {"ql_qu3221", "기타:"}},
            3);
    // The 11th box at three to a line falls in the second column, 10 + 56.67; the further 16
    // clears the square and its short caption.
    w.freeText("ql_qu32211", 10 + 56.67 + 16);
    w.text(QStringLiteral("2) 운동 시간"), 8);
    w.boxes({{"ql_qu3231", "10분"}, {"ql_qu3232", "15~30분"}, {"ql_qu3233", "30분 이상"}, {"ql_qu3234", "기타:"}}, 4);
    // Fourth of four columns: the box stands at 10 + 3 * 42.5 = 137.5 and the text starts at
    // 153.5. This text depends on radio item 3, not on a tick box.
    w.freeText("ql_qu32341", 10 + 3 * 42.5 + 16);
    w.text(QStringLiteral("3) 운동 횟수"), 8);
    w.boxes({{"ql_qu3241", "1주일에 1~2회"}, {"ql_qu3242", "1주일에 3~4회"}, {"ql_qu3243", "1주일에 5회 이상"}}, 3);
    w.section(QStringLiteral("3. 운동을 통해 호전을 기대할 수 있는 귀하의 질병 상태"));
    w.boxes({{"ql_que331", "비만/과체중"}, {"ql_que332", "스트레스"}, {"ql_que333", "고혈압"},
             {"ql_que334", "당뇨병"},      {"ql_que335", "심장질환"}, {"ql_que336", "뇌졸중"},
             {"ql_que337", "이상지질혈증(고지혈증)"}, {"ql_que338", "골다공증"}, {"ql_que339", "관절통/요통"},
             {"ql_que340", "낙상"},        {"ql_que341", "우울증"},   {"ql_que342", "기타:"}},
            3);
    w.freeText("ql_que3421", 10 + 2 * 56.67 + 16);
    w.referral("qm_remak3");
}

void lpsNutrition(LpsWriter& w)
{
    w.section(QStringLiteral("1. 귀하의 식생활습관은"));
    w.boxes({{"ql_que411", "개선할 점이 많은 상태입니다."}, {"ql_que412", "보통입니다."},
             {"ql_que413", "질병을 예방하고 건강을 유지할 수 있을 만큼 양호한 상태입니다."}});
    w.section(QStringLiteral("2. 식생활습관 개선 처방"));
    // ql_qu4222 is printed ahead of ql_qu4221. Marks are set by name, so the print order can
    // differ from the numbering without affecting which box is ticked.
    w.boxes({{"ql_qu4211", "매일 1컵 이상의 저지방 우유나 요구르트, 또는 칼슘강화 두유를 드십시오."},
             {"ql_qu4212", "매일 3회 이상 끼니마다 조금씩 콩, 두부, 생선, 육류를 드십시오."},
             {"ql_qu4213", "매끼 1접시 이상의 나물, 쌈, 샐러드를 드십시오."},
             {"ql_qu4214", "매일 적어도 과일 1개나 과일 주스 1잔을 드십시오."},
             {"ql_qu4215", "튀김이나 볶음요리보다는 구이, 찜, 무침요리를 드십시오."},
             {"ql_qu4216", "육류를 드실 때에는 가능하면 살코기 위주로 드시고 닭과 오리의 껍질은 벗기고 드십시오\n"
                           "장어나 생선 알, 내장도 자주 드시지 마십시오."},
             {"ql_qu4217", "아이스크림, 과자, 케익, 음료수와 같은 단순당으로 이루어진 간식은 삼가십시오."},
             {"ql_qu4218", "국, 찌개는 국물보다는 건더기 위주로 드시고 젓갈, 장아찌, 조림 등의 짠 반찬 섭취는\n줄이십시오."},
             {"ql_qu4219", "아침을 거르지 마시고 하루 3끼 규칙적인 식습관을 들이십시오."},
             {"ql_qu4220", "편식하지 마시고, 매일 곡류, 고기 및 생선류, 채소류, 과일류, 우유 및 유제품 등의\n"
                           "식품류를 빠짐없이 골고루 드십시오."},
             {"ql_qu4222", "가급적이면 외식 횟수를 줄이시고, 외식을 하실 경우에는 너무 짜거나 매운 것, \n"
                           "기름진 것을 피하십시오."},
             {"ql_qu4221", "매일 물은 최소 8잔 이상 드십시오.(일반적인 권고사항)"}});
    w.section(QStringLiteral("3. 건강한 식생활습관을 통해 호전을 기대할 수 있는 귀하의 질병 상태"));
    w.boxes({{"ql_que431", "고혈압"},   {"ql_que432", "당뇨병"},       {"ql_que433", "심장질환"},
             {"ql_que434", "이상지질혈증(고지혈증)"}, {"ql_que435", "뇌졸중"}, {"ql_que436", "말초혈관질환"},
             {"ql_que437", "골다공증"}, {"ql_que438", "비만/과체중"},  {"ql_que439", "통풍"},
             {"ql_que440", "기타:"}},
            3);
    w.freeText("ql_que4401", 26);
    w.referral("qm_remak4");
}

void lpsObesity(LpsWriter& w)
{
    w.y += 1;
    // The run of spaces in each measurement line is the room for its value; changing the caption's
    // wording or spacing means moving the x of the value call after it.
    w.text(QStringLiteral("◆ 신장 :        cm"), 10);
    w.value("ql_height", 26, 14);
    w.text(QStringLiteral("◆ 체중 :        kg"), 10);
    w.value("ql_weight", 26, 14);
    w.text(QStringLiteral("◆ 허리둘레 :        cm"), 10);
    w.value("ql_waistv", 33, 14);
    w.text(QStringLiteral("◆ 체질량지수 :        kg/㎡"), 10);
    w.value("ql_bmival", 36, 14);
    w.section(QStringLiteral("1. 귀하는"));
    w.boxes({{"ql_que511", "저체중에 속합니다."}, {"ql_que512", "정상체중에 속합니다."},
             {"ql_que513", "비만에 속합니다."}, {"ql_que514", "고도비만에 속합니다."}},
            2);
    w.section(QStringLiteral("2. 귀하는"));
    w.boxes({{"ql_que521", "복부비만을 가지고 있습니다."}, {"ql_que522", "복부비만을 가지고 있지 않습니다."}}, 2);
    w.section(QStringLiteral("3. 귀하의 현재 체중으로는 동반 질환(뇌심혈관질환, 당뇨병, 고혈압, 이상지질혈증"));
    // section writes a single line, so the rest of this heading follows by hand as bold text,
    // indented to 10.
    w.text(QStringLiteral("등)이 발생할 위험이"), 10, &lpsBold());
    // The risk group also runs down the columns: items 0 and 1 are ql_que531 and ql_que534, the
    // upper and lower boxes of the first column.
    w.boxes({{"ql_que531", "낮습니다."}, {"ql_que532", "보통입니다."}, {"ql_que533", "다소 증가합니다."},
             {"ql_que534", "어느 정도 증가합니다."}, {"ql_que535", "상당히 증가합니다."}, {"ql_que536", "매우 증가합니다."}},
            3);
    w.section(QStringLiteral("4. 목표 체중"));
    w.text(QStringLiteral("* 귀하의 현재 체중을 1차적으로 (       )% 까지 낮추는 것을 목표로 합니다."), 10);
    w.value("ql_que541", 62, 12);
    w.text(QStringLiteral("* 1차 목표 체중은 (       ) kg 입니다."), 10);
    w.value("ql_que542", 42, 12);
    w.text(QStringLiteral("* 1차 목표 체중 달성 기간은 (       ) 개월 입니다."), 10);
    w.value("ql_que543", 56, 12);
    w.text(QStringLiteral("* 매달 감량해야 할 체중은 (       ) kg 입니다."), 10);
    w.value("ql_que544", 53, 12);
    w.section(QStringLiteral("5. 비만 처방"));
    w.boxes({{"ql_que551", "식사량을 줄이십시오."}, {"ql_que552", "간식/야식을 줄이십시오."},
             {"ql_que553", "외식과 패스트푸드를 줄이십시오."}, {"ql_que554", "흡연"}, {"ql_que555", "음주"},
             {"ql_que556", "운동"}, {"ql_que557", "영양 처방을 받도록 하십시오."},
             {"ql_que558", "귀하는 약물 치료가 필요합니다."}, {"ql_que559", "기타:"}},
            3);
    w.freeText("ql_que5591", 10 + 2 * 56.67 + 16);
    w.section(QStringLiteral("6. 체중 감량을 통해 호전을 기대할 수 있는 귀하의 질병 상태"));
    w.boxes({{"ql_qu5601", "협심증/심근경색"}, {"ql_qu5602", "공복혈당장애/당뇨병"}, {"ql_qu5603", "뇌졸중"},
             {"ql_qu5604", "고혈압"}, {"ql_qu5605", "이상지질혈증(고지혈증)"}, {"ql_qu5606", "말초혈관질환"},
             {"ql_qu5607", "수면무호흡증"}, {"ql_qu5608", "골관절염"}, {"ql_qu5609", "요실금"},
             {"ql_qu5610", "담낭질환"}, {"ql_qu5611", "기타:"}},
            3);
    w.freeText("ql_qu56111", 10 + 56.67 + 16);
    w.referral("qm_remak5");
    w.text(QStringLiteral("☞ 성공적인 체중 조절을 위해서는 정기적인 관리가 필요합니다."), 6);
}

// Brings all five sheets to their blank state: open squares, empty texts and no stamp. Logos are
// left alone, since each report reloads its own before printing.
void lpsReset(report::Form& f)
{
    for (const LpsSheet& s : lpsSheets()) {
        for (const char* n : {s.orddat, s.patnme, s.sextyp, s.doctor})
            f.setText(QLatin1String(n), {});
        for (const LpsRadio& r : s.radios)
            for (const QString& b : r.boxes)
                f.setText(b, QStringLiteral("□"));
        for (const LpsTick& t : s.ticks)
            f.setText(t.label, QStringLiteral("□"));
        for (const LpsValue& v : s.values) {
            f.setText(QLatin1String(v.label), {});
            // Only conditional labels are disabled. Unconditional ones such as ql_height must stay
            // enabled, because Fill does not change their enabled state.
            if (v.box || v.group)
                f.setEnabled(QLatin1String(v.label), false);
        }
        for (const LpsValue& m : s.memos) {
            f.memo(QLatin1String(m.label)).clear();
            // Every memo is disabled here, including those without a condition; Fill enables them
            // again when it writes them.
            f.setEnabled(QLatin1String(m.label), false);
        }
        f.image(QLatin1String(s.stamp)).clearPicture();
    }
}

// Decides whether a value or memo prints. A box that is missing from the controls counts as not
// ticked.
bool lpsHolds(const Controls& c, const LpsValue& v)
{
    if (v.box)
        return c.boxes.value(QLatin1String(v.box));
    // The contains test matters because looking up a missing group would yield 0, which could pass
    // for a choice of the first item.
    if (v.group)
        return c.radios.contains(QLatin1String(v.group)) && c.radios[QLatin1String(v.group)] == v.item;
    return true;
}

// The logo folder's picture, where the file is there.
void lpsPicture(report::Form& f, const QString& image, const QString& file)
{
    // Cleared first, so that an empty path or a missing file leaves no picture from an earlier
    // run.
    f.image(image).clearPicture();
    if (!file.isEmpty() && QFileInfo(file).isFile())
        f.setPicture(image, file);
}

}  // namespace

// Sorts each entry by its stored type alone: Int becomes a radio item, Bool a tick box, and
// anything else text. A radio index held as a string or a 64-bit integer would end up in texts and
// mark nothing.
Controls ControlsOf(const QVariantMap& m)
{
    Controls c;
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (it.value().typeId() == QMetaType::Int)
            c.radios.insert(it.key(), it.value().toInt());
        else if (it.value().typeId() == QMetaType::Bool)
            c.boxes.insert(it.key(), it.value().toBool());
        else
            c.texts.insert(it.key(), it.value().toString());
    }
    return c;
}

std::unique_ptr<report::Form> MakeSheets()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TJUG041F1"));
    using Build = void (*)(LpsWriter&);
    // Must stay in the order of lpsSheets, because both are indexed by the same i.
    static const Build builds[] = {lpsSmoking, lpsDrinking, lpsExercise, lpsNutrition, lpsObesity};
    for (int i = 0; i < 5; ++i) {
        const LpsSheet& s = lpsSheets()[i];
        report::Report& r = form->addReport(QLatin1String(s.report),
                                            report::PageSetup::a4Portrait().margins(10, 10, 10, 10), report::Unit::Mm);
        r.font = lpsFont();
        // A4 less the 10 mm margins leaves 190 by 277, so the 272 band and the 4 footer, 276
        // together, fit on one page.
        report::Band& b = r.addTitle(QStringLiteral("QRBand%1").arg(i + 1), 272);
        b.addBox(QStringLiteral("lps_frame%1").arg(i + 1), {0, 0, 190, 272}).penWidth = 0.6;
        LpsWriter w(b, i + 1);
        w.y = 2;
        w.text(QStringLiteral("이 처방전은 생활습관을 개선하도록 안내하는 처방으로 투약이나 조제를 위하여 사용할 수 없습니다."), 4,
               nullptr, 4.6);
        b.addLabel(QStringLiteral("lps%1_grey").arg(i + 1), {0, w.y, 190, 4.5},
                   QStringLiteral("※ 이 처방전은 생활습관을 개선하도록 안내하는 처방으로 투약이나 조재를 위하여 사용할 수 없습니다."),
                   report::Font::pt(QStringLiteral("굴림체"), 8))
            .setAlign(report::Align::Center)
            .setColor(Qt::gray);
        b.addImage(QLatin1String(s.logo), {3, 12, 28.8, 13.2}).setStretch();
        b.addLabel(QLatin1String(s.titleLabel), {0, 16, 190, 9}, QString::fromUtf8(s.title),
                   report::Font::pt(QStringLiteral("굴림체"), 20).setBold().setUnderline())
            .setAlign(report::Align::Center);
        // Continues below the logo, which ends at 25.2, and the title, which ends at 25.
        w.y = 30;
        w.text(QStringLiteral("방문일자 :"), 10);
        // Writing the date caption moved y to 35.2, so subtracting 5.2 puts these labels back on
        // its line at 30.
        b.addLabel(QLatin1String(s.orddat), {28, w.y - 5.2, 30, 4.5}, {}, lpsFont());
        b.addLabel(QStringLiteral("lps%1_name").arg(i + 1), {70, w.y - 5.2, 20, 4.5}, QStringLiteral("환자이름 :"), lpsFont());
        b.addLabel(QLatin1String(s.patnme), {89, w.y - 5.2, 35, 4.5}, {}, lpsFont());
        b.addLabel(QStringLiteral("lps%1_sex").arg(i + 1), {130, w.y - 5.2, 12, 4.5}, QStringLiteral("성별 :"), lpsFont());
        b.addLabel(QLatin1String(s.sextyp), {142, w.y - 5.2, 10, 4.5}, {}, lpsFont());
        b.addHLine(QStringLiteral("lps%1_rule").arg(i + 1), {4, w.y, 182, 0});
        builds[i](w);
        // Stamp and signature have fixed places near the foot, independent of how far the
        // builder's text reached.
        b.addImage(QLatin1String(s.stamp), {160, 226, 15, 15}).setStretch();
        b.addLabel(QStringLiteral("lps%1_sign").arg(i + 1), {100, 260, 36, 4.5}, QStringLiteral("주치의 이름/서명 :"), lpsFont());
        b.addLabel(QLatin1String(s.doctor), {136, 260, 40, 4.5}, {}, lpsBold());
        r.addPageFooter(QStringLiteral("QRBand%1").arg(i + 11), 4);
        // The logo as the installation names it, read at every layout.
        const QString logo = QLatin1String(s.logo);
        // The name is captured by value because the callback runs after this loop iteration has
        // ended.
        r.onBeforePrint([logo](report::Report& rep) { lpsPicture(rep.form(), logo, G_LogoImage); });
    }
    // Runs last, when all labels exist, and disables the conditional value labels, which
    // LpsWriter::value creates without doing so.
    lpsReset(*form);
    return form;
}

// Turns a sheet type into its report name: "3" gives "QuickRep3". Text that is not a number, or a
// number outside 1 to 5, gives an empty string, which Print takes as nothing to print.
QString ReportOf(const QString& anstyp)
{
    bool ok = false;
    const int n = anstyp.toInt(&ok);
    return ok && n >= 1 && n <= 5 ? QLatin1String(lpsSheets()[n - 1].report) : QString();
}

void Fill(report::Form& f, const Request& r)
{
    lpsReset(f);
    bool ok = false;
    const int n = r.anstyp.toInt(&ok);
    // Leaving after the reset gives a sheet with only its fixed text and open squares; a blank
    // request gets no date, name, doctor or stamp either.
    if (!ok || n < 1 || n > 5 || r.blank)
        return;
    const LpsSheet& s = lpsSheets()[n - 1];
    const Controls& c = r.controls;
    f.setText(QLatin1String(s.orddat), r.orddat);
    f.setText(QLatin1String(s.patnme), r.name);
    f.setText(QLatin1String(s.sextyp), r.sex);
    for (const LpsRadio& g : s.radios) {
        const auto it = c.radios.constFind(QLatin1String(g.group));
        // An unselected group (-1) or an item beyond the list marks nothing, and a group marks at
        // most one box.
        if (it != c.radios.constEnd() && *it >= 0 && *it < g.boxes.size())
            f.setText(g.boxes[*it], QStringLiteral("■"));
    }
    for (const LpsTick& t : s.ticks)
        if (c.boxes.value(t.box))
            f.setText(t.label, QStringLiteral("■"));
    for (const LpsValue& v : s.values) {
        const bool holds = lpsHolds(c, v);
        if (v.box || v.group)
            f.setEnabled(QLatin1String(v.label), holds);
        // When the condition fails, the label keeps the empty text from the reset, even if its
        // control still holds something.
        if (holds)
            f.setText(QLatin1String(v.label), c.texts.value(QLatin1String(v.control)).trimmed());
    }
    for (const LpsValue& m : s.memos) {
        if (!lpsHolds(c, m))
            continue;
        f.setText(QLatin1String(m.label), c.texts.value(QLatin1String(m.control)).trimmed());
        // Enabled whenever the condition holds, even if the trimmed text turns out empty.
        f.setEnabled(QLatin1String(m.label), true);
    }
    f.setText(QLatin1String(s.doctor), r.doctorName);
    lpsPicture(f, QLatin1String(s.stamp), stamppicture::PathOf(r.doctorCode));
}

// An unknown type returns a default result before any form is built. A blank request still needs a
// valid type, since that selects the sheet.
report::OutputResult Print(const Request& r, bool preview, const Sender& send)
{
    const QString name = ReportOf(r.anstyp);
    if (name.isEmpty())
        return {};
    std::unique_ptr<report::Form> form = MakeSheets();
    Fill(*form, r);
    // Only the chosen report is laid out, although the form holds all five.
    const report::Document doc = report::layout(form->report(name));
    // A given sender takes over the output completely; preview and the job name apply only to the
    // path below.
    if (send)
        return send(doc);
    report::Output out;
    out.preview = preview;
    out.jobName = r.name;
    return out.run(doc);
}

}  // namespace lifesheet
