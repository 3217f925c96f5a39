// The batch data conversion screen, driven by object name: the question before a
// run (No leaves every visit as it was), the checks of the kinds that need a
// workplace or a checkup kind, an empty period, and a run that reports each
// converted visit and the refused one at its end.
#include "screens/claims/TREQ090F1.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>

namespace {

// Runs conversions over two visits of one day and checks the outcome in the tables, the status
// line and the caught messages. The fixture opens the screen on March 2025, which holds this day;
// a test then picks a kind of conversion through chooseKind and presses the button. The sinks for
// messages and questions are local objects of each test, set up before the button is pressed so
// that no box waits for an answer. The day is shared by the visits and by the results one test
// adds, which have to match for the run to find them.
const QString kExamDay = "20250310";

}  // namespace

// The visits of P1 and P2 differ in the examinee alone, so a different outcome for the two comes
// from what a test adds.
class Req090Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "IMEXRAYT", "IMRESVPT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        G_UserId = "CLERK";
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반검진"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "1"}, {"DTLNME", "1차"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "PFT"}, {"DTLCOD", "NORM"}, {"DTLNME", "정상"}, {"DTLTYP", "A"}});
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}});
        for (const char* patnum : {"P1", "P2"}) {
            put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", QString("김") + patnum}, {"RESNO", "800101123456" + QString(patnum).right(1)}});
            // REQDAT is left out here, which is why the dates read as empty until a run fills
            // them.
            put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", kExamDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kExamDay}, {"STATUS", "B"},
                             {"JUGTYP", "Y"}, {"CUSTCD", "C001"}, {"EXAMYY", "2025"}, {"PKGAMT", "0"}});
        }
        screen.open();
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
    }
    void chooseKind(int kind)
    {
        // The double click switches the group between shown and hidden, so a second call needs
        // another double click in between or the assertion below fails.
        screen->Panel1DblClick();
        ASSERT_TRUE(screen.get<QGroupBox>("rg_seltyp")->isVisible());
        screen.get<QRadioButton>(QStringLiteral("rg_seltyp_%1").arg(kind))->setChecked(true);
    }
    // Sorted by examinee number, so the first entry belongs to P1 and the second to P2.
    static QStringList requestDates()
    {
        return column("QVSOCSD", "SELECT REQDAT FROM IMRESVMT ORDER BY PATNUM");
    }
    QString status() const { return screen.get<QStatusBar>("StatusBar1")->currentMessage(); }

    drive::Screen<TREQ090F1> screen;
    QStringList messages, questions;
};

TEST_P(Req090Screen, TheRunAsksFirstAndConvertsEachVisitOnlyAfterYes)
{
    drive::MessageSink shown(&messages);
    bool answer = false;
    // The sink gets the address of answer, so setting the variable later changes the reply without
    // a new sink.
    drive::QuestionSink asked(&questions, &answer);
    chooseKind(5);
    // Entry 1 is the one seeded checkup kind, whose name the question then repeats.
    screen.get<QComboBox>("cbx_knd")->setCurrentIndex(1);
    screen.click("bbt_conver");
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], "2025-03-01 ~ 2025-03-31 일반검진 선택하세요!!!  \r\n\r\n자료 Conversion을 진행하시겠습니까?");
    EXPECT_EQ(requestDates(), QStringList({"", ""}));

    answer = true;
    screen.click("bbt_conver");
    // Both visits of 10 March get 17 March, seven days later.
    EXPECT_EQ(requestDates(), QStringList({"20250317", "20250317"}));
    // The numbers are the total and the position reached, so the line left standing is that of the
    // last visit.
    EXPECT_EQ(status(), "2 ==> 2 : 김P2님의 2025-03-10 자료가 처리 되었습니다.");
    EXPECT_FALSE(screen.get<QWidget>("pn_progrs")->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_P(Req090Screen, KindsThatNeedAWorkplaceOrACheckupKindRefuseBeforeTheQuestion)
{
    drive::MessageSink shown(&messages);
    drive::QuestionSink asked(&questions);
    struct Case {
        int kind;
        const char* message;
    };
    // Neither a workplace nor a checkup kind has been chosen, so kind 2 stops at the first and
    // kind 4 at the second.
    for (const Case& c : {Case{2, "사업장정보가 없습니다."}, Case{4, "검진종류가 없습니다."}}) {
        messages.clear();
        chooseKind(c.kind);
        screen->Panel1DblClick();  // hidden again for the next case
        screen.click("bbt_conver");
        // Comparing the whole list also proves that one press gives one message.
        EXPECT_EQ(messages, QStringList({c.message}));
    }
    EXPECT_TRUE(questions.isEmpty());
}

TEST_P(Req090Screen, AnEmptyPeriodSaysSo)
{
    drive::QuestionSink asked(&questions);
    // January 2024 lies before both visits, so the run finds nothing to convert.
    screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
    screen.click("bbt_conver");
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
}

TEST_P(Req090Screen, ARefusedVisitIsReportedAndTheRunGoesOn)
{
    drive::MessageSink shown(&messages);
    drive::QuestionSink asked(&questions);
    int ordnum = 0;
    // P1 gets x where P2 gets 85, and the other three results are the same. HH006 is empty for
    // both, and P2 is still converted, so an empty value there is no ground for refusal. The order
    // numbers run on from 1 to 8 over the two examinees.
    for (const auto& [patnum, fvc] : {std::pair{"P1", "x"}, std::pair{"P2", "85"}})
        for (const auto& [code, result] : {std::pair{"HH001", fvc}, std::pair{"HH005", "72"}, std::pair{"HH008", "90"},
                                           std::pair{"HH006", ""}})
            put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", kExamDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kExamDay},
                             {"ORDNUM", QString::number(++ordnum)}, {"EXMCOD", code}, {"RESLT1", result},
                             {"USETYP", "Y"}, {"EXAMYY", "2025"}});
    chooseKind(7);
    screen.click("bbt_conver");
    // P1 comes first in the run, so a row for P2 shows that the refusal did not end it.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM FROM IMEXRAYT"), QStringList({"P2"}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("김P1님의 2025-03-10"));
    EXPECT_TRUE(messages[0].contains("'x'은(는) 숫자가 아닙니다."));
}

TEST_P(Req090Screen, TheHiddenControlsShowOnTheirPanelsDoubleClicks)
{
    EXPECT_FALSE(screen.get<QGroupBox>("rg_seltyp")->isVisible());
    EXPECT_FALSE(screen.get<QCheckBox>("cbx_custyp")->isVisible());
    screen->Panel1DblClick();
    EXPECT_TRUE(screen.get<QGroupBox>("rg_seltyp")->isVisible());
    EXPECT_TRUE(screen.get<QCheckBox>("cbx_custyp")->isVisible());
    // Kind 1 is preset, so a run started without choosing uses it.
    EXPECT_TRUE(screen.get<QRadioButton>("rg_seltyp_1")->isChecked());
    // The second button belongs to the other panel and stays hidden after a double click on the
    // first.
    EXPECT_FALSE(screen.get<QWidget>("bbt_conver2")->isVisible());
    screen->Panel3DblClick();
    EXPECT_TRUE(screen.get<QWidget>("bbt_conver2")->isVisible());
}

QVS_BOTH_ENGINES(Req090Screen);
