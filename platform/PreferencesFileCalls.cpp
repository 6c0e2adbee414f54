/*
 * Each method passes its arguments to the matching system or C library function and returns its
 * result with errno as that call left it, so callers test for a negative or nonzero result and
 * then read errno.
 */
#include "platform/PreferencesFileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

int PreferencesFileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t PreferencesFileCalls::Read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
ssize_t PreferencesFileCalls::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int PreferencesFileCalls::Fsync(int fd) { return ::fsync(fd); }
int PreferencesFileCalls::Close(int fd) { return ::close(fd); }
int PreferencesFileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int PreferencesFileCalls::Unlink(const char* path) { return ::unlink(path); }

// The local static is built on first use, so this also works while other static objects are being
// initialised.
PreferencesFileCalls& PreferencesFileCalls::System() {
    static PreferencesFileCalls calls;
    return calls;
}

}  // namespace platform
