// The judgement set: factors found normal per package line, findings of both
// rounds of the window, first-round re-examinations never followed up and
// second-round re-examinations of a first-round finding, merged per factor with
// the highest grade.
#include "TransmissionFixture.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/claims/TransmissionTabs.h"
#include "screens/claims/TransmissionVisit.h"

#include <QRegularExpression>

using namespace claimtest;

// The tests here seed two examinees with packages, agents, patterns and findings, then check the
// rows that SelectClaimJudgements, SelectAfterCareCodes, LoadFindings and VisitSections build from
// them. SetUp stores the shared data through the static helpers, and each test adds its own rows
// before it reads. A finding reaches its factor through the agent row stored beside it, whose
// NOXCOD names a package row, and reaches its codes through the pattern row of its JUGCOD.
// Expected rows are texts joined with bars, so both the order of rows and the order of columns are
// part of what is checked.
class TransmissionJudgements : public TransmissionTest {
protected:
    void SetUp() override
    {
        TransmissionTest::SetUp();
        // Returning from the base SetUp does not end this one, so without this check the seeding
        // below would go on when the fixture is not ready.
        if (!ready())
            return;
        // The lines and findings below attach to the visits of P01 and P02. P01 has a second round
        // on kSecond, while P02 is used with its first round alone.
        twoWorkplaces();
        package("S01", {{"NOXCOD", "N01"}});
        package("S03", {{"NOXCOD", "N02"}});
        package("G02", {{"NOXCOD", "N01"}});
        package("N01", {{"INSCOD", "F01"}, {"GRPTYP", "G1"}, {"EXMTRM", "12"}, {"EXMTM2", "6"}, {"INSCD2", "DZ1"}});
        package("N02", {{"INSCOD", "F02"}, {"GRPTYP", "G2"}, {"EXMTRM", "24"}, {"EXMTM2", "3"}, {"INSCD2", "DZ2"}});
        line("P01", "S01", "01");
        line("P01", "S03", "01");
        line("P02", "S01", "01");
        line("P02", "G02", "02");
        for (const char* j : {"J11", "J12", "J13", "J14", "J15"})
            pattern(j);
        // Each finding serves one case. J11 is a plain finding, J12 and J14 are first-round
        // re-examinations, and J13 shares RELCOD "RL3" with J14, which is what makes J14 count as
        // followed up. No second-round row carries J12's "RL2". J15 puts a second-round finding on
        // N02, a factor without any finding in the first round.
        judged("P01", "1", "J11", "C1", "N01", {{"WOKCOD", "WK1"}, {"REMAK2", "비고"}, {"RELCOD", "RL1"}});
        judged("P01", "1", "J12", "R2", "N01", {{"RELCOD", "RL2"}});  // never followed up
        judged("P01", "1", "J14", "R", "N01", {{"RELCOD", "RL3"}});   // followed up by J13
        judged("P01", "2", "J13", "R1", "N01", {{"RELCOD", "RL3"}});
        judged("P01", "2", "J15", "D2", "N02", {{"RELCOD", "RL5"}});
    }
    static void package(const QString& pkgcod, ColumnTexts given)
    {
        // S01, S03 and G02 name an agent in NOXCOD, and the agents N01 and N02 are package rows
        // themselves, holding the factor's INSCOD, group and terms. S01 therefore leads to N01 and
        // on to F01, G1 and 12. Year and EXMSEQ must match those used by line() below.
        IMPAKGMTRow r = rowOf<IMPAKGMTRow>({{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", pkgcod}});
        store(setColumns(r, given));
    }
    static void line(const QString& patnum, const QString& pkgcod, const QString& pkgtyp)
    {
        store(rowOf<IMRESVPTRow>({{"PATNUM", patnum},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", "1"},
                                  {"PKGCOD", pkgcod},
                                  {"PKGTYP", pkgtyp},
                                  {"ORDDAT", kDay},
                                  {"EXAMYY", "2025"}}));
    }
    static void pattern(const QString& jugcod)
    {
        // The codes are derived from the digits of the finding code so that an expected row shows
        // which pattern it came from: J11 gives K11, M11, DS11 and T11.
        store(rowOf<IMJUDGPTRow>({{"JUGCOD", jugcod},
                                  {"INSCD1", "K" + jugcod.mid(1)},
                                  {"INSCD2", "M" + jugcod.mid(1)},
                                  {"DISCOD", "DS" + jugcod.mid(1)},
                                  {"TAGCOD", "T" + jugcod.mid(1)}}));
    }
    // A finding line of package type "01" with its agent row of type "1".
    static void judged(const QString& patnum, const QString& exmseq, const QString& jugcod, const QString& jugtyp,
                       const QString& noxcod, ColumnTexts given)
    {
        // EXMDAT stays kDay for both rounds and only EXMSEQ and ORDDAT move. A second-round row
        // thus remains tied to the examination that its first round began.
        const QString orddat = exmseq == "1" ? kDay : kSecond;
        IMJUDGMTRow r = rowOf<IMJUDGMTRow>({{"PATNUM", patnum},
                                            {"EXMDAT", kDay},
                                            {"EXMSBK", "1"},
                                            {"EXMTYP", "1"},
                                            {"EXMKND", "01"},
                                            {"EXMSEQ", exmseq},
                                            {"ORDDAT", orddat},
                                            {"JUGCOD", jugcod},
                                            {"JUGTYP", jugtyp},
                                            {"PKGTYP", "01"}});
        store(setColumns(r, given));
        // This row repeats the whole key of the finding, JUGCOD and ORDDAT included, because it is
        // what ties the finding to N01 or N02. NOXTYP "1" also keeps it apart from the after-care
        // rows of type "2" that later tests store in the same table.
        store(rowOf<IMJUDGNTRow>({{"PATNUM", patnum},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", exmseq},
                                  {"ORDDAT", orddat},
                                  {"JUGCOD", jugcod},
                                  {"NOXTYP", "1"},
                                  {"NOXCOD", noxcod},
                                  {"EXAMYY", "2025"}}));
    }
    // The expected texts below follow this order, so inserting or moving a column shifts the cells
    // of each of them. An empty column still leaves its bar, as in "J12", whose JUGCOD cell is
    // blank.
    static inline const QStringList kColumns = {"EXMSEQ", "INSCD1", "INSCD2", "JUGCOD", "JUGTYP", "DISCOD", "TAGCOD",
                                                "INSCOD", "NOXGRP", "EXMTRM", "KNDTYP", "WOKCOD", "REMARK"};
};

TEST_P(TransmissionJudgements, FindingsOfBothRoundsReexaminationsAndNormalFactors)
{
    IIMRESVMT r;
    // Four rows come from five findings and one unjudged factor. J14 is left out because it was
    // followed up, and J13 because its round lies after the end of the period. J15 is of that same
    // later round but still comes, as a finding belongs to the window of its first round.
    EXPECT_EQ(r.SelectClaimJudgements(period({{"PATNUM", "P01"}})), 4);
    // The fifth cell is the grade: "C1" gives 4, "R2" gives 8, "D2" gives 7 and a normal factor 1.
    // DISCOD is the package's DZ1 for J11 but the pattern's DS12 and DS15 for the other two. F02
    // appears twice, since a finding in the second round does not stop the factor from being
    // normal in the first.
    EXPECT_EQ(rowsOf(r, kColumns),
              QStringList({"1|K11|M11|J11|4|DZ1|T11|F01|G1|12|03|WK1|비고",  // a finding of the first round
                           "1|K12|M12||8|DS12|T12|F01|G1|12|03||",       // "R2" never followed up
                           "1|S01A|S01A||1|||F02|G2|24|03|WOK01|",       // the factor of S03, not judged
                           "2|K15|M15|J15|7|DS15|T15|F02|G2|24|03||"}));  // the judged second round
    EXPECT_EQ(r.RESNUM.at(0), "8001011234567");
    EXPECT_EQ(r.MANANO.at(0), "M001");

    // With the second round inside the period its re-examination of a first-round
    // finding is reported too.
    IIMRESVMT april;
    ASSERT_EQ(april.SelectClaimJudgements(period({{"PATNUM", "P01"}, {"ORDDT2", "20250430"}})), 5);
    // The added row sorts before K15 within the second round. Its "R1" gives grade 4 with the
    // package's DZ1, unlike the "R2" row with 8 and DS12, and its JUGCOD is blank as for the other
    // re-examination.
    EXPECT_EQ(rowsOf(april, kColumns).at(3), "2|K13|M13||4|DZ1|T13|F01|G1|12|03||");
}

TEST_P(TransmissionJudgements, AVisitWithoutFindingsReportsEachFactorOnceAsNormal)
{
    IIMRESVMT r;
    // Both package lines of P02 lead to N01, yet two rows are expected: one with the factor's own
    // F01, G1 and 12, and one with 99999, group 00, no term and KNDTYP 01. Neither has a finding
    // code, DISCOD or TAGCOD.
    ASSERT_EQ(r.SelectClaimJudgements(period({{"PATNUM", "P02"}})), 2);
    EXPECT_EQ(sortedRowsOf(r, kColumns), QStringList({"1|S01A|S01A||1|||99999|00||01|WOK01|",
                                                      "1|S01A|S01A||1|||F01|G1|12|03|WOK01|"}));
    EXPECT_EQ(r.MANANO.at(0), "12345678900");
}

TEST_P(TransmissionJudgements, MergedRowsReportTheHighestGradeAndFindingCode)
{
    // A second first-round finding of the same factor, pattern codes and remark.
    store(rowOf<IMJUDGPTRow>({{"JUGCOD", "J16"}, {"INSCD1", "K11"}, {"INSCD2", "M11"}, {"TAGCOD", "T11"}}));
    // J16 is given J11's pattern codes, factor, WOKCOD and remark, so the two differ only in
    // finding code and grade. "C1" gives 4 and "D1" gives 6, and the merged row keeps 6 with J16.
    // The count therefore stays at 4.
    judged("P01", "1", "J16", "D1", "N01", {{"WOKCOD", "WK1"}, {"REMAK2", "비고"}});
    IIMRESVMT r;
    ASSERT_EQ(r.SelectClaimJudgements(period({{"PATNUM", "P01"}})), 4);
    EXPECT_EQ(rowsOf(r, kColumns).at(0), "1|K11|M11|J16|6|DZ1|T11|F01|G1|12|03|WK1|비고");
}

TEST_P(TransmissionJudgements, RowsOfTwoKindsOfOneFactorMergeIntoOne)
{
    // A re-examination never followed up and a finding of the first round whose
    // patterns give the same codes: the re-examination's grade, the finding's code.
    store(rowOf<IMJUDGPTRow>({{"JUGCOD", "J21"}, {"INSCD1", "K20"}, {"INSCD2", "M20"}, {"TAGCOD", "T20"}}));
    // J22 carries DISCOD "DZ1" because an "R2" row takes the pattern's DISCOD while a "C1" row
    // takes the package's INSCD2. With it, both rows agree in that column as well as in K20, M20
    // and T20.
    store(rowOf<IMJUDGPTRow>(
        {{"JUGCOD", "J22"}, {"INSCD1", "K20"}, {"INSCD2", "M20"}, {"TAGCOD", "T20"}, {"DISCOD", "DZ1"}}));
    judged("P02", "1", "J21", "C1", "N01", {{"WOKCOD", "WK2"}});
    judged("P02", "1", "J22", "R2", "N01", {{"WOKCOD", "WK2"}, {"RELCOD", "RL9"}});
    IIMRESVMT r;
    // The findings on N01 also displace the normal rows that P02 has without them, which leaves
    // the merged row alone. The re-examination has a blank JUGCOD, so J21 survives beside its
    // grade 8.
    ASSERT_EQ(r.SelectClaimJudgements(period({{"PATNUM", "P02"}})), 1);
    EXPECT_EQ(rowsOf(r, kColumns), QStringList({"1|K20|M20|J21|8|DZ1|T20|F01|G1|12|03|WK2|"}));
}

TEST_P(TransmissionJudgements, AfterCareRowsOfEveryDateOfTheWindowInOneRead)
{
    const auto afterCare = [](const QString& patnum, const QString& exmseq, const QString& orddat,
                              const QString& jugcod, const QString& noxcod, const QString& noxnme,
                              const QString& noxtyp = "2") {
        store(rowOf<IMJUDGNTRow>({{"PATNUM", patnum}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                  {"EXMKND", "01"}, {"EXMSEQ", exmseq}, {"ORDDAT", orddat}, {"JUGCOD", jugcod},
                                  {"NOXTYP", noxtyp}, {"NOXCOD", noxcod}, {"NOXNME", noxnme}, {"EXAMYY", "2025"}}));
    };
    // MAN02 is stored ahead of MAN01 so that the expected order must come from the read and not
    // from the order of insertion.
    afterCare("P01", "1", kDay, "J11", "MAN02", "나");
    afterCare("P01", "1", kDay, "J11", "MAN01", "가");
    afterCare("P01", "2", kSecond, "J13", "MAN03", "다");
    afterCare("P01", "1", "20250320", "J11", "MAN04", "라");  // a date of no visit
    afterCare("P01", "1", kDay, "J12", "MAN05", "마", "3");   // not an after-care row
    afterCare("P03", "1", kDay, "J11", "MAN06", "바");        // a workplace not transmitted

    IIMRESVMT r;
    ASSERT_EQ(r.SelectAfterCareCodes(period()), 3);
    EXPECT_EQ(rowsOf(r, {"EXMSEQ", "ORDDAT", "JUGCOD", "NOXCOD"}),
              QStringList({"1|" + kDay + "|J11|MAN01", "1|" + kDay + "|J11|MAN02", "2|" + kSecond + "|J13|MAN03"}));
    // A selection that finds no rows answers -1, not 0. P02 of C002 has no after-care row here.
    EXPECT_EQ(IIMRESVMT().SelectAfterCareCodes(period({{"CUSTCD", "C002"}})), -1);
}

// The findings tab of the transmission screen: one read of the set, the after-care
// codes of every line's date and finding, and the organ codes once.
TEST_P(TransmissionJudgements, FindingsTabLinesWithTheirAfterCareAndOrganCodes)
{
    const auto afterCare = [](const QString& exmseq, const QString& orddat, const QString& jugcod,
                              const QString& noxcod, const QString& noxnme) {
        store(rowOf<IMJUDGNTRow>({{"PATNUM", "P01"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                  {"EXMKND", "01"}, {"EXMSEQ", exmseq}, {"ORDDAT", orddat}, {"JUGCOD", jugcod},
                                  {"NOXTYP", "2"}, {"NOXCOD", noxcod}, {"NOXNME", noxnme}, {"EXAMYY", "2025"}}));
    };
    // Names and codes are deliberately out of step to show that the codes are ordered by NOXNME.
    // The names sort to MAN03, MAN07, MAN05, MAN09, so the cells read 03, 07, 05 and the last one
    // is dropped.
    afterCare("1", kDay, "J11", "MAN07", "나");
    afterCare("1", kDay, "J11", "MAN03", "가");
    afterCare("1", kDay, "J11", "MAN05", "다");
    afterCare("1", kDay, "J11", "MAN09", "라");  // a fourth code is not shown
    afterCare("2", kSecond, "J15", "MAN04", "마");
    store(rowOf<IMOCODMTRow>({{"GRPCOD", "TAG"}, {"DTLCOD", "T11"}, {"DTLTYP", "05"}, {"USETYP", "Y"}}));

    const QList<trx::FindingLine> lines = trx::LoadFindings(period({{"PATNUM", "P01"}}), "12345");
    ASSERT_EQ(lines.size(), 4);
    const QStringList shown = [&] {
        QStringList out;
        for (const trx::FindingLine& l : lines)
            out << l.cells.join('|');
        return out;
    }();
    EXPECT_EQ(shown,
              QStringList({"1|" + kDay + "|12345|M001|O1|1|8001011234567|2|03|F01|G1|3|K11|4|M11|03|07|05||||05||비고",
                           "2|" + kDay + "|12345|M001|O1|1|8001011234567|2|03|F01|G1|3|K12|8|M12|03|07|05||||00||",
                           "3|" + kDay + "|12345|M001|O1|1|8001011234567|3|03|F02|G2|3|S01A|1|S01A|03|07|05|01|||00||",
                           "4|" + kSecond + "|12345|M001|O1|1|8001011234567|3|03|F02|G2|6|K15|7|M15|04|||||5|00||"}));
    EXPECT_EQ(lines[0].JUGCOD, "J11");
    EXPECT_EQ(lines[3].day.EXMSEQ, "2");

    // The -1 of an empty set must arrive here as an empty list.
    EXPECT_TRUE(trx::LoadFindings(period({{"CUSTCD", "C003"}}), "12345").isEmpty());
}

// The findings of a visit's file sections: both rounds of its own window, the
// after-care codes of the first-round day by finding (every finding for a row
// without one), the organ code once per run.
TEST_P(TransmissionJudgements, FileFindingsOfBothRoundsWithTheFirstRoundsAfterCareCodes)
{
    for (const auto& [exmseq, orddat, jugcod, noxcod, noxnme] :
         {std::tuple{"1", kDay, "J11", "MAN02", "나"}, std::tuple{"1", kDay, "J11", "MAN01", "가"},
          std::tuple{"2", kSecond, "J15", "MAN04", "라"}})
        store(rowOf<IMJUDGNTRow>({{"PATNUM", "P01"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                  {"EXMKND", "01"}, {"EXMSEQ", exmseq}, {"ORDDAT", orddat}, {"JUGCOD", jugcod},
                                  {"NOXTYP", "2"}, {"NOXCOD", noxcod}, {"NOXNME", noxnme}, {"EXAMYY", "2025"}}));
    store(rowOf<IMOCODMTRow>({{"GRPCOD", "TAG"}, {"DTLCOD", "T11"}, {"DTLTYP", "05"}, {"USETYP", "Y"}}));
    trx::ListedVisit v;
    v.first = VisitDay("P01", kDay, "1", "1", "01", "1", kDay);
    // The window of this visit ends with its second round, so the re-examination K13, absent from
    // the March reads above, belongs to the sections.
    v.ORDDT2 = kSecond;
    v.CUSTCD = "C001";
    v.EXAMYY = "2025";
    v.subsidised = true;
    QList<trx::ClaimStamp> claims;
    const QString s = trx::VisitSections(v, trx::RunLookups::read("2025"), "20260105", claims);
    const auto texts = [&](const QString& name) {
        QStringList out;
        // The match is taken without trimming, so cells made of blanks can be compared exactly.
        for (const auto& m : QRegularExpression("<" + name + ">(.*?)</" + name + ">").globalMatch(s))
            out << m.captured(1);
        return out.join('|');
    };
    EXPECT_EQ(texts("EXP_SOKYEON"), "0K11|0K12|S01A|0K13|0K15");
    // The codes are looked up on the first-round day. K11 finds its own 01 and 02, and K12, S01A
    // and K13 have no finding code and get the same two. K15 does have one, but J15 has no code on
    // that day, so it shows 00 although MAN04 is stored for the second round.
    EXPECT_EQ(texts("EXP_POST"), "01|01|01|01|00");
    EXPECT_EQ(texts("EXP_POST2"), "02|02|02|02|  ");
    EXPECT_EQ(texts("EXP_POST3"), "  |  |  |  |  ");
    EXPECT_EQ(texts("EXP_ORGAN_CODE"), "05|00|00|00|00");
    EXPECT_EQ(texts("EXP_KIND"), "3|3|3|6|6");
}

QVS_BOTH_ENGINES(TransmissionJudgements);
