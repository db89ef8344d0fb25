/*
 * Draws one day of the strip from its own copy of a reward. Initialize stores the copy and Refresh
 * applies it: the type chooses between coin text and picture, and the state chooses the border,
 * the colours and the size. Refresh can run any number of times, because the change of size is
 * remembered in a flag.
 */
#include "liveops/first_daily_rewards/day_icon.h"

#include <stdexcept>

#include "core/localization/localized.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"

namespace dorvent::liveops {

void DayIcon::Initialize(const Reward& dayReward) {
  reward = dayReward;
}

void DayIcon::Refresh() {
  DayLabel->SetText(Localized("daily.day", reward.day));
  Status->object().SetActive(reward.State == DailyRewardState::Owned);
  Visual->object().SetLocalScale(reward.Type == RewardType::Trail ? kTrailScale : 1.0f);
  SetRowStyle();
  switch (reward.Type) {
    case RewardType::Coin:
      SetCoinVisibility(true);
      SetSkinVisibility(false);
      // An amount of -1, which stands for none in the settings, is shown as 0.
      CoinLabel->SetText(
          ui::WithCoin(fmt::format("${}", ui::WithThousands(std::max(reward.amount, 0)))));
      break;
    case RewardType::Skin:
    case RewardType::Trail:
      SetCoinVisibility(false);
      SetSkinVisibility(true);
      // The reward's own icon comes first, then the lookup if one is set, then an empty sprite.
      Visual->sprite = reward.icon ? reward.icon : (pictureOf ? pictureOf(reward) : ui::Sprite{});
      break;
    default:
      throw std::out_of_range("The reward of a day has no such type");
  }
}

void DayIcon::SetRowStyle() {
  switch (reward.State) {
    case DailyRewardState::Current:
      SetWaitingRow();
      break;
    case DailyRewardState::NotOwned:
      SetNotOwnedRow();
      break;
    case DailyRewardState::Owned:
      SetOwnedRow();
      break;
    default:
      throw std::out_of_range("A day of the streak has no such state");
  }
}

void DayIcon::SetCoinVisibility(bool value) {
  CoinLabel->object().SetActive(value);
}

void DayIcon::SetSkinVisibility(bool value) {
  Visual->object().SetActive(value);
}

void DayIcon::SetWaitingRow() {
  Border->object().SetActive(true);
  CoinLabel->color = WaitingTextColor;
  // The last day keeps the size and the background and picture colours it was built with.
  if (isLastDay) return;
  Background->color = WaitingBackgroundColor;
  Visual->color = WaitingImageColor;
  SetBackgroundContainerSize();
}

void DayIcon::SetNotOwnedRow() {
  Border->object().SetActive(false);
  if (isLastDay) return;
  Background->color = OtherBackgroundColor;
  Visual->color = FutureImageColor;
  CoinLabel->color = FutureTextColor;
  ResetBackgroundContainerSize();
}

void DayIcon::SetOwnedRow() {
  Border->object().SetActive(false);
  CoinLabel->color = ObtainedTextColor;
  if (isLastDay) return;
  Background->color = OtherBackgroundColor;
  Visual->color = ObtainedImageColor;
  ResetBackgroundContainerSize();
}

// Opening the panel refreshes each icon twice; the flag lets only the first call shrink the
// container.
void DayIcon::SetBackgroundContainerSize() {
  if (std::exchange(backgroundSizeChanged, true)) return;
  ui::Rect& rect = ui::RectOf(*BackgroundContainer);
  rect.SetSize(rect.size() - Vec2(kWaitingShrink));
}

// Adds back exactly what was taken off, and does nothing to a container that was not shrunk.
void DayIcon::ResetBackgroundContainerSize() {
  if (!std::exchange(backgroundSizeChanged, false)) return;
  ui::Rect& rect = ui::RectOf(*BackgroundContainer);
  rect.SetSize(rect.size() + Vec2(kWaitingShrink));
}

}  // namespace dorvent::liveops
