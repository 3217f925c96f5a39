/*
 * Keeps a table of functions by name, which the registrars fill and a child process looks its work
 * up in; the parent gets back only output and exit status.
 */
#include "support/Workers.h"
#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <memory>
#include <vector>

namespace {
QHash<QString, Worker>& workers()
{
    // Built on first use, so a registrar that is a static object in another file can insert before
    // main().
    static QHash<QString, Worker> w;
    return w;
}
}  // namespace

WorkerRegistrar::WorkerRegistrar(const char* name, Worker w) { workers().insert(QLatin1String(name), std::move(w)); }

int runWorkerIfAsked(const QStringList& arguments)
{
    const qsizetype i = arguments.indexOf(QStringLiteral("--qvs-worker"));
    if (i < 0)
        return -1;
    const Worker w = workers().value(arguments.value(i + 1));
    // With "--qvs-worker" at 1, the name is at 2 and the worker's own arguments start at 3; an
    // unregistered name ends in status 2.
    return w ? w(arguments.mid(i + 2)) : 2;
}

QStringList runWorkers(const char* name, int count, const QStringList& args)
{
    std::vector<std::unique_ptr<QProcess>> ps;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(),
                 QStringList{QStringLiteral("--qvs-worker"), QLatin1String(name)} + args);
        ps.push_back(std::move(p));
    }
    QStringList out;
    // Waiting begins only once all are started, so the copies can overlap; output keeps the
    // starting order.
    for (auto& p : ps) {
        p->waitForFinished(120000);
        QString text = QString::fromUtf8(p->readAllStandardOutput());
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            text += QStringLiteral("\nexit %1 %2").arg(p->exitCode()).arg(QString::fromUtf8(p->readAllStandardError()));
        out << text;
    }
    return out;
}
