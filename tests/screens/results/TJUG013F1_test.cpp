/*
 * Drives the JUG013F1 dialog by object names, dynamic properties and invoked methods, and checks
 * what it stores, displays and asks. The fixture seeds one visit whose single item matches one
 * rule, so a completed run stores exactly one judgement line for P1. Each test obtains the dialog
 * through unshown(), changes the inputs it cares about and then invokes bbt_SelectClick. Message
 * texts land in a list owned by the fixture, while a modal question has to be answered by a timer
 * queued before the click that opens it.
 */
#include "JudgementFixture.h"
#include "support/ScreenDriver.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

class TJUG013F1Dialog : public JudgementTest {
protected:
    void SetUp() override
    {
        JudgementTest::SetUp();
        // The base set-up may leave the fixture not ready; seeding is skipped then, as the helpers
        // below need what it prepares.
        if (!ready())
            return;
        const JudgedVisit v{"P1"};
        visit(v);
        package(v, "P01", "01", {"N1:D"});
        // The value 150 lies between the 100 and 200 given to the rule for N1, which is what
        // yields the line "JN1 B 01 1" in the tests.
        item(v, "N1", "D", "150");
        rule("N1", "01", "1", "B", "JN1", "100", "200");
        for (auto [g, c, n] : {std::tuple{"SEQ", "1", "1차"}, {"SEQ", "2", "2차"}, {"KND", "01", "일반"},
                               {"SBK", "1", "상"}, {"JGC", "B", "B"}})
            code(g, c, n);
    }
    void TearDown() override
    {
        // One test leaves its dialog to bbt_ExitClick instead of deleting it. With no event loop
        // running between tests, a posted deleteLater would stay pending, so it is delivered here,
        // before the base class tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        JudgementTest::TearDown();
    }
    // The dialog as the manual judgement screen drives it: unshown, its fields set.
    QDialog* unshown(const QString& run)
    {
        // Created without a parent, so the test must delete the dialog or close it through
        // bbt_ExitClick.
        QDialog* d = qvs::DialogRegistry::create("JUG013F1", nullptr);
        d->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 10));
        d->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 10));
        d->findChild<QLineEdit*>("ed_pat")->setText("P1");
        d->setProperty("p_knd", "01");
        d->setProperty("p_seq", "1");
        // Run "2" judges straight away, while run "1" first asks whether earlier judgements may be
        // cancelled.
        d->setProperty("p_run", run);
        return d;
    }
    // Answers the next question box.
    static void answer(QMessageBox::StandardButton button, QString* text)
    {
        // The modal box blocks the caller in its own event loop, and the zero timer fires inside
        // that loop. Call this before the click that opens the box, and keep the string behind the
        // pointer alive until then. One call serves one box. A failed assertion leaves only the
        // lambda, not the test.
        QTimer::singleShot(0, [button, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            *text = box->text();
            box->button(button)->click();
        });
    }
    QStringList messages_;
    // Holds the address of messages_, so it is declared after the list and destroyed before it.
    drive::MessageSink messageSink_{&messages_};
};

TEST_P(TJUG013F1Dialog, DrivenUnshownItJudgesTheGivenVisitWithoutAsking)
{
    QDialog* d = unshown("2");
    ASSERT_TRUE(QMetaObject::invokeMethod(d, "bbt_SelectClick"));
    EXPECT_EQ(lines({"P1"}), QStringList({"JN1 B 01 1"}));
    EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              "1 ==> 1 : P1 수진P1님의 2025-03-10 자료가 자동판정 완료 되었습니다.");
    EXPECT_TRUE(messages_.isEmpty());
    ASSERT_TRUE(QMetaObject::invokeMethod(d, "bbt_ExitClick"));
}

TEST_P(TJUG013F1Dialog, TheFirstRunAsksAndNoChangesNothing)
{
    QDialog* d = unshown("1");
    d->findChild<QLineEdit*>("ed_cst")->setText("C1");
    d->findChild<QLabel*>("pn_cst")->setText("사업장C1");
    QString asked;
    answer(QMessageBox::No, &asked);
    QMetaObject::invokeMethod(d, "bbt_SelectClick");
    EXPECT_EQ(asked, "2025-03-10 ~ 2025-03-10 \n사업장C1 \n\n이전 판정이 모두 취소됩니다.\n자동판정을 진행하시겠습니까?");
    EXPECT_TRUE(lines({"P1"}).isEmpty());
    // The first timer is spent, so the second question needs its own answer.
    answer(QMessageBox::Yes, &asked);
    QMetaObject::invokeMethod(d, "bbt_SelectClick");
    EXPECT_EQ(lines({"P1"}), QStringList({"JN1 B 01 1"}));
    delete d;
}

TEST_P(TJUG013F1Dialog, ShownItFillsItsCombosAndReportsAnEmptyPeriod)
{
    ASSERT_TRUE(qvs::ScreenRegistry::contains("JUG013F1"));
    QDialog* d = unshown("2");
    d->show();
    auto* seq = d->findChild<QComboBox*>("cbx_seq");
    auto* sbk = d->findChild<QComboBox*>("cbx_sbk");
    EXPECT_EQ(seq->count(), 2);  // no blank item: a menu run always names a round
    EXPECT_EQ(seq->currentData().toString(), "1");
    EXPECT_EQ(sbk->itemText(0), "선택하세요!!!");
    EXPECT_EQ(d->findChild<QComboBox*>("cbx_typ")->count(), 0);  // a group without codes
    // Moves the period to 1 and 2 April, past the seeded visit of 10 March, so the run finds
    // nothing to judge.
    d->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 4, 2));
    d->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 4, 1));
    QMetaObject::invokeMethod(d, "bbt_SelectClick");
    EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    EXPECT_TRUE(lines({"P1"}).isEmpty());
    delete d;
}

TEST_P(TJUG013F1Dialog, OnlyTheAdministratorShowsTheBackfill)
{
    qvs::Config::setValue("AdministratorId", "ADMIN");
    QDialog* d = unshown("2");
    d->show();
    auto* button = d->findChild<QPushButton*>("bbt_conver");
    G_UserId = "NURSE";
    QMetaObject::invokeMethod(d, "Panel1DblClick");
    EXPECT_TRUE(button->isHidden());
    // Differs from the configured "ADMIN" in case alone and is still accepted, so the comparison
    // ignores case.
    G_UserId = "admin";
    QMetaObject::invokeMethod(d, "Panel1DblClick");
    EXPECT_FALSE(button->isHidden());
    EXPECT_FALSE(d->findChild<QComboBox*>("cbx_jug")->isHidden());
    // A further double click hides the button again: the panel works as a toggle.
    QMetaObject::invokeMethod(d, "Panel1DblClick");
    EXPECT_TRUE(button->isHidden());
    delete d;
    // The configuration outlives the test, so the entry is emptied for the tests that follow.
    qvs::Config::setValue("AdministratorId", {});
}

TEST_P(TJUG013F1Dialog, AWorkplaceWithoutRulesIsNamedAtTheEnd)
{
    // With this type the run finds no rule for the workplace, and the single message must name the
    // visit and its workplace code C1.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET JUGTYP = 'Y'");
    QDialog* d = unshown("2");
    QMetaObject::invokeMethod(d, "bbt_SelectClick");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("P1 수진P1님의 2025-03-10 (C1)"));
    delete d;
}

QVS_BOTH_ENGINES(TJUG013F1Dialog);
