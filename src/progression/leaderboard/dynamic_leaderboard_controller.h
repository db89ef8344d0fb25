#pragma once

#include <string>

#include "core/managers/singleton_mb.h"
#include "engine/async/promise.h"

namespace dorvent::progression {

class DynamicLeaderboardScreen;
struct DynamicLeaderboardSettingsModel;

/// Keeps the player's rank on the leaderboard, which climbs at every won level, and drives the
/// board of the current look.
class DynamicLeaderboardController final : public core::SingletonMB<DynamicLeaderboardController> {
 public:
  static constexpr const char* CurrentRankKey = "Ostrel_DynamicLeaderboard_CurrentRank";
  static constexpr const char* CountryCodeKey = "Ostrel_DynamicLeaderboard_CountryCode";
  static constexpr const char* RvTag = "DynamicLeaderboard_Multiplier";

  /// Takes the level's gain off the stored rank, shows the board at the old one, and returns the
  /// seconds that its scroll lasts.
  float ShowDynamicLeaderboard(int currentLevel);
  int GetCurrentRank() const;
  /// Flushes the store.
  void SetCurrentRank(int rank);
  /// Shows the multiplier video; its answer hides both buttons and is raised as RvWatch, once.
  void OnMultiplierClick();
  void OnNextClicked() { Next.Invoke(); }
  Promise Play();

  const DynamicLeaderboardSettingsModel& Settings() const { return *settings; }
  DynamicLeaderboardScreen& GetDynamicLeaderboardScreen() const;
  /// Empty until the lookup has answered once.
  std::string LocalCountryCode() const;

  /// With the video's success.
  Callbacks<bool> RvWatch;
  Callbacks<> Next;

  const DynamicLeaderboardSettingsModel* settings = nullptr;
  Handle<DynamicLeaderboardScreen> dynamicLeaderboardScreen;
  Handle<DynamicLeaderboardScreen> uiMakeoverDynamicLeaderboardScreen;

 private:
  void OnStart() override;
  void OnDestroySpecific() override;
  void Subscribe(DynamicLeaderboardScreen& screen);
};

}  // namespace dorvent::progression
