// The finding lines of a visit or an examinee as the judgement screens list them.
#include "JudgementFixture.h"
#include "records/clinical/RIMJUDG7T.h"

class JudgementLists : public JudgementTest {
protected:
    // Lines of the sample visit, one per class, coded "J<n>" in the order given.
    static void classLines(const QStringList& classes)
    {
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        int n = 0;
        for (const QString& c : classes)
            putLine(line(QStringLiteral("J%1").arg(++n), {{"JUGTYP", c}}));
    }
};

TEST_P(JudgementLists, JudgementFormListsTheMostSevereFirst)
{
    struct Case {
        QStringList classes, order;
    };
    const std::vector<Case> cases = {
        {{"A", "C1", "D2", "D1"}, {"D1", "D2", "C1", "A"}},
        {{"C2", "D2", "C1", "D1", "R"}, {"R", "D1", "D2", "C1", "C2"}},
        {{"A", "B", "C", "C2", "C1", "D", "D2", "D1", "R", "R1", "R2", "U", "Z"},
         {"Z", "U", "R2", "R1", "R", "D1", "D2", "D", "C1", "C2", "C", "B", "A"}},
    };
    for (const Case& c : cases) {
        classLines(c.classes);
        RIMJUDGMT r;
        ASSERT_EQ(r.ListForJudgementForm({QVS_JUDG_DAY}, ""), c.order.size());
        EXPECT_EQ(r.JUGTYP.list(), c.order) << c.classes.join(",").toStdString();
        EXPECT_EQ(r.JUGCNT.count(), c.order.size());
    }
    // Equal classes by relation code, then name, then code.
    exec("QVSOCSD", "DELETE FROM IMJUDGMT");
    putLines({line("J1", {{"JUGTYP", "B"}, {"RELCOD", "REL02"}, {"JUGNME", "가"}}),
              line("J2", {{"JUGTYP", "B"}, {"RELCOD", "REL01"}, {"JUGNME", "나"}}),
              line("J3", {{"JUGTYP", "B"}, {"RELCOD", "REL01"}, {"JUGNME", "가"}}),
              line("J4", {{"JUGTYP", "C"}, {"RELCOD", "REL09"}})});
    RIMJUDGMT r;
    ASSERT_EQ(r.ListForJudgementForm({QVS_JUDG_DAY}, ""), 4);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"J4", "J3", "J2", "J1"}));
    ASSERT_EQ(r.ListForJudgementForm({QVS_JUDG_DAY}, "J2"), 1);
}

// The judgement form compares every key part, the plain list only those given.
TEST_P(JudgementLists, JudgementFormNeedsTheWholeKeyWhereThePlainListNarrowsByWhatIsGiven)
{
    putLines({line("J1", {{"RELCOD", "REL02"}, {"REMAK2", "전송"}}), line("J2", {{"RELCOD", "REL01"}}),
              line("J3", {{"EXMSEQ", "2"}, {"RELCOD", "REL01"}}),
              line("J4", {{"ORDDAT", "20250311"}, {"PKGTYP", "02"}}), line("J5", {{"PATNUM", "P0002"}})});
    RIMJUDGMT form;
    EXPECT_EQ(form.ListForJudgementForm({"P0001", jf::kDay, "1", "1", "01", "", jf::kDay}, ""), -1);
    EXPECT_EQ(form.JUGCOD.count(), 0);

    struct Case {
        QString exmseq, orddat, jugcod, pkgtyp;
        QStringList codes;
    };
    const std::vector<Case> cases = {
        {"", "", "", "", {"J2", "J3", "J1", "J4"}},
        {"1", "", "", "", {"J2", "J1", "J4"}},
        {"", jf::kDay, "", "", {"J2", "J3", "J1"}},
        {"", "", "", "02", {"J4"}},
        {"", "", "J3", "", {"J3"}},
    };
    for (const Case& c : cases) {
        RIMJUDGMT r;
        r.ListJudgements({"P0001", jf::kDay, "1", "1", "01", c.exmseq, c.orddat}, c.jugcod, c.pkgtyp);
        EXPECT_EQ(r.JUGCOD.list(), c.codes) << c.exmseq.toStdString() << "/" << c.orddat.toStdString();
    }
    // The exchange copies a line whole: the transmission remark comes with it.
    RIMJUDGMT r;
    ASSERT_EQ(r.ListJudgements({QVS_JUDG_DAY}, "J1", ""), 1);
    EXPECT_EQ(r.REMAK2.list(), QStringList({"전송"}));
    EXPECT_EQ(texts(r.row(0)), texts(line("J1", {{"RELCOD", "REL02"}, {"REMAK2", "전송"}})));
}

TEST_P(JudgementLists, HighestClassOfARelationCodeIsItsSeverityKey)
{
    struct Case {
        QStringList classes;
        QString highest;
    };
    const std::vector<Case> cases = {
        {{"C1", "C2"}, "CX"}, {{"C1", "D2"}, "D2"}, {{"D1", "D2"}, "DX"},
        {{"R", "D1"}, "R"},   {{"C", "C2"}, "C2"},  {{}, ""},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        int n = 0;
        for (const QString& cls : c.classes)
            putLine(line(QStringLiteral("J%1").arg(++n), {{"JUGTYP", cls}, {"EXMSEQ", "2"}, {"RELCOD", "REL05"}}));
        // More severe lines of another relation code, of the first round and of
        // another examinee never count.
        putLines({line("K1", {{"JUGTYP", "Z"}, {"EXMSEQ", "2"}, {"RELCOD", "REL06"}}),
                  line("K2", {{"JUGTYP", "Z"}, {"RELCOD", "REL05"}}),
                  line("K3", {{"JUGTYP", "Z"}, {"EXMSEQ", "2"}, {"RELCOD", "REL05"}, {"PATNUM", "P0002"}})});
        RIMJUDGMT r;
        EXPECT_EQ(r.MaxJudgeClassByRelation("P0001", "01", "2", "", "REL05"), 1);
        // One element, empty when no line matched.
        EXPECT_EQ(r.JUGTYP.count(), 1) << c.classes.join(",").toStdString();
        EXPECT_EQ(r.JUGTYP[0], c.highest) << c.classes.join(",").toStdString();
        EXPECT_EQ(r.JUGTYP.list(), QStringList{c.highest}) << c.classes.join(",").toStdString();
    }
}

TEST_P(JudgementLists, ClassLetterAndWholeClassSelections)
{
    putLines({line("J1", {{"JUGTYP", "R"}, {"EXMSEQ", "2"}, {"RELCOD", "REL00"}}), line("J2", {{"JUGTYP", "R1"}}),
              line("J3", {{"JUGTYP", "R2"}, {"RELCOD", "REL01"}}), line("J4", {{"JUGTYP", "D1"}})});
    struct Case {
        bool wholeClass;
        QString jugtyp;
        QStringList codes;
    };
    const std::vector<Case> cases = {
        {false, "R", {"J1", "J3", "J2"}},
        {false, "R1", {}},
        {false, "", {"J1", "J3", "J2", "J4"}},
        {true, "R", {"J1"}},
        {true, "R1", {"J2"}},
        // The whole-class list sorts by round first.
        {true, "", {"J3", "J2", "J4", "J1"}},
    };
    for (const Case& c : cases) {
        RIMJUDGMT r;
        const int n = c.wholeClass ? r.ListByJudgeType({"P0001", jf::kDay, "1", "1", "01", "", ""}, c.jugtyp)
                                   : r.ListByJudgeClass({"P0001", jf::kDay, "1", "1", "01", "", ""}, c.jugtyp);
        EXPECT_EQ(n, c.codes.isEmpty() ? -1 : c.codes.size());
        EXPECT_EQ(r.JUGCOD.list(), c.codes) << c.wholeClass << c.jugtyp.toStdString();
    }
    // Those lists stop at REMARK.
    RIMJUDGMT r;
    r.ListByJudgeClass({QVS_JUDG_DAY}, "R");
    EXPECT_EQ(r.REMARK.count(), 2);
    EXPECT_EQ(r.EXAMYY.count(), 0);
}

TEST_P(JudgementLists, PackageListLeavesOutLinesWithoutAPackage)
{
    putLines({line("J1", {{"PKGCOD", "P01"}}), line("J2", {{"PKGCOD", ""}}), line("J3", {{"PKGCOD", " "}}),
              line("J4", {{"PKGCOD", "P02"}, {"ORDDAT", "20250311"}})});
    RIMJUDGMT all, one;
    EXPECT_EQ(all.ListByPackage({QVS_JUDG_VISIT, ""}, "", ""), 2);
    EXPECT_EQ(all.JUGCOD.list(), QStringList({"J1", "J4"}));
    EXPECT_EQ(one.ListByPackage({QVS_JUDG_VISIT, ""}, "P02"), 1);
    EXPECT_EQ(one.JUGCOD.list(), QStringList({"J4"}));
}

TEST_P(JudgementLists, ExamineesLinesOfAPeriodIncludeBothBounds)
{
    putLines({line("J1", {{"ORDDAT", "20250101"}}), line("J2", {{"ORDDAT", "20250630"}, {"EXMKND", "02"}}),
              line("J3", {{"ORDDAT", "20241231"}}), line("J4", {{"ORDDAT", "20250701"}}),
              line("J5", {{"ORDDAT", "20250301"}, {"EXMSEQ", "2"}}),
              line("J6", {{"ORDDAT", "20250301"}, {"PATNUM", "P0002"}})});
    struct Case {
        QString exmknd, exmseq;
        QStringList codes;
    };
    for (const Case& c : {Case{"", "", {"J1", "J2", "J5"}}, Case{"01", "", {"J1", "J5"}}, Case{"", "2", {"J5"}}}) {
        RIMJUDGMT r;
        r.ListPatientJudgements("20250101", "20250630", c.exmknd, c.exmseq, "P0001");
        EXPECT_EQ(r.JUGCOD.list(), c.codes);
    }
    RIMJUDGMT r;
    r.ListPatientJudgements("20250101", "20250630", "", "", "P0001");
    EXPECT_EQ(r.EXAMYY.list(), QStringList({"2025", "2025", "2025"}));
    EXPECT_EQ(r.TAGCOD.count(), 0);
}

class RoundJudgements : public JudgementLists {
protected:
    static inline const QString kDay2 = "20250601";
    static inline const QString kDay3 = "20250901";
    void SetUp() override
    {
        JudgementLists::SetUp();
        if (!ready())
            return;
        visit("P0001", "1", jf::kDay, "D");
        putLines({line("A1", {{"JUGNME", "정상"}}), line("R0", {{"JUGTYP", "R"}}), line("R2", {{"JUGTYP", "R2"}}),
                  line("R1", {{"JUGTYP", "R1"}}), line("N0", {{"JUGTYP", ""}})});
    }
    static QStringList rows(const QString& orddt2, const QString& orddt3, const QString& exmseq = "",
                            const QString& place = "", const QString& exmknd = "01")
    {
        RIMJUDGMT r;
        r.ListRoundJudgements("P0001", exmknd, exmseq, jf::kDay, orddt2, orddt3, place);
        QStringList out;
        for (int i = 0; i < r.EXMSEQ.count(); ++i)
            out << QStringList({r.EXMSEQ[i], r.PKGTYP[i], r.JUGCOD[i], r.JUGTYP[i]}).join(" ");
        return out;
    }
    static void secondRound(const QString& status)
    {
        visit("P0001", "2", kDay2, status);
        put("IMJUDG7T", {{"PATNUM", "P0001"},
                         {"EXMDAT", jf::kDay},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", "2"},
                         {"ORDDAT", kDay2},
                         {"JUGTYP", "B"},
                         {"JUGNME", "생애 판정"},
                         {"MANCOD", "M1"}});
    }
};

TEST_P(RoundJudgements, FirstRoundShowsItsReexaminationLinesUntilTheSecondRoundHasLines)
{
    // No second round yet: every classed line of the first round; a line without
    // class is in neither first-round member.
    EXPECT_EQ(rows("", ""), QStringList({"1 01 R0 R", "1 01 R1 R1", "1 01 R2 R2", "1 01 A1 A"}));

    // A received second round with its life-transition judgement but no line: the
    // re-examination lines stay, the judgement comes as a row of type "07".
    secondRound("B");
    EXPECT_EQ(rows(kDay2, ""), QStringList({"1 01 R0 R", "1 01 R1 R1", "1 01 R2 R2", "1 01 A1 A", "2 07  B"}));
    RIMJUDGMT r;
    r.ListRoundJudgements("P0001", "01", "", jf::kDay, kDay2, "");
    EXPECT_EQ(r.JUGNME.list().last(), "생애 판정");
    EXPECT_EQ(r.MANCOD.list().last(), "M1");
    EXPECT_EQ(QStringList({r.JUGCOD.list().last(), r.JUGTXT.list().last(), r.WOKCOD.list().last(),
                           r.DISCOD.list().last(), r.RELCOD.list().last(), r.TAGCOD.list().last()}),
              QStringList({"", "", "", "", "", ""}));

    // A second-round line: the re-examination lines give way, also when the second
    // round's date is not asked for; the life-transition row comes before the lines
    // of the lower package types of its round.
    putLine(line("S1", {{"EXMSEQ", "2"}, {"ORDDAT", kDay2}, {"JUGTYP", "C1"}}));
    EXPECT_EQ(rows(kDay2, ""), QStringList({"1 01 R1 R1", "1 01 A1 A", "2 07  B", "2 01 S1 C1"}));
    EXPECT_EQ(rows("", ""), QStringList({"1 01 R1 R1", "1 01 A1 A"}));

    // The third round only on its date; the round argument and the place change nothing.
    visit("P0001", "3", kDay3, "D");
    putLine(line("T1", {{"EXMSEQ", "3"}, {"ORDDAT", kDay3}}));
    EXPECT_EQ(rows(kDay2, "").size(), 4);
    EXPECT_EQ(rows(kDay2, kDay3), QStringList({"1 01 R1 R1", "1 01 A1 A", "2 07  B", "2 01 S1 C1", "3 01 T1 A"}));
    EXPECT_EQ(rows(kDay2, kDay3, "2", "DN"), rows(kDay2, kDay3));
}

TEST_P(RoundJudgements, OnlyReceivedOrJudgedVisitsContributeAndIdenticalLinesComeOnce)
{
    secondRound("A");  // reserved only
    putLine(line("S1", {{"EXMSEQ", "2"}, {"ORDDAT", kDay2}}));
    EXPECT_EQ(rows(kDay2, ""), QStringList({"1 01 R1 R1", "1 01 A1 A"}));
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C'");
    EXPECT_EQ(rows(kDay2, ""), QStringList());

    // The same line under a second checkup kind on the same date: once without a
    // kind, under its kind alone with one.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE EXMSEQ = '1'");
    exec("QVSOCSD", "DELETE FROM IMJUDGMT WHERE JUGCOD <> 'A1'");
    visit("P0001", "1", jf::kDay, "D", "H0001", "", "02");
    putLine(line("A1", {{"JUGNME", "정상"}, {"EXMKND", "02"}}));
    EXPECT_EQ(rows("", "", "", "", ""), QStringList({"1 01 A1 A"}));
    EXPECT_EQ(rows("", "", "", "", "02"), QStringList({"1 01 A1 A"}));
}

QVS_BOTH_ENGINES(JudgementLists);
QVS_BOTH_ENGINES(RoundJudgements);
