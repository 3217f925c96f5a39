// The desk's visit load: what a stored visit shows, on both engines.
#include "screens/reception/TIMD010F1Rules.h"
#include "support/DbFixture.h"

using desk::LoadedVisit;

// Seeds one examinee, one workplace and its yearly added amount, then stores visits and checks
// what desk::LoadVisit gives back for a day's key. Each test calls visit() to write a row, builds
// the matching VisitDay with key(), and compares the loaded texts, radio indices, amounts and
// previous rounds. The parameterised tests run through the engine instantiation after them. The
// last test needs no database and checks the health centre question on plain values.
class DeskVisitLoad : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMAT", "QVSITEMT", "IMRESVPT", "IMRECEMT",
                "IMCUSTAT", "IMPAKGMT", "IMPAKGDT", "IMEXAMDT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // The base SetUp must run first, since ready() decides whether the rows below are written
        // at all.
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"RESNO", "8001011234567"}, {"PATNME", "김예약"}, {"IPSADT", "20200101"}});
        // Matches the EXAMYY, CUSTCD and EXMKND that visit() writes. Its 4000 differs from the
        // 2500 stored on the visit, so a test can tell which of the two amounts the load took.
        put("IMCUSTAT", {{"EXAMYY", "2026"}, {"CUSTCD", "C1"}, {"EXMKND", "01"}, {"CADAMT", "4000"}});
    }
    using Texts = std::vector<std::pair<const char*, const char*>>;
    // A visit of P1 on the day, first round unless given, with further text columns.
    static void visit(const char* day, const char* status, const Texts& more = {}, const char* seq = "1")
    {
        // The shares leave 30000 - 10000 - 15000 = 5000 for the examinee. EXAMYY stays 2026
        // whatever the day, so the yearly amount matches visits dated 2025 too.
        put("IMRESVMT", {{"PATNUM", "P1"},   {"EXMDAT", day},     {"EXMSBK", "1"},     {"EXMTYP", "1"},
                         {"EXMKND", "01"},   {"EXMSEQ", seq},     {"ORDDAT", day},     {"STATUS", status},
                         {"CUSTCD", "C1"},   {"PKGAMT", "30000"}, {"CSTAMT", "10000"}, {"INSAMT", "15000"},
                         {"PADAMT", "1500"}, {"CADAMT", "2500"},  {"IADAMT", "0"},     {"EXAMYY", "2026"},
                         {"PKGCOD", "P01"}});
        // Runs after the insert, so a column given here replaces the value above, as ORDDAT does
        // for a second round. The row is found by day and round alone, which is enough while P1 is
        // the only examinee with visits.
        for (const auto& [column, value] : more)
            exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = '%2' WHERE EXMDAT = '%3' AND EXMSEQ = '%4'")
                                .arg(QLatin1String(column), QString::fromUtf8(value), QLatin1String(day),
                                     QLatin1String(seq)));
    }
    // Repeats the day as ORDDAT, which fits a row whose ORDDAT was not overridden.
    static VisitDay key(const char* day, const char* seq = "1") { return {"P1", day, "1", "1", "01", seq, day}; }
    // A column the load did not set also reads as empty here, so its absence has to be checked
    // with contains().
    static QString text(const LoadedVisit& v, const char* column) { return v.texts.value(QLatin1String(column)); }
};

TEST_P(DeskVisitLoad, AMissingVisitIsNotFound)
{
    // A visit one day earlier exists, so the miss comes from the key and not from an empty table.
    visit("20260310", "B");
    EXPECT_FALSE(desk::LoadVisit(key("20260311"), true).found);
}

TEST_P(DeskVisitLoad, AReceivedVisitShowsItsStoredValuesAndWhatIsStillOpen)
{
    visit("20260310", "B",
          {{"ORDSEQ", "7"}, {"INSUNO", "1234"}, {"HEPTYP", "1"}, {"PAPTP2", "0"}, {"INSTP2", "3"}, {"NATITP", "Y"},
           {"CANTP3", "2"}, {"AGRTYP", "Y"}, {"INSTYP", "Y"}});
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", "20260310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", "20260310"}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"CASAMT", "3000"},
                     {"CARAMT", "2000"}});
    // A cancelled receipt does not count.
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", "20260310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", "20260310"}, {"RECNUM", "2"}, {"RCPTYP", "Y"}, {"CASAMT", "900"},
                     {"DELDAT", "20260310"}});
    const LoadedVisit v = desk::LoadVisit(key("20260310"), true);
    ASSERT_TRUE(v.found);
    EXPECT_EQ(v.STATUS, "B");
    EXPECT_EQ(text(v, "ORDSEQ"), "7");
    EXPECT_EQ(text(v, "CUSTNM"), "한국상사");
    EXPECT_EQ(text(v, "INSUNO"), "1234");
    EXPECT_EQ(text(v, "AGRTYP"), "Y");
    // No health centre is stored on the visit, and the column is then left out instead of being
    // set to an empty text.
    EXPECT_FALSE(v.texts.contains("HEALNM"));
    // Stored classes as radio indices; empty ones at their defaults.
    EXPECT_EQ(v.heptyp, 0);
    // EKGTYP and PAPTYP were not stored and default to index 1, while the unset INSTP1 defaults to
    // 0.
    EXPECT_EQ(v.ekgtyp, 1);
    EXPECT_EQ(v.paptyp, 1);
    EXPECT_EQ(v.paptp2, 0);
    EXPECT_EQ(v.instp1, 0);
    // The stored class 3 becomes index 2, counted from zero, just as HEPTYP 1 becomes 0; PAPTP2 0
    // stays 0.
    EXPECT_EQ(v.instp2, 2);
    EXPECT_EQ(v.natitp, 0);
    // CANTP3 fills the third place: stored 2 gives index 1, and the kinds without a class stay at
    // 0.
    EXPECT_EQ(v.cantp, (std::array<int, 5>{{0, 0, 1, 0, 0}}));
    EXPECT_TRUE(v.firstStageShown);
    // A received visit keeps its stored added amounts.
    const std::pair<const char*, const char*> amounts[] = {
        {"PKGAMT", "30000"}, {"CSTAMT", "10000"}, {"INSAMT", "15000"}, {"INDAMT", "5000"}, {"PADAMT", "1500"},
        {"CADAMT", "2500"},  {"RPTAMT", "6500"},  {"CASAMT", "3000"},  {"CARAMT", "2000"}, {"RCPAMT", "5000"},
        {"MISAMT", "1500"}};
    // INDAMT is 30000 - 10000 - 15000 = 5000, and RPTAMT adds PADAMT 1500 to give 6500. RCPAMT is
    // 3000 + 2000 from the one live receipt, which leaves MISAMT 1500; counting the cancelled 900
    // would make it 600.
    for (const auto& [column, value] : amounts)
        EXPECT_EQ(text(v, column), value) << column;
    EXPECT_EQ(v.buttons.cancelCaption, desk::ButtonsFor(true, "B").cancelCaption);
}

// The stored PADAMT 1500 and CADAMT 2500 must not show up in any case here: a reservation's added
// amounts are worked out again from the yearly 4000.
TEST_P(DeskVisitLoad, AReservedVisitTakesItsAddedAmountsByWorkplaceType)
{
    struct Case {
        const char* what;
        Texts more;
        bool companyAdded;
        int custyp;
        const char *cstamt, *padamt, *cadamt, *indamt, *rptamt;
    };
    // In the last case the workplace share drops to 0, so INDAMT is 30000 - 15000 = 15000, and the
    // 4000 moves from CADAMT to PADAMT, giving RPTAMT 19000.
    const std::vector<Case> cases = {
        {"general, yearly added", {}, true, 0, "10000", "0", "4000", "5000", "5000"},
        {"general, yearly added not ticked", {}, false, 0, "10000", "0", "0", "5000", "5000"},
        {"workplace pays", {{"CUSTYP", "Y"}}, true, 1, "10000", "0", "4000", "5000", "5000"},
        {"at the desk: all added amounts the examinee's", {{"RCPTYP", "Y"}}, true, 2, "0", "4000", "0", "15000",
         "19000"},
    };
    for (const Case& c : cases) {
        // The cases share one day and round, so the previous row must go before the next is
        // stored.
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        visit("20260312", "A", c.more);
        const LoadedVisit v = desk::LoadVisit(key("20260312"), c.companyAdded);
        ASSERT_TRUE(v.found) << c.what;
        EXPECT_EQ(v.custyp, c.custyp) << c.what;
        EXPECT_EQ(text(v, "CSTAMT"), c.cstamt) << c.what;
        EXPECT_EQ(text(v, "PADAMT"), c.padamt) << c.what;
        EXPECT_EQ(text(v, "CADAMT"), c.cadamt) << c.what;
        EXPECT_EQ(text(v, "INDAMT"), c.indamt) << c.what;
        EXPECT_EQ(text(v, "RPTAMT"), c.rptamt) << c.what;
        // No receipt is stored, so the whole RPTAMT is still open.
        EXPECT_EQ(text(v, "MISAMT"), c.rptamt) << c.what;
    }
}

TEST_P(DeskVisitLoad, PreviousRoundsAreThoseBeforeTheVisitOrBeforeItsFirstRound)
{
    visit("20250301", "D");
    visit("20250320", "D", {}, "2");
    visit("20260301", "B");
    // The second round of the 2026 reservation, examined on the 20th.
    visit("20260301", "A", {{"ORDDAT", "20260320"}}, "2");
    // The earliest visit has nothing before it, and later visits must not be listed.
    EXPECT_EQ(desk::LoadVisit(key("20250301"), true).previousRounds, (std::array<QString, 3>{}));
    const LoadedVisit first = desk::LoadVisit(key("20260301"), true);
    // Oldest first, with the unused third place empty.
    EXPECT_EQ(first.previousRounds, (std::array<QString, 3>{{"20250301", "20250320", ""}}));
    // A second round looks before its first round, not before itself.
    VisitDay second = key("20260301", "2");
    // key() set ORDDAT to the first round's day, but the stored second round has the 20th.
    second.ORDDAT = "20260320";
    const LoadedVisit later = desk::LoadVisit(second, true);
    ASSERT_TRUE(later.found);
    EXPECT_EQ(later.previousRounds, (std::array<QString, 3>{{"20250301", "20250320", ""}}));
}

QVS_BOTH_ENGINES(DeskVisitLoad);

// A cancer visit screened at the insurer's whole cost with no health centre asks
// first, in the words of the action; the 10%부담 class, the cervix and the other
// kinds ask nothing.
TEST(DeskHealthCentre, AnInsurerPaidCancerVisitWithoutAHealthCentreAsksInTheActionsWords)
{
    using Classes = std::array<int, 5>;
    // The places in classes run stomach first, liver fourth, cervix fifth; 1 stands for 공단100% and
    // 2 for 10%부담.
    const struct {
        const char* name;
        const char* kind;
        Classes classes;
        const char* healcd;
        const char* action;
        const char* asked;
    } cases[] = {
        {"stomach 공단100%, reserved",
         "04",
         {{1, 0, 0, 0, 0}},
         "",
         "예약",
         "보건소 정보가 없습니다...예약 하시겠습니까?"},
        {"liver 공단100%, received",
         "04",
         {{0, 0, 0, 1, 0}},
         "",
         "접수",
         "보건소 정보가 없습니다...접수 하시겠습니까?"},
        {"stomach 10%부담", "04", {{2, 0, 0, 0, 0}}, "", "예약", ""},
        {"cervix 공단100%", "04", {{0, 0, 0, 0, 1}}, "", "예약", ""},
        {"a health centre chosen", "04", {{1, 0, 0, 0, 0}}, "H001", "접수", ""},
        {"another kind", "01", {{1, 0, 0, 0, 0}}, "", "예약", ""},
    };
    // An empty result means nothing is asked; otherwise the action's word is part of the question.
    for (const auto& c : cases)
        EXPECT_EQ(desk::HealthCentreQuestion(c.kind, c.classes, c.healcd, QString::fromUtf8(c.action)),
                  QString::fromUtf8(c.asked))
            << c.name;
}
