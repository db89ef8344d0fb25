/*
 * Turns a player level into a course: how many slots it has, how much of the chunk pool it may use
 * and what stands in each slot. The constructor draws the chunk indexes from the seed, and Next
 * then walks the slots and settles the kind of each as it goes. Apple-head chances come from the
 * shared Rng() and not from the seed, so a caller that looks ahead on a copy has to restore Rng()
 * afterwards.
 */
#include "gameplay/level/course_plan.h"

#include <algorithm>

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/lists/lists.h"
#include "core/math/linear_maps.h"
#include "services/bonus_services.h"

namespace dorvent::gameplay {
namespace {

constexpr int kMostSlotsWithoutCheckpoint = 5;

/// The lower bound wins over the upper.
int ClampUp(int value, int least, int most) {
  return std::max(least, std::min(value, most));
}

}  // namespace

int CountSlots(const LevelSettings& settings, int level, std::optional<int> seed) {
  const Vec2 range = settings.minMaxNumberOfTargetsInLevel;
  const int least = TruncateToInt(range.x);
  const int most = TruncateToInt(range.y);
  if (level > most) {
    return seed ? core::SeededRandom(*seed).Next(least, most)
                : TruncateToInt(Rng().Range(range.x, range.y));
  }

  const float from = settings.minNumberOfTargetsInPool;
  const float to = settings.maxPlayerLevel;
  const float clamped = std::max(range.x, std::min<float>(level, range.y));
  // Equal bounds leave no span to measure against, so t is 0 and the count is the least.
  const float t = from == to ? 0 : core::InverseLerpCUstom(from, to, clamped);
  return ClampUp(TruncateToInt(core::LerpCustom(range.x, range.y, t)), least, most);
}

int PoolSize(const LevelSettings& settings, int level, int available) {
  const int least = settings.minNumberOfTargetsInPool;
  const float grown = settings.minMaxNumberOfTargetsInLevel.x + static_cast<float>(level);
  if (grown <= static_cast<float>(least)) return least;
  // With a least of 5, a slot minimum of 3 and 20 chunks, level 4 draws from 7 and level 20 from
  // all 20.
  return ClampUp(level < available ? TruncateToInt(grown) : available, least, available);
}

CoursePlan::CoursePlan(std::vector<ChunkRef> pool, int poolSize, int slots, int seed)
    : targetElements(std::move(pool)), numberOfTargets(slots), checkPointIndex(slots / 2) {
  RandomizeIndexes(poolSize, seed);
}

std::optional<CoursePlan::Piece> CoursePlan::Next() {
  if (index >= numberOfTargets) return std::nullopt;
  Piece piece{KindOfSlot(), core::GetLooped(targetElements, indexes[index])};
  // A portal uses up no slot. KindOfSlot has cleared portalDue, so the next call fills this same
  // slot.
  if (piece.kind != Piece::Kind::Portal) ++index;
  return piece;
}

void CoursePlan::RandomizeIndexes(int maxValue, int seed) {
  // While the pool still grows, each level opens with the chunk that joins it next.
  if (std::ssize(targetElements) > maxValue) indexes.push_back(maxValue);
  core::SeededRandom random(seed);
  while (std::ssize(indexes) < numberOfTargets) {
    indexes.push_back(random.Next(0, maxValue));
  }
}

CoursePlan::Piece::Kind CoursePlan::KindOfSlot() {
  if (index == checkPointIndex) {
    if (std::exchange(portalDue, false)) return Piece::Kind::Portal;
    if (numberOfTargets > kMostSlotsWithoutCheckpoint) return Piece::Kind::Checkpoint;
  }
  // Starting at -1 keeps slot 0 plain, and a head in slot 3 keeps slot 4 plain.
  if (!_isAppleLevel || index <= _lastAppleIndex + 1) return Piece::Kind::Plain;
  if (!DrawsAppleHead()) return Piece::Kind::InsteadOfAppleHead;
  _lastAppleIndex = index;
  return Piece::Kind::AppleHead;
}

bool CoursePlan::DrawsAppleHead() const {
  if (_lastAppleIndex < 0) return true;
  if (index == numberOfTargets - 1 && FeatureManager::Config().AppleHeadEnding.IsEnabled()) {
    const auto ending = Find<services::AppleHeadService>();
    if (ending && ending->IsActive()) return false;
  }
  // At a chance of 0.2 per chunk, a slot 3 after the last head gets one with 0.6.
  const float slotsSince = index - _lastAppleIndex;
  return Rng().Value() < Remote().AppleheadConfig.AppleChancePerChunk * slotsSince;
}

}  // namespace dorvent::gameplay
