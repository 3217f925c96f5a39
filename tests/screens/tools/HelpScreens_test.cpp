// The help-menu screens offscreen on both engines, controls found by object
// name: the landing after login, the notice window's counts and jumps, the
// message board, the schedule, the texts, and the data conversion.
#include "app/login/TZORLOGIN.h"
#include "support/ScreenDriver.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "records/master/RIMMEMOCT.h"
#include "records/master/RIMPLANMT.h"
#include "records/master/RIMPLANPT.h"
#include "records/master/RIMUSERMT.h"
#include "screens/tools/THEL050F1.h"
#include "support/BadFiles.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// A day counted from today, negative for the past, in the text form the tables use.
QString helDay(int offset) { return QDate::currentDate().addDays(offset).toString("yyyyMMdd"); }

// The shared base of the screen tests. It fills the tables, opens screens by form name, and
// collects the messages and questions they raise, so that no dialog waits for a user.
class HelpScreens : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMPLANPT", "IMPLANMT", "IMCUSTMT", "IMUSERMT", "IMVIEWMT", "IMOCODMT", "IMRESVMT", "IMPATBAT",
                "IMRESVPT", "QVSITEMT", "IMCITEMT", "IMMEMOMT", "IMMEMOCT", "QVUPDATE", "IMPAKGMT", "IMPAKGKT",
                "IMEXAMMT", "IMJUDGMT", "IMJUDGNT", "IHJUDGMT", "IHJUDGNT", "IMCLINMT", "IMJUDG7T", "IMPAKGNT",
                "IMEXRAYT", "IMJUDGAT", "IMJUDGPT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
    }
    void TearDown() override
    {
        // A QPointer turns null when its window is already gone, and deleting null does nothing,
        // so a window destroyed during the test is not deleted twice. Windows go before the base
        // class tears down the database.
        for (const QPointer<QWidget>& w : opened_)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // A screen by its form name, shown on its own.
    QWidget* open(const char* form)
    {
        QWidget* w = qvs::ScreenRegistry::factory(form)(nullptr);
        // Closing must not destroy the window, since a test may still read its controls; TearDown
        // deletes it instead.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        opened_ << w;
        return w;
    }
    template <class T = QWidget>
    static T* get(QWidget* w, const char* name)
    {
        // ASSERT_NE cannot be used in a function that returns a value, so a missing control is
        // recorded by name and null is returned.
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static StringGrid* grid(QWidget* w, const char* name) { return get<StringGrid>(w, name); }
    static QLineEdit* edit(QWidget* w, const char* name) { return get<QLineEdit>(w, name); }
    static void click(QWidget* w, const char* name) { get<QPushButton>(w, name)->click(); }
    static QString status(QWidget* w) { return get<QStatusBar>(w, "StatusBar1")->currentMessage(); }
    // The rows of a table as "value/value/...", the columns read one by one.
    static QStringList rowsOf(const QString& tail, const QStringList& cols)
    {
        QStringList out;
        // One query runs for each column and the values are joined by position, so a tail that can
        // match several rows needs an ORDER BY that fixes their order. With STATIM and RECTYP the
        // first pass gives "0800" and the second makes it "0800/Y".
        for (const QString& c : cols) {
            const QStringList values = column("QVSOCSD", "SELECT " + c + " " + tail);
            for (int i = 0; i < values.size(); ++i) {
                if (out.size() <= i)
                    out << values[i];
                else
                    out[i] += "/" + values[i];
            }
        }
        return out;
    }

    // Stores the basic row first and then sets each extra column with its own update, so a test
    // names just the columns it cares about. The column name becomes part of the SQL text and the
    // value is bound.
    static void workplace(const QString& custcd, const QString& name, ColumnValues more = {})
    {
        put("IMCUSTMT", {{"CUSTCD", custcd}, {"CUSTYP", "1"}, {"CUSTNM", name}});
        for (const auto& [c, v] : more)
            exec("QVSOCSD", QStringLiteral("UPDATE IMCUSTMT SET %1 = :V WHERE CUSTCD = :C").arg(c),
                 {{"V", db::Value::fromText(v)}, {"C", db::Value::fromText(custcd)}});
    }
    // seq sets the order among codes of one group; the review tests rely on it for the position of
    // a doctor in the list.
    static void code(const QString& group, const QString& code, const QString& name, const QString& seq = "1")
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}, {"DTLSEQ", seq}});
    }
    // The password is "pw" for every user here, which is what the login test types.
    static void user(const QString& id, const QString& name, const QString& level = "3")
    {
        RIMUSERMT().Insert({.USERID = id, .USERNM = name, .PASSWD = "pw", .DEPTCD = "D01", .USERLV = level,
                            .USETYP = "Y", .USETP1 = "2", .USETP2 = "2", .USETP3 = "2", .USETP4 = "2",
                            .USETP5 = "2"});
    }
    // A received visit of its own examinee at the workplace, with one package line.
    static void visit(const QString& patnum, const QString& orddat, const QString& custcd, const QString& jugtyp,
                      const QString& reqdat = {})
    {
        // The resident number ends in the last character of patnum, so patient numbers within a
        // test must differ there.
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", "850101123456" + patnum.right(1)}, {"PATNME", "수진" + patnum}, {"CUSTCD", custcd}});
        // orddat serves as both exam date and order date, and its first four digits as the exam
        // year. The package line below repeats the same key fields so that the two belong
        // together.
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", orddat}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"STATUS", "B"}, {"JUGTYP", jugtyp}, {"REQDAT", reqdat},
                         {"CUSTCD", custcd}, {"PKGCOD", "A0102"}, {"PKGNME", "일반묶음"}, {"EXAMYY", orddat.left(4)}});
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", orddat}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", "A0102"}, {"ORDDAT", orddat}, {"EXAMYY", orddat.left(4)}});
    }
    // Extra columns are set by updates that find the row by workplace, doctor and start date. Two
    // assignments alike in these three would both be changed, so tests give them different start
    // dates.
    static void assignment(const QString& custcd, const QString& doctor, const QString& stadat, const QString& userid,
                           ColumnValues more = {})
    {
        put("IMVIEWMT", {{"CUSTCD", custcd}, {"EXMTYP", "A"}, {"EXMSEQ", "1"}, {"DOCTOR", doctor},
                         {"STADAT", stadat}, {"ENDDAT", stadat}, {"USERID", userid}});
        for (const auto& [c, v] : more)
            exec("QVSOCSD",
                 QStringLiteral("UPDATE IMVIEWMT SET %1 = :V WHERE CUSTCD = :C AND DOCTOR = :D AND STADAT = :S").arg(c),
                 {{"V", db::Value::fromText(v)}, {"C", db::Value::fromText(custcd)},
                  {"D", db::Value::fromText(doctor)}, {"S", db::Value::fromText(stadat)}});
    }

    QStringList messages, questions;
    // The sinks hold pointers to the lists declared before them. Members are destroyed in reverse
    // order, so the sinks are gone before the lists.
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions, &answer};
    // The reply that questions get: true for yes, false for no. A test changes it between two
    // clicks.
    bool answer = true;
    QList<QPointer<QWidget>> opened_;
};

// ---- Landing after login ---------------------------------------------------------------

TEST_P(HelpScreens, LevelThreeLoginLandsOnTheNoticeWindowOrItsReviewPanel)
{
    // Configuration is static and would carry over between tests, so it is reset here and again at
    // the end. The data folder is pointed at the test's own directory.
    qvs::Config::reset();
    qvs::Config::setValue("DataFolder", dir_->path());
    // Replaces what the login does to end the application with nothing; the last lines of the test
    // take this back.
    TZORLOGIN::setApplicationEnd([] {});
    G_SiteCode = "vemar";
    G_Version = "10120901";
    user("U3", "삼번");
    workplace("C1", "한국상사");
    code("DOT", "D1", "김의사");
    put("IMPLANPT", {{"GRPCOD", "MEM"}, {"ORDDAT", helDay(0)}, {"ORDNUM", "1"}, {"ENDDAT", "99999999"},
                     {"REMARK", "오늘의 공지"}});
    // The pass without an assignment has to come first, because the one added in the second pass
    // stays in the table.
    for (const bool pending : {false, true}) {
        if (pending)
            assignment("C1", "D1", helDay(0), "U3");
        // Emptied so that the check after the login proves this pass's login and not the one
        // before.
        G_UserId.clear();
        TQVSIEXMF win;
        win.show();
        // Queued before FormActivate, which does not return while the login dialog is open. The
        // timer fires inside the dialog's own event loop and plays the user there.
        QTimer::singleShot(0, [] {
            auto* login = qobject_cast<TZORLOGIN*>(QApplication::activeModalWidget());
            ASSERT_NE(login, nullptr);
            // Typed in small letters on purpose: the user is stored as U3, and G_UserId must hold
            // that form afterwards.
            login->findChild<QLineEdit*>("ed_userid")->setText("u3");
            login->findChild<QLineEdit*>("ed_userpw")->setText("pw");
            login->bbt_loginClick();
        });
        win.FormActivate();
        ASSERT_EQ(G_UserId, "U3");
        EXPECT_EQ(G_UserLevel, "3");
        QWidget* notices = nullptr;
        for (QMdiSubWindow* s : win.mdiArea()->subWindowList())
            if (s->widget() && s->widget()->objectName() == "HEL031F1")
                notices = s->widget();
        ASSERT_NE(notices, nullptr) << pending;
        EXPECT_EQ(notices->parentWidget()->y(), 10);
        EXPECT_EQ(grid(notices, "AdvStringGrid7")->cells(3, 1), "오늘의 공지");
        // isHidden asks whether the panel itself was hidden, which does not depend on its parents
        // being on screen as isVisible does.
        EXPECT_EQ(get(notices, "pn_exmtyp")->isHidden(), !pending);
        EXPECT_EQ(get(notices, "pn_notviw")->isHidden(), pending);
        EXPECT_EQ(grid(notices, "AdvStringGrid13")->cells(2, 0), pending ? "사업장명(1)" : "사업장명(0)");
        // Closing the review panel with its button uncovers the notices behind it.
        if (pending) {
            EXPECT_EQ(grid(notices, "AdvStringGrid13")->cells(8, 1), "김의사");
            click(notices, "bbt_close");
            EXPECT_TRUE(get(notices, "pn_exmtyp")->isHidden());
            EXPECT_FALSE(get(notices, "pn_notviw")->isHidden());
        }
    }
    TZORLOGIN::setApplicationEnd({});
    qvs::Config::reset();
}

// ---- Notice window: open notices, counts, visits, jumps ---------------------------------

TEST_P(HelpScreens, NoticeWindowListsOpenNoticesByTheirEndDate)
{
    // The limit is 60 days back and included: an end date 60 days ago is listed, 61 days ago is
    // not. An open end, a future end and today are listed too.
    struct Case {
        const char* num;
        QString enddat;
        bool listed;
    } cases[] = {{"1", "99999999", true}, {"2", helDay(-60), true}, {"3", helDay(-61), false},
                 {"4", helDay(5), true},  {"5", helDay(0), true}};
    for (const Case& c : cases)
        put("IMPLANPT", {{"GRPCOD", "DOT"}, {"ORDDAT", helDay(-70)}, {"ORDNUM", c.num}, {"ENDDAT", c.enddat},
                         {"REMARK", QStringLiteral("공지%1").arg(c.num)}});
    // A notice of another kind, which must not turn up among those on the page opened next.
    put("IMPLANPT", {{"GRPCOD", "MEM"}, {"ORDDAT", helDay(-1)}, {"ORDNUM", "1"}, {"ENDDAT", "99999999"}});
    QWidget* w = open("HEL031F1");
    auto* pages = get<QTabWidget>(w, "PageControl1");
    pages->setCurrentWidget(get(w, "TabSheet4"));
    StringGrid* g = grid(w, "AdvStringGrid8");
    QStringList listed;
    // Row 0 holds the headers. The texts are sorted afterwards, because this test asks which
    // notices are listed and not in which order.
    for (int r = 1; r < g->rowCount(); ++r)
        listed << g->cells(3, r);
    listed.sort();
    QStringList expected;
    for (const Case& c : cases)
        if (c.listed)
            expected << QStringLiteral("공지%1").arg(c.num);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(g->cells(3, 0), QStringLiteral("상세내용(%1)").arg(expected.size()));
    // The memo under the list shows the text of the first row without a click.
    EXPECT_EQ(get<QPlainTextEdit>(w, "mm_main2")->toPlainText(), g->cells(3, 1));
    // A page without entries: one empty row, the count 0, the memo emptied.
    pages->setCurrentWidget(get(w, "TabSheet9"));
    // An empty list keeps one blank row below its header, so two rows here mean no entries.
    EXPECT_EQ(grid(w, "AdvStringGrid12")->rowCount(), 2);
    EXPECT_EQ(grid(w, "AdvStringGrid12")->cells(3, 0), "상세내용(0)");
    EXPECT_TRUE(get<QPlainTextEdit>(w, "mm_main9")->toPlainText().isEmpty());
}

TEST_P(HelpScreens, NoticeWindowCountsGroupsInItsWindowsAndJumpsOnceWithTheirFilters)
{
    workplace("C1", "한국상사");
    workplace("C2", "대한공업");
    code("KND", "01", "일반검진");
    code("KND", "02", "생애전환기검진", "2");
    // P1 lies exactly on the last day of the first window, 10 days back. P2 and P3 miss its two
    // ends by one day each.
    visit("P1", helDay(-10), "C1", "N");             // not sent, counted
    visit("P2", helDay(-9), "C1", "N");              // too recent
    visit("P3", helDay(-61), "C2", "N");             // too old
    // For visits already sent the request date decides: P4 was sent exactly 3 days ago and counts,
    // P5 2 days ago and does not, although both have the same order date.
    visit("P4", helDay(-20), "C2", "Y", helDay(-3));  // sent, not judged, counted
    visit("P5", helDay(-20), "C1", "Y", helDay(-2));  // sent too recently
    put("IMPLANMT", {{"CUSTCD", "C1"}, {"ORDDAT", helDay(0)}, {"STATIM", "0800"}, {"ORDTIM", "0900"}});

    // The jumps open other screens as children of the main window, so the notice window is opened
    // through it here and not by open().
    TQVSIEXMF win;
    win.show();
    // No login takes place in this test, so the level that it would set is given by hand.
    G_UserLevel = "3";
    QWidget* w = win.openChild("HEL031F1", 10);
    ASSERT_NE(w, nullptr);
    auto* pages = get<QTabWidget>(w, "PageControl1");
    EXPECT_EQ(pages->tabText(pages->indexOf(get(w, "TabSheet2"))), "미의뢰현황(1)");
    EXPECT_EQ(pages->tabText(pages->indexOf(get(w, "TabSheet3"))), "미판정현황(1)");

    pages->setCurrentWidget(get(w, "TabSheet2"));
    StringGrid* groups = grid(w, "AdvStringGrid2");
    EXPECT_EQ(groups->cells(1, 0), "사업장명(1)");
    EXPECT_EQ(groups->cells(1, 1), "한국상사");
    EXPECT_EQ(groups->cells(2, 1), "1");
    StringGrid* visits = grid(w, "AdvStringGrid3");
    EXPECT_EQ(visits->cells(5, 0), "묶음명(1)");
    EXPECT_EQ(visits->cells(2, 1), "P1");
    EXPECT_EQ(visits->cells(4, 1), "생애+일반");

    // Result entry: opened through the registry when it is built, else nothing happens.
    const bool resultEntry = qvs::ScreenRegistry::contains("RLT011F1");
    // The signal is sent directly in place of a mouse double click. The notice window is already
    // one child, so the count is 2 if the result screen is registered and stays 1 if not.
    emit groups->cellDoubleClicked(1, 1);
    int subs = resultEntry ? 2 : 1;
    EXPECT_EQ(win.mdiArea()->subWindowList().size(), subs);

    pages->setCurrentWidget(get(w, "TabSheet3"));
    StringGrid* sent = grid(w, "AdvStringGrid4");
    ASSERT_EQ(sent->cells(1, 1), "대한공업");
    emit sent->cellDoubleClicked(1, 1);
    // subs is raised inside the check, which evaluates it once; the counts further down go on from
    // this value.
    ASSERT_EQ(win.mdiArea()->subWindowList().size(), ++subs);
    QWidget* judge = win.mdiArea()->currentSubWindow()->widget();
    ASSERT_EQ(judge->objectName(), "JUG011F1");
    EXPECT_EQ(judge->parentWidget()->y(), 5);
    // Both ends are the order date of P4, the single visit of the group, and not the date it was
    // sent.
    EXPECT_EQ(get<QDateEdit>(judge, "dtp_FromDate")->date(), QDate::currentDate().addDays(-20));
    EXPECT_EQ(get<QDateEdit>(judge, "dtp_ToDate")->date(), QDate::currentDate().addDays(-20));
    EXPECT_EQ(edit(judge, "ed_cst")->text(), "C2");
    EXPECT_EQ(get<QLabel>(judge, "pn_cst")->text(), "대한공업");
    EXPECT_TRUE(get<QRadioButton>(judge, "rg_status_2")->isChecked());
    // Open already: only brought to the front, its filters kept.
    edit(judge, "ed_cst")->setText("C9");
    // The notice window is made active first; otherwise the judging screen would already be in
    // front and the next checks would prove nothing. The workplace C9 typed above shows whether
    // the jump fills in its filters again.
    win.mdiArea()->setActiveSubWindow(w->parentWidget() ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr);
    emit sent->cellDoubleClicked(1, 1);
    EXPECT_EQ(win.mdiArea()->subWindowList().size(), subs);
    EXPECT_EQ(win.mdiArea()->currentSubWindow()->widget(), judge);
    EXPECT_EQ(edit(judge, "ed_cst")->text(), "C9");

    // The schedule and the message board, once each.
    pages->setCurrentWidget(get(w, "TabSheet5"));
    EXPECT_EQ(grid(w, "AdvStringGrid6")->cells(6, 1), "한국상사");
    // Done twice to show that a second double click opens no second window. The review list has no
    // assignment in this test, and its double click opens the message board all the same.
    for (int twice = 0; twice < 2; ++twice) {
        emit grid(w, "AdvStringGrid6")->cellDoubleClicked(1, 1);
        emit grid(w, "AdvStringGrid13")->cellDoubleClicked(1, 1);
    }
    EXPECT_EQ(win.mdiArea()->subWindowList().size(), subs + 2);
    QWidget* schedule = nullptr;
    for (QMdiSubWindow* s : win.mdiArea()->subWindowList())
        if (s->widget()->objectName() == "HEL011F1")
            schedule = s->widget();
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(grid(schedule, "AdvStringGrid1")->cells(6, 0), "사업장명(1)");
    EXPECT_EQ(grid(schedule, "AdvStringGrid1")->cells(4, 1), "08:00");
}

TEST_P(HelpScreens, DoctorsSeeTheirUnjudgedAssignmentsOthersTheirOwn)
{
    workplace("C1", "한국상사");
    code("DOT", "D1", "김의사");
    // The logged-in user is also registered as a doctor, so the assignments below can name the
    // same person as doctor and as staff member.
    code("DOT", G_UserId, "이의사");
    put("IMUSERMT", {{"USERID", G_UserId}, {"USERNM", "시험"}});
    // The three start dates differ because assignment() sets its extra columns by workplace,
    // doctor and start date.
    assignment("C1", G_UserId, helDay(-5), G_UserId);                            // doctor, not judged
    assignment("C1", G_UserId, helDay(-6), G_UserId, {{"JUGDAT", helDay(-1)}});  // doctor, judged
    assignment("C1", "D1", helDay(-7), G_UserId, {{"JUGDAT", helDay(-1)}});      // staff member, judged
    // Level 2 gets the assignments where the user is the doctor and no judged date is set, which
    // is one. Level 3 gets those entered under the user's id, judged or not, which is three.
    struct Case {
        const char* level;
        QString header;
    } cases[] = {{"2", "사업장명(1)"}, {"3", "사업장명(3)"}};
    for (const Case& c : cases) {
        // Set before the window opens, and each level gets a window of its own.
        G_UserLevel = c.level;
        QWidget* w = open("HEL031F1");
        EXPECT_EQ(grid(w, "AdvStringGrid13")->cells(2, 0), c.header) << c.level;
        EXPECT_FALSE(get(w, "pn_exmtyp")->isHidden());
    }
}

// ---- Message board: notices --------------------------------------------------------------

TEST_P(HelpScreens, NoticesPostEndAndDeleteWithNumbersPerKindAndDate)
{
    QWidget* w = open("HEL020F1");
    // The list starts 40 days back so that yesterday's notice falls within it.
    get<QDateEdit>(w, "dtp_FromDate")->setDate(QDate::currentDate().addDays(-40));
    // Fills the panel and presses insert as a user would. Kind 0 is stored as MEM and kind 1 as
    // DOT.
    auto post = [&](int kind, const QDate& day, const QString& enddat, const QString& text) {
        get<QRadioButton>(w, QStringLiteral("rg_memtyp_%1").arg(kind).toLatin1().constData())->click();
        get<QDateEdit>(w, "dtp_orddat")->setDate(day);
        edit(w, "me_enddat")->setText(enddat);
        get<QPlainTextEdit>(w, "mm_remak2")->setPlainText(text);
        click(w, "bbt_insert");
    };
    const QDate today = QDate::currentDate();
    // The blanks and the line break around the text are dropped when it is stored, as the read
    // further down shows.
    post(0, today, "99999999", "  첫째 공지\n");
    EXPECT_EQ(status(w), "자료가 저장 되었습니다.");
    post(0, today, "99999999", "");
    post(1, today, "99999999", "의사 일정");
    post(0, today.addDays(-1), helDay(3), "어제");
    // Numbers run within one kind and date: the two of today under MEM get 1 and 2, while the
    // doctor's notice and yesterday's each start at 1.
    EXPECT_EQ(rowsOf("FROM IMPLANPT ORDER BY GRPCOD, ORDDAT, ORDNUM", {"GRPCOD", "ORDDAT", "ORDNUM", "ENDDAT"}),
              QStringList({"DOT/" + helDay(0) + "/1/99999999", "MEM/" + helDay(-1) + "/1/" + helDay(3),
                           "MEM/" + helDay(0) + "/1/99999999", "MEM/" + helDay(0) + "/2/99999999"}));
    EXPECT_EQ(ReadTextIMPLANPT("MEM", helDay(0), "1"), "첫째 공지");

    // The list of the kind: latest date first, then by number.
    get<QRadioButton>(w, "rg_memtyp_0")->click();
    StringGrid* g = grid(w, "AdvStringGrid1");
    ASSERT_EQ(g->cells(3, 0), "상세내용(3)");
    EXPECT_EQ(g->cells(2, 1), "9999-99-99");
    EXPECT_EQ(g->cells(3, 1), "첫째 공지");
    EXPECT_EQ(g->cells(1, 3), today.addDays(-1).toString("yyyy-MM-dd"));

    // Ending the first: its end date and text change, never its key.
    g->setCurrentCell(1, 0);
    // Selecting a row copies its end date into the panel without the dashes.
    EXPECT_EQ(edit(w, "me_enddat")->text(), "99999999");
    // The date in the panel is moved away on purpose. The update has to find the notice by the
    // selected row, so today's entry must still be the one that changes.
    get<QDateEdit>(w, "dtp_orddat")->setDate(today.addDays(-30));
    edit(w, "me_enddat")->setText(helDay(0));
    get<QPlainTextEdit>(w, "mm_remak2")->setPlainText("끝난 공지");
    click(w, "bbt_update");
    EXPECT_EQ(status(w), "자료가 수정 되었습니다.");
    EXPECT_EQ(rowsOf("FROM IMPLANPT WHERE GRPCOD = 'MEM' AND ORDNUM = 1 AND ORDDAT = '" + helDay(0) + "'", {"ENDDAT"}),
              QStringList{helDay(0)});
    EXPECT_EQ(ReadTextIMPLANPT("MEM", helDay(0), "1"), "끝난 공지");

    // A date whose digits form none: a clear message, nothing written.
    g->setCurrentCell(2, 0);
    // Month 13, seven digits, and letters. Insert is tried with the same bad text after the
    // update, and the count below shows that it added nothing either.
    for (const char* bad : {"20241301", "2024013", "abcdefgh"}) {
        edit(w, "me_enddat")->setText(bad);
        click(w, "bbt_update");
        EXPECT_EQ(status(w), "종료일자가 올바른 날짜가 아닙니다.") << bad;
        click(w, "bbt_insert");
    }
    EXPECT_EQ(count("QVSOCSD", "IMPLANPT"), 4);

    // Deleting asks first; No keeps the entry.
    g->setCurrentCell(2, 0);
    answer = false;
    click(w, "bbt_delete");
    EXPECT_EQ(questions.last(), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPLANPT"), 4);
    answer = true;
    g->setCurrentCell(2, 0);
    // The number is read from the row before the delete, because the list changes afterwards.
    const QString gone = g->cells(6, 2);
    click(w, "bbt_delete");
    EXPECT_EQ(status(w), "자료가 삭제 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPLANPT"), 3);
    EXPECT_TRUE(
        rowsOf("FROM IMPLANPT WHERE GRPCOD = 'MEM' AND ORDDAT = '" + helDay(0) + "' AND ORDNUM = " + gone, {"ORDNUM"})
            .isEmpty());
}

// ---- Message board: review assignments ---------------------------------------------------

class HelpReviews : public HelpScreens {
protected:
    void SetUp() override
    {
        HelpScreens::SetUp();
        // Without a database there is nothing to fill and no screen to open, so the rest is
        // skipped.
        if (!ready())
            return;
        workplace("C1", "가나상사");
        workplace("C2", "다라공업");
        // The sequence numbers put 나의사 at index 0 of the doctor list and 가의사 at index 1. By name
        // they stand the other way round, so a sort by doctor name shows a visible change.
        code("DOT", "D1", "나의사", "1");
        code("DOT", "D2", "가의사", "2");
        code("TYP", "A", "원내");
        user("U1", "담당일");
        w = open("HEL020F1");
        get<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
        // The range takes in the start dates used below, which reach 20 days back.
        get<QDateEdit>(w, "dtp_FromDate")->setDate(QDate::currentDate().addDays(-40));
        get<QDateEdit>(w, "dtp_ToDate")->setDate(QDate::currentDate());
    }
    // The entry panel as a user fills it (the searches fill the name panels).
    void fill(const QString& custcd, const QString& name, int doctor, const QString& stadat, const QString& chkdat,
              const QString& remark, const QString& exedat = {})
    {
        edit(w, "ed_exedat")->setText(exedat);
        edit(w, "ed_custcd")->setText(custcd);
        get<QLabel>(w, "pn_custnm")->setText(name);
        edit(w, "ed_userid")->setText("U1");
        get<QLabel>(w, "pn_usernm")->setText("담당일");
        get<QComboBox>(w, "cbx_doctor")->setCurrentIndex(doctor);
        edit(w, "ed_stadat")->setText(stadat);
        // The end date is set to the start date, so the tests vary just one of them.
        edit(w, "ed_enddat")->setText(stadat);
        edit(w, "ed_chkdat")->setText(chkdat);
        // A row counts as judged as soon as this field has a date, so it is emptied for each new
        // entry.
        edit(w, "ed_jugdat")->clear();
        edit(w, "ed_remark")->setText(remark);
    }
    // Reads one column from top to bottom without its header, so that a test can compare the order
    // of the rows.
    QStringList listed(int col) const
    {
        QStringList out;
        StringGrid* g = grid(w, "AdvStringGrid2");
        for (int r = 1; r < g->rowCount(); ++r)
            out << g->cells(col, r);
        return out;
    }
    // The message board opened in SetUp; the base class deletes it in TearDown.
    QWidget* w = nullptr;
};

TEST_P(HelpReviews, RowsAreAddedChangedSortedAndMarkedOverdue)
{
    // Each entry gets a different doctor, start date and due date, so one pair of rows serves for
    // the order, the sort and the overdue mark.
    fill("C1", "가나상사", 0, helDay(-20), helDay(0), "첫 비고", helDay(-5));  // due today, not judged: overdue
    click(w, "bbt_insert");
    EXPECT_EQ(status(w), "U1 담당일 자료가 저장 되었습니다.");
    fill("C2", "다라공업", 1, helDay(-10), helDay(1), "", helDay(-1));  // due tomorrow
    click(w, "bbt_insert");
    EXPECT_EQ(count("QVSOCSD", "IMVIEWMT"), 2);
    // Opening order: latest request date first.
    EXPECT_EQ(listed(2), QStringList({"다라공업", "가나상사"}));
    const int mark = 15;
    // The row due tomorrow has no mark and the one due today has it, since a due date of today
    // already counts as overdue.
    EXPECT_EQ(listed(mark), QStringList({"", "◀"}));
    StringGrid* g = grid(w, "AdvStringGrid2");
    // item() takes the row first and cells() the column first. Both numbers are 2 here: row 2 is
    // the overdue workplace and column 2 its name.
    EXPECT_EQ(g->item(2, 2)->foreground().color(), QColor(Qt::red));

    // Doctor name: the first click from "D" gives ascending, the second descending.
    emit g->cellClicked(0, 8);
    // The direction is flipped before sorting. It starts at "D", so the first click sorts by "A".
    EXPECT_EQ(listed(8), QStringList({"가의사", "나의사"}));
    emit g->cellClicked(0, 8);
    EXPECT_EQ(listed(8), QStringList({"나의사", "가의사"}));
    // Another header only flips the direction the next sortable click starts from.
    emit g->cellClicked(0, 5);
    // Traced: after two clicks on the doctor column the direction is "D"; the click on column 5,
    // which cannot be sorted, turns it to "A" and leaves the rows alone; the click on column 3
    // turns it to "D" and sorts, with the latest start date on top.
    EXPECT_EQ(get<QLabel>(w, "pn_sortp2")->text(), "A");
    emit g->cellClicked(0, 3);
    EXPECT_EQ(listed(2), QStringList({"다라공업", "가나상사"}));

    // Judged: no longer overdue; the change is found by the panel's key.
    g->setCurrentCell(2, 0);
    // The click signal, sent with its row, copies the entry into the panel, and the update works
    // from the panel.
    emit g->cellClicked(2, 0);
    EXPECT_EQ(edit(w, "ed_custcd")->text(), "C1");
    edit(w, "ed_jugdat")->setText(helDay(0));
    edit(w, "ed_remark")->setText("판정 끝");
    click(w, "bbt_update");
    EXPECT_EQ(status(w), "자료가 수정 되었습니다.");
    EXPECT_EQ(rowsOf("FROM IMVIEWMT WHERE CUSTCD = 'C1'", {"JUGDAT", "REMARK"}),
              QStringList{helDay(0) + "/판정 끝"});
    // With a judged date the mark goes, although the due date is unchanged.
    EXPECT_EQ(listed(mark), QStringList({"", ""}));
}

TEST_P(HelpReviews, AChangeWhosePanelKeyMatchesNoRowSaysSo)
{
    fill("C1", "가나상사", 0, helDay(-20), "", "비고");
    click(w, "bbt_insert");
    StringGrid* g = grid(w, "AdvStringGrid2");
    g->setCurrentCell(1, 0);
    emit g->cellClicked(1, 0);
    // The start date is part of the key by which the update looks for its row. Moved by one day it
    // matches nothing, so the stored row keeps its date and its remark.
    edit(w, "ed_stadat")->setText(helDay(-19));
    edit(w, "ed_remark")->setText("바뀜");
    click(w, "bbt_update");
    EXPECT_EQ(status(w), "수정할 자료가 없습니다.");
    EXPECT_EQ(rowsOf("FROM IMVIEWMT", {"STADAT", "REMARK"}), QStringList{helDay(-20) + "/비고"});
    // A panel date whose digits form none is refused before anything is written.
    emit g->cellClicked(1, 0);
    // The click above has put the stored values back into the panel, so just the due date is wrong
    // this time. The refusal comes as a message box and not in the status bar.
    edit(w, "ed_chkdat")->setText("20241340");
    click(w, "bbt_update");
    EXPECT_EQ(messages.last(), "의무완료가 올바른 날짜가 아닙니다.");
    EXPECT_EQ(rowsOf("FROM IMVIEWMT", {"CHKDAT"}), QStringList{""});
}

// ---- Schedule -------------------------------------------------------------------------------

TEST_P(HelpScreens, ScheduleEntriesSaveWithTheirRemarkAndContact)
{
    // The old contact shows whether a refused save touches the workplace; the two address parts
    // are shown joined by a blank in the list.
    workplace("C1", "한국상사", {{"CONTA1", "옛담당"}, {"CTTEN1", "02-1"}, {"ADDRS1", "서울"}, {"ADDRS2", "1번지"}});
    // Weekday codes count from Sunday as 1, while Qt gives Sunday as 7: 7 % 7 + 1 is 1, and
    // Saturday's 6 gives 7.
    code("DOW", QString::number(QDate::currentDate().dayOfWeek() % 7 + 1), "오늘요일");
    QWidget* w = open("HEL011F1");
    // Saves today's entry for C1 through the panel. An empty contact also empties the phone
    // number, so one argument covers both fields.
    auto entry = [&](const QString& statim, const QString& contact) {
        edit(w, "ed_custcd")->setText("C1");
        get<QDateEdit>(w, "dtp_orddat")->setDate(QDate::currentDate());
        edit(w, "me_statim")->setText(statim);
        edit(w, "me_ordtim")->setText("0900");
        edit(w, "ed_contnm")->setText(contact);
        edit(w, "ed_contel")->setText(contact.isEmpty() ? "" : "010-2");
        get<QPlainTextEdit>(w, "mm_remark")->setPlainText("버스 두 대");
        get<QRadioButton>(w, "rg_rcetyp_0")->click();
        click(w, "bbt_insert");
    };
    struct Refusal {
        // An empty start time and one that is no time of day have their own messages. Both are
        // refused before anything is written, so the old contact stays as well.
        const char* statim;
        const char* message;
    } refusals[] = {{"", "출발시간이 없습니다."}, {"2560", "출발시간이 올바른 시각이 아닙니다."}};
    for (const Refusal& r : refusals) {
        entry(r.statim, "새담당");
        EXPECT_EQ(messages.last(), r.message);
    }
    EXPECT_EQ(count("QVSOCSD", "IMPLANMT"), 0);
    EXPECT_EQ(rowsOf("FROM IMCUSTMT", {"CONTA1"}), QStringList{"옛담당"});

    entry("0800", "새담당");
    EXPECT_EQ(status(w), "자료가 저장 되었습니다.");
    // The first radio button is stored as Y and appears in the list as a circle.
    EXPECT_EQ(rowsOf("FROM IMPLANMT", {"STATIM", "RECTYP"}), QStringList{"0800/Y"});
    EXPECT_EQ(ReadTextIMPLANMT("C1", helDay(0)), "버스 두 대");
    EXPECT_EQ(rowsOf("FROM IMCUSTMT", {"CONTA1", "CTTEN1"}), QStringList{"새담당/010-2"});
    StringGrid* g = grid(w, "AdvStringGrid1");
    EXPECT_EQ(g->cells(6, 0), "사업장명(1)");
    EXPECT_EQ(g->cells(2, 1), "오늘요일");
    EXPECT_EQ(g->cells(3, 1), "○");
    EXPECT_EQ(g->cells(7, 1), "서울 1번지");
    EXPECT_EQ(g->cells(12, 1), "버스 두 대");

    // The same workplace and date again: changed, empty contact fields empty the workplace's.
    entry("0730", "");
    EXPECT_EQ(status(w), "자료가 수정 되었습니다.");
    EXPECT_EQ(rowsOf("FROM IMPLANMT", {"STATIM"}), QStringList{"0730"});
    // rowsOf joins the columns with a slash, so a lone "/" means that both fields are empty.
    EXPECT_EQ(rowsOf("FROM IMCUSTMT", {"CONTA1", "CTTEN1"}), QStringList{"/"});

    // Deleting: the entry of the panel's workplace and date; one that is not there says so.
    get<QDateEdit>(w, "dtp_orddat")->setDate(QDate::currentDate().addDays(1));
    // The date was moved to tomorrow, where C1 has no entry, so today's must survive. The click on
    // the row below puts its own date back before the real delete.
    click(w, "bbt_delete");
    EXPECT_EQ(status(w), "삭제할 자료가 없습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPLANMT"), 1);
    g->setCurrentCell(1, 0);
    emit g->cellClicked(1, 0);
    click(w, "bbt_delete");
    EXPECT_EQ(count("QVSOCSD", "IMPLANMT"), 0);
    EXPECT_EQ(status(w), "등록된 자료가 없습니다.");  // the list after the delete
}

// ---- Guidance texts and workplace notes --------------------------------------------------

TEST_P(HelpScreens, GuidanceTextsAreStoredAndReadBack)
{
    QWidget* w = open("HEL021F1");
    // The blanks at both ends are left on purpose; the text read back later has none.
    get<QPlainTextEdit>(w, "mm_remark")->setPlainText("  세금계산서 안내  ");
    click(w, "bbt_insert");
    EXPECT_EQ(status(w), "자료가 저장 되었습니다.");
    auto* pages = get<QTabWidget>(w, "PageControl1");
    pages->setCurrentIndex(1);
    // The three memos of this page are stored by one press of the button, each under its own code.
    const char* memos[] = {"mm_rema21", "mm_rema22", "mm_rema23"};
    for (const char* m : memos)
        get<QPlainTextEdit>(w, m)->setPlainText(QString("집계 ") + m);
    click(w, "bbt_insert");
    pages->setCurrentIndex(3);
    get<QPlainTextEdit>(w, "mm_remak4")->setPlainText("위암 결과");
    click(w, "bbt_insert");
    // The two buttons share one memo. After the switch it must show the other text, which is still
    // empty, and not keep the one just saved.
    get<QRadioButton>(w, "rg_cantyp_1")->click();
    EXPECT_TRUE(get<QPlainTextEdit>(w, "mm_remak4")->toPlainText().isEmpty());
    get<QPlainTextEdit>(w, "mm_remak4")->setPlainText("유방암 결과");
    click(w, "bbt_insert");
    // Six texts in six rows: one from the first page, three from the second, and one for each of
    // the two buttons on the last.
    EXPECT_EQ(rowsOf("FROM IMMEMOMT ORDER BY GRPCOD", {"GRPCOD"}),
              QStringList({"GCJ", "MAJ", "TAX", "TI1", "TI2", "TI3"}));

    // A second window has to read the texts from the database; the first would show them even if
    // nothing had been stored.
    QWidget* again = open("HEL021F1");
    EXPECT_EQ(get<QPlainTextEdit>(again, "mm_remark")->toPlainText(), "세금계산서 안내");
    get<QTabWidget>(again, "PageControl1")->setCurrentIndex(1);
    for (const char* m : memos)
        EXPECT_EQ(get<QPlainTextEdit>(again, m)->toPlainText(), QString("집계 ") + m);
    get<QTabWidget>(again, "PageControl1")->setCurrentIndex(3);
    EXPECT_EQ(get<QPlainTextEdit>(again, "mm_remak4")->toPlainText(), "위암 결과");
    get<QRadioButton>(again, "rg_cantyp_1")->click();
    EXPECT_EQ(get<QPlainTextEdit>(again, "mm_remak4")->toPlainText(), "유방암 결과");
}

TEST_P(HelpScreens, WorkplaceNotesAreStoredAndReadBack)
{
    workplace("C1", "가나상사");
    workplace("C2", "다라공업");
    QWidget* w = open("HEL040F1");
    StringGrid* g = grid(w, "AdvStringGrid1");
    ASSERT_EQ(g->cells(1, 0), "사업장명(2)");
    EXPECT_EQ(status(w), "2 건의 자료가 조회되었습니다.");
    // Row 2 is C2. Selecting it loads its note, which is empty at first.
    g->setCurrentCell(2, 0);
    EXPECT_TRUE(get<QPlainTextEdit>(w, "mm_remark")->toPlainText().isEmpty());
    get<QPlainTextEdit>(w, "mm_remark")->setPlainText("출장 전 연락");
    click(w, "bbt_insert");
    EXPECT_EQ(status(w), "자료가 저장 되었습니다.");
    // Moving to the other workplace and back shows that the memo follows the selected row. The
    // count at the end shows that merely passing C1 stored no empty note for it.
    g->setCurrentCell(1, 0);
    EXPECT_TRUE(get<QPlainTextEdit>(w, "mm_remark")->toPlainText().isEmpty());
    g->setCurrentCell(2, 0);
    EXPECT_EQ(get<QPlainTextEdit>(w, "mm_remark")->toPlainText(), "출장 전 연락");
    EXPECT_EQ(ReadTextIMMEMOCT("C2"), "출장 전 연락");
    EXPECT_EQ(count("QVSOCSD", "IMMEMOCT"), 1);
}

// ---- Data conversion -------------------------------------------------------------------------

TEST_P(HelpScreens, FeeFileUpdatesItsYearsItemsAndABadOneWritesNothing)
{
    // Two years are filled with the same items. The file may change just the one chosen on the
    // screen, which is the current year by default.
    const QString year = QString::number(QDate::currentDate().year());
    const QString last = QString::number(QDate::currentDate().year() - 1);
    for (const QString& y : {year, last})
        for (const char* c : {"A1", "A2", "A3"})
            put("QVSITEMT", {{"EXAMYY", y}, {"EXMCOD", c}, {"EXMNMK", c}, {"EXMAMT", "1"}, {"INSAMT", "1"}});
    // The cast gives access to LoadFeeFile, so the test can hand over a path without a file
    // dialog.
    auto* w = static_cast<THEL050F1*>(open("HEL050F1"));
    ASSERT_EQ(get<QComboBox>(w, "cbx_examyy")->currentText(), year);
    auto fees = [] { return rowsOf("FROM QVSITEMT ORDER BY EXAMYY, EXMCOD", {"EXAMYY", "EXMCOD", "EXMAMT", "INSAMT"}); };
    const QStringList before = fees();
    // The file is closed before it is loaded, so that all bytes are on disk by then. Each call
    // replaces the previous file.
    auto load = [&](const QByteArray& bytes) {
        const QString name = dir_->filePath("fees.csv");
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        return w->LoadFeeFile(name);
    };
    // A fee that is no whole number refuses the whole file with its line, and leaves nothing to save.
    ASSERT_FALSE(load("코드,이름,금액,공단\r\nA1,혈압,500,400\r\nA2,혈당,5.5,1\r\n"));
    EXPECT_TRUE(messages.last().startsWith("파일의 3번째 줄: 3번째 항목 검사금액 \"5.5\"")) << messages.last().toStdString();
    EXPECT_EQ(grid(w, "AdvStringGrid3")->cells(1, 0), "검사항목(0)");
    EXPECT_EQ(grid(w, "AdvStringGrid3")->cells(0, 1), "");
    click(w, "bbt_insert1");
    EXPECT_TRUE(messages.last().startsWith("저장할 자료가 없습니다.")) << messages.last().toStdString();
    // With nothing loaded the save stops at its message and does not get as far as the question.
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(fees(), before);

    // A good file: the question names the year and the lines; No writes nothing.
    ASSERT_TRUE(load("코드,이름,금액,공단\nA1,혈압,500,400\nA2,혈당,500,400,,,,\nA3,요산,1,2,H3,병원,700,\nZZ,없음,9,9\n"));
    answer = false;
    click(w, "bbt_insert1");
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.last().contains(year + "년도")) << questions.last().toStdString();
    // The question counts the lines after the title, ZZ included, although no item has that code
    // and it will change nothing.
    EXPECT_TRUE(questions.last().contains("4건")) << questions.last().toStdString();
    EXPECT_EQ(fees(), before);
    answer = true;
    click(w, "bbt_insert1");
    // Last year's lines stay as they were and come first because the query sorts by year. A3 ends
    // with 700 and 0 since its line carries a hospital code.
    QStringList expected = before.filter(last + "/");
    expected << year + "/A1/500/400" << year + "/A2/500/400" << year + "/A3/700/0";
    EXPECT_EQ(fees(), expected);
}

TEST_P(HelpScreens, ABadFeeFileIsRefusedWithAMessageAndLeavesNothingToSave)
{
    const QString year = QString::number(QDate::currentDate().year());
    for (const char* c : {"A1", "A2"})
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", c}, {"EXMNMK", c}, {"EXMAMT", "1"}, {"INSAMT", "1"}});
    auto* w = static_cast<THEL050F1*>(open("HEL050F1"));
    auto fees = [] { return rowsOf("FROM QVSITEMT ORDER BY EXAMYY, EXMCOD", {"EXAMYY", "EXMCOD", "EXMAMT", "INSAMT"}); };
    const QStringList before = fees();
    QString text = QStringLiteral("검사코드,검사항목,검사금액,공단금액\r\nA1,혈압,500,400\r\nA2,혈당,600,500\r\n");
    // Sixty lines for codes that no item has. They make the file longer without changing a fee;
    // with A1 and A2 the list counts 62.
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("Z%1,없는 항목,1000,900\r\n").arg(i);
    // The file is held as CP949 bytes, and the cuts below count in those bytes, two to a Korean
    // character.
    const QByteArray good = cp949::encode(text);
    const QString titleLine = text.section("\r\n", 0, 0) + "\r\n";
    const QByteArray title = cp949::encode(titleLine);

    // The good file in either code is read, and its save asks.
    for (const QByteArray& bytes : {good, text.toUtf8()}) {
        std::unique_ptr<BadReads> none;
        ASSERT_TRUE(w->LoadFeeFile(placeBadFile({"good", BadFile::Content, bytes, {}}, dir_->path(), "fees.csv", &none)));
        EXPECT_EQ(grid(w, "AdvStringGrid3")->cells(1, 1), "혈압");
        EXPECT_EQ(grid(w, "AdvStringGrid3")->cells(1, 0), "검사항목(62)");
    }
    // The question is answered with no, so the fees remain those of the start for the cases that
    // follow.
    answer = false;
    click(w, "bbt_insert1");
    EXPECT_EQ(questions.size(), 1);

    // Each case has a name, a kind, its bytes and a part of the expected message. Traced: from
    // "A2," 9 bytes are 3 for the code and comma, 4 for the name, a comma and "6", so the line
    // ends in its third field; 4 bytes stop halfway through the first Korean character. The long
    // line has 3 + 1000000 + 8 = 1000011 characters. The long code has 16 bytes where 10 are
    // allowed. The hospital line has 6 fields where 7 are needed.
    QList<BadFile> cases = {
        {"empty", BadFile::Content, "", "파일에 불러올 검사금액 자료가 없습니다."},
        {"the title line alone", BadFile::Content, title, "파일에 불러올 검사금액 자료가 없습니다."},
        {"binary", BadFile::Content, binaryNoise(), "검사금액 파일(CSV)이 아니거나 다른 코드로 저장된 파일입니다."},
        {"another code (UTF-16)", BadFile::Content, utf16(text),
         "파일의 1번째 줄에 글자로 읽을 수 없는 내용이 있습니다. 검사금액 파일(CSV)이 아니거나 다른 코드로"},
        {"a line of a million characters", BadFile::Content, title + "A1," + QByteArray(1'000'000, 'x') + ",500,400\r\n",
         "파일의 2번째 줄이 너무 깁니다(1000자까지, 1000011자)."},
        {"cut in a line", BadFile::Content, good.left(good.indexOf("A2,") + 9),  // "A2,혈당,6"
         "파일의 3번째 줄: 항목이 3개뿐입니다(검사코드, 검사항목, 검사금액, 공단금액의 4개 항목이 있어야 합니다)."},
        {"cut in a character", BadFile::Content, good.left(good.indexOf("A2,") + 4),
         "파일의 3번째 줄에 글자로 읽을 수 없는 내용이 있습니다."},
        {"a code wider than its column", BadFile::Content, cp949::encode(titleLine + "A1-TOO-LONG-CODE,혈압,500,400\r\n"),
         "파일의 2번째 줄: 검사코드가 너무 깁니다(10바이트까지, 16바이트)"},
        {"a hospital line without its fees", BadFile::Content, cp949::encode(titleLine + "A1,혈압,500,400,H1,병원\r\n"),
         "파일의 2번째 줄: 항목이 6개뿐입니다(병원검사코드가 있는 줄은 병원 검사금액까지 7개 항목이 있어야 합니다)."},
    };
    // Further cases whose fault lies in reading the file and not in its content; for these the
    // message must also name the path.
    cases << filesNotReadWhole(good);
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A good file first: a refused one leaves nothing of it either.
        std::unique_ptr<BadReads> bad;
        ASSERT_TRUE(w->LoadFeeFile(placeBadFile({"good", BadFile::Content, good, {}}, dir_->path(), "fees.csv", &bad)));
        // Cleared after the good file, so that the counts and positions below belong to the bad
        // one alone.
        messages.clear();
        questions.clear();
        const QString path = placeBadFile(c, dir_->path(), "fees.csv", &bad);
        EXPECT_FALSE(w->LoadFeeFile(path));
        bad.reset();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(c.said)) << messages[0].left(300).toStdString();
        EXPECT_TRUE(messages[0].endsWith("불러온 자료는 없습니다.")) << messages[0].left(300).toStdString();
        // Even the line of a million characters must not be copied into the message.
        EXPECT_LT(messages[0].size(), 400);
        if (c.kind != BadFile::Content) {
            EXPECT_TRUE(messages[0].contains(path));
        }
        EXPECT_EQ(grid(w, "AdvStringGrid3")->cells(0, 1), "");
        EXPECT_EQ(grid(w, "AdvStringGrid3")->cells(1, 0), "검사항목(0)");
        click(w, "bbt_insert1");
        EXPECT_TRUE(questions.isEmpty());
        // value() gives an empty text when there is no second message, so the check fails cleanly
        // where an index would stop the run.
        EXPECT_EQ(messages.value(1), "저장할 자료가 없습니다. 검사금액 파일을 먼저 여십시오.");
        EXPECT_EQ(fees(), before);
    }
}

TEST_P(HelpScreens, ScriptFileIsWrittenByteExactIntoTheLoadupFolder)
{
    const QString script = QDir(qvs::dataFolder()).filePath("LOADUP/IMCITEMT.SQL");
    // A script left by an earlier test would hide whether this one writes a file.
    QFile::remove(script);
    auto* w = open("HEL050F1");
    auto* down = get<QPushButton>(w, "bbt_conve2");
    // The button is hidden at first and is brought out by a double click on the panel.
    EXPECT_TRUE(down->isHidden());
    // The event is built by hand and sent straight to the panel, so the real pointer plays no
    // part. Both positions are the same point near the corner.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(get(w, "Panel1"), &dbl);
    ASSERT_FALSE(down->isHidden());
    down->click();  // no extra item: no file
    EXPECT_FALSE(QFile::exists(script));

    // A quote in the workplace code and a Korean character in the item code are the two places
    // where the written bytes could go wrong.
    workplace("C'1", "따옴표상사");
    put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", "혈01"}, {"EXMNMK", "혈압"}});
    put("IMCITEMT", {{"EXAMYY", "24"}, {"CUSTCD", "C'1"}, {"EXMKND", "01"}, {"EXMCOD", "혈01"}});
    down->click();
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The quote is doubled inside the SQL text. The Korean character must arrive as the two bytes
    // c7f7, which are given in hex because the source text itself holds another encoding.
    const QByteArray expected = "INSERT INTO IMCITEMT VALUES('24','C''1','01','" + QByteArray::fromHex("c7f7") +
                                "01','','','')\r\n";
    EXPECT_EQ(f.readAll(), expected);
}

QVS_BOTH_ENGINES(HelpScreens);
// The derived fixture is a suite of its own and needs its own line: its tests would not run
// through the one above, and the tests of HelpScreens are not repeated for it.
QVS_BOTH_ENGINES(HelpReviews);

}  // namespace
