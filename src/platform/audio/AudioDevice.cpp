/*
 * Plays clips through OpenAL. Opening yields a device with a current context, which the other
 * calls rely on. Playing a clip uploads its samples once, takes a source from the free list or
 * creates one, applies the settings and starts it. The source then belongs to the caller, who may
 * update it and must release it to make it available again. Positions and directions are mirrored
 * on their way to OpenAL.
 */
#include "platform/audio/AudioDevice.h"

#include <cstdio>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace eng {

namespace {
// OpenAL is right-handed: mirroring z maps our forward (+z) onto its default facing (-z) and
// keeps right on +x.
void toAl(const glm::vec3& v, ALfloat out[3]) {
    // (1, 2, 3) becomes (1, 2, -3).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

constexpr int kMaxSources = 64;

// The sound libraries print pages of their own while they look for a device that is not
// there; the one line we log says what matters.
class QuietStandardError {
public:
    // Points the error stream of the whole process at the null device while the object lives. The
    // flush first sends text already buffered to its real destination. If either descriptor cannot
    // be had, the stream is left alone.
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int sink = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && sink >= 0) ::dup2(sink, STDERR_FILENO);
        if (sink >= 0) ::close(sink);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        // Flushed while still redirected, so that what the libraries left in the buffer is dropped
        // too.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};
} // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::open(const std::string& deviceName, std::string& error) {
    auto handles = std::make_unique<Handles>();
    {
        // The inner block ends the silence right after the device is opened, so later messages are
        // seen again.
        QuietStandardError quiet;
        // A null name asks OpenAL for its default device.
        handles->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    }
    if (!handles->device) {
        error = deviceName.empty() ? "no sound device" : "no sound device named '" + deviceName + "'";
        return nullptr;
    }
    // No effect sends: the game uses none, and each of the context's 256 voices keeps mixing
    // state for each send.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        error = "the sound device gave no context";
        // The context exists here if it was created but could not be made current; it has to go
        // before its device is closed.
        if (handles->context) alcDestroyContext(handles->context);
        alcCloseDevice(handles->device);
        return nullptr;
    }
    const ALCchar* name = alcGetString(handles->device, ALC_DEVICE_SPECIFIER);
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles), name ? name : ""));
    // Acts on the current context, so it comes after that is set. With OpenAL's default rolloff of
    // 1, a minimum distance of 2 gives full gain up to 2 and 2/8 = 0.25 at 8. Past the maximum
    // distance the gain stops falling but does not reach 0.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return device;
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles, std::string name)
    : al_(std::move(handles)), name_(std::move(name)) {}

// The order matters: sources let go of their buffers and are deleted, then the buffers, then the
// context, and the device last.
AudioDevice::~AudioDevice() {
    for (unsigned s : allSources_) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    if (!allSources_.empty()) alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(al_->context);
    alcCloseDevice(al_->device);
}

// Returns the buffer with the clip's samples, uploading them on first use, or 0 if that failed.
// The key is the clip's address, so a clip must stay alive as long as the device may be asked for
// it.
unsigned AudioDevice::bufferFor(const AudioClip& clip) {
    auto it = buffers_.find(&clip);
    if (it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    // Clears an older error, so that the check below speaks of these calls.
    alGetError();
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto bytes = static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t));
    alBufferData(buffer, format, clip.samples().data(), bytes, clip.sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::warning("sound '" + clip.name() + "' could not be handed to the sound device");
        alDeleteBuffers(1, &buffer);
        // The 0 is stored as well: a clip that failed is not tried or reported again.
        buffer = 0;
    }
    buffers_.emplace(&clip, buffer);
    return buffer;
}

// Returns the source that plays the clip, or 0 when nothing is heard. A sound that ends does not
// free its source; that takes a `release`.
unsigned AudioDevice::play(const AudioClip& clip, const VoiceSettings& settings) {
    const unsigned buffer = bufferFor(clip);
    if (buffer == 0) return 0;
    if (freeSources_.empty()) {
        ALuint s = 0;
        alGetError();
        // At the limit `s` stays 0, which leads into the same branch as a failed creation. The
        // warning there is logged once per device.
        if (allSources_.size() < static_cast<std::size_t>(kMaxSources)) alGenSources(1, &s);
        if (s == 0 || alGetError() != AL_NO_ERROR) {
            if (!reportedFull_) Log::warning("too many sounds at once; the newest ones are not heard");
            reportedFull_ = true;
            return 0;
        }
        allSources_.push_back(s);
        freeSources_.push_back(s);
    }
    const unsigned source = freeSources_.back();
    freeSources_.pop_back();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Applied before the start, so that the first moment already has the right gain and place.
    update(source, settings);
    alSourcePlay(source);
    return source;
}

void AudioDevice::update(unsigned source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // A sound that is not spatial is placed relative to the listener at distance 0, so it follows
    // the listener and does not fade.
    alSourcei(source, AL_SOURCE_RELATIVE, settings.spatial ? AL_FALSE : AL_TRUE);
    ALfloat p[3] = {0.0f, 0.0f, 0.0f};
    if (settings.spatial) toAl(settings.position, p);
    alSourcefv(source, AL_POSITION, p);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
}

bool AudioDevice::isPlaying(unsigned source) const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A paused source counts as playing, so a pause is not taken for the end of the sound.
    return state == AL_PLAYING || state == AL_PAUSED;
}

// Accepts the 0 of a failed `play`. A source must be released once per `play`: listed twice, it
// would be handed to two sounds.
void AudioDevice::release(unsigned source) {
    if (source == 0) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // a buffer still attached could not be deleted later
    freeSources_.push_back(source);
}

void AudioDevice::setListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
    ALfloat p[3];
    toAl(position, p);
    alListenerfv(AL_POSITION, p);
    // OpenAL takes both directions in one array, forward in the first three numbers and up in the
    // last three.
    ALfloat orientation[6];
    toAl(forward, orientation);
    toAl(up, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

// Set on the listener, so it scales all sources on top of their own gain.
void AudioDevice::setMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

float AudioDevice::masterGain() const {
    ALfloat gain = 0.0f;
    alGetListenerf(AL_GAIN, &gain);
    return gain;
}

float AudioDevice::gainOf(unsigned source) const {
    ALfloat gain = 0.0f;
    alGetSourcef(source, AL_GAIN, &gain);
    return gain;
}

} // namespace eng
