#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/StaticRegistry.h"

namespace test {

/// The values of all shared statics at one moment, to put back between the cases that share
/// one loaded scene (where a fresh start would call the statics' reset instead).
class StaticsSnapshot {
public:
    static StaticsSnapshot take() {
        StaticsSnapshot s;
        for (const char* group : {"state", "texts"}) s.values_.update(eng::StaticRegistry::instance().dump(group));
        return s;
    }
    void restore() const {
        for (const auto& [name, value] : values_.items()) {
            std::string error;
            if (!eng::StaticRegistry::instance().set(name, value, error)) ADD_FAILURE() << name << ": " << error;
        }
    }

private:
    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace test
