/*
 * Reads the process's page counts from the proc file system and turns them into megabytes, either
 * as numbers or as a line for the log. A failed read becomes an empty optional, which the log line
 * shows as "unknown".
 */
#include "platform/app/ResidentMemory.h"

#include <cstdio>

#include <unistd.h>

namespace eng {

namespace {

// The second and third numbers of /proc/self/statm: resident pages, and of them those of files
// and shared memory.
std::optional<double> statmMegabytes(int field) {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return std::nullopt;
    long pages[3] = {};
    const bool read = std::fscanf(f, "%ld %ld %ld", &pages[0], &pages[1], &pages[2]) == 3;
    std::fclose(f);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf answers -1 on failure, which would otherwise give a negative size.
    if (!read || pageSize <= 0) return std::nullopt;
    // The counts are pages, not bytes: 43827 pages of 4096 bytes come to about 171.2 MB. `field`
    // indexes the three numbers read, so it must be 0 to 2.
    return static_cast<double>(pages[field]) * static_cast<double>(pageSize) / (1024.0 * 1024.0);
}

} // namespace

std::optional<double> residentMegabytes() { return statmMegabytes(1); }

std::optional<double> residentFileMegabytes() { return statmMegabytes(2); }

std::string residentMemoryLine(int frames) {
    std::string line = "resident memory after " + std::to_string(frames) + " frames: ";
    if (std::optional<double> mb = residentMegabytes()) {
        char number[32];
        std::snprintf(number, sizeof(number), "%.1f MB", *mb);
        return line + number;
    }
    return line + "unknown";
}

} // namespace eng
