/*
 * Leads from the win screen to the next level. While EndScreenManager still has steps, a click
 * goes to the current one; after that it starts the closing flow, which runs one branch of
 * RunFirstDueStep. The boss, pet and gift branches are chains of promises: the coins, then a
 * service's screen, then the signal that loads the next level.
 */
#include "screens/win/continue_button.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "engine/ui/button.h"
#include "screens/win/coin_effect_handler.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/shrink_away.h"
#include "screens/win/ui_makeover_end_screen_controller.h"
#include "screens/worlds/environment_unlock_ui.h"
#include "services/bonus_services.h"
#include "services/liveops_services.h"
#include "services/pet_service.h"

namespace dorvent::screens {
namespace {

constexpr float kCoinWait = 1.0f;
constexpr float kPauseAfterGift = 0.5f;

// The callback holds a copy of the promise, and resolving that copy resolves the returned one.
Promise After(Component& owner, float seconds) {
  const Promise promise;
  owner.CallAfter(seconds, [promise] { promise.Resolve(); });
  return promise;
}

// Needed after PlayCoins, which plays the coins with raiseEvent false.
void SignalMoneyCollected() {
  CoinEffectHandler::Instance()->OnMoneyCollected.Invoke();
}

}  // namespace

void ContinueButton::OnClick() {
  EndScreenManager& manager = *EndScreenManager::Instance();
  if (manager.FeatureListExhausted()) {
    ContinueGameFlow();
  } else {
    manager.OnContinueClicked(*this);
  }
}

void ContinueButton::ContinueGameFlow() {
  // Without this guard a second click would play the coins and run a step again.
  if (!EndScreenManager::Instance()->TryBeginContinueFlow()) return;
  RunFirstDueStep();
  for (const Handle<Object>& hidden : _objectsToDisable) {
    hidden->SetActive(false);
  }
  ShrinkAway(_objectsToDisableWithAnimation);
}

// The order of the tests is the priority, and one branch runs. A killed boss, for example, comes
// before a piggy bank that is also enabled.
void ContinueButton::RunFirstDueStep() {
  using core::AbTestController;
  const auto boss = Find<services::FlyingBossService>();
  const auto pets = Find<services::PetService>();
  const auto& worlds = Remote().EnvironmentsConfig;

  if (boss && boss->IsBossKilled()) {
    OpenBossReward();
  } else if (FeatureManager::Config().Piggybank.IsEnabled() && isPiggybankButton &&
             Find<services::PiggybankService>()) {
    EnterPiggybank();
  } else if (pets && core::IsAnyAvatarActive() && !pets->IsTutorialIntroduced()) {
    IntroducePet();
  } else if (worlds.Enabled && worlds.PopUpToUnlock) {
    // Chosen by the configuration alone. Whether a world is due at this level is tested inside,
    // with a plain Continue if not.
    OfferNextWorld();
  } else if ((AbTestController::Giftbox() || AbTestController::GiftBoxV2()) &&
             Find<services::GiftboxService>()) {
    OpenGift();
  } else {
    Continue(true);
  }
}

void ContinueButton::Continue(bool raiseEvent) {
  Events().OnTriggerSave.RaiseEmpty();
  if (core::IsUIMakeoverActive()) {
    // Only the made-over coins give a promise. With the classic ones the member stays resolved,
    // and PlayCoins waits just the fixed second.
    _coinAnimationPromise =
        uiMakeoverEndScreenController->PlayCoinsAnimationWinScreenUIMakeover(raiseEvent);
  } else {
    CoinEffectHandler::Instance()->StartSpread(raiseEvent);
  }
}

Promise ContinueButton::WaitUntilCoinsAreFinished() {
  object().GetComponent<ui::Button>()->interactable = false;
  Continue(false);
  return After(*this, kCoinWait);
}

Promise ContinueButton::PlayCoins() {
  // The member is read inside the callback, after Continue has replaced it.
  return WaitUntilCoinsAreFinished().Then(this, [this] { return _coinAnimationPromise; });
}

void ContinueButton::OpenBossReward() {
  PlayCoins()
      .Then([] { return Require<services::FlyingBossService>().TryToGetBossReward(); })
      .Then(SignalMoneyCollected);
}

void ContinueButton::EnterPiggybank() {
  // The coins may close with the signal to leave, whatever they are told, and a reload before the
  // video's result would lose the level that it pays for. The piggy bank gives the signal itself.
  CoinEffectHandler::Instance()->closingHeld = true;
  PlayCoins()
      .Then([] {
        // The gift service is optional here; without it the piggy bank is told false.
        const auto gifts = Find<services::GiftboxService>();
        return Require<services::PiggybankService>().SetGiftbox(gifts && gifts->HasPendingGift());
      })
      .Then([] { Require<services::PiggybankService>().EnterPiggybank(); });
}

void ContinueButton::IntroducePet() {
  PlayCoins()
      .Then([] { return Require<services::PetService>().ShowNewMonsterUI(); })
      .Then([] { Require<services::PetService>().SetTutorialStart(true); })
      .Then(SignalMoneyCollected);
}

void ContinueButton::OfferNextWorld() {
  const bool due = Remote().EnvironmentsConfig.UnlocksAt(Values().playerLevel.Value);
  const auto environmentUnlockUI = Find<EnvironmentUnlockUI>(Inactive::Include);
  if (due && environmentUnlockUI) {
    // On this path the method itself neither saves nor plays the coins.
    environmentUnlockUI->ShowPopUp();
  } else {
    Continue(true);
  }
}

void ContinueButton::OpenGift() {
  // With playerLevel at 8 the gift is asked for level 7. The number is taken before the coins
  // play, so a change during the wait does not affect it.
  const int wonLevel = SafeSubtract(Values().playerLevel.Value, 1);
  PlayCoins()
      .Then([wonLevel] { return Require<services::GiftboxService>().TryOpenGift(wonLevel); })
      .Then(this,
            [this] {
              return core::IsUIMakeoverActive() ? After(*this, kPauseAfterGift)
                                                : Promise::Resolved();
            })
      .Then(SignalMoneyCollected);
}

}  // namespace dorvent::screens
