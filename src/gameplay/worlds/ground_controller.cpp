/*
 * Collects cut pieces that touch the ground and turns them into still geometry. A contact files
 * the piece under its stretch, a routine looks at one piece per check, and a slow one is merged
 * into its stretch's meshes and destroyed.
 */
#include "gameplay/worlds/ground_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cutting/cut_pieces.h"

namespace dorvent::gameplay {
namespace {

constexpr float kSecondsPerCheck = 0.1f;

// Compares squares and so needs no root: a limit of 2 means a speed of about 1.41.
bool IsSlow(Vec3 velocity) {
  return glm::dot(velocity, velocity) <= GroundController::DisableMaxVelocity;
}

}  // namespace

void GroundController::OnCollisionEnter(Collider& other) {
  const auto owner = other.object().GetComponentInParent<CutPieces>();
  const auto body = other.object().GetComponent<RigidBody>();
  if (!owner || !body) return;
  Stretch& stretch = StretchOf(other.object());
  // The limit is tested first, so that a full stretch never takes a piece from its owner.
  if (stretch.pieces >= kPiecesPerStretch || !owner->Release(*body)) return;
  ++stretch.pieces;
  rigidbodies.push_back(body);
}

void GroundController::Clear() {
  for (const Handle<RigidBody>& body : rigidbodies) {
    if (body) body->object().Destroy();
  }
  rigidbodies.clear();
  // Destroys the merged meshes, which must happen while `stretches_` still holds their
  // controllers.
  OnDestroy();
  stretches_.clear();
}

void GroundController::OnDestroy() {
  for (auto& [index, stretch] : stretches_)
    stretch.meshCombineController.Destroy();
}

Routine GroundController::WatchPieces() {
  std::ptrdiff_t cursor = 0;
  while (true) {
    co_await Seconds(kSecondsPerCheck);
    if (rigidbodies.empty()) continue;
    if (cursor >= std::ssize(rigidbodies)) cursor = 0;
    if (Examine(rigidbodies[cursor])) rigidbodies.erase(rigidbodies.begin() + cursor);
    ++cursor;
  }
}

bool GroundController::Examine(const Handle<RigidBody>& body) {
  // The piece was destroyed elsewhere, so only its entry is left to drop.
  if (!body) return true;
  if (!IsSlow(body->velocity()) || !IsSlow(body->angularVelocity())) return false;
  StretchOf(body->object()).meshCombineController.Add(body->object());
  body->object().Destroy();
  return true;
}

// Rounds down, so that z = -10 belongs to stretch -1 and not to 0 along with z = 10. A stretch is
// made on first use.
GroundController::Stretch& GroundController::StretchOf(const Object& piece) {
  return stretches_[FloorToInt(piece.position().z / kStretchLength)];
}

}  // namespace dorvent::gameplay
