#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

/// Where scenes, templates and assets are found, with a cache of parsed template files.
class Resources {
public:
    /// A `bakedRoot` left empty is "baked" under the resource root.
    Resources(std::filesystem::path resourceRoot, std::filesystem::path assetRoot,
              std::filesystem::path bakedRoot = {});

    const std::filesystem::path& root() const { return root_; }
    /// "scenes/<name>.json" under the resource root.
    std::filesystem::path scenePath(const std::string& name) const;
    /// "scenes/templates/<path>.json" under the resource root.
    std::filesystem::path templatePath(const std::string& resourcePath) const;
    /// A generated asset if there is one, else the source asset ("sounds/doorOpen.wav").
    std::filesystem::path assetPath(const std::string& relative) const;

    /// A file the bake tool wrote for a scene: "<baked root>/<scene>/<file>" (see `BakedFile`).
    std::filesystem::path bakedPath(const std::string& scene, const std::string& file) const;

    /// Scene names in build order (scenes/build.json); empty if the list is missing.
    const std::vector<std::string>& buildList();
    /// The build index of a scene, -1 if not listed.
    int buildIndexOf(const std::string& name);

    /// Reads a JSON file (comments allowed). On failure: nullopt and the reason in `error`.
    static std::optional<nlohmann::json> readJson(const std::filesystem::path& file, std::string& error);
    /// The resource paths of the templates read so far (what a scene's load depended on).
    std::vector<std::string> templatesRead() const;
    /// A template's JSON, cached after the first read.
    const nlohmann::json* templateJson(const std::string& resourcePath, std::string& error);

private:
    std::filesystem::path root_;
    std::filesystem::path assetRoot_;
    std::filesystem::path bakedRoot_;
    std::optional<std::vector<std::string>> buildList_;
    std::map<std::string, nlohmann::json> templates_;
};

} // namespace eng
