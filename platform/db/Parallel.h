#pragma once
// Reads that split into parts run at once, each part on a thread of its own with
// its own connections.
#include <QString>
#include <functional>
#include <span>

namespace db {

// How many parts at most a long read on the database may run at once: one inside
// a transaction on this thread (only this thread's connections see its rows) and
// for a connection of the caller's own or a memory database, else the machine's
// threads up to `most`.
int parallelReaders(const QString& database, int most);

// The most parts a list of a long period reads at once (periodReaders): on a
// server, whose processors run them, and on a file, read by the workstation's.
inline constexpr int kMostServerParts = 8;
inline constexpr int kMostFileParts = 4;

// Runs work(0) .. work(n - 1) at once: work(0) on this thread, each other part on
// a thread of its own whose connections close when it ends; a part whose thread
// cannot connect (ConnectionError) runs again on this thread afterwards. Returns
// when all have ended; the exception of the lowest part that threw is thrown here.
void runInParallel(int n, const std::function<void(int)>& work);

// How many parts of a read run at once while this thread runs one of them
// (runInParallel of more than one part, a run within a part multiplying them);
// 0 outside one. A server plans a part's statements by it.
int partsOfReadAtOnce();

// Runs independent reads in up to `parts` parts at once (runInParallel), a part
// taking every parts-th read in turn: each read runs once, on one thread.
void runEachInParallel(int parts, std::span<const std::function<void()>> reads);

}  // namespace db
