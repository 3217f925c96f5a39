// The older corporation data screen, driven by object name: the four tabs of a
// year's visit with their coded cells, a hire date that is no date refused with
// the row named and nothing shown, and the item-result file in the export folder.
#include "screens/claims/TREQ080F1.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

// Seeds one examinee, one workplace and one finished 2025 visit with two examined items, then
// reads the screen's grids back cell by cell. The visit, its package and its results join on the
// same examinee number, date and sequence values, so a key changed in one put has to change in the
// others. A test opens the screen and picks the year first, then calls query for a tab and checks
// the grid it gets back. Messages go into a list instead of a box, and exports go into a temporary
// folder that lives as long as the test.
class Req080Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMPAKGDT",
                "IMJUDGMT", "IMJUDGNT", "IMJUDGPT", "MEANOXMT", "IMEXRAYT", "IMPOLTOT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        G_FirstYear = 2024;
        // Set before a test exports anything, so the path shown after the export can be compared
        // with this folder.
        qvs::Config::setValue("DataFolder", folder.path());
        // The lambda holds this, so TearDown has to drop it before the fixture object goes away.
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "병원"}, {"DTLTYP", "H0001"}});
        put("IMOCODMT", {{"GRPCOD", "SIZ"}, {"DTLCOD", "1"}, {"DTLNME", "50인 미만"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "특수검진"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C0012"}, {"CUSTYP", "1"}, {"CUSTNM", "가나상사"}, {"SAUPNO", "1234567890"},
                         {"SIZTYP", "1"}});
        put("IMPATBAT", {{"PATNUM", "P01"}, {"RESNO", "8001011234567"}, {"PATNME", "김일"}, {"SEXTYP", "M"},
                         {"IPSADT", "20141231"}, {"CUSTCD", "C0012"}});
        put("IMRESVMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"},
                         {"EXAMYY", "2025"}, {"CUSTCD", "C0012"}, {"PKGCOD", "S01"}});
        put("IMRESVPT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"PKGCOD", "S01"},
                         {"PKGTYP", "01"}, {"EXAMYY", "2025"}});
        int ordnum = 0;
        // HA003 carries a result code and A001 an empty one, which gives the results tab one coded
        // and one plain row.
        for (const auto& [item, result, rltcod] :
             {std::tuple{"HA003", "27", "001"}, std::tuple{"A001", "5", ""}}) {
            put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "S01"}, {"EXMCOD", item}});
            // INSCOD is the item code behind a 1, so HA003 becomes 1HA003, the text by which the
            // test finds its row.
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", item}, {"EXMNME", item}, {"INSCOD", "1" + QString(item)},
                             {"RLTCOD", rltcod}});
            put("IMEXAMMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"},
                             {"ORDNUM", QString::number(++ordnum)}, {"EXMCOD", item}, {"RSLTYP", "D"},
                             {"RESLT1", result}, {"EXAMYY", "2025"}});
        }
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        qvs::Config::setValue("DataFolder", {});
        DbTest::TearDown();
    }
    // Opens the screen on year 2025 and queries tab `index`.
    StringGrid* query(int index)
    {
        screen.get<QTabWidget>("PageControl1")->setCurrentIndex(index);
        screen.click("bbt_Select");
        // Tabs count from 0 and grids from 1: query(3) returns AdvStringGrid4.
        return screen.get<StringGrid>(QStringLiteral("AdvStringGrid%1").arg(index + 1));
    }

    QTemporaryDir folder;
    drive::Screen<TREQ080F1> screen;
    QStringList messages;
};

TEST_P(Req080Screen, FourTabsOfTheYearWithTheirCodedCells)
{
    screen.open(qvs::ScreenRegistry::factory("REQ080F1"), QSize(1100, 650));
    screen.get<QComboBox>("cbx_examyy")->setCurrentText("2025");

    StringGrid* places = query(0);
    // The heading is row 0, so two rows mean one workplace; the number in brackets in the heading
    // is that same count.
    ASSERT_EQ(places->rowCount(), 2);
    EXPECT_EQ(places->cells(8, 0), "사업장명(1)");
    // H0001 is the DTLTYP of the seeded code H01, not the code itself.
    EXPECT_EQ(places->cells(3, 1), "H0001");
    EXPECT_EQ(places->cells(14, 1), "1");
    EXPECT_EQ(places->cells(25, 1), "0012");

    StringGrid* people = query(1);
    ASSERT_EQ(people->cells(4, 0), "주민번호(1)");
    EXPECT_EQ(people->cells(6, 1), "1");
    EXPECT_EQ(people->cells(7, 1), "45");  // born 1980, the age of its 2025 examination, whatever today is
    // Calendar years are subtracted, 2025 - 2014 = 11; full years from 31 December 2014 to 10
    // March 2025 would be 10.
    EXPECT_EQ(people->cells(23, 1), "11");  // hired at the end of 2014, examined in 2025
    EXPECT_EQ(people->cells(22, 1), "4");
    // The cell holds eight blanks, so a comparison with an empty string would fail.
    EXPECT_EQ(people->cells(24, 1), QString(8, ' '));

    StringGrid* results = query(3);
    ASSERT_EQ(results->cells(4, 0), "주민번호(2)");
    // The order of the two items is left open: bmi is the row of 1HA003 and 3 - bmi the other one,
    // 2 for 1 and 1 for 2.
    const int bmi = results->cells(6, 1) == "1HA003" ? 1 : 2;
    EXPECT_EQ(results->cells(7, bmi), "2");
    // The result 27 appears as the code 02, with its RLTCOD beside it, while A001 keeps its plain
    // 5 and an empty code cell.
    EXPECT_EQ(results->cells(8, bmi), "02");
    EXPECT_EQ(results->cells(9, bmi), "001");
    EXPECT_EQ(results->cells(10, bmi), "2");
    EXPECT_EQ(results->cells(8, 3 - bmi), "5");
    EXPECT_EQ(results->cells(9, 3 - bmi), "");

    // The item-result file goes to the export folder under a name without path separators.
    screen.get<QCheckBox>("cbx_exctyp")->setChecked(true);
    screen.click("bbt_excel2");
    const QString written = screen.get<QStatusBar>("StatusBar1")->currentMessage();
    ASSERT_TRUE(written.startsWith(folder.path())) << written.toStdString();
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = cp949::decode(f.readAll());
    // The column name with a comma in it is quoted, or it would split into two fields.
    EXPECT_TRUE(text.startsWith("순번,검진일,사업자번호,검진기관기호,주민번호(2),\"1,2차검진구분\",")) << text.toStdString();
    // Three line ends are the heading and two results, the last line being closed as well.
    EXPECT_EQ(text.count("\r\n"), 3);
}

TEST_P(Req080Screen, AHireDateThatIsNoDateNamesTheExamineeAndShowsNothing)
{
    // The screen opens after this update, so the query meets the bad date on its first read.
    exec("QVSOCSD", "UPDATE IMPATBAT SET IPSADT = '2014-12'");
    screen.open(qvs::ScreenRegistry::factory("REQ080F1"), QSize(1100, 650));
    screen.get<QComboBox>("cbx_examyy")->setCurrentText("2025");
    StringGrid* people = query(1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("김일(8001011234567)")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("2014-12"));
    // The count is back at 0 and row 1 is blank, so the refused query leaves no partly filled
    // list.
    EXPECT_EQ(people->cells(4, 0), "주민번호(0)");
    EXPECT_EQ(people->cells(5, 1), "");
}

QVS_BOTH_ENGINES(Req080Screen);
