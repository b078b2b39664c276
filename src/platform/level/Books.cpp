/*
 * Lays out boxes row by row, with `x` running along the shelf as the left edge of the next book. A
 * book's number picks its width, height and colour by remainder, so lists of different lengths
 * drift against each other and the combinations repeat late.
 */
#include "platform/level/Books.h"

#include "platform/core/ComponentRegistry.h"

namespace eng {

std::vector<LevelPiece> Books::pieces() const {
    std::vector<LevelPiece> out;
    if (widths.empty() || heights.empty() || colors.empty()) return out;
    for (const auto& row : rows) {
        float x = row[1];
        const int first = static_cast<int>(row[2]), count = static_cast<int>(row[3]);
        for (int i = first; i < first + count; ++i) {
            const auto n = static_cast<std::size_t>(i);
            // With five widths and four heights, book 6 takes width 1 and height 2.
            float w = widths[n % widths.size()], h = heights[n % heights.size()];
            LevelPiece p;
            p.role = "book";
            // Adding half the height stands the book on the shelf: at y 1 with height 0.22 the
            // centre is 1.11.
            p.centre = {x + w / 2, row[0] + h / 2, z};
            p.size = {w, h, depth};
            p.color = colors[n % colors.size()];
            out.push_back(p);
            x += w + gap;
        }
    }
    return out;
}

ENG_REGISTER_COMPONENT(Books,
                       customField<Books>("rows", "list of [y, x, first, count]",
                                          [](Books& b, const nlohmann::json& j) { return level::readTuples(j, 4, 4, b.rows); }),
                       field("widths", &Books::widths), field("heights", &Books::heights),
                       customField<Books>("colors", "list of colours", [](Books& b, const nlohmann::json& j) { return level::readColors(j, b.colors); }),
                       field("gap", &Books::gap), field("depth", &Books::depth), field("z", &Books::z))

} // namespace eng
