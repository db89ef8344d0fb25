/*
 * A box that requests sounds from its groups and destroys what hits it, with a helper that creates
 * such an object above the origin.
 */
#include "core/sound/sound_demo.h"

#include "engine/physics/collider.h"

namespace dorvent::core {

void IAmBox::PlayOnTest1() {
  PlayGroup("OnTest1");
  // Adds whatever is subscribed to the default event to the group's sound.
  PlayDefaultEvent();
}

void IAmBox::PlayONCustomMethod01() {
  PlayGroup("ONCustomMethod01");
}

void IAmBox::PlayDefaultEvent() {
  DefaultEventcall.Invoke();
}

void IAmBox::OnCollisionEnter(Collider& other) {
  OnBoxHit.Invoke();
  other.object().Destroy();
}

void InstantiateSphere::InstantiateSphereNow() {
  Instantiate(sphere, Placement{.position = {0, 3.5f, 0}});
}

}  // namespace dorvent::core
