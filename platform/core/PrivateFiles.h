#pragma once
// While it lives, files and folders the process creates are readable and
// writable by its own account only (0600 and 0700), from their creation on.
// For the start-up steps that create the configuration and the embedded
// databases; the process mask is shared by all threads.
#include <sys/stat.h>

namespace qvs {

class PrivateFiles {
public:
    PrivateFiles() : saved_(::umask(077)) {}
    ~PrivateFiles() { ::umask(saved_); }
    PrivateFiles(const PrivateFiles&) = delete;
    PrivateFiles& operator=(const PrivateFiles&) = delete;

private:
    mode_t saved_;
};

}  // namespace qvs
