/*
 * Opens an SDL window with an OpenGL context, trying desktop GL before OpenGL ES, and wraps the
 * few window operations a frame loop needs. Opening goes through a display check, a
 * once-per-process SDL start, a loop that creates window and context together, and a version check
 * on the context obtained. A half-built window is cleaned up by its destructor on each failure
 * path, and the caller gets null with a reason.
 */
#include "platform/render/Window.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <epoxy/gl.h>

namespace eng {

namespace {

struct ContextFlavour {
    int profile;
    int major;
    int minor;
    bool gles;
};

// Tried in this order, so ES is reached only when the desktop context fails or the options ask for
// ES, which skips the first entry.
constexpr ContextFlavour flavours[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
};

// SDL's video and GL library stay up for the rest of the process once started. Unloading the GL
// driver would cost every later window (each test opens one) a reload, and would leave the
// driver's own unfreed memory in unloaded code, where the leak checker cannot tell whose it is.
bool startVideo(std::string& error) {
    static bool started = false;
    if (started) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = std::string("no OpenGL library: ") + SDL_GetError();
        // Balances the subsystem start above. As `started` is still false, a later call begins
        // again from nothing.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    started = true;
    return true;
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

bool isDisplaylessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

} // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    // Asked without a display, SDL's probing prints complaints of its own before it falls back.
    if (!options.allowOffscreen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (!startVideo(error)) return nullptr;
    std::unique_ptr<Window> window(new Window());
    // The driver's name is known only once video has started, so this second check catches what
    // the variables could not show, such as SDL_VIDEODRIVER set to "dummy".
    if (!options.allowOffscreen && isDisplaylessDriver(SDL_GetCurrentVideoDriver())) {
        error = "no display: SDL found no video device";
        return nullptr;
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Gathers one reason per failed attempt, joined by "; ", so the final error tells why each
    // flavour was turned down.
    std::string reasons;
    for (const ContextFlavour& f : flavours) {
        if (options.gles && !f.gles) continue;
        // SDL keeps these attributes between calls; without the reset, values from an earlier
        // attempt or window would carry over.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, f.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, f.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, f.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, flags);
        if (!window->window_) {
            reasons += std::string(reasons.empty() ? "" : "; ") + SDL_GetError();
            continue;
        }
        window->context_ = SDL_GL_CreateContext(window->window_);
        if (window->context_) {
            window->gles_ = f.gles;
            break;
        }
        reasons += std::string(reasons.empty() ? "" : "; ") + SDL_GetError();
        // The attributes shape the window as well as the context, so the next flavour needs a new
        // window. The pointer is cleared so that the destructor does not destroy this one a second
        // time.
        SDL_DestroyWindow(window->window_);
        window->window_ = nullptr;
    }
    if (!window->context_) {
        error = "no OpenGL 3.3 core or OpenGL ES 3.0 context: " + reasons;
        return nullptr;
    }
    // Asks the context itself, which SDL made current on creation, and replaces the value assumed
    // from the flavour.
    window->gles_ = !epoxy_is_desktop_gl();
    int version = epoxy_gl_version();
    // epoxy gives ten times the major version plus the minor: ES 3.0 is 30 and passes, desktop 3.2
    // is 32 and fails the second test.
    if (version < 30 || (!window->gles_ && version < 33)) {
        error = "OpenGL version too old: " + std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        return nullptr;
    }
    window->glVersion_ = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The result is ignored on purpose of the return value: a driver that refuses leaves vSync_
    // false and the window still opens.
    window->setVSync(true);
    return window;
}

Window::~Window() {
    // The context goes before the window it was created for. Either may be null when opening
    // stopped early.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

bool Window::setVSync(bool on) {
    bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    // After a refusal the last accepted setting stays, so vSync() does not report a mode the
    // driver turned down.
    vSync_ = ok ? on : vSync_;
    return ok;
}

void Window::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setMouseGrab(bool grab) {
    SDL_SetWindowGrab(window_, grab ? SDL_TRUE : SDL_FALSE);
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace eng
