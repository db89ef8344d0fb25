/*
 * Builds the welcome-back panel and wires it to a RestingBonus component. The component sits on
 * the holder, while the panel hangs from the Screen child that becomes RewardPanel, so hiding the
 * screen does not switch off the component. ShowRewardPanel fills the empty texts later, and the
 * button's click leads to GiveReward.
 */
#include "liveops/resting_bonus/build_resting_bonus.h"

#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/kit.h"
#include "liveops/resting_bonus/resting_bonus.h"

namespace dorvent::liveops {

void BuildRestingBonus(GameScene& scene) {
  Object& holder = scene.menu.AddChild("RestingBonus");
  auto& bonus = holder.Add<RestingBonus>();
  bonus.Config = RestingBonusConfig::Load();

  Object& screen = ui::ScreenCanvas(holder, "Screen", gameplay::order::kPopup);
  bonus.RewardPanel = screen;
  ui::Dimmer(screen);
  Object& panel = ui::Panel(screen, "WelcomeBack").Centered({860, 1120});
  ui::Title(panel, Localized("resting.title"));
  ui::Rays(panel, 760, ui::kGold.WithAlpha(0.4f)).At({0, 210});
  ui::Sparkles(panel, ui::kGold).Centered({640, 420}).At({0, 210});
  ui::Picture(panel, "Wave", "👋", 250).At({0, 230}).Wiggling(6);
  ui::Label(panel, "Away", Localized("resting.away"), 46).Plain().At({0, 30});
  bonus.Days = ui::Label(panel, "Days", "", 96).Colored(ui::kGold).At({0, -60});

  const auto amount = ui::Row(panel, "Reward", 20).Centered({700, 140}).At({0, -205});
  // Kept apart from the label because ShowRewardPanel shows it only in the made-over look.
  bonus.rewardCoinIcon = ui::CoinIcon(amount, 110).object();
  bonus.Reward = ui::Label(amount, "Amount", "", 110).Aligned(TextAlign::Left);

  const auto button = ui::TextButton(panel, "CollectBonus", Localized("common.claim"), ui::kGreen)
                          .Sized({560, 160})
                          .At(ui::kBottom, {0, 150})
                          .OnClick(bonus, &RestingBonus::GiveReward);
  // GiveReward takes the coins' starting point from this button.
  bonus.rewardButton = button;
}

}  // namespace dorvent::liveops
