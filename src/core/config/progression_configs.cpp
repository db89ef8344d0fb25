#include "core/config/progression_configs.h"

#include "corvane/remote_item.h"

namespace dorvent::core {

void WorldRankConfig::VisitFields(corvane::FieldVisitor& field) {
  field("enabled", enabled);
  field("startRank", startRank);
  field("activationGameCount", activationGameCount);
}

void ChestroomConfig::VisitFields(corvane::FieldVisitor& field) {
  field("KeySpawnInterval", KeySpawnInterval);
  field("KeyFirstSpawn", KeyFirstSpawn);
  field("Tier1", Tier1);
  field("Tier2", Tier2);
  field("Tier3", Tier3);
  field("Tier4", Tier4);
  field("Tier5", Tier5);
  field("KeyAnimationDuration", KeyAnimationDuration);
  field("KeyScaleDuration", KeyScaleDuration);
}

void ItemCollectionConfig::VisitFields(corvane::FieldVisitor& field) {
  field("FirstTimeAppearance", FirstTimeAppearance);
  field("NextLevelsForQuest", NextLevelsForQuest);
  field("RewardAmount", RewardAmount);
}

void CommunityEventsConfig::VisitFields(corvane::FieldVisitor& field) {
  field("FirstTimeAppearance", FirstTimeAppearance);
  field("CooldownMinute", CooldownMinute);
}

}  // namespace dorvent::core
