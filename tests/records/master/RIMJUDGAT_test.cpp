/*
 * Tests how limit rules are matched to a result, and how rules are listed, numbered, copied,
 * updated and deleted. Small helpers store a pattern or a rule of one fixed item, and the tests
 * then vary the limits, class, number, workplace or year. Matching and listing join rules to
 * patterns, so a test that expects hits must store the pattern as well as the rule. One test
 * inspects recorded SQL instead of stored rows, and the last one runs two writers against the same
 * numbering group.
 */
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMJUDGAT.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMOCODMT.h"
#include "support/DbFixture.h"
#include "support/RecordingSession.h"
#include "support/TwoWorkstations.h"

namespace {

// The text is built from the name, so "나" gives "나 txt" and a test can tell which pattern a joined
// text came from.
void pattern(const QString& code, const QString& name)
{
    RIMJUDGPT().Insert({.JUGCOD = code,
                        .JUGNME = name,
                        .JUGTXT = name + " txt",
                        .PKGCOD = "PK",
                        .WOKCOD = "WK",
                        .MANCOD = "MN",
                        .DISCOD = "DS",
                        .RELCOD = "RL",
                        .NOXCOD = "NX",
                        .INSCD1 = "I1",
                        .INSCD2 = "I2",
                        .TAGCOD = "TG",
                        .RSLTYP = "R",
                        .JUGTYP = "A",
                        .SELTYP = "Y",
                        .USETYP = "Y",
                        .PRNTYP = "Y"});
}

// A rule of item "C4872", kind "01", round "1", in use.
IMJUDGATRow ruleRow(const QString& jugtyp, const QString& jugcod, const QString& num, const QString& mlo,
                    const QString& mhi, const QString& flo, const QString& fhi, const QString& cust = "H0000",
                    const QString& year = "2024")
{
    // The limits arrive as text in the order men's low, men's high, women's low, women's high. An
    // empty string stands for a missing limit, and workplace and year come last because few tests
    // change them.
    return {.EXAMYY = year,
            .CUSTCD = cust,
            .EXMKND = "01",
            .EXMSEQ = "1",
            .EXMCOD = "C4872",
            .JUGTYP = jugtyp,
            .JUGCOD = jugcod,
            .JUGNUM = num,
            .MALELP = mlo,
            .MALEHP = mhi,
            .FELELP = flo,
            .FELEHP = fhi,
            .USETYP = "Y"};
}

void rule(const QString& jugtyp, const QString& jugcod, const QString& num, const QString& mlo, const QString& mhi,
          const QString& flo, const QString& fhi, const QString& cust = "H0000", const QString& year = "2024")
{
    RIMJUDGAT().Insert(ruleRow(jugtyp, jugcod, num, mlo, mhi, flo, fhi, cust, year));
}

}  // namespace

class JudgementRules : public DbTest {
protected:
    QStringList tables() const override { return {"IMJUDGAT", "IMJUDGPT", "IMOCODMT"}; }
    // The condition is pasted into the SQL as it is, and the default counts the whole table. No
    // match gives 0 here, unlike the record class, which reports -1.
    static int rows(const QString& where = "1 = 1")
    {
        return select("QVSOCSD", "SELECT JUGNUM FROM IMJUDGAT WHERE " + where).rows;
    }
    // Turns the negative "nothing found" result into an empty list, so callers compare codes
    // alone. A test that cares about the -1 itself calls MatchRules directly.
    static QStringList match(const QString& result, const QString& sex, const QString& jugtyp = {})
    {
        RIMJUDGAT r;
        if (r.MatchRules("2024", "H0000", "01", "1", "C4872", jugtyp, result, sex) < 0)
            return {};
        return r.JUGCOD.list();
    }
};

TEST_P(JudgementRules, MatchTakesTheLimitsOfTheSexWithBothBoundsIncluded)
{
    pattern("J0001", "high");
    pattern("J0002", "women only");
    // The two ranges overlap but differ, so 95 fails the men's 100 to 125 and passes the women's
    // 90 to 110. The second rule has limits for women alone.
    rule("B", "J0001", "1", "100", "125", "90", "110");
    rule("B", "J0002", "1", "", "", "0", "10");
    const struct {
        const char* result;
        const char* sex;
        QStringList codes;
    } cases[] = {
        {"100", "M", {"J0001"}},          // low bound
        {"125", "M", {"J0001"}},          // high bound
        {"125.01", "M", {}},
        {"95", "M", {}},                  // inside the women's limits only
        {"95", "F", {"J0001"}},
        {"95", "", {"J0001"}},            // anything but "M" takes the women's limits
        {"95", "m", {"J0001"}},
        {"5", "M", {}},                   // empty men's limits never match
        {"5", "F", {"J0002"}},
        {"", "F", {}},                    // empty result
        {" 100 ", "M", {"J0001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.result) + "/" + c.sex);
        EXPECT_EQ(match(c.result, c.sex), c.codes);
    }
}

TEST_P(JudgementRules, AWordOrAnEmptyResultMatchesNothingAndAWordLimitSkipsOnlyItsRule)
{
    pattern("J0001", "numeric");
    pattern("J0002", "word");
    // Each sex meets an unusable limit in the third rule: "high" for men and "9,5" for women. The
    // result 5 must still find J0001 both times, so one bad limit may not fail the whole query.
    rule("B", "J0001", "1", "1", "9", "1", "9");
    rule("A", "J0002", "1", "NEGATIVE", "", "NEGATIVE", "");  // a word rule of the same item
    rule("C", "J0002", "2", "1", "high", "1", "9,5");          // mistyped high limits
    EXPECT_EQ(match("5", "M"), QStringList({"J0001"}));
    EXPECT_EQ(match("5", "F"), QStringList({"J0001"}));
    // None of these converts to a plain number, not even "<5" or "1,000". Both match methods must
    // answer -1 instead of throwing.
    for (const char* result : {"NEGATIVE", "5 mg", "-", "*", "<5", "1,000"}) {
        SCOPED_TRACE(result);
        RIMJUDGAT r;
        EXPECT_EQ(r.MatchRules("2024", "H0000", "01", "1", "C4872", "", result, "M"), -1);
        EXPECT_EQ(r.MatchAllRules("2024", "H0000", "01", "1", "C4872", result, "F"), -1);
    }
}

TEST_P(JudgementRules, TheGreatestClassComesFirstThenThePatternName)
{
    pattern("J0001", "나");
    pattern("J0002", "가");
    pattern("J0003", "다");
    // Stored out of order on purpose. D2 sorts ahead of C1, and within C1 the name "가" of J0002
    // comes before "다" of J0003.
    rule("C1", "J0003", "1", "0", "10", "0", "10");
    rule("D2", "J0001", "1", "0", "10", "0", "10");
    rule("C1", "J0002", "1", "0", "10", "0", "10");
    rule("D2", "J9999", "1", "0", "10", "0", "10");  // no pattern: never matches
    RIMJUDGAT r;
    // Four rules contain 5, but J9999 has no pattern to join, which leaves three.
    ASSERT_EQ(r.MatchRules("2024", "H0000", "01", "1", "C4872", "", "5", "M"), 3);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"J0001", "J0002", "J0003"}));
    EXPECT_EQ(r.JUGTYP.list(), QStringList({"D2", "C1", "C1"}));
    EXPECT_EQ(r.JUGTXT.list(), QStringList({"나 txt", "가 txt", "다 txt"}));
    EXPECT_EQ(r.TAGCOD[0], "TG");
    // A given class narrows the match to that class and keeps the name order, so J0001 of D2
    // disappears.
    EXPECT_EQ(match("5", "M", "C1"), QStringList({"J0002", "J0003"}));
    RIMJUDGAT all;
    ASSERT_EQ(all.MatchAllRules("2024", "H0000", "01", "1", "C4872", "5", "F"), 3);
    EXPECT_EQ(all.JUGNME.list(), QStringList({"나", "가", "다"}));
    // MatchAllRules does not fill the pattern text; code that needs it has to use MatchRules,
    // which does.
    EXPECT_TRUE(all.JUGTXT.isNull());
    EXPECT_EQ(all.MatchAllRules("2024", "W0001", "01", "1", "C4872", "5", "F"), -1);  // other rule set
}

TEST_P(JudgementRules, ListRulesNeedsThePatternAndTheKindCode)
{
    // ListRules takes the kind's name from this code row, and a rule whose kind has no such row is
    // left out.
    RIMOCODMT().Insert({.GRPCOD = "KND", .DTLCOD = "01", .DTLNME = "일반", .DTLSEQ = "001", .USETYP = "Y"});
    pattern("J0001", "high");
    rule("B", "J0001", "1", "1", "2", "3", "4");
    rule("B", "J0001", "2", "5", "6", "7", "8");
    rule("B", "J9999", "1", "1", "2", "3", "4");  // no pattern
    IMJUDGATRow noKind = ruleRow("B", "J0001", "1", "", "", "", "");
    // Kind is part of the key, so this copy of number "1" does not collide with the first rule.
    // Kind "99" has no code row, so of the four stored rules two are listed.
    noKind.EXMKND = "99";
    RIMJUDGAT().Insert(noKind);
    RIMJUDGAT r;
    ASSERT_EQ(r.ListRules("2024"), 2);
    EXPECT_EQ(r.JUGNUM.list(), QStringList({"1", "2"}));
    EXPECT_EQ(r.KNDNME[0], "일반");
    EXPECT_EQ(r.JUGNME[1], "high");
    EXPECT_EQ(r.FELEHP[1], "8");
    EXPECT_EQ(r.ListRules("2024", "W0001"), -1);
    EXPECT_EQ(r.ListRules("2023", "H0000"), -1);
    EXPECT_EQ(RIMJUDGAT().ListRules("2024", "H0000", "01", "1", "C4872", "B", "J0001"), 2);
}

TEST_P(JudgementRules, NumberingStartsAtOneAndFollowsTheGroupMaximum)
{
    RIMJUDGAT m;
    // The maximum of an empty group still comes back as one row with an empty value. The return
    // value 1 therefore does not mean that the group has rules.
    EXPECT_EQ(m.MaxRuleNumber("2024", "H0000", "01", "1", "C4872", "B", "J0001"), 1);
    EXPECT_EQ(m.JUGNUM.text(), "");
    RIMJUDGAT r;
    // InsertNextNumber leaves the number it drew in JUGNUM of the object, which is how the caller
    // learns the key of the new row.
    r.InsertNextNumber(ruleRow("B", "J0001", "", "1", "2", "3", "4"));
    EXPECT_EQ(r.JUGNUM.text(), "1");
    // Leaves a gap after 1. The next number follows the highest one, 9, and becomes 10; the free
    // numbers 2 to 8 are not filled.
    rule("B", "J0001", "9", "", "", "", "");
    r.InsertNextNumber(ruleRow("B", "J0001", "7", "1", "2", "3", "4"));  // the row's number is not used
    EXPECT_EQ(r.JUGNUM.text(), "10");
    r.InsertNextNumber(ruleRow("C", "J0001", "", "1", "2", "3", "4"));
    EXPECT_EQ(r.JUGNUM.text(), "1");  // another group
    RIMJUDGAT k;
    ASSERT_EQ(k.SelectByKey("2024", "H0000", "01", "1", "C4872", "B", "J0001", "10"), 1);
    EXPECT_EQ(k.FELEHP.text(), "4");
    EXPECT_TRUE(k.EXAMYY.isNull());
    // The plain insert draws no number of its own, so an empty one is refused with a conversion
    // error.
    EXPECT_THROW(rule("B", "J0001", "", "", "", "", ""), db::ConversionError);
}

TEST_P(JudgementRules, CopyDefaultRulesGivesAWorkplaceItsOwnSet)
{
    // Two of these four rules are the 2024 defaults under H0000. The other year and the other
    // workplace must neither be copied nor be touched by the later delete.
    rule("B", "J0001", "1", "1", "2", "3", "4");
    rule("C", "J0002", "3", "5", "6", "7", "8");
    rule("B", "J0001", "1", "0", "0", "0", "0", "H0000", "2023");
    rule("B", "J0001", "1", "0", "0", "0", "0", "W0002");
    // Marks the entry stamp of the source rows, so that ADMIN on the copies proves a fresh stamp
    // rather than a copied one.
    exec("QVSOCSD", "UPDATE IMJUDGAT SET ENTDAT = 'old', ENTEID = 'old'");
    G_UserId = "ADMIN";
    RIMJUDGAT().CopyDefaultRules("2024", "W0001");
    auto rs = select("QVSOCSD",
                     "SELECT JUGCOD, JUGNUM, MALELP, FELEHP, USETYP, ENTEID, EDITID, EDITIP FROM IMJUDGAT "
                     "WHERE CUSTCD = 'W0001' AND EXAMYY = '2024' ORDER BY JUGCOD");
    ASSERT_EQ(rs.rows, 2);
    // The column comes first and the row second: at(1, 1) is JUGNUM of the second row, J0002,
    // whose number 3 is kept by the copy.
    EXPECT_EQ(rs.at(1, 1), "3");
    EXPECT_EQ(rs.at(2, 1), "5");
    EXPECT_EQ(rs.at(3, 1), "8");
    EXPECT_EQ(rs.at(4, 0), "Y");
    EXPECT_EQ(rs.at(5, 0), "ADMIN");
    EXPECT_EQ(rs.at(7, 0), "10.1.2.3");
    RIMJUDGAT().CopyDefaultRules("2022", "W0001");  // a year without default rules
    EXPECT_EQ(rows("CUSTCD = 'W0001'"), 2);
    // A repeated copy fails instead of merging or overwriting. The workplace's rules have to be
    // deleted before the defaults can be copied again.
    EXPECT_THROW(RIMJUDGAT().CopyDefaultRules("2024", "W0001"), db::DbError);  // already has them
    RIMJUDGAT().DeleteWorkplaceRules("2024", "W0001");
    EXPECT_EQ(rows("CUSTCD = 'W0001'"), 0);
    // The four rules stored at the start are still there.
    EXPECT_EQ(rows(), 4);
}

TEST_P(JudgementRules, UpdateSetsLimitsAndDeleteNeedsTheWholeKey)
{
    rule("B", "J0001", "1", "1", "2", "3", "4");
    rule("B", "J0001", "2", "1", "2", "3", "4");
    rule("C", "J0002", "1", "1", "2", "3", "4");
    // Same key as the second rule, so its limits and use flag change while the numbers 1 and C
    // stay separate rows.
    IMJUDGATRow changed = ruleRow("B", "J0001", "2", "10", "20", "30", "40");
    changed.USETYP = "N";
    RIMJUDGAT().Update(changed);
    RIMJUDGAT r;
    ASSERT_EQ(r.SelectByKey("2024", "H0000", "01", "1", "C4872", "B", "J0001", "2"), 1);
    EXPECT_EQ(r.MALELP.text(), "10");
    EXPECT_EQ(r.USETYP.text(), "N");
    // Any empty key part would widen the delete: refused, nothing deleted.
    const QStringList key = {"C4872", "B", "J0001", "1"};
    // Blanks one of the last four key parts per round and keeps the others valid, so each refusal
    // can be traced to that part.
    for (int i = 0; i < key.size(); ++i) {
        QStringList k = key;
        k[i].clear();
        SCOPED_TRACE(i);
        EXPECT_THROW(RIMJUDGAT().Delete("2024", "H0000", "01", "1", k[0], k[1], k[2], k[3]), db::DbError);
    }
    EXPECT_EQ(rows(), 3);
    RIMJUDGAT().Delete("2024", "H0000", "01", "1", "C4872", "B", "J0001", "1");
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(RIMJUDGAT().SelectByKey("2024", "H0000", "01", "1", "C4872", "B", "J0001", "1"), -1);
}

QVS_BOTH_ENGINES(JudgementRules);

TEST(JudgementRulesText, EveryEngineConvertsLimitsAndResultSafely)
{
    resetTestSettings();
    for (auto [engine, conversion] : {std::pair{db::Engine::Oracle, "DEFAULT NULL ON CONVERSION ERROR"},
                                      std::pair{db::Engine::TSql, "TRY_CAST("}}) {
        auto log = recordStatements(engine);
        // Nothing is stored here; the call is made for the statement text that the session
        // records.
        RIMJUDGAT().MatchRules("2024", "H0000", "01", "1", "C4872", "", "5", "M");
        const QString sql = log->last().sql;
        EXPECT_EQ(sql.count(conversion), 4) << sql.toStdString();
        EXPECT_TRUE(sql.contains("A.MALELP")) << sql.toStdString();
        // For "M" the women's low limit does not appear in the statement at all, so a mistyped
        // value there cannot affect a man's match.
        EXPECT_FALSE(sql.contains("FELELP")) << sql.toStdString();
    }
    // Drops the recording sessions so that they do not stay registered after this test.
    db::Databases::clear();
}

// Reuses the tables and helpers under a separate suite name, so the two-writer test can be
// instantiated on its own.
class RuleNumbering : public JudgementRules {};

TEST_P(RuleNumbering, TwoWorkstationsAddingToOneGroupDrawDistinctNumbers)
{
    constexpr int kEach = 25;
    const QString failure = runOnTwoWorkstations([](int ws) {
        // The workstation number goes into the men's low limit, which lets the final check tell
        // whose rule a row is. If both writers drew the same number, they would compete for one
        // key.
        for (int i = 0; i < kEach; ++i)
            RIMJUDGAT().InsertNextNumber(ruleRow("B", "J0001", "", QString::number(ws), "", "", ""));
    });
    EXPECT_EQ(failure, "");
    auto rs = select("QVSOCSD", "SELECT JUGNUM FROM IMJUDGAT ORDER BY JUGNUM");
    ASSERT_EQ(rs.rows, 2 * kEach);
    // With 25 rules from each side the sorted numbers must be exactly 1 to 50. A duplicate or a
    // gap shifts a value away from i + 1.
    for (int i = 0; i < rs.rows; ++i)
        EXPECT_EQ(rs.at(0, i).toDouble(), i + 1);
    EXPECT_EQ(rows("MALELP = '1'"), kEach);  // both workstations wrote all their rules
}

QVS_BOTH_ENGINES(RuleNumbering);
