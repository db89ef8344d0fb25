/*
 * Paints the flat looks into one atlas and builds two small solids, all on construction. For every
 * texel, PaintAtlas works out the look and the point within its shape, and Coverage turns that
 * point into alpha, for some looks through a signed distance that is negative inside. The numeric
 * order of ParticleLook decides the cell, so PaintAtlas and CellOf must keep to the same row by
 * row numbering.
 */
#include "engine/render/particle_art.h"

#include <algorithm>
#include <cmath>

namespace dorvent::engine {
namespace {

constexpr int kCellSize = 64;
// Three by three cells hold exactly the nine looks before Droplet, so another flat look needs a
// larger grid.
constexpr int kCellsAcross = 3;
/// Shapes end this far from the middle of a cell, so that filtering never reaches a neighbour.
constexpr float kRim = 0.9f;

/// Opaque inside a shape, where `distance` is negative, with an edge one texel wide.
float Inside(float distance) {
  // Half a cell is 32 texels, so alpha falls from 1 at a distance of -1/64 to 0 at 1/64, and is
  // 0.5 on the edge itself.
  return Clamp01(0.5f - distance * kCellSize * 0.5f);
}

float StarDistance(Vec2 point) {
  constexpr float kSector = 2 * kPi / 5;
  // Folds the point into half of one sector, so that a single edge from tip to notch serves all
  // ten. At 80 degrees the nearest tip is at 72, and the folded angle is 8.
  const float angle =
      std::abs(Repeat(std::atan2(point.x, point.y) + kSector / 2, kSector) - kSector / 2);
  const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
  const Vec2 notch = Vec2(std::sin(kSector / 2), std::cos(kSector / 2)) * 0.5f;
  const Vec2 edge = glm::normalize(notch - Vec2(0, 1));
  return glm::dot(folded - Vec2(0, 1), Vec2(-edge.y, edge.x));
}

float HeartDistance(Vec2 point) {
  const Vec2 folded(std::abs(point.x), point.y);
  const float lobe = glm::distance(folded, Vec2(0.42f, 0.34f)) - 0.56f;
  const float tip =
      std::max((folded.x - folded.y - 0.87f) * 0.707f, (folded.x + folded.y - 0.76f) * 0.707f);
  // The smaller distance joins the two parts: a circle for the lobe, and two slanted half-planes
  // that meet at the bottom tip, (0, -0.87).
  return std::min(lobe, tip);
}

/// `point` runs from -1 to 1 over the shape, with y up.
float Coverage(ParticleLook look, Vec2 point) {
  const float radius = glm::length(point);
  const Vec2 folded = glm::abs(point);
  switch (look) {
    case ParticleLook::Disc:
      return Inside(radius - 1);
    case ParticleLook::Spark:
      return Clamp01((1 - std::sqrt(folded.x) - std::sqrt(folded.y)) * 7 + 0.6f) *
             Inside(radius - 1);
    case ParticleLook::Star:
      return Inside(StarDistance(point));
    case ParticleLook::Ring:
      return Inside(std::abs(radius - 0.9f) - 0.1f);
    case ParticleLook::Heart:
      return Inside(HeartDistance(point));
    case ParticleLook::Puff:
      // The cosine of three times the angle, made positive, gives six bulges, with the radius
      // running between 0.8 and 1.
      return Clamp01((0.8f + 0.2f * std::abs(std::cos(std::atan2(point.y, point.x) * 3)) - radius) *
                     6);
    case ParticleLook::Confetti:
      return Inside(glm::length(glm::max(folded - Vec2(0.85f, 0.4f), 0.0f)) - 0.15f);
    case ParticleLook::Streak:
      return Clamp01((1 - radius) * 3);
    default:
      return glm::smoothstep(0.0f, 1.0f, 1 - radius);
  }
}

std::shared_ptr<const Bitmap> PaintAtlas() {
  constexpr int kSide = kCellSize * kCellsAcross;
  auto atlas = std::make_shared<Bitmap>(Bitmap{kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Texel (70, 130) lies in column 1 of row 2, which gives 2 * 3 + 1 = 7, Confetti.
      const auto look = static_cast<ParticleLook>(y / kCellSize * kCellsAcross + x / kCellSize);
      const Vec2 within = (Vec2(x % kCellSize, y % kCellSize) + 0.5f) / Vec2(kCellSize);
      // Rows run downwards while shapes have y up, hence the flip. Dividing by kRim puts the
      // cell's border at about 1.11, outside the shapes.
      const Vec2 point = (within * 2.0f - 1.0f) * Vec2(1, -1) / kRim;
      atlas->pixels.push_back(kWhite.WithAlpha(Coverage(look, point)).Packed());
    }
  }
  return atlas;
}

/// Two rings of five between two poles: a ball if `smooth`, and a faceted shard if not.
MeshPtr BuildGem(Vec3 size, bool smooth) {
  std::vector<Vec3> corners;
  for (int i = 0; i < 10; ++i)
    corners.push_back(Euler(i % 2 ? 26.6f : -26.6f, i * 36.0f, 0) * kForward);
  corners.insert(corners.end(), {kUp, -kUp});

  auto mesh = std::make_shared<Mesh>();
  for (Vec3& corner : corners) {
    // A smooth gem shares its 12 vertices between faces, with the direction from the middle as
    // normal. A faceted one gets three vertices of its own for each face, in addFace.
    if (smooth) mesh->vertices.push_back({corner * size * 0.5f, corner});
    corner *= size * 0.5f;
    mesh->bounds.Include(corner);
  }
  const auto addFace = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 normal = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
    // The solid is convex and surrounds the origin, so this sign tells whether the normal points
    // outwards. Swapping two corners then gives all faces the same winding.
    const float outward = glm::dot(normal, corners[a]) > 0 ? 1 : -1;
    if (outward < 0) std::swap(b, c);
    for (const std::uint32_t index : {a, b, c}) {
      mesh->indices.push_back(smooth ? index : static_cast<std::uint32_t>(mesh->vertices.size()));
      if (!smooth) mesh->vertices.push_back({corners[index], Normalized(normal) * outward});
    }
  };
  for (std::uint32_t i = 0; i < 10; ++i) {
    addFace(i, (i + 1) % 10, (i + 2) % 10);
    addFace(i, (i + 2) % 10, 10 + i % 2);
  }
  mesh->submeshes = {{0, static_cast<std::uint32_t>(mesh->indices.size())}};
  return mesh;
}

}  // namespace

ParticleArt::ParticleArt()
    : atlas_(PaintAtlas()),
      droplet_(BuildGem(Vec3(1.1f), true)),
      chip_(BuildGem({1.4f, 0.45f, 0.9f}, false)),
      materials_{std::make_shared<Material>(Material{.gloss = 0.5f})} {}

Vec4 ParticleArt::CellOf(ParticleLook look) {
  const int index = static_cast<int>(look);
  // Star, index 3, has its corner at (0, 1), and so spans 0 to 1/3 across and 1/3 to 2/3 down.
  const Vec2 corner(index % kCellsAcross, index / kCellsAcross);
  return Vec4(corner, corner + 1.0f) / static_cast<float>(kCellsAcross);
}

const MeshPtr& ParticleArt::MeshOf(ParticleLook look) const {
  return look == ParticleLook::Droplet ? droplet_ : chip_;
}

}  // namespace dorvent::engine
