#pragma once

#include "platform/render/IScreenCapture.h"

namespace eng {

class RenderSystem;

/// The screenshot service of windowed runs, over the render system.
class ScreenCapture : public IScreenCapture {
public:
    explicit ScreenCapture(RenderSystem& render) : render_(render) {}
    bool captureNextFrame(const std::string& pngPath, std::string& error) override;
    bool captureFinished() const override;
    std::string captureError() const override;

private:
    RenderSystem& render_;
};

} // namespace eng
