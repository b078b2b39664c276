#include "platform/render/MeshLibrary.h"

#include <gtest/gtest.h>

#include "platform/render/GlTestWindow.h"

namespace eng {
namespace {

using MeshLibraryTest = test::GlTest;

// Under half a pixel of difference on the outline, a round shape drawn small has fewer triangles.
TEST_F(MeshLibraryTest, roundShapesDrawnSmallTakeCoarserMeshesOthersKeepTheirOwn) {
    MeshLibrary library([](const std::string& path) { return std::filesystem::path(path); });
    for (const char* round : {"sphere", "cylinder", "capsule"}) {
        const GpuModel::Part& part = library.get(round)->parts.at(0);
        int tiny = part.meshFor(3.0f)->indexCount(), small = part.meshFor(10.0f)->indexCount();
        EXPECT_LT(tiny, small) << round;
        EXPECT_LT(small, part.meshFor(20.0f)->indexCount()) << round;
        EXPECT_EQ(part.meshFor(1000.0f), part.mesh.get()) << round;
    }
    const GpuModel::Part& box = library.get("box")->parts.at(0);
    EXPECT_EQ(box.meshFor(1.0f), box.mesh.get());
}

} // namespace
} // namespace eng
