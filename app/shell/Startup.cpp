#include "app/shell/Startup.h"
#include "app/shell/FirstRun.h"
#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/core/SafeFile.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "platform/db/ServerClock.h"
#include "records/master/RIMUSERMT.h"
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

QString administratorNotice(const QString& configFile, const AddedAdministrator& added)
{
    QString text = QStringLiteral("등록된 사용자가 없어 관리자 계정을 만들었습니다.\n\nID: %1\n").arg(added.id);
    if (added.generated)
        text += QStringLiteral("비밀번호: 프로그램을 시작한 터미널에 한 번만 표시했습니다.\n"
                               "비밀번호를 보지 못했으면 설정 파일의 AdministratorPasswordHash 줄을 지우고 "
                               "QVS_ADMIN_PASSWORD에 비밀번호를 정해 다시 시작하십시오.\n");
    else
        text += QStringLiteral("비밀번호: QVS_ADMIN_PASSWORD에 정한 비밀번호\n");
    return text + QStringLiteral("\n설정 파일: %1").arg(configFile);
}

namespace {

bool hasHangul(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Hangul)
            return true;
    return false;
}

// The person starting the program reads the cause in Korean; a cause in the
// system's or the engine's words goes under the details.
StartupError failure(const QString& file, const QString& database, const QString& where, const QString& cause,
                     const QString& details = {})
{
    if (hasHangul(cause))
        return {.configFile = file, .database = database, .where = where, .cause = cause, .details = details};
    return {.configFile = file,
            .database = database,
            .where = where,
            .cause = QStringLiteral(
                "설정 파일이나 데이터베이스를 확인해야 합니다. 자세한 내용을 전산 담당자에게 알려 주세요."),
            .details = details.isEmpty() ? cause : cause + u'\n' + details};
}

// Whether the user table of the login's database holds no user; false when
// that database cannot be reached (the login then names it).
// The login's database, as the main window will name it, for the life of the
// value; the session's settings are the main window's to set.
struct LoginRoute {
    QString db = G_DbName, session = G_OraSession;
    LoginRoute()
    {
        G_DbName = Config::value(QStringLiteral("DbName"), QStringLiteral("QVSOCSD"));
        G_OraSession = QStringLiteral("QVSOCSD");
    }
    ~LoginRoute()
    {
        G_DbName = db;
        G_OraSession = session;
    }
    LoginRoute(const LoginRoute&) = delete;
    LoginRoute& operator=(const LoginRoute&) = delete;
};

bool userTableEmpty()
{
    const LoginRoute route;
    try {
        return RIMUSERMT().CountUsers() == 0;
    } catch (const db::ConnectionError&) {
        return false;
    }
}

// On a server database whose name searches miss their trigram index: said once
// on the program's message log (the error output), and returned for the box the
// administrator sees at the start; the searches still find every row. Nothing
// when the database cannot be reached.
FailureText warnOfSearchIndex()
{
    const LoginRoute route;
    const QString name = db::routeDatabase(db::Handling::None, {});
    try {
        if (db::Databases::definition(name).engine != db::Engine::PostgreSQL)
            return {};
        const QString problem = db::Schema::trigramProblem(db::Databases::session(name));
        if (problem.isEmpty())
            return {};
        const QString line =
            QStringLiteral("Database %1 (%2): %3").arg(name, db::Databases::definition(name).where, problem);
        qWarning().noquote() << line;
        return {QStringLiteral("이 데이터베이스는 이름 검색에 색인을 쓸 수 없어, 이름으로 찾을 때마다 자료 전체를 "
                               "읽습니다(수진자가 많으면 매우 느립니다). 찾는 자료는 모두 나옵니다.\n\n"
                               "전산 담당자는 /usr/share/qvs/server-db.sh로 만든 데이터베이스로 자료를 옮기십시오 "
                               "(README의 \"A clinic's own server\")."),
                line};
    } catch (const db::DbError&) {
    }
    return {};
}

// On a server database without a time zone of its own (made before the server
// command set one): the program's day and time follow the server's zone, which
// need not be the clinic's. Said as the search index's warning is.
FailureText warnOfServerZone()
{
    const LoginRoute route;
    const QString name = db::routeDatabase(db::Handling::None, {});
    try {
        if (db::Databases::definition(name).engine != db::Engine::PostgreSQL)
            return {};
        const QString zone = db::zoneNotSet(db::Databases::session(name));
        if (zone.isEmpty())
            return {};
        const QString line = QStringLiteral(
                                 "Database %1 (%2): the database has no time zone of its own, so every "
                                 "workstation dates its work in the server's zone %3; "
                                 "/usr/share/qvs/server-db.sh sets the clinic's (Asia/Seoul unless "
                                 "--time-zone names another)")
                                 .arg(name, db::Databases::definition(name).where, zone);
        qWarning().noquote() << line;
        return {QStringLiteral("이 서버 데이터베이스에는 검진기관의 시간대가 정해져 있지 않아, 오늘 날짜와 시각을 "
                               "서버의 시간대(%1)로 정합니다. 지금은 %2입니다. 검진기관의 날짜와 다르면 접수, 수납, "
                               "마감이 그 날짜로 기록됩니다.\n\n"
                               "전산 담당자는 서버에서 /usr/share/qvs/server-db.sh를 다시 실행해 시간대를 "
                               "정하십시오 (README의 \"A clinic's own server\" 7단계).")
                    .arg(zone, qvs::now().toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
                line};
    } catch (const db::DbError&) {
    }
    return {};
}

}  // namespace

std::optional<StartupError> prepareStart(QTextStream& out, QString* notice, QList<FailureText>* warnings)
{
    const QString file = Config::path();
    try {
        createDefaultConfiguration(file, out);
        if (!QFileInfo::exists(file))
            return failure(file, {}, {}, QStringLiteral("설정 파일을 만들 수 없습니다."));
        const QString problem = Config::problem(file);
        if (!problem.isEmpty())
            return failure(file, {}, {}, problem);
        Config::load(file);
        db::Databases::loadFromConfig();
        // A database whose tables the program creates starts with the program's own codes.
        db::Databases::setFirstFill(FillSystemCodes);
        // A new embedded database gets its tables now rather than at the first statement.
        for (const QString& name : {QStringLiteral("QVSOCSD"), QStringLiteral("QVSOCSC")})
            if (db::Databases::definition(name).engine == db::Engine::SQLite)
                db::Databases::session(name);
        // A configuration written before the first start: its administrator, while nobody else can log in.
        if (const auto added = addAdministratorIfNone(file, userTableEmpty, out)) {
            Config::load(file);
            if (notice)
                *notice = administratorNotice(file, *added);
        }
        // A configuration written before the first start gets the card terminal's keys as a fresh one does.
        QString cardWhy;
        if (addCardKeysIfNone(file, &cardWhy))
            Config::load(file);
        else if (!cardWhy.isEmpty())
            std::fprintf(stderr, "The card terminal's keys were not added to %s: %s\n", qPrintable(file),
                         qPrintable(cardWhy));
        for (const FailureText& w : {warnOfSearchIndex(), warnOfServerZone()})
            if (warnings && !w.text.isEmpty())
                warnings->append(w);
    } catch (const db::ConnectionError& e) {
        return failure(file, e.database(), e.where(), e.cause());
    } catch (const FileWriteError& e) {
        return failure(file, {}, {}, e.text(), e.detail());
    } catch (const std::exception& e) {
        return failure(file, {}, {}, QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

bool startUp(QTextStream& out)
{
    QString notice;
    QList<FailureText> warnings;
    const std::optional<StartupError> e = prepareStart(out, &notice, &warnings);
    if (!e) {
        if (!notice.isEmpty()) {
            std::fprintf(stderr, "%s\n", notice.toUtf8().constData());
            showInformation(nullptr, notice);
        }
        for (const FailureText& w : warnings)
            showMessage(nullptr, w.text, w.details);  // on the error output already
        return true;
    }
    const QString text = startupMessage(*e);
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    if (!e->details.isEmpty())
        std::fprintf(stderr, "%s\n", e->details.toUtf8().constData());
    showError(nullptr, text, e->details);
    return false;
}

}  // namespace qvs
