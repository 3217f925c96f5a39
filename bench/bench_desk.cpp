// Times the reception desk on a year of data: 60,000 visits of 20,000
// examinees over 250 days (reserved, received, consulted and judged), one
// receipt each, 40 workplaces. The desk is opened (its lists and day summary
// for a day of 240 visits), refreshed, and one examinee's visit is loaded with
// its history and previous judgements. The bulk reservation's list shows a
// workplace's reserved visits of the whole year.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_desk [file] [rounds]
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include "bench/BenchData.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/TIMD002F1.h"
#include "screens/reception/TIMD010F1.h"

#include <QDateEdit>
#include <QLineEdit>

namespace {

// The figures lean on each other: 250 days of 240 visits make 60,000, so each of the 20,000
// examinees comes exactly three times. As 20,000 and 240 are multiples of 40, the visit number
// modulo 40 gives the same workplace as the examinee number, and each workplace gets six visits a
// day.
constexpr int kDays = 250;
constexpr int kVisitsPerDay = 240;
constexpr int kExaminees = 20000;
constexpr int kWorkplaces = 40;

// Day kDays / 2 is today, so that the desk opens on a full day.
QString benchDay(int d)
{
    // Spreads the 250 days over a year. Multiplying before the integer division keeps the
    // fraction: day 0 is 0 - 182, day 125 is 182 - 182 (today) and day 249 is 363 - 182, or 181
    // days ahead. Neighbouring days lie one or two dates apart, so no two share a date.
    return QDate::currentDate().addDays(d * 365 / kDays - (kDays / 2) * 365 / kDays).toString(QStringLiteral("yyyyMMdd"));
}
QString benchPatient(int p) { return QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0')); }
// Takes a workplace, examinee or visit number alike, as the remainder brings it into 0 to 39: 41
// gives H0001.
QString benchWorkplace(int v) { return QStringLiteral("H%1").arg(v % kWorkplaces, 4, 10, QLatin1Char('0')); }

void benchFill()
{
    // One transaction holds the whole fill; on SQLite each insert outside one would be a commit of
    // its own.
    db::TransactionScope tx;
    for (int w = 0; w < kWorkplaces; ++w) {
        IMCUSTMTRow c;
        c.CUSTCD = benchWorkplace(w);
        c.CUSTYP = QStringLiteral("1");
        c.CUSTNM = QStringLiteral("사업장%1").arg(w);
        c.USETYP = QStringLiteral("Y");
        RIMCUSTMT().Insert(c);
    }
    const std::pair<const char*, const char*> codes[] = {{"KND", "01"}, {"KND", "02"}, {"TYP", "1"},
                                                         {"SBK", "1"},  {"SEQ", "1"},  {"DOT", "D1"},
                                                         {"DOT", "D2"}};
    for (const auto& [g, c] : codes)
        RIMOCODMT().Insert({.GRPCOD = g, .DTLCOD = c, .DTLNME = QStringLiteral("코드"), .USETYP = "Y"});
    for (int p = 0; p < kExaminees; ++p) {
        IMPATBATRow e;
        // Seven fixed digits and the padded examinee number give 13 digits, different for each
        // examinee.
        e.RESNO = QStringLiteral("8001011%1").arg(p, 6, 10, QLatin1Char(u'0'));
        e.PATNUM = benchPatient(p);
        e.PATNME = QStringLiteral("수검자%1").arg(p);
        e.CUSTCD = benchWorkplace(p);
        e.USETYP = QStringLiteral("Y");
        RIMPATBAT().Insert(e);
    }
    const char* statuses[] = {"A", "B", "B", "D"};
    int v = 0;
    // i restarts each day and sets the day's mix, while v runs on through the year and picks the
    // examinee: day 1 begins at v = 240.
    for (int d = 0; d < kDays; ++d)
        for (int i = 0; i < kVisitsPerDay; ++i, ++v) {
            IMRESVMTRow r;
            r.PATNUM = benchPatient(v % kExaminees);
            r.EXMDAT = r.ORDDAT = benchDay(d);
            r.EXMSBK = r.EXMTYP = QStringLiteral("1");
            r.EXMKND = i % 5 == 0 ? QStringLiteral("02") : QStringLiteral("01");
            // Counts the examinee's visits: v = 7, 20,007 and 40,007 are the same examinee with
            // sequence 1, 2 and 3.
            r.EXMSEQ = QString::number(1 + v / kExaminees);
            // Of a day's 240 visits 60 get A, 120 get B and 60 get D. The 30 with CONTYP Y below
            // (i = 1, 9, 17 and so on) all fall on a B.
            r.STATUS = QLatin1String(statuses[i % 4]);
            r.CONTYP = i % 8 == 1 ? QStringLiteral("Y") : QStringLiteral("N");
            r.JUGDOT = i % 2 ? QStringLiteral("D1") : QStringLiteral("D2");
            r.PKGCOD = QStringLiteral("P0102");
            r.PKGNME = QStringLiteral("일반검진");
            r.PKGAMT = QStringLiteral("50000");
            r.CSTAMT = QStringLiteral("30000");
            r.INSAMT = QStringLiteral("20000");
            r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = QStringLiteral("0");
            r.RCPTYP = i % 3 ? QStringLiteral("N") : QStringLiteral("Y");
            r.CUSTCD = benchWorkplace(v % kExaminees);
            r.EXAMYY = QStringLiteral("2025");
            RIMRESVMT().Insert(r);
            // Built from the visit once its fields are set, so that receipt and visit go together.
            IMRECEMTRow c = bench::keyedBy<IMRECEMTRow>(r);
            c.RECDAT = c.RCPDAT = benchDay(d);
            // Receipt numbers start again at 1 each day and run to 240.
            c.RECNUM = QString::number(i + 1);
            c.RCPTYP = i % 3 ? QStringLiteral("N") : QStringLiteral("Y");
            c.PKGAMT = c.CSTAMT = c.INSAMT = c.CADAMT = QStringLiteral("0");
            c.PADAMT = c.CASAMT = QStringLiteral("10000");
            c.CARAMT = QStringLiteral("0");
            RIMRECEMT().Insert(c);
        }
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-desk.sqlite");
    // Text that is no number reads as 0 and is raised to one round.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // benchFill inserts rows for the first five tables; the others are created without rows from
    // it.
    bench::freshDatabase(file, {"IMRESVMT", "IMRECEMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRESVPT", "IMEXAMAT",
                                "IMCUSTAT", "IMJUDGMT", "IMJUDGNT", "IMJUDG7T", "QVSITEMT", "IMEXAMMT", "IMEXAMDT",
                                "IMPAKGDT", "IMPAKGMT", "IMMAGAMT"});
    QElapsedTimer filling;
    filling.start();
    benchFill();
    // Runs after the fill, so that the statistics describe the full tables; its time counts in the
    // printed fill time.
    bench::analyze();
    std::printf("%d visits and receipts of %d examinees over %d days, filled in %.1f s; ms per call, best of 5:\n",
                kDays * kVisitsPerDay, kExaminees, kDays, double(filling.elapsed()) / 1000);

    const QString day = benchDay(kDays / 2);
    // The caller owns the desk returned: the first timed line deletes its own at once, so its
    // figure includes the teardown, while the one below serves the later lines.
    auto openDesk = [&] {
        auto* desk = new TIMD010F1;
        desk->InquiryDate = day;
        return desk;
    };
    TIMD010F1* desk = openDesk();
    TIMD002F1 bulkList;
    // The range runs from the first filled day to the last, so it takes in all 1,500 visits of
    // workplace 1.
    bulkList.findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(QDate::fromString(benchDay(0), u"yyyyMMdd"));
    bulkList.findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))
        ->setDate(QDate::fromString(benchDay(kDays - 1), u"yyyyMMdd"));
    bulkList.findChild<QLineEdit*>(QStringLiteral("ed_cst"))->setText(benchWorkplace(1));
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"open the desk (today's lists and summary)", [&](int) { delete openDesk(); }},
        {"full refresh of a day of 240 visits", [&](int) { desk->FullRefresh(); }},
        {"visit-list refresh of a day", [&](int) { desk->VisitListRefresh(); }},
        {"load one visit with its history",
         [&](int i) {
             // Repeats benchFill's formulas, so that the key meets a stored visit; change both
             // together. Call 7 gives v = 30,007: examinee 10,007, kind 01, sequence 2, with an
             // earlier visit on day 41 to find as history.
             const int v = kDays / 2 * kVisitsPerDay + i % kVisitsPerDay;
             desk->Cur.PATNUM = benchPatient(v % kExaminees);
             desk->Cur.EXMDAT = desk->Cur.ORDDAT = day;
             desk->Cur.EXMSBK = desk->Cur.EXMTYP = QStringLiteral("1");
             desk->Cur.EXMKND = i % 5 == 0 ? QStringLiteral("02") : QStringLiteral("01");
             desk->Cur.EXMSEQ = QString::number(1 + v / kExaminees);
             desk->HistoryFrom = QStringLiteral("20220101");
             desk->LoadVisit();
         }},
        {"bulk reservation list of a workplace's year", [&](int) { bulkList.bbt_SelectClick(); }},
    };
    for (const Line& l : lines) {
        // The call number reaches the lambda, where the visit load uses it to move on to another
        // examinee.
        const double ms = bench::best(rounds, l.call, 5);
        // A missed target shows only in this line; the exit status stays 0.
        std::printf("  %-48s %8.2f  (target 500 ms)%s\n", l.name, ms, ms <= 500 ? "" : "  NOT met");
    }
    // Deleted by hand because the desk has no parent, and widgets must go before the QApplication
    // does.
    delete desk;
    return 0;
}
