/*
 * Stores the last checkpoint and decides what follows a death. RestartTOCheckPoint takes the first
 * case that applies: the revive service, the free restart, a paid one, the offer of an extra life,
 * or failure. Both kinds of restart wait in DelayRestart and end in InvokedRestart, which marks
 * the free one as spent and uses up the save.
 */
#include "gameplay/checkpoints/check_point_restart.h"

#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/cut_pieces.h"
#include "gameplay/knife/death_jolt.h"
#include "gameplay/knife/fall_shot.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/worlds/ground_controller.h"
#include "services/bonus_services.h"
#include "services/screen_services.h"

namespace dorvent::gameplay {
namespace {

constexpr float kFreeRestartDelay = 1;
constexpr float kPaidRestartDelay = 0.5f;

bool IsReviveMakeoverOn() {
  return FeatureManager::Config().ReviveMakeover.IsEnabled();
}

bool ShieldTookExtraLife() {
  const auto shield = Find<services::FlyingShieldService>();
  return shield && shield->ReviveExtraLife();
}

bool ShieldTookFailure() {
  const auto shield = Find<services::FlyingShieldService>();
  return shield && shield->ReviveGameFailed();
}

bool IsVideoAvailable() {
  const auto adverts = Find<services::AdAvailabilityService>();
  return adverts && adverts->IsRewardedVideoAvailable();
}

}  // namespace

void CheckPointRestart::OnCheckPointReached(Vec3 restartPosition) {
  // Once an extra life is offered the position is frozen, so the paid restart returns to the place
  // saved before the offer.
  if (used || (IsReviveMakeoverOn() && Values().gameOver.Value)) return;
  knifePosition = restartPosition;
  hasSave = true;
}

void CheckPointRestart::RestartTOCheckPoint() {
  const auto revive = Find<services::ReviveService>();
  if (revive && IsReviveMakeoverOn()) {
    // With the makeover on, the service decides alone, whether or not there is a save.
    revive->OnGameRestartRequest();
  } else if (hasSave && !Values().useRewardAdds.Value) {
    StartRoutine(DelayRestart(kFreeRestartDelay));
  } else if (hasSave && requestedExtraLife) {
    // Reached on the call after the offer. The restart then clears hasSave while used still blocks
    // new checkpoints, so a later death goes on to the last case.
    StartRoutine(DelayRestart(kPaidRestartDelay));
  } else if (hasSave && IsVideoAvailable()) {
    // Asked before the flags are set, so if the shield takes over, later checkpoints can still be
    // stored.
    if (ShieldTookExtraLife()) return;
    used = requestedExtraLife = true;
    Events().OnExtraLifeRequest.RaiseEmpty();
  } else if (!ShieldTookFailure()) {
    Events().OnGameFailed.RaiseEmpty();
  }
}

void CheckPointRestart::InvokedRestart() {
  Values().useRewardAdds.SetMyValue(true);
  PutKnifeAt(knifePosition, kniferRotation);
  hasSave = false;
}

void CheckPointRestart::PutKnifeAt(Vec3 position, Quat rotation) {
  mover->object().SetRotation(rotation).SetPosition(position);
  Values().gameOver.SetMyValue(false);
  // Clears the motion left from before the death, which would otherwise carry the knife away from
  // the checkpoint.
  mover->myRigid->SetConstraints(kFlightConstraints).SetAngularVelocity({}).SetVelocity({});
  mover->Stop();
  Object& knife = mover->object();
  if (const auto jolt = knife.GetComponent<DeathJolt>()) jolt->Stop();
  if (const auto fall = knife.GetComponent<KnifeFallShot>()) fall->Stand();
  ClearAwayPieces();
  Time::SetScale(1);
  // The shot cuts to the knife where it stands again, rather than flying back along the course
  // with the knife out of the picture.
  for (const auto& camera : FindAll<VirtualCamera>()) {
    // Done after the knife has moved, and only for cameras that follow it.
    if (camera->follow == &mover->object()) camera->Snap();
  }
}

void CheckPointRestart::ClearAwayPieces() {
  for (const auto& pieces : FindAll<CutPieces>()) {
    pieces->Clear();
  }
  for (const auto& ground : FindAll<GroundController>()) {
    ground->Clear();
  }
}

void CheckPointRestart::OnCreate() {
  // PutKnifeAt relies on this handle, so the KnifeMover must be in the scene before this component
  // is created.
  mover = Find<KnifeMover>();
  // Each level has its own free restart.
  Values().useRewardAdds.SetMyValue(false);
}

/// In real time, since a death slows the game down for a moment.
Routine CheckPointRestart::DelayRestart(float seconds) {
  co_await RealSeconds(seconds);
  InvokedRestart();
}

}  // namespace dorvent::gameplay
