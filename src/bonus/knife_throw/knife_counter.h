#pragma once

#include <vector>

#include "core/managers/singleton_mb.h"
#include "engine/ui/sprite.h"

namespace dorvent::bonus {

/// A row of knife icons on the course's interface, one for each knife that is left to throw. Its
/// layout arranges them, and it is as long as they take.
class KnifeCounter final : public core::SingletonMB<KnifeCounter> {
 public:
  /// Large enough to be counted at a glance on a phone.
  static constexpr Vec2 kIconSize{120, 120};

  void Increment();
  /// Takes the last icon away, if there is one.
  void Decrement();
  int icons() const { return static_cast<int>(_counterIcons.size()); }

  ui::Sprite _knifeIcon;
  /// Behind the icons, shown while there is one.
  Handle<Object> plate;

 private:
  void OnStart() override;

  std::vector<Handle<Object>> _counterIcons;
};

}  // namespace dorvent::bonus
