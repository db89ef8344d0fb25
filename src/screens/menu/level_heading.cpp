#include "screens/menu/level_heading.h"

#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/ui/kit.h"

namespace dorvent::screens {

void LevelHeading::OnStart() {
  title->SetText(Localized("common.level", SafeAdd(Values().playerLevel.Value, 1)));
  FillPill();
}

void LevelHeading::FillPill() {}

}  // namespace dorvent::screens
