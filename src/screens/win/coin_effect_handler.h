#pragma once

#include <vector>

#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "engine/animation/curve.h"

namespace dorvent::engine::ui {
class Canvas;
}

namespace dorvent::screens {

/// The coins that burst from the level's reward and fly to the counter, and the signal that the
/// level is over. The coins are a picture: the score keeper pays on OnCoinCollectionStarted.
class CoinEffectHandler final : public core::SingletonMB<CoinEffectHandler> {
 public:
  /// Raises OnCoinCollectionStarted and plays the coins, which end with Close.
  void StartSpread(bool raiseEvent);
  /// The same with the coins as children of the counter. It always closes, and then deactivates
  /// its own object.
  void StartSpreadReparenting();
  /// Invokes the closing event. The cut-percentage progression has one whatever `raiseEvent` says.
  void Close(bool raiseEvent);

  /// Loads the next level.
  Callbacks<> OnMoneyCollected;
  /// While set, the coins' own close invokes neither closing event: the flow that set it invokes
  /// OnMoneyCollected itself once it is ready to leave the level.
  bool closingHeld = false;
  /// In its place while the cut-percentage progression has a knife to fill.
  Callbacks<> OnMoneyCollected_ABCutPercentage;

  Handle<ui::Canvas> canvas;  ///< Disabled until the spread.
  std::vector<Handle<Object>> coins;
  Handle<Object> lerpGoal;           ///< The counter's coin.
  float coinCollectingTimer = 0.4f;  ///< Seconds of the flight.
  float waitTimerBetweenSpreadAndCOllect = 0.05f;
  Curve spreadUpCurve = Curve::Between(0, 1, Ease::OutCubic);
  Curve collectingCurve = Curve::Between(0, 1, Ease::InQuad);
  // The burst's radius, and the most that chance adds to it, as shares of the screen's width.
  float screenPercentageMaxRange = 0.3f;
  float randomRangeOffset = 0.1f;

 private:
  void Begin();
  Routine CoinSpreadWorker(bool raiseEvent);
  Routine CoinSpreadWorkerReparenting();
  Routine Burst();
  Routine FlyTo(Vec3 goal);
  std::vector<Vec3> CoinPositions() const;

  core::BoolValue& UseCutPercentage = Values().useCutPercentageProgression;
  core::BoolValue& allItemsUnlocked = Values().allItemsUnlocked;
  core::BoolValue& bonusLevelActive = Values().bonusLevelActive;
};

}  // namespace dorvent::screens
