/*
 * Runs a panel of language buttons whose list comes from scene data. The reader makes one
 * `Language` per entry and leaves the object references to callbacks; `start` then labels the
 * buttons and attaches the listeners. A press stores the name in `VariblesGlobal::SelectLanguage`,
 * plays the click and recomputes `isActive` for the whole list, and `updated` passes each flag on
 * to its button.
 */
#include "state/ChangeLanguage.h"

#include "platform/core/ComponentField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/AudioManager.h"
#include "state/VariblesGlobal.h"
#include "state/WhileAlive.h"

namespace {

void playClick() {
    // Without a sound manager the click is skipped, so the panel also works in a scene that has
    // none.
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXClicke();
}

/// Reads `languages`: [{"language": "German", "button": object, "Text": object, "isActive": true}, ...]
std::string readLanguages(ChangeLanguage& self, const nlohmann::json& j, eng::FieldContext& ctx) {
    if (!j.is_array()) return "expected a list of {language, button, Text, isActive}, got " + j.dump();
    // Sized once, before any entry is read: the callbacks queued below find their entry by index,
    // so the list must not shrink before they run.
    self.languages.assign(j.size(), Language{});
    for (std::size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& item = j[i];
        if (!item.is_object()) return "expected {language, button, Text, isActive}, got " + item.dump();
        Language& entry = self.languages[i];
        // Members may come in any order, and one left out keeps its default from `Language`, for
        // example `isActive` true.
        for (auto it = item.begin(); it != item.end(); ++it) {
            std::string error;
            if (it.key() == "language") {
                error = eng::detail::readValue(it.value(), entry.language);
            } else if (it.key() == "isActive") {
                error = eng::detail::readValue(it.value(), entry.isActive);
            } else if (it.key() == "button" || it.key() == "Text") {
                std::vector<std::string> names;
                error = eng::detail::readNames(it.value(), false, names);
                const bool isButton = it.key() == "button";
                ChangeLanguage* owner = &self;
                // Captures the list's owner and an index, not the entry's address, so it does not
                // depend on where the vector keeps its elements. An empty result, or an object
                // without the wanted component, leaves the pointer null, which `start` and
                // `updated` check for.
                ctx.references.push_back({"languages", names, [owner, i, isButton](const std::vector<eng::GameObject*>& objects) {
                                              eng::GameObject* object = objects.empty() ? nullptr : objects.front();
                                              Language& target = owner->languages[i];
                                              if (isButton)
                                                  target.button = object ? object->getComponent<eng::ui::Button>() : nullptr;
                                              else
                                                  target.Text = object ? object->getComponent<eng::ui::Text>() : nullptr;
                                          }});
            } else {
                error = "unknown member '" + it.key() + "'";
            }
            // The first error ends the reading; entries before it stay filled, and the message
            // names the index, counted from 0, and the member.
            if (!error.empty()) return "entry " + std::to_string(i) + ", " + it.key() + ": " + error;
        }
    }
    return {};
}

eng::FieldInfo languagesField() {
    return {"languages", "list of {language, button, Text, isActive}",
            [](eng::Component& c, const nlohmann::json& j, eng::FieldContext& ctx) {
                // This cast throws `std::bad_cast` for a component of another type, so the field
                // can be registered only for `ChangeLanguage`.
                return readLanguages(dynamic_cast<ChangeLanguage&>(c), j, ctx);
            }};
}

} // namespace

void Language::updated() {
    if (button) button->interactable = isActive;
}

void ChangeLanguage::start() {
    if (Exit) Exit->onClick.addListener(whileAlive(*this, [this] { back(); }));
    if (open) open->onClick.addListener(whileAlive(*this, [this] { Open(); }));
    for (Language& entry : languages) {
        if (entry.Text) entry.Text->text = entry.language;
        if (entry.button) {
            // The listener holds its own copy of the name, so a press does not depend on the list
            // entry still being there or unchanged.
            const std::string name = entry.language;
            entry.button->onClick.addListener(whileAlive(*this, [this, name] { ShangeLanguage(name); }));
        }
        // Reading the scene data sets only the flag; this call brings the button in line with it.
        entry.updated();
    }
}

void ChangeLanguage::ShangeLanguage(const std::string& language) {
    VariblesGlobal::SelectLanguage = language;
    playClick();
    OnChangeLanguage(language);
}

void ChangeLanguage::OnChangeLanguage(const std::string& language) {
    for (Language& entry : languages) {
        // Every entry is recomputed, which also frees the button of the previous choice. A name
        // that no entry holds makes all of them pressable.
        entry.isActive = entry.language != language;
        entry.updated();
    }
}

void ChangeLanguage::back() {
    playClick();
    if (Panal) Panal->setActive(false);
}

void ChangeLanguage::Open() {
    playClick();
    if (Panal) Panal->setActive(true);
}

ENG_REGISTER_COMPONENT(ChangeLanguage, languagesField(), eng::componentField("Exit", &ChangeLanguage::Exit),
                       eng::componentField("open", &ChangeLanguage::open), eng::field("Panal", &ChangeLanguage::Panal))
ENG_REGISTER_ACTION(ChangeLanguage, ShangeLanguage)
ENG_REGISTER_ACTION(ChangeLanguage, OnChangeLanguage)
ENG_REGISTER_ACTION(ChangeLanguage, back)
ENG_REGISTER_ACTION(ChangeLanguage, Open)
