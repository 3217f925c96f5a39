#include "app/shell/ShellFixture.h"
#include "app/update/UpdateCheck.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "records/master/RIMUSERMT.h"
#include "support/DbFixture.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <memory>

using qvs::UpdateCheck;

namespace {

// A version page served on 127.0.0.1: answers every request with the status and
// body given, or never answers when `silent`.
class VersionServer {
public:
    VersionServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    request += s->readAll();
                    if (!request.contains("\r\n\r\n") || silent)
                        return;
                    paths << QString::fromLatin1(request.split(' ').value(1));
                    request.clear();
                    const QByteArray reply = "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                                             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
                    s->write(reply);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/download/").arg(server.serverPort()); }

    QTcpServer server;
    QByteArray status = "200 OK";
    QByteArray body;
    bool silent = false;
    QByteArray request;
    QStringList paths;
};

TEST(UpdatePage, OnlyExactlyEightDigitsAreAVersion)
{
    VersionServer srv;
    const struct {
        const char* status;
        const char* body;
        const char* version;
    } cases[] = {
        {"200 OK", "10120902", "10120902"},
        {"200 OK", "  10120902\r\n", "10120902"},
        {"200 OK", "<html><body>10120902</body></html>", "10120902"},
        {"200 OK", "1012090", ""},
        {"200 OK", "101209021", ""},
        {"200 OK", "1012090a", ""},
        {"200 OK", "1012 0902", ""},
        {"200 OK", "", ""},
        {"404 Not Found", "10120902", ""},
        {"500 Internal Server Error", "10120902", ""},
    };
    const QUrl page = UpdateCheck::pageAddress(srv.base(), "vemar");
    for (const auto& c : cases) {
        srv.status = c.status;
        srv.body = c.body;
        EXPECT_EQ(UpdateCheck::readPageVersion(page, 3000), QString(c.version)) << c.status << " " << c.body;
    }
    EXPECT_EQ(srv.paths.value(0), "/download/vemar/version.html");
}

TEST(UpdatePage, NoAnswerWithinTheTimeOutIsNoVersion)
{
    VersionServer srv;
    srv.silent = true;
    srv.body = "10120902";
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(UpdateCheck::readPageVersion(UpdateCheck::pageAddress(srv.base(), "vemar"), 300), "");
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_GE(t.elapsed(), 250);

    // Nobody listening, and no address configured.
    const quint16 port = srv.server.serverPort();
    srv.server.close();
    EXPECT_EQ(UpdateCheck::readPageVersion(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), 2000), "");
    EXPECT_TRUE(UpdateCheck::pageAddress("", "vemar").isEmpty());
    // The site code stays one path segment.
    EXPECT_EQ(UpdateCheck::pageAddress("http://h/download", "a b").toString(QUrl::FullyEncoded),
              "http://h/download/a%20b/version.html");
    EXPECT_EQ(UpdateCheck::pageAddress("http://h/download/", "../x").toString(QUrl::FullyEncoded),
              "http://h/download/..%2Fx/version.html");
}

TEST(UpdateDecision, NewerRowOrPageVersionWins)
{
    const char* V = "10120901";
    const char* W = "10120902";
    const char* U = "10120831";
    const struct {
        const char* installed;
        const char* row;
        const char* page;
        const char* next;
    } cases[] = {
        {V, V, W, W}, {V, W, "", W}, {W, V, "", ""}, {V, V, V, ""}, {V, V, U, ""},
        {V, V, "", ""}, {V, "", V, V}, {V, "", U, U}, {V, "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateCheck::newVersion(c.installed, c.row, c.page), QString(c.next))
            << c.installed << " " << c.row << " " << c.page;
}

class UpdateRun : public DbTest {
protected:
    QStringList tables() const override { return {"QVUPDATE"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        G_SiteCode = "vemar";
        G_Version = "10120901";
        qvs::Config::reset();
        qvs::Config::setValue("DataFolder", dir_->path());
        qvs::Config::setValue("UpdateBaseAddress", srv.base());
        qvs::Config::setValue("UpdateTimeout", "2000");
        out = dir_->filePath("updater.out");
        // The updater records how many arguments it got and the first one.
        QDir().mkpath(dir_->filePath("upgrade"));
        QFile f(dir_->filePath("upgrade/qvsupgrade"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                    .arg(out)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override
    {
        qvs::Config::reset();
        DbTest::TearDown();
    }
    // What the updater was started with ("" when it did not run).
    QString updaterCall(int waitMs)
    {
        for (int i = 0; i < waitMs / 10 && !QFile::exists(out); ++i)
            QThread::msleep(10);
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString row()
    {
        RIMUSERMT r;
        return r.SelectVersion("vemar") > 0 ? r.USERID.text() : QString("(none)");
    }

    VersionServer srv;
    QString out;
    QWidget window;
    shelltest::Messages messages;
};

TEST_P(UpdateRun, StartsTheUpdaterAndRecordsTheVersion)
{
    const char* V = "10120901";
    const char* W = "10120902";
    const struct {
        const char* installed;
        const char* row;  // nullptr: no row
        const char* page;
        bool pageRead;
        const char* started;  // nullptr: nothing happens
    } cases[] = {
        {V, V, W, true, W},             // newer page
        {V, W, V, false, W},            // the site already runs W: the row is enough
        {W, V, W, false, nullptr},      // installed newer than the row
        {V, V, V, true, nullptr},       // page not newer
        {V, V, "10120831", true, nullptr},
        {V, nullptr, V, true, V},       // no row: any valid page version
        {V, nullptr, "1.2.3", true, nullptr},
        {V, "garbage!", W, true, W},    // a row that is no version counts as none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " " + (c.row ? c.row : "-") + " " + c.page);
        exec("QVSOCSD", "DELETE FROM QVUPDATE");
        QFile::remove(out);
        if (c.row)
            RIMUSERMT().InsertVersion("vemar", c.row);
        G_Version = c.installed;
        srv.body = c.page;
        srv.paths.clear();

        UpdateCheck::run(&window);

        EXPECT_EQ(srv.paths.size(), c.pageRead ? 1 : 0);
        if (!c.started) {
            EXPECT_EQ(G_Version, QString(c.installed));
            EXPECT_EQ(row(), c.row ? QString(c.row) : QString("(none)"));
            EXPECT_EQ(updaterCall(100), "");
            continue;
        }
        EXPECT_EQ(G_Version, QString(c.started));
        EXPECT_EQ(row(), QString(c.started));
        EXPECT_EQ(updaterCall(5000), QStringLiteral("1|vemar,%1,%2.exe,%3")
                                         .arg(quint64(window.winId()))
                                         .arg(c.started, QCoreApplication::applicationFilePath()));
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_P(UpdateRun, MissingUpdaterWritesNothing)
{
    RIMUSERMT().InsertVersion("vemar", "10120901");
    srv.body = "10120905";
    qvs::Config::setValue("UpdaterPath", "upgrade/not-there");
    UpdateCheck::run(&window);
    EXPECT_EQ(messages.texts, QStringList({"시스템파일이 없습니다."}));
    EXPECT_EQ(row(), "10120901");
    EXPECT_EQ(G_Version, "10120901");
}

TEST_P(UpdateRun, UpdaterPathLiesUnderTheDataFolder)
{
    EXPECT_EQ(UpdateCheck::updaterPath(), qvs::dataPath("upgrade/qvsupgrade"));
    qvs::Config::setValue("UpdaterPath", "/opt/qvs/qvsupgrade");
    EXPECT_EQ(UpdateCheck::updaterPath(), "/opt/qvs/qvsupgrade");
}

QVS_BOTH_ENGINES(UpdateRun);

}  // namespace
