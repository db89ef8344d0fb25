/*
 * Keeps the knife in a character's hand until the throw that begins the level. On start the holder
 * takes the knife from the controller, stops it and parents it to the hand; once the level is
 * built, it corrects any shift. The character's kick plays the throw animation, and its release
 * handler has the holder unparent the knife and set it moving. Being parented to the hand is what
 * counts as held, so nothing here touches the knife after its release.
 */
#include "bonus/tap_tap/tap_tap_minigame_start.h"

#include "bonus/tap_tap/tap_tap_minigame_controller.h"
#include "bonus/tap_tap/tap_tap_views.h"
#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "gameplay/knife/knife_stopper.h"

namespace dorvent::bonus {
namespace {

constexpr float kIntoHandSeconds = 0.1f;
constexpr float kTurnBackSeconds = 0.4f;
/// A dot product of two unit rotations above this is the same rotation.
constexpr float kSameRotation = 0.999999f;
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kSamePlace = 1e-10f;

bool IsStartActive() {
  const auto controller = TapTapMinigameController::Instance();
  return controller && controller->IsStartingActive();
}

}  // namespace

void TapTapMinigameStart::CheckOnLevelGenerated() {
  if (!IsStartActive() || !knife || !Holds()) return;
  // The dot product is the cosine of half the angle between the rotations, so differences under
  // about 0.16 degrees are ignored.
  if (glm::dot(knife->localRotation(), knifeLocalRotationOnHand) <= kSameRotation) {
    TweenLocalRotate(*knife, knifeLocalRotationOnHand, kIntoHandSeconds);
  }
  const Vec3 offset = knife->localPosition() - knifeLocalPositionOnHand;
  if (glm::dot(offset, offset) >= kSamePlace) {
    TweenLocalMove(*knife, knifeLocalPositionOnHand, kIntoHandSeconds);
  }
}

void TapTapMinigameStart::StartGame() {
  if (!knife || !Holds()) return;
  // A tween into the hand still running would go on steering the knife towards hand coordinates
  // after it has lost its parent.
  KillTweens(*knife);
  knife->SetParent(nullptr);
  if (knifeStopper) knifeStopper->MoveKnife();
}

void TapTapMinigameStart::OnStart() {
  const auto controller = TapTapMinigameController::Instance();
  if (!controller || !controller->IsStartingActive() || !object().active()) return;
  knife = controller->Knife();
  if (!knife || !characterHand) return;
  knifeStopper = knife->GetComponent<gameplay::KnifeStopper>();
  // Without a hand this point is not reached, and the knife is left unstopped.
  if (knifeStopper) knifeStopper->StopKnife();
  knife->SetParent(&*characterHand);
  TweenIntoHand();
}

void TapTapMinigameStart::TweenIntoHand() {
  TweenLocalMove(*knife, knifeLocalPositionOnHand, kIntoHandSeconds);
  TweenLocalRotate(*knife, knifeLocalRotationOnHand, kIntoHandSeconds);
}

bool TapTapMinigameStart::Holds() const {
  return characterHand && knife->parent() == &*characterHand;
}

void TapTapMinigameStartCharacter::KnifeInitialKick() {
  if (!IsStartActive() || !object().active()) return;
  TweenLocalEulerAngles(object(), startRotation, kTurnBackSeconds);
  if (animator) animator->SetTrigger(std::string(kThrowTrigger));
}

void TapTapMinigameStartCharacter::KnifeThrowHandler() {
  // One throw per component: repeated calls do nothing. Listeners are told while the knife is
  // still in the hand.
  if (std::exchange(thrown, true)) return;
  OnKnifeThrow.Invoke();
  if (tapMinigameStart) tapMinigameStart->StartGame();
}

void TapTapMinigameStartCharacter::OnStart() {
  // Read before the waiting pose overwrites it, since KnifeInitialKick turns the character back to
  // this.
  startRotation = object().localEulerAngles();
  object().SetLocalRotation(Euler(0, kWaitingYaw, 0));
}

}  // namespace dorvent::bonus
