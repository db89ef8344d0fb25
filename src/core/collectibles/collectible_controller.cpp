/*
 * Keeps the spots that are registered and picks one by seed. An enabled view counts as taken, so
 * spots are disabled on registering and refused while enabled.
 */
#include "core/collectibles/collectible_controller.h"

#include <algorithm>

#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/random/seeded_random.h"

namespace dorvent::core {

namespace {

bool SpreadsPickups() {
  const FeatureConfiguration& features = FeatureManager::Config();
  return AbTestController::PickupEventsV2() || IsWordQuestActive() ||
         features.Chestroom.IsEnabled() || features.FollowerSystem.IsEnabled();
}

/// The last of `offset` + 1 draws, which do not repeat until every index has come up.
int DrawIndex(int seed, int offset, int count) {
  // The same seed replays the same draws, so callers need to share only the seed and differ by
  // offset.
  SeededRandom random(seed);
  std::vector<int> used{random.Next(count)};
  for (int i = 0; i < offset; ++i) {
    int draw = random.Next(count);
    // With three spots and draws 2, 2, 0, an offset of 1 gives 0. Once every index is used,
    // repeats are accepted, or this would never end.
    while (std::ssize(used) < count && std::ranges::count(used, draw) > 0) {
      draw = random.Next(count);
    }
    used.push_back(draw);
  }
  return used.back();
}

}  // namespace

void CollectibleController::RegisterCollectible(CollectibleView& view) {
  collectibles.emplace_back(view);
  view.SetEnabled(false);
}

void CollectibleController::OnLevelCleared() {
  Clear();
  LevelClear.Invoke();
}

Handle<CollectibleView> CollectibleController::GetRandomCollectible(int seed, int offset) {
  if (collectibles.empty()) return nullptr;
  const int count = static_cast<int>(collectibles.size());
  const Handle<CollectibleView>& view =
      collectibles[DrawIndex(seed, SpreadsPickups() ? offset : 0, count)];
  // There is no second draw: a spot that is gone or taken yields nothing.
  if (!view || view->IsEnabled()) return nullptr;
  view->RemoveListeners();
  return view;
}

}  // namespace dorvent::core
