// Times the after-care opinion of one workplace of 2,000 examinees (kind "02",
// three finding lines each, one with after-care codes): its rows built (target
// 2 s, with the statements per target), the print laid out and written to PDF
// (target under 2 minutes); then the workplace
// status tab of a year of special checkups (80 kind-"01" visits a day over 250
// days in 40 workplaces and three judging doctors; target under 10 s). Runs on an
// SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_opinion [days] [--one-by-one]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"
#include "reports/OpinionForms.h"
#include "reports/OpinionRows.h"
#include "reports/WorkplaceStatus.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Lays down two separate populations in one database, the opinion's examinees at workplace W01 and
// the special checkups at W10 to W49, and times one report on each. Rows are made inside the
// database by INSERT ... SELECT, first from the number table BENCHN and then from IMRESVMT itself,
// so the visits must be in place before anything that hangs on them. The opinion is built, laid
// out and written to PDF under one running timer, then the status rows are loaded. The command
// line switch reaches the measurement through a global.
constexpr int kOpinionExaminees = 2000;
// Must not exceed the count of numbers in BENCHN, which also supplies these visits. At 250 days it
// makes 20,000 visits.
constexpr int kSpecialPerDay = 80;
const QStringList kOpinionTables = {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMEXAMMT", "QVSITEMT", "IMJUDGMT",
                                    "IMJUDGPT", "IMJUDGNT", "IMJUDG7T", "IMPAKGMT", "IMOCODMT", "IMCUSTMT",
                                    "IMPITEMT", "IMPAKGDT"};
// Global because the function run for each engine is handed only a name, a connection and the
// days.
bool G_CompareOneByOne = false;  // --one-by-one: also the rows read a target at a time

void opFill(int days)
{
    db::TransactionScope tx;
    bench::numbers(kOpinionExaminees);
    // The opinion's workplace: 2,000 first rounds of kind "02" over March.
    bench::run(
        QStringLiteral("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, CUSTCD,"
                       " EXAMYY, PKGCOD, JUGDOT)"
                       " SELECT 'Q' || CAST(100000 + I AS TEXT), '202503' || CASE WHEN I % 20 < 9 THEN '0' ELSE '' END"
                       " || CAST(1 + I % 20 AS TEXT), '1', '1', '02', '1',"
                       " '202503' || CASE WHEN I % 20 < 9 THEN '0' ELSE '' END || CAST(1 + I % 20 AS TEXT),"
                       " 'D', 'W01', '2025', '02PK', 'DR1' FROM BENCHN"));
    // PATNUM is built by the same expression as in the visits, which is what joins the two tables.
    bench::run(
        QStringLiteral("INSERT INTO IMPATBAT (RESNO, PATNUM, PATNME, EMPNUM, DEPTNM, IPSADT)"
                       " SELECT '8001011' || CAST(100000 + I AS TEXT), 'Q' || CAST(100000 + I AS TEXT), '수검자',"
                       " 'E' || CAST(I AS TEXT), '생산부', '20150301' FROM BENCHN"));
    // The year of special checkups: kind "01" at 40 workplaces, three doctors.
    for (int d = 0; d < days; ++d)
        bench::run(
            QStringLiteral("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS,"
                           " CUSTCD, EXAMYY, PKGCOD, JUGDOT)"
                           " SELECT 'P' || CAST(%1 + I AS TEXT), '%2', '1', '1', '01', '1', '%2', 'D',"
                           " 'W' || CAST(10 + I % 40 AS TEXT), '2025', '01PK', 'DR' || CAST(I % 3 AS TEXT)"
                           " FROM BENCHN WHERE I < %3")
                .arg(200000 + d * kSpecialPerDay)
                .arg(bench::Year().day(d))
                .arg(kSpecialPerDay));
    // Each special visit has a patient number of its own, so the visits can be read as a list of
    // examinees without DISTINCT. Day 1 starts at 200000 + 80, which gives "P200080" and the RESNO
    // "8001011200080". Starting at 200000 keeps these clear of the opinion's numbers, which begin
    // at 100000, and SUBSTR relies on six digits.
    bench::run(
        QStringLiteral("INSERT INTO IMPATBAT (RESNO, PATNUM, PATNME, SEXTYP)"
                       " SELECT '8001011' || SUBSTR(PATNUM, 2, 6), PATNUM, 'name', 'M' FROM IMRESVMT"
                       " WHERE EXMKND = '01'"));
    // Put in as %1 both for the target columns and for the SELECT, so each dependent row copies
    // the full key of its visit.
    const QString key = QStringLiteral("PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ");
    // The code is "K" and the kind, "K01" or "K02", and has to match the packages put into
    // IMPAKGMT below.
    bench::run(QStringLiteral("INSERT INTO IMRESVPT (%1, PKGCOD, PKGNME, PKGTYP, ORDDAT, EXAMYY)"
                              " SELECT %1, 'K' || EXMKND, 'K' || EXMKND, EXMKND, ORDDAT, EXAMYY FROM IMRESVMT")
                   .arg(key));
    // Each visit of both populations gets all three findings, so 22,000 visits at 250 days make
    // 66,000 rows in IMJUDGMT.
    for (const auto& [code, type] : {std::pair{"J01", "D2"}, std::pair{"J02", "C1"}, std::pair{"J03", "D1"}}) {
        bench::run(QStringLiteral("INSERT INTO IMJUDGPT (JUGCOD, JUGNME, SELTYP) VALUES ('%1', '%1', 'Y')")
                       .arg(QLatin1String(code)));
        // WOKCOD "W2" is the code that gets its name from the "WOK" row of IMOCODMT below.
        bench::run(
            QStringLiteral("INSERT INTO IMJUDGMT (%1, ORDDAT, JUGCOD, JUGNME, JUGTYP, PKGTYP, JUGTXT, WOKCOD, EXAMYY)"
                           " SELECT %1, ORDDAT, '%2', 'finding %2', '%3', EXMKND, 'measures', 'W2', '2025'"
                           " FROM IMRESVMT")
                .arg(key, QLatin1String(code), QLatin1String(type)));
        // Stands inside the loop, so each of the three findings has such a row on each visit.
        bench::run(QStringLiteral("INSERT INTO IMJUDGNT (%1, ORDDAT, JUGCOD, NOXTYP, NOXCOD, NOXNME, EXAMYY)"
                                  " SELECT %1, ORDDAT, '%2', '2', 'MAN03', '추적검사', '2025' FROM IMRESVMT")
                       .arg(key, QLatin1String(code)));
    }
    // Kind "01" gets group "11" and kind "02" gets "15". Both sides are wrapped in QLatin1String
    // so that the text is compared and not the pointers.
    for (const char* kind : {"01", "02"})
        bench::run(
            QStringLiteral("INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, PKGNME, GRPTYP)"
                           " VALUES ('2025', '1', 'K%1', 'K%1', '%2')")
                .arg(QLatin1String(kind), QLatin1String(QLatin1String(kind) == QLatin1String("01") ? "11" : "15")));
    bench::run(QStringLiteral("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME) VALUES ('WOK', 'W2', '나')"));
    // DR0 to DR2 cover the I % 3 of the special visits, and DR1 is also the doctor of the
    // opinion's visits.
    for (int dr = 0; dr < 3; ++dr)
        bench::run(
            QStringLiteral("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME) VALUES ('DOT', 'DR%1', '의사%1')").arg(dr));
    bench::run(QStringLiteral(
        "INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, STADAT) VALUES ('W01', '1', '한국상사', '20200101')"));
    // The same 40 codes as 10 + I % 40 gives in the visits, so each workplace has two special
    // visits a day.
    for (int w = 10; w < 50; ++w)
        bench::run(QStringLiteral("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, JBGSCD, STADAT)"
                                  " VALUES ('W%1', '1', 'workplace %1', '3020', '20200101')")
                       .arg(w));
    // Twenty items a visit; "J01" stands on a flagged number and a flagged text.
    for (int item = 0; item < 20; ++item)
        bench::run(
            QStringLiteral("INSERT INTO IMEXAMMT (%1, ORDDAT, ORDNUM, EXMCOD, RSLTYP, RESLT1, RESLT2, JUGTYP, EXAMYY)"
                           " SELECT %1, ORDDAT, %2, 'E%2', '%3', '%4', %5, '%6', '2025' FROM IMRESVMT"
                           " WHERE EXMKND = '02'")
                .arg(key)
                .arg(item)
                .arg(QLatin1String(item == 1 ? "T" : "D"), QLatin1String(item == 1 ? "see text" : "12"),
                     QLatin1String(item == 1 ? "'long result text'" : "NULL"),
                     QLatin1String(item < 2 ? "C" : "A")));
    // One row for each item code E0 to E19. The value 12 lies inside the limits 1 to 99, so in
    // this data the flag on E0 comes from its JUGTYP "C" alone.
    for (int item = 0; item < 20; ++item)
        bench::run(QStringLiteral("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, MALELP, MALEHP, FELELP, FELEHP)"
                                  " VALUES ('2025', 'E%1', 'item %1', '1', '99', '1', '99')")
                       .arg(item));
    // E0 and E1 are the two items filled with "C", and J02 and J03 get no items.
    for (const char* item : {"E0", "E1"})
        bench::run(QStringLiteral("INSERT INTO IMPITEMT (GRPCOD, JUGCOD, EXMCOD) VALUES ('EXM', 'J01', '%1')")
                       .arg(QLatin1String(item)));
    // Comes after the last insert that selects from BENCHN, and before the commit, so the helper
    // table is gone from the database that is measured.
    bench::run(QStringLiteral("DROP TABLE BENCHN"));
    tx.commit();
    // Run once the rows are committed, so the planner knows the sizes before the first timed
    // query.
    bench::run(QStringLiteral("ANALYZE"));
}

void opBench(const QString& name, const db::ConnectionSpec& connection, int days)
{
    const double filled = bench::filledDatabase(connection, kOpinionTables, [days] { opFill(days); });
    std::printf("%s: %d opinion examinees, %d special visits, filled in %.1f s\n", qPrintable(name), kOpinionExaminees,
                days * kSpecialPerDay, filled);

    // Chosen to take in all 2,000 opinion visits and none of the special ones, which differ in
    // kind and workplace. A change to the dates, kind or workplace in the fill has to be made here
    // too.
    opinion::OpinionFilter f;
    f.fromDate = QStringLiteral("20250301");
    f.toDate = QStringLiteral("20250331");
    f.EXMKND = QStringLiteral("02");
    f.CUSTCD = QStringLiteral("W01");
    f.EXAMYY = QStringLiteral("2025");
    const db::Session& session = db::Databases::session(QStringLiteral("QVSOCSD"));
    // An extra measurement with its own timer and counter, whose names hide those of the main one
    // below.
    if (G_CompareOneByOne) {
        const long long before = session.statementCount();
        QElapsedTimer t;
        t.start();
        opinion::RecordSource source(true);
        const opinion::OpinionDocument doc = opinion::BuildOpinion(f, source);
        std::printf("  opinion, a target at a time: %lld rows built in %.2f s, %.1f statements per target\n",
                    qlonglong(doc.rows.size()), t.elapsed() / 1000.0,
                    double(session.statementCount() - before) / std::max(1, doc.targetCount));
    }
    const long long before = session.statementCount();
    QElapsedTimer t;
    // Started before the source is constructed, so whatever that loads counts towards the build.
    t.start();
    opinion::RecordSource source;
    const opinion::OpinionDocument doc = opinion::BuildOpinion(f, source);
    const double built = t.elapsed() / 1000.0;
    // The divisor is at least 1, so a run that finds no targets prints a figure instead of
    // dividing by zero.
    const double perTarget = double(session.statementCount() - before) / std::max(1, doc.targetCount);
    opinion::OpinionPrint p;
    p.layout = opinion::LayoutFor(false, f.EXMKND);
    p.workplace = QStringLiteral("한국상사");
    p.firstDate = doc.firstDate;
    p.lastDate = doc.lastDate;
    p.issueDate = QDate(2025, 6, 1);
    const auto form = opinion::MakeOpinionForm(p, doc);
    const report::Document pages = report::layout(*form);
    // The timer is not restarted, so the times add up: built 1.5 s and laid 4.0 s mean 2.5 s for
    // the layout. The total set against 120 s thus includes building the rows.
    const double laid = t.elapsed() / 1000.0;
    // The directory and the PDF in it are removed when the function returns. A failed write is
    // printed as FAILED and the run goes on.
    QTemporaryDir dir;
    const report::PdfResult pdf = report::writePdf(pages, dir.filePath(QStringLiteral("opinion.pdf")));
    const double total = t.elapsed() / 1000.0;
    std::printf("  opinion: %lld rows of %d targets built in %.2f s (target 2 s), %.3f statements per target\n",
                qlonglong(doc.rows.size()), doc.targetCount, built, perTarget);
    std::printf("  print: %d pages laid out by %.1f s, PDF %s by %.1f s (target < 120 s)\n", pages.pageCount(), laid,
                pdf.ok ? "written" : "FAILED", total);

    wstatus::StatusFilter s;
    s.fromDate = QStringLiteral("20250101");
    s.toDate = QStringLiteral("20251231");
    s.EXMKND = QStringLiteral("01");
    s.EXAMYY = QStringLiteral("2025");
    s.hospital = QStringLiteral("한국병원");
    s.cycle = QStringLiteral("1년");
    // The result is thrown away here, so the line below loads the rows once more, untimed, to
    // count them. The time is in milliseconds and is divided by 1000 for printing.
    const double status = bench::best(1, [&](int) { (void)wstatus::LoadWorkplaceStatus(s); }, 2);
    std::printf("  status tab: %lld rows in %.2f s (target < 10 s)\n",
                qlonglong(wstatus::LoadWorkplaceStatus(s).size()), status / 1000);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Laying out text and painting a PDF need Qt's fonts, which a QCoreApplication does not
    // provide.
    QGuiApplication app(argc, argv);
    // The switch may stand anywhere among the arguments, and once found it stays on.
    for (int i = 1; i < argc; ++i)
        G_CompareOneByOne = G_CompareOneByOne || qstrcmp(argv[i], "--one-by-one") == 0;
    return runDaysOnEachEngine(QStringLiteral("opinion"), argc, argv, opBench);
}
