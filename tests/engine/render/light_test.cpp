#include "engine/render/light.h"

#include "engine/scene/shared.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class LightTest : public test::EngineTest {
 protected:
  Light& AddLight(Color sun, int priority = 0) {
    Light& light = NewObject("Light").Add<Light>();
    light.lighting.sun = sun;
    light.priority = priority;
    return light;
  }

  static Color SunNow() { return Light::Current().sun; }

  const Color daylight = Shared<Environment>().lighting.sun;
};

TEST_F(LightTest, TheObjectSwitchesItsLightOverTheEnvironmentsAndBack) {
  Light& stage = AddLight(kRed);
  RunFrames();
  EXPECT_EQ(SunNow(), kRed);

  stage.object().SetActive(false);
  EXPECT_EQ(SunNow(), daylight);
  stage.object().SetActive(true);
  EXPECT_EQ(SunNow(), kRed);
  stage.SetEnabled(false);
  EXPECT_EQ(SunNow(), daylight);
  stage.SetEnabled(true);
  stage.object().Destroy();
  RunFrames();
  EXPECT_EQ(SunNow(), daylight);
}

TEST_F(LightTest, TheHighestPriorityLightsAndOfEqualsTheLastSwitchedOn) {
  Light& first = AddLight(kRed);
  Light& second = AddLight(kGreen);
  Light& low = AddLight(kBlue, -1);
  RunFrames();
  EXPECT_EQ(SunNow(), kGreen);

  first.object().SetActive(false);
  first.object().SetActive(true);
  EXPECT_EQ(SunNow(), kRed);

  first.object().SetActive(false);
  second.object().SetActive(false);
  EXPECT_EQ(SunNow(), kBlue);
  low.priority = 2;
  second.object().SetActive(true);
  EXPECT_EQ(SunNow(), kBlue);
}

}  // namespace
}  // namespace dorvent
