/*
 * Keeps preferences in memory as one JSON object, loaded at construction and written back as a
 * whole. Setters go through put, which marks the store dirty, and flush writes only when something
 * changed and the file may be replaced. Getters go through find and fall back to the default when
 * the type or range does not fit.
 */
#include "platform/services/FilePreferences.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/services/JsonObjectFile.h"
#include "platform/services/NumberText.h"

namespace eng {

using nlohmann::ordered_json;

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
    // No object comes back when a damaged file could not be moved aside; the store then works in
    // memory only, so flush never overwrites that file.
    if (auto loaded = JsonObjectFile::loadForRewrite(file_))
        values_ = std::move(*loaded);
    else
        writable_ = false;
}

FilePreferences::~FilePreferences() { flush(); }

const ordered_json* FilePreferences::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void FilePreferences::put(const std::string& key, ordered_json value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

int FilePreferences::getInt(const std::string& key, int defaultValue) const {
    const ordered_json* v = find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    // The JSON library keeps non-negative numbers from a file as unsigned, so these are compared
    // as unsigned first: 3000000000 exceeds the int maximum and gives the default rather than a
    // wrapped value.
    if (v->is_number_unsigned())
        return v->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
                   ? defaultValue
                   : v->get<int>();
    const long long n = v->get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(n);
}

float FilePreferences::getFloat(const std::string& key, float defaultValue) const {
    const ordered_json* v = find(key);
    return v ? NumberText::floatFromJson(*v).value_or(defaultValue) : defaultValue;
}

std::string FilePreferences::getString(const std::string& key, const std::string& defaultValue) const {
    const ordered_json* v = find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

void FilePreferences::setInt(const std::string& key, int value) { put(key, value); }
void FilePreferences::setFloat(const std::string& key, float value) { put(key, NumberText::jsonFromFloat(value)); }
void FilePreferences::setString(const std::string& key, const std::string& value) { put(key, value); }

bool FilePreferences::hasKey(const std::string& key) const { return find(key) != nullptr; }

void FilePreferences::flush() {
    // With nothing changed the file is left alone, so a run that only reads never creates one.
    if (!dirty_ || !writable_) return;
    std::string failure;
    if (JsonObjectFile::write(file_, values_, &failure)) {
        dirty_ = false;
        failing_ = false;
        return;
    }
    // Later flushes try again, but a failure that goes on is told once.
    if (!failing_) Log::error(failure + " (the preferences stay in memory)");
    // dirty_ stays set, so the next flush or the destructor tries again; a success clears
    // failing_, and a later failure is logged anew.
    failing_ = true;
}

} // namespace eng
