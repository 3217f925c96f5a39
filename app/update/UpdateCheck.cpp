/*
 * Compares the running version with the one recorded for the site, falls back on the site's web
 * page when the record offers nothing newer, and hands over to a separate updater process.
 * Everything passes through run(): the other methods read no result of each other except through
 * it. A version that fails isVersion() is turned into an empty string, which stands for "unknown"
 * from there on.
 */
#include "app/update/UpdateCheck.h"
#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "records/master/RIMUSERMT.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>

namespace qvs {

namespace {
// A reply larger than this is ignored as a whole, not cut.
constexpr qint64 kMaxPageBytes = 4096;

QString bodyText(const QByteArray& raw)
{
    // A page may be bare text or HTML; a "<" decides. Both "20250301\n" and "<p>20250301</p>" give
    // "20250301".
    const QString text = QString::fromUtf8(raw);
    if (text.contains(QLatin1Char('<')))
        return QTextDocumentFragment::fromHtml(text).toPlainText().trimmed();
    return text.trimmed();
}
}  // namespace

bool UpdateCheck::isVersion(const QString& text)
{
    // The fixed length is what lets newVersion() compare versions as text: with equal lengths,
    // text order is number order.
    if (text.size() != 8)
        return false;
    // The range is tested by hand because QChar::isDigit also accepts the digits of other scripts.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QUrl UpdateCheck::pageAddress(const QString& baseAddress, const QString& site)
{
    if (baseAddress.trimmed().isEmpty())
        return {};
    QString base = baseAddress.trimmed();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // Encoding keeps the site one path segment: "A 1" becomes "A%201", and a "/" in it cannot add
    // a level.
    return QUrl(base + QString::fromLatin1(QUrl::toPercentEncoding(site)) + QStringLiteral("/version.html"));
}

QString UpdateCheck::readPageVersion(const QUrl& page, int timeoutMs)
{
    if (!page.isValid() || page.isEmpty())
        return {};
    QNetworkAccessManager net;
    QNetworkRequest request(page);
    // This limit restarts whenever data arrives, so the timer below is needed to bound the whole
    // request.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = net.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Aborting also emits finished(), so a time-out leaves the loop by the same way as an answer,
    // with an error set that keeps the version empty.
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // A reply already finished would not emit finished() again, and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();
    QString version;
    if (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() <= kMaxPageBytes) {
        const QString body = bodyText(reply->readAll());
        if (isVersion(body))
            version = body;
    }
    reply->deleteLater();
    return version;
}

QString UpdateCheck::newVersion(const QString& installed, const QString& row, const QString& page)
{
    // With 20250101 installed and 20250301 in the row, the row wins even without a page. With both
    // at 20250101, only a later page gives an update.
    if (!(installed < row) && !(page > row))
        return {};
    return page.isEmpty() ? row : page;
}

QString UpdateCheck::updaterPath()
{
    const QString p = Config::value(QStringLiteral("UpdaterPath"), QStringLiteral("upgrade/qvsupgrade"));
    return QFileInfo(p).isAbsolute() ? p : dataPath(p);
}

QString UpdateCheck::updaterArgument(const QString& site, quint64 windowHandle, const QString& version)
{
    // The four parts travel as one comma-joined argument, such as "S1,1234,20250301.exe,/opt/app".
    return QStringList{site, QString::number(windowHandle), version + QStringLiteral(".exe"),
                       QCoreApplication::applicationFilePath()}
        .join(QLatin1Char(','));
}

void UpdateCheck::run(QWidget* mainWindow)
{
    const quint64 handle = mainWindow ? quint64(mainWindow->winId()) : 0;
    const QString site = G_SiteCode;

    QString row;
    {
        RIMUSERMT r;
        if (r.SelectVersion(site) > 0)
            row = r.USERID.text();
    }
    // A malformed row counts as no row, which makes the page be read below.
    if (!isVersion(row))
        row.clear();

    QString page;
    // When the row already differs from the running version, the network wait is skipped.
    if (G_Version == row || row.isEmpty()) {
        const int timeout = Config::value(QStringLiteral("UpdateTimeout"), QStringLiteral("10000")).toInt();
        // A setting that is no number reads as 0 and takes the default as well.
        page = readPageVersion(pageAddress(Config::value(QStringLiteral("UpdateBaseAddress")), site),
                               timeout > 0 ? timeout : 10000);
    }

    const QString next = newVersion(G_Version, row, page);
    if (next.isEmpty())
        return;

    // The row is written, and the version taken, only once the updater runs.
    const QString program = updaterPath();
    // On failure G_Version and the row stay as they were, so the next check can find the same
    // update again.
    if (!QFileInfo::exists(program) ||
        !QProcess::startDetached(program, {updaterArgument(site, handle, next)})) {
        showMessage(mainWindow, QStringLiteral("시스템파일이 없습니다."));
        return;
    }
    G_Version = next;
    RIMUSERMT r;
    if (r.SelectVersion(site) == -1)
        r.InsertVersion(site, next);
    else
        r.UpdateVersion(site, next);
}

}  // namespace qvs
