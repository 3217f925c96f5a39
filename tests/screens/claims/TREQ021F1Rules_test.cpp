// The result-correction header: the pages by year, kind and oral items, and the
// amounts of a visit read from its charge sums.
#include <gtest/gtest.h>
#include "screens/claims/TREQ021F1Rules.h"
#include "platform/core/Settings.h"
#include "support/DbFixture.h"

// Checks the rules behind the correction screen, from choosing the pages to the saves and the
// entry calculations. The fixture's tests put one visit with visitWith(), call a load or save with
// day() for the same sequence number, and read the visit back through correctionStored(). The
// saves are expected to write results, findings, insurance and amounts as one unit, so a failure
// part way must leave the old values. The last tests need no database: they hand a map of item
// codes and texts to the check, verdict and derivation functions.
TEST(CorrectionPages, FollowTheYearTheKindAndTheOralItems)
{
    using req021::OralPages;
    struct Case {
        int year;
        const char* exmknd;
        bool oral;
        bool older, newer;
        OralPages pages;
        const char* caption;
    };
    // The year splits older from newer between 2008 and 2009. Oral items bring one older set of
    // pages before that, even for kind "08"; from 2009 on, kind "08" gets the school pages and
    // "01" the adult ones. Without oral items the caption stays empty.
    const Case cases[] = {
        {2008, "01", false, true, false, OralPages::None, ""},
        {2008, "08", true, true, false, OralPages::Older, "구강"},
        {2009, "01", false, false, true, OralPages::None, ""},
        {2009, "01", true, false, true, OralPages::Adult, "구강"},
        {2009, "08", true, false, true, OralPages::School, "학생구강"},
    };
    for (const Case& c : cases) {
        const req021::Pages p = req021::PagesFor(c.year, c.exmknd, c.oral);
        EXPECT_EQ(p.olderGeneral, c.older) << c.year << c.exmknd;
        EXPECT_EQ(p.newerGeneral, c.newer) << c.year << c.exmknd;
        EXPECT_EQ(p.oral, c.pages) << c.year << c.exmknd << c.oral;
        EXPECT_EQ(p.oralCaption, c.caption) << c.year << c.exmknd << c.oral;
    }
    // Blanks around the year are accepted; a trailing character or an empty text throws instead of
    // falling back to a default year.
    EXPECT_EQ(req021::ExamYear(" 2009 "), 2009);
    EXPECT_THROW(req021::ExamYear("09년"), claimamt::AmountError);
    EXPECT_THROW(req021::ExamYear(""), claimamt::AmountError);
}

class CorrectionHeader : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMEXAMMT", "QVSITEMT", "IMCUSTMT", "IMCUSTAT", "IMCITEMT", "IMEXRAYT", "IMOCODMT",
                "IMJUDGMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The 10 % discount enters the expected amounts of the tests below.
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}, {"DISRAT", "10"}});
        // Neither item has an insurer price at first, so a test that needs one sets it itself.
        put("QVSITEMT", {{"EXAMYY", "2009"}, {"EXMCOD", "X1"}, {"EXMAMT", "12345"}, {"INSAMT", "0"}});
        put("QVSITEMT", {{"EXAMYY", "2009"}, {"EXMCOD", "OY007"}, {"EXMAMT", "1000"}, {"INSAMT", "0"}});
    }
    // Puts the visit and its items without results. The items are numbered from 1 in the order of
    // the list, and the saves below address them by that ORDNUM. An item may lack a master row; it
    // then has no price.
    static void visitWith(const QString& exmseq, std::initializer_list<std::pair<const char*, const char*>> items)
    {
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", exmseq}, {"ORDDAT", "20090310"}, {"STATUS", "B"},
                         {"CUSTCD", "C001"}, {"EXAMYY", "2009"}});
        int ordnum = 0;
        for (const auto& [code, kndtyp] : items)
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", exmseq}, {"ORDDAT", "20090310"},
                             {"ORDNUM", QString::number(++ordnum)}, {"EXMCOD", code}, {"KNDTYP", kndtyp},
                             {"USETYP", "Y"}, {"EXAMYY", "2009"}});
    }
    // The visit's stored columns that a save writes.
    static QString correctionStored()
    {
        // Filters by patient alone and reads the first row, which is enough because a test puts a
        // single visit.
        const db::ResultSet r = select(
            "QVSOCSD", "SELECT INSUNO, INSTP1, PKGAMT, CSTAMT, INSAMT, CADAMT FROM IMRESVMT WHERE PATNUM = 'P1'");
        QStringList out;
        // at() takes the column first, then the row.
        for (int c = 0; c < r.columns(); ++c)
            out << r.at(c, 0).trimmed();
        return out.join('|');
    }
    // The sequence number must be the one given to visitWith().
    static VisitDay day(const QString& exmseq) { return {"P1", "20090310", "1", "1", "01", exmseq, "20090310"}; }
};

TEST_P(CorrectionHeader, DiscountsTheWorkplaceShareAndShowsTheOralPages)
{
    visitWith("1", {{"X1", "01"}, {"OY007", "01"}});
    const req021::Header h = req021::LoadHeader(day("1"), "2009", "C001");
    // 12345 + 1000 (fee 7 counts as another code) less 10 %: 12010.5 -> 12011 -> 12010.
    EXPECT_EQ(h.amounts.workplace, 12010);
    EXPECT_EQ(h.amounts.insurer, 0);
    EXPECT_EQ(h.amounts.total, 12010);
    // OY007 on a 2009 visit of kind "01" leads to the adult pages, as in the table of the first
    // test.
    EXPECT_EQ(h.pages.oral, req021::OralPages::Adult);
    EXPECT_TRUE(h.pages.newerGeneral);
}

TEST_P(CorrectionHeader, ASecondRoundsCountedItemAddsTheFeeWithoutCharges)
{
    // LT016 has no row in QVSITEMT, so no price can explain the amount: the 4500 is the fee alone,
    // charged to the insurer.
    visitWith("2", {{"LT016", "01"}});
    const req021::Header h = req021::LoadHeader(day("2"), "2009", "C001");
    EXPECT_EQ(h.amounts.workplace, 0);
    EXPECT_EQ(h.amounts.insurer, 4500);
    EXPECT_EQ(h.amounts.total, 4500);
    EXPECT_EQ(h.pages.oral, req021::OralPages::None);
}

TEST_P(CorrectionHeader, ARateThatIsNoNumberIsRefusedWithItsText)
{
    exec("QVSOCSD", "UPDATE IMCUSTMT SET DISRAT = '10%'");
    visitWith("1", {{"X1", "01"}});
    // Caught by hand instead of with EXPECT_THROW because the message must quote the stored text.
    try {
        req021::LoadHeader(day("1"), "2009", "C001");
        ADD_FAILURE();
    } catch (const claimamt::AmountError& e) {
        EXPECT_EQ(e.message(), "'10%'은(는) 숫자가 아닙니다.");
    }
}

TEST_P(CorrectionHeader, TheResultSaveWritesRowsTextsAmountsAndTheAddedAmountTogether)
{
    G_UserId = "CLERK";
    // Gives X1 an insurer price, since the save below moves it from kind "01" to "02".
    exec("QVSOCSD", "UPDATE QVSITEMT SET INSAMT = 8000 WHERE EXMCOD = 'X1'");
    // An added amount is on record for the workplace, yet the save must not take it over, as the
    // visit has no contract item.
    put("IMCUSTAT", {{"EXAMYY", "2009"}, {"CUSTCD", "C001"}, {"EXMKND", "01"}, {"CADAMT", "7000"}});
    visitWith("1", {{"X1", "01"}, {"OY007", "01"}, {"HH006", "01"}, {"OY104", "01"}});
    // Starting values that differ from the expected ones, so a column the save skips would show.
    // The old added amount of 500 must become 0.
    exec("QVSOCSD", "UPDATE IMRESVMT SET CADAMT = 500, PKGAMT = 1, CSTAMT = 1, INSAMT = 0");
    // Order number 9 is not on the visit: that row is passed over without an error and is not
    // counted in saved.rows. The blanks around 12 are trimmed before storing.
    const std::vector<req021::ResultRow> rows{{.ORDNUM = "1", .name = "검사1", .result = " 12 ", .KNDTYP = "02"},
                                              {.ORDNUM = "9", .name = "없는 항목", .result = "1", .KNDTYP = "01"}};
    const req021::Saved saved =
        req021::SaveResultRows(day("1"), "2009", "C001", {"INS-9", "2"}, rows,
                               {.lungCode = "NORM", .lungText = "정상", .lungType = "A", .hepatitis = "면역자"});
    EXPECT_EQ(saved.rows, 1);
    EXPECT_EQ(saved.lastName, "검사1");
    // X1 now at the insurer's price; OY007 at the list price less 10 %; no contract item: no added amount.
    EXPECT_EQ(correctionStored(), "INS-9|2|8900|900|8000|0");
    // The lung text lands in RESLT2 of HH006 and the hepatitis verdict in that of OY104. COALESCE
    // keeps an empty column from turning the whole joined text into NULL.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || '=' || COALESCE(RESLT1, '') || '/' || KNDTYP || '/' || "
                                "COALESCE(RESLT2, '') FROM IMEXAMMT ORDER BY ORDNUM"),
              QStringList({"X1=12/02/", "OY007=/01/", "HH006=/01/정상", "OY104=/01/면역자"}));
    // The lung verdict is also kept as a finding with its code.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || JUGNME FROM IMEXRAYT"), QStringList({"NORM정상"}));
}

TEST_P(CorrectionHeader, AResultSaveThatFailsPartWayLeavesEverythingAsItWas)
{
    G_UserId = "CLERK";
    visitWith("1", {{"X1", "01"}, {"HH006", "01"}});
    exec("QVSOCSD", "UPDATE IMRESVMT SET INSUNO = 'OLD', PKGAMT = 1, CSTAMT = 1, INSAMT = 0, CADAMT = 0");
    // Taken before the save, so that the insurance number and the amounts can be compared as a
    // whole afterwards.
    const QString before = correctionStored();
    // A finding name wider than its column fails after the rows were written.
    EXPECT_ANY_THROW(req021::SaveResultRows(
        day("1"), "2009", "C001", {"NEW", "1"}, {{.ORDNUM = "1", .name = "검사1", .result = "12", .KNDTYP = "02"}},
        {.lungCode = "NORM", .lungText = QString(300, u'가'), .lungType = "A", .hepatitis = {}}));
    EXPECT_EQ(correctionStored(), before);
    // "01" is an empty result followed by the old kind: neither the 12 nor the kind "02" survived
    // the failure.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(RESLT1, '') || KNDTYP FROM IMEXAMMT WHERE EXMCOD = 'X1'"),
              QStringList({"01"}));
    // An order number that is no number refuses the save before any write.
    EXPECT_THROW(req021::SaveResultRows(day("1"), "2009", "C001", {"NEW", "1"},
                                        {{.ORDNUM = "1x", .name = "검사1", .result = "12", .KNDTYP = "02"}}, {}),
                 claimamt::AmountError);
    EXPECT_EQ(correctionStored(), before);
}

TEST_P(CorrectionHeader, TheTextSaveWritesTheRowAndTheAmountsOrOnlyTheInsurance)
{
    G_UserId = "CLERK";
    visitWith("1", {{"X1", "01"}});
    exec("QVSOCSD", "UPDATE IMRESVMT SET PKGAMT = 1, CSTAMT = 1, INSAMT = 0, CADAMT = 0");
    // No item has order number 7, so the save returns false. The insurance number and type are
    // still written, while the amounts keep their 1.
    EXPECT_FALSE(req021::SaveTextResult(day("1"), "2009", "C001", {"INS-1", "1"}, "7", "소견", "01"));
    EXPECT_EQ(correctionStored(), "INS-1|1|1|1|0|0");
    req021::Saved saved;
    // Now the row exists: the text is stored trimmed and the amounts are recalculated. 12345 less
    // 10 % is 11110.5, rounded to 11111 and cut to 11110.
    EXPECT_TRUE(req021::SaveTextResult(day("1"), "2009", "C001", {"INS-1", "1"}, "1", " 소견 없음 ", "01", &saved));
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT"), QStringList({"소견 없음"}));
    EXPECT_EQ(correctionStored(), "INS-1|1|11110|11110|0|0");
    EXPECT_EQ(saved.amounts.total, 11110);
}

TEST_P(CorrectionHeader, AChosenFindingReplacesTheItemsFindingsWithTheTextSave)
{
    G_UserId = "CLERK";
    visitWith("1", {{"G2101", "01"}, {"OHT01", "01"}});
    // An earlier finding of the item, which the first save below must remove.
    put("IMEXRAYT", {{"PATNUM", "P1"}, {"ORDDAT", "20090310"}, {"EXMCOD", "G2101"}, {"JUGCOD", "X01"},
                     {"JUGNME", "정상"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}});
    // The type "Q" in DTLTXT differs from the one the finding carries further down, so the test
    // can tell which of the two was stored.
    put("IMOCODMT", {{"GRPCOD", "TPM"}, {"DTLCOD", "T2"}, {"DTLNME", "치석"}, {"DTLTXT", "Q"}});
    const QString findings = "SELECT EXMCOD || ':' || JUGCOD || ':' || JUGTYP || ':' || JUGNME FROM IMEXRAYT "
                             "ORDER BY EXMCOD, JUGCOD";
    const req021::Finding first{.EXMCOD = "G2101", .JUGCOD = "X02", .JUGTYP = "B", .JUGNME = "폐결핵"},
        second{.EXMCOD = "G2101", .JUGCOD = "X03", .JUGTYP = "C", .JUGNME = "기흉"};
    // Two saves in turn: X02 replaces the stored X01, then X03 replaces X02, so one finding is
    // left for the item.
    for (const req021::Finding* f : {&first, &second})
        EXPECT_TRUE(req021::SaveTextResult(day("1"), "2009", "C001", {"", "1"}, "1", f->JUGNME, "01", nullptr, f));
    EXPECT_EQ(column("QVSOCSD", findings), QStringList({"G2101:X03:C:기흉"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'G2101'"), QStringList({"기흉"}));
    // The oral items take the type from their code row.
    const req021::Finding oral{.EXMCOD = "OHT01", .JUGCOD = "T2", .JUGTYP = "A", .JUGNME = "치석"};
    // Order number 2 is OHT01. Its finding is passed with type "A" but stored with "Q", and the
    // finding of G2101 stays because the replacement is per item.
    EXPECT_TRUE(req021::SaveTextResult(day("1"), "2009", "C001", {"", "1"}, "2", "치석", "01", nullptr, &oral));
    EXPECT_EQ(column("QVSOCSD", findings), QStringList({"G2101:X03:C:기흉", "OHT01:T2:Q:치석"}));
    // A save that fails leaves the findings as they were.
    const req021::Finding wide{.EXMCOD = "G2101", .JUGCOD = "X04", .JUGTYP = "A", .JUGNME = QString(300, u'가')};
    // The name is too wide for its column. The X03 finding must still be there afterwards, so its
    // removal is undone with the rest.
    EXPECT_ANY_THROW(req021::SaveTextResult(day("1"), "2009", "C001", {"", "1"}, "1", "x", "01", nullptr, &wide));
    EXPECT_EQ(column("QVSOCSD", findings), QStringList({"G2101:X03:C:기흉", "OHT01:T2:Q:치석"}));
    // Maps an item to the code group its findings are chosen from; an item without findings gives
    // an empty text.
    EXPECT_EQ(req021::FindingGroup("HE003"), "EY2");
    EXPECT_EQ(req021::FindingGroup("X1"), "");
}

TEST_P(CorrectionHeader, TheJudgementSaveSetsTheLinesPackage)
{
    G_UserId = "CLERK";
    visitWith("1", {{"X1", "01"}});
    put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20090310"}, {"JUGCOD", "J1"}, {"PKGCOD", "N1"}, {"PKGTYP", "01"}});
    // The line is found by its judgement code; J9 has no line, so the second call reports false
    // and J1 keeps what the first one set.
    EXPECT_TRUE(req021::SaveJudgementPackage(day("1"), {"INS-2", "2"}, "J1", "N2", "02"));
    EXPECT_FALSE(req021::SaveJudgementPackage(day("1"), {"INS-2", "2"}, "J9", "N2", "02"));
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD || '/' || PKGTYP FROM IMJUDGMT"), QStringList({"N2/02"}));
    // Compares the insurance part alone; the amounts after it are not the subject here.
    EXPECT_TRUE(correctionStored().startsWith("INS-2|2|"));
}

QVS_BOTH_ENGINES(CorrectionHeader);

TEST(CorrectionEntryChecks, TheFirstFailingCheckInItsOrder)
{
    struct Case {
        req021::Items items;
        const char* exmknd;
        const char* message;
    };
    // An empty message means the entry passes. Bounds are inclusive: a weight of 20 or 140 passes,
    // 140.5 does not. Text that is no number fails like a value out of range, but a blood pressure
    // of 0 is let through. Items absent from the map are not checked. In the pressure-order case
    // 120 and 130 are both acceptable alone and fail together.
    const Case cases[] = {
        {{{"HA001", "99"}}, "01", "신장 값을 확인하세요. (100이상 200이하)"},
        {{{"HA001", "99"}, {"HA002", "19"}}, "08", ""},  // no height or weight check on a student
        {{{"HA002", "19"}}, "01", "체중 값을 확인하세요.(20이상 140이하)"},
        {{{"HA002", "20"}}, "01", ""},
        {{{"HA002", "140"}}, "01", ""},
        {{{"HA002", "140.5"}}, "01", "체중 값을 확인하세요.(20이상 140이하)"},
        {{{"HA002", "abc"}}, "01", "체중 값을 확인하세요.(20이상 140이하)"},
        {{{"HB001", "0"}, {"HB002", "0"}}, "01", ""},
        {{{"HB001", "99"}}, "01", "혈압 - 수축기 값을 확인하세요. (100이상)"},
        {{{"HB002", "59"}}, "01", "혈압 - 이완기 값을 확인하세요. (60이상)"},
        {{{"CIRABD", "57"}}, "01", "허리둘레 값을 확인하세요. (58cm(23Inch)이상)"},
        {{{"L0MC3711", "59"}}, "01", "혈당 값을 확인하세요. (60이상)"},
        {{{"OB002", "1"}}, "01", "식전유무는 0 또는 2 만 가능합니다."},
        {{{"OB002", "2"}}, "01", ""},
        {{{"HB001", "120"}, {"HB002", "130"}}, "01",
         "최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!"},
        // The pressure order is checked last: the fasting flag's message comes first.
        {{{"HB001", "120"}, {"HB002", "130"}, {"OB002", "1"}}, "01", "식전유무는 0 또는 2 만 가능합니다."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(req021::CheckEntry(c.items, c.exmknd), QString::fromUtf8(c.message)) << c.items.keys().join(",").toStdString();
}

TEST(CorrectionEntryVerdicts, LungAndHepatitis)
{
    struct Lung {
        req021::Items items;
        const char* code;
    };
    // With HH004 at 75, HH008 decides: 85 is NORM, 70 RES01, 55 RES02. With HH004 at 65 and HH008
    // at 85, HH005 decides: 90 is NORM, 70 OBS01, 55 OBS02, 30 OBS03. HH004 at 65 with HH008 at 75
    // gives no code, and neither does a needed value that is missing or no number.
    const Lung lungs[] = {
        {{{"HH004", "65"}, {"HH005", "55"}, {"HH008", "85"}}, "OBS02"},
        {{{"HH004", "75"}, {"HH008", "59.5"}}, "RES03"},
        {{{"HH004", "75"}, {"HH008", "85"}}, "NORM"},
        {{{"HH004", "75"}, {"HH008", "70"}}, "RES01"},
        {{{"HH004", "75"}, {"HH008", "55"}}, "RES02"},
        {{{"HH004", "65"}, {"HH005", "90"}, {"HH008", "85"}}, "NORM"},
        {{{"HH004", "65"}, {"HH005", "70"}, {"HH008", "85"}}, "OBS01"},
        {{{"HH004", "65"}, {"HH005", "30"}, {"HH008", "85"}}, "OBS03"},
        {{{"HH004", "65"}, {"HH005", "55"}, {"HH008", "75"}}, ""},
        {{{"HH004", "65"}, {"HH008", "85"}}, ""},
        {{{"HH004", "x"}, {"HH008", "85"}}, ""},
        {{{"HH008", "85"}}, ""},
    };
    for (const Lung& l : lungs)
        EXPECT_EQ(req021::EntryLungVerdict(l.items), l.code) << l.items.value("HH004").toStdString();
    struct Hep {
        const char* antigen;
        const char* antibody;
        const char* verdict;
    };
    // Words in either case and the signs are read alike, so "POS" equals "+". Both readings are
    // needed: if one is empty there is no verdict.
    const Hep heps[] = {
        {"neg", "POS", "면역자"}, {"pos", "neg", "보균자"}, {"-", "-", "비면역자"},
        {"+", "+", "항체형성이행기"}, {"-", "", ""}, {"", "+", ""},
    };
    for (const Hep& h : heps)
        EXPECT_EQ(req021::EntryHepatitis(h.antigen, h.antibody), QString::fromUtf8(h.verdict)) << h.antigen << h.antibody;
}

TEST(CorrectionEntryDerived, BodyMassRatiosClearanceAndFractions)
{
    const req021::EntryDerived d = req021::DeriveEntry(
        {{"HA001", "170"}, {"HA002", "72.3"}, {"CIRABD", "89"}, {"OHA02", "1"}, {"OHA04", "2"}, {"OHA06", "2"},
         {"OHA52", "1"}, {"L0BC2200A", "3"}, {"C376002", "7"}, {"L0OC3750", "1.0"}, {"C376002C", "300"},
         {"C4514591U", "100"}, {"C4514592U", "0"}},
        "M", "40", "01");
    // 72.3 / 1.7² is 25.02, rounded to one decimal and shown without the zero.
    EXPECT_EQ(d.cells.value("HA003"), "25");
    EXPECT_EQ(d.cells.value("HA006"), "비만1단계");
    // The cell is filled for a student, as the last test shows, and stays empty for kind "01".
    EXPECT_EQ(d.cells.value("HA007"), "");
    EXPECT_EQ(d.cells.value("LT006"), "비만");
    // The mean of the three readings 1, 2 and 2 is 1.67.
    EXPECT_EQ(d.cells.value("OHA50"), "1.7");
    EXPECT_EQ(d.cells.value("OHA99"), "");  // one reading of three
    // 3 / 7 x 1000, to one decimal.
    EXPECT_EQ(d.cells.value("OB004"), "428.6");
    // The 100 is 140 less the age of 40; the divisor is 72 times the creatinine of 1.0.
    EXPECT_EQ(d.cells.value("OY102"), "100.4");  // 100 x 72.3 / 72
    // 100 of 300 as a percent, here with three decimals.
    EXPECT_EQ(d.cells.value("C4514591U1"), "33.333");
    EXPECT_EQ(d.cells.value("C4514592U1"), "0");
    EXPECT_EQ(d.cells.value("C455550U1"), "0");
    EXPECT_TRUE(d.notNumbers.isEmpty());
    // 60.8 / 1.6² is 23.75 exactly: the half rounds up.
    EXPECT_EQ(req021::DeriveEntry({{"HA001", "160"}, {"HA002", "60.8"}}, "M", "40", "01").cells.value("HA003"),
              "23.8");

    const req021::EntryDerived f =
        req021::DeriveEntry({{"HA002", "60"}, {"L0OC3750", "1.0"}, {"CIRABD", "80"}}, "F", "40", "01");
    // A woman's clearance takes the factor 0.85: 100 x 60 / 72 is 83.33, which gives 70.8.
    EXPECT_EQ(f.cells.value("OY102"), "70.8");
    EXPECT_EQ(f.cells.value("LT006"), "비만");  // by the waist of a woman
    // Without a height there is no index, and this is not reported as an error.
    EXPECT_EQ(f.cells.value("HA003"), "");

    // A value that is no number derives nothing and is named; the rest goes on.
    const req021::EntryDerived bad =
        req021::DeriveEntry({{"HA001", "17O"}, {"HA002", "60"}, {"OHA02", "1"}, {"OHA04", "1"}, {"OHA06", "4"}},
                            "M", "40", "01");
    EXPECT_EQ(bad.notNumbers, QStringList({"HA001"}));
    EXPECT_EQ(bad.cells.value("HA003"), "");
    EXPECT_EQ(bad.cells.value("LT006"), "정상");
    EXPECT_EQ(bad.cells.value("OHA50"), "2");
}

TEST(CorrectionEntryDerived, StudentClassesComeFromTheLookups)
{
    req021::EntryLookups lookups;
    // Records the lookup's arguments, so the test sees both what was asked and how often.
    QStringList asked;
    lookups.bmiClassByAge = [&](const QString& sex, const QString& age, const QString& bmi) {
        asked << sex + "/" + age + "/" + bmi;
        return QStringLiteral("정상체중");
    };
    // Answers with an empty class, to reach the default for HA007.
    lookups.heightWeightClass = [&](const QString&, const QString&, const QString&) { return QString(); };
    const req021::EntryDerived d =
        req021::DeriveEntry({{"HA001", "150"}, {"HA002", "45"}}, "F", "12", "08", lookups);
    // 45 / 1.5² is 20: the index reaches the lookup as the text shown in the cell, and the lookup
    // ran exactly once.
    EXPECT_EQ(asked, QStringList({"F/12/20"}));
    EXPECT_EQ(d.cells.value("HA006"), "정상체중");
    EXPECT_EQ(d.cells.value("HA007"), "정상");  // no class found
}
