#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"

namespace eng {

/// The engine: the active scene and its objects, the frame, time and randomness, resources,
/// the subsystems (physics, navigation, rendering, audio ...) and the services (preferences,
/// save files, adverts ...).
///
/// The frame (`frame`), in this order:
///  1. input: every subsystem's `input` (the adverts clock, devices, a scenario's timed inputs,
///     taps on the world, the interface's pointer events);
///  2. fixed steps, as many as the scaled time that passed holds (at most 10; beyond that the
///     remaining time is dropped): every started component's `fixedUpdate`, then every
///     subsystem's `fixedStep` (physics: collisions, triggers, contacts);
///  3. scripts: `start` for the components that became active, then `update` for every
///     running one, in creation order;
///  4. the timed sequences (`Component::startSequence`);
///  5. late update: every subsystem's `lateUpdate` (adverts clock, scenario dumps, navigation,
///     animation, interface layout, audio);
///  6. rendering: every subsystem's `render` (windowed runs only);
///  7. end of frame: the deferred destroys, then a requested scene load.
/// Within each step the subsystems run in the order they were added: for a whole engine, the
/// frame order listed in `EngineModules` (src/platform/app/EngineModules.h).
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this run (scripts reach it through `Component::engine()`).
    static Engine& current();
    static bool hasCurrent();

    const EngineConfig& config() const { return config_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }

    // --- subsystems and services -------------------------------------------------------
    /// Adds a subsystem; its hooks run after those added before it (a whole engine adds them
    /// in the frame order of `EngineModules`).
    template <class S>
    S& addSubsystem(std::unique_ptr<S> subsystem) {
        S& ref = *subsystem;
        subsystemIndex_[std::type_index(typeid(S))] = subsystem.get();
        subsystems_.push_back(std::move(subsystem));
        return ref;
    }
    /// The subsystem of a type, or null when this engine runs without it.
    template <class S>
    S* subsystem() const {
        auto it = subsystemIndex_.find(std::type_index(typeid(S)));
        return it == subsystemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }
    /// The subsystems in the order their hooks run.
    const std::vector<std::unique_ptr<Subsystem>>& subsystems() const { return subsystems_; }
    /// Registers a service under its interface type.
    template <class I>
    I& addService(std::unique_ptr<I> service) {
        I& ref = *service;
        services_[std::type_index(typeid(I))] = std::shared_ptr<void>(std::move(service));
        return ref;
    }
    /// The service of an interface, or null.
    template <class I>
    I* service() const {
        auto it = services_.find(std::type_index(typeid(I)));
        return it == services_.end() ? nullptr : static_cast<I*>(it->second.get());
    }

    // --- scenes -------------------------------------------------------------------------
    /// Loads a scene now (outside a frame: at start-up and in tests). False, with one log
    /// line, if the scene file cannot be read; the current scene then stays.
    bool loadSceneNow(const std::string& name);
    /// Asks for a scene to be loaded at the end of this frame.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    /// The active scene (an empty one named "" before any load).
    Scene& scene() { return *scene_; }
    /// Runs after every successful scene load (the scenario runner uses it).
    void onSceneLoaded(std::function<void(Scene&)> listener) { sceneListeners_.push_back(std::move(listener)); }

    // --- objects ------------------------------------------------------------------------
    /// A new empty object under a parent (null: the scene root).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// A copy of the template at a resource path ("UI/infobox"), under a parent, keeping the
    /// template's local placement. Null, with a log line, if the template cannot be loaded.
    GameObject* instantiate(const std::string& resourcePath, GameObject* parent = nullptr);
    /// Same, placed at a world position and rotation.
    GameObject* instantiate(const std::string& resourcePath, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);
    /// Destroys the object and its children at the end of the frame (or after a delay).
    void destroy(GameObject& object, float delay = 0.0f);
    /// Destroys one component at the end of the frame.
    void destroy(Component& component);
    GameObject* find(std::string_view nameOrPath) const { return scene_->find(nameOrPath); }
    GameObject* findWithTag(std::string_view tag) const { return scene_->findWithTag(tag); }
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const { return scene_->findAllWithTag(tag); }
    /// A live object by id (null once destroyed).
    GameObject* objectById(std::uint64_t id) const;

    // --- events ----------------------------------------------------------------------------
    /// Pointer press and release over an object's collider: delivered to its running components.
    void sendPointerDown(GameObject& object);
    void sendPointerUp(GameObject& object);
    void sendTriggerEnter(GameObject& target, GameObject& other);
    void sendTriggerExit(GameObject& target, GameObject& other);
    void sendContact(GameObject& target, const Contact& contact);

    // --- the frame ---------------------------------------------------------------------------
    /// Runs one frame of the given real duration in seconds.
    void frame(float realDt);
    /// Every running component's onGui, in creation order (the interface draw).
    void drawGui();
    /// Asks the run to end after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Components alive now (for tests and benchmarks).
    std::size_t componentCount() const { return liveComponents_; }

private:
    friend class GameObject;
    friend class Component;
    friend class WeakObject;
    friend class SceneBuilder;
    friend class Scene;

    struct RunningSequence {
        Component* owner;
        std::vector<Sequence::Step> steps;
        std::size_t next = 0;
        float timer = 0.0f;
        bool waitingTime = false;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        std::uint64_t id;
        float at;
    };

    static Engine* current_;
    EngineConfig config_;
    Time time_;
    Random random_;
    Resources resources_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingScene_;
    std::vector<std::function<void(Scene&)>> sceneListeners_;

    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, GameObject*> objects_;
    std::vector<Component*> behaviours_;  // creation order; null slots are compacted
    // Beside each slot of behaviours_, what the frame's loops call on it, and for each hook the
    // slots (in creation order) whose class may have it: the loops walk those short lists
    // instead of every component (most are meshes and colliders with no hook of their own).
    static constexpr std::uint8_t kUpdates = 1, kFixedUpdates = 2, kDrawsGui = 4;
    static constexpr std::uint8_t kWaitsForStart = 8;  // running, start not yet called
    static constexpr std::uint8_t kRuns = 16;          // running and started
    std::vector<std::uint8_t> hooks_;
    std::vector<std::uint32_t> updaters_, fixedUpdaters_, guiDrawers_;
    bool hookListsStale_ = false;
    std::size_t waitingForStart_ = 0;
    std::size_t liveComponents_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    float fixedAccumulator_ = 0.0f;
    bool quitRequested_ = false;

    std::uint64_t registerObject(GameObject& object);
    void unregisterObject(GameObject& object);
    void registerComponent(Component& component);
    /// Frees a component's slot of the update list.
    void releaseSlot(Component& component);
    /// Mirrors a component's running and started flags in its slot's hooks.
    void refreshSlot(Component& component);
    /// The component's class leaves the hook as Component has it: the loops skip it.
    void dropHook(Component& component, std::uint8_t hook);
    void rebuildHookLists();
    /// Calls a hook on the running, started components of a list that were in the update list
    /// before slot `end`, in creation order.
    template <class Call>
    void callHook(const std::vector<std::uint32_t>& list, std::uint8_t hook, std::size_t end, Call call);
    void activateTree(GameObject& root);
    void componentActivated(Component& c);
    void componentStopped(Component& c);
    void runSequence(RunningSequence& seq);
    void stepSequences(float dt);
    void startSequenceFor(Component& owner, Sequence sequence);
    void stopSequencesOf(const Component& owner);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void flushDestroys();
    void unloadScene();
    void attach(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> buildCopy(const std::string& resourcePath);
};

} // namespace eng
