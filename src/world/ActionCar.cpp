/*
 * Runs the car escape: two wheels, then fuel, then the key. Progress lives in `VariblesGlobal`,
 * and each tap first uses up a fitting part from the hand, then either reports what is still
 * missing or ends the chapter through `Escape`.
 */
#include "world/ActionCar.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/CanvasCopy.h"
#include "player/InfoBoxShow.h"
#include "state/SaveLoadG.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"

void ActionCar::start() {
    ToolTap::start();
    NormalCar1_FrontLeftWheel = engine().find("NormalCar1_FrontLeftWheel");
    NormalCar1_FrontRightWheel = engine().find("NormalCar1_FrontRightWheel");
    // The wheels stay hidden until mounted; a scene without them is tolerated.
    if (NormalCar1_FrontLeftWheel) NormalCar1_FrontLeftWheel->setActive(false);
    if (NormalCar1_FrontRightWheel) NormalCar1_FrontRightWheel->setActive(false);
    // These statics survive scene loads, so without the reset a new attempt would begin with the
    // last one's parts.
    VariblesGlobal::carKoleso = 0;
    VariblesGlobal::carBenzin = 0;
}

void ActionCar::SoundComplete() { engine().instantiate("Sound/SoundComplete"); }

// Does nothing unless `item` is in the hand. Emptying the hand keeps the later tests of the same
// tap from matching, so one tap uses up at most one part. The wheel counts even when its object
// was not found.
void ActionCar::Mount(const char* item, eng::GameObject* wheel) {
    if (VariblesGlobal::SelectObject != item) return;
    if (wheel) wheel->setActive(true);
    VariblesGlobal::carKoleso += 1;
    VariblesGlobal::SelectObject = "";
    SoundComplete();
}

void ActionCar::TakeObject() {
    Mount("wheel1", NormalCar1_FrontLeftWheel);
    Mount("wheel2", NormalCar1_FrontRightWheel);
    if (VariblesGlobal::SelectObject == "jerrycan") {
        VariblesGlobal::carBenzin += 1;
        VariblesGlobal::SelectObject = "";
        SoundComplete();
    }
    // Tested after the parts are taken, so the message reflects this tap: with one wheel on,
    // tapping with "wheel2" makes `carKoleso` 2, and with no fuel yet `Text6` shows. The key is
    // looked at last, so holding it early still names the missing part.
    if (VariblesGlobal::carKoleso <= 1)
        InfoBoxShow::Show(engine(), VariblesGlobalText::Text5);
    else if (VariblesGlobal::carBenzin == 0)
        InfoBoxShow::Show(engine(), VariblesGlobalText::Text6);
    else if (VariblesGlobal::SelectObject == "keycar")
        Escape();
    else
        InfoBoxShow::Show(engine(), VariblesGlobalText::Text7);
}

void ActionCar::Escape() {
    // Progress only rises: with `Level` 3 and `Chapter` 1, `Level` stays 3.
    if (VariblesGlobal::Level <= Chapter) {
        VariblesGlobal::Level = Chapter;
        SaveLoadG::SaveData();
    }
    CanvasCopy::Create(engine(), "UI/PanelLoad", "PanelLoad");
    SoundComplete();
    VariblesGlobal::Achievement1 = 1;
    // Needed even after the save above, which ran before the achievement was set. It must precede
    // the scene load, as a `SaveLoadG` waking there would read the old file over these values.
    SaveLoadG::SaveData();
    engine().loadScene("final");
}

ENG_REGISTER_COMPONENT(ActionCar, eng::field("Chapter", &ActionCar::Chapter))
