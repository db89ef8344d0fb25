#include "screens/multipliers/meeter_multiplier_worker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/boot/scene_index.h"
#include "core/levels/restart_scriptable_object.h"
#include "engine/ui/text.h"
#include "screens/adverts/adds_manager.h"
#include "screens/win/coin_effect_handler.h"

namespace dorvent::screens {
namespace {

constexpr float kLabelCatchUp = 18;

}  // namespace

Routine MeeterMultiplierWorker::Swing() {
  while (!stop) {
    rotatingNeedle->SetLocalRotation(Euler(0, 0, zRotation));
    zRotation = Lerp(minAngle, maxAngle, (std::sin(Time::Now() * needleSpeed) + 1) / 2);
    possibleScore = CatchUp(possibleScore, ScoreAtNeedle());
    scoreText->SetText(ui::WithCoin(fmt::format("${}", possibleScore)));
    co_await NextFrame();
  }
}

/// The dial is drawn in equal zones, one for each multiplier, and the amount shown while it swings
/// is the amount that a tap would choose.
int MeeterMultiplierWorker::ScoreAtNeedle() const {
  const float share = InverseLerp(minAngle, maxAngle, zRotation);
  const int count = static_cast<int>(multipliers.size());
  const int zone = std::clamp(TruncateToInt(share * static_cast<float>(count)), 0, count - 1);
  return SafeMultiply(multipliers.at(zone), inGameScore.Value);
}

/// A step of the way toward the target, and at least one coin, so that it always arrives.
int MeeterMultiplierWorker::CatchUp(int shown, int target) {
  const float share = Clamp01(Time::Delta() * kLabelCatchUp);
  const auto gap = static_cast<float>(static_cast<std::int64_t>(target) - shown);
  int step = TruncateToInt(gap * share);
  if (step == 0 && target != shown) step = target > shown ? 1 : -1;
  return SafeAdd(shown, step);
}

void MeeterMultiplierWorker::OnMultiplierChoosen() {
  if (std::exchange(stop, true)) return;
  rotatingNeedle->SetLocalRotation(Euler(0, 0, zRotation));
  resultScore = ScoreAtNeedle();
  scoreText->SetText(std::to_string(resultScore));

  AddsManager& addsManager = *AddsManager::Instance();
  if (!addsManager.CheckRWAvailability()) return;
  addsManager.DirectShowADD([this](bool watched) { OnAddFinished(watched); }, "meterRW");
}

void MeeterMultiplierWorker::OnAddFinished(bool vlue) {
  if (vlue) {
    inGameScore.Add(resultScore);
    extraScore.Add(resultScore);
  }
  onFinished.Invoke();

  const auto reload = [] { core::RestartScriptableObject::LoadScene(core::kGameScene); };
  if (const auto coins = CoinEffectHandler::Instance()) {
    coins->StartSpread(true);
  } else if (vlue) {
    CallAfter(1, reload);
  } else {
    reload();
  }
}

}  // namespace dorvent::screens
