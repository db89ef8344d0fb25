#pragma once

#include <string>
#include <vector>

#include "engine/async/callbacks.h"

namespace dorvent::corvane {

class StandIn;

/// Lets a tester choose the cohort of the next launch, and carries buttons of the game's own.
class DebugMenu final {
 public:
  struct Entry {
    Lifetime owner;
    std::string name;
    std::string text;
    Action onClick;
  };

  explicit DebugMenu(StandIn& sdk) : sdk_(sdk) {}

  void SetButton(Entry entry);
  void Show();

 private:
  StandIn& sdk_;
  std::vector<Entry> entries_;
};

}  // namespace dorvent::corvane
