/*
 * Turns a UTF-8 string into glyphs positioned in a box. The text is split into paragraphs, each is
 * shaped, its glyphs are grouped into clusters, and the clusters are divided into lines. Alignment
 * comes last, because it needs the widest line and the total height. Lines refer to clusters and
 * paragraphs by index, so the three vectors must stay in step until the glyphs are placed.
 */
#include "platform/ui/TextLayouter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/TextShaper.h"
#include "platform/ui/Utf8.h"

namespace eng::ui {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == 0x00A0; }
// U+00A0 is left out here: it counts as a space in widths but offers no place to break.
bool breaksAfterSpace(char32_t c) { return c == U' ' || c == 0x3000; }

bool isCjk(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) ||  // punctuation, kana
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||  // kanji
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);    // compatibility, full width
}

// Closing marks and small kana never start a line; opening marks never end one.
bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view marks =
        U"、。，．・：；？！ー）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?.,:;)]}%";
    return marks.find(c) != std::u32string_view::npos;
}
bool mayNotEndLine(char32_t c) {
    static constexpr std::u32string_view marks = U"（「『【〔〈《([{";
    return marks.find(c) != std::u32string_view::npos;
}

// The smallest unit a line can be cut at: glyphs shaped together for one or more characters, as in
// a ligature, stay on the same line.
struct Cluster {
    std::size_t firstGlyph = 0;
    std::size_t endGlyph = 0;
    std::uint32_t firstChar = 0;
    std::uint32_t endChar = 0;
    float width = 0.0f;
    bool space = false;
    bool breakBefore = false;
};

std::vector<Cluster> clustersOf(const ShapedParagraph& p) {
    std::vector<Cluster> out;
    for (std::size_t g = 0; g < p.glyphs.size(); ++g) {
        if (out.empty() || p.glyphs[g].cluster != out.back().firstChar) {
            Cluster c;
            c.firstGlyph = g;
            c.firstChar = p.glyphs[g].cluster;
            out.push_back(c);
        }
        out.back().endGlyph = g + 1;
        out.back().width += p.glyphs[g].advance;
    }
    for (std::size_t k = 0; k < out.size(); ++k) {
        Cluster& c = out[k];
        // A cluster's characters reach up to the start of the next one, so a ligature "fi" at 3
        // followed by a cluster at 5 covers 3 and 4.
        c.endChar = k + 1 < out.size() ? out[k + 1].firstChar : static_cast<std::uint32_t>(p.text.size());
        c.space = c.endChar > c.firstChar &&
                  std::all_of(p.text.begin() + c.firstChar, p.text.begin() + c.endChar, isSpace);
        if (k == 0 || c.endChar <= c.firstChar) continue;
        const char32_t before = p.text[out[k - 1].endChar - 1];
        const char32_t first = p.text[c.firstChar];
        // Within a row of spaces no break is offered, so the spaces stay at the end of the line
        // and the next word starts the new one.
        if (breaksAfterSpace(before)) c.breakBefore = !c.space;
        else if ((isCjk(before) || isCjk(first)) && !isSpace(first))
            c.breakBefore = !mayNotStartLine(first) && !mayNotEndLine(before);
    }
    return out;
}

struct Line {
    std::size_t paragraph = 0;
    std::size_t begin = 0;  // cluster range
    std::size_t end = 0;
    float width = 0.0f;     // without hanging spaces
};

// Fills lines greedily and, on overflow, goes back to the last break opportunity. With clusters 10
// wide, "abc def" and a limit of 55, the "e" would reach 60; the cut falls before "d", the first
// line measures 30 without its space, and the new line already holds 10 when "e" is added.
void breakParagraph(std::size_t index, const std::vector<Cluster>& clusters, float maxWidth, std::vector<Line>& lines) {
    auto visibleWidth = [&](std::size_t b, std::size_t e) {
        while (e > b && clusters[e - 1].space) --e;
        float w = 0.0f;
        for (std::size_t k = b; k < e; ++k) w += clusters[k].width;
        return w;
    };
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    float width = 0.0f;
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        const Cluster& c = clusters[k];
        if (k > start && c.breakBefore) lastBreak = k;
        // Spaces may hang over the edge, and the k > start test puts at least one cluster on a
        // line, however narrow the box is. The small tolerance absorbs rounding in the summed
        // widths.
        if (maxWidth > 0.0f && !c.space && k > start && width + c.width > maxWidth + 0.01f) {
            // A word longer than the line is cut where it overflows.
            const std::size_t cut = lastBreak > start ? lastBreak : k;
            lines.push_back({index, start, cut, visibleWidth(start, cut)});
            start = cut;
            lastBreak = start;
            width = 0.0f;
            for (std::size_t j = cut; j < k; ++j) width += clusters[j].width;
        }
        width += c.width;
    }
    // Also runs for a paragraph without clusters, so an empty paragraph still takes up one line.
    lines.push_back({index, start, clusters.size(), visibleWidth(start, clusters.size())});
}

std::vector<std::u32string> paragraphsOf(std::string_view utf8) {
    // Starting with one entry makes "a\n" two paragraphs, the second empty. Dropping '\r' lets
    // "\r\n" count as a single break.
    std::vector<std::u32string> out(1);
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == U'\n') out.emplace_back();
        else if (c == U'\t') out.back().push_back(U' ');
        else if (c != U'\r') out.back().push_back(c);
    }
    return out;
}

float alignedStart(float free, int column) { return column == 0 ? 0.0f : column == 1 ? free * 0.5f : free; }

} // namespace

TextLayout TextLayouter::layout(std::string_view utf8, const TextSettings& settings, glm::vec2 box) {
    TextLayout out;
    if (utf8.empty()) return out;
    const int pixelSize = std::max(1, settings.pixelSize);

    std::vector<ShapedParagraph> paragraphs;
    std::vector<std::vector<Cluster>> clusters;
    std::vector<Line> lines;
    for (const auto& text : paragraphsOf(utf8)) {
        paragraphs.push_back(shaper_.shape(text, pixelSize, settings.language));
        out.missingGlyphs += paragraphs.back().missingGlyphs;
        clusters.push_back(clustersOf(paragraphs.back()));
        breakParagraph(paragraphs.size() - 1, clusters.back(), settings.wrap ? box.x : 0.0f, lines);
    }

    FontMetrics metrics;
    auto widen = [&](Font* f) {
        if (!f) return;
        f->setPixelSize(pixelSize);
        const FontMetrics m = f->metrics();
        metrics.ascender = std::max(metrics.ascender, m.ascender);
        metrics.descender = std::max(metrics.descender, m.descender);
        metrics.lineHeight = std::max(metrics.lineHeight, m.lineHeight);
    };
    // The primary font is measured even if no glyph uses it, which gives blank lines a height.
    // Taking the largest metrics of the fonts used gives all lines the same spacing.
    widen(shaper_.primaryFont());
    for (const auto& p : paragraphs)
        for (const auto& g : p.glyphs) widen(g.font);
    if (metrics.lineHeight <= 0.0f) metrics.lineHeight = static_cast<float>(pixelSize);
    const float lineHeight = metrics.lineHeight * settings.lineSpacing;

    out.lines = static_cast<int>(lines.size());
    for (const Line& l : lines) out.size.x = std::max(out.size.x, l.width);
    out.size.y = lineHeight * static_cast<float>(lines.size());

    const int anchor = static_cast<int>(settings.alignment);
    // Without a box size the text's own size stands in, so lines are still aligned against the
    // widest one.
    const float boxWidth = box.x > 0.0f ? box.x : out.size.x;
    const float boxHeight = box.y > 0.0f ? box.y : out.size.y;
    // The enum runs row by row, three to a row: MiddleRight is 5, so 5 / 3 = 1 is the middle row
    // and 5 % 3 = 2 the right column.
    const float top = std::round(alignedStart(boxHeight - out.size.y, anchor / 3));
    // x starts at the box's right edge and is lowered to the leftmost line in the loop below.
    out.topLeft = {boxWidth, top};

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const ShapedParagraph& p = paragraphs[l.paragraph];
        const auto& cs = clusters[l.paragraph];
        const float left = std::round(alignedStart(boxWidth - l.width, anchor % 3));
        out.topLeft.x = std::min(out.topLeft.x, left);
        // The whole sum is rounded, not each step, so fractions do not pile up: ascender 12 and
        // line height 20.5 put the second baseline at top + 33.
        const float baseline = top + std::round(metrics.ascender + lineHeight * static_cast<float>(i));
        float pen = left;
        // An empty line has no cluster at end - 1 to read.
        if (l.begin == l.end) continue;
        for (std::size_t g = cs[l.begin].firstGlyph; g < cs[l.end - 1].endGlyph; ++g) {
            const ShapedGlyph& s = p.glyphs[g];
            out.glyphs.push_back({s.font, s.glyph, pixelSize, {pen + s.offset.x, baseline - s.offset.y}});
            pen += s.advance;
        }
    }
    return out;
}

} // namespace eng::ui
