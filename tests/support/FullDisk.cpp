/*
 * Passes a folder and its limits to the preloaded shim through functions looked up by name at run
 * time, so the program also links and runs without it. Constructors set the folder, destructors
 * clear it. The shim holds one folder for writes and one for reads, so a second object of a kind
 * replaces the first, and the end of either clears it.
 */
#include "support/FullDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

using SetFn = void (*)(const char*, long long, int);

SetFn setter() { return reinterpret_cast<SetFn>(dlsym(RTLD_DEFAULT, "qvs_full_disk_set")); }
SetFn readSetter() { return reinterpret_cast<SetFn>(dlsym(RTLD_DEFAULT, "qvs_bad_reads_set")); }

}  // namespace

FullDisk::FullDisk(const QString& folder, qint64 freeBytes, bool syncFails)
{
    // The shim compares paths as text, so the folder goes in absolute: "/tmp/a" covers "/tmp/a/x"
    // but not "/tmp/ab".
    if (SetFn set = setter())
        set(QFile::encodeName(QFileInfo(folder).absoluteFilePath()).constData(), freeBytes, syncFails ? 1 : 0);
}

FullDisk::~FullDisk()
{
    if (SetFn set = setter())
        set(nullptr, 0, 0);
}

bool FullDisk::available() { return setter() != nullptr; }

BadReads::BadReads(const QString& folder, Mode mode, qint64 afterBytes)
{
    if (SetFn set = readSetter())
        set(QFile::encodeName(QFileInfo(folder).absoluteFilePath()).constData(), afterBytes, int(mode));
}

BadReads::~BadReads()
{
    if (SetFn set = readSetter())
        set(nullptr, 0, 0);
}

void preloadFullDiskShim(char** argv)
{
#ifdef QVS_FULL_DISK_SHIM
    // The variable outlives the exec, so a shim that cannot be loaded costs one restart and not an
    // endless loop.
    if (setter() || std::getenv("QVS_FULL_DISK_STARTED"))
        return;
    std::string preload = QVS_FULL_DISK_SHIM;
    if (const char* old = std::getenv("LD_PRELOAD"); old && *old)
        preload += std::string(":") + old;
    setenv("LD_PRELOAD", preload.c_str(), 1);
    setenv("QVS_FULL_DISK_STARTED", "1", 1);
    // A sanitizer's runtime otherwise insists on coming first.
    std::string asan = "verify_asan_link_order=0";
    if (const char* old = std::getenv("ASAN_OPTIONS"); old && *old)
        asan += std::string(":") + old;
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    // Returns only on failure; the program then goes on without the shim.
    execv("/proc/self/exe", argv);
#else
    (void)argv;
#endif
}

QProcessEnvironment WithoutFullDiskShim()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#ifdef QVS_FULL_DISK_SHIM
    QStringList preload = env.value(QStringLiteral("LD_PRELOAD")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Other preloaded libraries stay: "shim:other" becomes "other".
    preload.removeAll(QStringLiteral(QVS_FULL_DISK_SHIM));
    if (preload.isEmpty())
        env.remove(QStringLiteral("LD_PRELOAD"));
    else
        env.insert(QStringLiteral("LD_PRELOAD"), preload.join(QLatin1Char(':')));
#endif
    return env;
}
