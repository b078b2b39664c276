#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

namespace {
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

void visitAll(const std::vector<std::unique_ptr<GameObject>>& list, const std::function<void(GameObject&)>& visit,
              bool includeInactive) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject& o = *list[i];
        if (!includeInactive && !o.activeInHierarchy()) continue;
        visit(o);
        visitAll(o.children(), visit, includeInactive);
    }
}

std::vector<const GameObject*> chainOf(const GameObject* o) {
    std::vector<const GameObject*> chain;
    for (; o; o = o->parent()) chain.push_back(o);
    std::reverse(chain.begin(), chain.end());
    return chain;
}
} // namespace

void Scene::index(GameObject& o) {
    auto add = [&](Index& index, const std::string& key, std::size_t& slot) {
        auto& list = index[key];
        slot = list.size();
        list.push_back(&o);
    };
    add(byName_, o.name_, o.nameSlot_);
    add(byTag_, o.tag_, o.tagSlot_);
    o.indexed_ = true;
}

void Scene::unindex(GameObject& o) {
    auto remove = [&](Index& index, const std::string& key, std::size_t GameObject::*slot) {
        auto it = index.find(key);
        if (it == index.end()) return;
        auto& list = it->second;
        std::size_t at = o.*slot;
        if (at >= list.size() || list[at] != &o) return;
        list[at] = list.back();
        list[at]->*slot = at;
        list.pop_back();
        if (list.empty()) index.erase(it);
    };
    remove(byName_, o.name_, &GameObject::nameSlot_);
    remove(byTag_, o.tag_, &GameObject::tagSlot_);
    o.indexed_ = false;
}

void Scene::indexTree(GameObject& root) {
    if (!root.indexed_) index(root);
    for (auto& child : root.children_) indexTree(*child);
}

bool Scene::before(const GameObject* a, const GameObject* b) const {
    auto ca = chainOf(a);
    auto cb = chainOf(b);
    std::size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == ca.size()) return i != cb.size();  // a is b or above it
    if (i == cb.size()) return false;
    const auto& siblings = i == 0 ? roots_ : ca[i - 1]->children();
    for (const auto& s : siblings) {
        if (s.get() == ca[i]) return true;
        if (s.get() == cb[i]) return false;
    }
    return false;
}

GameObject* Scene::first(const Index& index, std::string_view key, bool activeOnly) const {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    GameObject* best = nullptr;
    for (GameObject* o : it->second) {
        if (activeOnly && !o->activeInHierarchy()) continue;
        if (!best || before(o, best)) best = o;
    }
    return best;
}

GameObject* Scene::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return findPath(roots_, nameOrPath, true);
    return first(byName_, nameOrPath, true);
}

GameObject* Scene::findIncludingInactive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return findPath(roots_, nameOrPath, false);
    return first(byName_, nameOrPath, false);
}

GameObject* Scene::findWithTag(std::string_view tag) const { return first(byTag_, tag, true); }

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) out.push_back(o);
    std::sort(out.begin(), out.end(), [this](const GameObject* a, const GameObject* b) { return before(a, b); });
    return out;
}

void Scene::forEach(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    visitAll(roots_, visit, includeInactive);
}

} // namespace eng
