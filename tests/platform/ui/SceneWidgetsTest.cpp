/*
 * Loads scenes whose widgets are bound to the operations of a component and checks that the fields
 * are read and the bindings run. A registered recorder stands at the far end of the bindings and
 * writes each call to a shared list, which the fixture empties before a test. Log lines are
 * captured as well, for the cases where a binding or a scene is refused.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"
#include "support/LogCapture.h"

namespace {

// Kept outside the recorder, because the scene creates that object and the tests hold no pointer
// to it.
std::vector<std::string> calls;

/// Stands for a menu script whose operations the scene binds to widgets.
class MenuRecorder : public eng::Component {
public:
    void Start() { calls.push_back("Start"); }
    void Choose(std::string language) { calls.push_back("Choose " + language); }
    void Configure() { calls.push_back("Configure"); }
};

} // namespace

ENG_REGISTER_COMPONENT(MenuRecorder)
ENG_REGISTER_ACTION(MenuRecorder, Start)
ENG_REGISTER_ACTION(MenuRecorder, Choose)
ENG_REGISTER_ACTION(MenuRecorder, Configure)

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneWidgets : public test::UiFixture {
protected:
    void SetUp() override { calls.clear(); }
    testing_support::LogCapture capture;
    // Refers to the lines inside capture, so it must be declared after it.
    const std::vector<std::string>& log = capture.lines();
};

TEST_F(SceneWidgets, ReadsWidgetFieldsAndRunsTheBoundOperationsOnAClick) {
    ASSERT_TRUE(engine->loadSceneNow("menu"));
    auto* start = engine->find("Canvas/StartButton")->getComponent<eng::ui::Button>();
    auto* label = engine->find("TextStart")->getComponent<eng::ui::Text>();
    EXPECT_EQ(label->text, "START");
    EXPECT_EQ(label->alignment, eng::ui::TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(engine->find("Fader")->getComponent<eng::ui::CanvasGroup>()->alpha(), 0.25f);

    int scripted = 0;
    start->onClick.addListener([&] { ++scripted; });
    tap({640.0f, 360.0f});
    // The scene's two bindings run in their order, the second with the text argument stored in the
    // scene. The listener added in code runs as well and does not replace them.
    EXPECT_THAT(calls, ElementsAre("Start", "Choose Russian"));
    EXPECT_EQ(scripted, 1);
}

TEST_F(SceneWidgets, KeepsTheSliderValueFromTheSceneAndReportsChanges) {
    ASSERT_TRUE(engine->loadSceneNow("menu"));
    auto* slider = engine->find("volumeSlider")->getComponent<eng::ui::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 50.0f);
    // Taking the value from the scene is not a change, so nothing is reported until setValue().
    EXPECT_TRUE(calls.empty());
    slider->setValue(70.4f);
    EXPECT_FLOAT_EQ(slider->value(), 70.0f);
    // 70.4 is rounded to 70 and reported once.
    EXPECT_THAT(calls, ElementsAre("Configure"));
}

TEST_F(SceneWidgets, LogsABindingWhoseTargetIsGone) {
    ASSERT_TRUE(engine->loadSceneNow("menu"));
    auto* start = engine->find("Canvas/StartButton")->getComponent<eng::ui::Button>();
    engine->destroy(*engine->find("Menu"));
    // Lets the destruction take effect before the click.
    idle();
    // The click itself still succeeds; only the call to the lost target is dropped, with a log
    // line.
    EXPECT_TRUE(start->click());
    EXPECT_TRUE(calls.empty());
    EXPECT_THAT(log, testing::Contains(HasSubstr("'Menu' for Start is gone")));
}

TEST_F(SceneWidgets, RefusesAnUnknownTextAnchor) {
    EXPECT_FALSE(engine->loadSceneNow("badanchor"));
    // The message has to name both the field and the refused value.
    EXPECT_THAT(log, testing::Contains(AllOf(HasSubstr("alignment"), HasSubstr("Centre"))));
}

} // namespace
