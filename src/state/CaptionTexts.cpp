/*
 * Builds caption lines from two tables, sounds and direction words, looked up by key and language
 * column. `Line` starts from the sound's text, appends a height word and a direction word where
 * they apply, and adds the brackets last.
 */
#include "state/CaptionTexts.h"

namespace {

std::size_t column(std::string_view language) {
    constexpr std::string_view names[] = {"Russian", "German", "Turkish", "Spanish", "Japanese"};
    // The order of the names must match `Row::text`, where index 0 is English: "German" gives 2,
    // and a name not listed gives 0.
    for (std::size_t i = 0; i < 5; ++i)
        if (language == names[i]) return i + 1;
    return 0;
}

const CaptionTexts::Row* find(std::span<const CaptionTexts::Row> rows, std::string_view key) {
    for (const CaptionTexts::Row& row : rows)
        if (key == row.key) return &row;
    return nullptr;
}

std::string text(const CaptionTexts::Row* row, std::string_view language) {
    if (!row) return {};
    // A null text falls back to column 0, which must be filled in each row because a string cannot
    // be built from null.
    const char* own = row->text[column(language)];
    return own ? own : row->text[0];
}

const char* directionKey(CaptionSide side) {
    switch (side) {
    case CaptionSide::Ahead: return "Ahead";
    case CaptionSide::Left: return "Left";
    case CaptionSide::Right: return "Right";
    case CaptionSide::FarLeft: return "FarLeft";
    case CaptionSide::FarRight: return "FarRight";
    case CaptionSide::Behind: return "Behind";
    case CaptionSide::None: break;
    }
    // Null tells `Line` to leave the direction out.
    return nullptr;
}

} // namespace

std::string CaptionTexts::Get(std::string_view key, std::string_view language) {
    return text(find(Sounds(), key), language);
}

bool CaptionTexts::Has(std::string_view key) { return find(Sounds(), key) != nullptr; }

std::string CaptionTexts::Line(std::string_view key, CaptionHeight height, CaptionSide side,
                               std::string_view language) {
    std::string line = Get(key, language);
    // An unknown key ends here, so the caller gets an empty string and not a pair of brackets.
    if (line.empty()) return line;
    // Japanese lists the parts with its own comma and no spaces.
    const bool japanese = column(language) == 5;
    if (height != CaptionHeight::Level) {
        line += japanese ? "、" : " ";
        line += text(find(Directions(), height == CaptionHeight::Above ? "Above" : "Below"), language);
    }
    if (const char* where = directionKey(side)) {
        line += japanese ? "、" : ", ";
        line += text(find(Directions(), where), language);
    }
    return "[" + line + "]";
}
