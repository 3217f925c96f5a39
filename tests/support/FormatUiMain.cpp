// qvs_format_ui FILE...: rewrites each form one element a line (support/UiFormat.h).
#include "platform/core/SafeFile.h"
#include "support/UiFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// Goes on past a file that fails, so one run names every failure on stderr; the exit status is 1
// if there was one, else 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    int failures = 0;
    for (const QString& path : app.arguments().mid(1)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            err << path << ": " << f.errorString() << '\n';
            ++failures;
            continue;
        }
        const QByteArray before = f.readAll();
        const uiformat::Result r = uiformat::Format(before);
        if (!r.error.isEmpty()) {
            err << path << ": " << r.error << '\n';
            ++failures;
            continue;
        }
        // A file already in the wanted form is not written, so its modification time stays.
        if (r.text == before)
            continue;
        const qvs::FileWriteFailure w = qvs::writeFileWhole(path, r.text);
        if (w.failed()) {
            err << w.detail << '\n';
            ++failures;
        }
    }
    // The count is not returned itself: an exit status keeps eight bits, so 256 failures would
    // read as 0.
    return failures ? 1 : 0;
}
