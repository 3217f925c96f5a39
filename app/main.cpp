#include "app/shell/Application.h"
#include "app/shell/FirstRun.h"
#include "app/shell/TQVDATMOD.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Config.h"
#include "platform/db/Databases.h"
#include <QFont>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    qvs::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qvs"));
    QApplication::setApplicationDisplayName(QStringLiteral("QVSOCS"));
    qvs::installKoreanFonts();
    QFont font(QStringLiteral("굴림체"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    {
        QTextStream out(stdout);
        qvs::createDefaultConfiguration(qvs::Config::path(), out);
    }
    qvs::Config::load();
    db::Databases::loadFromConfig();
    // A new embedded database gets its tables now rather than at the first statement.
    for (const QString& name : {QStringLiteral("QVSOCSD"), QStringLiteral("QVSOCSC")})
        if (db::Databases::definition(name).engine == db::Engine::SQLite)
            db::Databases::session(name);

    TQVSIEXMF mainWindow;
    TQVDATMOD dataModule;
    mainWindow.show();
    mainWindow.activateWindow();  // the login opens on activation, also where no window manager activates it
    return app.exec();
}
