/*
 * Checks the onset risk assessments in IMORESLT: the count per workplace, the range of visit
 * dates, the sorted visit list, and the key read with its writers. The queries combine an
 * assessment with its visit, examinee and workplace, so the fixture fills all four tables and adds
 * visits that must stay out, each for one reason. The expected results are what is left after
 * those exclusions. The last test works on the table alone and follows each writer to its
 * database.
 */
#include "records/clinical/RIMORESLT.h"
#include "AppraisalFixture.h"

namespace {

// The parameter kosha lands in RSLT51, which decides whether a visit counts as assessed: the
// fixture's visit with an empty one appears in no result.
IMORESLTRow onsetRisk(const QString& patnum, const QString& orddat, const QString& kosha, ColumnTexts given = {})
{
    IMORESLTRow r{.PATNUM = patnum,
                  .EXMDAT = orddat,
                  .EXMSBK = "1",
                  .EXMTYP = "1",
                  .EXMKND = "01",
                  .EXMSEQ = "1",
                  .ORDDAT = orddat,
                  .RSLT11 = "유소견자",
                  .RSLT21 = "고혈압전단계",
                  .RSLT31 = "정상",
                  .RSLT41 = "정상",
                  .RSLT42 = "경계",
                  .RSLT43 = "낮음",
                  .RSLT44 = "정상",
                  .RSLT51 = kosha,
                  .RSLT61 = "12.5",
                  .RSLT71 = "중등도위험",
                  .RSLT81 = "1.2",
                  .RSLT82 = "1.4",
                  .RSLT83 = "2.1",
                  .RSLT84 = "1.0"};
    // The given columns are laid over the defaults last, so they win; the fixture uses this to set
    // EXMSEQ, and the update test to blank RSLT61.
    return setColumns(r, given);
}

}  // namespace

class OnsetRisks : public AppraisalTest {
protected:
    QStringList tables() const override { return {"IMORESLT", "IMRESVMT", "IMPATBAT", "IMCUSTMT"}; }
    void SetUp() override
    {
        AppraisalTest::SetUp();
        if (!ready())
            return;
        // H0001 exists with type "1" and type "2", so a join on the code alone would double its
        // visits. CSTCD3 holds the parent code that the partner flag searches by.
        put("IMCUSTMT", {{"CUSTCD", "H0001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나상사"}, {"CSTCD3", "M0001"}});
        put("IMCUSTMT", {{"CUSTCD", "H0001"}, {"CUSTYP", "2"}, {"CUSTNM", "가나상사 측정"}, {"CSTCD3", "M0001"}});
        put("IMCUSTMT", {{"CUSTCD", "H0002"}, {"CUSTYP", "1"}, {"CUSTNM", "다라전자"}, {"CSTCD3", "M0001"}});
        put("IMCUSTMT", {{"CUSTCD", "M0001"}, {"CUSTYP", "1"}, {"CUSTNM", "마바지주"}});
        put("IMCUSTMT", {{"CUSTCD", "H0003"}, {"CUSTYP", "2"}, {"CUSTNM", "측정만"}});
        examinee("P1", "8001011000001", "김가", "총무", {{"EMPNUM", "E1"}, {"JIKJNM", "과장"}});
        examinee("P2", " ", "이나", "개발");  // a blank resident number
        for (const char* p : {"P3", "P4", "P5", "P6", "P7"})
            examinee(p, QString("800101100000") + QString(p).right(1), QString("수검") + p);
        examinee("P8", "8001011000008", "이나", "영업");
        struct Visit {
            const char *patnum, *orddat, *status, *custcd, *kosha, *round, *time;
        };
        // P1's earlier visit is round 2 and the later one round 1, so date and round disagree. P2
        // and P8 share date, workplace and patient name but differ in department and time, which
        // lets the sort cases tell the orders apart.
        for (const Visit& v : std::vector<Visit>{
                 {"P1", "20250305", "B", "H0001", "저위험", "2", "0800"},
                 {"P1", "20250320", "D", "H0001", "중등도", "1", "0800"},
                 {"P2", "20250310", "B", "H0002", "저위험", "1", "0900"},
                 {"P8", "20250310", "B", "H0002", "고위험", "1", "1000"},
                 {"P3", "20250315", "A", "H0001", "저위험", "1", ""},  // reserved only
                 {"P4", "20250316", "B", "H0001", "", "1", ""},        // not assessed
                 {"P5", "20250302", "B", "H0003", "저위험", "1", ""},  // workplace without type "1"
                 {"P6", "20250401", "B", "H0001", "저위험", "1", ""},  // after the period
                 {"P7", "20250331", "C", "H0001", "저위험", "1", ""},  // cancelled
             }) {
            // The assessment must carry the same round as its visit, as EXMSEQ is part of the key
            // that ties the two together.
            visit(v.patnum, v.orddat, v.status, v.custcd, {{"EXMSEQ", v.round}, {"ORDTIM", v.time}});
            RIMORESLT().Insert(onsetRisk(v.patnum, v.orddat, v.kosha, {{"EXMSEQ", v.round}}));
        }
        // A visit without an assessment row counts and lists nowhere.
        examinee("P9", "8001011000009", "수검P9");
        // This visit is earlier than the others, so it would become the first date of the range if
        // visits without an assessment were included.
        visit("P9", "20250301", "B", "H0001", {{"EXMSEQ", "1"}, {"ORDTIM", "0700"}});
    }
    // "PATNUM ORDDAT" of each listed visit.
    static QStringList listed(const RIMORESLT& r)
    {
        QStringList out;
        for (int i = 0; i < r.PATNUM.count(); ++i)
            out << r.PATNUM[i] + " " + r.ORDDAT[i];
        return out;
    }
};

TEST_P(OnsetRisks, CountsAssessedExamineesPerWorkplace)
{
    struct Case {
        QString custcd, partner, exmseq;
        QStringList counts;  // "code name count"
    };
    // With "Y" the code is taken as a parent: M0001 yields both workplaces that name it in CSTCD3,
    // and H0001 yields none. Round "2" leaves only P1's visit of 20250305. P2 counts for H0002 in
    // spite of the blank resident number.
    const std::vector<Case> cases = {
        {"", "", "", {"H0001 가나상사 1", "H0002 다라전자 2"}},   // P1's two visits count once
        {"", "Y", "", {"H0001 가나상사 1", "H0002 다라전자 2"}},  // the flag alone filters nothing
        {"H0001", "", "", {"H0001 가나상사 1"}},
        {"M0001", "Y", "", {"H0001 가나상사 1", "H0002 다라전자 2"}},  // the workplaces filed under the parent
        {"H0001", "Y", "", {}},                                        // its own parent code is not H0001
        {"", "", "2", {"H0001 가나상사 1"}},
    };
    for (const Case& c : cases) {
        RIMORESLT r;
        const int n = r.CountByWorkplace("20250301", "20250331", "", "", "", c.exmseq, c.custcd, c.partner);
        QStringList counts;
        for (int i = 0; i < r.CUSTCD.count(); ++i)
            counts << r.CUSTCD[i] + " " + r.CUSTNM[i] + " " + r.PATNUM[i];
        EXPECT_EQ(n, c.counts.isEmpty() ? -1 : int(c.counts.size()));
        EXPECT_EQ(counts, c.counts) << (c.custcd + "/" + c.partner + "/" + c.exmseq).toStdString();
    }
}

TEST_P(OnsetRisks, DateRangeOfTheAssessedVisits)
{
    struct Case {
        QString from, to, custcd, exmknd;
        QString first, last;
    };
    // The full period starts at P5's 20250302 and ends at P1's 20250320. P7's cancelled visit on
    // 20250331 lies within the period and would move the end if it counted.
    const std::vector<Case> cases = {
        {"20250301", "20250331", "", "", "20250302", "20250320"},  // a workplace without type "1" still counts
        {"20250301", "20250331", "H0002", "", "20250310", "20250310"},
        {"20250305", "20250305", "", "", "20250305", "20250305"},
        {"20250301", "20250331", "", "02", "", ""},
        {"20250501", "20250531", "", "", "", ""},
    };
    for (const Case& c : cases) {
        RIMORESLT r;
        // The result is 1 even when no visit matches; both dates are then one empty text, so
        // callers have to look at the dates and not at the return value.
        EXPECT_EQ(r.SelectDateRange(c.from, c.to, "", "", c.exmknd, "", c.custcd), 1);
        EXPECT_EQ(r.ORDDAT.list(), QStringList{c.first}) << (c.from + c.custcd + c.exmknd).toStdString();
        EXPECT_EQ(r.ORDDT2.list(), QStringList{c.last});
    }
}

TEST_P(OnsetRisks, ListsTheAssessedVisitsInTheChosenOrder)
{
    struct Case {
        QString sort, direction, custcd;
        QStringList visits;
    };
    // "TIM" sorts by date first and reverses only the time within a day: P8 at 1000 moves before
    // P2 at 0900 while the dates still rise. "ORD" with "D" reverses the dates but keeps P2 before
    // P8. An empty direction puts 이나 before 김가 and so sorts the names downwards.
    const std::vector<Case> cases = {
        {"ORD", "A", "", {"P1 20250305", "P2 20250310", "P8 20250310", "P1 20250320"}},
        {"ORD", "D", "", {"P1 20250320", "P2 20250310", "P8 20250310", "P1 20250305"}},
        // One examinee's visits by kind and round, not by date.
        {"PNO", "D", "", {"P8 20250310", "P2 20250310", "P1 20250320", "P1 20250305"}},
        {"PNO", "A", "", {"P1 20250305", "P1 20250320", "P2 20250310", "P8 20250310"}},
        {"PNM", "A", "", {"P1 20250305", "P1 20250320", "P2 20250310", "P8 20250310"}},
        {"PNM", "", "", {"P2 20250310", "P8 20250310", "P1 20250305", "P1 20250320"}},
        {"DPT", "A", "", {"P2 20250310", "P8 20250310", "P1 20250305", "P1 20250320"}},
        {"DPT", "D", "", {"P1 20250305", "P1 20250320", "P8 20250310", "P2 20250310"}},
        {"TIM", "A", "", {"P1 20250305", "P2 20250310", "P8 20250310", "P1 20250320"}},
        {"TIM", "D", "", {"P1 20250305", "P8 20250310", "P2 20250310", "P1 20250320"}},
        {"ORD", "A", "H0001", {"P1 20250305", "P1 20250320"}},
    };
    for (const Case& c : cases) {
        RIMORESLT r;
        const int n = r.ListByWorkplace("20250301", "20250331", "", "", "", "", c.custcd, c.sort, c.direction);
        EXPECT_EQ(n, int(c.visits.size()));
        EXPECT_EQ(listed(r), c.visits) << (c.sort + "/" + c.direction + "/" + c.custcd).toStdString();
    }
    RIMORESLT r;
    // An unknown sort key still lists all four visits, but their order is not checked, so the list
    // is sorted before the comparison and the rows are found by patient number below.
    ASSERT_EQ(r.ListByWorkplace("20250301", "20250331", "1", "1", "01", "", "", "XYZ", "A"), 4);
    QStringList any = listed(r);
    any.sort();
    EXPECT_EQ(any, (QStringList{"P1 20250305", "P1 20250320", "P2 20250310", "P8 20250310"}));
    const int p2 = int(r.PATNUM.list().indexOf("P2"));
    EXPECT_EQ(r.RESNUM[p2], " ");  // listed with a blank resident number
    EXPECT_EQ(r.CUSTNM[p2], "다라전자");
    const int p1 = int(r.PATNUM.list().indexOf("P1"));
    EXPECT_EQ((QStringList{r.RESNUM[p1], r.PATNME[p1], r.EMPNUM[p1], r.DEPTNM[p1], r.JIKJNM[p1]}),
              (QStringList{"8001011000001", "김가", "E1", "총무", "과장"}));
    EXPECT_EQ((QStringList{r.RSLT61[p1], r.RSLT71[p1], r.RSLT81[p1], r.RSLT84[p1]}),
              (QStringList{"12.5", "중등도위험", "1.2", "1.0"}));
    // The list returns a selection of the result columns; the others are no arrays and must not be
    // indexed.
    EXPECT_FALSE(r.RSLT11.isArray());  // not returned
}

TEST_P(OnsetRisks, KeyReadAndWritersOnTheirDatabases)
{
    RIMORESLT r;
    // The seven key values follow the order of the row's first fields, PATNUM, EXMDAT, EXMSBK,
    // EXMTYP, EXMKND, EXMSEQ and ORDDAT; the examination date and the visit date are both needed.
    ASSERT_EQ(r.SelectByKey({"P2", "20250310", "1", "1", "01", "1", "20250310"}), 1);
    EXPECT_EQ(r.row(), onsetRisk("P2", "20250310", "저위험"));
    // CUSTCD and ORDDT2 belong to the queries above, and the key read leaves them null.
    EXPECT_TRUE(r.CUSTCD.isNull() && r.ORDDT2.isNull());

    // Empty texts are written as well and do not mean "keep the old value": RSLT51 and RSLT61 are
    // blank after this update.
    RIMORESLT().Update(onsetRisk("P2", "20250310", "", {{"RSLT61", ""}, {"RSLT84", "3.3"}}));
    RIMORESLT u;
    u.SelectByKey({"P2", "20250310", "1", "1", "01", "1", "20250310"});
    EXPECT_EQ(u.row(), onsetRisk("P2", "20250310", "", {{"RSLT61", ""}, {"RSLT84", "3.3"}}));
    RIMORESLT().Delete({"P2", "20250310", "1", "1", "01", "1", "20250310"});
    EXPECT_EQ(RIMORESLT().SelectByKey({"P2", "20250310", "1", "1", "01", "1", "20250310"}), -1);

    defineCopyDatabase();
    G_DbName = "QVSOCS";
    // Here "DN" leads to QVSCOPY and not to QVSOCSC as in the other record classes, which the last
    // count of this test confirms.
    RIMORESLT().Insert(onsetRisk("P9", "20250310", "저위험"), "DN");
    EXPECT_EQ(count("QVSCOPY", "IMORESLT"), 1);
    // After this, the single row found in QVSOCS below can only be the one inserted next.
    exec("QVSOCS", "DELETE FROM IMORESLT");
    RIMORESLT().Insert(onsetRisk("P9", "20250310", "저위험"), "");
    // The grade differs from the copy's, so the two reads show which database was updated: QVSOCS
    // changes and QVSCOPY keeps 저위험.
    RIMORESLT().Update(onsetRisk("P9", "20250310", "고위험"), "DN");  // the current database whatever the place
    EXPECT_EQ(column("QVSOCS", "SELECT RSLT51 FROM IMORESLT"), QStringList{"고위험"});
    EXPECT_EQ(column("QVSCOPY", "SELECT RSLT51 FROM IMORESLT"), QStringList{"저위험"});
    // Delete does follow "DN", unlike Update, so only the copy loses its row.
    RIMORESLT().Delete({"P9", "20250310", "1", "1", "01", "1", "20250310"}, "DN");
    EXPECT_EQ(count("QVSCOPY", "IMORESLT"), 0);
    EXPECT_EQ(count("QVSOCS", "IMORESLT"), 1);
    EXPECT_EQ(count("QVSOCSC", "IMORESLT"), 0);
}

QVS_BOTH_ENGINES(OnsetRisks);
