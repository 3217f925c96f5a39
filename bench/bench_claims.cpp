// Times the claim extraction reads on a year of data: 240 visits a day over 250
// days (60,000 visits, one in ten of the second round), 28 item rows each (1.7
// million), an added tier item and two findings each, every visit claimed by the
// general, cancer and oral claim of its month in units of 1,000 examinees. Each
// operation runs for one unit (or one visit), the cancer examinee sums also for
// the whole claim of the month, and prints its time (median of five) beside its
// floor, the same statement through the engine's own interface (target 300 ms,
// 3x the floor). Runs on an SQLite file and, when $QVS_TEST_PG names a server, on
// PostgreSQL.
//
//   build/qvs_bench_claims [days]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "bench/BenchFloor.h"
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/claims/RIMREQDOT.h"
#include "records/claims/RIMREQUMT.h"

namespace {

// Each engine gets the same path: main hands benchClaims to runDaysOnEachEngine, benchClaims has
// benchFill build the year, then times a table of calls on the claim record classes. Nothing but
// naming rules links the fill to the reads: benchClaims works out its patient number, claim number
// and unit with the arithmetic benchFill used to write them, so a change on one side needs the
// same change on the other. The calls need the claim lines, which are copied from the visits, so
// the visits are written first. A few sums are printed beside the times, to show that the reads
// found data.
constexpr int kVisitsPerDay = 240;
// The unit of a visit is its running number in the month divided by this, rounded down: numbers 0
// to 999 give U0, 1000 to 1999 give U1.
constexpr int kUnitSize = 1000;
// The tables benchFill writes; a table added there belongs here too, as this list goes to
// filledDatabase. The helper table BENCHN is not listed because benchFill drops it itself.
const QStringList kTables = {"IMRESVMT", "IMEXAMMT", "IMEXAMAT", "QVSITEMT", "IMREQUDT", "IMJUDGMT", "IMJUDGPT"};

// The 28 items of every visit: code, kind type, result, price.
const std::tuple<const char*, const char*, const char*, int> kItems[] = {
    {"HA001", "02", "170.5", 0},    {"HA002", "02", "65", 0},       {"HA003", "02", "22.4", 0},
    {"HB001", "02", "120", 0},      {"HB002", "02", "80", 0},       {"OY001", "02", "", 9000},
    {"Y1009", "02", "", 5000},      {"G2101", "02", "", 4000},      {"L0FB2570", "02", "25", 1000},
    {"L0GB2580", "02", "30", 1000}, {"B2710", "02", "40", 1200},    {"L0OC3750", "02", "0.9", 900},
    {"LT001", "07", "3", 700},      {"LT016", "07", "", 800},       {"Y0008", "02", "", 6000},
    {"HA010", "04", "", 30000},     {"SE7611", "04", "", 40000},    {"Y1012", "04", "", 1500},
    {"L555482", "04", "", 30000},   {"L757639", "04", "", 4000},    {"L757669", "04", "", 4000},
    {"HA032", "04", "", 15},        {"LD15B0651", "04", "", 5000},  {"OY007", "02", "", 3000},
    {"OY00701", "02", "", 500},     {"G2702BT", "04", "", 12000},  {"C5920A", "04", "", 9000},
    {"US02", "04", "", 20000},
};

// Claim number and unit of the month of day d.
QString claimOf(const QString& day) { return day.left(6) + QStringLiteral("010001"); }

// Works in sets: one INSERT per day makes that day's visits out of the number table BENCHN, and
// every later statement selects from IMRESVMT, so one statement serves all visits at once. The
// modulo signs in the SQL need the space after them, since QString::arg would take "%10" or "%7"
// for a place marker.
void benchFill(int days)
{
    // One transaction spans the whole fill, so the several hundred statements do not each pay for
    // a commit.
    db::TransactionScope tx;
    bench::numbers(kVisitsPerDay);
    int inMonth = 0;
    QString month;
    for (int d = 0; d < days; ++d) {
        const QString day = bench::Year().day(d);
        // The claim number is made from the month, so the count restarts with it; otherwise a
        // later month's claim would begin at a high unit and have no U1.
        if (day.left(6) != month) {
            month = day.left(6);
            inMonth = 0;
        }
        // The claim unit of each visit stands in INSCOD until the lines are written.
        bench::run(QStringLiteral(
                       "INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, INSUNO,"
                       " PKGCOD, INSAMT, URQNUM, TRQNUM, INSCOD, EXAMYY, HEALCD, HEALTP, CANTP1, CANTP2, CANTP3,"
                       " CANTP4, CANTP5)"
                       " SELECT 'P' || CAST(%1 + I AS TEXT), '%2', '1', '1', '01',"
                       " CASE WHEN I % 10 = 9 THEN '2' ELSE '1' END, '%2', 'D', 'N' || CAST(%1 + I AS TEXT),"
                       " '0201', 20000, '%3', '%3', 'U' || CAST((%4 + I) / %5 AS TEXT), '2025',"
                       " CASE WHEN I % 7 = 0 THEN 'H1' END, CASE WHEN I % 14 = 0 THEN 'Y' ELSE 'N' END,"
                       " CASE WHEN I % 3 = 0 THEN '3' ELSE '2' END, '2', CASE WHEN I % 4 = 0 THEN '3' ELSE '2' END,"
                       " '2', '2'"
                       " FROM BENCHN")
                       .arg(100000 + d * kVisitsPerDay)
                       .arg(day, claimOf(day))
                       .arg(inMonth)
                       .arg(kUnitSize));
        // Advanced only after the insert, because the statement above needs the count as it stood
        // before this day.
        inMonth += kVisitsPerDay;
    }
    // Put into both the column list and the select list of the statements below, which keeps the
    // two in the same order.
    const QString visitKey = QStringLiteral("PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ");
    // Becomes ORDNUM, 1 to 28 in the order of kItems, so an item has the same number on every
    // visit.
    int n = 0;
    // Each pass adds one item to every visit. An empty result is stored as NULL and not as an
    // empty text: HA001 gets '170.5', OY001 gets NULL.
    for (const auto& [code, kind, result, price] : kItems) {
        bench::run(QStringLiteral("INSERT INTO IMEXAMMT (%1, ORDDAT, ORDNUM, EXMCOD, KNDTYP, USETYP, EXAMYY, RESLT1)"
                                  " SELECT %1, ORDDAT, %2, '%3', '%4', 'Y', '2025', %5 FROM IMRESVMT")
                       .arg(visitKey)
                       .arg(++n)
                       .arg(QLatin1String(code), QLatin1String(kind),
                            *result ? QStringLiteral("'%1'").arg(QLatin1String(result)) : QStringLiteral("NULL")));
        // Each item is priced for five years, 140 rows in all, at the same price. The visits and
        // item rows carry 2025, so one row in five matches them by year.
        for (int year = 2021; year <= 2025; ++year)
            bench::run(
                QStringLiteral("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, INSAMT) VALUES ('%1', '%2', '%2', %3)")
                    .arg(year)
                    .arg(QLatin1String(code))
                    .arg(price));
    }
    // The code is also one of kItems, so this row stands beside an ordinary item row of the same
    // visit.
    bench::run(QStringLiteral("INSERT INTO IMEXAMAT (%1, EXMCOD, ORDDAT, ADDTYP, USETYP)"
                              " SELECT %1, 'L555482', ORDDAT, '2', 'Y' FROM IMRESVMT")
                   .arg(visitKey));
    // Each pass writes the finding's own row in IMJUDGPT and then one IMJUDGMT row per visit, both
    // with the same JUGCOD and RELCOD, so that the two tables can be joined on either.
    for (auto [jugcod, jugtyp, relcod] : {std::tuple{"J01", "B", "REL10"}, {"J02", "R1", "REL12"}}) {
        bench::run(
            QStringLiteral("INSERT INTO IMJUDGPT (JUGCOD, JUGNME, RELCOD, RSLTYP) VALUES ('%1', '%1', '%2', 'R')")
                .arg(QLatin1String(jugcod), QLatin1String(relcod)));
        bench::run(QStringLiteral("INSERT INTO IMJUDGMT (%1, ORDDAT, JUGCOD, JUGTYP, RELCOD, PKGTYP)"
                                  " SELECT %1, ORDDAT, '%2', '%3', '%4', '02' FROM IMRESVMT")
                       .arg(visitKey, QLatin1String(jugcod), QLatin1String(jugtyp), QLatin1String(relcod)));
    }
    // Three lines per visit, 180,000 for 250 days. The columns cross over here: the visit's
    // URQNUM, which holds the claim number, becomes the line's REQNUM, and INSCOD, which holds the
    // unit, becomes the line's URQNUM. The three kinds are the first arguments the sums in
    // benchClaims are called with.
    for (const char* group : {"1", "3", "5"})
        bench::run(
            QStringLiteral("INSERT INTO IMREQUDT (REQKND, REQNUM, URQNUM, PATNUM, EXMSEQ, REQAMT, EXMDAT, EXMSBK,"
                           " EXMTYP, EXMKND) SELECT '%1', URQNUM, INSCOD, PATNUM, EXMSEQ, 0, EXMDAT, EXMSBK,"
                           " EXMTYP, EXMKND FROM IMRESVMT")
                .arg(QLatin1String(group)));
    // The day loop was the last reader of the number table.
    bench::run(QStringLiteral("DROP TABLE BENCHN"));
    tx.commit();
    // Comes after the commit, when all rows are in place to be analyzed.
    bench::analyze();
}

// The parameters are what runDaysOnEachEngine supplies for each engine: its name for the heading,
// its connection, and the number of days to fill.
void benchClaims(const QString& name, const db::ConnectionSpec& connection, int days)
{
    // The fill is passed as a callback, and the value returned is its duration in seconds, kept
    // apart from the times of the reads.
    const double filled = bench::filledDatabase(connection, kTables, [days] { benchFill(days); });
    std::printf("%s: %d visits over %d days, %d item rows, filled in %.1f s\n", qPrintable(name), days * kVisitsPerDay,
                days, days * kVisitsPerDay * int(std::size(kItems)), filled);

    // A full unit of the middle month (the first one when the run is short).
    const QString day = bench::Year().day(days / 2);
    // U1 exists only where a month holds more than 1,000 visits, which takes at least five filled
    // days (5 x 240 = 1,200); nine days fill it.
    const QString claim = claimOf(day), unit = QStringLiteral("U1");
    // The PATNUM benchFill gives to I = 0 of that day. With 250 days, days / 2 is 125 and the
    // number is P130000. I = 0 is a first-round visit, which is why the calls below pass EXMSEQ 1.
    const QString patnum = QStringLiteral("P%1").arg(100000 + (days / 2) * kVisitsPerDay);
    {
        // Run once before the timing, so that an empty unit shows up at the top of the output. In
        // a full unit benchFill makes 100 of the 1,000 visits second-round ones (I % 10 = 9).
        RIMREQUMT r;
        r.SumGeneralClaimUnitTotals("1", claim, unit);
        std::printf("  unit %s %s: %s first-round and %s second-round examinees\n", qPrintable(claim),
                    qPrintable(unit), qPrintable(r.CNT101.text()), qPrintable(r.CNT201.text()));
    }
    // Every call builds a new record object, so no rows are carried from one repeat to the next
    // and the cost of the object is part of the time. The lambdas hold references to claim, unit,
    // patnum and day, and so may run only inside this function. The first argument of the sums
    // must be one of the kinds written to IMREQUDT: 1, 3 or 5.
    const std::vector<std::pair<const char*, std::function<void()>>> ops = {
        {"SelectGeneralCheckupResults", [&] { RIMREQUMT().SelectGeneralCheckupResults(patnum, "01", "1", day); }},
        {"SelectSecondRoundResults", [&] { RIMREQUMT().SelectSecondRoundResults(patnum, "01", "1", day); }},
        {"SelectJudgementFlags",
         [&] {
             // The full six-part key, the same columns as visitKey in benchFill, so it names
             // exactly one visit; the values are those of I = 0.
             RIMREQUMT().SelectJudgementFlags(
                 {.PATNUM = patnum, .EXMDAT = day, .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01", .EXMSEQ = "1"}, day);
         }},
        {"SelectOtherJudgementFlags",
         [&] {
             RIMREQUMT().SelectOtherJudgementFlags(
                 {.PATNUM = patnum, .EXMDAT = day, .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01", .EXMSEQ = "1"}, day);
         }},
        {"SumGeneralClaimUnit", [&] { RIMREQUMT().SumGeneralClaimUnit("1", claim, unit); }},
        {"SumGeneralClaimUnitTotals", [&] { RIMREQUMT().SumGeneralClaimUnitTotals("1", claim, unit); }},
        {"SumOralClaimUnit", [&] { RIMREQUMT().SumOralClaimUnit("5", claim, unit); }},
        {"SumStomachCancerClaim", [&] { RIMREQUMT().SumStomachCancerClaim("3", claim, unit, "4000"); }},
        {"SumStomachCancerClaimWithY1012",
         [&] { RIMREQUMT().SumStomachCancerClaimWithY1012("3", claim, unit, "4000"); }},
        {"SumColonCancerClaim", [&] { RIMREQUMT().SumColonCancerClaim("3", claim, unit, "4000"); }},
        {"SumColonCancerClaimWithY1012", [&] { RIMREQUMT().SumColonCancerClaimWithY1012("3", claim, unit, "4000"); }},
        {"SumBreastCancerClaim", [&] { RIMREQUMT().SumBreastCancerClaim("3", claim, unit); }},
        {"SumBreastCancerClaimWithY1012", [&] { RIMREQUMT().SumBreastCancerClaimWithY1012("3", claim, unit); }},
        {"SumCervixCancerClaim", [&] { RIMREQUMT().SumCervixCancerClaim("3", claim, unit); }},
        {"SumCervixCancerClaimWithY1012", [&] { RIMREQUMT().SumCervixCancerClaimWithY1012("3", claim, unit); }},
        {"SumLiverCancerClaim", [&] { RIMREQUMT().SumLiverCancerClaim("3", claim, unit); }},
        {"SumLiverCancerClaimWithY1012", [&] { RIMREQUMT().SumLiverCancerClaimWithY1012("3", claim, unit); }},
        {"SumStomachCancerHealthCentreShare",
         [&] { RIMREQUMT().SumStomachCancerHealthCentreShare("3", claim, unit, "4000"); }},
        {"SumStomachCancerHealthCentreShareWithY1012",
         [&] { RIMREQUMT().SumStomachCancerHealthCentreShareWithY1012("3", claim, unit, "4000"); }},
        {"SumBreastCancerHealthCentreShare", [&] { RIMREQUMT().SumBreastCancerHealthCentreShare("3", claim, unit); }},
        {"SumBreastCancerHealthCentreShareWithY1012",
         [&] { RIMREQUMT().SumBreastCancerHealthCentreShareWithY1012("3", claim, unit); }},
        {"SumColonCancerHealthCentreShare",
         [&] { RIMREQUMT().SumColonCancerHealthCentreShare("3", claim, unit, "4000"); }},
        {"SumColonCancerHealthCentreShareWithY1012",
         [&] { RIMREQUMT().SumColonCancerHealthCentreShareWithY1012("3", claim, unit, "4000"); }},
        {"SumLiverCancerHealthCentreShare", [&] { RIMREQUMT().SumLiverCancerHealthCentreShare("3", claim, unit); }},
        {"SumLiverCancerHealthCentreShareWithY1012",
         [&] { RIMREQUMT().SumLiverCancerHealthCentreShareWithY1012("3", claim, unit); }},
        {"RIMREQDOT.SumUnitHeader", [&] { RIMREQDOT().SumUnitHeader("3", claim, unit); }},
        {"RIMREQDOT.SumUnitHealthCentreHeader", [&] { RIMREQDOT().SumUnitHealthCentreHeader("3", claim, unit); }},
        {"RIMREQDOT.SumExamineeClaim", [&] { RIMREQDOT().SumExamineeClaim("3", claim, unit, ""); }},
        {"RIMREQDOT.SumExamineeClaimWithY1012", [&] { RIMREQDOT().SumExamineeClaimWithY1012("3", claim, unit, ""); }},
        {"RIMREQDOT.SumExamineeHealthCentreShare",
         [&] { RIMREQDOT().SumExamineeHealthCentreShare("3", claim, unit, ""); }},
        {"RIMREQDOT.SumExamineeHealthCentreShareWithY1012",
         [&] { RIMREQDOT().SumExamineeHealthCentreShareWithY1012("3", claim, unit, ""); }},
        {"RIMREQDOT.SumUnitTotals", [&] { RIMREQDOT().SumUnitTotals("3", claim, unit, ""); }},
        {"RIMREQDOT.SumUnitTotalsWithY1012", [&] { RIMREQDOT().SumUnitTotalsWithY1012("3", claim, unit, ""); }},
        {"RIMREQDOT.SumExamineeClaim, claim", [&] { RIMREQDOT().SumExamineeClaim("3", claim, "", ""); }},
        {"RIMREQDOT.SumExamineeClaimWithY1012, claim",
         [&] { RIMREQDOT().SumExamineeClaimWithY1012("3", claim, "", ""); }},
        {"RIMREQDOT.SumExamineeHealthCentreShare, claim",
         [&] { RIMREQDOT().SumExamineeHealthCentreShare("3", claim, "", ""); }},
        {"RIMREQDOT.SumExamineeHealthCentreShareWithY1012, claim",
         [&] { RIMREQDOT().SumExamineeHealthCentreShareWithY1012("3", claim, "", ""); }},
        {"RIMREQDOT.SumUnitTotals, claim", [&] { RIMREQDOT().SumUnitTotals("3", claim, "", ""); }},
        {"RIMREQDOT.SumUnitTotalsWithY1012, claim", [&] { RIMREQDOT().SumUnitTotalsWithY1012("3", claim, "", ""); }},
    };
    // The connection goes along because the floor is measured through the engine's own interface,
    // on the same database as the call.
    for (const auto& [op, call] : ops)
        bench::printWithFloor(op, bench::timeWithFloor(connection, call));
    // Untimed. Both engines are filled by the same rules, so these figures can be compared between
    // their two outputs.
    RIMREQUMT stomach;
    stomach.SumStomachCancerClaim("3", claim, unit, "4000");
    std::printf("  stomach: HA010 %s/%s full, %s/%s reduced; L555482 %s/%s full, %s/%s reduced\n",
                qPrintable(stomach.CNT121.text()), qPrintable(stomach.AMT121.text()), qPrintable(stomach.CNT122.text()),
                qPrintable(stomach.AMT122.text()), qPrintable(stomach.CNT143.text()), qPrintable(stomach.AMT143.text()),
                qPrintable(stomach.CNT144.text()), qPrintable(stomach.AMT144.text()));
    // Two objects, because both sums deliver their results in CNT101 and AMT101 and the line below
    // prints them side by side.
    RIMREQDOT header, totals;
    header.SumUnitHeader("3", claim, unit);
    totals.SumUnitTotals("3", claim, unit, "");
    std::printf("  cancer unit: header %s examinees, Y1012 %s; totals %s examinees, %s\n",
                qPrintable(header.CNT101.text()), qPrintable(header.AMT101.text()), qPrintable(totals.CNT101.text()),
                qPrintable(totals.AMT101.text()));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The day count is read from the arguments by the callee, and its result becomes the exit
    // status.
    return runDaysOnEachEngine(QStringLiteral("claims"), argc, argv, benchClaims);
}
