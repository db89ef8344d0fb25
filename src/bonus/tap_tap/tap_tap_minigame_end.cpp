/*
 * Runs the tap race and the hand that sets it off. The hand's trigger starts the race's timer and
 * its own catching routine side by side. During the race the fill amount of the bar's image is the
 * one shared state: the timer drains it every frame, taps raise it through short tweens, and
 * swings read it to break rocks. When time runs out or the bar is full, the race either reports
 * its end without a chest or opens the lid and passes on to the controller's chest screen.
 */
#include "bonus/tap_tap/tap_tap_minigame_end.h"

#include <algorithm>

#include "bonus/tap_tap/tap_tap_minigame_controller.h"
#include "bonus/tap_tap/tap_tap_views.h"
#include "core/device/haptic_controller.h"
#include "core/features/feature_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "gameplay/knife/knife_stopper.h"
#include "platform/log.h"
#include "screens/coins/coin_anim_script.h"

namespace dorvent::bonus {
namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kCoinDelay = 1;
constexpr int kFewestCoins = 1;
constexpr int kMostCoins = 5;
const Vec3 kOpenLid{-70, 0, 0};
constexpr float kLidSeconds = 0.5f;
constexpr float kChestScreenDelay = 2;

// The catch.
constexpr float kCatchPitch = 320;
constexpr float kCatchTurnSeconds = 0.45f;
constexpr float kIntoHandSeconds = 0.5f;
constexpr float kTurnToRocksSeconds = 0.5f;

const core::TapTapMinigameConfig& Config() {
  return TapTapMinigameController::Config();
}

}  // namespace

void TapTapMinigameEnd::TapButton() {
  if (!isStarted) return;
  // A character still turned away is set straight at once, so that it swings facing forward.
  if (character && character->localRotation() != Quat()) character->SetLocalRotation(Quat());
  ++hitCount;
  // With a MaximumHit of 20 each tap adds 0.05; the lower bound of 1 keeps a zero setting from
  // dividing by zero.
  AddFill(1.0f / static_cast<float>(std::max(1, Config().MaximumHit)));
  // Closed here and opened again at the end of Swing, so only one swing runs at a time however
  // fast the taps come.
  if (!canMove) return;
  canMove = false;
  if (characterAnimator) characterAnimator->SetTrigger(std::string(kSwingTrigger));
  StartRoutine(Swing());
}

void TapTapMinigameEnd::HandleStartMiniGame() {
  if (canvas) canvas->SetActive(true);
  StartRoutine(Timer());
}

void TapTapMinigameEnd::SetCameraReferences(Object& lookAt) {
  const auto controller = TapTapMinigameController::Instance();
  if (!controller) return;
  if (const auto camera = controller->FollowCamera()) camera->follow = lookAt;
}

// Reopens the race for a knife that arrives after the revive, and makes the next GameComplete call
// pass without effect. The call after that one counts again, because GameComplete clears the flag
// as it reads it.
void TapTapMinigameEnd::OnRevive() {
  if (!FeatureManager::Config().MiniGameBugFix.IsEnabled()) return;
  Log("revive");
  isGameCompleted = false;
  isRevived = true;
}

void TapTapMinigameEnd::GameComplete() {
  if (std::exchange(isRevived, false)) return;
  Log("game complete");
  if (canvas) canvas->SetActive(false);
  isGameCompleted = true;
}

// Without an image the fill reads 0, so the race runs its full time and ends without the chest.
float TapTapMinigameEnd::fill() const {
  return fillImage ? fillImage->fillAmount : 0;
}

void TapTapMinigameEnd::OnCreate() {
  if (rockPiecesParent) {
    // Child order is the order in which the rocks break.
    for (Object* piece : rockPiecesParent->children()) {
      rockPieces.emplace_back(*piece);
    }
  }
  if (const auto controller = TapTapMinigameController::Instance()) {
    coinAnim = controller->CoinAnim();
    coinTarget = controller->CoinTarget();
  }
}

Routine TapTapMinigameEnd::Timer() {
  timer = 0;
  isStarted = true;
  maxTimer = Config().MinigameTimer;
  const float drain = Config().SliderDecreaseSpeedMultiplier;
  // Ends early only at 0.98. A bar at 0.95 plays on until the time is up and then still opens the
  // chest, with the remaining rocks left standing.
  while (timer < maxTimer && fill() < kFullFill) {
    co_await NextFrame();
    const float seconds = Time::Delta();
    timer += seconds;
    // The drain is per second: at a multiplier of 0.1, a frame of 0.02 seconds takes 0.002 off the
    // bar.
    if (fillImage) fillImage->fillAmount = std::clamp(fill() - seconds * drain, 0.0f, 1.0f);
    PlaceIndicator();
  }
  // BreakRocks asks for a fill of 1 before the last rock goes, which a race ending at 0.98 need
  // not reach, so the rest are cleared here.
  if (fill() >= kFullFill) {
    for (const Handle<Object>& piece : rockPieces) {
      if (piece) piece->SetActive(false);
    }
  }
  if (shineFX) shineFX->SetActive(true);
  isStarted = false;
  Finish(fill() >= kChestFill);
}

// The blow lands after the wait, and its effects, payment and rock breaking follow together. A
// swing begun before the race ended still pays.
Routine TapTapMinigameEnd::Swing() {
  co_await Seconds(kSwingSeconds);
  if (coinAnim && coinTarget) {
    // The upper bound is raised by one because the range leaves it out, giving 1 to 5 coins. This
    // is for show; the balance gets EveryHitCashReward.
    coinAnim->PlayAnim(Rng().Range(kFewestCoins, kMostCoins + 1), *coinTarget);
  }
  if (hitFX) hitFX->Play();
  if (const auto camera = VirtualCamera::Live()) StartRoutine(Shake(camera));
  if (auto haptics = core::HapticController::Instance()) haptics->DoHapticLight();
  if (const auto controller = TapTapMinigameController::Instance()) {
    controller->AddCoin(Config().EveryHitCashReward, kCoinDelay);
  }
  BreakRocks();
  canMove = true;
}

Routine TapTapMinigameEnd::Shake(Handle<VirtualCamera> camera) {
  camera->noise.amplitude = Config().CameraShakeIntensity;
  co_await Seconds(kShakeSeconds);
  // The camera may have gone during the wait, so the handle is tested again. A shake longer than a
  // swing would silence the next one with this reset.
  if (camera) camera->noise.amplitude = 0;
}

void TapTapMinigameEnd::AddFill(float amount) {
  // The tween reports its running total, so only the growth since the last report is added:
  // reports of 0.02 and then 0.05 add 0.02 and 0.03. This lets overlapping taps and the drain work
  // on the same bar without overwriting each other. The total is shared so that copies of the
  // callback keep one count.
  auto added = std::make_shared<float>(0.0f);
  TweenBetween<float>(this, 0, amount, kFillSeconds, [this, added](float part) {
    if (fillImage) fillImage->fillAmount = std::clamp(fill() + part - *added, 0.0f, 1.0f);
    *added = part;
    PlaceIndicator();
  });
}

void TapTapMinigameEnd::PlaceIndicator() {
  if (!indicator || !fillImage) return;
  const float height = fillImage->object().GetComponent<ui::Rect>()->size().y;
  Vec2 place = indicator->anchoredPosition();
  // Measured from the middle of the bar: with a height of 400, a fill of 0.75 gives 100 and an
  // empty bar gives -200.
  place.y = fill() * height - 0.5f * height;
  indicator->SetAnchoredPosition(place);
}

void TapTapMinigameEnd::BreakRocks() {
  const int count = std::ssize(rockPieces);
  for (int i = 0; i < count; ++i) {
    // Four rocks go at fills of 0.25, 0.5, 0.75 and 1. A broken rock stays broken when the bar
    // drains.
    const float share = static_cast<float>(i + 1) / static_cast<float>(count);
    if (rockPieces[i] && fill() >= share) rockPieces[i]->SetActive(false);
  }
}

void TapTapMinigameEnd::Finish(bool chestWon) {
  if (!chestWon) {
    if (canvas) canvas->SetActive(false);
    OnGameSuccess.Invoke();
    return;
  }
  if (chestTop) TweenLocalEulerAngles(*chestTop, kOpenLid, kLidSeconds);
  if (chestFX) chestFX->object().SetActive(true);
  if (chestFX) chestFX->Play();
  if (indicator) indicator->object().SetActive(false);
  // The race's own OnGameSuccess stays silent on this path; the controller's callback of that name
  // fires once the chest screen has closed.
  DelayedCall(this, kChestScreenDelay, [this] {
    if (canvas) canvas->SetActive(false);
    if (const auto controller = TapTapMinigameController::Instance()) controller->OpenEndGame();
  });
}

void TapTapMinigameEndHand::OnCreate() {
  tapTapController = TapTapMinigameController::Instance();
  if (character) characterAnimator = character->GetComponentInChildren<Animator>();
}

void TapTapMinigameEndHand::OnTriggerEnter(Collider& other) {
  // A knife touching the hand again must not start a second race, nor may one that arrives after
  // the level is over.
  if (isStarted || !HasLayer(knifeLayer, other.object().layer())) return;
  if (tapMinigameEnd && tapMinigameEnd->IsGameCompleted()) return;
  if (!tapTapController || !tapTapController->Knife()) return;
  if (tapMinigameEnd) {
    if (cameraLookAt) tapMinigameEnd->SetCameraReferences(*cameraLookAt);
    // The race's time runs from the moment of contact, so the catching movement uses up part of
    // it.
    tapMinigameEnd->HandleStartMiniGame();
  }
  StartRoutine(Catch());
}

Routine TapTapMinigameEndHand::Catch() {
  isStarted = true;
  tapTapController->StartEndMiniGame();
  if (characterAnimator) characterAnimator->SetTrigger(std::string(kCatchTrigger));

  Object& knife = *tapTapController->Knife();
  if (const auto stopper = knife.GetComponent<gameplay::KnifeStopper>()) stopper->TotalStop();
  if (const auto body = knife.GetComponent<RigidBody>()) {
    body->SetVelocity(Vec3(0)).SetAngularVelocity(Vec3(0)).SetUseGravity(false);
    // Held by a hand that moves, it must not be pushed about by what it touches.
    body->SetKinematic();
  }

  const Vec3 angles = knife.localEulerAngles();
  // Only the pitch is changed; yaw and roll stay as the knife arrived.
  co_await TweenSpin(knife, Vec3(kCatchPitch, angles.y, angles.z), kCatchTurnSeconds);

  if (knifeHolderCharacter) {
    // Parented first, because the zero position and rotation below are relative to the holder.
    knife.SetParent(&*knifeHolderCharacter);
    TweenLocalMove(knife, Vec3(0), kIntoHandSeconds);
    TweenLocalRotate(knife, Quat(), kIntoHandSeconds);
  }

  if (characterAnimator) {
    co_await Until([this] {
      const Animator::StateInfo state = characterAnimator->currentState();
      // Either a full pass of the catch or a change to another state ends the wait, so an
      // interrupted animation cannot hold up the turn.
      return state.name != kCatchTrigger || state.normalizedTime >= 1;
    });
  }
  if (character) TweenLocalRotate(*character, Quat(), kTurnToRocksSeconds);
}

}  // namespace dorvent::bonus
