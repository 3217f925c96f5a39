/*
 * Gathers the chest film readings of one workplace, lays them out two to a grid row and builds the
 * printed opinion from them. The load step returns plain structs and the row step turns the
 * readings into text cells; the form step knows only the texts and rows handed to it in XrayPrint,
 * so the caller carries values from one to the next. Grid, column heads and detail band share one
 * scheme: a left half, and a right half shifted by XrHalf columns or 95 mm. Form fields are
 * reached by name, so the names in the placement tables, the print callback and the closing
 * assignments must agree.
 */
#include "reports/XrayOpinion.h"

#include "app/common/Utilities.h"
#include "platform/core/Config.h"
#include "platform/report/Places.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/statistics/TIMRESVMT.h"

#include <tuple>

namespace xrayop {

namespace {

// Dashes go first, so "20240305" and "2024-03-05" both give "2024-03-05". Nothing is validated: an
// empty date yields "--", since mid() past the end returns an empty string.
QString xrayDashed(const QString& ymd)
{
    QString d = ymd;
    d.remove(u'-');
    d = d.trimmed();
    return d.mid(0, 4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
}

using xrPlace = report::Place;
constexpr xrPlace::Kind XLbl = xrPlace::Label, XMem = xrPlace::Memo, XImg = xrPlace::Image, XBox = xrPlace::Box,
                        XHln = xrPlace::HLine;

// The font is built on the first call and kept for the life of the program. The placement tables
// hold the address of this function, not a font, so they can stay constant data.
const report::Font& xrayTitleFont()
{
    static const report::Font f = report::Font::pt(QStringLiteral("굴림체"), 18).setBold();
    return f;
}
const report::Font& xraySmallFont()
{
    static const report::Font f = report::Font::pt(QStringLiteral("굴림체"), 8);
    return f;
}
const report::Font& xrayMessageFont()
{
    static const report::Font f = report::Font::pt(QStringLiteral("굴림체"), 10).setBold();
    return f;
}

// The page header: logo and title, the workplace box, the institution box and the column heads.
const xrPlace kXrayHead[] = {
    {.name = "QRImage1", .x = 0, .y = 0, .w = 30, .h = 10, .kind = XImg},
    {.name = "lb_title",
     .x = 30,
     .y = 1,
     .w = 130,
     .h = 9,
     .kind = XLbl,
     .text = "흉부방사선 필름판독 소견서",
     .font = &xrayTitleFont(),
     .align = report::Align::Center},
    {.name = "hl_title", .x = 0, .y = 11.5, .w = 190, .h = 0, .kind = XHln},
    {.name = "bx_work", .x = 0, .y = 13, .w = 95, .h = 28, .kind = XBox},
    {.name = "lb_addrs", .x = 9, .y = 14, .w = 20, .h = 4, .kind = XLbl, .text = "소 재 지"},
    {.name = "lb_addrs2", .x = 9, .y = 18, .w = 20, .h = 4, .kind = XLbl, .text = "(주소)"},
    {.name = "ql_addres", .x = 30, .y = 14, .w = 64, .h = 8, .kind = XMem},
    {.name = "lb_custnm", .x = 9, .y = 24, .w = 20, .h = 6, .kind = XLbl, .text = "명    칭"},
    {.name = "ql_custnm", .x = 30, .y = 24, .w = 64, .h = 6},
    {.name = "lb_upjonm", .x = 9, .y = 33, .w = 20, .h = 6, .kind = XLbl, .text = "업    종"},
    {.name = "ql_upjonm", .x = 30, .y = 33, .w = 64, .h = 6},
    {.name = "bx_hosp", .x = 95, .y = 13, .w = 95, .h = 28, .kind = XBox},
    {.name = "lb_hosnme", .x = 104, .y = 14, .w = 20, .h = 6, .kind = XLbl, .text = "병 원 명"},
    {.name = "ql_hosnme", .x = 125, .y = 14, .w = 64, .h = 6},
    {.name = "lb_ordtrm", .x = 104, .y = 21, .w = 20, .h = 6, .kind = XLbl, .text = "촬영일자"},
    {.name = "ql_ordtrm", .x = 125, .y = 21, .w = 64, .h = 6},
    {.name = "lb_patnum", .x = 104, .y = 28, .w = 20, .h = 6, .kind = XLbl, .text = "촬영번호"},
    {.name = "ql_patnum", .x = 125, .y = 28, .w = 64, .h = 6},
    {.name = "lb_patcnt", .x = 104, .y = 35, .w = 20, .h = 6, .kind = XLbl, .text = "인 원 수"},
    {.name = "ql_patcnt", .x = 125, .y = 35, .w = 64, .h = 6},
    {.name = "bx_heads", .x = 0, .y = 42, .w = 190, .h = 7.7, .kind = XBox},
};

// One half of the column heads and of a detail row, placed at 0 and at 95.
const xrPlace kXrayHeadHalf[] = {
    {.name = "lb_hpatno",
     .x = 1,
     .y = 43,
     .w = 17,
     .h = 6,
     .kind = XLbl,
     .text = "촬영번호",
     .font = nullptr,
     .align = report::Align::Center},
    {.name = "lb_hpatnm",
     .x = 19,
     .y = 43,
     .w = 15,
     .h = 6,
     .kind = XLbl,
     .text = "수진자명",
     .font = nullptr,
     .align = report::Align::Center},
    {.name = "lb_hjugtp",
     .x = 36,
     .y = 43,
     .w = 8,
     .h = 6,
     .kind = XLbl,
     .text = "분류",
     .font = nullptr,
     .align = report::Align::Center},
    {.name = "lb_hjugnm",
     .x = 46,
     .y = 43,
     .w = 48,
     .h = 6,
     .kind = XLbl,
     .text = "소        견",
     .font = nullptr,
     .align = report::Align::Center},
};

// Coordinates are relative to the detail band, and x matches the column heads above. Names get the
// suffix "1" or "2" when placed; the print callback puts the same names together again, so a
// rename has to be made in both.
const xrPlace kXrayDetailHalf[] = {
    {.name = "ql_patno",
     .x = 1,
     .y = 1,
     .w = 17,
     .h = 6,
     .kind = XLbl,
     .font = nullptr,
     .align = report::Align::Center},
    {.name = "ql_patnm",
     .x = 19,
     .y = 1,
     .w = 15,
     .h = 6,
     .kind = XLbl,
     .font = nullptr,
     .align = report::Align::Center},
    {.name = "ql_jugtp",
     .x = 36,
     .y = 1,
     .w = 8,
     .h = 6,
     .kind = XLbl,
     .font = nullptr,
     .align = report::Align::Center},
    {.name = "qm_jugnm", .x = 46, .y = 0.3, .w = 48, .h = 7.3, .kind = XMem, .font = &xraySmallFont()},
};

// The footer loop takes exactly nine entries, the first five for the left column and the other
// four for the right.
const char* const kXrayLegend[] = {
    "A : 정상(기록하지 말것)", "B : 사진불량(요 재촬영)", "C : 석회화병변 및 비활동성", "D-A : 폐결핵 경증",
    "D-B : 폐결핵 중등증",     "D-C : 폐결핵 중증",       "E : 폐결핵 의증",
    "F : 비결핵성 질환(반드시 소견을 기입할 것)",         "G : 진단미정",
};

}  // namespace

// Runs three independent lookups: workplace, film count, readings. One that finds nothing leaves
// its part of the result at the defaults and does not stop the others, so callers look at the
// found flags and at whether readings is empty.
XrayOpinion LoadXrayOpinion(const XrayFilter& f)
{
    XrayOpinion out;
    // The same flag and round go into both film queries, which keeps the count and the list on the
    // same selection.
    const QString flag = f.afterPlacement ? QStringLiteral("10") : QString();
    const QString round = QStringLiteral("1");
    RIMCUSTMT c;
    if (c.SelectByKey(f.CUSTCD, QStringLiteral("1")) > 0) {
        XrayWorkplace& w = out.workplace;
        w.found = true;
        w.CUSTCD = c.CUSTCD.text();
        w.CUSTNM = c.CUSTNM.text();
        w.ZIPCOD = c.ZIPCOD.text();
        w.ADDRS1 = c.ADDRS1.text();
        w.ADDRS2 = c.ADDRS2.text();
        w.UPTENM = c.UPTENM.text();
    }
    TIMRESVMT films;
    // The count query returns its figures in fields named for other things: TOTCNT holds the
    // lowest film number, MANCNT the highest and WOMCNT the number of examinees. Only the first
    // row is used, and a count that is not a number becomes 0.
    if (films.CountChestXrayFilms(f.fromDate, f.toDate, {}, f.EXMTYP, f.EXMKND, round, f.CUSTCD, flag, {}) > 0) {
        out.films.found = true;
        out.films.firstDate = films.ORDDAT[0];
        out.films.lastDate = films.ORDDT2[0];
        out.films.lowNumber = films.TOTCNT[0];
        out.films.highNumber = films.MANCNT[0];
        out.films.count = films.WOMCNT[0].trimmed().toInt();
    }
    TIMRESVMT r;
    const int n = r.SelectChestXrayReadings(f.fromDate, f.toDate, {}, f.EXMTYP, f.EXMKND, round, f.CUSTCD, flag, {});
    for (int i = 0; i < n; ++i) {
        XrayReading x;
        x.PATNUM = r.PATNUM[i];
        x.PATNME = r.PATNME[i];
        // Sex and age come from one call and are unpacked together; the age is that of the visit
        // day, not of today.
        std::tie(x.sex, x.age) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        x.JUGTYP = r.JUGTYP[i];
        // The opinion text is not part of the reading row. It is fetched per reading with the full
        // visit key, the order date and the examination code.
        const VisitDay day({.PATNUM = r.PATNUM[i],
                            .EXMDAT = r.EXMDAT[i],
                            .EXMSBK = r.EXMSBK[i],
                            .EXMTYP = r.EXMTYP[i],
                            .EXMKND = r.EXMKND[i],
                            .EXMSEQ = r.EXMSEQ[i]},
                           r.ORDDAT[i]);
        x.text = ReadTextIMEXAMMT(day, {}, r.EXMCOD[i], QStringLiteral("TXT2"));
        out.readings.append(x);
    }
    return out;
}

QList<QStringList> ReadingRows(const QList<XrayReading>& readings)
{
    if (readings.isEmpty())
        return {QStringList(XrColumns, QString())};
    // Two readings share a row, so the count is halved rounding up, then raised to full blocks of
    // 20. With 40 readings, used is 20 and rows is 20; with 41, used is 21 and (21 + 19) / 20 * 20
    // gives 40.
    const int used = int(readings.size() + 1) / 2;
    const int rows = std::max(20, (used + 19) / 20 * 20);
    // Rows start at full width with empty cells, so the assignments by index below stay in range
    // and an odd last reading leaves a blank right half.
    QList<QStringList> out(rows, QStringList(XrColumns, QString()));
    for (int i = 0; i < readings.size(); ++i) {
        const XrayReading& x = readings[i];
        QStringList& row = out[i / 2];
        // Reading i = 3 goes to row 1 from column 7 on and is numbered 4.
        const int at = i % 2 == 0 ? 0 : int(XrHalf);
        // The order must follow GridColumn from XrNumber to XrText. An eighth cell would run into
        // the right half.
        const QStringList cells = {QString::number(i + 1), x.PATNUM, x.PATNME, x.sex, x.age, x.JUGTYP, x.text};
        for (int c = 0; c < cells.size(); ++c)
            row[at + c] = cells[c];
    }
    return out;
}

QString FilmPeriodText(const QString& first, const QString& last)
{
    return xrayDashed(first) + QStringLiteral(" ~ ") + xrayDashed(last);
}

QString NumberRangeText(const QString& low, const QString& high)
{
    return low.trimmed() + QStringLiteral(" 번 ~ ") + high.trimmed() + QStringLiteral(" 번");
}

QString AllNormalText(const QString& count)
{
    return QStringLiteral("검진 실시자 ") + count.trimmed() + QStringLiteral("명 전원 정상입니다.");
}

// Only the department has a fallback here. An empty signature is passed on and leaves that picture
// unset in the form.
XrayReaders ReadersFromSettings()
{
    using qvs::Config;
    XrayReaders r;
    r.first = {Config::value(QStringLiteral("XrayReading/Reader1Name")),
               Config::value(QStringLiteral("XrayReading/Reader1Signature"))};
    r.second = {Config::value(QStringLiteral("XrayReading/Reader2Name")),
                Config::value(QStringLiteral("XrayReading/Reader2Signature"))};
    r.department = Config::value(QStringLiteral("XrayReading/Department"), QStringLiteral("방사선과"));
    return r;
}

// ReadingRows gives one blank row when there are no readings, so a row count alone cannot tell the
// two cases apart. value() returns an empty string for a row that is too short, which then counts
// as no reading.
bool XrayPrint::hasReadings() const
{
    return !rows.isEmpty() && !rows[0].value(XrPatnum).trimmed().isEmpty();
}

// Places the bands first, then fills the fixed fields by name, because those fields exist only
// once their band is built. Detail cells are filled later, row by row, in the print callback. The
// caller owns the returned form.
std::unique_ptr<report::Form> MakeXrayForm(const XrayPrint& p)
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN050F2"));
    // The coordinates count on a width of 190 mm, which is A4's 210 less two margins of 10.
    report::PageSetup page = report::PageSetup::a4Portrait().margins(10, 10, 10, 16);
    page.withFrame(0.3);
    report::Report& r = form->addReport(QStringLiteral("QuickRep1"), page, report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    r.firstPageHeader = true;
    r.lastPageFooter = true;

    report::Band& head = r.addPageHeader(QStringLiteral("QRBand1"), 49.7);
    report::placeAll(head, std::begin(kXrayHead), std::end(kXrayHead));
    // Each pass places the same table again: lb_hpatno1 lands at x = 1 and lb_hpatno2 at x = 96.
    for (const double at : {0.0, 95.0})
        report::placeAll(head, std::begin(kXrayHeadHalf), std::end(kXrayHeadHalf),
                         {.suffix = at > 0 ? QStringLiteral("2") : QStringLiteral("1"), .offset = {at, 0}});
    head.addVLine(QStringLiteral("vl_heads"), {95, 42, 0, 7.7});
    // The two boxes are headed by a vertical label, one character under the other, spread over the box.
    const QString work = QStringLiteral("사업장");
    // Three characters at a step of 9.5 stand at y = 14.5, 24 and 33.5, inside the box that runs
    // from 13 to 41. The four-character label below uses a step of 6.5 for the same reason.
    for (int i = 0; i < work.size(); ++i)
        head.addLabel(QStringLiteral("lb_work%1").arg(i + 1), {1, 14.5 + 9.5 * i, 7, 5}, work.mid(i, 1))
            .setAlign(report::Align::Center);
    const QString hosp = QStringLiteral("검진기관");
    for (int i = 0; i < hosp.size(); ++i)
        head.addLabel(QStringLiteral("lb_hosp%1").arg(i + 1), {96, 14 + 6.5 * i, 7, 5}, hosp.mid(i, 1))
            .setAlign(report::Align::Center);

    // The height is tied to the blocks of 20 rows: 297 less 26 of margins, 49.7 of header and 62.7
    // of footer leaves 158.6 mm, and 20 rows of 7.9 take 158. A taller band would push the last
    // row of a block to another page.
    report::Band& detail = r.addDetail(QStringLiteral("QRBand3"), 7.9);
    for (const double at : {0.0, 95.0})
        report::placeAll(detail, std::begin(kXrayDetailHalf), std::end(kXrayDetailHalf),
                         {.suffix = at > 0 ? QStringLiteral("2") : QStringLiteral("1"), .offset = {at, 0}});
    detail.addHLine(QStringLiteral("hl_top"), {0, 0, 190, 0});
    // The last three positions are the first three plus 95, the middle line. They separate the
    // columns of the detail table, so moving a column means changing both.
    const double rules[] = {18, 35, 45, 95, 113, 130, 140};
    for (int i = 0; i < 7; ++i)
        detail.addVLine(QStringLiteral("ql_line0%1").arg(i + 1), {rules[i], 0, 0, 7.9});
    // The message lies over the same band as the cells; the callback enables either it or the
    // vertical rules.
    detail.addLabel(QStringLiteral("ql_message"), {5, 1, 180, 6}, {}, xrayMessageFont()).setAutoSize(false);
    const bool readings = p.hasReadings();
    // Only the flag is captured, by value, so the callback does not depend on the print data still
    // existing when the form is printed.
    detail.onPrint([readings](report::BandPrint& b) {
        report::Form& f = b.form;
        for (const char* side : {"1", "2"})
            for (const char* name : {"ql_patno", "ql_patnm", "ql_jugtp", "qm_jugnm"}) {
                const QString n = QLatin1String(name) + QLatin1String(side);
                // The second letter tells the field kind: "qm_" fields are memos and take lines,
                // "ql_" fields take a single text.
                if (name[1] == 'm')
                    f.setLines(n, {});
                else
                    f.setText(n, {});
            }
        f.setEnabled(QStringLiteral("ql_message"), !readings);
        for (int i = 1; i <= 7; ++i)
            f.setEnabled(QStringLiteral("ql_line0%1").arg(i), readings);
        // Without readings the cells stay as cleared above, and only the message shows.
        if (!readings)
            return;
        // The offset selects the half, so XrPatnum is read from column 1 and then from column 8.
        // Running number, sex and age are in the grid row but are not printed.
        for (const int at : {0, int(XrHalf)}) {
            const QString side = at == 0 ? QStringLiteral("1") : QStringLiteral("2");
            f.setText(QStringLiteral("ql_patno") + side, b.cell(at + XrPatnum).trimmed());
            f.setText(QStringLiteral("ql_patnm") + side, b.cell(at + XrPatnme).trimmed());
            f.setText(QStringLiteral("ql_jugtp") + side, b.cell(at + XrClass).trimmed());
            const QString text = b.cell(at + XrText).trimmed();
            // An empty opinion becomes an empty list, not a list holding one blank line.
            f.setLines(QStringLiteral("qm_jugnm") + side, text.isEmpty() ? QStringList() : QStringList{text});
        }
    });
    r.setRows(report::RowSource::fromRows(p.rows));

    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand2"), 62.7);
    foot.addHLine(QStringLiteral("hl_foot"), {0, 0, 190, 0});
    foot.addLabel(QStringLiteral("lb_reader"), {2, 7, 20, 6}, QStringLiteral("판 독 자"));
    const XrayReader* readers[] = {&p.readers.first, &p.readers.second};
    for (int i = 0; i < 2; ++i) {
        const double y = 2 + 11.0 * i;
        const QString n = QString::number(i + 1);
        foot.addLabel(QStringLiteral("lb_dept") + n, {25, y, 45, 6}, QStringLiteral("소속: ") + p.readers.department);
        foot.addLabel(QStringLiteral("lb_name") + n, {72, y, 18, 6}, QStringLiteral("성    명:"));
        foot.addLabel(QStringLiteral("ql_reader") + n, {91, y, 45, 6}, readers[i]->name);
        foot.addLabel(QStringLiteral("lb_sign") + n, {137, y, 28, 6}, QStringLiteral("(서명 또는 인)"));
        // Signature pictures are numbered from 2 because QRImage1 is the logo in the header.
        // Starting 2 mm above the text line puts them at y = 0 and 11, so at 10 mm high they do
        // not overlap.
        foot.addImage(QStringLiteral("QRImage%1").arg(i + 2), {166, y - 2, 22, 10}).setStretch();
    }
    foot.addLabel(QStringLiteral("lb_legend"), {2, 26, 15, 4}, QStringLiteral("분류표:"), xraySmallFont());
    for (int i = 0; i < 9; ++i) {
        // The sixth entry starts the right column at the top again: i = 6 gives x = 100 and y = 26
        // + 4.5 * 1 = 30.5.
        const double x = i < 5 ? 18 : 100, y = 26 + 4.5 * (i % 5);
        foot.addLabel(QStringLiteral("lb_legend%1").arg(i + 1), {x, y, 82, 4}, QString::fromUtf8(kXrayLegend[i]),
                      xraySmallFont());
    }
    foot.addLabel(QStringLiteral("lb_note1"), {18, 50, 170, 4}, QStringLiteral("* D-A, D-B, D-C, E, F, G는 직접촬영을 할 것"),
                  xraySmallFont());
    foot.addLabel(QStringLiteral("lb_note2"), {18, 55, 170, 4}, QStringLiteral("* 사업장의 업종을 반드시 기재할 것"),
                  xraySmallFont());

    form->setLines(QStringLiteral("ql_addres"), {p.address});
    form->setText(QStringLiteral("ql_custnm"), p.workplace);
    form->setText(QStringLiteral("ql_upjonm"), p.industry);
    form->setText(QStringLiteral("ql_hosnme"), p.institution);
    form->setText(QStringLiteral("ql_ordtrm"), p.period);
    form->setText(QStringLiteral("ql_patnum"), p.numbers);
    form->setText(QStringLiteral("ql_patcnt"), p.count);
    // The count is used as the text it was given, here and in the header field, so both show the
    // same figure.
    form->setText(QStringLiteral("ql_message"), readings ? QString() : AllNormalText(p.count));
    // Pictures are set only when a file is named; otherwise the image place keeps its initial
    // state.
    if (!p.logoFile.isEmpty())
        form->setPicture(QStringLiteral("QRImage1"), p.logoFile);
    if (!p.readers.first.signature.isEmpty())
        form->setPicture(QStringLiteral("QRImage2"), p.readers.first.signature);
    if (!p.readers.second.signature.isEmpty())
        form->setPicture(QStringLiteral("QRImage3"), p.readers.second.signature);
    return form;
}

}  // namespace xrayop
