#pragma once

#include "pursuers/ChInfoFigure.h"

/// The granny of the character viewer.
class ChInfoMa : public ChInfoFigure {
public:
    ChInfoMa();
};
