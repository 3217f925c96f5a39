/*
 * Builds the layout of the cancer screening report form: nine reports holding record sheets,
 * imaging and pathology pages, plain notices and sealed notices. Two static tables drive it, one
 * row per organ and one per imaging page, and supply the titles, element names and suffixes.
 * MakeCancerReportForm runs the three builders on one new Form; each lays out a common frame
 * first, then adds the places special to an organ or page kind. Value labels are created here
 * without patient data and are reached later by name, so the names are as much a part of the
 * result as the positions. Coordinates are millimetres within the page margins.
 */
#include "reports/CancerReportForms.h"

#include "platform/core/Settings.h"
#include "platform/report/Places.h"
#include "reports/OrganForms.h"
#include "reports/StomachSheet.h"

namespace cancerreport {

using report::Align;
using report::Band;
using report::Font;
using report::Form;
using report::Report;

namespace {

// 210 mm less two margins of 10. The margin is set again in crReport, so the two must change
// together. By the same sum a page is 277 mm high, and the band heights below, with any header or
// footer, have to stay under that.
constexpr double crWidth = 190;  // A4 within 10 mm margins
const Font crText = Font::pt("굴림체", 9);
const Font crSmall = Font::pt("굴림체", 8);
const Font crTiny = Font::pt("굴림체", 7);
const Font crTitle = Font::pt("굴림체", 16).setBold();
const Font crSubTitle = Font::pt("굴림체", 12).setBold();

// The row order is a contract: index 0 is the stomach, which the builders send to the functions in
// this file, while 1 to 4 go as the organ number to the AddOrgan functions. The suffixes follow
// the same order, organ number alone for the sheet and with 7 or 8 before it for the notices:
// colon, index 2, has "3", "73" and "83". The image names follow no such pattern, as the sheet
// logos run 1, 3, 6, 8, 10, so they are listed rather than computed.
const OrganPage kCrOrgans[5] = {
    {.organName = "위암",
     .noticeTitle = "위암 검진 결과통보서",
     .closing = "귀하의 위암 검진 결과를 위와 같이 통보합니다.",
     .sheetTitle = " 위암 검진 결과 기록지 ",
     .memoGroup = "GCJ",
     .noticeBand = "QRStringsBand21",
     .sealedBand = "QRStringsBand31",
     .sheetReport = "QuickRep1",
     .noticeStamp = "QRImage25",
     .sealedStamp = "QRImage31",
     .sheetStamp = "QRImage2",
     .sheetLogo = "QRImage1",
     .noticeLogo = "QRImage20",
     .noticeSuffix = "71",
     .sealedSuffix = "81",
     .sheetSuffix = "1"},
    {.organName = "유방암",
     .noticeTitle = "유방암 검진 결과통보서",
     .closing = "귀하의 유방암 검진 결과를 위와 같이 통보합니다.",
     .sheetTitle = " 유방암 검진 결과 기록지 ",
     .memoGroup = "MAJ",
     .noticeBand = "QRStringsBand22",
     .sealedBand = "QRStringsBand32",
     .sheetReport = "QuickRep2",
     .noticeStamp = "QRImage26",
     .sealedStamp = "QRImage32",
     .sheetStamp = "QRImage4",
     .sheetLogo = "QRImage3",
     .noticeLogo = "QRImage21",
     .noticeSuffix = "72",
     .sealedSuffix = "82",
     .sheetSuffix = "2"},
    {.organName = "대장암",
     .noticeTitle = "대장암 검진 결과통보서",
     .closing = "귀하의 대장암 검진 결과를 위와 같이 통보합니다.",
     .sheetTitle = " 대장암 검진 결과 기록지 ",
     .memoGroup = "CCJ",
     .noticeBand = "QRStringsBand23",
     .sealedBand = "QRStringsBand33",
     .sheetReport = "QuickRep3",
     .noticeStamp = "QRImage27",
     .sealedStamp = "QRImage33",
     .sheetStamp = "QRImage7",
     .sheetLogo = "QRImage6",
     .noticeLogo = "QRImage22",
     .noticeSuffix = "73",
     .sealedSuffix = "83",
     .sheetSuffix = "3"},
    {.organName = "간암",
     .noticeTitle = "간암 검진 결과통보서",
     .closing = "귀하의 간암 검진 결과를 위와 같이 통보합니다.",
     .sheetTitle = " 간암 검진 결과 기록지 ",
     .memoGroup = "HCJ",
     .noticeBand = "QRStringsBand24",
     .sealedBand = "QRStringsBand34",
     .sheetReport = "QuickRep4",
     .noticeStamp = "QRImage28",
     .sealedStamp = "QRImage34",
     .sheetStamp = "QRImage9",
     .sheetLogo = "QRImage8",
     .noticeLogo = "QRImage23",
     .noticeSuffix = "74",
     .sealedSuffix = "84",
     .sheetSuffix = "4"},
    {.organName = "자궁경부암",
     .noticeTitle = "자궁경부암 검진 결과통보서",
     .closing = "귀하의 자궁경부암 검진 결과를 위와 같이 통보합니다.",
     .sheetTitle = " 자궁경부암 검진 결과 기록지 ",
     .memoGroup = "UCJ",
     .noticeBand = "QRStringsBand25",
     .sealedBand = "QRStringsBand35",
     .sheetReport = "QuickRep5",
     .noticeStamp = "QRImage29",
     .sealedStamp = "QRImage35",
     .sheetStamp = "QRImage11",
     .sheetLogo = "QRImage10",
     .noticeLogo = "QRImage24",
     .noticeSuffix = "75",
     .sealedSuffix = "85",
     .sheetSuffix = "5"},
};

Report& crReport(Form& f, const QString& name)
{
    // The form keeps the report; the reference handed back is for adding bands. Margin 10 and the
    // millimetre unit are what the coordinates in all the builders assume.
    Report& r = f.addReport(name, report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = crText;
    return r;
}

// The session's logo on every named place, loaded as the report is laid out.
void crLogo(Report& r, QStringList images)
{
    // The names are captured by value because the handler runs after the builder's local list is
    // gone. Looking the images up through the report's form at that time also picks up the logo of
    // the current session, not the one present when the form was built.
    r.onBeforePrint([images](Report& rep) {
        for (const QString& name : images) {
            report::Image& img = rep.form().image(name);
            // Cleared first, so that with an empty session logo the place prints blank instead of
            // keeping a picture from an earlier run.
            img.clearPicture();
            if (!G_LogoImage.isEmpty())
                img.setPicture(G_LogoImage);
        }
    });
}

void crCaption(Band& b, const QString& name, const QRectF& r, const QString& text, const Font& font = crSmall)
{
    // Returns nothing, unlike addLabel. A caller that wants to align or wrap a caption has to
    // fetch it back from the form by its name.
    b.addLabel(name, r, text, font);
}

// ---- notices ----------------------------------------------------------------------------------

// The frame every organ's notice band carries; names end in the suffix ("71", "81").
// `top` shifts the frame below a logo.
void crNoticeFrame(Band& b, const OrganPage& o, const QString& s, double top, bool sealed)
{
    // Plain notices, sealed notices and sheets share one form, and labels are looked up by name
    // across it. The suffix keeps them apart: "ql_patn" becomes "ql_patn71" on the plain stomach
    // notice and "ql_patn81" on the sealed one.
    auto n = [&s](const char* base) { return QLatin1String(base) + s; };
    b.addLabel(n("ql_titl"), {0, top, crWidth, 9}, o.noticeTitle, crTitle).setAlign(Align::Center).setAutoSize(false);
    // Each block starts from the end of the one above, so a change of height moves everything
    // below. With top 14 the name line is at 27, the table at 35, its body at 42, the judgement
    // date at 143 and the guidance box at 156 to 214, inside a band of 255. With top 0 all of it
    // lies 14 higher and ends at 200, inside a band of 205.
    const double y = top + 13;
    crCaption(b, n("lb_patn"), {0, y, 14, 6}, "성    명", crText);
    // The sealed name is cut to 24 mm, ending at 40, to leave room for the "님" caption at 41; the
    // plain notice has no such caption and can use 50.
    b.addLabel(n("ql_patn"), {16, y, sealed ? 24.0 : 50.0, 6});
    if (sealed)
        crCaption(b, n("lb_patsf"), {41, y, 8, 6}, "님", crText);
    crCaption(b, n("lb_resn"), {95, y, 26, 6}, "주민등록번호", crText);
    b.addLabel(n("ql_resn"), {123, y, 50, 6});

    // The results table: organ, examination, result, judgement; the recommendation row.
    const double t = y + 8, head = 7, body = 76, rec = 22;
    b.addBox(n("qs_table"), {0, t, crWidth, head + body + rec}).setPen(0.3);
    b.addHLine(n("qs_head"), {0, t + head, crWidth, 0}).setPen(0.2);
    b.addHLine(n("qs_recm"), {0, t + head + body, crWidth, 0}).setPen(0.2);
    // The column lines stop where the body ends, since the recommendation row below has a single
    // divider, qs_col4, at the same x as the first column.
    for (const auto& [name, x] : {std::pair{"qs_col1", 16.0}, {"qs_col2", 66.0}, {"qs_col3", 140.0}})
        b.addVLine(n(name), {x, t, 0, head + body}).setPen(0.2);
    b.addVLine(n("qs_col4"), {16, t + head + body, 0, rec}).setPen(0.2);
    crCaption(b, n("lb_gubn"), {0, t + 1, 16, 5}, "구 분");
    crCaption(b, n("lb_exam"), {16, t + 1, 50, 5}, "검 사 항 목");
    crCaption(b, n("lb_rslt"), {66, t + 1, 74, 5}, "결    과");
    crCaption(b, n("lb_jugn"), {140, t + 1, 50, 5}, "판    정");
    // Fetched back by name because crCaption returns no label. The four captions fill the widths
    // between the column lines, so centring places them in the middle of their columns.
    for (const char* c : {"lb_gubn", "lb_exam", "lb_rslt", "lb_jugn"})
        b.report().form().label(n(c)).setAlign(Align::Center).setAutoSize(false);
    // The organ name is set upright in the narrow first column, one syllable a line: "위암" gives
    // two lines and "자궁경부암" five. This works because a Hangul syllable in composed form is one
    // QChar.
    QStringList organLines;
    for (const QChar c : o.organName)
        organLines << QString(c);
    b.addMemo(n("qm_orgn"), {2, t + head + 20, 12, 30}, crText).setLines(organLines).setAlign(Align::Center);
    b.addMemo(n("qm_jugn"), {142, t + head + 2, 46, 50}, crSmall);
    if (!sealed)
        b.addLabel(n("lb_jugnote"), {142, t + head + 56, 46, 12}, "※ 판정구분에 따라 판정기준을 그대로 기입", crTiny)
            .setWrap();
    crCaption(b, n("lb_jugt"), {0, t + head + body + 8, 16, 5}, "권고사항");
    b.report().form().label(n("lb_jugt")).setAlign(Align::Center).setAutoSize(false);
    b.addMemo(n("qm_jugt"), {18, t + head + body + 1, 170, rec - 2}, crSmall);

    // Judgement date, doctor and signature.
    const double d = t + head + body + rec + 3;
    crCaption(b, n("lb_jugd"), {0, d, 14, 6}, "판정일", crText);
    b.addLabel(n("ql_jugd"), {16, d, 40, 6});
    crCaption(b, n("lb_lice"), {60, d, 18, 6}, "면허번호", crText);
    b.addLabel(n("ql_lice"), {80, d, 30, 6});
    crCaption(b, n("lb_doct"), {112, d, 14, 6}, "의사명", crText);
    b.addLabel(n("ql_doct"), {128, d, 30, 6});
    crCaption(b, n("lb_sign"), {160, d, 12, 6}, "(서명)", crText);
    // The stamp place has its own name for each organ and layout, taken from the table and not
    // built from the suffix. It begins 4 mm above the signature line, so the 14 mm square reaches
    // to 1 mm above the sentence box of the notice.
    b.addImage(sealed ? o.sealedStamp : o.noticeStamp, {174, d - 4, 14, 14}).setStretch();

    // The guidance box with the closing sentence, the notice date and the institution.
    const double g = d + 13;
    b.addBox(n("qs_mess"), {0, g, crWidth, 58}).setPen(0.3);
    b.addLabel(n("ql_titm"), {0, g + 2, crWidth, 7}, o.noticeTitle, crSubTitle).setAlign(Align::Center).setAutoSize(false);
    b.addMemo(n("qm_mess"), {4, g + 10, crWidth - 8, 26}, crTiny);
    b.addLabel(n("lb_clos"), {0, g + 37, crWidth, 6}, o.closing, crText).setAlign(Align::Center).setAutoSize(false);
    b.addLabel(n("ql_prnd"), {0, g + 43, crWidth, 6}).setAlign(Align::Center).setAutoSize(false);
    crCaption(b, n("lb_hosn"), {20, g + 50, 26, 6}, "요양기관기호 :", crText);
    b.addLabel(n("ql_hosn"), {47, g + 50, 40, 6});
    crCaption(b, n("lb_hosm"), {95, g + 50, 24, 6}, "검진기관명 :", crText);
    b.addLabel(n("ql_hosm"), {120, g + 50, 70, 6});
}

// The stomach's own places of the notice: examination, findings and tissue rows.
// `L` is the layout's digit, "7" plain or "8" sealed.
void crStomachNotice(Band& b, const QString& L, double top, bool sealed)
{
    // The marker is substituted with replace, not arg, because arg would read "%11" as marker
    // number 11 and swallow the last digit. With L "7", "ql_exam%11" becomes "ql_exam71" and
    // "ql_ord%111" becomes "ql_ord711"; the 1 after the marker is the stomach's organ digit.
    auto n = [&L](const char* pattern) { return QString::fromLatin1(pattern).replace(QStringLiteral("%1"), L); };
    // Repeats the offsets of crNoticeFrame: 13 to the name line, 8 to the table, 7 for its head
    // row. With top 14 this gives 42. If one of those heights changes there, it must change here
    // too, or the findings slide across the table lines.
    const double t = top + 13 + 8 + 7;  // the table's body
    b.addLabel(n("ql_exam%11"), {18, t + 4, 46, 6});
    crCaption(b, n("lb_exop%11"), {17, t + 11, 2, 5}, "(");
    b.addLabel(n("ql_ord%111"), {19, t + 11, 10, 5}, {}, crSmall);
    crCaption(b, n("lb_exyr%11"), {26.5, t + 11, 5, 5}, "년");
    b.addLabel(n("ql_ord%112"), {30.5, t + 11, 26, 5}, {}, crSmall);
    crCaption(b, n("lb_exmx%11"), {18, t + 20, 46, 8}, "※ 검사항목은 최대 2개까지 기입", crTiny);
    b.report().form().label(n("lb_exmx%11")).setWrap();
    crCaption(b, n("lb_rsob%11"), {68, t + 1, 20, 5}, "소    견");
    b.addMemo(n("qm_rlt%111"), {68, t + 6, 70, 36}, crSmall);
    // These four elements carry plain numbers that share nothing between the two layouts, so they
    // are chosen by `sealed` instead of being built from L.
    const QString line = sealed ? QStringLiteral("QRShape325") : QStringLiteral("QRShape224");
    const QString caption = sealed ? QStringLiteral("QRLabel609") : QStringLiteral("QRLabel461");
    const QString note1 = sealed ? QStringLiteral("QRLabel610") : QStringLiteral("QRLabel460");
    const QString note2 = sealed ? QStringLiteral("QRLabel611") : QStringLiteral("QRLabel462");
    // Splits the result column only, from x 66 to 140, into findings above and tissue diagnosis
    // below. The lower part ends at t + 75, just within the 76 mm body.
    b.addHLine(line, {66, t + 44, 74, 0}).setPen(0.2);
    b.addLabel(caption, {68, t + 45, 40, 5}, "조  직  진  단", crSmall);
    b.addMemo(n("qm_rlt%112"), {68, t + 51, 70, 15}, crSmall);
    b.addLabel(note1, {68, t + 67, 50, 4}, "※ 조직진단 실시하지 않았을", crTiny);
    b.addLabel(note2, {68, t + 71, 50, 4}, "경우 삭제", crTiny);
}

void crNotices(Form& f)
{
    // Plain notices: one organ a page, the fixed line at the foot of each.
    Report& plain = crReport(f, QStringLiteral("QuickRep7"));
    QStringList plainLogos;
    Band* prev = nullptr;
    for (int o = 0; o < 5; ++o) {
        const OrganPage& p = kCrOrgans[o];
        // The first organ is the title band; each later one hangs as a child on the band before it
        // and opens a new page, which fixes the print order to the table order. The height of 255
        // plus the footer's 8 makes 263, so a notice and the foot line share one page.
        Band& b = prev ? plain.addChild(*prev, p.noticeBand, 255).setStartNewPage() : plain.addTitle(p.noticeBand, 255);
        b.addImage(p.noticeLogo, {0, 0, 40, 12}).setStretch();
        plainLogos << p.noticeLogo;
        // A top of 14 clears the 12 mm logo drawn in the band itself. The sealed notices pass 0,
        // as their logo is in the page header.
        crNoticeFrame(b, p, p.noticeSuffix, 14, false);
        // The same choice by index is made for the sealed notices and the sheets. The digit and
        // the top handed on must match those given to the frame, because the organ places are
        // positioned against the frame's table and named after its layout.
        if (o == 0)
            crStomachNotice(b, QStringLiteral("7"), 14, false);
        else
            AddOrganNoticePlaces(b, o, QStringLiteral("7"), 14, false);
        prev = &b;
    }
    plain.addPageFooter(QStringLiteral("QRBand7"), 8)
        .addLabel(QStringLiteral("ql_foot7"), {0, 2, crWidth, 5},
                  "※ 암검진 결과통보서는 별첨의 암검진 결과 기록지를 근거로 검사항목에 따라 변형해 작성", crSmall);
    // Called after the loop, when the list holds all five logo names; the handler keeps its own
    // copy, so names added later would not reach it.
    crLogo(plain, plainLogos);

    // Sealed notices under the mailer's address window.
    Report& sealed = crReport(f, QStringLiteral("QuickRep8"));
    // As a page header this block stands above every organ's page, so the address need not be
    // repeated in the organ bands. The sender is at the left and the addressee from x 100. Its 62
    // mm and a band of 205 make 267 of the 277 available, which is why sealed bands are shorter
    // than plain ones.
    Band& head = sealed.addPageHeader(QStringLiteral("QRBand8"), 62);
    head.addImage(QStringLiteral("QRImage30"), {0, 0, 40, 12}).setStretch();
    head.addLabel(QStringLiteral("ql_haddrs"), {0, 14, 110, 5}, {}, crSmall);
    head.addLabel(QStringLiteral("ql_hosnme"), {0, 20, 80, 5}, {}, crSmall);
    head.addLabel(QStringLiteral("ql_htelno"), {0, 26, 60, 5}, {}, crSmall);
    head.addLabel(QStringLiteral("ql_hzipcd"), {0, 32, 30, 5}, {}, crSmall);
    head.addLabel(QStringLiteral("ql_zipcd8"), {100, 30, 30, 5});
    head.addLabel(QStringLiteral("ql_addr81"), {100, 36, 90, 5});
    head.addLabel(QStringLiteral("ql_addr82"), {100, 42, 90, 5});
    head.addLabel(QStringLiteral("ql_cstnm8"), {100, 48, 44, 5});
    head.addLabel(QStringLiteral("ql_dptnm8"), {146, 48, 44, 5});
    head.addLabel(QStringLiteral("ql_patnm8"), {100, 54, 40, 6}, {}, crText);
    head.addLabel(QStringLiteral("lb_gwiha8"), {142, 54, 12, 6}, "귀하", crText);
    head.addHLine(QStringLiteral("qs_head8"), {0, 61, crWidth, 0}).setPen(0.2);
    // The chain starts afresh: a band of the plain report must not become the parent of a sealed
    // one.
    prev = nullptr;
    for (int o = 0; o < 5; ++o) {
        const OrganPage& p = kCrOrgans[o];
        Band& b = prev ? sealed.addChild(*prev, p.sealedBand, 205).setStartNewPage() : sealed.addTitle(p.sealedBand, 205);
        crNoticeFrame(b, p, p.sealedSuffix, 0, true);
        if (o == 0)
            crStomachNotice(b, QStringLiteral("8"), 0, true);
        else
            AddOrganNoticePlaces(b, o, QStringLiteral("8"), 0, true);
        prev = &b;
    }
    // One logo in the shared header serves all pages here, whereas the plain report has one in
    // each band.
    crLogo(sealed, {QStringLiteral("QRImage30")});
}

// ---- record sheets ----------------------------------------------------------------------------

void crSheetFrame(Band& b, const OrganPage& o)
{
    const QString& s = o.sheetSuffix;
    // Plain replacement again, since arg would misread "%11". With suffix "2", "ql_exmk%11"
    // becomes "ql_exmk21" and "lb_exmk%1a" becomes "lb_exmk2a".
    auto n = [&s](const char* pattern) { return QString::fromLatin1(pattern).replace(QStringLiteral("%1"), s); };
    b.addImage(o.sheetLogo, {0, 0, 35, 10}).setStretch();
    b.addLabel(n("ql_title%1"), {38, 1, 114, 9}, o.sheetTitle, Font::pt("굴림체", 15).setBold())
        .setAlign(Align::Center)
        .setAutoSize(false);
    b.addLabel(n("ql_patno%1"), {130, 12, 60, 5}, {}, crSmall).setAlign(Align::Right).setAutoSize(false);
    b.addBox(n("qs_head%1"), {0, 18, crWidth, 25}).setPen(0.3);
    struct Cell {
        const char* name;
        double x, y, w;
        const char* text;  // a caption; null for a value label
    };
    const Cell cells[] = {
        {.name = "lb_exmk%1", .x = 1, .y = 19, .w = 20, .text = "검진구분"},
        {.name = "ql_exmk%11", .x = 22, .y = 19, .w = 4, .text = nullptr},
        {.name = "lb_exmk%1a", .x = 27, .y = 19, .w = 30, .text = "일반건강검진"},
        {.name = "ql_exmk%12", .x = 60, .y = 19, .w = 4, .text = nullptr},
        {.name = "lb_exmk%1b", .x = 65, .y = 19, .w = 45, .text = "생애전환기건강진단"},
        {.name = "lb_patnm%1", .x = 1, .y = 25, .w = 20, .text = "성    명"},
        {.name = "ql_patnm%1", .x = 22, .y = 25, .w = 36, .text = nullptr},
        {.name = "lb_resno%1", .x = 60, .y = 25, .w = 25, .text = "주민등록번호"},
        {.name = "ql_resno%1", .x = 86, .y = 25, .w = 36, .text = nullptr},
        {.name = "lb_telno%1", .x = 124, .y = 25, .w = 18, .text = "전화번호"},
        {.name = "ql_telno%1", .x = 143, .y = 25, .w = 46, .text = nullptr},
        {.name = "lb_inst%1", .x = 1, .y = 31, .w = 20, .text = "자격구분"},
        {.name = "ql_inst%11", .x = 22, .y = 31, .w = 4, .text = nullptr},
        {.name = "lb_inst%1a", .x = 27, .y = 31, .w = 30, .text = "건강보험가입자"},
        {.name = "ql_inst%12", .x = 60, .y = 31, .w = 4, .text = nullptr},
        {.name = "lb_inst%1b", .x = 65, .y = 31, .w = 40, .text = "의료급여수급권자"},
        {.name = "lb_noti%1", .x = 124, .y = 31, .w = 18, .text = "통 보 처"},
        {.name = "lb_noti%1a", .x = 143, .y = 31, .w = 46, .text = "국가암 보건소"},
        {.name = "lb_addrs%1", .x = 1, .y = 37, .w = 20, .text = "주    소"},
        {.name = "ql_addrs%1", .x = 22, .y = 37, .w = 166, .text = nullptr},
    };
    // Cells without a text become empty labels, which still have to exist so that they can be
    // found by name and filled.
    for (const Cell& c : cells)
        b.addLabel(n(c.name), {c.x, c.y, c.w, 5}, c.text ? QString::fromUtf8(c.text) : QString(), crSmall);

    // The foot is fixed at 242, with its line at 240, whatever the organ. Organ places therefore
    // have to end above 240; the stomach's recommendation memo ends at 235. The stamp reaches 256
    // within the band of 262.
    const double f = 242;
    b.addHLine(n("qs_foot%1"), {0, f - 2, crWidth, 0}).setPen(0.3);
    const Cell foot[] = {
        {.name = "lb_rstdt%1", .x = 0, .y = f, .w = 22, .text = "결과통보일"},
        {.name = "ql_rstdt%1", .x = 23, .y = f, .w = 28, .text = nullptr},
        {.name = "lb_jugdt%1", .x = 54, .y = f, .w = 16, .text = "판 정 일"},
        {.name = "ql_jugdt%1", .x = 71, .y = f, .w = 28, .text = nullptr},
        {.name = "lb_licen%1", .x = 102, .y = f, .w = 18, .text = "면허번호"},
        {.name = "ql_licen%1", .x = 121, .y = f, .w = 28, .text = nullptr},
        {.name = "lb_docto%1", .x = 102, .y = f + 7, .w = 18, .text = "판정의사"},
        {.name = "ql_docto%1", .x = 121, .y = f + 7, .w = 28, .text = nullptr},
        {.name = "lb_sign%1", .x = 150, .y = f + 7, .w = 12, .text = "(서명)"},
    };
    for (const Cell& c : foot)
        b.addLabel(n(c.name), {c.x, c.y, c.w, 5}, c.text ? QString::fromUtf8(c.text) : QString(), crSmall);
    b.addImage(o.sheetStamp, {165, f, 18, 14}).setStretch();
}

// Labels named in a run of the sheet's table, laid out in rows of `perRow` from (x, y).
void crSheetRow(Band& b, QHash<QString, QString>& reset, const QStringList& names, double x, double y, double colWidth,
                int perRow, double rowHeight = 5)
{
    // Fills row by row with integer division: with perRow 4, item 5 goes to column 1 of row 1.
    // Labels are 1 mm narrower than the column to keep neighbours apart. A name that `reset` does
    // not know gets an empty text rather than an error.
    for (int i = 0; i < names.size(); ++i)
        b.addLabel(names[i], {x + (i % perRow) * colWidth, y + (i / perRow) * rowHeight, colWidth - 1, rowHeight},
                   reset.value(names[i]), crTiny);
}

QStringList crNumbered(const QString& prefix, int from, int to)
{
    // Numbers are padded to two digits, so prefix "ql_c111" from 1 to 8 gives "ql_c11101" to
    // "ql_c11108". The names must agree with those in the reset table, or the labels appear
    // without their text.
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// A free-text label inside the parentheses of the box or option at (x, y).
void crInside(Band& b, const QString& name, double x, double y, double w)
{
    b.addLabel(name, {x, y, w, 5}, {}, crTiny);
}

void crStomachSheet(Band& b)
{
    // The starting text of each box comes from the same list that describes the sheet's labels, so
    // the blank layout and the reset state agree.
    QHash<QString, QString> reset;
    for (const SheetLabel& l : StomachSheetLabels())
        reset.insert(l.name, l.reset);
    auto lbl = [&](const QString& name, const QRectF& r) { b.addLabel(name, r, reset.value(name), crTiny); };

    const double x0 = 20;
    // Both examinations use one block of 42 mm, from y to y + 42. The first ends at 90, where the
    // second one's dividing line is drawn, and the second ends at 134, where the tissue section
    // begins.
    for (const int exam : {1, 2}) {
        const double y = exam == 1 ? 48 : 92;
        // Each examination owns five consecutive name groups: result, detail, two of lesion sites,
        // and the follow-up question. That is 101 to 105 for the first and 106 to 110 for the
        // second; the tissue section goes on from 111.
        const int base = exam == 1 ? 101 : 106;
        const QString e = QString::number(exam);
        b.addHLine(QStringLiteral("qs_exam1%1").arg(exam), {0, y - 2, crWidth, 0}).setPen(0.2);
        lbl(QStringLiteral("ql_exmt1%1").arg(exam), {0, y, 4, 5});
        crCaption(b, QStringLiteral("lb_exmt1%1").arg(exam), {5, y, 30, 5}, exam == 1 ? "위장조영검사" : "위내시경검사");
        crCaption(b, QStringLiteral("lb_ordo1%1").arg(exam), {36, y, 2, 5}, "(");
        // Joined from pieces because a pattern ending in "%11" would be taken for marker 11. The
        // results are "ql_ord111" and "ql_ord112", then "ql_ord121" and "ql_ord122".
        b.addLabel(QStringLiteral("ql_ord1") + QString::number(exam) + QStringLiteral("1"), {38, y, 14, 5}, {}, crSmall);
        b.addLabel(QStringLiteral("ql_ord1") + QString::number(exam) + QStringLiteral("2"), {53, y, 24, 5}, {}, crSmall);
        crCaption(b, QStringLiteral("lb_ordc1%1").arg(exam), {77, y, 2, 5}, ")");
        crCaption(b, QStringLiteral("lb_rslt1%1").arg(exam), {0, y + 6, 19, 5}, "검사결과", crTiny);
        crSheetRow(b, reset, crNumbered(QStringLiteral("ql_c%1").arg(base), 1, 9), x0, y + 6, 34, 5);
        crCaption(b, QStringLiteral("lb_deta1%1").arg(exam), {0, y + 16, 19, 5}, "기타 세부", crTiny);
        crSheetRow(b, reset, crNumbered(QStringLiteral("ql_c%1").arg(base + 1), 1, 8), x0, y + 16, 42, 4);
        // Item 9 is no box of its own but the free text within the eighth option, which the row
        // above places in column 3 of its second row, at x 146 and y + 21. The text starts 14 mm
        // further in, at 160, so moving the grid means moving this as well.
        crInside(b, QStringLiteral("ql_c%1%2").arg(base + 1).arg(9, 2, 10, QLatin1Char('0')), x0 + 3 * 42 + 14, y + 21, 26);
        crCaption(b, QStringLiteral("lb_site1%1").arg(exam), {0, y + 26, 19, 5}, "병변위치", crTiny);
        const QStringList& sites = StomachSiteCaptions();
        for (int i = 0; i < 8; ++i) {
            // Eight sites in two rows of four, so the caption list must hold at least eight
            // entries. Each is drawn as caption with "(", a 4 mm mark and ")". The rows use
            // separate name groups: for the first examination i = 5 is the second site of the
            // second row, "ql_c10402".
            const double sx = x0 + (i % 4) * 42, sy = y + 26 + (i / 4) * 5;
            crCaption(b, QStringLiteral("lb_site1%1%2").arg(exam).arg(i + 1), {sx, sy, 20, 5}, sites[i] + u'(', crTiny);
            lbl(QStringLiteral("ql_c%1%2").arg(base + 2 + i / 4).arg(i % 4 + 1, 2, 10, QLatin1Char('0')), {sx + 20, sy, 4, 5});
            crCaption(b, QStringLiteral("lb_sitc1%1%2").arg(exam).arg(i + 1), {sx + 24, sy, 2, 5}, ")", crTiny);
        }
        crCaption(b, QStringLiteral("lb_need1%1").arg(exam), {0, y + 37, 40, 5},
                  exam == 1 ? "위내시경 필요여부" : "조직진단 필요여부", crTiny);
        crSheetRow(b, reset, crNumbered(QStringLiteral("ql_c%1").arg(base + 4), 1, 2), 42, y + 37, 22, 2);
        Q_UNUSED(e);
    }

    b.addHLine(QStringLiteral("qs_tiss1"), {0, 134, crWidth, 0}).setPen(0.2);
    crCaption(b, QStringLiteral("lb_tiss1"), {0, 136, 19, 5}, "조직진단", crTiny);
    crSheetRow(b, reset, crNumbered(QStringLiteral("ql_c111"), 1, 8), x0, 136, 42, 4);
    crCaption(b, QStringLiteral("lb_canc1"), {0, 147, 19, 5}, "암종류", crTiny);
    crSheetRow(b, reset, crNumbered(QStringLiteral("ql_c112"), 1, 11), x0, 147, 56, 3);
    // Again a text inside the last option: the eleventh of three a row falls in column 1 of the
    // fourth row, at x 76 and y 162, and the text begins at 90.
    crInside(b, QStringLiteral("ql_c11212"), x0 + 56 + 14, 162, 26);
    crCaption(b, QStringLiteral("lb_etct1"), {0, 168, 19, 5}, "기타", crTiny);
    crSheetRow(b, reset, crNumbered(QStringLiteral("ql_c113"), 1, 8), x0, 168, 56, 3);
    // The eighth option falls in column 1 of the third row, at y 178; this text lies inside it.
    crInside(b, QStringLiteral("ql_c11309"), x0 + 56 + 14, 178, 16);

    b.addHLine(QStringLiteral("qs_judg1"), {0, 184, crWidth, 0}).setPen(0.2);
    crCaption(b, QStringLiteral("lb_judg1"), {0, 186, 19, 5}, "판    정", crTiny);
    crSheetRow(b, reset, crNumbered(QStringLiteral("ql_jug1"), 1, 4), x0, 186, 30, 4);
    // Takes the fifth place of the 30 mm grid, x 140, but is set on its own because it needs 48 mm
    // to hold the free text of ql_jug106.
    lbl(QStringLiteral("ql_jug105"), {140, 186, 48, 5});
    crInside(b, QStringLiteral("ql_jug106"), 151, 186, 34);
    lbl(QStringLiteral("ql_jugtp1"), {x0, 192, 4, 5});
    crCaption(b, QStringLiteral("lb_jugtp1"), {x0 + 5, 192, 30, 5}, "기존 위암환자", crTiny);
    crCaption(b, QStringLiteral("lb_jugtx1"), {0, 199, 19, 5}, "권고사항", crTiny);
    b.addMemo(QStringLiteral("qm_jugtx1"), {x0, 199, 168, 36}, crTiny);
}

void crSheets(Form& f)
{
    for (int o = 0; o < 5; ++o) {
        const OrganPage& p = kCrOrgans[o];
        // Each organ sheet is a report of its own, so it can be printed alone and needs no band
        // chain or page break, unlike the notices.
        Report& r = crReport(f, p.sheetReport);
        Band& b = r.addTitle(QStringLiteral("QRBand%1").arg(o + 1), 262);
        crSheetFrame(b, p);
        if (o == 0)
            crStomachSheet(b);
        else
            AddOrganSheetPlaces(b, o);
        crLogo(r, {p.sheetLogo});
    }
}

// ---- imaging and pathology pages --------------------------------------------------------------

const QList<ImagingPage> kCrImaging = {
    {.band = "QRStringsBand1",
     .suffix = "01",
     .title = " 일반촬영 ",
     .items = {"G2101"},
     .kind = ImagingPage::Radiology,
     .logo = "QRImage12"},
    {.band = "QRStringsBand2",
     .suffix = "02",
     .title = " 일반촬영 ",
     .items = {"HA010"},
     .kind = ImagingPage::Radiology,
     .logo = "QRImage13"},
    {.band = "QRStringsBand3",
     .suffix = "03",
     .title = " 상부소화관내시경검사 ",
     .items = {"SE7611"},
     .kind = ImagingPage::Endoscopy,
     .logo = "QRImage14"},
    {.band = "QRStringsBand4",
     .suffix = "04",
     .title = " 상부소화관내시경검사 ",
     .items = {"E7611010", "E7680010"},
     .kind = ImagingPage::Pathology,
     .logo = "QRImage15"},
    {.band = "QRStringsBand5",
     .suffix = "05",
     .title = " 일반촬영 ",
     .items = {"G2702BT"},
     .kind = ImagingPage::Radiology,
     .logo = "QRImage16"},
    {.band = "QRStringsBand6",
     .suffix = "06",
     .title = " 대장경검사 ",
     .items = {"E7680"},
     .kind = ImagingPage::Endoscopy,
     .logo = "QRImage17"},
    {.band = "QRStringsBand7",
     .suffix = "07",
     .title = " 초음파 ",
     .items = {"US03"},
     .kind = ImagingPage::Radiology,
     .logo = "QRImage18"},
    {.band = "QRStringsBand8",
     .suffix = "08",
     .title = " 병리검사 결과 ",
     .items = {"C5920A"},
     .kind = ImagingPage::Pathology,
     .logo = "QRImage19"},
};

// One header field: caption and the value's element (or a fixed value).
struct crField {
    // An empty caption draws no label. A field with neither caption nor value still takes up its
    // cell.
    const char* caption;
    const char* value;  // the element's base name ("ql_patm"), or null
    const char* fixed;  // a fixed value, or null
};

void crImagingHeader(Band& b, const ImagingPage& p)
{
    const QString& s = p.suffix;
    // Two pages differ from others of their kind: "03" shows department GS and a room where "06"
    // shows GI and a blank, and "04" names a gross reader where "08" names a cytologist. A changed
    // suffix in the page table would silently switch these variants off.
    const bool band3 = s == u"03", band4 = s == u"04";
    QList<crField> fields;
    switch (p.kind) {
    case ImagingPage::Radiology:
        // The list is read three to a row, so the order is the layout. The blank sixth entry keeps
        // "Study Date" at index 6, the start of the third row.
        fields = {{"Name", "ql_patm", nullptr},         {"", "ql_sexa", nullptr},
                  {"Chart No.", "ql_patn", nullptr},    {"Referred from", nullptr, "산업보건"},
                  {"Requested from", nullptr, ""},      {"", nullptr, nullptr},
                  {"Study Date", "ql_ordt", nullptr},   {"Report date", "ql_prnd", nullptr}};
        break;
    case ImagingPage::Endoscopy:
        fields = {{"I D N O", "ql_patn", nullptr},      {"성    명", "ql_patm", nullptr},
                  {"I / O", nullptr, "I"},              {"내원일자", "ql_entd", nullptr},
                  {"진 료 과", nullptr, band3 ? "GS" : "GI"}, {"나    이", "ql_sexa", nullptr},
                  {"교 수 명", "ql_doct", nullptr}};
        if (band3)
            fields << crField{"병    실", "ql_room", nullptr};
        else
            fields << crField{"", nullptr, nullptr};
        // This blank fills the ninth cell, and the branch above adds one entry either way, so
        // "Order" opens the fourth row on both endoscopy pages.
        fields << crField{"", nullptr, nullptr} << crField{"Order", "ql_ordt", nullptr}
               << crField{"검사일자", "ql_exmd", nullptr};
        break;
    case ImagingPage::Pathology:
        fields = {{"I D N O", "ql_patn", nullptr},      {"성    명", "ql_patm", nullptr},
                  {"Sex/Age", "ql_sexa", nullptr},      {"병    동", nullptr, ""},
                  {"진 료 과", nullptr, "SB"},          {"판독의사", "ql_read", nullptr},
                  {band4 ? "육안판독의" : "세포병리사", "ql_reas", nullptr},
                  {"의뢰의사", nullptr, ""},            {"의뢰일자", "ql_ordt", nullptr},
                  {"검사일자", "ql_exmd", nullptr},     {"병리번호", nullptr, ""},
                  {"보고일자", "ql_prnd", nullptr}};
        break;
    }
    for (int i = 0; i < fields.size(); ++i) {
        const crField& f = fields[i];
        const double x = (i % 3) * 64, y = 30 + (i / 3) * 7;
        if (f.caption && *f.caption)
            b.addLabel(QStringLiteral("lb_fld%1_%2").arg(s).arg(i), {x, y, 26, 5}, QString::fromUtf8(f.caption), crSmall);
        // A value element takes precedence over a fixed text, and its name is base plus suffix,
        // such as "ql_patm03". An empty fixed text leaves the caption standing alone.
        if (f.value)
            b.addLabel(QLatin1String(f.value) + s, {x + 27, y, 36, 5});
        else if (f.fixed && *f.fixed)
            b.addLabel(QStringLiteral("lb_val%1_%2").arg(s).arg(i), {x + 27, y, 36, 5}, QString::fromUtf8(f.fixed));
    }
    // Rounds the number of rows up: 8 radiology fields give 3 rows and a line at 51, while 11 or
    // 12 fields give 4 rows and a line at 58.
    const double bottom = 30 + ((fields.size() + 2) / 3) * 7;
    b.addHLine(QStringLiteral("qs_head%1").arg(s), {0, bottom, crWidth, 0}).setPen(0.3);
    // The result memo takes what is left of the page. Its height shrinks as the header grows, so
    // it ends at 253 for any number of rows, inside the band of 260.
    b.addMemo(QStringLiteral("qm_rslt%1").arg(s), {0, bottom + 4, crWidth, 255 - bottom - 6}, Font::pt("굴림체", 10));
}

void crImaging(Form& f)
{
    Report& r = crReport(f, QStringLiteral("QuickRep6"));
    QStringList logos;
    Band* prev = nullptr;
    for (const ImagingPage& p : kCrImaging) {
        // Chained like the notices: the first page is the title band and the others follow as
        // children on new pages, in table order.
        Band& b = prev ? r.addChild(*prev, p.band, 260).setStartNewPage() : r.addTitle(p.band, 260);
        b.addImage(p.logo, {0, 0, 40, 12}).setStretch();
        logos << p.logo;
        b.addLabel(QStringLiteral("ql_titl%1").arg(p.suffix), {0, 14, crWidth, 10}, p.title, crTitle)
            .setAlign(Align::Center)
            .setAutoSize(false);
        crImagingHeader(b, p);
        prev = &b;
    }
    crLogo(r, logos);
}

}  // namespace

const OrganPage& OrganPageOf(int organ)
{
    // `organ` is the zero-based row, 0 to 4, not the digit 1 to 5 used in the element names. The
    // reference is to a static table and stays valid for the life of the program.
    return kCrOrgans[organ];
}

const QList<ImagingPage>& ImagingPages()
{
    return kCrImaging;
}

std::unique_ptr<Form> MakeCancerReportForm()
{
    // Every call builds a separate form, owned by the caller; the reports and bands added to it
    // live as long as it does.
    auto form = std::make_unique<Form>(QStringLiteral("TPRN160F2"));
    crSheets(*form);
    crImaging(*form);
    crNotices(*form);
    return form;
}

}  // namespace cancerreport
