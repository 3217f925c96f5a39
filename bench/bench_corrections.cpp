// Times the lists of the reservation and reception correction screen on a year
// of received visits (240 a day over 250 days, 60,000 visits at 40 workplaces,
// an oral questionnaire for one visit in five): each list of one workplace's
// year, and the doctor and dentist lists of every workplace, then the screen
// listing one workplace's year on the burden tab and, on the doctor tab, every
// workplace's visits of the judging doctor both its lists start with, from the
// query button to the filled grids (target under 500 ms each), with the doctor
// tab's parts: its list read and worked out, and its rows written into new grids
// alone. Runs on an SQLite file and,
// when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_corrections [days]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/tools/HelpRules.h"
#include "app/kit/ListGrid.h"
#include "platform/grid/StringGrid.h"

#include "app/shell/ScreenRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QStringList kCorrectionTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMPOLTOT"};

void correctionFill(const bench::Year& y)
{
    db::TransactionScope tx;
    for (int w = 0; w < y.workplaces; ++w)
        bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM", "DISRAT"},
                   {bench::workplace(w), "1", QStringLiteral("사업장%1").arg(w), "0"});
    for (const auto& [grp, cod, nme] : {std::tuple{"SBK", "1", "상반기"}, {"TYP", "1", "내원"}, {"KND", "01", "일반"},
                                        {"SEQ", "1", "1차"}, {"STU", "B", "접수"}, {"DOT", "D1", "김의사"},
                                        {"DET", "T1", "박치과"}})
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "DTLSEQ", "USETYP"}, {grp, cod, nme, "1", "Y"});
    bench::fillExaminees(y.examinees, [](IMPATBATRow& e, int p) {
        e.RESNO = QStringLiteral("800101%1").arg(1000000 + p % 1000000, 7, 10, QLatin1Char('0'));
    });
    bench::fillVisits(
        y,
        [&](IMRESVMTRow& r, int, int, int v) {
            r.STATUS = QStringLiteral("B");
            r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = QStringLiteral("10000");
            r.IADAMT = r.CRQAMT = r.URQAMT = QStringLiteral("0");
            r.CUSTCD = bench::workplace(v % y.workplaces);
            r.EXAMYY = r.ORDDAT.left(4);
            r.CUSTYP = r.RCPTYP = QStringLiteral("N");
            r.INSTP1 = QStringLiteral("1");
            r.AGRTYP = v % 2 ? QStringLiteral("Y") : QStringLiteral("N");
            r.JUGDOT = v % 3 ? QStringLiteral("D1") : QString();
        },
        [](const IMRESVMTRow& r, int, int, int v) {
            if (v % 5 == 0)
                bench::put("IMPOLTOT",
                           {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "DOCTOR", "DOCTNM"},
                           {r.PATNUM, r.EXMDAT, r.EXMSBK, r.EXMTYP, r.EXMKND, r.EXMSEQ, r.ORDDAT, "T1", "박치과"});
        });
    tx.commit();
    db::Databases::session(QStringLiteral("QVSOCSD")).run(QStringLiteral("ANALYZE"));
}

void benchCorrections(const QString& name, const db::ConnectionSpec& connection, int days)
{
    bench::Year y;
    y.days = days;
    const double fill = bench::filledDatabase(connection, kCorrectionTables, [&] { correctionFill(y); });
    std::printf("%s: %d visits over %d days, filled in %.1f s\n", qPrintable(name), y.visits(), days, fill);
    hel::CorrectionFilter one;
    one.from = y.day(0);
    one.to = y.day(days - 1);
    one.CUSTCD = bench::workplace(1);
    hel::CorrectionFilter every = one;
    every.CUSTCD.clear();
    one.sortKey = QStringLiteral("ORD");
    one.sortDirection = QStringLiteral("D");
    struct Line {
        const char* what;
        hel::CorrectionList list;
        const hel::CorrectionFilter* filter;
        QString value;
    };
    const Line lines[] = {
        {.what = "burden, one workplace", .list = hel::CorrectionList::Burden, .filter = &one, .value = {}},
        {.what = "workplace move, one workplace", .list = hel::CorrectionList::Workplace, .filter = &one, .value = {}},
        {.what = "insurance class, one workplace", .list = hel::CorrectionList::Insurance, .filter = &one, .value = {}},
        {.what = "group and form, one workplace", .list = hel::CorrectionList::GroupForm, .filter = &one, .value = {}},
        {.what = "consent given, one workplace",
         .list = hel::CorrectionList::Consent,
         .filter = &one,
         .value = QStringLiteral("Y")},
        {.what = "judging doctor, every workplace",
         .list = hel::CorrectionList::Doctor,
         .filter = &every,
         .value = QStringLiteral("D1")},
        {.what = "no judging doctor, every workplace",
         .list = hel::CorrectionList::Doctor,
         .filter = &every,
         .value = {}},
        {.what = "dentist, every workplace",
         .list = hel::CorrectionList::Dentist,
         .filter = &every,
         .value = QStringLiteral("T1")},
    };
    for (const Line& l : lines) {
        qsizetype rows = 0;
        const double ms = bench::best(3, [&](int) { rows = hel::ListCorrections(l.list, *l.filter, l.value).size(); });
        std::printf("  %-40s %7.1f ms (target under 500 ms), %lld visits\n", l.what, ms, qlonglong(rows));
    }

    // The screen: the lists read and written into their grids.
    std::unique_ptr<QWidget> screen(qvs::ScreenRegistry::factory(QStringLiteral("HEL010F1"))(nullptr));
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(y.date(0));
    screen->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(y.date(days - 1));
    auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* select = screen->findChild<QPushButton*>(QStringLiteral("bbt_Select"));
    screen->findChild<QLineEdit*>(QStringLiteral("ed_cst"))->setText(bench::workplace(1));
    const double burden = bench::best(3, [&](int) { select->click(); });
    std::printf("  %-40s %7.1f ms (target under 500 ms)\n", "screen: burden tab, one workplace", burden);
    screen->findChild<QLineEdit*>(QStringLiteral("ed_cst"))->clear();
    tabs->setCurrentWidget(screen->findChild<QWidget*>(QStringLiteral("TabSheet4")));
    auto* doctor = screen->findChild<QComboBox*>(QStringLiteral("cbx_doctor"));
    doctor->setCurrentIndex(doctor->findData(QStringLiteral("D1")));
    const double doctors = bench::best(3, [&](int) { select->click(); });
    std::printf("  %-40s %7.1f ms (target under 500 ms)\n", "screen: doctor tab, every workplace", doctors);

    // The parts of the doctor tab: its list read and worked out, and the grids'
    // part alone, its rows written into two new grids.
    QList<hel::CorrectionRow> rows;
    const double listed =
        bench::best(3, [&](int) { rows = hel::ListCorrections(hel::CorrectionList::Doctor, every, QStringLiteral("D1")); });
    std::printf("  %-40s %7.1f ms, %lld visits\n", "  the tab's list read and worked out", listed,
                qlonglong(rows.size()));
    std::vector<QStringList> cells;
    cells.reserve(size_t(rows.size()));
    for (const hel::CorrectionRow& r : rows)
        cells.push_back({{}, r.doctorName, r.day.ORDDAT, r.day.PATNUM, r.PATNME, r.CUSTNM, r.PKGNME});
    const int columns = screen->findChild<StringGrid*>(QStringLiteral("AdvStringGrid4"))->columnCount();
    double filled = 1e9;
    for (int round = 0; round < 3; ++round) {
        StringGrid left(columns, int(cells.size()) + 1), right(columns, int(cells.size()) + 1);
        filled = std::min(filled, bench::seconds([&] {
            for (StringGrid* g : {&left, &right})
                kit::FillListRows(g, int(cells.size()), [&cells](int i) -> const QStringList& { return cells[size_t(i)]; });
        }) * 1e3);
    }
    std::printf("  %-40s %7.1f ms, %zu rows each\n", "  its rows written into two new grids", filled, cells.size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runDaysOnEachEngine(QStringLiteral("corrections"), argc, argv, benchCorrections);
}
