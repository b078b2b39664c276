/*
 * Checks two pieces of the main menu: the list of further games with its three slots, and the gift
 * icon that depends on the network. Each test opens just the template it needs through the shared
 * fixture. For the icon, the fixture's network setting is either "offline" or the address of a
 * local server, so no outside host is needed.
 */
#include <gtest/gtest.h>

#include "monetization/MenuPieces.h"
#include "platform/ui/Image.h"
#include "state/VariblesGlobal.h"
#include "support/LocalHttpServer.h"

namespace {

using MoreGames = test::MenuPieces;
using Gift = test::MenuPieces;

TEST_F(MoreGames, three_entries_with_the_second_inactive_fill_the_first_two_slots) {
    start({"UI/MoreGames"});
    EXPECT_FALSE(shown("PanelMoreGames")) << "the scene starts it open, so the start-time flip closes it";
    // The slots are asked for their own state, because the closed panel above them makes them
    // inactive in the hierarchy.
    EXPECT_TRUE(object("MoreGameSlot1").activeSelf());
    EXPECT_TRUE(object("MoreGameSlot2").activeSelf());
    EXPECT_FALSE(object("MoreGameSlot3").activeSelf());
    EXPECT_EQ(object("MoreGameSlotImage1").getComponent<eng::ui::Image>()->sprite, "textures/ui/ghost.png");
    // The second entry is skipped without leaving a gap, so the third entry's picture lands in
    // slot 2 and slot 3 stays off.
    EXPECT_EQ(object("MoreGameSlotImage2").getComponent<eng::ui::Image>()->sprite, "textures/ui/chick.png");

    click("ButtonMoreGames");
    EXPECT_TRUE(shown("PanelMoreGames"));
    EXPECT_TRUE(shown("MoreGamesOn"));
    click("ButtonMoreGames");
    EXPECT_FALSE(shown("PanelMoreGames"));
    EXPECT_FALSE(shown("MoreGamesOn"));
}

TEST_F(Gift, the_icon_goes_when_the_network_cannot_be_reached) {
    start({"UI/IcoPresent"}, "offline");
    run(0.1f);
    EXPECT_EQ(engine->scene().findIncludingInactive("IcoPresent"), nullptr);
}

TEST_F(Gift, the_icon_stays_when_the_server_answers_even_with_an_error) {
    // A server error is still an answer, and an answer is what shows that the network can be
    // reached.
    testing_support::LocalHttpServer server(500);
    start({"UI/IcoPresent"}, server.url());
    ASSERT_TRUE(runUntil([&] { return server.requests() == 1; }, 5.0f));
    // The server has counted the request, but the game may not have handled the reply yet; without
    // these frames the check could pass too early.
    run(0.5f);
    EXPECT_NE(engine->scene().findIncludingInactive("IcoPresent"), nullptr);
}

TEST_F(Gift, a_refused_connection_removes_the_icon) {
    // Nothing listens on an unused port, so the connection is refused, a different way to fail
    // than being offline from the start.
    start({"UI/IcoPresent"},
          "http://127.0.0.1:" + std::to_string(testing_support::LocalHttpServer::unusedPort()) + "/");
    ASSERT_TRUE(runUntil([&] { return engine->scene().findIncludingInactive("IcoPresent") == nullptr; }, 5.0f));
}

TEST_F(Gift, a_tap_on_the_icon_raises_the_reward_flag) {
    testing_support::LocalHttpServer server(200);
    start({"UI/IcoPresent"}, server.url());
    click("IcoPresent");
    EXPECT_TRUE(VariblesGlobal::ShowADrewad);
}

} // namespace
