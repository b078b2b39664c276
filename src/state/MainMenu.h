#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng::ui {
class Slider;
}

/// The main menu's two sliders, whose positions outlast a run in the preferences ("Sensitivity",
/// "Volume"): the mouse's look and the master loudness (see `ComfortSettings`). Opening the
/// menu also lets time run again after a paused game.
class MainMenu : public eng::Component {
public:
    eng::ui::Slider* volumeSlider = nullptr;
    eng::ui::Slider* sensitivitySlider = nullptr;

    static constexpr float kSensitivityDefault = 50.0f;
    static constexpr float kVolumeDefault = 1.0f;

    /// Stores both sliders' positions (the sliders call it when they move).
    void Configure();

    void awake() override;
};
