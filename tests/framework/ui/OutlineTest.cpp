/*
 * Checks the outline twice: as geometry, by passing a quad through ModifyMesh, and as pixels, by
 * rendering offscreen.
 */
#include "framework/ui/effects/Outline.h"

#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace market {
namespace {

using OutlineTest = EngineTest;

TEST_F(OutlineTest, GrowsEachTriangleAndKeepsThePictureInPlace) {
  Mesh mesh{.texture = std::make_shared<Texture>()};
  mesh.AddQuad({{0, 0}, {20, 10}}, {{0.2f, 0.6f}, {0.4f, 0.4f}}, {});
  Build("<node><Outline width='5' color='#FF0000'/></node>").Get<Outline>()->ModifyMesh(mesh);

  ASSERT_EQ(mesh.vertices.size(), 6);
  for (const auto& [position, uv, color] : mesh.vertices) {
    EXPECT_THAT(position, IsAt(position.x > 10 ? 25 : -5, position.y > 5 ? 15 : -5));
    // The quad maps 20 units to 0.2 in u and 10 units to -0.2 in v. Pushing corners out by 5 must
    // follow those slopes, or the picture would stretch. The same slopes make the reach 0.05 and
    // 0.10.
    EXPECT_THAT(uv * 100, IsAt(20 + position.x, 60 - 2 * position.y));
  }
  ASSERT_EQ(mesh.outline.size(), 6);
  EXPECT_EQ(mesh.outline[5].uvBox, (Rect{{0.2f, 0.4f}, {0.4f, 0.6f}}));
  EXPECT_THAT(mesh.outline[5].reach * 100, IsAt(5, 10));
}

TEST_F(OutlineTest, TheShaderDrawsItAroundTheGraphic) {
  const Window window(Window::Offscreen{Stage::kDesignSize});
  Renderer renderer;
  Outline& outline = *Build("<image size='40' color='#0000FF'><Outline/></image>").Get<Outline>();
  renderer.Draw();
  outline.SetOutlineColor(Color::Hex(0xFF0000));
  outline.SetOutlineWidth(6);

  const Picture shot = renderer.Capture();
  // The image spans 340 to 380, so 379 is its last pixel and 385 the last of the 6 outline pixels.
  EXPECT_EQ(shot.At(379, 640), (Picture::Pixel{0, 0, 255, 255}));
  EXPECT_EQ(shot.At(385, 640), (Picture::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(shot.At(386, 640), shot.At(0, 0));
}

}  // namespace
}  // namespace market
