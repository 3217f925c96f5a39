#include "app/shell/FirstRun.h"
#include "app/card/CardTerminal.h"
#include "platform/core/FileRead.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/SafeFile.h"
#include "records/master/RIMUSERMT.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <sodium.h>
#include <stdexcept>

namespace qvs {

namespace {

const QString kIdKey = QStringLiteral("AdministratorId");
const QString kHashKey = QStringLiteral("AdministratorPasswordHash");

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// The administrator's values as the program reads them (an unquoted hash with
// commas reads as a list, that is as nothing).
std::pair<QString, QString> administratorOf(const QString& file)
{
    QSettings ini(file, QSettings::IniFormat);
    return {ini.value(kIdKey).toString().trimmed(), ini.value(kHashKey).toString()};
}

void printPassword(QTextStream& out, const QString& id, const QString& password)
{
    out << "Administrator account " << id << ", password " << password
        << " (shown only this once; it is stored as a hash)\n";
    out.flush();
}

// A value as QSettings writes it in an INI file: quoted, with '"' and '\\'
// escaped, when it holds a character that would end or split it. Control
// characters are left to the caller.
QString iniValue(const QString& value)
{
    static const QRegularExpression plain(QStringLiteral("^[^;,=\"\\\\]*$"));
    if (plain.match(value).hasMatch() && value.trimmed() == value)
        return value;
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

bool hasControlCharacter(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The file's text with the given keys of the General section replaced by the
// lines given, put first in that section.
QString withGeneralKeys(const QString& text, const QStringList& keys, const QStringList& lines)
{
    const QString eol = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList kept;
    QString section;
    int insertAt = -1;
    const QStringList all = text.split(QLatin1Char('\n'));
    for (const QString& raw : all) {
        const QString l = raw.trimmed();
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) {
            section = l.mid(1, l.size() - 2).trimmed();
            if (insertAt < 0 && section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                insertAt = int(kept.size()) + 1;
        } else if (section.isEmpty() || section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            const qsizetype eq = l.indexOf(QLatin1Char('='));
            if (eq > 0 && keys.contains(l.left(eq).trimmed()))
                continue;
        }
        kept << raw;
    }
    if (insertAt < 0)
        insertAt = 0;  // before every section: the General section
    QString out;
    for (int i = 0; i < kept.size(); ++i) {
        if (i == insertAt)
            for (const QString& line : lines)
                out += line + eol;
        out += kept[i];
        if (i + 1 < kept.size())
            out += QLatin1Char('\n');
    }
    if (insertAt >= kept.size())
        for (const QString& line : lines)
            out += eol + line;
    // A byte-order mark stays the first character.
    static const QChar bom(0xFEFF);
    if (insertAt == 0 && out.indexOf(bom) > 0) {
        out.remove(out.indexOf(bom), 1);
        out.prepend(bom);
    }
    return out;
}

}  // namespace

std::optional<AddedAdministrator> addAdministratorIfNone(const QString& file, const std::function<bool()>& noUsers,
                                                         QTextStream& out)
{
    auto usable = [&] {
        const auto [id, hash] = administratorOf(file);
        return !id.isEmpty() && !hash.isEmpty();
    };
    if (!QFileInfo::exists(file) || usable())
        return std::nullopt;
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(60000);
    if (!lock.lock())
        fail(QStringLiteral("설정 파일의 잠금 파일을 만들 수 없습니다: %1.lock\n디스크에 남은 공간과 폴더의 권한을 확인하십시오. "
                            "설정 파일은 그대로입니다.")
                 .arg(QDir::toNativeSeparators(file)));
    if (usable() || !noUsers())
        return std::nullopt;  // another start added it meanwhile, or someone can log in

    const QString kept = administratorOf(file).first;
    const QString id = kept.isEmpty() ? qEnvironmentVariable("QVS_ADMIN_ID", QStringLiteral("admin")).trimmed() : kept;
    static const QRegularExpression plainId(QStringLiteral("^[A-Za-z0-9_.-]{1,20}$"));
    if (kept.isEmpty() && !plainId.match(id).hasMatch())
        fail(QStringLiteral("QVS_ADMIN_ID must be 1 to 20 letters, digits, '_', '.' or '-'"));
    QString password = qEnvironmentVariable("QVS_ADMIN_PASSWORD");
    const bool generated = password.isEmpty();
    if (generated)
        password = generatePassword();

    // The file itself, where the name is a link; its permissions are kept.
    const QString target = QFileInfo(file).canonicalFilePath();
    QFile in(target);
    QByteArray old;
    QString why;
    if (!readWholeFile(in, &old, &why))
        fail(QStringLiteral("설정 파일을 읽을 수 없습니다: %1\n%2").arg(QDir::toNativeSeparators(target), why));
    in.close();
    const QString text = QString::fromUtf8(old);
    QStringList keys{kHashKey}, lines{kHashKey + QStringLiteral("=\"") + RIMUSERMT::HashPassword(password) + u'"'};
    if (kept.isEmpty()) {
        keys.prepend(kIdKey);
        lines.prepend(kIdKey + u'=' + id);
    }
    const QByteArray bytes = withGeneralKeys(text, keys, lines).toUtf8();
    // Written beside the file and put in its place only when whole, with the
    // file's permissions; else the file stays as it was and no password is shown.
    const FileWriteFailure written = writeFileWhole(target, bytes);
    if (written.failed())
        throw FileWriteError(QStringLiteral("관리자 계정을 설정 파일에 쓰지 못했습니다. 설정 파일은 그대로입니다."),
                             written);
    if (generated)
        printPassword(out, id, password);
    return AddedAdministrator{id, generated};
}

bool addCardKeysIfNone(const QString& file, QString* why)
{
    static const QRegularExpression header(QStringLiteral("^\\s*\\[\\s*Card\\s*\\]"),
                                           QRegularExpression::MultilineOption);
    auto lacking = [&](QByteArray* bytes) {
        QFile in(QFileInfo(file).canonicalFilePath());
        QString readWhy;
        return readWholeFile(in, bytes, &readWhy) && !header.match(QString::fromUtf8(*bytes)).hasMatch();
    };
    QByteArray old;
    if (!QFileInfo::exists(file) || !lacking(&old))
        return false;
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(60000);
    if (!lock.lock() || !lacking(&old))
        return false;  // another start added them meanwhile
    const QString text = QString::fromUtf8(old);
    const QString eol = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString added = text.isEmpty() || text.endsWith(u'\n') ? eol : eol + eol;
    added += card::SettingsTemplate().join(eol) + eol;
    const FileWriteFailure written =
        writeFileWhole(QFileInfo(file).canonicalFilePath(), old + added.toUtf8());
    if (written.failed()) {
        if (why)
            *why = written.text() + u' ' + written.detail;
        return false;
    }
    return true;
}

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
    makeFolder(QFileInfo(file).absolutePath());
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

    // The text QSettings would write, written whole beside the file, synced and
    // only then renamed into place: another start never finds a part of it. (A
    // QSettings write reports success on a full disk and its read-back answers
    // from its cache.)
    const QString home = QDir::homePath() + QStringLiteral("/QVS");
    if (hasControlCharacter(id) || hasControlCharacter(home)) {
        out << "QVS_ADMIN_ID or the home folder holds a control character; the configuration is not written\n";
        out.flush();
        return false;
    }
    const QString hash = RIMUSERMT::HashPassword(password);
    QString text = QStringLiteral("[General]\n");
    text += QStringLiteral("AdministratorId=") + iniValue(id) + u'\n';
    text += QStringLiteral("AdministratorPasswordHash=") + iniValue(hash) + u'\n';
    text += QStringLiteral("DataFolder=") + iniValue(home) + u'\n';
    const std::pair<const char*, const char*> dbs[] = {
        {"QVSOCS", "db/inhouse.sqlite"}, {"QVSOCSC", "db/field.sqlite"}, {"QVSOCSD", "db/inhouse.sqlite"}};
    for (const auto& [name, path] : dbs)
        text += QStringLiteral("\n[%1]\nCreateSchema=true\nEngine=sqlite\nFile=%2\n")
                    .arg(QLatin1String(name), QLatin1String(path));
    // The card terminal's keys follow, commented out.
    text += QStringLiteral("\n") + card::SettingsTemplate().join(u'\n') + u'\n';
    const FileWriteFailure failure = writeFileWhole(file, text.toUtf8());
    if (failure.failed())
        throw FileWriteError(failure);

    if (generated)
        printPassword(out, id, password);
    out.flush();
    return true;
}

}  // namespace qvs
