/*
 * Forwards screenshot requests and questions about their outcome to the render system, keeping no
 * state of its own; an empty path is refused before anything is requested.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/render/RenderSystem.h"

namespace eng {

bool ScreenCapture::captureNextFrame(const std::string& pngPath, std::string& error) {
    if (pngPath.empty()) {
        error = "no file named for the screenshot";
        return false;
    }
    render_.requestScreenshot(pngPath);
    return true;
}

bool ScreenCapture::captureFinished() const { return render_.screenshotDone(); }

std::string ScreenCapture::captureError() const { return render_.screenshotError(); }

} // namespace eng
