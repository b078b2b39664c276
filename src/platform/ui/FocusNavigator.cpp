/*
 * Moves a focus over the buttons and sliders on screen by keyboard or gamepad. update() turns this
 * frame's pressed keys into move(), next(), press(), back() or a slider step, and onGui() draws a
 * frame around the focused object. They check the focus against candidates(), the list of widgets
 * a pointer could reach, built anew at each call. keepFocusValid() picks another object when the
 * focused one has left that list. Enabled navigators share one stack, and only its last entry
 * acts.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/VirtualInput.h"
#include "platform/services/IAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Slider.h"

namespace eng::ui {

namespace {

// Compares names without regard to case. The casts matter because tolower is undefined for
// negative char values.
bool sameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

Button* pressable(const GameObject& object) {
    for (Button* b : object.getComponents<Button>())
        if (b->enabled() && b->isInteractable()) return b;
    return nullptr;
}

Slider* slidable(const GameObject& object) {
    for (Slider* s : object.getComponents<Slider>())
        if (s->enabled() && s->isInteractable()) return s;
    return nullptr;
}

bool focusable(const GameObject& object) { return pressable(object) || slidable(object); }

// Enabled navigators, the latest last: only that one moves (a panel's navigator over a menu's).
std::vector<FocusNavigator*>& active() {
    // Created on first use, so it is there for whichever navigator is enabled first. The pointers
    // are not owned; onDisable() takes them out.
    static std::vector<FocusNavigator*> navigators;
    return navigators;
}

} // namespace

bool FocusNavigator::wasPressed(std::string_view name) const {
    const VirtualInput* input = engine().service<VirtualInput>();
    if (!input) return false;
    return std::any_of(input->keysPressed.begin(), input->keysPressed.end(),
                       [&](const std::string& key) { return sameKey(key, name); });
}

std::vector<GameObject*> FocusNavigator::candidates() const {
    std::vector<GameObject*> out;
    auto* canvas = engine().subsystem<CanvasSystem>();
    if (!canvas) return out;
    canvas->widgetAt({0.0f, 0.0f});  // lays the canvases out for this frame
    const CanvasLayout& layout = canvas->layout();
    std::vector<std::pair<Rect, GameObject*>> found;
    for (const WidgetNode& node : layout.nodes()) {
        // Leaves out what the pointer would pass through and rectangles without width.
        if (!focusable(*node.object) || !node.blocksRaycasts || node.screen.size().x <= 0.0f) continue;
        const glm::vec2 centre = node.screen.center();
        const glm::vec2 screen = canvas->screenSize();
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y) continue;
        // Covered by something above it (an open panel): the pointer could not press it.
        GameObject* hit = PointerRouter::widgetAt(layout, node.screen.center());
        bool reached = false;
        // The hit may be a child, such as a label on a button, so the walk goes up through the
        // parents until it meets this object or runs out.
        for (GameObject* o = hit; o && !reached; o = o->parent()) reached = o == node.object;
        if (reached) found.push_back({node.screen, node.object});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const float dy = a.first.center().y - b.first.center().y;
        if (std::abs(dy) > 8.0f) return dy < 0.0f;
        return a.first.center().x < b.first.center().x;
    });
    for (const auto& [rect, object] : found) out.push_back(object);
    return out;
}

void FocusNavigator::keepFocusValid(const std::vector<GameObject*>& now) {
    // A focus still on the list stays as it is, so calling this often does not disturb it.
    if (std::find(now.begin(), now.end(), focus_.get()) != now.end()) return;
    focus_ = nullptr;
    // The order of the names decides, not the order on screen: the first name with a match wins.
    // Without a match the first candidate gets the focus, and an empty list leaves it null.
    for (const std::string& name : firstSelected)
        for (GameObject* o : now)
            if (!focus_ && o->name() == name) focus_ = o;
    if (!focus_ && !now.empty()) focus_ = now.front();
}

void FocusNavigator::move(glm::vec2 direction) {
    const std::vector<GameObject*> now = candidates();
    // Gives move() a valid starting point, since the focused object may have been hidden or
    // covered since the last key.
    keepFocusValid(now);
    auto* canvas = engine().subsystem<CanvasSystem>();
    GameObject* from = focus_.get();
    if (!canvas || !from) return;
    const WidgetNode* origin = canvas->layout().find(*from);
    if (!origin) return;
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* o : now) {
        const WidgetNode* node = canvas->layout().find(*o);
        if (o == from || !node) continue;
        const glm::vec2 d = node->screen.center() - origin->screen.center();
        // The distance in the wanted direction, in window pixels with y down, so up is (0, -1).
        const float along = d.x * direction.x + d.y * direction.y;
        // Drops widgets behind the focus or level with it.
        if (along <= 1.0f) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Distance to the side counts double. A widget 200 pixels straight ahead scores 200 and
        // beats one 100 ahead and 60 aside, which scores 220.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    // With nothing in that direction the focus stays where it is; there is no wrapping.
    if (best) focus_ = best;
}

void FocusNavigator::next() {
    const std::vector<GameObject*> now = candidates();
    if (now.empty()) return;
    auto it = std::find(now.begin(), now.end(), focus_.get());
    // Wraps from the last candidate to the first, and also starts at the first when the focus is
    // not on the list. The end test comes before it + 1, which would be invalid there.
    focus_ = (it == now.end() || it + 1 == now.end()) ? now.front() : *(it + 1);
}

bool FocusNavigator::press() {
    // Checked first, so that a button covered or disabled by now is not clicked; the press then
    // goes to the replacement focus.
    keepFocusValid(candidates());
    GameObject* o = focus_.get();
    Button* button = o ? pressable(*o) : nullptr;
    // False when the focus is on a slider or there is none.
    return button && button->click();
}

bool FocusNavigator::back() {
    const std::vector<GameObject*> now = candidates();
    // Tries the names in their listed order and clicks the first one that can be reached and
    // pressed, wherever the focus is. Later names are fallbacks.
    for (const std::string& name : backButtons)
        for (GameObject* o : now)
            if (o->name() == name && pressable(*o)) return pressable(*o)->click();
    return false;
}

void FocusNavigator::onEnable() {
    active().push_back(this);
    if (auto* input = engine().service<VirtualInput>()) input->menuNavigation = true;
}

void FocusNavigator::onDisable() {
    std::erase(active(), this);
    // Menu navigation stays on while another navigator is still enabled, as when a panel closes
    // over a menu.
    if (auto* input = engine().service<VirtualInput>()) input->menuNavigation = !active().empty();
}

void FocusNavigator::update() {
    if (active().empty() || active().back() != this) return;
    // While an advert shows, the two back keys ask it to close and the other keys do nothing here,
    // so the menu beneath does not react.
    if (IAdverts* adverts = engine().service<IAdverts>(); adverts && adverts->isShowing()) {
        if (wasPressed("Escape") || wasPressed("PadEast")) adverts->close();
        return;
    }
    // A press with the pointer takes the focus along.
    if (EventSystem* events = EventSystem::current()) {
        GameObject* selected = events->currentSelected();
        // Only a changed selection takes the focus. Otherwise the last widget clicked would pull
        // it back each frame after the keys had moved it on.
        if (selected && selected != lastSelected_.get()) focus_ = selected;
        lastSelected_ = selected;
    }
    if (wasPressed("Up") || wasPressed("PadUp")) move({0.0f, -1.0f});
    if (wasPressed("Down") || wasPressed("PadDown")) move({0.0f, 1.0f});
    // On a slider, left and right move its value a tenth of its range.
    Slider* slider = focus_ ? slidable(*focus_.get()) : nullptr;
    // The slider was looked up after Up and Down were handled, so these keys act on the newly
    // focused widget.
    if (wasPressed("Left") || wasPressed("PadLeft")) {
        if (slider) slider->setNormalizedValue(slider->normalizedValue() - 0.1f);
        else move({-1.0f, 0.0f});
    }
    if (wasPressed("Right") || wasPressed("PadRight")) {
        if (slider) slider->setNormalizedValue(slider->normalizedValue() + 0.1f);
        else move({1.0f, 0.0f});
    }
    if (wasPressed("Tab")) next();
    if (wasPressed("Return") || wasPressed("Keypad Enter") || wasPressed("Enter") || wasPressed("Space") ||
        wasPressed("PadSouth"))
        press();
    if (wasPressed("Escape") || wasPressed("PadEast")) back();
    // Runs without any key press as well, which is how a newly enabled navigator gets its first
    // focus.
    keepFocusValid(candidates());
}

void FocusNavigator::onGui() {
    if (active().empty() || active().back() != this) return;
    auto* canvas = engine().subsystem<CanvasSystem>();
    GameObject* o = focus_.get();
    if (!canvas || !o) return;
    // Covered since the last update (a panel opened): no frame until the focus moves.
    const std::vector<GameObject*> now = candidates();
    if (std::find(now.begin(), now.end(), o) == now.end()) return;
    const WidgetNode* node = canvas->layout().find(*o);
    if (!node) return;
    // The line is 4 layout units thick but at least 3 pixels. At a scale of 1.5 that is 6 pixels,
    // and the rectangle grows by 9 on each side to leave a gap around the widget.
    const float t = std::max(3.0f, 4.0f * node->pixelScale.y);
    Rect r = node->screen;
    r.min -= glm::vec2(t * 1.5f);
    r.max += glm::vec2(t * 1.5f);
    Gui::frame(r, focusColor, t);
}

ENG_REGISTER_COMPONENT(FocusNavigator, field("backButtons", &FocusNavigator::backButtons),
                       field("firstSelected", &FocusNavigator::firstSelected),
                       field("focusColor", &FocusNavigator::focusColor))

} // namespace eng::ui
