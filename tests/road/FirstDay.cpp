/*
 * Drives a whole working day through the main window's own controls: a fresh configuration and
 * fake outside services are set up, then numbered steps open screens, type, click and check what
 * is shown. `walkTo` is the spine, running the steps in enum order and closing the screens after
 * each, so a later step builds on what earlier ones saved. The remaining functions are the steps'
 * shared hands, finding combo items, tree nodes and grid rows by their text and firing the signals
 * a user's click would. Windows that block are answered by handlers registered beforehand, with a
 * polling timer to end any left open.
 */
#include "road/FirstDay.h"

#include <functional>

#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Presentation.h"
#include "app/shell/Application.h"
#include "app/shell/Messages.h"
#include "records/master/SystemCodes.h"

#include <functional>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QFont>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QStatusBar>
#include <QTreeWidget>
#include <iostream>
#include <QTreeWidgetItemIterator>

namespace road {

void FirstDay::SetUp()
{
    DbTest::SetUp();
    // Returning here leaves `main` and the other owned objects null, which is why `TearDown` tests
    // `main` before closing screens.
    if (!ready())
        return;
    // The first start: the program's own code rows in both databases, nothing else.
    for (const QString& name : {QStringLiteral("QVSOCSD"), QStringLiteral("QVSOCSC")})
        FillSystemCodes(db::Databases::session(name), {QStringLiteral("IMOCODMT")});
    // Filled in the member order of `Examinee`; `kind` is not listed and so keeps its default, 일반.
    who = {QStringLiteral("홍길동"), QStringLiteral("800101-1234567"), QStringLiteral("12345678901"), true,
           {{QStringLiteral("HB001"), QStringLiteral("128")}, {QStringLiteral("L3001"), QStringLiteral("-0.5")}}};
    today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    year = today.left(4);

    // The configuration the README gives: a data folder, the card terminal's test
    // mode and the administrator account the first start writes.
    dataFolder = dir_->filePath(QStringLiteral("QVS"));
    QDir().mkpath(dataFolder);
    const QString conf = dir_->filePath(QStringLiteral("qvs.conf"));
    QFile f(conf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[General]\nDataFolder=%1\nAdministratorId=ADMIN\n\n[Card]\nMode=test\n")
                .arg(dataFolder)
                .toUtf8());
    // Closing flushes the buffered text to disk; loading the path while the file is still open
    // could read it empty or cut short.
    f.close();
    qvs::Config::reset();
    qvs::Config::load(conf);

    // Both sinks are handed pointers to this fixture's own string lists, so the lists have to
    // outlive them.
    messageSink = std::make_unique<drive::MessageSink>(&messages);
    questionSink = std::make_unique<drive::QuestionSink>(&questions);
    // No printer on this workstation.
    printers = std::make_unique<drive::FakePrinters>();
    printers->none = true;
    urls = std::make_unique<drive::OpenedUrls>();

    // Logged in as the administrator.
    G_UserId = QStringLiteral("ADMIN");
    G_UserName = QStringLiteral("관리자");
    G_UserLevel = QStringLiteral("1");
    // A window nobody answers would stop the walk: after a while it is named and closed.
    watchdog = std::make_unique<QTimer>();
    // The steps sit blocked inside a modal window's own event loop, but timers still fire there,
    // so this callback can end a window the step itself cannot reach.
    QObject::connect(watchdog.get(), &QTimer::timeout, [this] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            modalSince = {};
            return;
        }
        // A window not seen on the previous ticks starts its own wait, so several dialogs in a row
        // do not add up to one timeout. `modalSeen` is a `QPointer` and turns null when its window
        // is deleted, so a new window at the same address is not taken for the old one.
        if (modalSeen != w) {
            modalSeen = w;
            modalSince.start();
            return;
        }
        // Counted from the first tick that saw the window: at one tick per 50 ms, about 80 ticks
        // pass before it is reported and closed.
        if (modalSince.elapsed() < 4000)
            return;
        QString text = w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w))
            text += QStringLiteral(": ") + box->text();
        unanswered << text;
        ADD_FAILURE() << "a window left unanswered: " << text.toStdString();
        // `reject` ends a dialog's `exec` with the rejected result, so the blocked caller carries
        // on as if the user had cancelled.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
    // Started before the main window is built, so a modal window opened during its construction is
    // covered too.
    watchdog->start(50);
    // As the program starts: Korean dates and texts, date edits that take typed
    // digits; once in the process, as there.
    static const bool presented = (qvs::installPresentation(*qApp), qvs::installDateRefusal(), true);
    (void)presented;
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS")) {
        // Dressed as the program dresses itself: its fonts.
        qvs::installKoreanFonts();
        QFont font(QStringLiteral("굴림체"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }
    // Built after the configuration, sinks, fakes and login globals, so whatever its constructor
    // reads or calls finds them in place.
    main = std::make_unique<TQVSIEXMF>();
    main->resize(1600, 1000);
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
        main->showMaximized();
    else
        main->show();
}

void FirstDay::TearDown()
{
    if (main)
        closeScreens();
    // The main window goes first, while the watchdog, sinks and fakes still exist, so anything its
    // destruction triggers still meets them rather than real services.
    main.reset();
    watchdog.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    urls.reset();
    printers.reset();
    questionSink.reset();
    messageSink.reset();
    qvs::Config::reset();
    DbTest::TearDown();
}

QWidget* FirstDay::open(const QString& item)
{
    // The checks are `EXPECT_` because the fatal `ASSERT_` forms only compile in functions
    // returning void. The caller therefore may receive null and has to cope with it.
    QAction* a = main->menuItem(item);
    EXPECT_TRUE(a && a->isEnabled()) << item.toStdString() << " is not built or not enabled";
    QWidget* w = main->openMenuItem(item);
    EXPECT_NE(w, nullptr) << item.toStdString();
    QApplication::processEvents();
    return w;
}

void FirstDay::closeScreens()
{
    main->mdiArea()->closeAllSubWindows();
    // Qt does not run `deleteLater` requests in a plain `processEvents` outside an event loop, so
    // they are sent explicitly; otherwise closed screens could linger and be found by the next
    // step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void FirstDay::choose(QComboBox* combo, const QString& text)
{
    ASSERT_NE(combo, nullptr);
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).contains(text)) {
            combo->setCurrentIndex(i);
            // `setCurrentIndex` emits only the index-changed signals; `activated` is reserved for
            // user choices, so handlers connected to it would not run without this.
            emit combo->activated(i);
            return;
        }
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    ADD_FAILURE() << combo->objectName().toStdString() << " has no item " << text.toStdString() << " among "
                  << items.join(" / ").toStdString();
}

void FirstDay::choose(QWidget* in, const QString& name, const QString& text)
{
    choose(drive::get<QComboBox>(in, name), text);
}

void FirstDay::shot(const QString& name, QWidget* window)
{
    // An unset variable reads as empty, so in an ordinary run each call ends here and costs
    // nothing.
    const QString folder = qEnvironmentVariable("QVS_ROAD_SHOTS");
    if (folder.isEmpty())
        return;
    if (window) {
        window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return;
    }
    QElapsedTimer painted;
    painted.start();
    // Events are pumped for 300 ms, in slices of at most 50 ms, so pending paints reach the
    // display before the screen is captured. `grab` above renders the widget directly and needs no
    // such wait.
    while (painted.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QString FirstDay::status(QWidget* w, const QString& name)
{
    // A status bar of that name wins over a label; a null widget, or one with neither, gives an
    // empty string.
    if (auto* bar = w ? w->findChild<QStatusBar*>(name) : nullptr)
        return bar->currentMessage();
    if (auto* label = w ? w->findChild<QLabel*>(name) : nullptr)
        return label->text();
    return {};
}

QStringList FirstDay::rows(const StringGrid* grid, const QList<int>& cols)
{
    QStringList out;
    // Row 0 is the heading. A null grid yields an empty list instead of crashing, so the caller's
    // comparison fails with a readable message.
    for (int r = 1; grid && r < grid->rowCount(); ++r) {
        QStringList cells;
        bool any = false;
        for (int c : cols) {
            cells << grid->cells(c, r).trimmed();
            any = any || !cells.back().isEmpty();
        }
        // One filled cell is enough to keep a row, and blanks keep their place: cells "A1" and ""
        // become "A1|", while two blanks drop the row.
        if (any)
            out << cells.join(u'|');
    }
    return out;
}

QTreeWidgetItem* FirstDay::pickNode(QTreeWidget* tree, const QString& text)
{
    QStringList nodes;
    for (QTreeWidgetItemIterator it(tree); tree && *it; ++it) {
        nodes << (*it)->text(0).trimmed();
        // The first match in tree order wins, so a short text may stop at an earlier node that
        // merely contains it.
        if (nodes.back() == text || nodes.back().contains(text)) {
            tree->setCurrentItem(*it);
            // Selecting an item in code does not emit `itemClicked`, so the signal is raised by
            // hand for handlers that listen to clicks.
            emit tree->itemClicked(*it, 0);
            QApplication::processEvents();
            return *it;
        }
    }
    ADD_FAILURE() << "no node " << text.toStdString() << " among " << nodes.join(" / ").toStdString();
    return nullptr;
}

int FirstDay::clickRow(StringGrid* grid, int col, const QString& value, int clickCol)
{
    // Only a row above 0 counts as found, since 0 is the heading. A negative `clickCol` means the
    // click lands in the searched column itself.
    const int row = drive::rowWith(grid, col, value);
    EXPECT_GT(row, 0) << "no row " << value.toStdString() << " in " << (grid ? grid->objectName().toStdString() : "");
    if (row > 0) {
        grid->scrollToItem(grid->item(row, clickCol < 0 ? col : clickCol));
        drive::clickCell(grid, row, clickCol < 0 ? col : clickCol);
        QApplication::processEvents();
    }
    // Returned even when nothing was found, so the caller can tell by a value of 0 or less.
    return row;
}

void FirstDay::pickInSearch(QWidget* dialog, const QString& code, const QString& text)
{
    if (!text.isEmpty())
        drive::type(dialog, "ed_search", text);
    drive::click(dialog, "bbt_Select");
    auto* grid = drive::get<StringGrid>(dialog, "AdvStringGrid1");
    int row = -1;
    // Both loops also test `row < 0`, so the search ends at the first row whose trimmed cell in
    // columns 0 to 2 equals the code exactly.
    for (int r = 1; grid && r < grid->rowCount() && row < 0; ++r)
        for (int c = 0; c < 3 && row < 0; ++c)
            if (grid->cells(c, r).trimmed() == code)
                row = r;
    if (row < 0) {
        ADD_FAILURE() << "the search window lists no " << code.toStdString() << ": "
                      << rows(grid, {0, 1, 2}).join(" / ").toStdString();
        // The window is closed on failure too, so the step goes on instead of waiting for the
        // watchdog.
        drive::click(dialog, "bbt_exit");
        return;
    }
    // A click on the row takes it and closes the window.
    grid->scrollToItem(grid->item(row, 1));
    drive::clickCell(grid, row, 1);
    QApplication::processEvents();
    // The dialog is read after it has closed, so the caller must pass one that closing does not
    // delete.
    EXPECT_FALSE(dialog->isVisible()) << "the search window stays open after the row's click";
}

void FirstDay::walkTo(Step last)
{
    // Plain calls rather than member pointers: gcc 12's UndefinedBehaviorSanitizer
    // checks an index of a member-pointer call against a slot it never wrote.
    const std::function<void()> steps[] = {
        [this] { registerCodes(); },     [this] { registerItems(); },   [this] { registerPackage(); },
        [this] { registerWorkplace(); }, [this] { registerFindings(); }, [this] { reserveAndReceive(); },
        [this] { addPersonalItem(); },   [this] { takePayments(); },    [this] { enterResults(); },
        [this] { judge(); },             [this] { printReport(); },     [this] { billWorkplace(); },
        [this] { closeDay(); },          [this] { claimInsurer(); },    [this] { writeTransmission(); }};
    // The enum value is the index into `steps`, so both lists must keep the same order and length.
    // `Payments` is 7, so `walkTo(Payments)` runs entries 0 to 7, from `registerCodes` to
    // `takePayments`.
    for (int s = 0; s <= int(last); ++s) {
        SCOPED_TRACE(::testing::Message() << "step " << s);
        steps[s]();
        closeScreens();
        if (HasFatalFailure() || qEnvironmentVariableIsSet("QVS_ROAD_TRACE"))
            std::cerr << "step " << s << (HasFatalFailure() ? " stopped the walk" : " done") << "\n";
        // A failed `ASSERT_` returns only from the function it stands in, so the loop has to ask
        // for it. Non-fatal `EXPECT_` failures let the walk go on.
        if (HasFatalFailure())
            return;
    }
}

// Reads the tree's top level without adding anything, unlike `addCodes`, which can create two of
// the groups itself and so would hide their absence.
QStringList FirstDay::codeGroups()
{
    QWidget* s = open(QStringLiteral("qv_IMA010F1"));
    QStringList groups;
    auto* tree = s ? drive::get<QTreeWidget>(s, "TreeView1") : nullptr;
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        groups << tree->topLevelItem(i)->text(0).trimmed();
    closeScreens();
    return groups;
}

// 코드 > 기초코드: a group clicked in the tree, 저장 pressed, each code typed in the
// code window and saved (the window stays for the next one), 종료.
void FirstDay::addCodes(QWidget* screen, const QString& group, const QList<Code>& codes)
{
    auto* tree = drive::get<QTreeWidget>(screen, "TreeView1");
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* node = nullptr;
    QStringList groups;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        groups << tree->topLevelItem(i)->text(0).trimmed();
        // The loop does not stop at a match, because `groups` has to hold all the names for the
        // failure message further down.
        if (groups.back() == group)
            node = tree->topLevelItem(i);
    }
    // A group the tree does not list yet is added through the group panel (the
    // right click on the tree), as the road could only be walked before; the case
    // HiddenGroupsAreInTheTree names the fault.
    static const QHash<QString, QString> devGroups = {{QStringLiteral("검사묶음"), QStringLiteral("EPG")},
                                                      {QStringLiteral("판정코드"), QStringLiteral("JGC")}};
    // Only the two groups in the table can be created this way; any other missing name goes on to
    // the assertion. The tree is searched again afterwards, since the first pass could not have
    // met the new node.
    if (!node && devGroups.contains(group)) {
        drive::type(screen, "ed_dtlcod", devGroups.value(group));
        drive::type(screen, "ed_dtlnme", group);
        drive::click(screen, "bbt_insert2");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0).trimmed() == group)
                node = tree->topLevelItem(i);
    }
    ASSERT_NE(node, nullptr) << "no group " << group.toStdString() << " in the tree: "
                             << groups.join(" / ").toStdString();
    tree->setCurrentItem(node);
    emit tree->itemClicked(node, 0);
    QStringList saved;
    // Registered before the button is pressed, because the click blocks while the code window is
    // open. Capturing by reference works as the locals live until this function returns. If no
    // window opens, `saved` stays empty and the comparison below fails.
    drive::onNextModal([&](QWidget* w) {
        for (const Code& c : codes) {
            drive::type(w, "ed_dtlcod", c.code);
            drive::type(w, "ed_dtlnme", c.name);
            drive::type(w, "ed_dtltyp", c.type);
            drive::click(w, "bbt_save");
            // Read after each save, since the same window serves the next code and its status line
            // is replaced.
            saved << status(w);
        }
        drive::click(w, "bbt_exit");
    });
    drive::click(screen, "bbt_insert");
    QStringList expected;
    for (const Code& c : codes)
        expected << c.code + u' ' + c.name + QStringLiteral(" 자료가 저장 되었습니다.");
    // Comparing whole lists checks the order and number of saves as well as the text: code "01"
    // named "A" must give "01 A 자료가 저장 되었습니다."
    EXPECT_EQ(saved, expected) << group.toStdString();
    // The group's list shows the new codes.
    const QStringList listed = rows(drive::get<StringGrid>(screen, "AdvStringGrid1"), {1, 2});
    for (const Code& c : codes)
        EXPECT_TRUE(listed.contains(c.code + u'|' + c.name)) << group.toStdString() << " " << c.code.toStdString();
}

}  // namespace road
