#pragma once

#include <string_view>

#include "gameplay/cutting/spawn_target.h"
#include "gameplay/knife/knife.h"
#include "support/engine_test.h"

namespace dorvent::test {

/// A knife that stands ready at the origin in a game that has started, and whatever a test lays out
/// around it.
class KnifeCourse : public EngineTest {
 protected:
  void SetUp() override { Begin(); }
  /// In a new run.
  void Begin();

  /// A box across the course, between two corners given as (z, y).
  Object& Block(std::string_view tag, Vec2 from, Vec2 to);
  gameplay::KnifeTarget& Target(Vec3 position, gameplay::TargetOptions options = {});
  /// Blocks on top of each other from y = 0 up.
  void Stack(float z, int count);

  void TapKnife();
  /// Lets the knife fall from there, blade down, as if it had been flying.
  void DropFrom(Vec2 position, Vec2 velocity = {});
  /// False if it has not stuck within that time.
  bool RunUntilStuck(float seconds = 3);
  Vec3 position() const { return knife.holder->position(); }

  gameplay::Knife knife;
  Handle<Object> course;
  Handle<Object> floor;  ///< A long safe spot whose top is at y = 0.
  int cuts = 0;
};

}  // namespace dorvent::test
