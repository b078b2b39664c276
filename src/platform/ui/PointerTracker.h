#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {
struct VirtualInput;
}

namespace eng::ui {

/// What happened to one pointer since the interface last looked.
struct PointerUpdate {
    int id = 0;
    glm::vec2 position{0.0f};  ///< window pixels, origin top left
    glm::vec2 movement{0.0f};  ///< since the last look (or since the press)
    bool pressed = false;      ///< went down, not reported before
    bool released = false;     ///< went up, not reported before
    bool held = false;
};

/// Reports each press, release and movement of `VirtualInput`'s pointers once, however often
/// it is asked within a frame: the interface asks at the start of the frame and again after
/// the scripts, so that input fed late in a frame (a scenario script) is not lost when the
/// next frame begins.
class PointerTracker {
public:
    std::vector<PointerUpdate> update(const VirtualInput& input, int frame);
    /// Pointers that vanished without a release since the last update.
    const std::vector<int>& lost() const { return lost_; }
    void clear() { seen_.clear(); }

private:
    struct Seen {
        int pressFrame = -1;
        int releaseFrame = -1;
        glm::vec2 position{0.0f};
    };
    std::map<int, Seen> seen_;
    std::vector<int> lost_;
};

} // namespace eng::ui
