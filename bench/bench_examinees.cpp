// Times the examinee screen on 100,000 examinees of 200 workplaces with a year
// of 60,000 visits: the search for one person (by resident number, and by a
// name fragment), a workplace's 500 examinees listed on the screen, the visit
// check of a delete, and the number import's check of a 1,000-line file.
// Runs on an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_examinees [rounds]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/master/ExamineeMaster.h"
#include "screens/master/TIMA050F1.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Drives the real examinee form and the record classes behind it against a filled database, once
// per engine. runBench defines the connection, creates the tables and fills them before it builds
// the form, then sets the form's search fields and calls its select handler directly. The example
// data follows from the examinee number alone, so a timed call can work out which resident number,
// workplace or visit to ask for. One row count is shared by the timed calls and printed beside
// each time, which shows whether a search found what it should.
constexpr int kExaminees = 100000;
constexpr int kWorkplaces = 200;
constexpr int kVisits = 60000;
constexpr int kDays = 250;
const QStringList kTables = {"IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRESVMT", "QVSZIPMT"};

// Seven fixed digits and six of p make the 13 digits of a resident number: p = 42 gives
// 8001011000042.
QString examineeResno(int p) { return QStringLiteral("8001011%1").arg(p, 6, 10, QLatin1Char('0')); }
QString examineeNumber(int p) { return QStringLiteral("25%1").arg(p, 6, 10, QLatin1Char('0')); }
// The workplaces repeat every 200 examinees, so 42 and 242 both belong to C0042 and each workplace
// gets 500.
QString examineeWorkplace(int p) { return QStringLiteral("C%1").arg(p % kWorkplaces, 4, 10, QLatin1Char('0')); }

void fill()
{
    db::TransactionScope tx;
    for (int w = 0; w < kWorkplaces; ++w)
        RIMCUSTMT().Insert({.CUSTCD = examineeWorkplace(w), .CUSTYP = QStringLiteral("1"),
                            .CUSTNM = QStringLiteral("사업장%1").arg(w), .USETYP = QStringLiteral("Y")});
    RIMOCODMT().Insert({.GRPCOD = "TYP", .DTLCOD = "B", .DTLNME = QStringLiteral("특수"), .USETYP = "Y"});
    for (int p = 0; p < kExaminees; ++p) {
        IMPATBATRow e;
        e.RESNO = e.PRESNO = examineeResno(p);
        e.PATNUM = examineeNumber(p);
        e.PATNME = QStringLiteral("수검자%1").arg(p);
        e.CUSTCD = examineeWorkplace(p);
        e.CUSTNM = QStringLiteral("사업장");
        e.BITDAT = QStringLiteral("19800101");
        e.SEXTYP = QStringLiteral("M");
        e.JOBTYP = e.POCKET = QStringLiteral("1");
        RIMPATBAT().Insert(e);
    }
    const QDate first(2025, 1, 2);
    for (int v = 0; v < kVisits; ++v) {
        IMRESVMTRow r;
        // 60,000 visits over 50,000 examinees give the first 10,000 a second visit.
        r.PATNUM = examineeNumber(v % (kExaminees / 2));  // half the examinees have visits
        // The product is formed before the division, so day index 249 becomes 363 days after the
        // first, 20251231.
        r.EXMDAT = r.ORDDAT = first.addDays(v % kDays * 365 / kDays).toString(QStringLiteral("yyyyMMdd"));
        r.EXMSBK = r.EXMTYP = QStringLiteral("1");
        r.EXMKND = QStringLiteral("01");
        // Visits 3 and 50,003 are the same examinee on the same date, because 50,000 is a multiple
        // of 250. Only the round, 1 against 2, tells the two rows apart.
        r.EXMSEQ = QString::number(1 + v / (kExaminees / 2));
        r.STATUS = QStringLiteral("B");
        r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = r.TRQAMT =
            r.NRQAMT = QStringLiteral("0");
        r.CUSTCD = examineeWorkplace(v % (kExaminees / 2));
        r.EXAMYY = QStringLiteral("2025");
        RIMRESVMT().Insert(r);
    }
    tx.commit();
}

void runBench(const QString& name, const db::ConnectionSpec& connection, int rounds)
{
    // Drops the connections of the engine before, as the same session name is defined anew for
    // this one.
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), kTables);
    QElapsedTimer filling;
    filling.start();
    fill();
    bench::analyze();
    std::printf("%s: %d examinees of %d workplaces, %d visits, filled in %.1f s; ms per call, best of 5:\n",
                qPrintable(name), kExaminees, kWorkplaces, kVisits, double(filling.elapsed()) / 1000);

    TIMA050F1 screen;
    screen.show();
    // The fields are found by object name and type, so these names must stay in step with the
    // form's.
    auto* cst = screen.findChild<QLineEdit*>(QStringLiteral("ed_cst"));
    auto* res = screen.findChild<QLabel*>(QStringLiteral("pn_res"));
    auto* list = screen.findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
    QStringList fileNumbers;
    // The product stays below 110,000, so no number repeats. From i = 935 (100,045) on it passes
    // the last stored examinee, which leaves 65 of the 1,000 lines unknown.
    for (int i = 0; i < 1000; ++i)
        fileNumbers << examineeResno(i * 107 % (kExaminees + 10000));  // some not stored
    // Holds the count of the latest call only, so the number printed belongs to the last run of a
    // line.
    int rows = 0;
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"search one person by resident number (screen)",
         [&](int i) {
             // The other search field is emptied first, so a workplace left from an earlier search
             // cannot narrow this one.
             cst->clear();
             res->setText(examineeResno(i * 7919 % kExaminees));
             screen.bbt_SelectClick();
             rows = list->rowCount() - 1;
         }},
        {"search a name fragment (record call)",
         [&](int i) { rows = RIMPATBAT().ListByNameOrNumber(QStringLiteral("수검자%1").arg(1000 + i * 37), {}); }},
        {"a workplace's examinees listed (screen)",
         [&](int i) {
             res->clear();
             // 13 shares no factor with 200, so 200 successive calls each list a different
             // workplace.
             cst->setText(examineeWorkplace(i * 13));
             screen.bbt_SelectClick();
             rows = list->rowCount() - 1;
         }},
        {"visit check of an examinee with visits",
         [&](int i) { rows = RIMRESVMT().AnyVisitOfExaminee(examineeNumber(i * 101 % (kExaminees / 2))); }},
        {"visit check of an examinee without visits",
         [&](int i) {
             // Numbers from 50,000 up were given no visit by fill: i = 3 asks for examinee 50,303,
             // where the line above asks for 303.
             rows = RIMRESVMT().AnyVisitOfExaminee(examineeNumber(kExaminees / 2 + i * 101 % (kExaminees / 2)));
         }},
        {"import check of a 1,000-line file", [&](int) { rows = int(ima050::FindExaminees(fileNumbers).size()); }},
    };
    for (const Line& l : lines) {
        const double ms = bench::best(rounds, l.call, 5);
        std::printf("  %-48s %8.2f  (%d rows; target 500 ms)%s\n", l.name, ms, rows, ms <= 500 ? "" : "  NOT met");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The same name under which runBench defines its connection.
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");

    onEachEngine(QStringLiteral("examinees"), [&](const QString& engine, const db::ConnectionSpec& connection) {
        runBench(engine, connection, rounds);
    });
    return 0;
}
