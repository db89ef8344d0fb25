/*
 * Turns the rings of a world's skyline into finished meshes. Each copy of a ring's model is placed
 * with some chance in its bearing, distance and size, then light and haze are worked out once per
 * vertex and written into the vertex colours, so that drawing needs neither.
 */
#include "gameplay/worlds/backdrop.h"

#include <cmath>

#include "engine/geometry/mesh_tools.h"
#include "engine/math/random.h"

namespace dorvent::gameplay {
namespace {

/// The mist thins out over this height.
constexpr float kMistHeight = 22;

Color LightOn(Vec3 normal, const Lighting& lighting) {
  const float toward = std::max(glm::dot(normal, Normalized(lighting.toSun)), 0.0f);
  // A normal straight up takes all of `fromAbove`, straight down all of `fromBelow`, and a level
  // one half of each.
  return Lerp(lighting.fromBelow, lighting.fromAbove, normal.y * 0.5f + 0.5f) +
         lighting.sun * toward;
}

Mesh PlaceCopy(const BackdropRing& ring, int index, Random& random) {
  // Of 12 copies, number 3 lies between 81 and 99 degrees. The chance is under half a step, so
  // neighbours never change places.
  const float bearing = (index + random.Range(-0.3f, 0.3f)) * 360 / ring.count;
  const Quat facing = Euler(0, bearing, 0);
  const float distance = ring.distance * random.Range(0.96f, 1.04f);
  const float width = random.Range(ring.width.min, ring.width.max);
  const float height = random.Range(ring.height.min, ring.height.max);
  // A negative width mirrors the model, which gives a second shape for free.
  const float mirror = random.Value() < 0.5f ? -1 : 1;
  const PlacedMesh placed{
      ring.model->parts.front().mesh.get(),
      Compose(facing * kForward * distance, facing, {width * mirror, height, width})};
  return CombineMeshes({&placed, 1});
}

}  // namespace

std::vector<MeshPtr> PaintBackdrop(std::span<const BackdropRing> rings, const Lighting& lighting,
                                   Color haze) {
  Random random;
  std::vector<MeshPtr> meshes;
  for (const BackdropRing& ring : rings) {
    for (int i = 0; i < ring.count; ++i) {
      Mesh mesh = PlaceCopy(ring, i, random);
      // A copy lower than the mist is clear at its own top, so that low hills don't vanish.
      const float clearFrom = std::min(kMistHeight, mesh.bounds.max.y);
      for (Vertex& vertex : mesh.vertices) {
        const Color lit = Color::Unpack(vertex.color) * LightOn(vertex.normal, lighting);
        const float clarity = ring.clarity * InverseLerp(0, clearFrom, vertex.position.y);
        vertex.color = Lerp(haze, lit.WithAlpha(1), clarity).Packed();
      }
      meshes.push_back(std::make_shared<Mesh>(std::move(mesh)));
    }
  }
  return meshes;
}

}  // namespace dorvent::gameplay
