#pragma once

#include <string_view>

namespace dorvent::corvane {
class FieldVisitor;
}

namespace dorvent::core {

struct WorldRankConfig {
  static constexpr std::string_view kName = "WorldRankConfig";
  bool enabled = false;
  int startRank = 154752;
  int activationGameCount = 3;  ///< Games played before the rank is shown.

  void VisitFields(corvane::FieldVisitor& field);
};

/// The tiers are prizes in coins.
struct ChestroomConfig {
  static constexpr std::string_view kName = "ChestroomConfig";
  int KeySpawnInterval = 2;  ///< Levels without a key after one was picked up.
  int KeyFirstSpawn = 2;
  int Tier1 = 250;
  int Tier2 = 500;
  int Tier3 = 1000;
  int Tier4 = 2000;
  int Tier5 = 10000;                   ///< The top prize once no knife is left to win.
  float KeyAnimationDuration = 0.75f;  ///< Seconds.
  float KeyScaleDuration = 0.15f;      ///< Seconds.

  void VisitFields(corvane::FieldVisitor& field);
};

struct ItemCollectionConfig {
  static constexpr std::string_view kName = "ItemCollectionConfig";
  int FirstTimeAppearance = 2;  ///< Level, counting from 1.
  int NextLevelsForQuest = 3;   ///< Levels that a set of quests covers.
  int RewardAmount = 250;       ///< Coins for completing every quest.

  void VisitFields(corvane::FieldVisitor& field);
};

struct CommunityEventsConfig {
  static constexpr std::string_view kName = "CommunityEventsConfig";
  int FirstTimeAppearance = 2;  ///< Level, counting from 1.
  int CooldownMinute = 240;     ///< Between two events.

  void VisitFields(corvane::FieldVisitor& field);
};

}  // namespace dorvent::core
