#pragma once
// A full disk under a folder while it lives: writes to files opened there take
// at most `freeBytes` bytes in all and then fail with "No space left on
// device"; with `syncFails` their fsync fails too. Served by the preloaded
// FullDiskShim (TestMain starts every test program with it).
#include <QProcessEnvironment>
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

// Reads of files opened under a folder go wrong while it lives: the opening
// is refused as for a file without read permission (the superuser included),
// or each file's reads end early (no error, the file seems shorter) or fail
// with an input/output error once it has given `afterBytes` bytes. Served by
// the same shim; a no-op without it.
class BadReads {
public:
    enum Mode { EndEarly = 1, FailMidway = 2, Refused = 3 };
    BadReads(const QString& folder, Mode mode, qint64 afterBytes = 0);
    ~BadReads();
    BadReads(const BadReads&) = delete;
    BadReads& operator=(const BadReads&) = delete;
};

// Starts the program again with the shim preloaded when it is not; returns
// only when it is loaded or cannot be.
void preloadFullDiskShim(char** argv);

// The environment for a program the test starts (psql, a script): without the
// shim, which a program built with another runtime (a sanitized test's shim
// in an uninstrumented psql) cannot load.
QProcessEnvironment WithoutFullDiskShim();
