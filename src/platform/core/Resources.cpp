/*
 * Turns names into paths under three roots and reads the JSON behind them. The build list and the
 * parsed templates are loaded on first request and kept as long as the object lives, so later
 * changes on disk are not picked up.
 */
#include "platform/core/Resources.h"

#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

// root_ is declared before bakedRoot_ and so is already set when the default is made from it;
// resourceRoot itself has been moved from by then.
Resources::Resources(fs::path resourceRoot, fs::path assetRoot, fs::path bakedRoot)
    : root_(std::move(resourceRoot)), assetRoot_(std::move(assetRoot)),
      bakedRoot_(bakedRoot.empty() ? root_ / "baked" : std::move(bakedRoot)) {}

fs::path Resources::scenePath(const std::string& name) const { return root_ / "scenes" / (name + ".json"); }

fs::path Resources::templatePath(const std::string& resourcePath) const {
    return root_ / "scenes" / "templates" / (resourcePath + ".json");
}

std::vector<std::string> Resources::templatesRead() const {
    std::vector<std::string> paths;
    // The map yields the paths sorted, not in the order they were read.
    for (const auto& [path, json] : templates_) paths.push_back(path);
    return paths;
}

fs::path Resources::bakedPath(const std::string& scene, const std::string& file) const {
    return bakedRoot_ / scene / file;
}

fs::path Resources::assetPath(const std::string& relative) const {
    fs::path generated = assetRoot_ / relative;
    std::error_code ec;
    // The error_code overload keeps a failed probe from throwing. The fallback path is returned
    // without a check that it exists.
    if (!assetRoot_.empty() && fs::exists(generated, ec)) return generated;
    return root_ / "assets" / relative;
}

std::optional<json> Resources::readJson(const fs::path& file, std::string& error) {
    return JsonRead::file(file, error, {.comments = true});
}

const std::vector<std::string>& Resources::buildList() {
    if (!buildList_) {
        // Set before reading, so a missing or malformed file leaves an empty list and is logged
        // once, not on each call.
        buildList_.emplace();
        std::string error;
        fs::path file = root_ / "scenes" / "build.json";
        if (auto j = readJson(file, error)) {
            if (j->is_array()) {
                for (const auto& e : *j)
                    if (e.is_string()) buildList_->push_back(e.get<std::string>());
            } else {
                Log::error(file.string() + ": expected a list of scene names");
            }
        } else {
            Log::warning(error);
        }
    }
    return *buildList_;
}

int Resources::buildIndexOf(const std::string& name) {
    const auto& list = buildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

// A failure is not cached, so the next call reads the file again. The returned pointer stays valid
// while further templates are added, because map nodes do not move; SceneBuilder relies on this
// when it builds from one template and loads others on the way.
const json* Resources::templateJson(const std::string& resourcePath, std::string& error) {
    auto it = templates_.find(resourcePath);
    if (it != templates_.end()) return &it->second;
    auto j = readJson(templatePath(resourcePath), error);
    if (!j) return nullptr;
    if (!j->is_object()) {
        error = templatePath(resourcePath).string() + ": expected one object";
        return nullptr;
    }
    return &templates_.emplace(resourcePath, std::move(*j)).first->second;
}

} // namespace eng
