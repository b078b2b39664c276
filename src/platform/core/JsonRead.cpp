/*
 * Turns JSON text or files into values under a byte limit and a nesting limit, reporting bad input
 * through an error string and an empty optional. A file is first read whole by a bounded reader,
 * then handed to the same path as in-memory text. There the library's event parser drives a
 * builder that assembles the tree and can stop it early. Two further helpers narrow parsed numbers
 * to float and int without letting out-of-range values through.
 */
#include "platform/core/JsonRead.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Builds the value as the parser reads it, refusing depth beyond the limit before it is built.
// An ordered object gets each key's place from an index kept while the object is open: the
// library's own insert searches the whole object, which makes a load grow with the square of
// the key count.
template <class Json>
class BoundedBuilder final : public nlohmann::json_sax<Json> {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    explicit BoundedBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return put(Json(nullptr)); }
    bool boolean(bool v) override { return put(Json(v)); }
    bool number_integer(number_integer_t v) override { return put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
    bool string(string_t& v) override { return put(Json(std::move(v))); }
    bool binary(binary_t& v) override { return put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    // Held until the value's own event arrives; place then files the value under it.
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    // Keeps the first message. A stop asked for by the builder itself, as for depth, does not come
    // through here, which is why tooDeep_ is recorded separately.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        if (problem_.empty()) problem_ = ex.what();
        return false;
    }

    Json& root() { return root_; }
    std::string problem() const {
        if (tooDeep_) return "nested deeper than " + std::to_string(maxDepth_) + " levels";
        return "not valid JSON: " + (problem_.empty() ? std::string("stopped") : problem_);
    }

private:
    // The pointer into the tree stays valid while the container is open: its parent gains no
    // further element until this one closes, so the parent's storage does not move.
    struct Open {
        Json* value;
        std::unordered_map<string_t, std::size_t> places;  // ordered objects only
    };
    Json root_;
    std::vector<Open> stack_;
    string_t key_;
    std::string problem_;
    int maxDepth_;
    bool tooDeep_ = false;

    bool put(Json v) { return place(std::move(v)) != nullptr; }

    // Stores a value where the parser currently stands and returns its final address, which open
    // needs for containers. With nothing open, the value is the root.
    Json* place(Json v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Open& top = stack_.back();
        if (top.value->is_array()) {
            auto& a = top.value->template get_ref<typename Json::array_t&>();
            a.push_back(std::move(v));
            return &a.back();
        }
        auto& o = top.value->template get_ref<typename Json::object_t&>();
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
            // The key is copied here, so key_ is still intact for the append below. For
            // {"a":1,"b":2,"a":3} the places are a=0 and b=1; the second "a" finds place 0 and
            // overwrites it, giving a=3, b=2 in the first-seen order.
            auto [it, fresh] = top.places.try_emplace(key_, o.size());
            if (!fresh) {
                Json& slot = o.begin()[static_cast<std::ptrdiff_t>(it->second)].second;
                slot = std::move(v);
                return &slot;
            }
            // Appends to the underlying vector directly, since the index has just shown that the
            // key is new.
            auto& items = static_cast<typename nlohmann::ordered_json::object_t::Container&>(o);
            items.emplace_back(std::move(key_), std::move(v));
            return &items.back().second;
        } else {
            // In the sorted map a repeated key finds its existing slot, so the last value wins
            // here too.
            Json& slot = o[std::move(key_)];
            slot = std::move(v);
            return &slot;
        }
    }

    bool open(Json container) {
        // Checked before the container is placed. With a limit of 2, [[1]] opens at stack sizes 0
        // and 1 and passes; a third bracket meets size 2 and is refused. A scalar at the top level
        // needs no depth.
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        // Place first, push second: place takes the top of the stack as the parent, so the new
        // container must not be there yet.
        Json* placed = place(std::move(container));
        stack_.push_back(Open{placed, {}});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }
};

std::string named(const std::string& name, const std::string& reason) {
    return name.empty() ? reason : name + ": " + reason;
}

template <class Json>
std::optional<Json> parseBounded(std::string_view text, const std::string& name, std::string& error,
                                 const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        error = named(name, "larger than " + std::to_string(limits.maxBytes) + " bytes");
        return std::nullopt;
    }
    BoundedBuilder<Json> builder(limits.maxDepth);
    bool ok = false;
    try {
        // The true argument is strict mode: anything but whitespace (or comments, where allowed)
        // after the first value is an error.
        ok = Json::sax_parse(text.data(), text.data() + text.size(), &builder, nlohmann::detail::input_format_t::json,
                             true, limits.comments);
    } catch (const std::exception& ex) {
        // The parser reports through the builder; this is for anything it throws on its own
        // (memory, or a library version that throws where this one reports).
        error = named(name, std::string("not valid JSON: ") + ex.what());
        return std::nullopt;
    }
    if (!ok) {
        error = named(name, builder.problem());
        return std::nullopt;
    }
    return std::move(builder.root());
}

} // namespace

std::optional<std::string> JsonRead::text(const fs::path& file, std::size_t maxBytes, std::string& error) {
    std::error_code ec;
    // On some platforms a directory opens as a stream, so it is refused beforehand. With the error
    // code a missing path yields false instead of throwing, and the open below reports it.
    if (fs::is_directory(file, ec)) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::string out;
    char buffer[64 * 1024];
    // Read in pieces up to one byte past the limit, so that a file growing while it is read, or
    // one whose size the folder does not tell (a pipe), is bounded too.
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last, short read sets the fail state but still delivers bytes, so they are appended
        // before the loop tests the stream. A file of 100000 bytes arrives as 65536 and then
        // 34464.
        out.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (out.size() > maxBytes) {
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
    }
    // Reaching the end also leaves the stream failed, so only the bad bit tells a real read error
    // from a normal finish.
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return out;
}

std::optional<nlohmann::json> JsonRead::parse(std::string_view text, const std::string& name, std::string& error,
                                              const JsonLimits& limits) {
    return parseBounded<nlohmann::json>(text, name, error, limits);
}

std::optional<nlohmann::ordered_json> JsonRead::parseOrdered(std::string_view text, const std::string& name,
                                                             std::string& error, const JsonLimits& limits) {
    return parseBounded<nlohmann::ordered_json>(text, name, error, limits);
}

std::optional<float> JsonRead::finiteFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    // The range is tested as a double, before narrowing: 1e39 fits a double but exceeds the
    // largest float, so it is refused.
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

std::optional<int> JsonRead::wholeInt(const nlohmann::json& value) {
    // The parser stores non-negative whole numbers as unsigned, so 5 comes this way and -5 goes
    // below. This test must come first, because is_number_integer is also true for unsigned values
    // and a huge one would not fit int64. A number written 2.0 is a float and is refused.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer()) return std::nullopt;
    const std::int64_t v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<nlohmann::json> JsonRead::file(const fs::path& file, std::string& error, const JsonLimits& limits) {
    auto body = text(file, limits.maxBytes, error);
    if (!body) {
        // The reader's messages carry no file name, so it is added here; parse adds it to its own.
        error = named(file.string(), error);
        return std::nullopt;
    }
    return parse(*body, file.string(), error, limits);
}

} // namespace eng
