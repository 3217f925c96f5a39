#pragma once
#include <QStringList>

// The multi-process numbering run of the benchmark and one worker of it.
int runWorkersBenchmark(const QStringList& args);
int runWorker(const QStringList& args);

// The record classes against the engines' own interfaces on examinees and workplaces.
int runRecordsBenchmark(const QStringList& args);
