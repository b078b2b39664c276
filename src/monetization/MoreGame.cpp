/*
 * Reads a list of games from the scene data and places the active ones in the panel's slots.
 * readGames fills moreGameDATAs, start makes a buttonAds record for each slot and calls Setup for
 * as many games as fit, and OpenMoreGame flips the panel between shown and hidden.
 */
#include "monetization/MoreGame.h"

#include <cmath>

#include "monetization/MenuSound.h"
#include "platform/core/ComponentField.h"
#include "platform/core/Engine.h"
#include "platform/services/IApplication.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// Returns an empty string on success, otherwise an error text. The games collect in a local list
// that is moved over at the end, so a bad entry leaves the panel's list untouched. A key left out
// keeps its default, so a game without "Active" is shown, while an unknown key is an error.
std::string readGames(MoreGame& panel, const nlohmann::json& j) {
    if (!j.is_array()) return "expected a list of games";
    std::vector<MoreGameDATA> games;
    for (const auto& g : j) {
        if (!g.is_object()) return "expected a game {\"GameUrl\", \"sprite\", \"Active\"}";
        MoreGameDATA game;
        for (auto it = g.begin(); it != g.end(); ++it) {
            std::string err;
            if (it.key() == "GameUrl") err = eng::detail::readValue(*it, game.GameUrl);
            else if (it.key() == "sprite") err = eng::detail::readValue(*it, game.sprite);
            else if (it.key() == "Active") err = eng::detail::readValue(*it, game.Active);
            else err = "unknown key '" + it.key() + "' in a game";
            if (!err.empty()) return err;
        }
        games.push_back(game);
    }
    panel.moreGameDATAs = std::move(games);
    return "";
}

} // namespace

void buttonAds::Setup(const MoreGameDATA& game) {
    if (panal) panal->setActive(true);
    if (image) image->sprite = game.sprite;
    if (Button) {
        // The listener owns a copy of the address, so it depends on neither this record nor the
        // game list.
        const std::string url = game.GameUrl;
        Button->onClick.addListener([url] {
            if (!eng::Engine::hasCurrent()) return;
            if (auto* app = eng::Engine::current().service<eng::IApplication>()) app->openUrl(url);
        });
    }
}

void MoreGame::start() {
    buttons.clear();
    for (eng::GameObject* slot : slots) {
        buttonAds b;
        b.panal = slot;
        // A null slot still gets a record, which keeps buttons in step with slots by index.
        if (slot) {
            b.image = slot->getComponentInChildren<eng::ui::Image>(true);
            b.Button = slot->getComponentInChildren<eng::ui::Button>(true);
        }
        buttons.push_back(b);
    }
    // Counts only the slots in use, so inactive games leave no gap: with active, inactive, active,
    // the first and third games take slots 0 and 1. Active games beyond the last slot are left
    // out.
    std::size_t filled = 0;
    for (const MoreGameDATA& game : moreGameDATAs) {
        if (!game.Active) continue;
        if (filled >= buttons.size()) break;
        buttons[filled++].Setup(game);
    }
    // The call flips IsShowPanal before applying it, so the panel starts in the opposite state to
    // the scene's value: the default false opens it. Passing true skips the click sound.
    OpenMoreGame(true);
    eng::WeakObject self(&gameObject());
    if (_OpenMoreGame) _OpenMoreGame->onClick.addListener([self] {
        if (auto* m = self ? self->getComponent<MoreGame>() : nullptr) m->OpenMoreGame(false);
    });
}

void MoreGame::OpenMoreGame(bool action) {
    IsShowPanal = !IsShowPanal;
    if (Panal) Panal->setActive(IsShowPanal);
    if (on) on->setActive(IsShowPanal);
    if (!action) MenuSound::click();
}

ENG_REGISTER_COMPONENT(MoreGame, eng::field("buttonAds", &MoreGame::slots),
                       eng::customField<MoreGame>("moreGameDATAs", "list of games", readGames),
                       eng::field("Panal", &MoreGame::Panal), eng::field("on", &MoreGame::on),
                       eng::field("IsShowPanal", &MoreGame::IsShowPanal),
                       eng::componentField("_OpenMoreGame", &MoreGame::_OpenMoreGame))
ENG_REGISTER_ACTION(MoreGame, OpenMoreGame)
