#pragma once

#include <string_view>

#include "engine/geometry/bitmap.h"

namespace dorvent::drive {

class Session;

/// Labelled pictures of all the models in assets/models/<folder>, with targets both whole and cut.
/// No frame passes. Throws Failure for a folder without models, and DataError for a broken one.
Bitmap ContactSheet(Session& session, std::string_view folder);

}  // namespace dorvent::drive
