#include <QFont>
#include <QTextStream>
#include "app/shell/Application.h"
#include "app/shell/CommandLine.h"
#include "app/shell/Messages.h"
#include "app/shell/Startup.h"
#include "app/shell/TQVDATMOD.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/ui/Presentation.h"

int main(int argc, char** argv)
{
    {
        // Answered without a display: before the application object.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        QTextStream out(stdout);
        if (const auto code = qvs::answerArguments(arguments, out))
            return *code;
    }
    qvs::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qvs"));
    QApplication::setApplicationDisplayName(QStringLiteral("QVSOCS"));
    // Before any window: every date edit, weekday and Qt text in Korean whatever the machine's locale.
    if (!qvs::installPresentation(app))
        QTextStream(stderr) << "Qt's Korean translations (qt6-translations-l10n) are not installed\n";
    qvs::installDateRefusal();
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
