#pragma once

#include "platform/core/Component.h"

namespace eng {
class ISaveStore;
}

/// The save file "save.txt": the look sensitivity, the highest chapter finished and the four
/// achievements of `VariblesGlobal`. Every failure is silent (the store logs it) and the game goes
/// on with the values in memory. As a scene script it loads the file when its object wakes, or
/// creates it when there is none, so that no write of the same scene can come first.
class SaveLoadG : public eng::Component {
public:
    /// Writes the six values; keys written by others stay in the file.
    static void SaveData();
    /// Reads the six values in order, each stored at once; stops at the first that is missing or
    /// does not parse, keeping what was read, and then does not rewrite the file. A value outside
    /// its range (the sensitivity's steps, Level 0 to 3, an achievement 0 or 1) is taken as the
    /// nearest bound, with one log line. After a full read the values are written back.
    static void LoadData();

    /// The same on a given store (the scripts use the engine's).
    static void SaveData(eng::ISaveStore& store);
    static void LoadData(eng::ISaveStore& store);
    /// Loads the save, or creates it from the current values when there is none.
    static void LoadOrCreate(eng::ISaveStore& store);

    void awake() override;

    static constexpr const char* kRoot = "save.txt";
};
