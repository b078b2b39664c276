#pragma once

namespace eng {
class GameObject;
}

namespace eng::ui {

class CanvasSystem;

/// What the scripts ask of the interface's pointer handling.
class EventSystem {
public:
    explicit EventSystem(CanvasSystem& canvas) : canvas_(canvas) {}

    /// The event system of the running engine, or null when it runs without an interface.
    static EventSystem* current();

    /// Some pointer of this frame (held, or released during it) is over a widget.
    bool isPointerOverWidget() const;
    /// The pointer of an id is over a widget.
    bool isPointerOverWidget(int pointerId) const;
    /// The button or slider pressed last; null after a press anywhere else.
    GameObject* currentSelected() const;
    void setSelected(GameObject* object);

private:
    CanvasSystem& canvas_;
};

} // namespace eng::ui
