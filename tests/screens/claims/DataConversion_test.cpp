// The batch data conversion on the database: one visit per call, each in one
// transaction, a refused visit left as it was.
#include <gtest/gtest.h>
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"
#include "records/visit/VisitMoves.h"
#include "screens/claims/DataConversion.h"
#include "support/DbFixture.h"

namespace {

// The examination day and order day that listed(), visit() and item() fall back on. The three have
// to name the same key for a conversion to meet its rows, so a test that passes other dates to one
// passes them to the others as well.
const QString kDay = "20250310";

// Builds in memory the visit that ConvertVisit() is handed; it stores nothing, so a test pairs it
// with visit() for the same patient, round and dates. Members it does not set, such as CUSTYP,
// CSTAMT, RESNO and CANTP, are filled by the tests whose conversion depends on them.
req090::ListedVisit listed(const QString& patnum, const QString& status, const QString& exmseq = "1",
                           const QString& exmdat = kDay, const QString& orddat = kDay)
{
    req090::ListedVisit v;
    // The seven key values go in by position, in the same order in which visit() lists its columns
    // from PATNUM to ORDDAT; swapping two of these strings would still compile.
    v.day = {patnum, exmdat, "1", "1", "01", exmseq, orddat};
    v.STATUS = status;
    v.CUSTCD = "C001";
    // Gives 김P1 for patient P1, the name that the progress texts at the end of the file expect.
    v.PATNME = "김" + patnum;
    v.EXAMYY = "2025";
    return v;
}

}  // namespace

// Fixture for the conversions that work on stored rows. A test writes its rows with visit(),
// item() and put(), hands the matching listed() value to a conversion, then reads the tables back
// with visitRow(), column() or count(). The stored row and the listed value are separate copies of
// one visit, so a change to a key or to an input column is normally made in both.
class DataConversion : public DbTest {
protected:
    QStringList tables() const override
    {
        QStringList t{"IMRESVMT", "IMPATBAT", "IMRESVPT", "IMMAGAMT", "IMRECEMT", "IMJUDGMT", "IMEXAMMT",
                      "QVSITEMT", "IMCUSTMT", "IMCUSTAT", "IMCITEMT", "IMOCODMT", "IMOCODST",
                      "IMPAKGMT", "IMPAKGDT"};
        // The fixed names are extended with whatever visitmoves::OwnedTables() returns, so a table
        // added there reaches the fixture without an edit here.
        for (const visitmoves::OwnedTable& o : visitmoves::OwnedTables())
            t << QLatin1String(o.name);
        return t;
    }
    void SetUp() override
    {
        // The base has to run first: the customer row below can be written only when ready()
        // holds, and otherwise SetUp() ends without touching the database.
        DbTest::SetUp();
        if (!ready())
            return;
        G_UserId = "CLERK";
        // C001 is the customer that listed(), visit() and item() all refer to. Its DISRAT is a
        // plain 0, so charges come out undiscounted until the cost test replaces it with a word.
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}, {"DISRAT", "0"}});
    }
    // Inserts one IMRESVMT row from defaults plus the overrides in more. The default amounts
    // 50000, 30000 and 20000 are what a test finds again when a refused conversion has left the
    // row alone.
    static void visit(const QString& patnum, const QString& status, ColumnValues more = {},
                      const QString& exmseq = "1", const QString& exmdat = kDay, const QString& orddat = kDay)
    {
        QStringList names{"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "STATUS",
                          "PKGCOD", "PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT", "IADAMT", "CUSTCD", "EXAMYY"};
        QStringList values{patnum, exmdat, "1", "1", "01", exmseq, orddat, status,
                           "P01", "50000", "30000", "20000", "0", "0", "0", "C001", "2025"};
        for (const auto& [n, v] : more) {
            // An override of a default column replaces its value in place, while a new column is
            // appended: EXMKND 08 overwrites 01, but CUSTYP goes to the end of both lists.
            // Appending a default column again would name it twice in the INSERT. Names and values
            // are paired by index, so both lists must grow together.
            const int i = names.indexOf(QLatin1String(n));
            if (i >= 0) {
                values[i] = v;
            } else {
                names << QLatin1String(n);
                values << v;
            }
        }
        QStringList marks;
        db::Params params;
        const db::Table* t = db::Schema::find("IMRESVMT");
        // Each column name doubles as its parameter name, and the schema decides the binding, so
        // callers can write amounts as text and numeric columns still receive numbers.
        for (int i = 0; i < names.size(); ++i) {
            marks << ':' + names[i];
            params.push_back({names[i], t->isNumeric(names[i]) ? db::Value::numeric(values[i])
                                                               : db::Value::fromText(values[i])});
        }
        exec("QVSOCSD", "INSERT INTO IMRESVMT (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", params);
    }
    // Inserts one examination item of a visit, in use and not marked as added. EXMKND is fixed at
    // 01, which is why the student test, with kind 08, writes its item rows itself. Items of one
    // visit are told apart by ordnum.
    static void item(const QString& patnum, const QString& ordnum, const QString& exmcod, const QString& kndtyp,
                     const QString& reslt1 = {}, const QString& exmdat = kDay, const QString& exmseq = "1",
                     const QString& orddat = kDay)
    {
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"},     {"EXMTYP", "1"},
                         {"EXMKND", "01"},   {"EXMSEQ", exmseq}, {"ORDDAT", orddat},  {"ORDNUM", ordnum},
                         {"EXMCOD", exmcod}, {"KNDTYP", kndtyp}, {"RESLT1", reslt1},  {"USETYP", "Y"},
                         {"ADDTYP", "N"},    {"EXAMYY", "2025"}, {"CUSTCD", "C001"}});
    }
    // Reads the named columns of one visit, trimmed, as a list to compare in one step. It selects
    // by patient and round only and keeps the first row, so a test holding the same round on two
    // dates has to query with column() instead.
    static QStringList visitRow(const QString& patnum, const QString& columns, const QString& exmseq = "1")
    {
        const db::ResultSet r = select("QVSOCSD", "SELECT " + columns + " FROM IMRESVMT WHERE PATNUM = '" + patnum +
                                                      "' AND EXMSEQ = '" + exmseq + "'");
        QStringList out;
        // The row check belongs to the loop condition: with no matching visit the list stays empty
        // and the comparison fails, rather than a cell of a missing row being read.
        for (int c = 0; r.rows > 0 && c < r.columns(); ++c)
            out << r.at(c, 0).trimmed();
        return out;
    }
};

// P1 has status B and P2 status A. Only P1 gets a closing row, in the first run; the second run
// finds that row and skips, and P2 is skipped both times.
TEST_P(DataConversion, TheClosingRowIsWrittenOnceAfterTheVisitsRows)
{
    visit("P1", "B");
    visit("P2", "A");
    // P1 already owns a row with ORDNUM 1 but another REMARK. It must not be mistaken for the
    // closing row, and it makes the new one take ORDNUM 2.
    put("IMMAGAMT", {{"PATNUM", "P1"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"ORDNUM", "1"}, {"REMARK", "수납"}, {"PKGAMT", "0"}});
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(req090::ConvertVisit(req090::Kind::Closing, listed("P1", "B"), {}).result,
                  run == 0 ? req090::Outcome::Converted : req090::Outcome::Skipped);
        EXPECT_EQ(req090::ConvertVisit(req090::Kind::Closing, listed("P2", "A"), {}).result,
                  req090::Outcome::Skipped);
    }
    const db::ResultSet r = select("QVSOCSD", "SELECT ORDNUM, REMARK, PKGAMT, CSTAMT, INSAMT, STATUS, PKGCOD FROM "
                                              "IMMAGAMT WHERE PATNUM = 'P1' ORDER BY ORDNUM");
    ASSERT_EQ(r.rows, 2);
    // at() takes the column first and the row second, so row 1 is the closing row behind the
    // stored one. Its amounts, status and package code are those visit() gave P1.
    EXPECT_EQ(r.at(0, 1).toInt(), 2);
    EXPECT_EQ(r.at(1, 1), "접수자료");
    EXPECT_EQ(r.at(2, 1).toInt(), 50000);
    EXPECT_EQ(r.at(3, 1).toInt(), 30000);
    EXPECT_EQ(r.at(4, 1).toInt(), 20000);
    EXPECT_EQ(r.at(5, 1), "B");
    EXPECT_EQ(r.at(6, 1), "P01");
    // Counts the whole table, which also shows that nothing was written for P2.
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 2);
}

// One item priced 30000 is split by CUSTYP: left empty, the 30000 ends up in INSAMT; with Y it
// goes to CSTAMT. PKGAMT is 30000 in both cases. The visits start from 50000, 30000 and 20000, so
// the old total cannot pass for the new one.
TEST_P(DataConversion, TheCostKindSplitsTheVisitsChargesAndRefusesABadRate)
{
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "OY001"}, {"EXMAMT", "30000"}, {"INSAMT", "30000"}});
    struct Case {
        const char* patnum;
        const char* custyp;
        QStringList stored;
    };
    const Case cases[] = {
        {"P1", "", {"30000", "0", "30000"}},
        {"P2", "Y", {"30000", "30000", "0"}},
    };
    for (const Case& c : cases) {
        visit(c.patnum, "B", {{"CUSTYP", c.custyp}});
        item(c.patnum, "1", "OY001", "02");
        req090::ListedVisit v = listed(c.patnum, "B");
        // The listed copy gets the same CUSTYP as the stored row, keeping the two views of the
        // visit in agreement.
        v.CUSTYP = c.custyp;
        EXPECT_EQ(req090::ConvertVisit(req090::Kind::Costs, v, {}).result, req090::Outcome::Converted);
        EXPECT_EQ(visitRow(c.patnum, "PKGAMT, CSTAMT, INSAMT"), c.stored) << c.patnum;
    }

    // From here the rate of C001 is a word. P3 has the same item as the patients before it, so the
    // rate alone causes the refusal.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET DISRAT = 'ten'");
    visit("P3", "B");
    item("P3", "1", "OY001", "02");
    const req090::Outcome refused = req090::ConvertVisit(req090::Kind::Costs, listed("P3", "B"), {});
    EXPECT_EQ(refused.result, req090::Outcome::Refused);
    EXPECT_EQ(refused.message, "'ten'은(는) 숫자가 아닙니다.");
    // The three amounts are still the defaults of visit(): the refusal left none of the charges
    // half written.
    EXPECT_EQ(visitRow("P3", "PKGAMT, CSTAMT, INSAMT"), QStringList({"50000", "30000", "20000"}));
}

// Round 2 is stored under 20250310 and has to move to 20250301, the date of round 1. An unreceived
// row of round 2 already occupies that date and gives way, so three visit rows become two. The
// package line, the item and the IMPOL00T row must follow the visit to its new date.
TEST_P(DataConversion, TheSecondRoundMovesToItsFirstRoundsDateInEveryTable)
{
    const QString first = "20250301", second = "20250310", examined = "20250315";
    visit("P1", "D", {}, "1", first, first);
    visit("P1", "B", {}, "2", second, examined);
    // An unreceived second round left at the first round's date, with a package line.
    visit("P1", "A", {}, "2", first, first);
    // Writes a package line of round 2 under the given examination date. The codes OLD and NEW
    // tell afterwards which of the two visits a surviving line came from.
    auto line = [&](const QString& exmdat, const QString& pkgcod) {
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "2"}, {"PKGCOD", pkgcod}, {"ORDDAT", examined}});
    };
    line(first, "OLD");
    line(second, "NEW");
    item("P1", "1", "HA001", "01", "170", second, "2", examined);
    put("IMPOL00T", {{"PATNUM", "P1"}, {"EXMDAT", second}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", examined}});

    EXPECT_EQ(req090::ConvertVisit(req090::Kind::ReservationDate, listed("P1", "B", "2", second, examined), {}).result,
              req090::Outcome::Converted);
    // Status B proves that the row now on the first date is the received visit that moved, not the
    // status A row that was there before.
    EXPECT_EQ(visitRow("P1", "EXMDAT, STATUS", "2"), QStringList({first, "B"}));
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 2);
    // Date and code are joined into one string, here 20250301NEW, so one comparison shows both
    // that the line moved and that the OLD line is gone.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMDAT || PKGCOD FROM IMRESVPT"), QStringList({first + "NEW"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMDAT FROM IMEXAMMT"), QStringList({first}));
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMDAT FROM IMPOL00T"), QStringList({first}));
}

// The same move as in the test above, except that the row on the target date has status B. It may
// not be displaced, so the conversion is refused, and both visits and the item keep their dates.
TEST_P(DataConversion, ASecondRoundWhoseTargetDateHoldsAReceivedVisitStaysWhereItIs)
{
    const QString first = "20250301", second = "20250310", examined = "20250315";
    visit("P1", "D", {}, "1", first, first);
    visit("P1", "B", {}, "2", second, examined);
    visit("P1", "B", {}, "2", first, first);
    item("P1", "1", "HA001", "01", "170", second, "2", examined);
    const req090::Outcome out =
        req090::ConvertVisit(req090::Kind::ReservationDate, listed("P1", "B", "2", second, examined), {});
    EXPECT_EQ(out.result, req090::Outcome::Refused);
    EXPECT_FALSE(out.message.isEmpty());
    // Round 2 exists twice here, on both dates, so the rows are read in date order rather than
    // through visitRow().
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMDAT FROM IMRESVMT WHERE EXMSEQ = '2' ORDER BY EXMDAT"),
              QStringList({first, second}));
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMDAT FROM IMEXAMMT"), QStringList({second}));
}

// Takes one visit through three states: valid results write the text and a finding, an unreadable
// result changes nothing, and no results at all empty the text and remove the finding. Each state
// starts from what the one before left behind, so the order matters.
TEST_P(DataConversion, TheLungPatternWritesItsTextAndOneFindingOrEmptiesThem)
{
    put("IMOCODMT", {{"GRPCOD", "PFT"}, {"DTLCOD", "NORM"}, {"DTLNME", "정상"}, {"DTLTYP", "A"}, {"USETYP", "Y"}});
    // The code row has to be stored before this call, because the conversions below work from the
    // codes read here.
    const req090::RunCodes codes = req090::ReadRunCodes(req090::Kind::LungFunction);
    visit("P1", "B");
    item("P1", "1", "HH001", "01", "85");
    item("P1", "2", "HH005", "01", "72");
    item("P1", "3", "HH008", "01", "90");
    // HH006 has no result of its own; its RESLT2 is where the conversion writes the text.
    item("P1", "4", "HH006", "01");
    EXPECT_EQ(req090::ConvertVisit(req090::Kind::LungFunction, listed("P1", "B"), codes).result,
              req090::Outcome::Converted);
    // Queries anew at each call, so the same check can be repeated after every conversion.
    auto text = [] { return column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'HH006'"); };
    EXPECT_EQ(text(), QStringList({"정상"}));
    // The finding takes its code, name and type from the IMOCODMT row: NORM, 정상 and A.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || JUGNME || JUGTYP FROM IMEXRAYT"), QStringList({"NORM정상A"}));

    // A result that is no number leaves both as they are.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = 'x' WHERE EXMCOD = 'HH005'");
    const req090::Outcome refused = req090::ConvertVisit(req090::Kind::LungFunction, listed("P1", "B"), codes);
    EXPECT_EQ(refused.result, req090::Outcome::Refused);
    // The message has to name the item, so that the user knows which of the results to correct.
    EXPECT_TRUE(refused.message.contains("HH005"));
    EXPECT_EQ(text(), QStringList({"정상"}));
    EXPECT_EQ(count("QVSOCSD", "IMEXRAYT"), 1);

    // Without any result the text and the finding go.
    exec("QVSOCSD", "DELETE FROM IMEXAMMT WHERE EXMCOD <> 'HH006'");
    EXPECT_EQ(req090::ConvertVisit(req090::Kind::LungFunction, listed("P1", "B"), codes).result,
              req090::Outcome::Converted);
    EXPECT_EQ(text().value(0), "");
    EXPECT_EQ(count("QVSOCSD", "IMEXRAYT"), 0);
}

// Seven days after 20251230 is 20260106, so this example crosses both a month and a year, where
// adding 7 to the digits would give no date.
TEST_P(DataConversion, TheRequestDateIsAWeekAfterTheExamination)
{
    visit("P1", "B", {{"JUGTYP", "Y"}, {"REQDAT", ""}, {"JUGDAT", ""}}, "1", "20251230", "20251230");
    req090::ConvertVisit(req090::Kind::RequestDate, listed("P1", "B", "1", "20251230", "20251230"), {});
    EXPECT_EQ(visitRow("P1", "REQDAT"), QStringList({"20260106"}));
}

// The visit of kind 08 lies inside the period from the start, so the first, empty list can only be
// due to the kind in the filter. Setting that to 08 brings the same visit up.
TEST_P(DataConversion, TheStudentKindListsNothingForAnotherCheckupKind)
{
    put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "김학생"}, {"RESNO", "1001013123456"}});
    visit("P1", "B", {{"EXMKND", "08"}});
    req090::Filter f{.from = "20250301", .to = "20250331"};
    EXPECT_TRUE(req090::ListVisits(req090::Kind::StudentObesity, f).empty());
    f.EXMKND = "08";
    ASSERT_EQ(req090::ListVisits(req090::Kind::StudentObesity, f).size(), 1u);
}

// The new total is the stored CSTAMT plus the new INSAMT, 5000 + 20000 = 25000, although CSTAMT
// itself is then rewritten to 4000, the price of X1. Summing the new shares would give 24000.
// INSAMT stays at 20000 although X1 and X1B each carry that amount, so the pair counts once.
TEST_P(DataConversion, TheSecondConversionKeepsTheStoredCompanyShareInTheTotal)
{
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "X1"}, {"EXMAMT", "4000"}, {"INSAMT", "20000"}});
    visit("P1", "D", {{"CSTAMT", "5000"}});
    item("P1", "1", "X1", "01");
    item("P1", "2", "X1B", "02");
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "X1B"}, {"EXMAMT", "0"}, {"INSAMT", "20000"}});
    req090::ListedVisit v = listed("P1", "D");
    v.CSTAMT = "5000";
    EXPECT_EQ(req090::SecondConvertVisit(v).result, req090::Outcome::Converted);
    EXPECT_EQ(visitRow("P1", "PKGAMT, CSTAMT, INSAMT"), QStringList({"25000", "4000", "20000"}));
}

// The contract gives C001 an added amount of 7000 and the item X9. CADAMT receives the 7000 only
// for a first round that carries X9; each other case must end at 0.
TEST_P(DataConversion, WorkplaceAdditionsSetTheFirstRoundsAmountAndMarkTheContractItems)
{
    put("IMCUSTAT", {{"EXAMYY", "2025"}, {"CUSTCD", "C001"}, {"EXMKND", "01"}, {"CADAMT", "7000"}});
    put("IMCITEMT", {{"EXAMYY", "2025"}, {"CUSTCD", "C001"}, {"EXMKND", "01"}, {"EXMCOD", "X9"}});
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "X9"}, {"EXMAMT", "7000"}, {"INSAMT", "0"}});
    struct Case {
        const char* patnum;
        const char* exmseq;
        bool carriesItem;
        const char* cadamt;
    };
    const Case cases[] = {
        {"P1", "1", true, "7000"},
        {"P2", "2", true, "0"},   // a later round gets no added amount
        {"P3", "1", false, "0"},  // without a contract item on the visit
    };
    for (const Case& c : cases) {
        // CADAMT starts at 500, so an expected 0 shows that the conversion wrote it and did not
        // merely leave the column alone.
        visit(c.patnum, "B", {{"CADAMT", "500"}}, c.exmseq);
        item(c.patnum, "1", c.carriesItem ? "X9" : "X8", "01", {}, kDay, c.exmseq);
        if (c.carriesItem)
            exec("QVSOCSD", "UPDATE IMEXAMMT SET ADDTYP = 'Y' WHERE PATNUM = :P", {{"P", db::Value::fromText(c.patnum)}});
        const req090::Outcome out =
            req090::ConvertVisit(req090::Kind::WorkplaceAdditions, listed(c.patnum, "B", c.exmseq), {});
        // The outcome lists the contract's items, not those found on the visit: P3 carries X8 and
        // still reports X9.
        EXPECT_EQ(out.items, QStringList({"X9"})) << c.patnum;
        EXPECT_EQ(visitRow(c.patnum, "CADAMT", c.exmseq), QStringList({c.cadamt})) << c.patnum;
        // ADDTYP was already Y before the conversion, so its visible mark is KNDTYP going from 01
        // to 97. The X8 row of P3 keeps N and 01.
        EXPECT_EQ(column("QVSOCSD", QString("SELECT ADDTYP || KNDTYP FROM IMEXAMMT WHERE PATNUM = '%1'").arg(c.patnum)),
                  QStringList({c.carriesItem ? "Y97" : "N01"}))
            << c.patnum;
    }
}

// All three packages start with type 01. P0055 and P0056 become 99, while P0201 keeps 01; the
// expected strings are package code and type joined.
TEST_P(DataConversion, HealthCertificatesTypeOnlyTheCompanionPackages)
{
    visit("P1", "B");
    for (const char* pkgcod : {"P0055", "P0056", "P0201"})
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", pkgcod}, {"PKGTYP", "01"}, {"ORDDAT", kDay}});
    req090::ConvertVisit(req090::Kind::HealthCertificate, listed("P1", "B"), {});
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD || PKGTYP FROM IMRESVPT ORDER BY PKGCOD"),
              QStringList({"P005599", "P005699", "P020101"}));
}

// A class fits when height and weight lie in its ranges and its sex matches; the first fitting
// code wins, and without a fit the result is 정상. The height is 145 throughout, so only weight and
// sex decide.
TEST_P(DataConversion, StudentObesityTakesTheFirstClassOfTheSexOrNormal)
{
    auto cls = [](const char* code, const char* sex, const char* name, const char* h1, const char* h2,
                  const char* w1, const char* w2) {
        put("IMOCODST", {{"GRPCOD", "BMI"}, {"DTLCOD", code}, {"SEXTYP", sex}, {"DTLNME", name}, {"VALU02", h1},
                         {"VALU03", h2}, {"VALU04", w1}, {"VALU05", w2}});
    };
    // The weight ranges of 01 and 02 overlap from 48 to 50, so 49 fits both and tests the order,
    // while 55 fits only 02 among the male classes. 70 is above every range.
    cls("01", "M", "경도비만", "140", "150", "45", "50");
    cls("02", "M", "중등도비만", "140", "150", "48", "60");
    cls("03", "F", "여자비만", "140", "150", "45", "60");
    const req090::RunCodes codes = req090::ReadRunCodes(req090::Kind::StudentObesity);
    struct Case {
        const char* weight;
        const char* resno;
        const char* cls;
    };
    // The resident numbers differ only in the seventh digit: 3 selects the M classes and 4 the F
    // class. At weight 49 that alone changes 경도비만 into 여자비만.
    const Case cases[] = {
        {"49", "1001013123456", "경도비만"},  // both hold it: the first code
        {"55", "1001013123456", "중등도비만"},
        {"70", "1001013123456", "정상"},
        {"49", "1001014123456", "여자비만"},
    };
    for (const Case& c : cases) {
        // Each case reuses the key of P1, so the rows of the case before have to go first. The
        // class rows stay, as codes was read from them once.
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        visit("P1", "B", {{"EXMKND", "08"}});
        // Height, weight and the empty HA007 row, which the conversion fills with the class name.
        for (const auto& [ordnum, code, result] :
             {std::tuple{"1", "HA001", "145"}, std::tuple{"2", "HA002", c.weight}, std::tuple{"3", "HA007", ""}})
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "08"},
                             {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"ORDNUM", ordnum}, {"EXMCOD", code},
                             {"RESLT1", result}, {"USETYP", "Y"}});
        req090::ListedVisit v = listed("P1", "B");
        v.day.EXMKND = "08";
        v.RESNO = c.resno;
        EXPECT_EQ(req090::ConvertVisit(req090::Kind::StudentObesity, v, codes).result, req090::Outcome::Converted);
        EXPECT_EQ(column("QVSOCSD", "SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'HA007'"), QStringList({c.cls}))
            << c.weight << c.resno;
    }
}

// Each item takes its KNDTYP from the type of the package containing it, and its ADDTYP goes back
// from Y to N. The visit's package code is built from the types in ascending order, P + 01 + 02,
// although the type 02 package comes first. The names keep the order S1, S2 and lose their blanks.
TEST_P(DataConversion, OrderTypesComeFromThePackagesAndNameThePackageCode)
{
    visit("P1", "B", {{"PKGCOD", "OLD"}});
    struct Line {
        const char* pkgcod;
        const char* pkgtyp;
        const char* pkgnme;
        const char* item;
    };
    for (const Line& l : {Line{"S1", "02", "특수 검진", "X1"}, Line{"S2", "01", "일반검진", "X2"}}) {
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", l.pkgcod}, {"PKGTYP", l.pkgtyp}, {"PKGNME", l.pkgnme},
                         {"ORDDAT", kDay}, {"EXAMYY", "2025"}});
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", l.pkgcod}, {"ORDTYP", "1"}});
        put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", l.pkgcod}, {"EXMCOD", l.item},
                         {"ORDTYP", "1"}, {"USETYP", "Y"}});
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", l.item}, {"EXMNME", l.item}});
    }
    item("P1", "1", "X1", "97");
    item("P1", "2", "X2", "97");
    exec("QVSOCSD", "UPDATE IMEXAMMT SET ADDTYP = 'Y'");
    // A closing row still carrying the code OLD, to show that the new code reaches IMMAGAMT along
    // with the visit and its items.
    put("IMMAGAMT", {{"PATNUM", "P1"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"ORDNUM", "1"}, {"PKGCOD", "OLD"}});
    EXPECT_EQ(req090::ConvertVisit(req090::Kind::OrderTypes, listed("P1", "B"), {}).result,
              req090::Outcome::Converted);
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || ADDTYP || KNDTYP || PKGCOD FROM IMEXAMMT ORDER BY EXMCOD"),
              QStringList({"X1N02P0102", "X2N01P0102"}));
    EXPECT_EQ(visitRow("P1", "PKGCOD, PKGNME"), QStringList({"P0102", "특수검진+일반검진"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD FROM IMMAGAMT"), QStringList({"P0102"}));
}

// The package's INSAMT values add up to PKGAMT, 10000 + 20000 = 30000, of which the visit's INSAMT
// gets 27000. The added item A9 stays out of both and appears as 5000 in IADAMT. Of the classes,
// the 3 is kept, while the second changes from 2 to 1 and the empty third becomes 1.
TEST_P(DataConversion, ACancerVisitGetsItsClassesSharesAndAddedItems)
{
    visit("P1", "B", {{"EXMKND", "04"}, {"CANTP1", "3"}, {"CANTP2", "2"}});
    put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"PKGCOD", "C1"}, {"ORDDAT", kDay}, {"EXAMYY", "2025"}});
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "C1"}, {"ORDTYP", "1"}});
    for (const auto& [code, insamt] : {std::pair{"Y1012", "10000"}, std::pair{"E1", "20000"}}) {
        put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "C1"}, {"EXMCOD", code}, {"USETYP", "Y"}});
        // An EXMAMT of 1 makes a mix-up visible: totalling that column would give 2 instead of
        // 30000.
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMAMT", "1"}, {"INSAMT", insamt}});
    }
    // The added item, not one of the package's.
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "A9"}, {"EXMAMT", "7000"}, {"INSAMT", "5000"}});
    put("IMEXAMAT", {{"PATNUM", "P1"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"EXMCOD", "A9"}, {"ORDDAT", kDay}, {"ADDTYP", "2"}, {"EXMAMT", "0"},
                     {"INSAMT", "0"}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
    req090::ListedVisit v = listed("P1", "B");
    v.day.EXMKND = "04";
    v.CANTP = {{"3", "2", "", "", ""}};
    EXPECT_EQ(req090::ConvertVisit(req090::Kind::Costs, v, {}).result, req090::Outcome::Converted);
    EXPECT_EQ(visitRow("P1", "CANTP1, CANTP2, CANTP3, PKGAMT, CSTAMT, INSAMT, IADAMT"),
              QStringList({"3", "1", "1", "30000", "0", "27000", "5000"}));
    // The added item's INSAMT is filled with 5000 from the price list, but its EXMAMT stays 0
    // although the list says 7000.
    EXPECT_EQ(column("QVSOCSD", "SELECT ADDTYP || '/' || EXMAMT || '/' || INSAMT FROM IMEXAMAT"),
              QStringList({"2/0/5000"}));
}

// TEST_P bodies run only for a suite that is instantiated, which happens here. The suite below
// uses plain TEST and needs no database.
QVS_BOTH_ENGINES(DataConversion);

TEST(DataConversionTexts, ProgressQuestionAndChecks)
{
    req090::ListedVisit v = listed("P1", "B");
    EXPECT_EQ(req090::ProgressText(12, 3, v), "12 ==> 3 : 김P1님의 2025-03-10 자료가 처리 되었습니다.");
    // With an item code the text has two blanks behind the code, against one behind the date when
    // there is none.
    EXPECT_EQ(req090::ProgressText(12, 3, v, "OY101"),
              "12 ==> 3 : 김P1님의 2025-03-10 OY101  자료가 처리 되었습니다.");
    EXPECT_EQ(req090::RunQuestion("20250301", "20250331", "일반검진", "1차", "한빛산업"),
              "2025-03-01 ~ 2025-03-31 일반검진 1차 한빛산업 \r\n\r\n자료 Conversion을 진행하시겠습니까?");
    // A filled CUSTCD is not enough: with the last argument empty the run is refused, and focus
    // names the field the user should be sent to.
    const auto noWorkplace = req090::CheckRun(req090::Kind::WorkplaceAdditions, {.CUSTCD = "C001"}, "");
    ASSERT_TRUE(noWorkplace);
    EXPECT_EQ(noWorkplace->words, "사업장정보가 없습니다.");
    EXPECT_EQ(noWorkplace->focus, "ed_cst");
    const auto noKind = req090::CheckRun(req090::Kind::OrderTypes, {}, "");
    ASSERT_TRUE(noKind);
    EXPECT_EQ(noKind->words, "검진종류가 없습니다.");
    // An empty result means the run may start. The same empty filter that stops OrderTypes is
    // accepted for Costs.
    EXPECT_FALSE(req090::CheckRun(req090::Kind::Costs, {}, ""));
}
