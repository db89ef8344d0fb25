/*
 * Sizes interface rectangles, either from the screen and the rectangle's starting proportions or
 * from one given width and height.
 */
#include "shop/knives/views/element_sizing.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace dorvent::shop {

void UIElementScaler::SetSize() {
  // Pixels become canvas units: 1080 at a scale factor of 2 counts as 540.
  const Vec2 screen = Vec2(Screen::Size()) / ui::Canvas::ScaleFactor();
  Vec2 size = sizeToScreenPercentage * std::min(screen.x, screen.y) * Vec2(ratioX, ratioY);
  // Only width is limited, and only on upright screens; height keeps its value.
  if (screen.x < screen.y) size.x = std::max(0.0f, std::min(size.x, maxWidthClamp * screen.x));
  ui::RectOf(object()).SetSize(size);
}

void UIElementScaler::OnStart() {
  const Vec2 originalDImension = ui::RectOf(object()).size();
  // A flat or empty rectangle is left as it is, which avoids dividing by zero.
  if (originalDImension.x <= 0 || originalDImension.y <= 0) return;
  ratioX = originalDImension.x / originalDImension.y;
  ratioY = originalDImension.y / originalDImension.x;
  SetSize();
}

void ProceduralElementsController::SetUpProceduralElementsWidthHeigh() {
  for (const auto& rect : proceduralImages) {
    rect->SetSize({widthX, heightY});
  }
}

void ProceduralElementsController::SetUpProceduralElementsWidthHeigh(float wid, float hei) {
  widthX = wid;
  heightY = hei;
  // The stored size lets the overload without arguments apply it again later.
  SetUpProceduralElementsWidthHeigh();
}

}  // namespace dorvent::shop
