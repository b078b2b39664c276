/*
 * Finds the faces for a language through fontconfig and opens them with FreeType. The first
 * request for a language sorts and opens its faces, and later ones read the stored chain. The font
 * list owns the faces, while the chains and the file map hold plain pointers into it, so one face
 * can serve several languages.
 */
#include "platform/ui/FontLibrary.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Log.h"

namespace eng::ui {
namespace {
// Enough to cover every script of one language; more only costs open files.
constexpr std::size_t kMaxChain = 6;
} // namespace

FontLibrary::FontLibrary(std::string family) : family_(std::move(family)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::error("font: FreeType failed to start; text will not be drawn");
        return;
    }
    library_ = library;
}

FontLibrary::~FontLibrary() {
    // The faces must be closed before FreeType shuts down, since that call frees the faces still
    // open and the Font destructors would then release them again.
    chains_.clear();
    byFile_.clear();
    fonts_.clear();
    if (library_) FT_Done_FreeType(library_);
}

Font* FontLibrary::font(int id) const {
    return id >= 0 && id < static_cast<int>(fonts_.size()) ? fonts_[id].get() : nullptr;
}

const std::vector<Font*>& FontLibrary::fallbackChain(const std::string& language) {
    auto it = chains_.find(language);
    if (it == chains_.end()) {
        // An empty chain is stored too, so the warning comes once per language. References handed
        // out earlier stay valid, because a std::map does not move its entries.
        it = chains_.emplace(language, sortedFaces(language)).first;
        if (it->second.empty()) Log::warning("font: no font found for language '" + language + "'");
    }
    return it->second;
}

Font* FontLibrary::open(const std::string& file, int faceIndex) {
    const auto key = std::make_pair(file, faceIndex);
    if (auto it = byFile_.find(key); it != byFile_.end()) return it->second;
    // The id is the index the face will have in the list. A face that fails to open is not added,
    // so the next one gets the same id and lookup by index stays right.
    auto font = std::make_unique<Font>(library_, file, faceIndex, static_cast<int>(fonts_.size()));
    Font* result = font->valid() ? font.get() : nullptr;
    if (result) fonts_.push_back(std::move(font));
    // Failures are remembered as null, so a broken file is neither opened nor logged again when
    // another language lists it.
    byFile_[key] = result;
    return result;
}

std::vector<Font*> FontLibrary::sortedFaces(const std::string& language) {
    std::vector<Font*> chain;
    if (!library_) return chain;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family_.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (!language.empty()) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(language.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
    }
    // Both substitutions have to run before the sort: they add the configured aliases and the
    // default values that matching relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    // Trimming drops faces that add no characters to those sorted before them.
    FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    if (set) {
        // The limit counts accepted faces, not entries looked at, so a skipped bitmap-only or
        // unreadable face does not use up a place.
        for (int i = 0; i < set->nfont && chain.size() < kMaxChain; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            FcBool scalable = FcFalse;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            if (FcPatternGetBool(set->fonts[i], FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            Font* f = open(reinterpret_cast<const char*>(file), index);
            if (f && std::find(chain.begin(), chain.end(), f) == chain.end()) chain.push_back(f);
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    return chain;
}

} // namespace eng::ui
