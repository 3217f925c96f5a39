/*
 * Checks how stored results are turned into candidate findings: by numeric range, by the criteria
 * of another item, by word, and by X-ray finding code. Each test builds a small rule set: packages
 * say which items belong to a visit, item rows hold the results, criteria hold the limits and
 * patterns hold the texts of the findings. A look-up then fills the columns of the RIMEXAMMT
 * object it is called on, and the tests compare these as lists. Rules that must not match are
 * stored beside the matching ones, so an extra finding fails as a missing one does.
 */
#include <algorithm>
#include "ExamFixture.h"
#include "records/master/RIMJUDGAT.h"

class JudgementLookups : public ExamTest {
protected:
    // A criterion of the year 2025, round "1": the finding jugcod of item exmcod
    // under kind type kind, with the men's and women's limits (the women's default
    // to the men's).
    void criterion(const QString& exmcod, const QString& kind, const QString& jugcod, const QString& low,
                   const QString& high, ColumnTexts given = {})
    {
        IMJUDGATRow r{.EXAMYY = "2025",
                      .CUSTCD = "H0000",
                      .EXMKND = kind,
                      .EXMSEQ = "1",
                      .EXMCOD = exmcod,
                      .JUGTYP = "B",
                      .JUGCOD = jugcod,
                      .JUGNUM = QString::number(rule_++),
                      .MALELP = low,
                      .MALEHP = high,
                      .FELELP = low,
                      .FELEHP = high,
                      .USETYP = "Y"};
        // The overrides come after the defaults, so a test can change the women's limits, the
        // customer or the round.
        setColumns(r, given);
        put("IMJUDGAT", {{"EXAMYY", r.EXAMYY},
                         {"CUSTCD", r.CUSTCD},
                         {"EXMKND", r.EXMKND},
                         {"EXMSEQ", r.EXMSEQ},
                         {"EXMCOD", r.EXMCOD},
                         {"JUGTYP", r.JUGTYP},
                         {"JUGCOD", r.JUGCOD},
                         {"JUGNUM", r.JUGNUM},
                         {"MALELP", r.MALELP},
                         {"MALEHP", r.MALEHP},
                         {"FELELP", r.FELELP},
                         {"FELEHP", r.FELEHP},
                         {"USETYP", r.USETYP}});
        // Several criteria may lead to the same finding, but its pattern is stored only once. The
        // pattern's package and work codes are made from the last two characters of the finding:
        // JLOW gives PKOW and WOW.
        if (!patterns_.contains(jugcod)) {
            patterns_ << jugcod;
            pattern(jugcod, "PK" + jugcod.right(2));
        }
    }
    static void pattern(const QString& jugcod, const QString& pkgcod)
    {
        put("IMJUDGPT", {{"JUGCOD", jugcod},
                         {"JUGNME", "name " + jugcod},
                         {"JUGTXT", "text " + jugcod},
                         {"PKGCOD", pkgcod},
                         {"WOKCOD", "W" + jugcod.right(2)},
                         {"MANCOD", "M1"},
                         {"DISCOD", "D1"},
                         {"RELCOD", "R1"},
                         {"NOXCOD", "N1"},
                         {"TAGCOD", "T1"},
                         {"JUGTYP", "X"}});
    }
    // A package line of the standard visit and the package's items (kind, order
    // type and result type per item).
    static void package(const QString& pkgcod, const QString& pkgtyp,
                        std::initializer_list<std::tuple<QString, QString, QString>> items)
    {
        // The package type is the kind under which the look-ups choose criteria for the package's
        // items, so it must match the kind given to criterion.
        visitLine("IMRESVPT", {{"PKGCOD", pkgcod}, {"PKGTYP", pkgtyp}, {"EXAMYY", "2025"}});
        for (const auto& [exmcod, ordtyp, rsltyp] : items)
            put("IMPAKGDT", {{"EXAMYY", "2025"},
                             {"EXMSEQ", "1"},
                             {"PKGCOD", pkgcod},
                             {"EXMCOD", exmcod},
                             {"ORDTYP", ordtyp},
                             {"RSLTYP", rsltyp}});
    }
    // "item/kind/finding" of each candidate row.
    static QStringList found(const RIMEXAMMT& r)
    {
        // Keeps the order of the rows, so the tests that use it check the sorting of the look-up
        // as well.
        QStringList out;
        for (int i = 0; i < r.JUGCOD.count(); ++i)
            out << r.EXMCOD[i] + "/" + r.EXMKND[i] + "/" + r.JUGCOD[i];
        return out;
    }
    static QStringList findings(const RIMEXAMMT& r)
    {
        // Sorted, so the expected codes must be written in sorted order too.
        QStringList out = r.JUGCOD.list();
        out.sort();
        return out;
    }

    // Gives each criterion of a test its own JUGNUM, even where several share item, kind and
    // round.
    int rule_ = 1;
    QStringList patterns_;
};

TEST_P(JudgementLookups, NumericResultsWithinTheLimitsOfTheirSex)
{
    // Both ends of a range belong to it, and between the men's ranges lies a gap: 20 is JLOW, 20.5
    // is JHIGH.
    criterion("N1", "01", "JLOW", "10", "20", {{"FELELP", "5"}, {"FELEHP", "15"}});
    criterion("N1", "01", "JHIGH", "20.5", "99", {{"FELELP", "15.5"}, {"FELEHP", "99"}});
    criterion("N1", "01", "JCST", "0", "100", {{"CUSTCD", "H0001"}});
    // Limits that are no number or empty match nothing and stop nothing.
    criterion("N1", "01", "JBAD", "x", "y");
    criterion("N1", "01", "JOPEN", "", "50");
    // Its limits would take in 50 or 12, but the item row is of kind 01.
    criterion("N1", "02", "JKIND", "0", "100");
    struct Case {
        QString result, sex, flag;
        QStringList codes;
    };
    // Only "M" selects the men's limits: "m" and the empty sex judge 5 by the women's 5 to 15,
    // where the men's 10 to 20 would find nothing. The flag "Y", but not "y", selects the
    // customer's criteria, and they replace the general ones: 50 then gives JCST without JHIGH.
    // Blanks around a number are dropped, but a mark or unit beside it makes the result no number,
    // so "5<" and "12mg" find nothing.
    const std::vector<Case> cases = {
        {"10", "M", "", {"JLOW"}},   {"20", "M", "", {"JLOW"}}, {"20.5", "M", "", {"JHIGH"}},
        {"9.99", "M", "", {}},       {"15", "M", "", {"JLOW"}}, {"5", "F", "", {"JLOW"}},
        {"5", "m", "", {"JLOW"}},    {"5", "", "", {"JLOW"}},   {"15.5", "F", "N", {"JHIGH"}},
        {" 12 ", "M", "", {"JLOW"}}, {"-", "M", "", {}},        {"", "M", "", {}},
        {"*5", "M", "", {}},         {"5<", "M", "", {}},       {">100", "M", "", {}},
        {"abc", "M", "", {}},        {"12mg", "M", "", {}},     {"50", "M", "Y", {"JCST"}},
        {"50", "M", "y", {"JHIGH"}},
    };
    for (const Case& c : cases) {
        // The row of the former case must go first, or it would be judged together with the new
        // one.
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        item("N1", {{"RESLT1", c.result}});
        RIMEXAMMT r;
        const int n = r.LookupRangeJudgement({VISIT}, c.sex, "N1", c.flag);
        // No match is reported as -1, not as 0.
        EXPECT_EQ(n, c.codes.isEmpty() ? -1 : int(c.codes.size())) << c.result.toStdString();
        EXPECT_EQ(findings(r), c.codes) << c.result.toStdString() << " " << c.sex.toStdString();
    }

    exec("QVSOCSD", "DELETE FROM IMEXAMMT");
    item("N1", {{"RESLT1", "12"}});
    RIMEXAMMT r;
    ASSERT_EQ(r.LookupRangeJudgement({VISIT}, "M", "N1", ""), 1);
    EXPECT_EQ(r.EXMKND[0], "01");
    EXPECT_EQ(r.RESLT1[0], "12");
    // Taken from the criterion; the pattern's own JUGTYP is "X".
    EXPECT_EQ(r.JUGTYP[0], "B");
    EXPECT_EQ(QStringList({r.JUGNME[0], r.JUGTXT[0], r.PKGCOD[0], r.WOKCOD[0], r.MANCOD[0], r.DISCOD[0], r.RELCOD[0],
                           r.NOXCOD[0], r.TAGCOD[0]}),
              QStringList({"name JLOW", "text JLOW", "PKOW", "WOW", "M1", "D1", "R1", "N1", "T1"}));
    // A cancelled row and a row of another type are not judged.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET USETYP = 'N'");
    EXPECT_EQ(RIMEXAMMT().LookupRangeJudgement({VISIT}, "M", "N1", ""), -1);
}

TEST_P(JudgementLookups, AnItemJudgedByTheCriteriaOfAnother)
{
    criterion("LCC3711B", "01", "JLDL", "130", "999");
    // The item's own criterion covers both results and must still not appear.
    criterion("L0MC3711", "01", "JOWN", "0", "999");
    item("L0MC3711", {{"RESLT1", "150"}});
    item("L0MC3711", {{"RESLT1", "160"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250410"}});
    // Only the examinee and the items: every visit of the examinee (round "2" has no
    // criteria of its own round).
    criterion("LCC3711B", "01", "JLDL2", "130", "999", {{"EXMSEQ", "2"}});
    RIMEXAMMT r;
    // The criteria are matched by round: 150 of round 1 meets JLDL and 160 of round 2 meets JLDL2.
    // Without that match each result would meet both and give four rows.
    ASSERT_EQ(r.LookupRangeJudgementByCriteriaItem({kPat, "", "", "", "", "", ""}, "M", "L0MC3711", "LCC3711B", ""), 2);
    EXPECT_EQ(findings(r), QStringList({"JLDL", "JLDL2"}));
    // The rows name the item that was measured, not the one whose criteria were used.
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"L0MC3711", "L0MC3711"}));
    RIMEXAMMT one;
    ASSERT_EQ(one.LookupRangeJudgementByCriteriaItem({VISIT}, "M", "L0MC3711", "LCC3711B", ""), 1);
    EXPECT_EQ(one.RESLT1[0], "150");
    EXPECT_EQ(RIMEXAMMT().LookupRangeJudgementByCriteriaItem({VISIT}, "M", "L0MC3711", "NONE", ""), -1);
}

TEST_P(JudgementLookups, PackageAndKind97ItemsByTheirCriteria)
{
    package("P1", "01",
            {{"N1", "1", "D"},
             {"N2", "2", "D"},
             {"OB002", "1", "D"},
             {"L0MC3711", "1", "D"},
             {"K2", "1", "D"},
             {"W1", "1", "W"},
             {"B9", "1", "D"}});
    for (const QString& c : QStringList{"N1", "N2", "OB002", "L0MC3711", "K2", "B9"})
        item(c, {{"RESLT1", "12"}});
    item("K1", {{"RESLT1", "12"}, {"KNDTYP", "97"}});
    // K2 is both a package item and of kind 97, so it is judged twice, as 01 (J6) and as 97 (J7).
    item("K2", {{"RESLT1", "12"}, {"KNDTYP", "97"}});
    item("W1", {{"RESLT1", "양성"}, {"RSLTYP", "W"}});
    item("W2", {{"RESLT1", "+"}, {"RSLTYP", "W"}, {"KNDTYP", "97"}});
    criterion("N1", "01", "J1", "0", "100");
    // N2 has a result and fitting limits, but its package line has order type 2, which the numeric
    // look-up passes over.
    criterion("N2", "01", "J2", "0", "100");
    // OB002 is left out by the look-up itself, although its package line, result and limits are
    // like those of N1.
    criterion("OB002", "01", "J3", "0", "100");
    criterion("L0MC3711", "01", "J4", "0", "100");
    criterion("K1", "97", "J5", "0", "100");
    criterion("K2", "01", "J6", "0", "100");
    criterion("K2", "97", "J7", "0", "100");
    criterion("B9", "01", "J9", "a", "b");  // a limit that is no number
    // A word criterion keeps its word in the lower limit and has no upper one.
    criterion("W1", "01", "J8", "+", "");
    criterion("W2", "97", "J10", "+", "");

    struct Case {
        const char* name;
        QString leaveOut, kind;
        QStringList rows;
    };
    // The kind narrows the package branch only: with "09" no package line is left, but K1 and K2
    // still come from the kind-97 branch. The item to leave out is dropped from both branches
    // here.
    const std::vector<Case> numeric = {
        {"all", "", "", {"K1/97/J5", "K2/01/J6", "K2/97/J7", "L0MC3711/01/J4", "N1/01/J1"}},
        {"leaving out an item", "L0MC3711", "", {"K1/97/J5", "K2/01/J6", "K2/97/J7", "N1/01/J1"}},
        {"leaving out a kind-97 item", "K1", "", {"K2/01/J6", "K2/97/J7", "L0MC3711/01/J4", "N1/01/J1"}},
        {"another package type", "", "09", {"K1/97/J5", "K2/97/J7"}},
        {"the package type", "", "01", {"K1/97/J5", "K2/01/J6", "K2/97/J7", "L0MC3711/01/J4", "N1/01/J1"}},
    };
    for (const Case& c : numeric) {
        RIMEXAMMT r;
        r.LookupPackageRangeJudgements({VISIT}, "F", c.leaveOut, "", c.kind);
        EXPECT_EQ(found(r), c.rows) << c.name;
    }
    const std::vector<Case> words = {
        {"all", "", "", {"W1/01/J8", "W2/97/J10"}},
        {"leaving out", "W1", "", {"W2/97/J10"}},
        // The kind-97 branch of the word look-up leaves nothing out.
        {"leaving out a kind-97 item", "W2", "", {"W1/01/J8", "W2/97/J10"}},
    };
    for (const Case& c : words) {
        RIMEXAMMT r;
        r.LookupPackageWordJudgements({VISIT}, "M", c.leaveOut, "", c.kind);
        EXPECT_EQ(found(r), c.rows) << c.name;
    }
    RIMEXAMMT w;
    ASSERT_EQ(w.LookupPackageWordJudgements({VISIT}, "M", "", "", ""), 2);
    // The result is returned as stored, although it was matched as "+".
    EXPECT_EQ(w.RESLT1[0], "양성");
    EXPECT_EQ(w.JUGNME[0], "name J8");

    // A package line of type "97": the same row from both branches, twice.
    package("P2", "97", {{"K1", "1", "D"}});
    RIMEXAMMT twice;
    twice.LookupPackageRangeJudgements({VISIT}, "M", "", "", "97");
    // K1 now comes from the package line and from its own kind 97, and the look-up does not merge
    // the two. K2 appears once, because its package P1 is of type 01 and drops out.
    EXPECT_EQ(found(twice), QStringList({"K1/97/J5", "K1/97/J5", "K2/97/J7"}));
}

TEST_P(JudgementLookups, WordResultsAreComparedInTheirNormalForm)
{
    package("P1", "01", {{"W1", "1", "W"}});
    // Results in other spellings are brought to these forms before the comparison, so "1+", "pos"
    // and "양성" all meet "+".
    const std::vector<std::pair<QString, QString>> words = {{"+", "JPOS"},   {"+/-", "JTRC"}, {"-", "JNEG"},
                                                            {"2+", "J2P"},   {"3+", "J3P"},   {"4+", "J4P"},
                                                            {"NEG", "JWRD"}, {"abc", "JABC"}};
    for (const auto& [word, code] : words)
        criterion("W1", "01", code, word, "");
    // Men's and women's words differ, so the finding shows which limit column was read.
    criterion("W1", "01", "JFEM", "F-ONLY", "", {{"MALELP", "M-ONLY"}});
    const std::vector<std::pair<QString, QString>> cases = {
        {"양성", "JPOS"},
        {"pos", "JPOS"},
        {"Positive", "JPOS"},
        {"+1", "JPOS"},
        {"1+", "JPOS"},
        {"+", "JPOS"},
        {"±", "JTRC"},
        {"-/+", "JTRC"},
        {"-+", "JTRC"},
        {"trace", "JTRC"},
        {"+/-", "JTRC"},
        {"음성", "JNEG"},
        {"neg", "JNEG"},
        {"Negative", "JNEG"},
        {"-", "JNEG"},
        // "NEG" stands for "-", so the criterion "NEG" is never met.
        {"NEG", "JNEG"},
        {"+2", "J2P"},
        {"2+", "J2P"},
        {"+3", "J3P"},
        {"+4", "J4P"},
        // Outside the table the result is compared as stored with the upper-cased criterion.
        {"ABC", "JABC"},
        {"abc", ""},
        {"m-only", ""},
        {"M-ONLY", "JFEM"},
        {"+5", ""}};
    for (const auto& [result, code] : cases) {
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        item("W1", {{"RESLT1", result}, {"RSLTYP", "W"}});
        RIMEXAMMT r;
        r.LookupPackageWordJudgements({VISIT}, "M", "", "", "");
        // Compares the whole list, so a result that met a second criterion would fail too.
        EXPECT_EQ(r.JUGCOD.list(), code.isEmpty() ? QStringList() : QStringList{code}) << result.toStdString();
    }
    exec("QVSOCSD", "DELETE FROM IMEXAMMT");
    item("W1", {{"RESLT1", "F-ONLY"}, {"RSLTYP", "W"}});
    RIMEXAMMT f;
    f.LookupPackageWordJudgements({VISIT}, "F", "", "", "");
    EXPECT_EQ(f.JUGCOD.list(), QStringList{"JFEM"});
}

TEST_P(JudgementLookups, TextItemsByTheirXRayFindingCodes)
{
    package("P1", "01", {{"T1", "2", "T"}});
    package("P2", "02", {{"T2", "1", "T"}});
    // The order type 2 of its package line does not matter here, in contrast to the numeric
    // package look-up.
    item("T1", {{"RSLTYP", "T"}});
    // A cancelled row still brings its finding (JT3), in contrast to LookupRangeJudgement.
    item("T2", {{"RSLTYP", "T"}, {"USETYP", "N"}});
    // In no package: this added item is judged under its own kind type, 05.
    item("T3", {{"RSLTYP", "T"}, {"ADDTYP", "Y"}, {"KNDTYP", "05"}});
    item("T4", {{"RSLTYP", "T"}});
    // Not a text item, so its X-ray finding X01 and the criterion JN lead to nothing.
    item("N1", {{"RSLTYP", "D"}});
    for (const auto& [exmcod, code] : std::vector<std::pair<QString, QString>>{
             {"T1", "X01"}, {"T1", "X02"}, {"T2", "X01"}, {"T3", "X03"}, {"N1", "X01"}})
        visitLine("IMEXRAYT", {{"EXMCOD", exmcod}, {"JUGCOD", code}});
    criterion("T1", "01", "JT1", "X01", "");
    criterion("T1", "01", "AAA111", "X02", "");
    criterion("T1", "01", "JT9", "X09", "");
    criterion("T2", "02", "JT3", "X01", "");
    criterion("T3", "05", "JT4", "X03", "");
    criterion("T1", "01", "JTW", "X01", "", {{"CUSTCD", "H0001"}});
    criterion("N1", "01", "JN", "X01", "");
    RIMEXAMMT r;
    ASSERT_EQ(r.ListTextItemJudgements({VISIT}, ""), 4);
    // AAA111 was stored after JT1 and still comes first: within an item the rows are ordered by
    // finding code.
    EXPECT_EQ(found(r), QStringList({"T1/01/AAA111", "T1/01/JT1", "T2/02/JT3", "T3/05/JT4"}));
    EXPECT_TRUE(r.RESLT1.isNull());
    EXPECT_EQ(r.JUGTXT[1], "text JT1");
    RIMEXAMMT one;
    EXPECT_EQ(one.ListTextItemJudgements({VISIT}, "T1"), 2);
    EXPECT_EQ(RIMEXAMMT().ListTextItemJudgements({VISIT}, "T4"), -1);

    // Every pattern bound to a text item, with or without a result.
    pattern("PT1", "T4");
    // The second argument is stored as PKGCOD, which here holds the item code; this link needs no
    // criterion.
    pattern("PT2", "T4");
    pattern(" ", "T4");
    RIMEXAMMT c;
    // The pattern with the blank code is passed over, so two of the three remain.
    ASSERT_EQ(c.ListTextJudgementCodes({VISIT}, "Y", "H0001", ""), 2);
    EXPECT_EQ(found(c), QStringList({"T4/01/PT1", "T4/01/PT2"}));
    // With no criterion involved, JUGTYP is the pattern's "X".
    EXPECT_EQ(c.JUGTYP.list(), QStringList({"X", "X"}));
    EXPECT_EQ(c.JUGNME[0], "name PT1");
}

QVS_BOTH_ENGINES(JudgementLookups);
