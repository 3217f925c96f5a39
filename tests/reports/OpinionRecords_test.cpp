#include "reports/OpinionRows.h"

#include "records/statistics/StatsFixture.h"

namespace op = opinion;

namespace {

class OpinionRecords : public StatsTest {
protected:
    static VisitKey p02Third() { return {"P02", exmdatOf("02", "0328"), "1", "1", "02", "3"}; }

    QStringList tables() const override
    {
        QStringList t = StatsTest::tables();
        for (const QString& more : {"IMPAKGDT", "IMJUDG7T", "IMEXAMMT", "IMRESVPT", "IMJUDGNT", "IMOCODMT", "IMPITEMT", "QVSITEMT"})
            if (!t.contains(more))
                t << more;
        return t;
    }
};

op::OpinionFilter orFilter(const QString& kind)
{
    op::OpinionFilter f;
    f.fromDate = statstest::kFrom;
    f.toDate = statstest::kTo;
    f.EXMKND = kind;
    f.CUSTCD = "C001";
    f.EXAMYY = statstest::kYear;
    f.today = QDate(2025, 6, 1);
    return f;
}

// Examinee, class, finding, round and last mark of each row.
QStringList orRows(const op::OpinionDocument& d)
{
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
    EXPECT_EQ(p07.PATNUM, "P07");
    EXPECT_EQ(p07.sex + p07.age, "");
    for (const op::OpinionRow& r : op::BuildOpinion(orFilter("07"), src).rows)
        EXPECT_EQ(r.lineCount, "9");
}

TEST_P(OpinionRecords, KindWithoutTargetsGivesTheAllNormalRow)
{
    op::RecordSource src;
    const op::OpinionDocument d = op::BuildOpinion(orFilter("09"), src);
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
    const Case cases[] = {
        {{p01, "1", "20250305", "JR"}, true},  // the second round's JR keeps its own remark
        {{p02Third(), "3", "20250328", "J4"}, true},
        {{p01, "2", "20250305", "JR"}, false},  // a round on another line's date
        {{p01, "1", "20250305", "JZ"}, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(op::StoreRemark(k.line, QString::fromUtf8(" 퇴사 ")), k.stored) << k.line.JUGCOD.toStdString();
    op::RecordSource src;
    EXPECT_EQ(src.remark(cases[0].line.day(), "JR"), QString::fromUtf8("퇴사"));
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
    ASSERT_TRUE(targets && targets->size() == 1);
    const op::FindingList list = op::LoadFindingLines(targets->at(0), "01", src);
    QStringList rows;
    for (const op::FindingRow& r : list.rows)
        rows << QStringList{r.type, r.name1, r.name2, r.remark, r.key.round, r.key.ORDDAT, r.key.JUGCOD}.join('|');
    EXPECT_EQ(list.heading, QString::fromUtf8("1차소견명(6)"));
    // The code JR repeats in both rounds: each row keeps its own round, date and remark.
    EXPECT_EQ(rows, QStringList({"C1|finding J6|||1|20250305|J6", "D|finding J8|||1|20250305|J8",
                                 "A|finding J9|||1|20250305|J9", "C1||finding J1||2|20250320|J1",
                                 "R||finding JR|reason|2|20250320|JR", "U|finding JR|||1|20250305|JR"}));
}

QVS_BOTH_ENGINES(OpinionRecords);
