/*
 * Draws small scenes into an offscreen window and compares pixels, draw calls and logged errors
 * with what is expected. A scene is built from markup over sprites defined in memory, captured as
 * a Picture and looked up by canvas position or counted by exact colour. Later tests hold a
 * patching renderer, which goes on from its last frame through Prepare and Submit, against a whole
 * frame from Capture, and want identical pixels. Prepare comes first and tells whether anything
 * that shows has changed.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/app/Window.h"
#include "engine/assets/Files.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"
#include "support/TextTest.h"

namespace market {
namespace {

using Pixel = Picture::Pixel;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

MATCHER_P3(LooksLike, r, g, b, "") {
  return std::abs(arg[0] - r) <= 2 && std::abs(arg[1] - g) <= 2 && std::abs(arg[2] - b) <= 2;
}

// Clears the alpha of the first four vertices, which are the corners of the first character. The
// mesh must have at least that many.
struct HideFirstCharacter : MeshEffect {
  void ModifyMesh(Mesh& mesh) override {
    for (int i = 0; i < 4; ++i) mesh.vertices[i].color.a = 0;
  }
};

class RendererTest : public TextTest {
 protected:
  // "Test/<name>", whose upper and lower halves have these colours.
  std::shared_ptr<Texture> DefineSprite(const std::string& name, Pixel upper, Pixel lower, int side = 8) {
    auto texture = std::make_shared<Texture>(Texture{side, side});
    for (int i = 0; i < side * side; ++i) {
      const Pixel& pixel = i < side * side / 2 ? upper : lower;
      texture->pixels.insert(texture->pixels.end(), pixel.begin(), pixel.end());
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    // 40 units wide and high whatever the texture holds, so side changes the number of texels but
    // not the size drawn.
    sprite->size = {40, 40};
    assets[Format("{0}Test/{1}", kSpriteFolder, name)] = sprite;
    return texture;
  }

  void Draw(std::string_view nodes) {
    // The white image over the whole canvas is the ground that translucent colours are blended
    // with.
    Build(Format("<image anchor='fill'>{0}</image>", nodes));
    shot = renderer.Capture();
  }

  Pixel At(float x, float y) const {
    // Canvas positions count from the middle with y upwards, so {0, 10} lies in the upper half.
    const Vec2 pixel = stage.CanvasToWindow({x, y});
    return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  auto Count(Pixel pixel) const { return std::count(shot.pixels.begin(), shot.pixels.end(), pixel); }

  TempFolder folder;
  // Declared before the renderer, so that the window is there first and outlives it.
  Window window{Window::Offscreen{.size = Stage::kDesignSize, .showsPixels = true}};
  Renderer renderer;
  Picture shot;
};

TEST_F(RendererTest, DrawsSpritesUprightWithOpacityGreyAndClip) {
  DefineSprite("Flag", kRed, {0, 0, 128, 128});
  Draw(R"(
    <image sprite="Test/Flag"/>
    <node opacity="0.5" pos="100 0"><image size="40" color="#000000"/></node>
    <node grey="true" pos="200 0"><image sprite="Test/Flag"/><image size="40" pos="0 100" color="#FF0000"/></node>
    <node clip="true" size="50 30" pos="-200 0"><image size="300" rotation="30" color="#00FF00"/></node>)");

  EXPECT_EQ(At(0, 10), kRed);
  // Half transparent blue, (0, 0, 128) with alpha 128, lets 127 of the white through: (127, 127,
  // 255).
  EXPECT_THAT(At(0, -10), LooksLike(127, 127, 255));
  EXPECT_THAT(At(100, 0), LooksLike(127, 127, 127));
  EXPECT_THAT(At(200, 10), LooksLike(111, 105, 99));
  EXPECT_THAT(At(200, 100), LooksLike(111, 105, 99));
  // The window has the size of the canvas, so the clip leaves exactly 50 by 30 pixels of a square
  // that is turned but still covers it.
  EXPECT_EQ(Count(kGreen), 50 * 30);
}

TEST_F(RendererTest, KeepsEverythingOutOfTheSideBarsAndSavesWhatItDraws) {
  // The canvas of 720 by 1280 shrinks by half to fit the height, to 360 by 640, which leaves bars
  // of (600 - 360) / 2 = 120 at the sides.
  stage.Resize({600, 640});
  Build("<image size='5000'/>");
  EXPECT_EQ(renderer.SavePng(folder / "shot.png"), 1);
  shot = Picture::Load(folder / "shot.png");
  EXPECT_EQ(shot.width, 600);
  EXPECT_EQ(Count(kWhite), 360 * 640);
  EXPECT_EQ(shot.At(120, 0), kWhite);
  EXPECT_THROW(renderer.SavePng(folder / "absent/shot.png"), std::runtime_error);
}

TEST_F(RendererTest, SharesDrawCallsWithoutChangingWhatLiesOnTop) {
  DefineSprite("Red", kRed, kRed);
  DefineSprite("Blue", kBlue, kBlue);
  Draw(R"(
    <node size="700 620" clip="true">
      <Grid columns="10" spacing="10"/>
      <repeat var="n" in="1..100">
        <image sprite="Test/Red" size="60"><image sprite="Test/Blue"/><text fontsize="18">${n}</text></image>
      </repeat>
    </node>
    <image sprite="Test/Blue" pos="3000 0" grey="true"/>)");
  // The pictures with the white beneath them, and the glyphs.
  EXPECT_EQ(renderer.Draw(), 2);

  Build("<image sprite='Test/Red' size='720 1280'/>");
  shot = renderer.Capture();
  // Exact red up to the border shows that nothing beside the picture in the atlas is filtered in.
  EXPECT_EQ(Count(kRed), 720 * 1280);
}

// A veil between pictures, and a greyed plain colour, take no call of their own.
TEST_F(RendererTest, PlainColoursShareThePicturesDrawCalls) {
  DefineSprite("Red", kRed, kRed);
  DefineSprite("Blue", kBlue, kBlue);
  Draw(R"(
    <image sprite="Test/Red" size="300"/>
    <image size="400" color="#3A180866"/>
    <image sprite="Test/Blue" size="100" rotation="10"/>
    <node grey="true"><image size="50" pos="0 100" color="#00FF00"/></node>)");
  EXPECT_EQ(renderer.Draw(), 1);
  // The veil has alpha 0x66, or 0.4. Over red: 58 * 0.4 + 255 * 0.6 = 176, 24 * 0.4 = 10, 8 * 0.4
  // = 3; over white the other two channels gain 153 as well.
  EXPECT_EQ(At(100, -100), (Pixel{176, 10, 3, 255}));
  EXPECT_EQ(At(180, 0), (Pixel{176, 163, 156, 255}));
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_THAT(At(0, 100), LooksLike(173, 165, 154));
}

TEST_F(RendererTest, OutlinesNeverCoverAFillAndVanishWithTheirCharacter) {
  Text& text = BuildText("fontsize='60' color='#FF0000' outline='#0000FF' stroke='2'", "国国");
  shot = renderer.Capture();
  const auto fill = Count(kRed);
  text.node().Destroy();

  // Outlines this wide reach across the neighbouring character. The count of red pixels stays that
  // of the thin outline if they lie beneath both fills.
  Text& bold = BuildText("fontsize='60' color='#FF0000' outline='#0000FF' stroke='40'", "国国");
  shot = renderer.Capture();
  EXPECT_EQ(Count(kRed), fill);
  EXPECT_EQ(At(-70, 0), kBlue);
  EXPECT_NE(At(-73, 43), kBlue) << "corners are round";

  // Both characters are alike, so hiding one must halve the red exactly and take its outline
  // along.
  bold.node().Add<HideFirstCharacter>();
  bold.MarkDirty();
  shot = renderer.Capture();
  EXPECT_EQ(Count(kRed), fill / 2);
  EXPECT_NE(At(-70, 0), kBlue);
  EXPECT_EQ(At(70, 0), kBlue);
}

TEST_F(RendererTest, TextSurvivesAFullGlyphAtlas) {
  BuildText("fontsize='40' pos='0 500'", "旬旬旺");
  const Picture before = renderer.Capture();

  Text& flood = BuildText("fontsize='250' color='#00000000'", "");
  DrawList list;
  // Three new characters a round at a large size fill the atlas until its generation changes;
  // building the list is enough to place them. The flood is wholly transparent, so the picture
  // must stay the same although the glyphs of the first text have to be placed anew.
  for (char32_t character = U'国'; fonts.Atlas().Generation() == 0; character += 3) {
    flood.SetText(EncodeUtf8(std::u32string{character, character + 1, character + 2}));
    list.Build();
  }
  EXPECT_TRUE(renderer.Capture().pixels == before.pixels);
}

TEST_F(RendererTest, LeavesOutWhatIsCoveredWithoutChangingAPixel) {
  const auto frame = DefineSprite("Frame", kRed, {0, 0, 128, 128});
  DefineSprite("Hidden", kGreen, kGreen);
  Draw(R"(
    <image sprite="Test/Hidden" size="50" pos="0 150" grey="true"/>
    <image size="500" rotation="20" color="#00FF00"/>
    <image sprite="Test/Frame" size="301.3 600.7" pos="0.3 0.4"/>
    <image sprite="Test/Frame" size="300" pos="100 -300" opacity="0.9"/>)");
  const int plainCalls = renderer.Draw();

  // The upper 3 of 8 rows are solid. The fourth is opaque too but is filtered into the translucent
  // rows below it. On the canvas the solid part runs from about 300 down to 75 and hides the
  // picture that lies between 175 and 125.
  frame->solid = {{0, 0}, {1, 3.0f / 8}};
  // The texture changed behind the images' backs, so they have to be told.
  for (Image* image : Stage::Root().GetAllBelow<Image>()) image->MarkDirty();
  EXPECT_TRUE(renderer.Capture().pixels == shot.pixels);
  EXPECT_LT(renderer.Draw(), plainCalls);
}

TEST_F(RendererTest, DrawsMorePicturesThanTheAtlasHoldsInTurnOrAtOnce) {
  const Pixel colours[] = {kRed, kGreen, kBlue};
  std::vector<Node*> nodes;
  for (int i = 0; i < 3; ++i) {
    DefineSprite(Format("Big{0}", i), colours[i], colours[i], 1400);
    nodes.push_back(
        &Build(Format("<image sprite='Test/Big{0}' size='1400' pos='{1} 0' active='false'/>", i, i * 100 + 600)));
  }
  // A plain colour comes from the atlas too, however often it is emptied.
  Build("<image size='40' pos='-300 500' color='#00FF00'/>");
  const auto expectShown = [&](std::vector<int> shown) {
    for (int i = 0; i < 3; ++i) nodes[i]->SetActive(std::count(shown.begin(), shown.end(), i) > 0);
    shot = renderer.Capture();
    EXPECT_EQ(At(-300, 500), kGreen);
    // Picture i begins at i * 100 + 600 - 700, and the next one covers it from 100 further on;
    // this looks at its first column.
    for (const int i : shown) EXPECT_EQ(At(i * 100.0f - 100, 0), colours[i]) << i;
  };
  for (const int i : {0, 1, 2, 0, 1}) expectShown({i});
  EXPECT_EQ(renderer.Draw(), 1);
  expectShown({0, 1, 2});
  // The three don't fit into the atlas together, so the frame takes a second call.
  EXPECT_EQ(renderer.Draw(), 2);
  expectShown({2});
}

TEST_F(RendererTest, AMuchReducedPictureKeepsTheWeightOfItsThinLines) {
  auto& bytes = DefineSprite("Lines", kRed, kRed, 240)->pixels;
  // Black out one column in six. With 240 texels on 40 pixels, each pixel covers one black and
  // five red columns, 255 * 5 / 6 = 212; sampling single texels would give 0 or 255.
  for (std::size_t red = 0; red < bytes.size(); red += 4 * 6) bytes[red] = 0;
  Draw("<image sprite='Test/Lines' size='40'/>");
  int sum = 0;
  for (float x = -15; x < 15; ++x) sum += At(x, 0)[0];
  EXPECT_NEAR(sum / 30, 255 * 5 / 6, 20);
}

// What the window shows: its GL picture, which an offscreen one keeps from frame to frame, or else its own image.
Picture WindowPicture(Renderer::Copy copy, int width, int height) {
  Picture picture{width, height, std::vector<Pixel>(width * height)};
  if (copy == Renderer::Copy::Nothing) {
    const SDL_Surface& image = *SDL_GetWindowSurface(SDL_GL_GetCurrentWindow());
    EXPECT_EQ(image.w, width);
    for (int y = 0; y < std::min(height, image.h); ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image.pixels) + y * image.pitch);
      for (int x = 0; x < std::min(width, image.w); ++x) {
        Pixel& p = picture.pixels[y * width + x];
        SDL_GetRGBA(row[x], image.format, &p[0], &p[1], &p[2], &p[3]);
      }
    }
    return picture;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL hands over the bottom row first, while a Picture begins at the top.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(picture.pixels.begin() + y * width, picture.pixels.begin() + (y + 1) * width,
                     picture.pixels.begin() + (height - 1 - y) * width);
  }
  return picture;
}

// For a window that forgets its picture, for one that keeps it, to which only the changes are copied, and for one that
// is given the changed pixels to show itself, and the whole picture again once it has lost it.
TEST_F(RendererTest, DrawingOnlyTheChangesGivesTheSamePicture) {
  DefineSprite("Red", kRed, kRed);
  DefineSprite("Blue", kBlue, kBlue);
  for (const Renderer::Copy copy : {Renderer::Copy::Whole, Renderer::Copy::Changes, Renderer::Copy::Nothing}) {
    const int mode = static_cast<int>(copy);
    if (copy == Renderer::Copy::Nothing) {
      ASSERT_EQ(window.CanvasCopy(), copy) << "the window has no image of its own";
    }
    Renderer patcher(copy);
    const auto present = [&] {
      if (copy == Renderer::Copy::Nothing) window.Present(patcher);
    };
    Node& root = Build(R"(<node anchor="fill">
      <image name="Veil" size="500" color="#00FF0080"/>
      <image name="Mover" sprite="Test/Red" pos="-200 0"/>
      <text name="Label" fontsize="40" pos="-190 10">1</text>
      <image name="Hidden" sprite="Test/Red" pos="0 400"/>
      <image name="Spare" sprite="Test/Blue" active="false"/>
      <image name="Cover" size="300" pos="0 400"/>
      <image name="Far" sprite="Test/Blue" pos="250 -500"/></node>)");
    Node &mover = root.Find("Mover"), &hidden = root.Find("Hidden");
    // Applied in turn to the scene that the one before left behind, so the order matters: the
    // mover can be destroyed only after its last use.
    const Action changes[] = {[&] { mover.SetX(-180); },
                              [&] { mover.SetY(20), root.Find("Far").SetX(260); },
                              [&] { mover.BringToFront(); },
                              [&] { mover.SetOpacity(0.5f); },
                              [&] { mover.SetGrey(true); },
                              [&] { mover.Get<Image>()->SetSprite(root.Find<Image>("Spare").GetSprite()); },
                              [&] { root.Find<Text>("Label").SetText("7"); },
                              [&] { mover.Destroy(); },
                              [&] { root.Find("Cover").SetActive(false); }};
    patcher.Capture();
    present();
    // Hidden lies wholly under the opaque Cover, so moving it changes nothing that shows.
    hidden.SetX(10);
    EXPECT_FALSE(patcher.Prepare());

    for (const Action& change : changes) {
      change();
      ASSERT_TRUE(patcher.Prepare()) << &change - changes;
      patcher.Submit();
      present();
      // Taken before Capture, which draws the whole frame anew.
      const Picture patched = patcher.LastFrame();
      EXPECT_TRUE(WindowPicture(copy, patched.width, patched.height).pixels == patched.pixels)
          << mode << " " << &change - changes;
      EXPECT_TRUE(patched.pixels == patcher.Capture().pixels) << mode << " " << &change - changes;
    }

    if (copy == Renderer::Copy::Nothing) {
      SDL_Surface* image = SDL_GetWindowSurface(SDL_GL_GetCurrentWindow());
      // Wipe the image and report it as exposed, as if the window system had lost it. The scene
      // itself has not changed, so Prepare finds nothing, yet Submit and Present must bring back
      // the whole picture.
      SDL_FillRect(image, nullptr, 0);
      SDL_Event exposed{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}};
      SDL_PushEvent(&exposed);
      EXPECT_TRUE(window.Pump().exposed);
      EXPECT_FALSE(patcher.Prepare());
      patcher.Submit();
      present();
      const Picture whole = patcher.LastFrame();
      EXPECT_TRUE(WindowPicture(copy, whole.width, whole.height).pixels == whole.pixels) << "exposed";
    }
    root.Destroy();
  }
}

// Pictures turned, scaled and placed between pixels are cut only where a whole frame cuts them, so the edges of what
// changed leave no seam in them; and a frame that changes all over keeps to a few draw calls.
TEST_F(RendererTest, APatchHasThePixelsOfAWholeFrame) {
  const auto noise = DefineSprite("Noise", kRed, kRed, 64);
  for (std::size_t i = 0; i < noise->pixels.size(); ++i) {
    // Noise, so that even a small shift or seam shows; with alpha 255 throughout, it may be
    // declared solid below.
    noise->pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 97 % 251);
  }
  noise->solid = {{0, 0}, {1, 1}};
  Renderer patcher;
  Node& root = Build(R"(<node anchor="fill">
    <image sprite="Test/Noise" size="700" rotation="7.3" pos="3.3 -1.7"/>
    <image sprite="Test/Noise" size="611.7 513.1" pos="-0.45 0.3" opacity="0.6"/>
    <node clip="true" size="333.3 401.7" pos="10.2 -20.6"><image sprite="Test/Noise" size="900" rotation="-3"/></node>
    <node name="Movers"/>
    <image name="Lid" sprite="Test/Noise" size="230.5" pos="-150.2 -290.7" rotation="0.6"/></node>)");
  Node& movers = root.Find("Movers");
  const TemplatePtr mover = Define("Mover", R"(<node><image size="10" color="#FFFFFF"/>
    <image sprite="Test/Noise" size="12" pos="14 0"/><text fontsize="16" pos="0 16">8</text></node>)");
  for (int i = 0; i < 20; ++i) mover->Instantiate(movers);
  // What lies under the few movers is kept from their second frame on.
  DrawList list;
  // A list apart from the renderers follows the same frames, so that the patches can be inspected.
  // It needs a whole build first to compare with.
  list.Build();
  patcher.Capture();
  int overUnderlay = 0;
  float notCopied = 0;
  for (int step = 0; step < 12; ++step) {
    // An opaque picture that turns over the movers: the copy from the underlay leaves out what it hides.
    root.Find("Lid").SetRotation(1.7f * static_cast<float>(step + 1));
    // A few at first, then so many that the frame would take more draw calls than it may.
    for (int i = step < 6 ? 10 : 0; i < (step < 6 ? 13 : 20); ++i) {
      const auto at = [&](int slot, float gap) {
        return static_cast<float>(slot) * gap + 3.7f * static_cast<float>(step);
      };
      // Five columns and four rows, moved by 3.7 a step to fall between pixels. Mover 12 in step
      // 2: x = 2 * 140 + 7.4 - 300 = -12.6, y = 2 * 280 + 7.4 - 560 = 7.4.
      movers.Children()[i]->SetPosition({at(i % 5, 140) - 300, at(i / 5, 280) - 560});
    }
    // Changes a large picture below the movers, so anything kept from beneath them is out of date.
    if (step == 6) root.Children()[1]->SetOpacity(0.5f);
    ASSERT_TRUE(patcher.Prepare());
    EXPECT_LE(patcher.Submit(), 30) << step;
    EXPECT_TRUE(patcher.LastFrame().pixels == renderer.Capture().pixels) << step;
    list.Build(DrawList::Extent::Changes);
    for (const DrawList::Patch& patch : list.Patches()) {
      if (patch.region.Plain()) continue;
      ++overUnderlay;
      notCopied += patch.region.rect.Area();
      for (const Rect& copied : patch.copied) notCopied -= copied.Area();
    }
  }
  // Equal pixels alone would not show that underlays were used and that parts were left out of the
  // copies.
  EXPECT_GT(overUnderlay, 0);
  EXPECT_GT(notCopied, 0);
  root.Destroy();
}

// A picture that turns changes nothing where its texture is wholly transparent, nor near there, reduced or not.
TEST_F(RendererTest, APictureThatTurnsDrawsNothingAgainOverItsTransparentMargins) {
  constexpr int kSide = 64, kMargin = 16;
  const auto framed = DefineSprite("Framed", kRed, kRed, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool inside = std::min({x, y, kSide - 1 - x, kSide - 1 - y}) >= kMargin;
      for (int channel = 0; channel < 4; ++channel) {
        // The same value in all four channels keeps every colour within its alpha, as
        // premultiplied pixels need.
        framed->pixels[(y * kSide + x) * 4 + channel] = inside ? static_cast<std::uint8_t>((x * 31 + y * 17) % 256) : 0;
      }
    }
  }
  framed->visible = {Vec2{kMargin, kMargin} / kSide, Vec2{kSide - kMargin, kSide - kMargin} / kSide};
  DefineSprite("Ground", kBlue, kGreen);
  Renderer patcher;
  Node& root = Build(R"(<node anchor="fill"><image sprite="Test/Ground" size="720 1280"/>
    <image name="Turner" sprite="Test/Framed" size="600"/><image name="Small" sprite="Test/Framed" size="24" pos="0 500"/>
    </node>)");
  DrawList list;
  list.Build();
  patcher.Capture();
  // The middle half of the picture shows, and filtering reaches three texels of nine pixels around it: turned by six
  // degrees that reaches 193 pixels from the middle, and the tiles around it a tile further, where the whole picture
  // would reach 330.
  const Rect shown = Rect{{360 - 195, 640 - 195}, {360 + 195, 640 + 195}}.Grown(24);
  for (int step = 1; step <= 4; ++step) {
    root.Find("Turner").SetRotation(1.5f * static_cast<float>(step));
    root.Find("Small").SetRotation(-3.0f * static_cast<float>(step));
    ASSERT_TRUE(patcher.Prepare());
    patcher.Submit();
    EXPECT_TRUE(patcher.LastFrame().pixels == renderer.Capture().pixels) << step;
    list.Build(DrawList::Extent::Changes);
    for (const DrawList::Patch& patch : list.Patches()) {
      const Rect& region = patch.region.rect;
      // A region that reaches past 1000 belongs to Small, which lies 500 above the middle, at 640
      // + 500 = 1140.
      EXPECT_TRUE(region.max.y > 1000 || (shown.Contains(region.min) && shown.Contains(region.max)))
          << step << ": " << region.min.x << " " << region.min.y << " " << region.max.x << " " << region.max.y;
    }
  }
  root.Destroy();
}

TEST_F(RendererTest, ReportsADamagedPictureOnceAndDrawsTheRest) {
  const std::string file = folder / "cut";
  // The texture below refers to these 13 bytes by file, offset and length instead of holding
  // pixels, so the damage comes to light when it is drawn.
  Files::Write(file, "not a picture");
  *DefineSprite("Cut", kRed, kRed) = {8, 8, file, 0, 13};
  Draw("<image sprite='Test/Cut'/>");
  // Draws a second time; the error must not be logged again.
  renderer.Draw();
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(file)));
}

}  // namespace
}  // namespace market
