#pragma once

#include <csignal>

#include <sys/resource.h>

// Writes stop at `bytes` from the start of a file, as on a disk that fills up
// part way through a write: the write is cut short, or fails when nothing fits.
// The kernel's signal for it is ignored, or goes to `onSignal`, which runs in
// the middle of the write that met the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, void (*onSignal)(int) = SIG_IGN)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, onSignal);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};
