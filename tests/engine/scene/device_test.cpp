/*
 * Runs a whole engine on a simulated device to check two links between them: what a callback
 * stores during pause or shutdown is on the disk once the triggering call returns, and the
 * simulated clock and network move on with unscaled time.
 */
#include "engine/scene/device.h"

#include "platform/temporary_folder.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

class Saver final : public Component {
  void OnPause(bool) override { Prefs().SetString("moment", "pause"); }
  void OnDestroy() override { Prefs().SetString("moment", "destroy"); }
};

class DeviceTest : public test::EngineTest {
 protected:
  /// What a launch would find if the process were killed now.
  std::string StoredMoment() {
    // Fresh preferences opened on a copy see files alone; a value still waiting in the running
    // engine's memory would be missed.
    const platform::TemporaryFolder copy;
    std::filesystem::copy(folder.path(), copy.path());
    return platform::Preferences(copy.path()).GetString("moment");
  }

  platform::TemporaryFolder folder;
};

TEST_F(DeviceTest, WhatPauseAndQuitCallbacksStoreIsOnTheDiskAtOnce) {
  device = std::make_shared<platform::Device>(platform::Device::Kind::Simulated, folder.path());
  Relaunch();
  NewObject("Saver").Add<Saver>();

  engine->SetPaused(true);
  EXPECT_EQ(StoredMoment(), "pause");
  engine.reset();
  EXPECT_EQ(StoredMoment(), "destroy");
}

TEST_F(DeviceTest, SimulatedWorldFollowsUnscaledTime) {
  const DateTime start = LocalNow();
  Time::SetScale(0);
  device->simulatedNetwork().online = false;
  const auto reply = TheDevice().network().Get("http://example.invalid/");
  EXPECT_FALSE(reply->done);

  // The offline request is pending at first and has to fail within these 90 seconds, although game
  // time stands still.
  RunSeconds(90);
  EXPECT_NEAR(platform::TotalSeconds(LocalNow() - start), 90, 0.001);
  EXPECT_NE(reply->error, "");
}

}  // namespace
}  // namespace dorvent
