#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, writing a file fails after its first few bytes. So does redirected test output: assert afterwards.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &previousLimit);
        const rlimit limit{FreeBytes, previousLimit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previousLimit);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static constexpr rlim_t FreeBytes = 8;

    rlimit previousLimit{};
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
