#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class NavAgent;
} // namespace eng

class CatchCamera;

/// What the grandpa, the granny and the dog have in common: the player they hunt, their
/// navigation agent, animator and footsteps, the eye ray, the animation switch, the freeze,
/// and the steps of a catch that are the same for all. Each pursuer's own frame order lives
/// in its own class.
class Pursuer : public eng::Component {
public:
    /// Sets one of the pursuer's bool animation parameters and clears the others; the
    /// footsteps are heard only while walking. Repeating the last name does nothing.
    void SetAnimate(const std::string& name);
    /// Halts the agent and puts it, and the object, at the point.
    void TeleporteT(const glm::vec3& point);
    /// A stun-gun charge stuns the pursuer unless it is catching.
    void onTriggerEnter(eng::GameObject& other) override;

    // The state and its timers, open for the scenario tests.
    int State = 0;
    float TimerSearch = 0.0f;
    float TimerDie = 0.0f;
    float TimerZastryala = 0.0f;
    float TimerAttack;
    float TimerAttackOfftime = 4.0f;
    float TimerSee = 0.0f;
    float AngleSee;

protected:
    enum class Sighting { None, Seen, CatchBegins };
    /// How a mode changes a pursuer: its sight angle and, for some, its speed.
    struct ModeTuning {
        float angle;
        std::optional<float> speed;
    };

    /// `bools`: the animator's parameters in the order they are cleared; `walking`: the
    /// parameters during which the footsteps sound; `angleSee`: the sight angle outside easy
    /// and heavy mode; `stunTime`: how long a stun-gun charge lasts; `attackTime`: from the
    /// start of an attack to the knock-down.
    Pursuer(std::vector<std::string> bools, std::vector<std::string> walking, float angleSee, float stunTime,
            float attackTime);
    /// The grandpa's and granny's animation parameters, in the order they are cleared.
    static std::vector<std::string> OldFolkPoses() { return {"die", "search", "idle", "attack", "walk"}; }

    /// Looks up "FPSController" and the pursuer's own agent, animator and footstep source.
    void FindCommon();
    /// While `VariblesGlobal::PauseGame` holds (the opening flight of chapter two) the pursuer
    /// stands where the pause found it, and the caller skips the rest of its frame: true then.
    bool HeldByPause();
    /// Easy and heavy mode change the sight angle (and speed); the others keep the defaults.
    void TuneForMode(const ModeTuning& easy, const ModeTuning& heavy);

    /// The sight test. The player is seen when the first collider on the ray from the eyes
    /// to his head is his head, he does not hide, the mode lets pursuers see, and he is within
    /// 50 and either inside `AngleSee` or within `nearDistance`. A sighting raises the seen
    /// flag, clears the seen and search timers, points the target at him and, within 2 of a
    /// pursuer not catching already, begins the catch (state 3).
    Sighting LookForPlayer(int& seeFlag, glm::vec3& target, float nearDistance);
    /// While the seen flag is up its timer runs; after `hold` seconds the flag falls and the
    /// target becomes wherever the player is then.
    void RecallSighting(int& seeFlag, glm::vec3& target, float hold);
    /// True once the pursuer has stood still in state 0 for more than 6 s (shown idle meanwhile).
    bool WatchStuck(const glm::vec3& positionOld, const std::string& idlePose);

    /// State 2: frozen in the stun pose until the stun runs out.
    void StepStunned();

    /// Each frame of an attack: the player is held (cannot move, hide or shoot, loses his drink)
    /// and the pursuer freezes in view of its catch camera.
    void HoldCaughtPlayer(CatchCamera& camera);
    /// State 3 of the old couple: the player held for a second, then the blow (the held item
    /// falls, the blood shows, the view is kicked over, state 4). True in the frame of the blow.
    bool StepAttackingByHand(CatchCamera& camera);
    /// State 4 of the old couple: four seconds after the blow the player wakes at the spawn
    /// point, the pursuer stands at home again and, in heavy mode, the game ends in its film.
    void StepAfterCatchByHand(CatchCamera& camera, const glm::vec3& home, int badEndNumber);
    /// End of a catch: the player wakes with one more death, the catch camera goes back.
    void EndCatch(CatchCamera& camera, int nextState);
    /// The player stands at "SpawnPoint" again and the pursuer at its home.
    void ReturnHome(const glm::vec3& home);

    glm::vec3 Position() const;
    glm::vec3 PlayerPosition() const;
    float DistanceTo(const glm::vec3& point) const;
    float DeltaTime() const;
    /// A copy of a sound template, where the template puts it.
    void PlaySound(const std::string& resourcePath) const;

    eng::GameObject* Player = nullptr;
    eng::NavAgent* agent = nullptr;
    eng::Animator* animator = nullptr;
    eng::AudioSource* StepSound = nullptr;
    std::optional<std::string> AnimT2;

private:
    bool SightTest(float nearDistance) const;

    std::vector<std::string> bools_;
    std::vector<std::string> walking_;
    float stunTime_;
    std::optional<glm::vec3> heldAt_;
};
