/*
 * Checks two things: how a login turns a user's level into visible menu items, and how the first
 * configuration with its administrator gets written. The login tests share a fixture that builds a
 * main window and its login dialog, types into the dialog through attempt(), and reads the outcome
 * from the G_ globals, the recorded messages and the count of requested program ends. The
 * configuration tests need no database; they set environment variables, write into temporary
 * folders and load the result back through qvs::Config. Two registered workers repeat such a start
 * from several runs at once, and their printed text is parsed by the tests that launch them.
 * Globals, environment and configuration outlive a single test, so setup and cleanup have to leave
 * them neutral.
 */
#include "app/card/CardTerminal.h"
#include "app/login/MenuRights.h"
#include "app/shell/FirstRun.h"
#include "app/shell/ShellFixture.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMUSERMT.h"
#include "support/DbFixture.h"
#include "support/Workers.h"
#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <QPointer>
#include <QTimer>
#include <memory>

using namespace shelltest;

namespace {

// The fixture stores just the hash of this in the configuration. Tests type it in other letter
// case and with blanks around it, and it has to match all the same.
const QString kAdminPassword = QStringLiteral("Adm1n-Pass");

// Sets make the comparisons of menu items independent of order and duplicates.
QSet<QString> names(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }

// Builds the expected items as the union over the entries of qvs::rightsThresholds() whose
// threshold is listed. Since the expectation comes from that table, an edit to the table moves it
// too; the tests that spell out item names are the ones that pin the content. QSet::remove returns
// true just when the name was present, so the two items that stand in for qv_OUT are added in that
// case alone.
QSet<QString> thresholdItems(std::initializer_list<const char*> thresholds)
{
    QSet<QString> out;
    for (const auto& b : qvs::rightsThresholds())
        for (const char* t : thresholds)
            if (QString(b.threshold) == t)
                out |= names(b.items);
    // A menu shown is no item itself; its items are seen with it.
    if (out.remove("qv_OUT"))
        out << "qv_QVC080F1" << "qv_OUT030F1";
    return out;
}

// Each test starts with a disabled main window and a login dialog that has already run FormShow.
// The database itself comes from DbTest.
class Login : public DbTest {
protected:
    QStringList tables() const override { return {"IMUSERMT", "QVUPDATE"}; }

    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp returns from that function only, so this one has to stop by
        // itself. TearDown still runs afterwards, with dlg and win both null.
        if (IsSkipped())
            return;
        G_UserId.clear();
        G_SiteCode = "vemar";
        G_Version = "10120901";
        // Settings of an earlier test must be gone before these are made, and they must stand
        // before the dialog is created and used.
        qvs::Config::reset();
        qvs::Config::setValue("DataFolder", dir_->path());
        qvs::Config::setValue("AdministratorId", "admin");
        qvs::Config::setValue("AdministratorPasswordHash", RIMUSERMT::HashPassword(kAdminPassword));
        // Counts the requests to end the program in place of ending it. The lambda holds this
        // fixture, so TearDown has to take it out again before the fixture is destroyed.
        TZORLOGIN::setApplicationEnd([this] { ++ends; });
        win = std::make_unique<TQVSIEXMF>();
        // Starts out disabled so that a test can see the login enable it, or see it stay disabled
        // after a refusal.
        win->setEnabled(false);
        dlg = win->createLogin();
        dlg->FormShow();
    }
    void TearDown() override
    {
        // The QPointer turns null once a test has deleted the dialog itself, as the main window
        // test does, and deleting null does nothing.
        delete dlg.data();
        win.reset();
        TZORLOGIN::setApplicationEnd({});
        qvs::Config::reset();
        DbTest::TearDown();
    }

    // The level is text because "A" exists beside the digits. With use "N" the row is there, but
    // its correct password is refused.
    static void addUser(const QString& id, const QString& password, const QString& level, const QString& use = "Y")
    {
        RIMUSERMT().Insert({.USERID = id,
                            .USERNM = "이름" + id,
                            .PASSWD = password,
                            .DEPTCD = "D01",
                            .USERLV = level,
                            .USETYP = use,
                            .USETP1 = "2",
                            .USETP2 = "2",
                            .USETP3 = "2",
                            .USETP4 = "2",
                            .USETP5 = "2"});
    }
    // Calls the click handler directly, so the outcome can be read as soon as this returns. It
    // needs a living dialog: a test that deleted dlg can't use it.
    void attempt(const QString& id, const QString& password)
    {
        edit("ed_userid")->setText(id);
        edit("ed_userpw")->setText(password);
        dlg->bbt_loginClick();
    }
    QLineEdit* edit(const char* name) { return dlg->findChild<QLineEdit*>(name); }
    // qv_exit is in the menu bar at every level tested below, so it is taken out here and the
    // expected sets name just what depends on the level.
    QSet<QString> seen() const
    {
        QSet<QString> s = seenItems(*win);
        s.remove("qv_exit");
        return s;
    }

    std::unique_ptr<TQVSIEXMF> win;
    QPointer<TZORLOGIN> dlg;
    Messages messages;
    int ends = 0;
};

TEST_P(Login, LevelThreeSeesTheItemsOfThresholdsFiveToNine)
{
    addUser("U3", "pw3", "3");
    attempt("U3", "pw3");
    EXPECT_EQ(G_UserLevel, "3");
    EXPECT_TRUE(win->isEnabled());
    EXPECT_EQ(win->findChild<QLabel*>("pn_user")->text(), "이름U3");
    // A numeric level gets the thresholds that are not below it: 3 gets 5, 6, 8 and 9 but not 2,
    // while 1 also gets 2. qv_RLT080F1 belongs to no threshold in these expectations and is added
    // by hand.
    EXPECT_EQ(seen(), thresholdItems({"5", "6", "8", "9"}) | QSet<QString>{"qv_RLT080F1"});
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_P(Login, LevelNineSeesOnlyThePaymentDeskAndTheLaboratoryEntry)
{
    addUser("U9", "pw9", "9");
    attempt("U9", "pw9");
    EXPECT_EQ(seen(), (QSet<QString>{"qv_IMD070F1", "qv_RLT080F1"}));
    // The menus without an item for the level are not shown.
    EXPECT_FALSE(win->menuItem("qv_IMA")->isVisible());
    EXPECT_FALSE(win->menuItem("qv_CON")->isVisible());
    EXPECT_FALSE(win->menuItem("qv_OUT")->isVisible());
}

TEST_P(Login, EachLevelSeesOnlyTheMenusThatHoldAnItemForIt)
{
    // The lists grow as the number falls: 6 adds qv_IMK to what 8 has, 5 adds qv_CHL, 2 adds
    // qv_CON. Level A is no step on that ladder and has a short list of its own. The lists are
    // compared in order, so the sequence of the menu bar is checked as well.
    const struct {
        const char* level;  // nullptr: the administrator
        QStringList titles;
    } cases[] = {
        {"9", {"qv_IMD", "qv_RLT", "qv_exit"}},
        {"A", {"qv_IMA", "qv_RLT", "qv_CLO", "qv_REQ", "qv_exit"}},
        {"8", {"qv_IMA", "qv_IMD", "qv_RLT", "qv_JUG", "qv_OUT", "qv_PRN", "qv_CLO", "qv_REQ", "qv_TNG", "qv_exit"}},
        {"6",
         {"qv_IMA", "qv_IMD", "qv_RLT", "qv_JUG", "qv_OUT", "qv_PRN", "qv_CLO", "qv_REQ", "qv_TNG", "qv_IMK",
          "qv_exit"}},
        {"5",
         {"qv_IMA", "qv_IMD", "qv_RLT", "qv_JUG", "qv_OUT", "qv_PRN", "qv_CLO", "qv_REQ", "qv_TNG", "qv_CHL",
          "qv_IMK", "qv_exit"}},
        {"2",
         {"qv_IMA", "qv_IMD", "qv_CON", "qv_RLT", "qv_JUG", "qv_OUT", "qv_PRN", "qv_CLO", "qv_REQ", "qv_TNG",
          "qv_CHL", "qv_IMK", "qv_exit"}},
        {nullptr,
         {"qv_IMA", "qv_IMD", "qv_CON", "qv_RLT", "qv_JUG", "qv_OUT", "qv_PRN", "qv_CLO", "qv_REQ", "qv_TNG",
          "qv_CHL", "qv_IMK", "qv_exit"}},
    };
    for (const auto& c : cases) {
        const QString level = c.level ? QString::fromLatin1(c.level) : QStringLiteral("admin");
        SCOPED_TRACE(level.toStdString());
        // A fresh window for each case keeps the visibility set for one level from leaking into
        // the next. G_UserId is cleared with it, so the assertion after the click proves this
        // login and not the one before.
        TQVSIEXMF w;
        G_UserId.clear();
        auto* login = w.createLogin();
        login->FormShow();
        if (c.level)
            addUser("U" + level, "pw", level);
        login->findChild<QLineEdit*>("ed_userid")->setText(c.level ? "U" + level : QStringLiteral("admin"));
        login->findChild<QLineEdit*>("ed_userpw")->setText(c.level ? QStringLiteral("pw") : kAdminPassword);
        login->bbt_loginClick();
        ASSERT_FALSE(G_UserId.isEmpty());
        QStringList titles;
        for (QAction* bar : w.menuBar()->actions()) {
            if (!bar->isVisible())
                continue;
            titles << bar->objectName();
            if (QMenu* m = bar->menu()) {
                const QList<QAction*> items = m->actions();
                // A title may be visible only when something under it can be chosen; separators
                // don't count as items.
                EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                                        [](QAction* a) { return !a->isSeparator() && a->isVisible(); }))
                    << bar->objectName().toStdString();
            }
        }
        EXPECT_EQ(titles, c.titles);
        delete login;
    }
}

// Level A is compared with literal names because it follows no threshold. It gets a second window,
// as the first one already carries the rights of level 1.
TEST_P(Login, LevelOneSeesEveryThresholdAndLevelAItsOwnList)
{
    addUser("U1", "pw", "1");
    addUser("UA", "pw", "A");
    attempt("U1", "pw");
    EXPECT_EQ(seen(), thresholdItems({"2", "5", "6", "8", "9"}) | QSet<QString>{"qv_RLT080F1"});

    TQVSIEXMF other;
    G_UserId.clear();
    auto* second = other.createLogin();
    second->FormShow();
    second->findChild<QLineEdit*>("ed_userid")->setText("UA");
    second->findChild<QLineEdit*>("ed_userpw")->setText("pw");
    second->bbt_loginClick();
    QSet<QString> a = seenItems(other);
    a.remove("qv_exit");
    EXPECT_EQ(a, (QSet<QString>{"qv_IMA060F1", "qv_CLO010F1", "qv_REQ050F1", "qv_REQ060F1", "qv_RLT080F1"}));
    delete second;
}

TEST_P(Login, AdministratorFromTheConfigurationGetsTheAdministratorSet)
{
    // The configured id is "admin", and "  Admin " is trimmed and upper-cased to "ADMIN" before it
    // is compared and stored.
    attempt("  Admin ", " adm1n-pass ");
    EXPECT_EQ(G_UserId, "ADMIN");
    EXPECT_EQ(G_UserName, "관리자");
    EXPECT_EQ(G_UserLevel, "1");
    // The administrator reports level 1 but is checked against the two administrator lists, not
    // against the thresholds of that level.
    const QSet<QString> s = seen();
    for (const QString& n : qvs::administratorShown())
        EXPECT_TRUE(s.contains(n)) << n.toStdString();
    for (const QString& n : qvs::administratorHidden())
        EXPECT_FALSE(s.contains(n)) << n.toStdString();
    EXPECT_TRUE(s.contains("qv_RLT030F1"));
    EXPECT_FALSE(win->menuItem("qv_RLT030F1")->isEnabled());  // shown, but it opens nothing
    EXPECT_TRUE(s.contains("qv_IMA160F1"));  // kept as created
    EXPECT_FALSE(s.contains("qv_CER010F1"));
}

TEST_P(Login, AdministratorSkipsTheUpdateCheck)
{
    // A newer version is recorded for the site; a user of the table would update.
    RIMUSERMT().InsertVersion("vemar", "10120905");
    attempt("admin", kAdminPassword);
    EXPECT_EQ(G_UserId, "ADMIN");
    EXPECT_EQ(G_Version, "10120901");
    EXPECT_TRUE(messages.texts.isEmpty());  // not even the missing updater is noticed
}

TEST_P(Login, UserRowWithTheAdministratorsIdGetsOnlyItsOwnLevel)
{
    // The id is the same as the configured administrator's, so the password decides: this one fits
    // the table row and not the configured hash, and the login gets level 9 from the row.
    addUser("ADMIN", "own-password", "9");
    attempt("admin", "own-password");
    EXPECT_EQ(G_UserId, "ADMIN");
    EXPECT_EQ(G_UserLevel, "9");
    EXPECT_EQ(seen(), (QSet<QString>{"qv_IMD070F1", "qv_RLT080F1"}));
}

TEST_P(Login, IdAndPasswordAreTrimmedAndCaseInsensitive)
{
    addUser("USER01", "Secret", "5");
    attempt("  user01 ", " sECRET  ");
    EXPECT_EQ(G_UserId, "USER01");
    EXPECT_EQ(G_UserName, "이름USER01");
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(G_MobileTeam, "");
}

TEST_P(Login, MissingInputIsNamedAndNotCounted)
{
    // Three blanks count as no input, because the fields are trimmed before the check. Each
    // attempt lacks one field and yields one message, and neither moves the failure counter.
    attempt("   ", "pw");
    attempt("U1", "  ");
    EXPECT_EQ(messages.texts, QStringList({"USER ID가 없습니다.", "USER PASSWORD가 없습니다."}));
    EXPECT_EQ(G_LoginFails, 0);
}

TEST_P(Login, WrongPasswordUnknownIdAndUnusedUserGetTheSameAnswer)
{
    addUser("U5", "pw5", "5");
    addUser("OLD", "pwold", "5", "N");
    // The wrong password, the unknown id and the unused user have to give the identical text, so
    // the answer doesn't tell which of them it was.
    attempt("U5", "wrong");
    EXPECT_EQ(edit("ed_userpw")->text(), "");
    attempt("NOBODY", "pw5");
    const QString refused = "ID or PASSWORD 가 맞지 않습니다.\n\n다시 확인해주세요";
    EXPECT_EQ(messages.texts, QStringList({refused, refused}));
    EXPECT_EQ(G_LoginFails, 2);
    EXPECT_EQ(ends, 0);
    // After two failures a correct login still succeeds.
    attempt("U5", "pw5");
    EXPECT_EQ(G_UserId, "U5");
    EXPECT_EQ(ends, 0);

    G_UserId.clear();
    // With the count left at 2, the next refusal would be the third: it would add the closing
    // message and request the end of the program, and the single expected text below would not
    // hold.
    G_LoginFails = 0;
    messages.texts.clear();
    attempt("OLD", "pwold");
    EXPECT_EQ(messages.texts, QStringList({refused}));
    EXPECT_TRUE(G_UserId.isEmpty());
}

TEST_P(Login, ThirdFailureEndsTheProgram)
{
    addUser("U5", "pw5", "5");
    attempt("U5", "x1");
    attempt("U5", "x2");
    EXPECT_EQ(ends, 0);
    attempt("U5", "x3");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(G_LoginFails, 3);
    // Three refusals plus the closing message make four, so index 3 is the closing one. The size
    // is asserted first because the next lines index into the list.
    ASSERT_EQ(messages.texts.size(), 4);
    EXPECT_EQ(messages.texts[3], "3회 이상 입력 오류입니다.\n\n다시한번 확인하신 후 이용해주세요.");
    EXPECT_EQ(messages.kinds[3], qvs::MessageKind::Information);
    EXPECT_TRUE(G_UserId.isEmpty());
    EXPECT_FALSE(win->isEnabled());
    // What was typed as a password must not turn up in a message.
    for (const QString& t : messages.texts)
        EXPECT_FALSE(t.contains("x3", Qt::CaseInsensitive));
}

TEST_P(Login, FailingDatabaseReadIsNotCounted)
{
    // Without the table the query fails although the server answers. That error has to leave the
    // click handler as an exception, unlike the unreachable server in the next test, which is told
    // in a message. Neither is a wrong password, so the counter stays at 0.
    exec("QVSOCSD", "DROP TABLE IMUSERMT");
    edit("ed_userid")->setText("U5");
    edit("ed_userpw")->setText("pw");
    EXPECT_THROW(dlg->bbt_loginClick(), db::DbError);
    EXPECT_EQ(G_LoginFails, 0);
    EXPECT_TRUE(G_UserId.isEmpty());
}

TEST_P(Login, UnreachableDatabaseIsNamedWithItsServer)
{
    db::ConnectionSpec away;
    away.engine = db::Engine::PostgreSQL;
    // Nothing is expected to listen on port 1, so the connection is normally refused at once; the
    // timeout bounds the wait if it isn't. The text in "where" is what the message has to quote.
    away.conninfo = "host=127.0.0.1 port=1 dbname=qvsocs connect_timeout=5";
    away.where = "server 127.0.0.1:1, database qvsocs";
    db::Databases::define("QVSOCSD", away);

    attempt("U5", "pw");
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("QVSOCSD")) << messages.texts[0].toStdString();
    EXPECT_TRUE(messages.texts[0].contains("server 127.0.0.1:1")) << messages.texts[0].toStdString();
    EXPECT_EQ(messages.kinds[0], qvs::MessageKind::Error);
    EXPECT_EQ(G_LoginFails, 0);  // no wrong password
    EXPECT_TRUE(G_UserId.isEmpty());
    EXPECT_FALSE(win->isEnabled());

    // The administrator comes in all the same, and is told.
    attempt("admin", kAdminPassword);
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].contains("QVSOCSD") && messages.texts[1].contains("server 127.0.0.1:1"));
    EXPECT_EQ(G_UserId, "ADMIN");
    EXPECT_TRUE(win->isEnabled());
}

TEST_P(Login, FieldDatabaseAsksForTheFieldTeam)
{
    // Has to come before addUser and FormShow: the row must land in the field database, and
    // FormShow decides from this name whether the team selector is shown.
    G_DbName = "QVSOCSC";
    addUser("F1", "pw", "5");  // on the field database
    dlg->FormShow();
    auto* typ = dlg->findChild<QComboBox*>("cbx_typ");
    // isHidden reports an explicit hide of the widget itself, so it works whether or not the
    // dialog around it is on screen.
    EXPECT_FALSE(typ->isHidden());
    EXPECT_FALSE(dlg->findChild<QLabel*>("Panel2")->isHidden());
    ASSERT_EQ(typ->count(), 3);
    EXPECT_EQ(typ->currentText(), "선택하세요!!!");
    attempt("F1", "pw");
    EXPECT_EQ(messages.texts, QStringList({"출장팀을 선택 하세요!!!"}));
    EXPECT_EQ(G_LoginFails, 0);
    // Index 0 is the prompt and counts as no choice, which refuses the login without counting a
    // failure. Index 2 is "출장 B팀" and leaves "B" in G_MobileTeam.
    typ->setCurrentIndex(2);
    EXPECT_EQ(typ->currentText(), "출장 B팀");
    attempt("F1", "pw");
    EXPECT_EQ(G_UserId, "F1");
    EXPECT_EQ(G_MobileTeam, "B");

    // The in-house database shows no selector.
    G_DbName = "QVSOCSD";
    dlg->FormShow();
    EXPECT_TRUE(typ->isHidden());
}

TEST_P(Login, SixDigitIdMovesOnToThePasswordAtTheSite)
{
    dlg->show();
    // The jump needs exactly six digits after trimming: " 123456 " moves on, while seven digits,
    // five digits or a letter among them do not.
    const std::pair<const char*, bool> cases[] = {{"123456", true}, {" 123456 ", true}, {"1234567", false},
                                                  {"A12345", false}, {"12345", false}};
    for (const auto& [id, moves] : cases) {
        // Focus goes back first because an earlier case may have moved it. The texts of
        // neighbouring cases differ, so setText does report a change each time.
        edit("ed_userid")->setFocus();
        edit("ed_userid")->setText(id);
        EXPECT_EQ(dlg->focusWidget() == edit("ed_userpw"), moves) << id;
    }
    // The same kind of id stays put here, since the jump depends on the site code set by the
    // fixture.
    G_SiteCode = "other";
    edit("ed_userid")->setFocus();
    edit("ed_userid")->setText("654321");
    EXPECT_EQ(dlg->focusWidget(), edit("ed_userid"));
}

TEST_P(Login, LeavingWithoutALoginEndsTheProgram)
{
    dlg->show();
    // Closing the window and pressing the exit button are two separate ways out, and each has to
    // request the end once, hence 1 and then 2.
    dlg->close();
    EXPECT_EQ(ends, 1);

    auto* again = win->createLogin();
    again->show();
    again->bbt_ExitClick();
    EXPECT_EQ(ends, 2);
}

TEST_P(Login, MainWindowGatesOnTheLoginAndOpensTheFirstScreen)
{
    // The main window opens a login of its own in FormActivate, so the fixture's dialog has to go
    // first.
    delete dlg.data();
    StandInScreens screens;
    screens.add("HEL031F1");
    addUser("U5", "pw5", "5");
    win->FormShow();
    bool seenLogin = false;
    // FormActivate blocks in the modal dialog's event loop, so the typing must be queued before
    // that call; the timer then fires inside the loop. A failed ASSERT returns from the lambda
    // only, and seenLogin, still false, carries the failure out to the test.
    QTimer::singleShot(0, [&] {
        auto* login = qobject_cast<TZORLOGIN*>(QApplication::activeModalWidget());
        ASSERT_NE(login, nullptr);
        seenLogin = !win->isEnabled();
        login->findChild<QLineEdit*>("ed_userid")->setText("u5");
        login->findChild<QLineEdit*>("ed_userpw")->setText("pw5");
        login->bbt_loginClick();
    });
    win->FormActivate();
    EXPECT_TRUE(seenLogin);
    EXPECT_EQ(G_UserId, "U5");
    EXPECT_TRUE(win->isEnabled());
    QMdiSubWindow* notices = childOf(*win, "HEL031F1");
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(notices->y(), 10);
    EXPECT_EQ(ends, 0);
}

// TEST_P bodies run only through an instantiation of their suite. The FirstRun tests below are
// plain TESTs and need none.
QVS_BOTH_ENGINES(Login);

TEST(FirstRun, FreshConfigurationHoldsTheAdministratorAsAHashOnly)
{
    QTemporaryDir dir;
    // The folder "conf" doesn't exist yet, so writing the file has to create it.
    const QString file = dir.filePath("conf/qvs.conf");
    qputenv("QVS_ADMIN_ID", "chief");
    qunsetenv("QVS_ADMIN_PASSWORD");
    QString printed;
    {
        QTextStream out(&printed);
        ASSERT_TRUE(qvs::createDefaultConfiguration(file, out));
    }
    qunsetenv("QVS_ADMIN_ID");
    // The generated password is printed once and is not in the file.
    const QString password = printed.section(", password ", 1).section(' ', 0, 0);
    ASSERT_EQ(password.size(), 16);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(text.contains(password));
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    qvs::Config::load(file);
    EXPECT_EQ(qvs::Config::value("AdministratorId"), "chief");
    EXPECT_TRUE(RIMUSERMT::VerifyPassword(password, qvs::Config::value("AdministratorPasswordHash")));
    EXPECT_TRUE(qvs::Config::value("AdministratorPasswordHash").startsWith("$argon2id$"));
    EXPECT_EQ(qvs::Config::value("QVSOCSD/File"), qvs::Config::value("QVSOCS/File"));
    EXPECT_EQ(qvs::dataFolder(), QDir::homePath() + "/QVS/");

    // An existing file is left alone.
    QString again;
    QTextStream out2(&again);
    EXPECT_FALSE(qvs::createDefaultConfiguration(file, out2));
    EXPECT_TRUE(again.isEmpty());
    qvs::Config::reset();
}

TEST(FirstRun, TheFirstConfigurationReadsBackWhateverTheHomeFolderHolds)
{
    // HOME belongs to the whole process, so it is kept here and put back after the cases.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("QVS_ADMIN_PASSWORD");
    const struct {
        const char* home;   // under the temporary folder
        const char* id;
        bool written;
    } cases[] = {
        {"plain", "chief.1", true},
        {"a b;c,d\"e\\f/한글 ", "admin", true},
        {"plain", "a\nDataFolder=/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        QTemporaryDir dir;
        const QString homeFolder = dir.filePath(QString::fromUtf8(c.home));
        qputenv("HOME", QFile::encodeName(homeFolder));
        qputenv("QVS_ADMIN_ID", c.id);
        const QString file = dir.filePath("conf/qvs.conf");
        QString printed;
        QTextStream out(&printed);
        EXPECT_EQ(qvs::createDefaultConfiguration(file, out), c.written);
        EXPECT_EQ(printed.contains(", password "), c.written);
        if (!c.written) {
            EXPECT_FALSE(QFile::exists(file));
            continue;
        }
        EXPECT_TRUE(qvs::Config::problem(file).isEmpty()) << qvs::Config::problem(file).toStdString();
        qvs::Config::load(file);
        EXPECT_EQ(qvs::Config::value("AdministratorId"), QString::fromUtf8(c.id));
        EXPECT_EQ(qvs::Config::value("DataFolder"), homeFolder + "/QVS");
        EXPECT_EQ(qvs::Config::value("QVSOCSC/File"), "db/field.sqlite");
        EXPECT_EQ(qvs::Config::value("QVSOCS/CreateSchema"), "true");
        const QString password = printed.section(", password ", 1).section(' ', 0, 0);
        EXPECT_TRUE(RIMUSERMT::VerifyPassword(password, qvs::Config::value("AdministratorPasswordHash")));
        // Also lists hidden files, so a temporary file left behind by the writing would show.
        EXPECT_EQ(QDir(dir.filePath("conf")).entryList(QDir::Files | QDir::Hidden), QStringList{"qvs.conf"});
    }
    qputenv("HOME", home);
    qunsetenv("QVS_ADMIN_ID");
}

// The card terminal's keys are in a fresh file, commented out with their meaning:
// no terminal until a key is taken in, the test terminal once "Mode=test" is.
TEST(FirstRun, AFreshConfigurationCarriesTheCardKeysCommentedOut)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("qvs.conf");
    qputenv("QVS_ADMIN_PASSWORD", "Given-Secret");
    QString printed;
    QTextStream out(&printed);
    ASSERT_TRUE(qvs::createDefaultConfiguration(file, out));
    qunsetenv("QVS_ADMIN_PASSWORD");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    f.close();
    const QStringList lines = text.split(u'\n');
    const qsizetype card = lines.indexOf("[Card]");
    ASSERT_GE(card, 0) << text.toStdString();
    EXPECT_GT(card, lines.indexOf("[QVSOCSC]"));
    for (const char* key : {";VanHost=", ";VanPort=", ";TerminalId=", ";TimeoutSeconds=", ";Mode=test"}) {
        // Searching starts at the [Card] line, so a key of the same name in an earlier section
        // can't satisfy the check.
        const auto at = std::find_if(lines.begin() + card, lines.end(),
                                     [key](const QString& l) { return l.startsWith(QLatin1String(key)); });
        ASSERT_NE(at, lines.end()) << key;
        // The line above a key says what it is.
        const QString name = QString::fromLatin1(key).mid(1).section(u'=', 0, 0);
        EXPECT_TRUE(std::any_of(lines.begin() + card, at, [&name](const QString& l) {
            return l.startsWith(u';') && l.contains(u' ') && l.contains(name);
        })) << key;
    }
    EXPECT_EQ(qvs::Config::problem(file), "");
    qvs::Config::load(file);
    EXPECT_EQ(qvs::Config::value("Card/VanHost"), "");
    EXPECT_EQ(qvs::Config::value("Card/Mode"), "");
    EXPECT_EQ(qvs::Config::value("QVSOCSC/File"), "db/field.sqlite");
    // With no terminal installed by hand, what currentTerminal returns depends on the loaded
    // configuration: none now, one after Mode is set.
    card::installTerminal(nullptr);
    EXPECT_EQ(card::currentTerminal(), nullptr);

    // Taking in the test mode's line gives the test terminal at the next start.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The line break in the pattern ties the match to the start of a line. The copy is needed
    // because replace changes its string in place and text is const.
    f.write(QString(text).replace("\n;Mode=test", "\nMode=test").toUtf8());
    f.close();
    qvs::Config::load(file);
    EXPECT_EQ(qvs::Config::value("Card/Mode"), "test");
    EXPECT_NE(card::currentTerminal(), nullptr);
    qvs::Config::reset();
}

// One start on a fresh machine: FILE START-AT-MS. Prints what it printed and
// whether it wrote, then the administrator hash it then reads.
const WorkerRegistrar firstStart("first-start", [](const QStringList& a) {
    // The start is an absolute time shared by all workers, so they leave this loop together and
    // really compete for the file. A missing argument reads as 0 and means no wait.
    const qint64 at = a.value(1).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < at)
        QThread::usleep(200);
    QString printed;
    QTextStream out(&printed);
    const bool wrote = qvs::createDefaultConfiguration(a.value(0), out);
    QTextStream std(stdout);
    // The test relies on this order: the outcome on the first line, then what was printed, then
    // the hash at the end.
    std << (wrote ? "wrote\n" : "read\n") << printed;
    qvs::Config::load(a.value(0));
    std << "hash " << qvs::Config::value("AdministratorPasswordHash") << '\n';
    return 0;
});

TEST(FirstRun, EightStartsAtOnceWriteOneAdministratorAndPrintItsPasswordOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("home/.config/qvs/qvs.conf");
    qunsetenv("QVS_ADMIN_PASSWORD");
    const QStringList outs =
        runWorkers("first-start", 8, {file, QString::number(QDateTime::currentMSecsSinceEpoch() + 1500)});
    ASSERT_EQ(outs.size(), 8);
    QStringList passwords, hashes;
    int wrote = 0;
    for (const QString& o : outs) {
        EXPECT_FALSE(o.contains("exit ")) << o.toStdString();
        wrote += o.startsWith("wrote\n");
        if (o.contains(", password "))
            passwords << o.section(", password ", 1).section(' ', 0, 0);
        hashes << o.section("hash ", 1).trimmed();
    }
    EXPECT_EQ(wrote, 1);
    ASSERT_EQ(passwords.size(), 1) << outs.join("\n---\n").toStdString();
    // Every start reads the one file written whole, and the printed password opens it.
    for (const QString& h : hashes)
        EXPECT_EQ(h, hashes[0]);
    EXPECT_TRUE(RIMUSERMT::VerifyPassword(passwords[0], hashes[0]));
    // No intermediate file may remain beside the configuration once all starts are through.
    EXPECT_FALSE(QFileInfo::exists(file + ".new"));
}

// One start on a configuration without administrator: FILE START-AT-MS. Prints
// "added" or "none" and what it printed.
const WorkerRegistrar addAdministrator("add-administrator", [](const QStringList& a) {
    const qint64 at = a.value(1).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < at)
        QThread::usleep(200);
    QString printed;
    QTextStream out(&printed);
    const auto added = qvs::addAdministratorIfNone(a.value(0), [] { return true; }, out);
    // The first word carries the result of the returned optional: a value means that this run
    // added the administrator.
    QTextStream(stdout) << (added ? "added\n" : "none\n") << printed;
    return 0;
});

TEST(FirstRun, StartsAtOnceOnAFileWithoutAdministratorAddOne)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("qvs.conf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file with settings but no administrator, so every worker finds the same gap and one of
        // them alone may fill it.
        f.write("[QVSOCSD]\nEngine=sqlite\n");
    }
    qunsetenv("QVS_ADMIN_PASSWORD");
    const QStringList outs =
        runWorkers("add-administrator", 6, {file, QString::number(QDateTime::currentMSecsSinceEpoch() + 1500)});
    ASSERT_EQ(outs.size(), 6);
    QStringList passwords;
    int added = 0;
    for (const QString& o : outs) {
        added += o.startsWith("added\n");
        if (o.contains(", password "))
            passwords << o.section(", password ", 1).section(' ', 0, 0);
    }
    EXPECT_EQ(added, 1) << outs.join("\n---\n").toStdString();
    ASSERT_EQ(passwords.size(), 1);
    qvs::Config::load(file);
    EXPECT_TRUE(RIMUSERMT::VerifyPassword(passwords[0], qvs::Config::value("AdministratorPasswordHash")));
    // The setting that was there before has to survive the rewriting.
    EXPECT_EQ(qvs::Config::value("QVSOCSD/Engine"), "sqlite");
    qvs::Config::reset();
}

TEST(FirstRun, AnAddedAdministratorKeepsTheFilesOwnLinesAndPermissions)
{
    qputenv("QVS_ADMIN_PASSWORD", "Given-1");
    // New lines go to the top, since keys before the first section header belong to General. The
    // first case also expects them to take over the CRLF endings. In the second, the empty hash
    // line must vanish from between its neighbours, which "kept" shows by joining them. In the
    // third, the unquoted hash counts as no hash: its id stays and a new quoted hash is written.
    const struct {
        const char* name;
        QByteArray before;
        QString id;         // the administrator after
        QByteArray kept;    // a line that stays
        QByteArray first;   // how the file begins after
    } cases[] = {
        {"no General section, CRLF lines", "[QVSOCSD]\r\nEngine=sqlite\r\n", "admin", "Engine=sqlite\r\n",
         "AdministratorId=admin\r\nAdministratorPasswordHash=\"$argon2id$"},
        {"an id without hash keeps its id", "# site\nAdministratorId=chief\nAdministratorPasswordHash=\n[Card]\nMode=test\n",
         "chief", "# site\nAdministratorId=chief\n[Card]\nMode=test\n", "AdministratorPasswordHash=\"$argon2id$"},
        {"an unquoted hash reads as nothing", "AdministratorId=boss\nAdministratorPasswordHash=$argon2id$v=19$m=1,t=2,p=1$x$y\n",
         "boss", "AdministratorId=boss\n", "AdministratorPasswordHash=\"$argon2id$"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("qvs.conf");
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.before);
        }
        // Readable by the group, unlike a freshly created configuration, so a rewrite that fell
        // back to default permissions would be noticed.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QString printed;
        QTextStream out(&printed);
        const auto added = qvs::addAdministratorIfNone(file, [] { return true; }, out);
        ASSERT_TRUE(added.has_value()) << c.name;
        EXPECT_EQ(added->id, c.id) << c.name;
        EXPECT_FALSE(added->generated) << c.name;
        EXPECT_TRUE(printed.isEmpty()) << c.name;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray after = f.readAll();
        EXPECT_TRUE(after.startsWith(c.first)) << c.name << ": " << after.toStdString();
        EXPECT_TRUE(after.contains(c.kept)) << c.name;
        // The mask drops Qt's separate owner bits, which lie above it, and leaves user, group and
        // others to compare.
        EXPECT_EQ(f.permissions() & 0x0fff, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup)
            << c.name;
        qvs::Config::load(file);
        EXPECT_EQ(qvs::Config::value("AdministratorId"), c.id) << c.name;
        // The password was given as "Given-1"; the lower-case form has to verify as well.
        EXPECT_TRUE(RIMUSERMT::VerifyPassword("given-1", qvs::Config::value("AdministratorPasswordHash"))) << c.name;
        // Once there, it stays as it is.
        EXPECT_FALSE(qvs::addAdministratorIfNone(file, [] { return true; }, out).has_value()) << c.name;
    }
    qvs::Config::reset();

    // An id that the file could not hold as it is: refused, the file untouched.
    QTemporaryDir dir;
    const QString file = dir.filePath("qvs.conf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[QVSOCSD]\n");
    }
    qputenv("QVS_ADMIN_ID", "a\nDataFolder=/");
    QString printed;
    QTextStream out(&printed);
    // A refusal here is an exception and not an empty result, because an empty result means that
    // an administrator is already there.
    EXPECT_THROW(qvs::addAdministratorIfNone(file, [] { return true; }, out), std::runtime_error);
    qunsetenv("QVS_ADMIN_ID");
    qunsetenv("QVS_ADMIN_PASSWORD");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[QVSOCSD]\n");
}

TEST(FirstRun, AdministratorPasswordFromTheEnvironmentIsNotPrinted)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("qvs.conf");
    qputenv("QVS_ADMIN_PASSWORD", "Given-Secret");
    QString printed;
    QTextStream out(&printed);
    ASSERT_TRUE(qvs::createDefaultConfiguration(file, out));
    qunsetenv("QVS_ADMIN_PASSWORD");
    // The password came from outside, so there is nothing to announce; just a generated one is
    // printed.
    EXPECT_TRUE(printed.isEmpty());
    qvs::Config::load(file);
    // Without QVS_ADMIN_ID the id falls back to "admin".
    EXPECT_EQ(qvs::Config::value("AdministratorId"), "admin");
    EXPECT_TRUE(RIMUSERMT::VerifyPassword("given-secret", qvs::Config::value("AdministratorPasswordHash")));
    qvs::Config::reset();
}

}  // namespace
