/*
 * Checks the pure text rules that turn examination rows and code lists into the wording of result
 * notices and the label marks of result sheets. Small formatting rules are tested first through
 * tables of inputs and expected text; the notice and sheet builders follow, each fed a hand-filled
 * data struct. Notice tests resolve codes through a small fixed name table, while sheet tests
 * compare the labels that left their reset text with an expected map. Several tests change one
 * data struct step by step, so the order of statements inside them matters.
 */
#include "reports/OrganRules.h"

#include <QMap>
#include <gtest/gtest.h>

namespace orr = cancerreport;

namespace {

// A code table of a few names; any other code has no row.
std::optional<QString> orgTestNames(const QString& group, const QString& code)
{
    // Keys are the group and the code joined by a slash, so the same code can carry another name
    // in another group: C02 is "양성질환" under MAJ but "상피세포 이상" under UC1. Being static, the table
    // is built once, on the first call.
    static const QHash<QString, QString> names = {
        {"MAJ/C02", "양성질환"},  {"CCJ/C03", "대장암 의심"}, {"CC3/C06", "암"},        {"CC4/A1", "선암"},
        {"HCJ/C14", "기타 간장질환"}, {"HCJ/C02", "양성질환"}, {"UC1/C02", "상피세포 이상"}, {"UC1/C01", "음성"},
        {"UC2/C01", "비정형 편평상피세포"}, {"UC3/C02", "상피내 선암종"}, {"UC4/C03", "캔디다"},
        {"UCJ/C03", "상피세포 이상"}};
    // For MAJ and C02 this searches "MAJ/C02". A miss returns nullopt and not an empty string, so
    // a rule can tell an unknown code from a code whose name is empty; the tests rely on that for
    // codes such as MAJ/C07.
    const auto it = names.constFind(group + u'/' + code);
    return it == names.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

const orr::CodeLookup kOrgNames = orgTestNames;

// The labels of a sheet whose text differs from their reset text.
QMap<QString, QString> orgMarked(const orr::OrganSheet& s, const QList<orr::SheetLabel>& labels)
{
    // The result is compared as a whole map, so a label marked by mistake fails a test just as a
    // missing mark does. A label whose expected text equals its reset text must not be listed in
    // an expected map.
    QMap<QString, QString> out;
    for (const orr::SheetLabel& l : labels) {
        // value() returns a null string for an absent name, and that compares equal to an empty
        // reset text. Without this check a label dropped from the sheet could pass as unmarked.
        EXPECT_TRUE(s.labels.contains(l.name)) << l.name.toStdString();
        if (s.labels.value(l.name) != l.reset)
            out.insert(l.name, s.labels.value(l.name));
    }
    // The check above finds listed labels that the sheet lacks; the equal size guards the other
    // direction, names the sheet carries but the label list does not.
    EXPECT_EQ(s.labels.size(), labels.size());
    return out;
}

QString orgU(const char* s)
{
    // The case tables hold plain char literals with Korean text, which have to be decoded as UTF-8
    // before they can be compared with a QString.
    return QString::fromUtf8(s);
}

}  // namespace

TEST(OrganRules, FirstDatedJudgementAndExaminationDates)
{
    // The result is the index of the first date that is not blank. A date of spaces counts as
    // blank, so {"", " ", "20250303"} gives 2, and a list without any date gives -1.
    EXPECT_EQ(orr::FirstDated({"20250301", "20250302", "20250303"}), 0);
    EXPECT_EQ(orr::FirstDated({"", " ", "20250303"}), 2);
    EXPECT_EQ(orr::FirstDated({"", "20250302", ""}), 1);
    EXPECT_EQ(orr::FirstDated({"", "", ""}), -1);
    EXPECT_EQ(orr::ExamYear("20250305"), "2025");
    // The closing bracket belongs to the returned text; a caller that prints the month and day
    // must not add another.
    EXPECT_EQ(orr::ExamMonthDay("20250305"), "03월 05일)");

    // C99 prints the typed text, even when it is empty, while other codes print their table name
    // and ignore the text. The typed14 flag extends this to C14 alone: HCJ/C02 keeps its name with
    // the flag set, and C14 falls back to its name when the text is empty.
    const struct {
        const char *group, *type, *etc;
        bool typed14;
        const char* text;
    } cases[] = {
        {"MAJ", "C02", "무시", false, "양성질환"},
        {"MAJ", "C99", "직접 판정", false, "직접 판정"},
        {"MAJ", "C99", "", false, ""},
        {"MAJ", "C07", "", false, ""},              // no code row
        {"HCJ", "C14", "간 낭종 추적", true, "간 낭종 추적"},  // the liver's other judgement with its text
        {"HCJ", "C14", "", true, "기타 간장질환"},   // without a text: the code's name
        {"HCJ", "C14", "간 낭종 추적", false, "기타 간장질환"},
        {"HCJ", "C02", "무시", true, "양성질환"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orr::JudgementText(c.group, c.type, orgU(c.etc), kOrgNames, c.typed14), orgU(c.text))
            << c.group << c.type;
}

TEST(OrganRules, BreastSideLines)
{
    // Side "1" is right and "2" is left. Positions keep their given order inside one pair of
    // brackets; blank names are dropped, and when none remain the brackets go too.
    const struct {
        const char* side;
        QStringList sites;
        const char* line;
    } cases[] = {
        {"1", {}, "종괴 - 우측"},
        {"2", {"상외측", "액와부"}, "종괴 - 좌측 (상외측, 액와부)"},
        {"1", {"유두하부"}, "종괴 - 우측 (유두하부)"},
        {"2", {"", " "}, "종괴 - 좌측"},  // rows without a position name
    };
    for (const auto& c : cases)
        EXPECT_EQ(orr::BreastSideLine(orgU("종괴"), c.side, c.sites), orgU(c.line)) << c.line;
}

TEST(OrganRules, OccultBloodPolypAndTissueTexts)
{
    // Type "1" is the qualitative test and "2" the quantitative one. For type "2" the value is
    // appended independently of the result, so a missing result leaves just " : 150ng/ml". An
    // unknown type gives an empty line even if a result and value are present.
    const struct {
        const char *type, *result, *value, *line;
    } blood[] = {
        {"1", "1", "", "분별잠혈: 정성검사(음성)"},
        {"1", "2", "120", "분별잠혈: 정성검사(양성)"},  // no value for the qualitative test
        {"2", "1", "", "분별잠혈: 정량검사(음성)"},
        {"2", "2", "150", "분별잠혈: 정량검사(양성) : 150ng/ml"},
        {"2", "", "150", " : 150ng/ml"},
        {"3", "2", "150", ""},
        {"", "", "", ""},
    };
    for (const auto& c : blood)
        EXPECT_EQ(orr::OccultBloodLine(c.type, c.result, c.value), orgU(c.line)) << c.line;

    // The flag decides whether the removal part is written at all: here the "1" is ignored because
    // the flag is false. With the flag set, "1" reads as done, while "2" and an empty value both
    // read as not done. An empty size still keeps its unit.
    EXPECT_EQ(orr::PolypText("5", false, "1"), "용종크기: 5 mm");
    EXPECT_EQ(orr::PolypText("12", true, "2"), "용종크기: 12 mm/절제처치: 미실시");
    EXPECT_EQ(orr::PolypText("12", true, "1"), "용종크기: 12 mm/절제처치: 실시");
    EXPECT_EQ(orr::PolypText("", true, ""), "용종크기:  mm/절제처치: 미실시");

    // The sub-class goes in brackets only behind a class with text; alone it stands without them.
    // A class that is present but empty is treated like a missing one, and shown turns false when
    // both are missing.
    const struct {
        std::optional<QString> cls, sub;
        bool shown;
        const char* text;
    } tissue[] = {
        {"암", "선암", true, "암(선암)"},
        {"암", std::nullopt, true, "암"},
        {std::nullopt, "선암", true, "선암"},
        {"", "선암", true, "선암"},
        {std::nullopt, std::nullopt, false, ""},
    };
    for (const auto& c : tissue) {
        const orr::TissueClass t = orr::TissueClassOf(c.cls, c.sub);
        EXPECT_EQ(t.shown, c.shown) << c.text;
        EXPECT_EQ(t.text, orgU(c.text));
    }
}

TEST(OrganRules, HepatitisAlphaFetoproteinAndLiverCancerTexts)
{
    // As with occult blood, only type "2" carries the value, and it does so even without a result:
    // " - 0.4". An unknown type such as "3" suppresses the whole line.
    const struct {
        const char *virus, *type, *result, *value, *line;
    } hepatitis[] = {
        {"B", "1", "1", "", "B형 간염: 일반(음성)"},
        {"B", "1", "2", "3.2", "B형 간염: 일반(양성)"},  // a general test shows no value
        {"B", "2", "2", "3.2", "B형 간염: 정밀(양성) - 3.2"},
        {"C", "2", "1", "", "C형 간염: 정밀(음성)"},
        {"C", "2", "", "0.4", " - 0.4"},
        {"C", "3", "1", "0.4", ""},
    };
    for (const auto& c : hepatitis)
        EXPECT_EQ(orr::HepatitisLine(c.virus, c.type, c.result, c.value), orgU(c.line)) << c.line;

    // Type "1" reads the result and ignores value and unit, so it gives no line without a result.
    // Type "2" does the reverse: 9.1 with unit "1" becomes "9.1ng/ml", with "2" "9.1IU/ml", and
    // without a unit the bare number.
    const struct {
        const char *type, *result, *value, *unit, *line;
    } afp[] = {
        {"1", "1", "9", "1", "정성법: 음성"}, {"1", "2", "", "", "정성법: 양성"}, {"1", "", "9", "", ""},
        {"2", "", "9.1", "1", "정량법: 9.1ng/ml"}, {"2", "", "9.1", "2", "정량법: 9.1IU/ml"},
        {"2", "", "9.1", "", "정량법: 9.1"},    {"", "1", "", "", ""},
    };
    for (const auto& c : afp)
        EXPECT_EQ(orr::AlphaFetoproteinLine(c.type, c.result, c.value, c.unit), orgU(c.line)) << c.line;

    // Type and size are looked up separately. The separator belongs to the size part: type "4"
    // without a size has none, while a size without a type keeps it in front. Two unknown codes
    // give an empty text.
    const struct {
        const char *type, *size, *text;
    } cancer[] = {
        {"1", "1", "단발성 결절형 : <2cm"}, {"2", "3", "다발성 결정형 : ≥5cm"}, {"3", "2", "대종괴형 : 2cm~5cm"},
        {"4", "", "미만형"},                {"", "1", " : <2cm"},                {"5", "4", ""},
    };
    for (const auto& c : cancer)
        EXPECT_EQ(orr::LiverTypeSizeText(c.type, c.size), orgU(c.text)) << c.text;
}

TEST(OrganRules, CervixResultLines)
{
    struct Case {
        IMCANUMTRow row;
        QStringList lines;
    };
    // Designated initialisers must follow the member order of the row, and omitted members keep
    // their defaults. In the first case UCJUG1 "C02" opens the squamous and glandular lines;
    // UCJUG2 "C01" is named through group UC2 and UCTXT2 "2" adds "(고위험)". The additional finding
    // from UCJUG4 does not depend on C02, as the third case shows.
    const Case cases[] = {
        {{.UCTYP1 = "1", .UCTYP2 = "2", .UCJUG1 = "C02", .UCJUG2 = "C01", .UCTXT2 = "2", .UCJUG3 = "C02", .UCJUG4 = "C03"},
         {"검체상태: 적절", "선상피세포: 무", "유형별진단: 상피세포 이상",
          "▷ 편평상피세포 이상: 비정형 편평상피세포(고위험)", "▷ 선상피세포 이상: 상피내 선암종", "▷ 추가소견: 캔디다"}},
        {{.UCTYP1 = "2", .UCTYP2 = "1", .UCJUG1 = "C01", .UCJUG2 = "C01", .UCTXT2 = "1", .UCJUG3 = "C02"},
         {"검체상태: 부적절", "선상피세포: 유", "유형별진단: 음성"}},  // no squamous or glandular line without C02
        {{.UCJUG1 = "C99", .UCTXT1 = "자궁내막세포 출현", .UCJUG4 = "C99", .UCTXT4 = "직접 소견"},
         {"유형별진단: 자궁내막세포 출현", "▷ 추가소견: 직접 소견"}},
        {{.UCJUG1 = "C02", .UCJUG2 = "C09", .UCJUG3 = "C99", .UCTXT3 = "기타 선"},
         {"유형별진단: 상피세포 이상", "▷ 선상피세포 이상: 기타 선"}},  // unknown codes leave their line out
        {{.UCJUG1 = "C02", .UCJUG2 = "C01", .UCTXT2 = "0"},
         {"유형별진단: 상피세포 이상", "▷ 편평상피세포 이상: 비정형 편평상피세포"}},
        {{.UCTYP1 = "0", .UCJUG1 = "C05"}, {}},
    };
    // The expected lines joined by "|" identify the failing case in the output; the last case
    // expects no lines, so its message is empty.
    for (const Case& c : cases)
        EXPECT_EQ(orr::CervixResultLines(c.row, kOrgNames), c.lines) << c.lines.join('|').toStdString();
}

TEST(OrganRules, BreastNoticeListsBothSidesRightFirst)
{
    orr::BreastData d;
    // JUGTYP is looked up in group MAJ of the name table, which turns C02 into "양성질환"; JUGDOT
    // passes through as it is.
    d.row = IMCANMATRow{.MAMDAT = "20250305", .JUGTYP = "C02", .JUGDOT = "CD1"};
    d.recommendation = "6개월 후 재검";
    // Each finding holds a code, its name and its positions. Every finding becomes a line of its
    // own, with all right-side findings placed before the left-side ones.
    d.right = {{"C02", "종괴", {"상외측"}}, {"C03", "양성석회화", {}}};
    d.left = {{"C04", "미세석회화", {"하내측", "액와부"}}};
    const orr::OrganNotice n = orr::BreastNoticeOf(d, kOrgNames);
    EXPECT_TRUE(n.found);
    EXPECT_EQ(n.examDate1, "2025");
    EXPECT_EQ(n.examDate2, "03월 05일)");
    EXPECT_EQ(n.results, (QStringList{"종괴 - 우측 (상외측)", "양성석회화 - 우측", "미세석회화 - 좌측 (하내측, 액와부)"}));
    EXPECT_EQ(n.judgement, "양성질환");
    EXPECT_EQ(n.recommendation, "6개월 후 재검");
    EXPECT_EQ(n.JUGDOT, "CD1");

    // Without a mammography date: no date and no findings; without a judgement no recommendation.
    d.row->MAMDAT.clear();
    d.row->JUGTYP.clear();
    // The findings and the recommendation are still in d at this point, so their absence from the
    // notice comes from the cleared row fields and not from missing input.
    const orr::OrganNotice bare = orr::BreastNoticeOf(d, kOrgNames);
    EXPECT_TRUE(bare.results.isEmpty());
    EXPECT_EQ(bare.examDate1, "");
    EXPECT_EQ(bare.judgement, "");
    EXPECT_EQ(bare.recommendation, "");
    // Data without a row is reported as not found.
    EXPECT_FALSE(orr::BreastNoticeOf(orr::BreastData{}, kOrgNames).found);
}

TEST(OrganRules, ColonNoticeShowsTheFirstDatedExaminationAndTheTissue)
{
    orr::ColonData d;
    d.enema = {{"C02", "용종", {"맹장"}}};
    d.colonoscopy = {{"C02", "용종", {"맹장", "직장"}}, {"C99", "기타", {}}, {"C01", "정상", {}}};
    d.recommendation = "추적";
    // All three examinations are dated, so the first, COLDT1, decides the name, date and results;
    // the enema and colonoscopy findings above stay out of this first notice.
    IMCANCCTRow r{.COLDT1 = "20250301", .COLTYP = "2", .COLTP1 = "2", .COLRL1 = "150", .COLDT2 = "20250302",
                  .COLSI2 = "4", .COLDT3 = "20250303", .COLSI3 = "12", .COLST3 = "2", .COLE31 = "YNNNNNNNNY",
                  .COLE32 = "직접", .COLTP4 = "C06", .COLTP5 = "A1", .COLE41 = "YNNNNNNNNY", .JUGTYP = "C03"};
    d.row = r;
    orr::OrganNotice n = orr::ColonNoticeOf(d, kOrgNames);
    EXPECT_EQ(n.examName, "분변잠혈반응검사");
    EXPECT_EQ(n.examDate2, "03월 01일)");
    EXPECT_EQ(n.results, QStringList{"분별잠혈: 정량검사(양성) : 150ng/ml"});
    EXPECT_TRUE(n.tissueTouched);
    EXPECT_TRUE(n.tissueShown);
    // COLTP4 "C06" resolves in group CC3 and COLTP5 "A1" in CC4, giving "암(선암)". COLE41 is a
    // string of Y/N flags by position: the Y at places 1 and 10 selects the first and tenth tumour
    // names for the second line.
    EXPECT_EQ(n.tissue, (QStringList{"암(선암)", "샘암종 (고분화, 중분화, 저분화), 신경내분비종양"}));
    EXPECT_EQ(n.judgement, "대장암 의심");

    d.row->COLDT1.clear();
    d.row->COLDT2.clear();
    // C99 switches the detail list from COLE41 to COLE51. COLE41 still has its flags set, yet only
    // "항문암", the third flag of COLE51, is expected below.
    d.row->COLTP4 = "C99";
    d.row->COLTP5 = "ZZ";
    d.row->COLE51 = "NNY";
    n = orr::ColonNoticeOf(d, kOrgNames);
    EXPECT_EQ(n.examName, "대장내시경");
    // The brackets depend on the finding code. C02 takes size 12 and removal "2" from the
    // colonoscopy fields, not the enema size 4. C99 takes the COLE31 flags, where the tenth stands
    // for the typed text in COLE32. C01 has neither brackets nor a position line.
    EXPECT_EQ(n.results, (QStringList{"용종 (용종크기: 12 mm/절제처치: 미실시)", "▷ 병변위치: 맹장, 직장",
                                      "기타 (치핵, 직접)", "정상"}));
    EXPECT_FALSE(n.tissueShown);  // neither class nor sub-class known
    EXPECT_EQ(n.tissue, QStringList{"항문암"});

    d.row->COLDT3.clear();
    // An empty COLTP4 alone leaves the tissue row untouched, although COLTP5 still holds "ZZ".
    // tissueShown is then true, unlike in the step before.
    d.row->COLTP4.clear();
    n = orr::ColonNoticeOf(d, kOrgNames);
    EXPECT_EQ(n.examName, "");
    EXPECT_TRUE(n.results.isEmpty());
    EXPECT_FALSE(n.tissueTouched);  // the row stays as the form has it
    EXPECT_TRUE(n.tissueShown);
}

TEST(OrganRules, LiverNoticeLinesOfEachExamination)
{
    orr::LiverData d;
    d.findings = {{"C05", "양성질환", {"Ⅱ"}}, {"C06", "간암의심", {"Ⅴ", "Ⅷ"}}, {"C99", "기타", {}}, {"C02", "거친 에코상", {}}};
    // The row fills all three liver examinations at once; the steps below clear the dates in turn
    // so that the next dated one takes over.
    IMCANHMTRow r{.HCCDT1 = "20250301", .HCCALT = "35", .HBSTYP = "2", .HBSTP2 = "2", .HBSRLT = "3.2", .HCVTYP = "1",
                  .HCVTP2 = "1", .HCVRLT = "0.1", .HCCDT2 = "20250302", .HCCTYP = "YNY", .HCCTP2 = "2", .HCCT22 = "3",
                  .HCCTP3 = "NNNNY", .HCCTX3 = "직접", .HCCDT3 = "20250303", .AFPTYP = "2", .AFPRLT = "9.1",
                  .JUGTYP = "C14", .JUGETC = "지방간 추적"};
    d.row = r;
    orr::OrganNotice n = orr::LiverNoticeOf(d, kOrgNames);
    EXPECT_EQ(n.examName, "간장질환검사");
    // The liver notice puts the whole bracketed date into examDate1, where the breast notice
    // splits it into a year and a month with day.
    EXPECT_EQ(n.examDate1, "(2025년 03월 01일)");
    // Both hepatitis rows have a value, but HCVTYP "1" is the general test, so 0.1 is not printed.
    EXPECT_EQ(n.results, (QStringList{"ALT(SGPT): 35U/L", "B형 간염: 정밀(양성) - 3.2", "C형 간염: 일반(음성)"}));
    EXPECT_EQ(n.judgement, "지방간 추적");  // "C14" prints its typed text

    d.row->HCCDT1.clear();
    n = orr::LiverNoticeOf(d, kOrgNames);
    EXPECT_EQ(n.examName, "간초음파검사");
    // C05 lists the names flagged in HCCTYP: "YNY" gives the first and third. C06 adds type "2"
    // with size "3", and C99 the typed text of HCCTX3. A position line follows only a finding that
    // has positions.
    EXPECT_EQ(n.results, (QStringList{"양성질환 (혈관종, 지방간)", "▷ 병변위치: Ⅱ", "간암의심 (다발성 결정형 : ≥5cm)",
                                      "▷ 병변위치: Ⅴ, Ⅷ", "기타 (직접)", "거친 에코상"}));

    d.row->HCCDT2.clear();
    n = orr::LiverNoticeOf(d, kOrgNames);
    EXPECT_EQ(n.examName, "혈청알파태아단백검사");
    // No unit is given in the row, so the value ends the line.
    EXPECT_EQ(n.results, QStringList{"정량법: 9.1"});
}

TEST(OrganRules, BreastSheetMarks)
{
    orr::BreastData d;
    // C02 occurs twice but marks its label once. C99 uses two labels: ql_c20210 for the heading
    // and ql_c20211 for the text.
    d.findings = {{"C02", "종괴", {}}, {"C04", "미세석회화", {}}, {"C02", "종괴", {}}, {"C99", "직접 소견", {}},
                  {"C10", "?", {}}};
    // Right positions count from 10 and left ones from 20 in the label number: right C05 marks 15,
    // left C01 marks 21, each in both the ql_c204 and ql_c206 groups. C99 and C07 write their text
    // into the seventh slot, 17 or 27, and C08 marks no label.
    d.rightSites = {{"C05", "유두하부"}, {"C99", "겨드랑이 아래"}};
    d.leftSites = {{"C01", "상외측"}, {"C07", "옛 직접"}, {"C08", "?"}};
    QMap<QString, QString> expected = {
        {"ql_c20202", "● 종괴"}, {"ql_c20204", "● 미세석회화"}, {"ql_c20210", "● 직접기입(              )"},
        {"ql_c20211", "직접 소견"}, {"ql_c20415", "●"}, {"ql_c20615", "●"}, {"ql_c20417", "겨드랑이 아래"},
        {"ql_c20421", "●"}, {"ql_c20621", "●"}, {"ql_c20427", "옛 직접"}};
    // Positions and findings mark without the breast row; the rest needs it.
    orr::OrganSheet s = orr::BreastSheetOf(d);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(orgMarked(s, orr::BreastSheetLabels()), expected);

    d.row = IMCANMATRow{.MAMDAT = "20250305", .MAMTYP = "3", .JUGTYP = "C04", .JUGTP2 = "Y", .JUGDOT = "CD2"};
    d.recommendation = "추적";
    // These entries are added to the earlier map, so the row must leave the marks from findings
    // and positions unchanged.
    expected.insert({{"ql_ord211", "2025년"}, {"ql_ord212", "03월 05일"}, {"ql_exmt21", "■"}, {"ql_c20103", "● 51~75%"},
                     {"ql_jug204", "● 판정유보"}, {"ql_jugtp2", "■"}});
    s = orr::BreastSheetOf(d);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(orgMarked(s, orr::BreastSheetLabels()), expected);
    EXPECT_EQ(s.recommendation, "추적");
    EXPECT_EQ(s.JUGDOT, "CD2");

    // An empty date still writes its separators; other density and judgement codes mark nothing.
    d = {};
    d.row = IMCANMATRow{.MAMTYP = "0", .JUGTYP = "C99"};
    EXPECT_EQ(orgMarked(orr::BreastSheetOf(d), orr::BreastSheetLabels()),
              (QMap<QString, QString>{{"ql_ord211", "년"}, {"ql_ord212", "월 일"}}));
}

TEST(OrganRules, ColonSheetMarks)
{
    orr::ColonData d;
    d.enema = {{"C02", "용종", {}}};
    d.colonoscopy = {{"C02", "용종", {}}, {"C99", "기타", {}}, {"C05", "?", {}}};
    // Enema positions mark the ql_c306 labels and colonoscopy positions the ql_c310 labels, by
    // code number: C03 gives ql_c30603 and C10 gives ql_c31010. C11 marks no label.
    d.enemaSites = {{"C03", ""}};
    d.colonoscopySites = {{"C01", ""}, {"C10", ""}, {"C11", ""}};
    const QMap<QString, QString> findings = {
        {"ql_c30402", "● 대장용종(크기:        mm)"}, {"ql_c30603", "●"},
        {"ql_c30802", "● 대장용종(크기:        mm/절제처치      실시    미실시)"}, {"ql_c30805", "● 기타"},
        {"ql_c31001", "●"}, {"ql_c31010", "●"}};
    EXPECT_EQ(orgMarked(orr::ColonSheetOf(d), orr::ColonSheetLabels()), findings);

    // COLDT3 is left out on purpose of the case: its date labels keep bare separators, yet the
    // size, removal and flags of that examination are still marked. The sheet therefore does not
    // depend on dates the way the notice does.
    d.row = IMCANCCTRow{.COLDT1 = "20250301", .COLTYP = "2", .COLTP1 = "2", .COLRL1 = "150", .COLRL2 = "100",
                        .COLDT2 = "20250302", .COLSI2 = "4", .COLE21 = "YNNNNNNNNY", .COLE22 = "직접",
                        .COLTP2 = "1", .COLSI3 = "12", .COLST3 = "2", .COLE31 = "NY", .COLTP3 = "2",
                        .COLTP4 = "C99", .COLE41 = "YYYYYYYYYYY", .COLE42 = "기타 암", .COLE51 = "NNNNY",
                        .COLE52 = "기타 조직", .JUGTYP = "C99", .JUGETC = "재검", .JUGTP2 = "Y"};
    QMap<QString, QString> expected = findings;
    expected.insert({{"ql_ord311", "2025년 03월 01일"}, {"ql_exmt31", "■"}, {"ql_c30102", "■"},
                     {"ql_c30302", "● 양성"}, {"ql_c30303", "150"}, {"ql_c30304", "100"},
                     {"ql_ord321", "2025년"}, {"ql_ord322", "03월 02일"}, {"ql_exmt33", "■"}, {"ql_c30421", "4"},
                     {"ql_c30501", "■치핵"}, {"ql_c30510", "■직접기입(                    )"}, {"ql_c30511", "직접"},
                     {"ql_c30701", "●필요"}, {"ql_ord331", "년"}, {"ql_ord332", "월 일"}, {"ql_c30821", "12"},
                     {"ql_c30823", "■"}, {"ql_c30902", "■비특이성 장염"}, {"ql_c31102", "●불필요"},
                     {"ql_c31207", "● 기타"}, {"ql_c31312", "기타 암"}, {"ql_c31405", "■직접기입(                )"},
                     {"ql_c31406", "기타 조직"}, {"ql_jug315", "● 기타(                  )"}, {"ql_jug316", "재검"},
                     {"ql_jugtp3", "■"}});
    // All eleven COLE41 flags are set, so every type is expected. The sheet's wording differs from
    // the notice's in spacing and added remarks, so the two sets of texts cannot be shared.
    const QStringList cancerTypes = {"샘암종(고분화, 중분화, 저분화)", "점액(샘)암종", "반지세포암종", "샘편평상피암종",
                                     "편평상피암종", "소세포암종", "수질암종", "미분화 암종", "악성림프종",
                                     "신경내분비종양(맹장과 직장의 1cm이하종양제외)", "직접기입(                )"};
    // The label number is the flag's position padded to two digits: i = 0 gives ql_c31301 and i =
    // 10 gives ql_c31311. The typed text has the next label, ql_c31312.
    for (int i = 0; i < cancerTypes.size(); ++i)
        expected.insert(QStringLiteral("ql_c313%1").arg(i + 1, 2, 10, QLatin1Char('0')), "■" + cancerTypes[i]);
    EXPECT_EQ(orgMarked(orr::ColonSheetOf(d), orr::ColonSheetLabels()), expected);

    // The judgement of the blood test alone, and a qualitative negative test.
    d = {};
    // COLTYP "1" is the qualitative test, so the value 150 must not appear. JUGTYP "C06" marks
    // ql_jug301, which shows that judgement labels are not numbered after their codes.
    d.row = IMCANCCTRow{.COLTYP = "1", .COLTP1 = "1", .COLRL1 = "150", .JUGTYP = "C06"};
    EXPECT_EQ(orgMarked(orr::ColonSheetOf(d), orr::ColonSheetLabels()),
              (QMap<QString, QString>{{"ql_ord311", "년 월 일"}, {"ql_ord321", "년"}, {"ql_ord322", "월 일"},
                                      {"ql_ord331", "년"}, {"ql_ord332", "월 일"}, {"ql_c30101", "■"},
                                      {"ql_c30201", "● 음성"}, {"ql_jug301", "● 음성"}}));
}

TEST(OrganRules, LiverSheetMarks)
{
    orr::LiverData d;
    d.findings = {{"C05", "양성질환", {}}, {"C06", "간암의심", {}}};
    d.sites = {{"C02", "Ⅱ"}, {"C05", "Ⅴ"}, {"C09", "?"}};
    // The sheet writes both HCV values although HCVTYP is "1", where the notice would drop them.
    // The AFP values are ignored for AFPTYP "1", and JUGETC is ignored because C12 is not a typed
    // judgement.
    d.row = IMCANHMTRow{.HCCDT1 = "20250301", .HCCALT = "35", .HBSTYP = "2", .HBSTP2 = "2", .HCVTYP = "1",
                        .HCVTP2 = "1", .HCVRLT = "0.1", .HCVRL2 = "1.0", .HCCTYP = "YN", .HCCTP2 = "1",
                        .HCCT22 = "2", .HCCTP3 = "NNNNY", .HCCTX3 = "직접", .HCCDT3 = "20250303", .AFPTYP = "1",
                        .AFPTP2 = "2", .AFPRLT = "9.1", .AFPRL2 = "1", .JUGTYP = "C12", .JUGETC = "무시"};
    const QMap<QString, QString> expected = {
        {"ql_c40805", "● 양성질환"}, {"ql_c40806", "● 간암의심"}, {"ql_c41202", "■Ⅱ"}, {"ql_c41205", "■Ⅴ"},
        {"ql_ord411", "2025년"}, {"ql_ord412", "03월 01일"}, {"ql_exmt41", "■"}, {"ql_c40101", "35"},
        {"ql_c40202", "■"}, {"ql_c40402", "●양성(Reactive)"}, {"ql_c40501", "■"},
        {"ql_c40601", "●음성(Non-reactive)"}, {"ql_c40521", "0.1"}, {"ql_c40522", "1.0"}, {"ql_ord421", "년"},
        {"ql_ord422", "월 일"}, {"ql_c40901", "■혈관종"}, {"ql_c41101", "■단발성 결절형"},
        {"ql_c41302", "■2cm~5cm미만"}, {"ql_c41405", "■직접기입(             )"}, {"ql_c41406", "직접"},
        {"ql_ord431", "2025년 03월 03일"}, {"ql_exmt45", "■"}, {"ql_c41501", "■"}, {"ql_c41602", "●양성"},
        {"ql_jug402", "● 이상있음"}};
    EXPECT_EQ(orgMarked(orr::LiverSheetOf(d), orr::LiverSheetLabels()), expected);

    d = {};
    // With AFPTYP "2" the roles swap: AFPTP2 is ignored, AFPRLT and AFPRL3 are written, and AFPRL2
    // "2" ticks ql_c41703. C14 prints JUGETC in a label of its own.
    d.row = IMCANHMTRow{.AFPTYP = "2", .AFPTP2 = "2", .AFPRLT = "9.1", .AFPRL2 = "2", .AFPRL3 = "20",
                        .JUGTYP = "C14", .JUGETC = "추적"};
    EXPECT_EQ(orgMarked(orr::LiverSheetOf(d), orr::LiverSheetLabels()),
              (QMap<QString, QString>{{"ql_ord411", "년"}, {"ql_ord412", "월 일"}, {"ql_ord421", "년"},
                                      {"ql_ord422", "월 일"}, {"ql_ord431", "년 월 일"}, {"ql_c41502", "■"},
                                      {"ql_c41701", "9.1"}, {"ql_c41703", "■"}, {"ql_c41704", "20"},
                                      {"ql_jug404", "● 기타(                  )"}, {"ql_jug405", "추적"}}));
}

TEST(OrganRules, CervixSheetMarks)
{
    orr::CervixData d;
    // Without a row even the date labels keep their reset text; the separators appear only once a
    // row exists.
    EXPECT_TRUE(orgMarked(orr::CervixSheetOf(d), orr::CervixSheetLabels()).isEmpty());
    // UCJUG1 is "C01", yet the squamous and glandular fields are still marked; the sheet does not
    // require C02 for them as the result lines do.
    d.row = IMCANUMTRow{.UCDAT1 = "20250301", .UCTYP1 = "2", .UCTYP2 = "1", .UCJUG1 = "C01", .UCJUG2 = "C01",
                        .UCTXT2 = "2", .UCJUG3 = "C99", .UCTXT3 = "직접 선", .UCJUG4 = "C05", .JUGTYP = "C02",
                        .JUGTP2 = "Y"};
    EXPECT_EQ(orgMarked(orr::CervixSheetOf(d), orr::CervixSheetLabels()),
              (QMap<QString, QString>{{"ql_ord511", "2025년"}, {"ql_ord512", "03월 01일"}, {"ql_exmt51", "■"},
                                      {"ql_c50102", "● 부적절"}, {"ql_c50201", "● 유"}, {"ql_c50301", "● 음성"},
                                      {"ql_c50401", "■"}, {"ql_c50501", "● 비정형 편평상피세포 (    일반     고위험)"},
                                      {"ql_c50512", "■"}, {"ql_c50402", "■"},
                                      {"ql_c50604", "● 직접기입(                    )"}, {"ql_c50641", "직접 선"},
                                      {"ql_c50705", "● 헤르페스 바이러스"}, {"ql_jug502", "● 염증성 또는 감영성 질환"},
                                      {"ql_jugtp5", "■"}}));
    // The whole row is replaced, so no field of the previous case carries over. C99 in UCJUG1,
    // UCJUG4 and JUGTYP marks a heading label and a separate text label each, and with UCJUG3
    // empty ql_c50402 stays unmarked.
    d.row = IMCANUMTRow{.UCJUG1 = "C99", .UCTXT1 = "내막", .UCJUG2 = "C03", .UCJUG4 = "C99", .UCTXT4 = "기타",
                        .JUGTYP = "C99", .JUGETC = "재검"};
    EXPECT_EQ(orgMarked(orr::CervixSheetOf(d), orr::CervixSheetLabels()),
              (QMap<QString, QString>{{"ql_ord511", "년"}, {"ql_ord512", "월 일"},
                                      {"ql_c50303", "● 기타 (자궁내막세포 출현 등) (                    )"},
                                      {"ql_c50331", "내막"}, {"ql_c50401", "■"},
                                      {"ql_c50503", "● 고등급 편셩상피내 병변"},
                                      {"ql_c50706", "● 직접기입(                    )"}, {"ql_c50761", "기타"},
                                      {"ql_jug505", "● 기타(                  )"}, {"ql_jug551", "재검"}}));
}
