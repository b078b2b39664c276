#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

/// A small depth picture of the big static surfaces in front of the camera, drawn on the CPU
/// each frame, so that what stands wholly behind them is not sent to the GPU at all. It errs on
/// the side of drawing: a box counts as hidden only when every pixel it may touch is covered by
/// a nearer surface across the pixel's whole area (the picture is shrunk by a pixel all round
/// after drawing), and nothing that reaches behind the camera's near plane is hidden. Faces turned
/// away from the camera hide nothing, as the renderer does not draw them (a camera inside a
/// static box sees out).
class OcclusionBuffer {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 90;

    /// Starts a picture for a camera's projection times view.
    void begin(const glm::mat4& viewProj);
    /// Draws a surface's triangle, world positions, facing as `Primitives::orientTriangles` winds
    /// them.
    void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    /// Ends the drawing; only then can boxes be tested.
    void finish();
    /// Whether a world box lies wholly beyond one side of the camera's view.
    bool outsideView(const glm::vec3& boxMin, const glm::vec3& boxMax) const;
    /// Whether a world box lies wholly behind what was drawn.
    bool hidden(const glm::vec3& boxMin, const glm::vec3& boxMax) const;

private:
    // A border of one pixel beyond the screen on each side, so that the shrinking sees past
    // its edges.
    static constexpr int kStride = kWidth + 2;
    static constexpr int kRows = kHeight + 2;

    glm::mat4 viewProj_{1.0f};
    bool ready_ = false;
    // The nearest surface's inverse depth (1 / w) at each pixel's centre; 0: none.
    std::vector<float> drawn_ = std::vector<float>(kStride * kRows, 0.0f);
    // The least over each pixel and its two neighbours in the row.
    std::vector<float> across_ = std::vector<float>(kStride * kRows, 0.0f);
    // The least over each pixel and its eight neighbours.
    std::vector<float> shrunk_ = std::vector<float>(kStride * kRows, 0.0f);

    /// Padded pixel coordinates of a point in front of the camera: the screen spans 1 to
    /// kWidth + 1 and pixel i's centre is at i + 0.5; z is the inverse depth.
    static glm::vec3 toScreen(const glm::vec4& clip);
    void rasterize(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c);
};

} // namespace eng
