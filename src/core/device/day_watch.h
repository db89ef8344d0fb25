#pragma once

#include <optional>

namespace dorvent::core {

/// Notices that the local calendar day is another than the one it last saw: midnight passed, or
/// the clock was set, while a screen stayed up.
///
///   if (watch.Turned()) ShowToday();  // each frame; true once for each new day
class DayWatch {
 public:
  /// Takes today as the day seen.
  void Reset();
  /// Whether today is another day than the one seen, which then becomes the day seen. Before any
  /// day was seen, the first look only takes today.
  bool Turned();

 private:
  std::optional<int> seen_;
};

}  // namespace dorvent::core
