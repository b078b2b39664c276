#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

namespace {
GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name, bool activeOnly) {
    for (const auto& o : list) {
        if (activeOnly && !o->activeInHierarchy()) continue;
        if (o->name() == name) return o.get();
        if (GameObject* found = findIn(o->children(), name, activeOnly)) return found;
    }
    return nullptr;
}

GameObject* findPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path, bool activeOnly) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = path.substr(slash + 1);
    for (const auto& o : roots) {
        if (o->name() != head || (activeOnly && !o->activeInHierarchy())) continue;
        GameObject* found = o->findChild(rest);
        if (found && (!activeOnly || found->activeInHierarchy())) return found;
    }
    return nullptr;
}

void collectTag(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag,
                std::vector<GameObject*>& out, bool firstOnly) {
    for (const auto& o : list) {
        if (!o->activeInHierarchy()) continue;
        if (o->tag() == tag) {
            out.push_back(o.get());
            if (firstOnly) return;
        }
        collectTag(o->children(), tag, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

void visitAll(const std::vector<std::unique_ptr<GameObject>>& list, const std::function<void(GameObject&)>& visit,
              bool includeInactive) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject& o = *list[i];
        if (!includeInactive && !o.activeInHierarchy()) continue;
        visit(o);
        visitAll(o.children(), visit, includeInactive);
    }
}
} // namespace

GameObject* Scene::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return findPath(roots_, nameOrPath, true);
    return findIn(roots_, nameOrPath, true);
}

GameObject* Scene::findIncludingInactive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return findPath(roots_, nameOrPath, false);
    return findIn(roots_, nameOrPath, false);
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    collectTag(roots_, tag, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    collectTag(roots_, tag, out, false);
    return out;
}

void Scene::forEach(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    visitAll(roots_, visit, includeInactive);
}

} // namespace eng
