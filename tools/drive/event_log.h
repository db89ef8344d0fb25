#pragma once

#include <deque>
#include <string_view>

#include "engine/data/json.h"
#include "platform/log.h"

namespace dorvent::drive {

/// What the game has told the outside world: log lines, analytics, adverts, sounds and so on.
class EventLog final {
 public:
  EventLog();

  /// Starts listening to the run that has just been launched.
  void Attach();
  /// Stamps the events that follow with this simulated time.
  void SetTime(double seconds) { time_ = seconds; }

  /// Those since the last call, oldest first.
  Json Take();
  int errors() const { return errors_; }

 private:
  void Record(std::string_view kind, std::string_view name, const Json& details = Json::Object());

  std::deque<Json> events_;
  double time_ = 0;
  int errors_ = 0;
  platform::LogListener logListener_;
};

}  // namespace dorvent::drive
