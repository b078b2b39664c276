// Keeps scene files in one layout (see tools/scenefmt/SceneFormat.h).
//   scenefmt --check PATH...   lists the files that differ from their formatted text; fails if any
//   scenefmt --write PATH...   rewrites them in place
//   scenefmt FILE              prints the formatted text
//   scenefmt --json FILE       prints it as plain JSON, without its comments (for jq and the like)
// A folder stands for every .json file below it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "scenefmt/SceneFormat.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> filesOf(const std::vector<std::string>& args) {
    std::vector<fs::path> files;
    for (const auto& a : args) {
        if (fs::is_directory(a)) {
            std::vector<fs::path> found;
            for (const auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".json") found.push_back(e.path());
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else {
            files.emplace_back(a);
        }
    }
    return files;
}

bool readFile(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string mode;
    if (!args.empty() && (args[0] == "--check" || args[0] == "--write" || args[0] == "--json")) {
        mode = args[0];
        args.erase(args.begin());
    }
    bool toStdout = mode.empty() || mode == "--json";
    if (args.empty() || (toStdout && args.size() != 1)) {
        std::cerr << "usage: scenefmt --check PATH... | --write PATH... | [--json] FILE\n";
        return 2;
    }
    int status = 0;
    for (const auto& file : filesOf(args)) {
        std::string text;
        if (!readFile(file, text)) {
            std::cerr << file.string() << ": cannot be read\n";
            status = 1;
            continue;
        }
        scenefmt::ParseError error;
        auto formatted = scenefmt::format(text, error, mode != "--json");
        if (!formatted) {
            std::cerr << file.string() << ":" << error.line << ":" << error.column << ": " << error.message << "\n";
            status = 1;
            continue;
        }
        if (toStdout) {
            std::cout << *formatted;
        } else if (*formatted != text) {
            if (mode == "--check") {
                std::cout << file.string() << ": not formatted (scenefmt --write " << file.string() << ")\n";
                status = 1;
            } else {
                std::ofstream(file, std::ios::binary | std::ios::trunc) << *formatted;
                std::cout << file.string() << ": formatted\n";
            }
        }
    }
    return status;
}
