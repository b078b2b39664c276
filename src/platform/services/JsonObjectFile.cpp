/*
 * Reads, sets aside and replaces files that hold one JSON object. Reading sorts a file into
 * absent, empty, good or damaged without touching it. A caller that means to write starts from
 * loadForRewrite, which moves a damaged file away first, so that a later write cannot destroy its
 * content.
 */
#include "platform/services/JsonObjectFile.h"

#include <ctime>

#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {
bool onlySpace(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// UTC time such as "20261230-061500", free of characters that are awkward in file names.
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
    std::string reason;
    auto text = JsonRead::text(file, kMaxBytes, reason);
    if (!text) {
        out.state = State::Damaged;
        // The problem is worded to follow the file's name in a log line, hence the added "is" for
        // reasons that lack a verb.
        out.problem = reason == "cannot be read" ? reason : "is " + reason;
        return out;
    }
    // Checked before parsing, since blank text is not valid JSON and would otherwise count as
    // damaged.
    if (onlySpace(*text)) {
        out.state = State::Empty;
        return out;
    }
    auto parsed = JsonRead::parseOrdered(*text, "", reason);
    if (!parsed) {
        out.state = State::Damaged;
        out.problem = "is refused (" + reason + ")";
    } else if (!parsed->is_object()) {
        out.state = State::Damaged;
        out.problem = "does not hold a JSON object";
    } else {
        out.state = State::Good;
        out.object = std::move(*parsed);
    }
    return out;
}

std::optional<ordered_json> JsonObjectFile::loadForRewrite(const fs::path& file) {
    Contents contents = read(file);
    // Absent and empty files also end here, with the empty object that Contents starts with.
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

bool JsonObjectFile::write(const fs::path& file, const ordered_json& object, std::string* failure) {
    // Returns false so that each failing step can report and leave in one statement.
    auto report = [&](const std::string& line) {
        if (failure)
            *failure = line;
        else
            Log::error(line);
        return false;
    };
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return report("cannot create folder " + file.parent_path().string() + ": " + ec.message());
    // Strings that are not UTF-8 cannot stop a save: they are written with replacement characters.
    std::string text = object.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    std::string error;
    if (!AtomicFile::write(file, text, &error)) return report("cannot save " + file.string() + ": " + error);
    return true;
}

std::optional<fs::path> JsonObjectFile::keepAside(const fs::path& file, std::string* error) {
    const std::string base = file.string() + ".damaged-" + utcStamp();
    fs::path target = base;
    std::error_code ec;
    // Renaming would silently replace an existing target, so a free name is sought first: a second
    // damaged file within the same second gets "-2". symlink_status makes a dangling link count as
    // taken too.
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return target;
}

} // namespace eng
