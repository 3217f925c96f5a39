/*
 * Checks the rules that turn count rows into the general, special and disease-code tables of the
 * aggregate report, with no screen involved. A test puts rows into an AgSource under the operation
 * that should return them, agBuild hands it to BuildTables with fixed filters, and the test reads
 * single cells with at(column, row) or a run of cells with agCells. AgSource also logs the
 * operations asked for, so the choice by kind can be checked as well as the figures. The text
 * helpers and the layouts are tested without a source.
 */
#include "reports/TPRN030F1Rules.h"

#include <gtest/gtest.h>
#include <QMap>

namespace ag = prn030;

namespace {

// The counts of each operation as given; every other operation has no rows.
class AgSource : public ag::Source {
public:
    QMap<ag::Count, ag::Rows> given;
    // Operations in the order they were asked for, repeats included. The list is not cleared
    // between builds, so a test that compares it needs a new source for each build.
    QList<ag::Count> asked;
    ag::Rows rows(ag::Count op, const ag::Filters&) override
    {
        asked << op;
        return given.value(op);
    }
    // A test that needs a workplace passes it to agBuild as a pointer instead.
    std::optional<ag::Workplace> workplace(const QString&) override { return std::nullopt; }
    QString institution() override { return QStringLiteral("한국병원"); }
};

// Column names are read as Latin-1 and values as UTF-8. A column left out is absent, not blank;
// the tests use both forms, and both count as 0.
ag::Row agRow(std::initializer_list<std::pair<const char*, const char*>> cols)
{
    ag::Row r;
    for (const auto& [k, v] : cols)
        r.insert(QString::fromLatin1(k), QString::fromUtf8(v));
    return r;
}

ag::Filters agKind(const QString& kind)
{
    ag::Filters f;
    f.from = "20250101";
    f.to = "20251231";
    f.EXMKND = kind;
    f.CUSTCD = "C001";
    f.EXAMYY = "2025";
    return f;
}

ag::Tables agBuild(AgSource& src, const QString& kind, const ag::Workplace* w = nullptr)
{
    // The two texts are the issue date and the doctor, which come back in the footer lines.
    return ag::BuildTables(agKind(kind), w, {"20110302", "김의사"}, src);
}

// The texts of a row of cells from column `from` to `to`, joined by "|".
QString agCells(const ag::Table& t, int row, int from, int to)
{
    // An empty cell still gets its separator: "2|2|" is three cells, the last one empty. The row
    // comes first in the arguments here, but Table::at takes the column first.
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << t.at(c, row);
    return out.join('|');
}

}  // namespace

TEST(AggregateTexts, CountsAndDates)
{
    // Zero becomes an empty text, which is why expected cells further down are blank where a count
    // is 0.
    const std::pair<qint64, const char*> texts[] = {{0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"},
                                                    {1234567, "1,234,567"}};
    for (const auto& [n, text] : texts)
        EXPECT_EQ(ag::CountText(n), QString::fromUtf8(text)) << n;
    // Sums read a blank or broken count as 0 and go on.
    const std::pair<const char*, qint64> reads[] = {{"", 0}, {" 12 ", 12}, {"1,234", 1234}, {"abc", 0}, {"3.0", 3}};
    for (const auto& [text, n] : reads)
        EXPECT_EQ(ag::CountOf(text), n) << text;
    EXPECT_EQ(ag::IssueDateText("20110302"), QString::fromUtf8("2011년 03월 02일 "));
    EXPECT_EQ(ag::DashedDate("20250305"), "2025-03-05");
    EXPECT_EQ(ag::DashedDate(""), "");
    // The eleven digits are cut 3-2-5-1.
    EXPECT_EQ(ag::ManagementNumberText("12345678901"), "123-45-67890-1");
}

TEST(AggregateTexts, DiseaseCodeRowsMatchThePrintedPage)
{
    // Letters run without a gap from A = 2 to T = 21, so J is 2 + 9 = 11; U has no row and V goes
    // on at 22. The three-digit codes 201 to 224 also step by one: 224 is 42 + 23 = 65. A code
    // without a row gives -1, and blanks around a code are ignored.
    const std::pair<const char*, int> rows[] = {{"A", 2},   {"T", 21},  {"U", -1},  {"V", 22},  {"Z", 26},
                                                {"110", 28}, {"190", 41}, {"201", 42}, {"224", 65}, {"299", 66},
                                                {"419", 85}, {"499", 86}, {"500", -1}, {"501", 87}, {"502", 88},
                                                {"503", 89}, {"599", 90}, {"600", 91}, {"", -1},   {" J ", 11}};
    for (const auto& [code, row] : rows)
        EXPECT_EQ(ag::DiseaseCodeRow(code), row) << code;
}

// Kinds 02 and 06 share row 4 of the general table, so the total is 4 + 998 = 1,002 and the women
// are 3 + 0 = 3. Kind 01 goes to row 5 of the special table and must not leak into the general
// one.
TEST(AggregateTables, RowsAreRoutedByKindAndRowsOnTheSameCellsAdd)
{
    AgSource src;
    src.given[ag::Count::KindSex] = {agRow({{"EXMKND", "01"}, {"TOTCN2", "3"}, {"MANCN2", "2"}, {"WOMCN2", "1"}}),
                                     agRow({{"EXMKND", "02"}, {"TOTCN2", "4"}, {"MANCN2", "1"}, {"WOMCN2", "3"}}),
                                     agRow({{"EXMKND", "06"}, {"TOTCN2", "998"}, {"MANCN2", "998"}, {"WOMCN2", ""}})};
    // In this operation the EXMKND column holds the job type, not the examination kind. Type "1"
    // has row 5; "2" and the empty type add up on row 6 as 1 + 5 = 6.
    src.given[ag::Count::JobTypeSex] = {agRow({{"EXMKND", "1"}, {"TOTCN2", "2"}, {"MANCN2", "2"}}),
                                        agRow({{"EXMKND", "2"}, {"TOTCN2", "1"}, {"WOMCN2", "1"}}),
                                        agRow({{"EXMKND", ""}, {"TOTCN2", "5"}, {"MANCN2", "3"}, {"WOMCN2", "2"}})};
    const ag::Tables t = agBuild(src, "");
    // The target columns show the examined counts.
    EXPECT_EQ(agCells(t.general, 4, 2, 7), "1,002|999|3|1,002|999|3");
    EXPECT_EQ(agCells(t.special, 5, 5, 10), "3|2|1|3|2|1");
    EXPECT_EQ(agCells(t.general, 5, 2, 4), "2|2|");
    EXPECT_EQ(agCells(t.general, 6, 2, 7), "6|3|3|6|3|3");  // job types "2" and empty under "기타"
    EXPECT_EQ(t.general.at(0, 6), QString::fromUtf8("기타"));
}

// Periods and KindSex are asked first for each kind here, followed by a grade operation that
// differs for kind "07". The lists are compared in order, so a reordered query fails too. The
// footer appears in both tables exactly in the cases that run the special operations, even for
// "01", where the general counts are not read.
TEST(AggregateTables, TheKindChoosesTheOperations)
{
    using C = ag::Count;
    struct Case {
        const char* kind;
        QList<C> asked;
        bool footer;
    };
    const QList<C> general = {C::JobTypeSex, C::RecheckByKind, C::RecheckByJobType, C::FindingsByKind,
                              C::FindingsByJobType, C::GradeByJobType, C::Diseases, C::FollowUp2};
    const QList<C> special = {C::DiseaseSlots, C::DiseaseCodes, C::Factors, C::FactorGrades, C::FollowUp};
    const Case cases[] = {
        {"", QList<C>{C::Periods, C::KindSex, C::Grade} + general + special, true},
        {"01", QList<C>{C::Periods, C::KindSex, C::Grade} + special, true},
        {"09", QList<C>{C::Periods, C::KindSex, C::Grade} + special, true},
        {"02", QList<C>{C::Periods, C::KindSex, C::Grade} + general, false},
        {"11", QList<C>{C::Periods, C::KindSex, C::Grade} + general + special, true},
        {"07",
         {C::Periods, C::KindSex, C::Grade7, C::JobTypeSex, C::RecheckByKind, C::RecheckByJobType, C::FindingsByKind7,
          C::FindingsByJobType7, C::GradeByJobType7, C::Diseases7, C::FollowUp7},
         false},
    };
    for (const Case& c : cases) {
        AgSource src;
        const ag::Tables t = agBuild(src, c.kind);
        EXPECT_EQ(src.asked, c.asked) << c.kind;
        // These two cells hold footer lines and no layout caption or count, so their being filled
        // shows that the footer was written.
        EXPECT_EQ(!t.general.at(20, 22).isEmpty(), c.footer) << c.kind;
        EXPECT_EQ(!t.special.at(13, 34).isEmpty(), c.footer) << c.kind;
    }
}

// Column 11 is D1 plus D2 (1 + 2 = 3), and 12 and 13 split it into men and women. Columns 14 and
// 15 are D2 by sex, 16 and 17 are D1 by sex, and 18 to 20 are the observation class. That last
// class is C0 in the general table but C1 in the special one, so the same figures give 4|3|1 in
// one and 9|| in the other.
TEST(AggregateTables, GradesFillTheirClassesColumns)
{
    const ag::Row grade = agRow({{"EXMKND", "02"}, {"CNTTD1", "1"}, {"CNTMD1", "1"}, {"CNTTD2", "2"},
                                 {"CNTMD2", "1"}, {"CNTWD2", "1"}, {"CNTTC0", "4"}, {"CNTMC0", "3"},
                                 {"CNTWC0", "1"}, {"CNTTC1", "9"}});
    ag::Row special = grade;
    special["EXMKND"] = "10";
    AgSource src;
    src.given[ag::Count::Grade] = {grade, special};
    src.given[ag::Count::GradeByJobType] = {agRow({{"EXMKND", "3"}, {"CNTTD2", "1"}, {"CNTWD2", "1"}})};
    const ag::Tables t = agBuild(src, "");
    EXPECT_EQ(agCells(t.general, 4, 11, 20), "3|2|1|1|1|1||4|3|1");
    EXPECT_EQ(agCells(t.special, 5, 11, 20), "3|2|1|1|1|1||9||");  // observation of class C1
    // Job type "3" falls on row 6 as well, like "2" and the empty type above.
    EXPECT_EQ(agCells(t.general, 6, 11, 15), "1||1||1");

    AgSource life;
    life.given[ag::Count::Grade7] = {agRow({{"EXMKND", "07"}, {"CNTTD2", "5"}, {"CNTTC0", "2"}})};
    // Two rows for one kind would add up to 56 under the usual rule; here the second must be
    // ignored.
    life.given[ag::Count::FindingsByKind7] = {agRow({{"EXMKND", "07"}, {"TOTCNT", "6"}, {"MANCNT", "6"}}),
                                              agRow({{"EXMKND", "07"}, {"TOTCNT", "50"}})};
    const ag::Tables t7 = agBuild(life, "07");
    EXPECT_EQ(t7.general.at(11, 4), "5");
    EXPECT_EQ(t7.general.at(18, 4), "2");
    EXPECT_EQ(agCells(t7.general, 4, 8, 10), "6|6|");  // the first row only
}

// Rows 11 to 17 hold seven diseases, and row 18 already belongs to the follow-up block, so an
// eighth disease must not be written there. It still counts in row 10: seven times 3 plus the
// changed 4 is 25. The row left out is reported through unplaced.
TEST(AggregateTables, DiseaseRowsPastTheSeventhCountInTheTotalOnly)
{
    AgSource src;
    ag::Rows diseases;
    for (int i = 0; i < 8; ++i)
        diseases << agRow({{"DISCOD", "K02I10"}, {"DISNME", "고 혈 압"}, {"TOTCNT", "3"}, {"TOTMAN", "2"},
                           {"TOTWOM", "1"}, {"JOBM02", "2"}, {"AGEF04", "1"}});
    diseases[1]["TOTCNT"] = "4";
    src.given[ag::Count::Diseases] = diseases;
    const ag::Tables t = agBuild(src, "02");
    // The letter comes from inside the code K02I10, and the blanks within the name are dropped.
    EXPECT_EQ(t.general.at(1, 11), QString::fromUtf8("I:고혈압"));
    EXPECT_EQ(t.general.at(5, 12), "4");
    EXPECT_EQ(t.general.at(5, 17), "3");
    EXPECT_EQ(t.general.at(5, 10), "25");  // all eight rows
    EXPECT_EQ(t.general.at(10, 10), "16");
    EXPECT_EQ(t.general.at(23, 10), "8");
    EXPECT_EQ(t.general.at(2, 18), QString::fromUtf8("구분"));  // the follow-up block untouched
    EXPECT_EQ(t.general.at(5, 18), QString::fromUtf8("계"));
    EXPECT_EQ(t.unplaced, 1);
    EXPECT_FALSE(ag::UnplacedMessage(t.unplaced).isEmpty());
    EXPECT_TRUE(ag::UnplacedMessage(0).isEmpty());
}

// A follow-up row is placed by class and sex, then added to its class total, to the totals by sex
// and to the overall total. D2 men 2 and DX women 3 give row 20 = 5, row 21 = 2 and row 22 = 3;
// class C stays out of these and has its own total in row 29. Rows whose class or sex has no place
// are counted in unplaced and must not change a total.
TEST(AggregateTables, FollowUpRowsFillTheirClassAndTotals)
{
    const auto measure = [](const char* cls, const char* sex, const char* n) {
        return agRow({{"JUGTYP", cls}, {"SEXTYP", sex}, {"TOTCNT", n}, {"TOTCT7", "1"}, {"TOTCT1", n}});
    };
    AgSource src;
    src.given[ag::Count::FollowUp2] = {measure("D2", "M", "2"), measure("DX", "F", "3"), measure("C", "F", "4"),
                                       measure("C", "", "9"), measure("C1", "M", "9")};
    src.given[ag::Count::FollowUp] = {measure("CX", "F", "5"), measure("D2", "M", "1"), measure("C1", "M", "9")};
    const ag::Tables t = agBuild(src, "");
    const ag::Table& g = t.general;
    EXPECT_EQ(agCells(g, 24, 5, 6), "2|1");
    EXPECT_EQ(g.at(18, 24), "2");  // measure 1 under "기타"
    EXPECT_EQ(g.at(5, 31), "4");
    EXPECT_EQ(g.at(5, 29), "4");  // the class C total only
    EXPECT_EQ(g.at(5, 30), "");
    EXPECT_EQ(g.at(5, 20), "5");
    EXPECT_EQ(agCells(g, 21, 5, 6), "2|1");
    EXPECT_EQ(agCells(g, 22, 5, 6), "3|1");
    EXPECT_EQ(g.at(5, 23), "2");
    EXPECT_EQ(g.at(5, 26), "3");
    const ag::Table& s = t.special;
    EXPECT_EQ(s.at(5, 39), "5");
    EXPECT_EQ(s.at(12, 39), "5");
    EXPECT_EQ(s.at(5, 33), "5");
    EXPECT_EQ(s.at(5, 35), "5");
    EXPECT_EQ(s.at(5, 34), "");
    // Row 26 is the findings total of the special table, so only the D2 row counts there and the
    // CX row does not.
    EXPECT_EQ(agCells(s, 26, 5, 6), "1|1");
    EXPECT_EQ(t.unplaced, 3);  // sex empty, class "C1" twice: no cell overwritten
    EXPECT_EQ(s.at(4, 33), QString::fromUtf8("계"));
}

// Disease slots fill downwards first, then across: C0 and C1 take rows 22 and 23 of the first
// block, and C7 ends in the fourth block, which starts at column 16. Factors take rows 6 to 20 in
// the order they arrive, which is room for fifteen, while row 4 sums all sixteen.
TEST(AggregateTables, TheSpecialSlotsFactorsAndFooter)
{
    AgSource src;
    ag::Rows slotRows;
    for (int i = 0; i < 9; ++i)
        slotRows << agRow({{"DISCOD", QString("C%1").arg(i).toUtf8().constData()}, {"TOTCNT", "1200"}, {"TOTMAN", "1"}});
    src.given[ag::Count::DiseaseSlots] = slotRows;
    ag::Rows factors;
    for (int i = 0; i < 16; ++i)
        factors << agRow({{"TOTCN2", "1"}, {"MANCN2", "1"}});
    src.given[ag::Count::Factors] = factors;
    src.given[ag::Count::FactorGrades] = {agRow({{"CNTTD1", "1"}, {"CNTMD1", "1"}, {"CNTTC1", "2"}})};
    ag::Workplace w;
    w.CEONME = " 홍길동 ";
    w.JBGSNM = "서울";
    const ag::Tables t = agBuild(src, "01", &w);
    const ag::Table& s = t.special;
    EXPECT_EQ(agCells(s, 22, 1, 5), "C0||1,200|1|");
    EXPECT_EQ(agCells(s, 23, 1, 5), "C1||1,200|1|");
    EXPECT_EQ(s.at(16, 23), "C7");
    EXPECT_EQ(s.at(0, 24), QString::fromUtf8("조치사항"));  // the ninth slot has no place
    // Both the ninth slot and the sixteenth factor lack a row, yet the count is 1.
    EXPECT_EQ(t.unplaced, 1);
    EXPECT_EQ(agCells(s, 6, 5, 10), "1|1||1|1|");
    EXPECT_EQ(agCells(s, 20, 5, 7), "1|1|");
    EXPECT_EQ(agCells(s, 4, 5, 10), "16|16||16|16|");  // the sixteenth in the totals only
    EXPECT_EQ(agCells(s, 6, 11, 20), "1|1||||1||2||");
    EXPECT_EQ(agCells(s, 4, 11, 20), "1|1||||1||2||");
    EXPECT_EQ(s.at(13, 27), QString::fromUtf8("작성일자: 2011년 03월 02일 "));
    EXPECT_EQ(s.at(13, 29), QString::fromUtf8("검진기관명: 한국병원"));
    EXPECT_EQ(s.at(13, 31), QString::fromUtf8("사 업 주: 홍길동"));
    EXPECT_EQ(s.at(13, 33), QString::fromUtf8("노동부 서울"));
    EXPECT_EQ(s.at(13, 34), QString::fromUtf8("지방노동청(지청)장 귀하"));
    EXPECT_EQ(t.general.at(20, 22), QString::fromUtf8("작성일자: 2011년 03월 02일 "));
    EXPECT_EQ(t.general.at(20, 26), QString::fromUtf8("검진의사: 김의사"));
    // Columns 2 to 23 are 22 cells, hence 21 separators and nothing else.
    EXPECT_EQ(agCells(t.general, 4, 2, 23), QString(21, u'|'));  // kind "01" leaves the general counts empty
}

// Without any code rows the table has a single row; with data it has 92, up to row 91 for code
// 600. Row 1 sums D2 and row 27 sums D1: 2 + 1 + 1000 = 1,003, including code 500, which has no
// row. Row 0 adds the two subtotals to 1,008, so the 7 of class "D" is on its own row but not in
// the total.
TEST(AggregateTables, TheDiseaseCodeTable)
{
    AgSource empty;
    EXPECT_EQ(agBuild(empty, "").diseases.rows(), 1);

    AgSource src;
    src.given[ag::Count::DiseaseCodes] = {
        agRow({{"JUGTYP", "D2"}, {"DISCOD", "J"}, {"TOTCNT", "5"}, {"TOTWOM", "5"}, {"AGEF04", "5"}}),
        agRow({{"JUGTYP", "D1"}, {"DISCOD", "201"}, {"TOTCNT", "2"}, {"TOTMAN", "2"}}),
        agRow({{"JUGTYP", "D1"}, {"DISCOD", "501"}, {"TOTCNT", "1"}}),
        agRow({{"JUGTYP", "D1"}, {"DISCOD", "500"}, {"TOTCNT", "1000"}}),  // no row: in the totals
        agRow({{"JUGTYP", "D"}, {"DISCOD", "K"}, {"TOTCNT", "7"}}),       // neither subtotal
    };
    const ag::Table d = agBuild(src, "").diseases;
    ASSERT_EQ(d.rows(), 92);
    EXPECT_EQ(agCells(d, 11, 0, 4), "D2|J|5||5");
    EXPECT_EQ(d.at(20, 11), "5");
    EXPECT_EQ(agCells(d, 42, 0, 4), "D1|201|2|2|");
    EXPECT_EQ(agCells(d, 87, 0, 2), "D1|501|1");
    EXPECT_EQ(agCells(d, 86, 0, 2), "||");
    EXPECT_EQ(agCells(d, 12, 0, 2), "D|K|7");
    EXPECT_EQ(agCells(d, 1, 0, 4), QString::fromUtf8("D2|소계|5||5"));
    EXPECT_EQ(agCells(d, 27, 0, 4), QString::fromUtf8("D1|소계|1,003|2|"));
    EXPECT_EQ(agCells(d, 0, 0, 4), QString::fromUtf8("TOT|전체|1,008|2|5"));
}

// Each pair is the earliest start and the latest end of its rows. Kinds 01 and 10 with sequence 1
// give 03-05 from one row and 03-20 from the other. Kinds 02 and 07 share the general pair even
// though their sequences are 2 and 3.
TEST(AggregateTables, PeriodPairsSpanTheirRows)
{
    AgSource src;
    src.given[ag::Count::Periods] = {
        agRow({{"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDDT2", "20250320"}}),
        agRow({{"EXMKND", "10"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250305"}, {"ORDDT2", "20250312"}}),
        agRow({{"EXMKND", "02"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250401"}, {"ORDDT2", "20250402"}}),
        agRow({{"EXMKND", "07"}, {"EXMSEQ", "3"}, {"ORDDAT", "20250403"}, {"ORDDT2", "20250430"}}),
    };
    const ag::Periods p = agBuild(src, "").periods;
    EXPECT_EQ(QStringList({p.ord111, p.ord112, p.ord121, p.ord122}).join('|'), "2025-03-05|2025-03-20||");
    EXPECT_EQ(QStringList({p.ord211, p.ord212, p.ord221, p.ord222}).join('|'), "||2025-04-01|2025-04-30");
}

TEST(AggregateTables, DifferingTotalsAreMarkedInPairs)
{
    AgSource src;
    src.given[ag::Count::Grade] = {agRow({{"EXMKND", "02"}, {"CNTTD2", "2"}, {"CNTMD2", "2"}}),
                                   agRow({{"EXMKND", "01"}, {"CNTTD1", "1"}, {"CNTWD1", "1"}})};
    src.given[ag::Count::FollowUp2] = {agRow({{"JUGTYP", "D2"}, {"SEXTYP", "M"}, {"TOTCNT", "2"}})};
    src.given[ag::Count::FollowUp] = {agRow({{"JUGTYP", "DX"}, {"SEXTYP", "F"}, {"TOTCNT", "1"}})};
    const ag::Tables t = agBuild(src, "");
    // General: totals agree with the follow-up block; none marked.
    EXPECT_TRUE(t.generalYellow.isEmpty()) << t.generalYellow.size();
    // Special: the women's occupational disease of row 5 (17, 5) = 1 and (5, 32) = 1 agree;
    // the total of findings (11, 5) = 1 and (5, 26) = 1 agree as well.
    EXPECT_TRUE(t.specialYellow.isEmpty());

    // The grades say 3 and the follow-up says 2, so the total, the men and the D2 men each differ,
    // and both cells of each pair are marked. Points are (column, row). The women's cells are
    // blank on both sides, which counts as equal.
    AgSource off;
    off.given[ag::Count::Grade] = {agRow({{"EXMKND", "02"}, {"CNTTD2", "3"}, {"CNTMD2", "3"}})};
    off.given[ag::Count::FollowUp2] = {agRow({{"JUGTYP", "D2"}, {"SEXTYP", "M"}, {"TOTCNT", "2"}})};
    const ag::Tables o = agBuild(off, "02");
    const QList<QPoint> yellow = {{11, 4}, {5, 20}, {12, 4}, {5, 21}, {14, 4}, {5, 24}};
    EXPECT_EQ(o.generalYellow, yellow);
    EXPECT_TRUE(o.specialYellow.isEmpty());  // the special part did not run
}

TEST(AggregateLayouts, CaptionsAndMarkedCells)
{
    ag::Table g(ag::kGeneralCols, ag::kGeneralRows), s(ag::kSpecialCols, ag::kSpecialRows);
    ag::ApplyLayout(g, ag::GeneralLayout());
    ag::ApplyLayout(s, ag::SpecialLayout());
    const std::tuple<const ag::Table*, int, int, const char*> cells[] = {
        {&g, 0, 0, "건강진단현황"}, {&g, 21, 1, "제2차건강진단 미수검자"}, {&g, 16, 3, "남"},
        {&g, 0, 7, "질병유소견자현황/이면기재가능"}, {&g, 22, 8, "50세이상"}, {&g, 1, 10, "합계"},
        {&g, 18, 18, "기타"}, {&g, 3, 23, "일반질병"}, {&g, 4, 31, "여"}, {&g, 2, 29, "요관찰자"},
        {&s, 0, 1, "건강진단현황"}, {&s, 5, 1, "대상근로자"}, {&s, 18, 1, "직업성요관찰자"}, {&s, 2, 5, "실인원"},
        {&s, 1, 17, "산.알카리.가스"}, {&s, 2, 15, "카드뮴"}, {&s, 16, 21, "질병코드"}, {&s, 20, 21, "여"},
        {&s, 6, 24, "근로금지및제한"}, {&s, 2, 38, "직업성"}, {&s, 4, 39, "여"}};
    for (const auto& [t, c, r, text] : cells)
        EXPECT_EQ(t->at(c, r), QString::fromUtf8(text)) << c << "," << r;
    EXPECT_EQ(ag::GeneralMarkCells().size(), 20);
    EXPECT_EQ(ag::SpecialMarkCells().size(), 18);
}
