#include "records/exam/RIMEXAMOT.h"
#include <functional>
#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"

namespace {

using OutsideRow = IMEXAMMTRow;

// The copy set: every column but the long results and the remark.
QString copySet()
{
    return IMEXAMMT.columnsExcept({"RESLT2", "RESLT3", "REMARK"});
}

// The exchange screen's copy of a visit's item rows from one place to the other.
void copyItems(const QString& from, const QString& to)
{
    RIMEXAMMT source;
    const int n = source.ListVisitRowsForExchange({VISIT}, from);
    for (int i = 0; i < n; ++i) {
        const OutsideRow r = source.row(i);
        if (RIMEXAMOT().SelectByOrder({VISIT}, r.ORDNUM, to) < 0)
            RIMEXAMOT().Insert(r, to);
        else
            RIMEXAMOT().Update(r, to);
    }
}

}  // namespace

class ItemCopy : public ExamTest {
protected:
    // A row whose every column holds a value of its own.
    OutsideRow filledRow(const QString& tag, const QString& ordnum, ColumnTexts given = {})
    {
        OutsideRow r = sampleRow<OutsideRow>(tag, {{"PATNUM", kPat},
                                     {"EXMDAT", kDay},
                                     {"EXMSBK", "1"},
                                     {"EXMTYP", "1"},
                                     {"EXMKND", "01"},
                                     {"EXMSEQ", "1"},
                                     {"ORDDAT", kDay},
                                     {"ORDNUM", ordnum}});
        return setColumns(r, given);
    }
    // The named columns of the row with that order number, joined by "|".
    static QString stored(const QString& database, const QString& columns, const QString& ordnum)
    {
        const db::ResultSet r =
            select(database, QStringLiteral("SELECT %1 FROM IMEXAMMT WHERE ORDNUM = %2").arg(columns, ordnum));
        if (r.rows != 1)
            return QStringLiteral("<%1 rows>").arg(r.rows);
        QStringList out;
        for (int c = 0; c < r.columns(); ++c)
            out << r.at(c, 0);
        return out.join("|");
    }
    // The row as a narrow writer finds it: flags, result, progress, specimen,
    // acceptance and remark set, edited long ago.
    void resetRow()
    {
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        item("A1", {{"ORDNUM", "3"},
                    {"JUGTYP", "J1"},
                    {"JUGTP2", "J2"},
                    {"RESLT1", "R"},
                    {"PROTYP", "P"},
                    {"SPCNO1", "S"},
                    {"SPCDAT", "D"},
                    {"ACPDAT", "AD"},
                    {"ACPDOT", "AU"},
                    {"REMARK", "M"}});
        exec("QVSOCSD", "UPDATE IMEXAMMT SET EDTDAT = '20000101 000000', EDITID = 'OLD', EDITIP = 'OLD'");
    }
};

TEST_P(ItemCopy, ExchangeCarriesTheCopySetWholeAndLeavesTheTargetsOwnColumns)
{
    G_DbName = "QVSOCS";  // the in-house path is empty, the field path "DN"
    G_UserId = "DESK";
    // A cancelled row is copied too; so are its flags, reading type and message.
    putRow(filledRow("a", "7", {{"USETYP", "N"}}));
    putRow(filledRow("b", "8", {{"USETYP", "Y"}}));
    putRow(filledRow("c", "9", {{"ORDDAT", "20250311"}}));  // another examination date: not copied
    exec("QVSOCSD", "UPDATE IMEXAMMT SET ENTDAT = '20250301 080000', ENTEID = 'DESK'");
    G_UserId = "FIELD";
    putRow(filledRow("z", "8", {{"RESLT1", "field result"}, {"REMARK", "field remark"}, {"RESLT2", "field text"}}),
           "QVSOCSC");
    exec("QVSOCSC", "UPDATE IMEXAMMT SET ENTDAT = '20250101 090000', ENTEID = 'FIELD'");

    G_UserId = "EXCHANGER";
    copyItems("", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMEXAMMT"), 2);
    for (const QString& n : QStringList{"7", "8"})
        EXPECT_EQ(stored("QVSOCSC", copySet(), n), stored("QVSOCSD", copySet(), n)) << n.toStdString();
    // The copy carries its own stamps; the long results and the remark are the target's.
    EXPECT_EQ(stored("QVSOCSC", "ENTEID, EDITID, EDITIP", "7"), "EXCHANGER|EXCHANGER|10.1.2.3");
    EXPECT_EQ(stored("QVSOCSC", "RESLT2, RESLT3, REMARK", "7"), "||");
    EXPECT_EQ(stored("QVSOCSC", "ENTDAT, ENTEID, EDITID, RESLT2, REMARK", "8"),
              "20250101 090000|FIELD|EXCHANGER|field text|field remark");
    EXPECT_TRUE(isStamp(stored("QVSOCSC", "EDTDAT", "8")));
    EXPECT_TRUE(isStamp(stored("QVSOCSC", "ENTDAT", "7")));

    // Back the other way after a result changed in the field.
    exec("QVSOCSC", "UPDATE IMEXAMMT SET RESLT1 = 'new', JUGTP2 = 'X' WHERE ORDNUM = 7");
    copyItems("DN", "");
    EXPECT_EQ(stored("QVSOCSD", copySet(), "7"), stored("QVSOCSC", copySet(), "7"));
    EXPECT_EQ(stored("QVSOCSD", "RESLT1, JUGTP2, ENTEID, REMARK", "7"), "new|X|DESK|remark-a");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 3);
}

TEST_P(ItemCopy, EachOperationReadsAndWritesOnItsPlace)
{
    item("A1", {{"ORDNUM", "1"}, {"PROTYP", "I"}});
    item("A1", {{"ORDNUM", "1"}, {"PROTYP", "F"}}, "QVSOCSC");
    struct Case {
        QString dbName, place, byOrder, byItem;
    };
    // By order the place "DO" and "DN" count; by item only "DN", and only off the
    // in-house session.
    const std::vector<Case> cases = {
        {"QVSOCSD", "", "I", "I"}, {"QVSOCSD", "DN", "I", "I"}, {"QVSOCSD", "DO", "I", "I"},
        {"QVSOCS", "", "I", "I"},  {"QVSOCS", "DN", "F", "F"},  {"QVSOCS", "DO", "I", "I"},
        {"QVSOCSC", "", "F", "F"}, {"QVSOCSC", "DN", "F", "F"}, {"QVSOCSC", "DO", "I", "F"},
    };
    for (const Case& c : cases) {
        G_DbName = c.dbName;
        RIMEXAMOT byOrder, byItem;
        ASSERT_EQ(byOrder.SelectByOrder({VISIT}, "1", c.place), 1);
        ASSERT_EQ(byItem.SelectByItem({VISIT}, "A1", c.place), 1);
        EXPECT_EQ(byOrder.PROTYP.text(), c.byOrder) << c.dbName.toStdString() << " " << c.place.toStdString();
        EXPECT_EQ(byItem.PROTYP.text(), c.byItem) << c.dbName.toStdString() << " " << c.place.toStdString();
    }
    // The writers of the copy honour "DO" too; the other writers follow the name alone.
    G_DbName = "QVSOCSC";
    RIMEXAMOT().Insert(itemRow("A2", {{"ORDNUM", "2"}}), "DO");
    RIMEXAMOT().Update(itemRow("A1", {{"ORDNUM", "1"}, {"RESLT1", "upd"}}), "DO");
    RIMEXAMOT().UpdateProgress({VISIT}, "1", "A", "DO");
    RIMEXAMOT().UpdateResult({VISIT}, "A1", "field");
    EXPECT_EQ(col("SELECT COALESCE(PROTYP, '') || '/' || COALESCE(RESLT1, '') FROM IMEXAMMT ORDER BY ORDNUM"),
              QStringList({"A/upd", "/"}));
    EXPECT_EQ(column("QVSOCSC", "SELECT PROTYP || '/' || RESLT1 FROM IMEXAMMT"), QStringList{"F/field"});
}

TEST_P(ItemCopy, ReadsFindTheRowWhateverItsUseFlagAndRefuseAnOrderNumberThatIsNoNumber)
{
    item("A1", {{"ORDNUM", "3"}, {"USETYP", "N"}, {"RESLT1", "5"}, {"READTP", "RT"}});
    item("A2", {{"ORDNUM", "4"}});
    RIMEXAMOT r;
    ASSERT_EQ(r.SelectByOrder({VISIT}, "3", ""), 1);
    EXPECT_EQ(r.EXMCOD.text(), "A1");
    EXPECT_EQ(r.RESLT1.text(), "5");
    EXPECT_TRUE(r.READTP.isNull());  // outside the row set
    EXPECT_TRUE(r.USETYP.isNull());
    EXPECT_EQ(RIMEXAMOT().SelectByOrder({VISIT}, "3.0", ""), 1);
    RIMEXAMOT byItem;
    ASSERT_EQ(byItem.SelectByItem({VISIT}, "A1"), 1);
    EXPECT_EQ(byItem.ORDNUM.text(), "3");

    RIMEXAMOT none;
    none.EXMCOD.setText("kept");
    EXPECT_EQ(none.SelectByOrder({VISIT}, "5", ""), -1);
    EXPECT_EQ(none.SelectByItem({kPat, kDay, "1", "1", "01", "2", kDay}, "A1"), -1);
    EXPECT_EQ(none.EXMCOD.text(), "kept");

    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> byNumber = {
        {"SelectByOrder", [](const QString& n) { RIMEXAMOT().SelectByOrder({VISIT}, n, ""); }},
        {"UpdateProgressAndResult",
         [](const QString& n) { RIMEXAMOT().UpdateProgressAndResult({VISIT}, n, "9", "X"); }},
        {"UpdateProgress", [](const QString& n) { RIMEXAMOT().UpdateProgress({VISIT}, n, "X"); }},
        {"UpdateSpecimen", [](const QString& n) { RIMEXAMOT().UpdateSpecimen({VISIT}, n, "X", "S9", "D9"); }},
        {"UpdateAcceptance", [](const QString& n) { RIMEXAMOT().UpdateAcceptance({VISIT}, n, "D9", "U9"); }},
        {"Insert",
         [this](const QString& n) {
             RIMEXAMOT().Insert(itemRow("A9", {{"ORDNUM", n}}), "");
         }},
        {"Update",
         [this](const QString& n) {
             RIMEXAMOT().Update(itemRow("A1", {{"ORDNUM", n}}), "");
         }},
    };
    for (const auto& [name, call] : byNumber)
        for (const QString& bad : QStringList{"", "x", "3a", "three"})
            EXPECT_THROW(call(bad), db::ConversionError) << name << " '" << bad.toStdString() << "'";
    EXPECT_EQ(col("SELECT EXMCOD || '/' || COALESCE(PROTYP, '') || '/' || RESLT1 FROM IMEXAMMT WHERE ORDNUM = 3"),
              QStringList{"A1//5"});
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 2);
    EXPECT_THROW(RIMEXAMOT().Insert(itemRow("A9", {{"ORDDAT", ""}}), ""), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 2);
}

TEST_P(ItemCopy, NarrowWritersSetTheirColumnsAndStampOnlyWhereTheySay)
{
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* columns;  // read after the call
        QString want;
        bool stamped;
    };
    const std::vector<Case> cases = {
        {"flag of kind 01", [] { RIMEXAMOT().UpdateJudgementFlag({VISIT}, "A1", "N", "01"); }, "JUGTYP, JUGTP2", "J1|N",
         true},
        {"flag of kind 09", [] { RIMEXAMOT().UpdateJudgementFlag({VISIT}, "A1", "N", "09"); }, "JUGTYP, JUGTP2", "J1|N",
         true},
        {"flag of kind 10", [] { RIMEXAMOT().UpdateJudgementFlag({VISIT}, "A1", "N", "10"); }, "JUGTYP, JUGTP2", "J1|N",
         true},
        {"flag of kind 11", [] { RIMEXAMPT().UpdateJudgementFlag({VISIT}, "A1", "N", "11", "BLO"); }, "JUGTYP, JUGTP2",
         "J1|N", true},
        {"flag of kind 02", [] { RIMEXAMOT().UpdateJudgementFlag({VISIT}, "A1", "N", "02"); }, "JUGTYP, JUGTP2", "N|J2",
         true},
        {"flag of no kind", [] { RIMEXAMOT().UpdateJudgementFlag({VISIT}, "A1", "N", ""); }, "JUGTYP, JUGTP2", "N|J2",
         true},
        {"second writer, kind 02", [] { RIMEXAMPT().UpdateJudgementFlag({VISIT}, "A1", "N", "02", ""); },
         "JUGTYP, JUGTP2", "N|J2", true},
        {"progress and result", [] { RIMEXAMOT().UpdateProgressAndResult({VISIT}, "3", "9.5", "C"); }, "RESLT1, PROTYP",
         "9.5|C", true},
        {"progress", [] { RIMEXAMOT().UpdateProgress({VISIT}, "3", "A"); }, "PROTYP, RESLT1", "A|R", true},
        {"specimen", [] { RIMEXAMOT().UpdateSpecimen({VISIT}, "3", "B", "S2", "D2"); }, "PROTYP, SPCNO1, SPCDAT",
         "B|S2|D2", true},
        {"remark", [] { RIMEXAMOT().UpdateRemark({VISIT}, "A1", "M2"); }, "REMARK", "M2", false},
        {"result", [] { RIMEXAMOT().UpdateResult({VISIT}, "A1", "R2"); }, "RESLT1, PROTYP", "R2|P", false},
        {"acceptance", [] { RIMEXAMOT().UpdateAcceptance({VISIT}, "3", "20250310", "DOC"); }, "ACPDAT, ACPDOT",
         "20250310|DOC", false},
        {"flags cleared", [] { RIMEXAMOT().UpdateJudgementFlags({VISIT}); },
         "COALESCE(JUGTYP, '-'), COALESCE(JUGTP2, '-')", "-|-", false},
        {"another visit",
         [] {
             RIMEXAMOT().UpdateResult({kPat, kDay, "1", "1", "01", "2", kDay}, "A1", "R2");
         },
         "RESLT1", "R", false},
        {"another order number", [] { RIMEXAMOT().UpdateProgress({VISIT}, "4", "A"); }, "PROTYP", "P", false},
    };
    for (const Case& c : cases) {
        resetRow();
        c.call();
        EXPECT_EQ(stored("QVSOCSD", c.columns, "3"), c.want) << c.name;
        EXPECT_EQ(stored("QVSOCSD", "EDITID", "3"), c.stamped ? "TESTER" : "OLD") << c.name;
        if (c.stamped) {
            EXPECT_NE(stored("QVSOCSD", "EDTDAT", "3"), "20000101 000000") << c.name;
        }
    }
    // Clearing the flags takes every row of the visit day and no other.
    resetRow();
    item("A2", {{"ORDNUM", "4"}, {"JUGTYP", "J1"}});
    item("A3", {{"ORDNUM", "5"}, {"JUGTYP", "J1"}, {"ORDDAT", "20250311"}});
    RIMEXAMOT().UpdateJudgementFlags({VISIT});
    EXPECT_EQ(col("SELECT ORDNUM FROM IMEXAMMT WHERE JUGTYP IS NOT NULL OR JUGTP2 IS NOT NULL"), QStringList{"5"});
}

QVS_BOTH_ENGINES(ItemCopy);
