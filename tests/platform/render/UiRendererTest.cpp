/*
 * Draws lists of quads with a UiRenderer into an offscreen 64 by 48 target and checks single
 * pixels of the picture read back. A test fills `list` and calls draw(), which clears the target
 * to opaque black, so a pixel that no quad touches reads (0, 0, 0, 255). The list is kept between
 * draws: a second draw() repeats the same quads unless the test edits them first.
 */
#include "platform/render/UiRenderer.h"

#include <epoxy/gl.h>

#include "platform/render/GlTestWindow.h"
#include "platform/render/RenderTarget.h"

namespace eng {
namespace {

constexpr glm::ivec2 size{64, 48};

class UiRendererTest : public test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // Without a window, isGles() below would go through a null pointer.
        if (!window) return;
        std::string error;
        ASSERT_TRUE(ui.init(window->isGles(), error)) << error;
        target = std::make_unique<RenderTarget>(size);
    }

    Image draw() {
        // The clear acts on the bound framebuffer, so the target has to be bound first.
        target->bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ui.draw(list, size);
        return target->read();
    }

    static ui::Quad quad(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
        ui::Quad q;
        q.min = min;
        q.max = max;
        q.color = color;
        return q;
    }

    // `pixels` holds w * h * channels bytes, top row first: 8 for the 1 by 2 RGBA bitmap below, 2
    // for the 2 by 1 single-channel one.
    static std::shared_ptr<ui::Bitmap> bitmap(int w, int h, int channels, std::vector<std::uint8_t> pixels) {
        auto b = std::make_shared<ui::Bitmap>();
        b->width = w;
        b->height = h;
        b->channels = channels;
        b->pixels = std::move(pixels);
        return b;
    }

    UiRenderer ui;
    std::unique_ptr<RenderTarget> target;
    ui::DrawList list;
};

TEST_F(UiRendererTest, aQuadCoversItsRectInWindowPixelsFromTheTopLeft) {
    // The max corner is exclusive: x runs from 8 to 23 and y from 4 to 11, so (24, 11) and (8, 12)
    // stay black.
    list.quads.push_back(quad({8, 4}, {24, 12}, {1, 0, 0, 1}));
    Image image = draw();
    EXPECT_EQ(image.at(8, 4), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.at(23, 11), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.at(7, 4), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(image.at(24, 11), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(image.at(8, 12), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(UiRendererTest, laterQuadsBlendOverEarlierOnesByTheirAlpha) {
    list.quads.push_back(quad({0, 0}, {32, 32}, {1, 0, 0, 1}));
    // Half-transparent blue over red leaves 0.5 of each, or 127.5 of 255; the tolerance of 2
    // allows for rounding either way.
    list.quads.push_back(quad({0, 0}, {32, 32}, {0, 0, 1, 0.5f}));
    glm::u8vec4 c = draw().at(10, 10);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.b, 128, 2);
}

TEST_F(UiRendererTest, bitmapsAreSampledUprightAndTinted) {
    // Two rows: red on top, green below; uv (0,0) is the bitmap's top left.
    ui::Quad q = quad({0, 0}, {32, 32}, {1, 1, 1, 1});
    q.bitmap = bitmap(1, 2, 4, {255, 0, 0, 255, 0, 255, 0, 255});
    list.quads.push_back(q);
    Image image = draw();
    // Rows 2 and 29 lie far from the seam at row 16, where filtering could mix the two colours.
    EXPECT_EQ(image.at(16, 2), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.at(16, 29), glm::u8vec4(0, 255, 0, 255));
}

TEST_F(UiRendererTest, alphaOnlyBitmapsAreInkInTheQuadColour) {
    ui::Quad q = quad({0, 0}, {32, 32}, {0, 1, 0, 1});
    q.bitmap = bitmap(2, 1, 1, {255, 0});
    q.uvMin = {0.25f, 0.0f};
    q.uvMax = {0.25f, 1.0f};  // the middle of the inked texel only
    list.quads.push_back(q);
    EXPECT_EQ(draw().at(16, 16), glm::u8vec4(0, 255, 0, 255));
    // The second texel's centre is at u 0.75; its alpha of 0 lets the black background show.
    list.quads[0].uvMin.x = list.quads[0].uvMax.x = 0.75f;
    EXPECT_EQ(draw().at(16, 16), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(UiRendererTest, aChangedBitmapIsUploadedAgainAndAFreedOneIsForgotten) {
    auto pixels = bitmap(1, 1, 4, {255, 0, 0, 255});
    ui::Quad q = quad({0, 0}, {32, 32}, {1, 1, 1, 1});
    q.bitmap = pixels;
    list.quads.push_back(q);
    EXPECT_EQ(draw().at(4, 4), glm::u8vec4(255, 0, 0, 255));
    pixels->pixels = {0, 0, 255, 255};
    EXPECT_EQ(draw().at(4, 4), glm::u8vec4(255, 0, 0, 255));  // same version: kept
    // Editing the bytes in place is not noticed; the version has to change too. The new upload
    // replaces the old texture, so the count stays at 1.
    ++pixels->version;
    EXPECT_EQ(draw().at(4, 4), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(ui.textureCount(), 1u);
    // The list, `q` and `pixels` each share ownership, so all three must let go before the bitmap
    // is freed. The count is checked after one more draw.
    list.clear();
    q.bitmap.reset();
    pixels.reset();
    draw();
    EXPECT_EQ(ui.textureCount(), 0u);
}

} // namespace
} // namespace eng
