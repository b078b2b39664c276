#pragma once

// The layout of scene files: JSON with whole-line and end-of-line "//" comments, written the
// same way every time, so that any two people's edits give the same text.
//
// - Two spaces of indent. A value stays on one line when it fits in kWidth columns and holds
//   no comment. Otherwise an object whose members but the last fit on its first line keeps them
//   there and opens the last one when that holds objects or lists ({"name": "Doors",
//   "children": [), whose elements follow one a line; any other value has its members or
//   elements one a line.
// - Comments stay where they were: above a member, or at the end of its line.
// - One blank line between members is kept where the source had one or more.
// - Numbers with a fraction or an exponent are written as the shortest decimal that reads back
//   as the same 32-bit float (what the engine keeps), and keep a fraction so that they stay
//   floats to the reader: 1.2599999999999998 becomes 1.26, 1.0 stays 1.0. Whole numbers and
//   strings are kept as written.
// Formatting formatted text changes nothing.

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace scenefmt {

constexpr std::size_t kWidth = 120;
constexpr int kMaxDepth = 200;

struct Node;

/// A member of an object (with its key) or an element of a list, with the comments around it.
struct Item {
    std::string key;  // the key's string token, quotes included; empty in a list
    std::vector<Node> value;  // exactly one
    std::vector<std::string> before;  // comment lines above it
    std::string after;  // a comment at the end of its line
    bool blankBefore = false;
};

struct Node {
    enum class Kind { Object, Array, Scalar } kind = Kind::Scalar;
    std::string text;  // a scalar's token
    std::vector<Item> items;
    std::vector<std::string> endComments;  // comment lines before the closing bracket
};

struct Document {
    std::vector<std::string> before;
    Node root;
    std::vector<std::string> after;
};

/// Where parsing stopped and why.
struct ParseError {
    std::size_t line = 0, column = 0;
    std::string message;
};

/// The shortest decimal of a float-typed number token that reads back as the same float.
inline std::string shortNumber(const std::string& token) {
    if (token.find_first_of(".eE") == std::string::npos) return token;
    double d = std::strtod(token.c_str(), nullptr);
    float f = static_cast<float>(d);
    if (!std::isfinite(f) || !std::isfinite(d)) return token;
    char buf[64];
    int digits = 1;
    for (; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(f));
        if (static_cast<float>(std::strtod(buf, nullptr)) == f) break;
    }
    // buf is "-d.ddde+XX": take the digits and the exponent apart.
    std::string s = buf;
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    auto e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa;
    for (char c : s.substr(0, e))
        if (c != '.') mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    std::string out;
    if (exponent < -6 || exponent > 15) {
        out = mantissa.substr(0, 1);
        if (mantissa.size() > 1) out += "." + mantissa.substr(1);
        out += "e" + std::to_string(exponent);
    } else if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        auto point = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= point)
            out = mantissa + std::string(point - mantissa.size(), '0') + ".0";
        else
            out = mantissa.substr(0, point) + "." + mantissa.substr(point);
    }
    return negative ? "-" + out : out;
}

class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {
        if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
    }

    std::optional<Document> parse(ParseError& error) {
        try {
            Document doc;
            Pending pending = comments();
            if (!pending.trailing.empty()) pending.lines.insert(pending.lines.begin(), pending.trailing);
            doc.before = std::move(pending.lines);
            doc.root = value(0);
            Pending tail = comments();
            if (!tail.trailing.empty()) tail.lines.insert(tail.lines.begin(), tail.trailing);
            doc.after = std::move(tail.lines);
            if (pos_ < s_.size()) fail("text after the end of the document");
            return doc;
        } catch (const ParseError& e) {
            error = e;
            return std::nullopt;
        }
    }

private:
    const std::string& s_;
    std::size_t pos_ = 0;

    struct Pending {
        std::string trailing;  // a comment on the line of the last token
        std::vector<std::string> lines;
        bool blank = false;  // a blank line after the trailing comment
    };

    [[noreturn]] void fail(const std::string& message) const {
        ParseError e;
        e.line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i)
            if (s_[i] == '\n') {
                ++e.line;
                lineStart = i + 1;
            }
        e.column = pos_ - lineStart + 1;
        e.message = message;
        throw e;
    }

    /// Skips white space and collects comments, telling an end-of-line comment from whole-line ones.
    Pending comments() {
        Pending p;
        bool newline = false;
        int newlinesSinceText = 0;
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '\n') {
                newline = true;
                ++newlinesSinceText;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
                auto end = s_.find('\n', pos_);
                if (end == std::string::npos) end = s_.size();
                std::string text = s_.substr(pos_, end - pos_);
                while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
                    text.pop_back();
                if (!newline && p.lines.empty() && p.trailing.empty())
                    p.trailing = text;
                else
                    p.lines.push_back(text);
                newlinesSinceText = 0;
                pos_ = end;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
                fail("block comments are not part of the scene format: use //");
            } else {
                break;
            }
            if (newlinesSinceText >= 2) p.blank = true;
        }
        return p;
    }

    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    std::string stringToken() {
        std::size_t start = pos_;
        expect('"');
        while (pos_ < s_.size() && s_[pos_] != '"') {
            if (s_[pos_] == '\\') ++pos_;
            if (pos_ < s_.size() && s_[pos_] == '\n') fail("a string cannot span lines");
            ++pos_;
        }
        if (pos_ >= s_.size()) fail("unterminated string");
        ++pos_;
        return s_.substr(start, pos_ - start);
    }

    std::string scalarToken() {
        if (peek() == '"') return stringToken();
        std::size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '-' ||
                                    s_[pos_] == '+' || s_[pos_] == '.'))
            ++pos_;
        std::string t = s_.substr(start, pos_ - start);
        if (t == "true" || t == "false" || t == "null") return t;
        // A JSON number: -?(0|[1-9]d*)(.d+)?([eE][+-]?d+)?
        std::size_t i = 0;
        auto digits = [&] {
            std::size_t from = i;
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
            return i > from;
        };
        if (i < t.size() && t[i] == '-') ++i;
        bool ok = i < t.size() && (t[i] == '0' ? (++i, true) : digits());
        if (ok && i < t.size() && t[i] == '.') ok = (++i, digits());
        if (ok && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
            ok = digits();
        }
        if (!ok || i != t.size() || t.empty()) {
            pos_ = start;
            fail(t.empty() ? "expected a value" : "not a JSON value: " + t);
        }
        return shortNumber(t);
    }

    Node value(int depth) {
        if (depth > kMaxDepth) fail("nested too deeply");
        Node n;
        char c = peek();
        if (c != '{' && c != '[') {
            n.text = scalarToken();
            return n;
        }
        bool object = c == '{';
        n.kind = object ? Node::Kind::Object : Node::Kind::Array;
        char close = object ? '}' : ']';
        ++pos_;
        Pending p = comments();
        if (!p.trailing.empty()) p.lines.insert(p.lines.begin(), p.trailing);  // on the bracket's line
        while (true) {
            if (peek() == close) {
                n.endComments = std::move(p.lines);
                ++pos_;
                return n;
            }
            Item item;
            item.before = std::move(p.lines);
            item.blankBefore = p.blank && !n.items.empty();
            if (object) {
                if (peek() != '"') fail("expected a key in quotes");
                item.key = stringToken();
                noComment();
                expect(':');
                noComment();
            }
            item.value.push_back(value(depth + 1));
            p = comments();
            item.after = std::move(p.trailing);
            bool comma = peek() == ',';
            if (comma) {
                ++pos_;
                Pending more = comments();
                if (item.after.empty())
                    item.after = std::move(more.trailing);
                else if (!more.trailing.empty())
                    more.lines.insert(more.lines.begin(), more.trailing);
                p.lines.insert(p.lines.end(), more.lines.begin(), more.lines.end());
                p.blank = p.blank || more.blank;
            }
            p.trailing.clear();
            n.items.push_back(std::move(item));
            if (comma && peek() == close) fail("a comma before the closing bracket");
            if (!comma && peek() != close) fail(std::string("expected ',' or '") + close + "'");
        }
    }

    void noComment() {
        Pending p = comments();
        if (!p.trailing.empty() || !p.lines.empty()) fail("a comment between a key and its value");
    }
};

class Printer {
public:
    std::string print(const Document& doc) {
        out_.clear();
        for (const auto& c : doc.before) out_ += c + "\n";
        node(doc.root, 0, 0);
        out_ += "\n";
        for (const auto& c : doc.after) out_ += c + "\n";
        return out_;
    }

    /// Drops every comment from a document, for tools that read plain JSON only.
    static void dropComments(Document& doc) {
        doc.before.clear();
        doc.after.clear();
        dropComments(doc.root);
    }

private:
    std::string out_;

    static void dropComments(Node& n) {
        n.endComments.clear();
        for (auto& i : n.items) {
            i.before.clear();
            i.after.clear();
            dropComments(i.value.front());
        }
    }

    static bool quiet(const Node& n) {
        if (!n.endComments.empty()) return false;
        for (const auto& i : n.items)
            if (!i.before.empty() || !i.after.empty() || i.blankBefore || !quiet(i.value.front())) return false;
        return true;
    }

    static std::string flat(const Node& n) {
        if (n.kind == Node::Kind::Scalar) return n.text;
        std::string s(1, opening(n));
        for (std::size_t i = 0; i < n.items.size(); ++i) {
            if (i) s += ", ";
            if (!n.items[i].key.empty()) s += n.items[i].key + ": ";
            s += flat(n.items[i].value.front());
        }
        s += closing(n);
        return s;
    }

    static char opening(const Node& n) { return n.kind == Node::Kind::Object ? '{' : '['; }
    static char closing(const Node& n) { return n.kind == Node::Kind::Object ? '}' : ']'; }

    /// The start of an object that keeps all its members on its first line and opens its last
    /// one there ({"name": "A", "children": [), or "" when it cannot.
    static std::string hugHead(const Node& n, std::size_t column) {
        if (n.kind != Node::Kind::Object || n.items.empty() || !n.endComments.empty()) return {};
        const Item& last = n.items.back();
        const Node& lastValue = last.value.front();
        if (lastValue.kind == Node::Kind::Scalar || !last.after.empty()) return {};
        bool nested = false;  // a list of numbers is not worth the hug
        for (const auto& item : lastValue.items) nested = nested || item.value.front().kind != Node::Kind::Scalar;
        if (!nested) return {};
        std::string head = "{";
        for (const auto& item : n.items) {
            if (!item.before.empty() || item.blankBefore) return {};
            if (&item == &last) break;
            if (!item.after.empty() || !quiet(item.value.front())) return {};
            head += item.key + ": " + flat(item.value.front()) + ", ";
        }
        head += last.key + ": " + opening(lastValue);
        return column + head.size() <= kWidth ? head : std::string();
    }

    /// Writes a value that starts at `column`; `tail` is what follows it on its line (a comma).
    void node(const Node& n, std::size_t indent, std::size_t column, std::size_t tail = 0) {
        if (n.kind == Node::Kind::Scalar || (quiet(n) && column + flat(n).size() + tail <= kWidth) ||
            (n.items.empty() && n.endComments.empty())) {
            out_ += flat(n);
            return;
        }
        if (std::string head = hugHead(n, column); !head.empty()) {
            const Node& last = n.items.back().value.front();
            out_ += head + "\n";
            body(last, indent);
            out_ += std::string(indent, ' ') + closing(last) + closing(n);
            return;
        }
        out_ += opening(n);
        out_ += "\n";
        body(n, indent);
        out_ += std::string(indent, ' ') + closing(n);
    }

    /// The members or elements of a container, one a line, one step in from `indent`.
    void body(const Node& n, std::size_t indent) {
        std::string inner(indent + 2, ' ');
        for (std::size_t i = 0; i < n.items.size(); ++i) {
            const Item& item = n.items[i];
            if (item.blankBefore) out_ += "\n";
            for (const auto& c : item.before) out_ += inner + c + "\n";
            out_ += inner;
            std::size_t col = inner.size();
            if (!item.key.empty()) {
                out_ += item.key + ": ";
                col += item.key.size() + 2;
            }
            bool last = i + 1 == n.items.size();
            node(item.value.front(), indent + 2, col, last ? 0 : 1);
            if (!last) out_ += ",";
            if (!item.after.empty()) out_ += "  " + item.after;
            out_ += "\n";
        }
        for (const auto& c : n.endComments) out_ += inner + c + "\n";
    }
};

/// The formatted text, or nullopt with the place and reason in `error`. Without comments the
/// text is plain JSON.
inline std::optional<std::string> format(const std::string& text, ParseError& error, bool keepComments = true) {
    Parser parser(text);
    auto doc = parser.parse(error);
    if (!doc) return std::nullopt;
    if (!keepComments) Printer::dropComments(*doc);
    return Printer().print(*doc);
}

} // namespace scenefmt
