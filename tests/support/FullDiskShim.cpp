// Preloaded into the test programs (LD_PRELOAD): a disk that fills up. While a
// folder is set (qvs_full_disk_set), files opened under it take at most the
// free bytes left, shared by all of them, and then fail with ENOSPC; fsync of
// such a file can be made to fail too. Other files are untouched. Plain system
// calls and the stdio calls a library writes through are both covered.
//
// And a disk whose reads go wrong: while a folder is set (qvs_bad_reads_set),
// a file opened under it is refused for reading (EACCES, as an unreadable file
// is even to the superuser), or its reads end or fail (EIO) once it has given
// a number of bytes.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr int kMaxFd = 65536;
std::mutex lock;
std::string folder;              // empty: no full disk
std::atomic<long long> freeBytes{0};
std::atomic<bool> failSync{false};
std::atomic<bool> marked[kMaxFd];

enum BadRead { ReadsFine = 0, ReadsEnd = 1, ReadsFail = 2, OpenRefused = 3 };
std::string readFolder;          // empty: reads are fine
std::atomic<int> readMode{ReadsFine};
std::atomic<long long> readLimit{0};
std::atomic<bool> readMarked[kMaxFd];
std::atomic<long long> readGiven[kMaxFd];

template <class F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool under(const char* path, const std::string& top)
{
    if (!path || top.empty())
        return false;
    return std::strncmp(path, top.c_str(), top.size()) == 0 &&
           (path[top.size()] == '/' || path[top.size()] == '\0');
}

bool under(const char* path)
{
    std::lock_guard<std::mutex> g(lock);
    return under(path, folder);
}

bool underReadFolder(const char* path)
{
    std::lock_guard<std::mutex> g(lock);
    return under(path, readFolder);
}

void mark(int fd, const char* path)
{
    if (fd >= 0 && fd < kMaxFd) {
        marked[fd] = under(path);
        readMarked[fd] = readMode != ReadsFine && underReadFolder(path);
        readGiven[fd] = 0;
    }
}

// An opening for reading that the bad reads refuse (sets EACCES).
bool refused(const char* path, int flags)
{
    if (readMode != OpenRefused || (flags & O_ACCMODE) == O_WRONLY || !underReadFolder(path))
        return false;
    errno = EACCES;
    return true;
}

bool isMarked(int fd) { return fd >= 0 && fd < kMaxFd && marked[fd]; }

// How much of n bytes still fits; 0 sets ENOSPC.
size_t room(size_t n)
{
    long long left = freeBytes.load();
    for (;;) {
        const long long take = left < 0 ? 0 : (static_cast<long long>(n) < left ? static_cast<long long>(n) : left);
        if (freeBytes.compare_exchange_weak(left, left - take)) {
            if (take == 0)
                errno = ENOSPC;
            return static_cast<size_t>(take);
        }
    }
}

mode_t modeArg(int flags, va_list ap)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(ap, int)) : 0;
}

}  // namespace

extern "C" {

// Sets the full disk: files under `path` (null or empty: none) share `bytes` free bytes.
__attribute__((visibility("default"))) void qvs_full_disk_set(const char* path, long long bytes, int syncFails)
{
    {
        std::lock_guard<std::mutex> g(lock);
        folder = path ? path : "";
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
    }
    freeBytes = bytes;
    failSync = syncFails != 0;
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    static auto next = real<int (*)(const char*, int, ...)>("open");
    if (refused(path, flags))
        return -1;
    const int fd = next(path, flags, mode);
    mark(fd, path);
    return fd;
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    static auto next = real<int (*)(const char*, int, ...)>("open64");
    if (refused(path, flags))
        return -1;
    const int fd = next(path, flags, mode);
    mark(fd, path);
    return fd;
}

__attribute__((visibility("default"))) int openat(int dir, const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    static auto next = real<int (*)(int, const char*, int, ...)>("openat");
    if (refused(path, flags))
        return -1;
    const int fd = next(dir, path, flags, mode);
    mark(fd, path);
    return fd;
}

__attribute__((visibility("default"))) int openat64(int dir, const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    static auto next = real<int (*)(int, const char*, int, ...)>("openat64");
    if (refused(path, flags))
        return -1;
    const int fd = next(dir, path, flags, mode);
    mark(fd, path);
    return fd;
}

// Sets the bad reads: files opened under `path` (null or empty: none) are
// refused (mode 3), or their reads end (1) or fail (2) after `bytes` bytes each.
__attribute__((visibility("default"))) void qvs_bad_reads_set(const char* path, long long bytes, int mode)
{
    {
        std::lock_guard<std::mutex> g(lock);
        readFolder = path ? path : "";
        while (readFolder.size() > 1 && readFolder.back() == '/')
            readFolder.pop_back();
    }
    readLimit = bytes;
    readMode = readFolder.empty() ? ReadsFine : mode;
}

__attribute__((visibility("default"))) int close(int fd)
{
    static auto next = real<int (*)(int)>("close");
    if (fd >= 0 && fd < kMaxFd) {
        marked[fd] = false;
        readMarked[fd] = false;
    }
    return next(fd);
}

__attribute__((visibility("default"))) ssize_t read(int fd, void* buf, size_t n)
{
    static auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    const bool bad = fd >= 0 && fd < kMaxFd && readMarked[fd] && n > 0;
    if (bad) {
        const long long left = readLimit - readGiven[fd];
        if (left <= 0) {
            if (readMode == ReadsEnd)
                return 0;
            errno = EIO;
            return -1;
        }
        if (static_cast<long long>(n) > left)
            n = static_cast<size_t>(left);
    }
    const ssize_t got = next(fd, buf, n);
    if (bad && got > 0)
        readGiven[fd] += got;
    return got;
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* buf, size_t n)
{
    static auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (isMarked(fd) && n > 0) {
        n = room(n);
        if (n == 0)
            return -1;
    }
    return next(fd, buf, n);
}

__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void* buf, size_t n, off_t at)
{
    static auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    if (isMarked(fd) && n > 0) {
        n = room(n);
        if (n == 0)
            return -1;
    }
    return next(fd, buf, n, at);
}

__attribute__((visibility("default"))) ssize_t writev(int fd, const struct iovec* iov, int count)
{
    static auto next = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (isMarked(fd)) {
        // Written piece by piece through write(), which takes the room.
        ssize_t total = 0;
        for (int i = 0; i < count; ++i) {
            const ssize_t w = write(fd, iov[i].iov_base, iov[i].iov_len);
            if (w < 0)
                return total > 0 ? total : -1;
            total += w;
            if (static_cast<size_t>(w) < iov[i].iov_len)
                break;
        }
        return total;
    }
    return next(fd, iov, count);
}

__attribute__((visibility("default"))) int fsync(int fd)
{
    static auto next = real<int (*)(int)>("fsync");
    if (isMarked(fd) && failSync) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd);
}

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    static auto next = real<int (*)(int)>("fdatasync");
    if (isMarked(fd) && failSync) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd);
}

// stdio: the library's own buffered writes reach the kernel without the
// write() above, so the room is taken here.
__attribute__((visibility("default"))) FILE* fopen(const char* path, const char* mode)
{
    static auto next = real<FILE* (*)(const char*, const char*)>("fopen");
    FILE* f = next(path, mode);
    if (f)
        mark(fileno(f), path);
    return f;
}

__attribute__((visibility("default"))) FILE* fopen64(const char* path, const char* mode)
{
    static auto next = real<FILE* (*)(const char*, const char*)>("fopen64");
    FILE* f = next(path, mode);
    if (f)
        mark(fileno(f), path);
    return f;
}

__attribute__((visibility("default"))) size_t fwrite(const void* buf, size_t size, size_t count, FILE* f)
{
    static auto next = real<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
    if (isMarked(fileno(f)) && size > 0 && count > 0) {
        const size_t fits = room(size * count) / size;
        return fits == 0 ? 0 : next(buf, size, fits, f);
    }
    return next(buf, size, count, f);
}

__attribute__((visibility("default"))) int fclose(FILE* f)
{
    static auto next = real<int (*)(FILE*)>("fclose");
    if (f) {
        const int fd = fileno(f);
        if (fd >= 0 && fd < kMaxFd)
            marked[fd] = false;
    }
    return next(f);
}

}  // extern "C"
