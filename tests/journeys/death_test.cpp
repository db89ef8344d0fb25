#include "core/physics/layers.h"
#include "core/values/game_values.h"
#include "drive/bot/knife_bot.h"
#include "drive/hand.h"
#include "drive/navigator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

/// The bot plays into the ground or an obstacle, and the game goes on until the knife is back.
class Death : public Journey {
 protected:
  /// Calls `look` before every frame from the start of the level until the knife stands again.
  void DieAndComeBack(const std::function<void()>& look) {
    drive::Session& session = driver->session();
    drive::StartLevel(session);
    drive::KnifeBot bot(drive::BotGoal::Die);
    while (session.phase() == drive::Phase::Playing) {
      look();
      if (bot.WantsTap()) {
        drive::Hand(session).TapPlayArea();
      } else {
        session.Step();
      }
    }
    ASSERT_EQ(session.phase(), drive::Phase::Dead);
    diedAt = session.time();
    while (session.phase() == drive::Phase::Dead && session.time() < diedAt + 5) {
      look();
      session.Step();
    }
    backAt = session.time();
  }

  static int Pieces() {
    return static_cast<int>(std::ranges::count_if(Shared<World>().objects(), [](const auto& entry) {
      const Object& object = *entry.second;
      return object.active() &&
             (object.layer() == core::layer::kPieces || object.name().starts_with("Combined mesh"));
    }));
  }

  double diedAt = 0;
  double backAt = 0;
};

/// Whether the track, or anything else that stands, is between the camera and the middle of the
/// knife's blade.
bool KnifeIsHidden() {
  const Object& knife = Find<gameplay::KnifeMover>()->object();
  const Vec3 eye = Camera::Main()->object().position();
  const Vec3 blade = knife.position() + knife.rotation() * Vec3(0, 1.3f, 0);
  const float distance = glm::distance(eye, blade);
  const QueryFilter solid{MaskOf(core::layer::kDefault, core::layer::kSafeSpot)};
  return Shared<Physics>()
      .Raycast(eye, (blade - eye) / distance, distance - 0.3f, solid)
      .has_value();
}

/// Where the knife's pivot and the middle of its blade are seen, as fractions of the screen from
/// its bottom left.
std::array<Vec3, 2> KnifeOnScreen() {
  const Object& knife = Find<gameplay::KnifeMover>()->object();
  const auto camera = Camera::Main();
  return {camera->WorldToViewport(knife.drawnPosition()),
          camera->WorldToViewport(knife.drawnPosition() + knife.rotation() * Vec3(0, 1.3f, 0))};
}

TEST_F(Death, TheKnifeStaysInSightThroughEveryFallAndComesBackASecondLater) {
  int falls = 0;
  for (const int level : {3, 8, 14, 40, 130}) {
    Launch({.level = level});
    float stoodAt = 0;
    float lowest = 0;
    Vec2 least(1);
    Vec2 most(0);
    int hidden = 0;
    DieAndComeBack([&] {
      const auto mover = Find<gameplay::KnifeMover>();
      const float height = mover->object().position().y;
      if (mover->myRigid->isKinematic() && driver->session().phase() == drive::Phase::Playing) {
        stoodAt = lowest = height;
      }
      lowest = std::min(lowest, height);
      hidden += KnifeIsHidden();
      for (const Vec3& seen : KnifeOnScreen()) {
        least = glm::min(least, Vec2(seen));
        most = glm::max(most, Vec2(seen));
        ASSERT_GT(seen.z, 0) << "level " << level;
      }
    });
    falls += stoodAt - lowest > 3;
    // Clear of the edges, of the banner at the bottom and of the coin counter at the top.
    EXPECT_GT(least.x, 0.03f) << "level " << level;
    EXPECT_LT(most.x, 0.97f) << "level " << level;
    EXPECT_GT(least.y, 0.1f) << "level " << level;
    EXPECT_LT(most.y, 0.85f) << "level " << level;
    EXPECT_EQ(hidden, 0) << "level " << level;
    // As it was before the death had any effects.
    EXPECT_NEAR(backAt - diedAt, 1, 0.02) << "level " << level;
  }
  EXPECT_GE(falls, 2);
}

/// Degrees between two turns of the camera.
float AngleBetween(const Quat& from, const Quat& to) {
  const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * to)));
  return std::min(angle, 360 - angle);
}

TEST_F(Death, ReadsAsOneAtAGlanceAndIsOverBeforeTheKnifeIsBack) {
  // A jolt shakes the camera to and fro: it turns much further than it ends up turned.
  constexpr double kJolt = 0.4;
  for (const int level : {3, 40}) {
    Launch({.level = level});
    TakeEvents({"sound", "haptic"});
    Quat last;
    std::optional<Quat> atDeath;
    Quat afterJolt;
    float turned = 0;
    float slowest = 1;
    float brightestFlash = 0;
    bool settledBeforeBack = true;
    DieAndComeBack([&] {
      const double since = driver->session().time() - diedAt;
      const Quat now = Camera::Main()->object().rotation();
      const auto flash = FindObject("Flash", Inactive::Include)->GetComponent<ui::Image>();
      const float shown = flash->enabled() && flash->object().active() ? flash->color.a : 0;
      if (driver->session().phase() == drive::Phase::Dead) {
        slowest = std::min(slowest, Time::Scale());
        if (!atDeath) {
          atDeath = afterJolt = now;
        } else if (since <= kJolt) {
          turned += AngleBetween(last, now);
          afterJolt = now;
        }
        if (since <= kJolt) {
          brightestFlash = std::max(brightestFlash, shown);
        } else if (since > 1.5 * kJolt) {
          settledBeforeBack &= Time::Scale() == 1 && shown == 0;
        }
      }
      last = now;
    });
    ASSERT_TRUE(atDeath);
    EXPECT_LE(slowest, 0.4f) << "level " << level;
    EXPECT_GT(turned, 10) << "level " << level;
    EXPECT_GT(turned, 3 * AngleBetween(*atDeath, afterJolt)) << "level " << level;
    EXPECT_GE(brightestFlash, 0.3f) << "level " << level;
    EXPECT_TRUE(settledBeforeBack) << "level " << level;
    EXPECT_NEAR(backAt - diedAt, 1, 0.02) << "level " << level;
    const std::vector<std::string> heard = TakeEvents({"sound", "haptic"});
    EXPECT_THAT(heard, testing::Contains("sound:die")) << "level " << level;
    EXPECT_THAT(heard, testing::Contains(testing::StartsWith("haptic:"))) << "level " << level;
  }
}

TEST_F(Death, WhatWasCutBeforeIsGoneWhenTheKnifeComesBack) {
  int seen = 0;
  for (const int level : {5, 8, 30}) {
    Launch({.level = level});
    int most = 0;
    DieAndComeBack([&] { most = std::max(most, Pieces()); });
    seen += most;
    EXPECT_EQ(Phase(), "playing") << "level " << level;
    EXPECT_EQ(Pieces(), 0) << "level " << level;
    Do("wait 1");
    EXPECT_EQ(Pieces(), 0) << "level " << level;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace dorvent::test
