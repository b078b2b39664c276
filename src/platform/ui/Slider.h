#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/PersistentCalls.h"
#include "platform/ui/Selectable.h"

namespace eng::ui {

/// A value between two bounds, set by dragging along the widget from left to right.
/// Its fill and handle objects follow the value.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    /// Object whose rectangle stretches from the left edge to the value (optional).
    GameObject* fillRect = nullptr;
    /// Object whose rectangle sits at the value (optional).
    GameObject* handleRect = nullptr;

    Listeners<float> onValueChanged;
    /// Bindings from the scene file (field "onValueChanged").
    PersistentCalls onValueChangedCalls;

    float value() const { return value_; }
    /// Clamps (and rounds, with wholeNumbers) the value; tells the listeners when it changed.
    void setValue(float value);
    /// The same without telling anyone (for restoring a stored value quietly).
    void setValueWithoutNotify(float value);
    /// The value as a share of the range, 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onEnable() override;

private:
    float value_ = 0.0f;

    float constrained(float value) const;
    void updateVisuals();
};

} // namespace eng::ui
