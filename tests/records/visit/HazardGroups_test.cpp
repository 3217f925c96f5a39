/*
 * Tests the queries of RIMRESVPT that look at a visit's hazard packages: questionnaire scores,
 * hazard groups, second-round items, target organs and findings that name a package. Each test
 * writes its codes, package lines, masters or items through the fixture, then calls the queries
 * and compares fields row by row with fixed results. Many rows are near misses that fail a single
 * condition, such as another year, round or date, so a lost condition shows up as an extra row.
 * Some records are reused for a second call, which must replace the first call's rows.
 */
#include "PackageLineFixture.h"
#include "platform/db/Errors.h"

namespace {

// "a/b/..." of the i-th element of the fields, for every row.
QStringList rows(std::initializer_list<const db::Field*> fields, bool sorted = false)
{
    QStringList out;
    // The first field decides the number of rows, so the list must not be empty and the other
    // fields must be as long.
    const int n = (*fields.begin())->count();
    for (int i = 0; i < n; ++i) {
        QStringList parts;
        for (const db::Field* f : fields)
            parts << (*f)[i];
        out << parts.join("/");
    }
    if (sorted)
        out.sort();
    return out;
}

}  // namespace

class HazardGroups : public PackageLineTest {
protected:
    static void answer(const QString& question, const QString& value, const QString& round = "1")
    {
        laterRow("IMPOLL1T",
                 {{"EXMSEQ", round}, {"ORDDAT", kDay}, {"QUECOD", question}, {"QUENME", "문항 " + question},
                  {"QUEVAL", value}});
    }
};

// Hand-computed: N1 holds Q1, Q2, Q3 and N2 holds Q3, Q4, Q6; the question groups are
// O1 (Q1, Q3) and O2 (Q3, Q4, Q5). Answers Q1 1, Q2 3, Q3 4, Q4 blank, Q5 2, Q6 "x".
TEST_P(HazardGroups, QuestionScoresPerHazardPackageAndPerQuestionGroup)
{
    line("N1", "01", {{"PKGNME", "소음"}});
    line("N2", "01", {{"PKGNME", "분진"}});
    for (const auto& [pkg, question] : std::vector<std::pair<QString, QString>>{
             {"N1", "Q1"}, {"N1", "Q2"}, {"N1", "Q3"}, {"N2", "Q3"}, {"N2", "Q4"}, {"N2", "Q6"}})
        detailCode("NXP", pkg, question);
    for (const auto& [group, question] :
         std::vector<std::pair<QString, QString>>{{"O1", "Q1"}, {"O1", "Q3"}, {"O2", "Q3"}, {"O2", "Q4"}, {"O2", "Q5"}})
        detailCode("ORG", group, question);
    code("ORG", "O1", "청력");
    code("ORG", "O2", "호흡");
    for (const auto& [question, value] : std::vector<std::pair<QString, QString>>{
             {"Q1", "1"}, {"Q2", "3"}, {"Q3", "4"}, {"Q4", " "}, {"Q5", "2"}, {"Q6", "x"}})
        answer(question, value);

    // QVALUE adds the scores and QUECOD holds four per answered question. N1 has 1 + 3 + 4 = 8 of
    // 12; N2 has only Q3, 4 of 4, as the blank Q4 and the "x" of Q6 count in neither column.
    RIMRESVPT nox;
    ASSERT_EQ(nox.SumQuestionScores({VISIT}, "", "NOX"), 2);
    EXPECT_EQ(rows({&nox.PKGCOD, &nox.PKGNME, &nox.QUECOD, &nox.QVALUE}, true),
              QStringList({"N1/소음/12/8", "N2/분진/4/4"}));
    // A question counts only if a hazard package of the visit asks it too. O2 gets Q3 alone, since
    // Q5, though answered, belongs to neither N1 nor N2; O1 gets 1 + 4 = 5 of 8.
    RIMRESVPT org;
    ASSERT_EQ(org.SumQuestionScores({VISIT}, "", "ORG"), 2);
    EXPECT_EQ(rows({&org.PKGCOD, &org.PKGNME, &org.QUECOD, &org.QVALUE}, true),
              QStringList({"O1/청력/8/5", "O2/호흡/4/4"}));
    // N2's one answered question counts in both groups that hold it.
    ASSERT_EQ(org.SumQuestionScores({VISIT}, "N2", "ORG"), 2);
    EXPECT_EQ(rows({&org.PKGCOD, &org.QUECOD, &org.QVALUE}, true), QStringList({"O1/4/4", "O2/4/4"}));
    exec("QVSOCSD", "DELETE FROM IMOCODET WHERE GRPCOD = 'ORG' AND DTLCOD = 'O1'");
    ASSERT_EQ(org.SumQuestionScores({VISIT}, "N2", "ORG"), 1);
    EXPECT_EQ(rows({&org.PKGCOD, &org.QUECOD, &org.QVALUE}), QStringList({"O2/4/4"}));

    // With only PATNUM the examinee's visits fall together by group; a decimal answer counts.
    line("N1", "01", {{"PKGNME", "소음"}, {"EXMSEQ", "2"}});
    answer("Q1", "2.5", "2");
    // Empty key fields set no condition, so both rounds fall together: 1 + 3 + 4 from round 1 and
    // 2.5 from round 2 make 10.5, and four answers make 16.
    ASSERT_EQ(nox.SumQuestionScores({"P0001", "", "", "", "", ""}, "N1", "NOX"), 1);
    EXPECT_EQ(rows({&nox.PKGCOD, &nox.QUECOD, &nox.QVALUE}), QStringList({"N1/16/10.5"}));
    EXPECT_EQ(RIMRESVPT().SumQuestionScores({"P0002", "", "", "", "", ""}, "", "NOX"), -1);

    // Other group codes are refused, the lower-case "nox" included, and the refusal leaves the
    // record as it was, which the kept text shows.
    for (const QString& group : QStringList{"", "nox", "TAG"}) {
        RIMRESVPT r;
        r.PKGCOD.setText("kept");
        EXPECT_THROW(r.SumQuestionScores({VISIT}, "", group), db::DbError) << group.toStdString();
        EXPECT_EQ(r.PKGCOD.text(), "kept");
    }
}

TEST_P(HazardGroups, HazardGroupListsOfAVisit)
{
    code("NOX", "G1", "소음");
    code("NOX", "G2", "가스");
    code("NOX", "G3", "분진");
    line("P1", "01");
    line("P2", "02");
    line("P3", "01");
    line("P4", "01", {{"EXAMYY", "2024"}});  // no package master of its year
    line("P5", "01");
    master("P1", {{"GRPTYP", "G1"}, {"NOXCOD", "N001"}});
    master("P2", {{"GRPTYP", "G2"}});  // a hazard group without a harmful-factor code
    master("P3", {{"GRPTYP", "G1"}, {"NOXCOD", "N002"}});
    master("P4", {{"GRPTYP", "G2"}, {"NOXCOD", "N004"}, {"EXAMYY", "2025"}});
    master("P5", {{"GRPTYP", "G3"}, {"NOXCOD", "N003"}, {"EXMSEQ", "2"}});  // of another round
    master("P6", {});

    RIMRESVPT r;
    // P1 and P3 share G1, which is listed once. G3 is missing because P5's master is of round 2,
    // and P4 brings nothing because its line and its master differ in year.
    ASSERT_EQ(r.ListNoxGroupsByType({VISIT}, ""), 2);
    EXPECT_EQ(rows({&r.NOXCOD, &r.NOXNME}), QStringList({"G2/가스", "G1/소음"}));  // by name
    ASSERT_EQ(r.ListNoxGroupsByType({VISIT}, "01"), 1);
    EXPECT_EQ(rows({&r.NOXCOD, &r.NOXNME}), QStringList({"G1/소음"}));
    // This list wants a harmful-factor code, so P2's group G2 falls out, but it accepts P5's
    // master of round 2, which brings G3 in.
    ASSERT_EQ(r.ListNoxGroups({VISIT}), 2);
    EXPECT_EQ(rows({&r.NOXCOD, &r.NOXNME}), QStringList({"G1/소음", "G3/분진"}));  // any round, by code
    EXPECT_EQ(RIMRESVPT().ListNoxGroups({"P0001", kDay, "1", "1", "01", "2"}), -1);

    // The lines and the packages of the planned items, once per year and kind.
    laterRow("IMEXAMDT", {{"EXMCOD", "I1"}, {"EXAMYY", "2025"}, {"PKGCOD", "P1"}, {"KNDTYP", "01"}});
    laterRow("IMEXAMDT", {{"EXMCOD", "I2"}, {"EXAMYY", "2025"}, {"PKGCOD", "P1"}, {"KNDTYP", "01"}});
    laterRow("IMEXAMDT", {{"EXMCOD", "I3"}, {"EXAMYY", "2025"}, {"PKGCOD", "P3"}, {"KNDTYP", "07"}});
    laterRow("IMEXAMDT", {{"EXMCOD", "I4"}, {"EXAMYY", "2025"}, {"PKGCOD", "P6"}, {"KNDTYP", "01"}});
    laterRow("IMEXAMDT", {{"EXMCOD", "I5"}, {"EXAMYY", "2025"}, {"PKGCOD", "P2"}, {"KNDTYP", "02"}, {"EXMSEQ", "2"}});
    RIMRESVPT both;
    // Six rows: the lines P1, P2, P3 and P5, then P6 and a second P3 from the planned items. P1's
    // two items add nothing to its line. Kinds "02" and "07" are returned as 999 and 998, which
    // puts them first in the descending order.
    ASSERT_EQ(both.ListPackagesAndNoxes({VISIT}), 6);
    EXPECT_EQ(rows({&both.PKGCOD, &both.PKGTYP, &both.PKGNME}),
              QStringList({"P2/999/표시 P2", "P3/998/표시 P3", "P1/01/표시 P1", "P3/01/표시 P3", "P5/01/표시 P5",
                           "P6/01/표시 P6"}));
}

TEST_P(HazardGroups, HazardGroupsOfAWorkplaceOverAPeriod)
{
    code("NOX", "G1", "소음");
    code("NOX", "G2", "가스");
    code("NOX", "G3", "분진");
    // orddat is the date of the reservation and lineDate that of the package line; they differ for
    // P0004 only, whose line therefore does not belong to the visit.
    struct Visit {
        QString patnum, orddat, status, custcd, pkg, lineDate;
    };
    const std::vector<Visit> visits = {
        {"P0001", "20250301", "C", "H0001", "PG1", "20250301"},  // first day, cancelled: counts
        {"P0002", "20250331", "B", "H0001", "PG2", "20250331"},  // last day
        {"P0003", "20250401", "B", "H0001", "PG3", "20250401"},  // after the period
        {"P0004", "20250315", "B", "H0001", "PG3", "20250316"},  // the line of another date
        {"P0005", "20250315", "B", "H0002", "PG3", "20250315"},  // another workplace
    };
    for (const Visit& v : visits) {
        reserve(v.patnum, {{"ORDDAT", v.orddat}, {"STATUS", v.status}, {"CUSTCD", v.custcd}});
        line(v.pkg, "01", {{"PATNUM", v.patnum}, {"ORDDAT", v.lineDate}});
    }
    master("PG1", {{"GRPTYP", "G1"}});
    master("PG2", {{"GRPTYP", "G2"}});
    master("PG3", {{"GRPTYP", "G3"}});
    RIMRESVPT r;
    // Both ends of the period are included. P0003, P0004 and P0005 all carry PG3, so G3 in the
    // result would mean that the period, the line's date or the workplace was not checked.
    ASSERT_EQ(r.ListNoxGroupsOfCompany("20250301", "20250331", "H0001"), 2);
    EXPECT_EQ(rows({&r.GRPCOD, &r.GRPNME}, true), QStringList({"G1/소음", "G2/가스"}));
    EXPECT_EQ(RIMRESVPT().ListNoxGroupsOfCompany("20250302", "20250330", "H0001"), -1);
}

TEST_P(HazardGroups, SecondRoundItemsAndTargetOrgans)
{
    // P1 and P2 of kind "01" carry the harmful factors N1 and N2; P3 of kind "02" N3;
    // P9's master has no first-round row.
    line("P1", "01");
    line("P2", "01");
    line("P3", "02");
    line("P9", "01");
    master("P1", {{"NOXCOD", "N1"}});
    master("P1", {{"NOXCOD", "N1"}, {"EXMSEQ", "2"}});
    master("P2", {{"NOXCOD", "N2"}});
    master("P3", {{"NOXCOD", "N3"}});
    master("P9", {{"NOXCOD", "N1"}, {"EXMSEQ", "2"}});
    for (const auto& [pkg, code] : std::vector<std::pair<QString, QString>>{
             {"P1", "I1"}, {"P1", "I2"}, {"P1", "I3"}, {"P1", "I4"}, {"P1", "I5"}, {"P2", "I1"}, {"P9", "I6"}})
        packageItem(pkg, code, {{"EXMSEQ", "2"}, {"ORDTYP", "7"}});
    packageItem("P1", "I7");  // a first-round item
    // I2 and I3 are shut out by their ADDTYP and USETYP of "N". PRNGRP sets the print order, G0 of
    // I5 before G2 of I1.
    item("I1", "100", "0", {{"PRNGRP", "G2"}});
    item("I2", "100", "0", {{"ADDTYP", "N"}});
    item("I3", "100", "0", {{"USETYP", "N"}});
    item("I4", "100", "0");
    item("I5", "100", "0", {{"PRNGRP", "G0"}});
    item("I6", "100", "0");
    item("I7", "100", "0");
    added("I4", {{"ORDDAT", "20250401"}});

    RIMRESVPT add;
    ASSERT_EQ(add.ListSecondRoundAddItems({VISIT}, ""), 3);
    EXPECT_EQ(add.EXMCOD.list(), QStringList({"I5", "I6", "I1"}));  // in print order
    EXPECT_EQ(rows({&add.EXMNME, &add.ROMCOD, &add.SLIPCD, &add.EXMAMT, &add.INSAMT, &add.MALELP, &add.MALEHP,
                    &add.FELELP, &add.FELEHP, &add.RSTUNT, &add.RSLTYP})[0],
              "item I5/RI5/SI5/100/0/1/9/2/8/mg/D");
    ASSERT_EQ(add.ListSecondRoundAddItems({VISIT}, "P2"), 1);
    EXPECT_EQ(add.EXMCOD.list(), QStringList({"I1"}));

    for (const auto& [nox, tag] : std::vector<std::pair<QString, QString>>{
             {"N1", "T1"}, {"N1", "T2"}, {"N1", "T12"}, {"N2", "T1"}, {"N3", "T3"}})
        putRow(IMPAKGNTRow{.GRPCOD = "NTG", .EXAMYY = "2025", .PKGCOD = nox, .TAGCOD = tag});
    code("TAG", "T1", "폐");
    code("TAG", "T2", "귀");
    code("TAG", "T3", "피부");
    code("TAG", "T12", "기타");
    RIMRESVPT tags;
    // T1 is named by N1 and N2 but listed once. T3 depends on N3, whose package line is of kind
    // "02"; with all lines moved to that kind, as done next, no tag is left.
    ASSERT_EQ(tags.ListTags({VISIT}), 2);
    EXPECT_EQ(rows({&tags.TAGCOD, &tags.TAGNME}, true), QStringList({"T1/폐", "T2/귀"}));
    exec("QVSOCSD", "UPDATE IMRESVPT SET PKGTYP = '02'");
    EXPECT_EQ(RIMRESVPT().ListTags({VISIT}), -1);
    exec("QVSOCSD", "UPDATE IMRESVPT SET PKGTYP = '01'");

    // Of these five, I4 is already added, though on another date, I7 belongs to the first round,
    // and I6 comes only through P9, whose master lacks a first-round row. That last condition does
    // not apply to ListSecondRoundAddItems, which offers I6.
    for (const QString& code : QStringList{"I1", "I5", "I6", "I4", "I7"})
        putRow(IMPAKGNTRow{.GRPCOD = "TGE", .EXAMYY = "2025", .PKGCOD = "T1", .TAGCOD = code});
    RIMRESVPT items;
    ASSERT_EQ(items.ListTagItems({VISIT}, "T1"), 2);
    EXPECT_EQ(items.EXMCOD.list(), QStringList({"I5", "I1"}));
    EXPECT_EQ(RIMRESVPT().ListTagItems({VISIT}, "T2"), -1);
}

TEST_P(HazardGroups, ReexaminationFindingsThatNameAPackage)
{
    struct Finding {
        QString jugcod, jugtyp, pkgcod, pkgtyp, orddat;
    };
    // J3 is no finding of an R type and J4 names no package, so neither is listed. J5 lies on an
    // earlier date and disappears once a date is given.
    for (const Finding& f : std::vector<Finding>{{"J1", "R1", "PR1", "01", kDay},
                                                 {"J2", "R2", "PR2", "09", kDay},
                                                 {"J3", "A1", "PR3", "01", kDay},
                                                 {"J4", "R1", "", "01", kDay},
                                                 {"J5", "R3", "PR5", "10", "20250201"}})
        laterRow("IMJUDGMT", {{"ORDDAT", f.orddat},
                              {"JUGCOD", f.jugcod},
                              {"JUGNME", "소견 " + f.jugcod},
                              {"JUGTXT", "재검 " + f.jugcod},
                              {"JUGTYP", f.jugtyp},
                              {"WOKCOD", "W"},
                              {"MANCOD", "M"},
                              {"DISCOD", "D"},
                              {"RELCOD", "R"},
                              {"PKGCOD", f.pkgcod},
                              {"PKGTYP", f.pkgtyp}});
    line("PR1", "01", {{"EXMSEQ", "2"}});                    // already on the second round
    line("PR2", "09", {{"EXMSEQ", "2"}, {"EXMKND", "09"}});  // on a second round of another kind

    RIMRESVPT r;
    ASSERT_EQ(r.ListReexamJudgementsWithoutPackage({VISIT}, "", ""), 3);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"J2", "J1", "J5"}));
    EXPECT_EQ(rows({&r.PATNUM, &r.EXMDAT, &r.EXMSEQ, &r.ORDDAT, &r.JUGNME, &r.JUGTXT, &r.JUGTYP, &r.WOKCOD, &r.MANCOD,
                    &r.DISCOD, &r.RELCOD, &r.PKGCOD, &r.PKGTYP})[0],
              "P0001/20250310/1/20250310/소견 J2/재검 J2/R2/W/M/D/R/PR2/09");
    // "Y" leaves out findings whose package is already on the visit's second round. That removes
    // J1; J2 stays, because PR2's second-round line is of kind "09" and not the visit's "01".
    ASSERT_EQ(r.ListReexamJudgementsWithoutPackage({VISIT}, "", "Y"), 2);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"J2", "J5"}));
    ASSERT_EQ(r.ListReexamJudgementsWithoutPackage({VISIT}, kDay, "Y"), 1);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"J2"}));
    EXPECT_EQ(RIMRESVPT().ListReexamJudgementsWithoutPackage({"P0002", "", "", "", "", ""}, "", ""), -1);
}

QVS_BOTH_ENGINES(HazardGroups);
