// Times the cancer result entry for claims on a year of cancer visits: 60,000
// judged visits (240 a day over 250 days) with a stomach and a cervix package
// line each, their questionnaire and stomach rows and two stomach findings of
// two sites. Measured: the dialog opened for one visit (code lists, advice
// grids, header and questionnaire), the stomach tab loaded, and the statements
// the tab's load sends with 2 and with 12 findings (the same number).
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_cancer_claim_entry [file] [rounds]
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include "app/shell/DialogRegistry.h"
#include "bench/BenchData.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"

namespace {

// Fills one SQLite file with generated visits, then drives the dialog REQ131F1 over a single one
// of them. A visit's seven key values are computed from its running number, so the fill and the
// measurement reach the same rows without a lookup. The statement counts come first, because extra
// findings are written between them. The timings that follow therefore run on the visit with its
// larger set of findings.
constexpr int kDays = 250;
constexpr int kPerDay = 240;
constexpr int kExaminees = 20000;

// Days count back from the current date, so the data moves with the day of the run and 0 is today.
QString claimDay(int back) { return QDate::currentDate().addDays(-back).toString(QStringLiteral("yyyyMMdd")); }
QString claimPatient(int p) { return QStringLiteral("P%1").arg(p % kExaminees, 6, 10, QLatin1Char('0')); }
const QStringList kKeyCols = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"};

// The values stand in the order of kKeyCols, and callers index them: key[1] is EXMDAT and key[6]
// ORDDAT. EXMSEQ rises each time the examinees wrap around: visit 20,005 is P000005 again, 83 days
// back, with EXMSEQ 2.
QStringList claimKey(int v)
{
    const QString day = claimDay(v / kPerDay);
    return {claimPatient(v), day, "1", "1", "04", QString::number(1 + v / kExaminees), day};
}

void claimFinding(const QStringList& key, const QString& code, const QString& site)
{
    bench::put("IMCANGNT", kKeyCols + QStringList{"ORDTYP", "JUGCOD", "LESCOD", "CANDAT", "JUGNME", "LESNME"},
               key + QStringList{"1", code, site, key[1], QStringLiteral("소견") + code, QStringLiteral("부위")});
}

void claimFill()
{
    // The whole fill is one transaction; on SQLite a commit for each row would dominate the
    // filling time.
    db::TransactionScope tx;
    auto code = [](const QString& group, const QString& c, const QString& name) {
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "DTLSEQ", "USETYP"}, {group, c, name, c, "Y"});
    };
    // Seventeen groups get the codes C01 to C12, 204 rows in all.
    for (const char* g : {"GC1", "GC3", "GC4", "GCJ", "MA1", "MAJ", "CC1", "CC3", "CC4", "CCJ", "HC1", "HCJ", "UC1",
                          "UC2", "UC3", "UC4", "UCJ"})
        for (int c = 1; c <= 12; ++c)
            code(QLatin1String(g), QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')), QStringLiteral("코드%1").arg(c));
    for (int d = 1; d <= 5; ++d)
        code(QStringLiteral("CDT"), QStringLiteral("D%1").arg(d), QStringLiteral("의사%1").arg(d));
    // Twenty advice patterns for each group, with JUGTYP spread over the twelve codes by 1 + p %
    // 12: pattern 11 gets C12, pattern 12 wraps to C01.
    for (const char* g : {"GCJ", "MAJ", "CCJ", "HCJ", "UCJ"}) {
        code(QStringLiteral("CAN"), QLatin1String(g), QLatin1String(g));
        for (int p = 1; p <= 20; ++p)
            bench::put("IMCJUGPT", {"GRPCOD", "JUGCOD", "JUGNME", "JUGTYP", "USETYP", "JUGTXT"},
                       {QLatin1String(g), QStringLiteral("J%1").arg(p), QStringLiteral("유형%1").arg(p),
                        QStringLiteral("C%1").arg(1 + p % 12, 2, 10, QLatin1Char('0')), "Y", QStringLiteral("권고 %1").arg(p)});
    }
    const QString year = claimDay(0).left(4);
    // 250 days reach back over at most one New Year, so this year and the last cover the EXAMYY of
    // each visit.
    for (const QString& y : {year, QString::number(year.toInt() - 1)}) {
        // The amounts add up to the 35000 written on each visit: 20000 + 10000 for P1 and 5000 for
        // P5.
        for (const auto& [pkg, ordtyp, item, amount] :
             {std::tuple{"P1", "1", "G100", "20000"}, std::tuple{"P1", "1", "Y1012", "10000"},
              std::tuple{"P5", "5", "U500", "5000"}}) {
            bench::put("IMPAKGDT", {"EXAMYY", "EXMSEQ", "PKGCOD", "EXMCOD"}, {y, "1", pkg, item});
            bench::put("QVSITEMT", {"EXAMYY", "EXMCOD", "EXMNMK", "RSLTYP", "EXMAMT", "INSAMT"},
                       {y, item, QStringLiteral("항목") + item, "D", "0", amount}, {"EXMAMT", "INSAMT"});
        }
        for (const auto& [pkg, ordtyp] : {std::pair{"P1", "1"}, std::pair{"P5", "5"}})
            bench::put("IMPAKGMT", {"EXAMYY", "EXMSEQ", "PKGCOD", "ORDTYP", "ENDDAT"}, {y, "1", pkg, ordtyp, "99999999"});
    }
    for (int v = 0; v < kDays * kPerDay; ++v) {
        const QStringList key = claimKey(v);
        bench::put("IMRESVMT", kKeyCols + QStringList{"STATUS", "CANTP1", "CANTP5", "PKGAMT", "INSAMT", "EXAMYY"},
                   key + QStringList{"D", "2", "2", "35000", "35000", key[1].left(4)}, {"PKGAMT", "INSAMT"});
        // PKGCOD stands before ORDDAT in this column list, so the key is split around it: six
        // values, the package, then key[6].
        for (const char* pkg : {"P1", "P5"})
            bench::put("IMRESVPT", QStringList{"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "PKGCOD",
                                               "ORDDAT", "EXAMYY"},
                       key.mid(0, 6) + QStringList{QLatin1String(pkg), key[6], key[1].left(4)});
        bench::put("IMPOL04T", kKeyCols + QStringList{"QUE011", "QUE031"}, key + QStringList{"2", "1NNNNN"});
        bench::put("IMCANGMT", kKeyCols + QStringList{"JUGTYP", "MEDTYP", "REQTYP"}, key + QStringList{"C01", "Y", "Y"});
        // Two findings at two sites make four rows for each visit.
        for (const char* f : {"C02", "C03"})
            for (const char* s : {"C01", "C02"})
                claimFinding(key, QLatin1String(f), QLatin1String(s));
    }
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which loads the platform plugin; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-cancer-claim-entry.sqlite");
    // Text that is not a number gives 0 from atoi and so one round.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    bench::freshDatabase(file, {"IMRESVMT", "IMRESVPT", "IMPAKGMT", "IMPAKGDT", "QVSITEMT", "IMEXAMAT", "IMEXAMMT",
                                "IMPOL04T", "IMOCODMT", "IMCJUGPT", "IMCANGMT", "IMCANGNT", "IMCANMAT", "IMCANMNT",
                                "IMCANCCT", "IMCANCNT", "IMCANHMT", "IMCANHNT", "IMCANUMT"});
    QElapsedTimer filling;
    filling.start();
    claimFill();
    // Runs before the elapsed time is read, so the printed filling time includes it.
    bench::analyze();
    std::printf("%d visits with packages, questionnaires, stomach rows and findings, filled in %.1f s\n",
                kDays * kPerDay, double(filling.elapsed()) / 1000);

    // Visit 737 lies three days back: P000737 with EXMSEQ 1.
    const int visit = 3 * kPerDay + 17;
    const QStringList key = claimKey(visit);
    const QStringList names = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"};
    // The visit is handed over as properties, all set before show() so that they are in place when
    // the dialog appears. The caller owns the dialog and deletes it.
    auto open = [&] {
        QDialog* d = qvs::DialogRegistry::create(QStringLiteral("REQ131F1"), nullptr);
        for (int i = 0; i < names.size(); ++i)
            d->setProperty(names[i].toLatin1().constData(), key[i]);
        d->setProperty("RESNO", QStringLiteral("8001012123456"));
        d->setProperty("EXAMYY", key[1].left(4));
        d->show();
        return d;
    };
    db::Session& session = db::Databases::session(QStringLiteral("QVSOCSD"));
    QDialog* d = open();
    auto* tabs = d->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // QTabWidget signals only a change of page, so going to page 0 first makes each call a real
    // switch to page 1.
    auto stomach = [&] {
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(1);
    };
    auto statements = [&] {
        const long long before = session.statementCount();
        stomach();
        return session.statementCount() - before;
    };
    const long long two = statements();
    {
        // Ten more codes, C04 to C13, join C02 and C03 to make twelve findings; with one site
        // each, the rows grow from 4 to 14.
        db::TransactionScope tx;
        for (int f = 4; f <= 13; ++f)
            claimFinding(key, QStringLiteral("C%1").arg(f, 2, 10, QLatin1Char('0')), QStringLiteral("C01"));
        tx.commit();
    }
    const long long twelve = statements();
    std::printf("statements sent by the stomach tab's load: %lld with 2 findings, %lld with 12\n", two, twelve);
    std::printf("ms per call, best of 5 (target: open under 1000 ms):\n");
    // Each call creates, shows and deletes a dialog, so the time includes its destruction, while d
    // stays open beside it.
    std::printf("  %-52s %8.2f\n", "open the dialog for a visit (lists, header, questionnaire)",
                bench::best(
                    rounds, [&](int) { delete open(); }, 5));
    std::printf("  %-52s %8.2f\n", "load the stomach tab", bench::best(rounds, [&](int) { stomach(); }, 5));
    delete d;
    return 0;
}
