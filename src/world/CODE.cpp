/*
 * Keypad buttons build up one typed text in VariblesGlobal::CODEnumber, so a code can be entered
 * across several CODE objects. A press pushes the button in; a release springs it back and, if
 * TapRule accepts the tap, TakeObject appends the button's text and compares the result with this
 * game's code. A match sets CODEnumberGenerateOpen, which DoorCode reads when it is tapped.
 */
#include "world/CODE.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "state/VariblesGlobal.h"
#include "world/DoorTurn.h"
#include "world/TapRule.h"

namespace {
constexpr float kReach = 3.0f;
constexpr float kPressDepth = 0.015f;
constexpr std::size_t kCodeLength = 4;

void ShowMesh(eng::GameObject* lamp, bool shown) {
    if (!lamp) return;
    if (auto* mesh = lamp->getComponent<eng::MeshRenderer>()) mesh->setEnabled(shown);
}
} // namespace

float CODE::TapReach() const { return kReach; }

void CODE::start() {
    Player = engine().find("FPSController");
    // The rest position is read once, and SetPressedIn computes from it, so repeated presses
    // cannot make the button drift.
    PositionX = transform().position().x;
    CodeColorRed = engine().find("CodeColorRed");
    CodeColorGreen = engine().find("CodeColorGreen");
    ShowMesh(CodeColorGreen, false);
}

void CODE::onPointerDown() {
    if (!TapRule::Press(*this, Player, kReach, clickTime)) return;
    SetPressedIn(true);
}

void CODE::onPointerUp() {
    // The button springs back on every release, also when the player has stepped away.
    SetPressedIn(false);
    if (TapRule::Release(*this, Player, kReach, clickTime)) TakeObject();
}

void CODE::TakeObject() {
    if (!ActivateCode) {
        std::string& typed = VariblesGlobal::CODEnumber;
        typed += NameB;
        // Keeps the newest characters: "1234" and then "5" gives "12345", cut to "2345", so a
        // wrong start needs no reset.
        if (typed.size() > kCodeLength) typed = typed.substr(typed.size() - kCodeLength);
        if (typed == VariblesGlobal::CODEnumberGenerate) {
            ActivateCode = true;
            ShowMesh(CodeColorRed, false);
            ShowMesh(CodeColorGreen, true);
            VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
            PlaySoundAt(engine(), "Sound/openCode", transform().position());
        }
    }
    PlaySoundAt(engine(), "Sound/soundBeep", transform().position());
}

void CODE::SetPressedIn(bool in) {
    glm::vec3 p = transform().position();
    p.x = PositionX + (in ? kPressDepth : 0.0f);
    transform().setPosition(p);
}

ENG_REGISTER_COMPONENT(CODE, eng::field("NameB", &CODE::NameB))
