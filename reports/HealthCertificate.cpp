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
constexpr unsigned char HFix = certPlace::Fixed;

// One A4 page, millimetres from the band's top left (10 mm margins).
const certPlace kCertPlaces[] = {
    {"QRImage1", 0, 0, 30, 14, HImg},
    {"lb_title", 40, 8, 110, 12, HLbl, 0, "건  강  진  단  서"},
    {"lb_patnum", 10, 32, 30, 6, HLbl, 0, "수 진 번 호 :"}, {"ql_patnum", 42, 32, 60, 6},
    {"lb_patnme", 10, 40, 30, 6, HLbl, 0, "성       명 :"}, {"ql_patnme", 42, 40, 60, 6},
    {"lb_resno", 10, 48, 30, 6, HLbl, 0, "주민등록번호:"},  {"ql_resno", 42, 48, 60, 6},
    {"lb_addres", 10, 56, 30, 6, HLbl, 0, "주       소 :"}, {"ql_addres", 42, 56, 140, 6, HLbl, 0, nullptr, nullptr, {}, 0, 0, HFix},
    {"lb_sextyp", 10, 64, 30, 6, HLbl, 0, "성       별 :"}, {"ql_sextyp", 42, 64, 30, 6},
    {"bx_state", 5, 74, 180, 34, HBox},
    {"lb_state0", 10, 77, 40, 6, HLbl, 0, "위 사람은"},
    {"lb_state1", 20, 84, 150, 6, HLbl, 0, "1. 정신병자, 정신박약자"},
    {"lb_state2", 20, 91, 150, 6, HLbl, 0, "2. 마약 기타 유독 물질 중독자"},
    {"lb_state3", 20, 98, 160, 6, HLbl, 0, "3. 기타 보건 위생업 종사자로서 부적합한 자 등이 아님을 인정함."},
    {"bx_result", 5, 112, 180, 100, HBox},
    {"lb_rslt1", 10, 115, 45, 6, HLbl, 0, "아메바성 이질"},   {"ql_rslt11", 60, 115, 120, 6},
    {"lb_rslt2", 10, 123, 45, 6, HLbl, 0, "B형 간염"},
    {"lb_rslt21", 60, 123, 20, 6, HLbl, 0, "HBsAg :"},        {"ql_rslt21", 82, 123, 30, 6},
    {"lb_rslt22", 115, 123, 20, 6, HLbl, 0, "HBsAb :"},       {"ql_rslt22", 137, 123, 30, 6},
    {"lb_rslt3", 10, 131, 45, 6, HLbl, 0, "V D R L"},         {"ql_rslt31", 60, 131, 120, 6},
    {"lb_rslt4", 10, 139, 45, 6, HLbl, 0, "A I D S"},         {"ql_rslt41", 60, 139, 120, 6},
    {"lb_rslt5", 10, 147, 45, 6, HLbl, 0, "장티푸스"},        {"qm_rslt51", 60, 147, 120, 18, HMem},
    {"lb_rslt6", 10, 167, 45, 6, HLbl, 0, "결    핵"},        {"qm_rslt61", 60, 167, 120, 22, HMem},
    {"lb_rslt7", 10, 191, 45, 6, HLbl, 0, "전염성 피부질환"}, {"qm_rslt71", 60, 191, 120, 18, HMem},
    {"lb_issue", 10, 218, 60, 6, HLbl, 0, "위와 같이 진단함."},
    {"lb_prndat", 60, 228, 20, 6, HLbl, 0, "발 행 일:"},      {"ql_prndat", 82, 228, 60, 6},
    {"lb_haddrs", 60, 235, 20, 6, HLbl, 0, "주    소:"},      {"ql_haddrs", 82, 235, 100, 6, HLbl, 0, nullptr, nullptr, {}, 0, 0, HFix},
    {"lb_hosnme", 60, 242, 20, 6, HLbl, 0, "기 관 명:"},      {"ql_hosnme", 82, 242, 100, 6, HLbl, 0, nullptr, nullptr, {}, 0, 0, HFix},
    {"lb_htelno", 60, 249, 20, 6, HLbl, 0, "전화번호:"},      {"ql_htelno", 82, 249, 100, 6, HLbl, 0, nullptr, nullptr, {}, 0, 0, HFix},
    {"lb_liceno", 60, 256, 20, 6, HLbl, 0, "면허번호:"},
    {"lb_licline", 82, 256, 100, 6, HLbl, 0, "제            호   의 사:            (인)"},
    {"ql_liceno", 86, 256, 22, 6}, {"ql_doctor", 133, 256, 22, 6},
    {"QRImage2", 160, 248, 18, 18, HImg},
    {"QRImage3", 10, 236, 30, 30, HImg},
};

const QString kNotExamined = QStringLiteral("검사 無");

}  // namespace

QList<QStringList> ListCertificateVisits(const schoolsheet::CivilFilter& f)
{
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    RIMRESVMT r;
    const int n = r.ListByPackage(from.toString(QStringLiteral("yyyyMMdd")), f.to.toString(QStringLiteral("yyyyMMdd")),
                                  f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, QStringLiteral("D"), f.CUSTCD, f.PATNUM,
                                  QStringLiteral("P0055"), f.sortKey, f.direction);
    QList<QStringList> rows;
    if (n <= 0)
        return rows;
    const QHash<QString, QString> statusNames = kit::CodeNames(QStringLiteral("STU"));
    const kit::VisitNames names = kit::VisitCodeNames();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        QStringList c(CertColumns);
        c[CertNumber] = QString::number(i + 1);
        c[CertExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[CertPatnum] = r.PATNUM[i];
        c[CertName] = r.PATNME[i];
        std::tie(c[CertSex], c[CertAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[CertStatus] = statusNames.value(r.STATUS[i]);
        c[CertPackageName] = r.PKGNME[i];
        c[CertDepartment] = r.DEPTNM[i];
        c[CertWorkplace] = r.CUSTNM[i];
        c[CertSbk] = names.sbk.value(r.EXMSBK[i]);
        c[CertTyp] = names.typ.value(r.EXMTYP[i]);
        c[CertKnd] = names.knd.value(r.EXMKND[i]);
        c[CertSeq] = names.seq.value(r.EXMSEQ[i]);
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

VisitDay CertVisitOf(const QStringList& row)
{
    return {row.value(CertPatnum), row.value(CertExmdat), row.value(CertExmsbk), row.value(CertExmtyp),
            row.value(CertExmknd), row.value(CertExmseq), row.value(CertOrddat)};
}

Titre ReadTitre(const QString& result)
{
    const QString r = result.trimmed();
    const QString digits = r.startsWith(QStringLiteral("1:")) ? r.mid(2) : r.mid(2, 2);
    Titre t;
    t.value = digits.toInt(&t.ok);
    if (!t.ok)
        t.value = 0;
    return t;
}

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

Conversion ConvertWidal(const VisitDay& day)
{
    static const QStringList partialCodes = {"L45458001", "L45458002", "L45458003"};
    Conversion c;
    db::TransactionScope tx;
    RIMEXAMMT parts;
    const int n = parts.ListResultsOfCallerCodeSet(day, {});
    QStringList partials;
    for (int i = 0; i < n; ++i)
        if (partialCodes.contains(parts.EXMCOD[i]))
            partials << parts.RESLT1[i];
    c.widal = WidalOf(partials);
    if (RIMEXAMMT().SelectByItem(day, QStringLiteral("L454580"), QStringLiteral("Y")) > 0) {
        RIMEXAMMT().UpdateResultByItem(day, QStringLiteral("L454580"), c.widal.result);
        c.written = true;
    }
    tx.commit();
    return c;
}

CertificateValues ReadCertificate(const QStringList& row)
{
    CertificateValues v;
    const VisitDay day = CertVisitOf(row);
    RIMPATBAT p;
    if (p.SelectByKey(row.value(CertPatnum), {}) > 0) {
        v.residentNo = schoolsheet::ResidentNoFull(p.RESNO);
        v.address = p.ADDRS1.text() + u' ' + p.ADDRS2.text();
    }
    RIMRESVPT items;
    const int n = items.ListCompanionItems(VisitKey::of(day));
    for (int i = 0; i < n; ++i) {
        const QString code = items.EXMCOD[i];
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

std::unique_ptr<report::Form> MakeCertificateForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN090F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 11);
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 277);
    report::placeAll(band, std::begin(kCertPlaces), std::end(kCertPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 20).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    form->label(QStringLiteral("lb_state0")).setFill(QColor(230, 230, 230));
    form->setText(QStringLiteral("ql_haddrs"), kit::InstitutionAddress());
    const QString phone = kit::InstitutionTelephone(),
                  fax = qvs::Config::value(QLatin1String(kFaxSetting)).trimmed();
    form->setText(QStringLiteral("ql_htelno"),
                  fax.isEmpty() ? phone : phone + QStringLiteral("  FAX ") + fax);
    // The seal: a file of the logo folder, its name without any folder part.
    const QString seal = qvs::Config::value(QLatin1String(kSealSetting)).trimmed();
    if (!seal.isEmpty() && !seal.contains(u'/') && !seal.contains(u'\\') && !seal.contains(QStringLiteral("..")))
        form->setPicture(QStringLiteral("QRImage3"), G_LogoDir + seal);
    return form;
}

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
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (const QString file = stamppicture::PathOf(doctor.code); !file.isEmpty())
        f.setPicture(QStringLiteral("QRImage2"), file);
    for (const char* fixed : {"ql_rslt11", "ql_rslt21", "ql_rslt22", "ql_rslt31", "ql_rslt41"})
        f.setText(QLatin1String(fixed), kNotExamined);
    f.setLines(QStringLiteral("qm_rslt51"), v.typhoid);
    f.setLines(QStringLiteral("qm_rslt61"), v.tuberculosis);
    f.setLines(QStringLiteral("qm_rslt71"), v.skin);
}

resultreport::RunResult PrintCertificates(const QList<QPair<int, QStringList>>& rows, int dataRows,
                                          const Doctor& doctor, const QString& issueDate, const Send& send,
                                          const std::function<void(const QString&)>& progress)
{
    resultreport::RunResult result;
    QStringList problems;
    const QString institution = kit::InstitutionName();
    for (const auto& [gridRow, cells] : rows) {
        ++result.marked;
        std::unique_ptr<report::Form> form = MakeCertificateForm();
        form->setText(QStringLiteral("ql_hosnme"), institution);
        form->report(QStringLiteral("QuickRep1")).onBeforePrint([](report::Report& rep) {
            report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
            logo.clearPicture();
            if (!G_LogoImage.isEmpty())
                logo.setPicture(G_LogoImage);
        });
        FillCertificate(*form, cells, ReadCertificate(cells), doctor, issueDate);
        const report::OutputResult out = send(report::layout(form->report(QStringLiteral("QuickRep1"))), cells);
        for (const report::Problem& p : out.problems)
            if (!problems.contains(p.text()))
                problems << p.text();
        if (out.outcome == report::Outcome::Failed) {
            result.error = out.error;
            break;
        }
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
