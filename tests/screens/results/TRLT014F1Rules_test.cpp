/*
 * Checks the rules behind the cancer result list on two levels. MarksOf, KindNames and SheetTitle
 * are fed literal values from case tables and touch no database. The CancerEntryReads suite
 * instead writes visits with received and items with entered, then calls ListVisits, ResultLines
 * or TextLines and compares what they return, or what they left in the tables. In each of its
 * tests a visit is received before items are entered for it, and the test skips itself when
 * ready() is false.
 */
#include "JudgementFixture.h"
#include "screens/results/ResultScreenParts.h"
#include "screens/results/TRLT014F1Rules.h"

#include <gtest/gtest.h>

using namespace rlt014;

namespace {

// Expected in both mark columns of the list, and also beside a result under its range or a word
// that differs from its reference. A result over its range carries the opposite triangle.
const QString kMark = QStringLiteral("◀");

TEST(CancerListMarks, FollowTheMissingItemsOfAnOpenCheck)
{
    // The open mark is not the reverse of the missing mark. With "N", an empty list gives the open
    // mark alone, HC001 with HC002 gives neither, and HC001 with HC004 gives both. "Y" and the
    // empty type give neither, even when nothing is missing.
    struct Case {
        const char* rsltyp;
        QStringList missing;
        QString missingMark, openMark;
    } cases[] = {
        {"N", {}, "", kMark},                             // nothing missing: only the second mark
        {"N", {"HC001", "HC002"}, "", ""},                // one pair alone carries none
        {"N", {"HC003"}, "", ""},
        {"N", {"HC001", "HC004"}, kMark, kMark},          // both pairs
        {"N", {"HC001", "HA001"}, kMark, kMark},          // any other item
        {"Y", {"HA001"}, "", ""},                         // a done check carries none
        {"", {}, "", ""},
    };
    for (const Case& c : cases) {
        const Marks m = MarksOf(c.rsltyp, c.missing);
        // Every case fails at the same source line, so its type and its missing codes are streamed
        // into the message to tell which one broke.
        EXPECT_EQ(m.missing, c.missingMark) << c.rsltyp << " " << c.missing.join(',').toStdString();
        EXPECT_EQ(m.open, c.openMark) << c.rsltyp << " " << c.missing.join(',').toStdString();
    }
}

TEST(CancerListMarks, KindNamesOfAPackageCode)
{
    // The rows hold full names while the expected text holds only the stem: "암검진" becomes "암" and
    // "생애전환기검진" becomes "생애". "P0104" reads "04" before "01", hence "암+일반"; "00" has no row here,
    // so "P0004" gives just "암".
    const QHash<QString, QString> knd = {{"04", QStringLiteral("암검진")}, {"01", QStringLiteral("일반검진")},
                                         {"07", QStringLiteral("생애전환기검진")}};
    struct Case {
        const char* pkgcod;
        QString names;
    } cases[] = {
        {"P0104", QStringLiteral("암+일반")},  // characters 4-5 first
        {"P0004", QStringLiteral("암")},       // a part without a code row is left out
        {"P07", QStringLiteral("생애")},       // a short code: the part present
        {"P    ", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(results::KindNames(c.pkgcod, knd), c.names) << c.pkgcod;
}

TEST(CancerListMarks, SheetTitleKeepsTheBlanksOfEmptyParts)
{
    // The parts are joined by one blank each, empty ones included. One empty part before "일반"
    // leaves two blanks after the dates, and two empty parts after "암" leave three before the
    // closing word.
    EXPECT_EQ(SheetTitle("20250301", "20250310", "", QStringLiteral("일반"), QStringLiteral("암"), "", ""),
              QStringLiteral("2025-03-01~2025-03-10  일반 암   암검진현황"));
}

class CancerEntryReads : public JudgementTest {
protected:
    VisitDay received(const JudgedVisit& v, ColumnValues more = {})
    {
        // RSLTYP is set after the visit is stored, because the marks checked below need an "N".
        // The update matches on PATNUM alone, so a test gives each visit its own patient number.
        // The returned key is what ResultLines and TextLines are called with.
        visit(v, {}, "C1", "P0004", more);
        exec("QVSOCSD", "UPDATE IMRESVMT SET RSLTYP = 'N' WHERE PATNUM = :P", {{"P", db::Value::fromText(v.PATNUM)}});
        return {v.PATNUM, v.EXMDAT(), "1", "1", v.EXMKND, v.EXMSEQ, v.ORDDAT};
    }
    void entered(const JudgedVisit& v, const QString& code, const QString& rsltyp, const QString& result,
                 ColumnValues master = {})
    {
        // The master row of an item is written on the first call for its code. A later call with
        // the same code adds only the visit's result, and its master values are ignored. The print
        // sequence counts up with each new code, so items print in the order in which a test first
        // enters them.
        if (column("QVSOCSD", "SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '" + code + "'").isEmpty()) {
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", "항목" + code}, {"RSLTYP", rsltyp},
                             {"CHATYP", "Y"}, {"PRNGRP", "G1"}, {"PRNSEQ", QString::number(++printed_)}});
            // A placeholder can bind a value but not a column name, so the name is put into the
            // statement text and only the value is bound.
            for (const auto& [c, value] : master)
                exec("QVSOCSD", QStringLiteral("UPDATE QVSITEMT SET %1 = :V WHERE EXMCOD = :C").arg(c),
                     {{"V", db::Value::fromText(value)}, {"C", db::Value::fromText(code)}});
        }
        item(v, code, rsltyp, result);
    }
    static QString text2(const QString& patnum, const QString& code)
    {
        // A null text and a row that does not exist both come back as "", so an expected "" does
        // not prove that the row is there.
        return column("QVSOCSD", "SELECT COALESCE(RESLT2, '') FROM IMEXAMMT WHERE PATNUM = '" + patnum +
                                     "' AND EXMCOD = '" + code + "'")
            .value(0);
    }
    QStringList tables() const override
    {
        return JudgementTest::tables() + QStringList{"IMOCODET", "IMPOLL1T"};
    }
    void SetUp() override
    {
        JudgementTest::SetUp();
        // The group that entered gives to each item as PRNGRP.
        if (ready())
            code("EPG", "G1", QStringLiteral("기본"));
    }
    int printed_ = 0;
    static rlt014::VisitFilter day() { return {.from = "20250310", .to = "20250310", .EXMKND = "04"}; }
};

TEST_P(CancerEntryReads, ListShowsCancerVisitsWithKindTextMarksAndCounts)
{
    if (!ready())
        GTEST_SKIP();
    code("KND", "04", QStringLiteral("암검진"));
    code("SBK", "1", QStringLiteral("상반기"));
    const JudgedVisit a{"P1", "04"}, b{"P2", "04"}, general{"P3", "01"};
    // The three visits differ in one respect each: a is requested and complete, b is unrequested
    // with an empty result, and general is of kind "01", which the filter of day() leaves out.
    received(a, {{"JUGTYP", "Y"}});
    received(b, {{"JUGTYP", "N"}});
    received(general);
    entered(a, "HA001", "D", "170");
    entered(b, "HA001", "D", "");

    const VisitList all = ListVisits(day());
    ASSERT_EQ(all.rows.size(), 2u);
    EXPECT_EQ(all.requested, 1);
    EXPECT_EQ(all.waiting, 1);
    for (const rlt014::ListedVisit& row : all.rows) {
        EXPECT_EQ(row.key.EXMKND, "04");
        EXPECT_EQ(row.kindNames, QStringLiteral("암"));
        EXPECT_EQ(row.sbkName, QStringLiteral("상반기"));
        EXPECT_EQ(row.requested, row.JUGTYP == u"Y" ? QStringLiteral("○") : QString());
        EXPECT_EQ(row.missingMark, row.key.PATNUM == u"P2" ? kMark : QString()) << row.key.PATNUM.toStdString();
        EXPECT_EQ(row.openMark, kMark) << row.key.PATNUM.toStdString();  // P1 has nothing missing
        EXPECT_EQ(row.PKGCOD, "P0004");
    }

    rlt014::VisitFilter waiting = day();
    waiting.JUGTYP = "N";
    const VisitList w = ListVisits(waiting);
    ASSERT_EQ(w.rows.size(), 1u);
    EXPECT_EQ(w.rows[0].key.PATNUM, "P2");
    EXPECT_EQ(w.requested, 0);
    EXPECT_EQ(w.waiting, 1);

    rlt014::VisitFilter other = day();
    other.from = other.to = "20250311";
    EXPECT_TRUE(ListVisits(other).rows.empty());
}

TEST_P(CancerEntryReads, ResultLinesTakeTheBoundsOfTheSexShown)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1", "04"};
    const VisitDay v = received(a);
    // The one result 4 falls on different sides for the two sexes: under the male 5~10, so "Low",
    // and over the female 1~3, so "High".
    const ColumnValues bounds{{"MALELP", "5"}, {"MALEHP", "10"}, {"FELELP", "1"}, {"FELEHP", "3"}};
    entered(a, "OB002", "D", "2");
    entered(a, "L0MC3711", "D", "4", bounds);
    entered(a, "U1", "W", QStringLiteral("양성"), {{"MALELP", QStringLiteral("음성")}, {"FELELP", QStringLiteral("음성")}});
    // The stored "0" must not be shown: the line takes the age passed to ResultLines, "41".
    entered(a, "AGE", "D", "0");

    auto lineOf = [](const std::vector<ResultLine>& lines, const QString& code) {
        for (const ResultLine& l : lines)
            if (l.EXMCOD.trimmed() == code)
                return l;
        return ResultLine{};
    };
    const std::vector<ResultLine> man = ResultLines(v, "M", "41");
    ASSERT_EQ(man.size(), 4u);
    const ResultLine sugarM = lineOf(man, "L0MC3711");
    EXPECT_EQ(sugarM.range, "5~10");
    EXPECT_EQ(sugarM.mark, kMark);
    EXPECT_EQ(sugarM.word, "Low");
    EXPECT_EQ(sugarM.typeWord, QStringLiteral("숫자"));
    EXPECT_EQ(lineOf(man, "AGE").shown, "41");
    const ResultLine word = lineOf(man, "U1");
    EXPECT_EQ(word.shown, "+");
    EXPECT_EQ(word.range, "-");
    EXPECT_EQ(word.mark, kMark);
    EXPECT_EQ(word.typeWord, QStringLiteral("문자"));

    const ResultLine sugarF = lineOf(ResultLines(v, "F", "41"), "L0MC3711");
    EXPECT_EQ(sugarF.range, "1~3");
    EXPECT_EQ(sugarF.mark, QStringLiteral("▶"));
    EXPECT_EQ(sugarF.word, "High");
    // The fasting item comes first in the print order: the sugar's name carries its note.
    EXPECT_EQ(sugarM.name, QStringLiteral("항목L0MC3711(식후2시간)"));
}

TEST_P(CancerEntryReads, ScoreTextIsStoredOnlyWhenChangedAndNeverOnAJudgedVisit)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit open{"P1", "04"}, judged{"P2", "04"};
    const VisitDay vo = received(open);
    const VisitDay vj = received(judged, {{"STATUS", "D"}});
    entered(open, "OY116", "T", "");
    entered(judged, "OY116", "T", "");
    entered(open, "T1", "T", "");
    // Each text starts as "이전", so a later "" can only come from a write made by TextLines.
    for (const char* p : {"P1", "P2"})
        exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :T WHERE PATNUM = :P",
             {{"T", db::Value::fromText(QStringLiteral("이전"))}, {"P", db::Value::fromText(p)}});

    // Reading the lines also writes: the score of OY116 is computed and stored in passing, while
    // T1 has its stored text returned as it is.
    const std::vector<TextLine> lines = TextLines(vo);
    ASSERT_EQ(lines.size(), 2u);
    for (const TextLine& l : lines)
        EXPECT_EQ(l.text, l.EXMCOD.trimmed() == u"OY116" ? QString() : QStringLiteral("이전"));
    EXPECT_EQ(text2("P1", "OY116"), "");  // no answers: the empty score stored
    EXPECT_EQ(text2("P1", "T1"), QStringLiteral("이전"));

    TextLines(vj);
    EXPECT_EQ(text2("P2", "OY116"), QStringLiteral("이전"));
}

QVS_BOTH_ENGINES(CancerEntryReads);

}  // namespace
