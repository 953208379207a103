#pragma once

// The resident memory of the test's process, for the tests that bound what a piece of work takes:
// the figures of /proc/self/status, the peak started again from now, and a process of the test's
// own that gives freed memory back at once, as the program does (a sanitizer's quarantine would
// keep what the work let go and count it in its growth).

#include "TestInChild.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vktest {

// One of the process's memory figures of /proc/self/status ("VmHWM:", its peak since the last
// reset, or "VmRSS:"), in bytes; -1 when it cannot be read.
inline int64_t statusBytes(const char* field)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr)
        return -1;
    char line[256];
    long long kb = -1;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, field, std::strlen(field)) == 0) {
            kb = std::atoll(line + std::strlen(field));
            break;
        }
    }
    std::fclose(f);
    return kb < 0 ? -1 : kb * 1024;
}

// Starts the peak ("VmHWM:") again from the memory resident now; false where it cannot.
inline bool resetPeakResident()
{
    std::FILE* peak = std::fopen("/proc/self/clear_refs", "w");
    if (peak == nullptr)
        return false;
    const bool reset = std::fputs("5", peak) >= 0;
    return std::fclose(peak) == 0 && reset;
}

// inOwnProcess, the child's sanitizer keeping no freed memory in quarantine.
inline bool inOwnProcessWithoutQuarantine()
{
    const bool hadOptions = qEnvironmentVariableIsSet("ASAN_OPTIONS");
    const QByteArray options = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", options + (options.isEmpty() ? "" : ":") + "quarantine_size_mb=0");
    const bool child = inOwnProcess();
    if (hadOptions)
        qputenv("ASAN_OPTIONS", options);
    else
        qunsetenv("ASAN_OPTIONS");
    return child;
}

} // namespace vktest
