#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform {

// The file-system calls the preference store makes, one method per system
// call, with the system's arguments, results and errno. The store makes every
// call that reads, writes, renames or removes a file through one of these: the
// game runs on the system's own (System()), and a test hands in its own to
// watch every call or to make one fail, as a full disk or a process killed
// at that moment would.
class PreferencesFileCalls {
public:
    virtual ~PreferencesFileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);

    // The calls straight to the system; lives for the whole process.
    static PreferencesFileCalls& System();
};

}  // namespace platform
