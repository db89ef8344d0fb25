/*
 * Draws a level plane without end as a square of tiles that follows the camera in whole steps, all
 * with one mesh and one material. Plain ground is a bare colour. Rippling water adds a painted
 * texture, which `Update` lets drift by moving its offset.
 */
#include "gameplay/worlds/ground_surface.h"

#include <cmath>

#include "engine/render/draw_list.h"

namespace dorvent::gameplay {
namespace {

/// It is drawn in tiles, so that only the near ones pay for shadows.
constexpr float kTileSize = 60;
// Gives 8 by 8 tiles. The camera is at most 30 from their middle along each axis, so they reach at
// least 210 beyond it.
constexpr int kTilesAround = 4;

// A whole number, so that the pattern joins from tile to tile.
constexpr float kRipplesPerTile = 3;
constexpr int kRippleTexels = 128;
const Vec2 kRippleDrift(0.012f, -0.02f);
/// The water between the ripples is this much darker than their crests.
constexpr Color kTrough{0.62f, 0.9f, 0.95f};

// The tile's origin is a corner and not its middle, which is why `AddTo` counts from -4 to 3.
MeshPtr MakeTile() {
  Mesh tile;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec3 position = Vec3(corner.x, 0, corner.y) * kTileSize;
    tile.vertices.push_back({position, kUp, corner * kRipplesPerTile});
    tile.bounds.Include(position);
  }
  tile.indices = {0, 1, 2, 0, 2, 3};
  tile.submeshes = {{0, 6}};
  return std::make_shared<Mesh>(std::move(tile));
}

/// A net of bright, wavering lines.
std::shared_ptr<const Bitmap> PaintRipples() {
  Bitmap ripples{.width = kRippleTexels, .height = kRippleTexels, .repeats = true};
  for (int y = 0; y < kRippleTexels; ++y) {
    for (int x = 0; x < kRippleTexels; ++x) {
      // The bitmap spans one full turn and the sines use whole multiples of it, so opposite edges
      // match when it repeats.
      const Vec2 at = Vec2(x, y) * (2 * kPi / kRippleTexels);
      const float wave = std::sin(2 * at.x + 1.1f * std::sin(3 * at.y)) +
                         std::sin(3 * at.y + 1.3f * std::sin(2 * at.x + at.y)) +
                         0.5f * std::sin(3 * at.x - 2 * at.y);
      // Lines run where the waves cancel out: a sum of 0 is white, 0.175 is halfway and 0.35 is
      // trough.
      const float crest = InverseLerp(0.35f, 0, std::abs(wave));
      ripples.pixels.push_back(Lerp(kTrough, kWhite, crest).Packed());
    }
  }
  return std::make_shared<Bitmap>(std::move(ripples));
}

struct GroundArt {
  MeshPtr tile = MakeTile();
};

struct WaterArt {
  std::shared_ptr<const Bitmap> ripples = PaintRipples();
};

}  // namespace

GroundSurface::GroundSurface(Color color, Look look)
    : materials_{std::make_shared<Material>(Material{.color = color, .gloss = 0})} {
  if (look == Look::Plain) return;
  materials_.front()->texture = Shared<WaterArt>().ripples;
  // The texture darkens what it covers, so the colour is raised to make the troughs come out as
  // the colour asked for: a red of 0.31 becomes 0.5.
  materials_.front()->color = {color.r / kTrough.r, color.g / kTrough.g, color.b / kTrough.b};
}

void GroundSurface::Update() {
  Material& material = *materials_.front();
  // The texture repeats, so whole turns can be dropped, and the offset stays small however long
  // the game runs.
  if (material.texture) material.textureOffset = glm::fract(kRippleDrift * Time::Now());
}

void GroundSurface::AddTo(DrawList& list) const {
  // Steps by whole tiles, so that the ripples don't slide along with the camera: an x of 100 gives
  // a middle of 120.
  Vec3 middle = glm::round(list.viewpoint.position / kTileSize) * kTileSize;
  middle.y = object().position().y;
  for (int x = -kTilesAround; x < kTilesAround; ++x) {
    for (int z = -kTilesAround; z < kTilesAround; ++z) {
      const Mat4 pose = Compose(middle + Vec3(x, 0, z) * kTileSize, {}, Vec3(1));
      list.AddMesh(Shared<GroundArt>().tile, materials_, pose, {.castsShadow = false});
    }
  }
}

}  // namespace dorvent::gameplay
