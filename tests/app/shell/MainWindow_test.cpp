#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include "app/shell/LocalIp.h"
#include "app/shell/ShellFixture.h"
#include "platform/core/Config.h"
#include "platform/core/LocalSettings.h"
#include "platform/core/Settings.h"
#include "platform/core/Version.h"

using namespace shelltest;

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSessionSettings();
        qvs::Config::reset();
        // The fresh temporary folder holds no qvs.ini and no logo pictures, so a test starts as a
        // new workstation unless it writes them itself.
        qvs::Config::setValue("DataFolder", dir.path());
    }
    void TearDown() override
    {
        // Globals outlive the fixture object: without this reset the level or database name of one
        // test would still be set for whatever runs next in the process.
        qvs::Config::reset();
        ResetSessionSettings();
    }
    // A logged-in user of the level on the database.
    static void login(const QString& level, const QString& dbName = "QVSOCSD")
    {
        // Writes the globals directly; no login dialog runs. Menu items are therefore not shown or
        // hidden by level, and tests that depend on this set the visibility themselves.
        G_UserId = "U1";
        G_UserLevel = level;
        G_DbName = dbName;
    }
    // Null when no QLabel has that object name. Callers use the result at once, so the names
    // passed must match those in the window.
    QLabel* label(TQVSIEXMF& w, const char* name) { return w.findChild<QLabel*>(name); }

    // Deleted with the fixture, which happens after TearDown, so the configuration has stopped
    // naming the folder before it disappears.
    QTemporaryDir dir;
    Messages messages;
};

TEST_F(MainWindow, MenuBarHoldsTheMenusInOrderWithTheirCaptions)
{
    TQVSIEXMF w;
    QStringList names, captions;
    // actions() returns hidden entries too, so this list is the full menu bar and not just what a
    // user sees.
    for (QAction* a : w.menuBar()->actions()) {
        names << a->objectName();
        captions << a->text();
    }
    EXPECT_EQ(names, QStringList({"qv_IMA", "qv_IMD", "qv_CON", "qv_RLT", "qv_JUG", "qv_OUT", "qv_PRN", "qv_CLO",
                                  "qv_REQ", "qv_TNG", "qv_CHL", "qv_CER", "qv_IMK", "qv_exit"}));
    // The spaces around some captions and the mnemonic mark in "&Help" are part of the text and
    // are compared exactly.
    EXPECT_EQ(captions, QStringList({" 코드 ", "예약/접수", " 진찰 ", " 결과입력 ", " 판정 ", "외래진료", " 인쇄 ",
                                     " 마감 ", " 청구 ", " 통계 ", "자료관리", "제증명", "&Help", " 종료 "}));
    EXPECT_FALSE(w.menuItem("qv_CER")->isVisible());
    // An entry without a submenu: the menu bar item itself is what the user clicks.
    EXPECT_EQ(w.menuItem("qv_CON")->menu(), nullptr);
}

TEST_F(MainWindow, CodeMenuKeepsOrderSeparatorsAndInitialVisibility)
{
    TQVSIEXMF w;
    // Item name (or "-" for a separator) and whether it is shown at creation.
    QStringList layout;
    for (QAction* a : w.menuItem("qv_IMA")->menu()->actions())
        layout << (a->isSeparator() ? QString("-") : a->objectName()) + (a->isVisible() ? "" : "(hidden)");
    // Compares order, separators and visibility in one go. A hidden separator reads "-(hidden)",
    // as the one before qv_IMA999F1 does, so moving or showing a single entry fails the whole
    // list.
    EXPECT_EQ(layout,
              QStringList({"qv_IMA100F1", "-", "qv_IMA010F1", "qv_IMA090F1(hidden)", "qv_IMA140F1", "qv_IMA150F1",
                           "-", "qv_IMA020F1", "qv_IMA031F1", "-", "qv_IMA080F1", "qv_IMA160F1", "qv_IMA110F1",
                           "qv_IMA040F1(hidden)", "qv_IMA120F1", "-", "qv_IMA060F1", "qv_IMA070F1", "-",
                           "qv_IMA050F1", "qv_IMA130F1", "-(hidden)", "qv_IMA999F1(hidden)"}));
    EXPECT_EQ(w.menuItem("qv_IMA160F1")->text(), "판정소견정보-암검진");
    EXPECT_EQ(w.menuItem("qv_PRN100F1")->text(), "학생검건강검사 결과지");
    // The two captions are compared with each other, so their wording may change as long as both
    // change together.
    EXPECT_EQ(w.menuItem("qv_REQ120F1")->text(), w.menuItem("qv_REQ080F1")->text());
    EXPECT_EQ(w.menuItem("About1")->text(), "&About");
    // The count covers separators and hidden entries as well as the items shown.
    EXPECT_EQ(w.menuItem("qv_IMK")->menu()->actions().size(), 17);
}

TEST_F(MainWindow, ShowSetsTheSessionAndLabels)
{
    TQVSIEXMF w;
    // Called directly instead of through show(). The empty data folder offers no saved placement,
    // which is why the window comes up maximised.
    w.FormShow();
    // A new workstation opens maximised over the whole available screen.
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_EQ(G_DbName, "QVSOCSD");
    EXPECT_EQ(G_DbName2, "QVSOCSC");
    EXPECT_EQ(G_DbNameCopy, "QVSOCSD");
    EXPECT_EQ(G_SiteCode, "vemar");
    EXPECT_EQ(G_InstCode, "H0001");
    EXPECT_EQ(G_FirstYear, 2008);
    EXPECT_EQ(G_Version, qvs::kProgramVersion);
    EXPECT_EQ(G_LogoDir, qvs::dataPath("logo/"));
    // The file name is appended directly, so G_LogoDir has to end with a slash.
    EXPECT_EQ(G_LogoImage, G_LogoDir + "virizavu.jpg");
    EXPECT_EQ(G_BackImage, G_LogoDir + "virizavu_bg.jpg");
    EXPECT_EQ(G_LogoImageO, G_LogoDir + "virizavu_o.jpg");
    const QString v = qvs::kProgramVersion;
    // The label skips the first two digits and puts dots between the remaining pairs: "10120901"
    // becomes "12.09.01".
    EXPECT_EQ(label(w, "FlatPanel2")->text(), v.mid(2, 2) + "." + v.mid(4, 2) + "." + v.mid(6, 2));
    EXPECT_EQ(label(w, "pn_posi")->text(), "내원");
    // The background picture is missing here: the date is shown all the same.
    EXPECT_TRUE(label(w, "Image1")->pixmap().isNull());
    EXPECT_EQ(label(w, "pn_date")->text(), TQVSIEXMF::dateLabel(QDate::currentDate()));
}

TEST_F(MainWindow, VersionIsTheProgramsWhateverTheConfigurationSays)
{
    // A configuration kept from an older installation names an older version.
    qvs::Config::setValue("Version", "10110101");
    TQVSIEXMF w;
    w.FormShow();
    EXPECT_EQ(G_Version, qvs::kProgramVersion);
    const QString dotted = qvs::kPackageVersion;
    // Ties the two version constants together: the dotted one with its dots removed must equal the
    // undotted one, so both have to be raised at the same time.
    EXPECT_EQ(dotted.split('.').join(""), qvs::kProgramVersion);
}

TEST_F(MainWindow, InstallationLabelFollowsTheDatabaseName)
{
    // The last two rows show the fallback: a name that is neither QVSOCSD nor QVSOCSC gets the (M)
    // label, even if it is unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"QVSOCSD", "내원"}, {"QVSOCSC", "출장"}, {"QVSOCS", "내원(M)"}, {"OTHER", "내원(M)"}};
    for (const auto& [db, text] : cases) {
        // Set before FormShow, which turns the name into the label; a new window for each name
        // keeps the cases apart.
        qvs::Config::setValue("DbName", db);
        TQVSIEXMF w;
        w.FormShow();
        EXPECT_EQ(label(w, "pn_posi")->text(), QString(text)) << db;
    }
}

TEST_F(MainWindow, VersionAndDateLabels)
{
    EXPECT_EQ(TQVSIEXMF::versionLabel("10120901"), "12.09.01");
    EXPECT_EQ(TQVSIEXMF::versionLabel("10130415"), "13.04.15");
    // The weekday is Korean whatever locale the workstation starts under.
    const QLocale before;
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::Korean, QLocale::SouthKorea),
                             QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // The default locale is process-wide. The checks in the loop are EXPECT, which carry on
        // after a failure, so the line that restores it is still reached.
        QLocale::setDefault(l);
        // The trailing space belongs to the label. 1 September 2012 was a Saturday, hence 토.
        EXPECT_EQ(TQVSIEXMF::dateLabel(QDate(2012, 9, 1)), "2012-09-01(토) ") << l.name().toStdString();
        EXPECT_EQ(TQVSIEXMF::dateLabel(QDate(2012, 9, 3)), "2012-09-03(월) ") << l.name().toStdString();
        EXPECT_EQ(TQVSIEXMF::dateLabel(QDate(2026, 12, 17)), "2026-12-17(목) ") << l.name().toStdString();
    }
    QLocale::setDefault(before);
}

TEST_F(MainWindow, PlacementIsKeptPerWorkstationAndStaysOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The saved rectangle is "x,y,width,height". A missing or unreadable one opens maximised even
    // when the flag says "N". One larger than the screen is cut down to the available area without
    // counting as maximised: -40,-40,9000,9000 ends up exactly on it.
    struct Case {
        const char* name;
        const char *rect, *maximized;  // [WINDOW] of the data folder's qvs.ini; nullptr: absent
        bool expectMaximized;
        QRect expected;
    } cases[] = {
        {"new workstation", nullptr, nullptr, true, available},
        {"left maximised", "10,20,300,200", "Y", true, available},
        {"left in place", "10,20,300,200", "N", false, QRect(10, 20, 300, 200)},
        {"larger than the screen", "-40,-40,9000,9000", "N", false, available},
        {"unreadable", "10,20,wide", "N", true, available},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case with absent entries would read those written by the case before it.
        QFile::remove(qvs::localSettingsPath());
        if (c.rect) {
            ASSERT_TRUE(qvs::writeLocalSetting("WINDOW", "MainWindow", c.rect));
        }
        if (c.maximized) {
            ASSERT_TRUE(qvs::writeLocalSetting("WINDOW", "MainWindowMaximized", c.maximized));
        }
        TQVSIEXMF w;
        w.FormShow();
        EXPECT_EQ(w.isMaximized(), c.expectMaximized);
        // Maximised: the inside covers the area; else the frame's place and the inside's size.
        EXPECT_EQ(c.expectMaximized ? w.geometry() : QRect(w.pos(), w.size()), c.expected);
    }

    // Closing keeps where the window was left.
    QFile::remove(qvs::localSettingsPath());
    ASSERT_TRUE(qvs::writeLocalSetting("WINDOW", "MainWindowMaximized", "N"));
    // A small normal window to start from, so that the move and resize below act on a window that
    // is not maximised.
    ASSERT_TRUE(qvs::writeLocalSetting("WINDOW", "MainWindow", "0,0,400,300"));
    {
        TQVSIEXMF w;
        w.show();
        w.move(30, 40);
        w.resize(500, 350);
        // Closing is what writes the placement; the entries are read back after the window is
        // gone.
        w.close();
    }
    // The position is that of the frame and the size that of the inside, the same pair that is
    // read at opening. Mixing frame and inside values would make the window creep by the width of
    // its border at each start.
    EXPECT_EQ(qvs::localSetting("WINDOW", "MainWindow"), "30,40,500,350");
    EXPECT_EQ(qvs::localSetting("WINDOW", "MainWindowMaximized"), "N");
    {
        TQVSIEXMF w;
        w.show();
        // The round trip: a second window takes over what the first one saved.
        EXPECT_EQ(QRect(w.pos(), w.size()), QRect(30, 40, 500, 350));
        w.showMaximized();
        w.close();
    }
    EXPECT_EQ(qvs::localSetting("WINDOW", "MainWindowMaximized"), "Y");
}

TEST_F(MainWindow, BackgroundPictureOnlyAtTheSiteThatHasOne)
{
    // QImage::save does not create missing folders.
    QDir().mkpath(dir.filePath("logo"));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dir.filePath("logo/virizavu_bg.jpg"), "JPG"));
    {
        TQVSIEXMF w;
        w.FormShow();
        EXPECT_FALSE(label(w, "Image1")->pixmap().isNull());
    }
    // The first window left its picture paths in the globals; cleared here, they cannot reach the
    // second window.
    ResetSessionSettings();
    // The picture file still exists in the data folder, so an empty label below shows that the
    // site decides and not the presence of the file.
    qvs::Config::setValue("SiteCode", "other");
    TQVSIEXMF w;
    w.FormShow();
    EXPECT_TRUE(G_BackImage.isEmpty());
    EXPECT_TRUE(G_LogoImage.isEmpty());
    EXPECT_TRUE(G_LogoImageO.isEmpty());
    EXPECT_TRUE(label(w, "Image1")->pixmap().isNull());
}

TEST_F(MainWindow, ItemOfAnUnbuiltScreenIsDisabledUntilTheScreenRegisters)
{
    // Two menu screens taken out of the registry stand for screens not built yet.
    const QString form = QStringLiteral("IMD110F1"), other = QStringLiteral("IMD030F1");
    struct Taken {
        std::vector<std::pair<QString, qvs::ScreenFactory>> factories;
        ~Taken()
        {
            // A form that had no factory to begin with stays unregistered.
            for (const auto& [f, factory] : factories)
                if (factory)
                    qvs::ScreenRegistry::add(f, factory);
        }
    } taken;
    for (const QString& f : {form, other}) {
        // The factory has to be fetched before the removal, which drops it from the registry.
        taken.factories.emplace_back(f, qvs::ScreenRegistry::factory(f));
        qvs::ScreenRegistry::remove(f);
    }
    TQVSIEXMF w;
    // An item that opens nothing stays disabled whatever registers.
    for (const char* nothing : {"qv_RLT030F1", "qv_CER020F1"}) {
        StandInScreens probe;
        // Item names are "qv_" plus the form name, so mid(3) turns "qv_RLT030F1" into "RLT030F1".
        // Even with a screen registered under that name the item must stay disabled.
        probe.add(QString::fromLatin1(nothing).mid(3));
        EXPECT_FALSE(w.menuItem(QString::fromLatin1(nothing))->isEnabled()) << nothing;
    }
    QAction* item = w.menuItem("qv_" + form);
    EXPECT_FALSE(item->isEnabled());
    {
        StandInScreens screens;
        screens.add(form);
        EXPECT_TRUE(item->isEnabled());
        // Another screen not built stays disabled.
        EXPECT_FALSE(w.menuItem("qv_" + other)->isEnabled());
        login("5");
        // Makes sure that visibility does not block the item, so the trigger tests only the
        // registration.
        item->setVisible(true);
        item->trigger();
        EXPECT_EQ(screens.created[form], 1);
    }
    EXPECT_FALSE(item->isEnabled());
    // A window created after the registration enables the item at once.
    StandInScreens screens;
    screens.add(form);
    TQVSIEXMF later;
    EXPECT_TRUE(later.menuItem("qv_" + form)->isEnabled());
}

TEST_F(MainWindow, OneInstancePerFormBroughtForwardOrRestored)
{
    StandInScreens screens;
    screens.add("IMD010F1");
    screens.add("IMD020F1");
    TQVSIEXMF w;
    w.FormShow();
    login("5");
    QWidget* first = w.openMenuItem("qv_IMD010F1");
    ASSERT_NE(first, nullptr);
    // Puts another child in front, so that the active window checked below proves the first one
    // was raised again.
    w.openMenuItem("qv_IMD020F1");
    EXPECT_EQ(w.openMenuItem("qv_IMD010F1"), first);
    EXPECT_EQ(childCount(w, "IMD010F1"), 1);
    EXPECT_EQ(screens.created["IMD010F1"], 1);
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), childOf(w, "IMD010F1"));

    childOf(w, "IMD010F1")->showMinimized();
    // More than a query: it answers false for a form already open and restores its minimised
    // window as well. The form name is matched without regard to case.
    EXPECT_FALSE(w.CanOpenChild("imd010f1"));
    EXPECT_FALSE(childOf(w, "IMD010F1")->isMinimized());
    EXPECT_TRUE(w.CanOpenChild("IMD030F1"));
}

TEST_F(MainWindow, NewScreensGetTheTopOfTheirItem)
{
    StandInScreens screens;
    for (const char* f : {"IMD010F1", "HEL031F1", "HEL020F1", "HEL021F1", "HEL040F1", "REQ090F1"})
        screens.add(f);
    TQVSIEXMF w;
    w.FormShow();
    login("1");
    const std::pair<const char*, int> tops[] = {
        {"qv_IMD010F1", 5}, {"qv_HEL031F1", 10}, {"qv_HEL020F1", 50}, {"qv_HEL021F1", 50}, {"qv_HEL040F1", 50}};
    for (const auto& [item, top] : tops) {
        QWidget* s = w.openMenuItem(item);
        ASSERT_NE(s, nullptr) << item;
        // The position belongs to the sub-window frame around the screen, hence parentWidget().
        EXPECT_EQ(s->parentWidget()->y(), top) << item;
    }
    // The claim data conversion keeps its own centred position.
    QWidget* conv = w.openMenuItem("qv_REQ090F1");
    ASSERT_NE(conv, nullptr);
    const QWidget* frame = conv->parentWidget();
    // Centred, but never above the top edge: a viewport of 600 and a frame of 400 give 100, while
    // a frame of 700 gives 0 instead of -50.
    EXPECT_EQ(frame->y(), qMax(0, (w.mdiArea()->viewport()->height() - frame->height()) / 2));
}

TEST_F(MainWindow, PrinterSettingsIsAWindowOfItsOwnEveryTime)
{
    StandInScreens screens;
    screens.add("IMA100F1");
    TQVSIEXMF w;
    login("5");
    QWidget* a = w.openMenuItem("qv_IMA100F1");
    QWidget* b = w.openMenuItem("qv_IMA100F1");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // A top-level window outside the MDI area, so the rule of one instance per form does not apply
    // and the second call makes a second window.
    EXPECT_TRUE(a->isWindow());
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(a->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(MainWindow, AutomaticJudgementIsPreparedBeforeItShows)
{
    StandInScreens screens;
    screens.add("JUG013F1");
    TQVSIEXMF w;
    login("1");
    w.menuItem("qv_JUG013F1")->setVisible(true);
    QWidget* s = w.openMenuItem("qv_JUG013F1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->findChild<QDateEdit*>("dtp_FromDate")->date(), QDate::currentDate());
    EXPECT_EQ(s->findChild<QDateEdit*>("dtp_ToDate")->date(), QDate::currentDate());
    // Handed over as a dynamic property, which lets the main window set it without knowing the
    // screen's class.
    EXPECT_EQ(s->property("RunNumber").toString(), "1");
    EXPECT_NE(childOf(w, "JUG013F1"), nullptr);
}

TEST_F(MainWindow, ScreensOpenOnlyForItemsTheUserSees)
{
    StandInScreens screens;
    for (const char* f : {"IMA010F1", "IMD070F1", "CER010F1"})
        screens.add(f);
    TQVSIEXMF w;
    // Nobody logged in yet.
    EXPECT_EQ(w.openMenuItem("qv_IMD070F1"), nullptr);
    login("9");
    w.menuItem("qv_IMA010F1")->setVisible(false);  // as the login leaves it for level 9
    EXPECT_EQ(w.openMenuItem("qv_IMA010F1"), nullptr);
    w.menuItem("qv_IMA010F1")->trigger();
    EXPECT_NE(w.openMenuItem("qv_IMD070F1"), nullptr);
    // An item shown inside a hidden menu is out of reach too.
    EXPECT_TRUE(w.menuItem("qv_CER010F1")->isVisible());
    // The menu qv_CER is hidden from creation, so the item's own visible flag is not enough; the
    // menu that holds it counts too.
    EXPECT_EQ(w.openMenuItem("qv_CER010F1"), nullptr);
    // Also covers the trigger() above, which returns nothing that could be checked.
    EXPECT_EQ(screens.created["IMA010F1"], 0);
    EXPECT_EQ(screens.created["CER010F1"], 0);
}

TEST_F(MainWindow, FirstScreenOnEveryActivationByLevelAndDatabase)
{
    StandInScreens screens;
    for (const char* f : {"IMD070F1", "HEL031F1", "HEL020F1"})
        screens.add(f);
    struct Case {
        const char* level;
        const char* db;
        const char* form;  // nullptr: nothing opens
        int top;
    };
    // Level 9 gets IMD070F1. For levels 5 and A the database decides: HEL020F1 on QVSOCSC,
    // HEL031F1 on the others listed. Level 1 gets nothing.
    const Case cases[] = {{"9", "QVSOCSD", "IMD070F1", 5},  {"5", "QVSOCSD", "HEL031F1", 10},
                          {"A", "QVSOCSD", "HEL031F1", 10}, {"5", "QVSOCS", "HEL031F1", 10},
                          {"5", "QVSOCSC", "HEL020F1", 50}, {"1", "QVSOCSD", nullptr, 0}};
    for (const Case& c : cases) {
        TQVSIEXMF w;
        w.FormShow();
        // Comes after FormShow, which sets up the session, so that the level and database of the
        // case are the last values written before the activation.
        login(c.level, c.db);
        w.FormActivate();
        if (!c.form) {
            EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty()) << c.level;
            continue;
        }
        ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1) << c.level << c.db;
        QMdiSubWindow* s = childOf(w, c.form);
        ASSERT_NE(s, nullptr) << c.level << c.db;
        EXPECT_EQ(s->y(), c.top);
        // Activated again: brought forward, not opened twice.
        w.FormActivate();
        EXPECT_EQ(childCount(w, c.form), 1);
    }
}

TEST_F(MainWindow, ClosedNoticesOpenAgainOnTheNextActivation)
{
    StandInScreens screens;
    screens.add("HEL031F1");
    TQVSIEXMF w;
    w.FormShow();
    login("5");
    w.FormActivate();
    ASSERT_NE(childOf(w, "HEL031F1"), nullptr);
    childOf(w, "HEL031F1")->close();
    QApplication::processEvents();
    // processEvents() alone does not deliver deferred deletions posted at this level, so they are
    // sent explicitly; otherwise the closed sub-window could still be found.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(childOf(w, "HEL031F1"), nullptr);
    // A box of the program closing is no coming back.
    w.FormActivate();
    EXPECT_EQ(childOf(w, "HEL031F1"), nullptr);
    // Back from another program.
    w.applicationStateChanged(Qt::ApplicationInactive);
    // The pair matters: going inactive and then active is what marks a return from another
    // program, and only the next activation opens the notices again.
    w.applicationStateChanged(Qt::ApplicationActive);
    w.FormActivate();
    EXPECT_NE(childOf(w, "HEL031F1"), nullptr);
    // One creation at the first activation and one after the return; the activation in between
    // added none.
    EXPECT_EQ(screens.created["HEL031F1"], 2);
}

TEST_F(MainWindow, TheFirstScreenStaysBehindOnceTheClerkWorksElsewhere)
{
    StandInScreens screens;
    for (const char* f : {"HEL031F1", "IMD070F1", "IMD010F1"})
        screens.add(f);
    for (const char* level : {"5", "9"}) {
        SCOPED_TRACE(level);
        TQVSIEXMF w;
        w.FormShow();
        login(level);
        w.FormActivate();
        ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
        // Taken before any other screen opens, when the first screen is the only child.
        QMdiSubWindow* first = w.mdiArea()->subWindowList().front();
        ASSERT_NE(w.openMenuItem("qv_IMD010F1"), nullptr);
        QMdiSubWindow* desk = childOf(w, "IMD010F1");
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(w.mdiArea()->activeSubWindow(), desk);
        // Boxes and windows closing, and a trip to another program, activate the main window.
        w.FormActivate();
        EXPECT_EQ(w.mdiArea()->activeSubWindow(), desk);
        w.applicationStateChanged(Qt::ApplicationInactive);
        w.applicationStateChanged(Qt::ApplicationActive);
        w.FormActivate();
        EXPECT_EQ(w.mdiArea()->activeSubWindow(), desk);
        // Still the first screen and the desk: neither activation opened a further window.
        EXPECT_EQ(w.mdiArea()->subWindowList().size(), 2);
        // Its menu item still brings it forward.
        w.openMenuItem(level == QString("9") ? "qv_IMD070F1" : "qv_HEL031F1");
        EXPECT_EQ(w.mdiArea()->activeSubWindow(), first);
    }
}

TEST_F(MainWindow, ScreenThatClosesItselfTakesItsFrameAlong)
{
    StandInScreens screens;
    screens.add("IMD010F1");
    TQVSIEXMF w;
    login("5");
    QWidget* s = w.openMenuItem("qv_IMD010F1");
    ASSERT_NE(s, nullptr);
    // Closes the screen inside, not its sub-window, as a screen's own exit button would.
    s->close();
    // Several rounds, because handling one deletion may post another, here from the screen to the
    // frame around it.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
    // The closed form no longer counts as open, so its menu item can create it anew.
    EXPECT_TRUE(w.CanOpenChild("IMD010F1"));
}

TEST_F(MainWindow, CtrlRightClickOnTheBackgroundTogglesAutoJudgementForLowLevels)
{
    struct Case {
        const char* level;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        bool toggles;
    };
    // Right button, Ctrl and level 1 or 2 are needed together; each of the other rows breaks one
    // of these conditions.
    const Case cases[] = {{"2", Qt::RightButton, Qt::ControlModifier, true},
                          {"1", Qt::RightButton, Qt::ControlModifier, true},
                          {"3", Qt::RightButton, Qt::ControlModifier, false},
                          {"A", Qt::RightButton, Qt::ControlModifier, false},
                          {"2", Qt::LeftButton, Qt::ControlModifier, false},
                          {"2", Qt::RightButton, Qt::NoModifier, false}};
    for (const Case& c : cases) {
        TQVSIEXMF w;
        login(c.level);
        QAction* item = w.menuItem("qv_IMA110F1");
        // Fixes the starting state, so the result does not depend on the item's visibility at
        // creation.
        item->setVisible(false);
        w.Image1MouseDown(c.button, c.mods);
        EXPECT_EQ(item->isVisible(), c.toggles) << c.level;
        // The second press hides the item again where the first one showed it. In the other cases
        // it has stayed hidden all along, so the check holds for both.
        w.Image1MouseDown(c.button, c.mods);
        EXPECT_FALSE(item->isVisible()) << c.level;
    }
}

TEST(LocalIp, FirstIpv4OfTheHostNameOrEmpty)
{
    const QHostAddress lan("192.168.0.7"), lan2("10.0.0.2"), loop("127.0.1.1"), v6("fe80::1");
    // The first list holds the addresses of the host name, the second those of the interfaces.
    // With no IPv4 address in the first, the result is empty even though an interface has one.
    EXPECT_EQ(qvs::pickLocalIpv4({}, {lan}), "");
    EXPECT_EQ(qvs::pickLocalIpv4({v6}, {lan}), "");
    // The IPv6 entry is skipped and the first IPv4 one wins; the interfaces are not consulted when
    // the name gives a real address.
    EXPECT_EQ(qvs::pickLocalIpv4({v6, lan, lan2}, {lan2}), "192.168.0.7");
    // A name that maps to the loopback stands for the workstation's own interface.
    EXPECT_EQ(qvs::pickLocalIpv4({loop}, {QHostAddress::LocalHost, lan2}), "10.0.0.2");
    // With nothing but loopback on the interfaces too, the address of the name is kept rather than
    // an empty result.
    EXPECT_EQ(qvs::pickLocalIpv4({loop}, {QHostAddress::LocalHost}), "127.0.1.1");
    // Depends on the machine running the test, so only the form of the answer is checked: empty or
    // an IPv4 address.
    const QString ip = GetLocalIp();
    EXPECT_TRUE(ip.isEmpty() || QHostAddress(ip).protocol() == QAbstractSocket::IPv4Protocol) << ip.toStdString();
}

}  // namespace
