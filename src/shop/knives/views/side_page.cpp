/*
 * Puts a hidden canvas over the menu and a badge that opens it; the page is filled on the first
 * click, and closing only hides it.
 */
#include "shop/knives/views/side_page.h"

#include "core/sound/sounds.h"
#include "engine/scene/template.h"

namespace dorvent::shop {

ui::ButtonWidget AddSidePage(GameScene& scene, const std::string& name, ui::Sprite icon,
                             ui::Words title, void (*fill)(Object& page)) {
  Object& page = ui::ScreenCanvas(scene.menu, name, gameplay::order::kTabBar + 1).Hidden();
  // Copies name, title and fill, since the first click comes after this call has returned.
  const auto build = [&page, name, title, fill] {
    ui::Backdrop(page);
    fill(page);
    ui::Label(page, "Title", title, 84)
        .Aligned(TextAlign::Left)
        .Pivot(ui::kMiddleLeft)
        .Sized({520, 110})
        .At(ui::kTopLeft, {176, -112});
    ui::CloseButton(page, "Close" + name).At(ui::kTopLeft, {96, -112}).OnClick(page, [&page] {
      page.SetActive(false);
    });
  };
  return ui::Badge(scene.rightBadges, name + "Button", std::move(icon), title)
      .OnClick(page, [&page, build] {
        // A page without children has not been built yet. Building adds at least the title and the
        // close button, so later clicks skip it.
        if (page.childCount() == 0) Assemble(build);
        page.SetActive(true);
        core::RequestSound("whoosh_ui");
      });
}

}  // namespace dorvent::shop
