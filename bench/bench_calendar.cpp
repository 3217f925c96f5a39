// Times the reservation calendar and the two lists beside it on a year of data:
// 240 visits a day over 250 days (60,000 visits) in all four states, one in ten
// judged for re-examination (a third of those with a reserved second round),
// and 30 requests of other departments a day with their texts. Builds a month
// of the calendar IMD001F1 (its counts and the listed day of 240 visits), lists
// the not-examined IMD030F1 and the requests IMD110F1 over the whole period,
// offscreen, and prints each time (target 0.5 s).
// Runs on an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_calendar [days]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <cstdio>
#include "app/shell/ScreenRegistry.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RIMRESVMT.h"

namespace {

constexpr int kVisitsPerDay = 240;
constexpr int kRequestsPerDay = 30;

const QStringList kTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMJUDGMT", "IMRESVPT", "IMPAKGMT",
                             "IMEXAMAT", "IMRECEMT", "IMPOLL1T", "IMREQUST", "IMUSERMT"};

void benchFill(int days)
{
    db::TransactionScope tx;
    bench::listingMasters({{"SEQ", "2", "2차"}, {"REM", "01", "연락두절"}});
    for (int u = 0; u < 10; ++u)
        bench::run(QStringLiteral("INSERT INTO IMUSERMT (USERID, USERNM) VALUES ('U%1', '사용자%1')").arg(u));
    const char* states[] = {"A", "B", "C", "D"};
    int v = 0;
    for (int d = 0; d < days; ++d) {
        const QString date = bench::listingDay(d);
        for (int i = 0; i < kVisitsPerDay; ++i, ++v) {
            const QString p = bench::listingPatient(v);
            bench::run(QStringLiteral("INSERT INTO IMPATBAT (PATNUM, RESNO, PATNME) VALUES ") +
                       bench::listingExaminee(v));
            IMRESVMTRow r;
            r.PATNUM = p;
            r.EXMDAT = r.ORDDAT = date;
            r.EXMSBK = r.EXMTYP = r.EXMSB2 = r.EXMTY2 = QStringLiteral("1");
            r.EXMKND = QStringLiteral("01");
            r.EXMSEQ = QStringLiteral("1");
            r.STATUS = QLatin1String(states[i % 4]);
            r.PKGCOD = QStringLiteral("P01");
            r.PKGNME = QStringLiteral("일반");
            r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT =
                QStringLiteral("10000");
            r.CUSTCD = bench::listingWorkplace(v);
            r.EXAMYY = QStringLiteral("2025");
            r.NATITP = r.CUSTYP = QStringLiteral("N");
            RIMRESVMT().Insert(r);
            if (i % 10 == 1) {  // received, judged for re-examination
                bench::run(QStringLiteral("INSERT INTO IMJUDGMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, "
                                          "ORDDAT, JUGCOD, JUGTYP) VALUES ('%1', '%2', '1', '1', '01', '1', '%2', "
                                          "'R0001', 'R')")
                               .arg(p, date));
                if (i % 30 == 1) {
                    r.EXMSEQ = QStringLiteral("2");
                    r.STATUS = QStringLiteral("A");
                    r.ORDDAT = bench::listingDay(d + 14);
                    RIMRESVMT().Insert(r);
                }
            }
            if (i < kRequestsPerDay)
                bench::run(QStringLiteral("INSERT INTO IMREQUST (PATNUM, ORDDAT, ORDTIM, EXMDAT, CUSTCD, DEPTNM, "
                                          "CALNME, REMARK, ENTEID) VALUES ('%1', '%2', '0930', '%2', '%3', '내과', "
                                          "'간호사', '혈압 재측정 바랍니다.', 'U%4')")
                               .arg(p, date, r.CUSTCD)
                               .arg(i % 10));
        }
    }
    tx.commit();
    bench::run(QStringLiteral("ANALYZE"));
}

int benchRows(QWidget* w) { return w->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"))->rowCount() - 1; }

void benchCalendar(const QString& name, const db::ConnectionSpec& connection, int days)
{
    const double filled = bench::filledDatabase(connection, kTables, [days] { benchFill(days); });
    std::printf("%s: %d visits over %d days, filled in %.1f s\n", qPrintable(name), days * kVisitsPerDay, days, filled);

    QWidget* calendar = qvs::ScreenRegistry::factory(QStringLiteral("IMD001F1"))(nullptr);
    calendar->show();
    calendar->findChild<QLabel*>(QStringLiteral("pn_curmon"))->setText(QStringLiteral("2025-06"));
    for (int round = 0; round < 2; ++round) {
        const double s = bench::seconds([&] { QMetaObject::invokeMethod(calendar, "bbt_SelectClick"); });
        std::printf("  IMD001F1 a month with its counts and the listed day (%d rows): %.3f s (target 0.5 s)%s\n",
                    benchRows(calendar), s, s <= 0.5 ? "" : "  NOT met");
    }
    delete calendar;

    for (const char* form : {"IMD030F1", "IMD110F1"}) {
        QWidget* w = qvs::ScreenRegistry::factory(QLatin1String(form))(nullptr);
        w->show();
        w->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(QDate(2025, 1, 1).addDays(days - 1));
        w->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(QDate(2025, 1, 1));
        for (int round = 0; round < 2; ++round) {
            const double s = bench::seconds([&] { QMetaObject::invokeMethod(w, "bbt_SelectClick"); });
            std::printf("  %s over the whole period: %d rows in %.3f s (target 0.5 s)%s\n", form, benchRows(w), s,
                        s <= 0.5 ? "" : "  NOT met");
        }
        delete w;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runDaysOnEachEngine(QStringLiteral("calendar"), argc, argv, benchCalendar);
}
