/*
 * Lays out the chapter's interface at several window shapes and checks the resulting rectangles
 * for pieces that leave the screen or cover each other. SetUp brings up the pieces that normally
 * appear one at a time, then switches on those that the running game would hide. Each test calls
 * layOut for a screen and afterwards reads rect, which returns the places of the latest layout. No
 * frames run between the screens, so the pieces stay visible throughout.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/CanvasCopy.h"
#include "player/InfoBoxShow.h"
#include "support/ChapterScene.h"

namespace {

using eng::ui::Rect;

/// Chapter one's interface with every piece a player can have on screen at once: the info
/// box, the mode badge, the stun gun's icons, the drink, the camera warning and the time-up
/// panel, laid out on screens from tall phones to wide monitors.
class ChapterInterfaceLayout : public test::ChapterScene {
protected:
    struct Screen {
        const char* what;
        glm::vec2 size;
    };
    static constexpr Screen kScreens[] = {
        {"1280x720", {1280.0f, 720.0f}},   {"1920x1080", {1920.0f, 1080.0f}}, {"21:9 landscape", {2520.0f, 1080.0f}},
        {"9:16 portrait", {720.0f, 1280.0f}}, {"9:21 portrait", {1080.0f, 2520.0f}},
    };
    // What stays on screen while the player plays: none of these may cover another.
    const std::vector<std::string> hud = {"Fixed Joystick", "IcoDropDown", "IcoShoot",   "IcoBullet", "IcoBulletText",
                                          "icoDownUp",      "IcoSetup",    "IcoSkull",   "IcoSkullText", "GameTimer",
                                          "infobox",        "icoGhost",    "IcoCamera",  "IcoBankaEnergy", "icoShowMe",
                                          "Crosshair"};

    void SetUp() override {
        ChapterScene::SetUp();
        load("game", 0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // these pieces being there.
        ASSERT_TRUE(InfoBoxShow::Show(engine, "You picked up the stun gun. It can knock a man out for a short time."));
        ASSERT_NE(CanvasCopy::Create(engine, "UI/IcoCamera", "IcoCamera"), nullptr);
        ASSERT_NE(CanvasCopy::Create(engine, "UI/IcoBankaEnergy", "IcoBankaEnergy"), nullptr);
        ASSERT_NE(CanvasCopy::Create(engine, "UI/icoShowMe", "icoShowMe"), nullptr);
        run(0.1f);
        // Shown after the frames: the hand and the clock hide them again in a frame.
        for (const char* name : {"IcoDropDown", "IcoShoot", "IcoBullet", "PanelGameTime"}) object(name).setActive(true);
    }
    // Building the draw list is what places the rectangles; rect called before it would give the
    // places of an earlier screen.
    void layOut(glm::vec2 screen) { engine.subsystem<eng::ui::CanvasSystem>()->buildDrawList(screen); }
    Rect rect(const std::string& name) { return object(name).getComponent<eng::ui::RectTransform>()->screenRect(); }
    static bool inside(const Rect& inner, const Rect& outer) {
        // Half a pixel of slack absorbs rounding: an edge at -0.4 still counts as inside, one at
        // -0.6 does not.
        constexpr float slack = 0.5f;
        return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
               inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
    }
    static bool overlap(const Rect& a, const Rect& b) {
        // The comparisons are strict, so pieces that merely touch are apart: one ending at x = 100
        // and another starting at 100 do not overlap.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    static bool related(const std::string& a, const std::string& b) {
        // A label belongs beside its icon.
        return a + "Text" == b || b + "Text" == a;
    }
};

TEST_F(ChapterInterfaceLayout, keeps_every_piece_on_the_screen_and_clear_of_the_others_at_every_aspect) {
    for (const Screen& s : kScreens) {
        layOut(s.size);
        const Rect screen{{0.0f, 0.0f}, s.size};
        for (const std::string& name : hud) EXPECT_TRUE(inside(rect(name), screen)) << name << " on " << s.what;
        EXPECT_TRUE(inside(rect("PanelGameTime"), screen)) << s.what;
        // Starting j after i visits each pair once and never compares a piece with itself: 16
        // names make 120 pairs, less the two related ones.
        for (std::size_t i = 0; i < hud.size(); ++i)
            for (std::size_t j = i + 1; j < hud.size(); ++j)
                if (!related(hud[i], hud[j])) {
                    EXPECT_FALSE(overlap(rect(hud[i]), rect(hud[j]))) << hud[i] << " and " << hud[j] << " on " << s.what;
                }
        // The panel is left out of hud, so it may cover other pieces, but the message has to stay
        // clear of it.
        EXPECT_FALSE(overlap(rect("infobox"), rect("PanelGameTime"))) << "the message leaves the time-up panel free on "
                                                                       << s.what;
    }
}

TEST_F(ChapterInterfaceLayout, sets_the_video_buttons_time_beside_its_play_arrow_and_within_the_button) {
    for (const Screen& s : kScreens) {
        layOut(s.size);
        const Rect button = rect("ButtonSaveMe");
        const Rect arrow = rect("ButtonSaveMeIcon");
        const Rect label = rect("ButtonSaveMeText");
        EXPECT_TRUE(inside(arrow, button)) << s.what;
        EXPECT_TRUE(inside(label, button)) << s.what;
        EXPECT_FALSE(overlap(arrow, label)) << s.what;
        const eng::ui::TextLayout& text = object("ButtonSaveMeText").getComponent<eng::ui::Text>()->lastLayout();
        // The width checks below mean something only for a single line; a wrapped text could fit
        // the label and still look wrong.
        ASSERT_EQ(text.lines, 1) << "\"+60:00\" on one line on " << s.what;
        EXPECT_GE(text.topLeft.x, 0.0f) << "no digit spills out on " << s.what;
        // The text's position is measured from the label's own left edge, so it is compared with
        // the label's width and not with screen coordinates.
        EXPECT_LE(text.topLeft.x + text.size.x, label.size().x + 0.5f) << s.what;
    }
}

} // namespace
