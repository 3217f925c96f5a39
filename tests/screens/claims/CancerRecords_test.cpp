// The unit headers of a cancer claim and the unit amounts, by hand.
#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"
#include "screens/claims/CancerRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace insclaim;

// Compares as std::string so that a mismatch prints readable text. QString(want) accepts a plain
// literal as well as joined pieces.
#define EXPECT_CANCER(got, want) EXPECT_EQ((got).toStdString(), QString(want).toStdString())

// A pair is four digits of count and nine bytes of amount, so z(13 * n) stands for n pairs without
// a sum.
QString z(int n)
{
    return QString(n, u'0');
}

// The first digit of a number in the sums tells the section: 1 stomach, 2 breast, 3 colorectal, 4
// liver, 5 cervix. The header prints them in another order: stomach, liver, colorectal, breast,
// cervix.
CancerHeaderInput cancerUnit(bool medicalAid, const QString& centre)
{
    CancerHeaderInput in;
    in.businessYear = "2025";
    in.institution = "12345";
    in.urqnum = "25033101";
    in.claimDate = "20250331";
    in.closingDate = "20251215";
    in.medicalAid = medicalAid;
    in.healthCentre = centre;
    in.count = "3";
    in.amount = "16340";
    // 111 and 150 land in the first and the last pair of the stomach section, so a pair too many
    // or too few in between shows up.
    in.sums = {{"CNT111", "2"}, {"AMT111", "8000"}, {"CNT112", "1"}, {"AMT112", "3600.5"}, {"CNT150", "1"},
               {"AMT150", "9"}, {"CNT411", "1"}, {"AMT411", "7"}, {"CNT360", "2"}, {"AMT360", "12"},
               {"CNT221", "1"}, {"AMT221", "5"}, {"CNT521", "4"}, {"AMT521", "40"}};
    return in;
}

TEST(CancerClaimRecords, TheUnitHeaderByHand)
{
    const QString got = cancerHeaderRecord(cancerUnit(false, "H1"));
    // 95 bytes of head and 71 pairs of 13 bytes make 1018. The pairs are 20 for the stomach, 17
    // for the liver, 24 colorectal, 8 for the breast and 2 for the cervix.
    ASSERT_EQ(cp949::byteLength(got), 1018);
    // Amounts are filled with zeros from the left, 8000 as "000008000", and a fraction keeps its
    // point within the nine bytes, 3600.5 as "0003600.5". The centre "H1" does not appear in this
    // unit, which is not of medical aid: its eight bytes stay blank.
    const QString want = "1" "2025" "   12345" "04T" "25033101" "0003" "0000016340" "20250331" "2" "        " +
                         QString("20251215").repeated(5) +
                         // stomach: Y1012 full and 90 percent (its fraction kept), 17 more pairs, L555485 at 90 percent
                         "0002" "000008000" "0001" "0003600.5" + z(13 * 17) + "0001" "000000009" +
                         // liver: Y1012 full, 16 more pairs
                         "0001" "000000007" + z(13 * 16) +
                         // colorectal: 23 pairs, then L555485 at 90 percent
                         z(13 * 23) + "0002" "000000012" +
                         // breast: 6 pairs, G2702BT full, 1 pair
                         z(13 * 6) + "0001" "000000005" + z(13) +
                         // cervix: Y1012, C5920A
                         z(13) + "0004" "000000040";
    EXPECT_CANCER(got, want);
    const QString aid = cancerHeaderRecord(cancerUnit(true, "HC123456"));
    // Medical aid turns "04T" into "05X", and the centre now fills bytes 48 to 55.
    EXPECT_EQ(cp949::midBytes(aid, 14, 3), "05X");
    EXPECT_EQ(cp949::midBytes(aid, 48, 8), "HC123456");
}

TEST(CancerClaimRecords, TheHealthCentreHeaderByHand)
{
    CancerHeaderInput in = cancerUnit(false, "HC1");
    // Pair 112 has to drop out without an error. The other numbers cover four sections, because
    // this record has no part for the cervix.
    in.sums = {{"CNT111", "1"}, {"AMT111", "400.5"}, {"CNT149", "1"}, {"AMT149", "3"}, {"CNT481", "2"},
               {"AMT481", "6"}, {"CNT359", "1"}, {"AMT359", "1"}, {"CNT221", "1"}, {"AMT221", "2"},
               {"CNT112", "9"}, {"AMT112", "9"}};  // a 90 percent pair has no place here
    in.count = "1";
    in.amount = "400";
    const QString got = healthCentreHeaderRecord(in);
    // 47 bytes of head and 31 pairs of 13 bytes make 450.
    ASSERT_EQ(cp949::byteLength(got), 450);
    // The kind is 5 where the unit header has 1. The centre is printed here although the unit is
    // not of medical aid, right aligned in its eight bytes.
    const QString want = QString("5" "2025" "   12345" "04" "T" "25033101" "0001" "0000000400" "2" "     HC1") +
                         "0001" "0000400.5" + z(13 * 8) + "0001" "000000003" +  // stomach
                         z(13 * 3) + "0002" "000000006" + z(13) +               // liver
                         z(13 * 11) + "0001" "000000001" +                      // colorectal
                         z(13 * 3) + "0001" "000000002";                        // breast
    EXPECT_CANCER(got, want);
    in.medicalAid = true;
    EXPECT_EQ(cp949::midBytes(healthCentreHeaderRecord(in), 16, 1), "X");
    // Ten digits do not fit the nine bytes of an amount. The record has to stop with an error,
    // since a shortened number would still look like a proper amount.
    in.sums["AMT111"] = "1234567890";
    EXPECT_THROW(healthCentreHeaderRecord(in), cp949::FieldError);
}

// sections and y1012 are the two parts to add; unit and centre are what the two functions make of
// the same sum.
struct AmountCase {
    QString sections, y1012, unit, centre;
};

TEST(CancerClaimRecords, UnitAmountsAddExactlyAndTruncateTowardZero)
{
    // The parts are added first and cut afterwards: 1234.5 + 0.5 = 1235 gives 1230 for the unit,
    // cut to tens, and 1235 for the centre, cut to whole numbers. Cutting goes toward zero, so
    // -15.5 becomes -10 and -15. An empty text counts as 0.
    const AmountCase cases[] = {
        {"12345", "4000", "16340", "16345"},
        {"1234.5", "0.5", "1230", "1235"},
        {"3600.9", "", "3600", "3600"},
        {"", "", "0", "0"},
        {"0.1", "0.2", "0", "0"},
        {"-15.5", "0", "-10", "-15"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(cancerUnitAmount(c.sections, c.y1012), c.unit) << c.sections.toStdString();
        EXPECT_EQ(healthCentreUnitAmount(c.sections, c.y1012), c.centre) << c.sections.toStdString();
    }
    // A comma makes the text no number. It is refused as a whole and not read as 12.
    EXPECT_THROW(cancerUnitAmount("12,345", "0"), cp949::FieldError);
}

// ---- the examinee's records --------------------------------------------------

QString nN(int n)
{
    // N is the fill of many coded fields when nothing was read. Free text is filled with blanks
    // through sp(), and some numbers with zeros through z().
    return QString(n, u'N');
}

QString sp(int n)
{
    return QString(n, u' ');
}

// What the byte test reads: each fill written where nothing was read.
CancerExamineeInput bareVisit()
{
    // Besides the head, just the dates, exmtyp, the five empty cantp places and a lookup are set.
    // No section is marked present, and a test adds what it needs on top.
    CancerExamineeInput in;
    in.head = {"2025", "8001011234567", ""};
    in.exmtyp = "1";
    in.orddat = "20250301";
    in.jugdat = "20250301";
    in.cantp = QStringList{"", "", "", "", ""};
    // This lookup finds no code at all, so a test whose findings need codes has to put in its own
    // table.
    in.codes = [](const QString&, const QString&) { return std::optional<QString>(); };
    return in;
}

// The result is stored in three pieces. Joined in this order they give one record of 4200 bytes,
// and the positions used below count through all three.
QString record2(const CancerExamineeRecords& r)
{
    return r.result1 + r.result3 + r.result4;
}

TEST(CancerClaimRecords, AVisitWithoutCancerRowsGetsEveryFill)
{
    const CancerExamineeRecords r = cancerExamineeRecords(bareVisit());
    // The pieces are measured singly, because a byte too many in one and too few in the next would
    // leave the joined length right.
    EXPECT_EQ(cp949::byteLength(r.result1), 1910);
    EXPECT_EQ(cp949::byteLength(r.result3), 1587);
    EXPECT_EQ(cp949::byteLength(r.result4), 703);
    // Without a questionnaire the answers are an empty text and not a record of blanks.
    EXPECT_TRUE(r.answers.isEmpty());
    // Four sections end with these bytes: class, a flag, 20 bytes of other text, 600 of judgement,
    // the date, 35 for the doctor (10 licence, 12 name, 13 resident number) and the "Y1012" flag.
    // The breast section has them in another order and is written out below.
    const QString judgement = "N" "0" + sp(20) + sp(600) + nN(8) + sp(35) + "0";
    // The first date near the end lies a week after the judgement date: 20250301 gives 20250308.
    const QString want =
        "2" "2025" "8001011234567" + sp(11) + "00000" + sp(8) +
        // stomach
        "3" + nN(27) + nN(8) + sp(20) + "1" + nN(8) + "N" + nN(27) + nN(8) + sp(20) + "N" + nN(13) + sp(20) +
        nN(8) + sp(20) + "1" + nN(8) + judgement +
        // colorectal
        "NN" + nN(12) + "1" + nN(8) + "1" + nN(33) + "000" + z(10) + sp(20) + "1" + nN(8) + "N" + nN(47) + sp(20) +
        nN(14) + sp(20) + nN(5) + sp(20) + nN(9) + judgement +
        // liver
        "0000" "NNN" "NN" "000000" "000000" "N" "NNN" "000" "N" + nN(8) + "N" "00000" + sp(20) + "NN" "000000" "N"
        "000000" "1" + nN(8) + judgement +
        // breast
        "N1" + QString("NN" + nN(7) + sp(20) + nN(7) + sp(20)).repeated(3) + sp(20) + "1" + nN(8) + "N" "0" +
        sp(600) + nN(8) + sp(35) + "0" +
        // cervix and end
        "NNNNNN" + sp(40) + "N" + sp(20) + "1" + nN(8) + judgement + "2" "20250308" "0" "20250301" + nN(40) + "E";
    EXPECT_CANCER(record2(r), want);
}

// Sets present together with the row, so a test cannot give the values and leave the section
// unmarked. Text, doctor and findings are added afterwards.
CancerSection sectionOf(QHash<QString, QString> row)
{
    CancerSection s;
    s.present = true;
    s.row = std::move(row);
    return s;
}

TEST(CancerClaimRecords, TheResultRecordByHand)
{
    CancerExamineeInput in = bareVisit();
    // The dashes are dropped and the rest is right aligned in eleven bytes, as "   12345678".
    in.head.insuno = "12-345-678";
    in.exmtyp = "A";
    // A week after this date is 20240104, so the date near the end of the record has to cross both
    // the month and the year.
    in.jugdat = "20231228";
    in.agrtyp = "Y";
    // The "3" in the second place wins over the "2" before it. y1012Section() gives 2, the breast
    // section, and that section alone gets its flag while withY1012 is off.
    in.cantp = QStringList{"2", "3", "2", "", ""};
    in.healthCentre = "HC1";
    // Four of the five sections are ordered. With a centre and no medical aid their digit is 2 and
    // the fifth is 0, hence "22220".
    in.orderTypes = "1234";
    // IXR/CCJ and IXR/MAJ are listed with an empty text, while the finding code "G02" is not
    // listed at all, so the record meets both an empty and an unknown code.
    const QHash<QString, QString> codes{{"IXR/GCJ", "5"}, {"GC1/G01", "2"}, {"IXR/CCJ", ""},  {"CC1/C05", "4"},
                                        {"HC1/H02", "3"}, {"MA1/M03", "7"}, {"MA1/C99", "12"}, {"IXR/MAJ", ""},
                                        {"GCJ/A", "1"},   {"CCJ/B", "2"},   {"HCJ/C", "3"},    {"MAJ/D", "4"},
                                        {"UCJ/E", "5"},   {"UC1/1", "1"},   {"UC2/2", "2"},    {"UC4/4", "4"}};
    in.codes = [codes](const QString& g, const QString& c) -> std::optional<QString> {
        const auto it = codes.find(g + u'/' + c);
        return it == codes.end() ? std::nullopt : std::optional<QString>(*it);
    };
    // "YNY" prints as "10100000": a one for a Y, then zeros up to eight places. TISTYP "019"
    // prints 8, because a 9 in the third byte is turned into 8.
    in.stomach = sectionOf({{"CANDT1", "20250301"}, {"CANE11", "YNY"}, {"CANE12", "위 소견"}, {"CANTP1", "10"},
                            {"CANDT2", "20250302"}, {"CANTP2", "01"}, {"TISTYP", "019"}, {"TISTP2", "12"},
                            {"TISCA1", "NNY"}, {"TISCA2", "조직"}, {"TISET1", "Y"}, {"JUGTYP", "A"}, {"JUGTP2", "Y"},
                            {"JUGDAT", "20250305"}, {"JUGDOT", "D1"}, {"MEDTYP", "Y"}});
    // A line break inside the text would break the record into two lines. Its two characters
    // become two blanks, so the text has 10 bytes and 590 blanks follow.
    in.stomach.text = "판정\r\n내용";
    in.stomach.doctor = {"54321", "김의사", "7001011234567"};
    // "G02" is unknown to the table and prints N with eight N for its flags, just like the third
    // place, for which there is no finding.
    in.stomach.findings = {
        {.jugcod = "G01", .jugnme = "", .flags = "10000001", .lesnme = "", .flags2 = "", .lesnme2 = ""},
        {.jugcod = "G02", .jugnme = "", .flags = "", .lesnme = "", .flags2 = "", .lesnme2 = ""}};
    // The two measured values change places in the record: COLRL2 comes first as "000100", then
    // COLRL1 as "0045.0".
    in.colorectal = sectionOf({{"COLTYP", "2"}, {"COLTP1", "1"}, {"COLRL1", "45"}, {"COLRL2", "100"},
                               {"COLDT1", "20250303"}, {"COLSI2", "12"}, {"COLE21", "YY"}, {"COLTP2", "1"},
                               {"COLST3", "2"}, {"COLTP3", "0"}, {"JUGTYP", "B"}, {"JUGETC", "기타"},
                               {"JUGDAT", "20250306"}});
    in.colorectal.text = "대장";
    in.colorectal.doctor = {"99999", "박의사", "7001011234568"};  // no JUGDOT: not written
    in.colorectal.findings = {
        {.jugcod = "C05", .jugnme = "", .flags = "0100000000", .lesnme = "", .flags2 = "", .lesnme2 = ""}};
    // An HBSRLT of 3 with an ALT of 46 gives class 2, found at byte 1808. The HCV value 1.2 is
    // printed as "0001.2" at 1811 and its class 3 at 1823.
    in.liver = sectionOf({{"HCCALT", "46"}, {"HBSTYP", "1"}, {"HBSTP2", "2"}, {"HBSRLT", "3"}, {"HCVTYP", "1"},
                          {"HCVTP2", "0"}, {"HCVRLT", "1.2"}, {"HCVRL2", "1.0"}, {"JUGTYP", "C"}, {"JUGTP2", "N"},
                          {"HCCTYP", "NY"}, {"HCCTP2", "2"}, {"HCCTP3", "YN"}, {"AFPTYP", "1"}, {"AFPRLT", "0"},
                          {"AFPRL2", "2"}, {"AFPRL3", "7"}, {"HCCDT1", "20250304"}, {"JUGDOT", "D2"}});
    in.liver.findings = {{.jugcod = "H02", .jugnme = "", .flags = "", .lesnme = "", .flags2 = "", .lesnme2 = ""}};
    in.liver.lesionFlags = "01";
    in.breast = sectionOf({{"MAMTYP", "3"}, {"MAMDAT", "20250307"}, {"JUGTYP", "D"}, {"JUGDAT", "20250308"}});
    in.breast.text = "유방";
    // The record has room for three findings, so the fourth is left out with its flags. Both "C99"
    // print their code 12 but share one name field, where the later "기타 종괴" takes the place of
    // "석회화".
    in.breast.findings = {
        {.jugcod = "M03", .jugnme = "", .flags = "1000001", .lesnme = "", .flags2 = "", .lesnme2 = ""},
        {.jugcod = "C99", .jugnme = "석회화", .flags = "", .lesnme = "", .flags2 = "0000001", .lesnme2 = "우측"},
        {.jugcod = "C99", .jugnme = "기타 종괴", .flags = "", .lesnme = "", .flags2 = "", .lesnme2 = ""},
        {.jugcod = "M03", .jugnme = "", .flags = "1111111", .lesnme = "", .flags2 = "", .lesnme2 = ""}};
    // The 9 in UCJUG3 has no code in the table and prints N, like a field that was not read.
    in.cervix = sectionOf({{"UCTYP1", "1"}, {"UCTYP2", "20"}, {"UCJUG1", "1"}, {"UCJUG2", "2"}, {"UCTXT2", "0"},
                           {"UCJUG3", "9"}, {"UCTXT1", "자궁"}, {"UCJUG4", "4"}, {"UCDAT1", "20250309"},
                           {"JUGTYP", "E"}, {"JUGTP2", "Y"}, {"JUGDAT", "20250310"}});

    const QString want =
        QString("2" "2025" "8001011234567" "   12345678" "22220" "     HC1") +
        // stomach: two findings of the first exam, a tissue block
        "5" "2" "10000001" "N" + nN(8) + nN(9) + "10100000" + "위 소견" + sp(13) + "2" "20250301" "1" + nN(27) +
        nN(8) + sp(20) + "1" + "8" "N" "00100000000" + "조직" + sp(16) + "10000000" + sp(20) + "2" "20250302" +
        "1" "1" + sp(20) + "판정  내용" + sp(590) + "20250305" + "54321     " + "김의사" + sp(6) + "7001011234567" +
        "0" +
        // colorectal: a measured test, its second stage without tissue
        "2" "1" "000100" "0045.0" "2" "20250303" "1" "4" "0100000000" + nN(22) + "012" "1100000000" + sp(20) +
        "2" + nN(8) + "1" + nN(33) + "000" "2" + z(10) + sp(20) + "N" + nN(13) + sp(20) + nN(5) + sp(20) + nN(9) +
        "2" "0" "기타" + sp(16) + "대장" + sp(596) + "20250306" + sp(35) + "0" +
        // liver
        "0046" "1" "2" "2" "1" "N" "0001.2" "0001.0" "3" "3NN" "010" "2" "01NNNNNN" "N" "10000" + sp(20) + "1" "N"
        "0000.0" "2" "000007" "2" "20250304" "3" "0" + sp(20) + sp(600) + nN(8) + sp(35) + "0" +
        // breast: three of four findings, the later "C99" named
        "3" "N" + "07" "1000001" + sp(20) + nN(7) + sp(20) + "12" + nN(7) + sp(20) + "0000001" "우측" + sp(16) +
        "12" + nN(7) + sp(20) + nN(7) + sp(20) + "기타 종괴" + sp(11) + "2" "20250307" "4" "0" + "유방" + sp(596) +
        "20250308" + sp(35) + "1" +
        // cervix and end
        "1" "2" "1" "2" "N" "N" + sp(20) + "자궁" + sp(16) + "4" + sp(20) + "2" "20250309" "5" "1" + sp(20) +
        sp(600) + "20250310" + sp(35) + "0" + "2" "20240104" "1" "20250301" + nN(40) + "E";
    const CancerExamineeRecords r = cancerExamineeRecords(in);
    EXPECT_CANCER(record2(r), want);
    EXPECT_EQ(cp949::byteLength(r.result1), 1910);
    EXPECT_EQ(cp949::byteLength(r.result3), 1587);
    // pos counts bytes from 1 through the joined record, so two bytes have to be allowed for a
    // Hangul syllable.
    struct At {
        int pos, width;
        QString bytes;
    };
    const QString got = record2(r);
    // The comparison of the whole record shows that something differs; these places tell which
    // field has moved. 3399 is the breast flag and 4143 the date a week after the judgement.
    for (const At& a : {At{165, 1, "8"}, At{875, 12, "김의사      "}, At{903, 12, "0001000045.0"}, At{1808, 1, "2"},
                        At{1811, 6, "0001.2"}, At{1823, 1, "3"}, At{2725, 20, "기타 종괴           "},
                        At{3399, 1, "1"}, At{4143, 8, "20240104"}})
        EXPECT_EQ(cp949::midBytes(got, a.pos, a.width), a.bytes) << a.pos;

    // Ticked, the flags follow the rows' MEDTYP.
    in.withY1012 = true;
    // Before the tick the breast flag was the one set, by way of cantp. Now the rows decide, and
    // the stomach row alone has MEDTYP "Y", so the flag moves there.
    const QString ticked = record2(cancerExamineeRecords(in));
    QString flags;
    // These are the closing bytes of the sections in record order: stomach, colorectal, liver,
    // breast, cervix.
    for (int pos : {900, 1801, 2554, 3399, 4141})
        flags += cp949::midBytes(ticked, pos, 1);
    EXPECT_EQ(flags, "10000");

    // A value that cannot take its field stops the build, naming it.
    in.stomach.row["CANDT1"] = "2025-03-01";
    // With its dashes the date has ten bytes and its field eight.
    EXPECT_THROW(cancerExamineeRecords(in), cp949::FieldError);
    // The good date goes back first, so the next error can come from the liver value alone.
    in.stomach.row["CANDT1"] = "20250301";
    in.liver.row["HBSRLT"] = "양성";
    EXPECT_THROW(cancerExamineeRecords(in), cp949::FieldError);
}

TEST(CancerClaimRecords, TheQuestionnaireRecordByHand)
{
    CancerExamineeInput in = bareVisit();
    in.head.insuno = "I-1";
    // The nine digits are cut into 021, 234 and 567 and each part is filled to four, giving
    // "002102340567". The eleven digits below are cut into 010, 1234 and 5678.
    in.telno1 = "02-123-4567";
    in.telno2 = "010-1234-5678";
    in.email = "a@b.kr";
    in.questionnaire = true;
    // QUE032 begins with 0 and QUE033 is not given. Both print six N, one because of its value and
    // the other as a fill.
    in.answers = {{"QUE011", "0"},      {"QUE012", "위염"},   {"QUE021", "1"},      {"QUE022", "5"},
                  {"QUE031", "YNNYNN"}, {"QUE032", "0NNNNN"}, {"QUE034", "1YNNNN"}, {"QUE035", "NNNNNN"},
                  {"QUE030", "간암"},   {"QUE036", "3NYNNN"}, {"QUE041", "0"},      {"QUE042", "2"},
                  {"QUE051", "00200"},  {"QUE061", "01000"},  {"QUE081", "0"},      {"QUE091", "1"},
                  {"QUE092", "12"},     {"QUE101", "NNYNN"},  {"QUE111", "0"},      {"QUE121", "1"},
                  {"QUE141", "2"}};
    // QUE035 stands before QUE034 in the record: "NNNNNN" gives "111111", then "1YNNNN" gives
    // "121111". A leading digit other than 0 is kept, as the 3 of QUE036 in "312111" shows.
    const QString want = "4" "2025" "8001011234567" + sp(9) + "I1" + "002102340567" "001012345678" "a@b.kr" +
                         sp(34) + "1" "2" "위염" + sp(36) + "1" "005" "211211" + nN(6) + nN(6) + "111111" "121111" +
                         "간암" + sp(16) + "312111" "12NNN" "1" "11111" "2" "12111" "2" + nN(5) + "N" "000" "1"
                         "012" "3" "N1N2";
    const QString got = cancerExamineeRecords(in).answers;
    // The record itself has 231 bytes; filling it to the length of a file line is left to the
    // writing of the file.
    EXPECT_EQ(cp949::byteLength(got), 231);
    EXPECT_CANCER(got, want);
}

TEST(CancerClaimRecords, ValueRulesOfTheExamineeRecords)
{
    // One 1 among the characters is enough for class 1. Zeros alone and an empty text both count
    // as not given.
    EXPECT_EQ(cancerClass("010"), "1");
    EXPECT_EQ(cancerClass("000"), "N");
    EXPECT_EQ(cancerClass(""), "N");
    // The second argument is the width: three characters are read and the two places left over
    // become 0, not N.
    EXPECT_EQ(yesFlags("YNY", 5), "10100");
    // The second argument is printed in place of a 9, while another digit such as 3 passes
    // unchanged. A text of two characters has no third byte and gives N.
    EXPECT_EQ(thirdByte("019", u'8'), "8");
    EXPECT_EQ(thirdByte("013", u'8'), "3");
    EXPECT_EQ(thirdByte("01"), "N");

    struct SectionCase {
        QStringList cantp;
        int section;
    };
    // The whole list is searched for a "3" before the first "2" counts, so {"2", "3"} gives 2 and
    // not 1. Places are counted from 1, and 0 means that no section takes the item.
    for (const SectionCase& c : {SectionCase{{"2", "3", "", "", ""}, 2}, SectionCase{{"2", "", "2", "", ""}, 1},
                                 SectionCase{{"1", "1", "1", "1", "3"}, 5}, SectionCase{{"1", "", "", "", ""}, 0}})
        EXPECT_EQ(y1012Section(c.cantp), c.section) << c.cantp.join(',').toStdString();

    // A section that was not ordered gives 0 whatever centre or medical aid is named. For an
    // ordered one, medical aid without a centre stays at 1, and both together give 3.
    EXPECT_EQ(claimClassDigit(false, "HC1", true), "0");
    EXPECT_EQ(claimClassDigit(true, "", true), "1");
    EXPECT_EQ(claimClassDigit(true, "HC1", false), "2");
    EXPECT_EQ(claimClassDigit(true, "HC1", true), "3");

    struct HbsCase {
        QString alt, hbs, cls;
    };
    // 45 with 9 is still class 1, while 46 with just 3 is class 2. 9.5 gives class 3 even with a
    // low ALT of 10, and 12 does so with no ALT. Without a value the class is N, even at an ALT of
    // 46.
    for (const HbsCase& c : {HbsCase{"46", "3", "2"}, HbsCase{"", "12", "3"}, HbsCase{"45", "9", "1"},
                             HbsCase{"10", "9.5", "3"}, HbsCase{"46", "", "N"}})
        EXPECT_EQ(hbsClass(c.alt, c.hbs), c.cls) << c.alt.toStdString() << "/" << c.hbs.toStdString();
    // An ALT that is a word stops with an error; an empty one, as in the second case above, does
    // not.
    EXPECT_THROW(hbsClass("높음", "3"), cp949::FieldError);

    // With true, an empty value counts as "0.0"; with false it stays empty, and the class below is
    // then N and not 1.
    EXPECT_EQ(hcvValue("0", true), "0.0");
    EXPECT_EQ(hcvValue("", true), "0.0");
    EXPECT_EQ(hcvValue("", false), "");
    EXPECT_EQ(hcvClass("0.9", true), "1");
    EXPECT_EQ(hcvClass("1.2", true), "3");
    EXPECT_EQ(hcvClass("", false), "N");

    // N becomes 1 and Y becomes 2, place by place. A leading 0 turns the whole answer into N,
    // although five Y follow it.
    EXPECT_EQ(familyAnswer("YNNYNN"), "211211");
    EXPECT_EQ(familyAnswer("0YYYYY"), "NNNNNN");
    // A 1 counts as yes here and the 2 in "00200" does not. So "00200" gives flag 1 and five ones,
    // while "01000" gives flag 2 and a 2 in the second place.
    EXPECT_EQ(screeningFlag("00200"), "1");
    EXPECT_EQ(screeningAnswer("00200"), "11111");
    EXPECT_EQ(screeningFlag("01000"), "2");
    EXPECT_EQ(screeningAnswer("01000"), "12111");
    // Places are counted from 1 and the search ends at the first Y, so "NYYNN" gives 2 although a
    // third place is also marked.
    EXPECT_EQ(firstYesPlace("NNNNNY"), "1");
    EXPECT_EQ(firstYesPlace("NYYNN"), "2");
}

}  // namespace
