#pragma once
// Work a test hands to separate processes: the test program starts itself with
// "--qvs-worker NAME ARGS..." and main() runs the registered function instead of
// the tests. For checks that two processes (not two threads) do not collide.
#include <QStringList>
#include <functional>

using Worker = std::function<int(const QStringList& args)>;

struct WorkerRegistrar {
    WorkerRegistrar(const char* name, Worker w);
};

// Runs the worker named in the arguments and returns its exit status; -1 when the
// program was not started as a worker.
int runWorkerIfAsked(const QStringList& arguments);

// Starts `count` copies of this test program as the named worker, waits for them
// and returns each one's standard output; a copy that fails adds "exit N" to its output.
QStringList runWorkers(const char* name, int count, const QStringList& args);
