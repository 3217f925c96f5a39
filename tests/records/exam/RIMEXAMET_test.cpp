/*
 * Checks how laboratory rows stored through RIMEXAMET move between waiting and confirmed, and how
 * RIMEXAMET and RIMEXAMOT list them for a period. The fixture fills the code, examinee and
 * workplace tables, the tests add visits, ordered items and laboratory rows, and the lists are
 * then read back through their joins. SENDAT carries the state: an empty one means waiting, a
 * stamp means confirmed. The lists answer with a row count, or -1 when nothing matches, so the
 * tests compare with -1 and not with 0.
 */
#include "records/exam/RIMEXAMET.h"
#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "records/exam/RIMEXAMOT.h"

namespace {

using ExtraRow = IMEXAMETRow;

// The key of an item of the standard visit.
#define LAB_ITEM(code) kPat, kDay, "1", "1", "01", "1", kDay, code

}  // namespace

// Adds the laboratory table and the workplace table to those of ExamTest. The tests share no rows
// through members: what they compare goes through the database, so a test has to store its visit
// and items before it asks for a list.
class LabResults : public ExamTest {
protected:
    QStringList tables() const override { return ExamTest::tables() + QStringList{"IMEXAMET", "IMCUSTMT"}; }
    void SetUp() override
    {
        // The base part comes first, since the code rows below need its tables. A return inside
        // the base SetUp ends that function alone, so ready() has to be asked again here before
        // anything is written.
        ExamTest::SetUp();
        if (!ready())
            return;
        // The two items are given sequence numbers against the order of their codes: L2 has 1 and
        // L1 has 2. A list sorted by DTLSEQ therefore gives L2 before L1, which a list sorted by
        // code would not. The unit and type texts are built from the same number, so L1 has "<20"
        // and "T2".
        for (const auto& [code, name, seq] :
             std::vector<std::tuple<QString, QString, QString>>{{"L1", "납", "2"}, {"L2", "수은", "1"}})
            put("IMOCODMT", {{"GRPCOD", "JM2"},
                             {"DTLCOD", code},
                             {"DTLNME", name},
                             {"DTLTXT", "<" + seq + "0"},
                             {"DTLTYP", "T" + seq},
                             {"DTLSEQ", seq},
                             {"USETYP", "Y"}});
    }
    static void examinee(const QString& patnum, const QString& name)
    {
        // The last digit of the examinee number ends RESNO, so that examinees can be told apart by
        // it: P0002 gets 8001011000002, the value later expected in RESNUM.
        put("IMPATBAT", {{"RESNO", "800101100000" + patnum.right(1)}, {"PATNUM", patnum}, {"PATNME", name}});
    }
    // The type defaults to "1", the one the lists join on. A workplace stored with "2" alone is
    // not found, and its visits drop out of the list.
    static void workplace(const QString& custcd, const QString& name, const QString& custyp = "1")
    {
        put("IMCUSTMT", {{"CUSTCD", custcd}, {"CUSTYP", custyp}, {"CUSTNM", name}});
    }
    // Builds a complete laboratory row for the standard visit, then lets the given columns replace
    // the defaults. SENDAT is left unset, so a row read back can be compared with labRow() as long
    // as it is unconfirmed.
    static ExtraRow labRow(const QString& exmcod, ColumnTexts given = {})
    {
        ExtraRow r{.PATNUM = kPat,
              .EXMDAT = kDay,
              .EXMSBK = "1",
              .EXMTYP = "1",
              .EXMKND = "01",
              .EXMSEQ = "1",
              .ORDDAT = kDay,
              .EXMCOD = exmcod,
              .RESLT1 = "0.5",
              .RESLT2 = "0.4",
              .MEDDAT = "20250315",
              .MEDNUM = "M1",
              .ACPDAT = "20250312"};
        return setColumns(r, given);
    }
    // The standard visit received, of examinee "홍" at workplace "H0001", with items L1 and L2.
    void standardVisit()
    {
        examinee(kPat, "홍");
        workplace("H0001", "한국");
        visit();
        item("L1", {{"RESLT1", "0.3"}});
        item("L2");
    }
    // Counts unconfirmed laboratory rows received on one day. The default day is the ACPDAT that
    // labRow() sets, so a test that moves ACPDAT must pass the new day as well.
    static int waiting(const QString& date = "20250312")
    {
        return RIMEXAMET().ListForSending(date, date, "", "", "", "", "ACP", "STA", "", "");
    }
    static int confirmed(const QString& date = "20250312")
    {
        return RIMEXAMET().ListForSending(date, date, "", "", "", "", "ACP", "SND", "", "");
    }
    // Gives the item codes alone, over the examination day and all examinees. It starts from the
    // ordered items, so an item without a laboratory row is listed too, under "STA".
    static QStringList labItems(const QString& state)
    {
        RIMEXAMOT r;
        r.ListLabItems(kDay, kDay, "", "", "", "", state, "ORD", "A");
        return r.EXMCOD.list();
    }
};

TEST_P(LabResults, ANewRowWaitsUntilConfirmedAndWaitsAgainWhenTheConfirmationIsCancelled)
{
    standardVisit();
    EXPECT_EQ(labItems("STA"), QStringList({"L2", "L1"}));  // no laboratory row yet: waiting
    EXPECT_EQ(labItems("SND"), QStringList());

    // Whatever the row holds in SENDAT, a new row waits: its stamp is stored empty.
    RIMEXAMET().Insert(labRow("L1", {{"SENDAT", "20250101 000000"}}));
    // The row was handed over with a SENDAT of its own, so a NULL here proves that Insert drops
    // the value instead of storing it.
    EXPECT_EQ(col("SELECT COUNT(*) FROM IMEXAMET WHERE SENDAT IS NULL"), QStringList{"1"});
    EXPECT_EQ(waiting(), 1);
    EXPECT_EQ(confirmed(), -1);
    EXPECT_EQ(labItems("STA"), QStringList({"L2", "L1"}));

    RIMEXAMET read;
    // The key read answers with the number of rows found, 1 here, and with -1 for L2, which is
    // ordered but has no laboratory row yet.
    ASSERT_EQ(read.SelectByItem({kPat, kDay, "1", "1", "01", "1", kDay}, "L1"), 1);
    EXPECT_EQ(read.row(), labRow("L1"));
    EXPECT_EQ(RIMEXAMET().SelectByItem({kPat, kDay, "1", "1", "01", "1", kDay}, "L2"), -1);

    // Old edit stamps are planted first, so that the check after the confirmation can tell whether
    // UpdateSendDate touched them. It must leave both as they are.
    exec("QVSOCSD", "UPDATE IMEXAMET SET EDTDAT = '20000101 000000', EDITID = 'OLD'");
    RIMEXAMET().UpdateSendDate({kPat, kDay, "1", "1", "01", "1", kDay}, "L1", "INS");
    const QString stamp = col("SELECT SENDAT FROM IMEXAMET").value(0);
    EXPECT_TRUE(isStamp(stamp));
    EXPECT_EQ(col("SELECT EDTDAT || EDITID FROM IMEXAMET"), QStringList{"20000101 000000OLD"});
    EXPECT_EQ(waiting(), -1);
    EXPECT_EQ(confirmed(), 1);
    // L1 has moved to the confirmed side, while L2 still waits because it has no laboratory row at
    // all.
    EXPECT_EQ(labItems("STA"), QStringList{"L2"});
    EXPECT_EQ(labItems("SND"), QStringList{"L1"});

    // A later save changes the results and keeps the confirmation.
    RIMEXAMET().Update(labRow("L1", {{"RESLT1", "0.9"}, {"ACPDAT", "20250313"}, {"SENDAT", ""}}));
    // The row passed to Update has an empty SENDAT, yet the earlier stamp must survive. EDITID
    // turns from OLD to TESTER, so unlike the confirmation a save does write the editor.
    EXPECT_EQ(col("SELECT RESLT1 || '/' || ACPDAT || '/' || SENDAT || '/' || EDITID FROM IMEXAMET"),
              QStringList{"0.9/20250313/" + stamp + "/TESTER"});
    EXPECT_EQ(confirmed("20250313"), 1);

    // The mode is compared exactly: lower-case "ins", an empty text and "DEL" all cancel. The row
    // is confirmed again at the start of each round, as otherwise the later modes would find it
    // already waiting and prove nothing.
    for (const QString& mode : QStringList{"ins", "", "DEL"}) {
        RIMEXAMET().UpdateSendDate({kPat, kDay, "1", "1", "01", "1", kDay}, "L1", "INS");
        RIMEXAMET().UpdateSendDate({kPat, kDay, "1", "1", "01", "1", kDay}, "L1", mode);
        EXPECT_EQ(waiting("20250313"), 1) << mode.toStdString();
        EXPECT_EQ(confirmed("20250313"), -1) << mode.toStdString();
        EXPECT_EQ(labItems("STA"), QStringList({"L2", "L1"})) << mode.toStdString();
    }
}

TEST_P(LabResults, ListOfAPeriodByReceptionOrAnalysisDateWithItsJoinsAndFilters)
{
    standardVisit();
    examinee("P0002", "김");
    examinee("P0003", "이");
    examinee("P0004", "박");
    workplace("H0002", "대한");
    workplace("H0003", "지점", "2");  // of another type only
    visit({{"PATNUM", "P0002"}, {"STATUS", "D"}, {"CUSTCD", "H0002"}, {"EXMTYP", "2"}});
    // Three of these visits must stay out of the list, one reason apiece: P0003 has status "A",
    // P0004 belongs to a workplace of type "2", and P0005 has no examinee row. P0002 with status
    // "D" stays in.
    visit({{"PATNUM", "P0003"}, {"STATUS", "A"}});
    visit({{"PATNUM", "P0004"}, {"CUSTCD", "H0003"}});
    visit({{"PATNUM", "P0005"}});  // no examinee row
    // P0002's visit is of checkup form "2".
    const auto form = [](const QString& p) { return p == "P0002" ? QStringLiteral("2") : QStringLiteral("1"); };
    for (const QString& p : QStringList{"P0002", "P0003", "P0004", "P0005"})
        item("L1", {{"PATNUM", p}, {"EXMTYP", form(p)}, {"RESLT1", "r-" + p}});
    item("X1", {{"RESLT1", "1"}});  // not a laboratory item
    // Reception and analysis dates differ in every listed row, so a filter on the wrong column
    // gives a different result. L1 is received on the 11th and analysed on the 20th, L2 on the
    // 12th and the 21st.
    RIMEXAMET().Insert(labRow("L1", {{"ACPDAT", "20250311"}, {"MEDDAT", "20250320"}}));
    RIMEXAMET().Insert(labRow("L2", {{"ACPDAT", "20250312"}, {"MEDDAT", "20250321"}}));
    RIMEXAMET().Insert(labRow("X1"));
    for (const QString& p : QStringList{"P0002", "P0003", "P0004", "P0005"})
        RIMEXAMET().Insert(
            labRow("L1", {{"PATNUM", p}, {"EXMTYP", form(p)}, {"ACPDAT", "20250312"}, {"MEDDAT", "20250322"}}));

    struct Case {
        QString from, to, patnum, exmtyp, custcd, exmcod, dates;
        QStringList rows;  // examinee/item
    };
    // "ACP" filters by reception date, and "MED", an empty text and lower-case "acp" filter by
    // analysis date. P0002 shows it: analysed on 20250322 and received on 20250312, it is found
    // under "acp" for the 22nd.
    const std::vector<Case> cases = {
        {"20250311", "20250312", "", "", "", "", "ACP", {"P0001/L2", "P0001/L1", "P0002/L1"}},
        {"20250312", "20250312", "", "", "", "", "ACP", {"P0001/L2", "P0002/L1"}},
        {"20250320", "20250321", "", "", "", "", "MED", {"P0001/L2", "P0001/L1"}},
        {"20250322", "20250322", "", "", "", "", "", {"P0002/L1"}},
        {"20250322", "20250322", "", "", "", "", "acp", {"P0002/L1"}},
        {"20250311", "20250312", "P0002", "", "", "", "ACP", {"P0002/L1"}},
        {"20250311", "20250312", "", "2", "", "", "ACP", {"P0002/L1"}},
        {"20250311", "20250312", "", "", "H0001", "", "ACP", {"P0001/L2", "P0001/L1"}},
        {"20250311", "20250312", "", "", "", "L1", "ACP", {"P0001/L1", "P0002/L1"}},
        {"20250313", "20250314", "", "", "", "", "ACP", {}},
    };
    for (const Case& c : cases) {
        RIMEXAMET r;
        const int n =
            r.ListForSending(c.from, c.to, c.patnum, c.exmtyp, c.custcd, c.exmcod, c.dates, "STA", "PNO", "A");
        QStringList got;
        // When nothing is found n is -1, so the loop does not run and the empty list matches the
        // case with no rows.
        for (int i = 0; i < n; ++i)
            got << r.PATNUM[i] + "/" + r.EXMCOD[i];
        EXPECT_EQ(got, c.rows) << c.from.toStdString() << " " << c.dates.toStdString() << " " << c.patnum.toStdString()
                               << c.exmtyp.toStdString() << c.custcd.toStdString() << c.exmcod.toStdString();
    }

    RIMEXAMET r;
    ASSERT_EQ(r.ListForSending("20250311", "20250312", "", "", "", "", "ACP", "STA", "ORD", "A"), 3);
    // By examination date, workplace name ("대한" before "한국"), name, examinee, code row order.
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"대한", "한국", "한국"}));
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"L1", "L2", "L1"}));
    EXPECT_EQ(r.EXMNME.list(), QStringList({"납", "수은", "납"}));
    EXPECT_EQ(r.RSTUNT.list(), QStringList({"<20", "<10", "<20"}));
    EXPECT_EQ(r.DTLTYP.list(), QStringList({"T2", "T1", "T2"}));
    EXPECT_EQ(r.DTLSEQ.list(), QStringList({"2", "1", "2"}));
    // RESLT3 holds the result of the ordered item, not a column of the laboratory row: "0.3" was
    // given to item L1 of P0001, and L2 was given none. RESLT1 and RESLT2 are the laboratory's
    // own.
    EXPECT_EQ(r.RESLT3.list(), QStringList({"r-P0002", "", "0.3"}));
    EXPECT_EQ(r.RESLT1.list(), QStringList({"0.5", "0.5", "0.5"}));
    EXPECT_EQ(r.PATNME.list(), QStringList({"김", "홍", "홍"}));
    EXPECT_EQ(r.RESNUM.list(), QStringList({"8001011000002", "8001011000001", "8001011000001"}));
    EXPECT_EQ(r.CUSTCD.list(), QStringList({"H0002", "H0001", "H0001"}));
    EXPECT_EQ(r.MEDNUM.list(), QStringList({"M1", "M1", "M1"}));
    // Names descending, the rest ascending.
    RIMEXAMET byName;
    ASSERT_EQ(byName.ListForSending("20250311", "20250312", "", "", "", "", "ACP", "STA", "PNM", "D"), 3);
    EXPECT_EQ(byName.PATNME.list(), QStringList({"홍", "홍", "김"}));
    // The direction turns the names around but not the items, which keep their sequence of L2
    // before L1 within one examinee.
    EXPECT_EQ(byName.EXMCOD.list(), QStringList({"L2", "L1", "L1"}));
    RIMEXAMET byNumber;
    ASSERT_EQ(byNumber.ListForSending("20250311", "20250312", "", "", "", "", "ACP", "STA", "PNO", "D"), 3);
    EXPECT_EQ(byNumber.PATNUM.list(), QStringList({"P0002", "P0001", "P0001"}));
    RIMEXAMET unsorted;
    // Without a sort code the list must still work. The count alone is compared, so no order is
    // promised here.
    ASSERT_EQ(unsorted.ListForSending("20250311", "20250312", "", "", "", "", "ACP", "STA", "", "A"), 3);
}

TEST_P(LabResults, LabItemsOfTheExaminationPeriod)
{
    standardVisit();
    examinee("P0002", "김");
    examinee("P0003", "이");
    workplace("H0002", "대한");
    // This visit lies one day before kDay by ORDDAT, so a period of kDay alone leaves it out and
    // one from 20250309 takes it in. The next one has status "C" and appears in no case.
    visit({{"PATNUM", "P0002"}, {"STATUS", "D"}, {"CUSTCD", "H0002"}, {"EXMTYP", "2"}, {"ORDDAT", "20250309"}});
    visit({{"PATNUM", "P0003"}, {"STATUS", "C"}});
    item("L1", {{"PATNUM", "P0002"}, {"EXMTYP", "2"}, {"ORDDAT", "20250309"}, {"RESLT1", "7"}});
    item("L2", {{"PATNUM", "P0003"}});
    item("X1");  // not a laboratory item
    struct Case {
        QString from, to, patnum, exmtyp, custcd, exmcod, sort, direction;
        QStringList rows;
    };
    // No laboratory row is stored in this test, so every item counts as waiting. Sorted by "ORD"
    // descending, P0001 of the 10th comes before P0002 of the 9th, while L2 stays ahead of L1.
    const std::vector<Case> cases = {
        {kDay, kDay, "", "", "", "", "PNO", "A", {"P0001/L2", "P0001/L1"}},
        {"20250309", kDay, "", "", "", "", "PNO", "A", {"P0001/L2", "P0001/L1", "P0002/L1"}},
        {"20250309", kDay, "", "", "", "", "PNO", "D", {"P0002/L1", "P0001/L2", "P0001/L1"}},
        {"20250309", kDay, "", "", "", "", "PNM", "D", {"P0001/L2", "P0001/L1", "P0002/L1"}},
        {"20250309", kDay, "", "", "", "", "ORD", "D", {"P0001/L2", "P0001/L1", "P0002/L1"}},
        {"20250309", kDay, "", "2", "", "", "PNO", "A", {"P0002/L1"}},
        {"20250309", kDay, "", "", "H0001", "L1", "PNO", "A", {"P0001/L1"}},
        {"20250309", kDay, "P0002", "", "", "", "PNO", "A", {"P0002/L1"}},
        {"20250312", "20250331", "", "", "", "", "PNO", "A", {}},
    };
    for (const Case& c : cases) {
        RIMEXAMOT r;
        const int n = r.ListLabItems(c.from, c.to, c.patnum, c.exmtyp, c.custcd, c.exmcod, "STA", c.sort, c.direction);
        QStringList got;
        for (int i = 0; i < n; ++i)
            got << r.PATNUM[i] + "/" + r.EXMCOD[i];
        EXPECT_EQ(got, c.rows) << c.from.toStdString() << " " << c.sort.toStdString() << c.direction.toStdString()
                               << " " << c.patnum.toStdString() << c.exmtyp.toStdString() << c.custcd.toStdString();
    }
    RIMEXAMOT r;
    // Empty sort and direction are accepted. The one-day period leaves a single row, so the joined
    // columns can be read without an index.
    ASSERT_EQ(r.ListLabItems("20250309", "20250309", "", "", "", "", "STA", "", ""), 1);
    EXPECT_EQ(r.RESNUM.text(), "8001011000002");
    EXPECT_EQ(r.PATNME.text(), "김");
    EXPECT_EQ(r.CUSTNM.text(), "대한");
    EXPECT_EQ(r.CUSTCD.text(), "H0002");
    EXPECT_EQ(r.RESLT1.text(), "7");
    EXPECT_EQ(r.EXMNME.text(), "납");
    EXPECT_EQ(r.RSTUNT.text(), "<20");
    EXPECT_EQ(r.DTLTYP.text(), "T2");
    EXPECT_EQ(r.RSLTYP.text(), "D");
    EXPECT_EQ(r.ORDDAT.text(), "20250309");
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated, so a new parameterised
// fixture needs such a line of its own.
QVS_BOTH_ENGINES(LabResults);
