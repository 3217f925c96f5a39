#include "reports/NoticeForms.h"
#include "platform/report/Places.h"

#include <cmath>
#include <tuple>

namespace resultreport {

using report::Align;
using report::Band;
using report::Font;
using report::Form;

namespace {

constexpr double kNoticeWidth = 718;
const Font kNoticeSmall = Font::pt(QStringLiteral("굴림체"), 8);
const QString kNoticeBox = QStringLiteral("□");

// Item labels in print order: code(s) and base name.
const QList<QPair<QStringList, QString>>& noticeItems()
{
    static const QList<QPair<QStringList, QString>> items = {
        {{"HA001"}, "ql_height"},         {{"HA002"}, "ql_weight"},      {{"CIRABD"}, "ql_weist"},
        {{"HA003"}, "ql_bmival"},         {{"HC001", "HC003"}, "ql_eyeval"}, {{"HC002", "HC004"}, "ql_eyevar"},
        {{"OHA04"}, "ql_heaval"},         {{"OHA54"}, "ql_heavar"},      {{"HB001"}, "ql_pulvah"},
        {{"HB002"}, "ql_pulval"},         {{"B003018", "L01003005"}, "ql_urival"}, {{"L13B1010"}, "ql_blocol"},
        {{"L0MC3711"}, "ql_bloval"},      {{"L0KC2411"}, "ql_tcoval"},   {{"L0VC2420"}, "ql_hdlval"},
        {{"L0LC2443"}, "ql_tglval"},      {{"L0UC2430", "LOUC2430C"}, "ql_ldlval"}, {{"L0OC3750"}, "ql_creval"},
        {{"L0FB2570"}, "ql_astval"},      {{"L0GB2580"}, "ql_altval"},   {{"B2710"}, "ql_gtpval"}};
    return items;
}

const char* const kHepatitisCodes[] = {"C4802", "NC4802", "C4812", "NC4812", "OY104"};

// The caption printed before a result label of a column.
QString noticeItemCaption(const QString& label)
{
    static const QList<QPair<QString, QString>> bases = {
        {"ql_height", "신장(cm)"},         {"ql_weight", "체중(kg)"},          {"ql_weist", "허리둘레(cm)"},
        {"ql_bmival", "체질량지수(kg/㎡)"}, {"ql_eyeval", "시력(좌)"},          {"ql_eyevar", "시력(우)"},
        {"ql_heaval", "청력(좌)"},         {"ql_heavar", "청력(우)"},          {"ql_pulvah", "혈압 최고(mmHg)"},
        {"ql_pulval", "혈압 최저(mmHg)"},  {"ql_urival", "요단백"},            {"ql_blocol", "혈색소(g/dL)"},
        {"ql_bloval", "공복혈당(mg/dL)"},  {"ql_tcoval", "총콜레스테롤"},      {"ql_hdlval", "HDL콜레스테롤"},
        {"ql_tglval", "중성지방"},         {"ql_ldlval", "LDL콜레스테롤"},     {"ql_creval", "혈청크레아티닌"},
        {"ql_astval", "AST(SGOT)"},        {"ql_altval", "ALT(SGPT)"},         {"ql_gtpval", "감마지티피(γ-GTP)"},
        {"ql_gfrval", "신사구체여과율(GFR)"}, {"ql_bmdval", "골밀도"}};
    for (const auto& [base, caption] : bases)
        if (label.startsWith(base))
            return caption;
    static const char* const hepatitis[] = {"B형간염 표면항원(일반)", "B형간염 표면항원(정밀)", "B형간염 표면항체(일반)",
                                            "B형간염 표면항체(정밀)", "B형간염 판정"};
    if (label.startsWith(u"ql_hepvl3") || label.startsWith(u"ql_hepat22"))
        return QString::fromUtf8(hepatitis[label.right(1).toInt() - 1]);
    static const char* const function[] = {"기능검사 1", "기능검사 2", "기능검사 3"};
    if (label.startsWith(u"ql_patva23"))
        return QString::fromUtf8(function[label.right(1).toInt() - 1]);
    return {};
}

NoticeColumn noticeColumn(const QString& report, const QString& band, const QString& s, const QString& stamp,
                          bool combined)
{
    NoticeColumn c;
    c.report = report;
    c.band = band;
    c.items = s;
    if (!combined) {
        const QString t = s.isEmpty() ? QStringLiteral("1") : s;  // QuickRep1's labels end in "1"
        c.name = "ql_patnm" + t;
        c.resno = "ql_resno" + t;
        c.cstnm = "ql_cstnm" + t;
        c.orddt = "ql_orddt" + t;
        c.past = s.isEmpty() ? QStringLiteral("qm_reslt1") : "qm_reslt" + s + "1";
        c.trauma = s.isEmpty() ? QStringLiteral("qm_reslt2") : "qm_reslt" + s + "2";
        c.diag = s.isEmpty() ? QStringLiteral("ql_reslt1") : "ql_reslt" + s + "1";
        c.med = s.isEmpty() ? QStringLiteral("ql_reslt2") : "ql_reslt" + s + "2";
        c.life = s.isEmpty() ? QStringLiteral("ql_reslt3") : "ql_reslt" + s + "3";
        c.general = s.isEmpty() ? QStringLiteral("ql_reslt4") : "ql_reslt" + s + "4";
        c.xray = "ql_xratxt" + s;
        c.judge = "qm_jugtx" + t;
        c.jugdt = "ql_jugdt" + t;
        c.prndt = "ql_prndt" + t;
        c.hosnm = "ql_hosnm" + t;
        c.hosno = "ql_hosno" + t;
        c.licen = "ql_licen" + t;
        c.docto = "ql_docto" + t;
        c.place1 = s.isEmpty() ? QStringLiteral("ql_exmt01") : "ql_exmt" + s + "1";
        c.place2 = s.isEmpty() ? QStringLiteral("ql_exmt02") : "ql_exmt" + s + "2";
        c.grades = "ql_jugt" + t;
    } else {
        c.name = "ql_patnme" + s;
        c.resno = "ql_resnum" + s;
        c.orddt = "ql_orddat" + s;
        c.past = "qm_reslt" + s + "1";
        c.trauma = "qm_reslt" + s + "2";
        c.diag = "ql_reslt" + s + "1";
        c.med = "ql_reslt" + s + "2";
        c.life = "ql_reslt" + s + "3";
        c.general = "ql_reslt" + s + "4";
        c.xray = "ql_xratxt" + s;
        c.judge = "qm_jugtxt" + s;
        c.work = "ql_woktyp" + s;
        c.jugdt = "ql_jugdat" + s;
        c.prndt = "ql_prndat" + s;
        c.hosnm = "ql_hosnme" + s;
        c.hosno = "ql_hosnum" + s;
        c.licen = "ql_liceno" + s;
        c.docto = "ql_doctor" + s;
        c.place1 = "ql_exmtp" + s + "1";
        c.place2 = "ql_exmtp" + s + "2";
        c.grades = "ql_jugt" + s;
    }
    c.stamp = stamp;
    return c;
}

QStringList noticeGradeSuffixes(Layout layout)
{
    return layout == Layout::Older
               ? QStringList{"a", "b", "c", "r1", "r2", "d1", "d2"}
               : QStringList{"a", "b", "c", "r", "d1", "d2", "d3"};
}

QStringList noticeGradeCaptions(Layout layout)
{
    return layout == Layout::Older
               ? QStringList{"정상A", "정상B", "건강주의(C)", "일반 질환의심(R1)", "고혈압·당뇨병 질환의심(R2)", "직업병(D1)",
                             "일반질병(D2)"}
               : QStringList{"정상A", "정상B", "일반질환의심", "고혈압 또는 당뇨병 질환의심(2차검진대상자)", "직업병(D1)",
                             "일반질병(D2)", "유질환자"};
}

// Width a text takes at a font, from above: Latin letters, digits and blanks
// half an em, every other character a whole one.
double noticeTextWidth(const QString& text, const Font& font)
{
    const double em = font.points() * 96.0 / 72.0 * (font.bold ? 1.06 : 1.0);
    double w = 0;
    for (const QChar c : text)
        w += c.unicode() < 0x2000 ? em / 2 : em;
    return std::ceil(w) + 4;
}

// Places labels row by row across a band; a row that is full goes on at `left`.
struct noticeFlow {
    Band& band;
    double y;
    double x = 0;
    double rowHeight = 16;
    Font font = Font::pt(QStringLiteral("굴림체"), 9);
    double left = 0;
    void wrapFor(double w)
    {
        if (x + w > kNoticeWidth && x > left) {
            x = left;
            y += rowHeight + 2;
        }
    }
    report::Label& label(const QString& name, double w, const QString& text = {})
    {
        wrapFor(w);
        report::Label& l = band.addLabel(name, {x, y, w, rowHeight}, text, font);
        x += w + 4;
        return l;
    }
    // A fixed text as wide as it prints.
    report::Label& text(const QString& name, const QString& text) { return label(name, noticeTextWidth(text, font), text); }
    void caption(const QString& name, const QString& text, double w = 80)
    {
        label(name + "_cap", std::max(w, noticeTextWidth(text, font)), text);
    }
    // A box with the caption printed right beside it, kept on one row; `widest`
    // is the longest caption the print may give it.
    void box(const QString& name, const QString& text, const QString& captionName = {}, const QString& widest = {})
    {
        const double w = noticeTextWidth(widest.size() > text.size() ? widest : text, font);
        wrapFor(14 + 1 + w);
        label(name, 14, kNoticeBox);
        x -= 3;
        label(captionName.isEmpty() ? name + "_cap" : captionName, w, text);
        x += 4;
    }
    void newRow(double extra = 0)
    {
        x = left;
        y += rowHeight + 2 + extra;
    }
    report::Memo& memo(const QString& name, double h)
    {
        newRow();
        report::Memo& m = band.addMemo(name, {0, y, kNoticeWidth, h}, kNoticeSmall);
        y += h + 2;
        return m;
    }
};

const Font kNoticeHeading = Font::pt(QStringLiteral("굴림체"), 10).setBold();

// One step of a flow, declared in a table: a caption (its name the field's
// plus "_cap", at least `w` wide), a field label, a box with its caption, a memo
// (`w` its height), a fixed text as wide as it prints (named as a caption of
// the field), or a new row (`w` more space above it). A step whose name is
// empty is left out.
struct noticeStep {
    enum Kind : char { Caption, Field, Box, Memo, Text, Row } kind;
    const char* name = nullptr;  // a stem the flow's suffix completes
    const char* text = nullptr;  // UTF-8
    double w = 0;
    QString NoticeColumn::*field = nullptr;  // the name of a column's field instead
};

void noticeRun(noticeFlow& p, std::initializer_list<noticeStep> steps, const QString& suffix,
               const NoticeColumn* c = nullptr)
{
    for (const noticeStep& s : steps) {
        const QString name = s.field ? c->*s.field : s.name ? QLatin1String(s.name) + suffix : QString();
        const QString text = s.text ? QString::fromUtf8(s.text) : QString();
        if (s.kind != noticeStep::Row && name.isEmpty())
            continue;
        switch (s.kind) {
            case noticeStep::Caption:
                if (s.w > 0)
                    p.caption(name, text, s.w);
                else
                    p.caption(name, text);
                break;
            case noticeStep::Field:
                p.label(name, s.w);
                break;
            case noticeStep::Box:
                p.box(name, text);
                break;
            case noticeStep::Memo:
                p.memo(name, s.w);
                break;
            case noticeStep::Text:
                p.text(name + QStringLiteral("_cap"), text);
                break;
            case noticeStep::Row:
                p.newRow(s.w);
                break;
        }
    }
}

void noticeAddColumn(Form& f, const NoticeColumn& c, Layout layout)
{
    Band& b = f.band(c.band);
    noticeFlow p{b, c.report == u"QuickRep2" ? 30.0 : 60.0};
    using S = noticeStep;
    using C = NoticeColumn;
    noticeRun(p,
              {{S::Caption, nullptr, "성    명", 0, &C::name},
               {S::Field, nullptr, nullptr, 120, &C::name},
               {S::Caption, nullptr, "주민등록번호", 0, &C::resno},
               {S::Field, nullptr, nullptr, 150, &C::resno},
               {S::Caption, nullptr, "사업장명", 0, &C::cstnm},
               {S::Field, nullptr, nullptr, 180, &C::cstnm},
               {S::Row},
               {S::Caption, nullptr, "검진일자", 0, &C::orddt},
               {S::Field, nullptr, nullptr, 160, &C::orddt},
               {S::Box, nullptr, "내원", 0, &C::place1},
               {S::Box, nullptr, "출장", 0, &C::place2},
               {S::Row},
               {S::Caption, nullptr, "과거병력", 0, &C::past},
               {S::Memo, nullptr, nullptr, 32, &C::past},
               {S::Caption, nullptr, "외상 및 후유증", 120, &C::trauma},
               {S::Memo, nullptr, nullptr, 32, &C::trauma},
               {S::Caption, nullptr, "진단여부", 0, &C::diag},
               {S::Field, nullptr, nullptr, 40, &C::diag},
               {S::Caption, nullptr, "약물치료여부", 100, &C::med},
               {S::Field, nullptr, nullptr, 40, &C::med},
               {S::Caption, nullptr, "생활습관", 0, &C::life},
               {S::Field, nullptr, nullptr, 200, &C::life},
               {S::Row},
               {S::Caption, nullptr, "일반상태", 0, &C::general},
               {S::Field, nullptr, nullptr, 400, &C::general},
               {S::Row}},
              {}, &c);
    // Each result with its caption, three to a row.
    const QStringList items = NoticeItemLabels(c, layout);
    for (int i = 0; i < items.size(); ++i) {
        if (i % 3 == 0)
            p.newRow();
        p.x = (i % 3) * (kNoticeWidth / 3);
        p.label(items[i] + "_cap", 150, noticeItemCaption(items[i])).setAlign(Align::Right);
        p.label(items[i], kNoticeWidth / 3 - 158);
    }
    p.newRow();
    noticeRun(p, {{S::Caption, nullptr, "흉부방사선", 100, &C::xray}, {S::Memo, nullptr, nullptr, 32, &C::xray}}, {},
              &c);
    const QStringList grades = noticeGradeSuffixes(layout), captions = noticeGradeCaptions(layout);
    for (int i = 0; i < grades.size(); ++i)
        p.box(c.grades + grades[i], captions[i]);
    p.memo(c.judge, 150);
    if (!c.work.isEmpty()) {
        p.caption(c.work, QStringLiteral("업무수행 적합여부"), 130);
        p.label(c.work, 400);
        p.newRow();
    }
    noticeRun(p,
              {{S::Field, nullptr, nullptr, 200, &C::jugdt},
               {S::Field, nullptr, nullptr, 150, &C::licen},
               {S::Field, nullptr, nullptr, 150, &C::docto}},
              {}, &c);
    b.addImage(c.stamp, {kNoticeWidth - 40, p.y - 8, 30, 30}).setStretch();
    noticeRun(p,
              {{S::Row},
               {S::Field, nullptr, nullptr, 200, &C::prndt},
               {S::Field, nullptr, nullptr, 250, &C::hosnm},
               {S::Field, nullptr, nullptr, 150, &C::hosno}},
              {}, &c);
    b.height = std::max(b.height, p.y + 24);
}


// Appraisal page "12" or "14".
QStringList apSuffixRange(const QString& prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix + QString::number(i);
    return out;
}

using report::Place;
constexpr Place::Kind Mem = Place::Memo, Img = Place::Image, Rule = Place::HLine;
constexpr Place::Kind Lbl = Place::Label;
constexpr Align Mid = Align::Center;

// The bands laid out once, in pixels of the band. The appraisal pages: the examinee line under the title,
// the disease risks with a bar each, the signal table of the factors with its
// three lights, the factor graphs, the mood and cognition boxes and the advice.
// Page "12" gives each block a band of its own; page "14" holds them all in its
// one band, with the elderly function checks after them.
// The examinee line under the title of page "12" (QRBand10) and "14"
// (QRStringsBand41), its names taking the page's number.
const Place kApExaminee[] = {
    {"ql_patno_cap", 0, 44, 52, 16, Lbl, 0, "수진번호"},
    {"ql_patno", 56, 44, 90, 16},
    {"ql_patnm_cap", 150, 44, 28, 16, Lbl, 0, "성명"},
    {"ql_patnm", 182, 44, 64, 16},
    {"ql_resno_cap", 250, 44, 76, 16, Lbl, 0, "주민등록번호"},
    {"ql_resno", 330, 44, 112, 16},  // masked as on the notice: "820313-1******"
    {"ql_sexag", 446, 44, 50, 16},
    {"ql_orddt_cap", 500, 44, 52, 16, Lbl, 0, "검진일자"},
    {"ql_orddt", 556, 44, 120, 16},
};

// The risk of the three vascular diseases.
const Place kApDiseases12[] = {
    {"ql_head122", 0, 4, 132, 16, Lbl, 0, "질환별 건강 위험도", &kNoticeHeading},
    {.name = "ql_titl11", .x = 0, .y = 22, .w = 714, .h = 16, .text = "\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 의미합니다.\"", .flags = Place::Wrap},
    {"ql_patnm121", 0, 40, 114, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_patnm121_cap", 120, 40, 136, 16, Lbl, 0, "님의 관련 건강위험요인"},
    {"ql_dis1201_cap", 0, 60, 114, 16, Lbl, 0, "뇌졸중"},
    {.name = "ql_hra1201", .x = 120, .y = 61, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx1_cap", 120, 78, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx1", 136, 78, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_dis1202_cap", 0, 98, 114, 16, Lbl, 0, "협심증·심근경색"},
    {.name = "ql_hra1202", .x = 120, .y = 99, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx2_cap", 120, 116, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx2", 136, 116, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_dis1203_cap", 0, 136, 114, 16, Lbl, 0, "혈관성 치매"},
    {.name = "ql_hra1203", .x = 120, .y = 137, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx3_cap", 120, 154, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx3", 136, 154, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
};

// The risk of the diseases with the two cancers of the life-transition checkup.
const Place kApDiseaseList12[] = {
    {"ql_head123", 0, 4, 132, 16, Lbl, 0, "질환별 건강 위험도", &kNoticeHeading},
    {.name = "ql_note123", .x = 0, .y = 22, .w = 714, .h = 16, .text = "\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 의미합니다.\"", .flags = Place::Wrap},
    {"ql_patnm1271", 0, 40, 114, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_patnm1271_cap", 120, 40, 136, 16, Lbl, 0, "님의 관련 건강위험요인"},
    {"ql_dis1271_cap", 0, 60, 114, 16, Lbl, 0, "뇌졸중"},
    {.name = "ql_hra12701", .x = 120, .y = 61, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx71_cap", 120, 78, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx71", 136, 78, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_dis1272_cap", 0, 98, 114, 16, Lbl, 0, "협심증·심근경색"},
    {.name = "ql_hra12702", .x = 120, .y = 99, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx72_cap", 120, 116, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx72", 136, 116, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_dis1273_cap", 0, 136, 114, 16, Lbl, 0, "혈관성 치매"},
    {.name = "ql_hra12703", .x = 120, .y = 137, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx73_cap", 120, 154, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx73", 136, 154, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_tit1271", 0, 174, 114, 16},
    {.name = "ql_hra12704", .x = 120, .y = 175, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx74_cap", 120, 192, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx74", 136, 192, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_tit1272", 0, 212, 114, 16},
    {.name = "ql_hra12705", .x = 120, .y = 213, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx75_cap", 120, 230, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx75", 136, 230, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
};

// "건강위험요인 알아보기" and what counselling can improve.
const Place kApSignals12[] = {
    {"ql_head124", 0, 4, 153, 16, Lbl, 0, "건강위험요인 알아보기", &kNoticeHeading},
    {"ql_patnm122_cap", 300, 4, 52, 16, Lbl, 0, "수진자 :"},
    {"ql_patnm122", 356, 4, 100, 16},
    {"ql_thd121_cap", 0, 22, 148, 16, Lbl, 0, "건강위험요인"},
    {"ql_thd122_cap", 152, 22, 52, 16, Lbl, 0, "현재상태"},
    {"ql_thd123_cap", 300, 22, 52, 16, Lbl, 0, "목    표"},
    {"ql_thd124_cap", 508, 22, 210, 16, Lbl, 0, "건강신호등", nullptr, Mid},
    {"ql_thd125_cap", 508, 40, 70, 16, Lbl, 0, "안    전", &kNoticeSmall, Mid},
    {"ql_thd126_cap", 578, 40, 70, 16, Lbl, 0, "경    계", &kNoticeSmall, Mid},
    {"ql_thd127_cap", 648, 40, 70, 16, Lbl, 0, "위    험", &kNoticeSmall, Mid},
    {.name = "ql_thd12_line", .x = 0, .y = 57, .w = 718, .h = 0, .kind = Rule},
    {"ql_row121_cap", 0, 60, 148, 16, Lbl, 0, "비만도(체중/허리둘레)"},
    {"ql_rlt1211", 152, 60, 144, 16},
    {"ql_tgt121_cap", 300, 60, 124, 16, Lbl, 0, "정상체중 / 허리둘레("},
    {"ql_unt1212", 428, 60, 58, 16},
    {.name = "ql_hra1211", .x = 536, .y = 61, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1212", .x = 606, .y = 61, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1213", .x = 676, .y = 61, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_rlt1212", 152, 78, 144, 16},
    {"ql_row122_cap", 0, 98, 148, 16, Lbl, 0, "음주"},
    {"ql_rlt1221", 152, 98, 144, 16},
    {"ql_tgt122_cap", 300, 98, 52, 16, Lbl, 0, "적정음주"},
    {.name = "ql_hra1221", .x = 536, .y = 99, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1222", .x = 606, .y = 99, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1223", .x = 676, .y = 99, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row123_cap", 0, 118, 148, 16, Lbl, 0, "흡연"},
    {"ql_rlt1231", 152, 118, 144, 16},
    {"ql_tgt123_cap", 300, 118, 76, 16, Lbl, 0, "비흡연(금연)"},
    {.name = "ql_hra1231", .x = 536, .y = 119, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1232", .x = 606, .y = 119, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1233", .x = 676, .y = 119, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row124_cap", 0, 138, 148, 16, Lbl, 0, "운동(신체활동)"},
    {"ql_rlt1241", 152, 138, 144, 16},
    {"ql_tgt124_cap", 300, 138, 28, 16, Lbl, 0, "충분"},
    {.name = "ql_hra1241", .x = 536, .y = 139, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1242", .x = 606, .y = 139, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1243", .x = 676, .y = 139, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row125_cap", 0, 158, 148, 16, Lbl, 0, "혈압(mmHg)"},
    {"ql_rlt1251", 152, 158, 144, 16},
    {"ql_tgt125_cap", 300, 158, 70, 16, Lbl, 0, "120/80 미만"},
    {.name = "ql_hra1251", .x = 536, .y = 159, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1252", .x = 606, .y = 159, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1253", .x = 676, .y = 159, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row126_cap", 0, 178, 148, 16, Lbl, 0, "혈당(mg/dL)"},
    {"ql_rlt1261", 152, 178, 144, 16},
    {"ql_tgt126_cap", 300, 178, 52, 16, Lbl, 0, "100 미만"},
    {.name = "ql_hra1261", .x = 536, .y = 179, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1262", .x = 606, .y = 179, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1263", .x = 676, .y = 179, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row127_cap", 0, 198, 148, 16, Lbl, 0, "LDL콜레스테롤(mg/dL)"},
    {"ql_rlt1271", 152, 198, 144, 16},
    {"ql_tgt127_cap", 300, 198, 52, 16, Lbl, 0, "130 미만"},
    {.name = "ql_hra1271", .x = 536, .y = 199, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1272", .x = 606, .y = 199, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1273", .x = 676, .y = 199, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_thd12_end", .x = 0, .y = 216, .w = 718, .h = 0, .kind = Rule},
    {"ql_jugnm122_cap", 0, 242, 88, 16, Lbl, 0, "☞ 상담을 통해"},
    {"ql_jugnm122", 92, 242, 622, 16},
    {"ql_que12101", 20, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12101_cap", 35, 260, 40, 16, Lbl, 0, "저체중"},
    {"ql_que12102", 83, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12102_cap", 98, 260, 112, 16, Lbl, 0, "비만 또는 복부비만"},
    {"ql_que12103", 218, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12103_cap", 233, 260, 28, 16, Lbl, 0, "빈혈"},
    {"ql_que12104", 269, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12104_cap", 284, 260, 52, 16, Lbl, 0, "위험음주"},
    {"ql_que12105", 344, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12105_cap", 359, 260, 28, 16, Lbl, 0, "흡연"},
    {"ql_que12106", 395, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12106_cap", 410, 260, 52, 16, Lbl, 0, "운동부족"},
    {"ql_que12107", 470, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12107_cap", 485, 260, 52, 16, Lbl, 0, "고지혈증"},
    {"ql_que12108", 545, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12108_cap", 560, 260, 40, 16, Lbl, 0, "고혈압"},
    {"ql_que12109", 608, 260, 14, 16, Lbl, 0, "□"},
    {"ql_que12109_cap", 623, 260, 40, 16, Lbl, 0, "당뇨병"},
};

// "건강위험요인 조절하기", one factor graph.
const Place kApGraph12[] = {
    {"ql_head1251", 0, 4, 153, 16, Lbl, 0, "건강위험요인 조절하기", &kNoticeHeading},
    {"ql_grap1_cap", 0, 22, 114, 16, Lbl, 0, "심뇌혈관질환"},
    {.name = "ql_grap11", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xffe04040},
    {.name = "ql_grap12", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff09030},
    {.name = "ql_grap13", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff0d040},
    {.name = "ql_grap14", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff60b060},
    {.name = "ql_grap15", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff909090},
    {.name = "ql_titl31", .x = 0, .y = 44, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl32", .x = 0, .y = 62, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl33", .x = 0, .y = 80, .w = 714, .h = 16, .flags = Place::Wrap},
};

// The graphs of the life-transition checkup.
const Place kApGraphs12[] = {
    {"ql_head1252", 0, 4, 153, 16, Lbl, 0, "건강위험요인 조절하기", &kNoticeHeading},
    {"ql_grap71_cap", 0, 22, 114, 16, Lbl, 0, "심뇌혈관질환"},
    {.name = "ql_grap711", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xffe04040},
    {.name = "ql_grap712", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff09030},
    {.name = "ql_grap713", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff0d040},
    {.name = "ql_grap714", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff60b060},
    {.name = "ql_grap715", .x = 120, .y = 22, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff909090},
    {"ql_grap72_cap", 0, 42, 114, 16, Lbl, 0, "암"},
    {.name = "ql_grap721", .x = 120, .y = 42, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xffe04040},
    {.name = "ql_grap722", .x = 120, .y = 42, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff09030},
    {.name = "ql_grap723", .x = 120, .y = 42, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff0d040},
    {.name = "ql_grap724", .x = 120, .y = 42, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff60b060},
    {.name = "ql_grap725", .x = 120, .y = 42, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff909090},
    {.name = "ql_titl731", .x = 0, .y = 64, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl732", .x = 0, .y = 82, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl733", .x = 0, .y = 100, .w = 714, .h = 16, .flags = Place::Wrap},
};

// Cognition.
const Place kApCognition12[] = {
    {"ql_que071_q", 0, 4, 70, 16, Lbl, 0, "○ 인지기능"},
    {"ql_que071", 74, 4, 14, 16, Lbl, 0, "□"},
    {"ql_que071_cap", 89, 4, 82, 16, Lbl, 0, "특이소견 없음"},
    {"ql_que072", 179, 4, 14, 16, Lbl, 0, "□"},
    {"ql_que072_cap", 194, 4, 256, 16, Lbl, 0, "2차 건강검진에서 추가적인 설문과 상담 필요"},
};

// Recent mood.
const Place kApMood12[] = {
    {"ql_patnm123", 0, 4, 80, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_patnm123_cap", 84, 4, 118, 16, Lbl, 0, "님의 최근 기분 상태"},
    {"ql_que073", 20, 22, 14, 16, Lbl, 0, "□"},
    {"ql_que073_cap", 35, 22, 82, 16, Lbl, 0, "특이소견 없음"},
    {"ql_que074", 125, 22, 14, 16, Lbl, 0, "□"},
    {"ql_que074_cap", 140, 22, 256, 16, Lbl, 0, "2차 건강검진에서 추가적인 설문과 상담 필요"},
};

// What the relative risk means.
const Place kApRelative12[] = {
    {"ql_patnm1273_q", 0, 4, 16, 16, Lbl, 0, "※"},
    {"ql_patnm1273", 20, 4, 60, 16},
    {"ql_patnm1273_cap", 84, 4, 466, 16, Lbl, 0, "님의 위험도는 같은 성별과 연령의 평균 위험도를 1로 볼 때의 상대 위험도입니다."},
};

// "종합판정 및 권고사항".
const Place kApAdvice12[] = {
    {"ql_head129", 0, 4, 146, 16, Lbl, 0, "종합판정 및 권고사항", &kNoticeHeading},
    {"ql_jugnm121", 0, 22, 714, 16},
    {"ql_que1291", 20, 40, 14, 16, Lbl, 0, "□"},
    {"ql_que1291_cap", 35, 40, 28, 16, Lbl, 0, "흡연"},
    {"ql_que1292", 71, 40, 14, 16, Lbl, 0, "□"},
    {"ql_que1292_cap", 86, 40, 28, 16, Lbl, 0, "음주"},
    {"ql_que1293", 122, 40, 14, 16, Lbl, 0, "□"},
    {"ql_que1293_cap", 137, 40, 28, 16, Lbl, 0, "운동"},
    {"ql_que1294", 173, 40, 14, 16, Lbl, 0, "□"},
    {"ql_que1294_cap", 188, 40, 28, 16, Lbl, 0, "영양"},
    {"ql_que1295", 224, 40, 14, 16, Lbl, 0, "□"},
    {"ql_que1295_cap", 239, 40, 28, 16, Lbl, 0, "비만"},
    {"qm_remak12", 0, 58, 718, 110, Mem, 0, nullptr, &kNoticeSmall},
};

// Page "14", QRStringsBand41 under the title, after the examinee line.
const Place kApPage14[] = {
    {"ql_head143", 0, 68, 132, 16, Lbl, 0, "질환별 건강 위험도", &kNoticeHeading},
    {.name = "ql_note143", .x = 0, .y = 86, .w = 714, .h = 16, .text = "\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 의미합니다.\"", .flags = Place::Wrap},
    {"ql_patnm1471", 0, 104, 114, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_patnm1471_cap", 120, 104, 136, 16, Lbl, 0, "님의 관련 건강위험요인"},
    {"ql_dis1471_cap", 0, 124, 114, 16, Lbl, 0, "뇌졸중"},
    {.name = "ql_hra14701", .x = 120, .y = 125, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx81_cap", 120, 142, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx81", 136, 142, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_dis1472_cap", 0, 162, 114, 16, Lbl, 0, "협심증·심근경색"},
    {.name = "ql_hra14702", .x = 120, .y = 163, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx82_cap", 120, 180, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx82", 136, 180, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_dis1473_cap", 0, 200, 114, 16, Lbl, 0, "혈관성 치매"},
    {.name = "ql_hra14703", .x = 120, .y = 201, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx83_cap", 120, 218, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx83", 136, 218, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_tit1471", 0, 238, 114, 16},
    {.name = "ql_hra14704", .x = 120, .y = 239, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx84_cap", 120, 256, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx84", 136, 256, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_tit1472", 0, 276, 114, 16},
    {.name = "ql_hra14705", .x = 120, .y = 277, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {"ql_dantx85_cap", 120, 294, 14, 16, Lbl, 0, "▷"},
    {"ql_dantx85", 136, 294, 578, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_head144", 0, 316, 153, 16, Lbl, 0, "건강위험요인 알아보기", &kNoticeHeading},
    {"ql_thd141_cap", 0, 352, 148, 16, Lbl, 0, "건강위험요인"},
    {"ql_thd142_cap", 152, 352, 52, 16, Lbl, 0, "현재상태"},
    {"ql_thd143_cap", 300, 352, 52, 16, Lbl, 0, "목    표"},
    {"ql_thd144_cap", 508, 352, 210, 16, Lbl, 0, "건강신호등", nullptr, Mid},
    {"ql_thd145_cap", 508, 370, 70, 16, Lbl, 0, "안    전", &kNoticeSmall, Mid},
    {"ql_thd146_cap", 578, 370, 70, 16, Lbl, 0, "경    계", &kNoticeSmall, Mid},
    {"ql_thd147_cap", 648, 370, 70, 16, Lbl, 0, "위    험", &kNoticeSmall, Mid},
    {.name = "ql_thd14_line", .x = 0, .y = 387, .w = 718, .h = 0, .kind = Rule},
    {"ql_row141_cap", 0, 390, 148, 16, Lbl, 0, "비만도(체중/허리둘레)"},
    {"ql_rlt1411", 152, 390, 144, 16},
    {"ql_tgt141_cap", 300, 390, 124, 16, Lbl, 0, "정상체중 / 허리둘레("},
    {"ql_unt1412", 428, 390, 58, 16},
    {.name = "ql_hra1411", .x = 536, .y = 391, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1412", .x = 606, .y = 391, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1413", .x = 676, .y = 391, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_rlt1412", 152, 408, 144, 16},
    {"ql_row142_cap", 0, 428, 148, 16, Lbl, 0, "음주"},
    {"ql_rlt1421", 152, 428, 144, 16},
    {"ql_tgt142_cap", 300, 428, 52, 16, Lbl, 0, "적정음주"},
    {.name = "ql_hra1421", .x = 536, .y = 429, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1422", .x = 606, .y = 429, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1423", .x = 676, .y = 429, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row143_cap", 0, 448, 148, 16, Lbl, 0, "흡연"},
    {"ql_rlt1431", 152, 448, 144, 16},
    {"ql_tgt143_cap", 300, 448, 76, 16, Lbl, 0, "비흡연(금연)"},
    {.name = "ql_hra1431", .x = 536, .y = 449, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1432", .x = 606, .y = 449, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1433", .x = 676, .y = 449, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row144_cap", 0, 468, 148, 16, Lbl, 0, "운동(신체활동)"},
    {"ql_rlt1441", 152, 468, 144, 16},
    {"ql_tgt144_cap", 300, 468, 28, 16, Lbl, 0, "충분"},
    {.name = "ql_hra1441", .x = 536, .y = 469, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1442", .x = 606, .y = 469, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1443", .x = 676, .y = 469, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row145_cap", 0, 488, 148, 16, Lbl, 0, "혈압(mmHg)"},
    {"ql_rlt1451", 152, 488, 144, 16},
    {"ql_tgt145_cap", 300, 488, 70, 16, Lbl, 0, "120/80 미만"},
    {.name = "ql_hra1451", .x = 536, .y = 489, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1452", .x = 606, .y = 489, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1453", .x = 676, .y = 489, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row146_cap", 0, 508, 148, 16, Lbl, 0, "혈당(mg/dL)"},
    {"ql_rlt1461", 152, 508, 144, 16},
    {"ql_tgt146_cap", 300, 508, 52, 16, Lbl, 0, "100 미만"},
    {.name = "ql_hra1461", .x = 536, .y = 509, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1462", .x = 606, .y = 509, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1463", .x = 676, .y = 509, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {"ql_row147_cap", 0, 528, 148, 16, Lbl, 0, "LDL콜레스테롤(mg/dL)"},
    {"ql_rlt1471", 152, 528, 144, 16},
    {"ql_tgt147_cap", 300, 528, 52, 16, Lbl, 0, "130 미만"},
    {.name = "ql_hra1471", .x = 536, .y = 529, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1472", .x = 606, .y = 529, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1473", .x = 676, .y = 529, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_thd14_end", .x = 0, .y = 546, .w = 718, .h = 0, .kind = Rule},
    {"ql_jugnm142_cap", 0, 572, 88, 16, Lbl, 0, "☞ 상담을 통해"},
    {"ql_jugnm142", 92, 572, 622, 16},
    {"ql_que14101", 20, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14101_cap", 35, 590, 40, 16, Lbl, 0, "저체중"},
    {"ql_que14102", 83, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14102_cap", 98, 590, 112, 16, Lbl, 0, "비만 또는 복부비만"},
    {"ql_que14103", 218, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14103_cap", 233, 590, 28, 16, Lbl, 0, "빈혈"},
    {"ql_que14104", 269, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14104_cap", 284, 590, 52, 16, Lbl, 0, "위험음주"},
    {"ql_que14105", 344, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14105_cap", 359, 590, 28, 16, Lbl, 0, "흡연"},
    {"ql_que14106", 395, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14106_cap", 410, 590, 52, 16, Lbl, 0, "운동부족"},
    {"ql_que14107", 470, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14107_cap", 485, 590, 52, 16, Lbl, 0, "고지혈증"},
    {"ql_que14108", 545, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14108_cap", 560, 590, 40, 16, Lbl, 0, "고혈압"},
    {"ql_que14109", 608, 590, 14, 16, Lbl, 0, "□"},
    {"ql_que14109_cap", 623, 590, 40, 16, Lbl, 0, "당뇨병"},
    {"ql_patnm1472", 0, 608, 100, 16},
    {"ql_head1452", 0, 630, 153, 16, Lbl, 0, "건강위험요인 조절하기", &kNoticeHeading},
    {"ql_grap81_cap", 0, 648, 114, 16, Lbl, 0, "심뇌혈관질환"},
    {.name = "ql_grap811", .x = 120, .y = 648, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xffe04040},
    {.name = "ql_grap812", .x = 120, .y = 648, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff09030},
    {.name = "ql_grap813", .x = 120, .y = 648, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff0d040},
    {.name = "ql_grap814", .x = 120, .y = 648, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff60b060},
    {.name = "ql_grap815", .x = 120, .y = 648, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff909090},
    {"ql_grap82_cap", 0, 668, 114, 16, Lbl, 0, "암"},
    {.name = "ql_grap821", .x = 120, .y = 668, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xffe04040},
    {.name = "ql_grap822", .x = 120, .y = 668, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff09030},
    {.name = "ql_grap823", .x = 120, .y = 668, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xfff0d040},
    {.name = "ql_grap824", .x = 120, .y = 668, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff60b060},
    {.name = "ql_grap825", .x = 120, .y = 668, .w = 0, .h = 16, .font = &kNoticeSmall, .align = Mid, .flags = Place::Fixed, .fill = 0xff909090},
    {.name = "ql_titl831", .x = 0, .y = 690, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl832", .x = 0, .y = 708, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl833", .x = 0, .y = 726, .w = 714, .h = 16, .flags = Place::Wrap},
    {"ql_patnm1473", 0, 748, 80, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_patnm1473_cap", 84, 748, 112, 16, Lbl, 0, "님의 노인기능 평가"},
    {"ql_que143_q", 0, 766, 180, 16, Lbl, 0, "○ 인지기능"},
    {"ql_que143", 184, 766, 14, 16, Lbl, 0, "□"},
    {"ql_que143_cap", 199, 766, 82, 16, Lbl, 0, "특이소견 없음"},
    {"ql_que144", 289, 766, 14, 16, Lbl, 0, "□"},
    {"ql_que144_cap", 304, 766, 256, 16, Lbl, 0, "2차 건강검진에서 추가적인 설문과 상담 필요"},
    {"ql_que141_q", 0, 784, 180, 16, Lbl, 0, "○ 최근 기분 상태"},
    {"ql_que141", 184, 784, 14, 16, Lbl, 0, "□"},
    {"ql_que141_cap", 199, 784, 82, 16, Lbl, 0, "특이소견 없음"},
    {"ql_que142", 289, 784, 14, 16, Lbl, 0, "□"},
    {"ql_que142_cap", 304, 784, 256, 16, Lbl, 0, "2차 건강검진에서 추가적인 설문과 상담 필요"},
    {"ql_que1411_q", 0, 802, 180, 16, Lbl, 0, "○ 독감예방접종"},
    {"ql_que1411", 184, 802, 14, 16, Lbl, 0, "□"},
    {"ql_que1411_cap", 199, 802, 16, 16, Lbl, 0, "예"},
    {"ql_que1412", 223, 802, 14, 16, Lbl, 0, "□"},
    {"ql_que1412_cap", 238, 802, 40, 16, Lbl, 0, "아니오"},
    {"ql_que1421_q", 0, 820, 180, 16, Lbl, 0, "○ 낙상위험 (낙상경험여부)"},
    {"ql_que1421", 184, 820, 14, 16, Lbl, 0, "□"},
    {"ql_que1421_cap", 199, 820, 16, 16, Lbl, 0, "예"},
    {"ql_que1422", 223, 820, 14, 16, Lbl, 0, "□"},
    {"ql_que1422_cap", 238, 820, 40, 16, Lbl, 0, "아니오"},
    {"ql_que1431_q", 0, 838, 180, 16, Lbl, 0, "○ 배뇨장애의심"},
    {"ql_que1431", 184, 838, 14, 16, Lbl, 0, "□"},
    {"ql_que1431_cap", 199, 838, 16, 16, Lbl, 0, "예"},
    {"ql_que1432", 223, 838, 14, 16, Lbl, 0, "□"},
    {"ql_que1432_cap", 238, 838, 40, 16, Lbl, 0, "아니오"},
    {"ql_que1441_q", 0, 856, 180, 16, Lbl, 0, "○ 골다공증 위험(여성)"},
    {"ql_que1441", 184, 856, 14, 16, Lbl, 0, "□"},
    {"ql_que1441_cap", 199, 856, 16, 16, Lbl, 0, "예"},
    {"ql_que1442", 223, 856, 14, 16, Lbl, 0, "□"},
    {"ql_que1442_cap", 238, 856, 40, 16, Lbl, 0, "아니오"},
    {"ql_que1451_q", 0, 874, 180, 16, Lbl, 0, "○ 일상생활수행능력"},
    {"ql_que1451", 184, 874, 14, 16, Lbl, 0, "□"},
    {"ql_que1451_cap", 199, 874, 28, 16, Lbl, 0, "정상"},
    {"ql_que1452", 235, 874, 14, 16, Lbl, 0, "□"},
    {"ql_que1452_cap", 250, 874, 28, 16, Lbl, 0, "경증"},
    {"ql_que1453", 286, 874, 14, 16, Lbl, 0, "□"},
    {"ql_que1453_cap", 301, 874, 40, 16, Lbl, 0, "중등증"},
    {"ql_que1454", 349, 874, 14, 16, Lbl, 0, "□"},
    {"ql_que1454_cap", 364, 874, 40, 16, Lbl, 0, "최중증"},
    {"ql_que1461_q", 0, 892, 180, 16, Lbl, 0, "○ 시    력 :"},
    {"ql_que1461", 184, 892, 14, 16, Lbl, 0, "□"},
    {"ql_que1461_cap", 199, 892, 28, 16, Lbl, 0, "정상"},
    {"ql_que1462", 235, 892, 14, 16, Lbl, 0, "□"},
    {"ql_que1462_cap", 250, 892, 52, 16, Lbl, 0, "시력저하"},
    {"ql_que1471_q", 0, 910, 180, 16, Lbl, 0, "○ 청    력 :"},
    {"ql_que1471", 184, 910, 14, 16, Lbl, 0, "□"},
    {"ql_que1471_cap", 199, 910, 28, 16, Lbl, 0, "정상"},
    {"ql_que1472", 235, 910, 14, 16, Lbl, 0, "□"},
    {"ql_que1472_cap", 250, 910, 52, 16, Lbl, 0, "청력저하"},
    {"ql_que1481_q", 0, 928, 180, 16, Lbl, 0, "○ 기능검사 :"},
    {"ql_que1481", 184, 928, 14, 16, Lbl, 0, "□"},
    {"ql_que1481_cap", 199, 928, 28, 16, Lbl, 0, "정상"},
    {"ql_que1482", 235, 928, 14, 16, Lbl, 0, "□"},
    {"ql_que1482_cap", 250, 928, 28, 16, Lbl, 0, "경증"},
    {"ql_que1483", 286, 928, 14, 16, Lbl, 0, "□"},
    {"ql_que1483_cap", 301, 928, 28, 16, Lbl, 0, "중증"},
    {"ql_head149", 0, 950, 146, 16, Lbl, 0, "종합판정 및 권고사항", &kNoticeHeading},
    {"ql_jugnm141", 0, 968, 714, 16},
    {"ql_que1491", 20, 986, 14, 16, Lbl, 0, "□"},
    {"ql_que1491_cap", 35, 986, 28, 16, Lbl, 0, "흡연"},
    {"ql_que1492", 71, 986, 14, 16, Lbl, 0, "□"},
    {"ql_que1492_cap", 86, 986, 28, 16, Lbl, 0, "음주"},
    {"ql_que1493", 122, 986, 14, 16, Lbl, 0, "□"},
    {"ql_que1493_cap", 137, 986, 28, 16, Lbl, 0, "운동"},
    {"ql_que1494", 173, 986, 14, 16, Lbl, 0, "□"},
    {"ql_que1494_cap", 188, 986, 28, 16, Lbl, 0, "영양"},
    {"ql_que1495", 224, 986, 14, 16, Lbl, 0, "□"},
    {"ql_que1495_cap", 239, 986, 28, 16, Lbl, 0, "비만"},
    {"qm_remak14", 0, 1004, 718, 110, Mem, 0, nullptr, &kNoticeSmall},
};

// QuickRep2's cover, QRBand7: the institution and the mailing address.
const Place kNoticeMailing[] = {
    {"ql_hosnme", 0, 60, 340, 16},
    {"ql_haddrs", 344, 60, 340, 16},
    {"ql_htelno", 0, 78, 340, 16},
    {"ql_hzipcd", 344, 78, 340, 16},
    {"ql_zipcd2", 0, 116, 340, 16},
    {"ql_addr21", 344, 116, 340, 16},
    {"ql_addr22", 0, 134, 340, 16},
    {"ql_cstnm2", 344, 134, 340, 16},
    {"ql_dptnm2", 0, 152, 340, 16},
    {"ql_patnm21", 344, 152, 340, 16},
};

// The first-round table page, QRBand17, after its own heading.
const Place kNoticeFirstRound[] = {
    {"ql_patno9", 0, 60, 170, 16},
    {"ql_patnm9", 174, 60, 170, 16},
    {"ql_resno9", 348, 60, 170, 16},
    {"ql_cstnm9", 522, 60, 170, 16},
    {"ql_dptnm9", 0, 78, 170, 16},
    {"ql_orddt9", 174, 78, 170, 16},
    {"ql_zipcd9", 348, 78, 170, 16},
    {"ql_addr91", 522, 78, 170, 16},
    {"ql_addr92", 0, 96, 170, 16},
    {"ql_cstnm91", 174, 96, 170, 16},
    {"ql_dptnm91", 348, 96, 170, 16},
    {"ql_exmtp1", 0, 114, 14, 16, Lbl, 0, "□"},
    {"ql_exmtp1_cap", 15, 114, 28, 16, Lbl, 0, "내원"},
    {"ql_exmtp2", 51, 114, 14, 16, Lbl, 0, "□"},
    {"ql_exmtp2_cap", 66, 114, 28, 16, Lbl, 0, "출장"},
    {"ql_jugt9a", 0, 132, 14, 16, Lbl, 0, "□"},
    {"ql_jugt9a_cap", 15, 132, 34, 16, Lbl, 0, "정상A"},
    {"ql_jugt9b", 57, 132, 14, 16, Lbl, 0, "□"},
    {"ql_jugt9b_cap", 72, 132, 34, 16, Lbl, 0, "정상B"},
    {"ql_jugt9c", 114, 132, 14, 16, Lbl, 0, "□"},
    {"ql_jugt9c_cap", 129, 132, 76, 16, Lbl, 0, "일반질환의심"},
    {"ql_jugt9r", 213, 132, 14, 16, Lbl, 0, "□"},
    {"ql_jugt9r_cap", 228, 132, 256, 16, Lbl, 0, "고혈압 또는 당뇨병 질환의심(2차검진대상자)"},
    {"ql_jugt9d1", 492, 132, 14, 16, Lbl, 0, "□"},
    {"ql_jugt9d1_cap", 507, 132, 64, 16, Lbl, 0, "직업병(D1)"},
    {"ql_jugt9d2", 579, 132, 14, 16, Lbl, 0, "□"},
    {"ql_jugt9d2_cap", 594, 132, 76, 16, Lbl, 0, "일반질병(D2)"},
    {"ql_jugt9d3", 0, 150, 14, 16, Lbl, 0, "□"},
    {"ql_jugt9d3_cap", 15, 150, 52, 16, Lbl, 0, "유질환자"},
    {"qm_jugt91", 0, 168, 718, 400, Mem, 0, nullptr, &kNoticeSmall},
    {"ql_memt01", 0, 570, 718, 16},
    {"ql_memt02", 0, 588, 718, 16},
    {"ql_jugdt9", 0, 606, 200, 16},
    {"ql_licen9", 204, 606, 200, 16},
    {"ql_docto9", 408, 606, 200, 16},
    {"ql_prndt9", 0, 624, 200, 16},
    {"ql_hosnm9", 204, 624, 200, 16},
    {"ql_hosno9", 408, 624, 200, 16},
    {"QRImage15", 678, 624, 30, 30, Img},
};

// The second-round notice: the diabetes and hypertension blocks, the cognition row, the judgement and the signature.
const Place kNoticeSecondRound[] = {
    {"ql_head10", 0, 0, 118, 16, Lbl, 0, "◎ 2차 검진 결과", &kNoticeHeading},
    {"ql_blotp10", 0, 40, 14, 16, Lbl, 0, "□"},
    {"ql_blotp10_cap", 15, 40, 40, 16, Lbl, 0, "당뇨병"},
    {"ql_blovl10_cap", 160, 40, 52, 16, Lbl, 0, "공복혈당"},
    {"ql_blovl10", 216, 40, 90, 16},
    {"ql_blovl10_unit", 310, 40, 34, 16, Lbl, 0, "mg/dL"},
    {"ql_blotp10_t", 20, 58, 84, 16, Lbl, 0, "검사결과"},
    {"ql_blotp11", 110, 58, 14, 16, Lbl, 0, "□"},
    {"ql_blotp11_cap", 125, 58, 28, 16, Lbl, 0, "정상"},
    {"ql_blotp12", 161, 58, 14, 16, Lbl, 0, "□"},
    {"ql_blotp12_cap", 176, 58, 76, 16, Lbl, 0, "공복혈당장애"},
    {"ql_blotp13", 260, 58, 14, 16, Lbl, 0, "□"},
    {"ql_blotp13_cap", 275, 58, 40, 16, Lbl, 0, "당뇨병"},
    {"ql_blotp10_p", 20, 76, 84, 16, Lbl, 0, "관리계획"},
    {"ql_blotp21", 110, 76, 14, 16, Lbl, 0, "□"},
    {"ql_blotp21_cap", 125, 76, 130, 16, Lbl, 0, "다음 건강검진 시 확인"},
    {"ql_blotp22", 263, 76, 14, 16, Lbl, 0, "□"},
    {"ql_blotp22_cap", 278, 76, 220, 16, Lbl, 0, "운동과 식이 조절하며 2~3개월 후 재검"},
    {"ql_blotp23", 506, 76, 14, 16, Lbl, 0, "□"},
    {"ql_blotp23_cap", 521, 76, 88, 16, Lbl, 0, "약물 치료 필요"},
    {"ql_blotp10_j", 20, 94, 84, 16, Lbl, 0, "판    정"},
    {"ql_jugbl11", 110, 94, 14, 16, Lbl, 0, "□"},
    {"ql_jugbl11_cap", 125, 94, 28, 16, Lbl, 0, "정상"},
    {"ql_jugbl12", 161, 94, 14, 16, Lbl, 0, "□"},
    {"ql_jugbl12_cap", 176, 94, 76, 16, Lbl, 0, "공복혈당장애"},
    {"ql_jugbl13", 260, 94, 14, 16, Lbl, 0, "□"},
    {"ql_jugbl13_cap", 275, 94, 40, 16, Lbl, 0, "당뇨병"},
    {"ql_jugbl14", 323, 94, 14, 16, Lbl, 0, "□"},
    {"ql_jugbl14_cap", 338, 94, 52, 16, Lbl, 0, "기왕력자"},
    {"ql_pultp10", 0, 116, 14, 16, Lbl, 0, "□"},
    {"ql_pultp10_cap", 15, 116, 40, 16, Lbl, 0, "고혈압"},
    {"ql_pulvl10_cap", 160, 116, 28, 16, Lbl, 0, "혈압"},
    {"ql_pulvl10", 192, 116, 90, 16},
    {"ql_pulvl10_unit", 286, 116, 28, 16, Lbl, 0, "mmHg"},
    {"ql_pultp10_t", 20, 134, 84, 16, Lbl, 0, "검사결과"},
    {"ql_pultp11", 110, 134, 14, 16, Lbl, 0, "□"},
    {"ql_pultp11_cap", 125, 134, 28, 16, Lbl, 0, "정상"},
    {"ql_pultp12", 161, 134, 14, 16, Lbl, 0, "□"},
    {"ql_pultp12_cap", 176, 134, 82, 16, Lbl, 0, "고혈압 전단계"},
    {"ql_pultp13", 266, 134, 14, 16, Lbl, 0, "□"},
    {"ql_pultp13_cap", 281, 134, 40, 16, Lbl, 0, "고혈압"},
    {"ql_pultp10_p", 20, 152, 84, 16, Lbl, 0, "관리계획"},
    {"ql_pultp21", 110, 152, 14, 16, Lbl, 0, "□"},
    {"ql_pultp21_cap", 125, 152, 130, 16, Lbl, 0, "다음 건강검진 시 확인"},
    {"ql_pultp22", 263, 152, 14, 16, Lbl, 0, "□"},
    {"ql_pultp22_cap", 278, 152, 220, 16, Lbl, 0, "운동과 식이 조절하며 2~3개월 후 재검"},
    {"ql_pultp23", 506, 152, 14, 16, Lbl, 0, "□"},
    {"ql_pultp23_cap", 521, 152, 88, 16, Lbl, 0, "약물 치료 필요"},
    {"ql_pultp10_j", 20, 170, 84, 16, Lbl, 0, "판    정"},
    {"ql_jugpu11", 110, 170, 14, 16, Lbl, 0, "□"},
    {"ql_jugpu11_cap", 125, 170, 28, 16, Lbl, 0, "정상"},
    {"ql_jugpu12", 161, 170, 14, 16, Lbl, 0, "□"},
    {"ql_jugpu12_cap", 176, 170, 82, 16, Lbl, 0, "고혈압 전단계"},
    {"ql_jugpu13", 266, 170, 14, 16, Lbl, 0, "□"},
    {"ql_jugpu13_cap", 281, 170, 40, 16, Lbl, 0, "고혈압"},
    {"ql_jugpu14", 329, 170, 14, 16, Lbl, 0, "□"},
    {"ql_jugpu14_cap", 344, 170, 52, 16, Lbl, 0, "기왕력자"},
    {"ql_undtp10_q", 20, 192, 130, 16, Lbl, 0, "인지기능장애"},
    {"ql_undtp11", 154, 192, 14, 16, Lbl, 0, "□"},
    {"ql_undtp11_cap", 169, 192, 82, 16, Lbl, 0, "특이소견 없음"},
    {"ql_undtp12", 259, 192, 14, 16, Lbl, 0, "□"},
    {"ql_undtp12_cap", 274, 192, 376, 16, Lbl, 0, "인지기능저하(정신과 또는 신경과에서 추가적인 진찰과 상담 필요)"},
    {"ql_undtp10_q2", 20, 209, 130, 16, Lbl, 0, "(만 70세와 74세)"},
    {"ql_head10j", 0, 235, 89, 16, Lbl, 0, "◎ 판정 소견", &kNoticeHeading},
    {"qm_jugtx10", 0, 253, 718, 330, Mem, 0, nullptr, &kNoticeSmall},
    {"ql_jugdt10_cap", 0, 609, 52, 16, Lbl, 0, "판정일 :"},
    {"ql_jugdt10", 56, 609, 130, 16},
    {"ql_licen10_cap", 190, 609, 64, 16, Lbl, 0, "면허번호 :"},
    {"ql_licen10", 258, 609, 110, 16},
    {"ql_docto10_cap", 372, 609, 64, 16, Lbl, 0, "판정의사 :"},
    {"ql_docto10", 440, 609, 100, 16},
    {"QRImage17", 678, 601, 30, 30, Img},
    {"ql_prndt10_cap", 0, 633, 52, 16, Lbl, 0, "통보일 :"},
    {"ql_prndt10", 56, 633, 130, 16},
    {"ql_hosnm10_cap", 190, 633, 64, 16, Lbl, 0, "검진기관 :"},
    {"ql_hosnm10", 258, 633, 200, 16},
    {"ql_hosno10_cap", 462, 633, 88, 16, Lbl, 0, "요양기관기호 :"},
    {"ql_hosno10", 554, 633, 90, 16},
};

// The life-transition second round: the first-round summary, the five lifestyle topics with their evaluation and prescription boxes, and the two disease blocks.
const Place kNoticeLifeSecondRound[] = {
    {"qm_jugtx13_cap", 0, 34, 112, 16, Lbl, 0, "1차 검진 결과 요약"},
    {"qm_jugtx13", 0, 52, 718, 56, Mem, 0, nullptr, &kNoticeSmall},
    {"ql_head13", 0, 108, 125, 16, Lbl, 0, "생활습관평가 결과", &kNoticeHeading},
    {"ql_top131_cap", 0, 144, 50, 16, Lbl, 0, "흡연"},
    {"ql_valu01", 54, 144, 44, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_valu01_cap", 100, 144, 16, 16, Lbl, 0, "점"},
    {"ql_eva131_cap", 150, 144, 42, 16, Lbl, 0, "평가"},
    {"ql_jug1311", 196, 144, 14, 16, Lbl, 0, "□"},
    {"ql_jug1311_cap", 211, 144, 28, 16, Lbl, 0, "낮음"},
    {"ql_jug1312", 247, 144, 14, 16, Lbl, 0, "□"},
    {"ql_jug1312_cap", 262, 144, 58, 16, Lbl, 0, "중간 정도"},
    {"ql_jug1313", 328, 144, 14, 16, Lbl, 0, "□"},
    {"ql_jug1313_cap", 343, 144, 28, 16, Lbl, 0, "높음"},
    {"ql_ord1311_lead", 150, 162, 42, 16, Lbl, 0, "처방"},
    {"ql_ord1311", 196, 162, 14, 16, Lbl, 0, "□"},
    {"ql_ord1311_cap", 211, 162, 76, 16, Lbl, 0, "상담 및 교육"},
    {"ql_ord1312", 295, 162, 14, 16, Lbl, 0, "□"},
    {"ql_ord1312_cap", 310, 162, 214, 16, Lbl, 0, "니코틴 대체 요법(껌, 패치, 사탕 등)"},
    {"ql_ord1313", 196, 180, 14, 16, Lbl, 0, "□"},
    {"ql_ord1313_cap", 211, 180, 208, 16, Lbl, 0, "연계(금연 클리닉 또는 금연 콜센터)"},
    {.name = "ql_top132_line", .x = 0, .y = 199, .w = 718, .h = 0, .kind = Rule, .flags = Place::Dotted},
    {"ql_top132_cap", 0, 202, 50, 16, Lbl, 0, "음주"},
    {"ql_valu02", 54, 202, 44, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_valu02_cap", 100, 202, 16, 16, Lbl, 0, "점"},
    {"ql_eva132_cap", 150, 202, 42, 16, Lbl, 0, "평가"},
    {"ql_jug1321", 196, 202, 14, 16, Lbl, 0, "□"},
    {"ql_jug1321_cap", 211, 202, 58, 16, Lbl, 0, "적정 음주"},
    {"ql_jug1322", 277, 202, 14, 16, Lbl, 0, "□"},
    {"ql_jug1322_cap", 292, 202, 58, 16, Lbl, 0, "위험 음주"},
    {"ql_jug1323", 358, 202, 14, 16, Lbl, 0, "□"},
    {"ql_jug1323_cap", 373, 202, 226, 16, Lbl, 0, "고위험 음주(알코올 남용, 알코올 의존)"},
    {"ql_ord1321_lead", 150, 220, 42, 16, Lbl, 0, "처방"},
    {"ql_ord1321", 196, 220, 14, 16, Lbl, 0, "□"},
    {"ql_ord1321_cap", 211, 220, 76, 16, Lbl, 0, "상담 및 교육"},
    {"ql_ord1322", 295, 220, 14, 16, Lbl, 0, "□"},
    {"ql_ord1322_cap", 310, 220, 58, 16, Lbl, 0, "약물 치료"},
    {"ql_ord1323", 376, 220, 14, 16, Lbl, 0, "□"},
    {"ql_ord1323_cap", 391, 220, 172, 16, Lbl, 0, "연계(금주 단체, 금주 클리닉)"},
    {.name = "ql_top133_line", .x = 0, .y = 239, .w = 718, .h = 0, .kind = Rule, .flags = Place::Dotted},
    {"ql_top133_cap", 0, 242, 50, 16, Lbl, 0, "운동"},
    {"ql_valu03", 54, 242, 44, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_valu03_cap", 100, 242, 16, 16, Lbl, 0, "점"},
    {"ql_eva133_cap", 150, 242, 42, 16, Lbl, 0, "평가"},
    {"ql_jug1331", 196, 242, 14, 16, Lbl, 0, "□"},
    {"ql_jug1331_cap", 211, 242, 28, 16, Lbl, 0, "부족"},
    {"ql_jug1332", 247, 242, 14, 16, Lbl, 0, "□"},
    {"ql_jug1332_cap", 262, 242, 28, 16, Lbl, 0, "기본"},
    {"ql_jug1333", 298, 242, 14, 16, Lbl, 0, "□"},
    {"ql_jug1333_cap", 313, 242, 28, 16, Lbl, 0, "충분"},
    {"ql_ord1331_lead", 150, 260, 42, 16, Lbl, 0, "종류"},
    {"ql_ord1331", 196, 260, 14, 16, Lbl, 0, "□"},
    {"ql_ord1331_cap", 211, 260, 70, 16, Lbl, 0, "빠르게 걷기"},
    {"ql_ord1332", 289, 260, 14, 16, Lbl, 0, "□"},
    {"ql_ord1332_cap", 304, 260, 28, 16, Lbl, 0, "수영"},
    {"ql_ord1333", 340, 260, 14, 16, Lbl, 0, "□"},
    {"ql_ord1333_cap", 355, 260, 28, 16, Lbl, 0, "등산"},
    {"ql_ord1334", 391, 260, 14, 16, Lbl, 0, "□"},
    {"ql_ord1334_cap", 406, 260, 52, 16, Lbl, 0, "에어로빅"},
    {"ql_ord1335", 466, 260, 14, 16, Lbl, 0, "□"},
    {"ql_ord1335_cap", 481, 260, 52, 16, Lbl, 0, "스트레칭"},
    {"ql_ord1336", 541, 260, 14, 16, Lbl, 0, "□"},
    {"ql_ord1336_cap", 556, 260, 58, 16, Lbl, 0, "근력 운동"},
    {"ql_ord1337", 196, 278, 14, 16, Lbl, 0, "□"},
    {"ql_ord1337_cap", 211, 278, 28, 16, Lbl, 0, "기타"},
    {"ql_ord13370", 247, 278, 110, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_ord1338", 361, 278, 14, 16, Lbl, 0, "□"},
    {"ql_ord1338_cap", 376, 278, 28, 16, Lbl, 0, "연계"},
    {"ql_ort1331_lead", 150, 296, 42, 16, Lbl, 0, "시간"},
    {"ql_ort1331", 196, 296, 14, 16, Lbl, 0, "□"},
    {"ql_ort1331_cap", 211, 296, 28, 16, Lbl, 0, "10분"},
    {"ql_ort1332", 247, 296, 14, 16, Lbl, 0, "□"},
    {"ql_ort1332_cap", 262, 296, 46, 16, Lbl, 0, "15~30분"},
    {"ql_ort1333", 316, 296, 14, 16, Lbl, 0, "□"},
    {"ql_ort1333_cap", 331, 296, 58, 16, Lbl, 0, "30분 이상"},
    {"ql_ort1334", 397, 296, 14, 16, Lbl, 0, "□"},
    {"ql_ort1334_cap", 412, 296, 28, 16, Lbl, 0, "기타"},
    {"ql_ort13340", 448, 296, 110, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_orf1331_lead", 150, 314, 42, 16, Lbl, 0, "빈도"},
    {"ql_orf1331", 196, 314, 14, 16, Lbl, 0, "□"},
    {"ql_orf1331_cap", 211, 314, 52, 16, Lbl, 0, "주 1-2회"},
    {"ql_orf1332", 271, 314, 14, 16, Lbl, 0, "□"},
    {"ql_orf1332_cap", 286, 314, 46, 16, Lbl, 0, "주3-4회"},
    {"ql_orf1333", 340, 314, 14, 16, Lbl, 0, "□"},
    {"ql_orf1333_cap", 355, 314, 64, 16, Lbl, 0, "주5회 이상"},
    {.name = "ql_top134_line", .x = 0, .y = 333, .w = 718, .h = 0, .kind = Rule, .flags = Place::Dotted},
    {"ql_top134_cap", 0, 336, 50, 16, Lbl, 0, "영양"},
    {"ql_valu04", 54, 336, 44, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_valu04_cap", 100, 336, 16, 16, Lbl, 0, "점"},
    {"ql_eva134_cap", 150, 336, 42, 16, Lbl, 0, "평가"},
    {"ql_jug1341", 196, 336, 14, 16, Lbl, 0, "□"},
    {"ql_jug1341_cap", 211, 336, 28, 16, Lbl, 0, "나쁨"},
    {"ql_jug1342", 247, 336, 14, 16, Lbl, 0, "□"},
    {"ql_jug1342_cap", 262, 336, 28, 16, Lbl, 0, "보통"},
    {"ql_jug1343", 298, 336, 14, 16, Lbl, 0, "□"},
    {"ql_jug1343_cap", 313, 336, 28, 16, Lbl, 0, "양호"},
    {"ql_ord1341_lead", 150, 354, 42, 16, Lbl, 0, "처방"},
    {"ql_ord1341", 196, 354, 14, 16, Lbl, 0, "□"},
    {"ql_ord1341_cap", 211, 354, 70, 16, Lbl, 0, "더 드십시오"},
    {"ql_ord13411", 289, 354, 14, 16, Lbl, 0, "□"},
    {"ql_ord13411_cap", 304, 354, 40, 16, Lbl, 0, "유제품"},
    {"ql_ord13412", 352, 354, 14, 16, Lbl, 0, "□"},
    {"ql_ord13412_cap", 367, 354, 52, 16, Lbl, 0, "단백질류"},
    {"ql_ord13413", 427, 354, 14, 16, Lbl, 0, "□"},
    {"ql_ord13413_cap", 442, 354, 70, 16, Lbl, 0, "야채와 과일"},
    {"ql_ord1342", 196, 372, 14, 16, Lbl, 0, "□"},
    {"ql_ord1342_cap", 211, 372, 64, 16, Lbl, 0, "줄이십시오"},
    {"ql_ord13421", 283, 372, 14, 16, Lbl, 0, "□"},
    {"ql_ord13421_cap", 298, 372, 28, 16, Lbl, 0, "지방"},
    {"ql_ord13422", 334, 372, 14, 16, Lbl, 0, "□"},
    {"ql_ord13422_cap", 349, 372, 40, 16, Lbl, 0, "단순당"},
    {"ql_ord13423", 397, 372, 14, 16, Lbl, 0, "□"},
    {"ql_ord13423_cap", 412, 372, 64, 16, Lbl, 0, "염분(소금)"},
    {"ql_ord1343", 196, 390, 14, 16, Lbl, 0, "□"},
    {"ql_ord1343_cap", 211, 390, 94, 16, Lbl, 0, "올바른 식사습관"},
    {"ql_ord13431", 313, 390, 14, 16, Lbl, 0, "□"},
    {"ql_ord13431_cap", 328, 390, 130, 16, Lbl, 0, "아침 식사 거르지 않기"},
    {"ql_ord13432", 466, 390, 14, 16, Lbl, 0, "□"},
    {"ql_ord13432_cap", 481, 390, 70, 16, Lbl, 0, "골고루 먹기"},
    {"ql_ord1344", 196, 408, 14, 16, Lbl, 0, "□"},
    {"ql_ord1344_cap", 211, 408, 166, 16, Lbl, 0, "연      계      (영양 교실)"},
    {.name = "ql_top135_line", .x = 0, .y = 427, .w = 718, .h = 0, .kind = Rule, .flags = Place::Dotted},
    {"ql_top135_cap", 0, 430, 50, 16, Lbl, 0, "비만"},
    {"ql_valu05", 54, 430, 44, 16, Lbl, 0, nullptr, nullptr, Align::Right},
    {"ql_valu05_cap", 100, 430, 34, 16, Lbl, 0, "kg/㎡"},
    {"ql_eva135_cap", 150, 430, 42, 16, Lbl, 0, "평가"},
    {"ql_jug1351", 196, 430, 14, 16, Lbl, 0, "□"},
    {"ql_jug1351_cap", 211, 430, 40, 16, Lbl, 0, "저체중"},
    {"ql_jug1352", 259, 430, 14, 16, Lbl, 0, "□"},
    {"ql_jug1352_cap", 274, 430, 52, 16, Lbl, 0, "정상체중"},
    {"ql_jug1353", 334, 430, 14, 16, Lbl, 0, "□"},
    {"ql_jug1353_cap", 349, 430, 28, 16, Lbl, 0, "비만"},
    {"ql_jug1354", 385, 430, 14, 16, Lbl, 0, "□"},
    {"ql_jug1354_cap", 400, 430, 52, 16, Lbl, 0, "고도비만"},
    {"ql_jug1355", 460, 430, 14, 16, Lbl, 0, "□"},
    {"ql_jug1355_cap", 475, 430, 52, 16, Lbl, 0, "복부비만"},
    {"ql_ord1351_lead", 150, 448, 42, 16, Lbl, 0, "처방"},
    {"ql_ord1351", 196, 448, 14, 16, Lbl, 0, "□"},
    {"ql_ord1351_cap", 211, 448, 118, 16, Lbl, 0, "식사량을 줄이십시오"},
    {"ql_ord1352", 337, 448, 14, 16, Lbl, 0, "□"},
    {"ql_ord1352_cap", 352, 448, 148, 16, Lbl, 0, "간식과 야식을 줄이십시오"},
    {"ql_ord1353", 508, 448, 14, 16, Lbl, 0, "□"},
    {"ql_ord1353_cap", 523, 448, 160, 16, Lbl, 0, "음주양과 횟수를 줄이십시오"},
    {"ql_ord1354", 196, 466, 14, 16, Lbl, 0, "□"},
    {"ql_ord1354_cap", 211, 466, 196, 16, Lbl, 0, "외식이나 패스트푸드를 줄이십시오"},
    {"ql_ord1355", 415, 466, 14, 16, Lbl, 0, "□"},
    {"ql_ord1355_cap", 430, 466, 148, 16, Lbl, 0, "운동 처방을 참고하십시오"},
    {"ql_ord1357", 196, 484, 14, 16, Lbl, 0, "□"},
    {"ql_ord1357_cap", 211, 484, 28, 16, Lbl, 0, "기타"},
    {"ql_ord13570", 247, 484, 110, 16, Lbl, 0, nullptr, &kNoticeSmall},
    {"ql_ord1356", 361, 484, 14, 16, Lbl, 0, "□"},
    {"ql_ord1356_cap", 376, 484, 106, 16, Lbl, 0, "연계(비만 클리닉)"},
    {"ql_blot130", 0, 506, 14, 16, Lbl, 0, "□"},
    {"ql_blot130_cap", 15, 506, 40, 16, Lbl, 0, "당뇨병"},
    {"ql_blovl13_cap", 160, 506, 52, 16, Lbl, 0, "공복혈당"},
    {"ql_blovl13", 216, 506, 90, 16},
    {"ql_blovl13_unit", 310, 506, 34, 16, Lbl, 0, "mg/dL"},
    {"ql_blot130_t", 20, 524, 84, 16, Lbl, 0, "검사결과"},
    {"ql_blot131", 110, 524, 14, 16, Lbl, 0, "□"},
    {"ql_blot131_cap", 125, 524, 28, 16, Lbl, 0, "정상"},
    {"ql_blot132", 161, 524, 14, 16, Lbl, 0, "□"},
    {"ql_blot132_cap", 176, 524, 76, 16, Lbl, 0, "공복혈당장애"},
    {"ql_blot133", 260, 524, 14, 16, Lbl, 0, "□"},
    {"ql_blot133_cap", 275, 524, 40, 16, Lbl, 0, "당뇨병"},
    {"ql_blot130_p", 20, 542, 84, 16, Lbl, 0, "관리계획"},
    {"ql_bloc131", 110, 542, 14, 16, Lbl, 0, "□"},
    {"ql_bloc131_cap", 125, 542, 130, 16, Lbl, 0, "다음 건강검진 시 확인"},
    {"ql_bloc132", 263, 542, 14, 16, Lbl, 0, "□"},
    {"ql_bloc132_cap", 278, 542, 220, 16, Lbl, 0, "운동과 식이 조절하며 2~3개월 후 재검"},
    {"ql_bloc133", 506, 542, 14, 16, Lbl, 0, "□"},
    {"ql_bloc133_cap", 521, 542, 88, 16, Lbl, 0, "약물 치료 필요"},
    {"ql_blot130_j", 20, 560, 84, 16, Lbl, 0, "판    정"},
    {"ql_jugb131", 110, 560, 14, 16, Lbl, 0, "□"},
    {"ql_jugb131_cap", 125, 560, 28, 16, Lbl, 0, "정상"},
    {"ql_jugb132", 161, 560, 14, 16, Lbl, 0, "□"},
    {"ql_jugb132_cap", 176, 560, 76, 16, Lbl, 0, "공복혈당장애"},
    {"ql_jugb133", 260, 560, 14, 16, Lbl, 0, "□"},
    {"ql_jugb1331", 275, 560, 112, 16, Lbl, 0, "당뇨병"},
    {"ql_jugb134", 395, 560, 14, 16, Lbl, 0, "□"},
    {"ql_jugb1341", 410, 560, 52, 16, Lbl, 0, "기왕력자"},
    {"ql_pult130", 0, 582, 14, 16, Lbl, 0, "□"},
    {"ql_pult130_cap", 15, 582, 40, 16, Lbl, 0, "고혈압"},
    {"ql_pulvl13_cap", 160, 582, 28, 16, Lbl, 0, "혈압"},
    {"ql_pulvl13", 192, 582, 90, 16},
    {"ql_pulvl13_unit", 286, 582, 28, 16, Lbl, 0, "mmHg"},
    {"ql_pult130_t", 20, 600, 84, 16, Lbl, 0, "검사결과"},
    {"ql_pult131", 110, 600, 14, 16, Lbl, 0, "□"},
    {"ql_pult131_cap", 125, 600, 28, 16, Lbl, 0, "정상"},
    {"ql_pult132", 161, 600, 14, 16, Lbl, 0, "□"},
    {"ql_pult132_cap", 176, 600, 82, 16, Lbl, 0, "고혈압 전단계"},
    {"ql_pult133", 266, 600, 14, 16, Lbl, 0, "□"},
    {"ql_pult133_cap", 281, 600, 40, 16, Lbl, 0, "고혈압"},
    {"ql_pult130_p", 20, 618, 84, 16, Lbl, 0, "관리계획"},
    {"ql_pulc131", 110, 618, 14, 16, Lbl, 0, "□"},
    {"ql_pulc131_cap", 125, 618, 130, 16, Lbl, 0, "다음 건강검진 시 확인"},
    {"ql_pulc132", 263, 618, 14, 16, Lbl, 0, "□"},
    {"ql_pulc132_cap", 278, 618, 220, 16, Lbl, 0, "운동과 식이 조절하며 2~3개월 후 재검"},
    {"ql_pulc133", 506, 618, 14, 16, Lbl, 0, "□"},
    {"ql_pulc133_cap", 521, 618, 88, 16, Lbl, 0, "약물 치료 필요"},
    {"ql_pult130_j", 20, 636, 84, 16, Lbl, 0, "판    정"},
    {"ql_jugp131", 110, 636, 14, 16, Lbl, 0, "□"},
    {"ql_jugp131_cap", 125, 636, 28, 16, Lbl, 0, "정상"},
    {"ql_jugp132", 161, 636, 14, 16, Lbl, 0, "□"},
    {"ql_jugp132_cap", 176, 636, 82, 16, Lbl, 0, "고혈압 전단계"},
    {"ql_jugp133", 266, 636, 14, 16, Lbl, 0, "□"},
    {"ql_jugp1331", 281, 636, 112, 16, Lbl, 0, "고혈압"},
    {"ql_jugp134", 401, 636, 14, 16, Lbl, 0, "□"},
    {"ql_jugp1341", 416, 636, 52, 16, Lbl, 0, "기왕력자"},
};

// Its second page: the mental-health screening, the advice and the signature.
const Place kNoticeMentalHealth[] = {
    {"QRImage20", 0, 0, 107, 50, Img},
    {"ql_patno132_cap", 0, 60, 52, 16, Lbl, 0, "수진번호"},
    {"ql_patno132", 56, 60, 90, 16},
    {"ql_patnm132_cap", 150, 60, 28, 16, Lbl, 0, "성명"},
    {"ql_patnm132", 182, 60, 80, 16},
    {"ql_resno132_cap", 266, 60, 76, 16, Lbl, 0, "주민등록번호"},
    {"ql_resno132", 346, 60, 120, 16},
    {"ql_orddt132_cap", 470, 60, 52, 16, Lbl, 0, "검진일자"},
    {"ql_orddt132", 526, 60, 80, 16},
    {"ql_head132", 0, 84, 132, 16, Lbl, 0, "정신건강 검사 결과", &kNoticeHeading},
    {"ql_bra1310_q", 20, 124, 130, 16, Lbl, 0, "우울증(만 40세)"},
    {"ql_bra1311", 154, 124, 14, 16, Lbl, 0, "□"},
    {"ql_bra1311_cap", 169, 124, 82, 16, Lbl, 0, "특이소견 없음"},
    {"ql_bra1312", 259, 124, 14, 16, Lbl, 0, "□"},
    {"ql_bra1312_cap", 274, 124, 52, 16, Lbl, 0, "경계상태"},
    {"ql_bra1313", 334, 124, 14, 16, Lbl, 0, "□"},
    {"ql_bra1313_cap", 349, 124, 298, 16, Lbl, 0, "우울증 의심(정신과에서 추가적인 진찰과 상담 필요)"},
    {"ql_bra1320_q", 20, 146, 130, 16, Lbl, 0, "우울증(만 66세)"},
    {"ql_bra1321", 154, 146, 14, 16, Lbl, 0, "□"},
    {"ql_bra1321_cap", 169, 146, 82, 16, Lbl, 0, "특이소견 없음"},
    {"ql_bra1322", 259, 146, 14, 16, Lbl, 0, "□"},
    {"ql_bra1322_cap", 274, 146, 52, 16, Lbl, 0, "경계상태"},
    {"ql_bra1323", 334, 146, 14, 16, Lbl, 0, "□"},
    {"ql_bra1323_cap", 349, 146, 298, 16, Lbl, 0, "우울증 의심(정신과에서 추가적인 진찰과 상담 필요)"},
    {"ql_bra1330_q", 20, 168, 130, 16, Lbl, 0, "인지기능장애"},
    {"ql_bra1331", 154, 168, 14, 16, Lbl, 0, "□"},
    {"ql_bra1331_cap", 169, 168, 82, 16, Lbl, 0, "특이소견 없음"},
    {"ql_bra1332", 259, 168, 14, 16, Lbl, 0, "□"},
    {"ql_bra1332_cap", 274, 168, 376, 16, Lbl, 0, "인지기능저하(정신과 또는 신경과에서 추가적인 진찰과 상담 필요)"},
    {"ql_bra1330_q2", 20, 185, 130, 16, Lbl, 0, "(만 66세)"},
    {"qm_jugtx132_cap", 0, 211, 96, 16, Lbl, 0, "종합 권고사항", &kNoticeHeading},
    {"qm_jugtx132", 0, 229, 718, 300, Mem, 0, nullptr, &kNoticeSmall},
    {"ql_jugdt132_cap", 0, 555, 52, 16, Lbl, 0, "판정일 :"},
    {"ql_jugdt132", 56, 555, 130, 16},
    {"ql_licen132_cap", 190, 555, 64, 16, Lbl, 0, "면허번호 :"},
    {"ql_licen132", 258, 555, 110, 16},
    {"ql_docto132_cap", 372, 555, 64, 16, Lbl, 0, "판정의사 :"},
    {"ql_docto132", 440, 555, 100, 16},
    {"QRImage21", 678, 547, 30, 30, Img},
    {"ql_prndt132_cap", 0, 579, 52, 16, Lbl, 0, "통보일 :"},
    {"ql_prndt132", 56, 579, 130, 16},
    {"ql_hosnm132_cap", 190, 579, 64, 16, Lbl, 0, "검진기관 :"},
    {"ql_hosnm132", 258, 579, 200, 16},
    {"ql_hosno132_cap", 462, 579, 88, 16, Lbl, 0, "요양기관기호 :"},
    {"ql_hosno132", 554, 579, 90, 16},
};

// A band's places, their names with `suffix` appended; a height of 0 keeps the
// band's own. A band listed twice takes its places in the list's order.
struct noticeBand {
    const char* band;
    double height;
    const Place* begin;
    const Place* end;
    const char* suffix = "";
};

#define NOTICE_BAND(band, height, places, ...) \
    {band, height, std::begin(places), std::end(places) __VA_OPT__(, ) __VA_ARGS__}
const noticeBand kNoticeBands[] = {
    NOTICE_BAND("QRBand7", 0, kNoticeMailing),
    NOTICE_BAND("QRBand17", 0, kNoticeFirstRound),
    NOTICE_BAND("QRBand10", 68, kApExaminee, "12"),
    NOTICE_BAND("QRStringsBand2", 176, kApDiseases12),
    NOTICE_BAND("QRStringsBand3", 252, kApDiseaseList12),
    NOTICE_BAND("QRStringsBand4", 282, kApSignals12),
    NOTICE_BAND("QRStringsBand5", 102, kApGraph12),
    NOTICE_BAND("QRStringsBand6", 122, kApGraphs12),
    NOTICE_BAND("QRStringsBand21", 26, kApCognition12),
    NOTICE_BAND("QRStringsBand22", 44, kApMood12),
    NOTICE_BAND("QRStringsBand23", 26, kApRelative12),
    NOTICE_BAND("QRStringsBand24", 190, kApAdvice12),
    NOTICE_BAND("QRStringsBand41", 0, kApExaminee, "14"),
    NOTICE_BAND("QRStringsBand41", 1136, kApPage14),
    NOTICE_BAND("QRStringsBand12", 657, kNoticeSecondRound),
    NOTICE_BAND("QRStringsBand7", 660, kNoticeLifeSecondRound),
    NOTICE_BAND("QRStringsBand8", 603, kNoticeMentalHealth),
};
#undef NOTICE_BAND

void noticeAddPlacedBands(Form& f)
{
    for (const noticeBand& b : kNoticeBands) {
        Band& band = f.band(QLatin1String(b.band));
        report::placeAll(band, b.begin, b.end, {.suffix = QLatin1String(b.suffix)});
        if (b.height > 0)
            band.height = b.height;
    }
    f.memo(QStringLiteral("qm_remak14")).setEnabled(false);  // the advice lines print on QuickRep12
}

}  // namespace

QList<NoticeColumn> NoticeColumns(Layout layout)
{
    QList<NoticeColumn> out;
    out << noticeColumn("QuickRep1", "QRBand2", "", "QRImage6", false);
    if (layout == Layout::Current)
        out << noticeColumn("QuickRep3", "QRBand1", "3", "QRImage4", false);
    out << noticeColumn("QuickRep2", "QRStringsBand9", "21", "QRImage1", true)
        << noticeColumn("QuickRep2", "QRStringsBand10", "22", "QRImage7", true)
        << noticeColumn("QuickRep2", "QRStringsBand11", "23", "QRImage8", true);
    if (layout == Layout::Older)
        out[0].cstnm.clear();  // the older general notice has no workplace label
    return out;
}

QString NoticeItemLabel(const NoticeColumn& c, const QString& code, Layout layout)
{
    const QString& s = c.items;
    for (const auto& [codes, base] : noticeItems())
        if (codes.contains(code))
            return base == u"ql_weist" && s.isEmpty() ? QStringLiteral("ql_weist1") : base + s;
    if (layout == Layout::Older && code == u"OY102" && s != u"3")
        return "ql_gfrval" + s;
    for (int i = 0; i < 5; ++i)
        if (code == QLatin1String(kHepatitisCodes[i])) {
            if (s == u"3")
                return QStringLiteral("ql_hepvl3%1").arg(i + 1);
            if (s == u"22")
                return QStringLiteral("ql_hepat22%1").arg(i + 1);
            return {};
        }
    if (s == u"23") {
        if (code.startsWith(u"HC34"))
            return QStringLiteral("ql_bmdval23");
        if (code == u"LT001")
            return QStringLiteral("ql_patva231");
        if (code == u"LT0011")
            return QStringLiteral("ql_patva232");
        if (code == u"LT022")
            return QStringLiteral("ql_patva233");
    }
    return {};
}

QStringList NoticeItemLabels(const NoticeColumn& c, Layout layout)
{
    QStringList out;
    for (const auto& [codes, base] : noticeItems())
        out << NoticeItemLabel(c, codes.first(), layout);
    for (const char* code : {"OY102", "C4802", "NC4802", "C4812", "NC4812", "OY104", "HC341", "LT001", "LT0011", "LT022"}) {
        const QString l = NoticeItemLabel(c, QLatin1String(code), layout);
        if (!l.isEmpty())
            out << l;
    }
    return out;
}

QStringList AppraisalResetLabels(const QString& page)
{
    const bool p12 = page == u"12";
    QStringList out = p12 ? QStringList{"ql_dantx1", "ql_dantx2", "ql_dantx3"} + apSuffixRange("ql_dantx7", 1, 5)
                          : apSuffixRange("ql_dantx8", 1, 5);
    out << "ql_tit" + page + "71" << "ql_tit" + page + "72" << "ql_rlt" + page + "11" << "ql_rlt" + page + "12";
    for (int r = 2; r <= 7; ++r)
        out << "ql_rlt" + page + QString::number(r) + "1";
    return out;
}

QStringList AppraisalLights(const QString& page)
{
    QStringList out;
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 3; ++c)
            out << QStringLiteral("ql_hra%1%2%3").arg(page).arg(r).arg(c);
    return out;
}

QStringList AppraisalBoxes(const QString& page)
{
    if (page == u"12")
        return QStringList{"ql_que071", "ql_que072", "ql_que073", "ql_que074"} + apSuffixRange("ql_que129", 1, 5) +
               apSuffixRange("ql_que1210", 1, 9);
    return apSuffixRange("ql_que14", 1, 4) +
           QStringList{"ql_que1411", "ql_que1412", "ql_que1421", "ql_que1422", "ql_que1431", "ql_que1432",
                       "ql_que1441", "ql_que1442"} +
           apSuffixRange("ql_que145", 1, 4) +
           QStringList{"ql_que1461", "ql_que1462", "ql_que1471", "ql_que1472", "ql_que1481", "ql_que1482",
                       "ql_que1483"} +
           apSuffixRange("ql_que149", 1, 5) + apSuffixRange("ql_que1410", 1, 9);
}

void AddNoticeElements(Form& f, Layout layout)
{
    for (const NoticeColumn& c : NoticeColumns(layout))
        noticeAddColumn(f, c, layout);
    noticeAddPlacedBands(f);
}

}  // namespace resultreport
