/*
 * Runs the interface through a frame: input() lays out and routes the pointers, lateUpdate() does
 * both again after the scripts, and buildDrawList() lays out once more before drawing. The layout,
 * the screen size and the frame number of the last layout are shared by these steps and by the hit
 * tests. The hit tests are const but may refresh that state, so it is mutable. When an advert is
 * showing, its panel gets the pointers ahead of the router.
 */
#include "platform/ui/CanvasSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/ViewSettings.h"
#include "platform/core/VirtualInput.h"
#include "platform/services/IAdverts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextEngine.h"

namespace eng::ui {

// The configured size serves until the input service or the renderer supplies a real one.
CanvasSystem::CanvasSystem(Engine& engine)
    : engine_(engine),
      screen_(static_cast<float>(engine.config().width), static_cast<float>(engine.config().height)) {
    // The world's picker may ask about widgets before this system's first frame.
    if (VirtualInput* input = engine.service<VirtualInput>()) hook(*input);
}

void CanvasSystem::relayout() const {
    layout_.update(canvases_, screen_);
    // The stamp tells widgetAt() that this frame already has a layout.
    layoutFrame_ = engine_.time().frameCount;
}

void CanvasSystem::hook(VirtualInput& input) {
    // Installs the callback once per service object, though input() calls this every frame.
    if (hooked_ == &input) return;
    hooked_ = &input;
    input.pointerOverWidget = [this, alive = std::weak_ptr<int>(alive_)](glm::vec2 p) {
        // The expiry test must come first: the callback can outlive this system, and && then keeps
        // it from touching a dead object.
        return !alive.expired() && pointerOverWidget(p);
    };
}

void CanvasSystem::input(Engine& engine) {
    VirtualInput* input = engine.service<VirtualInput>();
    if (input) {
        hook(*input);
        // Has to precede relayout(), which scales the canvases to screen_.
        screen_ = input->screenSize;
    }
    relayout();
    route(true);
}

void CanvasSystem::lateUpdate(float) {
    // The scripts may have moved or hidden widgets since the frame began.
    relayout();
    route(false);
    // Real time: a paused game's captions still go.
    captions_.step(engine_.time().unscaledDeltaTime);
}

void CanvasSystem::route(bool startOfFrame) {
    VirtualInput* input = virtualInput();
    if (!input) return;
    const std::vector<PointerUpdate> updates = tracker_.update(*input, engine_.time().frameCount);
    // lateUpdate() passes on only the part of the drag added since input(). If 10 were routed at
    // the start and the total is now 14, it routes 4.
    const glm::vec2 look = startOfFrame ? input->lookDrag : input->lookDrag - lookTaken_;
    lookTaken_ = input->lookDrag;
    router_.setLook(input->look);
    // The tracker has been updated by now in either case, so it follows the pointers during an
    // advert too.
    if (advertPanel_.route(engine_.service<IAdverts>(), updates, tracker_.lost(), screen_)) router_.block(layout_);
    else router_.route(layout_, updates, tracker_.lost(), look, startOfFrame);
}

bool CanvasSystem::advertShowing() const {
    const IAdverts* adverts = engine_.service<IAdverts>();
    return adverts && adverts->isShowing();
}

void CanvasSystem::sceneUnloading(Scene&) {
    router_.cancelAll();
    captions_.clear();
}

VirtualInput* CanvasSystem::virtualInput() const { return engine_.service<VirtualInput>(); }

GameObject* CanvasSystem::widgetAt(glm::vec2 point) const {
    // At most one layout per frame is made here. Later calls in the frame reuse the latest one, so
    // a widget moved in between is found at its new place only after the next relayout().
    if (layoutFrame_ != engine_.time().frameCount) {
        if (const VirtualInput* input = virtualInput()) screen_ = input->screenSize;
        relayout();
    }
    return PointerRouter::widgetAt(layout_, point);
}

bool CanvasSystem::pointerOverWidget(glm::vec2 point) const { return advertShowing() || widgetAt(point) != nullptr; }

void CanvasSystem::addCanvas(Canvas& canvas) {
    // A canvas added twice is kept once, so it is not laid out and drawn double.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

// The list holds plain pointers, so a canvas must be removed before it is destroyed.
void CanvasSystem::removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

const DrawList& CanvasSystem::buildDrawList(glm::vec2 screenSize) {
    screen_ = screenSize;
    list_.clear();
    TextEngine& text = TextEngine::shared();
    relayout();
    drawWidgets(text);
    // A new frame or another screen size runs the onGui calls again; otherwise the quads kept in
    // guiList_ are reused.
    if (engine_.time().frameCount != guiFrame_ || screen_ != guiScreen_) {
        guiList_.clear();
        Gui::Scope scope(guiList_, text);
        engine_.drawGui();
        guiFrame_ = engine_.time().frameCount;
        guiScreen_ = screen_;
    }
    // Later quads cover earlier ones: widgets, then onGui labels, then captions, then the advert
    // panel.
    list_.quads.insert(list_.quads.end(), guiList_.quads.begin(), guiList_.quads.end());
    captions_.draw(list_, text, screen_);
    if (const IAdverts* adverts = engine_.service<IAdverts>()) advertPanel_.draw(list_, text, *adverts, screen_);
    return list_;
}

void CanvasSystem::drawWidgets(TextEngine& text) {
    const ViewSettings* view = engine_.service<ViewSettings>();
    DrawContext context{list_, text, sprites_, view ? view->textScale : 1.0f};
    for (const WidgetNode& node : layout_.nodes()) {
        const Selectable* selectable = node.object->getComponent<Selectable>();
        for (Graphic* g : node.object->getComponents<Graphic>()) {
            if (!g->enabled()) continue;
            glm::vec4 tint = g->color;
            if (selectable && selectable->enabled()) tint *= selectable->tint();
            tint.a *= node.alpha;
            // Marks where this graphic's quads begin, so that the turn below moves those and
            // leaves the ones already in the list alone.
            const std::size_t first = list_.quads.size();
            g->draw(context, {node.screen, node.pixelScale, tint});
            if (!node.turn.identity)
                for (std::size_t i = first; i < list_.quads.size(); ++i) node.turn.turn(list_.quads[i]);
        }
    }
}

CanvasSystem& installInterface(Engine& engine) {
    return engine.addSubsystem(std::make_unique<CanvasSystem>(engine));
}

} // namespace eng::ui
