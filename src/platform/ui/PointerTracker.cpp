#include "platform/ui/PointerTracker.h"

#include "platform/core/VirtualInput.h"

namespace eng::ui {

std::vector<PointerUpdate> PointerTracker::update(const VirtualInput& input, int frame) {
    std::vector<PointerUpdate> out;
    for (const PointerState& p : input.pointers) {
        auto [it, added] = seen_.try_emplace(p.id);
        Seen& s = it->second;
        if (added) s.position = p.position;
        PointerUpdate u;
        u.id = p.id;
        u.position = p.position;
        u.held = p.held;
        // Flags stay set until the next frame begins: a second look in the same frame must
        // not see the same press twice.
        // A held pointer never seen before went down after the last look; its flag may have
        // been cleared by the start of a frame since.
        u.pressed = (p.pressed && s.pressFrame != frame) || (added && p.held);
        if (u.pressed) {
            s.pressFrame = frame;
            s.position = p.pressPosition;
        }
        u.movement = p.position - s.position;
        s.position = p.position;
        u.released = p.released && s.releaseFrame != frame;
        if (u.released) s.releaseFrame = frame;
        out.push_back(u);
    }
    lost_.clear();
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (input.pointer(it->first)) {
            ++it;
            continue;
        }
        // Released pointers leave at the frame's start; only the others were lost.
        if (it->second.releaseFrame < it->second.pressFrame || it->second.releaseFrame < 0) lost_.push_back(it->first);
        it = seen_.erase(it);
    }
    return out;
}

} // namespace eng::ui
