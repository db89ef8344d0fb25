/*
 * Presents the settings for rank, chest room, quests and community events to a FieldVisitor under
 * keys equal to the member names. Limits are given only where a number counts games, levels ahead
 * or coins paid out for quests.
 */
#include "core/config/progression_configs.h"

#include "core/config/field_ranges.h"
#include "corvane/remote_item.h"

namespace dorvent::core {

void WorldRankConfig::VisitFields(corvane::FieldVisitor& field) {
  field("enabled", enabled);
  field("startRank", startRank);
  field.Within("activationGameCount", activationGameCount, 0, kMostCount);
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
  field.Within("FirstTimeAppearance", FirstTimeAppearance, 0, kMostCount);
  // A set of quests needs at least one level to cover. The top is 100 because each level ahead is
  // laid out in full to count its targets, so the cost grows with this number.
  field.Within("NextLevelsForQuest", NextLevelsForQuest, 1, kMostLevelsAhead);
  field.Within("RewardAmount", RewardAmount, 0, kMostCoins);
}

void CommunityEventsConfig::VisitFields(corvane::FieldVisitor& field) {
  field("FirstTimeAppearance", FirstTimeAppearance);
  // In minutes: the default of 240 is four hours.
  field("CooldownMinute", CooldownMinute);
}

}  // namespace dorvent::core
