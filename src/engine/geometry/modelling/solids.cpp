/*
 * Expands a JSON list of solids and groups into a flat list of placed, tinted copies that share
 * their geometry. ReadSolids builds an entry's original once, works out its placements and tints,
 * and then combines them. A group goes from ReadOriginal back into ReadSolids with the dress it
 * passes down, so outer placements and tints multiply the inner ones. Finished entries are kept by
 * their index in the list because a scatter stands on an earlier one, which makes the order of the
 * list matter.
 */
#include "engine/geometry/modelling/solids.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/geometry/modelling/shapes.h"
#include "engine/math/random.h"

namespace dorvent::engine::modelling {
namespace {

using Copies = std::vector<SolidCopy>;
using Placements = std::vector<Mat4>;

constexpr size_t kMaxCopies = 4096;
constexpr int kScatterTriesEach = 60;
constexpr std::string_view kSharedFields[] = {"color", "wall",   "inside",  "material", "detail",
                                              "at",    "turn",   "scale",   "copies",   "row",
                                              "ring",  "mirror", "scatter", "tints"};

Mat4 ReadPlacement(const Json& object, const Values& values) {
  const Json* scale = object.Find("scale");
  return Compose(values.Vector(object, "at", Vec3(0)),
                 Euler(values.Vector(object, "turn", Vec3(0))),
                 scale ? values.Size(*scale) : Vec3(1));
}

/// Each copy is turned and scaled where the solid stands, and then moved.
Placements ReadCopies(const Json& copies, const Values& values) {
  Placements placements;
  for (const Json& copy : copies.items()) {
    if (copy.IsObject()) copy.AllowOnly({"at", "turn", "scale"});
    placements.push_back(copy.IsObject() ? ReadPlacement(copy, values)
                                         : glm::translate(Mat4(1), values.Vector(copy)));
  }
  return placements;
}

Placements ReadRow(const Json& row, const Values& values) {
  row.AllowOnly({"count", "step", "centered"});
  const int count = values.Count(row["count"], 0);
  const Vec3 step = values.Vector(row["step"]);
  // Centring puts the middle of the row at the origin: 4 copies start at -1.5 steps and end at
  // 1.5.
  const float first = row.Get("centered", false) ? (1 - count) / 2.0f : 0;
  Placements placements;
  for (int i = 0; i < count; ++i) {
    placements.push_back(glm::translate(Mat4(1), step * (first + i)));
  }
  return placements;
}

Placements ReadRing(const Json& ring, const Values& values) {
  ring.AllowOnly({"count", "axis", "step", "start"});
  const int count = values.Count(ring["count"], 1);
  // By default the copies share a full turn, 60 degrees apart for 6. The count is at least 1, so
  // the division holds.
  const float step = values.Number(ring, "step", 360.0f / count);
  const float start = values.Number(ring, "start", 0);
  Vec3 axis(0);
  axis[ReadAxis(ring, "axis", 1)] = 1;
  Placements placements;
  for (int i = 0; i < count; ++i) {
    placements.push_back(glm::mat4_cast(AngleAxis(start + step * i, axis)));
  }
  return placements;
}

Placements ReadMirror(const Json& axis) {
  Vec3 scale(1);
  scale[ReadAxis(axis)] = -1;
  // The identity comes first and keeps the original beside its reflection.
  return {Mat4(1), glm::scale(Mat4(1), scale)};
}

/// Draws evenly spread points from the skins of some solids.
class SkinSampler final {
 public:
  explicit SkinSampler(const Copies& copies) {
    for (const SolidCopy& copy : copies) {
      const Mesh& mesh = copy.solid->shaded.mesh;
      // A reflection reverses the winding, so two corners are swapped below to keep the normals
      // pointing out of the solid.
      const bool mirrored = glm::determinant(copy.placement) < 0;
      for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int n) {
          return Vec3(copy.placement * Vec4(mesh.vertices[mesh.indices[i + n]].position, 1));
        };
        const Face face{at(0), at(mirrored ? 2 : 1) - at(0), at(mirrored ? 1 : 2) - at(0), area_};
        faces_.push_back(face);
        // This is twice the triangle's area. The factor is shared by the faces and cancels out
        // when one is drawn.
        area_ += glm::length(glm::cross(face.first, face.second));
      }
    }
  }

  bool empty() const { return faces_.empty(); }

  /// A point and the normal there.
  std::pair<Vec3, Vec3> Draw(Random& random) const {
    const float area = random.Value() * area_;
    // Finds the last face whose running total does not exceed the draw, so larger faces are picked
    // more often. With sizes 2 and 6 the totals before them are 0 and 2, and a draw of 4 lands on
    // the second. There must be at least one face, which ReadScatter checks.
    const Face& face = *std::prev(std::ranges::upper_bound(faces_, area, {}, &Face::areaBefore));
    Vec2 weights{random.Value(), random.Value()};
    // The weights cover a parallelogram. Its far half is folded back onto the triangle, (0.75,
    // 0.5) becoming (0.25, 0.5), which keeps the spread even.
    if (weights.x + weights.y > 1) weights = 1.0f - weights;
    return {face.corner + face.first * weights.x + face.second * weights.y,
            glm::normalize(glm::cross(face.first, face.second))};
  }

 private:
  struct Face {
    Vec3 corner;
    Vec3 first;
    Vec3 second;
    float areaBefore = 0;
  };

  std::vector<Face> faces_;
  float area_ = 0;
};

/// Stands copies on an earlier entry of the same list, each with its Y along the normal.
Placements ReadScatter(const Json& scatter, const std::vector<Copies>& earlier,
                       const Values& values) {
  scatter.AllowOnly({"count", "on", "seed", "spacing", "only"});
  const size_t count = values.Count(scatter["count"], 0);
  const size_t on = values.Count(scatter, "on", 0, 0);
  const SkinSampler skin(on < earlier.size() ? earlier[on] : Copies());
  // Covers both an index that is not earlier in the list and an entry that left no copies.
  if (skin.empty()) scatter.Fail("\"on\" must be the index of an earlier solid in this list");
  const float spacing = values.Number(scatter, "spacing", 0);
  const std::vector<Zone> limits = ReadLimits(scatter, values);
  Random random(values.Count(scatter, "seed", 0, 1));

  Placements placements;
  // Tries are limited, since tight spacing or narrow limits may leave no room. A count of 10 gets
  // 600 tries and may end with fewer copies, without an error.
  for (size_t tries = count * kScatterTriesEach; tries > 0 && placements.size() < count; --tries) {
    const auto [point, normal] = skin.Draw(random);
    // The spot has just a position, so its depth is 0. Half coverage marks the zone's edge.
    const auto excludes = [&](const Zone& zone) { return zone.Coverage({point}) < 0.5f; };
    const auto crowds = [&](const Mat4& other) {
      return glm::distance(Vec3(other[3]), point) < spacing;
    };
    if (std::ranges::any_of(limits, excludes) || std::ranges::any_of(placements, crowds)) continue;
    const Quat spin = AngleAxis(random.Range(0.0f, 360.0f), kUp);
    // The spin about Y comes first and the tilt to the normal second, so the copy turns about the
    // normal.
    placements.push_back(Compose(point, glm::rotation(kUp, normal) * spin, Vec3(1)));
  }
  return placements;
}

/// Every place where an entry appears: its own, multiplied by each kind of repeat in turn.
Placements ReadPlacements(const Json& entry, const std::vector<Copies>& earlier,
                          const Values& values) {
  Placements placements{ReadPlacement(entry, values)};
  const auto repeat = [&](const Placements& repeats) {
    // Checked before multiplying, so a huge product is not built. A repeat with no placements
    // leaves the entry with none.
    if (repeats.size() * placements.size() > kMaxCopies) entry.Fail("too many copies");
    Placements product;
    for (const Mat4& outer : repeats) {
      for (const Mat4& inner : placements) {
        // The outer matrix acts last, so a later repeat moves the whole arrangement so far: a ring
        // turns complete rows, and a mirror reflects the lot. Earlier repeats vary fastest, which
        // sets the order in which tints are dealt out.
        product.push_back(outer * inner);
      }
    }
    placements = std::move(product);
  };
  if (const Json* copies = entry.Find("copies")) repeat(ReadCopies(*copies, values));
  if (const Json* rows = entry.Find("row")) {
    for (const Json& row : rows->IsArray() ? std::span(rows->items()) : std::span(rows, 1)) {
      repeat(ReadRow(row, values));
    }
  }
  if (const Json* ring = entry.Find("ring")) repeat(ReadRing(*ring, values));
  if (const Json* scatter = entry.Find("scatter")) repeat(ReadScatter(*scatter, earlier, values));
  if (const Json* mirror = entry.Find("mirror")) repeat(ReadMirror(*mirror));
  return placements;
}

Dress ReadDress(const Json& entry, Dress dress, const Values& values) {
  // A field that is present replaces the inherited value whole, and a missing one leaves it as it
  // was.
  if (const Json* color = entry.Find("color")) dress.skin = Paint(*color, values);
  if (const Json* wall = entry.Find("wall")) dress.wall = Paint(*wall, values);
  if (const Json* inside = entry.Find("inside")) dress.inside = Paint(*inside, values);
  if (const Json* material = entry.Find("material")) dress.material = material;
  dress.detail = values.Positive(entry, "detail", dress.detail);
  return dress;
}

/// A solid or a group, before it is placed.
Copies ReadOriginal(const Json& entry, const Dress& inherited, const Values& values) {
  Dress dress = ReadDress(entry, inherited, values);
  if (const Json* group = entry.Find("group")) {
    AllowFields(entry, kSharedFields, std::array<std::string_view, 1>{"group"});
    // The group's own placement is not applied here. ReadSolids multiplies it in, as it does for a
    // single solid.
    return ReadSolids(*group, dress, values);
  }
  Surface surface = ReadShape(entry, kSharedFields, values);
  ShadedSurface shaded = Shade(surface);
  if (shaded.mesh.indices.empty()) entry.Fail("has no volume");
  return {
      {std::make_shared<Solid>(Solid{std::move(surface), std::move(shaded), std::move(dress)})}};
}

std::vector<Color> ReadTints(const Json& entry, const Values& values) {
  std::vector<Color> tints;
  if (const Json* list = entry.Find("tints")) {
    for (const Json& tint : list->items()) {
      tints.push_back(values.Colour(tint));
    }
  }
  // White leaves colours unchanged when multiplied, and a list that is not empty keeps the modulo
  // in ReadSolids valid.
  if (tints.empty()) tints.push_back(kWhite);
  return tints;
}

}  // namespace

std::vector<SolidCopy> ReadSolids(const Json& list, const Dress& inherited, const Values& values) {
  std::vector<Copies> entries;
  Copies all;
  for (const Json& entry : list.items()) {
    const Copies original = ReadOriginal(entry, inherited, values);
    const Placements placements = ReadPlacements(entry, entries, values);
    const std::vector<Color> tints = ReadTints(entry, values);
    // Counts the copies of the whole list so far, where the check in ReadPlacements sees one
    // entry's placements. A group of 10 solids placed 500 times is refused here.
    if (all.size() + original.size() * placements.size() > kMaxCopies)
      entry.Fail("too many copies");

    // Added even when the entry has no copies, so that indices here match those in the JSON list.
    Copies& copies = entries.emplace_back();
    for (size_t i = 0; i < placements.size(); ++i) {
      for (const auto& [solid, placement, tint] : original) {
        // Tints go round by placement, so the solids of a group share one tint in each place.
        copies.push_back({solid, placements[i] * placement, tint * tints[i % tints.size()]});
      }
    }
    all.insert(all.end(), copies.begin(), copies.end());
  }
  return all;
}

}  // namespace dorvent::engine::modelling
