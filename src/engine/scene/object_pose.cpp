/*
 * Works out world poses lazily and caches them. The local setters call MarkMoved, which marks the
 * object and those below it stale, and the world getters go through UpdateWorldPose, which
 * rebuilds a stale pose from the parent's.
 */
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace dorvent::engine {

Object& Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) MarkMoved();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation_, rotation) != rotation) MarkMoved();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkMoved();
  return *this;
}

Quat Object::rotation() const {
  UpdateWorldPose();
  return worldRotation_;
}

Vec3 Object::scale() const {
  UpdateWorldPose();
  return worldScale_;
}

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn off.
  return SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

const Mat4& Object::worldMatrix() const {
  UpdateWorldPose();
  return worldMatrix_;
}

Vec3 Object::LocalToWorld(Vec3 point) const {
  return worldMatrix() * Vec4(point, 1);
}

Vec3 Object::WorldToLocal(Vec3 point) const {
  // Undoes the parents first, then position, rotation and scale. For a root at x = 1 with scale 2
  // and no turn, x = 5 gives (5 - 1) / 2 = 2.
  const Vec3 inParent = parent_ ? parent_->WorldToLocal(point) : point;
  Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
  }
  return local;
}

std::uint32_t Object::poseVersion() const {
  UpdateWorldPose();
  return poseVersion_;
}

void Object::SetDrawnPose(Vec3 drawnPosition, Quat drawnRotation) {
  const Quat turn = drawnRotation * glm::conjugate(rotation());
  // The shift goes on top of the world matrix: turn * position() cancels out and leaves
  // drawnPosition.
  drawnShift_ = Compose(drawnPosition - turn * position(), turn, Vec3(1));
}

Mat4 Object::drawnMatrix() const {
  // The nearest shift wins; those of parents further up are not added to it.
  for (const Object* object = this; object; object = object->parent_) {
    if (object->drawnShift_) return *object->drawnShift_ * worldMatrix();
  }
  return worldMatrix();
}

void Object::MarkMoved() {
  // The children of a stale object are stale already, and their watchers have been told.
  if (std::exchange(poseStale_, true)) return;
  drawnShift_.reset();
  for (Object* child : children_) {
    child->MarkMoved();
  }
  if (!watchedForMoves_) return;
  for (const auto& component : components_) {
    component->OnMoved();
  }
}

void Object::UpdateWorldPose() const {
  if (!std::exchange(poseStale_, false)) return;
  ++poseVersion_;
  worldMatrix_ = Compose(localPosition_, localRotation_, localScale_);
  worldRotation_ = localRotation_;
  worldScale_ = localScale_;
  if (!parent_) return;
  // This call comes first because it refreshes the parent, whose cached rotation and scale are
  // then read directly.
  worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
  worldRotation_ = parent_->worldRotation_ * worldRotation_;
  worldScale_ *= parent_->worldScale_;
}

}  // namespace dorvent::engine
