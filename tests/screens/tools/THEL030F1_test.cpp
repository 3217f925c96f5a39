// The immediate-notification list: the result texts of the classes, the lists
// with their follow-up records, a save and a cancel each whole or not at all,
// and the screen offscreen: counts, listing, saving, cancelling, the sheet and
// both printed reports.
#include "screens/tools/THEL030F1.h"
#include "app/common/Utilities.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMMANAMT.h"
#include "screens/tools/HelpRules.h"
#include "screens/tools/THEL030F2.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

TEST(NoticeTexts, OneLinePerFindingAndTheAnaemiaLimitBySex)
{
    const QList<hel::NoticeFinding> two = {{"r-GTP", "450", "C1"}, {"S-GPT", "250", ""}};
    EXPECT_EQ(hel::NoticeResultText("02", two), "r-GTP: 450\nS-GPT: 250");
    EXPECT_EQ(hel::NoticeResultText("03", two), "r-GTP: 450(C1)\nS-GPT: 250()");
    EXPECT_EQ(hel::NoticeResultText("04", {}), "");
    const std::tuple<QString, QString, bool> anaemia[] = {
        {"10", "M", true}, {"10.1", "M", false}, {"8", "F", true}, {"8.5", "F", false},
        {"8", "", true},   {"9", "", false},     {" 7 ", "M", true}, {">5", "M", false}};
    for (const auto& [result, sex, finding] : anaemia)
        EXPECT_EQ(hel::AnaemiaFinding(result, sex), finding) << result.toStdString() << sex.toStdString();
    EXPECT_EQ(hel::NoticeClassCode(3), "04");
    EXPECT_EQ(hel::NoticeClassName(2), "DMF, TCE, 납, DMAA");
}

namespace {

QString hel030Day(int offset)
{
    return QDate::currentDate().addDays(offset).toString("yyyyMMdd");
}

// The text of the first item of that name on the page; "<none>" without one.
QString hel030Text(const report::Page& page, const char* name)
{
    const report::Item* i = page.first(QLatin1String(name));
    return i ? i->lines.join("") : QStringLiteral("<none>");
}

}  // namespace

class NoticeList : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "IMEXRAYT", "IMOITEMT",
                "IMMANAMT", "IMUSERMT", "IMOCODMT"};
    }
    void SetUp() override
    {
        logoDirBefore_ = G_LogoDir;
        DbTest::SetUp();
        if (!ready())
            return;
        G_UserId = "NURSE1";
        G_UserName = "김간호";
        // Pictures in a folder of the test's own, not where the test runs.
        G_LogoDir = logos_.path() + u'/';
        put("IMUSERMT", {{"USERID", "NURSE1"}, {"USERNM", "김간호"}});
        put("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "가공장"}, {"ADDRS1", "서울시"},
                         {"ADDRS2", "1동"}, {"TELNO1", "02-111"}, {"TELNO2", "02-222"}, {"CONTA1", "이담당"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "가나병원"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "최의사"}, {"DTLTYP", "COD"},
                         {"DTLSEQ", "1"}, {"USETYP", "Y"}});
        for (const auto& [code, name] : std::vector<std::pair<QString, QString>>{
                 {"L0FB2570", "S-GPT"}, {"B2710", "r-GTP"}, {"L13B1010", "혈색소"}, {"C452363B", "혈중 납"}})
            put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", code}, {"SOUCOD", "O" + code}, {"SOUNME", name}});
        examinee("P1", "홍일동", "8001011234567", "M");
        examinee("P2", "김이순", "8502022234567", "F");
        examinee("P3", "박삼", "7003031234567", "M");
        // P1: liver, chest X-ray and anaemia; P2: lead and anaemia; P3: liver.
        visit("P1", d1, "D");
        item("P1", d1, "L0FB2570", "250");
        item("P1", d1, "L13B1010", "9.5");
        item("P1", d1, "G2101", "", "우상엽 결절\n추적 요망");
        put("IMEXRAYT", {{"PATNUM", "P1"}, {"ORDDAT", d1}, {"EXMCOD", "G2101"}, {"JUGCOD", "X21"}, {"EXMDAT", d1},
                         {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}});
        visit("P2", d2, "B");
        item("P2", d2, "C452363B", "30", "", "C1");
        item("P2", d2, "L13B1010", "7.5");
        visit("P3", d3, "B");
        item("P3", d3, "B2710", "450");
    }
    void TearDown() override
    {
        G_LogoDir = logoDirBefore_;
        DbTest::TearDown();
    }
    QTemporaryDir logos_;
    QString logoDirBefore_;
    static void examinee(const QString& patnum, const QString& name, const QString& resno, const QString& sex)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", name}, {"RESNO", resno}, {"SEXTYP", sex},
                         {"EMPNUM", "E" + patnum}, {"TELNO1", "010-" + patnum}, {"DEPTNM", "생산부"},
                         {"IPSADT", "20200301"}});
    }
    static void visit(const QString& patnum, const QString& day, const QString& status)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"STATUS", status}, {"CUSTCD", "W1"},
                         {"PKGNME", "특수검진"}, {"JUGDOT", "D1"}});
    }
    static void item(const QString& patnum, const QString& day, const QString& code, const QString& result,
                     const QString& reading = {}, const QString& jugtyp = {})
    {
        static int number = 0;
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"ORDNUM", QString::number(++number)},
                         {"EXMCOD", code}, {"RESLT1", result}, {"RESLT2", reading}, {"JUGTYP", jugtyp},
                         {"USETYP", "Y"}});
    }
    static QStringList shown(const QList<hel::NoticeRow>& rows)
    {
        QStringList out;
        for (const hel::NoticeRow& r : rows)
            out << QStringList{r.visit.PATNUM, r.sex, r.result, r.CALDAT, r.REMARK, r.USERNM}.join('|');
        return out;
    }
    static hel::NoticeFilter period(const QString& cls, const QString& followUp = {})
    {
        return {.from = hel030Day(-30), .to = hel030Day(0), .noticeClass = cls, .followUp = followUp};
    }
    const QString d1 = hel030Day(-10), d2 = hel030Day(-8), d3 = hel030Day(-5);
};

TEST_P(NoticeList, EachClassListsItsVisitsWithTheirResultTexts)
{
    EXPECT_EQ(shown(hel::ListNotices(period("01"))), QStringList({"P1|M|우상엽 결절\n추적 요망|||"}));
    EXPECT_EQ(shown(hel::ListNotices(period("02"))), QStringList({"P3|M|r-GTP: 450|||", "P1|M|S-GPT: 250|||"}));
    EXPECT_EQ(shown(hel::ListNotices(period("03"))), QStringList({"P2|F|혈중 납: 30(C1)|||"}));
    EXPECT_EQ(shown(hel::ListNotices(period("04"))), QStringList({"P2|F|혈색소: 7.5|||", "P1|M|혈색소: 9.5|||"}));
    EXPECT_TRUE(hel::ListNotices({.from = hel030Day(-4), .to = hel030Day(0), .noticeClass = "02"}).isEmpty());
    // A resident number without a date of birth lists its visit without age and sex.
    exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '8000001234567' WHERE PATNUM = 'P3'");
    EXPECT_EQ(shown(hel::ListNotices(period("02"))).value(0), "P3||r-GTP: 450|||");
    const auto counts = hel::CountNotices(hel030Day(-30), hel030Day(0));
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(QStringList(counts->begin(), counts->end()), QStringList({"1", "2", "1", "2"}));
}

TEST_P(NoticeList, ASaveWritesContactRecordAndTextTogetherOrNothing)
{
    const hel::FollowUpSave save{.PATNUM = "P1", .EXMKND = "01", .ORDDAT = d1, .ORDTYP = "02",
                                 .CALNME = " 박담당 ", .CALDAT = hel030Day(-1), .REMARK = " 전화 통보 \n재검 ",
                                 .CUSTCD = "W1", .phone = "031-1"};
    // Without a contact person nothing is written.
    hel::FollowUpSave nobody = save;
    nobody.CALNME = "  ";
    EXPECT_FALSE(hel::SaveFollowUp(nobody));
    EXPECT_EQ(count("QVSOCSD", "IMMANAMT"), 0);
    // A date that does not fit fails the record after the contact: the contact stays.
    hel::FollowUpSave bad = save;
    bad.CALDAT = "202501011";
    EXPECT_ANY_THROW(hel::SaveFollowUp(bad));
    EXPECT_EQ(count("QVSOCSD", "IMMANAMT"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT CONTA1 FROM IMCUSTMT"), QStringList{"이담당"});

    ASSERT_TRUE(hel::SaveFollowUp(save));
    EXPECT_EQ(column("QVSOCSD", "SELECT CONTA1 || '/' || CTTEN1 FROM IMCUSTMT"), QStringList{"박담당/031-1"});
    EXPECT_EQ(shown(hel::ListNotices(period("02", "Y"))),
              QStringList({"P1|M|S-GPT: 250|" + hel030Day(-1) + "|전화 통보 \n재검|김간호"}));
    EXPECT_EQ(shown(hel::ListNotices(period("02", "N"))), QStringList({"P3|M|r-GTP: 450|||"}));
    // Saving again overwrites; another class keeps its own record.
    hel::FollowUpSave again = save;
    again.REMARK = "";
    again.CALNME = "정담당";
    ASSERT_TRUE(hel::SaveFollowUp(again));
    EXPECT_EQ(column("QVSOCSD", "SELECT CALNME FROM IMMANAMT"), QStringList{"정담당"});
    EXPECT_EQ(ReadTextIMMANAMT("P1", "01", d1, "02"), "");

    EXPECT_FALSE(hel::CancelFollowUp("P1", "01", d1, "04"));
    EXPECT_TRUE(hel::CancelFollowUp("P1", "01", d1, "02"));
    EXPECT_EQ(count("QVSOCSD", "IMMANAMT"), 0);
}

TEST_P(NoticeList, TheScreenListsSavesCancelsExportsAndPrints)
{
    drive::FakePrinters printers;
    QStringList messages, questions;
    drive::MessageSink sink(&messages);
    drive::QuestionSink ask(&questions);
    drive::Answerer answers;  // the message naming what did not print
    drive::Screen<THEL030F1> screen;
    screen.open(qvs::ScreenRegistry::factory("HEL030F1"), QSize(1300, 760));
    auto* tabs = screen.get<QTabWidget>("PageControl1");
    // The opening counts the waiting examinees; the first tab then shows its list.
    EXPECT_EQ(tabs->tabText(0), "흉부방사선(1)");
    EXPECT_EQ(tabs->tabText(1), "간장질환(2)");
    EXPECT_EQ(tabs->tabText(3), "빈혈(2)");
    auto* g1 = screen.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g1->cells(THEL030F1::NcResult, 1), "우상엽 결절/추적 요망");
    EXPECT_EQ(g1->cells(THEL030F1::NcResult, 0), "흉부방사선(1)");

    tabs->setCurrentIndex(1);
    auto* g2 = screen.get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(g2->rowCount(), 3);
    EXPECT_EQ(g2->cells(THEL030F1::NcPatnum, 1), "P3");
    EXPECT_EQ(g2->cells(THEL030F1::NcOrddat, 2), fmt::Dashed(d1));
    // Born 1980: the age of the day examined (ten days ago, last year's in early January).
    EXPECT_EQ(g2->cells(THEL030F1::NcAge, 2), QString::number(d1.left(4).toInt() - 1980));
    // The first row is loaded: its workplace's address and contact.
    EXPECT_EQ(screen.get<QLineEdit>("ed_addres")->text(), "서울시 1동");
    EXPECT_EQ(screen.get<QLineEdit>("ed_calnme")->text(), "이담당");
    EXPECT_EQ(screen.get<QPlainTextEdit>("mm_result")->toPlainText(), "r-GTP: 450");

    // Save on P1's row, then list only the notified ones.
    g2->setCurrentCell(2, 0);
    screen->LoadRow();
    screen.get<QLineEdit>("ed_calnme")->clear();
    screen.click("bbt_insert");
    EXPECT_EQ(messages.value(0), "담당자가 없습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMMANAMT"), 0);
    screen.type("ed_calnme", "박담당");
    screen.get<QDateEdit>("dtp_caldat")->setDate(QDate::currentDate().addDays(-1));
    screen.get<QPlainTextEdit>("mm_remark")->setPlainText("전화 통보");
    screen.click("bbt_insert");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(),
              "P1 홍일동님의 " + fmt::Dashed(hel030Day(-1)) + " 자료가 처리 되었습니다.");
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || CALNME FROM IMMANAMT"), QStringList{"02박담당"});
    screen.get<QRadioButton>("rg_caltyp_1")->click();
    ASSERT_EQ(g2->rowCount(), 2);
    EXPECT_EQ(g2->cells(THEL030F1::NcPatnum, 1), "P1");
    EXPECT_EQ(g2->cells(THEL030F1::NcCaldat, 1), fmt::Dashed(hel030Day(-1)));
    EXPECT_EQ(g2->cells(THEL030F1::NcRemark, 1), "전화 통보");
    EXPECT_EQ(screen.get<QLineEdit>("ed_calnm2")->text(), "김간호");

    // The sheet: criteria in row 1, column 4; heading in row 4; eleven columns.
    const QList<excel::SheetCell> cells = screen->SheetCells();
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_TRUE(cells[0].text.endsWith(" 즉시통보자현황 - 간장질환"));
    EXPECT_EQ(cells[0].row * 10 + cells[0].col, 14);
    QStringList sheetRow5;
    for (const excel::SheetCell& c : cells)
        if (c.row == 5)
            sheetRow5 << QString::number(c.col) + "=" + c.text;
    EXPECT_EQ(sheetRow5.size(), 11);
    EXPECT_EQ(sheetRow5.value(2), "3=P1");

    // The examinee's notice: the liver and chest sections, the follow-up text. The
    // logo is there, so pictures are configured and the missing stamp is said.
    ASSERT_TRUE(drive::putPicture(G_LogoDir + "virizavu.jpg"));
    screen.click("bbt_print");
    ASSERT_EQ(printers.jobs.size(), 1u);
    const report::Document& page = printers.jobs[0].doc;
    ASSERT_EQ(page.pageCount(), 1);
    QStringList sections;
    for (const report::Item* i : page.pages[0].find("ql_section"))
        sections << i->lines.join("");
    EXPECT_EQ(sections, QStringList({"◈ 흉부방사선 ◈", "◈ 간장질환 ◈", "◈ 빈혈 ◈"}));
    QStringList remarks;
    for (const report::Item* i : page.pages[0].find("qm_remark"))
        remarks << i->lines.join("/");
    EXPECT_EQ(remarks, QStringList{"전화 통보"});  // only the liver section has a text
    EXPECT_EQ(hel030Text(page.pages[0], "ql_resno"), "800101-1");
    EXPECT_EQ(hel030Text(page.pages[0], "ql_hosnme"), "가나병원");
    EXPECT_EQ(hel030Text(page.pages[0], "ql_doctor"), "최의사");
    // The doctor's stamp is not there: its place stays empty and the page prints.
    EXPECT_FALSE(page.problems.isEmpty());

    // The workplace list needs a chosen workplace.
    screen.get<QRadioButton>("rg_prntyp_1")->click();
    screen.click("bbt_print");
    EXPECT_EQ(messages.last(), "사업장 정보가 없습니다.");
    screen.type("ed_cst", "W1");
    screen.get<QLabel>("pn_cst")->setText("가공장");
    screen.click("bbt_print");
    ASSERT_EQ(printers.jobs.size(), 2u);
    ASSERT_EQ(printers.jobs[1].doc.pageCount(), 1);
    const report::Page& list = printers.jobs[1].doc.pages.at(0);
    EXPECT_EQ(hel030Text(list, "ql_title2"), " 가공장 즉시 통보자 현황 ");
    EXPECT_EQ(list.find("ql_patnme2").size(), 1);
    EXPECT_EQ(hel030Text(list, "ql_contact2"), "박담당");
    EXPECT_EQ(hel030Text(list, "ql_user2"), "김간호");
    screen.get<QRadioButton>("rg_prntyp_0")->click();

    // Cancel the notice; "통보" then lists nothing, and saving waits for a row.
    screen.click("bbt_delete");
    EXPECT_EQ(questions.value(0), "P1 홍일동님의 자료가 통보 취소됩니다.\r\n\r\n통보를 취소 하시겠습니까?");
    EXPECT_EQ(count("QVSOCSD", "IMMANAMT"), 0);
    EXPECT_EQ(g2->rowCount(), 2);
    EXPECT_EQ(g2->cells(THEL030F1::NcPatnum, 1), "");
    EXPECT_EQ(tabs->tabText(1), "간장질환(0)");
    EXPECT_FALSE(screen.get<QPushButton>("bbt_insert")->isEnabled());
    EXPECT_FALSE(screen.get<QPushButton>("bbt_delete")->isEnabled());
    ASSERT_TRUE(screen->loaded().has_value());  // printing still serves the visit loaded before
    screen.click("bbt_print");
    EXPECT_EQ(printers.jobs.size(), 3u);
}

QVS_BOTH_ENGINES(NoticeList);
