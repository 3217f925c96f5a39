// Corporation result codes of the transmission screen: the code a results row
// shows, the save of chosen codes with the item's grade, the batch of the first
// grade-"1" codes and the symptom codes, each whole or not at all.
#include "screens/claims/CorporationCodes.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "support/DbFixture.h"

// ShownCode is filled as name, grade, code. HA001 and HA002 show grade "1" with no name or code,
// even though "2" is passed and, for HA001, a stored code exists.
TEST(CorporationCodesShown, ByItemCodeGroupAndStoredCode)
{
    const trx::StoredCode stored{"K2", "경계", "2"};
    EXPECT_EQ(trx::ShownCodeOf("HA001", "GRP", "2", &stored), (trx::ShownCode{"", "1", ""}));
    EXPECT_EQ(trx::ShownCodeOf("HA002", "", "2", nullptr), (trx::ShownCode{"", "1", ""}));
    // The stored code wins over the grade passed in: "1" goes in, but the row shows the "2" of K2.
    // With a group and no stored code, the next case shows nothing at all, not even the passed
    // "1".
    EXPECT_EQ(trx::ShownCodeOf("A001", "GRP", "1", &stored), (trx::ShownCode{"경계", "2", "K2"}));
    EXPECT_EQ(trx::ShownCodeOf("A001", "GRP", "1", nullptr), (trx::ShownCode{}));
    // A group of one blank counts as no group, so the stored name and code are held back and just
    // the grade appears.
    EXPECT_EQ(trx::ShownCodeOf("A001", " ", "2", &stored), (trx::ShownCode{"", "2", ""}));
}

class CorporationCodes : public DbTest {
protected:
    QStringList tables() const override { return {"IMEXAMMT", "IMEXAMIT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        G_UserId = "CLERK";
        int ordnum = 0;
        // The rows are inserted without READTP, so grades() starts with an empty grade for the
        // three items. ORDNUM runs 1, 2, 3 to keep rows of the same day apart.
        for (const char* item : {"A001", "A002", "OY001"})
            put("IMEXAMMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"},
                             {"ORDNUM", QString::number(++ordnum)}, {"EXMCOD", item}});
        // K1 goes in before K0 on purpose: the batch test expects K0, so "first" has to mean
        // lowest code, not first inserted.
        for (const auto& [code, grade] : {std::pair{"K1", "1"}, {"K0", "1"}, {"K2", "2"}})
            put("IMOCODMT", {{"GRPCOD", "GRP"}, {"DTLCOD", code}, {"DTLNME", QString("name ") + code},
                             {"DTLTYP", grade}, {"USETYP", "Y"}});
        // GR2 has no grade "1" code, which gives the batch a group where it finds nothing to
        // assign.
        put("IMOCODMT", {{"GRPCOD", "GR2"}, {"DTLCOD", "Q2"}, {"DTLNME", "only 2"}, {"DTLTYP", "2"}, {"USETYP", "Y"}});
    }
    // The values follow the key columns of the IMEXAMMT rows above, PATNUM to ORDDAT; a difference
    // in one of them would make the saves miss those rows.
    static VisitDay day() { return {"P01", "20250310", "1", "1", "01", "1", "20250310"}; }
    static trx::CodedItem item(const QString& exmcod, const QString& group, const QString& code,
                               const QString& grade)
    {
        // JUGNME is built the same way as DTLNME in SetUp, so a chosen code and a batch code read
        // alike in stored().
        return {.day = day(),
                .EXMCOD = exmcod,
                .PATNME = "김일",
                .INSCD2 = group,
                .JUGCOD = code,
                .JUGNME = code.isEmpty() ? QString() : "name " + code,
                .JUGTYP = grade};
    }
    static QStringList stored()
    {
        return column("QVSOCSD", "SELECT EXMCOD || '/' || JUGCOD || '/' || JUGTYP || '/' || JUGNME FROM IMEXAMIT"
                                 " ORDER BY EXMCOD, JUGCOD");
    }
    static QStringList grades()
    {
        // COALESCE turns a grade that was never written and one that was cleared into the same
        // text, for example "A002=".
        return column("QVSOCSD", "SELECT EXMCOD || '=' || COALESCE(READTP, '') FROM IMEXAMMT ORDER BY EXMCOD");
    }
    void failWritesOf(const QString& table)
    {
        // SQLite takes the trigger body inline, while the other engine needs a plpgsql function
        // first. Both refuse inserts alone, so updates and deletes on the table still go through.
        if (engine() == db::Engine::SQLite) {
            exec("QVSOCSD", QStringLiteral("CREATE TRIGGER FAILINS BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                                           "'refused'); END")
                                .arg(table));
        } else {
            exec("QVSOCSD", "CREATE FUNCTION FAILINS() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"
                            " LANGUAGE plpgsql");
            exec("QVSOCSD", QStringLiteral("CREATE TRIGGER FAILINS BEFORE INSERT ON %1 FOR EACH ROW EXECUTE "
                                           "FUNCTION FAILINS()")
                                .arg(table));
        }
    }
};

TEST_P(CorporationCodes, ChosenCodesAreStoredUpdatedAndRemovedWithTheItemsGrade)
{
    // The callback receives positions counted from 1 in the list passed in, and skipped rows keep
    // their number: the third item reports 3, although it is the second one saved.
    QList<int> reported;
    EXPECT_EQ(trx::SaveChosenCodes({item("A001", "GRP", "K2", "2"), item("A002", "", "K1", "1"),
                                    item("OY001", "GRP", "K1", "1")},
                                   [&](int position) { reported << position; }),
              2);
    EXPECT_EQ(reported, QList<int>({1, 3}));  // the row without a code group is passed over
    EXPECT_EQ(stored(), QStringList({"A001/K2/2/name K2", "OY001/K1/1/name K1"}));
    EXPECT_EQ(grades(), QStringList({"A001=2", "A002=", "OY001=1"}));

    // A second code of the item is added beside the first; the existing one is updated.
    trx::CodedItem again = item("A001", "GRP", "K2", "3");
    // The changed name shows that an update rewrites JUGNME together with JUGTYP: K2/2/name K2
    // becomes K2/3/새 이름.
    again.JUGNME = "새 이름";
    trx::SaveChosenCodes({item("A001", "GRP", "K1", "1"), again});
    EXPECT_EQ(stored(), QStringList({"A001/K1/1/name K1", "A001/K2/3/새 이름", "OY001/K1/1/name K1"}));

    // No code chosen: every stored code of the item goes.
    trx::SaveChosenCodes({item("A001", "GRP", "", "")});
    EXPECT_EQ(stored(), QStringList({"OY001/K1/1/name K1"}));
    // The empty grade passed with the empty code clears READTP of A001, while OY001, not in the
    // list, keeps its "1".
    EXPECT_EQ(grades(), QStringList({"A001=", "A002=", "OY001=1"}));
}

TEST_P(CorporationCodes, TheBatchGivesTheFirstGradeOneCodeOfEachGroup)
{
    // A002 starts with a stored code and grade "2", so the batch has something to remove when GR2
    // yields no grade "1" code.
    trx::SaveChosenCodes({item("A002", "GR2", "Q2", "2")});
    // The result counts A002 too, although it ends without a code. The K2 that OY001 carries in
    // the list does not stop K0 from being assigned.
    EXPECT_EQ(trx::AssignFirstCodes({item("A001", "GRP", "", ""), item("A002", "GR2", "", ""),
                                     item("OY001", "GRP", "K2", "2")}),
              3);
    EXPECT_EQ(stored(), QStringList({"A001/K0/1/name K0", "OY001/K0/1/name K0"}));
    EXPECT_EQ(grades(), QStringList({"A001=1", "A002=", "OY001=1"}));
}

TEST_P(CorporationCodes, AFailedWriteLeavesEveryRowAsItWas)
{
    // The symptom code is saved before the trigger exists, and lands in SPCOD2 of the one matching
    // item.
    trx::SaveSymptomCodes({{day(), "A001", "S1"}});
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(SPCOD2, '') FROM IMEXAMMT ORDER BY EXMCOD"),
              QStringList({"S1", "", ""}));
    failWritesOf("IMEXAMIT");
    // The first row's grade and the second row's insert would both be written.
    EXPECT_THROW(trx::SaveChosenCodes({item("A001", "GRP", "", "1"), item("A002", "GRP", "K1", "1")}), db::DbError);
    EXPECT_THROW(trx::AssignFirstCodes({item("A001", "GRP", "", "")}), db::DbError);
    // A001 was passed with grade "1" and needed no insert, so an empty grade here proves that its
    // update was rolled back when the insert for A002 failed.
    EXPECT_EQ(grades(), QStringList({"A001=", "A002=", "OY001="}));
    EXPECT_TRUE(stored().isEmpty());
}

// TEST_P bodies run only for an instantiated suite, and failWritesOf has a branch for each kind of
// engine.
QVS_BOTH_ENGINES(CorporationCodes);
