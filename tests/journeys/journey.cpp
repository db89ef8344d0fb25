/*
 * Turns short test calls into a played game. Most helpers send semicolon-separated commands
 * through Do, which stops at the first that fails, while those that need control over frames or a
 * held finger work on the driver's session directly. Launch has to come first, because the helpers
 * that follow share the one driver it creates. What the player sees is read afresh for each
 * question, so answers go stale as soon as frames pass.
 */
#include "journeys/journey.h"

#include <array>
#include <sstream>
#include <utility>

#include "drive/hand.h"
#include "engine/render/camera.h"
#include "engine/ui/sight.h"

namespace dorvent::test {

void Journey::Launch(const drive::Options& options) {
  // A second Launch in one test destroys the earlier driver here, so session references taken
  // before it are no longer valid.
  driver.emplace(options);
  Do("until menu; wait 1");
}

Json Journey::Do(std::string_view commands) {
  Json answer;
  std::istringstream list{std::string(commands)};
  // "until menu; wait 1" becomes "until menu" and " wait 1", leading space included. An empty
  // string runs nothing and returns a default Json.
  for (std::string command; std::getline(list, command, ';');) {
    answer = driver->Execute(command);
    if (!answer["ok"].As<bool>()) throw drive::Failure(answer["error"].As<std::string>());
  }
  return answer;
}

int Journey::State(std::string_view field) {
  return Do("state")[field].As<int>();
}

std::string Journey::Phase() {
  return std::string(PhaseName(driver->session().phase()));
}

bool Journey::SeesText(std::string_view text) {
  return ui::Look().ShowsText(text);
}

bool Journey::SeesButton(std::string_view nameOrText) {
  return ui::Look().FindButton(nameOrText) != nullptr;
}

void Journey::ClickWhenShown(std::string_view nameOrText) {
  constexpr double kPatienceSeconds = 20;
  constexpr double kPopInSeconds = 0.35;
  driver->session().WaitUntil([&] { return SeesButton(nameOrText); }, kPatienceSeconds);
  // A button can be found while it is still popping in, hence the extra 0.35 seconds before the
  // click.
  driver->session().Wait(kPopInSeconds);
  Do(fmt::format("click {}", nameOrText));
}

void Journey::HoldButton(std::string_view nameOrText, double seconds, bool lift) {
  const ui::Sight sight = ui::Look();
  const ui::SeenButton* button = sight.FindButton(nameOrText);
  // A failed ASSERT leaves only this helper, and the calling test carries on.
  ASSERT_TRUE(button) << nameOrText;
  drive::Hand hand(driver->session());
  hand.Press(button->tapPoint);
  driver->session().Wait(seconds);
  if (!lift) return;
  hand.Release();
  Do("wait 0.6");
}

void Journey::TapWhen(const std::function<bool(double sinceTap)>& wantsTap, double seconds) {
  drive::Session& session = driver->session();
  const auto isRunOn = [&session] {
    return session.phase() == drive::Phase::Menu || session.phase() == drive::Phase::Playing;
  };
  const double end = session.time() + seconds;
  double lastTap = session.time();
  while (isRunOn() && session.time() < end) {
    if (wantsTap(session.time() - lastTap)) {
      // Noted before the tap, so time spent on the tap itself counts towards the next interval.
      lastTap = session.time();
      drive::Hand(session).TapPlayArea();
    } else {
      session.Step();
    }
  }
}

void Journey::TapBlindly(double interval, double seconds) {
  bool first = true;
  // The exchange yields true once and false from then on, which gives the immediate first tap
  // whatever the interval.
  TapWhen([&](double sinceTap) { return std::exchange(first, false) || sinceTap >= interval; },
          seconds);
}

namespace {

/// A rectangle of `ui` as left, top, right and bottom.
std::array<float, 4> Edges(const Json& rect) {
  // Items are left, top, width and height: 10, 20, 30, 40 becomes edges 10, 20, 40, 60.
  const auto at = [&rect](int i) { return rect.items()[i].As<float>(); };
  return {at(0), at(1), at(0) + at(2), at(1) + at(3)};
}

bool Overlap(const Json& a, const Json& b) {
  const auto [al, at, ar, ab] = Edges(a);
  const auto [bl, bt, br, bb] = Edges(b);
  // Strict comparisons, so rectangles that merely share an edge do not overlap.
  return al < br && bl < ar && at < bb && bt < ab;
}

bool Inside(const Json& inner, const Json& outer) {
  const auto [il, it, ir, ib] = Edges(inner);
  const auto [ol, ot, orr, ob] = Edges(outer);
  return il >= ol && it >= ot && ir <= orr && ib <= ob;
}

}  // namespace

std::optional<std::vector<std::string>> Journey::OverlapsOf(std::string_view name) {
  const Json sight = Do("ui");
  const Json* shown = nullptr;
  for (const Json& button : sight["buttons"].items()) {
    if (button["name"].As<std::string>() == name) shown = &button["rect"];
  }
  if (!shown) return std::nullopt;
  std::vector<std::string> overlaps;
  for (const char* list : {"texts", "buttons"}) {
    for (const Json& other : sight[list].items()) {
      const Json& rect = other["rect"];
      const bool itself =
          list == std::string_view("buttons") && other["name"].As<std::string>() == name;
      // A label within the button is left out, but a larger element that encloses the button is
      // still reported.
      if (!itself && !Inside(rect, *shown) && Overlap(*shown, rect)) {
        overlaps.push_back(other.Dump());
      }
    }
  }
  return overlaps;
}

std::vector<std::string> Journey::TakeEvents(const std::vector<std::string>& kinds) {
  std::vector<std::string> names;
  const Json answer = Do("events");
  for (const Json& event : answer["events"].items()) {
    const auto kind = event["kind"].As<std::string>();
    if (std::ranges::count(kinds, kind) == 0) continue;
    names.push_back(kind + ":" + event["name"].As<std::string>());
  }
  return names;
}

void Journey::ExpectInSight(Vec3 world) {
  const Vec3 onScreen = Camera::Main()->WorldToViewport(world);
  // A point behind the camera can also project into the 0 to 1 range, so depth is checked
  // separately.
  EXPECT_GT(onScreen.z, 0);
  EXPECT_TRUE(onScreen.x > 0 && onScreen.x < 1 && onScreen.y > 0 && onScreen.y < 1)
      << onScreen.x << " " << onScreen.y;
}

}  // namespace dorvent::test
