/*
 * Feeds hand-made SDL events to an offscreen window and checks what it makes of them: which ones
 * PollEvents reports, in what order, and with which finger number and position. Events go through
 * SDL's one queue, so a poll sees what was pushed since the poll before it. The last test opens
 * windows beside a graphics driver that loads ahead of them.
 */
#include "platform/window.h"

#include <memory>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/graphics_driver.h"

namespace dorvent::platform {
namespace {

using Kind = WindowEvent::Kind;
using testing::ElementsAre;
using testing::Field;

class WindowTest : public testing::Test {
 protected:
  // Polling once drains what is queued as the window opens, so that a test sees just its own
  // events.
  WindowTest() { window.PollEvents(); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Touch(Uint32 type, SDL_FingerID id) {
    Push({.tfinger = {.type = type, .fingerId = id}});
  }
  static void Space(Uint32 type) {
    const Uint8 state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    Push({.key = {.type = type, .state = state, .keysym = {.sym = SDLK_SPACE}}});
  }
  static auto Is(Kind kind) { return Field(&WindowEvent::kind, kind); }

  Window window{{.size = {200, 400}, .offscreen = true}};
};

TEST_F(WindowTest, MouseAndTouchesAreNumberedFingers) {
  for (Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = button,
                     .state = SDL_PRESSED,
                     .x = 50,
                     .y = 300}});
  }
  Touch(SDL_FINGERDOWN, 700);
  Touch(SDL_FINGERDOWN, 0);
  Touch(SDL_FINGERUP, 700);
  Touch(SDL_FINGERMOTION, 0);
  // Finger 700 has lifted, so its number 1 is free again and goes to 701, while the finger with ID
  // 0 keeps number 2.
  Touch(SDL_FINGERDOWN, 701);

  const std::vector<WindowEvent> events = window.PollEvents();
  std::vector<int> fingers;
  for (const WindowEvent& event : events) {
    fingers.push_back(event.finger);
  }
  // Seven pushed events give six entries: the right button goes unreported, and the left one is
  // finger 0.
  ASSERT_THAT(fingers, ElementsAre(0, 1, 2, 1, 2, 1));
  // Positions are fractions of the window: 50 of 200 across and 300 of 400 down.
  EXPECT_EQ(events[0].position, glm::vec2(0.25f, 0.75f));
}

TEST_F(WindowTest, HeldSpaceIsOneTapAndTypedSpaceIsNone) {
  Space(SDL_KEYDOWN);
  // Space leaves the repeat field at zero, so dropping this second press cannot rest on that
  // field.
  Space(SDL_KEYDOWN);
  Space(SDL_KEYUP);
  EXPECT_THAT(window.PollEvents(), ElementsAre(Is(Kind::SpaceDown), Is(Kind::SpaceUp)));

  window.SetTextInput(true);
  Space(SDL_KEYDOWN);
  Space(SDL_KEYUP);
  EXPECT_THAT(window.PollEvents(), ElementsAre());
}

TEST_F(WindowTest, ReportsOnePauseAndComesBackWithAFreshContext) {
  Push({.type = SDL_APP_WILLENTERBACKGROUND});
  // The window is already paused by the event before, so this adds no second Pause.
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  Push({.type = SDL_RENDER_DEVICE_RESET});
  Push({.type = SDL_APP_DIDENTERFOREGROUND});

  EXPECT_THAT(window.PollEvents(),
              ElementsAre(Is(Kind::Pause), Is(Kind::ContextLost), Is(Kind::Resume)));
  EXPECT_NE(window.graphicsName(), "");
  EXPECT_EQ(window.pixelSize(), glm::ivec2(200, 400));
}

TEST(GraphicsDriverAheadTest, AWindowOpenedWhileItLoadsHasAContextAndItEndsEitherWay) {
  for (const bool released : {true, false}) {
    auto driver = std::make_unique<GraphicsDriverAhead>();
    {
      const Window window({.size = {64, 64}, .offscreen = true});
      EXPECT_FALSE(window.graphicsName().empty());
      // In the first round the driver is released while the window is open; in the second it is
      // destroyed unreleased, after the window has closed.
      if (released) driver->Release();
    }
    driver.reset();
  }
  // And one that never saw a window.
  {
    const GraphicsDriverAhead idle;
  }
}

}  // namespace
}  // namespace dorvent::platform
