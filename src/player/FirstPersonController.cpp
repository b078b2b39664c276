/*
 * Walks and turns the player's body. update() runs per frame: it sets the view, the speed and the
 * look, and detects landings. fixedUpdate() runs per physics step: it turns the stick into a
 * velocity, moves the controller, then advances footsteps and head bob from the resulting speed.
 * The two share m_MoveDir, whose y carries the fall or jump speed between steps, and the grounded
 * and jump flags.
 */
#include "player/FirstPersonController.h"

#include <string>

#include <utility>

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/VirtualInput.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "pursuers/MovePlayerToSpawn.h"
#include "state/ComfortSettings.h"
#include "state/VariblesGlobal.h"

namespace {

constexpr float StandingSpeed = 4.0f;
constexpr float CrouchingSpeed = 2.0f;

// Removes the part of v along the normal, which need not have unit length: (1, 0, 0) on normal (1,
// 1, 0) gives (0.5, -0.5, 0), down the slope. A zero normal, GroundNormal()'s answer for no
// ground, leaves v unchanged.
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal) {
    float n2 = glm::dot(normal, normal);
    if (n2 < 1e-12f) return v;
    return v - normal * (glm::dot(v, normal) / n2);
}

// Vectors too short to have a direction become zero, where a plain division could give NaN.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0.0f);
}

// The look controller's settings a scene may give: {"smooth": true, "MaximumX": 80 ...}.
std::string ReadMouseLook(FirstPersonController& self, const nlohmann::json& j) {
    if (!j.is_object()) return "expected an object of look settings";
    MouseLook& look = self.m_MouseLook;
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string err;
        const std::string& key = it.key();
        if (key == "clampVerticalRotation") err = eng::detail::readValue(*it, look.clampVerticalRotation);
        else if (key == "MinimumX") err = eng::detail::readValue(*it, look.MinimumX);
        else if (key == "MaximumX") err = eng::detail::readValue(*it, look.MaximumX);
        else if (key == "smooth") err = eng::detail::readValue(*it, look.smooth);
        else if (key == "smoothTime") err = eng::detail::readValue(*it, look.smoothTime);
        else if (key == "lockCursor") err = eng::detail::readValue(*it, look.lockCursor);
        else err = "no look setting named '" + key + "'";
        // The first bad key stops the reading; settings read before it stay applied.
        if (!err.empty()) return key + ": " + err;
    }
    return {};
}

} // namespace

void FirstPersonController::start() {
    m_CharacterController = gameObject().getComponent<eng::CharacterController>();
    m_Camera = gameObject().findChild("FirstPersonCharacter");
    if (m_Camera) m_OriginalCameraPosition = m_Camera->transform().localPosition;
    // Needs the rest position read just above, from which the view is offset later.
    m_HeadBob.Setup(m_OriginalCameraPosition, m_StepInterval);
    m_StepCycle = 0.0f;
    m_NextStep = 0.0f;
    m_Jumping = false;
    m_AudioSource = gameObject().getComponent<eng::AudioSource>();
    if (m_Camera) m_MouseLook.Init(transform(), m_Camera->transform());
}

void FirstPersonController::update() {
    float dt = engine().time().deltaTime;
    ApplyFieldOfView();
    // Crouching is half the standing speed at any boost: with EnergySpeed 2, 6 standing and 3
    // crouching.
    m_RunSpeed = VariblesGlobal::PositionUP ? VariblesGlobal::EnergySpeed + StandingSpeed
                                            : VariblesGlobal::EnergySpeed * 0.5f + CrouchingSpeed;
    if (m_Camera) m_MouseLook.LookRotation(transform(), m_Camera->transform(), dt, engine().service<eng::VirtualInput>());
    // fixedUpdate() clears this after a jump, so several physics steps within one frame start only
    // one.
    m_Jump = JumpAxis;

    bool grounded = m_CharacterController && m_CharacterController->isGrounded();
    // m_PreviouslyGrounded starts false, so the first grounded frame after start also counts as a
    // landing.
    if (!m_PreviouslyGrounded && grounded) {
        m_JumpBob.DoBobCycle();
        PlayLandingSound();
        m_MoveDir.y = 0.0f;
        m_Jumping = false;
    }
    // Walking off an edge drops the downward push used on the ground, so the fall does not begin
    // with it. A jump keeps its speed.
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0.0f;
    // Must follow both tests above, which compare with the last frame.
    m_PreviouslyGrounded = grounded;
    m_JumpBob.Step(dt);
}

// Stores the stick in m_Input, cut to length 1, and returns the speed to use. ProgressStepCycle()
// reads m_Input again in the same step.
float FirstPersonController::GetInput() {
    m_Input = RunAxis;
    if (glm::length(m_Input) > 1.0f) m_Input = glm::normalize(m_Input);
    return m_IsWalking ? m_WalkSpeed : m_RunSpeed;
}

// Sweeps a sphere as wide as the body down by half its height; zero means nothing was hit.
glm::vec3 FirstPersonController::GroundNormal() const {
    auto* physics = engine().subsystem<eng::PhysicsSystem>();
    if (!physics || !m_CharacterController) return glm::vec3(0.0f);
    auto hit = physics->sphereCast(transform().position(), m_CharacterController->radius, {0.0f, -1.0f, 0.0f},
                                   m_CharacterController->height / 2.0f);
    return hit ? hit->normal : glm::vec3(0.0f);
}

void FirstPersonController::fixedUpdate() {
    // A disabled controller skips the whole step: no gravity, footsteps or bob, and m_MoveDir
    // keeps its last value.
    if (!m_CharacterController || !m_CharacterController->isActiveAndEnabled()) return;
    float dt = engine().time().fixedDeltaTime;
    float speed = GetInput();

    glm::vec3 desiredMove = transform().forward() * m_Input.y + transform().right() * m_Input.x;
    // Standing still moves nowhere on any ground: the ground is only looked at for a move.
    desiredMove = glm::dot(desiredMove, desiredMove) > 0.0f
                      ? NormalizedOrZero(ProjectOnPlane(desiredMove, GroundNormal()))
                      : glm::vec3(0.0f);
    // The direction has length 1, so a half-pushed stick walks at full speed. Its y is dropped,
    // which slows slopes: at speed 4 straight down 45 degrees, the ground speed is about 2.8.
    m_MoveDir.x = desiredMove.x * speed;
    m_MoveDir.z = desiredMove.z * speed;

    if (m_CharacterController->isGrounded()) {
        // Assigned, not added, so the push that holds the body to slopes does not build up; a jump
        // then overwrites it.
        m_MoveDir.y = -m_StickToGroundForce;
        if (m_Jump) {
            m_MoveDir.y = m_JumpSpeed;
            PlayJumpSound();
            m_Jump = false;
            m_Jumping = true;
            eng::Log::info("jump");
        }
    } else {
        auto* physics = engine().subsystem<eng::PhysicsSystem>();
        glm::vec3 gravity = physics ? physics->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
        // Only y accumulates, since x and z are rewritten above. The time step enters here for the
        // speed and again in move() for the distance.
        m_MoveDir += gravity * m_GravityMultiplier * dt;
    }
    m_CollisionFlags = m_CharacterController->move(m_MoveDir * dt);
    CatchFall();

    ProgressStepCycle(speed, dt);
    UpdateCameraPosition(speed, dt);
    m_MouseLook.UpdateCursorLock(engine().service<eng::VirtualInput>());
}

void FirstPersonController::CatchFall() {
    // No map has ground this low: a player here has slipped through the world and would fall
    // for ever.
    constexpr float kBelowWorld = -30.0f;
    // Read before the player is moved, so the log tells where he fell through.
    const glm::vec3 at = transform().position();
    if (at.y >= kBelowWorld) return;
    eng::Log::warning("the player fell below the world at (" + std::to_string(at.x) + ", " + std::to_string(at.z) +
                      "): back to SpawnPoint");
    MovePlayerToSpawn(gameObject());
    // Without this he would arrive at the spawn point still carrying the speed of the fall.
    m_MoveDir = glm::vec3(0.0f);
}

// Footsteps follow a counter that grows only while the body moves and the stick is pushed. With
// the default values, walking at 4 adds 4 + 4 * 0.7 = 6.8 per second, so the interval of 5 gives a
// step about every 0.74 s.
void FirstPersonController::ProgressStepCycle(float speed, float dt) {
    float bodySpeed = glm::length(m_CharacterController->velocity());
    if (bodySpeed > 0.0f && (m_Input.x != 0.0f || m_Input.y != 0.0f))
        m_StepCycle += (bodySpeed + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten)) * dt;
    if (m_StepCycle <= m_NextStep) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    PlayFootStepAudio();
}

// Slot 0 holds the last clip played and is left out of the draw, hence the need for two clips.
// From A, B, C, drawing C leaves C, B, A, and the next is B or A. A step due in the air is silent.
void FirstPersonController::PlayFootStepAudio() {
    if (!m_CharacterController->isGrounded() || !m_AudioSource || m_FootstepSounds.size() < 2) return;
    // Any clip but the last one played, which then takes the first place.
    auto n = static_cast<std::size_t>(engine().random().range(1, static_cast<int>(m_FootstepSounds.size())));
    m_AudioSource->playOneShot(m_FootstepSounds[n]);
    std::swap(m_FootstepSounds[n], m_FootstepSounds[0]);
}

void FirstPersonController::PlayLandingSound() {
    if (m_AudioSource && !m_LandSound.empty()) {
        m_AudioSource->setClip(m_LandSound);
        m_AudioSource->play();
    }
    // Brings the next footstep close to the landing, even when there is no landing sound: 0.5 at
    // 6.8 per second is about 0.07 s.
    m_NextStep = m_StepCycle + 0.5f;
}

void FirstPersonController::PlayJumpSound() {
    if (!m_AudioSource || m_JumpSound.empty()) return;
    m_AudioSource->setClip(m_JumpSound);
    m_AudioSource->play();
}

void FirstPersonController::ApplyFieldOfView() {
    // Searched again until a camera is found, then kept. The setting is copied every frame, so a
    // change shows at once.
    if (!m_View) m_View = m_Camera ? m_Camera->getComponentInChildren<eng::Camera>() : nullptr;
    if (m_View) m_View->fieldOfView = ComfortSettings::Current().FieldOfView;
}

void FirstPersonController::UpdateCameraPosition(float speed, float dt) {
    if (!m_UseHeadBob || !m_Camera) return;
    eng::Transform& view = m_Camera->transform();
    // The player who turned the bob off gets a steady view: no bob, no landing dip.
    if (ComfortSettings::Current().HeadBob == 0.0f) {
        // Written on each step, so turning the bob off halfway through a swing does not leave the
        // view displaced.
        view.localPosition = m_OriginalCameraPosition;
        return;
    }
    float bodySpeed = glm::length(m_CharacterController->velocity());
    if (bodySpeed > 0.0f && m_CharacterController->isGrounded()) {
        // The same pace as in ProgressStepCycle(), so bob and footsteps quicken together.
        glm::vec3 bobbed = m_HeadBob.DoHeadBob(bodySpeed + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten), dt);
        bobbed.y -= m_JumpBob.Offset();
        view.localPosition = bobbed;
    } else {
        // Standing or in the air, only the height is set; x and z stay where the last bob left
        // them.
        view.localPosition.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
    }
}

void FirstPersonController::onControllerColliderHit(const eng::ControllerColliderHit& hit) {
    // Contact with nothing but the ground pushes no bodies.
    if (m_CollisionFlags.onlyBelow()) return;
    if (!hit.rigidbody || hit.rigidbody->isKinematic) return;
    // A tenth of the body's velocity: walking at 4 gives an impulse of 0.4, applied at the contact
    // point, so an off-centre hit can also turn the object.
    hit.rigidbody->addImpulseAtPosition(m_CharacterController->velocity() * 0.1f, hit.point);
}

// The quoted names are the keys scenes use, so their spelling must stay. m_RunSpeed is not offered
// because update() overwrites it.
ENG_REGISTER_COMPONENT(FirstPersonController, eng::field("m_IsWalking", &FirstPersonController::m_IsWalking),
                       eng::field("m_WalkSpeed", &FirstPersonController::m_WalkSpeed),
                       eng::field("m_RunstepLenghten", &FirstPersonController::m_RunstepLenghten),
                       eng::field("m_JumpSpeed", &FirstPersonController::m_JumpSpeed),
                       eng::field("m_StickToGroundForce", &FirstPersonController::m_StickToGroundForce),
                       eng::field("m_GravityMultiplier", &FirstPersonController::m_GravityMultiplier),
                       eng::customField<FirstPersonController>("m_MouseLook", "look settings", ReadMouseLook),
                       eng::field("m_UseFovKick", &FirstPersonController::m_UseFovKick),
                       eng::field("m_UseHeadBob", &FirstPersonController::m_UseHeadBob),
                       eng::field("m_StepInterval", &FirstPersonController::m_StepInterval),
                       eng::field("m_FootstepSounds", &FirstPersonController::m_FootstepSounds),
                       eng::field("m_JumpSound", &FirstPersonController::m_JumpSound),
                       eng::field("m_LandSound", &FirstPersonController::m_LandSound))
