/*
 * Sends every entry of the text tables through layout and quad building, then looks into the atlas
 * pixels behind the quads. Checking ink as well as missing glyphs catches a glyph that exists in
 * the font but was rasterised blank.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/TextEngine.h"
#include "state/TextTables.h"

namespace {

// Turns the quad's uv range back into page pixels and looks for one more than half covered. The
// quad must have a bitmap with one byte per pixel, because the index ignores the channel count.
bool hasInk(const eng::ui::Quad& q) {
    const auto& page = *q.bitmap;
    const int x0 = static_cast<int>(q.uvMin.x * page.width), x1 = static_cast<int>(q.uvMax.x * page.width);
    const int y0 = static_cast<int>(q.uvMin.y * page.height), y1 = static_cast<int>(q.uvMax.y * page.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (page.pixels[static_cast<std::size_t>(y) * page.width + x] > 128) return true;
    return false;
}

// Every message of the game's text table, in every language that writes it, must show
// without a missing glyph and put ink on the screen.
TEST(TextTableCoverage, ShowsEveryEntryOfEveryLanguageWithoutMissingGlyphs) {
    auto& text = eng::ui::TextEngine::shared();
    eng::ui::TextSettings settings;
    settings.pixelSize = 24;
    settings.alignment = eng::ui::TextAnchor::MiddleCenter;
    for (const char* language : {"English", "Russian", "German", "Turkish", "Spanish", "Japanese"}) {
        const TextTable* table = TextTables::forLanguage(language);
        // A language without a table of its own is checked with the English texts.
        if (!table) table = &TextTables::english();
        int entries = 0;
        for (std::size_t i = 0; i < table->size(); ++i) {
            const char* entry = (*table)[i];
            // A null entry has no text in this language and is not counted.
            if (!entry) continue;
            ++entries;
            const auto layout = text.layout(entry, settings, {600.0f, 400.0f});
            EXPECT_EQ(layout.missingGlyphs, 0) << language << " entry " << i + 1 << ": " << entry;
            eng::ui::DrawList list;
            text.appendQuads(list, layout, {0.0f, 0.0f}, glm::vec4(1.0f));
            EXPECT_TRUE(std::any_of(list.quads.begin(), list.quads.end(), hasInk))
                << language << " entry " << i + 1 << ": " << entry;
        }
        // Keeps a nearly empty table from passing just because the loop had little to check.
        EXPECT_GT(entries, 30) << language;
    }
}

} // namespace
