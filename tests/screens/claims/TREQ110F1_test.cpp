// The claim screens offscreen on both engines: the doctor sums, the visits of a
// doctor with the unnumbered first and marked, a claim made and cancelled.
#include "ClaimFixture.h"
#include "support/ScreenDriver.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "screens/claims/TREQ110F1.h"

#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <tuple>

using namespace insclaim;

// Drives the claim screen through its widgets by object name and checks both what the grids show
// and what the database holds afterwards. SetUp adds to the inherited data and installs two sinks:
// one notes each question and answers yes, the other notes messages. A test opens the screen for
// one kind of claim, presses bbt_Select to fill the doctor grid and clicks a doctor to fill the
// visit grid. Only then can bbt_insert claim, and bbt_delete2 on the second tab cancel. Each step
// works on what the step before it left on the screen, so the order matters.
class ClaimScreenTest : public ClaimScreenData {
protected:
    void SetUp() override
    {
        ClaimScreenData::SetUp();
        if (!ready())
            return;
        // This code row is what cbx_seq offers: DTLNME "1차" is the text the first test expects to
        // find selected there.
        put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "1"}, {"DTLNME", "1차"}, {"USETYP", "Y"}});
        // Returning true answers yes, so a claim or a cancel goes ahead without a dialog waiting
        // for input. The lambda holds this, which is why TearDown has to take it out again.
        qvs::setQuestionSink([this](const QString& q) {
            questions << q;
            return true;
        });
        qvs::setMessageSink([this](qvs::MessageKind, const QString& m) { messages << m; });
    }
    void TearDown() override
    {
        // Both sinks point into this fixture object. They are cleared before the base tears down,
        // since a call after the object is gone would write to destroyed lists.
        qvs::setQuestionSink(nullptr);
        qvs::setMessageSink(nullptr);
        ClaimScreenData::TearDown();
    }
    TREQ110F1* open(drive::Screen<TREQ110F1>& screen, Kind kind)
    {
        TREQ110F1* w = screen.open([kind](QWidget*) -> QWidget* { return new TREQ110F1(kind); }, QSize(1200, 720));
        // The period covers the whole of March 2025, so the visits of kListDay fall inside it.
        // dtp_reqdat is a separate date: the 31st set here comes back as REQDAT 20250331 in the
        // claim row.
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
        screen.get<QLineEdit>("ed_examyy")->setText("2025");
        return w;
    }
    QStringList questions, messages;
};

TEST_P(ClaimScreenTest, TheGeneralScreenListsDoctorsAndVisitsAndMakesAndCancelsAClaim)
{
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    EXPECT_EQ(screen->windowTitle(), "공단청구 - REQ110F1");
    screen.click("bbt_Select");
    StringGrid* doctors = screen.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(screen.get<QComboBox>("cbx_seq")->currentText(), "1차");
    // Three rows are the heading and two doctors. The heading cell repeats the number of doctors
    // in brackets, so "검진종류(2)" has to agree with it.
    ASSERT_EQ(doctors->rowCount(), 3);
    EXPECT_EQ(doctors->cells(TREQ110F1::DcKind, 0), "검진종류(2)");
    const int d1 = drive::rowWith(doctors, TREQ110F1::DcDoctor, "김의사");
    ASSERT_GT(d1, 0);
    EXPECT_EQ(doctors->cells(TREQ110F1::DcVisits, d1), "2");
    EXPECT_EQ(doctors->cells(TREQ110F1::DcInsamt, d1), "35,000");
    drive::clickCell(doctors, d1, TREQ110F1::DcDoctor);

    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    // Heading plus three visits, one more than the 2 the doctor row counts. P3 is the extra one:
    // it comes first, carries the mark, and its 9,000 goes to pn_Countn and pn_totam2 instead of
    // the 35,000 that can be claimed.
    ASSERT_EQ(visits->rowCount(), 4);
    EXPECT_EQ(visits->cells(TREQ110F1::VcResno, 0), "주민등록번호(3)");
    EXPECT_EQ(visits->cells(TREQ110F1::VcPatnum, 1), "P3");
    EXPECT_EQ(visits->cells(TREQ110F1::VcMark, 1), "◀");
    EXPECT_EQ(visits->cells(TREQ110F1::VcMark, 2), "");
    EXPECT_EQ(visits->cells(TREQ110F1::VcResno, 1), "800101-1234563");
    EXPECT_EQ(visits->cells(TREQ110F1::VcOrddat, 1), "2025-03-05");
    EXPECT_EQ(visits->cells(TREQ110F1::VcStatus, 1), "완료");
    EXPECT_EQ(screen.get<QLabel>("pn_County")->text(), "2");
    EXPECT_EQ(screen.get<QLabel>("pn_totam1")->text(), "35,000");
    EXPECT_EQ(screen.get<QLabel>("pn_Countn")->text(), "1");
    EXPECT_EQ(screen.get<QLabel>("pn_totam2")->text(), "9,000");
    EXPECT_TRUE(screen.get<QPushButton>("bbt_insert")->isEnabled());
    EXPECT_FALSE(screen.get<QPushButton>("bbt_delete")->isEnabled());

    screen.click("bbt_insert");
    EXPECT_EQ(questions, QStringList({"공단 청구를 진행하시겠습니까?"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    // P3 is missing from the result, so the claim number went only to the two numbered visits. The
    // number starts with 20250310, the day the cancel later writes to DELDAT, and not with the
    // request date of the 31st.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM FROM IMRESVMT WHERE URQNUM = '202503100001' ORDER BY PATNUM"),
              QStringList({"P1", "P2"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(REQAMT AS INTEGER) || '|' || REQCNT || '|' || REQDAT FROM IMREQUMT"),
              QStringList({"35000|2|20250331"}));
    ASSERT_EQ(doctors->rowCount(), 2);  // the claimed doctor left the sums
    EXPECT_EQ(doctors->cells(TREQ110F1::DcDoctor, 1), "이의사");
    // The list read again does not take the place of what was done.
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "2 건의 자료가 청구 되었습니다. (청구번호 202503100001)");

    // Turning to the second tab is enough to list the claims; bbt_Select is not pressed for it.
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    StringGrid* claims = screen.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(claims->rowCount(), 2);
    EXPECT_EQ(claims->cells(TREQ110F1::CcReqnum, 1), "202503100001");
    EXPECT_EQ(claims->cells(TREQ110F1::CcReqamt, 1), "35,000");
    EXPECT_EQ(claims->cells(TREQ110F1::CcDoctor, 1), "김의사");
    screen.click("bbt_delete2");
    EXPECT_EQ(questions.last(), "공단 청구를 취소하시겠습니까?");
    // Comparing with a blank counts only visits that hold a number, so it does not matter whether
    // a cancel leaves NULL, an empty text or a space.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM > ' '"), QStringList({"0"}));
    // A cancel keeps the claim row and dates it in DELDAT; the visits are what lose their number.
    EXPECT_EQ(column("QVSOCSD", "SELECT DELDAT FROM IMREQUMT"), QStringList({"20250310"}));
    // An emptied grid may keep one blank row under its heading, so the row count alone cannot show
    // that no claim is listed. The number cell has to be empty as well.
    EXPECT_EQ(claims->rowCount() <= 2 && claims->cells(TREQ110F1::CcReqnum, 1).isEmpty(), true);
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");

    // Back on the first tab the range comes back and the doctor is listed again.
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(0);
    EXPECT_EQ(screen.get<QDateEdit>("dtp_FromDate")->date(), QDate(2025, 3, 1));
    screen.click("bbt_Select");
    EXPECT_GT(drive::rowWith(doctors, TREQ110F1::DcDoctor, "김의사"), 0);
}

// A doctor count that disagrees with the numbered visits is refused with the message.
TEST_P(ClaimScreenTest, ACountMismatchIsShownAndNothingClaimed)
{
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    screen.click("bbt_Select");
    StringGrid* doctors = screen.get<StringGrid>("AdvStringGrid1");
    const int d1 = drive::rowWith(doctors, TREQ110F1::DcDoctor, "김의사");
    ASSERT_GT(d1, 0);
    drive::clickCell(doctors, d1, TREQ110F1::DcDoctor);
    // The insurance-card number of P2 is removed after the list was read.
    exec("QVSOCSD", "UPDATE IMRESVMT SET INSUNO = '' WHERE PATNUM = 'P2'");
    // The second click reads the visits again, now with P2 unnumbered. The doctor row still says 2
    // from the earlier query while one numbered visit is left, and this difference is what the
    // claim must refuse.
    drive::clickCell(doctors, d1, TREQ110F1::DcDoctor);
    screen.click("bbt_insert");
    EXPECT_EQ(messages, QStringList({kCountMismatch}));
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 0);
}

// F2 hands the visit to the result correction by name; a form not built does nothing.
TEST_P(ClaimScreenTest, F2OpensTheResultCorrectionOfTheCurrentVisit)
{
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    screen.click("bbt_Select");
    StringGrid* doctors = screen.get<StringGrid>("AdvStringGrid1");
    drive::clickCell(doctors, drive::rowWith(doctors, TREQ110F1::DcDoctor, "김의사"), TREQ110F1::DcDoctor);
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    drive::clickCell(visits, 2, TREQ110F1::VcPatnum);
    EXPECT_TRUE(screen.get<QPushButton>("bbt_custyp")->isEnabled());
    // The registry is shared by the whole process. The real factory is kept here and put back at
    // the end, so that other tests still find the form.
    const qvs::DialogFactory real = qvs::DialogRegistry::factory("REQ021F1");
    qvs::DialogRegistry::remove("REQ021F1");
    screen->bbt_rltviwClick();  // nothing to open
    QStringList seen;
    qvs::DialogRegistry::add("REQ021F1", [&seen](QWidget* parent) {
        auto* d = new QDialog(parent);
        // The properties are not set yet while the factory runs. The zero timer fires once the
        // dialog's event loop is running, reads them then, and rejects the dialog so that the call
        // can return.
        QTimer::singleShot(0, d, [d, &seen] {
            seen << d->property("PATNUM").toString() + "|" + d->property("EXMDAT").toString() + "|" +
                        d->property("INSUNO").toString();
            d->reject();
        });
        return d;
    });
    screen->bbt_rltviwClick();
    qvs::DialogRegistry::remove("REQ021F1");
    if (real)
        qvs::DialogRegistry::add("REQ021F1", real);
    // Row 2 was clicked, so the values must be those of that row and not of the first one. A list
    // of one entry also shows that the dialog was opened once.
    EXPECT_EQ(seen, QStringList({visits->cells(TREQ110F1::VcPatnum, 2) + "|" + kListDay + "|" +
                                 visits->cells(TREQ110F1::VcInsuno, 2)}));
}

// A gastroscopy package (암구분 위) taken for 일반 on a general visit is not claimed
// by the general claim: the visit is stamped with its general share only, and a
// visit holding nothing else is not listed.
TEST_P(ClaimScreenTest, AGeneralClaimLeavesACancerPackageOfItsVisitOut)
{
    // P5 totals 43,000: 3,000 for the general package P0001 and 40,000 for P0002. P6 has only the
    // 40,000 of P0002.
    visit("P5", "INS-5", "D2", "43000");
    visit("P6", "INS-6", "D2", "40000");
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0002"}, {"PKGNME", "위내시경"},
                     {"ORDTYP", "1"}, {"ENDDAT", "99999999"}});
    for (const auto& [patnum, code, amount] : {std::tuple{"P5", "P0001", "3000"}, std::tuple{"P5", "P0002", "40000"},
                                               std::tuple{"P6", "P0002", "40000"}})
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", code}, {"PKGTYP", "02"}, {"PKGAMT", amount}, {"CSTAMT", "0"},
                         {"INSAMT", amount}, {"ORDDAT", kListDay}, {"EXAMYY", "2025"}});
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    screen.click("bbt_Select");
    StringGrid* doctors = screen.get<StringGrid>("AdvStringGrid1");
    const int d2 = drive::rowWith(doctors, TREQ110F1::DcDoctor, "이의사");
    ASSERT_GT(d2, 0);
    // 7,000 of P4 and 3,000 of P5. Summing whole visits would give 50,000 for these two, and P6
    // would add another 40,000.
    EXPECT_EQ(doctors->cells(TREQ110F1::DcInsamt, d2), "10,000");
    EXPECT_EQ(doctors->cells(TREQ110F1::DcVisits, d2), "2");
    drive::clickCell(doctors, d2, TREQ110F1::DcDoctor);
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    // rowWith gives -1 when no row matches. Row 0 is the heading, which is why a row that must
    // exist is checked to be greater than 0.
    EXPECT_EQ(drive::rowWith(visits, TREQ110F1::VcPatnum, "P6"), -1);
    const int p5 = drive::rowWith(visits, TREQ110F1::VcPatnum, "P5");
    ASSERT_GT(p5, 0);
    EXPECT_EQ(visits->cells(TREQ110F1::VcNet, p5), "3,000");
    EXPECT_EQ(screen.get<QLabel>("pn_totam1")->text(), "10,000");
    screen.click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    // P5 is stamped with 3,000 and not with its total of 43,000, and P6 stays without a number.
    // The stamped amounts add up to the REQAMT of 10,000 checked next.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || '|' || CAST(URQAMT AS INTEGER) FROM IMRESVMT WHERE URQNUM > ' '"
                                " ORDER BY PATNUM"),
              QStringList({"P4|7000", "P5|3000"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(REQAMT AS INTEGER) || '|' || REQCNT FROM IMREQUMT"),
              QStringList({"10000|2"}));
}

// An oral examination (OY007 taken for 일반) is the oral claim's: the general claim
// takes the rest of its visit, and a visit holding nothing else is not listed.
TEST_P(ClaimScreenTest, AGeneralClaimLeavesAnOralOnlyVisitToTheOralClaim)
{
    visit("P5", "INS-5", "D2", "15000");  // the general package and the oral examination
    visit("P6", "INS-6", "D2", "12000");  // the oral examination alone
    // The examination rows put below carry no amount; the price stands here. P5's 15,000 less this
    // 12,000 leaves the 3,000 expected of the general claim.
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "OY007"}, {"EXMNME", "구강검진"}, {"INSAMT", "12000"}});
    for (const char* patnum : {"P5", "P6"})
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kListDay}, {"ORDNUM", "1"},
                         {"EXMCOD", "OY007"}, {"KNDTYP", "02"}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::General);
    screen.click("bbt_Select");
    StringGrid* doctors = screen.get<StringGrid>("AdvStringGrid1");
    const int d2 = drive::rowWith(doctors, TREQ110F1::DcDoctor, "이의사");
    ASSERT_GT(d2, 0);
    EXPECT_EQ(doctors->cells(TREQ110F1::DcInsamt, d2), "10,000");  // P4 7,000 and P5's 3,000
    EXPECT_EQ(doctors->cells(TREQ110F1::DcVisits, d2), "2");
    drive::clickCell(doctors, d2, TREQ110F1::DcDoctor);
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    EXPECT_EQ(drive::rowWith(visits, TREQ110F1::VcPatnum, "P6"), -1);
    const int p5 = drive::rowWith(visits, TREQ110F1::VcPatnum, "P5");
    ASSERT_GT(p5, 0);
    EXPECT_EQ(visits->cells(TREQ110F1::VcNet, p5), "3,000");
    EXPECT_EQ(screen.get<QLabel>("pn_totam1")->text(), "10,000");
}

TEST_P(ClaimScreenTest, TheCancerAndOralScreensCarryTheirCaptionsAndColumns)
{
    drive::Screen<TREQ110F1> screen;
    open(screen, Kind::Cancer);
    EXPECT_EQ(screen->windowTitle(), "암검진 공단 청구 - REQ130F1");
    // One column, DcKind, serves the kinds of claim under different headings. The count is 0
    // because bbt_Select has not been pressed since the screen was opened.
    EXPECT_EQ(screen.get<StringGrid>("AdvStringGrid1")->cells(TREQ110F1::DcKind, 0), "보건소명(0)");
    EXPECT_FALSE(screen.get<QPushButton>("bbt_custyp")->isVisible());
    open(screen, Kind::Oral);
    EXPECT_EQ(screen->windowTitle(), "구강청구 - REQ070F1");
    EXPECT_TRUE(screen.get<StringGrid>("AdvStringGrid2")->isColumnHidden(TREQ110F1::VcPkgnme));
}

// Runs the tests of this class once on each database engine, so the SQL in them has to be valid
// for both.
QVS_BOTH_ENGINES(ClaimScreenTest);
