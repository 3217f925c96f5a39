// The claim screens' second and third tabs and card numbers, offscreen on both
// engines: units and examinees of a claim, a disagreeing unit named, the claim
// files in both folders, the unit cancel and its tax-invoice refusal, a card
// number typed and one fetched through the eligibility fake.
#include "ClaimUnitData.h"
#include "app/link/Eligibility.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/PageModel.h"
#include "screens/claims/TREQ110F1.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

using namespace insclaim;

// Drives claims from the list of units through files, print, cancel and card numbers, and checks
// the grids against the tables after each step. The base class supplies the claim data; this one
// adds the sinks for questions and messages and the eligibility fake, whose script decides the
// reply and whose calls record what was asked. open builds the screen for a given kind and sets
// March 2025, after which a test changes tabs and clicks rows. By default a question is answered
// Yes unless it asks about printing, and a test that needs another answer replaces the sink.
class ClaimTabsTest : public ClaimUnitData {
protected:
    QStringList tables() const override { return ClaimUnitData::tables() << "IMUSERMT" << "IMEXAMAT"; }
    void SetUp() override
    {
        ClaimUnitData::SetUp();
        if (!ready())
            return;
        put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "1"}, {"DTLNME", "1차"}, {"USETYP", "Y"}});
        qvs::setQuestionSink([this](const QString& q) {
            questions << q;
            // False stands for No, so without this exception each writing of files would go on to
            // print.
            return !q.contains("인쇄하시겠습니까");
        });
        qvs::setMessageSink([this](qvs::MessageKind, const QString& m) { messages << m; });
        fake = elig::FakeEligibility::install();
    }
    void TearDown() override
    {
        // The fake and both sinks are taken out before the base class cleans up, as the lambdas
        // point into this fixture.
        elig::install(nullptr);
        qvs::setQuestionSink(nullptr);
        qvs::setMessageSink(nullptr);
        ClaimUnitData::TearDown();
    }
    TREQ110F1* open(drive::Screen<TREQ110F1>& screen, Kind kind)
    {
        // The constructor takes the kind, so the screen is built by a lambda that passes it on.
        TREQ110F1* w = screen.open([kind](QWidget*) -> QWidget* { return new TREQ110F1(kind); }, QSize(1200, 720));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
        screen.get<QLineEdit>("ed_examyy")->setText("2025");
        screen.get<QLineEdit>("ed_curryy")->setText("2025");
        return w;
    }
    QStringList questions, messages;
    elig::FakeEligibility* fake = nullptr;
};

TEST_P(ClaimTabsTest, TheSecondTabShowsUnitsAndExamineesAndWritesTheFiles)
{
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    // Changing to the tab loads the lists by itself; no query button is pressed here.
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    StringGrid* claims = screen.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(claims->rowCount(), 2);
    StringGrid* units = screen.get<StringGrid>("AdvStringGrid5");
    // The heading and two units, the count the heading also gives in brackets.
    ASSERT_EQ(units->rowCount(), 3);
    EXPECT_EQ(units->cells(TREQ110F1::UcRemark, 0), "건강검진비 청구서(2)");
    // The unit number is the request date 250331 followed by 01, and the file name below is built
    // from the same parts.
    EXPECT_EQ(units->cells(TREQ110F1::UcUrqnum, 1), "25033101");
    EXPECT_EQ(units->cells(TREQ110F1::UcReqamt, 1), "20,000");
    // No examination results are seeded, so the examined count is 0 against a claim for one
    // person.
    EXPECT_EQ(units->cells(TREQ110F1::UcExamCount, 1), "0");
    StringGrid* examinees = screen.get<StringGrid>("AdvStringGrid4");
    ASSERT_EQ(examinees->rowCount(), 3);
    EXPECT_EQ(examinees->cells(TREQ110F1::EcFirst, 0), "결과자료(2)");
    // The number is stored without the hyphen and shown with it after the sixth digit.
    EXPECT_EQ(examinees->cells(TREQ110F1::EcResno, 1), "800101-1234561");
    EXPECT_EQ(screen.get<QLabel>("pn_reqcnt")->text(), "2");
    // The sum of the two units, 20,000 + 15,000.
    EXPECT_EQ(screen.get<QLabel>("pn_reqamt")->text(), "35,000");
    // Nothing examined: both units disagree and are named.
    EXPECT_TRUE(screen.get<QStatusBar>("StatusBar1")->currentMessage().contains("청구단위 25033102: 청구 1명 15,000원"));

    // The general screen writes at once; the print question is answered No.
    ASSERT_TRUE(screen.get<QPushButton>("bbt_savins")->isEnabled());
    screen.click("bbt_savins");
    // Exactly two questions: the general screen reports the disagreeing units in its status line
    // but does not ask about them.
    EXPECT_EQ(questions, QStringList({"공단파일 자료를 생성하시겠습니까?", filesDoneQuestion(Kind::General)}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    const QString name = "12345678_501T_0111_250331_01";
    QFile ins(insFolder() + "/" + name), back(backFolder() + "/" + name);
    ASSERT_TRUE(ins.open(QIODevice::ReadOnly));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    const QByteArray bytes = ins.readAll();
    // The file of the first unit is its records of type 1, 2 and 4, each closed by a line end, the
    // last one too. The comparison is made in bytes, after encoding to CP949.
    EXPECT_EQ(bytes, cp949::encode(record('1', 900) + "\r\n" + record('2', 900) + "\r\n" + record('4', 900) + "\r\n"));
    // The second folder gets the very same bytes.
    EXPECT_EQ(back.readAll(), bytes);
    // The file name is stored with the unit it was written for.
    EXPECT_EQ(column("QVSOCSD", "SELECT FILENM FROM IMREQUET WHERE URQNUM = '25033101'"), QStringList({name}));
}

// Yes to the print question prints the statement of the files just written.
TEST_P(ClaimTabsTest, TheStatementIsPrintedAfterTheFiles)
{
    // Takes the print jobs in place of a real printer, so it has to stand before the button is
    // pressed.
    drive::FakePrinters printers;
    qvs::setQuestionSink([this](const QString& q) {
        questions << q;
        return true;
    });
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    screen.click("bbt_savins");
    // One job of one page covers both units.
    ASSERT_EQ(printers.jobs.size(), 1u);
    const report::Document& doc = printers.jobs[0].doc;
    ASSERT_EQ(doc.pageCount(), 1);
    QStringList files;
    // The item repeats for each file, so the names are gathered in page order and compared as a
    // list.
    for (const report::Item* i : doc.pages[0].find("ql_filenm"))
        files << i->lines.join("");
    EXPECT_EQ(files, QStringList({"12345678_501T_0111_250331_01", "12345678_501T_0111_250331_02"}));
    EXPECT_EQ(doc.pages[0].first("ql_totamt")->lines, QStringList({"35,000"}));
}

TEST_P(ClaimTabsTest, TheUnitCancelIsRefusedForAnInvoicedClaimAndDoneOtherwise)
{
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    StringGrid* units = screen.get<StringGrid>("AdvStringGrid5");
    // Row 2 is unit 25033102, and the cancel works on the unit clicked last.
    drive::clickCell(units, 2, TREQ110F1::UcUrqnum);
    // The invoice number is written after the grid was loaded, so the refusal can come only from a
    // fresh look at the table.
    exec("QVSOCSD", "UPDATE IMREQUMT SET TAXNUM = '202503200001'");
    screen->unitCancelClick();
    // The question comes before the refusal: the user has said Yes when the invoice stops the
    // cancel.
    EXPECT_EQ(questions, QStringList({"25033102 : 청구 자료를 취소하시겠습니까?"}));
    EXPECT_EQ(messages, QStringList({kTaxInvoiceRefusal}));
    // Both rows are still there, so the refused cancel removed nothing.
    EXPECT_EQ(count("QVSOCSD", "IMREQUDT"), 2);

    // An empty invoice number counts as not invoiced.
    exec("QVSOCSD", "UPDATE IMREQUMT SET TAXNUM = ''");
    drive::clickCell(units, 2, TREQ110F1::UcUrqnum);
    screen->unitCancelClick();
    ASSERT_EQ(units->rowCount(), 2);  // the unit left the list
    EXPECT_EQ(units->cells(TREQ110F1::UcUrqnum, 1), "25033101");
    // P2 belonged to the cancelled unit, and its visit is free to be claimed again. COALESCE makes
    // a null and an empty text read alike.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(URQNUM, '') FROM IMRESVMT WHERE PATNUM = 'P2'"), QStringList({""}));
    // The claim's row shows the head as the remaining unit sums it, and the
    // next cancel compares with that: it is not refused as changed elsewhere.
    StringGrid* claims = screen.get<StringGrid>("AdvStringGrid3");
    EXPECT_EQ(claims->cells(TREQ110F1::CcReqamt, 1) + " / " + claims->cells(TREQ110F1::CcReqcnt, 1), "20,000 / 1");
    drive::clickCell(units, 1, TREQ110F1::UcUrqnum);
    screen->unitCancelClick();
    // The list still holds the one refusal from the start, so neither of the later cancels was
    // turned down.
    EXPECT_EQ(messages, QStringList({kTaxInvoiceRefusal}));
    // The last unit leaves a blank row 1 behind.
    EXPECT_EQ(units->cells(TREQ110F1::UcUrqnum, 1), "");  // no unit left
    // The claim itself stays in its list, with its sums down to 0.
    EXPECT_EQ(claims->cells(TREQ110F1::CcReqamt, 1) + " / " + claims->cells(TREQ110F1::CcReqcnt, 1), "0 / 0");
}

// The cancer screen asks before writing the files of disagreeing units; No writes nothing.
TEST_P(ClaimTabsTest, TheCancerScreenAsksBeforeTheFilesOfDisagreeingUnits)
{
    put("IMREQUMT", {{"REQGRP", "3"}, {"REQNUM", "202503100009"}, {"REQDAT", "20250331"}, {"REQTYP", "1"},
                     {"REQAMT", "7000"}, {"REQCNT", "1"}, {"TRQAMT", "0"}, {"PKGCOD", "N"}, {"DOCTOR", "D2"}});
    // The unit repeats the head's 7,000 and 1 person, so the two agree and the mismatch comes from
    // the examinations alone. It has the same number as a general unit and is told apart by its
    // group 3.
    unit("3", "25033101", "7000", "1", record('1', 1018), "202503100009");
    // P4's visit is tied to the claim by number, which gives the examinee grid its one row.
    exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = '202503100009', URQAMT = 7000, PKGCOD = '0401' WHERE PATNUM = 'P4'");
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::Cancer);
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    ASSERT_EQ(screen.get<StringGrid>("AdvStringGrid3")->rowCount(), 2);
    ASSERT_EQ(screen.get<StringGrid>("AdvStringGrid4")->rowCount(), 2);
    const QString disagreeing = "청구단위 25033101: 청구 1명 7,000원, 검사 0명 0원";
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), disagreeing);
    ASSERT_TRUE(screen.get<QPushButton>("bbt_savins")->isEnabled());
    qvs::setQuestionSink([this](const QString& q) {
        questions << q;
        // No to the question about disagreeing units and Yes to the rest, so the first question
        // does not stop the run too early.
        return !q.contains("맞지 않는");
    });
    screen.click("bbt_savins");
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[1].contains(disagreeing)) << questions[1].toStdString();
    // The folder is not even created when the answer is No.
    EXPECT_FALSE(QDir(insFolder()).exists());
    // Yes writes the unit's file.
    qvs::setQuestionSink([this](const QString& q) {
        questions << q;
        return !q.contains("인쇄하시겠습니까");
    });
    screen.click("bbt_savins");
    // The cancer file has 0430 in its name where the general ones have 0111.
    EXPECT_EQ(QDir(insFolder()).entryList(QDir::Files), QStringList({"12345678_501T_0430_250331_01"}));
    EXPECT_EQ(questions.last(), filesDoneQuestion(Kind::Cancer));
}

TEST_P(ClaimTabsTest, ACardNumberTypedAndOneFetchedAreStored)
{
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    // Releases the claimed visits so that the first tab lists them; the query has to come after
    // it.
    exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = NULL, URQDAT = NULL, URQAMT = 0");
    screen.click("bbt_Select");
    StringGrid* doctors = screen.get<StringGrid>("AdvStringGrid1");
    // The row is looked up by the doctor's name, and the click on it fills the grid of visits.
    drive::clickCell(doctors, drive::rowWith(doctors, TREQ110F1::DcDoctor, "김의사"), TREQ110F1::DcDoctor);
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    // The visit without a number stands first, and the row numbers used below rest on that.
    ASSERT_EQ(visits->cells(TREQ110F1::VcPatnum, 1), "P3");
    drive::clickCell(visits, 1, TREQ110F1::VcPatnum);
    ASSERT_TRUE(screen.get<QPushButton>("bbt_insave")->isEnabled());
    // The blanks around the number are cut off before it is stored.
    screen.get<QLineEdit>("ed_insuno")->setText(" 12345 ");
    screen.click("bbt_insave");
    EXPECT_EQ(visits->cells(TREQ110F1::VcInsuno, 1), "12345");
    EXPECT_EQ(visits->cells(TREQ110F1::VcMark, 1), "");
    // The number goes to the visit and to the examinee, and both must agree.
    EXPECT_EQ(column("QVSOCSD", "SELECT A.INSUNO || '|' || B.INSUNO FROM IMRESVMT A JOIN IMPATBAT B ON "
                                "B.PATNUM = A.PATNUM WHERE A.PATNUM = 'P3'"),
              QStringList({"12345|12345"}));

    // Fetched: shown in the edit, stored by "저장".
    fake->script = [](const elig::FakeEligibility::Call&) { return elig::FakeEligibility::Reply{true, {"77777"}}; };
    drive::clickCell(visits, 2, TREQ110F1::VcPatnum);
    // Read from the grid because the test does not fix which examinee stands in row 2.
    const QString patnum = visits->cells(TREQ110F1::VcPatnum, 2);
    screen.click("bbt_search");
    EXPECT_EQ(screen.get<QLineEdit>("ed_insuno")->text(), "77777");
    screen.click("bbt_insave");
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMRESVMT WHERE PATNUM = '" + patnum + "'"),
              QStringList({"77777"}));
    // One call for one search; saving does not ask the service again.
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].params[1].value, "김" + patnum);

    // A failed look-up shows its message and changes nothing.
    fake->script = [](const elig::FakeEligibility::Call&) { return elig::FakeEligibility::Reply{false, {}}; };
    screen.click("bbt_search");
    // The message list was empty until here, so the failed look-up gives one message and the
    // successful steps before it gave none.
    EXPECT_EQ(messages, QStringList({elig::kSendError}));
}

// "일괄적용", shown by a double click on the panel, looks up every unnumbered visit
// and stores what it finds, the mark going with it.
TEST_P(ClaimTabsTest, TheRunOverUnnumberedVisitsStoresAndUnmarksThem)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = NULL, URQDAT = NULL, URQAMT = 0");
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    screen.click("bbt_Select");
    StringGrid* doctors = screen.get<StringGrid>("AdvStringGrid1");
    drive::clickCell(doctors, drive::rowWith(doctors, TREQ110F1::DcDoctor, "김의사"), TREQ110F1::DcDoctor);
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    QCheckBox* batch = screen.get<QCheckBox>("cbx_reqtyp");
    EXPECT_FALSE(batch->isVisible());
    QWidget* panel = screen.get<QWidget>("pn_vietyp");
    // The event is made by hand and needs the point twice, within the panel and on the whole
    // desktop.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the panel has handled the event, so the box can be checked right
    // away.
    QApplication::sendEvent(panel, &dbl);
    EXPECT_TRUE(batch->isVisible());
    batch->setChecked(true);
    fake->script = [](const elig::FakeEligibility::Call&) { return elig::FakeEligibility::Reply{true, {"B-1"}}; };
    // Row 2 already has a number. The run must still find P3 in row 1, so it does not go by the
    // clicked row.
    drive::clickCell(visits, 2, TREQ110F1::VcPatnum);
    screen.click("bbt_search");
    ASSERT_EQ(fake->calls.size(), 1u);  // only P3 had no number
    EXPECT_EQ(fake->calls[0].params[1].value, "김P3");
    EXPECT_EQ(visits->cells(TREQ110F1::VcInsuno, 1), "B-1");
    EXPECT_EQ(visits->cells(TREQ110F1::VcMark, 1), "");
    // Stored without pressing the save button, unlike the single look-up, and again in both
    // tables.
    EXPECT_EQ(column("QVSOCSD", "SELECT A.INSUNO || '|' || B.INSUNO FROM IMRESVMT A JOIN IMPATBAT B ON "
                                "B.PATNUM = A.PATNUM WHERE A.PATNUM = 'P3'"),
              QStringList({"B-1|B-1"}));
}

TEST_P(ClaimTabsTest, TheThirdTabListsTheVisitsWithoutANumber)
{
    // P1 and P2 are claimed: their doctor has no row of unclaimed numbered visits,
    // and P3, his visit without a number, is listed all the same.
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    // This tab also fills itself when it is opened.
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    StringGrid* cards = screen.get<StringGrid>("AdvStringGrid6");
    // The heading and P3; the visits that have a number are left out under the preset choice.
    ASSERT_EQ(cards->rowCount(), 2);
    EXPECT_EQ(cards->cells(TREQ110F1::KcPatnum, 1), "P3");
    EXPECT_EQ(cards->cells(TREQ110F1::KcPkgnme, 0), "묶음명(1)");
    // The save takes the current row, so it is set before the number is typed.
    cards->setCurrentCell(1, 0);
    screen.get<QLineEdit>("ed_insuno2")->setText("C-3");
    screen.click("bbt_insav2");
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMRESVMT WHERE PATNUM = 'P3'"), QStringList({"C-3"}));
    // "전체" lists every unclaimed visit, here by examinee number after a click on its heading.
    screen.get<QRadioButton>("rg_instyp_0")->setChecked(true);
    screen->AdvStringGrid6HeaderClick(2);
    // The label keeps the sort order the heading click has chosen.
    EXPECT_EQ(screen.get<QLabel>("pn_sortyp")->text(), "PNO");
    // P3 now has a number and is still listed, together with P4; the claimed P1 and P2 stay out.
    ASSERT_EQ(cards->rowCount(), 3);
    EXPECT_EQ(cards->cells(TREQ110F1::KcPatnum, 1), "P3");
    EXPECT_EQ(cards->cells(TREQ110F1::KcInsuno, 1), "C-3");
    EXPECT_EQ(cards->cells(TREQ110F1::KcPatnum, 2), "P4");
}

QVS_BOTH_ENGINES(ClaimTabsTest);
