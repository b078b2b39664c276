/*
 * Keeps the coin balance in MyCoins, copies it to the preferences and both labels, and runs the
 * spin that coins pay for. Spin takes the price before the wheel starts, while a prize comes back
 * through ShowPubup, which adds to MyCoins and calls updateCoins. Code that changes MyCoins
 * directly has to make that call too, or the saved value and the labels fall behind.
 */
#include "monetization/Demo.h"

#include <string>

#include "monetization/MenuSound.h"
#include "monetization/ShowPubup.h"
#include "monetization/WheelSpin.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentField.h"
#include "platform/core/Engine.h"
#include "platform/services/IPreferences.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpinWheel.h"
#include "platform/ui/Text.h"

void Demo::start() {
    eng::IPreferences* prefs = engine().service<eng::IPreferences>();
    MyCoins = prefs ? prefs->getInt("MyCoINS", 100) : 100;
    ShowCoins();
    eng::WeakObject self(&gameObject());
    // Captures the weak reference by value, and each listener copies this lambda, so the lookup
    // still works after start has returned.
    auto me = [self]() { return self ? self->getComponent<Demo>() : nullptr; };
    if (Open) Open->onClick.addListener([me] { if (Demo* d = me()) d->OpenPanal(); });
    if (close) close->onClick.addListener([me] { if (Demo* d = me()) d->ClosePanal(); });
    if (uiSpinButton) uiSpinButton->onClick.addListener([me] { if (Demo* d = me()) d->Spin(); });
    // A missing key reads as 1, so the first start enters here, and the 0 written below keeps
    // later starts out. Without a preference service the panel does not open by itself.
    if (prefs && prefs->getInt("SPIN", 1) == 1) {
        prefs->setInt("SPIN", 0);
        OpenPanal();
    }
}

void Demo::OpenPanal() {
    MenuSound::click();
    if (Panal) Panal->setActive(true);
}

void Demo::ClosePanal() {
    MenuSound::click();
    if (Panal) Panal->setActive(false);
}

// Runs as the callback of the paid spin and makes the button ready for the next one. The price in
// the label is plain text, so a change to kSpinPrice needs a change here as well.
void Demo::SetupButton() {
    if (uiSpinButton) uiSpinButton->interactable = true;
    if (uiSpinButtonText) uiSpinButtonText->text = "SPIN FOR 50 DP";
}

void Demo::updateCoins() {
    if (eng::IPreferences* prefs = engine().service<eng::IPreferences>()) prefs->setInt("MyCoINS", MyCoins);
    ShowCoins();
}

// Adds to the balance rather than replacing it: with 100 coins, setCoins(20) gives 120 and
// setCoins(-20) gives 80. It sets no lower limit.
void Demo::setCoins(int amount) {
    MyCoins += amount;
    updateCoins();
}

void Demo::Spin() {
    // A balance of exactly 50 is enough and leaves 0; with 49 the press does nothing.
    if (MyCoins < kSpinPrice) return;
    MyCoins -= kSpinPrice;
    updateCoins();
    eng::WeakObject self(&gameObject());
    WheelSpin::begin(uiSpinButton, uiSpinButtonText, animator, wheel, showPubup, [self] {
        if (Demo* d = self ? self->getComponent<Demo>() : nullptr) d->SetupButton();
    });
}

void Demo::ShowCoins() {
    const std::string text = std::to_string(MyCoins);
    if (Coins1) Coins1->text = text;
    if (Coins2) Coins2->text = text;
}

ENG_REGISTER_COMPONENT(Demo, eng::componentField("uiSpinButton", &Demo::uiSpinButton),
                       eng::componentField("uiSpinButtonText", &Demo::uiSpinButtonText),
                       eng::componentField("animator", &Demo::animator),
                       eng::componentField("showPubup", &Demo::showPubup), eng::field("Panal", &Demo::Panal),
                       eng::componentField("Open", &Demo::Open), eng::componentField("close", &Demo::close),
                       eng::componentField("wheel", &Demo::wheel), eng::componentField("Coins1", &Demo::Coins1),
                       eng::componentField("Coins2", &Demo::Coins2))
ENG_REGISTER_ACTION(Demo, OpenPanal)
ENG_REGISTER_ACTION(Demo, ClosePanal)
