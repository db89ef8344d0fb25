#pragma once

#include "engine/scene/component.h"
#include "gameplay/knife/landing_spots.h"

namespace dorvent::core {
class Rotate;
}

namespace dorvent::gameplay {

/// A block of the finish: a landing on it multiplies the level's score into the level's reward.
class SlabHandler final : public Component, public FinishSlab {
 public:
  /// A second hit gives the same product as the first.
  void SlabHit() override;
  int multiplier() const override { return myScore; }
  void Blip();
  /// If this block was hit, has the reward counted into the balance.
  void OnCoinCollectionStarted();

  /// Told before the scores are written...
  Callbacks<SlabHandler&> IAmHit;
  /// ...and this after.
  Callbacks<> OnScored;

  int myScore = 1;
  /// The knife stays fixed to this block, and `wheelRotation` turns on at speed 1.
  bool stickKnife = false;
  Handle<core::Rotate> wheelRotation;
  bool hit = false;

 private:
  int oldScore = 0;
};

}  // namespace dorvent::gameplay
