// Times the insurer claim screen on a year of general visits (240 a day over 250
// days, 60,000 visits of five doctors, one in ten without an insurance-card
// number) and one claim of 2,000 examinees in 20 units with their built records:
// the doctor sums, a doctor's visits and the card list of the year (target under
// 1 s each), "생성" over the claim (its records built anew, target 0.5 s per
// 1,000 examinees, with the statements it sends per examinee), the claim's units
// tab, and its claim files written to both folders (target a few seconds); then
// the same visits as one cancer claim and its "생성" (the same target). Runs on
// an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_insurer_claims [days]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "platform/core/Config.h"
#include "screens/claims/CardNumbers.h"
#include "screens/claims/ClaimBuild.h"
#include "screens/claims/ClaimUnits.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QStringList kInsurerTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT",
                                    "IMREQUMT", "IMREQUET", "IMREQUDT", "IMPOL00T", "IMJUDGMT", "IMJUDGPT",
                                    "IMJUDGNT", "IMEXRAYT", "IMUSERMT", "IMPOLO7T", "IMPOLL7T", "IMJUDG7T",
                                    "IMCANGMT", "IMCANGNT", "IMCANCCT", "IMCANCNT", "IMCANHMT", "IMCANHNT",
                                    "IMCANMAT", "IMCANMNT", "IMCANUMT", "IMPOL04T", "IMRESVPT", "IMPAKGMT",
                                    "IMEXAMAT"};
const QString kBenchClaim = QStringLiteral("202501300001");
const QString kBenchCancerClaim = QStringLiteral("202501300002");
constexpr int kClaimed = 2000;
constexpr int kPerUnit = 100;

QString insurerRecord(char type)
{
    return QString(QChar::fromLatin1(type)) + QString(898, u'0') + u'E';
}

void insurerFill(const bench::Year& y)
{
    db::TransactionScope tx;
    bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM"}, {"H0001", "1", "한빛산업"});
    bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "DTLTYP", "USETYP"}, {"HOS", "H01", "한빛병원", "12345678", "Y"});
    for (int d = 0; d < 5; ++d)
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "USETYP"},
                   {"DOT", QStringLiteral("D%1").arg(d), QStringLiteral("의사%1").arg(d), "Y"});
    bench::fillExaminees(y.examinees);
    bench::fillVisits(y, [](IMRESVMTRow& r, int, int, int v) {
        bench::examinedVisit(r);
        r.PKGCOD = QStringLiteral("0201");
        r.PKGNME = QStringLiteral("일반검진");
        r.INSAMT = QStringLiteral("20000");
        r.INSTP1 = r.INSTP2 = QStringLiteral("1");
        r.INSUNO = v % 10 == 9 ? QString() : QStringLiteral("%1").arg(v, 11, 10, QLatin1Char('0'));
        r.JUGDOT = QStringLiteral("D%1").arg(v % 5);
        r.JUGDAT = r.ORDDAT;
        if (v < kClaimed) {
            r.URQNUM = kBenchClaim;
            r.URQDAT = QStringLiteral("20250131");
            r.URQAMT = r.INSAMT;
        }
    }, [](const IMRESVMTRow& r, int, int, int v) {
        if (v >= kClaimed)
            return;
        const QString unit = QStringLiteral("2501%1").arg(31 * 100 + v / kPerUnit + 1, 4, 10, QLatin1Char('0'));
        bench::put("IMREQUDT",
                   {"REQKND", "REQNUM", "URQNUM", "PATNUM", "REQAMT", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ",
                    "RESLT1", "RESLT2"},
                   {"1", kBenchClaim, unit, r.PATNUM, "20000", r.EXMDAT, r.EXMSBK, r.EXMTYP, r.EXMKND, r.EXMSEQ,
                    insurerRecord('2'), insurerRecord('4')},
                   {"REQAMT"});
        if (v % kPerUnit == 0)
            bench::put("IMREQUET", {"REQKND", "REQNUM", "URQNUM", "REQAMT", "REQCNT", "REMARK", "USETYP"},
                       {"1", kBenchClaim, unit, "2000000", "100", insurerRecord('1'), "Y"}, {"REQAMT"});
    });
    bench::put("IMREQUMT", {"REQGRP", "REQNUM", "REQDAT", "REQTYP", "REQAMT", "REQCNT", "EXMKND", "TRQAMT"},
               {"1", kBenchClaim, "20250131", "1", "40000000", "2000", "", "0"}, {"REQAMT", "TRQAMT"});
    // Resident numbers with a birth date, for the ages of the records: the claim's
    // examinees (all 20,000 took two minutes on PostgreSQL, its indexes of the
    // number's grams rewritten row by row).
    db::Databases::session(QStringLiteral("QVSOCSD"))
        .run(QStringLiteral("UPDATE IMPATBAT SET RESNO = '800101' || SUBSTR(RESNO, 7, 7)"
                            " WHERE PATNUM IN (SELECT PATNUM FROM IMRESVMT WHERE URQNUM = '%1')")
                 .arg(kBenchClaim));
    tx.commit();
    db::Databases::session(QStringLiteral("QVSOCSD")).run(QStringLiteral("ANALYZE"));
}

// The same 2,000 visits as one cancer claim: each with a stomach result of one
// finding and a questionnaire, the other sections left empty.
void cancerFill()
{
    db::TransactionScope tx;
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    s.run(QStringLiteral("UPDATE IMRESVMT SET PKGCOD = '0104', CANTP1 = '2', URQNUM = '%1' WHERE URQNUM = '%2'")
              .arg(kBenchCancerClaim, kBenchClaim));
    const QString key = QStringLiteral("PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");
    s.run(QStringLiteral("INSERT INTO IMCANGMT (%1, CANDT1, CANTP1, JUGTYP, JUGDAT, JUGDOT, REQTYP) SELECT %1, "
                         "ORDDAT, '1', 'A', ORDDAT, JUGDOT, 'Y' FROM IMRESVMT WHERE URQNUM = '%2'")
              .arg(key, kBenchCancerClaim));
    s.run(QStringLiteral("INSERT INTO IMCANGNT (%1, ORDTYP, JUGCOD, LESCOD, CANDAT, JUGNME) SELECT %1, '1', "
                         "'G01', 'C02', ORDDAT, '위염' FROM IMRESVMT WHERE URQNUM = '%2'")
              .arg(key, kBenchCancerClaim));
    s.run(QStringLiteral("INSERT INTO IMPOL04T (%1, QUE011, QUE031) SELECT %1, '1', 'YNNNNN' FROM IMRESVMT "
                         "WHERE URQNUM = '%2'")
              .arg(key, kBenchCancerClaim));
    bench::put("IMREQUMT", {"REQGRP", "REQNUM", "REQDAT", "REQTYP", "REQAMT", "REQCNT", "EXMKND", "PKGCOD", "TRQAMT"},
               {"3", kBenchCancerClaim, "20250131", "1", "40000000", "2000", "", "N", "0"}, {"REQAMT", "TRQAMT"});
    tx.commit();
    s.run(QStringLiteral("ANALYZE"));
}

// A "생성" run: its time per 1,000 examinees beside the target and the statements
// it sends per examinee.
void reportBuild(const char* what, const std::function<insclaim::BuildRun()>& build)
{
    const db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    const long long before = s.statementCount();
    insclaim::BuildRun built;
    const int repeats = 3;  // the best of three runs, the statements of all three
    const double ms = bench::best(1, [&](int) { built = build(); }, repeats);
    const double statements = double(s.statementCount() - before) / repeats / std::max(1, built.lines);
    const double perThousand = ms / std::max(1, built.lines);  // ms per examinee = s per 1,000
    std::printf("  %-40s %.3f s, %.3f s per 1,000 examinees (target 0.5 s), %.2f statements per examinee, "
                "%d lines%s%s\n",
                what, ms / 1e3, perThousand, statements, built.lines, perThousand <= 0.5 ? "" : "  NOT met",
                built.ok ? "" : qPrintable(QStringLiteral(", ") + built.message));
}

void benchCancerBuild()
{
    using namespace insclaim;
    cancerFill();
    ClaimRow claim;
    claim.reqnum = kBenchCancerClaim;
    claim.reqtyp = QStringLiteral("1");
    claim.healtp = QStringLiteral("N");
    reportBuild("cancer \"생성\" over the claim", [&] {
        return buildCancerClaim(claim, {.businessYear = QStringLiteral("2025"),
                                        .claimDate = QStringLiteral("20250131"),
                                        .closingDate = QStringLiteral("20251215"),
                                        .corporationCode = QStringLiteral("H0613")});
    });
}

void benchInsurer(const QString& name, const db::ConnectionSpec& connection, int days)
{
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), kInsurerTables);
    bench::Year y;
    y.days = days;
    QElapsedTimer filling;
    filling.start();
    insurerFill(y);
    std::printf("%s: %d visits over %d days, a claim of %d in %d units, filled in %.1f s\n", qPrintable(name),
                y.visits(), days, kClaimed, kClaimed / kPerUnit, double(filling.elapsed()) / 1000);

    using namespace insclaim;
    const Family& general = familyOf(Kind::General);
    Filters f;
    f.orddat = y.day(0);
    f.orddt2 = y.day(days - 1);
    f.exmseq = QStringLiteral("1");
    f.examyy = QStringLiteral("2025");
    std::vector<DoctorRow> doctors;
    const double sums = bench::best(1, [&](int) { doctors = loadDoctorSums(general, f); });
    std::printf("  %-40s %.3f s (target under 1 s), %zu rows\n", "doctor sums of the year", sums / 1e3,
                doctors.size());
    if (doctors.empty())
        return;
    Candidates visits;
    const double listed = bench::best(1, [&](int) { visits = loadCandidates(general, f, doctors.front()); });
    std::printf("  %-40s %.3f s (target under 1 s), %zu visits\n", "one doctor's visits of the year", listed / 1e3,
                visits.rows.size());
    std::vector<CandidateRow> cards;
    const double carded = bench::best(1, [&](int) { cards = loadCardList(f, CardFilter::Without, {}); });
    std::printf("  %-40s %.3f s (target under 1 s), %zu visits\n", "visits without a card number", carded / 1e3,
                cards.size());

    ClaimRow claim;
    claim.reqnum = kBenchClaim;
    claim.reqtyp = QStringLiteral("1");
    claim.highestRound = QStringLiteral("1");
    reportBuild("\"생성\" over the claim", [&] {
        return buildGeneralClaim(claim, {.businessYear = QStringLiteral("2025"),
                                         .claimDate = QStringLiteral("20250131"),
                                         .closingDate = QStringLiteral("20251215"),
                                         .corporationCode = QStringLiteral("H0613")});
    });
    UnitsTab tab;
    const double loaded = bench::best(1, [&](int) { tab = loadUnitsTab(general, claim, false); });
    std::printf("  %-40s %.3f s, %zu units, %zu examinees\n", "units tab of the claim", loaded / 1e3,
                tab.units.size(), tab.examinees.size());
    QTemporaryDir folder;
    qvs::Config::setValue(QStringLiteral("DataFolder"), folder.path());
    FileRun run;
    const double written = bench::best(1, [&](int) {
        run = writeClaimFiles(general, claim, planClaimFiles(general, claim, QStringLiteral("2025")));
    });
    std::printf("  %-40s %.3f s (target a few seconds)\n", "claim files of the claim", written / 1e3);
    std::printf("  %d files written%s\n", run.written, run.ok ? "" : qPrintable(QStringLiteral(", ") + run.message));
    benchCancerBuild();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int days = benchDays(argc, argv);
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    onEachEngine(QStringLiteral("insurer_claims"), [&](const QString& engine, const db::ConnectionSpec& connection) {
        benchInsurer(engine, connection, days);
    });
    return 0;
}
