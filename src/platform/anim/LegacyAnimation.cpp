/*
 * Turns clip time into values on scene objects and calls by name. play() looks a clip up and binds
 * its tracks to objects once; after that step() samples the curves into those objects, gathers the
 * events that the step passed and sends them. The playing clip is held by shared ownership and a
 * generation count changes with each start and stop, so an event handler may start, stop or
 * replace clips in the middle of a step. Enabling joins the animation system, and disabling stops
 * playback and leaves it.
 */
#include "platform/anim/LegacyAnimation.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace eng {

void LegacyAnimation::addClip(LegacyClip c) {
    // The name is copied out first because c is moved from in the next statement. Replacing a clip
    // only swaps the pointer in the map: a playback already running holds its own reference and
    // goes on with the old clip.
    std::string name = c.name();
    clips_[name] = std::make_shared<const LegacyClip>(std::move(c));
}

// The pointer is borrowed, so replacing the clip under this name can leave it dangling.
const LegacyClip* LegacyAnimation::findClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

bool LegacyAnimation::play(const std::string& name) {
    auto it = clips_.find(name);
    // An unknown name returns before anything changes, so a clip that is already playing goes on
    // undisturbed.
    if (it == clips_.end()) {
        reportOnce("clip:" + name, "animation of '" + gameObject().path() + "' has no clip '" + name + "'");
        return false;
    }
    ++generation_;
    Playing p;
    p.clip = it->second;
    for (const ClipTrack& track : p.clip->tracks()) {
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().findChild(track.path);
        if (!target)
            reportOnce("path:" + name + ":" + track.path, "clip '" + name + "' of '" + gameObject().path() +
                                                              "': no object '" + track.path + "' below it");
        // A missing object is stored as an empty entry instead of being skipped, because sample()
        // pairs targets[i] with tracks[i] by index.
        p.targets.emplace_back(target);
    }
    playing_ = std::move(p);
    return true;
}

bool LegacyAnimation::isPlaying(const std::string& name) const { return playing_ && playing_->clip->name() == name; }

void LegacyAnimation::stop() {
    ++generation_;
    playing_.reset();
}

void LegacyAnimation::sample(const Playing& p, float time) {
    const auto& tracks = p.clip->tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        GameObject* target = p.targets[i].get();
        // Empty when the path was not found at play(), or when the weak reference no longer leads
        // to an object; the other tracks still run.
        if (!target) continue;
        const ClipTrack& track = tracks[i];
        Transform& t = target->transform();
        if (track.property == ClipProperty::Alpha) {
            // std::get throws if the variant holds the other curve type. LegacyClip::parse keeps
            // the two in step: alpha tracks get float curves, all others vec3 curves.
            const float alpha = std::get<KeyframeCurve<float>>(track.curve).evaluate(time);
            if (auto* group = target->getComponent<ui::CanvasGroup>())
                group->setAlpha(alpha);
            else if (auto* graphic = target->getComponent<ui::Graphic>())
                graphic->color.a = alpha;
            else
                reportOnce("alpha:" + track.path, "clip '" + p.clip->name() + "': '" + target->path() +
                                                      "' has no canvas group or graphic to fade");
            continue;
        }
        const glm::vec3 v = std::get<KeyframeCurve<glm::vec3>>(track.curve).evaluate(time);
        auto* rect = track.property == ClipProperty::Position ? target->getComponent<ui::RectTransform>() : nullptr;
        if (rect) {  // interface objects sit in their parent's rectangle
            // The z of the key is dropped here; rotation and scale tracks of interface objects
            // still go to the transform below.
            rect->anchoredPosition = {v.x, v.y};
            continue;
        }
        switch (track.property) {
        case ClipProperty::Position: t.localPosition = v; break;
        case ClipProperty::Rotation: t.localRotation = Transform::fromEuler(v); break;
        case ClipProperty::Scale: t.localScale = v; break;
        case ClipProperty::Alpha: break;
        }
    }
}

void LegacyAnimation::step(float dt) {
    if (!playing_) return;
    Playing& p = *playing_;
    // eventsBetween() leaves out its lower bound, so a first step from 0 would miss events at time
    // 0. Starting from -1 lets them in; later steps continue from the previous elapsed time, so no
    // event is met twice.
    const float from = p.fresh ? -1.0f : p.elapsed;
    p.fresh = false;
    p.elapsed += dt;
    sample(p, p.clip->sampleTime(p.elapsed));

    // Events are copied out before any is sent, since a handler may call play() or stop() and so
    // destroy the playback that p refers to.
    std::vector<ClipEvent> due;
    p.clip->eventsBetween(from, p.elapsed, [&](const ClipEvent& e) { due.push_back(e); });
    const std::shared_ptr<const LegacyClip> clip = p.clip;  // an event may replace what plays
    // Stopping comes before sending, so a handler already sees the clip as not playing, and a clip
    // it starts is not stopped by this line. After stop() p is no longer valid.
    if (clip->finishedAt(p.elapsed)) stop();
    // Read after the stop() above, so that only a change made by a handler ends the loop; the
    // remaining events of the old clip are then dropped.
    const unsigned generation = generation_;
    for (const ClipEvent& e : due) {
        send(*clip, e);
        if (generation_ != generation) break;  // the event played or stopped a clip
    }
}

void LegacyAnimation::send(const LegacyClip& c, const ClipEvent& event) {
    GameObject* target = &gameObject();
    if (!event.target.empty()) {
        target = engine().scene().findIncludingInactive(event.target);
        if (!target) {
            reportOnce("target:" + c.name() + ":" + event.target, "animation event '" + event.function + "' of clip '" +
                                                                    c.name() + "': no object '" + event.target + "'");
            return;
        }
    }
    // Scripts that take events by name first, then the operations the scenes bind.
    bool taken = false;
    // Receivers are asked only for events without a target; an event that names an object goes
    // straight to the registered actions.
    if (event.target.empty()) {
        std::vector<IAnimationEventReceiver*> receivers;
        for (const auto& component : gameObject().components())
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(component.get())) receivers.push_back(r);
        // The call stands left of the ||, so every receiver gets the event even after one has
        // taken it.
        for (IAnimationEventReceiver* r : receivers) taken = r->onAnimationEvent(event.function) || taken;
    }
    if (!taken) {
        std::vector<Component*> components;
        for (const auto& component : target->components()) components.push_back(component.get());
        for (Component* component : components) {
            const auto* action = ui::ActionRegistry::instance().find(component->typeName(), event.function);
            if (!action) continue;
            taken = true;
            // An action that returns an error still counts as taken: the error is logged, and no
            // later component is tried.
            if (auto error = (*action)(*component, event.argument); !error.empty())
                reportOnce("argument:" + c.name() + ":" + event.function, "animation event '" + event.function + "': " + error);
            break;
        }
    }
    if (!taken)
        reportOnce("event:" + c.name() + ":" + event.function, "animation event '" + event.function + "' of clip '" +
                                                                   c.name() + "' on '" + target->path() +
                                                                   "': no script there takes it");
}

void LegacyAnimation::reportOnce(const std::string& key, const std::string& line) {
    // insert() reports true only for a new key, so a fault that recurs each frame is logged once
    // per component. The key prefixes keep different kinds of report with the same names apart.
    if (reported_.insert(key).second) Log::warning(line);
}

void LegacyAnimation::onEnable() {
    if (auto* system = engine().subsystem<AnimationSystem>()) system->add(*this);
    if (playAutomatically && !clip.empty()) play(clip);
}

void LegacyAnimation::onDisable() {
    stop();
    if (auto* system = engine().subsystem<AnimationSystem>()) system->remove(*this);
}

ENG_REGISTER_COMPONENT(LegacyAnimation, field("clip", &LegacyAnimation::clip),
                       field("playAutomatically", &LegacyAnimation::playAutomatically),
                       customField<LegacyAnimation>("clips", "clips by name",
                                                    [](LegacyAnimation& a, const nlohmann::json& j) -> std::string {
                                                        if (!j.is_object()) return "must map clip names to clips";
                                                        for (auto it = j.begin(); it != j.end(); ++it) {
                                                            std::string error;
                                                            auto c = LegacyClip::parse(it.key(), it.value(), error);
                                                            // Clips parsed before the bad one have already been
                                                            // added and stay.
                                                            if (!c) return error;
                                                            a.addClip(std::move(*c));
                                                        }
                                                        return {};
                                                    }))

} // namespace eng
