#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PersistentCalls.h"

namespace eng::ui {

/// One piece of a prize wheel, as the scene sets it.
struct WheelPiece {
    std::string Label;
    int Amount = 0;      ///< what it pays
    float Chance = 1.0f; ///< relative chance; 0 or less: never drawn
    int Index = 0;       ///< its place on the wheel, clockwise from the pointer at rest
};

/// A prize wheel: `Spin` draws a piece at random (each with a probability proportional to its
/// chance, from the engine's generator, so seeded runs replay), turns `wheel` so that it eases out
/// and stops with the drawn piece under the pointer at the top, and then calls the function it
/// was given with that piece. While it turns, `inputMask` is shown (it takes every press). Each
/// request runs `onSound` (the wheel's ticking); a request while it turns does nothing else.
class SpinWheel : public Component {
public:
    std::vector<WheelPiece> pieces;   ///< scene
    GameObject* wheel = nullptr;      ///< scene: the part that turns (about its pivot)
    GameObject* inputMask = nullptr;  ///< scene: shown while turning
    float duration = 4.0f;            ///< scene: seconds of one spin
    int turns = 4;                    ///< scene: whole turns before the stop
    PersistentCalls onSound;          ///< scene: the wheel's sound, at each spin request
    PersistentCalls onStopped;        ///< scene: after the spin's end (the fader)

    /// The function the next spin ends with.
    void SetSpinEnd(std::function<void(const WheelPiece&)> end) { end_ = std::move(end); }
    void Spin();
    bool spinning() const { return spinning_; }

    /// The wheel's turn in degrees, clockwise as seen (0: the first piece's start at the pointer).
    float angle() const { return angle_; }

    /// The piece under the pointer at a turn of `degrees` (clockwise as seen).
    const WheelPiece* pieceAt(float degrees) const;
    /// The piece that a draw of `r` in [0, 1) picks; null when no piece can be drawn.
    const WheelPiece* draw(float r) const;

    void awake() override;
    void update() override;

private:
    std::function<void(const WheelPiece&)> end_;
    bool spinning_ = false;
    float angle_ = 0.0f;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float elapsed_ = 0.0f;


    float sectorDegrees() const;
    int sectorAt(float degrees) const;
    void show(float degrees);
    void finish();
};

} // namespace eng::ui
