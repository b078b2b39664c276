#include "platform/app/ResidentMemory.h"

#include <cstdio>

#include <unistd.h>

namespace eng {

std::optional<double> residentMegabytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return std::nullopt;
    long pages = 0;
    long resident = 0;
    const bool read = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
    std::fclose(f);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (!read || pageSize <= 0) return std::nullopt;
    return static_cast<double>(resident) * static_cast<double>(pageSize) / (1024.0 * 1024.0);
}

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
