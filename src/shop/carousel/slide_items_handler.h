#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/input/touch.h"
#include "engine/scene/component.h"
#include "shop/carousel/weapon_settings.h"

namespace dorvent::shop {

/// Lets a finger drag the carousel's strip past this object, and settles it on the nearest card.
class SlideItemsHandler final : public Component {
 public:
  void CalculateClosestPointToMiddle();
  /// Notes where each card is on the screen.
  void PageXPositionsCounter();

  Handle<Object> itemsHolder;
  float sensitivity = 2;
  /// How far the strip would have moved before a touch counts as a drag.
  float distanceTrasshold = 24;
  std::vector<float> pageXValues;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void DragStore(const Finger& finger);
  void OnFingerUp();

  core::IntValue& inShopSelectedWeapon = Shared<Arsenal>().inShopSelectedItem;
  Vec3 lerpToThisPosition;
  float distanceCounter = 0;
  Tween settling_;
};

}  // namespace dorvent::shop
