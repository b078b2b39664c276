#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Subsystem.h"
#include "platform/ui/AdvertPanel.h"
#include "platform/ui/CaptionBoard.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/PointerTracker.h"
#include "platform/ui/SpriteCache.h"

namespace eng {
class Engine;
class GameObject;
struct VirtualInput;
} // namespace eng

namespace eng::ui {

class Canvas;
class TextEngine;

/// The interface: lays out the canvases, routes the pointers of `VirtualInput` (the engine's
/// service) to the widgets at the start of each frame, and builds the draw list that the
/// renderer puts over the 3D view. Add it after the subsystem that fills `VirtualInput`.
/// While the adverts service shows a video, its panel covers everything and takes the pointers.
/// Headless runs use it as well: clicks, values and texts work, only nothing is drawn.
class CanvasSystem : public Subsystem {
public:
    explicit CanvasSystem(Engine& engine);

    /// Routes the pointers fed so far; `lateUpdate` routes what was fed after this (a
    /// scenario script), so nothing is lost when the next frame begins.
    void input(Engine& engine) override;
    void lateUpdate(float dt) override;
    void sceneUnloading(Scene& scene) override;

    /// Lays out and draws the widgets, then the components' onGui labels, for a screen of
    /// this size in pixels. The renderer calls it after drawing the world. onGui runs once a
    /// frame: a second build in the same frame (a screenshot) reuses its labels.
    const DrawList& buildDrawList(glm::vec2 screenSize);
    /// The same for the screen size of the input (`VirtualInput::screenSize`).
    const DrawList& buildDrawList() { return buildDrawList(screen_); }
    const DrawList& drawList() const { return list_; }

    EventSystem& eventSystem() { return events_; }
    /// The topmost widget under a window point, or null. Asked before this frame's input, it
    /// lays the canvases out first, so the answer never lags behind the scripts' last changes.
    GameObject* widgetAt(glm::vec2 point) const;
    /// Pointer presses at this point belong to the interface (a widget, or an advert on screen),
    /// not to the world.
    bool pointerOverWidget(glm::vec2 point) const;
    glm::vec2 screenSize() const { return screen_; }
    /// The engine's input service, or null.
    VirtualInput* virtualInput() const;
    const CanvasLayout& layout() const { return layout_; }
    PointerRouter& router() { return router_; }
    /// The captions of the sounds heard, drawn over the widgets; cleared when a scene goes.
    CaptionBoard& captions() { return captions_; }

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

private:
    Engine& engine_;
    std::vector<Canvas*> canvases_;
    mutable CanvasLayout layout_;
    mutable int layoutFrame_ = -1;
    PointerTracker tracker_;
    PointerRouter router_;
    AdvertPanel advertPanel_;
    CaptionBoard captions_;
    EventSystem events_{*this};
    SpriteCache sprites_;
    DrawList list_;
    DrawList guiList_;
    int guiFrame_ = -1;
    glm::vec2 guiScreen_{0.0f};
    mutable glm::vec2 screen_;
    VirtualInput* hooked_ = nullptr;
    glm::vec2 lookTaken_{0.0f};  // the part of this frame's look drag already routed
    // Lets the hook given to VirtualInput notice that this system is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void hook(VirtualInput& input);
    void relayout() const;
    void route(bool startOfFrame);
    bool advertShowing() const;
    void drawWidgets(TextEngine& text);
};

/// Adds the interface's subsystem to an engine.
CanvasSystem& installInterface(Engine& engine);

} // namespace eng::ui
