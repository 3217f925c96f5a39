/*
 * Runs the load, save, delete and list functions against real tables, on both database engines.
 * Each test puts in the rows it needs, calls the function and then reads the tables back with
 * plain SQL, so a wrong write cannot hide behind the loader. One fixture covers a single visit
 * with its answers, results and findings; the other covers the visit list with its customers and
 * code names. The header sorting test at the end needs no database.
 */
#include "records/clinical/RIMOBBRMT.h"
#include "records/clinical/RIMOBBRNT.h"
#include "screens/outpatient/TQVC080F1Rules.h"
#include "support/DbFixture.h"

using namespace vc080;

namespace {

// The key columns of the one visit used by CareStore, written without outer braces so that further
// columns can follow in the same list. A macro is used because a bare run of braced pairs cannot
// be stored in a variable.
#define CARE_KEY                                                                                          \
    {"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, \
        {"ORDDAT", "20250310"}

// The same visit as the functions under test receive it. Its key must match CARE_KEY value for
// value, or the loader would look for a visit that has no rows.
const CareVisit kCare{{"P1", "20250310", "1", "1", "01", "1"}, "20250310", "800101-1000000"};

}  // namespace

// Fixture for a single visit. Its helpers write one exam item, count a table and read back one
// value.
class CareStore : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMPOL00T", "IMPOLL7T", "IMOBBQMT", "IMOBBRMT", "IMOBBRNT", "IMORESLT", "IMEXAMMT",
                "QVSITEMT", "IMOCODMT", "IMJUDGMT", "IMJUDGNT", "IMRESVPT", "IMOCODET", "IMPOLL1T"};
    }
    void SetUp() override
    {
        // The base has to run first, since ready() is asked after it. A return or skip inside the
        // base ends only that function, so without the check below this body would go on to the
        // settings.
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
    }
    // Writes a result together with the catalogue row that names it and holds its limits. Both
    // sexes get the same limits, so marks in these tests do not depend on the sex passed to the
    // loader. The order number places the item in both tables.
    static void item(const char* code, const char* name, const char* result, const char* type, const char* lo,
                     const char* hi, int order)
    {
        put("IMEXAMMT", {CARE_KEY, {"ORDNUM", QString::number(order)}, {"EXMCOD", code}, {"USETYP", "Y"}, {"EXAMYY", "2025"},
                         {"RESLT1", result}, {"RSLTYP", type}});
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNME", QString::fromUtf8(name)}, {"EXMNMK", QString::fromUtf8(name)}, {"CHATYP", "Y"},
                         {"PRNGRP", "01"}, {"PRNSEQ", QString::number(order)}, {"MALELP", lo}, {"MALEHP", hi},
                         {"FELELP", lo}, {"FELEHP", hi}});
    }
    // Counts the whole table, not just this visit, so a row written under a wrong key shows up
    // too.
    static int rows(const char* table) { return count("QVSOCSD", QLatin1String(table)); }
    // Gives the first value found. No row at all reads as empty text, just like an empty column,
    // so a test that expects "" does not prove that the row exists.
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
};

// Fills every source of a visit once, then checks that loading combines them and leaves the tables
// as they were.
TEST_P(CareStore, LoadReadsAnswersWithFallbackAndResultsAndWritesNothing)
{
    put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "01"}, {"DTLSEQ", "1"}});
    // The empty QUE012 is padded to seven times "no". The fourth digit of "22212" is the "1" that
    // sets the diabetes flag.
    put("IMPOL00T", {CARE_KEY, {"QUE011", "1"}, {"QUE012", ""}, {"QUE021", "22212"}, {"QUE031", "2"}, {"QUE041", "3"},
                     {"QUE051", "2"}, {"QUE061", "818"}});
    put("IMOBBQMT", {CARE_KEY, {"QUE071", ""}, {"QUE081", "1213"}, {"QUE091", ""}, {"QUE101", "Y"}, {"JUGCOD", "J0002"},
                     {"RLTTXT", "야간작업 제한"}});
    // These digits stand in for the empty QUE091 above: eleven times "3" gives item 2 for every
    // nutrition question.
    put("IMPOLL7T", {CARE_KEY, {"QUETYP", "9"}, {"QUEVAL", "33333333333"}});
    item("HA001", "신장", "170.04", "D", "", "", 1);
    item("HA002", "체중", "65.06", "D", "", "", 2);
    item("CIRABD", "허리둘레", "85", "D", "", "", 3);
    item("L0KC2411", "총콜레스테롤", "250", "D", "0", "199", 4);
    item("L010041", "원주", "10", "D", "", "", 5);
    // This row has no catalogue entry and is not marked as used, so it adds no grid line. Its text
    // is still picked up for the ECG field.
    put("IMEXAMMT", {CARE_KEY, {"ORDNUM", "6"}, {"EXMCOD", "E6541"}, {"USETYP", "N"}, {"RESLT2", "동성리듬"}});

    const CareLoad l = LoadCareVisit(kCare, "M", "45");
    EXPECT_TRUE(l.hasGeneral && l.hasOutpatient);
    EXPECT_EQ(l.faults, QStringList{});
    EXPECT_EQ(l.general.diagnosed, (std::array<int, 7>{{0, 1, 1, 1, 1, 1, 1}}));
    EXPECT_EQ(l.general.medication, (std::array<int, 7>{{1, 1, 1, 1, 1, 1, 1}}));
    EXPECT_TRUE(l.general.diabetesInFamily);
    EXPECT_EQ(l.outpatient.pastDisease, 1);
    EXPECT_EQ(l.outpatient.nutrition[10], 2);  // from IMPOLL7T
    EXPECT_TRUE(l.outpatient.workConditions[0]);
    EXPECT_FALSE(l.outpatient.workConditions[8]);
    EXPECT_EQ(l.outpatient.fitness, 1);
    EXPECT_EQ(l.physicianRemark, "야간작업 제한");
    ASSERT_EQ(l.results.lines.size(), 5);
    // 250 is above the upper limit of 199.
    EXPECT_EQ(l.results.lines[3].mark, "▶");
    EXPECT_EQ(l.results.lines[3].reference, "0~199");
    EXPECT_EQ(l.measures.bmi, "22.5");
    EXPECT_EQ(l.measures.waistInches, "33.5");
    EXPECT_TRUE(l.castCounts);
    EXPECT_EQ(l.ecgText, "동성리듬");
    EXPECT_FALSE(l.hasSheetRow || l.hasRiskRow);
    // The answer row put in above is still the only one, and the tables that a save would fill are
    // empty. The last check looks at an exam row, whose RESLT2 must also be unchanged.
    EXPECT_EQ(rows("IMOBBQMT"), 1);
    EXPECT_EQ(rows("IMORESLT") + rows("IMOBBRMT") + rows("IMOBBRNT"), 0);
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'HA001'"), "");
}

// Follows one visit through insert, update and delete. SaveCareVisit returns true when it inserted
// the visit and false when it updated it.
TEST_P(CareStore, SaveInsertsThenUpdatesAndDeleteSticks)
{
    CareSave s;
    s.answers.pastDisease = 0;
    s.answers.nutrition.fill(0);
    s.answers.fitness = 2;
    // The days add up to 7 + 3 = 10, stored below in RSLT02; the unanswered question adds nothing.
    s.activity = {{7, 3, kNone}};
    s.physicianRemark = " 추적 관찰 ";
    IMORESLTRow risk;
    risk.RSLT51 = "저위험";
    s.onsetRisk = risk;
    EXPECT_TRUE(SaveCareVisit(kCare, s));
    EXPECT_EQ(value("SELECT QUE091 FROM IMOBBQMT"), "11111111111");
    EXPECT_EQ(value("SELECT RSLT01 FROM IMOBBQMT"), "35");
    EXPECT_EQ(value("SELECT RSLT02 FROM IMOBBQMT"), "10");
    EXPECT_EQ(value("SELECT JUGCOD FROM IMOBBQMT"), "J0003");
    EXPECT_EQ(value("SELECT RLTTXT FROM IMOBBQMT"), "추적 관찰");
    EXPECT_EQ(value("SELECT RSLT51 FROM IMORESLT"), "저위험");
    // The sheet and risk tables get their rows on the first save, although neither a sheet text
    // nor risk texts were set.
    EXPECT_EQ(rows("IMOBBRMT") + rows("IMOBBRNT"), 2);

    // a second save from the result sheet's second page updates and writes RLTTX2 only
    s.answers.fitness = 0;
    // The sheet number picks the column for the text, so page 2 lands in the second place of
    // sheetTexts and the other three stay empty.
    s.sheetNumber = 2;
    s.sheetText = "혈압 관리";
    s.riskTexts = std::array<QString, 7>{{"a", "b", "c", "d", "e", "f", "g"}};
    risk.RSLT51 = "중등도위험";
    s.onsetRisk = risk;
    EXPECT_FALSE(SaveCareVisit(kCare, s));
    // Still one row per table: the second save found the first one's rows by key and did not add
    // to them.
    EXPECT_EQ(rows("IMOBBQMT"), 1);
    EXPECT_EQ(rows("IMORESLT"), 1);
    EXPECT_EQ(value("SELECT JUGCOD FROM IMOBBQMT"), "J0001");
    EXPECT_EQ(value("SELECT RSLT51 FROM IMORESLT"), "중등도위험");
    const CareLoad l = LoadCareVisit(kCare, "M", "45");
    EXPECT_EQ(l.sheetTexts, (std::array<QString, 4>{{"", "혈압 관리", "", ""}}));
    EXPECT_EQ(l.riskTexts[6], "g");

    // Deleting clears all four tables that a save writes. The load afterwards must cope with a
    // visit that has no rows and must not bring them back.
    DeleteCareVisit(kCare);
    EXPECT_EQ(rows("IMOBBQMT") + rows("IMORESLT") + rows("IMOBBRMT") + rows("IMOBBRNT"), 0);
    LoadCareVisit(kCare, "M", "45");  // the reload creates nothing
    EXPECT_EQ(rows("IMOBBQMT") + rows("IMORESLT") + rows("IMOBBRMT") + rows("IMOBBRNT"), 0);
}

// The four tables are saved as a unit: when one write fails, the exception reaches the caller and
// the writes before it are undone.
TEST_P(CareStore, AFailingSaveLeavesNothingWritten)
{
    CareSave s;
    s.riskTexts = std::array<QString, 7>{{"a"}};
    IMORESLTRow risk;
    // The bad value has to sit in the last write. If an earlier one failed, the empty tables would
    // say nothing about undoing the others.
    risk.RSLT61 = QString(40, u'9');  // wider than the column: the last write fails
    s.onsetRisk = risk;
    EXPECT_ANY_THROW(SaveCareVisit(kCare, s));
    EXPECT_EQ(rows("IMOBBQMT") + rows("IMORESLT") + rows("IMOBBRMT") + rows("IMOBBRNT"), 0);
}

// Three parts share the setup: reading text results, saving a composed text into its item, and
// building the findings list.
TEST_P(CareStore, TextResultsAndFindingsGrids)
{
    put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "01"}, {"DTLSEQ", "1"}});
    item("T100", "심전도", "", "T", "", "", 1);
    // item() fills only RESLT1, while text results are read from RESLT2. The line break in the
    // value appears as "/" in the grid.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :T WHERE EXMCOD = 'T100'",
         {{"T", db::Value::fromText("동성리듬\n정상")}});
    item("OY116", "유해인자 설문", "", "T", "", "", 2);
    // Filled by the call with the composed texts by item code; the plain ECG item is not in it.
    QHash<QString, QString> composed;
    const QList<TextResultLine> texts = LoadTextResults(kCare, composed);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].name, "심전도");
    EXPECT_EQ(texts[0].text, "동성리듬/정상");
    EXPECT_EQ(texts[1].text, "");  // no special questionnaire: an empty composed text
    EXPECT_EQ(composed, (QHash<QString, QString>{{"OY116", ""}}));

    // the save writes the composed text into the item's row only
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = 'old' WHERE EXMCOD = 'OY116'");
    CareSave s;
    // OY210 has no exam row in this visit. Its text is dropped without an error, and the count of
    // two below shows that no row is created for it.
    s.composedTexts = {{"OY116", "소음(93.8%)"}, {"OY210", "간(40%)"}};
    SaveCareVisit(kCare, s);
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'OY116'"), "소음(93.8%)");
    EXPECT_EQ(rows("IMEXAMMT"), 2);

    put("IMOCODMT", {{"GRPCOD", "WOK"}, {"DTLCOD", "W1"}, {"DTLNME", "가능"}});
    put("IMOCODMT", {{"GRPCOD", "DIS"}, {"DTLCOD", "D1"}, {"DTLNME", "고혈압"}});
    // Goes in before J2 but comes out second, so the list is ordered by the type and not by
    // insertion or code. R9 has no entry among the code names.
    put("IMJUDGMT", {CARE_KEY, {"JUGCOD", "J1"}, {"JUGNME", "혈압 높음"}, {"JUGTYP", "D2"}, {"WOKCOD", "W1"},
                     {"DISCOD", "D1"}, {"RELCOD", "R9"}});
    put("IMJUDGMT", {CARE_KEY, {"JUGCOD", "J2"}, {"JUGNME", "소음성 난청"}, {"JUGTYP", "D1"}});
    // Type "1" rows become the agents of the finding and type "2" rows its after-care, each joined
    // with "+". After-care names lose their inner spaces, and M2 comes out before M1, so the order
    // is not that of the codes.
    put("IMJUDGNT", {CARE_KEY, {"JUGCOD", "J2"}, {"NOXTYP", "1"}, {"NOXCOD", "N1"}, {"NOXNME", "소음"}});
    put("IMJUDGNT", {CARE_KEY, {"JUGCOD", "J2"}, {"NOXTYP", "1"}, {"NOXCOD", "N2"}, {"NOXNME", "진동"}});
    put("IMJUDGNT", {CARE_KEY, {"JUGCOD", "J2"}, {"NOXTYP", "2"}, {"NOXCOD", "M1"}, {"NOXNME", "청력 재검"}});
    put("IMJUDGNT", {CARE_KEY, {"JUGCOD", "J2"}, {"NOXTYP", "2"}, {"NOXCOD", "M2"}, {"NOXNME", "보호구 착용"}});
    const QList<FindingLine> f = LoadFindings(kCare);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].name, "소음성 난청");  // "D1" ranks above "D2"
    EXPECT_EQ(f[0].agents, "소음+진동");
    EXPECT_EQ(f[0].afterCare, "보호구착용+청력재검");
    EXPECT_EQ(f[1].fitness, "가능");
    EXPECT_EQ(f[1].disease, "고혈압");
    EXPECT_EQ(f[1].related, "");  // a code without a name stays empty
}

// TEST_P bodies run only through an instantiation like this one, which repeats each of them for
// both engines.
QVS_BOTH_ENGINES(CareStore);

// Fixture for the visit list, where several patients share one date and differ in customer, status
// and questionnaire.
class CareList : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMPOL00T", "IMOCODMT"}; }
    // Writes a reservation and its patient, and the questionnaire only on request. The last
    // character of the patient number completes RESNO, so numbers used in one test should end
    // differently.
    static void visit(const char* patnum, const char* name, const char* custcd, const char* status, bool questionnaire)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", status},
                         {"CUSTCD", custcd}, {"JUGDOT", "D01"}});
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", QString::fromUtf8(name)}, {"RESNO", "800101100000" + QString::fromLatin1(patnum).right(1)}});
        if (questionnaire)
            put("IMPOL00T", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}});
    }
};

// Four visits go in and two come out: a visit is listed when it has a questionnaire and has got
// past the reservation. P3 and P4 each miss one of these, so neither condition can hide behind the
// other.
TEST_P(CareList, ListsQuestionnaireVisitsWithCodeNamesAndThePartnerFilter)
{
    put("IMCUSTMT", {{"CUSTCD", "H0001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나상사"}, {"CSTCD3", "M0001"}});
    put("IMCUSTMT", {{"CUSTCD", "H0002"}, {"CUSTYP", "1"}, {"CUSTNM", "다라전자"}});
    put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}});
    put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D01"}, {"DTLNME", "김의사"}});
    visit("P1", "가", "H0001", "B", true);
    visit("P2", "나", "H0002", "D", true);
    visit("P3", "다", "H0001", "B", false);  // no health questionnaire
    visit("P4", "라", "H0001", "A", true);   // reserved only

    ListFilter f{.fromDate = "20250301", .toDate = "20250331"};
    f.sortKey = "PNO";
    f.direction = "A";
    const QList<ListRow> all = ListCareVisits(f);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].key.PATNUM, "P1");
    EXPECT_EQ(all[0].kndName, "일반");
    EXPECT_EQ(all[0].sbkName, "");  // a code without a name stays empty
    EXPECT_EQ(all[0].doctorName, "김의사");
    EXPECT_EQ(all[1].CUSTNM, "다라전자");

    // H0001 carries M0001 in CSTCD3, and that code replaces its own. With the partner flag set the
    // filter matches this shared code, so P2, whose customer has none, drops out.
    f.CUSTCD = PartnerCodeOf("H0001");
    EXPECT_EQ(f.CUSTCD, "M0001");
    f.partner = true;
    const QList<ListRow> partner = ListCareVisits(f);
    ASSERT_EQ(partner.size(), 1);
    EXPECT_EQ(partner[0].key.PATNUM, "P1");
    EXPECT_EQ(PartnerCodeOf("H0002"), "H0002");  // no partner code: its own
}

// Columns 2 and 3 can be sorted, and others return false and change nothing. The direction belongs
// to the list and not to a column: moving from column 2 to 3 turns "A" into "D" instead of
// starting again at "A".
TEST(CareListSort, HeaderClicksSetTheKeyAndFlipTheSharedDirection)
{
    QString key = "ORD", direction = "D";
    EXPECT_TRUE(SortByHeader(2, key, direction));
    EXPECT_EQ(key, "PNO");
    EXPECT_EQ(direction, "A");
    EXPECT_TRUE(SortByHeader(3, key, direction));
    EXPECT_EQ(key, "PNM");
    EXPECT_EQ(direction, "D");
    EXPECT_FALSE(SortByHeader(4, key, direction));
    EXPECT_FALSE(SortByHeader(0, key, direction));
    EXPECT_EQ(key, "PNM");
    EXPECT_EQ(direction, "D");
}

QVS_BOTH_ENGINES(CareList);
