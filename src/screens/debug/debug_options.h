#pragma once

#include <span>
#include <string_view>

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class TextField;
}

namespace dorvent::screens {

/// What the debug panel does to the saved switches and to the player's progress. The game stands
/// still while its object is active. Changes take effect through SetAndRestart.
class DebugOptions final : public Component {
 public:
  /// A value for each switch; the defaults are those of the base game.
  struct Preset {
    enum class Set { Off, On, Unchanged };

    std::string_view name;
    bool baseEnd = true;
    bool verticality = true;
    bool zonning = true;
    bool extraLife = true;
    bool shop = false;
    bool extraMoney = false;
    bool spinWheelEnd = false;
    bool enemyObstacles = false;
    bool cutPercentage = false;
    Set customLevel = Set::Off;
    bool diamonds = false;
    bool bonusLevel = false;
    Set cutMultiplier = Set::Off;
  };

  static std::span<const Preset> Presets();

  void DebugOppened() { Time::SetScale(0); }
  void DebugClosed() { Time::SetScale(1); }

  /// While it is on, the saved switches hold instead of the remote ones.
  void UseDebug(bool on) { values_.useDebugPannel.SetMyValue(on); }
  void UseShopHandler(bool on) { values_.useShop.SetMyValue(on); }
  void UseZonning(bool on) { values_.useZonning.SetMyValue(on); }
  void UseCustomLevel(bool on) { values_.useCustomLevel.SetMyValue(on); }
  void UseExtraLifeRW(bool on) { values_.useRewardVideo.SetMyValue(on); }
  void UseCutPercentage(bool on) { values_.useCutPercentageProgression.SetMyValue(on); }
  void UseDiamonds(bool on) { values_.useDiamonds.SetMyValue(on); }
  void UseBonusLevel(bool on) { values_.useBonusLevel.SetMyValue(on); }
  void UseCutMultiplier(bool on) { values_.useCutScoreMultiplier.SetMyValue(on); }
  // Switching one of these on also sets the switches that it needs or excludes.
  void UseBaseEnd(bool on);
  void UseSpinWheelEnd(bool on);
  void UseBaseEndExtraMoney(bool on);
  void UseVerticality(bool on);
  void UseEnemyObstacles(bool on);

  // Each of these restarts the game scene.
  void SetAndRestart();
  void Apply(const Preset& preset);
  /// Wipes the save.
  void TotalReset();

  // Text that is not a whole number changes nothing.
  void OnInputPlayerLevel();
  void OnInputCurentWorldChange();
  void GiveMoney();

  Handle<ui::TextField> inpt_playerLevel;
  Handle<ui::TextField> inpt_curentWorld;

 private:
  void OnEnable() override { DebugOppened(); }
  void OnDisable() override { DebugClosed(); }

  core::GameValues& values_ = Values();
};

}  // namespace dorvent::screens
