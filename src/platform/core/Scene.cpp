/*
 * Owns the scene's objects as a tree of roots and answers finds through two hash indexes, by name
 * and by tag. The index lists are unordered, so a lookup with several matches works out tree
 * positions to put them in order. An object remembers its slot in both lists, which makes removal
 * quick, but its name and tag must not change between index and unindex, since they are the keys
 * it is removed by.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because the header only forward declares GameObject, and destroying roots_ needs
// the full type.
Scene::~Scene() = default;

namespace {
// Expects a slash in the path, which both callers check: "Canvas/a/b" splits into head "Canvas"
// and rest "a/b". Roots may share a name, so a root without the rest does not end the search.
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
    // Indexing reads the list afresh at each step, so visit may append to it: a reallocation does
    // no harm and the new objects are reached too.
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject& o = *list[i];
        // Skipping an inactive object skips its whole subtree.
        if (!includeInactive && !o.activeInHierarchy()) continue;
        visit(o);
        visitAll(o.children(), visit, includeInactive);
    }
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
        // An object that is not where its slot says is left alone, so another object's entry is
        // never removed in its place.
        if (at >= list.size() || list[at] != &o) return;
        // The last entry fills the gap: removing A from [A, B, C] moves C to slot 0, records that
        // in C and leaves [C, B]. If the object is itself the last, it is written over itself and
        // popped.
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
    // An object already indexed is not entered twice, but its children are still walked.
    if (!root.indexed_) index(root);
    for (auto& child : root.children_) indexTree(*child);
}

// Collected from the object up to its root, then reversed: the second child of the first root gets
// [0, 1], and that root [0]. The cost grows with depth and sibling count, so inTreeOrder asks for
// keys only when there are at least two matches.
std::vector<std::size_t> Scene::orderKey(const GameObject& object) const {
    std::vector<std::size_t> key;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const auto& siblings = o->parent() ? o->parent()->children() : roots_;
        std::size_t i = 0;
        while (i < siblings.size() && siblings[i].get() != o) ++i;
        key.push_back(i);
    }
    std::reverse(key.begin(), key.end());
    return key;
}

std::vector<GameObject*> Scene::inTreeOrder(const Index& index, std::string_view key, bool activeOnly,
                                            bool firstOnly) const {
    std::vector<GameObject*> out;
    auto it = index.find(key);
    if (it == index.end()) return out;
    for (GameObject* o : it->second)
        if (!activeOnly || o->activeInHierarchy()) out.push_back(o);
    if (out.size() < 2) return out;
    // Sibling positions from the root, compared as words: a parent's key is a prefix of its
    // children's, so the order is depth-first, parents first.
    std::vector<std::pair<std::vector<std::size_t>, GameObject*>> keyed;
    keyed.reserve(out.size());
    for (GameObject* o : out) keyed.emplace_back(orderKey(*o), o);
    // The smallest key is enough here, which saves the full sort.
    if (firstOnly) {
        auto best = std::min_element(keyed.begin(), keyed.end(),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
        return {best->second};
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    return out;
}

GameObject* Scene::first(const Index& index, std::string_view key, bool activeOnly) const {
    auto found = inTreeOrder(index, key, activeOnly, true);
    return found.empty() ? nullptr : found.front();
}

GameObject* Scene::find(std::string_view nameOrPath) const {
    // Any slash makes the text a path, so an object whose own name contains one is not found by
    // that name here.
    if (nameOrPath.find('/') != std::string_view::npos) return findPath(roots_, nameOrPath, true);
    return first(byName_, nameOrPath, true);
}

GameObject* Scene::findIncludingInactive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return findPath(roots_, nameOrPath, false);
    return first(byName_, nameOrPath, false);
}

GameObject* Scene::findWithTag(std::string_view tag) const { return first(byTag_, tag, true); }

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    return inTreeOrder(byTag_, tag, true, false);
}

void Scene::forEach(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    visitAll(roots_, visit, includeInactive);
}

} // namespace eng
