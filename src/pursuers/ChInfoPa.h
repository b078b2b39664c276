#pragma once

#include "pursuers/ChInfoFigure.h"

/// The grandpa of the character viewer.
class ChInfoPa : public ChInfoFigure {
public:
    ChInfoPa();
};
