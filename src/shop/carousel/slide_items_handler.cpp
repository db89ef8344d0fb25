/*
 * Turns finger movement into movement of the strip, then lets it glide to the card nearest this
 * object. While a drag lasts, each update also picks the nearest card and publishes its index in
 * the shared inShopSelectedItem, so the display follows before the finger lifts.
 */
#include "shop/carousel/slide_items_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/object_tweens.h"

namespace dorvent::shop {

void SlideItemsHandler::OnEnable() {
  auto& touch = Shared<Touch>();
  touch.OnFingerUpdate.Add(this, &SlideItemsHandler::DragStore);
  touch.OnFingerUp.Add(this, &SlideItemsHandler::OnFingerUp);
}

void SlideItemsHandler::OnDisable() {
  auto& touch = Shared<Touch>();
  touch.OnFingerUpdate.RemoveAllOf(this);
  touch.OnFingerUp.RemoveAllOf(this);
}

void SlideItemsHandler::DragStore(const Finger& finger) {
  if (itemsHolder->childCount() < 2) return;
  const float movement = finger.scaledDelta().x * sensitivity;
  // Absolute movement is summed, so going back and forth counts too. With a sensitivity of 1.3 and
  // a threshold of 24, the strip starts to move after about 18.5 units of finger travel.
  distanceCounter += std::abs(movement);
  if (distanceCounter <= distanceTrasshold) return;
  // A glide left running would pull the strip away from the finger.
  settling_.Kill();
  itemsHolder->SetLocalPosition(itemsHolder->localPosition() + kRight * movement);
  CalculateClosestPointToMiddle();
}

void SlideItemsHandler::OnFingerUp() {
  // The counter is cleared for taps as well, so that several short touches don't add up to a drag.
  if (std::exchange(distanceCounter, 0) <= distanceTrasshold) return;
  CalculateClosestPointToMiddle();
  settling_ = TweenLocalMove(*itemsHolder, lerpToThisPosition, 0.25f);
}

void SlideItemsHandler::CalculateClosestPointToMiddle() {
  PageXPositionsCounter();
  if (pageXValues.empty()) return;
  const float middle = object().position().x;
  const auto closest =
      std::ranges::min_element(pageXValues, {}, [middle](float x) { return std::abs(x - middle); });
  const int nearest = static_cast<int>(closest - pageXValues.begin());
  // Moving the strip by the negative of the card's own offset centres it: a card at 860 needs the
  // strip at -860.
  lerpToThisPosition = -itemsHolder->child(nearest).localPosition();
  // Written only on a change, or listeners would restart the picture's animation on every drag
  // update.
  if (nearest != inShopSelectedWeapon.Value) inShopSelectedWeapon.SetMyValue(nearest);
}

void SlideItemsHandler::PageXPositionsCounter() {
  pageXValues.clear();
  for (const Object* card : itemsHolder->children()) {
    pageXValues.push_back(card->position().x);
  }
}

}  // namespace dorvent::shop
