// Times one clinic day at a workplace's scale: the walk of bench/DayWalk.h over
// N examinees of one workplace (2,000 unless given; several sizes run one after
// the other), step by step on each engine, with the statements each step sends
// per examinee. Goals, printed beside their figures: reception at most 50 ms per
// examinee whatever the day's size, the automatic judgement of the day at most
// 10 s, the personal reports to PDF at most 2 minutes, the claim files at most
// 10 s, the closing at most 5 s. `--desk` stops after the reception. The exit
// status is 1 when a goal is missed or a step stops.
//
//   build/qvs_bench_day [examinees ...] [--desk]
#include "bench/BenchEngines.h"
#include "bench/DayWalk.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace {

struct DayStep {
    const char* name;
    std::function<void(daywalk::Day&)> run;
    double goalSeconds = 0;  // 0: no goal
    bool perExaminee = false;  // the goal is per examinee
};

bool benchDay(const QString& engine, const db::ConnectionSpec& connection, int examinees, bool deskOnly)
{
    QTemporaryDir folder;
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Databases::define(QStringLiteral("QVSOCS"), connection);
    db::ConnectionSpec field;
    field.file = folder.filePath(QStringLiteral("field.sqlite"));
    db::Databases::define(QStringLiteral("QVSOCSC"), field);
    QStringList tables;
    for (const db::Table* t : db::Schema::tables())
        tables << t->name();
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), tables);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSC")), tables);

    const QString year = QString::number(QDate::currentDate().year());
    daywalk::Day day(folder.path(), daywalk::People(year, examinees, true));
    const std::vector<DayStep> steps = {
        {"masters", [](daywalk::Day& d) { d.storeMasters(); }},
        {"bulk reservation", [](daywalk::Day& d) { d.reserve(); }},
        {"reception at the desk", [](daywalk::Day& d) { d.receive(); }, 0.05, true},
        {"results: OMR, one-item file, typed, requested", [](daywalk::Day& d) { d.enterResults(); }},
        {"automatic judgement", [](daywalk::Day& d) { d.judgeAutomatically(); }, 10},
        {"confirmation and re-examination", [](daywalk::Day& d) { d.confirmAndReexamine(); }},
        {"personal reports to PDF", [](daywalk::Day& d) { d.printReports(QStringLiteral("W0001")); }, 120},
        {"payments", [](daywalk::Day& d) { d.takePayments(); }},
        {"workplace billing", [](daywalk::Day& d) { d.billWorkplace(QStringLiteral("W0001")); }},
        {"insurer claim and its files", [](daywalk::Day& d) { d.claimInsurer(); }, 10},
        {"transmission file", [](daywalk::Day& d) { d.writeTransmission(QStringLiteral("W0001")); }},
        {"daily closing", [](daywalk::Day& d) { d.closeDay(); }, 5},
    };
    std::printf("%s: %d examinees of one workplace\n", qPrintable(engine), examinees);
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    bool met = true;
    for (const DayStep& step : steps) {
        if (deskOnly && step.name == std::string_view("results: OMR, one-item file, typed, requested"))
            break;
        const long long before = s.statementCount();
        QElapsedTimer t;
        t.start();
        try {
            step.run(day);
        } catch (const daywalk::Failure& e) {
            std::printf("  %-46s STOPPED: %s\n", step.name, e.what());
            return false;
        } catch (const std::exception& e) {
            std::printf("  %-46s FAILED: %s\n", step.name, e.what());
            return false;
        }
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        const double statements = double(s.statementCount() - before) / examinees;
        QString goal;
        if (step.goalSeconds > 0) {
            const double figure = step.perExaminee ? seconds / examinees : seconds;
            const bool ok = figure <= step.goalSeconds;
            met = met && ok;
            goal = step.perExaminee
                       ? QStringLiteral("%1 ms per examinee (goal %2 ms) %3")
                             .arg(figure * 1000, 0, 'f', 1)
                             .arg(step.goalSeconds * 1000, 0, 'f', 0)
                       : QStringLiteral("(goal %1 s) %2").arg(step.goalSeconds, 0, 'f', 0);
            goal = goal.arg(ok ? QStringLiteral("met") : QStringLiteral("NOT met"));
        }
        std::printf("  %-46s %8.2f s  %7.1f statements per examinee  %s\n", step.name, seconds, statements,
                    qPrintable(goal));
    }
    std::printf("  %s\n", met ? "every goal met" : "a goal NOT met");
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each step's line as it ends
    QApplication app(argc, argv);
    std::vector<int> sizes;
    bool deskOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == u"--desk")
            deskOnly = true;
        else if (const int n = a.toInt(); n > 0)
            sizes.push_back(n);
    }
    if (sizes.empty())
        sizes.push_back(2000);
    ResetSessionSettings();
    G_DbName = G_OraSession = G_DbNameCopy = QStringLiteral("QVSOCSD");
    G_DbName2 = QStringLiteral("QVSOCSC");
    G_UserId = QStringLiteral("BENCH");
    bool met = true;
    for (const int examinees : sizes)
        onEachEngine(QStringLiteral("day"), [&](const QString& engine, const db::ConnectionSpec& connection) {
            met = benchDay(engine, connection, examinees, deskOnly) && met;
        });
    return met ? 0 : 1;
}
