/*
 * Keeps one list for each kind of running animation and steps both lists in lateUpdate, animators
 * first. The stepping_ flag links removal with stepping: while it is set, a removed entry leaves
 * an empty slot, so the entries after it keep their index.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Engine.h"

namespace eng {

namespace {
template <class T>
void addTo(std::vector<T*>& list, T& item) {
    // Adding an item twice has no effect, so it is not stepped twice in a frame.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// While stepping, an event may stop other animations: their slots are emptied and the list
// compacted afterwards.
template <class T>
void removeFrom(std::vector<T*>& list, T& item, bool stepping) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    if (stepping)
        *it = nullptr;
    else
        list.erase(it);
}

template <class T>
void stepAll(std::vector<T*>& list, float dt) {
    const std::size_t n = list.size();  // those added meanwhile start next frame
    // Indexing rather than iterating matters, since an item added during a step may make the
    // vector move its storage.
    for (std::size_t i = 0; i < n; ++i)
        if (list[i]) list[i]->step(dt);
}
} // namespace

void AnimationSystem::add(Animator& animator) { addTo(animators_, animator); }
void AnimationSystem::remove(Animator& animator) { removeFrom(animators_, animator, stepping_); }
void AnimationSystem::add(LegacyAnimation& animation) { addTo(animations_, animation); }
void AnimationSystem::remove(LegacyAnimation& animation) { removeFrom(animations_, animation, stepping_); }

void AnimationSystem::lateUpdate(float dt) {
    stepping_ = true;
    stepAll(animators_, dt);
    stepAll(animations_, dt);
    stepping_ = false;
    std::erase(animators_, nullptr);
    std::erase(animations_, nullptr);
}

AnimationSystem& installAnimation(Engine& engine) { return engine.addSubsystem(std::make_unique<AnimationSystem>()); }

} // namespace eng
