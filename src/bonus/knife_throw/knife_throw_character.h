#pragma once

#include "engine/scene/component.h"

namespace dorvent::bonus {

/// One of the characters that the target may hold up. It turns with the target until it is freed.
class KnifeThrowCharacter final : public Component {
 public:
  /// Lets it go: what holds it at its centre goes, and it falls free of the target.
  void FreeTarget();
  bool isFree() const { return free_; }

  /// What holds it in place.
  Handle<Object> _center;
  /// The way it leaps off as it is freed, in units a second.
  Vec3 leap{0, 6, -3};
  Callbacks<> OnFreed;

 private:
  bool free_ = false;
};

}  // namespace dorvent::bonus
