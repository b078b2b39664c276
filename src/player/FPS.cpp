/*
 * Measures the frame rate inside onGui(), which counts down the window, adds the current frame's
 * rate and draws the label.
 */
#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Rect.h"

/// The frame-rate overlay: the lowest and highest rate of every 2 s, at the top left.
class FPS : public eng::Component {
public:
    eng::ui::Rect fpsRect = eng::ui::Rect::xywh(10.0f, 10.0f, 400.0f, 100.0f);
    float MinFPS = 9999.0f;
    float MaxFPS = 0.0f;
    float timeLeft = 2.0f;

    void start() override {
        // Lifts the display's limit, so that the figures show what the game can reach.
        engine().time().vSync = false;
        engine().time().targetFrameRate = 900;
        eng::Log::info("#" + engine().scene().name());
    }

    void onGui() override {
        float dt = engine().time().deltaTime;
        timeLeft -= dt;
        // The reset comes before the current frame is counted, so a new window starts with a real
        // rate instead of 9999 and 0.
        if (timeLeft < 0.0f) {
            timeLeft = 2.0f;
            MinFPS = 9999.0f;
            MaxFPS = 0.0f;
        }
        // A frame of zero length has no rate and would divide by zero. A frame of 0.016 s counts
        // as 62.
        if (dt > 0.0f) {
            float rate = std::nearbyint(1.0f / dt);  // halves to even
            MinFPS = std::fmin(MinFPS, rate);
            MaxFPS = std::fmax(MaxFPS, rate);
        }
        std::string label = "FPS Min:" + std::to_string(static_cast<int>(MinFPS)) +
                            " Max:" + std::to_string(static_cast<int>(MaxFPS));
        eng::ui::Gui::label(fpsRect, label, glm::vec4(1.0f), 30);
    }
};

ENG_REGISTER_COMPONENT(FPS)
