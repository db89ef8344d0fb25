/*
 * Checks models from their JSON description to the finished mesh, and the cache that hands them
 * out by name. The cache tests need an Engine alive and tell by weak pointers and pointer equality
 * what was kept, dropped or built ahead on other threads. The shape tests go through Build or
 * BuildSolids with a description written in place, and measure volume, closedness, bounds or, with
 * ColorAt, the painted colour. Loaded models are compared with ones that BuildModel makes directly
 * from the same asset.
 */
#include "engine/geometry/model.h"

#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/slicer.h"
#include "engine/scene/engine.h"
#include "platform/paths.h"

namespace dorvent::engine {
namespace {

// The name given to the parser is what the error tests expect at the start of each message.
ModelPtr Build(std::string_view text, const ModelVariant& variant = {}) {
  return BuildModel(Json::Parse(text, "thing.json"), variant);
}

// Takes one or more solids separated by commas. The doubled braces come out of fmt as single ones.
ModelPtr BuildSolids(std::string_view solids) {
  return Build(fmt::format(R"({{"solids": [{}]}})", solids));
}

/// The colour drawn at a point of the mesh's surface.
std::uint32_t ColorAt(const Mesh& mesh, const Material& material, Vec3 point) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
    const Vec3 first = at(1).position - at(0).position;
    const Vec3 second = at(2).position - at(0).position;
    // The two edges and the unit normal form a basis, in which w.x and w.y say how far the point
    // lies along the edges and w.z how far it is off the plane. The first corner is at (0, 0), the
    // second at (1, 0), the third at (0, 1).
    const glm::mat3 frame(first, second, glm::normalize(glm::cross(first, second)));
    const Vec3 w = glm::inverse(frame) * (point - at(0).position);
    // Written as a negation so that a triangle without area, whose normal and inverse are NaN, is
    // skipped: every comparison with NaN is false.
    if (!(w.x >= 0 && w.y >= 0 && w.x + w.y <= 1 && std::abs(w.z) < 0.02f)) continue;
    const Bitmap& texture = *material.texture;
    // The weights of the three corners add up to one; a point in the middle of the first edge has
    // 0.5, 0.5 and 0.
    const Vec2 uv = at(0).uv * (1 - w.x - w.y) + at(1).uv * w.x + at(2).uv * w.y;
    const IVec2 texel(uv * Vec2(texture.width, texture.height));
    const Color sample = Color::Unpack(texture.pixels.at(texel.y * texture.width + texel.x));
    // Texture and vertex colour are multiplied, so a solid in one plain colour can share the
    // texture of a patterned one. The first corner's colour stands for the whole triangle.
    return (sample * Color::Unpack(at(0).color)).Packed();
  }
  // No triangle holds the point.
  return 0;
}

TEST(Model, TheCacheLetsGoOfVariantsThatAreNeitherHeldNorInUse) {
  const Engine engine;
  const auto slab = [](float length) {
    return LoadModel("course/slab", {.variables = {{"length", length}}});
  };
  const ModelPtr held = slab(1);
  // Nothing but the cache owns this one; it counts as in use because the loop below keeps asking
  // for it.
  const std::weak_ptr inUse = slab(2);
  // Older than the one forgotten, so that the cache comes to it first.
  const std::weak_ptr onlyItsMeshHeld = slab(3);
  // The locked pointer lasts only to the end of this statement, so afterwards the mesh is held but
  // the model is not.
  const auto mesh = onlyItsMeshHeld.lock()->parts.front().mesh;
  const std::weak_ptr forgotten = slab(4);
  // Each round adds a new variant to push old ones out. The upper limit ends the loop if the cache
  // never lets go, and the check after it then fails.
  for (int length = 5; length < 5000 && !forgotten.expired(); ++length) {
    slab(static_cast<float>(length));
    slab(2);
  }
  EXPECT_TRUE(forgotten.expired());
  EXPECT_FALSE(inUse.expired());
  // The same pointer, so it was not built a second time.
  EXPECT_EQ(slab(1), held);
  EXPECT_FALSE(onlyItsMeshHeld.expired()) << "dropping it would free nothing";
}

TEST(Model, TheCacheLetsGoOfAModelOnlyOnceNothingHasHeldItOrItsMeshesForAWhile) {
  // Frames that are not drawn count too.
  Engine engine;
  const auto runFrames = [&](int count) {
    for (int frame = 0; frame < count; ++frame)
      engine.RunFrame(1.0 / 60);
  };
  ModelPtr held = LoadModel("targets/apple");
  auto mesh = held->parts.front().mesh;
  const std::weak_ptr<const Model> model = held;
  // At 60 frames a second, 400 frames are 6.7 s and 200 are 3.3 s; the time the cache waits has to
  // lie between the two. Here 400 pass with the model held, and then 400 with just its mesh held,
  // neither of which may count as idle.
  runFrames(400);
  held.reset();
  runFrames(400);
  // Had the cache dropped the model, lock() would give null and LoadModel a new one.
  EXPECT_EQ(LoadModel("targets/apple").get(), model.lock().get()) << "its mesh is still in use";

  mesh.reset();
  runFrames(200);
  EXPECT_FALSE(model.expired()) << "idle for less than a while";
  runFrames(200);
  EXPECT_TRUE(model.expired());
  EXPECT_NE(LoadModel("targets/apple"), nullptr);
}

TEST(Model, ModelsBuiltAheadOnSeveralThreadsAreTheSameAsThoseBuiltAlone) {
  const Engine engine;
  const ModelVariant blue{.colors = {{"main", Color::Hex(0x3862fa)}}};
  const ModelVariant misspelt{.variables = {{"lenght", 7}}};
  // The plank is asked for twice, to have two requests for one model in the same batch. The four
  // that can be built come first, as the loop below relies on it; the last two fail, one for an
  // unknown variable and one for a missing file.
  const std::vector<ModelRequest> requests{
      {"targets/orange", {}},         {"targets/square_plank", blue},
      {"targets/square_plank", blue}, {"course/slab", {.variables = {{"length", 7}}}},
      {"course/slab", misspelt},      {"targets/no_such_thing", {}}};
  ASSERT_NO_THROW(PrefetchModels(requests));

  for (const ModelRequest& request : std::span(requests).first(4)) {
    const ModelPtr loaded = LoadModel(request.name, request.variant);
    // Built directly from the asset, this is a separate object, so that equal contents mean
    // something.
    const ModelPtr alone =
        BuildModel(Json::LoadAsset(fmt::format("models/{}.json", request.name)), request.variant);
    // The sizes are asserted before each loop, as the loops index both models by the count of one.
    ASSERT_EQ(loaded->parts.size(), alone->parts.size()) << request.name;
    for (std::size_t part = 0; part < alone->parts.size(); ++part) {
      const ModelPart& ahead = loaded->parts[part];
      const ModelPart& expected = alone->parts[part];
      EXPECT_EQ(ahead.mesh->indices, expected.mesh->indices) << request.name;
      ASSERT_EQ(ahead.mesh->vertices.size(), expected.mesh->vertices.size()) << request.name;
      for (std::size_t i = 0; i < expected.mesh->vertices.size(); ++i) {
        ASSERT_EQ(ahead.mesh->vertices[i].position, expected.mesh->vertices[i].position);
        ASSERT_EQ(ahead.mesh->vertices[i].uv, expected.mesh->vertices[i].uv);
        ASSERT_EQ(ahead.mesh->vertices[i].color, expected.mesh->vertices[i].color);
      }
      ASSERT_EQ(ahead.materials.size(), expected.materials.size());
      for (std::size_t m = 0; m < expected.materials.size(); ++m) {
        const auto& texture = expected.materials[m]->texture;
        // Either both have a texture or neither has; the pointers themselves differ.
        ASSERT_EQ(!ahead.materials[m]->texture, !texture);
        if (texture) EXPECT_EQ(ahead.materials[m]->texture->pixels, texture->pixels);
      }
    }
  }
  // Those that could not be built throw where they are asked for, as they did.
  EXPECT_THROW(LoadModel("course/slab", misspelt), DataError);
  EXPECT_THROW(LoadModel("targets/no_such_thing"), DataError);
}

TEST(Model, ModelsPreparedOnOtherThreadsAreTheSameAsThoseBuiltAloneAndFailWhereAskedFor) {
  const ModelVariant red{.colors = {{"main", Color::Hex(0xd02020)}}};
  const ModelVariant misspelt{.variables = {{"lenght", 7}}};
  // Dice appears twice, near the front and at the end, and the two that cannot be built stand
  // between good ones, so a failure must not stop those behind it. The first four can be built.
  const std::vector<ModelRequest> requests{
      {"targets/watermelon", {}}, {"targets/orange", red},       {"targets/apple", {}},
      {"targets/dice", {}},       {"course/slab", misspelt},     {"targets/no_such_thing", {}},
      {"targets/sponge", {}},     {"targets/cheese_wheel", red}, {"targets/dice", {}}};
  {
    // The block ends this engine before the next one is made.
    const Engine engine;
    PrepareModels(requests);
    // Asked for at once, some are still to be begun, and are built here.
    for (const ModelRequest& request : std::span(requests).first(4)) {
      const ModelPtr prepared = LoadModel(request.name, request.variant);
      const ModelPtr alone =
          BuildModel(Json::LoadAsset(fmt::format("models/{}.json", request.name)), request.variant);
      EXPECT_EQ(prepared->parts.front().mesh->indices, alone->parts.front().mesh->indices);
      EXPECT_EQ(prepared->bounds.max, alone->bounds.max) << request.name;
      EXPECT_EQ(LoadModel(request.name, request.variant), prepared) << "kept once taken";
    }
    EXPECT_THROW(LoadModel("course/slab", misspelt), DataError);
    EXPECT_THROW(LoadModel("targets/no_such_thing"), DataError);
    // Built ahead on this thread too, the rest are found as they are.
    PrefetchModels(requests);
    EXPECT_NE(LoadModel("targets/sponge"), nullptr);
  }
  // A run may end with builds under way, which it waits for, and others that it leaves undone.
  const Engine next;
  // Nothing is taken, so the engine ends right after the work was handed out.
  PrepareModels(requests);
}

TEST(Model, EveryShapeIsClosedFacesOutwardAndHasItsVolume) {
  // The volumes follow from the shapes. A box of 2 rounded by 1 is a unit ball, 4.19; tapered to
  // nothing in one direction it is a wedge, 8 / 2 = 4. The half torus has 2 * pi^2 * 2 * 0.25 / 2
  // = 4.93. The tube has 3.14 for its length of 4 and 0.52 for its two round ends. The group has 3
  // boxes, mirrored to 6 and stretched to 12. Separate solids add up: 27 + 5 = 32.
  const std::pair<const char*, float> cases[] = {
      {R"({"box": [1, 2, 3]})", 6},
      {R"({"box": 2, "round": 1, "steps": 8})", 4.19f},
      {R"({"box": 2, "taper": {"scale": [0, 1, 1]}})", 4},
      {R"({"sphere": [1, 2, 1], "sides": 40, "rough": [0.01, 1]})", 8.38f},
      {R"({"cylinder": [1, 2], "round": 0.1, "axis": "x", "sides": 40})", 6.25f},
      {R"({"cone": [1, 3], "axis": "z", "sides": 40})", 3.14f},
      {R"({"lathe": [[2, 1], [2, 0], [1, 0], [1, 1]], "closed": true})", 9.42f},
      {R"({"torus": [2, 0.5], "sides": 30, "arc": 180, "ends": "flat"})", 4.93f},
      {R"({"tube": [[0, 0, 0], [0, 2, 0], [0.1, 4, 0]], "radius": 0.5, "smooth": 3, "sides": 30})",
       3.66f},
      {R"({"extrude": [[0, 0], [0, 2], [2, 2], [2, 0]], "depth": 1, "holes": [
          {"rect": [1, 1], "at": [1, 1]}], "bevel": 0.05, "axis": "y"})",
       2.97f},
      {R"({"extrude": {"rect": [4, 2]}, "depth": 0.2, "edge": {"from": 0, "to": 1, "width": 1}})",
       1.23f},
      {R"({"group": [{"box": 1, "at": [2, 0, 0], "ring": {"count": 3}}], "mirror": "z",
           "scale": [1, 2, 1]})",
       12},
      {R"({"box": 3}, {"box": 1, "scatter": {"count": 5}})", 32},
  };
  for (const auto& [solids, volume] : cases) {
    SCOPED_TRACE(solids);
    const Mesh mesh = *BuildSolids(solids)->parts.front().mesh;
    EXPECT_TRUE(IsClosed(mesh));
    // Round shapes are made of flat sides that lie inside the true curve, which costs them a
    // little volume; 2.5 percent leaves room for that.
    EXPECT_NEAR(Volume(mesh), volume, 0.025f * volume);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto at = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
      const Vec3 outward =
          glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
      // The order of the corners gives the direction a triangle faces, which must agree with the
      // normal it is lit by. Zero is let through for triangles without area.
      ASSERT_GE(glm::dot(outward, at(0).normal), 0);
    }
  }
}

TEST(Model, PatternsLandWhereTheyArePaintedOutsideAndInBothHalves) {
  // Spots are placed relative to the solid, which is then moved up by 1: a spot at [1, 0.5, 1] is
  // looked for at (1, 1.5, 1), on the right side, and one at [0.5, 1, -1] at (0.5, 2, -1), on top.
  const ModelPtr model = BuildSolids(R"({"box": [2, 2, 4], "at": [0, 1, 0],
      "color": ["#000000", {"spots": "#ff0000", "at": [[1, 0.5, 1], [0.5, 1, -1]], "radius": 0.2}],
      "inside": ["#0000ff", {"rind": "#00ff00", "width": 0.2},
                 {"spots": "#ff0000", "at": [[0, 0.5, 1]], "radius": 0.2}]},
      {"box": 1, "at": [5, 0, 0], "color": "#123456"})");
  const ModelPart& body = model->parts.front();
  // Both boxes share one material, so the lookups below may use it for any point, including the
  // plain box at x = 5.
  ASSERT_EQ(body.materials.size(), 1u);
  const std::uint32_t red = Color::Hex(0xff0000).Packed();
  EXPECT_EQ(ColorAt(*body.mesh, *body.materials[0], {1, 1.5f, 1}), red);
  EXPECT_EQ(ColorAt(*body.mesh, *body.materials[0], {0.5f, 2, -1}), red);
  EXPECT_EQ(ColorAt(*body.mesh, *body.materials[0], {1, 1.5f, -1}), kBlack.Packed());
  EXPECT_EQ(ColorAt(*body.mesh, *body.materials[0], {5.1f, 0.5f, 0}),
            Color::Hex(0x123456).Packed());

  // Cutting both ways round swaps front and back, so each half of the box takes each role. At x =
  // 0 the cut shows the spot, the plain blue and, at z = 1.9, the rind, which reaches 0.2 inward
  // from the end at z = 2.
  for (Vec3 normal : {kRight, -kRight}) {
    const Halves halves = Slice(*body.mesh, {}, normal).value();
    for (const Mesh* half : {&halves.front, &halves.back}) {
      EXPECT_EQ(ColorAt(*half, *model->inside, {0, 1.5f, 1}), red);
      EXPECT_EQ(ColorAt(*half, *model->inside, {0, 1.5f, -1}), Color::Hex(0x0000ff).Packed());
      EXPECT_EQ(ColorAt(*half, *model->inside, {0, 1, 1.9f}), Color::Hex(0x00ff00).Packed());
    }
  }
}

TEST(Model, AVariantChangesColoursAndSizesAndPartsKeepTheirPivots) {
  const char* gate = R"json({
      "palette": {"main": "#ffffff", "dark": "main*0.5"}, "variables": {"length": 2},
      "parts": [{"name": "Arm", "pivot": [0, 3, 0], "solids": [
        {"box": [1, 1, "length"], "at": [0, 3, "-(1 - length) / 2 + 0.5"], "color": "dark"}]}]})json";
  // With length 10 the box is centred at z = -(1 - 10) / 2 + 0.5 = 5 and runs from 0 to 10. The
  // new main also carries through to dark, which is half of it. A colour that the palette lacks is
  // accepted, whereas an unknown variable throws.
  const ModelPtr model = Build(gate, {{{"main", {1, 0, 0}}, {"other", {}}}, {{"length", 10}}});
  const Mesh& arm = *model->FindPart("Arm")->mesh;
  // The mesh is relative to its pivot at y = 3, the model's bounds are not: the arm's lower side
  // is at -0.5 in the one and 2.5 in the other.
  EXPECT_EQ(arm.bounds.max, Vec3(0.5f, 0.5f, 10));
  EXPECT_EQ(model->bounds.min, Vec3(-0.5f, 2.5f, 0));
  EXPECT_EQ(arm.vertices[0].color, (Color{0.5f, 0, 0}.Packed()));
  EXPECT_THROW(Build(gate, {.variables = {{"lenght", 1}}}), DataError);
}

TEST(Model, MeasuringAModelGivesTheBoundsOfTheBuiltOneExactly) {
  const Engine engine;
  std::vector<std::string> names{"characters/apple_head", "course/belt", "course/portal"};
  // Reads the directory, so that a new target is covered without being listed here.
  for (const auto& file :
       std::filesystem::directory_iterator(platform::AssetPath("models/targets"))) {
    names.push_back("targets/" + file.path().stem().string());
  }
  for (const std::string& name : names) {
    const Json description = Json::LoadAsset(fmt::format("models/{}.json", name));
    const Bounds built = BuildModel(description)->bounds;
    const Bounds measured = MeasureModel(description);
    // Compared exactly, without a tolerance: measuring has to arrive at the same floats as
    // building.
    EXPECT_EQ(measured.min, built.min) << name;
    EXPECT_EQ(measured.max, built.max) << name;
  }
  EXPECT_EQ(ModelBounds("targets/apple").max, LoadModel("targets/apple")->bounds.max);
  EXPECT_THROW(ModelBounds("targets/no_such_thing"), DataError);
  // An unknown shape is refused when measuring as it is when building.
  EXPECT_THROW(MeasureModel(Json::Parse(R"({"solids": [{"blob": 1}]})", "thing.json")), DataError);
}

TEST(Model, ErrorsNameTheFileAndTheField) {
  // Each case has one fault, and the message must name where it is. Among them are a side of
  // length 0, a division by zero, a count of sides far too large, stripes of no width, and a
  // scatter with no solid before it, unlike the one after a box of 3 above.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"blob": 1})", "solids[0]"},
      {R"({"box": 1, "sides": 4})", "sides"},
      {R"({"box": [1, 0, 1]})", "box"},
      {R"({"sphere": "radius * 2"})", "sphere"},
      {R"({"sphere": "1 / 0"})", "sphere"},
      {R"({"sphere": 1, "sides": 1e9})", "sides"},
      {R"({"box": 1, "color": "mauve"})", "color"},
      {R"({"box": 1, "inside": ["#ffffff", {"stripes": "#000000", "every": 0}]})", "every"},
      {R"({"box": 1, "material": "glass"})", "material"},
      {R"({"box": 1, "scatter": {"count": 3}})", "scatter"},
      {R"({"extrude": [[0, 0], [1, 0], [1, 1], [0, 0]], "depth": 1})", "extrude"},
      {R"({"tube": [[0, 0, 0, 1]]})", "tube"},
  };
  for (const auto& [solids, field] : cases) {
    EXPECT_THAT([&] { BuildSolids(solids); },
                testing::ThrowsMessage<DataError>(
                    testing::AllOf(testing::StartsWith("thing.json"), testing::HasSubstr(field))))
        << solids;
  }
}

}  // namespace
}  // namespace dorvent::engine
