#include "platform/core/ComponentRegistry.h"
#include "player/CameraZone.h"
#include "state/VariblesGlobal.h"

/// The first surveillance zone of chapter one: silent once its camera cable has been cut.
class Zone1 : public CameraZone {
protected:
    bool Silenced() const override { return VariblesGlobal::Camera01 == 1; }
};

ENG_REGISTER_COMPONENT(Zone1)
