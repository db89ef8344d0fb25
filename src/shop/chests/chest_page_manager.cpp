/*
 * Lays out the chest page once its prize list has been filled and its panel assigned, both of
 * which must happen before it starts.
 */
#include "shop/chests/chest_page_manager.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "shop/knives/views/element_sizing.h"
#include "shop/knives/views/page_handler.h"
#include "shop/knives/views/page_manager.h"

namespace dorvent::shop {

void ChestPageManager::OnStart() {
  // Pixels become canvas units here: 1080 pixels at a scale factor of 1.5 are 720 units, so the
  // panel is 648 wide.
  const Vec2 screenRes = Vec2(Screen::Size()) / ui::Canvas::ScaleFactor();
  pageSetup->SetUpProceduralElementsWidthHeigh(0.9f * screenRes.x, 0.7f * screenRes.y);
  object().GetComponent<PageHandler>()->SetUpPageItemsFixedCR(chestPage.products());
  object().GetComponent<PageManager>()->SetMyBuyStyle(chestPage.randomAssign);
}

}  // namespace dorvent::shop
