/*
 * Sets up a running game with a knife, a course and a floor, and offers the steps the knife tests
 * are made of. Two-dimensional positions and velocities are given as (z, y), along the course and
 * up.
 */
#include "gameplay/knife/knife_course.h"

#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/tags.h"

namespace dorvent::test {

using core::MissionSliceTargetType;

void KnifeCourse::Begin() {
  Relaunch();
  Assemble([this] { knife = gameplay::SpawnKnife(); });
  course = NewObject("Course");
  floor = Block(gameplay::tags::kSafeSpot, {-20, -2}, {200, 0});
  cuts = 0;
  // Subscribed after Relaunch(), and anew with each Begin().
  Events().OnTargetCut.OnITargetableRaise.Add([this] { ++cuts; });
  Values().gameStarted.SetMyValue(true);
  RunSeconds(1.3);
}

Object& KnifeCourse::Block(std::string_view tag, Vec2 from, Vec2 to) {
  Object& block = course->AddChild(std::string(tag)).SetTag(tag);
  block.Add<BoxCollider>(Bounds{{-3, from.y, from.x}, {3, to.y, to.x}});
  return block;
}

gameplay::KnifeTarget& KnifeCourse::Target(Vec3 position, gameplay::TargetOptions options) {
  // Replaces whatever position the options carried.
  options.position = position;
  return SpawnTarget(*course, MissionSliceTargetType::block, options);
}

void KnifeCourse::Stack(float z, int count) {
  const float height = gameplay::TargetBounds(MissionSliceTargetType::block).size().y;
  for (int i = 0; i < count; ++i) {
    Target({0, i * height, z}, {.inStack = true});
  }
}

void KnifeCourse::TapKnife() {
  Shared<Touch>().Press(0, {});
  // Pressed and released before the frame runs, so one frame sees the whole tap.
  Shared<Touch>().Release(0);
  RunFrames();
}

void KnifeCourse::DropFrom(Vec2 position, Vec2 velocity) {
  // Tapped high above everything, so nothing is touched while it gets into flight; the tap's own
  // velocity is then replaced.
  knife.holder->SetPosition({0, 1000, 0});
  TapKnife();
  RunSeconds(0.8);
  knife.holder->SetPosition({0, position.y, position.x});
  knife.body->SetVelocity({0, velocity.y, velocity.x});
}

bool KnifeCourse::RunUntilStuck(float seconds) {
  // A stuck knife is kinematic. One that already is returns true without running a frame.
  for (int frame = 0; frame < seconds * framesPerSecond && !knife.body->isKinematic(); ++frame) {
    RunFrames();
  }
  return knife.body->isKinematic();
}

}  // namespace dorvent::test
