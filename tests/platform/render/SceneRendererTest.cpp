/*
 * Draws small hand-made frames into an offscreen target of 160 by 120 pixels and judges single
 * pixels and the renderer's counts. SetUp builds the renderer, the target, one box mesh and a
 * frame with a camera at z = -5 looking along +z; the tests then add items and often lights, and
 * render() binds, draws and reads back. Many of them set the ambient light to one or zero, so that
 * colours come out exact or a dark pixel means no light. A last test opens its own OpenGL ES
 * window, apart from the fixture.
 */
#include "platform/render/SceneRenderer.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GlTestWindow.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/ViewMath.h"

namespace eng {
namespace {

constexpr glm::ivec2 size{160, 120};

class SceneRendererTest : public test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // Without a window there is no GL context, so nothing that needs one is created.
        if (!window) return;
        std::string error;
        ASSERT_TRUE(renderer.init(window->isGles(), error)) << error;
        target = std::make_unique<RenderTarget>(size);
        ASSERT_TRUE(target->complete());
        box = std::make_unique<GpuMesh>(Primitives::box());
        frame.camera = cameraAt({0.0f, 0.0f, -5.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        frame.environment.ambient = glm::vec3(0.1f);
    }

    static CameraView cameraAt(glm::vec3 position, glm::quat rotation) {
        CameraView view;
        view.view = ViewMath::view(position, rotation);
        view.projection = ViewMath::projection(60.0f, float(size.x) / size.y, 0.1f, 100.0f);
        view.position = position;
        view.clearColor = {0.0f, 0.0f, 1.0f, 1.0f};
        return view;
    }

    DrawItem boxAt(glm::vec3 position, glm::vec4 color, float scale = 1.0f) {
        DrawItem item;
        item.mesh = box.get();
        item.material.color = color;
        // The scale applies before the move, so the position stays in world units: scale 2 at z =
        // 3 spans z from 2 to 4.
        item.world = glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(scale));
        return item;
    }

    static LightItem sun(glm::vec3 direction) {
        LightItem light;
        light.type = LightType::Directional;
        // The way the light travels, not the way towards it: +z strikes the face the camera sees.
        light.direction = direction;
        return light;
    }

    Image render() {
        // draw() takes no target, so the one to read from must be bound first.
        target->bind();
        renderer.draw(frame, size);
        return target->read();
    }

    static glm::u8vec4 centre(const Image& image) { return image.at(size.x / 2, size.y / 2); }

    SceneRenderer renderer;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<GpuMesh> box;
    RenderFrame frame;
};

TEST_F(SceneRendererTest, aLitRedBoxAtTheCentreIsRedOnTheBackground) {
    frame.items.push_back(boxAt({0, 0, 0}, {1, 0, 0, 1}));
    frame.lights.push_back(sun({0.3f, -0.4f, 1.0f}));
    Image image = render();
    glm::u8vec4 c = centre(image);
    EXPECT_GT(c.r, 150);
    EXPECT_LT(c.g, c.r / 3);
    EXPECT_LT(c.b, c.r / 3);
    EXPECT_EQ(image.at(2, 2), glm::u8vec4(0, 0, 255, 255));
}

// A lone white instance at the origin reads constant attributes, one moved and coloured reads the
// instance arrays: the same mesh drawn both ways, in one frame and in turn, shows each right.
TEST_F(SceneRendererTest, aMeshShowsRightDrawnPlainAndPlacedInTheSameFrameAndInTurn) {
    frame.environment.ambient = glm::vec3(1.0f);
    DrawItem plain = boxAt({0, 0, 0}, {1, 1, 1, 1});
    DrawItem placed = boxAt({1.5f, 0, -1}, {1, 0, 0, 1});  // nearer: drawn first
    placed.material.lighting = Lighting::Probe;  // a batch of its own
    // The placed box's near face covers about columns 110 to 139 and the plain one's 68 to 92, so
    // neither sample touches the other box.
    const glm::ivec2 right{120, size.y / 2};
    const glm::u8vec4 white{255, 255, 255, 255}, red{255, 0, 0, 255}, background{0, 0, 255, 255};
    struct Case {
        std::vector<DrawItem> items;
        glm::u8vec4 atCentre, atRight;
    } cases[] = {{{placed, plain}, white, red}, {{plain}, white, background}, {{placed}, background, red}};
    // One renderer draws the cases in turn, so state left over from one frame would show in the
    // next.
    for (const Case& c : cases) {
        frame.items = c.items;
        Image image = render();
        EXPECT_EQ(centre(image), c.atCentre) << c.items.size() << " items";
        EXPECT_EQ(image.at(right.x, right.y), c.atRight) << c.items.size() << " items";
    }
}

// A box's faces come in the order +x, -x, +y, -y, +z, -z, six indices each; the camera sees -z.
TEST_F(SceneRendererTest, onlyTheGivenRunsOfAMeshsIndicesAreDrawn) {
    frame.environment.ambient = glm::vec3(1.0f);
    // Each pair is first index and count: 30 to 35 is the -z face, and 0 to 11 with 12 to 29 are
    // the other five.
    const std::vector<IndexRange> facingTheCamera{{30, 6}}, theOthers{{0, 12}, {12, 18}};
    DrawItem item = boxAt({0, 0, 0}, {1, 1, 1, 1});
    item.ranges = &facingTheCamera;
    frame.items = {item};
    EXPECT_EQ(centre(render()), glm::u8vec4(255, 255, 255, 255));
    item.ranges = &theOthers;
    frame.items = {item};
    // Without the near face the camera looks in at faces turned away, which are not drawn, so the
    // background shows.
    EXPECT_EQ(centre(render()), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(SceneRendererTest, aFaceTurnedFromTheLightGetsOnlyTheAmbientTerm) {
    frame.items.push_back(boxAt({0, 0, 0}, {1, 1, 1, 1}));
    frame.lights.push_back(sun({0, 0, 1}));
    int lit = centre(render()).r;
    // Light from behind gives the near face nothing; 255 * 0.1 is 25.5, so 20 to 31 passes.
    frame.lights[0].direction = {0, 0, -1};
    int dark = centre(render()).r;
    EXPECT_GT(lit, 200);
    EXPECT_NEAR(dark, 255 * 0.1, 6);  // ambient 0.1 of a white surface, displayed as authored
}

TEST_F(SceneRendererTest, theBoxInFrontHidesTheOneBehindWhicheverComesFirst) {
    frame.items.push_back(boxAt({0, 0, 3}, {0, 1, 0, 1}, 2.0f));
    frame.items.push_back(boxAt({0, 0, 0}, {1, 0, 0, 1}));
    frame.environment.ambient = glm::vec3(1.0f);
    glm::u8vec4 c = centre(render());
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.g, 40);
}

TEST_F(SceneRendererTest, aBoxSeenFromInsideShowsNothing) {
    // The box spans z from -7 to -3 with the camera in its middle, so each face shows its back.
    frame.items.push_back(boxAt({0, 0, -5}, {1, 0, 0, 1}, 4.0f));
    frame.lights.push_back(sun({0, 0, 1}));
    EXPECT_EQ(centre(render()), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(SceneRendererTest, theCameraLooksAlongItsForwardAndKeepsRightOnTheRight) {
    // Camera at the origin turned 90 degrees about y: forward is +x, right is -z.
    frame.camera = cameraAt({0, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    frame.items.push_back(boxAt({5, 0, 0}, {1, 0, 0, 1}));
    frame.items.push_back(boxAt({5, 0, -2}, {0, 1, 0, 1}));
    frame.environment.ambient = glm::vec3(1.0f);
    Image image = render();
    EXPECT_GT(centre(image).r, 200);
    // Column 120: the green box's near face starts 1.5 right of the axis at depth 4.5 and covers
    // about columns 115 to 138.
    glm::u8vec4 right = image.at(size.x * 3 / 4, size.y / 2);
    EXPECT_GT(right.g, 200);
    EXPECT_LT(right.r, 40);
}

TEST_F(SceneRendererTest, fogTurnsFarSurfacesIntoTheFogColour) {
    frame.items.push_back(boxAt({0, 0, 40}, {1, 0, 0, 1}, 10.0f));
    frame.lights.push_back(sun({0, 0, 1}));
    frame.environment.fog = {true, {0.0f, 1.0f, 0.0f}, 5.0f, 20.0f};
    glm::u8vec4 c = centre(render());
    EXPECT_LT(c.r, 10);
    EXPECT_GT(c.g, 245);
}

// Baked surfaces have a shader for each share of them the fog covers; each must show what the
// one formula gives: fog by the distance from the eye, not the depth, off the centre too.
TEST_F(SceneRendererTest, bakedSurfacesShowTheFogOfTheirDistanceFromTheEyeWhereverTheyStand) {
    frame.environment.ambient = glm::vec3(0.0f);
    frame.environment.fog = {true, {0.0f, 1.0f, 0.0f}, 30.0f, 50.0f};
    struct Case {
        glm::vec3 face;  // the middle of the face the camera sees
        float scale;
        float fog;       // the share of fog there
    };
    const glm::vec3 eye = frame.camera.position;
    // From the eye at z = -5 the first face is 40 away: (40 - 30) / 20 gives 0.5. The second has
    // the same depth but is 41.8 away, which gives 0.59, so fog by depth would fail there. The
    // last two lie before the start and beyond the end.
    for (const Case& c : {Case{{0, 0, 35}, 10.0f, 0.5f}, Case{{12, 0, 35}, 10.0f, (glm::length(glm::vec3(12, 0, 40)) - 30.0f) / 20.0f},
                          Case{{0, 0, 1.5f}, 1.0f, 0.0f}, Case{{0, 0, 95}, 10.0f, 1.0f}}) {
        frame.items.clear();
        // The box's centre goes half a size behind the face: a face at z = 35 with size 10 puts it
        // at 40.
        DrawItem item = boxAt(c.face + glm::vec3(0, 0, c.scale * 0.5f), {0, 0, 0, 1}, c.scale);
        item.material.emissive = {1.0f, 0.0f, 0.0f};
        item.material.lighting = Lighting::Baked;
        frame.items.push_back(item);
        glm::vec4 clip = frame.camera.projection * frame.camera.view * glm::vec4(c.face, 1.0f);
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        glm::ivec2 pixel = glm::ivec2((ndc * 0.5f + 0.5f) * glm::vec2(size));
        glm::u8vec4 shown = render().at(pixel.x, size.y - 1 - pixel.y);
        SCOPED_TRACE("a face " + std::to_string(glm::length(c.face - eye)) + " m away");
        // Mixing happens before the square root that turns light into display values: half fog
        // gives 255 * 0.707, about 180, in both red and green, not 128.
        EXPECT_NEAR(shown.r, 255.0f * std::sqrt(1.0f - c.fog), 2.0f);
        EXPECT_NEAR(shown.g, 255.0f * std::sqrt(c.fog), 2.0f);
        EXPECT_EQ(shown.b, 0);
    }
}

TEST_F(SceneRendererTest, pointLightsReachNoFurtherThanTheirRange) {
    frame.environment.ambient = glm::vec3(0.0f);
    frame.items.push_back(boxAt({0, 0, 0}, {1, 1, 1, 1}));
    LightItem lamp;
    lamp.type = LightType::Point;
    lamp.position = {0, 0, -2};
    lamp.range = 4.0f;
    lamp.intensity = 2.0f;
    frame.lights.push_back(lamp);
    EXPECT_GT(centre(render()).r, 100);
    frame.lights[0].range = 1.4f;  // the near face is 1.5 away
    // With no ambient light, an exact zero means that the range cuts the lamp off fully instead of
    // fading to near nothing.
    EXPECT_EQ(centre(render()).r, 0);
}

TEST_F(SceneRendererTest, aSpotLightsInsideItsConeWithASoftEdge) {
    frame.environment.ambient = glm::vec3(0.0f);
    frame.items.push_back(boxAt({0, 0, 0}, {1, 1, 1, 1}, 4.0f));  // a wall facing the camera at z = -2
    LightItem spot;
    spot.type = LightType::Spot;
    spot.position = {0, 0, -4};
    spot.direction = {0, 0, 1};
    spot.range = 10.0f;
    spot.spotAngle = 30.0f;  // reaches about 0.54 to either side of the axis on the wall
    frame.lights.push_back(spot);
    Image image = render();
    // Finds the red value of the pixel showing a world point; 0.5 - y * 0.5 turns upward y into
    // rows counted from the top.
    auto at = [&](glm::vec3 world) {
        glm::vec4 clip = frame.camera.projection * frame.camera.view * glm::vec4(world, 1.0f);
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return image.at(int((ndc.x * 0.5f + 0.5f) * size.x), int((0.5f - ndc.y * 0.5f) * size.y)).r;
    };
    int inside = at({0.0f, 0.0f, -2.0f});
    // From 2 away, 0.48 is about 13.5 degrees off the axis, just within the half angle of 15; 1.0
    // is about 26.6 degrees, outside.
    int edge = at({0.48f, 0.0f, -2.0f});
    int outside = at({1.0f, 0.0f, -2.0f});
    EXPECT_GT(inside, 150);
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, inside);
    EXPECT_EQ(outside, 0);
}

TEST_F(SceneRendererTest, emissiveAndUnlitSurfacesShowWithoutLights) {
    frame.environment.ambient = glm::vec3(0.0f);
    DrawItem glowing = boxAt({-1, 0, 0}, {0, 0, 0, 1});
    glowing.material.emissive = {1, 1, 0};
    DrawItem flat = boxAt({1, 0, 0}, {0, 1, 0, 1});
    flat.material.unlit = true;
    frame.items = {glowing, flat};
    Image image = render();
    glm::u8vec4 left = image.at(size.x / 2 - 20, size.y / 2);
    glm::u8vec4 right = image.at(size.x / 2 + 20, size.y / 2);
    EXPECT_EQ(left, glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(right, glm::u8vec4(0, 255, 0, 255));
}

TEST_F(SceneRendererTest, halfTransparentSurfacesBlendWithWhatLiesBehind) {
    frame.environment.ambient = glm::vec3(1.0f);
    DrawItem glass = boxAt({0, 0, -2}, {1, 0, 0, 0.5f});
    // The glass is listed first yet must be drawn after the opaque box: drawn before it, the red
    // or the green would be lost.
    frame.items = {glass, boxAt({0, 0, 2}, {0, 1, 0, 1})};
    glm::u8vec4 c = centre(render());
    EXPECT_GT(c.r, 100);
    EXPECT_GT(c.g, 100);
}

TEST_F(SceneRendererTest, texturedSurfacesShowTheirPictureUpright) {
    Image picture(1, 4);  // red over green
    for (int y = 0; y < 4; ++y) picture.set(0, y, y < 2 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 255));
    Texture texture;
    texture.upload(picture, Texture::Format::Color);
    GpuMesh quad(Primitives::quad());
    DrawItem item;
    item.mesh = &quad;
    item.material.texture = &texture;
    item.material.unlit = true;
    // At size 4 the quad covers about rows 18 to 102, so rows 30 and 90 fall well inside the red
    // and the green half, away from the blended border.
    item.world = glm::scale(glm::mat4(1.0f), glm::vec3(4.0f));
    frame.items.push_back(item);
    Image image = render();
    EXPECT_EQ(image.at(size.x / 2, size.y / 2 - 30), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.at(size.x / 2, size.y / 2 + 30), glm::u8vec4(0, 255, 0, 255));
}

TEST_F(SceneRendererTest, objectsSharingMeshAndLightsAreDrawnTogetherInTheirOwnColours) {
    frame.environment.ambient = glm::vec3(1.0f);
    for (int i = 0; i < 20; ++i) frame.items.push_back(boxAt({-2.0f + 0.2f * i, -1.5f, 2.0f}, {0, 0, 1, 1}, 0.1f));
    frame.items.push_back(boxAt({-1, 0, 0}, {1, 0, 0, 1}));
    frame.items.push_back(boxAt({1, 0, 0}, {0, 1, 0, 1}));
    Image image = render();
    EXPECT_EQ(renderer.stats().drawn, 22);
    // Items that differ in just colour, place and size still share one batch, here 22 of them.
    EXPECT_EQ(renderer.stats().batches, 1);
    EXPECT_EQ(image.at(size.x / 2 - 20, size.y / 2), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.at(size.x / 2 + 20, size.y / 2), glm::u8vec4(0, 255, 0, 255));
}

TEST_F(SceneRendererTest, objectsOutOfViewAreNotDrawn) {
    // The second box is behind the camera; the third is 50 to the side, where the view at depth 5
    // reaches about 3.8.
    frame.items = {boxAt({0, 0, 0}, {1, 0, 0, 1}), boxAt({0, 0, -20}, {1, 0, 0, 1}), boxAt({50, 0, 0}, {1, 0, 0, 1})};
    render();
    EXPECT_EQ(renderer.stats().drawn, 1);
    EXPECT_EQ(renderer.stats().culled, 2);
}

} // namespace
} // namespace eng

namespace eng {
namespace {

TEST(SceneRendererOnGles, theSameShadersBuildAndDrawOnOpenGlEs) {
    Window::Options options;
    options.width = 64;
    options.height = 64;
    options.hidden = true;
    options.allowOffscreen = true;
    options.gles = true;
    std::string error;
    std::unique_ptr<Window> window = Window::open(options, error);
    if (!window) return ::test::noDisplay("no GLES context: " + error);
    ASSERT_TRUE(window->isGles()) << window->glVersion();
    // Declared after window, like the target and mesh below, so that these are destroyed while the
    // GL context still exists.
    SceneRenderer renderer;
    ASSERT_TRUE(renderer.init(true, error)) << error;
    UiRenderer ui;
    // The interface shaders are just built here; nothing is drawn with them.
    ASSERT_TRUE(ui.init(true, error)) << error;
    RenderTarget target({64, 64});
    GpuMesh box(Primitives::box());
    RenderFrame frame;
    frame.camera.view = ViewMath::view({0, 0, -3}, glm::quat(1, 0, 0, 0));
    frame.camera.projection = ViewMath::projection(60.0f, 1.0f, 0.1f, 10.0f);
    frame.camera.position = {0, 0, -3};
    DrawItem item;
    item.mesh = &box;
    item.material.color = {1, 0, 0, 1};
    frame.items.push_back(item);
    LightItem sun;
    sun.type = LightType::Directional;
    sun.direction = {0, 0, 1};
    frame.lights.push_back(sun);
    target.bind();
    renderer.draw(frame, {64, 64});
    glm::u8vec4 c = target.read().at(32, 32);
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.g, c.r / 2);  // a highlight, but red
}

} // namespace
} // namespace eng
