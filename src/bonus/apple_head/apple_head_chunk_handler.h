#pragma once

#include "core/config/bonus_configs.h"
#include "core/values/game_values.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "services/bonus_services.h"

namespace dorvent::engine {
class ParticleSystem;
}

namespace dorvent::bonus {

class AppleHeadFacialExpression;

/// What the apple-head chunks of a level share. It outlives the scene: LevelRestartReset clears it
/// for each level that starts.
struct AppleHeadChunkState {
  /// Chunks initialised so far; the newest carries this many apples.
  int appleCount = 0;
  /// Apples cut since the last reset.
  int appleCutCount = 0;
  /// The level's score has been counted in.
  bool isBonusCollected = false;
  /// Taken when a chunk is made while the chunks are switched on.
  const core::AppleheadConfig* Config = nullptr;
  int currentMultiplierStack = 0;
};

/// An apple-head chunk: a head on the course with a stack of apples, the first chunk of a level
/// one apple high, the next two, and so on. Each apple cut multiplies the level's score, and a cut
/// into the head takes the chunk's gain back.
class AppleHeadChunkHandler final : public Component, public services::AppleHeadChunkService {
 public:
  static AppleHeadChunkState& Shared();
  /// Must run whenever a level starts or restarts, before it is built.
  static void LevelRestartReset();

  /// From the level generator, once the chunk stands in the course.
  void Initialize() override;
  void CutApple();
  /// Counts once for the chunk.
  void CutHead();
  /// Once for the chunk: the count of apples and the shown multiplier start again.
  void ResetValues();
  /// At a won level: the generator spaces the levels with apple heads from this.
  void SetLastLevel();
  /// At the end of the level: counts the level's score into the balance, once for all chunks.
  void GetBonusMoney();

  Template headPrefab;
  Template applePrefab;
  Handle<Object> headParent;
  Handle<Object> appleParent;
  float appleOffset = 1.924f;

  core::IntValue& inGameScore = Values().inGameScore;
  core::IntValue& currentBonusValue = Values().appleBonusValue;
  core::IntValue& lastLevel = Values().lastAppleLevel;
  core::IntValue& currentLevel = Values().playerLevel;

  Callbacks<> appleCutEvent;
  Callbacks<> appleFirstCutEvent;
  Callbacks<> headCutEvent;
  Callbacks<> onlyHeadCutEvent;

  bool isCut = false;
  bool isHeadCut = false;
  bool isActive = false;
  Handle<AppleHeadFacialExpression> facialExpressions;
  Handle<ParticleSystem> appleHitVFX;
  Handle<ParticleSystem> headHitVFX;
  bool reset = false;

 private:
  void OnCreate() override;

  float Factor() const;
};

}  // namespace dorvent::bonus
