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
///
/// Both go after each load and the first frame that follows, the heap every `kPeriod` frames,
/// and the compiler's code whenever the resident file pages grew by `kCodeGrowthMb` since
/// (a shader compiled: told apart from the heap's own ups and downs, which are no file's).
class MemoryRelease {
public:
    /// Frames between two heap releases once a scene has drawn its first frame (some 4 s).
    static constexpr int kPeriod = 240;
    static constexpr double kCodeGrowthMb = 8.0;

    void sceneLoaded();
    /// After each frame drawn; reads the resident memory (a few microseconds).
    void frameDone();

private:
    int framesToNext_ = 0;   // 0: none due
    double fileAfter_ = 0.0;  // resident file megabytes after the last release of the code

    void releaseAll();
    void releaseCode();
};

} // namespace eng
