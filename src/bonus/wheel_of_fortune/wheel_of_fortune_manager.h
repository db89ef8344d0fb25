#pragma once

#include <optional>

#include "bonus/wheel_of_fortune/pay_panel.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_config.h"
#include "bonus/wheel_of_fortune/win_panel.h"
#include "core/events/game_event.h"
#include "core/managers/singleton_mb.h"
#include "core/values/value_asset.h"
#include "services/bonus_services.h"

namespace dorvent::engine {
class VirtualCamera;
}
namespace dorvent::engine::ui {
class Canvas;
}

namespace dorvent::bonus {

class WheelLevelController;

/// The wheel of fortune that the menu offers every few levels, for an entrance fee or a video. It
/// is in every game scene, since its win panel holds the knife prize list that other bonus levels
/// give away too.
///
/// What was paid for is never lost: the entrance counts as paid until its prize is claimed, and a
/// prize that has been shown is kept until it is claimed or spun again. A run cut short before the
/// claim is paid out on the next start.
class WheelOfFortuneManager final : public core::SingletonMB<WheelOfFortuneManager>,
                                    public services::WheelOfFortuneService {
 public:
  static constexpr const char* LastPlayedWheelLevelKey = "LastPlayedWheelLevelKey";
  /// 1 from the payment until the prize is claimed.
  static constexpr const char* PaidEntryKey = "WheelOfFortunePaidEntry";
  /// The prize shown and not yet claimed: "type amount knife".
  static constexpr const char* PendingPrizeKey = "WheelOfFortunePendingPrize";
  /// The wheel level lies this far below the course.
  static constexpr float kLevelDepth = 2000;

  /// Whether the wheel is due at that level, `lastPlayed` being the stored key.
  static bool IsDue(int level, int lastPlayed, int appearanceInterval);

  /// The balanced one while the economy is balanced.
  const WheelOfFortuneConfig& Config() const;

  void Setup() override;
  bool IsNeedToAppear() const override;
  void EnableCanvas() override;
  void DisableCanvas() override;
  bool IsLevelActive() const override { return levelActive; }

  void OnMainButton();
  void OnPaidForEntrance();
  void OnLevelStartRequest();
  void StartLevel(bool restart);
  void RestartLevel();
  void ReturnMainScene();
  void NotPaid() {}

  /// Under the made-over interface only.
  void SetMainMenuButtons(bool active) const;

  bool IsEntryPaid() const;
  void MarkEntryPaid();
  /// Keeps the prize until it is claimed.
  void OnPrizeWon(const WheelPart& prize);
  void OnPrizeClaimed();

  Handle<Object> UICanvas;
  Handle<bonus::PayPanel> PayPanel;
  Handle<bonus::WinPanel> WinPanel;
  Handle<Object> EntranceButton;
  core::GameEvent GameStartEvent;
  core::GameEvent RestartEvent;
  Handle<VirtualCamera> PlayerCamera;
  Handle<Object> CanvasFade;
  Handle<Object> KnifeStart;
  /// The course sensor that switches the obstacles on around the knife. May be null.
  Handle<Object> ObstacleActivator;
  Handle<Object> PlayerHolder;
  Handle<Object> PlayerFollower;
  /// Where the wheel level is built, 2000 below.
  Handle<Object> targetsHolder;
  /// The piggy bank's level flag: while it is set and the piggy bank is on, the wheel is not
  /// offered. Wired by the piggy bank; null without it.
  core::BoolValue* isPiggyBankLevel = nullptr;
  const WheelOfFortuneConfig* wheelOfFortuneConfig = nullptr;
  const WheelOfFortuneConfig* wheelOfFortuneConfigEconomyBalance = nullptr;

  WheelPart Reward;
  bool levelActive = false;
  Handle<WheelLevelController> wheelLevelController;

 private:
  void OnStart() override;

  /// The prize of a run that ended between the win and the claim.
  static std::optional<WheelPart> PendingPrize();
  void PayOutPendingPrize();
  void PlaceKnifeAtStart();
  void HideMission() const;
  Routine GenerateLevel();

  std::optional<float> savedDamping;
};

}  // namespace dorvent::bonus
