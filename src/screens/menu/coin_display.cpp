/*
 * Shows the balance in a label for as long as the component is enabled, reading it afresh on each
 * enable because changes go unheard while it is disabled.
 */
#include "screens/menu/coin_display.h"

#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/text.h"

namespace dorvent::screens {
namespace {

constexpr float kBumpScale = 1.12f;
constexpr float kBumpSeconds = 0.2f;

}  // namespace

void CoinDisplay::OnEnable() {
  shown_ = Values().mainScore.Value;
  label->SetText(ui::WithThousands(shown_));
  Values().mainScore.MyValueChanged.Add(this, &CoinDisplay::OnBalanceChanged);
}

void CoinDisplay::OnDisable() {
  Values().mainScore.MyValueChanged.RemoveAllOf(this);
}

void CoinDisplay::OnBalanceChanged(int coins) {
  // Stores the new balance and compares the old one in a single step, so a repeated value causes
  // no bump.
  if (std::exchange(shown_, coins) == coins) return;
  label->SetText(ui::WithThousands(coins));
  // A bump still running would pull at the same scale.
  KillTweens(object());
  TweenScale(object().SetLocalScale(kBumpScale), 1.0f, kBumpSeconds).SetUnscaled();
}

}  // namespace dorvent::screens
