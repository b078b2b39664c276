/*
 * Drives the player's hand through taking, swapping, dropping and using items in the loaded
 * chapter. The tests stand the player near an item, tap it and run frames, then read the result
 * from the VariblesGlobal state, the visible objects and the interface texts. Some tests write
 * that state directly to imitate other parts of the game, such as the car or a pursuer. The frames
 * helper also collects put sounds, so steps whose sounds matter must run through it and not
 * through engine.frame.
 */
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/MeHuman.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "support/ChapterScene.h"
#include "support/GameScenario.h"

namespace {

using test::GameScenario;

/// Chapter one with the hand, in ghost mode so that nobody catches the player.
class Hand : public test::ChapterScene {
protected:
    // Object ids are kept, not a plain count, so a sound that lives for several frames is counted
    // once.
    std::set<std::uint64_t> putSounds;  // the "Sound/SoundPut" copies seen

    void SetUp() override {
        ChapterScene::SetUp();
        load("game", 0);
    }
    /// Stands the player at a point of the house and lets him settle.
    void standAt(float x, float y, float z) {
        // The ten frames also pass through the sound collector, so a put sound during the move
        // would show in puts().
        putPlayer(GameScenario::house(x, y, z));
        frames(10);
    }
    /// A quick tap, pressed and released at once.
    void tap(const std::string& name) {
        engine.sendPointerDown(object(name));
        engine.sendPointerUp(object(name));
    }
    /// Runs frames, noting every put sound that plays in them.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.frame(kDt);
            engine.scene().forEach([this](eng::GameObject& o) {
                // The scene is searched after every frame, so that a sound which is soon removed
                // is still noticed.
                if (o.name() == "SoundPut") putSounds.insert(o.id());
            });
        }
    }
    std::size_t puts() const { return putSounds.size(); }
    glm::vec3 dropPoint() { return position("FPSimpulse"); }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string text(const std::string& name) { return object(name).getComponent<eng::ui::Text>()->text; }
};

TEST_F(Hand, a_swap_puts_the_old_item_down_at_the_drop_point_with_one_put_sound) {
    standAt(18.0f, 1.1f, 3.2f);
    tap("gm_knife");
    frames(3);
    EXPECT_EQ(puts(), 0) << "an empty hand puts nothing down";
    EXPECT_TRUE(shown("FPS_knife"));
    EXPECT_TRUE(shown("IcoDropDown"));

    standAt(18.0f, 1.1f, 13.9f);
    tap("gm_Saw");
    frames(3);
    EXPECT_EQ(puts(), 1);
    EXPECT_EQ(VariblesGlobal::SelectObject, "Saw");
    EXPECT_TRUE(shown("FPS_saw"));
    EXPECT_FALSE(shown("FPS_knife"));
    EXPECT_TRUE(shown("gm_knife"));
    // In a swap the old item lands 0.1 to the side of the drop point along x; the icon's drop uses
    // another offset, -0.3 along z.
    EXPECT_LT(glm::distance(position("gm_knife"), dropPoint() + glm::vec3(0.1f, 0, 0)), 1e-3f);
    EXPECT_EQ(script<MeHuman>("FPSController").AnimT2, "sawpos");
}

TEST_F(Hand, the_drop_icon_puts_the_item_down_with_its_own_put_sound_and_the_hand_s) {
    standAt(18.0f, 1.1f, 13.9f);
    tap("gm_Saw");
    frames(3);
    object("IcoDropDown").getComponent<eng::ui::Button>()->click();
    frames(3);
    // Two sounds are right here, where a swap makes one: the icon plays its own and the hand adds
    // another.
    EXPECT_EQ(puts(), 2);
    EXPECT_EQ(VariblesGlobal::SelectObject, "");
    // The drop request must be used up, or it would still stand when the hand is next emptied.
    EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
    EXPECT_FALSE(shown("FPSHand2"));
    EXPECT_FALSE(shown("IcoDropDown"));
    EXPECT_LT(glm::distance(position("gm_Saw"), dropPoint() + glm::vec3(0, 0, -0.3f)), 1e-3f);
}

TEST_F(Hand, a_mounted_wheel_leaves_the_hand_and_stays_off_the_ground) {
    standAt(13.5f, 1.0f, 18.6f);
    tap("gm_wheel1");
    frames(3);
    ASSERT_TRUE(shown("FPS_wheel"));
    engine.createObject("NormalCar1_FrontLeftWheel");  // what the car shows when the wheel goes on
    // The hand is emptied without setting ActionDropDown, which tells a mounted item from a
    // dropped one: the put sound plays, but gm_wheel1 stays hidden.
    VariblesGlobal::SelectObject = "";
    frames(3);
    EXPECT_EQ(puts(), 1);
    EXPECT_FALSE(shown("FPS_wheel"));
    EXPECT_FALSE(shown("FPSHand2"));
    EXPECT_FALSE(shown("gm_wheel1"));
}

TEST_F(Hand, the_code_sheet_shows_the_code_of_this_game_on_its_face_towards_the_view) {
    standAt(4.9f, 1.1f, 4.6f);
    tap("gm_tabcode");
    frames(30);  // the key pose has blended in
    EXPECT_TRUE(shown("FPS_tabcode"));
    EXPECT_EQ(object("FPS_textcode").getComponent<eng::TextMesh>()->text, VariblesGlobal::CODEnumberGenerate);

    // World text is read from behind its forward: the view must look along it, and the text
    // must stand on the view's side of the paper, inside the view.
    const eng::Transform& view = object("CameraFPS").transform();
    const eng::Transform& text = object("FPS_textcode").transform();
    const eng::Transform& sheet = object("FPS_tabcode").findChild("sheet")->transform();
    const glm::vec3 toText = glm::normalize(text.position() - view.position());
    EXPECT_GT(glm::dot(text.forward(), toText), 0.5f) << "the readable side faces the view";
    // Both vectors have unit length, so their dot product is the cosine of the angle between them;
    // above cos 31 degrees, about 0.857, the text is less than 31 degrees off the view's axis.
    EXPECT_GT(glm::dot(view.forward(), toText), std::cos(glm::radians(31.0f))) << "within the view";
    const glm::vec3 paperNormal = sheet.up();
    const float textSide = glm::dot(text.position() - sheet.position(), paperNormal);
    const float viewSide = glm::dot(view.position() - sheet.position(), paperNormal);
    // Each value is a signed distance from the paper's plane, so the product is positive only when
    // text and view are on the same side. With the text at 0.005 and the view at 0.4 it is 0.002;
    // with the text at -0.005 it would be negative.
    EXPECT_GT(textSide * viewSide, 0.0f) << "on the paper's side towards the view";
    EXPECT_LT(std::abs(textSide), 0.01f) << "and on the paper, not floating before it";
}

TEST_F(Hand, the_stun_gun_shows_its_charges_and_fires_them_unless_the_player_hides) {
    VariblesGlobal::Ammo = 2;
    // The parts and charges are set before the bench is tapped, because the tap puts the gun
    // together from them.
    VariblesGlobal::PartPistol = 2;
    standAt(18.0f, 1.1f, 12.3f);
    tap("warbench");  // both parts found: the stun gun is put together on the bench
    frames(1);
    tap("gm_Pistol");
    frames(3);
    EXPECT_TRUE(shown("IcoShoot"));
    EXPECT_TRUE(shown("IcoBullet"));
    EXPECT_EQ(text("IcoBulletText"), "2");

    auto shoot = [this] { object("IcoShoot").getComponent<eng::ui::Button>()->click(); };
    shoot();
    frames(5);
    EXPECT_EQ(VariblesGlobal::Ammo, 1);
    EXPECT_EQ(text("IcoBulletText"), "1");
    eng::GameObject* bullet = engine.findWithTag("bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_GT(glm::distance(bullet->transform().position(), position("BulletPos")), 0.5f) << "it flies off";

    VariblesGlobal::PlayerHide = 1;
    // A shot from hiding must cost nothing, so the count stays at 1.
    shoot();
    EXPECT_EQ(VariblesGlobal::Ammo, 1);
    VariblesGlobal::PlayerHide = 0;
    // A new message is refused while a box stands, so the old one has to go, and a frame has to
    // pass, before the empty gun can show its own.
    engine.destroy(object("infobox"));  // the stun gun's own message
    frames(1);
    // The first shot uses the last charge; the second finds none and brings up the message
    // instead.
    shoot();
    shoot();
    EXPECT_EQ(VariblesGlobal::Ammo, 0);
    EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text1);
    frames(1);
    EXPECT_NE(engine.find("infobox"), nullptr);
}

TEST_F(Hand, a_drink_speeds_the_player_for_fifty_eight_of_its_sixty_seconds) {
    standAt(16.5f, 1.1f, 3.4f);
    tap("energyCan1");
    frames(2);
    ASSERT_NE(engine.find("IcoBankaEnergy"), nullptr);
    EXPECT_EQ(text("TextBankaEnergy"), "1");
    // Two cans are needed to show that the second click leaves the remaining one alone.
    VariblesGlobal::BankaEnergy = 2;
    auto drink = [this] { object("IcoBankaEnergy").getComponent<eng::ui::Button>()->click(); };
    drink();
    drink();
    EXPECT_EQ(VariblesGlobal::BankaEnergy, 1) << "a second can waits while one works";
    EXPECT_FLOAT_EQ(VariblesGlobal::BankaEnergyTime, 60.0f);

    // 57.5 seconds pass here and leave 2.5 of the 60, so the boost still holds. Ten more steps
    // leave 1.5 and it is over, which puts the end at about 2 seconds left. Thirty more bring the
    // time below zero, and only then can the next can be drunk.
    for (int i = 0; i < 575; ++i) engine.frame(0.1f);
    EXPECT_FLOAT_EQ(VariblesGlobal::EnergySpeed, 2.0f);
    for (int i = 0; i < 10; ++i) engine.frame(0.1f);
    EXPECT_FLOAT_EQ(VariblesGlobal::EnergySpeed, 0.0f);
    for (int i = 0; i < 30; ++i) engine.frame(0.1f);
    EXPECT_LE(VariblesGlobal::BankaEnergyTime, 0.0f);
    drink();
    frames(1);
    EXPECT_EQ(VariblesGlobal::BankaEnergy, 0);
    EXPECT_EQ(engine.find("IcoBankaEnergy"), nullptr) << "the last can takes the icon with it";
}

TEST_F(Hand, a_capture_that_empties_the_drink_ends_its_boost) {
    VariblesGlobal::BankaEnergyTime = 30.0f;
    frames(1);
    ASSERT_FLOAT_EQ(VariblesGlobal::EnergySpeed, 2.0f);
    // The time jumps from 30 to 0 and skips the last two seconds where a boost normally ends, so
    // the speed must also be cleared from a time already at zero.
    VariblesGlobal::BankaEnergyTime = 0.0f;  // what a pursuer does when he catches the player
    frames(1);
    EXPECT_FLOAT_EQ(VariblesGlobal::EnergySpeed, 0.0f);
}

TEST_F(Hand, the_kept_copy_of_a_randomly_placed_key_is_the_one_the_hand_drops) {
    eng::GameObject* key = engine.find("gm_KeyRed");
    ASSERT_NE(key, nullptr);
    // The key's place differs between games, so it is read from the scene and the player is set
    // just above it.
    putPlayer(key->transform().position() + glm::vec3(0, 0.3f, 0));
    frames(3);
    tap("gm_KeyRed");
    frames(3);
    ASSERT_EQ(VariblesGlobal::SelectObject, "KeyRed");
    VariblesGlobal::SelectObject = "";
    // The flag together with an empty SelectObject asks for a real drop, so the key must reappear
    // at the drop point.
    VariblesGlobal::ActionDropDown = 1;
    frames(2);
    EXPECT_TRUE(shown("gm_KeyRed"));
    EXPECT_LT(glm::distance(position("gm_KeyRed"), dropPoint()), 1e-3f);
}

} // namespace
