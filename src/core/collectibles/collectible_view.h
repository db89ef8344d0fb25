#pragma once

#include <functional>
#include <vector>

#include "core/collectibles/collectible_types.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class ParticleSystem;
}

namespace dorvent::core {

struct GraphicModel {
  CollectibleTypes type;
  Handle<Object> gameObject;
};

/// A spot in a chunk where a feature may put a pickup. It registers with the CollectibleController
/// when it is created, and stays hidden until a feature shows it. See AddCollectibleSpot.
class CollectibleView final : public Component, public ContactListener {
 public:
  void SetEnabled(bool enabled);
  /// Shown to the player, for some feature's pickup.
  bool IsEnabled() const { return isEnabled; }
  /// Shows the graphics of that look, and hides all others.
  void SetGraphic(CollectibleTypes type);
  /// Hides the spot, and leaves its particles behind to play.
  void SetCollected();
  void RemoveListeners() { TriggerEnter.Clear(); }

  /// A part of the knife has entered the spot.
  Callbacks<CollectibleView&, Collider&> TriggerEnter;

  Handle<ParticleSystem> collectParticles;
  std::vector<GraphicModel> graphics;
  /// If set, builds a look that `graphics` lacks when it is first asked for: few spots ever show
  /// one.
  std::function<Object&(CollectibleTypes)> makeGraphic;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  bool isEnabled = true;
};

}  // namespace dorvent::core
