#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/render/BakedStatics.h"
#include "platform/render/Image.h"
#include "platform/render/LightProbes.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/OcclusionBuffer.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/StaticMeshBatch.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/DrawList.h"

namespace eng {

class Camera;
class Engine;
class Light;
class MeshRenderer;
class TextMesh;

/// Draws each frame into the window: the world as the drawing camera sees it (see
/// `Camera::drawing`), then the interface's draw list on top, then shows it. A machine too slow
/// for 60 frames a second gets the world at a lower resolution (see `RenderScale`); captures
/// and screenshots are always drawn in full. Mesh renderers,
/// lights and 3D texts register themselves while they run. The scene's settings give the
/// ambient light, fog and background (see `SceneLook`).
///
/// A scene with a bake draws its static pieces with their baked light (`BakedStatics`) and the
/// other meshes with the baked light probes (`LightProbes`) plus at most two dynamic lights: those
/// marked dynamic and those that came after the load. Without one, every light is live.
class RenderSystem : public Subsystem {
public:
    /// Where the interface's draw list of the frame comes from (null: nothing to draw). Without
    /// one, the interface's `ui::CanvasSystem` builds it, when the engine has one.
    using OverlaySource = std::function<const ui::DrawList*()>;
    /// Turns a text into an alpha-only picture at a size of `pixelSize` pixels a line.
    using TextRasterizer = std::function<std::shared_ptr<const ui::Bitmap>(std::string_view text, int pixelSize)>;

    /// Takes over the window; null with the reason when the shaders cannot be built.
    static std::unique_ptr<RenderSystem> create(Engine& engine, std::unique_ptr<Window> window, std::string& error);
    ~RenderSystem() override;

    void sceneUnloading(Scene& scene) override;
    /// Reads the scene's look and merges its static pieces (see `StaticMeshBatch`).
    void sceneLoaded(Scene& scene) override;
    /// Draws the frame, writes a requested screenshot, and shows the frame.
    void render(Engine& engine) override;

    /// Draws the current view into an offscreen picture of the window's size, without showing it.
    Image capture();
    /// Writes the next drawn frame to a PNG file.
    void requestScreenshot(std::string pngPath);
    /// True once the requested screenshot was written or failed.
    bool screenshotDone() const { return screenshotDone_; }
    /// Why the last screenshot failed; empty when it was written.
    const std::string& screenshotError() const { return screenshotError_; }

    void setOverlay(OverlaySource source) { overlay_ = std::move(source); }
    /// Gives 3D texts their glyphs (the interface's text engine unless replaced).
    void setTextRasterizer(TextRasterizer rasterizer);

    Window& window() { return *window_; }
    /// The scene's light and air, as read at its load (tests and tools may change it).
    Environment& environment() { return environment_; }
    /// Counts of the last drawn frame.
    const SceneRenderer::Stats& stats() const { return scene_.stats(); }
    /// Renderers merged into static meshes, and those meshes.
    std::size_t mergedRenderers() const { return statics_.pieceCount() + baked_.pieceCount(); }
    std::size_t mergedMeshes() const { return statics_.meshCount() + baked_.meshCount(); }
    /// Off: scenes loaded from now on are drawn with live light, as without a bake (to compare).
    void useBake(bool on) { useBake_ = on; }
    /// Whether the scene is drawn with its baked light.
    bool bakedLight() const { return bakedLight_; }
    /// The baked static meshes left out of the last frame as out of sight.
    int hiddenByVisibility() const { return baked_.hiddenLastFrame(); }
    /// Baked meshes, pieces of them and moving things left out of the last frame because nearer
    /// static faces hide them.
    int hiddenByOcclusion() const { return baked_.occludedLastFrame() + occludedItems_; }
    /// The fraction of the window's resolution the world is drawn at now.
    float renderScale() const { return adaptiveScale_ ? scale_.value() : 1.0f; }
    /// Off: the world is always drawn at the window's resolution, however slow (benchmarks).
    void setAdaptiveScale(bool on) { adaptiveScale_ = on; }

    /// Fills in lines of the debug view (colliders, the navigation mesh ...).
    using DebugSource = std::function<void(std::vector<DebugLine>&)>;
    void addDebugSource(DebugSource source) { debugSources_.push_back(std::move(source)); }
    /// The debug view draws the sources' lines over the world; F3 switches it.
    void setDebugView(bool on) { debugView_ = on; }
    bool debugView() const { return debugView_; }

    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    void add(Light& light);
    void remove(Light& light);
    void add(TextMesh& text);
    void remove(TextMesh& text);

private:
    struct TextEntry {
        std::string text;
        bool rasterized = false;
        std::unique_ptr<Texture> texture;  // null: nothing visible
        glm::vec2 size{0.0f};              // in line heights
    };

    RenderSystem(Engine& engine, std::unique_ptr<Window> window);

    Engine& engine_;
    std::unique_ptr<Window> window_;
    SceneRenderer scene_;
    UiRenderer ui_;
    LineRenderer lines_;
    std::vector<DebugSource> debugSources_;
    std::vector<DebugLine> debugLines_;
    bool debugView_ = false;
    MeshLibrary meshes_;
    TextureCache textures_;
    std::unique_ptr<GpuMesh> quad_;
    Environment environment_;
    OverlaySource overlay_;
    TextRasterizer rasterizer_;
    std::vector<MeshRenderer*> renderers_;
    StaticMeshBatch statics_;
    BakedStatics baked_;
    OcclusionBuffer occlusion_;
    int occludedItems_ = 0;
    LightProbes probes_;
    bool bakedLight_ = false;
    bool useBake_ = true;
    std::vector<const Light*> bakedLights_;  // drawn from the bake, not live
    std::vector<Light*> lights_;
    std::unordered_map<TextMesh*, TextEntry> texts_;
    RenderFrame frame_;
    std::optional<std::string> screenshotPath_;
    bool screenshotDone_ = false;
    std::string screenshotError_;
    bool vSyncAsked_ = true;
    RenderScale scale_;
    bool adaptiveScale_ = true;
    std::optional<std::chrono::steady_clock::time_point> lastRender_;
    std::unique_ptr<RenderTarget> reduced_;

    void drawFrame(glm::ivec2 size);
    /// The world seen with the window's shape, into the bound framebuffer of `size`.
    void drawWorld(glm::ivec2 windowSize, glm::ivec2 size);
    void drawInterface(glm::ivec2 size);
    void drawDebugLines();
    void collect(glm::ivec2 size);
    void mergeStatics(Scene& scene);
    /// Draws the scene from its bake when it has one; false (with the reason logged) if not.
    bool loadBake(Scene& scene);
    void collectText(TextMesh& text);
    TextEntry& textEntry(TextMesh& text);
};

} // namespace eng
