// The transmission file's pieces: elements padded in code page 949 bytes and
// escaped after padding, the workplace section, the file name, the day's numbers
// and the file written whole in code page 949 with CR LF lines.
#include "screens/claims/TransmissionXml.h"
#include "platform/text/Cp949.h"
#include "support/DbFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(TransmissionXml, ElementsArePaddedByBytesAndEscapedAfterPadding)
{
    struct Case {
        trx::XmlElement element;
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {{"A", 0, 0, trx::Pad::None}, " 2025 ", "<A>2025</A>"},
        {{"A", 0, 0, trx::Pad::None}, "", "<A></A>"},
        {{"N", 0, 8, trx::Pad::Right}, "가나", "<N>가나    </N>"},
        {{"N", 0, 4, trx::Pad::Right}, "가나다", "<N>가나다</N>"},  // longer: whole
        {{"N", 0, 6, trx::Pad::Right}, "A&B<C", "<N>A&amp;B&lt;C </N>"},
        {{"S", 0, 2, trx::Pad::LeftZero}, "1", "<S>01</S>"},
        {{"S", 0, 2, trx::Pad::LeftZero}, "123", "<S>123</S>"},
        {{"T", 0, 12, trx::Pad::LeftBlank}, "25", "<T>          25</T>"},
        {{"Z", 0, 6, trx::Pad::Right, true}, "123-45", "<Z>12345 </Z>"},
        {{"E", 0, 0, trx::Pad::None}, "&amp;", "<E>&amp;amp;</E>"},  // one pass: an entity is text too
    };
    for (const Case& c : cases)
        EXPECT_EQ(trx::XmlText(c.element, QString::fromUtf8(c.value)), QString::fromUtf8(c.text)) << c.value;
}

TEST(TransmissionXml, WorkplaceSectionOfATabRow)
{
    QStringList row(31);
    row[1] = "2025";
    row[2] = "H0001";
    row[3] = "123-45-67890";
    row[5] = "1";
    row[9] = "가나&상사";
    row[15] = "3";
    row[17] = "25";
    row[24] = "1";
    row[30] = "C001";  // the key column is no element
    const QString s = trx::WorkplaceSection(row);
    EXPECT_TRUE(s.startsWith("<COM_YEAR>2025</COM_YEAR><COM_HOS_CODE>H0001</COM_HOS_CODE>"
                             "<COM_SANJE_NUM>1234567890 </COM_SANJE_NUM><COM_ENROLL_NUM>           </COM_ENROLL_NUM>"
                             "<COM_SEQ>01</COM_SEQ>"));
    EXPECT_TRUE(s.contains(QStringLiteral("<COM_NAME>가나&amp;상사") + QString(41, ' ') + "</COM_NAME>"));
    EXPECT_TRUE(s.contains("<COM_SIZE>3</COM_SIZE>"));
    EXPECT_TRUE(s.contains("<COM_TOT_M>          25</COM_TOT_M><COM_TOT_F>            </COM_TOT_F>"));
    EXPECT_TRUE(s.endsWith("<COM_PRO_CODE5>        </COM_PRO_CODE5><COM_KUKKO>1</COM_KUKKO>"));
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
    const QStringList lines = trx::XmlFileLines({"<COM_NAME>가나</COM_NAME>"});
    ASSERT_TRUE(trx::WriteXmlFile(path, lines));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<DeclarationOfRelease><NODE_SECTION>\r\n" +
                         cp949::encode("<COM_NAME>가나</COM_NAME>") +
                         "\r\n</NODE_SECTION></DeclarationOfRelease>\r\n");
    f.close();
    // A second run replaces it; nothing else stays in the folder.
    ASSERT_TRUE(trx::WriteXmlFile(path, trx::XmlFileLines({})));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.txt"}));
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<DeclarationOfRelease><NODE_SECTION>\r\n"
                               "</NODE_SECTION></DeclarationOfRelease>\r\n");
    // A folder that does not exist: no file.
    EXPECT_FALSE(trx::WriteXmlFile(dir.filePath("none/b.txt"), lines));
    EXPECT_FALSE(QFile::exists(dir.filePath("none/b.txt")));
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
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'IRQ' ORDER BY DTLCOD"),
              QStringList({"20250310=2", "20250311=1"}));
}

QVS_BOTH_ENGINES(TransmissionFileNumbers);
