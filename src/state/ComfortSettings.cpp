/*
 * Drives all settings from one table: each `Spec` ties a preference key to a member pointer, with
 * its bounds, step and storage kind. `Read` builds a checked copy from the preferences, `Refresh`
 * makes it `Current` and hands it to the engine, and `Step` changes one value and ends in
 * `Refresh`. A changed value must be stored before `Refresh` runs, since that replaces `Current`
 * with what the preferences hold.
 */
#include "state/ComfortSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/ViewSettings.h"
#include "platform/core/VirtualInput.h"
#include "platform/services/IPreferences.h"
#include "platform/services/NumberText.h"

namespace {

using S = ComfortSettings;

// The look sensitivities of 1 to 100 turn by the look factor times value / 50.
constexpr float kSensitivityUnit = 50.0f;

// Returns the stored value if it is allowed; otherwise corrects it, logs a warning and writes the
// correction back, so that the next read finds an allowed value. A missing key gives `fallback`
// and stores nothing.
float readStored(eng::IPreferences& prefs, const S::Spec& spec, float fallback) {
    if (!prefs.hasKey(spec.key)) return fallback;
    const float stored = prefs.getFloat(spec.key, std::nanf(""));
    float kept = stored;
    if (std::isnan(stored)) {
        kept = fallback;
    } else if (!spec.choices.empty()) {
        // A list of choices has no nearest bound: a stored `FrameCap` of 45 is none of 30, 60 and
        // 0, so the fallback is taken.
        if (std::find(spec.choices.begin(), spec.choices.end(), stored) == spec.choices.end()) kept = fallback;
    } else {
        kept = std::clamp(stored, spec.lowest, spec.highest);
        // Rounding follows the clamp and cannot leave the range as long as whole settings have
        // whole bounds: a stored `TextSize` of 1.6 becomes 2.
        if (spec.whole) kept = std::round(kept);
    }
    // NaN is unequal to everything, so an unreadable value gets past this return and is replaced
    // below.
    if (kept == stored) return stored;
    eng::Log::warning(std::string("preference \"") + spec.key + "\" " +
                      (std::isnan(stored) ? std::string("is not a number")
                                          : "= " + eng::NumberText::fromFloat(stored) + " is not allowed") +
                      ": taken as " + eng::NumberText::fromFloat(kept));
    if (spec.whole) prefs.setInt(spec.key, static_cast<int>(kept));
    else prefs.setFloat(spec.key, kept);
    return kept;
}

// Hands the values to the engine; a service that is absent is skipped, while the frame cap is set
// in any case.
void apply(eng::Engine& engine, const S& s) {
    if (auto* input = engine.service<eng::VirtualInput>()) {
        // A setting of 50 gives the factor 1, 100 gives 2 and 1 gives 0.02.
        input->look.mouse = s.Sensitivity / kSensitivityUnit;
        input->look.touch = s.SensitivityTouch / kSensitivityUnit;
        input->look.gamepad = s.SensitivityGamepad / kSensitivityUnit;
        input->look.invertY = s.InvertLook != 0.0f;
    }
    if (auto* view = engine.service<eng::ViewSettings>()) {
        view->brightness = s.Brightness;
        view->textScale = s.TextScale();
    }
    engine.time().frameCap = static_cast<int>(s.FrameCap);
}

} // namespace

const std::vector<S::Spec>& ComfortSettings::Specs() {
    // `FrameCap` can have a step of 0 because its choices are handled before anything is divided
    // by the step. A new row without choices needs a step above 0 unless it is a 0-to-1 switch.
    static const std::vector<Spec> specs = {
        {"Volume", &S::Volume, 0.0f, 1.0f, 0.1f, false, {}},
        {"EffectsVolume", &S::EffectsVolume, 0.0f, 1.0f, 0.1f, false, {}},
        {"Captions", &S::Captions, 0.0f, 1.0f, 1.0f, true, {}},
        {"CaptionSize", &S::CaptionSize, 0.0f, 2.0f, 1.0f, true, {}},
        {"Sensitivity", &S::Sensitivity, 1.0f, 100.0f, 5.0f, false, {}},
        {"SensitivityTouch", &S::SensitivityTouch, 1.0f, 100.0f, 5.0f, false, {}},
        {"SensitivityGamepad", &S::SensitivityGamepad, 1.0f, 100.0f, 5.0f, false, {}},
        {"InvertLook", &S::InvertLook, 0.0f, 1.0f, 1.0f, true, {}},
        {"FieldOfView", &S::FieldOfView, 60.0f, 90.0f, 5.0f, false, {}},
        {"HeadBob", &S::HeadBob, 0.0f, 1.0f, 1.0f, true, {}},
        {"Brightness", &S::Brightness, 1.0f, 2.0f, 0.25f, false, {}},
        {"TextSize", &S::TextSize, 0.0f, 2.0f, 1.0f, true, {}},
        {"FrameCap", &S::FrameCap, 0.0f, 60.0f, 0.0f, true, {30.0f, 60.0f, 0.0f}},
        {"Vibration", &S::Vibration, 0.0f, 1.0f, 1.0f, true, {}},
    };
    return specs;
}

const S::Spec* ComfortSettings::Find(std::string_view key) {
    for (const Spec& s : Specs())
        if (key == s.key) return &s;
    return nullptr;
}

ComfortSettings& ComfortSettings::Current() {
    // Built at the first call, so code that runs during static initialisation can already use it.
    static ComfortSettings current;
    return current;
}

namespace {
// Tests put the shared state back to program start; the settings in force go with it.
const bool kResets = (eng::StaticRegistry::instance().addReset([] { ComfortSettings::Current() = {}; }), true);
} // namespace

ComfortSettings ComfortSettings::Read(eng::IPreferences& prefs) {
    ComfortSettings read;
    // The member initialisers serve as the fallbacks: each is passed in before its member is
    // overwritten.
    for (const Spec& spec : Specs()) read.*spec.value = readStored(prefs, spec, read.*spec.value);
    return read;
}

void ComfortSettings::Refresh(eng::Engine& engine) {
    if (auto* prefs = engine.service<eng::IPreferences>()) Current() = Read(*prefs);
    apply(engine, Current());
}

void ComfortSettings::Step(eng::Engine& engine, std::string_view key, int direction) {
    const Spec* spec = Find(key);
    if (!spec) return;
    const float now = Current().*spec->value;
    float next;
    if (!spec->choices.empty()) {
        auto at = std::find(spec->choices.begin(), spec->choices.end(), now);
        const auto n = static_cast<long>(spec->choices.size());
        long i = at == spec->choices.end() ? 0 : at - spec->choices.begin();
        // The second modulo keeps the index in range for backward steps: from 30 at index 0, a
        // step of -1 gives (-1 % 3 + 3) % 3 = 2, the choice 0. A current value that is not in the
        // list counts as index 0.
        next = spec->choices[static_cast<std::size_t>(((i + direction) % n + n) % n)];
    } else if (spec->whole && spec->lowest == 0.0f && spec->highest == 1.0f) {
        next = now != 0.0f ? 0.0f : 1.0f;  // a switch
    } else {
        // On the grid of whole steps, so that repeated steps never drift, and to four decimals,
        // so that the stored value is the one shown: 0.7, not 0.70000005.
        const double steps = std::round(now / spec->step) + direction;
        // A value off the grid snaps to it first: a `Sensitivity` of 52 counts as 10 steps of 5,
        // so +1 gives 55. From 5, -1 gives 0, which the clamp raises to 1.
        const double value = std::round(steps * spec->step * 1e4) / 1e4;
        next = std::clamp(static_cast<float>(value), spec->lowest, spec->highest);
        if (spec->whole) next = std::round(next);
    }
    // Set here as well as in the preferences, so that without a preference service `Refresh` still
    // applies the new value.
    Current().*spec->value = next;
    if (auto* prefs = engine.service<eng::IPreferences>()) {
        if (spec->whole) prefs->setInt(spec->key, static_cast<int>(next));
        else prefs->setFloat(spec->key, next);
    }
    Refresh(engine);
}

float ComfortSettings::Get(std::string_view key) const {
    const Spec* spec = Find(key);
    // An unknown key reads as 0, just like a setting that is 0; `Find` tells the two apart.
    return spec ? this->*spec->value : 0.0f;
}

float ComfortSettings::TextScale() const {
    constexpr float kScales[] = {1.0f, 1.15f, 1.3f};
    // The clamp keeps the index within the three factors, and the cast drops any fraction: 1.9
    // would give 1.15.
    return kScales[static_cast<int>(std::clamp(TextSize, 0.0f, 2.0f))];
}
