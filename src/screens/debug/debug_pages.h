#pragma once

#include "engine/scene/object.h"

namespace dorvent::screens {

class DebugOptions;

// The pages of the debug panel. Each fills an empty rectangle. Like all the debug tools, they are
// in English only.

/// Progress, tools, and the saved switches one by one.
void FillOptionsPage(Object& page, DebugOptions& options);
void FillPresetsPage(Object& page, DebugOptions& options);
void FillTestsPage(Object& page, DebugOptions& options);
/// An override for every feature switch.
void FillFeaturesPage(Object& page, DebugOptions& options);

}  // namespace dorvent::screens
