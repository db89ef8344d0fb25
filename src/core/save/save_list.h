#pragma once

#include <vector>

#include "core/values/save_data_holder.h"

namespace dorvent::core {

using SaveList = std::vector<ISaveDataHolderJson*>;

/// What the game saves, in the order of the document.
SaveList GameSaveList();

}  // namespace dorvent::core
