#pragma once

#include <string>
#include <vector>

#include "pursuers/FilmPose.h"

namespace eng {
class GameObject;
} // namespace eng

/// The grandpa or the granny of a bad-ending film: turns, about the vertical axis only, a
/// tenth of the way toward the player each frame.
class FilmFigure : public FilmPose {
public:
    eng::GameObject* Player = nullptr;

protected:
    FilmFigure();
    void FacePlayer();
};
