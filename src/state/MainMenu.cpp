/*
 * Carries two settings between the preferences and the menu's sliders. `awake` sets the sliders
 * from the stored values, or stores the defaults where a key is missing; `Configure` writes the
 * positions back and has `ComfortSettings` apply them.
 */
#include "state/MainMenu.h"

#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Slider.h"
#include "state/ComfortSettings.h"

namespace {

// Quietly: a slider that announced the restored value would store the other slider's position
// before that one was restored.
void restore(eng::IPreferences& prefs, const std::string& key, float defaultValue, eng::ui::Slider* slider) {
    if (prefs.hasKey(key)) {
        if (slider) slider->setValueWithoutNotify(prefs.getFloat(key, defaultValue));
        return;
    }
    if (slider) slider->setValueWithoutNotify(defaultValue);
    // Stored even if the scene has no such slider, so the key exists from the first opening on.
    prefs.setFloat(key, defaultValue);
}

} // namespace

void MainMenu::awake() {
    // Comes before the early return, so time runs again even without a preference service.
    engine().time().timeScale = 1.0f;
    auto* prefs = engine().service<eng::IPreferences>();
    if (!prefs) return;
    restore(*prefs, "Sensitivity", kSensitivityDefault, sensitivitySlider);
    restore(*prefs, "Volume", kVolumeDefault, volumeSlider);
}

void MainMenu::Configure() {
    auto* prefs = engine().service<eng::IPreferences>();
    if (!prefs) return;
    // An unassigned slider leaves its stored value as it was.
    if (volumeSlider) prefs->setFloat("Volume", volumeSlider->value());
    if (sensitivitySlider) prefs->setFloat("Sensitivity", sensitivitySlider->value());
    // Must follow the writes, because `Refresh` takes the values from the preferences and not from
    // the sliders.
    ComfortSettings::Refresh(engine());
}

ENG_REGISTER_COMPONENT(MainMenu, eng::componentField("volumeSlider", &MainMenu::volumeSlider),
                       eng::componentField("sensitivitySlider", &MainMenu::sensitivitySlider))
ENG_REGISTER_ACTION(MainMenu, Configure)
