// The life-transition visit lists over a year of visits, each of its own
// examinee, that all carry a life-transition package line, a third of them judged: the evaluation tool's
// list and the judgement screen's with its judgement dates, read alone and then
// from the screens' query button to their filled grids. Runs on an SQLite file
// and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_life_visits [days]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "bench/BenchFloor.h"
#include "app/kit/ListGrid.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMJUDG7T.h"
#include "screens/results/LifeVisitList.h"
#include "screens/results/TJUG040F1Rules.h"
#include "screens/results/TRLT060F1Rules.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <cstdio>
#include <memory>

namespace {

const QStringList kLifeTables = {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMJUDG7T",
                                 "IMEXAMMT", "IMPOLL7T", "IMPOLO7T", "IMPOL00T", "IMPOL07T", "IMJUDGMT",
                                 "IMJUDGPT", "OCSCODMT"};

void fillLife(const bench::Year& y)
{
    db::TransactionScope tx;
    for (int w = 0; w < y.workplaces; ++w)
        bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM"}, {bench::workplace(w), "1", QStringLiteral("사업장%1").arg(w)});
    for (const auto& [group, code, name] : std::initializer_list<std::tuple<QString, QString, QString>>{
             {"SBK", "1", "상반기"}, {"TYP", "1", "일반"}, {"KND", "01", "일반검진"}, {"SEQ", "1", "1차"}})
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME"}, {group, code, name});
    // Resident numbers with a date of birth, as the list reads age and sex from them.
    bench::fillExaminees(y.examinees, [](IMPATBATRow& e, int p) {
        e.RESNO = QStringLiteral("8001011%1").arg(p, 6, 10, QLatin1Char('0'));
    });
    bench::fillVisits(
        y,
        [&](IMRESVMTRow& r, int, int, int v) {
            bench::examinedVisit(r);
            r.STATUS = v % 3 ? QStringLiteral("B") : QStringLiteral("D");
            r.CUSTCD = bench::workplace(v % y.workplaces);
            r.PKGCOD = QStringLiteral("L0701");
            r.PKGNME = QStringLiteral("생애전환기");
            r.JUGTYP = v % 2 ? QStringLiteral("Y") : QStringLiteral("N");
        },
        [](const IMRESVMTRow& r, int, int, int v) {
            bench::put("IMRESVPT", {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "PKGCOD", "PKGTYP"},
                       {r.PATNUM, r.EXMDAT, r.EXMSBK, r.EXMTYP, r.EXMKND, r.EXMSEQ, r.ORDDAT, r.PKGCOD, "07"});
            if (v % 3 == 0) {
                IMJUDG7TRow j = bench::keyedBy<IMJUDG7TRow>(r);
                j.ORDDAT = r.ORDDAT;
                j.DOCTOR = QStringLiteral("D01");
                j.JUGDAT = r.ORDDAT;
                RIMJUDG7T().Insert(j);
            }
        });
    tx.commit();
}

void benchLife(const QString& engine, const db::ConnectionSpec& connection, int days)
{
    bench::Year y;
    y.days = days;
    // Each examinee once in the year: the screens list the first round, which is then every visit.
    y.examinees = y.visits();
    const double filled = bench::filledDatabase(connection, kLifeTables, [&] { fillLife(y); });
    bench::analyze();
    std::printf("%s: %d life-transition visits, filled in %.1f s; ms, median of 5, beside the same statements"
                " through the engine's own interface:\n",
                qPrintable(engine), y.visits(), filled);

    long long sink = 0;
    const rlt060::ListFilter year{.from = y.day(0), .to = y.day(y.days - 1)};
    rlt060::ListFilter byName = year;
    byName.sortKey = QStringLiteral("PNM");
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"the visit query alone",
         [&](int) {
             RIMRESVMT r;
             sink += r.ListLifeTransition(year.from, year.to, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, "ORD", "D");
         }},
        {"evaluation list, the year by date", [&](int) { sink += long(rlt060::LoadVisitList(year).rows.size()); }},
        {"evaluation list, the year by name", [&](int) { sink += long(rlt060::LoadVisitList(byName).rows.size()); }},
        {"judgement list with its dates", [&](int) { sink += long(jug040::LoadVisitList(year).rows.size()); }},
    };
    for (const Line& l : lines)
        bench::printWithFloor(l.name, bench::timeWithFloor(connection, [&] { l.call(0); }));
    {
        // The grid's part alone: the judgement list's rows written into a new grid.
        const std::vector<rlt060::VisitRow> rows = jug040::LoadVisitList(year).rows;
        double ms = 1e300;
        for (int round = 0; round < 3; ++round) {
            StringGrid grid(lifelist::VisitColumns, int(rows.size()) + 1);
            ms = std::min(ms, bench::seconds([&] {
                kit::FillListRows(&grid, int(rows.size()),
                                  [&rows](int i) -> const QStringList& { return rows[size_t(i)].cells; });
            }) * 1e3);
        }
        std::printf("  %-48s %8.1f ms\n", "the list's rows written into a new grid", ms);
    }

    // The screens: the year listed by the query button into the grid.
    for (const char* form : {"RLT060F1", "JUG040F1"}) {
        std::unique_ptr<QWidget> screen(qvs::ScreenRegistry::factory(QLatin1String(form))(nullptr));
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        QCoreApplication::processEvents();  // the opening list
        screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(y.date(0));
        screen->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(y.date(y.days - 1));
        auto* select = screen->findChild<QPushButton*>(QStringLiteral("bbt_Select"));
        bench::printWithFloor(qPrintable(QStringLiteral("screen %1: the year into the grid").arg(form)),
                              bench::timeWithFloor(connection, [&] { select->click(); }));
        std::printf("  (%d rows)\n", screen->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"))->rowCount() - 1);
    }
    if (sink < 0)
        std::printf("?\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runDaysOnEachEngine(QStringLiteral("life_visits"), argc, argv, benchLife);
}
