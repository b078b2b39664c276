#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng {
class AudioSource;
class GameObject;
} // namespace eng
namespace eng::ui {
class Button;
}

/// The menus' sound manager: the music loop, the short effects every menu plays, and the music
/// switch. The first one awake is `Instance` until it goes away.
class AudioManager : public eng::Component {
public:
    static AudioManager* Instance;

    eng::AudioSource* musicSource = nullptr;
    eng::AudioSource* sfxSource = nullptr;
    std::string Clike;       // the click of every menu button
    std::string openWindos;  // a pop-up opening
    std::string Spin;        // the wheel
    eng::ui::Button* ActiveMusic = nullptr;  // the music switch
    eng::GameObject* On = nullptr;           // shown while the music plays
    bool IsMusicOn = true;

    /// Plays a clip on the effect source, replacing what it played.
    void PlaySFX(const std::string& clip);
    void PlaySFXClicke();
    void PlayeOpenSound();
    void PlayeSpinSound();
    /// Plays a clip on the music source.
    void PlayMusic(const std::string& clip);
    /// The music switch: `IsMusicOn` flips; the music is muted exactly when it was false before,
    /// and `On` is shown exactly when it is false after.
    void activemUSIC();

    void awake() override;
    void start() override;
    void onDestroy() override;
};
