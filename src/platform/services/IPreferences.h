#pragma once

#include <string>

namespace eng {

/// The player's preferences: single ints, floats and strings under string keys that outlast a run.
/// A read of a missing key, or of a key that holds another type, gives the default.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    /// An int stored under the key reads as a float too.
    virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;

    /// Each set replaces the key's value, whatever type it held.
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    /// True when the key holds a value of any type.
    virtual bool hasKey(const std::string& key) const = 0;

    /// Writes the values to disk now (they are also written when the store goes away).
    virtual void flush() = 0;
};

} // namespace eng
