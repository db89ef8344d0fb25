#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/data/json.h"

namespace dorvent::soak {

/// What the player has gained.
struct Holdings {
  /// Whether a loss is looked for while the game runs, or across a restart. Some figures fall in
  /// play (keys are spent, a streak is broken, quests are drawn anew) but never in a restart.
  enum class Span { Play, Restart };

  int level = 0;
  /// With those that are owed.
  int coins = 0;
  /// What is owned for good, as "UnlockedItems 3": purchases, trails, pets, accessories, weapons,
  /// prizes of the calendar, and the members of every saved list of IDs.
  std::set<std::string> goods;
  /// Games paid for with coins, by the preference that records the last one: it only grows.
  std::map<std::string, int> paidGames;
  /// Figures that only grow: levels and stages of pets, places won in the world rank, the tiers of
  /// achievements and calendars begun.
  std::map<std::string, std::int64_t> progress;
  /// Figures that may fall in play and not in a restart: keys, streaks, the word quest's letters,
  /// the quests' progress, an event's score and its pickups.
  std::map<std::string, std::int64_t> tallies;
  /// Prizes shown as won and not paid yet, as the wheel's "1 0 7": each may only go as coins or
  /// goods come.
  std::set<std::string> owed;

  /// Of the running game.
  static Holdings Now();
  static Holdings FromJson(const Json& json);
  Json ToJson() const;

  /// Something in `earlier` that these lack, in words. Coins may have gone if something else has
  /// come: goods, a game paid for, or a figure that grew.
  std::optional<std::string> LossSince(const Holdings& earlier, Span span = Span::Play) const;
  /// Anything but a level has come since `earlier`.
  bool GainedSince(const Holdings& earlier) const;

  bool operator==(const Holdings&) const = default;
};

}  // namespace dorvent::soak
