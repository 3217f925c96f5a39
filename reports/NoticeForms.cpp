#include "reports/NoticeForms.h"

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

// A section heading on a row of its own.
void noticeHeading(noticeFlow& p, const QString& name, const QString& text)
{
    if (p.x > p.left)
        p.newRow(4);
    const Font keep = p.font;
    p.font = kNoticeHeading;
    p.x = 0;
    p.text(name, text);
    p.font = keep;
    p.newRow();
}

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

void noticeAddFirstRoundTable(Form& f)
{
    Band& b = f.band(QStringLiteral("QRBand17"));
    noticeFlow p{b, 60};
    for (const char* n : {"ql_patno9", "ql_patnm9", "ql_resno9", "ql_cstnm9", "ql_dptnm9", "ql_orddt9", "ql_zipcd9",
                          "ql_addr91", "ql_addr92", "ql_cstnm91", "ql_dptnm91"})
        p.label(QLatin1String(n), 170);
    p.newRow();
    p.box(QStringLiteral("ql_exmtp1"), QStringLiteral("내원"));
    p.box(QStringLiteral("ql_exmtp2"), QStringLiteral("출장"));
    p.newRow();
    const QStringList grades = noticeGradeSuffixes(Layout::Current), captions = noticeGradeCaptions(Layout::Current);
    for (int i = 0; i < grades.size(); ++i)
        p.box("ql_jugt9" + grades[i], captions[i]);
    p.memo(QStringLiteral("qm_jugt91"), 400);
    p.label(QStringLiteral("ql_memt01"), kNoticeWidth);
    p.label(QStringLiteral("ql_memt02"), kNoticeWidth);
    p.newRow();
    for (const char* n : {"ql_jugdt9", "ql_licen9", "ql_docto9", "ql_prndt9", "ql_hosnm9", "ql_hosno9"})
        p.label(QLatin1String(n), 200);
    b.addImage(QStringLiteral("QRImage15"), {kNoticeWidth - 40, p.y, 30, 30}).setStretch();
}

void noticeAddMailing(Form& f)
{
    Band& b = f.band(QStringLiteral("QRBand7"));
    noticeFlow p{b, 60};
    for (const char* n : {"ql_hosnme", "ql_haddrs", "ql_htelno", "ql_hzipcd"})
        p.label(QLatin1String(n), 340);
    p.newRow(20);
    for (const char* n : {"ql_zipcd2", "ql_addr21", "ql_addr22", "ql_cstnm2", "ql_dptnm2", "ql_patnm21"})
        p.label(QLatin1String(n), 340);
}

// Appraisal page "12" or "14".
QStringList apSuffixRange(const QString& prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix + QString::number(i);
    return out;
}

// Disease rows: caption (a design text, or a label the print names), bar, and under
// the bar the examinee's related factors.
void apDiseaseRows(noticeFlow& p, const QString& page, const QString& nameLabel, const QStringList& captions,
                   const QStringList& bars, const QStringList& lists)
{
    p.newRow();
    p.band.addLabel(nameLabel, {0, p.y, kGraphLeft - 6, p.rowHeight}, QString(), p.font).setAlign(Align::Right);
    p.x = kGraphLeft;
    p.text(nameLabel + "_cap", QStringLiteral("님의 관련 건강위험요인"));
    for (int i = 0; i < bars.size(); ++i) {
        p.newRow(2);
        if (captions[i].startsWith(u"ql_"))
            p.label(captions[i], kGraphLeft - 6);
        else
            p.label(QStringLiteral("ql_dis%1%2_cap").arg(page).arg(i + 1), kGraphLeft - 6, captions[i]);
        p.band.addLabel(bars[i], {kGraphLeft, p.y + 1, 0, 14}).setAutoSize(false).setFill(QColor(0xff, 0x80, 0x40));
        p.newRow();
        p.x = kGraphLeft;
        p.label(lists[i] + "_cap", 14, QStringLiteral("▷"));
        p.x -= 2;
        p.label(lists[i], kNoticeWidth - p.x - 4).setFont(kNoticeSmall);
    }
}

// The signal table "건강위험요인 알아보기": factor, current state, target and the three lights.
void apSignalTable(noticeFlow& p, const QString& page)
{
    const double state = 152, target = 300, lights = 508, light = 70;
    p.newRow();
    p.label("ql_thd" + page + "1_cap", state - 4, QStringLiteral("건강위험요인"));
    p.x = state;
    p.text("ql_thd" + page + "2_cap", QStringLiteral("현재상태"));
    p.x = target;
    p.text("ql_thd" + page + "3_cap", QStringLiteral("목    표"));
    p.band.addLabel("ql_thd" + page + "4_cap", {lights, p.y, kNoticeWidth - lights, p.rowHeight},
                    QStringLiteral("건강신호등"), p.font)
        .setAlign(Align::Center);
    p.newRow();
    static const char* const columns[] = {"안    전", "경    계", "위    험"};
    for (int c = 0; c < 3; ++c)  // centred on its column, as wide as it prints
        p.band.addLabel(QStringLiteral("ql_thd%1%2_cap").arg(page).arg(5 + c), {lights + c * light, p.y, light, p.rowHeight},
                        QString::fromUtf8(columns[c]), kNoticeSmall)
            .setAlign(Align::Center);
    p.band.addHLine("ql_thd" + page + "_line", {0, p.y + p.rowHeight + 1, kNoticeWidth, 0});
    static const char* const rows[] = {"비만도(체중/허리둘레)", "음주", "흡연", "운동(신체활동)", "혈압(mmHg)",
                                       "혈당(mg/dL)", "LDL콜레스테롤(mg/dL)"};
    static const char* const targets[] = {"", "적정음주", "비흡연(금연)",
                                          "충분", "120/80 미만", "100 미만", "130 미만"};
    static const QColor colours[] = {Qt::green, Qt::magenta, Qt::red};
    for (int r = 1; r <= 7; ++r) {
        p.newRow(2);
        const double top = p.y;
        p.label(QStringLiteral("ql_row%1%2_cap").arg(page).arg(r), state - 4, QString::fromUtf8(rows[r - 1]));
        p.x = state;
        p.label("ql_rlt" + page + QString::number(r) + "1", target - state - 4);
        p.x = target;
        if (r == 1) {
            p.text(QStringLiteral("ql_tgt%1%2_cap").arg(page).arg(r), QStringLiteral("정상체중 / 허리둘레("));
            p.label("ql_unt" + page + "12", noticeTextWidth(QStringLiteral("90cm미만)"), p.font));
        } else {
            p.text(QStringLiteral("ql_tgt%1%2_cap").arg(page).arg(r), QString::fromUtf8(targets[r - 1]));
        }
        for (int c = 1; c <= 3; ++c)
            p.band.addLabel(QStringLiteral("ql_hra%1%2%3").arg(page).arg(r).arg(c),
                            {lights + (c - 1) * light + (light - 14) / 2, top + 1, 14, 14})
                .setFill(colours[c - 1])
                .setAutoSize(false);
        if (r == 1) {  // the measures under the classes
            p.newRow();
            p.x = state;
            p.label("ql_rlt" + page + "12", target - state - 4);
        }
    }
    p.band.addHLine("ql_thd" + page + "_end", {0, p.y + p.rowHeight + 2, kNoticeWidth, 0});
    p.newRow(4);
}

// "☞ 상담을 통해": the problems that counselling can improve.
void apImprovable(noticeFlow& p, const QString& page)
{
    p.newRow(4);
    p.text("ql_jugnm" + page + "2_cap", QStringLiteral("☞ 상담을 통해"));
    p.label("ql_jugnm" + page + "2", kNoticeWidth - p.x - 4);
    p.newRow();
    p.left = p.x = 20;
    static const char* const problems[] = {"저체중", "비만 또는 복부비만", "빈혈", "위험음주", "흡연",
                                           "운동부족", "고지혈증", "고혈압", "당뇨병"};
    for (int i = 1; i <= 9; ++i)
        p.box("ql_que" + page + "10" + QString::number(i), QString::fromUtf8(problems[i - 1]));
    p.left = 0;
}

// "종합판정 및 권고사항": the counselling topics and the numbered advice lines.
void apRecommendation(noticeFlow& p, const QString& page)
{
    noticeHeading(p, "ql_head" + page + "9", QStringLiteral("종합판정 및 권고사항"));
    p.label("ql_jugnm" + page + "1", kNoticeWidth - 4);
    p.newRow();
    p.left = p.x = 20;
    static const char* const topics[] = {"흡연", "음주", "운동", "영양", "비만"};
    for (int i = 1; i <= 5; ++i)
        p.box("ql_que" + page + "9" + QString::number(i), QString::fromUtf8(topics[i - 1]));
    p.left = 0;
    p.newRow();
    p.band.addMemo("qm_remak" + page, {0, p.y, kNoticeWidth, 110}, kNoticeSmall);
    p.y += 110;
}

// "건강위험요인 조절하기": factor graph rows and the three sentences.
void apGraphs(noticeFlow& p, const QString& page, const QStringList& rows, const QStringList& captions,
              const QString& sentences)
{
    noticeHeading(p, "ql_head" + page + "5" + QString::number(rows.size()), QStringLiteral("건강위험요인 조절하기"));
    static const QColor colours[] = {QColor(0xe0, 0x40, 0x40), QColor(0xf0, 0x90, 0x30), QColor(0xf0, 0xd0, 0x40),
                                     QColor(0x60, 0xb0, 0x60), QColor(0x90, 0x90, 0x90)};
    for (int r = 0; r < rows.size(); ++r) {
        if (r > 0)
            p.newRow(2);
        p.label(rows[r] + "_cap", kGraphLeft - 6, captions[r]);
        for (int i = 1; i <= 5; ++i)
            p.band.addLabel(rows[r] + QString::number(i), {kGraphLeft, p.y, 0, 16}, QString(), kNoticeSmall)
                .setAutoSize(false)
                .setAlign(Align::Center)
                .setFill(colours[i - 1]);
    }
    for (int i = 1; i <= 3; ++i) {
        p.newRow(i == 1 ? 4 : 0);
        p.label(sentences + QString::number(i), kNoticeWidth - 4).setWrap();
    }
}

// ---- Second-round notices ----

// One of the diabetes and hypertension blocks: heading box with the measured value,
// then the test result, plan and judgement rows. `judgeCaptions` names the captions
// of the judgement boxes where the print sets them (empty: the box's name + "_cap").
struct srDisease {
    QString head, headText, valueText, value, unit;
    QStringList test, testTexts, plan, judge, judgeCaptions, judgeWidest;
};

void srDiseaseBlock(noticeFlow& p, const srDisease& d)
{
    static const QStringList plans = {QStringLiteral("다음 건강검진 시 확인"),
                                      QStringLiteral("운동과 식이 조절하며 2~3개월 후 재검"), QStringLiteral("약물 치료 필요")};
    p.newRow(4);
    p.box(d.head, d.headText);
    p.x = 160;
    p.text(d.value + "_cap", d.valueText);
    p.label(d.value, 90);
    p.text(d.value + "_unit", d.unit);
    auto row = [&](const QString& lead, const QString& text, const QStringList& boxes, const QStringList& captions,
                   const QStringList& names, const QStringList& widest) {
        p.newRow();
        p.x = 20;
        p.label(d.head + lead, 84, text);
        p.left = p.x = 110;
        for (int i = 0; i < boxes.size(); ++i)
            p.box(boxes[i], captions[i], names.value(i), widest.value(i));
        p.left = 0;
    };
    row(QStringLiteral("_t"), QStringLiteral("검사결과"), d.test, d.testTexts, {}, {});
    row(QStringLiteral("_p"), QStringLiteral("관리계획"), d.plan, plans, {}, {});
    row(QStringLiteral("_j"), QStringLiteral("판    정"), d.judge, d.testTexts + QStringList{QStringLiteral("기왕력자")},
        d.judgeCaptions, d.judgeWidest);
}

QList<srDisease> srDiseases(bool life)
{
    const QStringList glucose = {QStringLiteral("정상"), QStringLiteral("공복혈당장애"), QStringLiteral("당뇨병")};
    const QStringList pressure = {QStringLiteral("정상"), QStringLiteral("고혈압 전단계"), QStringLiteral("고혈압")};
    if (!life)
        return {{"ql_blotp10", "당뇨병", "공복혈당", "ql_blovl10", "mg/dL", apSuffixRange("ql_blotp1", 1, 3), glucose,
                 apSuffixRange("ql_blotp2", 1, 3), apSuffixRange("ql_jugbl1", 1, 4), {}, {}},
                {"ql_pultp10", "고혈압", "혈압", "ql_pulvl10", "mmHg", apSuffixRange("ql_pultp1", 1, 3), pressure,
                 apSuffixRange("ql_pultp2", 1, 3), apSuffixRange("ql_jugpu1", 1, 4), {}, {}}};
    // Before 2010 the print widens the third judgement caption and shows the history box.
    return {{"ql_blot130", "당뇨병", "공복혈당", "ql_blovl13", "mg/dL", apSuffixRange("ql_blot13", 1, 3), glucose,
             apSuffixRange("ql_bloc13", 1, 3), apSuffixRange("ql_jugb13", 1, 4),
             {{}, {}, "ql_jugb1331", "ql_jugb1341"}, {{}, {}, "당뇨병(          )"}},
            {"ql_pult130", "고혈압", "혈압", "ql_pulvl13", "mmHg", apSuffixRange("ql_pult13", 1, 3), pressure,
             apSuffixRange("ql_pulc13", 1, 3), apSuffixRange("ql_jugp13", 1, 4),
             {{}, {}, "ql_jugp1331", "ql_jugp1341"}, {{}, {}, "고혈압(          )"}}};
}

// A screening row: its title in the left column (two lines where given), the boxes after it.
void srScreeningRow(noticeFlow& p, const QString& name, const QString& title, const QString& title2,
                    const QList<QPair<QString, QString>>& boxes)
{
    p.newRow(4);
    const double top = p.y;
    p.x = 20;
    p.label(name + "_q", 130, title);
    p.left = p.x = 154;
    for (const auto& [box, text] : boxes)
        p.box(box, text);
    p.left = 0;
    if (!title2.isEmpty()) {
        const double y = p.y;
        p.band.addLabel(name + "_q2", {20, top + p.rowHeight + 1, 130, p.rowHeight}, title2, p.font);
        p.y = std::max(y, top + p.rowHeight + 1);
    }
}

// Judgement date, doctor, stamp, notice date and institution, with their captions.
void srSignature(noticeFlow& p, const QString& s, const QString& stamp)
{
    using S = noticeStep;
    noticeRun(p,
              {{S::Row, nullptr, nullptr, 8},
               {S::Text, "ql_jugdt", "판정일 :"},
               {S::Field, "ql_jugdt", nullptr, 130},
               {S::Text, "ql_licen", "면허번호 :"},
               {S::Field, "ql_licen", nullptr, 110},
               {S::Text, "ql_docto", "판정의사 :"},
               {S::Field, "ql_docto", nullptr, 100}},
              s);
    p.band.addImage(stamp, {kNoticeWidth - 40, p.y - 8, 30, 30}).setStretch();
    noticeRun(p,
              {{S::Row, nullptr, nullptr, 6},
               {S::Text, "ql_prndt", "통보일 :"},
               {S::Field, "ql_prndt", nullptr, 130},
               {S::Text, "ql_hosnm", "검진기관 :"},
               {S::Field, "ql_hosnm", nullptr, 200},
               {S::Text, "ql_hosno", "요양기관기호 :"},
               {S::Field, "ql_hosno", nullptr, 90}},
              s);
}

void noticeAddSecondRound(Form& f)
{
    Band& b = f.band(QStringLiteral("QRStringsBand12"));
    noticeFlow p{b, 0};
    noticeHeading(p, QStringLiteral("ql_head10"), QStringLiteral("◎ 2차 검진 결과"));
    for (const srDisease& d : srDiseases(false))
        srDiseaseBlock(p, d);
    srScreeningRow(p, QStringLiteral("ql_undtp10"), QStringLiteral("인지기능장애"), QStringLiteral("(만 70세와 74세)"),
                   {{QStringLiteral("ql_undtp11"), QStringLiteral("특이소견 없음")},
                    {QStringLiteral("ql_undtp12"), QStringLiteral("인지기능저하(정신과 또는 신경과에서 추가적인 진찰과 상담 필요)")}});
    p.newRow(8);
    noticeHeading(p, QStringLiteral("ql_head10j"), QStringLiteral("◎ 판정 소견"));
    b.addMemo(QStringLiteral("qm_jugtx10"), {0, p.y, kNoticeWidth, 330}, kNoticeSmall);
    p.y += 330;
    srSignature(p, QStringLiteral("10"), QStringLiteral("QRImage17"));
    b.height = p.y + 24;
}

// The five topics of the lifestyle assessment: evaluation boxes, then the
// prescription lines (lead text, boxes; a label name after a box is its free text).
struct srLine {
    const char* lead;
    QList<QPair<const char*, const char*>> boxes;
};
struct srTopic {
    const char* name;
    const char* score;
    const char* unit;
    QList<QPair<const char*, const char*>> evaluation;
    QList<srLine> lines;
};

const QList<srTopic>& srTopics()
{
    static const QList<srTopic> topics = {
        {"흡연", "ql_valu01", "점",
         {{"ql_jug1311", "낮음"}, {"ql_jug1312", "중간 정도"}, {"ql_jug1313", "높음"}},
         {{"처방", {{"ql_ord1311", "상담 및 교육"}, {"ql_ord1312", "니코틴 대체 요법(껌, 패치, 사탕 등)"},
                    {"ql_ord1313", "연계(금연 클리닉 또는 금연 콜센터)"}}}}},
        {"음주", "ql_valu02", "점",
         {{"ql_jug1321", "적정 음주"}, {"ql_jug1322", "위험 음주"}, {"ql_jug1323", "고위험 음주(알코올 남용, 알코올 의존)"}},
         {{"처방", {{"ql_ord1321", "상담 및 교육"}, {"ql_ord1322", "약물 치료"}, {"ql_ord1323", "연계(금주 단체, 금주 클리닉)"}}}}},
        {"운동", "ql_valu03", "점",
         {{"ql_jug1331", "부족"}, {"ql_jug1332", "기본"}, {"ql_jug1333", "충분"}},
         {{"종류", {{"ql_ord1331", "빠르게 걷기"}, {"ql_ord1332", "수영"}, {"ql_ord1333", "등산"}, {"ql_ord1334", "에어로빅"},
                    {"ql_ord1335", "스트레칭"}, {"ql_ord1336", "근력 운동"}, {"ql_ord1337", "기타"}, {"ql_ord13370", nullptr},
                    {"ql_ord1338", "연계"}}},
          {"시간", {{"ql_ort1331", "10분"}, {"ql_ort1332", "15~30분"}, {"ql_ort1333", "30분 이상"}, {"ql_ort1334", "기타"},
                    {"ql_ort13340", nullptr}}},
          {"빈도", {{"ql_orf1331", "주 1-2회"}, {"ql_orf1332", "주3-4회"}, {"ql_orf1333", "주5회 이상"}}}}},
        {"영양", "ql_valu04", "점",
         {{"ql_jug1341", "나쁨"}, {"ql_jug1342", "보통"}, {"ql_jug1343", "양호"}},
         {{"처방", {{"ql_ord1341", "더 드십시오"}, {"ql_ord13411", "유제품"}, {"ql_ord13412", "단백질류"},
                    {"ql_ord13413", "야채와 과일"}}},
          {"", {{"ql_ord1342", "줄이십시오"}, {"ql_ord13421", "지방"}, {"ql_ord13422", "단순당"}, {"ql_ord13423", "염분(소금)"}}},
          {"", {{"ql_ord1343", "올바른 식사습관"}, {"ql_ord13431", "아침 식사 거르지 않기"}, {"ql_ord13432", "골고루 먹기"}}},
          {"", {{"ql_ord1344", "연      계      (영양 교실)"}}}}},
        {"비만", "ql_valu05", "kg/㎡",
         {{"ql_jug1351", "저체중"}, {"ql_jug1352", "정상체중"}, {"ql_jug1353", "비만"}, {"ql_jug1354", "고도비만"},
          {"ql_jug1355", "복부비만"}},
         {{"처방", {{"ql_ord1351", "식사량을 줄이십시오"}, {"ql_ord1352", "간식과 야식을 줄이십시오"},
                    {"ql_ord1353", "음주양과 횟수를 줄이십시오"}, {"ql_ord1354", "외식이나 패스트푸드를 줄이십시오"},
                    {"ql_ord1355", "운동 처방을 참고하십시오"}, {"ql_ord1357", "기타"}, {"ql_ord13570", nullptr},
                    {"ql_ord1356", "연계(비만 클리닉)"}}}}},
    };
    return topics;
}

void noticeAddLifeSecondRound(Form& f)
{
    Band& b7 = f.band(QStringLiteral("QRStringsBand7"));
    noticeFlow p{b7, 34};
    p.text(QStringLiteral("qm_jugtx13_cap"), QStringLiteral("1차 검진 결과 요약"));
    p.newRow();
    b7.addMemo(QStringLiteral("qm_jugtx13"), {0, p.y, kNoticeWidth, 56}, kNoticeSmall);
    p.y += 56;
    noticeHeading(p, QStringLiteral("ql_head13"), QStringLiteral("생활습관평가 결과"));
    const double evaluation = 150, boxes = 196, kFreeText = 110;
    int t = 0;
    for (const srTopic& topic : srTopics()) {
        ++t;
        p.newRow(t == 1 ? 0 : 4);
        if (t > 1)
            b7.addHLine(QStringLiteral("ql_top13%1_line").arg(t), {0, p.y - 3, kNoticeWidth, 0}).setPen(0, true);
        p.label(QStringLiteral("ql_top13%1_cap").arg(t), 50, QString::fromUtf8(topic.name));
        const QString score = QLatin1String(topic.score);
        b7.addLabel(score, {54, p.y, 44, p.rowHeight}, QString(), p.font).setAlign(Align::Right);
        p.x = 100;
        p.text(score + "_cap", QString::fromUtf8(topic.unit));
        p.x = evaluation;
        p.label(QStringLiteral("ql_eva13%1_cap").arg(t), 42, QStringLiteral("평가"));
        p.left = p.x = boxes;
        for (const auto& [box, text] : topic.evaluation)
            p.box(QLatin1String(box), QString::fromUtf8(text));
        for (const srLine& line : topic.lines) {
            p.left = 0;
            p.newRow();
            p.x = evaluation;
            if (*line.lead)
                p.label(QLatin1String(line.boxes.first().first) + "_lead", 42, QString::fromUtf8(line.lead));
            p.left = p.x = boxes;
            for (int i = 0; i < line.boxes.size(); ++i) {
                const auto& [box, text] = line.boxes[i];
                if (!text) {
                    p.label(QLatin1String(box), kFreeText).setFont(kNoticeSmall);  // the free text beside "기타"
                    continue;
                }
                const QString caption = QString::fromUtf8(text);
                if (i + 1 < line.boxes.size() && !line.boxes[i + 1].second)  // keep the box with its free text
                    p.wrapFor(14 + 1 + noticeTextWidth(caption, p.font) + 4 + kFreeText);
                p.box(QLatin1String(box), caption);
            }
        }
        p.left = 0;
    }
    for (const srDisease& d : srDiseases(true))
        srDiseaseBlock(p, d);
    b7.height = p.y + 24;

    Band& b8 = f.band(QStringLiteral("QRStringsBand8"));
    b8.addImage(QStringLiteral("QRImage20"), {0, 0, 107, 50}).setStretch();
    noticeFlow q{b8, 60};
    for (const auto& [label, caption, w] : {std::tuple{"ql_patno132", "수진번호", 90}, std::tuple{"ql_patnm132", "성명", 80},
                                            std::tuple{"ql_resno132", "주민등록번호", 120},
                                            std::tuple{"ql_orddt132", "검진일자", 80}}) {
        q.text(QLatin1String(label) + QStringLiteral("_cap"), QString::fromUtf8(caption));
        q.label(QLatin1String(label), w);
    }
    q.newRow(6);
    noticeHeading(q, QStringLiteral("ql_head132"), QStringLiteral("정신건강 검사 결과"));
    const QString normal = QStringLiteral("특이소견 없음"), border = QStringLiteral("경계상태"),
                  depressed = QStringLiteral("우울증 의심(정신과에서 추가적인 진찰과 상담 필요)");
    srScreeningRow(q, QStringLiteral("ql_bra1310"), QStringLiteral("우울증(만 40세)"), {},
                   {{QStringLiteral("ql_bra1311"), normal}, {QStringLiteral("ql_bra1312"), border},
                    {QStringLiteral("ql_bra1313"), depressed}});
    srScreeningRow(q, QStringLiteral("ql_bra1320"), QStringLiteral("우울증(만 66세)"), {},
                   {{QStringLiteral("ql_bra1321"), normal}, {QStringLiteral("ql_bra1322"), border},
                    {QStringLiteral("ql_bra1323"), depressed}});
    srScreeningRow(q, QStringLiteral("ql_bra1330"), QStringLiteral("인지기능장애"), QStringLiteral("(만 66세)"),
                   {{QStringLiteral("ql_bra1331"), normal},
                    {QStringLiteral("ql_bra1332"), QStringLiteral("인지기능저하(정신과 또는 신경과에서 추가적인 진찰과 상담 필요)")}});
    q.newRow(8);
    noticeHeading(q, QStringLiteral("qm_jugtx132_cap"), QStringLiteral("종합 권고사항"));
    b8.addMemo(QStringLiteral("qm_jugtx132"), {0, q.y, kNoticeWidth, 300}, kNoticeSmall);
    q.y += 300;
    srSignature(q, QStringLiteral("132"), QStringLiteral("QRImage21"));
    b8.height = q.y + 24;
}

void noticeAddAppraisal(Form& f, const QString& page)
{
    const bool p12 = page == u"12";
    Band& first = f.band(p12 ? QStringLiteral("QRBand10") : QStringLiteral("QRStringsBand41"));
    noticeFlow head{first, 44};
    for (const auto& [label, caption, w] : {std::tuple{"ql_patno", "수진번호", 90}, std::tuple{"ql_patnm", "성명", 80},
                                            std::tuple{"ql_resno", "주민등록번호", 70}, std::tuple{"ql_sexag", "", 56},
                                            std::tuple{"ql_orddt", "검진일자", 120}}) {
        const QString name = QLatin1String(label) + page;
        if (*caption)
            head.text(name + "_cap", QString::fromUtf8(caption));
        head.label(name, w);
    }
    // QuickRep14 holds every block in this band, placed from here down.
    first.height = p12 ? std::max(first.height, head.y + 24) : head.y + 24;

    auto band = [&](const char* name) -> Band& { return p12 ? f.band(QLatin1String(name)) : first; };
    auto place = [&](Band& b) { return noticeFlow{b, p12 ? 4.0 : first.height}; };
    auto finish = [&](Band& b, const noticeFlow& p) {
        if (p12)
            b.height = p.y + 22;
        else
            first.height = p.y + 22;
    };
    const QString y = p12 ? QStringLiteral("7") : QStringLiteral("8");  // life-transition rows
    const QStringList diseases = {QStringLiteral("뇌졸중"), QStringLiteral("협심증·심근경색"), QStringLiteral("혈관성 치매")};
    if (p12) {
        Band& b2 = band("QRStringsBand2");
        noticeFlow p = place(b2);
        noticeHeading(p, QStringLiteral("ql_head122"), QStringLiteral("질환별 건강 위험도"));
        p.label(QStringLiteral("ql_titl11"), kNoticeWidth - 4,
                QStringLiteral("\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 의미합니다.\""))
            .setWrap();
        apDiseaseRows(p, QStringLiteral("120"), QStringLiteral("ql_patnm121"), diseases, apSuffixRange("ql_hra120", 1, 3),
                      apSuffixRange("ql_dantx", 1, 3));
        finish(b2, p);
    }
    {
        Band& b3 = band("QRStringsBand3");
        noticeFlow p = place(b3);
        noticeHeading(p, "ql_head" + page + "3", QStringLiteral("질환별 건강 위험도"));
        p.label("ql_note" + page + "3", kNoticeWidth - 4,
                QStringLiteral("\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 의미합니다.\""))
            .setWrap();
        apDiseaseRows(p, page + "7", "ql_patnm" + page + "71",
                      diseases + QStringList{"ql_tit" + page + "71", "ql_tit" + page + "72"},
                      apSuffixRange("ql_hra" + page + "70", 1, 5), apSuffixRange("ql_dantx" + y, 1, 5));
        finish(b3, p);
    }
    {
        Band& b4 = band("QRStringsBand4");
        noticeFlow p = place(b4);
        noticeHeading(p, "ql_head" + page + "4", QStringLiteral("건강위험요인 알아보기"));
        if (p12) {
            p.y -= 18;
            p.x = 300;
            p.text(QStringLiteral("ql_patnm122_cap"), QStringLiteral("수진자 :"));
            p.label(QStringLiteral("ql_patnm122"), 100);
        }
        apSignalTable(p, page);
        apImprovable(p, page);
        if (!p12) {
            p.newRow();
            p.label(QStringLiteral("ql_patnm1472"), 100);
        }
        finish(b4, p);
    }
    if (p12) {
        Band& b5 = band("QRStringsBand5");
        noticeFlow p = place(b5);
        apGraphs(p, page, {QStringLiteral("ql_grap1")}, {QStringLiteral("심뇌혈관질환")}, QStringLiteral("ql_titl3"));
        finish(b5, p);
    }
    {
        Band& b6 = band("QRStringsBand6");
        noticeFlow p = place(b6);
        apGraphs(p, page, {"ql_grap" + y + "1", "ql_grap" + y + "2"},
                 {QStringLiteral("심뇌혈관질환"), QStringLiteral("암")}, "ql_titl" + y + "3");
        finish(b6, p);
    }
    if (p12) {
        Band& b21 = band("QRStringsBand21");
        noticeFlow p21 = place(b21);
        p21.text(QStringLiteral("ql_que071_q"), QStringLiteral("○ 인지기능"));
        p21.box(QStringLiteral("ql_que071"), QStringLiteral("특이소견 없음"));
        p21.box(QStringLiteral("ql_que072"), QStringLiteral("2차 건강검진에서 추가적인 설문과 상담 필요"));
        finish(b21, p21);
        Band& b22 = band("QRStringsBand22");
        noticeFlow p22 = place(b22);
        p22.label(QStringLiteral("ql_patnm123"), 80).setAlign(Align::Right);
        p22.text(QStringLiteral("ql_patnm123_cap"), QStringLiteral("님의 최근 기분 상태"));
        p22.newRow();
        p22.left = p22.x = 20;
        p22.box(QStringLiteral("ql_que073"), QStringLiteral("특이소견 없음"));
        p22.box(QStringLiteral("ql_que074"), QStringLiteral("2차 건강검진에서 추가적인 설문과 상담 필요"));
        finish(b22, p22);
        Band& b23 = band("QRStringsBand23");
        noticeFlow p23 = place(b23);
        p23.text(QStringLiteral("ql_patnm1273_q"), QStringLiteral("※"));
        p23.label(QStringLiteral("ql_patnm1273"), 60);
        p23.text(QStringLiteral("ql_patnm1273_cap"),
                 QStringLiteral("님의 위험도는 같은 성별과 연령의 평균 위험도를 1로 볼 때의 상대 위험도입니다."));
        finish(b23, p23);
        Band& b24 = band("QRStringsBand24");
        noticeFlow p24 = place(b24);
        apRecommendation(p24, page);
        finish(b24, p24);
    } else {
        noticeFlow p = place(first);
        p.label(QStringLiteral("ql_patnm1473"), 80).setAlign(Align::Right);
        p.text(QStringLiteral("ql_patnm1473_cap"), QStringLiteral("님의 노인기능 평가"));
        const QList<QPair<const char*, QStringList>> questions = {
            {"○ 인지기능", {"ql_que143", "특이소견 없음", "ql_que144", "2차 건강검진에서 추가적인 설문과 상담 필요"}},
            {"○ 최근 기분 상태", {"ql_que141", "특이소견 없음", "ql_que142", "2차 건강검진에서 추가적인 설문과 상담 필요"}},
            {"○ 독감예방접종", {"ql_que1411", "예", "ql_que1412", "아니오"}},
            {"○ 낙상위험 (낙상경험여부)", {"ql_que1421", "예", "ql_que1422", "아니오"}},
            {"○ 배뇨장애의심", {"ql_que1431", "예", "ql_que1432", "아니오"}},
            {"○ 골다공증 위험(여성)", {"ql_que1441", "예", "ql_que1442", "아니오"}},
            {"○ 일상생활수행능력", {"ql_que1451", "정상", "ql_que1452", "경증", "ql_que1453", "중등증", "ql_que1454", "최중증"}},
            {"○ 시    력 :", {"ql_que1461", "정상", "ql_que1462", "시력저하"}},
            {"○ 청    력 :", {"ql_que1471", "정상", "ql_que1472", "청력저하"}},
            {"○ 기능검사 :", {"ql_que1481", "정상", "ql_que1482", "경증", "ql_que1483", "중증"}}};
        for (const auto& [question, boxes] : questions) {
            p.newRow();
            p.label(boxes[0] + "_q", 180, QString::fromUtf8(question));
            p.left = 184;
            for (int i = 0; i < boxes.size(); i += 2)
                p.box(boxes[i], boxes[i + 1]);
            p.left = 0;
        }
        apRecommendation(p, page);
        f.memo("qm_remak" + page).setEnabled(false);  // the advice lines print on QuickRep12
        first.height = p.y + 22;
    }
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
    noticeAddMailing(f);
    noticeAddFirstRoundTable(f);
    noticeAddAppraisal(f, QStringLiteral("12"));
    noticeAddAppraisal(f, QStringLiteral("14"));
    noticeAddSecondRound(f);
    noticeAddLifeSecondRound(f);
}

}  // namespace resultreport
