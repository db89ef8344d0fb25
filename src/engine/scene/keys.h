#pragma once

#include <set>
#include <string>
#include <string_view>

namespace dorvent::engine {

/// The keys of a keyboard that are held down now, by name ("Up", "A", "Return"). The window
/// reports them; there is no keyboard on a phone, so nothing the player needs may rest on this.
class Keys final {
 public:
  void Press(std::string name) { held_.insert(std::move(name)); }
  void Release(std::string_view name);
  /// When the window loses the keyboard, and its releases with it.
  void ReleaseAll() { held_.clear(); }
  bool IsHeld(std::string_view name) const { return held_.contains(name); }

 private:
  std::set<std::string, std::less<>> held_;
};

/// This run's keyboard.
Keys& HeldKeys();

}  // namespace dorvent::engine
