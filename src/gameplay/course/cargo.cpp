/*
 * A single routine waits for whichever end of the ride comes first, and destroys its own object
 * after either.
 */
#include "gameplay/course/cargo.h"

#include "engine/animation/object_tweens.h"
#include "gameplay/cutting/knife_target.h"

namespace dorvent::gameplay {
namespace {

constexpr float kFallSeconds = 0.7f;
/// Long enough for the sound of its cut.
constexpr float kLingerSeconds = 2;

}  // namespace

void Cargo::OnStart() {
  StartRoutine(Ride());
}

Routine Cargo::Ride() {
  Object& load = target->object();
  co_await Until([&] { return target->wasHit() || load.position().z < endOfBelt; });
  // A target that was hit in the same frame as it passed the end counts as cut, and does not fall.
  if (target->wasHit()) {
    co_await Seconds(kLingerSeconds);
  } else {
    co_await TweenMove(load, load.position() + Vec3(0, -9, -1), kFallSeconds).SetEase(Ease::InQuad);
  }
  object().Destroy();
}

}  // namespace dorvent::gameplay
