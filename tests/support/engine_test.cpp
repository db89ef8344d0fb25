/*
 * Runs the engine in equal frames and turns taps and clicks into touches for those frames to
 * handle.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/input/touch.h"
#include "engine/ui/sight.h"

namespace dorvent::test {

EngineTest::EngineTest() {
  UseDevice(device);
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    engine->RunFrame(1.0 / framesPerSecond);
  }
}

void EngineTest::RunSeconds(double seconds) {
  // At 60 frames a second, 0.02 seconds is 1.2 frames and runs one, while 0.005 runs none.
  RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

void EngineTest::Tap(Vec2 screenPoint) {
  Shared<Touch>().Press(0, screenPoint);
  RunFrames();
  Shared<Touch>().Release(0);
  RunFrames();
}

void EngineTest::Click(std::string_view nameOrText) {
  const ui::Sight sight = ui::Look();
  const ui::SeenButton* button = sight.FindButton(nameOrText);
  if (!button) {
    ADD_FAILURE() << "no button \"" << nameOrText << "\" can be seen";
    return;
  }
  Tap(button->tapPoint);
}

void EngineTest::Relaunch() {
  // The old engine is destroyed before the new one is built.
  engine.emplace();
  UseDevice(device);
}

}  // namespace dorvent::test
