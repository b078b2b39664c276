#pragma once

namespace eng {

/// Hands back to the system memory that a windowed chapter holds but no longer uses, so that its
/// resident memory is what it draws and plays with:
/// - heap pages freed after a load (the scene file's parse, the baked files' read buffers, the
///   copies the first frame uploads) and by the shader compiles of the first frames, which the
///   allocator would otherwise keep;
/// - the code pages of the software renderer's shader compiler (libLLVM, some 50 MB), touched
///   while shaders compile and idle after: they stay in the system's file cache and are mapped
///   back on the next compile.
class MemoryRelease {
public:
    /// Frames between two releases once a scene has drawn its first frame (some 4 s).
    static constexpr int kPeriod = 240;

    /// Releases now, and again after the scene's first frame.
    void sceneLoaded();
    /// After each frame drawn.
    void frameDone();

    /// Both releases, at once.
    static void release();

private:
    int framesToNext_ = 0;  // 0: none due
};

} // namespace eng
