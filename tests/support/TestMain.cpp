#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include "platform/ui/Presentation.h"
#include "support/FullDisk.h"
#include "support/Workers.h"
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    preloadFullDiskShim(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every test program works in a home, configuration and data folder of its own,
    // never in the user's: whatever falls back to a default lands here.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/qvs-test-XXXXXX"));
    if (!home.isValid())
        return 2;
    const QByteArray h = QFile::encodeName(home.path());
    qputenv("HOME", h);
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    qputenv("XDG_RUNTIME_DIR", h);
    qputenv("QVS_CONFIG", h + "/.config/qvs/qvs.conf");
    QApplication app(argc, argv);
    // Screens under test lay out their rows as the program draws them.
    QApplication::setStyle(new qvs::PresentationStyle);
    if (const int status = runWorkerIfAsked(app.arguments()); status >= 0)
        return status;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
