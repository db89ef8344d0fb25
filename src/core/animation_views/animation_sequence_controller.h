#pragma once

#include <vector>

#include "core/animation_views/abstract_animation_view.h"

namespace dorvent::core {

/// Plays several views one after another.
class AnimationSequenceController final : public Component {
 public:
  std::vector<Handle<AbstractAnimationView>> sequence;

  /// Forwards it rewinds them all first; backwards it starts with the last. A play under way is
  /// given up, and its promise never resolves.
  Promise Play(bool forward);
  /// Makes these the sequence, and plays it forwards.
  Promise Play(std::vector<Handle<AbstractAnimationView>> views);
  /// Activates nothing.
  void Rewind();

 private:
  void PlayFrom(int index, bool forward);

  Promise playPromise;
  unsigned plays_ = 0;
};

}  // namespace dorvent::core
