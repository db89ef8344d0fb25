/*
 * Draws props, landmarks and skyline afresh for each view. The ground of a field is cut into
 * squares, and each square seeds its own `Random` from the scenery's seed, the field, the row and
 * the column, so the same prop returns to the same place each time. Landmarks are stored, and
 * props too near to them are left out. The skyline is painted beforehand and shared.
 */
#include "gameplay/worlds/scenery.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/render/draw_list.h"

namespace dorvent::gameplay {
namespace {

/// How far from the middle of its square a prop may stand, as a share of the square's side.
constexpr float kJitter = 0.36f;
/// Props grow out of the ground over this last share of their field's reach.
constexpr float kGrowingShare = 0.15f;
/// A prop this far behind the camera may still throw its shadow into view.
constexpr float kBehindCamera = 10;
constexpr float kLandmarkMargin = 3;

constexpr float kWaveRadiansPerSecond = 1.3f;
/// A model's part of this name turns about its own Z.
constexpr std::string_view kRotorPart = "Rotor";
constexpr float kRotorDegreesPerSecond = 40;

float Draw(Spread spread, Random& random) {
  return random.Range(spread.min, spread.max);
}

// Makes a new seed from a seed and a number. Negative numbers, such as rows before z = 0, wrap
// round and serve as well.
std::uint64_t Mix(std::uint64_t seed, int number) {
  return Random(seed + static_cast<std::uint64_t>(number)).Next();
}

// Weights of 1 and 3 give a total of 4. A draw of 0.5 leaves 2, then 1, then -2, so the second
// prop is taken. `props` must not be empty.
const Prop& Pick(const std::vector<Prop>& props, Random& random) {
  float total = 0;
  for (const Prop& prop : props)
    total += prop.weight;
  float rest = random.Value() * total;
  for (const Prop& prop : props) {
    rest -= prop.weight;
    if (rest < 0) return prop;
  }
  // Reached only if rounding leaves the rest at zero or above.
  return props.back();
}

// The draws from `random` must keep their number and order from frame to frame, or the prop would
// change its looks. Only time and `growth` may alter it.
void AddProp(DrawList& list, const Prop& prop, Vec3 foot, float growth, Random& random) {
  const float scale = Draw(prop.scale, random) * growth;
  const float yaw = Draw(prop.turn, random);
  const Color tint = Lerp(kWhite, prop.tint, random.Value());
  // The random part keeps neighbours from bobbing in step. One wave takes about 4.8 seconds.
  const float phase = Time::Now() * kWaveRadiansPerSecond + random.Range(0.0f, 2 * kPi);
  foot.y += Draw(prop.height, random) + prop.bob * std::sin(phase);
  // Bobbing follows the sine and swaying the cosine, so the prop leans furthest as it passes its
  // middle height.
  const Mat4 pose = Compose(foot, Euler(0, yaw, prop.sway * std::cos(phase)), Vec3(scale));

  for (const ModelPart& part : prop.model->parts) {
    // A rotor takes 9 seconds for a full turn.
    const Quat turn =
        part.name == kRotorPart ? Euler(0, 0, Time::Now() * kRotorDegreesPerSecond) : Quat();
    list.AddMesh(part.mesh, part.materials, pose * Compose(part.pivot, turn, Vec3(1)),
                 {.tint = tint, .castsShadow = prop.castsShadow});
  }
}

}  // namespace

Scenery::Scenery(const SceneryPlan& plan, std::uint64_t seed)
    : plan_(plan),
      backdrop_(PaintedBackdrop(plan)),
      seed_(seed),
      backdropMaterials_{std::make_shared<Material>(Material{.lit = false, .fogged = false})} {}

// The clear space is half the longer side at full scale plus the margin: a model of 8 by 5 at
// scale 2 keeps 11 clear. The prop is kept by pointer, so `landmark` must outlive the scenery, and
// the ground's height is read now, so the object must already be in place.
void Scenery::AddLandmark(const Landmark& landmark, Vec3 place) {
  const Vec3 size = landmark.prop.model->bounds.size() * landmark.prop.scale.max;
  landmarks_.push_back({&landmark.prop, Vec3(0, object().position().y, place.z) + landmark.offset,
                        std::max(size.x, size.z) / 2 + kLandmarkMargin});
}

void Scenery::AddTo(DrawList& list) const {
  const Vec3 eye = list.viewpoint.position;
  const float level = object().position().y;
  if (std::abs(eye.y - level) > list.viewpoint.farClip) return;

  for (int i = 0; i < std::ssize(plan_.fields); ++i)
    AddField(list, plan_.fields[i], Mix(Random(seed_).Next(), i));
  for (const PlacedLandmark& landmark : landmarks_) {
    Random random;
    AddProp(list, *landmark.prop, landmark.position, 1, random);
  }
  // The skyline moves along with the camera but stays at ground level, so it never comes nearer.
  const Mat4 aroundEye = Compose({eye.x, level, eye.z}, {}, Vec3(1));
  for (const MeshPtr& mesh : *backdrop_)
    list.AddMesh(mesh, backdropMaterials_, aroundEye, {.castsShadow = false});
}

void Scenery::AddField(DrawList& list, const PropField& field, std::uint64_t seed) const {
  const Vec3 eye = list.viewpoint.position;
  const float level = object().position().y;
  const float width = field.x.max - field.x.min;
  // The width is shared out evenly: 28 at a spacing of 10 makes three columns of about 9.3. A
  // narrow field still gets one.
  const int columns = std::max(RoundToInt(width / field.spacing), 1);
  const int lastRow = CeilToInt((eye.z + field.reach) / field.spacing);

  // Rows are counted from z = 0 and not from the camera, so a square keeps its number, and thus
  // its prop, as the camera moves. With the eye at 100, a reach of 50 and a spacing of 10, they
  // run from 5 to 14.
  for (int row = FloorToInt((eye.z - field.reach) / field.spacing); row < lastRow; ++row) {
    const std::uint64_t rowSeed = Mix(seed, row);
    for (int column = 0; column < columns; ++column) {
      Random random(Mix(rowSeed, column));
      if (random.Value() >= field.fill) continue;
      // Column 2 gives 2.14 to 2.86, so a prop's foot stays within its square.
      const float across = column + 0.5f + random.Range(-kJitter, kJitter);
      const float along = row + 0.5f + random.Range(-kJitter, kJitter);
      const Vec3 foot(field.x.min + width * across / columns, level, along * field.spacing);
      const float distance = glm::length(Vec2(foot.x - eye.x, foot.z - eye.z));
      // Leaving a square early doesn't disturb the others, since each has a `Random` of its own.
      if (distance >= field.reach || list.DepthOf(foot) < -kBehindCamera) continue;
      if (!IsClearOfLandmarks(foot)) continue;
      // With a reach of 100, a prop has no size at 100, half at 92.5 and its full size at 85, so
      // it doesn't pop up.
      const float growth = InverseLerp(field.reach, field.reach * (1 - kGrowingShare), distance);
      AddProp(list, Pick(field.props, random), foot, growth, random);
    }
  }
}

bool Scenery::IsClearOfLandmarks(Vec3 position) const {
  return std::ranges::all_of(landmarks_, [&](const PlacedLandmark& landmark) {
    return glm::distance(position, landmark.position) > landmark.radius;
  });
}

}  // namespace dorvent::gameplay
