// Examinees per item, the workplaces' status board and the package counts.
//
// Own rows (not TongTest's): workplaces W1 with two rows (type "1" "가공장"
// state-funded, type "2" "가공장분원"), W2 "나상사" (type "1", not state-funded);
// W3 has no workplace row. Examinees Q1 갑/생산, Q2 을/총무, Q3 병/생산; Q9 has
// no examinee row. Visits of April 2025 (kind 01), items and package lines:
//   V1 Q1 r1 0402 D W1 ins 100 claimed 0410, workplace 50 unclaimed, printed 0405;
//      items L1, L2, L3 not in use; packages K1, K2
//   V2 Q1 r2 0415 B W1 judgement not wanted; L1; K1
//   V3 Q2 r1 0403 B W1 judgement wanted, not done; L1, L4 without master; K1
//   V4 Q2 r1 0404 D W2 ins 0, workplace 70 claimed 0420; L1 twice; K1, K9 without master
//   V5 Q3 r1 0405 A W2; L2; K1          V6 Q3 r1 0406 C W2; L1; K1
//   V7 Q9 r1 0407 B W3; K1              V8 Q3 r4 0408 B W2; L1; K1
//   V9 Q1 r1 0409 D W1, year 2024; L1 of 2024 (master name "혈당(구)")
#include <QDate>
#include <QRegularExpression>
#include <tuple>
#include "TongFixture.h"
#include "platform/db/Transaction.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/visit/VisitKey.h"
#include "support/PlanCheck.h"

using tongtest::tongRows;

namespace {
const TongFilter kApril{.ORDDAT = "20250401", .ORDDT2 = "20250430"};

struct CountsVisit {
    const char *id, *patnum, *exmdat, *round, *orddat, *status, *custcd;
    const char *insamt, *urqnum, *urqdat, *cstamt, *crqnum, *crqdat, *jugtyp, *prndat;
    const char* year = "2025";
};
const CountsVisit kCountsVisits[] = {
    {"V1", "Q1", "20250401", "1", "20250402", "D", "W1", "100", "U1", "20250410", "50", "", "", "Y", "20250405"},
    {"V2", "Q1", "20250401", "2", "20250415", "B", "W1", "", "", "", "", "", "", "N", ""},
    {"V3", "Q2", "20250401", "1", "20250403", "B", "W1", "", "", "", "", "", "", "Y", ""},
    {"V4", "Q2", "20250402", "1", "20250404", "D", "W2", "0", "", "", "70", "C9", "20250420", "Y", ""},
    {"V5", "Q3", "20250401", "1", "20250405", "A", "W2", "", "", "", "", "", "", "", ""},
    {"V6", "Q3", "20250406", "1", "20250406", "C", "W2", "", "", "", "", "", "", "", ""},
    {"V7", "Q9", "20250401", "1", "20250407", "B", "W3", "", "", "", "", "", "", "", ""},
    {"V8", "Q3", "20250408", "4", "20250408", "B", "W2", "", "", "", "", "", "", "", ""},
    {"V9", "Q1", "20250409", "1", "20250409", "D", "W1", "", "", "", "", "", "", "Y", "", "2024"},
};
}  // namespace

class TongCounts : public TongTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        row("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "가공장"}, {"NATITP", "Y"}});
        row("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "2"}, {"CUSTNM", "가공장분원"}, {"NATITP", "N"}});
        row("IMCUSTMT", {{"CUSTCD", "W2"}, {"CUSTYP", "1"}, {"CUSTNM", "나상사"}, {"NATITP", "N"}});
        for (auto [patnum, name, dept] : {std::tuple{"Q1", "갑", "생산"}, {"Q2", "을", "총무"}, {"Q3", "병", "생산"}})
            row("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", name}, {"DEPTNM", dept},
                             {"RESNO", QStringLiteral("800101100000") + QString::fromUtf8(patnum).right(1)}});
        for (const CountsVisit& v : kCountsVisits)
            row("IMRESVMT", {{"PATNUM", v.patnum}, {"EXMDAT", v.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", v.round}, {"ORDDAT", v.orddat}, {"STATUS", v.status},
                             {"CUSTCD", v.custcd}, {"EXAMYY", v.year}, {"INSAMT", v.insamt},
                             {"URQNUM", v.urqnum}, {"URQDAT", v.urqdat}, {"CSTAMT", v.cstamt},
                             {"CRQNUM", v.crqnum}, {"CRQDAT", v.crqdat}, {"JUGTYP", v.jugtyp},
                             {"PRNDAT", v.prndat}});
        for (auto [year, exmcod, name] : {std::tuple{"2025", "L1", "혈당"}, {"2025", "L2", "간기능"},
                                          {"2025", "L3", "요검사"}, {"2024", "L1", "혈당(구)"}})
            row("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", exmcod}, {"EXMNMK", name}});
        const std::tuple<const char*, const char*, const char*, const char*> items[] = {
            {"V1", "1", "L1", "Y"}, {"V1", "2", "L2", "Y"}, {"V1", "3", "L3", "N"}, {"V2", "1", "L1", "Y"},
            {"V3", "1", "L1", "Y"}, {"V3", "2", "L4", "Y"}, {"V4", "1", "L1", "Y"}, {"V4", "2", "L1", "Y"},
            {"V5", "1", "L2", "Y"}, {"V6", "1", "L1", "Y"}, {"V8", "1", "L1", "Y"}, {"V9", "1", "L1", "Y"}};
        for (auto [id, ordnum, exmcod, usetyp] : items) {
            const CountsVisit& v = visit(id);
            row("IMEXAMMT", {{"PATNUM", v.patnum}, {"EXMDAT", v.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", v.round}, {"ORDDAT", v.orddat}, {"ORDNUM", ordnum},
                             {"EXMCOD", exmcod}, {"USETYP", usetyp}, {"EXAMYY", v.year}});
        }
        for (auto [year, pkgcod, name] : {std::tuple{"2025", "K1", "일반A"}, {"2025", "K2", "특수B"}})
            row("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", pkgcod}, {"PKGNME", name}});
        const std::pair<const char*, const char*> packages[] = {{"V1", "K1"}, {"V1", "K2"}, {"V2", "K1"},
                                                                {"V3", "K1"}, {"V4", "K1"}, {"V4", "K9"},
                                                                {"V5", "K1"}, {"V6", "K1"}, {"V7", "K1"},
                                                                {"V8", "K1"}};
        for (auto [id, pkgcod] : packages) {
            const CountsVisit& v = visit(id);
            row("IMRESVPT", {{"PATNUM", v.patnum}, {"EXMDAT", v.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", v.round}, {"PKGCOD", pkgcod}, {"ORDDAT", v.orddat},
                             {"EXAMYY", v.year}});
        }
    }
    static const CountsVisit& visit(const char* id)
    {
        for (const CountsVisit& v : kCountsVisits)
            if (QLatin1String(v.id) == QLatin1String(id))
                return v;
        return kCountsVisits[0];
    }
    QStringList tables() const override { return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMPAKGMT",
                                                  "IMEXAMMT", "QVSITEMT"}; }
};

TEST_P(TongCounts, ExamineesPerItemCountOncePerRoundAndItemName)
{
    struct Case {
        const char* name;
        TongFilter filter;
        QString exmcod;
        QStringList rows;  // EXMCOD|EXMNME|all|pairs|round 1|round 2|round 3
    };
    auto with = [](auto change) {
        TongFilter f = kApril;
        change(f);
        return f;
    };
    const Case cases[] = {
        // Q1 in rounds 1 and 2, Q2 twice in round 1 (one visit with the item twice),
        // Q3 in round 4: pairs count rounds, round 4 only in the totals. Reserved,
        // cancelled, unused rows and items without master stay out; V9's row of
        // 2024 names its item by that year's master.
        {"April", kApril, "",
         {"L2|간기능|1|1|1|0|0", "L1|혈당|3|4|2|1|0", "L1|혈당(구)|1|1|1|0|0"}},
        {"round 2", with([](TongFilter& f) { f.EXMSEQ = "2"; }), "", {"L1|혈당|1|1|0|1|0"}},
        {"workplace", with([](TongFilter& f) { f.CUSTCD = "W2"; }), "", {"L1|혈당|2|2|1|0|0"}},
        {"item", kApril, "L2", {"L2|간기능|1|1|1|0|0"}},
        {"other kind", with([](TongFilter& f) { f.EXMKND = "02"; }), "", {}},
        {"May", {.ORDDAT = "20250501", .ORDDT2 = "20250531"}, "", {}},
    };
    for (const Case& c : cases) {
        RIMTONGMT r;
        EXPECT_EQ(r.CountExamineesByItem(c.filter, c.exmcod), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(tongRows(r, {"EXMCOD", "EXMNME", "CONT01", "CONT02", "CONT03", "CONT04", "CONT05"}), c.rows)
            << c.name;
    }
}

TEST_P(TongCounts, ExamineesPerItemCountOnceAcrossYearsOfOneName)
{
    // V9 (2024) also has L2, whose 2024 master keeps the name "간기능"; V2 (round
    // 2) has it too: Q1 counts once for the name, in rounds 1 and 2.
    row("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", "L2"}, {"EXMNMK", "간기능"}});
    for (auto [id, ordnum] : {std::pair{"V9", "2"}, {"V2", "2"}}) {
        const CountsVisit& v = visit(id);
        row("IMEXAMMT", {{"PATNUM", v.patnum}, {"EXMDAT", v.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", v.round}, {"ORDDAT", v.orddat}, {"ORDNUM", ordnum},
                         {"EXMCOD", "L2"}, {"USETYP", "Y"}, {"EXAMYY", v.year}});
    }
    RIMTONGMT r;
    ASSERT_EQ(r.CountExamineesByItem(kApril, "L2"), 1);
    EXPECT_EQ(tongRows(r, {"EXMCOD", "EXMNME", "CONT01", "CONT02", "CONT03", "CONT04", "CONT05"}),
              QStringList({"L2|간기능|1|2|1|1|0"}));
}

TEST_P(TongCounts, ExamineesPerItemCountEachRoundClassOnceAndNamelessItemsLast)
{
    // Q3 confirmed in round 1 on 0410 with L1 and L9, an item whose master has no
    // name: with V8 (round 4) Q3 counts once for L1, in two round classes.
    row("IMRESVMT", {{"PATNUM", "Q3"}, {"EXMDAT", "20250410"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250410"}, {"STATUS", "D"}, {"CUSTCD", "W2"}, {"EXAMYY", "2025"}});
    row("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L9"}});
    for (auto [ordnum, exmcod] : {std::pair{"1", "L1"}, {"2", "L9"}})
        row("IMEXAMMT", {{"PATNUM", "Q3"}, {"EXMDAT", "20250410"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20250410"}, {"ORDNUM", ordnum}, {"EXMCOD", exmcod},
                         {"USETYP", "Y"}, {"EXAMYY", "2025"}});
    RIMTONGMT r;
    ASSERT_EQ(r.CountExamineesByItem(kApril, ""), 4);
    EXPECT_EQ(tongRows(r, {"EXMCOD", "EXMNME", "CONT01", "CONT02", "CONT03", "CONT04", "CONT05"}),
              QStringList({"L2|간기능|1|1|1|0|0", "L1|혈당|3|5|3|1|0", "L1|혈당(구)|1|1|1|0|0", "L9||1|1|1|0|0"}));
}

TEST_P(TongCounts, ExamineesPerItemCountEveryExamineeOfALargerDay)
{
    // 40 examinees with 36 items each on 0420, the even ones again in round 2 on
    // 0421 with C00: more examinees and items than the counts' first tables hold.
    db::TransactionScope fill;
    for (int c = 0; c < 36; ++c)
        row("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0'))},
                         {"EXMNMK", QStringLiteral("항목%1").arg(c, 2, 10, QLatin1Char('0'))}});
    for (int e = 0; e < 40; ++e) {
        const QString patnum = QStringLiteral("R%1").arg(e, 3, 10, QLatin1Char('0'));
        for (const auto& [round, day] : {std::pair{"1", "20250420"}, {"2", "20250421"}}) {
            if (*round == '2' && e % 2)
                continue;
            row("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                             {"EXMSEQ", round}, {"ORDDAT", day}, {"STATUS", "D"}, {"CUSTCD", "W2"}, {"EXAMYY", "2025"}});
            for (int c = 0; c < (*round == '1' ? 36 : 1); ++c)
                row("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                 {"EXMKND", "01"}, {"EXMSEQ", round}, {"ORDDAT", day}, {"ORDNUM", QString::number(c + 1)},
                                 {"EXMCOD", QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0'))},
                                 {"USETYP", "Y"}, {"EXAMYY", "2025"}});
        }
    }
    fill.commit();
    RIMTONGMT r;
    ASSERT_EQ(r.CountExamineesByItem({.ORDDAT = "20250420", .ORDDT2 = "20250421"}, ""), 36);
    const QStringList rows = tongRows(r, {"EXMCOD", "EXMNME", "CONT01", "CONT02", "CONT03", "CONT04", "CONT05"});
    EXPECT_EQ(rows.front(), "C00|항목00|40|60|40|20|0");
    for (int c = 1; c < 36; ++c)
        EXPECT_EQ(rows[c], QStringLiteral("C%1|항목%1|40|40|40|0|0").arg(c, 2, 10, QLatin1Char('0')));
}

TEST_P(TongCounts, ExamineesPerItemOfAYearCountEveryDayOnceAndAnExamineeOnceAcrossIt)
{
    // One examinee a day of 2026 with C01 (a year is read in parts at once where the
    // machine has the threads: each day counts once, the first and last included);
    // S1 with C02 in round 1 on 0105 and round 2 on 1220, S2 on 0630 and 0701.
    // Counted inside the writing transaction (only its own connection sees the rows)
    // and again after the commit; the fixture's visits are of 2025.
    db::TransactionScope fill;
    db::TransactionScope::enlist(db::Databases::session("QVSOCSD"));
    for (auto [code, name] : {std::pair{"C01", "매일"}, {"C02", "두번"}})
        row("QVSITEMT", {{"EXAMYY", "2026"}, {"EXMCOD", code}, {"EXMNMK", name}});
    auto visitWith = [&](const QString& patnum, const QString& day, const char* round, const char* exmcod) {
        row("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", round}, {"ORDDAT", day}, {"STATUS", "D"}, {"CUSTCD", "W2"}, {"EXAMYY", "2026"}});
        row("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", round}, {"ORDDAT", day}, {"ORDNUM", "1"}, {"EXMCOD", exmcod}, {"USETYP", "Y"},
                         {"EXAMYY", "2026"}});
    };
    const QDate first(2026, 1, 1);
    for (QDate d = first; d.year() == 2026; d = d.addDays(1))
        visitWith(QStringLiteral("D%1").arg(first.daysTo(d), 3, 10, QLatin1Char('0')), d.toString("yyyyMMdd"), "1",
                  "C01");
    for (auto [patnum, day, round] : {std::tuple{"S1", "20260105", "1"}, {"S1", "20261220", "2"},
                                      {"S2", "20260630", "1"}, {"S2", "20260701", "2"}})
        visitWith(patnum, day, round, "C02");
    const QStringList expected = {"C02|두번|2|4|2|2|0", "C01|매일|365|365|365|0|0"};
    const TongFilter year{.ORDDAT = "20260101", .ORDDT2 = "20261231"};
    for (const bool committed : {false, true}) {
        if (committed)
            fill.commit();
        RIMTONGMT r;
        ASSERT_EQ(r.CountExamineesByItem(year, ""), 2) << committed;
        EXPECT_EQ(tongRows(r, {"EXMCOD", "EXMNME", "CONT01", "CONT02", "CONT03", "CONT04", "CONT05"}), expected)
            << committed;
    }
    // The year's second half has the second rounds only.
    RIMTONGMT r;
    ASSERT_EQ(r.CountExamineesByItem({.ORDDAT = "20260701", .ORDDT2 = "20261231"}, "C02"), 1);
    EXPECT_EQ(tongRows(r, {"EXMCOD", "CONT01", "CONT02", "CONT03", "CONT04"}), QStringList({"C02|2|2|0|2"}));
}

TEST_P(TongCounts, StatusBoardCountsEachVisitOncePerRoundAndWorkplace)
{
    RIMTONGMT r;
    TongFilter f = kApril;
    f.EXAMYY = "2025";
    ASSERT_EQ(r.SelectWorkplaceProgress(f), 4);
    // W1's second workplace row adds no row and no count; W3 (no row), the
    // cancelled visit and the 2024 visit stay out. A confirmed visit without an
    // insurance share counts in neither insurance column.
    EXPECT_EQ(tongRows(r, {"EXMSEQ", "CUSTCD", "CUSTNM", "ORDDAT", "ORDDT2", "COUNTA", "COUNTB", "COUNTD",
                           "COUNTE", "COUNTF", "PRNDAT", "PRNDT2"}),
              QStringList({"1|W1|가공장|20250402|20250403|0|1|1|0|1|20250405|20250405",
                           "2|W1|가공장|20250415|20250415|0|1|0|1|0||", "1|W2|나상사|20250404|20250405|1|0|1|0|0||",
                           "4|W2|나상사|20250408|20250408|0|1|0|0|0||"}));
    EXPECT_EQ(tongRows(r, {"INSCTY", "INSCTN", "INSDAT", "INSDT2", "NATCTY", "NATCTN", "NATDAT", "NATDT2", "CSTCTY",
                           "CSTCTN", "CSTDAT", "CSTDT2"}),
              QStringList({"1|0|20250410|20250410|0|1|||0|0||", "0|0|||0|0|||0|0||", "0|0|||0|0|||1|0|20250420|20250420",
                           "0|0|||0|0|||0|0||"}));

    f.CUSTCD = "W2";
    f.EXMSEQ = "1";
    ASSERT_EQ(r.SelectWorkplaceProgress(f), 1);
    EXPECT_EQ(r.CUSTNM[0], "나상사");
    f = kApril;  // the year is always a condition
    EXPECT_EQ(RIMTONGMT().SelectWorkplaceProgress(f), -1);
}

TEST_P(TongCounts, StatusBoardOfAYearAddsUpItsPartsAsOneRead)
{
    // April's visits again in January and November (other examinees, the dates
    // moved): a year is read in parts at once where the machine has the threads,
    // inside the writing transaction in one read; the rows, sums and first and
    // last dates are the same, W1's round 1 spanning the year.
    db::TransactionScope fill;
    db::TransactionScope::enlist(db::Databases::session("QVSOCSD"));
    for (const char* month : {"01", "11"})
        for (const CountsVisit& v : kCountsVisits) {
            auto moved = [&](const char* date) {
                return *date ? QStringLiteral("2025%1%2").arg(month, QString::fromLatin1(date).mid(6)) : QString();
            };
            row("IMRESVMT", {{"PATNUM", QStringLiteral("%1-%2").arg(v.patnum, month)},
                             {"EXMDAT", moved(v.exmdat)},
                             {"EXMSBK", "1"},
                             {"EXMTYP", "1"},
                             {"EXMKND", "01"},
                             {"EXMSEQ", v.round},
                             {"ORDDAT", moved(v.orddat)},
                             {"STATUS", v.status},
                             {"CUSTCD", v.custcd},
                             {"EXAMYY", v.year},
                             {"INSAMT", v.insamt},
                             {"URQNUM", v.urqnum},
                             {"URQDAT", moved(v.urqdat)},
                             {"CSTAMT", v.cstamt},
                             {"CRQNUM", v.crqnum},
                             {"CRQDAT", moved(v.crqdat)},
                             {"JUGTYP", v.jugtyp},
                             {"PRNDAT", moved(v.prndat)}});
        }
    const TongFilter year{.ORDDAT = "20250101", .ORDDT2 = "20251231", .EXAMYY = "2025"};
    const QStringList fields = {"EXMSEQ", "CUSTCD", "CUSTNM", "ORDDAT", "ORDDT2", "COUNTA", "COUNTB", "COUNTD",
                                "COUNTE", "COUNTF", "PRNDAT", "PRNDT2", "INSCTY", "INSCTN", "INSDAT", "INSDT2",
                                "NATCTY", "NATCTN", "NATDAT", "NATDT2", "CSTCTY", "CSTCTN", "CSTDAT", "CSTDT2"};
    RIMTONGMT one;
    ASSERT_EQ(one.SelectWorkplaceProgress(year), 4);
    const QStringList oneRead = tongRows(one, fields);
    EXPECT_EQ(oneRead.first(),
              "1|W1|가공장|20250102|20251103|0|3|3|0|3|20250105|20251105|3|0|20250110|20251110|"
              "0|3|||0|0||");
    fill.commit();
    RIMTONGMT parts;
    ASSERT_EQ(parts.SelectWorkplaceProgress(year), 4);
    EXPECT_EQ(tongRows(parts, fields), oneRead);
}

TEST_P(TongCounts, PackageCountsPerDateWorkplaceAndPackage)
{
    struct Case {
        const char* name;
        QString custcd, status, sort, direction;
        QStringList rows;  // ORDDAT|CUSTCD|CUSTNM|PKGCOD|PKGNME|PATNUM
    };
    const Case cases[] = {
        // Q3 on two dates counts on each; reserved visits count without a status;
        // K9 has no master row.
        {"W2 by date", "W2", "", "ORD", "A",
         {"20250404|W2|나상사|K1|일반A|1", "20250405|W2|나상사|K1|일반A|1", "20250408|W2|나상사|K1|일반A|1"}},
        {"W2 by date descending", "W2", "", "ORD", "D",
         {"20250408|W2|나상사|K1|일반A|1", "20250405|W2|나상사|K1|일반A|1", "20250404|W2|나상사|K1|일반A|1"}},
        {"W2 reserved", "W2", "A", "ORD", "A", {"20250405|W2|나상사|K1|일반A|1"}},
        // Any workplace row names the workplace: W1 under both its names.
        {"confirmed by workplace name descending", "", "D", "CST", "D",
         {"20250404|W2|나상사|K1|일반A|1", "20250402|W1|가공장분원|K1|일반A|1", "20250402|W1|가공장분원|K2|특수B|1",
          "20250402|W1|가공장|K1|일반A|1", "20250402|W1|가공장|K2|특수B|1"}},
        {"cancelled only", "W2", "C", "ORD", "A", {"20250406|W2|나상사|K1|일반A|1"}},
    };
    for (const Case& c : cases) {
        TongFilter f = kApril;
        f.CUSTCD = c.custcd;
        RIMTONGMT r;
        EXPECT_EQ(r.SelectPackageCountsByWorkplace(f, c.status, c.sort, c.direction),
                  c.rows.isEmpty() ? -1 : c.rows.size())
            << c.name;
        EXPECT_EQ(tongRows(r, {"ORDDAT", "CUSTCD", "CUSTNM", "PKGCOD", "PKGNME", "PATNUM"}), c.rows) << c.name;
    }
    // A key outside the choices leaves the order to the database.
    TongFilter f = kApril;
    f.CUSTCD = "W2";
    RIMTONGMT r;
    ASSERT_EQ(r.SelectPackageCountsByWorkplace(f, "", "XYZ", "A"), 3);
    QStringList dates = r.ORDDAT.list();
    dates.sort();
    EXPECT_EQ(dates, QStringList({"20250404", "20250405", "20250408"}));
}

TEST_P(TongCounts, PackageCountsOfAYearComeInTheOrderOfOneReadInEverySort)
{
    // Visits of 2026 on the 3rd, 14th and 25th of each month at three workplaces:
    // W4 "다공업" and W5 of one name (ordered by code), W6 without a name; K1 on
    // each, K2 on every other, two examinees on the 14th. A year is read in parts
    // at once where the machine has the threads, and inside the writing
    // transaction in one read: both give the same rows in the same order.
    db::TransactionScope fill;
    db::TransactionScope::enlist(db::Databases::session("QVSOCSD"));
    row("IMCUSTMT", {{"CUSTCD", "W4"}, {"CUSTYP", "1"}, {"CUSTNM", "다공업"}});
    row("IMCUSTMT", {{"CUSTCD", "W5"}, {"CUSTYP", "1"}, {"CUSTNM", "다공업"}});
    row("IMCUSTMT", {{"CUSTCD", "W6"}, {"CUSTYP", "1"}});
    for (auto [pkgcod, name] : {std::pair{"K1", "일반A"}, {"K2", "특수B"}})
        row("IMPAKGMT", {{"EXAMYY", "2026"}, {"EXMSEQ", "1"}, {"PKGCOD", pkgcod}, {"PKGNME", name}});
    const char* const workplaces[] = {"W4", "W5", "W6"};
    int n = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day : {3, 14, 25})
            for (int examinee = 0; examinee < (day == 14 ? 2 : 1); ++examinee, ++n) {
                const QString date = QDate(2026, month, day).toString("yyyyMMdd");
                const QString patnum = QStringLiteral("P%1").arg(n, 3, 10, QLatin1Char('0'));
                const std::vector<std::pair<const char*, QString>> key = {
                    {"PATNUM", patnum}, {"EXMDAT", date}, {"EXMSBK", "1"},  {"EXMTYP", "1"},
                    {"EXMKND", "01"},   {"EXMSEQ", "1"},  {"ORDDAT", date}, {"EXAMYY", "2026"}};
                auto visit = key;
                visit.insert(visit.end(), {{"STATUS", "B"}, {"CUSTCD", workplaces[n % 3]}});
                row("IMRESVMT", visit);
                for (const char* pkgcod : {"K1", "K2"}) {
                    if (QLatin1String(pkgcod) == QLatin1String("K2") && n % 2)
                        continue;
                    auto line = key;
                    line.emplace_back("PKGCOD", pkgcod);
                    row("IMRESVPT", line);
                }
            }
    const TongFilter year{.ORDDAT = "20260101", .ORDDT2 = "20261231", .EXAMYY = "2026"};
    const QStringList fields = {"ORDDAT", "CUSTCD", "CUSTNM", "PKGCOD", "PKGNME", "PATNUM"};
    const std::pair<const char*, const char*> sorts[] = {{"ORD", "A"}, {"ORD", "D"}, {"CST", "A"}, {"CST", "D"}};
    std::vector<QStringList> oneRead;
    for (auto [sort, direction] : sorts) {
        RIMTONGMT r;
        ASSERT_GT(r.SelectPackageCountsByWorkplace(year, "", sort, direction), 0);
        oneRead.push_back(tongRows(r, fields));
    }
    fill.commit();
    for (size_t i = 0; i < std::size(sorts); ++i) {
        const auto [sort, direction] = sorts[i];
        SCOPED_TRACE(std::string(sort) + " " + direction);
        RIMTONGMT r;
        ASSERT_EQ(r.SelectPackageCountsByWorkplace(year, "", sort, direction), oneRead[i].size());
        EXPECT_EQ(tongRows(r, fields), oneRead[i]);
    }
    // The figures are those of a plain GROUP BY of the same lines on the engine.
    const QString plainGroupBy =
        QStringLiteral(
            "SELECT A.ORDDAT || '|' || A.CUSTCD || '|' || COALESCE(E.CUSTNM, '') || '|' || B.PKGCOD ||"
            " '|' || COALESCE(C.PKGNME, '') || '|' || COUNT(DISTINCT A.PATNUM)"
            "  FROM IMRESVMT A, IMRESVPT B, IMPAKGMT C, IMCUSTMT E"
            " WHERE A.ORDDAT >= '20260101' AND A.ORDDAT <= '20261231' AND A.PATNUM > ' '"
            "   AND A.STATUS <> 'C' AND %1"
            "   AND C.EXAMYY = B.EXAMYY AND C.PKGCOD = B.PKGCOD AND E.CUSTCD = A.CUSTCD"
            " GROUP BY A.ORDDAT, A.CUSTCD, E.CUSTNM, B.PKGCOD, C.PKGNME")
            .arg(visitJoin("B", "A"));
    QStringList grouped = column("QVSOCSD", plainGroupBy);
    QStringList counted = oneRead[0];
    grouped.sort();
    counted.sort();
    EXPECT_EQ(counted, grouped);
    // Spot checks of the orders themselves: within a date by name, no name last;
    // by name, ties by code, no name last ascending and first descending.
    ASSERT_GT(oneRead[0].size(), 4);
    EXPECT_EQ(oneRead[0].mid(0, 5),
              QStringList({"20260103|W4|다공업|K1|일반A|1", "20260103|W4|다공업|K2|특수B|1",
                           "20260114|W5|다공업|K1|일반A|1", "20260114|W6||K1|일반A|1", "20260114|W6||K2|특수B|1"}));
    EXPECT_EQ(oneRead[1].first(), "20261225|W6||K1|일반A|1");
    EXPECT_EQ(oneRead[2].first(), "20260103|W4|다공업|K1|일반A|1");
    EXPECT_EQ(oneRead[2].last(), "20261225|W6||K1|일반A|1");
    EXPECT_EQ(oneRead[3].first(), "20260114|W6||K1|일반A|1");
}

TEST_P(TongCounts, PackageCountsCountAnExamineeOnceADay)
{
    // P1 has two visits of 2027-03-02 at W7 (kinds 01 and 02), each with K1; P2 one
    // with K1 and K2. The counts are of examinees, not of visits or lines.
    row("IMCUSTMT", {{"CUSTCD", "W7"}, {"CUSTYP", "1"}, {"CUSTNM", "라물산"}});
    for (auto [pkgcod, name] : {std::pair{"K1", "일반A"}, {"K2", "특수B"}})
        row("IMPAKGMT", {{"EXAMYY", "2027"}, {"EXMSEQ", "1"}, {"PKGCOD", pkgcod}, {"PKGNME", name}});
    const std::tuple<const char*, const char*, QStringList> visits[] = {
        {"P1", "01", {"K1"}}, {"P1", "02", {"K1"}}, {"P2", "01", {"K1", "K2"}}};
    for (const auto& [patnum, exmknd, packages] : visits) {
        const std::vector<std::pair<const char*, QString>> key = {
            {"PATNUM", patnum}, {"EXMDAT", "20270302"}, {"EXMSBK", "1"},        {"EXMTYP", "1"},
            {"EXMKND", exmknd}, {"EXMSEQ", "1"},        {"ORDDAT", "20270302"}, {"EXAMYY", "2027"}};
        auto visit = key;
        visit.insert(visit.end(), {{"STATUS", "B"}, {"CUSTCD", "W7"}});
        row("IMRESVMT", visit);
        for (const QString& pkgcod : packages) {
            auto line = key;
            line.emplace_back("PKGCOD", pkgcod);
            row("IMRESVPT", line);
        }
    }
    const TongFilter march{.ORDDAT = "20270301", .ORDDT2 = "20270331"};
    RIMTONGMT r;
    ASSERT_EQ(r.SelectPackageCountsByWorkplace(march, "", "ORD", "A"), 2);
    EXPECT_EQ(tongRows(r, {"ORDDAT", "CUSTCD", "CUSTNM", "PKGCOD", "PKGNME", "PATNUM"}),
              QStringList({"20270302|W7|라물산|K1|일반A|2", "20270302|W7|라물산|K2|특수B|1"}));
}

TEST_P(TongCounts, ExamineesOfAPackageRowInEachOrder)
{
    struct Case {
        const char* name;
        QString status, custcd, pkgcod, sort, direction;
        QStringList patnums;
    };
    const Case cases[] = {
        {"by date", "B", "W1", "K1", "ORD", "A", {"Q2", "Q1"}},
        {"by date descending", "B", "W1", "K1", "ORD", "D", {"Q1", "Q2"}},
        {"by number", "B", "W1", "K1", "PNO", "A", {"Q1", "Q2"}},
        {"by number descending", "B", "W1", "K1", "PNO", "D", {"Q2", "Q1"}},
        {"by name", "B", "W1", "K1", "PNM", "A", {"Q1", "Q2"}},
        {"by name descending", "B", "W1", "K1", "PNM", "D", {"Q2", "Q1"}},
        {"by department", "B", "W1", "K1", "DPT", "A", {"Q1", "Q2"}},
        {"by department descending", "B", "W1", "K1", "DPT", "D", {"Q2", "Q1"}},
        {"reserved", "A", "W2", "K1", "ORD", "A", {"Q3"}},
        {"no examinee row", "B", "W3", "K1", "ORD", "A", {}},
        {"no status", "", "W1", "K1", "ORD", "A", {}},
        {"no workplace", "B", "", "K1", "ORD", "A", {}},
        {"no package", "B", "W1", "", "ORD", "A", {}},
    };
    for (const Case& c : cases) {
        TongFilter f = kApril;
        f.CUSTCD = c.custcd;
        RIMTONGMT r;
        EXPECT_EQ(r.SelectExamineesOfPackage(f, c.status, c.pkgcod, c.sort, c.direction),
                  c.patnums.isEmpty() ? -1 : c.patnums.size())
            << c.name;
        EXPECT_EQ(r.PATNUM.list(), c.patnums) << c.name;
    }
    RIMTONGMT r;
    TongFilter f = kApril;
    f.CUSTCD = "W2";
    ASSERT_EQ(r.SelectExamineesOfPackage(f, "D", "K1", "ORD", "A"), 1);
    EXPECT_EQ(tongRows(r, {"PATNUM", "ORDDAT", "RESNO", "PATNME", "DEPTNM"}),
              QStringList({"Q2|20250404|8001011000002|을|총무"}));
}

TEST_P(TongCounts, ItemResultsOfAnExtractInOneRead)
{
    // The first rounds of W1 in April (V1, V3 and the 2024 V9) lead to every
    // confirmed visit of their examinee and kind from their date on, of any
    // workplace; received visits and unused rows give no result.
    TongFilter f = kApril;
    f.CUSTCD = "W1";
    RIMTONGMT r;
    ASSERT_EQ(r.SelectItemResultsOfExtract(f, "", ""), 5);
    EXPECT_EQ(tongRows(r, {"PATNUM", "EXMSEQ", "EXMCOD", "ORDDAT"}),
              QStringList({"Q1|1|L1|20250409", "Q1|1|L1|20250402", "Q1|1|L2|20250402", "Q2|1|L1|20250404",
                           "Q2|1|L1|20250404"}));
    EXPECT_EQ(RIMTONGMT().SelectItemResultsOfExtract(f, "Q2", ""), 2);
    EXPECT_EQ(RIMTONGMT().SelectItemResultsOfExtract(f, "", "Y"), -1);  // nobody consented
    f.EXMSEQ = "2";  // no confirmed visit after the round-2 date
    EXPECT_EQ(RIMTONGMT().SelectItemResultsOfExtract(f, "", ""), -1);
}

TEST_P(TongCounts, ItemResultsOfAnExtractAreThoseOfAConfirmedVisitAfterAListedOne)
{
    // A later confirmed visit of Q2 (of W2) with L1 twice: an empty result and a
    // text; the examinee's first listed visit leads to it. Q1 has two listed first
    // rounds (V1 and, of 2024, V9); its rows come once each.
    row("IMRESVMT", {{"PATNUM", "Q2"}, {"EXMDAT", "20250420"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250420"}, {"STATUS", "D"}, {"CUSTCD", "W2"}, {"EXAMYY", "2025"},
                     {"AGRTYP", "Y"}});
    for (auto [ordnum, reslt1, reslt2] : {std::tuple{"1", "", "소견 없음"}, {"2", "정상", ""}})
        row("IMEXAMMT", {{"PATNUM", "Q2"}, {"EXMDAT", "20250420"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20250420"}, {"ORDNUM", ordnum}, {"EXMCOD", "L1"},
                         {"USETYP", "Y"}, {"EXAMYY", "2025"}, {"RESLT1", reslt1}, {"RESLT2", reslt2}});
    exec("QVSOCSD", "UPDATE QVSITEMT SET RSLTYP = 'T' WHERE EXMCOD = 'L1'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET AGRTYP = 'Y' WHERE PATNUM = 'Q2' AND ORDDAT = '20250403'");
    // The same rows as a test, for every confirmed visit, of a listed visit before it.
    const auto byTest = [](const QString& listed) {
        return column("QVSOCSD",
                      "SELECT V.PATNUM || '|' || V.EXMKND || '|' || V.EXMSEQ || '|' || V.ORDDAT || '|' || V.EXMDAT"
                      " || '|' || E.EXMCOD || '|' || COALESCE(E.RESLT1, '') || '|' || COALESCE(I.RSLTYP, '') || '|'"
                      " || COALESCE(CASE WHEN I.RSLTYP = 'T' THEN E.RESLT2 END, '')"
                      " FROM IMRESVMT V, IMEXAMMT E, QVSITEMT I WHERE V.STATUS = 'D'"
                      " AND EXISTS (SELECT 1 FROM IMRESVMT A WHERE A.PATNUM = V.PATNUM AND A.EXMKND = V.EXMKND"
                      " AND A.ORDDAT <= V.ORDDAT AND A.ORDDAT >= '20250401' AND A.ORDDAT <= '20250430'"
                      " AND A.STATUS IN ('B', 'D')" + listed + ")"
                      " AND E.PATNUM = V.PATNUM AND E.EXMDAT = V.EXMDAT AND E.EXMSBK = V.EXMSBK"
                      " AND E.EXMTYP = V.EXMTYP AND E.EXMKND = V.EXMKND AND E.EXMSEQ = V.EXMSEQ"
                      " AND E.ORDDAT = V.ORDDAT AND E.USETYP = 'Y' AND I.EXAMYY = E.EXAMYY AND I.EXMCOD = E.EXMCOD"
                      " ORDER BY V.PATNUM, V.EXMKND, V.EXMSEQ, E.EXMCOD, V.ORDDAT DESC, V.EXMDAT DESC, E.ORDNUM");
    };
    const struct {
        const char* name;
        const char* custcd;
        const char* exmseq;
        const char* patnum;
        const char* agrtyp;
        QString listed;
        int rows;
    } cases[] = {
        {"a workplace", "W1", "", "", "", " AND A.EXMSEQ = '1' AND A.CUSTCD = 'W1'", 7},
        {"another workplace", "W2", "", "", "", " AND A.EXMSEQ = '1' AND A.CUSTCD = 'W2'", 4},
        {"every workplace", "", "", "", "", " AND A.EXMSEQ = '1'", 7},
        {"an examinee", "W1", "", "Q2", "", " AND A.EXMSEQ = '1' AND A.CUSTCD = 'W1' AND A.PATNUM = 'Q2'", 4},
        {"those who consented", "W1", "", "", "Y", " AND A.EXMSEQ = '1' AND A.CUSTCD = 'W1' AND A.AGRTYP = 'Y'", 4},
        {"a second round", "W1", "2", "", "", " AND A.EXMSEQ = '2' AND A.CUSTCD = 'W1'", 0},
    };
    const QStringList fields = {"PATNUM", "EXMKND", "EXMSEQ", "ORDDAT", "EXMDAT", "EXMCOD", "RESLT1", "RSLTYP", "RESLT2"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TongFilter f = kApril;
        f.CUSTCD = c.custcd;
        f.EXMSEQ = c.exmseq;
        RIMTONGMT r;
        const int n = r.SelectItemResultsOfExtract(f, c.patnum, c.agrtyp);
        EXPECT_EQ(n, c.rows == 0 ? -1 : c.rows);
        EXPECT_EQ(n > 0 ? tongRows(r, fields) : QStringList(), byTest(c.listed));
    }
}

QVS_BOTH_ENGINES(TongCounts);

// The package counts start from the period's visits, by date or by the workplace
// given, and reach each visit's package lines, package and workplace by key; a
// package or workplace table as the outer loop would read the visits once for
// each of its rows.
TEST_P(TongCounts, PackageCountsStartFromThePeriodsVisits)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the steps are read as the embedded file's planner words them";
    for (const QString& custcd : {QString(), QStringLiteral("W2")}) {
        TongFilter f = kApril;
        f.CUSTCD = custcd;
        const QStringList steps = planSteps(
            "QVSOCSD", {"package counts", [&] { RIMTONGMT().SelectPackageCountsByWorkplace(f, "", "ORD", "D"); }});
        const QString plan = steps.join(" | ");
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_TRUE(steps.first().contains(
            QRegularExpression(custcd.isEmpty() ? R"(^SEARCH A USING INDEX IMRESVMT_ORD \(ORDDAT>)"
                                                : R"(^SEARCH A USING (COVERING )?INDEX IMRESVMT_CS[TK] \(CUSTCD=\?)")))
            << plan.toStdString();
        EXPECT_TRUE(steps.filter(QRegularExpression("^SCAN [ABE]\\b")).isEmpty()) << plan.toStdString();
        // The lines are counted as they come: no sort of a period's lines for a grouping.
        EXPECT_TRUE(steps.filter("TEMP B-TREE").isEmpty()) << plan.toStdString();
    }
}
