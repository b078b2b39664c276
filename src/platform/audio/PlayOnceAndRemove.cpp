/*
 * Watches the object's AudioSource from frame to frame and destroys the object once the main clip
 * is over.
 */
#include "platform/audio/PlayOnceAndRemove.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace eng {

void PlayOnceAndRemove::start() {
    source_ = gameObject().getComponent<AudioSource>();
    if (!source_) return;
    // A looping clip would keep the object alive; one already started by playOnAwake is not
    // restarted.
    source_->loop = false;
    if (!source_->isPlaying()) source_->play();
}

void PlayOnceAndRemove::update() {
    if (!source_ || !source_->isPlaying()) engine().destroy(gameObject());
}

ENG_REGISTER_COMPONENT(PlayOnceAndRemove)

} // namespace eng
