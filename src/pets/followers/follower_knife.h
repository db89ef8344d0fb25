#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class RigidBody;
}

namespace dorvent::pets {

/// A knife that stands on a pickup spot until the player's knife touches it, and then trails that
/// knife for the rest of the run. Each one caught later lags a little further behind.
class FollowerKnife final : public Component {
 public:
  /// `index` is 1 for the first knife caught. It follows "PlayerHOlder", once `stop` is cleared.
  void Setup(int index);
  int index() const { return _index; }

  Handle<Object> objectToFollow;
  /// While set, the knife stays where it is.
  bool stop = true;
  Vec3 followAxes;
  /// Seconds to catch up, while the player's knife moves; a tenth of a second while it rests.
  float smoothFollow = 0.3f;
  float smoothFollowInitial = 0;

 private:
  void LateUpdate() override;

  int _index = 0;
  Vec3 velocity;
  Handle<RigidBody> _playerRb;
};

}  // namespace dorvent::pets
