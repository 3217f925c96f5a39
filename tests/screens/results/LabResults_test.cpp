/*
 * Checks the correction of a laboratory result by creatinine as a plain function, then the storing
 * of results against a database. Saved rows wait in IMEXAMET; confirming copies their result to
 * the matching item in IMEXAMMT and stamps SENDAT, and cancelling takes both back. The database
 * tests build their rows with one shared visit key, so an item row must exist before its result
 * can be confirmed.
 */
#include "screens/results/LabResults.h"
#include "platform/db/Errors.h"
#include "support/DbFixture.h"

namespace {

TEST(LabCorrection, CreatinineCorrectedResults)
{
    // The corrected value is result × 100 / creatinine: 30 × 100 / 120 = 25 and 1 × 100 / 8 =
    // 12.5. Creatinine 0 gives a blank unless the result is itself 0; flag "N" or a blank
    // creatinine leaves the result as it is.
    struct Case {
        const char *result, *creatinine, *flag, *expected;
    } cases[] = {
        {"30", "120", "Y", "25"}, {"1", "8", "Y", "12.5"}, {"5", "0", "Y", ""},  {"0", "0", "Y", "0"},
        {"30", "120", "N", "30"}, {"30", "", "Y", "30"},   {"", "120", "Y", ""},
    };
    // The "?" keeps a refused value apart from a blank one, which is a valid outcome here.
    for (const Case& c : cases)
        EXPECT_EQ(lab::CorrectedResult(c.result, c.creatinine, c.flag).value_or("?"), QString::fromUtf8(c.expected))
            << c.result << "/" << c.creatinine << "/" << c.flag;
    EXPECT_FALSE(lab::CorrectedResult("3x", "120", "Y").has_value());
}

class LabRows : public DbTest {
protected:
    QStringList tables() const override { return {"IMEXAMET", "IMEXAMMT"}; }
    // The key repeats the visit columns that item() writes; if the two differ, confirming finds no
    // item to update.
    lab::Row row(const char* item, const char* result)
    {
        return {.key = {"P1", "20240105", "1", "B", "01", "1", "20240105"},
                .EXMCOD = QString::fromUtf8(item),
                .result = result,
                .corrected = {},
                .acpdat = "20240106",
                .meddat = "20240107",
                .mednum = "A1"};
    }
    void item(const char* code, int order)
    {
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"},
                         {"ORDNUM", QString::number(order)}, {"EXMCOD", code}, {"USETYP", "Y"}});
    }
    QString value(const char* sql) { return column("QVSOCSD", QString::fromUtf8(sql)).value(0); }
};

TEST_P(LabRows, SaveConfirmAndCancelOnlyTheConfirmedRows)
{
    item("L1", 1);
    item("L2", 2);
    // L2 has no result yet is stored as well, so two rows are expected.
    lab::Save({row("L1", "3.5"), row("L2", "")});
    EXPECT_EQ(count("QVSOCSD", "IMEXAMET"), 2);
    const QStringList shown = lab::Confirm({row("L1", "3.5"), row("L2", "")});
    EXPECT_EQ(shown, QStringList({"3.5", ""}));
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'L1'"), "3.5");
    EXPECT_TRUE(isStamp(value("SELECT SENDAT FROM IMEXAMET WHERE EXMCOD = 'L1'")));
    // A result keyed into the item elsewhere while L2 waits is not taken back.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '9' WHERE EXMCOD = 'L2'");
    // The answer is per row: L1 was confirmed and is taken back, L2 was not and keeps the "9".
    const QList<bool> taken = lab::Cancel({row("L1", "3.5"), row("L2", "")});
    EXPECT_EQ(taken, QList<bool>({true, false}));
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'L1'"), "");
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'L2'"), "9");
    EXPECT_EQ(value("SELECT SENDAT FROM IMEXAMET WHERE EXMCOD = 'L1'"), "");
}

TEST_P(LabRows, AFailingRowLeavesTheWholeSaveUnwritten)
{
    // The valid L1 comes first in the list, so a count of 0 shows that it was not kept when L2
    // failed.
    lab::Row wide = row("L2", "1");
    wide.mednum = QString(40, u'9');  // wider than the column
    EXPECT_THROW(lab::Save({row("L1", "3.5"), wide}), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMET"), 0);
}

QVS_BOTH_ENGINES(LabRows);

}  // namespace
