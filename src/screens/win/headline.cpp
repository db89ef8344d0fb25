/*
 * Lays out the verdict and the level label in either look, and words the caption for that label.
 */
#include "screens/win/headline.h"

#include <utility>

#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/ui/kit.h"
#include "services/bonus_services.h"

namespace dorvent::screens {

ui::TextWidget AddHeadline(Object& stage, ui::Words verdict, bool madeOver, Color color) {
  constexpr float kHeadlineY = 495;
  if (madeOver) {
    ui::Label(stage, "Headline", std::move(verdict), 136)
        .Colored(color)
        .Centered({980, 180})
        .At({0, kHeadlineY});
  } else {
    // In the classic look the colour goes to the ribbon and the verdict stays white, while the
    // made-over look colours the letters themselves.
    const auto ribbon = ui::Box(stage, "Headline", color, 0).Across(ui::kCenter, kHeadlineY, 170);
    ui::Label(ribbon, "Verdict", std::move(verdict), 112).Plain(kWhite).Centered({960, 150});
  }
  // Stands at 495 + 112 = 607 in the made-over look, and at 639 in the classic one.
  return ui::Label(stage, "Level", {}, 68)
      .Colored(madeOver ? Color::Hex(0xb9ccff) : kWhite)
      .Centered({900, 90})
      .At({0, kHeadlineY + (madeOver ? 112 : 144)});
}

ui::Words LevelCaption() {
  const auto piggybank = Find<services::PiggybankService>();
  if (Values().bonusLevelActive.Value || (piggybank && piggybank->IsLevelLoaded())) {
    return Localized("end.bonus_level");
  }
  // The stored level counts from zero, so 11 reads as level 12.
  return Localized("common.level", SafeAdd(Values().playerLevel.Value, 1));
}

}  // namespace dorvent::screens
