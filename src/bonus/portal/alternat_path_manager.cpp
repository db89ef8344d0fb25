/*
 * Moves the knife, and the object that follows it, to the coin level's start and keeps a record of
 * where they came from. Both ways in run InitializeBonusLevel first and ask for the advert second,
 * so the move is already done when the advert's result arrives. StartBonusLevel then completes the
 * entry, while PutBack undoes the move after a failed video.
 */
#include "bonus/portal/alternat_path_manager.h"

#include "corvane/corvane.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/knife/knife_mover.h"

namespace dorvent::bonus {
namespace {

/// The coin level lies this far below the course.
constexpr float kBonusDepth = 1000;

}  // namespace

void AlternatPathManager::TriggerAlternativePathInterstitial() {
  // The blade's trigger may report the gate again while the knife is being moved.
  if (used || entering) return;
  InitializeBonusLevel();
  Corvane::ShowInterstitial(this, [this] { StartBonusLevel(); }, true, kInterstitialType);
}

void AlternatPathManager::TriggerAlternativePathRv(std::function<void(bool success)> callback,
                                                   std::string rvId) {
  InitializeBonusLevel();
  Corvane::ShowRewardedVideo(
      this,
      [this, callback = std::move(callback)](bool success) {
        if (success) {
          StartBonusLevel();
        } else {
          PutBack();
        }
        if (callback) callback(success);
      },
      rvId);
}

void AlternatPathManager::InitializeBonusLevel() {
  entering = true;
  // These are read before PlaceAtStart moves anything, because PutBack has no other record of the
  // old places.
  holderBefore = _playerHolder->position();
  holderTurnBefore = _playerHolder->rotation();
  if (_playerFollower) followerBefore = _playerFollower->position();
  PlaceAtStart();
  if (_canvasFade) _canvasFade->SetActive(true);
  used = true;
  Use.Invoke();
}

void AlternatPathManager::StartBonusLevel() {
  entering = false;
  if (_obstacleActivator) {
    // The step is relative, from y 5 to y -995 for instance, so a second call would lower the
    // sensor again.
    _obstacleActivator->SetPosition(_obstacleActivator->position() - kUp * kBonusDepth);
  }
  // Placed again because InitializeBonusLevel leaves the body free to move, and it may have
  // drifted since then.
  PlaceAtStart();
  if (const auto mover = _playerHolder->GetComponent<gameplay::KnifeMover>()) {
    mover->Stop();
    mover->myRigid->SetKinematic();
  }
  if (_canvasFade) _canvasFade->SetActive(false);
  if (const auto sky = core::SkyBoxChanger::Instance()) sky->ForceSkyBox(_goldWorld);
}

void AlternatPathManager::PlaceAtStart() {
  _playerHolder->SetPosition(_knifeStart->position()).SetRotation(_knifeStart->rotation());
  if (const auto body = _playerHolder->GetComponent<RigidBody>()) {
    // Otherwise the knife would carry its speed from the course into the new place.
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
  }
  if (!_playerFollower) return;
  _playerFollower->SetPosition(_knifeStart->position());
  if (const auto camera = _playerFollower->GetComponent<VirtualCamera>()) camera->Snap();
}

/// After a video that did not come, the offer's refusal lands the knife on the finish it left.
void AlternatPathManager::PutBack() {
  // The obstacle sensor needs no restoring, since StartBonusLevel is what lowers it and has not
  // run.
  entering = false;
  used = false;
  _playerHolder->SetPosition(holderBefore).SetRotation(holderTurnBefore);
  if (_playerFollower) {
    _playerFollower->SetPosition(followerBefore);
    if (const auto camera = _playerFollower->GetComponent<VirtualCamera>()) camera->Snap();
  }
  if (_canvasFade) _canvasFade->SetActive(false);
}

}  // namespace dorvent::bonus
