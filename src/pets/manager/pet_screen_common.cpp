/*
 * Carries out the moves that the pet screens share: flying food to the mouth, placing the bubble,
 * showing what the next level brings, and showing and paying an evolution's reward. The functions
 * keep nothing between calls; the caller passes in the parts, and most of these may be null.
 * Places are computed from the stage shown at that moment, so the bubble has to be placed again
 * when the stage changes.
 */
#include "pets/manager/pet_screen_common.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "pets/manager/pet_animations.h"

namespace dorvent::pets {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kRewardInSeconds = 0.3f;
// Counted from the start of the swing in, so the popup stands at full width for 1.7 of these 2
// seconds.
constexpr float kRewardShownSeconds = 2;
constexpr float kRewardCountSeconds = 1;
constexpr float kSpinDegrees = 360;
constexpr float kPunch = 1.5f;
constexpr Vec3 kEatShake{10, 10, 10};
/// From the stage's mouth: up to its eyes and off to one side.
constexpr Vec3 kBesideTheHead{0.7f, 0.45f, 0};

// Takes the eating effect's place for the mouth, or the stage's own position if it has no such
// effect. Without a stage or a main camera the result is a default point, so a flight still has a
// goal and ends.
Vec3 MouthOnScreen(const Avatar* avatar) {
  const AvatarModel* shown = avatar ? avatar->CurrentAvatarModel() : nullptr;
  const auto camera = Camera::Main();
  if (!shown || !camera) return {};
  const Handle<ParticleSystem> eat = shown->EatFX();
  const Vec3 mouth = eat ? eat->object().position() : shown->object().position();
  return camera->WorldToScreen(mouth);
}

}  // namespace

const ui::Sprite& DrawSprite(Random& random, const std::vector<ui::Sprite>& sprites) {
  // Static, because the function returns a reference that must outlive the call.
  static const ui::Sprite kNone;
  if (sprites.empty()) return kNone;
  return sprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(sprites.size())))];
}

void PlaceBubbleBesidePet(Object* bubble, const Avatar* avatar) {
  const AvatarModel* shown = avatar ? avatar->CurrentAvatarModel() : nullptr;
  if (!bubble || !shown || !shown->MouthPos()) return;
  const float height = shown->MouthPos()->localPosition().y;
  // Only the height comes from the mouth. With the mouth at 1.2, the bubble is placed 1.65 above
  // the stage's origin and 0.7 to the side.
  const Vec3 beside = shown->object().position() + kBesideTheHead + Vec3(0, height, 0);
  ui::RectOf(*bubble).MoveOverWorldPoint(beside);
}

Tween FlyFoodToPet(Component& owner, Object& item, const Handle<Avatar>& pet, float shakeSeconds,
                   Action arrived) {
  TweenSpin(item, {0, 0, kSpinDegrees}, kFlightSeconds).SetEase(Ease::Linear);
  PunchScale(item, Vec3(kPunch), kFlightSeconds, {.vibrato = 0, .elasticity = 0});
  // The item or the pet may be destroyed during the flight, so the landing holds handles and tests
  // them. The stage is looked up on landing, so one that changed meanwhile is the one that eats.
  const Handle<Object> flying = item;
  const auto land = [flying, pet, shakeSeconds, arrived = std::move(arrived)] {
    if (flying) flying->Destroy();
    if (AvatarModel* shown = pet ? pet->CurrentAvatarModel() : nullptr) {
      if (const auto eat = shown->EatFX()) eat->Play();
      ShakeRotation(shown->object(), kEatShake, shakeSeconds);
    }
    // Runs even if the item or the pet is gone, so a caller that counts on the arrival is not left
    // waiting.
    if (arrived) arrived();
  };
  ui::Rect* rect = item.GetComponent<ui::Rect>().get();
  if (!rect) return DelayedCall(owner, kFlightSeconds, land);
  // The goal is worked out once, at the start; the food does not follow a mouth that moves later.
  const Vec2 goal = rect->AnchoredPositionAt(Vec2(MouthOnScreen(pet.get())));
  return ui::TweenAnchored(*rect, goal, kFlightSeconds).OnComplete(land);
}

void ShowNextLevel(const Avatar& avatar, ui::Text* nextLevel, ui::Image* nextStage) {
  const int next = avatar.NextLevel();
  // A stage is found only if it unlocks at exactly the next level. Each branch hides the other's
  // part, so number and picture do not overlap.
  if (const auto stage = avatar.CheckAvatarModelChange(next)) {
    const auto& models =
        avatar.AvatarModelSets()[static_cast<std::size_t>(stage->setIndex)].AvatarModels();
    if (nextLevel) nextLevel->object().SetActive(false);
    if (nextStage) {
      nextStage->sprite = models[static_cast<std::size_t>(stage->modelIndex)]->Sprite();
      nextStage->object().SetActive(true);
    }
    return;
  }
  if (nextLevel) {
    nextLevel->SetText(fmt::format("{}", next));
    nextLevel->object().SetActive(true);
  }
  if (nextStage) nextStage->object().SetActive(false);
}

void PlayCheer(Object* texts) {
  if (!texts) return;
  for (const auto& animation : texts->GetComponentsInChildren<Animator>()) {
    animation->Play(kCheerState);
  }
}

// The payout is held by reference across the waits, so its owner must outlive the routine.
Routine PopUpEvolutionReward(Handle<AvatarRewardPopUp> popup, core::Payout& reward,
                             ui::Words amount) {
  if (!popup) {
    reward.PayNow();
    co_return;
  }
  Object& shown = popup->object();
  const Vec3 scale = shown.localScale();
  // Only the width starts at 0, so the popup opens sideways at its own height.
  shown.SetLocalScale({0, scale.y, scale.z});
  shown.SetActive(true);
  TweenScale(shown, Axis::X, 1, kRewardInSeconds);
  if (ui::Text* text = popup->RewardAmountTMP()) text->SetText(std::move(amount));
  co_await Seconds(kRewardShownSeconds);
  const Tween shrink = TweenScale(shown, Axis::X, 0, kRewardInSeconds);
  // Counting starts along with the shrinking, but only the 0.3 s shrink is awaited: the popup is
  // hidden while the 1 s count is still running.
  reward.CountUp({.seconds = kRewardCountSeconds, .ease = Ease::Linear});
  co_await shrink;
  shown.SetActive(false);
}

}  // namespace dorvent::pets
