#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/VirtualInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace test {

/// A headless engine with the interface and a "Canvas" of 1280 x 720 reference pixels on a
/// screen of the same size, with helpers to place widgets and to move the pointer.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        eng::EngineConfig config = fixtureConfig("ui");
        engine = std::make_unique<eng::Engine>(config);
        input = &engine->addService(std::make_unique<eng::VirtualInput>());
        input->screenSize = {1280.0f, 720.0f};
        canvasSystem = &engine->addSubsystem(std::make_unique<eng::ui::CanvasSystem>(*engine));
        canvas = &engine->createObject("Canvas");
        canvas->addComponent<eng::ui::Canvas>();
        canvas->addComponent<eng::ui::RectTransform>();
    }

    /// A child object with a rectangle placed by its lower-left corner and size, in
    /// reference pixels from the canvas's lower-left corner.
    eng::GameObject& widget(const std::string& name, glm::vec2 lowerLeft, glm::vec2 size, eng::GameObject* parent = nullptr) {
        eng::GameObject& o = engine->createObject(name, parent ? parent : canvas);
        auto& rt = o.addComponent<eng::ui::RectTransform>();
        rt.anchorMin = rt.anchorMax = glm::vec2(0.0f);
        rt.pivot = glm::vec2(0.0f);
        rt.anchoredPosition = lowerLeft;
        rt.sizeDelta = size;
        return o;
    }

    /// Window pixels (origin top left) of a reference point on a 1280 x 720 screen.
    static glm::vec2 screenPoint(glm::vec2 reference) { return {reference.x, 720.0f - reference.y}; }

    void frame() { engine->frame(0.02f); }
    void press(glm::vec2 at, int id = 0) {
        input->beginFrame();
        input->pointerDown(id, at);
        frame();
    }
    void moveTo(glm::vec2 at, int id = 0) {
        input->beginFrame();
        input->pointerMove(id, at);
        frame();
    }
    void release(glm::vec2 at, int id = 0) {
        input->beginFrame();
        input->pointerUp(id, at);
        frame();
    }
    void tap(glm::vec2 at) {
        press(at);
        release(at);
    }
    void idle() {
        input->beginFrame();
        frame();
    }

    std::unique_ptr<eng::Engine> engine;
    eng::VirtualInput* input = nullptr;
    eng::ui::CanvasSystem* canvasSystem = nullptr;
    eng::GameObject* canvas = nullptr;
};

} // namespace test
