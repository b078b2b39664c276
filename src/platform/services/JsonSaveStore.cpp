/*
 * Stores each save root as a JSON file in one folder. A root name is first turned into a path, and
 * names that are not plain file names are refused. Writers and readers each hold their own copy of
 * the values: a writer's changes reach the disk only at commit, and an open reader does not see
 * them.
 */
#include "platform/services/JsonSaveStore.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/JsonObjectFile.h"
#include "platform/services/NumberText.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

class JsonSaveWriter final : public ISaveWriter {
public:
    // Starts from the stored values, so a commit keeps keys that were not written this time.
    JsonSaveWriter(fs::path file, ordered_json values) : file_(std::move(file)), values_(std::move(values)) {}

    void writeFloat(const std::string& key, float value) override { values_[key] = NumberText::jsonFromFloat(value); }
    void writeInt(const std::string& key, int value) override { values_[key] = value; }
    bool commit() override { return JsonObjectFile::write(file_, values_); }

private:
    fs::path file_;
    ordered_json values_;
};

class JsonSaveReader final : public ISaveReader {
public:
    explicit JsonSaveReader(ordered_json values) : values_(std::move(values)) {}

    std::optional<std::string> read(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        const ordered_json& v = *it;
        // Strings are returned as they are, because dump would add quotes and escapes.
        if (v.is_string()) return v.get<std::string>();
        if (v.is_number_float()) return NumberText::fromDouble(v.get<double>());
        // Must precede the integer test, which is also true for unsigned values; those above the
        // long long maximum would not survive the signed conversion.
        if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
        if (v.is_number_integer()) return NumberText::fromInt(v.get<long long>());
        // What remains, such as true, null or an array, is returned as its JSON text.
        return v.dump();
    }

private:
    ordered_json values_;
};

} // namespace

JsonSaveStore::JsonSaveStore(const fs::path& dataFolder) : folder_(dataFolder / kFolderName) {}

fs::path JsonSaveStore::fileOf(const std::string& root) const {
    const fs::path name(root);
    // An empty path marks a refused name. "a/b" has a parent path and is refused, which keeps
    // files directly inside folder_; "save.txt" becomes "save.txt.json".
    if (root.empty() || name.has_parent_path() || root == "." || root == "..") return {};
    return folder_ / (root + ".json");
}

bool JsonSaveStore::exists(const std::string& root) const {
    // Uses fileOf directly, so asking about an unusable name answers false without a log line.
    const fs::path file = fileOf(root);
    std::error_code ec;
    return !file.empty() && fs::exists(file, ec);
}

fs::path JsonSaveStore::checkedFileOf(const std::string& root) const {
    fs::path file = fileOf(root);
    if (file.empty()) Log::error("save root '" + root + "' is not a plain file name");
    return file;
}

std::unique_ptr<ISaveWriter> JsonSaveStore::openWriter(const std::string& root) {
    const fs::path file = checkedFileOf(root);
    if (file.empty()) return nullptr;
    // This may rename a damaged file even if the writer is never committed; without a value the
    // file could not be moved, and no writer is given.
    auto values = JsonObjectFile::loadForRewrite(file);
    if (!values) return nullptr;
    return std::make_unique<JsonSaveWriter>(file, std::move(*values));
}

std::unique_ptr<ISaveReader> JsonSaveStore::openReader(const std::string& root) const {
    const fs::path file = checkedFileOf(root);
    if (file.empty()) return nullptr;
    JsonObjectFile::Contents contents = JsonObjectFile::read(file);
    switch (contents.state) {
    case JsonObjectFile::State::Absent:
        return nullptr;
    case JsonObjectFile::State::Damaged:
        // Reading leaves the damaged file in place; only opening a writer moves it aside.
        Log::warning(file.string() + " " + contents.problem + ": nothing loaded");
        return nullptr;
    // A blank file still gives a reader, one in which every key is absent.
    case JsonObjectFile::State::Empty:
    case JsonObjectFile::State::Good:
        break;
    }
    return std::make_unique<JsonSaveReader>(std::move(contents.object));
}

} // namespace eng
