#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Font.h"

namespace eng::ui {

/// The fonts the interface draws with: a primary family and, for each language, the
/// fallback faces that fontconfig sorts for it. Faces are opened once and shared.
class FontLibrary {
public:
    /// `family` is the primary font ("DejaVu Sans"); every language's list starts with it
    /// when it is installed.
    explicit FontLibrary(std::string family = "DejaVu Sans");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Faces to try, in order, for text of a language (a BCP 47 tag: "en", "ru", "ja").
    /// Empty only when no font at all is installed.
    const std::vector<Font*>& fallbackChain(const std::string& language);
    /// A face by its id (see `Font::id`), null if unknown.
    Font* font(int id) const;

private:
    std::string family_;
    FT_LibraryRec_* library_ = nullptr;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::map<std::pair<std::string, int>, Font*> byFile_;
    std::map<std::string, std::vector<Font*>> chains_;

    Font* open(const std::string& file, int faceIndex);
    std::vector<Font*> sortedFaces(const std::string& language);
};

} // namespace eng::ui
