// The evaluation tool's visit list, topics, loads and the one-transaction save
// and delete of a topic with its item result.
#include "ResultScreenKit.h"
#include "platform/core/Format.h"
#include "screens/results/TRLT060F1Rules.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/visit/RIMRESVMT.h"

namespace {

// Adds life-transition visits to the shared result kit and reads the tables back with plain
// queries, so that a save is checked against the stored rows and not just through the matching
// load.
class LifeEvalRules : public rkit::ScreenTest {
protected:
    QStringList tables() const override
    {
        return rkit::ScreenTest::tables() + QStringList{"IMRESVPT", "IMPOLL7T", "IMJUDG7T"};
    }
    static VisitDay day(const QString& patnum)
    {
        // Has to name the same key that lifeVisit stores, with today as both EXMDAT and ORDDAT, or
        // the rules would look for another visit.
        return {patnum, rkit::today(), "1", "B", "01", "1", rkit::today()};
    }
    // A received visit with a life-transition package line.
    void lifeVisit(const QString& patnum, const QString& examYear = "2012", const QString& jugtyp = "Y")
    {
        visit(patnum);
        // The visit row must exist before this update adds the year and JUGTYP. It goes by patient
        // number alone, which is enough while a patient has one visit.
        exec("QVSOCSD", "UPDATE IMRESVMT SET EXAMYY = :Y, JUGTYP = :J WHERE PATNUM = :P",
             {{"Y", db::Value::fromText(examYear)}, {"J", db::Value::fromText(jugtyp)}, {"P", db::Value::fromText(patnum)}});
        // The package line is what brings a visit into the list; a patient with a plain visit does
        // not appear there.
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"PKGCOD", "L07"},
                         {"PKGTYP", "07"}});
    }
    static QString result(const QString& patnum, const QString& code)
    {
        return rkit::ScreenTest::value(
            QStringLiteral("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = '%2'").arg(patnum, code));
    }
    static QStringList assessment(const QString& patnum, const QString& quetyp)
    {
        // Gives the six columns of the first row as text, or an empty list if there is no row.
        // Callers use isEmpty to tell a missing row from one with blank columns.
        const db::ResultSet rs = select("QVSOCSD",
                                        "SELECT QUEVAL, QVALUE, HEIGHT, WEIGHT, WAISTV, BMIVAL FROM IMPOLL7T"
                                        " WHERE PATNUM = :P AND QUETYP = :Q",
                                        {{"P", db::Value::fromText(patnum)}, {"Q", db::Value::fromText(quetyp)}});
        QStringList v;
        for (int c = 0; rs.rows > 0 && c < rs.columns(); ++c)
            v << rs.at(c, 0);
        return v;
    }
    // The lookup returns a pointer that is dereferenced at once, so the code must be one of the
    // known topics.
    static const lifetx::Topic& topic(const char* code) { return *lifetx::TopicOf(QLatin1String(code)); }
};

TEST_P(LifeEvalRules, ListsLifeTransitionVisitsWithCountsAndNames)
{
    code("SBK", "1", "상반기");
    code("KND", "01", "일반");
    examinee("P1", "김하나", "8001011000001");
    examinee("P2", "이두리", "8001012000002");
    examinee("P3", "박세나");
    lifeVisit("P1", "2012", "Y");
    lifeVisit("P2", "2012", "N");
    visit("P3");  // no life-transition package
    examinee("P4", "최네리", "8000001000004");  // no date of birth in the number
    lifeVisit("P4", "2012", "N");
    // Sorted by patient number upwards, the rows are P1, P2 and P4, so index 2 below is the visit
    // whose number holds no date.
    const rlt060::VisitList l = rlt060::LoadVisitList({.from = rkit::today(), .to = rkit::today(), .sortKey = "PNO", .direction = "A"});
    ASSERT_EQ(l.rows.size(), 3u);
    EXPECT_EQ(l.rows[2].age, "");
    // The sex stays empty too, although the digit after the 800000 is 1, the same that gives M for
    // P1.
    EXPECT_EQ(l.rows[2].sex, "");
    EXPECT_EQ(l.rows[0].day, day("P1"));
    EXPECT_EQ(l.rows[0].sex, "M");
    EXPECT_EQ(l.rows[1].sex, "F");
    EXPECT_EQ(l.rows[0].sbk, "상반기");
    EXPECT_EQ(l.rows[0].knd, "일반");
    EXPECT_EQ(l.rows[0].typ, "");
    // The counts follow JUGTYP: P1 has Y, P2 and P4 have N. No judgement row is stored in this
    // test, so evaluated does not depend on one.
    EXPECT_EQ(l.evaluated, 1);
    EXPECT_EQ(l.waiting, 2);
}

TEST_P(LifeEvalRules, ListRowsAreTheVisitReadsRowsInItsOrderWithTiesAndEmptyValues)
{
    // One day's visits: names shared, one empty, numbers without a date of birth,
    // workplaces with and without a name, a judgement row for some.
    code("SBK", "1", "상반기");
    put("IMCUSTMT", {{"CUSTCD", "W2"}, {"CUSTYP", "1"}, {"CUSTNM", ""}});
    // The people are stored out of number order and three share a name, which gives the sort by
    // name ties to settle. The judged flag is independent of JUGTYP: P09 has a judgement row but
    // N, P01 has Y but no row.
    const struct {
        const char *patnum, *name, *resno, *custcd, *jugtyp;
        bool judged;
    } people[] = {{"P05", "김하나", "8001011000001", "W1", "Y", true},  {"P02", "김하나", "8001012000002", "W2", "N", false},
                  {"P09", "", "8000001000009", "W1", "N", true},        {"P01", "이두리", "", "W1", "Y", false},
                  {"P07", "김하나", "7512312000007", "W1", "N", false}, {"P03", "", "", "W2", "Y", true}};
    for (const auto& p : people) {
        examinee(p.patnum, p.name, p.resno);
        visit(p.patnum, "B", p.custcd);
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = :J WHERE PATNUM = :P",
             {{"J", db::Value::fromText(p.jugtyp)}, {"P", db::Value::fromText(p.patnum)}});
        put("IMRESVPT", {{"PATNUM", p.patnum}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"PKGCOD", "L07"},
                         {"PKGTYP", "07"}});
        if (p.judged)
            RIMJUDG7T().Insert({.PATNUM = p.patnum, .EXMDAT = rkit::today(), .EXMSBK = "1", .EXMTYP = "B", .EXMKND = "01",
                                .EXMSEQ = "1", .ORDDAT = rkit::today(), .DOCTOR = "D01", .JUGDAT = rkit::today()});
    }
    // Two kinds of dates, three sort keys and two directions make twelve lists over the same six
    // visits. All have the same order date, so sorting by ORD is one large tie.
    for (const auto dates : {rlt060::ListDates::OfVisit, rlt060::ListDates::OfLifeJudgement})
        for (const char* key : {"ORD", "PNO", "PNM"})
            for (const char* direction : {"A", "D"}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(int(dates)).arg(key, direction).toStdString());
                const rlt060::ListFilter f{.from = rkit::today(), .to = rkit::today(), .sortKey = key, .direction = direction};
                RIMRESVMT r;
                // The record class is asked directly with the same dates, sort key and direction
                // and with blank filters; its rows are the reference for the list.
                const int n = dates == rlt060::ListDates::OfVisit
                                  ? r.ListLifeTransition(f.from, f.to, "", "", "", "", "", "", "", "", "", "", key, direction)
                                  : r.ListLifeTransitionJudged(f.from, f.to, "", "", "", "", "", "", "", "", key, direction);
                const rlt060::VisitList l = rlt060::LoadVisitList(f, dates);
                // Both kinds of dates must return all six people, including the three without a
                // judgement row.
                ASSERT_EQ(n, int(std::size(people)));
                ASSERT_EQ(int(l.rows.size()), n);
                for (int i = 0; i < n; ++i) {
                    const rlt060::VisitRow& v = l.rows[size_t(i)];
                    // Age and sex are taken from the row under test, so here they are checked for
                    // their place among the cells and not for their value. The other cells come
                    // from the direct read, with dates in dashed form, or are fixed texts.
                    const QStringList want = {{},          fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i], v.age,
                                              v.sex,       {},                       "상반기",    "",          "",
                                              "",          r.PKGNME[i],              r.CUSTNM[i], fmt::Dashed(r.JUGDAT[i])};
                    EXPECT_EQ(v.cells, want) << i;
                    // The raw values are compared as well, since the row carries them beside the
                    // display cells. Comparing by index also proves that ties fall in the same
                    // order.
                    EXPECT_EQ(v.day.PATNUM, r.PATNUM[i]) << i;
                    EXPECT_EQ(v.RESNO, r.RESNO[i]) << i;
                    EXPECT_EQ(v.JUGTYP, r.JUGTYP[i]) << i;
                    EXPECT_EQ(v.JUGDAT, r.JUGDAT[i]) << i;
                }
                EXPECT_EQ(l.evaluated, 3);
                EXPECT_EQ(l.waiting, 3);
            }
}

TEST_P(LifeEvalRules, TopicsFollowTheItemsInUseAndTheNutritionYear)
{
    // LT021 leads to topic 4 in 2008 and to topic 9 from 2009 on in these cases. With the
    // unreadable year "20x9" that topic is left out and yearBad is set, while LT003 still gives
    // topic 1. HA001 belongs to no topic.
    struct Case {
        const char* year;
        QStringList items;
        QStringList topics;
        bool yearBad;
    } cases[] = {
        {"2012", {"LT013", "LT015"}, {"7", "8"}, false},
        {"2008", {"LT021", "LT003"}, {"1", "4"}, false},
        {"2009", {"LT021", "LT003"}, {"1", "9"}, false},
        {"20x9", {"LT021", "LT003"}, {"1"}, true},
        {"2012", {"HA001"}, {}, false},
        {"2012", {"LT003", "LT005", "LT009", "LT021", "LT007", "LT012", "LT013", "LT015"},
         {"1", "2", "3", "9", "5", "6", "7", "8"}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own patient, T1, T2 and so on, so the items of one case do not add
        // topics to the next.
        const QString p = QStringLiteral("T%1").arg(++n);
        examinee(p, "수진자");
        lifeVisit(p, c.year);
        for (const QString& code : c.items)
            item(p, code);
        const rlt060::VisitTopics t = rlt060::TopicsOfVisit(day(p), c.year);
        // The order of the topics is compared too. It does not follow the order of the items:
        // LT021 is stored before LT003, yet topic 1 comes first.
        EXPECT_EQ(t.codes, c.topics) << c.year << " " << c.items.join(',').toStdString();
        EXPECT_EQ(t.yearBad, c.yearBad) << c.year;
    }
}

TEST_P(LifeEvalRules, SaveInsertsThenUpdatesTheRowWithTheStoredCategory)
{
    examinee("P1", "김하나");
    lifeVisit("P1");
    // The save writes its category into the result of this item, so the item is stored first.
    item("P1", "LT005");
    // A total of 9: shown "적정", stored "위험".
    const rlt060::Entry e{.digits = {3, 3, 3, 0, 0, 0, 0, 0, 0, 0}};
    rlt060::Outcome o = rlt060::SaveAssessment(day("P1"), topic("2"), e);
    EXPECT_TRUE(o.written);
    EXPECT_EQ(o.message, "생애전환기 음주 문진 자료가 저장 되었습니다.");
    // The digits are joined into "3330000000" and their sum 9 is stored beside them. The four
    // measurements stay empty for this topic.
    EXPECT_EQ(assessment("P1", "2"), (QStringList{"3330000000", "9", "", "", "", ""}));
    EXPECT_EQ(result("P1", "LT005"), "위험");
    const rlt060::Assessment a = rlt060::LoadAssessment(day("P1"), topic("2"));
    EXPECT_TRUE(a.found);
    EXPECT_EQ(a.score, 9);
    // The load gives the shown category for the score, which for 9 differs from the text kept in
    // the item result.
    EXPECT_EQ(a.category, "적정");

    o = rlt060::SaveAssessment(day("P1"), topic("2"), {.digits = std::vector<int>(10, 0)});
    EXPECT_EQ(o.message, "생애전환기 음주 문진 자료가 수정 되었습니다.");
    // The second save found the row and changed it, hence the other message and still one row.
    EXPECT_EQ(count("QVSOCSD", "IMPOLL7T"), 1);
    EXPECT_EQ(assessment("P1", "2").value(0), "0000000000");
    EXPECT_EQ(result("P1", "LT005"), "적정");
}

TEST_P(LifeEvalRules, ObesityStoresMeasurementsAndACategoryOnlyWithAnIndex)
{
    examinee("P1", "김하나");
    lifeVisit("P1");
    item("P1", "LT007", "정상");
    rlt060::Outcome o = rlt060::SaveAssessment(day("P1"), topic("5"),
                               {.digits = {1, 3, 2}, .HEIGHT = " 170 ", .WEIGHT = "65", .WAISTV = "80", .BMIVAL = ""});
    EXPECT_TRUE(o.written);
    // Height loses its surrounding blanks. The score is 0 although the digits add up to 6, so this
    // topic is not rated by a sum.
    EXPECT_EQ(assessment("P1", "5"), (QStringList{"132", "0", "170", "65", "80", ""}));
    EXPECT_EQ(result("P1", "LT007"), "정상");  // unchanged without an index

    o = rlt060::SaveAssessment(day("P1"), topic("5"), {.digits = {1, 3, 2}, .HEIGHT = "160", .WEIGHT = "64", .BMIVAL = "25"});
    // With an index of 25 the category is known, and the item result changes along with the row.
    EXPECT_EQ(result("P1", "LT007"), "비만");
    rlt060::Assessment a = rlt060::LoadAssessment(day("P1"), topic("5"));
    EXPECT_EQ(a.BMIVAL, "25");
    EXPECT_EQ(a.category, "비만");

    // An index that is no number writes nothing.
    o = rlt060::SaveAssessment(day("P1"), topic("5"), {.digits = {2, 2, 2}, .BMIVAL = "2x"});
    EXPECT_FALSE(o.written);
    EXPECT_FALSE(o.message.isEmpty());
    // The rejected save had digits 222, yet the earlier 132 and the earlier item result are both
    // still there.
    EXPECT_EQ(assessment("P1", "5").value(0), "132");
    EXPECT_EQ(result("P1", "LT007"), "비만");

    // Writes values that a save would not produce, to see that a load reports them with flags and
    // does not fail.
    exec("QVSOCSD", "UPDATE IMPOLL7T SET BMIVAL = 'abc', QUEVAL = '1x2' WHERE PATNUM = 'P1'");
    a = rlt060::LoadAssessment(day("P1"), topic("5"));
    EXPECT_TRUE(a.bmiBad);
    EXPECT_TRUE(a.answers.bad);
    EXPECT_EQ(a.category, "");
    // The unreadable character counts as 0 and keeps its place, so "1x2" becomes 102 and the
    // answer after it does not shift.
    EXPECT_EQ(lifetx::AnswerString(a.answers.digits), "102");
}

TEST_P(LifeEvalRules, DeleteRemovesTheRowAndEmptiesTheItemResult)
{
    examinee("P1", "김하나");
    lifeVisit("P1");
    item("P1", "LT003");
    item("P1", "LT005", "위험");
    // The number of digits belongs to the topic: eight answers for topic 1 and ten for topic 2.
    rlt060::SaveAssessment(day("P1"), topic("1"), {.digits = std::vector<int>(8, 1)});
    rlt060::SaveAssessment(day("P1"), topic("2"), {.digits = std::vector<int>(10, 1)});
    EXPECT_EQ(result("P1", "LT003"), "높음");

    rlt060::Outcome o = rlt060::DeleteAssessment(day("P1"), topic("1"));
    EXPECT_EQ(o.message, "생애전환기 흡연 문진 자료가 삭제 되었습니다.");
    EXPECT_TRUE(assessment("P1", "1").isEmpty());
    EXPECT_FALSE(assessment("P1", "2").isEmpty());  // the other topic stays
    EXPECT_EQ(result("P1", "LT003"), "");

    // No row: nothing to report, the item result is emptied all the same.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '높음' WHERE EXMCOD = 'LT003'");
    // The result was filled again by hand, so an empty value afterwards shows that the item is
    // emptied even when there is no assessment to delete.
    o = rlt060::DeleteAssessment(day("P1"), topic("1"));
    EXPECT_EQ(o.message, "");
    EXPECT_EQ(result("P1", "LT003"), "");
}

TEST_P(LifeEvalRules, AFailedItemWriteLeavesNoAssessmentBehind)
{
    examinee("P1", "김하나");
    lifeVisit("P1");
    // Saved while the item table still exists, this row of fifteen twos is the state that the
    // failed calls below must leave untouched.
    rlt060::SaveAssessment(day("P1"), topic("8"), {.digits = std::vector<int>(15, 2)});
    // Without this table the item part of a save or delete fails, which must also undo the
    // assessment part of the same transaction.
    exec("QVSOCSD", "DROP TABLE IMEXAMMT");
    // The three calls cover the three kinds of write: topic 8 has a row and would be updated,
    // topic 7 has none and would be inserted, and the last would delete.
    EXPECT_ANY_THROW(rlt060::SaveAssessment(day("P1"), topic("8"), {.digits = std::vector<int>(15, 3)}));
    EXPECT_EQ(assessment("P1", "8").value(0), QString(15, u'2'));
    EXPECT_ANY_THROW(rlt060::SaveAssessment(day("P1"), topic("7"), {.digits = std::vector<int>(15, 1)}));
    EXPECT_TRUE(assessment("P1", "7").isEmpty());
    EXPECT_ANY_THROW(rlt060::DeleteAssessment(day("P1"), topic("8")));
    EXPECT_FALSE(assessment("P1", "8").isEmpty());
}

QVS_BOTH_ENGINES(LifeEvalRules);

}  // namespace
