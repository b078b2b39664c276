#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace eng {

/// The game's window with its OpenGL context: desktop GL 3.3 core where the driver has it,
/// otherwise OpenGL ES 3.0. Owns the SDL video, controller and event subsystems while it lives.
class Window {
public:
    struct Options {
        std::string title = "Window";
        int width = 1280;
        int height = 720;
        /// Not shown on screen (tests and screenshots draw into framebuffer objects).
        bool hidden = false;
        /// Accept SDL's offscreen and dummy video drivers, which SDL falls back to when there is
        /// no display. Windowed play refuses them so that it can say "no display".
        bool allowOffscreen = false;
        /// Only OpenGL ES 3.0, the context phones have.
        bool gles = false;
    };

    /// Opens a window and its context; null with the reason in `error` when there is no display
    /// or the driver offers neither GL 3.3 core nor GLES 3.0.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the drawable area in pixels.
    glm::ivec2 drawableSize() const;
    /// True when the context is OpenGL ES (shaders then take the "300 es" header).
    bool isGles() const { return gles_; }
    /// The GL_VERSION text of the context.
    const std::string& glVersion() const { return glVersion_; }

    /// Vertical synchronisation of buffer swaps; false if the driver refused.
    bool setVSync(bool on);
    bool vSync() const { return vSync_; }
    /// Switches between desktop full screen and the window (F11).
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    /// Keeps the mouse inside the window, or frees it.
    void setMouseGrab(bool grab);
    /// Shows the frame drawn into the default framebuffer.
    void swap();

    SDL_Window* sdl() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    bool vSync_ = false;
    bool fullscreen_ = false;
    std::string glVersion_;
};

} // namespace eng
