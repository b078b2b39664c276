/*
 * Keeps a number within its bounds and moves the anchors of the fill and handle objects to match.
 * Each write is constrained first and then shown; only `setValue`, which dragging also ends in,
 * goes on to notify, scene bindings before code listeners.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/WidgetFields.h"
#include "platform/ui/RectTransform.h"

namespace eng::ui {

float Slider::constrained(float value) const {
    // The bounds may be given in reverse, and std::clamp requires the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValue(float value) {
    const float v = constrained(value);
    // Dragging calls this repeatedly, so an unchanged result must stop here. With whole numbers,
    // moving from 2.1 to 2.4 stays at 2 and tells no one.
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    // Value and visuals are already updated, so a listener that reads the slider sees the new
    // state.
    onValueChangedCalls.invoke(gameObject().path());
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = constrained(value);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Reversed bounds work: from 10 to 0, the value 7.5 gives
    // 0.25.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::onEnable() {
    // The scene's fields arrive in any order: the bounds may come after the value.
    value_ = constrained(value_);
    updateVisuals();
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    // Only the horizontal anchors are driven; the vertical ones and the size delta keep what the
    // scene gave them.
    if (RectTransform* fill = fillRect ? fillRect->getComponent<RectTransform>() : nullptr) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect ? handleRect->getComponent<RectTransform>() : nullptr) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

} // namespace eng::ui

using eng::ui::Slider;
// The value is registered through the quiet setter, so reading it from a scene runs no bindings.
ENG_REGISTER_COMPONENT(Slider, eng::field("interactable", &Slider::interactable),
                       eng::field("normalColor", &Slider::normalColor), eng::field("pressedColor", &Slider::pressedColor),
                       eng::field("disabledColor", &Slider::disabledColor), eng::field("minValue", &Slider::minValue),
                       eng::field("maxValue", &Slider::maxValue), eng::field("wholeNumbers", &Slider::wholeNumbers),
                       eng::ui::setterField("value", &Slider::setValueWithoutNotify),
                       eng::field("fillRect", &Slider::fillRect), eng::field("handleRect", &Slider::handleRect),
                       eng::ui::PersistentCalls::field("onValueChanged", &Slider::onValueChangedCalls))
