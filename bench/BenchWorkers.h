#pragma once
#include <QStringList>

// The multi-process numbering run of the benchmark and one worker of it.
int runWorkersBenchmark(const QStringList& args);
int runWorker(const QStringList& args);
