/*
 * Removes its own game object in either of two cases: the web request made at the start reports a
 * network error, or VariblesGlobal::ADrewadShowed becomes 1. request_ keeps the id of the pending
 * request, with 0 for none, so that onDestroy can cancel it. ShowRewad only raises a shared flag.
 */
#include "monetization/IcoPresent.h"

#include "platform/core/ComponentField.h"
#include "platform/core/Engine.h"
#include "platform/core/Sequence.h"
#include "platform/services/IWebRequests.h"
#include "platform/ui/ActionRegistry.h"
#include "state/VariblesGlobal.h"

void IcoPresent::start() {
    eng::WeakObject self(&gameObject());
    startSequence(eng::Sequence().then([self] {
        auto* ico = self ? self->getComponent<IcoPresent>() : nullptr;
        eng::IWebRequests* web = ico ? ico->engine().service<eng::IWebRequests>() : nullptr;
        if (!web) return;
        ico->request_ = web->get(kCheckUrl, [self](const eng::IWebRequests::Result& result) {
            auto* done = self ? self->getComponent<IcoPresent>() : nullptr;
            if (!done) return;
            // Cleared before the destroy call, so onDestroy does not try to cancel a request that
            // has already finished.
            done->request_ = 0;
            if (result.networkError) done->engine().destroy(done->gameObject());
        });
    }));
}

void IcoPresent::update() {
    if (VariblesGlobal::ADrewadShowed == 1) engine().destroy(gameObject());
}

void IcoPresent::onDestroy() {
    if (request_ == 0) return;
    if (auto* web = engine().service<eng::IWebRequests>()) web->cancel(request_);
    request_ = 0;
}

void IcoPresent::ShowRewad() { VariblesGlobal::ShowADrewad = true; }

ENG_REGISTER_COMPONENT(IcoPresent)
ENG_REGISTER_ACTION(IcoPresent, ShowRewad)
