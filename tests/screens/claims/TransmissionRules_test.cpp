// Cell rules of the transmission screens: size classes at their bounds, finding
// codes, amounts with and without a second round, years of service, the older
// data file's result codes and lines; values that are no number refused by row.
#include "screens/claims/TransmissionRules.h"

#include <gtest/gtest.h>

namespace {

// Passed to the rules that can refuse a cell; a BadValue message has to start with it, so that the
// row can be found.
const QString kRow = QStringLiteral("김일(8001011234567)");

}  // namespace

TEST(TransmissionRules, SizeClassAtEachBoundOfTheWorkerCount)
{
    struct Case {
        const char *men, *women, *size;
    };
    // The two counts are added first, with a blank as 0. The sums stand on both sides of each
    // limit: 4 is class 1, 5 and 49 class 2, 50 (25 + 25) class 3, and " 600 " is trimmed, so 600
    // + 400 = 1000 opens class 5.
    const Case cases[] = {{"4", "", "1"},    {"", "", "1"},     {"4", "1", "2"},  {"49", "", "2"},
                          {"25", "25", "3"}, {"299", "", "3"},  {"300", "", "4"}, {"0", "999", "4"},
                          {"1000", "", "5"}, {" 600 ", "400", "5"}};
    for (const Case& c : cases)
        EXPECT_EQ(trx::SizeClass(c.men, c.women, kRow), c.size) << c.men << "+" << c.women;
}

TEST(TransmissionRules, CountsAndAmountsThatAreNoWholeNumberNameTheRow)
{
    for (const char* bad : {"12.5", "1,000", "열", "5명"}) {
        try {
            trx::SizeClass(bad, "1", kRow);
            ADD_FAILURE() << bad;
        } catch (const trx::BadValue& e) {
            EXPECT_TRUE(e.message().startsWith(kRow)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(bad)));
        }
        // The bad text stands for the first round's tests and there is no second round, so the
        // refusal can come from that argument alone.
        EXPECT_THROW(trx::ClaimAmounts("1000", bad, "", "", "", kRow), trx::BadValue) << bad;
    }
    // The second round's amounts are read only when it has a date.
    EXPECT_NO_THROW(trx::ClaimAmounts("1000", "2000", "", "x", "y", kRow));
    EXPECT_THROW(trx::ClaimAmounts("1000", "2000", "20250401", "x", "0", kRow), trx::BadValue);
}

TEST(TransmissionRules, PackagePartsResidentNumberAndKindName)
{
    // Parts are two-character pieces that begin after the leading letter. For that reason the bare
    // "01" further down does not even contain itself.
    EXPECT_TRUE(trx::Includes("P0102", "01"));
    EXPECT_TRUE(trx::Includes("P0102", "02"));
    EXPECT_FALSE(trx::Includes("P0102", "10"));  // characters 3-4 are no part
    EXPECT_FALSE(trx::Includes("01", "01"));
    EXPECT_EQ(trx::ShownResidentNo("8001011234567"), "800101-1234567");
    EXPECT_EQ(trx::KindName("생애전환기검진"), "생애");
    EXPECT_EQ(trx::KindName("특수검진"), "특수");
}

TEST(TransmissionRules, FindingPeriodRoundAndDiseaseCodes)
{
    struct Period {
        const char *kndtyp, *exmtrm, *code;
    };
    // The same term reads differently by kind: 6 gives "3" under 01 but "1" under 03. Under 04 the
    // term 24 gives "3", while 12 and 36 on either side of it give "2".
    for (const Period& p : {Period{"01", "6", "3"}, Period{"03", "", "2"}, Period{"03", "6", "1"},
                            Period{"04", "24", "3"}, Period{"04", "12", "2"}, Period{"04", "36", "2"}})
        EXPECT_EQ(trx::PeriodCode(p.kndtyp, p.exmtrm), p.code) << p.kndtyp << "/" << p.exmtrm;

    struct Round {
        const char *kndtyp, *jugtyp, *exmseq, *code;
    };
    // The two rows of kind 03 differ in jugtyp alone, so 9 against 4 is what makes "6" or "3".
    for (const Round& r : {Round{"01", "9", "2", "2"}, Round{"03", "9", "1", "6"}, Round{"03", "4", "1", "3"},
                           Round{"04", "4", "2", "6"}})
        EXPECT_EQ(trx::RoundCode(r.kndtyp, r.jugtyp, r.exmseq), r.code) << r.kndtyp << r.jugtyp << r.exmseq;

    EXPECT_EQ(trx::DiseaseCode("DISJ01 ", "4"), "J01");
    EXPECT_EQ(trx::DiseaseCode("DISJ1", "6"), "J1");
    for (const char* none : {"1", "8", "9"})
        EXPECT_EQ(trx::DiseaseCode("DISJ01", none), "") << none;
}

TEST(TransmissionRules, ResultAmountOfTheSubsidisedItems)
{
    struct Case {
        trx::ItemAmount item;
        const char* amount;
    };
    // Two rules meet here. The first gives INSAMT for kinds 01 and 11, a blank as "0", and "0" for
    // kind 02 even with 3500 stored. The second, for G2101, gives masterNATAMT less masterINSAMT
    // but not below zero: 12000 - 9000 = 3000, while 8000 - 9000 gives "0". P0102 and P0107 take
    // the second rule and P0111 does not, so the part 01 is not what decides.
    const Case cases[] = {
        {{.EXMCOD = "L001", .KNDTYP = "01", .PKGCOD = "P0100", .INSAMT = "3500"}, "3500"},
        {{.EXMCOD = "L001", .KNDTYP = "11", .PKGCOD = "P1100", .INSAMT = ""}, "0"},
        {{.EXMCOD = "L001", .KNDTYP = "02", .PKGCOD = "P0201", .INSAMT = "3500"}, "0"},
        // The chest film of a visit with a general checkup: the rest of the master's amount.
        {{.EXMCOD = "G2101",
          .KNDTYP = "01",
          .PKGCOD = "P0102",
          .INSAMT = "9000",
          .inMaster = true,
          .masterNATAMT = "12000",
          .masterINSAMT = "9000"},
         "3000"},
        {{.EXMCOD = "G2101",
          .KNDTYP = "01",
          .PKGCOD = "P0107",
          .INSAMT = "9000",
          .inMaster = true,
          .masterNATAMT = "8000",
          .masterINSAMT = "9000"},
         "0"},
        {{.EXMCOD = "G2101",
          .KNDTYP = "01",
          .PKGCOD = "P0107",
          .INSAMT = "9000",
          .inMaster = true,
          .masterNATAMT = "",
          .masterINSAMT = ""},
         "0"},
        // Not in the year's master, or without a general checkup: the first rule.
        {{.EXMCOD = "G2101",
          .KNDTYP = "01",
          .PKGCOD = "P0102",
          .INSAMT = "9000",
          .inMaster = false,
          .masterNATAMT = "12000",
          .masterINSAMT = "9000"},
         "9000"},
        {{.EXMCOD = "G2101",
          .KNDTYP = "01",
          .PKGCOD = "P0111",
          .INSAMT = "9000",
          .inMaster = true,
          .masterNATAMT = "12000",
          .masterINSAMT = "9000"},
         "9000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trx::ResultAmount(c.item, kRow), c.amount) << c.item.EXMCOD.toStdString() << " "
                                                             << c.item.PKGCOD.toStdString();
    EXPECT_THROW(trx::ResultAmount({.EXMCOD = "G2101",
                                    .KNDTYP = "01",
                                    .PKGCOD = "P0102",
                                    .INSAMT = "",
                                    .inMaster = true,
                                    .masterNATAMT = "12,000",
                                    .masterINSAMT = "0"},
                                   kRow),
                 trx::BadValue);
}

TEST(TransmissionRules, ClaimAmountsWithCommasAndTheSecondRoundOnlyWithItsDate)
{
    // Without a date the second round's cells stay empty rather than "0", and 7000 and 8000 are
    // left out of the total. A blank first-round amount does show as "0".
    const trx::ClaimAmountCells one = trx::ClaimAmounts("15000", "", "", "7000", "8000", kRow);
    EXPECT_EQ(one.exam, "15,000");
    EXPECT_EQ(one.tests, "0");
    EXPECT_EQ(one.exam2, "");
    EXPECT_EQ(one.tests2, "");
    EXPECT_EQ(one.total, "15,000");

    // 15000 + 985000 + 7000 + 1000 = 1008000, a sum over a million, so that the second comma is
    // tested too.
    const trx::ClaimAmountCells two = trx::ClaimAmounts("15000", "985000", "20250402", "7000", "1000", kRow);
    EXPECT_EQ(two.tests, "985,000");
    EXPECT_EQ(two.exam2, "7,000");
    EXPECT_EQ(two.tests2, "1,000");
    EXPECT_EQ(two.total, "1,008,000");
}

TEST(TransmissionRules, YearsOfServiceCountCalendarYearsAndTheirClass)
{
    struct Case {
        const char *hired, *examined, *years, *cls;
    };
    // Years are the difference of the year numbers, not elapsed time: the one day from 20241231 to
    // 20250101 counts as 1, the whole of 2025 as 0. A hiring date after the examination gives "-1"
    // even within one year, and that still has class "1". A blank hiring date leaves both cells
    // blank.
    const Case cases[] = {{"20241231", "20250101", "1", "2"}, {"20250301", "20250101", "-1", "1"},
                          {"20250101", "20251231", "0", "1"}, {"20200601", "20250101", "5", "3"},
                          {"20100101", "20250101", "15", "5"}, {"", "20250101", "", ""}};
    for (const Case& c : cases) {
        const QString years = trx::YearsOfService(c.hired, c.examined, kRow);
        EXPECT_EQ(years, c.years) << c.hired;
        EXPECT_EQ(trx::ServiceClass(years), c.cls) << c.hired;
    }
    for (const char* bad : {"20251301", "2025-01", "abc"})
        EXPECT_THROW(trx::YearsOfService(bad, "20250101", kRow), trx::BadValue) << bad;
    // Eight digits are not enough: 30 February is refused, and the examination date is checked
    // like the hiring date.
    EXPECT_THROW(trx::YearsOfService("20200101", "20250230", kRow), trx::BadValue);
}

TEST(TransmissionRules, CorporationResultCodeOfEachRule)
{
    struct Case {
        const char *item, *result, *rltcod, *flag, *code;
    };
    // HA003 is compared as a number, with limits at 25 and 30. NC4212 goes by the flag, not the
    // text. An unlisted film grade such as "Z" falls back to "00". In OY007 the place of the 2
    // counts: fifth gives "02", second "03", fourth "05". E6541 and HE003 get one zero in front,
    // not a fixed width, so "12" becomes "012". A text its rltcod does not list, such as "+5",
    // gives an empty code.
    const Case cases[] = {
        {"HA006", "저체중", "", "", "01"},      {"HA006", "비만1단계", "", "", "02"}, {"HA006", "비만2단계", "", "", "03"},
        {"HA003", "24.9", "", "", "01"},        {"HA003", "25", "", "", "02"},        {"HA003", "30", "", "", "03"},
        {"NC4212", "x", "", "1", "01"},         {"NC4212", "x", "", "2", "02"},       {"NC4212", "x", "", "", ""},
        {"G2101", "A", "", "", "00"},           {"G2101", "D-B", "", "", "02"},       {"G2101", "E", "", "", "01"},
        {"G2101", "F", "", "", "08"},           {"G2101", "Z", "", "", "00"},         {"OY007", "11111", "", "", "01"},
        {"OY007", "11112", "", "", "02"},       {"OY007", "12111", "", "", "03"},     {"OY007", "11121", "", "", "05"},
        {"E6541", "3", "", "", "03"},           {"HE003", "12", "", "", "012"},       {"U001", "-", "003", "", "01"},
        {"U001", "+/-", "003", "", "02"},       {"U001", "3+", "003", "", "05"},      {"U001", "+5", "003", "", ""},
        {"U002", "negative", "004", "", "01"},  {"U002", "Pos", "010", "", "02"},     {"U002", "약양성", "005", "", ""},
        {"B001", "Ad형", "022", "", "03"},      {"B001", "E형", "022", "", "07"},     {"B001", "F형", "022", "", ""},
        {"X001", "음성", "099", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trx::MapResultCode(c.item, QString::fromUtf8(c.result), c.rltcod, c.flag, kRow), c.code)
            << c.item << " " << c.result;
    EXPECT_THROW(trx::MapResultCode("HA003", ">30", "", "", kRow), trx::BadValue);
}

TEST(TransmissionRules, ResultCellsOfPlainAndClassifiedResults)
{
    struct Case {
        const char *item, *rsltyp, *result, *rltcod, *flag;
        trx::ResultCells cells;
    };
    // The cells are result, rltcod and flag. Under rsltyp "1" the result passes unchanged, and an
    // empty one drops its flag. Under "2" the result becomes a code and the flag follows from it:
    // "E" gives "01" and flag "1", while "00" and "03" give flag "2". Without an rltcod the last
    // row stays blank.
    const Case cases[] = {
        {"L001", "1", "12.5", "", "2", {"12.5", "", "2"}},
        {"L001", "1", "12.5", "", "", {"12.5", "", ""}},
        {"L001", "1", "", "", "1", {"", "", ""}},
        {"U001", "2", "", "003", "", {"", "003", ""}},          // an empty result keeps its own code
        {"G2101", "2", "", "001", "", {"00", "001", "2"}},       // an empty film result is grade "A"
        {"G2101", "2", "E", "001", "", {"01", "001", "1"}},
        {"U001", "2", "+1", "003", "", {"03", "003", "2"}},
        {"U002", "2", "neg", "004", "", {"01", "004", "1"}},
        {"X001", "2", "기타", "099", "", {"기타", "099", "2"}},  // no code: the result itself
        {"X001", "2", "기타", "", "", {"", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trx::CodeResult(c.item, c.rsltyp, QString::fromUtf8(c.result), c.rltcod, c.flag, kRow), c.cells)
            << c.item << " " << c.result;
}

TEST(TransmissionRules, FileLinesAndASafeFileName)
{
    // An empty cell becomes a pair of quotes, a comma puts its cell in quotes, and a line break
    // inside a cell is dropped, so that the record stays on one line.
    EXPECT_EQ(trx::CsvLine({"1", "", "1,2차검진구분", "a\r\nb,c", "x\"y"}), "1,\"\",\"1,2차검진구분\",\"ab,c\",x\"y");
    EXPECT_EQ(trx::WorkplaceNumber("W0123"), "0123");
    EXPECT_EQ(trx::CsvFileName("2025", "", ""), "2025년  .csv");
    // The two dots may stay: once the slashes are underscores, they are plain characters of the
    // name and no step to a parent folder.
    EXPECT_EQ(trx::CsvFileName("2025", "특수", "../가나/상사"), "2025년 특수 .._가나_상사.csv");
    EXPECT_EQ(trx::CsvFileName("2025", "a\\b", "c:d"), "2025년 a_b c_d.csv");
}
