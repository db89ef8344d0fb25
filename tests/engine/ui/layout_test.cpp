/*
 * Checks where widgets end up after anchoring, resizing, reparenting, a change of screen and
 * automatic layout. The tests build a small tree under the fixture's canvas, change something and
 * compare sizes, anchored positions, local positions or screen points with numbers worked out by
 * hand. Many results are read straight after the change, which pins that layout is up to date when
 * it is read; where frames run first, only the state after them is promised. Expected values are
 * in canvas units or in screen pixels, depending on what is read.
 */
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/kit.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << fmt::format("is ({}, {})", arg.x, arg.y);
  // Vec2(arg) drops any z, so points in space can be matched as well. A NaN coordinate never
  // matches, as the comparison is then false.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

/// On the default screen of 540 x 960, so that a unit is half a pixel.
class UiLayout : public test::EngineTest {
 protected:
  // 1080 x 1920 units, with its middle at pixel (270, 480).
  ui::CanvasWidget screen = ui::ScreenCanvas("Screen");
};

TEST_F(UiLayout, RectsFollowTheirParentsAtOnceEvenWhileInactive) {
  const auto panel = ui::Box(screen, "Panel").Centered({800, 600}).Hidden();
  // The plain object in between does not disturb the anchoring: the panel's top right corner is
  // (400, 300) from its middle, and 50 less each way gives (350, 250).
  const auto corner =
      ui::Box(panel.object().AddChild("Plain"), "Corner").At(ui::kTopRight, {-50, -50});
  const auto strip = ui::Box(panel, "Strip").Across(ui::kBottom, 40, 80, 20);
  EXPECT_THAT(corner.object().localPosition(), IsAt(350, 250));

  // With its pivot at the bottom left the panel measures from that corner, so its top right is
  // (400, 200) and Corner moves to (350, 150), while its anchored position stays as it was set.
  panel.Sized({400, 200}).Pivot(ui::kBottomLeft);
  EXPECT_THAT(corner.object().localPosition(), IsAt(350, 150));
  EXPECT_THAT(corner.rect().anchoredPosition(), IsAt(-50, -50));
  EXPECT_THAT(strip.rect().size(), IsAt(360, 80));
  // In pixels: the panel's pivot stays at the middle of the screen, and the strip's middle is
  // (200, 40) units from it, so (270 + 100, 480 + 20).
  EXPECT_THAT(strip.object().position(), IsAt(370, 500));

  // Writing the local position must update the anchored one too. (400, 200) is the very corner
  // that Corner is anchored to, hence (0, 0).
  corner.object().SetLocalPosition({400, 200, 0});
  EXPECT_THAT(corner.rect().anchoredPosition(), IsAt(0, 0));
  // Moves x alone: 400 left of the panel's right edge is local x 0, and y keeps its 200.
  ui::TweenAnchoredX(corner.rect(), -400, 0.1f);
  RunSeconds(0.2);
  EXPECT_THAT(corner.object().localPosition(), IsAt(0, 200));
}

TEST_F(UiLayout, ReparentingKeepsThePlaceOrTheAnchoring) {
  const auto small = ui::Box(screen, "Small").At({200, 0}).Sized({200, 200});
  const auto stays = ui::Node(screen, "Stays").Stretched({100, 100, 300, 100});
  const auto adapts = ui::Node(screen, "Adapts").Stretched(10);
  // By default the size and the place on screen are kept: 1080 - 100 - 300 = 680 wide, 1920 - 200
  // = 1720 high, and a middle 100 units, or 50 pixels, left of the screen's.
  stays.object().SetParent(&small.object());
  // With LocalPose the margins are kept instead and apply to the new parent: 200 - 2 * 10 = 180,
  // around the middle of Small, which is 200 units, or 100 pixels, right of the screen's.
  adapts.object().SetParent(&small.object(), Object::Keep::LocalPose);

  EXPECT_THAT(stays.rect().size(), IsAt(680, 1720));
  EXPECT_THAT(stays.rect().ScreenPoint(), IsAt(220, 480));
  EXPECT_THAT(adapts.rect().size(), IsAt(180, 180));
  EXPECT_THAT(adapts.rect().ScreenPoint(), IsAt(370, 480));
}

TEST_F(UiLayout, ACounterWidensForALongNumberAndKeepsItsOuterEdge) {
  const auto counter = ui::CoinCounter(screen, 5);
  // The middle of the right side in pixels, so that a counter that widens must do it to the left.
  const auto outerEdge = [&] {
    return counter.rect().ScreenPoint({counter.rect().size().x / 2, 0}).x;
  };
  const auto letterHeight = [&] { return counter.label->TextArea().size().y; };
  // The starting sizes are taken after frames have run, as are those they are compared with.
  RunFrames();
  const Vec2 plain = counter.rect().size();
  const float edge = outerEdge();
  const float height = letterHeight();

  counter.label->SetText(ui::WithThousands(129470));
  RunFrames();
  EXPECT_GT(counter.rect().size().x, plain.x + 40);
  EXPECT_NEAR(outerEdge(), edge, 0.5f);
  EXPECT_NEAR(letterHeight(), height, height * 0.03f) << "the number does not shrink";

  counter.label->SetText(ui::WithThousands(123456789));
  RunFrames();
  EXPECT_LE(counter.rect().size().x, 420.5f) << "it keeps clear of the middle of the screen";

  // Going back to the first text must restore the first size exactly, so that nothing of the
  // widening stays behind.
  counter.label->SetText("5");
  RunFrames();
  EXPECT_THAT(counter.rect().size(), IsAt(plain.x, plain.y));
  EXPECT_NEAR(outerEdge(), edge, 0.5f);
}

TEST_F(UiLayout, CanvasesFitEveryShapeOfScreen) {
  const auto corner = ui::Box(screen, "Corner").At(ui::kTopLeft, {0, 0});
  // The canvas is at least 1080 x 1920 units and grows along the side with room to spare: 540 x
  // 1260 gives 2 units a pixel and a height of 2520. Past a width of three quarters of the height
  // it widens no more, so 3000 x 960 gives what 720 x 960 does. Insets are taken off in pixels:
  // 2400 - 40 - 100 = 2260, with the top at 2400 - 100 = 2300.
  const struct {
    IVec2 window;
    Screen::Insets insets;
    Vec2 size;
    Vec2 corner;
  } cases[] = {{{540, 1260}, {}, {1080, 2520}, {0, 1260}},
               {{720, 960}, {}, {1440, 1920}, {0, 960}},
               {{3000, 960}, {}, {1440, 1920}, {0, 960}},
               {{1080, 2400}, {.bottom = 40, .top = 100}, {1080, 2260}, {0, 2300}}};
  for (const auto& expected : cases) {
    Screen::SetWindowSize(expected.window);
    Screen::SetSafeInsets(expected.insets);
    RunFrames();
    EXPECT_THAT(screen.rect().size(), IsAt(expected.size.x, expected.size.y));
    EXPECT_THAT(corner.rect().ScreenPoint(), IsAt(expected.corner.x, expected.corner.y));
  }
}

TEST_F(UiLayout, PointsConvertBetweenTheWorldAndEveryKindOfCanvas) {
  Object& eye = NewObject("Eye").SetPosition({3, 2, -10}).SetRotation(Euler(10, -15, 0));
  const Camera& camera = eye.Add<Camera>();
  const Vec3 apple(1, 1, 4);
  // Taken before the camera moves below, so it holds for the loop only.
  const Vec3 seen = camera.WorldToScreen(apple);

  const auto cameraCanvas = ui::ScreenCanvas("Camera");
  cameraCanvas->SetMode(ui::Canvas::Mode::Camera);
  const auto worldCanvas =
      ui::WorldCanvas(NewObject("Sign").SetRotation(Euler(0, 30, 0)), "World", {500, 500});
  for (const ui::CanvasWidget& canvas : {screen, cameraCanvas, worldCanvas}) {
    // The parent is turned and scaled, so a conversion that ignored the transforms above the
    // marker would miss the point.
    const auto marker =
        ui::Box(ui::Node(canvas, "Turned").Rotated(20).Scaled(1.5f), "Marker").At(ui::kTop, {});
    marker.rect().MoveOverWorldPoint(apple);
    EXPECT_THAT(ui::ScreenPointOf(marker), IsAt(seen.x, seen.y));
    const Vec3 position = marker.object().position();
    // An overlay canvas has its objects' positions in screen pixels already; on the other two they
    // are points in the world and must go through the camera.
    const bool overlay = canvas->mode() == ui::Canvas::Mode::Overlay;
    EXPECT_THAT(overlay ? position : camera.WorldToScreen(position), IsAt(seen.x, seen.y));
  }

  // A canvas in camera mode travels with its camera, so its middle is still at the middle of the
  // screen after a frame.
  eye.SetPosition({0, 50, 0});
  RunFrames();
  EXPECT_THAT(camera.WorldToScreen(cameraCanvas.object().position()), IsAt(270, 480));
}

TEST_F(UiLayout, RowsFollowTheirChildrenAndOtherwiseLeaveThemAlone) {
  const auto row = ui::Row(screen, "Row", 20);
  const auto first = ui::Box(row, "First");
  const auto second = ui::Box(row, "Second").Sized({200, 50});
  const auto third = ui::Box(row, "Third");
  // The row takes 100 + 20 + 200 + 20 + 100 = 440, so it starts at -220 and the first box has its
  // middle at -170.
  EXPECT_THAT(first.rect().anchoredPosition(), IsAt(-170, 0));

  // A hidden child takes no room and no spacing: 100 + 20 + 100 = 220 puts the child that is now
  // first at -110 + 50 = -60.
  second.Hidden();
  third.object().SetSiblingIndex(0);
  RunFrames();
  EXPECT_THAT(third.object().localPosition(), IsAt(-60, 0));

  // Moving a child by hand is no reason to lay the row out again, so the position survives the
  // frames.
  third.rect().SetAnchoredPosition({5, 5});
  RunFrames();
  EXPECT_THAT(third.rect().anchoredPosition(), IsAt(5, 5));

  // Two visible children share 1080 - 2 * 30 - 20 = 1000, so each is 500 wide. First now stands
  // second, with its middle at -540 + 30 + 500 + 20 + 250 = 260.
  row.Padded(30).SharingSpace();
  EXPECT_THAT(first.rect().size(), IsAt(500, 100));
  EXPECT_THAT(first.rect().anchoredPosition(), IsAt(260, 0));
}

TEST_F(UiLayout, NestedLayoutsGrowWithTheirContent) {
  const auto column = ui::Column(screen, "Column", 10).Centered({400, 0}).FittingContent();
  const auto grid = ui::Grid(column, "Grid", 3, {100, 50}, 10).Centered({400, 0}).FittingContent();
  const auto footer = ui::Box(column, "Footer");
  for (int i = 0; i < 4; ++i) {
    ui::Box(grid, "Cell");
  }
  // Four cells in threes make two rows, 50 + 10 + 50 = 110 high; with the spacing of 10 and the
  // footer's 100 the column comes to 220. The new cells reach it through the grid, with no frame
  // run.
  EXPECT_THAT(column.rect().size(), IsAt(400, 220));
  EXPECT_THAT(footer.rect().anchoredPosition(), IsAt(0, -60));
  EXPECT_THAT(grid.object().child(3).localPosition(), IsAt(-110, -30));

  grid->EditRules().centerLastRow = true;
  EXPECT_THAT(column.rect().size(), IsAt(400, 220));
  EXPECT_THAT(grid.object().child(3).localPosition(), IsAt(0, -30)) << "under the middle one";
  EXPECT_THAT(grid.object().child(0).localPosition(), IsAt(-110, 30));
  // A fifth cell fits in the second row, so no height changes, but two centred cells span 210 and
  // the first of them moves to -55.
  ui::Box(grid, "Cell");
  EXPECT_THAT(column.rect().size(), IsAt(400, 220));
  EXPECT_THAT(grid.object().child(3).localPosition(), IsAt(-55, -30));
}

TEST_F(UiLayout, ASlidersHandleCanBeReadAsSoonAsItsValueIsSet) {
  const auto bar = ui::Bar(screen, "Bar").Sized({800, 40});
  bar->maxValue = 4;
  // 3 of 4 is three quarters of 800, or 600 from the left end at -400, hence 200. A value above
  // the maximum stops at the right end, and NaN counts as the lowest.
  for (const auto& [value, x] : {std::pair{3.0f, 200}, {9.0f, 400}, {std::nanf(""), -400}}) {
    bar->SetValue(value);
    EXPECT_THAT(bar->handle->object().localPosition(), IsAt(x, 0));
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, (x + 400) / 800.0f);
  }
}

TEST_F(UiLayout, ACopyLooksTheSameButTakesNoInput) {
  const auto button = ui::VideoButton(screen, "Claim", "CLAIM").At({10, 20}).Sized({700, 200});
  // The copy hangs from the screen and not from the button, so equal screen points show that the
  // place was carried over.
  Object& copy = CopyLook(button, &screen.object());
  const Handle<ui::Text> label = copy.GetComponentInChildren<ui::Text>();
  const Vec2 size = button.label->rect().size();
  const Vec2 place = button.label->rect().ScreenPoint();
  EXPECT_EQ(label->text(), "CLAIM");
  EXPECT_THAT(label->rect().size(), IsAt(size.x, size.y));
  EXPECT_THAT(label->rect().ScreenPoint(), IsAt(place.x, place.y));
  EXPECT_EQ(copy.GetComponent<ui::Image>()->color, ui::kAmber);
  EXPECT_FALSE(copy.GetComponent<ui::Button>());
}

}  // namespace
}  // namespace dorvent
