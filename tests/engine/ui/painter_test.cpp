/*
 * Draws real frames into a small window and reads pixels, draw call counts and texture lifetimes
 * back. Most scenes start with a plain backdrop, so that a sampled pixel has a known colour when
 * nothing covers it. The shape tests sample points just inside and outside an edge, while the
 * tests of pictures and glyphs draw repeatedly and compare one frame with the next. In those the
 * order of the draws matters, since a frame can leave work, textures or sheets behind for later
 * ones.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/spawn_model.h"
#include "engine/scene/screen.h"
#include "engine/scene/shared.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "engine/ui/paint/pictures.h"
#include "support/gl_test.h"

namespace dorvent {
namespace {

using test::ColorNear;

constexpr Color kPureRed{1, 0, 0};
constexpr Color kPureBlue{0, 0, 1};

/// On a screen of 270 x 480, where a pixel is four units.
class UiPainter : public test::GlTest {
 protected:
  // 270 pixels stand for 1080 units, which is where the division by four in At() comes from.
  UiPainter() { Screen::SetWindowSize({270, 480}); }

  /// At canvas units from the middle of the screen.
  Color At(float x, float y) const { return PixelAt(Vec2(135, 240) + Vec2(x, y) / 4.0f); }
};

TEST_F(UiPainter, FillsMasksAndGroupsShowTheRightParts) {
  const auto screen = ui::ScreenCanvas("Screen");
  // Both the colour and the gradient are set, so that the backdrop is one flat colour.
  ui::Backdrop(screen).Colored(kBlack).Gradient(kBlack);
  const auto square = [&](Vec2 at) {
    return ui::Box(screen, "Box", kPureRed, 0).At(at).Sized({300, 300});
  };
  square({-300, 600}).Filled(ui::Image::Fill::FromRight, 0.25f);
  square({300, 600}).Filled(ui::Image::Fill::Clockwise, 0.75f);
  square({-300, 0}).Faded(0.5f);
  const auto window = ui::Node(screen, "Window").At({300, 0}).Sized({300, 300}).Rotated(45);
  window.Add<ui::Mask>();
  ui::Box(window, "Large", kPureRed, 0).Sized({900, 900});
  ui::Ring(screen, "Ring", kPureRed).At({0, -600}).Sized({400, 400}).Value(0.5f).track->color =
      kClear;
  Draw();

  // Each point lies close to an edge that matters. The quarter filled from the right covers x from
  // -225 to -150, so -190 is red and -260 is not. The window turned by 45 degrees reaches 212
  // units straight up, so 190 above its middle is inside, while 130 both across and down is
  // outside, though an unturned window would contain it. The ring is red on its right half only,
  // and (60, -600) is in its hole.
  const std::pair<Vec2, float> reds[] = {
      {{-190, 600}, 1},  {{-260, 600}, 0},                     // From the right.
      {{400, 700}, 1},   {{200, 500}, 1},   {{200, 700}, 0},   // Clockwise.
      {{-300, 0}, 0.5f},                                       // Faded.
      {{300, 190}, 1},   {{430, 130}, 0},                      // Masked.
      {{170, -600}, 1},  {{-170, -600}, 0}, {{60, -600}, 0}};  // The ring.
  for (const auto& [point, red] : reds) {
    EXPECT_THAT(At(point.x, point.y), ColorNear(Color{red, 0, 0}, 0.02f))
        << point.x << ", " << point.y;
  }
}

TEST_F(UiPainter, BatchingKeepsTheOrderAndSurvivesALostContext) {
  // Equal insets at both ends keep the canvas's middle at the screen's middle, so At() still
  // holds.
  Screen::SetSafeInsets({.bottom = 20, .top = 20});
  const auto screen = ui::ScreenCanvas("Screen");
  ui::Backdrop(screen).Colored(kBlack).Gradient(kBlack);
  const auto grid = ui::Grid(screen, "Grid", 3, {300, 300}, 40);
  // Fifteen tiles make five rows of three, 340 units apart. Tile 7 is therefore at (0, 0), tile 4
  // at (0, 340) and tile 10 at (0, -340), and those are the ones sampled below.
  for (int i = 0; i < 15; ++i) {
    const auto tile = ui::Box(grid, "Tile");
    ui::Label(tile, "Letter", i == 4 ? "🔴" : "I", 220).Plain(kPureBlue);
    // Painted over its tile's letter; if batching drew all boxes before all letters, the blue
    // letter would show at (0, 0).
    if (i == 7) ui::Box(tile, "Over", kPureRed);
  }
  for (int pass = 0; pass < 2; ++pass) {
    // The glyphs' texels were only in the lost context's textures, so they are drawn again.
    Draw();
    EXPECT_THAT(At(0, 0), ColorNear(kPureRed, 0.02f));
    EXPECT_THAT(At(0, -320), ColorNear(kPureBlue, 0.02f));
    const Color emoji = At(0, 340);
    // The label is plain blue, yet an emoji keeps its own colours. White would fail as well, since
    // its red does not exceed its blue.
    EXPECT_GT(emoji.r, emoji.b + 0.5f) << "The emoji, in the other sheet";
    EXPECT_THAT(At(100, -320), ColorNear(kWhite, 0.02f));
    // Within the 20 pixels of the top inset, which the backdrop must cover although the canvas
    // ends below it.
    EXPECT_THAT(PixelAt({5, 478}), ColorNear(kBlack, 0.02f));
    EXPECT_LE(renderer->stats().drawCalls, 5) << "No scene is drawn behind the backdrop either";
    // The second pass thus starts with nothing on the graphics side and must give the same picture
    // within the same number of draw calls.
    LoseContext();
  }
}

TEST_F(UiPainter, GlyphSheetsThatGrowKeepTheGlyphsTheyHeld) {
  const auto screen = ui::ScreenCanvas("Screen");
  ui::Backdrop(screen).Colored(kBlack).Gradient(kBlack);
  ui::Label(screen, "Early", "I🔴", 220).Plain(kPureBlue).At({0, 400});
  // The reference frame, compared bit for bit at the end.
  const Bitmap early = Draw();
  const GlyphAtlas& atlas = Shared<GlyphAtlas>();
  const int fields = atlas.fields().height();
  const int pictures = atlas.pictures().height();

  // Shown for one frame: glyphs of other heights, and emoji at other resolutions.
  const auto more = ui::Node(screen, "More").Sized({1000, 1000}).At({0, -500});
  ui::Label(more, "Glyphs",
            "ABCDEFGHJKLMNOPQRSTUVWXYZ abcdefhijklmnopqrstuvwxyz 0123456789 設定言語音楽 🎁🍉🟢",
            30)
      .Wrapped();
  ui::Label(more, "Emoji", "🍊", 440);
  Draw();
  more.object().SetActive(false);
  // Unless both sheets really grew, the comparison below would prove nothing.
  ASSERT_GT(atlas.fields().height(), fields);
  ASSERT_GT(atlas.pictures().height(), pictures);
  // With the extra labels hidden the scene is as it was at first, so a differing pixel means that
  // the early glyphs were lost, shifted or resampled as the sheets grew.
  EXPECT_TRUE(Draw().pixels == early.pixels);
}

TEST_F(UiPainter, WorldCanvasesAreHiddenByNearerThingsAndModelsShowInOverlays) {
  NewObject("Eye").SetPosition({0, 1, -8}).Add<Camera>();
  Object& scene = NewObject("Scene");
  SpawnModel(scene, "targets/apple");
  const auto sign = ui::WorldCanvas(scene, "Sign", {2000, 2000});
  // Behind the apple as seen from the camera, and large enough to fill the view at the points
  // sampled.
  sign.object().SetPosition({0, 1, 5});
  ui::Box(sign, "Face", kPureBlue).Stretched();
  const auto screen = ui::ScreenCanvas("Screen");
  ui::Picture(screen, "Icon", ui::ModelPicture{"targets/apple"}, 300)
      .At({-300, 600})
      .Silhouette(kWhite);
  ui::ModelPreview(screen, "Preview", "targets/apple", {}, 300).At({300, 600})->silhouette = true;
  Draw();
  EXPECT_LT(At(0, 0).b, 0.5f);
  for (float x : {-300.0f, 300.0f}) {
    EXPECT_THAT(At(x, 600), ColorNear(kWhite, 0.02f));
    // Close to the corner of each 300-unit picture, where the apple does not reach: the picture
    // must be transparent there and let the sign show through.
    EXPECT_THAT(At(x + 140, 740), ColorNear(kPureBlue, 0.02f));
  }

  // The same sign now ignores depth and covers the apple that hid it.
  sign->alwaysOnTop = true;
  Draw();
  EXPECT_THAT(At(0, 0), ColorNear(kPureBlue, 0.02f));
}

TEST_F(UiPainter, PicturesDrawnAheadWaitTheirTurnAndCostNothingWhenShown) {
  const auto screen = ui::ScreenCanvas("Screen");
  ui::Backdrop(screen).Colored(kPureBlue).Gradient(kPureBlue);
  const ui::ModelPicture apple{"targets/apple"};
  // Captured by reference, since the condition is asked again in later frames and the test flips
  // it in between.
  bool mayWait = false;
  ui::DrawAhead(apple, 300, [&] { return mayWait; });
  const auto drawCalls = [&] {
    Draw();
    return renderer->stats().drawCalls;
  };
  // The count of a frame with nothing drawn ahead, which the frames below are measured against.
  const int plain = drawCalls();
  EXPECT_EQ(drawCalls(), plain) << "Held while frames are to stay short";
  mayWait = true;
  EXPECT_GT(drawCalls(), plain) << "Drawn after the frame";
  EXPECT_EQ(drawCalls(), plain) << "Drawn once";

  // The same picture at the size asked is shown from what was drawn; another is drawn as it shows.
  const auto icon = ui::Picture(screen, "Icon", apple, 300).At({-300, 600}).Silhouette(kWhite);
  const int shown = drawCalls();
  EXPECT_THAT(At(-300, 600), ColorNear(kWhite, 0.02f));
  // The orange was never drawn ahead, so showing it costs extra draw calls in that very frame.
  icon->sprite = ui::ModelPicture{"targets/orange"};
  EXPECT_GT(drawCalls(), shown);
}

TEST_F(UiPainter, APictureOfModelsIsALittleOverTheSizeItIsShownAtAndComesInAFewSizes) {
  constexpr float kLargest = 512;
  std::set<int> sides;
  for (float pixels = 1; pixels <= 600; ++pixels) {
    const IVec2 size = ui::RenderedPicture(ui::ModelPicture{"targets/apple"}, pixels)->size();
    sides.insert(size.x);
    ASSERT_EQ(size.x, size.y);
    // Above 512 pixels the side stops growing and the picture is stretched; up to there it never
    // has fewer texels across than pixels.
    ASSERT_GE(size.x, std::min(pixels, kLargest)) << "Not blurred at " << pixels << " pixels";
    if (pixels >= 32 && pixels <= kLargest) {
      // Sides that only doubled would fail this: at 33 pixels the next would be 64, and 1.5 * 33
      // is 49.5. Below 32 pixels only the lower bound is checked.
      ASSERT_LE(size.x, 1.5f * pixels) << "No more than twice the texels at " << pixels;
    }
  }
  EXPECT_LE(sides.size(), 9u) << "Something that grows into view is drawn a few times only";
}

TEST_F(UiPainter, APictureAskedForAgainWhileItWaitsWaitsOnce) {
  const auto screen = ui::ScreenCanvas("Screen");
  ui::Backdrop(screen).Colored(kPureBlue).Gradient(kPureBlue);
  bool mayWait = false;
  // Three requests for one picture at one size must take a single place in the queue.
  for (int level = 0; level < 3; ++level) {
    ui::DrawAhead(ui::ModelPicture{"targets/apple"}, 300, [&] { return mayWait; });
  }
  ui::DrawAhead(ui::ModelPicture{"targets/orange"}, 300, [&] { return mayWait; });
  const auto drawCalls = [&] {
    Draw();
    return renderer->stats().drawCalls;
  };
  const int plain = drawCalls();
  mayWait = true;
  // One waiting picture is drawn per frame, so the apple and the orange take a frame each and the
  // third frame is back to the plain count.
  EXPECT_GT(drawCalls(), plain) << "The apple";
  EXPECT_GT(drawCalls(), plain) << "The orange, next, and not behind copies of the apple";
  EXPECT_EQ(drawCalls(), plain) << "Nothing is left";
}

TEST_F(UiPainter, APictureOfModelsIsFreedOnceItIsNeitherShownNorToBeKept) {
  const auto screen = ui::ScreenCanvas("Screen");
  ui::Backdrop(screen).Colored(kPureBlue).Gradient(kPureBlue);
  const ui::ModelPicture apple{"targets/apple"};
  // While this is true the picture may be drawn ahead and is also kept; the test turns it off to
  // leave being shown as the only reason to keep it.
  bool ahead = true;
  ui::DrawAhead(apple, 300, [&] { return ahead; });
  const auto drawCalls = [&] {
    Draw();
    return renderer->stats().drawCalls;
  };
  const auto showFor = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      Draw();
    }
  };
  const int drawingAhead = drawCalls();
  const int plain = drawCalls();
  EXPECT_GT(drawingAhead, plain);
  // 300 units are 75 pixels here, the size that was drawn ahead. The pointer is weak so that the
  // test does not itself keep the texture alive.
  const std::weak_ptr<RenderTexture> drawn = ui::RenderedPicture(apple, 300 / 4.0f);
  showFor(60);
  EXPECT_FALSE(drawn.expired()) << "Kept while it may be drawn ahead, though it is not shown";

  // The icon is added before another frame runs, so there is no frame in which the picture is
  // neither wanted ahead nor shown.
  ahead = false;
  const auto icon = ui::Picture(screen, "Icon", apple, 300).At({-300, 600});
  showFor(60);
  EXPECT_FALSE(drawn.expired()) << "Kept while it is shown";
  // One call more than the backdrop alone: the icon itself, with no model drawn.
  EXPECT_EQ(drawCalls(), plain + 1) << "Shown from what was drawn";

  icon.object().SetActive(false);
  showFor(60);
  EXPECT_TRUE(drawn.expired()) << "Gone with its screen";
  icon.object().SetActive(true);
  EXPECT_GT(drawCalls(), plain + 1) << "Drawn again as it shows";
  EXPECT_THAT(At(0, 0), ColorNear(kPureBlue, 0.02f));
}

TEST_F(UiPainter, ABitmapLongUnseenIsUploadedAgainWhenItShows) {
  const auto screen = ui::ScreenCanvas("Screen");
  ui::Backdrop(screen).Colored(kPureBlue).Gradient(kPureBlue);
  auto red = std::make_shared<Bitmap>(Bitmap{.width = 2, .height = 2, .mipmapped = false});
  // One packed pixel for each of the 2 x 2.
  red->pixels.assign(4, kPureRed.Packed());
  const auto square = ui::Picture(screen, "Square", std::shared_ptr<const Bitmap>(red), 300);
  Draw();
  EXPECT_THAT(At(0, 0), ColorNear(kPureRed, 0.02f));

  // Long enough for its texture to be freed, which shows only as it is drawn again.
  square.object().SetActive(false);
  // The bitmap is not touched in these frames, so showing the square again is the only thing that
  // can bring its texture back.
  for (int frame = 0; frame < 200; ++frame) {
    Draw();
  }
  EXPECT_THAT(At(0, 0), ColorNear(kPureBlue, 0.02f));
  square.object().SetActive(true);
  Draw();
  EXPECT_THAT(At(0, 0), ColorNear(kPureRed, 0.02f));
}

}  // namespace
}  // namespace dorvent
