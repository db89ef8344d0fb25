#pragma once

#include <optional>
#include <vector>

namespace dorvent::core {
struct ChestroomConfig;
}
namespace dorvent::engine {
class Random;
}

namespace dorvent::progression {

/// What one chest of the room pays.
struct ChestroomPrize {
  /// The coins of a coin prize, or the knife's ID of a knife prize.
  int currencyValue = 0;
  bool isSkin = false;
  /// The top prize in coins, once no knife is left to win.
  bool isKnivesOut = false;

  bool IsTopPrize() const { return isSkin || isKnivesOut; }
  bool operator==(const ChestroomPrize&) const = default;
};

/// The nine prizes of one room in the order in which chests are opened: two of each coin tier
/// and the top prize, shuffled. Until the player has won a knife here the top prize is among the
/// first three, and from then on never is. `knife` is the top prize's knife, if one is left.
std::vector<ChestroomPrize> DealChestroomPrizes(const core::ChestroomConfig& config,
                                                std::optional<int> knife, bool knifeWonBefore,
                                                engine::Random& random);

}  // namespace dorvent::progression
