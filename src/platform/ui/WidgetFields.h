#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ComponentRegistry.h"

namespace eng::ui {

/// A scene field that hands its number to a setter (which may clamp it).
template <class C>
FieldInfo setterField(const std::string& name, void (C::*setter)(float)) {
    return customField<C>(name, "number", [setter](C& c, const nlohmann::json& j) -> std::string {
        float value = 0.0f;
        if (auto err = detail::readValue(j, value); !err.empty()) return err;
        (c.*setter)(value);
        return {};
    });
}

/// A scene field holding one of an enumeration's names ("MiddleCenter").
template <class C, class E>
FieldInfo namedField(const std::string& name, const std::string& expected, E C::*member,
                     std::optional<E> (*parse)(std::string_view)) {
    return customField<C>(name, expected, [member, parse, expected](C& c, const nlohmann::json& j) -> std::string {
        std::optional<E> value;
        if (j.is_string()) value = parse(j.get<std::string>());
        if (!value) return "expected " + expected + ", got " + j.dump();
        c.*member = *value;
        return {};
    });
}

} // namespace eng::ui
