#include "engine/data/json.h"
#include "engine/geometry/slicer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/spawn_model.h"
#include "engine/render/trail.h"
#include "engine/ui/kit.h"
#include "support/gl_test.h"

namespace dorvent {
namespace {

using test::ColorNear;

constexpr Color kFlesh = Color::Hex(0xff4d5e);
constexpr Color kWarmSunlight = Color::Hex(0xffffee);  ///< On the table, as is the next.
constexpr Color kCoolShade = Color::Hex(0xb9bec6);
constexpr float kGroundLevel = -5;

constexpr std::string_view kLand = R"({"gloss": 0, "solids": [
  {"box": [900, 1, 900], "at": [0, -0.5, 0], "color": "#74da88"},
  {"sphere": [48, 15, 40], "sides": 32, "color": "#4fbf8a",
   "copies": [[-105, 0, 105], [-50, -3, 135], [-125, -2, 60]]}]})";

constexpr std::string_view kTable = R"({"gloss": 0, "solids": [
  {"box": [5.4, 0.5, 18], "round": 0.12, "at": [0, -0.25, 0], "color": "#faf4e6"},
  {"box": [4.9, 4.8, 17.5], "round": 0.08, "at": [0, -2.7, 0], "color": "#efb588"}]})";

constexpr std::string_view kFir = R"({"gloss": 0.25, "solids": [
  {"cylinder": [0.35, 1.6], "sides": 6, "at": [0, 0.8, 0], "color": "#9a6540"},
  {"cone": [2.2, 2.8], "sides": 12, "at": [0, 2.7, 0], "color": "#74c957"},
  {"cone": [1.75, 2.5], "sides": 12, "at": [0, 4.1, 0], "color": "#88d862"},
  {"cone": [1.2, 2.2], "sides": 12, "at": [0, 5.4, 0], "color": "#9ce66e"}]})";

constexpr std::string_view kSlab = R"({"gloss": 0.25, "solids": [
  {"box": [2.8, 0.4, 1.9], "round": 0.05, "at": [0, 0.2, 0], "color": "#ffffff"}]})";

ModelPtr Build(std::string_view description) {
  return BuildModel(Json::Parse(description, "showcase"));
}

/// The whole engine at work in one picture: models, the slicer, light, effects, text and the kit.
class ShowcaseTest : public test::GlTest {
 protected:
  MeshRenderer& Place(const Model& model, Vec3 position) {
    return *SpawnModel(world, model).SetPosition(position).GetComponentInChildren<MeshRenderer>();
  }

  void BuildCourse() {
    Place(*Build(kLand), {0, kGroundLevel, 0}).castsShadows = false;
    const ModelPtr table = Build(kTable);
    for (const float z : {4.8f, 26.0f, 47.0f})
      Place(*table, {0, 0, z});

    const ModelPtr fir = Build(kFir);
    Random random(11);
    for (int i = 0; i < 110; ++i) {
      const Vec2 spot = Vec2(-11 - i % 10 * 7, 8 + i / 10 * 9) + random.InsideUnitCircle() * 3.0f;
      MeshRenderer& tree = Place(*fir, {spot.x, kGroundLevel, spot.y});
      tree.object().SetLocalScale(random.Range(0.75f, 1.2f));
      tree.tint = Lerp(kWhite, Color{0.4f, 0.85f, 1.15f}, random.Value());
    }

    const Gradient rainbow{{0, Color::Hex(0xff4560)},
                           {3, Color::Hex(0xffb62e)},
                           {6, Color::Hex(0x4fd85a)},
                           {8, Color::Hex(0x3cb4ff)},
                           {11, Color::Hex(0xc85cff)}};
    const ModelPtr slab = Build(kSlab);
    for (float i = 0; i < 12; ++i)
      Place(*slab, {0, i * 0.4f, 12}).tint = rainbow.Evaluate(i);
    for (const float z : {3.6f, 5.8f, 8.0f})
      Place(*LoadModel("targets/orange"), {0, 0, z});
    for (const float z : {19.0f, 22.5f})
      Place(*LoadModel("targets/pineapple"), {0, 0, z});
  }

  /// Returns the middle of one cut face.
  Vec3 CutMelon() {
    const ModelPtr melon = LoadModel("targets/watermelon");
    const ModelPart& whole = melon->parts.front();
    const Halves halves = Slice(*whole.mesh, {}, kRight).value();
    std::vector<MaterialPtr> materials = whole.materials;
    materials.push_back(melon->inside);
    const auto add = [&](const Mesh& half, Vec3 position, Vec3 angles) -> Object& {
      Object& object = world.AddChild("Half").SetPosition(position).SetRotation(Euler(angles));
      object.Add<MeshRenderer>(std::make_shared<Mesh>(half), materials);
      return object;
    };
    add(halves.front, {0.9f, 0.35f, -1.9f}, {0, -62, -32});
    const Object& left = add(halves.back, {-0.9f, 0.6f, -2.6f}, {0, 25, 25});

    world.AddChild("Juice")
        .SetPosition({0, 2, -1.6f})
        .Add<ParticleSystem>(ParticleSettings{.burst = 26,
                                              .cone = 80,
                                              .speed = {5, 11},
                                              .gravity = 20,
                                              .look = ParticleLook::Droplet,
                                              .size = {0.1f, 0.22f},
                                              .colors = {kFlesh, Color::Hex(0xff7a8a)}});
    return left.LocalToWorld(whole.mesh->bounds.center());
  }

  void SwingKnife() {
    Object& knife = SpawnModel(world, "knives/chef");
    auto& trail = knife.Add<Trail>();
    trail.style.width = 0.9f;
    trail.style.colorAlong = Gradient::Between(kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0));
    trail.style.texture =
        PaintRibbon(Gradient{{0, kWhite.WithAlpha(0)}, {0.5f, kWhite}, {1, kWhite.WithAlpha(0)}});
    for (float t = -12; t <= 0; ++t) {
      knife.SetPosition({0, 5.2f - t * 0.42f - t * t * 0.03f, -0.6f + t * 0.3f});
      knife.SetRotation(Euler(125 + t * 10, 0, 0));
      RunFrames();
    }
  }

  /// The share of a rectangle's pixels that are about that colour.
  float ShareOf(Color color, const ui::Rect& rect) const {
    const Vec2 half = rect.size() * ui::Canvas::ScaleFactor() * 0.5f;
    const Vec2 middle = rect.object().position();
    int count = 0;
    for (float y = -half.y; y < half.y; ++y) {
      for (float x = -half.x; x < half.x; ++x) {
        const Color gap = PixelAt(middle + Vec2(x, y)) - color;
        count += glm::length(Vec3(gap.r, gap.g, gap.b)) < 0.25f;
      }
    }
    return count / (4 * half.x * half.y);
  }

  Object& world = NewObject("World");
  Camera& camera = NewObject("Camera")
                       .SetPosition({8.2f, 8.4f, -15.5f})
                       .SetRotation(Euler(20, -27, 0))
                       .Add<Camera>();
};

TEST_F(ShowcaseTest, LitSceneWithACutMelonAndAPanelInFiveScripts) {
  BuildCourse();
  const Vec3 cutFace = CutMelon();
  SwingKnife();

  const auto screen = ui::ScreenCanvas("Screen");
  ui::CoinCounter(screen, 1240);
  ui::IconButton(screen, "Settings", "⚙️").At({0, 1}, {100, -100});
  const auto panel = ui::Panel(screen, "Languages").Sized({960, 470}).At({0.5f, 0}, {0, 285});
  ui::Title(panel, "LANGUAGE");
  const auto grid = ui::Grid(panel, "Choices", 2, {430, 104}, 12).Stretched().At({0, -30});
  const std::pair<const char*, const char*> languages[] = {
      {"🇸🇪", "Språk"}, {"🇷🇺", "Русский"}, {"🇯🇵", "にほんご"}, {"🇰🇷", "한국어"}, {"🇨🇳", "简体中文"}};
  std::vector<Handle<ui::Rect>> flags;
  std::vector<Handle<ui::Rect>> names;
  for (const auto& [flag, name] : languages) {
    const auto row = ui::Box(grid, name, ui::kMist, 30);
    flags.push_back(ui::Picture(row, "Flag", flag, 84).At({0, 0.5f}, {70, 0}));
    names.push_back(ui::Label(row, "Name", name, 54).Plain().Sized({280, 80}).At({55, 0}));
  }
  ui::TextButton(grid, "Done", "OK", ui::kGreen);
  RunFrames();
  Draw();
  Save("foundation");

  EXPECT_THAT(PixelAt(camera.WorldToScreen(cutFace)), ColorNear(kFlesh, 0.15f));
  std::vector<Color> acrossTable;
  for (float x = -2.5f; x < 2.5f; x += 0.1f)
    acrossTable.push_back(PixelAt(camera.WorldToScreen({x, 0, -1.7f})));
  EXPECT_THAT(acrossTable, testing::Contains(ColorNear(kWarmSunlight, 0.04f)));
  EXPECT_THAT(acrossTable, testing::Contains(ColorNear(kCoolShade, 0.04f)));
  for (const auto& name : names) {
    EXPECT_THAT(ShareOf(ui::kInk, *name), testing::AllOf(testing::Gt(0.04f), testing::Lt(0.4f)))
        << name->object().parent()->name();
  }
  EXPECT_GT(ShareOf(Color::Hex(0x0060a0), *flags.front()), 0.2f);
  EXPECT_GT(ShareOf(Color::Hex(0xffcc00), *flags.front()), 0.08f);
  EXPECT_LT(renderer->stats().drawCalls, 40);
}

TEST_F(ShowcaseTest, IconOutlivesItsModelAndTheContextUprightOnAClearBackground) {
  Object& subject = NewObject("Subject").SetActive(false);
  AddModelParts(subject, *Build(R"({"gloss": 0, "solids": [
    {"box": [2, 1, 1], "at": [0, 40.5, 0], "color": "#ff0000"},
    {"box": [1, 1, 1], "at": [0.5, 39.5, 0], "color": "#0000ff"}]})"));
  const auto icon = std::make_shared<RenderTexture>(IVec2(64));
  icon->CaptureFitted(subject);
  subject.DestroyNow();

  const auto card = ui::Box(ui::ScreenCanvas("Screen"), "Card", kWhite).Centered({500, 500});
  ui::Picture(card, "Icon", icon, 400);
  RunFrames();
  for (int context = 0; context < 2; ++context) {
    LoseContext();
    Draw();
    const Vec2 middle = card.object().position();
    EXPECT_THAT(PixelAt(middle + Vec2(-80, 80)), ColorNear(Color{1, 0, 0}, 0.1f));
    EXPECT_THAT(PixelAt(middle + Vec2(80, -80)), ColorNear(Color{0, 0, 1}, 0.1f));
    EXPECT_THAT(PixelAt(middle + Vec2(-50, -50)), ColorNear(kWhite, 0.01f));
    EXPECT_THAT(PixelAt(middle + Vec2(0, 96)), ColorNear(kWhite, 0.01f));

    const Bitmap copy = renderer->ReadBack(icon);
    ASSERT_EQ(copy.width, 64);
    ASSERT_EQ(copy.pixels.size(), 64u * 64u);
    const auto at = [&copy](int x, int row) { return Color::Unpack(copy.pixels[row * 64 + x]); };
    EXPECT_THAT(at(16, 16), ColorNear(Color{1, 0, 0}, 0.1f));
    EXPECT_THAT(at(48, 48), ColorNear(Color{0, 0, 1}, 0.1f));
    EXPECT_EQ(at(16, 48).a, 0);
    EXPECT_EQ(at(48, 48).a, 1);
    EXPECT_TRUE(renderer->ReadBack().pixels == picture.pixels) << "The screen is no longer bound";
  }
}

}  // namespace
}  // namespace dorvent
