#pragma once

namespace dorvent::gameplay {

/// Found on the object that the blade lands in, or above it.
class CheckpointPiece {
 public:
  virtual void OnCheckPointReached() = 0;
  virtual void PlayCheckpointReachedEffects() = 0;

 protected:
  ~CheckpointPiece() = default;
};

/// Found on the very object that the blade lands in.
class FinishSlab {
 public:
  virtual void SlabHit() = 0;
  /// What a landing here multiplies the score by.
  virtual int multiplier() const = 0;

 protected:
  ~FinishSlab() = default;
};

}  // namespace dorvent::gameplay
