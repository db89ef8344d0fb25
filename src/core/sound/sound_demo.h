#pragma once

#include "core/sound/soundable.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::core {

/// The smallest ISoundable, for trying sounds out: a box that swallows whatever hits it. Needs a
/// PlaySound on its object.
class IAmBox final : public Component, public ISoundable, public ContactListener {
 public:
  void PlayOnTest1();
  void PlayONCustomMethod01();
  void PlayDefaultEvent();

  Callbacks<> OnBoxHit;

 private:
  void OnCollisionEnter(Collider& other) override;
};

/// Drops something onto that box.
class InstantiateSphere final : public Component {
 public:
  void InstantiateSphereNow();

  Template sphere;
};

}  // namespace dorvent::core
