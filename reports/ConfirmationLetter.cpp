/*
 * Produces a letter confirming how many people of a company were examined within a period,
 * together with the visit list behind it. A CivilFilter selects the visits: ListConfirmationVisits
 * turns them into grid rows and PeriodOf finds the first and last day. Statement and EmployeeList
 * make the letter's two texts from such values, and ReadLetterSources adds the company and
 * institution data. The caller gathers these in a Letter, which FillLetter writes on a form from
 * MakeLetterForm. No state is kept here between calls.
 */
#include "reports/ConfirmationLetter.h"

#include "app/common/Utilities.h"
#include "app/kit/Institution.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Places.h"
#include "records/master/RIMCUSTMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "reports/ResultReportRules.h"
#include "reports/StampPicture.h"
#include <tuple>

namespace confirmation {

namespace {

using letterPlace = report::Place;
constexpr letterPlace::Kind CLbl = letterPlace::Label, CMem = letterPlace::Memo, CImg = letterPlace::Image,
                            CBox = letterPlace::Box;
constexpr unsigned char CFix = letterPlace::Fixed;

// One A4 page, millimetres from the band's top left.
const letterPlace kLetterPlaces[] = {
    {.name = "QRImage1", .x = 0, .y = 0, .w = 30, .h = 14, .kind = CImg},
    {.name = "lb_title", .x = 40, .y = 10, .w = 110, .h = 14, .kind = CLbl, .text = " 확   인   서 "},
    {.name = "bx_head", .x = 0, .y = 34, .w = 190, .h = 26, .kind = CBox},
    {.name = "lb_custnm", .x = 4, .y = 37, .w = 24, .h = 6, .kind = CLbl, .text = "회 사 명"},
    {.name = "ql_custnm",
     .x = 32,
     .y = 37,
     .w = 154,
     .h = 6,
     .kind = CLbl,
     .font = nullptr,
     .align = {},
     .flags = CFix},
    {.name = "lb_addres", .x = 4, .y = 45, .w = 24, .h = 6, .kind = CLbl, .text = "소 재 지"},
    {.name = "ql_addres",
     .x = 32,
     .y = 45,
     .w = 154,
     .h = 6,
     .kind = CLbl,
     .font = nullptr,
     .align = {},
     .flags = CFix},
    {.name = "lb_telsno", .x = 4, .y = 53, .w = 24, .h = 6, .kind = CLbl, .text = "전화번호"},
    {.name = "ql_telsno",
     .x = 32,
     .y = 53,
     .w = 154,
     .h = 6,
     .kind = CLbl,
     .font = nullptr,
     .align = {},
     .flags = CFix},
    {.name = "bx_memt01", .x = 0, .y = 64, .w = 190, .h = 24, .kind = CBox},
    {.name = "qm_memt01",
     .x = 4,
     .y = 67,
     .w = 182,
     .h = 18,
     .kind = CMem,
     .font = nullptr,
     .align = {},
     .flags = letterPlace::Wrap},
    {.name = "bx_memt02", .x = 0, .y = 92, .w = 190, .h = 130, .kind = CBox},
    {.name = "qm_memt02",
     .x = 4,
     .y = 95,
     .w = 182,
     .h = 124,
     .kind = CMem,
     .font = nullptr,
     .align = {},
     .flags = letterPlace::Wrap},
    {.name = "ql_prndat",
     .x = 60,
     .y = 230,
     .w = 70,
     .h = 7,
     .kind = CLbl,
     .font = nullptr,
     .align = report::Align::Center,
     .flags = CFix},
    {.name = "ql_hospnm",
     .x = 40,
     .y = 242,
     .w = 110,
     .h = 7,
     .kind = CLbl,
     .font = nullptr,
     .align = report::Align::Center,
     .flags = CFix},
    {.name = "ql_doctor",
     .x = 40,
     .y = 252,
     .w = 110,
     .h = 7,
     .kind = CLbl,
     .font = nullptr,
     .align = report::Align::Center,
     .flags = CFix},
    {.name = "QRImage3", .x = 152, .y = 246, .w = 18, .h = 18, .kind = CImg},
    {.name = "QRImage2", .x = 172, .y = 244, .w = 18, .h = 18, .kind = CImg},
};

}  // namespace

// Gives one row per visit, with cells addressed by the Conf column numbers. Package names need a
// second query for every visit, so the time grows with the number of visits.
QList<QStringList> ListConfirmationVisits(const schoolsheet::CivilFilter& f)
{
    RIMRESVMT r;
    const int n = r.ListByPackagePattern(f.from.toString(QStringLiteral("yyyyMMdd")),
                                         f.to.toString(QStringLiteral("yyyyMMdd")), f.EXMSBK, f.EXMTYP, f.EXMKND,
                                         f.EXMSEQ, {}, f.CUSTCD, {}, f.sortKey, f.direction);
    QList<QStringList> rows;
    // A count below zero is taken as no visits: nothing is reserved, the loop does not run and the
    // list comes back empty.
    rows.reserve(qMax(n, 0));
    for (int i = 0; i < n; ++i) {
        QStringList c(ConfColumns);
        c[ConfNumber] = QString::number(i + 1);
        c[ConfExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[ConfPatnum] = r.PATNUM[i];
        c[ConfName] = r.PATNME[i];
        std::tie(c[ConfSex], c[ConfAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[ConfExmdat] = r.EXMDAT[i];
        c[ConfExmsbk] = r.EXMSBK[i];
        c[ConfExmtyp] = r.EXMTYP[i];
        c[ConfExmknd] = r.EXMKND[i];
        c[ConfExmseq] = r.EXMSEQ[i];
        c[ConfOrddat] = r.ORDDAT[i];
        RIMRESVPT lines;
        const int m = lines.ListPackagesByType({.PATNUM = r.PATNUM[i],
                                                .EXMDAT = r.EXMDAT[i],
                                                .EXMSBK = r.EXMSBK[i],
                                                .EXMTYP = r.EXMTYP[i],
                                                .EXMKND = r.EXMKND[i],
                                                .EXMSEQ = r.EXMSEQ[i]},
                                               f.EXMKND);
        QStringList names;
        for (int j = 0; j < m; ++j)
            names << lines.PKGNME[j];
        // Packages "A" and "B" become "A+B". EmployeeList compares this joined text, so the order
        // in which the query returns the packages decides whether two visits share a group.
        c[ConfPackages] = names.join(u'+');
        rows << c;
    }
    return rows;
}

// The parts are zero-padded and a blank ends the text: 5 March 2024 gives "2024년 03월 05일 ".
QString LetterDate(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + d.toString(QStringLiteral("MM")) +
           QStringLiteral("월 ") + d.toString(QStringLiteral("dd")) + QStringLiteral("일 ");
}

// Both ends stay empty when the query finds no visit.
Period PeriodOf(const schoolsheet::CivilFilter& f)
{
    RIMRESVMT r;
    Period p;
    if (r.DateRangeByPackagePattern(f.from.toString(QStringLiteral("yyyyMMdd")),
                                    f.to.toString(QStringLiteral("yyyyMMdd")), f.EXMSBK, f.EXMTYP, f.EXMKND,
                                    f.EXMSEQ, f.CUSTCD) > 0) {
        p.first = resultreport::DashedDate(r.ORDDAT);
        p.last = resultreport::DashedDate(r.ORDDT2);
    }
    return p;
}

QString Statement(const Period& p, int visits, const QString& kindName, const QString& institution)
{
    return QStringLiteral("상기 회사는 ") + p.first + QStringLiteral("부터 ") + p.last + QStringLiteral("까지 총 ") +
           QString::number(visits) + QStringLiteral("명에 대하여 ") + kindName + QStringLiteral("건강진단을 ") +
           institution + QStringLiteral("에서 실시하였음을 확인합니다.");
}

// Groups neighbouring rows with the same package text under one heading: rows A with X, B with X
// and C with Y give "⊙ X ▶ A, B" and, on a new line, "⊙ Y ▶ C". Only neighbours are compared, so
// packages that return after others start a new heading, and the order of the rows matters.
QString EmployeeList(const QList<QStringList>& rows)
{
    QString text, previous;
    bool first = true;
    for (const QStringList& row : rows) {
        if (row.value(ConfPatnum).trimmed().isEmpty())
            continue;
        const QString packages = row.value(ConfPackages);
        // `first` is needed beside the comparison: `previous` starts empty, and a first row
        // without packages would otherwise join a group that has no heading.
        if (first || packages != previous) {
            if (!first)
                text += QStringLiteral("\r\n");
            text += QStringLiteral("⊙ ") + packages + QStringLiteral(" ▶ ") + row.value(ConfName);
            first = false;
        } else {
            text += QStringLiteral(", ") + row.value(ConfName);
        }
        previous = packages;
    }
    return text;
}

LetterSources ReadLetterSources(const QString& custcd)
{
    LetterSources s;
    RIMCUSTMT c;
    // A blank code skips the query, and a code not found leaves address and phone empty; the
    // institution is read in either case.
    if (!custcd.trimmed().isEmpty() && c.SelectByKey(custcd.trimmed(), QStringLiteral("1")) > 0) {
        s.address = c.ADDRS1.text() + u' ' + c.ADDRS2.text();
        s.phone = c.TELNO1;
    }
    s.institution = kit::InstitutionName();
    return s;
}

std::unique_ptr<report::Form> MakeLetterForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN140F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 11);
    // 277 mm is A4's 297 mm less 10 mm at top and bottom, in line with the 10 of the page setup.
    // The same margins leave 190 mm across, the width of the boxes in the table.
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 277);
    report::placeAll(band, std::begin(kLetterPlaces), std::end(kLetterPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 22).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    // The seal: a file of the logo folder, its name without any folder part.
    const QString seal = qvs::Config::value(QLatin1String(kSealSetting)).trimmed();
    // A name with a slash, a backslash or ".." is ignored, and the seal's place then gets no
    // picture. The name is appended directly, so G_LogoDir has to end with its own separator.
    if (!seal.isEmpty() && !seal.contains(u'/') && !seal.contains(u'\\') && !seal.contains(QStringLiteral("..")))
        form->setPicture(QStringLiteral("QRImage2"), G_LogoDir + seal);
    // Set in the handler so that a G_LogoImage loaded after the form was built still counts;
    // clearing first leaves the place empty without one.
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

// Expects a form from MakeLetterForm, as the places are found by name. The seal is not touched,
// since it belongs to the form and is the same for every letter, while the doctor's stamp changes
// with the letter.
void FillLetter(report::Form& f, const Letter& l)
{
    f.setText(QStringLiteral("ql_custnm"), l.workplace);
    f.setText(QStringLiteral("ql_addres"), l.address);
    f.setText(QStringLiteral("ql_telsno"), l.phone);
    f.setText(QStringLiteral("ql_prndat"), l.date);
    f.setText(QStringLiteral("ql_hospnm"), l.institution);
    f.setText(QStringLiteral("ql_doctor"), QStringLiteral("산업보건센터 소장 ") + l.doctorName);
    // A missing stamp leaves its place empty and is named after the print.
    f.image(QStringLiteral("QRImage3")).clearPicture();
    if (const QString file = stamppicture::PathOf(l.doctorCode); !file.isEmpty())
        f.setPicture(QStringLiteral("QRImage3"), file);
    f.setLines(QStringLiteral("qm_memt01"), {l.statement});
    // The separator must be the one EmployeeList writes, since each piece becomes a line of the
    // memo. An empty text gives a single empty line.
    f.setLines(QStringLiteral("qm_memt02"), l.employees.split(QStringLiteral("\r\n")));
}

}  // namespace confirmation
