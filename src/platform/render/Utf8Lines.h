#pragma once

#include <cstddef>
#include <string_view>

namespace eng {

/// The lines of a UTF-8 text ("\n" between them) and the length of the longest, in characters.
class Utf8Lines {
public:
    explicit Utf8Lines(std::string_view text);
    std::size_t count() const { return count_; }
    std::size_t longest() const { return longest_; }

private:
    std::size_t count_ = 0;
    std::size_t longest_ = 0;
};

} // namespace eng
