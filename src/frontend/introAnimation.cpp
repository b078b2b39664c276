/*
 * Shows the introduction's panels in turn and reads their list from the scene data. readChapters()
 * creates the entries and queues references that fill in the objects later. start() gives each
 * panel's script a pointer back to this component, through which the script asks for the next
 * panel. index is the panel to show next, not the one on screen.
 */
#include "frontend/introAnimation.h"

#include <string>

#include "frontend/PlayNextAnimation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"
#include "platform/ui/ActionRegistry.h"

namespace {

/// Reads `chapters`: [{"Panal": object, "chapter": object with a PlayNextAnimation}, ...]
std::string readChapters(introAnimation& self, const nlohmann::json& j, eng::FieldContext& ctx) {
    if (!j.is_array()) return "expected a list of {Panal, chapter}, got " + j.dump();
    // The list gets its full size before any reference is queued, because the callbacks write to
    // chapters[i]. An entry that lacks a member keeps a null there.
    self.chapters.assign(j.size(), Playchapter{});
    for (std::size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& item = j[i];
        if (!item.is_object()) return "expected {Panal, chapter}, got " + item.dump();
        for (auto it = item.begin(); it != item.end(); ++it) {
            // A misspelt member such as "Panel" is reported as an error and not skipped.
            if (it.key() != "Panal" && it.key() != "chapter")
                return "entry " + std::to_string(i) + ": unknown member '" + it.key() + "'";
            std::vector<std::string> names;
            if (auto error = eng::detail::readNames(it.value(), false, names); !error.empty())
                return "entry " + std::to_string(i) + ", " + it.key() + ": " + error;
            const bool panel = it.key() == "Panal";
            introAnimation* owner = &self;
            // The callback is stored for later, so it captures the owner, the index and the kind
            // by value; the loop's own variables will be gone by then.
            ctx.references.push_back({"chapters", names, [owner, i, panel](const std::vector<eng::GameObject*>& objects) {
                                          eng::GameObject* object = objects.empty() ? nullptr : objects.front();
                                          Playchapter& entry = owner->chapters[i];
                                          if (panel)
                                              entry.Panal = object;
                                          else
                                              entry.chapter = object ? object->getComponent<PlayNextAnimation>() : nullptr;
                                      }});
        }
    }
    return {};
}

} // namespace

void introAnimation::start() {
    // The pointers are set before the first panel is shown, so that its script can already reach
    // this component.
    for (Playchapter& entry : chapters)
        if (entry.chapter) entry.chapter->introAnimation = this;
    showNext();
}

void introAnimation::showNext() {
    // With four panels, the call at index 4 returns here and shows nothing; when it comes from
    // playNextChapter(), all the panels are hidden by then and stay so.
    if (index < 0 || static_cast<std::size_t>(index) >= chapters.size()) return;
    chapters[static_cast<std::size_t>(index)].Show();
    ++index;
}

void introAnimation::playNextChapter() {
    startSequence(eng::Sequence().wait(1).then([this] { hideALL(); }).wait(1).then([this] { showNext(); }));
}

void introAnimation::hideALL() {
    for (Playchapter& entry : chapters) entry.Hide();
}

ENG_REGISTER_COMPONENT(introAnimation, eng::field("index", &introAnimation::index),
                       eng::FieldInfo{"chapters", "list of {Panal, chapter}",
                                      [](eng::Component& c, const nlohmann::json& j, eng::FieldContext& ctx) {
                                          return readChapters(dynamic_cast<introAnimation&>(c), j, ctx);
                                      }})
ENG_REGISTER_ACTION(introAnimation, playNextChapter)
ENG_REGISTER_ACTION(introAnimation, hideALL)
