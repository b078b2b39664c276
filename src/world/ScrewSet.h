#pragma once

#include "world/ToolTap.h"

/// How the four screw sets differ: the counter of undone screws, the object they hold and
/// whether it is a door that falls forward with a crash.
struct ScrewSetSettings {
    int* counter;
    const char* target;
    bool door;
};

/// One screw of a set of four, undone with the wrench. The fourth screw of its set (or any
/// later one) lets the held object fall under gravity (a door is pushed along the player's
/// facing, with a crash) and removes it 2 s later. The screw itself goes in every case.
class ScrewSet : public ToolTap {
public:
    void TakeObject() override;

protected:
    explicit ScrewSet(ScrewSetSettings settings) : settings_(settings) {}
    float Radius() const override { return 3.0f; }
    bool Accepts() const override;
    const std::string* Refusal() const override;

private:
    ScrewSetSettings settings_;

    void Drop(eng::GameObject& target);
};
