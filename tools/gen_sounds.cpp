// Writes every clip of the recipe table as a mono 16-bit WAV under <assets>/sounds/.
// Usage: gen_sounds <assets folder>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <sndfile.h>

#include "sounds/SoundRecipes.h"

namespace {

// Returns false, after printing why, when the file cannot be opened or takes fewer samples than
// given.
bool writeWav(const std::filesystem::path& file, const synth::Sound& sound) {
    SF_INFO info{};
    info.samplerate = sound.rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) {
        std::fprintf(stderr, "gen_sounds: cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
        return false;
    }
    // Has samples beyond -1..1 held at the 16-bit limits; without it they could wrap round to the
    // opposite sign and crackle.
    sf_command(out, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(sound.samples.size());
    // With one channel a frame is a single sample, so the sample count serves as the frame count.
    const bool ok = sf_writef_float(out, sound.samples.data(), frames) == frames;
    // The error text is read before sf_close, which ends the handle's life.
    if (!ok) std::fprintf(stderr, "gen_sounds: short write to %s: %s\n", file.c_str(), sf_strerror(out));
    sf_close(out);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sounds <assets folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sounds";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "gen_sounds: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    // A clip that fails does not stop the ones after it; it only turns the exit code to 1.
    int failures = 0;
    for (const auto& recipe : sounds::recipes())
        if (!writeWav(folder / (std::string(recipe.name) + ".wav"), sounds::render(recipe))) ++failures;
    return failures == 0 ? 0 : 1;
}
