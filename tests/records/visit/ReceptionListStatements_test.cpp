// What every reception list shares: selectors refused before anything runs, a
// miss that leaves the fields alone, the places each list honours, and the
// statements as the server engines receive them.
#include <functional>
#include "ReceptionListFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "support/RecordingSession.h"

namespace {

// Pairs a list's name, used only in failure messages, with a call on a record the caller owns. The
// test needs that ownership: it fills the fields before the call and inspects the same record
// afterwards.
struct Call {
    const char* name;
    std::function<int(RIMRESVMT&)> call;
};

// Every list and sum of the reception section, asked for a period without visits.
std::vector<Call> missingCalls()
{
    // The lambdas below that use these dates capture them by value. They are called after this
    // function has returned, so a capture by reference would dangle.
    const QString f = "20240101", t = "20240131";
    return {
        {"ListPatientVisits",
         [](RIMRESVMT& r) {
             // No dates are passed here, so the miss comes from examinee P0009 instead of the
             // empty January 2024 period. ListPackagesUpToDate misses the same way, while the
             // other examinee lists ask for P0001 and rely on the dates.
             return r.ListPatientVisits({"P0009", "", "", "", "", ""}, "", "");
         }},
        {"ListPatientVisitKeys", [=](RIMRESVMT& r) { return r.ListPatientVisitKeys("P0001", f, t, ""); }},
        {"ListPatientHistory", [=](RIMRESVMT& r) { return r.ListPatientHistory("P0001", f, t, "", "", "", ""); }},
        {"ListPackagesUpToDate", [](RIMRESVMT& r) { return r.ListPackagesUpToDate("P0009", "", "", "", "", "", ""); }},
        {"ListPatientAllVisits", [=](RIMRESVMT& r) { return r.ListPatientAllVisits("P0001", "8501011234567", f, t); }},
        {"ListDayVisits", [=](RIMRESVMT& r) { return r.ListDayVisits(f, "", "", ""); }},
        {"SumDayByCompany", [=](RIMRESVMT& r) { return r.SumDayByCompany(f, "", "", ""); }},
        {"CountByDoctor", [=](RIMRESVMT& r) { return r.CountByDoctor(f, "", "", ""); }},
        {"ListDayByStatus", [=](RIMRESVMT& r) { return r.ListDayByStatus(f, ""); }},
        {"ListDayByCompanyPackage",
         [=](RIMRESVMT& r) { return r.ListDayByCompanyPackage(f, "", "", "", "", "", "", ""); }},
        {"ListForReception",
         [=](RIMRESVMT& r) {
             // The selectors still have to hold accepted values. A half day such as "am" would
             // raise a DbError instead of returning the -1 that the test expects.
             return r.ListForReception(f, t, "", "", "", "", "", "", "", "AM", "1300", "", "ORD", "A");
         }},
        {"ListForBatchReservation",
         [=](RIMRESVMT& r) { return r.ListForBatchReservation(f, t, "", "", "", "", "", "", "", "ORD", "A"); }},
        {"ListWithReceipts", [=](RIMRESVMT& r) { return r.ListWithReceipts(f, t, "", "", "", "", "", "Y", ""); }},
        {"ListWithSpecimenItems",
         [=](RIMRESVMT& r) { return r.ListWithSpecimenItems(f, t, "", "", "", "", "", "", "", "", "", ""); }},
        {"ListWithSpecimenItem",
         [=](RIMRESVMT& r) { return r.ListWithSpecimenItem(f, t, "", "", "", "", "", "", "", "", "", "", "LA1"); }},
        {"ListForDownload",
         [=](RIMRESVMT& r) { return r.ListForDownload(f, t, "", "", "", "", "", "", "", "", "", "", "", ""); }},
        {"ListWithSpecimenNumbers",
         [=](RIMRESVMT& r) { return r.ListWithSpecimenNumbers(f, t, "", "", "", "", "", "", "", ""); }},
        {"ListForReexamRegistration",
         [=](RIMRESVMT& r) { return r.ListForReexamRegistration(f, t, "", "", "", "", ""); }},
        {"ListUnclaimed", [=](RIMRESVMT& r) { return r.ListUnclaimed(f, t, "", "", "", "", "", "", "", "", ""); }},
        {"ListByDoctorForCorrection",
         [=](RIMRESVMT& r) { return r.ListByDoctorForCorrection(f, t, "", "", "", "", "", "", "DR1"); }},
        {"ListByAgreementForCorrection",
         [=](RIMRESVMT& r) { return r.ListByAgreementForCorrection(f, t, "", "", "", "", "", "", ""); }},
        {"ListOralExamForCorrection",
         [=](RIMRESVMT& r) { return r.ListOralExamForCorrection(f, t, "", "", "", "", "", "", ""); }},
        {"ListForEdiCorrection", [=](RIMRESVMT& r) { return r.ListForEdiCorrection(f, t, "H0001", "2024", "Y"); }},
        {"ListAged40ForItem",
         [=](RIMRESVMT& r) { return r.ListAged40ForItem(f, t, "", "", "", "1", "", "E6541", "", "ADD"); }},
        {"ListImmediateNotifications",
         [=](RIMRESVMT& r) { return r.ListImmediateNotifications(f, t, "", "", "", "", "", "02", "N"); }},
        {"CountJudgementPending", [=](RIMRESVMT& r) { return r.CountJudgementPending(f, t, "", "JGY"); }},
        {"ListJudgementPending", [=](RIMRESVMT& r) { return r.ListJudgementPending(f, "", "", "JGN"); }},
    };
}

}  // namespace

// Seeds the period visits before each parameterised test. A test that wants a miss must therefore
// ask outside those rows, and one that counts rows depends on them.
class ReceptionListStatements : public ReceptionListTest {
protected:
    void SetUp() override
    {
        ReceptionListTest::SetUp();
        // A return inside the base SetUp ends only that function, so the state is asked for again
        // here before any row is written.
        if (!ready())
            return;
        periodVisits();
    }
};

// Marks every field of a fresh record, runs one list that finds nothing, and expects -1 with all
// marks still in place. The calls that answer one row even without visits are checked separately
// at the end.
TEST_P(ReceptionListStatements, AListWithoutRowsLeavesEveryFieldAsItWas)
{
    for (const Call& c : missingCalls()) {
        RIMRESVMT r;
        // All fields are marked, not just those the list would load, so a list that cleared or
        // overwrote any of them before noticing the miss would show up.
        for (db::Field* f : r.fields())
            f->setList({"earlier"});
        EXPECT_EQ(c.call(r), -1) << c.name;
        for (const db::Field* f : r.fields())
            EXPECT_EQ(f->list(), QStringList{"earlier"}) << c.name << " " << f->name().data();
    }
    // The sums that always answer one row.
    RIMRESVMT r;
    // These calls return 1 where the lists return -1, so a caller cannot use their return value to
    // learn whether any visit matched.
    EXPECT_EQ(r.SumDayAmounts("20240101", ""), 1);
    EXPECT_EQ(r.FirstAndSecondRoundDates("P0009", "20240101", "1", "1", "01"), 1);
    EXPECT_EQ(r.PreviousThreeRoundDates("P0009", "20240101"), 1);
    EXPECT_EQ(r.CountImmediateNotifications("20240101", "20240131"), 1);
    // Six fields are joined by five slashes: the amount and the three dates come back empty, the
    // two counts come back as 0. That gives four slashes before the first 0, then "/0".
    EXPECT_EQ(rows(r, {"PKGAMT", "ORDDAT", "ORDDT2", "ORDDT3", "COUNT1", "COUNT4"}), QStringList{"////0/0"});
}

// Runs the same call with place "", "DN" and "DO" and compares row counts, which pins list by list
// which places have an effect. Reception finds rows only with "DN", download with "DN" and "DO",
// and specimen numbers and examinee's keys with neither.
TEST_P(ReceptionListStatements, EachListHonoursTheDataPathItsPlaceArgumentNames)
{
    // A field installation: the in-house database is reached with "DO" where a list
    // honours it, the in-house file by name with "DN"; its own visits are in the field database.
    G_DbName = "QVSOCSC";
    // Both names are global settings that the lists share, so they have to be in place before the
    // first call of the loop below.
    G_DbName2 = "QVSOCS";
    struct Case {
        const char* name;
        std::function<int(const QString& place)> call;
        // -1 stands for no rows, as the lists return it. The capital in dO keeps the name apart
        // from the keyword do.
        int empty, dn, dO;  // rows with place "", "DN", "DO"
    };
    const std::vector<Case> cases = {
        {"reception",
         [](const QString& p) {
             // Only the returned count matters, so a temporary record is enough and its fields are
             // dropped with it. The place is the trailing argument, which the calls in the other
             // tests leave out.
             return RIMRESVMT().ListForReception(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "ORD", "A", p);
         },
         -1, 5, -1},
        {"download",
         [](const QString& p) {
             return RIMRESVMT().ListForDownload(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "", "", p);
         },
         -1, 8, 8},
        {"specimen numbers",
         [](const QString& p) {
             return RIMRESVMT().ListWithSpecimenNumbers(kFrom, kTo, "", "", "", "", "", "", "", "", p);
         },
         -1, -1, -1},
        {"examinee's keys",
         [](const QString& p) { return RIMRESVMT().ListPatientVisitKeys("P0001", kFrom, kTo, "", p); }, -1, -1, -1},
        {"day amounts", [](const QString& p) { return RIMRESVMT().SumDayAmounts(kDay, "", "", p); }, 1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(""), c.empty) << c.name;
        EXPECT_EQ(c.call("DN"), c.dn) << c.name;
        // For reception "DO" gives -1, the same as no place at all, although "DN" gives 5. Making
        // that list honour "DO" would change this expectation.
        EXPECT_EQ(c.call("DO"), c.dO) << c.name;
    }
    RIMRESVMT amounts;
    // The sum answers one row wherever it reads, so the 1, 1, 1 in the table cannot tell the
    // databases apart. The empty amount can: no visit was summed even though "DN" was passed.
    amounts.SumDayAmounts(kDay, "", "", "DN");
    EXPECT_EQ(amounts.PKGAMT.text(), "") << "read from the field database";
}

// Value-parameterised tests run only when instantiated, and this line supplies the engines for the
// tests of the fixture above.
QVS_BOTH_ENGINES(ReceptionListStatements);

// Passes nine wrong values and expects a DbError for each with no statement recorded, then passes
// the accepted values and counts the statements. The second half shows that the recorder does see
// these lists, so the empty log before it means something.
TEST(ReceptionListSelectors, ASelectorOutsideItsValuesIsRefusedBeforeAnythingRuns)
{
    // The recorder has to be installed before the first call, since both the empty log and the
    // later count are read from it.
    const auto log = recordStatements(db::Engine::SQLite);
    // Settings are global, and another test in the same process may have changed them, as the one
    // above does with G_DbName.
    resetTestSettings();
    const QString f = "20250301", t = "20250331";
    struct Case {
        const char* operation;
        QString value;
        std::function<void(const QString&)> call;
    };
    // Capturing f and t by reference works here because the cases are used up inside this test,
    // unlike those returned by missingCalls. The values show an exact comparison: "am" and "jgn"
    // fail on case, " AM" and "PM " on a blank, "YN" on length. Empty is refused for the judgement
    // selector, though the half day and the notification filter accept it.
    const std::vector<Case> cases = {
        {"RIMRESVMT.ListForReception", "am",
         [&](const QString& v) {
             RIMRESVMT().ListForReception(f, t, "", "", "", "", "", "", "", v, "1300", "", "ORD", "A");
         }},
        {"RIMRESVMT.ListWithSpecimenItems", "X",
         [&](const QString& v) { RIMRESVMT().ListWithSpecimenItems(f, t, "", "", "", "", "", "", "", v, "1300", ""); }},
        {"RIMRESVMT.ListWithSpecimenItem", " AM",
         [&](const QString& v) {
             RIMRESVMT().ListWithSpecimenItem(f, t, "", "", "", "", "", "", "", v, "1300", "", "LA1");
         }},
        {"RIMRESVMT.ListForDownload", "PM ",
         [&](const QString& v) {
             RIMRESVMT().ListForDownload(f, t, "", "", "", "", "", "", "", "", v, "1300", "", "");
         }},
        {"RIMRESVMT.ListWithSpecimenNumbers", "NOON",
         [&](const QString& v) { RIMRESVMT().ListWithSpecimenNumbers(f, t, "", "", "", "", "", "", v, "1300"); }},
        {"RIMRESVMT.ListImmediateNotifications", "y",
         [&](const QString& v) { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "02", v); }},
        {"RIMRESVMT.ListImmediateNotifications", "YN",
         [&](const QString& v) { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "02", v); }},
        {"RIMRESVMT.CountJudgementPending", "",
         [&](const QString& v) { RIMRESVMT().CountJudgementPending(f, t, "", v); }},
        {"RIMRESVMT.ListJudgementPending", "jgn",
         [&](const QString& v) { RIMRESVMT().ListJudgementPending(f, "", "", v); }},
    };
    for (const Case& c : cases) {
        // Reaching the line after the call means the value was accepted, which is recorded as a
        // failure without stopping the other cases. An exception of another type is not caught
        // here and fails the test.
        try {
            c.call(c.value);
            ADD_FAILURE() << c.operation << " took '" << c.value.toStdString() << "'";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(c.operation)) << e.message().toStdString();
            // The value must appear between quotes exactly as passed, so the blank in ' AM' stays
            // visible to whoever reads the message.
            EXPECT_TRUE(e.message().contains("'" + c.value + "'")) << e.message().toStdString();
        }
    }
    EXPECT_TRUE(log->statements.empty());
    // The values of the selectors each run one statement.
    for (const QString& halfDay : QStringList{"", "AM", "PM"})
        RIMRESVMT().ListForReception(f, t, "", "", "", "", "", "", "", halfDay, "1300", "", "ORD", "A");
    // Empty is a value of its own here and means no filter, so it is tried together with "Y" and
    // "N".
    for (const QString& filter : QStringList{"", "Y", "N"})
        RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "02", filter);
    for (const QString& selector : QStringList{"JGN", "JGY"})
        RIMRESVMT().ListJudgementPending(f, "", "", selector);
    // Three half days, three filters and two judgement selectors make 3 + 3 + 2 = 8. A list that
    // began to send a second statement would break this count too.
    EXPECT_EQ(log->statements.size(), 8u);
    // The database registry is static, so it is emptied to keep the recording session from serving
    // later tests.
    db::Databases::clear();
}

// Checks fragments of the statement text for differences that the row tests above cannot show,
// such as ROWNUM = 1 on Oracle against TOP 1 in T-SQL.
TEST(ReceptionListStatementsOnServers, ServerDialectsGetTheInHouseFormWithTheirOwnTests)
{
    const QString f = "20250301", t = "20250331";
    // The first list of each case holds fragments the statement must contain, the second those it
    // must not. Several guard an edge case: a result that is no number converts to NULL instead of
    // failing the whole query, and the T-SQL date tests ask for both NULL and ''. In the download
    // join the resident-number test sits in the ON clause, because in a WHERE clause it would drop
    // visits without a matching examinee.
    const std::vector<RenderedCase> cases = {
        {db::Engine::Oracle,
         "re-examination probes stop at the first row",
         [&] { RIMRESVMT().ListForReexamRegistration(f, t, "", "", "", "", ""); },
         {"EXISTS (SELECT * FROM IMJUDGMT J", "AND ROWNUM = 1", "SUBSTR(J.JUGTYP, 1, 1) = 'R'"},
         {}},
        {db::Engine::TSql,
         "re-examination probes select the first row",
         [&] { RIMRESVMT().ListForReexamRegistration(f, t, "", "", "", "", ""); },
         {"EXISTS (SELECT TOP 1 1 FROM IMJUDGMT J", "SUBSTRING(J.JUGTYP, 1, 1)"},
         {"ROWNUM"}},
        {db::Engine::TSql,
         "standing receipts",
         [&] { RIMRESVMT().ListWithReceipts(f, t, "", "", "", "", "", "Y", ""); },
         {"(D.DELDAT IS NULL OR D.DELDAT = '')"},
         {}},
        {db::Engine::Oracle,
         "results that are no number",
         [&] { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "02", ""); },
         {"TO_NUMBER(REPLACE(E.RESLT1, ' ', '') DEFAULT NULL ON CONVERSION ERROR) >= 200"},
         {}},
        {db::Engine::TSql,
         "results that are no number",
         [&] { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "04", ""); },
         {"MIN(TRY_CAST(E.RESLT1 AS FLOAT)) AS LOWEST", "TRY_CAST(E.RESLT1 AS FLOAT) <= 10",
          "K.LOWEST <= CASE WHEN B.SEXTYP = 'M' THEN 10 ELSE 8 END"},
         {}},
        {db::Engine::TSql,
         "age rule",
         [&] { RIMRESVMT().ListAged40ForItem(f, t, "", "", "", "1", "", "E6541", "", "ADD"); },
         {"ISNULL(CASE WHEN SUBSTRING(B.RESNO, 7, 1) IN ('3', '4', '7', '8') THEN '20' ELSE '19' END, '') + "
          "ISNULL(SUBSTRING(B.RESNO, 1, 2), '')"},
         {}},
        {db::Engine::Oracle,
         "exchange list keeps visits without names",
         [&] { RIMRESVMT().ListForDownload(f, t, "", "", "", "", "", "", "", "", "", "", "", ""); },
         {"LEFT JOIN IMPATBAT B ON B.PATNUM = A.PATNUM AND B.RESNO > ' '",
          "LEFT JOIN IMCUSTMT C ON C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'"},
         {}},
        {db::Engine::TSql,
         "pending judgements without a date",
         [&] { RIMRESVMT().CountJudgementPending(f, t, "", "JGY"); },
         {"(A.JUGDAT IS NULL OR A.JUGDAT = '')", "SUBSTRING(A.EXMKND, 1, 1) <> '9'"},
         {}},
    };
    expectRendered(cases);
}
