#pragma once

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {
class Image;
}

namespace dorvent::shop {

/// A layer of an overlay canvas across which coins fly, one after another.
class ScreenspaceCurrencyScreen final : public Component {
 public:
  /// Between two screen points. Resolved when the coins of this call have landed, and never within
  /// the call.
  Promise Play(int amount, ui::Sprite sprite, Vec3 uiPosition, Vec3 uiEndPosition);

  Callbacks<> Spawn;
  Callbacks<> Remove;  ///< A coin has landed.

  Handle<ui::Image> prototypeImage;
  float explodeDistance = 70;  ///< Canvas units.
  // Seconds.
  float explodeDuration = 0.1f;
  float moveDuration = 0.5f;
  float spawnInterval = 0.1f;

 private:
  Routine Fly(int amount, ui::Sprite sprite, Vec3 start, Vec3 end, Promise landed);
  Promise Launch(const ui::Sprite& sprite, Vec3 start, Vec3 end);
};

}  // namespace dorvent::shop
