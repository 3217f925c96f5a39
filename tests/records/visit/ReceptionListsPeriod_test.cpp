// Visits of a period for the status and bulk reservation screens, the payment
// screen's receipts, and the dates of a visit's earlier rounds.
#include "ReceptionListFixture.h"
#include "platform/core/Settings.h"

class ReceptionPeriodLists : public ReceptionListTest {
protected:
    void SetUp() override
    {
        ReceptionListTest::SetUp();
        if (!ready())
            return;
        periodVisits();
    }
};

TEST_P(ReceptionPeriodLists, ReceptionListSortsByEachKeyInEitherDirection)
{
    struct Case {
        QString key, direction, reception, batch;  // expected letters; "-" where the key is not the list's
    };
    // A blank direction sorts like D. Descending turns the leading key round but not always the
    // ties: by date, A and B of 20250310 stay in the order AB both ways, and by half-year the
    // blocks IDC and AB change places (IDCAB, ABIDC). By examinee number the ties do differ, IAD
    // against DIA. SBK, TYP, KND and INT belong to the reception list, DPT to the batch list, and
    // the lower-case ord to neither.
    const std::vector<Case> cases = {
        {"ORD", "A", "IABCD", "IABCD"}, {"ORD", "D", "DCABI", "DCABI"}, {"ORD", "", "DCABI", "DCABI"},
        {"PNO", "A", "IADBC", "IADBC"}, {"PNO", "D", "CBDIA", "CBDIA"}, {"PNM", "A", "IADCB", "IADCB"},
        {"PNM", "D", "BCIAD", "BCIAD"}, {"SBK", "A", "IDCAB", "-"},     {"SBK", "D", "ABIDC", "-"},
        {"TYP", "A", "IABDC", "-"},     {"TYP", "D", "DCIAB", "-"},     {"KND", "A", "IDBAC", "-"},
        {"KND", "D", "ACIDB", "-"},     {"INT", "A", "IDCBA", "-"},     {"INT", "D", "AIDCB", "-"},
        {"DPT", "A", "-", "CBIAD"},     {"DPT", "D", "-", "IADBC"},     {"ord", "A", "-", "-"},
    };
    auto sorted = [](QString s) {
        std::sort(s.begin(), s.end());
        return s;
    };
    for (const Case& c : cases) {
        const std::string name = (c.key + "/" + c.direction).toStdString();
        RIMRESVMT r;
        // The count is 5 for an unknown key as well: such a key drops the order, not the rows.
        EXPECT_EQ(r.ListForReception(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", c.key, c.direction), 5)
            << name;
        // A key of no list of its own adds no order: only the rows are fixed.
        EXPECT_EQ(c.reception == "-" ? sorted(letters(r)) : letters(r), c.reception == "-" ? "ABCDI" : c.reception)
            << name;
        RIMRESVMT b;
        EXPECT_EQ(b.ListForBatchReservation(kFrom, kTo, "", "", "", "", "", "", "", c.key, c.direction), 5) << name;
        EXPECT_EQ(c.batch == "-" ? sorted(letters(b)) : letters(b), c.batch == "-" ? "ABCDI" : c.batch) << name;
    }
}

// A filled filter joins the rule that cancelled visits stay out. Status C therefore gives -1 here,
// where ListPackagesUpToDate returns the cancelled visit.
TEST_P(ReceptionPeriodLists, ReceptionListFiltersAndTheHalfDaySplit)
{
    struct Case {
        const char* name;
        QString from, to, exmsbk, exmtyp, exmknd, exmseq, status, custcd, instp1, halfDay, ordtim, paptp2;
        QString expected;  // in date order, newest first
    };
    const std::vector<Case> cases = {
        {"the period", kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "DCABI"},
        {"both ends included", "20250310", "20250312", "", "", "", "", "", "", "", "", "", "", "CAB"},
        {"half-year", kFrom, kTo, "2", "", "", "", "", "", "", "", "", "", "AB"},
        {"form", kFrom, kTo, "", "2", "", "", "", "", "", "", "", "", "DC"},
        {"kind", kFrom, kTo, "", "", "02", "", "", "", "", "", "", "", "CA"},
        {"round", kFrom, kTo, "", "", "", "2", "", "", "", "", "", "", "I"},
        {"reserved", kFrom, kTo, "", "", "", "", "A", "", "", "", "", "", "D"},
        {"judged", kFrom, kTo, "", "", "", "", "D", "", "", "", "", "", "C"},
        {"cancelled ones never", kFrom, kTo, "", "", "", "", "C", "", "", "", "", "", ""},
        {"workplace", kFrom, kTo, "", "", "", "", "", "H0002", "", "", "", "", "DC"},
        {"insurance class", kFrom, kTo, "", "", "", "", "", "", "2", "", "", "", "A"},
        {"pregnant", kFrom, kTo, "", "", "", "", "", "", "", "", "", "2", "B"},
        // 12:59 is still the morning, 13:00 the afternoon; no reception time is neither.
        {"morning", kFrom, kTo, "", "", "", "", "", "", "", "AM", "1300", "", "ABI"},
        {"afternoon", kFrom, kTo, "", "", "", "", "", "", "", "PM", "1300", "", "C"},
        {"another boundary", kFrom, kTo, "", "", "", "", "", "", "", "AM", "1000", "", "A"},
        {"no half day, any boundary", kFrom, kTo, "", "", "", "", "", "", "", "", "1000", "", "DCABI"},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListForReception(c.from, c.to, c.exmsbk, c.exmtyp, c.exmknd, c.exmseq, c.status, c.custcd,
                                         c.instp1, c.halfDay, c.ordtim, c.paptp2, "ORD", "D");
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
    }
    RIMRESVMT r;
    // A and B alone, although F, without a resident number, has a visit on the same day.
    ASSERT_EQ(r.ListForReception("20250310", "20250310", "", "", "", "", "", "", "", "", "", "", "ORD", "D"), 2);
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 45);
    EXPECT_EQ(rows(r, {"CUSTNM", "DEPTNM", "PAPTP2", "CUSTYP"}),
              QStringList({"가나상사/총무/1/N", "가나상사/생산/2/N"}));
}

// A status tab's read holds the rows of the whole read, in its order, with their
// values in the tab's columns; the columns it leaves out stay empty.
TEST_P(ReceptionPeriodLists, StatusTabsReadTheirColumnsOfTheWholeReadsRows)
{
    // Written to all examinees, and below to all visits, so that the comparison of the two reads
    // meets real values and not blanks on both sides.
    exec("QVSOCSD", "UPDATE IMPATBAT SET CLASS1 = '3', CLASS2 = '2', CLASS3 = '17', IPSADT = '20200301'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQDAT = '20250401', URQDAT = '20250402', JUGDAT = '20250320', "
                    "MAGDAT = '20250331', INSCOD = 'X1', ORDSEQ = '7'");
    using Columns = RIMRESVMT::ReceptionColumns;
    const QStringList statusTab = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "STATUS",
                                   "INSUNO", "PKGNME", "PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT", "PAPTP2",
                                   "INSTP1", "CRQDAT", "URQDAT", "CUSTCD", "JUGDAT", "MAGDAT", "CUSTYP", "EXAMYY",
                                   "RESNO",  "PATNME", "EMPNUM", "DEPTNM", "CLASS1", "CLASS2", "CLASS3", "IPSADT",
                                   "CUSTNM"};
    // These 22 columns are all in the status tab too. The amounts, JUGDAT, MAGDAT, EMPNUM, DEPTNM,
    // IPSADT and PAPTP2 are left out.
    const QStringList classTab = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT",
                                  "STATUS", "INSUNO", "PKGNME", "INSTP1", "CRQDAT", "URQDAT", "CUSTCD",
                                  "CUSTYP", "EXAMYY", "RESNO",  "PATNME", "CLASS1", "CLASS2", "CLASS3", "CUSTNM"};
    struct Case {
        const char* name;
        QString status, custcd, instp1, halfDay, paptp2, key, direction;
    };
    // Some cases filter on a column that a tab does not show: the half day uses the reception
    // time, absent from both tabs, and PAPTP2 is absent from the class tab. The condition has to
    // work without the column being read.
    const std::vector<Case> cases = {
        {"the period by date", "", "", "", "", "", "ORD", "D"},
        {"by name", "", "", "", "", "", "PNM", "A"},
        {"a workplace by class", "", "H0002", "", "", "", "INT", "A"},
        {"received in the morning", "B", "", "", "AM", "", "PNO", "D"},
        {"a class", "", "", "1", "", "", "ORD", "A"},
        {"pregnant", "", "", "", "", "2", "ORD", "D"},
    };
    for (const Case& c : cases) {
        for (const auto& [columns, shown] : {std::pair{Columns::StatusTab, statusTab}, std::pair{Columns::ClassTab, classTab}}) {
            RIMRESVMT whole, tab;
            const int n = whole.ListForReception(kFrom, kTo, "", "", "", "", c.status, c.custcd, c.instp1, c.halfDay,
                                                 "1300", c.paptp2, c.key, c.direction);
            EXPECT_EQ(tab.ListForReception(columns, kFrom, kTo, "", "", "", "", c.status, c.custcd, c.instp1,
                                           c.halfDay, "1300", c.paptp2, c.key, c.direction),
                      n)
                << c.name;
            EXPECT_EQ(rows(tab, shown), rows(whole, shown)) << c.name;
            int filled = 0;
            for (const db::Field* f : tab.fields())
                filled += f->isArray();
            // With no row found no field is filled, hence 0. Otherwise the equal count shows that
            // nothing beyond the tab's columns was read, which comparing the shown columns cannot
            // tell.
            EXPECT_EQ(filled, n > 0 ? shown.size() : 0) << c.name;
        }
    }
    RIMRESVMT first;
    ASSERT_EQ(first.ListForReception(Columns::StatusTab, "20250310", "20250310", "", "", "", "", "", "", "", "", "",
                                     "", "ORD", "D"),
              2);
    // Visit A comes first on 20250310. Its values are spelled out because the comparison above
    // would also pass if both reads returned the same wrong text.
    EXPECT_EQ(rows(first, {"CLASS1", "IPSADT", "JUGDAT", "MAGDAT"}).first(), "3/20200301/20250320/20250331");
}

// This list takes a package code where the reception list takes insurance class, half day and
// PAPTP2, and it reads the examinee's address as well.
TEST_P(ReceptionPeriodLists, BatchListTakesAPackageAndCarriesTheAddress)
{
    // P0003 is the examinee of C, the one listed visit with package PK2, so the address can be
    // checked on a single row.
    exec("QVSOCSD",
         "UPDATE IMPATBAT SET ZIPCOD = '04001', ADDRS1 = '서울', TELNO1 = '02-1', PROGNM = '도장' "
         "WHERE PATNUM = 'P0003'");
    struct Case {
        const char* name;
        QString status, custcd, pkgcod;
        QString expected;
    };
    for (const Case& c : std::vector<Case>{{"all", "", "", "", "DCABI"},
                                           {"package", "", "", "PK2", "C"},
                                           {"reserved at a workplace", "A", "H0002", "", "D"},
                                           {"no such package", "", "", "PK9", ""}}) {
        RIMRESVMT r;
        const int n = r.ListForBatchReservation(kFrom, kTo, "", "", "", "", c.status, c.custcd, c.pkgcod, "ORD", "D");
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
    }
    RIMRESVMT r;
    ASSERT_EQ(r.ListForBatchReservation(kFrom, kTo, "", "", "", "", "", "", "PK2", "", ""), 1);
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 47);
    EXPECT_EQ(rows(r, {"ZIPCOD", "ADDRS1", "TELNO1", "PROGNM", "CUSTNM"}),
              QStringList{"04001/서울/02-1/도장/다라공업"});
    EXPECT_TRUE(r.CLASS1.isNull());
}

// The remarks are read apart from the batch list and bring the key columns with them. For the same
// period the two results have 8 and 5 rows, so they have to be matched by key and not by position.
TEST_P(ReceptionPeriodLists, BatchRemarksOfTheListedVisitsInOneRead)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET REMARK = '야간 근무' WHERE PATNUM = 'P0001' AND ORDDAT = '20250315'");
    RIMRESVMT r;
    ASSERT_EQ(r.ListRemarksForBatchReservation(kFrom, kTo, "", "", "", "", "A", "H0002"), 1);
    EXPECT_EQ(rows(r, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "REMARK"}),
              QStringList{"P0001/20250315/1/2/01/1/야간 근무"});
    // Without a status every visit of the period but the cancelled one, whatever
    // its examinee or workplace rows.
    EXPECT_EQ(r.ListRemarksForBatchReservation(kFrom, kTo, "", "", "", "", "", ""), 8);
    EXPECT_EQ(r.ListRemarksForBatchReservation(kFrom, kTo, "", "", "02", "", "", ""), 2);
}

// ListWithReceipts pairs a standing visit with its receipts, one row per receipt, and keeps those
// of the exam day that are not cancelled. The receipt type decides the order: N by entry time,
// oldest first, and Y by edit time, latest first.
TEST_P(ReceptionPeriodLists, ReceiptsOfTheExamDayOneRowEachOldestOrLatestFirst)
{
    // Receipts: of A three of the day of each type from two workstations, one
    // cancelled, one of another day; of B one of each type; of visits that are not
    // listed (reserved D, cancelled E, F without resident number, H at a workplace
    // without its own row) one each.
    struct Receipt {
        QString patnum, orddat, exmsbk, exmknd, recnum, rcptyp, recdat, deldat, stamp, ip;
    };
    // For visit A and type Y receipts 2 and 3 remain: 4 has a deletion date, and 5 is of 20250311,
    // the day after the exam.
    const std::vector<Receipt> receipts = {
        {"P0001", "20250310", "2", "02", "1", "N", "20250310", "", "20250310 090000", "10.1.2.3"},
        {"P0001", "20250310", "2", "02", "2", "Y", "20250310", "", "20250310 100000", "10.9.9.9"},
        {"P0001", "20250310", "2", "02", "3", "Y", "20250310", "", "20250310 110000", "10.1.2.3"},
        {"P0001", "20250310", "2", "02", "4", "Y", "20250310", "20250311", "20250310 130000", "10.1.2.3"},
        {"P0001", "20250310", "2", "02", "5", "Y", "20250311", "", "20250311 090000", "10.1.2.3"},
        {"P0002", "20250310", "2", "01", "6", "N", "20250310", "", "20250310 080000", "10.1.2.3"},
        {"P0002", "20250310", "2", "01", "7", "Y", "20250310", "", "20250310 120000", "10.1.2.3"},
        {"P0001", "20250315", "1", "01", "8", "Y", "20250315", "", "20250315 090000", "10.1.2.3"},
        {"P0002", "20250305", "1", "01", "9", "Y", "20250305", "", "20250305 090000", "10.1.2.3"},
        {"P0004", "20250310", "1", "01", "10", "Y", "20250310", "", "20250310 090000", "10.1.2.3"},
        {"P0003", "20250320", "1", "01", "11", "Y", "20250320", "", "20250320 090000", "10.1.2.3"},
    };
    for (const Receipt& x : receipts) {
        // The amount is the receipt number times 100, so 300 in a result shows that PKGAMT was
        // read from receipt 3 and not from the visit, which has a column of the same name.
        IMRECEMTRow r = receiptRow(x.patnum, x.recdat, x.recnum,
                                   {{"EXMDAT", x.orddat},
                                    {"EXMSBK", x.exmsbk},
                                    {"EXMKND", x.exmknd},
                                    {"RCPTYP", x.rcptyp},
                                    {"DELDAT", x.deldat},
                                    {"PKGAMT", QString::number(x.recnum.toInt() * 100)}});
        putRow(r);
        // The entry order is the reverse of the edit order, so that each type's order shows.
        exec("QVSOCSD", "UPDATE IMRECEMT SET ENTDAT = :E, EDTDAT = :S, EDITIP = :I WHERE RECNUM = " + x.recnum,
             {{"E", db::Value::fromText(QString::number(99999999 - x.recnum.toInt()))},
              {"S", db::Value::fromText(x.stamp)},
              {"I", db::Value::fromText(x.ip)}});
    }
    // Receipt 6, entered at 08:00, has to come before receipt 1 of 09:00. Sorted latest first like
    // the paid ones, 1 would lead.
    exec("QVSOCSD", "UPDATE IMRECEMT SET ENTDAT = '20250310 090000' WHERE RECNUM = 1");
    exec("QVSOCSD", "UPDATE IMRECEMT SET ENTDAT = '20250310 080000' WHERE RECNUM = 6");

    struct Case {
        const char* name;
        // The last member is a switch: a text that is not blank limits the list to this
        // workstation, whatever the text says.
        QString exmknd, custcd, rcptyp, own;
        QStringList expected;  // PATNUM/RECNUM/PKGAMT
    };
    // Receipts 7, 3 and 2 were edited at 12:00, 11:00 and 10:00, which gives their order. With the
    // switch on, receipt 2 falls out as it was edited from another workstation. A blank receipt
    // type matches nothing, unlike the other blank filters.
    const std::vector<Case> cases = {
        {"open receipts, oldest entry first", "", "", "N", "", {"P0002/6/600", "P0001/1/100"}},
        {"paid receipts, latest edit first", "", "", "Y", "", {"P0002/7/700", "P0001/3/300", "P0001/2/200"}},
        {"this workstation's only", "", "", "Y", "any text", {"P0002/7/700", "P0001/3/300"}},
        {"kind", "02", "", "Y", "", {"P0001/3/300", "P0001/2/200"}},
        {"workplace", "", "H0002", "Y", "", {}},
        {"receipt type always compared", "", "", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListWithReceipts(kFrom, kTo, "", "", c.exmknd, "", c.custcd, c.rcptyp, c.own);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(rows(r, {"PATNUM", "RECNUM", "PKGAMT"}), c.expected) << c.name;
    }
    RIMRESVMT r;
    ASSERT_EQ(r.ListWithReceipts("20250310", "20250310", "", "", "02", "", "", "N", ""), 1);
    int filled = 0;
    for (const db::Field* f : r.fields())
        filled += f->isArray();
    EXPECT_EQ(filled, 47);  // with the receipt's own type, RCPTYP
    EXPECT_TRUE(r.ORDDAT.isNull());
    EXPECT_EQ(rows(r, {"RECDAT", "STATUS", "RESNO", "DEPTNM", "CUSTNM"}),
              QStringList{"20250310/B/8501011234567/총무/가나상사"});
}

// The two reads differ in what counts as a round. FirstAndSecondRoundDates looks up one
// reservation by its key and accepts reserved rounds. PreviousThreeRoundDates takes the examinee's
// received or judged rounds and stops before the given day.
TEST_P(ReceptionPeriodLists, EarlierRoundDatesTakeTheLatestOfEachRound)
{
    // A reservation of P0002 with a reserved first round, a received second and a
    // cancelled third round; one of P0006 with a later round only.
    visit("P0002", "20250601", {{"EXMKND", "07"}, {"STATUS", "A"}});
    visit("P0002", "20250601", {{"EXMKND", "07"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250615"}, {"STATUS", "B"}});
    visit("P0002", "20250601", {{"EXMKND", "07"}, {"EXMSEQ", "3"}, {"ORDDAT", "20250620"}, {"STATUS", "C"}});
    // A second round without a first: ORDDAT stays blank, and ORDDT2 carries 20250602 although
    // that round is just reserved.
    visit("P0006", "20250601", {{"EXMKND", "08"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250602"}, {"STATUS", "A"}});
    struct Reservation {
        const char* name;
        QString patnum, exmknd;
        QString expected;  // ORDDAT/ORDDT2
    };
    for (const Reservation& c :
         std::vector<Reservation>{{"reserved first round counts", "P0002", "07", "20250601/20250615"},
                                  {"no first round", "P0006", "08", "/20250602"},
                                  {"no visit", "P0006", "09", "/"}}) {
        RIMRESVMT r;
        // One row with blank dates comes back even when no visit matches, so the count does not
        // tell whether a round exists.
        EXPECT_EQ(r.FirstAndSecondRoundDates(c.patnum, "20250601", "1", "1", c.exmknd, "2"), 1) << c.name;
        EXPECT_EQ(rows(r, {"ORDDAT", "ORDDT2"}), QStringList{c.expected}) << c.name;
    }

    // P0001: round 2 on 0301 (I), round 1 on 0302 and 0310 (A), round 3 on 0305,
    // reserved round 1 on 0315 (D).
    visit("P0001", "20250302", {{"EXMKND", "09"}, {"STATUS", "D"}});
    visit("P0001", "20250305", {{"EXMKND", "09"}, {"EXMSEQ", "3"}, {"STATUS", "B"}});
    struct Reference {
        QString orddat, expected;  // ORDDAT/ORDDT2/ORDDT3
    };
    for (const Reference& c : std::vector<Reference>{{"20250310", "20250302/20250301/20250305"},
                                                     {"20250311", "20250310/20250301/20250305"},
                                                     {"20250320", "20250310/20250301/20250305"},
                                                     {"20250303", "20250302/20250301/"},
                                                     {"20250301", "//"}}) {
        RIMRESVMT r;
        EXPECT_EQ(r.PreviousThreeRoundDates("P0001", c.orddat), 1) << c.orddat.toStdString();
        EXPECT_EQ(rows(r, {"ORDDAT", "ORDDT2", "ORDDT3"}), QStringList{c.expected}) << c.orddat.toStdString();
    }
}

QVS_BOTH_ENGINES(ReceptionPeriodLists);
