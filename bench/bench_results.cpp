// Times the result imports and lists on a year of data: 60,000 visits of
// 20,000 examinees over 250 days, each with eight item rows (the measurements
// the OMR import writes, the chest X-ray with its reading, creatinine and one
// laboratory substance), an X-ray finding on every third visit and two
// finding lines each. A 1,000-record OMR file is read, checked and saved; the
// X-ray, managed-target, laboratory and judgement status lists read the year,
// and the managed-target and X-ray reading screens list it;
// the cancer-screening entry list reads the year with its names and marks; the
// consultation screen opens and lists a day of it; a day's marked cancer visits
// are confirmed and withdrawn in bulk. Runs on an SQLite file and, when
// $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_results [days]
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>
#include "app/shell/ScreenRegistry.h"
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "bench/BenchFloor.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/OmrImport.h"
#include "screens/results/TJUG050F1Rules.h"
#include "screens/results/TRLT014F1Rules.h"

namespace {

constexpr int kExaminees = 20000;
constexpr int kOmrRecords = 1000;
const char* const kItems[] = {"HA001", "HA002", "HA003", "HA006", "CIRABD", "G2101", "C376002C", "L1"};
const QStringList kTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "IMEXAMET", "IMEXRAYT",
                             "IMJUDGMT", "IMOCODMT", "IMPOL00T", "IMPOLTOT", "IMPOLL1T", "IMRESVPT",
                             "IMPAKGMT", "IMOCODET", "QVSITEMT", "IMCLINMT", "IMCANGMT", "IMCANMAT",
                             "IMCANCCT", "IMCANHMT", "IMCANUMT", "IMCJUGPT", "IMPOL04T"};

QString patient(int p)
{
    return QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0'));
}

void fill(const bench::Year& year)
{
    db::TransactionScope tx;
    RIMCUSTMT().Insert({.CUSTCD = "H0001", .CUSTYP = "1", .CUSTNM = "한국상사"});
    RIMOCODMT().Insert({.GRPCOD = "JM2", .DTLCOD = "L1", .DTLNME = "톨루엔", .DTLTXT = "2.5", .DTLTYP = "Y",
                        .DTLSEQ = "1", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "EPG", .DTLCOD = "01", .DTLNME = "기본", .DTLSEQ = "1", .USETYP = "Y"});
    int printOrder = 0;
    for (const char* code : kItems) {
        QVSITEMTRow m;
        m.EXAMYY = QStringLiteral("2025");
        m.EXMCOD = QLatin1String(code);
        m.EXMNMK = QLatin1String(code);
        m.RSLTYP = m.EXMCOD == u"G2101" ? QStringLiteral("T") : QStringLiteral("D");
        m.EXMAMT = m.INSAMT = m.NATAMT = m.MALELP = m.FELELP = QStringLiteral("0");
        m.MALEHP = m.FELEHP = QStringLiteral("10");
        m.PRNGRP = QStringLiteral("01");
        m.PRNSEQ = QString::number(++printOrder);
        RQVSITEMT().Insert(m);
    }
    for (int p = 0; p < kExaminees; ++p) {
        IMPATBATRow e;
        e.RESNO = QStringLiteral("8001011%1").arg(p, 6, 10, QLatin1Char('0'));
        e.PATNUM = patient(p);
        e.PATNME = QStringLiteral("수검자%1").arg(p);
        RIMPATBAT().Insert(e);
    }
    QStringList items, findings;
    bench::fillVisits(
        year,
        [&](IMRESVMTRow& r, int, int, int v) {
            r.STATUS = v % 3 ? QStringLiteral("B") : QStringLiteral("D");
            r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = QStringLiteral("0");
            r.CUSTCD = QStringLiteral("H0001");
            r.EXAMYY = QStringLiteral("2025");
        },
        [&](const IMRESVMTRow& r, int, int i, int v) {
            // A day's item and finding rows in one statement each.
            const QString key = QStringLiteral("'%1', '%2', '%3', '%4', '%5', '%6', '%7'")
                                    .arg(r.PATNUM, r.EXMDAT, r.EXMSBK, r.EXMTYP, r.EXMKND, r.EXMSEQ, r.ORDDAT);
            int order = 0;
            for (const char* code : kItems) {
                ++order;
                items << QStringLiteral("(%1, %2, '%3', '%4', '%5', %6, %7, 'Y')")
                             .arg(key)
                             .arg(order)
                             .arg(QLatin1String(code), order == 6 ? "T" : "D", r.EXAMYY,
                                  v % 50 == 0 && order == 3 ? "'12*'" : "'1'",
                                  order == 6 ? QStringLiteral("'특이소견없음'") : QStringLiteral("NULL"));
            }
            if (v % 3 == 0)
                RIMEXRAYT().Insert({.PATNUM = r.PATNUM,
                                    .ORDDAT = r.ORDDAT,
                                    .EXMCOD = "G2101",
                                    .JUGCOD = "X01",
                                    .JUGTYP = "A",
                                    .JUGNME = "정상",
                                    .EXMDAT = r.EXMDAT,
                                    .EXMSBK = r.EXMSBK,
                                    .EXMTYP = r.EXMTYP,
                                    .EXMKND = r.EXMKND,
                                    .EXMSEQ = r.EXMSEQ});
            for (int k = 0; k < 2; ++k)
                findings << QStringLiteral("(%1, 'J%2', '%3', '소견')").arg(key).arg(k).arg(k ? "R1" : "A");
            if (i + 1 < year.visitsPerDay)
                return;
            bench::run(QStringLiteral("INSERT INTO IMEXAMMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, "
                                      "ORDNUM, EXMCOD, RSLTYP, EXAMYY, RESLT1, RESLT2, USETYP) VALUES ") +
                       items.join(u','));
            bench::run(QStringLiteral("INSERT INTO IMJUDGMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, "
                                      "JUGCOD, JUGTYP, JUGNME) VALUES ") +
                       findings.join(u','));
            items.clear();
            findings.clear();
        });
    tx.commit();
}

// The export file of the reader: a scanner line before every record.
QString omrFile()
{
    QString text;
    for (int p = 0; p < kOmrRecords; ++p) {
        QStringList f(187);
        f[0] = patient(p * 7 % kExaminees);
        f[11] = QStringLiteral("170");
        f[12] = QStringLiteral("65");
        f[13] = QStringLiteral("32");
        f[14] = QStringLiteral("2");
        f[15] = QStringLiteral("12");
        f[16] = QStringLiteral("N8");
        f[17] = QStringLiteral("120");
        f[18] = QStringLiteral("80");
        f[19] = QStringLiteral("2");
        f[20] = QStringLiteral("5");
        for (int c = 25; c < 37; ++c)
            f[c] = QStringLiteral("15");
        f[83] = QStringLiteral("1");
        f[121] = QStringLiteral("NYNNNNNNNN");
        text += QStringLiteral("scan\n") + f.join(u'\t') + u'\n';
    }
    return text;
}

double timed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

void benchResults(const QString& engine, const db::ConnectionSpec& connection, int days)
{
    const bench::Year year{.days = days, .visitsPerDay = 240, .examinees = kExaminees, .workplaces = 40};
    const auto day = [&year](int d) { return year.day(d); };
    const double filled = bench::filledDatabase(connection, kTables, [&] {
        fill(year);
        bench::analyze();
    });
    // The fill's one transaction leaves every page in the write-ahead log, where a
    // site's file, checkpointed as it goes, keeps a few: the lists read the file.
    if (connection.engine == db::Engine::SQLite)
        bench::run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    std::printf("%s: %d visits with %d item rows each of %d examinees over %d days, filled in %.1f s; ms:\n",
                qPrintable(engine), year.visits(), int(std::size(kItems)), kExaminees, days, filled);

    long long sink = 0;
    QList<omr::Row> rows;
    const QString text = omrFile();
    std::printf("  %-58s %10.1f\n", "OMR file of 1,000 records read",
                timed([&] { rows = omr::ReadRecords(text); }));
    omr::CheckResult checked;
    std::printf("  %-58s %10.1f\n", "OMR check (one read of the examinees' visits)",
                timed([&] { checked = omr::Check(rows, QStringLiteral("2025")); }));
    if (checked.problem)
        std::printf("  check stopped: %s\n", qPrintable(checked.problem->message));
    int stored = 0;
    const double saving = timed([&] { stored = omr::Save(rows, day(100), {}); });
    std::printf("  %-58s %10.1f\n", qPrintable(QStringLiteral("OMR save of %1 rows (one transaction)").arg(stored)),
                saving);

    const QString from = day(0), to = day(days - 1);
    struct Line {
        const char* name;
        std::function<void()> call;
    };
    const std::vector<Line> lines = {
        {"X-ray reading screen's visits of the year",
         [&] { sink += RIMRESVMT().ListForXrayReading(from, to, "", "", "", "", "", ""); }},
        // The read alone: the screen's own grouping of them is timed with the screen below.
        {"X-ray readings and findings of the year",
         [&] { sink += RIMEXRAYT().ListReadingsForPeriod(from, to, "", "G2101"); }},
        {"managed targets of the year",
         [&] { sink += RIMRESVMT().ListAbnormalResults(from, to, "", "", "", "", ""); }},
        {"judgement status visits of the year",
         [&] { sink += RIMRESVMT().ListWithJudgementClass(from, to, "", "", "", "", "", "", ""); }},
        {"judgement status findings of the year", [&] { sink += RIMJUDGMT().ListForPeriod(from, to, ""); }},
        {"laboratory items of a month",
         [&] { sink += RIMEXAMOT().ListLabItems(day(100), day(120), "", "", "", "", "STA", "ORD", "A"); }},
        {"cancer-screening entry list of the year (names, marks)",
         [&] { sink += long(rlt014::ListVisits({.from = from, .to = to}).rows.size()); }},
    };
    for (const Line& l : lines)
        bench::printWithFloor(l.name, bench::timeWithFloor(connection, l.call));

    // The managed-target and X-ray reading screens over the year, from the button
    // to the filled grid: the first list makes the grid's cells, the timed ones
    // write over them.
    const QDate first = QDate::fromString(from, QStringLiteral("yyyyMMdd")),
                last = QDate::fromString(to, QStringLiteral("yyyyMMdd"));
    for (const auto& [form, what] : {std::pair{"RLT013F1", "managed-target screen of the year"},
                                     std::pair{"RLT031F1", "X-ray reading screen of the year"}}) {
        QWidget* w = qvs::ScreenRegistry::factory(QLatin1String(form))(nullptr);
        w->show();
        w->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(last);
        w->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(first);
        const double once = timed([&] { QMetaObject::invokeMethod(w, "bbt_SelectClick"); });
        bench::printWithFloor(what, bench::timeWithFloor(connection, [&] { QMetaObject::invokeMethod(w, "bbt_SelectClick"); }));
        const int rows = w->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"))->rowCount() - 1;
        std::printf("    (%d rows; the first list %.1f ms)\n", rows, once);
        delete w;
    }

    // The consultation screen: shown (today's empty list), then a day of the year
    // listed with its code names and the first visit loaded.
    QWidget* consultation = nullptr;
    const double opening = timed([&] {
        consultation = qvs::ScreenRegistry::factory(QStringLiteral("CON010F1"))(nullptr);
        consultation->show();
    });
    std::printf("  %-58s %10.1f\n", "consultation screen shown", opening);
    const QDate listed = QDate::fromString(day(100), QStringLiteral("yyyyMMdd"));
    consultation->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(listed);
    consultation->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(listed);
    std::printf("  %-58s %10.1f\n", "consultation list of a day (240 visits), first one loaded",
                timed([&] { QMetaObject::invokeMethod(consultation, "bbt_SelectClick"); }));
    std::printf("    listed: %s\n",
                qPrintable(consultation->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"))->cells(1, 0)));
    delete consultation;

    // The doctor's cancer list: the year's visits, now requested cancer visits of
    // their examinees' workplace, with their findings.
    // The session asked for each time: a list's floor opens the thread's sessions anew.
    const auto s = [] { return &db::Databases::session(QStringLiteral("QVSOCSD")); };
    s()->execute(QStringLiteral("UPDATE IMRESVMT SET EXMKND = '04', JUGTYP = 'Y'"), {});
    s()->execute(QStringLiteral("UPDATE IMJUDGMT SET EXMKND = '04'"), {});
    bench::analyze();
    // The two updates of every row left their pages in the write-ahead log, as the fill did.
    if (connection.engine == db::Engine::SQLite)
        bench::run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    bench::printWithFloor("cancer judgement visits of the year, the read alone", bench::timeWithFloor(connection, [&] {
                              sink += RIMRESVMT().ListForCancerJudgement(from, to, "", "", "", "", "", "", "", "",
                                                                         "Y", "", "", "04", "", "ORD", "D");
                          }));
    jug050::VisitList judged;
    bench::printWithFloor("cancer-screening judgement list of the year (names)",
                          bench::timeWithFloor(connection, [&] { judged = jug050::ListVisits({.from = from, .to = to}); }));
    std::printf("    listed: %d (%d confirmed)\n", int(judged.rows.size()), judged.confirmed);
    // The two cancer screens: the year listed by the query button into the grid.
    for (const char* form : {"RLT014F1", "JUG050F1"}) {
        QWidget* screen = qvs::ScreenRegistry::factory(QLatin1String(form))(nullptr);
        screen->show();
        QCoreApplication::processEvents();
        screen->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(QDate::fromString(to, "yyyyMMdd"));
        screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(QDate::fromString(from, "yyyyMMdd"));
        bench::printWithFloor(qPrintable(QStringLiteral("screen %1: the year into the grid").arg(form)),
                              bench::timeWithFloor(connection, [&] { QMetaObject::invokeMethod(screen, "bbt_SelectClick"); }));
        std::printf("    rows: %d\n", screen->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"))->rowCount() - 1);
        delete screen;
    }
    // A day's visits marked, confirmed with their organ stamps (a stomach and a
    // cervix row each) and withdrawn again.
    for (const char* organ : {"IMCANGMT", "IMCANUMT"})
        s()->execute(QStringLiteral("INSERT INTO %1 (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT) SELECT PATNUM, "
                                 "EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT FROM IMRESVMT WHERE ORDDAT = :D")
                      .arg(QLatin1String(organ)),
                  {{"D", db::Value::fromText(day(100))}});
    std::vector<jug050::BulkRow> marked;
    for (const jug050::ListedVisit& v : judged.rows)
        if (v.key.ORDDAT == day(100))
            marked.push_back({v.key, true});
    jug050::BulkPass run;
    std::printf("  %-58s %10.1f\n", qPrintable(QStringLiteral("bulk confirmation of a day's marked visits (%1)").arg(marked.size())),
                timed([&] { run = jug050::ConfirmMarked(marked, day(101)); }));
    std::printf("    handled: %d, failed at: %d\n", int(run.handled.size()), run.failed);
    std::printf("  %-58s %10.1f\n", "bulk withdrawal of the same visits",
                timed([&] { run = jug050::WithdrawMarked(marked); }));
    std::printf("    handled: %d, failed at: %d\n", int(run.handled.size()), run.failed);
    if (sink < 0)
        std::printf("?\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runDaysOnEachEngine(QStringLiteral("results"), argc, argv, benchResults);
}
