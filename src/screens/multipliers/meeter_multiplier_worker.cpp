#include "screens/multipliers/meeter_multiplier_worker.h"

#include <cmath>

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
    const int target = ScoreAtNeedle(static_cast<int>(multipliers.size()) - 1);
    possibleScore = TruncateToInt(Lerp(static_cast<float>(possibleScore),
                                       static_cast<float>(target), Time::Delta() * kLabelCatchUp));
    scoreText->SetText(ui::WithCoin(fmt::format("${}", possibleScore)));
    co_await NextFrame();
  }
}

int MeeterMultiplierWorker::ScoreAtNeedle(int steps) const {
  const float share = InverseLerp(minAngle, maxAngle, zRotation);
  const int last = static_cast<int>(multipliers.size()) - 1;
  const int zone = std::min(TruncateToInt(share * static_cast<float>(steps)), last);
  return SafeMultiply(multipliers.at(zone), inGameScore.Value);
}

void MeeterMultiplierWorker::OnMultiplierChoosen() {
  if (std::exchange(stop, true)) return;
  rotatingNeedle->SetLocalRotation(Euler(0, 0, zRotation));
  resultScore = ScoreAtNeedle(static_cast<int>(multipliers.size()));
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
