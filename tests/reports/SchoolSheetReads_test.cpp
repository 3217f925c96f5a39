/*
 * Runs the school sheet functions against a real database: rows are seeded, a visit is loaded or
 * saved through the functions, and the outcome is checked on the returned values or by plain SQL.
 * The visit key ties it together, since day() and item() have to agree on all its parts for a load
 * to find the rows. Two flows are covered, the civil servant decision and the dormitory results
 * with their printed sheet and list. In both, a value worked out from the results gives way to one
 * that is stored.
 */
#include "reports/SchoolSheetReads.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

namespace ss = schoolsheet;

// The civil-servant decision and the dormitory results as the screens load and
// write them.
class SchoolSheetReads : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMJOBSMT", "IMJUDGMT", "IMRESVMT", "IMPATBAT", "IMCUSTMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // item() files its definitions under print group "G1", and this is the code row of that
        // name.
        put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "G1"}, {"DTLNME", "검사"}, {"USETYP", "Y"}});
    }
    // The parts are positional and repeat the key that item() writes: patient, date, "1", "A",
    // "05", "1" and order date. Change one side alone and the loads come back empty.
    static VisitDay day(const char* patnum) { return {patnum, "20250310", "1", "A", "05", "1", "20250310"}; }
    // An item of the visit; type "T" keeps its value as the long text.
    void item(const char* patnum, const char* code, const char* type, const QString& value)
    {
        // The counter becomes both the order number and the print sequence, so the order of item()
        // calls in a test is the print order.
        ++order_;
        // QByteArray(type) == "T" compares the characters; type is a plain pointer, and comparing
        // it directly would compare addresses.
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "05"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDNUM", QString::number(order_)},
                         {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", QByteArray(type) == "T" ? QString() : value},
                         {"RESLT2", QByteArray(type) == "T" ? value : QString()}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}});
        // A code already defined keeps its first definition and print sequence, so reusing a code
        // does not add a second definition row.
        if (column("QVSOCSD", QStringLiteral("SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '%1'").arg(code)).isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNME", code}, {"EXMNMK", code},
                             {"PRNGRP", "G1"}, {"PRNSEQ", QString::number(order_)}, {"EXMTYP", "Y"},
                             {"USETYP", "Y"}, {"RSLTYP", type}});
    }
    static QString stored(const char* patnum, const char* code, const char* col)
    {
        return select("QVSOCSD", QStringLiteral("SELECT %1 FROM IMEXAMMT WHERE PATNUM = '%2' AND EXMCOD = '%3'")
                                     .arg(QLatin1String(col), QLatin1String(patnum), QLatin1String(code)))
            .at(0, 0);
    }
    // GoogleTest builds a new fixture object for each test, so the numbering starts again at 1.
    int order_ = 0;
};

// C4802 and C4812 both read negative, in either letter case, and nothing is stored, so the
// vaccination is proposed. A visit without results must propose nothing: an absent result does not
// count as negative.
TEST_P(SchoolSheetReads, CivilVisitShowsItsResultsAndTheProposedVaccination)
{
    item("P1", "HA001", "D", "172.5");
    item("P1", "HC003", "D", "1.0");
    item("P1", "HC001", "D", "0.8");  // later in print order: fills the edit
    item("P1", "G2101", "T", "정상 소견");
    item("P1", "C4802", "W", "NEG");
    item("P1", "C4812", "W", "neg");
    const ss::CivilVisit v = ss::LoadCivilVisit(day("P1"));
    EXPECT_EQ(v.edits.value("ed_height"), "172.5");
    EXPECT_EQ(v.edits.value("ed_eyevl1"), "0.8");
    EXPECT_EQ(v.eyeType, "교정(No)");
    EXPECT_EQ(v.edits.value("ed_valu13"), "정상 소견");
    EXPECT_EQ(v.edits.value("ed_valu14"), "정상");
    EXPECT_TRUE(v.vaccinate);
    EXPECT_FALSE(v.stored);
    EXPECT_EQ(v.decision, 0);
    EXPECT_TRUE(v.remark.isEmpty());

    const ss::CivilVisit none = ss::LoadCivilVisit(day("P9"));
    EXPECT_TRUE(none.edits.isEmpty());
    EXPECT_TRUE(none.eyeType.isEmpty());
    EXPECT_FALSE(none.vaccinate);
}

TEST_P(SchoolSheetReads, CivilDecisionIsSavedReloadedOverTheProposalAndDeleted)
{
    item("P1", "C4802", "W", "-");
    item("P1", "C4812", "W", "-");
    // Both results are negative, so the proposal would be true; saving false is what lets the
    // reload show which of the two wins. The remark is trimmed on its way through.
    ss::SaveCivilDecision(day("P1"), 1, false, " 시력 미달 ", "");
    ss::CivilVisit v = ss::LoadCivilVisit(day("P1"));
    EXPECT_TRUE(v.stored);
    EXPECT_EQ(v.decision, 1);
    EXPECT_FALSE(v.vaccinate);  // the stored choice, not the proposal
    EXPECT_EQ(v.remark, "시력 미달");

    ss::SaveCivilDecision(day("P1"), 2, true, "", "재검 필요");
    // The second save has to replace the row of the same visit, not add one.
    EXPECT_EQ(count("QVSOCSD", "IMJOBSMT"), 1);
    v = ss::LoadCivilVisit(day("P1"));
    EXPECT_EQ(v.decision, 2);
    EXPECT_TRUE(v.vaccinate);
    EXPECT_EQ(v.remak2, "재검 필요");
    // Both stored codes are read in one value: decision 2 with the vaccination chosen gives "DY".
    EXPECT_EQ(column("QVSOCSD", "SELECT RSLTYP || HEPTYP FROM IMJOBSMT"), QStringList{"DY"});

    ss::DeleteCivilDecision(day("P1"));
    EXPECT_EQ(count("QVSOCSD", "IMJOBSMT"), 0);
    v = ss::LoadCivilVisit(day("P1"));
    EXPECT_FALSE(v.stored);
    EXPECT_EQ(v.decision, 0);
    EXPECT_TRUE(v.remak2.isEmpty());
}

TEST_P(SchoolSheetReads, DormitoryResultsLoadWithTheStatusAndSaveOnlyWhatChanged)
{
    item("P1", "L13B1010", "D", "13.5");
    item("P1", "C4802", "W", "neg");
    item("P1", "C4812", "D", "12.5");
    item("P1", "OY104", "T", "");
    item("P1", "G2101", "T", "정상");
    const QList<ss::DormResult> loaded = ss::LoadDormResults(day("P1"));
    // The list has a fixed length with a slot for each result, and items the visit lacks are
    // marked as not present. The indexes below rely on that length.
    ASSERT_EQ(loaded.size(), ss::kDormResults);
    QStringList edits = ss::DormEditTexts(loaded);
    // OY104 is empty in the database, so the seventh text is worked out from the other results.
    EXPECT_EQ(edits, (QStringList{"13.5", "", "", "", "neg", "12.5", "면역자", "정상"}));
    EXPECT_FALSE(loaded[1].present);

    // Stamping every row first makes the save visible: a written row changes to "TESTER", an
    // untouched one keeps "OLD".
    exec("QVSOCSD", "UPDATE IMEXAMMT SET EDTDAT = 'old', EDITID = 'OLD'");
    edits[0] = " 13.5 ";       // the same once trimmed
    edits[1] = "30";           // an item the visit lacks
    edits[7] = "";             // the chest text emptied
    // The status counts as changed although no one edited it, because the worked-out text differs
    // from the empty stored one. The value for the missing item is dropped, so the row count stays
    // at five.
    EXPECT_EQ(ss::SaveDormResults(day("P1"), loaded, edits), 2);  // the status and the chest text
    EXPECT_EQ(stored("P1", "OY104", "RESLT2"), "면역자");
    EXPECT_EQ(stored("P1", "OY104", "RESLT1"), "");
    EXPECT_EQ(stored("P1", "G2101", "RESLT2"), "");
    EXPECT_EQ(stored("P1", "G2101", "EDITID"), "TESTER");
    EXPECT_EQ(stored("P1", "L13B1010", "EDITID"), "OLD");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 5);
}

TEST_P(SchoolSheetReads, DormitorySheetPrintsTranslatedResultsStatusAndFindings)
{
    item("P1", "L13B1010", "D", "13.5");
    item("P1", "C4600", "W", "-");
    item("P1", "C4802", "W", "+");
    item("P1", "C4812", "W", "±");
    item("P1", "G2101", "T", "정상");
    ss::DormSheetValues v = ss::ReadDormSheet(day("P1"));
    EXPECT_EQ(v.labels, (QStringList{"13.5", "", "", "음성", "양성", "약양성", "항체형성이행기"}));
    EXPECT_EQ(v.chest, QStringList{"정상"});
    // Without judgement rows the sheet prints this one fixed line, not an empty block.
    EXPECT_EQ(v.findings, QStringList{"◈ 건강건진결과 특이소견은 없습니다."});

    // A stored status is printed as stored; the judgement lines become the findings.
    item("P1", "OY104", "W", "보균자");
    put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "05"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "J1"}, {"JUGNME", "빈혈"},
                     {"JUGTXT", "철분 섭취"}, {"JUGTYP", "C"}, {"RELCOD", "1"}});
    v = ss::ReadDormSheet(day("P1"));
    EXPECT_EQ(v.labels[6], "보균자");
    // Each judgement becomes a title with its type in brackets, the text indented by four blanks,
    // and an empty line as a separator.
    EXPECT_EQ(v.findings, (QStringList{"◈ [C] 빈혈", "    철분 섭취", ""}));
}

TEST_P(SchoolSheetReads, DormitoryListNamesTheStatusAndFallsBackToTheHomePhone)
{
    put("IMOCODMT", {{"GRPCOD", "STU"}, {"DTLCOD", "D"}, {"DTLNME", "판정완료"}, {"USETYP", "Y"}});
    put("IMCUSTMT", {{"CUSTCD", "U1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국대학교"}, {"USETYP", "Y"}});
    put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "가나다"}, {"RESNO", "0203154123456"}, {"DEPTNM", "화학과"},
                     {"CLASS2", "2"}, {"TELNO1", "02-111-2222"}});
    put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "라마바"}, {"RESNO", "0104053123456"}, {"TELNO1", "02-333"},
                     {"TELNO2", "010-1234-5678"}});
    for (const char* p : {"P1", "P2"})
        put("IMRESVMT", {{"PATNUM", p}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "99"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"}, {"CUSTCD", "U1"},
                         {"JUGDAT", "20250312"}, {"PKGAMT", "0"}});
    ss::CivilFilter f;
    f.from = f.to = QDate(2025, 3, 10);
    // The checks below go by row index, so they need this ascending sort by patient number.
    f.sortKey = "PNO";
    f.direction = "A";
    const QList<QStringList> rows = ss::ListDormVisits(f);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][ss::DormPatnum], "P1");
    EXPECT_EQ(rows[0][ss::DormStatus], "판정완료");
    EXPECT_EQ(rows[0][ss::DormDepartment], "화학과");
    EXPECT_EQ(rows[0][ss::DormYear], "2");
    EXPECT_EQ(rows[0][ss::DormJudgeDate], "2025-03-12");
    EXPECT_EQ(rows[0][ss::DormPrintDate], "");
    EXPECT_EQ(rows[0][ss::DormPhone], "02-111-2222");
    // P2 has both numbers and TELNO2 wins; P1 has just TELNO1, which is then shown.
    EXPECT_EQ(rows[1][ss::DormPhone], "010-1234-5678");
    // The visit is rebuilt from the row's strings alone, so the list has to carry the parts of the
    // key along with the displayed cells.
    EXPECT_EQ(ss::DormVisitOf(rows[1]).EXMKND, "99");
}

QVS_BOTH_ENGINES(SchoolSheetReads);
