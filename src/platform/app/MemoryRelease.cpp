#include "platform/app/MemoryRelease.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

#include "platform/app/ResidentMemory.h"

namespace eng {

namespace {

void releaseFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Only the compiler's executable mappings: their pages are the file's own, never written, so
// the next use reads back exactly what was dropped. Its read-only data is left alone (relocated
// tables there were written at load).
void releaseCompilerCode() {
#ifdef __linux__
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    char line[1024];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long long start = 0;
        unsigned long long end = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%llx-%llx %7s", &start, &end, perms) != 3) continue;
        if (std::strcmp(perms, "r-xp") != 0 || !std::strstr(line, "/libLLVM")) continue;
        ::madvise(reinterpret_cast<void*>(static_cast<std::uintptr_t>(start)), static_cast<std::size_t>(end - start),
                  MADV_DONTNEED);
    }
    std::fclose(maps);
#endif
}

} // namespace

void MemoryRelease::releaseCode() {
    releaseCompilerCode();
    fileAfter_ = residentFileMegabytes().value_or(0.0);
}

void MemoryRelease::releaseAll() {
    releaseFreeHeap();
    releaseCode();
}

void MemoryRelease::sceneLoaded() {
    releaseAll();
    framesToNext_ = 1;
}

void MemoryRelease::frameDone() {
    if (framesToNext_ > 0 && --framesToNext_ == 0) {
        releaseAll();
        framesToNext_ = kPeriod;
        return;
    }
    const std::optional<double> files = residentFileMegabytes();
    if (files && *files > fileAfter_ + kCodeGrowthMb) releaseCode();
}

} // namespace eng
