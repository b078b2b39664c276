/*
 * Keeps a map from type name to factory and field setters, and reads JSON values into the C++
 * types those setters fill. A setter made by `field` calls the `readValue` overload for its
 * member's type; the list readers call the overload for one element in turn. Readers return an
 * empty string on success, otherwise one line saying what was expected and what came instead.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/JsonRead.h"

namespace eng {

using nlohmann::json;

ComponentRegistry& ComponentRegistry::instance() {
    // Built on the first call, so registrars that run during static initialisation find it
    // whatever order their source files are initialised in.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(const std::string& name, Factory create, std::vector<FieldInfo> fields) {
    Entry entry;
    entry.name = name;
    // The caller's factory is wrapped so that each component it makes carries its registered name.
    entry.create = [name, create = std::move(create)] {
        std::unique_ptr<Component> c = create();
        c->typeName_ = name;
        return c;
    };
    // A field name given twice keeps the later setter.
    for (auto& f : fields) entry.fields[f.name] = std::move(f);
    entries_[name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

namespace detail {
namespace {
// The value shown is cut short, so that a huge one still makes one readable line.
std::string expected(const char* what, const json& j) {
    // The replace handler matters: with the default one, `dump` throws on a string that is not
    // valid UTF-8.
    std::string shown = j.dump(-1, ' ', false, json::error_handler_t::replace);
    if (shown.size() > 80) {
        // 77 characters and three dots make 80, the longest text passed on uncut.
        shown.resize(77);
        shown.append("...");
    }
    std::string text = "expected ";
    text.append(what).append(", got ").append(shown);
    return text;
}

template <int N, class V>
std::string readVector(const json& j, V& out, const char* what) {
    if (!j.is_array() || j.size() != N) return expected(what, j);
    for (int i = 0; i < N; ++i) {
        auto v = JsonRead::finiteFloat(j[i]);
        if (!v) return expected(what, j);
        out[i] = *v;
    }
    return {};
}

template <class T>
std::string readList(const json& j, std::vector<T>& out, const char* what) {
    if (!j.is_array()) return expected(what, j);
    // Collected apart, so a bad element leaves `out` with its old contents.
    std::vector<T> values;
    for (const auto& e : j) {
        T v{};
        // The element's own message is dropped for one that shows the whole list.
        if (auto err = readValue(e, v); !err.empty()) return expected(what, j);
        values.push_back(v);
    }
    out = std::move(values);
    return {};
}
} // namespace

std::string readValue(const json& j, bool& out) {
    if (!j.is_boolean()) return expected("true or false", j);
    out = j.get<bool>();
    return {};
}
std::string readValue(const json& j, int& out) {
    auto v = JsonRead::wholeInt(j);
    if (!v) return expected("a whole number", j);
    out = *v;
    return {};
}
std::string readValue(const json& j, float& out) {
    auto v = JsonRead::finiteFloat(j);
    if (!v) return expected("a number", j);
    out = *v;
    return {};
}
std::string readValue(const json& j, std::string& out) {
    if (!j.is_string()) return expected("a string", j);
    out = j.get<std::string>();
    return {};
}
std::string readValue(const json& j, glm::vec2& out) { return readVector<2>(j, out, "[x, y]"); }
std::string readValue(const json& j, glm::vec3& out) { return readVector<3>(j, out, "[x, y, z]"); }
std::string readValue(const json& j, glm::vec4& out) {
    if (j.is_array() && j.size() == 3) {
        out.a = 1.0f;
        glm::vec3 rgb;
        if (auto err = readVector<3>(j, rgb, "[r, g, b] or [r, g, b, a]"); !err.empty()) return err;
        // Three numbers make an opaque colour: [1, 0.5, 0] is read as (1, 0.5, 0, 1).
        out = glm::vec4(rgb, 1.0f);
        return {};
    }
    return readVector<4>(j, out, "[r, g, b] or [r, g, b, a]");
}
std::string readValue(const json& j, std::vector<std::string>& out) { return readList(j, out, "a list of strings"); }
std::string readValue(const json& j, std::vector<float>& out) { return readList(j, out, "a list of numbers"); }
std::string readValue(const json& j, std::vector<int>& out) { return readList(j, out, "a list of whole numbers"); }
std::string readValue(const json& j, std::vector<glm::vec3>& out) { return readList(j, out, "a list of [x, y, z]"); }

// The pointer only selects the overload by member type. `field` passes null, so these functions
// must not dereference it.
std::string typeWord(const bool*) { return "bool"; }
std::string typeWord(const int*) { return "int"; }
std::string typeWord(const float*) { return "float"; }
std::string typeWord(const std::string*) { return "string"; }
std::string typeWord(const glm::vec2*) { return "vec2"; }
std::string typeWord(const glm::vec3*) { return "vec3"; }
std::string typeWord(const glm::vec4*) { return "colour"; }
std::string typeWord(const std::vector<std::string>*) { return "list of strings"; }
std::string typeWord(const std::vector<float>*) { return "list of floats"; }
std::string typeWord(const std::vector<int>*) { return "list of ints"; }
std::string typeWord(const std::vector<glm::vec3>*) { return "list of vec3"; }

std::string readNames(const json& j, bool list, std::vector<std::string>& out) {
    if (!list) {
        // Null is accepted and adds no name, while a number or a list is an error.
        if (j.is_null()) return {};
        if (!j.is_string()) return expected("an object name", j);
        out.push_back(j.get<std::string>());
        return {};
    }
    return readList(j, out, "a list of object names");
}

} // namespace detail
} // namespace eng
