/*
 * Runs the shell's start against a configuration file in a temporary folder and checks what the
 * user is told, what is printed and what is left on disk. The fixture points QVS_CONFIG at that
 * file and collects the shell's messages. Tests either go through start(), which reports by
 * message, or call prepareStart() themselves to look at the error, the notice and the printed
 * text. Configuration and open databases are state of the whole process, so a test that starts
 * more than once clears both in between to act as a new process. Failures of disk and reading are
 * simulated by FullDisk and BadReads, whose effect lasts for the block that holds them.
 */
#include "app/card/CardTerminal.h"
#include "app/login/TZORLOGIN.h"
#include "app/shell/Messages.h"
#include "app/shell/Startup.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "records/master/RIMUSERMT.h"
#include "support/FullDisk.h"
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QDate>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <QFileInfo>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A start in a folder of its own: the configuration file is $QVS_CONFIG there.
class Startup : public ::testing::Test {
protected:
    // The configuration file is only named here, not created: a test that calls no write() starts
    // as a fresh machine.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        config = dir.filePath("qvs.conf");
        saved = qgetenv("QVS_CONFIG");
        qputenv("QVS_CONFIG", QFile::encodeName(config));
        qputenv("QVS_ADMIN_PASSWORD", "Start-Pass-1");
        // The sink captures this fixture, so TearDown has to take it away before the object goes.
        qvs::setMessageSink([this](qvs::MessageKind k, const QString& t) {
            kinds.push_back(k);
            texts << t;
        });
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        qputenv("QVS_CONFIG", saved);
        qunsetenv("QVS_ADMIN_PASSWORD");
        // The databases are let go before the fixture's members are destroyed, since dir then
        // removes the folder that holds their files.
        db::Databases::clear();
        qvs::Config::reset();
    }
    // Replaces the whole file, as WriteOnly truncates, and closes it on return so that the next
    // start reads all the bytes. A failed ASSERT in here leaves only this helper; the calling test
    // runs on.
    void write(const QByteArray& bytes)
    {
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A configuration whose databases are SQLite files under the data folder.
    QByteArray embedded(const QString& dataFolder) const
    {
        // The file names are relative to DataFolder: with dir/QVS the in-house database becomes
        // dir/QVS/db/inhouse.sqlite. The text has to begin with the [General] line, because two
        // tests cut exactly that line off to compare the rest.
        return "[General]\nDataFolder=" + dataFolder.toUtf8() +
               "\n[QVSOCSD]\nEngine=sqlite\nFile=db/inhouse.sqlite\n"
               "[QVSOCSC]\nEngine=sqlite\nFile=db/field.sqlite\n";
    }
    // The commented card terminal's keys as the start writes them into a file without them.
    static QByteArray cardKeys() { return card::SettingsTemplate().join(u'\n').toUtf8() + '\n'; }
    // The printed text is dropped here; what the start has to say arrives in texts and kinds
    // through the sink. Tests that need the printed text call prepareStart() with a stream of
    // their own.
    bool start()
    {
        QString printed;
        QTextStream out(&printed);
        return qvs::startUp(out);
    }

    // Each test gets a new folder, as gtest builds a new fixture object for each one; the folder
    // is deleted with it.
    QTemporaryDir dir;
    QString config;
    QByteArray saved;
    QStringList texts;
    std::vector<qvs::MessageKind> kinds;
};

TEST_F(Startup, AFreshMachineWritesItsConfigurationAndStarts)
{
    qputenv("HOME", QFile::encodeName(dir.path()));  // the written default lies under the home folder
    EXPECT_TRUE(start());
    EXPECT_TRUE(texts.isEmpty()) << texts.join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(config));
    EXPECT_TRUE(QFile::exists(dir.filePath("QVS/db/inhouse.sqlite")));
    EXPECT_TRUE(QFile::exists(dir.filePath("QVS/db/field.sqlite")));
    // Resident numbers and password hashes: readable by the owner only, from the start.
    auto mode = [](const QString& p) {
        struct stat st {};
        ::stat(QFile::encodeName(p).constData(), &st);
        // Drops the file type bits of st_mode, so that a file and a folder compare by their
        // permission digits alone.
        return st.st_mode & 0777;
    };
    EXPECT_EQ(mode(config), 0600u);
    EXPECT_EQ(mode(dir.filePath("QVS")), 0700u);
    EXPECT_EQ(mode(dir.filePath("QVS/db")), 0700u);
    EXPECT_EQ(mode(dir.filePath("QVS/db/inhouse.sqlite")), 0600u);
    EXPECT_EQ(mode(QFileInfo(config).absolutePath()), 0700u);
}

TEST_F(Startup, EveryBadStartIsShownWithFileDatabaseAndCause)
{
    // An ordinary file where the last case needs a parent folder. Creating not-a-folder/QVS then
    // fails for every account, the superuser included, which permissions alone would not achieve.
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QByteArray noise(600, '\0');
    // The fixed seed gives the same 600 bytes on every run, so a failure can be repeated.
    QRandomGenerator gen(7);
    for (char& c : noise)
        c = char(gen.bounded(256));
    const struct {
        const char* name;
        QByteArray file;
        const char* database;  // named in the message, or nullptr
        const char* cause;     // part of the cause
    } cases[] = {
        {"unknown engine", "[QVSOCSD]\nEngine=postgress\n", "QVSOCSD", "unknown engine 'postgress'"},
        {"garbled section", "[General]\nDataFolder=/tmp\n[QVSOCSC\nEngine=sqlite\n", nullptr, "line 3"},
        {"random bytes", noise, nullptr, "not a text file"},
        {"data folder cannot be written", embedded(dir.filePath("not-a-folder/QVS")), "QVSOCSD", "cannot be created"},
    };
    for (const auto& c : cases) {
        texts.clear();
        kinds.clear();
        // Without these two calls a case could meet the settings or connections of the case before
        // it.
        db::Databases::clear();
        qvs::Config::reset();
        write(c.file);
        EXPECT_FALSE(start()) << c.name;
        // Exactly one message per bad start; it is an ASSERT because the lines below index the
        // first entry.
        ASSERT_EQ(texts.size(), 1) << c.name;
        EXPECT_EQ(kinds[0], qvs::MessageKind::Error) << c.name;
        const QString& t = texts[0];
        EXPECT_TRUE(t.contains(config)) << c.name << ": " << t.toStdString();
        if (c.database) {
            EXPECT_TRUE(t.contains(QLatin1String(c.database))) << c.name << ": " << t.toStdString();
        }
        EXPECT_TRUE(t.contains(QLatin1String(c.cause))) << c.name << ": " << t.toStdString();
    }
}

TEST_F(Startup, AConfigurationNotReadWholeIsRefusedAndLeftAsItIs)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the test shim is not loaded";
    QTemporaryDir data;
    // The leading comment line alone is 403 bytes, well beyond the 100 handed to BadReads below,
    // so the file is much longer than that figure.
    const QByteArray file = "; " + QByteArray(400, '-') + "\n" + embedded(data.path());
    const struct {
        const char* name;
        std::optional<BadReads::Mode> reads;  // none: a folder in the file's place
        const char* cause;
    } cases[] = {
        {"a folder in its place", std::nullopt, "파일이 아니라 폴더입니다."},
        {"not readable", BadReads::Refused, "파일을 읽을 권한이 없습니다."},
        {"a read that fails midway", BadReads::FailMidway, "파일을 읽는 중 오류가 났습니다"},
        {"a read that ends early", BadReads::EndEarly, "파일을 끝까지 읽지 못했습니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::Databases::clear();
        qvs::Config::reset();
        // One of these two removes what the previous case left, a file or a folder, and the other
        // finds nothing to do. A leftover folder would keep write() from opening the file.
        QFile::remove(config);
        QDir(config).removeRecursively();
        if (c.reads)
            write(file);
        else
            ASSERT_TRUE(QDir().mkpath(config));
        QString printed;
        std::optional<qvs::StartupError> e;
        {
            // Built after the file is written and gone at the end of the block, so that neither
            // writing the file nor comparing it afterwards meets the simulated failure. The folder
            // case leaves it empty.
            std::optional<BadReads> bad;
            if (c.reads)
                bad.emplace(dir.path(), *c.reads, 100);
            QTextStream out(&printed);
            e = qvs::prepareStart(out);
        }
        ASSERT_TRUE(e.has_value());
        const QString message = qvs::startupMessage(*e);
        EXPECT_TRUE(message.contains(config)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.cause))) << message.toStdString();
        // Refusal must come before anything is printed, a generated password above all.
        EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
        if (c.reads) {
            QFile f(config);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // Byte for byte the same: a configuration that could not be read whole must not be
            // written back from the part that was read.
            EXPECT_EQ(f.readAll(), file);
        }
    }
}

TEST_F(Startup, AConfigurationWrittenBeforeTheFirstStartGetsItsAdministratorAndTellsIt)
{
    const QByteArray prewritten = "; written by hand\n" + embedded(dir.filePath("QVS"));
    write(prewritten);
    ASSERT_TRUE(start());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(kinds[0], qvs::MessageKind::Information);
    EXPECT_TRUE(texts[0].contains("관리자 계정을 만들었습니다")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("ID: admin"));
    EXPECT_TRUE(texts[0].contains("QVS_ADMIN_PASSWORD"));
    EXPECT_TRUE(texts[0].contains(config));
    // The file keeps its own lines; only the hash of the password is added.
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    f.close();
    // The new keys go directly below the existing [General] line, not into a second section, and
    // the comment above it stays first.
    EXPECT_TRUE(now.startsWith("; written by hand\n[General]\nAdministratorId=admin\nAdministratorPasswordHash=\"$argon2id$"))
        << now.toStdString();
    // The card terminal's keys follow the file's own lines, commented out, as on a fresh machine.
    EXPECT_TRUE(now.endsWith(embedded(dir.filePath("QVS")).mid(sizeof("[General]\n") - 1) + "\n" + cardKeys()))
        << now.toStdString();
    EXPECT_FALSE(now.contains("Start-Pass-1"));

    // The administrator logs in with the password given.
    G_UserId.clear();
    // An empty handler is in place while the login runs; it is taken away again after the window's
    // block.
    TZORLOGIN::setApplicationEnd([] {});
    {
        TQVSIEXMF win;
        win.FormShow();
        TZORLOGIN* login = win.createLogin();
        login->FormShow();
        login->findChild<QLineEdit*>("ed_userid")->setText("admin");
        // Typed in lower case although the password was given as Start-Pass-1: the login has to
        // accept it regardless of case. The user ID likewise goes in as admin and comes out as
        // ADMIN.
        login->findChild<QLineEdit*>("ed_userpw")->setText("start-pass-1");
        login->bbt_loginClick();
        EXPECT_EQ(G_UserId, "ADMIN");
        EXPECT_EQ(G_UserName, "관리자");
    }
    TZORLOGIN::setApplicationEnd({});
    G_UserId.clear();

    // A later start adds nothing and says nothing.
    texts.clear();
    db::Databases::clear();
    qvs::Config::reset();
    ASSERT_TRUE(start());
    EXPECT_TRUE(texts.isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Equality with the earlier bytes shows that the second start wrote neither another hash nor
    // another copy of the card terminal's keys.
    EXPECT_EQ(f.readAll(), now);
}

TEST_F(Startup, NoAdministratorIsAddedWhileTheUserTableHasUsers)
{
    qunsetenv("QVS_ADMIN_PASSWORD");
    // Appends a second [General] section with an empty AdministratorId, so the file names no
    // administrator and only the user in the table keeps the start from adding one.
    write(embedded(dir.filePath("QVS")) + "[General]\nAdministratorId=\n");
    // The user table of the login's database holds one user.
    QString printed;
    {
        QTextStream out(&printed);
        // The order matters: the databases are set up from the loaded configuration, and G_DbName
        // then picks the one that RIMUSERMT works on. All of it is undone at the end of the block
        // so that the start begins from nothing.
        qvs::Config::load(config);
        db::Databases::loadFromConfig();
        G_DbName = "QVSOCSD";
        RIMUSERMT().Insert({.USERID = "U1", .USERNM = "직원", .PASSWD = "pw", .USERLV = "5", .USETYP = "Y"});
        G_DbName.clear();
        db::Databases::clear();
        qvs::Config::reset();
    }
    ASSERT_TRUE(start());
    EXPECT_TRUE(texts.isEmpty());
    qvs::Config::load(config);
    // The configuration is loaded afresh from disk, so this looks at what the start left in the
    // file.
    EXPECT_TRUE(qvs::Config::value("AdministratorPasswordHash").isEmpty());
    EXPECT_TRUE(G_DbName.isEmpty());  // the start leaves the session's settings to the main window

    // Without users, a generated password is printed once and the notice says where to look.
    db::Databases::clear();
    qvs::Config::reset();
    {
        qvs::Config::load(config);
        db::Databases::loadFromConfig();
        G_DbName = "QVSOCSD";
        // U1 was the only user, so the table is empty again and the next start has to add an
        // administrator.
        RIMUSERMT().Delete("U1");
        G_DbName.clear();
        db::Databases::clear();
        qvs::Config::reset();
    }
    QString notice;
    {
        QTextStream out(&printed);
        ASSERT_FALSE(qvs::prepareStart(out, &notice).has_value());
    }
    // Takes the text after the first ", password " up to the next blank: from "x, password abc y"
    // it gets "abc". If nothing was printed the result is empty and the length check below stops
    // the test.
    const QString password = printed.section(", password ", 1).section(' ', 0, 0);
    ASSERT_EQ(password.size(), 16) << printed.toStdString();
    EXPECT_TRUE(notice.contains("터미널")) << notice.toStdString();
    // The notice only points to the terminal; the password itself must not appear in it.
    EXPECT_FALSE(notice.contains(password));
    EXPECT_EQ(qvs::Config::value("AdministratorId"), "admin");
    // Ties the two outputs together: the password printed is the one whose hash went into the
    // configuration.
    EXPECT_TRUE(RIMUSERMT::VerifyPassword(password, qvs::Config::value("AdministratorPasswordHash")));
}

TEST_F(Startup, ReadOnlyDatabaseIsRefusedAtStart)
{
    write(embedded(dir.filePath("QVS")));
    // The file has to exist before it is made read-only, and the connections are closed before its
    // permissions change, so that the next start opens it anew.
    ASSERT_TRUE(start());  // creates the databases
    db::Databases::clear();
    const QString file = dir.filePath("QVS/db/inhouse.sqlite");
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    QString message;
    // Permission bits do not hold the superuser back, so under that account the same start would
    // succeed and test nothing.
    if (geteuid() != 0) {
        QTextStream out(&message);
        const auto e = qvs::prepareStart(out);
        ASSERT_TRUE(e.has_value());
        message = qvs::startupMessage(*e);
    } else {
        // The superuser writes any file: the start runs as an ordinary account in a child.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther |
                                              QFileDevice::ExeOther);
        // The child's account is neither owner nor, by this setup, given group rights, so it needs
        // the rights of others on every folder down to the database. With those open, the
        // read-only database file is what stands in the way.
        for (const char* sub : {"QVS", "QVS/db"})
            QFile::setPermissions(dir.filePath(sub), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                         QFileDevice::WriteOther | QFileDevice::ExeOther);
        QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child leaves by _exit on every path. A normal return would carry on with the tests
        // in a second process and run the fixture's destructor, which deletes the folder the
        // parent still uses.
        if (pid == 0) {
            close(pipefd[0]);
            // The group goes first, because after setuid the process no longer has the right to
            // change it. Exit code 3 tells the parent that this step failed.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
            QString text;
            QTextStream out(&text);
            const auto e = qvs::prepareStart(out);
            // Both parts travel through one pipe, split by a marker line, so the parent can check
            // the box's text and the details separately. A start that wrongly succeeds sends
            // "started", which fails the checks below.
            const QByteArray bytes =
                e ? (qvs::startupMessage(*e) + "\n--details--\n" + e->details).toUtf8() : QByteArray("started");
            (void)!::write(pipefd[1], bytes.constData(), size_t(bytes.size()));
            _exit(0);
        }
        // The parent's copy of the write end must be closed, or the read loop would never see the
        // end of the data.
        close(pipefd[1]);
        QByteArray got;
        char buf[4096];
        ssize_t n;
        // Reads to the end before waiting for the child; the other way round, a child blocked on a
        // full pipe would never exit.
        while ((n = read(pipefd[0], buf, sizeof buf)) > 0)
            got.append(buf, n);
        close(pipefd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not drop its rights";
        message = QString::fromUtf8(got);
    }
    EXPECT_TRUE(message.contains("QVSOCSD")) << message.toStdString();
    // The engine's words are under the details, not in the box's text.
    EXPECT_TRUE(message.section("--details--", 1).contains("read-only")) << message.toStdString();
    EXPECT_FALSE(message.section("--details--", 0, 0).contains("read-only")) << message.toStdString();
    EXPECT_TRUE(message.contains(config)) << message.toStdString();
}

TEST_F(Startup, ANearlyFullDiskKeepsAConfigurationWithoutAdministratorWholeAndSaysSo)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    qunsetenv("QVS_ADMIN_PASSWORD");  // a generated password, which must not be shown for a file not written
    QTemporaryDir data;  // the databases lie on another disk
    QByteArray before = "; the site's own notes\n";
    // Each line adds 73 bytes to the first 23, so the loop stops after 82 lines at 6009 bytes.
    // That is more than the 4096 bytes free in the first case, so a complete new copy cannot fit.
    while (before.size() < 6000)
        before += "; " + QByteArray(70, '-') + "\n";
    before += embedded(data.path());
    write(before);
    const struct {
        const char* name;
        qint64 freeBytes;
        bool syncFails;
        const char* cause;
    } cases[] = {
        {"4 KB free, the file is larger", 4096, false, "디스크에 남은 공간이 없습니다."},
        {"no room even for the lock file", 0, false, "잠금 파일"},
        {"room, but the sync fails", 1 << 20, true, "디스크에 남은 공간이 없습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::Databases::clear();
        qvs::Config::reset();
        QString printed, notice;
        std::optional<qvs::StartupError> e;
        {
            // The limit covers only the configuration's folder and ends with the block; the
            // databases lie in data, outside it.
            FullDisk full(dir.path(), c.freeBytes, c.syncFails);
            QTextStream out(&printed);
            e = qvs::prepareStart(out, &notice);
        }
        ASSERT_TRUE(e.has_value());
        const QString message = qvs::startupMessage(*e);
        EXPECT_TRUE(message.contains(config)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.cause))) << message.toStdString();
        // An administrator that could not be saved must not be announced, neither in the notice
        // nor by a printed password that would open nothing.
        EXPECT_TRUE(notice.isEmpty());
        EXPECT_FALSE(printed.contains("password")) << printed.toStdString();
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        // Hidden files are listed too, so a lock file or a half-written copy left behind by the
        // failed start would show up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"qvs.conf"});
    }

    // With room again the administrator is added, the file's own lines kept.
    db::Databases::clear();
    qvs::Config::reset();
    QString printed, notice;
    {
        QTextStream out(&printed);
        ASSERT_FALSE(qvs::prepareStart(out, &notice).has_value());
    }
    EXPECT_TRUE(printed.contains(", password ")) << printed.toStdString();
    // The failed starts printed into strings of their own; this one must give the password exactly
    // once.
    EXPECT_EQ(printed.count(", password "), 1);
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    EXPECT_TRUE(after.startsWith(before.left(before.indexOf("[General]"))));
    EXPECT_TRUE(after.contains("AdministratorPasswordHash=\"$argon2id$"));
    // sizeof counts the closing zero of the literal, so 11 - 1 = 10 bytes are cut: the [General]
    // line with its line break. What remains must follow the inserted keys unchanged, then a blank
    // line and the card terminal's keys.
    EXPECT_TRUE(after.endsWith(embedded(data.path()).mid(sizeof("[General]\n") - 1) + "\n" + cardKeys()))
        << after.right(200).toStdString();
}

TEST_F(Startup, AFreshMachineOnAFullDiskWritesNoConfigurationAndShowsNoPassword)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    qunsetenv("QVS_ADMIN_PASSWORD");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    QString printed;
    std::optional<qvs::StartupError> e;
    {
        FullDisk full(dir.path(), 200);
        QTextStream out(&printed);
        e = qvs::prepareStart(out);
    }
    // Put back before the first ASSERT, which could otherwise leave the test with HOME still
    // changed.
    qputenv("HOME", home);
    ASSERT_TRUE(e.has_value());
    EXPECT_FALSE(QFile::exists(config));
    EXPECT_FALSE(printed.contains(", password ")) << printed.toStdString();
    // With no file to begin with, the folder must be empty afterwards, without even a hidden
    // remainder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // The box says why in Korean; the system's own line is under its details.
    const QString message = qvs::startupMessage(*e);
    EXPECT_TRUE(message.contains("디스크에 남은 공간이 없습니다.")) << message.toStdString();
    EXPECT_FALSE(message.contains("No space")) << message.toStdString();
    EXPECT_TRUE(e->details.contains("No space left on device")) << e->details.toStdString();
    EXPECT_FALSE(printed.contains("No space")) << printed.toStdString();
}

// A start whose cause is in the engine's or the system's words: the box shows a
// Korean cause and keeps those words under its details.
TEST_F(Startup, ACauseInTheSystemsWordsGoesUnderTheDetails)
{
    QString text, details;
    // This sink receives the box's text and its details separately, where the fixture's sink gets
    // a single text.
    qvs::setDetailedMessageSink([&](qvs::MessageKind, const QString& t, const QString& d) {
        text = t;
        details = d;
    });
    write("[QVSOCSD]\nEngine=postgress\n");
    EXPECT_FALSE(start());
    // The sink refers to the two local strings, so it is removed before the test ends.
    qvs::setDetailedMessageSink({});
    EXPECT_TRUE(text.contains(config)) << text.toStdString();
    EXPECT_TRUE(text.contains("원인: 설정 파일이나 데이터베이스를 확인해야 합니다.")) << text.toStdString();
    EXPECT_FALSE(text.contains("postgress")) << text.toStdString();
    EXPECT_TRUE(details.contains("unknown engine 'postgress'")) << details.toStdString();
}

// The README's backup of the embedded database while the program runs, and its putting back once the
// program has ended: the copy holds what was saved before it (in the write-ahead log still), nothing after.
TEST_F(Startup, TheReadmesEmbeddedBackupTakesTheRunningProgramsSavesAndPutsThemBack)
{
    if (QStandardPaths::findExecutable("sqlite3").isEmpty()) {
        // On the build server a missing sqlite3 is a failure, since a skip there would go
        // unnoticed; elsewhere the test is skipped.
        if (!qEnvironmentVariable("CI").isEmpty())
            FAIL() << "the program sqlite3 (Debian package sqlite3) is missing";
        GTEST_SKIP() << "needs the program sqlite3";
    }
    QFile readme(QStringLiteral(QVS_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // The commands are picked out of the README by how their lines begin, so the test runs the
    // very text a user would copy. The counts below stop it when a line is added, removed or
    // begins differently.
    QStringList backup, restore;
    for (const QString& line : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        if (line.startsWith("umask 077 && mkdir -p ~/QVS-backup") || line.startsWith("sqlite3 ~/QVS"))
            backup << line;
        else if (line.startsWith("cd ~/QVS/db && "))
            restore << line;
    }
    ASSERT_EQ(backup.size(), 4) << backup.join(u'\n').toStdString();
    ASSERT_EQ(restore.size(), 2) << restore.join(u'\n').toStdString();
    const QString home = dir.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    // HOME points into the test's folder, so the README's ~ never reaches the real home. With -e,
    // bash stops at the first failing line and the exit code reports it; the standard output is
    // returned for checking.
    const auto shell = [&](const QString& lines) {
        QProcess p;
        QProcessEnvironment env = WithoutFullDiskShim();
        env.insert("HOME", home);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home);
        p.start("bash", {"-e", "-c", lines});
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0) << lines.toStdString() << "\n" << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    // Also selects the in-house database and leaves it selected: the inserts below depend on
    // users() having been called first.
    const auto users = [] {
        G_DbName = "QVSOCSD";
        return RIMUSERMT().CountUsers();
    };

    write(embedded(home + "/QVS"));
    ASSERT_TRUE(start());
    const int before = users();
    RIMUSERMT().Insert({.USERID = "NURSE1", .USERNM = "간호사", .PASSWD = "desk-pw-7", .USERLV = "5", .USETYP = "Y"});
    // The log file exists while the connection is open, so the backup has to cope with saves that
    // may not yet be in the main file.
    EXPECT_TRUE(QFile::exists(home + "/QVS/db/inhouse.sqlite-wal")) << "the program runs in write-ahead mode";
    // While it runs: the copies, the in-house one checked.
    EXPECT_EQ(shell(backup.join(u'\n')).trimmed(), "ok");
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    // Qt's permission flags use one hex digit per class, so 0x0077 covers the group and all
    // others; zero means that neither has any right to the copy.
    for (const char* db : {"inhouse", "field"})
        EXPECT_EQ(QFile::permissions(home + "/QVS-backup/" + db + "-" + day + ".sqlite") & 0x0077, 0) << db;
    // Saved after the copy was taken, so this user must be missing once the copy is put back.
    RIMUSERMT().Insert({.USERID = "NURSE2", .USERNM = "간호사", .PASSWD = "desk-pw-8", .USERLV = "5", .USETYP = "Y"});
    EXPECT_EQ(users(), before + 2);

    // Ended, put back from that day's copy, started again.
    db::Databases::clear();
    QString lines = restore.join(u'\n');
    // The README shows a sample date in the file name; it is replaced by the day of the copy just
    // made.
    lines.replace(QRegularExpression("inhouse-\\d{4}-\\d{2}-\\d{2}\\.sqlite"), "inhouse-" + day + ".sqlite");
    shell(lines);
    // The database in use before is kept aside in the replaced folder, not overwritten.
    EXPECT_TRUE(QFile::exists(home + "/QVS/db/replaced/inhouse.sqlite"));
    EXPECT_EQ(QFile::permissions(home + "/QVS/db/inhouse.sqlite") & 0x0077, 0);
    texts.clear();
    ASSERT_TRUE(start());
    // Starting from 1 user, the program had 3 before it ended and has 2 now: NURSE1 came back with
    // the copy, NURSE2 did not.
    EXPECT_EQ(users(), before + 1);
    EXPECT_TRUE(texts.isEmpty()) << texts.join("\n").toStdString();
}

}  // namespace
