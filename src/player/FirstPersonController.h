#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "player/HeadBob.h"
#include "player/LandingBob.h"
#include "player/MouseLook.h"

namespace eng {
class AudioSource;
class Camera;
} // namespace eng

/// The player's body: a character controller walked by the joystick at 4 units per second
/// standing and 2 crouching (plus the energy drink's boost), and turned by the look controller.
/// There is no jumping and no running key. Footsteps, a landing dip and the head bob follow the walk.
class FirstPersonController : public eng::Component, public eng::IControllerHitListener {
public:
    bool m_IsWalking = false;            ///< scene: the fixed walk speed instead of the crouch and drink speeds
    float m_WalkSpeed = 4.0f;            ///< scene
    float m_RunSpeed = 4.0f;             ///< rewritten every frame
    float m_RunstepLenghten = 0.7f;      ///< scene
    float m_JumpSpeed = 5.0f;            ///< scene
    float m_StickToGroundForce = 10.0f;  ///< scene
    float m_GravityMultiplier = 2.0f;    ///< scene
    MouseLook m_MouseLook;               ///< scene may set its first six fields
    bool m_UseFovKick = false;           ///< scene
    bool m_UseHeadBob = true;            ///< scene
    HeadBob m_HeadBob;
    LandingBob m_JumpBob;
    float m_StepInterval = 5.0f;         ///< scene
    std::vector<std::string> m_FootstepSounds;  ///< scene
    std::string m_JumpSound;             ///< scene
    std::string m_LandSound;             ///< scene
    float TimeLeftenergy = 0.0f;

    eng::GameObject* m_Camera = nullptr;  ///< the view ("FirstPersonCharacter")
    bool m_Jump = false;
    float m_YRotation = 0.0f;
    glm::vec2 m_Input{0.0f};
    glm::vec3 m_MoveDir{0.0f};
    eng::CharacterController* m_CharacterController = nullptr;
    eng::CollisionFlags m_CollisionFlags;
    bool m_PreviouslyGrounded = false;
    glm::vec3 m_OriginalCameraPosition{0.0f};
    float m_StepCycle = 0.0f;
    float m_NextStep = 0.0f;
    bool m_Jumping = false;
    eng::AudioSource* m_AudioSource = nullptr;

    glm::vec2 RunAxis{0.0f};  ///< the joystick, written each frame by `MoveScript`
    bool JumpAxis = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onControllerColliderHit(const eng::ControllerColliderHit& hit) override;

private:
    float GetInput();
    glm::vec3 GroundNormal() const;
    /// A fall below every map puts the player back at "SpawnPoint", with one log line.
    void CatchFall();
    void ProgressStepCycle(float speed, float dt);
    void PlayFootStepAudio();
    void PlayLandingSound();
    void PlayJumpSound();
    void UpdateCameraPosition(float speed, float dt);
    /// The view takes the player's field of view.
    void ApplyFieldOfView();
    eng::Camera* m_View = nullptr;
};
