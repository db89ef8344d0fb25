#pragma once

#include <cstdint>

#include "engine/namespace.h"

namespace dorvent::engine {

/// The run's clocks, in seconds since it began. Game time follows the time scale.
class Time final {
 public:
  static constexpr float kPhysicsStep = 1.0f / 60;

  struct Clocks {
    double game = 0;
    double unscaled = 0;
  };

  static float Now();
  static float UnscaledNow();
  static Clocks Precise();
  /// Game time since the last frame; within a physics step, the length of the step.
  static float Delta();
  static float UnscaledDelta();
  static std::int64_t Frame();

  static float Scale();
  /// Takes effect with the next frame; 0 also ends this frame's physics steps.
  static void SetScale(float scale);
  /// Stops game time from the next frame on, leaving the scale as the game set it. For something
  /// foreign that covers the game, such as a full-screen advert.
  static void SetHeld(bool held);

  /// How far this frame lies between the last physics step and the next, from 0 to 1.
  static float StepFraction();
  static bool InPhysicsStep();

 private:
  friend class Engine;

  void BeginFrame(double unscaledSeconds);
  /// Takes one physics step out of the game time that has passed, if there is enough.
  bool BeginPhysicsStep();

  Clocks clocks_;
  double unsimulated_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float scale_ = 1;
  std::int64_t frame_ = 0;
  bool held_ = false;
  bool inPhysicsStep_ = false;
};

}  // namespace dorvent::engine
