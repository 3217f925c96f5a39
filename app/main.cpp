#include "app/shell/Application.h"
#include "app/shell/Startup.h"
#include "app/shell/TQVDATMOD.h"
#include "app/shell/TQVSIEXMF.h"
#include <QFont>
#include <QTextStream>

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
        if (!qvs::startUp(out))
            return 1;
    }

    TQVSIEXMF mainWindow;
    TQVDATMOD dataModule;
    mainWindow.show();
    mainWindow.activateWindow();  // the login opens on activation, also where no window manager activates it
    return app.exec();
}
