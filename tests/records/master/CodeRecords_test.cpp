#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMHCODMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RSTACODMT.h"
#include "support/DbFixture.h"
#include "support/RecordingSession.h"

class StandardCodes : public DbTest {
protected:
    QStringList tables() const override { return {"STACODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        const char* rows[][5] = {{"J", "110", "1", "관리자", "관리직"}, {"J", "211", "2", "의사", "보건 11"},
                                 {"J", "300", "3", "간호사", "간호"}, {"K", "111", "1", "기타", ""}};
        for (auto& r : rows)
            exec("QVSOCSD", "INSERT INTO STACODMT (GRPCOD, DTLCOD, DTLTYP, DTLNME, DTLNMK, USETYP) "
                            "VALUES (:G, :C, :T, :N, :K, 'Y')",
                 {{"G", db::Value::fromText(r[0])}, {"C", db::Value::fromText(r[1])}, {"T", db::Value::fromText(r[2])},
                  {"N", db::Value::fromText(r[3])}, {"K", db::Value::fromText(r[4])}});
    }
    QStringList codes(const QString& text, const QString& typ, const QString& bound)
    {
        RSTACODMT r;
        if (r.List("J", text, typ, bound) < 0)
            return {};
        QStringList c = r.DTLCOD.list();
        c.sort();
        return c;
    }
};

TEST_P(StandardCodes, SearchesCodeAndBothNamesWithABoundOnType)
{
    EXPECT_EQ(codes("11", "1", ""), QStringList({"110", "211"}));  // code or second name holds "11"
    EXPECT_EQ(codes("", "2", "DN"), QStringList({"110", "211"}));
    EXPECT_EQ(codes("", "2", "EQ"), QStringList({"211"}));
    EXPECT_EQ(codes("", "2", "dn"), QStringList({"211", "300"}));  // not "DN": the >= bound
    EXPECT_EQ(codes("간호", "1", ""), QStringList({"300"}));
    EXPECT_EQ(codes("", "", "EQ"), QStringList());  // an empty type compares as NULL
}

QVS_BOTH_ENGINES(StandardCodes);

class HospitalCodes : public DbTest {
protected:
    QStringList tables() const override { return {"IMHCODMT"}; }
};

TEST_P(HospitalCodes, StoringAnExistingCodeRewritesItsNameAndKeepsItsSequence)
{
    RIMHCODMT().Insert(
        {.HOSCOD = "H01", .GRPCOD = "ROM", .DTLCOD = "R1", .DTLNME = "채혈실", .DTLSEQ = "007", .USETYP = "Y"});
    RIMHCODMT().Insert({.HOSCOD = "H02", .GRPCOD = "ROM", .DTLCOD = "R1", .DTLNME = "다른병원", .USETYP = "Y"});
    RIMHCODMT().Update({.HOSCOD = "H01", .GRPCOD = "ROM", .DTLCOD = "R1", .DTLNME = "채혈실2", .USETYP = "Y"});
    RIMHCODMT().Update({.HOSCOD = "H01", .GRPCOD = "ROM", .DTLCOD = "R9", .DTLNME = "없음", .USETYP = "Y"});
    RIMHCODMT r;
    ASSERT_EQ(r.SelectByKey("H01", "ROM", "R1"), 1);
    EXPECT_EQ(r.DTLNME.text(), "채혈실2");
    EXPECT_EQ(r.DTLSEQ.text(), "007");
    EXPECT_TRUE(r.HOSCOD.isNull());  // not returned by the read
    RIMHCODMT other;
    ASSERT_EQ(other.SelectByKey("H02", "ROM", "R1"), 1);
    EXPECT_EQ(other.DTLNME.text(), "다른병원");
    EXPECT_EQ(RIMHCODMT().SelectByKey("H01", "ROM", "R9"), -1);
}

QVS_BOTH_ENGINES(HospitalCodes);

// The same statements as the Oracle and Transact-SQL servers receive them.
TEST(CodeTableRenderings, MaxSequenceCastsPerEngine)
{
    auto log = recordStatements(db::Engine::Oracle);
    resetTestSettings();
    RIMOCODMT().MaxSequence("GRP", "");
    EXPECT_EQ(log->last().sql, "SELECT MAX(CAST(DTLSEQ AS INTEGER)) AS DTLSEQ\n  FROM IMOCODMT\n WHERE GRPCOD   = :GRPCOD\n"
                               "   AND DTLCOD   > ' '");
    log = recordStatements(db::Engine::TSql);
    G_DbName = "QVSOCS";
    RIMOCODMT().MaxSequence("GRP", "");
    EXPECT_TRUE(log->last().sql.startsWith("SELECT MAX(CAST(DTLSEQ AS BIGINT)) AS DTLSEQ")) << log->last().sql.toStdString();
    db::Databases::clear();
}

TEST(CodeTableRenderings, ListUsedBindsTheContainmentPatternAndSortsEmptiesLast)
{
    auto log = recordStatements(db::Engine::TSql);
    resetTestSettings();
    G_DbName = "QVSOCS";
    RIMOCODMT().ListUsed("DOT", "1", "NME");
    const RecordedStatement& s = log->last();
    EXPECT_TRUE(s.sql.endsWith("ORDER BY CASE WHEN DTLNME IS NULL THEN 1 ELSE 0 END, DTLNME, "
                               "CASE WHEN DTLCOD IS NULL THEN 1 ELSE 0 END, DTLCOD"))
        << s.sql.toStdString();
    const db::Param* p = db::findParam(s.params, "DTLCOD");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value.text, "%1%");
    EXPECT_FALSE(s.sql.contains("%1%"));  // the pattern is bound, never pasted
    db::Databases::clear();
}

TEST(CodeTableRenderings, WritersStampTheEditColumns)
{
    auto log = recordStatements(db::Engine::Oracle);
    resetTestSettings();
    RIMOCODMT().Update({.GRPCOD = "GRP", .DTLCOD = "A", .DTLNME = "n", .DTLTXT = "t", .DTLTYP = "y", .USETYP = "Y"});
    const RecordedStatement& s = log->last();
    EXPECT_EQ(s.sql, "UPDATE IMOCODMT\n   SET DTLNME = :DTLNME, DTLTXT = :DTLTXT, DTLTYP = :DTLTYP, USETYP = :USETYP, "
                     "EDTDAT = :EDTDAT, EDITID = :EDITID, EDITIP = :EDITIP\n WHERE GRPCOD = :K_GRPCOD\n   AND DTLCOD = :K_DTLCOD");
    EXPECT_EQ(db::findParam(s.params, "EDITID")->value.text, "TESTER");
    EXPECT_EQ(db::findParam(s.params, "EDITIP")->value.text, "10.1.2.3");
    EXPECT_EQ(db::findParam(s.params, "EDTDAT")->value.text.size(), 15);
    db::Databases::clear();
}
