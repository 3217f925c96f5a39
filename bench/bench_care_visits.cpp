// The care screen's visit list over a year of visits that all have a health
// questionnaire: the list read with the names of its codes; and a visit's load
// with its whole evaluation over code tables of an installation's size; the
// automatic judgement of 300 listed visits, written twice (insert, then update);
// the onset-risk lists over the year's assessed visits. Runs on an SQLite file
// and, when $QVS_TEST_PG names a server, on PostgreSQL; more days pack more
// visits into the year, "--three-years" runs again over three times the days.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_care_visits [days] [--three-years]
#include "BenchData.h"
#include "BenchEngines.h"
#include "BenchFloor.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/db/Session.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMOBBQMT.h"
#include "records/clinical/RIMORESLT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/master/RIMCUSTMT.h"
#include "screens/outpatient/CareFindings.h"
#include "screens/outpatient/CareJudgement.h"
#include "screens/outpatient/TOUT030F1Rules.h"
#include "screens/outpatient/TQVC080F1Rules.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <cstdio>

namespace {

// The year the benchmark fills, its days as given.
bench::Year careYear;

// Declared ahead because fillCare calls it, while its body needs the item list further down.
void fillCareResults(const IMRESVMTRow& v, int round, QList<vc080::CareVisit>& visits);

// Writes the masters, the examinees and the visits in one transaction and collects in loaded the
// visits that got result rows. A visit number v stands for examinee v % examinees in round v /
// examinees, and this split decides what the visit receives besides its questionnaire: full
// results for the first 200 examinees, an onset-risk row for the others.
void fillCare(QList<vc080::CareVisit>& loaded)
{
    db::TransactionScope tx;
    // CSTCD3 sorts the workplaces into four groups by w % 4: workplaces 1, 5 and 9 all carry
    // workplace(1), the code that the partner filters in benchCare ask for.
    for (int w = 0; w < careYear.workplaces; ++w)
        bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM", "CSTCD3"},
                   {bench::workplace(w), "1", QStringLiteral("사업장%1").arg(w), bench::workplace(w % 4)});
    for (const auto& [group, code, name] : std::initializer_list<std::tuple<QString, QString, QString>>{
             {"SBK", "1", "상반기"}, {"TYP", "1", "일반"}, {"KND", "01", "일반검진"}, {"SEQ", "1", "1차"},
             {"DOT", "D01", "김의사"}, {"EPG", "01", "기본검사"}})
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME"}, {group, code, name});
    bench::fillExaminees(careYear.examinees);
    bench::fillVisits(
        careYear,
        [](IMRESVMTRow& r, int, int, int v) {
            bench::examinedVisit(r);
            // Every third visit, from v = 0 on, gets status D and the two after it B.
            r.STATUS = v % 3 ? QStringLiteral("B") : QStringLiteral("D");
            r.CUSTCD = bench::workplace(v % careYear.workplaces);
            r.PKGCOD = QStringLiteral("P0101");
            r.PKGNME = QStringLiteral("일반검진");
            r.JUGDOT = QStringLiteral("D01");
        },
        [&](const IMRESVMTRow& r, int, int, int v) {
            // The two branches exclude each other: visits with results get no IMORESLT row here,
            // so the automatic judgement later has rows of its own to write. Visit examinees + 5
            // is examinee 5 in round 1 and takes the first branch, as its visit in round 0 did.
            if (v % careYear.examinees < 200) {
                fillCareResults(r, v / careYear.examinees, loaded);
            } else {
                // Assessed before: the onset-risk row the lists read.
                IMORESLTRow o = bench::keyedBy<IMORESLTRow>(r);
                o.ORDDAT = r.ORDDAT;
                o.RSLT51 = v % 2 ? QStringLiteral("저 위험") : QStringLiteral("중등도 위험");
                o.RSLT61 = QString::number(v % 20);
                o.RSLT71 = QStringLiteral("저위험");
                o.RSLT81 = o.RSLT82 = o.RSLT83 = o.RSLT84 = QStringLiteral("정상");
                RIMORESLT().Insert(o);
            }
            // Written outside the branches, so each visit has this row whichever way it went
            // above.
            IMPOL00TRow q = bench::keyedBy<IMPOL00TRow>(r);
            q.ORDDAT = r.ORDDAT;
            q.QUE011 = QStringLiteral("2212222");
            q.QUE012 = QStringLiteral("2212222");
            q.QUE021 = QStringLiteral("12212");
            q.QUE041 = QStringLiteral("2");
            q.QUE051 = QStringLiteral("4");
            q.QUE052 = QStringLiteral("5");
            q.QUE061 = QStringLiteral("123");
            RIMPOL00T().Insert(q);
        });
    tx.commit();
}

// The items of a care visit and a result of visit v.
const std::pair<const char*, double> kCareItems[] = {
    {"HA001", 172},      {"HA002", 78},       {"HA003", 26.4},    {"CIRABD", 92},      {"HB001", 142},
    {"HB002", 88},       {"OB002", 0},        {"L0MC3711", 112},  {"L0KC2411", 232},   {"L0VC2420", 38},
    {"L0LC2443", 180},   {"L0UC2430", 150},   {"L0OC3750", 1.1},  {"OY102", 75},       {"L0BC2200A", 25},
    {"C3825", 6.1},      {"L0CC2210", 12},    {"L010041", 0},     {"L0FB2570", 30},    {"L0GB2580", 28}};

// Code tables of an installation's size: findings of every item in five bands,
// their advice texts, the ten-year point tables, the appraisal groups and the classes.
void fillCareCodes()
{
    // The findings, advice texts, point tables and class names are committed together.
    db::TransactionScope tx;
    const QStringList jdg = {"OCSCODJT"};
    const QStringList cols = {"GRPCOD", "DTLCOD", "DTLTYP", "EXMCOD", "VALUE1", "VALUE2", "VALUE3", "VALUE4", "JUGCOD", "DTLNME"};
    int advice = 1;
    // The advice text is stored under the same code as its finding, with DTLCOD and DTLNME both
    // set to that code.
    const auto text = [&](const QString& code) {
        bench::put("OCSCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "REMARK"},
                   {"DGR", code, code, QStringLiteral("측정값 ()에 맞는 생활습관 관리와 정기 추적검사를 권합니다.")});
    };
    // Seventeen items with two kinds and five bands give 170 findings. The counter runs on across
    // all three loops, so the codes R0001 to R0170 are unique and stay clear of the R90xx codes
    // added below.
    for (const char* item : {"AGE", "FHX01", "CIRABD", "HA003", "OY114", "OY025", "OY027", "OY029", "HB001", "HB002",
                             "HC007", "HC008", "L0KC2411", "L0LC2443", "L0UC2430", "L0VC2420", "OY102"})
        for (int kind = 1; kind <= 2; ++kind)
            for (int band = 0; band < 5; ++band) {
                const QString code = QStringLiteral("R%1").arg(advice++, 4, 10, QLatin1Char('0'));
                // Bands are 40 wide and end one decimal short of the next: band 3 is 120 to 159.9.
                // The last ends at 199.9, so a result such as 232 lies above them all.
                const QString low = QString::number(band * 40), high = QString::number(band * 40 + 39.9);
                bench::put("OCSCODJT", cols,
                           {"JDG", code, QString::number(kind), QLatin1String(item), low, high, low, high, code,
                            QStringLiteral("소견%1").arg(code)});
                text(code);
            }
    // These five codes get an advice text only, without a finding row in OCSCODJT.
    for (const char* code : {"R9009", "R9010", "R9048", "R9069", "R9080"})
        text(QLatin1String(code));
    // One column list serves all the point tables, so a row passes empty strings for the values
    // its group does not use.
    const QStringList points = {"GRPCOD", "DTLCOD", "DTLTYP", "DTLCD2", "DTLCD3", "VALUE1", "VALUE2", "VALUE3", "VALUE4", "VALUE5"};
    // The sex is both the start of DTLCOD and the DTLTYP, which keeps the rows of M and F apart
    // within a group: MA0 and FA0.
    for (const char* sex : {"M", "F"}) {
        // Ten-year steps from 20 to 79 with values rising by 3 from -5: b = 2 covers 40 to 49 with
        // the value 1, the row in which the fixed age of 46 falls.
        for (int b = 0; b < 6; ++b)
            bench::put("OCSCODMT", points, {"BBA", QLatin1String(sex) + QStringLiteral("A%1").arg(b), sex, QString::number(20 + b * 10),
                                            QString::number(29 + b * 10), QString::number(b * 3 - 5), "", "", "", ""});
        // Three groups share this loop, each with its own step. For b = 2 the ranges are 200 to
        // 239 in BBT, 40 to 49 in BBH and 140 to 159 in BBP, where the second value is one higher
        // than the first.
        for (int b = 0; b < 5; ++b) {
            const QString v = QString::number(b);
            bench::put("OCSCODMT", points, {"BBT", QLatin1String(sex) + QStringLiteral("T%1").arg(b), sex, QString::number(b * 40 + 120),
                                            QString::number(b * 40 + 159), v, v, v, v, v});
            bench::put("OCSCODMT", points, {"BBH", QLatin1String(sex) + QStringLiteral("H%1").arg(b), sex, QString::number(b * 10 + 20),
                                            QString::number(b * 10 + 29), v, "", "", "", ""});
            bench::put("OCSCODMT", points, {"BBP", QLatin1String(sex) + QStringLiteral("P%1").arg(b), sex, QString::number(b * 20 + 100),
                                            QString::number(b * 20 + 119), v, QString::number(b + 1), "", "", ""});
        }
        // The Y and N rows are a pair: Y carries a value in each of the five columns, N carries
        // zeros.
        bench::put("OCSCODMT", points, {"BBS", QLatin1String(sex) + QStringLiteral("S1"), sex, "Y", "", "8", "5", "3", "1", "1"});
        bench::put("OCSCODMT", points, {"BBS", QLatin1String(sex) + QStringLiteral("S2"), sex, "N", "", "0", "0", "0", "0", "0"});
        bench::put("OCSCODMT", points, {"LOW", QLatin1String(sex) + QStringLiteral("L1"), sex, "20", "79", "2", "3", "", "", ""});
        // Twenty-six rows without gaps, in which DTLCD3 and VALUE1 are the same number: Z12 holds
        // 12 in both.
        for (int z = 0; z <= 25; ++z)
            bench::put("OCSCODMT", points, {"BBZ", QLatin1String(sex) + QStringLiteral("Z%1").arg(z), sex, "", QString::number(z),
                                            QString::number(z), "", "", "", ""});
    }
    // Four groups of six factors with five bands each, 120 rows; the factor number goes into
    // DTLTYP and the code, so F2B3 is factor 2 from 180 to 239.
    for (const char* group : {"HRA", "HRB", "HRC", "HRD"})
        for (int factor = 1; factor <= 6; ++factor)
            for (int band = 0; band < 5; ++band)
                bench::put("OCSCODMT", points,
                           {QLatin1String(group), QStringLiteral("F%1B%2").arg(factor).arg(band), QString::number(factor),
                            QString::number(band * 60), QString::number(band * 60 + 59), "1.2", "1.1", "1.0", "", ""});
    for (int k = 1; k <= 4; ++k)
        bench::put("OCSCODMT", {"GRPCOD", "DTLCOD", "DTLNME"}, {"KOS", QStringLiteral("K000%1").arg(k), QStringLiteral("위험%1").arg(k)});
    for (int e = 1; e <= 9; ++e)
        bench::put("OCSCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "DTLCD2"},
                   {"EHS", QStringLiteral("E000%1").arg(e), QStringLiteral("추가위험%1").arg(e), "주의"});
    // The item master is written from the same list as the results, so each result item has its
    // row for 2025.
    for (const auto& [code, value] : kCareItems)
        bench::put("QVSITEMT", {"EXAMYY", "EXMCOD", "EXMNME", "EXMNMK", "CHATYP", "PRNGRP", "PRNSEQ"},
                   {"2025", QLatin1String(code), QLatin1String(code), QLatin1String(code), "Y", "01", "1"});
    tx.commit();
}

// Results and an outpatient questionnaire for a visit of one of the first examinees.
void fillCareResults(const IMRESVMTRow& v, int round, QList<vc080::CareVisit>& visits)
{
    int order = 0;
    for (const auto& [code, value] : kCareItems) {
        IMEXAMMTRow e = bench::itemRowOf(v, order++, QLatin1String(code));
        // The order was already raised in the line above, so the first item counts as 1. The added
        // 0 to 6 makes results differ between an examinee's rounds: HB001 is the fifth item and
        // reads 147 in round 0, 148 in round 1 and 142 in round 2.
        e.RESLT1 = QString::number(value + (round + order) % 7);
        e.RSLTYP = QStringLiteral("D");
        RIMEXAMMT().Insert(e);
    }
    IMOBBQMTRow q = bench::keyedBy<IMOBBQMTRow>(v);
    q.ORDDAT = v.ORDDAT;
    q.QUE071 = QStringLiteral("1");
    q.QUE072 = QStringLiteral("NYNNNNYNNNYNNN");
    q.QUE091 = QStringLiteral("12312312312");
    RIMOBBQMT().Insert(q);
    // The resident number is the same constant for each visit; it goes only into this list, not
    // into a row written here.
    visits << vc080::CareVisit{{.PATNUM = v.PATNUM,
                                .EXMDAT = v.EXMDAT,
                                .EXMSBK = v.EXMSBK,
                                .EXMTYP = v.EXMTYP,
                                .EXMKND = v.EXMKND,
                                .EXMSEQ = v.EXMSEQ},
                               v.ORDDAT,
                               QStringLiteral("8001011000000")};
}

// What the care screen's load reads and derives for a visit, without a window.
long long loadAndEvaluate(const vc080::CareVisit& v)
{
    // Fixed for each visit, whatever the examinee's own data; they select the M rows and the age
    // band 40 to 49 of the point tables.
    const QString sex = QStringLiteral("M");
    const int age = 46;
    const vc080::CareLoad l = vc080::LoadCareVisit(v, sex, QString::number(age));
    QHash<QString, QString> composed;
    long long sink = vc080::LoadTextResults(v, composed).size() + vc080::LoadFindings(v).size();
    const vc080::Evaluation e = vc080::Evaluate(l, sex, age);
    const vc080::ResultValues& r = l.results.values;
    const vc080::TenYearRisk t = vc080::CalcTenYearRisk(sex, age, r.totalCholesterol.toDouble(), r.hdl.toDouble(),
                                                        r.systolic.toDouble(), true, true);
    // Each kind of trend is read separately, over a fixed span of seven years.
    for (vc080::TrendKind k : {vc080::TrendKind::BloodPressure, vc080::TrendKind::Lipids, vc080::TrendKind::Glucose})
        sink += vc080::ReadTrend(k, v.key.PATNUM, QStringLiteral("20200101"), QStringLiteral("20261231")).dates.size();
    sink += vc080::AdviceBlocks(vc080::LipidManagement(t.value, e.counts, sex, r.ldl, r.triglyceride, r.hdl, e.metabolic)).size();
    sink += vc080::ReadRiskClassNames(e.koshaCode, e.eshCode).kosha.size();
    sink += vc080::Appraise(vc080::AppraisalInputOf(l, e, age)).panels.size();
    sink += vc080::FindRiskFactors(vc080::FindingInputOf(l, e, sex, age)).found;
    return sink;
}

// Runs the whole benchmark once on the given connection. The order matters: the lists are timed on
// the filled year, the code tables are then added for the loads, and the judgement comes after
// that because it deletes and writes onset-risk rows.
void benchCare(const QString& engine, const db::ConnectionSpec& connection, int days)
{
    // Set before the fill, since the visits, the filter dates and the printed count all derive
    // from it.
    careYear.days = days;
    QList<vc080::CareVisit> loaded;
    // The table list also names OCSCODMT and OCSCODJT, which fillCareCodes fills only later,
    // outside the time measured here.
    const double filled = bench::filledDatabase(
        connection,
        {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMPOL00T", "IMOCODMT", "IMPOLL7T", "IMOBBQMT", "IMOBBRMT", "IMOBBRNT",
         "IMORESLT", "IMEXAMMT", "QVSITEMT", "IMJUDGMT", "IMJUDGNT", "IMOCODET", "IMPOLL1T", "OCSCODMT", "OCSCODJT"},
        [&] { fillCare(loaded); });
    bench::analyze();
    std::printf("%s: %d visits with a health questionnaire, filled in %.1f s; ms per refresh, median of 5,"
                " beside the same statements through the engine's own interface:\n",
                qPrintable(engine), careYear.visits(), filled);

    long long sink = 0;
    // The period ends on day days - 1 because days count from 0.
    vc080::ListFilter year{.fromDate = careYear.day(0), .toDate = careYear.day(careYear.days - 1)};
    vc080::ListFilter partner = year;
    partner.CUSTCD = bench::workplace(1);
    partner.partner = true;
    vc080::ListFilter byName = year;
    byName.sortKey = QStringLiteral("PNM");
    // The int is ignored by the calls; each is run with 0.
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
        bench::printWithFloor(l.name, bench::timeWithFloor(connection, [&] { l.call(0); }));
    {
        // The screen: the year listed by the query button into its grid, the first visit loaded.
        std::unique_ptr<QWidget> screen(qvs::ScreenRegistry::factory(QStringLiteral("QVC080F1"))(nullptr));
        // The unique_ptr owns the window; deletion on close as well would destroy it twice.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        // Handles the events left by show() before the dates are set and the clock starts.
        QCoreApplication::processEvents();
        screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(careYear.date(0));
        screen->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(careYear.date(careYear.days - 1));
        auto* select = screen->findChild<QPushButton*>(QStringLiteral("bbt_Select"));
        // click() runs directly connected slots before it returns, so the query falls inside the
        // timed call.
        bench::printWithFloor("screen: the year into the grid",
                              bench::timeWithFloor(connection, [&] { select->click(); }));
        // One row is taken off for the heading.
        std::printf("  (%d rows)\n", screen->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"))->rowCount() - 1);
    }

    // Called only now, so neither the filling time nor the list timings above contain this work.
    fillCareCodes();
    // A hundred of the visits with results, each examinee's in turn.
    const int timed = int(std::min<qsizetype>(100, loaded.size()));
    const db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    const long long before = s.statementCount();
    // A pass of its own for counting statements, apart from the timed one: 100 visits that send
    // 2,500 statements give 25.0 a load.
    for (int i = 0; i < timed; ++i)
        sink += loadAndEvaluate(loaded[i]);
    const double statements = double(s.statementCount() - before) / std::max(1, timed);
    if (!loaded.isEmpty()) {
        // Prints what one evaluation produced, so that a run whose loads found nothing can be told
        // from a fast one.
        const vc080::CareLoad first = vc080::LoadCareVisit(loaded[0], QStringLiteral("M"), QStringLiteral("46"));
        const vc080::Evaluation e = vc080::Evaluate(first, QStringLiteral("M"), 46);
        std::printf("the first visit: %lld result lines, %d findings, KOSHA %s, ESH %s\n",
                    static_cast<long long>(first.results.lines.size()),
                    vc080::FindRiskFactors(vc080::FindingInputOf(first, e, QStringLiteral("M"), 46)).found,
                    qPrintable(e.koshaCode), qPrintable(e.eshCode));
    }
    std::printf("%lld visits with %d results each; a load with its evaluation, ms (best of 3) and statements:\n",
                static_cast<long long>(loaded.size()), int(std::size(kCareItems)));
    std::printf("  %-40s %8.1f %8.1f\n", "one visit, charts and code tables",
                bench::best(timed, [&](int i) { sink += loadAndEvaluate(loaded[i]); }, 3), statements);

    QList<vc080::ListRow> listed;
    // Stops at 300 or at the end of the list, whichever comes first. With 200 examinees a round,
    // 300 visits take in the first round and half of the second, so some examinees are listed
    // twice.
    for (int i = 0; i < loaded.size() && listed.size() < 300; ++i) {
        const vc080::CareVisit& v = loaded[i];
        listed << vc080::ListRow{.key = v.key,
                                 .ORDDAT = v.ORDDAT,
                                 .PATNME = QStringLiteral("수검자"),
                                 .PKGNME = {},
                                 .CUSTNM = {},
                                 .DEPTNM = {},
                                 .RESNO = v.RESNO,
                                 .PKGCOD = {}};
    }
    // The judgement of the listed visits: written anew (their onset-risk rows
    // removed before each run, untimed), then over the rows it wrote; median of five.
    QStringList examinees;
    for (const vc080::ListRow& l : listed)
        if (!examinees.contains(l.key.PATNUM))
            examinees << u'\'' + l.key.PATNUM + u'\'';
    // The order of the two passes matters: the second deletes nothing and works on the rows left
    // by the last run of the first.
    for (const bool anew : {true, false}) {
        std::vector<double> ms;
        double perVisit = 0;
        int judged = 0;
        for (int round = 0; round < 5; ++round) {
            if (anew)
                bench::run("DELETE FROM IMORESLT WHERE PATNUM IN (" + examinees.join(u',') + ")");
            // Started after the delete, and the statement count is likewise read after it, so both
            // cover the judgement alone.
            QElapsedTimer batch;
            batch.start();
            const long long beforeBatch = s.statementCount();
            const vc080::JudgeRun run = vc080::JudgeVisits(listed);
            ms.push_back(double(batch.nsecsElapsed()) / 1e6);
            // Holds the last round's figure, as judged does, while ms keeps all five times. 1,200
            // statements for 300 judged visits give 4.00.
            perVisit = double(s.statementCount() - beforeBatch) / std::max(1, run.judged);
            judged = run.judged;
            sink += run.judged;
        }
        std::sort(ms.begin(), ms.end());
        // With five sorted times, index 2 is the median. Both targets must hold: 600 ms at 5.2
        // statements a visit is reported as not met.
        const bool met = ms[2] <= 1000 && perVisit <= 5;
        std::printf("automatic judgement of %lld listed visits, %s: %.0f ms, %d judged, %.2f statements a visit"
                    " (median of 5; targets 1000 ms and 5)%s\n",
                    static_cast<long long>(listed.size()), anew ? "written anew" : "written again", ms[2], judged,
                    perVisit, met ? "" : "  NOT met");
    }

    // The onset-risk lists over the year: the workplaces, then one workplace's visits.
    out030::Filter assessed{.fromDate = careYear.day(0), .toDate = careYear.day(careYear.days - 1)};
    out030::Filter partnerGroup = assessed;
    partnerGroup.CUSTCD = bench::workplace(1);
    partnerGroup.partner = true;
    const QString one = bench::workplace(3);
    // Counts the two calls below together; the figure is printed before the timed lines send
    // statements of their own.
    const long long beforeLists = s.statementCount();
    const qsizetype places = out030::ListWorkplaces(assessed).size();
    const qsizetype visits = out030::ListVisits(assessed, one, QStringLiteral("ORD"), QStringLiteral("D")).size();
    std::printf("onset-risk lists: %lld workplaces, %lld visits of one (%lld statements); ms, median of 5:\n",
                static_cast<long long>(places), static_cast<long long>(visits),
                s.statementCount() - beforeLists);
    // The two visit lists differ in sort key and direction: ORD with D, and PNM with A.
    const std::vector<Line> riskLines = {
        {"the workplaces of the year", [&](int) { sink += out030::ListWorkplaces(assessed).size(); }},
        {"the workplaces of one partner group", [&](int) { sink += out030::ListWorkplaces(partnerGroup).size(); }},
        {"one workplace's visits, by date",
         [&](int) { sink += out030::ListVisits(assessed, one, QStringLiteral("ORD"), QStringLiteral("D")).size(); }},
        {"one workplace's visits, by name",
         [&](int) { sink += out030::ListVisits(assessed, one, QStringLiteral("PNM"), QStringLiteral("A")).size(); }},
        {"the printed period of one workplace", [&](int) { sink += out030::PrintPeriod(assessed, one).first.size(); }},
    };
    for (const Line& l : riskLines)
        bench::printWithFloor(l.name, bench::timeWithFloor(connection, [&] { l.call(0); }));
    // Reading the sum here keeps the results of the timed calls in use; sizes add up to no
    // negative number, so an ordinary run prints nothing.
    if (sink < 0)
        std::printf("?\n");
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication below, which picks its platform plugin on construction;
    // a platform chosen by the caller stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The exit code is whatever the runner returns after calling benchCare for its engines.
    return runDaysOnEachEngine(QStringLiteral("care_visits"), argc, argv, benchCare);
}
