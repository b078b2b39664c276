/*
 * Forwards a component's requests to the engine through its owner object. A change of the enabled
 * flag becomes a start or stop call there.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without a live owner only the flag changes; activation of the object's tree reads it later.
    if (!owner_ || !owner_->live()) return;
    if (on && owner_->activeInHierarchy())
        engine().componentActivated(*this);
    else if (!on)
        engine().componentStopped(*this);
}

void Component::update() {
    // Running this base body shows that the hook has no work here, so its bit is cleared.
    if (owner_) engine().dropHook(*this, Engine::kUpdates);
}
void Component::fixedUpdate() {
    if (owner_) engine().dropHook(*this, Engine::kFixedUpdates);
}
void Component::onGui() {
    if (owner_) engine().dropHook(*this, Engine::kDrawsGui);
}

void Component::startSequence(Sequence sequence) { engine().startSequenceFor(*this, std::move(sequence)); }
void Component::stopSequences() { engine().stopSequencesOf(*this); }

} // namespace eng
