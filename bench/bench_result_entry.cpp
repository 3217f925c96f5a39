// Times the result entry work list on a year of data: 60,000 visits of 20,000
// examinees over 250 days (240 a day), 25 item rows each (1.5 M rows: numbers,
// words and long texts; the visits of the last five days still missing some
// results), 3,000 workplaces and the code groups the list names. Measured: the
// record calls of one day's list (the visits and the missing-results marks),
// the screen opened on today (list filled, first visit loaded) and the list of
// the last month, the median of five beside the same statements through the
// engine's own interface. Runs on an SQLite file and, when $QVS_TEST_PG names a
// server, on PostgreSQL; `days` before today are filled (250 by default), and
// "--three-years" runs again over three times the days: the month's list then
// reads the same rows of a larger table.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_result_entry [days] [--three-years]
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include "app/shell/ScreenRegistry.h"
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "bench/BenchFloor.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultEntry.h"

namespace {

constexpr int kPerDay = 240;
constexpr int kExaminees = 20000;
constexpr int kWorkplaces = 3000;
constexpr int kItems = 25;
constexpr int kOpenDays = 5;  // the days whose visits still miss results

QString benchDay(int back) { return QDate::currentDate().addDays(-back).toString(QStringLiteral("yyyyMMdd")); }
QString benchWorkplace(int w) { return QStringLiteral("C%1").arg(w % kWorkplaces, 5, 10, QLatin1Char('0')); }
QString benchPatient(int p) { return QStringLiteral("P%1").arg(p % kExaminees, 6, 10, QLatin1Char('0')); }
QString benchItem(int i) { return QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')); }
// Items 0-17 numbers, 18-21 words, 22-24 long texts; two of the numbers are the
// pair items whose one result is enough.
QString benchItemCode(int i) { return i == 0 ? QStringLiteral("HC001") : i == 1 ? QStringLiteral("HC002") : benchItem(i); }
QString benchType(int i) { return i < 18 ? QStringLiteral("D") : i < 22 ? QStringLiteral("W") : QStringLiteral("T"); }

void benchFill(int days)
{
    db::TransactionScope tx;
    auto code = [](const char* group, const QString& c, const QString& name, const QString& seq = {}) {
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "DTLSEQ", "USETYP"}, {group, c, name, seq, "Y"});
    };
    for (const char* c : {"1", "2"})
        code("SBK", c, QStringLiteral("상반기%1").arg(c));
    for (const char* c : {"1", "2"})
        code("TYP", c, QStringLiteral("형태%1").arg(c));
    for (const char* c : {"01", "02", "04"})
        code("KND", c, QStringLiteral("일반검진%1").arg(c));
    for (const char* c : {"1", "2"})
        code("SEQ", c, QStringLiteral("%1차").arg(c));
    code("EPG", "G1", QStringLiteral("일반"), "1");
    const QString year = benchDay(0).left(4);
    for (const QString& y : {year, QString::number(year.toInt() - 1)})
        for (int i = 0; i < kItems; ++i)
            bench::put("QVSITEMT",
                     {"EXAMYY", "EXMCOD", "EXMNMK", "RSLTYP", "CHATYP", "PRNGRP", "PRNSEQ", "MALELP", "MALEHP",
                      "FELELP", "FELEHP", "RSTUNT"},
                     {y, benchItemCode(i), QStringLiteral("검사%1").arg(i), benchType(i), "Y", "G1",
                      QString::number(i), benchType(i) == u"W" ? QStringLiteral("음성") : QStringLiteral("10"),
                      benchType(i) == u"D" ? QStringLiteral("100") : QString(), "10", "90", "mg/dL"});
    for (int w = 0; w < kWorkplaces; ++w)
        bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM", "USETYP"},
                 {benchWorkplace(w), "1", QStringLiteral("사업장%1").arg(w), "Y"});
    for (int p = 0; p < kExaminees; ++p)
        bench::put("IMPATBAT", {"PATNUM", "RESNO", "PATNME", "CUSTCD"},
                 {benchPatient(p), QStringLiteral("8001011%1").arg(p, 6, 10, QLatin1Char('0')),
                  QStringLiteral("수검자%1").arg(p), benchWorkplace(p)});
    // A visit's item rows in one statement, as reception writes them.
    const QStringList itemColumns = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "ORDNUM",
                                     "EXMCOD", "RSLTYP", "RESLT1", "RESLT2", "USETYP", "EXAMYY", "SLIPCD"};
    QStringList marks;
    for (int i = 0; i < kItems; ++i) {
        QStringList row;
        for (const QString& c : itemColumns)
            row << QStringLiteral(":%1%2").arg(c).arg(i);
        marks << QLatin1Char('(') + row.join(u',') + QLatin1Char(')');
    }
    const QString items = QStringLiteral("INSERT INTO IMEXAMMT (%1) VALUES %2").arg(itemColumns.join(u','), marks.join(u','));
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    for (int v = 0; v < days * kPerDay; ++v) {
        const int back = v / kPerDay;
        const QString day = benchDay(back), patnum = benchPatient(v), seq = QString::number(1 + v / kExaminees);
        const bool open = back < kOpenDays;
        bench::put("IMRESVMT",
                 {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "STATUS", "JUGTYP", "RSLTYP",
                  "CONTYP", "JUGDAT", "CUSTCD", "PKGCOD", "PKGNME", "EXAMYY"},
                 {patnum, day, "1", "1", "01", seq, day, open ? "B" : "D", open && v % 3 ? "N" : "Y",
                  open ? "N" : "Y", "Y", open ? QString() : day, benchWorkplace(v / 12), "P0102",
                  QStringLiteral("일반묶음"), day.left(4)});
        db::Params params;
        for (int i = 0; i < kItems; ++i) {
            // An open visit misses one item in four visits, one of the pair in others.
            const bool missing = open && ((v % 4 == 0 && i == 5) || (v % 4 == 1 && i == 1) || (v % 4 == 2 && i == 23));
            const QString type = benchType(i);
            const QString result = missing ? QString()
                                   : type == u"D" ? QString::number(10 + (v + i) % 95)
                                   : type == u"W" ? QStringLiteral("음성")
                                                  : QString();
            const QStringList values = {patnum, day, "1", "1", "01", seq, day, QString::number(i + 1),
                                        benchItemCode(i), type, result,
                                        type == u"T" && !missing ? QStringLiteral("특이소견없음") : QString(), "Y",
                                        day.left(4), "L1"};
            for (int c = 0; c < itemColumns.size(); ++c)
                params.push_back({itemColumns[c] + QString::number(i),
                                  itemColumns[c] == u"ORDNUM" ? db::Value::numeric(values[c])
                                                              : db::Value::fromText(values[c])});
        }
        s.execute(items, params);
    }
    tx.commit();
}

void benchResultEntry(const QString& engine, const db::ConnectionSpec& connection, int days)
{
    G_UserLevel = QStringLiteral("3");
    const double filled =
        bench::filledDatabase(connection, {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "QVSITEMT", "IMEXAMMT"},
                              [days] { benchFill(days); });
    bench::analyze();
    std::printf("%s: %d visits, %d item rows, %d examinees, %d workplaces, filled in %.1f s\n", qPrintable(engine),
                days * kPerDay, days * kPerDay * kItems, kExaminees, kWorkplaces, filled);

    const QString today = benchDay(0), monthAgo = benchDay(30);
    int listed = 0;
    auto records = [&](const QString& from) {
        RIMRESVMT r;
        listed = r.ListForConsultation(from, today, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("ORD"),
                                       QStringLiteral("D"));
        const rlt011::MissingMarks marks(from, today);
        int marked = 0;
        for (int i = 0; i < listed; ++i)
            marked += marks.of({r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                                r.ORDDAT[i]})
                          .isEmpty()
                          ? 0
                          : 1;
        return marked;
    };
    std::printf("today: %d visits listed, %d marked\n", (records(today), listed), records(today));

    const qvs::ScreenFactory make = qvs::ScreenRegistry::factory(QStringLiteral("RLT011F1"));
    auto openScreen = [&] {
        QWidget* w = make(nullptr);
        w->show();
        return w;
    };
    db::Session& session = db::Databases::session(QStringLiteral("QVSOCSD"));
    const long long before = session.prepareCount();
    QWidget* screen = openScreen();
    std::printf("statements prepared by the first opening: %lld\n", session.prepareCount() - before);
    std::printf("ms per call, median of 5:\n");
    bench::printWithFloor("records: one day's visits and missing marks",
                          bench::timeWithFloor(connection, [&] { records(today); }));
    bench::printWithFloor("open the screen on today (list filled, visit loaded)",
                          bench::timeWithFloor(connection, [&] { delete openScreen(); }), 1000, 0);
    auto* from = screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"));
    from->setDate(QDate::currentDate().addDays(-30));
    bench::printWithFloor("list the last month", bench::timeWithFloor(connection, [&] {
                              QMetaObject::invokeMethod(screen, "bbt_SelectClick");
                          }));
    records(monthAgo);
    std::printf("    (%d visits)\n", listed);
    delete screen;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runDaysOnEachEngine(QStringLiteral("result_entry"), argc, argv, benchResultEntry);
}
