// The care screen's visit list over a year of visits that all have a health
// questionnaire: the list read with the names of its codes.
#include "BenchData.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/master/RIMCUSTMT.h"
#include "screens/outpatient/TQVC080F1Rules.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const bench::Year kCareYear;

void fillCare()
{
    db::TransactionScope tx;
    for (int w = 0; w < kCareYear.workplaces; ++w)
        bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM", "CSTCD3"},
                   {bench::workplace(w), "1", QStringLiteral("사업장%1").arg(w), bench::workplace(w % 4)});
    for (const auto& [group, code, name] : std::initializer_list<std::tuple<QString, QString, QString>>{
             {"SBK", "1", "상반기"}, {"TYP", "1", "일반"}, {"KND", "01", "일반검진"}, {"SEQ", "1", "1차"},
             {"DOT", "D01", "김의사"}})
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME"}, {group, code, name});
    bench::fillExaminees(kCareYear.examinees);
    bench::fillVisits(
        kCareYear,
        [](IMRESVMTRow& r, int, int, int v) {
            bench::examinedVisit(r);
            r.STATUS = v % 3 ? QStringLiteral("B") : QStringLiteral("D");
            r.CUSTCD = bench::workplace(v % kCareYear.workplaces);
            r.PKGCOD = QStringLiteral("P0101");
            r.PKGNME = QStringLiteral("일반검진");
            r.JUGDOT = QStringLiteral("D01");
        },
        [](const IMRESVMTRow& r, int, int, int) {
            IMPOL00TRow q = bench::keyedBy<IMPOL00TRow>(r);
            q.ORDDAT = r.ORDDAT;
            q.QUE011 = QStringLiteral("2222222");
            RIMPOL00T().Insert(q);
        });
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-care.sqlite");
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    bench::freshDatabase(file, {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMPOL00T", "IMOCODMT"});
    QElapsedTimer filling;
    filling.start();
    fillCare();
    std::printf("%d visits with a health questionnaire, filled in %.1f s; ms per refresh, best of 3:\n",
                kCareYear.visits(), double(filling.elapsed()) / 1000);

    long long sink = 0;
    vc080::ListFilter year{.fromDate = kCareYear.day(0), .toDate = kCareYear.day(kCareYear.days - 1)};
    vc080::ListFilter partner = year;
    partner.CUSTCD = bench::workplace(1);
    partner.partner = true;
    vc080::ListFilter byName = year;
    byName.sortKey = QStringLiteral("PNM");
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"the year, by examination date", [&](int) { sink += vc080::ListCareVisits(year).size(); }},
        {"the year, by examinee name", [&](int) { sink += vc080::ListCareVisits(byName).size(); }},
        {"the year, one partner group", [&](int) { sink += vc080::ListCareVisits(partner).size(); }},
    };
    for (const Line& l : lines)
        std::printf("  %-40s %8.1f\n", l.name, bench::best(rounds, l.call, 3));
    return sink < 0;
}
