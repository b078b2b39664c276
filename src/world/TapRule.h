#pragma once

namespace eng {
class Component;
class GameObject;
} // namespace eng

/// The tap on a thing of the world, shared by everything the player can tap: a press counts
/// only when the player stands within the thing's radius, and the release acts only if it
/// comes at most 0.3 s after that press while the player is still within the radius. The
/// clock is the game clock (scaled seconds since the game started); distances are straight
/// 3D distances between the player's position and the thing's pivot.
///
/// A script keeps its own `clickTime` (0 until the first accepted press) and calls
///
///     void onPointerDown() override { TapRule::Press(*this, Player, 3, clickTime); }
///     void onPointerUp() override { if (TapRule::Release(*this, Player, 3, clickTime)) TakeObject(); }
///
/// Scripts with their own conditions on the press use `InReach` and `Now` directly.
class TapRule {
public:
    /// Longest press that still counts as a tap, in seconds.
    static constexpr float MaxTapSeconds = 0.3f;

    /// Whether the player is within `radius` of the object. False without a player.
    static bool InReach(const eng::GameObject* player, const eng::GameObject& object, float radius);
    /// The game clock.
    static float Now(const eng::Component& self);
    /// Whether a release now comes soon enough after the press recorded in `clickTime`.
    static bool InTime(const eng::Component& self, float clickTime);

    /// The press: records the game clock in `clickTime` when the player is within reach of
    /// the script's object and returns true; otherwise leaves `clickTime` as it was.
    static bool Press(const eng::Component& self, const eng::GameObject* player, float radius, float& clickTime);
    /// The release: true when it comes in time and the player is still within reach.
    static bool Release(const eng::Component& self, const eng::GameObject* player, float radius, float clickTime);
};
