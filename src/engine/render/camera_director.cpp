/*
 * Advances the enabled virtual cameras, chooses the one of highest priority, with the higher turn_
 * breaking ties, and writes its shot to the main camera. A change of choice starts a blend, which
 * runs while progress_ is below 1.
 */
#include "engine/render/camera_director.h"

namespace dorvent::engine {
namespace {

constexpr int kAfterOtherSystems = 100;

Viewpoint Blended(const Viewpoint& from, Viewpoint to, float progress) {
  // Eases in and out: a progress of 0.25 gives about 0.16.
  const float t = glm::smoothstep(0.0f, 1.0f, progress);
  to.position = Lerp(from.position, to.position, t);
  to.rotation = Nlerp(from.rotation, to.rotation, t);
  to.fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, t);
  return to;
}

}  // namespace

CameraDirector::CameraDirector() : System(kAfterOtherSystems) {}

void CameraDirector::LateUpdate() {
  const Handle<VirtualCamera> best = AdvanceAndChoose();
  const Handle<Camera> camera = Camera::Main();
  if (!best || !camera) {
    live_ = best;
    return;
  }

  // Set before SwitchTo, which reads the viewpoint of camera_.
  const bool firstShot = std::exchange(camera_, camera) != camera;
  if (best != live_) SwitchTo(best);
  // The wish to cut is tested first so that it is used up even when another condition would cut
  // anyway.
  if (std::exchange(best->cutWanted_, false) || firstShot || best->blendSeconds <= 0) {
    progress_ = 1;
  } else if (blending()) {
    progress_ += Time::Delta() / best->blendSeconds;
  }

  Viewpoint shot = best->Shot();
  if (blending()) {
    // Once the outgoing camera is disabled, from_ stays at its last shot.
    if (outgoing_ && outgoing_->activeAndEnabled()) from_ = outgoing_->Shot();
    shot = Blended(from_, shot, progress_);
  }
  camera->object().SetPosition(shot.position).SetRotation(shot.rotation);
  camera->fieldOfView = shot.fieldOfView;
}

Handle<VirtualCamera> CameraDirector::AdvanceAndChoose() {
  const auto rank = [](const VirtualCamera& shot) { return std::pair(shot.priority, shot.turn_); };
  Handle<VirtualCamera> best;
  const auto candidates = FindAll<VirtualCamera>();
  for (const Handle<VirtualCamera>& candidate : candidates) {
    if (!candidate->activeAndEnabled()) continue;
    candidate->Follow(Time::Delta());
    if (!best || rank(*candidate) > rank(*best)) best = candidate;
  }
  for (const Handle<VirtualCamera>& candidate : candidates) {
    // Otherwise an old wish would cut when the camera is chosen later.
    if (candidate != best) candidate->cutWanted_ = false;
  }
  return best;
}

void CameraDirector::SwitchTo(Handle<VirtualCamera> next) {
  // A blend broken off midway matches no single camera's shot, so the next starts from the main
  // camera's view, held still.
  outgoing_ = blending() ? nullptr : live_;
  from_ = camera_->viewpoint();
  live_ = next;
  progress_ = 0;
}

}  // namespace dorvent::engine
