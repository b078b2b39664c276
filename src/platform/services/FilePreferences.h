#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/services/IPreferences.h"

namespace eng {

/// Preferences kept as one JSON object in a file of the data folder. The file is read once at
/// construction; `flush` (and the destructor) replace it atomically when something changed.
/// A damaged file is moved aside with one log line and the store starts empty.
class FilePreferences final : public IPreferences {
public:
    explicit FilePreferences(std::filesystem::path file);
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    int getInt(const std::string& key, int defaultValue = 0) const override;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;
    void flush() override;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    bool dirty_ = false;
    bool writable_ = true;  // false when a damaged file could not be moved out of the way
    bool failing_ = false;  // the last flush failed, and said so

    const nlohmann::ordered_json* find(const std::string& key) const;
    void put(const std::string& key, nlohmann::ordered_json value);
};

} // namespace eng
