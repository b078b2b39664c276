/*
 * Turns the registered renderers, lights and texts into a RenderFrame and draws it, followed by
 * the interface, to the window or an offscreen target. When a scene loads, its static meshes move
 * from the live list into the baked set or, failing that, into merged batches, so that they are
 * not drawn twice. On each frame render picks the target, and collect refills frame_ before the
 * scene and the debug lines are drawn from it. The flag bakedLight_ decides between probes with
 * occlusion tests and plain live lighting.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/ViewSettings.h"
#include "platform/core/VirtualInput.h"
#include "platform/core/StaticPieces.h"
#include "platform/render/BakedLight.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneLook.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/TextEngine.h"

namespace eng {

namespace {

// 3D texts are rasterised at this many pixels a line, whatever their size in the world.
constexpr int textPixelSize = 64;
// The frame time the world's resolution is fitted to.
constexpr float frameBudget = 1.0f / 60.0f;

// Fills the gap with the last element instead of shifting the rest, so the list's order is not
// kept. An item that is not in the list changes nothing.
template <class T>
void eraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

} // namespace

std::unique_ptr<RenderSystem> RenderSystem::create(Engine& engine, std::unique_ptr<Window> window, std::string& error) {
    std::unique_ptr<RenderSystem> system(new RenderSystem(engine, std::move(window)));
    bool gles = system->window_->isGles();
    if (!system->scene_.init(gles, error) || !system->ui_.init(gles, error) || !system->lines_.init(gles, error))
        return nullptr;
    system->quad_ = std::make_unique<GpuMesh>(Primitives::quad());
    system->rasterizer_ = [](std::string_view text, int pixelSize) -> std::shared_ptr<const ui::Bitmap> {
        return ui::TextEngine::shared().renderToBitmap(text, pixelSize);
    };
    return system;
}

// The path lookups hold the engine by reference, so it must outlive this system.
RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<Window> window)
    : engine_(engine),
      window_(std::move(window)),
      meshes_([&engine](const std::string& path) { return engine.resources().assetPath(path); }),
      textures_([&engine](const std::string& path) { return engine.resources().assetPath(path); }) {}

RenderSystem::~RenderSystem() = default;

// Drops what was derived from the scene's static objects. The lists of live renderers, lights and
// texts are left alone; those shrink through remove.
void RenderSystem::sceneUnloading(Scene&) {
    statics_.clear();
    baked_.clear();
    probes_ = {};
    bakedLight_ = false;
    bakedLights_.clear();
}

// Clears the previous scene's static data first, as both ways of building start from nothing. With
// mergeStatic off the bake is skipped as well, and the renderers stay in the live list. Otherwise
// merging is the fallback when the bake is switched off or loadBake returns false.
void RenderSystem::sceneLoaded(Scene& scene) {
    environment_ = SceneLook::read(scene.settings(), scene.name());
    sceneUnloading(scene);
    if (!engine_.config().mergeStatic) return;
    if (!useBake_ || !engine_.config().useBaked || !loadBake(scene)) mergeStatics(scene);
}

// Builds a key from the scene's static meshes and lights and accepts the baked files only if they
// read as current for it. Until both files have passed, the live lists are not touched, so after a
// false return mergeStatics can start from the full set.
bool RenderSystem::loadBake(Scene& scene) {
    // The collected objects may hold renderers that are not registered here; this set lets those
    // be passed over.
    std::unordered_set<const MeshRenderer*> running(renderers_.begin(), renderers_.end());
    std::vector<BakedStatics::Candidate> candidates;
    std::vector<std::uint64_t> keys;
    for (GameObject* o : StaticPieces::collect(scene)) {
        int index = 0;
        for (MeshRenderer* r : o->getComponents<MeshRenderer>()) {
            if (running.count(r) && StaticMeshBatch::mergeable(*r)) {
                glm::mat4 world = r->transform().localToWorld();
                keys.push_back(bakedPieceKey(o->path(), index, r->mesh, r->texture, r->color, r->emissive, &world[0][0]));
                candidates.push_back({r, keys.back()});
            }
            // Counts skipped renderers too, so a piece's key does not depend on whether its
            // neighbours on the same object take part.
            ++index;
        }
    }
    std::vector<LightItem> lights;
    for (const Light* l : lights_)
        if (!l->dynamic && l->intensity > 0.0f) lights.push_back(l->item());
    const std::uint64_t key = BakedLight::inputKey(keys, lights);

    const Resources& resources = engine_.resources();
    std::filesystem::path file = resources.bakedPath(scene.name(), BakedLight::kFile);
    BakedLight light;
    std::string reason;
    BakedFile::Status status = light.read(file, key, reason);
    // The probes are read only once the light file has passed, and `file` and `status` then move
    // on to them, so the warning below names the file that failed.
    if (status == BakedFile::Status::Current) {
        file = resources.bakedPath(scene.name(), LightProbes::kFile);
        status = probes_.read(file, key, reason);
    }
    if (status != BakedFile::Status::Current) {
        Log::warning("scene '" + scene.name() + "': baked file " + file.string() + " is " + BakedFile::describe(status) +
                     (status == BakedFile::Status::Missing ? "" : ": " + reason) + "; drawn with live light");
        probes_ = {};
        return false;
    }
    std::vector<MeshRenderer*> taken = baked_.build(std::move(light), candidates, textures_);
    std::unordered_set<const MeshRenderer*> drawn(taken.begin(), taken.end());
    // Only the renderers that the build took leave the live list; the remaining ones go on being
    // drawn singly and are lit by probes.
    renderers_.erase(std::remove_if(renderers_.begin(), renderers_.end(),
                                    [&](const MeshRenderer* r) { return drawn.count(r) > 0; }),
                     renderers_.end());
    // Must pick the same lights as the key above. Their light is already in the bake, and collect
    // leaves them out of the frame so that it is not added a second time.
    for (const Light* l : lights_)
        if (!l->dynamic && l->intensity > 0.0f) bakedLights_.push_back(l);
    bakedLight_ = true;
    Log::info("scene '" + scene.name() + "': " + std::to_string(taken.size()) + " static meshes drawn with baked light in " +
              std::to_string(baked_.meshCount()) + " meshes; " + std::to_string(renderers_.size()) + " lit by probes");
    return true;
}

void RenderSystem::mergeStatics(Scene& scene) {
    std::unordered_set<const MeshRenderer*> running(renderers_.begin(), renderers_.end());
    std::vector<StaticMeshBatch::Piece> pieces;
    for (GameObject* o : StaticPieces::collect(scene))
        for (MeshRenderer* r : o->getComponents<MeshRenderer>()) {
            if (!running.count(r) || !StaticMeshBatch::mergeable(*r)) continue;
            pieces.push_back({r, r->texture.empty() ? nullptr : textures_.get(r->texture)});
        }
    if (pieces.empty()) return;
    statics_.build(pieces, lights_);
    std::unordered_set<const MeshRenderer*> merged;
    // Unlike in loadBake, the whole list of pieces leaves the live list, so the batch has to draw
    // each piece it was given.
    for (const auto& p : pieces) merged.insert(p.renderer);
    renderers_.erase(std::remove_if(renderers_.begin(), renderers_.end(),
                                    [&](const MeshRenderer* r) { return merged.count(r) > 0; }),
                     renderers_.end());
    Log::info("scene '" + scene.name() + "': " + std::to_string(statics_.pieceCount()) +
              " static meshes merged into " + std::to_string(statics_.meshCount()) + "; " +
              std::to_string(renderers_.size()) + " drawn alone");
}

void RenderSystem::setTextRasterizer(TextRasterizer rasterizer) {
    rasterizer_ = std::move(rasterizer);
    // Resets the entries but keeps the keys, because the map is also the list of texts that
    // collect walks.
    for (auto& [text, entry] : texts_) entry = TextEntry{};  // drawn again with the new glyphs
}

void RenderSystem::add(MeshRenderer& renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) renderers_.push_back(&renderer);
}
// A static renderer has moved out of the live list, so the baked set and the merged batches are
// asked first, and the live list is searched only if neither held it.
void RenderSystem::remove(MeshRenderer& renderer) {
    if (!baked_.remove(renderer) && !statics_.remove(renderer)) eraseOne(renderers_, &renderer);
}
void RenderSystem::add(Light& light) {
    if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end()) lights_.push_back(&light);
}
// The light must leave both lists. A stale pointer in bakedLights_ could later match a new light
// made at the same address, which would then be missing from the frame.
void RenderSystem::remove(Light& light) {
    eraseOne(lights_, &light);
    bakedLights_.erase(std::remove(bakedLights_.begin(), bakedLights_.end(), &light), bakedLights_.end());
}
void RenderSystem::add(TextMesh& text) { texts_.try_emplace(&text); }
void RenderSystem::remove(TextMesh& text) { texts_.erase(&text); }

// Rebuilds frame_ from nothing. The size is the window's even when the world is drawn smaller, so
// the aspect ratio and the choice of coarser meshes do not shift with the render scale. Without a
// camera the frame holds only the environment, the brightness and a clear colour.
void RenderSystem::collect(glm::ivec2 size) {
    frame_.items.clear();
    frame_.lights.clear();
    frame_.environment = environment_;
    const ViewSettings* view = engine_.service<ViewSettings>();
    frame_.brightness = view ? view->brightness : 1.0f;
    Camera* camera = Camera::drawing(engine_.scene());
    frame_.camera = {};
    frame_.camera.clearColor = environment_.background;
    if (!camera) return;
    frame_.camera.view = camera->viewMatrix();
    frame_.camera.projection = camera->projectionMatrix(float(size.x) / float(std::max(size.y, 1)));
    frame_.camera.position = camera->transform().position();
    if (camera->hasClearColor) frame_.camera.clearColor = camera->clearColor;
    // The size in pixels of a metre one metre ahead.
    const float pixelsAtOneMetre = frame_.camera.projection[1][1] * 0.5f * static_cast<float>(size.y);
    occludedItems_ = 0;
    // The occluders must be drawn and finished before the loop below, which tests boxes against
    // the picture.
    if (bakedLight_) {
        occlusion_.begin(frame_.camera.projection * frame_.camera.view);
        baked_.drawOccluders(frame_.camera.position, occlusion_);
        occlusion_.finish();
    }

    for (MeshRenderer* r : renderers_) {
        // Looks a mesh up again when its name has changed, and also on each frame while there is
        // no model. A texture is looked up only when its name changes.
        if (r->resolvedMesh_ != r->mesh || !r->model_) {
            r->resolvedMesh_ = r->mesh;
            r->model_ = meshes_.get(r->mesh);
        }
        if (r->resolvedTexture_ != r->texture) {
            r->resolvedTexture_ = r->texture;
            r->texture_ = r->texture.empty() ? nullptr : textures_.get(r->texture);
        }
        if (!r->model_) continue;
        glm::mat4 world = r->transform().localToWorld();
        for (const GpuModel::Part& part : r->model_->parts) {
            DrawItem item;
            item.mesh = part.mesh.get();
            item.world = world;
            item.material.color = r->color * part.color;
            item.material.emissive = r->emissive + part.emissive;
            item.material.texture = r->texture_ ? r->texture_ : part.texture.get();
            // Without a bake or coarser versions nothing below needs the bounds, so the part is
            // added at once.
            if (!bakedLight_ && part.coarser.empty()) {
                frame_.items.push_back(item);
                continue;
            }
            BoundingSphere bounds = worldBounds(item.mesh->boundsMin(), item.mesh->boundsMax(), world);
            const glm::vec3& centre = bounds.centre;
            float away = glm::length(centre - frame_.camera.position) - bounds.radius;
            // The distance is measured to the sphere's near side: a radius of 2 with 20 between
            // gives 2 * 540 / 20 = 54 pixels. With the camera inside the sphere the distance is
            // zero or negative, and a huge size stands in for the division.
            item.mesh = part.meshFor(away > 0.0f ? bounds.radius * pixelsAtOneMetre / away : 1e9f);
            if (bakedLight_) {
                if (!baked_.visible(frame_.camera.position, centre)) continue;
                // The box around the sphere is larger than the part, so this can keep a part that
                // is really covered but does not drop one because of a loose bound.
                if (occlusion_.hidden(centre - bounds.radius, centre + bounds.radius)) {
                    ++occludedItems_;
                    continue;
                }
                item.material.lighting = Lighting::Probe;
                item.probe = probes_.sample(centre);
            }
            frame_.items.push_back(item);
        }
    }
    if (bakedLight_)
        baked_.collect(frame_.camera.position, frame_.items, &occlusion_);
    else
        statics_.collect(lights_, frame_.items);
    for (auto& [text, entry] : texts_) collectText(*text);
    // Without a bake the lights keep the order of lights_, so an index into one list fits the
    // other. With a bake only those outside bakedLights_ are sent, such as dynamic ones or one
    // that was at zero intensity when the scene loaded.
    for (Light* l : lights_)
        if (!bakedLight_ || std::find(bakedLights_.begin(), bakedLights_.end(), l) == bakedLights_.end())
            frame_.lights.push_back(l->item());
}

RenderSystem::TextEntry& RenderSystem::textEntry(TextMesh& text) {
    // The key is already there when collect calls this while walking the map, so nothing is
    // inserted during the walk.
    TextEntry& entry = texts_[&text];
    if (entry.rasterized && entry.text == text.text) return entry;
    entry = TextEntry{};
    entry.text = text.text;
    // Set before the outcome is known, so a text that could not be rasterised is not tried again
    // each frame, but only after its string or the rasteriser changes.
    entry.rasterized = true;
    std::shared_ptr<const ui::Bitmap> bitmap = rasterizer_ ? rasterizer_(text.text, textPixelSize) : nullptr;
    // The upload reads one byte a pixel, so the bitmap must have one channel and enough bytes.
    // Widening before the multiplication keeps a large product from overflowing int.
    if (bitmap && bitmap->width > 0 && bitmap->height > 0 && bitmap->channels == 1 &&
        bitmap->pixels.size() >= static_cast<std::size_t>(bitmap->width) * bitmap->height) {
        entry.texture = std::make_unique<Texture>();
        entry.texture->upload(Texture::Format::Alpha, bitmap->width, bitmap->height, bitmap->pixels.data());
        // Size in lines of text: a bitmap of 256 x 64 pixels becomes 4 x 1, and a characterSize of
        // 0.5 then makes it 2 x 0.5.
        entry.size = glm::vec2(bitmap->width, bitmap->height) / float(textPixelSize);
    }
    return entry;
}

void RenderSystem::collectText(TextMesh& text) {
    if (text.text.empty()) return;
    TextEntry& entry = textEntry(text);
    if (!entry.texture) return;
    glm::vec3 extent(entry.size * text.characterSize, 1.0f);
    DrawItem item;
    item.mesh = quad_.get();
    // The scale is applied before the text's own transform, so it stretches the unit quad along
    // the text's own axes.
    item.world = glm::scale(text.transform().localToWorld(), extent);
    item.material.color = text.color;
    item.material.texture = entry.texture.get();
    item.material.unlit = true;
    item.material.blend = true;
    frame_.items.push_back(item);
}

void RenderSystem::drawWorld(glm::ivec2 windowSize, glm::ivec2 size) {
    collect(windowSize);
    scene_.draw(frame_, size);
    if (debugView_) drawDebugLines();
}

void RenderSystem::drawDebugLines() {
    // Without a camera frame_ holds identity matrices, which would place the lines meaninglessly.
    if (!Camera::drawing(engine_.scene())) return;
    debugLines_.clear();
    for (const DebugSource& source : debugSources_) source(debugLines_);
    lines_.draw(debugLines_, frame_.camera.view, frame_.camera.projection);
}

// An overlay replaces the canvas completely, even when it returns null; then no interface is
// drawn.
void RenderSystem::drawInterface(glm::ivec2 size) {
    const ui::DrawList* list = nullptr;
    if (overlay_)
        list = overlay_();
    else if (auto* canvas = engine_.subsystem<ui::CanvasSystem>())
        list = &canvas->buildDrawList(glm::vec2(size));
    if (list) ui_.draw(*list, size);
}

Image RenderSystem::capture() {
    glm::ivec2 size = window_->drawableSize();
    RenderTarget target(size);
    target.bind();
    drawFrame(size);
    Image image = target.read();
    RenderTarget::bindWindow();
    return image;
}

void RenderSystem::drawFrame(glm::ivec2 size) {
    drawWorld(size, size);
    drawInterface(size);
}

// Only notes the request. The next render that has a visible window carries it out, and a second
// request before then replaces the path.
void RenderSystem::requestScreenshot(std::string pngPath) {
    screenshotPath_ = std::move(pngPath);
    screenshotDone_ = false;
    screenshotError_.clear();
}

void RenderSystem::render(Engine& engine) {
    if (const auto* input = engine.service<VirtualInput>(); input && input->wasPressed("F3")) debugView_ = !debugView_;
    bool wantVSync = engine.time().vSync;
    // Remembers what was asked, not what the driver granted, so a refusal is logged once per
    // change and not on each frame.
    if (wantVSync != vSyncAsked_) {
        vSyncAsked_ = wantVSync;
        if (!window_->setVSync(wantVSync)) Log::warning("the driver keeps its own vertical synchronisation");
    }
    auto now = std::chrono::steady_clock::now();
    if (lastRender_) scale_.update(std::chrono::duration<float>(now - *lastRender_).count(), frameBudget);
    // Updated before the return for a minimised window, so the time spent minimised does not later
    // count as one very long frame.
    lastRender_ = now;
    glm::ivec2 size = window_->drawableSize();
    if (size.x <= 0 || size.y <= 0) return;  // minimised
    // Drawn at full size whatever the render scale. The same picture is then copied to the window,
    // so the screen still gets its frame, and the request is marked done even if it failed, with
    // the reason in screenshotError_.
    if (screenshotPath_) {
        RenderTarget target(size);
        target.bind();
        drawFrame(size);
        Image image = target.read();
        if (!target.complete())
            screenshotError_ = "the offscreen framebuffer could not be made";
        else
            image.writePng(*screenshotPath_, screenshotError_);
        target.blitToWindow(size);
        screenshotPath_.reset();
        screenshotDone_ = true;
    } else if (renderScale() < 1.0f) {
        // Adding 0.5 rounds to the nearest pixel: 1366 * 0.875 = 1195.25 becomes 1195. The lower
        // bound of 1 keeps a tiny window from giving an empty target.
        glm::ivec2 reduced = glm::max(glm::ivec2(glm::vec2(size) * scale_.value() + 0.5f), glm::ivec2(1));
        // The target is kept between frames and remade only when its size changes.
        if (!reduced_ || reduced_->size() != reduced) reduced_ = std::make_unique<RenderTarget>(reduced);
        reduced_->bind();
        drawWorld(size, reduced);
        reduced_->blitToWindow(size);
        // Comes after the enlarged world has been copied to the window, so the interface is drawn
        // over it at full resolution.
        drawInterface(size);
    } else {
        RenderTarget::bindWindow();
        drawFrame(size);
    }
    window_->swap();
}

} // namespace eng
