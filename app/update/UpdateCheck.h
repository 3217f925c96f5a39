#pragma once
// The update check at login: the site's recorded version (QVUPDATE), the
// version page of the site under UpdateBaseAddress, and the updater started
// when a newer version is known.
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace qvs {

class UpdateCheck {
public:
    // The whole check on the session settings. May replace G_Version; database
    // errors are left to the caller.
    static void run(QWidget* mainWindow);

    // Exactly eight decimal digits.
    static bool isVersion(const QString& text);
    // UpdateBaseAddress + site + "/version.html"; empty when no address is configured.
    static QUrl pageAddress(const QString& baseAddress, const QString& site);
    // The version the page publishes, or empty: unreachable, an HTTP error, no
    // answer within the time-out, or a body that is not eight digits. Window
    // messages go on meanwhile.
    static QString readPageVersion(const QUrl& page, int timeoutMs);
    // The version to update to, or empty for none (versions compare as text).
    static QString newVersion(const QString& installed, const QString& row, const QString& page);
    // The updater's program (setting UpdaterPath, under the data folder when relative).
    static QString updaterPath();
    // The updater's one argument: site, window handle, version + ".exe", own program.
    static QString updaterArgument(const QString& site, quint64 windowHandle, const QString& version);
};

}  // namespace qvs
