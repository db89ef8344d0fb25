#include "drive/bot/knife_bot.h"
#include "drive/hand.h"
#include "drive/navigator.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/screen.h"
#include "engine/ui/rect.h"
#include "gameplay/finish/finish_line.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

class FinishShot : public Journey {};

/// The lowest edge of the coin counter and of the flag at the end of the level's bar, as a
/// fraction of the screen from its bottom.
float FootOfTheCounters() {
  float foot = 1;
  for (const char* name : {"CoinCounter", "Goal"}) {
    const auto object = FindObject(name);
    if (!object) continue;
    const auto rect = object->GetComponent<ui::Rect>();
    const float bottom = rect->ScreenPoint(rect->area().min).y / Screen::Size().y;
    foot = std::min(foot, bottom);
  }
  return foot;
}

/// The corners of the tower's blocks, from the foot of the stack to the top of its crown, as the
/// camera sees them: fractions of the screen from its bottom left.
std::vector<Vec3> TowerOnScreen() {
  const Vec3 foot = FindObject("Slabs")->position();
  const float top = FindObject("Backstop")->position().y;
  std::vector<Vec3> corners;
  for (const float x : {-2.5f, 2.5f}) {
    for (const float y : {foot.y, top}) {
      for (const float z : {-2.0f, 2.0f}) {
        corners.push_back(Camera::Main()->WorldToViewport({foot.x + x, y, foot.z + z}));
      }
    }
  }
  return corners;
}

TEST_F(FinishShot, TheWholeTowerIsFramedBelowTheCountersAndTheKnifeIsNeverLost) {
  for (const auto& [cohort, level] : std::vector<std::pair<std::string, int>>{
           {"default", 3}, {"default", 12}, {"default", 47}, {"classic", 12}, {"classic", 64}}) {
    Launch({.cohort = cohort, .level = level});
    drive::Session& session = driver->session();
    drive::StartLevel(session);
    const Object& finish = Find<gameplay::FinishLine>()->object();
    const Object& knife = Find<gameplay::KnifeMover>()->object();
    drive::KnifeBot bot;
    Vec2 least(1);
    Vec2 most(0);
    while (session.phase() == drive::Phase::Playing) {
      if (knife.position().z > finish.position().z) {
        for (const Vec3& end :
             {knife.drawnPosition(), knife.drawnPosition() + knife.rotation() * Vec3(0, 1.3f, 0)}) {
          const Vec3 seen = Camera::Main()->WorldToViewport(end);
          least = glm::min(least, Vec2(seen));
          most = glm::max(most, Vec2(seen));
        }
      }
      if (bot.WantsTap()) {
        drive::Hand(session).TapPlayArea();
      } else {
        session.Step();
      }
    }
    ASSERT_EQ(session.phase(), drive::Phase::Won) << cohort << " level " << level;
    EXPECT_GT(least.x, 0.03f) << cohort << " level " << level;
    EXPECT_LT(most.x, 0.97f) << cohort << " level " << level;
    EXPECT_GT(least.y, 0.1f) << cohort << " level " << level;
    EXPECT_LT(most.y, FootOfTheCounters()) << cohort << " level " << level;

    // Once the shot has settled, as the win is celebrated.
    Do("wait 0.5");
    float lowest = 1;
    float highest = 0;
    for (const Vec3& corner : TowerOnScreen()) {
      EXPECT_GT(corner.x, 0) << cohort << " level " << level;
      EXPECT_LT(corner.x, 1) << cohort << " level " << level;
      lowest = std::min(lowest, corner.y);
      highest = std::max(highest, corner.y);
    }
    EXPECT_LT(highest, FootOfTheCounters() - 0.02f) << cohort << " level " << level;
    EXPECT_GT(lowest, 0.08f) << cohort << " level " << level << ", clear of the banner";
  }
}

}  // namespace
}  // namespace dorvent::test
