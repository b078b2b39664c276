/*
 * Counts undone screws through a pointer from the settings, so screws given the same counter add
 * up together; past the limit the target is found by name and dropped.
 */
#include "world/ScrewSet.h"

#include "flow/Destroy.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"

namespace {
constexpr int kScrewsPerSet = 3;  // the set lets go once more than this were undone
constexpr float kDoorPush = 100.0f;
constexpr float kGoneAfter = 2.0f;
} // namespace

bool ScrewSet::Accepts() const { return VariblesGlobal::SelectObject == "wrench01"; }

const std::string* ScrewSet::Refusal() const { return &VariblesGlobalText::Text17; }

void ScrewSet::TakeObject() {
    *settings_.counter += 1;
    // Counts 1 to 3 only remove the screw; the fourth makes 4 > 3 and drops the target.
    if (*settings_.counter > kScrewsPerSet) {
        if (eng::GameObject* target = engine().find(settings_.target))
            Drop(*target);
        else
            eng::Log::warning(std::string("screw: no \"") + settings_.target + "\" to let go");
    }
    engine().destroy(gameObject());
}

void ScrewSet::Drop(eng::GameObject& target) {
    auto& body = target.addComponent<eng::Rigidbody>();
    if (settings_.door) {
        // Without a player there is no facing to push along, so the door gets no push.
        if (Player) body.addForce(Player->transform().forward() * kDoorPush);
        engine().instantiate("sound/SoundDoorCrash");
    }
    // A timed component, not an immediate destroy, leaves the fall visible for 2 s.
    target.addComponent<Destroy>().DestroyTimer = kGoneAfter;
}
