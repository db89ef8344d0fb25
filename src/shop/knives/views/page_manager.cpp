/*
 * Decides which buttons a page shows and runs its roulette as a routine. SetMyBuyStyle must come
 * after the tiles have received their products, because it drops tiles without one from the list
 * that the roulette draws from. The prize is unlocked only after the last tick, and
 * `onRandomUnlocked` is invoked last.
 */
#include "shop/knives/views/page_manager.h"

#include "core/sound/sounds.h"
#include "engine/math/random.h"
#include "shop/knives/views/page_item_handler.h"
#include "shop/knives/views/simple_color_blip.h"

namespace dorvent::shop {

void PageManager::SetMyBuyStyle(bool value) {
  randomSelect = value;
  // Inactive tiles are included because a page view may still be switched off while it is being
  // set up.
  myShopItems = object().GetComponentsInChildren<PageItemHandler>(Inactive::Include);
  std::erase_if(myShopItems, [](const auto& tile) { return !tile->product(); });
  ShowButtons();
}

void PageManager::SetGetExtraMoney(bool value) {
  extraMoneyRW_ = value;
  ShowButtons();
}

void PageManager::RandomUnlockOneItem() {
  // A request made during a spin is ignored, so two spins never run together.
  if (!spin_.running()) spin_ = StartRoutine(SpinRoulette());
}

void PageManager::ShowButtons() {
  if (!object().active()) return;
  if (btn_BuyOnThisPage) btn_BuyOnThisPage->SetActive(randomSelect);
  if (btn_GetExtraMoneyRW) btn_GetExtraMoneyRW->SetActive(extraMoneyRW_);
  if (hint) hint->SetActive(!randomSelect && !extraMoneyRW_);
}

Routine PageManager::SpinRoulette() {
  auto locked = myShopItems;
  std::erase_if(locked, [](const auto& tile) { return tile->itemUnlocked(); });
  if (locked.empty()) {
    core::RequestSound("denied");
    co_return;
  }

  Handle<PageItemHandler> candidate;
  const int ticks = std::max(randomUnlockTicks, 1);
  // With 20 ticks the body runs 21 times, so the curve is read at both 0 and 1. The tile lit last
  // is the winner, and the same tile may light up twice in a row.
  for (int tick = 0; tick <= ticks; ++tick) {
    candidate = locked[Rng().Range(0, static_cast<int>(locked.size()))];
    candidate->scb->ColorBlip();
    core::RequestSound("tick");
    co_await Seconds(randomUnlocksAnimationCurve.Evaluate(tick / static_cast<float>(ticks)));
  }
  candidate->CustomUnlock();
  candidate->PlayConfetti();
  core::RequestSound("unlock");
  onRandomUnlocked.Invoke(*candidate->product());
}

}  // namespace dorvent::shop
