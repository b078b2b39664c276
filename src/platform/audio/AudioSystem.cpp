/*
 * Runs the sound of a frame in lateUpdate(): volumes, then the listener, then every registered
 * source, then the list of captioned sounds heard. Sources are held as plain pointers, which they
 * add and remove themselves as they are enabled and disabled. The device may be null, and then the
 * clocks and the heard list work as before.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/services/IPreferences.h"

namespace eng {

namespace {

float storedVolume(const IPreferences& prefs, const char* key) {
    return std::clamp(prefs.getFloat(key, 1.0f), 0.0f, 1.0f);
}

// Ahead along the ground: the view's forward without its tilt (its up, when it looks straight
// down or up).
glm::vec3 aheadOnGround(const Transform& view) {
    glm::vec3 ahead = view.forward();
    ahead.y = 0.0f;
    if (glm::dot(ahead, ahead) < 1e-6f) {
        // Looking straight down, the view's up points ahead along the ground; looking straight up
        // it points behind, hence the minus sign.
        ahead = view.up() * (view.forward().y < 0.0f ? 1.0f : -1.0f);
        ahead.y = 0.0f;
    }
    return glm::dot(ahead, ahead) < 1e-6f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::normalize(ahead);
}

// Falls in a straight line: with full 10 and reach 50, a distance of 20 gives 30 / 40 = 0.75. The
// second test keeps the division from meeting zero when reach equals full.
float closeness(float distance, float full, float reach) {
    if (distance <= full) return 1.0f;
    if (reach <= full) return 0.0f;
    return std::clamp((reach - distance) / (reach - full), 0.0f, 1.0f);
}

} // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device)
    : engine_(engine),
      clips_([&engine](const std::string& path) { return engine.resources().assetPath(path); }),
      device_(std::move(device)) {}

// Sources can outlive the system. Detaching them here, before the members are destroyed, lets
// their voices hand back device sources while the device still exists.
AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) s->detach();
}

void AudioSystem::add(AudioSource& source) {
    // A source listed twice would be stepped twice a frame, and its clock would run at double
    // speed.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->setMasterGain(masterVolume_);
}

void AudioSystem::setEffectsVolume(float volume) { effectsVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::followPreferences() {
    const IPreferences* prefs = engine_.service<IPreferences>();
    if (!prefs) return;
    const float master = storedVolume(*prefs, kVolumeKey);
    // Both values went through the same clamp, so an exact comparison is enough to spare the
    // device a call when nothing changed.
    if (master != masterVolume_) setMasterVolume(master);
    setEffectsVolume(storedVolume(*prefs, kEffectsVolumeKey));
}

void AudioSystem::lateUpdate(float /*dt*/) {
    // Comes before the steps, because each source reads its group volume while it is stepped.
    followPreferences();
    const Camera* camera = Camera::drawing(engine_.scene());
    const Transform* listener = camera ? &camera->transform() : nullptr;
    if (device_ && listener) device_->setListener(listener->position(), listener->forward(), listener->up());
    const float realDt = engine_.time().unscaledDeltaTime;
    for (AudioSource* s : sources_) s->step(realDt);
    // Listed after the steps, so that a sound which ended in this frame is already gone.
    listHeard(listener);
}

void AudioSystem::listHeard(const Transform* listener) {
    heard_.clear();
    for (const AudioSource* s : sources_) {
        if (s->caption.empty() || !s->audible()) continue;
        HeardSound sound;
        sound.caption = s->caption;
        sound.placed = s->spatialBlend >= 0.5f;
        if (sound.placed) {
            if (!listener) continue;  // nobody stands anywhere to hear it
            const glm::vec3 d = s->transform().position() - listener->position();
            const float distance = glm::length(d);
            if (distance > s->maxDistance) continue;
            const glm::vec3 ahead = aheadOnGround(*listener);
            // A quarter turn of ahead in the left-handed world: facing +z (0, 0, 1) gives right =
            // +x (1, 0, 0), and a sound at d = (3, 1, 4) keeps the offset (3, 1, 4).
            const glm::vec3 right(ahead.z, 0.0f, -ahead.x);
            sound.offset = {glm::dot(d, right), d.y, glm::dot(d, ahead)};
            sound.closeness = closeness(distance, s->minDistance, s->maxDistance);
        }
        heard_.push_back(std::move(sound));
    }
}

AudioSystem& installAudio(Engine& engine, const std::string& deviceName) {
    std::unique_ptr<AudioDevice> device;
    if (!engine.config().headless) {
        std::string error;
        device = AudioDevice::open(deviceName, error);
        if (device)
            Log::info("sound on '" + device->name() + "'");
        else
            Log::warning(error + ": the game plays on without sound");
    }
    return engine.addSubsystem(std::make_unique<AudioSystem>(engine, std::move(device)));
}

} // namespace eng
