#pragma once

namespace dorvent {
namespace engine {}

// The engine is the vocabulary of every layer above it, so its names need no qualifier there.
using namespace engine;
}  // namespace dorvent
