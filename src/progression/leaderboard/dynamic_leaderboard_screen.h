#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "liveops/profiles/player_profile.h"
#include "progression/leaderboard/leaderboard_list_item.h"

namespace dorvent::core {
class AbstractAnimationView;
class AnimationSequenceController;
}  // namespace dorvent::core

namespace dorvent::engine::ui {
class Button;
class Particles;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {
class RvButton;
}

namespace dorvent::progression {

class DynamicLeaderboardContentView;
struct DynamicLeaderboardSettingsModel;

/// The board of one look: generated players scroll by under the player's lifted row until it
/// reaches its new rank, with the offer of a video bonus and a way on.
class DynamicLeaderboardScreen final : public Component {
 public:
  /// Rows above the player's in the board's column of nine.
  static constexpr int kRowsAbovePlayer = 4;
  static constexpr int kProfileCount = 100;
  /// The player's own name on the board.
  static constexpr const char* kPlayerName = "You";

  /// Sets the board up at the player's old rank, and plays its entrance. With `show` false it
  /// only goes away.
  void Show(bool show, int currentRank, int ranks, float duration);
  /// Lifts the player's row, scrolls by `ranks` rows and puts the row back in. Resolved once the
  /// row has been placed.
  Promise Play();
  void HideButtons();
  void SetRvButtonText(const std::string& text);
  /// The row of that list index, 0 being the top row of a fresh board.
  LeaderboardListItemModel GetListItem(int index) const;
  void UpdatePlayerListItem();
  void OnPlayerRankMoved(int moved);
  void ShowButtonsAfterDelay();

  screens::RvButton& MultiplierButton() const { return *multiplierButton; }

  /// The first press of either button is the only one that counts.
  void OnMultiplierPressed();
  void OnNoThanksPressed();

  Callbacks<> MultiplierClick;
  Callbacks<> Finish;

  Handle<core::AbstractAnimationView> boardOverlay;
  Handle<DynamicLeaderboardContentView> content;
  Handle<LeaderboardPlayerListItemView> playerListItem;
  Handle<screens::RvButton> multiplierButton;
  Handle<core::AbstractAnimationView> multiplierButtonView;
  Handle<ui::Button> noThanksButton;
  Handle<core::AbstractAnimationView> noThanksButtonView;
  Handle<ui::Particles> confettiParticles;
  Handle<core::AnimationSequenceController> animationSequenceController;
  const DynamicLeaderboardSettingsModel* settings = nullptr;
  /// The player's two-letter country, or empty while it is not known.
  std::string localCountryCode;

  int startPosition = 14500;  ///< The old rank, at each show.
  int playerRanksMoved = 0;
  std::vector<liveops::PlayerProfile> playerProfiles;  ///< Made at the first show, then kept.
  std::optional<float> showNoThanksTimer;              ///< When the way on appears.
  int ranks = 0;
  float duration = 0;

 private:
  void Update() override;
  Promise After(float seconds);
  void SetButtonsLive(bool live);

  bool pressed_ = false;
};

}  // namespace dorvent::progression
