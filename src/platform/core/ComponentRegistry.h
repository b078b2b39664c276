#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Component.h"

namespace eng {

class GameObject;

/// Object references named by a scene field, resolved once the whole scene or template exists.
struct PendingReference {
    std::string field;
    std::vector<std::string> names;
    std::function<void(const std::vector<GameObject*>&)> assign;
};

/// What a field setter may record while it reads its value.
struct FieldContext {
    std::vector<PendingReference>& references;
};

/// One scene-settable field of a registered component: its name, a type word for messages,
/// and the setter that reads the JSON value (returns an error text, empty on success).
struct FieldInfo {
    std::string name;
    std::string type;
    std::function<std::string(Component&, const nlohmann::json&, FieldContext&)> apply;
};

/// The scripts and engine components that scene files can name, with their fields.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    struct Entry {
        std::string name;
        Factory create;
        std::map<std::string, FieldInfo> fields;
    };

    static ComponentRegistry& instance();
    void add(const std::string& name, Factory create, std::vector<FieldInfo> fields);
    const Entry* find(const std::string& name) const;

private:
    std::map<std::string, Entry> entries_;
};

namespace detail {
std::string readValue(const nlohmann::json& j, bool& out);
std::string readValue(const nlohmann::json& j, int& out);
std::string readValue(const nlohmann::json& j, float& out);
std::string readValue(const nlohmann::json& j, std::string& out);
std::string readValue(const nlohmann::json& j, glm::vec2& out);
std::string readValue(const nlohmann::json& j, glm::vec3& out);
std::string readValue(const nlohmann::json& j, glm::vec4& out);
std::string readValue(const nlohmann::json& j, std::vector<std::string>& out);
std::string readValue(const nlohmann::json& j, std::vector<float>& out);
std::string readValue(const nlohmann::json& j, std::vector<int>& out);
std::string readValue(const nlohmann::json& j, std::vector<glm::vec3>& out);
std::string typeWord(const bool*);
std::string typeWord(const int*);
std::string typeWord(const float*);
std::string typeWord(const std::string*);
std::string typeWord(const glm::vec2*);
std::string typeWord(const glm::vec3*);
std::string typeWord(const glm::vec4*);
std::string typeWord(const std::vector<std::string>*);
std::string typeWord(const std::vector<float>*);
std::string typeWord(const std::vector<int>*);
std::string typeWord(const std::vector<glm::vec3>*);
std::string readNames(const nlohmann::json& j, bool list, std::vector<std::string>& out);
} // namespace detail

/// A field bound to a data member: bool, int, float, string, vec2, vec3, vec4 (colours),
/// lists of strings, floats, ints or vec3.
template <class C, class M>
FieldInfo field(const std::string& name, M C::*member) {
    return {name, detail::typeWord(static_cast<const M*>(nullptr)),
            [member](Component& c, const nlohmann::json& j, FieldContext&) {
                return detail::readValue(j, dynamic_cast<C&>(c).*member);
            }};
}

/// A field naming another object of the scene (by name or path), set once all objects exist.
template <class C>
FieldInfo field(const std::string& name, GameObject* C::*member) {
    return {name, "object name", [name, member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                std::vector<std::string> names;
                if (auto err = detail::readNames(j, false, names); !err.empty()) return err;
                C* self = &dynamic_cast<C&>(c);
                ctx.references.push_back({name, names, [self, member](const std::vector<GameObject*>& objs) {
                                              self->*member = objs.empty() ? nullptr : objs.front();
                                          }});
                return std::string();
            }};
}

/// A field naming a list of objects of the scene.
template <class C>
FieldInfo field(const std::string& name, std::vector<GameObject*> C::*member) {
    return {name, "list of object names", [name, member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                std::vector<std::string> names;
                if (auto err = detail::readNames(j, true, names); !err.empty()) return err;
                C* self = &dynamic_cast<C&>(c);
                ctx.references.push_back(
                    {name, names, [self, member](const std::vector<GameObject*>& objs) { self->*member = objs; }});
                return std::string();
            }};
}

/// A field with its own reader, for values that need more than a plain member.
template <class C>
FieldInfo customField(const std::string& name, const std::string& type,
                      std::function<std::string(C&, const nlohmann::json&)> read) {
    return {name, type, [read](Component& c, const nlohmann::json& j, FieldContext&) {
                return read(dynamic_cast<C&>(c), j);
            }};
}

/// Registers a component type under a name at program start.
template <class T>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, std::vector<FieldInfo> fields) {
        ComponentRegistry::instance().add(name, [] { return std::make_unique<T>(); }, std::move(fields));
    }
};

} // namespace eng

/// Makes a component type nameable in scene files: ENG_REGISTER_COMPONENT(Door, eng::field("Lock", &Door::Lock))
#define ENG_REGISTER_COMPONENT(Type, ...)                                                \
    namespace {                                                                          \
    const ::eng::ComponentRegistrar<Type> componentRegistrar_##Type(#Type, {__VA_ARGS__}); \
    }
