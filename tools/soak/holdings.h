#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/data/json.h"

namespace dorvent::soak {

/// What the player has gained.
struct Holdings {
  int level = 0;
  /// With those that are owed.
  int coins = 0;
  /// Purchases, unlocked trails, and the members of every saved list of IDs, as "UnlockedItems 3".
  std::set<std::string> goods;
  /// Games paid for with coins, by the preference that records the last one: it only grows.
  std::map<std::string, int> paidGames;

  /// Of the running game.
  static Holdings Now();
  static Holdings FromJson(const Json& json);
  Json ToJson() const;

  /// Something in `earlier` that these lack, in words. Coins may have gone if goods have come, or
  /// a game has been paid for.
  std::optional<std::string> LossSince(const Holdings& earlier) const;

  bool operator==(const Holdings&) const = default;
};

}  // namespace dorvent::soak
