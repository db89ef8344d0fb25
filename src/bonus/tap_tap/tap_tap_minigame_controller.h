#pragma once

#include "bonus/tap_tap/tap_tap_schedule.h"
#include "core/coins/wallet.h"
#include "core/config/bonus_configs.h"
#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "services/bonus_services.h"

namespace dorvent::engine {
class VirtualCamera;
}

namespace dorvent::engine::ui {
class Button;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {
class CoinAnimScript;
}

namespace dorvent::bonus {

/// The screen of an opened chest, in one look.
struct TapTapChestScreen {
  Handle<Object> endCanvas;  ///< Its first child is the panel, which folds away as it closes.
  Handle<ui::Text> endChestRewardText;
  Handle<ui::Button> watchRVButton;
  Handle<ui::Button> continueButton;
};

/// Decides whether a character throws the knife at the start of this level, and whether the level
/// ends at a catching hand and a tap race for a chest; and shows the chest once it is opened.
class TapTapMinigameController final : public core::SingletonMB<TapTapMinigameController>,
                                       public services::TapTapMinigameService {
 public:
  /// Screen position of the knife in the start camera while the character holds it.
  static constexpr Vec2 kHeldFraming{0.42f, 0.57f};

  bool IsStartingActive() const override { return isStartingActive; }
  bool IsEndingActive() const { return isEndingActive; }
  bool IsGameStarted() const override { return isGameStarted.Value; }
  /// No apple-head ending in this level.
  static bool EndingRequirements();
  static const core::TapTapMinigameConfig& Config();

  Handle<Object> Knife() const { return knife; }
  Handle<screens::CoinAnimScript> CoinAnim() const { return coinAnim; }
  Handle<ui::Rect> CoinTarget() const { return coinTarget; }
  Handle<VirtualCamera> FollowCamera() const { return followCamera; }

  /// After a won level has raised the level number.
  void SetLastLevel();
  /// The character has let go of the knife: the start camera frames the run again.
  void SetCamera();
  void StartEndMiniGame();
  /// The chest screen's continue button.
  void ContinueButton();

  void OpenEndGame();
  /// Counts the coins into the balance over half a second, from `delay` seconds of real time on.
  /// They are owed at once, so that nothing shown flying is lost.
  void AddCoin(int coinAmount, float delay = 0);
  void HandleWatchRV(bool success);
  void CloseCanvas();

  // Scene wiring.
  core::IntValue& currentLevel = Values().playerLevel;
  core::IntValue& startLastLevel = Values().tapTapStartLastLevel;
  core::IntValue& endLastLevel = Values().tapTapEndLastLevel;
  core::BoolValue& isGameStarted = Values().tapTapGameStarted;
  core::BoolValue& isPiggyBankLevel = Values().isPiggybankLevel;

  /// When the chest screen has closed.
  Callbacks<> OnGameSuccess;
  /// When the end game starts.
  Callbacks<> MiniGameStarted;

  TapTapChestScreen classicScreen;
  TapTapChestScreen makeoverScreen;
  /// Over every screen, for the coins of the chest and of the taps.
  Handle<screens::CoinAnimScript> coinAnim;
  Handle<ui::Rect> coinTarget;         ///< The coin counter.
  Handle<VirtualCamera> followCamera;  ///< Turned to the tap race's look-at target.
  Handle<VirtualCamera> startCamera;
  /// Framing of the start camera once the knife has been thrown.
  float xOffset = 0.5f;
  float yOffset = 0.5f;

 private:
  void OnCreate() override;
  void OnStart() override;

  TapTapChestScreen& Screen();
  const TapTapChestScreen& Screen() const;
  void StopButtons();
  void PayChest(int amount, int coins);

  bool isStartingActive = false;
  bool isEndingActive = false;
  Handle<Object> knife;
  /// Chosen when the chest opens.
  bool madeOver = false;
  /// Owed from the moment that the chest shows it, and counted in when a button is pressed.
  core::Payout chestPayout;
};

}  // namespace dorvent::bonus
