#pragma once

#include <vector>

#include "core/managers/singleton_mb.h"
#include "engine/animation/tween.h"

namespace dorvent::engine::ui {
class Image;
class Particles;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

/// The strip at the side of the level that slides in with the keys held when one is picked up, and
/// slides out again a little later.
class ChestroomKeysPanel final : public core::SingletonMB<ChestroomKeysPanel> {
 public:
  /// Seconds that the strip stays after a new key.
  static constexpr float kStayAfterKey = 2.85f;

  /// `keys` is the count with the new key, which comes in last. Logs an error beyond the images.
  void AddKey(int keys);
  /// Slides in with the keys held.
  void Show();
  /// Slides out after the delay, in seconds.
  void Hide(float delay);

  /// Anchored positions of the strip off and on the screen.
  Vec2 _outSocket;
  Vec2 _inSocket;
  Handle<ui::Rect> _content;
  std::vector<Handle<ui::Image>> keyImages;
  Handle<ui::Particles> _particles;
  float _contentMoveDuration = 0.2f;

 private:
  Tween MoveContent(Vec2 to, Ease ease);
};

}  // namespace dorvent::progression
