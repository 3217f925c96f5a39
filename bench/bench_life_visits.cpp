// The life-transition visit lists over a year of visits that all carry a
// life-transition package line, a third of them judged: the evaluation tool's
// list and the judgement screen's with its judgement dates.
#include "BenchData.h"
#include "records/clinical/RIMJUDG7T.h"
#include "screens/results/TJUG040F1Rules.h"
#include "screens/results/TRLT060F1Rules.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const bench::Year kLifeYear;

void fillLife()
{
    db::TransactionScope tx;
    for (int w = 0; w < kLifeYear.workplaces; ++w)
        bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM"}, {bench::workplace(w), "1", QStringLiteral("사업장%1").arg(w)});
    for (const auto& [group, code, name] : std::initializer_list<std::tuple<QString, QString, QString>>{
             {"SBK", "1", "상반기"}, {"TYP", "1", "일반"}, {"KND", "01", "일반검진"}, {"SEQ", "1", "1차"}})
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME"}, {group, code, name});
    // Resident numbers with a date of birth, as the list reads age and sex from them.
    bench::fillExaminees(kLifeYear.examinees, [](IMPATBATRow& e, int p) {
        e.RESNO = QStringLiteral("8001011%1").arg(p, 6, 10, QLatin1Char('0'));
    });
    bench::fillVisits(
        kLifeYear,
        [](IMRESVMTRow& r, int, int, int v) {
            bench::examinedVisit(r);
            r.STATUS = v % 3 ? QStringLiteral("B") : QStringLiteral("D");
            r.CUSTCD = bench::workplace(v % kLifeYear.workplaces);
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-life.sqlite");
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    bench::freshDatabase(file, {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMJUDG7T"});
    QElapsedTimer filling;
    filling.start();
    fillLife();
    bench::analyze();
    std::printf("%d life-transition visits, filled in %.1f s; ms per refresh, best of 3:\n", kLifeYear.visits(),
                double(filling.elapsed()) / 1000);

    long long sink = 0;
    const rlt060::ListFilter year{.from = kLifeYear.day(0), .to = kLifeYear.day(kLifeYear.days - 1)};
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
        std::printf("  %-40s %8.1f\n", l.name, bench::best(rounds, l.call, 3));
    return sink < 0;
}
