#pragma once

#include <optional>
#include <vector>

#include "gameplay/level/level_settings.h"

namespace dorvent::gameplay {

/// How many chunk slots a level has. Beyond the first levels it is drawn: from `seed` if there is
/// one, else from Rng().
int CountSlots(const LevelSettings& settings, int level, std::optional<int> seed);
/// How many of the `available` chunks of a list a level draws from.
int PoolSize(const LevelSettings& settings, int level, int available);

/// Decides what goes into each slot of one course.
class CoursePlan final {
 public:
  struct Piece {
    enum class Kind {
      Plain,
      Checkpoint,
      Portal,
      AppleHead,
      /// A plain chunk where an apple head might have stood. The census leaves it out.
      InsteadOfAppleHead,
    };

    Kind kind = Kind::Plain;
    ChunkRef chunk;  ///< The slot's drawn chunk.
  };

  /// Draws a chunk for each slot from the first `poolSize` of `pool`.
  CoursePlan(std::vector<ChunkRef> pool, int poolSize, int slots, int seed);

  int slots() const { return numberOfTargets; }
  /// Nothing once every slot is filled.
  std::optional<Piece> Next();

  bool portalDue = false;
  bool _isAppleLevel = false;

 private:
  void RandomizeIndexes(int maxValue, int seed);
  Piece::Kind KindOfSlot();
  bool DrawsAppleHead() const;

  std::vector<ChunkRef> targetElements;
  int numberOfTargets;
  int checkPointIndex;
  std::vector<int> indexes;
  int index = 0;  ///< The slot to fill next.
  int _lastAppleIndex = -1;
};

}  // namespace dorvent::gameplay
