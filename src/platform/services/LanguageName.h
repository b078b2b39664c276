#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Names the language of a POSIX locale ("de_DE.UTF-8" -> "German").
class LanguageName {
public:
    /// The English name of the locale's language; "Unknown" for one we cannot name,
    /// for "C"/"POSIX" and for an empty text.
    static std::string fromLocale(std::string_view locale);
};

} // namespace eng
