#pragma once

#include "pursuers/FilmPose.h"

namespace eng {
class NavAgent;
} // namespace eng

/// A dog of the grandpa's film: stands on the spot until the whistle, then runs to "GrandPa1".
class FilmDog : public FilmPose {
public:
    void start() override;
    void update() override;

    int Action = 0;

protected:
    explicit FilmDog(float speed);
    void SetSpeed(float speed);

private:
    eng::NavAgent* agent_ = nullptr;
    float speed_;
};
