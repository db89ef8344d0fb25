/*
 * Checks where a knife shop page puts its tiles, and how an element is sized against the window.
 * The expected numbers follow from the sizes set at the top of each test.
 */
#include "engine/scene/screen.h"
#include "engine/ui/rect.h"
#include "shop/knives/views/element_sizing.h"
#include "shop/knives/views/page_handler.h"
#include "shop/knives/views/page_item_handler.h"
#include "support/engine_test.h"

namespace dorvent::shop {
namespace {

using PageLayoutTest = test::EngineTest;

TEST_F(PageLayoutTest, ARunTimeGridSpreadsTilesThatSurviveHavingNoProduct) {
  auto& page = NewObject("Page").Add<PageHandler>();
  ui::RectOf(page.object()).SetSize({900, 600});
  page.runtimeScale = true;
  page.rows = 2;
  page.anchorPadding = 0.1f;
  page.displayItem = {"Tile", [](Object& tile) { tile.Add<PageItemHandler>(); }};
  page.SetUpPageItemsFixedCR({});

  // Tiles fill each row from right to left, the top row first. Padding of 0.1 puts the outer
  // anchors at 0.1 and 0.9, and the middle column halfway, at 0.5.
  const Vec2 anchors[] = {{0.9f, 0.9f}, {0.5f, 0.9f}, {0.1f, 0.9f},
                          {0.9f, 0.1f}, {0.5f, 0.1f}, {0.1f, 0.1f}};
  ASSERT_EQ(page.displayItemsList.size(), std::size(anchors));
  for (std::size_t k = 0; k < std::size(anchors); ++k) {
    const ui::Rect& rect = page.displayItemsList[k]->MyRectTransform();
    EXPECT_LT(glm::distance(rect.anchorMin(), anchors[k]), 1e-5f) << k;
    // The padded height is 0.8 of 600, or 480, which two rows share as 240 each.
    EXPECT_NEAR(rect.size().y, 240, 0.01f);
  }
  auto& tile = Require<PageItemHandler>();
  // The page was set up with an empty list, so these calls must cope with a tile that has no
  // product.
  tile.OnButtonClickedInvoker();
  tile.OnboardingUnlock();
  tile.CustomUnlock();
}

TEST_F(PageLayoutTest, TheScalerClampsOnlyTheWidth) {
  Screen::SetWindowSize({1080, 1920});
  ui::Rect& rect = ui::RectOf(NewObject("Element")).SetSize({200, 100});
  rect.object().Add<UIElementScaler>().maxWidthClamp = 0.8f;
  RunFrames();
  // The width is 0.8 of the window's 1080, which is 864.
  EXPECT_EQ(rect.size(), Vec2(864, 270));
}

}  // namespace
}  // namespace dorvent::shop
