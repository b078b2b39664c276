#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device)
    : engine_(engine),
      clips_([&engine](const std::string& path) { return engine.resources().assetPath(path); }),
      device_(std::move(device)) {}

AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) s->detach();
}

void AudioSystem::add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->setMasterGain(masterVolume_);
}

void AudioSystem::lateUpdate(float /*dt*/) {
    if (device_) {
        if (const Camera* camera = Camera::drawing(engine_.scene())) {
            const Transform& t = camera->transform();
            device_->setListener(t.position(), t.forward(), t.up());
        }
    }
    const float realDt = engine_.time().unscaledDeltaTime;
    for (AudioSource* s : sources_) s->step(realDt);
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
