#include "reports/NoticeForms.h"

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

// Places labels row by row across a band.
struct noticeFlow {
    Band& band;
    double y;
    double x = 0;
    double rowHeight = 16;
    report::Label& label(const QString& name, double w, const QString& text = {})
    {
        if (x + w > kNoticeWidth) {
            x = 0;
            y += rowHeight + 2;
        }
        report::Label& l = band.addLabel(name, {x, y, w, rowHeight}, text);
        x += w + 4;
        return l;
    }
    void caption(const QString& name, const QString& text, double w = 80) { label(name + "_cap", w, text); }
    void box(const QString& name, const QString& text)
    {
        label(name, 14, kNoticeBox);
        caption(name, text, 12.0 * text.size() + 8);
    }
    void newRow(double extra = 0)
    {
        x = 0;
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

void noticeAddColumn(Form& f, const NoticeColumn& c, Layout layout)
{
    Band& b = f.band(c.band);
    noticeFlow p{b, c.report == u"QuickRep2" ? 30.0 : 60.0};
    p.caption(c.name, QStringLiteral("성    명"));
    p.label(c.name, 120);
    p.caption(c.resno, QStringLiteral("주민등록번호"));
    p.label(c.resno, 150);
    if (!c.cstnm.isEmpty()) {
        p.caption(c.cstnm, QStringLiteral("사업장명"));
        p.label(c.cstnm, 180);
    }
    p.newRow();
    p.caption(c.orddt, QStringLiteral("검진일자"));
    p.label(c.orddt, 160);
    p.box(c.place1, QStringLiteral("내원"));
    p.box(c.place2, QStringLiteral("출장"));
    p.newRow();
    p.caption(c.past, QStringLiteral("과거병력"));
    p.memo(c.past, 32);
    p.caption(c.trauma, QStringLiteral("외상 및 후유증"), 120);
    p.memo(c.trauma, 32);
    p.caption(c.diag, QStringLiteral("진단여부"));
    p.label(c.diag, 40);
    p.caption(c.med, QStringLiteral("약물치료여부"), 100);
    p.label(c.med, 40);
    p.caption(c.life, QStringLiteral("생활습관"));
    p.label(c.life, 200);
    p.newRow();
    p.caption(c.general, QStringLiteral("일반상태"));
    p.label(c.general, 400);
    p.newRow();
    for (const QString& name : NoticeItemLabels(c, layout))
        p.label(name, 80).setAlign(Align::Center);
    p.newRow();
    p.caption(c.xray, QStringLiteral("흉부방사선"), 100);
    p.memo(c.xray, 32);
    const QStringList grades = noticeGradeSuffixes(layout), captions = noticeGradeCaptions(layout);
    for (int i = 0; i < grades.size(); ++i)
        p.box(c.grades + grades[i], captions[i]);
    p.memo(c.judge, 150);
    if (!c.work.isEmpty()) {
        p.caption(c.work, QStringLiteral("업무수행 적합여부"), 130);
        p.label(c.work, 400);
        p.newRow();
    }
    p.label(c.jugdt, 200);
    p.label(c.licen, 150);
    p.label(c.docto, 150);
    b.addImage(c.stamp, {kNoticeWidth - 40, p.y - 8, 30, 30}).setStretch();
    p.newRow();
    p.label(c.prndt, 200);
    p.label(c.hosnm, 250);
    p.label(c.hosno, 150);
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

void noticeAddAppraisal(Form& f, const QString& page)
{
    const bool p12 = page == u"12";
    Band& first = f.band(p12 ? QStringLiteral("QRBand10") : QStringLiteral("QRStringsBand41"));
    noticeFlow head{first, 40};
    head.label("ql_patno" + page, 100);
    head.label("ql_patnm" + page, 100);
    head.label("ql_resno" + page, 100);
    head.label("ql_sexag" + page, 80);
    head.label("ql_orddt" + page, 160);
    first.height = std::max(first.height, head.y + 24);

    auto band = [&](const char* name) -> Band& { return p12 ? f.band(QLatin1String(name)) : first; };
    auto place = [&](Band& b) { return noticeFlow{b, p12 ? 4.0 : first.height}; };
    auto finish = [&](Band& b, const noticeFlow& p) {
        if (p12)
            b.height = p.y + 22;
        else
            first.height = p.y + 22;
    };
    auto bars = [&](noticeFlow& p, const QStringList& bars, const QStringList& lists) {
        for (int i = 0; i < bars.size(); ++i) {
            p.newRow();
            p.band.addLabel(bars[i], {kGraphLeft, p.y, 0, 14}).setAutoSize(false).setFill(QColor(0xff, 0x80, 0x40));
            p.newRow();
            p.label(lists.value(i), kNoticeWidth - 4).setFont(kNoticeSmall);
        }
    };
    auto graph = [&](noticeFlow& p, const QStringList& segments) {
        p.newRow();
        static const QColor colours[] = {QColor(0xe0, 0x40, 0x40), QColor(0xf0, 0x90, 0x30), QColor(0xf0, 0xd0, 0x40),
                                         QColor(0x60, 0xb0, 0x60), QColor(0x90, 0x90, 0x90)};
        for (int i = 0; i < segments.size(); ++i)
            p.band.addLabel(segments[i], {kGraphLeft, p.y, 0, 16}, QString(), kNoticeSmall)
                .setAutoSize(false)
                .setAlign(Align::Center)
                .setFill(colours[i]);
    };
    auto sentences = [&](noticeFlow& p, const QString& base) {
        for (int i = 1; i <= 3; ++i) {
            p.newRow();
            p.label(base + QString::number(i), kNoticeWidth - 4).setWrap();
        }
    };
    const QString y = p12 ? QStringLiteral("7") : QStringLiteral("8");  // life-transition rows
    if (p12) {
        Band& b2 = band("QRStringsBand2");
        noticeFlow p = place(b2);
        p.label(QStringLiteral("ql_titl11"), kNoticeWidth - 4,
                QStringLiteral("\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 의미합니다.\""))
            .setWrap();
        p.label(QStringLiteral("ql_patnm121"), 100);
        bars(p, apSuffixRange("ql_hra120", 1, 3), apSuffixRange("ql_dantx", 1, 3));
        finish(b2, p);
    }
    {
        Band& b3 = band("QRStringsBand3");
        noticeFlow p = place(b3);
        p.label("ql_patnm" + page + "71", 100);
        p.label("ql_tit" + page + "71", 120);
        p.label("ql_tit" + page + "72", 120);
        bars(p, apSuffixRange("ql_hra" + page + "70", 1, 5), apSuffixRange("ql_dantx" + y, 1, 5));
        finish(b3, p);
    }
    {
        Band& b4 = band("QRStringsBand4");
        noticeFlow p = place(b4);
        if (p12)
            p.label(QStringLiteral("ql_patnm122"), 100);
        static const char* const rows[] = {"비만도(체중/허리둘레)", "음주", "흡연", "운동(신체활동)", "혈압(mmHg)",
                                           "혈당(mg/dL)", "LDL콜레스테롤(mg/dL)"};
        for (int r = 1; r <= 7; ++r) {
            p.newRow();
            p.label(QStringLiteral("ql_row%1%2_cap").arg(page).arg(r), 150, QString::fromUtf8(rows[r - 1]));
            p.label("ql_rlt" + page + QString::number(r) + "1", 140);
            if (r == 1)
                p.label("ql_rlt" + page + "12", 140);
            if (r == 1)
                p.label("ql_unt" + page + "12", 80);
            static const QColor lights[] = {Qt::green, Qt::magenta, Qt::red};
            for (int c = 1; c <= 3; ++c)
                p.label(QStringLiteral("ql_hra%1%2%3").arg(page).arg(r).arg(c), 14).setFill(lights[c - 1]).setAutoSize(false);
        }
        p.newRow();
        p.label("ql_jugnm" + page + "1", kNoticeWidth - 4);
        static const char* const topics[] = {"흡연", "음주", "운동", "영양", "비만"};
        for (int i = 1; i <= 5; ++i)
            p.box("ql_que" + page + "9" + QString::number(i), QString::fromUtf8(topics[i - 1]));
        p.newRow();
        p.label("ql_jugnm" + page + "2", kNoticeWidth - 4);
        static const char* const problems[] = {"저체중", "비만 또는 복부비만", "빈혈", "위험음주", "흡연",
                                               "운동부족", "고지혈증", "고혈압", "당뇨병"};
        for (int i = 1; i <= 9; ++i)
            p.box("ql_que" + page + "10" + QString::number(i), QString::fromUtf8(problems[i - 1]));
        p.newRow();
        p.band.addMemo("qm_remak" + page, {0, p.y, kNoticeWidth, 110}, kNoticeSmall);
        if (!p12)
            f.memo("qm_remak" + page).setEnabled(false);  // the advice lines print on QuickRep12
        p.y += 110;
        finish(b4, p);
    }
    if (p12) {
        Band& b5 = band("QRStringsBand5");
        noticeFlow p = place(b5);
        graph(p, apSuffixRange("ql_grap1", 1, 5));
        sentences(p, QStringLiteral("ql_titl3"));
        finish(b5, p);
    }
    {
        Band& b6 = band("QRStringsBand6");
        noticeFlow p = place(b6);
        graph(p, apSuffixRange("ql_grap" + y + "1", 1, 5));
        graph(p, apSuffixRange("ql_grap" + y + "2", 1, 5));
        sentences(p, "ql_titl" + y + "3");
        finish(b6, p);
    }
    if (p12) {
        Band& b21 = band("QRStringsBand21");
        noticeFlow p = place(b21);
        p.box(QStringLiteral("ql_que071"), QStringLiteral("특이소견 없음"));
        p.box(QStringLiteral("ql_que072"), QStringLiteral("2차 건강검진에서 추가적인 설문과 상담 필요"));
        finish(b21, p);
        Band& b22 = band("QRStringsBand22");
        noticeFlow p22 = place(b22);
        p22.label(QStringLiteral("ql_patnm123"), 100);
        p22.box(QStringLiteral("ql_que073"), QStringLiteral("특이소견 없음"));
        p22.box(QStringLiteral("ql_que074"), QStringLiteral("2차 건강검진에서 추가적인 설문과 상담 필요"));
        finish(b22, p22);
        Band& b23 = band("QRStringsBand23");
        noticeFlow p23 = place(b23);
        p23.label(QStringLiteral("ql_patnm1273"), 100);
        finish(b23, p23);
    } else {
        noticeFlow p = place(first);
        p.label(QStringLiteral("ql_patnm1472"), 100);
        p.label(QStringLiteral("ql_patnm1473"), 100);
        p.newRow();
        p.box(QStringLiteral("ql_que141"), QStringLiteral("특이소견 없음"));
        p.box(QStringLiteral("ql_que142"), QStringLiteral("2차 건강검진에서 추가적인 설문과 상담 필요"));
        p.newRow();
        p.box(QStringLiteral("ql_que143"), QStringLiteral("특이소견 없음"));
        p.box(QStringLiteral("ql_que144"), QStringLiteral("2차 건강검진에서 추가적인 설문과 상담 필요"));
        const QList<QPair<const char*, QStringList>> questions = {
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
            for (int i = 0; i < boxes.size(); i += 2)
                p.box(boxes[i], boxes[i + 1]);
        }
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
}

}  // namespace resultreport
