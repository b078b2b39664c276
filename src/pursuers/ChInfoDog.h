#pragma once

#include "pursuers/ChInfoFigure.h"

/// The dog of the character viewer.
class ChInfoDog : public ChInfoFigure {
public:
    ChInfoDog();
};
