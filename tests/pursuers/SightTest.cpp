#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pursuers/PursuerScene.h"
#include "state/VariblesGlobal.h"
#include "support/StaticsSnapshot.h"

namespace {

struct SightCase {
    const char* what;
    int mode;
    float distance;
    float angle;  // off the pursuer's facing
    int hidden;
    bool seen;
    bool caught;
};

struct Watcher {
    const char* object;
    int* seeFlag;
    float x, z;  // an open place of the scene to stage the pursuer
};

class Sight : public test::PursuerScene {
protected:
    /// Each case is one frame with the pursuer and the player staged. Cases of one mode share a
    /// load of the scene (the mode tunes the pursuers as they start); between them the player
    /// lands again where he settled, the shared statics and the pursuer's state are put back,
    /// and both are staged again. A catch holds the player, so a case after one loads afresh.
    void check(const std::string& scene, const Watcher& w, std::vector<SightCase> cases) {
        std::stable_sort(cases.begin(), cases.end(), [](const SightCase& a, const SightCase& b) {
            return a.mode != b.mode ? a.mode < b.mode : a.caught < b.caught;
        });
        int loadedMode = -1;
        test::StaticsSnapshot statics;
        test::PursuerState settled;
        glm::vec3 settledAt{0.0f};
        for (const SightCase& c : cases) {
            SCOPED_TRACE(scene + ", " + w.object + ": " + c.what);
            if (c.mode != loadedMode) {
                settle(scene, w, c.mode);
                loadedMode = c.mode;
                statics = test::StaticsSnapshot::take();
                settled = test::PursuerState::of(pursuer(w.object));
                settledAt = position("FPSController");
            } else {
                // The player stands where he settled, and one frame (unseen) lets him land there.
                putPlayer(settledAt);
                VariblesGlobal::PlayerHide = 1;
                engine.frame(kDt);
                statics.restore();
                settled.putBack(pursuer(w.object));
            }
            stage(w.object, w.x, w.z);
            playerFrom(w.object, c.distance, c.angle);
            VariblesGlobal::PlayerHide = c.hidden;
            *w.seeFlag = 0;
            engine.frame(kDt);
            EXPECT_EQ(*w.seeFlag, c.seen ? 1 : 0);
            EXPECT_EQ(pursuer(w.object).State == 3, c.caught);
            if (pursuer(w.object).State == 3) loadedMode = -1;
        }
    }

private:
    /// A fresh load in the mode with only the watcher in play; the player first settles on the
    /// ground of the place, so that his height is known.
    void settle(const std::string& scene, const Watcher& w, int mode) {
        eng::StaticRegistry::instance().resetAll();
        load(scene, mode);
        keepOnly({w.object});
        putPlayer({w.x, position("FPSController").y, w.z - 3.0f});
        run(0.5f);
    }
};

// The grandpa and the granny share the rule: caught within 2, seen all around within 7,
// farther only inside the mode's angle (grandpa 150, easy 100, heavy 180).
const std::vector<SightCase> kOldFolk = {
    {"a player 2 m ahead is caught", 1, 2.0f, 0.0f, 0, true, true},
    {"at 2.01 m he is only seen", 1, 2.01f, 0.0f, 0, true, false},
    {"7 m behind he is seen", 1, 7.0f, 180.0f, 0, true, false},
    {"7.01 m behind he is not", 1, 7.01f, 180.0f, 0, false, false},
    {"in ghost mode a player 1 m ahead is neither seen nor caught", 0, 1.0f, 0.0f, 0, false, false},
    {"a hidden player 3 m ahead is not seen", 1, 3.0f, 0.0f, 1, false, false},
};

TEST_F(Sight, the_grandpa_catches_within_two_metres_and_sees_within_his_angle) {
    std::vector<SightCase> cases = kOldFolk;
    cases.push_back({"in heavy mode exactly behind at 10 m he is not seen", 2, 10.0f, 180.0f, 0, false, false});
    cases.push_back({"in heavy mode a degree off behind he is seen", 2, 10.0f, 179.0f, 0, true, false});
    cases.push_back({"in classic mode 149 degrees off at 10 m he is seen", 1, 10.0f, 149.0f, 0, true, false});
    cases.push_back({"in classic mode 151 degrees off at 10 m he is not", 1, 10.0f, 151.0f, 0, false, false});
    cases.push_back({"in easy mode 99 degrees off at 10 m he is seen", 3, 10.0f, 99.0f, 0, true, false});
    cases.push_back({"in easy mode 101 degrees off at 10 m he is not", 3, 10.0f, 101.0f, 0, false, false});
    cases.push_back({"beyond 50 m ahead he is not seen", 1, 50.5f, 0.0f, 0, false, false});
    check("game2", {"GrandPA", &VariblesGlobal::PaSee, -5.0f, 8.0f}, cases);
    check("game", {"GrandPA", &VariblesGlobal::PaSee, -63.9f, -110.0f}, cases);
}

TEST_F(Sight, the_granny_catches_within_two_metres_and_sees_within_her_angle) {
    std::vector<SightCase> cases = kOldFolk;
    cases.push_back({"129 degrees off at 10 m she sees him", 1, 10.0f, 129.0f, 0, true, false});
    cases.push_back({"131 degrees off at 10 m she does not", 1, 10.0f, 131.0f, 0, false, false});
    cases.push_back({"in easy mode 89 degrees off she sees him", 3, 10.0f, 89.0f, 0, true, false});
    cases.push_back({"in easy mode 91 degrees off she does not", 3, 10.0f, 91.0f, 0, false, false});
    cases.push_back({"in heavy mode 159 degrees off she sees him", 2, 10.0f, 159.0f, 0, true, false});
    cases.push_back({"in heavy mode 161 degrees off she does not", 2, 10.0f, 161.0f, 0, false, false});
    check("game2", {"GrandMA", &VariblesGlobal::MaSee, -5.0f, 8.0f}, cases);
    check("game", {"GrandMA", &VariblesGlobal::MaSee, -63.9f, -110.0f}, cases);
}

TEST_F(Sight, the_dog_sees_all_around_outside_easy_mode) {
    check("game2", {"DogGrandPa", &VariblesGlobal::DogSee, -5.0f, 25.0f},
          {
              {"a player 40 m behind is seen", 1, 40.0f, 180.0f, 0, true, false},
              {"in heavy mode too", 2, 40.0f, 180.0f, 0, true, false},
              {"in easy mode 40 m behind he is not", 3, 40.0f, 180.0f, 0, false, false},
              {"in easy mode 12 m behind he is", 3, 12.0f, 180.0f, 0, true, false},
              {"in easy mode 139 degrees off at 20 m he is", 3, 20.0f, 139.0f, 0, true, false},
              {"a player 2 m ahead is caught", 1, 2.0f, 0.0f, 0, true, true},
              {"in ghost mode never", 0, 1.5f, 0.0f, 0, false, false},
          });
}

} // namespace
