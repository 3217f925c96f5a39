// The claim, workplace and examinee sets of the transmission: selection by period,
// year, kind and workplace, both rounds' amounts, the fall-backs, and the refusal
// of a visit the claim set cannot read as one value.
#include "TransmissionFixture.h"
#include "records/claims/IIMEXAMIT.h"
#include "platform/db/Errors.h"
#include "screens/claims/TransmissionRules.h"
#include "screens/claims/TransmissionTabs.h"

using namespace claimtest;

// Parameterised by database engine, so a body that needs engine-specific SQL has to ask engine()
// first, as the failing-save test does.
class TransmissionSets : public TransmissionTest {
protected:
    // The base set-up runs first because ready() can only be asked after it. When the answer is
    // no, no rows are stored.
    void SetUp() override
    {
        TransmissionTest::SetUp();
        if (ready())
            twoWorkplaces();
    }
    // Reads the stored workplace columns back past the record classes, so a test can compare them
    // before and after a save. COALESCE is needed because NULL joined with || makes the whole line
    // NULL; the price is that NULL and an empty text look the same here. The ordering puts C001 at
    // index 0.
    static QStringList setsWorkplaceRows()
    {
        return column("QVSOCSD",
                      "SELECT CUSTCD || '|' || COALESCE(MANANO, '') || '|' || COALESCE(ADDRS1, '') || '|' ||"
                      " COALESCE(ADDRS2, '') || '|' || COALESCE(STADAT, '') || '|' || COALESCE(NATITP, '') || '|' ||"
                      " COALESCE(CAST(MANCNT AS TEXT), '') || '|' || COALESCE(SIZTYP, '')"
                      " FROM IMCUSTMT WHERE CUSTCD IN ('C001', 'C002') ORDER BY CUSTCD");
    }
};

// A visit without a second round keeps its row: P02 and P03 show an empty ORDDT2 and PKGAM2 but a
// 0 in EXMAM2. P01 carries both rounds on one row, 10000 and 5000 for the first, 8000 and 3000 for
// the second.
TEST_P(TransmissionSets, ClaimAmountsOfBothRoundsPerFirstRoundVisit)
{
    IIMRESVMT r;
    ASSERT_EQ(r.SelectClaimAmounts(period()), 3);
    EXPECT_EQ(rowsOf(r, {"PATNUM", "CUSTCD", "EXMSEQ", "EXMAMT", "PKGAMT", "ORDDT2", "EXMAM2", "PKGAM2", "KNDTYP",
                         "KNDNME", "REQNUM", "RESNUM", "MANANO"}),
              QStringList({"P01|C001|1|10000|5000|20250405|8000|3000|21|특수검진|R1|8001011234567|M001",
                           "P02|C002|1|0|3000||0||21|특수검진||8502022345678|",
                           "P03|C003|1|0|||0||21|특수검진||9003031234567|"}));

    // A second round of another status or of package "P02" is no second round here,
    // while its items still count.
    exec("QVSOCSD", "UPDATE IMRESVMT SET PKGCOD = 'P02' WHERE EXMSEQ = '2'");
    IIMRESVMT p02;
    ASSERT_EQ(p02.SelectClaimAmounts(period({{"PATNUM", "P01"}})), 1);
    // Compared with the first read, the date goes from 20250405 to empty and EXMAM2 from 8000 to
    // 0, while PKGAM2 keeps its 3000.
    EXPECT_EQ(rowsOf(p02, {"ORDDT2", "EXMAM2", "PKGAM2"}), QStringList({"|0|3000"}));
}

// A year's claim amounts are read in parts of it at once and merged in their order:
// the rows of one read, a second round after the end of its first round's part too.
TEST_P(TransmissionSets, AYearsClaimAmountsReadInPartsGiveTheRowsOfOneRead)
{
    // The first round falls on the last day of June and the second fifteen days later, so a month
    // or quarter boundary lies between the two rounds of one visit.
    const QString june = "20250630", july = "20250715";
    person("P05", "7707071234567", "최오");
    visit("P05", "C001", {{"EXMDAT", june}, {"ORDDAT", june}});
    visit("P05", "C001", {{"EXMDAT", june}, {"EXMSEQ", "2"}, {"ORDDAT", july}, {"PKGCOD", "S02"}});
    examItem("P05", "1", "A001", "01", {{"EXMDAT", june}, {"ORDDAT", june}});
    examItem("P05", "2", "A002", "01", {{"EXMDAT", june}, {"ORDDAT", july}});
    person("P06", "6606062234567", "정육");
    visit("P06", "C002", {{"EXMDAT", "20251020"}, {"ORDDAT", "20251020"}});
    visit("P07", "C001", {{"EXMDAT", "20251105"}, {"ORDDAT", "20251105"}});  // P07 has no examinee row
    const TransmissionFilter year{.ORDDAT = "20250101", .ORDDT2 = "20251231", .EXAMYY = "2025"};

    IIMRESVMT parted;
    // Five rows are the three stored by the set-up plus P05 and P06. P07 has a visit in the year
    // but is left out for want of an examinee row.
    ASSERT_EQ(parted.SelectClaimAmounts(year), 5);
    IIMRESVMT whole;
    {
        db::TransactionScope one;  // inside a transaction the period is read at once
        ASSERT_EQ(whole.SelectClaimAmounts(year), 5);
    }
    EXPECT_EQ(everyRow(parted), everyRow(whole));
    // By workplace, then resident number.
    EXPECT_EQ(parted.PATNUM.list(), QStringList({"P05", "P01", "P06", "P02", "P03"}));
    // The June item and the July item end up on one row, so the second round was matched to its
    // first although it was reserved later.
    EXPECT_EQ(rowsOf(parted, {"PATNUM", "ORDDT2", "PKGAMT", "PKGAM2"}).at(0), "P05|20250715|3000|2000");
}

TEST_P(TransmissionSets, SelectionByKindYearPeriodAndFilters)
{
    for (const char* p : {"P04", "P05", "P06", "P07", "P08"})
        person(p, QStringLiteral("91%1011234567").arg(QLatin1String(p).mid(2)), "수진자");
    // These visits each depart from the defaults in one field, so a case that lets the wrong one
    // through points at a single condition. P08 differs by its subsidy flag alone, which the
    // default selection does not look at, so it does appear in the unfiltered cases.
    visit("P04", "C001", {{"EXMKND", "09"}});
    visit("P05", "C001", {{"ORDDAT", "20250401"}});  // after the period
    visit("P06", "C001", {{"STATUS", "A"}});
    visit("P07", "C001", {{"EXAMYY", "2024"}});
    visit("P08", "C001", {{"NATITP", "N"}});
    // The examinees are listed in the order expected, since the comparison is of whole lists. P08
    // therefore stands right after P01: both belong to C001, which sorts before C002 and C003.
    struct Case {
        const char* what;
        TransmissionFilter f;
        QStringList examinees;
    };
    const Case cases[] = {
        {"kinds 01 and 11 by default", period(), {"P01", "P08", "P02", "P03"}},
        {"a given kind alone", period({{"EXMKND", "09"}}), {"P04"}},
        {"an empty year matches nothing", period({{"EXAMYY", ""}}), {}},
        {"the period includes both ends", period({{"ORDDAT", kDay}, {"ORDDT2", kDay}}), {"P01", "P08", "P02", "P03"}},
        {"a workplace", period({{"CUSTCD", "C002"}}), {"P02"}},
        {"a subsidy flag", period({{"NATITP", "N"}}), {"P08"}},
        {"an examinee and reservation date", period({{"PATNUM", "P02"}, {"EXMDAT", kDay}}), {"P02"}},
        {"another reservation date", period({{"EXMDAT", "20250101"}}), {}},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps rows of the previous read out of a case that expects
        // none.
        IIMRESVMT r;
        const int n = r.SelectClaimAmounts(c.f);
        // An empty selection is reported as -1, not 0, so a caller that tests for 0 would miss it.
        EXPECT_EQ(n, c.examinees.isEmpty() ? -1 : int(c.examinees.size())) << c.what;
        EXPECT_EQ(r.PATNUM.list(), c.examinees) << c.what;
    }
    IIMRESVMT k;
    ASSERT_EQ(k.SelectClaimAmounts(period({{"EXMKND", "09"}})), 1);
    // Kind 09 gives claim kind 31, where the visits of the first test give 21.
    EXPECT_EQ(k.KNDTYP.text(), "31");
}

// C003 has a visit in the claim set but no row here. The address is both stored lines joined by a
// space, so C002, whose second line is empty, keeps the trailing space in "부산 "; the workplace tab
// shows it without.
TEST_P(TransmissionSets, WorkplacesOfTheTransmissionOncePerFileAndFlag)
{
    IIMRESVMT r;
    ASSERT_EQ(r.SelectClaimWorkplaces(period()), 2);
    EXPECT_EQ(rowsOf(r, {"CUSTCD", "CUSTNM", "NFILNM", "NATITP", "COUNTM", "COUNTF", "ADDRS1", "MANANO", "OPENNO"}),
              QStringList({"C001|가나상사||Y|30|20|서울 1번지|M001|O1", "C002|다라공업|F1|Y|||부산 |12345678900|"}));

    // A second file name at the same workplace splits it into two rows, F1 and F2, so a caller may
    // not take CUSTCD as the key of this set.
    visit("P04", "C002", {{"NFILNM", "F2"}});
    IIMRESVMT twice;
    ASSERT_EQ(twice.SelectClaimWorkplaces(period({{"CUSTCD", "C002"}})), 2);
    EXPECT_EQ(twice.NFILNM.list(), QStringList({"F1", "F2"}));
}

// P02 has no transfer date of its own, so JNIPDT repeats the hire date 20120101, while P01 keeps
// its separate 20150101. P03 is absent because its workplace is not transmitted.
TEST_P(TransmissionSets, ExamineeDetailsWithTheJudgedSecondRound)
{
    IIMRESVMT r;
    ASSERT_EQ(r.SelectClaimExamineeDetails(period()), 2);
    EXPECT_EQ(rowsOf(r, {"RESNUM", "PATNME", "CUSTCD", "JUGDAT", "JUGDOT", "IPSADT", "JNIPDT", "POCKET", "ORDDT2",
                         "JUGDT2", "JUGDO2", "MANANO"}),
              QStringList({"8001011234567|김일|C001|20250312|D1|20100101|20150101|1|20250405|20250406|D2|M001",
                           "8502022345678|이이|C002|||20120101|20120101|0||||12345678900"}));

    // Without a finding line of a special package the second round is not judged.
    exec("QVSOCSD", "UPDATE IMJUDGMT SET PKGTYP = '02'");
    IIMRESVMT unjudged;
    ASSERT_EQ(unjudged.SelectClaimExamineeDetails(period({{"PATNUM", "P01"}})), 1);
    // Even the date of the second round goes empty, not just its judgement, while the first-round
    // row itself remains.
    EXPECT_EQ(rowsOf(unjudged, {"ORDDT2", "JUGDT2", "JUGDO2"}), QStringList({"||"}));
}

TEST_P(TransmissionSets, TwoConsultationItemsOfOneRoundStopTheClaimSetNamingTheVisit)
{
    examItem("P02", "1", "OY211", "01");
    examItem("P02", "1", "OY211", "01");
    IIMRESVMT r;
    // Limited to P01 the read succeeds although P02 already holds the doubled item, because the
    // check concerns selected visits alone. It also fills the record with one row for the last
    // expectation to find again.
    ASSERT_EQ(r.SelectClaimAmounts(period({{"PATNUM", "P01"}})), 1);
    try {
        r.SelectClaimAmounts(period());
        FAIL() << "read two consultation fees as one";
    } catch (const db::DbError& e) {
        // The message must lead a user to the visit, so examinee, item code and day are each
        // looked for.
        EXPECT_TRUE(e.message().contains("P02")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("OY211"));
        EXPECT_TRUE(e.message().contains(kDay));
    }
    EXPECT_EQ(r.PATNUM.list(), QStringList({"P01"}));  // the earlier read stays
}

TEST_P(TransmissionSets, ChosenCodesOfEveryDateOfTheWindowInOneRead)
{
    // EXMDAT stays at the first day while ORDDAT varies, because a second round is stored under
    // the reservation date of its first.
    const auto chosen = [](const QString& patnum, const QString& orddat, const QString& exmseq, const QString& jugcod,
                           const QString& jugtyp) {
        IIMEXAMIT().Insert({.PATNUM = patnum, .ORDDAT = orddat, .EXMCOD = "A001", .JUGCOD = jugcod,
                            .JUGTYP = jugtyp, .JUGNME = "n" + jugcod, .EXMDAT = claimtest::kDay, .EXMSBK = "1",
                            .EXMTYP = "1", .EXMKND = "01", .EXMSEQ = exmseq});
    };
    chosen("P01", claimtest::kDay, "1", "K1", "1");
    chosen("P01", claimtest::kDay, "1", "K2", "2");
    chosen("P01", kSecond, "2", "K3", "1");   // the judged second round's date
    chosen("P01", "20250320", "1", "K4", "1");  // a date of no visit
    chosen("P02", claimtest::kDay, "1", "K5", "1");
    chosen("P03", claimtest::kDay, "1", "K6", "1");  // a workplace not transmitted

    IIMEXAMIT r;
    ASSERT_EQ(r.ListForTransmission(period({{"CUSTCD", "C001"}})), 3);
    // K1 and K2 share a date and K2, of type 2, comes first; K3 of the second round follows. K4
    // falls out because no visit has its date, K5 and K6 because of their workplaces.
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"K2", "K1", "K3"}));
    EXPECT_EQ(r.ORDDAT.list(), QStringList({claimtest::kDay, claimtest::kDay, kSecond}));
    ASSERT_EQ(r.ListForTransmission(period()), 4);
    // Without the workplace filter C002 joins in and its K5 is appended after the three rows of
    // C001. K6 still stays out.
    EXPECT_EQ(r.JUGCOD[3], "K5");
    EXPECT_EQ(r.ListForTransmission(period({{"NATITP", "N"}})), -1);
}


TEST_P(TransmissionSets, TheWorkplaceTabShowsDerivedCellsAndAnUneditedSaveWritesNothing)
{
    const QList<trx::WorkplaceLine> lines = trx::LoadWorkplaces(period(), "2025", "H0001");
    ASSERT_EQ(lines.size(), 2);
    // value() gives an empty text for a missing index, so a row that is too short fails the
    // comparison instead of stopping the run.
    const auto cells = [&](int i, std::initializer_list<int> at) {
        QStringList out;
        for (int c : at)
            out << lines[i].cells.value(c);
        return out.join('|');
    };
    EXPECT_EQ(lines[0].cells.size(), 26);
    // Cell 24 shows 1 for a subsidised workplace although NATITP of C001 is empty in the table.
    // Such a shown value must not reach the table when nobody edited it, which the save further
    // down relies on.
    EXPECT_EQ(cells(0, {0, 1, 2, 3, 9, 12, 15, 17, 18, 24, 25}), "1|2025|H0001|M001|가나상사|서울 1번지|3|30|20|1|");
    EXPECT_EQ(cells(1, {0, 3, 9, 12, 15, 24, 25}), "2|12345678900|다라공업|부산|1|1|F1");
    EXPECT_FALSE(lines[0].hasFile);
    EXPECT_TRUE(lines[1].hasFile);

    const QStringList before = setsWorkplaceRows();
    QList<trx::WorkplaceChange> unedited;
    // Passing the loaded cells back as the shown ones is what an untouched grid amounts to. The
    // differences are taken against the shown text, not the stored columns.
    for (const trx::WorkplaceLine& l : lines)
        unedited << trx::WorkplaceChanges(l, l.cells, "");
    EXPECT_EQ(trx::SaveWorkplaceChanges(unedited), 0);
    EXPECT_EQ(setsWorkplaceRows(), before);
}

TEST_P(TransmissionSets, AWorkplaceEditWritesItsOwnColumnsAndTheAddressBackIntoTwoLines)
{
    const QList<trx::WorkplaceLine> lines = trx::LoadWorkplaces(period(), "2025", "H0001");
    ASSERT_EQ(lines.size(), 2);
    // The address is one cell but two columns, so the stored first line decides the split. With
    // "서울" stored, "서울 2번지" still starts with it and only ADDRS2 is written; "대구 중구" does not, so
    // all of it goes to ADDRS1 and ADDRS2 is emptied. Hyphens, dots and outer spaces are dropped
    // from numbers and dates, and 2 in the flag cell becomes N.
    const struct {
        int cell;
        const char* text;
        const char* storedADDRS1;
        const char* values;  // column=value, ...
    } cases[] = {
        {12, "서울 2번지", "서울", "ADDRS2=2번지"},
        {12, "대구 중구", "서울", "ADDRS1=대구 중구,ADDRS2="},
        {3, " M-002 ", "", "MANANO=M002"},
        {11, "123-45", "", "ZIPCOD=12345"},
        {16, "2001-02.03", "", "STADAT=20010203"},
        {24, "2", "", "NATITP=N"},
        {17, " 31 ", "", "MANCNT=31"},
        {9, "가나상사", "", ""},  // the same text: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        QStringList shown = lines[0].cells;
        shown[c.cell] = QString::fromUtf8(c.text);
        QStringList got;
        for (const auto& [column, value] : trx::WorkplaceChanges(lines[0], shown, c.storedADDRS1).values)
            got << column + "=" + value;
        EXPECT_EQ(got.join(','), QString::fromUtf8(c.values));
    }
    QStringList bad = lines[0].cells;
    // The second character is the letter O, not a zero. The refusal comes while the changes are
    // worked out, before a save could begin.
    bad[18] = "2O";
    try {
        trx::WorkplaceChanges(lines[0], bad, "서울");
        ADD_FAILURE() << "a worker count that is no number was taken";
    } catch (const trx::BadValue& e) {
        EXPECT_TRUE(e.message().contains("가나상사(C001)")) << qPrintable(e.message());
    }

    QStringList shown = lines[0].cells;
    shown[12] = "서울 2번지";
    shown[3] = "M-002";
    shown[17] = "31";
    // Three edited cells of one workplace count as 1, since the result counts workplaces, not
    // columns.
    EXPECT_EQ(trx::SaveWorkplaceChanges({trx::WorkplaceChanges(lines[0], shown, "서울")}), 1);
    EXPECT_EQ(setsWorkplaceRows().at(0), "C001|M002|서울|2번지|||31|1");
}

TEST_P(TransmissionSets, AFailingWorkplaceSaveWritesNoWorkplace)
{
    // SQLite takes the refusal inside the trigger body, while PostgreSQL needs a separate
    // function, whose RETURN NEW lets the update of C001 pass. Just C002 fails, so one good update
    // and one bad one meet in the same save.
    if (engine() == db::Engine::SQLite) {
        exec("QVSOCSD", "CREATE TRIGGER FAILCST BEFORE UPDATE ON IMCUSTMT WHEN OLD.CUSTCD = 'C002'"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        exec("QVSOCSD", "CREATE FUNCTION FAILCST() RETURNS trigger AS $$ BEGIN IF OLD.CUSTCD = 'C002' THEN"
                        " RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER FAILCST BEFORE UPDATE ON IMCUSTMT FOR EACH ROW EXECUTE FUNCTION FAILCST()");
    }
    const QList<trx::WorkplaceLine> lines = trx::LoadWorkplaces(period(), "2025", "H0001");
    ASSERT_EQ(lines.size(), 2);
    const QStringList before = setsWorkplaceRows();
    QList<trx::WorkplaceChange> changes;
    for (const trx::WorkplaceLine& l : lines) {
        QStringList shown = l.cells;
        shown[10] = "새대표";
        changes << trx::WorkplaceChanges(l, shown, "");
    }
    EXPECT_THROW(trx::SaveWorkplaceChanges(changes), db::DbError);
    EXPECT_EQ(setsWorkplaceRows(), before);
    // The helper does not read CEONME, the column edited here, so comparing its lines could not
    // show a change left behind on C001. Counting the new name does.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMCUSTMT WHERE CEONME = '새대표'"), QStringList({"0"}));
}

// A TEST_P body runs only once its suite is instantiated with parameters, which this line does.
QVS_BOTH_ENGINES(TransmissionSets);
