#pragma once

#include "core/managers/singleton_mb.h"

namespace dorvent::core {
struct ChestroomConfig;
}

namespace dorvent::progression {

class ChestroomKeysPanel;
class ChestroomPanel;

/// The keys held, at most three, and the count of levels before the next key level. Both live in
/// the preference store, so they outlast the scene and the run; the object holds nothing else.
class ChestroomController final : public core::SingletonMB<ChestroomController> {
 public:
  // The two differ in one letter of their middle word, and are stored as they stand.
  static constexpr const char* CHESTROOM_KEYS_KEY =
      "Ostrel.Optimisation.Chestroom.chestroomKeysKey";
  static constexpr const char* MISSING_LEVELS_FOR_CHESTROOM_KEY =
      "Ostrel.Optimization.Chestroom.missingLevelsForKey";
  static constexpr int kMostKeys = 3;

  static const core::ChestroomConfig& Config();
  static bool IsFeatureOn();

  static int KeysCount();
  static void SetKeysCount(int keys);
  /// Levels still to pass before a level carries a key; 0 or less means a key is due.
  static int MissingLevelsForKey();

  /// Refused with a warning beyond three keys. A key from the course shows the side panel and
  /// restarts the wait for the next key level; keys from a video do neither.
  void CollectKey(bool showSideUI, int qty);
  /// Callers hold a key.
  static void ConsumeKey();
  static bool IsChestroomKeyLevel(int level);
  /// May go below 0, and then stays due.
  static void UpdateChestroomKeySpawnCounter();
  static void ChestroomKeyCollected();

  void ShowChestroomPanel();
  void ShowChestroomKeysPanel();
  void HideChestroomKeysPanel();

  /// Null while the scene has none.
  static Handle<ChestroomPanel> GetChestroomPanel();
  static Handle<ChestroomKeysPanel> GetChestroomKeysPanel();
};

}  // namespace dorvent::progression
