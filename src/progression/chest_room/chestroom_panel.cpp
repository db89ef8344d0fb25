/*
 * Runs one visit to the chest room, from Show to Hide. Show resets the visit, has the prizes dealt
 * in a fixed order and starts the entrance animations; each chest tapped then spends a key and
 * takes the next prize in that order. A prize is granted at the tap, but coins are only owed until
 * the slot calls RedeemPrize, which counts them into the balance. RefreshButtons decides what can
 * be pressed: no button while keys are left, then a video for more keys or a way out. Hide pays
 * what is owed and ends the win-screen step.
 */
#include "progression/chest_room/chestroom_panel.h"

#include <utility>

#include <fmt/core.h>

#include "core/config/remote_configuration.h"
#include "core/events/game_event.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/scene/device.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "liveops/rewards/reward_handler.h"
#include "liveops/rewards/reward_model.h"
#include "progression/chest_room/chestroom_controller.h"
#include "progression/chest_room/chestroom_manager.h"
#include "progression/chest_room/chestroom_slot.h"
#include "screens/coins/coin_anim_script.h"

namespace dorvent::progression {
namespace {

constexpr float kRaysTurnSeconds = 4;
constexpr float kBoxInAfter = 0.7f;
constexpr float kBoxInSeconds = 0.35f;
constexpr float kBoxFloatSeconds = 2;
constexpr float kGridAfter = 0.35f;
constexpr float kGridSeconds = 0.35f;
constexpr float kShakeEvery = 4;
constexpr float kFirstChestDelay = 0.8f;
constexpr float kChestDelayStep = 0.07f;
constexpr float kKeyInAfter = 0.3f;
constexpr float kKeyInStep = 0.1f;
constexpr float kKeyInSeconds = 0.65f;
constexpr float kKeysOutSeconds = 0.2f;
constexpr float kButtonSeconds = 0.35f;
/// The way out comes a while after the video's offer.
constexpr float kWayOutAfterOffer = 6;
constexpr int kChestsForOffer = 3;
constexpr float kVideoKeyAfter = 0.5f;
constexpr float kVideoKeyStep = 0.07f;
constexpr float kVideoKeySeconds = 0.35f;
constexpr float kVideoKeyScale = 5;
/// The classic burst has a coin for every so many coins, and this many more.
constexpr int kCoinsPerBurstCoin = 500;
constexpr int kBurstCoins = 10;
/// Seconds from a coin prize's reveal to the start of its count into the balance.
constexpr float _updateCoinDelay = 1;
constexpr float kCountSeconds = 0.4f;
/// The classic look's knife picture in the top-prize box.
constexpr Vec2 kClassicKnifeSize{150, 112.5f};
/// The copy of a key flies above the grid, under the room's root.
constexpr int kKeyFlightLevelsUp = 3;

}  // namespace

const core::ChestroomConfig& ChestroomPanel::Config() {
  return Remote().ChestroomConfig;
}

void ChestroomPanel::OnCreate() {
  if (_content) _content->SetActive(false);
}

void ChestroomPanel::Show() {
  shown_ = true;
  _prizeIndex = 0;
  owed_.clear();
  counted_ = 0;
  if (_prizeRays) {
    KillTweens(*_prizeRays);
    TweenSpin(*_prizeRays, Vec3(0, 0, 360), kRaysTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetOwner(*this);
  }
  if (_topPrizeBox) {
    ui::Rect& box = *_topPrizeBox;
    box.SetAnchoredPosition(_topPrizeOutSocket);
    ui::TweenAnchored(box, _topPrizeInSocket, kBoxInSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kBoxInAfter)
        .SetOwner(*this)
        .OnComplete([this] {
          if (!_topPrizeBox) return;
          // The box settles 1.05 s after the opening, 0.7 of waiting and 0.35 of moving, and
          // starts to float only then, so that the two tweens don't pull at it together.
          ui::TweenAnchored(*_topPrizeBox, _topPrizeOutSocket, kBoxFloatSeconds)
              .SetEase(Ease::InOutQuad)
              .SetLoops(Tween::kForever, LoopType::Yoyo)
              .SetOwner(*this);
        });
  }
  if (_content) _content->SetActive(true);
  RefreshButtons();
  InitializeChests();
  InitializePrizes();
  InitializeKeys();
  if (_gridBody) {
    _gridBody->SetLocalScale(0);
    TweenScale(*_gridBody, 1, kGridSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kGridAfter)
        .SetOwner(*this);
  }
  // The taps of an earlier visit switched these off one by one.
  for (const auto& key : _keyImages) {
    if (key) key->object().SetActive(true);
  }
  StartRoutine(ShakeRoutine());
  Corvane::TrackCustomEvent("chestroom_panel_view");
}

Routine ChestroomPanel::ShakeRoutine() {
  while (shown_) {
    co_await Seconds(kShakeEvery);
    std::vector<ChestroomSlot*> closed;
    for (const auto& slot : _chestroomSlots) {
      if (slot && !slot->Reedemed()) closed.push_back(slot.get());
    }
    // With every chest open there is none left to shake.
    if (closed.empty()) continue;
    closed[CosmeticRng().Range(0, static_cast<int>(closed.size()))]->ShakeAnimation(0);
  }
}

void ChestroomPanel::InitializeChests() {
  const core::ChestroomConfig& config = Config();
  for (std::size_t i = 0; i < _chestroomSlots.size(); ++i) {
    ChestroomSlot& slot = *_chestroomSlots[i];
    slot.keyAnimationDuration = config.KeyAnimationDuration;
    slot.keyScaleDuration = config.KeyScaleDuration;
    slot.madeOver = madeOver;
    slot.Initialize(kFirstChestDelay + kChestDelayStep * static_cast<float>(i),
                    [this](ChestroomSlot& clicked) { OnChestClicked(clicked); });
  }
}

bool ChestroomPanel::IsSpecialKnifeAvailable(int& id, ui::Sprite& icon) const {
  if (!SkinRewards || !rewardHandler) return false;
  // The first reward in catalogue order that the player hasn't been given is the one on offer.
  // With none left the method returns false and leaves both outputs alone.
  for (const liveops::RewardModel& reward : SkinRewards->rewards) {
    if (rewardHandler->IsRewardedWith(*SkinRewards, reward)) continue;
    id = reward.intData;
    icon = rewardHandler->IconOf(*SkinRewards, reward);
    return true;
  }
  return false;
}

void ChestroomPanel::InitializePrizes() {
  int id = 0;
  ui::Sprite icon;
  const bool knifeLeft = IsSpecialKnifeAvailable(id, icon);
  if (knifeLeft) {
    topPrizeSprite_ = icon;
    if (topPrizeImage) {
      topPrizeImage->sprite = icon;
      topPrizeImage->object().SetActive(true);
      if (!madeOver) topPrizeImage->rect().SetSize(kClassicKnifeSize);
    }
    if (coinTopPrizeImage) coinTopPrizeImage->object().SetActive(false);
  } else {
    topPrizeSprite_ = {};
    if (madeOver && topPrizeImage) topPrizeImage->object().SetActive(false);
    if (coinTopPrizeImage) coinTopPrizeImage->object().SetActive(true);
  }
  if (prizeMoneyText) {
    prizeMoneyText->SetText(fmt::format("{}", Config().Tier5));
    prizeMoneyText->object().SetActive(!knifeLeft);
  }
  // Grant stores 1 here when a knife is won. The deal is told of it, and gets a knife's id only
  // while one is still left to win.
  const bool knifeWonBefore = Prefs().GetInt(FirstChestroomPref, 0) == 1;
  _orderedPrizes = DealChestroomPrizes(Config(), knifeLeft ? std::optional(id) : std::nullopt,
                                       knifeWonBefore, Rng());
}

void ChestroomPanel::InitializeKeys() {
  if (!keysParent) return;
  keysParent->SetLocalScale(1);
  // These are the sockets, not the key images, so the outlines grow with the keys. They start at
  // 0.3, 0.4 and 0.5 s, and the last is at full size at 1.15 s.
  for (int i = 0; i < keysParent->childCount(); ++i) {
    Object& key = keysParent->child(i);
    key.SetLocalScale(0);
    TweenScale(key, 1, kKeyInSeconds)
        .SetDelay(kKeyInAfter + kKeyInStep * static_cast<float>(i))
        .SetOwner(*this);
  }
}

void ChestroomPanel::ShowButton(Object& button, float delay) {
  button.SetActive(true);
  button.SetLocalScale(0);
  // The button owns its tween, so hiding it also cancels an appearance that is still waiting out
  // its delay.
  TweenScale(button, 1, kButtonSeconds).SetEase(Ease::OutBack).SetDelay(delay).SetOwner(button);
}

void ChestroomPanel::RefreshButtons() {
  const auto hide = [](const Handle<Object>& button) {
    if (!button) return;
    KillTweens(*button);
    button->SetActive(false);
  };
  // While a key is held there is no way out on the screen: the keys have to be spent first.
  if (ChestroomController::KeysCount() > 0) {
    for (const auto& button : {_backButton, _noThanksButton, _rvButton, _continueButton}) {
      hide(button);
    }
    return;
  }
  if (keysParent) TweenScale(*keysParent, 0, kKeysOutSeconds).SetOwner(*this);
  // CurrentChests counts the chests still closed. With 2 left, or with no video ready, the offer
  // is skipped and the way out shows at once.
  if (CurrentChests() >= kChestsForOffer && Corvane::IsRewardedVideoAvailable()) {
    hide(_continueButton);
    if (_rvButton) ShowButton(*_rvButton, 0);
    if (_noThanksButton) ShowButton(*_noThanksButton, kWayOutAfterOffer);
    if (_backButton) ShowButton(*_backButton, kWayOutAfterOffer);
    return;
  }
  hide(_noThanksButton);
  hide(_rvButton);
  if (_backButton) ShowButton(*_backButton, 0);
  if (_continueButton) ShowButton(*_continueButton, 0);
}

int ChestroomPanel::CurrentChests() const {
  int closed = 0;
  for (const auto& slot : _chestroomSlots) {
    if (slot && !slot->Reedemed()) ++closed;
  }
  return closed;
}

// For a knife, currencyValue holds the reward's intData rather than an amount. The knife is
// unlocked here at once and an empty payout returned; coins return a debt that is paid later.
core::Payout ChestroomPanel::Grant(const ChestroomPrize& prize) {
  if (!prize.isSkin) return Coins().Owe(prize.currencyValue);
  if (claimKnifeEvent) claimKnifeEvent->RaiseInt(prize.currencyValue);
  if (SkinRewards && rewardHandler) {
    for (const liveops::RewardModel& reward : SkinRewards->rewards) {
      if (reward.intData == prize.currencyValue) {
        rewardHandler->UnlockReward(*SkinRewards, reward, nullptr);
      }
    }
  }
  Prefs().SetInt(FirstChestroomPref, 1);
  Prefs().Save();
  return {};
}

void ChestroomPanel::OnChestClicked(ChestroomSlot& slot) {
  const int keys = ChestroomController::KeysCount();
  if (!shown_ || keys <= 0 || slot.Reedemed() || _prizeIndex >= _orderedPrizes.size()) return;
  // The prize depends on how many chests were opened before, not on which one is tapped: the third
  // chest opened gives the third prize dealt.
  const ChestroomPrize prize = _orderedPrizes[_prizeIndex++];

  Object* flying = nullptr;
  if (keys <= static_cast<int>(_keyImages.size()) && _keyImages[keys - 1]) {
    Object& lit = _keyImages[keys - 1]->object();
    // The last key goes first: with 3 held it is index 2. A copy flies, so the panel's own image
    // can be lit again later. Three steps up from the socket pass the row and the holder and reach
    // the content, and keeping the world pose stops the copy from jumping.
    flying = &Clone(lit, lit.parent());
    flying->SetName(lit.name());
    Object* above = flying->parent();
    for (int level = 0; level < kKeyFlightLevelsUp && above && above->parent(); ++level) {
      above = above->parent();
    }
    if (above) flying->SetParent(above, Object::Keep::WorldPose);
    lit.SetActive(false);
  }
  ChestroomController::ConsumeKey();
  // The prize is the player's from the moment that the key is spent.
  if (const core::Payout payout = Grant(prize)) owed_.push_back(payout);
  if (flying) {
    slot.Redeem(
        prize, *flying,
        [this](const ChestroomPrize& shown, Object& origin) { RedeemPrize(shown, origin); },
        prize.isSkin ? topPrizeSprite_ : ui::Sprite());
  }
  RefreshButtons();
}

void ChestroomPanel::RedeemPrize(const ChestroomPrize& prize, Object& origin) {
  if (prize.isSkin) return;
  if (!madeOver && coinPrefab && lerperGoal) {
    if (const auto from = origin.GetComponent<ui::Rect>()) {
      coinPrefab->object().GetOrAdd<ui::Rect>().MoveToScreenPoint(from->ScreenPoint());
    }
    // This is integer division: a prize of 1250 gives 2 + 10, so 12 coins fly.
    coinPrefab->PlayChestroomAnim(prize.currencyValue / kCoinsPerBurstCoin + kBurstCoins,
                                  *lerperGoal);
  }
  // Prizes are shown in the order in which their keys were spent.
  if (counted_ >= owed_.size()) return;
  // Knives never enter owed_, so the index follows the coin prizes alone: after a coin, a knife
  // and a coin, the last one is entry 1.
  owed_[counted_++].CountUp(
      {.delay = _updateCoinDelay, .seconds = kCountSeconds, .ease = Ease::Linear});
}

void ChestroomPanel::OnRVPressed() {
  // The flag keeps a second tap from asking for another video before the first has reported back.
  if (awaitingVideo_ || !Corvane::IsRewardedVideoAvailable()) return;
  awaitingVideo_ = true;
  Corvane::ShowRewardedVideo(this, &ChestroomPanel::OnUserRewarded, kVideoPlacement);
}

void ChestroomPanel::OnUserRewarded(bool success) {
  awaitingVideo_ = false;
  if (success && shown_) {
    if (const auto controller = ChestroomController::Instance()) {
      controller->CollectKey(false, kVideoKeys);
    }
    if (_keysRewardedParticles) {
      _keysRewardedParticles->object().SetActive(true);
      _keysRewardedParticles->Play();
    }
    if (keysParent) {
      KillTweens(*keysParent);
      keysParent->SetLocalScale(1);
    }
    for (std::size_t i = 0; i < _keyImages.size(); ++i) {
      if (!_keyImages[i]) continue;
      ui::Image& key = *_keyImages[i];
      const float delay = kVideoKeyAfter + kVideoKeyStep * static_cast<float>(i);
      key.object().SetActive(true);
      key.object().SetLocalScale(kVideoKeyScale);
      // The keys start at 0.5, 0.57 and 0.64 s. Each is made transparent first, or it would stand
      // there at five times its size while it waits.
      key.color = key.color.WithAlpha(0);
      TweenScale(key.object(), 1, kVideoKeySeconds)
          .SetEase(Ease::OutBounce)
          .SetDelay(delay)
          .SetOwner(*this);
      ui::TweenFade(key, 1, kVideoKeySeconds).SetDelay(delay).SetOwner(*this);
    }
  }
  RefreshButtons();
}

void ChestroomPanel::OnExitPressed() {
  Hide();
}

void ChestroomPanel::Hide() {
  // A second press finds the flag down, so the debts are paid and the step is ended once per
  // visit.
  if (!std::exchange(shown_, false)) return;
  // Leaving would cut off counts that are waiting or running, so everything owed is paid on the
  // spot. Entries whose CountUp has begun are among them, which PayNow has to allow for.
  for (const core::Payout& payout : owed_) {
    payout.PayNow();
  }
  // The shaking and the looping tweens of the rays and the box have no end of their own.
  StopAllRoutines();
  KillTweens(*this);
  if (_content) _content->SetActive(false);
  if (endScreenFeature) endScreenFeature->DoHide();
}

}  // namespace dorvent::progression
