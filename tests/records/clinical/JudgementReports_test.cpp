// The finding lines the result reports read, and the class counts of a workplace.
#include "JudgementFixture.h"

// Two helpers add the lookup rows that the reports join to the finding lines: organ names for the
// tag lists and display names for the agent section. A test has to write them before it lists,
// because a line whose TAGCOD has no code row stays out of the organ lists.
class JudgementReports : public JudgementTest {
protected:
    // Puts a code row of group "TAG", the source of TAGNME in the tag lists: after tag("T01",
    // "간"), lines with TAGCOD "T01" show "간".
    static void tag(const QString& code, const QString& name)
    {
        put("IMOCODMT", {{"GRPCOD", "TAG"}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
    }
    // Puts a package row for 2025 and the round exmseq. The same pkgcod may have a row per round,
    // and its display name may differ between them, which decides how many rows ListWithNoxNames
    // returns.
    static void package(const QString& exmseq, const QString& pkgcod, const QString& pkgnm2)
    {
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"PKGNM2", pkgnm2}});
    }
};

TEST_P(JudgementReports, ReportListsTheMostSevereFirstAndOnlyLinesWithAPattern)
{
    // The input order differs from the expected one, so a list that kept insertion order would
    // fail. The codes follow the index: "A" becomes J1, "D2" J2, "D1" J3, "C1" J4, "R" J5 and "C2"
    // J6.
    const QStringList classes = {"A", "D2", "D1", "C1", "R", "C2"};
    for (int i = 0; i < classes.size(); ++i) {
        const QString code = QStringLiteral("J%1").arg(i + 1);
        putLine(line(code, {{"JUGTYP", classes[i]}, {"REMAK2", "전송 " + code}}));
        // Odd indexes get result type "Q", even ones "R". J5 (R) and J3 (D1) therefore carry "R",
        // while J2, J4 and J6 carry "Q", which gives the RSLTYP order checked below.
        pattern(code, i % 2 ? "Q" : "R");
    }
    putLine(line("J9", {{"JUGTYP", "Z"}}));  // no finding pattern
    // Equal classes by relation code first.
    putLines({line("K1", {{"JUGTYP", "B"}, {"RELCOD", "REL02"}}), line("K2", {{"JUGTYP", "B"}, {"RELCOD", "REL01"}})});
    pattern("K1");
    pattern("K2");
    RIMJUDGMT r;
    // Six lines of the loop plus K1 and K2 make 8; J9 would be the ninth, but it has no pattern
    // row.
    ASSERT_EQ(r.ListForReport({QVS_JUDG_DAY}, ""), 8);
    EXPECT_EQ(r.JUGTYP.list(), QStringList({"R", "D1", "D2", "C1", "C2", "B", "B", "A"}));
    // K2 precedes K1 because REL01 sorts before REL02, although K1 was written first and has the
    // smaller code.
    EXPECT_EQ(r.JUGCOD.list().mid(5), QStringList({"K2", "K1", "J1"}));
    EXPECT_EQ(r.RSLTYP.list().mid(0, 5), QStringList({"R", "R", "Q", "Q", "Q"}));
    // The exchange copies the lines it reads here whole.
    EXPECT_EQ(r.REMAK2[0], "전송 J5");
    // JUGCNT has to hold one element per listed row, like the other columns, or reading it by row
    // index would go out of step.
    EXPECT_EQ(r.JUGCNT.count(), 8);
}

TEST_P(JudgementReports, PackageGroupsSplitTheLinesWithoutLosingOne)
{
    // By position these become J1 to J8. Group "01" takes types 01, 09, 10 and 11 (J1 to J4);
    // group "02" takes the rest, including the empty type of J8. Groups "03" and "" do not filter.
    const QStringList types = {"01", "09", "10", "11", "02", "03", "07", ""};
    for (int i = 0; i < types.size(); ++i) {
        const QString code = QStringLiteral("J%1").arg(i + 1);
        putLine(line(code, {{"PKGTYP", types[i]}}));
        pattern(code);
    }
    struct Case {
        QString group;
        QStringList codes;
    };
    const std::vector<Case> cases = {
        {"01", {"J1", "J2", "J3", "J4"}},
        {"02", {"J5", "J6", "J7", "J8"}},
        {"03", {"J1", "J2", "J3", "J4", "J5", "J6", "J7", "J8"}},
        {"", {"J1", "J2", "J3", "J4", "J5", "J6", "J7", "J8"}},
    };
    for (const Case& c : cases) {
        // A new record for each case, so that rows of the previous group cannot appear in this
        // one's result.
        RIMJUDGMT r;
        r.ListForReport({QVS_JUDG_DAY}, c.group);
        EXPECT_EQ(r.JUGCOD.list(), c.codes) << c.group.toStdString();
    }
}

TEST_P(JudgementReports, HarmfulAgentSectionListsEachAgentByItsDisplayName)
{
    putLines({line("J1", {{"JUGTYP", "D1"}}), line("J2", {{"JUGTYP", "D2"}}), line("J3", {{"JUGTYP", "C1"}}),
              line("J4", {{"JUGTYP", "C2"}, {"ORDDAT", "20250311"}})});
    // J1 and J2 share agent N1, whose package has one display name in two rounds;
    // J1 also has N2, whose package is named differently per round; J3 has only a
    // measure row; J4 is of another date.
    agent("J1", "1", "N1");
    // The second argument separates agent rows ("1") from measure rows ("2"). J3 has just a "2"
    // row and so does not appear in the section, although its agent code N1 has a named package.
    agent("J2", "1", "N1");
    agent("J1", "1", "N2");
    agent("J3", "2", "N1");
    agent("J4", "1", "N1", "2025", {{"ORDDAT", "20250311"}});
    package("1", "N1", "소음");
    package("2", "N1", "소음");
    package("1", "N2", "분진");
    package("2", "N2", "분진(2차)");
    RIMJUDGMT r;
    // The rows are the distinct pairs of line and display name. N1 has the same name in both
    // rounds, so J1 and J2 give one row each; N2 has two names, so J1 appears once under each of
    // them: 2 + 2 = 4.
    ASSERT_EQ(r.ListWithNoxNames({QVS_JUDG_DAY}, ""), 4);
    QStringList rows;
    for (int i = 0; i < 4; ++i)
        rows << QStringList({r.NOXNME[i], r.NOXCOD[i], r.JUGTYP[i], r.JUGCOD[i]}).join(" ");
    // Sorted by display name, then by class descending: under "소음" the D2 line J2 comes before the
    // D1 line J1.
    EXPECT_EQ(rows, QStringList({"분진 N2 D1 J1", "분진(2차) N2 D1 J1", "소음 N1 D2 J2", "소음 N1 D1 J1"}));
    EXPECT_EQ(r.RELCOD.count(), 4);

    RIMJUDGMT one;
    // The second argument narrows the section to one agent: N2 leaves the two rows of J1. An agent
    // without rows gives -1, not 0, so a caller must not take the result as a row count unchecked.
    EXPECT_EQ(one.ListWithNoxNames({QVS_JUDG_DAY}, "N2"), 2);
    EXPECT_EQ(one.ListWithNoxNames({QVS_JUDG_DAY}, "N9"), -1);
}

TEST_P(JudgementReports, TargetOrgansOfTheGeneralCheckupLines)
{
    tag("T01", "간");
    tag("T02", "신장");
    tag("T12", "기타");
    // J1 and J2 share T01, which the tag list must show once. J6 has package type "02" and J7 no
    // tag, so neither reaches the organ section, and J8's T09 has no name to join.
    putLines({line("J1", {{"TAGCOD", "T01"}, {"JUGTYP", "D1"}}), line("J2", {{"TAGCOD", "T01"}, {"JUGTYP", "D2"}}),
              line("J3", {{"TAGCOD", "T12"}}), line("J4", {{"TAGCOD", "T02"}, {"ORDDAT", "20250101"}}),
              line("J5", {{"TAGCOD", "T02"}, {"ORDDAT", "20250601"}}),
              line("J6", {{"TAGCOD", "T02"}, {"PKGTYP", "02"}}), line("J7", {{"TAGCOD", ""}}),
              line("J8", {{"TAGCOD", "T09"}})});  // no code row

    struct Case {
        QString orddat, jugcod;
        QStringList tags;
    };
    // An empty date sets no upper limit, and a code narrows the list to the tag of that line. With
    // "20241231" nothing qualifies, since the earliest line, J4, is of 20250101.
    const std::vector<Case> upTo = {
        {jf::kDay, "", {"T01", "T02"}},  // J4 of an earlier date counts, J5 of a later one not
        {"20250101", "", {"T02"}},      {"20241231", "", {}}, {"", "", {"T01", "T02"}}, {"", "J5", {"T02"}},
    };
    for (const Case& c : upTo) {
        RIMJUDGMT r;
        r.ListTagsUpToDate({QVS_JUDG_VISIT, c.orddat}, c.jugcod);
        EXPECT_EQ(r.TAGCOD.list(), c.tags) << c.orddat.toStdString();
    }
    // TAGNME runs parallel to TAGCOD: index 0 is T01 with "간", index 1 is T02 with "신장".
    RIMJUDGMT names;
    names.ListTagsUpToDate({QVS_JUDG_VISIT, ""}, "");
    EXPECT_EQ(names.TAGNME.list(), QStringList({"간", "신장"}));

    // The organ section lists "T12" too, by organ name, the plain class descending.
    RIMJUDGMT r;
    ASSERT_EQ(r.ListByTag({QVS_JUDG_DAY}, ""), 3);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"J2", "J1", "J3"}));
    EXPECT_EQ(r.TAGNME.list(), QStringList({"간", "간", "기타"}));
    // The visit scope with an empty date takes in J4 and J5 of other dates. J6 also has T02 but
    // stays out because of its package type.
    EXPECT_EQ(r.ListByTag({QVS_JUDG_VISIT, ""}, "T02"), 2);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"J4", "J5"}));
}

TEST_P(JudgementReports, FixedCodesAndResultTypes)
{
    // The names run against the codes here: LTS509 is "가" and LTS505 is "나". An order by name and
    // an order by code therefore give different results.
    putLines({line("NHL501"), line("AAC201", {{"JUGNME", "가"}}), line("LTS505", {{"JUGNME", "나"}}),
              line("LTS509", {{"JUGNME", "가"}}), line("LTS510"), line("J1", {{"RELCOD", "REL01"}}),
              line("J2", {{"ORDDAT", "20250311"}})});
    pattern("J1", "R");
    pattern("J2", "R");
    pattern("LTS505", "Q");

    // Neither fixed-code list needs a finding pattern.
    RIMJUDGMT fixed;
    EXPECT_EQ(fixed.ListFixedCodes({QVS_JUDG_DAY}), 2);
    EXPECT_EQ(fixed.JUGCOD.list(), QStringList({"AAC201", "NHL501"}));
    // With AAC201 gone, NHL501 must still be found, so the list does not depend on both codes
    // being present.
    exec("QVSOCSD", "DELETE FROM IMJUDGMT WHERE JUGCOD = 'AAC201'");
    EXPECT_EQ(fixed.ListFixedCodes({QVS_JUDG_DAY}), 1);
    RIMJUDGMT set;
    EXPECT_EQ(set.ListFixedCodeSet({QVS_JUDG_DAY}), 2);
    // Ordered by JUGNME, so LTS509 comes first. LTS510 lies next to the set but does not belong to
    // it.
    EXPECT_EQ(set.JUGCOD.list(), QStringList({"LTS509", "LTS505"}));

    struct Case {
        QString orddat, jugcod, rsltyp;
        QStringList codes;
    };
    // An empty result type accepts "Q" as well as "R", but a pattern is still required, so NHL501
    // and AAC201 never show up. J2 comes last, being of the later date. Asking for LTS505 with "R"
    // finds nothing, as its pattern is "Q".
    const std::vector<Case> cases = {
        {jf::kDay, "", "R", {"J1"}},
        {"", "", "R", {"J1", "J2"}},
        {"", "", "", {"J1", "LTS505", "J2"}},
        {"", "LTS505", "R", {}},
    };
    for (const Case& c : cases) {
        RIMJUDGMT r;
        r.ListByResultType({QVS_JUDG_VISIT, c.orddat}, c.jugcod, c.rsltyp);
        EXPECT_EQ(r.JUGCOD.list(), c.codes) << c.orddat.toStdString() << c.rsltyp.toStdString();
    }
}

// Visits of workplace H0001 in the first quarter, judged on the dates given, with
// lines of the classes given.
class ClassCounts : public JudgementReports {
protected:
    struct Visit {
        QString patnum, orddat, status, custcd, jugdat;
        QStringList classes;
    };
    void SetUp() override
    {
        JudgementReports::SetUp();
        // The base SetUp can return without the fixture being ready, so this check has to come
        // before the first row is written.
        if (!ready())
            return;
        const std::vector<Visit> visits = {
            {"P1", "20250103", "D", "H0001", "20250105", {"C1", "A"}},
            {"P1", "20250210", "D", "H0001", "20250301", {"C1"}},  // P1 counts once in C1
            {"P2", "20250205", "D", "H0001", "20250210", {"D1"}},
            {"P2", "20250206", "B", "H0001", "20250220", {"C1", "D1"}},  // P2 in C1 and D1
            {"P3", "20250301", "B", "H0001", "", {"D2"}},                // not yet judged
            {"P4", "20250331", "A", "H0001", "20250401", {"D2"}},        // reserved only
            {"P5", "20250401", "D", "H0001", "20250402", {"C2"}},        // after the period
            {"P6", "20250115", "D", "H0002", "20250116", {"C2"}},        // another workplace
            {"P7", "20250120", "D", "H0001", "20250121", {}},            // no line
        };
        // Runs on across the visits, so that each line gets its own code: P1's first visit has J1
        // and J2, its second J3.
        int n = 0;
        for (const Visit& v : visits) {
            put("IMRESVMT", {{"PATNUM", v.patnum},
                             {"EXMDAT", v.orddat},
                             {"EXMSBK", "1"},
                             {"EXMTYP", "1"},
                             {"EXMKND", "01"},
                             {"EXMSEQ", "1"},
                             {"ORDDAT", v.orddat},
                             {"STATUS", v.status},
                             {"CUSTCD", v.custcd},
                             {"JUGDAT", v.jugdat}});
            for (const QString& c : v.classes)
                putLine(line(QStringLiteral("J%1").arg(++n),
                             {{"PATNUM", v.patnum}, {"EXMDAT", v.orddat}, {"ORDDAT", v.orddat}, {"JUGTYP", c}}));
        }
    }
    // Returns first and last judgement date, then the counts of C1, D1, C2 and D2, in that order.
    // The query yields one row even when no visit matches, hence the fixed result of 1.
    static QStringList counts(const QString& from, const QString& to, const QString& custcd)
    {
        RIMJUDGMT r;
        EXPECT_EQ(r.CountByJudgeClass(from, to, custcd), 1);
        QStringList values;
        // One element each, read as element 0.
        for (const db::Field* f : {&r.JUGDAT, &r.JUGDT2, &r.CONTC1, &r.CONTD1, &r.CONTC2, &r.CONTD2}) {
            EXPECT_EQ(f->count(), 1) << f->name().data();
            EXPECT_EQ(f->list().size(), 1) << f->name().data();
            values << (*f)[0];
        }
        return values;
    }
};

TEST_P(ClassCounts, ExamineesPerClassAndTheJudgementPeriodOfAWorkplace)
{
    // C1 is P1 and P2, D1 is P2 counted once for two visits, and D2 is P3, whose visit counts
    // although it has no judgement date. P4 falls within the period, but its status "A" keeps it
    // out; otherwise D2 would be 2 and the last date 20250401.
    EXPECT_EQ(counts("20250101", "20250331", "H0001"), QStringList({"20250105", "20250301", "2", "1", "0", "1"}));
    // The bounds are included.
    EXPECT_EQ(counts("20250103", "20250301", "H0001"), QStringList({"20250105", "20250301", "2", "1", "0", "1"}));
    // The period selects by visit date, not judgement date: P2's visits of 5 and 6 February count
    // although they were judged later. P7's visit of 20 January has no line, so its judgement date
    // 20250121 does not become the first date.
    EXPECT_EQ(counts("20250104", "20250209", "H0001"), QStringList({"20250210", "20250220", "1", "1", "0", "0"}));
    // Visits without lines, or none at all: six empty values, not zeros.
    EXPECT_EQ(counts("20250116", "20250125", "H0001"), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(counts("20250101", "20250331", "H0009"), QStringList({"", "", "", "", "", ""}));
}

// A TEST_P suite runs only once it is instantiated. ClassCounts is a suite of its own despite its
// base class, so it needs a line too.
QVS_BOTH_ENGINES(JudgementReports);
QVS_BOTH_ENGINES(ClassCounts);
