#pragma once

#include "engine/ui/kit/labels.h"

namespace dorvent::screens {

/// The top of an end screen: an empty label named "Level", which is returned, over the verdict,
/// named "Headline". The colour is that of the made-over type, or of the classic ribbon.
ui::TextWidget AddHeadline(Object& stage, ui::Words verdict, bool madeOver, Color color);

/// "LEVEL 12", or the bonus level's name, for the level that the shared values describe now.
ui::Words LevelCaption();

}  // namespace dorvent::screens
