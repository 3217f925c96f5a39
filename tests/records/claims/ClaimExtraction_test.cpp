// The claim extraction reads and sums against small fixtures worked out by hand:
// a visit's results and judgement flags, the fee sums of a general and an oral
// claim unit, and the stomach and colon sections of a cancer claim unit.
#include "ClaimFixture.h"
#include "platform/db/Errors.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMJUDGPT.h"
#include "records/visit/RIMRESVMT.h"

using namespace claimtest;

namespace {

// Runs the RIMREQUMT reads and sums on rows stored for the test and compares record fields with
// expected text. A typical test stores visits, claim lines, items and prices, calls a method on a
// new record and joins the named fields into one text, so a whole result is checked at once.
// ClaimExtraction brings the helpers for lines, added items, findings and patterns; CancerSections
// builds on it with a fixed set of visits for the stomach and colon. The methods return 1 even
// where nothing qualifies, so it is the field texts that tell the cases apart.
const QString kUnit = QStringLiteral("25031001");

// The lists below are joined from literals that end in a blank, which keeps the names on either
// side apart. Empty parts are skipped, so a doubled blank adds no name.
QStringList fieldNames(const QString& spaced) { return spaced.split(' ', Qt::SkipEmptyParts); }

// Every field of the list, joined: "a|b|c".
QString fieldsOf(const db::Record& r, const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields) {
        // The joined text cannot show how many values a field holds, so that is checked here. As
        // an EXPECT it lets the remaining fields still be joined after a failure.
        EXPECT_EQ(r.field(f)->count(), 1) << f.toStdString();
        out << r.field(f)->text();
    }
    return out.join('|');
}

// Three empty texts give "||": n values are joined by n - 1 bars, so even an all-empty result
// shows how many fields were read.
QString repeated(const QString& value, int n) { return QStringList(QList<QString>(n, value)).join('|'); }

// The fee pairs named by their numbers: CNTn, AMTn, ...
QStringList pairFields(std::initializer_list<int> numbers)
{
    // Counts and amounts alternate: {101, 102} gives CNT101, AMT101, CNT102, AMT102, and the
    // expected texts follow that order.
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("CNT%1").arg(n) << QStringLiteral("AMT%1").arg(n);
    return out;
}

// These 40 names stand in the order of the expected text of the results test, so moving a name
// here means moving its value there. BMIVAL is also in the flag list, as both reads write that
// field.
const QStringList kResultFields = fieldNames(
    "HEIGHT WEIGHT WAIVAL BMIVAL EYEVL1 EYEVL2 EYEVL3 EYEVL4 HEAVL1 HEAVL2 PULVL1 PULVL2 URNVL2 BOLVL1 BOLVL2 "
    "COLVL1 COLVL2 COLVL3 COLVL4 CREVAL GOTVAL GPTVAL GTPVAL HEPVL1 HEPVL2 HEPVL3 HEPVL4 LEGVAL BALVAL XRAVAL "
    "BONVL1 BONVL2 BONVL3 BONVL4 HISVL1 HISVL2 MEDVL3 MEDVL4 DEPVAL COGVAL");
// Of these 19 flags, the names in VAL are set by findings of class "B", those in VR1 by "R1" and
// the two in VR2 by "R2", as the flag cases below show.
const QStringList kFlagFields = fieldNames(
    "BMIVAL PULVAL COLVAL HEPVAL BSTVAL URNVAL HEMVAL BONVAL ETCVAL TBAVR1 XRAVR1 COLVR1 HEPVR1 URNVR1 HEMVR1 "
    "BONVR1 ETCVR1 PULVR2 BSTVR2");
const QStringList kOtherFlagFields = fieldNames("ETCVL1 ETCVL2 ETCVL3 ETCVL4");

}  // namespace

class ClaimExtraction : public ClaimTest {
protected:
    // A claim line of the unit kUnit, of the visit of patnum examined on exmdat.
    static void line(const QString& reqknd, const QString& reqnum, const QString& patnum, const QString& exmseq = "1",
                     const QString& exmdat = kDay, const QString& urqnum = kUnit)
    {
        // The line repeats the examinee, round, date and kind of its visit, and these must agree
        // with the stored visit. The claim stamp on the visit is stored apart from it, which lets
        // a test make the two disagree.
        store(rowOf<IMREQUDTRow>({{"REQKND", reqknd}, {"REQNUM", reqnum}, {"URQNUM", urqnum}, {"PATNUM", patnum},
                                  {"EXMSEQ", exmseq}, {"REQAMT", "0"}, {"EXMDAT", exmdat}, {"EXMSBK", "1"},
                                  {"EXMTYP", "1"}, {"EXMKND", "01"}}));
    }
    // An added item of the first-round visit of patnum examined on exmdat.
    static void added(const QString& patnum, const QString& exmcod, const QString& addtyp, const QString& exmdat = kDay)
    {
        // The tier sums look at ADDTYP: the cases below count "2" and "4" but not "1".
        store(rowOf<IMEXAMATRow>({{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                  {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"EXMCOD", exmcod}, {"ORDDAT", exmdat},
                                  {"ADDTYP", addtyp}, {"USETYP", "Y"}}));
    }
    // A finding of the first-round visit of patnum on kDay.
    static void finding(const QString& patnum, const QString& jugcod, const QString& jugtyp, const QString& relcod = {},
                        const QString& pkgtyp = "02")
    {
        // relcod is the finding's own relation code and may differ from that of its pattern.
        // SelectJudgementFlags goes by the pattern's code, SelectOtherJudgementFlags by this one.
        store(rowOf<IMJUDGMTRow>({{"PATNUM", patnum}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                  {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"JUGCOD", jugcod},
                                  {"JUGTYP", jugtyp}, {"RELCOD", relcod}, {"PKGTYP", pkgtyp}}));
    }
    static void pattern(const QString& jugcod, const QString& relcod, const QString& rsltyp = "R")
    {
        // The default "R" is the result type the flag reads accept; a finding whose pattern has
        // "N" counts for nothing.
        store(rowOf<IMJUDGPTRow>({{"JUGCOD", jugcod}, {"JUGNME", jugcod}, {"RELCOD", relcod}, {"RSLTYP", rsltyp}}));
    }
};

// ---- A visit's results ---------------------------------------------------------

TEST_P(ClaimExtraction, ResultsTakeTheGreatestTextOfEachItemOfTheConfirmedVisitsOfTheDay)
{
    visit("P01");
    // Each column's item, the results given, and what the column reads.
    struct Case {
        const char* code;
        QStringList results;
    };
    // Some columns are fed by two codes: L0UC2430 and LOUC2430C feed COLVL4, B003018 and L01003005
    // feed URNVL2, and LT010 and LT011 feed DEPVAL. The greatest text is therefore sought across
    // codes as well as across rows.
    const std::vector<Case> items = {
        {"HA001", {"170.5"}},  {"HA002", {"65"}},      {"CIRABD", {"80.4"}}, {"HA003", {"120", "95"}},
        {"HC001", {"1.0"}},    {"HC002", {"0.8"}},     {"HC003", {"0.5"}},   {"HC004", {"0.6"}},
        {"OHA04", {"1"}},      {"OHA54", {"2"}},       {"HB001", {"120"}},   {"HB002", {"80"}},
        {"B003018", {"-"}},    {"L01003005", {"+1"}},  {"L13B1010", {"14"}}, {"L0MC3711", {"1.1"}},
        {"L0KC2411", {"190"}}, {"L0LC2443", {"50"}},   {"L0VC2420", {"150"}}, {"L0UC2430", {"110"}},
        {"LOUC2430C", {"99"}}, {"L0OC3750", {"0.9"}},  {"L0FB2570", {"25"}}, {"L0GB2580", {"30"}},
        {"B2710", {"40"}},     {"C4802", {"음성"}},    {"C4812", {"양성"}},  {"NC4802", {"1"}},
        {"NC4812", {"2"}},     {"LT001", {"3"}},       {"LT022", {"4"}},     {"G2101", {""}},
        {"HC341", {"-1.2"}},   {"HC342", {"x"}},       {"HC343", {"x"}},     {"HC344", {"x"}},
        {"OY051", {""}},       {"OY061", {""}},        {"OY071", {""}},      {"OY081", {""}},
        {"LT010", {"5"}},      {"LT011", {"12"}},      {"LT014", {"0"}},
    };
    for (const Case& c : items)
        for (const QString& result : c.results)
            item("P01", c.code, "02", {{"RESLT1", result}});
    // Rows out of use, of another kind type or of another day do not count.
    item("P01", "HA002", "02", {{"RESLT1", "99"}, {"USETYP", "N"}});
    // The "99" of these rows is greater than the "65" of the counted row, so a row wrongly let in
    // would show in WEIGHT.
    item("P01", "HA002", "01", {{"RESLT1", "99"}});
    item("P01", "HA002", "02", {{"RESLT1", "99"}, {"ORDDAT", "20250311"}});
    // A visit of the examinee with the same kind, round and date on another
    // booklet takes part too.
    visit("P01", {{"EXMSBK", "2"}});
    // Kind type "03" is read as well as "02", and "1.5" beats the "1.0" of the first booklet in
    // EYEVL1.
    item("P01", "HC001", "03", {{"EXMSBK", "2"}, {"RESLT1", "1.5"}});
    // A second-round visit of the day is not read by the first-round call.
    visit("P01", {{"EXMSEQ", "2"}});
    // As text "135" is above "120", so it would appear in PULVL1 of the first-round read if the
    // rounds were not kept apart.
    item("P01", "HB001", "02", {{"EXMSEQ", "2"}, {"RESLT1", "135"}});

    const QString expected = "170.5|65|80.4|95|1.5|0.8|0.5|0.6|1|2|120|80|-|14|1.1|190|50|150|99|0.9|25|30|40|"
                             "음성|양성|1|2|3|4|T|-1.2|T|T|T|T|T|T|T|5|T";
    // The result must be the same for each place argument.
    for (const QString& place : QStringList{"", "DO", "DN"}) {
        RIMREQUMT r;
        EXPECT_EQ(r.SelectGeneralCheckupResults("P01", "01", "1", kDay, place), 1);
        EXPECT_EQ(fieldsOf(r, kResultFields), expected) << place.toStdString();
    }
    // The greatest in text order: "95" over "120", "99" over "110", "-" over "+1",
    // "5" over "12"; "T" for an item that is there, its result empty or not.
    RIMREQUMT second;
    // PULVL2 and BOLVL2 have no second-round item and read empty. HEIGHT stays null because this
    // read leaves the columns outside its own alone.
    EXPECT_EQ(second.SelectSecondRoundResults("P01", "01", "2", kDay), 1);
    EXPECT_EQ(fieldsOf(second, {"PULVL1", "PULVL2", "BOLVL2"}), "135||");
    EXPECT_TRUE(second.HEIGHT.isNull());
}

TEST_P(ClaimExtraction, ResultsOfAVisitThatDoesNotQualifyAreEmpty)
{
    visit("P02", {{"STATUS", "B"}});
    item("P02", "HA001", "02", {{"RESLT1", "170"}});
    visit("P03");
    item("P03", "HA001", "02", {{"RESLT1", "160"}});
    struct Case {
        const char *patnum, *exmknd, *exmseq;
        QString orddat;
    };
    // Each case fails in one way: status "B", another examination kind, no date, no examinee, and
    // an examinee without a visit. P02 and P03 have an HA001 result stored, so a visit wrongly let
    // in would show a HEIGHT.
    for (const Case& c : {Case{"P02", "01", "1", kDay}, Case{"P03", "02", "1", kDay}, Case{"P03", "01", "1", ""},
                          Case{"", "01", "1", kDay}, Case{"P09", "01", "1", kDay}}) {
        RIMREQUMT r;
        EXPECT_EQ(r.SelectGeneralCheckupResults(c.patnum, c.exmknd, c.exmseq, c.orddat), 1);
        EXPECT_EQ(fieldsOf(r, kResultFields), repeated("", 40)) << c.patnum;
        EXPECT_EQ(r.SelectSecondRoundResults(c.patnum, c.exmknd, c.exmseq, c.orddat), 1);
        EXPECT_EQ(fieldsOf(r, {"PULVL1", "PULVL2", "BOLVL2"}), "||");
    }
}

TEST_P(ClaimExtraction, ASecondReadReplacesOnlyItsOwnColumns)
{
    visit("P01");
    item("P01", "HA001", "02", {{"RESLT1", "170"}});
    item("P01", "HA003", "02", {{"RESLT1", "23.1"}});
    item("P01", "HB001", "02", {{"RESLT1", "120"}});
    // The flag needs both rows: the finding names J10, and the pattern of J10 holds REL10, which
    // leads to BMIVAL.
    pattern("J10", "REL10");
    finding("P01", "J10", "B");
    RIMREQUMT r;
    ASSERT_EQ(r.SelectGeneralCheckupResults("P01", "01", "1", kDay), 1);
    EXPECT_EQ(r.BMIVAL.text(), "23.1");
    // The flag "1" replaces the 23.1 in BMIVAL, the one field both reads write here, while HEIGHT
    // and PULVL1 keep what the first read put there.
    ASSERT_EQ(r.SelectJudgementFlags({"P01", kDay, "1", "1", "01", "1"}, kDay), 1);
    EXPECT_EQ(r.BMIVAL.text(), "1");
    EXPECT_EQ(r.HEIGHT.text(), "170");
    EXPECT_EQ(r.PULVL1.text(), "120");
    // Reading the results again takes BMIVAL back to 23.1 and leaves PULVAL at the "0" of the flag
    // read.
    EXPECT_EQ(r.SelectGeneralCheckupResults("P01", "01", "1", kDay), 1);
    EXPECT_EQ(r.BMIVAL.text(), "23.1");
    EXPECT_EQ(r.PULVAL.text(), "0");
}

// ---- Judgement flags -----------------------------------------------------------

TEST_P(ClaimExtraction, FlagsTellWhichRelationCodesTheFindingsPatternsCarry)
{
    // Makes codes such as JREL08 with relation code REL08, so that the code of a finding tells
    // which relation its pattern has.
    for (const char* rel : {"REL01", "REL02", "REL03", "REL04", "REL05", "REL07", "REL08", "REL10", "REL12",
                            "REL15", "REL32", "REL99"})
        pattern(QStringLiteral("J") + rel, rel);
    pattern("JNONE", "");
    pattern("JNOTR", "REL08", "N");
    // Findings per visit (code, class, the finding's own relation code, package
    // type), and the 19 flags in column order.
    struct Finding {
        const char *jugcod, *jugtyp, *relcod, *pkgtyp;
    };
    struct Case {
        const char* patnum;
        std::vector<Finding> findings;
        QString flags;
    };
    // In P03 the "B" finding sets BMIVAL, the two "R1" findings TBAVR1 and ETCVR1, and the "R2"
    // one BSTVR2. P04 has five findings but four flags, as its class "R" finding sets none.
    // Package types "02", "03" and "07" take part, "01" does not. Once a finding qualifies, the
    // flags it does not set read "0"; with none qualifying they are empty.
    const std::vector<Case> cases = {
        // The pattern's relation code decides, not the finding's own.
        {"P01", {{"JREL08", "B", "REL03", "02"}}, "0|0|0|0|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0"},
        {"P02", {{"JNONE", "B", "", "03"}}, "0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|0|0|0|0"},
        {"P03",
         {{"JREL10", "B", "", "07"}, {"JREL15", "R1", "", "02"}, {"JREL99", "R1", "", "02"}, {"JREL07", "R2", "", "02"}},
         "1|0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|1|0|1"},
        {"P04",
         {{"JREL03", "R2", "", "02"}, {"JREL32", "B", "", "02"}, {"JREL04", "R", "", "02"}, {"JREL02", "R1", "", "02"},
          {"JREL12", "R1", "", "02"}},
         "0|0|0|0|0|0|0|1|0|0|1|0|0|0|1|0|0|1|0"},
        {"P05", {{"JREL01", "R1", "", "02"}, {"JREL05", "B", "", "02"}}, "0|0|0|1|0|0|0|0|0|1|0|0|0|0|0|0|0|0|0"},
        // A pattern of another result type, another package type, no findings at all.
        {"P06", {{"JNOTR", "B", "", "02"}}, repeated("", 19)},
        {"P07", {{"JREL08", "B", "", "01"}}, repeated("", 19)},
        {"P08", {}, repeated("", 19)},
    };
    // The findings of all examinees are stored before the first read, so a read also has to keep
    // to its own visit.
    for (const Case& c : cases)
        for (const Finding& f : c.findings)
            finding(c.patnum, f.jugcod, f.jugtyp, f.relcod, f.pkgtyp);
    for (const Case& c : cases) {
        RIMREQUMT r;
        EXPECT_EQ(r.SelectJudgementFlags({c.patnum, kDay, "1", "1", "01", "1"}, kDay, "DN"), 1);
        EXPECT_EQ(fieldsOf(r, kFlagFields), c.flags) << c.patnum;
    }
    // Another date of the visit selects nothing.
    RIMREQUMT r;
    // P01 has a qualifying finding on kDay, so the empty flags come from the date alone.
    EXPECT_EQ(r.SelectJudgementFlags({"P01", kDay, "1", "1", "01", "1"}, "20250311"), 1);
    EXPECT_EQ(fieldsOf(r, kFlagFields), repeated("", 19));
}

TEST_P(ClaimExtraction, OtherFlagsMarkFindingsByTheirOwnRelationCodes)
{
    // The patterns carry REL99 throughout, so a mark can only come from the finding's own relation
    // code. K19N alone gets result type "N".
    for (const char* code : {"COH301", "XCOH3", "J0002", "LTS691", "J0003", "K14", "K19", "K19N"})
        pattern(code, "REL99", QLatin1String(code) == QLatin1String("K19N") ? "N" : "R");
    struct Finding {
        const char *jugcod, *jugtyp, *relcod;
    };
    struct Case {
        const char* patnum;
        std::vector<Finding> findings;
        QString codes;
    };
    // Each column holds its own digit when marked, and "0" when a finding qualifies without giving
    // that mark. COH301 marks the first column but XCOH3 does not, so having COH3 inside the code
    // is not enough. In P04, LTS691 marks the second, K14 the third and K19 the fourth. With no
    // qualifying finding, as in P05, the four are empty.
    const std::vector<Case> cases = {
        {"P01", {{"COH301", "B", "REL12"}}, "1|0|0|0"},
        {"P02", {{"XCOH3", "B", "REL12"}, {"J0003", "B", "REL10"}}, "0|0|0|0"},
        {"P03", {{"J0002", "B", "REL10"}}, "0|2|0|0"},
        {"P04", {{"LTS691", "B", "REL10"}, {"K14", "B", "REL14"}, {"K19", "B", "REL19"}}, "0|2|3|4"},
        // Another class, another relation code, a pattern of another result type.
        {"P05", {{"K14", "R1", "REL14"}, {"K19", "B", "REL15"}, {"K19N", "B", "REL19"}}, "|||"},
        {"P06", {}, "|||"},
    };
    for (const Case& c : cases)
        for (const Finding& f : c.findings)
            finding(c.patnum, f.jugcod, f.jugtyp, f.relcod);
    for (const Case& c : cases) {
        RIMREQUMT r;
        EXPECT_EQ(r.SelectOtherJudgementFlags({c.patnum, kDay, "1", "1", "01", "1"}, kDay, "DO"), 1);
        EXPECT_EQ(fieldsOf(r, kOtherFlagFields), c.codes) << c.patnum;
    }
}

// ---- General and oral claim units ----------------------------------------------

namespace {
const QString kGeneral = QStringLiteral("202503100001");
// The oral sums look for their claim number in the visit's TRQNUM, the general and cancer sums in
// URQNUM.
const QString kOral = QStringLiteral("202503100002");
const QString kCancer = QStringLiteral("202503100003");
}  // namespace

TEST_P(ClaimExtraction, AGeneralUnitSumsEachFeeColumnOverBothRounds)
{
    // ZZ001 has a price but belongs to no fee column, so a stray 5 in an amount would give it
    // away. HC341 costs 0 and leaves no count in the columns either.
    for (auto [code, amount] : {std::pair{"OY001", "1000"}, {"Y1009", "800"}, {"OY211", "300"}, {"G2101", "2000"},
                                {"B003018", "40"}, {"L01003005", "60"}, {"B2710", "50"}, {"LT001", "700"},
                                {"HC341", "0"}, {"ZZ001", "5"}, {"L0FB2570", "70"}, {"Y0008", "500"},
                                {"Y1010", "600"}, {"Y1008", "400"}, {"HC007", "200"}, {"LT016", "1000"},
                                {"LT018", "1100"}, {"LT012", "90"}})
        price(code, amount);
    // The given pairs are kind type first and item code second, the reverse of the order in which
    // item() takes them.
    const auto firstRound = [&](const QString& p, ColumnTexts given = {}) {
        visit(p, {{"URQNUM", kGeneral}});
        line("1", kGeneral, p);
        for (const auto& [name, code] : given)
            item(p, code, name);
    };
    // OY211 adds its 300 to the total of 101, 6800, but not to 102, which holds 2 x 1000 + 2 x 800
    // = 3600. The two B2710 rows give 109 one examinee and 2 x 50 = 100.
    firstRound("P01", {{"02", "OY001"}, {"02", "G2101"}, {"03", "OY211"}, {"07", "B2710"}, {"07", "B2710"}});
    firstRound("P02", {{"02", "OY001"}, {"02", "Y1009"}, {"02", "B003018"}});
    // An item priced 0, one outside the lists, another kind type, a row out of use.
    firstRound("P03", {{"02", "Y1009"}, {"02", "L01003005"}, {"02", "LT001"}, {"02", "HC341"}, {"02", "ZZ001"},
                       {"01", "G2101"}});
    item("P03", "L0FB2570", "02", {{"USETYP", "N"}});
    // P03 would be a third examinee of OY001; without a price for 2024 the row is left out and 102
    // keeps its count of 2.
    item("P03", "OY001", "02", {{"EXAMYY", "2024"}});  // no price row for its year
    // A visit stamped with another claim, a line of another unit.
    visit("P07", {{"URQNUM", "202503100009"}});
    line("1", kGeneral, "P07");
    item("P07", "OY001", "02");
    visit("P08", {{"URQNUM", kGeneral}});
    // P08 is used by the last checks, which sum unit 25031002 and find its one OY001.
    line("1", kGeneral, "P08", "1", kDay, "25031002");
    item("P08", "OY001", "02");

    // Round "2" is set on the visit, its line and its items alike, because the three have to
    // agree.
    const auto secondRound = [&](const QString& p, ColumnTexts given) {
        visit(p, {{"URQNUM", kGeneral}, {"EXMSEQ", "2"}});
        line("1", kGeneral, p, "2");
        for (const auto& [name, code] : given)
            item(p, code, name, {{"EXMSEQ", "2"}});
    };
    // P04 has two items of kind type "07", LT016 and LT018, yet counts once in 210; with P05 that
    // makes 2 x 4500 = 9000. P06's LT016 has type "02", so it counts in 205 but not in 210.
    secondRound("P04", {{"02", "Y0008"}, {"02", "Y1010"}, {"07", "LT016"}, {"07", "LT018"}});
    secondRound("P05", {{"02", "Y0008"}, {"07", "LT016"}, {"03", "HC007"}});
    // Pair 202 counts Y0008 twice and Y1010 and Y1008 once each, 4 in all, but adds only 500 + 500
    // + 600 = 1600. The 400 of Y1008 goes into the total of 201 alone.
    secondRound("P06", {{"02", "Y1008"}, {"02", "LT016"}, {"02", "LT012"}, {"02", "OY001"}});

    QStringList fields;
    for (int n = 101; n <= 124; ++n)
        fields << QStringLiteral("CNT%1").arg(n) << QStringLiteral("AMT%1").arg(n);
    for (int n = 201; n <= 213; ++n)
        fields << QStringLiteral("CNT%1").arg(n) << QStringLiteral("AMT%1").arg(n);
    // The 24 first-round and 13 second-round pairs have two texts each and start at "0"; setFirst
    // and setSecond then put in what differs. The position comes from the number: 106 writes to
    // (106 - 101) x 2 = 10 and to 11.
    QStringList first = QList<QString>(48, "0");
    QStringList second = QList<QString>(26, "0");
    const auto setFirst = [&](int n, const QString& c, const QString& a) {
        first[(n - 101) * 2] = c;
        first[(n - 101) * 2 + 1] = a;
    };
    const auto setSecond = [&](int n, const QString& c, const QString& a) {
        second[(n - 201) * 2] = c;
        second[(n - 201) * 2 + 1] = a;
    };
    // The largest examinee count of the items, the sum of all their prices.
    setFirst(101, "2", "6800");
    setFirst(102, "2", "3600");  // OY211 counts, its price is not added
    setFirst(105, "1", "2000");
    // 40 for P02's B003018 and 60 for P03's L01003005. Each item has one examinee, so the largest
    // count is 1 although two people are behind the amount.
    setFirst(106, "1", "100");
    setFirst(109, "1", "100");  // two rows of one visit add two prices
    setFirst(124, "1", "700");
    // 201 and 202 add the examinees of their three items; 210 counts the
    // examinees of the cognitive items of kind type "07" at 4500 each.
    setSecond(201, "4", "15390");
    // The 15390 of 201 is made up of this 1600, the 400 of Y1008, and 200 + 3000 + 1100 + 9000 +
    // 90 from the pairs below.
    setSecond(202, "4", "1600");
    setSecond(204, "1", "200");
    setSecond(205, "3", "3000");
    setSecond(209, "1", "1100");
    setSecond(210, "2", "9000");
    setSecond(211, "1", "90");
    for (const QString& place : QStringList{"", "DO", "DN"}) {
        RIMREQUMT r;
        EXPECT_EQ(r.SumGeneralClaimUnit("1", kGeneral, kUnit, place), 1);
        EXPECT_EQ(fieldsOf(r, fields), (first + second).join('|'));
        EXPECT_TRUE(r.CNT131.isNull());
        RIMREQUMT totals;
        // The totals method fills 101 and 201 with the values the full sum gives them and leaves
        // CNT102 null.
        EXPECT_EQ(totals.SumGeneralClaimUnitTotals("1", kGeneral, kUnit, place), 1);
        EXPECT_EQ(fieldsOf(totals, {"CNT101", "AMT101", "CNT201", "AMT201"}), "2|6800|4|15390");
        EXPECT_TRUE(totals.CNT102.isNull());
    }
    // The other unit: one first-round examinee, no second round.
    RIMREQUMT other;
    EXPECT_EQ(other.SumGeneralClaimUnitTotals("1", kGeneral, "25031002"), 1);
    EXPECT_EQ(fieldsOf(other, {"CNT101", "AMT101", "CNT201", "AMT201"}), "1|1000|0|0");
    EXPECT_EQ(other.SumGeneralClaimUnit("1", kGeneral, "25031002"), 1);
    // A unit without a second-round visit reads zeros in its second-round pairs, not empty fields.
    EXPECT_EQ(fieldsOf(other, pairFields({101, 102, 201, 210})), "1|1000|1|1000|0|0|0|0");
}

TEST_P(ClaimExtraction, AnOralUnitCountsItsTwoItemsOfTheFirstRound)
{
    price("OY007", "3000");
    price("OY00701", "500");
    price("OY0079", "100");
    visit("P01", {{"TRQNUM", kOral}});
    line("5", kOral, "P01");
    item("P01", "OY007", "02");
    // This second row of P01 does not raise the count but adds its price: pair 101 reads 2
    // examinees and 3 x 3000 = 9000.
    item("P01", "OY007", "07");
    item("P01", "OY00701", "03");
    visit("P02", {{"TRQNUM", kOral}});
    line("5", kOral, "P02");
    item("P02", "OY007", "02");
    item("P02", "OY0079", "02");                         // begins with OY007, feeds no pair
    item("P02", "OY00701", "01");                        // another kind type
    item("P02", "OY00701", "02", {{"USETYP", "N"}});     // out of use
    visit("P03", {{"TRQNUM", kOral}, {"EXMSEQ", "2"}});  // a second-round line
    line("5", kOral, "P03", "2");
    item("P03", "OY007", "02", {{"EXMSEQ", "2"}});
    visit("P04", {{"URQNUM", kOral}});  // the general stamp, not the oral one
    line("5", kOral, "P04");
    item("P04", "OY007", "02");
    for (const QString& place : QStringList{"", "DN"}) {
        RIMREQUMT r;
        EXPECT_EQ(r.SumOralClaimUnit("5", kOral, kUnit, place), 1);
        EXPECT_EQ(fieldsOf(r, pairFields({101, 102})), "2|9000|1|500");
    }
}

TEST_P(ClaimExtraction, AUnitWithNothingToCountGivesZerosOrEmptyFields)
{
    // The visit is stamped for the general and the oral sums as well, so they stay at zero for
    // want of countable items, not for want of a stamp.
    visit("P01", {{"URQNUM", kCancer}, {"TRQNUM", kCancer}, {"CANTP1", "1"}, {"CANTP3", "1"}});
    line("3", kCancer, "P01");
    price("HA010", "10000");
    item("P01", "HA010", "02");
    struct Unit {
        const char *reqknd, *urqnum;
    };
    // In turn: a unit whose one visit has nothing to count, a unit without lines, no claim kind,
    // and no unit number.
    for (const Unit& u : {Unit{"3", "25031001"}, Unit{"3", "25039999"}, Unit{"", "25031001"}, Unit{"3", ""}}) {
        // One record goes through all five sums in turn; the last check needs the zeros the
        // earlier ones leave in CNT101.
        RIMREQUMT r;
        EXPECT_EQ(r.SumGeneralClaimUnit(u.reqknd, kCancer, u.urqnum), 1);
        QStringList all;
        for (int n = 101; n <= 124; ++n)
            all << QStringLiteral("CNT%1").arg(n) << QStringLiteral("AMT%1").arg(n);
        for (int n = 201; n <= 213; ++n)
            all << QStringLiteral("CNT%1").arg(n) << QStringLiteral("AMT%1").arg(n);
        // 74 is 24 + 13 pairs of two fields. General and oral sums give "0" when nothing counts,
        // whereas the cancer sections below give empty fields.
        EXPECT_EQ(fieldsOf(r, all), repeated("0", 74));
        EXPECT_EQ(r.SumGeneralClaimUnitTotals(u.reqknd, kCancer, u.urqnum), 1);
        EXPECT_EQ(r.SumOralClaimUnit(u.reqknd, kCancer, u.urqnum), 1);
        EXPECT_EQ(fieldsOf(r, pairFields({101, 102, 201})), "0|0|0|0|0|0");
        // Every CANTP "1": neither cancer section counts.
        EXPECT_EQ(r.SumStomachCancerClaimWithY1012(u.reqknd, kCancer, u.urqnum, "0"), 1);
        EXPECT_EQ(fieldsOf(r, pairFields({111, 112, 121, 122, 131, 132, 141, 150})), repeated("", 16));
        EXPECT_EQ(r.SumColonCancerClaim(u.reqknd, kCancer, u.urqnum, "0"), 1);
        EXPECT_EQ(fieldsOf(r, pairFields({311, 312, 321, 360})), repeated("", 8));
        EXPECT_EQ(r.CNT101.text(), "0");  // the oral sums stay
    }
}

// ---- Stomach and colon sections -------------------------------------------------

class CancerSections : public ClaimExtraction {
protected:
    void SetUp() override
    {
        ClaimExtraction::SetUp();
        if (!ready())
            return;
        // The companions L757639 and L757669 have a price of 4000 here, but the tier sums take the
        // add-on argument instead: with add-on "0" the 4000 is gone from the amounts.
        for (auto [code, amount] : {std::pair{"HA010", "10000"}, {"SE7611", "15"}, {"Y1012", "1500"},
                                    {"L555481", "25000"}, {"L555482", "30000"}, {"L555483", "35000"},
                                    {"L555484", "40000"}, {"L757639", "4000"}, {"L757669", "4000"},
                                    {"LD15B0651", "5000"}, {"HA032", "15"}})
            price(code, amount);
        const QString before = QStringLiteral("20100630");
        // One visit for each row of the share rule, in each section.
        cancerVisit("P01", {{"CANTP1", "2"}, {"CANTP3", "3"}});
        // Both companions are there, so L555482 counts in both sections: whole in 143 as 30000 +
        // 4000 = 34000, and reduced in 354 as 34000 x 0.9 = 30600.
        items("P01", {"HA010", "Y1012", "L555482", "L757639", "L757669"});
        added("P01", "L555482", "2");
        item("P01", "HA010", "02", {{"ORDDAT", "20250311"}});  // another day
        // The share is set per section: P02's HA010 and SE7611 are reduced to 9000 and 13.5 for
        // the stomach, while its HA032 stays at 15 for the colon.
        cancerVisit("P02", {{"CANTP1", "3"}, {"CANTP3", "2"}});
        items("P02", {"HA010", "SE7611", "Y1012", "HA032"});
        // With a health-centre code HEALTP decides, and "Y" makes type "3" full, so P03's SE7611
        // is the 15 of 131. CANTP3 "1" still keeps its HA032 out of the colon.
        cancerVisit("P03", {{"HEALCD", "H1"}, {"HEALTP", "Y"}, {"CANTP1", "3"}, {"CANTP3", "1"}});
        items("P03", {"SE7611", "HA032"});
        cancerVisit("P04", {{"HEALCD", "H1"}, {"HEALTP", "N"}, {"CANTP1", "2"}, {"CANTP3", "3"}});
        // Two rows of HA010 at 9000 each: with P02's 9000, pair 122 shows two examinees and 27000.
        items("P04", {"HA010", "HA010", "HA032"});
        cancerVisit("P05", {{"CANTP1", "1"}});
        items("P05", {"HA010", "HA032"});
        cancerVisit("P06", {{"HEALCD", "  "}, {"HEALTP", "Y"}, {"CANTP1", "3"}});  // a blank code is none
        // Were the blank code taken as a health centre, HEALTP "Y" would make this item full and
        // 131 would read 2/30.
        items("P06", {"SE7611"});
        // Tier items of visits examined before the tier date take the fixed prices.
        cancerVisit("P07", {{"CANTP1", "3"}, {"EXMDAT", before}, {"ORDDAT", before}});
        // The fixed price of L555482 is 27250 instead of the stored 30000, so 144 reads (27250 +
        // 4000) x 0.9 = 28125.
        items("P07", {"L555482", "L757639"}, before);
        item("P07", "L757639", "02", {{"EXMDAT", before}, {"ORDDAT", before}, {"USETYP", "N"}});
        added("P07", "L555482", "4", before);
        cancerVisit("P08", {{"CANTP1", "2"}, {"CANTP3", "2"}, {"EXMDAT", before}, {"ORDDAT", before}});
        // P08 adds 27250 + 4000 = 31250 to P01's 34000, which makes the 65250 of 143. It has no
        // L757669, so the colon takes its LD15B0651 but not its tier item.
        items("P08", {"L555482", "L757639", "LD15B0651"}, before);
        added("P08", "L555482", "2", before);
        cancerVisit("P11", {{"CANTP3", "3"}, {"EXMDAT", before}, {"ORDDAT", before}});
        // The fixed price of L555483 is 33570, so 356 reads (33570 + 4000) x 0.9 = 33813.
        items("P11", {"L555483", "L757669"}, before);
        added("P11", "L555483", "2", before);
        // Tier items not claimed: paid by the examinee, not added, no companion.
        cancerVisit("P09", {{"CANTP1", "2"}, {"CANTP3", "2"}});
        // L555481 has added type "1" and L555483 has no added row, so neither counts although the
        // stomach companion is there.
        items("P09", {"L555481", "L555483", "L757639"});
        added("P09", "L555481", "1");
        cancerVisit("P12", {{"CANTP1", "2"}, {"CANTP3", "2"}});
        // An added row of type "2" is not enough by itself: P12 has neither companion.
        items("P12", {"L555484"});
        added("P12", "L555484", "2");
        // A second-round line, a visit of another claim.
        visit("P10", {{"URQNUM", kCancer}, {"EXMSEQ", "2"}, {"CANTP1", "2"}});
        line("3", kCancer, "P10", "2");
        item("P10", "HA010", "02", {{"EXMSEQ", "2"}});
        visit("P13", {{"URQNUM", "202503100009"}, {"CANTP1", "2"}, {"CANTP3", "2"}});
        line("3", kCancer, "P13");
        items("P13", {"HA010", "HA032"});
    }
    void cancerVisit(const QString& p, ColumnTexts given)
    {
        // The claim line has to carry the date of its visit, so an EXMDAT among the given values
        // is looked up here. Otherwise the line of P07 would say kDay while its visit says
        // 20100630.
        QString exmdat = kDay;
        for (const auto& [name, value] : given)
            if (QLatin1String(name) == QLatin1String("EXMDAT"))
                exmdat = value;
        IMRESVMTRow r = rowOf<IMRESVMTRow>({{"PATNUM", p}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                            {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"STATUS", "D"},
                                            {"URQNUM", kCancer}, {"EXAMYY", "2025"}});
        // The given values are laid over the defaults, so a caller can replace a date and add the
        // CANTP columns in one list.
        store(setColumns(r, given));
        line("3", kCancer, p, "1", exmdat);
    }
    void items(const QString& p, std::initializer_list<const char*> codes, const QString& day = kDay)
    {
        // Both dates move with the visit, since an item ordered on another day is not counted, as
        // the extra HA010 row of P01 shows.
        for (const char* c : codes)
            item(p, c, "04", {{"EXMDAT", day}, {"ORDDAT", day}});
    }
    // "n:count/amount" of each pair.
    static QString sums(const RIMREQUMT& r, std::initializer_list<int> numbers)
    {
        // The count and the amount are filled in by one call to arg(), so a text put in for the
        // first is not searched for the marker of the second.
        QStringList out;
        for (int n : numbers)
            out << QStringLiteral("%1:%2/%3").arg(n).arg(r.field(QStringLiteral("CNT%1").arg(n))->text(),
                                                      r.field(QStringLiteral("AMT%1").arg(n))->text());
        return out.join(' ');
    }
};

TEST_P(CancerSections, TheStomachSectionCountsEachItemAtTheShareOfItsVisit)
{
    struct Case {
        const char* addOn;
        bool withY1012;
        QString expected;
    };
    // Neither the add-on price nor the choice of Y1012 touches these pairs, so the four cases
    // share them.
    const QString rest = " 121:1/10000 122:2/27000 131:1/15 132:2/27 141:0/0 142:0/0";
    const QString noTiers = " 145:0/0 146:0/0 147:0/0 148:0/0 149:0/0 150:0/0";
    // Going from add-on 4000 to 0 takes 2 x 4000 off 143 and 4000 x 0.9 = 3600 off 144, so the
    // add-on is reduced together with the tier price. The case " 0" shows that a leading blank is
    // accepted.
    const std::vector<Case> cases = {
        {"4000", false, "111:0/0 112:0/0" + rest + " 143:2/65250 144:1/28125" + noTiers},
        {"4000", true, "111:1/1500 112:1/1350" + rest + " 143:2/65250 144:1/28125" + noTiers},
        {"0", false, "111:0/0 112:0/0" + rest + " 143:2/57250 144:1/24525" + noTiers},
        {" 0", true, "111:1/1500 112:1/1350" + rest + " 143:2/57250 144:1/24525" + noTiers},
    };
    for (const Case& c : cases)
        for (const QString& place : QStringList{"", "DO", "DN"}) {
            RIMREQUMT r;
            EXPECT_EQ(c.withY1012 ? r.SumStomachCancerClaimWithY1012("3", kCancer, kUnit, c.addOn, place)
                                  : r.SumStomachCancerClaim("3", kCancer, kUnit, c.addOn, place),
                      1);
            EXPECT_EQ(sums(r, {111, 112, 121, 122, 131, 132, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150}), c.expected) << c.addOn << " " << c.withY1012;
            EXPECT_TRUE(r.CNT311.isNull());
        }
}

TEST_P(CancerSections, TheColonSectionCountsItsOwnItemsAndTheTiersOfItsCompanion)
{
    struct Case {
        const char* addOn;
        bool withY1012;
        QString expected;
    };
    // P08's LD15B0651 is the 5000 of 321, P02's HA032 the 15 of 331 and P04's HA032 the 13.5 of
    // 332.
    const QString priced = " 321:1/5000 322:0/0 331:1/15 332:1/13.5 341:0/0 342:0/0 351:0/0 352:0/0 353:0/0";
    const QString later = " 357:0/0 358:0/0 359:0/0 360:0/0";
    // With add-on 0 the amounts are 30000 x 0.9 = 27000 and 33570 x 0.9 = 30213. Pairs 353 and 355
    // stay at zero because the two tier items counted, those of P01 and P11, both belong to
    // reduced visits.
    const std::vector<Case> cases = {
        {"4000", false, "311:0/0 312:0/0" + priced + " 354:1/30600 355:0/0 356:1/33813" + later},
        {"4000", true, "311:1/1500 312:1/1350" + priced + " 354:1/30600 355:0/0 356:1/33813" + later},
        {"0", true, "311:1/1500 312:1/1350" + priced + " 354:1/27000 355:0/0 356:1/30213" + later},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        EXPECT_EQ(c.withY1012 ? r.SumColonCancerClaimWithY1012("3", kCancer, kUnit, c.addOn)
                              : r.SumColonCancerClaim("3", kCancer, kUnit, c.addOn),
                  1);
        EXPECT_EQ(sums(r, {311, 312, 321, 322, 331, 332, 341, 342, 351, 352, 353, 354, 355, 356, 357, 358, 359, 360}), c.expected) << c.addOn << " " << c.withY1012;
        EXPECT_TRUE(r.CNT121.isNull());
    }
}

TEST_P(CancerSections, AnAddOnPriceThatIsNoWholeNumberIsRefusedBeforeAnythingRuns)
{
    RIMREQUMT r;
    // The record gets good sums first, so that the checks at the end can tell that a refused call
    // leaves them as they were.
    ASSERT_EQ(r.SumStomachCancerClaim("3", kCancer, kUnit, "4000"), 1);
    ASSERT_EQ(r.SumColonCancerClaim("3", kCancer, kUnit, "4000"), 1);
    using Call = int (RIMREQUMT::*)(const QString&, const QString&, const QString&, const QString&, const QString&);
    // The four methods share one signature, so one loop covers them. The place has to be passed as
    // {} because its default does not apply through a member pointer.
    for (Call call : {&RIMREQUMT::SumStomachCancerClaim, &RIMREQUMT::SumStomachCancerClaimWithY1012,
                      &RIMREQUMT::SumColonCancerClaim, &RIMREQUMT::SumColonCancerClaimWithY1012})
        for (const char* bad : {"", " ", "4000.5", "1e3", "4천", "abc"})
            EXPECT_THROW((r.*call)("3", kCancer, kUnit, bad, {}), db::ConversionError) << bad;
    EXPECT_EQ(r.AMT143.text(), "65250");
    EXPECT_EQ(r.AMT356.text(), "33813");
}

QVS_BOTH_ENGINES(ClaimExtraction);
// GoogleTest treats a derived fixture as a suite of its own, so CancerSections needs this line
// besides that of its base, and the tests of ClaimExtraction are not run again for it.
QVS_BOTH_ENGINES(CancerSections);
