// The transmission file's pieces: elements padded in code page 949 bytes and
// escaped after padding, the workplace section, the file name, the day's numbers
// and the file written whole in code page 949 with CR LF lines.
#include "screens/claims/TransmissionXml.h"
#include "platform/text/Cp949.h"
#include "support/DbFixture.h"

#include "screens/claims/TransmissionRules.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

// Hands literal rows and values to the builders of the transmission text and compares the text
// that comes back, from one element up to a whole file. The section tests further down share one
// head, kHead, and read single elements out of the built text with xmlIn. One test writes to a
// temporary folder and reads the raw bytes back. The last test needs a database and draws its
// numbers from a table there, so it runs once on both engines.
TEST(TransmissionXml, ElementsArePaddedByBytesAndEscapedAfterPadding)
{
    // The value is passed to XmlText beside the element, so the source index stays 0 throughout
    // the table.
    struct Case {
        trx::XmlElement element;
        const char* value;
        const char* text;
    };
    // Widths count code page 949 bytes: 가나 is 4 bytes, so width 8 adds 4 blanks, and 가나다 with 6
    // bytes overruns width 4 and is kept uncut. A&B<C is 5 bytes and gets one blank for width 6
    // before its signs are escaped; escaped first it would be 12 long and get none. Hyphens go
    // before the padding, so 123-45 becomes 5 digits and one blank. Width 0 without padding still
    // trims the blanks around 2025.
    const Case cases[] = {
        {{.name = "A", .source = 0, .width = 0, .pad = trx::Pad::None}, " 2025 ", "<A>2025</A>"},
        {{.name = "A", .source = 0, .width = 0, .pad = trx::Pad::None}, "", "<A></A>"},
        {{.name = "N", .source = 0, .width = 8, .pad = trx::Pad::Right}, "가나", "<N>가나    </N>"},
        {{.name = "N", .source = 0, .width = 4, .pad = trx::Pad::Right}, "가나다", "<N>가나다</N>"},  // longer: whole
        {{.name = "N", .source = 0, .width = 6, .pad = trx::Pad::Right}, "A&B<C", "<N>A&amp;B&lt;C </N>"},
        {{.name = "S", .source = 0, .width = 2, .pad = trx::Pad::LeftZero}, "1", "<S>01</S>"},
        {{.name = "S", .source = 0, .width = 2, .pad = trx::Pad::LeftZero}, "123", "<S>123</S>"},
        {{.name = "T", .source = 0, .width = 12, .pad = trx::Pad::LeftBlank}, "25", "<T>          25</T>"},
        {{.name = "Z", .source = 0, .width = 6, .pad = trx::Pad::Right, .withoutHyphen = true},
         "123-45",
         "<Z>12345 </Z>"},
        {{.name = "E", .source = 0, .width = 0, .pad = trx::Pad::None},
         "&amp;",
         "<E>&amp;amp;</E>"},  // one pass: an entity is text too
    };
    for (const Case& c : cases)
        EXPECT_EQ(trx::XmlText(c.element, QString::fromUtf8(c.value)), QString::fromUtf8(c.text)) << c.value;
}

// The section is built by column position, so the test fills a few columns of an otherwise empty
// row and checks both the filled and the empty elements.
TEST(TransmissionXml, WorkplaceSectionOfATabRow)
{
    // 31 empty columns, 0 to 30. Those not set below stay empty strings and come out as blanks or
    // as an empty element.
    QStringList row(31);
    row[1] = "2025";
    row[2] = "H0001";
    // Ten digits are left once the hyphens are dropped, so one blank fills the element to its 11
    // bytes.
    row[3] = "123-45-67890";
    row[5] = "1";
    // 9 bytes in code page 949: two syllables, the sign and two more syllables. With width 50 that
    // leaves the 41 blanks expected below, counted before & grows to five characters.
    row[9] = "가나&상사";
    row[15] = "3";
    row[17] = "25";
    row[24] = "1";
    row[30] = "C001";  // the key column is no element
    const QString s = trx::WorkplaceSection(row);
    // Pins the order of the first elements as well as their text. An empty number still fills its
    // 11 blanks, and the sequence 1 is padded with a zero to 01.
    EXPECT_TRUE(s.startsWith("<COM_YEAR>2025</COM_YEAR><COM_HOS_CODE>H0001</COM_HOS_CODE>"
                             "<COM_SANJE_NUM>1234567890 </COM_SANJE_NUM><COM_ENROLL_NUM>           </COM_ENROLL_NUM>"
                             "<COM_SEQ>01</COM_SEQ>"));
    EXPECT_TRUE(s.contains(QStringLiteral("<COM_NAME>가나&amp;상사") + QString(41, ' ') + "</COM_NAME>"));
    EXPECT_TRUE(s.contains("<COM_SIZE>3</COM_SIZE>"));
    // Counts are set to the right in 12 places: 25 follows ten blanks, and a missing count is
    // twelve blanks rather than a zero.
    EXPECT_TRUE(s.contains("<COM_TOT_M>          25</COM_TOT_M><COM_TOT_F>            </COM_TOT_F>"));
    EXPECT_TRUE(s.endsWith("<COM_PRO_CODE5>        </COM_PRO_CODE5><COM_KUKKO>1</COM_KUKKO>"));
    // One closing tag for each element makes 24. A < inside a value is escaped, so it can't add to
    // the count.
    EXPECT_EQ(s.count("</"), 24);
    EXPECT_FALSE(s.contains("C001"));
}

TEST(TransmissionXml, FileNameOfTheDayAndNumber)
{
    struct Case {
        const char *care, *year;
        bool subsidised;
        qint64 number;
        const char* name;
    };
    // The digit after the first underscore is the last one of the trimmed year: 2008 gives 8, and
    // 2025 or 25 gives 5. H1 goes with the subsidy and H2 without it. The day loses its century,
    // and the number is filled to two digits but never cut, so 100 stays 100. An empty care code
    // leaves the name starting with the underscore.
    const Case cases[] = {{"H0001", "2008", true, 1, "H0001_8H1_250310_01.txt"},
                          {"H0001", " 2025 ", false, 10, "H0001_5H2_250310_10.txt"},
                          {"H0001", "2025", false, 100, "H0001_5H2_250310_100.txt"},
                          {"", "25", true, 3, "_H1_250310_03.txt"}};
    for (const Case& c : cases)
        EXPECT_EQ(trx::XmlFileName(c.care, c.year, c.subsidised, "20250310", c.number), c.name) << c.name;
}

TEST(TransmissionXml, TheFileIsWrittenWholeInCodePage949WithCrLfLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    // XmlFileLines puts the heading and the enclosing node lines around the sections it is given.
    const QStringList lines = trx::XmlFileLines({"<COM_NAME>가나</COM_NAME>"});
    ASSERT_TRUE(trx::WriteXmlFile(path, lines));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Compared as bytes, not as decoded text, so a file in UTF-8 or with bare LF fails here. The
    // last line ends with CR LF too.
    EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<DeclarationOfRelease><NODE_SECTION>\r\n" +
                         cp949::encode("<COM_NAME>가나</COM_NAME>") +
                         "\r\n</NODE_SECTION></DeclarationOfRelease>\r\n");
    // Closed before the next write, because Windows does not let a file be replaced while a handle
    // like this one holds it.
    f.close();
    // A second run replaces it; nothing else stays in the folder.
    ASSERT_TRUE(trx::WriteXmlFile(path, trx::XmlFileLines({})));
    // Lists the files of the folder, so a working file left beside the finished one would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.txt"}));
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // With no sections the heading and the enclosing lines are still written, and nothing of the
    // longer first text is left behind them.
    EXPECT_EQ(again.readAll(), "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<DeclarationOfRelease><NODE_SECTION>\r\n"
                               "</NODE_SECTION></DeclarationOfRelease>\r\n");
    // A folder that does not exist: no file.
    EXPECT_FALSE(trx::WriteXmlFile(dir.filePath("none/b.txt"), lines));
    EXPECT_FALSE(QFile::exists(dir.filePath("none/b.txt")));
}

namespace {

// The text of element `name` in a section, "?" when it is not there.
QString xmlIn(const QString& section, const QString& name)
{
    // The > right after the name keeps EXP_POST from matching EXP_POST2. The lazy group stops at
    // the first closing tag of that name. The name goes into the pattern unescaped, so it must be
    // plain letters, digits and underscores.
    const QRegularExpression re("<" + name + ">(.*?)</" + name + ">");
    const auto m = re.match(section);
    // An element that is there but empty gives an empty string, which a test can tell from the "?"
    // of a missing one.
    return m.hasMatch() ? m.captured(1) : QStringLiteral("?");
}

// Shared by the section tests. The hyphen in M-001 and the one-digit customer number are there to
// be changed: they come out as M001 with seven blanks and as 01.
const trx::SectionHead kHead{.ORDDAT = "20250310",
                             .careCode = "H0001",
                             .MANANO = "M-001",
                             .OPENNO = "O1",
                             .CUSTNO = "1",
                             .RESNUM = "8001011234567"};

}  // namespace

TEST(TransmissionXmlSections, EachSectionStartsWithTheCommonHeadOfItsKind)
{
    // The four digits 0102 are split in two, the part 01 and the symptom 02.
    const QString s = trx::AnswerSection(kHead, {"0102", "3"});
    EXPECT_TRUE(s.startsWith("<NODE_CHILDSEC ID=\"PAP\"><PAP_GUMJIN_DATE>20250310</PAP_GUMJIN_DATE>"
                             "<PAP_HOS_CODE>H0001</PAP_HOS_CODE><PAP_SANJE_NUM>M001       </PAP_SANJE_NUM>"
                             "<PAP_ENROLL_NUM>O1         </PAP_ENROLL_NUM><PAP_SEQ>01</PAP_SEQ>"
                             "<PAP_SSN>8001011234567</PAP_SSN><PAP_PART>01</PAP_PART><PAP_SYMPTOM>02</PAP_SYMPTOM>"));
    EXPECT_TRUE(s.endsWith("</PAP_RESULT></NODE_CHILDSEC>"));
    // An empty answer is sent as 1, filled with 254 blanks to 255 bytes. The short code 3 becomes
    // part 03, and with nothing left for the symptom that is 00.
    EXPECT_EQ(xmlIn(trx::AnswerSection(kHead, {"3", ""}), "PAP_RESULT"), "1" + QString(254, ' '));
    EXPECT_EQ(xmlIn(trx::AnswerSection(kHead, {"3", ""}), "PAP_PART"), "03");
    EXPECT_EQ(xmlIn(trx::AnswerSection(kHead, {"3", ""}), "PAP_SYMPTOM"), "00");
}

TEST(TransmissionXmlSections, FindingCodesAndTheFirstThreeAfterCareCodes)
{
    // Short codes on purpose, so that the zeros put in front of them show: 123 becomes 00123, 12
    // becomes 0012 and 7 becomes 0007.
    trx::FindingRow r{.KNDTYP = "03", .EXMTRM = "24", .EXMSEQ = "1", .INSCOD = "123", .NOXGRP = "4", .INSCD1 = "12",
                      .JUGTYP = "4", .INSCD2 = "7", .WOKCOD = "WOK02", .DISCOD = "DISJ01", .afterCare = {}, .organ = ""};
    QString s = trx::FindingSection(kHead, r);
    EXPECT_EQ(s.count("</"), 24);  // 23 elements and the section
    // A term of 24 gives cycle 3; the empty term further down gives 2.
    EXPECT_EQ(xmlIn(s, "EXP_CYCLE"), "3");
    EXPECT_EQ(xmlIn(s, "EXP_METRIAL"), "00123");
    EXPECT_EQ(xmlIn(s, "EXP_INJA"), "04");
    EXPECT_EQ(xmlIn(s, "EXP_KIND"), "3");
    EXPECT_EQ(xmlIn(s, "EXP_SOKYEON"), "0012");
    EXPECT_EQ(xmlIn(s, "EXP_JOCHI"), "0007");
    // With no after-care code the first place is 00, while the second stays two blanks: the places
    // are not filled alike.
    EXPECT_EQ(xmlIn(s, "EXP_POST"), "00");
    EXPECT_EQ(xmlIn(s, "EXP_POST2"), "  ");
    // The letters in front are dropped from the stored codes: WOK02 is sent as 02 and DISJ01 as
    // J01.
    EXPECT_EQ(xmlIn(s, "EXP_BUSI"), "02");
    EXPECT_EQ(xmlIn(s, "EXP_ICD10"), QString(6, ' '));
    EXPECT_EQ(xmlIn(s, "EXP_JILHAN"), "J01");
    EXPECT_EQ(xmlIn(s, "EXP_ORGAN_CODE"), "00");
    EXPECT_EQ(xmlIn(s, "EXP_BIGO"), QString(100, ' '));

    // Four codes for three places: the fourth, NOX44, is left out, and the others lose their NOX.
    r.afterCare = {"NOX11", "NOX22", "NOX33", "NOX44"};
    r.organ = "5";
    r.WOKCOD = "";
    r.EXMTRM = "";
    s = trx::FindingSection(kHead, r);
    EXPECT_EQ(xmlIn(s, "EXP_CYCLE"), "2");
    EXPECT_EQ(xmlIn(s, "EXP_POST") + xmlIn(s, "EXP_POST2") + xmlIn(s, "EXP_POST3"), "112233");
    // An empty work code is sent as 01, not as blanks or 00.
    EXPECT_EQ(xmlIn(s, "EXP_BUSI"), "01");
    EXPECT_EQ(xmlIn(s, "EXP_ORGAN_CODE"), "05");
    r.afterCare = {"NOX11"};
    s = trx::FindingSection(kHead, r);
    EXPECT_EQ(xmlIn(s, "EXP_POST") + "|" + xmlIn(s, "EXP_POST2") + "|" + xmlIn(s, "EXP_POST3"), "11|  |  ");
}

TEST(TransmissionXmlSections, ExamineeOfItsOwnDateWithKindsAndBlanks)
{
    // The day differs from the 20250310 of kHead, to show that this section takes the date of the
    // row and not that of the head.
    const trx::ExamineeRow r{.ORDDAT = "20250311", .PKGCOD = "P0107", .PATNME = "김일", .JOBTYP = "1",
                             .IPSADT = "20100101", .JIKJCD = "12", .EXAMYY = "2025", .POCKET = "1",
                             .JUGDOT = "D1", .NATITP = "Y"};
    const QString s = trx::ExamineeSection(kHead, r);
    // 66 elements and the section's own closing tag.
    EXPECT_EQ(s.count("</"), 67);
    EXPECT_EQ(xmlIn(s, "PER_GUMJIN_DATE"), "20250311");
    // 김일 takes 4 bytes of the 100, which leaves 96 blanks.
    EXPECT_EQ(xmlIn(s, "PER_NAME"), QStringLiteral("김일") + QString(96, ' '));
    EXPECT_EQ(xmlIn(s, "PER_JONGMOK1") + xmlIn(s, "PER_JONGMOK2") + xmlIn(s, "PER_JONGMOK3") +
                  xmlIn(s, "PER_JONGMOK5"),
              "0100");
    EXPECT_EQ(xmlIn(s, "PER_CHUNGGOO"), "1");
    EXPECT_EQ(xmlIn(s, "PER_JUNIP_DATE"), "20100101");  // the hire date without a date of joining
    EXPECT_EQ(xmlIn(s, "JIKJONG_CODE"), "00012");
    EXPECT_EQ(xmlIn(s, "GONGJUNG_CODE"), "00000");
    EXPECT_EQ(xmlIn(s, "PER_REMARK"), QString(4000, ' '));
    EXPECT_EQ(xmlIn(s, "PER_GUMJIN_DATE2"), QString(8, ' '));
    EXPECT_EQ(xmlIn(s, "PER_DOCTOR1"), "D1      ");
    // Both come out as 4 although the row holds no such value.
    EXPECT_EQ(xmlIn(s, "PER_XRAY_KIND") + xmlIn(s, "PER_XRAY_SIZE"), "44");
    EXPECT_EQ(xmlIn(s, "PER_LIFE"), "1");
    EXPECT_EQ(xmlIn(s, "PER_SPCHUNGGOO"), "1");
    EXPECT_TRUE(s.endsWith("<PER_GONG2> </PER_GONG2></NODE_CHILDSEC>"));
}

TEST(TransmissionXmlSections, ResultWithAndWithoutTheSubsidy)
{
    // The result starts with < so that padding and escaping meet in one value: 2 bytes and 98
    // blanks make 100, and the sign grows to &lt; afterwards.
    const trx::ResultRow paid{.EXMSEQ = "2",
                              .INSCOD = "12",
                              .RSLTYP = "D",
                              .result = "<5",
                              .RLTCOD = "1",
                              .flag = "2",
                              .amount = "180",
                              .kind = "3"};
    QString s = trx::ResultSection(kHead, paid);
    EXPECT_EQ(xmlIn(s, "RES_KIND"), "2");
    EXPECT_EQ(xmlIn(s, "RES_GUMSA_CODE"), "0012");
    EXPECT_EQ(xmlIn(s, "RES_RFM_KIND"), "1");
    EXPECT_EQ(xmlIn(s, "RES_RESULT"), "&lt;5" + QString(98, ' '));
    EXPECT_EQ(xmlIn(s, "RES_RFM"), "001");
    // Amount and kind are sent as they stand, with no padding.
    EXPECT_EQ(xmlIn(s, "RES_SUGA") + "/" + xmlIn(s, "RES_ILBAN_GUBUN"), "180/3");
    // The other case: type W where D stood above, which turns RES_RFM_KIND from 1 to 2, and
    // neither amount nor kind. Those two elements must stay in the section, empty.
    s = trx::ResultSection(kHead, {.EXMSEQ = "1",
                                   .INSCOD = "12",
                                   .RSLTYP = "W",
                                   .result = "음성",
                                   .RLTCOD = "",
                                   .flag = "1",
                                   .amount = "",
                                   .kind = ""});
    EXPECT_EQ(xmlIn(s, "RES_RFM_KIND"), "2");
    EXPECT_TRUE(s.contains("<RES_SUGA></RES_SUGA><RES_ILBAN_GUBUN></RES_ILBAN_GUBUN>"));
    EXPECT_EQ(xmlIn(s, "RES_RESULT2"), QString(255, ' '));
}

TEST(TransmissionXmlSections, ClaimAmountsOfOneOrBothRounds)
{
    // The second round's amounts and secondDate are filled while ORDDT2 is empty. The round must
    // then be left out, so REQ_AMT is the first round's 10000 alone.
    trx::ClaimRow r{.KNDTYP = "21", .KNDNME = "특수검진", .EXMAMT = "10000", .PKGAMT = "", .ORDDT2 = "",
                    .secondDate = "20250405", .EXMAM2 = "8000", .PKGAM2 = "2000", .EXAMYY = "2025"};
    QString s = trx::ClaimSection(kHead, r, "김일");
    // The name's 8 bytes would fill the width as they are, but only 특수 is sent, followed by four
    // blanks.
    EXPECT_EQ(xmlIn(s, "REQ_JONGMOK"), QStringLiteral("특수    "));
    // An empty amount is sent as 0 here, unlike the second round's amounts, which are left empty.
    EXPECT_EQ(xmlIn(s, "REQ_SP_SUM_FST"), "0");
    EXPECT_TRUE(s.contains("<REQ_GUMJIN_DATE2></REQ_GUMJIN_DATE2><REQ_SP_SUM_JIN2></REQ_SP_SUM_JIN2>"
                           "<REQ_SP_SUM_SEC></REQ_SP_SUM_SEC><REQ_AMT>10000</REQ_AMT><REQ_YEAR>2025</REQ_YEAR>"));
    // ORDDT2 alone switches the second round on: 10000 + 0 + 8000 + 2000 = 20000.
    r.ORDDT2 = "20250405";
    s = trx::ClaimSection(kHead, r, "김일");
    EXPECT_EQ(xmlIn(s, "REQ_GUMJIN_DATE2"), "20250405");
    EXPECT_EQ(xmlIn(s, "REQ_SP_SUM_SEC"), "2000");
    EXPECT_EQ(xmlIn(s, "REQ_AMT"), "20000");
    // An amount with a thousands comma is not read as some other number: the section is refused
    // with BadValue.
    r.PKGAM2 = "2,000";
    EXPECT_THROW(trx::ClaimSection(kHead, r, "김일"), trx::BadValue);
}

class TransmissionFileNumbers : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
};

TEST_P(TransmissionFileNumbers, EachDayCountsFromOneAndANumberIsNeverGivenTwice)
{
    EXPECT_EQ(trx::DrawFileNumber("20250310"), 1);
    EXPECT_EQ(trx::DrawFileNumber("20250310"), 2);
    EXPECT_EQ(trx::DrawFileNumber("20250311"), 1);
    // One row for each day in group IRQ holds the last number drawn, which is how the count
    // outlives the program: two draws on the 10th leave 2, one on the 11th leaves 1.
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'IRQ' ORDER BY DTLCOD"),
              QStringList({"20250310=2", "20250311=1"}));
}

QVS_BOTH_ENGINES(TransmissionFileNumbers);
