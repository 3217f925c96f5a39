// Reservation and reception corrections: the burden amounts, each correction's
// writes (the workplace move in one transaction), and the lists they work on.
#include "screens/tools/HelpRules.h"
#include "support/DbFixture.h"

namespace {

// Checks the burden arithmetic without a database, as BurdenCase rows fed to ComputeBurden, and
// then the corrections against tables the Corrections fixture fills. A correction gets a row from
// ListCorrections, or that row's visit key, and the test reads the changed columns back by SQL.
// The fixture's visits differ: P1 is a first round with items, P2 a second round, P3 is paid, and
// P4 has no item rows and another workplace. In each BurdenCase the expected PKGAMT is the sum of
// CSTAMT and INSAMT.
struct BurdenCase {
    const char* name;
    // A group is a code, its list amount and the insurer's amount; the code decides how it
    // combines with the others.
    QList<hel::BurdenGroup> groups;
    hel::BurdenInput in;
    qint64 PKGAMT, CSTAMT, INSAMT;
};

// The defaults mean no burden on the workplace, no discount, no payment at the desk and no
// lifestyle item, so a case spells out only what it varies.
hel::BurdenInput corrIn(const char* round, bool bears = false, double rate = 0, bool desk = false, bool item = false)
{
    hel::BurdenInput in;
    in.round = QString::fromLatin1(round);
    in.workplaceBears = bears;
    in.discountRate = rate;
    in.paidAtDesk = desk;
    in.lifestyleItem = item;
    return in;
}

}  // namespace

// Parts round to the nearest ten, 5 upwards: 12,345 becomes 12,350 and 12,344 becomes 12,340. When
// the workplace bears the whole, the insurer's part joins its own, so 10,000 and 5,000 give 15,000
// and 0. The round 2 item then adds 4,500 to the insurer's side, which makes 19,500.
TEST(BurdenAmounts, GroupsCombineThenBurdenDiscountTensAndRoundTwo)
{
    // In round 1 the oral extra's 5,000 is charged less the base's 3,000, so 2,000 and 3,000 make
    // 5,000. In round 2 the extra is taken off itself, which leaves 0 beside the insurer's 3,000.
    // Another oral code counts when alone but drops out beside an extra: 1,000 next to 4,000 gives
    // 4,000.
    const BurdenCase cases[] = {
        {"nothing charged", {}, corrIn("1"), 0, 0, 0},
        {"discount then tens", {{"EXMSUM", 12345, 0}}, corrIn("1", false, 10), 11110, 11110, 0},
        {"no discount when paid at the desk", {{"EXMSUM", 12345, 0}}, corrIn("1", false, 10, true), 12350, 12350, 0},
        {"insurer rounded up", {{"EXMSUM", 0, 12345}}, corrIn("1"), 12350, 0, 12350},
        {"insurer rounded down", {{"EXMSUM", 0, 12344}}, corrIn("1"), 12340, 0, 12340},
        {"the workplace bears the insurer's share", {{"EXMSUM", 10000, 5000}}, corrIn("1", true), 15000, 15000, 0},
        {"round 2 item adds after rounding", {{"EXMSUM", 10000, 5000}}, corrIn("2", true, 0, false, true),
         19500, 15000, 4500},
        {"round 1 ignores the item", {{"EXMSUM", 10000, 0}}, corrIn("1", false, 0, false, true), 10000, 10000, 0},
        {"oral pair nets against the base", {{"OY001", 0, 3000}, {"OY211", 5000, 0}}, corrIn("1"), 5000, 2000, 3000},
        {"round 2 oral pair nets against its own extra", {{"OY001", 0, 3000}, {"OY211", 5000, 0}}, corrIn("2"),
         3000, 0, 3000},
        {"oral base alone", {{"Y1009", 0, 3000}}, corrIn("1"), 3000, 0, 3000},
        {"oral extra alone", {{"Y1008", 4000, 0}}, corrIn("1"), 4000, 4000, 0},
        {"oral other alone counts", {{"OY0004", 1000, 0}}, corrIn("1"), 1000, 1000, 0},
        {"oral other beside an extra does not", {{"Y1011", 1000, 0}, {"OY211", 4000, 0}}, corrIn("1"), 4000, 4000, 0},
        {"dental pair", {{"OY007", 0, 2000}, {"OY0071", 3000, 0}}, corrIn("1"), 3000, 1000, 2000},
        {"dental extra alone", {{"OY0071", 3000, 0}}, corrIn("1"), 3000, 3000, 0},
    };
    for (const BurdenCase& c : cases) {
        const hel::BurdenAmounts a = hel::ComputeBurden(c.groups, c.in);
        EXPECT_EQ(a.PKGAMT, c.PKGAMT) << c.name;
        EXPECT_EQ(a.CSTAMT, c.CSTAMT) << c.name;
        EXPECT_EQ(a.INSAMT, c.INSAMT) << c.name;
    }
}

// A patient number of spaces counts as none, and the period then starts on the given day itself.
TEST(CorrectionPeriod, OneExamineeReachesAYearBack)
{
    EXPECT_EQ(hel::CorrectionFrom(QDate(2025, 3, 10), ""), "20250310");
    EXPECT_EQ(hel::CorrectionFrom(QDate(2025, 3, 10), " "), "20250310");
    EXPECT_EQ(hel::CorrectionFrom(QDate(2025, 3, 10), "P1"), "20240310");
}

class Corrections : public DbTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // W1's 10 % shows in P1's amounts; W2 gives no discount and is the target of the workplace
        // move.
        put("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "가공장"}, {"DISRAT", "10"}});
        put("IMCUSTMT", {{"CUSTCD", "W2"}, {"CUSTYP", "1"}, {"CUSTNM", "나상사"}, {"DISRAT", "0"}});
        // The first entry spells out std::tuple to give the list its element type; the braced ones
        // after it convert to it. DTLTXT is filled only for doctors and dentists, as their
        // licence.
        for (const auto& [grp, cod, nme, txt] : {std::tuple{"STU", "B", "접수", ""}, {"DOT", "D1", "김의사", "L-1"},
                                                 {"DOT", "D2", "이의사", "L-2"}, {"DET", "T1", "박치과", "DL-1"},
                                                 {"DET", "T2", "최치과", "DL-2"}, {"SBK", "1", "상반기", ""},
                                                 {"SBK", "2", "하반기", ""}, {"TYP", "1", "내원", ""},
                                                 {"TYP", "2", "출장", ""}, {"KND", "01", "일반", ""},
                                                 {"SEQ", "1", "1차", ""}, {"SEQ", "2", "2차", ""}})
            put("IMOCODMT", {{"GRPCOD", grp}, {"DTLCOD", cod}, {"DTLNME", nme}, {"DTLTXT", txt}, {"USETYP", "Y"},
                             {"DTLSEQ", "1"}});
        // The item prices of the year: a list-price item and an insurer item.
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "A1"}, {"EXMAMT", "12345"}, {"INSAMT", "0"}});
        // With no list price, B1 adds nothing once the workplace bears the whole.
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "B1"}, {"EXMAMT", "0"}, {"INSAMT", "12345"}});
        // Both prices are zero, so the 4,500 this item brings to P2 can't come from this table.
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "LT016"}, {"EXMAMT", "0"}, {"INSAMT", "0"}});
        visit("P1", "1", "W1");
        visit("P2", "2", "W1");
        visit("P3", "1", "W1");
        visit("P4", "1", "W2");
        // The item rows carry the round of their visit, 2 for P2. P4 gets none, which leaves it
        // nothing to price.
        for (const char* p : {"P1", "P2", "P3"}) {
            // The QString makes this a comparison of text; two char pointers would compare
            // addresses.
            item(p, p == QString("P2") ? "2" : "1", "A1", "01");
            item(p, p == QString("P2") ? "2" : "1", "B1", "02");
        }
        item("P2", "2", "LT016", "01");
        // P3 is paid on its day.
        put("IMRECEMT", {{"PATNUM", "P3"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"RECDAT", "20250310"}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"CUSTCD", "W1"}});
    }
    // The amounts of 1 match no computed price, so a recompute that wrote them shows at once,
    // while the 700 and 300 must come through it unchanged.
    static void visit(const QString& patnum, const QString& round, const QString& custcd)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", round}, {"ORDDAT", "20250310"}, {"STATUS", "B"},
                         {"CUSTCD", custcd}, {"EXAMYY", "2025"}, {"PKGAMT", "1"}, {"CSTAMT", "1"}, {"INSAMT", "1"},
                         {"CADAMT", "700"}, {"PADAMT", "300"}, {"CUSTYP", "N"}, {"RCPTYP", "N"}, {"INSTP1", "1"},
                         {"AGRTYP", "N"}});
        // The last character of the patient number ends the resident number, which keeps the
        // examinees apart.
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", "800101123456" + patnum.right(1)}, {"PATNME", "수진자" + patnum},
                         {"CUSTCD", custcd}});
    }
    static void item(const QString& patnum, const QString& round, const QString& code, const QString& kind)
    {
        // Counts on across visits and tests, so no two item rows share an ORDNUM.
        static int order = 0;
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", round}, {"ORDDAT", "20250310"},
                         {"ORDNUM", QString::number(++order)}, {"EXMCOD", code}, {"KNDTYP", kind}, {"USETYP", "Y"},
                         {"ADDTYP", "N"}, {"EXAMYY", "2025"}, {"CUSTCD", "W1"}});
    }
    // Gives an empty string when no row matches, so a missing row fails the comparison instead of
    // breaking off the test.
    static QString cell(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    // Joins six columns so that one comparison covers what a recompute writes and also CADAMT and
    // PADAMT, which it must leave alone.
    static QString amounts(const QString& patnum)
    {
        return cell("SELECT PKGAMT || '/' || CSTAMT || '/' || INSAMT || '/' || CADAMT || '/' || PADAMT || '/' || "
                    "CUSTYP FROM IMRESVMT WHERE PATNUM = '" + patnum + "'");
    }
    // Spans the one day, 10 March 2025, on which the fixture's visits stand.
    static hel::CorrectionFilter period()
    {
        hel::CorrectionFilter f;
        f.from = "20250301";
        f.to = "20250331";
        return f;
    }
    // Takes the row from the list itself, so a correction starts from the values as listed. The
    // value narrows the list by doctor, dentist or consent. A patient who is not listed fails the
    // test without ending it: the caller goes on with an empty row.
    static hel::CorrectionRow listed(hel::CorrectionList list, const QString& patnum, const QString& value = {})
    {
        for (const hel::CorrectionRow& r : hel::ListCorrections(list, period(), value))
            if (r.day.PATNUM == patnum)
                return r;
        ADD_FAILURE() << "not listed: " << patnum.toStdString();
        return {};
    }
};

TEST_P(Corrections, BurdenRecomputeWritesTheAmountsAndPassesOverPaidAndMissingVisits)
{
    // 12,345 list price less 10 % is 11,110.5 -> 11,111 -> 11,110; the insurer's 12,345 -> 12,350.
    EXPECT_EQ(hel::RecomputeBurden(listed(hel::CorrectionList::Burden, "P1"), false).outcome,
              hel::BurdenOutcome::Written);
    // A1 gives the 11,110 and B1 the 12,350; each part is rounded before they add up to 23,460.
    EXPECT_EQ(amounts("P1"), "23460/11110/12350/700/300/N");
    // The workplace bearing the whole: each item at its list price (B1's is 0), no
    // discount on a second round, and its item adds 4,500 after.
    EXPECT_EQ(hel::RecomputeBurden(listed(hel::CorrectionList::Burden, "P2"), true).outcome,
              hel::BurdenOutcome::Written);
    // A1's 12,345 rounds to 12,350 and the 4,500 goes to the insurer's side, 16,850 together;
    // CUSTYP turns from N to Y.
    EXPECT_EQ(amounts("P2"), "16850/12350/4500/700/300/Y");

    const QString paidBefore = amounts("P3");
    // The receipt row from SetUp makes P3 count as paid, although the visit's own RCPTYP is N.
    EXPECT_EQ(hel::RecomputeBurden(listed(hel::CorrectionList::Burden, "P3"), true).outcome,
              hel::BurdenOutcome::Paid);
    EXPECT_EQ(amounts("P3"), paidBefore);

    hel::CorrectionRow gone = listed(hel::CorrectionList::Burden, "P1");
    // A patient number without a visit stands for one deleted after it was listed.
    gone.day.PATNUM = "P9";
    EXPECT_EQ(hel::RecomputeBurden(gone, true).outcome, hel::BurdenOutcome::Missing);

    // No charge rows: nothing to price, the amounts stay as they were.
    EXPECT_EQ(hel::RecomputeBurden(listed(hel::CorrectionList::Burden, "P4"), false).outcome,
              hel::BurdenOutcome::Refused);
    EXPECT_EQ(amounts("P4"), "1/1/1/700/300/N");
}

// P3 moves before the trigger exists, since the trigger would refuse its item rows too.
TEST_P(Corrections, WorkplaceMoveTakesExamineeVisitReceiptsAndItemsTogether)
{
    hel::MoveToWorkplace(listed(hel::CorrectionList::Workplace, "P3"), "W2", "나상사");
    EXPECT_EQ(cell("SELECT CUSTCD || CUSTNM FROM IMPATBAT WHERE PATNUM = 'P3'"), "W2나상사");
    EXPECT_EQ(cell("SELECT CUSTCD FROM IMRESVMT WHERE PATNUM = 'P3'"), "W2");
    EXPECT_EQ(cell("SELECT CUSTCD FROM IMRECEMT WHERE PATNUM = 'P3'"), "W2");
    // DISTINCT gives a single W2 only if both of P3's item rows moved.
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT CUSTCD FROM IMEXAMMT WHERE PATNUM = 'P3'"), QStringList{"W2"});
    EXPECT_EQ(cell("SELECT CUSTCD FROM IMRESVMT WHERE PATNUM = 'P1'"), "W1");

    // A failure on the item rows leaves the examinee and the visit where they were.
    if (engine() == db::Engine::SQLite) {
        // The trigger fires for an updated row, so the failure needs a visit with item rows, as P1
        // has. The error must reach the caller, and whatever the move had already written must be
        // rolled back.
        exec("QVSOCSD", "CREATE TRIGGER FAILEXAM BEFORE UPDATE ON IMEXAMMT BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        // PostgreSQL wants a separate trigger function, where SQLite takes the statement in the
        // trigger's body.
        exec("QVSOCSD", "CREATE FUNCTION FAILEXAM() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                        "LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER FAILEXAM BEFORE UPDATE ON IMEXAMMT FOR EACH ROW EXECUTE FUNCTION FAILEXAM()");
    }
    EXPECT_ANY_THROW(hel::MoveToWorkplace(listed(hel::CorrectionList::Workplace, "P1"), "W2", "나상사"));
    EXPECT_EQ(cell("SELECT CUSTCD FROM IMPATBAT WHERE PATNUM = 'P1'"), "W1");
    EXPECT_EQ(cell("SELECT CUSTCD FROM IMRESVMT WHERE PATNUM = 'P1'"), "W1");
}

// An empty argument keeps that part as it is. EXMSBK and EXMTYP belong to the visit's key, so item
// and receipt rows must change with the visit or they no longer match it. Read as one string, 12
// is group 1 with form 2.
TEST_P(Corrections, GroupOrFormChangesTheVisitAndItsRowsAlone)
{
    // Only a new form: the group stays everywhere.
    hel::ChangeGroupAndForm(listed(hel::CorrectionList::GroupForm, "P1").day, "", "2");
    EXPECT_EQ(cell("SELECT EXMSBK || EXMTYP FROM IMRESVMT WHERE PATNUM = 'P1'"), "12");
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT EXMSBK || EXMTYP FROM IMEXAMMT WHERE PATNUM = 'P1'"),
              QStringList{"12"});
    hel::ChangeGroupAndForm(listed(hel::CorrectionList::GroupForm, "P3").day, "2", "");
    EXPECT_EQ(cell("SELECT EXMSBK || EXMTYP FROM IMRECEMT WHERE PATNUM = 'P3'"), "21");
    // P4 shares day, group, form, kind and round with P3 as it was, so a change that overlooked
    // the patient number would show here.
    EXPECT_EQ(cell("SELECT EXMSBK || EXMTYP FROM IMRESVMT WHERE PATNUM = 'P4'"), "11");
}

// Each setter tells by its result whether a row was there to change; the false cases use a key
// that has none.
TEST_P(Corrections, InsuranceDoctorDentistAndConsentReachTheirVisit)
{
    const hel::CorrectionRow p1 = listed(hel::CorrectionList::Insurance, "P1");
    EXPECT_EQ(p1.sbkName, "상반기");
    EXPECT_EQ(p1.typName, "내원");
    EXPECT_EQ(p1.INSTP1, "1");
    EXPECT_TRUE(hel::SetInsuranceClass(p1.day, "INS-9", "2"));
    EXPECT_EQ(cell("SELECT INSUNO || INSTP1 FROM IMRESVMT WHERE PATNUM = 'P1'"), "INS-92");
    VisitKey gone = p1.day;
    gone.PATNUM = "P9";
    EXPECT_FALSE(hel::SetInsuranceClass(gone, "X", "1"));

    // The visits without a judging doctor, then those of the new one.
    EXPECT_EQ(hel::ListCorrections(hel::CorrectionList::Doctor, period(), "D1").size(), 0);
    // An empty value asks for the visits without a doctor, which at this point are all four.
    EXPECT_EQ(hel::ListCorrections(hel::CorrectionList::Doctor, period(), "").size(), 4);
    EXPECT_TRUE(hel::ReassignDoctor(listed(hel::CorrectionList::Doctor, "P2").day, "D1"));
    const QList<hel::CorrectionRow> d1 = hel::ListCorrections(hel::CorrectionList::Doctor, period(), "D1");
    ASSERT_EQ(d1.size(), 1);
    EXPECT_EQ(d1[0].doctorName, "김의사");
    EXPECT_FALSE(hel::ReassignDoctor(gone, "D1"));

    // The dentist takes the code's text as licence.
    put("IMPOLTOT", {{"PATNUM", "P4"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"DOCTOR", "T1"}, {"DOCTNM", "박치과"}});
    const hel::CorrectionRow oral = listed(hel::CorrectionList::Dentist, "P4", "T1");
    EXPECT_EQ(oral.doctorName, "박치과");
    const QList<hel::CodeEntry> dentists = hel::Dentists();
    // Only the DET codes count as dentists; the two DOT doctors must not appear.
    ASSERT_EQ(dentists.size(), 2);
    EXPECT_EQ(dentists[1].text, "DL-2");
    // The index relies on T1 being listed before T2. Licence, code and name have to change
    // together, or the row would mix two dentists.
    EXPECT_TRUE(hel::ReassignDentist(oral.day, dentists[1]));
    EXPECT_EQ(cell("SELECT LICENO || DOCTOR || DOCTNM FROM IMPOLTOT WHERE PATNUM = 'P4'"), "DL-2T2최치과");
    // P1 has no IMPOLTOT row, so there is nothing to reassign.
    EXPECT_FALSE(hel::ReassignDentist(listed(hel::CorrectionList::Burden, "P1").day, dentists[0]));

    // The four visits start with N; turning P3 alone splits the two lists into 1 and 3.
    EXPECT_TRUE(hel::SetConsent(listed(hel::CorrectionList::Consent, "P3", "N").day, "Y"));
    EXPECT_EQ(hel::ListCorrections(hel::CorrectionList::Consent, period(), "Y").size(), 1);
    EXPECT_EQ(hel::ListCorrections(hel::CorrectionList::Consent, period(), "N").size(), 3);
}

TEST_P(Corrections, ListsCarryNamesAmountsAndTheExamineeFilter)
{
    hel::CorrectionFilter f = period();
    f.PATNUM = "P2";
    const QList<hel::CorrectionRow> one = hel::ListCorrections(hel::CorrectionList::Burden, f);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].PATNME, "수진자P2");
    EXPECT_EQ(one[0].CUSTNM, "가공장");
    EXPECT_EQ(one[0].statusName, "접수");
    EXPECT_EQ(one[0].sex, "M");
    EXPECT_EQ(one[0].CADAMT, "700");
    EXPECT_EQ(one[0].day.EXMSEQ, "2");
    // The filters hold together: P2 is at W1, so asking for W2 leaves nothing.
    f.CUSTCD = "W2";
    EXPECT_TRUE(hel::ListCorrections(hel::CorrectionList::Burden, f).isEmpty());

    // A resident number whose birth date is no date lists with sex and age empty.
    exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '8013451234562' WHERE PATNUM = 'P2'");
    // Puts the workplace back; with W2 still set the list would be empty whatever the resident
    // number.
    f.CUSTCD = "W1";
    const QList<hel::CorrectionRow> odd = hel::ListCorrections(hel::CorrectionList::Burden, f);
    ASSERT_EQ(odd.size(), 1);
    // Sex goes empty along with age, although the digit that tells it is unchanged from when it
    // gave M.
    EXPECT_EQ(odd[0].sex + odd[0].age, "");
}

// Applies to the TEST_P cases; the two plain TESTs use no database and stand outside it.
QVS_BOTH_ENGINES(Corrections);
