/*
 * Tests the workplace master: reading by key, issuing codes, the various lists, full and partial
 * updates, deletion and the copy between databases. A workplace is identified by code and type
 * together, so many tests store the same code under types "1" and "2" and check that the other row
 * is left alone. Rows are built by workplace(), stored through RIMCUSTMT and compared with direct
 * SQL reads. RIMCUSTOT works on the same table for the copy and, unlike RIMCUSTMT, carries the
 * amount and the judgement flag along. The last test inspects the SQL text instead of results.
 */
#include "MasterTableFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMCUSTMT.h"
#include "support/RecordingSession.h"
#include "support/Rows.h"
#include <QSet>
#include <map>

namespace {

using Row = IMCUSTMTRow;

// A workplace row: distinct texts, sensible flags, then the given values.
Row workplace(const QString& code, const QString& type, ColumnTexts given = {})
{
    // A column not named here gets a text made from its own name and the code, such as
    // "custno-H0003", so a value that lands in the wrong column is noticed. The given values are
    // applied last and override these defaults.
    Row r = sampleRow<Row>(code, {{"CUSTCD", code}, {"CUSTYP", type}, {"DISRAT", "10"}, {"USETYP", "Y"},
                                  {"REQTYP", "Y"}, {"JUGTYP", "N"}, {"MOLTYP", "N"}, {"NATITP", "N"},
                                  {"EXMTYP", "YNN"}, {"CADAMT", ""}});
    return setColumns(r, given);
}

}  // namespace

class Workplace : public MasterTableTest {
protected:
    QStringList tables() const override { return {"IMCUSTMT"}; }
    static void add(const QString& code, const QString& type, ColumnTexts given = {}, const QString& place = {})
    {
        RIMCUSTMT().Insert(workplace(code, type, given), place);
    }
    static QStringList codes(const RIMCUSTMT& r) { return r.CUSTCD.list(); }
};

TEST_P(Workplace, SelectByKeyReadsEveryColumnOnTheFullKey)
{
    // One contact is stored empty, so the whole-row comparison below covers an empty text as well.
    add("H0001", "1", {{"CONTA2", ""}});
    add("H0002", "2");
    RIMCUSTMT r;
    // H0002 exists, but only under type "2". An empty key part likewise matches nothing; it does
    // not widen the search.
    EXPECT_EQ(r.SelectByKey("H0002", "1"), -1);
    EXPECT_EQ(r.SelectByKey("", "1"), -1);
    EXPECT_EQ(r.SelectByKey("H0001", ""), -1);
    EXPECT_TRUE(r.CUSTCD.isNull());
    ASSERT_EQ(r.SelectByKey("H0001", "1"), 1);
    EXPECT_EQ(r.row(), workplace("H0001", "1", {{"CONTA2", ""}, {"CADAMT", "0"}}));  // CADAMT starts at 0
}

TEST_P(Workplace, NextCodeFollowsTheGreatestOfTheLetterAndType)
{
    struct Case {
        std::vector<std::pair<QString, QString>> rows;  // code, type
        QString digits, next;
    };
    // The digits are characters 2 to 5 of the greatest code. In the second case H9999 is passed
    // over, so H0123 leads to H0124. In the third, A0999 has another letter and H0500 another
    // type, so H0041 counts and H0042 follows.
    const std::vector<Case> cases = {
        {{}, "", "H0001"},
        {{{"H0007", "1"}, {"H0123", "1"}, {"H9999", "1"}}, "0123", "H0124"},
        {{{"H0041", "1"}, {"A0999", "1"}, {"H0500", "2"}}, "0041", "H0042"},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMCUSTMT");
        for (const auto& [code, type] : c.rows)
            put("IMCUSTMT", {{"CUSTCD", code}, {"CUSTYP", type}, {"CUSTNM", code}});
        RIMCUSTMT r;
        // An aggregate returns one row even over no rows, so the result is 1 for the empty table
        // too; the empty text is what says that no code exists.
        EXPECT_EQ(r.MaxCodeNumber("H", "1"), 1);
        EXPECT_EQ(r.CUSTCD.text(), c.digits);
        EXPECT_EQ(NextWorkplaceCode("H", "1"), c.next);
        RIMCUSTMT w;
        // The code in the given row is replaced by the issued one. It equals what
        // NextWorkplaceCode returned just before, so asking for the next code reserves nothing.
        w.InsertWithNextCode("H", workplace("ignored", "1"));
        EXPECT_EQ(w.CUSTCD.text(), c.next);
        EXPECT_EQ(RIMCUSTMT().SelectByKey(c.next, "1"), 1);
    }
    // As text, HX001 sorts above H0042 and becomes the maximum. "X001" is not a number, so issuing
    // stops with an error.
    put("IMCUSTMT", {{"CUSTCD", "HX001"}, {"CUSTYP", "1"}});
    EXPECT_THROW(NextWorkplaceCode("H", "1"), db::ConversionError);
}

TEST_P(Workplace, TwoWorkstationsNeverIssueTheSameCode)
{
    add("H0123", "1");
    const QStringList errors = fromTwoWorkstations(8, [](int w) {
        RIMCUSTMT r;
        r.InsertWithNextCode("H", workplace(QString::number(w), "1"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList issued = column("QVSOCSD", "SELECT CUSTCD FROM IMCUSTMT ORDER BY CUSTCD");
    // One starting row and 2 x 8 issued ones make 17, and 123 + 16 = 139 gives the last code, with
    // no gap or repeat.
    ASSERT_EQ(issued.size(), 17);
    EXPECT_EQ(issued.first(), "H0123");
    EXPECT_EQ(issued.last(), "H0139");
    EXPECT_EQ(QSet<QString>(issued.begin(), issued.end()).size(), 17);
}

TEST_P(Workplace, ListByNameOrCodeFiltersAndOrders)
{
    // EXMTYP is read by position, one flag per character: "YNY" has services 1 and 3, "NNY" only
    // 3, "Y" only 1 and an empty text none.
    add("H0003", "1", {{"CUSTNM", "나"}, {"SAUPNO", "1234567890"}, {"CEONME", "김대표"}, {"EXMTYP", "YNY"}});
    add("H0001", "2", {{"CUSTNM", "가"}, {"CEONME", ""}, {"EXMTYP", ""}});
    add("H0002", "1", {{"CUSTNM", "나"}, {"CEONME", "이"}, {"EXMTYP", "Y"}});
    add("H0004", "1", {{"CUSTNM", "다"}, {"USETYP", "N"}, {"EXMTYP", "NNY"}});
    struct Case {
        QString text, type, ceo, position, use;
        QStringList expected;
    };
    // "456" is found inside the SAUPNO of H0003, so the text is searched there as well as in name
    // and code. "대" matches the middle of 김대표. An empty argument switches its filter off.
    const std::vector<Case> cases = {
        {"", "", "", "", "", {"H0001", "H0002", "H0003", "H0004"}},
        {"456", "", "", "", "", {"H0003"}},
        {"H000", "1", "", "", "Y", {"H0002", "H0003"}},
        {"", "", "", "3", "", {"H0003", "H0004"}},
        {"", "", "", "1", "", {"H0002", "H0003"}},
        {"", "", "대", "", "", {"H0003"}},
        {"", "", "", "2", "", {}},
    };
    for (const Case& c : cases) {
        RIMCUSTMT r;
        // The list does not load MOLTYP. A value set beforehand must stay a single text and not
        // turn into an array or be cleared.
        r.MOLTYP.setText("kept");
        const int n = r.ListByNameOrCode(c.text, c.type, c.ceo, c.position, c.use);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.text.toStdString();
        EXPECT_EQ(codes(r), c.expected) << c.text.toStdString() << "/" << c.position.toStdString();
        EXPECT_EQ(r.MOLTYP.text(), "kept");
        EXPECT_FALSE(r.MOLTYP.isArray());
    }
    RIMCUSTMT r;
    ASSERT_EQ(r.ListByNameOrCode("", "", "", "", ""), 4);
    EXPECT_EQ(r.CUSTNO[2], "custno-H0003");
    // A position is a whole number from 1 on every engine.
    for (const char* bad : {"1.5", "-1", "0", "x", "1e1"})
        EXPECT_THROW(RIMCUSTMT().ListByNameOrCode("", "", "", bad, ""), db::ConversionError) << bad;
}

TEST_P(Workplace, PlacesOfTheExchangeListReachEitherDatabase)
{
    add("H0001", "1");
    G_DbName = "QVSOCS";
    add("F0001", "1", {}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMCUSTMT"), 1);
    RIMCUSTMT r;
    ASSERT_EQ(r.ListByNameOrCode("", "", "", "", "", "DN"), 1);
    EXPECT_EQ(r.CUSTCD[0], "F0001");
    // The same object is listed into again; the new result replaces the former one instead of
    // adding to it.
    ASSERT_EQ(r.ListByNameOrCode("", "", "", "", "", "DO"), 1);
    EXPECT_EQ(r.CUSTCD[0], "H0001");
    G_DbName = "QVSOCSD";  // the in-house server answers every place
    ASSERT_EQ(r.ListByNameOrCode("", "", "", "", "", "DN"), 1);
    EXPECT_EQ(r.CUSTCD[0], "H0001");
}

TEST_P(Workplace, SearchDialogJudgementAndRepresentativeLists)
{
    add("H0002", "1", {{"CUSTNM", "나"}, {"JUGTYP", "Y"}, {"CEONME", "김대표"}});
    add("H0001", "1", {{"CUSTNM", "가"}, {"JUGTYP", ""}, {"CEONME", "김대표"}});
    add("H0003", "2", {{"CUSTNM", "다"}, {"JUGTYP", "Y"}, {"CEONME", "김대표"}});
    add("H0004", "1", {{"CUSTNM", "라"}, {"USETYP", "N"}});

    RIMCUSTMT s;
    ASSERT_EQ(s.ListForSearchDialog("", "1", "Y"), 2);
    EXPECT_EQ(codes(s), QStringList({"H0001", "H0002"}));
    EXPECT_EQ(s.EXMTYP[0], "YNN");
    EXPECT_TRUE(s.CSTCD2.isNull());
    // An empty type switches that filter off, so H0003 of type "2" joins in. An empty use flag
    // does not: it is compared as it stands and finds nothing, as the -1 below shows.
    ASSERT_EQ(s.ListForSearchDialog("", "", "Y"), 3);
    ASSERT_EQ(s.ListForSearchDialog("0004", "1", "N"), 1);
    EXPECT_EQ(RIMCUSTMT().ListForSearchDialog("", "1", ""), -1);

    RIMCUSTMT j;
    ASSERT_EQ(j.ListByJudgementFlag("", "1", "Y"), 1);
    EXPECT_EQ(codes(j), QStringList({"H0002"}));
    EXPECT_TRUE(j.CUSTYP.isNull());
    // H0001 has an empty judgement flag, and empty does not count as "Y".
    EXPECT_EQ(RIMCUSTMT().ListByJudgementFlag("H0001", "1", "Y"), -1);

    RIMCUSTMT c;
    ASSERT_EQ(c.ListByCeoName("", "김대표"), 2);  // type "1" only
    EXPECT_EQ(codes(c), QStringList({"H0001", "H0002"}));
    EXPECT_EQ(c.ADDRS2[1], "addrs2-H0002");
    EXPECT_EQ(RIMCUSTMT().ListByCeoName("", "김"), -1);  // no wildcard added
    // A % passed by the caller does act as a wildcard, so the name is matched as a pattern.
    EXPECT_EQ(RIMCUSTMT().ListByCeoName("H0002", "김%"), 1);
}

TEST_P(Workplace, UpdateKeepsKeyAmountJudgementFlagAndEntry)
{
    G_UserId = "FIRST";
    add("H0001", "1", {{"JUGTYP", "Y"}});
    // The amount is set by SQL because an insert through RIMCUSTMT starts it at 0. With 5 stored,
    // an update that wrote the given 1 would be seen.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET CADAMT = 5");
    G_UserId = "SECOND";
    const Row v = workplace("H0001", "1", {{"CUSTNM", "새이름"}, {"MOLTYP", "Y"}, {"JUGTYP", "N"}, {"CADAMT", "1"}});
    RIMCUSTMT().Update(v);
    RIMCUSTMT().Update(workplace("H0009", "1"));  // no such row: nothing happens
    // The name and MOLTYP change, while the amount and judgement flag keep 5 and "Y" although the
    // row asked for 1 and "N". The entry stamp stays with FIRST and only the edit stamp moves to
    // SECOND.
    EXPECT_EQ(
        row("QVSOCSD", "IMCUSTMT", {"CUSTNM", "MOLTYP", "CADAMT", "JUGTYP", "ENTEID", "EDITID"}, "CUSTCD = 'H0001'"),
        QStringList({"새이름", "Y", "5", "Y", "FIRST", "SECOND"}));
    EXPECT_EQ(count("QVSOCSD", "IMCUSTMT"), 1);
}

TEST_P(Workplace, PartialUpdatesSetTheirColumnsOnly)
{
    // Each case names the columns its update may write and whether it renews the edit stamp. A
    // column added to one of these updates must be added to its list here, or the comparison below
    // fails.
    struct Case {
        const char* name;
        QStringList cols;
        bool stamps;
        std::function<void(const Row&)> call;  // given a row whose every column is new
    };
    const std::vector<Case> cases = {
        {"JudgementFlag",
         {"JUGTYP"},
         false,
         [](const Row& v) { RIMCUSTMT().UpdateJudgementFlag("H0001", "1", v.JUGTYP); }},
        {"Registration",
         {"CUSTNM", "MANANO", "OPENNO", "CUSTNO", "UPJOCD", "JBGSCD", "JIDOCD", "CEONME", "ZIPCOD", "ADDRS1", "TELNO1",
          "FAXSNO", "SIZTYP", "STADAT", "MANCNT", "WOMCNT", "NATITP"},
         true,
         [](const Row& v) { RIMCUSTMT().UpdateRegistration(v); }},
        {"Contact",
         {"CONTA1", "CTTEN1"},
         false,
         [](const Row& v) { RIMCUSTMT().UpdateContact("H0001", "1", v.CONTA1, v.CTTEN1); }},
        {"LabourOffice",
         {"JBGSCD", "JBGSNM", "JIDOCD", "JIDONM", "SIZTYP", "OPENNO", "NATITP", "EXMTYP", "MANANO"},
         true,
         [](const Row& v) { RIMCUSTMT().UpdateLabourOffice(v); }},
        {"Industry",
         {"INDCOD", "INDNME"},
         false,
         [](const Row& v) { RIMCUSTMT().UpdateIndustry("H0001", "1", v.INDCOD, v.INDNME); }},
        {"ManagementNumber",
         {"MANANO"},
         false,
         [](const Row& v) { RIMCUSTMT().UpdateManagementNumber("H0001", "1", v.MANANO); }},
    };
    const QStringList all = dataColumns("IMCUSTMT") + QStringList{"EDTDAT", "EDITID", "EDITIP"};
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMCUSTMT");
        add("H0001", "1");
        add("H0001", "2");
        // Fixed old stamps make a renewed one differ for certain; stamps from the insert could
        // equal those of an update made at once.
        exec("QVSOCSD", "UPDATE IMCUSTMT SET EDTDAT = 'old', EDITID = 'OLD', EDITIP = 'old'");
        const QStringList before = row("QVSOCSD", "IMCUSTMT", all, "CUSTYP = '1'");
        // The key stays the same while the other texts are built from "n" instead of the code, so
        // a column written by mistake differs from what was stored.
        const Row fresh = sampleRow<Row>("n", {{"CUSTCD", "H0001"}, {"CUSTYP", "1"}, {"CADAMT", "9"}});
        c.call(fresh);
        const QStringList after = row("QVSOCSD", "IMCUSTMT", all, "CUSTYP = '1'");
        for (int i = 0; i < all.size(); ++i) {
            const QString& col = all[i];
            // Three outcomes are possible: a listed column takes the new value, a stamp column
            // changes only if the case stamps, and the rest stay as they were. EDTDAT is tested by
            // name because it does not begin with "EDIT".
            if (c.cols.contains(col))
                EXPECT_EQ(after[i], columnOf(fresh, col.toLatin1().constData())) << c.name;
            else if (col.startsWith("EDIT") || col == "EDTDAT")
                EXPECT_EQ(after[i] != before[i], c.stamps) << c.name << " " << col.toStdString();
            else
                EXPECT_EQ(after[i], before[i]) << c.name << " " << col.toStdString();
        }
        // The row with the same code but type "2" would lose its "OLD" stamp if an update matched
        // on the code alone.
        EXPECT_EQ(row("QVSOCSD", "IMCUSTMT", {"EDITID"}, "CUSTYP = '2'"), QStringList({"OLD"})) << c.name;
    }
}

TEST_P(Workplace, DeleteRefusesAnEmptyKeyPart)
{
    add("H0001", "1");
    add("H0001", "2");
    add("H0002", "1");
    EXPECT_THROW(RIMCUSTMT().Delete("", "1"), db::DbError);
    EXPECT_THROW(RIMCUSTMT().Delete("H0001", ""), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMCUSTMT"), 3);
    // The result is 0 whether or not a row was there, so it cannot be used to learn if something
    // was deleted.
    EXPECT_EQ(RIMCUSTMT().Delete("H0009", "1"), 0);
    EXPECT_EQ(RIMCUSTMT().Delete("H0001", "1"), 0);
    // Code and type are joined: "H00012" is H0001 of type "2", and "H00021" is H0002 of type "1".
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD || CUSTYP FROM IMCUSTMT ORDER BY CUSTCD, CUSTYP"),
              QStringList({"H00012", "H00021"}));
}

TEST_P(Workplace, ExchangeCopyMovesEveryColumnOnTheFullKey)
{
    G_DbName = "QVSOCS";
    add("H0001", "1", {{"JUGTYP", "Y"}, {"MOLTYP", "Y"}, {"EXMTYP", "NYY"}});
    exec("QVSOCSD", "UPDATE IMCUSTMT SET CADAMT = 7.5");
    // The field database already holds the same code under type "2", so a lookup by code alone
    // would wrongly report the workplace as present.
    add("H0001", "2", {{"CUSTNM", "field only"}}, "DN");
    G_UserId = "EXCHANGER";

    RIMCUSTOT target;
    EXPECT_EQ(target.SelectByKey("H0001", "1", "DN"), -1);  // another type does not count
    RIMCUSTOT source;
    ASSERT_EQ(source.SelectByKey("H0001", "1", "DO"), 1);
    RIMCUSTOT().Insert(source.row(), "DN");
    const QStringList cols = dataColumns("IMCUSTMT");
    const QString key = "CUSTCD = 'H0001' AND CUSTYP = '1'";
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", cols, key), row("QVSOCSD", "IMCUSTMT", cols, key));
    // The amount arrives as 7.5 and is not reset to 0 as in an insert through RIMCUSTMT. Both
    // stamps name the user who made the copy.
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", {"CADAMT", "ENTEID", "EDITID"}, key),
              QStringList({"7.5", "EXCHANGER", "EXCHANGER"}));

    // CADAMT and JUGTYP are among the changes because RIMCUSTMT's own update leaves them alone;
    // the exchange update has to carry them.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET CADAMT = 9, JUGTYP = 'N', CSTCD2 = 'H0002', MANANO = 'M1', CUSTNM = 'new'");
    RIMCUSTOT changed;
    ASSERT_EQ(changed.SelectByKey("H0001", "1", "DO"), 1);
    ASSERT_EQ(RIMCUSTOT().SelectByKey("H0001", "1", "DN"), 1);
    RIMCUSTOT().Update(changed.row(), "DN");
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", cols, key), row("QVSOCSD", "IMCUSTMT", cols, key));
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", {"CUSTNM"}, "CUSTYP = '2'"), QStringList({"field only"}));
}

TEST_P(Workplace, ExchangeCopyConvertsItsAmountsBeforeWriting)
{
    G_DbName = "QVSOCS";
    add("H0001", "1");
    RIMCUSTOT source;
    ASSERT_EQ(source.SelectByKey("H0001", "1", "DO"), 1);
    Row v = source.row();
    Row noAmount = v;
    noAmount.CADAMT = "";
    EXPECT_THROW(RIMCUSTOT().Insert(noAmount, "DN"), db::ConversionError);
    EXPECT_EQ(count("QVSOCSC", "IMCUSTMT"), 0);
    Row noRate = v;
    noRate.DISRAT = "";
    RIMCUSTOT().Insert(noRate, "DN");  // the insert takes the rate as text
    EXPECT_THROW(RIMCUSTOT().Update(noRate, "DN"), db::ConversionError);
    v.DISRAT = "abc";
    EXPECT_THROW(RIMCUSTOT().Update(v, "DN"), db::ConversionError);
    // The rate is still the empty text stored by the insert, so the refused "abc" was not written.
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", {"DISRAT", "EDITID"}, "CUSTCD = 'H0001'"), QStringList({"", "TESTER"}));
}

QVS_BOTH_ENGINES(Workplace);

// A plain TEST, not a parameterised one, since it goes through the engines itself and compares
// only the recorded statements.
TEST(WorkplaceStatements, CodeAndServiceFiltersInBothServerDialects)
{
    for (db::Engine e : {db::Engine::Oracle, db::Engine::TSql}) {
        const auto log = recordStatements(e);
        // No fixture prepares this test, so the settings are reset in each round before the
        // database name for the engine is chosen.
        resetTestSettings();
        G_DbName = e == db::Engine::Oracle ? "QVSOCSD" : "QVSOCS";
        RIMCUSTMT().MaxCodeNumber("H", "1");
        RIMCUSTMT().ListByNameOrCode("", "1", "", "2", "Y");
        const QString f = e == db::Engine::Oracle ? "SUBSTR" : "SUBSTRING";
        // Statements are looked up by position, so the two calls above must keep their order. For
        // H0123 this expression yields "0123".
        EXPECT_TRUE(log->statements[0].sql.contains(f + "(MAX(CUSTCD), 2, 4) AS CUSTCD"))
            << log->statements[0].sql.toStdString();
        EXPECT_TRUE(log->statements[0].sql.contains(f + "(CUSTCD, 1, 1)  = :CUSTCD"));
        // The position is bound as a parameter, so the same statement text serves whichever
        // service is asked for.
        EXPECT_TRUE(log->statements[1].sql.contains(f + "(EXMTYP, :EXMTYP, 1)  = 'Y'"))
            << log->statements[1].sql.toStdString();
    }
    // The databases are shared by the whole process, so they are cleared here for the tests that
    // follow.
    db::Databases::clear();
}
