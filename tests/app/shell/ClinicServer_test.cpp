// A clinic's own PostgreSQL server, as the README's server section sets it up:
// scripts/server-db.sh makes the database, the first workstation's first start
// creates the tables, a second workstation logs in as a user made by the first.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include "app/login/TZORLOGIN.h"
#include "app/shell/Messages.h"
#include "app/shell/Startup.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/db/Databases.h"
#include "platform/db/Query.h"
#include "records/master/RIMUSERMT.h"
#include "support/FullDisk.h"
#include "support/WorkstationZone.h"

namespace {

struct CommandRun {
    int code = -1;
    QString out, err;
};

// Warnings of the program's message log, while the value lives.
struct CapturedWarnings {
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    QtMessageHandler previous;
    CapturedWarnings()
    {
        lines().clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                lines() << text;
        });
    }
    ~CapturedWarnings() { qInstallMessageHandler(previous); }
};

// Whether a SCRAM-SHA-256 verifier ("SCRAM-SHA-256$<iterations>:<salt>$<stored key>:<server key>") is
// that of the password.
bool verifierOf(const QString& verifier, const QByteArray& password)
{
    static const QRegularExpression form(QStringLiteral("^SCRAM-SHA-256\\$(\\d+):([^$]+)\\$([^:]+):(.+)$"));
    const QRegularExpressionMatch m = form.match(verifier);
    if (!m.hasMatch())
        return false;
    const QByteArray salted = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password, QByteArray::fromBase64(m.captured(2).toLatin1()), m.captured(1).toInt(), 32);
    const QByteArray clientKey = QMessageAuthenticationCode::hash("Client Key", salted, QCryptographicHash::Sha256);
    return QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256).toBase64() == m.captured(3).toLatin1();
}

class ClinicServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString conninfo = qEnvironmentVariable("QVS_TEST_PG");
        if (conninfo.isEmpty()) {
            if (!qEnvironmentVariable("CI").isEmpty())
                FAIL() << "QVS_TEST_PG is not set: the test command starts the PostgreSQL server";
            GTEST_SKIP() << "no PostgreSQL test server (set QVS_TEST_PG)";
        }
        // The administrator's connection: the test server's host, port and user.
        for (const QString& part : conninfo.split(u' ', Qt::SkipEmptyParts)) {
            const QString key = part.section(u'=', 0, 0), value = part.section(u'=', 1);
            if (key == QLatin1String("host"))
                host = value;
            else if (key == QLatin1String("port"))
                port = value;
            else if (key == QLatin1String("user"))
                adminUser = value;
        }
        prepare();
    }
    void prepare()
    {
        // Names of this run only: tests run side by side on the one server.
        suffix = QStringLiteral("%1_%2").arg(getpid()).arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        ASSERT_TRUE(dir.isValid());
        savedConfig = qgetenv("QVS_CONFIG");
        qputenv("QVS_DB_PASSWORD", "Clinic pw \"1\"");
        qputenv("QVS_ADMIN_PASSWORD", "First-Admin-1");
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { boxes << t; });
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        G_UserId.clear();
        db::Databases::clear();
        // The machine's clock again for the tests after these.
        qvs::setClockOffset(0);
        qvs::setClockZone({});
        qvs::Config::reset();
        qputenv("QVS_CONFIG", savedConfig);
        qunsetenv("QVS_DB_PASSWORD");
        qunsetenv("QVS_ADMIN_PASSWORD");
        for (const QString& d : databases)
            admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(d));
        for (const QString& r : roles)
            admin(QStringLiteral("DROP ROLE IF EXISTS %1").arg(r));
    }

    QString name(const char* what)
    {
        return QStringLiteral("qvs_%1_%2").arg(QLatin1String(what), suffix);
    }
    // A statement as the server's administrator; its rows as "a|b" lines.
    QString admin(const QString& sql, const QString& database = QStringLiteral("postgres"))
    {
        QProcess p;
        p.setProcessEnvironment(WithoutFullDiskShim());
        const QStringList psql = {"psql", "-X", "-w", "-q", "-At", "-v", "ON_ERROR_STOP=1", "-h", host, "-p", port,
                                  "-U", adminUser, "-d", database, "-c", sql};
        const QStringList command = asAdmin + psql;
        p.start(command.first(), command.mid(1));
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0) << sql.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    CommandRun serverDb(const QString& database, const QString& role, const QStringList& more = {})
    {
        databases << database;
        roles << role;
        QProcess p;
        p.setProcessEnvironment(WithoutFullDiskShim());
        p.setProgram(QStringLiteral(QVS_SOURCE_DIR "/scripts/server-db.sh"));
        // The workstations of these tests reach the server as the command does (its socket).
        p.setArguments(QStringList{"--host", host, "--port", port, "--admin-user", adminUser, "--config-host", host,
                                   "--database", database, "--role", role} +
                       more);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start();
        p.waitForFinished(120000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    // A workstation's start on its own configuration file.
    std::optional<qvs::StartupError> start(const QString& config, QString* notice, QString* printed = nullptr,
                                           QList<qvs::FailureText>* warnings = nullptr)
    {
        db::Databases::clear();
        qvs::Config::reset();
        qputenv("QVS_CONFIG", QFile::encodeName(config));
        QString out;
        QTextStream stream(&out);
        auto e = qvs::prepareStart(stream, notice, warnings);
        stream.flush();
        if (printed)
            *printed = out;
        return e;
    }
    // The first workstation: the printed sections, CreateSchema=true for its first start.
    void startFirstWorkstation(const QString& config, const QByteArray& sections, QString* notice)
    {
        QByteArray text = "[General]\nDataFolder=" + QFile::encodeName(config + ".data") + "\n\n" + sections;
        text.replace("[QVSOCSD]\n",
                     "[QVSOCSD]\nCreateSchema=true    ; the first workstation's first start (and a new version's), then removed\n");
        write(config, text);
        const auto e = start(config, notice);
        ASSERT_FALSE(e.has_value()) << qvs::startupMessage(*e).toStdString();
    }
    // A program of the server's tools, as the README runs it.
    static CommandRun tool(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        p.setProcessEnvironment(WithoutFullDiskShim());
        p.start(program, arguments);
        p.waitForFinished(120000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The login window of a started workstation; the user it let in, or empty.
    static QString logIn(const QString& id, const QString& password)
    {
        G_UserId.clear();
        TZORLOGIN::setApplicationEnd([] {});
        {
            TQVSIEXMF win;
            win.FormShow();
            TZORLOGIN* login = win.createLogin();
            login->FormShow();
            login->findChild<QLineEdit*>("ed_userid")->setText(id);
            login->findChild<QLineEdit*>("ed_userpw")->setText(password);
            login->bbt_loginClick();
        }
        TZORLOGIN::setApplicationEnd({});
        return G_UserId;
    }

    QTemporaryDir dir;
    QString host = QStringLiteral("localhost"), port = QStringLiteral("5432"), adminUser = QStringLiteral("postgres");
    QStringList asAdmin;  // the command in front of psql that makes it the server's administrator
    QString suffix;
    QStringList databases, roles, boxes;
    QByteArray savedConfig;
};

TEST_F(ClinicServer, TheCommandMakesWhatTheProgramNeedsTellsASecondRunAndRefusesAnotherCtype)
{
    const QString database = name("db"), role = name("role");
    const CommandRun first = serverDb(database, role);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    for (const QString& line : QStringList{"[QVSOCSD]", "[QVSOCS]", "Engine=postgresql", "PasswordEnv=QVS_DB_PASSWORD"})
        EXPECT_TRUE(first.out.contains(line)) << line.toStdString() << " in\n" << first.out.toStdString();
    EXPECT_TRUE(first.out.contains("Database=" + database + "\n"));
    EXPECT_TRUE(first.out.contains("User=" + role + "\n"));
    EXPECT_FALSE((first.out + first.err).contains("Clinic pw")) << "the password is never printed";
    EXPECT_EQ(admin("SELECT pg_encoding_to_char(encoding), datcollate, datctype, pg_get_userbyid(datdba),"
                    " has_database_privilege('public', datname, 'CONNECT') FROM pg_database WHERE datname = '" +
                    database + "'"),
              "UTF8|C|C.UTF-8|" + role + "|f");
    EXPECT_EQ(admin("SELECT extname FROM pg_extension WHERE extname = 'pg_trgm'", database), "pg_trgm");
    // The role's password reached the server as a verifier only, of the password given whole (blanks and
    // quotes); the role has no right beyond its database.
    EXPECT_EQ(admin("SELECT rolsuper, rolcreatedb, rolcreaterole FROM pg_authid WHERE rolname = '" + role + "'"),
              "f|f|f");
    EXPECT_TRUE(verifierOf(admin("SELECT rolpassword FROM pg_authid WHERE rolname = '" + role + "'"),
                           qgetenv("QVS_DB_PASSWORD")));

    const CommandRun second = serverDb(database, role);
    EXPECT_EQ(second.code, 0) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains("already made as the program needs it")) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains("password is left as it is")) << second.err.toStdString();
    EXPECT_EQ(second.out, first.out);

    // The database's time zone: Asia/Seoul when none is given, kept by a later run, another when given;
    // a name that is none refused before anything is made.
    const auto zoneOf = [&](const QString& db) {
        return admin(
            "SELECT array_to_string(setconfig, ',') FROM pg_db_role_setting s JOIN pg_database d ON d.oid = "
            "s.setdatabase WHERE d.datname = '" +
            db + "' AND s.setrole = 0");
    };
    EXPECT_EQ(zoneOf(database), "TimeZone=Asia/Seoul");
    EXPECT_TRUE(first.err.contains("dates its work in the time zone Asia/Seoul")) << first.err.toStdString();
    const CommandRun berlin = serverDb(database, role, {"--time-zone", "Europe/Berlin"});
    EXPECT_EQ(berlin.code, 0) << berlin.err.toStdString();
    EXPECT_TRUE(berlin.err.contains("was Asia/Seoul and is now Europe/Berlin")) << berlin.err.toStdString();
    EXPECT_EQ(zoneOf(database), "TimeZone=Europe/Berlin");
    const CommandRun kept = serverDb(database, role);
    EXPECT_TRUE(kept.err.contains("already made as the program needs it")) << kept.err.toStdString();
    EXPECT_EQ(zoneOf(database), "TimeZone=Europe/Berlin");
    const QString zoneless = name("zoneless");
    for (const char* bad : {"Mars/Olympus", "Asia/Seoul'; DROP DATABASE postgres; --"}) {
        const CommandRun refused = serverDb(zoneless, role, {"--time-zone", bad});
        EXPECT_EQ(refused.code, 1) << bad;
        EXPECT_TRUE(refused.err.contains("time zone")) << refused.err.toStdString();
        EXPECT_EQ(admin("SELECT COUNT(*) FROM pg_database WHERE datname = '" + zoneless + "'"), "0");
    }

    // A database made with the server's defaults: refused in words, nothing made.
    const QString plain = name("plain"), newRole = name("other");
    databases << plain;
    admin("CREATE DATABASE " + plain + " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'");
    const CommandRun refused = serverDb(plain, newRole);
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains("exists on") && refused.err.contains("LC_CTYPE 'C'") &&
                refused.err.contains("nothing was done"))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(admin("SELECT COUNT(*) FROM pg_roles WHERE rolname = '" + newRole + "'"), "0");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM pg_extension", plain), "1") << "only plpgsql";

    // Another role's database of the right locale is not taken over.
    const QString others = name("others");
    databases << others;
    admin("CREATE DATABASE " + others + " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'");
    const CommandRun taken = serverDb(others, role);
    EXPECT_EQ(taken.code, 1);
    EXPECT_TRUE(taken.err.contains("owned by the role " + adminUser + ", not by " + role)) << taken.err.toStdString();
    EXPECT_EQ(admin("SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = '" + others + "'"), adminUser);

    // A name that is no plain identifier never reaches a statement.
    const CommandRun badName = serverDb("qvs; DROP DATABASE postgres", role);
    EXPECT_NE(badName.code, 0);
    EXPECT_TRUE(badName.err.contains("is not usable")) << badName.err.toStdString();
    databases.removeLast();
}

TEST_F(ClinicServer, TheFirstWorkstationCreatesTheSchemaAndASecondLogsInAsAUserItMade)
{
    const QString database = name("db"), role = name("role");
    const CommandRun made = serverDb(database, role);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    const QByteArray sections = made.out.toUtf8();
    const CapturedWarnings warnings;

    const QString first = dir.filePath("first.conf");
    QString notice;
    startFirstWorkstation(first, sections, &notice);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(notice.contains("관리자 계정을 만들었습니다")) << notice.toStdString();
    EXPECT_EQ(admin("SELECT to_regclass('public.imusermt') IS NOT NULL", database), "t");
    EXPECT_NE(admin("SELECT COUNT(*) FROM public.imocodmt", database), "0") << "the program's own codes";
    EXPECT_TRUE(read(first).contains("\n[Card]\n") && read(first).contains("\n;VanHost=van.example\n"))
        << read(first).toStdString();
    ASSERT_EQ(logIn("admin", "first-admin-1"), "ADMIN");
    // The administrator makes a user (코드 > 사용자정보 stores it so).
    G_DbName = "QVSOCSD";
    RIMUSERMT().Insert({.USERID = "NURSE1", .USERNM = "간호사", .PASSWD = "desk-pw-7", .USERLV = "5", .USETYP = "Y"});

    // The second workstation: the same sections as printed, no administrator lines.
    const QString second = dir.filePath("second.conf");
    const QByteArray secondText = "[General]\nDataFolder=" + QFile::encodeName(dir.filePath("second")) + "\n\n" + sections;
    write(second, secondText);
    qputenv("QVS_ADMIN_PASSWORD", "Second-Admin-2");
    notice.clear();
    QString printed;
    // Its program clock a day off the server's before the start, its machine in another zone than the
    // database's: the start sets both to the server's, the day, the time shown and the edit stamps.
    qvs::setClockOffset(-24LL * 60 * 60 * 1000);
    std::optional<qvs::StartupError> e;
    {
        const WorkstationZone own("America/Los_Angeles");
        e = start(second, &notice, &printed);
        ASSERT_FALSE(e.has_value()) << qvs::startupMessage(*e).toStdString();
        const qint64 server =
            admin("SELECT CAST(FLOOR(EXTRACT(EPOCH FROM clock_timestamp()) * 1000) AS BIGINT)", database).toLongLong();
        EXPECT_LT(std::abs(QDateTime::currentMSecsSinceEpoch() + qvs::clockOffset() - server), 5000);
        EXPECT_EQ(qvs::now().offsetFromUtc(), 9 * 3600);
        // As the server tells its own time on the database (its session in the database's zone).
        const QString seoul = admin("SELECT to_char(clock_timestamp(), 'YYYYMMDD HH24MI')", database);
        const QString stamp = db::auditStamp().left(13);
        EXPECT_TRUE(stamp == seoul ||
                    stamp == QDateTime::fromString(seoul, "yyyyMMdd HHmm").addSecs(60).toString("yyyyMMdd HHmm"))
            << stamp.toStdString() << " " << seoul.toStdString();
        const QDate day = QDate::fromString(stamp.left(8), "yyyyMMdd");
        EXPECT_TRUE(qvs::today() == day || qvs::today() == day.addDays(1)) << stamp.toStdString();
    }
    EXPECT_TRUE(notice.isEmpty()) << "the server has users: no administrator of its own";
    EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
    const QByteArray now = read(second);
    EXPECT_TRUE(now.startsWith(secondText + "\n[Card]\n")) << now.toStdString();
    EXPECT_FALSE(now.contains("AdministratorPasswordHash"));
    EXPECT_EQ(logIn("nurse1", "desk-pw-7"), "NURSE1");
    EXPECT_EQ(G_UserName, "간호사");
    EXPECT_TRUE(logIn("admin", "second-admin-2").isEmpty());
    EXPECT_EQ(boxes.size(), 1) << "the refusal";
    boxes.clear();

    // The administrator's two lines copied from the first workstation let it in here too.
    QByteArray adminLines;
    for (const QByteArray& line : read(first).split('\n'))
        if (line.startsWith("AdministratorId=") || line.startsWith("AdministratorPasswordHash="))
            adminLines += line + '\n';
    QByteArray withAdmin = now;
    withAdmin.insert(now.indexOf('\n') + 1, adminLines);
    write(second, withAdmin);
    e = start(second, &notice);
    ASSERT_FALSE(e.has_value());
    EXPECT_EQ(logIn("admin", "first-admin-1"), "ADMIN");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("\n").toStdString();
    EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join("\n").toStdString();
}

TEST_F(ClinicServer, ABackupRestoresIntoADatabaseOfTheCommandWithEveryRow)
{
    const QString database = name("db"), role = name("role"), check = name("check");
    const CommandRun made = serverDb(database, role);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    QString notice;
    startFirstWorkstation(dir.filePath("first.conf"), made.out.toUtf8(), &notice);
    if (HasFatalFailure())
        return;
    G_DbName = "QVSOCSD";
    RIMUSERMT().Insert({.USERID = "NURSE1", .USERNM = "간호사", .PASSWD = "desk-pw-7", .USERLV = "5", .USETYP = "Y"});
    db::Databases::clear();

    // The README's commands, as the clinic's role.
    const QString dump = dir.filePath("qvsocs.dump");
    const CommandRun dumped = tool("pg_dump", {"-h", host, "-p", port, "-U", role, "-Fc", "-f", dump, database});
    ASSERT_EQ(dumped.code, 0) << dumped.err.toStdString();
    ASSERT_EQ(serverDb(check, role).code, 0);
    const CommandRun restored = tool("pg_restore", {"-h", host, "-p", port, "-U", role, "-d", check, "--no-owner",
                                                    "--no-comments", "--exit-on-error", "--single-transaction", dump});
    ASSERT_EQ(restored.code, 0) << restored.err.toStdString();
    const QString rows = "SELECT table_name, (xpath('/row/n/text()', query_to_xml(format('SELECT COUNT(*) AS n FROM %I',"
                         " table_name), false, true, '')))[1]::text FROM information_schema.tables"
                         " WHERE table_schema = 'public' ORDER BY 1";
    const QString before = admin(rows, database), after = admin(rows, check);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(after.contains("\nimusermt|1\n")) << after.toStdString();

    // A workstation on the restored database: its user logs in.
    const QString config = dir.filePath("restored.conf");
    write(config, "[General]\nDataFolder=" + QFile::encodeName(dir.filePath("restored")) + "\n\n" +
                      made.out.toUtf8().replace("Database=" + database.toUtf8() + "\n", "Database=" + check.toUtf8() + "\n"));
    const auto e = start(config, &notice);
    ASSERT_FALSE(e.has_value()) << qvs::startupMessage(*e).toStdString();
    EXPECT_EQ(logIn("nurse1", "desk-pw-7"), "NURSE1");
}

TEST_F(ClinicServer, AStartOnADatabaseWhoseCtypeMissesHangulSaysSoOnce)
{
    // Made with the server's defaults, not with the command; reached as the administrator.
    const QString plain = name("plain");
    databases << plain;
    admin("CREATE DATABASE " + plain + " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'");
    admin("ALTER DATABASE " + plain + " SET timezone TO 'Asia/Seoul'");  // only the ctype is wrong
    const QString config = dir.filePath("qvs.conf");
    write(config, "[General]\nDataFolder=" + QFile::encodeName(dir.filePath("data")) +
                      "\n[QVSOCSD]\nEngine=postgresql\nCreateSchema=true\nHost=" + host.toUtf8() + "\nPort=" +
                      port.toUtf8() + "\nDatabase=" + plain.toUtf8() + "\nUser=" + adminUser.toUtf8() + "\n");
    const CapturedWarnings warnings;
    QList<std::pair<QString, QString>> told;
    qvs::setDetailedMessageSink([&](qvs::MessageKind kind, const QString& text, const QString& details) {
        if (kind != qvs::MessageKind::Information)  // the administrator added on this first start
            told.append({text, details});
    });
    db::Databases::clear();
    qvs::Config::reset();
    qputenv("QVS_CONFIG", QFile::encodeName(config));
    QString out;
    QTextStream stream(&out);
    const bool started = qvs::startUp(stream);
    qvs::setDetailedMessageSink({});
    ASSERT_TRUE(started);
    ASSERT_EQ(warnings.lines().size(), 1) << warnings.lines().join("\n").toStdString();
    const QString& w = warnings.lines().front();
    EXPECT_TRUE(w.contains("QVSOCSD") && w.contains(plain) && w.contains("LC_CTYPE 'C'") &&
                w.contains("/usr/share/qvs/server-db.sh"))
        << w.toStdString();
    // The administrator reads it once in the program, in Korean, the server's words under details;
    // the searches still find the rows, without their index.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].first.contains("이름 검색") && told[0].first.contains("/usr/share/qvs/server-db.sh"))
        << told[0].first.toStdString();
    EXPECT_EQ(told[0].second, w);
}

// A database made before the server command set a time zone takes the server's: every start says so,
// in a box and on the error output, until the command, run again, gives it the clinic's.
TEST_F(ClinicServer, AStartOnADatabaseWithoutAZoneOfItsOwnSaysSoUntilTheCommandGivesItOne)
{
    const QString database = name("db"), role = name("role");
    const CommandRun made = serverDb(database, role);
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    QString notice;
    startFirstWorkstation(dir.filePath("first.conf"), made.out.toUtf8(), &notice);
    if (HasFatalFailure())
        return;
    admin("ALTER DATABASE " + database + " RESET timezone");
    const QString serverZone = admin("SHOW TimeZone", database);
    ASSERT_FALSE(serverZone.isEmpty());
    ASSERT_NE(serverZone, "Asia/Seoul") << "the test server's own zone is the one a zoneless database shows";

    const CapturedWarnings warnings;
    QList<std::pair<QString, QString>> told;
    qvs::setDetailedMessageSink([&](qvs::MessageKind, const QString& text, const QString& details) {
        told.append({text, details});
    });
    db::Databases::clear();
    qvs::Config::reset();
    QString out;
    QTextStream stream(&out);
    const bool started = qvs::startUp(stream);
    qvs::setDetailedMessageSink({});
    ASSERT_TRUE(started);
    ASSERT_EQ(warnings.lines().size(), 1) << warnings.lines().join("\n").toStdString();
    const QString& w = warnings.lines().front();
    EXPECT_TRUE(w.contains(database) && w.contains("no time zone of its own") && w.contains(serverZone) &&
                w.contains("/usr/share/qvs/server-db.sh"))
        << w.toStdString();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].first.contains("시간대가 정해져 있지 않아") && told[0].first.contains(serverZone) &&
                told[0].first.contains(qvs::now().toString("yyyy-MM-dd ")) &&
                told[0].first.contains("/usr/share/qvs/server-db.sh"))
        << told[0].first.toStdString();
    EXPECT_EQ(told[0].second, w);
    // The day and time it takes are the server's zone's, as the box says.
    EXPECT_EQ(qvs::now().offsetFromUtc(),
              QTimeZone(serverZone.toUtf8()).offsetFromUtc(QDateTime::currentDateTimeUtc()));

    // The command run again gives it the clinic's zone and says what it did; the next start is silent.
    const CommandRun again = serverDb(database, role);
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains("had no time zone of its own (its sessions took the server's, " + serverZone +
                                   ") and now has Asia/Seoul"))
        << again.err.toStdString();
    EXPECT_EQ(again.out, made.out);
    QList<qvs::FailureText> left;
    const auto e = start(dir.filePath("first.conf"), &notice, nullptr, &left);
    ASSERT_FALSE(e.has_value()) << qvs::startupMessage(*e).toStdString();
    EXPECT_TRUE(left.isEmpty()) << left.value(0).details.toStdString();
    EXPECT_EQ(qvs::now().offsetFromUtc(), 9 * 3600);
    EXPECT_EQ(warnings.lines().size(), 1);
}

// A cluster made as Debian makes one: the role postgres has no password and logs in by peer on the
// socket, every other login over TCP by password (scram-sha-256), TLS on with the server's own
// certificate, the server's zone UTC, known to postgresql-common's tools (pg_lsclusters,
// pg_backupcluster) by a configuration folder of its own (PG_CLUSTER_CONF_ROOT). The README's server
// section, command by command. Needs root (runuser) and the server's binaries; fsync off and one
// small cluster keep it to seconds.
class DebianCluster : public ClinicServer {
protected:
    void SetUp() override
    {
        const passwd* pg = getpwnam("postgres");
        QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        version = versions.isEmpty() ? QString() : versions.last();
        bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
        if (getuid() != 0 || !pg || !QFile::exists(bin + "/initdb") || QStandardPaths::findExecutable("openssl").isEmpty() ||
            QStandardPaths::findExecutable("runuser").isEmpty()) {
            if (!qEnvironmentVariable("CI").isEmpty() && getuid() == 0)
                FAIL() << "the PostgreSQL server's binaries, openssl or the user postgres are missing";
            GTEST_SKIP() << "needs root, the user postgres, runuser, openssl and the PostgreSQL server's binaries";
        }
        prepare();
        asAdmin = {"runuser", "-u", "postgres", "--"};
        ASSERT_TRUE(cluster.isValid());
        ASSERT_EQ(::chown(QFile::encodeName(cluster.path()).constData(), pg->pw_uid, pg->pw_gid), 0);
        const QString data = cluster.filePath("data"), sockets = cluster.filePath("run");
        ASSERT_TRUE(QDir().mkpath(sockets));
        ASSERT_EQ(::chown(QFile::encodeName(sockets).constData(), pg->pw_uid, pg->pw_gid), 0);
        CommandRun r = asPostgres({bin + "/initdb", "-D", data, "-U", "postgres", "-E", "UTF8", "--locale=C.UTF-8",
                                   "--auth-local=peer", "--auth-host=scram-sha-256", "--no-sync"});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        // Debian's own lines of pg_hba.conf.
        write(data + "/pg_hba.conf", "local all postgres peer\nlocal all all peer\n"
                                     "host all all 127.0.0.1/32 scram-sha-256\nhost all all ::1/128 scram-sha-256\n");
        // The server's certificate for the name the workstations use, its own authority.
        r = tool("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                             "-days", "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost",
                             "-keyout", data + "/server.key", "-out", data + "/server.crt"});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        for (const char* f : {"/server.key", "/server.crt"})
            ASSERT_EQ(::chown(QFile::encodeName(data + f).constData(), pg->pw_uid, pg->pw_gid), 0);
        QFile::setPermissions(data + "/server.key", QFile::ReadOwner | QFile::WriteOwner);
        rootCert = dir.filePath("root.crt");
        ASSERT_TRUE(QFile::copy(data + "/server.crt", rootCert));
        {
            QTcpServer probe;  // a free port
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
            port = QString::number(probe.serverPort());
        }
        r = asPostgres({bin + "/pg_ctl", "-D", data, "-l", cluster.filePath("server.log"), "-w", "-t", "60", "-o",
                        "-p " + port + " -k " + sockets +
                            " -c listen_addresses=127.0.0.1 -c ssl=on -c timezone=UTC -c fsync=off"
                            " -c synchronous_commit=off -c full_page_writes=off",
                        "start"});
        ASSERT_EQ(r.code, 0) << r.err.toStdString() << read(cluster.filePath("server.log")).toStdString();
        started = true;
        host = sockets;
        // The cluster as postgresql-common knows one: /etc/postgresql/<version>/<name>/ of its own.
        clusterName = QStringLiteral("qvs_") + suffix;
        const QString etc = cluster.filePath("etc"), conf = etc + "/" + version + "/" + clusterName;
        ASSERT_TRUE(QDir().mkpath(conf));
        write(conf + "/postgresql.conf",
              QStringLiteral("data_directory = '%1'\nport = %2\nunix_socket_directories = '%3'\n")
                  .arg(data, port, sockets)
                  .toUtf8());
        ASSERT_EQ(asPostgres({"true"}).code, 0);
        for (const QString& d : {etc, etc + "/" + version, conf, conf + "/postgresql.conf"})
            ASSERT_EQ(::chown(QFile::encodeName(d).constData(), pg->pw_uid, pg->pw_gid), 0);
        qputenv("PG_CLUSTER_CONF_ROOT", QFile::encodeName(etc));
        hadBackupRoot = QFileInfo::exists(kBackupRoot);
        backups = kBackupRoot + "/" + version + "-" + clusterName;
    }
    void TearDown() override
    {
        if (!started) {
            ClinicServer::TearDown();
            return;
        }
        databases.clear();  // the cluster goes as a whole
        roles.clear();
        ClinicServer::TearDown();
        asPostgres({bin + "/pg_ctl", "-D", cluster.filePath("data"), "-m", "immediate", "stop"});
        qunsetenv("PG_CLUSTER_CONF_ROOT");
        // The dumps of this cluster, and the backups' folder when the test made it.
        QDir(backups).removeRecursively();
        if (!hadBackupRoot)
            QDir().rmdir(kBackupRoot);
    }
    // The README's lines that begin so (after a "cd <folder> && ", in parentheses or not), with this
    // cluster's names in place of the README's: its socket folder, the server's name, the databases, the
    // role, the dump. The port is none of them: every line takes it from PGPORT, as the README exports it.
    // `folders` gets each line's folder: the checkout for /opt/qvs, empty without a cd.
    QStringList readmeLines(const QString& start, QStringList* folders = nullptr)
    {
        QStringList out;
        static const QRegularExpression cd(QStringLiteral("^\\(?cd (\\S+) && (.*?)\\)?$"));
        for (QString line : QString::fromUtf8(read(QStringLiteral(QVS_SOURCE_DIR "/README.md"))).split(u'\n')) {
            QString folder;
            if (const QRegularExpressionMatch m = cd.match(line); m.hasMatch()) {
                folder = m.captured(1) == QLatin1String("/opt/qvs") ? QStringLiteral(QVS_SOURCE_DIR) : m.captured(1);
                line = m.captured(2);
            }
            if (!line.startsWith(start))
                continue;
            if (folders)
                *folders << folder;
            out << substituted(line);
        }
        return out;
    }
    // A README line with this cluster's names in place of the README's.
    QString substituted(QString line) const
    {
        // The cluster's version and name, and the units' folder of this test.
        line.replace(QStringLiteral("15-main"), version + "-" + clusterName);
        line.replace(QStringLiteral("15 main"), version + " " + clusterName);
        line.replace(QStringLiteral("/etc/systemd/system/"), units + "/");
        // The package's copy of the checkout's script.
        line.replace(QStringLiteral("/usr/share/qvs/server-db.sh"),
                     QStringLiteral(QVS_SOURCE_DIR "/scripts/server-db.sh"));
        line.replace(QStringLiteral("/var/run/postgresql"), host);
        line.replace(QRegularExpression(QStringLiteral("\\bdb\\.example\\b")), QStringLiteral("localhost"));
        line.replace(QRegularExpression(QStringLiteral("\\bqvsocs_check\\b")), check);
        line.replace(QRegularExpression(QStringLiteral("(--role|-U) qvsocs\\b")), QStringLiteral("\\1 ") + role);
        line.replace(QRegularExpression(QStringLiteral("\\bqvsocs\\b")), database);  // the dump qvsocs.dump too
        return line;
    }
    // The README's commands quoted in its text (`...`) that begin so, with this cluster's names.
    QStringList readmeQuoted(const QString& start) const
    {
        QStringList out;
        const QString text = QString::fromUtf8(read(QStringLiteral(QVS_SOURCE_DIR "/README.md")));
        static const QRegularExpression quoted(QStringLiteral("`([^`\\n]+)`"));
        for (const QRegularExpressionMatch& m : quoted.globalMatch(text))
            if (m.captured(1).startsWith(start))
                out << substituted(m.captured(1));
        return out;
    }
    // The same lines as commands of plain words.
    QList<QStringList> readmeCommands(const QString& start, QStringList* folders = nullptr)
    {
        QList<QStringList> out;
        for (const QString& line : readmeLines(start, folders))
            out << line.split(u' ', Qt::SkipEmptyParts);
        return out;
    }
    // Lines of shell as root, the README's PGPORT exported.
    CommandRun shell(const QString& lines, const QString& folder) { return run({"bash", "-c", lines}, folder); }
    CommandRun run(const QStringList& command, const QString& folder = QStringLiteral(QVS_SOURCE_DIR))
    {
        QProcess p;
        QProcessEnvironment env = WithoutFullDiskShim();
        env.insert("PGPASSWORD", qEnvironmentVariable("QVS_DB_PASSWORD"));  // the role's commands, as ~/.pgpass would
        env.insert("PGPORT", port);                                         // as step 1 exports it, this cluster's port
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder);
        p.setStandardInputFile(QProcess::nullDevice());
        // The backup's umask, as the README sets it before pg_dump.
        p.start(QStringLiteral("sh"), QStringList{"-c", "umask 077 && exec \"$0\" \"$@\""} + command);
        p.waitForFinished(120000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    static CommandRun asPostgres(const QStringList& command, const QString& folder = QStringLiteral("/"))
    {
        QProcess p;
        p.setProcessEnvironment(WithoutFullDiskShim());
        p.setWorkingDirectory(folder);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral("runuser"), QStringList{"-u", "postgres", "--"} + command);
        p.waitForFinished(120000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    // The README's command run in the checkout as the system user postgres.
    CommandRun serverDbAsPostgres(const QStringList& arguments)
    {
        return asPostgres(QStringList{"scripts/server-db.sh"} + arguments, QStringLiteral(QVS_SOURCE_DIR));
    }
    // A unit of postgresql-common's as systemd runs its service: its Environment as the drop-ins of
    // `units` leave it, each ExecStartPre and ExecStart with the instance's name, a "+" one as root,
    // the others as its User.
    CommandRun runUnit(const QString& unit, const QString& instance)
    {
        QHash<QString, QString> environment;
        QString user;
        QStringList commands;
        QStringList files{QStringLiteral("/lib/systemd/system/") + unit};
        const QString named = QString(unit).replace(u'@', u'@' + instance);
        for (const QFileInfo& f : QDir(units + "/" + named + ".d").entryInfoList({"*.conf"}, QDir::Files, QDir::Name))
            files << f.filePath();
        for (const QString& file : files) {
            const QByteArray text = read(file);
            EXPECT_FALSE(text.isEmpty()) << file.toStdString();
            for (QString line : QString::fromUtf8(text).split(u'\n')) {
                line = line.trimmed();
                static const QRegularExpression env(QStringLiteral("^Environment=\"?([A-Z_]+)=([^\"]*)\"?$"));
                if (const QRegularExpressionMatch m = env.match(line); m.hasMatch())
                    environment[m.captured(1)] = m.captured(2);
                else if (line.startsWith("User="))
                    user = line.mid(5);
                else if (line.startsWith("ExecStartPre=") || line.startsWith("ExecStart="))
                    commands << line.section(u'=', 1);
            }
        }
        CommandRun all{0, {}, {}};
        for (QString command : commands) {
            const bool asRoot = command.startsWith(u'+');
            if (asRoot)
                command = command.mid(1);
            command.replace(QStringLiteral("%i"), instance).replace(QStringLiteral("%I"), instance);
            for (auto it = environment.cbegin(); it != environment.cend(); ++it)
                command.replace("$" + it.key(), it.value());
            QStringList words = command.split(u' ', Qt::SkipEmptyParts);
            if (!asRoot && !user.isEmpty())
                words = QStringList{"runuser", "-u", user, "--"} + words;
            const CommandRun r = run(words, QStringLiteral("/"));
            all.out += r.out;
            all.err += r.err;
            if (r.code != 0)
                return {r.code, all.out, all.err + "\n(" + command + ")"};
        }
        EXPECT_FALSE(commands.isEmpty()) << unit.toStdString();
        return all;
    }
    // The complete dumps of this cluster, oldest first.
    QStringList dumpFolders() const
    {
        QStringList out;
        for (const QFileInfo& f : QDir(backups).entryInfoList({"*.dump"}, QDir::Dirs, QDir::Name))
            if (QFileInfo::exists(f.filePath() + "/status"))
                out << f.fileName();
        return out;
    }
    // Waits for the next second: a dump's folder is named by its second.
    static void nextSecond()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QThread::msleep(ulong(1000 - now % 1000 + 50));
    }

    inline static const QString kBackupRoot = QStringLiteral("/var/backups/postgresql");
    QTemporaryDir cluster{QStringLiteral("/tmp/qvs-debian-XXXXXX")};
    QString version, clusterName, backups, bin, rootCert, database, role, check;
    QString units = dir.filePath("systemd");  // /etc/systemd/system of the README's lines
    bool started = false, hadBackupRoot = true;
};

TEST_F(DebianCluster, TheReadmesCommandsMakeTheDatabaseTheWorkstationsAndABackupThatRestores)
{
    database = name("db");
    role = name("role");
    check = name("check");
    const QList<QStringList> made = readmeCommands("runuser -u postgres -- /usr/share/qvs/server-db.sh");
    ASSERT_EQ(made.size(), 3) << "steps 1, 6 and 7";
    const QStringList create = made[0], restoreTarget = made[1];
    ASSERT_TRUE(restoreTarget.contains("--restore"));
    const QStringList restores = readmeLines("pg_restore "), newest = readmeLines("dump=");
    ASSERT_EQ(restores.size(), 1);
    ASSERT_EQ(newest.size(), 1);
    // The port is named once, in step 1, and no line names another.
    EXPECT_EQ(readmeLines("export PGPORT=").size(), 1);
    for (const QString& start : QStringList{"psql ", "pg_restore ", "diff ", "runuser "})
        for (const QString& line : readmeLines(start))
            EXPECT_FALSE(line.contains(" -p ") || line.contains("--port")) << line.toStdString();
    ASSERT_NE(port, "5432");

    // As the server's administrator over TCP: Debian's postgres has no password. Refused, with the way.
    CommandRun r = tool(QStringLiteral(QVS_SOURCE_DIR "/scripts/server-db.sh"),
                        {"--host", "localhost", "--port", port, "--admin-user", "postgres", "--database", database,
                         "--role", role});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("no password supplied") && r.err.contains("runuser -u postgres --") &&
                r.err.contains("--host /var/run/postgresql"))
        << r.err.toStdString();
    // Through the socket the sections would name a folder: the workstations' name is asked for.
    r = serverDbAsPostgres({"--host", host, "--port", port, "--database", database, "--role", role});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("give --config-host")) << r.err.toStdString();

    // Step 1, as root in the checkout.
    r = run(create);
    ASSERT_EQ(r.code, 0) << create.join(' ').toStdString() << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("\nHost=localhost\nPort=" + port + "\n")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("dates its work in the time zone Asia/Seoul")) << r.err.toStdString();
    // Step 4: the server offers TLS.
    const QStringList ssl = readmeQuoted("runuser -u postgres -- psql -h /var/run/postgresql -Atc 'SHOW ssl;'");
    ASSERT_EQ(ssl.size(), 1);
    const CommandRun shown = shell(ssl[0], QStringLiteral("/tmp"));
    EXPECT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.out.trimmed(), "on");
    EXPECT_TRUE(r.out.contains("\nSslMode=require ")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("adds CreateSchema=true")) << r.err.toStdString();
    EXPECT_EQ(admin("SELECT datctype || ' ' || pg_get_userbyid(datdba) FROM pg_database WHERE datname = '" + database + "'"),
              "C.UTF-8 " + role);

    // The first workstation over TCP, the server's certificate checked against root.crt and its name (step 4).
    qputenv("PGSSLROOTCERT", QFile::encodeName(rootCert));
    QByteArray sections = r.out.toUtf8();
    sections.replace(QByteArray("SslMode=require "), QByteArray("SslMode=verify-full ; "));
    QString notice;
    startFirstWorkstation(dir.filePath("first.conf"), sections, &notice);
    qunsetenv("PGSSLROOTCERT");
    if (HasFatalFailure())
        return;
    ASSERT_EQ(logIn("admin", "first-admin-1"), "ADMIN");
    EXPECT_NE(admin("SELECT COUNT(*) FROM pg_stat_ssl JOIN pg_stat_activity USING (pid) WHERE ssl AND usename = '" +
                    role + "'"),
              "0");
    G_DbName = "QVSOCSD";
    RIMUSERMT().Insert({.USERID = "NURSE1", .USERNM = "간호사", .PASSWD = "desk-pw-7", .USERLV = "5", .USETYP = "Y"});
    db::Databases::clear();

    // Step 6: postgresql-common's dump unit, out of the box weekly keeping 3, made nightly keeping a week
    // by the README's drop-ins, then run as systemd runs its service.
    const QString instance = version + "-" + clusterName;
    EXPECT_TRUE(read("/lib/systemd/system/pg_dump@.timer").contains("\nOnCalendar=weekly\n"));
    EXPECT_TRUE(read("/lib/systemd/system/pg_dump@.service").contains("\nEnvironment=\"KEEP=3\"\n"));
    QStringList dropIns = readmeLines("mkdir -p /etc/systemd/system/pg_dump@");
    dropIns << readmeLines("printf '[Timer]") << readmeLines("printf '[Service]");
    ASSERT_EQ(dropIns.size(), 3);
    r = shell(dropIns.join(u'\n'), dir.path());
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QByteArray timer = read(units + "/pg_dump@" + instance + ".timer.d/nightly.conf");
    EXPECT_TRUE(timer.startsWith("[Timer]\nOnCalendar=\nOnCalendar=")) << timer.toStdString();
    if (!QStandardPaths::findExecutable("systemd-analyze").isEmpty()) {
        const QString when = QString::fromUtf8(timer).section(u'\n', 2, 2).section(u'=', 1);
        const CommandRun calendar = tool("systemd-analyze", {"calendar", when});
        EXPECT_EQ(calendar.code, 0) << calendar.err.toStdString();
        EXPECT_TRUE(calendar.out.contains("Normalized form: *-*-* 01:00:00")) << calendar.out.toStdString();
    }
    r = runUnit("pg_dump@.service", instance);
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    QStringList kept = dumpFolders();
    ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    const QString first = kept[0];
    // Every examinee's resident number: for the user postgres and its group only.
    for (const QString& path : {backups, backups + "/" + first, backups + "/" + first + "/" + database + ".dump"}) {
        const QFileInfo f(path);
        EXPECT_TRUE(f.exists()) << path.toStdString();
        EXPECT_EQ(f.owner(), "postgres") << path.toStdString();
        EXPECT_EQ(f.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther), QFile::Permissions())
            << path.toStdString();
    }
    // As many complete dumps kept as the drop-in says: older ones beyond them go.
    const QByteArray keepConf = read(units + "/pg_dump@" + instance + ".service.d/keep.conf");
    const int keep = QString::fromUtf8(keepConf).section("KEEP=", 1).trimmed().toInt();
    ASSERT_EQ(keep, 7) << keepConf.toStdString();
    for (int i = 1; i <= keep; ++i)
        ASSERT_EQ(run({"cp", "-a", backups + "/" + first,
                       backups + QStringLiteral("/2000-01-%1T000000Z.dump").arg(i, 2, 10, QLatin1Char('0'))})
                      .code,
                  0);
    nextSecond();
    r = runUnit("pg_dump@.service", instance);
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    kept = dumpFolders();
    ASSERT_EQ(kept.size(), keep) << kept.join(' ').toStdString();
    EXPECT_EQ(kept[keep - 2], first);
    EXPECT_EQ(kept[0], "2000-01-03T000000Z.dump") << "the two oldest went";
    // Without systemd: root's crontab line, the same dump and the same rotation.
    const QStringList cron = readmeQuoted("0 1 * * * pg_backupcluster ");
    ASSERT_EQ(cron.size(), 1);
    nextSecond();
    r = shell(cron[0].section(u' ', 5), QStringLiteral("/"));
    ASSERT_EQ(r.code, 0) << cron[0].toStdString() << "\n" << r.err.toStdString();
    kept = dumpFolders();
    ASSERT_EQ(kept.size(), keep) << kept.join(' ').toStdString();
    EXPECT_EQ(kept[keep - 3], first);
    EXPECT_EQ(QFileInfo(backups + "/" + kept.last() + "/" + database + ".dump").owner(), "postgres");

    // The restore's database: no CreateSchema advice; the newest dump's rows restored into it, as root.
    r = run(restoreTarget);
    ASSERT_EQ(r.code, 0) << restoreTarget.join(' ').toStdString() << "\n" << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("adds CreateSchema=true")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("for a restore")) << r.err.toStdString();
    r = shell(newest[0] + "\necho \"$dump\"\n" + restores[0], dir.path());
    ASSERT_EQ(r.code, 0) << restores[0].toStdString() << "\n" << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), backups + "/" + kept.last() + "/" + database + ".dump");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM public.imusermt", check), "1");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM public.imocodmt", check), admin("SELECT COUNT(*) FROM public.imocodmt", database));
    // Analyzed at once, not when the server's autovacuum comes to it.
    // Typed in root's 0700 folder: postgres's command starts where that user may enter.
    QStringList analyzeFolders;
    const QList<QStringList> analyzes =
        readmeCommands("runuser -u postgres -- psql -h /var/run/postgresql -d", &analyzeFolders);
    ASSERT_EQ(analyzes.size(), 1);
    ASSERT_EQ(QFile::permissions(dir.path()) & (QFile::ExeGroup | QFile::ExeOther), QFile::Permissions());
    r = run(analyzes[0], analyzeFolders[0].isEmpty() ? dir.path() : analyzeFolders[0]);
    ASSERT_EQ(r.code, 0) << analyzes[0].join(' ').toStdString() << "\n" << r.err.toStdString();
    EXPECT_EQ(r.err, "") << r.err.toStdString();
    EXPECT_NE(admin("SELECT COUNT(*) FROM pg_stats WHERE schemaname = 'public' AND tablename = 'imocodmt'", check), "0");
    // The rows of every table compared, as the README's two lines do it.
    const QStringList rows = readmeLines("rows="), diff = readmeLines("diff ");
    ASSERT_EQ(rows.size(), 1);
    ASSERT_EQ(diff.size(), 1);
    r = shell(rows[0] + "\n" + diff[0], dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(r.out.trimmed(), "same") << r.out.toStdString();
    // The check's database dropped, so the next check makes it anew.
    const QList<QStringList> drops = readmeCommands("runuser -u postgres -- dropdb ");
    ASSERT_EQ(drops.size(), 1);
    r = run(drops[0], QStringLiteral("/tmp"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(admin("SELECT COUNT(*) FROM pg_database WHERE datname = '" + check + "'"), "0");
}

// A database made before the server command set a time zone, upgraded by step 7: the workstations on it
// dated their work in the server's zone (UTC) and said so; the command of step 7 gives it the clinic's,
// and the new version's first start finds the clinic's day.
TEST_F(DebianCluster, AnUpgradeOfADatabaseMadeWithoutTheCommandsZoneFindsTheClinicsDay)
{
    database = name("db");
    role = name("role");
    const QList<QStringList> made = readmeCommands("runuser -u postgres -- /usr/share/qvs/server-db.sh");
    ASSERT_EQ(made.size(), 3) << "steps 1, 6 and 7";
    const QStringList upgrade = made[2];
    ASSERT_FALSE(upgrade.contains("--restore"));
    CommandRun r = run(made[0]);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // As the earlier version made it: no zone of its own, its tables made by the first workstation.
    admin("ALTER DATABASE " + database + " RESET timezone");
    ASSERT_EQ(admin("SHOW TimeZone", database), "UTC");
    const QByteArray sections = r.out.toUtf8();
    const CapturedWarnings logged;
    QString notice;
    startFirstWorkstation(dir.filePath("first.conf"), sections, &notice);
    if (HasFatalFailure())
        return;
    QList<qvs::FailureText> warnings;
    auto e = start(dir.filePath("first.conf"), &notice, nullptr, &warnings);
    ASSERT_FALSE(e.has_value()) << qvs::startupMessage(*e).toStdString();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].text.contains("시간대가 정해져 있지 않아") && warnings[0].text.contains("(UTC)"))
        << warnings[0].text.toStdString();
    EXPECT_EQ(logged.lines(), (QStringList{warnings[0].details, warnings[0].details})) << "at each start";
    EXPECT_EQ(qvs::now().offsetFromUtc(), 0);

    // Step 7: the command again, then the new version's start with CreateSchema=true.
    r = run(upgrade);
    ASSERT_EQ(r.code, 0) << upgrade.join(' ').toStdString() << "\n" << r.err.toStdString();
    EXPECT_TRUE(
        r.err.contains("had no time zone of its own (its sessions took the server's, UTC) and now has Asia/Seoul"))
        << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8(sections));
    const QString before = admin("SELECT to_char(now() AT TIME ZONE 'Asia/Seoul', 'YYYY-MM-DD')");
    warnings.clear();
    e = start(dir.filePath("first.conf"), &notice, nullptr, &warnings);
    ASSERT_FALSE(e.has_value()) << qvs::startupMessage(*e).toStdString();
    const QString after = admin("SELECT to_char(now() AT TIME ZONE 'Asia/Seoul', 'YYYY-MM-DD')");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.value(0).details.toStdString();
    EXPECT_EQ(qvs::now().offsetFromUtc(), 9 * 3600);
    const QString day = qvs::today().toString("yyyy-MM-dd");
    EXPECT_TRUE(day == before || day == after) << day.toStdString() << " in Seoul " << before.toStdString();
    // The day the records take: a stamp of the server's, in Seoul.
    EXPECT_EQ(db::auditStamp().left(8), qvs::today().toString("yyyyMMdd"));
}
}  // namespace
