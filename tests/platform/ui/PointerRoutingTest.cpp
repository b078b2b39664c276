/*
 * Checks how pointers are shared out between a full-screen touch field, a joystick, a button and a
 * slider, and how keys, gamepad and scripted drags join them. A test feeds the virtual input, runs
 * a frame and reads the controls. Positions are written in layout units with y up and turned into
 * window points with y down by screenPoint(), so an offset added afterwards has its y pointing
 * down. One-frame values such as the touch distance must be read before the next frame replaces
 * them.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FixedJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchField.h"
#include "LateFeeder.h"
#include "UiFixture.h"

namespace {

class PointerRouting : public test::UiFixture {
protected:
    // The touch field is created first and covers the whole 1280 x 720 layout, so the stick and
    // the icon made after it lie on top and take presses in their own areas. Its image is fully
    // transparent, yet the field still receives presses.
    PointerRouting() {
        auto& field = widget("TouchField", {0.0f, 0.0f}, {1280.0f, 720.0f});
        field.addComponent<eng::ui::Image>().color = glm::vec4(0.0f);
        touchField = &field.addComponent<eng::ui::TouchField>();

        auto& stick = widget("Fixed Joystick", {40.0f, 40.0f}, {200.0f, 200.0f});
        stick.addComponent<eng::ui::Image>();
        auto& knob = widget("Handle", {0.0f, 0.0f}, {60.0f, 60.0f}, &stick);
        // With both anchors at the stick's middle, the knob's anchored position is its offset from
        // the centre.
        knob.getComponent<eng::ui::RectTransform>()->anchorMin = glm::vec2(0.5f);
        knob.getComponent<eng::ui::RectTransform>()->anchorMax = glm::vec2(0.5f);
        joystick = &stick.addComponent<eng::ui::FixedJoystick>();
        joystick->handle = &knob;

        auto& drop = widget("IcoDropDown", {1000.0f, 100.0f}, {100.0f, 100.0f});
        drop.addComponent<eng::ui::Image>();
        drop.addComponent<eng::ui::Button>();
        // The label covers the whole button, so a press on the icon meets the child first and has
        // to find its way to the button.
        auto& label = widget("Label", {0.0f, 0.0f}, {100.0f, 100.0f}, &drop);
        label.addComponent<eng::ui::Text>().text = "Drop";
    }
    eng::ui::EventSystem& events() { return *eng::ui::EventSystem::current(); }

    // Centres in layout units: the stick is 40 + 200 / 2 = 140 both ways, the icon 1000 + 50 and
    // 100 + 50. The world point touches neither.
    const glm::vec2 stickCentre = screenPoint({140.0f, 140.0f});
    const glm::vec2 dropIcon = screenPoint({1050.0f, 150.0f});
    const glm::vec2 world = screenPoint({640.0f, 400.0f});
    eng::ui::TouchField* touchField = nullptr;
    eng::ui::FixedJoystick* joystick = nullptr;
};

TEST_F(PointerRouting, TellsWhetherThePointerIsOverAWidgetButLetsTheTouchFieldThrough) {
    // Asked before any frame, as the world's picker may.
    EXPECT_TRUE(canvasSystem->pointerOverWidget(dropIcon));
    EXPECT_TRUE(input->overWidget(stickCentre));
    EXPECT_FALSE(input->overWidget(world));  // only the touch field lies there
    press(dropIcon);
    EXPECT_TRUE(events().isPointerOverWidget());
    EXPECT_TRUE(events().isPointerOverWidget(0));
    release(dropIcon);
    press(world);
    EXPECT_FALSE(events().isPointerOverWidget());
}

TEST_F(PointerRouting, SelectsThePressedButtonUntilAPressElsewhere) {
    EXPECT_EQ(events().currentSelected(), nullptr);
    // A corner point well inside the icon, whose area runs from 1000 to 1100 across and 100 to 200
    // up.
    press(screenPoint({1010.0f, 110.0f}));  // on the button's label: the button is selected
    ASSERT_NE(events().currentSelected(), nullptr);
    EXPECT_EQ(events().currentSelected()->name(), "IcoDropDown");
    release(dropIcon);
    idle();
    EXPECT_EQ(events().currentSelected()->name(), "IcoDropDown");
    tap(world);
    EXPECT_EQ(events().currentSelected(), nullptr);
}

TEST_F(PointerRouting, LetsThePointerThroughGroupsThatDoNotBlock) {
    auto& group = engine->find("IcoDropDown")->addComponent<eng::ui::CanvasGroup>();
    group.blocksRaycasts = false;
    idle();
    // The label is a child of the group and must let the pointer through too. What remains below
    // is the touch field, which does not count as a widget.
    EXPECT_FALSE(canvasSystem->pointerOverWidget(dropIcon));
}

TEST_F(PointerRouting, KeepsTheJoystickDirectionWithinLengthOne) {
    press(stickCentre + glm::vec2(50.0f, 0.0f));
    // The stick is 200 wide, so full deflection is 100 pixels and 50 gives 0.5.
    EXPECT_NEAR(joystick->Direction().x, 0.5f, 1e-4f);
    EXPECT_NEAR(joystick->Direction().y, 0.0f, 1e-4f);
    moveTo(stickCentre + glm::vec2(0.0f, -500.0f));  // far above the stick
    EXPECT_NEAR(joystick->Direction().y, 1.0f, 1e-4f);
    moveTo(stickCentre + glm::vec2(-400.0f, 400.0f));  // far down-left, diagonally
    // The offset (-400, 400) is about 566 long. It is shortened to length 1 in its own direction,
    // not clamped per axis, and the knob likewise stops 100 units from the centre.
    EXPECT_NEAR(glm::length(joystick->Direction()), 1.0f, 1e-4f);
    EXPECT_LT(joystick->Vertical(), 0.0f);
    EXPECT_LT(joystick->Horizontal(), 0.0f);
    const auto knob = engine->find("Canvas/Fixed Joystick/Handle")->getComponent<eng::ui::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(glm::length(knob), 100.0f, 1e-3f);
    release(stickCentre);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0.0f));
}

TEST_F(PointerRouting, AddsKeysAndGamepadToTheJoystickWithinLengthOne) {
    input->beginFrame();
    input->joystick = {1.0f, 1.0f};
    frame();
    // Both keys together give (1, 1), of length 1.41, which is cut to 1. The 0.3 below is short
    // enough to pass unchanged.
    EXPECT_NEAR(glm::length(joystick->Direction()), 1.0f, 1e-4f);
    input->beginFrame();
    input->joystick = {0.0f, 0.3f};
    frame();
    EXPECT_NEAR(joystick->Vertical(), 0.3f, 1e-4f);
    idle();
    // Key and gamepad input lasts for its own frame only; an idle frame brings the stick back to
    // zero.
    EXPECT_EQ(joystick->Direction(), glm::vec2(0.0f));
}

TEST_F(PointerRouting, ReportsTheDragOfEachFrameOutsideWidgetsAsTouchDistance) {
    press(world);
    EXPECT_EQ(touchField->TouchDist, glm::vec2(0.0f));
    EXPECT_TRUE(touchField->Pressed);
    moveTo(world + glm::vec2(30.0f, 10.0f));
    EXPECT_EQ(touchField->TouchDist, glm::vec2(30.0f, -10.0f));  // y up: dragging down looks down
    idle();
    EXPECT_EQ(touchField->TouchDist, glm::vec2(0.0f));
    release(world + glm::vec2(35.0f, 10.0f));
    // The release moved the pointer 5 pixels on from the last position, and that last piece still
    // counts although Pressed is already false.
    EXPECT_EQ(touchField->TouchDist, glm::vec2(5.0f, 0.0f));
    EXPECT_FALSE(touchField->Pressed);

    input->beginFrame();
    input->lookDrag = {4.0f, 2.0f};
    frame();
    // A scripted drag needs no pointer and is already y up, so its sign stays.
    EXPECT_EQ(touchField->TouchDist, glm::vec2(4.0f, 2.0f));
}

TEST_F(PointerRouting, TunesTheDragOfTheMouseAndOfAFingerEachByItsOwnSensitivityAndTheInversion) {
    input->look = {2.0f, 0.5f, 1.0f, true};  // mouse, touch, gamepad, inverted
    press(world);  // the mouse
    moveTo(world + glm::vec2(30.0f, 10.0f));
    // The mouse factor 2 turns (30, 10) into (60, 20); without the inversion y would be -20.
    EXPECT_EQ(touchField->TouchDist, glm::vec2(60.0f, 20.0f)) << "dragging down looks up when inverted";
    release(world + glm::vec2(30.0f, 10.0f));

    input->beginFrame();
    input->pointerDown(3, world);  // a finger
    frame();
    input->beginFrame();
    input->pointerMove(3, world + glm::vec2(-8.0f, 4.0f));
    input->lookDrag = {10.0f, 10.0f};  // a scenario's drag is taken as it is
    frame();
    // The finger's (-8, 4) is halved to (-4, 2) by the touch factor, and the scripted (10, 10) is
    // added untouched, giving (6, 12).
    EXPECT_EQ(touchField->TouchDist, glm::vec2(-4.0f + 10.0f, 2.0f + 10.0f));
}

TEST_F(PointerRouting, DoesNotTurnTheViewForDragsThatStartOnAWidget) {
    press(stickCentre);
    moveTo(stickCentre + glm::vec2(20.0f, 0.0f));
    // The place where a drag starts decides who owns it, so the touch field sees no part of one
    // begun on the stick.
    EXPECT_EQ(touchField->TouchDist, glm::vec2(0.0f));
    EXPECT_FALSE(touchField->Pressed);
}

TEST_F(PointerRouting, DrivesTheJoystickAndTheViewWithTwoFingersAtOnce) {
    input->beginFrame();
    input->pointerDown(1, stickCentre + glm::vec2(0.0f, -100.0f));
    input->pointerDown(2, world);
    frame();
    input->beginFrame();
    input->pointerMove(2, world + glm::vec2(-8.0f, 0.0f));
    frame();
    // Finger 1 has not moved in this frame, yet the stick keeps the full deflection from its
    // press, 100 pixels above the centre.
    EXPECT_NEAR(joystick->Vertical(), 1.0f, 1e-4f);
    EXPECT_EQ(touchField->TouchDist, glm::vec2(-8.0f, 0.0f));
}

/// Reads the controls during update, as the movement script does.
class ControlReader : public eng::Component {
public:
    // Both pointers must be set before the first frame, since update() uses them unchecked.
    eng::ui::FixedJoystick* stick = nullptr;
    eng::ui::TouchField* field = nullptr;
    glm::vec2 direction{0.0f};
    glm::vec2 drag{0.0f};
    void update() override {
        direction = stick->Direction();
        drag = field->TouchDist;
    }
};

TEST_F(PointerRouting, HandlesInputFedAfterItsFrameStartWithoutLosingAny) {
    auto& late = engine->addSubsystem(std::make_unique<test::LateFeeder>(*input));
    auto& reader = engine->createObject("Reader").addComponent<ControlReader>();
    reader.stick = joystick;
    reader.field = touchField;
    int clicks = 0;
    engine->find("IcoDropDown")->getComponent<eng::ui::Button>()->onClick.addListener([&] { ++clicks; });

    // Press and release arrive together, after the interface has read its input, and must still
    // make one click.
    late.feed = [&](eng::VirtualInput& in) {
        in.pointerDown(0, dropIcon);
        in.pointerUp(0, dropIcon);
    };
    idle();
    EXPECT_EQ(clicks, 1);

    // The two values travel differently. The stick's direction is worked out when asked, so the
    // reader sees it in the same frame; the drag is gathered when the interface reads its input,
    // so it shows one frame later and then returns to zero.
    late.feed = [&](eng::VirtualInput& in) {
        in.joystick = {0.0f, 1.0f};
        in.lookDrag = {3.0f, 0.0f};
    };
    idle();
    EXPECT_NEAR(reader.direction.y, 1.0f, 1e-4f);  // read when asked
    idle();
    EXPECT_EQ(reader.drag, glm::vec2(3.0f, 0.0f));  // counted once, in the next frame
    idle();
    EXPECT_EQ(reader.drag, glm::vec2(0.0f));
    EXPECT_EQ(reader.direction, glm::vec2(0.0f));
}

class SliderRouting : public test::UiFixture {
protected:
    SliderRouting() {
        auto& o = widget("volumeSlider", {100.0f, 100.0f}, {200.0f, 20.0f});
        o.addComponent<eng::ui::Image>();
        auto& fill = widget("Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, &o);
        // Stretches the fill over the whole slider; its right anchor then follows the slider's
        // value.
        fill.getComponent<eng::ui::RectTransform>()->anchorMax = glm::vec2(1.0f);
        slider = &o.addComponent<eng::ui::Slider>();
        slider->fillRect = &fill;
        slider->maxValue = 100.0f;
        slider->onValueChanged.addListener([this](float v) { values.push_back(v); });
    }
    eng::ui::Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderRouting, FollowsTheDragWithinItsBoundsAndReportsEachChange) {
    press(screenPoint({150.0f, 110.0f}));
    // The slider runs from x 100 to 300, so 150 is a quarter of the way and gives 25 of 100.
    EXPECT_FLOAT_EQ(slider->value(), 25.0f);
    moveTo(screenPoint({900.0f, 110.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 100.0f);
    idle();
    release(screenPoint({900.0f, 110.0f}));
    // The pointer went far past the right end and the value stopped at 100. The idle frame and the
    // release change nothing and so report nothing.
    EXPECT_EQ(values, (std::vector<float>{25.0f, 100.0f}));
    EXPECT_FLOAT_EQ(engine->find("Canvas/volumeSlider/Fill")->getComponent<eng::ui::RectTransform>()->anchorMax.x, 1.0f);
}

TEST_F(SliderRouting, RoundsToWholeNumbersAndRestoresQuietly) {
    slider->wholeNumbers = true;
    slider->setValue(42.6f);
    EXPECT_FLOAT_EQ(slider->value(), 43.0f);
    slider->setValueWithoutNotify(-5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // The rounded 43 was reported; the quiet set was held at the minimum 0 without a report.
    EXPECT_EQ(values, (std::vector<float>{43.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

} // namespace
