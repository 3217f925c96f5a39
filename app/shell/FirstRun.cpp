#include "app/shell/FirstRun.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/SafeFile.h"
#include "records/master/RIMUSERMT.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <sodium.h>

namespace qvs {

QString generatePassword(int length)
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot start");
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out;
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return out;
}

bool createDefaultConfiguration(const QString& file, QTextStream& out)
{
    if (QFileInfo::exists(file))
        return false;
    // The configuration holds the administrator's hash: its folder and file are private from the start.
    const PrivateFiles privateFiles;
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Programs started together on a fresh machine: one writes the file under the
    // lock, the others wait for it and then find it written whole.
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(60000);
    if (!lock.lock() || QFileInfo::exists(file))
        return false;

    const QString id = qEnvironmentVariable("QVS_ADMIN_ID", QStringLiteral("admin"));
    QString password = qEnvironmentVariable("QVS_ADMIN_PASSWORD");
    const bool generated = password.isEmpty();
    if (generated)
        password = generatePassword();

    // Written by QSettings beside the file, read back, synced and only then renamed
    // into place: another start never finds a part of it.
    const QString hash = RIMUSERMT::HashPassword(password);
    const FileWriteFailure failure = writeFileBy(file, [&](const QString& written) {
        {
            QSettings ini(written, QSettings::IniFormat);
            ini.setValue(QStringLiteral("DataFolder"), QDir::homePath() + QStringLiteral("/QVS"));
            ini.setValue(QStringLiteral("AdministratorId"), id);
            ini.setValue(QStringLiteral("AdministratorPasswordHash"), hash);
            const std::pair<const char*, const char*> dbs[] = {
                {"QVSOCSD", "db/inhouse.sqlite"}, {"QVSOCS", "db/inhouse.sqlite"}, {"QVSOCSC", "db/field.sqlite"}};
            for (const auto& [name, path] : dbs) {
                ini.beginGroup(QString::fromLatin1(name));
                ini.setValue(QStringLiteral("Engine"), QStringLiteral("sqlite"));
                ini.setValue(QStringLiteral("File"), QString::fromLatin1(path));
                ini.setValue(QStringLiteral("CreateSchema"), QStringLiteral("true"));
                ini.endGroup();
            }
            ini.sync();
            if (ini.status() != QSettings::NoError)
                return false;
        }
        const QSettings back(written, QSettings::IniFormat);
        return back.status() == QSettings::NoError &&
               back.value(QStringLiteral("AdministratorPasswordHash")).toString() == hash &&
               back.value(QStringLiteral("QVSOCSC/File")).toString() == QLatin1String("db/field.sqlite");
    });
    if (failure.failed()) {
        out << failure.text() << "\n" << failure.detail << "\n";
        out.flush();
        return false;
    }

    if (generated)
        out << "Administrator account " << id << ", password " << password
            << " (shown only this once; it is stored as a hash)\n";
    out.flush();
    return true;
}

}  // namespace qvs
