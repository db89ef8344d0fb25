#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/managers/singleton_mb.h"
#include "liveops/profiles/player_profile.h"

namespace dorvent::liveops {

class CountriesDataStorage;
struct PseudoPool;

/// Makes profiles from one nickname pool and one country table. Each generator of the game holds
/// its own.
struct ProfileSource {
  /// `count` profiles with distinct nicknames while the pool has enough, each from a country that
  /// may be drawn; fewer (none) only without a pool, an empty one, or a count below 1.
  std::vector<PlayerProfile> GetRandomProfiles(int count) const;
  /// Without a country for a code that the table does not hold.
  PlayerProfile GetProfile(std::string name, std::string_view countryCode) const;
  /// From a drawn country.
  PlayerProfile GetProfile(std::string name) const;

  const PseudoPool* pool = nullptr;
  CountriesDataStorage* storage = nullptr;
};

/// The scene's maker of profiles, for the rankings that show generated players.
class PlayerProfileGenerator final : public core::SingletonMB<PlayerProfileGenerator> {
 public:
  // On the scene's generator; without one, no profiles and profiles without a country.
  static std::vector<PlayerProfile> GetRandomProfiles(int count);
  static PlayerProfile GetProfile(std::string name, std::string_view countryCode);
  static PlayerProfile GetProfile(std::string name);

  const PseudoPool* _namesPool = nullptr;
  CountriesDataStorage* _dataStorage = nullptr;

 private:
  static ProfileSource Source();
};

}  // namespace dorvent::liveops
