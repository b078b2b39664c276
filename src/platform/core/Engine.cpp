/*
 * Owns the running scene and drives its components through their lifecycle, frame by frame. Each
 * component holds a slot in two parallel arrays, one with its pointer and one with its hook bits,
 * and the lists of slots to call are derived from those bits. A frame takes input, runs fixed
 * steps, starts new components, updates them, advances sequences and lets subsystems finish and
 * render. Requests to destroy objects or change scene are recorded meanwhile and carried out at
 * the end of the frame, when none of its loops is walking the slots.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"

namespace eng {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed ? Random(*config_.seed) : Random::fromClock()),
      resources_(config_.resourceRoot, config_.assetRoot, config_.bakedRoot) {
    // An unnamed scene with index -1 stands in until the first load, so that objects created
    // before it have a scene to join.
    scene_ = std::make_unique<Scene>(*this, "", -1);
    current_ = this;
}

Engine::~Engine() {
    // Objects go first, because unloading calls the subsystems and the components' hooks, which
    // may still need what is cleared below.
    unloadScene();
    flushDestroys();
    subsystems_.clear();
    subsystemIndex_.clear();
    services_.clear();
    // Another engine may have become the current one since; its pointer is left alone.
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::current() {
    assert(current_ && "no engine is running");
    return *current_;
}

bool Engine::hasCurrent() { return current_ != nullptr; }

// --- registration ---------------------------------------------------------------------

std::uint64_t Engine::registerObject(GameObject& object) {
    std::uint64_t id = nextId_++;
    objects_[id] = &object;
    return id;
}

void Engine::unregisterObject(GameObject& object) {
    for (auto& c : object.components_) releaseSlot(*c);
    objects_.erase(object.id());
}

GameObject* Engine::objectById(std::uint64_t id) const {
    auto it = objects_.find(id);
    // An object marked for destruction counts as gone, although it exists until the queue is
    // flushed.
    return it == objects_.end() || it->second->destroyRequested_ ? nullptr : it->second;
}

void Engine::registerComponent(Component& c) {
    c.slot_ = behaviours_.size();
    behaviours_.push_back(&c);
    // Every hook is assumed to be in use at first. The base versions of update, fixedUpdate and
    // onGui clear their bit when first called.
    hooks_.push_back(kUpdates | kFixedUpdates | kDrawsGui);
    const auto slot = static_cast<std::uint32_t>(c.slot_);
    updaters_.push_back(slot);
    fixedUpdaters_.push_back(slot);
    guiDrawers_.push_back(slot);
    refreshSlot(c);
    ++liveComponents_;
}

void Engine::releaseSlot(Component& c) {
    // The pointer comparison makes a second release, or one for a component that was never
    // registered, do nothing.
    if (c.slot_ < behaviours_.size() && behaviours_[c.slot_] == &c) {
        if (hooks_[c.slot_] & kWaitsForStart) --waitingForStart_;
        // The slot is emptied, not erased, so that other components' indexes and any loop over the
        // slots stay valid. `flushDestroys` closes the gaps later.
        behaviours_[c.slot_] = nullptr;
        hooks_[c.slot_] = 0;
        hookListsStale_ = true;
        --liveComponents_;
    }
}

void Engine::refreshSlot(Component& c) {
    if (c.slot_ >= behaviours_.size() || behaviours_[c.slot_] != &c) return;
    std::uint8_t& h = hooks_[c.slot_];
    // The old bit is taken out of the count before the new one is worked out, so
    // `waitingForStart_` stays exact however often this runs. A running component has one of the
    // two bits, kWaitsForStart before its start and kRuns after it; a stopped one has neither.
    if (h & kWaitsForStart) --waitingForStart_;
    h = static_cast<std::uint8_t>(h & ~(kWaitsForStart | kRuns));
    if (c.running_) h |= c.started_ ? kRuns : kWaitsForStart;
    if (h & kWaitsForStart) ++waitingForStart_;
}

void Engine::dropHook(Component& c, std::uint8_t hook) {
    if (c.slot_ >= behaviours_.size() || behaviours_[c.slot_] != &c) return;
    hooks_[c.slot_] &= static_cast<std::uint8_t>(~hook);
    // The lists are only marked, as `callHook` may be walking one of them right now. Until the
    // rebuild, the cleared bit is enough to skip the slot.
    hookListsStale_ = true;
}

void Engine::rebuildHookLists() {
    updaters_.clear();
    fixedUpdaters_.clear();
    guiDrawers_.clear();
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        const auto slot = static_cast<std::uint32_t>(i);
        if (hooks_[i] & kUpdates) updaters_.push_back(slot);
        if (hooks_[i] & kFixedUpdates) fixedUpdaters_.push_back(slot);
        if (hooks_[i] & kDrawsGui) guiDrawers_.push_back(slot);
    }
    hookListsStale_ = false;
}

template <class Call>
void Engine::callHook(const std::vector<std::uint32_t>& list, std::uint8_t hook, std::size_t end, Call call) {
    // By index and up to the length it had: a hook may register components, which lengthens
    // the list (and they wait for the next frame, as their slots lie at or past `end`).
    const std::size_t count = list.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = list[k];
        // Both bits must be set. An emptied slot has no bits at all, so its null pointer is never
        // reached.
        if (i < end && (hooks_[i] & (kRuns | hook)) == (kRuns | hook)) call(*behaviours_[i]);
    }
}

void Engine::componentActivated(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that awake can switch its own component off and on without being
        // run again. A disabled component on an active object is woken too; it just does not go on
        // to onEnable.
        c.awoken_ = true;
        c.awake();
    }
    // awake may have hidden the object or switched the component off.
    if (c.enabled_ && c.owner_->activeInHierarchy() && !c.running_ && !c.owner_->destroyRequested_) {
        // Set before onEnable, so that switching the component off inside that hook finds it
        // running and delivers the matching onDisable.
        c.running_ = true;
        refreshSlot(c);
        c.onEnable();
    }
}

void Engine::componentStopped(Component& c) {
    // Several paths may stop the same component; this keeps onDisable to one call for each
    // onEnable.
    if (!c.running_) return;
    c.running_ = false;
    refreshSlot(c);
    c.onDisable();
}

void Engine::activateTree(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    // The size is read again each round, so components added by a waking one are reached as well.
    for (std::size_t i = 0; i < root.components_.size(); ++i) componentActivated(*root.components_[i]);
    // Over a copy: a waking component may move a child away, which would skip its next sibling.
    std::vector<GameObject*> children;
    children.reserve(root.children_.size());
    for (auto& child : root.children_) children.push_back(child.get());
    for (GameObject* child : children) activateTree(*child);
}

// --- scenes --------------------------------------------------------------------------------

bool Engine::loadSceneNow(const std::string& name) {
    std::string error;
    auto file = Resources::readJson(resources_.scenePath(name), error);
    if (!file) {
        Log::error("scene '" + name + "' not loaded: " + error);
        return false;
    }
    // The new scene is built completely beside the old one. If building fails, the function
    // returns before anything is unloaded and the current scene plays on.
    auto next = std::make_unique<Scene>(*this, name, resources_.buildIndexOf(name));
    SceneBuilder builder(*this, resources_.scenePath(name).string());
    if (!JsonRead::guard([&] { return builder.buildScene(*file, *next, error); }, resources_.scenePath(name), error)) {
        Log::error("scene '" + name + "' not loaded: " + error);
        return false;
    }
    unloadScene();
    flushDestroys();
    scene_ = std::move(next);
    // Cleared before the new objects wake: a request made while the old scene unloaded is dropped,
    // and one made by a waking component stands.
    pendingScene_.reset();
    // Time left over from the old scene must not cause fixed steps in the new one.
    fixedAccumulator_ = 0.0f;
    for (std::size_t i = 0; i < scene_->roots_.size(); ++i) activateTree(*scene_->roots_[i]);
    for (auto& s : subsystems_) s->sceneLoaded(*scene_);
    for (auto& listener : sceneListeners_) listener(*scene_);
    return true;
}

// Only noted here; a later request in the same frame replaces it.
void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

void Engine::loadScene(int buildIndex) {
    const auto& list = resources_.buildList();
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= list.size()) {
        Log::error("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = list[static_cast<std::size_t>(buildIndex)];
}

void Engine::unloadScene() {
    if (!scene_) return;
    for (auto& s : subsystems_) s->sceneUnloading(*scene_);
    // Hooks first, while every object still exists, then free the objects.
    scene_->forEach([&](GameObject& o) {
        // The mark makes `destroy` ignore the object and keeps `componentActivated` from starting
        // its components again while the hooks run.
        o.destroyRequested_ = true;
        for (auto& c : o.components_) componentStopped(*c);
    });
    scene_->forEach([&](GameObject& o) {
        for (auto& c : o.components_) {
            stopSequencesOf(*c);
            c->onDestroy();
        }
    });
    scene_->roots_.clear();
    // These queues hold plain pointers to objects and components that have just been freed.
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayed_.clear();
}

// --- objects ----------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    attach(std::move(object), parent);
    return ref;
}

void Engine::attach(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& o = *object;
    o.parent_ = parent;
    o.refreshActive(parent ? parent->activeInHierarchy() : true);  // not live yet: no hooks
    o.setSceneRecursive(scene_.get());
    if (parent)
        parent->children_.push_back(std::move(object));
    else
        scene_->roots_.push_back(std::move(object));
    // Last, so that awake and onEnable already see the parent, the scene and the object in its
    // list.
    activateTree(o);
}

std::unique_ptr<GameObject> Engine::buildCopy(const std::string& resourcePath) {
    std::string error;
    const nlohmann::json* t = resources_.templateJson(resourcePath, error);
    std::unique_ptr<GameObject> root;
    if (t) {
        SceneBuilder builder(*this, resources_.templatePath(resourcePath).string());
        JsonRead::guard([&] { return (root = builder.buildTemplate(*t, resourcePath, error)) != nullptr; },
                        resources_.templatePath(resourcePath), error);
    }
    if (!root) Log::error("template '" + resourcePath + "' not copied: " + error);
    return root;
}

GameObject* Engine::instantiate(const std::string& resourcePath, GameObject* parent) {
    std::unique_ptr<GameObject> root = buildCopy(resourcePath);
    if (!root) return nullptr;
    GameObject* ref = root.get();
    attach(std::move(root), parent);
    return ref;
}

GameObject* Engine::instantiate(const std::string& resourcePath, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent) {
    std::unique_ptr<GameObject> root = buildCopy(resourcePath);
    if (!root) return nullptr;
    GameObject* ref = root.get();
    // Placed before it wakes, so that its components see where they are.
    ref->parent_ = parent;
    ref->transform().setPosition(position);
    ref->transform().setRotation(rotation);
    attach(std::move(root), parent);
    return ref;
}

void Engine::destroy(GameObject& object, float delay) {
    if (object.destroyRequested_) return;
    if (delay > 0.0f) {
        // The id is kept, not the pointer, since the object may be gone by then. At time 10 a
        // delay of 2.5 is due at 12.5.
        delayed_.push_back({object.id(), time_.time + delay});
        return;
    }
    object.destroyRequested_ = true;
    destroyQueue_.push_back(&object);
}

void Engine::destroy(Component& component) {
    // Asking twice must queue the component once, as the second entry would point to freed memory.
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), &component) ==
        componentDestroyQueue_.end())
        componentDestroyQueue_.push_back(&component);
}

void Engine::destroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        subtree.push_back(&o);
        o.destroyRequested_ = true;
        for (auto& child : o.children_) collect(*child);
    };
    collect(object);
    bool wasLive = object.live();
    if (wasLive) {
        // The whole subtree is stopped before the first onDestroy, so each of those hooks finds
        // all the objects still in place. An object that never went live gets neither hook.
        for (GameObject* o : subtree)
            for (auto& c : o->components_) componentStopped(*c);
        for (GameObject* o : subtree)
            for (auto& c : o->components_) {
                stopSequencesOf(*c);
                c->onDestroy();
            }
    }
    auto removeFrom = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
        if (it == list.end()) return false;
        // Ownership leaves the list before the erase, so the object's destructor runs when the
        // list is already in order.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
        return true;
    };
    if (object.parent_)
        removeFrom(object.parent_->children_);
    else if (object.scene_)
        removeFrom(object.scene_->roots_);
}

void Engine::destroyComponentNow(Component& c) {
    GameObject& o = *c.owner_;
    if (o.live()) {
        componentStopped(c);
        stopSequencesOf(c);
        c.onDestroy();
    }
    // The slot must be emptied before the component is freed below, or the update loops would call
    // a dead pointer.
    releaseSlot(c);
    auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);
}

void Engine::flushDestroys() {
    // Delayed destroys that are due join the queue.
    for (std::size_t i = 0; i < delayed_.size();) {
        if (delayed_[i].at <= time_.time + 1e-5f) {
            if (GameObject* o = objectById(delayed_[i].id)) destroy(*o);
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Hooks that run in here may ask for more destroys. Each round moves the queues out first, so
    // new requests gather in empty ones and are handled by the next round.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components) {
            // A component whose object is going too is left to the object's own destruction, which
            // delivers its hooks.
            bool ownerAlive = objects_.count(c->owner_->id()) && !c->owner_->destroyRequested_;
            if (ownerAlive) destroyComponentNow(*c);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        // Ids are gathered before anything is freed: destroying a parent takes its children along,
        // and a child queued as well would leave a dangling pointer. An id no longer registered is
        // skipped.
        std::vector<std::uint64_t> ids;
        for (GameObject* o : objects) ids.push_back(o->id());
        for (std::uint64_t id : ids) {
            auto it = objects_.find(id);
            if (it != objects_.end()) destroyNow(*it->second);
        }
    }
    // Compact the update list now and then.
    if (behaviours_.size() > 64 && liveComponents_ < behaviours_.size() / 2) {
        // With 100 slots, 49 live components lead to compaction and 50 do not. Slot numbers change
        // here, so every `slot_` is rewritten, the hook bits move along and the lists are rebuilt.
        // It must not run inside a loop over slots.
        std::vector<Component*> kept;
        std::vector<std::uint8_t> keptHooks;
        kept.reserve(liveComponents_);
        keptHooks.reserve(liveComponents_);
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            if (Component* c = behaviours_[i]) {
                c->slot_ = kept.size();
                kept.push_back(c);
                keptHooks.push_back(hooks_[i]);
            }
        behaviours_ = std::move(kept);
        hooks_ = std::move(keptHooks);
        rebuildHookLists();
    }
}

// --- sequences --------------------------------------------------------------------------------

void Engine::startSequenceFor(Component& owner, Sequence sequence) {
    // Held by pointer, so the reference stays valid when an action starts another sequence and the
    // vector grows.
    auto running = std::make_unique<RunningSequence>();
    running->owner = &owner;
    running->steps = std::move(sequence.steps_);
    RunningSequence* ref = running.get();
    sequences_.push_back(std::move(running));
    runSequence(*ref);
}

void Engine::stopSequencesOf(const Component& owner) {
    // Only marked, because the sequence may be the one now running; `stepSequences` removes it
    // afterwards.
    for (auto& s : sequences_)
        if (s->owner == &owner) s->cancelled = true;
}

void Engine::runSequence(RunningSequence& s) {
    while (!s.cancelled && s.next < s.steps.size()) {
        Sequence::Step& step = s.steps[s.next];
        if (step.action) {
            // Moved on before the action runs, so the step is already behind if the action leads
            // back into the engine.
            ++s.next;
            auto action = step.action;
            action();
            continue;
        }
        if (step.until) {
            // Asked once each time the sequences are stepped, and passed at once when it holds.
            if (!step.until()) return;
            ++s.next;
            continue;
        }
        if (!s.waitingTime) {
            // Loaded on arrival and counted down by later calls of `stepSequences`. A wait of 0.05
            // s with frames of 0.02 s goes 0.03, 0.01, -0.01 and ends on the third. The overshoot
            // is not carried into the next wait, and a wait of zero passes immediately.
            s.timer = step.wait;
            s.waitingTime = true;
        }
        // A small tolerance: fifty steps of 0.02 s make one second.
        if (s.timer > 1e-4f) return;
        s.waitingTime = false;
        ++s.next;
    }
}

void Engine::stepSequences(float dt) {
    // Sequences started by these steps have already run up to their first wait, so they are left
    // for the next frame.
    std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningSequence& s = *sequences_[i];
        // Checked before the owner is touched, since the owner of a cancelled sequence may have
        // been freed.
        if (s.cancelled) continue;
        // Deactivating the object ends its sequences for good. Disabling only the component does
        // not, as its own flag is not looked at.
        if (!s.owner->owner_->activeInHierarchy() || s.owner->owner_->destroyRequested_) {
            s.cancelled = true;
            continue;
        }
        if (s.waitingTime) s.timer -= dt;
        runSequence(s);
    }
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const auto& s) { return s->cancelled || s->next >= s->steps.size(); }),
                     sequences_.end());
}

// --- events --------------------------------------------------------------------------------------

namespace {
template <class F>
void eachRunning(GameObject& o, F&& f) {
    // Copy: a handler may add components to its own object.
    std::vector<Component*> list;
    for (auto& c : o.components()) list.push_back(c.get());
    for (Component* c : list)
        if (c->isActiveAndEnabled()) f(*c);
}
} // namespace

void Engine::sendPointerDown(GameObject& o) {
    eachRunning(o, [](Component& c) { c.onPointerDown(); });
}
void Engine::sendPointerUp(GameObject& o) {
    eachRunning(o, [](Component& c) { c.onPointerUp(); });
}
void Engine::sendTriggerEnter(GameObject& target, GameObject& other) {
    eachRunning(target, [&](Component& c) { c.onTriggerEnter(other); });
}
void Engine::sendTriggerExit(GameObject& target, GameObject& other) {
    eachRunning(target, [&](Component& c) { c.onTriggerExit(other); });
}
void Engine::sendContact(GameObject& target, const Contact& contact) {
    eachRunning(target, [&](Component& c) { c.onContact(contact); });
}

// --- the frame ------------------------------------------------------------------------------------

void Engine::frame(float realDt) {
    current_ = this;
    for (auto& s : subsystems_) s->input(*this);

    // Only scaled time is clamped. With a maximum of 0.1 s and a time scale of 2, a real frame of
    // 0.5 s adds 0.2 to `time` but 0.5 to `unscaledTime`.
    float dt = std::min(realDt, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = realDt;
    time_.unscaledTime += realDt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;

    // Fixed steps for the scaled time that passed.
    fixedAccumulator_ += time_.deltaTime;
    // Kept aside because `deltaTime` holds the fixed step while the loop below runs.
    float frameDelta = time_.deltaTime;
    int steps = 0;
    // Room for the longest frame the clamp lets through, so that physics keeps up with scaled time.
    const int maxSteps =
        static_cast<int>(std::ceil(time_.maximumDeltaTime * time_.timeScale / time_.fixedDeltaTime)) + 1;
    // With a fixed step of 0.1 s, a maximum of 0.25 s and a time scale of 1, the limit is 4 steps.
    // A frame of 0.25 s then runs two and leaves 0.05 s for the next frame.
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-6f && steps < maxSteps) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        if (hookListsStale_) rebuildHookLists();
        callHook(fixedUpdaters_, kFixedUpdates, behaviours_.size(), [](Component& c) { c.fixedUpdate(); });
        for (auto& s : subsystems_) s->fixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
    // At the limit the remaining time is thrown away, so a backlog cannot build up from frame to
    // frame.
    if (steps == maxSteps) fixedAccumulator_ = 0.0f;
    time_.deltaTime = frameDelta;

    // Taken before the starts and used for the updates too, so a component registered by a start
    // hook gets both in the next frame.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n && waitingForStart_ > 0; ++i) {
        if (!(hooks_[i] & kWaitsForStart)) continue;
        Component* c = behaviours_[i];
        // Marked as started before the hook, which gives the slot its kRuns bit, so the first
        // update follows in this same frame.
        c->started_ = true;
        refreshSlot(*c);
        c->start();
    }
    if (hookListsStale_) rebuildHookLists();
    callHook(updaters_, kUpdates, n, [](Component& c) { c.update(); });

    stepSequences(time_.deltaTime);
    for (auto& s : subsystems_) s->lateUpdate(time_.deltaTime);
    if (!config_.headless)
        for (auto& s : subsystems_) s->render(*this);

    flushDestroys();
    ++time_.frameCount;
    if (pendingScene_) {
        std::string name = *pendingScene_;
        // Cleared before loading, so a scene that fails to load is not tried again every frame.
        pendingScene_.reset();
        loadSceneNow(name);
    }
}

void Engine::drawGui() {
    if (hookListsStale_) rebuildHookLists();
    callHook(guiDrawers_, kDrawsGui, behaviours_.size(), [](Component& c) { c.onGui(); });
}

} // namespace eng
