#include "screens/menu/build_menu.h"

#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "screens/menu/coin_display.h"

namespace dorvent::screens {

void BuildMenu(GameScene& scene) {
  const auto counter = ui::CoinCounter(scene.currency);
  auto& display = counter.Add<CoinDisplay>();
  display.label = counter.label;
  display.icon = counter.icon->object();
  ui::Label(scene.preStart, "Hint", Localized("menu.tap"), 100).At(ui::kBottom, {0, 600});
}

}  // namespace dorvent::screens
