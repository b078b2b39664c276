/*
 * Checks how controllers are parsed from JSON and how a state machine moves between their states,
 * without an engine or a figure. The machine tests copy the controller's starting parameters,
 * change the copy and call step() by hand with the seconds that pass. step() returns null when no
 * transition is taken, and it writes to the parameters too, since a used trigger is cleared there.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateMachine.h"

using ::testing::HasSubstr;

namespace {

// The parser's reason is recorded before value() is called, so a mistake in a test's JSON shows
// its cause.
std::shared_ptr<const eng::AnimatorController> controller(const char* text) {
    std::string error;
    auto c = eng::AnimatorController::parse(nlohmann::json::parse(text), error);
    EXPECT_TRUE(c) << error;
    return std::make_shared<const eng::AnimatorController>(c.value());
}

TEST(AnimatorController, refusesBadControllersWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Transitions are counted from 1 in the messages. A single state needs no "default", which is
    // why the one-state texts get as far as their own error, while two states without one are
    // refused.
    const Case cases[] = {
        {R"({"states": {}})", "at least one state"},
        {R"({"states": {"a": {}, "b": {}}})", "\"default\""},
        {R"({"default": "c", "states": {"a": {}}})", "\"default\" must name"},
        {R"({"states": {"a": {}}, "transitions": [{"to": "b", "when": ["x"]}]})", "transition 1: \"to\""},
        {R"({"states": {"a": {}}, "transitions": [{"to": "a", "when": ["walk"]}]})", "'walk' is not a bool"},
        {R"({"parameters": {"n": 0}, "states": {"a": {}}, "transitions": [{"to": "a", "when": ["n == two"]}]})",
         "not a whole number"},
        {R"({"parameters": {"w": true}, "states": {"a": {}}, "transitions": [{"to": "a", "when": ["w > 1"]}]})",
         "not an int parameter"},
        {R"({"parameters": {"w": "maybe"}, "states": {"a": {}}})", "parameter 'w'"},
        {R"({"states": {"a": {"pose": {"Arm": {"rotation": [1, 2]}}}}})", "state 'a': pose of 'Arm'"},
        {R"({"states": {"a": {"swing": {"parts": {}}}}})", "\"period\""},
        {R"({"states": {"a": {}}, "transitions": [{"to": "a"}]})", "needs \"when\" or \"after\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(eng::AnimatorController::parse(nlohmann::json::parse(c.text), error));
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
}

TEST(AnimatorStateMachine, aTriggerWaitsUntilATransitionUsesItThenClears) {
    auto c = controller(R"({
        "parameters": {"spin": "trigger", "locked": true},
        "default": "still",
        "states": {"still": {}, "spinning": {}},
        "transitions": [{"from": "still", "to": "spinning", "when": ["spin", "!locked"]},
                        {"from": "spinning", "to": "still", "after": 1.0}]})");
    eng::AnimatorStateMachine machine(c);
    eng::AnimatorParameters p = c->parameters();

    // The transition needs both of its conditions. "spin" holds but "!locked" does not, so nothing
    // is taken and the trigger must survive the step.
    p.setTrigger("spin");
    EXPECT_EQ(machine.step(0.1f, p), nullptr);  // still locked: the trigger waits
    EXPECT_TRUE(p.isTriggerSet("spin"));
    p.setBool("locked", false);
    ASSERT_NE(machine.step(0.1f, p), nullptr);
    EXPECT_EQ(machine.current().name, "spinning");
    EXPECT_FALSE(p.isTriggerSet("spin"));

    EXPECT_EQ(machine.step(0.9f, p), nullptr);  // leaves after one second in the state
    // 0.9 s and 0.2 s make 1.1 s in the state, past the 1.0 of "after".
    EXPECT_NE(machine.step(0.2f, p), nullptr);
    EXPECT_EQ(machine.current().name, "still");
    EXPECT_EQ(machine.step(0.1f, p), nullptr);  // no trigger left to spin again
}

TEST(AnimatorStateMachine, intConditionsCompareWithTheirNumber) {
    // The transitions have no "from", so they apply whatever the current state is.
    auto c = controller(R"({
        "parameters": {"Action": 0},
        "default": "stand",
        "states": {"stand": {}, "walk": {}, "search": {}},
        "transitions": [{"to": "walk", "when": ["Action == 1"]}, {"to": "search", "when": ["Action > 1", "Action != 5"]},
                        {"to": "stand", "when": ["Action < 1"]}]})");
    eng::AnimatorStateMachine machine(c);
    eng::AnimatorParameters p = c->parameters();
    // The order matters for 5: it is above 1 but fails "Action != 5", and the other two
    // transitions do not match either, so the machine stays in "search", where the 2 before it
    // led. The 3 then shows that "search" can be entered from "stand" as well.
    for (auto [action, state] : {std::pair{1, "walk"}, {2, "search"}, {5, "search"}, {0, "stand"}, {3, "search"}}) {
        p.setInteger("Action", action);
        machine.step(0.02f, p);
        EXPECT_EQ(machine.current().name, state) << "Action " << action;
    }
}

} // namespace
