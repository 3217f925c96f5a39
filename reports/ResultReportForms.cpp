#include "reports/ResultReportForms.h"

#include "platform/core/Settings.h"
#include "reports/NoticeForms.h"

namespace resultreport {

using report::Align;
using report::Band;
using report::Font;
using report::Form;
using report::Report;

namespace {

constexpr double kWidth = 718;  // A4 within margins of 10 mm, in pixels
const Font kFont = Font::pt(QStringLiteral("굴림체"), 9);
const Font kSmall = Font::pt(QStringLiteral("굴림체"), 8);
const Font kTitle = Font::pt(QStringLiteral("굴림체"), 16).setBold();
const QString kEmptyBox = QStringLiteral("□");
const char* const kResultLabels[] = {"ql_rslt41", "ql_rslt42", "ql_oldr41", "ql_rstunt", "ql_refere", "ql_referb"};
const char* const kAddedLabels[] = {"ql_reslt5", "ql_rstun5", "ql_refe5a", "ql_refe5b"};

QStringList prnRange(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

Report& prnReport(Form& f, const QString& name)
{
    Report& r = f.addReport(name, report::PageSetup::a4Portrait(10), report::Unit::Px);
    r.font = kFont;
    return r;
}

// The session's logo on the page, loaded as the page is laid out; none without a logo path.
void prnLogo(Report& r, QStringList images)
{
    r.onBeforePrint([images](Report& rep) {
        for (const QString& name : images) {
            report::Image& img = rep.form().image(name);
            img.clearPicture();
            if (!G_LogoImage.isEmpty())
                img.setPicture(G_LogoImage);
        }
    });
}

// Caption and value labels in rows of two pairs.
void prnFields(Band& b, double top, const QList<QPair<QString, QString>>& fields, double rowHeight = 18)
{
    for (int i = 0; i < fields.size(); ++i) {
        const double x = (i % 2) * (kWidth / 2), y = top + (i / 2) * rowHeight;
        if (!fields[i].first.isEmpty())
            b.addLabel(fields[i].second + QStringLiteral("_cap"), {x, y, 90, 16}, fields[i].first);
        b.addLabel(fields[i].second, {x + 95, y, kWidth / 2 - 100, 16});
    }
}

void prnTitleLogo(Band& b, const QString& logo, const QString& titleLabel, const QString& title)
{
    b.addImage(logo, {0, 0, 107, 50}).setStretch();
    b.addLabel(titleLabel, {110, 12, kWidth - 220, 24}, title, kTitle).setAlign(Align::Center);
}

void prnListFooter(Report& r, const QString& band, const QString& place)
{
    Band& foot = r.addPageFooter(band, 26);
    foot.addPageNumber(band + QStringLiteral("_page"), {0, 4, kWidth, 16}, QStringLiteral("-  {n}  -"))
        .setAlign(Align::Center);
    foot.addLabel(place, {kWidth - 260, 4, 260, 16}, QString(), Font(kFont).setBold()).setAlign(Align::Right);
}

// Column edges of the result list.
const double kListEdges[] = {0, 110, 290, 360, 430, 500, 560, 640, 718};

void prnResultList(Form& f)
{
    Report& r = prnReport(f, QStringLiteral("QuickRep4"));
    Band& head = r.addPageHeader(QStringLiteral("QRBand4"), 120);
    head.addLabel(QStringLiteral("ql_title4"), {0, 4, kWidth, 24}, QStringLiteral("검 사 결 과 표"), kTitle)
        .setAlign(Align::Center);
    prnFields(head, 40, {{QStringLiteral("주민등록번호"), QStringLiteral("ql_resno4")},
                         {QStringLiteral("수진번호"), QStringLiteral("ql_patno4")},
                         {QStringLiteral("성    명"), QStringLiteral("ql_patnm4")},
                         {QStringLiteral("검진일자"), QStringLiteral("ql_orddt4")}});
    head.addHLine(QStringLiteral("ql_headtop"), {0, 82, kWidth, 0}).setPen(1);
    const char* const heads[] = {"검   사   항   목", "", "1차 결과", "2차 결과", "이전결과", "단  위", "정상 A", "정상 B"};
    head.addLabel(QStringLiteral("ql_head41"), {kListEdges[2], 84, 270, 16}, QStringLiteral("검  사  결  과"))
        .setAlign(Align::Center);
    head.addLabel(QStringLiteral("ql_head42"), {kListEdges[6], 84, 158, 16}, QStringLiteral("참 고 치"))
        .setAlign(Align::Center);
    for (int c = 0; c < 8; ++c)
        if (*heads[c])
            head.addLabel(QStringLiteral("ql_col4%1").arg(c), {kListEdges[c], 100, kListEdges[c + 1] - kListEdges[c], 16},
                          QString::fromUtf8(heads[c]))
                .setAlign(Align::Center);
    head.addHLine(QStringLiteral("ql_headbot"), {0, 118, kWidth, 0}).setPen(1);

    Band& d = r.addDetail(QStringLiteral("QRBand6"), kListRowHeight);
    d.addLabel(QStringLiteral("ql_grpnm4"), {2, 2, 106, 14});
    d.addLabel(QStringLiteral("ql_exmnm4"), {112, 2, 176, 14});
    for (int c = 0; c < 6; ++c)
        d.addLabel(QString::fromLatin1(kResultLabels[c]), {kListEdges[c + 2], 2, kListEdges[c + 3] - kListEdges[c + 2], 14})
            .setAlign(Align::Center)
            .setAutoSize(false);
    d.addMemo(QStringLiteral("qm_rsltx4"), {kListEdges[2] + 2, 2, kWidth - kListEdges[2] - 4, 22}).setEnabled(false);
    const double verticals[] = {0, 110, 290, 360, 430, 500, 560, 640, 718};
    const int order[] = {0, 1, 7, 2, 3, 4, 5, 6, 8};  // ql_vertl1 and ql_vertl7 bound the result columns
    for (int i = 0; i < 9; ++i)
        d.addVLine(QStringLiteral("ql_vertl%1").arg(order[i]), {verticals[i], 0, 0, kListRowHeight});
    d.addHLine(QStringLiteral("ql_hortop"), {0, 0, kWidth, 0});
    d.addHLine(QStringLiteral("ql_dotlin"), {kListEdges[1], 0, kWidth - kListEdges[1], 0}).setPen(0, true);
    d.addHLine(QStringLiteral("ql_horbot"), {0, kListRowHeight, kWidth, 0}).setPen(1);
    d.onPrint([](report::BandPrint& p) {
        Form& f = p.form;
        const bool text = p.cell(RlType) == u"T";
        const int values[] = {RlFirst, RlSecond, RlPrevious};
        for (int c = 0; c < 6; ++c) {
            report::Label& l = f.label(QString::fromLatin1(kResultLabels[c]));
            l.setEnabled(!text);
            l.text = text ? QString() : c < 3 ? ResultWord(p.cell(values[c]), p.cell(RlCode))
                                              : p.cell(c == 3 ? RlUnit : c == 4 ? RlRange1 : RlRange2);
        }
        for (int c = 2; c <= 6; ++c)
            f.setEnabled(QStringLiteral("ql_vertl%1").arg(c), !text);
        report::Memo& memo = f.memo(QStringLiteral("qm_rsltx4"));
        memo.clear();
        memo.setEnabled(text);
        if (text)
            memo.addLine(p.cell(RlSecond).isEmpty() ? p.cell(RlFirst) : p.cell(RlSecond));
        p.band.height = text ? kListTextRowHeight : kListRowHeight;
        for (int c = 0; c <= 8; ++c)
            f.setHeight(QStringLiteral("ql_vertl%1").arg(c), p.band.height);
        f.setTop(QStringLiteral("ql_horbot"), p.band.height);
        f.setText(QStringLiteral("ql_grpnm4"), p.cell(RlGroup));
        f.setText(QStringLiteral("ql_exmnm4"), p.cell(RlName));
        const bool groupStarts = !p.cell(RlGroup).isEmpty();
        f.setEnabled(QStringLiteral("ql_hortop"), groupStarts);
        f.setEnabled(QStringLiteral("ql_dotlin"), !groupStarts);
        f.setEnabled(QStringLiteral("ql_horbot"), p.isLastRow());
    });
    prnListFooter(r, QStringLiteral("QRBand5"), QStringLiteral("ql_Locatenm4"));
}

void prnAddedItems(Form& f)
{
    Report& r = prnReport(f, QStringLiteral("QuickRep5"));
    Band& head = r.addPageHeader(QStringLiteral("QRBand3"), 110);
    head.addLabel(QStringLiteral("ql_title5"), {0, 4, kWidth, 24}, QStringLiteral("추가검사 결과통보서"), kTitle)
        .setAlign(Align::Center);
    prnFields(head, 40, {{QStringLiteral("주민등록번호"), QStringLiteral("ql_resno5")},
                         {QStringLiteral("수진번호"), QStringLiteral("ql_patno5")},
                         {QStringLiteral("성    명"), QStringLiteral("ql_patnm5")},
                         {QStringLiteral("검진일자"), QStringLiteral("ql_orddt5")}});
    const char* const heads[] = {"검 사 항 목", "결  과", "단  위", "정상 A", "정상 B"};
    const double edges[] = {0, 250, 420, 500, 610, 718};
    for (int c = 0; c < 5; ++c)
        head.addLabel(QStringLiteral("ql_col5%1").arg(c), {edges[c], 90, edges[c + 1] - edges[c], 16},
                      QString::fromUtf8(heads[c]))
            .setAlign(Align::Center);
    head.addHLine(QStringLiteral("ql_head5bot"), {0, 108, kWidth, 0}).setPen(1);
    Band& d = r.addDetail(QStringLiteral("QRBand12"), kListRowHeight);
    d.addLabel(QStringLiteral("ql_exmnm5"), {4, 2, 244, 14});
    for (int c = 0; c < 4; ++c)
        d.addLabel(QString::fromLatin1(kAddedLabels[c]), {edges[c + 1], 2, edges[c + 2] - edges[c + 1], 14})
            .setAlign(Align::Center)
            .setAutoSize(false);
    d.addMemo(QStringLiteral("qm_rsltx5"), {edges[1] + 2, 2, kWidth - edges[1] - 4, 22}).setEnabled(false);
    for (int i = 0; i < 5; ++i)
        d.addVLine(QStringLiteral("ql_vert5%1").arg(i), {i == 0 ? 0.0 : edges[i], 0, 0, kListRowHeight});
    d.onPrint([](report::BandPrint& p) {
        Form& f = p.form;
        const bool text = p.cell(AiType) == u"T";
        const QString values[] = {ResultWord(p.cell(AiResult), p.cell(AiCode)), p.cell(AiUnit), p.cell(AiRange1),
                                  p.cell(AiRange2)};
        for (int c = 0; c < 4; ++c) {
            report::Label& l = f.label(QString::fromLatin1(kAddedLabels[c]));
            l.setEnabled(!text);
            l.text = text ? QString() : values[c];
        }
        for (int c = 2; c <= 4; ++c)
            f.setEnabled(QStringLiteral("ql_vert5%1").arg(c), !text);
        report::Memo& memo = f.memo(QStringLiteral("qm_rsltx5"));
        memo.clear();
        memo.setEnabled(text);
        if (text)
            memo.addLine(p.cell(AiResult));
        p.band.height = text ? kListTextRowHeight : kListRowHeight;
        for (int c = 0; c < 5; ++c)
            f.setHeight(QStringLiteral("ql_vert5%1").arg(c), p.band.height);
        f.setText(QStringLiteral("ql_exmnm5"), p.cell(AiName));
    });
    prnListFooter(r, QStringLiteral("QRBand11"), QStringLiteral("ql_Locatenm5"));
}

void prnPersonalTable(Form& f, Layout layout)
{
    Report& r = prnReport(f, QStringLiteral("QuickRep8"));
    Band& b = r.addTitle(QStringLiteral("QRBand13"), 1000);
    b.addImage(QStringLiteral("QRImage12"), {0, 0, 107, 50}).setStretch();
    b.addLabel(QStringLiteral("ql_title8"), {150, 12, 80, 24}, QString(), kTitle).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_title8b"), {120, 12, kWidth - 240, 24},
               layout == Layout::Older ? QStringLiteral("(      ) 건강검진개인표")
                                       : QStringLiteral("(      ) 건강진단개인표"),
               kTitle)
        .setAlign(Align::Center);
    prnFields(b, 60,
              {{QStringLiteral("성    명"), QStringLiteral("ql_patnm81")},
               {QStringLiteral("주민등록번호"), QStringLiteral("ql_resno8")},
               {QStringLiteral("사업장명"), QStringLiteral("ql_cstnm8")},
               {QStringLiteral("업    종"), QStringLiteral("ql_upjon8")},
               {QStringLiteral("관할노동청"), QStringLiteral("ql_jbgsn8")},
               {QStringLiteral("부    서"), QStringLiteral("ql_dptnm8")},
               {QStringLiteral("검진일자"), QStringLiteral("ql_orddt8")},
               {QStringLiteral("검진종류"), QStringLiteral("ql_kndnm8")},
               {QStringLiteral("검진차수"), QStringLiteral("ql_exmse8")},
               {QStringLiteral("우편번호"), QStringLiteral("ql_zipcd8")},
               {QStringLiteral("주    소"), QStringLiteral("ql_addr81")},
               {QString(), QStringLiteral("ql_addr82")},
               {QStringLiteral("연    령"), QStringLiteral("ql_agetp8")},
               {QStringLiteral("성    별"), QStringLiteral("ql_sextp8")},
               {QStringLiteral("입사일자"), QStringLiteral("ql_ipsad8")},
               {QStringLiteral("전입일자"), QStringLiteral("ql_jnipd8")},
               {QStringLiteral("근무기간"), QStringLiteral("ql_woktm8")},
               {QStringLiteral("폭로시간"), QStringLiteral("ql_wokda8")},
               {QStringLiteral("전화번호"), QStringLiteral("ql_telno8")},
               {QStringLiteral("작업공정"), QStringLiteral("ql_pronm8")},
               {QStringLiteral("유해인자"), QStringLiteral("ql_noxnm8")},
               {QStringLiteral("표적장기"), QStringLiteral("ql_tagnm8")}});
    b.addLabel(QStringLiteral("ql_patnm82"), {0, 262, 120, 16});
    b.addLabel(QStringLiteral("ql_patnm83"), {360, 262, 120, 16});
    b.addLabel(QStringLiteral("ql_cstnm81"), {130, 262, 220, 16});
    b.addLabel(QStringLiteral("ql_dptnm81"), {490, 262, 220, 16});
    b.addLabel(QStringLiteral("ql_pron_cap"), {0, 284, 120, 16}, QStringLiteral("과 거 직 력"));
    b.addMemo(QStringLiteral("qm_pron81"), {125, 284, kWidth - 125, 36}, kSmall);
    b.addLabel(QStringLiteral("ql_jugt_cap"), {0, 326, 160, 16}, QStringLiteral("소견 및 조치사항"));
    b.addMemo(QStringLiteral("qm_jugt82"), {0, 344, kWidth, 150}, kSmall);
    const double cols[] = {0, 150, 195, 395, 570, 718};
    b.addLabel(QStringLiteral("ql_noxi_cap"), {0, 500, kWidth, 16}, QStringLiteral("[유해인자별 건강진단결과]"));
    for (int c = 0; c < 5; ++c)
        b.addMemo(QStringLiteral("qm_noxi8%1").arg(c + 1), {cols[c], 518, cols[c + 1] - cols[c] - 2, 170}, kSmall);
    b.addLabel(QStringLiteral("ql_targ_cap"), {0, 694, kWidth, 16}, QStringLiteral("[표적장기별 건강진단결과]"));
    for (int c = 0; c < 5; ++c)
        b.addMemo(QStringLiteral("qm_targ8%1").arg(c + 1), {cols[c], 712, cols[c + 1] - cols[c] - 2, 170}, kSmall);
    b.addLabel(QStringLiteral("ql_futdt8"), {0, 890, kWidth, 32}, QString(), kSmall).setWrap();
    b.addLabel(QStringLiteral("ql_hosnm8"), {0, 930, 360, 16});
    b.addLabel(QStringLiteral("ql_docto_cap"), {380, 930, 80, 16}, QStringLiteral("판정의사"));
    b.addLabel(QStringLiteral("ql_docto8"), {460, 930, 150, 16});
    b.addImage(QStringLiteral("QRImage13"), {620, 920, 30, 30}).setStretch();
}

void prnFirstRoundTable(Form& f)
{
    Report& r = prnReport(f, QStringLiteral("QuickRep9"));
    Band& b = r.addTitle(QStringLiteral("QRBand17"), 1000);
    b.addImage(QStringLiteral("QRImage14"), {0, 0, 107, 50}).setStretch();
    b.addLabel(QStringLiteral("ql_title9"), {150, 12, 80, 24}, QString(), kTitle).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_title9b"), {120, 12, kWidth - 240, 24},
               QStringLiteral("(          ) 건강진단개인표(1차 검진)"), kTitle)
        .setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_jugcls9"), {0, 900, kWidth, 16}, QStringLiteral("[일반건강진단의 판정구분]"));
}

// Sender, addressee, examinee line and place of a second-round notice; the result
// blocks, judgement and signature are added with the notice elements.
void prnNoticeHeader(Band& b, const QString& s, const QString& p1, const QString& p2)
{
    b.addLabel(QStringLiteral("ql_hosnme") + s, {120, 60, 300, 16});
    b.addLabel(QStringLiteral("ql_haddrs") + s, {120, 78, 400, 16});
    b.addLabel(QStringLiteral("ql_htelno") + s, {120, 96, 200, 16});
    b.addLabel(QStringLiteral("ql_hzipcd") + s, {330, 96, 100, 16});
    b.addLabel(QStringLiteral("ql_zipcd") + s, {380, 130, 100, 16});
    b.addLabel(QStringLiteral("ql_addr") + s + QStringLiteral("1"), {380, 148, 330, 16});
    b.addLabel(QStringLiteral("ql_addr") + s + QStringLiteral("2"), {380, 166, 330, 16});
    b.addLabel(QStringLiteral("ql_cstnm") + s, {380, 184, 200, 16});
    b.addLabel(QStringLiteral("ql_dptnm") + s, {590, 184, 120, 16});
    b.addLabel(QStringLiteral("ql_patnm") + s, {380, 202, 120, 16});
    b.addLabel(QStringLiteral("ql_gwiha") + s, {505, 202, 40, 16}, QStringLiteral("귀하"));
    b.addLabel(p1 + QStringLiteral("_cap"), {0, 240, 34, 16}, QStringLiteral("성명"));
    b.addLabel(p1, {36, 240, 110, 16});
    b.addLabel(QStringLiteral("ql_resno") + s + QStringLiteral("_cap"), {150, 240, 82, 16}, QStringLiteral("주민등록번호"));
    b.addLabel(QStringLiteral("ql_resno") + s, {234, 240, 100, 16});
    b.addLabel(QStringLiteral("ql_orddt") + s + QStringLiteral("_cap"), {338, 240, 58, 16}, QStringLiteral("검진일자"));
    b.addLabel(QStringLiteral("ql_orddt") + s, {398, 240, 120, 16});
    b.addLabel(p2 + QStringLiteral("1"), {530, 240, 14, 14}, kEmptyBox);
    b.addLabel(p2 + QStringLiteral("1_cap"), {545, 240, 32, 16}, QStringLiteral("내원"));
    b.addLabel(p2 + QStringLiteral("2"), {584, 240, 14, 14}, kEmptyBox);
    b.addLabel(p2 + QStringLiteral("2_cap"), {599, 240, 32, 16}, QStringLiteral("출장"));
}

void prnSecondRoundNotice(Form& f)
{
    Report& r = prnReport(f, QStringLiteral("QuickRep10"));
    Band& t = r.addTitle(QStringLiteral("QRBand8"), 262);
    prnTitleLogo(t, QStringLiteral("QRImage9"), QStringLiteral("ql_title10"),
                 QStringLiteral("일반건강검진 결과통보서(2차 검진)"));
    prnNoticeHeader(t, QStringLiteral("10"), QStringLiteral("ql_patnm102"), QStringLiteral("ql_exmtp1"));
    r.addChild(t, QStringLiteral("QRStringsBand12"), 0);
}

void prnLifeSecondRound(Form& f)
{
    Report& r = prnReport(f, QStringLiteral("QuickRep13"));
    Band& t = r.addTitle(QStringLiteral("QRBand9"), 262);
    t.addImage(QStringLiteral("QRImage10"), {0, 0, 107, 50}).setStretch();
    prnNoticeHeader(t, QStringLiteral("13"), QStringLiteral("ql_patnm133"), QStringLiteral("ql_exmtp3"));
    Band& s7 = r.addChild(t, QStringLiteral("QRStringsBand7"), 0);
    s7.addLabel(QStringLiteral("ql_title13"), {0, 0, kWidth, 24},
                QStringLiteral("생애전환기 건강검진 결과통보서(2차 검진)"), kTitle)
        .setAlign(Align::Center);
    // The second sheet: the examinee again, mental health, advice and signature.
    r.addChild(s7, QStringLiteral("QRStringsBand8"), 0).setStartNewPage();
}

void prnResultTableCover(Form& f)
{
    Report& r = prnReport(f, QStringLiteral("QuickRep3"));
    Band& b = r.addTitle(QStringLiteral("QRBand1"), 1020);
    prnTitleLogo(b, QStringLiteral("QRImage3"), QStringLiteral("ql_title3"), QStringLiteral("건강진단결과표"));
    b.addLabel(QStringLiteral("ql_zipcd3"), {380, 60, 100, 16});
    b.addLabel(QStringLiteral("ql_adrs31"), {380, 78, 330, 16});
    b.addLabel(QStringLiteral("ql_adrs32"), {380, 96, 330, 16});
    b.addLabel(QStringLiteral("ql_cstnm3"), {380, 114, 200, 16});
    b.addLabel(QStringLiteral("ql_dptnm7"), {590, 114, 120, 16});
    b.addLabel(QStringLiteral("ql_patnm3"), {380, 132, 160, 16});
    b.addLabel(QStringLiteral("ql_jaejung3"), {380, 150, 330, 16}, QStringLiteral("< 건강진단 결과표 재중 >"));
    b.addLabel(QStringLiteral("ql_orddt3"), {0, 115, 260, 16});
    b.addLabel(QStringLiteral("ql_orddt7"), {0, 125, 260, 16});
    prnFields(b, 190, {{QStringLiteral("수진번호"), QStringLiteral("ql_patno3")},
                       {QStringLiteral("주민등록번호"), QStringLiteral("ql_resno3")},
                       {QStringLiteral("검진종류"), QStringLiteral("ql_exmkn3")},
                       {QStringLiteral("검진차수"), QStringLiteral("ql_exmse3")}});
    b.addLabel(QStringLiteral("ql_kntit1"), {0, 240, 200, 16}, QStringLiteral("[ 일반부분 ]"));
    b.addBox(QStringLiteral("qr_knbg12"), {0, 258, kWidth, 625});
    b.addMemo(QStringLiteral("qm_jugt31"), {4, 262, kWidth - 8, 615}, kSmall);
    b.addLabel(QStringLiteral("ql_kntit2"), {0, 606, 200, 16}, QStringLiteral("[ 특수부분 ]"));
    b.addBox(QStringLiteral("qr_knbg21"), {0, 624, kWidth, 2});
    b.addBox(QStringLiteral("qr_knbg22"), {0, 626, kWidth, 262});
    b.addMemo(QStringLiteral("qm_jugt32"), {4, 630, kWidth - 8, 254}, kSmall);
    b.addLabel(QStringLiteral("ql_licen3"), {0, 960, 200, 16});
    b.addLabel(QStringLiteral("ql_docto3"), {210, 960, 200, 16});
    b.addImage(QStringLiteral("QRImage4"), {420, 952, 30, 30}).setStretch();
    prnListFooter(r, QStringLiteral("QRBand3"), QStringLiteral("ql_Locatenm3"));
}

// A notice or appraisal page whose blocks are filled elsewhere: its bands, logo and title.
Band& prnPlainPage(Form& f, const QString& report, const QString& band, const QString& logo, const QString& titleLabel,
                   const QString& title, double height)
{
    Report& r = prnReport(f, report);
    Band& b = r.addTitle(band, height);
    if (!logo.isEmpty())
        prnTitleLogo(b, logo, titleLabel, title);
    else
        b.addLabel(titleLabel, {0, 12, kWidth, 24}, title, kTitle).setAlign(Align::Center);
    return b;
}

}  // namespace

QStringList SecondRoundBoxes()
{
    return QStringList{QStringLiteral("ql_blotp10"), QStringLiteral("ql_pultp10")} + prnRange("ql_blotp1", 1, 3) +
           prnRange("ql_blotp2", 1, 3) + prnRange("ql_pultp1", 1, 3) + prnRange("ql_pultp2", 1, 3) +
           prnRange("ql_undtp1", 1, 2) + prnRange("ql_jugbl1", 1, 4) + prnRange("ql_jugpu1", 1, 4);
}

QStringList LifeSecondRoundBoxes()
{
    return QStringList{QStringLiteral("ql_blot130"), QStringLiteral("ql_pult130")} + prnRange("ql_blot13", 1, 3) +
           prnRange("ql_bloc13", 1, 3) + prnRange("ql_pult13", 1, 3) + prnRange("ql_pulc13", 1, 3) +
           prnRange("ql_jug13", 11, 13) + prnRange("ql_ord13", 11, 13) + prnRange("ql_jug13", 21, 23) +
           prnRange("ql_ord13", 21, 23) + prnRange("ql_jug13", 31, 33) + prnRange("ql_ord13", 31, 38) +
           prnRange("ql_ort13", 31, 34) + prnRange("ql_orf13", 31, 33) + prnRange("ql_jug13", 41, 43) +
           prnRange("ql_ord13", 41, 44) + prnRange("ql_ord134", 11, 13) + prnRange("ql_ord134", 21, 23) +
           prnRange("ql_ord134", 31, 32) + prnRange("ql_jug13", 51, 55) + prnRange("ql_ord13", 51, 57) +
           prnRange("ql_bra13", 11, 13) + prnRange("ql_bra13", 21, 23) + prnRange("ql_bra13", 31, 32) +
           prnRange("ql_jugb13", 1, 4) + prnRange("ql_jugp13", 1, 4);
}

std::unique_ptr<Form> MakeResultReportForm(Layout layout)
{
    const bool older = layout == Layout::Older;
    auto f = std::make_unique<Form>(older ? QStringLiteral("TPRN021F2") : QStringLiteral("TPRN020F2"));
    // The kind word (ql_title1) right of the logo, the fixed title text beside it.
    Band& q1 = prnReport(*f, QStringLiteral("QuickRep1")).addTitle(QStringLiteral("QRBand2"), 1000);
    q1.addImage(QStringLiteral("QRImage5"), {0, 0, 107, 50}).setStretch();
    q1.addLabel(QStringLiteral("ql_title1"), {110, 12, kWidth / 2 - 113, 24}, QString(), kTitle).setAlign(Align::Right);
    q1.addLabel(QStringLiteral("ql_titlf1"), {kWidth / 2 + 3, 12, kWidth / 2 - 113, 24},
                QStringLiteral("결과통보서(1차 검진)"), kTitle);

    Report& r2 = prnReport(*f, QStringLiteral("QuickRep2"));
    Band& t2 = r2.addTitle(QStringLiteral("QRBand7"), 240);
    t2.addImage(QStringLiteral("QRImage2"), {0, 0, 107, 50}).setStretch();
    t2.addLabel(QStringLiteral("ql_gwiha2"), {505, 202, 40, 16}, QStringLiteral("귀하"));
    Band& b9 = r2.addChild(t2, QStringLiteral("QRStringsBand9"), 700);
    b9.addLabel(QStringLiteral("ql_title2"), {0, 0, kWidth / 2 - 3, 24}, QString(), kTitle).setAlign(Align::Right);
    b9.addLabel(QStringLiteral("ql_titlf2"), {kWidth / 2 + 3, 0, kWidth / 2 - 3, 24},
                QStringLiteral("결과통보서(1차 검진)"), kTitle);
    b9.addLabel(QStringLiteral("ql_memt201"), {0, 40, kWidth, 16});
    b9.addLabel(QStringLiteral("ql_memt202"), {0, 58, kWidth, 16});
    Band& b10 = r2.addChild(b9, QStringLiteral("QRStringsBand10"), 700);
    b10.addLabel(QStringLiteral("ql_title210"), {0, 0, kWidth, 24},
                 QStringLiteral("생애전환기 건강진단 결과통보서(1차 검진, 만40세)"), kTitle)
        .setAlign(Align::Center);
    Band& b11 = r2.addChild(b10, QStringLiteral("QRStringsBand11"), 700);
    b11.addLabel(QStringLiteral("ql_title211"), {0, 0, kWidth, 24},
                 QStringLiteral("생애전환기 건강진단 결과통보서(1차 검진, 만66세)"), kTitle)
        .setAlign(Align::Center);

    if (older)
        prnResultTableCover(*f);
    else
        prnPlainPage(*f, QStringLiteral("QuickRep3"), QStringLiteral("QRBand1"), QStringLiteral("QRImage3"),
                     QStringLiteral("ql_title3"), QStringLiteral("생애전환기 건강진단 결과통보서(1차 검진, 만 40세)"),
                     1000);
    prnResultList(*f);
    if (!older)
        prnAddedItems(*f);
    prnPersonalTable(*f, layout);
    prnFirstRoundTable(*f);
    prnSecondRoundNotice(*f);

    Report& r12 = prnReport(*f, QStringLiteral("QuickRep12"));
    Band& t12 = r12.addTitle(QStringLiteral("QRBand10"), 60);
    t12.addLabel(QStringLiteral("ql_title12"), {0, 12, kWidth, 24}, QStringLiteral("건 강 위 험 평 가  결 과"), kTitle)
        .setAlign(Align::Center);
    Band* last = &t12;
    for (const char* name : {"QRStringsBand2", "QRStringsBand3", "QRStringsBand4", "QRStringsBand5", "QRStringsBand6",
                             "QRStringsBand21", "QRStringsBand22", "QRStringsBand23", "QRStringsBand24"})
        last = &r12.addChild(*last, QString::fromLatin1(name), 0);

    prnLifeSecondRound(*f);
    prnPlainPage(*f, QStringLiteral("QuickRep14"), QStringLiteral("QRStringsBand41"), QString(),
                 QStringLiteral("ql_title14"), QStringLiteral("건 강 위 험 평 가  결 과"), 1000);
    const QList<QPair<const char*, QStringList>> logos = {
        {"QuickRep1", {QStringLiteral("QRImage5")}},   {"QuickRep2", {QStringLiteral("QRImage2")}},
        {"QuickRep3", {QStringLiteral("QRImage3")}},   {"QuickRep8", {QStringLiteral("QRImage12")}},
        {"QuickRep9", {QStringLiteral("QRImage14")}},  {"QuickRep10", {QStringLiteral("QRImage9")}},
        {"QuickRep13", {QStringLiteral("QRImage10"), QStringLiteral("QRImage20")}}};
    for (const auto& [rep, images] : logos)
        prnLogo(f->report(QLatin1String(rep)), images);
    AddNoticeElements(*f, layout);
    return f;
}

}  // namespace resultreport
