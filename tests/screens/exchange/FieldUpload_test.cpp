// The field exchange's upload and downloads on a pair of databases: the in-house
// installation ("QVSOCS", the field database second) copying marked visits.
#include "platform/core/Settings.h"
#include "screens/exchange/FieldExchange.h"
#include "support/DbFixture.h"

using namespace fieldx;

namespace {

// Runs Exchange between two seeded databases and checks which rows arrive, which visits are
// refused and what the target keeps of its own. A test writes visits to the source side, works out
// the sides from the globals and passes Exchange a list of visits whose numbers match those rows.
// Uploads go from kField to kInHouse and downloads go the other way. The results are read back
// with row counts and single values, so the expected lists depend on what fieldVisit writes.
const char* const kField = "QVSOCSC";
const char* const kInHouse = "QVSOCSD";

}  // namespace

// Fixture set up as the in-house installation with mobile team "A". A test that needs the field
// installation has to swap the two database names itself before it calls WorkOutSides.
class FieldUpload : public DbTest {
protected:
    QStringList tables() const override
    {
        // Some of these tables, such as IMJUDGMT and IMRECEMT, get no rows from the tests, and
        // snapshot does not count them.
        return {"IMRESVMT", "IMPATBAT", "IMMAGAMT", "IMRESVPT", "IMEXAMMT", "IMEXAMAT", "IMPOLL1T", "IMPOL00T",
                "IMPOL02T", "IMPOL07T", "IMPOLTOT", "IMJUDGMT", "IMJUDGPT", "IMJUDGNT", "IMOCODMT", "IMRECEMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
        G_DbName = "QVSOCS";
        G_DbName2 = "QVSOCSC";
        G_MobileTeam = "A";
    }
    static ListedVisit listed(const char* patnum, const char* resno, int row = 1)
    {
        // The resident number must be the one given to fieldVisit for the same patient. Designated
        // initializers have to follow the order in which the members are declared.
        return {.day = {patnum, "20240105", "1", "1", "01", "1", "20240105"},
                .name = "김검진",
                .RESNO = resno,
                .EXAMYY = "2024",
                .row = row};
    }
    // A visit of the field team with its rows on `database`.
    static void fieldVisit(const QString& database, const char* patnum, const char* resno)
    {
        const QString p = QString::fromLatin1(patnum);
        // TELNO2 is left out on purpose of the later check: a number entered for it in-house has
        // no counterpart in the field row.
        put("IMPATBAT", {{"PATNUM", p}, {"RESNO", resno}, {"PATNME", "김검진"}, {"TELNO1", "010-1111-2222"}}, database);
        put("IMRESVMT", {{"PATNUM", p}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"STATUS", "B"}, {"PKGCOD", "P0101"},
                         {"PKGAMT", "30000"}, {"REMARK", "현장 메모"}, {"EXAMYY", "2024"}},
            database);
        put("IMMAGAMT", {{"PATNUM", p}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDNUM", "1"}, {"PKGAMT", "30000"}},
            database);
        put("IMRESVPT", {{"PATNUM", p}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", "P0101"}, {"PKGNME", "일반"}, {"ORDDAT", "20240105"}, {"PKGAMT", "30000"}},
            database);
        // The two rows store their result in different columns: A001 has "120" in RESLT1 and
        // nothing in RESLT2, while X001 has an empty RESLT1 and its text in RESLT2. That empty
        // RESLT1 is what the second upload must not copy over an in-house result.
        for (const auto& [ordnum, code, type, result] : {std::tuple{"1", "A001", "N", "120"},
                                                         std::tuple{"2", "X001", "T", ""}})
            put("IMEXAMMT", {{"PATNUM", p}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDNUM", ordnum},
                             {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", result},
                             {"RESLT2", type == QLatin1String("T") ? "정상 소견" : ""}},
                database);
        put("IMEXAMAT", {{"PATNUM", p}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"EXMCOD", "B001"}, {"ORDDAT", "20240105"}, {"EXMAMT", "5000"}},
            database);
        put("IMPOLL1T", {{"PATNUM", p}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"QUECOD", "Q1"}, {"QUEVAL", "2"}},
            database);
        put("IMPOL00T", {{"PATNUM", p}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"QUE001", "1"}},
            database);
    }
    static QString value(const QString& database, const QString& sql)
    {
        const db::ResultSet r = select(database, sql);
        // The marker tells a missing row from an empty value. Only the first row is read and
        // nothing sorts it, so a query should match a single row.
        return r.rows > 0 ? r.at(0, 0) : QStringLiteral("(none)");
    }
    // Every table's rows of P1 on a database, for comparing two runs.
    static QStringList snapshot(const QString& database)
    {
        // The count takes no patient number, so the numbers belong to one visit only where the
        // test has seeded just one.
        QStringList out;
        for (const char* t : {"IMRESVMT", "IMPATBAT", "IMMAGAMT", "IMRESVPT", "IMEXAMMT", "IMEXAMAT", "IMPOLL1T",
                              "IMPOL00T"})
            out << QStringLiteral("%1:%2").arg(QLatin1String(t)).arg(count(database, QLatin1String(t)));
        return out;
    }
};
QVS_BOTH_ENGINES(FieldUpload);

// An upload repeated after edits on both sides merges instead of replacing: filled field values
// win, and empty ones leave the in-house value alone.
TEST_P(FieldUpload, ASecondUploadGivesTheSameRowsAndKeepsWhatWasEnteredInHouse)
{
    fieldVisit(kField, "P1", "8001011234567");
    const Sides sides = WorkOutSides();
    QStringList shown;
    const ExchangeOutcome first = Exchange(Run::Upload, {listed("P1", "8001011234567", 2)}, 3, Tables{}, sides,
                                           "20240105", [&](int, const QString& t) { shown << t; });
    EXPECT_EQ(first.copied, 1);
    EXPECT_TRUE(first.skipped.isEmpty() && first.failed.isEmpty()) << ExchangeSummary(first).toStdString();
    // The total 3 and the listed row 2 appear in the text as "3 ==> 2"; the callback ignores its
    // row argument here.
    EXPECT_EQ(shown, QStringList{"3 ==> 2 : P1 김검진님의 자료가 처리되었습니다."});
    const QStringList once = snapshot(kInHouse);
    // IMEXAMMT has 2 rows because the visit has two examinations, A001 and X001.
    EXPECT_EQ(once, (QStringList{"IMRESVMT:1", "IMPATBAT:1", "IMMAGAMT:1", "IMRESVPT:1", "IMEXAMMT:2", "IMEXAMAT:1",
                                 "IMPOLL1T:1", "IMPOL00T:1"}));
    EXPECT_EQ(value(kInHouse, "SELECT REMARK FROM IMRESVMT"), "현장 메모");
    EXPECT_EQ(value(kInHouse, "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'X001'"), "정상 소견");

    // In-house a result and a telephone number are entered; the field rows still lack them.
    exec(kInHouse, "UPDATE IMEXAMMT SET RESLT1 = '95' WHERE EXMCOD = 'X001'");
    exec(kInHouse, "UPDATE IMPATBAT SET TELNO2 = '02-123-4567'");
    // A filled value that differs, 35000 against the 30000 already uploaded, shows that the second
    // run does update existing rows.
    exec(kField, "UPDATE IMRESVMT SET PKGAMT = 35000");
    const ExchangeOutcome second = Exchange(Run::Upload, {listed("P1", "8001011234567")}, 1, Tables{}, sides, "20240105");
    EXPECT_EQ(second.copied, 1);
    // Equal counts show that the second run updated the rows in place and added no duplicates.
    EXPECT_EQ(snapshot(kInHouse), once);
    EXPECT_EQ(value(kInHouse, "SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'X001'"), "95");
    EXPECT_EQ(value(kInHouse, "SELECT TELNO2 FROM IMPATBAT"), "02-123-4567");
    EXPECT_EQ(value(kInHouse, "SELECT PKGAMT FROM IMRESVMT"), "35000");  // what the field did change arrives
    // The source side keeps all its rows; an upload copies them and does not move them.
    EXPECT_EQ(snapshot(kField), (QStringList{"IMRESVMT:1", "IMPATBAT:1", "IMMAGAMT:1", "IMRESVPT:1", "IMEXAMMT:2",
                                             "IMEXAMAT:1", "IMPOLL1T:1", "IMPOL00T:1"}));
}

TEST_P(FieldUpload, AFailingVisitIsAbsentAndTheOthersAreCopied)
{
    fieldVisit(kField, "P1", "8001011234567");
    fieldVisit(kField, "P2", "8001011234568");
    // P1's health questionnaire, its last step, cannot be written in-house; P2 has none.
    exec(kField, "DELETE FROM IMPOL00T WHERE PATNUM = 'P2'");
    // With the target table gone, P1 fails after its other tables have been written, which makes
    // the undo visible. P2 has no row for this table and can still be copied.
    exec(kInHouse, "DROP TABLE IMPOL00T");
    const ExchangeOutcome out = Exchange(Run::Upload, {listed("P1", "8001011234567"), listed("P2", "8001011234568", 2)},
                                         2, Tables{}, WorkOutSides(), "20240105");
    EXPECT_EQ(out.copied, 1);
    ASSERT_EQ(out.failed.size(), 1) << ExchangeSummary(out).toStdString();
    EXPECT_TRUE(out.failed[0].startsWith("P1 김검진: ")) << out.failed[0].toStdString();
    // One row in total, and it is P2's, so P1's reservation was undone while the visit after it
    // went through.
    EXPECT_EQ(select(kInHouse, "SELECT PATNUM FROM IMRESVMT").rows, 1);
    EXPECT_EQ(value(kInHouse, "SELECT PATNUM FROM IMRESVMT"), "P2");
    // The examinee's own record is undone together with the visit, so a failed visit leaves no new
    // examinee behind.
    EXPECT_EQ(select(kInHouse, "SELECT PATNUM FROM IMPATBAT WHERE PATNUM = 'P1'").rows, 0);
    EXPECT_EQ(select(kInHouse, "SELECT PATNUM FROM IMMAGAMT WHERE PATNUM = 'P1'").rows, 0);
}

TEST_P(FieldUpload, VisitsTheInHouseSideHoldsOtherwiseAreSkippedAndNamed)
{
    fieldVisit(kField, "P1", "8001011234567");
    fieldVisit(kField, "P2", "8001011234568");
    fieldVisit(kField, "P3", "8001011234569");
    // P1's resident number is another examinee's in-house; P2's number belongs to
    // someone else in-house; P3 was judged in-house after the download.
    put("IMPATBAT", {{"PATNUM", "H9"}, {"RESNO", "8001011234567"}, {"PATNME", "김검진"}}, kInHouse);
    put("IMPATBAT", {{"PATNUM", "P2"}, {"RESNO", "7001011234567"}, {"PATNME", "박다른"}}, kInHouse);
    put("IMRESVMT", {{"PATNUM", "P3"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"STATUS", "D"}, {"JUGDAT", "20240110"}},
        kInHouse);
    const ExchangeOutcome out = Exchange(
        Run::Upload,
        {listed("P1", "8001011234567"), listed("P2", "8001011234568", 2), listed("P3", "8001011234569", 3)}, 3,
        Tables{}, WorkOutSides(), "20240105");
    EXPECT_EQ(out.copied, 0);
    // Refused visits go to skipped, in the order they were listed, whereas a database error goes
    // to failed. Each message names what was found in-house, such as H9 for P1.
    EXPECT_EQ(out.skipped,
              (QStringList{"P1 김검진: 주민등록번호가 같은 수진자가 수진번호 H9(김검진)로 있습니다.",
                           "P2 김검진: 수진번호 P2이(가) 다른 수진자(박다른)의 번호입니다.",
                           "P3 김검진: 병원자료가 판정되었습니다."}));
    // P3's row is the only one in this table, so the query needs no condition; a copied P1 or P2
    // would add rows.
    EXPECT_EQ(value(kInHouse, "SELECT JUGDAT FROM IMRESVMT"), "20240110");
    // The refusal comes before anything is left behind in the visit's other tables.
    EXPECT_EQ(select(kInHouse, "SELECT PATNUM FROM IMMAGAMT").rows, 0);
}

TEST_P(FieldUpload, CountersNeverGoBackAndComeOnlyForTodayAndTheTeam)
{
    // With today as 20240105, the row for 20240104 must stay behind even though its number, 90, is
    // higher. The row for 2024D must stay behind as well, while B202401051, today's code with one
    // more character, is taken.
    for (const auto& [group, code, number] :
         {std::tuple{"SPN", "B20240105", "40"}, std::tuple{"SPN", "B20240104", "90"},
          std::tuple{"PNO", "2024C", "300"}, std::tuple{"PNO", "2024D", "500"}, std::tuple{"SPN", "B202401051", "7"}})
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", number}, {"USETYP", "Y"}}, kField);
    // The in-house counter is ahead, 350 against 300 from the field, so it must stay at 350.
    put("IMOCODMT", {{"GRPCOD", "PNO"}, {"DTLCOD", "2024C"}, {"DTLNME", "350"}, {"USETYP", "Y"}}, kInHouse);
    // No visit is listed, so the counters are copied even when there is nothing else to upload.
    Exchange(Run::Upload, {}, 0, Tables{}, WorkOutSides(), "20240105");
    // PNO sorts before SPN, which puts 2024C first. Code and number are joined so that one column
    // shows both.
    EXPECT_EQ(column(kInHouse, "SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT ORDER BY GRPCOD, DTLCOD"),
              (QStringList{"2024C=350", "B20240105=40", "B202401051=7"}));
}

TEST_P(FieldUpload, DownloadsCopyTheirOwnSets)
{
    // For a download the in-house side is the source, so the same helper seeds it there.
    fieldVisit(kInHouse, "P1", "8001011234567");
    const ExchangeOutcome out =
        Exchange(Run::ReservationDownload, {listed("P1", "8001011234567")}, 1, Tables{}, WorkOutSides(), "20240105");
    EXPECT_EQ(out.copied, 1);
    // The zeros mark what a reservation download leaves out: IMMAGAMT, IMEXAMMT and IMPOL00T.
    EXPECT_EQ(snapshot(kField), (QStringList{"IMRESVMT:1", "IMPATBAT:1", "IMMAGAMT:0", "IMRESVPT:1", "IMEXAMMT:0",
                                             "IMEXAMAT:1", "IMPOLL1T:1", "IMPOL00T:0"}));
    // The results download runs on the field installation only.
    const ExchangeOutcome none =
        Exchange(Run::ResultsDownload, {listed("P1", "8001011234567")}, 1, Tables{}, WorkOutSides(), "20240105");
    // Run from the in-house installation, the results download copies nothing and the field side
    // stays without results.
    EXPECT_EQ(none.copied, 0);
    EXPECT_EQ(count(kField, "IMEXAMMT"), 0);
    // The names are swapped before WorkOutSides is called again below, so the same two databases
    // are now seen from the field installation.
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCSD";
    const ExchangeOutcome results =
        Exchange(Run::ResultsDownload, {listed("P1", "8001011234567")}, 1, Tables{}, WorkOutSides(), "20240105");
    EXPECT_EQ(results.copied, 1) << ExchangeSummary(results).toStdString();
    // The results download adds the 2 examination rows and the IMPOL00T row. IMMAGAMT still stays
    // out, and the rows from the first download are not doubled.
    EXPECT_EQ(snapshot(kField), (QStringList{"IMRESVMT:1", "IMPATBAT:1", "IMMAGAMT:0", "IMRESVPT:1", "IMEXAMMT:2",
                                             "IMEXAMAT:1", "IMPOLL1T:1", "IMPOL00T:1"}));
    EXPECT_EQ(value(kField, "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'X001'"), "정상 소견");
}
