// The examinee, results, symptom, past-illness, claim and questionnaire tabs of
// the transmission screen loaded without a window, and the saves of the examinee,
// finding and symptom tabs writing only what was changed, each in one transaction.
#include "TransmissionFixture.h"
#include "platform/db/Errors.h"
#include "records/claims/IIMEXAMIT.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/claims/TransmissionRules.h"
#include "screens/claims/TransmissionTabs.h"

using namespace claimtest;

// The stored rows serve all tabs at once, so a changed amount, code or name in the set-up can
// alter the expectations of several tests.
class TransmissionTabsLoad : public TransmissionTest {
protected:
    // Builds on the workplaces and visits of the base data and adds what the tabs need: master
    // items, results, a stored code, hazard packages and questionnaire answers. It leaves before
    // any SQL when the database is not ready.
    void SetUp() override
    {
        TransmissionTest::SetUp();
        if (!ready())
            return;
        twoWorkplaces();
        // Package S0107 makes the first round of P01 a life-transition visit, which the examinee
        // tab flags and the amount of G2101 depends on.
        exec("QVSOCSD", "UPDATE IMRESVMT SET PKGCOD = 'S0107' WHERE PATNUM = 'P01' AND EXMSEQ = '1'");
        exec("QVSOCSD", "UPDATE IMPATBAT SET JOBTYP = '2', DEPTNM = '생산', ADDRS1 = '서울', ADDRS2 = '1번지' "
                        "WHERE PATNUM = 'P01'");
        masterItem("T01", "0", {{"INSCOD", "IT01"}, {"RSLTYP", "T"}});
        masterItem("C01", "700", {{"INSCOD", "IC01"}, {"RSLTYP", "D"}, {"INSCD2", "GRC"}});
        masterItem("OY001", "0");
        masterItem("OY051", "0");
        examItem("P01", "1", "T01", "01", {{"RESLT2", "흉부 이상 없음"}});
        examItem("P01", "1", "C01", "01", {{"RESLT1", "5"}});
        // The master price is 5000 and INSAMT 1200. The results tab is expected to show the
        // difference, 3800, for this visit.
        masterItem("G2101", "5000", {{"INSCOD", "IG2101"}, {"RSLTYP", "D"}, {"INSAMT", "1200"}});
        examItem("P01", "1", "G2101", "02", {{"RESLT1", "1"}});
        // The two symptom items belong to P01 and the past-illness item OY051 to P02, so each tab
        // can be seen to leave the other's items out.
        examItem("P01", "1", "OY001", "01", {{"SPCOD2", "S1"}, {"RESLT2", "두통"}});
        examItem("P02", "1", "OY051", "01", {{"SPCOD2", "H9"}});
        exec("QVSOCSD", "UPDATE IMEXAMMT SET SPCOD2 = 'S2', RESLT2 = '기침' WHERE PATNUM = 'P01' AND EXMCOD = 'OY211'");
        // The code C2 is tied to the result through patient, dates, round and item code C01. The
        // results tab takes its name "경계" and grade 2 from this row.
        IMEXAMITRow stored{.PATNUM = "P01", .ORDDAT = kDay, .EXMCOD = "C01", .JUGCOD = "C2", .JUGTYP = "2",
                           .JUGNME = "경계", .EXMDAT = kDay, .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01",
                           .EXMSEQ = "1"};
        IIMEXAMIT().Insert(stored);
        // The path from a visit to its hazard names has three steps: the visit's package, the
        // group of that package for the year, and the name of the group. N1 leads to G1 and N2 to
        // G2, and a missing link would leave the claim cells empty.
        store(rowOf<IMPAKGMTRow>({{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "N1"}, {"GRPTYP", "G1"}}));
        store(rowOf<IMPAKGMTRow>({{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "N2"}, {"GRPTYP", "G2"}}));
        code("NOX", "G1", "소음 작업");
        code("NOX", "G2", "분진");
        // Two packages on the same visit are what makes the claim tab join several groups into one
        // cell.
        for (const char* pkg : {"N1", "N2"})
            store(rowOf<IMRESVPTRow>({{"PATNUM", "P01"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGTYP", "01"},
                                      {"ORDDAT", kDay}, {"EXAMYY", "2025"}}));
        // The four digits are a pair of two-digit codes. Q1 has the higher pair, 0203, and an
        // empty answer, so both the ordering and the default value show up in the expected rows.
        code("QUS", "Q1", "허리", {{"DTLTYP", "0203"}});
        code("QUS", "Q2", "목", {{"DTLTYP", "0105"}});
        for (const auto& [quecod, queval] : {std::pair{"Q1", ""}, std::pair{"Q2", "3"}})
            store(rowOf<IMPOLL1TRow>({{"PATNUM", "P01"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"QUECOD", quecod},
                                      {"QUEVAL", queval}}));
    }
    // Joins just the cells under test, which keeps the expectations readable on rows of 64 cells.
    // An index past the end yields an empty text.
    static QString cellsAt(const QStringList& cells, std::initializer_list<int> at)
    {
        QStringList out;
        for (int c : at)
            out << cells.value(c);
        return out.join('|');
    }
    // EDTDAT is included so that a save which changes no data but still stamps the row is noticed.
    static QStringList patients()
    {
        return column("QVSOCSD", "SELECT PATNUM || ':' || COALESCE(JOBTYP, '') || ':' || COALESCE(DEPTNM, '') || ':' || "
                                 "COALESCE(IPSADT, '') || ':' || COALESCE(JNIPDT, '') || ':' || COALESCE(ADDRS1, '') || "
                                 "':' || COALESCE(ADDRS2, '') || ':' || COALESCE(EDTDAT, '') FROM IMPATBAT ORDER BY PATNUM");
    }
};

// P02 has no stored job type, yet cell 16 shows 3, and its transfer date cell repeats the hire
// date 20120101. P01 has job type 2 stored and is shown as 3 too, so the cell is not the column's
// own value.
TEST_P(TransmissionTabsLoad, TheExamineeTabShowsTheKindsFlagsAndDerivedCells)
{
    const QList<trx::ExamineeLine> lines = trx::LoadExaminees(period(), "H0001");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].cells.size(), 64);
    // Number, date, care code, workplace numbers, resident number, name; kinds
    // 02/01/09/11, claim flag, job type, department, hire and transfer dates,
    // year, addresses, pocket, second round, life-transition and subsidy flags.
    const std::initializer_list<int> at = {0, 1, 2, 3, 6, 7, 10, 11, 12, 13, 15, 16, 17,
                                           19, 20, 25, 27, 28, 37, 38, 61, 62};
    EXPECT_EQ(cellsAt(lines[0].cells, at),
              "1|20250310|H0001|M001|8001011234567|김일|0|1|0|0|1|3|생산|20100101|20150101|2025|서울|1번지|1|"
              "20250405|1|1");
    EXPECT_EQ(cellsAt(lines[1].cells, at),
              "2|20250310|H0001|12345678900|8502022345678|이이|0|1|0|0|2|3||20120101|20120101|2025|||0||0|1");
}

TEST_P(TransmissionTabsLoad, AnExamineeSaveWritesOnlyTheChangedCells)
{
    const QList<trx::ExamineeLine> lines = trx::LoadExaminees(period(), "H0001");
    ASSERT_EQ(lines.size(), 2);
    const QStringList before = patients();
    QList<trx::ExamineeChange> unedited;
    for (const trx::ExamineeLine& l : lines)
        unedited << trx::ExamineeChanges(l, l.cells);
    // The shown job type "3" and the transfer date taken from the hire date stay unwritten.
    EXPECT_EQ(trx::SaveExamineeChanges(unedited), 0);
    EXPECT_EQ(patients(), before);

    // Punctuation is removed from dates and postal codes before writing: "2011-02.03" becomes
    // 20110203. Clearing a cell is an edit as well, so an emptied transfer date is written as an
    // empty value and not skipped.
    const struct {
        int cell;
        const char* text;
        const char* values;
    } cases[] = {
        {17, "포장", "DEPTNM=포장"},
        {19, "2011-02.03", "IPSADT=20110203"},
        {26, "123-45", "ZIPCOD=12345"},
        {28, "2번지", "ADDRS2=2번지"},
        {20, "", "JNIPDT="},
        {7, "다른이름", ""},  // the name is no column of the save
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        QStringList shown = lines[0].cells;
        shown[c.cell] = QString::fromUtf8(c.text);
        QStringList got;
        for (const auto& [column, value] : trx::ExamineeChanges(lines[0], shown).values)
            got << column + "=" + value;
        // An edit of one cell must give exactly one pair; a derived cell that slipped in would
        // lengthen the joined text.
        EXPECT_EQ(got.join(','), QString::fromUtf8(c.values));
    }

    QStringList edited = lines[1].cells;
    edited[17] = "포장";
    trx::SaveExamineeChanges({trx::ExamineeChanges(lines[1], edited)});
    // The last field stays empty: although the grid showed job type 3 for P02, saving the
    // department did not store it.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || ':' || DEPTNM || ':' || COALESCE(JOBTYP, '') FROM IMPATBAT "
                                "WHERE DEPTNM = '포장'"),
              QStringList({"P02:포장:"}));
}

// The three texts fail in different ways: month 13, seven digits instead of eight, and a letter
// after a day that February does not have. Dropping hyphens alone therefore does not make a value
// acceptable.
TEST_P(TransmissionTabsLoad, AHireDateThatIsNoDateIsRefusedNamingTheExaminee)
{
    const QList<trx::ExamineeLine> lines = trx::LoadExaminees(period(), "H0001");
    ASSERT_EQ(lines.size(), 2);
    for (const char* bad : {"2011-13-01", "2011020", "20110231x"}) {
        SCOPED_TRACE(bad);
        QStringList shown = lines[0].cells;
        shown[19] = bad;
        try {
            trx::ExamineeChanges(lines[0], shown);
            ADD_FAILURE() << "a hire date that is no date was taken";
        } catch (const trx::BadValue& e) {
            // The message has to name the person and the column title, since the user sees many
            // rows and several date cells.
            EXPECT_TRUE(e.message().contains("김일")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("입사일자")) << e.message().toStdString();
        }
    }
}

TEST_P(TransmissionTabsLoad, AFailingExamineeSaveWritesNothing)
{
    const QList<trx::ExamineeLine> lines = trx::LoadExaminees(period(), "H0001");
    ASSERT_EQ(lines.size(), 2);
    QList<trx::ExamineeChange> changes;
    for (const trx::ExamineeLine& l : lines) {
        QStringList shown = l.cells;
        shown[17] = "새부서";
        changes << trx::ExamineeChanges(l, shown);
    }
    // The pair is added to the finished change, past the checks of ExamineeChanges, so that the
    // failure arises in the database step. It sits on the second examinee, leaving the first with
    // a valid update that must not remain.
    changes[1].values.append({"EMAIL", QString(300, 'x')});  // wider than its column
    const QStringList before = patients();
    EXPECT_THROW(trx::SaveExamineeChanges(changes), db::DbError);
    // The department is among the columns read back, so "새부서" left on P01 would show here.
    EXPECT_EQ(patients(), before);
}

TEST_P(TransmissionTabsLoad, TheResultsTabShowsLongTextsAndStoredCodes)
{
    // Keying by round and item code frees the expectations from row order: cells 7 and 8 give "1"
    // and "IC01", hence "1IC01". The code group and code come from the item beside the cells, as
    // the grid does not need to show them.
    const auto load = [&](const char* natitp) {
        QHash<QString, QString> byItem;  // round + item code -> cells
        for (const trx::ResultLine& l : trx::LoadResults(period({{"PATNUM", "P01"}, {"NATITP", natitp}}), "H0001"))
            byItem.insert(l.cells[7] + l.cells[8],
                          cellsAt(l.cells, {10, 11, 12, 14, 17, 18}) + "/" + l.item.INSCD2 + "/" + l.item.JUGCOD);
        return byItem;
    };
    // The subsidised load fills both the amount and the kind type: C01 shows its master price of
    // 700 with kind 3, while G2101 shows 5000 less 1200 with kind 1.
    const QHash<QString, QString> subsidised = load("Y");
    // Kind, result, code name, grade, amount, kind type / code group / code.
    const struct {
        const char* item;
        const char* cells;
    } cases[] = {
        {"1IC01", "1|5|경계|2|700|3/GRC/C2"},         // the stored code of its group
        {"1IT01", "2|흉부 이상 없음||1|0|3//"},         // the long text; a text item is within limits
        {"1IG2101", "1|1||2|3800|1//"},                // a life-transition visit's G2101: the master's rest
    };
    for (const auto& c : cases)
        EXPECT_EQ(subsidised.value(c.item), QString::fromUtf8(c.cells)) << c.item;
    // Without the subsidy the amount and kind stay empty.
    exec("QVSOCSD", "UPDATE IMRESVMT SET NATITP = 'N' WHERE PATNUM = 'P01'");
    // The filter has to change to N together with the stored flag, or the visit would not be
    // selected. Result, code name and grade survive; just the amount and the kind type drop out.
    EXPECT_EQ(load("N").value("1IC01"), "1|5|경계|2||/GRC/C2");
}

TEST_P(TransmissionTabsLoad, SymptomAndPastIllnessTabsCarryTheirItems)
{
    const QList<trx::ItemLine> symptoms = trx::LoadSymptoms(period(), "H0001");
    QStringList got;
    // Cell 8 puts the round before the symptom text, as in "(1차)두통". The item code is taken from
    // the attached item, which is what a later save uses to find the row.
    for (const trx::ItemLine& l : symptoms)
        got << cellsAt(l.cells, {0, 6, 7, 8}) + "/" + l.item.EXMCOD;
    EXPECT_EQ(got, QStringList({"1|8001011234567|S1|(1차)두통/OY001", "2|8001011234567|S2|(1차)기침/OY211"}));

    // The shown rows run parallel to the loaded lines, so the two lists must keep the same order
    // and length for the comparison to pair them.
    QList<QStringList> shown;
    for (const trx::ItemLine& l : symptoms)
        shown << l.cells;
    EXPECT_TRUE(trx::SymptomChanges(symptoms, shown).isEmpty());
    shown[1][7] = "S9";
    const QList<trx::SymptomCode> changed = trx::SymptomChanges(symptoms, shown);
    ASSERT_EQ(changed.size(), 1);
    trx::SaveSymptomCodes(changed);
    // Reading both codes back shows that S1 of the unedited line was left alone while S2 became
    // S9.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || ':' || SPCOD2 FROM IMEXAMMT WHERE EXMCOD IN ('OY001', 'OY211') "
                                "ORDER BY EXMCOD"),
              QStringList({"OY001:S1", "OY211:S9"}));

    const QList<trx::ItemLine> past = trx::LoadPastIllnesses(period(), "H0001");
    ASSERT_EQ(past.size(), 1);
    EXPECT_EQ(cellsAt(past[0].cells, {0, 1, 3, 6, 7}), "1|20250310||8502022345678|H9");
}

// P01 gives one row despite two hazard packages, so joining the groups does not multiply visits.
// Codes and names run in the same order, G2 with 분진 and G1 with 소음작업, whose stored space is
// dropped. P02 has no package and keeps its row with those cells empty.
TEST_P(TransmissionTabsLoad, TheClaimTabJoinsTheHazardGroupsOfEachVisit)
{
    const QList<QStringList> rows = trx::LoadClaims(period({{"NATITP", "Y"}}), "H0001", "2025");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(cellsAt(rows[0], {6, 7, 8, 9, 10, 13, 17, 18}), "800101-1234567|21|특수|G2,G1|분진,소음작업|20250405|2025|R1");
    EXPECT_EQ(cellsAt(rows[1], {6, 9, 10, 13}), "850202-2345678|||");
    EXPECT_TRUE(trx::LoadClaims(period({{"NATITP", "N"}}), "H0001", "2025").isEmpty());
}

TEST_P(TransmissionTabsLoad, TheQuestionnaireTabSplitsTheCodeAndDefaultsTheValue)
{
    const QList<QStringList> rows = trx::LoadQuestionnaire(period(), "H0001");
    QStringList got;
    for (const QStringList& r : rows)
        got << cellsAt(r, {0, 6, 7, 8, 9});
    // Q2 comes first because rows follow the split code, 0105 before 0203, and the numbering
    // follows that order. The answer 3 is kept, while the empty answer of Q1 appears as 1.
    EXPECT_EQ(got, QStringList({"1|800101-1234567|01|05|3", "2|800101-1234567|02|03|1"}));
}

// The lines are built by hand here. The remark is the last of 24 cells, and the visit's key
// together with JUGCOD tells the two findings of the same day apart.
TEST_P(TransmissionTabsLoad, AFindingSaveWritesOnlyTheChangedRemarks)
{
    finding("P01", "1", kDay, "J10", {{"REMAK2", "원래"}});
    finding("P01", "1", kDay, "J11", {{"REMAK2", "그대로"}});
    QList<trx::FindingLine> lines;
    for (const char* jugcod : {"J10", "J11"}) {
        QStringList cells(24);
        cells[23] = jugcod == QString("J10") ? "원래" : "그대로";
        lines.append({.cells = cells,
                      .day = VisitDay("P01", kDay, "1", "1", "01", "1", kDay),
                      .JUGCOD = jugcod,
                      .PATNME = "김일"});
    }
    QList<QStringList> shown;
    for (const trx::FindingLine& l : lines)
        shown << l.cells;
    EXPECT_TRUE(trx::FindingRemarkChanges(lines, shown).isEmpty());
    // Outer spaces are cut off before writing and the inner one is kept, so " 고친 비고 " is stored as
    // "고친 비고".
    shown[0][23] = " 고친 비고 ";
    const QList<trx::FindingRemark> changed = trx::FindingRemarkChanges(lines, shown);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(trx::SaveFindingRemarks(changed), 1);
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || ':' || COALESCE(REMAK2, '') FROM IMJUDGMT WHERE PATNUM = 'P01' "
                                "AND EXMSEQ = '1' ORDER BY JUGCOD"),
              QStringList({"J10:고친 비고", "J11:그대로"}));
}

// Instantiates the suite so that the bodies above run, with the set-up repeated before each of
// them.
QVS_BOTH_ENGINES(TransmissionTabsLoad);
