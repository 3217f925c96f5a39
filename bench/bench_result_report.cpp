// Times the workplace result report on a workplace's 2,000 judged visits with
// ten item results each: the list as the screen fills it (target under 1 s) and
// the print of every visit written as PDF (target under 10 minutes).
//
//   build/qvs_bench_result_report [file]
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Session.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Pdf.h"
#include "reports/ResultReportPrint.h"
#include "reports/TPRN020F1.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kVisits = 2000;
constexpr int kItems = 10;

void fill(db::Session& s)
{
    using Texts = std::initializer_list<std::pair<const char*, QString>>;
    auto put = [&](const char* sql, Texts texts, double ordnum = 0) {
        db::Params p;
        for (const auto& [name, text] : texts)
            p.push_back({QString::fromLatin1(name), db::Value::fromText(text)});
        if (ordnum > 0)
            p.push_back({QStringLiteral("O"), db::Value::fromNumber(ordnum)});
        s.execute(QString::fromLatin1(sql), p);
    };
    s.begin();
    const char* codes[][3] = {{"HOS", "H01", "한국병원"}, {"DOT", "D1", "김의사"}, {"KND", "02", "일반검진"},
                              {"KND", "01", "특수검진"}, {"EPG", "G1", "혈액검사"}};
    for (const auto& c : codes)
        put("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, USETYP) VALUES (:G, :C, :N, 'Y')",
            {{"G", QString::fromUtf8(c[0])}, {"C", QString::fromUtf8(c[1])}, {"N", QString::fromUtf8(c[2])}});
    put("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, ADDRS1, USETYP) VALUES ('C1', '1', :N, :A, 'Y')",
        {{"N", QStringLiteral("한국상사")}, {"A", QStringLiteral("서울시")}});
    for (int i = 0; i < kItems; ++i)
        put("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNME, EXMNMK, MALELP, MALEHP, FELELP, FELEHP, PRNGRP, PRNSEQ, "
            "EXMTYP, USETYP, RSLTYP) VALUES ('2024', :C, :N, :N, '1', '9', '1', '8', 'G1', :S, 'Y', 'Y', 'D')",
            {{"C", QStringLiteral("E%1").arg(i)}, {"N", QStringLiteral("항목 %1").arg(i)}, {"S", QString::number(i)}});
    for (int v = 0; v < kVisits; ++v) {
        const QString pat = QStringLiteral("P%1").arg(v, 6, 10, QLatin1Char('0'));
        const QString day = QDate(2024, 1, 2).addDays(v % 300).toString(QStringLiteral("yyyyMMdd"));
        put("INSERT INTO IMPATBAT (PATNUM, PATNME, RESNO, CUSTCD) VALUES (:P, :N, :R, 'C1')",
            {{"P", pat}, {"N", QStringLiteral("수진자%1").arg(v)}, {"R", QStringLiteral("800101%1").arg(1000000 + v)}});
        put("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, CUSTCD, PKGCOD, "
            "PKGNME, JUGDAT, JUGDOT, EXAMYY, AGRTYP, PKGAMT) VALUES (:P, :D, '1', 'A', '02', '1', :D, 'D', 'C1', "
            "'P9902', :K, :D, 'D1', '2024', 'Y', 0)",
            {{"P", pat}, {"D", day}, {"K", QStringLiteral("일반")}});
        for (int i = 0; i < kItems; ++i)
            put("INSERT INTO IMEXAMMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM, EXMCOD, RSLTYP, "
                "RESLT1, USETYP, EXAMYY) VALUES (:P, :D, '1', 'A', '02', '1', :D, :O, :C, 'D', '5', 'Y', '2024')",
                {{"P", pat}, {"D", day}, {"C", QStringLiteral("E%1").arg(i)}}, double(i + 1));
    }
    s.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("bench.sqlite"));
    QFile::remove(file);
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    db::ConnectionSpec definition;
    definition.file = file;
    db::Databases::define(QStringLiteral("QVSOCSD"), definition);
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    db::Schema::create(s, {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT",
                           "IMPAKGMT", "IMPAKGDT", "IMPAKGNT", "IMJUDGMT", "IMJUDGNT", "IMPITEMT", "IMJUDGPT",
                           "IMJUDG7T"});
    fill(s);

    TPRN020F1 screen;
    screen.show();
    screen.findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 12, 31));
    screen.findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    screen.findChild<QLineEdit*>("ed_cst")->setText(QStringLiteral("C1"));
    screen.findChild<QLabel*>("pn_cst")->setText(QStringLiteral("한국상사"));
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(&screen, "bbt_SelectClick");
    const double listMs = double(t.elapsed());
    StringGrid* grid = screen.findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
    std::printf("list of %d visits: %.0f ms (target under 1000 ms)\n", grid->rowCount() - 1, listMs);

    QList<QStringList> rows;
    for (int r = 1; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < resultreport::GridColumns; ++c)
            cells << grid->cells(c, r);
        cells[resultreport::ColMark] = QStringLiteral("◀");
        rows << cells;
    }
    resultreport::PrintOptions o;
    o.noticeDate = QDate(2024, 12, 31);
    o.printKind = 2;
    o.workplaceCode = QStringLiteral("C1");
    resultreport::ResultReportPrint print(o);
    const QString pdf = dir.filePath(QStringLiteral("visit.pdf"));
    int pages = 0;
    print.setSender([&](const report::Document& doc, const resultreport::VisitValues&) {
        const report::PdfResult w = report::writePdf(doc, pdf);
        report::OutputResult r;
        r.outcome = w.ok ? report::Outcome::Printed : report::Outcome::Failed;
        r.pages = w.pages;
        r.error = w.error;
        pages += w.pages;
        return r;
    });
    t.restart();
    print.begin();
    const resultreport::RunResult result = print.print(rows);
    const double printS = double(t.elapsed()) / 1000;
    std::printf("print of %d visits to PDF (%d pages, %d stamped): %.1f s (target under 600 s)%s\n", result.marked,
                pages, result.stamped, printS, result.error.isEmpty() ? "" : " FAILED");
    return listMs < 1000 && printS < 600 && result.error.isEmpty() ? 0 : 1;
}
