// Times the workplace result report on a workplace's 2,000 judged visits with
// ten item results, a questionnaire and the appraisal's band table (every fourth
// visit with a second round, every eighth with a follow-up line): the list as the
// screen fills it (target 500 ms), the print of every visit written as PDF
// with its appraisal rows stored (target under 10 minutes), and the sealed and
// kept sheet screens and both registers listing the year (each 500 ms); the
// cancer report listing a year of 2,000 cancer visits (500 ms) and printing
// them all marked, each with its five organs' notices and record sheets (the breast
// findings on both sides, a colonoscopy, an ultrasound), to PDF (under 10 minutes);
// the student report listing a school's 2,000 judged visits (500 ms) and
// printing all three pages of each to PDF (under 10 minutes).
//
//   build/qvs_bench_result_report [file]
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include "bench/BenchData.h"
#include "platform/db/Databases.h"
#include "platform/db/Session.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Pdf.h"
#include "reports/CancerReportList.h"
#include "reports/CancerReportPrint.h"
#include "reports/ResultReportPrint.h"
#include "reports/TPRN020F1.h"
#include "reports/TPRN060F1.h"
#include "reports/TPRN150F1.h"
#include "reports/TPRN160F1.h"
#include "reports/TPRN100F1.h"
#include "reports/SchoolSheetReads.h"
#include "reports/StudentNotice.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Shared by the three fills, so the workplace, cancer and student lists grow together. The printed
// targets are fixed and do not scale with it.
constexpr int kVisits = 2000;
// Applies to the workplace visits; the student visits carry their own item table in fillStudents.
constexpr int kItems = 10;

// Loads the workplace case for C1 in one transaction: 2,000 first visits, 500 second rounds, 250
// follow-up lines and 20,000 item results, besides the codes, limits and questionnaires. The
// session must not have a transaction open on entry.
void fill(db::Session& s)
{
    using Texts = std::initializer_list<std::pair<const char*, QString>>;
    // Binds texts by parameter name without the colon. A name used twice in a statement, such as
    // :D for both the visit and the order date, is given once.
    auto put = [&](const char* sql, Texts texts, double ordnum = 0) {
        db::Params p;
        for (const auto& [name, text] : texts)
            p.push_back({QString::fromLatin1(name), db::Value::fromText(text)});
        // Zero means that the statement has no :O parameter, so real order numbers have to start
        // at 1.
        if (ordnum > 0)
            p.push_back({QStringLiteral("O"), db::Value::fromNumber(ordnum)});
        s.execute(QString::fromLatin1(sql), p);
    };
    // One transaction holds all the inserts. Committing each row by itself would cost a disk sync
    // per row and make the fill far slower.
    s.begin();
    const char* codes[][3] = {{"HOS", "H01", "한국병원"}, {"DOT", "D1", "김의사"}, {"KND", "02", "일반검진"},
                              {"KND", "01", "특수검진"}, {"EPG", "G1", "혈액검사"}};
    for (const auto& c : codes)
        put("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, USETYP) VALUES (:G, :C, :N, 'Y')",
            {{"G", QString::fromUtf8(c[0])}, {"C", QString::fromUtf8(c[1])}, {"N", QString::fromUtf8(c[2])}});
    // The code C1 ties the visits below to this workplace, and the screens are later filtered by
    // the same code.
    put("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, ADDRS1, USETYP) VALUES ('C1', '1', :N, :A, 'Y')",
        {{"N", QStringLiteral("한국상사")}, {"A", QStringLiteral("서울시")}});
    // The codes E0 to E9 must match those of the result rows further down. Limits are 1 to 9 and 1
    // to 8, so the stored result 5 lies within both.
    for (int i = 0; i < kItems; ++i)
        put("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNME, EXMNMK, MALELP, MALEHP, FELELP, FELEHP, PRNGRP, PRNSEQ, "
            "EXMTYP, USETYP, RSLTYP) VALUES ('2024', :C, :N, :N, '1', '9', '1', '8', 'G1', :S, 'Y', 'Y', 'D')",
            {{"C", QStringLiteral("E%1").arg(i)}, {"N", QStringLiteral("항목 %1").arg(i)}, {"S", QString::number(i)}});
    for (int v = 0; v < kVisits; ++v) {
        const QString pat = QStringLiteral("P%1").arg(v, 6, 10, QLatin1Char('0'));
        // Visits cycle through 300 days from 2 January: visit 299 falls on 27 October 2024 and
        // visit 300 is back on 2 January. All of them stay inside the year that the screens ask
        // for.
        const QString day = QDate(2024, 1, 2).addDays(v % 300).toString(QStringLiteral("yyyyMMdd"));
        put("INSERT INTO IMPATBAT (PATNUM, PATNME, RESNO, CUSTCD) VALUES (:P, :N, :R, 'C1')",
            {{"P", pat}, {"N", QStringLiteral("수진자%1").arg(v)}, {"R", QStringLiteral("800101%1").arg(1000000 + v)}});
        put("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, CUSTCD, PKGCOD, "
            "PKGNME, JUGDAT, JUGDOT, EXAMYY, AGRTYP, PKGAMT) VALUES (:P, :D, '1', 'A', '02', '1', :D, 'D', 'C1', "
            "'P9902', :K, :D, 'D1', '2024', 'Y', 0)",
            {{"P", pat}, {"D", day}, {"K", QStringLiteral("일반")}});
        // QUE041 runs through 1, 2, 3, 4 from visit to visit, so neighbouring visits don't give
        // the same answers.
        put("INSERT INTO IMPOL00T (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, QUE012, QUE041, QUE051, "
            "QUE061) VALUES (:P, :D, '1', 'A', '02', '1', :D, '2222222', :S, '1', '2')",
            {{"P", pat}, {"D", day}, {"S", QString::number(1 + v % 4)}});
        // The second round keeps the patient and EXMDAT of the first and differs in EXMSEQ and
        // ORDDAT. Visit 4 has EXMDAT 20240106 and its second round has ORDDAT 20240120. The latest
        // one falls on 10 November, still within the year.
        if (v % 4 == 0)
            put("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, CUSTCD, "
                "PKGCOD, PKGNME, JUGDAT, JUGDOT, EXAMYY, AGRTYP, PKGAMT) VALUES (:P, :D, '1', 'A', '02', '2', :E, "
                "'D', 'C1', 'P9902', :K, :E, 'D1', '2024', 'Y', 0)",
                {{"P", pat}, {"D", day}, {"E", QDate::fromString(day, QStringLiteral("yyyyMMdd")).addDays(14)
                                                   .toString(QStringLiteral("yyyyMMdd"))},
                 {"K", QStringLiteral("일반")}});
        // A multiple of 8 is also a multiple of 4, so these 250 visits have a second round as
        // well. The line itself belongs to the first round.
        if (v % 8 == 0)
            put("INSERT INTO IMJUDGMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD, JUGTYP, JUGNME, "
                "PKGTYP, EXAMYY) VALUES (:P, :D, '1', 'A', '02', '1', :D, 'J1', 'R1', :N, '02', '2024')",
                {{"P", pat}, {"D", day}, {"N", QStringLiteral("고혈압 의심")}});
        // The order number is i + 1 because put leaves out :O for 0, and the first insert would
        // then lack a parameter.
        for (int i = 0; i < kItems; ++i)
            put("INSERT INTO IMEXAMMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM, EXMCOD, RSLTYP, "
                "RESLT1, USETYP, EXAMYY) VALUES (:P, :D, '1', 'A', '02', '1', :D, :O, :C, 'D', '5', 'Y', '2024')",
                {{"P", pat}, {"D", day}, {"C", QStringLiteral("E%1").arg(i)}}, double(i + 1));
    }
    // A small band table of the appraisal: smoking, pressure, glucose.
    const char* bands[][9] = {
        {"HRA", "H05", "1", "1", "1.0", "", "", "", ""}, {"HRA", "H05", "2", "2", "1.5", "", "", "", ""},
        {"HRA", "H05", "3", "3", "2.0", "", "", "", ""}, {"HRB", "H05", "1", "3", "1.8", "", "", "", ""},
        {"HRA", "H02", "1", "1", "1.2", "130", "139", "85", "89"},
        {"HRB", "H03", "1", "", "1.3", "100", "125", "", ""}};
    // The nine strings follow the column order of the insert: the row HRA, H05, 2, 2, 1.5 stores
    // 1.5 in VALUE1 and leaves VALUE2 to VALUE5 blank.
    for (const auto& b : bands)
        put("INSERT INTO IMOHRAMT (GRPCOD, HRACOD, HRASEQ, HRATYP, VALUE1, VALUE2, VALUE3, VALUE4, VALUE5) "
            "VALUES (:G, :C, :S, :T, :V1, :V2, :V3, :V4, :V5)",
            {{"G", b[0]}, {"C", b[1]}, {"S", b[2]}, {"T", b[3]}, {"V1", b[4]}, {"V2", b[5]}, {"V3", b[6]},
             {"V4", b[7]}, {"V5", b[8]}});
    // The transaction must be closed here, since fillCancer and fillStudents each begin their own
    // on the same session.
    s.commit();
}

// 2,000 confirmed cancer visits of a second workplace, each screened for all five
// organs with their findings.
void fillCancer(db::Session& s)
{
    // Adds to what fill stored without touching it: workplace C2, patients with the prefix K and
    // kind 04 share no key with the first case.
    s.begin();
    // Every value in this fill is text, so this version has no numeric parameter.
    auto put = [&](const char* sql, std::initializer_list<std::pair<const char*, QString>> texts) {
        db::Params p;
        for (const auto& [name, text] : texts)
            p.push_back({QString::fromLatin1(name), db::Value::fromText(text)});
        s.execute(QString::fromLatin1(sql), p);
    };
    put("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLTXT, USETYP) VALUES ('CDT', 'CD1', :N, '11', 'Y')",
        {{"N", QStringLiteral("박판정")}});
    put("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, USETYP) VALUES ('GCJ', 'C02', :N, 'Y')",
        {{"N", QStringLiteral("양성질환")}});
    put("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, USETYP) VALUES ('KND', '04', :N, 'Y')",
        {{"N", QStringLiteral("암검진")}});
    put("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, USETYP) VALUES ('C2', '1', :N, 'Y')",
        {{"N", QStringLiteral("암상사")}});
    // The dates cycle through the same 300 days as in fill, so one date range on the screens
    // covers both cases.
    for (int v = 0; v < kVisits; ++v) {
        const QString pat = QStringLiteral("K%1").arg(v, 6, 10, QLatin1Char('0'));
        const QString day = QDate(2024, 1, 2).addDays(v % 300).toString(QStringLiteral("yyyyMMdd"));
        put("INSERT INTO IMPATBAT (PATNUM, PATNME, RESNO, CUSTCD) VALUES (:P, :N, :R, 'C2')",
            {{"P", pat}, {"N", QStringLiteral("암수진%1").arg(v)}, {"R", QStringLiteral("700101%1").arg(1000000 + v)}});
        // All five CANTP columns are set, which puts each visit in all five organ groups. The five
        // tables filled below each hold one matching row under the same visit key.
        put("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, CUSTCD, PKGNME, "
            "JUGDAT, JUGDOT, EXAMYY, AGRTYP, PKGAMT, CANTP1, CANTP2, CANTP3, CANTP4, CANTP5) VALUES (:P, :D, '1', "
            "'A', '04', '1', :D, 'D', 'C2', :K, :D, 'CD1', '2024', 'Y', 0, '2', '2', '2', '2', '2')",
            {{"P", pat}, {"D", day}, {"K", QStringLiteral("암검진")}});
        put("INSERT INTO IMCANGMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, CANDT1, CANE11, JUGTYP, "
            "JUGDOT) VALUES (:P, :D, '1', 'A', '04', '1', :D, :D, 'NNNNNNNN', 'C02', 'CD1')",
            {{"P", pat}, {"D", day}});
        // Two finding rows per visit under one key, told apart by JUGCOD. Together with the four
        // rows of the Finding list this makes six per visit, 12,000 in all.
        for (const char* f : {"C02", "C06"})
            put("INSERT INTO IMCANGNT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP, JUGCOD, LESCOD, "
                "CANDAT, JUGNME, LESNME) VALUES (:P, :D, '1', 'A', '04', '1', :D, '1', :F, 'C05', :D, :N, :L)",
                {{"P", pat}, {"D", day}, {"F", QString::fromLatin1(f)}, {"N", QStringLiteral("위염")},
                 {"L", QStringLiteral("소만")}});
        put("INSERT INTO IMCANMAT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, MAMDAT, MAMTYP, JUGTYP, "
            "JUGDOT) VALUES (:P, :D, '1', 'A', '04', '1', :D, :D, '2', 'C02', 'CD1')",
            {{"P", pat}, {"D", day}});
        put("INSERT INTO IMCANCCT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, COLDT3, COLSI3, COLST3, "
            "COLTP4, COLE41, JUGTYP, JUGDOT) VALUES (:P, :D, '1', 'A', '04', '1', :D, :D, '8', '1', 'C06', 'YNNY', "
            "'C03', 'CD1')",
            {{"P", pat}, {"D", day}});
        put("INSERT INTO IMCANHMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, HCCDT2, HCCTP2, HCCT22, "
            "JUGTYP, JUGDOT) VALUES (:P, :D, '1', 'A', '04', '1', :D, :D, '1', '2', 'C02', 'CD1')",
            {{"P", pat}, {"D", day}});
        put("INSERT INTO IMCANUMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, UCDAT1, UCTYP1, UCJUG1, "
            "JUGTYP, JUGDOT) VALUES (:P, :D, '1', 'A', '04', '1', :D, :D, '1', 'C01', 'C01', 'CD1')",
            {{"P", pat}, {"D", day}});
        // One finding row and the table it goes to. The last member is Korean text and is read as
        // UTF-8; the others are plain ASCII codes.
        struct Finding {
            const char *table, *type, *code, *site, *name;
        };
        // A table name can't be a bound parameter, so it is formatted into the statement from this
        // fixed list while the values are bound. The two IMCANMNT rows differ in type, 1 and 2,
        // which gives a finding on both sides.
        for (const Finding& f :
             {Finding{.table = "IMCANMNT", .type = "1", .code = "C02", .site = "C01", .name = "종괴"},
              Finding{.table = "IMCANMNT", .type = "2", .code = "C04", .site = "C05", .name = "미세석회화"},
              Finding{.table = "IMCANCNT", .type = "2", .code = "C02", .site = "C03", .name = "용종"},
              Finding{.table = "IMCANHNT", .type = "1", .code = "C06", .site = "C05", .name = "간암의심"}})
            s.execute(QStringLiteral("INSERT INTO %1 (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTYP, "
                                     "JUGCOD, LESCOD, CANDAT, JUGNME, LESNME) VALUES (:P, :D, '1', 'A', '04', '1', :D, "
                                     ":T, :F, :L, :D, :N, :S)")
                          .arg(QLatin1String(f.table)),
                      {{QStringLiteral("P"), db::Value::fromText(pat)}, {QStringLiteral("D"), db::Value::fromText(day)},
                       {QStringLiteral("T"), db::Value::fromText(QLatin1String(f.type))},
                       {QStringLiteral("F"), db::Value::fromText(QLatin1String(f.code))},
                       {QStringLiteral("L"), db::Value::fromText(QLatin1String(f.site))},
                       {QStringLiteral("N"), db::Value::fromText(QString::fromUtf8(f.name))},
                       {QStringLiteral("S"), db::Value::fromText(QStringLiteral("부위"))}});
    }
    s.commit();
}

// 2,000 judged student visits of a school, each with the items of the health
// page, a judgement line and an oral questionnaire row.
void fillStudents(db::Session& s)
{
    const auto put = [&s](const char* sql, std::initializer_list<std::pair<const char*, QString>> texts) {
        db::Params p;
        for (const auto& [name, text] : texts)
            p.push_back({QString::fromLatin1(name), db::Value::fromText(text)});
        s.execute(QString::fromLatin1(sql), p);
    };
    // Third case, again in its own transaction: school S1, patients with the prefix S and kind 08,
    // apart from the keys of the other two fills.
    s.begin();
    put("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, USETYP) VALUES ('KND', '08', :N, 'Y')",
        {{"N", QStringLiteral("학생검진")}});
    // The class code M1 is the one written to CLASS1 of each student below, so the two must change
    // together.
    put("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLTXT, DTLTYP, USETYP) VALUES ('CLA', 'M1', '', :T, '2', 'Y')",
        {{"T", QStringLiteral("중1")}});
    put("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, USETYP) VALUES ('S1', '1', :N, 'Y')",
        {{"N", QStringLiteral("한국중학교")}});
    // Code, result type and result of each item. The first two columns also define the item in
    // QVSITEMT, so a row added here reaches both the definitions and the visits.
    const char* items[][3] = {{"HA001", "D", "160.2"}, {"HA002", "D", "52.1"}, {"HA003", "D", "20.3"},
                              {"OHA04", "D", "15"},    {"OHA54", "D", "30"},  {"B003018", "W", "trace"},
                              {"B20101", "W", "O"},    {"B20212", "W", "+"},  {"ON002", "T", "정상"},
                              {"G2101", "T", "정상"}};
    // Print order follows the array, starting at 1.
    int seq = 0;
    for (const auto& it : items)
        put("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNME, EXMNMK, PRNGRP, PRNSEQ, EXMTYP, USETYP, RSLTYP) "
            "VALUES ('2024', :C, :C, :C, 'G1', :S, 'Y', 'Y', :T)",
            {{"C", QString::fromLatin1(it[0])}, {"S", QString::number(++seq)}, {"T", QString::fromLatin1(it[1])}});
    for (int v = 0; v < kVisits; ++v) {
        const QString pat = QStringLiteral("S%1").arg(v, 6, 10, QLatin1Char('0'));
        // The whole school is examined on one day, unlike the other two cases, so a list by date
        // finds all 2,000 visits together.
        const QString day = QStringLiteral("20240410");
        // CLASS2 runs from 1 to 10 and CLASS3 from 1 to 30: visit 10 gets 1 and 11. The pair
        // repeats after 30 visits, so PATNUM is what tells students apart.
        put("INSERT INTO IMPATBAT (PATNUM, PATNME, RESNO, CUSTCD, CLASS1, CLASS2, CLASS3, ZIPCOD, ADDRS1) "
            "VALUES (:P, :N, :R, 'S1', 'M1', :C, :K, '123456', :A)",
            {{"P", pat}, {"N", QStringLiteral("학생%1").arg(v)}, {"R", QStringLiteral("100101%1").arg(3000000 + v)},
             {"C", QString::number(1 + v % 10)}, {"K", QString::number(1 + v % 30)}, {"A", QStringLiteral("서울시")}});
        put("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, CUSTCD, PKGCOD, "
            "PKGNME, JUGDAT, JUGDOT, EXAMYY, PKGAMT) VALUES (:P, :D, '1', 'A', '08', '1', :D, 'D', 'S1', 'P0808', "
            ":K, :D, 'D1', '2024', 0)",
            {{"P", pat}, {"D", day}, {"K", QStringLiteral("학생")}});
        put("INSERT INTO IMJUDGMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD, JUGTYP, JUGNME, "
            "JUGTXT, PKGCOD, EXAMYY) VALUES (:P, :D, '1', 'A', '08', '1', :D, 'J1', 'B', :N, :T, 'OY501', '2024')",
            {{"P", pat}, {"D", day}, {"N", QStringLiteral("치아우식")}, {"T", QStringLiteral("치과 진료")}});
        put("INSERT INTO IMPOLTOT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, QUE211, QUE281) "
            "VALUES (:P, :D, '1', 'A', '08', '1', :D, '212', '2YNNN')",
            {{"P", pat}, {"D", day}});
        // Restarts for each visit, so that the order numbers of a visit run from 1 to 10.
        int n = 0;
        for (const auto& it : items) {
            // Type T results go to RESLT2 and the rest to RESLT1, with the other column left
            // without text. HA001 stores 160.2 in RESLT1; ON002 stores its wording in RESLT2.
            const bool text = it[1][0] == 'T';
            put("INSERT INTO IMEXAMMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM, EXMCOD, "
                "RSLTYP, RESLT1, RESLT2, USETYP, EXAMYY) VALUES (:P, :D, '1', 'A', '08', '1', :D, :O, :C, :T, :R1, "
                ":R2, 'Y', '2024')",
                {{"P", pat}, {"D", day}, {"O", QString::number(++n)}, {"C", QString::fromLatin1(it[0])},
                 {"T", QString::fromLatin1(it[1])}, {"R1", text ? QString() : QString::fromUtf8(it[2])},
                 {"R2", text ? QString::fromUtf8(it[2]) : QString()}});
        }
    }
    s.commit();
}

// Runs the screen's query and gives its time in milliseconds and its data rows.
template <class Screen>
std::pair<double, int> timedQuery(Screen& screen, const char* gridName)
{
    // The filters must be set beforehand, as the clock covers just the click handler. Called from
    // the thread that owns the screen, invokeMethod runs the slot directly and returns when it is
    // done, so the time includes what the slot does to the grid.
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(&screen, "bbt_SelectClick");
    const double ms = double(t.elapsed());
    StringGrid* grid = screen.template findChild<StringGrid*>(QString::fromLatin1(gridName));
    int rows = 0;
    // Row 0 is the heading. A row counts if its first cell has text, so a blank row left in an
    // empty grid is not counted. If no grid has the given name, the count is 0.
    for (int r = 1; grid && r < grid->rowCount(); ++r)
        rows += !grid->cells(0, r).isEmpty();
    return {ms, rows};
}

// Shows a screen and sets its filters to workplace C1 and the year 2024. It fits any screen type
// that has the four widgets under these names; they must exist, as the lookups are used directly.
template <class Screen>
void chooseYear(Screen& screen)
{
    screen.show();
    screen.template findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 12, 31));
    screen.template findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    // The code and the name shown beside it are set as a pair, matching the IMCUSTMT row that fill
    // stores.
    screen.template findChild<QLineEdit*>("ed_cst")->setText(QStringLiteral("C1"));
    screen.template findChild<QLabel*>("pn_cst")->setText(QStringLiteral("한국상사"));
}

}  // namespace

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is constructed. It is forced here, so a
    // value from the environment is replaced and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Without an argument the database lives in the temporary directory and goes away with it at
    // exit. A path given on the command line puts it elsewhere; the PDFs still go to the temporary
    // directory.
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("bench.sqlite"));
    // Every table that the three fills insert into has to be in this list. IMRHRAMT is listed too,
    // though no fill writes to it: its rows come from the print.
    bench::freshDatabase(
        file, {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT", "IMPAKGMT",
               "IMPAKGDT", "IMPAKGNT", "IMJUDGMT", "IMJUDGNT", "IMPITEMT", "IMJUDGPT", "IMJUDG7T", "IMOHRAMT",
               "IMRHRAMT", "IMPOL00T", "IMPOLL7T", "IMPOLO7T", "IMCANGMT", "IMCANGNT", "IMCANMAT", "IMCANMNT",
               "IMCANCCT", "IMCANCNT", "IMCANHMT", "IMCANHNT", "IMCANUMT", "IMMEMOMT", "IMPOLTOT", "IMOCODST"});
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    fill(s);
    fillCancer(s);
    fillStudents(s);
    // Must follow the fills: the statistics that SQLite's query planner uses would otherwise
    // describe empty tables, and the timed queries could get poor plans.
    s.run(QStringLiteral("ANALYZE"));

    TPRN020F1 screen;
    screen.show();
    screen.findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 12, 31));
    screen.findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    screen.findChild<QLineEdit*>("ed_cst")->setText(QStringLiteral("C1"));
    screen.findChild<QLabel*>("pn_cst")->setText(QStringLiteral("한국상사"));
    // Started after the screen is shown and its filters are set, so the figure is the query and
    // the filling of the grid.
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(&screen, "bbt_SelectClick");
    const double listMs = double(t.elapsed());
    StringGrid* grid = screen.findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
    // The heading row is taken off the count. The text judges against 500 ms, while the exit
    // status allows up to 1,000 ms: a list of 700 ms prints NOT met and can still end in 0.
    std::printf("list of %d visits: %.0f ms (target 500 ms)%s\n", grid->rowCount() - 1, listMs,
                listMs <= 500 ? "" : "  NOT met");

    QList<QStringList> rows;
    // Copies the grid from row 1 on, past the heading, and puts the mark in each row so that the
    // run covers the whole list. The marked count printed later shows how many rows the run took.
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
    // All visits of all three print runs are written to this one path, so the directory does not
    // fill up with thousands of files.
    const QString pdf = dir.filePath(QStringLiteral("visit.pdf"));
    int pages = 0;
    // Stands in for a printer: writes the document as PDF and reports the outcome in the form the
    // run expects, with the error text passed on. It captures the path and the page counter by
    // reference, so both must stay alive until the run ends.
    print.setSender([&](const report::Document& doc, const resultreport::VisitValues&) {
        const report::PdfResult w = report::writePdf(doc, pdf);
        report::OutputResult r;
        r.outcome = w.ok ? report::Outcome::Printed : report::Outcome::Failed;
        r.pages = w.pages;
        r.error = w.error;
        pages += w.pages;
        return r;
    });
    // Preparation in begin is part of the measured time. The sender has to be set before this
    // point, since the run hands its documents to it.
    t.restart();
    print.begin();
    const resultreport::RunResult result = print.print(rows);
    const double printS = double(t.elapsed()) / 1000;
    db::ResultSet stored;
    // Asked after the time is taken, so the count is not part of it. No fill writes to this table,
    // so the number is what the print stored.
    s.query(QStringLiteral("SELECT COUNT(*) FROM IMRHRAMT"), {}, stored);
    std::printf("print of %d visits to PDF (%d pages, %d stamped, %s appraisal rows): %.1f s (target under 600 s)%s\n",
                result.marked, pages, result.stamped, qPrintable(stored.at(0, 0)), printS,
                result.error.isEmpty() ? "" : " FAILED");

    bool listsFast = true;
    // Prints one list's result and keeps the verdict for the exit status: one list of 1,000 ms or
    // more turns listsFast off for good. The name does not hide the report namespace, because
    // lookup before a double colon ignores variables.
    auto report = [&](const char* what, std::pair<double, int> r) {
        std::printf("%s: %d rows, %.0f ms (target 500 ms)%s\n", what, r.second, r.first, r.first <= 500 ? "" : "  NOT met");
        listsFast = listsFast && r.first < 1000;
    };
    TPRN060F1 sealed;
    chooseYear(sealed);
    report("sealed sheets", timedQuery(sealed, "AdvStringGrid1"));
    TPRN080F1 kept;
    chooseYear(kept);
    report("kept sheets", timedQuery(kept, "AdvStringGrid1"));
    TPRN150F1 registers;
    chooseYear(registers);
    report("dispatch register", timedQuery(registers, "AdvStringGrid1"));
    // Both registers share one screen and one click handler. The second tab must be in front
    // before the query, and its rows are counted in the second grid.
    registers.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    report("second-examination register", timedQuery(registers, "AdvStringGrid2"));

    TPRN160F1 cancer;
    cancer.show();
    // Only the dates are set. chooseYear would also enter workplace C1, while the cancer visits
    // belong to C2.
    cancer.findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 12, 31));
    cancer.findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    report("cancer report", timedQuery(cancer, "AdvStringGrid1"));
    StringGrid* cancerGrid = cancer.findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
    QList<QStringList> cancerRows;
    // Same copying and marking as for the workplace list, but with the column count and mark
    // column of the cancer list, which must not be mixed with the others.
    for (int r = 1; r < cancerGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < cancerreport::ListColumns; ++c)
            cells << cancerGrid->cells(c, r);
        cells[cancerreport::ColMark] = QStringLiteral("◀");
        cancerRows << cells;
    }
    cancerreport::PrintOptions co;
    co.noticeDate = QDate(2024, 12, 31);
    cancerreport::CancerReportPrint cancerPrint(co);
    // Counted in the sender because the printed summary needs the pages of all documents together,
    // and each call knows just its own.
    int cancerPages = 0;
    cancerPrint.setSender([&](const report::Document& doc, const cancerreport::PrintVisit&) {
        const report::PdfResult w = report::writePdf(doc, pdf);
        report::OutputResult r;
        r.outcome = w.ok ? report::Outcome::Printed : report::Outcome::Failed;
        r.error = w.error;
        cancerPages += w.pages;
        return r;
    });
    t.restart();
    cancerPrint.begin();
    const cancerreport::CancerRunResult cancerResult = cancerPrint.print(cancerRows, 1);
    const double cancerS = double(t.elapsed()) / 1000;
    std::printf("cancer report print of %d visits to PDF (%d pages, %d stamped): %.1f s (target under 600 s)%s\n",
                cancerResult.run.marked, cancerPages, cancerResult.run.stamped, cancerS,
                cancerResult.run.error.isEmpty() ? "" : " FAILED");
    TPRN100F1 students;
    students.show();
    students.findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 12, 31));
    students.findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    // S1 is the school stored by fillStudents; with another code the 2,000 student visits would
    // not match the filter.
    students.findChild<QLineEdit*>("ed_cst")->setText(QStringLiteral("S1"));
    students.findChild<QLabel*>("pn_cst")->setText(QStringLiteral("한국중학교"));
    report("student report", timedQuery(students, "AdvStringGrid1"));
    StringGrid* studentGrid = students.findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
    // Each entry pairs the grid row number with the cells, so the first one has number 1. No mark
    // is set here: the rows handed over are the selection.
    QList<QPair<int, QStringList>> studentRows;
    for (int r = 1; r < studentGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < schoolsheet::StudentColumns; ++c)
            cells << studentGrid->cells(c, r);
        studentRows.append({r, cells});
    }
    studentnotice::RunOptions so;
    so.noticeDate = QDate(2024, 12, 31);
    so.pageChoice = 0;
    int studentPages = 0;
    t.restart();
    // The student run is a single call that takes its sender as an argument, with no begin step,
    // so the restarted clock covers all of it.
    const resultreport::RunResult studentResult = studentnotice::PrintStudentNotices(
        studentRows, so, [&](const report::Document& doc, const studentnotice::NoticeValues&) {
            const report::PdfResult w = report::writePdf(doc, pdf);
            report::OutputResult r;
            r.outcome = w.ok ? report::Outcome::Printed : report::Outcome::Failed;
            r.error = w.error;
            studentPages += w.pages;
            return r;
        });
    const double studentS = double(t.elapsed()) / 1000;
    std::printf("student report print of %d visits to PDF (%d pages, %d stamped): %.1f s (target under 600 s)%s\n",
                studentResult.marked, studentPages, studentResult.stamped, studentS,
                studentResult.error.isEmpty() ? "" : " FAILED");
    // The exit status is 0 when the first list and the others stay under 1,000 ms, the three
    // prints stay under 600 s and none of them reports an error. Row and page counts are printed
    // but not checked.
    return listMs < 1000 && printS < 600 && result.error.isEmpty() && listsFast && cancerS < 600 &&
                   cancerResult.run.error.isEmpty() && studentS < 600 && studentResult.error.isEmpty()
               ? 0
               : 1;
}
