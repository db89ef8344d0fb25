#include <thread>

#include "engine/data/json.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/environment.h"
#include "engine/render/line.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offstage.h"
#include "engine/render/quality.h"
#include "engine/render/spawn_model.h"
#include "engine/render/static_batch.h"
#include "engine/scene/screen.h"
#include "support/gl_test.h"

namespace dorvent {
namespace {

using test::ColorNear;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

int CountDifferences(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const Color gap = Color::Unpack(a.pixels[i]) - Color::Unpack(b.pixels.at(i));
    count += std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) > 0.04f;
  }
  return count;
}

class RendererTest : public test::GlTest {
 protected:
  RendererTest() {
    Screen::SetWindowSize({180, 320});
    camera.object().SetPosition({0, 0, -12});
  }

  MeshRenderer& AddBox(Vec3 position, Vec3 size, Material material = {}) {
    Object& object = stage.AddChild("Box").SetLocalPosition(position).SetLocalScale(size);
    return object.Add<MeshRenderer>(cube, std::vector{std::make_shared<Material>(material)});
  }

  Color ColorOf(Vec3 point) const {
    return PixelAt(Vec2(camera.WorldToScreen(stage.LocalToWorld(point))) + Vec2(Screen::Origin()));
  }

  Object& stage = NewObject("Stage");
  Camera& camera = stage.AddChild("Camera").Add<Camera>();
  MeshPtr cube =
      BuildModel(Json::Parse(R"({"solids": [{"box": [1, 1, 1], "color": "#ffffff"}]})", "cube"))
          ->parts[0]
          .mesh;
};

TEST_F(RendererTest, SomethingOffScreenCastsACoolShadowAtAnyHeightUnlessQualityIsLowest) {
  camera.object().SetPosition({0, 9, -9}).SetRotation(Euler(45, 0, 0));
  AddBox({0, -0.5f, 0}, {200, 1, 200}).castsShadows = false;
  AddBox(Normalized(Lighting().toSun) * 14.0f, Vec3(1.5f));

  for (const float height : {0.0f, -2000.0f}) {
    stage.SetPosition({0, height, 300});
    for (int level = 0; level < Quality::kLevelCount; ++level) {
      SCOPED_TRACE(fmt::format("Level {} at {}", level, height));
      Shared<Quality>().SetLevel(level);
      Draw();
      EXPECT_THAT(ColorOf({0, 0, -3}), ColorNear(kWhite, 0.03f));
      EXPECT_THAT(ColorOf({}), ColorNear(level > 0 ? Lighting().fromAbove : kWhite, 0.03f));
    }
  }
}

TEST_F(RendererTest, ShadowsHoldStillWhileTheCameraCreeps) {
  AddBox({0, 0, 0.5f}, {60, 60, 1}).castsShadows = false;
  AddBox({5.5f, 5.5f, -5.5f}, Vec3(1.5f)).object().SetRotation(Euler(10, 20, 30));
  Shared<Environment>().lighting.toSun = {1, 1, -1};
  Shared<Quality>().SetLevel(1);
  const Bitmap before = Draw();
  ASSERT_LT(ColorOf({}).r, ColorOf({0, -4, 0}).r - 0.1f);

  // By exactly one pixel, at the wall's depth.
  const float pixel = camera.viewpoint().HalfHeightAt(12) * 2 / 320;
  camera.object().SetPosition({0, pixel, -12});
  Bitmap after = Draw();
  std::ranges::rotate(after.pixels, after.pixels.begin() + after.width);
  EXPECT_EQ(CountDifferences(before, after), 0);
}

TEST_F(RendererTest, AShadowGoesWithItsCasterAndLeavesNothingWhereItWas) {
  AddBox({0, 0, 0.5f}, {60, 60, 1}).castsShadows = false;
  MeshRenderer& caster = AddBox({5.5f, 5.5f, -5.5f}, Vec3(1.5f));
  Shared<Environment>().lighting.toSun = {1, 1, -1};
  const Vec3 first{};
  const Vec3 second{0, -4, 0};
  for (int level = 1; level < Quality::kLevelCount; ++level) {
    SCOPED_TRACE(fmt::format("Level {}", level));
    Shared<Quality>().SetLevel(level);
    caster.castsShadows = true;
    caster.object().SetPosition({5.5f, 5.5f, -5.5f});
    Draw();
    EXPECT_LT(ColorOf(first).r, ColorOf(second).r - 0.1f);

    caster.object().SetPosition({5.5f, 1.5f, -5.5f});
    Draw();
    EXPECT_LT(ColorOf(second).r, ColorOf(first).r - 0.1f);

    caster.castsShadows = false;
    Draw();
    EXPECT_THAT(ColorOf(first), ColorNear(ColorOf(second), 0.02f));
  }
}

TEST_F(RendererTest, InstancedMergedMirroredAndBakedMeshesLookTheSameInFewCalls) {
  Draw();
  const int skyAlone = renderer->stats().triangles;
  std::vector<MeshRenderer*> boxes;
  std::vector<Handle<Object>> objects;
  for (int i = 0; i < 300; ++i) {
    const Vec2 at = Vec2(IVec2(i % 15, i / 15)) * Vec2(0.45f, 0.5f) - Vec2(3, 5);
    MeshRenderer& box = AddBox({at, 0}, {0.2f, 0.4f, 0.3f});
    box.object().SetRotation(Euler(i * 7.0f, i * 11.0f, 0));
    box.tint = i % 2 ? kRed : Color::Hex(0x4080c0);
    if (i > 0) box.materials = boxes.front()->materials;
    boxes.push_back(&box);
    objects.emplace_back(box.object());
  }
  const Bitmap instanced = Draw();
  const auto expectUnchanged = [&](const char* how) {
    EXPECT_LT(CountDifferences(instanced, Draw()), 40) << how;
    EXPECT_LE(renderer->stats().drawCalls, 8) << how;
  };

  for (MeshRenderer* box : boxes)
    box->mesh = std::make_shared<Mesh>(*cube);
  expectUnchanged("each with its own mesh");
  for (const auto& object : objects)
    object->SetLocalScale(object->localScale() * Vec3(-1, 1, 1));
  expectUnchanged("mirrored");
  BatchStatic(objects, NewObject("Root").SetPosition({3, 4, 5}).SetRotation(Euler(0, 90, 0)));
  EXPECT_FALSE(boxes.back()->enabled());
  expectUnchanged("baked");

  camera.object().SetPosition({0, 0, 100});
  Draw();
  EXPECT_EQ(renderer->stats().triangles, skyAlone);
}

TEST_F(RendererTest, TransparentThingsBlendFarToNearUnlessOrderedAndFogTakesTheDistance) {
  AddBox({0, 0, -2}, {3, 3, 0.1f},
         {.color = kRed.WithAlpha(0.5f), .blend = Blend::Alpha, .lit = false});
  auto& line = stage.Add<Line>();
  line.points = {{-5, 0, 0}, {5, 0, 0}};
  line.style = {.width = 2, .colorAlong = Gradient::Constant(kGreen.WithAlpha(0.5f))};
  AddBox({0, 0, 8.5f}, {40, 40, 1}, {.color = kBlack, .emission = kBlue});
  Draw();
  EXPECT_THAT(ColorOf({}), ColorNear(Color{0.5f, 0.25f, 0.25f}, 0.02f));

  line.order = 1;
  Shared<Environment>().fog = {.color = kWhite, .start = 15, .end = 35};
  Draw();
  EXPECT_THAT(ColorOf({0, 4, 0}), ColorNear(Color{0.25f, 0.25f, 1}, 0.02f));
  EXPECT_THAT(ColorOf({}), ColorNear(Color{0.31f, 0.56f, 0.25f}, 0.02f));
}

TEST_F(RendererTest, WideWindowGetsBarsAndALostContextChangesNothing) {
  Screen::SetWindowSize({400, 200});
  const auto texture = std::make_shared<Bitmap>(Bitmap{1, 1, {kRed.Packed()}});
  AddBox({}, {100, 2, 1}, {.texture = texture, .lit = false});
  for (const int level : {0, 2, 3}) {
    Shared<Quality>().SetLevel(level);
    const Bitmap before = Draw();
    EXPECT_THAT(PixelAt({127, 100}), ColorNear(kRed, 0.01f));
    EXPECT_THAT(PixelAt({123, 100}), ColorNear(Color::Hex(0x22305a), 0.01f));
    EXPECT_THAT(PixelAt({277, 190}), ColorNear(Color::Hex(0x22305a), 0.01f));
    LoseContext();
    EXPECT_EQ(CountDifferences(before, Draw()), 0);
  }

  texture->pixels[0] = kGreen.Packed();
  ++texture->revision;
  Draw();
  EXPECT_THAT(ColorOf({}), ColorNear(kGreen, 0.01f));
}

TEST_F(RendererTest, APreparationOnAnotherThreadChangesNoPictureAtAnyQuality) {
  Screen::SetWindowSize({400, 200});
  camera.object().SetPosition({0, 6, -9}).SetRotation(Euler(30, 0, 0));
  const auto texture = std::make_shared<Bitmap>(
      Bitmap{2, 2, {kRed.Packed(), kGreen.Packed(), kBlue.Packed(), kWhite.Packed()}});
  AddBox({0, -0.5f, 0}, {40, 1, 40});
  AddBox({0, 1, 2}, Vec3(2), {.texture = texture, .gloss = 0.8f});
  AddBox({3, 1, 0}, Vec3(1), {.color = kBlue.WithAlpha(0.5f), .blend = Blend::Alpha});
  for (int level = 0; level < Quality::kLevelCount; ++level) {
    SCOPED_TRACE(fmt::format("Level {}", level));
    Shared<Quality>().SetLevel(level);
    // Each in a new context, in which nothing is made yet.
    LoseContext();
    const Bitmap unprepared = Draw();
    LoseContext();
    const Environment environment = Shared<Environment>();
    const QualityProfile quality = Shared<Quality>().profile();
    ASSERT_TRUE(window->SetContextCurrent(false));
    std::thread([&] {
      const platform::ContextOnThisThread context(*window);
      ASSERT_TRUE(context.current());
      renderer->Prepare(environment, quality, {Screen::Origin(), Screen::Size()});
    }).join();
    ASSERT_TRUE(window->SetContextCurrent(true));
    EXPECT_EQ(CountDifferences(unprepared, Draw()), 0);
  }
}

/// Pixels that are neither of two colours, within a hair.
int CountMixed(const Bitmap& picture, Color a, Color b) {
  return static_cast<int>(std::ranges::count_if(picture.pixels, [&](std::uint32_t pixel) {
    const Color color = Color::Unpack(pixel);
    const auto near = [&](Color other) {
      const Color gap = color - other;
      return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) <= 0.02f;
    };
    return !near(a) && !near(b);
  }));
}

TEST_F(RendererTest, TheEdgeFilterBlursSlantedEdgesAlongThemAndLeavesTheRestAsItWas) {
  AddBox({0, 0, 5}, {60, 60, 1}, {.color = kRed, .lit = false});
  MeshRenderer& box = AddBox({}, {3, 3, 1}, {.color = kBlue, .lit = false});
  for (const float turn : {0.0f, 30.0f}) {
    SCOPED_TRACE(fmt::format("Turned by {}", turn));
    box.object().SetRotation(Euler(0, 0, turn));
    Shared<Quality>().SetLevel(1);
    ASSERT_EQ(Quality::ProfileOf(1).antiAliasing, AntiAliasing::None);
    const Bitmap sharp = Draw();
    Shared<Quality>().SetLevel(2);
    ASSERT_EQ(Quality::ProfileOf(2).antiAliasing, AntiAliasing::EdgeFilter);
    const Bitmap filtered = Draw();
    ASSERT_EQ(CountMixed(sharp, kRed, kBlue), 0);

    // Only pixels next to an edge may change, so the flat red reaches the screen's edges intact.
    int changedAwayFromEdges = 0;
    for (int y = 0; y < sharp.height; ++y) {
      for (int x = 0; x < sharp.width; ++x) {
        const auto at = [&](int dx, int dy) {
          const int column = std::clamp(x + dx, 0, sharp.width - 1);
          const int row = std::clamp(y + dy, 0, sharp.height - 1);
          return sharp.pixels[row * sharp.width + column];
        };
        bool nearEdge = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx)
            nearEdge |= at(dx, dy) != at(0, 0);
        }
        const Color gap =
            Color::Unpack(filtered.pixels[y * sharp.width + x]) - Color::Unpack(at(0, 0));
        changedAwayFromEdges +=
            !nearEdge && std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) > 0.01f;
      }
    }
    EXPECT_EQ(changedAwayFromEdges, 0);

    // Edges along the rows and columns stay sharp, but for the corners; slanted ones are blended
    // from both sides all the way along.
    const int mixed = CountMixed(filtered, kRed, kBlue);
    if (turn == 0) {
      EXPECT_LE(mixed, 12);
    } else {
      EXPECT_GT(mixed, 150);
    }
    // Each is a blend of the two, with weights that add up to one.
    EXPECT_EQ(std::ranges::count_if(filtered.pixels,
                                    [](std::uint32_t pixel) {
                                      const Color color = Color::Unpack(pixel);
                                      return color.g > 0.01f ||
                                             std::abs(color.r + color.b - 1) > 0.02f;
                                    }),
              0);
  }
}

TEST_F(RendererTest, ATextureFarAwayShowsTheMeanOfItsTexelsAtAnySize) {
  Bitmap checks{.width = 256, .height = 256};
  for (int texel = 0; texel < 256 * 256; ++texel) {
    checks.pixels.push_back(((texel ^ texel / 256) & 1 ? kRed : kBlue).Packed());
  }
  AddBox({-1.5f, 0, 0}, {2, 2, 1}, {.texture = std::make_shared<Bitmap>(checks), .lit = false});
  // Every smaller level of an odd size must be there too, or it would be drawn black.
  const auto odd = std::make_shared<Bitmap>(
      Bitmap{.width = 5, .height = 3, .pixels = std::vector(15, kGreen.Packed())});
  AddBox({1.5f, 0, 0}, {2, 2, 1}, {.texture = odd, .lit = false});
  Draw();

  EXPECT_THAT(ColorOf({-1.5f, 0, -0.5f}), ColorNear(Color{0.5f, 0, 0.5f}, 0.03f));
  EXPECT_THAT(ColorOf({1.5f, 0, -0.5f}), ColorNear(kGreen, 0.01f));
}

TEST_F(RendererTest, OffstageThingsShowOnlyWhereTheInterfaceDrawsThem) {
  struct Preview final : Component, Drawable {
    Placement placement() const override { return {Pass::Overlay}; }
    void Draw(DrawContext& context) override {
      context.DrawSubtree(object(), {.position = {0, 0, -30}, .orthographicHeight = 1},
                          {{0, 0}, {40, 40}}, gl::PixelRect{{0, 0}, {20, 40}});
    }
  };
  AddBox({0, 0, 3}, {60, 60, 1}, {.color = kBlue, .lit = false});
  Object& root = NewObject("Preview");
  AddBox({}, Vec3(2), {.color = kRed, .lit = false}).object().SetParent(&root);
  root.Add<Offstage>();
  root.Add<Preview>();
  Draw();
  EXPECT_THAT(ColorOf({}), ColorNear(kBlue, 0.01f));
  EXPECT_THAT(PixelAt({10, 20}), ColorNear(kRed, 0.01f));
  EXPECT_THAT(PixelAt({30, 20}), ColorNear(kBlue, 0.01f));
}

TEST_F(RendererTest, OwnMaterialIsCopiedOnceAndNotSharedWithACopy) {
  MeshRenderer& box = AddBox({}, Vec3(1));
  const MaterialPtr shared = box.materials[0];
  const MaterialPtr own = box.OwnMaterial();
  own->color = kRed;
  EXPECT_EQ(box.OwnMaterial(), own);
  EXPECT_EQ(shared->color, kWhite);

  Object& copy = NewObject("Copy");
  box.CopyLookTo(copy);
  own->color = kBlue;
  EXPECT_EQ(copy.GetComponent<MeshRenderer>()->materials[0]->color, kRed);
}

TEST(WritePngTest, ReportsAFileThatCannotBeWritten) {
  EXPECT_THROW(WritePng({1, 1, {0}}, "/dev/full"), std::runtime_error);
}

}  // namespace
}  // namespace dorvent
