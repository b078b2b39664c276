#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Engine;
class IPreferences;
} // namespace eng

/// The comfort and accessibility settings: each kept in the preferences under its own key and
/// applied at once. "Volume" (master) and "Sensitivity" (the menu slider's 1 to 100, the mouse's
/// look) are the keys of old versions, read as they are; "Volume", "EffectsVolume", "Captions"
/// and "CaptionSize" are followed by the audio and the captions themselves. A stored value out
/// of its range is taken at the nearest bound, one log line says so, and the bound is stored.
struct ComfortSettings {
    float Volume = 1.0f;              ///< master loudness, 0 to 1
    float EffectsVolume = 1.0f;       ///< the world's sounds, 0 to 1
    float Captions = 0.0f;            ///< 1: captions of the sounds shown
    float CaptionSize = 1.0f;         ///< 0 small, 1 normal, 2 large
    float Sensitivity = 50.0f;        ///< mouse look, 1 to 100; 50 turns by the look factor as it is
    float SensitivityTouch = 50.0f;   ///< the same for a finger
    float SensitivityGamepad = 50.0f; ///< the same for the right stick
    float InvertLook = 0.0f;          ///< 1: pushing up looks down
    float FieldOfView = 60.0f;        ///< the player's view, vertical degrees, 60 to 90
    float HeadBob = 1.0f;             ///< 0: the view does not bob while walking
    float Brightness = 1.0f;          ///< 1 to 2, see `eng::ViewSettings::brightness`
    float TextSize = 0.0f;            ///< interface text: 0 normal, 1 large, 2 larger
    float FrameCap = 0.0f;            ///< frames a second at most: 30, 60, or 0 for none
    float Vibration = 1.0f;           ///< 1: a gamepad rumbles at a catch

    /// How one setting is kept and stepped.
    struct Spec {
        const char* key;
        float ComfortSettings::*value;
        float lowest;
        float highest;
        float step;
        bool whole;                 ///< stored as an int
        std::vector<float> choices; ///< when not empty, the only values, in stepping order
    };
    static const std::vector<Spec>& Specs();
    static const Spec* Find(std::string_view key);

    /// The settings in force (read by the look, the camera, the hand).
    static ComfortSettings& Current();
    /// Reads every key (defaults for those missing), clamping what is out of range.
    static ComfortSettings Read(eng::IPreferences& prefs);
    /// Reads the preferences into `Current` and hands the settings to the engine: the look's
    /// tuning, the frame cap, brightness and text size. Without preferences, applies `Current`.
    static void Refresh(eng::Engine& engine);
    /// One step of a setting (+1 or -1; toggles and choices wrap round), stored, then `Refresh`.
    static void Step(eng::Engine& engine, std::string_view key, int direction);

    float Get(std::string_view key) const;
    /// The interface's text factor for `TextSize`.
    float TextScale() const;
};
