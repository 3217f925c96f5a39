/*
 * Checks the opinion rows built from stored records against a fixture's visits and findings.
 * orFilter chooses the checkup kind for one workplace and period, a RecordSource reads, and
 * BuildOpinion makes the document, which orRows or orDocument flattens into strings for
 * comparison. richLines adds further records for the two tests that compare ways of reading or
 * count statements, and has to run before their first build. Remarks go the other way, through
 * StoreRemark, and are then read back.
 */
#include "reports/OpinionRows.h"

#include "records/statistics/StatsFixture.h"

namespace op = opinion;

namespace {

class OpinionRecords : public StatsTest {
protected:
    // The key of P02's visit in the third round; the remark test pairs it with round 3 and the
    // same day, March 28.
    static VisitKey p02Third() { return {"P02", exmdatOf("02", "0328"), "1", "1", "02", "3"}; }
    static void richLines();

    QStringList tables() const override
    {
        QStringList t = StatsTest::tables();
        // Names the base class already lists are not added a second time.
        for (const QString& more : QStringList{"IMPAKGDT", "IMJUDG7T", "IMEXAMMT", "IMRESVPT", "IMJUDGNT", "IMOCODMT",
                                               "IMPITEMT", "QVSITEMT"})
            if (!t.contains(more))
                t << more;
        return t;
    }
};

// Sets only period, kind, workplace and year. The other switches keep their defaults, and the
// comparison test turns them on one by one.
op::OpinionFilter orFilter(const QString& kind)
{
    op::OpinionFilter f;
    f.fromDate = statstest::kFrom;
    f.toDate = statstest::kTo;
    f.EXMKND = kind;
    f.CUSTCD = "C001";
    f.EXAMYY = statstest::kYear;
    return f;
}

// Examinee, class, finding, round and last mark of each row.
QStringList orRows(const op::OpinionDocument& d)
{
    // A continuation row has an empty number, so its string begins with a bar. The star marks the
    // row that closes an examinee.
    QStringList out;
    for (const op::OpinionRow& r : d.rows)
        out << QStringList{r.PATNUM, r.healthClass, r.finding, r.round, r.lastOfExaminee ? "*" : ""}.join('|');
    return out;
}

}  // namespace

// The fixture's workplace C001 in March 2025 (StatsFixture.h).
TEST_P(OpinionRecords, TargetsOfAKindListTheirLinesOfEveryRound)
{
    struct Case {
        QString kind;
        int targets;
        QString first, last;
        QStringList rows;
    };
    // The number stands on an examinee's first row only, and the rounds follow one another, as for
    // P01 with round 1 and then 2. A remark is put in brackets after the finding. P05 has no
    // finding of kind 02 and still gets a row, graded A, without a round.
    const Case cases[] = {
        {"01", 1, "2025-03-05", "2025-03-20",
         {"P01|C1|finding J6|1|", "|D|finding J8|1|", "|C1|finding J1|2|", "|R|finding JR (reason)|2|*"}},
        {"02", 3, "2025-03-10", "2025-03-29",
         {"P02|D2|finding J1|1|", "|D2|finding J2|1|", "|D2|finding J3|1|", "|CX|finding J9|1|",
          "|D|finding J4|3|*", QString::fromUtf8("P05|A|정상||*"), "P07|D2|finding J1|1|", "|U|finding JR|1|*"}},
        {"07", 2, "2025-03-13", "2025-03-25",
         {"P05|D2|life D2|1|*", "P09|D|finding J1|1|", "|C|finding J2|1|", "|D2|finding J3|1|*"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind.toStdString());
        op::RecordSource src;
        const op::OpinionDocument d = op::BuildOpinion(orFilter(k.kind), src);
        EXPECT_TRUE(d.findings);
        EXPECT_EQ(d.targetCount, k.targets);
        EXPECT_EQ(d.firstDate, k.first);
        EXPECT_EQ(d.lastDate, k.last);
        EXPECT_EQ(orRows(d), k.rows);
    }
}

TEST_P(OpinionRecords, FirstRowCarriesTheExamineeAndKindSevenCountsNineLines)
{
    op::RecordSource src;
    const op::OpinionDocument d = op::BuildOpinion(orFilter("02"), src);
    ASSERT_FALSE(d.rows.isEmpty());
    const op::OpinionRow& p02 = d.rows[0];
    EXPECT_EQ(QStringList({p02.PATNUM, p02.PATNME, p02.sex, p02.DEPTNM, p02.secondDate}),
              QStringList({"P02", "name-P02", "F", "dept", "20250310"}));
    // P07 has no resident number: sex and age stay blank.
    const op::OpinionRow& p07 = d.rows[6];
    // Index 6 follows from the order of kind 02: five rows of P02, one of P05, then P07. A row
    // added to the fixture before it moves this index.
    EXPECT_EQ(p07.PATNUM, "P07");
    EXPECT_EQ(p07.sex + p07.age, "");
    // Whatever the finding, rows of kind 07 have a fixed line count.
    for (const op::OpinionRow& r : op::BuildOpinion(orFilter("07"), src).rows)
        EXPECT_EQ(r.lineCount, "9");
}

TEST_P(OpinionRecords, KindWithoutTargetsGivesTheAllNormalRow)
{
    op::RecordSource src;
    const op::OpinionDocument d = op::BuildOpinion(orFilter("09"), src);
    // An empty selection still gives one row, so the print has something to show; findings is
    // false and the count in the message is 0.
    ASSERT_EQ(d.rows.size(), 1);
    EXPECT_FALSE(d.findings);
    EXPECT_EQ(d.rows[0].PATNUM, "N");
    EXPECT_EQ(d.rows[0].PATNME, QString::fromUtf8("검진 실시자 0명 전원 정상입니다."));
}

TEST_P(OpinionRecords, RemarkIsStoredOnTheLineOfItsOwnRoundAndDate)
{
    const QString exmdat = exmdatOf("01", "0305");
    const VisitKey p01{"P01", exmdat, "1", "1", "01", "1"};
    struct Case {
        op::FindingLineKey line;
        bool stored;
    };
    // Round, date and code must all belong to the same stored line. P01's second round is dated
    // March 20, so round 2 with March 5 matches nothing and the call returns false.
    const Case cases[] = {
        {{.visit = p01, .round = "1", .ORDDAT = "20250305", .JUGCOD = "JR"},
         true},  // the second round's JR keeps its own remark
        {{.visit = p02Third(), .round = "3", .ORDDAT = "20250328", .JUGCOD = "J4"}, true},
        {{.visit = p01, .round = "2", .ORDDAT = "20250305", .JUGCOD = "JR"}, false},  // a round on another line's date
        {{.visit = p01, .round = "1", .ORDDAT = "20250305", .JUGCOD = "JZ"}, false},
    };
    // The remark is passed with a blank at either end and read back below without them.
    for (const Case& k : cases)
        EXPECT_EQ(op::StoreRemark(k.line, QString::fromUtf8(" 퇴사 ")), k.stored) << k.line.JUGCOD.toStdString();
    op::RecordSource src;
    EXPECT_EQ(src.remark(cases[0].line.day(), "JR"), QString::fromUtf8("퇴사"));
    // The second round has a JR line of its own. It must still read reason after the first round's
    // JR was given a new remark.
    EXPECT_EQ(src.remark(VisitDay(VisitKey{"P01", exmdat, "1", "1", "01", "2"}, "20250320"), "JR"), "reason");
    EXPECT_EQ(src.remark(VisitDay(VisitKey{"P01", exmdat, "1", "1", "01", "2"}, "20250305"), "JR"), "");
    // The third round's remark reaches its row of the document.
    const QStringList rows = orRows(op::BuildOpinion(orFilter("02"), src));
    EXPECT_TRUE(rows.contains(QString::fromUtf8("|D|finding J4 (퇴사)|3|*"))) << rows.join('\n').toStdString();
}

TEST_P(OpinionRecords, FindingListShowsEverySelectableLine)
{
    op::RecordSource src;
    const auto targets = src.targets(orFilter("01"));
    // Stops here when the read fails or finds another number of targets, since at(0) follows.
    ASSERT_TRUE(targets && targets->size() == 1);
    const op::FindingList list = op::LoadFindingLines(targets->at(0), "01", src);
    QStringList rows;
    for (const op::FindingRow& r : list.rows)
        rows << QStringList{r.type, r.name1, r.name2, r.remark, r.key.round, r.key.ORDDAT, r.key.JUGCOD}.join('|');
    // The number in the heading counts the listed lines. It is higher than the four rows the
    // opinion prints for P01: the list also shows the A line J9 and the first round's U line JR,
    // which the print leaves out.
    EXPECT_EQ(list.heading, QString::fromUtf8("1차소견명(6)"));
    // The code JR repeats in both rounds: each row keeps its own round, date and remark.
    EXPECT_EQ(rows, QStringList({"C1|finding J6|||1|20250305|J6", "D|finding J8|||1|20250305|J8",
                                 "A|finding J9|||1|20250305|J9", "C1||finding J1||2|20250320|J1",
                                 "R||finding JR|reason|2|20250320|JR", "U|finding JR|||1|20250305|JR"}));
}

namespace {

// What a build gives, every cell of every row with the page header's values.
QStringList orDocument(const op::OpinionDocument& d)
{
    // The header values come first, so that a wrong count or date fails the comparison even when
    // the rows agree.
    QStringList out{QStringList{QString::number(d.targetCount), d.findings ? "findings" : "normal", d.firstDate,
                                d.lastDate}
                        .join('|')};
    for (const op::OpinionRow& r : d.rows)
        out << r.cells().join('|');
    return out;
}

// The fixture's lines given what the opinion shows beside them: remarks, work
// codes, after-care names and measures, abnormal items (one a long text), package
// notes and harmful-factor groups.
void OpinionRecords::richLines()
{
    // The updates below change lines the fixture has already stored, so this has to run after the
    // fixture's own set-up and before a build reads. The texts are distinct, which lets the
    // comparison test recognise from the output which read supplied them.
    put("IMOCODMT", {{"GRPCOD", "WOK"}, {"DTLCOD", "W1"}, {"DTLNME", "suitability W1"}});
    put("IMOCODMT", {{"GRPCOD", "WOK"}, {"DTLCOD", "W2"}, {"DTLNME", "suitability W2"}});
    put("IMOCODMT", {{"GRPCOD", "MAN"}, {"DTLCOD", "MAN03"}, {"DTLNME", "measure MAN03"}});
    exec("QVSOCSD", "UPDATE IMJUDGMT SET WOKCOD = 'W1', JUGTXT = 'advice' WHERE JUGCOD IN ('J1', 'J6')");
    exec("QVSOCSD", "UPDATE IMJUDGMT SET WOKCOD = 'W2' WHERE JUGCOD IN ('J2', 'J4')");
    exec("QVSOCSD", "UPDATE IMJUDGMT SET REMARK = 'kept' WHERE PATNUM = 'P07' AND JUGCOD = 'J1'");
    exec("QVSOCSD", "UPDATE IMJUDGNT SET NOXNME = 'care ' || NOXCOD");
    // P02's J1 and J4 and P07's J1 stand on flagged items, one of them a text.
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L0002"}, {"EXMNMK", "sugar"}, {"MALELP", "70"},
                        {"MALEHP", "110"}, {"FELELP", "70"}, {"FELEHP", "110"}});
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "T0001"}, {"EXMNMK", "opinion text"}});
    // Ties finding codes to examination items; J1 gets two, a number and a text.
    for (const auto& [code, item] : {std::pair{"J1", "L0002"}, std::pair{"J1", "T0001"}, std::pair{"J4", "L0002"},
                                     std::pair{"J6", "L0001"}})
        put("IMPITEMT", {{"GRPCOD", "EXM"}, {"JUGCOD", code}, {"EXMCOD", item}});
    struct Item {
        const char *patnum, *kind, *round, *day, *code, *type, *result, *flag;
    };
    // With limits of 70 and 110, a result of 150 is shown without a flag because it lies outside,
    // while 99 is not. 80 lies inside and carries the flag D.
    const Item items[] = {
        {"P02", "02", "1", "0310", "L0002", "D", "150", ""},  // above the limit
        {"P02", "02", "1", "0310", "T0001", "T", "see text", "C"},
        {"P02", "02", "3", "0328", "L0002", "D", "80", "D"},
        {"P07", "02", "1", "0318", "L0002", "D", "99", ""},  // inside: not shown
        {"P01", "01", "1", "0305", "L0002", "D", "200", ""},
    };
    // Incremented before use, so the five items get 51 to 55. The numbers stay distinct even for
    // the two items P02 has on one day, and below the 90 used for P20.
    int ordnum = 50;
    for (const Item& i : items)
        put("IMEXAMMT", {{"PATNUM", i.patnum}, {"EXMDAT", exmdatOf(i.kind, i.day)}, {"EXMSBK", "1"},
                            {"EXMTYP", "1"}, {"EXMKND", i.kind}, {"EXMSEQ", i.round},
                            {"ORDDAT", QStringLiteral("2025") + i.day}, {"ORDNUM", QString::number(++ordnum)},
                            {"EXMCOD", i.code}, {"RSLTYP", i.type}, {"RESLT1", i.result},
                            {"RESLT2", QLatin1String(i.type) == QLatin1String("T") ? "the long result" : ""},
                            {"JUGTYP", i.flag}, {"EXAMYY", "2025"}});
    // Flags a result that the fixture already holds and gives it the value 7.1, which the
    // comparison test looks for as blood note: 7.1.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET JUGTYP = 'C', RESLT1 = '7.1' WHERE PATNUM = 'P01' AND EXMCOD = 'L0001'");
    // Noted items of P01's and P08's packages, and the harmful factors of K01.
    for (const auto& [pkg, item] : {std::pair{"K01", "L0001"}, std::pair{"K10", "G2101"}})
        put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"EXMCOD", item}, {"ORDTYP", "1"}});
    put("IMOCODMT", {{"GRPCOD", "JMN"}, {"DTLCOD", "L0001"}, {"DTLNME", "blood note"}, {"DTLTXT", "exposure"}});
    put("IMOCODMT", {{"GRPCOD", "JMN"}, {"DTLCOD", "G2101"}, {"DTLNME", "chest note"}, {"DTLTXT", "film"}});
    exec("QVSOCSD", "UPDATE IMPAKGMT SET NOXCOD = 'N' || PKGCOD WHERE PKGCOD IN ('K01', 'K10', 'K02')");
    exec("QVSOCSD", "UPDATE IMRESVPT SET PKGNME = 'package ' || PKGCOD");
    exec("QVSOCSD", "UPDATE IMJUDG7T SET JUGTX2 = 'second text of ' || PATNUM WHERE EXMSEQ = '2'");
    // P20: a special checkup without findings, its factors and noted item on its normal row.
    examinee("P20", "F", "1", "9101012234567", "20190101");
    // P20 gets a visit and a result but no finding, so its package note can only appear on a
    // normal row. Its value 5.5 differs from P01's 7.1 to keep the two apart.
    visit({"P20", "01", "1", "0321", "D", "C001", {"01"}});
    put("IMEXAMMT", {{"PATNUM", "P20"}, {"EXMDAT", exmdatOf("01", "0321")}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250321"}, {"ORDNUM", "90"},
                     {"EXMCOD", "L0001"}, {"RESLT1", "5.5"}, {"EXAMYY", "2025"}});
}

}  // namespace

// The rows read for all targets at once are the rows read a target at a time:
// every kind, workplace, layout period, placement and factor choice of the three
// builds.
TEST_P(OpinionRecords, PreparedReadsGiveTheRowsOfTheReadsOneTargetAtATime)
{
    richLines();
    QString everything;
    // Counts the combinations: 4 kinds, 2 workplaces, 3 builds and 4 variants make 96. The check
    // after the loops fails if a list is shortened by mistake.
    int compared = 0;
    for (const char* kind : {"01", "02", "07", "10"})
        for (const char* workplace : {"C001", "C002"})
            for (const op::Build build : {op::Build::Print, op::Build::SheetEach, op::Build::SheetAll})
                for (int variant = 0; variant < 4; ++variant) {
                    op::OpinionFilter f = orFilter(kind);
                    f.CUSTCD = workplace;
                    // Variant 0 leaves all three switches off, and variants 1 to 3 turn on one
                    // each, so a difference points to a single switch.
                    f.afterPlacement = variant == 1;
                    f.before2010 = variant == 2;
                    f.factorsByPackage = variant == 3;
                    // Set in all combinations. It equals the chosen workplace for C002 and differs
                    // for C001, so both cases are compared.
                    f.specialSuitabilityWorkplace = "C002";
                    SCOPED_TRACE(QStringLiteral("%1 %2 build %3 variant %4")
                                     .arg(kind, workplace)
                                     .arg(int(build))
                                     .arg(variant)
                                     .toStdString());
                    // The argument true makes the source read a target at a time, and its result
                    // is taken as the expected one. Both sources are new for each combination, so
                    // nothing read for one filter can answer for another.
                    op::RecordSource oneByOne(true), prepared;
                    const QStringList expected = orDocument(op::BuildOpinion(f, oneByOne, build));
                    EXPECT_EQ(orDocument(op::BuildOpinion(f, prepared, build)), expected);
                    // Collected from the expected side, to be searched after the loops.
                    everything += expected.join('\n');
                    ++compared;
                }
    EXPECT_EQ(compared, 96);
    // The fixture reaches every read the prepared source answers.
    for (const char* shown : {"sugar: 150", "opinion text: the long result", "care MAN05", "finding J1 (kept)",
                              "blood note: 7.1", "blood note: 5.5", "chest note", "factor 11", "package K01", "suitability W1",
                              "measure MAN03", "life D2", "second text of P05"})
        EXPECT_TRUE(everything.contains(QLatin1String(shown))) << shown;
    // What was read for a build is not kept past it: a remark stored after it is read.
    op::RecordSource src;
    (void)op::BuildOpinion(orFilter("02"), src);
    const op::FindingLineKey p07{.visit = {"P07", exmdatOf("02", "0318"), "1", "1", "02", "1"},
                                 .round = "1",
                                 .ORDDAT = "20250318",
                                 .JUGCOD = "J1"};
    ASSERT_TRUE(op::StoreRemark(p07, "stored after"));
    // The same source that ran the build is asked again. An answer kept from the build would miss
    // the remark stored in between.
    EXPECT_EQ(src.remark(p07.day(), "J1"), "stored after");
}

// The statements of a build do not grow with its targets.
TEST_P(OpinionRecords, PreparedBuildRunsTheSameStatementsForAFewOrManyTargets)
{
    richLines();
    const db::Session& session = db::Databases::session("QVSOCSD");
    // Takes the difference of the session's counter around one build. The source is new each time,
    // so that no earlier read can lower the count.
    const auto statementsOf = [&](op::Build build) {
        op::RecordSource src;
        const long long before = session.statementCount();
        const op::OpinionDocument d = op::BuildOpinion(orFilter("02"), src, build);
        return std::pair{session.statementCount() - before, d.targetCount};
    };
    // Measured before the forty examinees are added; moving this below the loop would compare
    // equal data.
    const auto fewPrint = statementsOf(op::Build::Print), fewAll = statementsOf(op::Build::SheetAll);
    for (int i = 0; i < 40; ++i) {
        // Kept in a variable because its c_str() is used by the calls below. The numbers run from
        // Q00 to Q39, and the same two digits complete a resident number of 13 digits.
        const std::string patnum = QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        examinee(patnum.c_str(), "M", "1", QStringLiteral("80010112345%1").arg(i, 2, 10, QLatin1Char('0')),
                 "20200101");
        visit({patnum.c_str(), "02", "1", "0318", "D", "C001", {"02"}});
        finding(patnum.c_str(), "02", "1", "0318", "J1", "D2", "02");
        finding(patnum.c_str(), "02", "1", "0318", "J4", "C1", "02", {{"REMARK", "noted"}});
    }
    const auto manyPrint = statementsOf(op::Build::Print), manyAll = statementsOf(op::Build::SheetAll);
    // Shows that the new examinees really are targets. Without this check the equal statement
    // counts could come from forty visits that were never selected.
    EXPECT_EQ(manyPrint.second, fewPrint.second + 40);
    EXPECT_EQ(manyPrint.first, fewPrint.first);
    EXPECT_EQ(manyAll.first, fewAll.first);
    // Equal counts would also hold for a build that is costly from the start, so the number itself
    // is limited too.
    EXPECT_LE(manyPrint.first, 12);
    EXPECT_LE(manyAll.first, 12);
}

// TEST_P only describes the cases; googletest runs them for the parameters a suite is instantiated
// with, so the suite has to be named here.
QVS_BOTH_ENGINES(OpinionRecords);
