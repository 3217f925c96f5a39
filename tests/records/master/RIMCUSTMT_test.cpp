#include "MasterTableFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMCUSTMT.h"
#include "support/RecordingSession.h"
#include <QSet>
#include <map>

namespace {

// The values of RIMCUSTMT.Insert after code and type: every column but CADAMT.
QStringList insertColumns()
{
    QStringList c = MasterTableTest::dataColumns("IMCUSTMT");
    for (const char* n : {"CUSTCD", "CUSTYP", "CADAMT"})
        c.removeAll(QLatin1String(n));
    return c;
}

// A workplace's column values: distinct texts, sensible flags, overrides by name.
QStringList workplaceValues(const QString& code, const std::map<QString, QString>& given = {})
{
    QStringList v;
    for (const QString& c : insertColumns()) {
        QString x = c.toLower() + "-" + code;
        if (c == "DISRAT")
            x = "10";
        else if (c == "USETYP" || c == "REQTYP")
            x = "Y";
        else if (c == "JUGTYP" || c == "MOLTYP" || c == "NATITP")
            x = "N";
        else if (c == "EXMTYP")
            x = "YNN";
        const auto it = given.find(c);
        v << (it != given.end() ? it->second : x);
    }
    return v;
}

void insertWorkplace(const QString& code, const QString& type, const QStringList& v, const QString& place = {})
{
    RIMCUSTMT().Insert(code, type, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                       v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25], v[26],
                       v[27], v[28], v[29], v[30], v[31], v[32], v[33], v[34], v[35], v[36], v[37], v[38], v[39], v[40],
                       v[41], v[42], v[43], v[44], v[45], v[46], v[47], v[48], v[49], v[50], v[51], v[52], v[53], v[54],
                       v[55], v[56], v[57], place);
}

void insertWithNextCode(RIMCUSTMT& r, const QString& letter, const QString& type, const QStringList& v)
{
    r.InsertWithNextCode(letter, type, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                         v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25],
                         v[26], v[27], v[28], v[29], v[30], v[31], v[32], v[33], v[34], v[35], v[36], v[37], v[38],
                         v[39], v[40], v[41], v[42], v[43], v[44], v[45], v[46], v[47], v[48], v[49], v[50], v[51],
                         v[52], v[53], v[54], v[55], v[56], v[57]);
}

void updateWorkplace(const QString& code, const QString& type, const QStringList& v)
{
    RIMCUSTMT().Update(code, type, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                       v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25], v[26],
                       v[27], v[28], v[29], v[30], v[31], v[32], v[33], v[34], v[35], v[36], v[37], v[38], v[39], v[40],
                       v[41], v[42], v[43], v[44], v[45], v[46], v[47], v[48], v[49], v[50], v[51], v[52], v[53], v[54],
                       v[55], v[56]);
}

void copyInsert(const QStringList& v, const QString& place)
{
    RIMCUSTOT().Insert(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                       v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25], v[26], v[27], v[28],
                       v[29], v[30], v[31], v[32], v[33], v[34], v[35], v[36], v[37], v[38], v[39], v[40], v[41], v[42],
                       v[43], v[44], v[45], v[46], v[47], v[48], v[49], v[50], v[51], v[52], v[53], v[54], v[55], v[56],
                       v[57], v[58], v[59], v[60], place);
}

void copyUpdate(const QStringList& v, const QString& place)
{
    RIMCUSTOT().Update(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                       v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25], v[26], v[27], v[28],
                       v[29], v[30], v[31], v[32], v[33], v[34], v[35], v[36], v[37], v[38], v[39], v[40], v[41], v[42],
                       v[43], v[44], v[45], v[46], v[47], v[48], v[49], v[50], v[51], v[52], v[53], v[54], v[55], v[56],
                       v[57], v[58], v[59], v[60], place);
}

}  // namespace

class Workplace : public MasterTableTest {
protected:
    QStringList tables() const override { return {"IMCUSTMT"}; }
    static void add(const QString& code, const QString& type, const std::map<QString, QString>& given = {},
                    const QString& place = {})
    {
        insertWorkplace(code, type, workplaceValues(code, given), place);
    }
    static QStringList codes(const RIMCUSTMT& r) { return r.CUSTCD.list(); }
};

TEST_P(Workplace, SelectByKeyReadsEveryColumnOnTheFullKey)
{
    add("H0001", "1", {{"CONTA2", ""}});
    add("H0002", "2");
    RIMCUSTMT r;
    EXPECT_EQ(r.SelectByKey("H0002", "1"), -1);
    EXPECT_EQ(r.SelectByKey("", "1"), -1);
    EXPECT_EQ(r.SelectByKey("H0001", ""), -1);
    EXPECT_TRUE(r.CUSTCD.isNull());
    ASSERT_EQ(r.SelectByKey("H0001", "1"), 1);
    QStringList expected = workplaceValues("H0001", {{"CONTA2", ""}});
    expected.insert(48, "0");  // CADAMT starts at 0
    expected.prepend("1");
    expected.prepend("H0001");
    EXPECT_EQ(values(r), expected);
}

TEST_P(Workplace, NextCodeFollowsTheGreatestOfTheLetterAndType)
{
    struct Case {
        std::vector<std::pair<QString, QString>> rows;  // code, type
        QString digits, next;
    };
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
        EXPECT_EQ(r.MaxCodeNumber("H", "1"), 1);
        EXPECT_EQ(r.CUSTCD.text(), c.digits);
        EXPECT_EQ(NextWorkplaceCode("H", "1"), c.next);
        RIMCUSTMT w;
        insertWithNextCode(w, "H", "1", workplaceValues("new"));
        EXPECT_EQ(w.CUSTCD.text(), c.next);
        EXPECT_EQ(RIMCUSTMT().SelectByKey(c.next, "1"), 1);
    }
    put("IMCUSTMT", {{"CUSTCD", "HX001"}, {"CUSTYP", "1"}});
    EXPECT_THROW(NextWorkplaceCode("H", "1"), db::ConversionError);
}

TEST_P(Workplace, TwoWorkstationsNeverIssueTheSameCode)
{
    add("H0123", "1");
    const QStringList errors = fromTwoWorkstations(8, [](int w) {
        RIMCUSTMT r;
        insertWithNextCode(r, "H", "1", workplaceValues(QString::number(w)));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList issued = column("QVSOCSD", "SELECT CUSTCD FROM IMCUSTMT ORDER BY CUSTCD");
    ASSERT_EQ(issued.size(), 17);
    EXPECT_EQ(issued.first(), "H0123");
    EXPECT_EQ(issued.last(), "H0139");
    EXPECT_EQ(QSet<QString>(issued.begin(), issued.end()).size(), 17);
}

TEST_P(Workplace, ListByNameOrCodeFiltersAndOrders)
{
    add("H0003", "1", {{"CUSTNM", "나"}, {"SAUPNO", "1234567890"}, {"CEONME", "김대표"}, {"EXMTYP", "YNY"}});
    add("H0001", "2", {{"CUSTNM", "가"}, {"CEONME", ""}, {"EXMTYP", ""}});
    add("H0002", "1", {{"CUSTNM", "나"}, {"CEONME", "이"}, {"EXMTYP", "Y"}});
    add("H0004", "1", {{"CUSTNM", "다"}, {"USETYP", "N"}, {"EXMTYP", "NNY"}});
    struct Case {
        QString text, type, ceo, position, use;
        QStringList expected;
    };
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
    ASSERT_EQ(s.ListForSearchDialog("", "", "Y"), 3);
    ASSERT_EQ(s.ListForSearchDialog("0004", "1", "N"), 1);
    EXPECT_EQ(RIMCUSTMT().ListForSearchDialog("", "1", ""), -1);

    RIMCUSTMT j;
    ASSERT_EQ(j.ListByJudgementFlag("", "1", "Y"), 1);
    EXPECT_EQ(codes(j), QStringList({"H0002"}));
    EXPECT_TRUE(j.CUSTYP.isNull());
    EXPECT_EQ(RIMCUSTMT().ListByJudgementFlag("H0001", "1", "Y"), -1);

    RIMCUSTMT c;
    ASSERT_EQ(c.ListByCeoName("", "김대표"), 2);  // type "1" only
    EXPECT_EQ(codes(c), QStringList({"H0001", "H0002"}));
    EXPECT_EQ(c.ADDRS2[1], "addrs2-H0002");
    EXPECT_EQ(RIMCUSTMT().ListByCeoName("", "김"), -1);  // no wildcard added
    EXPECT_EQ(RIMCUSTMT().ListByCeoName("H0002", "김%"), 1);
}

TEST_P(Workplace, UpdateKeepsKeyAmountJudgementFlagAndEntry)
{
    G_UserId = "FIRST";
    add("H0001", "1", {{"JUGTYP", "Y"}});
    exec("QVSOCSD", "UPDATE IMCUSTMT SET CADAMT = 5");
    G_UserId = "SECOND";
    QStringList v = workplaceValues("H0001", {{"CUSTNM", "새이름"}, {"MOLTYP", "Y"}});
    v.removeAt(insertColumns().indexOf("JUGTYP"));
    updateWorkplace("H0001", "1", v);
    updateWorkplace("H0009", "1", v);  // no such row: nothing happens
    EXPECT_EQ(
        row("QVSOCSD", "IMCUSTMT", {"CUSTNM", "MOLTYP", "CADAMT", "JUGTYP", "ENTEID", "EDITID"}, "CUSTCD = 'H0001'"),
        QStringList({"새이름", "Y", "5", "Y", "FIRST", "SECOND"}));
    EXPECT_EQ(count("QVSOCSD", "IMCUSTMT"), 1);
}

TEST_P(Workplace, PartialUpdatesSetTheirColumnsOnly)
{
    struct Case {
        const char* name;
        QStringList cols;
        bool stamps;
        std::function<void(const QStringList&)> call;
    };
    const std::vector<Case> cases = {
        {"JudgementFlag",
         {"JUGTYP"},
         false,
         [](const QStringList& v) { RIMCUSTMT().UpdateJudgementFlag("H0001", "1", v[0]); }},
        {"Registration",
         {"CUSTNM", "MANANO", "OPENNO", "CUSTNO", "UPJOCD", "JBGSCD", "JIDOCD", "CEONME", "ZIPCOD", "ADDRS1", "TELNO1",
          "FAXSNO", "SIZTYP", "STADAT", "MANCNT", "WOMCNT", "NATITP"},
         true,
         [](const QStringList& v) {
             RIMCUSTMT().UpdateRegistration("H0001", "1", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                            v[10], v[11], v[12], v[13], v[14], v[15], v[16]);
         }},
        {"Contact",
         {"CONTA1", "CTTEN1"},
         false,
         [](const QStringList& v) { RIMCUSTMT().UpdateContact("H0001", "1", v[0], v[1]); }},
        {"LabourOffice",
         {"JBGSCD", "JBGSNM", "JIDOCD", "JIDONM", "SIZTYP", "OPENNO", "NATITP", "EXMTYP", "MANANO"},
         true,
         [](const QStringList& v) {
             RIMCUSTMT().UpdateLabourOffice("H0001", "1", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
         }},
        {"Industry",
         {"INDCOD", "INDNME"},
         false,
         [](const QStringList& v) { RIMCUSTMT().UpdateIndustry("H0001", "1", v[0], v[1]); }},
        {"ManagementNumber",
         {"MANANO"},
         false,
         [](const QStringList& v) { RIMCUSTMT().UpdateManagementNumber("H0001", "1", v[0]); }},
    };
    const QStringList all = dataColumns("IMCUSTMT") + QStringList{"EDTDAT", "EDITID", "EDITIP"};
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMCUSTMT");
        add("H0001", "1");
        add("H0001", "2");
        exec("QVSOCSD", "UPDATE IMCUSTMT SET EDTDAT = 'old', EDITID = 'OLD', EDITIP = 'old'");
        const QStringList before = row("QVSOCSD", "IMCUSTMT", all, "CUSTYP = '1'");
        QStringList v;
        for (const QString& col : c.cols)
            v << "n-" + col;
        c.call(v);
        const QStringList after = row("QVSOCSD", "IMCUSTMT", all, "CUSTYP = '1'");
        for (int i = 0; i < all.size(); ++i) {
            const QString& col = all[i];
            if (c.cols.contains(col))
                EXPECT_EQ(after[i], "n-" + col) << c.name;
            else if (col.startsWith("EDIT") || col == "EDTDAT")
                EXPECT_EQ(after[i] != before[i], c.stamps) << c.name << " " << col.toStdString();
            else
                EXPECT_EQ(after[i], before[i]) << c.name << " " << col.toStdString();
        }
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
    EXPECT_EQ(RIMCUSTMT().Delete("H0009", "1"), 0);
    EXPECT_EQ(RIMCUSTMT().Delete("H0001", "1"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD || CUSTYP FROM IMCUSTMT ORDER BY CUSTCD, CUSTYP"),
              QStringList({"H00012", "H00021"}));
}

TEST_P(Workplace, ExchangeCopyMovesEveryColumnOnTheFullKey)
{
    G_DbName = "QVSOCS";
    add("H0001", "1", {{"JUGTYP", "Y"}, {"MOLTYP", "Y"}, {"EXMTYP", "NYY"}});
    exec("QVSOCSD", "UPDATE IMCUSTMT SET CADAMT = 7.5");
    add("H0001", "2", {{"CUSTNM", "field only"}}, "DN");
    G_UserId = "EXCHANGER";

    RIMCUSTOT target;
    EXPECT_EQ(target.SelectByKey("H0001", "1", "DN"), -1);  // another type does not count
    RIMCUSTOT source;
    ASSERT_EQ(source.SelectByKey("H0001", "1", "DO"), 1);
    copyInsert(values(source), "DN");
    const QStringList cols = dataColumns("IMCUSTMT");
    const QString key = "CUSTCD = 'H0001' AND CUSTYP = '1'";
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", cols, key), row("QVSOCSD", "IMCUSTMT", cols, key));
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", {"CADAMT", "ENTEID", "EDITID"}, key),
              QStringList({"7.5", "EXCHANGER", "EXCHANGER"}));

    exec("QVSOCSD", "UPDATE IMCUSTMT SET CADAMT = 9, JUGTYP = 'N', CSTCD2 = 'H0002', MANANO = 'M1', CUSTNM = 'new'");
    RIMCUSTOT changed;
    ASSERT_EQ(changed.SelectByKey("H0001", "1", "DO"), 1);
    ASSERT_EQ(RIMCUSTOT().SelectByKey("H0001", "1", "DN"), 1);
    copyUpdate(values(changed), "DN");
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", cols, key), row("QVSOCSD", "IMCUSTMT", cols, key));
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", {"CUSTNM"}, "CUSTYP = '2'"), QStringList({"field only"}));
}

TEST_P(Workplace, ExchangeCopyConvertsItsAmountsBeforeWriting)
{
    G_DbName = "QVSOCS";
    add("H0001", "1");
    RIMCUSTOT source;
    ASSERT_EQ(source.SelectByKey("H0001", "1", "DO"), 1);
    QStringList v = values(source);
    const int cadamt = dataColumns("IMCUSTMT").indexOf("CADAMT");
    const int disrat = dataColumns("IMCUSTMT").indexOf("DISRAT");
    QStringList noAmount = v;
    noAmount[cadamt] = "";
    EXPECT_THROW(copyInsert(noAmount, "DN"), db::ConversionError);
    EXPECT_EQ(count("QVSOCSC", "IMCUSTMT"), 0);
    QStringList noRate = v;
    noRate[disrat] = "";
    copyInsert(noRate, "DN");  // the insert takes the rate as text
    EXPECT_THROW(copyUpdate(noRate, "DN"), db::ConversionError);
    v[disrat] = "abc";
    EXPECT_THROW(copyUpdate(v, "DN"), db::ConversionError);
    EXPECT_EQ(row("QVSOCSC", "IMCUSTMT", {"DISRAT", "EDITID"}, "CUSTCD = 'H0001'"), QStringList({"", "TESTER"}));
}

QVS_BOTH_ENGINES(Workplace);

TEST(WorkplaceStatements, CodeAndServiceFiltersInBothServerDialects)
{
    for (db::Engine e : {db::Engine::Oracle, db::Engine::TSql}) {
        const auto log = recordStatements(e);
        resetTestSettings();
        G_DbName = e == db::Engine::Oracle ? "QVSOCSD" : "QVSOCS";
        RIMCUSTMT().MaxCodeNumber("H", "1");
        RIMCUSTMT().ListByNameOrCode("", "1", "", "2", "Y");
        const QString f = e == db::Engine::Oracle ? "SUBSTR" : "SUBSTRING";
        EXPECT_TRUE(log->statements[0].sql.contains(f + "(MAX(CUSTCD), 2, 4) AS CUSTCD"))
            << log->statements[0].sql.toStdString();
        EXPECT_TRUE(log->statements[0].sql.contains(f + "(CUSTCD, 1, 1)  = :CUSTCD"));
        EXPECT_TRUE(log->statements[1].sql.contains(f + "(EXMTYP, :EXMTYP, 1)  = 'Y'"))
            << log->statements[1].sql.toStdString();
    }
    db::Databases::clear();
}
