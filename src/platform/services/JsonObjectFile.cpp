#include "platform/services/JsonObjectFile.h"

#include <ctime>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {
bool onlySpace(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
    return buffer;
}
} // namespace

JsonObjectFile::Contents JsonObjectFile::read(const fs::path& file) {
    Contents out;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) return out;
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in && !fs::is_directory(status)) text.assign(std::istreambuf_iterator<char>(in), {});
    if (!in || in.bad() || fs::is_directory(status)) {
        out.state = State::Damaged;
        out.problem = "cannot be read";
        return out;
    }
    if (onlySpace(text)) {
        out.state = State::Empty;
        return out;
    }
    ordered_json parsed = ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        out.state = State::Damaged;
        out.problem = "is not valid JSON";
    } else if (!parsed.is_object()) {
        out.state = State::Damaged;
        out.problem = "does not hold a JSON object";
    } else {
        out.state = State::Good;
        out.object = std::move(parsed);
    }
    return out;
}

std::optional<ordered_json> JsonObjectFile::loadForRewrite(const fs::path& file) {
    Contents contents = read(file);
    if (contents.state != State::Damaged) return std::move(contents.object);
    std::string error;
    if (auto aside = keepAside(file, &error)) {
        Log::warning(file.string() + " " + contents.problem + ": kept as " + aside->filename().string() +
                     ", starting afresh");
        return ordered_json::object();
    }
    Log::error(file.string() + " " + contents.problem + " and cannot be moved aside (" + error + "): left untouched");
    return std::nullopt;
}

bool JsonObjectFile::write(const fs::path& file, const ordered_json& object) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::error("cannot create folder " + file.parent_path().string() + ": " + ec.message());
        return false;
    }
    // Strings that are not UTF-8 cannot stop a save: they are written with replacement characters.
    std::string text = object.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    std::string error;
    if (!AtomicFile::write(file, text, &error)) {
        Log::error("cannot save " + file.string() + ": " + error);
        return false;
    }
    return true;
}

std::optional<fs::path> JsonObjectFile::keepAside(const fs::path& file, std::string* error) {
    const std::string base = file.string() + ".damaged-" + utcStamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return target;
}

} // namespace eng
