#include "platform/app/EngineModules.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
struct Module {
    int order;
    std::string name;
    EngineModules::Install install;
};
std::vector<Module>& modules() {
    static std::vector<Module> list;
    return list;
}
} // namespace

void EngineModules::add(int order, std::string name, Install install) {
    modules().push_back({order, std::move(name), std::move(install)});
}

bool EngineModules::installAll(Engine& engine, std::string& error) {
    std::vector<Module> sorted = modules();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Module& a, const Module& b) { return a.order < b.order; });
    for (const Module& m : sorted) {
        if (!m.install(engine, error)) {
            if (error.empty()) error = m.name + " could not be set up";
            return false;
        }
    }
    return true;
}

} // namespace eng
