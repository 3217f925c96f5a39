// The notice windows: visits whose results call for an immediate notice, the
// count of examinees waiting per class, and the visits waiting for a judgement.
#include <set>
#include "ReceptionListFixture.h"
#include "platform/db/Errors.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/master/RIMMANAMT.h"
#include "records/visit/RIMRESVPT.h"

namespace {

// One received visit on kDay at H0002 of its own examinee, with one item result
// (or, for class "01", the chest X-ray item and a finding), and whether the class
// rule calls for a notice.
struct NoticeCase {
    QString noticeClass, exmcod, result, sex;
    bool notice;
    QString finding = {};        // class "01": the finding's code
    QString findingDate = kDay;  // class "01": the finding's examination date
};

const std::vector<NoticeCase> kNoticeCases = {
    {"01", "G2101", "", "M", true, "X04"},
    {"01", "G2101", "", "M", true, "X21"},
    {"01", "G2101", "", "M", false, "X25"},
    {"01", "G2101", "", "M", false, "X04", "20250311"},  // a finding of another day
    {"01", "G2102", "", "M", false, "X04"},              // no chest X-ray item
    {"02", "L0FB2570", "200", "M", true},
    {"02", "L0GB2580", "1 99", "M", false},  // blanks removed: 199
    {"02", "L0FB2570", "2 50", "M", true},
    {"02", "B2710", "400", "M", true},
    {"02", "B2710", "399.9", "M", false},
    {"02", "L0FB2570", "<250", "M", false},
    {"02", "L0FB2570", "양성", "M", false},  // no number: no match, no failure
    {"02", "B2710", "NEG", "M", false},
    {"02", "L0FB2570", "", "M", false},
    {"03", "C4514593U1", "99.999", "M", true},
    {"03", "C4514593U1", "99.998", "M", false},
    {"03", "C4514593U2", "1 0", "M", true},
    {"03", "C4514593U3", "5", "M", true},
    {"03", "C4514593U3", "4.9", "M", false},
    {"03", "C4514595U", "14.999", "M", true},
    {"03", "C452363B", "29.9", "M", true},
    {"03", "C452363B", "29.8", "M", false},
    {"03", "C452363B", "-", "M", false},
    {"03", "C4514593U", "1000", "M", false},  // no threshold
    {"04", "L13B1010", "10", "M", true},
    {"04", "L13B1010", "10.1", "M", false},
    {"04", "L13B1010", "8", "F", true},
    {"04", "L13B1010", "8.5", "F", false},
    {"04", "L13B1010", "8", "", true},
    {"04", "L13B1010", "9", "", false},
    {"04", "L13B1010", ">100", "M", false},
};

QString patnumOf(size_t i)
{
    return QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
}

}  // namespace

class ReceptionNoticeLists : public ReceptionListTest {
protected:
    void SetUp() override
    {
        ReceptionListTest::SetUp();
        if (!ready())
            return;
        for (size_t i = 0; i < kNoticeCases.size(); ++i) {
            const NoticeCase& c = kNoticeCases[i];
            const QString patnum = patnumOf(i);
            examinee(patnum, QStringLiteral("99%1111234567").arg(i, 2, 10, QLatin1Char('0')).left(13), patnum,
                     {{"SEXTYP", c.sex}});
            visit(patnum, kDay, {{"STATUS", i % 2 ? "B" : "D"}, {"CUSTCD", "H0002"}});
            item(patnum, kDay, c.exmcod, {{"RESLT1", c.result}});
            if (!c.finding.isEmpty())
                finding(patnum, c.findingDate, c.finding);
        }
    }
    static void finding(const QString& patnum, const QString& orddat, const QString& code)
    {
        putRow(IMEXRAYTRow{.PATNUM = patnum,
                           .ORDDAT = orddat,
                           .EXMCOD = "G2101",
                           .JUGCOD = code,
                           .EXMDAT = kDay,
                           .EXMSBK = "1",
                           .EXMTYP = "1",
                           .EXMKND = "01",
                           .EXMSEQ = "1"});
    }
    static void notice(const QString& patnum, const QString& exmknd, const QString& ordtyp)
    {
        putRow(IMMANAMTRow{.PATNUM = patnum, .EXMKND = exmknd, .ORDDAT = kDay, .ORDTYP = ordtyp, .CALNME = "통보자"});
    }
    // The cases of a class that call for a notice, as PATNUM/EXMKND in list order.
    static QStringList noticeCases(const QString& noticeClass)
    {
        QStringList out;
        for (size_t i = 0; i < kNoticeCases.size(); ++i)
            if (kNoticeCases[i].noticeClass == noticeClass && kNoticeCases[i].notice)
                out << patnumOf(i) + "/01";
        return out;
    }
    static QStringList listed(const QString& noticeClass, const QString& filter, const QString& exmknd = {},
                              const QString& custcd = {})
    {
        RIMRESVMT r;
        r.ListImmediateNotifications(kFrom, kTo, "", "", exmknd, "", custcd, noticeClass, filter);
        return rows(r, {"PATNUM", "EXMKND"});
    }
    static int examinees(const QStringList& rows)
    {
        std::set<QString> p;
        for (const QString& r : rows)
            p.insert(r.section('/', 0, 0));
        return int(p.size());
    }
};

TEST_P(ReceptionNoticeLists, EachClassListsTheVisitsItsRuleCallsForAndNoticesSplitThem)
{
    for (const QString cls : {"01", "02", "03", "04"})
        EXPECT_EQ(listed(cls, ""), noticeCases(cls)) << cls.toStdString();

    // A notice of the class given for N005 (class "02"); one of another class for N007.
    notice("N005", "01", "02");
    notice("N007", "01", "03");
    QStringList waiting = noticeCases("02");
    waiting.removeAll("N005/01");
    EXPECT_EQ(listed("02", "Y"), QStringList{"N005/01"});
    EXPECT_EQ(listed("02", "N"), waiting);
    EXPECT_EQ(listed("03", "Y"), QStringList());  // N007's results call for no such notice

    // Another class has no rule: every received or judged visit of the period.
    EXPECT_EQ(listed("05", "").size(), int(kNoticeCases.size()));
    EXPECT_EQ(listed("", "").size(), int(kNoticeCases.size()));
    EXPECT_EQ(listed("05", "Y"), QStringList());

    RIMRESVMT r;
    ASSERT_EQ(r.ListImmediateNotifications(kFrom, kTo, "", "", "", "", "", "02", "Y"), 1);
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 17);
    EXPECT_EQ(rows(r, {"CUSTNM", "TELNO1", "PKGNME"}).value(0).section('/', 0, 0), "다라공업");
}

TEST_P(ReceptionNoticeLists, AVisitWithSeveralItemRowsOfItsClassIsListedOnceByItsLowestAnaemiaResult)
{
    // N005 (liver, 200) with a second row over its limit; N026 (female, 8) with a
    // second row over hers; N027 (female, 8.5) and N025 (male, 10.1) with a second
    // row, under her limit and still over his.
    item("N005", kDay, "B2710", {{"RESLT1", "450"}});
    item("N026", kDay, "L13B1010", {{"RESLT1", "9.5"}});
    item("N027", kDay, "L13B1010", {{"RESLT1", "7"}});
    item("N025", kDay, "L13B1010", {{"RESLT1", "10.5"}});
    EXPECT_EQ(listed("02", ""), noticeCases("02"));
    EXPECT_EQ(listed("04", ""), QStringList({"N024/01", "N026/01", "N027/01", "N028/01"}));
    RIMRESVMT count;
    ASSERT_EQ(count.CountImmediateNotifications(kFrom, kTo), 1);
    EXPECT_EQ(count.COUNT2.text(), QString::number(examinees(noticeCases("02"))));
    EXPECT_EQ(count.COUNT4.text(), "4");
}

TEST_P(ReceptionNoticeLists, TheCountOfAClassIsTheNumberOfExamineesItsListShowsWaiting)
{
    // An examinee with two visits that call for a liver notice; visits that the list
    // leaves out: a reserved one, one of an examinee without resident number, one
    // at a workplace with no row. And an item numbered 0, which the list takes.
    visit("N005", kDay, {{"EXMKND", "02"}, {"STATUS", "B"}, {"CUSTCD", "H0002"}});
    item("N005", kDay, "B2710", {{"EXMKND", "02"}, {"RESLT1", "450"}});
    visit("P0006", kDay, {{"STATUS", "A"}, {"CUSTCD", "H0002"}});
    item("P0006", kDay, "B2710", {{"RESLT1", "450"}});
    visit("P0004", kDay, {{"STATUS", "B"}, {"CUSTCD", "H0002"}});
    item("P0004", kDay, "B2710", {{"RESLT1", "450"}});
    visit("P0007", kDay, {{"STATUS", "B"}, {"CUSTCD", "H0008"}});
    item("P0007", kDay, "B2710", {{"RESLT1", "450"}});
    visit("P0002", kDay, {{"STATUS", "B"}, {"CUSTCD", "H0009"}});
    item("P0002", kDay, "L13B1010", {{"RESLT1", "7"}, {"ORDNUM", "0"}});
    notice("N007", "01", "03");
    notice("N014", "01", "03");

    QStringList liver = noticeCases("02");
    liver.insert(liver.indexOf("N005/01") + 1, "N005/02");
    EXPECT_EQ(listed("02", ""), liver);
    EXPECT_EQ(listed("02", "", "02"), QStringList{"N005/02"});
    EXPECT_EQ(listed("02", "", "", "H0001"), QStringList());
    EXPECT_EQ(listed("04", "").last(), "P0002/01");

    RIMRESVMT count;
    ASSERT_EQ(count.CountImmediateNotifications(kFrom, kTo), 1);
    const QStringList counts = {count.COUNT1.text(), count.COUNT2.text(), count.COUNT3.text(), count.COUNT4.text()};
    const QStringList classes = {"01", "02", "03", "04"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(counts[i], QString::number(examinees(listed(classes[i], "N")))) << classes[i].toStdString();
    EXPECT_EQ(counts, QStringList({"2", "3", "4", "4"}));

    RIMRESVMT none;
    ASSERT_EQ(none.CountImmediateNotifications("20250401", "20250430"), 1);
    EXPECT_EQ(rows(none, {"COUNT1", "COUNT2", "COUNT3", "COUNT4"}), QStringList{"0/0/0/0"});
    EXPECT_EQ(RIMRESVMT().ListImmediateNotifications("20250401", "20250430", "", "", "", "", "", "02", ""), -1);
}

TEST_P(ReceptionNoticeLists, PendingJudgementGroupsAndTheirVisits)
{
    workplace("H1048", "1", "제외사업장");
    auto pending = [](const QString& patnum, const QString& exmknd, const QString& custcd, const QString& jugtyp,
                      const QString& reqdat, const QString& jugdat, const QString& pkgcod,
                      const QString& status = "B") {
        visit(patnum, "20250303",
              {{"EXMKND", exmknd},
               {"STATUS", status},
               {"CUSTCD", custcd},
               {"JUGTYP", jugtyp},
               {"REQDAT", reqdat},
               {"JUGDAT", jugdat}});
        for (const QString& p : pkgcod.split(',', Qt::SkipEmptyParts))
            RIMRESVPT().Insert(IMRESVPTRow{.PATNUM = patnum,
                                           .EXMDAT = "20250303",
                                           .EXMSBK = "1",
                                           .EXMTYP = "1",
                                           .EXMKND = exmknd,
                                           .EXMSEQ = "1",
                                           .PKGCOD = p,
                                           .PKGAMT = "0",
                                           .CSTAMT = "0",
                                           .INSAMT = "0",
                                           .ORDDAT = "20250303",
                                           .EXAMYY = "2025"});
    };
    pending("P0001", "01", "H0001", "N", "", "", "PK1");                  // J1
    pending("P0002", "01", "H0001", "N", "", "", "P0075");                // J2: package P0075 only
    pending("P0003", "01", "H1048", "N", "", "", "PK1");                  // J3: workplace left out of the counts
    pending("P0006", "91", "H0001", "N", "", "", "PK1");                  // J4: kind "9..."
    pending("P0006", "03", "H0001", "N", "", "", "P0075,PK1");            // J9
    pending("P0007", "01", "H0001", "Y", "20250305", "", "PK1");          // J5
    pending("P0001", "02", "H0001", "Y", "20250306", "", "PK1");          // J6
    pending("P0002", "02", "H0001", "Y", "20250305", "20250310", "PK1");  // J7: judged
    pending("P0003", "02", "H0001", "N", "", "", "PK1", "A");             // J8: reserved

    struct Count {
        const char* name;
        QString from, to, custcd, selector;
        QStringList expected;  // ORDDAT/REQDAT/CUSTCD/EXMSEQ/examinees/CUSTNM, in any order
    };
    const std::vector<Count> counts = {
        {"not sent", kFrom, kTo, "", "JGN", {"20250303//H0001/1/2/가나상사"}},
        {"sent, a group per request date",
         kFrom,
         kTo,
         "",
         "JGY",
         {"20250303/20250305/H0001/1/1/가나상사", "20250303/20250306/H0001/1/1/가나상사"}},
        {"sent, by request date", "20250306", kTo, "", "JGY", {"20250303/20250306/H0001/1/1/가나상사"}},
        {"not sent at a workplace", kFrom, kTo, "H1048", "JGN", {}},
        {"an empty period", "20250401", "20250430", "", "JGN", {}},
    };
    for (const Count& c : counts) {
        RIMRESVMT r;
        const int n = r.CountJudgementPending(c.from, c.to, c.custcd, c.selector);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        QStringList got = rows(r, {"ORDDAT", "REQDAT", "CUSTCD", "EXMSEQ", "PATNUM", "CUSTNM"});
        got.sort();
        EXPECT_EQ(got, c.expected) << c.name;
    }

    struct List {
        const char* name;
        QString orddat, exmseq, custcd, selector;
        QStringList expected;  // PATNUM/EXMKND, by name
    };
    const std::vector<List> lists = {
        {"not sent", "20250303", "", "", "JGN", {"P0006/03", "P0001/01", "P0003/01", "P0002/01"}},
        {"sent, any request date", "20250303", "", "", "JGY", {"P0001/02", "P0007/01"}},
        {"workplace", "20250303", "", "H1048", "JGN", {"P0003/01"}},
        {"round", "20250303", "2", "", "JGN", {}},
    };
    for (const List& c : lists) {
        RIMRESVMT r;
        const int n = r.ListJudgementPending(c.orddat, c.exmseq, c.custcd, c.selector);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"PATNUM", "EXMKND"}), c.expected) << c.name;
    }
}

QVS_BOTH_ENGINES(ReceptionNoticeLists);
