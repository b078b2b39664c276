#pragma once

/// A thing of the world that answers the player's tap, and how near he must stand for it to
/// count. The centre dot asks this to show what can be tapped before the player tries.
class Tappable {
public:
    virtual ~Tappable() = default;
    /// Reach of the tap, from the player's position to the thing's pivot.
    virtual float TapReach() const = 0;
};
