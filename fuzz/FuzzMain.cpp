// One libFuzzer program for the target named by FUZZ_TARGET (tests/fuzz/FuzzTargets.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz_targets::Target target = fuzz_targets::byName(FUZZ_TARGET);
    target(data, size);
    return 0;
}
