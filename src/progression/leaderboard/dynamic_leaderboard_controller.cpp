/*
 * Links the stored rank and country code, the two leaderboard screens and whoever listens to
 * RvWatch and Next. ShowDynamicLeaderboard saves the new rank and starts the screen of the current
 * look at the old one; Play then runs that screen. The screens' clicks come back through the
 * subscriptions made in OnStart, which OnDestroySpecific takes off again.
 */
#include "progression/leaderboard/dynamic_leaderboard_controller.h"

#include <utility>

#include "core/adverts/corvane_mediator.h"
#include "core/features/feature_manager.h"
#include "engine/scene/device.h"
#include "liveops/profiles/country_code_provider.h"
#include "platform/preferences.h"
#include "progression/leaderboard/dynamic_leaderboard_screen.h"
#include "progression/leaderboard/dynamic_leaderboard_settings.h"

namespace dorvent::progression {

void DynamicLeaderboardController::OnStart() {
  for (const Handle<DynamicLeaderboardScreen>& screen :
       {dynamicLeaderboardScreen, uiMakeoverDynamicLeaderboardScreen}) {
    if (screen) Subscribe(*screen);
  }
  if (Prefs().HasKey(CountryCodeKey)) return;
  // Asked for only while no code is stored. The callback captures nothing, so the answer may come
  // after this controller is gone.
  liveops::CountryCodeProvider::Get([](std::string code) {
    Prefs().SetString(CountryCodeKey, code);
    Prefs().Save();
  });
}

void DynamicLeaderboardController::Subscribe(DynamicLeaderboardScreen& screen) {
  screen.MultiplierClick.Add(this, &DynamicLeaderboardController::OnMultiplierClick);
  screen.Finish.Add(this, &DynamicLeaderboardController::OnNextClicked);
}

void DynamicLeaderboardController::OnDestroySpecific() {
  for (const Handle<DynamicLeaderboardScreen>& screen :
       {dynamicLeaderboardScreen, uiMakeoverDynamicLeaderboardScreen}) {
    if (!screen) continue;
    screen->MultiplierClick.RemoveAllOf(this);
    screen->Finish.RemoveAllOf(this);
  }
}

// Falls back to the classic screen when the made over one isn't set, so the classic one must be.
DynamicLeaderboardScreen& DynamicLeaderboardController::GetDynamicLeaderboardScreen() const {
  return core::IsUIMakeoverActive() && uiMakeoverDynamicLeaderboardScreen
             ? *uiMakeoverDynamicLeaderboardScreen
             : *dynamicLeaderboardScreen;
}

std::string DynamicLeaderboardController::LocalCountryCode() const {
  return Prefs().GetString(CountryCodeKey);
}

int DynamicLeaderboardController::GetCurrentRank() const {
  return Prefs().GetInt(CurrentRankKey, settings->rankStartPosition);
}

void DynamicLeaderboardController::SetCurrentRank(int rank) {
  Prefs().SetInt(CurrentRankKey, rank);
  Prefs().Save();
}

float DynamicLeaderboardController::ShowDynamicLeaderboard(int currentLevel) {
  const int ranks = settings->RanksGainedAt(currentLevel);
  const float duration = settings->ScrollDurationFor(ranks);
  const int old = GetCurrentRank();
  // Saved before the board moves, so the gain is kept if the game is closed during the scroll.
  // From rank 500 with a gain of 12, 488 is stored and the screen gets 500 and 12. A second call
  // for the same level would take the gain off again.
  SetCurrentRank(old - ranks);
  DynamicLeaderboardScreen& screen = GetDynamicLeaderboardScreen();
  screen.settings = settings;
  screen.localCountryCode = LocalCountryCode();
  screen.Show(true, old, ranks, duration);
  return duration;
}

void DynamicLeaderboardController::OnMultiplierClick() {
  core::CorvaneMediator::ShowRewardedVideo(
      *this,
      [this, answered = false](bool success) mutable {
        // Lets only the first answer through: if a second one comes, RvWatch isn't raised again.
        // The flag lives in the callback, so each click starts afresh.
        if (std::exchange(answered, true)) return;
        DynamicLeaderboardScreen& screen = GetDynamicLeaderboardScreen();
        screen.HideButtons();
        RvWatch.Invoke(success);
      },
      RvTag);
}

Promise DynamicLeaderboardController::Play() {
  return GetDynamicLeaderboardScreen().Play();
}

}  // namespace dorvent::progression
