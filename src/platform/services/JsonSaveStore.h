#pragma once

#include <filesystem>

#include "platform/services/ISaveStore.h"

namespace eng {

/// Save roots kept as "<root>.json" files, each one JSON object, in the "saves" subfolder of the
/// data folder (made at the first write). A writer that finds a damaged file moves it aside
/// ("<root>.json.damaged-<time>") with one log line and starts from no values, so that the
/// next commit writes a good file; a reader never changes a file.
class JsonSaveStore final : public ISaveStore {
public:
    explicit JsonSaveStore(const std::filesystem::path& dataFolder);

    bool exists(const std::string& root) const override;
    std::unique_ptr<ISaveWriter> openWriter(const std::string& root) override;
    std::unique_ptr<ISaveReader> openReader(const std::string& root) const override;

    /// The file of a root; empty for a root that is not a plain file name.
    std::filesystem::path fileOf(const std::string& root) const;

    static constexpr const char* kFolderName = "saves";

private:
    std::filesystem::path folder_;

    std::filesystem::path checkedFileOf(const std::string& root) const;
};

} // namespace eng
