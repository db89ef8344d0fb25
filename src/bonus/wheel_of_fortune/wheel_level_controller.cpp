/*
 * Runs a spin of the wheel: Setup deals the prizes to the segments and starts the turning, a hit
 * on a target segment stops it, and a timed routine then raises the won event. OnHit gives the
 * prize to the manager before it raises the hit event, so the prize is already stored when
 * listeners run. LevelRestart undoes the hit without dealing again, so the segments keep their
 * prizes.
 */
#include "bonus/wheel_of_fortune/wheel_level_controller.h"

#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "bonus/wheel_of_fortune/wheel_part_handler.h"
#include "core/events/game_event.h"
#include "core/movement/rotate.h"

namespace dorvent::bonus {
namespace {

Routine WinAfter(float seconds, WheelLevelController& controller) {
  co_await RealSeconds(seconds);
  controller.OnWon();
}

}  // namespace

void WheelLevelController::OnCreate() {
  const auto manager = WheelOfFortuneManager::Instance();
  if (!Rotator || !manager) return;
  const WheelOfFortuneConfig& config = manager->Config();
  Rotator->SetEnabled(false);
  Rotator->speed = config.RotationSpeed;
  Rotator->eulerAngles.z = config.RotationAngle;
}

void WheelLevelController::Setup() {
  if (WinEffect) WinEffect->SetActive(false);
  if (Rotator) Rotator->SetEnabled(true);
  const auto manager = WheelOfFortuneManager::Instance();
  if (!manager) return;
  const std::vector<WheelPart>& prizes = manager->Config().WheelParts;
  for (std::size_t i = 0; i < prizes.size() && i < Parts.size(); ++i) {
    WheelPart part = prizes[i].Clone();
    if (part.Type == WheelPartType::Skin) {
      int skinId = -1;
      ui::Sprite sprite;
      const liveops::RewardModel* model = nullptr;
      if (manager->WinPanel && manager->WinPanel->SearchSkinAward(skinId, sprite, model)) {
        part.Sprite = sprite;
        part.SkinId = skinId;
      } else {
        // With no knife to give, or no win panel to ask, the segment pays its Amount in coins,
        // which ReadPart requires to be at least 1.
        part.Type = WheelPartType::Coin;
        part.ChangedToCoin = true;
      }
    }
    Parts[i]->Setup(*this, part);
  }
}

void WheelLevelController::OnHit(const WheelPart& part) {
  if (WinEffect) WinEffect->SetActive(true);
  if (Rotator) Rotator->SetEnabled(false);
  const auto manager = WheelOfFortuneManager::Instance();
  if (manager) manager->OnPrizeWon(part);
  if (OnHitEvent) OnHitEvent->RaiseEmpty();
  // A second hit during the wait restarts it, so the two hits raise OnWonEvent once.
  winning_.Stop();
  winning_ = StartRoutine(WinAfter(manager ? manager->Config().WonPanelDelay : 0, *this));
}

void WheelLevelController::OnWon() {
  if (OnWonEvent) OnWonEvent->RaiseEmpty();
}

void WheelLevelController::LevelRestart() {
  // Drops a win still waiting for its delay, which would otherwise be raised during the new spin.
  winning_.Stop();
  if (WinEffect) WinEffect->SetActive(false);
  for (const auto& part : object().GetComponentsInChildren<WheelPartHandler>(Inactive::Include)) {
    part->ResetBlip();
  }
  if (Rotator) Rotator->SetEnabled(true);
}

}  // namespace dorvent::bonus
