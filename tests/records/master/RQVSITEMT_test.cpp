/*
 * Checks the item master records: keyed reads, filtered and ordered lists, writes of all or some
 * columns, print sequences and the copy between two databases. Most tests insert rows built by
 * fullRow, act through RQVSITEMT and read the result back through the record or, with stored(), by
 * plain SQL. Print sequences are worked out from the rows already stored for the year and group,
 * so the inserts before a call decide the expected number. One test only records the SQL sent, and
 * the last one numbers items from two workstations at once.
 */
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RQVSITEMT.h"
#include "support/DbFixture.h"
#include "support/RecordingSession.h"
#include "support/Rows.h"
#include "support/TwoWorkstations.h"
#include <QMap>

namespace {

using ItemRow = QVSITEMTRow;
using Values = QMap<QString, QString>;

// Every column of QVSITEMT but the transmission codes with a distinct value, so that a lost column shows.
ItemRow fullRow(const QString& year, const QString& code, ColumnTexts given = {})
{
    // The defaults matter to the lists: the item is in use, of result type D and at place 001 of
    // print group G1. A test overrides only what it is about, and changing a default here shifts
    // the expected rows of several tests.
    ItemRow r{.EXAMYY = year,
          .EXMCOD = code,
          .EXMNMK = code + " name",
          .EXMNME = code + " name2",
          .SLIPCD = "S1",
          .ROOMCD = "R1",
          .EXMAMT = "12000",
          .INSAMT = "8000",
          .NATAMT = "500",
          .MALELP = "1",
          .MALEHP = "10",
          .FELELP = "2",
          .FELEHP = "20",
          .MALELB = "3",
          .MALEHB = "30",
          .FELELB = "4",
          .FELEHB = "40",
          .RSTUNT = "mg/dL",
          .RSLTYP = "D",
          .USETYP = "Y",
          .ADDTYP = "Y",
          .REQTYP = "N",
          .INSCOD = "1234",
          .CHATYP = "Y",
          .FLMTYP = "Y",
          .SPCCOD = "SP",
          .TUBCOD = "TB",
          .PRNGRP = "G1",
          .PRNSEQ = "001",
          .EXMTYP = "Y",
          .EMGTYP = "N"};
    // Applied last, so that the given texts replace the defaults.
    return setColumns(r, given);
}

void insertItem(const QString& year, const QString& code, ColumnTexts given = {}, const QString& place = {})
{
    RQVSITEMT().Insert(fullRow(year, code, given), place);
}

}  // namespace

class ItemMaster : public DbTest {
protected:
    // The two further tables serve the joined lists: IMOCODMT gives the print group names,
    // IMJUDGAT the rules to count.
    QStringList tables() const override { return {"QVSITEMT", "IMOCODMT", "IMJUDGAT"}; }

    // The data columns of one stored row, by name.
    static Values stored(const QString& database, const QString& year, const QString& code)
    {
        auto rs =
            select(database, "SELECT " + QVSITEMT.columnList() + " FROM QVSITEMT WHERE EXAMYY = :Y AND EXMCOD = :C",
                   {{"Y", db::Value::fromText(year)}, {"C", db::Value::fromText(code)}});
        Values v;
        // A missing row gives an empty map, and looking up a column in it gives an empty text, so
        // a check against an expected value fails plainly.
        if (rs.rows == 1)
            for (const QString& c : QVSITEMT.dataColumns())
                v[c] = rs.at(rs.indexOf(c), 0);
        return v;
    }
};

TEST_P(ItemMaster, SelectByKeyReadsTheRowAndAMissingKeyLeavesTheFields)
{
    insertItem("2024", "C4872");
    RQVSITEMT r;
    // The miss comes first, on a fresh record, so that a null field shows the failed read stored
    // nothing.
    EXPECT_EQ(r.SelectByKey("2024", "C9999"), -1);
    EXPECT_TRUE(r.EXMNMK.isNull());
    ASSERT_EQ(r.SelectByKey("2024", "C4872"), 1);
    EXPECT_EQ(r.EXMNMK.text(), "C4872 name");
    EXPECT_EQ(r.MALELB.text(), "3");
    EXPECT_EQ(r.EXMAMT.text(), "12000");
    EXPECT_EQ(r.NATAMT.text(), "500");
    EXPECT_EQ(r.EMGTYP.text(), "N");
    EXPECT_TRUE(r.EXAMYY.isNull());  // the year is the argument, not read back
    // Compared with a row of empty year for the same reason.
    EXPECT_EQ(r.row(), fullRow("", "C4872"));
    // fullRow gives none of these columns, so Insert must have stamped them itself. Index 1 is
    // ENTEID, 4 is EDITIP, and ENTDAT is a text of 15 characters.
    auto rs = select("QVSOCSD", "SELECT ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP FROM QVSITEMT");
    EXPECT_EQ(rs.at(1, 0), "TESTER");
    EXPECT_EQ(rs.at(4, 0), "10.1.2.3");
    EXPECT_EQ(rs.at(0, 0).size(), 15);
}

TEST_P(ItemMaster, UpdateRewritesItsThirtyColumnsAndLeavesTheTransmissionCodes)
{
    insertItem("2024", "A1");
    exec("QVSOCSD", "UPDATE QVSITEMT SET RLTCOD = 'R9', INSCD2 = 'I9'");
    // RLTCOD and INSCD2 are handed over as "lost" to show that Update ignores them even when the
    // row carries them.
    RQVSITEMT().Update(fullRow(
        "2024", "A1", {{"EXMNMK", "new"}, {"FELEHB", "99"}, {"NATAMT", "0"}, {"RLTCOD", "lost"}, {"INSCD2", "lost"}}));
    const Values s = stored("QVSOCSD", "2024", "A1");
    EXPECT_EQ(s["EXMNMK"], "new");
    EXPECT_EQ(s["FELEHB"], "99");
    EXPECT_EQ(s["NATAMT"], "0");
    EXPECT_EQ(s["RLTCOD"], "R9");
    EXPECT_EQ(s["INSCD2"], "I9");
}

TEST_P(ItemMaster, AmountsMustBeWholeNumbersAndNothingIsWrittenOtherwise)
{
    insertItem("2024", "A1");
    // Empty and blank texts are refused like fractions and grouped digits, so a missing amount is
    // not taken for zero.
    for (const char* bad : {"", "1.5", "1,000", "abc", " "}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(insertItem("2024", "B1", {{"NATAMT", bad}}), db::ConversionError);
        EXPECT_THROW(RQVSITEMT().UpdateAmounts("2024", "A1", bad, "1"), db::ConversionError);
        EXPECT_THROW(RQVSITEMT().UpdateAmounts("2024", "A1", "1", bad), db::ConversionError);
    }
    EXPECT_EQ(RQVSITEMT().SelectByKey("2024", "B1"), -1);
    // Negative and zero amounts pass. NATAMT is not an argument and keeps the 500 of fullRow.
    RQVSITEMT().UpdateAmounts("2024", "A1", "-300", "0");
    const Values s = stored("QVSOCSD", "2024", "A1");
    EXPECT_EQ(s["EXMAMT"], "-300");
    EXPECT_EQ(s["INSAMT"], "0");
    EXPECT_EQ(s["NATAMT"], "500");
}

TEST_P(ItemMaster, MaxPrintSequenceIsTheNumericMaximumOfTheGroup)
{
    RQVSITEMT e;
    // The maximum over no rows still comes back as one row, with an empty PRNSEQ. The result 1
    // therefore does not tell that the group has items.
    EXPECT_EQ(e.MaxPrintSequence("2024", "", "G1"), 1);
    EXPECT_EQ(e.PRNSEQ.text(), "");
    insertItem("2024", "A1", {{"PRNSEQ", "009"}});
    insertItem("2024", "A2", {{"PRNSEQ", "010"}});
    // A3 and A4 carry higher numbers in another group and another year, so a missing filter would
    // show as 50 or 70.
    insertItem("2024", "A3", {{"PRNSEQ", "050"}, {"PRNGRP", "G2"}});
    insertItem("2023", "A4", {{"PRNSEQ", "070"}});
    RQVSITEMT r;
    EXPECT_EQ(r.MaxPrintSequence("2024", "", "G1"), 1);
    // "010" comes back as "10": the maximum is a number, and whoever stores a following one has to
    // pad it to three digits again.
    EXPECT_EQ(r.PRNSEQ.text(), "10");
    // A code given here restricts the maximum to that item, it does not leave the item out: A1
    // yields its own 9 although A2 has 10.
    EXPECT_EQ(r.MaxPrintSequence("2024", "A1", "G1"), 1);
    EXPECT_EQ(r.PRNSEQ.text(), "9");
}

TEST_P(ItemMaster, ListByNameOrCodeMatchesAnywhereAndOnlyItemsInUse)
{
    insertItem("2024", "C4872", {{"EXMNMK", "혈당"}, {"PRNSEQ", "002"}});
    // The text stands in the middle of the second name, so both name columns must be searched, and
    // not only from their start. Sequence 001 puts this item before C4872, against the order of
    // codes.
    insertItem("2024", "G2101", {{"EXMNME", "공복 혈당 2"}, {"PRNSEQ", "001"}, {"ADDTYP", "N"}});
    insertItem("2024", "X0001", {{"EXMNMK", "혈당"}, {"USETYP", "N"}});
    insertItem("2023", "C4872", {{"EXMNMK", "old"}});
    RQVSITEMT r;
    ASSERT_EQ(r.ListByNameOrCode("2024", "혈당", ""), 2);
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"G2101", "C4872"}));  // print order
    ASSERT_EQ(r.ListByNameOrCode("2024", "487", ""), 1);
    // The last argument filters on ADDTYP, which is N for G2101.
    ASSERT_EQ(r.ListByNameOrCode("2024", "", "Y"), 1);
    EXPECT_EQ(r.EXMCOD[0], "C4872");
    // An empty year takes in all years: C4872 twice and G2101.
    ASSERT_EQ(r.ListByNameOrCode("", "", ""), 3);
    EXPECT_FALSE(r.EXMCOD.list().contains("X0001"));
    EXPECT_EQ(r.ListByNameOrCode("2024", "nothing", ""), -1);
}

TEST_P(ItemMaster, ListWithPrintGroupJoinsTheGroupNameAndFiltersByFlag)
{
    RIMOCODMT().Insert({.GRPCOD = "EPG", .DTLCOD = "G1", .DTLNME = "혈액", .DTLSEQ = "001", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "EPG", .DTLCOD = "G2", .DTLNME = "소변", .DTLSEQ = "002", .USETYP = "Y"});
    insertItem("2024", "A1", {{"PRNGRP", "G1"}, {"PRNSEQ", "002"}, {"EMGTYP", "N"}, {"EXMNMK", "b"}});
    insertItem("2024", "A2", {{"PRNGRP", "G1"}, {"PRNSEQ", "001"}, {"EMGTYP", "Y"}, {"ADDTYP", "N"},
                              {"EXMNMK", "c"}});
    insertItem("2024", "A3", {{"PRNGRP", "G2"}, {"PRNSEQ", "001"}, {"EMGTYP", "Y"}, {"REQTYP", "Y"},
                              {"EXMTYP", "N"}, {"EXMNMK", "a"}, {"USETYP", "N"}});
    // The join drops this item from every list below, even from those without a filter.
    insertItem("2024", "A4", {{"PRNGRP", "G9"}});  // group without a code row
    RQVSITEMT r;
    ASSERT_EQ(r.ListWithPrintGroup("2024", "", "", "", "", "PRN"), 3);
    // Ordered by group and, within it, by PRNSEQ: A2 has 001, A1 has 002.
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"A2", "A1", "A3"}));
    EXPECT_EQ(r.PRNNME.list(), QStringList({"혈액", "혈액", "소변"}));
    EXPECT_EQ(r.NATAMT[0], "500");
    // The flag names the column that must be Y: ADD drops A2, REQ keeps only A3, EXM drops A3. An
    // unknown flag such as XYZ filters nothing, so there only the use argument removes A3. Order
    // EMG puts the items with EMGTYP Y first; NME follows the names a, b, c of A3, A1 and A2.
    const struct {
        const char* flag;
        const char* use;
        const char* order;
        QStringList codes;
    } cases[] = {
        {"ADD", "", "COD", {"A1", "A3"}},
        {"REQ", "", "", {"A3"}},
        {"EXM", "", "NME", {"A1", "A2"}},
        {"XYZ", "Y", "NME", {"A1", "A2"}},
        {"", "", "EMG", {"A2", "A3", "A1"}},
        {"", "", "NME", {"A3", "A1", "A2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + "/" + c.use + "/" + c.order);
        RQVSITEMT l;
        ASSERT_EQ(l.ListWithPrintGroup("2024", "", "", c.flag, c.use, c.order), int(c.codes.size()));
        EXPECT_EQ(l.EXMCOD.list(), c.codes);
    }
    // The second and third arguments narrow the list to one item or one print group.
    ASSERT_EQ(r.ListWithPrintGroup("2024", "", "G2", "", "", ""), 1);
    ASSERT_EQ(r.ListWithPrintGroup("2024", "A1", "", "", "", ""), 1);
}

TEST_P(ItemMaster, ListWithRuleCountCountsTheWorkplaceRulesOfJudgedItems)
{
    insertItem("2024", "N1", {{"PRNSEQ", "001"}});
    insertItem("2024", "N2", {{"PRNSEQ", "002"}});
    // N3 is kept out by FLMTYP N. T1 is listed only when the last argument asks for result type T.
    insertItem("2024", "N3", {{"FLMTYP", "N"}});
    insertItem("2024", "T1", {{"RSLTYP", "T"}});
    // num keeps several rules of one item apart; the other columns are the same in each rule.
    auto rule = [&](const char* cust, const char* item, const char* num) {
        exec("QVSOCSD",
             QString("INSERT INTO IMJUDGAT (EXAMYY, CUSTCD, EXMKND, EXMSEQ, EXMCOD, JUGTYP, JUGCOD, JUGNUM) "
                     "VALUES ('2024', '%1', '01', '1', '%2', 'A', 'AAA111', %3)")
                 .arg(cust, item, num));
    };
    rule("H0000", "N1", "1");
    rule("H0000", "N1", "2");
    rule("W0001", "N2", "1");
    RQVSITEMT r;
    ASSERT_EQ(r.ListWithRuleCount("2024", "H0000", "", "", ""), 2);
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"N1", "N2"}));
    // The only rule of N2 belongs to W0001, so under H0000 it is listed with 0 and not dropped.
    EXPECT_EQ(r.JUGCNT.list(), QStringList({"2", "0"}));
    ASSERT_EQ(r.ListWithRuleCount("2024", "W0001", "", "", ""), 2);
    EXPECT_EQ(r.JUGCNT.list(), QStringList({"0", "1"}));
    ASSERT_EQ(r.ListWithRuleCount("2024", "H0000", "", "", "T"), 1);
    EXPECT_EQ(r.EXMCOD[0], "T1");
}

TEST_P(ItemMaster, NarrowUpdatesStampNothingAndDeleteRemovesTheRow)
{
    insertItem("2024", "A1");
    exec("QVSOCSD", "UPDATE QVSITEMT SET EDTDAT = 'old', EDITID = 'old'");
    // The columns this update must leave alone carry "lost". For NATAMT that is not even a number,
    // so the call would throw if it converted the amount.
    RQVSITEMT().UpdateConversionColumns({.EXAMYY = "2024",
                                         .EXMCOD = "A1",
                                         .EXMNMK = "lost",
                                         .NATAMT = "lost",
                                         .MALELP = "0.5",
                                         .MALEHP = "1.5",
                                         .FELELP = "0.4",
                                         .FELEHP = "1.4",
                                         .RSTUNT = "g",
                                         .RSLTYP = "W",
                                         .INSCOD = "9999",
                                         .PRNSEQ = "lost"});
    RQVSITEMT().UpdatePrintSequence("2024", "A1", "007");
    Values s = stored("QVSOCSD", "2024", "A1");
    EXPECT_EQ(s["INSCOD"], "9999");
    EXPECT_EQ(s["FELEHP"], "1.4");
    EXPECT_EQ(s["RSLTYP"], "W");
    EXPECT_EQ(s["PRNSEQ"], "007");
    EXPECT_EQ(s["NATAMT"], "500");
    EXPECT_EQ(s["EXMNMK"], "A1 name");  // only the named columns are written
    // The marker set above survives both updates: neither stamps the row.
    auto rs = select("QVSOCSD", "SELECT EDTDAT, EDITID FROM QVSITEMT");
    EXPECT_EQ(rs.at(0, 0), "old");
    RQVSITEMT().Delete("2024", "A1");
    EXPECT_EQ(RQVSITEMT().SelectByKey("2024", "A1"), -1);
}

TEST_P(ItemMaster, AppendToPrintGroupPutsTheItemLastInItsGroup)
{
    insertItem("2024", "A1", {{"PRNSEQ", "009"}});
    insertItem("2024", "A2", {{"PRNSEQ", "010"}});
    insertItem("2024", "A3", {{"PRNSEQ", "010"}, {"PRNGRP", "G2"}});
    RQVSITEMT r;
    // The highest number among the other items of G1 is 010 of A2, so A1 gets 011.
    r.AppendToPrintGroup("2024", "A1");
    EXPECT_EQ(r.PRNSEQ.text(), "011");
    r.AppendToPrintGroup("2024", "A1");  // its own number does not count
    EXPECT_EQ(r.PRNSEQ.text(), "011");
    // A3 is alone in G2; with nothing else to count, its 010 falls back to 001.
    r.AppendToPrintGroup("2024", "A3");
    EXPECT_EQ(r.PRNSEQ.text(), "001");
    EXPECT_EQ(stored("QVSOCSD", "2024", "A3")["PRNSEQ"], "001");
}

// The field-database exchange: list on one side, look up and write on the other.
TEST_P(ItemMaster, ExchangeCopyCarriesEveryColumn)
{
    // The place codes work together with this name: rows written under "DO" are read below from
    // QVSOCSD, those under "DN" from QVSOCSC.
    G_DbName = "QVSOCS";
    insertItem("2024", "A1", {}, "DO");
    // Unlike RQVSITEMT::Update, the exchange must carry these two codes, so they need values
    // before the copy.
    exec("QVSOCSD", "UPDATE QVSITEMT SET RLTCOD = 'R1', INSCD2 = 'I1'");
    // The first run finds no row on the target side and inserts; the second finds it and updates.
    // Two runs therefore cover both writes.
    auto exchange = [] {
        RQVSITEMT l;
        // With nothing to list, n is -1 and the loop does not run.
        const int n = l.ListByNameOrCode("", "", "", "DO");
        for (int i = 0; i < n; ++i) {
            RQVSITEOT o;
            auto f = [&](const db::Field& x) { return x[i]; };
            const bool found = o.SelectByKey(f(l.EXAMYY), f(l.EXMCOD), "DN") > 0;
            auto write = found ? &RQVSITEOT::Update : &RQVSITEOT::Insert;
            (o.*write)(l.row(i), "DN");
        }
    };
    exchange();
    EXPECT_EQ(stored("QVSOCSC", "2024", "A1"), stored("QVSOCSD", "2024", "A1"));
    // Changes texts, an amount and both transmission codes, so that the update branch has a
    // difference of each kind to carry over.
    exec("QVSOCSD", "UPDATE QVSITEMT SET MALEHB = '77', EMGTYP = 'Y', NATAMT = 900, RLTCOD = 'R2', INSCD2 = 'I2'");
    exchange();
    const Values field = stored("QVSOCSC", "2024", "A1");
    EXPECT_EQ(field, stored("QVSOCSD", "2024", "A1"));
    EXPECT_EQ(field["NATAMT"], "900");
    EXPECT_EQ(field["INSCD2"], "I2");
    RQVSITEOT o;
    ASSERT_EQ(o.SelectByKey("2024", "A1", "DN"), 1);
    EXPECT_EQ(o.MALEHB.text(), "77");
    EXPECT_EQ(o.RLTCOD.text(), "R2");
}

QVS_BOTH_ENGINES(ItemMaster);

TEST(ItemMasterText, PrintSequenceCastFollowsTheDialect)
{
    resetTestSettings();
    // Only the SQL text is checked here: the cast to a number has to name a type of the engine at
    // hand.
    for (auto [engine, cast] : {std::pair{db::Engine::Oracle, "AS INTEGER"}, std::pair{db::Engine::TSql, "AS BIGINT"}}) {
        auto log = recordStatements(engine);
        RQVSITEMT().MaxPrintSequence("2024", "", "G1");
        EXPECT_TRUE(log->last().sql.contains(cast)) << log->last().sql.toStdString();
    }
    // Drops the recording session, so that a later test does not pick it up.
    db::Databases::clear();
}

class PrintSequenceNumbering : public ItemMaster {};

TEST_P(PrintSequenceNumbering, TwoWorkstationsAddingToOneGroupGetDistinctSequences)
{
    constexpr int kEach = 20;
    const QString failure = runOnTwoWorkstations([](int ws) {
        for (int i = 0; i < kEach; ++i) {
            // The workstation number is part of the code, so the keys never collide: workstation 1
            // in round 3 uses W103.
            const QString code = QString("W%1%2").arg(ws).arg(i, 2, 10, QChar('0'));
            // What the item screen shows as the next number before the save.
            RQVSITEMT m;
            m.MaxPrintSequence("2024", "", "G1");
            // For an empty group PRNSEQ is empty, toInt gives 0 and the item is saved with 001.
            // Both workstations can read the same maximum before either saves, so this number may
            // be taken twice.
            insertItem("2024", code, {{"PRNSEQ", QString("%1").arg(m.PRNSEQ.text().toInt() + 1, 3, 10, QChar('0'))}});
            // Numbers the item again, and this is the step that must give distinct results: were
            // the maximum read and written without holding off the other workstation, both could
            // store the same number.
            RQVSITEMT().AppendToPrintGroup("2024", code);
        }
    });
    EXPECT_EQ(failure, "");
    auto rs = select("QVSOCSD", "SELECT PRNSEQ FROM QVSITEMT WHERE PRNGRP = 'G1'");
    ASSERT_EQ(rs.rows, 2 * kEach);
    QStringList seqs = rs.column(0);
    // Any sequence given twice shortens the list below the 40 rows.
    seqs.removeDuplicates();
    EXPECT_EQ(seqs.size(), 2 * kEach) << rs.column(0).join(",").toStdString();
}

QVS_BOTH_ENGINES(PrintSequenceNumbering);
