// The company lists of the questionnaire statistics: a period's questionnaires with
// their examinees, filtered and sorted as the statistics grid asks.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include "QuestionnaireFixture.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL07T.h"
#include "support/RecordingSession.h"

namespace {

struct Filter {
    QString from = kDay, to = kDay2, exmsbk, exmtyp, exmknd, exmseq, custcd, sortKey = "PNO", direction = "A";
};

// One class's company list: puts a questionnaire row, lists "PATNUM/ORDDAT" of the
// rows found (empty when none), with the examinee's name of the first row.
struct CompanyList {
    const char* table;
    bool joinsVisits;  // the health-checkup list keeps received or judged visits only, by the visit's workplace
    QString que001;    // the first answer of the sample rows
    std::function<void(ColumnTexts)> put;
    std::function<QStringList(const Filter&, QString* name)> list;
};

template <class Rec>
QStringList listed(Rec& r, int n, QString* name)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << r.PATNUM[i] + "/" + r.ORDDAT[i];
    if (name && n > 0)
        *name = r.PATNME[0] + "|" + r.RESNUM[0] + "|" + r.EMPNUM[0] + "|" + r.DEPTNM[0] + "|" + r.QUE001[0];
    return out;
}

#define COMPANY_ARGS(f) f.from, f.to, f.exmsbk, f.exmtyp, f.exmknd, f.exmseq, f.custcd, "", f.sortKey, f.direction

const std::vector<CompanyList>& companyLists()
{
    static const std::vector<CompanyList> lists = {
        {"IMPOL00T", true, answerRow<IMPOL00TRow>(0).QUE001,
         [](ColumnTexts k) { writeRow(answerRow<IMPOL00TRow>(0, k)); },
         [](const Filter& f, QString* name) {
             RIMPOL00T r;
             const int n = r.ListByCompany(COMPANY_ARGS(f));
             EXPECT_TRUE(r.EXMDAT.isNull());  // the visit-key columns are not listed
             return listed(r, n, name);
         }},
        {"IMPOL02T", false, answerRow<IMPOL02TRow>(0).QUE001,
         [](ColumnTexts k) { writeRow(answerRow<IMPOL02TRow>(0, k)); },
         [](const Filter& f, QString* name) {
             RIMPOL02T r;
             return listed(r, r.ListByCompany(COMPANY_ARGS(f)), name);
         }},
        {"IMPOL07T", false, answerRow<IMPOL07TRow>(0).QUE001,
         [](ColumnTexts k) { writeRow(answerRow<IMPOL07TRow>(0, k)); },
         [](const Filter& f, QString* name) {
             RIMPOL07T r;
             return listed(r, r.ListByCompany(COMPANY_ARGS(f)), name);
         }},
    };
    return lists;
}

}  // namespace

class QuestionnaireCompanyLists : public QuestionnaireTest {
protected:
    // Four questionnaires of three examinees, each of a received or judged visit:
    // P0001 "나" of department "B" on both days, P0002 "가" of "B" on the second,
    // P0003 "나" of "A" on the first.
    void sortFixture(const CompanyList& c)
    {
        examinee("P0001", "나", "B");
        examinee("P0002", "가", "B");
        examinee("P0003", "나", "A");
        for (const auto& [patnum, orddat, status] : {std::tuple{"P0001", kDay, "B"}, std::tuple{"P0001", kDay2, "D"},
                                                     std::tuple{"P0002", kDay2, "B"}, std::tuple{"P0003", kDay, "D"}}) {
            c.put({{"PATNUM", patnum}, {"ORDDAT", orddat}, {"EXMDAT", orddat}});
            put("IMRESVMT", {{"PATNUM", patnum},
                             {"EXMDAT", orddat},
                             {"EXMSBK", "1"},
                             {"EXMTYP", "1"},
                             {"EXMKND", "01"},
                             {"EXMSEQ", "1"},
                             {"ORDDAT", orddat},
                             {"STATUS", status},
                             {"CUSTCD", "H0001"}});
        }
    }
    void clear()
    {
        emptyTables({"IMPOL00T", "IMPOL02T", "IMPOL07T", "IMRESVMT", "IMPATBAT"});
    }
};

TEST_P(QuestionnaireCompanyLists, SortsByEveryKeyInBothDirections)
{
    const QString a = "/" + kDay, b = "/" + kDay2;
    struct Sort {
        const char* key;
        const char* direction;
        QStringList expected;  // "DPT" ties within an examinee: numbers only
    };
    const std::vector<Sort> sorts = {
        {"ORD", "A", {"P0001" + a, "P0003" + a, "P0002" + b, "P0001" + b}},
        {"ORD", "D", {"P0002" + b, "P0001" + b, "P0001" + a, "P0003" + a}},
        {"DPT", "A", {"P0003", "P0002", "P0001", "P0001"}},
        {"DPT", "D", {"P0002", "P0001", "P0001", "P0003"}},
        {"PNO", "A", {"P0001" + a, "P0001" + b, "P0002" + b, "P0003" + a}},
        {"PNO", "D", {"P0003" + a, "P0002" + b, "P0001" + a, "P0001" + b}},
        {"PNM", "A", {"P0002" + b, "P0001" + a, "P0001" + b, "P0003" + a}},
        // Names descending; within a name, numbers and dates ascending.
        {"PNM", "D", {"P0001" + a, "P0001" + b, "P0003" + a, "P0002" + b}},
        {"PNM", "", {"P0001" + a, "P0001" + b, "P0003" + a, "P0002" + b}},
    };
    for (const CompanyList& c : companyLists()) {
        clear();
        sortFixture(c);
        for (const Sort& s : sorts) {
            Filter f;
            f.sortKey = s.key;
            f.direction = s.direction;
            QStringList got = c.list(f, nullptr);
            if (QLatin1String(s.key) == QLatin1String("DPT"))
                for (QString& g : got)
                    g = g.left(5);
            EXPECT_EQ(got, s.expected) << c.table << " " << s.key << " " << s.direction;
        }
        // Any other key: every row, in no defined order.
        Filter other;
        other.sortKey = "CST";
        QStringList got = c.list(other, nullptr);
        got.sort();
        EXPECT_EQ(got, QStringList({"P0001" + a, "P0001" + b, "P0002" + b, "P0003" + a})) << c.table;
    }
}

TEST_P(QuestionnaireCompanyLists, ListsThePeriodsQuestionnairesWithTheirExaminees)
{
    for (const CompanyList& c : companyLists()) {
        SCOPED_TRACE(c.table);
        clear();
        // The examinee's workplace differs from the visit's for P0002.
        examinee("P0001", "김하나", "생산1팀", "H0001");
        examinee("P0002", "이둘", "생산2팀", "H0002");
        for (const char* p : {"P0003", "P0004"})
            examinee(p, "박셋", "관리", "H0001");
        visit("P0001", kDay, "B", "H0001");
        visit("P0002", kDay2, "D", "H0001");
        visit("P0003", kDay, "A", "H0001");  // reserved only
        visit("P0004", kDay, "C", "H0001");  // cancelled
        put("IMRESVMT", {{"PATNUM", "P0001"},
                         {"EXMDAT", kDay3},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", kDay3},
                         {"STATUS", "B"}});  // after the period
        c.put({{"PATNUM", "P0001"}});
        c.put({{"PATNUM", "P0002"}, {"ORDDAT", kDay2}});
        c.put({{"PATNUM", "P0003"}});
        c.put({{"PATNUM", "P0004"}});
        c.put({{"PATNUM", "P0005"}});  // neither examinee nor visit row
        c.put({{"PATNUM", "P0001"}, {"EXMDAT", kDay3}, {"ORDDAT", kDay3}});

        QString first;
        const QStringList all = c.list(Filter{}, &first);
        const QString d1 = "/" + kDay, d2 = "/" + kDay2;
        if (c.joinsVisits)
            EXPECT_EQ(all, QStringList({"P0001" + d1, "P0002" + d2}));
        else
            EXPECT_EQ(all, QStringList({"P0001" + d1, "P0002" + d2, "P0003" + d1, "P0004" + d1}));
        EXPECT_EQ(first, "김하나|RP0001|EP0001|생산1팀|" + c.que001);

        // Both ends of the period belong to it.
        Filter oneDay;
        oneDay.from = oneDay.to = kDay2;
        EXPECT_EQ(c.list(oneDay, nullptr), QStringList({"P0002" + d2}));
        Filter late;
        late.from = kDay3;
        late.to = kDay3;
        EXPECT_EQ(c.list(late, nullptr), QStringList({"P0001/" + kDay3}));

        // The workplace: the visit's in the health-checkup list, the examinee's in the others.
        Filter workplace;
        workplace.custcd = "H0002";
        EXPECT_EQ(c.list(workplace, nullptr), c.joinsVisits ? QStringList() : QStringList({"P0002" + d2}));
        workplace.custcd = "H0001";
        EXPECT_EQ(c.list(workplace, nullptr).size(), c.joinsVisits ? 2 : 3);

        // The visit-key filters apply when given.
        Filter kind;
        kind.exmknd = "02";
        EXPECT_EQ(c.list(kind, nullptr), QStringList());
        kind.exmknd = "01";
        kind.exmseq = "1";
        kind.exmsbk = "1";
        kind.exmtyp = "1";
        EXPECT_EQ(c.list(kind, nullptr), all);
        kind.exmtyp = "2";
        EXPECT_EQ(c.list(kind, nullptr), QStringList());
    }
}

QVS_BOTH_ENGINES(QuestionnaireCompanyLists);

// A year of questionnaires is listed through an examination-date index, and the
// joined rows through their keys: no table is read whole.
TEST(QuestionnaireCompanyListPlans, ListsSearchByIndex)
{
    const auto log = recordStatements(db::Engine::SQLite);
    resetTestSettings();
    for (const QString& custcd : {QString(), QStringLiteral("H0001")}) {
        RIMPOL00T().ListByCompany("20250101", "20251231", "", "", "", "", custcd, "", "DPT", "A");
        RIMPOL02T().ListByCompany("20250101", "20251231", "", "", "", "", custcd, "", "PNM", "D");
        RIMPOL07T().ListByCompany("20250101", "20251231", "1", "1", "01", "", custcd, "", "ORD", "A");
    }
    ASSERT_EQ(log->statements.size(), 6u);

    QTemporaryDir dir;
    db::Databases::clear();
    db::ConnectionSpec plan;
    plan.file = dir.filePath("plan.sqlite");
    db::Databases::define("PLAN", plan);
    db::Session& s = db::Databases::session("PLAN");
    db::Schema::create(s, {"IMPOL00T", "IMPOL02T", "IMPOL07T", "IMRESVMT", "IMPATBAT"});
    const QRegularExpression scan("^SCAN (?!CONSTANT)");
    for (const RecordedStatement& st : log->statements) {
        db::ResultSet r;
        s.query("EXPLAIN QUERY PLAN " + st.sql, st.params, r);
        const int detail = r.indexOf("DETAIL");
        ASSERT_GE(detail, 0);
        QStringList steps;
        for (int row = 0; row < r.rows; ++row)
            steps << r.at(detail, row);
        const QString text = steps.join(" | ");
        EXPECT_FALSE(scan.match(text).hasMatch() || text.contains("| SCAN")) << text.toStdString();
        // The rows are reached through an index: the period as a range of an
        // examination-date index (the questionnaire's own, or the visit's), or the
        // workplace's examinees by their workplace index, or the workplace's visits
        // of the period by the visit's workplace index.
        EXPECT_TRUE(steps[0].contains(QRegularExpression(
            "^SEARCH (A USING INDEX IMPOL0[027]T_ORD|C USING INDEX IMRESVMT_ORD) \\(ORDDAT>\\? AND ORDDAT<\\?|"
            "^SEARCH B USING INDEX IMPATBAT_CUS \\(CUSTCD=\\?|"
            "^SEARCH C USING (COVERING )?INDEX IMRESVMT_CS[TK] \\(CUSTCD=\\? AND ORDDAT>\\? AND ORDDAT<\\?")))
            << text.toStdString();
    }
    db::Databases::clear();
}
