#pragma once

#include <memory>

class btBroadphaseInterface;

namespace dorvent::engine {

/// A broad phase that finds the pairs of solids whose bounds meet, once a step. It keeps the solids
/// in sets of the same filter group that are fixed or not, each sorted along the axis on which the
/// solids are most spread out. Two sets that may meet are swept along together where many of them
/// have moved, and where few have, each of those is looked up in the other. Only pairs of which
/// one has moved are looked at again, and two fixed solids are never paired.
///
/// With many pieces falling side by side, the library's sweep and prune reordered three axes for
/// every bound that moved, and passed the bounds of other pieces, which pieces never meet; that
/// was a tenth of a step. The pairs depend only on the order in which the solids were given, never
/// on where they lie in memory. A solid's group, mask and whether it is fixed must not change
/// while it is in the broad phase, as Bullet's own world keeps them.
std::unique_ptr<btBroadphaseInterface> MakeSortedBroadphase();

}  // namespace dorvent::engine
