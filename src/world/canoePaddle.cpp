/*
 * Passes the paddle's settings to HandItemPickUp, whose behaviour it inherits, and registers the
 * component.
 */
#include "platform/core/ComponentRegistry.h"
#include "world/HandItemPickUp.h"

/// The canoe paddle.
class canoePaddle : public HandItemPickUp {
public:
    canoePaddle() : HandItemPickUp({"canoePaddle", 3.0f, false, true, nullptr}) {}
};

ENG_REGISTER_COMPONENT(canoePaddle)
