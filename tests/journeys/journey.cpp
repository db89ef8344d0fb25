#include "journeys/journey.h"

#include <sstream>

#include "engine/ui/sight.h"

namespace dorvent::test {

void Journey::Launch(const drive::Options& options) {
  driver.emplace(options);
  Do("until menu; wait 1");
}

Json Journey::Do(std::string_view commands) {
  Json answer;
  std::istringstream list{std::string(commands)};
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
  driver->session().Wait(kPopInSeconds);
  Do(fmt::format("click {}", nameOrText));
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

}  // namespace dorvent::test
