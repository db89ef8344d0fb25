/*
 * Runs one showing of the board, from its setup to the press that ends it. Show takes the rank,
 * the climb and the scroll time and winds the animations back; Play then chains the lift, the
 * scroll and the drop on promises, so it needs a Show before it. Rows are not stored: GetListItem
 * works each one out from startPosition, and playerRanksMoved keeps the player's overlying row in
 * step with the scroll. The buttons come in on their own clock beside the scroll and share one
 * flag that lets a single press through.
 */
#include "progression/leaderboard/dynamic_leaderboard_screen.h"

#include "core/animation_views/abstract_animation_view.h"
#include "core/animation_views/animation_sequence_controller.h"
#include "core/device/haptic_controller.h"
#include "core/lists/lists.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/particles.h"
#include "liveops/profiles/country_data.h"
#include "liveops/profiles/player_profile_generator.h"
#include "progression/leaderboard/dynamic_leaderboard_content_view.h"
#include "progression/leaderboard/dynamic_leaderboard_settings.h"
#include "screens/adverts/rv_button_view.h"

namespace dorvent::progression {
namespace {

constexpr float kMoveOutDelay = 0.3f;
constexpr float kPlaceDelay = 0.25f;

/// What a row shows for a profile, a blank for one without a country.
ui::Sprite FlagOf(const liveops::PlayerProfile& profile) {
  // The generator's storage answers first; the profile's own country is the fallback when the
  // generator or its storage is absent.
  const auto generator = liveops::PlayerProfileGenerator::Instance();
  if (generator && generator->_dataStorage) {
    return generator->_dataStorage->FlagOf(profile.Country);
  }
  return profile.Country ? profile.Country->Flag : ui::Sprite{};
}

}  // namespace

void DynamicLeaderboardScreen::Show(bool show, int currentRank, int gainedRanks,
                                    float scrollDuration) {
  ranks = gainedRanks;
  duration = scrollDuration;
  if (!show) {
    object().SetActive(false);
    return;
  }
  if (playerProfiles.empty()) {
    playerProfiles = liveops::PlayerProfileGenerator::GetRandomProfiles(kProfileCount);
  }
  // Both values feed GetListItem and UpdatePlayerListItem, so they are set before the first row is
  // made. A count left from the last show would shift the player's rank.
  startPosition = currentRank;
  playerRanksMoved = 0;
  UpdatePlayerListItem();
  // In place before the reset, so that a row asked for during it already counts from the new
  // startPosition.
  content->ListItemModelCallback = [this](int index) { return GetListItem(index); };
  content->ResetToDefault();

  object().SetActive(true);
  pressed_ = false;
  showNoThanksTimer.reset();
  SetButtonsLive(true);
  boardOverlay->Rewind(true);
  multiplierButtonView->Rewind(true);
  noThanksButtonView->Rewind(true);
  animationSequenceController->Play(true);
}

LeaderboardListItemModel DynamicLeaderboardScreen::GetListItem(int index) const {
  const int rank = startPosition + index;
  LeaderboardListItemModel model;
  model.Rank = rank;
  if (!playerProfiles.empty()) {
    // Picked by rank and not by list index, so a rank keeps its name and flag wherever it scrolls.
    // With 100 profiles, names repeat along the ranks.
    const liveops::PlayerProfile& profile = core::GetLooped(playerProfiles, rank);
    model.Name = profile.Name;
    model.Flag = FlagOf(profile);
  }
  const Color band = settings->LeagueColorOf(rank);
  const Hsv hsv = ToHsv(band);
  model.NameBackgroundColor = band;
  // This setting is added to the brightness, whatever its name says; the one for the row's
  // background below does go to the saturation.
  model.RankBackgroundColor =
      FromHsv({hsv.h, hsv.s, hsv.v + settings->rankColorSaturationAdd}, band.a);
  model.BackgroundColor =
      FromHsv({hsv.h, hsv.s + settings->backgroundColorSaturationAdd, hsv.v}, band.a);
  return model;
}

void DynamicLeaderboardScreen::UpdatePlayerListItem() {
  // The middle row, less the ranks already climbed. With nine items and 3 ranks moved it is 4 - 3
  // = 1, so a startPosition of 14500 gives rank 14501.
  const int index = (content->ItemCount() - 1) / 2 - playerRanksMoved;
  LeaderboardListItemModel model = GetListItem(index);
  // Until the lookup has answered, the player has no country.
  const liveops::PlayerProfile you =
      localCountryCode.empty()
          ? liveops::PlayerProfile(kPlayerName, nullptr)
          : liveops::PlayerProfileGenerator::GetProfile(kPlayerName, localCountryCode);
  model.Name = you.Name;
  model.Flag = FlagOf(you);
  // The name panel still holds the plain band colour here, so it has to be read before the
  // player's shade overwrites it.
  const Hsv hsv = ToHsv(model.NameBackgroundColor);
  const float add = settings->playerColorSaturationAdd;
  const Color player = FromHsv({hsv.h, hsv.s + add, hsv.v + add}, model.NameBackgroundColor.a);
  model.RankBackgroundColor = player;
  model.NameBackgroundColor = player;
  playerListItem->UpdateView(model);
}

void DynamicLeaderboardScreen::OnPlayerRankMoved(int moved) {
  // The callback reports steps, not a total, so they are summed.
  playerRanksMoved += moved;
  if (const auto haptics = core::HapticController::Instance()) haptics->DoHapticLight();
  UpdatePlayerListItem();
}

Promise DynamicLeaderboardScreen::Play() {
  return After(kMoveOutDelay)
      .Then(this,
            [this] {
              playerListItem->PlayComeOutOfBoard();
              return boardOverlay->Play(false, true);
            })
      .Then(this,
            [this] {
              // Not returned, so the chain does not wait for the buttons: they appear while the
              // board is still scrolling.
              ShowButtonsAfterDelay();
              return content->MoveUpPlaces(ranks, duration,
                                           [this](int moved) { OnPlayerRankMoved(moved); });
            })
      .Then(this,
            [this] {
              // Sets the exact total, so the row ends on the right rank whatever the steps added
              // up to.
              playerRanksMoved = ranks;
              UpdatePlayerListItem();
              return After(kPlaceDelay);
            })
      .Then(this, [this] {
        confettiParticles->object().SetActive(true);
        confettiParticles->Play();
        playerListItem->PlayInsertIntoBoard();
        // The overlay plays alongside; the promise of Play follows the gap opening in the list
        // alone.
        boardOverlay->Play(true, false);
        return content->MakeRoomForPlayerPosition(playerListItem->object().position());
      });
}

void DynamicLeaderboardScreen::ShowButtonsAfterDelay() {
  After(settings->showMultiplierDelay)
      .Then(this, [this] { return multiplierButtonView->Play(false, true); })
      .Then(this, [this] { showNoThanksTimer = Time::Now() + settings->showNoThanksDelay; });
}

void DynamicLeaderboardScreen::Update() {
  if (!showNoThanksTimer || Time::Now() < *showNoThanksTimer) return;
  // Cleared first, or the button would start its entrance again on each frame.
  showNoThanksTimer.reset();
  noThanksButtonView->Play(false, true);
}

void DynamicLeaderboardScreen::HideButtons() {
  showNoThanksTimer.reset();
  multiplierButtonView->Rewind(true);
  noThanksButtonView->Rewind(true);
}

void DynamicLeaderboardScreen::SetRvButtonText(const std::string& text) {
  multiplierButton->SetText(text);
}

void DynamicLeaderboardScreen::OnMultiplierPressed() {
  if (pressed_) return;
  // Set before the callbacks run, so a press arriving from within them is ignored too. Only Show
  // clears it.
  pressed_ = true;
  SetButtonsLive(false);
  MultiplierClick.Invoke();
}

void DynamicLeaderboardScreen::OnNoThanksPressed() {
  if (pressed_) return;
  pressed_ = true;
  SetButtonsLive(false);
  Finish.Invoke();
}

void DynamicLeaderboardScreen::SetButtonsLive(bool live) {
  multiplierButton->Button().interactable = live;
  noThanksButton->interactable = live;
}

Promise DynamicLeaderboardScreen::After(float seconds) {
  const Promise promise;
  // The callback holds its own copy of the promise, which resolves the one returned here.
  CallAfter(seconds, [promise] { promise.Resolve(); });
  return promise;
}

}  // namespace dorvent::progression
