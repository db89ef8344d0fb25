#include "progression/chest_room/chestroom_prize.h"

#include <algorithm>
#include <utility>

#include "core/config/progression_configs.h"
#include "engine/math/random.h"

namespace dorvent::progression {
namespace {

/// The chests that three keys open.
constexpr int kFirstOpened = 3;
/// Where the top prize goes when it comes early, and the last place it may take when it comes late.
constexpr int kEarlyPlaces = 2;
constexpr int kLastLatePlace = 7;

}  // namespace

std::vector<ChestroomPrize> DealChestroomPrizes(const core::ChestroomConfig& config,
                                                std::optional<int> knife, bool knifeWonBefore,
                                                engine::Random& random) {
  std::vector<ChestroomPrize> prizes;
  for (const int tier : {config.Tier1, config.Tier2, config.Tier3, config.Tier4}) {
    prizes.push_back({.currencyValue = tier});
    prizes.push_back({.currencyValue = tier});
  }
  if (knife) {
    prizes.push_back({.currencyValue = *knife, .isSkin = true});
  } else {
    prizes.push_back({.currencyValue = config.Tier5, .isKnivesOut = true});
  }
  for (int n = static_cast<int>(prizes.size()); n >= 2; --n) {
    std::swap(prizes[random.Range(0, n)], prizes[n - 1]);
  }
  const auto top = std::ranges::find_if(prizes, &ChestroomPrize::IsTopPrize);
  const int place = static_cast<int>(top - prizes.begin());
  // Only a won knife counts as a room played before: coins leave the top prize early.
  if (!knifeWonBefore && place >= kFirstOpened) {
    std::swap(*top, prizes[random.Range(0, kEarlyPlaces)]);
  } else if (knifeWonBefore && place < kFirstOpened) {
    std::swap(*top, prizes[random.Range(kFirstOpened, kLastLatePlace + 1)]);
  }
  return prizes;
}

}  // namespace dorvent::progression
