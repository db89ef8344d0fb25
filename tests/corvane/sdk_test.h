#pragma once

#include "corvane/corvane.h"
#include "corvane/stand_in.h"
#include "support/engine_test.h"

namespace dorvent::corvane {

class SdkTest : public test::EngineTest {
 protected:
  static StandIn& sdk() { return Shared<StandIn>(); }
  void SetOnline(bool online) { device->simulatedNetwork().online = online; }

  /// With a real finger, and then the frame in which the SDK calls back.
  void Click(std::string_view name) {
    EngineTest::Click(name);
    RunFrames();
  }

  /// From now on, as "kind name".
  void RecordEvents() {
    sdk().OnEvent.Add(
        [this](const SdkEvent& event) { events.push_back(event.kind + " " + event.name); });
  }

  Tracked owner;
  std::vector<std::string> events;
};

}  // namespace dorvent::corvane
