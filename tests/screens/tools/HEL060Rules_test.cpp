// The correction screen's rules: the subsidy list with its kinds text, the saves
// of marked rows as one transaction each, and the code files: reading, checking
// and storing.
#include "screens/tools/HEL060Rules.h"
#include "platform/db/Errors.h"
#include "screens/results/ResultFiles.h"
#include "support/DbFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Each call writes the same codes.csv in dir, and opening with WriteOnly empties what stood there,
// so a later call replaces the earlier content. The QFile closes as it goes out of scope, which
// puts the bytes on disk before a reader opens the returned path.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("codes.csv");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

}  // namespace

TEST(Hel060CodeFiles, LinesAreSplitAtEveryCommaWithTheHeaderFirst)
{
    QTemporaryDir dir;
    // Five line ends give five rows: the last \r\n opens no sixth. Blanks around a field are
    // dropped, so " 이름 " comes back as "이름".
    const QString path = writeFile(dir, "코드, 이름 ,비고\r\nA01, 가나 ,x\r\nA02,,\r\n\r\nA03\r\n");
    const QList<QStringList> rows = hel060::ReadCodeFile(path);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], QStringList({"코드", "이름", "비고"}));
    EXPECT_EQ(rows[1], QStringList({"A01", "가나", "x"}));
    EXPECT_EQ(rows[2], QStringList({"A02", "", ""}));  // a line ending with a comma has an empty last field
    EXPECT_EQ(rows[3], QStringList({""}));             // an empty line is a row
    EXPECT_EQ(rows[4], QStringList({"A03"}));
    EXPECT_EQ(hel060::ReadCodeFile(writeFile(dir, "코드,이름\n")).size(), 1);  // the header alone: no data row
    // A file that cannot be opened throws, so a caller can tell it from a file that has no data.
    EXPECT_THROW(hel060::ReadCodeFile(dir.filePath("missing.csv")), results::FileError);
}

// The code given in the file goes before the stored one, which is used when the file's field is
// empty. The result is filled with zeros on the left to four digits.
TEST(Hel060CodeFiles, CorporationItemCodesArePaddedAndAllZeroIsNone)
{
    struct Case {
        const char *given, *stored, *expected;
    };
    // Traced: "12" becomes "0012"; an empty field takes the stored "345" as "0345"; "0" counts as
    // no code and gives an empty text; "12345" is longer than four digits and is not cut.
    const Case cases[] = {{"12", "", "0012"}, {"", "345", "0345"}, {"", "", ""}, {"0", "", ""}, {"12345", "9", "12345"}};
    for (const Case& c : cases)
        EXPECT_EQ(hel060::CorporationItemCode(c.given, c.stored), c.expected) << c.given << "/" << c.stored;
    // Of the thirteen digits the first six, a dash and the seventh are shown; the last six are
    // left out.
    EXPECT_EQ(hel060::ShownResidentNo("8001011234567"), "800101-1");
}

class Hel060Writes : public DbTest {
protected:
    // The tables that the tests below put rows into.
    QStringList tables() const override
    {
        return {"IMCUSTMT", "IMPATBAT", "IMRESVMT", "IMOCODMT", "QVSITEMT", "IMJUDGPT"};
    }
    // Makes every update of table's row whose `column` is `value` fail in the database.
    void failUpdatesOf(const QString& table, const QString& column, const QString& value)
    {
        // SQLite takes the condition and the refusal inside the trigger itself, while the other
        // engine needs a plpgsql function first and a trigger that calls it. RAISE(ABORT) undoes
        // just the failing statement and leaves the transaction open, so rows written before it
        // vanish only if the save itself rolls back.
        if (engine() == db::Engine::SQLite) {
            exec("QVSOCSD", QStringLiteral("CREATE TRIGGER FAILUPD BEFORE UPDATE ON %1 WHEN OLD.%2 = '%3'"
                                           " BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(table, column, value));
        } else {
            // RETURN NEW lets every other row's update go through; a null from a BEFORE trigger
            // would drop the update without an error. The function has a fixed name, so a second
            // call in the same database would clash.
            exec("QVSOCSD", QStringLiteral("CREATE FUNCTION FAILUPD() RETURNS trigger AS $$ BEGIN IF OLD.%1 = '%2'"
                                           " THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                                .arg(column, value));
            exec("QVSOCSD", QStringLiteral("CREATE TRIGGER FAILUPD BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                           "FAILUPD()")
                                .arg(table));
        }
    }
    // Stores a visit and its examinee. The key fields other than PATNUM are the same for each
    // visit, and the resident number ends in the last character of patnum, so P01 gets
    // 8001011234561; patient numbers must differ in that character to stay apart.
    static void visit(const QString& patnum, const QString& natitp, const QString& pkgcod)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "B"},
                         {"CUSTCD", "C001"}, {"EXAMYY", "2025"}, {"NATITP", natitp}, {"PKGCOD", pkgcod}});
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", "800101123456" + patnum.right(1)}, {"PATNME", "수진자" + patnum}});
    }
    // Ordered by patient number, so the positions stand for P01, P02 and P03.
    static QStringList flags() { return column("QVSOCSD", "SELECT NATITP FROM IMRESVMT ORDER BY PATNUM"); }
};

TEST_P(Hel060Writes, SubsidyVisitsWithTheirKindsAndAWholeSave)
{
    put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나상사"}});
    // For P0102 the expected text names kind 02 before kind 01, each name cut to its first two
    // characters: "특수+일반".
    put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "02"}, {"DTLNME", "특수검진"}});
    put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반검진"}});
    visit("P01", "N", "P0102");
    visit("P02", "N", "P01");
    visit("P03", "Y", "P0102");

    const QList<hel060::VisitRow> listed = hel060::ListSubsidyVisits("C001", "2025", "N");
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].key.PATNUM, "P01");
    EXPECT_EQ(listed[0].KIND, "특수+일반");
    EXPECT_EQ(listed[1].KIND, "일반");
    EXPECT_EQ(listed[0].CUSTNM, "가나상사");

    // A failure on the second visit leaves the first unwritten too.
    failUpdatesOf("IMRESVMT", "PATNUM", "P02");
    // The keys repeat the values visit() stored. A key that matches no row is passed over, so with
    // a wrong one P02's update would not run and the trigger would refuse nothing.
    const QList<VisitKey> both = {{"P01", "20250310", "1", "1", "01", "1"},
                                               {"P02", "20250310", "1", "1", "01", "1"}};
    // P01 stands first in the list, so its update has already run when P02's is refused; the flags
    // read next show that it was taken back.
    EXPECT_THROW(hel060::SaveSubsidy(both, "Y"), db::DbError);
    EXPECT_EQ(flags(), QStringList({"N", "N", "Y"}));

    // A visit that is gone is passed over.
    QList<int> reported;
    // The trigger is still in place, so P02 is left out here. The result and the progress call
    // both count visits really changed: P01 makes 1, the missing P09 adds nothing.
    EXPECT_EQ(hel060::SaveSubsidy({both[0], {"P09", "20250310", "1", "1", "01", "1"}}, "Y",
                                  [&](int done) { reported << done; }),
              1);
    EXPECT_EQ(reported, QList<int>({1}));
    EXPECT_EQ(flags(), QStringList({"Y", "N", "Y"}));
    EXPECT_TRUE(hel060::ListSubsidyVisits("C001", "2025", "N").size() == 1);
}

TEST_P(Hel060Writes, LabourOfficeAndHandbookSavesWriteEveryMarkedRowOrNone)
{
    put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나"}, {"EXMTYP", "NNN"}});
    put("IMCUSTMT", {{"CUSTCD", "C002"}, {"CUSTYP", "1"}, {"CUSTNM", "다라"}, {"EXMTYP", "NNN"}});
    const hel060::LabourOffice office{.JBGSCD = "L1", .JBGSNM = "서울청", .JIDOCD = "J1", .JIDONM = "지도원",
                                      .SIZTYP = "1", .MANANO = "M1", .OPENNO = "O1", .NATITP = "Y", .EXMTYP = "YNY"};
    // C009 has no row and is passed over without stopping the save, so C002 after it is still
    // written and the count is 2.
    EXPECT_EQ(hel060::SaveLabourOffice({"C001", "C009", "C002"}, office), 2);
    // In SQL a null joined with || makes the whole text null, so one column left unwritten would
    // spoil its row's value here.
    EXPECT_EQ(column("QVSOCSD", "SELECT JBGSNM || '/' || EXMTYP || '/' || MANANO FROM IMCUSTMT ORDER BY CUSTCD"),
              QStringList({"서울청/YNY/M1", "서울청/YNY/M1"}));

    put("IMPATBAT", {{"PATNUM", "P01"}, {"RESNO", "8001011234567"}, {"POCKET", "2"}});
    put("IMPATBAT", {{"PATNUM", "P02"}, {"RESNO", "8001011234568"}, {"POCKET", "2"}});
    failUpdatesOf("IMPATBAT", "PATNUM", "P02");
    // The save finds its rows by resident number while the trigger watches the patient number. The
    // second number belongs to P02, so P01's new value is pending when the failure comes and must
    // be undone.
    EXPECT_THROW(hel060::SavePockets({"8001011234567", "8001011234568"}, "1"), db::DbError);
    EXPECT_EQ(column("QVSOCSD", "SELECT POCKET FROM IMPATBAT ORDER BY PATNUM"), QStringList({"2", "2"}));
}

TEST_P(Hel060Writes, CodeFilesAreCheckedAndTheItemAndFindingFilesStoredWhole)
{
    put("IMOCODMT", {{"GRPCOD", "IND"}, {"DTLCOD", "A01"}, {"DTLNME", "제조업"}});
    put("IMPATBAT", {{"PATNUM", "P01"}, {"RESNO", "8001011234567"}, {"PATNME", "김일"}});
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "A001"}, {"INSCOD", "7"}});
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "A002"}});
    put("IMJUDGPT", {{"JUGCOD", "J01"}});

    // Since the reader splits at every comma, a comma inside a name is written as "///" in the
    // file. CheckRows changes the rows in place: the name gets its comma back, the dash goes from
    // "홍-길동" but stays in "123-45", and A01 brings in its stored name.
    QList<QStringList> places = {{"C001", "가나///상사", "123-45", "홍-길동", "A01", "", "", "", "", "", "", ""},
                                 {"", "///"}};
    hel060::CheckRows(hel060::CodeFile::Workplaces, places);
    EXPECT_EQ(places[0].mid(0, 6), QStringList({"C001", "가나,상사", "123-45", "홍길동", "A01", "제조업"}));
    EXPECT_EQ(places[1].value(1), "///");  // no code: not checked
    // A second check must change nothing, so rows that were already checked can be checked again.
    QList<QStringList> again = places;
    hel060::CheckRows(hel060::CodeFile::Workplaces, again);
    EXPECT_EQ(again, places);

    // The dash leaves the resident number, and the name in the file gives way to the stored name
    // of P01.
    QList<QStringList> people = {{"800101-1234567", "P01", "다른이름", "", "", "", "", "비-고"}};
    hel060::CheckRows(hel060::CodeFile::Examinees, people);
    EXPECT_EQ(people[0], QStringList({"8001011234567", "P01", "김일", "", "", "", "", "비고"}));

    // The fourth field shows three outcomes: A001 has none and takes the stored 7 as "0007"; A002
    // has none in either place and stays empty; A009 is not in the table, yet its own 12 is still
    // padded.
    QList<QStringList> items = {{"2025", "A001", "항목///1", "", "1", "2", "3", "4", "mg", "D"},
                                {"2025", "A002", "항목2", "", "", "", "", "", "", "W"},
                                {"2025", "A009", "없음", "12", "", "", "", "", "", "D"}};
    hel060::CheckRows(hel060::CodeFile::Items, items);
    EXPECT_EQ(items[0][3], "0007");
    EXPECT_EQ(items[1][3], "");
    EXPECT_EQ(items[2][3], "0012");
    // Storing updates existing items and adds none, so A009 is left out of the count and of the
    // table.
    EXPECT_EQ(hel060::StoreRows(hel060::CodeFile::Items, items), 2);
    // COALESCE turns null into "-", which shows that the empty fields of A002 are held as null.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || '/' || COALESCE(INSCOD, '-') || '/' || COALESCE(MALELP, '-') || '/'"
                                " || COALESCE(RSLTYP, '-') FROM QVSITEMT ORDER BY EXMCOD"),
              QStringList({"A001/0007/1/D", "A002/-/-/W"}));

    // A code too wide for its column on the last row stores none of the rows.
    items[0][3] = "0099";
    // The row names A002, which exists, so its update is really tried after A001 has been given
    // 0099.
    items[2] = QStringList({"2025", "A002", "", "12345678901", "", "", "", "", "", "D"});
    EXPECT_THROW(hel060::StoreRows(hel060::CodeFile::Items, items), db::DbError);
    EXPECT_EQ(column("QVSOCSD", "SELECT INSCOD FROM QVSITEMT WHERE EXMCOD = 'A001'"), QStringList({"0007"}));

    EXPECT_EQ(hel060::StoreRows(hel060::CodeFile::Findings, {{"J01", "소견", "", "K1", "M1"}, {"J09", "", "", "K", "M"}}), 1);
    EXPECT_EQ(column("QVSOCSD", "SELECT INSCD1 || INSCD2 FROM IMJUDGPT"), QStringList({"K1M1"}));
    // Workplace rows can be checked but not stored: the result is 0 although C001 carries a code.
    EXPECT_EQ(hel060::StoreRows(hel060::CodeFile::Workplaces, places), 0);
}

QVS_BOTH_ENGINES(Hel060Writes);
