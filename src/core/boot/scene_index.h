/*
 * Gives the scenes the indices by which they are loaded and found.
 */
#pragma once

#include "engine/namespace.h"

namespace dorvent::core {

inline constexpr int kLoaderScene = 0;
inline constexpr int kGameScene = 1;
inline constexpr int kMapScene = 2;

}  // namespace dorvent::core
