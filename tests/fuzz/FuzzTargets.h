#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// What each fuzz target does with one input, shared by the libFuzzer programs (fuzz/) and the
/// test that plays the seed corpus (tests/fuzz/<target>/) in every test run. Each returns
/// whether the input was accepted; a refusal is fine, a crash, a hang or a sanitizer report is not.
namespace fuzz_targets {

/// A scene file: parsed with the loaders' limits and built into objects (templates from the
/// game's own scenes), not started.
bool scene(const std::uint8_t* data, std::size_t size);
/// A save file "save.txt.json": loaded, clamped and written back by `SaveLoadG`.
bool save(const std::uint8_t* data, std::size_t size);
/// A "preferences.json": read by the store, each key read, one set and written back.
bool preferences(const std::uint8_t* data, std::size_t size);
/// A scenario script (JSON Lines).
bool scenario(const std::uint8_t* data, std::size_t size);

/// The target of that name, or null.
using Target = bool (*)(const std::uint8_t*, std::size_t);
Target byName(const std::string& name);

} // namespace fuzz_targets
