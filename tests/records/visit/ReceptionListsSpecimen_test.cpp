// Visits of a period for the specimen screens and the field-database exchange,
// and the examinees who were told to come back and have not come.
#include "ReceptionListFixture.h"

// Puts the item rows on top of the base fixture's period visits, and each test below starts from
// that same set. The expected strings name visits by letter, so one new item or one changed slip
// can shift counts and letters in several tables at once.
class ReceptionSpecimenLists : public ReceptionListTest {
protected:
    // Items of the period visits (code, slip, specimen number; in use unless said):
    //   A: LA1 L10 S100, LB L11 S100, LA2 NR1 -, RA1 R01 S200, SA1 S01 -, LX L99 S300 out of use
    //   B: LA1 L20 -, PA1 P01 S100
    //   C: RA1 R02 S150, LX L70 - out of use
    //   D: LA1 L30 -;  E: LA1 L40 S400;  F: LA1 L50 S600;  H: LA1 L60 S500
    void SetUp() override
    {
        ReceptionListTest::SetUp();
        // A base that is not ready gets no inserts: the return leaves SetUp before the first visit
        // is put.
        if (!ready())
            return;
        // The items below repeat the key columns of these visits by hand, because an item belongs
        // to a visit through patient, exam date, the EXM key columns and order date. A key changed
        // there has to be changed here too, or the item hangs on no visit.
        periodVisits();
        // Visit A differs from the item defaults in EXMSBK and EXMKND, so the lambda repeats both
        // for its six items.
        auto itemOfA = [&](const QString& code, const QString& slip, const QString& spc, const QString& use = "Y") {
            item("P0001", "20250310", code,
                 {{"EXMSBK", "2"}, {"EXMKND", "02"}, {"SLIPCD", slip}, {"SPCNO1", spc}, {"USETYP", use}});
        };
        itemOfA("LA1", "L10", "S100");
        itemOfA("LB", "L11", "S100");
        // The one L class item of A without a specimen number. It is why A comes both in the list
        // with a number and in the list without one.
        itemOfA("LA2", "NR1", "");
        itemOfA("RA1", "R01", "S200");
        itemOfA("SA1", "S01", "");
        // Out of use but numbered: the item counts of A leave it out, while the list by specimen
        // number still gives S300.
        itemOfA("LX", "L99", "S300", "N");
        item("P0002", "20250310", "LA1", {{"EXMSBK", "2"}, {"SLIPCD", "L20"}});
        item("P0002", "20250310", "PA1", {{"EXMSBK", "2"}, {"SLIPCD", "P01"}, {"SPCNO1", "S100"}});
        item("P0003", "20250312", "RA1", {{"EXMTYP", "2"}, {"EXMKND", "02"}, {"SLIPCD", "R02"}, {"SPCNO1", "S150"}});
        // C's one slip of the L class is out of use, which keeps C out of the pathology cases
        // although the radiology cases give it.
        item("P0003", "20250312", "LX", {{"EXMTYP", "2"}, {"EXMKND", "02"}, {"SLIPCD", "L70"}, {"USETYP", "N"}});
        item("P0001", "20250315", "LA1", {{"EXMTYP", "2"}, {"SLIPCD", "L30"}});
        item("P0002", "20250305", "LA1", {{"SLIPCD", "L40"}, {"SPCNO1", "S400"}});
        item("P0004", "20250310", "LA1", {{"SLIPCD", "L50"}, {"SPCNO1", "S600"}});
        // H's workplace has no row of its own, so the item lists give H but the specimen number
        // list does not give S500.
        item("P0003", "20250320", "LA1", {{"SLIPCD", "L60"}, {"SPCNO1", "S500"}});
    }
};

TEST_P(ReceptionSpecimenLists, SpecimenItemListsSelectBySlipClassAndSpecimenNumber)
{
    struct Case {
        const char* name;
        QString status, slipClass, halfDay, specimen;
        // Visit letters in row order; the length of the text is also the expected row count.
        QString expected;
        QStringList counts;  // EXMCOD: the visit's items of the class in use
    };
    // For A, LA1, LB and LA2 make 3 in class L, and RA1 and SA1 bring it to 5 over the classes.
    // The specimen flag picks visits, not items: A counts 3 under Y and under N alike, though LA2
    // alone lacks a number.
    const std::vector<Case> cases = {
        // Cancelled visits come in without a status; the examinee without resident number never.
        {"pathology", "", "L", "", "", "HDABE", {"1", "1", "3", "1", "1"}},
        {"with a specimen number", "", "L", "", "Y", "HAE", {"1", "3", "1"}},
        {"without one, counted as before", "", "L", "", "N", "DAB", {"1", "3", "1"}},
        {"radiology", "", "R", "", "", "CA", {"1", "1"}},
        {"anatomy", "", "P", "", "", "B", {"1"}},
        {"every class with the specimen slips", "", "", "", "", "HDCABE", {"1", "1", "1", "5", "2", "1"}},
        {"a letter of no class is every class", "", "S", "", "", "HDCABE", {"1", "1", "1", "5", "2", "1"}},
        {"received", "B", "L", "", "", "HAB", {"1", "3", "1"}},
        {"morning", "", "", "AM", "", "AB", {"5", "2"}},
        {"afternoon", "", "", "PM", "", "C", {"1"}},
        {"another flag is no condition", "", "L", "", "X", "HDABE", {"1", "1", "3", "1", "1"}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListWithSpecimenItems(kFrom, kTo, "", "", "", "", c.status, "", c.slipClass, c.halfDay, "1300",
                                              c.specimen);
        // A list without rows returns -1, not 0, so the expected count is mapped the same way in
        // the tests below.
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
        EXPECT_EQ(r.EXMCOD.list(), c.counts) << c.name;
    }

    struct ItemCase {
        const char* name;
        QString slipClass, specimen, exmcod;
        QString expected;
    };
    // Here the specimen flag bears on the compared item itself. A is absent from the N case
    // because its LA1 has S100, whereas the class list above gives A under N through LA2. An empty
    // item code matches nothing; it does not lift the condition.
    const std::vector<ItemCase> items = {
        {"one item", "", "", "LA1", "HDABE"},
        {"the specimen slips are no default class here", "", "", "SA1", ""},
        {"radiology item", "R", "", "RA1", "CA"},
        {"item outside the class", "L", "", "RA1", ""},
        {"with a specimen number", "", "Y", "LA1", "HAE"},
        {"without one", "", "N", "LA1", "DB"},
        {"the item code is always compared", "", "", "", ""},
    };
    for (const ItemCase& c : items) {
        RIMRESVMT r;
        const int n =
            r.ListWithSpecimenItem(kFrom, kTo, "", "", "", "", "", "", c.slipClass, "", "", c.specimen, c.exmcod);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
        // EXMCOD is where ListWithSpecimenItems returns its count; this list has no count and must
        // leave the field unset.
        EXPECT_TRUE(r.EXMCOD.isNull()) << c.name;
    }
}

TEST_P(ReceptionSpecimenLists, SpecimenNumbersOneRowPerVisitAndNumberInNumberOrder)
{
    struct Case {
        const char* name;
        QString status, custcd, halfDay;
        QStringList expected;  // SPCNO1/PATNUM/ORDDAT
    };
    // A has S100 on two items and gets one row for it. Three numbers of the period stay out: S400
    // since E is cancelled, S500 since H's workplace has no row, S600 since F's examinee has no
    // resident number.
    const std::vector<Case> cases = {
        // Equal numbers stand together, names descending; items out of use count.
        {"the period",
         "",
         "",
         "",
         {"S100/P0002/20250310", "S100/P0001/20250310", "S150/P0003/20250312", "S200/P0001/20250310",
          "S300/P0001/20250310"}},
        {"judged", "D", "", "", {"S150/P0003/20250312"}},
        {"cancelled ones never", "C", "", "", {}},
        {"workplace", "", "H0002", "", {"S150/P0003/20250312"}},
        {"morning",
         "",
         "",
         "AM",
         {"S100/P0002/20250310", "S100/P0001/20250310", "S200/P0001/20250310", "S300/P0001/20250310"}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListWithSpecimenNumbers(kFrom, kTo, "", "", "", "", c.status, c.custcd, c.halfDay, "1300");
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"SPCNO1", "PATNUM", "ORDDAT"}), c.expected) << c.name;
    }
    RIMRESVMT r;
    // Among the items with EXMTYP 2, C's RA1 is the one with a number, so a single row is left to
    // inspect.
    ASSERT_EQ(r.ListWithSpecimenNumbers(kFrom, kTo, "", "2", "", "", "", "", "", ""), 1);
    // Counts the fields the call turned into arrays, each true adding 1. The total pins the set of
    // returned columns, so a column added to the list must be added to the number as well.
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 16);
    EXPECT_EQ(rows(r, {"PKGCOD", "DEPTNM", "CUSTNM"}), QStringList{"PK2/개발/다라공업"});
}

// The numbers of each visit are read before its examinee and workplace are joined
// (over the whole period from the item rows, a workplace's from its visits): the
// rows are those the DISTINCT over the whole join gave, in its order, an examinee
// with two rows of one number (two resident numbers), a visit with two numbers and
// one with a number on two items included, ties on number, name, examinee and date
// broken as it breaks them, also where a server reads a long period in parts.
TEST_P(ReceptionSpecimenLists, SpecimenNumbersAreThoseOfTheDistinctWholeJoin)
{
    // A second name row for the same patient: A's three numbers become six rows, which DISTINCT
    // keeps because RESNO and PATNME differ.
    exec("QVSOCSD", "INSERT INTO IMPATBAT (RESNO, PATNUM, PATNME) VALUES ('7001011234567', 'P0001', '둘째')");
    // Namesakes of 이나 (P0002) with S100 as A and B have it, one of them twice on a day.
    examinee("P0008", "9202022234567", "이나");
    examinee("P0009", "9303032234567", "이나");
    visit("P0008", "20250311", {{"STATUS", "B"}, {"CUSTCD", "H0002"}});
    visit("P0009", "20250311", {{"STATUS", "B"}});
    visit("P0009", "20250313", {{"STATUS", "D"}});
    // Same examinee and date as the visit before, other EXMKND. Their S100 rows tie on number,
    // name, patient and date, so EXMKND has to decide.
    visit("P0009", "20250313", {{"EXMKND", "02"}, {"STATUS", "B"}});
    item("P0008", "20250311", "LA1", {{"SPCNO1", "S100"}});
    // Repeats S100 within one visit; together with the LA1 above it must give one row.
    item("P0008", "20250311", "LB", {{"SPCNO1", "S100"}});
    item("P0008", "20250311", "RA1", {{"SPCNO1", "S700"}});
    item("P0009", "20250311", "LA1", {{"SPCNO1", "S100"}});
    item("P0009", "20250313", "LA1", {{"SPCNO1", "S100"}});
    item("P0009", "20250313", "LA1", {{"EXMKND", "02"}, {"SPCNO1", "S100"}});
    item("P0009", "20250313", "RA1", {{"EXMKND", "02"}, {"SPCNO1", "S700"}});
    // S100 in other months, where a server reads a long period in parts.
    visit("P0008", "20250120", {{"STATUS", "B"}});
    visit("P0009", "20250610", {{"STATUS", "B"}});
    visit("P0001", "20250815", {{"STATUS", "B"}});
    item("P0008", "20250120", "LA1", {{"SPCNO1", "S100"}});
    item("P0009", "20250610", "LA1", {{"SPCNO1", "S100"}});
    item("P0009", "20250610", "RA1", {{"SPCNO1", "S050"}});
    item("P0001", "20250815", "LA1", {{"SPCNO1", "S100"}});
    // No visit is put for this item here, so the base fixture has to hold it. It is one of the six
    // rows the three quarters add to the period's 14: P0008 one, P0009 two, P0001 two through its
    // two name rows, P0002 one.
    item("P0002", "20250401", "LA1", {{"SPCNO1", "S100"}});
    // Must keep the order of the select list below: the reference cells are read by position, the
    // cells of the record by these names.
    const QStringList columns = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "PKGCOD",
                                 "PKGNME", "CUSTCD", "RESNO",  "PATNME", "EMPNUM", "DEPTNM", "CUSTNM", "SPCNO1"};
    struct Case {
        const char* name;
        QString status, custcd;
        int rows;
        // Cases that give no dates take the fixture's period from these defaults.
        QString from = kFrom, to = kTo;
    };
    // The 14 rows of the period are A's 3 numbers times 2 name rows, B 1, C 1, P0008 2 and P0009
    // 4. Received drops the two judged visits, C and the first of P0009 on 20250313, which leaves
    // 12.
    const std::vector<Case> cases = {
        {"the period", "", "", 14},
        {"received", "B", "", 12},
        {"a workplace", "", "H0001", 11},
        {"another", "", "H0002", 3},
        {"a workplace's received", "B", "H0001", 10},
        {"three quarters", "", "", 20, "20250101", "20250930"},
        {"three quarters received", "B", "", 18, "20250101", "20250930"},
    };
    for (const Case& c : cases) {
        // The reference is the plain join in one statement. Its derived table stays open at the
        // end of this text, so that the status and workplace conditions can still be added inside
        // the DISTINCT.
        QString sql =
            "SELECT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.PKGCOD, Z.PKGNME, Z.CUSTCD,"
            "       Z.RESNO, Z.PATNME, Z.EMPNUM, Z.DEPTNM, Z.CUSTNM, Z.SPCNO1"
            "  FROM (SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
            "               A.PKGNME, A.CUSTCD, B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, C.CUSTNM, E.SPCNO1"
            "          FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMEXAMMT E"
            "         WHERE A.PATNUM > ' ' AND A.ORDDAT >= :F AND A.ORDDAT <= :T AND A.STATUS <> 'C'"
            "           AND E.PATNUM = A.PATNUM AND E.EXMDAT = A.EXMDAT AND E.EXMSBK = A.EXMSBK"
            "           AND E.EXMTYP = A.EXMTYP AND E.EXMKND = A.EXMKND AND E.EXMSEQ = A.EXMSEQ"
            "           AND E.ORDDAT = A.ORDDAT AND E.SPCNO1 > ' '"
            "           AND B.RESNO > ' ' AND B.PATNUM = A.PATNUM AND C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'";
        db::Params params = {{"F", db::Value::fromText(c.from)}, {"T", db::Value::fromText(c.to)}};
        if (!c.status.isEmpty()) {
            sql += " AND A.STATUS = :S";
            params.push_back({"S", db::Value::fromText(c.status)});
        }
        if (!c.custcd.isEmpty()) {
            sql += " AND A.CUSTCD = :C";
            params.push_back({"C", db::Value::fromText(c.custcd)});
        }
        // Closes the derived table; a further condition has to be appended above this line. The
        // sort stands outside and works on the distinct rows.
        sql += ") Z ORDER BY Z.SPCNO1, Z.PATNME DESC, Z.PATNUM, Z.ORDDAT, Z.EXMKND, Z.EXMSEQ";
        const db::ResultSet whole = select("QVSOCSD", sql, params);
        QStringList expected;
        for (int row = 0; row < whole.rows; ++row) {
            QStringList cells;
            for (int col = 0; col < columns.size(); ++col)
                cells << whole.at(col, row);
            expected << cells.join(u'/');
        }
        // The reference is held against the hand-counted number first. Without this, a reference
        // and a list that were both empty or both short would agree and pass.
        ASSERT_EQ(expected.size(), c.rows) << c.name;
        RIMRESVMT r;
        EXPECT_EQ(r.ListWithSpecimenNumbers(c.from, c.to, "", "", "", "", c.status, c.custcd, "", ""), c.rows) << c.name;
        EXPECT_EQ(rows(r, columns), expected) << c.name;
    }
}

TEST_P(ReceptionSpecimenLists, DownloadListHoldsEveryVisitOfThePeriodAlsoWithoutNames)
{
    // Makes C the visit that the case on JUGTYP expects.
    exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = 'Y' WHERE PATNUM = 'P0003' AND ORDDAT = '20250312'");
    struct Case {
        const char* name;
        QString status, custcd, pkgcod, jugtyp, halfDay, paptp2, direction;
        QString expected;
    };
    // The direction turns the date only: A, B, F and G share 20250310 and keep that order both
    // ways. Its text is compared exactly, so asd in small letters falls back to newest first.
    const std::vector<Case> cases = {
        // F's examinee has no resident number, G none at all, H's workplace no row of its own.
        {"every standing visit, newest first", "", "", "", "", "", "", "", "HDCABFGI"},
        {"oldest first", "", "", "", "", "", "", "ASD", "IABFGCDH"},
        {"another direction is newest first", "", "", "", "", "", "", "asd", "HDCABFGI"},
        {"cancelled", "C", "", "", "", "", "", "", "E"},
        {"reserved", "A", "", "", "", "", "", "", "D"},
        {"workplace without its own row", "", "H0009", "", "", "", "", "", "H"},
        {"package", "", "", "PK2", "", "", "", "", "C"},
        {"sent for judgement", "", "", "", "Y", "", "", "", "C"},
        {"pregnant", "", "", "", "", "", "2", "", "B"},
        {"morning", "", "", "", "", "AM", "", "", "ABI"},
        {"afternoon", "", "", "", "", "PM", "", "", "C"},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListForDownload(kFrom, kTo, "", "", "", "", c.status, c.custcd, c.pkgcod, c.jugtyp, c.halfDay,
                                        "1300", c.paptp2, c.direction);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
    }
    RIMRESVMT r;
    ASSERT_EQ(r.ListForDownload("20250310", "20250320", "", "", "", "", "", "", "", "", "", "", "", ""), 7);
    // A missing partner gives empty texts, not a missing row: H comes first without a workplace
    // name, F and G come last without resident number and name.
    EXPECT_EQ(rows(r, {"PATNUM", "RESNO", "PATNME", "CUSTNM"}),
              QStringList({"P0003/0303033234567/박다/", "P0001/8501011234567/김가/다라공업",
                           "P0003/0303033234567/박다/다라공업", "P0001/8501011234567/김가/가나상사",
                           "P0002/9002022234567/이나/가나상사", "P0004///가나상사", "P0005///가나상사"}));
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 40);
}

TEST_P(ReceptionSpecimenLists, ReexaminationListHoldsRecalledVisitsWhoseSecondRoundHasNotCome)
{
    // The order date is passed apart from the key, so that a finding can be dated otherwise than
    // its visit. JUGCOD follows from the type, R1 giving JR1, which keeps the two findings of B
    // apart.
    auto finding = [](const QString& patnum, const QString& exmdat, ColumnTexts key, const QString& orddat,
                      const QString& jugtyp) {
        IMJUDGMTRow j{.PATNUM = patnum,
                      .EXMDAT = exmdat,
                      .EXMSBK = "1",
                      .EXMTYP = "1",
                      .EXMKND = "01",
                      .EXMSEQ = "1",
                      .ORDDAT = orddat,
                      .JUGCOD = "J" + jugtyp,
                      .JUGTYP = jugtyp};
        putRow(setColumns(j, key));
    };
    finding("P0001", "20250310", {{"EXMSBK", "2"}, {"EXMKND", "02"}}, "20250310", "R1");  // A
    // B was ordered on 20250310. The recall agrees in the other key columns but not in the order
    // date, so it must not bring B into the list.
    finding("P0002", "20250310", {{"EXMSBK", "2"}}, "20250311", "R");                     // B, another date
    finding("P0002", "20250310", {{"EXMSBK", "2"}}, "20250310", "D1");                    // B, no recall
    finding("P0003", "20250312", {{"EXMTYP", "2"}, {"EXMKND", "02"}}, "20250312", "R2");  // C
    finding("P0001", "20250301", {{"EXMSEQ", "2"}}, "20250301", "R");                     // I, itself round 2
    finding("P0001", "20250315", {{"EXMTYP", "2"}}, "20250315", "R");                     // D, reserved
    // F and H are recalled and have no second round, yet stay out: F for the missing resident
    // number, H for the workplace without a row.
    finding("P0004", "20250310", {}, "20250310", "R");                                    // F
    finding("P0003", "20250320", {}, "20250320", "R");                                    // H
    // Listed beside A in the cases below: a finding of type RX recalls just as R1 does, while D1
    // does not.
    visit("P0006", "20250311", {{"STATUS", "D"}});
    finding("P0006", "20250311", {}, "20250311", "RX");
    // C's second round was judged after the period.
    visit("P0003", "20250312",
          {{"EXMTYP", "2"}, {"EXMKND", "02"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250501"}, {"STATUS", "D"}});

    struct Case {
        const char* name;
        QString secondRound;  // status of A's second round; empty: none
        QString exmknd, custcd;
        QStringList expected;  // PATNUM/ORDDAT/EXMSEQ
    };
    // A second round takes A off the list once it is received or judged; reserved or cancelled, it
    // counts as not come. Kind 02 would also fit C, but C's second round is judged, even if after
    // the period.
    const std::vector<Case> cases = {
        {"no second round", "", "", "", {"P0001/20250310/1", "P0006/20250311/1"}},
        {"second round only reserved", "A", "", "", {"P0001/20250310/1", "P0006/20250311/1"}},
        {"second round cancelled", "C", "", "", {"P0001/20250310/1", "P0006/20250311/1"}},
        {"second round received", "B", "", "", {"P0006/20250311/1"}},
        {"second round judged", "D", "", "", {"P0006/20250311/1"}},
        {"kind", "", "02", "", {"P0001/20250310/1"}},
        {"workplace", "", "", "H0002", {}},
    };
    for (const Case& c : cases) {
        // The cases share one database, so the second round of the case before has to go first.
        // EXMSEQ 2 spares A itself, and the exam date spares I, the other second round of P0001.
        exec("QVSOCSD", "DELETE FROM IMRESVMT WHERE PATNUM = 'P0001' AND EXMDAT = '20250310' AND EXMSEQ = '2'");
        if (!c.secondRound.isEmpty())
            visit("P0001", "20250310",
                  {{"EXMSBK", "2"},
                   {"EXMKND", "02"},
                   {"EXMSEQ", "2"},
                   {"ORDDAT", "20250420"},
                   {"STATUS", c.secondRound}});
        RIMRESVMT r;
        const int n = r.ListForReexamRegistration(kFrom, kTo, "", "", c.exmknd, "", c.custcd);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"PATNUM", "ORDDAT", "EXMSEQ"}), c.expected) << c.name;
    }
    RIMRESVMT r;
    // Relies on the last cases putting no second round for A; a case with a received or judged one
    // at the end of the table would empty this list.
    ASSERT_EQ(r.ListForReexamRegistration(kFrom, kTo, "", "", "02", "", ""), 1);
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 18);
    // REXMCD stands first so that section cuts it off: its value is not pinned here. With no row,
    // value(0) gives an empty text and the comparison fails without an index error.
    EXPECT_EQ(rows(r, {"REXMCD", "DEPTNM", "CUSTNM"}).value(0).section('/', 1), "총무/가나상사");
}

// TEST_P bodies run only through an instantiation of their suite, so a further fixture class in
// this file would need a line of its own.
QVS_BOTH_ENGINES(ReceptionSpecimenLists);
