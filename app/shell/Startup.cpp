#include "app/shell/Startup.h"
#include "app/shell/FirstRun.h"
#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "records/master/SystemCodes.h"
#include <QFileInfo>
#include <cstdio>

namespace qvs {

QString startupMessage(const StartupError& e)
{
    QString text = QStringLiteral("프로그램을 시작할 수 없습니다.\n\n설정 파일: %1\n").arg(e.configFile);
    if (!e.database.isEmpty()) {
        text += QStringLiteral("데이터베이스: %1").arg(e.database);
        if (!e.where.isEmpty())
            text += QStringLiteral(" (%1)").arg(e.where);
        text += QLatin1Char('\n');
    }
    return text + QStringLiteral("원인: %1").arg(e.cause);
}

std::optional<StartupError> prepareStart(QTextStream& out)
{
    const QString file = Config::path();
    try {
        createDefaultConfiguration(file, out);
        if (!QFileInfo::exists(file))
            return StartupError{file, {}, {}, QStringLiteral("the configuration file cannot be written")};
        const QString problem = Config::problem(file);
        if (!problem.isEmpty())
            return StartupError{file, {}, {}, problem};
        Config::load(file);
        db::Databases::loadFromConfig();
        // A database whose tables the program creates starts with the program's own codes.
        db::Databases::setFirstFill(FillSystemCodes);
        // A new embedded database gets its tables now rather than at the first statement.
        for (const QString& name : {QStringLiteral("QVSOCSD"), QStringLiteral("QVSOCSC")})
            if (db::Databases::definition(name).engine == db::Engine::SQLite)
                db::Databases::session(name);
    } catch (const db::ConnectionError& e) {
        return StartupError{file, e.database(), e.where(), e.cause()};
    } catch (const std::exception& e) {
        return StartupError{file, {}, {}, QString::fromUtf8(e.what())};
    }
    return std::nullopt;
}

bool startUp(QTextStream& out)
{
    const std::optional<StartupError> e = prepareStart(out);
    if (!e)
        return true;
    const QString text = startupMessage(*e);
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    showError(nullptr, text);
    return false;
}

}  // namespace qvs
