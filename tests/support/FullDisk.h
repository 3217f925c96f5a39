#pragma once
// A full disk under a folder while it lives: writes to files opened there take
// at most `freeBytes` bytes in all and then fail with "No space left on
// device"; with `syncFails` their fsync fails too. Served by the preloaded
// FullDiskShim (TestMain starts every test program with it).
#include <QString>

class FullDisk {
public:
    explicit FullDisk(const QString& folder, qint64 freeBytes = 0, bool syncFails = false);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // False when the program runs without the shim.
    static bool available();
};

// Starts the program again with the shim preloaded when it is not; returns
// only when it is loaded or cannot be.
void preloadFullDiskShim(char** argv);
