#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "gameplay/knife/stoppable.h"

namespace dorvent::gameplay {

/// A part of the knife that only notes whether the knife is stopped.
class TapJumpInput final : public Component, public IStoppable {
 public:
  void Stop() override { stoped = true; }
  void Go() override { stoped = false; }

  bool stoped = false;
};

/// Takes another object's pose at every physics step.
class KnifeObstacleMover final : public Component {
 public:
  Handle<Object> target;

 private:
  void PhysicsUpdate() override;
};

/// Beside a trigger: lets a stuck knife that is carried into it fall.
class KnifeOffKinematicInBonus final : public Component, public ContactListener {
 private:
  void OnTriggerEnter(Collider& other) override;
};

/// On the map's knife: time runs again there, however the level left it.
class MapKnifeLerper final : public Component {
 private:
  void OnStart() override { Time::SetScale(1); }
};

}  // namespace dorvent::gameplay
