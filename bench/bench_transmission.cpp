// Times the transmission sets, the corporation file queries and the labour-office
// tables on a year of data: 240 visits a day over 250 days (60,000 visits of kinds
// "01" and "11" in 40 workplaces, one in nine of the second round), 25 item rows
// each (1.5 million), a finding with its harmful-agent row per visit. Every
// operation runs for one workplace over the year and prints its row count and
// time, the median of five beside the same statements through the engine's own
// interface. More days pack more visits into the year (750: three years' rows),
// so a list's time shows how it grows with its rows; "--three-years" runs again
// over three times the days and prints each time beside the first's. Runs on an
// SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_transmission [days] [--three-years]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "bench/BenchFloor.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/claims/IIMRESVMT.h"
#include "records/claims/RIMTONGMT2.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/claims/TransmissionTabs.h"
#include "screens/claims/TransmissionVisit.h"

namespace {

// The year of data is built mostly with INSERT ... SELECT, so the engine multiplies a few helper
// rows into the large tables, and a fixed list of read calls is then timed on it. trFill writes
// the visits first, because the package, item and judgement rows are selected back out of
// IMRESVMT. trBench passes that fill to bench::filledDatabase and then runs its table of labelled
// calls, and main has trBench called for the engines and day counts. The fill and the calls meet
// only through literals such as W10, S01, OY211, U01 and 2025, so a change to one side must be
// made on the other.
constexpr int kVisitsPerDay = 240;
constexpr int kItemsPerVisit = 25;
// The fill writes no rows to IMEXRAYT, IMPOLL1T, IMPOLTOT and IMEXAMIT; the other tables here get
// theirs in trFill.
const QStringList kTables = {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMEXAMMT", "IMEXRAYT", "QVSITEMT", "IMJUDGMT",
                             "IMJUDGPT", "IMJUDGNT", "IMPAKGMT", "IMPAKGDT", "IMOCODMT", "IMCUSTMT", "IMPOLL1T",
                             "IMPOLTOT", "MEANOXMT", "IMEXAMIT"};

void trFill(int days)
{
    // One transaction spans all the inserts and the helper tables, so SQLite does not commit after
    // each statement.
    db::TransactionScope tx;
    bench::numbers(kVisitsPerDay);
    for (int d = 0; d < days; ++d) {
        const QString day = bench::Year().day(d);
        // This is an SQL expression, not a value, so it goes into the SELECTs unquoted. The offset
        // moves on by 240 a day, which gives a visit its own examinee: I = 5 on day 1 becomes
        // P100245. The IMPATBAT insert reuses the expression so that both tables agree on the
        // number.
        const QString patnum = QStringLiteral("'P' || CAST(%1 + I AS TEXT)").arg(100000 + d * kVisitsPerDay);
        bench::run(
            QStringLiteral("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS,"
                           " CUSTCD, EXAMYY, PKGCOD, NATITP, JUGDOT)"
                           " SELECT %1, '%2', '1', '1', CASE WHEN I % 3 = 0 THEN '11' ELSE '01' END,"
                           " CASE WHEN I % 9 = 5 THEN '2' ELSE '1' END, '%2', 'D',"
                           " 'W' || CAST(10 + I % 40 AS TEXT), '2025', 'S01', 'Y', 'DR1' FROM BENCHN")
                .arg(patnum, day));
        // Seven fixed digits and the six of the running number make a RESNO of 13 characters. The
        // number keeps six digits up to about 3,700 days.
        bench::run(QStringLiteral("INSERT INTO IMPATBAT (RESNO, PATNUM, PATNME, SEXTYP, IPSADT)"
                                  " SELECT '8001011' || CAST(%1 + I AS TEXT), %2, 'name',"
                                  " CASE WHEN I % 2 = 0 THEN 'M' ELSE 'F' END, '20150301' FROM BENCHN")
                       .arg(100000 + d * kVisitsPerDay)
                       .arg(patnum));
    }
    // The text serves as both the column list of an INSERT and the list of its SELECT, so the two
    // cannot fall out of order.
    const QString key = QStringLiteral("PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ");
    bench::run(QStringLiteral("INSERT INTO IMRESVPT (%1, PKGCOD, PKGTYP, ORDDAT, EXAMYY)"
                              " SELECT %1, 'S01', '01', ORDDAT, EXAMYY FROM IMRESVMT")
                   .arg(key));
    // A visit's item rows are written together, as reception writes them.
    bench::run(QStringLiteral("CREATE TABLE BENCHI (N INTEGER, CODE TEXT)"));
    for (int n = 1; n <= kItemsPerVisit; ++n)
        bench::run(QStringLiteral("INSERT INTO BENCHI (N, CODE) VALUES (%1, '%2')")
                       .arg(n)
                       .arg(n == 1 ? QStringLiteral("OY211") : QStringLiteral("L%1").arg(n, 4, 10, QLatin1Char('0'))));
    // The join has no condition on purpose: it pairs each visit with all 25 rows of BENCHI, so
    // 60,000 visits make 1,500,000 rows.
    bench::run(QStringLiteral("INSERT INTO IMEXAMMT (%1, ORDDAT, ORDNUM, EXMCOD, KNDTYP, RSLTYP, RESLT1, EXAMYY)"
                              " SELECT V.PATNUM, V.EXMDAT, V.EXMSBK, V.EXMTYP, V.EXMKND, V.EXMSEQ, V.ORDDAT, I.N, I.CODE,"
                              " '01', 'D', '12.5', '2025' FROM IMRESVMT V, BENCHI I"
                              " ORDER BY V.ORDDAT, V.PATNUM, V.EXMSEQ, I.N")
                   .arg(key));
    bench::run(QStringLiteral("DROP TABLE BENCHI"));
    for (int n = 1; n <= kItemsPerVisit; ++n) {
        // The codes must be spelled as in BENCHI above, OY211 and then L0002 to L0025, or the item
        // rows would have no master row to join.
        const QString code = n == 1 ? QStringLiteral("OY211") : QStringLiteral("L%1").arg(n, 4, 10, QLatin1Char('0'));
        // The result 12.5 written to the item rows lies within both pairs of limits, 10 to 20 and
        // 5 to 15.
        bench::run(
            QStringLiteral("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, NATAMT, INSCOD, RSLTYP, MALELP, MALEHP,"
                           " FELELP, FELEHP) VALUES ('2025', '%1', '%1', 1000, 'I%2', 'D', '10', '20', '5', '15')")
                .arg(code)
                .arg(n));
        bench::run(
            QStringLiteral("INSERT INTO IMPAKGDT (EXAMYY, EXMSEQ, PKGCOD, EXMCOD) VALUES ('2025', '1', 'S01', '%1')")
                .arg(code));
    }
    bench::run(
        QStringLiteral("INSERT INTO IMJUDGPT (JUGCOD, JUGNME, INSCD1, INSCD2, DISCOD) VALUES"
                       " ('J01', 'J01', 'K01', 'M01', 'DIS001')"));
    // First-round visits get R1 and the others C1, all under J01, the one code put into IMJUDGPT.
    bench::run(QStringLiteral("INSERT INTO IMJUDGMT (%1, ORDDAT, JUGCOD, JUGTYP, PKGTYP, RELCOD)"
                              " SELECT %1, ORDDAT, 'J01', CASE WHEN EXMSEQ = '1' THEN 'R1' ELSE 'C1' END, '01', 'RL1'"
                              " FROM IMRESVMT")
                   .arg(key));
    bench::run(QStringLiteral("INSERT INTO IMJUDGNT (%1, ORDDAT, JUGCOD, NOXTYP, NOXCOD, EXAMYY)"
                              " SELECT %1, ORDDAT, 'J01', '1', 'N01', '2025' FROM IMRESVMT")
                   .arg(key));
    bench::run(
        QStringLiteral("INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, NOXCOD, GRPTYP) VALUES ('2025', '1', 'S01',"
                       " 'N01', '03')"));
    // N01 is the NOXCOD of package S01 and here a PKGCOD of its own under EXMSEQ 2. Its INSCOD F01
    // is the one MEANOXMT gives for N01.
    bench::run(
        QStringLiteral("INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, INSCOD, GRPTYP, EXMTRM) VALUES ('2025', '2',"
                       " 'N01', 'F01', '03', '12')"));
    bench::run(QStringLiteral("INSERT INTO MEANOXMT (NOXCOD, INSCOD, NOXGR2) VALUES ('N01', 'F01', 'G1')"));
    // The codes form a chain: a workplace's INDCOD A01 leads to the IND row, whose DTLTYP U01
    // names the UPG row. The labour office list is asked for that same U01.
    bench::run(
        QStringLiteral("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLTYP) VALUES ('IND', 'A01', 'ind', 'U01'),"
                       " ('UPG', 'U01', 'group', NULL), ('SIZ', '1', 'size', NULL), ('KND', '01', 'kind', NULL)"));
    // W10 to W49 are exactly the codes that 10 + I % 40 gives the visits, so the two ranges have
    // to change together.
    for (int w = 10; w < 50; ++w)
        bench::run(
            QStringLiteral("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, SAUPNO, REQTYP, MOLTYP, INDCOD, SIZTYP,"
                           " NATITP) VALUES ('W%1', '1', 'workplace %1', '%1', 'Y', 'Y', 'A01', '1', 'Y')")
                .arg(w));
    bench::run(QStringLiteral("DROP TABLE BENCHN"));
    tx.commit();
    // The planner gets its statistics from the full tables; gathered before the fill they would
    // describe empty ones.
    bench::run(QStringLiteral("ANALYZE"));
}

void trBench(const QString& name, const db::ConnectionSpec& connection, int days)
{
    const double filled = bench::filledDatabase(connection, kTables, [days] { trFill(days); });
    std::printf("%s: %d visits over %d days, %d item rows, filled in %.1f s; ms per call, median of 5:\n",
                qPrintable(name),
                days * kVisitsPerDay, days, days * kVisitsPerDay * kItemsPerVisit, filled);
    // W10 receives 6 of a day's 240 visits, so 250 days give these filters 1,500 visits. Both hold
    // the same values because the two groups of queries take different types.
    const TransmissionFilter f{.ORDDAT = "20250101", .ORDDT2 = "20251231", .CUSTCD = "W10", .EXAMYY = "2025"};
    const LabourOfficeFilter l{.ORDDAT = "20250101", .ORDDT2 = "20251231", .CUSTCD = "W10", .EXAMYY = "2025"};
    const std::vector<std::pair<const char*, std::function<int()>>> ops = {
        {"claim amounts", [&] { return IIMRESVMT().SelectClaimAmounts(f); }},
        {"claim workplaces", [&] { return IIMRESVMT().SelectClaimWorkplaces(f); }},
        {"examinee details", [&] { return IIMRESVMT().SelectClaimExamineeDetails(f); }},
        {"judgements", [&] { return IIMRESVMT().SelectClaimJudgements(f); }},
        {"results", [&] { return IIMRESVMT().SelectClaimResults(f); }},
        {"item answers", [&] { return IIMRESVMT().SelectClaimItemExaminees(f, "OY211"); }},
        {"questionnaire", [&] { return IIMRESVMT().SelectClaimQuestionnaire(f); }},
        {"corporation workplaces", [&] { return RIMTONGMT2().SelectCorporationWorkplaces("2025", "", "W10"); }},
        {"corporation examinees",
         [&] { return RIMTONGMT2().SelectCorporationExaminees("2025", "20250101", "20251231", "", "W10"); }},
        {"corporation judgements",
         [&] { return RIMTONGMT2().SelectCorporationJudgements("2025", "20250101", "20251231", "", "W10"); }},
        {"corporation results",
         [&] { return RIMTONGMT2().SelectCorporationResults("2025", "20250101", "20251231", "", "W10"); }},
        {"labour office per workplace", [&] { return RIMTONGMT2().SelectLabourOfficeWorkplaces(l); }},
        {"labour office per industry", [&] { return RIMTONGMT2().SelectLabourOfficeByIndustry(l); }},
        {"labour office list", [&] { return RIMTONGMT2().SelectLabourOfficeWorkplaceList(l, "U01"); }},
        {"findings tab", [&] { return int(trx::LoadFindings(f, "H0001").size()); }},
        {"visit sets of the workplace",
         [&] {
             // The filter is copied because f is const and shared with the other calls. Y is the
             // NATITP that the fill gives both visits and workplaces.
             TransmissionFilter y = f;
             y.NATITP = "Y";
             const trx::VisitSets sets = trx::VisitSets::read(y, true);
             return sets.set(2).PATNUM.count();
         }},
        {"listed visits of the workplace",
         [&] {
             return RIMRESVMT().ListForInsurerClaim("20250101", "20251231", {}, {}, {}, {}, {}, "W10", "2025", "Y");
         }},
        {"file lines of the workplace",
         [&] {
             // A new run is made inside the call, so visits collected in one round do not add to
             // the next round's count. The fixed today keeps the result independent of the date of
             // the run.
             trx::InsurerFileRun run{.today = "20260105", .careCode = "H0001", .year = "2025", .subsidised = true};
             QStringList row(25);
             row[1] = "2025";
             trx::CollectWorkplaces(run, {{row, "W10"}}, {.ORDDAT = "20250101", .ORDDT2 = "20251231"});
             return int(run.visits.size());
         }},
    };
    // The timing repeats the call and rows is overwritten each time, so the count printed is that
    // of the last repetition.
    for (const auto& [label, call] : ops) {
        int rows = 0;
        bench::printWithFloor(label, bench::timeWithFloor(connection, [&] { rows = call(); }));
        std::printf("    (%d rows)\n", rows);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The calls build no widgets, so the core application object is enough and no display platform
    // has to be set.
    QCoreApplication app(argc, argv);
    return runDaysOnEachEngine(QStringLiteral("transmission"), argc, argv, trBench);
}
