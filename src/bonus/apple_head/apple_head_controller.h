#pragma once

#include <vector>

#include "core/config/bonus_configs.h"
#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "engine/scene/template.h"
#include "services/bonus_services.h"

namespace dorvent::bonus {

class AppleHeadFacialExpression;

/// The apple-head ending: every few levels the finish is a head that carries a stack of apples.
/// Each apple cut multiplies the level's score; a cut into the head takes the gain back. The stack
/// grows by one after each ending in which an apple was cut, and falls back to one at a head cut.
class AppleHeadController final : public core::SingletonMB<AppleHeadController>,
                                  public services::AppleHeadService {
 public:
  /// Fixed when the controller is created.
  bool IsActive() const override { return isActive; }
  static const core::AppleheadConfig& Config();

  /// Once the level is built: puts the ending in place of each finish of the usual kind.
  void SwapFinish();
  void CutApple();
  /// Counts once.
  void CutHead();
  /// At a won level, once the level number has been raised.
  void SetLastLevel();
  /// When the level's earnings are shown: counts the level's score into the balance, once.
  void DisplayExtraEarnings();

  /// The finish. Its second child holds the apple holder, then the head holder.
  Template endingPrefab;
  /// A sliceable target.
  Template applePrefab;
  /// Has an AppleHeadFacialExpression among its children.
  Template headPrefab;
  float appleOffset = 1.924f;  ///< Between stacked apples.

  Callbacks<> appleCutEvent;
  Callbacks<> appleFirstCutEvent;
  Callbacks<> headCutEvent;
  /// A head cut before any apple.
  Callbacks<> onlyHeadCutEvent;

  core::IntValue& currentMultiplierStack = Values().appleHeadMultiplierStack;
  core::IntValue& inGameScore = Values().inGameScore;
  core::IntValue& currentLevel = Values().playerLevel;
  core::IntValue& lastLevel = Values().appleHeadLastLevel;
  core::IntValue& appleCutCount = Values().appleCutCount;
  core::IntValue& currentBonusValue = Values().appleBonusValue;

  bool isCut = false;
  bool isHeadCut = false;
  bool isActive = false;
  std::vector<Handle<AppleHeadFacialExpression>> expressionHandlers;

 private:
  void OnCreate() override;
  void OnStart() override;

  void PlaceObjects(Object& ending);
  /// Apples to stand on the head: the stack, at least one and at most the configured most.
  int StackHeight() const;
};

/// Counts the won level's score into the balance: it begins half way after a short wait. However
/// often it is called, and whoever else counts the same level, the level is paid once.
void CountLevelScoreIn();

/// Plays the first (apple cut) or the second (head cut) particle system under that holder.
void PlayHitEffect(const Object* holder, int index);
void StopHitEffect(const Object* holder, int index);

}  // namespace dorvent::bonus
