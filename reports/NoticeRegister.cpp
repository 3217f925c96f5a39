/*
 * Turns visit records into two printed registers, one of sent result notices and one of patients
 * called for a second examination. The row makers copy parallel record fields into string cells
 * addressed by the Dc and Rc column constants, and the detail bands read those same constants back
 * while printing. A form has to be built by MakeNoticeRegisterForm before either fill function is
 * called on it. Builder, print callbacks and fill functions meet only through element names held
 * as strings, so a renamed label must change in all of them.
 */
#include "reports/NoticeRegister.h"

#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/ResultReportRules.h"
#include "reports/SealedSheetRules.h"
#include <tuple>

namespace noticeregister {

using report::Align;
using report::Font;

namespace {

// Both registers' date cells pass through here, so blanks around a stored value never reach the
// date formatting.
QString noticeDate(const QString& ymd)
{
    return sealedsheet::SheetDate(ymd.trimmed());
}

void noticeLogo(report::Report& r, const QString& image)
{
    // The image name is captured by value because the callback runs after this function has
    // returned. The logo is read at print time, so one loaded after the form was built still
    // appears.
    r.onBeforePrint([image](report::Report& rep) {
        report::Image& img = rep.form().image(image);
        // Cleared first, so that printing again with an empty logo does not show the picture of an
        // earlier run.
        img.clearPicture();
        if (!G_LogoImage.isEmpty())
            img.setPicture(G_LogoImage);
    });
}

}  // namespace

// Captions stand in column order. The resident number cell that DispatchRows fills has no caption
// of its own; the register prints it.
QStringList DispatchHeader()
{
    QStringList h = {"순번",   "검진일자", "검진종류", "검진차수", "수진번호", "수진자명",  "성별",
                     "연령",   "가입자구분", "주소",   "발송일자", "묶음명(0)", "사업장명", "부서명"};
    // Pads with empty captions up to the width of a data row, so header and rows have the same
    // number of cells.
    while (h.size() < DcColumns)
        h << QString();
    return h;
}

// As in the dispatch header, captions follow the column order. The resident number and the raw
// insurance class have none, being there for the print callback.
QStringList ReexamHeader()
{
    QStringList h = {"순번",     "1차검진일자", "2차검진일자", "수진번호",  "수진자명", "성별",
                     "연령",     "가입자구분", "증번호",      "2차검진 대상질환(0)", "1차안내일자", "전화번호",
                     "휴대전화", "주소",       "묶음명",      "사업장명",  "사업장관리번호", "부서명"};
    while (h.size() < RcColumns)
        h << QString();
    return h;
}

// Only exactly "1" gives the workplace word; any other value, an empty one included, gives the
// regional word.
QString InsuranceWord(const QString& instp1)
{
    return instp1 == u"1" ? QStringLiteral("직장") : QStringLiteral("지역");
}

// Existing dashes are removed first, so dashed and plain input give the same text: 1234561234567
// becomes 123456-1234567. Digits past the thirteenth are dropped, and an empty number stays empty
// instead of becoming a lone dash.
QString ResidentNoDashed(const QString& residentNo)
{
    const QString r = ReplaceChar(residentNo, QStringLiteral("-"), QString());
    return r.isEmpty() ? QString() : r.left(6) + u'-' + r.mid(6, 7);
}

// Splits ten bare digits 3-2-5, so 1234567890 becomes 123-45-67890. Unlike ResidentNoDashed it
// does not strip dashes, so the input must come without them.
QString BusinessNoText(const QString& saupno)
{
    // Without this an unknown number would print as two dashes.
    if (saupno.isEmpty())
        return {};
    return saupno.left(3) + u'-' + saupno.mid(3, 2) + u'-' + saupno.mid(5, 5);
}

// Makes one row per index from 0 to n - 1, in the order of the record. The caller must pass an n
// no larger than the number of records held in r.
QList<QStringList> DispatchRows(const RIMRESVMT& r, int n, const QHash<QString, QString>& kindNames)
{
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        // The row gets its full width at once, so cells can be set by index in any order and one
        // left unset is an empty string.
        QStringList c(DcColumns);
        c[DcNumber] = QString::number(i + 1);
        c[DcDate] = noticeDate(r.ORDDAT[i]);
        c[DcKinds] = resultreport::PackageKindNames(r.PKGCOD[i], kindNames);
        c[DcRound] = r.EXMSEQ[i] + QStringLiteral("차");
        c[DcPatnum] = r.PATNUM[i];
        c[DcName] = r.PATNME[i];
        // One call yields both cells from the resident number and the visit date. std::tie assigns
        // by position, so sex must stay before age.
        std::tie(c[DcSex], c[DcAge]) = SexAgeOnVisitDay(r.RESNUM[i], r.ORDDAT[i]);
        c[DcInsurance] = InsuranceWord(r.INSTP1[i]);
        c[DcAddress] = r.ADDRS1[i] + u' ' + r.ADDRS2[i];
        c[DcSent] = noticeDate(r.PRNDAT[i]);
        c[DcPackage] = r.PKGNME[i];
        c[DcWorkplace] = r.CUSTNM[i];
        c[DcDept] = r.DEPTNM[i];
        c[DcResno] = ResidentNoDashed(r.RESNUM[i]);
        rows << c;
    }
    return rows;
}

// Joins two result sets, the visits in r and the judgement lines in lines, through the VisitDay
// key that both can produce. The two counts are independent, and each must fit its own record.
QList<QStringList> ReexamRows(const RIMRESVMT& r, int n, const RIMJUDGMT& lines, int lineCount)
{
    // Groups the finding names by visit, keeping their order and any repeats. Two lines A and B of
    // one visit end up as "A, B" in its single cell.
    QHash<VisitDay, QStringList> findings;
    for (int k = 0; k < lineCount; ++k)
        findings[VisitDay::at(lines, k)] << lines.JUGNME[k];
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        QStringList c(RcColumns);
        c[RcNumber] = QString::number(i + 1);
        c[RcFirstDate] = noticeDate(r.ORDDAT[i]);
        c[RcSecondDate] = noticeDate(r.ORDDT2[i]);
        c[RcPatnum] = r.PATNUM[i];
        c[RcName] = r.PATNME[i];
        std::tie(c[RcSex], c[RcAge]) = SexAgeOnVisitDay(r.RESNUM[i], r.ORDDAT[i]);
        c[RcInsurance] = InsuranceWord(r.INSTP1[i]);
        c[RcCard] = r.INSUNO[i];
        // A visit without judgement lines gets an empty list from value(), hence an empty cell,
        // and the row is still kept.
        c[RcFindings] = findings.value(VisitDay::at(r, i)).join(QStringLiteral(", "));
        c[RcNotice] = noticeDate(r.PRNDAT[i]);
        c[RcPhone] = r.TELNO1[i];
        c[RcMobile] = r.TELNO2[i];
        c[RcAddress] = r.ADDRS1[i] + u' ' + r.ADDRS2[i];
        c[RcPackage] = r.PKGNME[i];
        c[RcWorkplace] = r.CUSTNM[i];
        c[RcManageNo] = r.MANANO[i];
        c[RcDept] = r.DEPTNM[i];
        // The row carries the whole number; masking happens only when the detail band prints it.
        c[RcResno] = ResidentNoDashed(r.RESNUM[i]);
        // The raw code travels beside its word because the print callback chooses the number to
        // show by it.
        c[RcInsuranceClass] = r.INSTP1[i];
        rows << c;
    }
    return rows;
}

// Gathers the heading values from separate lookups. A lookup that finds nothing raises no error
// and leaves its fields empty, so the register can still be printed.
RegisterHeader ReadRegisterHeader(const QString& from, const QString& to, const QString& exmsbk, const QString& exmtyp,
                                  const QString& exmknd, const QString& exmseq, const QString& custcd,
                                  const QString& workplaceName)
{
    RegisterHeader h;
    h.workplaceName = workplaceName;
    RIMOCODMT c;
    if (c.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0) {
        h.institutionName = c.DTLNME.text();
        h.careCode = c.DTLTYP.text();
    }
    RIMOCODMT c3;
    // The detail fields change meaning with the key: DTLNME is the institution's name under H01
    // but its phone number under H03.
    if (c3.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H03")) > 0) {
        h.institutionAddress = c3.DTLTXT.text();
        h.institutionPhone = c3.DTLNME.text();
    }
    RIMCUSTMT w;
    // An empty workplace code skips the query. The name set above comes from the caller, so it
    // stays even when no workplace record is found.
    if (!custcd.isEmpty() && w.SelectByKey(custcd, QStringLiteral("1")) > 0) {
        h.businessNo = BusinessNoText(w.SAUPNO.text());
        h.workplaceAddress = w.ADDRS1.text() + u' ' + w.ADDRS2.text();
        h.workplacePhone = w.TELNO1.text();
        h.workplaceFax = w.FAXSNO.text();
    }
    RIMRESVMT period;
    // The query's outcome is read from the record itself: ORDDAT is taken as the start of the
    // period and ORDDT2 as its end, whereas in ReexamRows ORDDT2 is the second examination date.
    period.DateRangeByPackagePattern(from, to, exmsbk, exmtyp, exmknd, exmseq, custcd);
    h.periodStart = fmt::Dashed(period.ORDDAT.text());
    h.periodEnd = fmt::Dashed(period.ORDDT2.text());
    return h;
}

// Builds both reports in one form, which the caller then owns. Texts are set on the form by name
// alone, without naming a report, so element names must be unique across the two; hence the "2" in
// many names of the second.
std::unique_ptr<report::Form> MakeNoticeRegisterForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN150F2"));
    const Font title = Font::pt(QStringLiteral("굴림체"), 16).setBold().setUnderline();
    const Font small = Font::pt(QStringLiteral("굴림체"), 8);

    // The dispatch register.
    report::Report& r1 = form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r1.font = Font::pt(QStringLiteral("굴림체"), 9);
    noticeLogo(r1, QStringLiteral("QRImage1"));
    report::Band& h1 = r1.addPageHeader(QStringLiteral("QRBand4"), 36);
    h1.addImage(QStringLiteral("QRImage1"), {0, 0, 40, 10}).setStretch();
    h1.addLabel(QStringLiteral("ql_title"), {0, 10, 190, 8}, QStringLiteral(" 건강검진 결과통보서 발송대장 "), title)
        .setAlign(Align::Center);
    h1.addLabel(QStringLiteral("ql_Locatenm"), {120, 21, 70, 5}).setAlign(Align::Right);
    // Positions are in millimetres and each x equals the previous x plus its width, the last
    // column ending at 142 + 48 = 190. Changing a width means moving every later column.
    const struct {
        const char* caption;
        const char* name;
        double x, w;
    } cols1[] = {{.caption = "연번", .name = "ql_seqnum", .x = 0, .w = 10},
                 {.caption = "검진구분", .name = "ql_exmseq", .x = 10, .w = 28},
                 {.caption = "가입자구분", .name = "ql_instyp", .x = 38, .w = 16},
                 {.caption = "수진자명", .name = "ql_patnme", .x = 54, .w = 20},
                 {.caption = "주민등록번호", .name = "ql_resnum", .x = 74, .w = 28},
                 {.caption = "검진일자", .name = "ql_orddat", .x = 102, .w = 20},
                 {.caption = "발송일자", .name = "ql_prndat", .x = 122, .w = 20},
                 {.caption = "발    송    지", .name = "ql_addres", .x = 142, .w = 48}};
    report::Band& d1 = r1.addDetail(QStringLiteral("QRBand2"), 7);
    for (const auto& c : cols1) {
        h1.addLabel(QStringLiteral("cap_") + QLatin1String(c.name), {c.x, 29, c.w, 6}, QString::fromUtf8(c.caption))
            .setAlign(Align::Center);
        // The text is inset by half a millimetre on each side to keep it off the rules: the column
        // at 10 with width 28 holds text from 10.5 to 37.5.
        d1.addLabel(QLatin1String(c.name), {c.x + 0.5, 1, c.w - 1, 5}, {}, small)
            .setAlign(QLatin1String(c.name) == u"ql_addres" ? Align::Left : Align::Center);
        d1.addVLine(QStringLiteral("ql_v1_") + QLatin1String(c.name), {c.x, 0, 0, 7});
    }
    // The loop draws only the left edge of each column, so the right border needs its own line.
    d1.addVLine(QStringLiteral("ql_v1_end"), {190, 0, 0, 7});
    d1.addHLine(QStringLiteral("ql_h1_bottom"), {0, 7, 190, 0});
    // Sets all eight labels for each row, so no text of the previous row can remain.
    d1.onPrint([](report::BandPrint& p) {
        const auto c = [&](int col) { return p.cell(col).trimmed(); };
        p.form.setText(QStringLiteral("ql_seqnum"), c(DcNumber));
        // Kinds and round share one column: kind X in round 1 prints as X(1차).
        p.form.setText(QStringLiteral("ql_exmseq"), c(DcKinds) + u'(' + c(DcRound) + u')');
        p.form.setText(QStringLiteral("ql_instyp"), c(DcInsurance));
        p.form.setText(QStringLiteral("ql_patnme"), c(DcName));
        p.form.setText(QStringLiteral("ql_resnum"), c(DcResno));
        p.form.setText(QStringLiteral("ql_orddat"), c(DcDate));
        p.form.setText(QStringLiteral("ql_prndat"), c(DcSent));
        p.form.setText(QStringLiteral("ql_addres"), c(DcAddress));
    });
    r1.addPageFooter(QStringLiteral("QRBand5"), 8)
        .addPageNumber(QStringLiteral("QRSysData1"), {0, 2, 190, 5}, QStringLiteral("-  {n}  -"))
        .setAlign(Align::Center);

    // The register of second-examination targets.
    report::Report& r2 = form->addReport(QStringLiteral("QuickRep2"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r2.font = Font::pt(QStringLiteral("굴림체"), 9);
    noticeLogo(r2, QStringLiteral("QRImage2"));
    report::Band& h2 = r2.addPageHeader(QStringLiteral("QRBand6"), 78);
    h2.addImage(QStringLiteral("QRImage2"), {0, 0, 40, 10}).setStretch();
    h2.addLabel(QStringLiteral("ql_title2"), {0, 10, 190, 8}, QStringLiteral(" 2차 검진 대상자 관리대장 "), title)
        .setAlign(Align::Center);
    // The left captions are 35 wide: "검     진     기     관" ends before its value.
    const QList<QPair<const char*, QPair<const char*, QRectF>>> blocks = {
        {"사업장 또는 기관", {"ql_custnm", {37, 21, 53, 5}}}, {"사업자번호", {"ql_saupno", {120, 21, 70, 5}}},
        {"전화번호 Tel)", {"ql_telno1", {37, 27, 33, 5}}},      {"Fax)", {"ql_telno2", {80, 27, 40, 5}}},
        {"소 재 지", {"ql_addrs1", {37, 33, 153, 5}}},           {"검     진     기     관", {"ql_hosnme", {37, 40, 53, 5}}},
        {"요양기관기호", {"ql_hosnum", {120, 40, 70, 5}}},        {"전화번호", {"ql_hostel", {37, 46, 53, 5}}},
        {"소 재 지", {"ql_addrs2", {37, 52, 153, 5}}},           {"1차 검진기간:", {"ql_ordtrm", {130, 59, 60, 5}}}};
    int capNo = 0;
    for (const auto& [caption, field] : blocks) {
        const QRectF r = field.second;
        // A caption ends one millimetre before its value. A value at 37 has its caption from 1 to
        // 36, one at 120 has it from 92 to 119. A left-hand value moved away from exactly 37 would
        // get the narrower caption.
        const double w = r.left() == 37 ? 35 : 27;
        // Captions are named by a running number because their texts repeat.
        h2.addLabel(QStringLiteral("cap2_%1").arg(++capNo), {r.left() - w - 1, r.top(), w, 5}, QString::fromUtf8(caption),
                    small);
        h2.addLabel(QLatin1String(field.first), r);
    }
    h2.addLabel(QStringLiteral("ql_list2"), {0, 59, 120, 6}, QStringLiteral(" 2 차 검 진 대 상 자  명 단 "))
        .setAlign(Align::Left);
    // The memo flag must agree with the print callback, which fills memo cells with setLines and
    // the others with setText.
    const struct {
        const char* caption;
        const char* name;
        double x, w;
        bool memo;
    } cols2[] = {{.caption = "일련\n번호", .name = "ql_seqno2", .x = 0, .w = 10, .memo = false},
                 {.caption = "2차 수검대상자\n성  명", .name = "ql_patnm2", .x = 10, .w = 18, .memo = false},
                 {.caption = "증번호\n(관리번호)", .name = "ql_insun2", .x = 28, .w = 24, .memo = false},
                 {.caption = "주민등록\n번    호", .name = "qm_resno2", .x = 52, .w = 24, .memo = true},
                 {.caption = " 1  차\n검진일", .name = "qm_orddt1", .x = 76, .w = 18, .memo = true},
                 {.caption = "2차검진 대상질환", .name = "qm_jugnme", .x = 94, .w = 30, .memo = true},
                 {.caption = "연 락 처\n(전화번호)", .name = "qm_telno1", .x = 124, .w = 20, .memo = true},
                 {.caption = " 1  차\n안내일", .name = "qm_prndt2", .x = 144, .w = 16, .memo = true},
                 {.caption = " 2  차\n안내일", .name = "ql_second2", .x = 160, .w = 0, .memo = false},
                 {.caption = " 2  차\n검진일", .name = "qm_orddt2", .x = 160, .w = 16, .memo = true},
                 {.caption = "가입자\n구  분", .name = "ql_instp2", .x = 176, .w = 14, .memo = false}};
    report::Band& d2 = r2.addDetail(QStringLiteral("QRBand1"), 13.5);  // 51 pixels
    // The heads stand in boxes of their own, closed on the rows below.
    h2.addHLine(QStringLiteral("ql_h2_headtop"), {0, 66, 190, 0});
    // Lies on the lower edge of the 78 mm page header, so it also serves as the top rule of the
    // first row.
    h2.addHLine(QStringLiteral("ql_h2_headbottom"), {0, 78, 190, 0});
    h2.addVLine(QStringLiteral("ql_hv2_end"), {190, 66, 0, 12});
    for (const auto& c : cols2) {
        // The zero-width entry shares x = 160 with the next column and gets no head, cell or rule,
        // so no element of its name exists to be filled.
        if (c.w <= 0)
            continue;
        h2.addVLine(QStringLiteral("ql_hv2_") + QLatin1String(c.name), {c.x, 66, 0, 12});
        h2.addMemo(QStringLiteral("cap_") + QLatin1String(c.name), {c.x + 0.5, 66.5, c.w - 1, 11}, small)
            .setLines(QString::fromUtf8(c.caption).split(u'\n'))
            .setAlign(Align::Center);
        if (c.memo)
            d2.addMemo(QLatin1String(c.name), {c.x + 0.5, 0.5, c.w - 1, 8}, small);
        else
            d2.addLabel(QLatin1String(c.name), {c.x + 0.5, 1, c.w - 1, 5}, {}, small).setAlign(Align::Center);
        d2.addVLine(QStringLiteral("ql_v2_") + QLatin1String(c.name), {c.x, 0, 0, 13.5});
    }
    // The address takes a second line within the row, starting at 8.5 where the memo cells end,
    // and runs beneath the columns from name to findings.
    d2.addLabel(QStringLiteral("ql_addre2"), {10.5, 8.5, 113, 4.5}, {}, small);
    d2.addVLine(QStringLiteral("ql_v2_end"), {190, 0, 0, 13.5});
    d2.addHLine(QStringLiteral("ql_h2_bottom"), {0, 13.5, 190, 0});
    d2.onPrint([](report::BandPrint& p) {
        const auto c = [&](int col) { return p.cell(col).trimmed(); };
        p.form.setText(QStringLiteral("ql_seqno2"), c(RcNumber));
        p.form.setText(QStringLiteral("ql_patnm2"), c(RcName));
        // Class "1" shows the workplace management number, every other class the card number.
        p.form.setText(QStringLiteral("ql_insun2"), c(RcInsuranceClass) == u"1" ? c(RcManageNo) : c(RcCard));
        p.form.setText(QStringLiteral("ql_instp2"), c(RcInsurance));
        p.form.setText(QStringLiteral("ql_addre2"), c(RcAddress));
        p.form.setLines(QStringLiteral("qm_resno2"), {ResidentNoMasked(c(RcResno))});  // the workplace's register
        p.form.setLines(QStringLiteral("qm_orddt1"), {c(RcFirstDate)});
        p.form.setLines(QStringLiteral("qm_orddt2"), {c(RcSecondDate)});
        p.form.setLines(QStringLiteral("qm_prndt2"), {c(RcNotice)});
        p.form.setLines(QStringLiteral("qm_jugnme"), {c(RcFindings)});
        // Always two lines, phone above mobile; a missing number leaves its line blank.
        p.form.setLines(QStringLiteral("qm_telno1"), {c(RcPhone), c(RcMobile)});
    });
    r2.addPageFooter(QStringLiteral("QRBand3"), 8)
        .addPageNumber(QStringLiteral("QRSysData2"), {0, 2, 190, 5}, QStringLiteral("-  {n}  -"))
        .setAlign(Align::Center);
    return form;
}

// Of the heading values only the institution name is used here; the rest belong to the other
// register.
void FillDispatch(report::Form& f, const RegisterHeader& h, const QList<QStringList>& rows)
{
    f.setText(QStringLiteral("ql_Locatenm"), h.institutionName);
    f.report(QStringLiteral("QuickRep1")).setRows(report::RowSource::fromRows(rows));
}

void FillReexam(report::Form& f, const RegisterHeader& h, const QList<QStringList>& rows)
{
    // Covers every value label of the heading block, so refilling a form leaves nothing from an
    // earlier workplace. The period always contains its separator, even if both dates are empty.
    const QList<QPair<const char*, QString>> values = {
        {"ql_custnm", h.workplaceName},      {"ql_saupno", h.businessNo},      {"ql_telno1", h.workplacePhone},
        {"ql_telno2", h.workplaceFax},       {"ql_addrs1", h.workplaceAddress}, {"ql_hosnme", h.institutionName},
        {"ql_hosnum", h.careCode},           {"ql_addrs2", h.institutionAddress}, {"ql_hostel", h.institutionPhone},
        {"ql_ordtrm", h.periodStart + QStringLiteral(" ~ ") + h.periodEnd}};
    for (const auto& [name, value] : values)
        f.setText(QLatin1String(name), value);
    f.report(QStringLiteral("QuickRep2")).setRows(report::RowSource::fromRows(rows));
}

}  // namespace noticeregister
