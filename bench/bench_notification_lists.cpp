// Times the four lists of the immediate-notification screen over a year of
// 60,000 visits (250 days of 240), each with five notifiable items of which
// about one visit in fifty passes a limit, one in a hundred with a notifiable
// chest X-ray finding, and follow-up records with texts for half of those:
// each tab listed for the whole year through the screen, as a user lists it.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_notification_lists [days]
#include <QApplication>
#include <QTabWidget>
#include <cstdio>
#include "app/shell/ScreenRegistry.h"
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMMANAMT.h"
#include "screens/tools/HelpRules.h"

#include <QDateEdit>

namespace {

// Builds a year of visits on each engine, opens the HEL030F1 screen over it and calls the screen's
// select slot for each tab, first to count statements and then to take the time. The running visit
// number v decides by its remainders which visits get outlying readings, chest findings and
// follow-up rows. The record calls behind a tab are then timed on their own, to set beside the
// screen's figure.
const QStringList kNoticeBenchTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "IMEXRAYT",
                                        "IMOITEMT", "IMMANAMT", "IMUSERMT", "IMOCODMT"};

void noticeBenchFill(const bench::Year& y)
{
    db::TransactionScope tx;
    for (int w = 0; w < y.workplaces; ++w)
        bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM", "CONTA1", "USETYP"},
                   {bench::workplace(w), "1", QStringLiteral("사업장%1").arg(w), "담당", "Y"});
    bench::put("IMUSERMT", {"USERID", "USERNM", "USERLV"}, {"BENCH", "직원", "3"});
    const std::pair<const char*, const char*> items[] = {
        {"L0FB2570", "S-GPT"}, {"B2710", "r-GTP"}, {"C452363B", "혈중 납"}, {"L13B1010", "혈색소"}, {"G2101", "흉부"}};
    for (const auto& [code, name] : items)
        bench::put("IMOITEMT", {"HOSCOD", "EXMCOD", "SOUCOD", "SOUNME"},
                   {"H01", code, QStringLiteral("O") + code, QString::fromUtf8(name)});
    bench::fillExaminees(y.examinees, [](IMPATBATRow& e, int p) {
        e.SEXTYP = p % 2 ? "F" : "M";
        e.RESNO = QStringLiteral("800101%1%2").arg(p % 2 ? 2 : 1).arg(p, 6, 10, QLatin1Char('0'));
    });
    // The first callback completes the visit row, the second adds the item, chest and follow-up
    // rows that take their keys from it.
    bench::fillVisits(
        y,
        [&](IMRESVMTRow& r, int, int, int v) {
            bench::examinedVisit(r);
            // One visit in three is "D": v = 0 and 3 give "D", v = 1 and 2 give "B".
            r.STATUS = v % 3 ? QStringLiteral("B") : QStringLiteral("D");
            r.CUSTCD = bench::workplace(v % y.workplaces);
            r.PKGNME = QStringLiteral("특수검진");
        },
        [&](const IMRESVMTRow& r, int, int, int v) {
            // Remainder 7 raises two readings of the same visit, the first and the third.
            // Remainders 11 and 13 change one each, so visit 57 has 250 and 31, visit 61 has 450
            // and visit 63 has 7.5.
            const bool hit = v % 50 == 7;
            const QString results[] = {hit ? "250" : "35", v % 50 == 11 ? "450" : "40", hit ? "31" : "3",
                                       v % 50 == 13 ? "7.5" : "14"};
            // The order of results must follow that of items, since n picks from both. The fifth
            // item is left to the insert after the loop.
            for (int n = 0; n < 4; ++n) {
                IMEXAMMTRow e = bench::itemRowOf(r, n, QLatin1String(items[n].first));
                e.RESLT1 = results[n];
                // Only the third item of a hit carries a judgement, the others stay empty.
                e.JUGTYP = hit && n == 2 ? QStringLiteral("C1") : QString();
                bench::put("IMEXAMMT",
                           {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "ORDNUM", "EXMCOD",
                            "RESLT1", "JUGTYP", "USETYP"},
                           {e.PATNUM, e.EXMDAT, e.EXMSBK, e.EXMTYP, e.EXMKND, e.EXMSEQ, e.ORDDAT, e.ORDNUM, e.EXMCOD,
                            e.RESLT1, e.JUGTYP, e.USETYP},
                           {"ORDNUM"});
            }
            // The chest item stands on each visit and holds its finding as text in RESLT2, where
            // the four before it fill RESLT1.
            IMEXAMMTRow x = bench::itemRowOf(r, 4, QStringLiteral("G2101"));
            bench::put("IMEXAMMT",
                       {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "ORDNUM", "EXMCOD",
                        "RESLT2", "USETYP"},
                       {x.PATNUM, x.EXMDAT, x.EXMSBK, x.EXMTYP, x.EXMKND, x.EXMSEQ, x.ORDDAT, x.ORDNUM, x.EXMCOD,
                        QStringLiteral("판독 소견 %1: 양측 폐야 이상 음영").arg(v), x.USETYP},
                       {"ORDNUM"});
            // One visit in a hundred, with the two codes taking turns: 3 and 203 get "X21", 103
            // gets "X04". That makes 600 rows in 60,000 visits.
            if (v % 100 == 3)
                bench::put("IMEXRAYT",
                           {"PATNUM", "ORDDAT", "EXMCOD", "JUGCOD", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ"},
                           {r.PATNUM, r.ORDDAT, "G2101", v % 200 == 3 ? "X21" : "X04", r.EXMDAT, r.EXMSBK, r.EXMTYP,
                            r.EXMKND, r.EXMSEQ});
            // Every other hit is followed up, 7 and 107 but not 57, with one row for each of the
            // two classes.
            if (hit && v % 100 == 7)
                for (const char* cls : {"02", "03"})
                    bench::put("IMMANAMT", {"PATNUM", "EXMKND", "ORDDAT", "ORDTYP", "CALNME", "CALDAT", "REMARK", "EDITID"},
                               {r.PATNUM, r.EXMKND, r.ORDDAT, cls, "담당", r.ORDDAT, "전화로 통보함", "BENCH"});
        });
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // already set is kept, so the screen can also be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The same level as the USERLV of the "BENCH" user in the fill.
    G_UserLevel = QStringLiteral("3");
    return runDaysOnEachEngine("notification_lists", argc, argv, [](const QString& engine,
                                                                    const db::ConnectionSpec& connection, int days) {
        bench::Year y;
        y.days = days;
        const double filled = bench::filledDatabase(connection, kNoticeBenchTables, [&] { noticeBenchFill(y); });
        // Gives the query planner statistics on the filled tables, so that it plans for their real
        // sizes.
        db::Databases::session(QStringLiteral("QVSOCSD")).run(QStringLiteral("ANALYZE"));
        std::printf("%s: %d visits, %d item rows, filled in %.1f s\n", engine.toLocal8Bit().constData(), y.visits(),
                    y.visits() * 5, filled);
        // Created without a parent, so this function owns the screen and deletes it at the end.
        QWidget* screen = qvs::ScreenRegistry::factory(QStringLiteral("HEL030F1"))(nullptr);
        screen->show();
        QCoreApplication::processEvents();  // the opening list of the last 90 days
        // Days count from 0, so the last one is days - 1: 249 for a year of 250.
        screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(y.first);
        screen->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(y.date(y.days - 1));
        // findChild goes by object name, so the names used here must stay those of the screen's
        // widgets.
        auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        db::Session& session = db::Databases::session(QStringLiteral("QVSOCSD"));
        std::printf("  ms per list of the year, best of 3 (target under 500 ms):\n");
        for (int t = 0; t < tabs->count(); ++t) {
            {
                // Keeps the tab change from setting off anything the screen has connected to it,
                // so the listing counted below is the one asked for. The inner braces end the
                // block before the slot is called.
                const QSignalBlocker quiet(tabs);
                tabs->setCurrentIndex(t);
            }
            // The counter runs on for the whole session, hence the difference. This first listing
            // is counted and not timed, as the timed one repeats the call and would multiply the
            // count.
            const long long before = session.statementCount();
            QMetaObject::invokeMethod(screen, "bbt_SelectClick");
            const long long statements = session.statementCount() - before;
            const double ms = bench::best(1, [&](int) { QMetaObject::invokeMethod(screen, "bbt_SelectClick"); });
            // Grids are numbered from 1 and tabs from 0, so tab 0 is read from AdvStringGrid1. One
            // row is taken off for the heading.
            const int rows = screen->findChild<StringGrid*>(QStringLiteral("AdvStringGrid%1").arg(t + 1))->rowCount() - 1;
            std::printf("    %-30s %5d rows %4lld statements %8.1f\n", tabs->tabText(t).toLocal8Bit().constData(), rows,
                        statements, ms);
            // The reads behind it.
            const QString from = y.day(0), to = y.day(y.days - 1), cls = hel::NoticeClassCode(t);
            std::printf("      visits %.1f, findings %.1f, follow-ups %.1f\n",
                        bench::best(1, [&](int) { RIMRESVMT().ListImmediateNotifications(from, to, "", "", "", "", "", cls, ""); }),
                        bench::best(1, [&](int) {
                            // The first tab is read by its own call without a class code, the
                            // others share one that takes it.
                            if (t == 0)
                                RIMEXAMMT().ListNotifiableReadingsInPeriod(from, to);
                            else
                                RIMEXAMMT().ListThresholdFindingsInPeriod(from, to, cls);
                        }),
                        bench::best(1, [&](int) { RIMMANAMT().ListInPeriod(from, to, cls); }));
        }
        // The screen goes before the next engine's turn, so it does not outlive the database it
        // was opened on.
        delete screen;
    });
}
