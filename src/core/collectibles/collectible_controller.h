#pragma once

#include <vector>

#include "core/collectibles/collectible_handler.h"
#include "core/collectibles/collectible_view.h"
#include "core/managers/singleton_mb.h"

namespace dorvent::core {

/// The level's pickup spots, which it deals out to the features that want one.
class CollectibleController final : public SingletonMB<CollectibleController> {
 public:
  /// Also hides the spot.
  void RegisterCollectible(CollectibleView& view);
  /// In the order in which they were created.
  const std::vector<Handle<CollectibleView>>& Collectibles() const { return collectibles; }
  /// Forgets the spots, and leaves them as they are.
  void Clear() { collectibles.clear(); }

  void OnLevelLoaded(int level) { LevelLoad.Invoke(level); }
  void OnLevelCleared();

  /// The same spot for the same level number, which is the seed; null if the level has none.
  /// While a feature that shares the level with others is on, different offsets give different
  /// spots as far as they go round. Whoever asked for the spot before no longer hears from it.
  /// A spot that already shows a pickup is no spot: two features never share one.
  Handle<CollectibleView> GetRandomCollectible(int seed, int offset);

  /// A normal level has been built: the moment to ask for a spot. Takes the level number.
  Callbacks<int> LevelLoad;
  Callbacks<> LevelClear;

  Handle<AbstractCollectibleHandler> collectibleHandler;
  /// How often a spot has been shown in this scene. Collecting one does not lower it.
  int activeCollectibleCount = 0;

 private:
  std::vector<Handle<CollectibleView>> collectibles;
};

}  // namespace dorvent::core
