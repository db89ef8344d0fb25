/*
 * Chains views by their promises: PlayFrom plays one and, once it resolves, moves on to its
 * neighbour, until the index leaves the sequence. Each Play raises plays_, so a continuation left
 * from an earlier play sees a different number and stops.
 */
#include "core/animation_views/animation_sequence_controller.h"

#include <utility>

namespace dorvent::core {

Promise AnimationSequenceController::Play(bool forward) {
  const Promise promise;
  playPromise = promise;
  ++plays_;
  if (forward) Rewind();
  PlayFrom(forward ? 0 : static_cast<int>(sequence.size()) - 1, forward);
  return promise;
}

Promise AnimationSequenceController::Play(std::vector<Handle<AbstractAnimationView>> views) {
  sequence = std::move(views);
  return Play(true);
}

void AnimationSequenceController::Rewind() {
  for (const Handle<AbstractAnimationView>& view : sequence)
    view->Rewind();
}

void AnimationSequenceController::PlayFrom(int index, bool forward) {
  // An empty sequence lands here at once, with 0 forwards or -1 backwards.
  if (index < 0 || index >= std::ssize(sequence)) {
    playPromise.Resolve();
    return;
  }
  sequence[index]->Play(false, forward).Then(this, [this, index, forward, play = plays_] {
    if (play == plays_) PlayFrom(forward ? index + 1 : index - 1, forward);
  });
}

}  // namespace dorvent::core
