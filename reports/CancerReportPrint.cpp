/*
 * Prints the cancer-screening pages one visit at a time and records which visits were stamped.
 * begin() loads the values shared by a run and has to come before print(), which plans the visits
 * from the list rows, rereads each visit's print date, fills a new form, lays it out, sends it and
 * passes the outcome on for stamping. Filling works by element name: a common stem plus a suffix
 * selects the organ and the page variant. Results, skipped visits and picture problems gather in
 * one CancerRunResult, which CancerRunMessage turns into text.
 */
#include "reports/CancerReportPrint.h"
#include "platform/core/Format.h"

#include "app/common/Utilities.h"
#include "platform/core/Config.h"
#include "platform/report/Layout.h"
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/CancerReportForms.h"
#include "reports/CancerReportList.h"
#include "reports/OrganReads.h"
#include "reports/SealedSheetRules.h"
#include "reports/StampPicture.h"
#include "reports/StomachNotice.h"
#include "reports/StomachSheet.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace cancerreport {

using resultreport::DashedDate;
using resultreport::LongDate;
using resultreport::StampTarget;

namespace {

// The notice and record sheet of the breast, colon, liver or cervix, from one
// set of reads.
struct crOrganPages {
    OrganNotice notice;
    OrganSheet sheet;
};

// The sheet flag widens the reads only where the reader accepts it, and one data set then feeds
// both pages. When it is false, p.sheet stays as constructed, which is fine because FillVisitPages
// calls crSheet under the same flag.
crOrganPages crOrganPagesOf(int organ, const VisitDay& day, bool sheet, CodeNames& codes)
{
    crOrganPages p;
    const CodeLookup names = codes.lookup();
    switch (organ) {
    case 1: {
        const BreastData d = ReadBreastData(day, sheet);
        p.notice = BreastNoticeOf(d, names);
        if (sheet)
            p.sheet = BreastSheetOf(d);
        break;
    }
    case 2: {
        const ColonData d = ReadColonData(day, sheet);
        p.notice = ColonNoticeOf(d, names);
        if (sheet)
            p.sheet = ColonSheetOf(d);
        break;
    }
    case 3: {
        const LiverData d = ReadLiverData(day, sheet);
        p.notice = LiverNoticeOf(d, names);
        if (sheet)
            p.sheet = LiverSheetOf(d);
        break;
    }
    // Organ 4 lands here, but so would any other number. Organ 0 must therefore not be passed in;
    // FillVisitPages keeps the stomach out, as crNotice and crSheet read it themselves.
    default: {
        const CervixData d = ReadCervixData(day);
        p.notice = CervixNoticeOf(d, names);
        if (sheet)
            p.sheet = CervixSheetOf(d);
        break;
    }
    }
    return p;
}

// The doctor of a page: name and licence from the "CDT" row, the stamp picture
// when asked for (named only from a code of letters and digits).
struct crDoctor {
    QString code, name, licence;
};

// A code without a "CDT" row still comes back with its code, but with an empty name and licence,
// so the page prints blanks in those places.
crDoctor crDoctorOf(const QString& code, CodeNames& codes)
{
    crDoctor d{code, {}, {}};
    if (const std::optional<CodeNames::Row> c = codes.row(QStringLiteral("CDT"), code)) {
        d.name = c->name;
        d.licence = c->text;
    }
    return d;
}

// The picture is cleared before any test, so an unwanted stamp or a code with no path leaves the
// place blank. A file that fails to load is not noticed here; print() finds it among the layout's
// problems.
void crStamp(report::Form& f, const QString& image, const QString& code, bool wanted)
{
    f.image(image).clearPicture();
    if (!wanted)
        return;
    if (const QString file = stamppicture::PathOf(code); !file.isEmpty())
        f.setPicture(image, file);
}

// Fills one organ's notice, plain or sealed. The person, guidance text and hospital are written
// first and stand even when no result is found; findings, judgement date and doctor follow only
// after a result. organNotice is dereferenced for organs 1 to 4 only, so it must not be null for
// them.
void crNotice(report::Form& f, int organ, const PrintVisit& v, const PrintOptions& o, const RunValues& run,
              const OrganNotice* organNotice, CodeNames& codes)
{
    const OrganPage& p = OrganPageOf(organ);
    const QString& s = o.sealed ? p.sealedSuffix : p.noticeSuffix;
    // Joins stem and suffix into an element name: "ql_patn" with suffix "71" gives "ql_patn71".
    // The lambda refers to s, which refers into the organ's page entry, so no name is copied.
    auto n = [&s](const char* base) { return QLatin1String(base) + s; };
    f.setEnabled(o.sealed ? p.sealedBand : p.noticeBand, true);
    f.setText(n("ql_patn"), v.name);
    f.setText(n("ql_resn"), ResidentNoMasked(v.residentNo));
    f.setText(n("qm_mess"), codes.memo(p.memoGroup));
    // The stomach's sealed page and every plain page give the long form.
    f.setText(n("ql_prnd"), o.sealed && organ != 0 ? v.noticeDate : LongDate(v.noticeDate));
    f.setText(n("ql_hosn"), run.hosCareCode);
    f.setText(n("ql_hosm"), run.hosName);
    const QString stamp = o.sealed ? p.sealedStamp : p.noticeStamp;
    // Done before the early returns below, so a notice without a result or without a doctor
    // carries no stamp picture.
    f.image(stamp).clearPicture();

    QString doctorCode;
    if (organ == 0) {
        const QString L = o.sealed ? QStringLiteral("8") : QStringLiteral("7");
        // The doctor chosen for the stomach goes into the read itself, which hands back the final
        // code. The other organs combine choice and stored code through DoctorCode further down.
        const StomachNotice sn = ReadStomachNotice(v.day, o.doctors[0]);
        if (!sn.found)
            return;
        f.setText(QStringLiteral("ql_exam") + L + QStringLiteral("1"), sn.examName);
        f.setText(QStringLiteral("ql_ord") + L + QStringLiteral("11"), sn.examYear);
        f.setText(QStringLiteral("ql_ord") + L + QStringLiteral("12"), sn.examMonthDay);
        f.setLines(QStringLiteral("qm_rlt") + L + QStringLiteral("11"), sn.findings);
        if (!sn.tissue.isEmpty()) {  // the visit has a tissue class: its row shows when a name was found
            const char* const row[2][4] = {{"QRShape224", "QRLabel461", "QRLabel460", "QRLabel462"},
                                           {"QRShape325", "QRLabel609", "QRLabel610", "QRLabel611"}};
            // The first set of names belongs to the plain page and the second to the sealed one.
            // All four elements switch together, so the row appears or disappears as a whole.
            for (const char* e : row[o.sealed ? 1 : 0])
                f.setEnabled(QLatin1String(e), sn.tissueShown);
            f.setLines(QStringLiteral("qm_rlt") + L + QStringLiteral("12"), sn.tissue);
        }
        // An empty judgement or recommendation is not written, so the element keeps the text the
        // form gave it.
        if (!sn.judgement.isEmpty())
            f.setLines(n("qm_jugn"), {sn.judgement});
        if (!sn.recommendation.isEmpty())
            f.setText(n("qm_jugt"), sn.recommendation);
        doctorCode = sn.doctorCode;
    } else {
        const OrganNotice& on = *organNotice;
        if (!on.found)
            return;
        const QString L = o.sealed ? QStringLiteral("8") : QStringLiteral("7");
        // Organs count from 0 but element names from 1: the colon (2) on the sealed page gives
        // base "83", hence "ql_exam83", "ql_ord831" for the first date and "qm_rlt831" for the
        // results.
        const QString base = L + QString::number(organ + 1);
        // Only the colon and liver notices get an examination name here, and the liver is the one
        // organ without a second date element.
        if (organ == 2 || organ == 3)
            f.setText(QStringLiteral("ql_exam") + base, on.examName);
        f.setText(QStringLiteral("ql_ord") + base + u'1', on.examDate1);
        if (organ != 3)
            f.setText(QStringLiteral("ql_ord") + base + u'2', on.examDate2);
        f.setLines(QStringLiteral("qm_rlt") + base + u'1', on.results);
        // tissueTouched decides whether the row is handled at all, tissueShown whether it is
        // visible. Without the first, the row keeps the state the form starts with.
        if (organ == 2 && on.tissueTouched) {
            const char* const row[2][4] = {{"QRShape265", "QRLabel521", "QRLabel522", "QRLabel523"},
                                           {"QRShape366", "QRLabel689", "QRLabel690", "QRLabel691"}};
            for (const char* e : row[o.sealed ? 1 : 0])
                f.setEnabled(QLatin1String(e), on.tissueShown);
            f.setLines(QStringLiteral("qm_rlt") + base + u'2', on.tissue);
        }
        if (!on.judgement.isEmpty())
            f.setLines(n("qm_jugn"), {on.judgement});
        if (!on.recommendation.isEmpty())
            f.setText(n("qm_jugt"), on.recommendation);
        doctorCode = DoctorCode(o.doctors[organ], on.JUGDOT);
    }
    f.setText(n("ql_jugd"), LongDate(v.judgeDate));
    // With no doctor code the page still prints, with the judgement date but without name, licence
    // or stamp.
    if (doctorCode.isEmpty())
        return;
    const crDoctor d = crDoctorOf(doctorCode, codes);
    f.setText(n("ql_doct"), d.name);
    f.setText(n("ql_lice"), d.licence);
    crStamp(f, stamp, doctorCode, o.doctorStamp);
}

// Fills one organ's record sheet in the same two stages as the notice: personal data and labels in
// any case, then dates, doctor and stamp once a result is found. Unlike the notice it shows the
// resident number through ResidentNoFull, so the sheet carries more personal data.
void crSheet(report::Form& f, int organ, const PrintVisit& v, const PrintOptions& o, const OrganSheet* organSheet,
             CodeNames& codes)
{
    const OrganPage& p = OrganPageOf(organ);
    // Plain text replacement is needed here because QString::arg would read "%11" as marker number
    // 11. With suffix "1", "ql_exmk%11" becomes "ql_exmk11".
    auto n = [&p](const char* pattern) { return QString::fromLatin1(pattern).replace(QStringLiteral("%1"), p.sheetSuffix); };
    f.setText(n("ql_patno%1"), QStringLiteral("병력번호: ") + v.day.PATNUM);
    // The boxes start unticked. This has to precede the loops over sheet.labels, whose entries are
    // written by full element name and would otherwise be overwritten.
    for (const char* box : {"ql_exmk%11", "ql_exmk%12", "ql_inst%11", "ql_inst%12"})
        f.setText(n(box), BoxLabel(false));
    f.setText(n("ql_patnm%1"), v.name);
    f.setText(n("ql_resno%1"), ResidentNoFull(v.residentNo));
    f.setText(n("ql_telno%1"), v.phone);
    f.setText(n("ql_addrs%1"), fmt::PostalCode(v.zip) + u' ' + v.addr1 + u' ' + v.addr2);
    f.image(p.sheetStamp).clearPicture();

    bool found = false;
    QString rowDoctor;
    if (organ == 0) {
        const StomachSheet sheet = ReadStomachSheet(v.day);
        for (auto it = sheet.labels.begin(); it != sheet.labels.end(); ++it)
            f.setText(it.key(), it.value());
        found = sheet.found;
        rowDoctor = sheet.JUGDOT;
        if (found)
            f.setText(QStringLiteral("qm_jugtx1"), sheet.recommendation);
    } else {
        const OrganSheet& sheet = *organSheet;
        for (auto it = sheet.labels.begin(); it != sheet.labels.end(); ++it)
            f.setText(it.key(), it.value());
        f.setText(n("qm_jugtx%1"), QString());
        found = sheet.found;
        rowDoctor = sheet.JUGDOT;
        if (found)
            f.setText(n("qm_jugtx%1"), sheet.recommendation);
    }
    if (!found)
        return;
    f.setText(n("ql_rstdt%1"), DashedDate(v.noticeDate));
    // A judgement date of blanks counts as none, and the element is then left alone.
    if (!v.judgeDate.trimmed().isEmpty())
        f.setText(n("ql_jugdt%1"), DashedDate(v.judgeDate));
    const QString code = DoctorCode(o.doctors[organ], rowDoctor);
    if (code.isEmpty())
        return;
    const crDoctor d = crDoctorOf(code, codes);
    f.setText(n("ql_licen%1"), d.licence);
    f.setText(n("ql_docto%1"), d.name);
    crStamp(f, p.sheetStamp, code, o.doctorStamp);
}

// Trims and keeps the first eight characters, so a stored 20240305143000 is formatted as the day
// 20240305 and the time is dropped.
QString crDay(const QString& stored)
{
    return DashedDate(stored.trimmed().left(8));
}

// Fills one imaging or pathology page. The suffix selects the elements and the doctors, while the
// kind decides where dates and text come from: radiology uses the notice date and reads no
// examination row, endoscopy and pathology take the day from the row of each item.
void crImagingPage(report::Form& f, const ImagingPage& page, const PrintVisit& v, const RunValues& run)
{
    const QString& s = page.suffix;
    auto n = [&s](const char* base) { return QLatin1String(base) + s; };
    f.setEnabled(page.band, true);
    f.setText(n("ql_patm"), v.name);
    f.setText(n("ql_patn"), v.day.PATNUM);
    f.setText(n("ql_sexa"), SexAgeText(v.sex, v.age, s == u"04"));
    f.setText(n("ql_ordt"), DashedDate(v.day.ORDDAT));
    if (page.kind == ImagingPage::Radiology)
        f.setText(n("ql_prnd"), v.noticeDate);
    if (page.kind == ImagingPage::Endoscopy) {
        f.setText(n("ql_entd"), DashedDate(v.day.ORDDAT));
        // Suffix "03" takes the gastroscopy doctor; any other endoscopy page takes the colonoscopy
        // doctor.
        f.setText(n("ql_doct"), s == u"03" ? run.doctors.gastroscopy : run.doctors.colonoscopy);
    }
    if (s == u"04") {
        f.setText(n("ql_read"), run.doctors.pathology);
        f.setText(n("ql_reas"), run.doctors.gross);
    } else if (s == u"08") {
        f.setText(n("ql_read"), QString());
        f.setText(n("ql_reas"), run.doctors.cytopathology);
    }

    QStringList text;
    if (page.kind == ImagingPage::Radiology) {
        text << ReadTextIMEXAMMT(v.day, {}, page.items.first(), QStringLiteral("TXT2"));
    } else {
        // Cleared first, so a page whose items have no row shows no examination day. With several
        // items each existing row overwrites the dates, and the last one found stands.
        f.setText(n("ql_exmd"), QString());
        if (page.kind == ImagingPage::Pathology)
            f.setText(n("ql_prnd"), QString());
        // On a page with several items, text is read only for items that have a row: with two
        // items and a row for the second alone, only the second's text appears. A page with a
        // single item reads its text whether or not the row exists.
        const bool textOnlyWithRow = page.items.size() > 1;  // the biopsy page
        for (const QString& item : page.items) {
            RIMEXAMMT row;
            const bool exists = row.SelectByItem(v.day, item, {}) > 0;
            if (exists) {
                f.setText(n("ql_exmd"), crDay(row.EXEDAT));
                if (page.kind == ImagingPage::Pathology) {
                    const QString reported = crDay(row.RLTDAT);
                    // A pathology row without a report date falls back to the notice date.
                    f.setText(n("ql_prnd"), reported.isEmpty() ? v.noticeDate : reported);
                }
            }
            if (exists || !textOnlyWithRow)
                text << ReadTextIMEXAMMT(v.day, {}, item, QStringLiteral("TXT2"));
        }
    }
    f.setLines(n("qm_rslt"), text);
}

template <class T>
bool crAny(const T& flags)
{
    return std::any_of(std::begin(flags), std::end(flags), [](bool b) { return b; });
}

}  // namespace

ImagingDoctors ConfiguredImagingDoctors()
{
    using qvs::Config;
    return {.gastroscopy = Config::value(QStringLiteral("CancerReport/GastroscopyDoctor")),
            .colonoscopy = Config::value(QStringLiteral("CancerReport/ColonoscopyDoctor")),
            .pathology = Config::value(QStringLiteral("CancerReport/PathologyDoctor")),
            .gross = Config::value(QStringLiteral("CancerReport/GrossDoctor")),
            .cytopathology = Config::value(QStringLiteral("CancerReport/Cytopathologist"))};
}

// Both rows are of type "HOS", but their columns carry different things: DTLNME is the hospital's
// name in H01 and its phone in H03, DTLTYP the care code in H01 and the postal code in H03. A row
// that is not found leaves its values unset.
RunValues ReadRunValues()
{
    RunValues r;
    RIMOCODMT c;
    if (c.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0) {
        r.hosName = c.DTLNME;
        r.hosCareCode = c.DTLTYP;
    }
    RIMOCODMT a;
    if (a.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H03")) > 0) {
        r.hosAddress = a.DTLTXT;
        r.hosPhone = a.DTLNME;
        r.hosZip = a.DTLTYP;
    }
    r.doctors = ConfiguredImagingDoctors();
    // Held by shared pointer so that every visit of the run uses the same CodeNames object.
    r.codes = std::make_shared<CodeNames>();
    return r;
}

// Cells are read with value(), so a row that is too short gives empty strings instead of failing.
// gridRow counts from 1 and is kept for messages and results.
PrintVisit ReadPrintVisit(const QStringList& cells, int gridRow, const QDate& picker)
{
    PrintVisit v;
    v.gridRow = gridRow;
    v.day = VisitDay(cells.value(ColPatnum), cells.value(ColExmdat), cells.value(ColExmsbk), cells.value(ColExmtyp),
                     cells.value(ColExmknd), cells.value(ColExmseq), cells.value(ColOrddat));
    v.name = cells.value(ColName);
    v.sex = cells.value(ColSex);
    v.age = cells.value(ColAge);
    v.residentNo = cells.value(ColResidentNo);
    v.judgeDate = cells.value(ColJudgeDate);
    v.phone = cells.value(ColPhone);
    v.zip = cells.value(ColZip);
    v.addr1 = cells.value(ColAddr1);
    v.addr2 = cells.value(ColAddr2);
    v.workplace = cells.value(ColWorkplace);
    v.department = cells.value(ColDepartment);
    // The stored visit tells an earlier print, whatever the list showed when it was read.
    RIMRESVMT visit;
    // A visit that can't be read counts as having no stored print date, and NoticeDate then has
    // only the picker's date to go by.
    const QString stored = visit.SelectByKey(v.day.visit()) > 0 ? visit.PRNDAT.text() : QString();
    v.noticeDate = NoticeDate(stored, picker);
    return v;
}

// With "M" and "45" the result is "M/45" when sex comes first and "45/M" otherwise.
QString SexAgeText(const QString& sex, const QString& age, bool sexFirst)
{
    return sexFirst ? sex + u'/' + age : age + u'/' + sex;
}

// Fills everything the plan asks for and returns the names of the reports to output. All notice
// and imaging bands are switched off first, and each page function switches its own band back on,
// so a band left out of the plan does not print.
QStringList FillVisitPages(report::Form& f, const PrintVisit& v, const RunVisit& plan, const PrintOptions& o,
                           const RunValues& run)
{
    f.setSubject(v.day.PATNUM);
    for (int organ = 0; organ < 5; ++organ) {
        f.setEnabled(OrganPageOf(organ).noticeBand, false);
        f.setEnabled(OrganPageOf(organ).sealedBand, false);
    }
    for (const ImagingPage& p : ImagingPages())
        f.setEnabled(p.band, false);
    // The mailer's sender and recipient are written once per visit, whatever the number of organs.
    if (o.sealed) {
        f.setText(QStringLiteral("ql_haddrs"), run.hosAddress);
        f.setText(QStringLiteral("ql_hosnme"), run.hosName);
        f.setText(QStringLiteral("ql_htelno"), run.hosPhone);
        f.setText(QStringLiteral("ql_hzipcd"), run.hosZip);
        f.setText(QStringLiteral("ql_cstnm8"), v.workplace);
        f.setText(QStringLiteral("ql_dptnm8"), v.department);
        f.setText(QStringLiteral("ql_zipcd8"), fmt::PostalCode(v.zip));
        f.setText(QStringLiteral("ql_addr81"), v.addr1);
        f.setText(QStringLiteral("ql_addr82"), v.addr2);
        f.setText(QStringLiteral("ql_patnm8"), v.name);
    }
    CodeNames local;
    // Without a shared CodeNames the local one serves this visit alone, so the function also works
    // with RunValues that ReadRunValues did not fill.
    CodeNames& codes = run.codes ? *run.codes : local;
    for (int organ = 0; organ < 5; ++organ) {
        if (!plan.organs[organ])
            continue;
        // One read supplies both notice and record sheet. The stomach gets an empty pair, which
        // crNotice and crSheet ignore for organ 0. pages must live until both calls are done, as
        // they receive pointers into it.
        const crOrganPages pages = organ == 0 ? crOrganPages{} : crOrganPagesOf(organ, v.day, o.recordSheets, codes);
        crNotice(f, organ, v, o, run, &pages.notice, codes);
        if (o.recordSheets)
            crSheet(f, organ, v, o, &pages.sheet, codes);
    }
    // Needs both the plan's consent and at least one chosen page; the same value goes to
    // PagesOfVisit, so the imaging report is not requested when nothing was filled.
    const bool imaging = plan.imaging && crAny(o.imaging);
    if (imaging)
        for (int i = 0; i < 8; ++i)
            if (o.imaging[i])
                crImagingPage(f, ImagingPages()[i], v, run);
    return PagesOfVisit(plan, o.sealed, o.recordSheets, imaging);
}

CancerReportPrint::CancerReportPrint(PrintOptions options) : opt_(std::move(options))
{
    // The lambda holds this and reads opt_ when it is called, so it depends on the object staying
    // alive at the same place. Message display is off because problems are collected into the
    // run's result.
    send_ = [this](const report::Document& doc, const PrintVisit& v) {
        report::Output out;
        out.preview = opt_.preview;
        out.jobName = v.day.PATNUM + u' ' + v.name;
        out.paper = QStringLiteral("암검진 결과지");
        out.showMessages = false;
        return out.run(doc);
    };
}

void CancerReportPrint::begin()
{
    run_ = ReadRunValues();
}

// Handles the planned visits in order, and each ends either passed to StampIfPrinted or listed as
// unstamped with a reason. organColumns and marked run parallel to rows; PlanRun answers with row
// numbers from 1, hence the minus one on lookup.
CancerRunResult CancerReportPrint::print(const QList<QStringList>& rows, int currentRow)
{
    const report::PrintRun printRun;  // part of the screen's run where it has one
    CancerRunResult result;
    QList<QStringList> organColumns;
    QList<bool> marked;
    for (const QStringList& cells : rows) {
        organColumns << QStringList{cells.value(ColStomach), cells.value(ColBreast), cells.value(ColColon),
                                    cells.value(ColLiver), cells.value(ColCervix)};
        marked << !cells.value(ColMark).isEmpty();
    }
    QStringList problems;
    QSet<QString> pictureProblems;  // told once, by visit and file, in the run's message
    for (const RunVisit& plan : PlanRun(organColumns, marked, currentRow, opt_.organBoxes)) {
        ++result.run.marked;
        const PrintVisit v = ReadPrintVisit(rows.value(plan.gridRow - 1), plan.gridRow, opt_.noticeDate);
        // Once the run carries an error nothing more is sent, but the loop goes on to list the
        // rest: if the second of five visits fails that way, visits three to five are reported as
        // stopped. The visit is read before this test because the report needs its number and
        // name.
        if (!result.run.error.isEmpty()) {
            result.run.unstamped << resultreport::UnstampedRow{
                .gridRow = v.gridRow, .PATNUM = v.day.PATNUM, .name = v.name, .reason = QStringLiteral("인쇄 중단")};
            continue;
        }
        std::unique_ptr<report::Form> form = MakeCancerReportForm();
        const QStringList pages = FillVisitPages(*form, v, plan, opt_, run_);
        if (pages.isEmpty()) {  // nothing to output: nothing is stamped
            result.run.unstamped << resultreport::UnstampedRow{.gridRow = v.gridRow,
                                                               .PATNUM = v.day.PATNUM,
                                                               .name = v.name,
                                                               .reason = QStringLiteral("인쇄할 장 없음")};
            continue;
        }
        // These are plain pointers into form, which owns the reports, so form has to outlive the
        // layout and the sending.
        QList<report::Report*> reports;
        for (const QString& p : pages)
            reports << &form->report(p);
        const report::Document doc = report::layout(reports);
        bool pictureMissing = false;
        // A missing picture does not stop the print. Its text is remembered for filtering
        // afterwards, each file name is listed once per run, and the visit is listed once however
        // many pictures it lacks.
        for (const report::Problem& p : doc.problems)
            if (p.kind == report::Problem::Picture) {
                pictureMissing = true;
                pictureProblems.insert(p.text());
                const QString file = QFileInfo(p.detail).fileName();
                if (!result.missingFiles.contains(file))
                    result.missingFiles << file;
            }
        if (pictureMissing)
            result.missingPictures << resultreport::UnstampedRow{
                .gridRow = v.gridRow, .PATNUM = v.day.PATNUM, .name = v.name, .reason = {}};

        // The target carries the same notice date that was put on the pages, and only the organs
        // in the plan, so the stamp matches what was output.
        StampTarget target{.gridRow = v.gridRow, .key = v.day, .name = v.name, .noticeDate = v.noticeDate};
        target.ORDDAT = v.day.ORDDAT;
        target.firstPrintOnly = true;
        for (int organ = 0; organ < 5; ++organ)
            if (plan.organs[organ])
                target.organs << StampTarget::Organ(organ);
        // Comparing the count before and after shows whether this visit was stamped; only then are
        // its row and date handed back to the caller.
        const int before = result.run.stamped;
        resultreport::StampIfPrinted(send_(doc, v), target, result.run, problems);
        if (result.run.stamped > before)
            result.stamped << qMakePair(v.gridRow, v.noticeDate);
    }
    // Picture problems leave the general list because CancerRunMessage tells them in its own
    // paragraph, by visit and file.
    problems.removeIf([&pictureProblems](const QString& p) { return pictureProblems.contains(p); });
    problems.sort();
    result.run.problems = problems;
    result.missingFiles.sort();
    return result;
}

// Puts the general message and the picture paragraph one blank line apart. Either may be absent,
// and with neither the result is an empty string.
QString CancerRunMessage(const CancerRunResult& r)
{
    QStringList parts;
    if (const QString m = resultreport::RunMessage(r.run); !m.isEmpty())
        parts << m;
    if (!r.missingPictures.isEmpty()) {
        QStringList lines{QStringLiteral("다음 자료는 그림 파일을 읽지 못해 그 자리를 비우고 인쇄했습니다.")};
        for (const resultreport::UnstampedRow& u : r.missingPictures)
            lines << QString::number(u.gridRow) + QStringLiteral(" : ") + u.PATNUM + u' ' + u.name;
        lines << QStringLiteral("읽지 못한 파일: ") + r.missingFiles.join(QStringLiteral(", "));
        parts << lines.join(u'\n');
    }
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace cancerreport
