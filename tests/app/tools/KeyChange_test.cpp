// Moving a visit to another half-year division or checkup form: every row it owns,
// in every table, in one transaction.
#include <functional>
#include "app/tools/RCOMUPDAT.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANUMT.h"
#include "support/DbFixture.h"

namespace {

const QString kDay = QStringLiteral("20250310");
const QString kOtherDay = QStringLiteral("20250317");
const QString kOldStamp = QStringLiteral("20240101 090000");

// The tables of a visit besides its own row.
const QStringList kDeclared = {"IMMAGAMT", "IMRESVPT", "IMRECEMT", "IMPOLL1T", "IMPOL00T", "IMPOL04T", "IMPOLTOT",
                               "IMPOLL7T", "IMJUDGMT", "IMJUDGNT", "IMJUDG7T", "IMEXRAYT", "IMEXAMMT", "IMOBBQMT",
                               "IMOBBRMT", "IMOBBRNT", "IMORESLT", "IMRHRAMT", "IMPOL01T", "IMPOL02T", "IMPOL07T",
                               "IMPOLO7T", "IMPOLXRT", "IMCLINMT", "IMJOBSMT", "IHJUDGMT", "IHJUDGNT", "IMCANGMT",
                               "IMCANGNT", "IMCANMAT", "IMCANMNT", "IMCANCCT", "IMCANCNT", "IMCANHMT", "IMCANHNT",
                               "IMCANUMT"};
// Tables whose record classes arrive separately: their declaration where it is
// linked, else the columns these tests use.
const QStringList kLater = {"IMEXAMAT", "IMEXAMDT", "IMEXAMET"};
// The tables whose rows belong to the visit whatever their examination date.
const QStringList kWholeVisit = {"IMMAGAMT", "IMRESVPT", "IMRECEMT", "IMEXAMAT", "IMEXAMDT", "IMJOBSMT"};

QStringList childTables()
{
    return kDeclared + kLater;
}

// The examination date of a table's rows; the receipts keep theirs as RECDAT.
QString dateColumn(const QString& table)
{
    return table == "IMRECEMT" ? "RECDAT" : "ORDDAT";
}

}  // namespace

class KeyChangeTest : public DbTest {
protected:
    QStringList tables() const override { return QStringList{"IMRESVMT"} + kDeclared; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        for (const QString& name : kLater) {
            if (db::Schema::find(name))
                db::Schema::create(db::Databases::session("QVSOCSD"), {name});
            else
                exec("QVSOCSD", QStringLiteral("CREATE TABLE %1 (PATNUM TEXT, EXMDAT TEXT, EXMSBK TEXT, EXMTYP TEXT, "
                                               "EXMKND TEXT, EXMSEQ TEXT, ORDDAT TEXT, EXMCOD TEXT, EDTDAT TEXT, "
                                               "EDITID TEXT)")
                                    .arg(name));
        }
    }

    // A row of examinee P0001's visit of kDay, kind "01", round seq, in the division
    // and form given, examined on orddat: its other key parts `part`, an old edit stamp.
    static void own(const QString& table, const QString& seq, const QString& orddat, const QString& part = "1",
                    const QString& sbk = "1", const QString& typ = "1")
    {
        const db::Table* t = db::Schema::find(table);
        std::vector<std::pair<QString, QString>> cols = {{"PATNUM", "P0001"},
                                                         {"EXMDAT", kDay},
                                                         {"EXMSBK", sbk},
                                                         {"EXMTYP", typ},
                                                         {"EXMKND", "01"},
                                                         {"EXMSEQ", seq},
                                                         {dateColumn(table), orddat},
                                                         {"EDTDAT", kOldStamp},
                                                         {"EDITID", "OLD"}};
        const QStringList key = t ? t->key() : QStringList{"EXMCOD"};
        for (const QString& k : key)
            if (std::none_of(cols.begin(), cols.end(), [&](auto& c) { return c.first == k; }))
                cols.emplace_back(k, part);
        QStringList names, marks;
        db::Params params;
        for (const auto& [name, value] : cols) {
            names << name;
            marks << ":" + name;
            params.push_back({name, t && t->isNumeric(name) ? db::Value::numeric(value) : db::Value::fromText(value)});
        }
        exec("QVSOCSD",
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), params);
    }

    // The visit row and one row in every table of the visit examined on kDay, and
    // where a table may hold them, a row of the same visit examined on another day
    // and a row of the examinee's other round.
    static void seed(const QString& seq = "1")
    {
        put("IMRESVMT", {{"PATNUM", "P0001"},
                         {"EXMDAT", kDay},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", seq},
                         {"ORDDAT", kDay},
                         {"EXMSB2", "1"},
                         {"EXMTY2", "1"},
                         {"EDTDAT", kOldStamp},
                         {"EDITID", "OLD"}});
        for (const QString& table : childTables()) {
            own(table, seq, kDay);
            if (table != "IMJOBSMT")
                own(table, seq, kOtherDay, "2");
        }
    }

    // "EXMSBK/EXMTYP" of the rows of the table examined on the date, in order.
    static QStringList pairs(const QString& table, const QString& date = kDay)
    {
        QStringList out;
        const db::ResultSet r = select("QVSOCSD",
                                       QStringLiteral("SELECT EXMSBK, EXMTYP FROM %1 WHERE PATNUM = 'P0001' AND "
                                                      "%2 = :D ORDER BY EXMSBK, EXMTYP")
                                           .arg(table, dateColumn(table)),
                                       {{"D", db::Value::fromText(date)}});
        for (int i = 0; i < r.rows; ++i)
            out << r.at(0, i) + "/" + r.at(1, i);
        return out;
    }

    // The visit row's EXMSBK, EXMTYP, EXMSB2, EXMTY2 and ORDDAT, "|"-joined.
    static QString visitRow()
    {
        const db::ResultSet r =
            select("QVSOCSD", "SELECT EXMSBK, EXMTYP, EXMSB2, EXMTY2, ORDDAT FROM IMRESVMT WHERE PATNUM = 'P0001'");
        if (r.rows != 1)
            return QStringLiteral("%1 rows").arg(r.rows);
        QStringList v;
        for (int c = 0; c < 5; ++c)
            v << r.at(c, 0);
        return v.join("|");
    }

    // Every row of every table of the examinee, as text: what a failed change must leave.
    static QStringList everything()
    {
        QStringList out;
        for (const QString& table : QStringList{"IMRESVMT"} + childTables()) {
            const db::ResultSet r = select("QVSOCSD", QStringLiteral("SELECT * FROM %1").arg(table));
            for (int i = 0; i < r.rows; ++i) {
                QStringList cells;
                for (int c = 0; c < r.names.size(); ++c)
                    cells << r.at(c, i);
                out << table + ": " + cells.join("|");
            }
        }
        out.sort();
        return out;
    }

    static void clearAll()
    {
        emptyTables(QStringList{"IMRESVMT"} + childTables());
    }
};

TEST_P(KeyChangeTest, AFirstRoundVisitMovesWithEveryRowItOwns)
{
    seed();
    G_UserId = "MOVER";
    EXPECT_EQ(RCOMUPDAT().ChangeVisit("P0001", kDay, "1", "1", "01", "1", kDay, "2", "3"), 0);

    EXPECT_EQ(visitRow(), "2|3|2|3|" + kDay);
    for (const QString& table : childTables()) {
        EXPECT_EQ(pairs(table), QStringList{"2/3"}) << table.toStdString();
        // Rows of another examination date move only where the whole visit does.
        if (table != "IMJOBSMT") {
            EXPECT_EQ(pairs(table, kOtherDay), QStringList{kWholeVisit.contains(table) ? "2/3" : "1/1"})
                << table.toStdString();
        }
    }
    // No audit column changes.
    for (const QString& table : QStringList{"IMRESVMT"} + childTables())
        EXPECT_EQ(column("QVSOCSD", QStringLiteral("SELECT DISTINCT EDITID FROM %1").arg(table)), QStringList{"OLD"})
            << table.toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT EDTDAT FROM IMEXAMMT"), QStringList{kOldStamp});
}

TEST_P(KeyChangeTest, WhatEachChoiceOfValuesSets)
{
    const struct {
        const char* name;
        QString seq, sb2, ty2, ordat2;
        QString visit;      // EXMSBK|EXMTYP|EXMSB2|EXMTY2|ORDDAT
        QString childPair;  // of the rows examined on the visit's date
        QString childDate;  // the date those rows carry afterwards
    } cases[] = {
        {"both", "1", "2", "3", "", "2|3|2|3|" + kDay, "2/3", kDay},
        {"form only", "1", "", "3", "", "1|3|1|3|" + kDay, "1/3", kDay},
        {"division only", "1", "2", "", "", "2|1|2|1|" + kDay, "2/1", kDay},
        {"a new date with a pair is not used", "1", "2", "3", "20250320", "2|3|2|3|" + kDay, "2/3", kDay},
        {"only a new examination date", "1", "", "", "20250320", "1|1|1|1|20250320", "1/1", "20250320"},
        // A later round's visit row keeps its key pair: so do its other rows.
        {"second round", "2", "2", "3", "", "1|1|2|3|" + kDay, "1/1", kDay},
        {"second round, form only", "2", "", "3", "", "1|1|1|3|" + kDay, "1/1", kDay},
        {"second round, new date", "2", "", "", "20250320", "1|1|1|1|20250320", "1/1", "20250320"},
    };
    for (const auto& c : cases) {
        clearAll();
        seed(c.seq);
        RCOMUPDAT().ChangeVisit("P0001", kDay, "1", "1", "01", c.seq, kDay, c.sb2, c.ty2, c.ordat2);
        EXPECT_EQ(visitRow(), c.visit) << c.name;
        const bool dateCase = c.sb2.isEmpty() && c.ty2.isEmpty();
        for (const QString& table : childTables()) {
            QStringList expected{c.childPair};
            QString date = c.childDate;
            if (dateCase && table == "IMMAGAMT")
                date = kDay;  // the charges have no date case
            else if (dateCase && kWholeVisit.contains(table) && table != "IMJOBSMT")
                expected << c.childPair;  // the visit's row of the other day moves too
            EXPECT_EQ(pairs(table, date), expected) << c.name << " " << table.toStdString();
        }
    }
}

// The field checkup's visit moved in-house keeps its cancer results under the new key.
TEST_P(KeyChangeTest, AVisitMovedBetweenInHouseAndFieldKeepsItsCancerResults)
{
    seed();
    exec("QVSOCSD", "DELETE FROM IMCANGMT");
    exec("QVSOCSD", "DELETE FROM IMCANGNT");
    exec("QVSOCSD", "DELETE FROM IMCANUMT");
    IMCANGMTRow stomach{.PATNUM = "P0001", .EXMDAT = kDay, .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01",
                        .EXMSEQ = "1", .ORDDAT = kDay, .CANDT1 = kDay, .CANE11 = "NNNNNNNN", .JUGTYP = "1",
                        .REQTYP = "Y"};
    ASSERT_EQ(RIMCANGMT().Insert(stomach), 0);
    exec("QVSOCSD", "UPDATE IMCANGMT SET JUGTXT = '정기 검진 권고'");
    ASSERT_EQ(RIMCANGNT().Insert({"P0001", kDay, "1", "1", "01", "1", kDay}, "1", "C02", "C05", kDay, "위염", "소만"),
              0);
    ASSERT_EQ(RIMCANUMT().Insert({.PATNUM = "P0001", .EXMDAT = kDay, .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01",
                                  .EXMSEQ = "1", .ORDDAT = kDay, .UCTYP1 = "1", .REQTYP = "Y"}),
              0);

    EXPECT_EQ(RCOMUPDAT().ChangeVisit("P0001", kDay, "1", "1", "01", "1", kDay, "2", "3"), 0);

#define QVS_MOVED "P0001", kDay, "2", "3", "01", "1", kDay
    RIMCANGMT main;
    ASSERT_EQ(main.SelectClaimedByKey({QVS_MOVED}), 1);
    EXPECT_EQ(main.CANE11.text(), "NNNNNNNN");
    EXPECT_EQ(ReadTextIMCANGMT({QVS_MOVED}), "정기 검진 권고");
    RIMCANGOT flags;
    ASSERT_EQ(flags.SelectLesionFlags({QVS_MOVED}, "1", "C02"), 1);
    EXPECT_EQ(flags.LESCOD[0], "00001000");
    RIMCANUMT cervix;
    ASSERT_EQ(cervix.SelectByKey({QVS_MOVED}), 1);
    EXPECT_EQ(cervix.UCTYP1.text(), "1");
    EXPECT_EQ(RIMCANGMT().SelectByKey({"P0001", kDay, "1", "1", "01", "1", kDay}), -1);
    EXPECT_EQ(RIMCANHMT().SelectByKey({QVS_MOVED}), 1);  // the seeded liver row moved too
#undef QVS_MOVED
}

TEST_P(KeyChangeTest, AFailurePartWayLeavesEveryTableAsItWas)
{
    seed();
    // The new key of a late table is already taken: the change fails there.
    own("IMRHRAMT", "1", kDay, "1", "2", "3");
    const QStringList before = everything();
    EXPECT_THROW(RCOMUPDAT().ChangeVisit("P0001", kDay, "1", "1", "01", "1", kDay, "2", "3"), db::DbError);
    EXPECT_EQ(everything(), before);

    // A new division wider than its column is refused before anything runs.
    EXPECT_THROW(RCOMUPDAT().ChangeVisit("P0001", kDay, "1", "1", "01", "1", kDay, "12345678901", ""), db::WidthError);
    EXPECT_EQ(everything(), before);

    // The session is usable afterwards, and the same change of another form works.
    EXPECT_EQ(RCOMUPDAT().ChangeVisit("P0001", kDay, "1", "1", "01", "1", kDay, "2", "4"), 0);
    EXPECT_EQ(visitRow(), "2|4|2|4|" + kDay);
}

TEST_P(KeyChangeTest, ACallWithNothingToSetIsRefusedBeforeAnythingRuns)
{
    seed();
    const QStringList before = everything();
    RCOMUPDAT u;
    const std::function<void()> calls[] = {
        [&] { u.ChangeVisit("P0001", kDay, "1", "1", "01", "1", kDay, "", "", ""); },
        [&] { u.ChangeIMRESVMT("P0001", kDay, "1", "1", "01", "1", "", "", ""); },
        [&] { u.ChangeIMEXAMMT("P0001", kDay, "1", "1", "01", "1", kDay, "", "", ""); },
        [&] { u.ChangeIMEXAMAT("P0001", kDay, "1", "1", "01", "1", "", ""); },
        [&] { u.ChangeIMMAGAMT("P0001", kDay, "1", "1", "01", "1", "", ""); },
    };
    for (const auto& call : calls)
        EXPECT_THROW(call(), db::DbError);
    EXPECT_EQ(everything(), before);
}

// Each of the screen's operations rewrites its own table, in the order it calls them.
TEST_P(KeyChangeTest, EachOperationMovesTheRowsOfItsTable)
{
    seed();
    RCOMUPDAT u;
#define QVS_SIX "P0001", kDay, "1", "1", "01", "1"
    const std::pair<const char*, std::function<int()>> ops[] = {
        {"IMMAGAMT", [&] { return u.ChangeIMMAGAMT(QVS_SIX, "2", "3"); }},
        {"IMRESVPT", [&] { return u.ChangeIMRESVPT(QVS_SIX, "2", "3"); }},
        {"IMRECEMT", [&] { return u.ChangeIMRECEMT(QVS_SIX, "2", "3"); }},
        {"IMPOLL1T", [&] { return u.ChangeIMPOLL1T(QVS_SIX, kDay, "2", "3"); }},
        {"IMPOL00T", [&] { return u.ChangeIMPOL00T(QVS_SIX, kDay, "2", "3"); }},
        {"IMPOL04T", [&] { return u.ChangeIMPOL04T(QVS_SIX, kDay, "2", "3"); }},
        {"IMPOLTOT", [&] { return u.ChangeIMPOLTOT(QVS_SIX, kDay, "2", "3"); }},
        {"IMPOLL7T", [&] { return u.ChangeIMPOLL7T(QVS_SIX, kDay, "2", "3"); }},
        {"IMJUDGMT", [&] { return u.ChangeIMJUDGMT(QVS_SIX, kDay, "2", "3"); }},
        {"IMJUDGNT", [&] { return u.ChangeIMJUDGNT(QVS_SIX, kDay, "2", "3"); }},
        {"IMJUDG7T", [&] { return u.ChangeIMJUDG7T(QVS_SIX, kDay, "2", "3"); }},
        {"IMEXRAYT", [&] { return u.ChangeIMEXRAYT(QVS_SIX, kDay, "2", "3"); }},
        {"IMEXAMMT", [&] { return u.ChangeIMEXAMMT(QVS_SIX, kDay, "2", "3"); }},
        {"IMEXAMAT", [&] { return u.ChangeIMEXAMAT(QVS_SIX, "2", "3"); }},
        {"IMEXAMDT", [&] { return u.ChangeIMEXAMDT(QVS_SIX, "2", "3"); }},
        {"IMOBBQMT", [&] { return u.ChangeIMOBBQMT(QVS_SIX, kDay, "2", "3"); }},
        {"IMOBBRMT", [&] { return u.ChangeIMOBBRMT(QVS_SIX, kDay, "2", "3"); }},
        {"IMOBBRNT", [&] { return u.ChangeIMOBBRNT(QVS_SIX, kDay, "2", "3"); }},
        {"IMORESLT", [&] { return u.ChangeIMORESLT(QVS_SIX, kDay, "2", "3"); }},
        {"IMRHRAMT", [&] { return u.ChangeIMRHRAMT(QVS_SIX, kDay, "2", "3"); }},
    };
#undef QVS_SIX
    EXPECT_EQ(u.ChangeIMRESVMT("P0001", kDay, "1", "1", "01", "1", "2", "3"), 0);
    EXPECT_EQ(visitRow(), "2|3|2|3|" + kDay);
    for (const auto& [table, op] : ops) {
        EXPECT_EQ(pairs(table), QStringList{"1/1"}) << table << " moved before its call";
        EXPECT_EQ(op(), 0) << table;
        EXPECT_EQ(pairs(table), QStringList{"2/3"}) << table;
    }
    // The date case of the receipts moves their RECDAT, every receipt of the visit.
    EXPECT_EQ(u.ChangeIMRECEMT("P0001", kDay, "2", "3", "01", "1", "", "", "20250320"), 0);
    EXPECT_EQ(pairs("IMRECEMT", "20250320"), QStringList({"2/3", "2/3"}));
}

QVS_BOTH_ENGINES(KeyChangeTest);
