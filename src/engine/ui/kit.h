#pragma once

// All that a screen needs: the toolkit's components and the kit's builders. docs/interface.md shows
// how they fit together. Headers should only declare the components that they hold handles to.

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit/buttons.h"
#include "engine/ui/kit/containers.h"
#include "engine/ui/kit/controls.h"
#include "engine/ui/kit/decorations.h"
#include "engine/ui/kit/labels.h"
#include "engine/ui/kit/meters.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/projection.h"
#include "engine/ui/tweens.h"
