/*
 * Lists visits for a health certificate and prints one A4 page for each row handed over. The row
 * of cells is the link between the two halves: CertVisitOf rebuilds the visit's key from it,
 * ReadCertificate loads the values by that key, and PrintCertificates sets them on a new form,
 * lays it out and passes it to the caller's send. ConvertWidal stands beside this path, called by
 * none of the other functions here; it derives one result from partial results and stores it in
 * the visit. Places are addressed by name, so the table and the functions that fill it must change
 * together.
 */
#include "reports/HealthCertificate.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/Institution.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/Places.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "reports/ResultReportRules.h"
#include "reports/SchoolSheetRules.h"
#include "reports/StampPicture.h"
#include <tuple>

namespace healthcert {

namespace {

using certPlace = report::Place;
constexpr certPlace::Kind HLbl = certPlace::Label, HMem = certPlace::Memo, HImg = certPlace::Image,
                          HBox = certPlace::Box;
// Set on the four labels that take an address, the institution's name or its telephone line, whose
// text lengths are not known in advance.
constexpr unsigned char HFix = certPlace::Fixed;

// One A4 page, millimetres from the band's top left (10 mm margins).
const certPlace kCertPlaces[] = {
    {.name = "QRImage1", .x = 0, .y = 0, .w = 30, .h = 14, .kind = HImg},
    {.name = "lb_title", .x = 40, .y = 8, .w = 110, .h = 12, .kind = HLbl, .text = "건  강  진  단  서"},
    {.name = "lb_patnum", .x = 10, .y = 32, .w = 30, .h = 6, .kind = HLbl, .text = "수 진 번 호 :"},
    {.name = "ql_patnum", .x = 42, .y = 32, .w = 60, .h = 6},
    {.name = "lb_patnme", .x = 10, .y = 40, .w = 30, .h = 6, .kind = HLbl, .text = "성       명 :"},
    {.name = "ql_patnme", .x = 42, .y = 40, .w = 60, .h = 6},
    {.name = "lb_resno", .x = 10, .y = 48, .w = 30, .h = 6, .kind = HLbl, .text = "주민등록번호:"},
    {.name = "ql_resno", .x = 42, .y = 48, .w = 60, .h = 6},
    {.name = "lb_addres", .x = 10, .y = 56, .w = 30, .h = 6, .kind = HLbl, .text = "주       소 :"},
    {.name = "ql_addres",
     .x = 42,
     .y = 56,
     .w = 140,
     .h = 6,
     .kind = HLbl,
     .font = nullptr,
     .align = {},
     .flags = HFix},
    {.name = "lb_sextyp", .x = 10, .y = 64, .w = 30, .h = 6, .kind = HLbl, .text = "성       별 :"},
    {.name = "ql_sextyp", .x = 42, .y = 64, .w = 30, .h = 6},
    {.name = "bx_state", .x = 5, .y = 74, .w = 180, .h = 34, .kind = HBox},
    {.name = "lb_state0", .x = 10, .y = 77, .w = 40, .h = 6, .kind = HLbl, .text = "위 사람은"},
    {.name = "lb_state1", .x = 20, .y = 84, .w = 150, .h = 6, .kind = HLbl, .text = "1. 정신병자, 정신박약자"},
    {.name = "lb_state2", .x = 20, .y = 91, .w = 150, .h = 6, .kind = HLbl, .text = "2. 마약 기타 유독 물질 중독자"},
    {.name = "lb_state3",
     .x = 20,
     .y = 98,
     .w = 160,
     .h = 6,
     .kind = HLbl,
     .text = "3. 기타 보건 위생업 종사자로서 부적합한 자 등이 아님을 인정함."},
    {.name = "bx_result", .x = 5, .y = 112, .w = 180, .h = 100, .kind = HBox},
    {.name = "lb_rslt1", .x = 10, .y = 115, .w = 45, .h = 6, .kind = HLbl, .text = "아메바성 이질"},
    {.name = "ql_rslt11", .x = 60, .y = 115, .w = 120, .h = 6},
    {.name = "lb_rslt2", .x = 10, .y = 123, .w = 45, .h = 6, .kind = HLbl, .text = "B형 간염"},
    {.name = "lb_rslt21", .x = 60, .y = 123, .w = 20, .h = 6, .kind = HLbl, .text = "HBsAg :"},
    {.name = "ql_rslt21", .x = 82, .y = 123, .w = 30, .h = 6},
    {.name = "lb_rslt22", .x = 115, .y = 123, .w = 20, .h = 6, .kind = HLbl, .text = "HBsAb :"},
    {.name = "ql_rslt22", .x = 137, .y = 123, .w = 30, .h = 6},
    {.name = "lb_rslt3", .x = 10, .y = 131, .w = 45, .h = 6, .kind = HLbl, .text = "V D R L"},
    {.name = "ql_rslt31", .x = 60, .y = 131, .w = 120, .h = 6},
    {.name = "lb_rslt4", .x = 10, .y = 139, .w = 45, .h = 6, .kind = HLbl, .text = "A I D S"},
    {.name = "ql_rslt41", .x = 60, .y = 139, .w = 120, .h = 6},
    {.name = "lb_rslt5", .x = 10, .y = 147, .w = 45, .h = 6, .kind = HLbl, .text = "장티푸스"},
    {.name = "qm_rslt51", .x = 60, .y = 147, .w = 120, .h = 18, .kind = HMem},
    {.name = "lb_rslt6", .x = 10, .y = 167, .w = 45, .h = 6, .kind = HLbl, .text = "결    핵"},
    {.name = "qm_rslt61", .x = 60, .y = 167, .w = 120, .h = 22, .kind = HMem},
    {.name = "lb_rslt7", .x = 10, .y = 191, .w = 45, .h = 6, .kind = HLbl, .text = "전염성 피부질환"},
    {.name = "qm_rslt71", .x = 60, .y = 191, .w = 120, .h = 18, .kind = HMem},
    {.name = "lb_issue", .x = 10, .y = 218, .w = 60, .h = 6, .kind = HLbl, .text = "위와 같이 진단함."},
    {.name = "lb_prndat", .x = 60, .y = 228, .w = 20, .h = 6, .kind = HLbl, .text = "발 행 일:"},
    {.name = "ql_prndat", .x = 82, .y = 228, .w = 60, .h = 6},
    {.name = "lb_haddrs", .x = 60, .y = 235, .w = 20, .h = 6, .kind = HLbl, .text = "주    소:"},
    {.name = "ql_haddrs",
     .x = 82,
     .y = 235,
     .w = 100,
     .h = 6,
     .kind = HLbl,
     .font = nullptr,
     .align = {},
     .flags = HFix},
    {.name = "lb_hosnme", .x = 60, .y = 242, .w = 20, .h = 6, .kind = HLbl, .text = "기 관 명:"},
    {.name = "ql_hosnme",
     .x = 82,
     .y = 242,
     .w = 100,
     .h = 6,
     .kind = HLbl,
     .font = nullptr,
     .align = {},
     .flags = HFix},
    {.name = "lb_htelno", .x = 60, .y = 249, .w = 20, .h = 6, .kind = HLbl, .text = "전화번호:"},
    {.name = "ql_htelno",
     .x = 82,
     .y = 249,
     .w = 100,
     .h = 6,
     .kind = HLbl,
     .font = nullptr,
     .align = {},
     .flags = HFix},
    {.name = "lb_liceno", .x = 60, .y = 256, .w = 20, .h = 6, .kind = HLbl, .text = "면허번호:"},
    {.name = "lb_licline",
     .x = 82,
     .y = 256,
     .w = 100,
     .h = 6,
     .kind = HLbl,
     .text = "제            호   의 사:            (인)"},
    {.name = "ql_liceno", .x = 86, .y = 256, .w = 22, .h = 6},
    {.name = "ql_doctor", .x = 133, .y = 256, .w = 22, .h = 6},
    {.name = "QRImage2", .x = 160, .y = 248, .w = 18, .h = 18, .kind = HImg},
    {.name = "QRImage3", .x = 10, .y = 236, .w = 30, .h = 30, .kind = HImg},
};

const QString kNotExamined = QStringLiteral("검사 無");

}  // namespace

// Each row carries shown texts as well as raw key codes, so that the print can find the visit
// again without another search.
QList<QStringList> ListCertificateVisits(const schoolsheet::CivilFilter& f)
{
    // A search for one examinee reaches 365 days further back than the chosen start, while the end
    // stays: a start of 2024-03-15 becomes 2023-03-16. Without an examinee number the period is
    // used as given.
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    RIMRESVMT r;
    const int n = r.ListByPackage(from.toString(QStringLiteral("yyyyMMdd")), f.to.toString(QStringLiteral("yyyyMMdd")),
                                  f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, QStringLiteral("D"), f.CUSTCD, f.PATNUM,
                                  QStringLiteral("P0055"), f.sortKey, f.direction);
    QList<QStringList> rows;
    // Zero and negative counts both end here with an empty list, before the code names are read.
    if (n <= 0)
        return rows;
    // The names are read once for the whole list, not once per row. A status code without a name
    // gives an empty cell.
    const QHash<QString, QString> statusNames = kit::CodeNames(QStringLiteral("STU"));
    const kit::VisitNames names = kit::VisitCodeNames();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        QStringList c(CertColumns);
        c[CertNumber] = QString::number(i + 1);
        c[CertExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[CertPatnum] = r.PATNUM[i];
        c[CertName] = r.PATNME[i];
        // Sex and age are worked out together from the resident number and the visit's date, so
        // the age is that of the examination day, not of today.
        std::tie(c[CertSex], c[CertAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[CertStatus] = statusNames.value(r.STATUS[i]);
        c[CertPackageName] = r.PKGNME[i];
        c[CertDepartment] = r.DEPTNM[i];
        c[CertWorkplace] = r.CUSTNM[i];
        c[CertSbk] = names.sbk.value(r.EXMSBK[i]);
        c[CertTyp] = names.typ.value(r.EXMTYP[i]);
        c[CertKnd] = names.knd.value(r.EXMKND[i]);
        c[CertSeq] = names.seq.value(r.EXMSEQ[i]);
        // The raw codes are kept next to the names set above, because a name cannot be turned back
        // into its code. ORDDAT is kept too, as CertExamDate holds it only in its dashed form.
        c[CertExmdat] = r.EXMDAT[i];
        c[CertExmsbk] = r.EXMSBK[i];
        c[CertExmtyp] = r.EXMTYP[i];
        c[CertExmknd] = r.EXMKND[i];
        c[CertExmseq] = r.EXMSEQ[i];
        c[CertOrddat] = r.ORDDAT[i];
        rows << c;
    }
    return rows;
}

// The values are matched to the fields of VisitDay by position. All seven are strings, so the
// compiler would accept two of them swapped; keep this order in step with the struct. A missing
// cell gives an empty string.
VisitDay CertVisitOf(const QStringList& row)
{
    return {row.value(CertPatnum), row.value(CertExmdat), row.value(CertExmsbk), row.value(CertExmtyp),
            row.value(CertExmknd), row.value(CertExmseq), row.value(CertOrddat)};
}

Titre ReadTitre(const QString& result)
{
    const QString r = result.trimmed();
    // Text that starts with "1:" is read to its end, so "1:160" gives 160. Of other text only the
    // third and fourth characters are read, so "< 40" gives 40.
    const QString digits = r.startsWith(QStringLiteral("1:")) ? r.mid(2) : r.mid(2, 2);
    Titre t;
    t.value = digits.toInt(&t.ok);
    // A failed reading has the value 0 with ok false, so the value alone does not tell it from a
    // titre of 0; ask ok first.
    if (!t.ok)
        t.value = 0;
    return t;
}

// One partial above 80 is enough for 양성. The limit itself does not count: "1:80" stays 음성, "1:160"
// turns the result. Unreadable partials are only counted, so w.unreadable is the sign that a
// result rests on fewer values than were passed.
Widal WidalOf(const QStringList& partials)
{
    Widal w;
    int positive = 0;
    for (const QString& p : partials) {
        const Titre t = ReadTitre(p);
        if (!t.ok)
            ++w.unreadable;
        else if (t.value > 80)
            ++positive;
    }
    w.result = positive > 0 ? QStringLiteral("양성") : QStringLiteral("음성");
    return w;
}

// Reads the partial results, derives the overall one and stores it inside a single transaction
// scope. The derived value is returned in c.widal whether or not it was stored; c.written tells
// the two cases apart.
Conversion ConvertWidal(const VisitDay& day)
{
    static const QStringList partialCodes = {"L45458001", "L45458002", "L45458003"};
    Conversion c;
    db::TransactionScope tx;
    RIMEXAMMT parts;
    const int n = parts.ListResultsOfCallerCodeSet(day, {});
    QStringList partials;
    // The query returns the visit's results by its own rule, and the three partial codes are
    // picked out here. A visit with only two of them passes two values to WidalOf.
    for (int i = 0; i < n; ++i)
        if (partialCodes.contains(parts.EXMCOD[i]))
            partials << parts.RESLT1[i];
    c.widal = WidalOf(partials);
    // The result is only written over an item the visit already has; a visit without it gets no
    // new one.
    if (RIMEXAMMT().SelectByItem(day, QStringLiteral("L454580"), QStringLiteral("Y")) > 0) {
        RIMEXAMMT().UpdateResultByItem(day, QStringLiteral("L454580"), c.widal.result);
        c.written = true;
    }
    // Reached on both paths, so the scope is closed by a commit even when nothing was updated.
    tx.commit();
    return c;
}

// Gathers what the list row does not hold. The visit's items are spread over three lists: G2101
// goes to tuberculosis, OY017 to skin, and any other code to typhoid. A new companion item
// therefore lands under typhoid unless it gets a branch of its own.
CertificateValues ReadCertificate(const QStringList& row)
{
    CertificateValues v;
    const VisitDay day = CertVisitOf(row);
    RIMPATBAT p;
    // When no patient record is found, the resident number and the address stay empty and the rest
    // is still read.
    if (p.SelectByKey(row.value(CertPatnum), {}) > 0) {
        v.residentNo = schoolsheet::ResidentNoFull(p.RESNO);
        v.address = p.ADDRS1.text() + u' ' + p.ADDRS2.text();
    }
    RIMRESVPT items;
    const int n = items.ListCompanionItems(VisitKey::of(day));
    for (int i = 0; i < n; ++i) {
        const QString code = items.EXMCOD[i];
        // The X-ray item can add several lines, one for each finding, and its texts come from
        // another table. The continue keeps it away from the single-result handling below.
        if (code == u"G2101") {
            RIMEXRAYT x;
            const int m = x.ListRadiationReportFindings(day.PATNUM, day.ORDDAT, code);
            for (int j = 0; j < m; ++j)
                v.tuberculosis << x.JUGNME[j];
            if (m <= 0)
                v.tuberculosis << QStringLiteral("정상");
            continue;
        }
        QString result;
        // Items of type "T" have their result as a separate text, the others in RESLT1. An item
        // without a stored result still adds its line, an empty one, so the lines match the items
        // in number and order.
        if (items.RSLTYP[i] == u"T") {
            result = ReadTextIMEXAMMT(day, {}, code, QStringLiteral("TXT2"));
        } else {
            RIMEXAMMT item;
            if (item.SelectByItem(day, code, QStringLiteral("Y")) > 0)
                result = item.RESLT1;
        }
        (code == u"OY017" ? v.skin : v.typhoid) << result;
    }
    return v;
}

// Sets what is the same for each examinee. The institution's name and the logo are not set here
// but in PrintCertificates, so another caller has to add them.
std::unique_ptr<report::Form> MakeCertificateForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN090F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 11);
    // 277 is the A4 height of 297 mm less the 10 mm margin at top and bottom.
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 277);
    report::placeAll(band, std::begin(kCertPlaces), std::end(kCertPlaces));
    // With automatic sizing off the title keeps its 110 mm from the table, and the centring refers
    // to that width.
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 20).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    form->label(QStringLiteral("lb_state0")).setFill(QColor(230, 230, 230));
    form->setText(QStringLiteral("ql_haddrs"), kit::InstitutionAddress());
    const QString phone = kit::InstitutionTelephone(),
                  fax = qvs::Config::value(QLatin1String(kFaxSetting)).trimmed();
    // The fax part is added only when one is configured, so an empty setting leaves no bare "FAX"
    // behind the telephone number.
    form->setText(QStringLiteral("ql_htelno"),
                  fax.isEmpty() ? phone : phone + QStringLiteral("  FAX ") + fax);
    // The seal: a file of the logo folder, its name without any folder part.
    const QString seal = qvs::Config::value(QLatin1String(kSealSetting)).trimmed();
    // A name with a slash, a backslash or two dots in a row is passed over, and the place stays
    // without a picture. An accepted name is appended directly, so G_LogoDir must end with its own
    // separator.
    if (!seal.isEmpty() && !seal.contains(u'/') && !seal.contains(u'\\') && !seal.contains(QStringLiteral("..")))
        form->setPicture(QStringLiteral("QRImage3"), G_LogoDir + seal);
    return form;
}

// Expects a form from MakeCertificateForm. The number, name and sex come from the list row, the
// remaining personal data and results from v.
void FillCertificate(report::Form& f, const QStringList& row, const CertificateValues& v, const Doctor& doctor,
                     const QString& issueDate)
{
    f.setText(QStringLiteral("ql_patnum"), row.value(CertPatnum));
    f.setText(QStringLiteral("ql_patnme"), row.value(CertName));
    f.setText(QStringLiteral("ql_resno"), v.residentNo);
    f.setText(QStringLiteral("ql_sextyp"), row.value(CertSex) == u"M" ? QStringLiteral("남자") : QStringLiteral("여자"));
    f.setText(QStringLiteral("ql_addres"), v.address);
    f.setText(QStringLiteral("ql_doctor"), doctor.name);
    f.setText(QStringLiteral("ql_liceno"), doctor.licence);
    f.setText(QStringLiteral("ql_prndat"), issueDate);
    // Cleared before the look-up, so a doctor without a stamp file leaves the place empty instead
    // of showing an earlier stamp.
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (const QString file = stamppicture::PathOf(doctor.code); !file.isEmpty())
        f.setPicture(QStringLiteral("QRImage2"), file);
    // ReadCertificate collects nothing for these five fields, so they get the same fixed text on
    // each certificate. A field that is to show a real result must leave this list, or the text
    // here would stand in its place.
    for (const char* fixed : {"ql_rslt11", "ql_rslt21", "ql_rslt22", "ql_rslt31", "ql_rslt41"})
        f.setText(QLatin1String(fixed), kNotExamined);
    f.setLines(QStringLiteral("qm_rslt51"), v.typhoid);
    f.setLines(QStringLiteral("qm_rslt61"), v.tuberculosis);
    f.setLines(QStringLiteral("qm_rslt71"), v.skin);
}

// Prints in the order given and stops at the first failed output. With five rows and a failure at
// the third, marked ends at 3, since the rows after it are not visited; the failed one is
// included.
resultreport::RunResult PrintCertificates(const QList<QPair<int, QStringList>>& rows, int dataRows,
                                          const Doctor& doctor, const QString& issueDate, const Send& send,
                                          const std::function<void(const QString&)>& progress)
{
    resultreport::RunResult result;
    QStringList problems;
    // Read once before the loop, as the name is the same for the whole run.
    const QString institution = kit::InstitutionName();
    for (const auto& [gridRow, cells] : rows) {
        ++result.marked;
        std::unique_ptr<report::Form> form = MakeCertificateForm();
        form->setText(QStringLiteral("ql_hosnme"), institution);
        // The hook is set before the layout and picks up the logo only when the report is about to
        // print.
        form->report(QStringLiteral("QuickRep1")).onBeforePrint([](report::Report& rep) {
            report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
            logo.clearPicture();
            if (!G_LogoImage.isEmpty())
                logo.setPicture(G_LogoImage);
        });
        // Must come before the layout, which turns the form's contents at that moment into the
        // document to send.
        FillCertificate(*form, cells, ReadCertificate(cells), doctor, issueDate);
        const report::OutputResult out = send(report::layout(form->report(QStringLiteral("QuickRep1"))), cells);
        // The same problem often returns on page after page, so each text is kept once for the
        // whole run. This comes before the failure test so that the problems of a failed page are
        // kept as well.
        for (const report::Problem& p : out.problems)
            if (!problems.contains(p.text()))
                problems << p.text();
        // Only Failed ends the run; any other outcome goes on to the progress line and the next
        // row.
        if (out.outcome == report::Outcome::Failed) {
            result.error = out.error;
            break;
        }
        // The callback is optional, and calling an empty std::function would throw. The line shows
        // the number of data rows and then the grid row, not the position in the run: with 12 data
        // rows and marks on 3 and 7 it begins "12 ==> 3" and then "12 ==> 7".
        if (progress)
            progress(report::statusLine(QString::number(dataRows) + QStringLiteral(" ==> ") + QString::number(gridRow) +
                                            QStringLiteral(" : ") + cells.value(CertPatnum) + u' ' +
                                            cells.value(CertName),
                                        out));
    }
    result.problems = problems;
    return result;
}

}  // namespace healthcert
