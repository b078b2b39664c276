#include "platform/render/Utf8Lines.h"

#include <algorithm>

namespace eng {

Utf8Lines::Utf8Lines(std::string_view text) {
    if (text.empty()) return;
    count_ = 1;
    std::size_t current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++count_;
            current = 0;
        } else if ((c & 0xC0) != 0x80) {  // continuation bytes belong to the character before
            longest_ = std::max(longest_, ++current);
        }
    }
}

} // namespace eng
