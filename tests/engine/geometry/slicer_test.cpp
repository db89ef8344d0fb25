/*
 * Cuts meshes with planes and checks that the halves are solids again. Most tests build a mesh
 * from a JSON description with MeshOf, call Slice, and pass the result to ExpectCleanCut, which
 * compares volumes and looks at closedness, the added cap and the side each vertex is on. The cap
 * is found as the last submesh of a half, so its triangles are at the end of the indices. The
 * MeshTools tests cover combining meshes and building convex hulls.
 */
#include "engine/geometry/slicer.h"

#include <gtest/gtest.h>

#include "engine/data/json.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/model.h"
#include "engine/math/random.h"

namespace dorvent::engine {
namespace {

// Copies the mesh out, as the model goes away at the end of the statement.
Mesh MeshOf(std::string_view solids) {
  const Json description = Json::Parse(fmt::format(R"({{"solids": [{}]}})", solids), "test");
  return *BuildModel(description)->parts.front().mesh;
}

/// The area of the cut faces that look along `facing`, and of those that look the other way.
std::pair<float, float> CapAreas(const Mesh& half, Vec3 facing) {
  // Both start at zero, as pair initialises its members.
  std::pair<float, float> areas;
  for (size_t i = half.submeshes.back().firstIndex; i < half.indices.size(); i += 3) {
    const auto at = [&](int n) { return half.vertices[half.indices[i + n]].position; };
    // Half the cross product is the triangle's area, with its sign from the order of the corners:
    // (0, 0, 0), (1, 0, 0), (0, 1, 0) gives 0.5 when facing is +z and -0.5 when it is -z.
    const float area = glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), facing) / 2;
    (area > 0 ? areas.first : areas.second) += std::abs(area);
  }
  return areas;
}

// The normal must have length 1, because the check on the vertices uses it to measure distance
// from the plane. Front is the half on the side that the normal points to.
void ExpectCleanCut(const Mesh& whole, const Halves& halves, Vec3 point, Vec3 normal) {
  EXPECT_NEAR(Volume(halves.front) + Volume(halves.back), Volume(whole), 1e-3f * Volume(whole));
  // For each half, side points from the plane into it, so its cap has to face along -side.
  for (const auto& [half, side] : {std::pair(&halves.front, normal), {&halves.back, -normal}}) {
    EXPECT_TRUE(IsClosed(*half));
    // Slightly below zero is allowed for rounding, for a half that is next to nothing.
    EXPECT_GT(Volume(*half), -1e-6f);
    // The cut adds exactly one submesh, which CapAreas relies on.
    EXPECT_EQ(half->submeshes.size(), whole.submeshes.size() + 1);
    EXPECT_LT(CapAreas(*half, -side).second, 1e-4f) << "the cap folds over";
    EXPECT_TRUE(std::ranges::all_of(half->vertices, [&](const Vertex& vertex) {
      return glm::dot(vertex.position - point, side) > -0.002f;
    }));
  }
}

// The sieve is picked by its index, 6, further down, so new shapes belong at the end.
const std::pair<const char*, const char*> kShapes[] = {
    {"box", R"({"box": [1, 2, 3]})"},
    {"sphere", R"({"sphere": 1})"},
    {"star", R"({"extrude": {"star": [1.5, 0.5], "sides": 7}, "depth": 1, "bevel": 0.05})"},
    {"bevel wider than its corners",
     R"({"extrude": {"rect": [2, 3], "round": 0.1}, "depth": 1, "bevel": 0.3, "steps": 2})"},
    {"torus", R"({"torus": [1, 0.4]})"},
    {"cup", R"({"lathe": [[1, -1], [1, 1], [0.8, 1], [0.8, -0.8], [0.3, -0.8], [0.3, 1]]})"},
    {"sieve", R"({"extrude": {"rect": [3, 2]}, "depth": 2, "holes": [
        {"circle": 0.3, "at": [-1, 0]}, {"circle": 0.3}, {"rect": [0.5, 0.5], "at": [1, 0]},
        {"star": [0.3, 0.1], "at": [0, 0.65]}]})"},
    {"touching boxes", R"({"box": 1, "row": [{"count": 2, "step": [1, 0, 0]},
                                             {"count": 2, "step": [0, 1, 0]}]})"},
    {"overlapping solids", R"({"sphere": 0.7, "at": [0.5, 0, 0], "mirror": "x"},
                              {"torus": [0.8, 0.2], "axis": "z"}, {"box": 0.4})"},
};

TEST(Slicer, CutsAnyClosedMeshIntoClosedHalvesThatCanBeCutAgain) {
  // A fixed seed, so that plane numbers in a failure mean the same planes on the next run.
  Random random(7);
  for (const auto& [name, solids] : kShapes) {
    const Mesh mesh = MeshOf(solids);
    int cuts = 0;
    for (int i = 0; i < 24; ++i) {
      SCOPED_TRACE(fmt::format("{}, plane {}", name, i));
      // The first planes run along faces and through rows of vertices.
      Vec3 normal = random.OnUnitSphere();
      // The columns of the identity matrix are the three axes, so i % 3 takes them in turn.
      if (i < 9) normal = glm::mat3(1)[i % 3];
      const Vertex& vertex = mesh.vertices[random.Range(0, std::ssize(mesh.vertices))];
      // Planes 0 to 2 go through the origin along the axes, 3 to 8 through a vertex along the
      // axes, 9 to 13 through a vertex at a random angle, and the rest pass anywhere within 0.5 of
      // the origin.
      const Vec3 point = i < 3    ? Vec3(0)
                         : i < 14 ? vertex.position
                                  : random.InsideUnitSphere() / 2.0f;
      // Three times as long, to show that Slice does not need a unit normal; the checks are given
      // the original one.
      const std::optional<Halves> halves = Slice(mesh, point, normal * 3.0f);
      if (!halves) continue;
      ++cuts;
      ExpectCleanCut(mesh, *halves, point, normal);
      // The front half now only touches the plane with its cap, so the same cut again finds
      // nothing to divide.
      EXPECT_FALSE(Slice(halves->front, point, normal));

      // Through the middle of the back half, at another angle, so that the cut goes through a cap
      // as well as the original surface.
      const Vec3 middle = halves->back.bounds.center();
      const Vec3 across = random.OnUnitSphere();
      if (const std::optional<Halves> quarters = Slice(halves->back, middle, across)) {
        ExpectCleanCut(halves->back, *quarters, middle, across);
      }
    }
    // Planes that miss are skipped above, so without this a Slice that never cut would pass.
    EXPECT_GE(cuts, 15) << name;
  }
}

TEST(Slicer, APlaneThroughRowsOfVerticesCutsAlongTheirEdgesAndSplitsNoTriangle) {
  // Turned solids have rows of vertices on the planes through their axis.
  for (const auto& [name, solids] :
       {std::pair("sphere", R"({"sphere": 1})"),
        {"torus", R"({"torus": [1, 0.4], "axis": "z"})"},
        {"sphere in a sphere", R"({"sphere": 1}, {"sphere": 0.4, "inside": "#ff0000"})"}}) {
    SCOPED_TRACE(name);
    const Mesh mesh = MeshOf(solids);
    const Halves halves = Slice(mesh, {}, kRight).value();
    ExpectCleanCut(mesh, halves, {}, kRight);
    // The indices ahead of the cap are what is left of the original surface.
    std::uint32_t sideIndices = 0;
    for (const Mesh* half : {&halves.front, &halves.back}) {
      const std::uint32_t sides = half->submeshes.back().firstIndex;
      sideIndices += sides;
      for (std::uint32_t i = 0; i < sides; i += 3) {
        const auto at = [&](int n) { return half->vertices[half->indices[i + n]].position; };
        // The length of the cross product is twice the triangle's area.
        EXPECT_GT(glm::length(glm::cross(at(1) - at(0), at(2) - at(0))), 1e-4f) << "a sliver";
      }
    }
    // Splitting a triangle would add indices, so an equal sum means that each went whole to one
    // side.
    EXPECT_EQ(sideIndices, mesh.indices.size());
  }
}

TEST(Slicer, APlaneAlongTheWallOfAHoleOrTouchingItLeavesCleanHalves) {
  const Mesh sieve = MeshOf(kShapes[6].second);
  // The walls of the square hole, either way, and the outermost vertex of a round one.
  for (const Vec3& point : {Vec3(0.75f, 0, 0), Vec3(1.25f, 0, 0), Vec3(-1.3f, 0, 0)}) {
    for (const Vec3& normal : {kRight, -kRight}) {
      SCOPED_TRACE(fmt::format("at {}, facing {}", point.x, normal.x));
      ExpectCleanCut(sieve, Slice(sieve, point, normal).value(), point, normal);
    }
  }
}

TEST(Slicer, LeavesHolesOpenAndHalvesWhereTheyWere) {
  const Mesh frame = MeshOf(
      R"({"extrude": {"rect": [4, 4]}, "holes": [{"rect": [2, 1]}], "depth": 4, "at": [5, 0, 0]})");
  const Halves halves = Slice(frame, {0, 0, 1}, kForward).value();
  // The frame has 4 * 4 - 2 * 1 = 14 of material in section, so the cap must not cover the hole.
  // It runs from z = -2 to 2, so the front half is 1 deep, has a volume of 14 and is centred at z
  // = 1.5, still at x = 5.
  EXPECT_NEAR(CapAreas(halves.back, kForward).first, 14, 1e-3f);
  EXPECT_NEAR(Volume(halves.front), 14, 1e-2f);
  EXPECT_LT(glm::distance(halves.front.bounds.center(), Vec3(5, 0, 1.5f)), 1e-3f);
}

TEST(Slicer, APlaneThatMissesOrGrazesCutsNothing) {
  const Mesh box = MeshOf(R"({"box": 2})");
  // The box reaches from -1 to 1. The planes in turn pass beside it, lie on a face, touch an edge
  // and touch a corner. A zero normal, a NaN point and an empty mesh give no halves either, rather
  // than an error.
  EXPECT_FALSE(Slice(box, {3, 0, 0}, kRight));
  EXPECT_FALSE(Slice(box, {1, 0, 0}, kRight));
  EXPECT_FALSE(Slice(box, {1, 1, 0}, {1, 1, 0}));
  EXPECT_FALSE(Slice(box, {1, 1, 1}, {1, 1, 1}));
  EXPECT_FALSE(Slice(box, {}, {}));
  EXPECT_FALSE(Slice(box, Vec3(NAN), kRight));
  EXPECT_FALSE(Slice(Mesh{}, {}, kRight));
}

TEST(Slicer, TheLaterOfTwoOverlappingSolidsShowsInBothHalves) {
  const Mesh fruit =
      MeshOf(R"({"sphere": 1, "inside": "#00ff00"}, {"sphere": 0.4, "inside": "#ff0000"})");
  const Halves halves = Slice(fruit, {}, kRight).value();
  // Paired with the direction in which the half's cap faces.
  for (const auto& [half, facing] : {std::pair(&halves.front, -kRight), {&halves.back, kRight}}) {
    EXPECT_TRUE(IsClosed(*half));
    std::map<std::uint32_t, float> heights;
    for (size_t i = half->submeshes.back().firstIndex; i < half->indices.size(); ++i) {
      const Vertex& vertex = half->vertices[half->indices[i]];
      // Caps are flat, so the last vertex of a colour speaks for all of them. The height is
      // measured outward from the plane.
      heights[vertex.color] = glm::dot(vertex.position, facing);
    }
    // The smaller sphere's disc has to stand a little in front of the larger one's, or the two
    // would lie in the same plane and compete for the same pixels. A colour missing from the cap
    // makes at() throw.
    EXPECT_GT(heights.at(Color::Hex(0xff0000).Packed()),
              heights.at(Color::Hex(0x00ff00).Packed()) + 5e-4f);
  }
}

TEST(MeshTools, CombinedMeshesStayClosedAndOutwardWhenMirrored) {
  Mesh cone = MeshOf(R"({"cone": [1, 2]})");
  // Without the record of which triangle belongs to which solid, combining and cutting have to
  // manage with the triangles alone.
  cone.solids.clear();
  cone.solidOfTriangle.clear();
  const PlacedMesh pieces[] = {{&cone}, {&cone, Compose({0, 1, 0}, {}, {-2, 1, 1})}};
  const Mesh both = CombineMeshes(pieces);
  // The second cone is mirrored and doubled in x, so it has twice the volume: 1 + 2 = 3. If its
  // triangles kept their order they would face inward and count as -2.
  EXPECT_NEAR(Volume(both), 3 * Volume(cone), 1e-4f);
  ExpectCleanCut(both, Slice(both, {}, kRight).value(), {}, kRight);
  ExpectCleanCut(cone, Slice(cone, {}, kRight).value(), {}, kRight);

  // With one triangle gone there is a gap, which shows that IsClosed can also say no.
  cone.indices.resize(cone.indices.size() - 3);
  EXPECT_FALSE(IsClosed(cone));
}

TEST(MeshTools, HullPointsAreFewAndSpanTheMesh) {
  // A box has eight corners and needs no other points.
  EXPECT_EQ(HullPoints(MeshOf(R"({"box": [3, 0.3, 1]})")).size(), 8u);
  const std::vector<Vec3> points = HullPoints(MeshOf(R"({"sphere": 1})"), 14);
  EXPECT_EQ(points.size(), 14u);
  Random random;
  for (int i = 0; i < 50; ++i) {
    const Vec3 direction = random.OnUnitSphere();
    // Whichever way one looks, some point reaches at least 0.65 of the radius, so the 14 are
    // spread around the ball and not bunched on one side.
    EXPECT_TRUE(
        std::ranges::any_of(points, [&](Vec3 p) { return glm::dot(p, direction) > 0.65f; }));
  }
}

TEST(MeshTools, HullMeshIsTheClosedOutwardSolidAroundThePoints) {
  // Inside, in the middle of a face and of an edge: none is a corner of the hull.
  std::vector<Vec3> points{{0.2f, 0.1f, 0.3f}, {0.5f, 0.5f, 1}, {0.5f, 0, 0}};
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number are the coordinates: corner 5, binary 101, is (1, 0, 1).
    points.emplace_back(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
  }
  const Mesh cube = HullMesh(points);
  EXPECT_EQ(cube.vertices.size(), 8u);
  // Six faces of two triangles with three indices each. The three extra points would have added
  // more.
  EXPECT_EQ(cube.indices.size(), 36u);
  EXPECT_TRUE(IsClosed(cube));
  EXPECT_NEAR(Volume(cube), 1, 1e-5f);
  ASSERT_EQ(cube.submeshes.size(), 1u);
  EXPECT_EQ(cube.submeshes[0].indexCount, 36u);
  EXPECT_EQ(cube.bounds.size(), Vec3(1));

  const Mesh sphere = HullMesh(HullPoints(MeshOf(R"({"sphere": 1})"), 14));
  EXPECT_TRUE(IsClosed(sphere));
  EXPECT_GT(Volume(sphere), 2.0f);  // Of the ball's 4.19.
  // The points lie on the ball, so their hull cannot be larger than it.
  EXPECT_LE(Volume(sphere), 4.19f);

  // Points in one plane, or just three of them, enclose no volume, and the result is an empty
  // mesh.
  const std::vector<Vec3> flat{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0.5f, 0, 0.5f}};
  EXPECT_TRUE(HullMesh(flat).indices.empty());
  EXPECT_TRUE(HullMesh(std::span(points).last(3)).indices.empty());
}

}  // namespace
}  // namespace dorvent::engine
