#include "gameplay/level/chunk_fields.h"

#include <algorithm>

#include "gameplay/knife/knife_collision_checker.h"

namespace dorvent::gameplay::chunk_fields {
namespace {

constexpr int kMostInALine = 100;
constexpr float kUsualGap = 0.2f;
constexpr int kUsualPiggyScore = 10;
constexpr std::string_view kCoinModel = "targets/coin";
constexpr std::string_view kPiggyModel = "targets/piggy_bank";

struct Vocabulary {
  const Json gradients = Json::LoadAsset("gradients.json");
  /// The targets of the special levels, which no mission counts.
  const std::vector<TargetDescription> uncounted{
      {.model = std::string(kCoinModel),
       .name = "Coin",
       .sound = "cut_coin",
       .debris = Debris::Sparkles,
       .debrisColors = {Color::Hex(0xffd23f), kWhite}},
      {.model = std::string(kPiggyModel),
       .name = "Piggy Bank",
       .sound = "cut_coin",
       .debris = Debris::Sparkles,
       .debrisColors = {Color::Hex(0xffd23f), Color::Hex(0xffa3d1)}}};
};

const TargetDescription& ReadKind(const Json& name) {
  const std::string model = "targets/" + name.As<std::string>();
  for (int kind = 1; kind < core::kSliceTargetTypeCount; ++kind) {
    const auto& description = DescribeTarget(static_cast<core::MissionSliceTargetType>(kind));
    if (description.model == model) return description;
  }
  for (const TargetDescription& description : Shared<Vocabulary>().uncounted) {
    if (description.model == model) return description;
  }
  name.Fail("no such target");
}

std::vector<Color> ReadColors(const Json& entry) {
  const Json* colors = entry.Find("colors");
  if (!colors) return {};
  if (!colors->IsString()) return colors->AsList<Color>();
  const Json* named = Shared<Vocabulary>().gradients.Find(colors->As<std::string>());
  if (!named) colors->Fail("no such gradient");
  return named->AsList<Color>();
}

/// The arrangement that an entry asks for.
class Arrangement final {
 public:
  explicit Arrangement(const Json& entry)
      : kinds_(ReadKinds(entry["kind"])),
        colors_(ReadColors(entry)),
        pyramid_(entry.Find("pyramid") != nullptr),
        columns_(ReadCount(entry, pyramid_ ? "pyramid" : "row")),
        layers_(pyramid_ ? columns_ : ReadCount(entry, "stack")),
        lanes_(ReadCount(entry, "across")),
        twist_(entry.Get("twist", 0.0f)),
        score_(entry.Get("score", 0)) {
    common_.scale = ReadScale(entry);
    common_.angles = entry.Get("turn", Vec3(0));
    common_.inStack = entry.Get("drop", layers_ >= KnifeCollisionChecker::kCutsToDrop);

    for (const TargetDescription* kind : kinds_) {
      Vec3 size = BoundsOf(*kind).size();
      // In a pyramid a ball rests on the balls below, not on their stalks and leaves.
      if (kind->collider == TargetDescription::Shape::Sphere) size.y = size.z;
      cell_ = glm::max(cell_, size);
    }
    cell_ += Vec3(1, 0, 1) * entry.Get("gap", kUsualGap);
    const Json* step = entry.Find("step");
    step_ = step ? ReadPlace(*step) : kForward * cell_.z;
  }

  std::vector<Chunk::Target> LayOut() const {
    std::vector<Chunk::Target> targets;
    for (int lane = 0; lane < lanes_; ++lane) {
      const Vec3 aside = kRight * cell_.x * (lane - (lanes_ - 1) / 2.0f);
      for (int column = 0; column < columns_; ++column) {
        AddColumn(column, aside + step_ * static_cast<float>(column), targets);
      }
    }
    return targets;
  }

 private:
  Bounds BoundsOf(const TargetDescription& kind) const {
    return ModelBounds(kind.model).Transformed(Compose({}, Euler(common_.angles), common_.scale));
  }

  /// A pyramid's column leans by half a step for each layer.
  void AddColumn(int column, Vec3 foot, std::vector<Chunk::Target>& targets) const {
    const int height = pyramid_ ? layers_ - column : layers_;
    for (int layer = 0; layer < height; ++layer) {
      Chunk::Target target{kinds_[(column + layer) % kinds_.size()], common_};
      const Bounds bounds = BoundsOf(*target.description);
      target.options.position = foot - Vec3(bounds.center().x, bounds.min.y, bounds.center().z);
      target.options.angles.y += twist_ * static_cast<float>(layer);
      target.options.color = layers_ > 1 ? ColorAt(layer, layers_) : ColorAt(column, columns_);
      target.isCoin = target.description->model == kCoinModel;
      if (target.description->model == kPiggyModel) {
        target.piggybankScore = score_ > 0 ? score_ : kUsualPiggyScore;
      } else {
        target.options.diamondScore = score_;
      }
      targets.push_back(target);
      foot += pyramid_ ? kUp * cell_.y + step_ / 2.0f : kUp * bounds.size().y;
    }
  }

  std::optional<Color> ColorAt(int index, int count) const {
    if (colors_.empty()) return std::nullopt;
    return colors_[index * colors_.size() / count];
  }

  std::vector<const TargetDescription*> kinds_;
  std::vector<Color> colors_;
  bool pyramid_;
  int columns_;
  int layers_;
  int lanes_;
  float twist_;
  int score_;
  TargetOptions common_;
  Vec3 cell_;  ///< Room for the largest kind, with the gap.
  Vec3 step_;
};

/// Stands the targets at even distances on the outside of an upright circle.
void BendIntoRing(std::vector<Chunk::Target>& targets, float radius) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(targets.size());
    targets[i].options.position = AngleAxis(angle, kRight) * kUp * radius;
    targets[i].options.angles.x += angle;
  }
}

}  // namespace

Vec3 ReadPlace(const Json& place) {
  const std::vector<float> numbers = place.AsList<float>();
  if (numbers.size() != 2 && numbers.size() != 3) place.Fail("expected [z, y] or [z, y, x]");
  return {numbers.size() == 3 ? numbers[2] : 0, numbers[1], numbers[0]};
}

int ReadCount(const Json& entry, std::string_view key) {
  const int count = entry.Get(key, 1);
  if (count < 1 || count > kMostInALine) entry[key].Fail("expected a count from 1 to 100");
  return count;
}

Vec3 ReadScale(const Json& entry) {
  const Json* scale = entry.Find("scale");
  if (!scale) return Vec3(1);
  return scale->IsNumber() ? Vec3(scale->As<float>()) : scale->As<Vec3>();
}

std::vector<const TargetDescription*> ReadKinds(const Json& kinds) {
  if (!kinds.IsArray()) return {&ReadKind(kinds)};
  if (kinds.items().empty()) kinds.Fail("must not be empty");
  std::vector<const TargetDescription*> list;
  for (const Json& name : kinds.items()) {
    list.push_back(&ReadKind(name));
  }
  return list;
}

std::vector<Chunk::Target> LayOutTargets(const Json& entry) {
  std::vector<Chunk::Target> targets = Arrangement(entry).LayOut();
  if (const Json* radius = entry.Find("ring")) BendIntoRing(targets, radius->As<float>());
  return targets;
}

}  // namespace dorvent::gameplay::chunk_fields
