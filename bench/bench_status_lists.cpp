// Times the status lists and the bulk item list on a year of data: 240 visits a
// day over 250 days (60,000 visits) in all four states, each with two item rows
// (specimen numbers repeating now and then), a package line and, for every
// second received visit, a paid receipt. Lists the four tabs of IMD020F1 and the
// visits without an item of IMD060F1 over the whole period, offscreen, and
// prints each screen's time from the button to the filled grid: its first list,
// then the median of five again beside the same statements through the
// engine's own interface; before them the first tab's statement alone and each
// list's rows read and worked out without the screen, timed the same way.
// Runs on an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL;
// "--three-years" runs again over three times the days.
//
//   build/qvs_bench_status_lists [days] [--three-years]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "bench/BenchFloor.h"
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include "app/kit/ListGrid.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/TIMD020F1Rules.h"
#include "screens/reception/TIMD060F1Rules.h"

namespace {

constexpr int kVisitsPerDay = 240;

const QStringList kTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRESVPT", "IMPAKGMT",
                             "IMRECEMT", "IMEXAMMT", "QVSITEMT"};

void statusFill(int days)
{
    db::TransactionScope tx;
    bench::listingMasters();
    bench::run(
        QStringLiteral("INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, PKGNME) VALUES ('2025', '1', 'P01', '일반')"));
    for (const char* code : {"B003017", "L2001"})
        bench::run(QStringLiteral("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, EXMNME, EXMAMT, INSAMT, USETYP) "
                                  "VALUES ('2025', '%1', '%1', '%1', 5000, 0, 'Y')")
                       .arg(QLatin1String(code)));
    const char* states[] = {"A", "B", "C", "D"};
    int v = 0;
    // One statement per table and day: row by row the fill would take longer than the lists.
    for (int d = 0; d < days; ++d) {
        const QString date = bench::listingDay(d);
        QStringList examinees, visits, lines, items, receipts;
        for (int i = 0; i < kVisitsPerDay; ++i, ++v) {
            const QString key = QStringLiteral("'%1', '%2', '1', '1', '01', '1'").arg(bench::listingPatient(v), date);
            examinees << bench::listingExaminee(v);
            visits << QStringLiteral(
                          "(%1, '%2', '%3', '%4', '%5', 'P01', '일반', 10000, 10000, 0, 0, 0, 0, 'N', "
                          "'N', '2025')")
                          .arg(key, date, QLatin1String(states[i % 4]), bench::listingWorkplace(v))
                          .arg(i % 5 == 0 ? "2" : "1");
            lines << QStringLiteral("(%1, 'P01', '2025')").arg(key);
            for (int n = 1; n <= 2; ++n)
                items << QStringLiteral("(%1, '%2', %3, '%4', 'S%5', '01', 'N', 'Y', '2025')")
                             .arg(key, date)
                             .arg(n)
                             .arg(n == 1 ? "B003017" : "L2001")
                             .arg(v / 3);
            if (i % 8 == 1)
                receipts << QStringLiteral("(%1, '%2', 1, 'Y', 5000, 0)").arg(key, date);
        }
        bench::run(QStringLiteral("INSERT INTO IMPATBAT (PATNUM, RESNO, PATNME) VALUES ") + examinees.join(u','));
        bench::run(QStringLiteral("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, "
                                  "STATUS, CUSTCD, INSTP1, PKGCOD, PKGNME, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, "
                                  "IADAMT, CUSTYP, RCPTYP, EXAMYY) VALUES ") +
                   visits.join(u','));
        bench::run(QStringLiteral("INSERT INTO IMRESVPT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, PKGCOD, "
                                  "EXAMYY) VALUES ") +
                   lines.join(u','));
        bench::run(QStringLiteral("INSERT INTO IMEXAMMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, "
                                  "ORDNUM, EXMCOD, SPCNO1, KNDTYP, ADDTYP, USETYP, EXAMYY) VALUES ") +
                   items.join(u','));
        bench::run(QStringLiteral("INSERT INTO IMRECEMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, RECDAT, "
                                  "RECNUM, RCPTYP, CASAMT, CARAMT) VALUES ") +
                   receipts.join(u','));
    }
    // A hire date, as a workplace's examinees have: the first tab shows the years of service.
    bench::run(QStringLiteral("UPDATE IMPATBAT SET IPSADT = '20150315'"));
    tx.commit();
    bench::run(QStringLiteral("ANALYZE"));
}

void statusPeriod(QWidget* w, int days)
{
    w->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(QDate(2025, 1, 1).addDays(days - 1));
    w->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(QDate(2025, 1, 1));
}

void benchStatusLists(const QString& name, const db::ConnectionSpec& connection, int days)
{
    const double filled = bench::filledDatabase(connection, kTables, [days] { statusFill(days); });
    std::printf("%s: %d visits over %d days, filled in %.1f s\n", qPrintable(name), days * kVisitsPerDay, days, filled);
    // The fill's one transaction leaves every page in the write-ahead log, where a
    // site's file, checkpointed as it goes, keeps a few: the lists read the file.
    if (connection.engine == db::Engine::SQLite)
        bench::run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));

    // Each list three ways: the statement alone, its rows read and worked out
    // without the screen, and the screen from the button to the filled grid;
    // the grid's fill is the screen's time less the rows'.
    imd020::ListFilter f;
    f.from = bench::listingDay(0);
    f.to = bench::listingDay(days - 1);
    f.sortKey = QStringLiteral("ORD");
    f.sortDirection = QStringLiteral("D");
    const auto line = [&connection](const char* what, const std::function<std::size_t()>& run) {
        std::size_t n = 0;
        bench::printWithFloor(what, bench::timeWithFloor(connection, [&] { n = run(); }));
        std::printf("    (%zu rows)\n", n);
    };
    line("IMD020F1 tab 1, the statement alone", [&] {
        return std::size_t(RIMRESVMT().ListForReception(RIMRESVMT::ReceptionColumns::StatusTab, f.from, f.to, {}, {},
                                                        {}, {}, {}, {}, {}, {}, {}, {}, f.sortKey, f.sortDirection));
    });
    line("IMD020F1 tab 1, rows read and worked out", [&] { return imd020::LoadStatusList(f).size(); });
    line("IMD020F1 tab 2, rows read and worked out", [&] { return imd020::LoadSpecimenList(f).size(); });
    line("IMD020F1 tab 3, rows read and worked out", [&] { return imd020::LoadInsuranceList(f).size(); });
    const imd060::ListFilter g{
        .from = f.from, .to = f.to, .EXMSBK = {}, .EXMTYP = {}, .EXMKND = {}, .EXMSEQ = {}, .CUSTCD = {}};
    line("IMD060F1 visits without an item, rows read and worked out",
         [&] { return imd060::LoadItemVisits(g, QStringLiteral("C1000"), imd060::ItemList::Without).size(); });
    {
        // The grid's part alone: tab 1's rows written into a new grid.
        const std::vector<imd020::VisitLine> rows = imd020::LoadStatusList(f);
        double ms = 1e9;
        for (int round = 0; round < 3; ++round) {
            StringGrid grid(30, 2);
            ms = std::min(ms, bench::seconds([&] {
                grid.setRowCount(int(rows.size()) + 1);
                kit::FillListRows(&grid, int(rows.size()),
                                  [&rows](int i) -> const QStringList& { return rows[size_t(i)].cells; },
                                  kit::ColumnAlignment({1, 2, 3, 4, 5, 6, 7, 8}, Qt::AlignCenter));
            }) * 1e3);
        }
        std::printf("  %-48s %8.1f ms  (%zu rows)\n", "tab 1's rows written into a new grid", ms, rows.size());
    }
    // A screen's first list makes its grid's cells; a list again writes over them.
    const auto screen = [&connection](const QString& what, const std::function<std::size_t()>& click) {
        std::size_t n = 0;
        const double first = bench::seconds([&] { n = click(); }) * 1e3;
        bench::printWithFloor(qPrintable(what), bench::timeWithFloor(connection, [&] { n = click(); }));
        std::printf("    (%zu rows; the first list %.0f ms)\n", n, first);
    };

    QWidget* w = qvs::ScreenRegistry::factory(QStringLiteral("IMD020F1"))(nullptr);
    w->show();
    statusPeriod(w, days);
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    const char* grids[] = {"AdvStringGrid1", "AdvStringGrid2", "AdvStringGrid3", "AdvStringGrid5"};
    for (int tab = 0; tab < 4; ++tab) {
        tabs->blockSignals(true);
        tabs->setCurrentIndex(tab);
        tabs->blockSignals(false);
        auto* grid = w->findChild<StringGrid*>(QLatin1String(grids[tab]));
        screen(QStringLiteral("IMD020F1 tab %1, the screen").arg(tab + 1), [&] {
            QMetaObject::invokeMethod(w, "bbt_SelectClick");
            return std::size_t(grid->rowCount() - 1);
        });
    }
    delete w;

    QWidget* bulk = qvs::ScreenRegistry::factory(QStringLiteral("IMD060F1"))(nullptr);
    bulk->show();
    statusPeriod(bulk, days);
    bulk->findChild<QLineEdit*>(QStringLiteral("ed_code"))->setText(QStringLiteral("C1000"));
    bulk->findChild<QLabel*>(QStringLiteral("pn_code"))->setText(QStringLiteral("혈당"));
    auto* bulkGrid = bulk->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
    screen(QStringLiteral("IMD060F1 visits without an item, the screen"), [&] {
        QMetaObject::invokeMethod(bulk, "bbt_SelectClick");
        return std::size_t(bulkGrid->rowCount() - 1);
    });
    delete bulk;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runDaysOnEachEngine(QStringLiteral("status_lists"), argc, argv, benchStatusLists);
}
